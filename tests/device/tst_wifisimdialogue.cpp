#include "DeviceFixture.h"
#include "FacadeRig.h"
#include "LogCapture.h"
#include "SimLinkSettle.h"
#include "SimProcess.h"
#include "TestEnv.h"
#include "WiFiFixture.h"

#include <QtTest>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

using namespace DeviceFixture;
using namespace WiFiScope;

namespace {

constexpr int TickMs = 50;
constexpr int WaitMs = 15000;
const QString AccessPointsFile = "access-points.txt";

// Fills the record's field as the window does: a text that fills it keeps no NUL.
template <size_t N>
void copyBounded(char (&field)[N], const QByteArray& text)
{
    std::memcpy(field, text.constData(), std::min(size_t(text.size()), N));
}

} // namespace

// The simulated transponder's Wi-Fi module answers the program's AT dialogue over a
// pseudo-terminal, through the facade's real communication thread, the device's mode switch and
// the 200 ms pacing; the parser fills the Wi-Fi state from its replies.
class TestWiFiSimDialogue : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::ScopedWorkDir> m_dir;
    std::unique_ptr<TestEnv::SimProcess> m_sim;
    std::unique_ptr<Facade> m_facade;
    std::unique_ptr<SimLinkSettle> m_settle;
    // Counted in the GUI thread.
    int m_ready = 0;
    int m_saved = 0;

    CDeviceComm& device() { return m_facade->getDeviceComm(); }
    CWiFiConfig& wifi() { return device().getWiFiConfig(); }

    // The simulator with the arguments, connected and switched into Wi-Fi configuration mode
    // as the Wi-Fi job does it.
    void startWith(const QStringList& arguments)
    {
        QVERIFY(connectTo(arguments));
        device().sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_CONFIG);
        QTRY_COMPARE_WITH_TIMEOUT(wifi().getSystemMode(), WIFI_SYS_MODE_CONFIG, WaitMs);
        LogCapture::take();
    }

    // As startWith, the link waited on by the settle from before the switch, while the device
    // still sends: its clock then runs from the first line on, so that a reply the module does
    // not give times out on it.
    void startSettledWith(const QStringList& arguments)
    {
        QVERIFY(connectTo(arguments));
        m_settle = std::make_unique<SimLinkSettle>(device(), *m_sim);
        device().sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_CONFIG);
        QVERIFY(m_settle->wait(WaitMs));
        QCOMPARE(wifi().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        LogCapture::take();
    }

    // The simulator with the arguments and the facade connected to it; false when either does
    // not come up.
    [[nodiscard]] bool connectTo(const QStringList& arguments)
    {
        resetModeCheck();
        m_sim = std::make_unique<TestEnv::SimProcess>();
        if (!m_sim->start(QStringList{"--model", "2"} + arguments))
            return false;
        m_facade = std::make_unique<Facade>(TickMs);
        m_ready = m_saved = 0;
        connect(m_facade.get(), &CCommSpaces::signalCommConntReady, this, [this] { ++m_ready; });
        connect(m_facade.get(), &CCommSpaces::signalCommDataSaved, this, [this] { ++m_saved; });
        if (!m_facade->initCommSpaceTh() || !QTest::qWaitFor([this] { return m_ready == 1; }, WaitMs))
            return false;
        COMM::SCommConntProfile profile = deviceProfile(m_sim->devicePath());
        m_facade->connectDeviceComm(profile);
        return QTest::qWaitFor([this] { return m_saved == 1; }, WaitMs);
    }

    // Ends the facade and the simulator; true when the simulator ended cleanly.
    bool stopRig()
    {
        m_settle.reset();
        m_facade.reset();
        const bool clean = !m_sim || m_sim->stop();
        m_sim.reset();
        return clean;
    }

    // The simulator again, its scans finding these access points.
    void restartWithAccessPoints(const QByteArrayList& points)
    {
        QVERIFY(stopRig());
        QVERIFY(TestEnv::SimProcess::writeAccessPoints(AccessPointsFile, points));
        startWith({"--access-points", AccessPointsFile});
    }

    // A scan as the scan job runs it; false when its list is not read in time.
    bool scan()
    {
        device().sendWiFiClientScanCmd();
        return QTest::qWaitFor([this] { return wifi().snapshot().scanDone; }, WaitMs);
    }

    // The join job's lines for the access point, its two parts back to back.
    void sendJoin(const std::string& ssid, const std::string& security, const std::string& password = {})
    {
        SClintAPCntData target;
        target.ssid = ssid;
        target.security = security;
        target.password = password;
        device().sendWiFiClientAPCntCmd(&target);
        device().sendWiFiClientAPSecurityCmd(&target);
    }

    // Joins an open network as the join job does; false when the link status does not come.
    bool joinOpen(const std::string& ssid)
    {
        sendJoin(ssid, "NONE");
        if (!QTest::qWaitFor([this] { return wifi().snapshot().settingAcked[SATCommandSet::AT_WAPPLY]; }, WaitMs))
            return false;
        device().sendWiFiClientAPCntStatusCmd();
        return QTest::qWaitFor([this] { return wifi().snapshot().linkStatus == 1; }, WaitMs);
    }

private slots:
    void initTestCase() { LogCapture::start(); }

    void init()
    {
        m_dir = std::make_unique<TestEnv::ScopedWorkDir>();
        startWith({});
    }

    void cleanup()
    {
        QVERIFY(stopRig());
        m_dir.reset();
    }

    // The module's factory settings, read back by the twelve queries.
    void queriesFillTheRecord()
    {
        device().sendWiFiBasicInfoQueryCmd();
        QTRY_VERIFY_WITH_TIMEOUT(wifi().isQueryDataReady(), WaitMs);
        const QMap<QString, QString> f = WiFiFixture::fields(wifi().snapshot());
        QCOMPARE(f["version"], QString("SIM-WIFI 1.0.3"));
        QCOMPARE(f["wlanEnabled"], QString("1"));
        QCOMPARE(f["opMode"], QString("0"));
        QCOMPARE(f["dhcp"], QString("1 0"));
        QCOMPARE(f["apSettings"], QString("AIS-SIM-0002|192.168.10.1|255.255.255.0|2000|6|WPA2-PSK|sim-ap-2024"));
        QCOMPARE(f["sysIp"], QString("192.168.10.1"));
        QCOMPARE(f["sysIpMore"], QString("192.168.10.1"));
        QVERIFY(LogCapture::take().filter("dropped").isEmpty());
    }

    // The access point's SSID and WPA passphrase are kept whole up to a real module's limits; a
    // longer one is refused and the one before stays. The set-up's record holds no SSID over 32
    // bytes: the joins try longer ones. A refusal ends the series: the apply queued behind it
    // never reaches the module.
    void accessPointWithinModuleLimits_data()
    {
        QTest::addColumn<QByteArray>("ssid");
        QTest::addColumn<QByteArray>("passphrase");
        QTest::addColumn<QByteArray>("ssidKept");
        QTest::addColumn<QByteArray>("passphraseKept");
        const QByteArray passphrase63 = "Terrace Marina guest #7: quay-side 2026 / harbour-master & crew";
        const QByteArray ssid32(32, 'S');
        QTest::newRow("passphrase of 63") << QByteArray("Quayside") << passphrase63 << QByteArray("Quayside")
                                          << passphrase63;
        QTest::newRow("passphrase of 64") << QByteArray("Quayside") << passphrase63 + '!' << QByteArray("Quayside")
                                          << QByteArray("sim-ap-2024");
        QTest::newRow("SSID of 32") << ssid32 << QByteArray("harbour-2026") << ssid32 << QByteArray("harbour-2026");
    }

    void accessPointWithinModuleLimits()
    {
        QFETCH(QByteArray, ssid);
        QFETCH(QByteArray, passphrase);
        QFETCH(QByteArray, ssidKept);
        QFETCH(QByteArray, passphraseKept);
        QVERIFY(stopRig());
        startSettledWith({});
        SAPData settings;
        copyBounded(settings.ssid, ssid);
        copyBounded(settings.ip, "192.168.10.1");
        copyBounded(settings.mask, "255.255.255.0");
        settings.port = 2000;
        settings.channel = 6;
        copyBounded(settings.security, "WPA2-PSK");
        copyBounded(settings.password, passphrase);
        settings.held = AP_ALL;
        device().sendWiFiCfgCmd(&settings);
        QVERIFY(m_settle->wait(WaitMs));
        const bool taken = passphraseKept == passphrase;
        QCOMPARE(wifi().snapshot().settingAcked[SATCommandSet::AT_WAPPLY], taken);
        QCOMPARE(m_sim->loggedBytes("in").count("AT+WAPPLY"), int(taken));

        device().sendWiFiBasicInfoQueryCmd();
        QVERIFY(m_settle->wait(WaitMs));
        QVERIFY(wifi().isQueryDataReady());
        const SAPData read = wifi().snapshot().apSettings;
        QCOMPARE(text(read.ssid), QString(ssidKept));
        QCOMPARE(text(read.password), QString(passphraseKept));
    }

    // A join names the SSID and passphrase up to the same limits; the module refuses longer
    // ones, is asked to apply nothing after the refusal, and so does not link.
    void joinWithinModuleLimits_data()
    {
        QTest::addColumn<QByteArray>("ssid");
        QTest::addColumn<QByteArray>("passphrase");
        QTest::addColumn<int>("link");
        QTest::newRow("SSID of 32, passphrase of 63") << QByteArray(32, 'S') << QByteArray(63, 'p')
                                                      << int(WIFI_LINK_ASSOCIATED);
        QTest::newRow("SSID of 33") << QByteArray(33, 'S') << QByteArray("marina-guest")
                                    << int(WIFI_LINK_NOT_ASSOCIATED);
        QTest::newRow("passphrase of 64") << QByteArray(32, 'S') << QByteArray(64, 'p')
                                          << int(WIFI_LINK_NOT_ASSOCIATED);
    }

    void joinWithinModuleLimits()
    {
        QFETCH(QByteArray, ssid);
        QFETCH(QByteArray, passphrase);
        QFETCH(int, link);
        QVERIFY(stopRig());
        QVERIFY(TestEnv::SimProcess::writeAccessPoints(AccessPointsFile,
                                                       {ssid + ",0C:80:63:1A:2C:01,6,-50,WPA2-PSK," + passphrase}));
        startSettledWith({"--access-points", AccessPointsFile});
        sendJoin(ssid.toStdString(), "WPA2-PSK", passphrase.toStdString());
        QVERIFY(m_settle->wait(WaitMs));
        const bool taken = link == WIFI_LINK_ASSOCIATED;
        QCOMPARE(wifi().snapshot().settingAcked[SATCommandSet::AT_WAPPLY], taken);
        QCOMPARE(m_sim->loggedBytes("in").count("AT+WAPPLY"), int(taken));
        device().sendWiFiClientAPCntStatusCmd();
        QVERIFY(m_settle->wait(WaitMs));
        QCOMPARE(wifi().snapshot().linkStatus, link);
    }

    // The module's scan list grouped by SSID, strongest first; after joining the open access
    // point its group comes first, marked.
    void scanThenJoin()
    {
        QVERIFY(scan());
        QCOMPARE(WiFiFixture::groups(wifi().snapshot()),
                 (QStringList{"Terrace Marina: 0C:80:63:1A:2B:01 -48 WPA2-PSK, 0C:80:63:1A:2B:04 -61 WPA2-PSK",
                              "Harbour Cafe: 0C:80:63:1A:2B:02 -67 NONE", ": 0C:80:63:1A:2B:03 -72 WPA2-PSK",
                              "Quay 4 Office: 0C:80:63:1A:2B:05 -80 WPA-PSK"}));

        QVERIFY(joinOpen("Harbour Cafe"));
        const SCmdProcData s = wifi().snapshot();
        QCOMPARE(WiFiFixture::groups(s).first(), QString("Harbour Cafe: 0C:80:63:1A:2B:02 -67 NONE [linked 0]"));
        QCOMPARE(WiFiFixture::groups(s).size(), 4);
        QCOMPARE(QString::fromStdString(s.linkedBssid), QString("0C:80:63:1A:2B:02"));
        QVERIFY(LogCapture::take().filter("dropped").isEmpty());
    }

    // Networks named like sentences or like the device's own marks are listed and joined as
    // any other: the link stays in Wi-Fi configuration mode throughout.
    void hostileNamesAreData()
    {
        restartWithAccessPoints({"!Guest,0C:80:63:1A:2B:11,6,-50,NONE,", "$ailors Wifi,0C:80:63:1A:2B:12,1,-60,NONE,",
                                 "[WIFI] Lounge,0C:80:63:1A:2B:13,11,-70,NONE,",
                                 "Terrace Marina,0C:80:63:1A:2B:14,3,-80,WPA2-PSK,marina-guest"});
        QVERIFY(scan());
        const SCmdProcData scanned = wifi().snapshot();
        QCOMPARE(WiFiFixture::groups(scanned),
                 (QStringList{"!Guest: 0C:80:63:1A:2B:11 -50 NONE", "$ailors Wifi: 0C:80:63:1A:2B:12 -60 NONE",
                              "[WIFI] Lounge: 0C:80:63:1A:2B:13 -70 NONE",
                              "Terrace Marina: 0C:80:63:1A:2B:14 -80 WPA2-PSK"}));
        QVERIFY(!scanned.apListCut);

        QVERIFY(joinOpen("[WIFI] Lounge"));
        QCOMPARE(WiFiFixture::groups(wifi().snapshot()).first(),
                 QString("[WIFI] Lounge: 0C:80:63:1A:2B:13 -70 NONE [linked 0]"));
        QCOMPARE(wifi().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        QVERIFY(LogCapture::take().filter("Change WiFi Sys Mode").isEmpty());
    }

    // The module's real leaving still switches the link back: its exit line, or sentences once
    // the device sends them again without a word.
    void realExitsSwitchBack_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::newRow("exit line") << true;
        QTest::newRow("sentences") << false;
    }

    void realExitsSwitchBack()
    {
        QFETCH(bool, asked);
        restartWithAccessPoints({"[WIFI] Lounge,0C:80:63:1A:2B:13,11,-70,NONE,"});
        QVERIFY(scan());
        QCOMPARE(WiFiFixture::groups(wifi().snapshot()), QStringList{"[WIFI] Lounge: 0C:80:63:1A:2B:13 -70 NONE"});
        if (asked)
            device().sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_NMEA);
        else
            m_sim->command("passthrough off");
        QTRY_COMPARE_WITH_TIMEOUT(wifi().getSystemMode(), WIFI_SYS_MODE_NMEA, WaitMs);
        // The device's AIS sentences that follow are counted again.
        const auto counted = [this] {
            const CDiagnostics d = device().getSentenceHandle().getDiagnostics();
            return qint64(d.rxCount[0]) + d.rxCount[1] + d.txCount[0] + d.txCount[1];
        };
        const qint64 before = counted();
        QTRY_VERIFY_WITH_TIMEOUT(counted() > before, WaitMs);
    }

    // A scan that passes the parser's bound lists the networks that fit and says it was cut;
    // one within it lists all.
    void longScanListsWhatFits_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("nameLength");
        QTest::addColumn<bool>("cut");
        QTest::newRow("150 networks") << 150 << 10 << false;
        QTest::newRow("250 networks") << 250 << 10 << true;
        QTest::newRow("names of 10 kB") << 3 << 10000 << true;
    }

    void longScanListsWhatFits()
    {
        QFETCH(int, count);
        QFETCH(int, nameLength);
        QFETCH(bool, cut);
        restartWithAccessPoints(TestEnv::SimProcess::numberedAccessPoints(count, nameLength));
        QVERIFY(scan());
        const SCmdProcData scanned = wifi().snapshot();
        const QStringList listed = WiFiFixture::groups(scanned);
        QCOMPARE(scanned.apListCut, cut);
        QVERIFY(!listed.isEmpty());
        QCOMPARE(listed.size() < count, cut);
        const QByteArray lastName = QByteArray::number(listed.size() - 1).rightJustified(nameLength, 'N');
        QCOMPARE(listed.last(), QString::fromLatin1(lastName) + ": 0C:80:63:1A:2C:01 -50 NONE");
        QCOMPARE(wifi().getSystemMode(), WIFI_SYS_MODE_CONFIG);
    }
};

QTEST_MAIN(TestWiFiSimDialogue)
#include "tst_wifisimdialogue.moc"
