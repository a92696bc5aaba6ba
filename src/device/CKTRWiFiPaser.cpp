#include "device/CKTRWiFiPaser.h"
#include "device/CSensorConfig.h"
#include "device/DeviceFields.h"

#include "support/AnswerWord.h"

#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

using WiFiScope::SCmdProcData;
using AT = SATCommandSet;

namespace {

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

// Each CR as "\r", each LF as "\n" and a line break, so the log shows how the line ended.
std::string Printable(const char* line)
{
    std::string text;
    for (const char* c = line; *c; ++c) {
        if (*c == '\r')
            text += "\\r";
        else if (*c == '\n')
            text += "\\n\n";
        else
            text += *c;
    }
    return text;
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

bool StartsWith(const std::string& text, const char* start)
{
    return text.compare(0, std::strlen(start), start) == 0;
}

constexpr const char* ExitCommand = "AT+EXIT";
constexpr const char* ScanEnd = "WiFiScanEnd";
constexpr const char* LeaveMark = "[WIFI]";
constexpr char EchoMark = '>';

// The line without its line end.
std::string Bare(const std::string& line)
{
    const size_t end = line.find_last_not_of("\r\n");
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

// The line is the text itself, or the module's echo of it.
bool IsWholeLine(const std::string& line, const std::string& text)
{
    const std::string bare = Bare(line);
    return bare == text || bare == '>' + text;
}

bool IsSentenceStart(const char* line)
{
    return line[0] == '$' || line[0] == '!';
}

// A sentence's frame: its start, and a checksum field at its end.
bool IsSentenceFrame(const char* line)
{
    const std::string bare = Bare(line);
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    return IsSentenceStart(line) && bare.size() > 3 && bare[bare.size() - 3] == '*' && hex(bare[bare.size() - 2])
           && hex(bare.back());
}

// A sentence with its checksum right at its end.
bool IsSentence(const char* line)
{
    return IsSentenceFrame(line) && DeviceField::HasRightChecksum(line);
}

const SATCommandSet& Vocabulary()
{
    static const SATCommandSet words;
    return words;
}

bool HoldsAnswer(const std::string& line, AT::INDEX answer)
{
    return Portal::Answer::HoldsWord(line, Vocabulary()[answer]);
}

// The module's answer is a word of its line ("+ok", "Enter configuration mode +ok"); within a
// word, or in an echo, the words are the sender's text.
bool IsAnswer(const std::string& line)
{
    return HoldsAnswer(line, AT::REPLY_OK) || HoldsAnswer(line, AT::REPLY_ERR);
}

// The lines of the reply after its echo, each without its line end: the module's own words.
std::vector<std::string> LinesAfterEcho(const std::string& reply)
{
    std::vector<std::string> lines;
    size_t start = reply.find('\n');
    while (start != std::string::npos && start + 1 < reply.size()) {
        const size_t end = reply.find('\n', start + 1);
        lines.push_back(Bare(reply.substr(start + 1, end == std::string::npos ? std::string::npos : end - start)));
        start = end;
    }
    return lines;
}

} // namespace

void CKTRWiFiPaser::init()
{
    dropReply();
}

void CKTRWiFiPaser::dropReply()
{
    m_reply.clear();
    m_replyLines = 0;
    m_linesCut = 0;
    m_scanAnswered = false;
    m_state = RETRIEVE_IDLE;
    m_command = -1;
}

bool CKTRWiFiPaser::cmdProc(const char* line, SCmdProcData* state)
{
    if (!line || !state)
        return false;
    Log()->dbgPrintf(DBG_INFO, "cmdProc", 0, "[Original WiFi Sentence]%s", Printable(line).c_str());
    const bool scanAnswered = m_scanAnswered;
    const int began = retrieWiFiCommand(line);
    if (began >= 0)
        state->settingEchoed[began] = true;
    // The scan's answer answers its line; the list that follows ends with the echo of the line
    // sent after it.
    if (m_scanAnswered && !scanAnswered) {
        state->scanAnswered = true;
        ++state->moduleAnswers;
    }
    if (m_state != RETRIEVE_COMPLETE)
        return false;

    const std::string reply = m_reply;
    const int linesCut = m_linesCut;
    dropReply();
    const char* const ok = m_commands[AT::REPLY_OK].c_str();
    // An echo alone, even the one that ends a scan, is no answer of the module.
    if (answerBegins(reply, ok) || answerBegins(reply, m_commands[AT::REPLY_ERR].c_str()))
        ++state->moduleAnswers;
    if (answerBegins(reply, QueryAnswer)) {
        queryATResp(reply, linesCut, state);
    } else if (answerBegins(reply, ok)) {
        settingATResp(reply, state);
    } else {
        const int refused = refusalResp(reply, state);
        return refused >= 0 && state->askedByJob(refused);
    }
    return false;
}

std::vector<std::string> CKTRWiFiPaser::answerLines(const std::string& reply) const
{
    std::vector<std::string> lines = LinesAfterEcho(reply);
    // A scan's list may hold any text: its answer is the first answer after its echo, behind
    // the module's status lines, and the list follows it.
    if (echoCommand(reply) == AT::AT_SCAN) {
        const auto answer = std::find_if(lines.begin(), lines.end(), isScanAnswer);
        lines.erase(answer == lines.end() ? lines.begin() : answer + 1, lines.end());
    }
    return lines;
}

const std::string* CKTRWiFiPaser::answerLine(const std::vector<std::string>& lines, const char* start)
{
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [start](const std::string& line) { return Portal::Answer::HoldsWord(line, start); });
    return found == lines.end() ? nullptr : &*found;
}

bool CKTRWiFiPaser::isScanAnswer(const std::string& line)
{
    return IsAnswer(line) && !isScanRow(line);
}

bool CKTRWiFiPaser::answerBegins(const std::string& reply, const char* start) const
{
    return echoCommand(reply) >= 0 && answerLine(answerLines(reply), start) != nullptr;
}

int CKTRWiFiPaser::echoCommand(const std::string& reply) const
{
    if (reply.empty() || reply[0] != AT::EchoMark)
        return -1;
    // The name between the mark and the parameter, whole: the user's text after "=" may name
    // another command.
    const size_t nameEnd = reply.find_first_of("=\r\n");
    const std::string name = reply.substr(1, nameEnd == std::string::npos ? std::string::npos : nameEnd - 1);
    for (int index = 0; index < AT::COMMAND_COUNT; ++index) {
        if (name == m_commands[AT::INDEX(index)])
            return index;
    }
    return -1;
}

int CKTRWiFiPaser::refusalResp(const std::string& reply, SCmdProcData* state) const
{
    Log()->dbgPrintf(DBG_INFO, "cmdProc", 0, "[Else]=%s", reply.c_str());
    const int command = echoCommand(reply);
    if (command < 0 || !answerBegins(reply, m_commands[AT::REPLY_ERR].c_str()))
        return -1;
    state->settingRefused[command] = true;
    return command;
}

int CKTRWiFiPaser::retrieWiFiCommand(const std::string& line)
{
    const char* const operation = "retrieWiFiCommand";
    if (m_state == RETRIEVE_COMPLETE || line == "\r\n" || line == "\r" || line == "\n") {
        Log()->dbgPrintf(DBG_INFO, operation, 0, "%s", "Sentence Retrieve State Wrong:");
        Log()->dbgPrintf(DBG_INFO, operation, 0, "Input : %s", line.c_str());
        Log()->dbgPrintf(DBG_INFO, operation, 0, "Buffer : %s", m_reply.c_str());
        return -1;
    }
    // An echo means the module has moved on to the next command: the reply being collected lost
    // its end marker and must not swallow, or be read as, the next one.
    if (m_state == RETRIEVE_COLLECTING && isNextEcho(line)) {
        Log()->dbgPrintf(DBG_WARNING, operation, 0, "Reply of %s dropped, its end marker did not come before:%s",
                         m_commands[AT::INDEX(m_command)].c_str(), line.c_str());
        dropReply();
    }
    const bool begins = m_state == RETRIEVE_IDLE;
    if (begins) {
        // By the name in front of its parameter: the user's text may name another command.
        m_command = echoCommand(line);
        if (m_command < 0) {
            Log()->dbgPrintf(DBG_INFO, operation, 0, "Retrieve command not exist:%s", line.c_str());
            dropReply();
            return -1;
        }
    }
    const int command = begins ? m_command : -1;
    // The echo is the program's own line, whatever it holds: only the module's answer ends the reply.
    const bool ends = !begins && endsReply(line);
    if (!begins && m_command == AT::AT_SCAN && HoldsAnswer(line, AT::REPLY_OK) && !isScanRow(Bare(line)))
        m_scanAnswered = true;
    const bool fits = m_linesCut == 0 && m_replyLines + 1 <= ReplyLineLimit
                      && m_reply.size() + line.size() <= ReplyByteLimit;
    if (!fits && m_command == AT::AT_SCAN) {
        // The list keeps what fits; the rest of the reply is still its data up to its end.
        if (!ends)
            ++m_linesCut;
        m_state = ends ? RETRIEVE_COMPLETE : RETRIEVE_COLLECTING;
        return command;
    }
    if (!fits) {
        Log()->dbgPrintf(DBG_WARNING, operation, 0,
                         "Reply of %s dropped, its end marker did not come within %d lines or %d bytes",
                         m_commands[AT::INDEX(m_command)].c_str(), ReplyLineLimit, int(ReplyByteLimit));
        dropReply();
        return command;
    }
    m_reply += line;
    ++m_replyLines;
    m_state = ends ? RETRIEVE_COMPLETE : RETRIEVE_COLLECTING;
    return command;
}

bool CKTRWiFiPaser::endsReply(const std::string& line) const
{
    const bool refused = HoldsAnswer(line, AT::REPLY_ERR);
    // A refused restart says so at once.
    if (m_command == AT::AT_APPLY)
        return Contains(line, "entering learning state") || refused;
    // An SSID may hold the marker: only the echo of the marker that follows the scan ends it,
    // or a refusal as the module's answer, before its list.
    if (m_command == AT::AT_SCAN)
        return IsWholeLine(line, ScanEnd) || (!m_scanAnswered && refused && !isScanRow(Bare(line)));
    return IsAnswer(line);
}

bool CKTRWiFiPaser::isNextEcho(const std::string& line) const
{
    if (m_command != AT::AT_SCAN)
        return echoCommand(line) >= 0;
    // A scan line begins with its SSID, which may read like an echo with a parameter.
    const std::string bare = Bare(line);
    const int command = echoCommand(bare);
    return command >= 0 && bare == AT::EchoMark + m_commands[AT::INDEX(command)];
}

void CKTRWiFiPaser::settingATResp(const std::string& reply, SCmdProcData* state) const
{
    const int command = echoCommand(reply);
    if (command < 0 || !answerBegins(reply, m_commands[AT::REPLY_OK].c_str()))
        return;
    // The restart is acknowledged only by the module's line that tells it has come up.
    const std::vector<std::string> answer = answerLines(reply);
    const auto cameUp = [](const std::string& line) { return Contains(line, "br0: port 2(ath0) entering learning state"); };
    if (command == AT::AT_APPLY && std::none_of(answer.begin(), answer.end(), cameUp))
        return;
    state->settingAcked[command] = true;
}

bool CKTRWiFiPaser::isOwnOutput(const char* line)
{
    return line && (StartsWith(line, LeaveMark) || IsSentenceFrame(line));
}

bool CKTRWiFiPaser::isModuleEcho(const char* line)
{
    return line && line[0] == EchoMark;
}

bool CKTRWiFiPaser::checkCfgModeEnable(const char* line, NMEA_LINE where)
{
    if (!line)
        return s_cfgMode;
    MODE_SIGN sign = SIGN_NONE;
    // By the line's structure, as in the module's mode: the device's own lines hold values.
    if (IsWholeLine(line, ExitCommand))
        sign = SIGN_EXIT;
    else if (StartsWith(line, LeaveMark) || IsSentenceStart(line))
        sign = SIGN_LEAVE;
    // A line of the system data is the device's data, whatever words its values hold.
    const bool answer = sign == SIGN_NONE && where == LINE_ANYWHERE && IsAnswer(line)
                        && !CSensorConfig::isSystemDataLine(line);
    if (answer)
        sign = SIGN_ANSWER;
    return applyModeSign(sign, answer);
}

bool CKTRWiFiPaser::checkModuleLine(const char* line, MODULE_LINE where)
{
    if (!line)
        return s_cfgMode;
    MODE_SIGN sign = SIGN_NONE;
    const bool leaves = where == LINE_AFTER_LEAVE ? IsSentenceFrame(line) || StartsWith(line, LeaveMark)
                                                  : where == LINE_OUTSIDE_REPLY && (IsSentence(line) || StartsWith(line, LeaveMark));
    if (IsWholeLine(line, ExitCommand))
        sign = SIGN_EXIT;
    else if (leaves)
        sign = SIGN_LEAVE;
    else if (IsAnswer(line))
        sign = SIGN_ANSWER;
    return applyModeSign(sign, IsAnswer(line));
}

void CKTRWiFiPaser::resetModeCheck()
{
    s_exitAwaited = false;
    s_cfgMode = false;
}

bool CKTRWiFiPaser::applyModeSign(MODE_SIGN sign, bool answer)
{
    if (s_exitAwaited && answer) {
        s_exitAwaited = false;
        ++s_exitAnswers;
        return false;
    }
    switch (sign) {
    case SIGN_EXIT:
        s_exitAwaited = true;
        s_cfgMode = false;
        return false;
    case SIGN_LEAVE:
        // The device speaks again: an exit's answer that has not come will not, and the next
        // answer is the switch into the module's mode.
        s_exitAwaited = false;
        s_cfgMode = false;
        return false;
    case SIGN_ANSWER:
        s_cfgMode = true;
        return true;
    case SIGN_NONE:
        break;
    }
    return s_cfgMode;
}
