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

// The raw value a knob sets for the key, or the device's own.
QByteArray knobValue(const QList<QPair<QByteArray, QByteArray>>& raws, const QByteArray& key, const QByteArray& own)
{
    for (const auto& raw : raws) {
        if (raw.first == key)
            return raw.second;
    }
    return own;
}

QByteArrayList configurationItem(const SDeviceState& state, const QByteArrayList& fields, const SSimKnobs& knobs)
{
    bool itemOk = false;
    const int item = fields.value(3).toInt(&itemOk);
    bool subOk = false;
    const int sub = fields.value(4).toInt(&subOk);
    QByteArrayList lines;
    if (!itemOk)
        return lines;
    for (const SCfgEntry& entry : state.cfg) {
        if (entry.item == item && (!subOk || entry.sub == sub)) {
            const QByteArray key = number(entry.item) + ',' + number(entry.sub);
            lines += "$PQLX,R,CFG," + key + ',' + knobValue(knobs.cfgValues, key, number(entry.value)) + ','
                     + entry.text;
        }
    }
    return lines;
}

QByteArrayList equipmentProperties(const SDeviceState& state, const SSimKnobs& knobs)
{
    QByteArrayList lines;
    const QByteArray mmsi = QByteArray::number(state.mmsi).rightJustified(9, '0');
    for (const SEpvEntry& entry : state.epv) {
        const QByteArray property = number(entry.property);
        QByteArray value = knobValue(knobs.epvValues, property, number(entry.value));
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

struct SWordingName
{
    const char* name;
    DUMP_WORDING wording;
};

constexpr SWordingName WordingNames[] = {
    {"ours", DUMP_WORDING::OURS},
    {"bare", DUMP_WORDING::BARE},
    {"worded", DUMP_WORDING::WORDED},
};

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
    return QByteArray();
}

// The system-data dump: one key a line, in the order the device prints them.
QByteArrayList systemDataDump(const SDeviceState& state, const SSimKnobs& knobs)
{
    // Its label and its raw value, by the key's name.
    const auto item = [&knobs](const QByteArray& key, const QByteArray& own) {
        return label(key, knobs.dumpWording) + knobValue(knobs.dumpValues, key, own);
    };
    QByteArrayList lines = {
        item("MMSI", QByteArray::number(state.mmsi)) + ')',
        item("Ship Name", state.name) + ')',
        item("Call Sign", state.callSign) + ')',
        item("Ship Cargo Type", number(state.shipType)) + ") " + item("A", number(state.a)) + ") "
            + item("B", number(state.b)) + ") " + item("C", number(state.c)) + ") " + item("D", number(state.d)) + ')',
        item("S/N", state.serial) + ')',
        item("Firmware", state.firmware),
        item("Set DSC Monitor", number(state.dsc)) + ')',
        item("FwVersion", state.fwVersion),
        item("WiFiModule", number(state.hasWiFiModule() ? 2 : 0)),
        item("GPS_OnOff", number(state.gpsOn ? 1 : 0)),
        item("MultipleBaudRate", number(state.multipleBaudRate)),
        item("GPS_RI", number(state.gpsRate)),
        item("GPS_NAV5_dynModel", number(state.dynModel)),
    };
    if (!knobs.noDumpEnd)
        lines += label(EndKey, knobs.dumpWording);
    return lines;
}

} // namespace

QByteArrayList AnswerQuery(const SDeviceState& state, const QByteArray& sentence, const SSimKnobs& knobs)
{
    const QByteArray content = sentence.mid(1);
    if (content == "AIAIQ,VER")
        return {"$AIVER," + (knobs.cutVersion ? state.version.left(state.version.indexOf(',')) : state.version)};
    if (content == "AIAIQ,EPV")
        return equipmentProperties(state, knobs);
    if (content == SystemDataQuery)
        return systemDataDump(state, knobs);
    const QByteArrayList fields = content.split(',');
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
    return fields[3] == "8117" ? REPLY_STATUS : REPLY_CFG;
}

REPLY_KIND ReplyKindNamed(const QByteArray& name)
{
    static const QByteArrayList Names = {"version", "status", "cfg", "epv", "dump"};
    const int index = Names.indexOf(name);
    return index < 0 ? REPLY_KINDS : REPLY_KIND(index);
}

bool IsDumpKey(const QByteArray& key)
{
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
    for (const SWordingName& each : WordingNames) {
        if (name == each.name) {
            *wording = each.wording;
            return true;
        }
    }
    return false;
}

} // namespace Sim
