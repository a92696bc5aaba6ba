#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"
#include "mainwindow/wifi/WiFiFormChecks.h"
#include "ui_AisConfiguration.h"

#include "WindowSimFixture.h"

#include <QtTest>
#include <memory>

using namespace WiFiScope;

namespace {

// A module of another make: its own firmware, and in client mode with the switches to match.
const QStringList OtherModule = {"--wifi-value", "AT+VER=HARBOUR-WLAN 7.2",  "--wifi-value", "AT+OPMODE=1",
                                 "--wifi-value", "AT+DHCPDEN=0",            "--wifi-value", "AT+DHCPCEN=1"};

} // namespace

// The window's Wi-Fi side against simulated transponders whose modules differ: what the page
// and Home show comes from the module now connected, and a module that fails holds back only
// the Wi-Fi page. The ticks run on the window's seconds.
class TestMainWindowWiFiDevices : public QObject
{
    Q_OBJECT

private:
    WindowSimFixture m_fixture;
    WindowSimRig& m_rig = m_fixture.rig;
    WiFiRestTicker& m_ticks = m_fixture.ticks;
    std::unique_ptr<BoxAnswerer>& m_boxes = m_fixture.boxes;
    Ui::AisConfiguration* m_ui = nullptr;

    AisConfiguration& window() { return m_rig.window(); }
    CWiFiConfig& wifi() { return m_rig.device().getWiFiConfig(); }

    // Connected and detected, the power question answered Ok.
    bool connectAndDetect(const QStringList& simArguments)
    {
        m_boxes->reset();
        if (!m_rig.connectSim(2, simArguments))
            return false;
        m_ui = m_rig.ui();
        if (!m_ticks.detectFrom(WindowSimRig::Start) || !m_rig.boxesAnswered())
            return false;
        return m_boxes->texts == QStringList{window().view()->msgText().powerSupplyNote};
    }

    void checkHomeWiFi(const QString& mode, const QString& firmware)
    {
        QCOMPARE(m_ui->lblHomeWiFiModeValue->text(), mode);
        QCOMPARE(m_ui->lblHomeWiFiFirmwareVerValue->text(), firmware);
    }

private slots:
    void initTestCase() { m_fixture.startCase(); }

    void cleanup() { QVERIFY(m_fixture.endRow()); }

    // A module password longer than 32 characters is shown whole and left to the module by an
    // Apply that does not touch it; one typed past what the module holds is refused whole, not
    // cut, and the module takes the longest it holds.
    void longModulePassword()
    {
        const QByteArray password = "harbour-master-0123456789-quay-side-2026";
        QCOMPARE(password.size(), 40);
        QVERIFY(connectAndDetect({"--wifi-value", "AT+PSK=2," + password}));
        QVERIFY(m_ticks.tickUntilRest());
        window().updateCurPageDisp(6);
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainWiFi);
        QCOMPARE(m_ui->edtWiFiCfgPassword->text(), QString(password));

        m_ui->edtWifiCfgSSID->setText("Quayside");
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(m_rig.receivedCount("AT+PSK="), 0);
        QCOMPARE(m_ui->lblWiFiStatusSSIDValue->text(), QString("Quayside"));
        QCOMPARE(m_ui->edtWiFiCfgPassword->text(), QString(password));
        const SMsgTextResource& text = window().view()->msgText();
        QCOMPARE(m_boxes->texts, (QStringList{text.powerSupplyNote, text.wifiSettingsTaken}));
        m_boxes->texts.removeLast();

        m_ui->edtWiFiCfgPassword->clear();
        QTest::keyClicks(m_ui->edtWiFiCfgPassword, QString(WiFiForm::PasswordMaxLength + 5, 'p'));
        QCOMPARE(m_ui->edtWiFiCfgPassword->text(), QString(WiFiForm::PasswordMaxLength + 5, 'p'));
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(m_rig.receivedCount("AT+PSK="), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts.mid(1), QStringList{window().view()->msgText().passwordLength},
                                  WindowSimRig::WaitMs);
        m_boxes->texts.removeLast();

        const QByteArray longest(WiFiForm::PasswordMaxLength, 'p');
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(m_ui->edtWiFiCfgPassword, Qt::Key_Backspace);
        QCOMPARE(m_ui->edtWiFiCfgPassword->text(), QString(longest));
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(m_rig.receivedCount("AT+PSK=2," + longest), 1);
        // Read back from the module.
        QCOMPARE(m_ui->edtWiFiCfgPassword->text(), QString(longest));
        QCOMPARE(m_boxes->texts, (QStringList{text.powerSupplyNote, text.wifiSettingsTaken}));
    }

    // Unplugged, then another device with another module: Home shows nothing of the module
    // that is gone, from the loss until the new module has been read.
    void otherDeviceOtherModule()
    {
        QVERIFY(connectAndDetect({}));
        QVERIFY(m_ticks.tickUntilRest());
        const SMsgTextResource& text = window().view()->msgText();
        checkHomeWiFi(text.wifiModeName[WIFI_OP_MODE_ACCESS_POINT], "SIM-WIFI 1.0.3");

        // The link's own clock tells that the device is gone.
        m_ticks.release();
        QVERIFY(m_rig.sim().commandTaken("unplug"));
        QVERIFY(QTest::qWaitFor([&] { return !m_ui->btnCommConnt->isChecked(); }, WindowSimRig::WaitMs));
        checkHomeWiFi(QString(), QString());

        QVERIFY(m_rig.replaceSim(2, OtherModule));
        m_boxes->reset();
        QVERIFY(m_ticks.detectFrom(m_ticks.now() + 10));
        // Taken over, the new module not yet read.
        QCOMPARE(m_ui->lblHomeShipName->text(), QString("SIM CORMORANT"));
        checkHomeWiFi(QString(), QString());

        QVERIFY(m_ticks.tickUntilRest());
        checkHomeWiFi(text.wifiModeName[WIFI_OP_MODE_CLIENT], "HARBOUR-WLAN 7.2");
        window().updateCurPageDisp(6);
        QCOMPARE(m_ui->lblWiFiStatusVersionValue->text(), QString("HARBOUR-WLAN 7.2"));
        QVERIFY(m_ui->rdbWiFiClient->isChecked());
    }

    // A module that never finishes a reply: once it has left a line unanswered for its limit,
    // the warning, and then the transponder's own pages open while the Wi-Fi page alone waits,
    // Home's Wi-Fi tile saying what the warning said. No second run.
    void unfinishedRepliesLeaveTheDevicePagesOpen()
    {
        QVERIFY(connectAndDetect({"--wifi-unfinished"}));
        m_boxes->reset();
        QVERIFY(!m_ui->wgMainMenu->isEnabled());
        QCOMPARE(m_ui->lblHomeWiFiWaiting->text(), window().view()->msgText().determiningModule);
        // Into configuration mode, the query sent and never answered, then the module's limit
        // passed. The link's wait for the replies is not waited for: the stop drops it.
        QVERIFY(m_ticks.tickUntilQueryOwed());
        QVERIFY(!m_ui->wgMainMenu->isEnabled());
        m_ticks.step();
        m_ticks.step(CWiFiJobEngine::ModuleSilenceSeconds);
        // Said once the device has answered the leave.
        QVERIFY(m_ticks.tickUntilRest());
        const QString said = window().view()->msgText().readWork.moduleSilent.arg(CWiFiJobEngine::ModuleSilenceSeconds);
        QCOMPARE(m_boxes->texts, QStringList{said});
        QCOMPARE(m_rig.receivedCount("$PDBG,163,1,"), 1);
        QCOMPARE(m_rig.receivedCount("AT+OPMODE"), 0);
        QCOMPARE(m_ui->lblHomeWiFiWaiting->text(), said);
        QVERIFY(!m_ui->lblHomeWiFiWaiting->isHidden());

        QVERIFY(m_ui->wgMainMenu->isEnabled());
        // The Wi-Fi page opens too: its opening reads the module again.
        QVERIFY(m_ui->btnMMWiFi->isEnabled());
        QVERIFY(!m_ui->lblHomeWiFiSetMore->isHidden());
        QVERIFY(!m_ui->lblHomeConfigurationMore->isHidden());
        checkHomeWiFi(QString(), QString());
        const QList<QPair<QAbstractButton*, QWidget*>> pages = {
            {m_ui->btnMMConfiguration, m_ui->tabMainConfiguration}, {m_ui->btnMMGPSStatus, m_ui->tabMainGPSStatus},
            {m_ui->btnMMDiagnostics, m_ui->tabMainDiagnostics},     {m_ui->btnMMOtherVessels, m_ui->tabMainOtherVessels},
            {m_ui->btnMMSerialData, m_ui->tabMainSerialData}};
        for (const auto& page : pages) {
            QTest::mouseClick(page.first, Qt::LeftButton);
            QCOMPARE(m_ui->tbwgMain->currentWidget(), page.second);
        }
        QCOMPARE(m_ui->edtCfgShipName->text(), QString("SIM CORMORANT"));

        // The pages stay open on the next ticks and take-overs.
        for (int i = 0; i < 10; ++i)
            QVERIFY(m_ticks.tick(5));
        QVERIFY(m_ui->wgMainMenu->isEnabled());
        QCOMPARE(m_boxes->texts.size(), 1);
    }
};

QTEST_MAIN(TestMainWindowWiFiDevices)
#include "tst_mainwindowwifidevices.moc"
