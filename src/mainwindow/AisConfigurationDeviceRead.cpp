// Exchanges with the device that end with its answer, and the end of a device the window shows.
#include "mainwindow/AisConfiguration.h"

#include "device/CCommSpacesManage.h"
#include "device/DeviceQueryPlan.h"
#include "mainwindow/CAisConfigurationView.h"
#include "model/tables/CTargetExchangeSet.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"
#include "ui_AisConfiguration.h"

#include <utility>

namespace {

// A read that was not answered is made again after this many seconds.
constexpr int64_t ReadAgainSeconds = 5;

} // namespace

bool AisConfiguration::startExchange(EXCHANGE_KIND kind, uint32_t values, const std::optional<SProgramReadBack>& program)
{
    CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    const MACHINE_TYPE model = handle.getMachineType();
    const bool statusOnly = kind == EXCHANGE_STATUS;
    const size_t queries = DeviceQuery::querySet(model, QUERY_CLOSING_NUMBER, statusOnly).size();
    const uint64_t first = m_commSpaces->nextTicket();
    // Every query set asks for the status first; a read awaits the replies of every query and
    // its system-data text, whatever their order. Told before its queries are queued: the
    // device may answer the first before the set is.
    CAisSentenceHandle::SReadAsk ask;
    ask.values = values;
    ask.status = true;
    if (!statusOnly) {
        ask.replies = DeviceQuery::replyValues(model);
        ask.text = true;
    }
    handle.startRead(ask, first, first + queries - 1);
    m_session.read = SDeviceRead{kind, first + queries - 1, std::nullopt, program};
    if (enableDebugPortView(QUERY_CLOSING_NUMBER, statusOnly))
        return true;
    // The link is gone: no answer can come.
    handle.endRead();
    m_session.read.reset();
    return false;
}

std::optional<AisConfiguration::EXCHANGE_END> AisConfiguration::exchangeOutcome()
{
    CDeviceComm& device = m_commSpaces->getDeviceComm();
    SDeviceRead& read = *m_session.read;
    if (device.getSentenceHandle().isReadAnswered())
        return EXCHANGE_ANSWERED;
    // The limit counts from the last query's going, not from its queueing; a query dropped
    // before it went out awaits nothing.
    if (device.txTicketDone() < read.lastTicket)
        return std::nullopt;
    if (device.txTicketWritten() < read.lastTicket)
        return EXCHANGE_NOT_SENT;
    if (!read.goneAt)
        read.goneAt = m_seconds.now();
    // The next status query is due by then.
    const int64_t limit = read.kind == EXCHANGE_STATUS ? StatusQueryIntervalSeconds : ReadAnswerLimitSeconds;
    if (!secondsSince(read.goneAt, limit))
        return std::nullopt;
    // Its text came: a reply that did not is a value the read did not confirm.
    return device.getSentenceHandle().isReadTextAnswered() ? EXCHANGE_TEXT_ONLY : EXCHANGE_UNANSWERED;
}

std::optional<AisConfiguration::SProgramReadBack> AisConfiguration::endExchange(EXCHANGE_END end)
{
    m_commSpaces->getDeviceComm().getSentenceHandle().endRead();
    const std::optional<SDeviceRead> read = std::exchange(m_session.read, std::nullopt);
    if (!read || read->kind != EXCHANGE_READ)
        return std::nullopt;
    // A read whose queries never went out did not read the device either.
    m_session.rereadDue = end == EXCHANGE_UNANSWERED || end == EXCHANGE_NOT_SENT;
    m_session.readEndedAt = m_seconds.now();
    SysDebug* log = Pattern::Singleton<SysDebug>::Instance();
    if (end == EXCHANGE_UNANSWERED)
        log->dbgPrintf(DBG_WARNING, "updateConfigInfoAndDisp", 0,
                       "No answer %lld s after the read's last query: read again",
                       static_cast<long long>(ReadAnswerLimitSeconds));
    else if (end == EXCHANGE_NOT_SENT)
        log->dbgPrintf(DBG_WARNING, "updateConfigInfoAndDisp", 0, "%s",
                       "The read's last query was dropped before it went out: read again");
    return read->program;
}

void AisConfiguration::readAgainIfDue()
{
    if (!m_session.rereadDue || isReading() || !secondsSince(m_session.readEndedAt, ReadAgainSeconds))
        return;
    // What was shown stays until the answer; only the answer's values replace it.
    (void)startDeviceRead(0, std::nullopt);
}

void AisConfiguration::ageStatus()
{
    CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    handle.takeStatusReply();
    const uint32_t replies = handle.getShownConfig().statusReplies;
    if (replies != m_session.statusReplies) {
        m_session.statusReplies = replies;
        m_session.statusHeardAt = m_seconds.now();
        return;
    }
    // Whole seconds: older than the interval is at least a second past it.
    if (secondsSince(m_session.statusHeardAt, StatusQueryIntervalSeconds + 1))
        handle.forgetStatus();
}

bool AisConfiguration::forgetShownDevice()
{
    CDeviceComm& device = m_commSpaces->getDeviceComm();
    CAisSentenceHandle& handle = device.getSentenceHandle();
    const bool programming = isProgramming();
    handle.endRead();
    // The next device's read is taken over whole, whatever this one showed.
    handle.getShownConfig() = CSensorConfig();
    m_session = SShownDevice();
    m_session.generation = handle.deviceGeneration();
    device.getWiFiConfig().reset();
    m_wifiEngine->dropRun();
    m_apExchangeSet.updateExchangeSet(device.getWiFiConfig());
    // Nothing this device sent may show for the next one: the pages show the new session. The
    // Configuration page keeps what the user typed, for a device that comes back.
    m_view->updateWiFiDisp();
    updateHomePageDisp(false);
    updateGPSStatusDisp(false);
    updateDiagnosticsDisp();
    m_otherVessels->updateExchangeSet(device.getSensorInfo());
    updateOtherVesselsDisp(true);
    // A job cut off by the loss must not leave its panel holding Connect back.
    m_view->enableWiFiWaitingDisp(false);
    enableConfigDisp();
    return programming;
}
