#include "device/CCommSpacesManage.h"
#include "device/DeviceQueryPlan.h"
#include "mainwindow/AisConfiguration.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "ProgramDeviceRig.h"

#include <QtTest>
#include <functional>
#include <utility>

namespace {

// Every exchange the window starts with the device.
enum EXCHANGE : int
{
    READ_AFTER_CONNECT = 0,
    REREAD = 1,
    DIAGNOSTICS_REFRESH = 2,
    STATUS_QUERY = 3,
    READ_BACK = 4,
};

// How the device answers it.
enum ANSWER : int
{
    LATE = 0,         // every reply, the system data too, a while after its query
    AFTER_DUMP = 1,   // the replies after the system data has ended
    PAST_LIMIT = 2,   // the replies after the exchange's limit
    DOUBLED = 3,      // every line twice
    OUT_OF_ORDER = 4, // the first query's reply last
};

constexpr int Q375 = 2;
const QByteArrayList ReplyKinds = {"status", "cfg", "epv"};

} // namespace

Q_DECLARE_METATYPE(EXCHANGE)
Q_DECLARE_METATYPE(ANSWER)

// Each exchange the window starts ends on the device's whole answer, however the device spaces,
// orders or doubles it, or at its limit counted from its last query; a reply that comes after
// the end is still the device's value and is shown when it comes. Against the simulated Q-375,
// which answers every kind of query, on the window's seconds set by the test.
class TestMainWindowExchanges : public QObject, public ProgramDeviceRig
{
    Q_OBJECT

private:
    // Set for this row, undone after it: the simulator serves every row.
    bool replyKnob(const QByteArray& knob, const QByteArrayList& kinds, const QByteArray& value)
    {
        for (const QByteArray& kind : kinds) {
            if (!m_rig.sim().commandTaken(knob + ' ' + kind + ' ' + value))
                return false;
            m_knobsSet << knob + ' ' + kind + (knob == "reply-delay" ? " 0" : " off");
        }
        return true;
    }

    QByteArrayList m_knobsSet;

    bool exchangeEnded(int64_t second)
    {
        return tickUntil(second, [this] { return !m_window->isExchangeUnderWay(); });
    }

    // What the device answered is shown: every value of the page, or the status it was asked.
    QStringList shownDifferences(EXCHANGE exchange)
    {
        if (exchange != STATUS_QUERY)
            return pageDifferences(Q375, {}, {"edtCfgMmsi"});
        if (shown().statusFlags[CSensorConfig::STATUS_POWER_OK] != 1)
            return {"the status is not shown"};
        return {};
    }

    bool replyValuesShown()
    {
        return shown().isRead(DeviceQuery::replyValues(MACHINE_Q_375));
    }

    // Connect pressed again on the same device: the window starts from nothing.
    bool reconnect()
    {
        m_boxes->reset(QMessageBox::No);
        QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return m_ui->btnCommConnt->isEnabled() && !m_ui->btnCommConnt->isChecked(); },
                             WaitMs))
            return false;
        QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        return QTest::qWaitFor([&] { return m_ui->btnCommConnt->isEnabled(); }, WaitMs)
               && m_rig.state() == DEV_STATE_LINK_SAVED;
    }

    // The exchange started, until its last query has left the link.
    bool startExchange(EXCHANGE exchange)
    {
        switch (exchange) {
        case READ_AFTER_CONNECT:
            m_rig.tickAt(++m_now);
            if (!QTest::qWaitFor([&] { return m_rig.state() == DEV_STATE_MODEL_KNOWN; }, WaitMs))
                return false;
            m_now += 5;
            m_rig.tickAt(m_now);
            break;
        case REREAD:
            m_rig.tickAt(m_now += 5);
            break;
        case DIAGNOSTICS_REFRESH:
            m_ui->btnDiagRefresh->click();
            break;
        case STATUS_QUERY:
            // Asked on the step's last tick: a tick after it may find the device's answer in.
            m_rig.tickAt(m_now += AisConfiguration::StatusQueryIntervalSeconds - 1);
            m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
            m_rig.tickAt(++m_now);
            break;
        case READ_BACK:
            m_ui->edtCfgShipName->setText(QStringLiteral("EXCHANGE"));
            programDevice(QMessageBox::Yes);
            break;
        }
        return m_window->isReading() == (exchange != STATUS_QUERY) && m_window->isExchangeUnderWay()
               && m_rig.queuedGone();
    }

    // A read that the device did not answer, made again once its answer is no longer awaited:
    // this row's answer is to the read made again. The device stays silent until that read's
    // first line reaches it: a device heard before then might still answer the read given up,
    // and is not read again meanwhile.
    bool readUnanswered()
    {
        if (!m_rig.sim().commandTaken("silence on"))
            return false;
        m_ui->btnDiagRefresh->click();
        if (!m_rig.queuedGone())
            return false;
        const int64_t gone = ++m_now;
        m_rig.tickAt(gone);
        m_now = gone + AisConfiguration::ReadAnswerLimitSeconds;
        // Its lines are all in before the device is to talk again at the next one.
        return exchangeEnded(m_now) && m_rig.sentReached() && m_rig.sim().commandTaken("when $ silence off");
    }

private slots:
    void initTestCase() { LogCapture::start(); }

    // One device read for every row; a row that failed leaves it for a fresh one.
    void init()
    {
        if (!m_window)
            QVERIFY(readDevice(Q375));
        m_boxes->reset(QMessageBox::Ok);
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
    }

    void cleanup()
    {
        for (const QByteArray& knob : std::exchange(m_knobsSet, {}))
            QVERIFY(m_rig.sim().commandTaken(knob));
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        // A Q-375 connected again asks about its power: answered as the row chose.
        if (!QTest::currentTestFailed() && m_rig.boxesAnswered()) {
            // Nothing left under way for the next row.
            m_now += AisConfiguration::ReadAnswerLimitSeconds + 1;
            if (QTest::qWaitFor([&] {
                    m_rig.tickAt(m_now);
                    return !m_window->isExchangeUnderWay();
                },
                                WaitMs))
                return;
        }
        QVERIFY(m_rig.stop());
        m_window = nullptr;
    }

    void cleanupTestCase() { QVERIFY(m_rig.stop()); }

    void endsOnTheDevicesAnswer_data()
    {
        QTest::addColumn<EXCHANGE>("exchange");
        QTest::addColumn<ANSWER>("answer");
        const QList<QPair<const char*, EXCHANGE>> exchanges = {{"read after Connect", READ_AFTER_CONNECT},
                                                               {"read made again", REREAD},
                                                               {"Diagnostics Refresh", DIAGNOSTICS_REFRESH},
                                                               {"status query", STATUS_QUERY},
                                                               {"read-back", READ_BACK}};
        const QList<QPair<const char*, ANSWER>> answers = {{"late", LATE},
                                                           {"after the system data", AFTER_DUMP},
                                                           {"past the limit", PAST_LIMIT},
                                                           {"doubled", DOUBLED},
                                                           {"out of order", OUT_OF_ORDER}};
        for (const auto& exchange : exchanges) {
            for (const auto& answer : answers) {
                // The status query has no system data, and one reply to order.
                if (exchange.second == STATUS_QUERY && (answer.second == AFTER_DUMP || answer.second == OUT_OF_ORDER))
                    continue;
                QTest::newRow(QByteArray(exchange.first) + ", " + answer.first) << exchange.second << answer.second;
            }
        }
    }

    void endsOnTheDevicesAnswer()
    {
        QFETCH(EXCHANGE, exchange);
        QFETCH(ANSWER, answer);
        if (exchange == READ_AFTER_CONNECT)
            QVERIFY(reconnect());
        if (exchange == REREAD)
            QVERIFY(readUnanswered());

        const QByteArrayList kinds = exchange == STATUS_QUERY ? QByteArrayList{"status"} : ReplyKinds;
        switch (answer) {
        case LATE:
            QVERIFY(replyKnob("reply-delay", kinds + QByteArrayList{"dump"}, "300"));
            break;
        case AFTER_DUMP:
        case PAST_LIMIT:
        case OUT_OF_ORDER:
            QVERIFY(replyKnob("reply-hold", kinds, "on"));
            break;
        case DOUBLED:
            QVERIFY(replyKnob("reply-double", kinds + QByteArrayList{"dump"}, "on"));
            break;
        }
        const uint32_t dumpEnds = handle().dumpEnds();
        QVERIFY(startExchange(exchange));
        // The limit counts from the first tick that finds the last query gone.
        const int64_t gone = ++m_now;
        m_rig.tickAt(gone);
        const int64_t limit = gone
                              + (exchange == STATUS_QUERY ? AisConfiguration::StatusQueryIntervalSeconds
                                                          : AisConfiguration::ReadAnswerLimitSeconds);
        // The answers come before the limit: the ticks wait at its last second.
        int64_t lastTick = limit - 1;

        switch (answer) {
        case LATE:
        case DOUBLED:
            break;
        case AFTER_DUMP:
            QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumpEnds; }, WaitMs));
            m_rig.tickAt(limit - 1);
            QVERIFY(m_window->isExchangeUnderWay());
            QVERIFY(replyKnob("reply-hold", kinds, "off"));
            break;
        case OUT_OF_ORDER:
            QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumpEnds; }, WaitMs));
            QVERIFY(replyKnob("reply-hold", {"epv", "cfg", "status"}, "off"));
            break;
        case PAST_LIMIT:
            // Its system data is in; the replies held back come after the limit.
            if (exchange != STATUS_QUERY)
                QVERIFY(QTest::qWaitFor([&] { return m_rig.handle().isReadTextAnswered(); }, WaitMs));
            // Ended at its limit, with what came: the replies are not read, the status of the
            // read before is no longer current. (The next status query goes out at once.)
            // Program Device's read-back awaits them past it, while they are owed.
            m_rig.tickAt(limit);
            lastTick = exchange == READ_BACK ? limit + AisConfiguration::OwedAnswerSeconds : limit;
            m_rig.tickAt(lastTick);
            if (exchange == STATUS_QUERY)
                QCOMPARE(shown().statusFlags[CSensorConfig::STATUS_POWER_OK], CSensorConfig::StatusNotReported);
            else
                QVERIFY(!m_window->isExchangeUnderWay() && !replyValuesShown());
            QVERIFY(replyKnob("reply-hold", kinds, "off"));
            // Shown as they come.
            QVERIFY(tickUntil(lastTick, [&] { return shownDifferences(exchange).isEmpty(); }));
            break;
        }
        QVERIFY(exchangeEnded(lastTick));
        const QStringList differences = shownDifferences(exchange);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
        for (const QString& text : m_boxes->texts)
            QVERIFY2(!text.contains(QStringLiteral("did not answer")), qPrintable(text));
        // A read-back that ended past its owed wait confirmed only what had come by then.
        if (exchange == READ_BACK && answer != PAST_LIMIT)
            QCOMPARE(m_boxes->texts.value(1), QStringLiteral("The device took the settings."));
        if (exchange == READ_BACK && answer == PAST_LIMIT)
            QVERIFY2(m_boxes->texts.value(1).startsWith(QStringLiteral("The read-back did not confirm")),
                     qPrintable(m_boxes->texts.value(1)));
        QCOMPARE(m_rig.state(), DEV_STATE_CONFIG_SHOWN);
    }
};

QTEST_MAIN(TestMainWindowExchanges)
#include "tst_mainwindowexchanges.moc"
