#include "FactoryRecord.h"
#include "LogCapture.h"
#include "SimDeviceRig.h"
#include "WiFiFixture.h"

#include <QtTest>
#include <atomic>
#include <memory>

using namespace DeviceFixture;
using namespace WiFiScope;
using Fields = QMap<QString, QString>;

namespace {

constexpr int WaitMs = SimDeviceRig::WaitMs;

// The module's factory settings as the twelve queries read them.
const Fields FactoryModule = {
    {"version", "SIM-WIFI 1.0.3"},
    {"wlanEnabled", "1"},
    {"opMode", "0"},
    {"dhcp", "1 0"},
    {"apSettings", "AIS-SIM-0002|192.168.10.1|255.255.255.0|2000|6|WPA2-PSK|sim-ap-2024"},
};

// The factory scan list, grouped by SSID, strongest first.
const QStringList FactoryScan = {"Terrace Marina: 0C:80:63:1A:2B:01 -48 WPA2-PSK, 0C:80:63:1A:2B:04 -61 WPA2-PSK",
                                 "Harbour Cafe: 0C:80:63:1A:2B:02 -67 NONE", ": 0C:80:63:1A:2B:03 -72 WPA2-PSK",
                                 "Quay 4 Office: 0C:80:63:1A:2B:05 -80 WPA-PSK"};

// The expected values with some replaced.
Fields with(Fields expected, const Fields& changed)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        expected[it.key()] = it.value();
    return expected;
}

} // namespace

// Every reader of the device's text, each wording a sound device may print: the system data, the
// configuration and property replies, the switch into the module's mode and out, the module's
// query answers and its scan, through the facade's real thread on the simulated transponder.
class TestDeviceWordings : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimDeviceRig> m_rig;

    CDeviceComm& device() { return m_rig->device(); }
    CWiFiConfig& wifi() { return device().getWiFiConfig(); }

private slots:
    void initTestCase() { LogCapture::start(); }
    void init()
    {
        resetModeCheck();
        m_rig = std::make_unique<SimDeviceRig>();
        LogCapture::take();
    }
    void cleanup()
    {
        QVERIFY2(m_rig->stop(), "the simulated transponder did not end cleanly");
        m_rig.reset();
    }

    void everyReaderReadsTheWording_data()
    {
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<Fields>("record");  // what differs from the factory record
        QTest::addColumn<Fields>("module");  // what differs from the factory module

        QTest::newRow("ours") << QStringList{} << Fields{} << Fields{};
        QTest::newRow("every key alone") << QStringList{"--dump-wording", "bare"} << Fields{} << Fields{};
        QTest::newRow("words before every key") << QStringList{"--dump-wording", "worded"} << Fields{} << Fields{};
        QTest::newRow("blanks around numbers") << QStringList{"--number-blanks"} << Fields{} << Fields{};
        QTest::newRow("end marker with a count") << QStringList{"--end-wording", "counted"} << Fields{} << Fields{};
        QTest::newRow("end marker framed, words before every key")
            << QStringList{"--end-wording", "framed", "--dump-wording", "worded"} << Fields{} << Fields{};
        QTest::newRow("status line before the scan's answer") << QStringList{"--scan-status"} << Fields{} << Fields{};
        QTest::newRow("mode switches answered in words") << QStringList{"--worded-switch"} << Fields{} << Fields{};
        QTest::newRow("lines ended by LF") << QStringList{"--line-end", "lf"} << Fields{} << Fields{};
        QTest::newRow("lines ended by CR") << QStringList{"--line-end", "cr"} << Fields{} << Fields{};
        QTest::newRow("system data ended by LF and CR LF in one piece")
            << QStringList{"--mixed-line-ends"} << Fields{} << Fields{};
        QTest::newRow("every wording at once")
            << QStringList{"--dump-wording", "worded", "--number-blanks", "--end-wording", "counted",
                           "--scan-status",  "--worded-switch", "--line-end", "lf"}
            << Fields{} << Fields{};
        // The protocol's delimiters, end marker and answer words inside values are the values.
        QTest::newRow("delimiters inside values")
            << QStringList{"--dump-value", "Ship Name=A:(B)[SYSTEM DATA END]", "--dump-value",
                           "Firmware=+ok [SYSTEM DATA END]", "--dump-value", "S/N=+err ]=7 :(",
                           "--wifi-value", "AT+APSSID=+ok Dock=1 +err", "--wifi-value", "AT+VER=+ok=2 WiFiScanEnd",
                           "--number-blanks", "--worded-switch", "--scan-status"}
            << Fields{{"shipName", "A:(B)[SYSTEM DATA END]"},
                      {"firmware", "+ok [SYSTEM DATA END]"},
                      {"serialNumber", "+err ]=7 :("}}
            << Fields{{"apSettings", "+ok Dock=1 +err|192.168.10.1|255.255.255.0|2000|6|WPA2-PSK|sim-ap-2024"},
                      {"version", "+ok=2 WiFiScanEnd"}};
    }

    // The record holds every value the device printed; in the module's mode every query is
    // answered and read, the scan lists every network, and the device is back in NMEA mode
    // after the leave.
    void everyReaderReadsTheWording()
    {
        QFETCH(QStringList, simArguments);
        QFETCH(Fields, record);
        QFETCH(Fields, module);
        QVERIFY(m_rig->start(QStringList{"--model", "2"} + simArguments));
        std::atomic<bool> switchedOn{false};
        QObject context;
        connect(&device().getSentenceHandle(), &CAisSentenceHandle::signalWiFiCfgModeEnable, &context,
                [&switchedOn](int on) { switchedOn = switchedOn || on != 0; }, Qt::DirectConnection);
        QVERIFY(m_rig->connectDevice());
        QVERIFY(m_rig->detectAndRead());
        const CSensorConfig read = device().getSentenceHandle().getCurrentConfig();
        const QString differing = differences(read, with(factoryRecord(2), record));
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
        QCOMPARE(read.refusedValues, 0u);
        const QStringList logged = LogCapture::take();
        QCOMPARE(logged.filter("refused"), QStringList());
        QCOMPARE(logged.filter("not read, no key known"), QStringList());
        // No line the device printed in NMEA mode was taken for the module's answer.
        QVERIFY(!switchedOn);

        device().sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_CONFIG);
        QTRY_COMPARE_WITH_TIMEOUT(wifi().getSystemMode(), WIFI_SYS_MODE_CONFIG, WaitMs);
        device().sendWiFiBasicInfoQueryCmd();
        QTRY_VERIFY_WITH_TIMEOUT(wifi().isQueryDataReady(), WaitMs);
        const Fields got = WiFiFixture::fields(wifi().snapshot());
        const Fields expected = with(FactoryModule, module);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(got[it.key()], it.value());

        device().sendWiFiClientScanCmd();
        QTRY_VERIFY_WITH_TIMEOUT(wifi().snapshot().scanDone, WaitMs);
        QCOMPARE(WiFiFixture::groups(wifi().snapshot()), FactoryScan);

        QVERIFY(device().sendCommand("$PDBG,163,0,,,,,,*15", nullptr));
        QTRY_COMPARE_WITH_TIMEOUT(wifi().getSystemMode(), WIFI_SYS_MODE_NMEA, WaitMs);
        // The answer to the leave, which comes before the device's next sentences, does not take
        // the link back to the module.
        const auto received = [this] {
            const CDiagnostics counts = device().getSentenceHandle().getDiagnostics();
            return counts.rxCount[CDiagnostics::CHANNEL_A] + counts.rxCount[CDiagnostics::CHANNEL_B];
        };
        const uint32_t before = received();
        QTRY_VERIFY_WITH_TIMEOUT(received() > before, WaitMs);
        QCOMPARE(wifi().getSystemMode(), WIFI_SYS_MODE_NMEA);
        QCOMPARE(LogCapture::take().filter("dropped"), QStringList());
    }
};

QTEST_MAIN(TestDeviceWordings)
#include "tst_devicewordings.moc"
