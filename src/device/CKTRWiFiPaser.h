#pragma once

#include "device/SATCommandSet.h"
#include "device/WiFiTypes.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <queue>
#include <string>
#include <vector>

// The Wi-Fi module's reply parser. It collects the lines of one reply, from the module's echo
// of the command line (">AT+...") to the module's answer, a line that holds "+ok" or "+err" as
// a word of its own (a scan's end marker, a restart's line), status lines of the module before
// it, and then reads the reply into the Wi-Fi state record. The echo never ends a reply, nor is
// read as its answer, whatever the user's text in it. It runs in the communication thread
// under the record's lock, so it neither sends nor takes a lock, and nobody sees half a reply.
class CKTRWiFiPaser
{
public:
    enum SENTENCE_RETRIEVE_S : int32_t
    {
        RETRIEVE_IDLE = 0,       // waiting for the first line of a reply
        RETRIEVE_COLLECTING = 1, // the end marker has not come yet
        RETRIEVE_COMPLETE = 2,
    };

    // A reply whose end marker does not come within these bounds is dropped; a scan reply keeps
    // the lines that fit, is read at its end marker and marks its list as cut.
    static constexpr int ReplyLineLimit = 200;
    static constexpr size_t ReplyByteLimit = 16 * 1024;
    // The longest value that is split into fields (addresses, password, link status).
    static constexpr size_t FieldWorkAreaSize = 1024;

    // Back to idle with an empty reply.
    void init();
    // Takes one received line of the module, ending in CR LF; logs it in printable form. An
    // echo marks its command as reached; a reply ended counts as an answer of the module. True
    // when the line completes the module's refusal of a line the job asked.
    bool cmdProc(const char* line, WiFiScope::SCmdProcData* state);
    // Whether a reply is being collected: its lines are the module's data, whatever they hold.
    bool isReplyOpen() const { return m_state == RETRIEVE_COLLECTING; }

    // Where a line received in NMEA mode stands.
    enum NMEA_LINE : int
    {
        LINE_ANYWHERE = 0,
        LINE_OF_AWAITED_TEXT = 1, // a read awaits the system data: the line is the device's
    };
    // Whether the device is in Wi-Fi configuration mode after a line received in NMEA mode: a
    // line that holds an answer as a word ("+ok", "Enter configuration mode +ok", "+err"), but
    // no line of the system data and no line while a read awaits it, switches the mode on; a
    // sentence ("$", "!"), a line that begins with "[WIFI]" and the line "AT+EXIT" switch it off,
    // and the answer to "AT+EXIT" does not switch it on again.
    static bool checkCfgModeEnable(const char* line, NMEA_LINE where = LINE_ANYWHERE);
    // The device's own output rather than the module's: a sentence by its frame (a checksum
    // spoilt on the way is still the device's), or a line that begins with "[WIFI]". The
    // module's echo of a line (">$PQLX,...") is neither.
    static bool isOwnOutput(const char* line);
    // The module's echo of a line sent to it: the line after ">".
    static bool isModuleEcho(const char* line);
    // Where a line received in Wi-Fi configuration mode stands.
    enum MODULE_LINE : int
    {
        LINE_OUTSIDE_REPLY = 0,
        LINE_IN_REPLY = 1,    // the module's data, whatever it holds
        LINE_AFTER_LEAVE = 2, // the switch back to NMEA mode has reached the device
    };
    // The same for a line received in Wi-Fi configuration mode. Only what the module says when
    // it really leaves switches the mode off: the exit line as a whole line, or, outside a
    // reply, a sentence with a right checksum or a line that begins with "[WIFI]". A reply's
    // lines (an SSID "$ailors", "!Guest" or "[WIFI] Lounge") leave the mode as it is. Once the
    // leave has reached the device, its answer ends any reply, and a sentence of its output is
    // one by its frame, whatever its checksum.
    static bool checkModuleLine(const char* line, MODULE_LINE where);
    // How many answers to the module's exit line have come since the start: each says the device
    // took a switch back to NMEA mode, however late.
    static uint32_t exitAnswers() { return s_exitAnswers; }
    // A new session: no exit's answer is awaited, and the mode is not taken as the module's.
    static void resetModeCheck();
    // The program takes the device to be in the mode given: a line that tells nothing of the
    // mode keeps that one.
    static void takeMode(bool cfgMode) { s_cfgMode = cfgMode; }

    // The scan reply: cut into lines that end in CR LF (a rest without one is dropped), each
    // line after the echo and the answer read into an access point, and the access points
    // grouped by SSID, strongest first. A line is read by its place and its fields, never by
    // what its SSID holds: "WiFiScanEnd", "+ok=" or "+err" may be a network's name.
    static void segmentSentence(const char* reply, std::queue<std::string>& lines);
    static void scanDataPaser(std::queue<std::string>& lines, std::queue<WiFiScope::SClientAPData>& points);
    static void classifyScanData(std::queue<WiFiScope::SClientAPData> points, WiFiScope::SWiFiData* data);
    // Whether the line, without its line end, reads as an access point of a scan's list: a row
    // before the scan's answer is a row, whatever words its name holds ("Free +err now").
    static bool isScanRow(const std::string& line);

private:
    // What a line tells of the mode; the two checks above read it by their own rules.
    enum MODE_SIGN
    {
        SIGN_NONE,
        SIGN_ANSWER, // the module answered: configuration mode
        SIGN_EXIT,   // the module leaves; the answer to it is awaited
        SIGN_LEAVE,  // the device speaks sentences again
    };
    static bool applyModeSign(MODE_SIGN sign, bool answer);

    // The module's answer to a query: this, then the value.
    static constexpr const char* QueryAnswer = "+ok=";

    // The command of the reply that the line begins; -1 when it begins none.
    int retrieWiFiCommand(const std::string& line);
    // The lines the module answered after its echo, without their line ends: a scan's status
    // lines and answer before its list, any other reply's every line. The echo's parameter is the program's own
    // text (an SSID "+ok=x" or "+err") and no answer.
    std::vector<std::string> answerLines(const std::string& reply) const;
    // A scan's answer: a line that holds the answer word and is no row of its list.
    static bool isScanAnswer(const std::string& line);
    // The first of the lines that holds the answer word; null for none.
    static const std::string* answerLine(const std::vector<std::string>& lines, const char* start);
    // Whether the reply has an echo and a line of its answer holds the answer word.
    bool answerBegins(const std::string& reply, const char* start) const;
    // The command that the reply's echo names: the mark, then the command's name whole up to the
    // parameter or the line's end; -1 for none.
    int echoCommand(const std::string& reply) const;
    // The command refused; -1 when the reply refuses none.
    int refusalResp(const std::string& reply, WiFiScope::SCmdProcData* state) const;
    // Forgets the reply being collected.
    void dropReply();
    // Whether the line, after the echo, ends the reply: it holds the module's answer.
    bool endsReply(const std::string& line) const;
    // An echo while a reply is open: the module has moved on to the next command.
    bool isNextEcho(const std::string& line) const;

    // linesCut: lines of a scan reply that passed the bounds.
    void queryATResp(const std::string& reply, int linesCut, WiFiScope::SCmdProcData* state) const;
    void settingATResp(const std::string& reply, WiFiScope::SCmdProcData* state) const;
    void stationLinkResp(const std::string& value, WiFiScope::SCmdProcData* state) const;
    void cientAPCntStatus(const char* value, WiFiScope::SWiFiData* data) const;
    void scanResp(const std::string& reply, int linesCut, WiFiScope::SCmdProcData* state) const;
    // Reads the integer for the command, a number and nothing else; false, with a log line, when
    // it is no 32-bit number.
    bool readInt(const std::string& value, SATCommandSet::INDEX command, int32_t* out) const;
    // A DHCP switch as its number; one that is no number is answered but not known.
    void readSwitch(const std::string& value, SATCommandSet::INDEX command, int32_t* out) const;
    // What the address line holds after the mask, from the work area; too long to keep whole,
    // the address and the mask lose their bits.
    void storeAddressTail(WiFiScope::SAPData* ap, const std::string& area) const;
    // A number setting and its bit: held only when the value is a number and nothing else.
    void storeNumber(WiFiScope::SAPData* ap, int32_t* field, const std::string& value, WiFiScope::AP_SETTING setting,
                     SATCommandSet::INDEX command) const;
    // The value as far as the field work area holds it; a longer one is cut and logged.
    std::string workArea(const std::string& value, SATCommandSet::INDEX command) const;
    // Replaces the field's text; a value longer than the field is cut and logged.
    void storeText(char* field, size_t size, const std::string& value, SATCommandSet::INDEX command) const;
    // An access point setting's field and its bit: held only when the value fits whole, and is
    // not blank unless a blank is a value.
    void storeSetting(WiFiScope::SAPData* ap, char* field, size_t size, const std::string& value,
                      WiFiScope::AP_SETTING setting, SATCommandSet::INDEX command, bool blankIsValue = false) const;
    template <size_t N>
    void storeSetting(WiFiScope::SAPData* ap, char (&field)[N], const std::string& value,
                      WiFiScope::AP_SETTING setting, SATCommandSet::INDEX command, bool blankIsValue = false) const
    {
        storeSetting(ap, field, N, value, setting, command, blankIsValue);
    }
    template <size_t N>
    void storeText(char (&field)[N], const std::string& value, SATCommandSet::INDEX command) const
    {
        storeText(field, N, value, command);
    }

    SENTENCE_RETRIEVE_S m_state = RETRIEVE_IDLE;
    std::string m_reply;
    int m_replyLines = 0;
    // Lines of a scan reply past the bounds, not kept.
    int m_linesCut = 0;
    // The scan has been answered: what follows is its list, and a refusal in it is a name.
    bool m_scanAnswered = false;
    int m_command = -1;
    SATCommandSet m_commands;

    // Process-wide: both receive paths share them.
    static inline std::atomic<bool> s_exitAwaited{false};
    static inline std::atomic<uint32_t> s_exitAnswers{0};
    static inline std::atomic<bool> s_cfgMode{false};
};
