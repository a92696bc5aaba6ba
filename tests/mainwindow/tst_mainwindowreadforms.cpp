#include "device/CWiFiConfig.h"
#include "resources/ResourceCollections.h"

#include "LogCapture.h"
#include "ProgramDeviceRig.h"

#include <QtTest>

// The window reads a device that prints its system data in other legal forms: lines of its own
// under labels the program does not know, holding the Wi-Fi module's answer words. Connect and
// the read go on as with our own wording.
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
        for (int model : {1, 2}) {
            QTest::addRow("\"+ok\" after a colon, model %d", model) << model
                                                                    << QStringList{"--dump-line", "WiFi Module Check: +ok"};
            QTest::addRow("\"+err\" after brackets, model %d", model)
                << model << QStringList{"--dump-line", "[ModuleState]= +err"};
            QTest::addRow("both, words before the keys, model %d", model)
                << model
                << QStringList{"--dump-wording", "worded", "--dump-line", "WiFi Module Check: +ok", "--dump-line",
                               "[ModuleState]= +err"};
        }
    }

    // While the read awaits the system data, none of its lines is the module's answer: the
    // device stays in NMEA mode, its read ends with every value, and no box says otherwise.
    void answerWordsInTheSystemData()
    {
        QFETCH(int, model);
        QFETCH(QStringList, simArguments);
        QVERIFY(readDevice(model, simArguments));
        QCOMPARE(m_rig.device().getWiFiConfig().getSystemMode(), WiFiScope::WIFI_SYS_MODE_NMEA);
        const QStringList differences = pageDifferences(model, {}, {"edtCfgMmsi"});
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
        QCOMPARE(m_boxes->texts.filter("did not"), QStringList());
        QCOMPARE(LogCapture::take().filter("Check WiFi Mode Sentence"), QStringList());
    }
};

QTEST_MAIN(TestMainWindowReadForms)
#include "tst_mainwindowreadforms.moc"
