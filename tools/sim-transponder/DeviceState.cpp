/*
 * Holds the device's own settings in an SDeviceState and fills it from one model's section of the
 * factory settings. LoadDeviceState builds a local copy and writes the caller's state only when
 * every number, cfg line and epv line parses and the version is not empty. The lookups and
 * setSerial then read and change that state in place.
 */
#include "DeviceState.h"

#include "FactorySettings.h"

#include <algorithm>

namespace Sim {

namespace {

// Appends each trimmed field's integer to numbers, which it does not clear first. It stops at the
// first field that is not a whole number, such as an empty one, and returns false, keeping the
// numbers read so far. An empty list gives true.
bool toInts(const QByteArrayList& fields, QVector<int>* numbers)
{
    for (const QByteArray& field : fields) {
        bool ok = false;
        numbers->append(field.trimmed().toInt(&ok));
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// The first entry with both numbers, or null; the pointer goes stale once cfg grows or is
// reassigned.
SCfgEntry* SDeviceState::findCfg(int item, int sub)
{
    for (SCfgEntry& entry : cfg) {
        if (entry.item == item && entry.sub == sub)
            return &entry;
    }
    return nullptr;
}

SEpvEntry* SDeviceState::findEpv(int property)
{
    for (SEpvEntry& entry : epv) {
        if (entry.property == property)
            return &entry;
    }
    return nullptr;
}

// Only the first 600/11 entry counts; no such entry means no module.
bool SDeviceState::hasWiFiModule() const
{
    for (const SCfgEntry& entry : cfg) {
        if (entry.item == 600 && entry.sub == 11)
            return entry.value == 1;
    }
    return false;
}

void SDeviceState::setSerial(const QByteArray& number)
{
    serial = number;
    // The version reply's fields: total, number, device type, vendor, unique id, serial number, ...
    constexpr int SerialField = 5;
    // Only a version of at least six fields is changed, so a shorter one keeps its text while
    // serial still changes.
    QByteArrayList fields = version.split(',');
    if (fields.size() > SerialField)
        fields[SerialField] = number;
    version = fields.join(',');
}

bool IsSerialNumber(const QByteArray& text)
{
    constexpr int MaxDigits = 15;
    return !text.isEmpty() && text.size() <= MaxDigits
           && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool LoadDeviceState(const CFactorySettings& settings, int model, SDeviceState* state, QString* error)
{
    const QByteArray section = ModelSection(model);
    if (!settings.hasSection(section)) {
        *error = QStringLiteral("no section [%1] in the factory settings").arg(QString::fromLatin1(section));
        return false;
    }
    // Built apart so that a failed load leaves *state as it was.
    SDeviceState loaded;
    loaded.model = model;
    loaded.version = settings.value(section, "version");
    loaded.name = settings.value(section, "name");
    loaded.callSign = settings.value(section, "callsign");
    loaded.serial = settings.value(section, "serial");
    loaded.firmware = settings.value(section, "firmware");
    loaded.fwVersion = settings.value(section, "fwversion");

    // The order here is the order of numbers[] below: index 0 is mmsi, 10 is dynmodel.
    const QByteArrayList numberKeys = {"mmsi", "shiptype", "a", "b", "c", "d", "dsc", "gps",
                                       "gpsrate", "multiplebaudrate", "dynmodel"};
    QByteArrayList numberTexts;
    for (const QByteArray& key : numberKeys)
        numberTexts += settings.value(section, key);
    QVector<int> numbers;
    bool ok = toInts(numberTexts, &numbers);
    if (ok) {
        loaded.mmsi = static_cast<uint32_t>(numbers[0]);
        loaded.shipType = numbers[1];
        loaded.a = numbers[2];
        loaded.b = numbers[3];
        loaded.c = numbers[4];
        loaded.d = numbers[5];
        loaded.dsc = numbers[6];
        // Only gps = 1 turns GPS on; any other number leaves it off.
        loaded.gpsOn = numbers[7] == 1;
        loaded.gpsRate = numbers[8];
        loaded.multipleBaudRate = numbers[9];
        loaded.dynModel = numbers[10];
    }
    for (const QByteArray& text : settings.values(section, "cfg")) {
        const QByteArrayList fields = text.split(',');
        QVector<int> item;
        // A cfg line needs four fields, three numbers and a free text, e.g. "600,11,1,x" gives
        // item 600, sub 11, value 1 and text "x"; once ok is false no later line is parsed.
        ok = ok && fields.size() == 4 && toInts(fields.mid(0, 3), &item);
        if (ok)
            loaded.cfg.append({item[0], item[1], item[2], fields[3]});
    }
    for (const QByteArray& text : settings.values(section, "epv")) {
        QVector<int> property;
        // Exactly two numbers; "3,1,2" parses but then fails the size check.
        ok = ok && toInts(text.split(','), &property) && property.size() == 2;
        if (ok)
            loaded.epv.append({property[0], property[1]});
    }
    if (!ok || loaded.version.isEmpty()) {
        *error = QStringLiteral("the factory settings of [%1] lack a value or hold a garbled one")
                     .arg(QString::fromLatin1(section));
        return false;
    }
    *state = loaded;
    return true;
}

} // namespace Sim
