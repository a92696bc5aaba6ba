#include "WiFiApplyRig.h"

#include <QtTest>

// A Wi-Fi job that writes waits on the device's answer who it is; what the user does while it
// waits must not let the job go later, nor leave it waiting for ever. The window on the
// simulated Q-375, its version reply held until the row lets it go.
class TestMainWindowWiFiWhoBreak : public QObject, private WiFiApplyRig
{
    Q_OBJECT

private:
    enum DURING : int
    {
        DURING_CLOSE, // the window's close is asked
    };

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { endCase(); }
    void cleanup() { endRow(); }

    // Whatever the user did while the device was asked, its answer that comes after starts
    // nothing: no line that writes goes out.
    void nothingGoesAfter_data()
    {
        QTest::addColumn<int>("during");
        QTest::newRow("close of the window") << int(DURING_CLOSE);
    }

    void nothingGoesAfter()
    {
        QFETCH(int, during);
        QVERIFY(connectAndRead({}));
        QVERIFY(m_rig.sim().commandTaken("reply-hold version on"));
        const int mark = m_rig.sentMark();
        m_boxes->reset(QMessageBox::Yes);
        act(SET_SSID, "Quayside");
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(window().isCheckingForWiFiJob());
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount("$AIAIQ,VER*") > 0; }, WindowSimRig::WaitMs));

        if (during == DURING_CLOSE) {
            window().close();
            QVERIFY(m_rig.boxesAnswered());
        }
        QVERIFY(m_rig.sim().commandTaken("reply-hold version off"));
        for (int i = 0; i < 2 * int(AisConfiguration::ReadAnswerLimitSeconds); ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(writesAmong(m_rig.sentSince(mark)), QByteArrayList());
        QVERIFY(!window().isCheckingForWiFiJob());
        if (during == DURING_CLOSE)
            QVERIFY(!window().isVisible());
    }

    // A switch typed on Serial Data while the device is asked would reach it before the job's
    // own lines: it is refused with the job's word, and never goes.
    void serialDataSendWaitsForTheCheck()
    {
        QVERIFY(connectAndRead({}));
        QVERIFY(m_rig.sim().commandTaken("reply-hold version on"));
        m_boxes->reset(QMessageBox::Yes);
        act(SET_SSID, "Quayside");
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount("$AIAIQ,VER*") > 0; }, WindowSimRig::WaitMs));
        const int boxes = m_boxes->texts.size();
        const int switches = m_rig.receivedCount("$PDBG,163,1,");
        m_ui->edtSendCommand->setText(QStringLiteral("$PDBG,163,1,,,,,,*14"));
        m_ui->btnSendCommand->click();
        QCOMPARE(m_boxes->texts.mid(boxes), QStringList{window().view()->msgText().settingInProgress});
        QVERIFY(window().isCheckingForWiFiJob());
        QVERIFY(m_rig.sim().commandTaken("reply-hold version off"));
        // The job's own switch goes, and its first setting after it: the typed one never did.
        const auto setting = [&] { return m_rig.receivedCount("AT+APSSID=Quayside"); };
        for (int i = 0; i < 4 * int(AisConfiguration::ReadAnswerLimitSeconds) && setting() == 0; ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QCOMPARE(setting(), 1);
        QCOMPARE(m_rig.receivedCount("$PDBG,163,1,"), switches + 1);
    }
};

QTEST_MAIN(TestMainWindowWiFiWhoBreak)
#include "tst_mainwindowwifiwhobreak.moc"
