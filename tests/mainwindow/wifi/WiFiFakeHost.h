#pragma once

#include "device/CWiFiConfig.h"
#include "mainwindow/clock/CTickGap.h"
#include "mainwindow/boxes/SMsgTextResource.h"
#include "mainwindow/wifi/CWiFiJobHost.h"

#include <QStringList>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>

// The window and the device link as the Wi-Fi jobs see them: what is sent is listed as short
// words, the page is a few fields that filling copies from the Wi-Fi state as the page does,
// boxes are listed with the English texts, and the seconds are set by the test.
class WiFiFakeHost : public CWiFiJobHost
{
public:
    explicit WiFiFakeHost(CWiFiConfig& wifi)
        : m_wifi(wifi)
    {
        texts.information = "Information";
        texts.warning = "Warning";
        texts.connectFail = "Connect fail.\nPlease try again!";
        texts.settingFail = "WiFi setting fail!\nPlease try again.";
        texts.wifiModuleSilent = "Module silent %1 s";
        texts.wifiJobTooLong = "Job past %1 s";
        texts.wifiDeviceLeft = "Device left";
        texts.wifiNotTaken = "Not taken:\n%1";
        texts.wifiNotAcknowledged = "%1: not acknowledged";
        texts.wifiRefused = "%1: refused";
        texts.leaveUnanswered = "Leave unanswered";
        texts.wifiSettingsTaken = "Settings taken";
        texts.wifiNothingTaken = "Nothing taken";
        texts.wifiLinkLostTaken = "Link lost:\n%1";
        texts.wifiNotReadBackSilent = "Not read back, silent %1 s";
        texts.wifiNotReadBackTooLong = "Not read back within %1 s";
        texts.wifiUnacknowledged = "Not acknowledged:\n%1";
        texts.joinFailed = "Did not join %1.";
        texts.joinCheckPassword = "Check its password.";
        texts.readWork = {"Reading", "Read stopping", "Read holds", "Read: module silent %1 s", "Read past %1 s",
                          "Read: device left", "Read: no switch in", "Read closing %1 s"};
        texts.scanWork = {"Scanning", "Scan stopping", "Scan holds", "Scan: module silent %1 s", "Scan past %1 s",
                          "Scan: device left", "Scan: no switch in", "Scan closing %1 s"};
    }

    int devDetectState() const override { return detectState; }
    bool hasWiFiModule() const override { return wifiModule; }

    void sendCmdToSwitchWiFiMode(WiFiScope::WIFI_SYS_MODE mode) override { line(QString("switch %1").arg(mode)); }
    void leaveWiFiCfgMode() override { line("leave"); }
    // A line for each query, as the device link queues them.
    void sendWiFiBasicInfoQueryCmd() override
    {
        line("query");
        tickets += std::size(BASIC_INFO_QUERIES) - 1;
    }
    void sendWiFiCfgCmd(const WiFiScope::SAPData* settings) override
    {
        line("setup " + QString::fromLatin1(settings->ssid, int(strnlen(settings->ssid, sizeof settings->ssid))));
    }
    void sendWiFiModeCtrlCmd(bool enable, WiFiScope::WIFI_OPERATION_MODE mode) override
    {
        line(QString("mode %1 %2").arg(int(enable)).arg(mode));
    }
    void sendWiFiClientScanCmd() override { line("scan"); }
    void sendWiFiClientAPCntCmd(const WiFiScope::SJoinRequest* target) override
    {
        line("join " + QString::fromStdString(target->ssid));
    }
    void sendWiFiClientAPSecurityCmd(const WiFiScope::SJoinRequest* target) override
    {
        line("security " + QString::fromStdString(target->security));
    }
    void sendWiFiClientAPCntStatusCmd() override { line("link"); }
    void sendWiFiFactoryRstCmd() override { line("factory"); }
    // What the link held is dropped: what is sent after it goes.
    void resetLinkTx() override
    {
        sent << "resetTx";
        ticketDone.reset();
    }
    void dropLinkQueue() override { sent << "dropQueue"; }
    uint64_t lastTicket() const override { return tickets; }
    uint64_t txTicketDone() const override { return ticketDone.value_or(tickets); }
    uint64_t txTicketWritten() const override { return txTicketDone(); }
    // As the device link does, the mode is the state record's.
    void switchSysMode(WiFiScope::WIFI_SYS_MODE mode) override { m_wifi.setSystemMode(mode); }

    void enableWiFiWaitingDisp(bool on) override
    {
        waiting = on;
        if (on)
            ++waitingShown;
    }
    void updateWiFiPGBWaitingMsg(int timeoutCount) override { waitingText = timeoutCount; }
    void showWiFiWork(WIFI_WORK shown) override { work = shown; }
    void updateWiFiPagesDisp() override
    {
        const WiFiScope::SCmdProcData s = m_wifi.snapshot();
        switchOn = s.wlanEnabled;
        modeRadio = s.opMode;
        ++pagesFilled;
    }
    void updateAPListDisp() override { ++apListShown; }
    void getWiFiAPData(WiFiScope::SAPData* out) override { *out = form; }
    bool isWiFiSwitchOn() const override { return switchOn; }
    int chosenOpMode() const override { return modeRadio; }

    void showMsgBox(MSG_BOX_S kind, const QString& title, const QString& text) override
    {
        boxes << QString("%1 %2: %3").arg(kind).arg(title, text);
    }
    const SMsgTextResource& msgText() const override { return texts; }

    int64_t seconds() const override { return now; }
    bool limitsDeferred() const override { return gap.defersLimits(now); }

    // The window's tick finds its gap before the engine steps on it.
    void windowTick() { (void)gap.tick(now); }

    int detectState = 5;
    bool wifiModule = true;
    QStringList sent;
    bool waiting = false;
    int waitingShown = 0;
    int waitingText = -1;
    std::optional<WIFI_WORK> work;
    int pagesFilled = 0;
    int apListShown = 0;
    bool switchOn = false; // the page starts with the switch off and no radio checked
    int modeRadio = -1;
    WiFiScope::SAPData form;
    QStringList boxes;
    SMsgTextResource texts;
    int64_t now = 1700000000;
    CTickGap gap;
    // A ticket for every line sent; the link's highest one gone, all of them unless set.
    uint64_t tickets = 0;
    std::optional<uint64_t> ticketDone;

protected:
    void line(const QString& text)
    {
        sent << text;
        ++tickets;
    }

private:
    CWiFiConfig& m_wifi;
};
