/*
 * Simulates the Wi-Fi module's line protocol. answer() echoes each line after ">" and then sends a
 * bare command to query() or a "command=value" line to set(). Both work on m_settings, a working
 * copy of the factory values held in m_factory. Those values come from the "wifi" section and the
 * scan list from "access points" or a file. overrideValue changes both copies, so a factory reset
 * keeps the override. A station join is gathered over several lines (AT+STA, then AT+SECMODE and
 * AT+PSK) and only takes effect on AT+WAPPLY, which sets m_linked, the index that stationLink
 * reports; a factory reset likewise waits from AT+FACTDEF until AT+APPLY.
 */
#include "WiFiModule.h"

#include "FactorySettings.h"
#include "Sentence.h"

#include <QFile>

namespace Sim {

namespace {

const QByteArray Ok = "+ok";
const QByteArray Error = "+err";
// A line the module echoes and answers with nothing more.
const QByteArray ScanEnd = "WiFiScanEnd";
// The station's SSID that makes it leave the access point it is linked to.
const QByteArray LeaveSsid = "#72904%+*K318D?";
// These are found in the settings and answer a query, but setting one of them gets "+err".
const QByteArrayList ReadOnly = {"AT+VER", "AT+SYSIP"};
// What the module keeps, as a real one: an SSID of at most 32 bytes, a WPA passphrase of at
// most 63 characters (its key type in front not counted) and no other value over 64 bytes.
constexpr int MaxSsidLength = 32;
constexpr int MaxPassphraseLength = 63;
constexpr int MaxValueLength = 64;
// AT+STA is held to the SSID limit, because its value is the SSID to join.
const QByteArrayList SsidCommands = {"AT+APSSID", "AT+STA"};
const QByteArray PassphraseCommand = "AT+PSK";
// In front of a passphrase, its key type.
const QByteArray KeyType = "2,";

// The "2," is stripped only when it leads the value; any other value counts whole: "2,harbour1"
// gives "harbour1", 8 characters.
QByteArray passphraseOf(const QByteArray& value)
{
    return value.startsWith(KeyType) ? value.mid(KeyType.size()) : value;
}

// False for a value longer than the module keeps for the command.
bool fits(const QByteArray& command, const QByteArray& value)
{
    // "AT+PSK" with "2," and 63 characters (65 bytes) fits, while 64 characters after the "2," do
    // not. Any other command with a 65-byte value is refused.
    if (SsidCommands.contains(command))
        return value.size() <= MaxSsidLength;
    if (command == PassphraseCommand)
        return passphraseOf(value).size() <= MaxPassphraseLength;
    return value.size() <= MaxValueLength;
}

// "ssid,bssid,channel,rssi,security,password", "^hh" in a field standing for the byte hh (a
// comma in a name, "^2C"); false for a text of another form.
bool parseAccessPoint(const QByteArray& text, SAccessPoint* point)
{
    // The text is split on its raw commas before unescaping, so a "^2C" inside a name stays within
    // its field. A channel or RSSI that is not a number becomes 0 through toInt() and is not
    // refused.
    QByteArrayList fields = text.split(',');
    if (fields.size() != 6)
        return false;
    for (QByteArray& field : fields)
        field = Sentence::unescape(field);
    *point = {fields[0], fields[1], fields[2].toInt(), fields[3].toInt(), fields[4], fields[5]};
    return true;
}

} // namespace

bool CWiFiModule::load(const CFactorySettings& settings)
{
    // Reloading throws away every change made since: the working settings, the scan list and the
    // link.
    m_factory = settings.entries("wifi");
    m_settings = m_factory;
    m_accessPoints.clear();
    m_linked = -1;
    // The first malformed entry ends the load with false, leaving the points before it in the
    // list.
    for (const QByteArray& text : settings.values("access points", "ap")) {
        SAccessPoint point;
        if (!parseAccessPoint(text, &point))
            return false;
        m_accessPoints.append(point);
    }
    // Also false when either section is missing or empty.
    return !m_factory.isEmpty() && !m_accessPoints.isEmpty();
}

bool CWiFiModule::loadAccessPoints(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QList<SAccessPoint> points;
    // The file's lines are split on LF and a trailing CR is dropped, so CRLF files read the same.
    // Blank lines are skipped, so an empty file gives an empty scan list and true.
    for (QByteArray text : file.readAll().split('\n')) {
        if (text.endsWith('\r'))
            text.chop(1);
        if (text.isEmpty())
            continue;
        SAccessPoint point;
        if (!parseAccessPoint(text, &point)) {
            *error = path + QStringLiteral(": not an access point: ") + QString::fromLatin1(text.left(80));
            return false;
        }
        points.append(point);
    }
    // The list is replaced only once every line has parsed, so a failure leaves the earlier list.
    // The link is cleared because its index pointed into the old list.
    m_accessPoints = points;
    m_linked = -1;
    return true;
}

bool CWiFiModule::overrideValue(const QByteArray& command, const QByteArray& value)
{
    // Only a command already present in the working settings can be overridden. Writing the
    // factory copy as well is what lets the value survive AT+FACTDEF followed by AT+APPLY.
    QByteArray* stored = setting(command);
    if (!stored)
        return false;
    *stored = value;
    for (SETTING& each : m_factory) {
        if (each.first == command)
            each.second = value;
    }
    return true;
}

QByteArrayList CWiFiModule::answer(const QByteArray& line)
{
    // A lost line gets no output at all, not even the echo that every other line gets.
    if (m_lost.contains(line))
        return {};
    QByteArrayList lines = {'>' + line};
    if (line == ScanEnd)
        return lines;
    // A refused line is matched whole: refusing "AT+APSSID=Quayside" leaves other values of
    // AT+APSSID working.
    if (m_refused.contains(line))
        return lines << Error;
    // The split is at the first "=", so a value may itself contain "=".
    const int equals = line.indexOf('=');
    const QByteArray command = equals < 0 ? line : line.left(equals);
    if (equals < 0)
        lines += query(command);
    else
        lines += set(command, line.mid(equals + 1));
    return lines;
}

QByteArray* CWiFiModule::setting(const QByteArray& command)
{
    for (SETTING& each : m_settings) {
        if (each.first == command)
            return &each.second;
    }
    return nullptr;
}

QByteArrayList CWiFiModule::query(const QByteArray& command)
{
    if (command == "AT+SCAN")
        return scan();
    if (command == "AT+STALINK")
        return {Ok + '=' + stationLink()};
    // A bare AT+STA starts a join with an empty SSID, exactly like "AT+STA=".
    if (command == "AT+STA")
        return set(command, QByteArray());
    // The answer is "+ok" even when no access point matched and the station ends up unlinked.
    if (command == "AT+WAPPLY") {
        join();
        return {Ok};
    }
    if (command == "AT+SYSAPPLY")
        return {Ok};
    // Nothing changes yet: the factory values replace the working ones only on the next AT+APPLY.
    if (command == "AT+FACTDEF") {
        m_factoryPending = true;
        return {Ok};
    }
    // Without a pending AT+FACTDEF, AT+APPLY only answers.
    if (command == "AT+APPLY") {
        if (m_factoryPending) {
            m_settings = m_factory;
            m_linked = -1;
            m_factoryPending = false;
        }
        return {Ok, "br0: port 2(ath0) entering learning state"};
    }
    if (const QByteArray* value = setting(command))
        return {Ok + '=' + *value};
    return {Error};
}

QByteArrayList CWiFiModule::set(const QByteArray& command, const QByteArray& value)
{
    // The length is checked first, so an SSID that is too long never starts a join.
    if (!fits(command, value))
        return {Error};
    if (command == "AT+STA") {
        m_joining = true;
        m_joinSsid = value;
        m_joinSecurity.clear();
        m_joinPassword.clear();
        return {Ok};
    }
    // AT+SECMODE and AT+PSK are captured for the join only between AT+STA and AT+WAPPLY. Outside a
    // join they are written to the stored settings like any other command.
    if (m_joining && command == "AT+SECMODE") {
        m_joinSecurity = value;
        return {Ok};
    }
    if (m_joining && command == PassphraseCommand) {
        m_joinPassword = value;
        return {Ok};
    }
    QByteArray* stored = setting(command);
    if (!stored || ReadOnly.contains(command))
        return {Error};
    *stored = value;
    return {Ok};
}

QByteArrayList CWiFiModule::scan() const
{
    QByteArrayList lines;
    for (const SAccessPoint& point : m_accessPoints) {
        // Plain form: a first line "+ok=" and then rows such as "Quay,02:1A:..,6,-48,WPA2". Worded
        // form: rows first, such as "Quay,..,6,-48dBm," with an empty security field for an open
        // network, then "+ok=" with the row count.
        const bool open = point.security == "NONE";
        lines += point.ssid + ',' + point.bssid + ',' + QByteArray::number(point.channel) + ','
                 + QByteArray::number(point.rssi) + (m_worded ? "dBm," : ",")
                 + (m_worded && open ? QByteArray() : point.security);
    }
    if (m_worded)
        return lines << Ok + '=' + QByteArray::number(lines.size());
    return QByteArrayList{Ok + '='} + lines;
}

QByteArray CWiFiModule::stationLink() const
{
    // A negative m_linked means no join has succeeded since the last load, factory reset or failed
    // join.
    if (m_linked < 0)
        return m_worded ? "Not-Associated (idle)" : "Not-Associated";
    const SAccessPoint& point = m_accessPoints.at(m_linked);
    // Only the BSSID is lowercased; the SSID is reported as stored.
    const QByteArray linked = point.bssid.toLower() + ',' + point.ssid;
    return m_linkSignal ? linked + ',' + QByteArray::number(point.rssi) : linked;
}

void CWiFiModule::join()
{
    // AT+WAPPLY without an AT+STA before it leaves the current link as it was.
    if (!m_joining)
        return;
    m_joining = false;
    // The old link is dropped before matching, so a join that finds no access point leaves the
    // station unlinked.
    m_linked = -1;
    if (m_joinSsid == LeaveSsid)
        return;
    // The key type is stripped only from the password given in the join; the stored password is
    // compared as it is. Open access points match whatever password was given.
    const QByteArray password = passphraseOf(m_joinPassword);
    // The strongest access point of the SSID.
    for (int i = 0; i < m_accessPoints.size(); ++i) {
        const SAccessPoint& point = m_accessPoints.at(i);
        const bool open = point.security == "NONE";
        // Among matches, the highest RSSI wins and a tie keeps the earlier entry: with -60 and
        // then -48 on the same SSID, the second one is linked.
        if (point.ssid == m_joinSsid && (open || point.password == password)
            && (m_linked < 0 || point.rssi > m_accessPoints.at(m_linked).rssi))
            m_linked = i;
    }
}

} // namespace Sim
