#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "ProgramDeviceRig.h"

#include <QtTest>

namespace {

constexpr int UnitK42 = 1;
const QString Took = QStringLiteral("The device took the settings.");

} // namespace

// The version probe after Connect, sent again while the device says nothing, and the questions
// that come after it: each takes its own reply, whatever the probes before it never brought.
class TestMainWindowProbe : public QObject, private ProgramDeviceRig
{
    Q_OBJECT

    // One tick, once what it queued has left.
    bool tickSent(int64_t second)
    {
        m_rig.tickAt(second);
        CDeviceComm& device = m_rig.device();
        return QTest::qWaitFor([&] { return device.txTicketDone() >= device.lastTicket(); }, WaitMs);
    }

    // A second at a time until the device's page is shown and no exchange is under way; an
    // exchange under way has its device's answer before the next second.
    bool tickUntilShown()
    {
        const int64_t from = m_now;
        while (!(m_rig.state() == DEV_STATE_CONFIG_SHOWN && !m_window->isExchangeUnderWay())) {
            if (m_now > from + AisConfiguration::LongestAnswerLimitSeconds || !tickSent(++m_now))
                return false;
            if (m_window->isExchangeUnderWay()
                && !m_rig.readAnswerTaken())
                return false;
        }
        return true;
    }

private slots:
    void initTestCase() { LogCapture::start(); }

    void cleanup() { QVERIFY(m_rig.stop()); }

    void lateDeviceIsProgrammed_data()
    {
        QTest::addColumn<int>("silentProbes");
        QTest::newRow("one probe unheard") << 1;
        QTest::newRow("three probes unheard") << 3;
    }

    // A device switched on after Connect never heard the probes that went before: no reply is
    // owed to them, and Program Device's question pressed as soon as the device is read takes
    // the device's answer and writes.
    void lateDeviceIsProgrammed()
    {
        QFETCH(int, silentProbes);
        QVERIFY(m_rig.start(UnitK42, {"--silence"}));
        m_window = &m_rig.window();
        m_ui = m_rig.ui();
        m_boxes->reset(QMessageBox::No);
        QVERIFY(m_rig.pressConnect());
        for (int probe = 0; probe < silentProbes; ++probe) {
            QVERIFY(tickSent(m_now));
            m_now += 2;
        }
        // Taken by the device while it was off.
        QVERIFY(m_rig.sentReached());
        QVERIFY(m_rig.sim().commandTaken("silence off"));
        QVERIFY(QTest::qWaitFor([&] { return handle().ownOutputLines() > 0; }, WaitMs));
        QVERIFY(tickUntilShown());
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_boxes->texts.isEmpty());

        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        typeName(QStringLiteral("LATE ON"));
        programDevice(QMessageBox::Yes);
        // Its question answered, the series and the read-back went: the device's answer ends it.
        (void)QTest::qWaitFor([&] { return !m_window->isAskingIdentity() && handle().isReadAnswered(); }, WaitMs);
        const int64_t pressed = m_now;
        while (m_window->isExchangeUnderWay() && m_now < pressed + AisConfiguration::LongestAnswerLimitSeconds)
            QVERIFY(tickSent(++m_now));
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText, Took}));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("LATE ON"));
    }
};

QTEST_MAIN(TestMainWindowProbe)
#include "tst_mainwindowprobe.moc"
