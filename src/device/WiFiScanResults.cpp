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

// Six pairs of hexadecimal digits between colons or between hyphens: the form by which a
// BSSID is told from the words of a name.
bool IsBssidForm(const std::string& field)
{
    constexpr size_t Length = 17;
    if (field.size() != Length || (field[2] != ':' && field[2] != '-'))
        return false;
    for (size_t i = 0; i < Length; ++i) {
        const bool separator = i % 3 == 2;
        if (separator ? field[i] != field[2] : !std::isxdigit(static_cast<unsigned char>(field[i])))
            return false;
    }
    return true;
}

// Printable text, or none for an open network: "NONE", "WPA2-PSK", "WPA2 PSK", "".
bool IsSecurity(const std::string& field)
{
    return std::all_of(field.begin(), field.end(), [](char c) { return c >= ' ' && c < 0x7f; });
}

// Up to the first character that is no digit: "-48dBm" is -48.
bool ReadNumber(const std::string& text, int64_t min, int32_t* out)
{
    return DeviceField::ReadLeadingNumber(text.data(), text.size(), min, std::numeric_limits<int32_t>::max(), out);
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

// A row read by its fields: SSID, BSSID (text to its comma, any form), channel, RSSI and
// security (empty for an open network). A name may hold commas: where a field of a BSSID's form
// has three fields after it, and a module's own fields after those but fewer than a network's,
// the SSID is everything before it. A name that holds another network's row, with more fields
// after it than a module adds, is not listed: joined, it would be sent as the name in it.
// Null when the row reads, else why not.
const char* ReadRow(const std::string& row, SClientAPData* point)
{
    const std::vector<std::pair<size_t, std::string>> fields = FieldsOf(row);
    if (fields.size() < FixedFields + 1)
        return "fewer than five fields";
    size_t formed = fields.size() - FixedFields;
    while (formed > 0 && !IsBssidForm(DeviceField::Trimmed(fields[formed].second)))
        --formed;
    const size_t bssid = formed == 0 ? 1 : formed;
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

bool CKTRWiFiPaser::isScanRow(const std::string& line)
{
    SClientAPData point;
    return ReadRow(line, &point) == nullptr;
}

void CKTRWiFiPaser::scanResp(const std::string& reply, int linesCut, SCmdProcData* state) const
{
    std::queue<std::string> lines;
    std::queue<SClientAPData> points;
    segmentSentence(reply.c_str(), lines);
    // Every line after the echo but the module's answer is read as a row, before the answer
    // too: status lines, which are none, are logged with the rows not listed.
    const size_t answer = answerLines(reply).size();
    std::queue<std::string> rows;
    for (size_t line = 0; !lines.empty(); lines.pop(), ++line) {
        if (line != 0 && line != answer)
            rows.push(std::move(lines.front()));
    }
    scanDataPaser(rows, points);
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
