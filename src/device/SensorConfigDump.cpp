// The device's system-data text: one key a line, in the line's label (the text before its
// value begins), and its value to the line's end.
#include "device/CSensorConfig.h"
#include "device/DeviceFields.h"

#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace {

// The keys in the order the device prints them; the cargo line carries the antenna's groups too.
enum DUMP_KEY : int
{
    KEY_MMSI,
    KEY_SHIP_NAME,
    KEY_CALL_SIGN,
    KEY_CARGO,
    KEY_SERIAL,
    KEY_FIRMWARE,
    KEY_DSC,
    KEY_FW_VERSION,
    KEY_WIFI_MODULE,
    KEY_GPS_ON_OFF,
    KEY_MULTIPLE_BAUD,
    KEY_GPS_RI,
    KEY_DYN_MODEL,
    KEY_END,
    KEY_COUNT,
};

// How a label ends and its value begins.
enum LABEL_FORM : int
{
    FORM_BRACKET, // "key:(value)"
    FORM_EQUALS,  // "[key]=value"
    FORM_COLON,   // "key:value"
    FORM_WHOLE,   // the key ends the line: no value
};

struct SDumpKey
{
    const char* text;
    LABEL_FORM form;
    uint32_t values; // CSensorConfig::VALUE bits that its line brings
};

using C = CSensorConfig;

// By DUMP_KEY: the keys themselves, which a device may print after words of its own ("Ship
// Name:(", "Set DSC Monitor:(").
constexpr SDumpKey DumpKeys[KEY_COUNT] = {
    {"MMSI:(", FORM_BRACKET, C::VALUE_MMSI},
    {"Name:(", FORM_BRACKET, C::VALUE_SHIP_NAME},
    {"Call Sign:(", FORM_BRACKET, C::VALUE_CALL_SIGN},
    {"Ship Cargo Type:(", FORM_BRACKET,
     C::VALUE_SHIP_TYPE | C::VALUE_DIM_A | C::VALUE_DIM_B | C::VALUE_DIM_C | C::VALUE_DIM_D},
    {"S/N:(", FORM_BRACKET, C::VALUE_SERIAL_NUMBER},
    {"Firmware:", FORM_COLON, C::VALUE_FIRMWARE},
    {"DSC Monitor:(", FORM_BRACKET, C::VALUE_DSC_MONITOR},
    {"[FwVersion]=", FORM_EQUALS, C::VALUE_FW_VERSION},
    {"[WiFiModule]=", FORM_EQUALS, C::VALUE_WIFI_MODULE},
    {"[GPS_OnOff]=", FORM_EQUALS, C::VALUE_GPS_ON},
    {"[MultipleBaudRate]=", FORM_EQUALS, C::VALUE_MULTIPLE_BAUD_RATE},
    {"[GPS_RI]=", FORM_EQUALS, C::VALUE_GPS_UPDATE_RATE},
    {"[GPS_NAV5_dynModel]=", FORM_EQUALS, C::VALUE_GPS_DYN_MODEL},
    {"[SYSTEM DATA END]", FORM_WHOLE, 0},
};

const char* KeyText(int key)
{
    return DumpKeys[key].text;
}

// The antenna's groups after the ship and cargo type on its line.
struct SAntennaGroup
{
    const char* name;
    int32_t CSensorConfig::*field;
    CSensorConfig::VALUE value;
    int64_t max;
};

constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();
// An MMSI has nine digits; 0 is a device that has none yet.
constexpr int64_t MmsiMax = 999999999;
// The ranges of the AIS static data: ship and cargo type, and the antenna's distances from
// bow and stern (A, B) and from port and starboard (C, D) in metres.
constexpr int64_t ShipTypeMax = 255;
constexpr int64_t BowSternMax = 511;
constexpr int64_t SideMax = 63;

const SAntennaGroup AntennaGroups[] = {
    {"A:(", &CSensorConfig::dimA, CSensorConfig::VALUE_DIM_A, BowSternMax},
    {"B:(", &CSensorConfig::dimB, CSensorConfig::VALUE_DIM_B, BowSternMax},
    {"C:(", &CSensorConfig::dimC, CSensorConfig::VALUE_DIM_C, SideMax},
    {"D:(", &CSensorConfig::dimD, CSensorConfig::VALUE_DIM_D, SideMax},
};

// How much of a refused value the log line shows.
constexpr size_t ExcerptLength = 40;

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// What a line is to the system data.
enum LINE_KIND : int
{
    LINE_KEY,       // a known key in its label
    LINE_UNKNOWN,   // a label with a value, but no known key in it
    LINE_NONE,      // no label: a sentence, a blank line, other text
};

// One line cut into its label and its value: the key that ends the label, and the value from
// the label's end to the line's end, without the line end and the blanks before it.
struct SDumpLine
{
    LINE_KIND kind = LINE_NONE;
    DUMP_KEY key = KEY_COUNT;
    const char* label = nullptr; // the line from its first character but blanks
    size_t labelLength = 0;
    size_t lineLength = 0; // without the line end and the blanks before it
    const char* value = nullptr;
    size_t length = 0;
};

// Whether the key ends the label as a whole word: "Vessel Name:(" holds the name's key,
// "Filename:(" does not.
bool EndsWithKey(const char* label, size_t length, const char* key)
{
    const size_t keyLength = std::strlen(key);
    if (keyLength > length)
        return false;
    const char* const start = label + length - keyLength;
    return std::memcmp(start, key, keyLength) == 0 && !(start > label && IsWordChar(start[0]) && IsWordChar(start[-1]));
}

// The key of the form that ends the label, as a whole word: the longest, so that no key that
// ends another one's text takes its line. KEY_COUNT for none.
DUMP_KEY KeyEnding(const char* label, size_t length, LABEL_FORM form)
{
    DUMP_KEY found = KEY_COUNT;
    size_t foundLength = 0;
    for (int key = 0; key < KEY_COUNT; ++key) {
        const size_t keyLength = std::strlen(KeyText(key));
        if (DumpKeys[key].form != form || keyLength <= foundLength || !EndsWithKey(label, length, KeyText(key)))
            continue;
        found = DUMP_KEY(key);
        foundLength = keyLength;
    }
    return found;
}

size_t TrimmedLength(const char* text, size_t length)
{
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || DeviceField::IsBlankChar(text[length - 1])))
        --length;
    return length;
}

// The label runs to where the value begins: the first ":(" or "]=", or the first ":" when the
// text before it ends with the firmware's key. Words and blanks may stand before the key; text
// after the label is value, never a key. A line with a value but no key known has for its label
// the text up to its first ":" or "]=".
SDumpLine SplitLine(const char* line)
{
    SDumpLine out;
    if (!line)
        return out;
    while (DeviceField::IsBlankChar(*line))
        ++line;
    // A sentence is no line of the system data, whatever it holds.
    if (*line == '$' || *line == '!')
        return out;
    const size_t lineLength = TrimmedLength(line, std::strlen(line));
    const char* const bracket = std::strstr(line, ":(");
    const char* const equals = std::strstr(line, "]=");
    const char* const colon = std::strchr(line, ':');
    const auto before = [](const char* a, const char* b) { return a && (!b || a < b); };
    const auto labelUpTo = [line](const char* opener, size_t openerLength) {
        return size_t(opener - line) + openerLength;
    };
    LABEL_FORM form = FORM_WHOLE;
    size_t labelLength = lineLength;
    if (before(colon, equals) && KeyEnding(line, labelUpTo(colon, 1), FORM_COLON) != KEY_COUNT) {
        form = FORM_COLON;
        labelLength = labelUpTo(colon, 1);
    } else if (before(bracket, equals)) {
        form = FORM_BRACKET;
        labelLength = labelUpTo(bracket, 2);
    } else if (equals) {
        form = FORM_EQUALS;
        labelLength = labelUpTo(equals, 2);
    }
    out.label = line;
    out.lineLength = lineLength;
    out.key = KeyEnding(line, labelLength, form);
    // The end marker may stand among words of the device's own ("[SYSTEM DATA END] 13 items",
    // "==== [SYSTEM DATA END] ===="), but in the label: in a value it is the value's text.
    if (out.key == KEY_COUNT && std::string_view(line, labelLength).find(KeyText(KEY_END)) != std::string_view::npos)
        out.key = KEY_END;
    if (out.key == KEY_COUNT) {
        if (form != FORM_WHOLE || colon) {
            out.kind = LINE_UNKNOWN;
            out.labelLength = form != FORM_WHOLE ? labelLength : labelUpTo(colon, 1);
        }
        return out;
    }
    out.kind = LINE_KEY;
    out.labelLength = labelLength;
    out.value = line + labelLength;
    out.length = lineLength - labelLength;
    return out;
}

// The label as the device printed it, words and key: "Ship Name:(", "GPS Firmware:".
std::string LabelOf(const SDumpLine& line)
{
    return std::string(line.label, line.labelLength);
}

// The start of a value as the log shows it: control characters as \xHH, cut with "...".
std::string Excerpt(const char* text, size_t length)
{
    std::string shown;
    for (size_t i = 0; i < length && i < ExcerptLength; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (DeviceField::HoldsControl(text + i, 1)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        } else {
            shown += char(c);
        }
    }
    if (length > ExcerptLength)
        shown += "...";
    return shown;
}

void LogRefusal(const char* key, const char* fault, const char* text, size_t length)
{
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, "updateConfigData", 0,
                                                        "value of %s refused, %s: \"%s\"", key, fault,
                                                        Excerpt(text, length).c_str());
}

// Marks the value read, or refused with a log line naming the key and the fault.
void Judge(CSensorConfig& config, uint32_t value, const char* key, const char* fault, const char* text,
           size_t length)
{
    config.markValues(value, fault == nullptr);
    if (fault)
        LogRefusal(key, fault, text, length);
}

// A bracketed value runs to the last ")" of its line, the blanks after it cut with the line.
bool Unbracket(const char* value, size_t length, size_t* inner)
{
    if (length == 0 || value[length - 1] != ')')
        return false;
    *inner = length - 1;
    return true;
}

// A text value into its field: cleared whenever the key is there, so a shorter value leaves no
// tail of an earlier one; a value longer than the field or holding a control character is
// refused and leaves it empty.
template <size_t N>
void TakeText(CSensorConfig& config, CSensorConfig::VALUE value, const char* key, const char* text, size_t length,
              char (&field)[N])
{
    DeviceField::CopyText(field, nullptr, 0);
    if (length > N - 1)
        Judge(config, value, key, "longer than its field", text, length);
    else if (DeviceField::HoldsControl(text, length))
        Judge(config, value, key, "a control character", text, length);
    else {
        DeviceField::CopyText(field, text, length);
        Judge(config, value, key, nullptr, text, length);
    }
}

template <size_t N>
void TakeBracketedText(CSensorConfig& config, CSensorConfig::VALUE value, const SDumpLine& line, char (&field)[N])
{
    size_t inner = 0;
    if (!Unbracket(line.value, line.length, &inner)) {
        DeviceField::CopyText(field, nullptr, 0);
        Judge(config, value, KeyText(line.key), "its end is missing", line.value, line.length);
        return;
    }
    TakeText(config, value, KeyText(line.key), line.value, inner, field);
}

// A number within [min, max], blanks around it allowed; false, logged and marked, for anything
// else.
template <typename T>
bool TakeNumber(CSensorConfig& config, uint32_t value, const char* key, const char* text, size_t length, int64_t min,
                int64_t max, T* number)
{
    if (!DeviceField::ReadNumber(text, length, min, max, number)) {
        Judge(config, value, key, "not a number in its range", text, length);
        return false;
    }
    if (value != 0)
        Judge(config, value, key, nullptr, text, length);
    return true;
}

template <typename T>
bool TakeBracketedNumber(CSensorConfig& config, uint32_t value, const SDumpLine& line, int64_t min, int64_t max,
                         T* number)
{
    size_t inner = 0;
    if (!Unbracket(line.value, line.length, &inner)) {
        Judge(config, value, KeyText(line.key), "its end is missing", line.value, line.length);
        return false;
    }
    return TakeNumber(config, value, KeyText(line.key), line.value, inner, min, max, number);
}

// "Ship Cargo Type:(36) A:(12) B:(3) C:(2) D:(2)": the type, then any of the antenna's groups,
// each "name:(number)". As a line's key, a group's name ends its label, the text up to its
// ":(", and words may stand before it there ("Antenna A:(12)", ", B:(3)"). The rest of a line
// that breaks this form is refused.
void TakeCargoLine(CSensorConfig& config, const SDumpLine& line)
{
    const char* const key = KeyText(KEY_CARGO);
    const char* p = line.value;
    const char* const end = line.value + line.length;
    const auto groupEnd = [end](const char* from) {
        return static_cast<const char*>(std::memchr(from, ')', size_t(end - from)));
    };
    const char* close = groupEnd(p);
    if (!close) {
        Judge(config, CSensorConfig::VALUE_SHIP_TYPE, key, "its end is missing", p, size_t(end - p));
        return;
    }
    TakeNumber(config, CSensorConfig::VALUE_SHIP_TYPE, key, p, size_t(close - p), 0, ShipTypeMax, &config.shipType);
    p = close + 1;
    while (true) {
        while (p < end && DeviceField::IsBlankChar(*p))
            ++p;
        if (p == end)
            return;
        const size_t open = std::string_view(p, size_t(end - p)).find(":(");
        const size_t labelLength = open == std::string_view::npos ? 0 : open + 2;
        const SAntennaGroup* group = nullptr;
        for (const SAntennaGroup& each : AntennaGroups) {
            if (labelLength > 0 && EndsWithKey(p, labelLength, each.name))
                group = &each;
        }
        const char* const digits = p + labelLength;
        close = group ? groupEnd(digits) : nullptr;
        if (!close) {
            LogRefusal(key, "the rest of its line is no antenna group", p, size_t(end - p));
            return;
        }
        TakeNumber(config, group->value, group->name, digits, size_t(close - digits), 0, group->max,
                   &(config.*group->field));
        p = close + 1;
    }
}

} // namespace

bool CSensorConfig::isSystemDataLine(const char* line)
{
    return SplitLine(line).kind == LINE_KEY;
}

bool CSensorConfig::continuesDump(const char* line) const
{
    return m_dump.open && SplitLine(line).kind != LINE_NONE;
}

bool CSensorConfig::beginsDump(const char* line) const
{
    const SDumpLine split = SplitLine(line);
    if (split.kind != LINE_KEY || split.key == KEY_END)
        return false;
    if (!m_dump.open)
        return true;
    // A relay may send a line twice: the same line again is no new text. The key under another
    // label is another thing of the same text.
    const auto seen = m_dump.labels.find(split.key);
    return seen != m_dump.labels.end() && seen->second == LabelOf(split)
           && !doublesLastLine(split.key, split.value, split.length);
}

bool CSensorConfig::doublesLastLine(int key, const char* value, size_t length) const
{
    return m_dump.lastKey == key && m_dump.lastValue.compare(0, std::string::npos, value, length) == 0;
}

bool CSensorConfig::updateConfigData(const char* line)
{
    const SDumpLine split = SplitLine(line);
    if (split.kind == LINE_UNKNOWN)
        noteUnknownLabel(split.label, split.labelLength, split.lineLength);
    if (split.kind != LINE_KEY)
        return false;
    if (beginsDump(line))
        m_dump = SDumpProgress{};
    if (split.key != KEY_END && !doublesLastLine(split.key, split.value, split.length))
        m_dump.said = std::hash<std::string>()(std::to_string(m_dump.said) + '|' + std::to_string(split.key) + '|'
                                              + std::string(split.value, split.length));
    m_dump.open = true;
    m_dump.lastKey = split.key;
    m_dump.lastValue.assign(split.value, split.length);
    const char* const key = KeyText(split.key);
    // "Ship Name:(" and "Model Name:(", "Firmware:" and "GPS Firmware:": which of the two is the
    // key's own is not known, and neither is taken for it.
    const uint32_t bit = 1u << split.key;
    const auto [seen, first] = m_dump.labels.emplace(split.key, LabelOf(split));
    if (!first && seen->second != LabelOf(split) && (m_dump.twoLabels & bit) == 0) {
        m_dump.twoLabels |= bit;
        LogRefusal(key, "printed under two labels", split.label, split.lineLength);
    }
    if ((m_dump.twoLabels & bit) != 0) {
        dropDumpValues(split.key);
        return false;
    }

    int64_t number = 0;
    switch (split.key) {
    case KEY_MMSI:
        if (!TakeBracketedNumber(*this, VALUE_MMSI, split, 0, MmsiMax, &mmsi))
            mmsi = 0;
        mmsiValid = mmsi != 0;
        judgeHeldProperties();
        break;
    case KEY_SHIP_NAME:
        TakeBracketedText(*this, VALUE_SHIP_NAME, split, shipName);
        break;
    case KEY_CALL_SIGN:
        TakeBracketedText(*this, VALUE_CALL_SIGN, split, callSign);
        break;
    case KEY_CARGO:
        TakeCargoLine(*this, split);
        break;
    case KEY_SERIAL:
        TakeBracketedText(*this, VALUE_SERIAL_NUMBER, split, serialNumber);
        break;
    case KEY_FIRMWARE:
        TakeText(*this, VALUE_FIRMWARE, key, split.value, split.length, firmware);
        break;
    case KEY_DSC:
        // Off or on, a number as the device's others are: any other value would show as one
        // thing and go back as another.
        DeviceField::CopyText(dscMonitor, nullptr, 0);
        if (TakeBracketedNumber(*this, VALUE_DSC_MONITOR, split, 0, 1, &number))
            DeviceField::CopyText(dscMonitor, number == 1 ? "1" : "0", 1);
        break;
    case KEY_FW_VERSION:
        TakeText(*this, VALUE_FW_VERSION, key, split.value, split.length, fwVersion);
        break;
    case KEY_WIFI_MODULE:
        if (TakeNumber(*this, VALUE_WIFI_MODULE, key, split.value, split.length, 0, Int32Max, &number))
            wifiModule = number == 2;
        break;
    case KEY_GPS_ON_OFF:
        // Off or on: any other number would be written back as off.
        if (TakeNumber(*this, VALUE_GPS_ON, key, split.value, split.length, 0, 1, &number)) {
            gpsOn = number == 1;
            gpsOnCopy = gpsOn;
            m_dump.gpsOn = gpsOn;
        }
        break;
    case KEY_MULTIPLE_BAUD:
        TakeNumber(*this, VALUE_MULTIPLE_BAUD_RATE, key, split.value, split.length, 0, Int32Max, &multipleBaudRate);
        break;
    case KEY_GPS_RI:
        // Judged with the GPS switch of the same text once it has ended.
        m_dump.gpsRateSeen = true;
        if (TakeNumber(*this, 0, key, split.value, split.length, 0, Int32Max, &number))
            m_dump.gpsRate = int32_t(number);
        else
            markValues(VALUE_GPS_UPDATE_RATE, false);
        break;
    case KEY_DYN_MODEL:
        TakeNumber(*this, VALUE_GPS_DYN_MODEL, key, split.value, split.length, 0, Int32Max, &gpsDynModel);
        break;
    case KEY_END:
        endDump();
        return true;
    case KEY_COUNT:
        break;
    }
    return false;
}

void CSensorConfig::dropDumpValues(int key)
{
    // A refused text or MMSI is cleared, a refused number keeps its value; the GPS switch and
    // rate are judged at the end without this text's.
    markValues(DumpKeys[key].values, false);
    switch (key) {
    case KEY_MMSI:
        mmsi = 0;
        mmsiValid = false;
        judgeHeldProperties();
        break;
    case KEY_SHIP_NAME:
        DeviceField::CopyText(shipName, nullptr, 0);
        break;
    case KEY_CALL_SIGN:
        DeviceField::CopyText(callSign, nullptr, 0);
        break;
    case KEY_SERIAL:
        DeviceField::CopyText(serialNumber, nullptr, 0);
        break;
    case KEY_FIRMWARE:
        DeviceField::CopyText(firmware, nullptr, 0);
        break;
    case KEY_DSC:
        DeviceField::CopyText(dscMonitor, nullptr, 0);
        break;
    case KEY_FW_VERSION:
        DeviceField::CopyText(fwVersion, nullptr, 0);
        break;
    case KEY_GPS_ON_OFF:
        m_dump.gpsOn.reset();
        break;
    case KEY_GPS_RI:
        m_dump.gpsRate.reset();
        break;
    default:
        break;
    }
}

// Each label once a read: a device that prints the line in every text says it once.
void CSensorConfig::noteUnknownLabel(const char* line, size_t labelLength, size_t lineLength)
{
    const std::string text(line, labelLength);
    if (m_unknownLabels.size() >= UnknownLabelsNoted
        || std::find(m_unknownLabels.begin(), m_unknownLabels.end(), text) != m_unknownLabels.end())
        return;
    m_unknownLabels.push_back(text);
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, "updateConfigData", 0,
                                                        "line of the system data not read, no key known in its "
                                                        "label: \"%s\"",
                                                        Excerpt(line, lineLength).c_str());
}

void CSensorConfig::endDump()
{
    const SDumpProgress dump = m_dump;
    m_dump = SDumpProgress{};
    m_endedText = dump.said;
    m_unknownLabels.clear();
    dropHeldProperties("the system data ended without its MMSI");
    judgeGpsRate(dump);
}

// The rate is read only beside the GPS switch of the same text: a GPS that is off goes back as
// off whatever rate it reports, one that is on needs a rate of its own.
void CSensorConfig::judgeGpsRate(const SDumpProgress& dump)
{
    const char* const key = KeyText(KEY_GPS_RI);
    const auto refuse = [this, key](const char* fault, const std::string& rate) {
        LogRefusal(key, fault, rate.c_str(), rate.size());
        markValues(VALUE_GPS_UPDATE_RATE, false);
    };
    if (!dump.gpsOn) {
        if (dump.gpsRate)
            refuse("without a sound GPS switch in the same system data", std::to_string(*dump.gpsRate));
        return;
    }
    if (!*dump.gpsOn) {
        gpsUpdateRate = 0;
        markValues(VALUE_GPS_UPDATE_RATE, true);
        return;
    }
    if (!dump.gpsRateSeen) {
        refuse("missing while the GPS is on", std::string());
        return;
    }
    // Not a number: refused at its line.
    if (!dump.gpsRate)
        return;
    // While the GPS is on, a rate of 0 would be written back as the GPS switched off.
    if (*dump.gpsRate < 1) {
        refuse("0 while the GPS is on", std::to_string(*dump.gpsRate));
        return;
    }
    gpsUpdateRate = *dump.gpsRate;
    markValues(VALUE_GPS_UPDATE_RATE, true);
}
