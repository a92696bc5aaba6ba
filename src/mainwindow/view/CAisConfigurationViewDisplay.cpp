/*
 * Refreshes the display parts of the page from shared state: the home page summary of the sensor
 * record and Wi-Fi module, the labels and visibility that depend on the model, the connect button
 * and status line, and message boxes. The home page reads m_sensorConfig and a snapshot of m_wifi,
 * and copies the other vessels table's sort indicator to the home table so that both tables sort
 * alike. The status line is built from several conditions checked in a fixed order, where each
 * later one overrides the earlier ones. Message boxes open without blocking and hand the clicked
 * button to a callback.
 */
#include "mainwindow/view/CAisConfigurationView.h"

#include "device/CSensorConfig.h"
#include "device/CWiFiConfig.h"
#include "device/WiFiTypes.h"
#include "mainwindow/DeviceValueText.h"
#include "mainwindow/boxes/WindowModal.h"
#include "style/ObjPalette.h"
#include "ui_AisConfiguration.h"

#include <QHeaderView>
#include <QMessageBox>
#include <initializer_list>

void CAisConfigurationView::updateHomePageDisp()
{
    using DeviceValueText::shown;
    const CSensorConfig& config = *m_sensorConfig;
    m_ui->lblHomeShipName->setText(shown(config, CSensorConfig::VALUE_SHIP_NAME, config.shipName));
    m_ui->lblHomeCallSign->setText(shown(config, CSensorConfig::VALUE_CALL_SIGN, config.callSign));
    m_ui->lblHomeMmsi->setText(DeviceValueText::mmsi(config));
    const int typeIndex = getShipTypeIndex(config.shipType);
    // A refused ship type shows not available. A code the list does not hold shows empty rather
    // than any list entry.
    if (config.isRefused(CSensorConfig::VALUE_SHIP_TYPE))
        m_ui->lblHomeVesselType->setText(DeviceValueText::notAvailable());
    else
        m_ui->lblHomeVesselType->setText(typeIndex >= 0 ? getShipTypeText(typeIndex) : QString());
    m_ui->lblHomeProductSNValue->setText(shown(config, CSensorConfig::VALUE_SERIAL_NUMBER, config.serialNumber));
    m_ui->lblHomeProductFVValue->setText(shown(config, CSensorConfig::VALUE_FIRMWARE, config.firmware));

    const QHeaderView* pageHeader = m_ui->tbvwOtherVessels->horizontalHeader();
    m_ui->tbvwHomeOtherVessels->horizontalHeader()->setSortIndicator(pageHeader->sortIndicatorSection(),
                                                                     pageHeader->sortIndicatorOrder());

    // Only access point and client have names; "none" and anything unknown show empty.
    const WiFiScope::SCmdProcData wifi = m_wifi.snapshot();
    const int32_t mode = wifi.opMode;
    m_ui->lblHomeWiFiModeValue->setText(mode == 0 || mode == 1 ? m_msgText.wifiModeName[mode] : QString());
    m_ui->lblHomeWiFiFirmwareVerValue->setText(DeviceValueText::fromModule(wifi.version));
}

void CAisConfigurationView::updateMachineDisp(MACHINE_TYPE model)
{
    // Models other than these two leave both labels as they were.
    if (model == MACHINE_UNIT_K_42) {
        m_ui->lblCfgNmea1Input->setText(QStringLiteral("NMEA 1 Input"));
        m_ui->lblCfgNmea1Output->setText(QStringLiteral("NMEA 1 Output"));
    } else if (model == MACHINE_Q_375) {
        m_ui->lblCfgNmea1Input->setText(QStringLiteral("NMEA 1"));
        m_ui->lblCfgNmea1Output->setText(QStringLiteral("NMEA 2"));
    }
    // Only Q 375 hides the second port's rows, the status lamp section and the external power
    // check.
    const bool shown = model != MACHINE_Q_375;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui->lblCfgNmea2Input, m_ui->lblCfgNmea2Output, m_ui->cbbxCfgNmea2Input, m_ui->cbbxCfgNmea2Output,
             m_ui->wgDiagStatus, m_ui->lblDiagCheckExtPwr, m_ui->imgDiagCheckExtPwr})
        widget->setVisible(shown);
    // The Advanced section as it stands, with the model's own settings only.
    updateAisAdvConfigDisp(!m_ui->lblCfgTransceiver->isHidden(), model);
}

void CAisConfigurationView::updateCommConntDisp()
{
    // The text follows the connection the user asked for, not an established link. The style flag
    // is set while no connection is requested, the same flag that updateConntStatusDisp sets for a
    // silent device.
    const bool requested = m_ui->btnCommConnt->isChecked();
    m_ui->btnCommConnt->setText(requested ? m_msgText.disconnectText : m_msgText.connectText);
    m_ui->lblConntStatus->setText(requested ? m_msgText.connectCheckTip : m_msgText.disconnectTip);
    ObjPalette::setConntStatusLabelStyle(m_ui->lblConntStatus, !requested);
}

void CAisConfigurationView::updateConntStatusDisp(const std::optional<std::time_t>& silentSince, bool detecting,
                                                  const QString& unknownModel, CONNT_WIFI wifi,
                                                  const std::optional<int64_t>& slowPastSeconds, bool readBackOwed)
{
    // Priority runs from lowest to highest: detecting, slow device, owed read-back, unknown model,
    // silence, then the two Wi-Fi states. For example, a slow device whose model is unknown shows
    // only the unknown model text.
    QString text = detecting ? m_msgText.connectCheckTip : QString();
    if (slowPastSeconds)
        text = m_msgText.slowDevice.arg(*slowPastSeconds);
    if (readBackOwed)
        text = m_msgText.readBackOwed;
    if (!unknownModel.isEmpty())
        text = m_msgText.unknownModel.arg(unknownModel);
    // Silence is not reported while the Wi-Fi link is held or set by hand. In that case the label
    // is styled as not silent even when silentSince is set.
    const bool silent = silentSince && wifi != CONNT_WIFI_HELD && wifi != CONNT_WIFI_BY_HAND;
    if (silent)
        text = (wifi == CONNT_WIFI_LEAVE_UNANSWERED ? m_msgText.silentInWiFi : m_msgText.deviceSilent)
                   .arg(clockText(*silentSince));
    if (wifi == CONNT_WIFI_HELD)
        text = m_msgText.forWork(m_wifiWork).held;
    if (wifi == CONNT_WIFI_BY_HAND)
        text = m_msgText.wifiByHand;
    // Styled only when it changes: the tick comes every second.
    if (m_ui->lblConntStatus->text() == text)
        return;
    m_ui->lblConntStatus->setText(text);
    ObjPalette::setConntStatusLabelStyle(m_ui->lblConntStatus, silent);
}

void CAisConfigurationView::showMsgBox(QWidget* parent, MSG_BOX_S kind, const QString& title, const QString& text,
                                       int buttons, int defaultButton, const std::function<void(int button)>& answered)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (kind) {
    case MSG_BOX_INFORMATION:
        icon = QMessageBox::Information;
        break;
    case MSG_BOX_QUESTION:
        icon = QMessageBox::Question;
        break;
    case MSG_BOX_WARNING:
        icon = QMessageBox::Warning;
        break;
    case MSG_BOX_CRITICAL:
        icon = QMessageBox::Critical;
        break;
    }
    // A kind outside the four keeps NoIcon and opens nothing, but the callback still runs at once
    // with NoButton, so the caller always gets an answer.
    if (icon == QMessageBox::NoIcon) {
        if (answered)
            answered(QMessageBox::NoButton);
        return;
    }
    // Buttons and the default button arrive as plain ints and are cast to Qt's standard button
    // flags, so callers must pass those values.
    auto* box = new QMessageBox(icon, title, text, QMessageBox::StandardButtons(buttons), parent);
    box->setDefaultButton(QMessageBox::StandardButton(defaultButton));
    // Names and reasons in it come from the device, the module or the system.
    box->setTextFormat(Qt::PlainText);
    // The int the helper passes is ignored. The clicked button is read back from the box and
    // mapped to its standard button before the callback gets it.
    openWindowModal(box, [box, answered](int) {
        if (answered)
            answered(box->standardButton(box->clickedButton()));
    });
}
