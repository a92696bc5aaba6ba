#pragma once

#include "DeviceState.h"
#include "Knobs.h"
#include "LineCutter.h"
#include "NmeaTraffic.h"
#include "SimOutput.h"
#include "SimPort.h"
#include "WiFiModule.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>

namespace Sim {

class CFactorySettings;

struct SSimOptions
{
    // Empty: a pseudo-terminal of its own.
    QString port;
    int model = 2;
    // -1: the model's factory MMSI.
    int64_t mmsi = -1;
    // Empty: the model's factory serial number.
    QByteArray serial;
    uint32_t seed = 1;
    bool passThrough = false;
    // Empty: the factory scan list.
    QString accessPoints;
    // The Wi-Fi module's values in place of the factory ones: query and value.
    QList<QPair<QByteArray, QByteArray>> wifiValues;
    // The lines its Wi-Fi module answers with "+err".
    QByteArrayList wifiRefused;
    // The lines that never reach its Wi-Fi module.
    QByteArrayList wifiLost;
    SSimKnobs knobs;
};

// The transponder: answers the program's queries, takes its "Program Device" sentences, sends
// its own traffic each second, and in pass-through hands every line to its Wi-Fi module.
class CSimTransponder : public QObject
{
    Q_OBJECT

public:
    CSimTransponder(const CFactorySettings& settings, const SSimOptions& options);

    // Loads the model, the traffic and the Wi-Fi module; false, with the reason, when one fails.
    bool prepare(QString* error);
    // Prepares and opens the link; false, with the reason, when either fails.
    bool start(QString* error);
    // The sentences it sends unasked in that second of its traffic, without checksums.
    QByteArrayList trafficAt(int64_t second) const;
    QString portPath() const { return m_port.path(); }
    SSimKnobs& knobs() { return m_options.knobs; }
    // "sent N dropped M": lines sent and lines the link did not take.
    QByteArray counts() const;

    void onModel(int model);
    void onPassThrough(bool on);
    void onUnplug();
    void onLongRun(qint64 bytes);
    // The last system data sent goes out again as it was, whatever changed since: now, or when a
    // received line begins with the prefix, before that line is answered or applied.
    void onReplayDump(const QByteArray& onPrefix);
    // The last system data is kept, to be sent again later as an older one, as by a relay.
    void onKeepDump();
    void onReplayKept();
    // The replies of the kind wait while held; let go, those held go out in the order made.
    void onReplyHold(int kind, bool on);
    // The first held answer of the kind is let go, or all of it but its last line, which stays
    // held as the first answer, as from a device still answering; the next are held still.
    void onReplyStep(int kind, bool wholeAnswer);
    // Another unit of the same model behind the port, in its factory state but for the serial
    // number given (and the MMSI given at start).
    void onUnit(const QByteArray& serial);
    // The command goes to the console when a received line begins with the prefix, before the
    // line is answered or applied.
    void onWhen(const QByteArray& prefix, const QByteArray& command);
    // The Wi-Fi module's answers wait while held, their echoes too when asked; let go, those held
    // go out in order.
    void onWiFiHold(bool on, bool echoes);
    // Those held so far go out in order, and the hold stays.
    void onWiFiLetGo();
    // A switch back to NMEA mode that was ignored is taken now, and answered, as by a module
    // that answers the leave late; nothing while it is not in pass-through.
    void onLateLeave();

signals:
    void signalCommandDue(const QByteArray& command);

private:
    bool loadModel(int model, QString* error);
    void onReceived(const QByteArray& bytes);
    void onSentence(const QByteArray& line);
    void onModuleLine(const QByteArray& line);
    // The Wi-Fi switch sentences; false for any other sentence.
    bool onSwitch(const QByteArray& sentence);
    // The switch back to NMEA mode, unless it is ignored.
    void leavePassThrough();
    // Answers the switch back to NMEA mode, as the knob says, and ends the pass-through.
    void answerLeave();
    // The module's answer to a line, after its echo, as the knobs shape it.
    void sendModuleAnswer(const QByteArrayList& lines);
    void holdModuleLines(const QByteArrayList& lines);
    // A line of a reply that never ends.
    void onEndlessLine();
    void onTick();
    // A query's answer, as the knobs of its kind of reply say: late, held back or doubled.
    void sendReply(REPLY_KIND kind, const QByteArrayList& answer);
    // A sentence gets its checksum; a sentence too long for the device is not sent.
    void send(const QByteArray& text, bool logged = true);
    // The texts closed as lines, every other one with LF alone, and sent in one piece.
    void sendMixedLineEnds(const QByteArrayList& texts);
    // Finished lines, later by the milliseconds given.
    void transmit(const QByteArray& made, bool logged, int delayMs = 0);

    const CFactorySettings& m_settings;
    SSimOptions m_options;
    SDeviceState m_state;
    CWiFiModule m_module;
    CNmeaTraffic m_traffic;
    CSimPort m_port;
    CSimOutput m_output;
    CLineCutter m_cutter;
    QTimer m_tick;
    int64_t m_second = 0;
    QDateTime m_startUtc;
    bool m_passThrough = false;
    bool m_programHeard = false;
    QByteArrayList m_lastDump;
    QByteArrayList m_keptDump;
    // Each held answer's lines, in the order the answers were made.
    QList<QByteArrayList> m_heldReplies[REPLY_KINDS];
    QByteArray m_replayOn;
    QList<QPair<QByteArray, QByteArray>> m_whens;
    // The lines the module had in this pass-through.
    int m_moduleLines = 0;
    QByteArrayList m_heldAnswers;
    QTimer m_endless;
    int m_endlessLines = 0;
};

} // namespace Sim
