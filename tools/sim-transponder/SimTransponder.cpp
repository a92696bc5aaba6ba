/*
 * The simulated transponder: it cuts received bytes into lines and routes each one. A line goes to
 * the query and settings handling in NMEA mode, or to the Wi-Fi module while passing through, and
 * a timer adds each simulated second's traffic. Every outgoing text goes through send, which
 * finishes the sentence, then transmit, which handles line ends, silence and logging, then
 * CSimOutput. prepare loads the model, the module and the traffic, and start calls it before
 * opening the port and starting the tick. Runtime commands change m_options.knobs and the held
 * queues, and the next line handled sees those changes.
 */
#include "SimTransponder.h"

#include "DeviceProgramming.h"
#include "DeviceReplies.h"
#include "FactorySettings.h"
#include "Sentence.h"
#include "SimLog.h"

#include <utility>

namespace Sim {

namespace {

// These are compared with the sentence body that Sentence::check yields, empty fields included.
const QByteArray SwitchOn = "$PDBG,163,1,,,,,,";
const QByteArray SwitchOff = "$PDBG,163,0,,,,,,";
const QByteArray ScanCommand = "AT+SCAN";
const QByteArray ScanStatus = "Scanning, please wait";
// A line of a reply that never ends comes this often.
constexpr int EndlessLineMs = 250;

} // namespace

CSimTransponder::CSimTransponder(const CFactorySettings& settings, const SSimOptions& options)
    : m_settings(settings)
    , m_options(options)
    , m_output(m_port, m_options.knobs, options.seed)
    , m_passThrough(options.passThrough)
{
    connect(&m_port, &CSimPort::signalReceived, this, &CSimTransponder::onReceived);
    connect(&m_port, &CSimPort::signalClosed, this, [] { Log::note(QStringLiteral("the link is gone")); });
    connect(&m_tick, &QTimer::timeout, this, &CSimTransponder::onTick);
    m_endless.setInterval(EndlessLineMs);
    connect(&m_endless, &QTimer::timeout, this, &CSimTransponder::onEndlessLine);
}

bool CSimTransponder::prepare(QString* error)
{
    // The model comes first, then the module and the traffic from the settings, then the option
    // overrides. An override key the module lacks fails the whole preparation.
    if (!loadModel(m_options.model, error))
        return false;
    if (!m_module.load(m_settings) || !m_traffic.load(m_settings)) {
        *error = QStringLiteral("the factory settings lack the Wi-Fi module or the traffic, or garble them");
        return false;
    }
    if (!m_options.accessPoints.isEmpty() && !m_module.loadAccessPoints(m_options.accessPoints, error))
        return false;
    for (const auto& value : m_options.wifiValues) {
        if (!m_module.overrideValue(value.first, value.second)) {
            *error = QStringLiteral("the Wi-Fi module has no value for ") + QString::fromLatin1(value.first);
            return false;
        }
    }
    for (const QByteArray& line : m_options.wifiRefused)
        m_module.refuse(line);
    for (const QByteArray& line : m_options.wifiLost)
        m_module.lose(line);
    // Traffic times are this instant plus the simulated second, whatever the pace.
    m_startUtc = QDateTime::currentDateTimeUtc();
    return true;
}

bool CSimTransponder::start(QString* error)
{
    if (!prepare(error))
        return false;
    const bool opened = m_options.port.isEmpty() ? m_port.openPseudoTerminal(error)
                                                 : m_port.openPath(m_options.port, error);
    if (!opened)
        return false;
    // One tick per simulated second: with rateFactor 4 it fires every 250 ms.
    m_tick.start(1000 / m_options.knobs.rateFactor);
    Log::note(QStringLiteral("model %1 on %2").arg(m_state.model).arg(m_port.path()));
    return true;
}

QByteArray CSimTransponder::counts() const
{
    return "sent " + QByteArray::number(static_cast<qulonglong>(m_output.sentLines())) + " dropped "
           + QByteArray::number(static_cast<qulonglong>(m_output.droppedLines()));
}

bool CSimTransponder::loadModel(int model, QString* error)
{
    SDeviceState state;
    if (!LoadDeviceState(m_settings, model, &state, error))
        return false;
    // A negative MMSI option keeps the settings' own value.
    if (m_options.mmsi >= 0)
        state.mmsi = static_cast<uint32_t>(m_options.mmsi);
    if (!m_options.serial.isEmpty())
        state.setSerial(m_options.serial);
    // The state is replaced only on success, so a failed load leaves the current unit as it was.
    m_state = state;
    return true;
}

void CSimTransponder::onUnit(const QByteArray& serial)
{
    QString error;
    // loadModel reads m_options.serial, so the new serial goes in first and is put back if the
    // load fails.
    const QByteArray before = std::exchange(m_options.serial, serial);
    if (loadModel(m_state.model, &error)) {
        Log::note(QStringLiteral("now another unit, serial number %1, in its factory state")
                      .arg(QString::fromLatin1(serial)));
        return;
    }
    m_options.serial = before;
    Log::note(error);
}

void CSimTransponder::onWhen(const QByteArray& prefix, const QByteArray& command)
{
    // Triggers are kept in order and each fires once.
    m_whens.append({prefix, command});
}

void CSimTransponder::onModel(int model)
{
    QString error;
    if (loadModel(model, &error))
        Log::note(QStringLiteral("now model %1, in its factory state").arg(model));
    else
        Log::note(error);
}

void CSimTransponder::onPassThrough(bool on)
{
    m_passThrough = on;
}

void CSimTransponder::onUnplug()
{
    m_output.clear();
    m_port.close();
    Log::note(QStringLiteral("unplugged"));
}

void CSimTransponder::onLongRun(qint64 bytes)
{
    Log::note(QStringLiteral("long run of %1 bytes").arg(bytes));
    m_output.sendRun(bytes);
}

void CSimTransponder::onReplayDump(const QByteArray& onPrefix)
{
    if (!onPrefix.isEmpty()) {
        m_replayOn = onPrefix;
        return;
    }
    // The replayed lines go through send again, so the knobs in force now, such as bad checksums
    // or line ends, apply to them.
    if (m_lastDump.isEmpty()) {
        Log::note(QStringLiteral("no system data sent yet: nothing to replay"));
        return;
    }
    Log::note(QStringLiteral("replaying the last system data"));
    for (const QByteArray& text : m_lastDump)
        send(text);
}

void CSimTransponder::onKeepDump()
{
    m_keptDump = m_lastDump;
    Log::note(QStringLiteral("%1 lines of system data kept").arg(m_keptDump.size()));
}

void CSimTransponder::onReplayKept()
{
    Log::note(QStringLiteral("replaying the kept system data"));
    for (const QByteArray& text : m_keptDump)
        send(text);
}

void CSimTransponder::onReceived(const QByteArray& bytes)
{
    // The long-run knob plays once, on the first bytes the program sends.
    if (!m_programHeard && m_options.knobs.longRun > 0)
        onLongRun(m_options.knobs.longRun);
    m_programHeard = true;
    for (const QByteArray& received : m_cutter.append(bytes)) {
        const Log::Batch withAnswers;
        Log::in(received);
        const QByteArray line = WithoutLineEnd(received);
        if (line.isEmpty())
            continue;
        // The replay trigger fires once and is cleared before the replay. The replay goes out
        // ahead of the line's own answer.
        if (!m_replayOn.isEmpty() && line.startsWith(m_replayOn)) {
            m_replayOn.clear();
            onReplayDump({});
        }
        // Every trigger whose prefix matches fires and is removed; i stays put because takeAt
        // shifts the next one into place.
        for (int i = 0; i < m_whens.size();) {
            if (!line.startsWith(m_whens[i].first)) {
                ++i;
                continue;
            }
            emit signalCommandDue(m_whens.takeAt(i).second);
        }
        // The mode is read per line, so after a switch the later lines of the same batch take the
        // new path.
        if (m_passThrough)
            onModuleLine(line);
        else
            onSentence(line);
    }
}

void CSimTransponder::onSentence(const QByteArray& line)
{
    QByteArray sentence;
    // Only sentences with a valid checksum get any answer or take effect.
    switch (Sentence::check(line, &sentence)) {
    case Sentence::CHECK_RESULT::NO_CHECKSUM:
        Log::note(QStringLiteral("no sentence with a checksum: not answered"));
        return;
    case Sentence::CHECK_RESULT::WRONG_CHECKSUM:
        Log::note(QStringLiteral("wrong checksum: not answered"));
        return;
    case Sentence::CHECK_RESULT::VALID:
        break;
    }
    // The Wi-Fi switch is checked before any query, and a handled switch gets no further answer.
    if (onSwitch(sentence))
        return;
    const QByteArrayList answer = AnswerQuery(m_state, sentence, m_options.knobs);
    // The system data is kept before the reply knobs act, so it can be replayed even when its
    // reply was dropped or held. Mixed line ends bypass the reply knobs.
    if (IsSystemDataQuery(sentence)) {
        m_lastDump = answer;
        if (m_options.knobs.mixedLineEnds) {
            sendMixedLineEnds(answer);
            return;
        }
    }
    if (!answer.isEmpty()) {
        sendReply(ReplyKindOf(sentence), answer);
        return;
    }
    // An empty answer means the sentence was no query, so it is tried as a setting.
    if (m_options.knobs.ignoreSettings) {
        Log::note(QStringLiteral("settings ignored"));
        return;
    }
    if (!ApplyProgramming(m_state, sentence))
        Log::note(QStringLiteral("not a sentence this device knows: not answered"));
}

void CSimTransponder::sendReply(REPLY_KIND kind, const QByteArrayList& answer)
{
    // REPLY_KINDS stands for a reply that no knob governs: it goes out at once.
    if (kind == REPLY_KINDS) {
        for (const QByteArray& text : answer)
            send(text);
        return;
    }
    SReplyKnob& knob = m_options.knobs.replies[kind];
    // dropped counts answers, not lines: one step drops a whole multi-line reply.
    if (knob.dropped > 0) {
        --knob.dropped;
        Log::note(QStringLiteral("%1 reply lines dropped").arg(answer.size()));
        return;
    }
    QByteArrayList lines;
    for (const QByteArray& text : answer)
        lines += knob.doubled ? QByteArrayList{text, text} : QByteArrayList{text};
    if (knob.held) {
        Log::note(QStringLiteral("%1 reply lines held").arg(lines.size()));
        m_heldReplies[kind].append(lines);
        return;
    }
    if (knob.delayMs <= 0) {
        for (const QByteArray& text : lines)
            send(text);
        return;
    }
    // Each reply gets its own timer, so other output goes out meanwhile and replies are not queued
    // behind each other.
    QTimer::singleShot(knob.delayMs, this, [this, lines] {
        for (const QByteArray& text : lines)
            send(text);
    });
}

void CSimTransponder::onReplyHold(int kind, bool on)
{
    if (kind < 0 || kind >= REPLY_KINDS)
        return;
    m_options.knobs.replies[kind].held = on;
    if (on)
        return;
    // Every held answer of this kind goes out in the order made, with no further delay.
    const QList<QByteArrayList> held = std::exchange(m_heldReplies[kind], {});
    QByteArrayList lines;
    for (const QByteArrayList& answer : held)
        lines += answer;
    Log::note(QStringLiteral("%1 held reply lines let go").arg(lines.size()));
    for (const QByteArray& text : lines)
        send(text);
}

void CSimTransponder::onReplyStep(int kind, bool wholeAnswer)
{
    if (kind < 0 || kind >= REPLY_KINDS || m_heldReplies[kind].isEmpty())
        return;
    QByteArrayList answer = m_heldReplies[kind].takeFirst();
    // A partial step sends all but the last line and keeps that line first in the hold. For a
    // 3-line answer, 2 lines go and 1 stays.
    if (!wholeAnswer && answer.size() > 1)
        m_heldReplies[kind].prepend(QByteArrayList{answer.takeLast()});
    Log::note(QStringLiteral("%1 held reply lines let go, %2 answers still held")
                  .arg(answer.size())
                  .arg(m_heldReplies[kind].size()));
    for (const QByteArray& text : answer)
        send(text);
}

void CSimTransponder::onModuleLine(const QByteArray& line)
{
    QByteArray sentence;
    // The switch sentences are still recognized during pass-through, so the program can leave it.
    if (Sentence::check(line, &sentence) == Sentence::CHECK_RESULT::VALID && onSwitch(sentence))
        return;
    const SSimKnobs& knobs = m_options.knobs;
    if (knobs.wifiSilent) {
        Log::note(QStringLiteral("the Wi-Fi module says nothing to: ") + QString::fromLatin1(line));
        return;
    }
    m_module.setWorded(knobs.moduleWords);
    m_module.setLinkSignal(knobs.linkSignal);
    // An empty answer, not even an echo, is logged as lost and leaves the half count untouched.
    QByteArrayList answer = m_module.answer(line);
    if (answer.isEmpty()) {
        Log::note(QStringLiteral("lost on its way to the Wi-Fi module: ") + QString::fromLatin1(line));
        return;
    }
    ++m_moduleLines;
    // A module that says what it does before it answers.
    if (knobs.scanStatus && line == ScanCommand && answer.size() > 1)
        answer.insert(1, ScanStatus);
    // The echo comes first; an unfinished reply stops there, a slow module answers later.
    const QByteArray echo = answer.takeFirst();
    if (knobs.wifiEndless && !m_endless.isActive())
        m_endless.start();
    // The echo still goes out in every one of these cases; only the answer is withheld.
    if (answer.isEmpty() || knobs.wifiUnfinished || knobs.wifiEndless || (knobs.wifiHalf && m_moduleLines % 2 == 0))
        answer.clear();
    // With the echo held as well, echo and answer wait together and later go out with the answer
    // delay alone.
    if (knobs.wifiHeld && knobs.wifiHeldEcho) {
        holdModuleLines(QByteArrayList{echo} + answer);
        return;
    }
    // Module lines go to transmit directly, so no sentence finishing or checksum applies to them.
    transmit(echo + "\r\n", true, knobs.wifiEchoDelayMs);
    if (!answer.isEmpty())
        sendModuleAnswer(answer);
}

void CSimTransponder::sendModuleAnswer(const QByteArrayList& lines)
{
    if (m_options.knobs.wifiHeld) {
        holdModuleLines(lines);
        return;
    }
    for (const QByteArray& text : lines)
        transmit(text + "\r\n", true, m_options.knobs.wifiEchoDelayMs + m_options.knobs.wifiAnswerDelayMs);
}

void CSimTransponder::holdModuleLines(const QByteArrayList& lines)
{
    Log::note(QStringLiteral("%1 Wi-Fi answer lines held").arg(lines.size()));
    m_heldAnswers += lines;
}

void CSimTransponder::onWiFiHold(bool on, bool echoes)
{
    m_options.knobs.wifiHeld = on;
    // The echo is held only while the hold is on.
    m_options.knobs.wifiHeldEcho = on && echoes;
    if (!on)
        onWiFiLetGo();
}

void CSimTransponder::onWiFiLetGo()
{
    const QByteArrayList held = std::exchange(m_heldAnswers, {});
    Log::note(QStringLiteral("%1 held Wi-Fi answer lines let go").arg(held.size()));
    // Every line let go gets the answer delay, echoes held with them included.
    for (const QByteArray& text : held)
        transmit(text + "\r\n", true, m_options.knobs.wifiAnswerDelayMs);
}

void CSimTransponder::onEndlessLine()
{
    // The timer stops itself once pass-through ends or the knob is cleared.
    if (!m_passThrough || !m_options.knobs.wifiEndless) {
        m_endless.stop();
        return;
    }
    transmit("wlan0: link check " + QByteArray::number(++m_endlessLines) + "\r\n", true);
}

bool CSimTransponder::onSwitch(const QByteArray& sentence)
{
    if (sentence != SwitchOn && sentence != SwitchOff)
        return false;
    // An ignored switch still returns true, so it is not answered as a query either.
    if (!m_state.hasWiFiModule() || m_options.knobs.ignoreSwitch) {
        Log::note(QStringLiteral("Wi-Fi switch ignored"));
        return true;
    }
    const bool worded = m_options.knobs.wordedSwitch;
    if (sentence == SwitchOn) {
        m_passThrough = true;
        m_moduleLines = 0;
        send(worded ? "Enter configuration mode +ok" : "+ok");
    } else if (m_passThrough) {
        leavePassThrough();
    }
    return true;
}

void CSimTransponder::leavePassThrough()
{
    SSimKnobs& knobs = m_options.knobs;
    if (knobs.ignoreLeaves || knobs.ignoreNextLeave) {
        // The next-leave knob is used up even when every leave is ignored anyway.
        knobs.ignoreNextLeave = false;
        Log::note(QStringLiteral("switch back to NMEA mode ignored"));
        return;
    }
    answerLeave();
}

void CSimTransponder::onLateLeave()
{
    if (!m_passThrough) {
        Log::note(QStringLiteral("no switch back to NMEA mode to answer"));
        return;
    }
    Log::note(QStringLiteral("switch back to NMEA mode answered late"));
    answerLeave();
    // Its own output resumes on its next whole second, not in the same breath as the answer.
    m_tick.start();
}

void CSimTransponder::answerLeave()
{
    const SSimKnobs& knobs = m_options.knobs;
    switch (knobs.leaveAnswer) {
    case LEAVE_ANSWER::EXIT:
        send(">AT+EXIT");
        send(knobs.wordedSwitch ? "Leave configuration mode +ok" : "+ok");
        break;
    case LEAVE_ANSWER::WIFI:
        send("[WIFI] Exit configuration mode");
        break;
    case LEAVE_ANSWER::NONE:
        break;
    }
    // The mode changes after the answer lines are queued, and pending Wi-Fi answers are dropped,
    // not sent.
    m_passThrough = false;
    m_endless.stop();
    // The module's answers still held do not pass any more.
    if (!m_heldAnswers.isEmpty())
        Log::note(QStringLiteral("%1 held Wi-Fi answer lines dropped").arg(std::exchange(m_heldAnswers, {}).size()));
}

void CSimTransponder::onTick()
{
    // The interval is read on each tick, so a rate change takes effect from the next one.
    m_tick.setInterval(1000 / m_options.knobs.rateFactor);
    // The second advances even when nothing is sent, so traffic resumes at the current time and
    // position.
    const int64_t second = m_second++;
    if (m_passThrough || m_options.knobs.silence || !m_port.isOpen())
        return;
    // A faster pace is for floods: their lines are counted, not logged.
    const bool logged = m_options.knobs.rateFactor == 1;
    // Lines are logged only at the normal pace; at faster paces the output only counts them.
    for (const QByteArray& text : trafficAt(second))
        send(text, logged);
}

QByteArrayList CSimTransponder::trafficAt(int64_t second) const
{
    SStaticReport own;
    own.mmsi = m_state.mmsi;
    own.name = m_state.name;
    own.shipType = m_state.shipType;
    own.callSign = m_state.callSign;
    own.toBow = m_state.a;
    own.toStern = m_state.b;
    own.toPort = m_state.c;
    own.toStarboard = m_state.d;
    return m_traffic.linesAt(second, m_startUtc.addSecs(second), own, m_options.knobs);
}

void CSimTransponder::send(const QByteArray& text, bool logged)
{
    const QByteArray line = Sentence::finish(text, m_options.knobs.badChecksums);
    // Only sentences are held to the length limit; other text, such as system-data lines, goes out
    // at any length.
    if (Sentence::isSentence(text) && line.size() > Sentence::MaxLineLength) {
        Log::note(QStringLiteral("longer than %1 characters, not sent: ").arg(Sentence::MaxLineLength)
                  + QString::fromLatin1(line));
        return;
    }
    transmit(line, logged);
}

void CSimTransponder::sendMixedLineEnds(const QByteArrayList& texts)
{
    QByteArray piece;
    for (int i = 0; i < texts.size(); ++i) {
        QByteArray line = Sentence::finish(texts[i], m_options.knobs.badChecksums);
        if (i % 2 == 0)
            line.remove(line.size() - 2, 1);
        piece += line;
    }
    // The whole system data leaves as one piece, so the output counts it as one line.
    transmit(piece, true);
}

void CSimTransponder::transmit(const QByteArray& made, bool logged, int delayMs)
{
    QByteArray line = made;
    // A device may end its lines with LF or CR alone.
    if (m_options.knobs.lineEnd != LINE_END::CR_LF && line.endsWith("\r\n")) {
        line.chop(2);
        line += m_options.knobs.lineEnd == LINE_END::LF ? '\n' : '\r';
    }
    // Silence is applied last, so the log still shows what would have gone out.
    if (m_options.knobs.silence) {
        Log::note(QStringLiteral("silent, not sent: ") + QString::fromLatin1(line));
        return;
    }
    if (logged)
        Log::out(line);
    m_output.send(line, delayMs);
}

} // namespace Sim
