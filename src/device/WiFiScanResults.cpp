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
// SSID, BSSID, a number, RSSI and security need four commas.
constexpr long FieldCommas = 4;

// The field that starts at the position, up to the next comma or the end; the position moves
// past the comma.
std::string NextField(const std::string& line, size_t* position)
{
    const size_t start = std::min(*position, line.size());
    size_t end = line.find(',', start);
    if (end == std::string::npos)
        end = line.size();
    *position = end + 1;
    return line.substr(start, end - start);
}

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

// Where the BSSID begins: a name may hold commas, a BSSID has its own form. The second field
// when no field after the first has that form.
size_t BssidStart(const std::string& line)
{
    const size_t second = line.find(',') + 1;
    for (size_t start = second; start != 0; start = line.find(',', start) + 1) {
        size_t position = start;
        if (IsBssid(NextField(line, &position)))
            return start;
    }
    return second;
}

bool ReadInt(const std::string& text, int32_t* out)
{
    return DeviceField::ReadInt(text.c_str(), std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::max(), out);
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
        if (bare == ListEnd || bare == '>' + ListEnd)
            continue;
        if (std::count(line.begin(), line.end(), ',') < FieldCommas) {
            Log()->dbgPrintf(DBG_INFO, "scanDataPaser", 0, "Not an access point:%s", line.c_str());
            continue;
        }
        size_t position = BssidStart(line);
        SClientAPData point;
        point.ssid = line.substr(0, position - 1);
        point.bssid = NextField(line, &position);
        const bool numbers = ReadInt(NextField(line, &position), &point.field3)
                             && ReadInt(NextField(line, &position), &point.rssi);
        if (!numbers) {
            Log()->dbgPrintf(DBG_WARNING, "scanDataPaser", 0, "Access point with a number out of range:%s",
                             line.c_str());
            continue;
        }
        const std::string security = NextField(line, &position);
        point.security = security.substr(0, security.find_first_of("\r\n"));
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
