#include "device/CWiFiConfig.h"
#include "resources/ResourceCollections.h"

#include "LogCapture.h"
#include "ProgramDeviceRig.h"

#include <QtTest>

// The window reads a device that prints its system data in other legal forms: lines of its own
// under labels the program does not know, holding the Wi-Fi module's answer words, and numbers
// followed by words. Connect and the read go on as with our own wording.
class TestMainWindowReadForms : public QObject, private ProgramDeviceRig
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
    }

    void cleanup() { QVERIFY(m_rig.stop()); }

    void answerWordsInTheSystemData_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<bool>("againUnasked");
        for (int model : {1, 2}) {
            QTest::addRow("\"+ok\" after a colon, model %d", model)
                << model << QStringList{"--dump-line", "WiFi Module Check: +ok"} << false;
            QTest::addRow("\"+err\" after brackets, model %d", model)
                << model << QStringList{"--dump-line", "[ModuleState]= +err"} << false;
            QTest::addRow("both, words before the keys, model %d", model)
                << model
                << QStringList{"--dump-wording", "worded", "--dump-line", "WiFi Module Check: +ok", "--dump-line",
                               "[ModuleState]= +err"}
                << false;
            QTest::addRow("\"+ok\" in system data no read awaits, model %d", model)
                << model << QStringList{"--dump-line", "WiFi Module Check: +ok"} << true;
        }
    }

    // While the read awaits the system data, none of its lines is the module's answer: the
    // device stays in NMEA mode, its read ends with every value, and no box says otherwise.
    void answerWordsInTheSystemData()
    {
        QFETCH(int, model);
        QFETCH(QStringList, simArguments);
        QFETCH(bool, againUnasked);
        QVERIFY(readDevice(model, simArguments));
        if (againUnasked) {
            // Between reads the device prints it again: still its data, not the module's answer.
            const uint32_t dumps = handle().dumpEnds();
            QVERIFY(m_rig.sim().commandTaken("replay-dump"));
            QTRY_VERIFY_WITH_TIMEOUT(handle().dumpEnds() > dumps, WaitMs);
        }
        QCOMPARE(m_rig.device().getWiFiConfig().getSystemMode(), WiFiScope::WIFI_SYS_MODE_NMEA);
        const QStringList differences = pageDifferences(model, {}, {"edtCfgMmsi"});
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
        QCOMPARE(m_boxes->texts.filter("did not"), QStringList());
        QCOMPARE(LogCapture::take().filter("Check WiFi Mode Sentence"), QStringList());
    }

    void numbersFollowedByWords_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("dumpValue");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value"); // empty: not read
        for (int model : {1, 2}) {
            QTest::addRow("rate, words in brackets, model %d", model)
                << model << "GPS_RI=1 (1 s)" << "cbbxCfgGpsUpdateRate" << "1";
            QTest::addRow("rate, a unit after a blank, model %d", model)
                << model << "GPS_RI=2 s" << "cbbxCfgGpsUpdateRate" << "2";
            // Written back by Program Device: a number glued to letters is no number.
            QTest::addRow("rate glued to its unit, model %d", model)
                << model << "GPS_RI=1s" << "cbbxCfgGpsUpdateRate" << "";
        }
        QTest::newRow("cargo type with its name") << 2 << "Ship Cargo Type=36 sailing" << "cbbxCfgVesselType"
                                                  << "36";
    }

    // A number of the system data is read by its leading digits, whatever words follow it after
    // a blank; the rest of the page is read as ever.
    void numbersFollowedByWords()
    {
        QFETCH(int, model);
        QFETCH(QString, dumpValue);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QVERIFY(readDevice(model, {"--dump-value", dumpValue}));
        QStringList unread;
        if (value.isEmpty())
            unread << field;
        const QStringList differences = pageDifferences(model, unread, {"edtCfgMmsi"});
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
        if (value.isEmpty())
            return;
        const CSensorConfig record = shown();
        QCOMPARE(QString::number(field == "cbbxCfgVesselType" ? record.shipType : record.gpsUpdateRate), value);
    }
};

QTEST_MAIN(TestMainWindowReadForms)
#include "tst_mainwindowreadforms.moc"
