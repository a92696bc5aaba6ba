#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "ProgramDeviceRig.h"

#include <QtTest>

namespace {

constexpr int UnitK42 = 1;
constexpr int Q375 = 2;
const QByteArray DumpQuery = "$PTST,,,,,16*";
const QString Took = QStringLiteral("The device took the settings.");

const QString ShipNames[] = {QString(), QStringLiteral("SIM SEAGULL"), QStringLiteral("SIM CORMORANT")};

} // namespace

// What the device sent that no read of the window awaited: it is no value of the page, nor of
// what Program Device writes, and no change of the user's. Against the simulated UNIT-K-42; the
// window's seconds are set by the test.
class TestMainWindowUnasked : public QObject, public ProgramDeviceRig
{
    Q_OBJECT

private:
    // The page's values the tests change and look at.
    QStringList pageValues() const
    {
        return {m_ui->edtCfgShipName->text(), m_ui->edtCfgCallSign->text(),
                QString::number(m_ui->cbbxCfgVesselType->currentIndex()),
                QString::number(m_ui->cbbxCfgDscMonitoring->currentIndex()),
                QString::number(m_ui->cbbxCfgGpsMode->currentIndex())};
    }

    // Pressed and answered Yes; true once the read-back's outcome is said.
    bool programAndWait()
    {
        programDevice(QMessageBox::Yes);
        ++m_now;
        return tickUntil(m_now, [&] { return m_boxes->texts.size() == 2; });
    }

    // The unit read, its system data kept by the simulator to send again as a relay would, and
    // "NEW NAME" programmed and taken.
    [[nodiscard]] bool programOverKeptText()
    {
        if (!readDevice(UnitK42) || !m_rig.sim().commandTaken("keep-dump"))
            return false;
        typeName(QStringLiteral("NEW NAME"));
        return programAndWait() && m_boxes->texts.value(1) == Took;
    }

    // The kept text sent again and taken, and the window ticked until no exchange is under way.
    [[nodiscard]] bool keptTextReplayedAndSettled()
    {
        const uint32_t ends = handle().dumpEnds();
        if (!m_rig.sim().commandTaken("replay-kept")
            || !QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs))
            return false;
        m_rig.tickAt(++m_now);
        return tickUntil(++m_now, [&] { return !m_window->isExchangeUnderWay(); });
    }

    // The lines the simulator received from the last Program Device's first through its
    // read-back's last, without their checksums.
    QByteArrayList lastSeries()
    {
        const QList<QByteArray> all = m_rig.received("");
        int first = -1;
        for (int at = 0; at < all.size(); ++at) {
            if (all[at].startsWith("$ECSSD"))
                first = at;
        }
        QByteArrayList lines;
        for (int at = std::max(first, 0); first >= 0 && at < all.size(); ++at) {
            lines << withoutChecksum(all[at]);
            if (all[at].startsWith(DumpQuery))
                break;
        }
        return lines;
    }

private slots:
    void initTestCase() { LogCapture::start(); }

    void cleanup() { QVERIFY(m_rig.stop()); }

    // After "took", a relay sends the system data from before the write again, unasked: the
    // page keeps what the device took, the device is read again, and the next Program Device,
    // with only the call sign changed, writes what the page shows and nothing of the old text.
    void olderReportIsNoBase()
    {
        QVERIFY(readDevice(UnitK42));
        QVERIFY(m_rig.sim().commandTaken("keep-dump"));
        const QStringList before = pageValues();
        m_ui->edtCfgShipName->selectAll();
        QTest::keyClicks(m_ui->edtCfgShipName, QStringLiteral("NEW NAME"));
        m_ui->cbbxCfgVesselType->setCurrentIndex(m_ui->cbbxCfgVesselType->currentIndex() + 1);
        m_ui->cbbxCfgDscMonitoring->setCurrentIndex(m_ui->cbbxCfgDscMonitoring->currentIndex() == 0 ? 1 : 0);
        m_ui->cbbxCfgGpsMode->setCurrentIndex(m_ui->cbbxCfgGpsMode->currentIndex() == 0 ? 1 : 0);
        const QStringList chosen = pageValues();
        QVERIFY(programAndWait());
        const QString confirm = m_window->view()->msgText().deviceConfirmText;
        QCOMPARE(m_boxes->texts, (QStringList{confirm, Took}));
        QCOMPARE(pageValues(), chosen);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isExchangeUnderWay(), WaitMs);

        const uint32_t ends = handle().dumpEnds();
        const int queries = m_rig.receivedCount(DumpQuery);
        QVERIFY(m_rig.sim().commandTaken("replay-kept"));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        ++m_now;
        m_rig.tickAt(m_now);
        QCOMPARE(pageValues(), chosen);
        // Read again, and the device's own answer shown: the values it took.
        const bool readAgain = tickUntil(
            m_now, [&] { return m_rig.receivedCount(DumpQuery) > queries && !m_window->isExchangeUnderWay(); });
        QVERIFY2(readAgain, qPrintable(QStringLiteral("%1 more reads, one under way: %2")
                                           .arg(m_rig.receivedCount(DumpQuery) - queries)
                                           .arg(m_window->isExchangeUnderWay())));
        QCOMPARE(pageValues(), chosen);
        QVERIFY(pageValues() != before);
        QCOMPARE(m_boxes->texts.size(), 2);

        m_ui->edtCfgCallSign->selectAll();
        QTest::keyClicks(m_ui->edtCfgCallSign, QStringLiteral("SW1234"));
        QStringList next = chosen;
        next[1] = QStringLiteral("SW1234");
        QVERIFY(programAndWait());
        QCOMPARE(m_boxes->texts, (QStringList{confirm, Took}));
        QCOMPARE(pageValues(), next);
        const QByteArrayList series = lastSeries();
        QVERIFY2(series.value(0).startsWith("$ECSSD,SW1234,NEW NAME,"), series.value(0).constData());
        // The second series differs from the first in the call sign alone.
        QByteArrayList first = m_rig.received("$ECSSD").mid(0, series.size());
        for (QByteArray& line : first)
            line = withoutChecksum(line);
        first[0].replace("$ECSSD,SIMK042,", "$ECSSD,SW1234,");
        QCOMPARE(series, first);
    }

    // A relay sends the old system data again just after the device's own answer to a read,
    // before the window looks: the later text is no answer of the read, and the page keeps
    // what the device took, read again. When that read's system data is lost, the record still
    // holds the replay: its values show as not read, never as the device's, until a read answers.
    void olderReportAfterAnswerIsNoBase_data()
    {
        QTest::addColumn<bool>("readAgainLost");
        QTest::newRow("read again and answered") << false;
        QTest::newRow("read again, its system data lost") << true;
    }

    void olderReportAfterAnswerIsNoBase()
    {
        QFETCH(bool, readAgainLost);
        QVERIFY(programOverKeptText());
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isExchangeUnderWay(), WaitMs);
        const QStringList chosen = pageValues();

        // The first replay has the device read again; the second follows that read's answer.
        uint32_t ends = handle().dumpEnds();
        const int mark = m_rig.sentMark();
        QVERIFY(m_rig.sim().commandTaken("replay-kept"));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        ends = handle().dumpEnds();
        m_rig.tickAt(++m_now);
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        QCOMPARE(WindowSimRig::startingWith(m_rig.sentSince(mark), DumpQuery).size(), 1);
        QVERIFY(m_rig.sim().commandTaken("replay-kept"));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends + 1; }, WaitMs));
        if (readAgainLost)
            QVERIFY(m_rig.sim().commandTaken("reply-drop dump 1"));
        m_rig.tickAt(++m_now);
        QCOMPARE(pageValues(), chosen);
        if (readAgainLost) {
            // Its limit counts from its last query's going.
            QVERIFY(m_window->isReading() && m_rig.queuedGone());
            QVERIFY(tickThrough(m_now + AisConfiguration::LongestAnswerLimitSeconds,
                                [&] { return !m_window->isExchangeUnderWay(); }));
            QVERIFY(showsNotRead(m_ui->edtCfgShipName));
            QVERIFY(m_ui->lblHomeShipName->text() != ShipNames[UnitK42]);
            // Read again once the lost answer can no longer come.
            const int queries = m_rig.receivedCount(DumpQuery);
            QVERIFY(tickThrough(m_now + 3 * AisConfiguration::LongestAnswerLimitSeconds, [&] {
                return m_rig.receivedCount(DumpQuery) > queries && !m_window->isExchangeUnderWay();
            }));
        } else {
            QVERIFY(tickUntil(++m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        }
        QCOMPARE(pageValues(), chosen);
        QCOMPARE(m_boxes->texts.size(), 2);
    }

    // A relay that sends the last system data again as each read's query comes, before the
    // device's own: every read's answer is doubted. The device is read again once, not on every
    // tick, and what no read answered for certain shows as not read.
    void replayBeforeEveryReadReadsAgainOnce()
    {
        QVERIFY(readDevice(UnitK42));
        const int queries = m_rig.receivedCount(DumpQuery);
        const QByteArray replay = "replay-dump " + DumpQuery.left(DumpQuery.size() - 1);
        QVERIFY(m_rig.sim().commandTaken(replay));
        uint32_t ends = handle().dumpEnds();
        m_ui->btnDiagRefresh->click();
        for (int read = 0; read < 4; ++read) {
            // The replay and the device's own text, and the replies after it.
            QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() >= ends + 2; }, WaitMs));
            QVERIFY(m_rig.readAnswerTaken());
            QVERIFY(m_rig.sim().commandTaken(replay));
            ends = handle().dumpEnds();
            const int asked = m_rig.receivedCount(DumpQuery);
            m_rig.tickAt(++m_now);
            QVERIFY(m_rig.queuedGone());
            if (m_rig.receivedCount(DumpQuery) == asked)
                break;
        }
        QCOMPARE(m_rig.receivedCount(DumpQuery), queries + 2);
        QVERIFY(!m_window->isExchangeUnderWay());
        QVERIFY(showsNotRead(m_ui->edtCfgShipName));
        m_window->updateCurPageDisp(AisConfiguration::PAGE_HOME);
        QVERIFY(m_ui->lblHomeShipName->text() != ShipNames[UnitK42]);

        // Diagnostics Refresh reads it anew: its text sent again once more, and the device's
        // answer to the read made again shown.
        m_ui->btnDiagRefresh->click();
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() >= ends + 2; }, WaitMs));
        QVERIFY(m_rig.readAnswerTaken());
        QVERIFY(tickUntil(++m_now, [&] {
            return m_rig.receivedCount(DumpQuery) == queries + 4 && !m_window->isExchangeUnderWay();
        }));
        QCOMPARE(m_ui->lblHomeShipName->text(), ShipNames[UnitK42]);
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        QCOMPARE(m_ui->edtCfgShipName->text(), ShipNames[UnitK42]);
    }

    // A relay that sends an older system data again a while after each read's answer, once the
    // window has taken it: the first has the device read again; the one after that read's answer
    // does not, nor any after it, and the page keeps the device's own answer.
    void replayAfterEveryReadReadsAgainOnce()
    {
        QVERIFY(programOverKeptText());
        QVERIFY(tickUntil(m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        const QStringList chosen = pageValues();
        const int queries = m_rig.receivedCount(DumpQuery);
        for (int replay = 0; replay < 3; ++replay) {
            QVERIFY(keptTextReplayedAndSettled());
            QCOMPARE(pageValues(), chosen);
        }
        QCOMPARE(m_rig.receivedCount(DumpQuery), queries + 1);
        QCOMPARE(m_ui->lblHomeShipName->text(), QStringLiteral("NEW NAME"));

        // Diagnostics Refresh reads it anew, and a replay after its answer is read again once.
        m_ui->btnDiagRefresh->click();
        QVERIFY(tickUntil(++m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QVERIFY(keptTextReplayedAndSettled());
        QCOMPARE(m_rig.receivedCount(DumpQuery), queries + 3);
        QCOMPARE(pageValues(), chosen);
    }

    // A read doubted, and the read made again for it answered late, its answer the device's own:
    // the doubt is over. A later read doubted once is read again, not left showing "N/A".
    void lateAnswerEndsDoubt()
    {
        QVERIFY(programOverKeptText());
        QVERIFY(tickUntil(m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        const QStringList chosen = pageValues();
        const int queries = m_rig.receivedCount(DumpQuery);
        const QByteArray replay = "replay-dump " + DumpQuery.left(DumpQuery.size() - 1);

        // Refresh's answer doubted; the read made again for it given up, and its answer late.
        QVERIFY(m_rig.sim().commandTaken(replay));
        uint32_t ends = handle().dumpEnds();
        m_ui->btnDiagRefresh->click();
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() >= ends + 2; }, WaitMs));
        QVERIFY(m_rig.readAnswerTaken());
        QVERIFY(replyHold({"dump"}, true));
        m_rig.tickAt(++m_now);
        QVERIFY(m_window->isReading() && m_rig.queuedGone());
        QCOMPARE(m_rig.receivedCount(DumpQuery), queries + 2);
        m_rig.tickAt(++m_now);
        m_now += AisConfiguration::LongestAnswerLimitSeconds + AisConfiguration::OwedAnswerSeconds;
        m_rig.tickAt(m_now);
        QVERIFY(!m_window->isExchangeUnderWay());
        ends = handle().dumpEnds();
        QVERIFY(replyHold({"dump"}, false));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        QVERIFY(tickUntil(++m_now, [&] { return pageValues() == chosen; }));

        // A relay's older text has the device read again, and that read's answer is doubted once.
        QVERIFY(m_rig.sim().commandTaken(replay));
        ends = handle().dumpEnds();
        QVERIFY(m_rig.sim().commandTaken("replay-kept"));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        m_rig.tickAt(++m_now);
        QVERIFY(m_window->isReading() && m_rig.queuedGone());
        QCOMPARE(m_rig.receivedCount(DumpQuery), queries + 3);
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() >= ends + 3; }, WaitMs));
        QVERIFY(m_rig.readAnswerTaken());
        QVERIFY(tickUntil(++m_now, [&] {
            return m_rig.receivedCount(DumpQuery) == queries + 4 && !m_window->isExchangeUnderWay();
        }));
        QCOMPARE(pageValues(), chosen);
        QCOMPARE(m_ui->lblHomeShipName->text(), QStringLiteral("NEW NAME"));
    }

    // A Diagnostics Refresh given up on, its own system data late, and a relay's replay of the
    // text from before the last write just behind it, before the window looks: the late answer
    // is no base for the replay, which shows nothing; the device is read again.
    void olderReportAfterLateAnswerIsNoBase()
    {
        QVERIFY(programOverKeptText());
        QVERIFY(tickUntil(m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        const QStringList chosen = pageValues();

        QVERIFY(replyHold({"dump"}, true));
        m_ui->btnDiagRefresh->click();
        QVERIFY(m_window->isReading() && m_rig.queuedGone());
        m_rig.tickAt(++m_now);
        m_now += AisConfiguration::LongestAnswerLimitSeconds + AisConfiguration::OwedAnswerSeconds;
        m_rig.tickAt(m_now);
        QVERIFY(!m_window->isExchangeUnderWay());
        const uint32_t ends = handle().dumpEnds();
        QVERIFY(replyHold({"dump"}, false));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        QVERIFY(m_rig.sim().commandTaken("replay-kept"));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends + 1; }, WaitMs));
        // The given-up read left its values not read: none shows the replay's.
        m_rig.tickAt(++m_now);
        QVERIFY(m_ui->edtCfgShipName->text() != ShipNames[UnitK42]);
        QVERIFY(m_ui->lblHomeShipName->text() != ShipNames[UnitK42]);
        // Read again: its own answer shows.
        QVERIFY(tickUntil(++m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QCOMPARE(pageValues(), chosen);
        QCOMPARE(m_ui->lblHomeShipName->text(), QStringLiteral("NEW NAME"));
    }

    // A read that went unanswered, and the device connected again: nobody changed the page, and
    // nothing is said dropped. A given-up read leaves the Q-375's MMSI unread, on which its
    // Message 27 switch hangs: the switch nobody touched is no change of the user's.
    void unansweredReadDropsNothing_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArrayList>("mute"); // the knobs that keep the answer back
        QTest::addColumn<QByteArrayList>("unmute");
        QTest::addColumn<bool>("readsAgain"); // the reads made again are given up too
        const QByteArrayList kinds = {"status", "cfg", "epv", "dump", "version"};
        QByteArrayList held;
        QByteArrayList letGo;
        // Held across the Connect, as by a relay, and let go as the probe goes: the old answers
        // come in the middle of detection, the version reply before the probe's own.
        QByteArrayList letGoAtProbe;
        for (const QByteArray& kind : kinds) {
            held << "reply-hold " + kind + " on";
            letGo << "reply-hold " + kind + " off";
            letGoAtProbe << "when $PDBG,163 reply-hold " + kind + " off";
        }
        const QByteArrayList silence{"silence on"};
        const QByteArrayList speech{"silence off"};
        QTest::newRow("device muted") << UnitK42 << silence << speech << false;
        QTest::newRow("replies held") << UnitK42 << held << letGo << false;
        QTest::newRow("Q-375 muted") << Q375 << silence << speech << false;
        QTest::newRow("Q-375 muted, read again") << Q375 << silence << speech << true;
        QTest::newRow("Q-375 replies held, read again") << Q375 << held << letGo << true;
        QTest::newRow("replies let go as the probe goes") << UnitK42 << held << letGoAtProbe << false;
        QTest::newRow("Q-375 replies let go as the probe goes, read again") << Q375 << held << letGoAtProbe << true;
    }

    void unansweredReadDropsNothing()
    {
        QFETCH(int, model);
        QFETCH(QByteArrayList, mute);
        QFETCH(QByteArrayList, unmute);
        QFETCH(bool, readsAgain);
        QVERIFY(readDevice(model));
        const QStringList boxes = m_boxes->texts;
        for (const QByteArray& knob : mute)
            QVERIFY(m_rig.sim().commandTaken(knob));
        const int queries = m_rig.receivedCount(DumpQuery);
        const int lines = m_rig.received("").size();
        m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        m_ui->btnDiagRefresh->click();
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == queries + 1; }, WaitMs));
        // The link may write the query before it notes it gone: the limit counts from that note.
        QVERIFY(m_rig.queuedGone());
        ++m_now;
        m_rig.tickAt(m_now);
        m_now += AisConfiguration::LongestAnswerLimitSeconds + AisConfiguration::OwedAnswerSeconds;
        m_rig.tickAt(m_now);
        QVERIFY(!m_window->isExchangeUnderWay());
        if (readsAgain) {
            const int given = m_rig.receivedCount(DumpQuery);
            // Once the given-up answers can no longer come: a device heard meanwhile may yet send them.
            // Diagnostics' status exchanges go meanwhile.
            const int64_t lost = AisConfiguration::ReadAnswerLimitSeconds + AisConfiguration::LongestAnswerLimitSeconds;
            for (int64_t second = 0; second <= lost && m_rig.receivedCount(DumpQuery) == given; ++second) {
                m_rig.tickAt(++m_now);
                QVERIFY(sendMarker());
            }
            QCOMPARE(m_rig.receivedCount(DumpQuery), given + 1);
            ++m_now;
            m_rig.tickAt(m_now);
            m_now += AisConfiguration::LongestAnswerLimitSeconds + AisConfiguration::OwedAnswerSeconds;
            m_rig.tickAt(m_now);
        }
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        QCOMPARE(m_boxes->texts, boxes);

        QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_ui->btnCommConnt->isChecked(), WaitMs);
        for (const QByteArray& knob : unmute)
            QVERIFY(m_rig.sim().commandTaken(knob));
        QTRY_VERIFY_WITH_TIMEOUT(m_ui->btnCommConnt->isEnabled(), WaitMs);
        QVERIFY(m_rig.pressConnect());
        m_now += 10;
        QVERIFY(m_rig.detect(&m_now));
        QVERIFY(m_rig.boxesAnswered());
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        // The Q-375's power question is asked again for the new connection, and nothing more.
        QCOMPARE(m_boxes->texts, boxes + boxes);
        QCOMPARE(m_ui->edtCfgShipName->text(), ShipNames[model]);
        // Nothing but questions went to the device, besides the test's own markers.
        for (const QByteArray& line : m_rig.received("").mid(lines))
            QVERIFY2(isQuery(model, line) || line.startsWith("$PTST,,,,,77*"), line.constData());
    }
};

QTEST_MAIN(TestMainWindowUnasked)
#include "tst_mainwindowunasked.moc"
