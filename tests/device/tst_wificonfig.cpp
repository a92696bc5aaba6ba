/*
 * Tests CWiFiConfig's record of module data: its start values, which query replies
 * isQueryDataReady still waits for, what reset clears, the system mode held apart from the record,
 * and how a received line is logged. fillEverything moves every field off its start value so that
 * reset can be shown to clear all of them. missingLogged reads the captured log lines that
 * isQueryDataReady writes for each missing reply. The capture starts once for the whole run, and
 * init drains it, so each test sees only its own lines.
 */
#include "LogCapture.h"
#include "WiFiFixture.h"
#include "device/CWiFiConfig.h"

#include <QtTest>

using namespace WiFiScope;
using WiFiFixture::fields;

namespace {

// Every field away from its start value, as replies and a finished job leave the record.
void fillEverything(SCmdProcData& s)
{
    // qstrncpy bounded by sizeof keeps the copy inside the fixed char array and always ends it
    // with a terminator.
    qstrncpy(s.version, "V2.1", sizeof s.version);
    s.wlanEnabled = true;
    s.opMode = WIFI_OP_MODE_CLIENT;
    s.dhcpServer = 1;
    s.dhcpClient = 1;
    qstrncpy(s.apSettings.ssid, "Harbour", sizeof s.apSettings.ssid);
    qstrncpy(s.apSettings.security, "WPA2-PSK", sizeof s.apSettings.security);
    s.apSettings.port = 5000;
    s.apSettings.channel = 6;
    s.linkedBssid = "00:11:22:33:44:55";
    s.sysIp = "192.168.1.20";
    s.sysIpMore = "255.255.255.0";
    s.apList.push_back({"Harbour", 0, {{"Harbour", "00:11:22:33:44:55", 6, -40, "WPA2-PSK"}}});
    // Sets every element of each flag array, so every query counts as replied before reset runs.
    std::fill(std::begin(s.queryReplied), std::end(s.queryReplied), true);
    std::fill(std::begin(s.settingAcked), std::end(s.settingAcked), true);
    std::fill(std::begin(s.settingRefused), std::end(s.settingRefused), true);
    std::fill(std::begin(s.settingSent), std::end(s.settingSent), true);
    s.apSettings.held = AP_ALL;
    s.scanDone = true;
    s.linkStatus = 2;
    s.linkCheck = false;
    s.mainState = WIFI_MAIN_PENDING;
    s.cfgType = WIFI_CFG_FACTORY_RESET;
    s.subState = 4;
    s.jobStartTime = 1700000000;
    s.stepTime = 1700000009;
    s.pollCount = 3;
    s.timeoutCount = 1;
}

// Drains the captured log and keeps only the isQueryDataReady lines, with their prefix removed:
// "isQueryDataReady AT+VER is 0" becomes "AT+VER is 0". Since take empties the capture, a second
// call sees only lines logged after the first.
QStringList missingLogged()
{
    QStringList missing;
    for (const QString& line : LogCapture::take())
        if (line.startsWith("isQueryDataReady "))
            missing << line.mid(int(qstrlen("isQueryDataReady ")));
    return missing;
}

// The order is command-index order 0, 1, 2, 3, 5, 6, 7, 8, 12, 13, 14, 17, which is the order
// isQueryDataReady logs them in.
const QStringList TwelveMissing{"AT+SYSIPSET is 0", "AT+SYSIP is 0",   "AT+WLANEN is 0",  "AT+OPMODE is 0",
                                "AT+APSSID is 0",   "AT+SECMODE is 0", "AT+PSK is 0",     "AT+APCHAN is 0",
                                "AT+DHCPDEN is 0",  "AT+DHCPCEN is 0", "AT+TCPPORT is 0", "AT+VER is 0"};

} // namespace

class TestWiFiConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LogCapture::start(); }
    // Drops what the previous test logged.
    void init() { LogCapture::take(); }

    void startValues()
    {
        CWiFiConfig config;
        const SCmdProcData s = config.snapshot();
        // apSettings renders as ssid|address|mask|port|channel|security|passphrase: empty texts,
        // with port and channel 0.
        QCOMPARE(fields(s).value("apSettings"), QString("|||0|0||"));
        QCOMPARE(s.opMode, -1);
        QCOMPARE(s.sysMode, int(WIFI_SYS_MODE_UNKNOWN));
        QCOMPARE(fields(s).value("link"), QString("0 1"));
        QCOMPARE(fields(s).value("job"), QString("1 1 0"));
        // The twelve queries of the module's data, by command index.
        QCOMPARE(fields(s).value("queryWanted"), QString("1111011110001110010"));
        // The four per-device flags start false; resetKeepsNothing checks that reset returns them
        // to this.
        QVERIFY(!config.infoReadOnce && !config.autoScanStarted && !config.powerNoticeShown && !config.powerConfirmed);
    }

    void newOrResetLogsEachMissingQueryInIndexOrder_data()
    {
        QTest::addColumn<bool>("afterReset");
        QTest::newRow("new") << false;
        QTest::newRow("reset after all replies") << true;
    }

    void newOrResetLogsEachMissingQueryInIndexOrder()
    {
        QFETCH(bool, afterReset);
        CWiFiConfig config;
        if (afterReset) {
            // fillEverything sets every reply flag first, so the twelve lines afterwards show that
            // reset also forgets replies already in.
            config.update(fillEverything);
            config.reset();
        }
        QVERIFY(!config.isQueryDataReady());
        QCOMPARE(missingLogged(), TwelveMissing);
        // Every call logs again.
        QVERIFY(!config.isQueryDataReady());
        QCOMPARE(missingLogged(), TwelveMissing);
    }

    void readyWhenTheWantedRepliesAreIn_data()
    {
        QTest::addColumn<QList<int>>("replied");
        QTest::addColumn<QList<int>>("refused");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QStringList>("missing");

        // Indices of the twelve wanted queries. Index 11 is the scan, and 4, 9, 10, 15, 16 and 18
        // are not wanted.
        const QList<int> twelve{0, 1, 2, 3, 5, 6, 7, 8, 12, 13, 14, 17};
        QList<int> withoutVersion = twelve;
        withoutVersion.removeAll(17);
        QTest::newRow("all twelve") << twelve << QList<int>() << true << QStringList();
        QTest::newRow("scan reply does not count") << (twelve + QList<int>{11}) << QList<int>() << true << QStringList();
        QTest::newRow("version missing") << withoutVersion << QList<int>() << false << QStringList{"AT+VER is 0"};
        // The module's refusal is its answer: asked again, it would refuse again.
        QTest::newRow("version refused") << withoutVersion << QList<int>{17} << true << QStringList();
        // Replies and refusals at unwanted indices only: all twelve are still missing, in the same
        // order as after a reset.
        QTest::newRow("only replies nobody wants")
            << QList<int>{4, 9, 10, 11, 15, 16, 18} << QList<int>{4, 11} << false << TwelveMissing;
    }

    void readyWhenTheWantedRepliesAreIn()
    {
        QFETCH(QList<int>, replied);
        QFETCH(QList<int>, refused);
        QFETCH(bool, ready);
        QFETCH(QStringList, missing);
        CWiFiConfig config;
        // update hands the record to the callback, so the flags are set directly, with no line
        // parsed.
        config.update([&](SCmdProcData& s) {
            for (int index : replied)
                s.queryReplied[index] = true;
            for (int index : refused)
                s.settingRefused[index] = true;
        });
        QCOMPARE(config.isQueryDataReady(), ready);
        QCOMPARE(missingLogged(), missing);
    }

    // Everything starts over, the station's link and addresses too: they were the last device's.
    void resetKeepsNothing()
    {
        CWiFiConfig config;
        config.update(fillEverything);
        config.infoReadOnce = config.autoScanStarted = config.powerNoticeShown = config.powerConfirmed = true;
        config.setSystemMode(WIFI_SYS_MODE_CONFIG);
        config.reset();

        // Compares every rendered field with a freshly built object's, so a field that reset
        // leaves behind shows by name.
        QCOMPARE(fields(config.snapshot()), fields(CWiFiConfig().snapshot()));
        QVERIFY(config.snapshot().apList.empty());
        QVERIFY(!config.infoReadOnce && !config.autoScanStarted && !config.powerNoticeShown && !config.powerConfirmed);
    }

    // The system mode is the atomic one: stored as given, copied into every snapshot, and not
    // taken from what an update leaves in the record.
    void systemModeIsStoredApart()
    {
        CWiFiConfig config;
        // Any int cast to the mode type is stored as given and read back unchanged.
        config.setSystemMode(WIFI_SYS_MODE(7));
        QCOMPARE(config.snapshot().sysMode, 7);
        int seen = 0;
        config.update([&seen](SCmdProcData& s) {
            // The callback sees the stored mode copied into the record; the NMEA value it writes
            // back is then ignored, while its mainState change is kept.
            seen = s.sysMode;
            s.sysMode = WIFI_SYS_MODE_NMEA;
            s.mainState = WIFI_MAIN_RUN_JOB;
        });
        QCOMPARE(seen, 7);
        QCOMPARE(config.getSystemMode(), WIFI_SYS_MODE(7));
        QCOMPARE(config.snapshot().mainState, int(WIFI_MAIN_RUN_JOB));
    }

    void receivedLineIsLoggedPrintable()
    {
        CWiFiConfig config;
        // The received text ends in CR LF; the log shows those two as the escapes \r\n and then
        // ends with a real newline.
        config.cmdProc(">AT+VER\r\n");
        const QStringList logged = LogCapture::take();
        QVERIFY2(logged.size() == 1 && logged.first().startsWith("cmdProc [Original WiFi Sentence]>AT+VER\\r\\n\n"),
                 qPrintable(logged.join('\n')));
    }
};

QTEST_MAIN(TestWiFiConfig)
#include "tst_wificonfig.moc"
