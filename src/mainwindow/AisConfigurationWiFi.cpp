#include "mainwindow/AisConfiguration.h"

#include "device/CCommSpacesManage.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"
#include "mainwindow/wifi/ClientAPChoice.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"
#include "widgets/WgSelectorSwitch.h"

#include <QMessageBox>

using namespace WiFiScope;

void AisConfiguration::initWiFiJobs()
{
    m_wifiHost = std::make_unique<CWindowWiFiHost>(*this, m_apExchangeSet);
    m_wifiEngine = std::make_unique<CWiFiJobEngine>(m_commSpaces->getDeviceComm().getWiFiConfig(), *m_wifiHost);
}

void AisConfiguration::wifiMainProc(WIFI_MAIN_PROC_S state)
{
    m_wifiEngine->wifiMainProc(state);
}

bool AisConfiguration::postWiFiJob(WIFI_CFG_TYPE type)
{
    if (!isDeviceShown() || !askLinkForWiFiJob())
        return false;
    if (!CWiFiJobEngine::writesModule(type)) {
        startWiFiJob(type);
        return true;
    }
    // The unit behind the port may not be the one shown: it is asked who it is, as Program
    // Device does, and nothing goes before it answers.
    if (startExchange(EXCHANGE_IDENTITY, 0, std::nullopt)) {
        m_session.read->wifiJob = type;
        // The user sees the job under way from the click.
        m_view->showWiFiWork(WIFI_WORK_SETTING);
        m_view->enableWiFiWaitingDisp(true);
        return true;
    }
    const SMsgTextResource& text = m_view->msgText();
    showMsgBox(MSG_BOX_WARNING, text.warning, text.nothingSentLinkLost, QMessageBox::Ok, QMessageBox::Ok);
    return false;
}

void AisConfiguration::startWiFiJob(WIFI_CFG_TYPE type)
{
    m_wifiEngine->startJob(type);
    m_view->showWiFiWork(CWiFiJobEngine::workOf(type));
    m_view->enableWiFiWaitingDisp(true);
    // Said from the hold on, not from the next tick: the device's answer who it is may start
    // the job between two.
    m_view->updateConntStatusDisp(std::nullopt, false, QString(), CAisConfigurationView::CONNT_WIFI_HELD,
                                  std::nullopt);
}

void AisConfiguration::dropCheckedWiFiJob(WIFI_CFG_TYPE type)
{
    m_view->enableWiFiWaitingDisp(false);
    if (type != WIFI_CFG_MODE_CTRL)
        return;
    const SCmdProcData module = m_commSpaces->getDeviceComm().getWiFiConfig().snapshot();
    m_view->wifiEnableSwitch()->setActive(module.wlanEnabled);
    m_view->showWiFiOpMode(module.opMode);
}

void AisConfiguration::dropWiFiCheck()
{
    const WIFI_CFG_TYPE type = *m_session.read->wifiJob;
    // Its version reply is still owed: a late one is not taken for the next exchange's.
    endReadUnderWay(false);
    (void)replaceExchange(std::nullopt);
    dropCheckedWiFiJob(type);
}

const QString* AisConfiguration::wifiJobRefusal() const
{
    const SMsgTextResource& text = m_view->msgText();
    // Its switch into the module's mode would go into the module, and the leave after the job
    // would go as unanswered as the last, or undo the user's own switch.
    if (const QString* inModuleMode = moduleModeRefusal())
        return inModuleMode;
    // A job posted or running, or the device not yet back from its module's mode after one:
    // posted now, this one would take its place half way.
    if (m_commSpaces->getDeviceComm().linkOwner() != CDeviceComm::LINK_OWNER_NMEA || isCheckingForWiFiJob())
        return &text.settingInProgress;
    // The job's switch into the module's mode would go out behind the sentences queued, and
    // take the answer they await: a reply that came after it, a status reply among them, would
    // read as the device leaving that mode again.
    if (isProgramming())
        return &text.programInProgress;
    if (isExchangeUnderWay() || m_commSpaces->getDeviceComm().getSentenceHandle().owesAnswer())
        return &text.readInProgress;
    return nullptr;
}

const QString* AisConfiguration::moduleModeRefusal() const
{
    switch (m_wifiEngine->moduleModeCause()) {
    case CWiFiJobEngine::MODULE_MODE_NO_CAUSE:
        return nullptr;
    case CWiFiJobEngine::MODULE_MODE_LEAVE_UNANSWERED:
        return &m_view->msgText().leaveUnanswered;
    case CWiFiJobEngine::MODULE_MODE_BY_HAND:
        return &m_view->msgText().moduleModeByHand;
    }
    return nullptr;
}

bool AisConfiguration::askLinkForWiFiJob()
{
    const QString* refusal = wifiJobRefusal();
    if (!refusal)
        return true;
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, "askLinkForWiFiJob", 0, "Not started: %s",
                                                         refusal->toUtf8().constData());
    showMsgBox(MSG_BOX_INFORMATION, m_view->msgText().information, *refusal, QMessageBox::Ok, QMessageBox::NoButton);
    return false;
}

void AisConfiguration::openWiFiPage()
{
    const CWiFiConfig& wifi = m_commSpaces->getDeviceComm().getWiFiConfig();
    if (!wifi.runGivenUp) {
        startWiFiAutoScan();
        return;
    }
    // A run gave up before the module was read back, and its box said so: each opening of the
    // page reads the module once more, unless something else runs or the device may be in its
    // module's mode.
    if (const QString* refusal = wifiJobRefusal()) {
        Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_INFO, "openWiFiPage", 0, "Not read again: %s",
                                                             refusal->toUtf8().constData());
        return;
    }
    (void)postWiFiJob(WIFI_CFG_QUERY);
}

void AisConfiguration::startWiFiAutoScan()
{
    CWiFiConfig& wifi = m_commSpaces->getDeviceComm().getWiFiConfig();
    const SCmdProcData module = wifi.snapshot();
    if (wifi.autoScanStarted || !module.wlanEnabled || module.opMode != WIFI_OP_MODE_CLIENT)
        return;
    // The user asked for a page, not a scan: nothing to refuse. The next opening scans.
    if (const QString* refusal = wifiJobRefusal()) {
        Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_INFO, "startWiFiAutoScan", 0, "Not started: %s",
                                                             refusal->toUtf8().constData());
        return;
    }
    wifi.autoScanStarted = true;
    (void)postWiFiJob(WIFI_CFG_CLIENT_SCAN);
}

bool AisConfiguration::checkInputRule()
{
    const SMsgTextResource& text = m_view->msgText();
    const QString* fault = nullptr;
    // Only what the user changed goes out, and only that is checked.
    SAPData sent;
    m_view->getWiFiAPData(&sent);
    switch (WiFiForm::checkInputRule(m_view->getWiFiFormInput(), sent.held)) {
    case WiFiForm::WIFI_FORM_OK:
        return true;
    case WiFiForm::WIFI_FORM_NO_SSID:
        fault = &text.ssidEmpty;
        break;
    case WiFiForm::WIFI_FORM_SSID_LENGTH:
        fault = &text.ssidLength;
        break;
    case WiFiForm::WIFI_FORM_NO_PASSWORD:
        fault = &text.passwordFormat;
        break;
    case WiFiForm::WIFI_FORM_PASSWORD_LENGTH:
        fault = &text.passwordLength;
        break;
    case WiFiForm::WIFI_FORM_CHANNEL:
        fault = &text.invalidChannel;
        break;
    case WiFiForm::WIFI_FORM_IP_ADDRESS:
        fault = &text.invalidIpAddress;
        break;
    case WiFiForm::WIFI_FORM_SUBNET_MASK:
        fault = &text.invalidSubnetMask;
        break;
    case WiFiForm::WIFI_FORM_PORT:
        fault = &text.invalidPort;
        break;
    }
    if (fault)
        showMsgBox(MSG_BOX_INFORMATION, text.wifiConfigTitle, *fault, QMessageBox::Ok, QMessageBox::NoButton);
    return false;
}

bool AisConfiguration::getClientAPListData(const QModelIndex& index, SJoinRequest* out)
{
    const SCmdProcData wifi = m_commSpaces->getDeviceComm().getWiFiConfig().snapshot();
    if (WiFiForm::getClientAPListData(index, m_apExchangeSet, wifi.apList, out))
        return true;
    const SMsgTextResource& text = m_view->msgText();
    showMsgBox(MSG_BOX_INFORMATION, text.information, text.invalidWiFi, QMessageBox::Ok, QMessageBox::NoButton);
    return false;
}
