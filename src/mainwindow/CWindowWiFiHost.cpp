/*
 * Passes each CWiFiJobHost call from the Wi-Fi jobs to the window, its view and form, or the
 * device link, and holds no device state of its own. Every device call looks up the link again
 * through the window's comm spaces, so it reaches whatever link they hold at that moment. The only
 * state the host keeps is the access point table it fills and the scan note that describes it, and
 * updateAPListDisp always refreshes the two together. The constructor reads the window's form, so
 * the form must be set up before the host is made.
 */
#include "mainwindow/CWindowWiFiHost.h"

#include "device/CCommSpacesManage.h"
#include "device/CWiFiAPExchangeSet.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "ui_AisConfiguration.h"
#include "widgets/WgSelectorSwitch.h"

#include <QMessageBox>

using namespace WiFiScope;

// The scan note is bound to the form's scan-note label and to the same table the host fills, so
// the note and the list describe one set of rows.
CWindowWiFiHost::CWindowWiFiHost(AisConfiguration& window, CWiFiAPExchangeSet& apTable)
    : m_window(window)
    , m_apTable(apTable)
    , m_scanNote(*window.form()->lblWiFiScanNote, apTable)
{
}

// Looked up on each call rather than kept, so a forwarder never holds on to a link the comm spaces
// have since replaced.
CDeviceComm& CWindowWiFiHost::device() const
{
    return m_window.commSpaces()->getDeviceComm();
}

int CWindowWiFiHost::devDetectState() const
{
    return device().getSentenceHandle().getDevDetectState();
}

// As the window has taken the configuration over, not as the device last reported it.
bool CWindowWiFiHost::hasWiFiModule() const
{
    return device().getSentenceHandle().getShownConfig().wifiModule;
}

// Goes through the comm spaces rather than straight to the device link; sendWiFiBasicInfoQueryCmd
// does the same.
void CWindowWiFiHost::sendCmdToSwitchWiFiMode(WIFI_SYS_MODE mode)
{
    m_window.commSpaces()->sendCmdToSwitchWiFiMode(mode);
}

void CWindowWiFiHost::leaveWiFiCfgMode()
{
    m_window.leaveWiFiCfgMode();
}

void CWindowWiFiHost::sendWiFiBasicInfoQueryCmd()
{
    m_window.commSpaces()->sendWiFiBasicInfoQueryCmd();
}

// From here to switchSysMode, each call and its arguments go to the device link unchanged.
void CWindowWiFiHost::sendWiFiCfgCmd(const SAPData* settings)
{
    device().sendWiFiCfgCmd(settings);
}

void CWindowWiFiHost::sendWiFiModeCtrlCmd(bool enable, WIFI_OPERATION_MODE mode)
{
    device().sendWiFiModeCtrlCmd(enable, mode);
}

void CWindowWiFiHost::sendWiFiClientScanCmd()
{
    device().sendWiFiClientScanCmd();
}

void CWindowWiFiHost::sendWiFiClientAPCntCmd(const SJoinRequest* target)
{
    device().sendWiFiClientAPCntCmd(target);
}

void CWindowWiFiHost::sendWiFiClientAPSecurityCmd(const SJoinRequest* target)
{
    device().sendWiFiClientAPSecurityCmd(target);
}

void CWindowWiFiHost::sendWiFiClientAPCntStatusCmd()
{
    device().sendWiFiClientAPCntStatusCmd();
}

void CWindowWiFiHost::sendWiFiFactoryRstCmd()
{
    device().sendWiFiFactoryRstCmd();
}

void CWindowWiFiHost::resetLinkTx()
{
    device().resetLinkTx();
}

void CWindowWiFiHost::dropLinkQueue()
{
    device().dropLinkQueue();
}

// The three ticket counters are read from the device link on each call; the host keeps no copy
// that could fall behind.
uint64_t CWindowWiFiHost::lastTicket() const
{
    return device().lastTicket();
}

uint64_t CWindowWiFiHost::txTicketDone() const
{
    return device().txTicketDone();
}

uint64_t CWindowWiFiHost::txTicketWritten() const
{
    return device().txTicketWritten();
}

void CWindowWiFiHost::switchSysMode(WIFI_SYS_MODE mode)
{
    device().switchSysMode(mode);
}

void CWindowWiFiHost::enableWiFiWaitingDisp(bool on)
{
    // A job that asks who answers is under way from the click, though the engine rests.
    m_window.view()->enableWiFiWaitingDisp(on || m_window.isCheckingForWiFiJob());
}

void CWindowWiFiHost::updateWiFiPGBWaitingMsg(int timeoutCount)
{
    m_window.view()->updateWiFiPGBWaitingMsg(timeoutCount);
}

// The home page is redrawn first, with false as its argument, and then the Wi-Fi page.
void CWindowWiFiHost::updateWiFiPagesDisp()
{
    m_window.updateHomePageDisp(false);
    m_window.view()->updateWiFiDisp();
}

void CWindowWiFiHost::showWiFiWork(WIFI_WORK work)
{
    m_window.view()->showWiFiWork(work);
}

void CWindowWiFiHost::updateAPListDisp()
{
    // One snapshot for the list and its note, so that the note speaks of the list shown.
    const WiFiScope::SCmdProcData state = device().getWiFiConfig().snapshot();
    // The table must be filled before the note asks for its row count, or the note would count the
    // previous list.
    m_apTable.updateExchangeSet(state);
    m_scanNote.update(state.apListCut, m_apTable.rowCount());
}

void CWindowWiFiHost::getWiFiAPData(SAPData* out)
{
    m_window.view()->takeWiFiAPData(out);
}

// The user's switch on the page, not what the device reports.
bool CWindowWiFiHost::isWiFiSwitchOn() const
{
    return m_window.view()->wifiEnableSwitch()->isActive();
}

// If both buttons were checked, access point would win. With neither checked the result is -1,
// which is none of the operation modes.
int CWindowWiFiHost::chosenOpMode() const
{
    if (m_window.form()->rdbWiFiAccessPoint->isChecked())
        return WIFI_OP_MODE_ACCESS_POINT;
    if (m_window.form()->rdbWiFiClient->isChecked())
        return WIFI_OP_MODE_CLIENT;
    return -1;
}

// The box has an Ok button only and no default button.
void CWindowWiFiHost::showMsgBox(MSG_BOX_S kind, const QString& title, const QString& text)
{
    m_window.showMsgBox(kind, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

const SMsgTextResource& CWindowWiFiHost::msgText() const
{
    return m_window.view()->msgText();
}

// Jobs time their waits on the window's own seconds source, so tests that set that source control
// the jobs' timing too.
int64_t CWindowWiFiHost::seconds() const
{
    return m_window.secondsSource().now();
}

bool CWindowWiFiHost::limitsDeferred() const
{
    return m_window.limitsDeferred();
}
