/*
 * Turns lines on stdin into changes to the shared SSimKnobs or into signals for the rest of the
 * simulator. start ignores SIGTTIN and watches stdin; onReadable reads what is there, lets
 * m_cutter join pieces into whole lines, and passes each one, line end cut and blanks collapsed,
 * to onCommand, which logs it and hands its words to execute. execute picks a rule by the first
 * word and the word count: plain values go straight into the knobs, and anything the simulator
 * must act on goes out as a signal. onCommand also works when called directly, without start.
 */
#include "KnobConsole.h"

#include "DeviceReplies.h"
#include "DeviceState.h"
#include "GnssSentences.h"
#include "Knobs.h"
#include "SimLog.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace Sim {

namespace {

// A command name and the bool member of SSimKnobs it sets; setSwitch writes through the member
// pointer.
struct SSwitch
{
    const char* name;
    bool SSimKnobs::*knob;
};

// The knobs set by "NAME on" or "NAME off"; a two-word command that matches no other rule lands
// here.
constexpr SSwitch Switches[] = {
    {"split", &SSimKnobs::split},
    {"bad-checksums", &SSimKnobs::badChecksums},
    {"silence", &SSimKnobs::silence},
    {"ignore-switch", &SSimKnobs::ignoreSwitch},
    {"no-dump-end", &SSimKnobs::noDumpEnd},
    {"wifi-unfinished", &SSimKnobs::wifiUnfinished},
    {"wifi-silent", &SSimKnobs::wifiSilent},
    {"wifi-half", &SSimKnobs::wifiHalf},
    {"wifi-endless", &SSimKnobs::wifiEndless},
    {"ignore-leave", &SSimKnobs::ignoreLeaves},
    {"cut-version", &SSimKnobs::cutVersion},
    {"ignore-settings", &SSimKnobs::ignoreSettings},
    {"mixed-line-ends", &SSimKnobs::mixedLineEnds},
    {"garbled-properties", &SSimKnobs::garbledProperties},
    {"number-blanks", &SSimKnobs::numberBlanks},
    {"scan-status", &SSimKnobs::scanStatus},
    {"worded-switch", &SSimKnobs::wordedSwitch},
    {"module-words", &SSimKnobs::moduleWords},
    {"link-signal", &SSimKnobs::linkSignal},
};

// "on" or "off"; -1 for anything else.
int onOff(const QByteArray& word)
{
    return word == "on" ? 1 : word == "off" ? 0 : -1;
}

} // namespace

// Keeps a reference, so the knobs must outlive the console, and every other holder of that
// reference sees the changes made here.
CKnobConsole::CKnobConsole(SSimKnobs& knobs)
    : m_knobs(knobs)
{
}

void CKnobConsole::start()
{
    // A background job that reads its terminal would be stopped; ignored, the read fails and
    // the console ends instead.
    std::signal(SIGTTIN, SIG_IGN);
    // Calling start again replaces the notifier and its connection.
    m_notifier = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &CKnobConsole::onReadable);
}

void CKnobConsole::onReadable()
{
    char buffer[1024];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // A read that was interrupted or found nothing ready is tried again on the next activation.
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // End of input or any other error turns the notifier off for good; the knobs keep their last
    // values.
    if (count <= 0) {
        m_notifier->setEnabled(false);
        Log::note(QStringLiteral("stdin ended: no more commands"));
        return;
    }
    // The cutter keeps a partial line until its end arrives; simplified() collapses runs of blanks
    // and trims, so split(' ') later yields no empty words.
    for (const QByteArray& line : m_cutter.append(QByteArray(buffer, static_cast<int>(count))))
        onCommand(WithoutLineEnd(line).simplified());
}

void CKnobConsole::onCommand(const QByteArray& line)
{
    // Empty lines are skipped without a log entry.
    if (line.isEmpty())
        return;
    Log::note(QStringLiteral("command: ") + QString::fromLatin1(line));
    if (!execute(line.split(' ')))
        Log::note(QStringLiteral("unknown command: ") + QString::fromLatin1(line));
}

bool CKnobConsole::execute(const QByteArrayList& words)
{
    // words is never empty here, because onCommand passes only non-empty lines.
    const QByteArray& name = words[0];
    // "when" comes first because it takes any number of words: "when ABC reply-drop cfg 2" sends
    // prefix "ABC" and command "reply-drop cfg 2".
    if (name == "when") {
        if (words.size() < 3)
            return false;
        emit signalWhen(words[1], words.mid(2).join(' '));
        return true;
    }
    if (words.size() == 1) {
        if (name == "unplug")
            emit signalUnplug();
        else if (name == "count")
            emit signalCount();
        else if (name == "replay-dump")
            emit signalReplayDump({});
        else if (name == "keep-dump")
            emit signalKeepDump();
        else if (name == "replay-kept")
            emit signalReplayKept();
        else if (name == "late-leave")
            emit signalLateLeave();
        else if (name == "quit")
            emit signalQuit();
        else
            return false;
        return true;
    }
    // Any other three-word command can only be a reply knob.
    if (words.size() == 3)
        return setReplyKnob(words);
    if (words.size() != 2)
        return false;
    const QByteArray& argument = words[1];
    bool isNumber = false;
    // Parsed once for all the rules below; each rule checks isNumber or state itself.
    const int number = argument.toInt(&isNumber);
    const int state = onOff(argument);
    // Order matters where a name has several forms: "wifi-hold on|off" is tried before "echo" and
    // "step", and "ignore-leave on|off" misses "once" and reaches the switch table at the end.
    // long-run gets 0 from toLongLong for a non-number, so such text is refused.
    if (name == "passthrough" && state >= 0)
        emit signalPassThrough(state == 1);
    else if (name == "model" && isNumber && number >= 0 && number <= 2)
        emit signalModel(number);
    else if (name == "rate-factor" && isNumber && number >= 1 && number <= MaxRateFactor)
        m_knobs.rateFactor = number;
    else if (name == "line-delay" && isNumber && number >= 0 && number <= MaxLineDelayMs)
        m_knobs.lineDelayMs = number;
    else if (name == "wifi-answer-delay" && isNumber && number >= 0 && number <= MaxLineDelayMs)
        m_knobs.wifiAnswerDelayMs = number;
    else if (name == "wifi-echo-delay" && isNumber && number >= 0 && number <= MaxLineDelayMs)
        m_knobs.wifiEchoDelayMs = number;
    else if (name == "long-run" && argument.toLongLong() > 0 && argument.toLongLong() <= MaxLongRun)
        emit signalLongRun(argument.toLongLong());
    else if (name == "replay-dump")
        emit signalReplayDump(argument);
    else if (name == "unit" && IsSerialNumber(argument))
        emit signalUnit(argument);
    else if (name == "ignore-leave" && argument == "once")
        m_knobs.ignoreNextLeave = true;
    else if (name == "wifi-hold" && state >= 0)
        emit signalWiFiHold(state == 1, false);
    else if (name == "wifi-hold" && argument == "echo")
        emit signalWiFiHold(true, true);
    else if (name == "wifi-hold" && argument == "step")
        emit signalWiFiLetGo();
    else if (name == "leave-answer")
        return LeaveAnswerNamed(argument, &m_knobs.leaveAnswer);
    else if (name == "gnss")
        return GnssReceiverNamed(argument, &m_knobs.gnss);
    else if (name == "dump-wording")
        return DumpWordingNamed(argument, &m_knobs.dumpWording);
    else if (name == "end-wording")
        return EndWordingNamed(argument, &m_knobs.endWording);
    else if (name == "line-end")
        return LineEndNamed(argument, &m_knobs.lineEnd);
    else if (name == "gnss-sentences")
        return GnssSentencesNamed(argument, &m_knobs.gnssSentences);
    else if (name == "gnss-sky")
        return GnssSkyNamed(argument, &m_knobs.gnssSky);
    else if (name == "gnss-talker" && IsGnssTalker(argument))
        m_knobs.gnssTalker = argument;
    else if (name == "own-interval" && isNumber && number >= 1 && number <= MaxOwnInterval)
        m_knobs.ownInterval = number;
    else
        return state >= 0 && setSwitch(name, state == 1);
    return true;
}

bool CKnobConsole::setReplyKnob(const QByteArrayList& words)
{
    // The second word names the kind; an unknown kind rejects the command before its value is
    // read.
    const REPLY_KIND kind = ReplyKindNamed(words[1]);
    if (kind == REPLY_KINDS)
        return false;
    // One knob per kind, changed in place.
    SReplyKnob& knob = m_knobs.replies[kind];
    bool isNumber = false;
    const int number = words[2].toInt(&isNumber);
    const int state = onOff(words[2]);
    // reply-drop has no upper bound. reply-hold takes on or off to hold or release, step to let
    // one held answer go whole, and part to let it go except its last line.
    if (words[0] == "reply-delay" && isNumber && number >= 0 && number <= MaxLineDelayMs)
        knob.delayMs = number;
    else if (words[0] == "reply-double" && state >= 0)
        knob.doubled = state == 1;
    else if (words[0] == "reply-drop" && isNumber && number >= 0)
        knob.dropped = number;
    else if (words[0] == "reply-hold" && state >= 0)
        emit signalReplyHold(kind, state == 1);
    else if (words[0] == "reply-hold" && (words[2] == "step" || words[2] == "part"))
        emit signalReplyStep(kind, words[2] == "step");
    else
        return false;
    return true;
}

bool CKnobConsole::setSwitch(const QByteArray& name, bool on)
{
    // Linear search of the table; an unknown name leaves every knob unchanged.
    for (const SSwitch& each : Switches) {
        if (name == each.name) {
            m_knobs.*each.knob = on;
            return true;
        }
    }
    return false;
}

} // namespace Sim
