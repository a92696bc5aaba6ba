// How the Wi-Fi reply parser reads the scan reply into the list of access points.
#include "device/CKTRWiFiPaser.h"
#include "device/DeviceFields.h"

#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

using WiFiScope::SClientAPData;
using WiFiScope::SClientAPInfoStruct;
using WiFiScope::SCmdProcData;
using WiFiScope::SWiFiData;

namespace {

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

// The reply's lines before its access points: the echo and the module's answer.
constexpr int LinesBeforeList = 2;
// The echo of the marker that the program sends after the scan ends the list.
const std::string ListEnd = "WiFiScanEnd";
// After the SSID: BSSID, channel, RSSI and security.
constexpr int FixedFields = 4;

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

// A word of printable characters: "NONE", "WPA2-PSK".
bool IsSecurity(const std::string& field)
{
    return !field.empty() && std::all_of(field.begin(), field.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

bool ReadNumber(const std::string& text, int64_t min, int32_t* out)
{
    return DeviceField::ReadNumber(text.data(), text.size(), min, std::numeric_limits<int32_t>::max(), out);
}

// A row read from its right-hand end, whose fields have fixed forms; the SSID is everything
// before them, commas and all, so no name can pass for the fields of another network. Null
// when it reads, else why not.
const char* ReadRow(const std::string& row, SClientAPData* point)
{
    std::string fields[FixedFields]; // from the right: security, RSSI, channel, BSSID
    size_t end = row.size();
    for (std::string& field : fields) {
        const size_t comma = end == 0 ? std::string::npos : row.rfind(',', end - 1);
        if (comma == std::string::npos)
            return "fewer than five fields";
        field = row.substr(comma + 1, end - comma - 1);
        end = comma;
    }
    if (!IsSecurity(fields[0]))
        return "its security is no word";
    if (!ReadNumber(fields[1], std::numeric_limits<int32_t>::min(), &point->rssi))
        return "its RSSI is no number";
    if (!ReadNumber(fields[2], 0, &point->field3))
        return "its channel is no number";
    if (!IsBssid(fields[3]))
        return "no BSSID before its channel";
    point->ssid = row.substr(0, end);
    point->bssid = fields[3];
    point->security = fields[0];
    return nullptr;
}

} // namespace

void CKTRWiFiPaser::scanResp(const char* reply, int linesCut, SCmdProcData* state) const
{
    std::queue<std::string> lines;
    std::queue<SClientAPData> points;
    segmentSentence(reply, lines);
    for (int line = 0; line < LinesBeforeList && !lines.empty(); ++line)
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
