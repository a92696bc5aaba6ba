#include "mainwindow/AisConfiguration.h"

#include "device/CCommSpacesManage.h"
#include "device/CKTRWiFiPaser.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/DeviceValueText.h"
#include "model/tables/CTargetExchangeSet.h"
#include "support/PortalTime.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"
#include "ui_AisConfiguration.h"
#include "widgets/ModSatelliteMap.h"

#include <QButtonGroup>
#include <QMessageBox>
#include <algorithm>
#include <ctime>
#include <optional>
#include <utility>

namespace {

constexpr int64_t ProbeIntervalSeconds = 2;
// The read of a device whose model is known waits this long after the probe.
constexpr int64_t QueryIntervalSeconds = 5;
// Nothing from the device for longer than this is said beside Connect.
constexpr long long SilenceNoteSeconds = 10;

} // namespace

bool AisConfiguration::secondsSince(const Portal::Time::ClockStamp& stamp, int64_t seconds) const
{
    return !stamp || m_seconds.now() - *stamp >= seconds;
}

std::optional<std::time_t> AisConfiguration::deviceSilentSince() const
{
    return m_ui->btnCommConnt->isChecked() ? m_commSpaces->getDeviceComm().silentSince(SilenceNoteSeconds)
                                           : std::nullopt;
}

void AisConfiguration::onTimerRefresh()
{
    if (const std::optional<int64_t> gap = m_tickGap.tick(m_seconds.now()))
        Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, "onTimerRefresh", 0,
                                                            "%lld s since the last tick: no limit decided on this one",
                                                            static_cast<long long>(*gap));
    CDeviceComm& device = m_commSpaces->getDeviceComm();
    // Another device answered: nothing the window holds is its, not even a value on the
    // Configuration page, and it is read before anything.
    if (device.getSentenceHandle().deviceGeneration() != m_session.generation)
        takeNewSession();
    settleOwedAnswers();
    // A system data that ended before the window asked this device for its read (typed, or
    // printed unasked) reads none of its replies, and would leave it never read.
    if (!m_session.asked)
        device.getSentenceHandle().dropUnaskedDumpEnd();
    const COMM_VELK_DEV_STATE state = device.getSentenceHandle().getDevDetectState();
    const std::optional<std::time_t> silentSince = deviceSilentSince();
    ageStatus();
    if (device.getWiFiConfig().getSystemMode() == WiFiScope::WIFI_SYS_MODE_CONFIG)
        m_session.outputHeldSecond = Portal::Time::ClockSeconds();
    // A model the program does not know answers as expected: it is named, not given up on.
    const std::string model = device.getSentenceHandle().unknownModel();
    const QString unknownModel = DeviceValueText::fromDevice(model.c_str(), model.size());
    const bool versionUnread = device.getSentenceHandle().hasVersionReply() && unknownModel.isEmpty();
    // A device in its module's mode only echoes the probe: it is answering, but not as detection
    // needs. Stray bytes are no echo: a device switched on late is still found.
    const bool echoOnly =
        device.getSentenceHandle().moduleEchoLines() > 0 && device.getSentenceHandle().ownOutputLines() == 0;
    // Looked at on every tick, so that its wait starts when the device first answers; in waking
    // time, as a device cannot answer a computer that sleeps.
    // The read it started is waited for while its answer may come, as any read's: a device still
    // answering is not given up.
    const bool readAwaited = state == DEV_STATE_MODEL_KNOWN
                             && (m_session.read || device.getSentenceHandle().owesAnswer()
                                 || device.getSentenceHandle().awaitsGivenUpAnswers());
    const bool detectionExpired = m_detectionWatch.expired(m_tickGap.wakingSeconds(m_seconds.now()), state,
                                                           versionUnread || echoOnly, readAwaited);
    if (detectionExpired && !limitsDeferred())
        giveUpDetection(state, echoOnly);
    else if (state == DEV_STATE_SYSTEM_DATA_END || state == DEV_STATE_CONFIG_SHOWN)
        refreshDevicePages();
    else if (state == DEV_STATE_INITIAL || state == DEV_STATE_LINK_SAVED || state == DEV_STATE_MODEL_KNOWN) {
        // The read of a device being detected ends as any other, with no page to show yet.
        updateConfigInfoAndDisp();
        autoDetermineVELKDev();
    }
    // Only the device's own output tells it is back, or its answer to a leave, however late: the
    // module echoes the lines sent to it. A count set back by a new link is not heard.
    const uint32_t ownOutput = device.getSentenceHandle().ownOutputLines();
    const uint32_t exitAnswers = CKTRWiFiPaser::exitAnswers();
    const bool ownHeard = std::exchange(m_ownOutputSeen, ownOutput) != ownOutput && ownOutput != 0;
    if (const std::time_t ownAt = device.getSentenceHandle().ownOutputAt(); ownAt != 0)
        m_ownOutputAt = ownAt;
    if (std::exchange(m_exitAnswersSeen, exitAnswers) != exitAnswers || ownHeard)
        m_wifiEngine->forgetModuleModeCause();
    // Nothing goes to the Wi-Fi module before the user has said the device is on a DC supply.
    if (!m_session.powerAnswerAwaited)
        wifiMainProc(WiFiScope::WIFI_MAIN_PROC_S(device.getWiFiConfig().snapshot().mainState));
    if (m_ui->btnCommConnt->isChecked()) {
        // The program's own hold of the device is no silence of the device.
        CAisConfigurationView::CONNT_WIFI wifi = CAisConfigurationView::CONNT_WIFI_NONE;
        std::optional<std::time_t> unheardSince = silentSince;
        if (m_wifiEngine->holdsDevice()) {
            wifi = CAisConfigurationView::CONNT_WIFI_HELD;
        } else if (m_wifiEngine->moduleModeCause() == CWiFiJobEngine::MODULE_MODE_BY_HAND) {
            wifi = CAisConfigurationView::CONNT_WIFI_BY_HAND;
        } else if (m_wifiEngine->leaveUnanswered()) {
            wifi = CAisConfigurationView::CONNT_WIFI_LEAVE_UNANSWERED;
            // Said whatever the module echoes, since the device's own output was last heard: on
            // an earlier link to the port too, as the hold outlives a Connect.
            if (m_ownOutputAt != 0)
                unheardSince = m_ownOutputAt;
        }
        m_view->updateConntStatusDisp(unheardSince,
                                      device.getSentenceHandle().getDevDetectState() != DEV_STATE_CONFIG_SHOWN,
                                      unknownModel, wifi,
                                      isDeviceSlow() ? std::optional<int64_t>(ReadAnswerLimitSeconds) : std::nullopt,
                                      isAwaitingOwedReadBack());
    }
    closeWhenDue();

    if (m_envSetup.setting().debugMode) {
        updateHomePageDisp(true);
        m_otherVessels->updateExchangeSet(device.getSensorInfo());
        device.updateSensorInfoPerSec();
        updateGPSStatusDisp(false);
        updateOtherVesselsDisp(true);
    }
}

void AisConfiguration::refreshDevicePages()
{
    CDeviceComm& device = m_commSpaces->getDeviceComm();
    updateConfigInfoAndDisp();
    readAgainIfDue();
    if (device.getWiFiConfig().infoReadOnce || device.getWiFiConfig().runGivenUp)
        enableConfigDisp();
    updateHomePageDisp(true);
    updateGPSStatusDisp(false);
    if (m_ui->tbwgMain->currentWidget() == m_ui->tabMainDiagnostics)
        autoCheckSystemStatus();
    device.getSentenceHandle().updateDiagnosticsData();
    device.updateSensorInfoPerSec();
    m_otherVessels->updateExchangeSet(device.getSensorInfo());
    updateOtherVesselsDisp(true);
    updateDiagnosticsDisp();
}

void AisConfiguration::autoCheckSystemStatus()
{
    // A read asks for the status too.
    if (!canStartExchange() || !secondsSince(m_session.statusAskedAt, StatusQueryIntervalSeconds))
        return;
    m_session.statusAskedAt = m_seconds.now();
    (void)startExchange(EXCHANGE_STATUS, 0, std::nullopt);
}

void AisConfiguration::autoDetermineVELKDev()
{
    CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    if (handle.getDevDetectState() == DEV_STATE_LINK_SAVED && secondsSince(m_probedAt, ProbeIntervalSeconds))
        probeDevice();
    if (handle.getDevDetectState() != DEV_STATE_MODEL_KNOWN)
        return;
    m_view->updateMachineDisp(handle.getMachineType());
    forgetUnsureVersionRepliesIfDue();
    // Read again once a read ended without the system data, and its answer is no longer
    // awaited, not even as one given up on that may yet come; only its answer confirms a value.
    if (canReadByItself() && secondsSince(m_probedAt, QueryIntervalSeconds))
        (void)startDeviceRead(CSensorConfig::AllValues, std::nullopt);
}

void AisConfiguration::probeDevice()
{
    CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    const bool probing = m_session.read && m_session.read->kind == EXCHANGE_PROBE;
    // A probe that went to a talking device reached it: its reply is owed, however slow, and
    // each probe sent meanwhile would bring one more reply that no later question may take. A
    // device perhaps left in its module's mode is probed all the same: the leave goes first.
    if (probing ? !m_session.probeMayBeUnheard : m_session.read || handle.owesAnswer())
        return;
    // One to a device silent since the probe before may be lost, as to a device switched on
    // late: it is asked again, and any reply to either is the probe's.
    const uint32_t ownLines = handle.ownOutputLines();
    m_session.probeMayBeUnheard = ownLines == m_session.probeOwnLines;
    m_session.probeOwnLines = ownLines;
    leaveWiFiCfgMode();
    if (!probing) {
        // A probe that could not be queued still waits its interval.
        (void)startExchange(EXCHANGE_PROBE, 0, std::nullopt);
        return;
    }
    SDeviceRead& probe = *m_session.read;
    probe.lastTicket = m_commSpaces->nextTicket();
    probe.goneAt.reset();
    probe.goneAwakeAt.reset();
    handle.askVersionAgain(probe.lastTicket, m_session.probeMayBeUnheard);
    if (!sendAIVER())
        dropExchange();
}

void AisConfiguration::giveUpDetection(COMM_VELK_DEV_STATE state, bool echoOnly)
{
    const SMsgTextResource& text = m_view->msgText();
    const bool modelKnown = state == DEV_STATE_MODEL_KNOWN;
    const bool versionCame = m_commSpaces->getDeviceComm().getSentenceHandle().hasVersionReply();
    const bool heldInWiFi = !modelKnown && !versionCame && echoOnly;
    const char* const what = modelKnown ? "no end of the system data"
                             : heldInWiFi ? "no output of its own, only other bytes (a Wi-Fi module's echo)"
                                          : "no readable version";
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, "onTimerRefresh", 0,
                                                        "Device detection given up %lld s after it answered: %s",
                                                        static_cast<long long>(m_detectionWatch.waitedSeconds(
                                                            m_tickGap.wakingSeconds(m_seconds.now()))),
                                                        what);
    // No more probes or queries on a link that is being closed.
    m_commSpaces->getDeviceComm().getSentenceHandle().setDevDetectState(DEV_STATE_INITIAL);
    m_linkEndNote = text.deviceNoAnswer.arg(modelKnown ? text.dumpNoEnd : heldInWiFi ? text.echoOnly : text.versionUnread);
    m_ui->btnCommConnt->setChecked(false);
    onCommConntStatusChange();
}

void AisConfiguration::updateConfigInfoAndDisp()
{
    CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    if (isAskingIdentity()) {
        endIdentityCheckIfDone();
        return;
    }
    // An exchange ends at the device's answer, or at its limit; whatever came is shown then.
    // Without one, only a late answer to a read is shown as it comes.
    std::optional<EXCHANGE_END> end;
    std::optional<SProgramReadBack> program;
    bool textCertain = false;
    bool textRepeated = false;
    if (m_session.read) {
        end = exchangeOutcome();
        if (!end)
            return;
        // The status and the probe show nothing of their own: the status is shown as it comes.
        const bool read = m_session.read->kind == EXCHANGE_READ;
        textCertain = handle.isReadTextCertain();
        textRepeated = handle.isReadTextRepeated();
        const bool textDoubted = handle.isReadTextDoubted();
        program = endExchange(*end);
        if (!read)
            return;
        // Another text came after the read's own (a relay's replay): the record may hold the
        // older one. Nothing of it is shown; the device is read again at once. Program Device's
        // read-back judges its doubt value by value. Started here, whatever state the tick
        // found: a tick that found the device still detected would show the record on the next.
        // Its values are not read until the device brings them again: a read that gets no text
        // would show the record as it stands. A relay that sends a text again at every read
        // would have it read on every tick: doubted again, its values show as not read.
        const bool textCame = *end == EXCHANGE_ANSWERED || *end == EXCHANGE_TEXT_ONLY;
        if (textDoubted && !program && textCame) {
            handle.doubtValues(CSensorConfig::DumpValues);
            if (!std::exchange(m_session.doubtReadAgain, true)) {
                dueReadAgain(READ_AGAIN_AT_ONCE);
                readAgainIfDue();
                return;
            }
            Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(
                DBG_WARNING, "updateConfigInfoAndDisp", 0, "%s",
                "Another system data came after the read's own again: its values are shown as not read");
        } else if (textCame) {
            m_session.doubtReadAgain = false;
        }
    }
    // A device still being detected has no page to show yet.
    const COMM_VELK_DEV_STATE state = handle.getDevDetectState();
    if (state != DEV_STATE_SYSTEM_DATA_END && state != DEV_STATE_CONFIG_SHOWN)
        return;
    if (!end && state == DEV_STATE_CONFIG_SHOWN) {
        // Nothing new: a late answer that brought nothing is shown already.
        if (handle.getCurrentConfig() == handle.getShownConfig()) {
            m_session.lateAnswerTaken = false;
            return;
        }
        // What no read awaited (a relay's replay, another program's query) is not the device's
        // own word: it is read again, and only the answer shows. A late answer to a read is.
        // Once: a relay that sends an older text after every read's answer would have the device
        // read for ever; the read's own answer stays shown.
        if (!m_session.lateAnswerTaken) {
            if (!m_session.unaskedReadAgain && canReadByItself())
                m_session.unaskedReadAgain = startDeviceRead(CSensorConfig::AllValues, std::nullopt);
            return;
        }
    }
    // Judged before the page shows the answer: what is not certainly the answer is not shown as it.
    MSG_BOX_S outcomeKind = MSG_BOX_WARNING;
    const QString outcome =
        program ? judgeProgramReadBack(*program, *end, textCertain, textRepeated, &outcomeKind) : QString();
    (void)handle.refreshConfigInfo();
    handle.markConfigShown();
    m_session.lateAnswerTaken = false;
    m_ui->lblConntStatus->setText(QString());
    // The tick may have found the read under way: no later step of it shows the record.
    updateShownDeviceDisp();
    const SDroppedEdits dropped = showConfigurationPage();
    checkDevPower();
    enableConfigDisp();
    sayChangesDropped(dropped);
    if (!outcome.isEmpty())
        showMsgBox(outcomeKind, tr("Configuration"), outcome, QMessageBox::Ok, QMessageBox::Ok);
}

void AisConfiguration::drawSkyView(ModSatelliteMap* map)
{
    const VudaviRirev::SGpsSatelliteBlock view =
        m_commSpaces->getDeviceComm().getGpsInfo().snapshot().currentView(Portal::Time::ClockSeconds());
    static_assert(ModSatelliteMap::SlotCount >= VudaviRirev::GpsSatelliteRoom, "the sky view shows every satellite");
    map->clearSatelliteIdItems();
    // The record has room for so many; a count past it, or below 0, draws no more.
    const int count = std::min<int>(view.count, VudaviRirev::GpsSatelliteRoom);
    for (int slot = 0; slot < count; ++slot)
        map->updateSatelliteSymbol(slot, QString::fromStdString(VudaviRirev::SatelliteName(view.system[slot], view.prn[slot])),
                                   view.elevation[slot], view.azimuth[slot], view.snr[slot], view.inUse[slot] != 0);
    map->separateSatelliteSymbols(view.notStored);
}

void AisConfiguration::updateHomePageDisp(bool skyOnly)
{
    drawSkyView(m_view->homeSatelliteMap());
    // Program Device's series holds what it wrote in the shown record, for the Configuration
    // page, until the read-back's answer: Home keeps what the device said.
    if (!skyOnly && !isProgramming())
        m_view->updateHomePageDisp();
}

void AisConfiguration::updateGPSStatusDisp(bool)
{
    updateSatelliteStatusTexts();
    drawSkyView(m_view->satelliteMap());
    drawSNRBarChart();
}

bool AisConfiguration::mayOpenPage(int page)
{
    if (!m_ui->wgMainMenu->isEnabled() || page < 0 || page >= PageCount)
        return false;
    // The Wi-Fi page alone may wait for its module while the others are open.
    if (page == PAGE_WIFI && !m_ui->btnMMWiFi->isEnabledTo(m_ui->wgMainMenu))
        return false;
    // Whatever way leads there, as the menu's button while a Wi-Fi job shows its panel: the
    // page programs the device.
    return page != PAGE_CONFIGURATION || askLinkForNmea(m_view->msgText().information);
}

void AisConfiguration::updateCurPageDisp(int page)
{
    if (!mayOpenPage(page)) {
        // The menu's group marked the clicked button before the refusal: the mark goes back to
        // the page still shown.
        m_mainMenuGroup->button(m_ui->tbwgMain->currentIndex())->setChecked(true);
        return;
    }
    switch (MAIN_PAGE(page)) {
    case PAGE_HOME:
        updateHomePageDisp(false);
        break;
    case PAGE_CONFIGURATION:
        sayChangesDropped(showConfigurationPage());
        break;
    case PAGE_GPS_STATUS:
        updateGPSStatusDisp(false);
        break;
    case PAGE_DIAGNOSTICS:
        break;
    case PAGE_OTHER_VESSELS:
        updateOtherVesselsDisp(false);
        break;
    case PAGE_SERIAL_DATA:
        m_view->updateSerialDataDisp();
        break;
    case PAGE_WIFI:
        openWiFiPage();
        break;
    }
    m_view->switchHomeMenuDisp(page == PAGE_HOME);
    m_mainMenuGroup->button(page)->setChecked(true);
    m_ui->tbwgMain->setCurrentIndex(page);
}
