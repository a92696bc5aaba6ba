#include "mainwindow/view/CAisConfigurationView.h"

#include "comm/CommProfile.h"
#include "device/CSensorConfig.h"
#include "device/DeviceProgramPlan.h"
#include "device/DeviceSettings.h"
#include "mainwindow/CSixBitValidator.h"
#include "mainwindow/DeviceValueText.h"
#include "mainwindow/environment/ConvtQStringToChar.h"
#include "ui_AisConfiguration.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int CommBaudCount = 8;
// The page's lists offer 38400, 9600 and 4800: the communication layer's indexes 2, 4 and 5.
constexpr int BaudListPosition[CommBaudCount] = {-1, -1, 0, -1, 1, 2, -1, -1};

// A value the device did not report, or reported in a form that could not be read, shows in
// its field as not available: nothing the user could take for the device's value.
QString notReadText(bool read)
{
    return read ? QString() : DeviceValueText::notAvailable();
}

// The device's text as the page shows it: empty when not read.
template <size_t N>
QString deviceText(const CSensorConfig& config, CSensorConfig::VALUE value, const char (&field)[N])
{
    return config.isRead(value) ? DeviceValueText::fromDevice(field) : QString();
}

// The device's text in an edit, whole even where it is longer than the user may type. The
// same text again leaves the cursor where the user has it.
template <size_t N>
void showDeviceText(QLineEdit* edit, const CSensorConfig& config, CSensorConfig::VALUE value, const char (&field)[N])
{
    const QString text = deviceText(config, value, field);
    auto* rule = edit->findChild<CSixBitValidator*>();
    rule->setDeviceText(text);
    edit->setMaxLength(std::max(rule->limit(), int(text.size())));
    // Refilled with the same text, the field keeps its cursor; a new name longer than the field
    // shows from its start.
    if (edit->text() != text) {
        edit->setText(text);
        edit->setCursorPosition(0);
    }
    edit->setPlaceholderText(notReadText(config.isRead(value)));
}

// The user changed the edit from the text the record showed in it.
template <size_t N>
bool isEditedText(const QLineEdit* edit, const CSensorConfig& base, CSensorConfig::VALUE value,
                  const char (&baseField)[N])
{
    return edit->text() != deviceText(base, value, baseField);
}

// The MMSI as its field shows it: empty while not read.
QString mmsiText(const CSensorConfig& config)
{
    return config.isRead(CSensorConfig::VALUE_MMSI) ? DeviceValueText::mmsi(config) : QString();
}

// An edit the user left as the record showed it gives the record's bytes, as the device sent
// them; an edited one its text in the local encoding, the rest of the field cleared as the
// device's replies leave it, so that the records compare equal.
template <size_t N>
void readPageText(CSensorConfig& target, char (&targetField)[N], const QLineEdit* edit, const CSensorConfig& shown,
                  CSensorConfig::VALUE value, const char (&shownField)[N])
{
    if (!isEditedText(edit, shown, value, shownField)) {
        std::memcpy(targetField, shownField, N);
        return;
    }
    std::memset(targetField, 0, N);
    ConvtQStringToChar(targetField, edit->text());
    target.markValues(value, true);
}

// An antenna distance: a spin box that stands one below its range while the distance is not
// read, showing not available there, so that no distance passes for the device's.
struct SDimension
{
    QSpinBox* box;
    int32_t CSensorConfig::*field;
    CSensorConfig::VALUE value;

    static constexpr int NotRead = -1;

    int shownValue(const CSensorConfig& config) const { return config.isRead(value) ? config.*field : NotRead; }
    bool edited(const CSensorConfig& base) const { return box->value() != shownValue(base); }
    void show(const CSensorConfig& config) const
    {
        const bool read = config.isRead(value);
        box->setSpecialValueText(notReadText(read));
        box->setMinimum(read ? 0 : NotRead);
        box->setValue(shownValue(config));
    }
    // Nothing while the box stands at not read.
    void store(CSensorConfig& target) const
    {
        if (box->value() == NotRead)
            return;
        target.*field = box->value();
        target.markValues(value, true);
    }
};

std::vector<SDimension> dimensions(const Ui::AisConfiguration& ui)
{
    using C = CSensorConfig;
    return {{ui.spbxCfgVslDimA, &C::dimA, C::VALUE_DIM_A},
            {ui.spbxCfgVslDimB, &C::dimB, C::VALUE_DIM_B},
            {ui.spbxCfgVslDimC, &C::dimC, C::VALUE_DIM_C},
            {ui.spbxCfgVslDimD, &C::dimD, C::VALUE_DIM_D}};
}

template <size_t N>
bool isUnfit(const QLineEdit* edit, const CSensorConfig& shown, CSensorConfig::VALUE value,
             const char (&shownField)[N])
{
    return isEditedText(edit, shown, value, shownField) && !edit->hasAcceptableInput();
}

// One selector of the page: the position at which it shows a record (-1 for none), and what a
// position the user chose writes into a record. A selector the user left where the record put
// it writes nothing, so that a device value the list does not hold goes back as it came; one
// whose values were not read shows no position and says so, and writes only what the user
// chooses.
struct SSelector
{
    QComboBox* box = nullptr;
    QCheckBox* check = nullptr; // a switch in place of a list: positions 0 and 1
    uint32_t values = 0;        // VALUE bits that the position shows
    std::function<int(const CSensorConfig&)> position;
    std::function<void(CSensorConfig&, int)> write;

    int shownAt(const CSensorConfig& config) const { return config.isRead(values) ? position(config) : -1; }
    bool edited(const CSensorConfig& base) const { return current() != shownAt(base); }
    // -1 while nothing is chosen; a switch then stands half way.
    int current() const
    {
        if (box)
            return box->currentIndex();
        return check->checkState() == Qt::PartiallyChecked ? -1 : int(check->isChecked());
    }
    void show(const CSensorConfig& config) const
    {
        const int at = shownAt(config);
        if (box) {
            box->setPlaceholderText(notReadText(config.isRead(values)));
            box->setCurrentIndex(at);
            return;
        }
        check->setTristate(at < 0);
        check->setCheckState(at < 0 ? Qt::PartiallyChecked : at == 1 ? Qt::Checked : Qt::Unchecked);
    }
    void store(CSensorConfig& target, int at) const
    {
        write(target, at);
        target.markValues(values, true);
    }
};

SSelector baudSelector(QComboBox* box, int32_t CSensorConfig::*shown, uint32_t values,
                       std::vector<int32_t CSensorConfig::*> stored)
{
    return {box, nullptr, values,
            [shown](const CSensorConfig& c) { return CAisConfigurationView::getBuadRateIndex(c.*shown); },
            [box, stored](CSensorConfig& c, int at) {
                for (int32_t CSensorConfig::*field : stored)
                    c.*field = box->itemText(at).toInt();
            }};
}

// The position of the list entry whose text is the number; -1 when none is.
int numberPosition(const QComboBox* box, int number)
{
    for (int position = 0; position < box->count(); ++position) {
        if (box->itemText(position).toInt() == number)
            return position;
    }
    return -1;
}

std::vector<SSelector> selectors(const Ui::AisConfiguration& ui, const CAisConfigurationView& view,
                                 MACHINE_TYPE model)
{
    using C = CSensorConfig;
    std::vector<SSelector> list = {
        {ui.cbbxCfgVesselType, nullptr, C::VALUE_SHIP_TYPE,
         [&view](const C& c) { return view.getShipTypeIndex(c.shipType); },
         [&view](C& c, int at) { c.shipType = view.getShipTypeCode(at); }},
        {ui.cbbxCfgDscMonitoring, nullptr, C::VALUE_DSC_MONITOR,
         [](const C& c) { return c.dscMonitor[0] == '1' ? 1 : 0; },
         [](C& c, int at) {
             c.dscMonitor[0] = at == 1 ? '1' : '0';
             c.dscMonitor[1] = '\0';
         }},
        {ui.cbbxCfgGpsUpdateRate, nullptr, C::VALUE_GPS_ON | C::VALUE_GPS_UPDATE_RATE,
         [box = ui.cbbxCfgGpsUpdateRate](const C& c) {
             return c.gpsUpdateRate >= 0 && c.gpsUpdateRate < box->count() ? int(c.gpsUpdateRate) : -1;
         },
         [](C& c, int at) { c.gpsUpdateRate = at; }},
        {ui.cbbxCfgGpsMode, nullptr, C::VALUE_GPS_DYN_MODEL,
         [](const C& c) {
             if (c.gpsDynModel == GPS_DYN_MODEL_HIGH_ALTITUDE)
                 return 0;
             return c.gpsDynModel == GPS_DYN_MODEL_SEA_LEVEL ? 1 : -1;
         },
         [](C& c, int at) { c.gpsDynModel = at > 0 ? GPS_DYN_MODEL_SEA_LEVEL : GPS_DYN_MODEL_HIGH_ALTITUDE; }},
        {ui.cbbxCfgAlrSentence, nullptr, C::VALUE_ALR, [](const C& c) { return c.alrOutput == 0 ? 0 : 1; },
         [](C& c, int at) { c.alrOutput = at > 0 ? 1 : 0; }},
    };
    if (model == MACHINE_UNIT_K_42) {
        list.push_back(baudSelector(ui.cbbxCfgNmea1Input, &C::nmea1InBaud, C::VALUE_NMEA1_IN_BAUD, {&C::nmea1InBaud}));
        list.push_back(
            baudSelector(ui.cbbxCfgNmea1Output, &C::nmea1OutBaud, C::VALUE_NMEA1_OUT_BAUD, {&C::nmea1OutBaud}));
        list.push_back(baudSelector(ui.cbbxCfgNmea2Input, &C::nmea2InBaud, C::VALUE_NMEA2_IN_BAUD, {&C::nmea2InBaud}));
        list.push_back(
            baudSelector(ui.cbbxCfgNmea2Output, &C::nmea2OutBaud, C::VALUE_NMEA2_OUT_BAUD, {&C::nmea2OutBaud}));
    } else if (model == MACHINE_Q_375) {
        // One rate per port: the two rows are the two ports.
        list.push_back(baudSelector(ui.cbbxCfgNmea1Input, &C::nmea1InBaud,
                                    C::VALUE_NMEA1_IN_BAUD | C::VALUE_NMEA1_OUT_BAUD,
                                    {&C::nmea1InBaud, &C::nmea1OutBaud}));
        list.push_back(baudSelector(ui.cbbxCfgNmea1Output, &C::nmea2InBaud,
                                    C::VALUE_NMEA2_IN_BAUD | C::VALUE_NMEA2_OUT_BAUD,
                                    {&C::nmea2InBaud, &C::nmea2OutBaud}));
        list.push_back({ui.cbbxCfgNMEADevInst, nullptr, C::VALUE_NMEA2000_INSTANCE,
                        [box = ui.cbbxCfgNMEADevInst](const C& c) { return numberPosition(box, c.nmea2000Instance); },
                        [box = ui.cbbxCfgNMEADevInst](C& c, int at) { c.nmea2000Instance = box->itemText(at).toInt(); }});
        // Without the device's own MMSI to address them to, the channels are not written, and
        // shown as not read. Channels that are neither on nor off show neither.
        list.push_back({nullptr, ui.chbxCfgMsg27, C::VALUE_MSG27_CHANNEL_A | C::VALUE_MSG27_CHANNEL_B,
                        [](const C& c) {
                            if (!DeviceProgram::writesProperties(MACHINE_Q_375, c))
                                return -1;
                            if (c.lrChannel1 == MSG27_CHANNEL_A && c.lrChannel2 == MSG27_CHANNEL_B)
                                return 1;
                            return c.lrChannel1 == 0 && c.lrChannel2 == 0 ? 0 : -1;
                        },
                        [](C& c, int at) {
                            c.lrChannel1 = at == 1 ? MSG27_CHANNEL_A : 0;
                            c.lrChannel2 = at == 1 ? MSG27_CHANNEL_B : 0;
                        }});
    }
    return list;
}

} // namespace

int CAisConfigurationView::getBuadRateIndex(int baudRate)
{
    for (int index = 0; index < CommBaudCount; ++index) {
        if (COMM::GetBaudRate(index) == baudRate)
            return BaudListPosition[index];
    }
    return -1;
}

void CAisConfigurationView::updateConfigurationMMSIInfo()
{
    const CSensorConfig& config = *m_sensorConfig;
    // A device's MMSI is set once: the edit opens only for a device that reported it has none.
    // One whose MMSI could not be read has one all the same. An MMSI typed for a device without
    // one stays until the device reports one of its own.
    const bool read = config.isRead(CSensorConfig::VALUE_MMSI);
    const bool typed = m_ui->edtCfgMmsi->text() != mmsiText(m_pageBase);
    m_ui->edtCfgMmsi->setEnabled(read && config.mmsi == 0);
    if (!typed || (read && config.mmsi != 0))
        m_ui->edtCfgMmsi->setText(mmsiText(config));
    m_ui->edtCfgMmsi->setPlaceholderText(notReadText(read));
    m_pageBase.mmsi = config.mmsi;
    constexpr uint32_t Mmsi = CSensorConfig::VALUE_MMSI;
    m_pageBase.readValues = (m_pageBase.readValues & ~Mmsi) | (config.readValues & Mmsi);
    m_pageBase.refusedValues = (m_pageBase.refusedValues & ~Mmsi) | (config.refusedValues & Mmsi);
}

void CAisConfigurationView::updateConfigurationInfo(MACHINE_TYPE model)
{
    (void)fillConfiguration(model, true);
}

EDITS_DROPPED CAisConfigurationView::resetConfigurationInfo(MACHINE_TYPE model)
{
    // Judged before the fill makes the new read the page's base.
    const CSensorConfig& read = *m_sensorConfig;
    const auto serialOf = [](const CSensorConfig& config) {
        return config.isRead(CSensorConfig::VALUE_SERIAL_NUMBER)
                   ? QByteArray(config.serialNumber, int(qstrnlen(config.serialNumber, sizeof config.serialNumber)))
                   : QByteArray();
    };
    const QByteArray serial = serialOf(read);
    const bool sameDevice = m_pageModel == model && !serial.isEmpty() && serialOf(m_pageBase) == serial;
    if (!fillConfiguration(model, false))
        return EDITS_NONE;
    return sameDevice ? EDITS_SAME_DEVICE : EDITS_OTHER_DEVICE;
}

bool CAisConfigurationView::isConfigurationEdited(MACHINE_TYPE model) const
{
    const CSensorConfig& base = m_pageBase;
    const std::vector<SDimension> dims = dimensions(*m_ui);
    const std::vector<SSelector> lists = selectors(*m_ui, *this, model);
    return isEditedText(m_ui->edtCfgShipName, base, CSensorConfig::VALUE_SHIP_NAME, base.shipName)
           || isEditedText(m_ui->edtCfgCallSign, base, CSensorConfig::VALUE_CALL_SIGN, base.callSign)
           || m_ui->edtCfgMmsi->text() != mmsiText(base)
           || std::any_of(dims.begin(), dims.end(), [&base](const SDimension& each) { return each.edited(base); })
           || std::any_of(lists.begin(), lists.end(), [&base](const SSelector& each) { return each.edited(base); });
}

bool CAisConfigurationView::fillConfiguration(MACHINE_TYPE model, bool keepEdits)
{
    const CSensorConfig& config = *m_sensorConfig;
    // Each field is judged against the page as the last fill left it: the MMSI's fill below
    // moves the base's MMSI, on which the Message 27 switch's position hangs, and a switch
    // nobody touched would pass for the user's.
    const CSensorConfig base = m_pageBase;
    // Compared with what the page showed, for the model it showed it for: nothing before the
    // page's first fill.
    const bool edits = m_pageModel && isConfigurationEdited(*m_pageModel);
    const bool keep = keepEdits && m_pageModel == model;
    const auto fills = [keep](bool edited) { return !keep || !edited; };
    if (fills(isEditedText(m_ui->edtCfgShipName, base, CSensorConfig::VALUE_SHIP_NAME, base.shipName)))
        showDeviceText(m_ui->edtCfgShipName, config, CSensorConfig::VALUE_SHIP_NAME, config.shipName);
    if (fills(isEditedText(m_ui->edtCfgCallSign, base, CSensorConfig::VALUE_CALL_SIGN, base.callSign)))
        showDeviceText(m_ui->edtCfgCallSign, config, CSensorConfig::VALUE_CALL_SIGN, config.callSign);
    if (!keep)
        m_ui->edtCfgMmsi->setText(mmsiText(base));
    updateConfigurationMMSIInfo();
    for (const SDimension& dimension : dimensions(*m_ui)) {
        if (fills(dimension.edited(base)))
            dimension.show(config);
    }
    for (const SSelector& selector : selectors(*m_ui, *this, model)) {
        if (fills(selector.edited(base)))
            selector.show(config);
    }
    m_pageBase = config;
    m_pageModel = model;
    m_ui->chbxCfgMsg27->setEnabled(model != MACHINE_Q_375 || DeviceProgram::writesProperties(model, config));
    updateMsg27NoteDisp();
    return edits;
}

// The switch has room for a second line whether it shows one or not; the room comes from the
// section's bottom margin, so that the section keeps its height and its selectors their gaps.
void CAisConfigurationView::reserveMsg27NoteLine()
{
    QCheckBox* msg27 = m_ui->chbxCfgMsg27;
    // The sheet's font is the one drawn.
    msg27->ensurePolished();
    const QFontMetrics metrics = msg27->fontMetrics();
    const int formHeight = msg27->minimumHeight();
    const int twoLines = std::max(formHeight, metrics.height() + metrics.lineSpacing());
    msg27->setMinimumHeight(twoLines);
    QMargins margins = m_ui->gridLayout_10->contentsMargins();
    margins.setBottom(std::max(0, margins.bottom() - (twoLines - formHeight)));
    m_ui->gridLayout_10->setContentsMargins(margins);
}

// The note takes the switch's own second line: a line of its own under it would squeeze the
// Advanced section's selectors.
void CAisConfigurationView::updateMsg27NoteDisp()
{
    QCheckBox* msg27 = m_ui->chbxCfgMsg27;
    const bool closed = !msg27->isHidden() && !msg27->isEnabledTo(msg27->parentWidget());
    msg27->setText(closed ? m_msgText.msg27Text + QLatin1Char('\n') + m_msgText.msg27Closed : m_msgText.msg27Text);
}

void CAisConfigurationView::getConfigData(CSensorConfig* target, MACHINE_TYPE model) const
{
    const CSensorConfig& shown = m_pageBase;
    readPageText(*target, target->shipName, m_ui->edtCfgShipName, shown, CSensorConfig::VALUE_SHIP_NAME,
                 shown.shipName);
    readPageText(*target, target->callSign, m_ui->edtCfgCallSign, shown, CSensorConfig::VALUE_CALL_SIGN,
                 shown.callSign);
    bool isNumber = false;
    const uint32_t mmsi = m_ui->edtCfgMmsi->text().toUInt(&isNumber);
    target->mmsi = isNumber ? mmsi : 0;
    if (isNumber)
        target->markValues(CSensorConfig::VALUE_MMSI, true);
    for (const SDimension& dimension : dimensions(*m_ui))
        dimension.store(*target);
    for (const SSelector& selector : selectors(*m_ui, *this, model)) {
        const int chosen = selector.current();
        if (chosen >= 0 && chosen != selector.shownAt(shown))
            selector.store(*target, chosen);
    }
}

void CAisConfigurationView::lockConfigurationPage(bool locked)
{
    // The sections' own closed fields (an MMSI the device holds) stay closed when unlocked.
    for (QWidget* section : {m_ui->wgCfgVesselDetailSet, m_ui->wgCfgVslDim, m_ui->wgCfgNmeaBaundRateSet,
                             m_ui->wgCfgTransceiver})
        section->setEnabled(!locked);
}

const QLineEdit* CAisConfigurationView::unfitTextField() const
{
    const CSensorConfig& shown = m_pageBase;
    if (isUnfit(m_ui->edtCfgShipName, shown, CSensorConfig::VALUE_SHIP_NAME, shown.shipName))
        return m_ui->edtCfgShipName;
    if (isUnfit(m_ui->edtCfgCallSign, shown, CSensorConfig::VALUE_CALL_SIGN, shown.callSign))
        return m_ui->edtCfgCallSign;
    return nullptr;
}
