#pragma once

#include "LineCutter.h"

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace Sim {

struct SSimKnobs;

// Commands on stdin, one a line: a knob and "on" or "off" (split, bad-checksums, silence,
// ignore-switch, no-dump-end, wifi-silent, wifi-half, wifi-endless, ignore-leave),
// "ignore-leave once", "wifi-hold on|off|step", "leave-answer exit|wifi|none", "rate-factor N",
// "line-delay MS", "passthrough on|off", "model N",
// "gnss fix|silent|no-fix|rmc-void", "gnss-sentences LIST", "gnss-talker XX", "own-interval N",
// "unplug", "long-run BYTES", "replay-dump [PREFIX]", "keep-dump",
// "replay-kept", "count", "quit", "unit SERIAL", for a kind
// of reply (version, status, cfg, epv, dump) "reply-delay KIND MS", "reply-hold KIND on|off|step",
// "reply-double KIND on|off" and "reply-drop KIND COUNT", and "when PREFIX COMMAND", any of these
// carried out once a received line begins with PREFIX. When stdin ends the simulator goes on without it.
class CKnobConsole : public QObject
{
    Q_OBJECT

public:
    explicit CKnobConsole(SSimKnobs& knobs);
    void start();
    // One command line, as if typed.
    void onCommand(const QByteArray& line);

signals:
    void signalModel(int model);
    void signalPassThrough(bool on);
    void signalUnplug();
    void signalLongRun(qint64 bytes);
    // Now, or on the next received line that begins with the prefix.
    void signalReplayDump(const QByteArray& onPrefix);
    // The last system data is kept; later, the one kept is sent again.
    void signalKeepDump();
    void signalReplayKept();
    void signalCount();
    void signalQuit();
    // The replies of the kind are held back, or let go in the order they were made.
    void signalReplyHold(int kind, bool on);
    // The first held answer of the kind is let go, or all of it but its last line, which stays
    // held as the first answer; the next are held still.
    void signalReplyStep(int kind, bool wholeAnswer);
    // Another unit of the same model, with the serial number given, in place of this one.
    void signalUnit(const QByteArray& serial);
    // The command is due when a received line begins with the prefix.
    void signalWhen(const QByteArray& prefix, const QByteArray& command);
    // The Wi-Fi module's answers are held back, their echoes too when asked, or let go in order.
    void signalWiFiHold(bool on, bool echoes);
    // Those held so far are let go; the next are held too.
    void signalWiFiLetGo();
    void signalLateLeave();

private:
    void onReadable();
    // False for a command it does not know.
    bool execute(const QByteArrayList& words);
    bool setSwitch(const QByteArray& name, bool on);
    // "reply-delay", "reply-hold", "reply-double" or "reply-drop", a kind of reply and its value.
    bool setReplyKnob(const QByteArrayList& words);

    SSimKnobs& m_knobs;
    CLineCutter m_cutter;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace Sim
