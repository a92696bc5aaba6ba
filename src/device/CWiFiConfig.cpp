#include "device/CWiFiConfig.h"

#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <algorithm>
#include <iterator>

using WiFiScope::SCmdProcData;

CWiFiConfig::CWiFiConfig()
    : m_state(initialState())
{
}

SCmdProcData CWiFiConfig::initialState()
{
    SCmdProcData state;
    for (SATCommandSet::INDEX query : BASIC_INFO_QUERIES)
        state.queryWanted[query] = true;
    return state;
}

bool CWiFiConfig::cmdProc(const char* line, uint64_t ticketDone)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const uint32_t answers = m_state.moduleAnswers;
    const bool refused = m_parser.cmdProc(line, &m_state);
    // The module answers a line only once it has had it: what had gone by now is answered.
    if (m_state.moduleAnswers != answers)
        m_state.answeredTicket = ticketDone;
    return refused;
}

bool CWiFiConfig::isReplyOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_parser.isReplyOpen();
}

void CWiFiConfig::dropReply()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_parser.init();
}

bool CWiFiConfig::isQueryDataReady() const
{
    bool wanted[SATCommandSet::COMMAND_COUNT];
    bool replied[SATCommandSet::COMMAND_COUNT];
    bool refused[SATCommandSet::COMMAND_COUNT];
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::copy(std::begin(m_state.queryWanted), std::end(m_state.queryWanted), wanted);
        std::copy(std::begin(m_state.queryReplied), std::end(m_state.queryReplied), replied);
        std::copy(std::begin(m_state.settingRefused), std::end(m_state.settingRefused), refused);
    }
    bool ready = true;
    for (int index = 0; index < SATCommandSet::COMMAND_COUNT; ++index) {
        // A refusal is the module's answer too: asked again, it would refuse again.
        if (!wanted[index] || replied[index] || refused[index])
            continue;
        Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_INFO, "isQueryDataReady", 0, "%s is %d",
                                                            m_commandSet[SATCommandSet::INDEX(index)].c_str(),
                                                            int(replied[index]));
        ready = false;
    }
    return ready;
}

void CWiFiConfig::reset()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_parser.init();
        // The station's link and addresses too: they were another device's.
        m_state = initialState();
    }
    // An exit whose answer the last link lost would take the next device's first answer.
    CKTRWiFiPaser::resetModeCheck();
    infoReadOnce = false;
    autoScanStarted = false;
    runGivenUp = false;
    powerNoticeShown = false;
    powerConfirmed = false;
    m_sysMode = WiFiScope::WIFI_SYS_MODE_UNKNOWN;
    m_jobHoldsLink = false;
}

SCmdProcData CWiFiConfig::snapshot() const
{
    SCmdProcData copy;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        copy = m_state;
    }
    copy.sysMode = m_sysMode;
    return copy;
}

void CWiFiConfig::update(const std::function<void(SCmdProcData&)>& change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state.sysMode = m_sysMode;
    change(m_state);
}
