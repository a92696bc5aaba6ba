#include "device/CCommSpacesManage.h"
#include "device/DeviceQueryPlan.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "ProgramDeviceRig.h"

#include <QtTest>
#include <functional>

namespace {

constexpr int UnitK42 = 1;
constexpr int Q375 = 2;
const QByteArray DumpQuery = "$PTST,,,,,16*";
const QByteArray VersionQuery = "$AIAIQ,VER*";
const QByteArrayList AllKinds = {"version", "status", "cfg", "epv", "dump"};
const QString Took = QStringLiteral("The device took the settings.");
const QString NotConfirmed = QStringLiteral("The read-back did not confirm these settings: “Ship's Name”");
const QString NotTaken = QStringLiteral("The device did not take these settings: “Ship's Name”");

// A simulator command carried out when the device receives Program Device's first sentence.
QByteArray fromSeries(const QByteArray& knob)
{
    return "when $ECSSD " + knob;
}

// The columns of the read-back tables: the knobs before the press, the kinds let go at once and
// later, the box and the name the page then shows.
void addReadBackColumns()
{
    QTest::addColumn<QByteArrayList>("knobs");
    QTest::addColumn<QByteArrayList>("first");
    QTest::addColumn<QByteArrayList>("later");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("name");
}

} // namespace

// An answer belongs to the exchange that asked for it: the device's answers are matched to the
// window's queries in the order they went, an exchange that ended at its limit is still owed its
// own, and Program Device judges its read-back only by an answer that is certainly its own.
// Against the simulated UNIT-K-42, whose replies are held back and let go to play a device that
// answers late, twice, out of order or with a text from before; the window's seconds are set by
// the test, and each wait watches the simulator's log.
class TestMainWindowOwed : public QObject, public ProgramDeviceRig
{
    Q_OBJECT

private:
    // Ticks at each second up to the last: none of them may see the predicate hold.
    bool neverDuring(int64_t first, int64_t last, const std::function<bool()>& seen)
    {
        for (int64_t second = first; second <= last; ++second) {
            m_rig.tickAt(second);
            if (seen())
                return false;
        }
        return true;
    }

    // The device read, then Diagnostics' Refresh with its answers held back: the second its
    // last query was found gone.
    [[nodiscard]] bool heldDiagnosticsRead(int64_t* gone)
    {
        if (!readDevice(UnitK42) || !replyHold({"status", "cfg", "dump"}, true))
            return false;
        m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        m_ui->btnDiagRefresh->click();
        if (!QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == 2; }, WaitMs))
            return false;
        *gone = ++m_now;
        m_rig.tickAt(*gone);
        return true;
    }

    // With the device read: the name typed, the knobs set and Program Device pressed; true once
    // the read-back's system-data query has gone.
    bool programNewName(const QByteArrayList& knobs)
    {
        typeName(QStringLiteral("NEW NAME"));
        for (const QByteArray& knob : knobs) {
            if (!m_rig.sim().commandTaken(knob))
                return false;
        }
        programDevice(QMessageBox::Yes);
        return QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == 2; }, WaitMs);
    }

private slots:
    void initTestCase() { LogCapture::start(); }

    void cleanup() { QVERIFY(m_rig.stop()); }

    // A device whose every answer comes after the limit: the read after Connect ends at it, is
    // not made again while its answer is owed, and takes that answer when it comes; the device
    // is said to be slow. Program Device then waits for its answers: who answers, and the
    // read-back, whose own answer says the device took the name.
    void slowDeviceReadOnce()
    {
        // The probe is answered; everything after it late.
        QVERIFY(connectHeld(UnitK42, {"status", "cfg", "dump"}));
        const int64_t gone = ++m_now;
        m_rig.tickAt(gone);
        const int64_t limit = gone + AisConfiguration::ReadAnswerLimitSeconds;
        m_rig.tickAt(limit);
        QVERIFY(!m_window->isExchangeUnderWay());
        // Its answer is owed: no read goes meanwhile.
        QVERIFY(neverDuring(limit, limit + AisConfiguration::OwedAnswerSeconds - 1,
                            [&] { return m_window->isExchangeUnderWay(); }));
        QCOMPARE(m_rig.receivedCount(DumpQuery), 1);
        // The answer comes: the read's, shown, and the device said to be slow.
        const uint32_t ends = handle().dumpEnds();
        QVERIFY(replyHold({"status", "cfg", "dump"}, false));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        m_now = limit + AisConfiguration::OwedAnswerSeconds - 1;
        m_rig.tickAt(m_now);
        QCOMPARE(m_rig.state(), DEV_STATE_CONFIG_SHOWN);
        QVERIFY(m_window->isDeviceSlow());
        QCOMPARE(m_ui->lblConntStatus->text(), slowNote());
        // Read once: nothing more goes, however long the window waits.
        QVERIFY(neverDuring(m_now, m_now + 2 * AisConfiguration::ReadAnswerLimitSeconds,
                            [&] { return m_window->isExchangeUnderWay(); }));
        m_now += 2 * AisConfiguration::ReadAnswerLimitSeconds;
        QCOMPARE(m_rig.receivedCount(DumpQuery), 1);
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        QStringList differences = pageDifferences(UnitK42, {}, {"edtCfgMmsi"});
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));

        // Program Device: its question who answers is answered past the limit.
        typeName(QStringLiteral("NEW NAME"));
        QVERIFY(replyHold(AllKinds, true));
        m_boxes->reset(QMessageBox::Yes);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_window->isAskingIdentity());
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(VersionQuery) == 3; }, WaitMs));
        const int64_t asked = ++m_now;
        QVERIFY(neverDuring(asked, asked + AisConfiguration::ReadAnswerLimitSeconds + 1,
                            [&] { return !m_window->isAskingIdentity(); }));
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
        QVERIFY(m_rig.sim().commandTaken("reply-hold version off"));
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == 2; }, WaitMs));
        QCOMPARE(m_rig.receivedCount("$ECSSD,SIMK042,NEW NAME,"), 1);
        // Its read-back answered past the limit too: judged by its own answer.
        const int64_t written = asked + AisConfiguration::ReadAnswerLimitSeconds + 2;
        m_rig.tickAt(written);
        QVERIFY(neverDuring(written, written + AisConfiguration::ReadAnswerLimitSeconds + 1,
                            [&] { return !m_window->isExchangeUnderWay(); }));
        QCOMPARE(m_boxes->texts.size(), 1);
        QVERIFY(replyHold({"status", "cfg", "dump"}, false));
        QVERIFY(tickUntil(written + AisConfiguration::ReadAnswerLimitSeconds + 2,
                          [&] { return !m_window->isExchangeUnderWay(); }));
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText, Took}));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("NEW NAME"));
        differences = pageDifferences(UnitK42, {}, {"edtCfgMmsi"});
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
    }

    // The computer sleeps while a read awaits the device's answer, far past the read's limit.
    // The first tick on waking decides nothing, so the answer the link reads after it is the
    // read's; with no answer, the read ends on the second tick after waking.
    void suspendedReadJudgedAfterWaking_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("answered during the sleep") << true;
        QTest::newRow("no answer") << false;
    }

    void suspendedReadJudgedAfterWaking()
    {
        QFETCH(bool, answers);
        int64_t gone = 0;
        QVERIFY(heldDiagnosticsRead(&gone));
        (void)LogCapture::take();
        m_rig.wakeAt(m_now = gone + 10 * AisConfiguration::ReadAnswerLimitSeconds);
        QVERIFY(m_window->isReading());
        if (answers) {
            QVERIFY(replyHold({"status", "cfg", "dump"}, false));
            QVERIFY(m_rig.readAnswerTaken());
        }
        // The page asks for the status next, once nothing is owed.
        m_rig.tickAt(++m_now);
        QVERIFY(!m_window->isReading());
        QCOMPARE(LogCapture::take().filter("No answer").size(), answers ? 0 : 1);
    }

    // A read that ended at its limit is still owed its answer: Program Device sends nothing
    // meanwhile, and says so; once the answer has come, the read-back is judged by its own.
    void programDeviceWaitsForTheOwedAnswer()
    {
        int64_t gone = 0;
        QVERIFY(heldDiagnosticsRead(&gone));
        m_rig.tickAt(m_now = gone + AisConfiguration::ReadAnswerLimitSeconds);
        QVERIFY(!m_window->isExchangeUnderWay());
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        typeName(QStringLiteral("NEW NAME"));
        const int versionQueries = m_rig.receivedCount(VersionQuery);
        m_boxes->reset(QMessageBox::Yes);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        QVERIFY(sendMarker());
        QCOMPARE(m_boxes->texts, QStringList{m_window->view()->msgText().readInProgress});
        QCOMPARE(m_rig.receivedCount(VersionQuery), versionQueries);
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);

        // The owed answer comes, with the old name; then Program Device's own.
        const uint32_t ends = handle().dumpEnds();
        QVERIFY(replyHold({"status", "cfg", "dump"}, false));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        m_rig.tickAt(++m_now);
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("NEW NAME"));
        QCOMPARE(QByteArray(shown().shipName), QByteArray("SIM SEAGULL"));
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == 3; }, WaitMs));
        QVERIFY(tickUntil(++m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText, Took}));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("NEW NAME"));
    }

    // The read-back is judged by its own answer however the device spaces, orders or doubles it:
    // a setting is said not taken only from a system-data text that is certainly the read-back's;
    // from one that may be another (it began before the reply to the version query sent just
    // before it, or another text began after it), the setting is not confirmed, shows as not
    // read, and the device is read again. Each row: the knobs before the press, the kinds let go
    // before the read-back's limit and after it, the box and the name the page then shows.
    void readBackJudgedByItsOwnAnswer_data()
    {
        addReadBackColumns();
        QTest::newRow("every reply doubled")
            << QByteArrayList{"reply-double version on", "reply-double status on", "reply-double cfg on",
                              "reply-double dump on"}
            << QByteArrayList{} << QByteArrayList{} << Took << "NEW NAME";
        QTest::newRow("replies after the system data, the version reply last")
            << QByteArrayList{fromSeries("reply-hold version on"), fromSeries("reply-hold status on"),
                              fromSeries("reply-hold cfg on")}
            << QByteArrayList{"cfg", "status", "version"} << QByteArrayList{} << Took << "NEW NAME";
        QTest::newRow("replies late, the last system data replayed before its own")
            << QByteArrayList{fromSeries("reply-hold version on"), fromSeries("reply-hold status on"),
                              fromSeries("reply-hold cfg on"), fromSeries("reply-hold dump on"),
                              "replay-dump $PTST"}
            << QByteArrayList{"status", "cfg", "version"} << QByteArrayList{"dump"} << NotConfirmed << "NEW NAME";
        QTest::newRow("settings ignored, the version reply after the system data")
            << QByteArrayList{fromSeries("ignore-settings on"), fromSeries("reply-hold version on")}
            << QByteArrayList{"version"} << QByteArrayList{} << NotConfirmed << "SIM SEAGULL";
    }

    void readBackJudgedByItsOwnAnswer()
    {
        QFETCH(QByteArrayList, knobs);
        QFETCH(QByteArrayList, first);
        QFETCH(QByteArrayList, later);
        QFETCH(QString, outcome);
        QFETCH(QString, name);
        QVERIFY(readDevice(UnitK42));
        const uint32_t dumpEnds = handle().dumpEnds();
        QVERIFY(programNewName(knobs));
        QCOMPARE(m_rig.receivedCount("$ECSSD,SIMK042,NEW NAME,"), 1);
        // A system data has come: its own, or one from before.
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumpEnds; }, WaitMs));
        QVERIFY(replyHold(first, false));
        const int64_t gone = ++m_now;
        QVERIFY(tickUntil(gone, [&] { return m_boxes->texts.size() == 2 || handle().isReadAnswered(); }));
        // A text that shows the name not taken is judged once the read-back's answer is no longer
        // owed: another may yet come.
        const int64_t limit = gone + AisConfiguration::ReadAnswerLimitSeconds;
        QVERIFY(tickThrough(limit + AisConfiguration::OwedAnswerSeconds, [&] { return m_boxes->texts.size() == 2; }));
        QCOMPARE(m_boxes->texts.value(1), outcome);
        // Not confirmed: shown as not read until the device is read again, at once.
        const bool readAgain = outcome == NotConfirmed;
        QCOMPARE(showsNotRead(m_ui->edtCfgShipName), readAgain);
        QCOMPARE(m_window->isReading(), readAgain);
        if (readAgain)
            QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == 3; }, WaitMs));
        QVERIFY(replyHold(later, false));
        QVERIFY(tickUntil(m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QCOMPARE(m_ui->edtCfgShipName->text(), name);
        QCOMPARE(m_boxes->texts.size(), 2);
    }

    // A system data that shows the name not taken may be one sent again unasked (a relay's replay
    // of the one before), the device's own yet to come, whether it began before the version reply
    // or after it: the read-back is judged by the latest by its limit, and the setting is said not
    // taken only from one certainly its own with no other after it. Each row: the knobs before the
    // press, the kinds let go at once and before the limit, the box and the name the page then
    // shows.
    void notTakenOnlyWithoutAnotherAnswer_data()
    {
        addReadBackColumns();
        QTest::newRow("settings ignored, the answer in order")
            << QByteArrayList{fromSeries("ignore-settings on")} << QByteArrayList{} << QByteArrayList{} << NotTaken
            << "SIM SEAGULL";
        QTest::newRow("settings ignored, every line of the answer twice, as by a relay")
            << QByteArrayList{fromSeries("ignore-settings on"), fromSeries("reply-double dump on")}
            << QByteArrayList{} << QByteArrayList{} << NotTaken << "SIM SEAGULL";
        QTest::newRow("the last system data replayed after the version reply, its own late")
            << QByteArrayList{fromSeries("reply-hold dump on"), "replay-dump $PTST"} << QByteArrayList{}
            << QByteArrayList{"dump"} << Took << "NEW NAME";
        QTest::newRow("replies late, the last system data replayed before its own")
            << QByteArrayList{fromSeries("reply-hold version on"), fromSeries("reply-hold status on"),
                              fromSeries("reply-hold cfg on"), fromSeries("reply-hold dump on"), "replay-dump $PTST"}
            << QByteArrayList{"status", "cfg", "version"} << QByteArrayList{"dump"} << Took << "NEW NAME";
        QTest::newRow("settings ignored, the last system data replayed after the version reply")
            << QByteArrayList{fromSeries("ignore-settings on"), fromSeries("reply-hold dump on"), "replay-dump $PTST"}
            << QByteArrayList{} << QByteArrayList{"dump"} << NotConfirmed << "SIM SEAGULL";
    }

    void notTakenOnlyWithoutAnotherAnswer()
    {
        QFETCH(QByteArrayList, knobs);
        QFETCH(QByteArrayList, first);
        QFETCH(QByteArrayList, later);
        QFETCH(QString, outcome);
        QFETCH(QString, name);
        QVERIFY(readDevice(UnitK42));
        const uint32_t ends = handle().dumpEnds();
        QVERIFY(programNewName(knobs));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        QVERIFY(replyHold(first, false));
        QVERIFY(m_rig.readAnswerTaken());
        const int64_t gone = ++m_now;
        const int64_t limit = gone + AisConfiguration::ReadAnswerLimitSeconds;
        QVERIFY(neverDuring(gone, limit - 1, [&] { return !m_window->isExchangeUnderWay(); }));
        const uint32_t before = handle().dumpEnds();
        QVERIFY(replyHold(later, false));
        QVERIFY(QTest::qWaitFor([&] { return later.isEmpty() || handle().dumpEnds() > before; }, WaitMs));
        // A text that shows the name as written ends the read-back at once; else the end of its
        // owed wait does.
        m_rig.tickAt(m_now = limit - 1);
        QCOMPARE(m_window->msgBoxes().isIdle(), outcome != Took);
        QVERIFY(tickThrough(limit + AisConfiguration::OwedAnswerSeconds, [&] { return m_boxes->texts.size() == 2; }));
        QCOMPARE(m_boxes->texts.value(1), outcome);
        QVERIFY(tickUntil(m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QCOMPARE(m_ui->edtCfgShipName->text(), name);
        QCOMPARE(m_boxes->texts.size(), 2);
    }

    // The job cut off while its outcome waits out the read-back's owed answer: the box says what
    // ended it, and what the answer had shown. A reply's refusal is the device's; the text in hand
    // may be a relay's, sent again from before the series with the device's own still to come, so
    // a setting it shows not as written is not confirmed. Each row: the model, the knobs before
    // the press, whether a port's rate is written beside the name, whether the link is lost
    // rather than ended by Disconnect, and the box.
    void cutOffWhileOwedSaysWhatTheAnswerShowed_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArrayList>("knobs");
        QTest::addColumn<bool>("port");
        QTest::addColumn<bool>("unplugged");
        QTest::addColumn<QString>("said");
        const QString disconnected = QStringLiteral("Disconnected while programming: the device may not have taken the "
                                                    "settings.");
        const QString lost = QStringLiteral("The link to the device was lost while programming: it may not have "
                                            "taken the settings.");
        const QString portUntaken = QStringLiteral("The device did not take these settings: “%1”");
        const QByteArrayList ignored{fromSeries("ignore-settings on")};
        QTest::newRow("settings ignored, Disconnect")
            << UnitK42 << ignored << false << false << disconnected + '\n' + NotConfirmed;
        QTest::newRow("settings ignored, the link lost")
            << UnitK42 << ignored << false << true << lost + '\n' + NotConfirmed;
        QTest::newRow("settings ignored, the text before the version reply")
            << UnitK42 << ignored + QByteArrayList{fromSeries("reply-hold version on")} << false << false
            << disconnected + '\n' + NotConfirmed;
        // The device took the name.
        QTest::newRow("a relay's replay, the device's own held")
            << UnitK42 << QByteArrayList{fromSeries("reply-hold dump on"), "replay-dump $PTST"} << false << false
            << disconnected + '\n' + NotConfirmed;
        QTest::newRow("settings ignored, a port's rate too")
            << UnitK42 << ignored << true << false
            << disconnected + '\n' + portUntaken.arg("NMEA 1 Output") + '\n' + NotConfirmed;
        QTest::newRow("settings ignored, a port's rate too, Q-375")
            << Q375 << ignored << true << false
            << disconnected + '\n' + portUntaken.arg("NMEA 2") + '\n' + NotConfirmed;
    }

    void cutOffWhileOwedSaysWhatTheAnswerShowed()
    {
        QFETCH(int, model);
        QFETCH(QByteArrayList, knobs);
        QFETCH(bool, port);
        QFETCH(bool, unplugged);
        QFETCH(QString, said);
        QVERIFY(readDevice(model));
        if (port)
            m_ui->cbbxCfgNmea1Output->setCurrentIndex(m_ui->cbbxCfgNmea1Output->currentIndex() == 0 ? 1 : 0);
        const uint32_t ends = handle().dumpEnds();
        QVERIFY(programNewName(knobs));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        const int64_t gone = ++m_now;
        QVERIFY(neverDuring(gone, m_now = gone + AisConfiguration::ReadAnswerLimitSeconds + 1,
                            [&] { return m_boxes->texts.size() > 1; }));
        QVERIFY(m_window->isExchangeUnderWay());
        if (unplugged)
            QVERIFY(m_rig.sim().commandTaken("unplug"));
        else
            QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_boxes->texts.size() > 1 && m_window->msgBoxes().isIdle(), WaitMs);
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText, said}));
        QVERIFY(!m_ui->btnCommConnt->isChecked());
        m_rig.tickAt(m_now + AisConfiguration::OwedAnswerSeconds + 1);
        QCOMPARE(m_boxes->texts.size(), 2);
    }

    // The last system data replayed just after the version reply, as by a relay, the device's
    // own past the read-back's limit and within its owed wait: the replay is not the last word.
    // The outcome waits, says so beside Connect, and is judged by the device's own answer.
    void replayIsNoOutcomeWhileOwed_data()
    {
        addReadBackColumns();
        QTest::newRow("the device's own shows the name written")
            << QByteArrayList{fromSeries("reply-hold dump on"), "replay-dump $PTST"} << QByteArrayList{}
            << QByteArrayList{"dump"} << Took << "NEW NAME";
        QTest::newRow("settings ignored, the device's own shows the name not written")
            << QByteArrayList{fromSeries("ignore-settings on"), fromSeries("reply-hold dump on"), "replay-dump $PTST"}
            << QByteArrayList{} << QByteArrayList{"dump"} << NotConfirmed << "SIM SEAGULL";
    }

    void replayIsNoOutcomeWhileOwed()
    {
        QFETCH(QByteArrayList, knobs);
        QFETCH(QByteArrayList, later);
        QFETCH(QString, outcome);
        QFETCH(QString, name);
        QVERIFY(readDevice(UnitK42));
        const uint32_t ends = handle().dumpEnds();
        QVERIFY(programNewName(knobs));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        QVERIFY(m_rig.readAnswerTaken());
        const int64_t gone = ++m_now;
        const int64_t limit = gone + AisConfiguration::ReadAnswerLimitSeconds;
        QVERIFY(neverDuring(gone, m_now = limit + 1, [&] { return m_boxes->texts.size() > 1; }));
        QCOMPARE(m_ui->lblConntStatus->text(), m_window->view()->msgText().readBackOwed);
        const uint32_t before = handle().dumpEnds();
        QVERIFY(replyHold(later, false));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > before; }, WaitMs));
        QVERIFY(tickThrough(limit + AisConfiguration::OwedAnswerSeconds, [&] { return m_boxes->texts.size() == 2; }));
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts.value(1), outcome);
        QVERIFY(tickUntil(m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QCOMPARE(m_ui->edtCfgShipName->text(), name);
        QCOMPARE(m_boxes->texts.size(), 2);
    }

    // A read given up while its system data may still come, then a status exchange given up on
    // Diagnostics: the status's give-up leaves the read's text owed to none, so no read goes
    // while it may come, and when it comes it is taken as the late answer, not a later read's.
    void givenUpTextOutlivesAStatusGiveUp()
    {
        int64_t gone = 0;
        QVERIFY(heldDiagnosticsRead(&gone));
        // The read at its limit, its owed wait, then status exchanges at their limits and given
        // up in turn, well within the time the read's text may still come.
        using W = AisConfiguration;
        const int64_t lost = gone + W::ReadAnswerLimitSeconds + W::LongestAnswerLimitSeconds;
        const int64_t statusGivenUp = gone + W::ReadAnswerLimitSeconds + W::OwedAnswerSeconds
                                      + 2 * (W::StatusQueryIntervalSeconds + W::OwedAnswerSeconds);
        QVERIFY(statusGivenUp < lost - 2);
        const QByteArray statusQuery = "$PQLX,Q,CFG,8117,";
        const int statusAsked = m_rig.receivedCount(statusQuery);
        // Each tick's queries have gone before the next.
        while (m_now < statusGivenUp) {
            m_rig.tickAt(++m_now);
            QVERIFY(sendMarker());
        }
        // Status exchanges went and were given up meanwhile; no read.
        QVERIFY(m_rig.receivedCount(statusQuery) > statusAsked + 1);
        QCOMPARE(m_rig.receivedCount(DumpQuery), 2);
        // The read's text comes: its late answer, shown, and no read awaits it.
        const uint32_t ends = handle().dumpEnds();
        QVERIFY(m_rig.sim().commandTaken("reply-hold dump step"));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        m_rig.tickAt(++m_now);
        QVERIFY(!m_window->isReading());
        QVERIFY(!handle().isReadTextAnswered());
        QCOMPARE(m_rig.receivedCount(DumpQuery), 2);
        QVERIFY(m_window->isDeviceSlow());
    }

    // A port's rate written, and the device's reply to the read-back's port query past the
    // limit, within the owed wait: its text came in time, but the read-back's answer is owed
    // all the same. No outcome meanwhile, the wait said beside Connect; then the device's own.
    void replyOwedPastTheLimitIsTheReadBacks()
    {
        QVERIFY(readDevice(UnitK42));
        QComboBox* output = m_ui->cbbxCfgNmea1Output;
        output->setCurrentIndex(output->currentIndex() == 0 ? 1 : 0);
        const QString chosen = output->currentText();
        const uint32_t ends = handle().dumpEnds();
        QVERIFY(m_rig.sim().commandTaken(fromSeries("reply-hold cfg on")));
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        const int64_t gone = ++m_now;
        const int64_t limit = gone + AisConfiguration::ReadAnswerLimitSeconds;
        QVERIFY(neverDuring(gone, m_now = limit + 1, [&] { return m_boxes->texts.size() > 1; }));
        QCOMPARE(m_ui->lblConntStatus->text(), m_window->view()->msgText().readBackOwed);
        QVERIFY(replyHold({"cfg"}, false));
        QVERIFY(m_rig.readAnswerTaken());
        QVERIFY(tickThrough(limit + AisConfiguration::OwedAnswerSeconds, [&] { return m_boxes->texts.size() == 2; }));
        QCOMPARE(m_boxes->texts.value(1), Took);
        QCOMPARE(output->currentText(), chosen);
        QVERIFY(!showsNotRead(output));
    }

    // The name programmed back to one the device held before, which it does not take, and a
    // relay that sends the system data of those days again as the read-back asks: that text shows
    // the name as written, but is no answer to the series. The outcome waits for the device's
    // own, and says the name is not confirmed whether or not that comes in time: the device is
    // read again, and the page shows the name only from the device's own answer.
    void olderTextSentAgainConfirmsNothing_data()
    {
        QTest::addColumn<bool>("ownAnswer");
        QTest::addColumn<bool>("reconnect");
        QTest::newRow("the device's own answer within the owed wait") << true << false;
        QTest::newRow("no answer of the device's own") << false << false;
        // The relay is on the link, not in the session: what it kept is as old after Connect.
        QTest::newRow("Connect pressed again before") << false << true;
    }

    void olderTextSentAgainConfirmsNothing()
    {
        QFETCH(bool, ownAnswer);
        QFETCH(bool, reconnect);
        QVERIFY(readDevice(UnitK42));
        QVERIFY(m_rig.sim().commandTaken("keep-dump"));
        QVERIFY(programNewName({}));
        QVERIFY(tickThrough(m_now + 1, [&] { return m_boxes->texts.size() == 2; }));
        QCOMPARE(m_boxes->texts.value(1), Took);
        QVERIFY(tickUntil(m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        if (reconnect) {
            m_boxes->reset(QMessageBox::No);
            QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
            QVERIFY(QTest::qWaitFor(
                [&] { return m_ui->btnCommConnt->isEnabled() && !m_ui->btnCommConnt->isChecked(); }, WaitMs));
            QVERIFY(m_rig.pressConnect());
            QVERIFY(m_rig.detect(&++m_now) && m_rig.boxesAnswered());
            QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("NEW NAME"));
        }

        typeName(QStringLiteral("SIM SEAGULL"));
        for (const QByteArray& knob :
             {fromSeries("ignore-settings on"), fromSeries("reply-hold dump on"), QByteArray("when $PTST replay-kept")})
            QVERIFY(m_rig.sim().commandTaken(knob));
        const uint32_t ends = handle().dumpEnds();
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == 3; }, WaitMs));
        QVERIFY(QTest::qWaitFor([&] { return handle().isReadAnswered() && handle().dumpEnds() > ends; }, WaitMs));
        const int64_t gone = ++m_now;
        QVERIFY(neverDuring(gone, gone + 1, [&] { return m_boxes->texts.size() > 1; }));
        const uint32_t before = handle().dumpEnds();
        if (ownAnswer) {
            QVERIFY(replyHold({"dump"}, false));
            QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > before; }, WaitMs));
        }
        const int64_t owed = gone + AisConfiguration::ReadAnswerLimitSeconds + AisConfiguration::OwedAnswerSeconds;
        QVERIFY(tickThrough(owed, [&] { return m_boxes->texts.size() == 2; }));
        QCOMPARE(m_boxes->texts.value(1), NotConfirmed);
        QVERIFY(m_window->isReading());
        if (!ownAnswer) {
            QVERIFY(showsNotRead(m_ui->edtCfgShipName));
            QVERIFY(replyHold({"dump"}, false));
        }
        QVERIFY(tickUntil(m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("NEW NAME"));
        QCOMPARE(m_boxes->texts.size(), 2);
    }

    // A sound device that takes the name back to one it held before answers, line for line, with
    // a text that came before, as a relay's could: alone it confirms nothing. The outcome says so,
    // the device is read again, and the page shows the name the device holds.
    void nameSetBackIsReadAgain()
    {
        QVERIFY(readDevice(UnitK42));
        QVERIFY(programNewName({}));
        QVERIFY(tickThrough(m_now + 1, [&] { return m_boxes->texts.size() == 2; }));
        QCOMPARE(m_boxes->texts.value(1), Took);
        QVERIFY(tickUntil(m_now, [&] { return !m_window->isExchangeUnderWay(); }));

        typeName(QStringLiteral("SIM SEAGULL"));
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == 3; }, WaitMs));
        QVERIFY(m_rig.readAnswerTaken());
        const int64_t owed = m_now + 1 + AisConfiguration::ReadAnswerLimitSeconds + AisConfiguration::OwedAnswerSeconds;
        QVERIFY(tickThrough(owed, [&] { return m_boxes->texts.size() == 2; }));
        QCOMPARE(m_boxes->texts.value(1), NotConfirmed);
        QVERIFY(m_window->isReading());
        QVERIFY(tickUntil(m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("SIM SEAGULL"));
        QCOMPARE(m_boxes->texts.size(), 2);
    }
};

QTEST_MAIN(TestMainWindowOwed)
#include "tst_mainwindowowed.moc"
