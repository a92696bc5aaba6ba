#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "ResourceImages.h"
#include "SimFreshSecond.h"
#include "SimLinkSettle.h"
#include "WiFiRestTicker.h"
#include "WindowSimRig.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTabWidget>
#include <QtTest>
#include <memory>

namespace {

constexpr int WaitMs = WindowSimRig::WaitMs;
constexpr int64_t Start = WindowSimRig::Start;

// The seconds after a fault at which the stale table looks: the last live second, then each
// limit and the second before it. The fault ends after FaultEnds.
constexpr int64_t StaleLooks[] = {0, 1, 10, 11, 12, 13, 40, 41, 42, 45, 47, 48};
constexpr int64_t FaultEnds = 41;
// The first status query answered after the fault is taken over in this second.
constexpr int64_t LampsBack = 48;
constexpr int Never = 1000;

} // namespace

using namespace ResourceImages;

// The refresh loop against the simulated transponder, ticked by the test.
class TestMainWindowRefresh : public QObject
{
    Q_OBJECT

private:
    WindowSimRig m_rig;
    std::unique_ptr<BoxAnswerer> m_boxes;
    AisConfiguration* m_window = nullptr;
    Ui::AisConfiguration* m_ui = nullptr;

    CAisSentenceHandle& handle() { return m_rig.handle(); }
    COMM_VELK_DEV_STATE state() { return m_rig.state(); }
    void tickAt(int64_t seconds) { m_rig.tickAt(seconds); }
    QList<QByteArray> received(const QByteArray& from) { return m_rig.received(from); }
    int receivedCount(const QByteArray& part) { return m_rig.receivedCount(part); }
    bool detect(int64_t* now) { return m_rig.detect(now); }

    // One tick, and whatever it queued gone while connected: a limit counts from a query's going.
    bool tickSent(int64_t second)
    {
        tickAt(second);
        return QTest::qWaitFor(
            [&] {
                return !m_ui->btnCommConnt->isChecked()
                       || m_rig.device().txTicketDone() + 1 >= m_window->commSpaces()->nextTicket();
            },
            WaitMs);
    }

    // One tick of a device that answers the read at once: its system data's first lines are taken
    // before the ticks that judge it, however late the load lets them in.
    bool tickAnswered(int64_t second)
    {
        return tickSent(second)
               && (!m_window->isReading()
                   || QTest::qWaitFor([&] { return handle().isReadTextComing(); }, WaitMs));
    }

    bool connectSim(int model, const QStringList& extra = {})
    {
        const bool connected = m_rig.connectSim(model, extra);
        m_window = &m_rig.window();
        m_ui = m_rig.ui();
        return connected;
    }

    bool awaitFreshSecond(DeviceFixture::SimLinkSettle& settle)
    {
        return ::awaitFreshSecond(m_rig.sim(), settle, WaitMs);
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
        m_boxes = std::make_unique<BoxAnswerer>();
    }

    void init() { m_boxes->reset(); }

    void cleanup() { QVERIFY(m_rig.stop()); }

    void detectionAndTakeOver_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<QByteArray>>("querySet");
        QTest::addColumn<QString>("nmea1Input");
        QTest::newRow("UNIT-K-42") << 1
                                   << QList<QByteArray>{"$PQLX,Q,CFG,8117,,,*", "$PQLX,Q,CFG,108,,,*",
                                                        "$PQLX,Q,CFG,183,,,*", "$AIAIQ,VER*", "$PTST,,,,,16*"}
                                   << "NMEA 1 Input";
        QTest::newRow("Q-375") << 2
                               << QList<QByteArray>{"$PQLX,Q,CFG,8117,,,*", "$PQLX,Q,CFG,600,,,*",
                                                    "$PQLX,Q,CFG,183,,,*", "!AIAIQ,EPV*",
                                                    "$PQLX,Q,CFG,31,,,*", "$AIAIQ,VER*", "$PTST,,,,,16*"}
                               << "NMEA 1";
    }

    void detectionAndTakeOver()
    {
        QFETCH(int, model);
        QFETCH(QList<QByteArray>, querySet);
        QFETCH(QString, nmea1Input);
        QVERIFY(connectSim(model));

        tickAt(Start);
        QVERIFY(m_rig.sim().waitForLog("in", "$AIAIQ,VER*3C\\r\\n", WaitMs));
        const QList<QByteArray> probe = received("$PDBG,163,0,");
        QVERIFY2(probe.size() >= 2, probe.join(' ').constData());
        // The link closes it by the device's mode as it last knew it.
        QVERIFY2(probe[0].startsWith("$PDBG,163,0,,,,,,*15\\"), probe[0].constData());
        QCOMPARE(probe[1], QByteArray("$AIAIQ,VER*3C\\r\\n"));
        QVERIFY(QTest::qWaitFor([&] { return state() == DEV_STATE_MODEL_KNOWN; }, WaitMs));

        // Model shown at once; the read waits 5 s from the probe.
        tickAt(Start + 4);
        QCOMPARE(m_ui->lblCfgNmea1Input->text(), nmea1Input);
        QVERIFY(!m_window->isExchangeUnderWay());
        tickAt(Start + 5);
        QVERIFY(m_window->isReading());
        QVERIFY(m_rig.sim().waitForLog("in", "$PTST,,,,,16*", WaitMs));
        const QList<QByteArray> sent = received("$PQLX,Q,CFG,8117");
        QCOMPARE(sent.size(), querySet.size());
        for (int i = 0; i < querySet.size(); ++i)
            QVERIFY2(sent[i].startsWith(querySet[i]), sent[i].constData());

        // The replies come before the system data, which the device sends last: the read has its
        // whole answer, and the next tick shows it.
        QVERIFY(QTest::qWaitFor([&] { return state() == DEV_STATE_SYSTEM_DATA_END; }, WaitMs));
        tickAt(Start + 6);
        QCOMPARE(state(), DEV_STATE_CONFIG_SHOWN);
        QVERIFY(!m_window->isExchangeUnderWay());
        QVERIFY(handle().getCurrentConfig() == handle().getShownConfig());
        QCOMPARE(m_ui->lblConntStatus->text(), QString());
        // While its power question is open, nothing waits on the module.
        QVERIFY(m_ui->wgMainMenu->isEnabled());
        // The Wi-Fi module's model waits for its module's first read once its power was confirmed.
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_ui->wgMainMenu->isEnabled(), model == 1);
    }

    void powerQuestionOncePerConnection_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("wifiShown");
        QTest::newRow("Q-375, Ok") << 2 << int(QMessageBox::Ok) << true;
        QTest::newRow("Q-375, No") << 2 << int(QMessageBox::No) << false;
    }

    void powerQuestionOncePerConnection()
    {
        QFETCH(int, model);
        QFETCH(int, answer);
        QFETCH(bool, wifiShown);
        m_boxes->answer = QMessageBox::StandardButton(answer);
        QVERIFY(connectSim(model));
        WiFiRestTicker ticks(m_rig);
        QVERIFY(ticks.detectFrom(Start));
        QVERIFY(handle().getShownConfig().wifiModule);
        CWiFiConfig& wifi = m_window->commSpaces()->getDeviceComm().getWiFiConfig();
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, QStringList{m_window->view()->msgText().powerSupplyNote});
        QCOMPARE(wifi.powerConfirmed, wifiShown);
        QCOMPARE(!m_ui->btnMMWiFi->isHidden(), wifiShown);
        if (!wifiShown)
            QCOMPARE(wifi.snapshot().mainState, int32_t(WiFiScope::WIFI_MAIN_POWER_FAIL));
        // The module's first query, from the next tick on, holds the link until it ends.
        if (wifiShown) {
            QVERIFY(ticks.tick());
            QVERIFY(!m_window->enableDebugPortView(16, false));
            QVERIFY(ticks.tickUntilRest());
        }

        // A later read does not ask again.
        m_ui->btnDiagRefresh->click();
        QVERIFY(m_window->isReading());
        QVERIFY(ticks.settle());
        QVERIFY(ticks.tick());
        QVERIFY(!m_window->isExchangeUnderWay());
        QCOMPARE(m_boxes->texts.size(), 1);
    }

    // The port lost while the question is open: the late Ok is dropped, not kept for the next device.
    void powerAnswerAfterLostPortDropped()
    {
        // The box is answered here, late; the usual answerer comes back however the test ends.
        m_boxes.reset();
        const auto answererBack = qScopeGuard([this] { m_boxes = std::make_unique<BoxAnswerer>(); });
        QVERIFY(connectSim(2));
        bool unplugged = false;
        bool lossMissed = false;
        QDeadlineTimer lossDeadline;
        QTimer answerLate;
        answerLate.setInterval(20);
        connect(&answerLate, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (!unplugged) {
                unplugged = true;
                m_rig.sim().command("unplug");
                lossDeadline.setRemainingTime(WindowSimRig::WaitMs);
            } else if (!m_ui->btnCommConnt->isChecked()) {
                box->button(QMessageBox::Ok)->click();
            } else if (lossDeadline.hasExpired()) {
                // Never left open: the test fails on the loss not seen.
                lossMissed = true;
                box->button(QMessageBox::Ok)->click();
            }
        });
        answerLate.start();
        int64_t now = Start;
        // Read, its question left open over the window; then pulled, and answered.
        QVERIFY(detect(&now));
        QTRY_VERIFY_WITH_TIMEOUT(unplugged && m_window->msgBoxes().isIdle(), 3 * WaitMs);
        answerLate.stop();
        QVERIFY(unplugged);
        QVERIFY2(!lossMissed, "the lost port was not seen while the box was open");
        QVERIFY(!m_ui->btnCommConnt->isChecked());
        const CWiFiConfig& wifi = m_window->commSpaces()->getDeviceComm().getWiFiConfig();
        QVERIFY(!wifi.powerConfirmed);
        QVERIFY(!wifi.powerNoticeShown);
        QVERIFY(m_ui->btnMMWiFi->isHidden());
    }

    void noPowerQuestionWithoutModule()
    {
        QVERIFY(connectSim(1));
        int64_t now = Start;
        QVERIFY(detect(&now));
        QVERIFY(!handle().getShownConfig().wifiModule);
        QVERIFY(m_boxes->texts.isEmpty());
    }

    // A device that never answers is probed about every second tick, each time told first to
    // leave Wi-Fi configuration mode.
    void silentDeviceProbedEveryTwoSeconds()
    {
        QVERIFY(connectSim(1, {"--silence"}));
        for (int64_t second = Start; second <= Start + 5; ++second)
            tickAt(second);
        QVERIFY(QTest::qWaitFor([&] { return receivedCount("$AIAIQ,VER") == 3; }, WaitMs));
        QCOMPARE(receivedCount("$PDBG,163,0,"), 3);
        QCOMPARE(state(), DEV_STATE_LINK_SAVED);
    }

    void detectionGivenUp_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("fault");
        QTest::addColumn<QByteArray>("healing");
        QTest::addColumn<bool>("modelKnown");
        QTest::newRow("system data without end") << 1 << QStringList{"--no-dump-end"} << QByteArray("no-dump-end off")
                                                 << true;
        QTest::newRow("version cut short") << 1 << QStringList{"--cut-version"} << QByteArray("cut-version off")
                                           << false;
        QTest::newRow("version with a wrong checksum") << 1 << QStringList{"--bad-checksums"}
                                                       << QByteArray("bad-checksums off") << false;
    }

    // The computer sleeps while the system data after Connect is awaited: the sleep is not
    // counted, and the device is given up only once the limit has passed in waking time, and
    // the read's answer is no longer awaited.
    void detectionJudgedInWakingTime()
    {
        QVERIFY(connectSim(1, {"--no-dump-end"}));
        tickAt(Start);
        QTRY_VERIFY_WITH_TIMEOUT(state() == DEV_STATE_MODEL_KNOWN, WaitMs);
        const int64_t answered = Start + 1;
        const int64_t awake = 10;
        for (int64_t second = answered; second < answered + awake; ++second)
            QVERIFY(tickAnswered(second));
        const int64_t sleep = 3600;
        int64_t now = answered + awake - 1 + sleep;
        m_rig.wakeAt(now);
        // The gap's length in waking time is one tick.
        for (int64_t left = CDetectionWatch::LimitSeconds + AisConfiguration::ReadAnswerLimitSeconds - awake; left > 0;
             --left) {
            QVERIFY(tickSent(++now));
            QVERIFY(m_ui->btnCommConnt->isChecked());
        }
        QVERIFY(m_boxes->texts.isEmpty());
        for (int64_t left = AisConfiguration::LongestAnswerLimitSeconds; left > 0 && m_ui->btnCommConnt->isChecked();
             --left)
            QVERIFY(tickSent(++now));
        const SMsgTextResource& text = m_window->view()->msgText();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts.size(), 1, WaitMs);
        QCOMPARE(m_boxes->texts.first(), text.deviceNoAnswer.arg(text.dumpNoEnd));
        QVERIFY(!m_ui->btnCommConnt->isChecked());
    }

    // A device that answers, but never so that its detection ends, is given up after the limit,
    // and once the answer of the read it started is no longer awaited: the link is closed, the
    // window goes back and says so, and Connect works again.
    void detectionGivenUp()
    {
        QFETCH(int, model);
        QFETCH(QStringList, fault);
        QFETCH(QByteArray, healing);
        QFETCH(bool, modelKnown);
        QVERIFY(connectSim(model, fault));
        tickAt(Start);
        QTRY_VERIFY_WITH_TIMEOUT(modelKnown ? state() == DEV_STATE_MODEL_KNOWN : handle().hasVersionReply(), WaitMs);
        // The wait starts at the first tick that finds the answer.
        const int64_t answered = Start + 1;
        // A system data without end: its read's limit, then as long as its answer may come.
        const int64_t earliest =
            answered + CDetectionWatch::LimitSeconds + (modelKnown ? AisConfiguration::ReadAnswerLimitSeconds : 0);
        const int64_t latest = earliest + (modelKnown ? AisConfiguration::LongestAnswerLimitSeconds : 0);
        for (int64_t second = answered; second < earliest; ++second)
            QVERIFY(tickAnswered(second));
        QCOMPARE(state(), modelKnown ? DEV_STATE_MODEL_KNOWN : DEV_STATE_LINK_SAVED);
        QVERIFY(m_ui->btnCommConnt->isChecked());
        QVERIFY(m_boxes->texts.isEmpty());

        int64_t second = earliest;
        for (; second <= latest && m_ui->btnCommConnt->isChecked(); ++second)
            QVERIFY(tickSent(second));
        const SMsgTextResource& text = m_window->view()->msgText();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts.size(), 1, WaitMs);
        QCOMPARE(m_boxes->texts.first(), text.deviceNoAnswer.arg(modelKnown ? text.dumpNoEnd : text.versionUnread));
        QCOMPARE(m_boxes->titles, QStringList{text.warning});
        QVERIFY(!m_ui->btnCommConnt->isChecked());
        QVERIFY(m_ui->btnCommConnt->isEnabled());
        QCOMPARE(m_ui->lblConntStatus->text(), text.disconnectTip);
        QCOMPARE(state(), DEV_STATE_INITIAL);

        // The same port, the device healed: Connect finds it.
        QVERIFY(m_rig.sim().commandTaken(healing));
        QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_ui->btnCommConnt->isEnabled(), WaitMs);
        QCOMPARE(state(), DEV_STATE_LINK_SAVED);
        int64_t now = second + 2;
        QVERIFY(detect(&now));
        QCOMPARE(m_boxes->texts.size(), 1);
    }

    // A device that stays silent is probed on, however long: it may be switched on late.
    void silentDeviceNotGivenUp()
    {
        QVERIFY(connectSim(1, {"--silence"}));
        // Sparse ticks: each probe queued must still go out before the device is heard.
        int64_t now = Start;
        for (; now <= Start + 2 * CDetectionWatch::LimitSeconds; now += CDetectionWatch::LimitSeconds)
            tickAt(now);
        QCOMPARE(state(), DEV_STATE_LINK_SAVED);
        QVERIFY(m_ui->btnCommConnt->isChecked());
        QVERIFY(m_rig.sim().commandTaken("silence off"));
        QVERIFY(detect(&now));
        QVERIFY(m_boxes->texts.isEmpty());
    }

    // Each way the window's data goes stale, against the simulated UNIT-K-42 with the Diagnostics
    // page shown, on the window's seconds and the codec clock together: Fix, "Is GPS position
    // fixed?", the Power OK lamp and the status line beside Connect, each just before and just
    // after its limit (41 s for the fix; 10 s for the line; the lamps once no sound status reply
    // came for the status query's interval), and all back to live once the fault ends, the lamps
    // with the first answered query. Once the fix is lost the check shows
    // failed where the device reports having none (its receiver, or its own reports once the
    // receiver is not heard), not known where nothing readable comes.
    void staleShownAsStale_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<QByteArray>("healing");
        QTest::addColumn<bool>("silent");      // nothing comes while the fault lasts
        QTest::addColumn<int>("fixLostAt");    // second of the fault from which the fix shows lost
        QTest::addColumn<int>("lampsOutAt");   // from which the lamps show not reported
        QTest::addColumn<int>("silenceSaidAt"); // from which the status line says so
        QTest::addColumn<QString>("checkLost"); // the GPS check's mark once the fix is lost
        QTest::newRow("device silent, then data back")
            << QByteArray("silence on") << QByteArray("silence off") << true << 41 << 10 << 11 << NotKnown;
        QTest::newRow("GNSS silent while AIS goes on")
            << QByteArray("gnss silent") << QByteArray("gnss fix") << false << 41 << Never << Never << CheckFailed;
        QTest::newRow("receiver without a fix: RMC V, GGA 0, GSA 1")
            << QByteArray("gnss no-fix") << QByteArray("gnss fix") << false << 1 << Never << Never << CheckFailed;
        QTest::newRow("RMC V with GSA 3D")
            << QByteArray("gnss rmc-void") << QByteArray("gnss fix") << false << 1 << Never << Never << CheckFailed;
        QTest::newRow("status replies with wrong checksums")
            << QByteArray("bad-checksums on") << QByteArray("bad-checksums off") << false << 41 << 10 << Never
            << NotKnown;
    }

    void staleShownAsStale()
    {
        QFETCH(QByteArray, fault);
        QFETCH(QByteArray, healing);
        QFETCH(bool, silent);
        QFETCH(int, fixLostAt);
        QFETCH(int, lampsOutAt);
        QFETCH(int, silenceSaidAt);
        QFETCH(QString, checkLost);
        QVERIFY(connectSim(1));
        int64_t now = Start;
        QVERIFY(detect(&now));
        m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        DeviceFixture::SimLinkSettle settle(m_rig.device(), m_rig.sim(),
                                            DeviceFixture::SimLinkSettle::CLOCK_SET_BY_TEST);
        // Whole seconds of the codec clock, ahead of all it stamped so far.
        const uint64_t clockBase = (Portal::Time::Clock() / 1000 + 10) * 1000;
        const int64_t windowBase = now + 10;
        // Its steps of a few seconds are ticks after a gap: the ages looked at here are not held
        // back by one.
        const auto tickAtSecond = [&](int64_t second) {
            Portal::Time::SetFakeClock(clockBase + uint64_t(second * 1000));
            m_rig.wakeAt(windowBase + second);
            return settle.wait(WaitMs);
        };

        // A status query answered and taken over, then the next one out.
        Portal::Time::SetFakeClock(clockBase - 8000);
        QVERIFY(awaitFreshSecond(settle));
        QVERIFY(tickAtSecond(-8));
        QVERIFY(tickAtSecond(-4));
        Portal::Time::SetFakeClock(clockBase);
        QVERIFY(awaitFreshSecond(settle));

        int64_t lastFresh = 0;
        int64_t ticked = 0;
        for (const int64_t second : StaleLooks) {
            // The window ticks every second, as it does, and asks for the status as it does.
            while (++ticked < second)
                QVERIFY(tickAtSecond(ticked));
            const bool faulty = second > 0 && second <= FaultEnds;
            const bool firstAfterCommand = second == 1 || second == FaultEnds + 1;
            // The device talks: the link gets a fresh second now and then, as from a device.
            if (second > 0 && !(faulty && silent) && (firstAfterCommand || second - lastFresh >= 10)) {
                Portal::Time::SetFakeClock(clockBase + uint64_t(second * 1000));
                QVERIFY(awaitFreshSecond(settle));
                lastFresh = second;
            }
            QVERIFY(tickAtSecond(second));

            const QString at = QStringLiteral("second %1").arg(second);
            const bool lost = faulty && second >= fixLostAt;
            QCOMPARE(m_ui->lblSatelliteFixText->text(), lost ? QStringLiteral("Lost") : QStringLiteral("3D"));
            QVERIFY2(shownImage(m_ui->imgDiagCheckGpsFix) == resourceImage(false, lost ? checkLost : CheckPassed),
                     qPrintable(at));
            const bool lampsOut = second >= lampsOutAt && second < LampsBack;
            QVERIFY2(shownImage(m_ui->imgDiagStatusPowerOk) == resourceImage(true, lampsOut ? LampNotKnown : "Green"),
                     qPrintable(at));
            QString line;
            if (faulty && second >= silenceSaidAt) {
                const QDateTime lastByte =
                    QDateTime::fromSecsSinceEpoch(m_rig.device().getLink()->getLastRxTime(), Qt::UTC);
                line = m_window->view()->msgText().deviceSilent.arg(lastByte.toString(QStringLiteral("hh:mm:ss")));
            }
            QCOMPARE(m_ui->lblConntStatus->text(), line);
            QVERIFY(m_ui->btnCommConnt->isChecked());

            if (second == 0) {
                QVERIFY(m_rig.sim().commandTaken(fault));
                // What came before the fault is in at the live second's clock.
                QVERIFY(settle.wait(WaitMs));
            } else if (second == FaultEnds) {
                QVERIFY(m_rig.sim().commandTaken(healing));
            }
        }
    }

    // The status query goes out only while the Diagnostics page shows, every 5 s or more, and
    // its exchange ends with its reply.
    void statusQueryOnDiagnosticsPage()
    {
        QVERIFY(connectSim(1));
        int64_t now = Start;
        QVERIFY(detect(&now));
        QCOMPARE(receivedCount("8117"), 1);

        m_window->updateCurPageDisp(3);
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainDiagnostics);
        tickAt(++now);
        QVERIFY(m_window->isExchangeUnderWay() && !m_window->isReading());
        QVERIFY(QTest::qWaitFor([&] { return receivedCount("8117") == 2; }, WaitMs));
        const int64_t queried = now;
        // Its reply ends it; the next waits for the interval.
        QVERIFY(QTest::qWaitFor(
            [&] {
                tickAt(queried + 1);
                return !m_window->isExchangeUnderWay();
            },
            WaitMs));
        tickAt(queried + 4);
        QVERIFY(!m_window->isExchangeUnderWay());
        tickAt(queried + 5);
        QVERIFY(m_window->isExchangeUnderWay());
        QVERIFY(QTest::qWaitFor([&] { return receivedCount("8117") == 3; }, WaitMs));

        m_window->updateCurPageDisp(0);
        for (int64_t second = queried + 8; second <= queried + 20; ++second)
            tickAt(second);
        QVERIFY(!m_window->isExchangeUnderWay());
        QCOMPARE(receivedCount("8117"), 3);
    }
};

QTEST_MAIN(TestMainWindowRefresh)
#include "tst_mainwindowrefresh.moc"
