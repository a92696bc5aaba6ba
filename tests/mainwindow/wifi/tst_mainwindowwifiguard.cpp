#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "WiFiRestTicker.h"
#include "WindowSimRig.h"

#include <QButtonGroup>
#include <QtTest>
#include <memory>

using namespace WiFiScope;

namespace {

enum HELD_BACK : int
{
    HELD_POWER_DECLINED, // the Wi-Fi page, after the power notice is answered No
    HELD_JOB_RUNNING,    // the Configuration page, while a Wi-Fi job holds the link
};

} // namespace

// The pages the menu holds back stay held back whatever way the user tries: the keyboard's page
// keys of the page stack among them. The window on the simulated Q-375, ticked on its seconds.
class TestMainWindowWiFiGuard : public QObject
{
    Q_OBJECT

private:
    WindowSimRig m_rig;
    WiFiRestTicker m_ticks{m_rig};
    std::unique_ptr<BoxAnswerer> m_boxes;
    Ui::AisConfiguration* m_ui = nullptr;

    AisConfiguration& window() { return m_rig.window(); }

    void openPage(int page) { window().mainMenuGroup()->button(page)->click(); }


private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
        m_boxes = std::make_unique<BoxAnswerer>();
    }

    void cleanup()
    {
        m_ticks.release();
        QVERIFY(m_rig.stop());
    }

    // From a field of the Serial Data page, each page key in turn: the page stays.
    void pageKeysReachNoHeldBackPage_data()
    {
        QTest::addColumn<int>("heldBack");
        QTest::addColumn<int>("key");
        QTest::newRow("power declined, Ctrl+Tab") << int(HELD_POWER_DECLINED) << int(Qt::Key_Tab);
        QTest::newRow("power declined, Ctrl+Shift+Tab") << int(HELD_POWER_DECLINED) << int(Qt::Key_Backtab);
        QTest::newRow("job running, Ctrl+Tab") << int(HELD_JOB_RUNNING) << int(Qt::Key_Tab);
        QTest::newRow("job running, Ctrl+Shift+Tab") << int(HELD_JOB_RUNNING) << int(Qt::Key_Backtab);
    }

    void pageKeysReachNoHeldBackPage()
    {
        QFETCH(int, heldBack);
        QFETCH(int, key);
        const bool declined = heldBack == HELD_POWER_DECLINED;
        m_boxes->reset(declined ? QMessageBox::No : QMessageBox::Ok);
        QVERIFY(m_rig.connectSim(2));
        m_ui = m_rig.ui();
        QVERIFY(m_ticks.detectFrom(WindowSimRig::Start));
        if (declined) {
            for (int i = 0; i < 5; ++i)
                QVERIFY(m_ticks.tick());
            QVERIFY(m_ui->btnMMWiFi->isHidden());
        } else {
            QVERIFY(m_ticks.tickUntilRest());
            openPage(AisConfiguration::PAGE_WIFI);
            m_ui->edtWifiCfgSSID->setText("Quayside");
            QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
            QVERIFY(m_ticks.tick());
            QVERIFY(m_rig.device().linkOwner() == CDeviceComm::LINK_OWNER_WIFI_JOB);
        }
        QVERIFY(m_ui->wgMainMenu->isEnabled());
        openPage(AisConfiguration::PAGE_SERIAL_DATA);
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainSerialData);
        QApplication::setActiveWindow(&window());
        m_ui->edtSendCommand->setFocus();
        for (int press = 0; press < AisConfiguration::PageCount; ++press) {
            QTest::keyClick(m_ui->edtSendCommand, Qt::Key(key),
                            key == Qt::Key_Backtab ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainSerialData);
        }
    }

    // Diagnostics asks for the status; the user opens the Wi-Fi page before the device has
    // answered and programs the module. The switch into the module's mode would go out behind
    // the status query, and the status reply, coming after it, would read as the device leaving
    // that mode again.
    void jobWaitsForTheStatusReply()
    {
        m_boxes->reset(QMessageBox::Ok);
        QVERIFY(m_rig.connectSim(2));
        m_ui = m_rig.ui();
        QVERIFY(m_ticks.detectFrom(WindowSimRig::Start));
        QVERIFY(m_ticks.tickUntilRest());
        const int switches = m_rig.receivedCount("$PDBG,163,1,");
        QVERIFY(m_rig.sim().commandTaken("reply-hold status on"));
        openPage(AisConfiguration::PAGE_DIAGNOSTICS);
        QVERIFY(m_ticks.tick(AisConfiguration::StatusQueryIntervalSeconds));
        QVERIFY(window().isExchangeUnderWay());
        m_boxes->reset(QMessageBox::Ok);

        openPage(AisConfiguration::PAGE_WIFI);
        m_ui->edtWifiCfgSSID->setText("Quayside");
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        QVERIFY(m_ticks.tick());
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, QStringList{window().view()->msgText().readInProgress});
        QCOMPARE(m_rig.receivedCount("$PDBG,163,1,"), switches);

        // Answered, the device takes the job.
        QVERIFY(m_rig.sim().commandTaken("reply-hold status off"));
        for (int i = 0; i < 5 && window().isExchangeUnderWay(); ++i)
            QVERIFY(m_ticks.tick());
        QVERIFY(!window().isExchangeUnderWay());
        m_boxes->reset(QMessageBox::Ok);
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(m_boxes->texts, QStringList{window().view()->msgText().wifiSettingsTaken});
        QCOMPARE(m_rig.receivedCount("AT+APSSID=Quayside"), 1);
        QCOMPARE(m_ui->lblWiFiStatusSSIDValue->text(), QString("Quayside"));
    }

    // The power notice open as the cable comes out, then answered No: the answer was about a
    // device that is gone. The next device's notice is asked again, and its Ok counts.
    void powerNoticeAnsweredAfterLinkLost()
    {
        m_boxes.reset();
        const auto boxesBack = qScopeGuard([this] {
            if (!m_boxes)
                m_boxes = std::make_unique<BoxAnswerer>();
        });
        QVERIFY(m_rig.connectSim(2));
        m_ui = m_rig.ui();
        {
            LinkLostAnswerer user(m_rig, QMessageBox::No);
            int64_t now = WindowSimRig::Start;
            QVERIFY(m_rig.detect(&now));
            // The notice stands open over the window; the cable comes out, then it is answered.
            QTRY_VERIFY_WITH_TIMEOUT(user.answered && window().msgBoxes().isIdle(), 3 * WindowSimRig::WaitMs);
            QCOMPARE(user.later, QStringList());
        }
        QVERIFY(!m_ui->btnCommConnt->isChecked());

        m_boxes = std::make_unique<BoxAnswerer>();
        QVERIFY(m_rig.replaceSim(2));
        QVERIFY(m_ticks.detectFrom(WindowSimRig::Start + 100));
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(m_boxes->texts, QStringList{window().view()->msgText().powerSupplyNote});
        QVERIFY(!m_ui->btnMMWiFi->isHidden());
        QVERIFY(m_ui->btnMMWiFi->isEnabled());
    }
};

QTEST_MAIN(TestMainWindowWiFiGuard)
#include "tst_mainwindowwifiguard.moc"
