// How the Wi-Fi reply parser reads the scan reply into the list of access points.
#include "device/CKTRWiFiPaser.h"
#include "device/DeviceFields.h"

#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

using WiFiScope::SClientAPData;
using WiFiScope::SClientAPInfoStruct;
using WiFiScope::SCmdProcData;
using WiFiScope::SWiFiData;

namespace {

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

// The echo of the marker that the program sends after the scan ends the list.
const std::string ListEnd = "WiFiScanEnd";
// After the SSID: BSSID, channel, RSSI and security.
constexpr size_t FixedFields = 4;
// Fields of the module's own that may follow the security: fewer than FixedFields.
constexpr size_t ModuleFieldsMax = FixedFields - 1;

// Six pairs of hexadecimal digits between colons.
bool IsBssid(const std::string& field)
{
    constexpr size_t Length = 17;
    if (field.size() != Length)
        return false;
    for (size_t i = 0; i < Length; ++i) {
        const bool colon = i % 3 == 2;
        if (colon ? field[i] != ':' : !std::isxdigit(static_cast<unsigned char>(field[i])))
            return false;
    }
    return true;
}

// Printable text: "NONE", "WPA2-PSK", "WPA2 PSK".
bool IsSecurity(const std::string& field)
{
    return !field.empty() && std::all_of(field.begin(), field.end(), [](char c) { return c >= ' ' && c < 0x7f; });
}

bool ReadNumber(const std::string& text, int64_t min, int32_t* out)
{
    return DeviceField::ReadNumber(text.data(), text.size(), min, std::numeric_limits<int32_t>::max(), out);
}

// The row's fields at its commas, with the place in the row where each begins.
std::vector<std::pair<size_t, std::string>> FieldsOf(const std::string& row)
{
    std::vector<std::pair<size_t, std::string>> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = row.find(',', start);
        fields.emplace_back(start, row.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

// A row read by its fixed fields (BSSID, channel, RSSI, security) from its right-hand end. Its
// BSSID is its last field of that form that three fields follow; the SSID is everything before
// it, commas and all. A module may print fields of its own after the security, but fewer than a
// network's fixed fields: a name that holds another network's row then never passes for it,
// even where this module's own fields are not read. Null when the row reads, else why not.
const char* ReadRow(const std::string& row, SClientAPData* point)
{
    const std::vector<std::pair<size_t, std::string>> fields = FieldsOf(row);
    if (fields.size() < FixedFields + 1)
        return "fewer than five fields";
    size_t bssid = fields.size() - FixedFields;
    while (bssid > 0 && !IsBssid(DeviceField::Trimmed(fields[bssid].second)))
        --bssid;
    if (bssid == 0)
        return "no BSSID before its channel";
    if (fields.size() - bssid - FixedFields > ModuleFieldsMax)
        return "more fields after its security than a module adds";
    const std::string security = DeviceField::Trimmed(fields[bssid + 3].second);
    if (!IsSecurity(security))
        return "its security is no word";
    if (!ReadNumber(fields[bssid + 2].second, std::numeric_limits<int32_t>::min(), &point->rssi))
        return "its RSSI is no number";
    if (!ReadNumber(fields[bssid + 1].second, 0, &point->field3))
        return "its channel is no number";
    point->ssid = row.substr(0, fields[bssid].first - 1);
    point->bssid = DeviceField::Trimmed(fields[bssid].second);
    point->security = security;
    return nullptr;
}

} // namespace

void CKTRWiFiPaser::scanResp(const std::string& reply, int linesCut, SCmdProcData* state) const
{
    std::queue<std::string> lines;
    std::queue<SClientAPData> points;
    segmentSentence(reply.c_str(), lines);
    // The echo, the module's status lines and its answer come before the access points.
    const size_t beforeList = 1 + answerLines(reply).size();
    for (size_t line = 0; line < beforeList && !lines.empty(); ++line)
        lines.pop();
    scanDataPaser(lines, points);
    const size_t listed = points.size();
    classifyScanData(std::move(points), state);
    state->apListCut = linesCut > 0;
    if (state->apListCut)
        Log()->dbgPrintf(DBG_WARNING, "scanResp", 0,
                         "Scan reply cut at %d lines or %d bytes: %d access points listed, %d lines dropped",
                         ReplyLineLimit, int(ReplyByteLimit), int(listed), linesCut);
    state->scanDone = true;
    state->queryReplied[SATCommandSet::AT_SCAN] = false;
}

void CKTRWiFiPaser::segmentSentence(const char* reply, std::queue<std::string>& lines)
{
    if (!reply)
        return;
    const char* start = reply;
    while (const char* end = std::strstr(start, "\r\n")) {
        lines.emplace(start, size_t(end - start) + 2);
        start = end + 2;
    }
}

void CKTRWiFiPaser::scanDataPaser(std::queue<std::string>& lines, std::queue<SClientAPData>& points)
{
    for (; !lines.empty(); lines.pop()) {
        const std::string& line = lines.front();
        const std::string bare = line.substr(0, line.find_first_of("\r\n"));
        if (bare == ListEnd || bare == SATCommandSet::EchoMark + ListEnd)
            continue;
        SClientAPData point;
        if (const char* why = ReadRow(bare, &point)) {
            Log()->dbgPrintf(DBG_WARNING, "scanDataPaser", 0, "Scan row not listed, %s:%s", why, bare.c_str());
            continue;
        }
        points.push(std::move(point));
    }
}

void CKTRWiFiPaser::classifyScanData(std::queue<SClientAPData> points, SWiFiData* data)
{
    if (!data)
        return;
    std::vector<SClientAPInfoStruct>& groups = data->apList;
    groups.clear();
    for (; !points.empty(); points.pop()) {
        SClientAPData& point = points.front();
        const auto group = std::find_if(groups.begin(), groups.end(),
                                        [&point](const SClientAPInfoStruct& each) { return each.ssid == point.ssid; });
        if (group == groups.end()) {
            SClientAPInfoStruct fresh;
            fresh.ssid = point.ssid;
            fresh.members.push_back(std::move(point));
            groups.push_back(std::move(fresh));
            continue;
        }
        // Strongest first; the later of two equal ones goes first.
        std::vector<SClientAPData>& members = group->members;
        const auto stronger = std::count_if(members.begin(), members.end(),
                                            [&point](const SClientAPData& each) { return each.rssi > point.rssi; });
        members.insert(members.begin() + stronger, std::move(point));
    }
}
