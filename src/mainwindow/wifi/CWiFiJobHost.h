#pragma once

#include "device/WiFiTypes.h"
#include "mainwindow/boxes/MsgBoxKind.h"
#include "mainwindow/boxes/SMsgTextResource.h"

#include <QString>
#include <cstdint>

// What the Wi-Fi jobs need of the main window and the device link. The window implements it
// over its facade, view and message boxes; tests implement it with a fake.
class CWiFiJobHost
{
public:
    virtual ~CWiFiJobHost() = default;

    // The device, as the window has taken it over.
    [[nodiscard]] virtual int devDetectState() const = 0;
    [[nodiscard]] virtual bool hasWiFiModule() const = 0;

    // Senders.
    virtual void sendCmdToSwitchWiFiMode(WiFiScope::WIFI_SYS_MODE mode) = 0;
    virtual void leaveWiFiCfgMode() = 0;
    virtual void sendWiFiBasicInfoQueryCmd() = 0;
    virtual void sendWiFiCfgCmd(const WiFiScope::SAPData* settings) = 0;
    virtual void sendWiFiModeCtrlCmd(bool enable, WiFiScope::WIFI_OPERATION_MODE mode) = 0;
    virtual void sendWiFiClientScanCmd() = 0;
    // The join's network name; its security and the apply once the module has taken it.
    virtual void sendWiFiClientAPCntCmd(const WiFiScope::SJoinRequest* target) = 0;
    virtual void sendWiFiClientAPSecurityCmd(const WiFiScope::SJoinRequest* target) = 0;
    virtual void sendWiFiClientAPCntStatusCmd() = 0;
    virtual void sendWiFiFactoryRstCmd() = 0;
    // Drops what the device link still has to send and the reply it awaits; what is sent after
    // it goes out.
    virtual void resetLinkTx() = 0;
    // Drops what the device link still has to send; the reply it awaits is still taken.
    virtual void dropLinkQueue() = 0;
    // The ticket of the last line queued on the device link, and the link's highest ticket that
    // has left its queue: an answer is awaited from its line's leaving.
    [[nodiscard]] virtual uint64_t lastTicket() const = 0;
    [[nodiscard]] virtual uint64_t txTicketDone() const = 0;
    // The link's highest ticket written to the device: a line dropped from its queue is not.
    [[nodiscard]] virtual uint64_t txTicketWritten() const = 0;
    // Puts the device link back to reading sentences.
    virtual void switchSysMode(WiFiScope::WIFI_SYS_MODE mode) = 0;

    // The page.
    virtual void enableWiFiWaitingDisp(bool on) = 0;
    virtual void updateWiFiPGBWaitingMsg(int timeoutCount) = 0;
    // What the chain of jobs does, as the page and the line beside Connect name it.
    virtual void showWiFiWork(WIFI_WORK work) = 0;
    // The Home page and the Wi-Fi page from the Wi-Fi state.
    virtual void updateWiFiPagesDisp() = 0;
    virtual void updateAPListDisp() = 0;
    // The settings the user changed on the form, as they go out: no longer the user's after.
    virtual void getWiFiAPData(WiFiScope::SAPData* out) = 0;
    [[nodiscard]] virtual bool isWiFiSwitchOn() const = 0;
    // The checked mode radio: access point, client, or -1 for neither.
    [[nodiscard]] virtual int chosenOpMode() const = 0;

    // With the Ok button. The jobs show none while they hold the link.
    virtual void showMsgBox(MSG_BOX_S kind, const QString& title, const QString& text) = 0;
    // The translated texts of the boxes.
    [[nodiscard]] virtual const SMsgTextResource& msgText() const = 0;

    // Seconds for the run limit and the job steps; settable in tests.
    [[nodiscard]] virtual int64_t seconds() const = 0;
    // The window's refresh tick came after a gap: no limit is decided on it.
    [[nodiscard]] virtual bool limitsDeferred() const = 0;
};
