/*
 * Answers the program's queries as the simulated device would. AnswerQuery matches a sentence,
 * without its first character, against the version, equipment-property, system-data and
 * configuration queries, and builds the reply lines from SDeviceState. SSimKnobs alter those
 * replies: blanks around numbers, raw values replacing the device's own, extra or missing lines,
 * other wordings and a cut version. ReplyKindOf classifies the same queries without answering
 * them, and the *Named functions turn knob names into their enum values. A query that matches
 * nothing gets no lines.
 */
#include "DeviceReplies.h"

#include "DeviceState.h"
#include "Knobs.h"

namespace Sim {

namespace {

// The query that closes the program's query set; the device answers it with its system data.
const QByteArray SystemDataQuery = "PTST,,,,,16";

QByteArray number(int value)
{
    return QByteArray::number(value);
}

// A number as the device prints it, blanks around it when the knob says so.
QByteArray printed(int value, const SSimKnobs& knobs)
{
    // With blanks on, 5 is printed as " 5 ".
    return knobs.numberBlanks ? ' ' + number(value) + ' ' : number(value);
}

// The raw value a knob sets for the key, or the device's own.
QByteArray knobValue(const QList<QPair<QByteArray, QByteArray>>& raws, const QByteArray& key, const QByteArray& own)
{
    // The first raw pair with the key wins; the value replaces the whole printed number, blanks
    // included.
    for (const auto& raw : raws) {
        if (raw.first == key)
            return raw.second;
    }
    return own;
}

QByteArrayList configurationItem(const SDeviceState& state, const QByteArrayList& fields, const SSimKnobs& knobs)
{
    bool itemOk = false;
    // value() gives an empty field past the end; an item that is not a number yields no lines, and
    // a sub-item that is not a number lists every sub-item of the item.
    const int item = fields.value(3).toInt(&itemOk);
    bool subOk = false;
    const int sub = fields.value(4).toInt(&subOk);
    QByteArrayList lines;
    if (!itemOk)
        return lines;
    for (const SCfgEntry& entry : state.cfg) {
        if (entry.item == item && (!subOk || entry.sub == sub)) {
            // The key "item,sub", e.g. "183,10", is also what a knob names to override that
            // entry's value.
            const QByteArray key = number(entry.item) + ',' + number(entry.sub);
            lines += "$PQLX,R,CFG," + key + ',' + knobValue(knobs.cfgValues, key, printed(entry.value, knobs)) + ','
                     + entry.text;
        }
    }
    return lines;
}

QByteArrayList equipmentProperties(const SDeviceState& state, const SSimKnobs& knobs)
{
    QByteArrayList lines;
    // The MMSI is zero-padded to nine digits, e.g. 2570 becomes "000002570".
    const QByteArray mmsi = QByteArray::number(state.mmsi).rightJustified(9, '0');
    for (const SEpvEntry& entry : state.epv) {
        const QByteArray property = number(entry.property);
        QByteArray value = knobValue(knobs.epvValues, property, printed(entry.value, knobs));
        // The 'X' is added after any knob override, so an overridden value is garbled too.
        if (knobs.garbledProperties)
            value += 'X';
        lines += "$AIEPV,R,AI," + mmsi + ',' + property + ',' + value;
    }
    return lines;
}

// A key of the system data as each wording prints it, by the name the value knob gives it.
struct SDumpLabel
{
    const char* key;
    const char* ours;
    const char* bare;
    const char* worded;
};

// One row per key: the key's name, then its label in the ours, bare and worded wordings, in that
// column order.
const SDumpLabel DumpLabels[] = {
    {"MMSI", "MMSI:(", "MMSI:(", "Own MMSI:("},
    {"Ship Name", "Ship Name:(", "Name:(", "Vessel Name:("},
    {"Call Sign", "Call Sign:(", "Call Sign:(", "Radio Call Sign:("},
    {"Ship Cargo Type", "Ship Cargo Type:(", "Ship Cargo Type:(", "AIS Ship Cargo Type:("},
    {"A", "A:(", "A:(", "Antenna A:("},
    {"B", "B:(", "B:(", "Antenna B:("},
    {"C", "C:(", "C:(", "Antenna C:("},
    {"D", "D:(", "D:(", "Antenna D:("},
    {"S/N", "S/N:(", "S/N:(", "Unit S/N:("},
    {"Firmware", "Firmware:", "Firmware:", "Main Firmware:"},
    {"Set DSC Monitor", "Set DSC Monitor:(", "DSC Monitor:(", "VHF DSC Monitor:("},
    {"FwVersion", "[FwVersion]=", "[FwVersion]=", "Sys [FwVersion]="},
    {"WiFiModule", "[WiFiModule]=", "[WiFiModule]=", "Sys [WiFiModule]="},
    {"GPS_OnOff", "[GPS_OnOff]=", "[GPS_OnOff]=", "GNSS [GPS_OnOff]="},
    {"MultipleBaudRate", "[MultipleBaudRate]=", "[MultipleBaudRate]=", "Port [MultipleBaudRate]="},
    {"GPS_RI", "[GPS_RI]=", "[GPS_RI]=", "GNSS [GPS_RI]="},
    {"GPS_NAV5_dynModel", "[GPS_NAV5_dynModel]=", "[GPS_NAV5_dynModel]=", "GNSS [GPS_NAV5_dynModel]="},
    {"SYSTEM DATA END", "[SYSTEM DATA END]", "[SYSTEM DATA END]", "Dump [SYSTEM DATA END]"},
};

const char* const EndKey = "SYSTEM DATA END";

template <typename T>
struct SNamed
{
    const char* name;
    T value;
};

constexpr SNamed<DUMP_WORDING> WordingNames[] = {
    {"ours", DUMP_WORDING::OURS},
    {"bare", DUMP_WORDING::BARE},
    {"worded", DUMP_WORDING::WORDED},
};

constexpr SNamed<END_WORDING> EndWordingNames[] = {
    {"plain", END_WORDING::PLAIN},
    {"counted", END_WORDING::COUNTED},
    {"framed", END_WORDING::FRAMED},
};

constexpr SNamed<LINE_END> LineEndNames[] = {
    {"crlf", LINE_END::CR_LF},
    {"lf", LINE_END::LF},
    {"cr", LINE_END::CR},
};

// Sets *value only on a match; an unknown name returns false and leaves *value unchanged.
template <typename T, size_t N>
bool Named(const SNamed<T> (&names)[N], const QByteArray& name, T* value)
{
    for (const SNamed<T>& each : names) {
        if (name == each.name) {
            *value = each.value;
            return true;
        }
    }
    return false;
}


QByteArray label(const QByteArray& key, DUMP_WORDING wording)
{
    for (const SDumpLabel& each : DumpLabels) {
        if (key != each.key)
            continue;
        switch (wording) {
        case DUMP_WORDING::OURS:
            return each.ours;
        case DUMP_WORDING::BARE:
            return each.bare;
        case DUMP_WORDING::WORDED:
            return each.worded;
        }
    }
    // An unknown key gets an empty label, which IsDumpKey uses to reject it.
    return QByteArray();
}

// The end line in its wording, with the words the end wording puts around it.
QByteArray endLine(const SSimKnobs& knobs, int itemLines)
{
    const QByteArray end = label(EndKey, knobs.dumpWording);
    switch (knobs.endWording) {
    case END_WORDING::PLAIN:
        break;
    case END_WORDING::COUNTED:
        // Counted: with the 13 base lines and no extra ones, ours prints "[SYSTEM DATA END] 13
        // items"; the count includes any lines inserted through the knob.
        return end + ' ' + number(itemLines) + " items";
    case END_WORDING::FRAMED:
        return "==== " + end + " ====";
    }
    return end;
}

// The system-data dump: one key a line, in the order the device prints them.
QByteArrayList systemDataDump(const SDeviceState& state, const SSimKnobs& knobs)
{
    // Its label and its raw value, by the key's name.
    const auto item = [&knobs](const QByteArray& key, const QByteArray& own) {
        // The knob replaces only the value; the label and the closing ")" added by the callers
        // stay.
        return label(key, knobs.dumpWording) + knobValue(knobs.dumpValues, key, own);
    };
    const auto numbered = [&item, &knobs](const QByteArray& key, int own) { return item(key, printed(own, knobs)); };
    QByteArrayList lines = {
        numbered("MMSI", static_cast<int>(state.mmsi)) + ')',
        item("Ship Name", state.name) + ')',
        item("Call Sign", state.callSign) + ')',
        numbered("Ship Cargo Type", state.shipType) + ") " + numbered("A", state.a) + ") " + numbered("B", state.b)
            + ") " + numbered("C", state.c) + ") " + numbered("D", state.d) + ')',
        item("S/N", state.serial) + ')',
        item("Firmware", state.firmware),
        numbered("Set DSC Monitor", state.dsc) + ')',
        item("FwVersion", state.fwVersion),
        numbered("WiFiModule", state.hasWiFiModule() ? 2 : 0),
        numbered("GPS_OnOff", state.gpsOn ? 1 : 0),
        numbered("MultipleBaudRate", state.multipleBaudRate),
        numbered("GPS_RI", state.gpsRate),
        numbered("GPS_NAV5_dynModel", state.dynModel),
    };
    // Extra lines go in after the MMSI line, in their knob order: the first at index 1, the second
    // at index 2, and so on.
    for (int i = 0; i < knobs.dumpLines.size(); ++i)
        lines.insert(1 + i, knobs.dumpLines[i]);
    // With noDumpEnd the dump has no end line at all.
    if (!knobs.noDumpEnd)
        lines += endLine(knobs, lines.size());
    return lines;
}

// The version sentence's fields after its address, its numbers (the counts, the serial number
// and the model code) as the device prints numbers.
QByteArray versionFields(const SDeviceState& state, const SSimKnobs& knobs)
{
    QByteArrayList fields = state.version.split(',');
    // Fields 0, 1, 5 and 6 are padded when blanks are on; an index past the end of a short version
    // is skipped.
    for (int number : {0, 1, 5, 6}) {
        if (knobs.numberBlanks && number < fields.size())
            fields[number] = ' ' + fields[number] + ' ';
    }
    return fields.join(',');
}

} // namespace

QByteArrayList AnswerQuery(const SDeviceState& state, const QByteArray& sentence, const SSimKnobs& knobs)
{
    const QByteArray content = sentence.mid(1);
    if (content == "AIAIQ,VER")
        return {"$AIVER," + (knobs.cutVersion ? state.version.left(state.version.indexOf(',')) : versionFields(state, knobs))};
    if (content == "AIAIQ,EPV")
        return equipmentProperties(state, knobs);
    if (content == SystemDataQuery)
        return systemDataDump(state, knobs);
    const QByteArrayList fields = content.split(',');
    // Configuration queries need exactly seven fields; anything else gets no answer.
    if (fields.size() == 7 && fields[0] == "PQLX" && fields[1] == "Q" && fields[2] == "CFG")
        return configurationItem(state, fields, knobs);
    return {};
}

bool IsSystemDataQuery(const QByteArray& sentence)
{
    return sentence.mid(1) == SystemDataQuery;
}

REPLY_KIND ReplyKindOf(const QByteArray& sentence)
{
    const QByteArray content = sentence.mid(1);
    if (content == "AIAIQ,VER")
        return REPLY_VERSION;
    if (content == "AIAIQ,EPV")
        return REPLY_EPV;
    if (content == SystemDataQuery)
        return REPLY_DUMP;
    const QByteArrayList fields = content.split(',');
    if (fields.size() != 7 || fields[0] != "PQLX" || fields[1] != "Q" || fields[2] != "CFG")
        return REPLY_KINDS;
    // Item 8117 is classed as status and any other item as cfg, though AnswerQuery answers both
    // through configurationItem.
    return fields[3] == "8117" ? REPLY_STATUS : REPLY_CFG;
}

REPLY_KIND ReplyKindNamed(const QByteArray& name)
{
    static const QByteArrayList Names = {"version", "status", "cfg", "epv", "dump"};
    const int index = Names.indexOf(name);
    // The list position becomes the enum value, so "version" maps to 0 and "dump" to 4; this
    // relies on REPLY_KIND declaring its kinds in this order.
    return index < 0 ? REPLY_KINDS : REPLY_KIND(index);
}

bool IsDumpKey(const QByteArray& key)
{
    // Any key in the label table counts except the end line's.
    return key != EndKey && !label(key, DUMP_WORDING::OURS).isEmpty();
}

bool LeaveAnswerNamed(const QByteArray& name, LEAVE_ANSWER* answer)
{
    static const QByteArrayList Names = {"exit", "wifi", "none"};
    const int index = Names.indexOf(name);
    if (index < 0)
        return false;
    *answer = LEAVE_ANSWER(index);
    return true;
}

bool DumpWordingNamed(const QByteArray& name, DUMP_WORDING* wording)
{
    return Named(WordingNames, name, wording);
}

bool EndWordingNamed(const QByteArray& name, END_WORDING* wording)
{
    return Named(EndWordingNames, name, wording);
}

bool LineEndNamed(const QByteArray& name, LINE_END* lineEnd)
{
    return Named(LineEndNames, name, lineEnd);
}

} // namespace Sim
