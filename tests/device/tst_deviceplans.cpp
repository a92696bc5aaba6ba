/*
 * Checks what the device layer plans for each transponder model. It covers the query set, the
 * Program Device sentences, the refusals made before anything is sent, and the lists of settings
 * not read, not taken or unconfirmed. Each data row builds two records as the Configuration page
 * leaves them (pageRecord), changes them through an Edit callable, and compares the plan's lines
 * with bodies finished by the simulator's own Sim::Sentence::finish. writtenIsReadBack plays a
 * whole plan on a simulated transponder loaded from factory settings, then reads it back through
 * the query set and compares the fields. QtTest runs each slot once per row that its _data slot
 * adds.
 */
#include "device/DeviceProgramPlan.h"
#include "device/DeviceQueryPlan.h"
#include "device/DeviceSettings.h"

#include "DeviceProgramming.h"
#include "DeviceReplies.h"
#include "DeviceState.h"
#include "FactoryRecord.h"
#include "Knobs.h"
#include "Sentence.h"
#include "SimProcess.h"

#include <QtTest>
#include <cstring>
#include <functional>

namespace {

// Changes the device's record (shown) and the page's (written) for one case.
using Edit = std::function<void(CSensorConfig& shown, CSensorConfig& written)>;

// Converts each plan line unchanged, so the comparison also covers any framing the plan built
// around the sentence body.
QByteArrayList lines(const std::vector<std::string>& plan)
{
    QByteArrayList out;
    for (const std::string& line : plan)
        out += QByteArray::fromStdString(line);
    return out;
}

// Rows list only sentence bodies; finishing them here with the simulator's code makes the
// comparison check the plan's framing against a second implementation.
QByteArrayList finished(const QByteArrayList& texts)
{
    QByteArrayList out;
    for (const QByteArray& text : texts)
        out += Sim::Sentence::finish(text);
    return out;
}

// Zero-fills the whole array and then copies at most N - 1 bytes, so the field always ends in NUL
// and a longer text is cut. For example, N = 8 with "ABCDEFGHIJ" keeps "ABCDEFG", and "" leaves
// the field all zeros.
template <size_t N>
void setText(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text, strnlen(text, N - 1));
}

// A record as the Configuration page leaves it: every field the page covers set and read, the
// port rates among those the page offers.
CSensorConfig pageRecord(MACHINE_TYPE model)
{
    CSensorConfig c;
    // All bits set marks every value as read, so check reports nothing as not read unless a row
    // clears bits.
    c.readValues = ~uint32_t(0);
    // The comma here and the star in the call sign are characters the static data sentence
    // escapes: the expected plans carry them as "TEST^2CSHIP" and "AB^2A1".
    setText(c.shipName, "TEST,SHIP");
    setText(c.callSign, "AB*1");
    c.mmsi = 235000001;
    c.shipType = 37;
    c.dimA = 10;
    c.dimB = 20;
    c.dimC = 3;
    c.dimD = 4;
    setText(c.dscMonitor, "1");
    c.gpsUpdateRate = 3;
    c.gpsOn = c.gpsOnCopy = true;
    c.gpsDynModel = GPS_DYN_MODEL_SEA_LEVEL;
    c.alrOutput = 1;
    // The Q-375 record uses equal input and output rates, the other models different ones; all are
    // among 4800, 9600 and 38400, which otherRate cycles through.
    if (model == MACHINE_Q_375) {
        c.nmea1OutBaud = c.nmea1InBaud = 9600;
        c.nmea2OutBaud = c.nmea2InBaud = 4800;
    } else {
        c.nmea1OutBaud = 4800;
        c.nmea1InBaud = 38400;
        c.nmea2OutBaud = 9600;
        c.nmea2InBaud = 38400;
    }
    c.nmea2000Instance = 3;
    return c;
}

// shown is the record the device reported and written is the one the page will write; check, plan,
// untaken and unconfirmed all take both.
struct SRecords
{
    CSensorConfig shown;
    CSensorConfig written;
};

// Both records as the page leaves them, then changed for the case.
SRecords editedRecords(MACHINE_TYPE model, const Edit& edit)
{
    // Both start identical, so any difference between them comes only from the row's edit.
    SRecords records{pageRecord(model), pageRecord(model)};
    edit(records.shown, records.written);
    return records;
}

// Another of the rates the page offers.
int32_t otherRate(int32_t rate)
{
    // Cycles 38400 to 9600 to 4800 to 38400, so the result always differs from its input; any
    // other value, 0 included, gives 38400.
    return rate == 38400 ? 9600 : rate == 9600 ? 4800 : 38400;
}

// Maps a pointer to member back to a name so failures print readably. A null pointer gives an
// empty QString, which matches rows that expect no baud field.
QString baudFieldName(int32_t CSensorConfig::*field)
{
    if (field == &CSensorConfig::nmea1OutBaud)
        return "nmea1OutBaud";
    if (field == &CSensorConfig::nmea1InBaud)
        return "nmea1InBaud";
    if (field == &CSensorConfig::nmea2OutBaud)
        return "nmea2OutBaud";
    if (field == &CSensorConfig::nmea2InBaud)
        return "nmea2InBaud";
    return field ? "another field" : QString();
}

QStringList settingNames(const std::vector<DeviceProgram::SSetting>& settings)
{
    // Indexed directly by setting.setting, so the entries have to follow the order of the SETTING
    // values for the names to be right.
    static const char* const Names[] = {
        "SETTING_SHIP_NAME",     "SETTING_CALL_SIGN",     "SETTING_MMSI",  "SETTING_SHIP_TYPE",
        "SETTING_DIM_A",         "SETTING_DIM_B",         "SETTING_DIM_C", "SETTING_DIM_D",
        "SETTING_DSC_MONITOR",   "SETTING_GPS_UPDATE_RATE", "SETTING_GPS_DYN_MODEL", "SETTING_ALR",
        "SETTING_PORT_BAUD",     "SETTING_NMEA2000_INSTANCE", "SETTING_MSG27"};
    QStringList names;
    for (const DeviceProgram::SSetting& setting : settings) {
        QString name = QString::fromLatin1(Names[setting.setting]);
        // Port rate entries add which of the four rate fields they concern, since a single setting
        // value covers all four.
        if (setting.setting == DeviceProgram::SETTING_PORT_BAUD)
            name += ' ' + baudFieldName(setting.baudField);
        names << name;
    }
    return names;
}

// The simulated transponder of the model in its factory state.
Sim::SDeviceState factoryDevice(int model)
{
    // The path comes from TestEnv::SimProcess. Any load failure ends the whole run through qFatal
    // with the error text, because no round-trip test can go on without a device.
    Sim::CFactorySettings settings;
    Sim::SDeviceState device;
    QString error;
    if (!settings.load(TestEnv::SimProcess::factorySettingsPath(), &error)
        || !Sim::LoadDeviceState(settings, model, &device, &error))
        qFatal("%s", qPrintable(error));
    return device;
}

// The line as the simulated device checks it; empty when it finds it wrong.
QByteArray checkedText(const std::string& line)
{
    // A line is only accepted when it ends in CR LF and the simulator's check finds the rest
    // valid. The result is the body that check extracts, which both feeds the simulator and
    // exposes malformed plan lines.
    const QByteArray bytes = QByteArray::fromStdString(line);
    QByteArray text;
    if (!bytes.endsWith("\r\n")
        || Sim::Sentence::check(bytes.chopped(2), &text) != Sim::Sentence::CHECK_RESULT::VALID)
        return QByteArray();
    return text;
}

// The record that the device's answers to the query set fill in; false when the device found
// a query wrong or did not answer one.
bool readBack(const Sim::SDeviceState& device, MACHINE_TYPE model, CSensorConfig* record)
{
    // Queries are built with QUERY_CLOSING_NUMBER and automatic off, which gives the full set
    // rather than the status query alone. Answers starting with '$' or '!' are finished and parsed
    // as standard sentences for the model; others get CR LF appended and go to updateConfigData.
    // Returning early leaves the record partly filled.
    for (const std::string& line : DeviceQuery::querySet(model, QUERY_CLOSING_NUMBER, false)) {
        const QByteArray query = checkedText(line);
        const QByteArrayList answers = Sim::AnswerQuery(device, query, Sim::SSimKnobs{});
        // Either a query the simulator's check refused or a query with no answer fails the whole
        // read-back.
        if (query.isEmpty() || answers.isEmpty())
            return false;
        for (const QByteArray& answer : answers) {
            if (answer.startsWith('$') || answer.startsWith('!'))
                record->updateConfigDataForStd(Sim::Sentence::finish(answer).constData(), model);
            else
                record->updateConfigData((answer + "\r\n").constData());
        }
    }
    return true;
}

} // namespace

// Lets Edit serve as a QTest column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(Edit)

// The query set and Program Device as the device layer plans them: the sentences of each
// model, what is refused before anything is sent, and the plans played against the simulated
// transponder, which shares no code with the program.
class TestDevicePlans : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the model, the automatic flag, the closing number and the expected bodies in
    // order. The automatic row shows only the first query, and the closing number rows show it as
    // the last field of the final sentence (16 against 77).
    void querySet_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("closing");
        QTest::addColumn<QByteArrayList>("texts");
        QTest::newRow("UNIT-K-42") << int(MACHINE_UNIT_K_42) << false << 16
                                   << QByteArrayList{"$PQLX,Q,CFG,8117,,,", "$PQLX,Q,CFG,108,,,",
                                                     "$PQLX,Q,CFG,183,,,", "$AIAIQ,VER", "$PTST,,,,,16"};
        QTest::newRow("Q-375") << int(MACHINE_Q_375) << false << 16
                               << QByteArrayList{"$PQLX,Q,CFG,8117,,,", "$PQLX,Q,CFG,600,,,", "$PQLX,Q,CFG,183,,,",
                                                 "!AIAIQ,EPV",          "$PQLX,Q,CFG,31,,,", "$AIAIQ,VER", "$PTST,,,,,16"};
        QTest::newRow("automatic: the status only")
            << int(MACHINE_Q_375) << true << 16 << QByteArrayList{"$PQLX,Q,CFG,8117,,,"};
        QTest::newRow("closing number") << int(MACHINE_UNIT_K_42) << false << 77
                                        << QByteArrayList{"$PQLX,Q,CFG,8117,,,", "$PQLX,Q,CFG,108,,,",
                                                          "$PQLX,Q,CFG,183,,,", "$AIAIQ,VER", "$PTST,,,,,77"};
    }

    void querySet()
    {
        QFETCH(int, model);
        QFETCH(bool, automatic);
        QFETCH(int, closing);
        QFETCH(QByteArrayList, texts);
        // The closing number is passed as unsigned short, as querySet takes it.
        QCOMPARE(lines(DeviceQuery::querySet(MACHINE_TYPE(model), static_cast<unsigned short>(closing), automatic)),
                 finished(texts));
    }

    // Each row's Edit changes the device's record, the page's record or both, and the expected
    // bodies list the plan in order. The MID sentence appears only when the device shows no MMSI
    // and the page gives one. The Q-375 property sentences carry the MMSI padded to nine digits,
    // and an unknown model gets only the first three common sentences.
    void programPlan_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QByteArrayList>("texts");
        // Even with the two records equal, the plan still holds sentences, so it writes every
        // covered value and not only those that changed.
        QTest::newRow("UNIT-K-42: ALR on, GPS every 3 s")
            << int(MACHINE_UNIT_K_42) << Edit([](CSensorConfig&, CSensorConfig&) {})
            << QByteArrayList{"$ECSSD,AB^2A1,TEST^2CSHIP,10,20,3,4,,", "$ECVSD,37,,,,,,,,",
                              "$PDBG,101,1,50,0,51,3,703,5,", "$PQLX,C,CFG,108,6,0,", "$PDBG,42,6,40,2,39,5,38,2,"};
        QTest::newRow("UNIT-K-42: MMSI written once, ALR and GPS off")
            << int(MACHINE_UNIT_K_42) << Edit([](CSensorConfig& shown, CSensorConfig& written) {
                   // The device shows no MMSI while the page keeps 235000001, so the MID sentence
                   // follows the static data sentence. The other written changes alter fields of
                   // the third and fifth sentences compared with the first row.
                   shown.mmsi = 0;
                   written.alrOutput = 0;
                   written.gpsUpdateRate = 0;
                   written.gpsDynModel = GPS_DYN_MODEL_HIGH_ALTITUDE;
                   setText(written.dscMonitor, "0");
               })
            << QByteArrayList{"$ECSSD,AB^2A1,TEST^2CSHIP,10,20,3,4,,", "$PQLX,C,MID,235000001", "$ECVSD,37,,,,,,,,",
                              "$PDBG,101,0,50,1,51,0,703,4,", "$PQLX,C,CFG,108,6,1,", "$PDBG,42,6,40,2,39,5,38,2,"};
        QTest::newRow("Q-375: Message 27 on, a short MMSI in nine digits")
            << int(MACHINE_Q_375) << Edit([](CSensorConfig& shown, CSensorConfig& written) {
                   // An MMSI on both sides gives no MID sentence, and the two property sentences
                   // address 12345 as 000012345.
                   shown.mmsi = written.mmsi = 12345;
                   written.lrChannel1 = MSG27_CHANNEL_A;
                   written.lrChannel2 = MSG27_CHANNEL_B;
               })
            << QByteArrayList{"$ECSSD,AB^2A1,TEST^2CSHIP,10,20,3,4,,", "$ECVSD,37,,,,,,,,",
                              "$PDBG,101,1,50,0,51,3,703,5,", "$PQLX,C,CFG,31,7,0,", "$PQLX,C,DBG,40,5,41,6,,,,,",
                              "$PQLX,C,CFG,183,2000,3,", "$AIEPV,C,AI,000012345,109,75",
                              "$AIEPV,C,AI,000012345,110,76"};
        // The property sentences are addressed to the device's MMSI: without one, none goes out.
        QTest::newRow("Q-375: no MMSI on either side")
            << int(MACHINE_Q_375) << Edit([](CSensorConfig& shown, CSensorConfig& written) {
                   shown.mmsi = written.mmsi = 0;
                   written.alrOutput = 0;
               })
            << QByteArrayList{"$ECSSD,AB^2A1,TEST^2CSHIP,10,20,3,4,,", "$ECVSD,37,,,,,,,,",
                              "$PDBG,101,1,50,0,51,3,703,5,", "$PQLX,C,CFG,31,7,1,", "$PQLX,C,DBG,40,5,41,6,,,,,",
                              "$PQLX,C,CFG,183,2000,3,"};
        QTest::newRow("Q-375: MMSI written once, no property sentence")
            << int(MACHINE_Q_375) << Edit([](CSensorConfig& shown, CSensorConfig&) { shown.mmsi = 0; })
            << QByteArrayList{"$ECSSD,AB^2A1,TEST^2CSHIP,10,20,3,4,,", "$PQLX,C,MID,235000001", "$ECVSD,37,,,,,,,,",
                              "$PDBG,101,1,50,0,51,3,703,5,", "$PQLX,C,CFG,31,7,0,", "$PQLX,C,DBG,40,5,41,6,,,,,",
                              "$PQLX,C,CFG,183,2000,3,"};
        // An MMSI the device reported but that could not be read is one all the same: it is
        // neither written nor carried.
        QTest::newRow("Q-375: MMSI not read, another on the page")
            << int(MACHINE_Q_375) << Edit([](CSensorConfig& shown, CSensorConfig& written) {
                   shown.mmsi = 0;
                   // Clears the MMSI's read bit, so the device's MMSI counts as present though its
                   // value is 0.
                   shown.markValues(CSensorConfig::VALUE_MMSI, false);
                   written.mmsi = 235104870;
               })
            << QByteArrayList{"$ECSSD,AB^2A1,TEST^2CSHIP,10,20,3,4,,", "$ECVSD,37,,,,,,,,",
                              "$PDBG,101,1,50,0,51,3,703,5,", "$PQLX,C,CFG,31,7,0,", "$PQLX,C,DBG,40,5,41,6,,,,,",
                              "$PQLX,C,CFG,183,2000,3,"};
        QTest::newRow("unknown model: the common part only")
            << int(MACHINE_UNKNOWN) << Edit([](CSensorConfig&, CSensorConfig&) {})
            << QByteArrayList{"$ECSSD,AB^2A1,TEST^2CSHIP,10,20,3,4,,", "$ECVSD,37,,,,,,,,",
                              "$PDBG,101,1,50,0,51,3,703,5,"};
    }

    // QCOMPARE on the lists checks the order of the sentences as well as their content.
    void programPlan()
    {
        QFETCH(int, model);
        QFETCH(Edit, edit);
        QFETCH(QByteArrayList, texts);
        const auto machine = MACHINE_TYPE(model);
        const SRecords records = editedRecords(machine, edit);
        QCOMPARE(lines(DeviceProgram::plan(machine, records.shown, records.written)), finished(texts));
    }

    // Rows give the expected refusal and, for rate refusals, the field named. Together they fix
    // the precedence: ship name before call sign, MMSI before rates, and rates in field order.
    // Only an MMSI written into a device that shows none is range-checked, and the accepted range
    // is 200000000 to 799999999 inclusive.
    void check_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("baudField");
        const auto none = int(DeviceProgram::REFUSAL_NONE);
        const auto name = int(DeviceProgram::REFUSAL_SHIP_NAME_BLANK);
        const auto callSign = int(DeviceProgram::REFUSAL_CALL_SIGN_BLANK);
        const auto mmsi = int(DeviceProgram::REFUSAL_MMSI_RANGE);
        const auto baud = int(DeviceProgram::REFUSAL_BAUD_RATE);
        const auto k42 = int(MACHINE_UNIT_K_42);
        const auto q375 = int(MACHINE_Q_375);
        // shown.mmsi = 0 makes the written value a new MMSI, the only kind that check tests for
        // range.
        const auto newMmsi = [](uint32_t value) {
            return Edit([value](CSensorConfig& shown, CSensorConfig& written) {
                shown.mmsi = 0;
                written.mmsi = value;
            });
        };
        QTest::newRow("all given") << k42 << Edit([](CSensorConfig&, CSensorConfig&) {}) << none << QString();
        QTest::newRow("name blanked") << k42 << Edit([](CSensorConfig&, CSensorConfig& w) { setText(w.shipName, ""); })
                                      << name << QString();
        // A blank name is refused only when the page blanked a name the device had; blank on both
        // sides passes.
        QTest::newRow("name blank on both") << k42 << Edit([](CSensorConfig& s, CSensorConfig& w) {
            setText(s.shipName, "");
            setText(w.shipName, "");
        }) << none << QString();
        QTest::newRow("call sign blanked")
            << k42 << Edit([](CSensorConfig&, CSensorConfig& w) { setText(w.callSign, ""); }) << callSign << QString();
        QTest::newRow("name before call sign") << k42 << Edit([](CSensorConfig&, CSensorConfig& w) {
            setText(w.shipName, "");
            setText(w.callSign, "");
        }) << name << QString();
        // Just below the range: refused. The three rows that follow pin the lower bound as
        // accepted, the upper bound as accepted and one above it as refused.
        QTest::newRow("MMSI 199999999") << k42 << newMmsi(199999999) << mmsi << QString();
        QTest::newRow("MMSI 200000000") << k42 << newMmsi(200000000) << none << QString();
        QTest::newRow("MMSI 799999999") << k42 << newMmsi(799999999) << none << QString();
        QTest::newRow("MMSI 800000000") << k42 << newMmsi(800000000) << mmsi << QString();
        // Zero means the MMSI was left empty and is accepted, not range-checked.
        QTest::newRow("MMSI left empty") << k42 << newMmsi(0) << none << QString();
        // 12345 is out of range but not refused, because the device already shows an MMSI and the
        // written one is not sent.
        QTest::newRow("the device's MMSI is not checked")
            << k42 << Edit([](CSensorConfig&, CSensorConfig& w) { w.mmsi = 12345; }) << none << QString();
        // 1200 is not among the rates this model has a code for, so the refusal names
        // nmea2OutBaud.
        QTest::newRow("UNIT-K-42 rate without a code")
            << k42 << Edit([](CSensorConfig&, CSensorConfig& w) { w.nmea2OutBaud = 1200; }) << baud
            << "nmea2OutBaud";
        // A rate the device reported goes back with its code, though the page does not offer it.
        QTest::newRow("device's own rates") << k42 << Edit([](CSensorConfig&, CSensorConfig& w) {
            w.nmea1OutBaud = 115200;
            w.nmea1InBaud = 57600;
            w.nmea2OutBaud = 19200;
            w.nmea2InBaud = 14400;
        }) << none << QString();
        // Both nmea2InBaud = 0 and nmea1OutBaud = 2400 are invalid, but the refusal names
        // nmea1OutBaud, the first rate in the order written.
        QTest::newRow("rates in the order written") << k42 << Edit([](CSensorConfig&, CSensorConfig& w) {
            w.nmea2InBaud = 0;
            w.nmea1OutBaud = 2400;
        }) << baud << "nmea1OutBaud";
        // w.mmsi = 1 is out of range and nmea1InBaud = 0 has no code; the MMSI refusal wins.
        QTest::newRow("MMSI before rates") << k42 << Edit([](CSensorConfig& s, CSensorConfig& w) {
            s.mmsi = 0;
            w.mmsi = 1;
            w.nmea1InBaud = 0;
        }) << mmsi << QString();
        // The Q-375 plan writes input rates only, so output rates without a code are not refused.
        QTest::newRow("Q-375 writes its input rates only")
            << q375 << Edit([](CSensorConfig&, CSensorConfig& w) { w.nmea1OutBaud = w.nmea2OutBaud = 19200; })
            << none << QString();
        QTest::newRow("Q-375 second port without a code")
            << q375 << Edit([](CSensorConfig&, CSensorConfig& w) { w.nmea2InBaud = 2400; }) << baud << "nmea2InBaud";
        // An unknown model writes no rates, so a rate of 0 is not refused.
        QTest::newRow("unknown model writes no rates")
            << int(MACHINE_UNKNOWN) << Edit([](CSensorConfig&, CSensorConfig& w) { w.nmea1InBaud = 0; }) << none
            << QString();
    }

    // Every value a sentence of the model carries must be read or chosen; the refusal names all
    // that are not, in the order written, before any other refusal.
    void notRead_data()
    {
        using C = CSensorConfig;
        QTest::addColumn<int>("model");
        // Each bit is cleared in both records, so a value counts as not read on either side.
        QTest::addColumn<uint>("unread"); // VALUE bits cleared in the page's record
        QTest::addColumn<QStringList>("settings");
        const auto k42 = int(MACHINE_UNIT_K_42);
        const auto q375 = int(MACHINE_Q_375);
        QTest::newRow("all read") << k42 << 0u << QStringList{};
        // The expected order (ship type before DIM_C) differs from the mask's order, which shows
        // the result follows the plan's order rather than the bits.
        QTest::newRow("name, antenna, type and GPS mode")
            << k42 << uint(C::VALUE_SHIP_NAME | C::VALUE_DIM_C | C::VALUE_SHIP_TYPE | C::VALUE_GPS_DYN_MODEL)
            << QStringList{"SETTING_SHIP_NAME", "SETTING_SHIP_TYPE", "SETTING_DIM_C", "SETTING_GPS_DYN_MODEL"};
        // Clearing only the GPS switch's bit is reported against the GPS update rate setting.
        QTest::newRow("GPS rate without the GPS switch")
            << k42 << uint(C::VALUE_GPS_ON) << QStringList{"SETTING_GPS_UPDATE_RATE"};
        QTest::newRow("values the model does not write")
            << k42 << uint(C::VALUE_NMEA2000_INSTANCE | C::VALUE_MSG27_CHANNEL_B | C::VALUE_MMSI | C::VALUE_SERIAL_NUMBER)
            << QStringList{};
        QTest::newRow("UNIT-K-42 ALR and a port rate")
            << k42 << uint(C::VALUE_ALR | C::VALUE_NMEA2_OUT_BAUD)
            << QStringList{"SETTING_ALR", "SETTING_PORT_BAUD nmea2OutBaud"};
        // The Q-375 writes its ports' input rates.
        QTest::newRow("Q-375 port, instance and Message 27")
            << q375
            << uint(C::VALUE_NMEA1_OUT_BAUD | C::VALUE_NMEA2_IN_BAUD | C::VALUE_NMEA2000_INSTANCE
                    | C::VALUE_MSG27_CHANNEL_A)
            << QStringList{"SETTING_PORT_BAUD nmea2InBaud", "SETTING_NMEA2000_INSTANCE", "SETTING_MSG27"};
        // Without the device's MMSI no property sentence goes out, and nothing carries an MMSI.
        QTest::newRow("Q-375 MMSI not read: Message 27 not written")
            << q375 << uint(C::VALUE_MMSI | C::VALUE_MSG27_CHANNEL_A) << QStringList{};
        // The unknown model writes ALR and rates in no sentence, so only the DSC monitor bit is
        // reported.
        QTest::newRow("unknown model: the common part only")
            << int(MACHINE_UNKNOWN) << uint(C::VALUE_ALR | C::VALUE_DSC_MONITOR | C::VALUE_NMEA1_IN_BAUD)
            << QStringList{"SETTING_DSC_MONITOR"};
    }

    void notRead()
    {
        QFETCH(int, model);
        QFETCH(uint, unread);
        QFETCH(QStringList, settings);
        const auto machine = MACHINE_TYPE(model);
        // Both records get the same bits cleared, matching how the page copies them from the
        // device's record.
        const SRecords records = editedRecords(machine, [unread](CSensorConfig& s, CSensorConfig& w) {
            // As the page copies them from the device's record.
            s.readValues &= ~unread;
            w.readValues &= ~unread;
            // Refused before the not read values would be: a name the page blanked.
            setText(w.callSign, "");
        });
        const DeviceProgram::SCheck result = DeviceProgram::check(machine, records.shown, records.written);
        QCOMPARE(settingNames(result.notRead), settings);
        // With nothing unread, the blanked call sign is the refusal; otherwise REFUSAL_NOT_READ
        // wins. This shows the not-read refusal comes before any other.
        QCOMPARE(result.refusal, settings.isEmpty() ? DeviceProgram::REFUSAL_CALL_SIGN_BLANK
                                                    : DeviceProgram::REFUSAL_NOT_READ);
    }

    void check()
    {
        QFETCH(int, model);
        QFETCH(Edit, edit);
        QFETCH(int, refusal);
        QFETCH(QString, baudField);
        const auto machine = MACHINE_TYPE(model);
        const SRecords records = editedRecords(machine, edit);
        const DeviceProgram::SCheck result = DeviceProgram::check(machine, records.shown, records.written);
        // The refusal is compared as an int because the row stores it that way.
        QCOMPARE(int(result.refusal), refusal);
        QCOMPARE(baudFieldName(result.baudField), baudField);
    }

    // The static data sentence, from "$" to CR LF, is 25 characters and the two escaped texts
    // with the page record's antenna position.
    void sentenceTooLong_data()
    {
        QTest::addColumn<QString>("callSign");
        QTest::addColumn<QString>("shipName");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QList<int>>("named");
        const auto none = int(DeviceProgram::REFUSAL_NONE);
        const auto tooLong = int(DeviceProgram::REFUSAL_TOO_LONG);
        const int name = DeviceProgram::SETTING_SHIP_NAME;
        const int callSign = DeviceProgram::SETTING_CALL_SIGN;
        // Each escaped character takes three characters, as "AB*1" becoming "AB^2A1" shows. The 7
        // stars give 21 and the name gives 8 × 3 + 12 = 36, so 25 + 21 + 36 = 82, which is
        // accepted.
        QTest::newRow("82 characters") << "*******" << "$$$$$$$$ABCDEFGHIJKL" << none << QList<int>{};
        QTest::newRow("84 characters, both escaped")
            << "*******" << "$$$$$$$$\\BCDEFGHIJK" << tooLong << QList<int>{name, callSign};
        // 20 escaped commas give 60 and "ABC" gives 3, so 25 + 3 + 60 = 88 is refused. Only the
        // name is listed because the call sign has nothing escaped.
        QTest::newRow("the name only") << "ABC" << ",,,,,,,,,,,,,,,,,,,," << tooLong << QList<int>{name};
        QTest::newRow("the device's long name with the call sign escaped")
            << "!!!!!!!!" << "ABCDEFGHIJKLMNOPQRSTUV" << none << QList<int>{};
        // The longest texts of 8 and 22 characters stay well under the limit when nothing needs
        // escaping.
        QTest::newRow("longest texts without escapes") << "ABCDEFGH" << "ABCDEFGHIJKLMNOPQRSTUV" << none
                                                       << QList<int>{};
    }

    void sentenceTooLong()
    {
        QFETCH(QString, callSign);
        QFETCH(QString, shipName);
        QFETCH(int, refusal);
        QFETCH(QList<int>, named);
        // The texts go into the page's record only, so the device's record keeps the page values.
        const SRecords records = editedRecords(MACHINE_UNIT_K_42, [&](CSensorConfig&, CSensorConfig& w) {
            setText(w.callSign, qPrintable(callSign));
            setText(w.shipName, qPrintable(shipName));
        });
        const DeviceProgram::SCheck result = DeviceProgram::check(MACHINE_UNIT_K_42, records.shown, records.written);
        QCOMPARE(int(result.refusal), refusal);
        QList<int> escaped;
        // escapedTexts is converted to ints so it can be compared with the row's list.
        for (const DeviceProgram::SETTING setting : result.escapedTexts)
            escaped << setting;
        QCOMPARE(escaped, named);
        // For accepted rows, the static data sentence, the first line of the plan, must really
        // fit, so check and plan agree on the length.
        if (refusal == int(DeviceProgram::REFUSAL_NONE))
            QVERIFY(DeviceProgram::plan(MACHINE_UNIT_K_42, records.shown, records.written)[0].size()
                    <= DeviceProgram::MaxSentenceLength);
    }

    // The settings the read-back does not hold, named as the plan writes them.
    void untaken_data()
    {
        QTest::addColumn<int>("model");
        // Rows change shown and the read-back record; written always stays the page record, so
        // anything changed in the read-back is a value the device did not take.
        QTest::addColumn<Edit>("edit"); // shown and read back (written is the page record)
        QTest::addColumn<QStringList>("settings");
        const auto k42 = int(MACHINE_UNIT_K_42);
        const auto q375 = int(MACHINE_Q_375);
        QTest::newRow("all taken") << k42 << Edit([](CSensorConfig&, CSensorConfig&) {}) << QStringList{};
        // Trailing blanks the device dropped do not count as a difference.
        QTest::newRow("trailing blanks the device does not keep") << k42 << Edit([](CSensorConfig&, CSensorConfig& r) {
            setText(r.shipName, "TEST,SHIP  ");
            setText(r.callSign, "AB*1 ");
        }) << QStringList{};
        QTest::newRow("device kept its name and GPS rate") << k42 << Edit([](CSensorConfig&, CSensorConfig& r) {
            setText(r.shipName, "OLD NAME");
            r.gpsUpdateRate = 0;
        }) << QStringList{"SETTING_SHIP_NAME", "SETTING_GPS_UPDATE_RATE"};
        // Any single differing byte, even outside ASCII, makes the name untaken.
        QTest::newRow("one byte of the name differs")
            << k42 << Edit([](CSensorConfig&, CSensorConfig& r) { r.shipName[1] = char(0xC9); })
            << QStringList{"SETTING_SHIP_NAME"};
        // written has 1 and the read-back has 2: ALR is compared only as zero or non-zero.
        QTest::newRow("ALR read as zero or not")
            << k42 << Edit([](CSensorConfig&, CSensorConfig& r) { r.alrOutput = 2; }) << QStringList{};
        // The device showed an MMSI, so none was written and a read-back of 0 is not checked.
        QTest::newRow("an MMSI not written is not checked")
            << k42 << Edit([](CSensorConfig&, CSensorConfig& r) { r.mmsi = 0; }) << QStringList{};
        // With shown.mmsi = 0 the plan writes the page's MMSI, so a read-back of 0 lists
        // SETTING_MMSI.
        QTest::newRow("an MMSI written and not taken") << k42 << Edit([](CSensorConfig& s, CSensorConfig& r) {
            s.mmsi = 0;
            r.mmsi = 0;
        }) << QStringList{"SETTING_MMSI"};
        // The result lists the changes in the plan's order, not in the order the edit made them.
        QTest::newRow("UNIT-K-42 rate, type and antenna")
            << k42 << Edit([](CSensorConfig&, CSensorConfig& r) {
                   r.nmea2OutBaud = 4800;
                   r.shipType = 30;
                   r.dimD = 0;
               })
            << QStringList{"SETTING_SHIP_TYPE", "SETTING_DIM_D", "SETTING_PORT_BAUD nmea2OutBaud"};
        QTest::newRow("UNIT-K-42 writes no instance or Message 27")
            << k42 << Edit([](CSensorConfig&, CSensorConfig& r) {
                   r.nmea2000Instance = 9;
                   r.lrChannel1 = MSG27_CHANNEL_A;
               })
            << QStringList{};
        // The same kind of edit that UNIT-K-42 ignores is reported on the Q-375, which writes the
        // instance and Message 27.
        QTest::newRow("Q-375 port, instance and Message 27")
            << q375 << Edit([](CSensorConfig&, CSensorConfig& r) {
                   r.nmea2InBaud = 38400;
                   r.nmea2000Instance = 9;
                   r.lrChannel2 = MSG27_CHANNEL_B;
                   setText(r.dscMonitor, "0");
                   r.gpsDynModel = GPS_DYN_MODEL_HIGH_ALTITUDE;
               })
            << QStringList{"SETTING_DSC_MONITOR", "SETTING_GPS_DYN_MODEL", "SETTING_PORT_BAUD nmea2InBaud",
                           "SETTING_NMEA2000_INSTANCE", "SETTING_MSG27"};
    }

    void untaken()
    {
        QFETCH(int, model);
        QFETCH(Edit, edit);
        QFETCH(QStringList, settings);
        const auto machine = MACHINE_TYPE(model);
        // Two page records start equal, so only the edit makes the device's view or the read-back
        // differ.
        CSensorConfig shown = pageRecord(machine);
        const CSensorConfig written = pageRecord(machine);
        CSensorConfig read = pageRecord(machine);
        edit(shown, read);
        QCOMPARE(settingNames(DeviceProgram::untaken(machine, shown, written, read)), settings);
        // With every read bit still set, nothing can be unconfirmed.
        QVERIFY(DeviceProgram::unconfirmed(machine, shown, written, read).empty());
    }

    // A value the read-back refused confirms nothing, whatever the record holds; it is not
    // counted as untaken either.
    void unconfirmed()
    {
        using C = CSensorConfig;
        const CSensorConfig shown = pageRecord(MACHINE_Q_375);
        const CSensorConfig written = pageRecord(MACHINE_Q_375);
        CSensorConfig read = pageRecord(MACHINE_Q_375);
        // With GPS_ON unread below, the GPS rate of 0 only makes that setting unconfirmed. dimB =
        // 0 is a plain value the device did not take.
        read.gpsUpdateRate = 0;
        read.dimB = 0;
        // The MMSI bit is cleared too, but the device's record holds one, so no MMSI is written
        // and it appears in neither list.
        read.markValues(C::VALUE_GPS_ON | C::VALUE_MSG27_CHANNEL_B | C::VALUE_MMSI, false);
        QCOMPARE(settingNames(DeviceProgram::unconfirmed(MACHINE_Q_375, shown, written, read)),
                 (QStringList{"SETTING_GPS_UPDATE_RATE", "SETTING_MSG27"}));
        QCOMPARE(settingNames(DeviceProgram::untaken(MACHINE_Q_375, shown, written, read)),
                 QStringList{"SETTING_DIM_B"});
    }

    // Program Device on the simulated transponder, then the query set: the device reports what
    // the page wrote.
    void writtenIsReadBack_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("deviceHasMmsi");
        QTest::addColumn<int>("gpsRate");
        QTest::newRow("UNIT-K-42") << int(MACHINE_UNIT_K_42) << true << 7;
        QTest::newRow("UNIT-K-42 without MMSI, GPS off") << int(MACHINE_UNIT_K_42) << false << 0;
        QTest::newRow("Q-375") << int(MACHINE_Q_375) << true << 7;
        QTest::newRow("Q-375 without MMSI, GPS off") << int(MACHINE_Q_375) << false << 0;
    }

    void writtenIsReadBack()
    {
        QFETCH(int, model);
        QFETCH(bool, deviceHasMmsi);
        QFETCH(int, gpsRate);
        const auto machine = MACHINE_TYPE(model);
        // Each row starts from a fresh factory state, so rows do not affect one another.
        Sim::SDeviceState device = factoryDevice(model);
        if (!deviceHasMmsi)
            device.mmsi = 0;
        CSensorConfig shown;
        QVERIFY(readBack(device, machine, &shown));
        QCOMPARE(shown.mmsi, deviceHasMmsi ? device.mmsi : 0u);

        // Every value the page covers differs from the factory's.
        CSensorConfig written;
        // Starting from the device's record keeps the fields the page does not cover as the device
        // reported them.
        written.assign(&shown);
        const CSensorConfig page = pageRecord(machine);
        setText(written.shipName, "NEW,NAME*1");
        setText(written.callSign, "NEW^CS");
        if (!deviceHasMmsi)
            written.mmsi = page.mmsi;
        written.shipType = 52;
        written.dimA = 11;
        written.dimB = 22;
        written.dimC = 5;
        written.dimD = 6;
        // Each value is flipped against what the device holds, so a setting the device ignored
        // shows up as a difference.
        setText(written.dscMonitor, shown.dscMonitor[0] == '1' ? "0" : "1");
        written.gpsUpdateRate = gpsRate;
        written.gpsOn = written.gpsOnCopy = gpsRate != 0;
        written.gpsDynModel =
            shown.gpsDynModel == GPS_DYN_MODEL_SEA_LEVEL ? GPS_DYN_MODEL_HIGH_ALTITUDE : GPS_DYN_MODEL_SEA_LEVEL;
        written.alrOutput = shown.alrOutput == 0 ? 1 : 0;
        // otherRate keeps every rate among those the page offers, so each one has a code and check
        // passes.
        written.nmea1OutBaud = otherRate(shown.nmea1OutBaud);
        written.nmea1InBaud = otherRate(shown.nmea1InBaud);
        written.nmea2OutBaud = otherRate(shown.nmea2OutBaud);
        written.nmea2InBaud = otherRate(shown.nmea2InBaud);
        written.nmea2000Instance = 200;
        // Message 27 is switched on when the device has it off, and off when it has it on.
        const bool msg27 = shown.lrChannel1 == 0;
        written.lrChannel1 = msg27 ? MSG27_CHANNEL_A : 0;
        written.lrChannel2 = msg27 ? MSG27_CHANNEL_B : 0;
        QVERIFY(DeviceProgram::check(machine, shown, written).refusal == DeviceProgram::REFUSAL_NONE);

        for (const std::string& line : DeviceProgram::plan(machine, shown, written)) {
            const QByteArray text = checkedText(line);
            // Each line must pass the simulator's own check and be applied; the failing line is
            // printed.
            QVERIFY2(!text.isEmpty() && Sim::ApplyProgramming(device, text), line.c_str());
        }
        CSensorConfig read;
        QVERIFY(readBack(device, machine, &read));

        // Fields compared by name through DeviceFixture::fields; the instance is added for the
        // Q-375 only and the Message 27 channels only when property sentences go out.
        QStringList keys{"mmsi",          "shipName",    "callSign",  "shipType", "dimensions", "dscMonitor",
                         "gpsUpdateRate", "gpsDynModel", "alrOutput", "bauds",    "gpsOn"};
        // The property sentences need the device's MMSI.
        const bool properties = DeviceProgram::writesProperties(machine, shown);
        if (machine == MACHINE_Q_375)
            keys << "nmea2000Instance";
        if (properties)
            keys << "lrChannels";
        // Only the listed keys are compared, so fields outside the plan's scope cannot fail the
        // test.
        const QMap<QString, QString> expected = DeviceFixture::fields(written);
        QMap<QString, QString> wanted;
        for (const QString& key : keys)
            wanted[key] = expected.value(key);
        const QString differences = DeviceFixture::differences(read, wanted);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        // Once the device has taken everything, untaken must be empty.
        QVERIFY(DeviceProgram::untaken(machine, shown, written, read).empty());

        // A device that takes nothing shows every setting the page changed as not taken.
        const std::vector<DeviceProgram::SSetting> none = DeviceProgram::untaken(machine, shown, written, shown);
        // Names, type, antenna, DSC, GPS rate and mode, ALR, and the rates, instance and Message 27
        // of the model: 15 on either model, with the MMSI when it is written, without Message 27
        // when the Q-375 has no MMSI to address it to.
        const int unaddressed = machine == MACHINE_Q_375 && !properties ? 1 : 0;
        // For example, a Q-375 without an MMSI that sends no property sentence, with a GPS rate of
        // 0 that differs from the factory's: 15 + 1 - 0 - 1 = 15. A GPS rate equal to the device's
        // is no change, so it subtracts one.
        QCOMPARE(int(none.size()),
                 15 + (deviceHasMmsi ? 0 : 1) - (gpsRate == shown.gpsUpdateRate ? 1 : 0) - unaddressed);
    }
};

// Creates no application object; the generated main runs every private slot once per data row.
QTEST_APPLESS_MAIN(TestDevicePlans)
#include "tst_deviceplans.moc"
