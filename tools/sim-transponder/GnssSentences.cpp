#include "GnssSentences.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Sim {

namespace {

struct SSatellite
{
    int prn;
    int elevation;
    int azimuth;
    int snr;
    bool used;
};

constexpr SSatellite Sky[] = {
    {2, 62, 291, 44, true},  {5, 45, 62, 41, true},  {7, 12, 320, 28, false}, {9, 38, 147, 39, true},
    {13, 71, 205, 46, true}, {15, 24, 88, 33, true}, {20, 55, 12, 43, true},  {26, 17, 240, 30, false},
    {29, 33, 178, 37, true}, {30, 6, 300, 22, false},
};
constexpr int SatellitesPerGsv = 4;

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

constexpr SSentenceName SentenceNames[] = {
    {"GGA", GNSS_GGA},
    {"RMC", GNSS_RMC},
    {"GSA", GNSS_GSA},
    {"GSV", GNSS_GSV},
};

constexpr SReceiverName ReceiverNames[] = {
    {"fix", GNSS_RECEIVER::FIX},
    {"silent", GNSS_RECEIVER::SILENT},
    {"no-fix", GNSS_RECEIVER::NO_FIX},
    {"rmc-void", GNSS_RECEIVER::RMC_VOID},
};

QByteArray twoDigits(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

// Degrees and minutes to four decimals, as "ddmm.mmmm" (or "dddmm.mmmm"), and the hemisphere.
QByteArray angle(double degrees, int degreeDigits, char positive, char negative)
{
    const int units = static_cast<int>(std::lround(std::fabs(degrees) * 600000.0));
    const QByteArray whole = QByteArray::number(units / 600000).rightJustified(degreeDigits, '0');
    const QByteArray minutes = twoDigits(units % 600000 / 10000);
    const QByteArray fraction = QByteArray::number(units % 10000).rightJustified(4, '0');
    return whole + minutes + '.' + fraction + ',' + (degrees < 0 ? negative : positive);
}

QByteArray position(const SFix& fix)
{
    return angle(fix.latitude, 2, 'N', 'S') + ',' + angle(fix.longitude, 3, 'E', 'W');
}

int usedCount()
{
    int count = 0;
    for (const SSatellite& satellite : Sky)
        count += satellite.used ? 1 : 0;
    return count;
}

// Without a fix no satellite is in use and no dilution is known.
QByteArray gsa(bool fixed)
{
    QByteArray text = fixed ? "$GPGSA,A,3," : "$GPGSA,A,1,";
    int fields = 0;
    for (const SSatellite& satellite : Sky) {
        if (fixed && satellite.used) {
            text += twoDigits(satellite.prn) + ',';
            ++fields;
        }
    }
    for (; fields < 12; ++fields)
        text += ',';
    return text + (fixed ? "1.6,0.9,1.3" : ",,");
}

QByteArrayList gsv()
{
    constexpr int count = static_cast<int>(std::size(Sky));
    const int sentences = (count + SatellitesPerGsv - 1) / SatellitesPerGsv;
    QByteArrayList lines;
    for (int sentence = 0; sentence < sentences; ++sentence) {
        QByteArray text = "$GPGSV," + QByteArray::number(sentences) + ',' + QByteArray::number(sentence + 1) + ','
                          + twoDigits(count);
        for (int i = sentence * SatellitesPerGsv; i < count && i < (sentence + 1) * SatellitesPerGsv; ++i) {
            const SSatellite& satellite = Sky[i];
            text += ',' + twoDigits(satellite.prn) + ',' + twoDigits(satellite.elevation) + ','
                    + QByteArray::number(satellite.azimuth).rightJustified(3, '0') + ',' + twoDigits(satellite.snr);
        }
        lines += text;
    }
    return lines;
}

QByteArrayList receiverSentences(const SFix& fix, const QDateTime& utc, GNSS_RECEIVER receiver)
{
    const QTime clock = utc.time();
    const QDate day = utc.date();
    const QByteArray time = twoDigits(clock.hour()) + twoDigits(clock.minute()) + twoDigits(clock.second()) + ".00";
    const QByteArray date = twoDigits(day.day()) + twoDigits(day.month()) + twoDigits(day.year() % 100);
    const QByteArray speed = QByteArray::number(fix.speed, 'f', 1);
    const QByteArray course = QByteArray::number(fix.course, 'f', 1);
    const QByteArray rmcFields = ',' + position(fix) + ',' + speed + ',' + course + ',' + date + ",,,";
    const QByteArray voidRmc = "$GPRMC," + time + ",V" + rmcFields + 'N';
    switch (receiver) {
    case GNSS_RECEIVER::SILENT:
        return {};
    case GNSS_RECEIVER::NO_FIX:
        return QByteArrayList{"$GPGGA," + time + ',' + position(fix) + ",0,00,,,M,,M,,", voidRmc, gsa(false)} + gsv();
    case GNSS_RECEIVER::RMC_VOID:
        return QByteArrayList{voidRmc, gsa(true)} + gsv();
    case GNSS_RECEIVER::FIX:
        break;
    }
    return QByteArrayList{"$GPGGA," + time + ',' + position(fix) + ",1," + twoDigits(usedCount()) + ",0.9,12.0,M,47.5,M,,",
                          "$GPRMC," + time + ",A" + rmcFields + 'A', gsa(true)}
           + gsv();
}

} // namespace

QByteArrayList GnssSentences(const SFix& fix, const QDateTime& utc, GNSS_RECEIVER receiver, unsigned sentences,
                             const QByteArray& talker)
{
    QByteArrayList passed;
    for (const QByteArray& line : receiverSentences(fix, utc, receiver)) {
        const QByteArray formatter = line.mid(3, 3);
        for (const SSentenceName& each : SentenceNames) {
            if (formatter == each.name && (sentences & each.sentence) != 0)
                passed += '$' + talker + line.mid(3);
        }
    }
    return passed;
}

bool GnssSentencesNamed(const QByteArray& list, unsigned* sentences)
{
    if (list == "none") {
        *sentences = 0;
        return true;
    }
    unsigned named = 0;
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
    return talker.size() == 2 && std::all_of(talker.begin(), talker.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool GnssReceiverNamed(const QByteArray& name, GNSS_RECEIVER* receiver)
{
    for (const SReceiverName& each : ReceiverNames) {
        if (name == each.name) {
            *receiver = each.receiver;
            return true;
        }
    }
    return false;
}

} // namespace Sim
