#include "device/DeviceSentences.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/clock/CDetectionWatch.h"
#include "resources/ResourceCollections.h"

#include "LogCapture.h"
#include "ProgramDeviceRig.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// A list's position, a spin box's value, an edit's text; a switch is clicked.
void choose(QWidget* field, const QString& choice)
{
    if (auto* list = qobject_cast<QComboBox*>(field))
        list->setCurrentIndex(choice.toInt());
    else if (auto* spin = qobject_cast<QSpinBox*>(field))
        spin->setValue(choice.toInt());
    else if (auto* check = qobject_cast<QCheckBox*>(field))
        check->click();
    else {
        qobject_cast<QLineEdit*>(field)->selectAll();
        QTest::keyClicks(field, choice);
    }
}

QString notReadRefusal(const QString& name)
{
    return QStringLiteral("Nothing was sent: these fields were not read from the device. Choose a value for each: "
                          "“%1”")
        .arg(name);
}

QString unconfirmedOutcome(const QString& names)
{
    return QStringLiteral("The read-back did not confirm these settings: ") + names;
}

// What Program Device sends to the factory UNIT-K-42 with its general settings, then its
// read-back.
QByteArrayList unitK42Series(const QByteArray& settings)
{
    return {"$ECSSD,SIMK042,SIM SEAGULL,8,4,2,3,,", "$ECVSD,37,,,,,,,,",   "$PDBG,101," + settings + ",",
            "$PQLX,C,CFG,108,6,0,",                 "$PDBG,42,5,40,2,39,6,38,5,", "$PQLX,Q,CFG,8117,,,",
            "$PQLX,Q,CFG,108,,,",                   "$PQLX,Q,CFG,183,,,",   "$AIAIQ,VER",
            "$PTST,,,,,16"};
}

// What Program Device sends to the factory Q-375 with the name, ALR value, instance and property
// sentences given, then its read-back.
QByteArrayList q375Series(const QByteArray& name, const QByteArray& alr, const QByteArray& instance,
                          const QByteArrayList& properties)
{
    return QByteArrayList{"$ECSSD,SIMQ375," + name + ",12,3,2,2,,", "$ECVSD,36,,,,,,,,",
                          "$PDBG,101,0,50,0,51,1,703,5,",           "$PQLX,C,CFG,31,7," + alr + ",",
                          "$PQLX,C,DBG,40,2,41,6,,,,,",             "$PQLX,C,CFG,183,2000," + instance + ","}
           + properties
           + QByteArrayList{"$PQLX,Q,CFG,8117,,,", "$PQLX,Q,CFG,600,,,", "$PQLX,Q,CFG,183,,,", "!AIAIQ,EPV",
                            "$PQLX,Q,CFG,31,,,",   "$AIAIQ,VER",         "$PTST,,,,,16"};
}

// The scenarios of one device at a time and of the device's own answer.
enum SCENARIO : int
{
    SCENARIO_AS_READ,             // the device read, the page changed and programmed
    SCENARIO_NEXT_MODEL_ON_PATH,  // a Q-375 read with Advanced shown, then a UNIT-K-42 on the same path
    SCENARIO_ANOTHER_VERSION,     // a typed version query answered by another model mid-session
    SCENARIO_ANOTHER_THEN_DUMP,   // the same, and a typed dump query answered before the window asks
    SCENARIO_UNASKED_DUMP,        // connected again, the device's system data comes before it is asked
    SCENARIO_UNKNOWN_MODEL,       // a model the program does not know
    SCENARIO_SLOW_DEVICE,         // every line of the device late: a tick before its answer says nothing
    SCENARIO_REPLAYED_REPORT,     // the device's last report replayed as the series goes out
    SCENARIO_CLOSE_DURING_SERIES, // the window's close pressed as the series goes out
    SCENARIO_REFRESH_DURING_READ, // Diagnostics Refresh pressed once the read-back's answer came
};

const QString Took = QStringLiteral("The device took the settings.");

} // namespace

// Program Device on what this read of the simulated transponder returned: a value that neither
// the read returned soundly nor the user chose is not written, and the read-back confirms only
// what came back soundly.
class TestMainWindowProgramRead : public QObject, private ProgramDeviceRig
{
    Q_OBJECT

private:
    // Probes of the unknown model: the first, one more, and one past the detection's limit.
    static constexpr int ProbeTicks = 3;

    // A Q-375 read with Advanced shown, then a UNIT-K-42 on the same path: its page has the
    // UNIT-K-42's rows, and none of the Q-375's own settings.
    bool nextModelOnPath()
    {
        QTest::mouseClick(m_ui->btnCfgAdvancedConfDisp, Qt::LeftButton);
        if (!m_rig.sim().commandTaken("unplug")
            || !QTest::qWaitFor([&] { return !m_ui->btnCommConnt->isChecked(); }, WaitMs) || !m_rig.replaceSim(1))
            return false;
        m_now += 10;
        if (!m_rig.detect(&m_now))
            return false;
        m_window->updateCurPageDisp(1);
        return !m_ui->lblCfgTransceiver->isHidden() && m_ui->cbbxCfgNMEADevInst->isHidden()
               && m_ui->chbxCfgMsg27->isHidden() && !m_ui->cbbxCfgNmea2Input->isHidden()
               && m_ui->lblCfgNmea1Input->text() == "NMEA 1 Input";
    }

    // A typed version query that another model answers ends the device shown: nothing is
    // written to it before it has been read. A dump query typed before the window's next look
    // is answered, yet no read of the new device: the window still reads it.
    bool anotherModelAnswers(bool typedDump)
    {
        if (!m_rig.sim().commandTaken("model 1"))
            return false;
        m_ui->edtSendCommand->setText(QStringLiteral("$AIAIQ,VER*3C"));
        QTest::mouseClick(m_ui->btnSendCommand, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return m_rig.state() == DEV_STATE_MODEL_KNOWN; }, WaitMs))
            return false;
        const uint32_t dumps = handle().dumpEnds();
        if (typedDump) {
            m_ui->edtSendCommand->setText(QString::fromLatin1(DeviceSentence::systemDataQuery(16).c_str()).trimmed());
            QTest::mouseClick(m_ui->btnSendCommand, Qt::LeftButton);
            if (!QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs))
                return false;
        }
        const uint32_t readDumps = handle().dumpEnds();
        programDevice(QMessageBox::Yes);
        m_rig.tickAt(++m_now);
        if (!m_boxes->texts.isEmpty() || m_rig.receivedCount("$ECSSD") != 0 || m_ui->wgMainMenu->isEnabled()
            || m_ui->tbwgMain->isVisible())
            return false;
        m_now += 5;
        m_rig.tickAt(m_now);
        // The read's text may end before that tick or after it: a later tick shows it.
        m_now += 3;
        if (!tickUntil(m_now, [&] {
                return handle().dumpEnds() > readDumps && m_rig.state() == DEV_STATE_CONFIG_SHOWN
                       && !m_window->isExchangeUnderWay();
            }))
            return false;
        m_window->updateCurPageDisp(1);
        return m_ui->lblCfgNmea1Input->text() == "NMEA 1 Input" && m_ui->edtCfgShipName->text() == "SIM SEAGULL";
    }

    // Connected again, the device prints its system data before the window asks for its read:
    // that text reads none of the replies, and the window still reads the device whole.
    bool unaskedDumpWhileDetected()
    {
        QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return m_ui->btnCommConnt->isEnabled(); }, WaitMs))
            return false;
        QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return m_ui->btnCommConnt->isEnabled(); }, WaitMs)
            || m_rig.state() != DEV_STATE_LINK_SAVED)
            return false;
        m_now += 10;
        m_rig.tickAt(m_now);
        if (!QTest::qWaitFor([&] { return m_rig.state() == DEV_STATE_MODEL_KNOWN; }, WaitMs))
            return false;
        const uint32_t dumps = handle().dumpEnds();
        if (!m_rig.sim().commandTaken("replay-dump")
            || !QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs))
            return false;
        m_now += 5;
        m_rig.tickAt(m_now);
        if (!QTest::qWaitFor([&] { return handle().dumpEnds() > dumps + 1; }, WaitMs)
            || !m_rig.readAnswerTaken())
            return false;
        m_now += 3;
        m_rig.tickAt(m_now);
        m_window->updateCurPageDisp(1);
        return m_rig.state() == DEV_STATE_CONFIG_SHOWN;
    }

    // A model the program does not know is probed on, and named beside Connect; the window
    // does not give up on it as on a device whose answer cannot be read.
    void unknownModelNamed(const QByteArrayList& lines, const QString& status)
    {
        m_boxes->reset();
        QVERIFY(m_rig.connectSim(0));
        m_window = &m_rig.window();
        m_ui = m_rig.ui();
        // Probed, answered, and looked at again past the detection's limit; a probe goes again
        // only once the one before is answered.
        const int replies = m_rig.versionRepliesTaken();
        m_rig.tickAt(WindowSimRig::Start);
        QVERIFY(QTest::qWaitFor(
            [&] { return m_rig.versionRepliesTaken() > replies && !handle().unknownModel().empty(); }, WaitMs));
        m_rig.tickAt(WindowSimRig::Start + 2);
        QVERIFY(QTest::qWaitFor([&] { return m_rig.versionRepliesTaken() > replies + 1; }, WaitMs));
        m_rig.tickAt(WindowSimRig::Start + 2 + CDetectionWatch::LimitSeconds);
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.receivedCount("$AIAIQ,VER*"), ProbeTicks, WaitMs);
        QCOMPARE(m_ui->lblConntStatus->text(), status);
        QVERIFY(m_ui->btnCommConnt->isChecked());
        QCOMPARE(m_boxes->texts, QStringList());
        QByteArrayList received;
        for (const QByteArray& line : m_rig.received(""))
            received << withoutChecksum(line);
        QCOMPARE(received, lines);
    }

    // The lines the simulator received from Program Device's first through the read-back's
    // last, without their checksums.
    QByteArrayList programmedLines()
    {
        QByteArrayList lines;
        for (const QByteArray& line : m_rig.received("$ECSSD")) {
            lines << withoutChecksum(line);
            if (line.startsWith("$PTST,,,,,16*"))
                break;
        }
        return lines;
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
    }

    void cleanup() { QVERIFY(m_rig.stop()); }

    // A value the device sent in a form that could not be read is not written back as anything:
    // the field shows it as not read and Program Device sends nothing until the user chooses,
    // in sight, though the Advanced section was closed.
    // The simulator goes on sending the value, so the read-back cannot confirm the choice.
    void unreadValueNeedsChoice_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<QString>("field"); // the widget
        QTest::addColumn<QString>("name");  // as the page names it
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QByteArrayList>("sent");
        const auto dump = [](const char* keyValue) { return QStringList{"--dump-value", keyValue}; };
        QTest::newRow("GPS update rate not a number")
            << 1 << dump("GPS_RI=abc") << "cbbxCfgGpsUpdateRate"
            << "GPS Update Rate"
            << "3" << QByteArrayList{",50,0,51,3,"};
        QTest::newRow("GPS update rate 0 while on") << 1 << dump("GPS_RI=0") << "cbbxCfgGpsUpdateRate"
                                                    << "GPS Update Rate"
                                                    << "3" << QByteArrayList{",50,0,51,3,"};
        QTest::newRow("GPS switch empty") << 1 << dump("GPS_OnOff=") << "cbbxCfgGpsUpdateRate"
                                          << "GPS Update Rate"
                                          << "0" << QByteArrayList{",50,1,51,0,"};
        QTest::newRow("DSC monitoring not a digit") << 1 << dump("Set DSC Monitor=x") << "cbbxCfgDscMonitoring"
                                                    << "DSC Monitoring"
                                                    << "0" << QByteArrayList{"$PDBG,101,0,"};
        QTest::newRow("GPS mode a word") << 1 << dump("GPS_NAV5_dynModel=five") << "cbbxCfgGpsMode"
                                         << "GPS Mode"
                                         << "0" << QByteArrayList{",703,4,*"};
        QTest::newRow("vessel type two numbers") << 1 << dump("Ship Cargo Type=3 6") << "cbbxCfgVesselType"
                                                 << "Vessel Type"
                                                 << "1" << QByteArrayList{"$ECVSD,30,"};
        QTest::newRow("antenna A a sign") << 1 << dump("A=+") << "spbxCfgVslDimA"
                                          << "Antenna position A"
                                          << "7" << QByteArrayList{"$ECSSD,SIMK042,SIM SEAGULL,7,4,2,3,"};
        QTest::newRow("name with a control character") << 1 << dump("Ship Name=SEA^07GULL") << "edtCfgShipName"
                                                       << "Ship's Name"
                                                       << "NEW NAME" << QByteArrayList{",NEW NAME,8,"};
        // Another name of the device's under the same key: which is the ship's is not known.
        QTest::newRow("name printed under two labels")
            << 1 << dump("Ship Name=SIM SEAGULL)^0D^0AModel Name:(UNIT-K-42") << "edtCfgShipName"
            << "Ship's Name"
            << "NEW NAME" << QByteArrayList{",NEW NAME,8,"};
        QTest::newRow("UNIT-K-42 rate of an unknown code")
            << 1 << QStringList{"--cfg-value", "183,11=9"} << "cbbxCfgNmea1Input"
            << "NMEA 1 Input"
            << "1" << QByteArrayList{",40,5,"};
        QTest::newRow("ALR left blank") << 1 << QStringList{"--cfg-value", "108,6="} << "cbbxCfgAlrSentence"
                                        << "ALR Sentence"
                                        << "0" << QByteArrayList{"$PQLX,C,CFG,108,6,1,"};
        QTest::newRow("Q-375 instance 300") << 2 << QStringList{"--cfg-value", "183,2000=300"} << "cbbxCfgNMEADevInst"
                                            << "NMEA 2000 Device Instance"
                                            << "7" << QByteArrayList{"$PQLX,C,CFG,183,2000,7,"};
        QTest::newRow("Q-375 Message 27 channel garbled")
            << 2 << QStringList{"--epv-value", "109=x"} << "chbxCfgMsg27"
            << "Enable long-range AIS broadcast Message 27" << QString() << QByteArrayList{",109,75*", ",110,76*"};
    }

    void unreadValueNeedsChoice()
    {
        QFETCH(int, model);
        QFETCH(QStringList, simArguments);
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, choice);
        QFETCH(QByteArrayList, sent);
        QVERIFY(readDevice(model, simArguments));
        auto* widget = m_window->findChild<QWidget*>(field);
        QVERIFY(widget);
        QVERIFY(showsNotRead(widget));

        programDevice(QMessageBox::Yes);
        QVERIFY(sendMarker());
        QCOMPARE(m_boxes->texts, QStringList{notReadRefusal(name)});
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
        // The field named is in sight, the Advanced section opened where it holds it.
        QVERIFY(!widget->isHidden());

        choose(widget, choice);
        const uint32_t dumps = handle().dumpEnds();
        const int64_t programmed = m_now;
        programDevice(QMessageBox::Yes);
        QVERIFY(sendMarker());
        QCOMPARE(m_boxes->texts, QStringList{m_window->view()->msgText().deviceConfirmText});
        for (const QByteArray& part : sent)
            QVERIFY2(m_rig.receivedCount(part) == 1, part.constData());

        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs));
        // The reply that cannot be read is awaited to the time limit, and owed the wait after it.
        m_rig.tickAt(programmed + 3);
        m_rig.tickAt(programmed + 3 + AisConfiguration::ReadAnswerLimitSeconds);
        m_rig.tickAt(programmed + 3 + AisConfiguration::ReadAnswerLimitSeconds + AisConfiguration::OwedAnswerSeconds);
        QCOMPARE(m_boxes->texts.value(1),
                 QStringLiteral("The read-back did not confirm these settings: “%1”").arg(name));
    }

    // Program Device sends only what this read returned soundly or the user chose, and its
    // read-back confirms only what came back soundly. Each row: the page after the read, the
    // not-read refusal before a choice, the user's choices, a fault the device then shows,
    // every line Program Device and its read-back send, the outcome and the page after it.
    void trustsOnlyThisRead_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<QStringList>("unread");  // fields showing not read after the read
        QTest::addColumn<QStringList>("closed");  // fields not open to the user: the MMSI of a device with one
        QTest::addColumn<QString>("refusal");     // names the refusal gives before the choices
        QTest::addColumn<QStringList>("choices"); // field=choice
        QTest::addColumn<QByteArray>("fault");    // the simulator's, from Program Device's series on
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("unreadAfter");
        const QString msg27 = QStringLiteral("Enable long-range AIS broadcast Message 27");
        const QByteArrayList properties{"$AIEPV,C,AI,123456789,109,75", "$AIEPV,C,AI,123456789,110,76"};
        const QStringList unconfirmedQ375{"cbbxCfgAlrSentence", "cbbxCfgNmea1Input", "cbbxCfgNmea1Output",
                                          "cbbxCfgNMEADevInst", "chbxCfgMsg27"};
        const QString unconfirmedQ375Names = QStringLiteral(
            "“ALR Sentence”, “NMEA 1”, “NMEA 2”, “NMEA 2000 Device Instance”, “%1”").arg(msg27);
        const QString took = QStringLiteral("The device took the settings.");
        const auto dump = [](const char* keyValue) { return QStringList{"--dump-value", keyValue}; };
        const QStringList mmsi{"edtCfgMmsi"};

        QTest::newRow("read-back with checksums broken, name changed")
            << 2 << QStringList{} << QStringList{} << mmsi << QString() << QStringList{"edtCfgShipName=NEW NAME"}
            << QByteArray("bad-checksums on")
            << q375Series("NEW NAME", "0", "3", properties) << unconfirmedOutcome(unconfirmedQ375Names)
            << unconfirmedQ375;
        QTest::newRow("read-back with checksums broken, name and ALR changed")
            << 2 << QStringList{} << QStringList{} << mmsi << QString()
            << QStringList{"edtCfgShipName=NEW NAME", "cbbxCfgAlrSentence=0"} << QByteArray("bad-checksums on")
            << q375Series("NEW NAME", "1", "3", properties) << unconfirmedOutcome(unconfirmedQ375Names)
            << unconfirmedQ375;
        QTest::newRow("instance blank")
            << 2 << QStringList{"--cfg-value", "183,2000="} << QStringList{"cbbxCfgNMEADevInst"} << mmsi
            << "NMEA 2000 Device Instance" << QStringList{"cbbxCfgNMEADevInst=7"} << QByteArray()
            << q375Series("SIM CORMORANT", "0", "7", properties)
            << unconfirmedOutcome("“NMEA 2000 Device Instance”") << QStringList{"cbbxCfgNMEADevInst"};
        QTest::newRow("channel blank")
            << 2 << QStringList{"--epv-value", "109="} << QStringList{"chbxCfgMsg27"} << mmsi << msg27
            << QStringList{"chbxCfgMsg27="} << QByteArray() << q375Series("SIM CORMORANT", "0", "3", properties)
            << unconfirmedOutcome("“" + msg27 + "”") << QStringList{"chbxCfgMsg27"};
        QTest::newRow("property replies of the read-back cannot be parsed")
            << 2 << QStringList{} << QStringList{} << mmsi << QString() << QStringList{"chbxCfgMsg27="}
            << QByteArray("garbled-properties on")
            << q375Series("SIM CORMORANT", "0", "3",
                          {"$AIEPV,C,AI,123456789,109,0", "$AIEPV,C,AI,123456789,110,0"})
            << unconfirmedOutcome("“" + msg27 + "”") << QStringList{"chbxCfgMsg27"};
        // The MMSI cannot be typed over, and no sentence carries one: the device has its own.
        QTest::newRow("UNIT-K-42 MMSI garbled")
            << 1 << dump("MMSI=23510487X") << mmsi << mmsi << QString()
            << QStringList{"edtCfgMmsi=235104870"} << QByteArray() << unitK42Series("1,50,0,51,2,703,4") << took
            << mmsi;
        QTest::newRow("Q-375 MMSI garbled: no property sentence")
            << 2 << dump("MMSI=23510487X") << QStringList{"edtCfgMmsi", "chbxCfgMsg27"}
            << QStringList{"edtCfgMmsi", "chbxCfgMsg27"} << QString()
            << QStringList{"edtCfgMmsi=235104870", "chbxCfgMsg27="} << QByteArray()
            << q375Series("SIM CORMORANT", "0", "3", {}) << took << QStringList{"edtCfgMmsi", "chbxCfgMsg27"};
        QTest::newRow("GPS switch 2")
            << 1 << dump("GPS_OnOff=2") << QStringList{"cbbxCfgGpsUpdateRate"} << mmsi << "GPS Update Rate"
            << QStringList{"cbbxCfgGpsUpdateRate=3"} << QByteArray() << unitK42Series("1,50,0,51,3,703,4")
            << unconfirmedOutcome("“GPS Update Rate”") << QStringList{"cbbxCfgGpsUpdateRate"};
        QTest::newRow("DSC 2")
            << 1 << dump("Set DSC Monitor=2") << QStringList{"cbbxCfgDscMonitoring"} << mmsi
            << "DSC Monitoring" << QStringList{"cbbxCfgDscMonitoring=0"} << QByteArray()
            << unitK42Series("0,50,0,51,2,703,4") << unconfirmedOutcome("“DSC Monitoring”")
            << QStringList{"cbbxCfgDscMonitoring"};
    }

    void trustsOnlyThisRead()
    {
        QFETCH(int, model);
        QFETCH(QStringList, simArguments);
        QFETCH(QStringList, unread);
        QFETCH(QStringList, closed);
        QFETCH(QString, refusal);
        QFETCH(QStringList, choices);
        QFETCH(QByteArray, fault);
        QFETCH(QByteArrayList, lines);
        QFETCH(QString, outcome);
        QFETCH(QStringList, unreadAfter);
        QVERIFY(readDevice(model, simArguments));
        QTest::mouseClick(m_ui->btnCfgAdvancedConfDisp, Qt::LeftButton);
        QStringList differences = pageDifferences(model, unread, closed);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));

        if (!refusal.isEmpty()) {
            programDevice(QMessageBox::Yes);
            QVERIFY(sendMarker());
            QCOMPARE(m_boxes->texts, QStringList{notReadRefusal(refusal)});
            QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
        }
        for (const QString& choice : choices) {
            const QStringList parts = choice.split('=');
            choose(m_window->findChild<QWidget*>(parts[0]), parts[1]);
        }
        // From the series on: the device has said who it is by then.
        if (!fault.isEmpty()) {
            QVERIFY(m_rig.sim().commandTaken("when $ECSSD " + fault));
        }
        const uint32_t dumps = handle().dumpEnds();
        const int64_t programmed = m_now;
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs));
        // A reply that cannot be read is awaited to the time limit, and owed the wait after it.
        m_rig.tickAt(programmed + 3);
        m_rig.tickAt(programmed + 3 + AisConfiguration::ReadAnswerLimitSeconds);
        m_rig.tickAt(programmed + 3 + AisConfiguration::ReadAnswerLimitSeconds + AisConfiguration::OwedAnswerSeconds);

        // The closing query is logged by the simulator once it has read it, which may be after
        // the answer it asked for ended.
        QTRY_COMPARE_WITH_TIMEOUT(programmedLines(), lines, WaitMs);
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText, outcome}));
        differences = pageDifferences(model, unreadAfter, closed);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
    }

    // One device at a time, and done is the device's answer: each row reads the device, plays
    // its scenario, makes the page's choices and presses Program Device, then checks every line
    // the device received from the series on (for the unknown model every line), the words of
    // every box, the name the page shows after the read-back and, for the unknown model, the
    // line beside Connect.
    void oneDeviceAndItsAnswer_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<int>("model"); // read first
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<QStringList>("choices"); // field=choice
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QStringList>("texts"); // "?" stands for the question
        QTest::addColumn<QString>("shown");     // the ship's name after the read-back; the line beside Connect

        const QByteArrayList properties{"$AIEPV,C,AI,123456789,109,75", "$AIEPV,C,AI,123456789,110,76"};
        const QByteArrayList k42Series{"$ECSSD,SIMK042,NEXT SHIP,8,4,2,3,,", "$ECVSD,37,,,,,,,,",
                                       "$PDBG,101,1,50,0,51,2,703,4,",      "$PQLX,C,CFG,108,6,0,",
                                       "$PDBG,42,5,40,2,39,6,38,5,",        "$PQLX,Q,CFG,8117,,,",
                                       "$PQLX,Q,CFG,108,,,",                "$PQLX,Q,CFG,183,,,",
                                       "$AIAIQ,VER",                        "$PTST,,,,,16"};
        QByteArrayList bracketed = k42Series;
        bracketed[0] = "$ECSSD,SIMK042,SEA (II) EXPRESS,9,4,2,3,,";
        QByteArrayList probes;
        for (int tick = 0; tick < ProbeTicks; ++tick)
            probes << "$PDBG,163,0,,,,,," << "$AIAIQ,VER";
        const QString closeRefused =
            QStringLiteral("Program Device is writing the settings to the device and reading them back.\n"
                           "Please wait a moment.");

        QTest::newRow("a name with brackets programmed and read back")
            << int(SCENARIO_AS_READ) << 1 << QStringList{}
            << QStringList{"edtCfgShipName=SEA (II) EXPRESS", "spbxCfgVslDimA=9"} << bracketed
            << QStringList{"?", Took} << "SEA (II) EXPRESS";
        QTest::newRow("a Q-375, then a UNIT-K-42 on one path")
            << int(SCENARIO_NEXT_MODEL_ON_PATH) << 2 << QStringList{} << QStringList{"edtCfgShipName=NEXT SHIP"}
            << k42Series << QStringList{"?", Took} << "NEXT SHIP";
        QTest::newRow("a version reply of another model mid-session")
            << int(SCENARIO_ANOTHER_VERSION) << 2 << QStringList{} << QStringList{"edtCfgShipName=NEXT SHIP"}
            << k42Series << QStringList{"?", Took} << "NEXT SHIP";
        QTest::newRow("another model's version, then a typed dump query")
            << int(SCENARIO_ANOTHER_THEN_DUMP) << 2 << QStringList{} << QStringList{"edtCfgShipName=NEXT SHIP"}
            << k42Series << QStringList{"?", Took} << "NEXT SHIP";
        QTest::newRow("the device's system data before it is asked")
            << int(SCENARIO_UNASKED_DUMP) << 2 << QStringList{} << QStringList{"edtCfgShipName=NEW NAME"}
            << q375Series("NEW NAME", "0", "3", properties) << QStringList{"?", Took} << "NEW NAME";
        QTest::newRow("an unknown model") << int(SCENARIO_UNKNOWN_MODEL) << 0 << QStringList{} << QStringList{}
                                          << probes << QStringList{}
                                          << "Unknown model, not supported:\n“SIM-X9”";
        QTest::newRow("a slow device") << int(SCENARIO_SLOW_DEVICE) << 2 << QStringList{"--line-delay", "300"}
                                       << QStringList{"edtCfgShipName=SLOW SHIP"}
                                       << q375Series("SLOW SHIP", "0", "3", properties) << QStringList{"?", Took}
                                       << "SLOW SHIP";
        QTest::newRow("a report from before the read-back replayed during it")
            << int(SCENARIO_REPLAYED_REPORT) << 2 << QStringList{} << QStringList{"edtCfgShipName=NEW NAME"}
            << q375Series("NEW NAME", "0", "3", properties) << QStringList{"?", Took} << "NEW NAME";
        QTest::newRow("a close during the series")
            << int(SCENARIO_CLOSE_DURING_SERIES) << 2 << QStringList{} << QStringList{"edtCfgShipName=CLOSED SHIP"}
            << q375Series("CLOSED SHIP", "0", "3", properties) << QStringList{"?", closeRefused, closeRefused, Took}
            << "CLOSED SHIP";
        QTest::newRow("a Diagnostics Refresh during the read-back")
            << int(SCENARIO_REFRESH_DURING_READ) << 2 << QStringList{} << QStringList{"edtCfgShipName=FRESH SHIP"}
            << q375Series("FRESH SHIP", "0", "3", properties) << QStringList{"?", Took} << "FRESH SHIP";
    }

    void oneDeviceAndItsAnswer()
    {
        QFETCH(int, scenario);
        QFETCH(int, model);
        QFETCH(QStringList, simArguments);
        QFETCH(QStringList, choices);
        QFETCH(QByteArrayList, lines);
        QFETCH(QStringList, texts);
        QFETCH(QString, shown);
        if (scenario == SCENARIO_UNKNOWN_MODEL) {
            unknownModelNamed(lines, shown);
            return;
        }
        QVERIFY(readDevice(model, simArguments));
        if (scenario == SCENARIO_NEXT_MODEL_ON_PATH)
            QVERIFY(nextModelOnPath());
        else if (scenario == SCENARIO_ANOTHER_VERSION || scenario == SCENARIO_ANOTHER_THEN_DUMP)
            QVERIFY(anotherModelAnswers(scenario == SCENARIO_ANOTHER_THEN_DUMP));
        else if (scenario == SCENARIO_UNASKED_DUMP)
            QVERIFY(unaskedDumpWhileDetected());
        for (const QString& choice : choices) {
            const QStringList parts = choice.split('=');
            choose(m_window->findChild<QWidget*>(parts[0]), parts[1]);
        }
        if (scenario == SCENARIO_REPLAYED_REPORT) {
            QVERIFY(m_rig.sim().commandTaken("replay-dump $ECSSD"));
        }
        const uint32_t dumps = handle().dumpEnds();
        // Every query of the reads before has reached the simulator.
        QVERIFY(sendMarker());
        const int dumpQueries = m_rig.receivedCount("$PTST,,,,,16*");
        const int64_t programmed = m_now;
        programDevice(QMessageBox::Yes);
        QCOMPARE(m_boxes->texts.size(), 1);
        if (scenario == SCENARIO_SLOW_DEVICE) {
            // Three seconds on, its answer has not come: nothing is said yet.
            m_rig.tickAt(programmed + 3);
            QCOMPARE(m_boxes->texts.size(), 1);
        } else if (scenario == SCENARIO_CLOSE_DURING_SERIES) {
            // By the window's own button, and as the window manager closes it (Alt+F4).
            QTest::mouseClick(m_ui->btnWinCtrlClose, Qt::LeftButton);
            QVERIFY(m_window->isVisible());
            QVERIFY(!m_window->close());
            QVERIFY(m_window->isVisible());
        } else if (scenario == SCENARIO_REFRESH_DURING_READ) {
            // The read-back reads the device already: its answer stands whole, nothing more goes.
            QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs));
            m_ui->btnDiagRefresh->click();
        } else if (scenario == SCENARIO_REPLAYED_REPORT) {
            // The replayed report ends before the read-back's queries go: no outcome of it.
            QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs));
            m_rig.tickAt(programmed + 1);
            QVERIFY2(m_boxes->texts.size() == 1 || m_boxes->texts.value(1) == Took, qPrintable(m_boxes->texts.join('|')));
        }
        // The device's answer ends the read-back, whatever the window's seconds say.
        QVERIFY(QTest::qWaitFor(
            [&] {
                m_rig.tickAt(programmed + 3);
                return m_boxes->texts.size() == texts.size();
            },
            WaitMs));
        texts.replaceInStrings(QRegularExpression("^\\?$"), m_window->view()->msgText().deviceConfirmText);
        QCOMPARE(m_boxes->texts, texts);
        QTRY_COMPARE_WITH_TIMEOUT(programmedLines(), lines, WaitMs);
        QCOMPARE(m_ui->edtCfgShipName->text(), shown);
        if (scenario == SCENARIO_CLOSE_DURING_SERIES) {
            QTest::mouseClick(m_ui->btnWinCtrlClose, Qt::LeftButton);
            QVERIFY(!m_window->isVisible());
        } else if (scenario == SCENARIO_REFRESH_DURING_READ) {
            const CSensorConfig& read = handle().getShownConfig();
            QVERIFY(read.mmsiValid && read.isRead(CSensorConfig::VALUE_SERIAL_NUMBER | CSensorConfig::VALUE_FIRMWARE));
            QCOMPARE(m_rig.receivedCount("$PTST,,,,,16*"), dumpQueries + 1);
        }
    }

    // The next read's values are read afresh, of the next device or of the same one read again
    // by the Diagnostics page's Refresh: what the last read reported does not stand in for a
    // value the next one leaves out (a property reply that cannot be parsed is dropped whole, so
    // nothing of the next read clears the last one's).
    void nextReadStartsUnread_data()
    {
        QTest::addColumn<bool>("nextDevice");
        QTest::newRow("next device") << true;
        QTest::newRow("Diagnostics refresh") << false;
    }

    void nextReadStartsUnread()
    {
        QFETCH(bool, nextDevice);
        QVERIFY(readDevice(2));
        QCOMPARE(m_ui->chbxCfgMsg27->checkState(), Qt::Checked);
        if (nextDevice) {
            QVERIFY(m_rig.sim().commandTaken("unplug"));
            QTRY_VERIFY_WITH_TIMEOUT(!m_ui->btnCommConnt->isChecked(), WaitMs);
            QVERIFY(m_rig.replaceSim(2, {"--garbled-properties"}));
            m_now += 10;
            QVERIFY(m_rig.detect(&m_now));
        } else {
            QVERIFY(m_rig.sim().commandTaken("garbled-properties on"));
            m_window->updateCurPageDisp(3);
            const uint32_t dumps = handle().dumpEnds();
            m_ui->btnDiagRefresh->click();
            m_window->updateCurPageDisp(1);
            QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs));
            m_now += 3;
            m_rig.tickAt(m_now);
            // Its property replies cannot be read: the read ends at its limit.
            m_now += AisConfiguration::ReadAnswerLimitSeconds;
            m_rig.tickAt(m_now);
        }
        m_window->updateCurPageDisp(1);
        QVERIFY(showsNotRead(m_ui->chbxCfgMsg27));
        programDevice(QMessageBox::Yes);
        QVERIFY(sendMarker());
        QCOMPARE(m_boxes->texts, QStringList{notReadRefusal("Enable long-range AIS broadcast Message 27")});
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
    }
};

QTEST_MAIN(TestMainWindowProgramRead)
#include "tst_mainwindowprogramread.moc"
