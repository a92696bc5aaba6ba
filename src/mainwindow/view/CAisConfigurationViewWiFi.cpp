#include "mainwindow/view/CAisConfigurationView.h"

#include "device/CWiFiConfig.h"
#include "device/WiFiTypes.h"
#include "mainwindow/DeviceValueText.h"
#include "mainwindow/wifi/WiFiAPForm.h"
#include "resources/LibraryColor.h"
#include "style/ObjPalette.h"
#include "support/Singleton.h"
#include "ui_AisConfiguration.h"
#include "widgets/WgSelectorSwitch.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cstring>
#include <initializer_list>

using namespace WiFiScope;

namespace {

constexpr int ChannelItems = 12;

// What a field shows of a module's setting: its text, or nothing and in its place why.
struct SShown
{
    QString text;
    QString placeholder;

    void showIn(QLineEdit* edit) const
    {
        edit->setText(text);
        // A name longer than the field shows from its start.
        edit->setCursorPosition(0);
        edit->setPlaceholderText(placeholder);
    }
    // A label has no placeholder: it says why in the text's place.
    QString labelText() const { return text.isEmpty() ? placeholder : text; }
};

template <size_t N>
SShown shownSetting(const SAPData& ap, AP_SETTING setting, const char (&field)[N], const SMsgTextResource& texts)
{
    if (!ap.holds(setting))
        return {QString(), DeviceValueText::notAvailable()};
    SShown shown;
    if (!WiFiForm::moduleText(field, N, &shown.text))
        shown.placeholder = texts.notText;
    return shown;
}

SShown shownNumber(const SAPData& ap, AP_SETTING setting, int32_t number)
{
    return ap.holds(setting) ? SShown{QString::number(number), QString()}
                             : SShown{QString(), DeviceValueText::notAvailable()};
}

uint32_t themeColor(int entry)
{
    const CColor colour = Pattern::Singleton<LibraryColor>::Instance()->entry(entry);
    return colour.hex(colour.brillMode());
}

} // namespace

void CAisConfigurationView::updateWiFiDisp()
{
    fillWiFiDisp(true);
}

bool CAisConfigurationView::dropWiFiChanges()
{
    SAPData changed;
    getWiFiAPData(&changed);
    if (changed.held == 0)
        return false;
    fillWiFiDisp(false);
    return true;
}

void CAisConfigurationView::fillWiFiDisp(bool keepChanges)
{
    const WiFiForm::SWiFiFormInput typed = getWiFiFormInput();
    const WiFiForm::SWiFiFormInput base = m_wifiShown;
    const SCmdProcData wifi = m_wifi.snapshot();
    const SAPData& ap = wifi.apSettings;
    updateWiFiSettingDisp(wifi.wlanEnabled, wifi.opMode);
    updateWiFiAdvConfigDisp(!wifi.wlanEnabled);
    // On and off not read: the switch says so rather than off, and the module's settings stay
    // open, as it may well serve them. Its mode waits for the switch, which sends on or off.
    m_wifiEnableSwitch->setCaption(wifi.wlanRead ? m_msgText.offText : DeviceValueText::notAvailable(),
                                   m_msgText.onText);
    m_ui->wgWifiConfiguration->setEnabled(wifi.wlanEnabled || !wifi.wlanRead);

    // The address field holds the address alone; the port has a field of its own.
    const bool accessPoint = wifi.opMode == WIFI_OP_MODE_ACCESS_POINT;
    const bool linked = !accessPoint && isClientAPConnected(wifi);
    SShown ip = shownSetting(ap, AP_IP, ap.ip, m_msgText);
    const SShown port = shownNumber(ap, AP_PORT, ap.port);
    QString address = ip.labelText() + QStringLiteral(" : ") + port.labelText();
    if (!accessPoint) {
        ip = {linked ? QString::fromStdString(wifi.sysIp) : QString(), QString()};
        address = linked ? ip.text : DeviceValueText::notAvailable();
    }
    showWiFiChannel(ap);
    showWiFiSecurity(ap);

    const SShown ssid = shownSetting(ap, AP_SSID, ap.ssid, m_msgText);
    m_ui->lblWiFiStatusSSIDValue->setText(ssid.labelText());
    m_ui->lblWiFiStatusIPAddrValue->setText(address);
    m_ui->lblWiFiStatusVersionValue->setText(DeviceValueText::fromModule(wifi.version));
    ssid.showIn(m_ui->edtWifiCfgSSID);
    ip.showIn(m_ui->edtWifiCfgIPAddress);
    shownSetting(ap, AP_MASK, ap.mask, m_msgText).showIn(m_ui->edtWifiCfgSubnetMask);
    port.showIn(m_ui->edtWiFiCfgPort);
    // What Apply compares with: only what the user changes from it is sent.
    m_wifiShown = getWiFiFormInput();
    m_wifiShown.addressTail.assign(ap.addressTail, strnlen(ap.addressTail, sizeof ap.addressTail));
    if (keepChanges)
        keepWiFiChanges(typed, base);
}

void CAisConfigurationView::keepWiFiChanges(const WiFiForm::SWiFiFormInput& typed,
                                            const WiFiForm::SWiFiFormInput& base)
{
    const auto keep = [](QLineEdit* edit, const QString& text, const QString& before) {
        if (text == before)
            return;
        edit->setText(text);
        edit->setCursorPosition(0);
    };
    keep(m_ui->edtWifiCfgSSID, typed.ssid, base.ssid);
    keep(m_ui->edtWifiCfgIPAddress, typed.ip, base.ip);
    keep(m_ui->edtWifiCfgSubnetMask, typed.mask, base.mask);
    keep(m_ui->edtWiFiCfgPort, typed.port, base.port);
    if (typed.channel != base.channel)
        m_ui->cbbxWifiCfgChannel->setCurrentIndex(m_ui->cbbxWifiCfgChannel->findText(typed.channel));
    QLineEdit* password = m_ui->edtWiFiCfgPassword;
    // The user can only tick the box or clear it: half way is the module's own mode.
    if (typed.noPassword != base.noPassword || typed.securityKept != base.securityKept) {
        const QSignalBlocker quiet(m_ui->chbxWiFiCfgPasswordNone);
        m_ui->chbxWiFiCfgPasswordNone->setCheckState(typed.noPassword ? Qt::Checked : Qt::Unchecked);
        m_ui->lblWiFiCfgSecurityNote->setVisible(false);
        if (typed.noPassword) {
            m_keptWiFiPassword = password->text();
            password->clear();
        }
        password->setDisabled(typed.noPassword);
    }
    if (typed.noPassword || typed.password == base.password)
        return;
    // A password typed for a module that now has none goes out once None is cleared.
    if (password->isEnabled())
        keep(password, typed.password, base.password);
    else
        m_keptWiFiPassword = typed.password;
}

// The list's entry of a channel that it holds; a channel the module reported outside the list
// is named where no entry is chosen, and goes out only once the user chooses one.
void CAisConfigurationView::showWiFiChannel(const SAPData& ap)
{
    QComboBox* box = m_ui->cbbxWifiCfgChannel;
    QString channel = DeviceValueText::notAvailable();
    int at = -1;
    if (ap.holds(AP_CHANNEL)) {
        const QString number = ap.channel == 0 ? m_msgText.autoSelect : QString::number(ap.channel);
        for (int item = 0; item < ChannelItems && item < box->count(); ++item) {
            if (box->itemText(item) == number)
                at = item;
        }
        channel = m_msgText.channelNotListed.arg(number);
    }
    box->setPlaceholderText(channel);
    box->setCurrentIndex(at);
}

// The None box stands for the two modes Apply chooses; any other the module holds, or one not
// read, leaves it half way and is named under it. Nothing kept from before shows: the box is
// set without its handler, and the kept password is dropped.
void CAisConfigurationView::showWiFiSecurity(const SAPData& ap)
{
    const SShown security = shownSetting(ap, AP_SECURITY, ap.security, m_msgText);
    Qt::CheckState none = Qt::PartiallyChecked;
    if (ap.holds(AP_SECURITY) && security.text == QLatin1String("NONE"))
        none = Qt::Checked;
    else if (ap.holds(AP_SECURITY) && security.text == QLatin1String("WPA2-PSK"))
        none = Qt::Unchecked;
    const QSignalBlocker quiet(m_ui->chbxWiFiCfgPasswordNone);
    m_ui->chbxWiFiCfgPasswordNone->setTristate(none == Qt::PartiallyChecked);
    m_ui->chbxWiFiCfgPasswordNone->setCheckState(none);
    m_ui->lblWiFiCfgSecurityNote->setText(m_msgText.securityNote.arg(security.labelText()));
    m_ui->lblWiFiCfgSecurityNote->setVisible(none == Qt::PartiallyChecked);

    const bool noPassword = none == Qt::Checked;
    const SShown password = noPassword ? SShown() : shownSetting(ap, AP_PASSWORD, ap.password, m_msgText);
    password.showIn(m_ui->edtWiFiCfgPassword);
    m_ui->edtWiFiCfgPassword->setDisabled(noPassword);
    m_keptWiFiPassword.clear();
}

void CAisConfigurationView::updateWiFiPasswordNone(Qt::CheckState state)
{
    QLineEdit* password = m_ui->edtWiFiCfgPassword;
    const bool none = state == Qt::Checked;
    m_ui->lblWiFiCfgSecurityNote->setVisible(state == Qt::PartiallyChecked);
    if (none) {
        m_keptWiFiPassword = password->text();
        password->clear();
    } else {
        password->setText(m_keptWiFiPassword);
    }
    password->setDisabled(none);
}

void CAisConfigurationView::updateWiFiSettingDisp(bool enabled, int opMode)
{
    m_wifiEnableSwitch->setActive(enabled);
    m_ui->wgWiFiModeConfiguration->setEnabled(enabled);
    m_ui->wgWifiConfiguration->setEnabled(enabled);

    const bool accessPoint = opMode == WIFI_OP_MODE_ACCESS_POINT;
    m_ui->wgWiFiStatusSSID->setVisible(accessPoint);
    m_ui->wgCfgWifiSetting->setVisible(accessPoint);
    m_ui->wgWiFiCfgClientList->setVisible(!accessPoint);
    showWiFiOpMode(opMode);

    ObjPalette::setWiFiModeWgsStyle(m_ui->wgWiFiModeAccessPoint, LibraryImage::WIFI_MODE_AP, accessPoint, enabled);
    ObjPalette::setWiFiModeWgsStyle(m_ui->wgWiFiModeClient, LibraryImage::WIFI_MODE_CLIENT,
                                    opMode == WIFI_OP_MODE_CLIENT, enabled);
}

void CAisConfigurationView::showWiFiOpMode(int opMode)
{
    // A mode that is neither checks neither radio: the group lets both go only while it is not
    // exclusive.
    m_wifiModeButtonGroup.setExclusive(false);
    m_ui->rdbWiFiAccessPoint->setChecked(opMode == WIFI_OP_MODE_ACCESS_POINT);
    m_ui->rdbWiFiClient->setChecked(opMode == WIFI_OP_MODE_CLIENT);
    m_wifiModeButtonGroup.setExclusive(true);
}

void CAisConfigurationView::updateWiFiAdvConfigDisp(bool show)
{
    m_ui->btnWiFiAdvConfigDisp->setText(show ? m_msgText.advHideText : m_msgText.advMoreText);
    ObjPalette::setLabelColor(m_ui->lblWiFiEnableTitle, themeColor(m_wifi.snapshot().wlanEnabled ? 32 : 0));
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->lblWiFiFactoryResetTitle, m_ui->btnWiFiFactoryReset,
                                                           m_ui->wgWiFiAdvConfigModeEnable})
        widget->setVisible(show);
}

bool CAisConfigurationView::isClientAPConnected(const SCmdProcData& wifi)
{
    for (const SClientAPInfoStruct& group : wifi.apList) {
        if (group.connectedIndex >= 0)
            return true;
    }
    return false;
}

void CAisConfigurationView::updateWiFiPGBWaitingMsg(int timeoutCount)
{
    const SWiFiWorkTexts words = m_msgText.forWork(m_wifiWork);
    m_ui->lblWiFiWaiting->setText(timeoutCount > 0 ? words.stopping : words.waiting);
}

void CAisConfigurationView::showWiFiWork(WIFI_WORK work)
{
    m_wifiWork = work;
    updateWiFiPGBWaitingMsg(0);
}

void CAisConfigurationView::enableWiFiWaitingDisp(bool on)
{
    m_ui->wgWiFiCfgWaiting->setVisible(on);
    m_ui->btnCommConnt->setDisabled(on);
    for (QWidget* section : std::initializer_list<QWidget*>{m_ui->wgWiFiMode, m_ui->wgWiFiStatus,
                                                            m_ui->wgWifiConfiguration, m_ui->wgWiFiAdvConfig})
        section->setVisible(!on);
    m_ui->btnMMConfiguration->setDisabled(on);
}

WiFiForm::SWiFiFormInput CAisConfigurationView::getWiFiFormInput() const
{
    WiFiForm::SWiFiFormInput form;
    form.ssid = m_ui->edtWifiCfgSSID->text();
    form.password = m_ui->edtWiFiCfgPassword->text();
    form.noPassword = m_ui->chbxWiFiCfgPasswordNone->checkState() == Qt::Checked;
    form.securityKept = m_ui->chbxWiFiCfgPasswordNone->checkState() == Qt::PartiallyChecked;
    form.channel = m_ui->cbbxWifiCfgChannel->currentText();
    form.ip = m_ui->edtWifiCfgIPAddress->text();
    form.mask = m_ui->edtWifiCfgSubnetMask->text();
    form.port = m_ui->edtWiFiCfgPort->text();
    return form;
}

void CAisConfigurationView::getWiFiAPData(SAPData* out) const
{
    WiFiForm::fillWiFiAPData(getWiFiFormInput(), m_wifiShown, out);
}

void CAisConfigurationView::takeWiFiAPData(SAPData* out)
{
    getWiFiAPData(out);
    const std::string tail = m_wifiShown.addressTail;
    m_wifiShown = getWiFiFormInput();
    m_wifiShown.addressTail = tail;
}
