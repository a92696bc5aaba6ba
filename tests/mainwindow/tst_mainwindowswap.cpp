#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "ProgramDeviceRig.h"

#include <QtTest>

namespace {

constexpr int Q375 = 2;
constexpr int UnitK42 = 1;
const QByteArray DumpEnd = "[SYSTEM DATA END]";
const QString ProgramCutOff = QStringLiteral("Another device answered while programming: the device that was read "
                                             "may not have taken the settings.");

// What the user does once another device sits behind the open port.
enum ACTION : int
{
    PROGRAM_DEVICE = 0,
    DIAGNOSTICS_REFRESH = 1,
};

} // namespace

Q_DECLARE_METATYPE(ACTION)

// Another device behind the open port, with no word of it from the port: a Q-375 read, then a
// UNIT-K-42 answering in its place. Whatever the window reads next tells it so: it starts the
// other device's session and reads it, and never says the device that was read took settings
// that another one got.
class TestMainWindowSwap : public QObject, public ProgramDeviceRig
{
    Q_OBJECT

private:
    int outCount(const QByteArray& part) { return m_rig.sim().loggedCount("out", part); }

    bool otherDeviceShown()
    {
        return handle().getMachineType() == MACHINE_UNIT_K_42 && m_rig.state() == DEV_STATE_CONFIG_SHOWN
               && !m_window->isExchangeUnderWay();
    }

private slots:
    void initTestCase() { LogCapture::start(); }

    void cleanup() { QVERIFY(m_rig.stop()); }

    void anotherDeviceIsRead_data()
    {
        QTest::addColumn<ACTION>("action");
        QTest::newRow("between read and write") << PROGRAM_DEVICE;
        QTest::newRow("before Diagnostics Refresh") << DIAGNOSTICS_REFRESH;
    }

    void anotherDeviceIsRead()
    {
        QFETCH(ACTION, action);
        QVERIFY(readDevice(Q375));
        m_rig.sim().command("model " + QByteArray::number(UnitK42));
        QVERIFY(m_rig.sim().waitForLog("note", "now model 1", WaitMs));
        const int dumpEnds = outCount(DumpEnd);
        m_boxes->reset(QMessageBox::Ok);
        if (action == PROGRAM_DEVICE) {
            m_ui->edtCfgShipName->setText(QStringLiteral("SWAPPED"));
            programDevice(QMessageBox::Yes);
        } else {
            m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
            m_ui->btnDiagRefresh->click();
        }
        QVERIFY(m_window->isReading());
        QVERIFY(QTest::qWaitFor([&] { return outCount(DumpEnd) > dumpEnds; }, WaitMs));
        // Ticks at one second: each read ends on its answer, none at its limit.
        ++m_now;
        QVERIFY(QTest::qWaitFor(
            [&] {
                m_rig.tickAt(m_now);
                return otherDeviceShown();
            },
            WaitMs));
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        // What the other device holds: the name meant for the one read went to it.
        QCOMPARE(m_ui->edtCfgShipName->text(),
                 action == PROGRAM_DEVICE ? QStringLiteral("SWAPPED") : QStringLiteral("SIM SEAGULL"));
        QVERIFY(m_ui->cbbxCfgNMEADevInst->isHidden() && !m_ui->cbbxCfgNmea2Input->isHidden());
        if (action == PROGRAM_DEVICE)
            QVERIFY2(m_boxes->texts.contains(ProgramCutOff), qPrintable(m_boxes->texts.join(" | ")));
        for (const QString& text : m_boxes->texts)
            QVERIFY2(!text.contains(QStringLiteral("took the settings")), qPrintable(text));
    }
};

QTEST_MAIN(TestMainWindowSwap)
#include "tst_mainwindowswap.moc"
