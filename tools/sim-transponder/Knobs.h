#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QPair>
#include <cstdint>

namespace Sim {

// What the GNSS receiver reports each second. Only with a fix do the own vessel's position
// reports carry its position.
enum class GNSS_RECEIVER : int
{
    FIX,      // a 3D fix: GGA quality 1, RMC status A, GSA mode 3
    SILENT,   // no GNSS sentence; the AIS traffic goes on
    NO_FIX,   // GGA quality 0, RMC status V and GSA mode 1, the position fields still filled
    RMC_VOID, // RMC status V beside a GSA of a 3D fix, and no GGA
};

// The GNSS sentences the device passes on, as bits; the receiver's state decides what each says.
enum GNSS_SENTENCE : unsigned
{
    GNSS_GGA = 1u << 0,
    GNSS_RMC = 1u << 1,
    GNSS_GSA = 1u << 2,
    GNSS_GSV = 1u << 3,
    GNSS_ALL = GNSS_GGA | GNSS_RMC | GNSS_GSA | GNSS_GSV,
};

// The satellites its GNSS receiver sees.
enum class GNSS_SKY : int
{
    GPS,      // GPS alone, on the GP talker
    MIXED,    // GPS, GLONASS, Galileo and BeiDou on their talkers, numbers shared among them
              // (GPS 6 and BeiDou 6); a GSA a system, with its NMEA 4.10 system identifier
    EXTENDED, // three-digit numbers (Galileo 301, BeiDou 401) beside GPS and GLONASS; one GN
              // GSA of all without a system identifier
    MODERN,   // 39 in view: GPS 12, GLONASS 8, Galileo 9, BeiDou 10 on their talkers, each system's
              // GSV group sent for signal 1 and again, weaker, for signal 8; a GSA a system
};

// The kinds of the device's replies to the program's queries, each of which can be slowed, held
// back or doubled on its own.
enum REPLY_KIND : int
{
    REPLY_VERSION = 0, // $AIVER
    REPLY_STATUS = 1,  // the status item, CFG 8117
    REPLY_CFG = 2,     // every other configuration item
    REPLY_EPV = 3,     // the equipment properties
    REPLY_DUMP = 4,    // the system-data text
    REPLY_KINDS = 5,
};

struct SReplyKnob
{
    // Each reply goes out this many milliseconds after its query came, whatever else goes out
    // meanwhile: a latency, not a queue.
    int delayMs = 0;
    // The replies wait until the hold is let go, then go out in the order they were made.
    bool held = false;
    // Each reply line goes out twice in a row.
    bool doubled = false;
    // The next this many answers are lost: made, and never sent.
    int dropped = 0;
};

// The words the system data prints before each key.
enum class DUMP_WORDING : int
{
    OURS,   // "Ship Name:(", "Set DSC Monitor:(", the other keys alone
    BARE,   // every key alone: "Name:(", "DSC Monitor:("
    WORDED, // words before every key: "Vessel Name:(", "VHF DSC Monitor:(", "GNSS [GPS_OnOff]="
};

// How the system data prints its end line, around the words of its wording.
enum class END_WORDING : int
{
    PLAIN,   // "[SYSTEM DATA END]"
    COUNTED, // "[SYSTEM DATA END] 13 items"
    FRAMED,  // "==== [SYSTEM DATA END] ===="
};

// How every line the device sends ends.
enum class LINE_END : int
{
    CR_LF,
    LF,
    CR,
};

// How the device answers the switch back to NMEA mode, before its sentences go on.
enum class LEAVE_ANSWER : int
{
    EXIT, // its module's exit: ">AT+EXIT", then "+ok"
    WIFI, // "[WIFI] Exit configuration mode"
    NONE, // nothing: its sentences are the answer
};

// The faults and paces the simulator can be told to play, from its command line or its stdin.
struct SSimKnobs
{
    // Each line goes out in pieces cut at random bytes, a few milliseconds apart.
    bool split = false;
    // Every sentence carries a wrong checksum.
    bool badChecksums = false;
    // Nothing goes out; received lines are still read and applied.
    bool silence = false;
    // The Wi-Fi switch is not answered, as by a device without a module.
    bool ignoreSwitch = false;
    // The system data ends without its end line.
    bool noDumpEnd = false;
    // The Wi-Fi module echoes each line but never answers it.
    bool wifiUnfinished = false;
    // The Wi-Fi module echoes a line this many milliseconds after it came, and answers this many
    // milliseconds after its echo.
    int wifiEchoDelayMs = 0;
    int wifiAnswerDelayMs = 0;
    // The Wi-Fi module neither echoes nor answers a line.
    bool wifiSilent = false;
    // The Wi-Fi module answers every other line it gets, the first, the third, ...; it echoes
    // every one.
    bool wifiHalf = false;
    // After its echo of a line the Wi-Fi module's reply never ends: a line every so often, never
    // its answer, until the device leaves the pass-through.
    bool wifiEndless = false;
    // The Wi-Fi module's answers wait after its echo, and go out in order when let go; with
    // the echo, the echo waits too.
    bool wifiHeld = false;
    bool wifiHeldEcho = false;
    // The Wi-Fi module answers the link status with the signal after the network's name.
    bool linkSignal = false;
    // The switch back to NMEA mode is not taken: every one, or the next one.
    bool ignoreLeaves = false;
    bool ignoreNextLeave = false;
    LEAVE_ANSWER leaveAnswer = LEAVE_ANSWER::EXIT;
    // Every other line of the system data ends with LF alone, and the system data goes out in
    // one piece.
    bool mixedLineEnds = false;
    // The version reply is cut after its first field: no model can be read from it.
    bool cutVersion = false;
    // Settings sentences are read and logged but change nothing, as a device that refuses them.
    bool ignoreSettings = false;
    GNSS_RECEIVER gnss = GNSS_RECEIVER::FIX;
    unsigned gnssSentences = GNSS_ALL;
    // The talker of the GNSS sentences: "GP", "GN", "GL", ... (of the GPS sky's sentences, and
    // of the position sentences of the others)
    QByteArray gnssTalker = "GP";
    GNSS_SKY gnssSky = GNSS_SKY::GPS;
    // The own vessel's position report goes out every this many seconds, on A and B in turn.
    int ownInterval = 1;
    // Equipment property replies carry a value that is no number.
    bool garbledProperties = false;
    // A simulated second of traffic lasts 1/rateFactor real seconds.
    int rateFactor = 1;
    // Bytes sent without a line end once the program's first line has come; 0 for none.
    int64_t longRun = 0;
    // Every line goes out this many milliseconds after it was made, in order: a slow device or
    // relay.
    int lineDelayMs = 0;
    // The system data reports these raw values in place of its own: key (as the device prints
    // it, "MMSI", "Ship Name", "GPS_RI", ...) and the bytes that follow it.
    QList<QPair<QByteArray, QByteArray>> dumpValues;
    // Lines of the device's own that the system data prints after its MMSI line, under labels
    // the program does not know: "WiFi Module Check: +ok".
    QByteArrayList dumpLines;
    DUMP_WORDING dumpWording = DUMP_WORDING::OURS;
    END_WORDING endWording = END_WORDING::PLAIN;
    // Blanks around the numbers of the system data, of the version reply and of the configuration
    // and property replies' values: "MMSI:( 235104872 )", "[GPS_OnOff]= 1 ".
    bool numberBlanks = false;
    // The Wi-Fi module says "Scanning, please wait" between its echo of a scan and its answer.
    bool scanStatus = false;
    // The Wi-Fi module prints in other legal forms: its scan rows before "+ok=" and their count,
    // the RSSI with its unit ("-48dBm"), no security for an open network, and the station
    // unlinked as "Not-Associated (idle)".
    bool moduleWords = false;
    // The device answers its mode switches in words: "Enter configuration mode +ok".
    bool wordedSwitch = false;
    LINE_END lineEnd = LINE_END::CR_LF;
    // The configuration replies ("item,sub-item") and equipment property replies ("property")
    // report these raw value fields in place of their own.
    QList<QPair<QByteArray, QByteArray>> cfgValues;
    QList<QPair<QByteArray, QByteArray>> epvValues;
    SReplyKnob replies[REPLY_KINDS];
};

constexpr int MaxRateFactor = 1000;
// A Class B's longest reporting interval is 180 s; the knob allows for a slower one too.
constexpr int MaxOwnInterval = 3600;
constexpr int64_t MaxPrintSeconds = 86400;
constexpr int64_t MaxLongRun = int64_t(1) << 40;
constexpr int MaxLineDelayMs = 60000;

} // namespace Sim
