#include "mainwindow/wifi/CWiFiJobEngine.h"

#include "device/CWiFiConfig.h"
#include "device/DeviceTypes.h"
#include "mainwindow/SMsgTextResource.h"
#include "mainwindow/wifi/CWiFiJobHost.h"
#include "mainwindow/wifi/WiFiJobLog.h"

#include <algorithm>
#include <iterator>
#include <utility>

using namespace WiFiScope;
using WiFiJobLog::Log;
using WiFiJobLog::Step;

namespace {

// A job that writes the module's settings, rather than reading them.
bool IsSettingJob(int type)
{
    return type == WIFI_CFG_AP_SETUP || type == WIFI_CFG_MODE_CTRL || type == WIFI_CFG_CLIENT_CONNECT
           || type == WIFI_CFG_FACTORY_RESET;
}

// How much of its answers the module has given the run: a slow module that keeps answering
// is no time-out.
int AnswersIn(const SCmdProcData& s)
{
    int answers = int(s.scanDone) + int(s.linkStatus != WIFI_LINK_NO_REPLY) + s.pollCount;
    for (int index = 0; index < SATCommandSet::COMMAND_COUNT; ++index)
        answers += int(s.queryReplied[index]) + int(s.settingAcked[index]) + int(s.settingRefused[index])
                   + int(s.settingEchoed[index]);
    return answers;
}

} // namespace

CWiFiJobEngine::CWiFiJobEngine(CWiFiConfig& wifi, CWiFiJobHost& host)
    : m_wifi(wifi)
    , m_host(host)
{
}

void CWiFiJobEngine::tick()
{
    wifiMainProc(WIFI_MAIN_PROC_S(state().mainState));
}

QList<CWiFiJobEngine::SNote> CWiFiJobEngine::takeNotes()
{
    return std::exchange(m_notes, {});
}

void CWiFiJobEngine::dropRun()
{
    m_switchWait.stop();
    m_queryWait.stop();
    m_notes.clear();
    m_due.clear();
}

void CWiFiJobEngine::startJob(WIFI_CFG_TYPE type)
{
    // Held from now: until the next tick begins it, nothing else may be sent or posted either.
    m_wifi.holdLinkForJob(true);
    write([type](SCmdProcData& s) {
        s.cfgType = type;
        s.mainState = WIFI_MAIN_START;
    });
}

void CWiFiJobEngine::setMainState(WIFI_MAIN_PROC_S mainState)
{
    write([mainState](SCmdProcData& s) { s.mainState = mainState; });
}

void CWiFiJobEngine::wifiMainProc(WIFI_MAIN_PROC_S state)
{
    runStep(state);
    // Handed to the window's boxes, which open without waiting for the user.
    for (const SNote& due : std::exchange(m_due, {}))
        m_host.showMsgBox(due.kind, due.title, due.text);
}

void CWiFiJobEngine::runStep(WIFI_MAIN_PROC_S next)
{
    // Each state that goes on in the same call passes the checks again, so a run that reaches
    // its limit while handing over is caught at once.
    for (;;) {
        setMainState(next);
        const WIFI_SYS_MODE sysMode = m_wifi.getSystemMode();
        // A job that cannot run holds nothing.
        if (m_host.devDetectState() != DEV_STATE_CONFIG_SHOWN && sysMode == WIFI_SYS_MODE_CONFIG) {
            m_wifi.holdLinkForJob(false);
            (void)backInNmea();
            return;
        }
        if (!m_host.hasWiFiModule()) {
            m_wifi.holdLinkForJob(false);
            return;
        }
        if (wifiProcTimeOut()) {
            handleTimeOut();
            return;
        }
        switch (next) {
        case WIFI_MAIN_START: {
            Step("wifiMainProc", "[wifiMainProc] Start");
            // From here to its end the job holds the link: nothing else is sent.
            m_wifi.holdLinkForJob(true);
            m_host.enableWiFiWaitingDisp(true);
            // A job starts on clean step data, whatever the run before it left.
            restWiFiCfgSubProc();
            const int64_t started = now();
            write([started](SCmdProcData& s) { s.jobStartTime = started; });
            next = WIFI_MAIN_ENTER_CFG_MODE;
            continue;
        }
        case WIFI_MAIN_ENTER_CFG_MODE: {
            // A leave still on its way is answered first: the switch in would land before it.
            const MODE_SWITCH awaited = awaitModeSwitch();
            if (awaited == SWITCH_AWAITED)
                return;
            if (awaited == SWITCH_UNANSWERED && m_switchTarget == WIFI_SYS_MODE_CONFIG) {
                giveUpEnter();
                next = WIFI_MAIN_RESET;
                continue;
            }
            if (m_wifi.getSystemMode() == WIFI_SYS_MODE_CONFIG) {
                next = WIFI_MAIN_RUN_JOB;
                continue;
            }
            enterMode();
            return;
        }
        case WIFI_MAIN_RUN_JOB: {
            if (sysMode != WIFI_SYS_MODE_CONFIG)
                return;
            const SCmdProcData current = state();
            wifiCfgType(current.cfgType, current.subState);
            return;
        }
        case WIFI_MAIN_RESET:
            Step("wifiMainProc", "[wifiMainProc] Reset");
            // Released here; until the device is back in NMEA mode, its lines still go to the
            // module, and the link's owner says so.
            m_wifi.holdLinkForJob(false);
            endTiming();
            next = WIFI_MAIN_PENDING;
            continue;
        case WIFI_MAIN_PENDING:
            if (!backInNmea())
                return;
            m_host.enableWiFiWaitingDisp(false);
            m_due += std::exchange(m_notes, {});
            return;
        case WIFI_MAIN_POWER_FAIL:
            Step("wifiMainProc", "[wifiMainProc] Power Fail");
            m_wifi.holdLinkForJob(false);
            // The answer may come while a run holds the device in its module's mode: the run
            // ends there, untimed.
            endTiming();
            if (!backInNmea())
                return;
            m_host.enableWiFiWaitingDisp(false);
            return;
        }
        return;
    }
}

bool CWiFiJobEngine::wifiProcTimeOut()
{
    const SCmdProcData s = state();
    m_host.updateWiFiPGBWaitingMsg(s.timeoutCount);
    if (s.jobStartTime == 0)
        return false;
    // The run's limit counts from its start, or from the module's last answer.
    const int answers = AnswersIn(s);
    if (answers != m_answersSeen) {
        m_answersSeen = answers;
        m_answeredAt = now();
    }
    const int64_t elapsed = now() - std::max(s.jobStartTime, m_answeredAt);
    Log()->dbgPrintf(DBG_INFO, "wifiProcTimeOut", 0, "Eclipse time:%lld", static_cast<long long>(elapsed));
    if (elapsed < RunLimitSeconds)
        return false;
    Log()->dbgPrintf(DBG_ERROR, "wifiProcTimeOut", 0, "Wi-Fi run timed out: main state %d, sub-state %d, job %d",
                     s.mainState, s.subState, s.cfgType);
    write([](SCmdProcData& d) {
        d.jobStartTime = 0;
        ++d.timeoutCount;
    });
    return true;
}

void CWiFiJobEngine::handleTimeOut()
{
    const SCmdProcData run = state();
    const bool givenUp = run.timeoutCount >= 2;
    const WIFI_MAIN_PROC_S nextState = givenUp ? WIFI_MAIN_RESET : WIFI_MAIN_START;
    const WIFI_CFG_TYPE nextType = givenUp ? WIFI_CFG_NONE : WIFI_CFG_QUERY;
    const QStringList untaken = untakenSettings();
    // A job the user asked that ran out has failed, whatever the read-back that follows shows:
    // said by what the module left untaken, or else said so. Its list, its link or its settings
    // would otherwise pass for done.
    const bool failedUnsaid = run.cfgType != WIFI_CFG_QUERY && untaken.isEmpty();
    // What the job still had queued goes; the leave queued after it goes out, and the next run,
    // or what is said, waits for the device's answer to it.
    m_host.resetLinkTx();
    restWiFiCfgSubProc();
    leaveMode();
    write([nextState, nextType, givenUp](SCmdProcData& s) {
        s.mainState = nextState;
        s.cfgType = nextType;
        if (givenUp)
            s.timeoutCount = 0;
    });
    reportUntaken(untaken);
    if (givenUp)
        giveUpRun();
    else if (failedUnsaid)
        note(MSG_BOX_WARNING, m_host.msgText().warning, m_host.msgText().settingFail);
}

void CWiFiJobEngine::endTiming()
{
    write([](SCmdProcData& s) {
        s.jobStartTime = 0;
        s.timeoutCount = 0;
    });
}

void CWiFiJobEngine::giveUpRun()
{
    m_wifi.runGivenUp = true;
    // The module was not read back: the page shows none of what it held before, its mode
    // neither, which the Wi-Fi switch would otherwise send again.
    clearSettings();
    write([](SCmdProcData& s) { s.opMode = WIFI_OP_MODE_UNKNOWN; });
    if (m_wifi.infoReadOnce)
        m_host.updateWiFiPagesDisp();
    const SMsgTextResource& text = m_host.msgText();
    note(MSG_BOX_WARNING, text.warning, text.settingFail);
}

void CWiFiJobEngine::giveUpEnter()
{
    Log()->dbgPrintf(DBG_WARNING, "wifiMainProc", 0,
                     "The device did not answer the switch into its Wi-Fi module's mode within %lld s: given up, "
                     "the device left in NMEA mode",
                     static_cast<long long>(CAnswerWait::LimitSeconds));
    // Sent in case the answer only comes late; not awaited: the device never left NMEA mode.
    m_host.leaveWiFiCfgMode();
    m_host.switchSysMode(WIFI_SYS_MODE_NMEA);
    write([](SCmdProcData& s) { s.cfgType = WIFI_CFG_NONE; });
    giveUpRun();
}

void CWiFiJobEngine::enterMode()
{
    Step("wifiMainProc", "[wifiMainProc] Send cfg mode command");
    m_host.sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_CONFIG);
    m_switchTarget = WIFI_SYS_MODE_CONFIG;
    m_switchWait.start(m_host.lastTicket());
}

void CWiFiJobEngine::leaveMode()
{
    Step("wifiMainProc", "[wifiMainProc] Pending(leaveWiFiCfgMode())");
    m_host.leaveWiFiCfgMode();
    m_switchTarget = WIFI_SYS_MODE_NMEA;
    // A device that never took the module's mode has nothing to answer.
    if (m_wifi.getSystemMode() == WIFI_SYS_MODE_CONFIG)
        m_switchWait.start(m_host.lastTicket());
    else
        m_switchWait.stop();
}

CWiFiJobEngine::MODE_SWITCH CWiFiJobEngine::awaitModeSwitch()
{
    if (!m_switchWait.active())
        return SWITCH_NONE_AWAITED;
    const uint64_t done = m_host.txTicketDone();
    // Its answer: the device in the mode, once the line had gone.
    if (m_wifi.getSystemMode() == m_switchTarget && m_switchWait.gone(done)) {
        m_switchWait.stop();
        return SWITCH_NONE_AWAITED;
    }
    if (!m_switchWait.expired(done, now()))
        return SWITCH_AWAITED;
    m_switchWait.stop();
    if (m_switchTarget == WIFI_SYS_MODE_NMEA) {
        Log()->dbgPrintf(DBG_WARNING, "wifiMainProc", 0,
                         "The device did not answer the switch back to NMEA mode within %lld s: taken as in NMEA mode",
                         static_cast<long long>(CAnswerWait::LimitSeconds));
        m_host.switchSysMode(WIFI_SYS_MODE_NMEA);
    }
    return SWITCH_UNANSWERED;
}

bool CWiFiJobEngine::backInNmea()
{
    if (awaitModeSwitch() == SWITCH_AWAITED)
        return false;
    if (m_wifi.getSystemMode() != WIFI_SYS_MODE_CONFIG)
        return true;
    leaveMode();
    return false;
}

void CWiFiJobEngine::note(MSG_BOX_S kind, const QString& title, const QString& text)
{
    const SNote said{kind, title, text};
    if (!m_notes.contains(said))
        m_notes.append(said);
}

QStringList CWiFiJobEngine::untakenSettings() const
{
    const SCmdProcData s = state();
    const uint64_t written = m_host.txTicketWritten();
    const SMsgTextResource& text = m_host.msgText();
    QStringList untaken;
    for (int index = 0; index < SATCommandSet::COMMAND_COUNT; ++index) {
        // A refusal is the job's for a line it asked. A read-back query's is the read-back's,
        // which asks again; one for a line the job did not send answers an earlier job, late.
        // Unacknowledged is only a line that went out, whether the module echoed it or not.
        const bool refused = s.settingRefused[index] && s.askedByJob(index);
        const bool unacknowledged = s.settingSent[index] && s.settingWentOut(index, written)
                                    && !s.settingAcked[index] && !s.settingRefused[index];
        if (!refused && !unacknowledged)
            continue;
        const QString command = QString::fromStdString(m_wifi.commandSet()[SATCommandSet::INDEX(index)]);
        const QString& name = text.wifiSettingName[index];
        const QString setting = name.isEmpty() ? command : QStringLiteral("%1 (%2)").arg(name, command);
        untaken << (refused ? text.wifiRefused : text.wifiNotAcknowledged).arg(setting);
    }
    return untaken;
}

QString CWiFiJobEngine::cutByLostLink() const
{
    if (!m_wifi.jobHoldsLink() || !IsSettingJob(state().cfgType))
        return QString();
    return (QStringList{m_host.msgText().wifiLinkLost} + untakenSettings()).join(QLatin1Char('\n'));
}

bool CWiFiJobEngine::reportUntaken(const QStringList& untaken)
{
    if (untaken.isEmpty())
        return false;
    const SMsgTextResource& text = m_host.msgText();
    const QString said = text.wifiNotTaken.arg(untaken.join(QLatin1Char('\n')));
    Log()->dbgPrintf(DBG_WARNING, "reportUntaken", 0, "%s", said.toUtf8().constData());
    note(MSG_BOX_WARNING, text.warning, said);
    return true;
}

bool CWiFiJobEngine::answered(SATCommandSet::INDEX command) const
{
    const SCmdProcData s = state();
    return s.settingAcked[command] || s.settingRefused[command];
}

bool CWiFiJobEngine::jobRefused() const
{
    return state().jobLineRefused();
}

void CWiFiJobEngine::wifiCfgType(int type, int subState)
{
    if (m_wifi.getSystemMode() != WIFI_SYS_MODE_CONFIG)
        return;
    switch (type) {
    case WIFI_CFG_QUERY:
        wifiQueryProc(subState);
        break;
    case WIFI_CFG_AP_SETUP:
        wifiSetupProc(subState);
        break;
    case WIFI_CFG_CLIENT_SCAN:
        wifiClientScanProc(subState);
        break;
    case WIFI_CFG_CLIENT_CONNECT:
        wifiClientAPCntProc(subState);
        break;
    case WIFI_CFG_MODE_CTRL:
        wifiFunModeCtrlProc(subState);
        break;
    case WIFI_CFG_FACTORY_RESET:
        wifiFactoryResetProc(subState);
        break;
    default:
        break;
    }
}

void CWiFiJobEngine::restWiFiCfgSubProc()
{
    write([](SCmdProcData& s) {
        s.subState = 0;
        s.stepTime = 0;
        s.pollCount = 0;
        s.linkStatus = WIFI_LINK_NO_REPLY;
        std::fill(std::begin(s.queryReplied), std::end(s.queryReplied), false);
        std::fill(std::begin(s.settingAcked), std::end(s.settingAcked), false);
        std::fill(std::begin(s.settingRefused), std::end(s.settingRefused), false);
        std::fill(std::begin(s.settingSent), std::end(s.settingSent), false);
        std::fill(std::begin(s.settingEchoed), std::end(s.settingEchoed), false);
        std::fill(std::begin(s.settingTicket), std::end(s.settingTicket), 0);
        s.scanDone = false;
        s.linkCheck = true;
    });
}

void CWiFiJobEngine::endJob(const char* operation, const char* finishLine, WIFI_MAIN_PROC_S next,
                            WIFI_CFG_TYPE nextType)
{
    write([next, nextType](SCmdProcData& s) {
        s.mainState = next;
        s.cfgType = nextType;
    });
    restWiFiCfgSubProc();
    Step(operation, finishLine);
}

void CWiFiJobEngine::closeJob(const char* operation, const char* finishLine, WIFI_CFG_TYPE nextType)
{
    Log()->dbgPrintf(DBG_INFO, operation, 0, "[%s] Reset", operation);
    endJob(operation, finishLine, WIFI_MAIN_START, nextType);
}

void CWiFiJobEngine::setSubState(int subState)
{
    write([subState](SCmdProcData& s) { s.subState = subState; });
}

void CWiFiJobEngine::clearSettings()
{
    write([](SCmdProcData& s) { s.apSettings = SAPData(); });
}

void CWiFiJobEngine::write(const std::function<void(SCmdProcData&)>& change)
{
    m_wifi.update(change);
}

SCmdProcData CWiFiJobEngine::state() const
{
    return m_wifi.snapshot();
}

int64_t CWiFiJobEngine::now() const
{
    return m_host.seconds();
}
