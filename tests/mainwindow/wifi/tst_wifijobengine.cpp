#include "LogCapture.h"
#include "WiFiFakeHost.h"
#include "device/CWiFiConfig.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"

#include <QtTest>
#include <algorithm>
#include <iterator>

using namespace WiFiScope;

namespace {

// The engine on a fake window, with a small scripted module that answers what was sent after
// each tick, one tick late as a real one would be.
struct Rig
{
    struct SModule
    {
        bool silent = false;        // the module answers none of its lines
        bool readable = true;       // its query replies hold their values
        bool ignoresSwitch = false; // the device answers no switch of its mode
        bool takesSwitches = true; // applies a mode control's on/off, mode and DHCP switches
        bool associated = true;    // the client's link status
        bool scans = true;         // answers the scan with its list
        bool tellsLink = true;     // answers the link status query
        // Answered as the module words it, through the reply parser, when not empty.
        QByteArray linkAnswer;
        // The setting lines are marked sent and then taken, as the device link and the parser do.
        bool marksSettings = false;
        // The access point's name its query reply gives; none when empty.
        std::string apSsid;
        bool wlanEnabled = true;
        int opMode = WIFI_OP_MODE_ACCESS_POINT;
        int dhcpServer = 1;
        int dhcpClient = 0;
    };

    CWiFiConfig wifi;
    WiFiFakeHost host{wifi};
    CWiFiJobEngine engine{wifi, host};
    SModule module;
    int answered = 0;

    SCmdProcData state() const { return wifi.snapshot(); }

    void tick()
    {
        host.windowTick();
        engine.tick();
        answer();
        host.now += 1;
    }

    // Ticks until the engine rests (state 5, no job, device back in NMEA mode and the waiting
    // panel hidden), at most limit.
    bool tickUntilRest(int limit = 300)
    {
        for (int i = 0; i < limit; ++i) {
            tick();
            const SCmdProcData s = state();
            if (s.mainState == WIFI_MAIN_PENDING && s.cfgType == 0 && s.sysMode == WIFI_SYS_MODE_NMEA
                && !host.waiting)
                return true;
        }
        return false;
    }

    // Ticks until the host has sent so many lines, at most limit; the seconds it took.
    int64_t secondsUntilSent(int lines, int limit = 300)
    {
        const int64_t from = host.now;
        for (int i = 0; i < limit && host.sent.size() < lines; ++i)
            tick();
        return host.now - from;
    }

    int count(const QString& word) const
    {
        return int(std::count_if(host.sent.begin(), host.sent.end(),
                                 [&word](const QString& sent) { return sent.startsWith(word); }));
    }

    void answer()
    {
        const bool modulePending = answered < host.sent.size();
        for (; answered < host.sent.size(); ++answered)
            answerOne(host.sent[answered]);
        // Every line sent so far is answered, as the device link sees it.
        if (modulePending && !module.silent)
            answerUpTo(host.tickets);
    }

    // The module's answer to the lines up to the ticket.
    void answerUpTo(uint64_t ticket)
    {
        wifi.update([ticket](SCmdProcData& s) {
            ++s.moduleAnswers;
            s.answeredTicket = ticket;
        });
    }

    void answerOne(const QString& sent)
    {
        if (sent == "switch 1" || sent == "leave") {
            if (!module.ignoresSwitch)
                wifi.setSystemMode(sent == "leave" ? WIFI_SYS_MODE_NMEA : WIFI_SYS_MODE_CONFIG);
            return;
        }
        if (module.silent)
            return;
        if (sent == "link" && !module.linkAnswer.isEmpty()) {
            wifi.cmdProc(">AT+STALINK\r\n");
            wifi.cmdProc(("+ok=" + module.linkAnswer + "\r\n").constData());
            return;
        }
        if (module.marksSettings)
            markTaken(sent);
        const SModule m = module;
        wifi.update([&sent, m, this](SCmdProcData& s) {
            if (sent == "query") {
                for (SATCommandSet::INDEX query : BASIC_INFO_QUERIES)
                    s.queryReplied[query] = m.readable;
                s.wlanEnabled = m.wlanEnabled;
                s.opMode = m.opMode;
                s.dhcpServer = m.dhcpServer;
                s.dhcpClient = m.dhcpClient;
                if (!m.apSsid.empty()) {
                    std::copy(m.apSsid.begin(), m.apSsid.end(), std::begin(s.apSettings.ssid));
                    s.apSettings.held |= AP_SSID;
                }
            } else if (sent.startsWith("join")) {
                s.settingAcked[SATCommandSet::AT_STA] = true;
            } else if (sent.startsWith("setup") || sent.startsWith("security")) {
                s.settingAcked[SATCommandSet::AT_WAPPLY] = true;
            } else if (sent.startsWith("mode")) {
                s.settingAcked[SATCommandSet::AT_WAPPLY] = true;
                const QStringList words = sent.split(' ');
                if (m.takesSwitches) {
                    module.wlanEnabled = words[1] == "1";
                    module.opMode = words[2].toInt();
                    module.dhcpServer = module.opMode == WIFI_OP_MODE_ACCESS_POINT ? 1 : 0;
                    module.dhcpClient = module.opMode == WIFI_OP_MODE_CLIENT ? 1 : 0;
                }
            } else if (sent == "scan") {
                s.scanDone = m.scans;
            } else if (sent == "link" && m.tellsLink) {
                s.linkStatus = m.associated ? 1 : 2;
                s.linkCheck = m.associated;
            } else if (sent == "factory") {
                s.settingAcked[SATCommandSet::AT_APPLY] = true;
            }
        });
    }

    // The lines of the setting sent, by their commands, sent and acknowledged.
    void markTaken(const QString& sent)
    {
        using AT = SATCommandSet;
        QList<AT::INDEX> commands;
        if (sent.startsWith("join"))
            commands = {AT::AT_STA};
        else if (sent.startsWith("security"))
            commands = {AT::AT_SECMODE, AT::AT_WAPPLY};
        else if (sent.startsWith("setup"))
            commands = {AT::AT_APSSID, AT::AT_WAPPLY};
        else if (sent.startsWith("mode"))
            commands = {AT::AT_WLANEN, AT::AT_OPMODE, AT::AT_SYSAPPLY, AT::AT_WAPPLY};
        wifi.update([&commands](SCmdProcData& s) {
            for (AT::INDEX command : commands)
                s.settingSent[command] = s.settingAcked[command] = true;
        });
    }

    // A connection whose first query has run: the engine rests and the pages are filled.
    bool settle()
    {
        return tickUntilRest() && (host.sent.clear(), answered = 0, host.pagesFilled = 0, true);
    }
};

QString job(const SCmdProcData& s)
{
    return QString("main %1 job %2").arg(s.mainState).arg(s.cfgType);
}

} // namespace

class TestWiFiJobEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LogCapture::start(); }
    void init() { LogCapture::take(); }

    void deviceWithoutModuleSendsNothing()
    {
        Rig rig;
        rig.host.wifiModule = false;
        for (int i = 0; i < 100; ++i)
            rig.tick();
        QCOMPARE(rig.host.sent, QStringList());
        QCOMPARE(rig.host.waitingShown, 0);
    }

    // The device in its module's mode and not answering the leave, while detection is not
    // complete or at rest: told to leave, and again each time the limit has passed since the
    // last leave went out, nothing the link held going before it; after the last, taken as in
    // NMEA mode, and at rest that is said once. Never told again and again.
    void unansweredLeaveIsSentAgainThenGivenUp_data()
    {
        QTest::addColumn<int>("detectState");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("detection not complete") << 1 << QStringList();
    }

    // A link lost during a job: while the device's switch is awaited or it is in its module's
    // mode, it is taken as held for the next link; at rest, back in NMEA mode, it is not.
    void lossKeepsTheHold_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("held");
        QTest::newRow("its switch in awaited") << 0 << true;
        QTest::newRow("in its module's mode") << 2 << true;
        QTest::newRow("at rest") << -1 << false;
    }

    void lossKeepsTheHold()
    {
        QFETCH(int, ticks);
        QFETCH(bool, held);
        Rig rig;
        QVERIFY(rig.tickUntilRest());
        if (ticks >= 0) {
            rig.engine.startJob(WIFI_CFG_QUERY);
            rig.engine.tick();
            for (int i = 0; i < ticks; ++i)
                rig.tick();
            QVERIFY(rig.engine.holdsDevice());
            QCOMPARE(rig.wifi.getSystemMode() == WIFI_SYS_MODE_CONFIG, ticks > 0);
        }
        rig.engine.keepModuleModeCauseAcrossLoss();
        QCOMPARE(rig.engine.leaveUnanswered(), held);
    }

    // At rest, a device found in its module's mode by no switch of the engine's was switched by
    // hand: it is left there, said as such, and nothing goes to it until it is heard back.
    void switchByHandLeftAtRest()
    {
        Rig rig;
        QVERIFY(rig.settle());
        // The opening read's leave answered.
        rig.tick();
        const QStringList sent = rig.host.sent;
        rig.wifi.setSystemMode(WIFI_SYS_MODE_CONFIG);
        for (int i = 0; i < 3 * CAnswerWait::LimitSeconds; ++i)
            rig.tick();
        rig.engine.startJob(WIFI_CFG_QUERY);
        for (int i = 0; i < 3; ++i)
            rig.tick();
        // The job asked for is dropped before it sends anything.
        QStringList lines = rig.host.sent;
        lines.removeAll("resetTx");
        QCOMPARE(lines, sent);
        QCOMPARE(rig.host.boxes, QStringList());
        QCOMPARE(int(rig.engine.moduleModeCause()), int(CWiFiJobEngine::MODULE_MODE_BY_HAND));
        QVERIFY(!rig.engine.holdsDevice());
        rig.wifi.setSystemMode(WIFI_SYS_MODE_NMEA);
        rig.engine.forgetModuleModeCause();
        rig.engine.startJob(WIFI_CFG_QUERY);
        rig.tick();
        QVERIFY(rig.host.sent.size() > sent.size());
    }

    void unansweredLeaveIsSentAgainThenGivenUp()
    {
        QFETCH(int, detectState);
        QFETCH(QStringList, boxes);
        Rig rig;
        if (detectState == 5)
            QVERIFY(rig.settle());
        rig.host.detectState = detectState;
        // A device being detected has no module known yet.
        rig.host.wifiModule = detectState == 5;
        rig.module.ignoresSwitch = true;
        const int waitingShown = rig.host.waitingShown;
        rig.wifi.setSystemMode(WIFI_SYS_MODE_CONFIG);
        // The leave has not left the link's queue: its limit has not begun.
        rig.host.ticketDone = rig.host.tickets;
        for (int i = 0; i < 3 * CAnswerWait::LimitSeconds; ++i)
            rig.tick();
        QCOMPARE(rig.host.sent, QStringList({"leave"}));
        QCOMPARE(rig.state().sysMode, int(WIFI_SYS_MODE_CONFIG));
        rig.host.ticketDone.reset();
        for (int attempt = 1; attempt <= CWiFiJobEngine::LeaveAttempts; ++attempt) {
            const int64_t gone = rig.host.now;
            const int sent = rig.host.sent.size();
            while (rig.host.sent.size() == sent && rig.state().sysMode == WIFI_SYS_MODE_CONFIG
                   && rig.host.now - gone < 100)
                rig.tick();
            QVERIFY(rig.host.now - gone > CAnswerWait::LimitSeconds);
            QVERIFY(rig.host.now - gone <= CAnswerWait::LimitSeconds + 2);
            QCOMPARE(rig.state().sysMode,
                     int(attempt < CWiFiJobEngine::LeaveAttempts ? WIFI_SYS_MODE_CONFIG : WIFI_SYS_MODE_NMEA));
        }
        for (int i = 0; i < 100; ++i)
            rig.tick();
        QCOMPARE(rig.host.sent, QStringList({"leave", "resetTx", "leave", "resetTx", "leave"}));
        QCOMPARE(LogCapture::take().filter("did not answer the switch back to NMEA mode").size(),
                 CWiFiJobEngine::LeaveAttempts - 1);
        QCOMPARE(rig.host.waitingShown, waitingShown);
        QCOMPARE(rig.host.boxes, boxes);
        QCOMPARE(rig.engine.leaveUnanswered(), true);
        QVERIFY(!rig.engine.holdsDevice());
    }

    // The device answers the second leave: nothing is said, nothing is sent after it.
    void leaveAnsweredWhenSentAgain()
    {
        Rig rig;
        rig.module.ignoresSwitch = true;
        rig.wifi.setSystemMode(WIFI_SYS_MODE_CONFIG);
        rig.host.detectState = 1;
        rig.host.wifiModule = false;
        while (rig.count("leave") < 2 && rig.host.now < 1700000100)
            rig.tick();
        rig.wifi.setSystemMode(WIFI_SYS_MODE_NMEA);
        for (int i = 0; i < 100; ++i)
            rig.tick();
        QCOMPARE(rig.host.sent, QStringList({"leave", "resetTx", "leave"}));
        QVERIFY(!rig.engine.leaveUnanswered());
        QVERIFY(!rig.engine.holdsDevice());
    }

    // A device that never answers the switch into its module's mode: one switch, then, the
    // limit after it went out, one give-up said once, the device left in NMEA mode, and the
    // pages free as after a run that was stopped.
    void unansweredSwitchIsGivenUpOnce()
    {
        Rig rig;
        rig.module.ignoresSwitch = true;
        rig.tick();
        QCOMPARE(rig.host.sent, QStringList({"switch 1"}));
        QVERIFY(rig.host.waiting);
        const int64_t givenUpAfter = rig.secondsUntilSent(2);
        QVERIFY(givenUpAfter > CAnswerWait::LimitSeconds);
        QVERIFY(givenUpAfter <= CAnswerWait::LimitSeconds + 2);
        QCOMPARE(rig.host.sent, QStringList({"switch 1", "leave"}));
        QCOMPARE(rig.host.boxes, QStringList({"2 Warning: Read: no switch in"}));
        QCOMPARE(job(rig.state()), QString("main %1 job 0").arg(WIFI_MAIN_PENDING));
        QCOMPARE(rig.state().sysMode, int(WIFI_SYS_MODE_NMEA));
        QVERIFY(!rig.host.waiting);
        QVERIFY(rig.wifi.runGivenUp);
        for (int i = 0; i < 600; ++i)
            rig.tick();
        QCOMPARE(rig.host.sent, QStringList({"switch 1", "leave"}));
        QCOMPARE(rig.host.boxes.size(), 1);
        QCOMPARE(LogCapture::take().filter("did not answer the switch into its Wi-Fi module's mode").size(), 1);
    }

    // A device whose answers come late, but within the limit: each switch goes out once.
    void lateAnswerToTheSwitchIsTaken()
    {
        Rig rig;
        rig.module.ignoresSwitch = true;
        rig.tick();
        for (int i = 0; i < CAnswerWait::LimitSeconds - 1; ++i)
            rig.tick();
        rig.wifi.setSystemMode(WIFI_SYS_MODE_CONFIG);
        rig.tick();
        QCOMPARE(rig.host.sent, QStringList({"switch 1", "query"}));
        rig.module.ignoresSwitch = false;
        QVERIFY(rig.tickUntilRest());
        QCOMPARE(rig.host.sent, QStringList({"switch 1", "query", "leave"}));
        QVERIFY(rig.host.boxes.isEmpty());
    }

    // The computer is suspended while a switch of the device's mode awaits its answer, which is
    // read only after the first tick on waking: the switch is answered, neither given up nor
    // sent again.
    void suspendDecidesNoSwitch_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("into its module's mode") << int(WIFI_SYS_MODE_CONFIG)
                                                << QStringList({"switch 1", "query", "leave"});
        QTest::newRow("back to NMEA mode") << int(WIFI_SYS_MODE_NMEA) << QStringList({"leave"});
    }

    void suspendDecidesNoSwitch()
    {
        QFETCH(int, target);
        QFETCH(QStringList, sent);
        Rig rig;
        // The leave of a device found in its module's mode while being detected.
        if (target == WIFI_SYS_MODE_NMEA) {
            rig.wifi.setSystemMode(WIFI_SYS_MODE_CONFIG);
            rig.host.detectState = 1;
            rig.host.wifiModule = false;
        }
        rig.module.ignoresSwitch = true;
        rig.tick();
        rig.tick();
        rig.host.now += 10 * CAnswerWait::LimitSeconds;
        rig.tick();
        rig.wifi.setSystemMode(WIFI_SYS_MODE(target));
        rig.module.ignoresSwitch = false;
        // Being detected, the jobs do not run: the device back is the end.
        if (target == WIFI_SYS_MODE_NMEA) {
            for (int i = 0; i < 2 * CAnswerWait::LimitSeconds; ++i)
                rig.tick();
        } else {
            QVERIFY(rig.tickUntilRest());
        }
        QCOMPARE(rig.host.sent, sent);
        QCOMPARE(rig.host.boxes, QStringList());
        QVERIFY(!rig.engine.leaveUnanswered());
    }

    // The first ticks of a connection query the module by themselves and fill the pages once;
    // the job runs on the tick the device confirms the mode.
    void firstQueryFillsThePagesOnce()
    {
        Rig rig;
        rig.tick();
        QCOMPARE(rig.host.sent, QStringList({"switch 1"}));
        QVERIFY(rig.host.waiting);
        rig.tick();
        QCOMPARE(rig.host.sent.last(), QString("query"));
        QCOMPARE(rig.state().subState, 2);
        rig.tick();
        QCOMPARE(job(rig.state()), QString("main %1 job 0").arg(WIFI_MAIN_RESET));
        QCOMPARE(rig.host.pagesFilled, 1);
        QVERIFY(rig.wifi.infoReadOnce);
        rig.tick();
        rig.tick();
        QCOMPARE(rig.host.sent, QStringList({"switch 1", "query", "leave"}));
        QCOMPARE(job(rig.state()), QString("main %1 job 0").arg(WIFI_MAIN_PENDING));
        QVERIFY(!rig.host.waiting);
        QCOMPARE(rig.host.pagesFilled, 1);
    }

    // Client mode with the DHCP server on: the repair keeps the module on, in client mode.
    void repairKeepsTheModuleOn()
    {
        Rig rig;
        rig.module.opMode = WIFI_OP_MODE_CLIENT;
        rig.module.dhcpServer = 1;
        rig.module.dhcpClient = 0;
        QVERIFY(rig.tickUntilRest());
        QCOMPARE(rig.count("mode"), 1);
        QCOMPARE(rig.host.sent.filter("mode"), QStringList({"mode 1 1"}));
        // Client mode chosen and on: a scan follows, then the query that finds it repaired.
        QCOMPARE(rig.host.sent.filter(QRegularExpression("^(switch|query|mode|scan)")),
                 QStringList({"switch 1", "query", "mode 1 1", "scan", "query"}));
    }

    // Switches the module reported as no number are not known: nothing is written in their name.
    void unknownSwitchesAreNotRepaired()
    {
        Rig rig;
        rig.module.dhcpServer = WIFI_DHCP_UNKNOWN;
        rig.module.dhcpClient = WIFI_DHCP_UNKNOWN;
        QVERIFY(rig.tickUntilRest());
        QCOMPARE(rig.count("mode"), 0);
    }

    // A module that never takes its DHCP switches is repaired once per connection, not for ever.
    void stubbornModuleIsRepairedOnce()
    {
        Rig rig;
        rig.module.takesSwitches = false;
        rig.module.dhcpServer = 0;
        rig.module.dhcpClient = 1;
        QVERIFY(rig.tickUntilRest());
        for (int i = 0; i < 300; ++i)
            rig.tick();
        QCOMPARE(rig.count("mode"), 1);
        QCOMPARE(rig.count("query"), 2);
        QCOMPARE(job(rig.state()), QString("main %1 job 0").arg(WIFI_MAIN_PENDING));
        QVERIFY(rig.host.boxes.isEmpty());
        QVERIFY(LogCapture::take().join('\n').contains("Operation mode still invalid after its repair"));

        // A new connection gets its one repair again.
        rig.wifi.reset();
        QVERIFY(rig.tickUntilRest());
        QCOMPARE(rig.count("mode"), 2);
    }

    void scanCountsLinkQueries_data()
    {
        QTest::addColumn<bool>("associated");
        QTest::addColumn<int>("linkQueries");
        QTest::addColumn<QString>("logged");
        // The first answer that shows the link, or none, is the answer.
        QTest::newRow("associated") << true << 1 << "[wifiClientScanProc] WiFi connect Success";
        QTest::newRow("not associated") << false << 1 << "[wifiClientScanProc] WiFi connect Fail";
    }

    void scanCountsLinkQueries()
    {
        QFETCH(bool, associated);
        QFETCH(int, linkQueries);
        QFETCH(QString, logged);
        Rig rig;
        QVERIFY(rig.settle());
        rig.module.associated = associated;
        rig.engine.startJob(WIFI_CFG_CLIENT_SCAN);
        QVERIFY(rig.tickUntilRest());
        QCOMPARE(rig.count("scan"), 1);
        QCOMPARE(rig.count("link"), linkQueries);
        QCOMPARE(rig.host.apListShown, 1);
        QVERIFY(rig.host.boxes.isEmpty());
        QVERIFY(LogCapture::take().join('\n').contains(logged));
        // The chain ends with a query run that refreshes the page.
        QCOMPARE(rig.host.sent.filter(QRegularExpression("^(scan|query)")), QStringList({"scan", "query"}));
        QCOMPARE(rig.host.pagesFilled, 1);
    }

    // The module settles more than 9 s after the scan before its link is asked.
    void scanWaitsForTheModuleToSettle()
    {
        Rig rig;
        QVERIFY(rig.settle());
        rig.engine.startJob(WIFI_CFG_CLIENT_SCAN);
        for (int i = 0; i < 4; ++i)
            rig.tick();
        QCOMPARE(rig.host.sent, QStringList({"switch 1", "scan"}));
        const int64_t ready = rig.state().stepTime;
        QVERIFY(ready > 0);
        while (rig.host.now - ready <= CWiFiJobEngine::LinkSettleSeconds) {
            rig.tick();
            QCOMPARE(rig.count("link"), 0);
        }
        rig.tick();
        QCOMPARE(rig.count("link"), 1);
    }

    void failedJoinTellsTheUser_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("leave") << CWiFiJobEngine::LeaveSSID << QStringList();
        // An open network: no password to check.
        QTest::newRow("join") << "Dock"
                              << QStringList({"0 Information: Connect fail.\nPlease try again!\nDid not join Dock."});
    }

    void failedJoinTellsTheUser()
    {
        QFETCH(QString, ssid);
        QFETCH(QStringList, boxes);
        Rig rig;
        QVERIFY(rig.settle());
        rig.module.associated = false;
        rig.engine.clientAPCntData().ssid = ssid.toStdString();
        rig.engine.clientAPCntData().security = "NONE";
        rig.engine.startJob(WIFI_CFG_CLIENT_CONNECT);
        QVERIFY(rig.tickUntilRest());
        QCOMPARE(rig.host.sent.filter(QRegularExpression("^(join|link|query)")),
                 QStringList({"join " + ssid, "link", "query"}));
        QCOMPARE(rig.host.boxes, boxes);
    }

    // A successful join to a network the scan did not list ends on its first link answer, and
    // tells nothing.
    void joinedNetworkShowsNoBox()
    {
        Rig rig;
        QVERIFY(rig.settle());
        rig.engine.clientAPCntData().ssid = "Dock";
        rig.engine.startJob(WIFI_CFG_CLIENT_CONNECT);
        QVERIFY(rig.tickUntilRest());
        QCOMPARE(rig.count("link"), 1);
        QVERIFY(rig.host.boxes.isEmpty());
    }

    // A full 32-character SSID has no NUL in the record: it goes out whole and alone.
    void setupSendsTheFormThenReadsBack()
    {
        Rig rig;
        QVERIFY(rig.settle());
        const QByteArray ssid(int(sizeof rig.host.form.ssid), 'S');
        std::copy(ssid.begin(), ssid.end(), rig.host.form.ssid);
        std::copy_n("192.168.4.1", 12, rig.host.form.ip);
        rig.engine.startJob(WIFI_CFG_AP_SETUP);
        QVERIFY(rig.tickUntilRest());
        QCOMPARE(rig.host.sent, QStringList({"switch 1", "setup " + QString(ssid), "query", "leave"}));
        QCOMPARE(rig.host.pagesFilled, 1);
        // Taken and read back, said once the device is back.
        QCOMPARE(rig.host.boxes, QStringList({"0 Information: Settings taken"}));
    }

    // The window closes during a job, or while it is only posted: the job ends there, its
    // queued lines dropped and the device told to leave; nothing is said, nothing runs again,
    // and the jobs hold the device until it has answered.
    void closeStopsTheJob_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("posted") << 0 << QStringList({"resetTx", "leave"});
        QTest::newRow("running") << 2 << QStringList({"switch 1", "setup ", "resetTx", "leave"});
    }

    void closeStopsTheJob()
    {
        QFETCH(int, ticks);
        QFETCH(QStringList, sent);
        Rig rig;
        QVERIFY(rig.settle());
        rig.module.silent = true;
        rig.engine.startJob(WIFI_CFG_AP_SETUP);
        for (int i = 0; i < ticks; ++i)
            rig.tick();
        rig.module.ignoresSwitch = true;
        (void)rig.engine.stopForClose();
        QCOMPARE(rig.host.sent, sent);
        QVERIFY(rig.engine.holdsDevice());
        for (int i = 0; i < 3; ++i)
            rig.tick();
        QCOMPARE(rig.engine.holdsDevice(), ticks > 0);
        rig.wifi.setSystemMode(WIFI_SYS_MODE_NMEA);
        rig.tick();
        QVERIFY(!rig.engine.holdsDevice());
        QVERIFY(!rig.wifi.jobHoldsLink());
        for (int i = 0; i < 100; ++i)
            rig.tick();
        QCOMPARE(rig.host.sent, sent);
        QCOMPARE(rig.host.boxes, QStringList());
        QVERIFY(!rig.host.waiting);
    }

    // The module restarts: the job leaves the mode itself, so the query that follows enters it
    // again.
    void factoryResetEntersTheModeAgain()
    {
        Rig rig;
        QVERIFY(rig.settle());
        rig.engine.startJob(WIFI_CFG_FACTORY_RESET);
        QVERIFY(rig.tickUntilRest());
        QCOMPARE(rig.host.sent, QStringList({"switch 1", "factory", "leave", "switch 1", "query", "leave"}));
    }

    // The mode control sends what the page shows; client mode on is followed by a scan.
    void modeControlFollowsThePage_data()
    {
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<int>("radio");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("off") << false << int(WIFI_OP_MODE_CLIENT) << QStringList({"mode 0 1", "query"});
        QTest::newRow("access point") << true << int(WIFI_OP_MODE_ACCESS_POINT) << QStringList({"mode 1 0", "query"});
        QTest::newRow("client") << true << int(WIFI_OP_MODE_CLIENT) << QStringList({"mode 1 1", "scan", "query"});
    }

    void modeControlFollowsThePage()
    {
        QFETCH(bool, switchOn);
        QFETCH(int, radio);
        QFETCH(QStringList, chain);
        Rig rig;
        QVERIFY(rig.settle());
        rig.host.switchOn = switchOn;
        rig.host.modeRadio = radio;
        rig.engine.startJob(WIFI_CFG_MODE_CTRL);
        QVERIFY(rig.tickUntilRest());
        QCOMPARE(rig.host.sent.filter(QRegularExpression("^(mode|scan|query)")), chain);
    }

    // A silent module: the limit after its first line went out unanswered the job stops, its
    // queued lines dropped, and the device is told to leave; one warning once the device is
    // back, the Home tile's text with it, and no new run however long the ticks go on.
    void silentModuleWarnsOnceThenRests()
    {
        Rig rig;
        rig.module.silent = true;
        rig.tick();
        rig.tick();
        QCOMPARE(rig.host.sent, QStringList({"switch 1", "query"}));
        // The first query has gone; the others wait for its answer.
        rig.host.ticketDone = rig.host.tickets - std::size(BASIC_INFO_QUERIES) + 1;
        const int64_t queried = rig.host.now - 1;
        while (rig.count("resetTx") == 0 && rig.host.now - queried < 100)
            rig.tick();
        QVERIFY(rig.host.now - queried > CWiFiJobEngine::ModuleSilenceSeconds);
        QVERIFY(rig.host.now - queried <= CWiFiJobEngine::ModuleSilenceSeconds + 2);
        QCOMPARE(rig.host.sent, QStringList({"switch 1", "query", "resetTx", "leave"}));
        QVERIFY(rig.host.waiting);
        QVERIFY(rig.host.boxes.isEmpty());

        // Said once the device has answered the leave that follows the stop; until then the
        // panel says that the device is being taken back.
        rig.tick();
        QCOMPARE(rig.host.waitingText, 1);
        QVERIFY(!rig.host.waiting);
        QCOMPARE(rig.host.boxes, QStringList({"2 Warning: Read: module silent 15 s"}));
        QCOMPARE(rig.engine.failure(), QString("Read: module silent 15 s"));
        QVERIFY(rig.wifi.runGivenUp);
        rig.host.sent.clear();
        for (int i = 0; i < 600; ++i)
            rig.tick();
        QCOMPARE(rig.host.boxes.size(), 1);
        QCOMPARE(job(rig.state()), QString("main %1 job 0").arg(WIFI_MAIN_PENDING));
        QCOMPARE(rig.host.sent, QStringList());
        QVERIFY(!rig.host.waiting);
        QCOMPARE(rig.host.waitingText, 0);
    }

    // A module that answers every line, but whose query replies never hold their values: the
    // query is asked again and again, and whatever it answers the device is given back at the
    // whole job's limit, with one warning.
    void answeringModuleIsBoundByTheJobLimit()
    {
        Rig rig;
        rig.module.readable = false;
        const int64_t started = rig.host.now;
        while (rig.count("resetTx") == 0 && rig.host.now - started < 2 * CWiFiJobEngine::JobLimitSeconds)
            rig.tick();
        QVERIFY(rig.host.now - started > CWiFiJobEngine::JobLimitSeconds);
        QVERIFY(rig.host.now - started <= CWiFiJobEngine::JobLimitSeconds + 2);
        QVERIFY(rig.count("query") > 2);
        QVERIFY(rig.tickUntilRest(3));
        QCOMPARE(rig.host.boxes, QStringList({"2 Warning: Read past 150 s"}));
        QCOMPARE(rig.count("switch"), 1);
    }

    // The power notice answered No while the first query runs (its box's loop goes on ticking):
    // the run stops there, its queued lines dropped, and the device is told to leave its
    // module's mode once.
    void powerRefusedDuringARunLeavesOnce()
    {
        Rig rig;
        rig.tick();
        rig.tick();
        QCOMPARE(rig.host.sent, QStringList({"switch 1", "query"}));
        rig.module.silent = true;
        rig.engine.setMainState(WIFI_MAIN_POWER_FAIL);
        for (int i = 0; i < 100; ++i)
            rig.tick();
        QCOMPARE(rig.host.sent, QStringList({"switch 1", "query", "resetTx", "leave"}));
        QCOMPARE(rig.state().sysMode, int(WIFI_SYS_MODE_NMEA));
        QCOMPARE(rig.state().mainState, int(WIFI_MAIN_POWER_FAIL));
        QVERIFY(!rig.host.waiting);
        QVERIFY(!rig.wifi.jobHoldsLink());
    }

    // A slow module that answers each line well past a sound module's pace, but within the
    // limit, is no time-out: its silence counts from the first line it has not answered, and
    // the whole query stays within the job's limit. One that stops answering is stopped the
    // limit after the line it left unanswered.
    void slowModuleIsNoTimeOut()
    {
        constexpr int64_t Late = CWiFiJobEngine::ModuleSilenceSeconds - 5;
        Rig rig;
        QVERIFY(rig.settle());
        rig.module.silent = true;
        rig.engine.startJob(WIFI_CFG_QUERY);
        rig.tick();
        rig.tick();
        QCOMPARE(rig.count("query"), 1);
        // Each query goes once the one before it has its answer.
        uint64_t ticket = rig.host.tickets - std::size(BASIC_INFO_QUERIES) + 1;
        rig.host.ticketDone = ticket;
        for (SATCommandSet::INDEX query : BASIC_INFO_QUERIES) {
            for (int i = 0; i < Late; ++i)
                rig.tick();
            if (query == SATCommandSet::AT_DHCPCEN)
                break;
            rig.wifi.update([query](SCmdProcData& s) { s.queryReplied[query] = true; });
            rig.answerUpTo(ticket++);
            rig.host.ticketDone = ticket;
        }
        QCOMPARE(rig.count("resetTx"), 0);
        const int64_t lastAnswer = rig.host.now - Late;
        while (rig.count("resetTx") == 0 && rig.host.now - lastAnswer < 2 * CWiFiJobEngine::ModuleSilenceSeconds)
            rig.tick();
        QVERIFY(rig.host.now - lastAnswer > CWiFiJobEngine::ModuleSilenceSeconds);
        QVERIFY(rig.host.now - lastAnswer <= CWiFiJobEngine::ModuleSilenceSeconds + 2);
    }

    // A setting job whose switch into the module's mode never leaves the link's queue sends
    // nothing, and owes no answer: the whole job's limit ends it, said once, and nothing
    // untaken is named.
    void unsentSettingIsSaid()
    {
        Rig rig;
        QVERIFY(rig.settle());
        rig.module.ignoresSwitch = true;
        rig.host.ticketDone = rig.host.tickets;
        rig.engine.startJob(WIFI_CFG_AP_SETUP);
        for (int i = 0; i < 3 * CWiFiJobEngine::JobLimitSeconds && rig.host.boxes.isEmpty(); ++i)
            rig.tick();
        QCOMPARE(rig.host.boxes, QStringList({"2 Warning: Job past 150 s"}));
        QCOMPARE(rig.host.sent.filter("setup"), QStringList());
        QCOMPARE(rig.count("resetTx"), 1);
        QCOMPARE(job(rig.state()), QString("main %1 job 0").arg(WIFI_MAIN_PENDING));
    }

    // A refusal is said for the job's own lines: one that comes late for a line the job did not
    // send, or for a read-back query that the read-back asks again, is not the job's.
    void refusalsAreTheJobsOwn_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QByteArrayList>("answer");
        QTest::addColumn<QStringList>("boxes");
        // The job's own settings taken, which is said.
        const QStringList taken{"0 Information: Settings taken"};
        QTest::newRow("a read-back query's, late")
            << int(WIFI_CFG_AP_SETUP) << "setup" << QByteArrayList{">AT+PSK", "+err"} << taken;
        QTest::newRow("an earlier job's setting, late")
            << int(WIFI_CFG_AP_SETUP) << "setup" << QByteArrayList{">AT+APSSID=Old Quay", "+err"} << taken;
        QTest::newRow("the scan's own, said at its end")
            << int(WIFI_CFG_CLIENT_SCAN) << "scan" << QByteArrayList{">AT+SCAN", "+err", ">WiFiScanEnd"}
            << QStringList{"2 Warning: Not taken:\nAT+SCAN: refused"};
        QTest::newRow("the join's link status, said at its end")
            << int(WIFI_CFG_CLIENT_CONNECT) << "link" << QByteArrayList{">AT+STALINK", "+err"}
            << QStringList{"2 Warning: Not taken:\nAT+STALINK: refused"};
    }

    void refusalsAreTheJobsOwn()
    {
        QFETCH(int, job);
        QFETCH(QString, sent);
        QFETCH(QByteArrayList, answer);
        QFETCH(QStringList, boxes);
        Rig rig;
        rig.host.texts.wifiNotTaken = "Not taken:\n%1";
        rig.host.texts.wifiRefused = "%1: refused";
        QVERIFY(rig.settle());
        rig.module.scans = false;
        rig.module.tellsLink = false;
        rig.engine.clientAPCntData() = {"Dock", "WPA2-PSK", "quayside", 0};
        rig.engine.startJob(WIFI_CFG_TYPE(job));
        for (int i = 0; i < 2 * CWiFiJobEngine::LinkSettleSeconds && rig.count(sent) == 0; ++i)
            rig.tick();
        QCOMPARE(rig.count(sent), 1);
        for (const QByteArray& line : answer)
            rig.wifi.cmdProc((line + "\r\n").constData());
        // A refused step ends its job at once, not at the module's limit.
        QVERIFY(rig.tickUntilRest(5));
        QCOMPARE(rig.host.boxes, boxes);
    }

    // The step flags of an earlier run do not carry a new job past its waits.
    void jobStartsOnCleanFlags()
    {
        Rig rig;
        QVERIFY(rig.settle());
        rig.module.silent = true;
        rig.wifi.setSystemMode(WIFI_SYS_MODE_CONFIG);
        rig.wifi.update([](SCmdProcData& s) {
            s.settingAcked[SATCommandSet::AT_WAPPLY] = true;
            s.subState = 5;
            s.pollCount = 11;
        });
        rig.engine.startJob(WIFI_CFG_AP_SETUP);
        for (int i = 0; i < 5; ++i)
            rig.tick();
        QCOMPARE(rig.host.sent.filter(QRegularExpression("^(setup|query)")), QStringList({"setup "}));
        QCOMPARE(rig.state().subState, 1);
        QCOMPARE(rig.state().cfgType, int(WIFI_CFG_AP_SETUP));
    }

    // The join's link is judged by the first field of the module's answer, the BSSID, against
    // the chosen network's scanned access points, whatever fields follow it: the first answer
    // that shows the link, or none, ends it. Linked elsewhere, it asks again, and then says the
    // join failed.
    void joinJudgedByTheBssid_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("linkQueries");
        QTest::addColumn<QStringList>("boxes");
        const QStringList failed{"0 Information: Connect fail.\nPlease try again!\nDid not join Harbour-Office."};
        QTest::newRow("BSSID and name") << QByteArray("02:1a:7e:10:00:02,Harbour-Office") << 1 << QStringList();
        QTest::newRow("BSSID, name and signal") << QByteArray("02:1A:7E:10:00:02,Harbour-Office,-63") << 1 << QStringList();
        QTest::newRow("BSSID alone") << QByteArray("02:1A:7E:10:00:03") << 1 << QStringList();
        QTest::newRow("BSSID between hyphens") << QByteArray("02-1A-7E-10-00-02,Harbour-Office") << 1 << QStringList();
        QTest::newRow("BSSID, then words after a blank")
            << QByteArray("02:1A:7E:10:00:02 Harbour-Office -63") << 1 << QStringList();
        QTest::newRow("a name another network's") << QByteArray("02:1A:7E:10:00:02,Dock") << 1 << QStringList();
        QTest::newRow("another network's access point")
            << QByteArray("0C:80:63:1A:2B:01,Harbour-Office,-40") << int(CWiFiJobEngine::LinkQueriesMax) << failed;
        QTest::newRow("an access point no scan listed")
            << QByteArray("11:22:33:44:55:66,Harbour-Office") << int(CWiFiJobEngine::LinkQueriesMax) << failed;
        QTest::newRow("not associated") << QByteArray("Not-Associated") << 1 << failed;
    }

    void joinJudgedByTheBssid()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, linkQueries);
        QFETCH(QStringList, boxes);
        Rig rig;
        QVERIFY(rig.settle());
        rig.wifi.update([](SCmdProcData& s) {
            s.apList = {{"Dock", -1, {{"Dock", "0c:80:63:1a:2b:01", 1, -40, "NONE"}}},
                        {"Harbour-Office",
                         -1,
                         {{"Harbour-Office", "02:1a:7e:10:00:02", 6, -63, "NONE"},
                          {"Harbour-Office", "02:1a:7e:10:00:03", 11, -70, "NONE"}}}};
        });
        rig.module.linkAnswer = answer;
        rig.engine.clientAPCntData() = {"Harbour-Office", "NONE", "", 1};
        rig.engine.startJob(WIFI_CFG_CLIENT_CONNECT);
        QVERIFY(rig.tickUntilRest());
        QCOMPARE(rig.count("link"), linkQueries);
        QCOMPARE(rig.host.boxes, boxes);
    }

    // A scan's answer answers its line: its list then owes its end within the module's limit,
    // counted from that answer, not from the scan's line.
    void scanListOwesItsEnd_data()
    {
        QTest::addColumn<int>("endAfter"); // seconds after the answer; -1 never
        QTest::newRow("its end 8 s after its answer, 8 s after the scan") << 8;
        QTest::newRow("no end") << -1;
    }

    void scanListOwesItsEnd()
    {
        QFETCH(int, endAfter);
        constexpr int Late = 8;
        Rig rig;
        QVERIFY(rig.settle());
        rig.module.silent = true;
        rig.engine.startJob(WIFI_CFG_CLIENT_SCAN);
        for (int i = 0; i < 5 && rig.count("scan") == 0; ++i)
            rig.tick();
        QCOMPARE(rig.count("scan"), 1);
        const uint64_t scanTicket = rig.host.tickets;
        for (int i = 0; i < Late; ++i)
            rig.tick();
        rig.wifi.cmdProc(">AT+SCAN\r\n", scanTicket);
        rig.wifi.cmdProc("+ok=\r\n", scanTicket);
        rig.wifi.cmdProc("Dock,0C:80:63:1A:2B:01,1,-40,NONE\r\n", scanTicket);
        const int64_t answered = rig.host.now;
        const int64_t bound = endAfter < 0 ? 3 * CWiFiJobEngine::ModuleSilenceSeconds : endAfter;
        while (rig.count("resetTx") == 0 && rig.host.now - answered < bound)
            rig.tick();
        if (endAfter < 0) {
            // Stopped the module's limit after the answer, said as silent.
            QVERIFY(rig.host.now - answered > CWiFiJobEngine::ModuleSilenceSeconds);
            QVERIFY(rig.host.now - answered <= CWiFiJobEngine::ModuleSilenceSeconds + 2);
            QVERIFY(rig.tickUntilRest(5));
            QCOMPARE(rig.host.boxes, QStringList({"2 Warning: Scan: module silent 15 s"}));
            return;
        }
        QCOMPARE(rig.count("resetTx"), 0);
        rig.wifi.cmdProc(">WiFiScanEnd\r\n", scanTicket);
        rig.module.silent = false;
        QVERIFY(rig.tickUntilRest());
        QCOMPARE(rig.count("resetTx"), 0);
        QCOMPARE(rig.count("link"), 1);
        QCOMPARE(rig.host.apListShown, 1);
        QCOMPARE(rig.host.boxes, QStringList());
    }

    // Once the module took a setting whole, by its answers, a stop in what follows (the scan
    // after the client switch, the read-back) says what it took and that it was not read back;
    // the page shows the module's mode and settings as last known, what it took among them.
    void takenSettingSaidWhenWhatFollowsStops_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("silentFrom"); // the job whose lines go unanswered
        QTest::addColumn<int>("modeShown");
        QTest::addColumn<QString>("ssidShown");
        QTest::newRow("join, its read-back") << int(WIFI_CFG_CLIENT_CONNECT) << int(WIFI_CFG_QUERY)
                                             << int(WIFI_OP_MODE_ACCESS_POINT) << "Old Quay";
        QTest::newRow("client switch, its scan") << int(WIFI_CFG_MODE_CTRL) << int(WIFI_CFG_CLIENT_SCAN)
                                                 << int(WIFI_OP_MODE_CLIENT) << "Old Quay";
        QTest::newRow("Apply, its read-back") << int(WIFI_CFG_AP_SETUP) << int(WIFI_CFG_QUERY)
                                              << int(WIFI_OP_MODE_ACCESS_POINT) << "Quayside";
    }

    void takenSettingSaidWhenWhatFollowsStops()
    {
        QFETCH(int, job);
        QFETCH(int, silentFrom);
        QFETCH(int, modeShown);
        QFETCH(QString, ssidShown);
        Rig rig;
        // The first read found the access point's name.
        rig.module.apSsid = "Old Quay";
        QVERIFY(rig.settle());
        rig.module.marksSettings = true;
        rig.engine.clientAPCntData() = {"Dock", "NONE", "", 0};
        rig.host.modeRadio = WIFI_OP_MODE_CLIENT;
        std::copy_n("Quayside", 9, rig.host.form.ssid);
        rig.host.form.held = AP_SSID;
        rig.engine.startJob(WIFI_CFG_TYPE(job));
        for (int i = 0; i < 100 && rig.state().cfgType != silentFrom; ++i)
            rig.tick();
        QCOMPARE(rig.state().cfgType, silentFrom);
        QCOMPARE(rig.count("query"), 0);
        rig.module.silent = true;
        QVERIFY(rig.tickUntilRest(3 * CWiFiJobEngine::ModuleSilenceSeconds));
        QCOMPARE(rig.host.boxes, QStringList({"2 Warning: Settings taken\nNot read back, silent 15 s"}));
        QCOMPARE(rig.host.modeRadio, modeShown);
        const SCmdProcData s = rig.state();
        QVERIFY(s.apSettings.holds(AP_SSID));
        QCOMPARE(QString::fromLatin1(s.apSettings.ssid), ssidShown);
        // Read again at the next opening of the page.
        QVERIFY(rig.wifi.runGivenUp);
    }

    // A link lost during a job says what the module took, by its answers, as a close does: of
    // the setting job, or of the chain's setting once it ended; nothing of a scan.
    void lostLinkSaysWhatWasTaken_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("at"); // the line sent, then the link lost
        QTest::addColumn<QString>("said");
        QTest::newRow("join, in its link check") << int(WIFI_CFG_CLIENT_CONNECT) << "link"
                                                 << "Link lost:\nSettings taken";
        QTest::newRow("Apply, in its read-back") << int(WIFI_CFG_AP_SETUP) << "query"
                                                 << "Link lost:\nSettings taken";
        QTest::newRow("scan") << int(WIFI_CFG_CLIENT_SCAN) << "link" << QString();
    }

    void lostLinkSaysWhatWasTaken()
    {
        QFETCH(int, job);
        QFETCH(QString, at);
        QFETCH(QString, said);
        Rig rig;
        QVERIFY(rig.settle());
        rig.module.marksSettings = true;
        rig.module.tellsLink = false;
        rig.engine.clientAPCntData() = {"Dock", "NONE", "", 0};
        std::copy_n("Quayside", 9, rig.host.form.ssid);
        rig.host.form.held = AP_SSID;
        rig.engine.startJob(WIFI_CFG_TYPE(job));
        for (int i = 0; i < 100 && rig.count(at) == 0; ++i)
            rig.tick();
        QCOMPARE(rig.count(at), 1);
        QCOMPARE(rig.engine.cutByLostLink(), said);
    }

    // A join that failed, cut in its read-back by a close: the close says the failure with what
    // the module took, as the join's end would, never the settings taken alone.
    void closeAfterAFailedJoinSaysIt()
    {
        Rig rig;
        QVERIFY(rig.settle());
        rig.module.marksSettings = true;
        rig.module.associated = false;
        rig.engine.clientAPCntData() = {"Dock", "WPA2-PSK", "s3cret", 0};
        rig.engine.startJob(WIFI_CFG_CLIENT_CONNECT);
        for (int i = 0; i < 100 && rig.count("query") == 0; ++i)
            rig.tick();
        QCOMPARE(rig.count("query"), 1);
        QCOMPARE(rig.engine.stopForClose(),
                 QString("Settings taken\nConnect fail.\nPlease try again!\nDid not join Dock. Check its password."));
    }
};

QTEST_GUILESS_MAIN(TestWiFiJobEngine)
#include "tst_wifijobengine.moc"
