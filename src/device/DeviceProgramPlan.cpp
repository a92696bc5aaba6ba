/*
 * Plans, checks and verifies the writing of a device's settings for the models that have their own
 * sentences. carried lists the settings each model's sentences carry, and valuesOf maps each one
 * to the CSensorConfig VALUE bits it is made from. check refuses a write before anything is sent:
 * values not read, names blanked, an MMSI out of range, a baud rate with no code, or a sentence
 * too long. plan builds the sentences that are written, and check builds that same plan to measure
 * it. After a read-back, untaken lists the settings the device holds differently, and unconfirmed
 * lists those it did not report.
 */
#include "device/DeviceProgramPlan.h"

#include "device/DeviceSentences.h"
#include "device/DeviceSettings.h"

#include <cstdlib>
#include <cstring>

namespace DeviceProgram {

namespace {

// Both bounds are inclusive and apply only when the MMSI is written.
constexpr uint32_t MmsiMin = 200000000;
constexpr uint32_t MmsiMax = 799999999;

template <size_t N>
std::string fieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// Only an empty field counts as blank here; a field of spaces does not.
template <size_t N>
bool isBlank(const char (&field)[N])
{
    return field[0] == '\0';
}

// True when escaping lengthens the text. This is how check names the texts whose escapes may have
// pushed a sentence over its length.
template <size_t N>
bool grows(const char (&field)[N])
{
    return DeviceSentence::escapeReserved(fieldText(field)).size() > fieldText(field).size();
}

// As the device keeps a text: trailing blanks do not count.
template <size_t N>
bool sameKeptText(const char (&a)[N], const char (&b)[N])
{
    // find_last_not_of gives npos for a text of spaces only, and npos + 1 wraps to 0, so the whole
    // text is erased. "ABC  " and "ABC" therefore compare equal.
    const auto kept = [](std::string text) { return text.erase(text.find_last_not_of(' ') + 1); };
    return kept(fieldText(a)) == kept(fieldText(b));
}

SCheck refused(REFUSAL refusal, int32_t CSensorConfig::*baudField = nullptr)
{
    SCheck check;
    check.refusal = refusal;
    check.baudField = baudField;
    return check;
}

// The device reports 0 in its ALR item while the sentence is on; the record holds 1 then.
int32_t alrValue(const CSensorConfig& written)
{
    return written.alrOutput == 0 ? 1 : 0;
}

DBG_CMD_PARAM generalSettings(const CSensorConfig& written)
{
    // Four id and value pairs. GPS_OFF is 1 exactly when the rate is 0, and a DSC monitor text
    // that atoi cannot read gives 0.
    const int32_t gpsRate = written.gpsUpdateRate;
    DBG_CMD_PARAM settings;
    const int32_t pairs[] = {PDBG_DSC_MONITOR,     std::atoi(written.dscMonitor),
                             PDBG_GPS_OFF,         gpsRate == 0 ? 1 : 0,
                             PDBG_GPS_UPDATE_RATE, gpsRate,
                             PDBG_GPS_DYN_MODEL,   written.gpsDynModel};
    std::memcpy(settings.param, pairs, sizeof pairs);
    return settings;
}

// Pairs of port id and baud code, in portBauds order, at most PairCount of them.
DBG_CMD_PARAM portSettings(MACHINE_TYPE model, const CSensorConfig& written)
{
    DBG_CMD_PARAM bauds;
    const std::vector<SPortBaud>& ports = portBauds(model);
    for (size_t i = 0; i < ports.size() && i < size_t(DBG_CMD_PARAM::PairCount); ++i) {
        bauds.param[2 * i] = ports[i].id;
        bauds.param[2 * i + 1] = programmableBaudCode(written.*ports[i].field);
    }
    return bauds;
}

void planUnitK42(const CSensorConfig& written, std::vector<std::string>& lines)
{
    lines.push_back(DeviceSentence::cfgSentence(true, CFG_ITEM_UNIT_K_42, CFG_SUB_ALR_UNIT_K_42, alrValue(written)));
    lines.push_back(DeviceSentence::settingsSentence(portSettings(MACHINE_UNIT_K_42, written)));
}

void planQ375(const CSensorConfig& shown, const CSensorConfig& written, std::vector<std::string>& lines)
{
    lines.push_back(DeviceSentence::cfgSentence(true, CFG_ITEM_Q_375_ALR, CFG_SUB_ALR_Q_375, alrValue(written)));
    // The number of ports is passed with the pairs.
    lines.push_back(DeviceSentence::dbgSentence(true, portSettings(MACHINE_Q_375, written),
                                                int(portBauds(MACHINE_Q_375).size())));
    lines.push_back(DeviceSentence::cfgSentence(true, CFG_ITEM_PORTS, CFG_SUB_NMEA2000_INSTANCE,
                                                written.nmea2000Instance));
    if (!writesProperties(MACHINE_Q_375, shown))
        return;
    // The property sentences are keyed by the MMSI in the shown record, not the written one.
    const auto mmsi = int32_t(shown.mmsi);
    lines.push_back(DeviceSentence::propertySentence(mmsi, EPV_MSG27_CHANNEL_A, written.lrChannel1));
    lines.push_back(DeviceSentence::propertySentence(mmsi, EPV_MSG27_CHANNEL_B, written.lrChannel2));
}

// The settings whose values the model's sentences carry, in the order they are written.
std::vector<SSetting> carried(MACHINE_TYPE model, const CSensorConfig& shown, const CSensorConfig& written)
{
    std::vector<SSetting> settings = {{SETTING_SHIP_NAME}, {SETTING_CALL_SIGN}};
    if (writesMmsi(shown, written))
        settings.push_back({SETTING_MMSI});
    for (const SETTING setting : {SETTING_SHIP_TYPE, SETTING_DIM_A, SETTING_DIM_B, SETTING_DIM_C, SETTING_DIM_D,
                                  SETTING_DSC_MONITOR, SETTING_GPS_UPDATE_RATE, SETTING_GPS_DYN_MODEL})
        settings.push_back({setting});
    // A model other than these two carries no ALR setting and no port settings, because portBauds
    // gives it an empty list.
    if (model == MACHINE_UNIT_K_42 || model == MACHINE_Q_375)
        settings.push_back({SETTING_ALR});
    // One setting per port, told apart by its baudField.
    for (const SPortBaud& port : portBauds(model))
        settings.push_back({SETTING_PORT_BAUD, port.field});
    if (model == MACHINE_Q_375)
        settings.push_back({SETTING_NMEA2000_INSTANCE});
    if (writesProperties(model, shown))
        settings.push_back({SETTING_MSG27});
    return settings;
}

// The record's values (VALUE bits) that the setting's sentence field is made of.
uint32_t valuesOf(MACHINE_TYPE model, const SSetting& setting)
{
    using C = CSensorConfig;
    switch (setting.setting) {
    case SETTING_SHIP_NAME:
        return C::VALUE_SHIP_NAME;
    case SETTING_CALL_SIGN:
        return C::VALUE_CALL_SIGN;
    case SETTING_MMSI:
        return C::VALUE_MMSI;
    case SETTING_SHIP_TYPE:
        return C::VALUE_SHIP_TYPE;
    case SETTING_DIM_A:
        return C::VALUE_DIM_A;
    case SETTING_DIM_B:
        return C::VALUE_DIM_B;
    case SETTING_DIM_C:
        return C::VALUE_DIM_C;
    case SETTING_DIM_D:
        return C::VALUE_DIM_D;
    case SETTING_DSC_MONITOR:
        return C::VALUE_DSC_MONITOR;
    case SETTING_GPS_UPDATE_RATE:
        // The rate is 0 while the GPS is off: both say what goes out.
        return C::VALUE_GPS_ON | C::VALUE_GPS_UPDATE_RATE;
    case SETTING_GPS_DYN_MODEL:
        return C::VALUE_GPS_DYN_MODEL;
    case SETTING_ALR:
        return C::VALUE_ALR;
    // The baud setting is found by its member pointer; a field the model has no port for gives 0.
    case SETTING_PORT_BAUD:
        for (const SPortBaud& port : portBauds(model)) {
            if (port.field == setting.baudField)
                return port.value;
        }
        return 0;
    case SETTING_NMEA2000_INSTANCE:
        return C::VALUE_NMEA2000_INSTANCE;
    case SETTING_MSG27:
        return C::VALUE_MSG27_CHANNEL_A | C::VALUE_MSG27_CHANNEL_B;
    }
    // Any value outside the cases gives no bits.
    return 0;
}

// Whether the device holds the setting as written, the way it keeps it.
bool sameSetting(const SSetting& setting, const CSensorConfig& w, const CSensorConfig& r)
{
    switch (setting.setting) {
    case SETTING_SHIP_NAME:
        return sameKeptText(w.shipName, r.shipName);
    case SETTING_CALL_SIGN:
        return sameKeptText(w.callSign, r.callSign);
    case SETTING_MMSI:
        return w.mmsi == r.mmsi;
    case SETTING_SHIP_TYPE:
        return w.shipType == r.shipType;
    case SETTING_DIM_A:
        return w.dimA == r.dimA;
    case SETTING_DIM_B:
        return w.dimB == r.dimB;
    case SETTING_DIM_C:
        return w.dimC == r.dimC;
    case SETTING_DIM_D:
        return w.dimD == r.dimD;
    case SETTING_DSC_MONITOR:
        // Compared as numbers, so "05" and "5" are the same monitor value.
        return std::atoi(w.dscMonitor) == std::atoi(r.dscMonitor);
    case SETTING_GPS_UPDATE_RATE:
        return w.gpsUpdateRate == r.gpsUpdateRate;
    case SETTING_GPS_DYN_MODEL:
        return w.gpsDynModel == r.gpsDynModel;
    case SETTING_ALR:
        // Only on or off is compared: 1 and 2 both count as off.
        return (w.alrOutput == 0) == (r.alrOutput == 0);
    case SETTING_PORT_BAUD:
        return w.*setting.baudField == r.*setting.baudField;
    case SETTING_NMEA2000_INSTANCE:
        return w.nmea2000Instance == r.nmea2000Instance;
    case SETTING_MSG27:
        return w.lrChannel1 == r.lrChannel1 && w.lrChannel2 == r.lrChannel2;
    }
    return false;
}

} // namespace

const std::vector<SPortBaud>& portBauds(MACHINE_TYPE model)
{
    // Each entry holds the port's id in the settings sentence, its field in the record and its
    // VALUE bit.
    static const std::vector<SPortBaud> unitK42 = {
        {PDBG_NMEA1_OUT_BAUD, &CSensorConfig::nmea1OutBaud, CSensorConfig::VALUE_NMEA1_OUT_BAUD},
        {PDBG_NMEA1_IN_BAUD, &CSensorConfig::nmea1InBaud, CSensorConfig::VALUE_NMEA1_IN_BAUD},
        {PDBG_NMEA2_OUT_BAUD, &CSensorConfig::nmea2OutBaud, CSensorConfig::VALUE_NMEA2_OUT_BAUD},
        {PDBG_NMEA2_IN_BAUD, &CSensorConfig::nmea2InBaud, CSensorConfig::VALUE_NMEA2_IN_BAUD},
    };
    // One rate per port, input and output alike.
    static const std::vector<SPortBaud> q375 = {
        {DBG_PORT_1_BAUD, &CSensorConfig::nmea1InBaud, CSensorConfig::VALUE_NMEA1_IN_BAUD},
        {DBG_PORT_2_BAUD, &CSensorConfig::nmea2InBaud, CSensorConfig::VALUE_NMEA2_IN_BAUD},
    };
    static const std::vector<SPortBaud> none;
    // Any other model gets the empty list.
    return model == MACHINE_UNIT_K_42 ? unitK42 : model == MACHINE_Q_375 ? q375 : none;
}

// One that reported an MMSI that could not be read has one.
bool writesMmsi(const CSensorConfig& shown, const CSensorConfig& written)
{
    // For example, when the shown record has read an MMSI of 0 and the written one holds
    // 235000000, the MMSI is written. When the shown record never read one, it is not.
    return shown.isRead(CSensorConfig::VALUE_MMSI) && shown.mmsi == 0 && written.mmsi != 0;
}

bool writesProperties(MACHINE_TYPE model, const CSensorConfig& shown)
{
    // Needs a nonzero MMSI in the shown record, because the property sentences carry that number.
    return model == MACHINE_Q_375 && shown.isRead(CSensorConfig::VALUE_MMSI) && shown.mmsi != 0;
}

uint32_t writtenValues(MACHINE_TYPE model, const CSensorConfig& shown, const CSensorConfig& written)
{
    uint32_t values = 0;
    for (const SSetting& setting : carried(model, shown, written))
        values |= valuesOf(model, setting);
    return values;
}

// All unread settings are returned together. Otherwise the first failing rule decides, in this
// order: a blanked ship name, a blanked call sign, the MMSI range, the first port whose baud has
// no code, then the sentence length.
SCheck check(MACHINE_TYPE model, const CSensorConfig& shown, const CSensorConfig& written)
{
    SCheck notRead = refused(REFUSAL_NOT_READ);
    for (const SSetting& setting : carried(model, shown, written)) {
        if (!written.isRead(valuesOf(model, setting)))
            notRead.notRead.push_back(setting);
    }
    if (!notRead.notRead.empty())
        return notRead;
    // A name is refused as blank only when the shown record had one; if it was blank there,
    // leaving it blank is allowed.
    if (!isBlank(shown.shipName) && isBlank(written.shipName))
        return refused(REFUSAL_SHIP_NAME_BLANK);
    if (!isBlank(shown.callSign) && isBlank(written.callSign))
        return refused(REFUSAL_CALL_SIGN_BLANK);
    if (writesMmsi(shown, written) && (written.mmsi < MmsiMin || written.mmsi > MmsiMax))
        return refused(REFUSAL_MMSI_RANGE);
    for (const SPortBaud& port : portBauds(model)) {
        if (programmableBaudCode(written.*port.field) < 0)
            return refused(REFUSAL_BAUD_RATE, port.field);
    }
    for (const std::string& line : plan(model, shown, written)) {
        // An empty line is one that would not fit even the builders' buffer.
        if (!line.empty() && line.size() <= MaxSentenceLength)
            continue;
        SCheck tooLong = refused(REFUSAL_TOO_LONG);
        if (grows(written.shipName))
            tooLong.escapedTexts.push_back(SETTING_SHIP_NAME);
        if (grows(written.callSign))
            tooLong.escapedTexts.push_back(SETTING_CALL_SIGN);
        return tooLong;
    }
    // No rule failed: an SCheck as it is default-constructed.
    return {};
}

std::vector<SSetting> untaken(MACHINE_TYPE model, const CSensorConfig& shown, const CSensorConfig& written,
                              const CSensorConfig& readBack)
{
    std::vector<SSetting> settings;
    for (const SSetting& setting : carried(model, shown, written)) {
        // A setting whose values the read-back record has not read is never listed here;
        // unconfirmed lists it instead.
        if (readBack.isRead(valuesOf(model, setting)) && !sameSetting(setting, written, readBack))
            settings.push_back(setting);
    }
    return settings;
}

uint32_t untakenValues(MACHINE_TYPE model, const CSensorConfig& shown, const CSensorConfig& written,
                       const CSensorConfig& readBack)
{
    uint32_t values = 0;
    for (const SSetting& setting : untaken(model, shown, written, readBack))
        values |= valuesOf(model, setting);
    return values;
}

std::vector<SSetting> unconfirmed(MACHINE_TYPE model, const CSensorConfig& shown, const CSensorConfig& written,
                                  const CSensorConfig& readBack)
{
    std::vector<SSetting> settings;
    // These are the settings the read-back record did not report, whatever their written values.
    for (const SSetting& setting : carried(model, shown, written)) {
        if (!readBack.isRead(valuesOf(model, setting)))
            settings.push_back(setting);
    }
    return settings;
}

std::vector<std::string> plan(MACHINE_TYPE model, const CSensorConfig& shown, const CSensorConfig& written)
{
    // The static data sentence always comes first, with call sign, ship name and the four
    // dimensions. For a model that is neither of the two, the plan ends after the general
    // settings.
    std::vector<std::string> lines{DeviceSentence::staticDataSentence(
        fieldText(written.callSign), fieldText(written.shipName), written.dimA, written.dimB, written.dimC,
        written.dimD)};
    if (writesMmsi(shown, written))
        lines.push_back(DeviceSentence::mmsiSentence(int32_t(written.mmsi)));
    lines.push_back(DeviceSentence::shipTypeSentence(written.shipType));
    lines.push_back(DeviceSentence::settingsSentence(generalSettings(written)));
    if (model == MACHINE_UNIT_K_42)
        planUnitK42(written, lines);
    else if (model == MACHINE_Q_375)
        planQ375(shown, written, lines);
    return lines;
}

} // namespace DeviceProgram
