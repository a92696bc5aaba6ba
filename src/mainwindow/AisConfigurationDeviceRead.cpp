// Reads of the device that end with its answer, and the end of a device the window shows.
#include "mainwindow/AisConfiguration.h"

#include "device/CCommSpacesManage.h"
#include "device/DeviceQueryPlan.h"
#include "mainwindow/CAisConfigurationView.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"
#include "ui_AisConfiguration.h"

#include <utility>

namespace {

// A read that was not answered is made again after this many seconds.
constexpr int64_t ReadAgainSeconds = 5;

} // namespace

bool AisConfiguration::startDeviceRead(uint32_t values, std::optional<SProgramReadBack> program)
{
    CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    const size_t queries = DeviceQuery::querySet(handle.getMachineType(), QUERY_CLOSING_NUMBER, false).size();
    const uint64_t first = m_commSpaces->nextTicket();
    // Told before its queries are queued: the device may answer the first before the set is.
    // A read-back's outcome waits for the replies of what it wrote, whatever their order.
    handle.startRead(values, program ? values & ~CSensorConfig::DumpValues : 0, first, first + queries - 1);
    m_read = SDeviceRead{first + queries - 1, std::nullopt, std::move(program)};
    if (enableDebugPortView(QUERY_CLOSING_NUMBER, false))
        return true;
    // The link is gone: no answer can come.
    handle.endRead();
    m_read.reset();
    return false;
}

std::optional<bool> AisConfiguration::readOutcome()
{
    CDeviceComm& device = m_commSpaces->getDeviceComm();
    if (device.getSentenceHandle().isReadAnswered())
        return true;
    // The limit counts from the last query's going, not from its queueing.
    if (device.txTicketDone() < m_read->lastTicket)
        return std::nullopt;
    if (!m_read->goneAt)
        m_read->goneAt = m_seconds.now();
    if (!secondsSince(*m_read->goneAt, ReadAnswerLimitSeconds))
        return std::nullopt;
    // Its text came: a reply that did not is a value the read did not confirm.
    return device.getSentenceHandle().isReadTextAnswered();
}

std::optional<AisConfiguration::SProgramReadBack> AisConfiguration::endDeviceRead(bool answered)
{
    m_commSpaces->getDeviceComm().getSentenceHandle().endRead();
    const std::optional<SDeviceRead> read = std::exchange(m_read, std::nullopt);
    m_rereadDue = !answered;
    m_readEndedAt = m_seconds.now();
    if (!answered)
        Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(
            DBG_WARNING, "updateConfigInfoAndDisp", 0, "No answer %lld s after the read's last query: read again",
            static_cast<long long>(ReadAnswerLimitSeconds));
    return read ? read->program : std::nullopt;
}

void AisConfiguration::readAgainIfDue()
{
    if (!m_rereadDue || m_read || m_lastQueryTime != 0 || !secondsSince(m_readEndedAt, ReadAgainSeconds))
        return;
    // What was shown stays until the answer; only the answer's values replace it.
    (void)startDeviceRead(0, std::nullopt);
}

bool AisConfiguration::forgetShownDevice()
{
    CDeviceComm& device = m_commSpaces->getDeviceComm();
    CAisSentenceHandle& handle = device.getSentenceHandle();
    const bool programming = isProgramming();
    handle.endRead();
    m_read.reset();
    m_rereadDue = false;
    m_lastQueryTime = 0;
    m_deviceAsked = false;
    // The next device's read is taken over whole, whatever this one showed.
    handle.getShownConfig().initial();
    m_shownGeneration = handle.deviceGeneration();
    device.getWiFiConfig().reset();
    m_wifiEngine->dropRun();
    m_apExchangeSet.updateExchangeSet(device.getWiFiConfig());
    // Nothing of this device's module may reach the next one's: the form shows none of it.
    m_view->updateWiFiDisp();
    updateHomePageDisp(false);
    // A job cut off by the loss must not leave its panel holding Connect back.
    m_view->enableWiFiWaitingDisp(false);
    enableConfigDisp();
    return programming;
}
