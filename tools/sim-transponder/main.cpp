/*
 * Runs the transponder simulator from the command line. Options are parsed into SSimOptions and
 * its knobs, checked group by group until the first one fails, each failure reported on stderr.
 * The factory settings come from a Qt resource and the transponder is built from them. With
 * --print-seconds it only prepares, prints that much traffic and exits. Otherwise it opens the
 * link, prints the port path as the first line on stdout, wires the stdin console to the
 * transponder's slots, runs the event loop and prints the line counts at exit. Exit code 2 means
 * bad options, 1 a failed load, start or write.
 */
#include "DeviceReplies.h"
#include "DeviceState.h"
#include "ExitSignals.h"
#include "FactorySettings.h"
#include "GnssSentences.h"
#include "KnobConsole.h"
#include "Sentence.h"
#include "SimLog.h"
#include "SimTransponder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>

namespace {

// A path into the Qt resource system, so the factory settings are read from inside the executable.
const QString FactorySettingsFile = QStringLiteral(":/sim-transponder/factory-settings.txt");

// A flag option tied to one bool knob through a pointer to member, so a single table drives both
// declaring the flags and setting the knobs.
struct SSwitchOption
{
    const char* name;
    const char* description;
    bool Sim::SSimKnobs::*knob;
};

// A row added here becomes a command-line flag and sets its knob with no other code. The list of
// console switches in the help text is written out separately and must be edited by hand.
constexpr SSwitchOption SwitchOptions[] = {
    {"split", "Sends every line in pieces cut at random bytes.", &Sim::SSimKnobs::split},
    {"bad-checksums", "Sends every sentence with a wrong checksum.", &Sim::SSimKnobs::badChecksums},
    {"silence", "Sends nothing.", &Sim::SSimKnobs::silence},
    {"ignore-switch", "Does not answer the Wi-Fi switch.", &Sim::SSimKnobs::ignoreSwitch},
    {"no-dump-end", "Ends the system data without its end line.", &Sim::SSimKnobs::noDumpEnd},
    {"wifi-unfinished", "The Wi-Fi module echoes each line but never answers it.", &Sim::SSimKnobs::wifiUnfinished},
    {"wifi-silent", "The Wi-Fi module neither echoes nor answers a line.", &Sim::SSimKnobs::wifiSilent},
    {"wifi-half", "The Wi-Fi module echoes every line and answers every other one: the first, the third, ...",
     &Sim::SSimKnobs::wifiHalf},
    {"wifi-endless", "After its echo of a line the Wi-Fi module's reply never ends: a line every 250 ms, no answer.",
     &Sim::SSimKnobs::wifiEndless},
    {"ignore-leave", "Does not take the switch back to NMEA mode.", &Sim::SSimKnobs::ignoreLeaves},
    {"cut-version", "Cuts the version reply after its first field.", &Sim::SSimKnobs::cutVersion},
    {"ignore-settings", "Takes the settings sentences but changes nothing.", &Sim::SSimKnobs::ignoreSettings},
    {"mixed-line-ends", "Ends every other line of the system data with LF alone and sends it in one piece.",
     &Sim::SSimKnobs::mixedLineEnds},
    {"garbled-properties", "Sends equipment property replies whose value is no number.",
     &Sim::SSimKnobs::garbledProperties},
    {"number-blanks",
     "Prints blanks around the numbers of the system data, of the version reply and of the configuration and "
     "property replies' values (\"MMSI:( 235104872 )\", \"[GPS_OnOff]= 1 \").",
     &Sim::SSimKnobs::numberBlanks},
    {"scan-status", "The Wi-Fi module says \"Scanning, please wait\" between its echo of a scan and its answer.",
     &Sim::SSimKnobs::scanStatus},
    {"worded-switch",
     "Answers the switches of its mode in words: \"Enter configuration mode +ok\", \"Leave configuration mode "
     "+ok\".",
     &Sim::SSimKnobs::wordedSwitch},
    {"module-words",
     "The Wi-Fi module prints its scan rows before \"+ok=\" and their count, each RSSI with its unit "
     "(\"-48dBm\"), no security for an open network, and its station unlinked as \"Not-Associated (idle)\".",
     &Sim::SSimKnobs::moduleWords},
    {"link-signal",
     "The Wi-Fi module answers the link status with the signal after the network's name: "
     "\"02:1a:7e:10:00:02,Harbour-Office,-63\".",
     &Sim::SSimKnobs::linkSignal},
};

// An unset option leaves *value untouched, so the caller's default stands, and returns true. A
// value that is not a number or lies out of range prints the range and gives false: "--model 3"
// prints "--model takes a number from 0 to 2".
bool number(const QCommandLineParser& parser, const QString& name, int64_t low, int64_t high, int64_t* value)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    *value = parser.value(name).toLongLong(&ok);
    if (ok && *value >= low && *value <= high)
        return true;
    std::fprintf(stderr, "--%s takes a number from %lld to %lld\n", qPrintable(name), static_cast<long long>(low),
                 static_cast<long long>(high));
    return false;
}

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Plays an AIS Class B transponder on a pseudo-terminal, whose path is the first line on stdout.\n"
        "Lines in and out are logged on stderr with milliseconds since start.\n"
        "Commands on stdin, one a line: each switch below as \"<name> on|off\" (split, bad-checksums, silence,\n"
        "ignore-switch, no-dump-end, wifi-unfinished, wifi-silent, wifi-half, wifi-endless, ignore-leave,\n"
        "cut-version, ignore-settings, garbled-properties, mixed-line-ends, number-blanks, scan-status,\n"
        "worded-switch, module-words, link-signal), \"ignore-leave once\" (the next switch back to NMEA mode only),\n"
        "\"wifi-hold on|off|step|echo\" (the Wi-Fi module's answers wait after its echo, and go out in order when let go;\n"
        "step lets those held go and holds on; echo holds the echoes too), \"passthrough on|off\", \"rate-factor <n>\",\n"
        "\"line-delay <ms>\", \"wifi-answer-delay <ms>\", \"wifi-echo-delay <ms>\" and \"leave-answer <answer>\" (as\n"
        "their options), \"model <n>\",\n"
        "\"gnss <state>\" (as --gnss), \"gnss-sentences <list>\", \"gnss-talker <XX>\", \"gnss-sky <sky>\" and\n"
        "\"own-interval <n>\" (as their options), \"dump-wording <name>\", \"end-wording <name>\" and\n"
        "\"line-end <name>\" (as their options), \"unplug\" (closes the link), \"late-leave\" (takes and answers\n"
        "now a switch back to NMEA mode it ignored, its output resuming a second later),\n"
        "\"long-run <bytes>\", \"replay-dump [<prefix>]\" (sends the last system data again as it was sent: now,\n"
        "or when the next received line begins with <prefix>, before answering it),\n"
        "\"keep-dump\" (keeps the last system data) and \"replay-kept\" (sends the one kept again, as a relay),\n"
        "\"unit <serial>\" (another unit of the same model, with that serial number, in its factory state),\n"
        "\"when <prefix> <command>\" (any command, carried out when a received line begins with <prefix>,\n"
        "before answering it), \"count\" (prints \"sent <lines> dropped <lines>\") and \"quit\"."));
    parser.addHelpOption();
    // Entries with a third field take a value named by it; "passthrough" has none and is a plain
    // flag.
    parser.addOptions({
        {"port", "Talks on the terminal at <path> instead of a pseudo-terminal of its own.", "path"},
        {"model", "The device model: 1 UNIT-K-42, 2 Q-375 (default), 0 one the program does not know.", "n"},
        {"mmsi", "The device's MMSI in place of the factory one; 0 for none yet.", "mmsi"},
        {"serial", "The unit's serial number in place of the factory one, in its version reply and system data.",
         "digits"},
        {"seed", "Seed of the random cuts of the split knob (default 1).", "n"},
        {"rate-factor", "Sends the traffic <n> times faster (1 to 1000).", "n"},
        {"passthrough", "Starts in Wi-Fi pass-through."},
        {"access-points",
         "Scans find the access points in the file, one \"ssid,bssid,channel,rssi,security,password\" a line, "
         "in place of the factory ones; \"^hh\" in a field stands for the byte hh (\"^2C\" a comma).",
         "path"},
        {"wifi-value",
         "The Wi-Fi module reports the value for the query (AT+VER, AT+PSK, ...) in place of the factory one; "
         "\"^hh\" stands for the byte hh. Repeatable.",
         "query=value"},
        {"wifi-refuse",
         "The Wi-Fi module answers \"+err\" to the line (\"AT+APSSID=Quayside\", \"AT+FACTDEF\"); \"^hh\" stands "
         "for the byte hh. Repeatable.",
         "line"},
        {"wifi-lose",
         "The line never reaches the Wi-Fi module: no echo, no answer, nothing done (\"AT+WAPPLY\"); \"^hh\" "
         "stands for the byte hh. Repeatable.",
         "line"},
        {"long-run", "Sends <bytes> without a line end once the program's first line has come.", "bytes"},
        {"line-delay", "Sends every line <ms> milliseconds after it was made, in order (0 to 60000).", "ms"},
        {"wifi-answer-delay", "The Wi-Fi module answers <ms> milliseconds after its echo (0 to 60000).", "ms"},
        {"wifi-echo-delay", "The Wi-Fi module echoes each line <ms> milliseconds after it came (0 to 60000).", "ms"},
        {"leave-answer",
         "How it answers the switch back to NMEA mode: exit (default: \">AT+EXIT\", then \"+ok\"), wifi "
         "(\"[WIFI] Exit configuration mode\") or none (its sentences go on).",
         "answer"},
        {"gnss",
         "What its GNSS receiver reports: fix (default), silent (no GNSS sentence while the AIS traffic goes on), "
         "no-fix (RMC status V, GGA quality 0, GSA mode 1) or rmc-void (RMC status V beside a GSA of a 3D fix). "
         "Only with a fix do its own position reports carry a position.",
         "state"},
        {"gnss-sentences",
         "The GNSS sentences it passes on, of GGA, RMC, GSA and GSV (default all), as a list such as GGA,RMC,GSV; "
         "none for none while its receiver keeps its fix.",
         "list"},
        {"gnss-talker", "The talker of its GNSS sentences: GP (default), GN, GL, ...", "XX"},
        {"gnss-sky",
         "The satellites its GNSS receiver sees: gps (default, GPS alone), mixed (GPS, GLONASS, Galileo and "
         "BeiDou on their talkers, numbers shared among them, a GSA a system with its NMEA 4.10 system "
         "identifier) or extended (three-digit numbers such as Galileo 301 and BeiDou 401 beside GPS and "
         "GLONASS, one GN GSA without a system identifier) or modern (39 in view: GPS 12, GLONASS 8, Galileo 9 and "
         "BeiDou 10, each system's GSV group for signal 1 and again, weaker, for signal 8).",
         "sky"},
        {"own-interval", "Sends its own vessel's position report every <n> seconds (1, default, to 3600).", "n"},
        {"print-seconds",
         "Opens no terminal: prints its first <n> seconds of traffic on stdout as it would send them, each second "
         "after a line \"second <k>\", and exits.",
         "n"},
        {"dump-value",
         "The system data reports the raw value for the key, as our wording prints the key (MMSI, Ship Name, "
         "Set DSC Monitor, GPS_RI, ...); \"^hh\" stands for the byte hh. Repeatable.",
         "key=value"},
        {"dump-line",
         "The system data prints the line after its MMSI line, as a device's line under a label the program "
         "does not know (\"WiFi Module Check: +ok\"); \"^hh\" stands for the byte hh. Repeatable.",
         "line"},
        {"dump-wording",
         "The words the system data prints before each key: ours (default: \"Ship Name:(\", \"Set DSC "
         "Monitor:(\", the other keys alone), bare (every key alone: \"Name:(\", \"DSC Monitor:(\") or worded "
         "(words before every key: \"Vessel Name:(\", \"VHF DSC Monitor:(\", \"Antenna A:(\", \"GNSS "
         "[GPS_OnOff]=\").",
         "wording"},
        {"end-wording",
         "How the system data prints its end line: plain (default, \"[SYSTEM DATA END]\"), counted (\"[SYSTEM "
         "DATA END] 13 items\") or framed (\"==== [SYSTEM DATA END] ====\").",
         "wording"},
        {"line-end", "How every line it sends ends: crlf (default), lf or cr.", "end"},
        {"cfg-value",
         "The reply of the configuration item reports the raw value field (empty for a blank one); \"^hh\" "
         "stands for the byte hh. Repeatable.",
         "item,sub-item=value"},
        {"epv-value", "The reply of the equipment property reports the raw value field, as --cfg-value. Repeatable.",
         "property=value"},
    });
    // Switches are added as flags without a value.
    for (const SSwitchOption& option : SwitchOptions)
        parser.addOption({QString::fromLatin1(option.name), QString::fromLatin1(option.description)});
}

// Values are read into 64-bit locals seeded with the current defaults, so unset options keep them.
// They are narrowed only after every check has passed. mmsi and long-run are written straight into
// their 64-bit fields.
bool takeNumbers(const QCommandLineParser& parser, Sim::SSimOptions* options, int64_t* printSeconds)
{
    int64_t model = options->model;
    int64_t seed = options->seed;
    int64_t rate = options->knobs.rateFactor;
    int64_t ownInterval = options->knobs.ownInterval;
    int64_t delay = options->knobs.lineDelayMs;
    int64_t answerDelay = options->knobs.wifiAnswerDelayMs;
    int64_t echoDelay = options->knobs.wifiEchoDelayMs;
    // The checks run in this order and stop at the first failure, so only one bad option is
    // reported per run.
    if (!number(parser, "model", 0, 2, &model) || !number(parser, "mmsi", 0, 999999999, &options->mmsi)
        || !number(parser, "seed", 0, UINT32_MAX, &seed) || !number(parser, "rate-factor", 1, Sim::MaxRateFactor, &rate)
        || !number(parser, "long-run", 0, Sim::MaxLongRun, &options->knobs.longRun)
        || !number(parser, "own-interval", 1, Sim::MaxOwnInterval, &ownInterval)
        || !number(parser, "line-delay", 0, Sim::MaxLineDelayMs, &delay)
        || !number(parser, "wifi-answer-delay", 0, Sim::MaxLineDelayMs, &answerDelay)
        || !number(parser, "wifi-echo-delay", 0, Sim::MaxLineDelayMs, &echoDelay)
        || !number(parser, "print-seconds", 1, Sim::MaxPrintSeconds, printSeconds))
        return false;
    options->model = static_cast<int>(model);
    options->seed = static_cast<uint32_t>(seed);
    options->knobs.rateFactor = static_cast<int>(rate);
    options->knobs.ownInterval = static_cast<int>(ownInterval);
    options->knobs.lineDelayMs = static_cast<int>(delay);
    options->knobs.wifiAnswerDelayMs = static_cast<int>(answerDelay);
    options->knobs.wifiEchoDelayMs = static_cast<int>(echoDelay);
    return true;
}

// Accepts whatever QByteArray::toInt accepts; used as the property key check for --epv-value.
bool isNumber(const QByteArray& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// Exactly two integer fields: "3,1" passes, "3" and "3,1,2" do not.
bool isCfgKey(const QByteArray& text)
{
    const QByteArrayList numbers = text.split(',');
    return numbers.size() == 2 && isNumber(numbers[0]) && isNumber(numbers[1]);
}

// For --wifi-value the key only has to be non-empty; whether the module knows that query is
// decided later, by CWiFiModule::overrideValue.
bool isNotEmpty(const QByteArray& text)
{
    return !text.isEmpty();
}

// The "key=value" pairs of a repeatable option; false, said on stderr, for a pair without "=" or
// with a key that isKey refuses. Values may carry "^hh" for the byte hh where unescaped.
bool keyValues(const QCommandLineParser& parser, const char* name, bool (*isKey)(const QByteArray&), bool unescaped,
               QList<QPair<QByteArray, QByteArray>>* pairs)
{
    for (const QString& pair : parser.values(QString::fromLatin1(name))) {
        // Option text is taken as Latin-1, one byte per character, before the key is checked.
        const QByteArray text = pair.toLatin1();
        // The split is at the first "=", so the value may contain "="; "=5" gives an empty key,
        // which isKey judges.
        const int equals = text.indexOf('=');
        const QByteArray key = text.left(equals);
        if (equals < 0 || !isKey(key)) {
            std::fprintf(stderr, "--%s takes key=value with a key it knows, not %s\n", name, text.constData());
            return false;
        }
        const QByteArray value = text.mid(equals + 1);
        pairs->append({key, unescaped ? Sim::Sentence::unescape(value) : value});
    }
    return true;
}

bool takeKeyValues(const QCommandLineParser& parser, Sim::SSimOptions* options)
{
    // All four groups unescape their values, and the first failure skips the groups after it.
    return keyValues(parser, "dump-value", Sim::IsDumpKey, true, &options->knobs.dumpValues)
           && keyValues(parser, "cfg-value", isCfgKey, true, &options->knobs.cfgValues)
           && keyValues(parser, "epv-value", isNumber, true, &options->knobs.epvValues)
           && keyValues(parser, "wifi-value", isNotEmpty, true, &options->wifiValues);
}

bool takeGnss(const QCommandLineParser& parser, Sim::SSimKnobs* knobs)
{
    // Each "Named" lookup writes its knob only when the name is known, so a refused name leaves
    // the default.
    if (parser.isSet("gnss") && !Sim::GnssReceiverNamed(parser.value("gnss").toLatin1(), &knobs->gnss)) {
        std::fprintf(stderr, "--gnss takes fix, silent, no-fix or rmc-void\n");
        return false;
    }
    if (parser.isSet("gnss-sentences")
        && !Sim::GnssSentencesNamed(parser.value("gnss-sentences").toLatin1(), &knobs->gnssSentences)) {
        std::fprintf(stderr, "--gnss-sentences takes a list of GGA, RMC, GSA and GSV, or none\n");
        return false;
    }
    if (parser.isSet("gnss-talker")) {
        // The talker is checked before it is stored, so a bad one leaves the knob as it was.
        const QByteArray talker = parser.value("gnss-talker").toLatin1();
        if (!Sim::IsGnssTalker(talker)) {
            std::fprintf(stderr, "--gnss-talker takes two capital letters\n");
            return false;
        }
        knobs->gnssTalker = talker;
    }
    if (parser.isSet("gnss-sky") && !Sim::GnssSkyNamed(parser.value("gnss-sky").toLatin1(), &knobs->gnssSky)) {
        std::fprintf(stderr, "--gnss-sky takes gps, mixed, extended or modern\n");
        return false;
    }
    return true;
}

bool takeWording(const QCommandLineParser& parser, Sim::SSimKnobs* knobs)
{
    if (parser.isSet("dump-wording")
        && !Sim::DumpWordingNamed(parser.value("dump-wording").toLatin1(), &knobs->dumpWording)) {
        std::fprintf(stderr, "--dump-wording takes ours, bare or worded\n");
        return false;
    }
    if (parser.isSet("end-wording")
        && !Sim::EndWordingNamed(parser.value("end-wording").toLatin1(), &knobs->endWording)) {
        std::fprintf(stderr, "--end-wording takes plain, counted or framed\n");
        return false;
    }
    if (parser.isSet("line-end") && !Sim::LineEndNamed(parser.value("line-end").toLatin1(), &knobs->lineEnd)) {
        std::fprintf(stderr, "--line-end takes crlf, lf or cr\n");
        return false;
    }
    return true;
}

bool takeSerial(const QCommandLineParser& parser, Sim::SSimOptions* options)
{
    if (!parser.isSet("serial"))
        return true;
    // The serial is stored before it is checked; on failure the program exits before using it.
    options->serial = parser.value("serial").toLatin1();
    if (Sim::IsSerialNumber(options->serial))
        return true;
    std::fprintf(stderr, "--serial takes 1 to 15 digits\n");
    return false;
}

bool takeLeaveAnswer(const QCommandLineParser& parser, Sim::SSimKnobs* knobs)
{
    if (parser.isSet("leave-answer")
        && !Sim::LeaveAnswerNamed(parser.value("leave-answer").toLatin1(), &knobs->leaveAnswer)) {
        std::fprintf(stderr, "--leave-answer takes exit, wifi or none\n");
        return false;
    }
    return true;
}

bool parseOptions(const QCoreApplication& app, Sim::SSimOptions* options, int64_t* printSeconds)
{
    QCommandLineParser parser;
    addOptions(parser);
    // process() handles --help and unknown options itself and ends the program, so the checks
    // below only see options it has accepted.
    parser.process(app);
    if (!takeNumbers(parser, options, printSeconds) || !takeKeyValues(parser, options)
        || !takeGnss(parser, &options->knobs) || !takeWording(parser, &options->knobs) || !takeSerial(parser, options)
        || !takeLeaveAnswer(parser, &options->knobs))
        return false;
    options->port = parser.value("port");
    options->passThrough = parser.isSet("passthrough");
    options->accessPoints = parser.value("access-points");
    // Unlike keyValues, these lines are only unescaped; their form is not checked.
    for (const QString& line : parser.values(QStringLiteral("dump-line")))
        options->knobs.dumpLines.append(Sim::Sentence::unescape(line.toLatin1()));
    for (const QString& line : parser.values(QStringLiteral("wifi-refuse")))
        options->wifiRefused.append(Sim::Sentence::unescape(line.toLatin1()));
    for (const QString& line : parser.values(QStringLiteral("wifi-lose")))
        options->wifiLost.append(Sim::Sentence::unescape(line.toLatin1()));
    // Every switch is written, so a flag that was not given turns its knob off whatever SSimKnobs
    // holds by default.
    for (const SSwitchOption& option : SwitchOptions)
        options->knobs.*option.knob = parser.isSet(QString::fromLatin1(option.name));
    return true;
}

// The traffic of the first seconds, as it would go out, each second after its own line.
int printTraffic(const Sim::CSimTransponder& sim, const Sim::SSimKnobs& knobs, int64_t seconds)
{
    // Seconds 0 to seconds-1, each after its "second k" line. Each text is finished with the
    // bad-checksums knob, as the transponder would send it.
    for (int64_t second = 0; second < seconds; ++second) {
        std::printf("second %lld\n", static_cast<long long>(second));
        for (const QByteArray& text : sim.trafficAt(second)) {
            const QByteArray line = Sim::Sentence::finish(text, knobs.badChecksums);
            std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
        }
    }
    // A failed flush of stdout becomes exit code 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

void reportCounts(const Sim::CSimTransponder& sim)
{
    // The counts go both to stdout, for the reading process, and to the log on stderr.
    const QByteArray counts = sim.counts();
    std::printf("%s\n", counts.constData());
    std::fflush(stdout);
    Sim::Log::note(QString::fromLatin1(counts));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sim-transponder"));
    Sim::SSimOptions options;
    int64_t printSeconds = 0;
    // Code 2 separates bad options from a failure to load or start, which gives 1.
    if (!parseOptions(app, &options, &printSeconds))
        return 2;

    Sim::CFactorySettings settings;
    QString error;
    if (!settings.load(FactorySettingsFile, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    Sim::CSimTransponder sim(settings, options);
    // This path opens no port, builds no console and runs no event loop: prepare() loads only what
    // the traffic needs.
    if (printSeconds > 0) {
        if (!sim.prepare(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return printTraffic(sim, options.knobs, printSeconds);
    }
    if (!sim.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The path must be the first stdout line and is flushed at once, so a process waiting to open
    // the terminal gets it before the event loop starts.
    std::printf("%s\n", qPrintable(sim.portPath()));
    std::fflush(stdout);

    Sim::CExitSignals exitSignals;
    // Without the handlers the simulator still runs; the failure is only logged.
    if (!exitSignals.install())
        Sim::Log::note(QStringLiteral("exit signals not caught"));
    QObject::connect(&exitSignals, &Sim::CExitSignals::signalExit, &app, &QCoreApplication::quit);

    // The console changes the knobs in place through the reference from knobs(); commands that do
    // more than set a knob reach the transponder through the signals below.
    Sim::CKnobConsole console(sim.knobs());
    QObject::connect(&console, &Sim::CKnobConsole::signalModel, &sim, &Sim::CSimTransponder::onModel);
    QObject::connect(&console, &Sim::CKnobConsole::signalPassThrough, &sim, &Sim::CSimTransponder::onPassThrough);
    QObject::connect(&console, &Sim::CKnobConsole::signalUnplug, &sim, &Sim::CSimTransponder::onUnplug);
    QObject::connect(&console, &Sim::CKnobConsole::signalLongRun, &sim, &Sim::CSimTransponder::onLongRun);
    QObject::connect(&console, &Sim::CKnobConsole::signalReplayDump, &sim, &Sim::CSimTransponder::onReplayDump);
    QObject::connect(&console, &Sim::CKnobConsole::signalKeepDump, &sim, &Sim::CSimTransponder::onKeepDump);
    QObject::connect(&console, &Sim::CKnobConsole::signalReplayKept, &sim, &Sim::CSimTransponder::onReplayKept);
    // The counts are not a slot of the transponder, so a lambda runs them, with sim as the context
    // object that ends the connection.
    QObject::connect(&console, &Sim::CKnobConsole::signalCount, &sim, [&sim] { reportCounts(sim); });
    QObject::connect(&console, &Sim::CKnobConsole::signalReplyHold, &sim, &Sim::CSimTransponder::onReplyHold);
    QObject::connect(&console, &Sim::CKnobConsole::signalReplyStep, &sim, &Sim::CSimTransponder::onReplyStep);
    QObject::connect(&console, &Sim::CKnobConsole::signalWiFiHold, &sim, &Sim::CSimTransponder::onWiFiHold);
    QObject::connect(&console, &Sim::CKnobConsole::signalWiFiLetGo, &sim, &Sim::CSimTransponder::onWiFiLetGo);
    QObject::connect(&console, &Sim::CKnobConsole::signalLateLeave, &sim, &Sim::CSimTransponder::onLateLeave);
    QObject::connect(&console, &Sim::CKnobConsole::signalQuit, &app, &QCoreApplication::quit);
    QObject::connect(&console, &Sim::CKnobConsole::signalUnit, &sim, &Sim::CSimTransponder::onUnit);
    QObject::connect(&console, &Sim::CKnobConsole::signalWhen, &sim, &Sim::CSimTransponder::onWhen);
    // A "when" command that falls due is handed back to the console and carried out as if typed on
    // stdin.
    QObject::connect(&sim, &Sim::CSimTransponder::signalCommandDue, &console, &Sim::CKnobConsole::onCommand);
    // The console starts reading only after every connection is made, so no command is lost.
    console.start();

    const int result = QCoreApplication::exec();
    // Counts are printed however the loop ended, by "quit" on the console or by an exit signal.
    reportCounts(sim);
    return result;
}
