#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "ProgramDeviceRig.h"

#include <QtTest>

namespace {

constexpr int UnitK42 = 1;
const QByteArray DumpQuery = "$PTST,,,,,16*";
const QByteArray VersionQuery = "$AIAIQ,VER*";
const QString Took = QStringLiteral("The device took the settings.");
// Program Device's series for a new name on the simulated UNIT-K-42, then its read-back's queries.
const QByteArrayList SeriesAndReadBack = {
    "$ECSSD,SIMK042,NEW NAME,", "$ECVSD,37,",         "$PDBG,101,",       "$PQLX,C,CFG,108,", "$PDBG,42,",
    "$PQLX,Q,CFG,8117,",        "$PQLX,Q,CFG,108,",   "$PQLX,Q,CFG,183,", "$AIAIQ,VER*",      "$PTST,,,,,16*"};

QString noAnswerWithin(int64_t seconds)
{
    return QStringLiteral("Nothing was sent: no device answered on the port within %1 s.").arg(seconds);
}

} // namespace

// A device that answers one kind of query slowly and the others at once: each kind's limit
// learns its own pace, so the device is read and programmed, and said to be slow. Against the
// simulated UNIT-K-42 whose replies of a kind are held and let go one answer at a time, at the
// window's seconds the test sets.
class TestMainWindowSlowReply : public QObject, public ProgramDeviceRig
{
    Q_OBJECT

private:
    // Ticked a second at a time up to the second, then the first held answer of the kind let
    // go, and taken by the handle: the next tick sees it. The simulator having sent it is not
    // enough, as the link may not have read it yet.
    bool letGoAt(int64_t second, const QByteArray& kind)
    {
        while (m_now < second)
            m_rig.tickAt(++m_now);
        const uint32_t ends = handle().dumpEnds();
        const int versions = m_rig.versionRepliesTaken();
        return m_rig.sim().commandTaken("reply-hold " + kind + " step") && QTest::qWaitFor(
                   [&] { return kind == "dump" ? handle().dumpEnds() > ends : m_rig.versionRepliesTaken() > versions; },
                   WaitMs);
    }

    // Pressed and answered Yes; the second the read-back's system-data query was found gone.
    [[nodiscard]] bool pressProgram(int dumpQueries, int64_t* gone)
    {
        m_boxes->reset(QMessageBox::Yes);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        if (!m_rig.boxesAnswered()
            || !QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == dumpQueries; }, WaitMs))
            return false;
        m_rig.tickAt(*gone = ++m_now);
        return true;
    }

    // Diagnostics Refresh pressed, and its queries gone as the window's tick finds them.
    [[nodiscard]] bool refreshGone()
    {
        m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        m_ui->btnDiagRefresh->click();
        if (!m_window->isReading()
            || !QTest::qWaitFor([&] { return m_rig.device().txTicketDone() >= m_rig.device().lastTicket(); }, WaitMs))
            return false;
        m_rig.tickAt(++m_now);
        return true;
    }

private slots:
    void initTestCase() { LogCapture::start(); }

    void cleanup() { QVERIFY(m_rig.stop()); }

    // The system data comes that many seconds after its query, every time; the version and
    // status replies at once. The read after Connect is answered late, past its limit and its
    // owed wait too, and not made again meanwhile; the device is said to be slow, and stays so
    // while Diagnostics' status exchanges are answered at once. Program Device's read-back
    // waits for its answer, and says the device took the name.
    void slowSystemDataReadAndProgrammed_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("diagnostics");
        QTest::newRow("system data after 11.5 s") << 11 << false;
        QTest::newRow("system data after 11.5 s, Diagnostics open") << 11 << true;
        QTest::newRow("system data after 16 s") << 16 << false;
        QTest::newRow("system data after 16 s, Diagnostics open") << 16 << true;
    }

    void slowSystemDataReadAndProgrammed()
    {
        QFETCH(int, delay);
        QFETCH(bool, diagnostics);
        QVERIFY(connectHeld(UnitK42, {"dump"}));
        const int64_t gone = ++m_now;
        m_rig.tickAt(gone);
        QVERIFY(letGoAt(gone + delay, "dump"));
        m_rig.tickAt(++m_now);
        QCOMPARE(m_rig.state(), DEV_STATE_CONFIG_SHOWN);
        QVERIFY(m_window->isDeviceSlow());
        QCOMPARE(m_ui->lblConntStatus->text(), slowNote());
        QCOMPARE(m_rig.receivedCount(DumpQuery), 1);

        if (diagnostics) {
            // Its status exchanges are answered at once: the system data is slow all the same.
            m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
            const QByteArray statusQuery = "$PQLX,Q,CFG,8117,";
            const int asked = m_rig.receivedCount(statusQuery);
            for (int exchange = 1; exchange <= 3; ++exchange) {
                m_rig.tickAt(m_now += AisConfiguration::StatusQueryIntervalSeconds);
                QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(statusQuery) == asked + exchange; }, WaitMs));
                QVERIFY(tickUntil(++m_now, [&] { return !m_window->isExchangeUnderWay(); }));
            }
            QVERIFY(m_window->isDeviceSlow());
            QCOMPARE(m_ui->lblConntStatus->text(), slowNote());
        }
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        typeName(QStringLiteral("NEW NAME"));
        const int versionQueries = m_rig.receivedCount(VersionQuery);
        int64_t readBack = 0;
        QVERIFY(pressProgram(2, &readBack));
        QVERIFY(letGoAt(readBack + delay, "dump"));
        m_rig.tickAt(++m_now);
        QVERIFY(!m_window->isExchangeUnderWay());
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText, Took}));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("NEW NAME"));
        QCOMPARE(m_ui->lblConntStatus->text(), slowNote());
        // Asked who it is, written once, read back once.
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 1);
        QCOMPARE(m_rig.receivedCount("$ECSSD,SIMK042,NEW NAME,"), 1);
        QCOMPARE(m_rig.receivedCount(DumpQuery), 2);
        QCOMPARE(m_rig.receivedCount(VersionQuery), versionQueries + 2);
        const QList<QByteArray> written = m_rig.received("$ECSSD");
        QCOMPARE(written.size(), SeriesAndReadBack.size());
        for (int line = 0; line < written.size(); ++line)
            QVERIFY2(written[line].startsWith(SeriesAndReadBack[line]), written[line].constData());
    }

    // The computer sleeps while an exchange awaits its answer, which is in the link's buffer on
    // waking: the device answered at once, and is no slower for the sleep. Neither it nor
    // Program Device is said to be slow.
    void sleepTeachesNoPace_data()
    {
        QTest::addColumn<QByteArray>("kind"); // the reply held until the computer sleeps
        QTest::addColumn<bool>("program");
        QTest::newRow("Diagnostics' status exchange") << QByteArray("status") << false;
        QTest::newRow("Diagnostics Refresh's read") << QByteArray("dump") << false;
        QTest::newRow("Program Device's read-back") << QByteArray("dump") << true;
    }

    void sleepTeachesNoPace()
    {
        QFETCH(QByteArray, kind);
        QFETCH(bool, program);
        QVERIFY(readDevice(UnitK42));
        const int dumpQueries = m_rig.receivedCount(DumpQuery);
        if (program) {
            typeName(QStringLiteral("NEW NAME"));
            QVERIFY(replyHold({kind}, true));
            int64_t gone = 0;
            QVERIFY(pressProgram(dumpQueries + 1, &gone));
        } else {
            m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
            QVERIFY(replyHold({kind}, true));
            const QByteArray query = kind == "status" ? QByteArray("$PQLX,Q,CFG,8117,") : DumpQuery;
            const int asked = m_rig.receivedCount(query);
            if (kind == "status")
                m_rig.tickAt(m_now += AisConfiguration::StatusQueryIntervalSeconds);
            else
                m_ui->btnDiagRefresh->click();
            QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(query) == asked + 1; }, WaitMs));
        }
        // The tick after the last query has gone, as the window knows it, starts the wait.
        QVERIFY(sendMarker());
        m_rig.tickAt(++m_now);
        QVERIFY(m_window->isExchangeUnderWay());
        QVERIFY(replyHold({kind}, false));
        QVERIFY(m_rig.readAnswerTaken());
        m_rig.wakeAt(m_now += 3600);
        QVERIFY(tickUntil(++m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QVERIFY(!m_window->isDeviceSlow());
        QVERIFY(m_ui->lblConntStatus->text() != slowNote());
        if (program) {
            QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText, Took}));
            QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("NEW NAME"));
        }
    }

    // The version reply comes 11.5 s after its query, the rest at once. The first press's question
    // who answers ends at its limit, nothing sent; its reply then comes, late, and teaches the
    // version's pace: the next press waits for its own reply and writes. A reply that came after
    // its question was given up is no later question's answer: that one waits for its own.
    void slowVersionReplyIsItsOwn_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("diagnostics");
        QTest::newRow("version reply after 11.5 s") << 11 << false;
        QTest::newRow("version reply after 11.5 s, Diagnostics open") << 11 << true;
        QTest::newRow("version reply after the question was given up") << 16 << false;
    }

    void slowVersionReplyIsItsOwn()
    {
        QFETCH(int, delay);
        QFETCH(bool, diagnostics);
        QVERIFY(readDevice(UnitK42));
        if (diagnostics) {
            m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
            m_rig.tickAt(++m_now);
            m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        }
        QVERIFY(replyHold({"version"}, true));
        typeName(QStringLiteral("NEW NAME"));
        const int versionQueries = m_rig.receivedCount(VersionQuery);
        m_boxes->reset(QMessageBox::Yes);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(VersionQuery) == versionQueries + 1; }, WaitMs));
        const int64_t asked = ++m_now;
        m_rig.tickAt(asked);
        // The device talks on meanwhile: it heard the question, and its reply may yet come.
        const uint32_t heard = handle().ownOutputLines();
        QVERIFY(QTest::qWaitFor([&] { return handle().ownOutputLines() > heard + 1; }, WaitMs));
        const bool late = delay <= AisConfiguration::SlowAnswerLimitSeconds;
        if (late)
            QVERIFY(letGoAt(asked + delay, "version"));
        else
            while (m_now < asked + AisConfiguration::SlowAnswerLimitSeconds)
                m_rig.tickAt(++m_now);
        m_rig.tickAt(++m_now);
        QVERIFY(!m_window->isAskingIdentity());
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText,
                                              noAnswerWithin(AisConfiguration::ReadAnswerLimitSeconds)}));
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
        QCOMPARE(m_window->isDeviceSlow(), late);

        // Pressed again: the reply that comes first is the one owed to the first question when it
        // came after that was given up; the question then waits for its own.
        m_boxes->reset(QMessageBox::Yes);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(VersionQuery) == versionQueries + 2; }, WaitMs));
        const int64_t again = ++m_now;
        m_rig.tickAt(again);
        QVERIFY(m_window->isAskingIdentity());
        if (!late) {
            QVERIFY(letGoAt(again + 1, "version"));
            m_rig.tickAt(++m_now);
            QVERIFY(m_window->isAskingIdentity());
            QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
        }
        QVERIFY(letGoAt(again + 11, "version"));
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == 2; }, WaitMs));
        QVERIFY(tickUntil(++m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 1);
        QCOMPARE(m_rig.receivedCount("$ECSSD,SIMK042,NEW NAME,"), 1);
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText, Took}));
        QVERIFY(m_window->isDeviceSlow());
        QCOMPARE(m_ui->lblConntStatus->text(), slowNote());
    }

    // A sound device whose read-back takes longer than its reads did, as one busy after taking
    // settings: Program Device's outcome waits past the read-back's limit while its answer is
    // owed, says beside Connect that it waits, and the answer that comes then is the read-back's
    // own. Its box is the only word, and true.
    void readBackAnsweredWhileOwed_data()
    {
        QTest::addColumn<int>("readSeconds");     // the read after Connect is answered then
        QTest::addColumn<int>("readBackSeconds"); // and the read-back
        QTest::newRow("reads in 9 s, the read-back in 11.5 s") << 9 << 12;
        QTest::newRow("known slow, reads in 11 s, the read-back in 17.6 s") << 11 << 18;
    }

    void readBackAnsweredWhileOwed()
    {
        QFETCH(int, readSeconds);
        QFETCH(int, readBackSeconds);
        QVERIFY(connectHeld(UnitK42, {"dump"}));
        const int64_t gone = ++m_now;
        m_rig.tickAt(gone);
        // Let go after the tick before it: the tick at the second sees it.
        QVERIFY(letGoAt(gone + readSeconds - 1, "dump"));
        QVERIFY(tickUntil(++m_now, [&] { return m_rig.state() == DEV_STATE_CONFIG_SHOWN; }));
        QCOMPARE(m_window->isDeviceSlow(), readSeconds > AisConfiguration::ReadAnswerLimitSeconds);

        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        typeName(QStringLiteral("NEW NAME"));
        int64_t readBack = 0;
        QVERIFY(pressProgram(2, &readBack));
        QVERIFY(letGoAt(readBack + readBackSeconds - 1, "dump"));
        // Past its limit, the answer owed: no outcome yet, and the wait said beside Connect.
        QVERIFY(m_window->isReading());
        QCOMPARE(m_ui->lblConntStatus->text(), m_window->view()->msgText().readBackOwed);
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, QStringList{m_window->view()->msgText().deviceConfirmText});
        m_rig.tickAt(++m_now);
        QVERIFY(!m_window->isExchangeUnderWay());
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText, Took}));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("NEW NAME"));
        QCOMPARE(m_ui->lblConntStatus->text(), slowNote());
        // No later box corrects it.
        for (int tick = 0; tick < AisConfiguration::LongestAnswerLimitSeconds; ++tick)
            m_rig.tickAt(++m_now);
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts.size(), 2);
        QCOMPARE(m_rig.receivedCount(DumpQuery), 2);
    }

    // A read-back whose answer does not come within its owed wait either: the box says so once
    // the wait is over, not at the limit, and the device is not read again while that answer
    // may still come.
    void readBackUnansweredAfterItsOwedWait()
    {
        QVERIFY(connectHeld(UnitK42, {"dump"}));
        const int64_t gone = ++m_now;
        m_rig.tickAt(gone);
        QVERIFY(letGoAt(gone + 8, "dump"));
        QVERIFY(tickUntil(++m_now, [&] { return m_rig.state() == DEV_STATE_CONFIG_SHOWN; }));
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        typeName(QStringLiteral("NEW NAME"));
        int64_t readBack = 0;
        QVERIFY(pressProgram(2, &readBack));
        const int64_t owedEnd =
            readBack + AisConfiguration::ReadAnswerLimitSeconds + AisConfiguration::OwedAnswerSeconds;
        while (m_now < owedEnd - 1)
            m_rig.tickAt(++m_now);
        QVERIFY(m_window->isReading());
        QCOMPARE(m_ui->lblConntStatus->text(), m_window->view()->msgText().readBackOwed);
        m_rig.tickAt(++m_now);
        QVERIFY(!m_window->isExchangeUnderWay());
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts,
                 (QStringList{m_window->view()->msgText().deviceConfirmText,
                              QStringLiteral("The device did not answer the read-back: it may not have taken the "
                                             "settings.")}));
        QVERIFY(m_ui->lblConntStatus->text() != m_window->view()->msgText().readBackOwed);
    }

    // A system data that begins within its read's owed wait and ends after it, as from a device
    // that prints it slowly: the device is answering. Program Device's outcome waits for its end
    // and is the device's answer; a read given up meanwhile takes that text as its late answer,
    // and nothing more is owed to it: the next read takes its own answer at once.
    void textUnderWayAtTheOwedEnd_data()
    {
        QTest::addColumn<bool>("program"); // the read-back, or Diagnostics Refresh's read
        QTest::newRow("Program Device's read-back") << true;
        QTest::newRow("Diagnostics Refresh's read") << false;
    }

    void textUnderWayAtTheOwedEnd()
    {
        QFETCH(bool, program);
        QVERIFY(connectHeld(UnitK42, {"dump"}));
        const int64_t gone = ++m_now;
        m_rig.tickAt(gone);
        QVERIFY(letGoAt(gone + 1, "dump"));
        QVERIFY(tickUntil(++m_now, [&] { return m_rig.state() == DEV_STATE_CONFIG_SHOWN; }));
        const SMsgTextResource& text = m_window->view()->msgText();
        QByteArray name = "SIM SEAGULL";
        if (program) {
            m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
            typeName(QStringLiteral("NEW NAME"));
            name = "NEW NAME";
            int64_t readBack = 0;
            QVERIFY(pressProgram(2, &readBack));
        } else {
            QVERIFY(refreshGone());
        }
        const int64_t owedEnd = m_now + AisConfiguration::ReadAnswerLimitSeconds + AisConfiguration::OwedAnswerSeconds;
        while (m_now < owedEnd - 1)
            m_rig.tickAt(++m_now);
        // All of its text but the end line, taken by the handle.
        QVERIFY(m_rig.sim().commandTaken("reply-hold dump part"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const CSensorConfig taken = handle().getCurrentConfig();
                return taken.isRead(CSensorConfig::VALUE_SHIP_NAME) && QByteArray(taken.shipName) == name;
            },
            WaitMs));
        m_rig.tickAt(++m_now);
        QVERIFY(m_rig.boxesAnswered());
        const QStringList asked = program ? QStringList{text.deviceConfirmText} : QStringList{};
        QCOMPARE(m_boxes->texts, asked);
        QCOMPARE(m_window->isReading(), program);
        QVERIFY(letGoAt(m_now, "dump"));
        m_rig.tickAt(++m_now);
        QVERIFY(!m_window->isReading());
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, program ? asked + QStringList{Took} : asked);
        // Shown as it came, or once Diagnostics' status exchange under way then has ended.
        QVERIFY(tickUntil(m_now, [&] { return m_ui->edtCfgShipName->text() == QString::fromLatin1(name); }));
        QCOMPARE(m_rig.receivedCount(DumpQuery), 2);

        // Nothing owed: the next read-back is answered by its own text, and ends with it.
        m_rig.tickAt(m_now += AisConfiguration::OwedAnswerSeconds);
        QVERIFY(tickUntil(++m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QVERIFY(!handle().awaitsGivenUpAnswers());
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        typeName(QStringLiteral("NEXT NAME"));
        int64_t readBack = 0;
        QVERIFY(pressProgram(3, &readBack));
        QVERIFY(letGoAt(m_now + 1, "dump"));
        m_rig.tickAt(++m_now);
        QVERIFY(!m_window->isExchangeUnderWay());
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, (QStringList{text.deviceConfirmText, Took}));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("NEXT NAME"));
    }

    // Connect to a device whose system data takes longer than the read's limit and its owed
    // wait: the detection waits for the read it started while that answer may come, starts no
    // second read, gives nobody up, and shows the page as the answer ends.
    void detectionWaitsForItsRead_data()
    {
        QTest::addColumn<int>("seconds"); // the system data ends then
        QTest::newRow("system data in 16 s") << 16;
        QTest::newRow("system data in 26 s") << 26;
    }

    void detectionWaitsForItsRead()
    {
        QFETCH(int, seconds);
        QVERIFY(connectHeld(UnitK42, {"dump"}));
        const int64_t gone = ++m_now;
        m_rig.tickAt(gone);
        QVERIFY(letGoAt(gone + seconds - 1, "dump"));
        QVERIFY(m_ui->btnCommConnt->isChecked());
        QCOMPARE(m_rig.receivedCount(DumpQuery), 1);
        m_rig.tickAt(++m_now);
        QCOMPARE(m_rig.state(), DEV_STATE_CONFIG_SHOWN);
        QVERIFY(m_window->isDeviceSlow());
        QCOMPARE(m_ui->lblConntStatus->text(), slowNote());
        // Nothing given up, nothing read again, however long the ticks go on.
        for (int tick = 0; tick < AisConfiguration::LongestAnswerLimitSeconds; ++tick)
            m_rig.tickAt(++m_now);
        QVERIFY(m_ui->btnCommConnt->isChecked());
        QCOMPARE(m_rig.receivedCount(DumpQuery), 1);
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, QStringList{});
    }
};

QTEST_MAIN(TestMainWindowSlowReply)
#include "tst_mainwindowslowreply.moc"
