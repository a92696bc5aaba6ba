#include "DeviceFixture.h"
#include "FactoryRecord.h"
#include "HandlerRoad.h"
#include "LogCapture.h"
#include "codec/ais/AisMessage.h"
#include "device/SystemChecks.h"
#include "support/PortalTime.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <QtTest>
#include <memory>
#include <utility>

using namespace DeviceFixture;

namespace {

constexpr int UNIT_K_42 = MACHINE_UNIT_K_42;
constexpr int Q_375 = MACHINE_Q_375;

// Published examples with independent decodes: a type 1 report of MMSI 477553000 on channel B,
// and a type 18 report of MMSI 338087471 at 40.684540 N 74.072132 W, here as the device's own.
const QByteArray TYPE1_ON_B = "!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C\r\n";
const QByteArray TYPE18_OWN_ON_A = "!AIVDO,1,1,,A,B52K>;h00Fc>jpUlNV@ikwpUoP06,0*4E\r\n";

// libais's type examples with independent decodes, here as the device's own: a type 18 at
// 43.072159 N 70.711067 W, the type 24 part A and a type 5 of a vessel.
const QByteArray OWN_POSITION = closed("!AIVDO,1,1,,A,B5MiOp0006g4up6:EV403wr5oP06,0");
const QByteArray OWN_STATIC_PART_A = closed("!AIVDO,1,1,,A,H5MiOp1:uJ0MDhJ0<P4hhDpLE80,2");
const QByteArray OWN_STATIC_VOYAGE =
    closed("!AIVDO,1,1,,B,53eaFL02?;fwTPm7V219E@R1@PE8E<622222221@9hG1A7?@NCPSlm3kc5DhH8888888880,2");

// The own type 18 with latitude 91 and longitude 181: no position.
QByteArray ownPositionReportWithoutPosition()
{
    UN_AIS_MESSAGE m;
    std::memset(&m, 0, sizeof m);
    m.header.messageId = 18;
    m.header.mmsi = 366764000;
    m.msg18.latitude = 91.0f;
    m.msg18.longitude = 181.0f;
    m.msg18.sog = 102.3f;
    m.msg18.cog = 360.0f;
    m.msg18.heading = 511;
    AIS_raw_message raw;
    Encapsulation_Sentence_Structure slot{};
    if (!AisMessagePack(&m, &raw) || !I62_EncapSentenceEncode(&slot, &raw))
        return {};
    return closed("!AIVDO,1,1,,A," + QByteArray(slot.payload) + "," + QByteArray::number(slot.fillBits));
}

QByteArray versionOf(int model)
{
    return transcriptLines(model).first() + "\r\n";
}

const QByteArray UNKNOWN_VERSION = closed("$AIVER,1,1,AI,SIM,0000003,323456789,3,X-9,1.00,0");

// The handler on a Q-375 whose link is saved and whose identity has been heard; sent() notes a
// package's ticket done, as the link does once it has written it.
struct SQ375Road : Road
{
    SQ375Road()
    {
        handle.setDevDetectState(DEV_STATE_LINK_SAVED);
        receive(transcriptBytes(Q_375));
    }

    void sent(uint64_t ticket) { handle.noteTxTicketDone(ticket); }
};

// A Q-375's status and ALR replies to a read of the ship's name and the ALR setting that asks
// for the text and the status too (nameAndAlrRead), and the text naming the ship.
const QByteArray STATUS_REPLY = closed("$PQLX,R,CFG,8117,1234,1000,4");
const QByteArray ALR_REPLY = closed("$PQLX,R,CFG,31,7,0,");

QByteArray textNaming(const char* name)
{
    return "MMSI:(123456789)\r\nShip Name:(" + QByteArray(name) + ")\r\n[SYSTEM DATA END]\r\n";
}

CAisSentenceHandle::SReadAsk nameAndAlrRead()
{
    CAisSentenceHandle::SReadAsk ask;
    ask.values = CSensorConfig::VALUE_SHIP_NAME | CSensorConfig::VALUE_ALR;
    ask.replies = CSensorConfig::VALUE_ALR;
    ask.text = true;
    ask.status = true;
    return ask;
}

QStringList loggedWith(const QString& part)
{
    QStringList found;
    for (const QString& line : LogCapture::take())
        if (line.contains(part))
            found << line;
    return found;
}

} // namespace

class TestAisSentenceHandle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ReceiveRig::EnsureApplication();
        LogCapture::start();
    }

    void init()
    {
        resetModeCheck();
        LogCapture::take();
    }

    // A query round of the simulated transponder takes detection from 6 to 1 to 2.
    void transcriptStates_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("modelNumber");
        QTest::newRow("UNIT-K-42") << UNIT_K_42 << 108;
        QTest::newRow("Q-375") << Q_375 << 600;
    }

    void transcriptStates()
    {
        QFETCH(int, model);
        QFETCH(int, modelNumber);
        const QByteArray bytes = transcriptBytes(model);
        const int versionEnd = bytes.indexOf("\r\n") + 2;
        Road road;
        road.handle.setDevDetectState(DEV_STATE_LINK_SAVED);
        road.receive(bytes.left(versionEnd));
        QCOMPARE(road.handle.getDevDetectState(), DEV_STATE_MODEL_KNOWN);
        QCOMPARE(int(road.handle.getMachineType()), model);
        QCOMPARE(road.handle.getModelNumber(), modelNumber);
        road.receive(bytes.mid(versionEnd));
        QCOMPARE(road.handle.getDevDetectState(), DEV_STATE_SYSTEM_DATA_END);
        QCOMPARE(road.handle.getCurrentConfig().statusFlags[CSensorConfig::STATUS_POWER_OK], 1);
    }

    // The record holds the simulated transponder's factory values.
    void transcriptFields_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        for (const auto& [model, name] : {std::pair{UNIT_K_42, "UNIT-K-42"}, std::pair{Q_375, "Q-375"}}) {
            const QMap<QString, QString> expected = factoryRecord(model);
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                QTest::addRow("%s %s", name, qPrintable(it.key())) << model << it.key() << it.value();
        }
    }

    void transcriptFields()
    {
        QFETCH(int, model);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        Road road;
        road.handle.setDevDetectState(DEV_STATE_LINK_SAVED);
        road.receive(transcriptBytes(model));
        QCOMPARE(DeviceFixture::field(road.handle.getCurrentConfig(), field), expected);
    }

    // A serial read may end anywhere, also between CR and LF: the record comes out the same.
    void transcriptCutAnywhere_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("UNIT-K-42") << UNIT_K_42;
        QTest::newRow("Q-375") << Q_375;
    }

    void transcriptCutAnywhere()
    {
        QFETCH(int, model);
        const QByteArray bytes = transcriptBytes(model);
        CSensorConfig whole;
        {
            Road road;
            road.receive(bytes);
            whole = road.handle.getCurrentConfig();
        }
        for (int cut = 1; cut < bytes.size(); ++cut) {
            Road road;
            road.handle.setDevDetectState(DEV_STATE_LINK_SAVED);
            road.receive(bytes.left(cut));
            road.receive(bytes.mid(cut));
            const CSensorConfig record = road.handle.getCurrentConfig();
            if (record != whole) {
                const auto got = fields(record);
                const auto want = fields(whole);
                const QString where = QString("cut at %1 after \"%2\": ")
                                          .arg(cut)
                                          .arg(QString::fromLatin1(bytes.mid(qMax(0, cut - 8), qMin(cut, 8)).toPercentEncoding()));
                for (auto it = want.cbegin(); it != want.cend(); ++it)
                    QVERIFY2(got.value(it.key()) == it.value(),
                             qPrintable(where + it.key() + " is \"" + got.value(it.key()) + "\", not \"" + it.value() + "\""));
                QFAIL(qPrintable(where + "a text differs past its end"));
            }
            QVERIFY2(road.handle.getDevDetectState() == DEV_STATE_SYSTEM_DATA_END, qPrintable(QString::number(cut)));
        }
    }

    // Steps are received lines, or "state N" to set the detection state as the facade and the
    // main window do. Past the probe, a version sentence of another device ends the one adopted:
    // its record goes, and it is read again.
    void states_data()
    {
        QTest::addColumn<QByteArrayList>("steps");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("modelNumber");
        QTest::addColumn<QStringList>("warned");
        QTest::addColumn<int>("ended"); // devices ended: the generation

        const QByteArray m1 = versionOf(UNIT_K_42);
        const QByteArray m2 = versionOf(Q_375);
        const QByteArray unknown = UNKNOWN_VERSION;
        // The same model, another unit of it.
        const QByteArray otherM2 = closed("$AIVER,1,1,AI,SIM,0000009,923456789,2,Q-375,2.00,0");
        const QByteArray end = "[SYSTEM DATA END]\r\n";
        const QString unknownLogged = "unknown device model \"X-9\"";
        const QString another = "another device answered";
        const int K42 = MACHINE_UNIT_K_42;
        const int Q375 = MACHINE_Q_375;
        QTest::newRow("version in 0 sets the model only") << QByteArrayList{m1} << 0 << K42 << 108 << QStringList() << 0;
        QTest::newRow("version in 6") << QByteArrayList{"state 6", m1} << 1 << K42 << 108 << QStringList() << 0;
        QTest::newRow("unknown in 6 stays 6") << QByteArrayList{"state 6", unknown} << 6 << 0 << 0
                                              << QStringList{unknownLogged} << 0;
        QTest::newRow("unknown logged once") << QByteArrayList{"state 6", unknown, unknown} << 6 << 0 << 0
                                             << QStringList{unknownLogged} << 0;
        QTest::newRow("unknown after known, in the probe") << QByteArrayList{m1, "state 6", unknown} << 6 << 0 << 0
                                                           << QStringList{unknownLogged} << 0;
        QTest::newRow("Q-375 after UNIT-K-42 in 1") << QByteArrayList{"state 6", m1, m2} << 1 << Q375 << 600
                                                    << QStringList{another} << 1;
        QTest::newRow("version with a wrong checksum")
            << QByteArrayList{"state 6", wrongSum(m1.left(m1.indexOf('*')))} << 6 << 0 << 0 << QStringList() << 0;
        QTest::newRow("end in 6") << QByteArrayList{"state 6", end} << 6 << 0 << 0 << QStringList() << 0;
        QTest::newRow("end in 0") << QByteArrayList{end} << 0 << 0 << 0 << QStringList() << 0;
        QTest::newRow("end in 1") << QByteArrayList{"state 6", m2, end} << 2 << Q375 << 600 << QStringList() << 0;
        QTest::newRow("end in 5") << QByteArrayList{"state 5", m2, end} << 5 << Q375 << 600 << QStringList() << 0;
        QTest::newRow("the same device again in 5") << QByteArrayList{"state 6", m2, end, "state 5", m2} << 5 << Q375
                                                    << 600 << QStringList() << 0;
        QTest::newRow("another model in 2") << QByteArrayList{"state 6", m1, end, m2} << 1 << Q375 << 600
                                            << QStringList{another} << 1;
        QTest::newRow("another model in 5") << QByteArrayList{"state 6", m2, end, "state 5", m1} << 1 << K42 << 108
                                            << QStringList{another} << 1;
        QTest::newRow("another unit of the model in 5")
            << QByteArrayList{"state 6", m2, end, "state 5", otherM2} << 1 << Q375 << 600 << QStringList{another} << 1;
        QTest::newRow("an unknown model in 5") << QByteArrayList{"state 6", m2, end, "state 5", unknown} << 6 << 0 << 0
                                               << QStringList{unknownLogged, another} << 1;
    }

    void states()
    {
        QFETCH(QByteArrayList, steps);
        QFETCH(int, state);
        QFETCH(int, model);
        QFETCH(int, modelNumber);
        QFETCH(QStringList, warned);
        QFETCH(int, ended);
        Road road;
        for (const QByteArray& step : steps) {
            if (step.startsWith("state "))
                road.handle.setDevDetectState(COMM_VELK_DEV_STATE(step.mid(6).toInt()));
            else
                road.receive(step);
        }
        QCOMPARE(int(road.handle.getDevDetectState()), state);
        QCOMPARE(int(road.handle.getMachineType()), model);
        QCOMPARE(road.handle.getModelNumber(), modelNumber);
        QCOMPARE(int(road.handle.deviceGeneration()), ended);
        QStringList logged;
        for (const QString& line : LogCapture::take())
            if (line.contains("device model") || line.contains("another device"))
                logged << line;
        QCOMPARE(logged.size(), warned.size());
        for (int i = 0; i < warned.size(); ++i)
            QVERIFY2(logged[i].contains("[W]" + warned[i]), qPrintable(logged[i]));
        // Nothing of the device before it passes for the next one's.
        if (ended > 0)
            QCOMPARE(road.handle.getCurrentConfig().readValues, 0u);
        QCOMPARE(QString::fromStdString(road.handle.unknownModel()), QString(model == 0 && !warned.isEmpty() ? "X-9" : ""));
    }

    // Any version sentence counts as the device's answer to the probe, also one that names no
    // model the program knows or fails its checksum; a reset forgets it.
    void versionReplyNoted_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("noted");
        const QByteArray m1 = versionOf(UNIT_K_42);
        QTest::newRow("known model") << QByteArrayList{m1} << false << true;
        QTest::newRow("unknown model") << QByteArrayList{UNKNOWN_VERSION} << false << true;
        QTest::newRow("wrong checksum") << QByteArrayList{wrongSum(m1.left(m1.indexOf('*')))} << false << true;
        QTest::newRow("no version") << QByteArrayList{TYPE1_ON_B, "[SYSTEM DATA END]\r\n"} << false << false;
        QTest::newRow("reset after it") << QByteArrayList{m1} << true << false;
    }

    void versionReplyNoted()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(bool, reset);
        QFETCH(bool, noted);
        Road road;
        road.handle.setDevDetectState(DEV_STATE_LINK_SAVED);
        for (const QByteArray& line : lines)
            road.receive(line);
        if (reset)
            road.handle.initConfigInfo();
        QCOMPARE(road.handle.hasVersionReply(), noted);
    }

    void versionRecord_data()
    {
        QTest::addColumn<QByteArray>("sentence");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("warned");

        QTest::newRow("whole") << versionOf(UNIT_K_42)
                               << QStringList{"$AIVER", "1", "1", "AI", "SIM", "0000001", "123456789", "1",
                                              "UNIT-K-42", "1.00", "0", "67"}
                               << "";
        // Its numbers as the device's others are read: blanks around them, nothing else.
        QTest::newRow("numbers between blanks")
            << closed("$AIVER, 1 ,1,AI,SIM,0000001, 123456789 ,+1,UNIT-K-42,1.00,0")
            << QStringList{"$AIVER", "1", "1", "AI", "SIM", "0000001", "123456789", "1", "UNIT-K-42", "1.00", "0", "?"}
            << "";
        // Words after a blank: the number is read by its leading digits.
        QTest::newRow("a serial number and words")
            << QByteArray("$AIVER,1,1,AI,SIM,0000001,123456789 rev B,1,Q-375,2.00,0*00\r\n")
            << QStringList{"$AIVER", "1", "1", "AI", "SIM", "0000001", "123456789", "1", "Q-375", "2.00", "0", "0"}
            << "";
        QTest::newRow("a serial number glued to a word")
            << QByteArray("$AIVER,1,1,AI,SIM,0000001,123456789revB,1,Q-375,2.00,0*00\r\n")
            << QStringList{"$AIVER", "1", "1", "AI", "SIM", "0000001", "0", "1", "Q-375", "2.00", "0", "0"}
            << "serial number not a number in its range";
        QTest::newRow("a model code with a letter")
            << QByteArray("$AIVER,1,1,AI,SIM,0000001,1,2x,Q-375,2.00,0*00\r\n")
            << QStringList{"$AIVER", "1", "1", "AI", "SIM", "0000001", "1", "0", "Q-375", "2.00", "0", "0"}
            << "model code not a number in its range";
        // The checksum's hexadecimal digits, as they are.
        QTest::newRow("checksum of a letter and a digit")
            << QByteArray("$AIVER,1,1,AI,SIM,0000001,1,1,Q-375,2.00,0*1D\r\n")
            << QStringList{"$AIVER", "1", "1", "AI", "SIM", "0000001", "1", "1", "Q-375", "2.00", "0", "29"} << "";
        QTest::newRow("ends early") << QByteArray("$AIVER,1,1,AI,SIM\r\n")
                                    << QStringList{"$AIVER", "1", "1", "AI", "", "", "0", "0", "", "", "", "0"} << "";
        QTest::newRow("texts cut to their fields")
            << closed("$AIVER,1,1,AI,SIM,0000001,1,1,MODEL-TEXT-LONGER-THAN-ITS-FIELD," + QByteArray(30, 'R') + "," +
                      QByteArray(30, 'L'))
            << QStringList{"$AIVER", "1", "1", "AI", "SIM", "0000001", "1", "1", "MODEL-TEXT-LONGER-T",
                           QString(24, 'R'), QString(20, 'L'), "?"}
            << "";
        QTest::newRow("serial number of 64 bits")
            << QByteArray("$AIVER,1,1,AI,SIM,0000001,9223372036854775807,1,Q-375,2.00,0*00\r\n")
            << QStringList{"$AIVER", "1", "1", "AI", "SIM", "0000001", "9223372036854775807", "1", "Q-375", "2.00",
                           "0", "0"}
            << "";
        QTest::newRow("serial number past 64 bits")
            << QByteArray("$AIVER,1,1,AI,SIM,0000001,9223372036854775808,1,Q-375,2.00,0*00\r\n")
            << QStringList{"$AIVER", "1", "1", "AI", "SIM", "0000001", "0", "1", "Q-375", "2.00", "0", "0"}
            << "serial number not a number in its range";
        QTest::newRow("count past 32 bits")
            << QByteArray("$AIVER,4294967297,1,AI,SIM,0000001,1,1,Q-375,2.00,0*00\r\n")
            << QStringList{"$AIVER", "0", "1", "AI", "SIM", "0000001", "1", "1", "Q-375", "2.00", "0", "0"}
            << "total number of sentences not a number in its range";
        QTest::newRow("blank fields") << QByteArray("$AIVER, ,1, , ,0000001,1,1,Q-375,2.00, *00\r\n")
                                      << QStringList{"$AIVER", "0", "1", "", "", "0000001", "1", "1", "Q-375", "2.00",
                                                     "", "0"}
                                      << "";
    }

    void versionRecord()
    {
        QFETCH(QByteArray, sentence);
        QFETCH(QStringList, expected);
        QFETCH(QString, warned);
        const AIVER_S v = CAisSentenceHandle::parseAIVER(sentence.constData());
        QStringList got{text(v.address),         QString::number(v.totalSentences), QString::number(v.sentenceNumber),
                        text(v.deviceType),      text(v.vendorId),                  text(v.uniqueId),
                        QString::number(v.serialNumber), QString::number(v.modelCode), text(v.modelText),
                        text(v.revision),        text(v.lastText),                  QString::number(v.checksum)};
        if (expected.last() == "?")
            got.last() = "?"; // the checksum of a sentence closed here
        QCOMPARE(got, expected);
        const QStringList logged = loggedWith("[W]");
        if (warned.isEmpty())
            QVERIFY2(logged.isEmpty(), qPrintable(logged.join('\n')));
        else
            QVERIFY2(logged.size() == 1 && logged.first().contains(warned), qPrintable(logged.join('\n')));
    }

    // A device reply with a wrong checksum is not applied here; the codec sees it and counts it.
    void wrongChecksumGoesToTheCodec_data()
    {
        QTest::addColumn<QByteArray>("sentence");
        QTest::newRow("configuration reply") << wrongSum("$PQLX,R,CFG,108,6,0,");
        QTest::newRow("property reply") << wrongSum("$AIEPV,R,AI,123456789,109,75");
        QTest::newRow("version") << wrongSum("$AIVER,1,1,AI,SIM,0000002,223456789,2,Q-375,2.00,0");
    }

    void wrongChecksumGoesToTheCodec()
    {
        QFETCH(QByteArray, sentence);
        Road road;
        road.handle.setDevDetectState(DEV_STATE_LINK_SAVED);
        road.receive(versionOf(UNIT_K_42) + sentence);
        QVERIFY(road.handle.getCurrentConfig() == CSensorConfig());
        QCOMPARE(text(road.handle.getVersionInfo().modelText), QString("UNIT-K-42"));
        std::deque<SETENCE_CHECKSUM_ERROR_INFO> errors;
        road.handle.swapCheckSumErrorQ(&errors);
        QCOMPARE(errors.size(), size_t(1));
        QCOMPARE(QByteArray(errors.front().sentence), sentence);
    }

    void counters()
    {
        Road road;
        road.receive(TYPE1_ON_B);
        CDiagnostics d = road.handle.getDiagnostics();
        QCOMPARE(QString("%1 %2 %3 %4").arg(d.rxCount[0]).arg(d.rxCount[1]).arg(d.txCount[0]).arg(d.txCount[1]),
                 QString("0 1 0 0"));
        QVERIFY(!road.handle.isHostPosFixed());

        road.receive(TYPE18_OWN_ON_A);
        d = road.handle.getDiagnostics();
        QCOMPARE(QString("%1 %2 %3 %4").arg(d.rxCount[0]).arg(d.rxCount[1]).arg(d.txCount[0]).arg(d.txCount[1]),
                 QString("0 1 1 0"));
        const Unit::SPointG2dD host = road.handle.getHostPosition();
        QVERIFY2(qAbs(host.lat - 40.684540) < 1e-5, qPrintable(QString::number(host.lat, 'f', 6)));
        QVERIFY2(qAbs(host.lon + 74.072132) < 1e-5, qPrintable(QString::number(host.lon, 'f', 6)));
        QVERIFY(!d.gpsFix); // until the refresh tick asks
        road.handle.updateDiagnosticsData();
        QVERIFY(road.handle.getDiagnostics().gpsFix);
        QVERIFY(road.handle.isHostPosFixed());

        // The same messages with the channel changed: an own one on B, a received one on none.
        road.receive(closed("!AIVDO,1,1,,B,B52K>;h00Fc>jpUlNV@ikwpUoP06,0"));
        road.receive(closed("!AIVDM,1,1,,,177KQJ5000G?tO`K>RA1wUbN0TKH,0"));
        d = road.handle.getDiagnostics();
        QCOMPARE(QString("%1 %2 %3 %4").arg(d.rxCount[0]).arg(d.rxCount[1]).arg(d.txCount[0]).arg(d.txCount[1]),
                 QString("0 2 1 1"));
    }

    // "Is GPS position fixed?": the receiver while its position sentences are heard (41 s),
    // else an own position report newer than them and current (a Class B's 180 s, and 180 more
    // for one missed), else not known. Ages are seconds before now; -1 none.
    void gpsFixCheck_data()
    {
        QTest::addColumn<int>("receiverAge");
        QTest::addColumn<bool>("receiverFixed");
        QTest::addColumn<int>("gsaAge");
        QTest::addColumn<int>("gsaMode");
        QTest::addColumn<int>("ownAge");
        QTest::addColumn<bool>("ownFixed");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("heardAge"); // the device's last sound sentence
        QTest::newRow("nothing heard") << -1 << false << -1 << 0 << -1 << false << int(CHECK_NOT_KNOWN) << 0;
        QTest::newRow("receiver fixed 40 s ago") << 40 << true << -1 << 0 << -1 << false << int(CHECK_PASSED) << 0;
        QTest::newRow("receiver fixed 41 s ago") << 41 << true << -1 << 0 << -1 << false << int(CHECK_NOT_KNOWN) << 0;
        QTest::newRow("receiver without a fix, own report with a position")
            << 1 << false << -1 << 0 << 0 << true << int(CHECK_FAILED) << 0;
        QTest::newRow("receiver fixed, own report without a position")
            << 1 << true << -1 << 0 << 0 << false << int(CHECK_PASSED) << 0;
        QTest::newRow("RMC A beside a current GSA of no fix") << 1 << true << 1 << 1 << -1 << false
                                                             << int(CHECK_FAILED) << 0;
        QTest::newRow("RMC A beside a GSA of no fix 41 s ago") << 1 << true << 41 << 1 << -1 << false
                                                               << int(CHECK_PASSED) << 0;
        QTest::newRow("no receiver, own report 359 s ago") << -1 << false << -1 << 0 << 359 << true
                                                           << int(CHECK_PASSED) << 0;
        QTest::newRow("no receiver, own report 360 s ago") << -1 << false << -1 << 0 << 360 << true
                                                           << int(CHECK_NOT_KNOWN) << 0;
        QTest::newRow("no receiver, own report without a position") << -1 << false << -1 << 0 << 100 << false
                                                                    << int(CHECK_FAILED) << 0;
        QTest::newRow("receiver gone, own report newer") << 50 << true << -1 << 0 << 49 << true
                                                         << int(CHECK_PASSED) << 0;
        QTest::newRow("receiver gone, own report of its last second") << 50 << true << -1 << 0 << 50 << true
                                                                      << int(CHECK_NOT_KNOWN) << 0;
        // A device that went quiet says nothing of its fix, however recent its last own report.
        QTest::newRow("no receiver, own report 10 s ago, device not heard since 41 s")
            << -1 << false << -1 << 0 << 10 << true << int(CHECK_NOT_KNOWN) << 41;
        QTest::newRow("no receiver, own report 10 s ago, device heard 40 s ago")
            << -1 << false << -1 << 0 << 10 << true << int(CHECK_PASSED) << 40;
    }

    void gpsFixCheck()
    {
        QFETCH(int, receiverAge);
        QFETCH(bool, receiverFixed);
        QFETCH(int, gsaAge);
        QFETCH(int, gsaMode);
        QFETCH(int, ownAge);
        QFETCH(bool, ownFixed);
        QFETCH(int, result);
        QFETCH(int, heardAge);
        constexpr int64_t Now = 500000;
        VudaviRirev::SGpsStatus gps;
        if (receiverAge >= 0) {
            gps.updateTime[VudaviRirev::GPS_UPDATE_POSITION] = Now - receiverAge;
            gps.positionValid = receiverFixed;
        }
        if (gsaAge >= 0) {
            gps.gsaTime = Now - gsaAge;
            gps.fixMode = gsaMode;
        }
        CDiagnostics d;
        d.noteHeard(Now - heardAge);
        if (ownAge >= 0) {
            d.ownPositionSecond = Now - ownAge;
            d.gpsFix = ownFixed;
        }
        QCOMPARE(int(SystemChecks::judge(CSensorConfig(), d, gps, Now).gpsFix), result);
    }

    // Reception and transmission, judged alike: passed while the last report of the kind is
    // within a Class B's longest interval and one more, and the device heard; failed only while
    // the device reports the fault (its error for either, its transmit time-out for the
    // transmitter); else not known, however long nothing came. Ages are seconds before now; -1
    // none.
    void reportChecks_data()
    {
        QTest::addColumn<int>("receivedAge");
        QTest::addColumn<int>("transmittedAge");
        QTest::addColumn<int>("heardAge"); // the device's last sound sentence
        QTest::addColumn<QList<int>>("faults"); // status slots the device reports present
        QTest::addColumn<QString>("results"); // received, transmitted
        const QList<int> none;
        const QList<int> error{CSensorConfig::STATUS_ERROR};
        const QList<int> txTimeout{CSensorConfig::STATUS_TX_TIMEOUT};
        QTest::newRow("nothing yet") << -1 << -1 << -1 << none << "NN";
        QTest::newRow("nothing, the device heard all along") << -1 << -1 << 0 << none << "NN";
        QTest::newRow("reports 359 s ago") << 359 << 359 << 0 << none << "PP";
        QTest::newRow("reports 360 s ago") << 360 << 360 << 0 << none << "NN";
        QTest::newRow("reports 10 s ago, device not heard since 41 s") << 10 << 10 << 41 << none << "NN";
        QTest::newRow("reports 10 s ago, device heard 40 s ago") << 10 << 10 << 40 << none << "PP";
        QTest::newRow("received only, 10 s ago") << 10 << -1 << 0 << none << "PN";
        QTest::newRow("transmitted only, 10 s ago") << -1 << 10 << 0 << none << "NP";
        QTest::newRow("reports 360 s ago, the device's error") << 360 << 360 << 0 << error << "FF";
        QTest::newRow("nothing, the device's error") << -1 << -1 << 0 << error << "FF";
        QTest::newRow("reports 360 s ago, a transmit time-out") << 360 << 360 << 0 << txTimeout << "NF";
        // A report within its limit says the device received or sent, whatever else it reports.
        QTest::newRow("reports 10 s ago, the device's error") << 10 << 10 << 0 << error << "PP";
        QTest::newRow("reports 10 s ago, a transmit time-out") << 10 << 10 << 0 << txTimeout << "PP";
    }

    void reportChecks()
    {
        QFETCH(int, receivedAge);
        QFETCH(int, transmittedAge);
        QFETCH(int, heardAge);
        QFETCH(QList<int>, faults);
        QFETCH(QString, results);
        constexpr int64_t Now = 500000;
        CDiagnostics d;
        const auto stamp = [](int age) { return age < 0 ? Portal::Time::ClockStamp() : Now - age; };
        d.lastHeardSecond = stamp(heardAge);
        d.lastRxSecond = stamp(receivedAge);
        d.lastTxSecond = stamp(transmittedAge);
        CSensorConfig status;
        std::fill(std::begin(status.statusFlags), std::end(status.statusFlags), 0);
        for (const int slot : faults)
            status.statusFlags[slot] = 1;
        const SSystemChecks checks = SystemChecks::judge(status, d, VudaviRirev::SGpsStatus(), Now);
        const auto letter = [](CHECK_RESULT r) { return r == CHECK_PASSED ? 'P' : r == CHECK_FAILED ? 'F' : 'N'; };
        const QString shown = QString(QChar(letter(checks.received))) + QChar(letter(checks.transmitted));
        QCOMPARE(shown, results);
    }

    // What the record says of the MMSI and of the power: a value not read is not known, one the
    // device reported is passed or failed; the status lamps likewise.
    void recordChecks()
    {
        CSensorConfig config;
        const auto judged = [&config] {
            return SystemChecks::judge(config, CDiagnostics(), VudaviRirev::SGpsStatus(), 0);
        };
        QCOMPARE(judged().mmsi, CHECK_NOT_KNOWN);
        QVERIFY(!config.updateConfigData("MMSI:(0)\r\n"));
        QCOMPARE(judged().mmsi, CHECK_FAILED);
        QVERIFY(!config.updateConfigData("MMSI:(235000001)\r\n"));
        QCOMPARE(judged().mmsi, CHECK_PASSED);
        // Diagnostics Refresh: read again, not yet answered.
        config.initDiagnoseInfo();
        QCOMPARE(judged().mmsi, CHECK_NOT_KNOWN);

        const struct
        {
            int32_t slot;
            CHECK_RESULT power;
            LAMP_STATE lamp;
        } reported[] = {{CSensorConfig::StatusNotReported, CHECK_NOT_KNOWN, LAMP_NOT_KNOWN},
                        {1, CHECK_PASSED, LAMP_LIT},
                        {0, CHECK_FAILED, LAMP_OFF},
                        {2, CHECK_FAILED, LAMP_OFF}};
        for (const auto& slot : reported) {
            config.statusFlags[CSensorConfig::STATUS_POWER_OK] = slot.slot;
            QCOMPARE(judged().externalPower, slot.power);
            QCOMPARE(SystemChecks::lamp(slot.slot), slot.lamp);
        }
    }

    // The own reports' GPS fix follows the own position reports: the own static reports between
    // them neither set nor clear it; a position report without a position clears it. The
    // diagnostics keep the second of the last position report, whatever came after it.
    void gpsFixFollowsOwnPositionReports_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<int>("ageMs"); // of the first line when the tick asks; the others come just before it
        QTest::addColumn<bool>("fixed");
        const QByteArray noPosition = ownPositionReportWithoutPosition();
        QVERIFY(!noPosition.isEmpty());
        QTest::newRow("position report") << QByteArrayList{OWN_POSITION} << 0 << true;
        QTest::newRow("then the static report part A") << QByteArrayList{OWN_POSITION, OWN_STATIC_PART_A} << 0 << true;
        QTest::newRow("then the static and voyage data")
            << QByteArrayList{OWN_POSITION, OWN_STATIC_VOYAGE} << 0 << true;
        QTest::newRow("static reports alone") << QByteArrayList{OWN_STATIC_PART_A, OWN_STATIC_VOYAGE} << 0 << false;
        QTest::newRow("then a position report without position")
            << QByteArrayList{OWN_POSITION, OWN_STATIC_PART_A, noPosition} << 0 << false;
        QTest::newRow("position report 300 s ago, static report now")
            << QByteArrayList{OWN_POSITION, OWN_STATIC_PART_A} << 300000 << true;
    }
    void gpsFixFollowsOwnPositionReports()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(int, ageMs);
        QFETCH(bool, fixed);
        const auto realClock = qScopeGuard([] { Portal::Time::ClearFakeClock(); });
        constexpr uint64_t Received = 7000000;
        Portal::Time::SetFakeClock(Received);
        Road road;
        for (const QByteArray& line : lines) {
            road.receive(line);
            Portal::Time::SetFakeClock(Received + uint64_t(ageMs));
        }
        QCOMPARE(road.handle.getDiagnostics().txCount[0] + road.handle.getDiagnostics().txCount[1], uint32_t(lines.size()));
        road.handle.updateDiagnosticsData();
        const CDiagnostics d = road.handle.getDiagnostics();
        QCOMPARE(d.gpsFix, fixed);
        const bool positionReported = lines.contains(OWN_POSITION);
        QCOMPARE(d.ownPositionSecond,
                 positionReported ? Portal::Time::ClockStamp(Received / 1000) : Portal::Time::ClockStamp());
        if (!fixed)
            return;
        const Unit::SPointG2dD host = road.handle.getHostPosition();
        QVERIFY2(qAbs(host.lat - 43.072159) < 1e-5 && qAbs(host.lon + 70.711067) < 1e-5,
                 qPrintable(QString("%1 %2").arg(host.lat, 0, 'f', 6).arg(host.lon, 0, 'f', 6)));
    }

    // A system-data line too long for a sentence still has its values judged: a name of 10 kB
    // is refused rather than lost unremarked, and a sound value on a long line is taken.
    void longDumpLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<uint>("refused");
        QTest::newRow("a name of 10 kB") << "Ship Name:(" + QByteArray(10000, 'A') + ")\r\n" << "shipName" << ""
                                        << uint(CSensorConfig::VALUE_SHIP_NAME);
        QTest::newRow("an MMSI padded to 300 characters") << "MMSI:(235104870)" + QByteArray(300, ' ') + "\r\n"
                                                          << "mmsi" << "235104870" << 0u;
    }

    void longDumpLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QFETCH(uint, refused);
        Road road;
        road.receive("Ship Name:(SEA WOLF)\r\n" + line);
        const CSensorConfig config = road.handle.getCurrentConfig();
        QCOMPARE(DeviceFixture::field(config, field), expected);
        QCOMPARE(config.refusedValues, uint32_t(refused));
        QCOMPARE(loggedWith("skipped: longer than").size(), 1);
    }

    void modeEmissions()
    {
        Road road;
        QSignalSpy spy(&road.handle, &CAisSentenceHandle::signalWiFiCfgModeEnable);
        road.receive(closed("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"));
        road.receive("+ok\r\n");
        road.receive(versionOf(UNIT_K_42) + closed("$PQLX,R,CFG,108,6,0,")); // the device's answers: no emission
        road.receive("[WIFI]\r\n");
        QCOMPARE(spy.size(), 3);
        QCOMPARE(spy[0].first().toInt(), 0);
        QCOMPARE(spy[1].first().toInt(), 1);
        QCOMPARE(spy[2].first().toInt(), 0);
        const QStringList logged = loggedWith("Check WiFi Mode Sentence");
        QCOMPARE(logged.size(), 1);
        QVERIFY(logged.first().contains("+ok"));
    }

    // A read starts with the values it is to confirm not read, and not available, and again so
    // once its first query has gone; it is answered only by a system-data text that begins once
    // its last query has gone, and by every reply it awaits, in whatever order the device sends
    // them. What came before, a replayed text among it, is not its answer.
    void readEndsWithItsOwnAnswer()
    {
        using C = CSensorConfig;
        SQ375Road road;
        const uint32_t written = C::VALUE_SHIP_NAME | C::VALUE_ALR | C::VALUE_NMEA2000_INSTANCE;
        const auto current = [&road] { return road.handle.getCurrentConfig(); };

        CAisSentenceHandle::SReadAsk ask;
        ask.values = written;
        ask.replies = written & ~C::DumpValues;
        ask.text = true;
        road.handle.startRead(ask, 5, 10);
        QVERIFY(!current().isRead(C::VALUE_SHIP_NAME) && !current().isRead(C::VALUE_ALR));
        QVERIFY(current().isRead(C::VALUE_CALL_SIGN | C::VALUE_MSG27_CHANNEL_A));
        QCOMPARE(current().refusedValues, written);

        // Before its first query: a reply and the old text replayed, not its answer.
        road.sent(4);
        road.receive(closed("$PQLX,R,CFG,31,7,0,") + "Ship Name:(OLD NAME)\r\n");
        QVERIFY(current().isRead(C::VALUE_ALR | C::VALUE_SHIP_NAME));
        // Its first query went: what came before counts no more.
        road.sent(5);
        road.receive(closed("$PQLX,R,CFG,31,7,1,"));
        QVERIFY(current().isRead(C::VALUE_ALR));
        QVERIFY(!current().isRead(C::VALUE_SHIP_NAME));
        // A text that begins before its last query went and ends after it.
        road.sent(9);
        road.receive("MMSI:(123456789)\r\nShip Name:(OLD NAME)\r\n");
        road.sent(10);
        road.receive("[SYSTEM DATA END]\r\n");
        QVERIFY(!road.handle.isReadAnswered());
        // That end doubled, as by a relay: an end alone begins no text.
        road.receive("[SYSTEM DATA END]\r\n");
        QVERIFY(!road.handle.isReadAnswered());
        // Its own answer: the old text's name counts no more, though this one lacks it.
        road.receive("MMSI:(123456789)\r\n");
        QVERIFY(!current().isRead(C::VALUE_SHIP_NAME));
        QVERIFY(!road.handle.isReadAnswered());
        road.receive("Call Sign:(SIMQ375)\r\n[SYSTEM DATA END]\r\n");
        QVERIFY(road.handle.isReadTextAnswered());
        QVERIFY(current().isRead(C::VALUE_ALR));
        QVERIFY(!current().isRead(C::VALUE_SHIP_NAME | C::VALUE_NMEA2000_INSTANCE));
        QCOMPARE(current().alrOutput, 0);
        // A device that answers its text before a reply: the read waits for the reply, one
        // that could not be read among them.
        QVERIFY(!road.handle.isReadAnswered());
        road.receive(closed("$PQLX,R,CFG,183,2000,300,"));
        QVERIFY(road.handle.isReadAnswered());
        QVERIFY(!current().isRead(C::VALUE_NMEA2000_INSTANCE));

        road.handle.endRead();
        QVERIFY(!road.handle.isReadAnswered() && !road.handle.isReadTextAnswered());
    }

    // The device answers in the order it was asked: each answer goes to the earliest read that
    // asked for it and still awaits it. A read that ended at its limit is owed its answer, which
    // comes late; one given up is owed nothing, and its answer goes to the read after it. A text
    // is certainly the read's own only when it began once the reply to the read's version query
    // had come, and no other text followed it; the read whose whole answer is the version reply
    // takes the version reply in turn.
    void answersMatchedInOrder()
    {
        using C = CSensorConfig;
        SQ375Road road;
        const QByteArray version = versionOf(Q_375);
        CAisSentenceHandle::SReadAsk ask = nameAndAlrRead();

        // The first read, its queries 1 to 4, its version query 3, ends at its limit unanswered.
        ask.versionTicket = 3;
        road.handle.startRead(ask, 1, 4);
        road.sent(4);
        road.handle.endRead(true);
        QVERIFY(road.handle.owesAnswer());
        // The second read goes, tickets 5 to 8; the first read's answer comes, late.
        ask.versionTicket = 7;
        road.handle.startRead(ask, 5, 8);
        road.sent(8);
        road.receive(STATUS_REPLY + ALR_REPLY + version + textNaming("FIRST"));
        QVERIFY(!road.handle.owesAnswer() && !road.handle.owesAnything());
        const CAisSentenceHandle::SLateAnswers late = road.handle.takeLateAnswers();
        QVERIFY(late.came && late.text);
        QVERIFY(!road.handle.takeLateAnswers().came);
        // Its values are the device's, shown; the second read does not take them for its own.
        QCOMPARE(QByteArray(road.handle.getCurrentConfig().shipName), QByteArray("FIRST"));
        QVERIFY(!road.handle.getCurrentConfig().isRead(C::VALUE_ALR));
        QVERIFY(!road.handle.isReadAnswered() && !road.handle.isReadTextAnswered());
        // Its own answer, in order: answered, and certainly its own.
        road.receive(STATUS_REPLY + ALR_REPLY + version + textNaming("SECOND"));
        QVERIFY(road.handle.isReadAnswered() && road.handle.isReadTextCertain());
        QVERIFY(road.handle.getCurrentConfig().isRead(C::VALUE_ALR | C::VALUE_SHIP_NAME));
        // A text that follows it makes its own uncertain, and is awaited whole in its place.
        road.receive("MMSI:(123456789)\r\nShip Name:(REPLAYED)\r\n");
        QVERIFY(!road.handle.isReadAnswered() && !road.handle.isReadTextCertain());
        road.receive("[SYSTEM DATA END]\r\n");
        QVERIFY(road.handle.isReadAnswered() && !road.handle.isReadTextCertain());
        QCOMPARE(QByteArray(road.handle.getCurrentConfig().shipName), QByteArray("REPLAYED"));
        road.handle.endRead();
        QVERIFY(!road.handle.owesAnything());

        // A text before the reply to the read's version query: not certainly its answer.
        ask.versionTicket = 11;
        road.handle.startRead(ask, 9, 12);
        road.sent(12);
        road.receive(STATUS_REPLY + ALR_REPLY + textNaming("BEFORE"));
        QVERIFY(road.handle.isReadTextAnswered() && !road.handle.isReadTextCertain());
        // It is answered without the version reply, but owes it once ended.
        QVERIFY(road.handle.isReadAnswered());
        road.handle.endRead();
        QVERIFY(road.handle.owesAnything() && !road.handle.owesAnswer());

        // Program Device's question who answers: the owed version reply goes first.
        CAisSentenceHandle::SReadAsk identity;
        identity.version = true;
        identity.versionTicket = 13;
        road.handle.startRead(identity, 13, 13);
        road.sent(13);
        road.receive(version);
        QVERIFY(!road.handle.isReadAnswered());
        road.receive(version);
        QVERIFY(road.handle.isReadAnswered());
        road.handle.endRead();

        // A read given up while the device said nothing: it may not have heard the query, and
        // the text that comes goes to the read after it.
        ask.versionTicket = 16;
        road.handle.startRead(ask, 14, 17);
        road.sent(17);
        road.handle.endRead(true);
        QVERIFY(!road.handle.giveUpOwedAnswers());
        QVERIFY(!road.handle.owesAnything());
        ask.versionTicket = 20;
        road.handle.startRead(ask, 18, 21);
        road.sent(21);
        road.receive(STATUS_REPLY + ALR_REPLY + version + textNaming("GIVEN UP"));
        QVERIFY(road.handle.isReadAnswered());
        QVERIFY(!road.handle.takeLateAnswers().came);
        road.handle.endRead();

        // One given up once the device had begun to answer it: its text and version reply may
        // yet come, in order, and are no later read's; the read after it awaits its own.
        ask.versionTicket = 24;
        road.handle.startRead(ask, 22, 25);
        road.sent(25);
        road.receive(STATUS_REPLY + ALR_REPLY);
        road.handle.endRead(true);
        QVERIFY(road.handle.giveUpOwedAnswers());
        ask.versionTicket = 28;
        road.handle.startRead(ask, 26, 29);
        road.sent(29);
        road.receive(STATUS_REPLY + ALR_REPLY + version + textNaming("LATE"));
        QVERIFY(!road.handle.isReadTextAnswered());
        QVERIFY(road.handle.takeLateAnswers().came);
        road.receive(STATUS_REPLY + ALR_REPLY + version + textNaming("OWN"));
        QVERIFY(road.handle.isReadAnswered() && road.handle.isReadTextCertain());
        QCOMPARE(QByteArray(road.handle.getCurrentConfig().shipName), QByteArray("OWN"));
        road.handle.endRead();
    }

    void takeOverAndResets()
    {
        Road road;
        road.handle.setDevDetectState(DEV_STATE_LINK_SAVED);
        road.receive(transcriptBytes(Q_375) + TYPE1_ON_B + TYPE18_OWN_ON_A);
        road.handle.updateDiagnosticsData();
        QVERIFY(road.handle.isChangedConfigDisp());
        road.handle.refreshConfigInfo();
        QVERIFY(road.handle.getShownConfig() == road.handle.getCurrentConfig());
        QVERIFY(!road.handle.isChangedConfigDisp());

        // Only the status slots change: nothing shown changes, yet the take-over copies them.
        road.receive(closed("$PQLX,R,CFG,8117,12,345,3"));
        QVERIFY(!road.handle.isChangedConfigDisp());
        road.handle.refreshConfigInfo();
        QCOMPARE(field(road.handle.getShownConfig(), "statusFlags"), QString("3 4 5 0 0"));

        road.receive("Ship Name:(OTHER)\r\n");
        QVERIFY(road.handle.isChangedConfigDisp());

        road.handle.initDiagnoseInfo();
        for (const CSensorConfig& c : {road.handle.getCurrentConfig(), road.handle.getShownConfig()}) {
            QCOMPARE(field(c, "serialNumber") + field(c, "firmware"), QString());
            QCOMPARE(field(c, "statusFlags"), QString("-1 -1 -1 -1 -1"));
            QCOMPARE(field(c, "mmsiValid"), QString("0"));
            QCOMPARE(field(c, "callSign"), factoryRecord(Q_375)["callSign"]);
        }
        CDiagnostics d = road.handle.getDiagnostics();
        QVERIFY(!d.gpsFix);
        QCOMPARE(d.rxCount[1] + d.txCount[0], 0u);

        // A new session keeps nothing of the device, its status included.
        road.receive(closed("$PQLX,R,CFG,8117,12,345,3") + TYPE1_ON_B);
        road.handle.initConfigInfo();
        QCOMPARE(road.handle.getDevDetectState(), DEV_STATE_INITIAL);
        QCOMPARE(road.handle.getMachineType(), MACHINE_UNKNOWN);
        QCOMPARE(road.handle.getModelNumber(), 0);
        QVERIFY(road.handle.getCurrentConfig() == CSensorConfig());
        QVERIFY(road.handle.getShownConfig() == CSensorConfig());
        QCOMPARE(text(road.handle.getVersionInfo().modelText), QString());
        d = road.handle.getDiagnostics();
        QCOMPARE(d.rxCount[1], 0u);
        QVERIFY(!road.handle.isHostPosFixed());
        road.handle.updateDiagnosticsData();
        QVERIFY(!road.handle.getDiagnostics().gpsFix);
        QVERIFY(!road.handle.checkSystemStatus());
    }

    // A read given up once the device had begun to answer it is owed its text and version reply
    // until they are taken as lost. Exchanges given up after it that owed neither (a status
    // exchange) leave them owed: the next read does not take the older text for its own.
    void givenUpAnswersOutliveLaterGiveUps()
    {
        SQ375Road road;
        const QByteArray version = versionOf(Q_375);
        CAisSentenceHandle::SReadAsk ask = nameAndAlrRead();
        ask.versionTicket = 3;
        road.handle.startRead(ask, 1, 4);
        road.sent(4);
        road.receive(STATUS_REPLY + ALR_REPLY);
        road.handle.endRead(true);
        QVERIFY(road.handle.giveUpOwedAnswers());
        QVERIFY(road.handle.awaitsGivenUpAnswers());

        // Two status exchanges, heard and given up.
        CAisSentenceHandle::SReadAsk statusOnly;
        statusOnly.status = true;
        for (uint64_t ticket : {5, 6}) {
            road.handle.startRead(statusOnly, ticket, ticket);
            road.sent(ticket);
            road.receive(ALR_REPLY);
            road.handle.endRead();
            QVERIFY(road.handle.giveUpOwedAnswers());
            QVERIFY(road.handle.awaitsGivenUpAnswers());
        }

        // The next read: the first read's answer comes before its own, and is not its own.
        ask.versionTicket = 9;
        road.handle.startRead(ask, 7, 10);
        road.sent(10);
        road.receive(STATUS_REPLY + ALR_REPLY + version + textNaming("OWED"));
        QVERIFY(!road.handle.isReadTextAnswered());
        QVERIFY(road.handle.takeLateAnswers().text);
        QVERIFY(!road.handle.awaitsGivenUpAnswers());
        road.receive(STATUS_REPLY + ALR_REPLY + version + textNaming("OWN"));
        QVERIFY(road.handle.isReadAnswered() && road.handle.isReadTextCertain());
        QCOMPARE(QByteArray(road.handle.getCurrentConfig().shipName), QByteArray("OWN"));
        road.handle.endRead();

        // Lost for good: the next read's answers are its own again.
        road.handle.forgetGivenUpAnswers();
        QVERIFY(!road.handle.awaitsGivenUpAnswers());
    }

    // A text is known again by what it says, line for line, not by its bytes: a relay may end
    // its lines otherwise, pad them, send a line twice or put a line of its own among them.
    void textSentAgainKnownByWhatItSays_data()
    {
        QTest::addColumn<QByteArray>("again");
        QTest::addColumn<int>("readsBetween");
        QTest::addColumn<bool>("repeated");
        QTest::newRow("the same bytes") << textNaming("OLD") << 0 << true;
        QTest::newRow("other line ends") << QByteArray("MMSI:(123456789)\nShip Name:(OLD)\n[SYSTEM DATA END]\n")
                                         << 0 << true;
        QTest::newRow("blanks around the lines")
            << QByteArray("  MMSI:(123456789) \r\nShip Name:(OLD)\t\r\n[SYSTEM DATA END]\r\n") << 0 << true;
        QTest::newRow("a line sent twice")
            << QByteArray("MMSI:(123456789)\r\nMMSI:(123456789)\r\nShip Name:(OLD)\r\n[SYSTEM DATA END]\r\n") << 0
            << true;
        QTest::newRow("a line of no key among them")
            << QByteArray("MMSI:(123456789)\r\nRelay:(port 2)\r\nShip Name:(OLD)\r\n[SYSTEM DATA END]\r\n") << 0
            << true;
        // A device read often says the same each time: that is one text to remember, not many.
        QTest::newRow("after many reads of the next") << textNaming("OLD") << 20 << true;
        QTest::newRow("another value") << textNaming("NEW") << 0 << false;
        QTest::newRow("the value with a blank in it") << textNaming("O LD") << 0 << false;
    }

    void textSentAgainKnownByWhatItSays()
    {
        QFETCH(QByteArray, again);
        QFETCH(int, readsBetween);
        QFETCH(bool, repeated);
        SQ375Road road;
        road.receive(textNaming("OLD"));
        for (int read = 0; read < readsBetween; ++read)
            road.receive(textNaming("NOW"));
        CAisSentenceHandle::SReadAsk ask = nameAndAlrRead();
        ask.versionTicket = 3;
        road.handle.startRead(ask, 1, 4);
        road.sent(4);
        road.receive(again);
        QVERIFY(road.handle.isReadTextAnswered());
        QCOMPARE(road.handle.isReadTextRepeated(), repeated);
    }
};

QTEST_MAIN(TestAisSentenceHandle)
#include "tst_aissentencehandle.moc"
