#include "mainwindow/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"

#include "LogCapture.h"
#include "ProgramDeviceRig.h"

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
            "$PQLX,Q,CFG,108,,,",                   "$PQLX,Q,CFG,183,,,",   "$PTST,,,,,16"};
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
                            "$PQLX,Q,CFG,31,,,",   "$PTST,,,,,16"};
}

// A sentence as logged, without its checksum and line end.
QByteArray withoutChecksum(const QByteArray& line)
{
    const int star = line.lastIndexOf('*');
    return star < 0 ? line : line.left(star);
}

} // namespace

// Program Device on what this read of the simulated transponder returned: a value that neither
// the read returned soundly nor the user chose is not written, and the read-back confirms only
// what came back soundly.
class TestMainWindowProgramRead : public QObject, private ProgramDeviceRig
{
    Q_OBJECT

private:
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
    // the field shows it as not read and Program Device sends nothing until the user chooses.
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

        choose(widget, choice);
        const uint32_t dumps = handle().dumpEnds();
        const int64_t programmed = m_now;
        programDevice(QMessageBox::Yes);
        QVERIFY(sendMarker());
        QCOMPARE(m_boxes->texts, QStringList{m_window->view()->msgText().deviceConfirmText});
        for (const QByteArray& part : sent)
            QVERIFY2(m_rig.receivedCount(part) == 1, part.constData());

        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs));
        m_rig.tickAt(programmed + 3);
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
        QTest::addColumn<QByteArray>("fault");    // the simulator's, once the choices are made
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
        if (!fault.isEmpty()) {
            m_rig.sim().command(fault);
            QVERIFY(m_rig.sim().waitForLog("note", "command: " + fault, WaitMs));
        }
        const uint32_t dumps = handle().dumpEnds();
        const int64_t programmed = m_now;
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs));
        m_rig.tickAt(programmed + 3);

        QCOMPARE(programmedLines(), lines);
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText, outcome}));
        differences = pageDifferences(model, unreadAfter, closed);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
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
            m_rig.sim().command("unplug");
            QTRY_VERIFY_WITH_TIMEOUT(!m_ui->btnCommConnt->isChecked(), WaitMs);
            QVERIFY(m_rig.replaceSim(2, {"--garbled-properties"}));
            m_now += 10;
            QVERIFY(m_rig.detect(&m_now));
        } else {
            m_rig.sim().command("garbled-properties on");
            QVERIFY(m_rig.sim().waitForLog("note", "command: garbled-properties on", WaitMs));
            m_window->updateCurPageDisp(3);
            const uint32_t dumps = handle().dumpEnds();
            m_ui->btnDiagRefresh->click();
            m_window->updateCurPageDisp(1);
            QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs));
            m_now += 3;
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
