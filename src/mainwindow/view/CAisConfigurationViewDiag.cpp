/*
 * Fills the diagnostic page from the sensor record and the system checks: the serial number and
 * firmware labels, four status lamps, five check marks, and the received and transmitted counts
 * for each channel. Lamps and marks both go through small helpers that pick an image entry from
 * the image library singleton and set it on the label. Each helper sets the not-known tip only
 * when the state is unknown, and sets an empty tip otherwise, so a later update that knows the
 * state clears an old tip. Each update reads the record through m_sensorConfig, so it shows
 * whatever the last read left there.
 */
#include "mainwindow/view/CAisConfigurationView.h"

#include "device/CSensorConfig.h"
#include "device/SystemChecks.h"
#include "mainwindow/DeviceValueText.h"
#include "resources/LibraryImage.h"
#include "style/QtObjPalette.h"
#include "support/Singleton.h"
#include "ui_AisConfiguration.h"

#include <cstdint>

namespace {

// Image entries of the lamps and of the check marks.
enum LED_S : int {
    LED_RED = 0,
    LED_GREEN = 1,
    LED_ORANGE = 3,
    LED_GRAY = 4,
    LED_NOT_KNOWN = 5,
};

enum CHECK_S : int {
    CHECK_GOOD = 0,
    CHECK_BAD = 1,
    CHECK_UNKNOWN = 2,
};

constexpr int LedSize = 0;

// Only a slot reported as 1 lights its lamp; a slot not reported shows so, with its tip, any
// other value leaves it grey.
void setLamp(QLabel* lamp, int32_t slot, LED_S lit, const QString& notKnownTip)
{
    const LAMP_STATE state = SystemChecks::lamp(slot);
    const LED_S led = state == LAMP_LIT ? lit : state == LAMP_OFF ? LED_GRAY : LED_NOT_KNOWN;
    QtObjPalette::setWidgetLblIcon(
        lamp, QString::fromStdString(Pattern::Singleton<LibraryImage>::Instance()->getLedIconPath(LedSize, led)));
    lamp->setToolTip(led == LED_NOT_KNOWN ? notKnownTip : QString());
}

// Any result other than passed or failed shows the unknown mark with the tip, and the two known
// results clear it.
void setCheck(QLabel* icon, CHECK_RESULT result, const QString& notKnownTip)
{
    const CHECK_S mark = result == CHECK_PASSED ? CHECK_GOOD : result == CHECK_FAILED ? CHECK_BAD : CHECK_UNKNOWN;
    QtObjPalette::setWidgetLblIcon(
        icon, QString::fromStdString(Pattern::Singleton<LibraryImage>::Instance()->getReportStatusIconPath(mark)));
    icon->setToolTip(mark == CHECK_UNKNOWN ? notKnownTip : QString());
}

} // namespace

// The flags are indexed by the STATUS_ constants, and each lamp has its own lit colour: green for
// power, orange for transmit timeout and silent mode, and red for error.
void CAisConfigurationView::updateDiagStatusDisp(bool)
{
    using DeviceValueText::shown;
    const CSensorConfig& config = *m_sensorConfig;
    m_ui->lblDiagProductSNValue->setText(shown(config, CSensorConfig::VALUE_SERIAL_NUMBER, config.serialNumber));
    m_ui->lblDiagProductFVValue->setText(shown(config, CSensorConfig::VALUE_FIRMWARE, config.firmware));
    const int32_t* flags = m_sensorConfig->statusFlags;
    setLamp(m_ui->imgDiagStatusPowerOk, flags[CSensorConfig::STATUS_POWER_OK], LED_GREEN, m_msgText.notKnownTip);
    setLamp(m_ui->imgDiagStatusTxTimeout, flags[CSensorConfig::STATUS_TX_TIMEOUT], LED_ORANGE, m_msgText.notKnownTip);
    setLamp(m_ui->imgDiagStatusError, flags[CSensorConfig::STATUS_ERROR], LED_RED, m_msgText.notKnownTip);
    setLamp(m_ui->imgDiagStatusSilentMode, flags[CSensorConfig::STATUS_SILENT_MODE], LED_ORANGE, m_msgText.notKnownTip);
}

void CAisConfigurationView::updateDiagSysCheckDisp(const SSystemChecks& checks, const unsigned int* received,
                                                   const unsigned int* transmitted)
{
    setCheck(m_ui->imgDiagCheckMmsi, checks.mmsi, m_msgText.notKnownTip);
    setCheck(m_ui->imgDiagCheckExtPwr, checks.externalPower, m_msgText.notKnownTip);
    setCheck(m_ui->imgDiagCheckGpsFix, checks.gpsFix, m_msgText.notKnownTip);
    setCheck(m_ui->imgDiagCheckAisRxPos, checks.received, m_msgText.notKnownTip);
    setCheck(m_ui->imgDiagCheckAisTxPos, checks.transmitted, m_msgText.notKnownTip);

    // Both arrays are read at indexes 0 and 1, channel A then channel B, so callers must pass at
    // least two counts in each.
    m_ui->lblDiagRxChAValue->setText(QString::number(received[0]));
    m_ui->lblDiagRxChBValue->setText(QString::number(received[1]));
    m_ui->lblDiagTxChAValue->setText(QString::number(transmitted[0]));
    m_ui->lblDiagTxChBValue->setText(QString::number(transmitted[1]));
}
