/*
 * Produces one second of NMEA output from a simulated GNSS receiver. receiverSentences lays out
 * GGA, RMC, the GSA set and the GSV series for the receiver state the knobs pick, drawing
 * satellites from one of four fixed sky tables. GnssSentences then keeps only the sentence types
 * the knobs allow and renames the talker of the GP lines; the lines carry no checksum or line end.
 * The remaining functions turn console words into the knob values these read, and leave their
 * output untouched when a word is unknown.
 */
#include "GnssSentences.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace Sim {

namespace {

// One satellite as GSV lists it, elevation and azimuth in degrees; used marks those listed in GSA
// and counted in GGA.
struct SSatellite
{
    int prn;
    int elevation;
    int azimuth;
    int snr;
    bool used;
};

// The satellites of one system, on its talker; its NMEA 4.10 system identifier.
struct SSystemSky
{
    const char* talker;
    int systemId;
    std::vector<SSatellite> satellites;
};

// Ten GPS satellites, seven of them used, so the GGA reports 07 and the GSA lists seven PRNs, then
// five empty fields.
const std::vector<SSystemSky> GpsSky = {
    {"GP", 1, {{2, 62, 291, 44, true}, {5, 45, 62, 41, true}, {7, 12, 320, 28, false}, {9, 38, 147, 39, true},
               {13, 71, 205, 46, true}, {15, 24, 88, 33, true}, {20, 55, 12, 43, true}, {26, 17, 240, 30, false},
               {29, 33, 178, 37, true}, {30, 6, 300, 22, false}}},
};

// GPS 6, 9, 13 and 19 have namesakes in other systems, at other places in the sky.
const std::vector<SSystemSky> MixedSky = {
    {"GP", 1, {{2, 62, 291, 44, true}, {6, 45, 62, 41, true}, {9, 38, 147, 39, true}, {13, 71, 205, 46, true},
               {19, 24, 88, 33, true}, {26, 17, 240, 30, false}}},
    {"GL", 2, {{65, 50, 20, 38, true}, {72, 30, 110, 35, true}, {80, 8, 280, 27, false}, {88, 72, 315, 40, true}}},
    {"GA", 3, {{1, 40, 190, 37, true}, {3, 20, 300, 29, false}, {13, 55, 120, 42, true}, {21, 25, 345, 36, true}}},
    {"GB", 4, {{6, 75, 45, 45, true}, {14, 15, 165, 31, false}, {19, 50, 250, 43, true}, {9, 10, 215, 26, false}}},
};

// Galileo 321 is not GLONASS 65 (321 less 256), nor 301 a satellite 45.
const std::vector<SSystemSky> ExtendedSky = {
    {"GP", 1, {{2, 62, 291, 44, true}, {5, 45, 62, 41, true}, {13, 71, 205, 46, true}, {20, 55, 12, 43, true}}},
    {"GL", 2, {{65, 33, 95, 36, true}}},
    {"GA", 3, {{301, 40, 190, 37, true}, {321, 20, 300, 29, false}, {305, 52, 120, 42, true}}},
    {"GB", 4, {{401, 75, 45, 45, true}, {406, 28, 160, 31, false}, {419, 50, 250, 43, true}}},
};

// More satellites than a sky view of 24 has room for; C06, C14 and C19 used in the fix.
const std::vector<SSystemSky> ModernSky = {
    {"GP", 1, {{2, 62, 291, 44, true}, {5, 45, 62, 41, true}, {7, 12, 320, 28, false}, {9, 38, 147, 39, true},
               {13, 71, 205, 46, true}, {15, 24, 88, 33, true}, {18, 8, 20, 25, false}, {20, 55, 12, 43, true},
               {23, 30, 230, 35, true}, {26, 17, 240, 30, false}, {29, 33, 178, 37, true}, {30, 6, 300, 22, false}}},
    {"GL", 2, {{65, 50, 20, 38, true}, {66, 22, 75, 31, false}, {72, 30, 110, 35, true}, {73, 64, 150, 41, true},
               {80, 8, 280, 27, false}, {81, 41, 330, 36, true}, {87, 15, 200, 29, false}, {88, 72, 315, 40, true}}},
    {"GA", 3, {{1, 40, 190, 37, true}, {3, 20, 300, 29, false}, {4, 58, 35, 43, true}, {9, 11, 95, 26, false},
               {13, 55, 120, 42, true}, {15, 27, 260, 34, true}, {21, 25, 345, 36, true}, {26, 69, 275, 44, true},
               {31, 5, 160, 21, false}}},
    {"GB", 4, {{6, 75, 45, 45, true}, {9, 10, 215, 26, false}, {11, 36, 5, 38, false}, {12, 48, 300, 40, true},
               {14, 15, 165, 31, true}, {19, 50, 250, 43, true}, {21, 20, 130, 32, false}, {22, 63, 95, 42, true},
               {34, 33, 200, 36, false}, {39, 7, 60, 24, false}}},
};
// The second signal's group says a weaker SNR.
constexpr int SecondSignal = 8;
// The modern sky's GSV series repeats for signal 8 with each SNR 9 lower, e.g. GPS 2 at 44 becomes
// 35.
constexpr int SecondSignalLoss = 9;

// GPS, and any value outside the four named, take the GPS-only sky.
const std::vector<SSystemSky>& skyOf(GNSS_SKY sky)
{
    switch (sky) {
    case GNSS_SKY::MODERN:
        return ModernSky;
    case GNSS_SKY::MIXED:
        return MixedSky;
    case GNSS_SKY::EXTENDED:
        return ExtendedSky;
    case GNSS_SKY::GPS:
        break;
    }
    return GpsSky;
}

// A GSV sentence carries at most four satellites; a GSA has twelve satellite fields.
constexpr int SatellitesPerGsv = 4;
constexpr int GsaSatellites = 12;

struct SReceiverName
{
    const char* name;
    GNSS_RECEIVER receiver;
};

struct SSentenceName
{
    const char* name;
    GNSS_SENTENCE sentence;
};

// Formatter names and their bits, shared by the output filter and by the list parser.
constexpr SSentenceName SentenceNames[] = {
    {"GGA", GNSS_GGA},
    {"RMC", GNSS_RMC},
    {"GSA", GNSS_GSA},
    {"GSV", GNSS_GSV},
};

struct SNamedSky
{
    const char* name;
    GNSS_SKY sky;
};

constexpr SReceiverName ReceiverNames[] = {
    {"fix", GNSS_RECEIVER::FIX},
    {"silent", GNSS_RECEIVER::SILENT},
    {"no-fix", GNSS_RECEIVER::NO_FIX},
    {"rmc-void", GNSS_RECEIVER::RMC_VOID},
};

// Pads to two digits without cutting, so 7 gives "07" and 301 stays "301".
QByteArray twoDigits(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

// Degrees and minutes to four decimals, as "ddmm.mmmm" (or "dddmm.mmmm"), and the hemisphere.
QByteArray angle(double degrees, int degreeDigits, char positive, char negative)
{
    // Works in ten-thousandths of a minute, 600000 to a degree, and rounds once so the minutes
    // never print as 60. For 59.5 degrees: 35700000 units, 59 whole degrees and 300000 left, so 30
    // minutes and fraction 0000, giving "5930.0000".
    const int units = static_cast<int>(std::lround(std::fabs(degrees) * 600000.0));
    const QByteArray whole = QByteArray::number(units / 600000).rightJustified(degreeDigits, '0');
    const QByteArray minutes = twoDigits(units % 600000 / 10000);
    const QByteArray fraction = QByteArray::number(units % 10000).rightJustified(4, '0');
    // The sign picks the hemisphere; the digits come from the magnitude.
    return whole + minutes + '.' + fraction + ',' + (degrees < 0 ? negative : positive);
}

QByteArray position(const SFix& fix)
{
    return angle(fix.latitude, 2, 'N', 'S') + ',' + angle(fix.longitude, 3, 'E', 'W');
}

// The used satellites of the sky, as a GGA counts them: at most two digits' worth of twelve.
int usedCount(const std::vector<SSystemSky>& sky)
{
    int count = 0;
    for (const SSystemSky& system : sky) {
        for (const SSatellite& satellite : system.satellites)
            count += satellite.used ? 1 : 0;
    }
    // The mixed sky uses 13 satellites and reports 12; the modern sky's 24 also report 12.
    return std::min(count, GsaSatellites);
}

// One GSA of the satellites: twelve fields, without a fix none in use and no dilution known;
// the system identifier after them where given.
QByteArray gsaOf(const QByteArray& talker, const std::vector<SSatellite>& satellites, bool fixed, int systemId)
{
    // Mode 3 (3D fix) with a fix, mode 1 (no fix) without.
    QByteArray text = '$' + talker + (fixed ? "GSA,A,3," : "GSA,A,1,");
    int fields = 0;
    for (const SSatellite& satellite : satellites) {
        // Only used satellites are listed, up to twelve; without a fix none is, so every field
        // stays empty.
        if (fixed && satellite.used && fields < GsaSatellites) {
            text += twoDigits(satellite.prn) + ',';
            ++fields;
        }
    }
    // Each field ends in a comma, so the list is always twelve fields wide before the dilutions.
    for (; fields < GsaSatellites; ++fields)
        text += ',';
    // PDOP, HDOP and VDOP; without a fix two commas leave all three empty.
    text += fixed ? "1.6,0.9,1.3" : ",,";
    return systemId > 0 ? text + ',' + QByteArray::number(systemId) : text;
}

// The GPS sky's one GSA; a GSA a system with its identifier for the mixed sky; one GN GSA of all
// without one for the extended sky.
QByteArrayList gsa(GNSS_SKY sky, bool fixed)
{
    const std::vector<SSystemSky>& systems = skyOf(sky);
    // GPS sky: one GP GSA without a system identifier.
    if (sky == GNSS_SKY::GPS)
        return {gsaOf("GP", systems.front().satellites, fixed, 0)};
    // Mixed and modern skies: one GN GSA per system, tagged 1 to 4.
    if (sky == GNSS_SKY::MIXED || sky == GNSS_SKY::MODERN) {
        QByteArrayList lines;
        for (const SSystemSky& system : systems)
            lines += gsaOf("GN", system.satellites, fixed, system.systemId);
        return lines;
    }
    // Extended sky: the used satellites of all systems in one list, here 2, 5, 13, 20, 65, 301,
    // 305, 401 and 419, nine of twelve fields.
    std::vector<SSatellite> all;
    for (const SSystemSky& system : systems)
        all.insert(all.end(), system.satellites.begin(), system.satellites.end());
    return {gsaOf("GN", all, fixed, 0)};
}

// One GSV group of the system on its talker; with a signal, its NMEA 4.10 signal identifier
// after each sentence's satellites, and the SNR less the loss.
QByteArrayList gsvGroup(const SSystemSky& system, int signal, int loss)
{
    QByteArrayList lines;
    const int count = static_cast<int>(system.satellites.size());
    // Rounds up: ten satellites need three sentences, of four, four and two.
    const int sentences = (count + SatellitesPerGsv - 1) / SatellitesPerGsv;
    for (int sentence = 0; sentence < sentences; ++sentence) {
        // Each sentence repeats the total sentence count, its own number and the satellites in
        // view.
        QByteArray text = '$' + QByteArray(system.talker) + "GSV," + QByteArray::number(sentences) + ','
                          + QByteArray::number(sentence + 1) + ',' + twoDigits(count);
        for (int i = sentence * SatellitesPerGsv; i < count && i < (sentence + 1) * SatellitesPerGsv; ++i) {
            const SSatellite& satellite = system.satellites[size_t(i)];
            text += ',' + twoDigits(satellite.prn) + ',' + twoDigits(satellite.elevation) + ','
                    + QByteArray::number(satellite.azimuth).rightJustified(3, '0') + ','
                    + twoDigits(satellite.snr - loss);
        }
        // The signal identifier is written in uppercase hex; signal 0 adds no field.
        lines += signal > 0 ? text + ',' + QByteArray::number(signal, 16).toUpper() : text;
    }
    return lines;
}

// Each system's GSV group on its talker; the modern sky's twice, for signals 1 and 8.
QByteArrayList gsv(GNSS_SKY sky)
{
    QByteArrayList lines;
    for (const SSystemSky& system : skyOf(sky)) {
        // Only the modern sky reports a second signal; the others give one group per system with
        // no signal field.
        if (sky != GNSS_SKY::MODERN) {
            lines += gsvGroup(system, 0, 0);
            continue;
        }
        lines += gsvGroup(system, 1, 0);
        lines += gsvGroup(system, SecondSignal, SecondSignalLoss);
    }
    return lines;
}

QByteArrayList receiverSentences(const SFix& fix, const QDateTime& utc, GNSS_RECEIVER receiver, GNSS_SKY sky)
{
    const QTime clock = utc.time();
    const QDate day = utc.date();
    // UTC as hhmmss.00 and the date as ddmmyy; speed and course to one decimal.
    const QByteArray time = twoDigits(clock.hour()) + twoDigits(clock.minute()) + twoDigits(clock.second()) + ".00";
    const QByteArray date = twoDigits(day.day()) + twoDigits(day.month()) + twoDigits(day.year() % 100);
    const QByteArray speed = QByteArray::number(fix.speed, 'f', 1);
    const QByteArray course = QByteArray::number(fix.course, 'f', 1);
    // After the date come two empty magnetic-variation fields; the mode letter is appended last, N
    // for the void RMC and A for the valid one.
    const QByteArray rmcFields = ',' + position(fix) + ',' + speed + ',' + course + ',' + date + ",,,";
    const QByteArray voidRmc = "$GPRMC," + time + ",V" + rmcFields + 'N';
    switch (receiver) {
    // Silent sends nothing at all, not even GSV.
    case GNSS_RECEIVER::SILENT:
        return {};
    // No fix: GGA quality 0 with 00 satellites and empty dilution and altitude, a void RMC, GSAs
    // in mode 1 with no PRNs, and the full sky view.
    case GNSS_RECEIVER::NO_FIX:
        return QByteArrayList{"$GPGGA," + time + ',' + position(fix) + ",0,00,,,M,,M,,", voidRmc} + gsa(sky, false)
               + gsv(sky);
    case GNSS_RECEIVER::RMC_VOID:
        // RMC void: no GGA and a void RMC, yet the GSAs report the fix.
        return QByteArrayList{voidRmc} + gsa(sky, true) + gsv(sky);
    case GNSS_RECEIVER::FIX:
        break;
    }
    // Fix: GGA quality 1 with the capped used count, HDOP 0.9, altitude 12.0 m and geoid
    // separation 47.5 m, then a valid RMC; the order is GGA, RMC, GSA, GSV.
    return QByteArrayList{"$GPGGA," + time + ',' + position(fix) + ",1," + twoDigits(usedCount(skyOf(sky)))
                              + ",0.9,12.0,M,47.5,M,,",
                          "$GPRMC," + time + ",A" + rmcFields + 'A'}
           + gsa(sky, true) + gsv(sky);
}

constexpr SNamedSky SkyNames[] = {
    {"gps", GNSS_SKY::GPS},
    {"mixed", GNSS_SKY::MIXED},
    {"extended", GNSS_SKY::EXTENDED},
    {"modern", GNSS_SKY::MODERN},
};

} // namespace

QByteArrayList GnssSentences(const SFix& fix, const QDateTime& utc, const SSimKnobs& knobs)
{
    QByteArrayList passed;
    for (const QByteArray& line : receiverSentences(fix, utc, knobs.gnss, knobs.gnssSky)) {
        // Characters 3 to 5, e.g. "GGA" from "$GPGGA,...".
        const QByteArray formatter = line.mid(3, 3);
        // The talker knob renames the receiver's own GP sentences; another system's stay its own.
        const QByteArray talker = line.startsWith("$GP") ? knobs.gnssTalker : line.mid(1, 2);
        // A line passes only if its formatter is listed and its bit is set in the knob; talker
        // "GN" turns "$GPRMC,..." into "$GNRMC,...", while the mixed sky's "$GNGSA" lines keep GN.
        for (const SSentenceName& each : SentenceNames) {
            if (formatter == each.name && (knobs.gnssSentences & each.sentence) != 0)
                passed += '$' + talker + line.mid(3);
        }
    }
    return passed;
}

bool GnssSkyNamed(const QByteArray& name, GNSS_SKY* sky)
{
    // Exact, case-sensitive match; on a miss *sky is left as it was.
    for (const SNamedSky& each : SkyNames) {
        if (name == each.name) {
            *sky = each.sky;
            return true;
        }
    }
    return false;
}

bool GnssSentencesNamed(const QByteArray& list, unsigned* sentences)
{
    // "none" turns every sentence off.
    if (list == "none") {
        *sentences = 0;
        return true;
    }
    unsigned named = 0;
    // Each name must match exactly; a repeat is harmless, but an empty item, as in "GGA,", fails
    // the whole list and nothing is written.
    for (const QByteArray& name : list.split(',')) {
        const auto known = std::find_if(std::begin(SentenceNames), std::end(SentenceNames),
                                        [&name](const SSentenceName& each) { return name == each.name; });
        if (known == std::end(SentenceNames))
            return false;
        named |= known->sentence;
    }
    *sentences = named;
    return true;
}

bool IsGnssTalker(const QByteArray& talker)
{
    // Exactly two ASCII capitals.
    return talker.size() == 2 && std::all_of(talker.begin(), talker.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool GnssReceiverNamed(const QByteArray& name, GNSS_RECEIVER* receiver)
{
    // On a miss *receiver is left as it was.
    for (const SReceiverName& each : ReceiverNames) {
        if (name == each.name) {
            *receiver = each.receiver;
            return true;
        }
    }
    return false;
}

} // namespace Sim
