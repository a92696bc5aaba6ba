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
const QByteArrayList ReplyKinds = {"status", "cfg", "epv"};
// What the user types on the factory UNIT-K-42's page: its vessel type becomes code 30.
const QString TypedName = QStringLiteral("SEA SWALLOW");
const QString TypedCallSign = QStringLiteral("SW1234");
const QList<int> TypedDimensions = {20, 10, 5, 6};
constexpr int TypedShipType = 30;
const QByteArray TypedStaticData = "$ECSSD,SW1234,SEA SWALLOW,20,10,5,6,,*";
const QByteArray TypedShipTypeData = "$ECVSD,30,,,,,,,,*";

// What happens to the device's values while the user's changes wait on the page.
enum DISTURBANCE : int
{
    EVERY_PAGE = 0,   // every page opened and the Configuration page again, a status query on the way
    LATE_REPLIES = 1, // Diagnostics Refresh: its text in time, its replies after its limit
    LATE_TEXT = 2,    // Diagnostics Refresh: its whole answer after its limit
    REFRESH = 3,      // Diagnostics Refresh answered in time
};

// How another device session begins under the user's changes.
enum SESSION : int
{
    ANOTHER_UNIT = 0,  // another UNIT-K-42 behind the open port, found by Diagnostics Refresh
    ANOTHER_MODEL = 1, // a Q-375 in its place
    RECONNECTED = 2,   // the link lost, and Connect pressed again
};

// How Program Device's job ends while the page is held.
enum JOB_END : int
{
    JOB_ANSWERED = 0,     // the read-back's answer
    JOB_GIVEN_UP = 1,     // no answer by the read-back's limit
    JOB_DISCONNECTED = 2, // the user's Disconnect
};

} // namespace

Q_DECLARE_METATYPE(DISTURBANCE)
Q_DECLARE_METATYPE(JOB_END)
Q_DECLARE_METATYPE(SESSION)

// The Configuration page has two writers, the user and the device's answers: a field the user
// changed keeps the user's value until Program Device sends it or another device session drops
// it, said in a box; the device's values fill only the fields nobody changed. Against the
// simulated transponder, on the window's seconds set by the test.
class TestMainWindowEdits : public QObject, public ProgramDeviceRig
{
    Q_OBJECT

private:
    void typeChanges()
    {
        m_ui->edtCfgShipName->selectAll();
        QTest::keyClicks(m_ui->edtCfgShipName, TypedName);
        m_ui->edtCfgCallSign->selectAll();
        QTest::keyClicks(m_ui->edtCfgCallSign, TypedCallSign);
        const QList<QSpinBox*> dims = dimensionBoxes();
        for (int i = 0; i < dims.size(); ++i)
            dims[i]->setValue(TypedDimensions[i]);
        m_ui->cbbxCfgVesselType->setCurrentIndex(m_window->view()->getShipTypeIndex(TypedShipType));
    }

    QList<QSpinBox*> dimensionBoxes() const
    {
        return {m_ui->spbxCfgVslDimA, m_ui->spbxCfgVslDimB, m_ui->spbxCfgVslDimC, m_ui->spbxCfgVslDimD};
    }

    // The fields the user changed, as the page shows them.
    QStringList changedFields() const
    {
        QStringList shown{m_ui->edtCfgShipName->text(), m_ui->edtCfgCallSign->text()};
        for (const QSpinBox* box : dimensionBoxes())
            shown << QString::number(box->value());
        shown << QString::number(m_window->view()->getShipTypeCode(m_ui->cbbxCfgVesselType->currentIndex()));
        return shown;
    }

    static QStringList typedFields()
    {
        QStringList typed{TypedName, TypedCallSign};
        for (const int dimension : TypedDimensions)
            typed << QString::number(dimension);
        return typed << QString::number(TypedShipType);
    }

    static QStringList factoryFields()
    {
        return {"SIM SEAGULL", "SIMK042", "8", "4", "2", "3", "37"};
    }

    // Diagnostics Refresh pressed: its queries gone, and the second at which its limit counts.
    bool refreshDiagnostics(int64_t* gone)
    {
        const int queries = m_rig.receivedCount(DumpQuery);
        m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        m_ui->btnDiagRefresh->click();
        if (!m_window->isReading()
            || !QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) > queries; }, WaitMs))
            return false;
        *gone = ++m_now;
        m_rig.tickAt(*gone);
        return true;
    }

    // The device's values read in again while the user's changes wait.
    void disturb(DISTURBANCE disturbance)
    {
        int64_t gone = 0;
        switch (disturbance) {
        case EVERY_PAGE:
            for (QAbstractButton* page : {m_ui->btnMMHome, m_ui->btnMMGPSStatus, m_ui->btnMMDiagnostics,
                                          m_ui->btnMMOtherVessels, m_ui->btnMMSerialData}) {
                QTest::mouseClick(page, Qt::LeftButton);
                m_rig.tickAt(m_now += AisConfiguration::StatusQueryIntervalSeconds);
            }
            QVERIFY(tickUntil(m_now, [&] { return !m_window->isExchangeUnderWay(); }));
            break;
        case LATE_REPLIES:
        case LATE_TEXT: {
            const QByteArrayList held = disturbance == LATE_TEXT ? ReplyKinds + QByteArrayList{"dump"} : ReplyKinds;
            QVERIFY(replyHold(held, true));
            const uint32_t dumpEnds = handle().dumpEnds();
            QVERIFY(refreshDiagnostics(&gone));
            if (disturbance == LATE_REPLIES)
                QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumpEnds; }, WaitMs));
            // Back on the page, the cursor in the name, when the read ends and its answer comes.
            QTest::mouseClick(m_ui->btnMMConfiguration, Qt::LeftButton);
            m_ui->edtCfgShipName->setFocus();
            m_ui->edtCfgShipName->setCursorPosition(3);
            m_rig.tickAt(m_now = gone + AisConfiguration::ReadAnswerLimitSeconds);
            QVERIFY(!m_window->isExchangeUnderWay());
            const uint32_t ends = handle().dumpEnds();
            QVERIFY(replyHold(held, false));
            if (disturbance == LATE_TEXT)
                QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
            // Shown as it comes.
            QVERIFY(tickUntil(++m_now, [&] { return shown().isRead(DeviceQuery::replyValues(MACHINE_UNIT_K_42)); }));
            QCOMPARE(m_ui->edtCfgShipName->cursorPosition(), 3);
            break;
        }
        case REFRESH:
            QVERIFY(refreshDiagnostics(&gone));
            QVERIFY(tickUntil(gone, [&] { return !m_window->isExchangeUnderWay(); }));
            break;
        }
    }

    // The session under the user's changes begins; true once the next device is read.
    bool beginSession(SESSION session)
    {
        switch (session) {
        case ANOTHER_UNIT:
        case ANOTHER_MODEL: {
            const QByteArray line = session == ANOTHER_UNIT ? "unit 123456790" : "model 2";
            if (!m_rig.sim().commandTaken(line))
                return false;
            int64_t gone = 0;
            if (!refreshDiagnostics(&gone))
                return false;
            break;
        }
        case RECONNECTED:
            if (!m_rig.sim().commandTaken("unplug")
                || !QTest::qWaitFor([&] { return !m_ui->btnCommConnt->isChecked(); }, WaitMs) || !m_rig.replaceSim(UnitK42))
                return false;
            m_now += 10;
            return m_rig.detect(&m_now);
        }
        // Detected and read, each at the earliest tick the loop allows.
        ++m_now;
        return QTest::qWaitFor(
            [&] {
                m_rig.tickAt(m_now);
                return m_rig.state() == DEV_STATE_CONFIG_SHOWN && !m_window->isExchangeUnderWay();
            },
            WaitMs);
    }

private slots:
    void initTestCase() { LogCapture::start(); }

    void cleanup() { QVERIFY(m_rig.stop()); }

    // The changes stay on the page whatever the device's values do meanwhile, and the next
    // Program Device sends them: the device then holds them, and the page shows them as its own.
    void changesKeptUntilSent_data()
    {
        QTest::addColumn<DISTURBANCE>("disturbance");
        QTest::newRow("every page opened") << EVERY_PAGE;
        QTest::newRow("replies after their read's limit") << LATE_REPLIES;
        QTest::newRow("a whole answer after its read's limit") << LATE_TEXT;
        QTest::newRow("Diagnostics Refresh") << REFRESH;
    }

    void changesKeptUntilSent()
    {
        QFETCH(DISTURBANCE, disturbance);
        QVERIFY(readDevice(UnitK42));
        QCOMPARE(changedFields(), factoryFields());
        typeChanges();
        QCOMPARE(changedFields(), typedFields());
        disturb(disturbance);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(m_ui->btnMMConfiguration, Qt::LeftButton);
        QCOMPARE(changedFields(), typedFields());
        // The device's values stand beside them, for Program Device to compare with.
        QCOMPARE(QByteArray(shown().shipName), QByteArray("SIM SEAGULL"));
        QCOMPARE(m_boxes->texts, QStringList());

        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) > 0 && !m_window->isAskingIdentity(); },
                                WaitMs));
        QVERIFY(tickUntil(++m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QCOMPARE(m_rig.receivedCount(TypedStaticData), 1);
        QCOMPARE(m_rig.receivedCount(TypedShipTypeData), 1);
        QCOMPARE(m_boxes->texts,
                 (QStringList{m_window->view()->msgText().deviceConfirmText, "The device took the settings."}));
        QCOMPARE(changedFields(), typedFields());
        QCOMPARE(QByteArray(shown().shipName), TypedName.toLatin1());
    }

    // Another device session drops the changes with a word: the page shows the next device's
    // values, and the next Program Device sends those, not the changes.
    void sessionDropsChanges_data()
    {
        QTest::addColumn<SESSION>("session");
        QTest::newRow("another unit behind the port") << ANOTHER_UNIT;
        QTest::newRow("another model behind the port") << ANOTHER_MODEL;
        QTest::newRow("the link lost and connected again") << RECONNECTED;
    }

    void sessionDropsChanges()
    {
        QFETCH(SESSION, session);
        QVERIFY(readDevice(UnitK42));
        typeChanges();
        // The Q-375's power question is answered No: its pages open at once.
        m_boxes->reset(QMessageBox::No);
        QVERIFY(beginSession(session));
        const SMsgTextResource& text = m_window->view()->msgText();
        // The same unit connected again is said as such, not as the device read before.
        QStringList boxes{session == RECONNECTED ? text.editsDroppedReread : text.editsDropped};
        if (session == ANOTHER_MODEL)
            boxes << text.powerSupplyNote;
        QCOMPARE(m_boxes->texts, boxes);
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        if (session == ANOTHER_MODEL)
            QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("SIM CORMORANT"));
        else
            QCOMPARE(changedFields(), factoryFields());

        const int staticData = m_rig.receivedCount("$ECSSD");
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount("$ECSSD") > staticData; }, WaitMs));
        QCOMPARE(m_rig.receivedCount(TypedStaticData), 0);
        QCOMPARE(m_rig.receivedCount(",SEA SWALLOW,"), 0);
    }

    // While Program Device writes and reads back, the page is held: what the user types then
    // cannot stand beside the outcome as if it had been sent. However the job ends, the page is
    // freed with it, showing what was written, and the next press sends what is typed then.
    void heldDuringReadBack_data()
    {
        QTest::addColumn<JOB_END>("end");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("answered") << JOB_ANSWERED << QStringLiteral("The device took the settings.");
        QTest::newRow("given up") << JOB_GIVEN_UP
                                  << QStringLiteral(
                                         "The device did not answer the read-back: it may not have taken the settings.");
        QTest::newRow("disconnected") << JOB_DISCONNECTED
                                      << QStringLiteral(
                                             "Disconnected while programming: the device may not have taken the settings.");
    }

    void heldDuringReadBack()
    {
        QFETCH(JOB_END, end);
        QFETCH(QString, outcome);
        QVERIFY(readDevice(UnitK42));
        m_ui->edtCfgShipName->selectAll();
        QTest::keyClicks(m_ui->edtCfgShipName, TypedName);
        QVERIFY(replyHold(ReplyKinds + QByteArrayList{"dump"}, true));
        const int queries = m_rig.receivedCount(DumpQuery);
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) > queries; }, WaitMs));
        QVERIFY(m_window->isReading());
        m_ui->edtCfgCallSign->selectAll();
        QTest::keyClicks(m_ui->edtCfgCallSign, TypedCallSign);
        QTest::keyClicks(m_ui->spbxCfgVslDimA, QStringLiteral("9"));
        QCOMPARE(m_ui->edtCfgCallSign->text(), QStringLiteral("SIMK042"));
        QCOMPARE(m_ui->spbxCfgVslDimA->value(), 8);
        QVERIFY(!m_ui->cbbxCfgGpsMode->isEnabled());
        switch (end) {
        case JOB_ANSWERED:
            QVERIFY(replyHold(ReplyKinds + QByteArrayList{"dump"}, false));
            QVERIFY(tickUntil(++m_now, [&] { return !m_window->isExchangeUnderWay(); }));
            break;
        case JOB_GIVEN_UP:
            m_rig.tickAt(++m_now);
            m_rig.tickAt(m_now += AisConfiguration::ReadAnswerLimitSeconds);
            // Its outcome waits while the read-back's answer is owed.
            QVERIFY(m_window->isExchangeUnderWay());
            m_rig.tickAt(m_now += AisConfiguration::OwedAnswerSeconds);
            QVERIFY(!m_window->isExchangeUnderWay());
            break;
        case JOB_DISCONNECTED:
            QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(m_ui->btnCommConnt->isEnabled(), WaitMs);
            break;
        }
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText, outcome}));
        // What was written, or, given up, not read: never what was typed while held.
        if (end == JOB_GIVEN_UP) {
            QVERIFY(showsNotRead(m_ui->edtCfgShipName));
            QVERIFY(showsNotRead(m_ui->edtCfgCallSign));
            QVERIFY(showsNotRead(m_ui->spbxCfgVslDimA));
        } else {
            QCOMPARE(m_ui->edtCfgShipName->text(), TypedName);
            QCOMPARE(m_ui->edtCfgCallSign->text(), QStringLiteral("SIMK042"));
            QCOMPARE(m_ui->spbxCfgVslDimA->value(), 8);
        }
        // The series as the page stood at the press, its read-back, and nothing after but
        // questions.
        QVERIFY(end == JOB_DISCONNECTED || sendMarker());
        const QList<QByteArray> lines = m_rig.received("$ECSSD");
        const QByteArrayList series = {"$ECSSD,SIMK042,SEA SWALLOW,8,4,2,3,,", "$ECVSD,37,,,,,,,,", "$PDBG,101,",
                                       "$PQLX,C,CFG,108,",                     "$PDBG,42,"};
        QVERIFY(lines.size() >= series.size());
        for (int at = 0; at < lines.size(); ++at)
            QVERIFY2(at < series.size() ? lines[at].startsWith(series[at])
                                        : isQuery(UnitK42, lines[at]) || lines[at].startsWith("$PTST,,,,,77*"),
                     lines[at].constData());
        if (end == JOB_DISCONNECTED)
            return;

        // Freed: typed now, sent by the next press.
        QVERIFY(m_ui->cbbxCfgGpsMode->isEnabled());
        const uint32_t ends = handle().dumpEnds();
        QVERIFY(replyHold(ReplyKinds + QByteArrayList{"dump"}, false));
        // Given up, the read-back's answer comes now: the next press waits until it is no longer
        // owed, so it is taken before the ticks that judge it.
        if (end == JOB_GIVEN_UP)
            QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        QVERIFY(tickUntil(m_now += AisConfiguration::OwedAnswerSeconds, [&] { return !m_window->isExchangeUnderWay(); }));
        m_ui->edtCfgCallSign->selectAll();
        QTest::keyClicks(m_ui->edtCfgCallSign, TypedCallSign);
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount("$ECSSD,SW1234,SEA SWALLOW,8,4,2,3,,*") == 1; },
                                WaitMs));
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 2);
    }
};

QTEST_MAIN(TestMainWindowEdits)
#include "tst_mainwindowedits.moc"
