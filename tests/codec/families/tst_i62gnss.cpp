/*
 * Checks the NMEA 0183 GNSS sentence parsers and composers against hand-picked published
 * sentences, field-range and comma-count limits, empty-field markers, gpsd's reference decodes and
 * a comma-decimal locale. The helpers in the anonymous namespace pick a parser from the
 * three-letter formatter, close a body with its checksum, and compare decoded times, positions and
 * numbers. Most tests start from staleRecord() so that a field a parser leaves unwritten shows up
 * as a wrong value. Reference files are read into Decoded entries, each pairing one sentence with
 * the JSON reports gpsd printed after it, and those reports are searched by class and key.
 */
#include "../SentenceFixture.h"
#include "TestEnv.h"
#include "codec/families/I62Gnss.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <iterator>

using namespace SentenceFixture;

namespace {

// Maps a formatter to its parse procedure; an unknown formatter yields QHash::value's default, a
// null Parser, which gpsdDecodesAgree and cutAndMixedLinesStayInBounds test before calling it. The
// table is static, so it is built on the first call only.
Parser parserFor(const QByteArray& formatter)
{
    static const QHash<QByteArray, Parser> parsers = {
        {"GGA", I62_FMT_GGA}, {"GLL", I62_FMT_GLL}, {"GBS", I62_FMT_GBS}, {"GSA", I62_FMT_GSA},
        {"GRS", I62_FMT_GRS}, {"GST", I62_FMT_GST}, {"GSV", I62_FMT_GSV}, {"RMC", RMC_ParseProc},
        {"VTG", I62_FMT_VTG}, {"ZDA", I62_FMT_ZDA}, {"DTM", I62_FMT_DTM}, {"GNS", GNS_ParseProc},
    };
    return parsers.value(formatter);
}

bool parseBody(const QByteArray& body, I61162_Data_Structure* record)
{
    // Bytes 3 to 5 skip the '$' and the two-letter talker, so "$GNGSA,..." selects "GSA" whatever
    // the talker. The body carries no checksum; closed() adds it, as the fuzzing test's comment
    // states.
    return parseLine(parserFor(body.mid(3, 3)), closed(body), record);
}

// Short name for the float marker that parsers store for an empty numeric field.
const float ABSENT = I62_ABSENT_FLOAT;

// Fields are compared as int so that a failure prints numbers rather than raw byte values.
void verifyTime(const I62_UTC_TIME& time, int hour, int minute, int second, int hundredths)
{
    QCOMPARE(int(time.hour), hour);
    QCOMPARE(int(time.minute), minute);
    QCOMPARE(int(time.second), second);
    QCOMPARE(int(time.hundredths), hundredths);
}

// An empty time field is stored as 24:60:60.00, a value no valid clock reading can take.
void verifyNoTime(const I62_UTC_TIME& time)
{
    verifyTime(time, 24, 60, 60, 0);
}

// Latitude 91 and longitude 181 lie just outside their valid ranges and mark a position that was
// not given.
void verifyNoPosition(const I62_DEGREE& position)
{
    QCOMPARE(position.latitude, 91.0);
    QCOMPARE(position.longitude, 181.0);
}

void verifyPosition(const I62_DEGREE& position, double latitude, double longitude)
{
    // Published decodes carry six decimals; the longitude passes through single precision,
    // which costs up to 1.7e-5 degree beyond 163 degrees.
    QVERIFY2(qAbs(position.latitude - latitude) < 5e-7, qPrintable(QString::number(position.latitude, 'f', 9)));
    QVERIFY2(qAbs(position.longitude - longitude) < 2e-5, qPrintable(QString::number(position.longitude, 'f', 9)));
}

// One line of a gpsd check file and the reports it printed after it.
struct Decoded
{
    // The '$' line as it stands in the check file, checksum included, with surrounding whitespace
    // trimmed.
    QByteArray sentence;
    // JSON reports in file order; may be empty when gpsd printed nothing for the sentence.
    QList<QJsonObject> reports;
};

// Splits a gpsd check file into sentences and the reports that follow each one.
QList<Decoded> loadDecodes(const QString& path)
{
    QList<Decoded> entries;
    TestEnv::requireFile(path);
    QFile file(path);
    // An unreadable file gives an empty list, which gpsdDecodesAgree turns into a failure through
    // its isEmpty check.
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // Lines that are neither sentences nor JSON objects are skipped, and a report that comes
        // before the first sentence is dropped because there is no entry to attach it to.
        if (line.startsWith('$'))
            entries.append(Decoded{line, {}});
        else if (line.startsWith('{') && !entries.isEmpty())
            entries.last().reports.append(QJsonDocument::fromJson(line).object());
    }
    return entries;
}

// The first report of the class holding the key, from this line's reports on, over span lines.
QJsonObject findReport(const QList<Decoded>& entries, int from, int span, const char* type, const char* key)
{
    // Looks at entries from..from+span-1, clipped to the list; with from 10 and span 4 it searches
    // entries 10 to 13 and stops early at the end of the list.
    for (int i = from; i < qMin(from + span, entries.size()); ++i) {
        for (const QJsonObject& report : entries[i].reports) {
            // Requiring the key skips reports of the right class that lack the data; a TPV holding
            // only a time is passed over when "lat" is asked for.
            if (report.value("class").toString() == type && report.contains(key))
                return report;
        }
    }
    // An empty object means no match; callers test isEmpty() or contains() before relying on it,
    // except in the GST branch.
    return QJsonObject();
}

// The tolerance is inclusive. A key absent from the report reads as 0.0, so the message prints
// both values with six decimals to show the mismatch.
void verifyNear(double value, const QJsonValue& expected, double tolerance, const char* what)
{
    QVERIFY2(qAbs(value - expected.toDouble()) <= tolerance,
             qPrintable(QString("%1: %2, gpsd %3").arg(what).arg(value, 0, 'f', 6).arg(expected.toDouble(), 0, 'f', 6)));
}

void verifyUtc(const I62_UTC_TIME& time, const QJsonObject& tpv)
{
    // gpsd writes ISO 8601 UTC with milliseconds; a string that does not parse fails here rather
    // than comparing a zero time.
    const QDateTime utc = QDateTime::fromString(tpv.value("time").toString(), Qt::ISODateWithMs);
    QVERIFY(utc.isValid());
    // Milliseconds become hundredths by integer division: "12:35:19.450Z" gives 450 / 10 = 45.
    verifyTime(time, utc.time().hour(), utc.time().minute(), utc.time().second(), utc.time().msec() / 10);
}

} // namespace

// Each private slot is run by QtTest as one test; the _data slots feed rows to the slot of the
// same name, and the static helpers at the end compare whole decoded records.
class TestI62Gnss : public QObject
{
    Q_OBJECT

private slots:
    void publishedSentences()
    {
        // A fresh stale record per sentence keeps one sentence's fields from passing for
        // another's.
        I61162_Data_Structure record = staleRecord();
        QVERIFY(parseLine(I62_FMT_GGA,
                          "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", &record));
        const I62_GGA_DATA& gga = record.data.gga;
        // "123519" carries no fraction, so hundredths are 0.
        verifyTime(gga.utcTime, 12, 35, 19, 0);
        // Degrees and minutes become degrees: 4807.038 N is 48 + 7.038/60 = 48.1173, and 01131.000
        // E is 11 + 31/60 = 11.516667.
        verifyPosition(gga.position, 48.1173, 11.516667);
        QCOMPARE(int(gga.quality), 1);
        QCOMPARE(int(gga.satellitesInUse), 8);
        QCOMPARE(gga.hdop, 0.9f);
        QCOMPARE(gga.altitude, 545.4f);
        QCOMPARE(gga.altitudeUnit, uint8_t('M'));
        QCOMPARE(gga.geoidalSeparation, 46.9f);
        // The empty age field gives the float marker, while the empty station field, stored as an
        // int, gives -1.
        QCOMPARE(gga.diffAge, ABSENT);
        QCOMPARE(gga.diffStation, -1);

        record = staleRecord();
        QVERIFY(parseLine(RMC_ParseProc,
                          "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A", &record));
        const I62_RMC_DATA& rmc = record.data.rmc;
        verifyTime(rmc.utcTime, 12, 35, 19, 0);
        QCOMPARE(rmc.status, uint8_t('A'));
        verifyPosition(rmc.position, 48.1173, 11.516667);
        QCOMPARE(rmc.sog, 22.4f);
        QCOMPARE(rmc.cog, 84.4f);
        QCOMPARE(int(rmc.date.day), 23);
        QCOMPARE(int(rmc.date.month), 3);
        QCOMPARE(int(rmc.date.year), 2094); // two-digit years are taken as 20yy
        QCOMPARE(rmc.magVariation, 3.1f);
        QCOMPARE(rmc.variationDirection, uint8_t('W'));
        // The old form has no mode and no navigational status: no stale bytes stand for them.
        QCOMPARE(rmc.modeIndicator, I62_ABSENT_U8);
        QCOMPARE(rmc.navStatus, I62_ABSENT_U8);

        record = staleRecord();
        QVERIFY(parseLine(I62_FMT_GSV,
                          "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75", &record));
        const I62_GSV_DATA& gsv = record.data.gsv;
        QCOMPARE(int(gsv.totalSentences), 2);
        QCOMPARE(int(gsv.sentenceNumber), 1);
        QCOMPARE(int(gsv.satellitesInView), 8);
        QCOMPARE(int(gsv.satellitesInSentence), 4);
        // The four satellite blocks of the sentence, each made of PRN, elevation, azimuth and SNR
        // in that order.
        const int prn[] = {1, 2, 12, 14}, elevation[] = {40, 17, 7, 22}, azimuth[] = {83, 308, 344, 228},
                  snr[] = {46, 41, 39, 45};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(int(gsv.prn[i]), prn[i]);
            QCOMPARE(int(gsv.elevation[i]), elevation[i]);
            QCOMPARE(int(gsv.azimuth[i]), azimuth[i]);
            QCOMPARE(int(gsv.snr[i]), snr[i]);
        }

        record = staleRecord();
        QVERIFY(parseLine(I62_FMT_GLL, "$GPGLL,4916.45,N,12311.12,W,225444,A,*1D", &record));
        // 4916.45 N is 49 + 16.45/60 = 49.274167; the W hemisphere negates 123 + 11.12/60 to
        // -123.185333.
        verifyPosition(record.data.gll.position, 49.274167, -123.185333);
        verifyTime(record.data.gll.utcTime, 22, 54, 44, 0);
        QCOMPARE(record.data.gll.status, uint8_t('A'));
        // The trailing field is present but empty, so the mode is stored as a space, not as the
        // absent marker.
        QCOMPARE(record.data.gll.modeIndicator, uint8_t(' '));
    }

    void refusals_data()
    {
        // Each row is a body without checksum and whether its parser must accept it; parseBody
        // adds the checksum and picks the parser.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        const QByteArray gga = "$GPGGA,123519,4807.038,N,01131.000,E,1,";
        // The prefix holds 7 commas and the rest 7 more: 14 is accepted, while 13 or 15 are
        // refused.
        QTest::newRow("GGA") << gga + "08,0.9,545.4,M,46.9,M,,0133" << true;
        QTest::newRow("GGA 13 commas") << gga + "08,0.9,545.4,M,46.9,M,0133" << false;
        QTest::newRow("GGA 15 commas") << gga + "08,0.9,545.4,M,46.9,M,,0133," << false;
        QTest::newRow("GGA 12 satellites") << gga + "12,0.9,545.4,M,46.9,M,,0133" << true;
        // Receivers of several systems use more than 12; the field has two digits.
        QTest::newRow("GGA 19 satellites") << gga + "19,0.9,545.4,M,46.9,M,,0133" << true;
        QTest::newRow("GGA 99 satellites") << gga + "99,0.9,545.4,M,46.9,M,,0133" << true;
        // The satellites-in-use field takes two digits, so 0 to 99 pass and 100 is refused.
        QTest::newRow("GGA 100 satellites") << gga + "100,0.9,545.4,M,46.9,M,,0133" << false;
        // 300 would wrap to 44 in a byte; the parser refuses it instead of storing the remainder.
        QTest::newRow("GGA 300 satellites, 44 in a byte") << gga + "300,0.9,545.4,M,46.9,M,,0133" << false;
        QTest::newRow("GGA HDOP 99.9") << gga + "08,99.9,545.4,M,46.9,M,," << true;
        // Among these rows HDOP is accepted from 0 up to 99.9, and 100 or a negative value is
        // refused.
        QTest::newRow("GGA HDOP 100") << gga + "08,100,545.4,M,46.9,M,," << false;
        QTest::newRow("GGA HDOP negative") << gga + "08,-0.1,545.4,M,46.9,M,," << false;
        // Station identifiers up to 1023 pass and 1024 is refused.
        QTest::newRow("GGA station 1023") << gga + "08,0.9,545.4,M,46.9,M,1.2,1023" << true;
        QTest::newRow("GGA station 1024") << gga + "08,0.9,545.4,M,46.9,M,1.2,1024" << false;
        // A number past its field's width is refused, never kept as the rest of it.
        QTest::newRow("GGA quality 257, 1 in a byte")
            << QByteArray("$GPGGA,123519,4807.038,N,01131.000,E,257,08,0.9,545.4,M,46.9,M,,") << false;

        // GLL takes 6 or 7 commas; 5 and 8 are refused.
        QTest::newRow("GLL 5 commas") << QByteArray("$GPGLL,4916.45,N,12311.12,W,225444") << false;
        QTest::newRow("GLL 6 commas") << QByteArray("$GPGLL,4916.45,N,12311.12,W,225444,A") << true;
        QTest::newRow("GLL 8 commas") << QByteArray("$GPGLL,4916.45,N,12311.12,W,225444,A,A,") << false;

        const QByteArray rmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W";
        // RMC takes 11, 12 or 13 commas, the older form having 11; 10 and 14 are refused.
        QTest::newRow("RMC 10 commas") << QByteArray("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1")
                                       << false;
        QTest::newRow("RMC 12 commas") << rmc + ",A" << true;
        QTest::newRow("RMC 13 commas") << rmc + ",A,S" << true;
        QTest::newRow("RMC 14 commas") << rmc + ",A,S," << false;

        const QByteArray gns = "$GNGNS,112257.00,3844.24011,N,00908.43828,W,AN,03,10.5,,,";
        // The prefix already holds 11 commas, which is refused; 12 and 13 are accepted.
        QTest::newRow("GNS 11 commas") << gns + "" << false;
        QTest::newRow("GNS 12 commas") << gns + "," << true;
        QTest::newRow("GNS 13 commas") << gns + ",,V" << true;
        // The same HDOP limit as in GGA applies to GNS.
        QTest::newRow("GNS HDOP 100") << QByteArray("$GNGNS,112257.00,3844.24011,N,00908.43828,W,AN,03,100,,,,")
                                      << false;

        // GSA takes 17 commas, or 18 when the last field is a numeric system identifier.
        QTest::newRow("GSA 17 commas") << QByteArray("$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1") << true;
        QTest::newRow("GSA 18 commas, system identifier") << QByteArray("$GNGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1,1")
                                                          << true;
        QTest::newRow("GSA system identifier no number") << QByteArray("$GNGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1,X")
                                                         << false;
        QTest::newRow("GSA 19 commas") << QByteArray("$GNGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1,1,") << false;
        QTest::newRow("GSA fix type 259, 3 in a byte") << QByteArray("$GPGSA,A,259,04,,,,,,,,,,,,2.5,1.3,2.1") << false;
        // Satellite numbers are kept in 16 bits: 65535 fits and 65536 is refused.
        QTest::newRow("GSA satellite 65535") << QByteArray("$GNGSA,A,3,65535,,,,,,,,,,,,2.5,1.3,2.1") << true;
        QTest::newRow("GSA satellite 65536") << QByteArray("$GNGSA,A,3,65536,,,,,,,,,,,,2.5,1.3,2.1") << false;
        QTest::newRow("GSA system identifier 101, 1 in a byte")
            << QByteArray("$GNGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1,101") << false;

        // Prefix of total sentences, sentence number and satellites in view, ready for satellite
        // blocks to be appended.
        const QByteArray gsv = "$GPGSV,3,1,11,";
        QTest::newRow("GSV one satellite") << gsv + "03,03,111,00" << true;
        QTest::newRow("GSV signal identifier") << gsv + "03,03,111,00,1" << true;
        QTest::newRow("GSV signal identifier no number") << gsv + "03,03,111,00,Z" << false;
        QTest::newRow("GSV signal identifier 107, 7 in a byte") << gsv + "03,03,111,00,107" << false;
        // A GSV with no satellite block may stop after satellites in view, with or without a
        // signal identifier.
        QTest::newRow("GSV no satellite") << QByteArray("$GPGSV,1,1,00") << true;
        QTest::newRow("GSV no satellite, signal identifier") << QByteArray("$GPGSV,1,1,00,1") << true;
        // A satellite block cut short after PRN and elevation is refused.
        QTest::newRow("GSV 5 commas") << QByteArray("$GPGSV,1,1,01,03,03") << false;
        QTest::newRow("GSV 21 commas") << gsv + "03,03,111,00,04,15,270,10,05,15,270,10,06,15,270,10,1," << false;
        // Total and sentence number are single digits here: 10 in either field is refused.
        QTest::newRow("GSV 10 sentences") << QByteArray("$GPGSV,10,1,11,03,03,111,00") << false;
        QTest::newRow("GSV sentence 10") << QByteArray("$GPGSV,9,10,11,03,03,111,00") << false;
        // Elevation is accepted up to 90, azimuth up to 359 and SNR up to 99, and the limit holds
        // for every block, not just the first.
        QTest::newRow("GSV elevation 90") << gsv + "03,90,111,00" << true;
        QTest::newRow("GSV elevation 91") << gsv + "03,91,111,00" << false;
        QTest::newRow("GSV azimuth 359") << gsv + "03,03,359,00" << true;
        QTest::newRow("GSV azimuth 360") << gsv + "03,03,360,00" << false;
        QTest::newRow("GSV SNR 99") << gsv + "03,03,111,99" << true;
        QTest::newRow("GSV SNR 100") << gsv + "03,03,111,100" << false;
        QTest::newRow("GSV second SNR 100") << gsv + "03,03,111,00,04,15,270,100" << false;
        QTest::newRow("GSV 265 sentences, 9 in a byte") << QByteArray("$GPGSV,265,1,11,03,03,111,00") << false;
        QTest::newRow("GSV sentence 265, 9 in a byte") << QByteArray("$GPGSV,9,265,11,03,03,111,00") << false;
        QTest::newRow("GSV 300 in view, 44 in a byte") << QByteArray("$GPGSV,3,1,300,03,03,111,00") << false;
        QTest::newRow("GSV elevation 256, 0 in a byte") << gsv + "03,256,111,00" << false;
        // 65581 - 65536 = 45, so a 16-bit store would keep 45; the parser refuses instead.
        QTest::newRow("GSV azimuth 65581, 45 in 16 bits") << gsv + "03,03,65581,00" << false;
        QTest::newRow("GSV azimuth -1, none in 16 bits") << gsv + "03,03,-1,00" << false;
        QTest::newRow("GSV SNR 300, 44 in a byte") << gsv + "03,03,111,300" << false;
        QTest::newRow("GSV satellite 65535") << gsv + "65535,03,111,00" << true;
        QTest::newRow("GSV satellite 65536") << gsv + "65536,03,111,00" << false;

        const QByteArray vtg = "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,";
        // VTG takes 8 or 9 commas; the ninth field is the mode.
        QTest::newRow("VTG 9 commas") << vtg + "K,A" << true;
        QTest::newRow("VTG 8 commas") << vtg + "K" << true;
        QTest::newRow("VTG 7 commas") << QByteArray("$GPVTG,054.7,T,034.4,M,005.5,N,010.2") << false;
        // Each unit mark must be one letter; two letters are refused in any mark field.
        QTest::newRow("VTG two-letter mark") << QByteArray("$GPVTG,054.7,TT,034.4,M,005.5,N,010.2,K,A") << false;
        QTest::newRow("VTG two-letter last mark") << vtg + "KM" << false;

        const QByteArray zda = "$GPZDA,201530.00,04,07,2002,";
        // The zone hours are accepted from -13 to 13 and the zone minutes below 60.
        QTest::newRow("ZDA") << zda + "00,00" << true;
        QTest::newRow("ZDA zone -13") << zda + "-13,00" << true;
        QTest::newRow("ZDA zone 13") << zda + "13,00" << true;
        QTest::newRow("ZDA zone 14") << zda + "14,00" << false;
        QTest::newRow("ZDA zone -14") << zda + "-14,00" << false;
        QTest::newRow("ZDA zone minutes 60") << zda + "00,60" << false;
        // Both zone fields may be empty together.
        QTest::newRow("ZDA zone left empty") << zda + "," << true;
        // Day must be 1 to 31 and month 1 to 12.
        QTest::newRow("ZDA day 0") << QByteArray("$GPZDA,201530.00,00,07,2002,00,00") << false;
        QTest::newRow("ZDA day 32") << QByteArray("$GPZDA,201530.00,32,07,2002,00,00") << false;
        QTest::newRow("ZDA month 13") << QByteArray("$GPZDA,201530.00,04,13,2002,00,00") << false;
        QTest::newRow("ZDA day 257, 1 in a byte") << QByteArray("$GPZDA,201530.00,257,07,2002,00,00") << false;
        QTest::newRow("ZDA month 268, 12 in a byte") << QByteArray("$GPZDA,201530.00,04,268,2002,00,00") << false;
        // -269 + 256 = -13, a legal zone if wrapped to a byte; the parser refuses it.
        QTest::newRow("ZDA zone -269, -13 in a byte") << zda + "-269,00" << false;
        QTest::newRow("ZDA zone minutes 256, 0 in a byte") << zda + "00,256" << false;
        QTest::newRow("ZDA 7 commas") << zda + "00,00," << false;

        // DTM takes exactly 8 commas.
        QTest::newRow("DTM") << QByteArray("$GPDTM,W84,,0.0,N,0.0,E,0.0,W84") << true;
        QTest::newRow("DTM 7 commas") << QByteArray("$GPDTM,W84,,0.0,N,0.0,E,0.0") << false;
        // GBS takes 8 commas, or 10 with both system and signal identifiers; 9 is refused.
        QTest::newRow("GBS") << QByteArray("$GPGBS,015509.00,-0.031,-0.186,0.219,19,0.000,-0.354,6.972") << true;
        QTest::newRow("GBS system and signal identifiers")
            << QByteArray("$GPGBS,015509.00,-0.031,-0.186,0.219,19,0.000,-0.354,6.972,1,1") << true;
        QTest::newRow("GBS 9 commas") << QByteArray("$GPGBS,015509.00,-0.031,-0.186,0.219,19,0.000,-0.354,6.972,1")
                                      << false;
        // GRS with 13 commas is refused; the empty GRS accepted later has 14.
        QTest::newRow("GRS 13 commas") << QByteArray("$GPGRS,150119.000,1,-0.33,-2.59,3.03,-0.09,-2.98,7.12,-15.6,17.0,,,")
                                       << false;
        // GST with 9 commas is refused; the empty GST accepted later has 8.
        QTest::newRow("GST 9 commas") << QByteArray("$GPGST,150119.000,004.0,008.7,004.7,132.3,006.8,007.2,00014,")
                                      << false;
    }
    void refusals()
    {
        QFETCH(QByteArray, body);
        I61162_Data_Structure record = staleRecord();
        // QTEST compares the parse result with the row's "accepted" column.
        QTEST(parseBody(body, &record), "accepted");
    }

    // Empty fields must leave markers. Single-letter fields present but empty become a space,
    // while optional trailing fields the sentence does not reach become I62_ABSENT_U8.
    void emptyFieldsGiveMarkers()
    {
        I61162_Data_Structure record = staleRecord();
        QVERIFY(parseBody("$GPGGA,,,,,,,,,,,,,,", &record));
        const I62_GGA_DATA& gga = record.data.gga;
        verifyNoTime(gga.utcTime);
        verifyNoPosition(gga.position);
        QCOMPARE(gga.quality, I62_ABSENT_U8);
        QCOMPARE(gga.satellitesInUse, I62_ABSENT_U8);
        for (float value : {gga.hdop, gga.altitude, gga.geoidalSeparation, gga.diffAge})
            QCOMPARE(value, ABSENT);
        // Empty unit letters are stored as spaces.
        QCOMPARE(gga.altitudeUnit, uint8_t(' '));
        QCOMPARE(gga.separationUnit, uint8_t(' '));
        QCOMPARE(gga.diffStation, -1);

        record = staleRecord();
        // Seven commas reach the mode field, which is empty, hence a space.
        QVERIFY(parseBody("$GPGLL,,,,,,,", &record));
        verifyNoPosition(record.data.gll.position);
        verifyNoTime(record.data.gll.utcTime);
        QCOMPARE(record.data.gll.status, uint8_t(' '));
        QCOMPARE(record.data.gll.modeIndicator, uint8_t(' '));
        // The record is reused, yet with six commas the mode must become absent, so the parser
        // writes the marker rather than keeping the earlier space.
        QVERIFY(parseBody("$GPGLL,,,,,,", &record));
        QCOMPARE(record.data.gll.modeIndicator, I62_ABSENT_U8);

        record = staleRecord();
        QVERIFY(parseBody("$GPRMC,,,,,,,,,,,,,", &record));
        const I62_RMC_DATA& rmc = record.data.rmc;
        verifyNoTime(rmc.utcTime);
        verifyNoPosition(rmc.position);
        QCOMPARE(rmc.status, uint8_t(' '));
        for (float value : {rmc.sog, rmc.cog, rmc.magVariation})
            QCOMPARE(value, ABSENT);
        // An empty date stores year, month and day as 0.
        QCOMPARE(rmc.date.year + rmc.date.month + rmc.date.day, 0);
        QCOMPARE(rmc.variationDirection, I62_ABSENT_U8);
        QCOMPARE(rmc.modeIndicator, uint8_t(' '));
        QCOMPARE(rmc.navStatus, uint8_t(' '));
        // Twelve commas reach the mode but not the navigational status, so only the latter is
        // absent.
        QVERIFY(parseBody("$GPRMC,,,,,,,,,,,,", &record));
        QCOMPARE(rmc.modeIndicator, uint8_t(' '));
        QCOMPARE(rmc.navStatus, I62_ABSENT_U8);

        record = staleRecord();
        QVERIFY(parseBody("$GNGNS,,,,,,,,,,,,,", &record));
        const I62_GNS_DATA& gns = record.data.gns;
        verifyNoTime(gns.utcTime);
        verifyNoPosition(gns.position);
        // GNS keeps its mode and its satellites-in-use as two characters each; empty ones are
        // spaces.
        for (uint8_t c : {gns.modeIndicator[0], gns.modeIndicator[1], gns.satellitesInUse[0], gns.satellitesInUse[1]})
            QCOMPARE(c, uint8_t(' '));
        // Here the station field is a float, so empty gives the float marker, unlike the int -1 in
        // GGA.
        for (float value : {gns.hdop, gns.altitude, gns.geoidalSeparation, gns.diffAge, gns.diffStation})
            QCOMPARE(value, ABSENT);
        QCOMPARE(gns.navStatus, uint8_t(' '));
        QVERIFY(parseBody("$GNGNS,,,,,,,,,,,,", &record));
        QCOMPARE(gns.navStatus, I62_ABSENT_U8);

        record = staleRecord();
        // Seventeen commas: an empty fixType reads as 0, each of the satellite slots gets the
        // absent value and the DOPs the float marker.
        QVERIFY(parseBody("$GPGSA,,,,,,,,,,,,,,,,,", &record));
        const I62_GSA_DATA& gsa = record.data.gsa;
        QCOMPARE(gsa.mode, uint8_t(' '));
        QCOMPARE(int(gsa.fixType), 0);
        for (uint16_t satellite : gsa.satellites)
            QCOMPARE(satellite, uint16_t(I62_ABSENT_U8));
        for (float value : {gsa.pdop, gsa.hdop, gsa.vdop})
            QCOMPARE(value, ABSENT);

        record = staleRecord();
        // Six commas leave room for one satellite block whose fields are all empty, so
        // satellitesInSentence is 1 while the counts read 0.
        QVERIFY(parseBody("$GPGSV,,,,,,,", &record));
        const I62_GSV_DATA& gsv = record.data.gsv;
        QCOMPARE(gsv.totalSentences + gsv.sentenceNumber + gsv.satellitesInView, 0);
        QCOMPARE(int(gsv.satellitesInSentence), 1);
        for (int i = 0; i < I62_GSV_SATELLITES; ++i) {
            QCOMPARE(gsv.prn[i], uint16_t(I62_ABSENT_U8));
            QCOMPARE(gsv.elevation[i], I62_ABSENT_U8);
            QCOMPARE(gsv.azimuth[i], I62_ABSENT_ANGLE);
            QCOMPARE(gsv.snr[i], I62_ABSENT_U8);
        }

        record = staleRecord();
        QVERIFY(parseBody("$GPVTG,,,,,,,,,", &record));
        const I62_VTG_DATA& vtg = record.data.vtg;
        for (float value : {vtg.cogTrue, vtg.cogMagnetic, vtg.sogKnots, vtg.sogKmh})
            QCOMPARE(value, ABSENT);
        for (uint8_t mark : {vtg.trueMark, vtg.magneticMark, vtg.knotsMark, vtg.kmhMark})
            QCOMPARE(mark, I62_ABSENT_U8);
        QCOMPARE(vtg.modeIndicator, uint8_t(' '));
        QVERIFY(parseBody("$GPVTG,,,,,,,,", &record));
        QCOMPARE(vtg.modeIndicator, I62_ABSENT_U8);

        // A ZDA without its date is refused at the day; the time before it stays stored.
        record = staleRecord();
        QVERIFY(!parseBody("$GPZDA,,,,,,", &record));
        // The time field was handled before the day refused the sentence, so it still holds the
        // no-time marker.
        verifyNoTime(record.data.zda.utcTime);
        QCOMPARE(record.data.zda.day, I62_ABSENT_U8);
        // Day and month present with an empty year gives -1; both zone fields are empty and become
        // absent.
        QVERIFY(parseBody("$GPZDA,,01,02,,,", &record));
        QCOMPARE(int(record.data.zda.year), -1);
        QCOMPARE(record.data.zda.zoneHours, I62_ABSENT_U8);
        QCOMPARE(record.data.zda.zoneMinutes, I62_ABSENT_U8);

        record = staleRecord();
        // An empty DTM gives one-space datum names, a subdivision of 0 and zero offsets, not
        // absent markers.
        QVERIFY(parseBody("$GPDTM,,,,,,,,", &record));
        const I62_DTM_DATA& dtm = record.data.dtm;
        // The datum fields are read through QByteArray's char pointer constructor, so they are
        // taken up to their null terminator.
        QCOMPARE(QByteArray(dtm.localDatum), QByteArray(" "));
        QCOMPARE(int(dtm.subDivision), 0);
        QCOMPARE(dtm.latOffset, 0.0);
        QCOMPARE(dtm.lonOffset, 0.0);
        QCOMPARE(dtm.altOffset, 0.0f);
        QCOMPARE(QByteArray(dtm.referenceDatum), QByteArray(" "));

        record = staleRecord();
        // An empty failed-satellite field reads as -1, the same value the composer writes as an
        // empty field.
        QVERIFY(parseBody("$GPGBS,,,,,,,,", &record));
        const I62_GBS_DATA& gbs = record.data.gbs;
        verifyNoTime(gbs.utcTime);
        for (float value : {gbs.errLatitude, gbs.errLongitude, gbs.errAltitude, gbs.probability, gbs.bias, gbs.biasStdDev})
            QCOMPARE(value, ABSENT);
        QCOMPARE(int(gbs.failedSatellite), -1);

        record = staleRecord();
        // Fourteen commas; every residual slot gets the float marker.
        QVERIFY(parseBody("$GPGRS,,,,,,,,,,,,,,", &record));
        verifyNoTime(record.data.grs.utcTime);
        QCOMPARE(record.data.grs.mode, uint8_t(' '));
        for (float residual : record.data.grs.residuals)
            QCOMPARE(residual, ABSENT);

        record = staleRecord();
        QVERIFY(parseBody("$GPGST,,,,,,,,", &record));
        const I62_GST_DATA& gst = record.data.gst;
        verifyNoTime(gst.utcTime);
        for (float value : {gst.rangeRms, gst.semiMajor, gst.semiMinor, gst.orientation, gst.latError, gst.lonError,
                            gst.altError})
            QCOMPARE(value, ABSENT);
    }

    // The longer forms of current receivers: the fields before the identifiers read as in the
    // shorter forms, the identifiers are kept; a sky with no satellites is a sentence too.
    void systemAndSignalIdentifiers()
    {
        I61162_Data_Structure record = staleRecord();
        // The 18th field is the system identifier; five satellites fill slots 0 to 4 and the empty
        // ones are absent.
        QVERIFY(parseBody("$GNGSA,A,3,80,71,73,79,69,,,,,,,,1.83,1.09,1.47,2", &record));
        const I62_GSA_DATA& gsa = record.data.gsa;
        QCOMPARE(int(gsa.satellites[0]), 80);
        QCOMPARE(int(gsa.satellites[4]), 69);
        QCOMPARE(gsa.satellites[5], I62_ABSENT_U8);
        QCOMPARE(gsa.vdop, 1.47f);
        QCOMPARE(int(gsa.systemId), 2);
        // Parsing again into the same record without the identifier must reset systemId to absent.
        QVERIFY(parseBody("$GNGSA,A,3,80,71,73,79,69,,,,,,,,1.83,1.09,1.47", &record));
        QCOMPARE(gsa.systemId, I62_ABSENT_U8);

        record = staleRecord();
        // Satellites with empty elevation and azimuth still count; the field after the four blocks
        // is the signal identifier.
        QVERIFY(parseBody("$GPGSV,3,1,09,09,,,17,10,,,40,12,,,49,13,,,35,1", &record));
        const I62_GSV_DATA& gsv = record.data.gsv;
        QCOMPARE(int(gsv.satellitesInView), 9);
        QCOMPARE(int(gsv.satellitesInSentence), 4);
        QCOMPARE(int(gsv.prn[3]), 13);
        QCOMPARE(int(gsv.snr[3]), 35);
        QCOMPARE(gsv.elevation[3], I62_ABSENT_U8);
        QCOMPARE(int(gsv.signalId), 1);

        // An empty sky is accepted with or without a signal identifier.
        for (const QByteArray& empty : {QByteArray("$GAGSV,1,1,00,7"), QByteArray("$GPGSV,1,1,00")}) {
            record = staleRecord();
            QVERIFY(parseBody(empty, &record));
            // gsv is a reference into record, so after each reassignment and parse it reads the
            // new result.
            QCOMPARE(int(gsv.totalSentences), 1);
            QCOMPARE(int(gsv.sentenceNumber), 1);
            QCOMPARE(int(gsv.satellitesInView), 0);
            QCOMPARE(int(gsv.satellitesInSentence), 0);
            QCOMPARE(gsv.prn[0], uint16_t(I62_ABSENT_U8));
            QCOMPARE(int(gsv.signalId), empty.endsWith(",7") ? 7 : int(I62_ABSENT_U8));
        }

        record = staleRecord();
        // The failed-satellite and bias fields are empty; the signal identifier "B" is read as a
        // hexadecimal digit, giving 11.
        QVERIFY(parseBody("$GNGBS,170556.00,3.0,2.9,8.3,,,,,3,B", &record));
        const I62_GBS_DATA& gbs = record.data.gbs;
        QCOMPARE(gbs.errAltitude, 8.3f);
        QCOMPARE(int(gbs.failedSatellite), -1);
        QCOMPARE(gbs.biasStdDev, ABSENT);
        QCOMPARE(int(gbs.systemId), 3);
        QCOMPARE(int(gbs.signalId), 11);
    }

    void fieldsOfTheRarerSentences()
    {
        I61162_Data_Structure record = staleRecord();
        // The last of three sentences carries two satellites, so slots 2 and 3 stay absent.
        QVERIFY(parseBody("$GPGSV,3,3,11,22,42,067,42,24,14,311,43", &record));
        const I62_GSV_DATA& gsv = record.data.gsv;
        QCOMPARE(int(gsv.satellitesInSentence), 2);
        QCOMPARE(int(gsv.prn[1]), 24);
        QCOMPARE(int(gsv.snr[1]), 43);
        QCOMPARE(gsv.prn[2], uint16_t(I62_ABSENT_U8));
        QCOMPARE(gsv.azimuth[3], I62_ABSENT_ANGLE);

        record = staleRecord();
        // The S and W letters negate the offsets: 0.08 S becomes -0.08 and 1.25 W becomes -1.25.
        QVERIFY(parseBody("$GPDTM,999,A,0.08,S,1.25,W,-2.5,W84", &record));
        const I62_DTM_DATA& dtm = record.data.dtm;
        QCOMPARE(QByteArray(dtm.localDatum), QByteArray("999"));
        QCOMPARE(dtm.subDivision, uint8_t('A'));
        QCOMPARE(dtm.latOffset, -0.08);
        QCOMPARE(dtm.lonOffset, -1.25);
        QCOMPARE(dtm.altOffset, -2.5f);
        QCOMPARE(QByteArray(dtm.referenceDatum), QByteArray("W84"));
        // Datum names longer than three characters keep only the first three.
        QVERIFY(parseBody("$GPDTM,LONGNAME,,0.0,N,0.0,E,0.0,OTHERDATUM", &record));
        QCOMPARE(QByteArray(dtm.localDatum), QByteArray("LON"));
        QCOMPARE(QByteArray(dtm.referenceDatum), QByteArray("OTH"));

        record = staleRecord();
        // 3844.24011 N is 38 + 44.24011/60 ≈ 38.737335 and 00908.43828 W is -(9 + 8.43828/60) ≈
        // -9.140638; station "0023" becomes 23.0.
        QVERIFY(parseBody("$GNGNS,112257.00,3844.24011,N,00908.43828,W,AN,03,10.5,120.2,51.1,2.0,0023,S", &record));
        const I62_GNS_DATA& gns = record.data.gns;
        verifyPosition(gns.position, 38 + 44.24011 / 60, -(9 + 8.43828 / 60));
        QCOMPARE(gns.modeIndicator[0], uint8_t('A'));
        QCOMPARE(gns.modeIndicator[1], uint8_t('N'));
        QCOMPARE(gns.satellitesInUse[0], uint8_t('0'));
        QCOMPARE(gns.satellitesInUse[1], uint8_t('3'));
        QCOMPARE(gns.hdop, 10.5f);
        QCOMPARE(gns.diffStation, 23.0f);
        QCOMPARE(gns.navStatus, uint8_t('S'));

        record = staleRecord();
        QVERIFY(parseBody("$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,D", &record));
        const I62_VTG_DATA& vtg = record.data.vtg;
        QCOMPARE(vtg.cogTrue, 54.7f);
        QCOMPARE(vtg.magneticMark, uint8_t('M'));
        QCOMPARE(vtg.sogKmh, 10.2f);
        QCOMPARE(vtg.modeIndicator, uint8_t('D'));

        record = staleRecord();
        // The zone hours are kept in an unsigned byte, so -13 is stored as 256 - 13 = 243.
        QVERIFY(parseBody("$GPZDA,201530.00,04,07,2002,-13,30", &record));
        QCOMPARE(int(record.data.zda.zoneHours), 243);
        QCOMPARE(int(record.data.zda.zoneMinutes), 30);
        QCOMPARE(int(record.data.zda.year), 2002);
    }

    void gpsdDecodesAgree_data()
    {
        QTest::addColumn<QString>("file");
        // gpsd check files read from the gnss-gpsd folder of the reference data.
        for (const char* file : {"bu353s4.log.chk", "bu353-glonass.log.chk", "mt3339.log.chk", "nmea-fuzzy-cases.log.chk",
                                 "quectel-L70.log.chk"})
            QTest::newRow(file) << QString(file);
    }
    void gpsdDecodesAgree()
    {
        QFETCH(QString, file);
        const QList<Decoded> entries = loadDecodes(TestEnv::refDataDir() + "/gnss-gpsd/" + file);
        QVERIFY(!entries.isEmpty());
        int compared = 0;
        for (int i = 0; i < entries.size(); ++i) {
            // The formatter follows '$' and the two-letter talker, as in parseBody.
            const QByteArray formatter = entries[i].sentence.mid(3, 3);
            const Parser parser = parserFor(formatter);
            // Sentences with no parser here are skipped and not counted in compared.
            if (!parser)
                continue;
            I61162_Data_Structure record = staleRecord();
            const bool parsed = parseLine(parser, entries[i].sentence, &record);
            const QByteArray context = entries[i].sentence;
            // A span of 1 looks only at reports printed right after this sentence.
            const QJsonObject tpv = findReport(entries, i, 1, "TPV", "lat");
            const QJsonObject sky = findReport(entries, i, 1, "SKY", "hdop");
            if (formatter == "GGA") {
                QVERIFY2(parsed, context);
                const I62_GGA_DATA& gga = record.data.gga;
                // Without a TPV holding a position, only acceptance is checked.
                if (!tpv.isEmpty()) {
                    verifyPosition(gga.position, tpv.value("lat").toDouble(), tpv.value("lon").toDouble());
                    verifyNear(gga.altitude, tpv.value("altMSL"), 1e-3, "altitude");
                    verifyNear(gga.geoidalSeparation, tpv.value("geoidSep"), 1e-3, "separation");
                    // gpsd includes the differential fields only when a station is given, and then
                    // age and station are both checked.
                    if (tpv.contains("dgpsSta")) {
                        verifyNear(gga.diffAge, tpv.value("dgpsAge"), 1e-3, "age");
                        QCOMPARE(gga.diffStation, tpv.value("dgpsSta").toInt());
                    }
                }
                if (!sky.isEmpty()) {
                    // HDOP and the used-satellite count are taken from the SKY report.
                    verifyNear(gga.hdop, sky.value("hdop"), 0.006, "hdop");
                    QCOMPARE(int(gga.satellitesInUse), sky.value("uSat").toInt());
                }
            } else if (formatter == "RMC") {
                QVERIFY2(parsed, context);
                const I62_RMC_DATA& rmc = record.data.rmc;
                // Only a TPV with a time is compared; date and time both come from its ISO string.
                if (tpv.contains("time")) {
                    verifyUtc(rmc.utcTime, tpv);
                    const QDate date = QDateTime::fromString(tpv.value("time").toString(), Qt::ISODateWithMs).date();
                    QCOMPARE(QDate(rmc.date.year, rmc.date.month, rmc.date.day), date);
                    verifyPosition(rmc.position, tpv.value("lat").toDouble(), tpv.value("lon").toDouble());
                    verifyNear(rmc.cog, tpv.value("track"), 1e-3, "course");
                    // Knots to metres per second: 22.4 kn × 1852 / 3600 ≈ 11.52 m/s, compared with
                    // gpsd's speed.
                    verifyNear(rmc.sog * 1852.0 / 3600.0, tpv.value("speed"), 6e-4, "speed");
                }
            } else if (formatter == "GSA") {
                QVERIFY2(parsed, context);
                if (sky.contains("pdop")) {
                    verifyNear(record.data.gsa.pdop, sky.value("pdop"), 0.006, "pdop");
                    verifyNear(record.data.gsa.hdop, sky.value("hdop"), 0.006, "hdop");
                    verifyNear(record.data.gsa.vdop, sky.value("vdop"), 0.006, "vdop");
                }
            } else if (formatter == "GSV") {
                QVERIFY2(parsed, context);
                // A span of 4 lets the SKY report that follows a later sentence of the same GSV
                // group match.
                const QJsonObject view = findReport(entries, i, 4, "SKY", "satellites");
                const I62_GSV_DATA& gsv = record.data.gsv;
                // The loop does not run when no view was found.
                for (int s = 0; s < gsv.satellitesInSentence && !view.isEmpty(); ++s) {
                    QJsonObject satellite;
                    // The satellite is found by PRN; if several entries match, the last one is
                    // kept.
                    for (const QJsonValue& value : view.value("satellites").toArray()) {
                        if (value.toObject().value("PRN").toInt() == gsv.prn[s])
                            satellite = value.toObject();
                    }
                    QVERIFY2(!satellite.isEmpty(), context);
                    // A key gpsd leaves out defaults to the parser's absent marker, so an empty
                    // field compares equal.
                    QCOMPARE(int(gsv.elevation[s]), satellite.value("el").toInt(I62_ABSENT_U8));
                    QCOMPARE(int(gsv.azimuth[s]), satellite.value("az").toInt(I62_ABSENT_ANGLE));
                    QCOMPARE(int(gsv.snr[s]), satellite.value("ss").toInt(I62_ABSENT_U8));
                }
            } else if (formatter == "ZDA") {
                QVERIFY2(parsed, context);
                // Every ZDA line in these files is expected to leave the zone hours absent.
                QCOMPARE(record.data.zda.zoneHours, I62_ABSENT_U8);
                const QJsonObject timed = findReport(entries, i, 1, "TPV", "time");
                if (timed.isEmpty())
                    continue;
                verifyUtc(record.data.zda.utcTime, timed);
                const QDate date = QDateTime::fromString(timed.value("time").toString(), Qt::ISODateWithMs).date();
                QCOMPARE(QDate(record.data.zda.year, record.data.zda.month, record.data.zda.day), date);
            } else if (formatter == "GST") {
                QVERIFY2(parsed, context);
                // The GST report is searched over this line and the next two.
                const QJsonObject gst = findReport(entries, i, 3, "GST", "rms");
                const I62_GST_DATA& f = record.data.gst;
                verifyUtc(f.utcTime, gst);
                verifyNear(f.rangeRms, gst.value("rms"), 1e-3, "rms");
                verifyNear(f.semiMajor, gst.value("major"), 1e-3, "major");
                verifyNear(f.semiMinor, gst.value("minor"), 1e-3, "minor");
                verifyNear(f.orientation, gst.value("orient"), 1e-3, "orientation");
                verifyNear(f.latError, gst.value("lat"), 1e-3, "latitude error");
                verifyNear(f.lonError, gst.value("lon"), 1e-3, "longitude error");
                verifyNear(f.altError, gst.value("alt"), 1e-3, "altitude error");
            } else {
                // Other formatters only need to be accepted.
                QVERIFY2(parsed, context);
            }
            ++compared;
        }
        // More than 20 compared sentences per file keeps a file with few usable lines from passing
        // unnoticed.
        QVERIFY(compared > 20);
    }

    void cutAndMixedLinesStayInBounds()
    {
        // Every cut of a real line, closed with a valid checksum, goes to its own parser; every whole
        // line goes to every parser. The sanitizers watch the reads and writes.
        const QList<Decoded> entries = loadDecodes(TestEnv::refDataDir() + "/gnss-gpsd/quectel-L70.log.chk")
                                       + loadDecodes(TestEnv::refDataDir() + "/gnss-gpsd/bu353-glonass.log.chk");
        const QList<QByteArray> formatters = {"GGA", "GLL", "GBS", "GSA", "GRS", "GST", "GSV", "RMC", "VTG", "ZDA", "DTM", "GNS"};
        int refused = 0;
        for (const Decoded& entry : entries) {
            // Everything before the last '*' keeps the body and drops the checksum, so each cut
            // can be closed again.
            const QByteArray body = entry.sentence.left(entry.sentence.lastIndexOf('*'));
            const Parser own = parserFor(body.mid(3, 3));
            // Cuts run from 1 byte to one byte short of the body; a formatter without a parser
            // skips the loop.
            for (int cut = 1; own && cut < body.size(); ++cut) {
                I61162_Data_Structure record = staleRecord();
                // Only refusals are counted; what an accepted cut stores is not checked.
                refused += !parseLine(own, closed(body.left(cut)), &record);
            }
            for (const QByteArray& formatter : formatters) {
                I61162_Data_Structure record = staleRecord();
                // The result is ignored: a line meant for another parser is passed only so that
                // reads and writes stay in bounds.
                parseLine(parserFor(formatter), entry.sentence, &record);
            }
        }
        // More than 1000 refusals over both files shows the cuts reached the parsers' checks.
        QVERIFY(refused > 1000);
    }

    void composeThenParse()
    {
        I61162_Data_Structure rmc = composable("GP", "RMC");
        // Longitude -11.516667 becomes 01131.00002,W because 0.516667 × 60 = 31.00002; hundredths
        // 45 give 123519.45 and the date becomes 230394. Speed prints with three decimals, course
        // with two.
        rmc.data.rmc = I62_RMC_DATA{{12, 35, 19, 45}, 'A', {48.1173, -11.516667}, 22.4f, 84.4f, {2094, 3, 23},
                                    3.1f, 'W', 'D', I62_ABSENT_U8};
        QCOMPARE(composeLine(I62_FMT_RMC_Compose, &rmc),
                 closed("$GPRMC,123519.45,A,4807.03800,N,01131.00002,W,22.400,84.40,230394,3.10,W,D"));
        I61162_Data_Structure parsed = staleRecord();
        // Parsing the composed line must give back the same fields, the position within
        // verifyPosition's tolerance.
        QVERIFY(parseLine(RMC_ParseProc, composeLine(I62_FMT_RMC_Compose, &rmc), &parsed));
        verifyRmc(parsed.data.rmc, rmc.data.rmc);

        // Nothing available: a position of -91 (an empty latitude marked S) is no position either.
        rmc.data.rmc = I62_RMC_DATA{{24, 60, 60, 0}, 'V', {-91, 181}, ABSENT, ABSENT, {0, 0, 0}, ABSENT,
                                    I62_ABSENT_U8, 'N', I62_ABSENT_U8};
        // Absent values compose as empty fields, and an absent navigational status adds no
        // trailing field.
        QCOMPARE(composeLine(I62_FMT_RMC_Compose, &rmc), closed("$GPRMC,,V,,,,,,,,,,N"));
        QVERIFY(parseLine(RMC_ParseProc, composeLine(I62_FMT_RMC_Compose, &rmc), &parsed));
        // The empty latitude parses back as 91, not -91, so the expectation is changed before
        // comparing.
        rmc.data.rmc.position.latitude = 91;
        verifyRmc(parsed.data.rmc, rmc.data.rmc);

        I61162_Data_Structure gbs = composable("GP", "GBS");
        // The time 01:55:09 composes as 015509.00, floats with two decimals; absent identifiers
        // add no trailing fields.
        gbs.data.gbs = I62_GBS_DATA{{1, 55, 9, 0}, 1.25f, 2.5f, -3.75f, 17, 0.5f, -1.25f, 0.75f, I62_ABSENT_U8, I62_ABSENT_U8};
        QCOMPARE(composeLine(I62_FMT_GBS_Compose, &gbs), closed("$GPGBS,015509.00,1.25,2.50,-3.75,17,0.50,-1.25,0.75"));
        parsed = staleRecord();
        QVERIFY(parseLine(I62_FMT_GBS, composeLine(I62_FMT_GBS_Compose, &gbs), &parsed));
        verifyGbs(parsed.data.gbs, gbs.data.gbs);
        // A failed satellite of -1 and float markers compose as empty fields, giving eight commas.
        gbs.data.gbs = I62_GBS_DATA{{24, 60, 60, 0}, ABSENT, ABSENT, ABSENT, -1, ABSENT, ABSENT, ABSENT, I62_ABSENT_U8,
                                    I62_ABSENT_U8};
        QCOMPARE(composeLine(I62_FMT_GBS_Compose, &gbs), closed("$GPGBS,,,,,,,,"));
        QVERIFY(parseLine(I62_FMT_GBS, composeLine(I62_FMT_GBS_Compose, &gbs), &parsed));
        verifyGbs(parsed.data.gbs, gbs.data.gbs);

        I61162_Data_Structure gsa = composable("GN", "GSA");
        // Some satellite values compose as empty fields, as the expected line shows, while 131 is
        // written as digits; an absent system identifier adds no 18th field.
        gsa.data.gsa = I62_GSA_DATA{'A', 3, {4, 5, 128, 9, 12, 131, 128, 24, 128, 128, 128, 128}, 2.5f, 1.3f, 2.1f, 0,
                                    I62_ABSENT_U8};
        QCOMPARE(composeLine(I62_FMT_GSA_Compose, &gsa), closed("$GNGSA,A,3,04,05,,09,12,131,,24,,,,,2.50,1.30,2.10"));
        parsed = staleRecord();
        QVERIFY(parseLine(I62_FMT_GSA, composeLine(I62_FMT_GSA_Compose, &gsa), &parsed));
        QCOMPARE(parsed.data.gsa.mode, gsa.data.gsa.mode);
        QCOMPARE(parsed.data.gsa.fixType, gsa.data.gsa.fixType);
        // Copied into lists so one comparison covers every slot and prints both on failure.
        QCOMPARE(QList<uint16_t>(std::begin(parsed.data.gsa.satellites), std::end(parsed.data.gsa.satellites)),
                 QList<uint16_t>(std::begin(gsa.data.gsa.satellites), std::end(gsa.data.gsa.satellites)));
        QCOMPARE(parsed.data.gsa.pdop, gsa.data.gsa.pdop);
        QCOMPARE(parsed.data.gsa.hdop, gsa.data.gsa.hdop);
        QCOMPARE(parsed.data.gsa.vdop, gsa.data.gsa.vdop);
        QCOMPARE(parsed.data.gsa.systemId, gsa.data.gsa.systemId);

        I61162_Data_Structure zda = composable("GP", "ZDA");
        // Zone hours 243 compose as "-13", the reverse of the parser's byte storage.
        zda.data.zda = I62_ZDA_DATA{{15, 1, 19, 0}, 2022, 3, 9, 243, 30};
        QCOMPARE(composeLine(I62_FMT_ZDA_Compose, &zda), closed("$GPZDA,150119.00,09,03,2022,-13,30"));
        // The ZDA round trip is checked once with a zone and once with both zone fields absent.
        for (uint8_t zone : {uint8_t(243), I62_ABSENT_U8}) {
            zda.data.zda.zoneHours = zone;
            zda.data.zda.zoneMinutes = zone == I62_ABSENT_U8 ? I62_ABSENT_U8 : 30;
            parsed = staleRecord();
            QVERIFY(parseLine(I62_FMT_ZDA, composeLine(I62_FMT_ZDA_Compose, &zda), &parsed));
            const I62_ZDA_DATA& f = parsed.data.zda;
            verifyTime(f.utcTime, 15, 1, 19, 0);
            QCOMPARE(f.year, zda.data.zda.year);
            QCOMPARE(f.month, zda.data.zda.month);
            QCOMPARE(f.day, zda.data.zda.day);
            QCOMPARE(f.zoneHours, zda.data.zda.zoneHours);
            QCOMPARE(f.zoneMinutes, zda.data.zda.zoneMinutes);
        }
    }

    void composersStayInTheirBuffer()
    {
        I61162_Data_Structure rmc = composable("GP", "RMC");
        rmc.data.rmc = I62_RMC_DATA{{12, 35, 19, 45}, 'A', {48.1173, 11.516667}, 3e38f, 3e38f, {2094, 3, 23},
                                    3e38f, 'W', 'D', I62_ABSENT_U8};
        char buffer[256];
        // Filling with 'X' shows which bytes the composer wrote.
        std::memset(buffer, 'X', sizeof buffer);
        // At 3e38 each of the three floats prints with 39 digits before the decimals, too long for
        // a 100-byte limit.
        QVERIFY(!I62_FMT_RMC_Compose(buffer, 100, &rmc)); // three 39-digit numbers do not fit
        // A terminated string of 99 characters shows that output was cut within the limit.
        QCOMPARE(std::strlen(buffer), size_t(99));
        // The byte just past the limit is untouched.
        QCOMPARE(buffer[100], 'X');
        // The same record fits in 256 bytes.
        QVERIFY(I62_FMT_RMC_Compose(buffer, sizeof buffer, &rmc));
    }

    void numbersIgnoreTheUserLocale()
    {
        // A desktop session may run with a decimal comma: build such a locale for this test.
        QTemporaryDir dir;
        // localedef compiles a German UTF-8 locale into the temporary folder, so no system locale
        // is needed.
        const QString path = dir.path() + "/de_DE.UTF-8";
        QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", path});
        // Without the compiled numeric category the test cannot run, so it is skipped rather than
        // failed.
        if (!QFileInfo::exists(path + "/LC_NUMERIC"))
            QSKIP("localedef could not build a locale with a decimal comma");
        // LOCPATH makes the C library look for locales in the temporary folder; only LC_NUMERIC is
        // switched.
        qputenv("LOCPATH", dir.path().toLocal8Bit());
        QVERIFY(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"));
        // Under a decimal comma, atof stops at the '.', so "0.5" reads as 0.
        const double plainRead = std::atof("0.5");

        I61162_Data_Structure record = staleRecord();
        // Both the parse and the compose run while the comma locale is active.
        const bool parsed = parseBody("$GPGGA,123519.25,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", &record);
        // Copied by value, so writing RMC fields into the same record cannot change what is
        // checked.
        const I62_GGA_DATA gga = record.data.gga;
        std::strcpy(record.talker, "GP");
        std::strcpy(record.formatter, "RMC");
        record.data.rmc = I62_RMC_DATA{{12, 35, 19, 0}, 'A', {48.5, 11.5}, 22.4f, 84.4f, {2024, 1, 2}, 3.1f, 'W', 'A', 0};
        const QByteArray composed = composeLine(I62_FMT_RMC_Compose, &record);

        // The locale is restored before any check, since a failing QCOMPARE returns at once and
        // would leave the process in the comma locale.
        std::setlocale(LC_NUMERIC, "C");
        qunsetenv("LOCPATH");
        QCOMPARE(plainRead, 0.0); // the hazard is real in this locale
        QVERIFY(parsed);
        // "123519.25" must give 25 hundredths, not a time read as if the decimals were absent.
        QCOMPARE(int(gga.utcTime.hundredths), 25);
        verifyPosition(gga.position, 48.1173, 11.516667);
        QCOMPARE(gga.hdop, 0.9f);
        // 48.5 degrees composes as 4830.00000 (48° 30'), 11.5 as 01130.00000, and 2 January 2024
        // as 020124.
        QCOMPARE(composed, closed("$GPRMC,123519.00,A,4830.00000,N,01130.00000,E,22.400,84.40,020124,3.10,W,A"));
    }

private:
    // Compares every RMC field exactly, except the position, which goes through verifyPosition's
    // tolerance.
    static void verifyRmc(const I62_RMC_DATA& parsed, const I62_RMC_DATA& expected)
    {
        verifyTime(parsed.utcTime, expected.utcTime.hour, expected.utcTime.minute, expected.utcTime.second,
                   expected.utcTime.hundredths);
        QCOMPARE(parsed.status, expected.status);
        verifyPosition(parsed.position, expected.position.latitude, expected.position.longitude);
        QCOMPARE(parsed.sog, expected.sog);
        QCOMPARE(parsed.cog, expected.cog);
        QCOMPARE(parsed.date.year, expected.date.year);
        QCOMPARE(parsed.date.month, expected.date.month);
        QCOMPARE(parsed.date.day, expected.date.day);
        QCOMPARE(parsed.magVariation, expected.magVariation);
        QCOMPARE(parsed.variationDirection, expected.variationDirection);
        QCOMPARE(parsed.modeIndicator, expected.modeIndicator);
        QCOMPARE(parsed.navStatus, expected.navStatus);
    }

    // Compares every GBS field exactly, including both identifiers.
    static void verifyGbs(const I62_GBS_DATA& parsed, const I62_GBS_DATA& expected)
    {
        verifyTime(parsed.utcTime, expected.utcTime.hour, expected.utcTime.minute, expected.utcTime.second,
                   expected.utcTime.hundredths);
        QCOMPARE(parsed.errLatitude, expected.errLatitude);
        QCOMPARE(parsed.errLongitude, expected.errLongitude);
        QCOMPARE(parsed.errAltitude, expected.errAltitude);
        QCOMPARE(parsed.failedSatellite, expected.failedSatellite);
        QCOMPARE(parsed.probability, expected.probability);
        QCOMPARE(parsed.bias, expected.bias);
        QCOMPARE(parsed.biasStdDev, expected.biasStdDev);
        QCOMPARE(parsed.systemId, expected.systemId);
        QCOMPARE(parsed.signalId, expected.signalId);
    }
};

// Runs the tests without a GUI application; the moc file supplies the Q_OBJECT code for a class
// declared in this source file.
QTEST_GUILESS_MAIN(TestI62Gnss)
#include "tst_i62gnss.moc"
