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
const QString NoAnswer = QStringLiteral("Nothing was sent: no device answered on the port within %1 s.");
// Program Device's series for a new name on the simulated UNIT-K-42, then its read-back's queries.
const QByteArrayList SeriesAndReadBack = {
    "$ECSSD,SIMK042,NEW NAME,", "$ECVSD,37,",         "$PDBG,101,",       "$PQLX,C,CFG,108,", "$PDBG,42,",
    "$PQLX,Q,CFG,8117,",        "$PQLX,Q,CFG,108,",   "$PQLX,Q,CFG,183,", "$AIAIQ,VER*",      "$PTST,,,,,16*"};
// From its query, an answer given up on is matched to no exchange no longer than this.
constexpr int64_t LostAfterSeconds =
    AisConfiguration::ReadAnswerLimitSeconds + AisConfiguration::LongestAnswerLimitSeconds;

} // namespace

// The device drops one answer for good: it is matched to no exchange only while it could still
// come, and afterwards each exchange of its kind takes its own answer. Against the simulated
// UNIT-K-42 that loses the next answer of a kind; the window's seconds are set by the test.
class TestMainWindowDroppedReply : public QObject, public ProgramDeviceRig
{
    Q_OBJECT

private:
    // Ticked a second at a time up to the second; a read the window makes meanwhile is answered
    // before the next tick.
    bool tickTo(int64_t second)
    {
        while (m_now < second) {
            const int reads = m_rig.receivedCount(DumpQuery);
            const uint32_t ends = handle().dumpEnds();
            m_rig.tickAt(++m_now);
            if (!sendMarker())
                return false;
            if (m_rig.receivedCount(DumpQuery) > reads
                && !QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs))
                return false;
        }
        return true;
    }

    // Pressed and answered Yes; true once the device was asked who it is.
    [[nodiscard]] bool pressProgram(int versionQueries)
    {
        m_boxes->reset(QMessageBox::Yes);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        return m_rig.boxesAnswered()
               && QTest::qWaitFor([&] { return m_rig.receivedCount(VersionQuery) == versionQueries; }, WaitMs);
    }

    QStringList programOutcome() const
    {
        return {m_window->view()->msgText().deviceConfirmText, Took};
    }

    // Program Device wrote the name once and read it back; the page shows it, the device is not
    // said to be slow.
    void checkProgrammed()
    {
        QVERIFY(tickUntil(++m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 1);
        const QList<QByteArray> lines = m_rig.received("$ECSSD");
        QCOMPARE(lines.size(), SeriesAndReadBack.size());
        for (int line = 0; line < lines.size(); ++line)
            QVERIFY2(lines[line].startsWith(SeriesAndReadBack[line]), lines[line].constData());
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("NEW NAME"));
        QVERIFY(!m_window->isDeviceSlow());
        QVERIFY(m_ui->lblConntStatus->text() != slowNote());
    }

private slots:
    void initTestCase() { LogCapture::start(); }

    void cleanup() { QVERIFY(m_rig.stop()); }

    // Diagnostics' Refresh read loses its system data. Once that is lost, Program Device's
    // read-back takes its own, and says the device took the name.
    void droppedSystemData()
    {
        QVERIFY(readDevice(UnitK42));
        QVERIFY(m_rig.sim().commandTaken("reply-drop dump 1"));
        m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        m_ui->btnDiagRefresh->click();
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == 2; }, WaitMs));
        const int64_t gone = ++m_now;
        m_rig.tickAt(gone);
        // Not read again while the lost answer could still come: the read's would be taken for it.
        QVERIFY(tickTo(gone + LostAfterSeconds - 1));
        QCOMPARE(m_rig.receivedCount(DumpQuery), 2);
        QVERIFY(tickTo(gone + LostAfterSeconds));
        QVERIFY(tickUntil(++m_now, [&] { return !m_window->isExchangeUnderWay(); }));
        QCOMPARE(m_rig.receivedCount(DumpQuery), 3);
        QCOMPARE(m_rig.state(), DEV_STATE_CONFIG_SHOWN);
        QVERIFY(!m_window->isDeviceSlow());
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        typeName(QStringLiteral("NEW NAME"));
        QVERIFY(pressProgram(m_rig.receivedCount(VersionQuery) + 1));
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == 4; }, WaitMs));
        m_rig.tickAt(++m_now);
        checkProgrammed();
        QCOMPARE(m_boxes->texts, programOutcome());
    }

    // Program Device's question who answers loses its reply, and ends at its limit with nothing
    // sent. Once that reply is lost, the next press's question takes its own, and writes.
    void droppedVersionReply()
    {
        QVERIFY(readDevice(UnitK42));
        QVERIFY(m_rig.sim().commandTaken("reply-drop version 1"));
        typeName(QStringLiteral("NEW NAME"));
        const int versionQueries = m_rig.receivedCount(VersionQuery);
        QVERIFY(pressProgram(versionQueries + 1));
        const int64_t asked = ++m_now;
        m_rig.tickAt(asked);
        // The device talks on meanwhile, heard by the window: it heard the question.
        const uint32_t heard = handle().ownOutputLines();
        QVERIFY(QTest::qWaitFor([&] { return handle().ownOutputLines() > heard + 1; }, WaitMs));
        QVERIFY(tickTo(asked + AisConfiguration::ReadAnswerLimitSeconds + 1));
        QVERIFY(!m_window->isAskingIdentity());
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText,
                                              NoAnswer.arg(AisConfiguration::ReadAnswerLimitSeconds)}));
        QVERIFY(tickTo(asked + LostAfterSeconds + 1));
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
        QVERIFY(pressProgram(versionQueries + 2));
        m_rig.tickAt(++m_now);
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == 2; }, WaitMs));
        checkProgrammed();
        QCOMPARE(m_boxes->texts, programOutcome());
    }
};

QTEST_MAIN(TestMainWindowDroppedReply)
#include "tst_mainwindowdroppedreply.moc"
