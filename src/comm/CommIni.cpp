/*
 * Reads and writes transport profiles from an INI file: /ConnectHead/Total gives how many groups
 * Connect1, Connect2 and so on are read, each holding one profile, whose Parm1 to Parm3 mean host,
 * port and socket type for a network link and port name and baud index for a serial one. Reading
 * checks each profile's ranges, logs and skips bad ones, and leaves out those whose sensor is not
 * connected. Writing numbers the profiles from 1 in the order given and sets Total to their count.
 */
#include "comm/CommIni.h"

#include "support/Constants.h"
#include "support/IniValues.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <QRegularExpression>
#include <QSettings>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace COMM {

namespace {

const QString TotalKey = QStringLiteral("/ConnectHead/Total");
// What a number of an entry that is no number reads as: below every range, so it is refused.
constexpr int NotANumber = std::numeric_limits<int>::min();

bool InUnsignedRange(int32_t value, uint32_t maxValue)
{
    // A negative value casts to a large unsigned one, so one compare refuses it too: -1 fails any
    // max below 0xFFFFFFFF.
    return static_cast<uint32_t>(value) <= maxValue;
}

// The highest group number present.
int LastGroupNumber(const QSettings& settings)
{
    // At most nine digits, so toInt stays within int; other group names are ignored, and 0 comes
    // back when none match.
    static const QRegularExpression pattern(QStringLiteral("^Connect([0-9]{1,9})$"));
    int last = 0;
    for (const QString& group : settings.childGroups()) {
        const QRegularExpressionMatch match = pattern.match(group);
        if (match.hasMatch())
            last = std::max(last, match.captured(1).toInt());
    }
    return last;
}

} // namespace

QString CommIniPath(const QString& envPath)
{
    return envPath + QString::fromStdString(Constants::CommIniFile);
}

QString CommIniGroup(int number)
{
    // Keys are appended directly: 3 gives "/Connect3/", then "/Connect3/CommType".
    return QStringLiteral("/Connect%1/").arg(number);
}

SCommConntProfile ReadCommIni(QSettings* settings, const QString& group)
{
    SCommConntProfile profile;
    const char* const operation = "readCommConnect";
    const auto value = [&](const char* key, const QVariant& fallback) {
        return settings->value(group + QLatin1String(key), fallback);
    };
    // A number that is no number reads as one that no entry takes: the entry is refused.
    const auto number = [&](const char* key, int fallback) {
        // An entry that reads as no number becomes NotANumber, which IsValidCommProfile refuses
        // for every field it checks.
        return Portal::Ini::ReadInt(*settings, group + QLatin1String(key), fallback, operation).value_or(NotANumber);
    };

    const std::u32string name = value("DevName", QString()).toString().toStdU32String();
    const COMM_CONNT_SETTING link =
        BuildConntLink(number("SensorType", 0), name.c_str(),
                       static_cast<PRIMARY_POS_DEV>(number("DevPrimaryPos", PRIMARY_POS_UNDEFINED)),
                       Portal::Ini::ReadSwitch(*settings, group + QLatin1String("Active"), false, operation));
    // Only these four fields come from the built link; the rest of the setting keeps its defaults.
    profile.conntSetting.sensorType = link.sensorType;
    std::copy(std::begin(link.devName), std::end(link.devName), profile.conntSetting.devName);
    profile.conntSetting.devPrimaryPos = link.devPrimaryPos;
    profile.conntSetting.active = link.active;

    profile.commType = static_cast<COMM_TYPE>(number("CommType", COMM_TYPE_NONE));
    if (profile.commType == COMM_TYPE_NETWORK) {
        profile.networkConfig = BuildNetworkConfig(number("Parm3", 0),
                                                   value("Parm1", QString()).toString().toUtf8().toStdString(),
                                                   number("Parm2", 0));
    } else if (profile.commType == COMM_TYPE_SERIAL) {
        // The port name is kept as Latin-1 bytes and the network host as UTF-8; WriteCommIni uses
        // the same encodings back.
        const QByteArray portName = value("Parm1", QString()).toString().toLatin1();
        profile.serialConfig = BuildSerialConfig(portName.constData(), number("Parm2", 0));
    }

    profile.debugConfig.isString = Portal::Ini::ReadSwitch(*settings, group + QLatin1String("DebugIsString"), false,
                                                           operation);
    // A bad trace value means no tracing rather than a refused entry.
    profile.debugConfig.msgOut = Portal::Ini::ReadInt(*settings, group + QLatin1String("DebugMsgOut"), 0, operation)
                                     .value_or(0);
    return profile;
}

void WriteCommIni(QSettings* settings, const QString& group, const SCommConntProfile& profile)
{
    // strnlen bounds the host and port name to their arrays when no NUL ends them.
    const auto set = [&](const char* key, const QVariant& v) { settings->setValue(group + QLatin1String(key), v); };
    const std::u32string name = DevNameText(profile.conntSetting);

    set("CommType", static_cast<int>(profile.commType));
    set("SensorType", static_cast<int>(profile.conntSetting.sensorType));
    set("DevName", QString::fromUcs4(name.data(), static_cast<int>(name.size())));
    set("DevPrimaryPos", static_cast<int>(profile.conntSetting.devPrimaryPos));
    set("Active", profile.conntSetting.active);
    if (profile.commType == COMM_TYPE_NETWORK) {
        const SNetworkConntConfig& net = profile.networkConfig;
        set("Parm1", QString::fromUtf8(net.ip, static_cast<int>(strnlen(net.ip, sizeof net.ip))));
        set("Parm2", net.port);
        set("Parm3", static_cast<int>(net.socketType));
    } else if (profile.commType == COMM_TYPE_SERIAL) {
        const SSerialConntConfig& serial = profile.serialConfig;
        set("Parm1", QString::fromLatin1(serial.portName,
                                         static_cast<int>(strnlen(serial.portName, sizeof serial.portName))));
        set("Parm2", serial.baudIndex);
        set("Parm3", QString());
    }
}

bool IsValidCommProfile(const SCommConntProfile& profile)
{
    const COMM_CONNT_SETTING& link = profile.conntSetting;
    if (!InUnsignedRange(link.sensorType, SENSOR_DEVICE_COUNT - 1))
        return false;
    // Adding 1 maps -1..2 to 0..3; -2 wraps to 0xFFFFFFFF and is refused.
    if (static_cast<uint32_t>(link.devPrimaryPos) + 1u >= 4u)  // -1 to 2
        return false;
    if (!InUnsignedRange(profile.commType, COMM_TYPE_NETWORK))
        return false;
    if (profile.commType == COMM_TYPE_NETWORK)
        return InUnsignedRange(profile.networkConfig.socketType, SOCKET_UDP_CLIENT) &&
               InUnsignedRange(profile.networkConfig.port, MaxPort);
    if (profile.commType == COMM_TYPE_SERIAL)
        return InUnsignedRange(profile.serialConfig.baudIndex, BaudIndexCount - 1);
    // Comm types other than network and serial need no configuration check.
    return true;
}

std::vector<SCommConntProfile> ReadCommConnect(const QString& filePath)
{
    std::vector<SCommConntProfile> profiles;
    QSettings settings(filePath, QSettings::IniFormat);
    // A missing Total reads as 0, so no group is read.
    const int total = settings.value(TotalKey, 0).toInt();
    const int last = LastGroupNumber(settings);
    for (int n = 1; n <= total; ++n) {
        // A missing group is refused like any bad entry, but a total far past the last
        // group stops after the first missing one.
        if (n > last + 1) {
            Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(
                DBG_WARNING, "readCommConnect", 0, "Total %d, but the file ends with group %d.", total, last);
            break;
        }
        const QString group = CommIniGroup(n);
        const SCommConntProfile profile = ReadCommIni(&settings, group);
        if (!IsValidCommProfile(profile)) {
            Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_EXCEPTION, "readCommConnect", 0,
                                                                "Read the %s is failed.",
                                                                group.toUtf8().constData());
            continue;
        }
        // A valid entry with no sensor connected is skipped without a message.
        if (profile.conntSetting.sensorType == SENSOR_NOT_CONNECTED)
            continue;
        profiles.push_back(profile);
    }
    return profiles;
}

void WriteCommConnect(const QString& filePath, const std::vector<SCommConntProfile>& profiles)
{
    QSettings settings(filePath, QSettings::IniFormat);
    // Groups numbered above the new count are not removed, but Total leaves them unread.
    int count = 0;
    for (const SCommConntProfile& profile : profiles)
        WriteCommIni(&settings, CommIniGroup(++count), profile);
    settings.setValue(TotalKey, count);
}

} // namespace COMM
