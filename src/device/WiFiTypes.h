#pragma once

#include "device/SATCommandSet.h"
#include "support/PortalStr.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

// The records that carry the Wi-Fi module's data between the device link, the reply parser and
// the main window. Character arrays hold text without a NUL when the text fills them: read
// them up to the first NUL and never past their size.
namespace WiFiScope {

enum WIFI_SYS_MODE : int32_t
{
    WIFI_SYS_MODE_UNKNOWN = -1,
    WIFI_SYS_MODE_NMEA = 0,   // the link carries sentences
    WIFI_SYS_MODE_CONFIG = 1, // the device passes text lines to and from its Wi-Fi module
};

enum WIFI_OPERATION_MODE : int32_t
{
    WIFI_OP_MODE_UNKNOWN = -1, // not reported, or no number
    WIFI_OP_MODE_ACCESS_POINT = 0,
    WIFI_OP_MODE_CLIENT = 1,
};

// A DHCP switch that the module reported as no number: neither on nor off.
constexpr int32_t WIFI_DHCP_UNKNOWN = -1;

// Main state of the main window's Wi-Fi job procedures.
enum WIFI_MAIN_PROC_S : int32_t
{
    WIFI_MAIN_START = 1,
    WIFI_MAIN_ENTER_CFG_MODE = 2,
    WIFI_MAIN_RUN_JOB = 3,
    WIFI_MAIN_RESET = 4,
    WIFI_MAIN_PENDING = 5,
    WIFI_MAIN_POWER_FAIL = 6,
};

enum WIFI_CFG_TYPE : int32_t
{
    WIFI_CFG_NONE = 0,
    WIFI_CFG_QUERY = 1,
    WIFI_CFG_AP_SETUP = 2,
    WIFI_CFG_CLIENT_SCAN = 3,
    WIFI_CFG_CLIENT_CONNECT = 4,
    WIFI_CFG_MODE_CTRL = 5,
    WIFI_CFG_FACTORY_RESET = 6,
};

// The access point settings one by one, as bits of SAPData::held.
enum AP_SETTING : uint32_t
{
    AP_SSID = 1u << 0,
    AP_IP = 1u << 1,
    AP_MASK = 1u << 2,
    AP_PORT = 1u << 3,
    AP_CHANNEL = 1u << 4,
    AP_SECURITY = 1u << 5,
    AP_PASSWORD = 1u << 6, // the WPA passphrase, without the key type in front of it
    AP_ALL = (1u << 7) - 1,
};

// Access point settings: those sent to the module, and those read back from it.
struct SAPData
{
    char ssid[32] = {};
    char ip[16] = {};
    char mask[16] = {};
    // The address line's fields after the mask, their comma in front, as the module sent them:
    // they go back with a changed address or mask, which share the line with them.
    char addressTail[64] = {};
    int32_t port = 0;
    int32_t channel = 0;
    char security[16] = {}; // "NONE" is an open network
    char password[64] = {};
    // The settings that hold a value: read soundly from the module, or to be sent to it. A
    // setting whose bit is clear holds none, whatever its field says.
    uint32_t held = 0;

    bool holds(uint32_t settings) const { return (held & settings) == settings; }
};

// The access point that the module's client is to join. The record keeps the name that the
// senders' interface gives it; code of our own calls it by the alias below.
struct SClintAPCntData
{
    std::string ssid;
    std::string security;
    std::string password;
    int32_t apIndex = -1; // of the SSID's group in the scanned list; -1 when not on it

    // A name and a security to send: a setting never goes without its value, and a hidden
    // network's row gives no name.
    bool complete() const { return !ssid.empty() && !security.empty(); }
};
using SJoinRequest = SClintAPCntData;

// The module's answer to the link status query.
enum WIFI_LINK_STATUS : int32_t
{
    WIFI_LINK_NO_REPLY = 0,
    WIFI_LINK_ASSOCIATED = 1,
    WIFI_LINK_NOT_ASSOCIATED = 2,
};

// One access point of a scan.
struct SClientAPData
{
    std::string ssid;
    std::string bssid;
    int32_t field3 = 0;
    int32_t rssi = 0;
    std::string security;
};

// The scanned access points that share one SSID, strongest first.
struct SClientAPInfoStruct
{
    std::string ssid;
    int32_t connectedIndex = -1; // the member the client is linked to
    std::vector<SClientAPData> members;
};

// A BSSID in upper case without the marks a module may write between its digits: colons,
// hyphens or dots.
inline std::string BssidDigits(const std::string& bssid)
{
    std::string digits;
    std::copy_if(bssid.begin(), bssid.end(), std::back_inserter(digits),
                 [](char c) { return c != ':' && c != '-' && c != '.'; });
    Portal::Str::UpperCase(digits.data());
    return digits;
}

// Two BSSIDs alike but for the letter case and the marks between their digits: the module may
// write its scan's and its link status's in other forms.
inline bool SameBssid(const std::string& one, const std::string& other)
{
    const std::string digits = BssidDigits(one);
    return !digits.empty() && digits == BssidDigits(other);
}

// The module's data.
struct SWiFiData
{
    char version[32] = {};
    bool wlanEnabled = false;
    bool wlanRead = false; // the switch's reply was read, as 0 or 1: else on and off are not known
    int32_t opMode = WIFI_OP_MODE_UNKNOWN; // a WIFI_OPERATION_MODE
    int32_t dhcpServer = 0;
    int32_t dhcpClient = 0;
    SAPData apSettings;
    std::string linkedBssid; // upper case
    std::string sysIp;
    std::string sysIpMore;
    std::vector<SClientAPInfoStruct> apList; // one group per SSID; the linked group first
    // The last scan reply passed the parser's bounds: apList holds only the access points that
    // came before the cut.
    bool apListCut = false;

    // The scanned network one of whose access points has the BSSID; null when none has.
    const SClientAPInfoStruct* networkOf(const std::string& bssid) const
    {
        for (const SClientAPInfoStruct& group : apList) {
            for (const SClientAPData& member : group.members) {
                if (SameBssid(member.bssid, bssid))
                    return &group;
            }
        }
        return nullptr;
    }
    bool listsNetwork(const std::string& ssid) const
    {
        return std::any_of(apList.begin(), apList.end(),
                           [&ssid](const SClientAPInfoStruct& group) { return group.ssid == ssid; });
    }
};

// The Wi-Fi state record: the module's data, the reply flags per command index, and the state
// of the Wi-Fi job that runs.
struct SCmdProcData : SWiFiData
{
    bool queryReplied[SATCommandSet::COMMAND_COUNT] = {};
    bool settingAcked[SATCommandSet::COMMAND_COUNT] = {}; // each setting answered "+ok"
    bool settingRefused[SATCommandSet::COMMAND_COUNT] = {}; // each line answered "+err"
    // The settings that the job's senders queued: each is to be acknowledged or refused.
    bool settingSent[SATCommandSet::COMMAND_COUNT] = {};
    // The module echoed the command line: it reached the module.
    bool settingEchoed[SATCommandSet::COMMAND_COUNT] = {};
    // The device link's ticket of each setting's line; 0 until it is queued.
    uint64_t settingTicket[SATCommandSet::COMMAND_COUNT] = {};
    // The scan's answer came: its list follows, up to its end.
    bool scanAnswered = false;
    bool scanDone = false;
    int32_t linkStatus = WIFI_LINK_NO_REPLY; // a WIFI_LINK_STATUS
    bool linkCheck = true;  // cleared by a "Not-Associated" reply
    // The first field of the last link status reply, the BSSID of the station's access point,
    // whatever fields follow it; empty when unlinked.
    std::string linkAnswerBssid;
    bool queryWanted[SATCommandSet::COMMAND_COUNT] = {};
    int32_t mainState = WIFI_MAIN_START;
    int32_t cfgType = WIFI_CFG_QUERY;
    int32_t subState = 0;
    // When the jobs took the device out of NMEA mode: the window's seconds, on the steady clock;
    // 0 while they do not hold it.
    int64_t jobStartTime = 0;
    int64_t stepTime = 0;
    int32_t pollCount = 0;
    int32_t timeoutCount = 0; // the jobs were stopped on a limit since they took the device
    int32_t sysMode = WIFI_SYS_MODE_UNKNOWN;
    // The module's answers (a reply ended by its answer), and the device link's highest ticket
    // gone when the last of them came: every line up to it is answered.
    uint32_t moduleAnswers = 0;
    uint64_t answeredTicket = 0;

    // The job asked the line itself: a setting it sent, or the scan or the link status, which
    // only the jobs ask. A refusal of any other line is not the job's.
    bool askedByJob(int command) const
    {
        return settingSent[command] || (SATCommandSet::isQuery(command) && !queryWanted[command]);
    }
    // The setting's line left for the module: echoed by it, or written to the device while the
    // link had written up to the ticket given. One queued behind a refusal, or cut off with the
    // link, never went out.
    bool settingWentOut(int command, uint64_t ticketWritten) const
    {
        return settingEchoed[command] || (settingTicket[command] != 0 && settingTicket[command] <= ticketWritten);
    }
    // A line the job asked was refused.
    bool jobLineRefused() const
    {
        for (int command = 0; command < SATCommandSet::COMMAND_COUNT; ++command) {
            if (settingRefused[command] && askedByJob(command))
                return true;
        }
        return false;
    }
};

} // namespace WiFiScope
