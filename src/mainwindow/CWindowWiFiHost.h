/*
 * Declares the window's implementation of CWiFiJobHost, so the Wi-Fi jobs reach the device link,
 * the view, the form and message boxes only through this interface. The host refers to the window
 * and the access point table but owns neither of them. It owns one scan note, made from the form's
 * label when the host is constructed.
 */
#pragma once

#include "mainwindow/wifi/CWiFiJobHost.h"
#include "mainwindow/wifi/CWiFiScanNote.h"

class AisConfiguration;
class CDeviceComm;
class CWiFiAPExchangeSet;

// The main window as the Wi-Fi jobs' host: the device link's senders, the window's view and
// boxes, and its seconds. GUI thread only.
class CWindowWiFiHost : public CWiFiJobHost
{
public:
    // The window's access point table must outlive the host; the window's form is set up.
    CWindowWiFiHost(AisConfiguration& window, CWiFiAPExchangeSet& apTable);

    // Reads the device's detection state as the sentence handler holds it now.
    int devDetectState() const override;
    bool hasWiFiModule() const override;

    // Senders to the device and its Wi-Fi module. Each one queues a command and returns without
    // waiting for an answer.
    void sendCmdToSwitchWiFiMode(WiFiScope::WIFI_SYS_MODE mode) override;
    void leaveWiFiCfgMode() override;
    void sendWiFiBasicInfoQueryCmd() override;
    void sendWiFiCfgCmd(const WiFiScope::SAPData* settings) override;
    void sendWiFiModeCtrlCmd(bool enable, WiFiScope::WIFI_OPERATION_MODE mode) override;
    void sendWiFiClientScanCmd() override;
    void sendWiFiClientAPCntCmd(const WiFiScope::SJoinRequest* target) override;
    void sendWiFiClientAPSecurityCmd(const WiFiScope::SJoinRequest* target) override;
    void sendWiFiClientAPCntStatusCmd() override;
    void sendWiFiFactoryRstCmd() override;
    void resetLinkTx() override;
    void dropLinkQueue() override;
    uint64_t lastTicket() const override;
    uint64_t txTicketDone() const override;
    uint64_t txTicketWritten() const override;
    void switchSysMode(WiFiScope::WIFI_SYS_MODE mode) override;

    // Display calls that go to the window's view and form.
    void enableWiFiWaitingDisp(bool on) override;
    void updateWiFiPGBWaitingMsg(int timeoutCount) override;
    void showWiFiWork(WIFI_WORK work) override;
    void updateWiFiPagesDisp() override;
    void updateAPListDisp() override;
    void getWiFiAPData(WiFiScope::SAPData* out) override;
    bool isWiFiSwitchOn() const override;
    int chosenOpMode() const override;

    void showMsgBox(MSG_BOX_S kind, const QString& title, const QString& text) override;
    const SMsgTextResource& msgText() const override;

    int64_t seconds() const override;
    bool limitsDeferred() const override;

private:
    // The window's current device link, looked up again on each call.
    CDeviceComm& device() const;

    // Not owned; used on each call for its comm spaces, view, form and boxes.
    AisConfiguration& m_window;
    CWiFiAPExchangeSet& m_apTable;
    // Owned by the host and updated only from updateAPListDisp.
    CWiFiScanNote m_scanNote;
};
