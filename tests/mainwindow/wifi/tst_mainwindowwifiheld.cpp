#include "device/CCommSpacesManage.h"
#include "device/CKTRWiFiPaser.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/clock/CDetectionWatch.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"
#include "ui_AisConfiguration.h"

#include "StandInMsgBoxShower.h"
#include "WindowSimFixture.h"

#include <QtTest>
#include <memory>

using namespace WiFiScope;

namespace {

const QByteArray SwitchIn = "$PDBG,163,1,,,,,,*14";
const QByteArray Leave = "$PDBG,163,0,,,,,,*15";
const QByteArray StatusQuery = "$PQLX,Q,CFG,8117,,,*09";
// The question who answers, before a job that writes.
const QByteArray VersionQuery = "$AIAIQ,VER*3C";
const int TickLimit = 400;

} // namespace

// After the device was left perhaps in its Wi-Fi module's mode (its leaves unanswered), the
// window sends it nothing by itself, says so until the device's own output is heard, and no
// job enters the module's mode again. The window on the simulated Q-375, ticked in step.
class TestMainWindowWiFiHeld : public QObject
{
    Q_OBJECT

private:
    WindowSimFixture m_fixture;
    WindowSimRig& m_rig = m_fixture.rig;
    WiFiRestTicker& m_ticks = m_fixture.ticks;
    std::shared_ptr<CStandInMsgBoxShower> m_boxes;
    Ui::AisConfiguration* m_ui = nullptr;

    AisConfiguration& window() { return m_rig.window(); }
    CWiFiConfig& wifi() { return m_rig.device().getWiFiConfig(); }
    CWiFiJobEngine& engine() { return window().wifiJobEngine(); }
    const SMsgTextResource& text() { return window().view()->msgText(); }
    // The hint's own line, whatever time the line before it names.
    QString mayBeInModuleModeHint() { return text().silentInWiFi.section('\n', 1); }


    bool connectAndDetect(const QStringList& simArguments)
    {
        if (!m_rig.connectSim(2, simArguments))
            return false;
        m_ui = m_rig.ui();
        if (!m_ticks.detectFrom(WindowSimRig::Start) || !m_rig.boxesAnswered())
            return false;
        m_boxes = std::make_shared<CStandInMsgBoxShower>();
        window().setMsgBoxShower(m_boxes);
        return true;
    }

    // Connected, not detected: the first tick given, as detection would begin.
    bool connectUndetected(const QStringList& simArguments)
    {
        if (!m_rig.connectSim(2, simArguments))
            return false;
        m_ui = m_rig.ui();
        m_boxes = std::make_shared<CStandInMsgBoxShower>();
        window().setMsgBoxShower(m_boxes);
        m_rig.tickAt(WindowSimRig::Start);
        return true;
    }

    // Ticked in step until the jobs rest with the leave given up or answered.
    void tickUntilRest()
    {
        for (int i = 0; i < TickLimit; ++i) {
            QVERIFY(m_ticks.tickInLockstep());
            if (m_ticks.atRest() && !engine().holdsDevice())
                return;
        }
        QFAIL("the Wi-Fi jobs did not rest");
    }

    void tickFor(int seconds)
    {
        for (int i = 0; i < seconds; ++i)
            QVERIFY(m_ticks.tickInLockstep());
    }

    static bool onlyProbesBehindLeaves(const QByteArrayList& lines)
    {
        for (int i = 0; i < lines.size(); i += 2) {
            if (lines.mid(i, 2) != QByteArrayList{Leave, VersionQuery})
                return false;
        }
        return true;
    }

    void typeOnSerialData(const QByteArray& line)
    {
        m_ui->edtSendCommand->setText(QString::fromLatin1(line));
        m_ui->btnSendCommand->click();
        QVERIFY(m_rig.sim().waitForLog("in", line));
    }

private slots:
    void initTestCase() { m_fixture.startCase(); }

    void cleanup() { QVERIFY(m_fixture.endRow()); }

    // Every leave ignored by a device whose module only echoes: once the leaves are given up,
    // neither Diagnostics' status query, its Refresh, the read again nor a Wi-Fi job sends
    // anything; the module's echo of a line typed by hand does not end the hint. The device's
    // own answer to a leave typed by hand does, and the window asks it again.
    void nothingGoesAfterTheLeaveGivenUp()
    {
        QVERIFY(connectAndDetect({"--wifi-unfinished", "--ignore-leave"}));
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(engine().leaveUnanswered());
        const QStringList given = m_boxes->texts;
        QCOMPARE(given.last(), text().leaveUnanswered);
        const int mark = m_rig.sentMark();

        window().updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        tickFor(2 * AisConfiguration::StatusQueryIntervalSeconds);
        m_ui->btnDiagRefresh->click();
        QCOMPARE(m_boxes->texts, given + QStringList{text().leaveUnanswered});
        tickFor(2 * AisConfiguration::OwedAnswerSeconds);
        window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        m_ui->btnWiFiCfgClientRefresh->click();
        tickFor(CWiFiJobEngine::ModuleSilenceSeconds);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(m_rig.sentSince(mark), QByteArrayList());
        QVERIFY(m_ui->lblConntStatus->text().contains(mayBeInModuleModeHint()));

        // The module echoes what is typed: that is not the device heard.
        window().updateCurPageDisp(AisConfiguration::PAGE_SERIAL_DATA);
        const uint32_t echoes = m_rig.handle().moduleEchoLines();
        typeOnSerialData(StatusQuery);
        QTRY_VERIFY_WITH_TIMEOUT(m_rig.handle().moduleEchoLines() > echoes, WindowSimRig::WaitMs);
        tickFor(3);
        QVERIFY(engine().leaveUnanswered());
        QVERIFY(m_ui->lblConntStatus->text().contains(mayBeInModuleModeHint()));
        QCOMPARE(m_rig.sentSince(mark), QByteArrayList{StatusQuery});

        QVERIFY(m_rig.sim().commandTaken("ignore-leave off"));
        const uint32_t heard = m_rig.handle().ownOutputLines();
        typeOnSerialData(Leave);
        QTRY_VERIFY_WITH_TIMEOUT(m_rig.handle().ownOutputLines() > heard, WindowSimRig::WaitMs);
        tickFor(1);
        QVERIFY(!engine().leaveUnanswered());
        QVERIFY(!m_ui->lblConntStatus->text().contains(mayBeInModuleModeHint()));
        window().updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        const int asked = m_rig.receivedCount(StatusQuery);
        tickFor(AisConfiguration::StatusQueryIntervalSeconds + 1);
        QVERIFY(m_rig.receivedCount(StatusQuery) > asked);
    }

    // A switch into the module's mode typed on Serial Data and answered is left to the user: no
    // leave goes, the line beside Connect says so, nothing goes by itself and the window's own
    // sends are refused with a word, until the switch back is typed and the device is heard.
    void switchTypedByHandIsLeft()
    {
        QVERIFY(connectAndDetect({}));
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(m_boxes->texts, QStringList());
        window().updateCurPageDisp(AisConfiguration::PAGE_SERIAL_DATA);
        const int mark = m_rig.sentMark();
        typeOnSerialData(SwitchIn);
        QTRY_VERIFY_WITH_TIMEOUT(wifi().getSystemMode() == WIFI_SYS_MODE_CONFIG, WindowSimRig::WaitMs);
        tickFor(CAnswerWait::LimitSeconds + 1);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(int(engine().moduleModeCause()), int(CWiFiJobEngine::MODULE_MODE_BY_HAND));
        QCOMPARE(m_ui->lblConntStatus->text(), text().wifiByHand);

        window().updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        tickFor(2 * AisConfiguration::StatusQueryIntervalSeconds);
        m_ui->btnDiagRefresh->click();
        tickFor(2 * AisConfiguration::OwedAnswerSeconds);
        // Program Device's page does not open, said with the same word.
        m_ui->btnMMConfiguration->click();
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainDiagnostics);
        window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        m_ui->btnWiFiCfgClientRefresh->click();
        tickFor(CWiFiJobEngine::ModuleSilenceSeconds);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(m_rig.sentSince(mark), QByteArrayList{SwitchIn});
        QCOMPARE(m_boxes->texts, (QStringList{text().moduleModeByHand, text().moduleModeByHand, text().moduleModeByHand}));
        QCOMPARE(m_ui->lblConntStatus->text(), text().wifiByHand);

        // The switch back is the program's own leave, typed.
        window().updateCurPageDisp(AisConfiguration::PAGE_SERIAL_DATA);
        const uint32_t heard = m_rig.handle().ownOutputLines();
        typeOnSerialData(Leave);
        QTRY_VERIFY_WITH_TIMEOUT(m_rig.handle().ownOutputLines() > heard, WindowSimRig::WaitMs);
        tickFor(1);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(int(engine().moduleModeCause()), int(CWiFiJobEngine::MODULE_MODE_NO_CAUSE));
        QVERIFY(m_ui->lblConntStatus->text().isEmpty());
        window().updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        tickFor(AisConfiguration::StatusQueryIntervalSeconds + 1);
        QVERIFY(!QTest::currentTestFailed());
        const QByteArrayList received = m_rig.sentSince(mark);
        QVERIFY2(received.size() > 2, received.join(' ').constData());
        QCOMPARE(received.mid(0, 2), (QByteArrayList{SwitchIn, Leave}));
        for (const QByteArray& line : received.mid(2))
            QCOMPARE(line, StatusQuery);
        QCOMPARE(m_boxes->texts.size(), 3);
    }

    // Leaves given up, then Disconnect and Connect to the same port, the module silent: the word
    // stays while the device is unheard, not "Determining" alone, and nothing but the probe and
    // its leave goes; the module's answer to a leave, however late, ends it.
    void heldWordKeptUntilTheLeaveAnswered()
    {
        QVERIFY(connectAndDetect({"--ignore-leave"}));
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(engine().leaveUnanswered());
        QCOMPARE(m_boxes->texts, QStringList{text().leaveUnanswered});
        QVERIFY(m_rig.sim().commandTaken("wifi-silent on"));
        m_ticks.release();
        QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_ui->btnCommConnt->isEnabled(), WindowSimRig::WaitMs);
        const int mark = m_rig.sentMark();
        QVERIFY(m_rig.pressConnect());
        // Past a few of detection's probes.
        for (int i = 0; i < 5; ++i)
            m_ticks.step();
        QVERIFY(engine().leaveUnanswered());
        QVERIFY2(m_ui->lblConntStatus->text().contains(mayBeInModuleModeHint()), qPrintable(m_ui->lblConntStatus->text()));
        // Nothing but detection's probes, each behind its leave, goes to a device that may be in
        // its module's mode; read once the link wrote all the program queued.
        QVERIFY(m_rig.queuedGone());
        const QByteArrayList received = m_rig.sentSince(mark);
        QVERIFY2(!received.isEmpty() && onlyProbesBehindLeaves(received), received.join(' ').constData());

        const uint32_t answers = CKTRWiFiPaser::exitAnswers();
        QVERIFY(m_rig.sim().commandTaken("late-leave"));
        QTRY_VERIFY_WITH_TIMEOUT(CKTRWiFiPaser::exitAnswers() > answers, WindowSimRig::WaitMs);
        // The answer alone, before the device's own output resumes.
        QCOMPARE(m_rig.handle().ownOutputLines(), 0u);
        m_ticks.step();
        QVERIFY(!engine().mayBeInModuleMode());
        QVERIFY(!m_ui->lblConntStatus->text().contains(mayBeInModuleModeHint()));
        QCOMPARE(m_boxes->texts, QStringList{text().leaveUnanswered});
        QVERIFY(m_rig.queuedGone());
        const QByteArrayList after = m_rig.sentSince(mark);
        QVERIFY2(onlyProbesBehindLeaves(after), after.join(' ').constData());
    }

    // An opening read that gave up said that opening the Wi-Fi page reads it again: the page
    // opens, and each opening reads the module once more, unless the device may still be held.
    void openingWiFiPageReadsAgain_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("the device back in NMEA mode") << false;
        QTest::newRow("the device's leaves given up") << true;
    }

    void openingWiFiPageReadsAgain()
    {
        QFETCH(bool, held);
        QStringList arguments{"--wifi-silent"};
        if (held)
            arguments << "--ignore-leave";
        QVERIFY(connectAndDetect(arguments));
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(wifi().runGivenUp && !wifi().infoReadOnce);
        QVERIFY(m_boxes->texts.contains(text().readWork.moduleSilent.arg(CWiFiJobEngine::ModuleSilenceSeconds)));
        QVERIFY(m_ui->lblHomeWiFiWaiting->text().endsWith(QStringLiteral("Opening the Wi-Fi page reads it again.")));
        QVERIFY(m_ui->btnMMWiFi->isEnabled());
        QVERIFY(m_rig.sim().commandTaken("wifi-silent off"));
        const int mark = m_rig.sentMark();
        m_ui->btnMMWiFi->click();
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainWiFi);
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        if (held) {
            QCOMPARE(m_rig.sentSince(mark), QByteArrayList());
            QVERIFY(!wifi().infoReadOnce);
            return;
        }
        const QByteArrayList read = m_rig.sentSince(mark);
        QVERIFY2(read.size() > 2 && read.first() == SwitchIn && read.last() == Leave, read.join(' ').constData());
        QVERIFY(wifi().infoReadOnce);
        QVERIFY(m_ui->lblHomeWiFiWaiting->isHidden());
        // Read once: opening the page again asks nothing of a module read.
        window().updateCurPageDisp(AisConfiguration::PAGE_HOME);
        m_ui->btnMMWiFi->click();
        tickFor(3);
        QCOMPARE(m_rig.sentSince(mark), read);
    }

    // A factory reset whose leaves are all ignored: the chain ends there, said at once, and
    // never switches the device into its module's mode again for its read-back.
    void factoryResetLeaveGivenUp()
    {
        QVERIFY(connectAndDetect({}));
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(m_boxes->texts, QStringList());
        QVERIFY(m_rig.sim().commandTaken("ignore-leave on"));
        window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        const int mark = m_rig.sentMark();
        m_boxes->answer = QMessageBox::Yes;
        m_ui->btnWiFiFactoryReset->click();
        QVERIFY(m_rig.boxesAnswered());
        int outOfNmea = 0;
        for (int i = 0; i < TickLimit && !engine().leaveUnanswered(); ++i) {
            QVERIFY(m_ticks.tickInLockstep());
            if (engine().holdsDevice())
                ++outOfNmea;
        }
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        QByteArrayList sent{VersionQuery, SwitchIn, "AT+FACTDEF", "AT+APPLY"};
        for (int i = 0; i < CWiFiJobEngine::LeaveAttempts; ++i)
            sent << Leave;
        QCOMPARE(m_rig.sentSince(mark), sent);
        QCOMPARE(m_boxes->texts.last(), text().leaveUnanswered);
        QVERIFY2(outOfNmea <= CWiFiJobEngine::LeaveLimitSeconds + 5, qPrintable(QString::number(outOfNmea)));
        tickFor(CWiFiJobEngine::ModuleSilenceSeconds);
        QCOMPARE(m_rig.sentSince(mark), sent);
    }

    // The cable pulled while the device is, or may be, in its module's mode: beside Connect and
    // in a box, the window says that it may still be there and what to do.
    void pullWhileHeld_data()
    {
        QTest::addColumn<bool>("givenUp");
        QTest::newRow("the leave awaited") << false;
        QTest::newRow("the leaves given up") << true;
    }

    void pullWhileHeld()
    {
        QFETCH(bool, givenUp);
        QVERIFY(connectAndDetect({"--ignore-leave"}));
        // The probe's leaves before the read of the module do not count.
        const int probes = m_rig.receivedCount(Leave);
        for (int i = 0; i < TickLimit && m_rig.receivedCount(Leave) == probes; ++i)
            QVERIFY(m_ticks.tickInLockstep());
        if (givenUp)
            tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(engine().leaveUnanswered(), givenUp);
        QCOMPARE(engine().holdsDevice(), !givenUp);
        m_ticks.release();
        QVERIFY(m_rig.sim().commandTaken("unplug"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_ui->btnCommConnt->isChecked(), WindowSimRig::WaitMs);
        QVERIFY(m_ui->lblConntStatus->text().contains(text().linkLostInModuleMode.section('\n', 1)));
        QVERIFY(m_boxes->texts.contains(text().lostInModuleMode));
    }

    // A Connect to a device left in its module's mode, whose module only echoes the probe: said
    // within the detection's limit, the link closed, rather than "Determining" for ever.
    void echoOnlyDeviceIsSaid()
    {
        QVERIFY(connectUndetected({"--passthrough", "--ignore-leave", "--wifi-unfinished"}));
        QTRY_VERIFY_WITH_TIMEOUT(m_rig.handle().moduleEchoLines() > 0, WindowSimRig::WaitMs);
        // Its wait starts at the first tick that hears it; the tick that ends it lets Connect go.
        int64_t now = WindowSimRig::Start;
        const int64_t bound = now + CDetectionWatch::LimitSeconds + 2;
        while (m_ui->btnCommConnt->isChecked() && now < bound)
            m_rig.tickAt(++now);
        QVERIFY2(!m_ui->btnCommConnt->isChecked(), "still determining");
        QTRY_VERIFY_WITH_TIMEOUT(!m_boxes->texts.isEmpty(), WindowSimRig::WaitMs);
        QCOMPARE(m_boxes->texts, QStringList{text().deviceNoAnswer.arg(text().echoOnly)});
    }

    // A device switched on late, whose port gave a stray byte as it opened, is no echo: it is
    // not given up as one left in its Wi-Fi setting mode, and is found once it speaks.
    void strayByteIsNoEcho()
    {
        QVERIFY(connectUndetected({"--silence", "--long-run", "1"}));
        int64_t now = WindowSimRig::Start;
        // Taken before the watch could end, then twice its limit.
        QVERIFY(QTest::qWaitFor([&] { return m_rig.bytesTaken() > 0; }, WindowSimRig::WaitMs));
        const int64_t bound = now + 2 * CDetectionWatch::LimitSeconds;
        while (now < bound)
            m_rig.tickAt(++now);
        QVERIFY2(m_ui->btnCommConnt->isChecked(), "given up");
        QCOMPARE(m_boxes->texts, QStringList());
        QVERIFY(m_rig.sim().commandTaken("silence off"));
        // Found: its version read, its model known.
        const auto found = [&] { return m_rig.state() != DEV_STATE_LINK_SAVED; };
        for (int i = 0; i < CDetectionWatch::LimitSeconds && !found(); ++i) {
            m_rig.tickAt(++now);
            QVERIFY(QTest::qWaitFor([&] { return found() || m_rig.device().getLink()->isTxIdle(); },
                                    WindowSimRig::WaitMs));
        }
        QCOMPARE(int(m_rig.state()), int(DEV_STATE_MODEL_KNOWN));
        QVERIFY(m_ui->btnCommConnt->isChecked());
        QCOMPARE(m_boxes->texts, QStringList());
    }

    // A close during a setting job says what the module had taken by its own answers: the
    // network name it answered before its apply, or the factory reset once its restart line
    // came, whether the read-back after it has begun or not.
    void closeSaysWhatWasTaken_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<int>("answersLetGo");
        QTest::newRow("Program Wi-Fi Module, its name answered") << false << 1;
        QTest::newRow("factory reset, its restart answered") << true << 2;
    }

    void closeSaysWhatWasTaken()
    {
        QFETCH(bool, reset);
        QFETCH(int, answersLetGo);
        QVERIFY(connectAndDetect({}));
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(m_rig.sim().commandTaken("wifi-hold on"));
        window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        m_boxes->answer = QMessageBox::Yes;
        if (reset) {
            m_ui->btnWiFiFactoryReset->click();
        } else {
            m_ui->edtWifiCfgSSID->setText("Quayside");
            QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        }
        QVERIFY(m_rig.boxesAnswered());
        const QByteArray held = "Wi-Fi answer lines held";
        const auto awaitHeld = [&](int answers) {
            for (int i = 0; i < TickLimit && m_rig.sim().loggedCount("note", held) < answers; ++i)
                QVERIFY(m_ticks.tickInLockstep());
            QCOMPARE(m_rig.sim().loggedCount("note", held), answers);
        };
        for (int answer = 1; answer <= answersLetGo; ++answer) {
            awaitHeld(answer);
            QVERIFY(m_rig.sim().commandTaken("wifi-hold step"));
        }
        // The apply's answer held; the restart's line sent, and taken by the link.
        if (reset)
            QVERIFY(m_rig.sim().waitForLog("out", "br0: port 2(ath0) entering learning state") && m_ticks.settle());
        else
            awaitHeld(answersLetGo + 1);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(m_ticks.tickInLockstep());
        QTest::mouseClick(m_ui->btnWinCtrlClose, Qt::LeftButton);
        const QString taken = reset ? text().wifiResetApplied
                                    : text().wifiSomeTaken.arg(text().wifiSettingName[SATCommandSet::AT_APSSID]);
        QCOMPARE(m_boxes->texts.last(),
                 text().closingAfterTaken.arg(taken).arg(CWiFiJobEngine::LeaveLimitSeconds));
        QVERIFY(!m_boxes->texts.contains(text().closingAfterWiFi.arg(CWiFiJobEngine::LeaveLimitSeconds)));
    }

    // A close after the module refused a line of the setting job, while its read-back runs:
    // the box names what it refused, rather than that it took the settings.
    void closeAfterARefusal_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("command");
        QTest::newRow("Program Wi-Fi Module, its name refused") << false << "AT+APSSID=Quayside" << "AT+APSSID";
        QTest::newRow("Program Wi-Fi Module, its apply refused") << false << "AT+WAPPLY" << "AT+WAPPLY";
        QTest::newRow("factory reset, its reset refused") << true << "AT+FACTDEF" << "AT+FACTDEF";
        QTest::newRow("factory reset, its restart refused") << true << "AT+APPLY" << "AT+APPLY";
    }

    void closeAfterARefusal()
    {
        QFETCH(bool, reset);
        QFETCH(QString, refused);
        QFETCH(QString, command);
        QVERIFY(connectAndDetect({"--wifi-refuse", refused}));
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        m_boxes->answer = QMessageBox::Yes;
        if (reset) {
            m_ui->btnWiFiFactoryReset->click();
        } else {
            m_ui->edtWifiCfgSSID->setText("Quayside");
            QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        }
        QVERIFY(m_rig.boxesAnswered());
        const auto readingBack = [&] {
            return wifi().snapshot().cfgType == WIFI_CFG_QUERY && wifi().jobHoldsLink();
        };
        for (int i = 0; i < TickLimit && !readingBack(); ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(readingBack());
        const int before = m_boxes->texts.size();
        QTest::mouseClick(m_ui->btnWinCtrlClose, Qt::LeftButton);
        QCOMPARE(m_boxes->texts.size(), before + 1);
        const QString said = m_boxes->texts.last();
        QVERIFY2(!said.startsWith(text().wifiSettingsTaken) && !said.startsWith(text().wifiResetApplied),
                 qPrintable(said));
        // Named as "<name> (<command>): refused".
        QVERIFY2(said.contains(text().wifiNotTaken.section('\n', 0, 0))
                     && said.contains(text().wifiRefused.arg(command + ")")),
                 qPrintable(said));
    }

    // The computer sleeps past the whole job's limit while a scan gives the module time on its
    // access point: the tick on waking sends the module nothing more, and the next one stops
    // the job with the leave alone.
    void wakingPastTheLimitSendsNothingMore()
    {
        QVERIFY(connectAndDetect({}));
        tickUntilRest();
        window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        m_boxes->answer = QMessageBox::Yes;
        m_ui->rdbWiFiClient->click();
        QVERIFY(m_rig.boxesAnswered());
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(m_boxes->notes(), QStringList());
        QTest::mouseClick(m_ui->btnWiFiCfgClientRefresh, Qt::LeftButton);
        const auto settling = [&] {
            const SCmdProcData s = wifi().snapshot();
            return s.cfgType == WIFI_CFG_CLIENT_SCAN && s.subState == CWiFiJobEngine::LINK_SETTLE;
        };
        for (int i = 0; i < TickLimit && !settling(); ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(settling());
        const int mark = m_rig.sentMark();
        m_ticks.suspend(CWiFiJobEngine::JobLimitSeconds);
        QVERIFY(m_ticks.settle());
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(m_rig.sentSince(mark), QByteArrayList{Leave});
        QCOMPARE(m_boxes->notes(), QStringList{text().scanWork.tooLong.arg(CWiFiJobEngine::JobLimitSeconds)});
    }

    // A close while the device is left in its module's mode, switched there by hand or its
    // leaves given up: the window says so before it goes, and goes once that is read.
    void closeWhileHeldSays_data()
    {
        QTest::addColumn<bool>("byHand");
        QTest::newRow("switched on Serial Data") << true;
        QTest::newRow("its leaves given up") << false;
    }

    void closeWhileHeldSays()
    {
        QFETCH(bool, byHand);
        QVERIFY(connectAndDetect(byHand ? QStringList() : QStringList{"--ignore-leave"}));
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        if (byHand) {
            window().updateCurPageDisp(AisConfiguration::PAGE_SERIAL_DATA);
            typeOnSerialData(SwitchIn);
            QTRY_VERIFY_WITH_TIMEOUT(wifi().getSystemMode() == WIFI_SYS_MODE_CONFIG, WindowSimRig::WaitMs);
            for (int i = 0; i < CAnswerWait::LimitSeconds + 1; ++i)
                QVERIFY(m_ticks.tickInLockstep());
        }
        QCOMPARE(int(engine().moduleModeCause()),
                 int(byHand ? CWiFiJobEngine::MODULE_MODE_BY_HAND : CWiFiJobEngine::MODULE_MODE_LEAVE_UNANSWERED));
        const int said = m_boxes->texts.size();
        m_boxes->holdNotes = true;
        QTest::mouseClick(m_ui->btnWinCtrlClose, Qt::LeftButton);
        QVERIFY(window().isVisible());
        QCOMPARE(m_boxes->texts.size(), said + 1);
        QCOMPARE(m_boxes->texts.last(), byHand ? text().closingByHand : text().leaveUnanswered);
        QVERIFY(m_boxes->answerOpen(QMessageBox::Ok));
        QTRY_VERIFY_WITH_TIMEOUT(!window().isVisible(), WindowSimRig::WaitMs);
    }
};

QTEST_MAIN(TestMainWindowWiFiHeld)

#include "tst_mainwindowwifiheld.moc"
