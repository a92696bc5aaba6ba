#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "StandInMsgBoxShower.h"
#include "WindowSimFixture.h"

#include <QtTest>
#include <memory>
#include <utility>

using namespace WiFiScope;

namespace {

const QByteArray SwitchIn = "$PDBG,163,1,,,,,,*14";
const QByteArray Leave = "$PDBG,163,0,,,,,,*15";
// The opening read's queries, in the order they go.
const QByteArrayList Queries = {"AT+WLANEN", "AT+OPMODE",  "AT+APSSID",  "AT+SECMODE", "AT+PSK",    "AT+SYSIPSET",
                                "AT+TCPPORT", "AT+APCHAN", "AT+VER",     "AT+SYSIP",   "AT+DHCPDEN", "AT+DHCPCEN"};
const QByteArrayList Apply = {"AT+APSSID=Quayside", "AT+WAPPLY"};
// The scan, and the line that marks the end of its list.
const QByteArrayList Scan = {"AT+SCAN", "WiFiScanEnd"};
const QByteArray HeldNote = "Wi-Fi answer lines held";
const int TickLimit = 400;

enum JOB : int
{
    JOB_OPENING_READ = 0,   // the read of the module after Connect
    JOB_PROGRAM_MODULE = 1, // Program Wi-Fi Module with a new SSID, after the opening read
};

// What a hold of the device did, as the window and the simulator saw it.
struct SHold
{
    int64_t outOfNmea = 0;   // the seconds at whose end the device was in its module's mode
    QStringList besideConnect; // the texts beside Connect while the jobs held the device
};

} // namespace

// However the transponder's Wi-Fi module answers, or fails to, the Wi-Fi jobs hold the device
// out of its NMEA mode, where it reports no position, only as long as their limits allow, run
// once, and give the device back on its answer to the leave. The window on the simulated Q-375,
// ticked on its seconds with the codec clock in step: a module's late answer is late on both.
class TestMainWindowWiFiBound : public QObject
{
    Q_OBJECT

private:
    WindowSimFixture m_fixture;
    WindowSimRig& m_rig = m_fixture.rig;
    WiFiRestTicker& m_ticks = m_fixture.ticks;
    std::shared_ptr<CStandInMsgBoxShower> m_boxes;
    Ui::AisConfiguration* m_ui = nullptr;
    // The module's held answers let go in this row: each held answer has its own note.
    int m_answersLetGo = 0;

    AisConfiguration& window() { return m_rig.window(); }
    CWiFiConfig& wifi() { return m_rig.device().getWiFiConfig(); }
    CWiFiJobEngine& engine() { return window().wifiJobEngine(); }
    const SMsgTextResource& text() { return window().view()->msgText(); }
    QString moduleSilent() { return text().wifiModuleSilent.arg(CWiFiJobEngine::ModuleSilenceSeconds); }


    // Connected, the simulator told the commands, and detected with the power notice answered
    // Ok; the window's own boxes kept from here. The opening read is under way.
    bool connectAndDetect(const QStringList& simArguments, const QByteArrayList& commands)
    {
        if (!m_rig.connectSim(2, simArguments))
            return false;
        for (const QByteArray& line : commands) {
            if (!m_rig.sim().commandTaken(line))
                return false;
        }
        m_ui = m_rig.ui();
        if (!m_ticks.detectFrom(WindowSimRig::Start) || !m_rig.boxesAnswered())
            return false;
        m_boxes = std::make_shared<CStandInMsgBoxShower>();
        window().setMsgBoxShower(m_boxes);
        return true;
    }

    // A device that took the leave answers within its second, with its sentences if nothing
    // else: its second runs on its own clock, which the ticks do not step.
    void awaitAnswerToLeave()
    {
        const QList<TestEnv::SimProcess::SLogLine> log = m_rig.sim().log();
        int leave = -1;
        for (int i = 0; i < log.size(); ++i) {
            if (log[i].kind == "in" && log[i].text.startsWith(Leave))
                leave = i;
        }
        if (leave < 0)
            return;
        for (int i = leave + 1; i < log.size(); ++i) {
            if (log[i].kind == "out" || log[i].text.contains("switch back to NMEA mode ignored"))
                return;
        }
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<TestEnv::SimProcess::SLogLine> now = m_rig.sim().log();
                for (int i = leave + 1; i < now.size(); ++i) {
                    if (now[i].kind == "out")
                        return true;
                }
                return false;
            },
            WindowSimRig::WaitMs));
        QVERIFY(m_ticks.settle());
    }

    // Ticks in step until the jobs rest with the device back, or the window has closed; each
    // answer of a held module let go the seconds given after its line went. The close button
    // is pressed once the jobs have held the device for the seconds given. A module whose reply
    // never ends sends on in each of those seconds: its lines come on its own clock.
    void tickUntilRest(SHold* hold, int late = -1, int closeAt = -1, bool streams = false)
    {
        // When the held answer's line went; 0 while none is held.
        int64_t heldAt = 0;
        for (int i = 0; i < TickLimit; ++i) {
            const int taken = m_rig.bytesTaken();
            QVERIFY(m_ticks.tickInLockstep());
            if (streams && wifi().getSystemMode() == WIFI_SYS_MODE_CONFIG && m_rig.sim().loggedCount("out", ">AT+") > 0)
                QVERIFY(moduleHeardAgain(taken));
            awaitAnswerToLeave();
            if (QTest::currentTestFailed() || !window().isVisible())
                return;
            if (wifi().getSystemMode() == WIFI_SYS_MODE_CONFIG)
                ++hold->outOfNmea;
            if (engine().holdsDevice() && !hold->besideConnect.contains(m_ui->lblConntStatus->text()))
                hold->besideConnect << m_ui->lblConntStatus->text();
            if (hold->outOfNmea == closeAt && std::exchange(closeAt, -1) >= 0) {
                QTest::mouseClick(m_ui->btnWinCtrlClose, Qt::LeftButton);
                // The leave the close sends is on its way before the next tick, however the
                // link's thread is scheduled: its wait counts from that tick.
                QVERIFY(m_ticks.settle());
            }
            if (heldAt == 0 && m_rig.sim().loggedCount("note", HeldNote) > m_answersLetGo)
                heldAt = m_ticks.now();
            if (heldAt != 0 && m_ticks.now() - heldAt >= late - 1) {
                letHeldAnswerGo();
                heldAt = 0;
            }
            if (m_ticks.atRest() && !engine().holdsDevice())
                return;
        }
        QFAIL("the Wi-Fi jobs did not rest");
    }

    // A module that talks on its own clock has been heard since the link had taken the bytes
    // counted.
    [[nodiscard]] bool moduleHeardAgain(int taken)
    {
        return QTest::qWaitFor([&] { return m_rig.bytesTaken() > taken; }, WindowSimRig::WaitMs);
    }

    // The module's first held answer let go. Counted as it is given, not as it is seen held: the
    // link may send its next line, and have that answer held, before the row looks again.
    void letHeldAnswerGo()
    {
        QVERIFY(m_rig.sim().commandTaken("wifi-hold step"));
        ++m_answersLetGo;
    }

    // Client mode chosen on the Wi-Fi page and its chain at rest, then a scan asked and ticked
    // until the module is given time on its access point, when the job owes it no answer. The
    // log's size before the scan was asked.
    void scanUntilSettling(int* mark)
    {
        SHold opening;
        tickUntilRest(&opening);
        window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        m_boxes->answer = QMessageBox::Yes;
        m_ui->rdbWiFiClient->click();
        QVERIFY(m_rig.boxesAnswered());
        SHold chain;
        tickUntilRest(&chain);
        QCOMPARE(m_boxes->notes(), QStringList());
        *mark = m_rig.sentMark();
        QTest::mouseClick(m_ui->btnWiFiCfgClientRefresh, Qt::LeftButton);
        for (int i = 0; i < TickLimit; ++i) {
            const SCmdProcData s = wifi().snapshot();
            if (s.cfgType == WIFI_CFG_CLIENT_SCAN && s.subState == CWiFiJobEngine::LINK_SETTLE)
                return;
            QVERIFY(m_ticks.tickInLockstep());
        }
        QFAIL("the scan did not reach its settling");
    }

    // The jobs rest: nothing more goes to the device by itself, however long the ticks go on.
    void staysAtRest()
    {
        const int switches = m_rig.receivedCount("$PDBG,163,1,");
        const int atLines = m_rig.receivedCount("AT+");
        for (int i = 0; i < 2 * CWiFiJobEngine::ModuleSilenceSeconds; ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QCOMPARE(m_rig.receivedCount("$PDBG,163,1,"), switches);
        QCOMPARE(m_rig.receivedCount("AT+"), atLines);
        QVERIFY(m_ticks.atRest());
    }

private slots:
    void initTestCase() { m_fixture.startCase(); }

    void cleanup()
    {
        m_answersLetGo = 0;
        QVERIFY(m_fixture.endRow());
    }

    // A silent, echo-only or half-answering module holds the device for its limit and no
    // more, once; a slow one is held as long as its answers take, within the whole job's limit.
    // The device answers the leave at once, with whatever reply the module left open: no
    // clock decides it, and the leave goes once.
    void holdIsBounded_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<QByteArrayList>("commands");
        QTest::addColumn<int>("late");
        QTest::addColumn<QByteArrayList>("atLines");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<int>("outAtLeast");
        QTest::addColumn<int>("outAtMost");

        const int silence = int(CWiFiJobEngine::ModuleSilenceSeconds);
        const int whole = int(CWiFiJobEngine::JobLimitSeconds);
        QTest::newRow("silent module, the opening read")
            << int(JOB_OPENING_READ) << QStringList{"--wifi-silent"} << QByteArrayList() << -1
            << QByteArrayList{"AT+WLANEN"} << true << silence << silence + 3;
        QTest::newRow("echo-only module, the opening read, the leave answered [WIFI] with its reply open")
            << int(JOB_OPENING_READ) << QStringList{"--wifi-unfinished", "--leave-answer", "wifi"} << QByteArrayList()
            << -1 << QByteArrayList{"AT+WLANEN"} << true << silence << silence + 3;
        QTest::newRow("module answering half its lines, the opening read, the leave answered by sentences alone")
            << int(JOB_OPENING_READ) << QStringList{"--wifi-half", "--leave-answer", "none"} << QByteArrayList()
            << -1 << QByteArrayList{"AT+WLANEN", "AT+OPMODE"} << true << silence << silence + 3;
        // A module without one of the queries: its refusal is its answer, and the read ends.
        QTest::newRow("module refusing one of its queries, the opening read")
            << int(JOB_OPENING_READ) << QStringList{"--wifi-refuse", "AT+VER"} << QByteArrayList() << -1 << Queries
            << false << 1 << 10;
        QTest::newRow("module answering 3 s late, the opening read")
            << int(JOB_OPENING_READ) << QStringList() << QByteArrayList{"wifi-hold on"} << 3 << Queries << false
            << 3 * int(Queries.size()) << 4 * int(Queries.size()) + 3;
        QTest::newRow("module answering 8 s late, the opening read")
            << int(JOB_OPENING_READ) << QStringList() << QByteArrayList{"wifi-hold on"} << 8 << Queries << false
            << 8 * int(Queries.size()) << whole - 1;
        QTest::newRow("echo-only module, Program Wi-Fi Module")
            << int(JOB_PROGRAM_MODULE) << QStringList() << QByteArrayList{"wifi-unfinished on"} << -1
            << QByteArrayList{Apply.front()} << true << silence << silence + 3;
        // Sentences that came with a wrong checksum, as on a noisy line, are still the device's output.
        QTest::newRow("sound module, Program Wi-Fi Module, the leave answered by sentences of wrong checksums")
            << int(JOB_PROGRAM_MODULE) << QStringList() << QByteArrayList{"leave-answer none", "bad-checksums on"}
            << -1 << Apply + Queries << false << 1 << 10;
        // The module's lines and the device's answer to the leave, each ended by CR alone.
        QTest::newRow("sound module, Program Wi-Fi Module, every line ending in CR alone, the leave answered [WIFI]")
            << int(JOB_PROGRAM_MODULE) << QStringList() << QByteArrayList{"line-end cr", "leave-answer wifi"} << -1
            << Apply + Queries << false << 1 << 10;
        QTest::newRow("module answering 8 s late, Program Wi-Fi Module")
            << int(JOB_PROGRAM_MODULE) << QStringList() << QByteArrayList{"wifi-hold on"} << 8 << Apply + Queries
            << false << 8 * int(Apply.size() + Queries.size()) << whole - 1;
    }

    void holdIsBounded()
    {
        QFETCH(int, job);
        QFETCH(QStringList, simArguments);
        QFETCH(QByteArrayList, commands);
        QFETCH(int, late);
        QFETCH(QByteArrayList, atLines);
        QFETCH(bool, stopped);
        QFETCH(int, outAtLeast);
        QFETCH(int, outAtMost);
        const bool read = job == JOB_OPENING_READ;
        QVERIFY(connectAndDetect(simArguments, read ? commands : QByteArrayList()));
        int mark = 0;
        if (!read) {
            SHold opening;
            tickUntilRest(&opening);
            QVERIFY(!QTest::currentTestFailed());
            window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
            m_boxes->texts.clear();
            mark = m_rig.sentMark();
            m_ui->edtWifiCfgSSID->setText("Quayside");
            QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
            // The job's own lines and the leave's answer are the row's: the device first answers
            // who it is as a sound one does, since a version of a wrong checksum names no unit.
            QVERIFY(m_ticks.tickUntilAnswered());
            for (const QByteArray& line : commands)
                QVERIFY(m_rig.sim().commandTaken(line));
        }
        SHold hold;
        tickUntilRest(&hold, late);
        QVERIFY(!QTest::currentTestFailed());

        QVERIFY2(hold.outOfNmea >= outAtLeast && hold.outOfNmea <= outAtMost,
                 qPrintable(QString("out of NMEA mode for %1 s").arg(hold.outOfNmea)));
        QCOMPARE(m_rig.sentSince(mark, SwitchIn), QByteArrayList{SwitchIn} + atLines + QByteArrayList{Leave});
        QCOMPARE(hold.besideConnect, QStringList{read ? text().readWork.held : text().wifiHeld});
        QCOMPARE(m_ui->lblConntStatus->text(), QString());
        const QString readSilent = text().readWork.moduleSilent.arg(CWiFiJobEngine::ModuleSilenceSeconds);
        QStringList boxes;
        if (stopped && read)
            boxes << readSilent;
        else if (stopped)
            boxes << moduleSilent() + "\n" + text().wifiUnacknowledged.arg("SSID (AT+APSSID): not acknowledged");
        else if (!read)
            boxes << text().wifiSettingsTaken;
        QCOMPARE(m_boxes->texts, boxes);
        QVERIFY(LogCapture::take().filter("did not answer the switch back to NMEA mode").isEmpty());
        // An opening read that gave up says so on Home, as its box did.
        if (read)
            QCOMPARE(m_ui->lblHomeWiFiWaiting->text(), stopped ? readSilent : text().determiningModule);
        QCOMPARE(m_ui->lblHomeWiFiWaiting->isHidden(), !stopped || !read);
        staysAtRest();
        QCOMPARE(m_boxes->texts, boxes);
    }

    // The device leaves its module's mode by itself while a job runs (here the leave typed on
    // Serial Data while the scan lets the module settle), answered as it leaves or, as after a
    // restart, with its sentences alone: the job has nothing left to do. It ends on that
    // answer, in that tick and with a word, not at a limit; the window never says that the
    // jobs hold a device that is back in its NMEA mode.
    void deviceLeavingEndsTheJob_data()
    {
        QTest::addColumn<QString>("leaveAnswer");
        QTest::newRow("answered as it leaves") << "exit";
        QTest::newRow("answered with its sentences alone") << "none";
    }

    void deviceLeavingEndsTheJob()
    {
        QFETCH(QString, leaveAnswer);
        QVERIFY(connectAndDetect({"--leave-answer", leaveAnswer}, {}));
        int mark = 0;
        scanUntilSettling(&mark);
        QVERIFY(!QTest::currentTestFailed());
        m_ui->edtSendCommand->setText(Leave);
        QTest::mouseClick(m_ui->btnSendCommand, Qt::LeftButton);
        // Its sentences come on its own clock, which the ticks do not step.
        QVERIFY(QTest::qWaitFor([this] { return wifi().getSystemMode() == WIFI_SYS_MODE_NMEA; },
                                WindowSimRig::WaitMs));
        QVERIFY(m_ticks.settle());
        const int64_t answeredAt = m_ticks.now();
        SHold hold;
        tickUntilRest(&hold);
        QVERIFY(!QTest::currentTestFailed());

        QCOMPARE(m_ticks.now() - answeredAt, 1);
        QCOMPARE(hold.outOfNmea, 0);
        QCOMPARE(hold.besideConnect, QStringList());
        QCOMPARE(m_rig.sentSince(mark, SwitchIn), QByteArrayList{SwitchIn} + Scan + QByteArrayList{Leave});
        QCOMPARE(m_boxes->notes(), QStringList{text().scanWork.deviceLeft});
        QCOMPARE(m_ui->lblConntStatus->text(), QString());
        staysAtRest();
        QCOMPARE(m_boxes->notes(), QStringList{text().scanWork.deviceLeft});
    }

    // A status reply of the device that comes late, after its read has ended, while the scan
    // lets the module settle: an answer of the device to the program's own query, not the
    // device leaving its module's mode. The job goes on to its end, and says nothing.
    void lateReplyIsNoLeave()
    {
        QVERIFY(connectAndDetect({}, {}));
        SHold opening;
        tickUntilRest(&opening);
        QVERIFY(!QTest::currentTestFailed());
        // Diagnostics asks for the status; the device's answer is held, and the read ends
        // unanswered once the page is left.
        QVERIFY(m_rig.sim().commandTaken("reply-hold status on"));
        window().updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        for (int i = 0; i <= AisConfiguration::StatusQueryIntervalSeconds; ++i)
            QVERIFY(m_ticks.tickInLockstep());
        window().updateCurPageDisp(AisConfiguration::PAGE_HOME);
        for (int i = 0; i <= AisConfiguration::StatusQueryIntervalSeconds && window().isExchangeUnderWay(); ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(!window().isExchangeUnderWay());
        int mark = 0;
        scanUntilSettling(&mark);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(m_rig.sim().commandTaken("reply-hold status off"));
        QVERIFY(m_ticks.settle());
        QCOMPARE(wifi().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        SHold hold;
        tickUntilRest(&hold);
        QVERIFY(!QTest::currentTestFailed());

        QCOMPARE(m_rig.sentSince(mark, SwitchIn),
                 QByteArrayList{SwitchIn} + Scan + QByteArrayList{"AT+STALINK"} + Queries + QByteArrayList{Leave});
        QCOMPARE(m_boxes->notes(), QStringList());
        QCOMPARE(hold.besideConnect, QStringList{text().scanWork.held});
        QCOMPARE(LogCapture::take().filter("A reply of the device in its Wi-Fi module's mode, late").size(), 1);
    }

    // The computer is suspended while Program Wi-Fi Module waits for the module's answer to
    // its first line, and the answer is read only after the first tick on waking (the steady
    // clock has jumped by the suspend). No limit is decided before what the device sent
    // meanwhile is read: the module is not blamed for the computer's sleep. The device was out
    // of its NMEA mode all the while: a suspend past the whole job's limit ends the job there.
    void suspendDecidesNothingTheDeviceAnswered_data()
    {
        QTest::addColumn<int>("suspend");
        QTest::addColumn<QByteArrayList>("atLines");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("a minute") << 60 << Apply + Queries << QStringList{"The Wi-Fi module took the settings."};
        // Stopped as the apply is about to go.
        QTest::newRow("past the whole job's limit")
            << int(CWiFiJobEngine::JobLimitSeconds) << QByteArrayList{Apply.front()}
            << QStringList{"The Wi-Fi setting did not end within 150 s: it was stopped.\nPlease try again."};
    }

    void suspendDecidesNothingTheDeviceAnswered()
    {
        QFETCH(int, suspend);
        QFETCH(QByteArrayList, atLines);
        QFETCH(QStringList, boxes);
        QVERIFY(connectAndDetect({}, {}));
        SHold opening;
        tickUntilRest(&opening);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(m_rig.sim().commandTaken("wifi-hold on"));
        window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        const int mark = m_rig.sentMark();
        m_ui->edtWifiCfgSSID->setText("Quayside");
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        for (int i = 0; i < TickLimit && m_rig.sim().loggedCount("note", HeldNote) == 0; ++i)
            QVERIFY(m_ticks.tickInLockstep());
        // The answer owed, and seen owed; then the suspend, and the first tick on waking.
        QVERIFY(m_ticks.tickInLockstep());
        m_ticks.suspend(suspend);
        letHeldAnswerGo();
        QTRY_VERIFY_WITH_TIMEOUT(wifi().snapshot().settingAcked[SATCommandSet::AT_APSSID], WindowSimRig::WaitMs);
        // A job past its limit on waking sends nothing more, though the next tick is late.
        if (suspend >= CWiFiJobEngine::JobLimitSeconds)
            QTRY_VERIFY_WITH_TIMEOUT(m_rig.device().getLink()->isTxIdle(), WindowSimRig::WaitMs);
        SHold hold;
        tickUntilRest(&hold, 1);
        QVERIFY(!QTest::currentTestFailed());

        QCOMPARE(m_rig.sentSince(mark, SwitchIn), QByteArrayList{SwitchIn} + atLines + QByteArrayList{Leave});
        QCOMPARE(m_boxes->texts, boxes);
        QCOMPARE(hold.besideConnect, QStringList{text().wifiHeld});
    }


    // A device that takes no leave while its module talks on (a reply that never ends): the
    // leave goes its times and the window says so once. Then it rests, however long the module
    // talks: no leave more, no box more, and the jobs are not said to hold the device.
    void ignoredLeavesAreSaidOnce()
    {
        QVERIFY(connectAndDetect({"--wifi-endless", "--ignore-leave"}, {}));
        SHold hold;
        tickUntilRest(&hold, -1, -1, true);
        QVERIFY(!QTest::currentTestFailed());
        QByteArrayList sent{SwitchIn, "AT+WLANEN"};
        for (int i = 0; i < CWiFiJobEngine::LeaveAttempts; ++i)
            sent << Leave;
        QCOMPARE(m_rig.sentSince(0, SwitchIn), sent);
        const QStringList boxes{text().readWork.moduleSilent.arg(CWiFiJobEngine::ModuleSilenceSeconds),
                                text().leaveUnanswered};
        QCOMPARE(m_boxes->texts, boxes);

        for (int i = 0; i < 2 * CWiFiJobEngine::LeaveLimitSeconds; ++i) {
            const int taken = m_rig.bytesTaken();
            QVERIFY(m_ticks.tickInLockstep());
            QVERIFY(moduleHeardAgain(taken));
            QVERIFY(m_ticks.settle());
            QVERIFY(!engine().holdsDevice());
            QVERIFY(m_ui->lblConntStatus->text() != text().readWork.held);
        }
        QCOMPARE(m_rig.sentSince(0, SwitchIn), sent);
        QCOMPARE(m_boxes->texts, boxes);
    }

    // A module whose reply never ends: the device is back in NMEA mode within the limits; and
    // a close during the hold stops the job, sends the leave first and closes the window once
    // the device has answered it.
    void endlessReply_data()
    {
        QTest::addColumn<int>("closeAt");
        QTest::newRow("left to its limit") << -1;
        QTest::newRow("the window closed during the hold") << 5;
    }

    void endlessReply()
    {
        QFETCH(int, closeAt);
        QVERIFY(connectAndDetect({"--wifi-endless"}, {}));
        SHold hold;
        tickUntilRest(&hold, -1, closeAt, true);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(m_rig.sentSince(0, SwitchIn), (QByteArrayList{SwitchIn, "AT+WLANEN", Leave}));
        QVERIFY(m_rig.sim().loggedCount("out", "wlan0: link check") > 0);
        QVERIFY(hold.outOfNmea < CWiFiJobEngine::JobLimitSeconds);
        if (closeAt < 0) {
            QVERIFY(hold.outOfNmea <= CWiFiJobEngine::ModuleSilenceSeconds + 3);
            QCOMPARE(m_boxes->texts,
                     QStringList{text().readWork.moduleSilent.arg(CWiFiJobEngine::ModuleSilenceSeconds)});
            QVERIFY(window().isVisible());
            QTest::mouseClick(m_ui->btnWinCtrlClose, Qt::LeftButton);
            QVERIFY(!window().isVisible());
            return;
        }
        QVERIFY(!window().isVisible());
        QVERIFY(hold.outOfNmea <= closeAt + 2);
        QCOMPARE(m_boxes->texts, QStringList{text().readWork.closing.arg(CWiFiJobEngine::LeaveLimitSeconds)});
        QCOMPARE(wifi().getSystemMode(), WIFI_SYS_MODE_NMEA);
    }

    // A close during a job whose device takes no leave: the window closes at the bound its box
    // named, and says first that the device may still be in its Wi-Fi setting mode, as the
    // jobs would have: closing, it never leaves the user to think the device back.
    void closeBeforeTheDeviceIsBack()
    {
        const int closeAt = 5;
        QVERIFY(connectAndDetect({"--wifi-unfinished", "--ignore-leave"}, {}));
        SHold hold;
        tickUntilRest(&hold, -1, closeAt);
        QVERIFY(!QTest::currentTestFailed());
        // The jobs give the last leave up on the bound's own tick; their word read, the window
        // goes on the next.
        QVERIFY(window().isVisible());
        QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(!window().isVisible());
        QByteArrayList sent{SwitchIn, "AT+WLANEN"};
        for (int i = 0; i < CWiFiJobEngine::LeaveAttempts; ++i)
            sent << Leave;
        QCOMPARE(m_rig.sentSince(0, SwitchIn), sent);
        QCOMPARE(m_boxes->texts,
                 (QStringList{text().readWork.closing.arg(CWiFiJobEngine::LeaveLimitSeconds), text().leaveUnanswered}));
        QVERIFY(hold.outOfNmea <= closeAt + CWiFiJobEngine::LeaveLimitSeconds + 1);
    }

    // A close while the jobs await the answer to a leave they sent before it, from a device
    // that takes none: the jobs give the leave up before the bound the close named. The window
    // waits until the user has read what they say (the device may still be in its Wi-Fi
    // setting mode), once, and closes then.
    void closeWaitsForTheLeaveGivenUp()
    {
        QVERIFY(connectAndDetect({"--wifi-unfinished", "--ignore-leave"}, {}));
        const QByteArray leave = "$PDBG,163,0,";
        const int leavesBefore = m_rig.receivedCount(leave);
        for (int i = 0; i < TickLimit && m_rig.receivedCount(leave) < leavesBefore + 2; ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QCOMPARE(m_rig.receivedCount(leave), leavesBefore + 2);
        m_boxes->holdNotes = true;
        QTest::mouseClick(m_ui->btnWinCtrlClose, Qt::LeftButton);
        const QString closing = text().readWork.closing.arg(CWiFiJobEngine::LeaveLimitSeconds);
        QCOMPARE(m_boxes->texts, QStringList{closing});
        QVERIFY(m_boxes->answerOpen(QMessageBox::Ok));
        for (int i = 0; i < TickLimit && !engine().leaveUnanswered(); ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(engine().leaveUnanswered());
        QTRY_VERIFY_WITH_TIMEOUT(m_boxes->isOpen(), WindowSimRig::WaitMs);
        QCOMPARE(m_boxes->texts.last(), text().leaveUnanswered);
        for (int i = 0; i < 2; ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(window().isVisible());
        QVERIFY(m_boxes->answerOpen(QMessageBox::Ok));
        // Closed on a tick once the answer has been taken.
        for (int i = 0; i < 3 && window().isVisible(); ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(!window().isVisible());
        QCOMPARE(m_boxes->texts, (QStringList{closing, text().leaveUnanswered}));
        QCOMPARE(m_rig.receivedCount(leave), leavesBefore + CWiFiJobEngine::LeaveAttempts);
    }

    // The computer is suspended past the close's bound while the device's answer to the leave
    // is on its way (its sentences, read only after the first tick on waking): that tick
    // decides nothing, and the window closes on the answer, with no word that the device may
    // not be back and no leave more.
    void suspendAfterCloseDecidesNothing()
    {
        QVERIFY(connectAndDetect({"--wifi-unfinished", "--leave-answer", "none"}, {}));
        for (int i = 0; i < TickLimit && m_rig.receivedCount("AT+WLANEN") == 0; ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(m_rig.sim().commandTaken("silence on"));
        const int mark = m_rig.sentMark();
        QTest::mouseClick(m_ui->btnWinCtrlClose, Qt::LeftButton);
        QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(m_rig.sim().waitForLog("in", Leave));
        QVERIFY(m_ticks.tickInLockstep());
        m_ticks.suspend(CWiFiJobEngine::LeaveLimitSeconds);
        QVERIFY(window().isVisible());
        QVERIFY(m_rig.sim().commandTaken("silence off"));
        QTRY_COMPARE_WITH_TIMEOUT(wifi().getSystemMode(), WIFI_SYS_MODE_NMEA, WindowSimRig::WaitMs);
        QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(!window().isVisible());
        QCOMPARE(m_boxes->texts, QStringList{text().readWork.closing.arg(CWiFiJobEngine::LeaveLimitSeconds)});
        QCOMPARE(m_rig.sentSince(mark, Leave), QByteArrayList{Leave});
    }

    // A device that misses leaves: each is sent again the limit after it went out, at most
    // the named times; one that takes none is said to be perhaps still in its module's mode,
    // with what to do, in a box and beside Connect, and the window is free again.
    void leaveSentAgain_data()
    {
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<QByteArrayList>("commands");
        QTest::addColumn<int>("leaves");
        QTest::addColumn<bool>("answered");
        QTest::newRow("the first leave missed") << QStringList() << QByteArrayList{"ignore-leave once"} << 2 << true;
        QTest::newRow("every leave missed") << QStringList{"--ignore-leave"} << QByteArrayList()
                                            << CWiFiJobEngine::LeaveAttempts << false;
    }

    void leaveSentAgain()
    {
        QFETCH(QStringList, simArguments);
        QFETCH(QByteArrayList, commands);
        QFETCH(int, leaves);
        QFETCH(bool, answered);
        QVERIFY(connectAndDetect(simArguments, commands));
        SHold hold;
        tickUntilRest(&hold);
        QVERIFY(!QTest::currentTestFailed());
        QByteArrayList expected = QByteArrayList{SwitchIn} + Queries;
        for (int i = 0; i < leaves; ++i)
            expected << Leave;
        QCOMPARE(m_rig.sentSince(0, SwitchIn), expected);
        // The read takes a few seconds, each missed leave its limit and a tick or two.
        const int64_t read = 8;
        const int64_t missed = leaves - int(answered);
        QVERIFY2(hold.outOfNmea > missed * CAnswerWait::LimitSeconds
                     && hold.outOfNmea <= read + missed * (CAnswerWait::LimitSeconds + 2),
                 qPrintable(QString("out of NMEA mode for %1 s").arg(hold.outOfNmea)));
        QCOMPARE(hold.besideConnect, QStringList{text().readWork.held});
        QVERIFY(m_ui->btnCommConnt->isEnabled());
        if (answered) {
            QCOMPARE(m_boxes->texts, QStringList());
            QCOMPARE(m_ui->lblConntStatus->text(), QString());
            QVERIFY(!engine().leaveUnanswered());
            return;
        }
        QCOMPARE(m_boxes->texts, QStringList{text().leaveUnanswered});
        QVERIFY(engine().leaveUnanswered());
        QVERIFY(m_ui->lblConntStatus->text().contains(text().silentInWiFi.section('\n', 1)));
        QVERIFY(!m_ui->lblConntStatus->text().contains(text().readWork.held));
        // Nothing more is sent to a device that takes no leave.
        staysAtRest();
        QCOMPARE(m_rig.sentSince(0, SwitchIn).count(Leave), leaves);
    }
};

QTEST_MAIN(TestMainWindowWiFiBound)
#include "tst_mainwindowwifibound.moc"
