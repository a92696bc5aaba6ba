// How the Wi-Fi reply parser reads a query reply into the Wi-Fi state record.
#include "device/CKTRWiFiPaser.h"
#include "device/DeviceFields.h"

#include "support/AnswerWord.h"
#include "support/PortalStr.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

using namespace WiFiScope;
using AT = SATCommandSet;

namespace {

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

// The value's fields between commas; empty fields are skipped unless kept, where a field's
// place says what it is.
std::vector<std::string> SplitFields(const std::string& value, bool keepEmpty = false)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = value.find(',', start);
        if (end == std::string::npos)
            end = value.size();
        if (end > start || keepEmpty)
            fields.push_back(value.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::string UpperCase(std::string text)
{
    Portal::Str::UpperCase(text.data());
    return text;
}

// The field's first word, without the blanks around it.
std::string FirstWord(const std::string& field)
{
    const size_t start = field.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : field.substr(start, field.find(' ', start) - start);
}

// The link status that says the station is on no access point.
const std::string NotAssociated = "Not-Associated";

void LogCut(const std::string& command, size_t length, size_t kept)
{
    Log()->dbgPrintf(DBG_WARNING, "queryATResp", 0, "%s: a value of %d characters cut to %d", command.c_str(),
                     int(length), int(kept));
}

} // namespace

void CKTRWiFiPaser::queryATResp(const std::string& reply, int linesCut, SCmdProcData* state) const
{
    // The echo names the command; a value further down (an SSID "AT+SYSIP") names none.
    const int index = echoCommand(reply);
    if (index < 0 || !AT::isQuery(index)) {
        Log()->dbgPrintf(DBG_INFO, "queryATResp", 0, "Can`t recognize command %s", reply.c_str());
        if (index >= 0)
            state->queryReplied[index] = false;
        return;
    }
    const AT::INDEX command = AT::INDEX(index);
    // The value is the rest of the module's answer line, whatever it holds.
    const std::vector<std::string> answer = answerLines(reply);
    const std::string* line = answerLine(answer, QueryAnswer);
    const bool found = line != nullptr;
    const std::string value =
        found ? line->substr(Portal::Answer::FindWord(*line, QueryAnswer) + std::strlen(QueryAnswer)) : std::string();
    bool& replied = state->queryReplied[command];
    replied = found;
    if (command == AT::AT_WLANEN) {
        // Anything but 0 or 1 leaves on and off not known, as the module may well serve.
        int32_t on = -1;
        state->wlanRead = found && readInt(value, command, &on) && (on == 0 || on == 1);
        state->wlanEnabled = state->wlanRead && on == 1;
        if (found && !state->wlanRead)
            Log()->dbgPrintf(DBG_WARNING, "queryATResp", 0, "%s: not 0 or 1: not read:%s", m_commands[command].c_str(),
                             value.c_str());
        return;
    }
    if (!found)
        return;

    SAPData& ap = state->apSettings;
    switch (command) {
    case AT::AT_SYSIPSET: {
        // By place: an empty address does not let the mask pass for it.
        const std::string area = workArea(value, command);
        const std::vector<std::string> fields = SplitFields(area, true);
        storeSetting(&ap, ap.ip, fields.size() > 0 ? fields[0] : std::string(), AP_IP, command);
        storeSetting(&ap, ap.mask, fields.size() > 1 ? fields[1] : std::string(), AP_MASK, command);
        storeAddressTail(&ap, area);
        break;
    }
    case AT::AT_SYSIP: {
        // A blank reply leaves no address of an earlier link.
        const std::vector<std::string> fields = SplitFields(workArea(value, command));
        state->sysIp = fields.size() > 0 ? fields.front() : std::string();
        state->sysIpMore = fields.size() > 1 ? fields.back() : std::string();
        break;
    }
    case AT::AT_APSSID:
        storeSetting(&ap, ap.ssid, value, AP_SSID, command, true);
        break;
    case AT::AT_SECMODE:
        storeSetting(&ap, ap.security, value, AP_SECURITY, command);
        break;
    case AT::AT_PSK: {
        // The key type, a comma, then the passphrase whole: it may hold commas of its own.
        const std::string area = workArea(value, command);
        const size_t comma = area.find(',');
        storeSetting(&ap, ap.password, comma == std::string::npos ? std::string() : area.substr(comma + 1),
                     AP_PASSWORD, command);
        break;
    }
    case AT::AT_VER:
        storeText(state->version, value, command);
        break;
    case AT::AT_OPMODE:
        // Read as 0, a mode that is no number would pass for the access point, and be written.
        if (!readInt(value, command, &state->opMode))
            state->opMode = WIFI_OP_MODE_UNKNOWN;
        break;
    case AT::AT_APCHAN:
        storeNumber(&ap, &ap.channel, value, AP_CHANNEL, command);
        break;
    case AT::AT_DHCPDEN:
        readSwitch(value, command, &state->dhcpServer);
        break;
    case AT::AT_DHCPCEN:
        readSwitch(value, command, &state->dhcpClient);
        break;
    case AT::AT_TCPPORT:
        storeNumber(&ap, &ap.port, value, AP_PORT, command);
        break;
    case AT::AT_STALINK:
        stationLinkResp(value, state);
        break;
    case AT::AT_SCAN:
        scanResp(reply, linesCut, state);
        break;
    default:
        break;
    }
}

void CKTRWiFiPaser::stationLinkResp(const std::string& value, SCmdProcData* state) const
{
    // By its first field, whatever words stand around the status in it ("Not-Associated
    // (idle)"): the linked network's name, which follows a BSSID there, may hold the same words.
    const std::string area = workArea(value, AT::AT_STALINK);
    const std::vector<std::string> fields = SplitFields(area);
    if (!fields.empty() && fields.front().find(NotAssociated) != std::string::npos) {
        state->linkStatus = WiFiScope::WIFI_LINK_NOT_ASSOCIATED;
        state->linkCheck = false;
        state->linkAnswerBssid.clear();
        state->queryReplied[AT::AT_STALINK] = false;
        cientAPCntStatus(nullptr, state);
        return;
    }
    state->linkStatus = WiFiScope::WIFI_LINK_ASSOCIATED;
    // The BSSID alone: a name, a signal or any other field may follow it, and words after a
    // blank in its own field.
    const std::string bssid = fields.empty() ? std::string() : FirstWord(fields.front());
    state->linkAnswerBssid = UpperCase(bssid);
    state->queryReplied[AT::AT_STALINK] = true;
    // After a "Not-Associated" in this job no access point is marked until the next job.
    cientAPCntStatus(!bssid.empty() && state->linkCheck ? bssid.c_str() : nullptr, state);
}

void CKTRWiFiPaser::cientAPCntStatus(const char* value, SWiFiData* data) const
{
    for (WiFiScope::SClientAPInfoStruct& group : data->apList)
        group.connectedIndex = -1;
    if (!value)
        return;
    const std::string bssid = UpperCase(value);

    std::vector<WiFiScope::SClientAPInfoStruct>& groups = data->apList;
    for (size_t group = 0; group < groups.size(); ++group) {
        const std::vector<WiFiScope::SClientAPData>& members = groups[group].members;
        for (size_t member = 0; member < members.size(); ++member) {
            if (!SameBssid(members[member].bssid, bssid))
                continue;
            data->linkedBssid = bssid;
            groups[group].connectedIndex = int32_t(member);
            const auto linked = groups.begin() + std::ptrdiff_t(group);
            std::rotate(groups.begin(), linked, linked + 1);
            Log()->dbgPrintf(DBG_INFO, "cientAPCntStatus", 0, "AP info idx = %d\nSub Idx = %d", int(group), int(member));
            return;
        }
    }
    Log()->dbgPrintf(DBG_INFO, "cientAPCntStatus", 0, "AP info idx = %d\nSub Idx = %d", -1, -1);
}

bool CKTRWiFiPaser::readInt(const std::string& value, AT::INDEX command, int32_t* out) const
{
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    if (DeviceField::ReadNumber(value.data(), value.size(), Min, Max, out))
        return true;
    Log()->dbgPrintf(DBG_WARNING, "queryATResp", 0, "%s: the value is no 32-bit number:%s",
                     m_commands[command].c_str(), value.c_str());
    return false;
}

void CKTRWiFiPaser::readSwitch(const std::string& value, AT::INDEX command, int32_t* out) const
{
    if (!readInt(value, command, out))
        *out = WiFiScope::WIFI_DHCP_UNKNOWN;
}

std::string CKTRWiFiPaser::workArea(const std::string& value, AT::INDEX command) const
{
    if (value.size() < FieldWorkAreaSize)
        return value;
    LogCut(m_commands[command], value.size(), FieldWorkAreaSize - 1);
    return value.substr(0, FieldWorkAreaSize - 1);
}

void CKTRWiFiPaser::storeSetting(SAPData* ap, char* field, size_t size, const std::string& value,
                                 WiFiScope::AP_SETTING setting, AT::INDEX command, bool blankIsValue) const
{
    // A setting cut to its field, or a blank one, would pass for the module's own: not read.
    std::memset(field, 0, size);
    ap->held &= ~uint32_t(setting);
    if (value.empty() && !blankIsValue) {
        Log()->dbgPrintf(DBG_WARNING, "queryATResp", 0, "%s: no value: not read", m_commands[command].c_str());
        return;
    }
    if (value.size() > size) {
        Log()->dbgPrintf(DBG_WARNING, "queryATResp", 0,
                         "%s: a value of %d bytes is longer than its field of %d: not read", m_commands[command].c_str(),
                         int(value.size()), int(size));
        return;
    }
    std::memcpy(field, value.data(), value.size());
    ap->held |= setting;
}

void CKTRWiFiPaser::storeAddressTail(SAPData* ap, const std::string& area) const
{
    const size_t first = area.find(',');
    const size_t second = first == std::string::npos ? first : area.find(',', first + 1);
    const std::string tail = second == std::string::npos ? std::string() : area.substr(second);
    std::memset(ap->addressTail, 0, sizeof ap->addressTail);
    // Sent back cut, the tail would change: the address and the mask are then not read either.
    if (tail.size() > sizeof ap->addressTail) {
        Log()->dbgPrintf(DBG_WARNING, "queryATResp", 0,
                         "%s: %d bytes after the mask, more than %d kept: address and mask not read",
                         m_commands[AT::AT_SYSIPSET].c_str(), int(tail.size()), int(sizeof ap->addressTail));
        ap->held &= ~uint32_t(AP_IP | AP_MASK);
        return;
    }
    std::memcpy(ap->addressTail, tail.data(), tail.size());
}

void CKTRWiFiPaser::storeNumber(SAPData* ap, int32_t* field, const std::string& value, AP_SETTING setting,
                                AT::INDEX command) const
{
    // A blank or a word read as 0 would pass for automatic, or for a port.
    *field = 0;
    ap->held &= ~uint32_t(setting);
    if (readInt(value, command, field))
        ap->held |= setting;
}

void CKTRWiFiPaser::storeText(char* field, size_t size, const std::string& value, AT::INDEX command) const
{
    // A text that fills the field has no NUL: readers stop at the field's end.
    std::memset(field, 0, size);
    std::memcpy(field, value.data(), std::min(size, value.size()));
    if (value.size() > size)
        LogCut(m_commands[command], value.size(), size);
}
