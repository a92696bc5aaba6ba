/*
 * Tests how CSensorConfig reads a device's system-data text line by line and its checksummed
 * replies, and how DeviceField's number readers accept or refuse text. The helpers build a config
 * from a list of lines (dumpOf), rewrite each line's leading label into another device wording
 * (reworded), and collect the warnings from the captured log (warnings, verifyWarned). The
 * data-driven slots run every row under each wording in Wordings, so a row must give the same
 * field, refusal mask and warnings whatever the labels say. LogCapture is started once and drained
 * before each test, so a check sees only the warnings of its own lines.
 */
#include "DeviceFixture.h"
#include "LogCapture.h"
#include "device/DeviceFields.h"

#include <QtTest>
#include <iterator>
#include <limits>

using namespace DeviceFixture;

namespace {

// Lines of the system-data text fed one by one, each closed with CR LF as received; a line
// that begins with "$" is a reply of the Q-375, closed with its checksum.
CSensorConfig dumpOf(const QByteArrayList& lines)
{
    // Each call starts from a default CSensorConfig, so state carries only across the lines of one
    // list and never between rows or wordings.
    CSensorConfig config;
    // Lines are fed in list order. The rows about the GPS switch and its rate, and about held
    // property replies, depend on that order.
    for (const QByteArray& line : lines) {
        // Only a leading '$' sends a line to the reply parser, and then always as MACHINE_Q_375.
        // Every other line, DumpEnd included, goes to updateConfigData with CR LF appended.
        if (line.startsWith('$'))
            config.updateConfigDataForStd(closed(line).constData(), MACHINE_Q_375);
        else
            config.updateConfigData((line + "\r\n").constData());
    }
    // The record is returned by value. Callers read its fields through DeviceFixture::field and
    // compare its refusedValues mask.
    return config;
}

// This is the end key of one system-data text. The rows place it where a dump finishes, and that
// is where the GPS rate is judged and held property replies are dropped.
const QByteArray DumpEnd = "[SYSTEM DATA END]";

// The system data as devices word it: every dump row, written in our simulator's wording, runs
// in each. A label is replaced where it begins its line.
struct SWording
{
    // This is the tag printed by QVERIFY2, so a failure shows which wording broke.
    const char* name;
    // The pairs are tried in list order, and only the first whose label matches is applied. The
    // empty list of "ours" leaves every line untouched.
    QList<QPair<QByteArray, QByteArray>> labels; // ours, theirs
};

// There are three wordings. "ours" is the simulator's text, "bare" drops the leading word of two
// labels, and "worded" puts words before labels. The "[" entry turns a key line such as
// "[GPS_OnOff]=1" into "GPS [GPS_OnOff]=1", so bracketed keys must still be found after other
// words. For example, "Ship Name:(SEA)" becomes "Name:(SEA)" in bare and "Vessel Name:(SEA)" in
// worded.
const SWording Wordings[] = {
    {"ours", {}},
    {"bare", {{"Ship Name:(", "Name:("}, {"Set DSC Monitor:(", "DSC Monitor:("}}},
    {"worded",
     {{"MMSI:(", "Own MMSI:("},
      {"Ship Name:(", "Vessel Name:("},
      {"Call Sign:(", "Radio Call Sign:("},
      {"Ship Cargo Type:(", "AIS Ship Cargo Type:("},
      {"S/N:(", "Unit S/N:("},
      {"Firmware:", "Main Firmware:"},
      {"Set DSC Monitor:(", "VHF DSC Monitor:("},
      {"[", "GNSS ["}}},
};

// Returns a copy of the lines. In each line, at most one label is replaced where it begins after
// the leading blanks, and the blanks and the value are kept as they were.
QByteArrayList reworded(const QByteArrayList& lines, const SWording& wording)
{
    QByteArrayList out;
    // The line is taken by value so it can be edited in place without touching the caller's list.
    for (QByteArray line : lines) {
        int start = 0;
        // Only spaces and tabs are skipped. For example, "  Ship Name:(SEA)" is matched at index 2
        // and keeps its two blanks in front of the new label.
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
            ++start;
        for (const auto& label : wording.labels) {
            // The label must begin exactly at start. A label further into the line is never
            // replaced, so "Model Name:(X)" stays as it is in bare, because it does not begin with
            // "Ship Name:(".
            if (line.mid(start).startsWith(label.first)) {
                // Only label.first.size() bytes are swapped, so the rest of the line stays byte
                // for byte. For example, "MMSI:(1)" becomes "Own MMSI:(1)".
                line.replace(start, label.first.size(), label.second);
                // Stopping after the first match means a line gets at most one replacement, even
                // where a later pair would also match.
                break;
            }
        }
        out << line;
    }
    return out;
}

// The warnings logged since the last call, without the operation names.
QStringList warnings()
{
    QStringList found;
    // Every captured line is scanned, and only those carrying the "[W]" marker count as warnings.
    for (const QString& line : LogCapture::take()) {
        // The text after the first "[W]" is kept, and at + 3 skips the three characters of the
        // marker. For example, "op [W] value of MMSI:( refused" yields " value of MMSI:( refused".
        const int at = line.indexOf("[W]");
        if (at >= 0)
            found << line.mid(at + 3);
    }
    return found;
}

// Checks the warnings logged since the last drain. An empty expectation demands none at all.
// Otherwise it demands exactly one warning whose text contains the expectation. The joined log is
// the failure message.
void verifyWarned(const QString& expected)
{
    const QStringList logged = warnings();
    // An empty string here means "no warning", not "any warning".
    if (expected.isEmpty())
        QVERIFY2(logged.isEmpty(), qPrintable(logged.join('\n')));
    else
        QVERIFY2(logged.size() == 1 && logged.first().contains(expected), qPrintable(logged.join('\n')));
}

} // namespace

// Qt Test slot class. Each name_data slot supplies the rows for the slot of the same name, which
// reads them column by column with QFETCH.
class TestSensorConfig : public QObject
{
    Q_OBJECT

private slots:
    // Capture starts once, before any test, so every warning logged during the run can be
    // inspected.
    void initTestCase() { LogCapture::start(); }
    // Runs before each test function and each data row. Draining here keeps earlier warnings out
    // of verifyWarned and out of the exact counts in dumpReadByStructure.
    void init() { LogCapture::take(); }

    // A number outside the range is refused, however long; text around it is no number.
    void numberRange_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qlonglong>("min");
        QTest::addColumn<qlonglong>("max");
        // This table checks the bounds passed in, from the 32-bit to the full 64-bit range, and
        // how ReadNumber treats the text around the digits.
        QTest::addColumn<QString>("expected"); // the number, or "refused"

        // The bounds are kept as qlonglong so the 32-bit and 64-bit limits share one column type.
        const qlonglong i32min = std::numeric_limits<int32_t>::min();
        const qlonglong i32max = std::numeric_limits<int32_t>::max();
        const qlonglong i64min = std::numeric_limits<qlonglong>::min();
        const qlonglong i64max = std::numeric_limits<qlonglong>::max();
        // The ")" and CR LF after "+42" make the whole text refused, because ReadNumber judges all
        // the bytes of the given length.
        QTest::newRow("digits then text") << QByteArray(" \t+42)\r\n") << i32min << i32max << "refused";
        QTest::newRow("no digits") << QByteArray("x1") << i32min << i32max << "refused";
        // numberRange passes a null QByteArray as nullptr with length 0, so this row checks that a
        // missing buffer is refused.
        QTest::newRow("null") << QByteArray() << i32min << i32max << "refused";
        QTest::newRow("32-bit top") << QByteArray("2147483647") << i32min << i32max << "2147483647";
        // This is one above the 32-bit top. It fits in 64 bits but is refused against the 32-bit
        // bounds.
        QTest::newRow("past the 32-bit top") << QByteArray("2147483648") << i32min << i32max << "refused";
        QTest::newRow("32-bit bottom") << QByteArray("-2147483648") << i32min << i32max << "-2147483648";
        QTest::newRow("64-bit top") << QByteArray("9223372036854775807") << i64min << i64max << "9223372036854775807";
        // This is one above the 64-bit top. The row expects a refusal, not a value wrapped to a
        // negative number.
        QTest::newRow("past the 64-bit top") << QByteArray("9223372036854775808") << i64min << i64max << "refused";
        QTest::newRow("64-bit bottom") << QByteArray("-9223372036854775808") << i64min << i64max
                                       << "-9223372036854775808";
        QTest::newRow("past the 64-bit bottom") << QByteArray("-9223372036854775809") << i64min << i64max
                                                << "refused";
        // Twenty digits whose value exceeds 64 bits must be refused rather than read as a wrapped
        // number.
        QTest::newRow("digits that would wrap") << QByteArray("92233720368547758080") << i64min << i64max
                                                << "refused";
        QTest::newRow("a hundred digits") << QByteArray(100, '9') << i64min << i64max << "refused";
        // Forty zeros and then 7 are read as 7, which lies in [0, 9]. Leading zeros alone do not
        // count as overflow.
        QTest::newRow("leading zeros") << QByteArray(40, '0') + "7" << 0LL << 9LL << "7";
    }

    void numberRange()
    {
        QFETCH(QByteArray, text);
        QFETCH(qlonglong, min);
        QFETCH(qlonglong, max);
        QFETCH(QString, expected);
        // 12345 is a sentinel. On a refusal the output must be left unchanged, which is checked
        // below.
        int64_t value = 12345;
        // A null array is mapped to nullptr so the "null" row reaches ReadNumber with no buffer at
        // all, not an empty one.
        const bool read = DeviceField::ReadNumber(text.isNull() ? nullptr : text.constData(), size_t(text.size()), min,
                                                  max, &value);
        // Both outcomes become one string, so a single comparison covers numbers and refusals
        // alike.
        QCOMPARE(read ? QString::number(value) : QString("refused"), expected);
        // A refusal must not write through the out pointer.
        if (!read)
            QCOMPARE(value, int64_t(12345));
    }

    // A number by its leading digits, words allowed after a blank, within the given length.
    void readNumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The length column is passed as the byte count, so it can be shorter than the text and
        // hide the bytes after it.
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected"); // the number, or "refused"

        QTest::newRow("digits") << QByteArray("235104870") << 9 << "235104870";
        QTest::newRow("blanks around, a sign") << QByteArray("  -42 ") << 6 << "-42";
        // Only two bytes are read, so ")junk" is never seen and 42 is accepted.
        QTest::newRow("the length ends it") << QByteArray("42)junk") << 2 << "42";
        QTest::newRow("a letter after") << QByteArray("23510487X") << 9 << "refused";
        // Digits after a blank are no word, so "1 2" is refused as a whole.
        QTest::newRow("a blank inside") << QByteArray("1 2") << 3 << "refused";
        // Words may follow a blank, but a second signed number after it is refused.
        QTest::newRow("a signed number after a blank") << QByteArray("1 -2") << 4 << "refused";
        // A bracketed word after a blank is allowed, so the number is 1.
        QTest::newRow("words in brackets after a blank") << QByteArray("1 (1 s)") << 7 << "1";
        QTest::newRow("a unit after a tab") << QByteArray("-6\tMHz") << 6 << "-6";
        // A unit needs a blank or a tab before it. Glued to the digits, it makes the number
        // refused.
        QTest::newRow("a unit glued on") << QByteArray("1s") << 2 << "refused";
        // A decimal point is a foreign character here, unlike in ReadLeadingNumber, which stops at
        // it.
        QTest::newRow("a decimal point") << QByteArray("1.5") << 3 << "refused";
        QTest::newRow("a bracket glued on") << QByteArray("6(2437 MHz)") << 11 << "refused";
        QTest::newRow("a tab") << QByteArray("\t7") << 2 << "7";
        QTest::newRow("empty") << QByteArray("") << 0 << "refused";
        QTest::newRow("a sign alone") << QByteArray("+") << 1 << "refused";
        // The length of 3 covers the embedded NUL. The row expects the NUL to count as a foreign
        // byte that refuses the text, rather than ending it after "4".
        QTest::newRow("a NUL within the length") << QByteArray("4\0" "2", 3) << 3 << "refused";
        // Thirty-one bytes, far more than nineteen digits, are still read as 7. A long run of
        // digits is not overflow by itself.
        QTest::newRow("leading zeros past nineteen digits") << QByteArray(30, '0') + "7" << 31 << "7";
        // 1000000000 exceeds the 999999999 bound that readNumber passes for every row.
        QTest::newRow("past the range") << QByteArray("1000000000") << 10 << "refused";
        QTest::newRow("past 64 bits") << QByteArray(25, '9') << 25 << "refused";
    }

    void readNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, length);
        QFETCH(QString, expected);
        int64_t value = 12345;
        // The bounds ±999999999 are fixed for every row of this table.
        const bool read = DeviceField::ReadNumber(text.constData(), size_t(length), -999999999, 999999999, &value);
        QCOMPARE(read ? QString::number(value) : QString("refused"), expected);
        if (!read)
            QCOMPARE(value, int64_t(12345));
    }

    // A number that is only shown is read up to the first character that is no digit.
    void readLeadingNumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected"); // the number, or "refused"
        // Unlike ReadNumber, a glued unit is allowed, and reading stops at the 'd'.
        QTest::newRow("a unit glued on") << QByteArray("-48dBm") << "-48";
        // Blanks, tabs and a plus sign before the digits are skipped, giving 6.
        QTest::newRow("blanks and a sign before") << QByteArray(" \t+6") << "6";
        QTest::newRow("a bracket after") << QByteArray("11)") << "11";
        // Reading stops at the decimal point, so the result is -48 with no rounding.
        QTest::newRow("a decimal point") << QByteArray("-48.5") << "-48";
        QTest::newRow("no digits") << QByteArray("dBm") << "refused";
        // A sign without a digit after it is refused, as is text with no digit at all.
        QTest::newRow("a sign alone") << QByteArray(" -") << "refused";
        QTest::newRow("empty") << QByteArray("") << "refused";
        // The digits before the blank exceed 999999999, so the unit after them does not save the
        // text.
        QTest::newRow("past the range") << QByteArray("1000000000 dBm") << "refused";
    }

    void readLeadingNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        int64_t value = 12345;
        // This uses the same bounds and sentinel as readNumber, but the length is the whole text's
        // size.
        const bool read =
            DeviceField::ReadLeadingNumber(text.constData(), size_t(text.size()), -999999999, 999999999, &value);
        QCOMPARE(read ? QString::number(value) : QString("refused"), expected);
        if (!read)
            QCOMPARE(value, int64_t(12345));
    }

    void dumpLines_data()
    {
        // Columns: the lines fed through dumpOf, the field name that DeviceFixture::field renders,
        // its expected text, and the one warning expected (empty for none).
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warned");

        // Forty bytes are longer than the name and firmware fields in the rows below. Twenty-two
        // of them fill the name field exactly.
        const QByteArray longText(40, 'W');
        QTest::newRow("name after a word") << QByteArrayList{"Ship Name:(BLUE WATER)"} << "shipName" << "BLUE WATER" << "";
        // DumpEnd starts a new text. Without it, "Ship Name:(" and "Name:(" would be two labels
        // for one key in the same text, which the hostile rows show is refused, and under "bare"
        // both lines carry the same label anyway.
        QTest::newRow("a name key without words before it")
            << QByteArrayList{"Ship Name:(OLD)", DumpEnd, "Name:(NEW)"} << "shipName" << "NEW" << "";
        // Words before the label, even bracketed ones like "(A)", do not stop the key at the
        // label's end from being found.
        QTest::newRow("a name key after other words") << QByteArrayList{"Vessel (A) Ship Name:(BLUE)"} << "shipName"
                                                      << "BLUE" << "";
        // The value runs to the line's last ")". Text after that bracket means its end is missing,
        // and the name is cleared.
        QTest::newRow("text after the name's bracket refused")
            << QByteArrayList{"Ship Name:(BLUE) WATER"} << "shipName" << ""
            << "value of Name:( refused, its end is missing";
        // An over-long name is cleared, not truncated, and the warning names the key "Name:("
        // rather than the full label.
        QTest::newRow("name longer than its field refused")
            << QByteArrayList{"Ship Name:(" + longText + ")"} << "shipName" << ""
            << "value of Name:( refused, longer than its field";
        // Twenty-two bytes are accepted whole, while the forty-byte row above is refused.
        QTest::newRow("name that fills its field")
            << QByteArrayList{"Ship Name:(" + longText.left(22) + ")"} << "shipName" << QString(22, 'W') << "";
        // The shorter value must replace the whole earlier one, with no tail of "BLUE WATER" left
        // behind.
        QTest::newRow("shorter name after a longer")
            << QByteArrayList{"Ship Name:(BLUE WATER)", "Ship Name:(SEA)"} << "shipName" << "SEA" << "";
        QTest::newRow("call sign") << QByteArrayList{"Call Sign:(SIMK42)"} << "callSign" << "SIMK42" << "";
        // A later line without its closing bracket clears the earlier good call sign rather than
        // keeping it.
        QTest::newRow("call sign without its end refused")
            << QByteArrayList{"Call Sign:(SIMK42)", "Call Sign:(AB"} << "callSign" << ""
            << "value of Call Sign:( refused, its end is missing";
        QTest::newRow("call sign longer than its field refused")
            << QByteArrayList{"Call Sign:(ABCDEFGHIJKL)"} << "callSign" << ""
            << "value of Call Sign:( refused, longer than its field";
        // The cargo line carries both the type and the A to D groups. shipType reads only the
        // bracket after its own label.
        QTest::newRow("cargo type") << QByteArrayList{"Ship Cargo Type:(37) A:(10) B:(5) C:(3) D:(2)"} << "shipType"
                                    << "37" << "";
        // The dimensions field renders A, B, C and D in that order.
        QTest::newRow("A to D on the cargo line")
            << QByteArrayList{"Ship Cargo Type:(37) A:(10) B:(5) C:(3) D:(2)"} << "dimensions" << "10 5 3 2" << "";
        // Groups that are not given stay 0, so only B is set.
        QTest::newRow("A to D, some of them") << QByteArrayList{"Ship Cargo Type:(70) B:(8)"} << "dimensions"
                                              << "0 8 0 0" << "";
        // A to D alone on a line are not read, and the line is warned as having no known key. The
        // groups count only after a cargo type.
        QTest::newRow("A to D only on a cargo line")
            << QByteArrayList{"A:(10) B:(5) C:(3) D:(2)"} << "dimensions" << "0 0 0 0"
            << "line of the system data not read, no key known in its label: \"A:(10) B:(5) C:(3) D:(2)\"";
        // Words and commas between the groups are allowed, as long as each group still follows the
        // cargo type on its line.
        QTest::newRow("A to D after words and commas")
            << QByteArrayList{"Ship Cargo Type:(37) Antenna A:(10), B:(5),C:(3) Dim. D:(2)"} << "dimensions"
            << "10 5 3 2" << "";
        // "XB:(" is no group, so reading stops there. A is kept, and one warning quotes the rest
        // of the line from that point.
        QTest::newRow("cargo line broken after its type")
            << QByteArrayList{"Ship Cargo Type:(37) A:(10) XB:(5) C:(3)"} << "dimensions" << "10 0 0 0"
            << "value of Ship Cargo Type:( refused, the rest of its line is no antenna group: \"XB:(5) C:(3)\"";
        QTest::newRow("cargo line with text that is no group")
            << QByteArrayList{"Ship Cargo Type:(37) A:(10) metres"} << "dimensions" << "10 0 0 0"
            << "value of Ship Cargo Type:( refused, the rest of its line is no antenna group: \"metres\"";
        // The MMSI is read as a nine-digit number. The next row checks that the same line also
        // sets mmsiValid.
        QTest::newRow("MMSI nine digits") << QByteArrayList{"MMSI:(366123001)"} << "mmsi" << "366123001" << "";
        QTest::newRow("MMSI present") << QByteArrayList{"MMSI:(366123001)"} << "mmsiValid" << "1" << "";
        // MMSI 0 is stored as given, but the next row shows it marks the MMSI as not present.
        QTest::newRow("MMSI 0") << QByteArrayList{"MMSI:(366123001)", "MMSI:(0)"} << "mmsi" << "0" << "";
        QTest::newRow("MMSI 0 not present") << QByteArrayList{"MMSI:(366123001)", "MMSI:(0)"} << "mmsiValid" << "0"
                                            << "";
        // An MMSI past 32 bits is refused and cleared to 0, not left at the earlier value.
        QTest::newRow("MMSI past 32 bits refused")
            << QByteArrayList{"MMSI:(366123001)", "MMSI:(99999999999)"} << "mmsi" << "0"
            << "value of MMSI:( refused, not a number in its range";
        // A negative MMSI is refused the same way and shows 0.
        QTest::newRow("MMSI negative refused") << QByteArrayList{"MMSI:(-5)"} << "mmsi" << "0"
                                               << "value of MMSI:( refused, not a number in its range";
        // The serial number is kept as text, so its leading zeros stay.
        QTest::newRow("serial number") << QByteArrayList{"S/N:(0000001)"} << "serialNumber" << "0000001" << "";
        // A shorter firmware text fully replaces the longer one before it.
        QTest::newRow("shorter firmware after a longer")
            << QByteArrayList{"Firmware:1.00 build 15", "Firmware:2.1"} << "firmware" << "2.1" << "";
        QTest::newRow("firmware longer than its field refused")
            << QByteArrayList{"Firmware:" + longText} << "firmware" << ""
            << "value of Firmware: refused, longer than its field";
        QTest::newRow("DSC monitoring") << QByteArrayList{"Set DSC Monitor:(1)"} << "dscMonitor" << "1" << "";
        // Off or on, a number as every other of the device's: blanks around it, nothing else.
        QTest::newRow("DSC between blanks") << QByteArrayList{"Set DSC Monitor:( 1 )"} << "dscMonitor" << "1" << "";
        QTest::newRow("DSC with a sign") << QByteArrayList{"Set DSC Monitor:(+0)"} << "dscMonitor" << "0" << "";
        // Only 0 and 1 are accepted, so 10 is refused and the field shows empty.
        QTest::newRow("DSC 10 refused") << QByteArrayList{"Set DSC Monitor:(10)"} << "dscMonitor" << ""
                                        << "value of DSC Monitor:( refused, not a number in its range";
        // A word after a blank is allowed, as with ReadNumber's rule, so the value is 1.
        QTest::newRow("DSC 1 and a word") << QByteArrayList{"Set DSC Monitor:(1 on)"} << "dscMonitor" << "1" << "";
        QTest::newRow("DSC 1 glued to a word refused")
            << QByteArrayList{"Set DSC Monitor:(1on)"} << "dscMonitor" << ""
            << "value of DSC Monitor:( refused, not a number in its range";
        // An empty bracket after a good value clears the field and warns, rather than keeping 1.
        QTest::newRow("empty DSC after one refused") << QByteArrayList{"Set DSC Monitor:(1)", "Set DSC Monitor:()"}
                                                     << "dscMonitor" << ""
                                                     << "value of DSC Monitor:( refused, not a number in its range";
        // As with the name, DumpEnd keeps the two DSC labels apart as two separate texts.
        QTest::newRow("a DSC key after other words")
            << QByteArrayList{"Set DSC Monitor:(0)", DumpEnd, "VHF DSC Monitor:(1)"} << "dscMonitor" << "1" << "";
        // The bracketed firmware key follows the same rule: a shorter value leaves no tail of the
        // longer one.
        QTest::newRow("shorter firmware version after a longer")
            << QByteArrayList{"[FwVersion]=1.00.15", "[FwVersion]=2"} << "fwVersion" << "2" << "";
        // The rendered field is 1 for the value 2 and 0 for the value 1, as the next row shows.
        QTest::newRow("Wi-Fi module 2") << QByteArrayList{"[WiFiModule]=2"} << "wifiModule" << "1" << "";
        QTest::newRow("Wi-Fi module 1") << QByteArrayList{"[WiFiModule]=2", "[WiFiModule]=1"} << "wifiModule" << "0"
                                        << "";
        QTest::newRow("GPS on") << QByteArrayList{"[GPS_OnOff]=1"} << "gpsOn" << "1" << "";
        // The switch fills two fields, gpsOn and gpsOnCopy, with the same value.
        QTest::newRow("GPS on, second copy") << QByteArrayList{"[GPS_OnOff]=1"} << "gpsOnCopy" << "1" << "";
        QTest::newRow("GPS off") << QByteArrayList{"[GPS_OnOff]=1", "[GPS_OnOff]=0"} << "gpsOnCopy" << "0" << "";
        // The rate is taken only once DumpEnd closes the text, judged against the switch seen in
        // that text.
        QTest::newRow("update rate after GPS on") << QByteArrayList{"[GPS_OnOff]=1", "[GPS_RI]=3", DumpEnd}
                                                  << "gpsUpdateRate" << "3" << "";
        // Without DumpEnd the rate is not yet applied and shows 0.
        QTest::newRow("update rate unjudged before the end") << QByteArrayList{"[GPS_OnOff]=1", "[GPS_RI]=3"}
                                                             << "gpsUpdateRate" << "0" << "";
        // In the second text the switch is off, so the rate 4 gives 0 with no warning. The 3 from
        // the first text is not kept.
        QTest::newRow("update rate while GPS off")
            << QByteArrayList{"[GPS_OnOff]=1", "[GPS_RI]=3", DumpEnd, "[GPS_OnOff]=0", "[GPS_RI]=4", DumpEnd}
            << "gpsUpdateRate" << "0" << "";
        // A bracketed key with value 1 is read into multipleBaudRate.
        QTest::newRow("multiple baud rate") << QByteArrayList{"[MultipleBaudRate]=1"} << "multipleBaudRate" << "1"
                                            << "";
        QTest::newRow("dynamic model") << QByteArrayList{"[GPS_NAV5_dynModel]=5"} << "gpsDynModel" << "5" << "";
        // 4294967300 exceeds 32 bits and is refused. The earlier 4 is kept, as happens for numbers
        // other than the MMSI.
        QTest::newRow("number past 32 bits refused")
            << QByteArrayList{"[GPS_NAV5_dynModel]=4", "[GPS_NAV5_dynModel]=4294967300"} << "gpsDynModel" << "4"
            << "value of [GPS_NAV5_dynModel]= refused, not a number in its range";
    }

    void dumpLines()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QFETCH(QString, warned);
        // Every row is checked under each wording. warnings() is called in each pass, so the next
        // wording sees only its own warnings.
        for (const SWording& wording : Wordings) {
            // The wording's name is the failure message, so a mismatch shows which wording gave
            // it.
            QVERIFY2(DeviceFixture::field(dumpOf(reworded(lines, wording)), field) == expected, wording.name);
            verifyWarned(warned);
        }
    }

    // A value that is not what its key promises is refused: logged, its field marked (a text
    // or the MMSI cleared, any other number kept), until the key brings a sound value.
    void hostileValues_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        // value is the expected refusedValues mask, or 0 when nothing stays refused at the end.
        QTest::addColumn<uint>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warned");

        // These two masks are used in many rows and are kept in locals to shorten them.
        const uint mmsi = CSensorConfig::VALUE_MMSI;
        const uint name = CSensorConfig::VALUE_SHIP_NAME;
        // The warning quotes the refused value after a colon, so the log shows exactly which text
        // was rejected.
        QTest::newRow("MMSI with a letter") << QByteArrayList{"MMSI:(23510487X)"} << mmsi << "mmsi" << "0"
                                            << "value of MMSI:( refused, not a number in its range: \"23510487X\"";
        // Ten digits are refused even though the number fits in 32 unsigned bits, and mmsiValid
        // stays 0.
        QTest::newRow("MMSI of ten digits") << QByteArrayList{"MMSI:(4294967295)"} << mmsi << "mmsiValid" << "0"
                                            << "value of MMSI:( refused, not a number in its range";
        // A value without its closing bracket is refused for its missing end, not for its range.
        QTest::newRow("MMSI without its end") << QByteArrayList{"MMSI:(235104870"} << mmsi << "mmsi" << "0"
                                              << "value of MMSI:( refused, its end is missing";
        // A leading zero is allowed, and the number is read as 23510487 with nothing refused.
        QTest::newRow("MMSI with a leading zero") << QByteArrayList{"MMSI:(023510487)"} << 0u << "mmsi" << "23510487"
                                                  << "";
        QTest::newRow("MMSI with blanks around") << QByteArrayList{"MMSI:( 023510487 )"} << 0u << "mmsi" << "23510487"
                                                 << "";
        // A key under two labels in one text names two things: neither is taken for the key's.
        QTest::newRow("a name under two labels")
            << QByteArrayList{"Ship Name:(SEA BIRD)", "Model Name:(Q-375)", "Model Name:(Q-375 II)"} << name
            << "shipName" << "" << "value of Name:( refused, printed under two labels";
        // "GPS Firmware:" also ends in the firmware key, so the firmware is refused as printed
        // under two labels.
        QTest::newRow("firmware under two labels")
            << QByteArrayList{"Firmware:2.0.7", "GPS Firmware:ROM 3.01"} << uint(CSensorConfig::VALUE_FIRMWARE)
            << "firmware" << "" << "value of Firmware: refused, printed under two labels";
        // "SART MMSI:(" ends in the MMSI key as well, so the MMSI is cleared to 0 and refused.
        QTest::newRow("an MMSI under two labels")
            << QByteArrayList{"MMSI:(235104872)", "SART MMSI:(970012345)"} << mmsi << "mmsi" << "0"
            << "value of MMSI:( refused, printed under two labels";
        // A refused MMSI followed by a good one returns the mask to 0 and takes the value. The
        // single warning comes from the first line.
        QTest::newRow("a sound MMSI ends the refusal")
            << QByteArrayList{"MMSI:(23510487X)", "MMSI:(235104870)"} << 0u << "mmsi" << "235104870"
            << "value of MMSI:( refused";
        // The warning quotes the value with the ESC byte written as \x1B, so no raw control byte
        // reaches the log.
        QTest::newRow("name with an escape sequence")
            << QByteArrayList{"Ship Name:(SEA\x1b[2JWOLF)"} << name << "shipName" << ""
            << "value of Name:( refused, a control character: \"SEA\\x1B[2JWOLF\"";
        // A single byte in the 0x80 range counts as a control character here, not only bytes below
        // 0x20.
        QTest::newRow("name with an 8-bit control introducer")
            << QByteArrayList{"Ship Name:(SEA\x9b" "2JWOLF)"} << name << "shipName" << "" << "a control character";
        // Ten thousand bytes are refused for length with the usual warning, and the name is
        // cleared.
        QTest::newRow("name of 10 kB") << QByteArrayList{"Ship Name:(" + QByteArray(10000, 'A') + ")"} << name
                                       << "shipName" << "" << "value of Name:( refused, longer than its field";
        // The byte 0xC9 is read as Latin-1 and shown as U+00C9. It is accepted with mask 0 and no
        // warning.
        QTest::newRow("name in Latin-1") << QByteArrayList{"Ship Name:(CAF\xc9 DU PORT)"} << 0u << "shipName"
                                         << QString::fromUtf8("CAF\u00c9 DU PORT") << "";
        // A bell byte inside the call sign refuses it and clears the field.
        QTest::newRow("call sign with a bell") << QByteArrayList{"Call Sign:(AB\x07" "CD)"}
                                               << uint(CSensorConfig::VALUE_CALL_SIGN) << "callSign" << ""
                                               << "a control character";
        QTest::newRow("serial number with a backspace") << QByteArrayList{"S/N:(12\x08" "34)"}
                                                        << uint(CSensorConfig::VALUE_SERIAL_NUMBER) << "serialNumber"
                                                        << "" << "a control character";
        // An OSC sequence closed by a bell is refused for the control characters it contains.
        QTest::newRow("firmware with a title sequence") << QByteArrayList{"Firmware:2.0\x1b]0;x\x07"}
                                                        << uint(CSensorConfig::VALUE_FIRMWARE) << "firmware" << ""
                                                        << "a control character";
        // The DEL byte 0x7F also counts as a control character.
        QTest::newRow("firmware version with a delete") << QByteArrayList{"[FwVersion]=2.0\x7f"}
                                                        << uint(CSensorConfig::VALUE_FW_VERSION) << "fwVersion" << ""
                                                        << "a control character";
        // A cargo type beyond its range keeps the earlier 36, because only texts and the MMSI are
        // cleared on refusal.
        QTest::newRow("cargo type past 255, kept")
            << QByteArrayList{"Ship Cargo Type:(36)", "Ship Cargo Type:(300)"} << uint(CSensorConfig::VALUE_SHIP_TYPE)
            << "shipType" << "36" << "value of Ship Cargo Type:( refused, not a number in its range";
        // The refused distance A stays 0 in the dimensions and sets VALUE_DIM_A.
        QTest::newRow("bow distance past 511, kept")
            << QByteArrayList{"Ship Cargo Type:(36) A:(600)"} << uint(CSensorConfig::VALUE_DIM_A) << "dimensions"
            << "0 0 0 0" << "value of A:( refused";
        QTest::newRow("side distance past 63, kept")
            << QByteArrayList{"Ship Cargo Type:(36) C:(64)"} << uint(CSensorConfig::VALUE_DIM_C) << "dimensions"
            << "0 0 0 0" << "value of C:( refused";
        // The second text brings a bad rate. The earlier 2 is kept, and the warning quotes "1x".
        QTest::newRow("update rate with a letter, kept")
            << QByteArrayList{"[GPS_OnOff]=1", "[GPS_RI]=2", DumpEnd, "[GPS_OnOff]=1", "[GPS_RI]=1x", DumpEnd}
            << uint(CSensorConfig::VALUE_GPS_UPDATE_RATE)
            << "gpsUpdateRate" << "2" << "value of [GPS_RI]= refused, not a number in its range: \"1x\"";
        // A letter is refused, and the DSC field shows empty.
        QTest::newRow("DSC a letter") << QByteArrayList{"Set DSC Monitor:(x)"}
                                      << uint(CSensorConfig::VALUE_DSC_MONITOR) << "dscMonitor" << ""
                                      << "value of DSC Monitor:( refused, not a number in its range: \"x\"";
        // Shown as off or on, and written back as what is shown: another digit is neither.
        QTest::newRow("DSC 2") << QByteArrayList{"Set DSC Monitor:(2)"} << uint(CSensorConfig::VALUE_DSC_MONITOR)
                               << "dscMonitor" << "" << "value of DSC Monitor:( refused, not a number in its range: \"2\"";
        // A switch value of 2 is refused, and the earlier 1 is kept.
        QTest::newRow("GPS switch 2, kept")
            << QByteArrayList{"[GPS_OnOff]=1", "[GPS_OnOff]=2"} << uint(CSensorConfig::VALUE_GPS_ON) << "gpsOn" << "1"
            << "value of [GPS_OnOff]= refused, not a number in its range: \"2\"";
        // With the GPS on, a rate of 0 would go back as the GPS switched off.
        QTest::newRow("update rate 0 while on, kept")
            << QByteArrayList{"[GPS_OnOff]=1", "[GPS_RI]=2", DumpEnd, "[GPS_OnOff]=1", "[GPS_RI]=0", DumpEnd}
            << uint(CSensorConfig::VALUE_GPS_UPDATE_RATE) << "gpsUpdateRate" << "2"
            << "value of [GPS_RI]= refused, 0 while the GPS is on: \"0\"";
        // An empty value after "=" is refused, and the switch keeps 1.
        QTest::newRow("GPS switch without a number, kept")
            << QByteArrayList{"[GPS_OnOff]=1", "[GPS_OnOff]="} << uint(CSensorConfig::VALUE_GPS_ON) << "gpsOn" << "1"
            << "value of [GPS_OnOff]= refused";
    }

    void hostileValues()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(uint, value);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QFETCH(QString, warned);
        for (const SWording& wording : Wordings) {
            // The record is kept as a const copy so the field, both masks and isRead can all be
            // checked on the same state.
            const CSensorConfig config = dumpOf(reworded(lines, wording));
            QVERIFY2(DeviceFixture::field(config, field) == expected, wording.name);
            // Exactly the expected bits must be refused, no more and no fewer.
            QVERIFY2(config.refusedValues == uint32_t(value), wording.name);
            // A refused value must not also count as read. Rows with mask 0 skip this check.
            QVERIFY2(value == 0 || !config.isRead(value), wording.name);
            verifyWarned(warned);
        }
    }

    // updateConfigData returns true only when the end key stands outside any value. Other words or
    // marks around it are allowed, as are leading blanks and a missing CR LF. Inside the value of
    // another key it ends nothing.
    void dumpEndOnlyAtItsKey()
    {
        CSensorConfig config;
        // An ordinary key line returns false.
        QVERIFY(!config.updateConfigData("[GPS_NAV5_dynModel]=4\r\n"));
        QVERIFY(config.updateConfigData("[SYSTEM DATA END]\r\n"));
        // Leading blanks and no line ending still end the text.
        QVERIFY(config.updateConfigData("  [SYSTEM DATA END]"));
        QVERIFY(config.updateConfigData("[SYSTEM DATA END] \r\n"));
        // Words before the key, or after it, still count as an end line.
        QVERIFY(config.updateConfigData("Dump [SYSTEM DATA END]\r\n"));
        QVERIFY(config.updateConfigData("[SYSTEM DATA END] and more\r\n"));
        QVERIFY(config.updateConfigData("[SYSTEM DATA END] 13 items\r\n"));
        QVERIFY(config.updateConfigData("==== [SYSTEM DATA END] ====\r\n"));
        // A bare LF line ending is accepted too.
        QVERIFY(config.updateConfigData("[SYSTEM DATA END]: 13 items\n"));
        // Here the end key is the value of "Firmware:", so it is text, not an end.
        QVERIFY(!config.updateConfigData("Firmware:[SYSTEM DATA END]\r\n"));
        QVERIFY(!config.updateConfigData("[FwVersion]=2.0 [SYSTEM DATA END]\r"));
        // Inside a bracketed name, the key is likewise only text.
        QVERIFY(!config.updateConfigData("Ship Name:([SYSTEM DATA END])\r\n"));
        // A null line returns false.
        QVERIFY(!config.updateConfigData(nullptr));
    }

    // Each line is one key where the device prints it and its value to the line's end: text in
    // a value is never a key, a bracketed text runs to the line's last ")", a number is read as
    // the replies read one (blanks around it, a sign), the GPS rate is judged with the switch of its own text at the text's end, and a
    // property reply counts only for the device's own MMSI. Each row: the lines, what the
    // record then holds, the values refused and the warnings.
    void dumpReadByStructure_data()
    {
        using C = CSensorConfig;
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QStringList>("holds"); // field=value
        // refused is the whole refusedValues mask expected after all the lines.
        QTest::addColumn<uint>("refused");
        // warned lists the expected warnings in order, and each is matched with contains.
        QTest::addColumn<QStringList>("warned");

        // A good MMSI line that sets the device's own MMSI for the property-reply rows.
        const QByteArray mmsi = "MMSI:(235104870)";
        const QString mmsiRefused = "value of MMSI:( refused, not a number in its range";
        // The inner brackets stay in the value, because it runs to the line's last ")".
        QTest::newRow("a name with brackets") << QByteArrayList{"Ship Name:(SEA (II) EXPRESS)"}
                                              << QStringList{"shipName=SEA (II) EXPRESS"} << 0u << QStringList();
        // Blanks after the last ")" are allowed and are not part of the value.
        QTest::newRow("a name that ends in brackets") << QByteArrayList{"Ship Name:(SEA (II))  "}
                                                      << QStringList{"shipName=SEA (II)"} << 0u << QStringList();
        // "MMSI:(1)" inside a name is text, so mmsi keeps 235104870.
        QTest::newRow("a key inside a name")
            << QByteArrayList{mmsi, "Ship Name:(X MMSI:(1))"} << QStringList{"mmsi=235104870", "shipName=X MMSI:(1)"}
            << 0u << QStringList();
        // The line's last ")" closes the call sign, so its value is "MMSI:(0" and the MMSI stays
        // valid.
        QTest::newRow("a key inside a call sign")
            << QByteArrayList{mmsi, "Call Sign:(MMSI:(0)"}
            << QStringList{"mmsi=235104870", "mmsiValid=1", "callSign=MMSI:(0"} << 0u << QStringList();
        // The end key inside a name ends nothing, and the GPS switch after it is read as usual.
        QTest::newRow("the end key inside a name")
            << QByteArrayList{"Ship Name:([SYSTEM DATA END])", "[GPS_OnOff]=0"}
            << QStringList{"shipName=[SYSTEM DATA END]", "gpsOn=0"} << 0u << QStringList();
        // The GPS key inside the firmware text neither switches the GPS off nor changes the
        // judgment: the rate 2 is taken with the switch on.
        QTest::newRow("a GPS key inside a firmware text")
            << QByteArrayList{"[GPS_OnOff]=1", "Firmware:2.0 [GPS_OnOff]=0", "[GPS_RI]=2", DumpEnd}
            << QStringList{"firmware=2.0 [GPS_OnOff]=0", "gpsOn=1", "gpsUpdateRate=2"} << 0u << QStringList();
        QTest::newRow("the DSC key after other words") << QByteArrayList{"VHF DSC Monitor:(1)"}
                                                       << QStringList{"dscMonitor=1"} << 0u << QStringList();
        // Key-like text after a value stays in it. fwVersion keeps " MMSI:(1)", and mmsi stays 0.
        QTest::newRow("keys inside a value after other words")
            << QByteArrayList{"Vessel Name:(VHF DSC Monitor:(1))", "Set DSC Monitor:(0)", "[FwVersion]=2 MMSI:(1)"}
            << QStringList{"shipName=VHF DSC Monitor:(1)", "dscMonitor=0", "fwVersion=2 MMSI:(1)", "mmsi=0"} << 0u
            << QStringList();
        // Decided by the key that ends the label, as a whole word: no other key in it counts.
        QTest::newRow("a label that holds another key before its own")
            << QByteArrayList{"MMSI Name:(ABC)", "Name Call Sign:(AB)"}
            << QStringList{"shipName=ABC", "callSign=AB", "mmsi=0"} << 0u << QStringList();
        // FileName and GroupMMSI hold a key glued inside a longer word, so each line is skipped
        // with a warning.
        QTest::newRow("a key inside a longer word is none")
            << QByteArrayList{"Ship Name:(SEA)", "FileName:(X)", "GroupMMSI:(1)"}
            << QStringList{"shipName=SEA", "mmsi=0"} << 0u
            << QStringList{"no key known in its label: \"FileName:(X)\"",
                           "no key known in its label: \"GroupMMSI:(1)\""};
        // The value of "Firmware:" runs to the line's end, so a colon inside it is kept.
        QTest::newRow("firmware after words, a colon in its value")
            << QByteArrayList{"Main Firmware:2.0 (build 12:30)"} << QStringList{"firmware=2.0 (build 12:30)"} << 0u
            << QStringList();
        // Another word comes between "Firmware" and the colon, so no key ends the label and the
        // line is skipped with a warning.
        QTest::newRow("a label that begins with the firmware's word")
            << QByteArrayList{"Firmware Version:(2.0)"} << QStringList{"firmware="} << 0u
            << QStringList{"line of the system data not read, no key known in its label: \"Firmware Version:(2.0)\""};
        // An unknown label warns at most once per text. The second Power line is silent, and the
        // one after DumpEnd warns again.
        QTest::newRow("a label without a key, logged once a read")
            << QByteArrayList{"Power:(12.1)", "Power:(12.2)", mmsi, DumpEnd, "Power:(12.3)"}
            << QStringList{"mmsi=235104870"} << 0u
            << QStringList{"no key known in its label: \"Power:(12.1)\"", "no key known in its label: \"Power:(12.3)\""};
        // A line starting with "!" is passed over without a warning, so its "Name:(" is not taken.
        QTest::newRow("a sentence is no line of it") << QByteArrayList{"!AIXYZ,Name:(X)*00", "Ship Name:(SEA)"}
                                                     << QStringList{"shipName=SEA"} << 0u << QStringList();
        QTest::newRow("keys after leading blanks") << QByteArrayList{"  Ship Name:(SEA)", "\t[WiFiModule]=2"}
                                                   << QStringList{"shipName=SEA", "wifiModule=1"} << 0u << QStringList();
        // A number is read as the device's replies are: blanks around it and a sign.
        QTest::newRow("MMSI -0") << QByteArrayList{mmsi, "MMSI:(-0)"} << QStringList{"mmsi=0", "mmsiValid=0"} << 0u
                                 << QStringList();
        // A sign and nine zeros read as 0 with nothing refused.
        QTest::newRow("MMSI +000000000") << QByteArrayList{"MMSI:(+000000000)"} << QStringList{"mmsi=0"} << 0u
                                         << QStringList();
        // A negative MMSI is cleared to 0 and refused, and the warning quotes the value.
        QTest::newRow("MMSI negative") << QByteArrayList{mmsi, "MMSI:(-235104870)"} << QStringList{"mmsi=0"}
                                       << uint(C::VALUE_MMSI) << QStringList{mmsiRefused + ": \"-235104870\""};
        // Blanks and tabs around numbers are allowed for every number key, the cargo groups
        // included.
        QTest::newRow("numbers with blanks around")
            << QByteArrayList{"MMSI:( 235104870)", "[GPS_OnOff]= 1", "[GPS_RI]= 1 ", "[GPS_NAV5_dynModel]=\t5",
                              "Ship Cargo Type:( 36 ) A:( 12) B:(3 )", DumpEnd}
            << QStringList{"mmsi=235104870", "gpsOn=1", "gpsUpdateRate=1", "gpsDynModel=5", "shipType=36",
                           "dimensions=12 3 0 0"}
            << 0u << QStringList();
        // A blank or empty bracket holds no number and is refused.
        QTest::newRow("MMSI blank") << QByteArrayList{"MMSI:( )"} << QStringList{"mmsi=0"} << uint(C::VALUE_MMSI)
                                    << QStringList{mmsiRefused};
        QTest::newRow("MMSI empty") << QByteArrayList{"MMSI:()"} << QStringList{"mmsi=0"} << uint(C::VALUE_MMSI)
                                    << QStringList{mmsiRefused};
        // A blank inside the digits refuses the MMSI, as it does in ReadNumber.
        QTest::newRow("MMSI with a blank inside") << QByteArrayList{"MMSI:(2351 04870)"} << QStringList{"mmsi=0"}
                                                  << uint(C::VALUE_MMSI) << QStringList{mmsiRefused};
        QTest::newRow("antenna distance with a sign") << QByteArrayList{"Ship Cargo Type:(36) A:(+12) B:(3)"}
                                                      << QStringList{"shipType=36", "dimensions=12 3 0 0"} << 0u
                                                      << QStringList();
        // A negative distance is refused. A stays 0 while B is taken.
        QTest::newRow("antenna distance negative") << QByteArrayList{"Ship Cargo Type:(36) A:(-12) B:(3)"}
                                                   << QStringList{"shipType=36", "dimensions=0 3 0 0"}
                                                   << uint(C::VALUE_DIM_A) << QStringList{"value of A:( refused"};
        // The rate may come before the switch, because both are judged at DumpEnd.
        QTest::newRow("GPS rate before the switch on")
            << QByteArrayList{"[GPS_RI]=3", "[GPS_OnOff]=1", DumpEnd}
            << QStringList{"gpsOn=1", "gpsOnCopy=1", "gpsUpdateRate=3"} << 0u << QStringList();
        QTest::newRow("GPS rate before the switch off")
            << QByteArrayList{"[GPS_RI]=3", "[GPS_OnOff]=0", DumpEnd} << QStringList{"gpsOn=0", "gpsUpdateRate=0"}
            << 0u << QStringList();
        // The second text has no switch, so its rate is refused rather than judged by the first
        // text's switch, and 3 is kept.
        QTest::newRow("GPS rate judged not with an earlier text's switch")
            << QByteArrayList{"[GPS_OnOff]=1", "[GPS_RI]=3", DumpEnd, "[GPS_RI]=5", DumpEnd}
            << QStringList{"gpsOn=1", "gpsUpdateRate=3"} << uint(C::VALUE_GPS_UPDATE_RATE)
            << QStringList{"value of [GPS_RI]= refused, without a sound GPS switch in the same system data: \"5\""};
        // A text that turns the GPS on without a rate refuses the rate at DumpEnd, and the rate
        // stays 0.
        QTest::newRow("GPS on without its rate")
            << QByteArrayList{"[GPS_OnOff]=0", DumpEnd, "[GPS_OnOff]=1", DumpEnd}
            << QStringList{"gpsOn=1", "gpsUpdateRate=0"} << uint(C::VALUE_GPS_UPDATE_RATE)
            << QStringList{"value of [GPS_RI]= refused, missing while the GPS is on"};
        // The later switch and rate replace the earlier pair before DumpEnd, so the text ends with
        // the GPS on at rate 4 and nothing refused.
        QTest::newRow("a text cut off without its end")
            << QByteArrayList{"[GPS_OnOff]=0", "[GPS_RI]=0", "[GPS_OnOff]=1", "[GPS_RI]=4", DumpEnd}
            << QStringList{"gpsOn=1", "gpsUpdateRate=4"} << 0u << QStringList();
        QTest::newRow("numbers with blanks after them, to the line's end")
            << QByteArrayList{"[GPS_OnOff]=1 ", "[WiFiModule]=2\t", "[GPS_RI]=2  ", DumpEnd}
            << QStringList{"gpsOn=1", "wifiModule=1", "gpsUpdateRate=2"} << 0u << QStringList();
        // A doubled line between the switch and its rate changes neither of them.
        QTest::newRow("a line doubled, as by a relay, between the GPS switch and its rate")
            << QByteArrayList{"[GPS_OnOff]=1", "[MultipleBaudRate]=0", "[MultipleBaudRate]=0", "[GPS_RI]=2", DumpEnd}
            << QStringList{"gpsOn=1", "gpsUpdateRate=2"} << 0u << QStringList();
        // A second DumpEnd with nothing between the two ends keeps the judged values and raises no
        // missing-rate refusal.
        QTest::newRow("the end line doubled")
            << QByteArrayList{"[GPS_OnOff]=1", "[GPS_RI]=2", DumpEnd, DumpEnd}
            << QStringList{"gpsOn=1", "gpsUpdateRate=2"} << 0u << QStringList();
        // Replies that come before the MMSI are held, then applied once the MMSI line matches
        // their id, giving channels 75 and 76.
        QTest::newRow("property replies held for the MMSI")
            << QByteArrayList{"$AIEPV,R,AI,235104870,109,75", "$AIEPV,R,AI,235104870,110,76", mmsi}
            << QStringList{"lrChannels=75 76"} << 0u << QStringList();
        // A reply for another id, with the device's MMSI already read, is not applied. The row
        // expects it dropped at DumpEnd with a warning.
        QTest::newRow("property reply of another MMSI")
            << QByteArrayList{mmsi, "$AIEPV,R,AI,123456789,109,75", DumpEnd} << QStringList{"lrChannels=0 0"} << 0u
            << QStringList{"reply of property 109 for MMSI 123456789 dropped: the system data ended"};
        // A held reply for another id is ignored once the device's MMSI arrives.
        QTest::newRow("held property reply of another MMSI")
            << QByteArrayList{"$AIEPV,R,AI,123456789,110,76", mmsi} << QStringList{"lrChannels=0 0"} << 0u
            << QStringList{"reply of property 110 for MMSI 123456789 ignored: the device's MMSI is 235104870"};
        // Only the reply held for the device's own id is applied. The other reply for property 109
        // does not overwrite its 75.
        QTest::newRow("held property replies of the device and of another unit after it")
            << QByteArrayList{"$AIEPV,R,AI,235104870,109,75", "$AIEPV,R,AI,123456789,109,9", mmsi}
            << QStringList{"lrChannels=75 0"} << 0u
            << QStringList{"reply of property 109 for MMSI 123456789 ignored: the device's MMSI is 235104870"};
        // MMSI 0 does not decide the matter. The reply is held and applied when 235104870 arrives.
        QTest::newRow("property reply for the MMSI that the system data then brings")
            << QByteArrayList{"MMSI:(0)", "$AIEPV,R,AI,235104870,109,75", mmsi} << QStringList{"lrChannels=75 0"}
            << 0u << QStringList();
        // With MMSI 0 read, a reply for the id 000000000 is applied at once.
        QTest::newRow("property reply of a device without an MMSI")
            << QByteArrayList{"MMSI:(0)", "$AIEPV,R,AI,000000000,109,75"} << QStringList{"lrChannels=75 0"} << 0u
            << QStringList();
        // A reply held until DumpEnd with no MMSI in the text is dropped with a warning.
        QTest::newRow("property reply held to the end") << QByteArrayList{"$AIEPV,R,AI,235104870,109,75", DumpEnd}
                                                        << QStringList{"lrChannels=0 0"} << 0u
                                                        << QStringList{"reply of property 109 for MMSI 235104870 "
                                                                       "dropped: the system data ended without its MMSI"};
        // A refused MMSI also refuses the held channel A reply, so both bits are set.
        QTest::newRow("property reply held for an MMSI refused")
            << QByteArrayList{"$AIEPV,R,AI,235104870,109,75", "MMSI:(23510487X)"} << QStringList{"lrChannels=0 0"}
            << uint(C::VALUE_MMSI | C::VALUE_MSG27_CHANNEL_A)
            << QStringList{mmsiRefused, "dropped: the device's MMSI could not be read"};
    }

    void dumpReadByStructure()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(QStringList, holds);
        QFETCH(uint, refused);
        QFETCH(QStringList, warned);
        for (const SWording& wording : Wordings) {
            const CSensorConfig config = dumpOf(reworded(lines, wording));
            for (const QString& hold : holds) {
                // Each hold is split at its first '='. section(..., 1) keeps every later '=' in
                // the value, so "firmware=2.0 [GPS_OnOff]=0" compares "2.0 [GPS_OnOff]=0".
                const QString name = hold.section('=', 0, 0);
                const QString shown = DeviceFixture::field(config, name);
                QVERIFY2(shown == hold.section('=', 1), qPrintable(QString(wording.name) + ": " + name + "=" + shown));
            }
            QVERIFY2(config.refusedValues == uint32_t(refused), wording.name);
            const QStringList logged = warnings();
            // The counts must match exactly, and then each logged warning must contain its
            // expected text, in order.
            QVERIFY2(logged.size() == warned.size(), qPrintable(QString(wording.name) + ": " + logged.join('\n')));
            for (int i = 0; i < warned.size(); ++i)
                QVERIFY2(logged[i].contains(warned[i]), qPrintable(QString(wording.name) + ": " + logged[i]));
        }
    }

    // A whole reply as received, applied for a model.
    void replies_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("sentence");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warned");

        // The machine values are stored as int for the column and cast back with MACHINE_TYPE in
        // replies().
        const int none = MACHINE_UNKNOWN;
        const int m1 = MACHINE_UNIT_K_42;
        const int m2 = MACHINE_Q_375;
        // For MACHINE_UNIT_K_42, item 108 sub-item 6 with value 0 renders alrOutput 1, and value 1
        // renders 0.
        QTest::newRow("ALR item 108 value 0") << m1 << closed("$PQLX,R,CFG,108,6,0,") << "alrOutput" << "1" << "";
        QTest::newRow("ALR item 108 value 1") << m1 << closed("$PQLX,R,CFG,108,6,1,") << "alrOutput" << "0" << "";
        // On MACHINE_Q_375 the ALR item is 31 sub-item 7. The same reply on MACHINE_UNIT_K_42
        // leaves alrOutput at 0.
        QTest::newRow("ALR item 31 on model 2") << m2 << closed("$PQLX,R,CFG,31,7,0,") << "alrOutput" << "1" << "";
        QTest::newRow("ALR item 31 on model 1") << m1 << closed("$PQLX,R,CFG,31,7,0,") << "alrOutput" << "0" << "";
        QTest::newRow("instance 200 on model 2") << m2 << closed("$PQLX,R,CFG,183,2000,200,") << "nmea2000Instance"
                                                 << "200" << "";
        // 300 is refused with a warning that quotes it, and the instance stays 0.
        QTest::newRow("instance 300 on model 2") << m2 << closed("$PQLX,R,CFG,183,2000,300,") << "nmea2000Instance"
                                                 << "0" << "value of CFG 183,2000 refused: 300";
        // The instance item is not applied for MACHINE_UNIT_K_42.
        QTest::newRow("instance 200 on model 1") << m1 << closed("$PQLX,R,CFG,183,2000,200,") << "nmea2000Instance"
                                                 << "0" << "";
        QTest::newRow("port 1 input, code 5") << m1 << closed("$PQLX,R,CFG,183,11,5,") << "bauds" << "0 9600 0 0"
                                              << "";
        // An unlisted code gives 115200 and a "Baud Value" warning naming the code. Blank or empty
        // values appear as 255 in that warning.
        QTest::newRow("port 1 input, code 9") << m1 << closed("$PQLX,R,CFG,183,11,9,") << "bauds" << "0 115200 0 0"
                                              << "Baud Value = 9";
        QTest::newRow("negative code") << m1 << closed("$PQLX,R,CFG,183,10,-1,") << "bauds" << "115200 0 0 0"
                                       << "Baud Value = -1";
        QTest::newRow("blank value") << m1 << closed("$PQLX,R,CFG,183,20, ,") << "bauds" << "0 0 115200 0"
                                     << "Baud Value = 255";
        QTest::newRow("empty value") << m1 << closed("$PQLX,R,CFG,183,21,,") << "bauds" << "0 0 0 115200"
                                     << "Baud Value = 255";
        // On MACHINE_Q_375 one sub-item sets both the input and output of a port, so two of the
        // four rendered bauds change.
        QTest::newRow("model 2 port 1") << m2 << closed("$PQLX,R,CFG,183,1,2,") << "bauds" << "38400 38400 0 0" << "";
        QTest::newRow("model 2 port 2") << m2 << closed("$PQLX,R,CFG,183,2,6,") << "bauds" << "0 0 4800 4800" << "";
        QTest::newRow("model 1 port 1 output") << m1 << closed("$PQLX,R,CFG,183,10,5,") << "bauds" << "9600 0 0 0"
                                               << "";
        // No baud is set for a sub-item the model does not list, nor for an unknown model.
        QTest::newRow("model 1 sub-item 12") << m1 << closed("$PQLX,R,CFG,183,12,5,") << "bauds" << "0 0 0 0" << "";
        QTest::newRow("model 2 sub-item 10") << m2 << closed("$PQLX,R,CFG,183,10,5,") << "bauds" << "0 0 0 0" << "";
        QTest::newRow("model unknown") << none << closed("$PQLX,R,CFG,183,10,5,") << "bauds" << "0 0 0 0" << "";
        // On MACHINE_Q_375, item 600 sub-item 11 sets the Wi-Fi module.
        QTest::newRow("Wi-Fi module item") << m2 << closed("$PQLX,R,CFG,600,11,1,") << "wifiModule" << "1" << "";
        // statusFlags renders five slots, with -1 for a slot the reply left unset. These rows give
        // the expected slots for several counts in the last field.
        QTest::newRow("status 3, 12, 345") << m1 << closed("$PQLX,R,CFG,8117,12,345,3") << "statusFlags"
                                           << "3 4 5 -1 -1" << "";
        QTest::newRow("status 2, 34, 56") << m1 << closed("$PQLX,R,CFG,8117,34,56,2") << "statusFlags"
                                          << "-1 -1 -1 5 6" << "";
        QTest::newRow("status of the simulator") << m2 << closed("$PQLX,R,CFG,8117,1234,1000,4") << "statusFlags"
                                                 << "-1 1 0 0 0" << "";
        QTest::newRow("status 0 positions") << m1 << closed("$PQLX,R,CFG,8117,1,1,0") << "statusFlags"
                                            << "-1 -1 -1 -1 -1" << "";
        // A count of ten is accepted with values of a billion. A count of eleven, or a count that
        // is not all digits, is ignored with a warning.
        QTest::newRow("status 10 positions") << m1 << closed("$PQLX,R,CFG,8117,1000000000,1000000000,10")
                                             << "statusFlags" << "0 1 -1 -1 -1" << "";
        QTest::newRow("status 11 positions refused") << m1 << closed("$PQLX,R,CFG,8117,1,1,11") << "statusFlags"
                                                     << "-1 -1 -1 -1 -1" << "CFG 8117 ignored";
        QTest::newRow("status positions not digits") << m1 << closed("$PQLX,R,CFG,8117,1,1,1a") << "statusFlags"
                                                     << "-1 -1 -1 -1 -1" << "CFG 8117 ignored";
        // A status of C instead of R is not applied and not warned.
        QTest::newRow("status C") << m1 << closed("$PQLX,C,CFG,108,6,0,") << "alrOutput" << "0" << "";
        // A reply short of its fields is ignored with a warning.
        QTest::newRow("missing fields") << m1 << closed("$PQLX,R,CFG,108,6") << "alrOutput" << "0"
                                        << "reply with missing fields ignored";
        // 4294967296 is 2^32, one past 32 bits, and is refused as no number in its range.
        QTest::newRow("number past 32 bits") << m1 << closed("$PQLX,R,CFG,108,6,4294967296,") << "alrOutput" << "0"
                                             << "no number in its range";
        QTest::newRow("value with a letter") << m2 << closed("$PQLX,R,CFG,183,1,2X,") << "bauds" << "0 0 0 0"
                                             << "no number in its range";
        // A letter in the sub-item is refused the same way, and no module is set.
        QTest::newRow("sub-item with a letter") << m2 << closed("$PQLX,R,CFG,600,11a,1,") << "wifiModule" << "0"
                                                << "no number in its range";
        // A wrong checksum is dropped silently, with no field change and no warning.
        QTest::newRow("wrong checksum") << m1 << wrongSum("$PQLX,R,CFG,108,6,0,") << "alrOutput" << "0" << "";
        // Property 109 fills the first channel and 110 the second. The MMSI set in replies()
        // matches 123456789, so each reply applies at once.
        QTest::newRow("property 109") << m2 << closed("$AIEPV,R,AI,123456789,109,75") << "lrChannels" << "75 0" << "";
        QTest::newRow("property 110") << m2 << closed("$AIEPV,R,AI,123456789,110,76") << "lrChannels" << "0 76" << "";
        QTest::newRow("property other") << m2 << closed("$AIEPV,R,AI,123456789,111,76") << "lrChannels" << "0 0" << "";
        QTest::newRow("property status C") << m2 << closed("$AIEPV,C,AI,123456789,109,75") << "lrChannels" << "0 0"
                                           << "";
        // A field after the value makes the property reply go unused, without a warning.
        QTest::newRow("property with six commas") << m2 << closed("$AIEPV,R,AI,123456789,109,75,") << "lrChannels"
                                                  << "0 0" << "";
        // An id past 32 bits is refused as a number.
        QTest::newRow("property id past 32 bits") << m2 << closed("$AIEPV,R,AI,4294967296,109,75") << "lrChannels"
                                                  << "0 0" << "no number in its range";
        QTest::newRow("property value with a letter") << m2 << closed("$AIEPV,R,AI,123456789,109,75X") << "lrChannels"
                                                      << "0 0" << "no number in its range";
        QTest::newRow("property wrong checksum") << m2 << wrongSum("$AIEPV,R,AI,123456789,109,75") << "lrChannels"
                                                 << "0 0" << "";
    }

    void replies()
    {
        QFETCH(int, model);
        QFETCH(QByteArray, sentence);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QFETCH(QString, warned);
        // A fresh record per row keeps each reply's effect alone.
        CSensorConfig config;
        // A property reply counts for the device's own MMSI.
        config.updateConfigData("MMSI:(123456789)\r\n");
        // Every row expects false from updateConfigDataForStd.
        QVERIFY(!config.updateConfigDataForStd(sentence.constData(), MACHINE_TYPE(model)));
        QCOMPARE(DeviceFixture::field(config, field), expected);
        verifyWarned(warned);
    }

    // A reply value that Program Device could not write back as the device gave it is refused:
    // the record holds it as before, but not as read.
    void replyValuesRead_data()
    {
        using C = CSensorConfig;
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("sentence");
        // read is the expected readValues mask without the MMSI bit, which replyValuesRead masks
        // off. refused is the expected refusedValues mask.
        QTest::addColumn<uint>("read");
        QTest::addColumn<uint>("refused");
        const int m1 = MACHINE_UNIT_K_42;
        const int m2 = MACHINE_Q_375;
        QTest::newRow("ALR 0") << m1 << closed("$PQLX,R,CFG,108,6,0,") << uint(C::VALUE_ALR) << 0u;
        // 2 is neither accepted ALR value, so ALR is refused and not read.
        QTest::newRow("ALR 2") << m1 << closed("$PQLX,R,CFG,108,6,2,") << 0u << uint(C::VALUE_ALR);
        QTest::newRow("ALR blank") << m2 << closed("$PQLX,R,CFG,31,7,,") << 0u << uint(C::VALUE_ALR);
        QTest::newRow("UNIT-K-42 code 6") << m1 << closed("$PQLX,R,CFG,183,20,6,") << uint(C::VALUE_NMEA2_OUT_BAUD)
                                          << 0u;
        QTest::newRow("UNIT-K-42 code 9") << m1 << closed("$PQLX,R,CFG,183,11,9,") << 0u
                                          << uint(C::VALUE_NMEA1_IN_BAUD);
        // One MACHINE_Q_375 port reply marks both the in and the out baud of port 1 as read.
        QTest::newRow("Q-375 port 1") << m2 << closed("$PQLX,R,CFG,183,1,0,")
                                      << uint(C::VALUE_NMEA1_IN_BAUD | C::VALUE_NMEA1_OUT_BAUD) << 0u;
        // Code 7 refuses both bits of port 2.
        QTest::newRow("Q-375 port 2 code 7") << m2 << closed("$PQLX,R,CFG,183,2,7,") << 0u
                                             << uint(C::VALUE_NMEA2_IN_BAUD | C::VALUE_NMEA2_OUT_BAUD);
        // 255 is accepted as an instance, while -1 is refused.
        QTest::newRow("instance 255") << m2 << closed("$PQLX,R,CFG,183,2000,255,")
                                      << uint(C::VALUE_NMEA2000_INSTANCE) << 0u;
        QTest::newRow("instance -1") << m2 << closed("$PQLX,R,CFG,183,2000,-1,") << 0u
                                     << uint(C::VALUE_NMEA2000_INSTANCE);
        QTest::newRow("channel B 76") << m2 << closed("$AIEPV,R,AI,123456789,110,76")
                                      << uint(C::VALUE_MSG27_CHANNEL_B) << 0u;
        // 4294967295 is past 31 bits and is refused for channel A.
        QTest::newRow("channel A past 31 bits") << m2 << closed("$AIEPV,R,AI,123456789,109,4294967295") << 0u
                                                << uint(C::VALUE_MSG27_CHANNEL_A);
        // A letter in the property value sets neither mask, so it is neither read nor refused.
        QTest::newRow("property value with a letter") << m2 << closed("$AIEPV,R,AI,123456789,109,75X") << 0u << 0u;
        // A value left blank is no value: not 255, not 0.
        QTest::newRow("instance blank") << m2 << closed("$PQLX,R,CFG,183,2000,,") << 0u
                                        << uint(C::VALUE_NMEA2000_INSTANCE);
        // A blank code is refused, not read as a code.
        QTest::newRow("UNIT-K-42 code blank") << m1 << closed("$PQLX,R,CFG,183,10, ,") << 0u
                                              << uint(C::VALUE_NMEA1_OUT_BAUD);
        QTest::newRow("channel A blank") << m2 << closed("$AIEPV,R,AI,123456789,109,") << 0u
                                         << uint(C::VALUE_MSG27_CHANNEL_A);
        // Blanks alone in the value are refused, just like an empty value.
        QTest::newRow("channel B blanks") << m2 << closed("$AIEPV,R,AI,123456789,110,  ") << 0u
                                          << uint(C::VALUE_MSG27_CHANNEL_B);
    }

    void replyValuesRead()
    {
        QFETCH(int, model);
        QFETCH(QByteArray, sentence);
        QFETCH(uint, read);
        QFETCH(uint, refused);
        CSensorConfig config;
        // This sets the device's own MMSI so property replies for 123456789 apply. It also sets
        // VALUE_MMSI in readValues, which is masked off below.
        config.updateConfigData("MMSI:(123456789)\r\n");
        QVERIFY(!config.updateConfigDataForStd(sentence.constData(), MACHINE_TYPE(model)));
        QCOMPARE(config.readValues & ~uint32_t(CSensorConfig::VALUE_MMSI), uint32_t(read));
        QCOMPARE(config.refusedValues, uint32_t(refused));
        // Drains the log, since this test checks masks and not warnings.
        warnings();
    }

    void configReplyFields_data()
    {
        QTest::addColumn<QByteArray>("sentence");
        QTest::addColumn<QString>("expected"); // item, sub-item, value, text

        QTest::newRow("whole") << closed("$PQLX,R,CFG,8117,1234,1000,4") << "8117 1234 1000 4";
        // Blank fields read as 0, 0, 255 for the value, and an empty text.
        QTest::newRow("blank fields") << closed("$PQLX,R,CFG, , , , ") << "0 0 255 ";
        // Blanks before each field are skipped, text included.
        QTest::newRow("leading blanks") << closed("$PQLX,R,CFG, 108, 6, 0, AB") << "108 6 0 AB";
        // A status other than R leaves all fields zero and the text empty.
        QTest::newRow("status other than R") << closed("$PQLX,Q,CFG,108,6,0,") << "0 0 0 ";
        // 150 bytes of text are cut to 99.
        QTest::newRow("text cut to 99") << closed("$PQLX,R,CFG,1,2,3," + QByteArray(150, 'T')) << "1 2 3 " + QString(99, 'T');
        // Without "*" and a checksum the sentence gives only zero fields.
        QTest::newRow("no star") << QByteArray("$PQLX,R,CFG,108,6,0,\r\n") << "0 0 0 ";
    }

    void configReplyFields()
    {
        QFETCH(QByteArray, sentence);
        QFETCH(QString, expected);
        // getCFGCommandData is called on the class with no record, and returns the parsed fields
        // by value.
        const CFG_CMD_S cmd = CSensorConfig::getCFGCommandData(sentence.constData());
        // text() is a fixture helper that renders cmd.text. The four fields are joined with blanks
        // so one comparison covers them all.
        QCOMPARE(QString("%1 %2 %3 %4").arg(cmd.id).arg(cmd.subId).arg(cmd.value).arg(text(cmd.text)), expected);
    }

    void clearingKeepsWhatItShould()
    {
        CSensorConfig config;
        // The status reply comes first, so statusFlags hold values before the transcript fills the
        // rest of the record.
        config.updateConfigDataForStd(closed("$PQLX,R,CFG,8117,12,345,3").constData(), MACHINE_UNIT_K_42);
        // The fixture's transcript for MACHINE_UNIT_K_42 is fed as a whole dump, each line closed
        // with CR LF.
        for (const QByteArray& line : transcriptLines(MACHINE_UNIT_K_42))
            config.updateConfigData((line + "\r\n").constData());

        // initial() is run on a copy so the full record stays available for the other checks.
        CSensorConfig cleared = config;
        cleared.initial();
        // initial() keeps the status flags.
        QCOMPARE(field(cleared, "statusFlags"), QString("3 4 5 -1 -1"));
        // A default record given only the status flags and statusReplies must equal the cleared
        // one. So initial() resets every other member that operator== compares.
        CSensorConfig blank;
        std::copy(std::begin(config.statusFlags), std::end(config.statusFlags), blank.statusFlags);
        blank.statusReplies = config.statusReplies;
        QVERIFY(cleared == blank);

        CSensorConfig diagnose = config;
        // initDiagnoseInfo resets the status slots to -1 and clears mmsiValid, the serial number
        // and the firmware, but keeps the ship name.
        diagnose.initDiagnoseInfo();
        QCOMPARE(field(diagnose, "statusFlags"), QString("-1 -1 -1 -1 -1"));
        QCOMPARE(field(diagnose, "mmsiValid"), QString("0"));
        QCOMPARE(field(diagnose, "serialNumber"), QString());
        QCOMPARE(field(diagnose, "firmware"), QString());
        QCOMPARE(field(diagnose, "shipName"), field(config, "shipName"));

        CSensorConfig copy;
        // assign takes a pointer to the source, and the result must compare equal with operator==.
        copy.assign(&config);
        QVERIFY(copy == config);
    }

    // What the Configuration page shows: the status slots and MMSI present do not count, the
    // ALR setting only as zero or not.
    void differsOnPage()
    {
        CSensorConfig a;
        CSensorConfig b;
        // The status slots and mmsiValid differ, so operator!= sees a difference while
        // differsOnPage does not.
        b.statusFlags[1] = 1;
        b.mmsiValid = true;
        QVERIFY(!a.differsOnPage(b));
        QVERIFY(a != b);
        // 1 and 7 are both nonzero, so the ALR setting looks the same on the page.
        a.alrOutput = 1;
        b.alrOutput = 7;
        QVERIFY(!a.differsOnPage(b));
        // Zero against nonzero does differ.
        b.alrOutput = 0;
        QVERIFY(a.differsOnPage(b));
        // b is reset from a before each single change, so each check isolates one member.
        b = a;
        b.firmware[20] = 'x'; // past an earlier NUL, still a difference
        QVERIFY(b.differsOnPage(a));
        b = a;
        // gpsOnCopy alone counts on the page.
        b.gpsOnCopy = true;
        QVERIFY(b.differsOnPage(a));
    }
};

// QTEST_MAIN builds a main that runs every private slot. The moc include supplies the meta-code
// for this Q_OBJECT class declared in the same file.
QTEST_MAIN(TestSensorConfig)
#include "tst_sensorconfig.moc"
