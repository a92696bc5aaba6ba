/*
 * Builds the lines sent to the device and its Wi-Fi module. Each line goes through sendCommand,
 * which takes a ticket, adds the line end that the current system mode wants and queues a package
 * on the link. Series of module lines go through sendATSeries. It refuses the whole series if any
 * parameter holds a line end, marks the settings as sent, then sends each line with an awaited
 * answer and stores that line's ticket. The join of an access point is split in two: first the
 * network's name, then its security lines.
 */
#include "device/CDeviceComm.h"

#include "device/DeviceSentences.h"
#include "support/PortalStr.h"
#include "support/PortalTime.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <algorithm>
#include <cstring>

using WiFiScope::SAPData;
using AT = SATCommandSet;

namespace {

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

// A CR or LF inside a command or parameter would split it into two lines on the link, so the
// senders refuse such text.
bool HoldsLineEnd(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

// A text field of the settings record, up to its first NUL and never past its end.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// sendCommand ends the line as the link's mode wants.
std::string WithoutLineEnd(std::string line)
{
    // Strips every trailing CR and LF, so "X\r\n" becomes "X" and the line is not ended twice.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

// In front of a WPA passphrase: its key type.
const std::string PassphraseKeyType = "2,";

std::string Decimal(int value)
{
    char text[16];
    Portal::Str::ConvtIntToChar(text, value);
    return text;
}

} // namespace

// The ticket is taken before the size check, so a line that is refused still uses one up.
bool CDeviceComm::sendCommand(const std::string& text, const COMM::SResponseInform* awaited)
{
    const uint64_t ticket = takeTicket();
    // find returns npos when the text holds no NUL, and min then picks the whole size; otherwise
    // the text is cut at its first NUL.
    const size_t length = std::min(text.find('\0'), text.size());
    const bool carriageReturn = m_wifiConfig.getSystemMode() == WiFiScope::WIFI_SYS_MODE_NMEA;
    const size_t lineEnd = carriageReturn ? 2 : 1;
    // In NMEA mode a line of 10 characters needs 12 bytes (CR LF); in any other mode it needs 11
    // (LF only).
    if (length + lineEnd > COMM::STxPackage::DataSize) {
        Log()->dbgPrintf(DBG_ERROR, "sendCommand", 0, "a line of %d characters does not fit a package of %d: not sent",
                         int(length + lineEnd), COMM::STxPackage::DataSize);
        return false;
    }
    COMM::STxPackage package;
    std::memcpy(package.data, text.data(), length);
    size_t end = length;
    if (carriageReturn)
        package.data[end++] = '\r';
    package.data[end++] = '\n';
    package.len = int32_t(end);
    package.spacing = CommandSpacingMs;
    package.created = int64_t(Portal::Time::Clock());
    package.ticket = ticket;
    if (awaited)
        package.response = *awaited;
    return appendToLink(package, false);
}

std::string CDeviceComm::composeWiFiCfgCmd(const std::string& command, const std::string& parameter)
{
    // Gives the command, "=", then the parameter, with nothing trimmed or escaped.
    return command + "=" + parameter;
}

bool CDeviceComm::sendCmdRespPass(int timeoutMs, const std::string& expected, const std::string& command,
                                  const std::string& parameter)
{
    if (HoldsLineEnd(command) || HoldsLineEnd(parameter)) {
        Log()->dbgPrintf(DBG_WARNING, "sendCmdRespPass", 0, "%s: a line end in the command line, not sent",
                         command.c_str());
        return false;
    }
    // An empty parameter sends the command alone, as the queries are sent.
    const std::string line = parameter.empty() ? command : composeWiFiCfgCmd(command, parameter);
    // Only the module's own answer lets the next line go: a line that begins with it, or with a
    // refusal, after the module's echo of this line. The echo holds the user's text, which may
    // hold the answer's words.
    COMM::SResponseInform awaited;
    awaited.timeout = timeoutMs;
    awaited.setExpected(expected.c_str());
    awaited.setRefusal(m_wifiConfig.commandSet()[AT::REPLY_ERR].c_str());
    // The echo is EchoMark followed by the line up to its first NUL, matching what sendCommand
    // actually puts on the link.
    awaited.setEcho((AT::EchoMark + line.substr(0, line.find('\0'))).c_str());
    return sendCommand(line, &awaited);
}

// Only the parameters are checked, and the first one holding a line end stops the check and is
// logged.
bool CDeviceComm::holdsNoLineEnd(const char* operation, const std::vector<SATLine>& lines) const
{
    for (const SATLine& line : lines) {
        if (HoldsLineEnd(line.parameter)) {
            Log()->dbgPrintf(DBG_WARNING, operation, 0, "the parameter of %s holds a line end: nothing sent",
                             m_wifiConfig.commandSet()[line.command].c_str());
            return false;
        }
    }
    return true;
}

// Either every line is queued or none is. A bare query leaves settingSent as it was, because the
// |= adds false; a line with a parameter, or any non-query command, sets it.
bool CDeviceComm::sendATSeries(const char* operation, const std::vector<SATLine>& lines)
{
    if (!holdsNoLineEnd(operation, lines))
        return false;
    const SATCommandSet& commands = m_wifiConfig.commandSet();
    // Marked before they go, so that no answer comes before its mark.
    m_wifiConfig.update([&lines](WiFiScope::SCmdProcData& s) {
        for (const SATLine& line : lines)
            s.settingSent[line.command] |= !line.parameter.empty() || !AT::isQuery(line.command);
    });
    for (const SATLine& line : lines) {
        sendCmdRespPass(ReplyTimeoutMs, commands[AT::REPLY_OK], commands[line.command], line.parameter);
        // The ticket is read outside the change, so the function given to update only stores a
        // value.
        const uint64_t ticket = lastTicket();
        m_wifiConfig.update([&line, ticket](WiFiScope::SCmdProcData& s) { s.settingTicket[line.command] = ticket; });
    }
    return true;
}

// The sentence is ended by sendCommand in the mode that is current at the time it is sent.
// m_leaveTicket is 0 after entering configuration mode, and holds the ticket of the leaving
// sentence after leaving it.
void CDeviceComm::sendCmdToSwitchWiFiMode(WiFiScope::WIFI_SYS_MODE mode)
{
    if (mode != WiFiScope::WIFI_SYS_MODE_CONFIG && mode != WiFiScope::WIFI_SYS_MODE_NMEA) {
        Log()->dbgPrintf(DBG_INFO, "sendCmdToSwitchWiFiMode", 0, "%s", "No such command");
        return;
    }
    const bool on = mode == WiFiScope::WIFI_SYS_MODE_CONFIG;
    sendCommand(WithoutLineEnd(DeviceSentence::wifiCfgModeSentence(on)), nullptr);
    m_leaveTicket = on ? 0 : lastTicket();
}

void CDeviceComm::sendWiFiBasicInfoQueryCmd()
{
    std::vector<SATLine> lines;
    for (AT::INDEX query : BASIC_INFO_QUERIES)
        lines.push_back({query, std::string()});
    sendATSeries("sendWiFiBasicInfoQueryCmd", lines);
}

// Only the fields that the settings say they hold are sent, and AT_WAPPLY always ends the series.
// The address line is ip, then ",", then mask, with addressTail appended.
void CDeviceComm::sendWiFiCfgCmd(const SAPData* settings)
{
    if (!settings)
        return;
    using namespace WiFiScope;
    std::vector<SATLine> lines;
    if (settings->holds(AP_SSID))
        lines.push_back({AT::AT_APSSID, FieldText(settings->ssid)});
    if (settings->holds(AP_CHANNEL))
        lines.push_back({AT::AT_APCHAN, Decimal(settings->channel)});
    if (settings->holds(AP_IP | AP_MASK))
        lines.push_back({AT::AT_SYSIPSET,
                         FieldText(settings->ip) + "," + FieldText(settings->mask) + FieldText(settings->addressTail)});
    if (settings->holds(AP_PORT))
        lines.push_back({AT::AT_TCPPORT, Decimal(settings->port)});
    // Open only when a security is given and it is exactly "NONE". A passphrase is then left out
    // even if one is held.
    const bool open = settings->holds(AP_SECURITY) && FieldText(settings->security) == "NONE";
    if (settings->holds(AP_SECURITY))
        lines.push_back({AT::AT_SECMODE, FieldText(settings->security)});
    if (settings->holds(AP_PASSWORD) && !open)
        lines.push_back({AT::AT_PSK, PassphraseKeyType + FieldText(settings->password)});
    lines.push_back({AT::AT_WAPPLY, std::string()});
    sendATSeries("sendWiFiCfgCmd", lines);
}

// For example, enable with client mode sends WLANEN=1, DHCPCEN=1, DHCPDEN=0, OPMODE=1, then the
// two applies. Disable sends only WLANEN=0 and the applies.
void CDeviceComm::sendWiFiModeCtrlCmd(bool enable, WiFiScope::WIFI_OPERATION_MODE mode)
{
    const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    std::vector<SATLine> lines{{AT::AT_WLANEN, flag(enable)}};
    // A mode that is neither is not known: its switches stay as the module has them.
    const bool knownMode = mode == WiFiScope::WIFI_OP_MODE_ACCESS_POINT || mode == WiFiScope::WIFI_OP_MODE_CLIENT;
    if (enable && knownMode) {
        lines.push_back({AT::AT_DHCPCEN, flag(mode == WiFiScope::WIFI_OP_MODE_CLIENT)});
        lines.push_back({AT::AT_DHCPDEN, flag(mode == WiFiScope::WIFI_OP_MODE_ACCESS_POINT)});
        lines.push_back({AT::AT_OPMODE, flag(mode == WiFiScope::WIFI_OP_MODE_CLIENT)});
    }
    lines.push_back({AT::AT_SYSAPPLY, std::string()});
    lines.push_back({AT::AT_WAPPLY, std::string()});
    sendATSeries("sendWiFiModeCtrlCmd", lines);
}

void CDeviceComm::sendWiFiFactoryRstCmd()
{
    sendATSeries("sendWiFiFactoryRstCmd", {{AT::AT_FACTDEF, std::string()}, {AT::AT_APPLY, std::string()}});
}

void CDeviceComm::sendWiFiClientScanCmd()
{
    // The scan marker is queued without an awaited answer, behind the scan line.
    sendATSeries("sendWiFiClientScanCmd", {{AT::AT_SCAN, std::string()}});
    // The module ends its scan answer with this line; the queue sends it once the scan has
    // been answered or has timed out.
    sendCommand("WiFiScanEnd", nullptr);
}

// Gives the lines in this order: name, security mode, the passphrase unless the mode is "NONE",
// then the apply. "WPA2" becomes "WPA2-PSK", and any other security text is sent as given. The two
// join senders take the first line and the remaining lines.
std::vector<CDeviceComm::SATLine> CDeviceComm::joinLines(const WiFiScope::SClintAPCntData& target)
{
    std::string security = target.security;
    if (security == "WPA" || security == "WPA2")
        security += "-PSK";
    std::vector<SATLine> lines{{AT::AT_STA, target.ssid}, {AT::AT_SECMODE, security}};
    if (security != "NONE")
        lines.push_back({AT::AT_PSK, PassphraseKeyType + target.password});
    lines.push_back({AT::AT_WAPPLY, std::string()});
    return lines;
}

void CDeviceComm::sendWiFiClientAPCntCmd(const WiFiScope::SClintAPCntData* target)
{
    if (!target)
        return;
    if (!target->complete()) {
        Log()->dbgPrintf(DBG_WARNING, "sendWiFiClientAPCntCmd", 0, "%s",
                         "a join without a name or a security: nothing sent");
        return;
    }
    const std::vector<SATLine> lines = joinLines(*target);
    // Every join line is checked, not only the name. A passphrase holding a line end therefore
    // keeps the name from going out too.
    if (holdsNoLineEnd("sendWiFiClientAPCntCmd", lines))
        sendATSeries("sendWiFiClientAPCntCmd", {lines.front()});
}

void CDeviceComm::sendWiFiClientAPSecurityCmd(const WiFiScope::SClintAPCntData* target)
{
    // An incomplete target is dropped here without a log entry.
    if (!target || !target->complete())
        return;
    const std::vector<SATLine> lines = joinLines(*target);
    // joinLines always gives at least three lines, so begin() + 1 is in range. What is sent is the
    // security mode, the passphrase if there is one, and the apply.
    sendATSeries("sendWiFiClientAPSecurityCmd", std::vector<SATLine>(lines.begin() + 1, lines.end()));
}

void CDeviceComm::sendWiFiClientAPCntStatusCmd()
{
    sendATSeries("sendWiFiClientAPCntStatusCmd", {{AT::AT_STALINK, std::string()}});
}
