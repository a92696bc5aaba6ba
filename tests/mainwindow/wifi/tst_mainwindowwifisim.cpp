/*
 * Runs the Wi-Fi page's job chains end to end against the simulated device, driving widgets as a
 * user would. Each data-driven slot hands its row's chain to runChain, which acts on the page,
 * ticks until rest, then checks the page and the device snapshot. Before every row, init connects
 * the simulator, answers the power note, ticks until rest and opens the Wi-Fi page; cleanup
 * releases the ticker and stops the rig, so each row starts on a fresh connection. m_boxes and
 * m_prompt answer message boxes and input prompts and record their texts, titles and labels, and
 * runChain requires the box texts to be empty at its end. Two further tests reconnect with a
 * simulator option, or silence the simulator, to cover a refused join and a device that stops
 * answering.
 */
#include "device/CCommSpacesManage.h"
#include "device/CWiFiAPExchangeSet.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"
#include "widgets/WgSelectorSwitch.h"

#include "LogCapture.h"
#include "WiFiApListClicks.h"
#include "WiFiRestTicker.h"
#include "WindowSimRig.h"

#include <QtTest>
#include <memory>

using namespace WiFiScope;

namespace {

// Each value selects one case of runChain's switch; rows carry it as an int because their data
// columns are declared int.
enum CHAIN : int
{
    CHAIN_QUERY,
    CHAIN_AP_SETUP,
    CHAIN_SWITCH,
    CHAIN_MODE,
    CHAIN_SCAN,
    CHAIN_JOIN_OPEN,
    CHAIN_JOIN_PASSWORD,
    CHAIN_LEAVE,
    CHAIN_FACTORY_RESET,
};

} // namespace

// The Wi-Fi page's job chains, end to end: the window on the simulated Q-375, its Wi-Fi page
// driven as a user would, the ticks on the window's seconds. Every chain ends at rest: main
// state 5, no job, the device in NMEA mode, the waiting panel hidden and Connect enabled.
class TestMainWindowWiFiSim : public QObject
{
    Q_OBJECT

private:
    WindowSimRig m_rig;
    // Built from m_rig, so m_rig must stay declared above it: members are initialised in
    // declaration order.
    WiFiRestTicker m_ticks{m_rig};
    std::unique_ptr<BoxAnswerer> m_boxes;
    std::unique_ptr<PromptAnswerer> m_prompt;
    // Read from the rig again after every connectSim, in init and in refusedJoinWhileLinked; it is
    // null until the first init.
    Ui::AisConfiguration* m_ui = nullptr;

    AisConfiguration& window() { return m_rig.window(); }
    CWiFiConfig& wifi() { return m_rig.device().getWiFiConfig(); }
    QAbstractItemModel* apList() { return m_ui->tbvwWiFiCfgClient->model(); }

    int rowOf(const QString& ssid) { return WiFiApList::rowOf(m_ui->tbvwWiFiCfgClient, ssid); }

    // With twice set, the helper gives a double click, which joinOpenNetwork uses to join.
    void clickCell(int row, CWiFiAPExchangeSet::AP_ITEM_CELL cell, bool twice = false)
    {
        WiFiApList::clickCell(m_ui->tbvwWiFiCfgClient, row, cell, twice);
    }

    // Client mode by its radio, answered Yes: the mode control is followed by a scan.
    void chooseClientMode()
    {
        // Set before the click so that the confirmation box the click raises is answered Yes.
        m_boxes->answer = QMessageBox::Yes;
        m_ui->rdbWiFiClient->click();
        QVERIFY(m_rig.boxesAnswered());
        // Checked right after the click and before any tick: the panel shows that a job has
        // already started.
        QVERIFY(!m_ui->wgWiFiCfgWaiting->isHidden());
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(wifi().snapshot().opMode, int(WIFI_OP_MODE_CLIENT));
        QVERIFY(m_ui->rdbWiFiClient->isChecked());
        QVERIFY(!m_ui->wgWiFiCfgClientList->isHidden());
        // The simulator's default scan gives four rows.
        QCOMPARE(apList()->rowCount(), 4);
        m_boxes->reset();
    }

    void joinOpenNetwork()
    {
        // A double click on an open network joins with no password prompt; the join's success is
        // read from the snapshot's linked BSSID.
        clickCell(rowOf("Harbour Cafe"), CWiFiAPExchangeSet::AP_ITEM_SSID, true);
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(QString::fromStdString(wifi().snapshot().linkedBssid), QString("0C:80:63:1A:2B:02"));
    }

    // Drives the chain on the page and checks where it ends.
    void runChain(int chain)
    {
        switch (chain) {
        case CHAIN_QUERY:
            // These values come from the simulator's first query, which init ticked to rest.
            QCOMPARE(m_ui->lblWiFiStatusVersionValue->text(), QString("SIM-WIFI 1.0.3"));
            QCOMPARE(m_ui->lblWiFiStatusSSIDValue->text(), QString("AIS-SIM-0002"));
            QCOMPARE(m_ui->edtWifiCfgSSID->text(), QString("AIS-SIM-0002"));
            QVERIFY(window().view()->wifiEnableSwitch()->isActive());
            QVERIFY(m_ui->rdbWiFiAccessPoint->isChecked());
            QCOMPARE(m_ui->lblHomeWiFiFirmwareVerValue->text(), QString("SIM-WIFI 1.0.3"));
            break;
        case CHAIN_AP_SETUP:
            m_ui->edtWifiCfgSSID->setText("Quayside");
            m_ui->edtWifiCfgIPAddress->setText("192.168.20.1");
            m_ui->edtWifiCfgSubnetMask->setText("255.255.255.0");
            m_ui->edtWiFiCfgPort->setText("2001");
            m_ui->chbxWiFiCfgPasswordNone->setChecked(false);
            m_ui->edtWiFiCfgPassword->setText("harbour-2026");
            // Every access point field differs from what the page showed, so Apply sends them all.
            QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
            QVERIFY(m_ticks.tickUntilRest());
            QCOMPARE(m_ui->lblWiFiStatusSSIDValue->text(), QString("Quayside"));
            QCOMPARE(m_ui->lblWiFiStatusIPAddrValue->text(), QString("192.168.20.1 : 2001"));
            // Read back, the settings taken are said.
            QCOMPARE(m_boxes->texts, QStringList{window().view()->msgText().wifiSettingsTaken});
            QCOMPARE(m_boxes->titles, QStringList{"Information"});
            m_boxes->reset();
            break;
        case CHAIN_SWITCH:
            m_boxes->answer = QMessageBox::Yes;
            // The same call is made twice: the first, from on, ends with the WLAN off, and the
            // second turns it back on, each confirmed Yes.
            window().view()->wifiEnableSwitch()->setSwitch(true, true);
            QVERIFY(m_rig.boxesAnswered());
            QVERIFY(m_ticks.tickUntilRest());
            QVERIFY(!wifi().snapshot().wlanEnabled);
            QVERIFY(!window().view()->wifiEnableSwitch()->isActive());
            QVERIFY(!m_ui->lblWiFiFactoryResetTitle->isHidden());
            window().view()->wifiEnableSwitch()->setSwitch(true, true);
            QVERIFY(m_rig.boxesAnswered());
            QVERIFY(m_ticks.tickUntilRest());
            QVERIFY(wifi().snapshot().wlanEnabled);
            QVERIFY(window().view()->wifiEnableSwitch()->isActive());
            // Both confirmations were asked, in this order, and nothing else.
            QCOMPARE(m_boxes->texts, QStringList({window().view()->msgText().disableConfirm,
                                                  window().view()->msgText().enableConfirm}));
            m_boxes->reset();
            break;
        case CHAIN_MODE:
            chooseClientMode();
            // The page's first opening in client mode scans once per connection.
            window().updateCurPageDisp(0);
            window().updateCurPageDisp(6);
            QVERIFY(!m_ui->wgWiFiCfgWaiting->isHidden());
            QVERIFY(m_ticks.tickUntilRest());
            // Opening the page again finds the engine already at rest with no tick in between, so
            // no second scan is started.
            window().updateCurPageDisp(0);
            window().updateCurPageDisp(6);
            QVERIFY(m_ticks.atRest());
            break;
        case CHAIN_SCAN: {
            chooseClientMode();
            // Counted before the click, so the check below proves that exactly one more scan went
            // out.
            const int scans = m_rig.receivedCount("AT+SCAN");
            QTest::mouseClick(m_ui->btnWiFiCfgClientRefresh, Qt::LeftButton);
            QVERIFY(m_ticks.tickUntilRest());
            QCOMPARE(m_rig.receivedCount("AT+SCAN"), scans + 1);
            QCOMPARE(apList()->rowCount(), 4);
            break;
        }
        case CHAIN_JOIN_OPEN:
            chooseClientMode();
            joinOpenNetwork();
            break;
        case CHAIN_JOIN_PASSWORD: {
            chooseClientMode();
            const int row = rowOf("Terrace Marina");
            // The SSID click selects the row; the prompt's text is set before the connection cell
            // is clicked, so the password prompt it raises is answered.
            clickCell(row, CWiFiAPExchangeSet::AP_ITEM_SSID);
            m_prompt->text = "marina-guest";
            clickCell(row, CWiFiAPExchangeSet::AP_ITEM_CONNECTION);
            QVERIFY(m_rig.boxesAnswered());
            QCOMPARE(m_prompt->labels, QStringList{"Please input Terrace Marina password"});
            QVERIFY(m_ticks.tickUntilRest());
            QCOMPARE(QString::fromStdString(wifi().snapshot().linkedBssid), QString("0C:80:63:1A:2B:01"));
            break;
        }
        case CHAIN_LEAVE: {
            chooseClientMode();
            joinOpenNetwork();
            // On the linked row, a click on the SSID and then on the connection cell leaves the
            // network; the IP status then reads N/A.
            const int row = rowOf("Harbour Cafe");
            clickCell(row, CWiFiAPExchangeSet::AP_ITEM_SSID);
            clickCell(row, CWiFiAPExchangeSet::AP_ITEM_CONNECTION);
            QVERIFY(m_ticks.tickUntilRest());
            QVERIFY(!CAisConfigurationView::isClientAPConnected(wifi().snapshot()));
            QCOMPARE(m_ui->lblWiFiStatusIPAddrValue->text(), QString("N/A"));
            break;
        }
        case CHAIN_FACTORY_RESET:
            chooseClientMode();
            // Set before the factory reset button is clicked, so its confirmation is answered Yes.
            m_boxes->answer = QMessageBox::Yes;
            m_ui->btnWiFiAdvConfigDisp->click();
            QTest::mouseClick(m_ui->btnWiFiFactoryReset, Qt::LeftButton);
            QVERIFY(m_rig.boxesAnswered());
            QVERIFY(m_ticks.tickUntilRest());
            // The reset returns the module to access point mode with the SSID read at the first
            // query.
            QCOMPARE(wifi().snapshot().opMode, int(WIFI_OP_MODE_ACCESS_POINT));
            QVERIFY(m_ui->rdbWiFiAccessPoint->isChecked());
            QCOMPARE(m_ui->lblWiFiStatusSSIDValue->text(), QString("AIS-SIM-0002"));
            QCOMPARE(m_boxes->titles, QStringList{"Wi-Fi Factory Reset"});
            m_boxes->reset();
            break;
        }
        // Every case either resets the boxes after checking them or expects none, so any
        // unexpected box fails the row here.
        QCOMPARE(m_boxes->texts, QStringList());
        QVERIFY(m_ticks.atRest());
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        // Started once for the whole run, so refusedJoinWhileLinked can search the captured log.
        LogCapture::start();
        m_boxes = std::make_unique<BoxAnswerer>();
        m_prompt = std::make_unique<PromptAnswerer>();
    }

    // Connected and detected, the power question answered Ok, the first query at rest and the
    // Wi-Fi page shown.
    void init()
    {
        // Cleared before connecting, so that the power note is the only box text expected after
        // detection.
        m_boxes->reset();
        m_prompt->labels.clear();
        QVERIFY(m_rig.connectSim(2));
        m_ui = m_rig.ui();
        QVERIFY(m_ticks.detectFrom(WindowSimRig::Start));
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, QStringList{window().view()->msgText().powerSupplyNote});
        QVERIFY(m_ticks.tickUntilRest());
        QVERIFY(m_ui->wgMainMenu->isEnabled());
        // Page 6 is the Wi-Fi page, as the comparison below confirms.
        window().updateCurPageDisp(6);
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainWiFi);
        QVERIFY(m_ticks.atRest());
        m_boxes->reset();
    }

    void cleanup()
    {
        m_ticks.release();
        // Verified so that a rig that fails to stop fails this row instead of the next init.
        QVERIFY(m_rig.stop());
    }

    // The rows are grouped so that each function stays within Qt Test's time per function.
    void accessPointChains_data()
    {
        QTest::addColumn<int>("chain");
        QTest::newRow("query after take-over") << int(CHAIN_QUERY);
        QTest::newRow("access point setup by Apply") << int(CHAIN_AP_SETUP);
        QTest::newRow("off and on by the switch") << int(CHAIN_SWITCH);
    }

    void accessPointChains()
    {
        QFETCH(int, chain);
        runChain(chain);
    }

    void clientModeChains_data()
    {
        QTest::addColumn<int>("chain");
        QTest::newRow("client mode by the radio") << int(CHAIN_MODE);
        QTest::newRow("scan by Refresh") << int(CHAIN_SCAN);
        QTest::newRow("factory reset") << int(CHAIN_FACTORY_RESET);
    }

    void clientModeChains()
    {
        QFETCH(int, chain);
        runChain(chain);
    }

    void clientLinkChains_data()
    {
        QTest::addColumn<int>("chain");
        QTest::newRow("open network by double click") << int(CHAIN_JOIN_OPEN);
        QTest::newRow("password network by the icon") << int(CHAIN_JOIN_PASSWORD);
        QTest::newRow("leave by the icon") << int(CHAIN_LEAVE);
    }

    void clientLinkChains()
    {
        QFETCH(int, chain);
        runChain(chain);
    }

    // A join the module refuses while its client is linked: the link it keeps is no success.
    // The refusal is said, no connect failure besides, and the list shows the link as it is.
    void refusedJoinWhileLinked()
    {
        // Undoes init's connection so the simulator can be started again with an option that
        // refuses the join to Harbour Cafe.
        m_ticks.release();
        QVERIFY(m_rig.stop());
        m_boxes->reset();
        QVERIFY(m_rig.connectSim(2, {"--wifi-refuse", "AT+STA=Harbour Cafe"}));
        m_ui = m_rig.ui();
        QVERIFY(m_ticks.detectFrom(WindowSimRig::Start));
        QVERIFY(m_ticks.tickUntilRest());
        window().updateCurPageDisp(6);
        m_boxes->reset();
        // Leaves the client linked to Terrace Marina, with WPA2-PSK in the module's settings.
        runChain(CHAIN_JOIN_PASSWORD);

        // Counted before the refused join, to show that the join sent no security line of its own.
        const int securities = m_rig.receivedCount("AT+SECMODE=");
        clickCell(rowOf("Harbour Cafe"), CWiFiAPExchangeSet::AP_ITEM_SSID, true);
        QVERIFY(m_ticks.tickUntilRest());
        // The join's security goes only with its network: refused, it would be the module's own.
        QCOMPARE(m_rig.receivedCount("AT+SECMODE="), securities);
        const SAPData ap = wifi().snapshot().apSettings;
        // Read up to the field's size with strnlen, since a full field need not end in a NUL.
        QCOMPARE(QByteArray(ap.security, int(strnlen(ap.security, sizeof ap.security))), QByteArray("WPA2-PSK"));
        QCOMPARE(m_boxes->texts,
                 QStringList{"The Wi-Fi module did not take these settings:\nNetwork to join (AT+STA): refused"});
        // The link kept is still Terrace Marina's.
        QCOMPARE(QString::fromStdString(wifi().snapshot().linkedBssid), QString("0C:80:63:1A:2B:01"));
        QVERIFY(LogCapture::take().join('\n').contains("[wifiClientAPCntProc] WiFi connect Fail"));
    }

    // A device gone silent: its switch into the module's mode goes out once and, the limit
    // after it went out, is given up once with one warning; then the engine rests, with no new
    // switch for minutes. The run's own limit is not waited for.
    void silentDevice()
    {
        QVERIFY(m_rig.sim().commandTaken("silence on"));
        // Counted before the press, so the check after the wait counts switches sent by this press
        // alone.
        const int switches = m_rig.receivedCount("$PDBG,163,1,");
        QTest::mouseClick(m_ui->btnWiFiCfgClientRefresh, Qt::LeftButton);
        const int64_t pressed = m_ticks.now();
        // Ticks until a box appears, but never past 200 seconds from the press, so a missing
        // warning cannot loop for ever.
        while (m_boxes->texts.isEmpty() && m_ticks.now() < pressed + 200)
            QVERIFY(m_ticks.tick());
        // The warning comes after the answer wait's limit and before the engine's silence limit,
        // which shows that the first limit caused it.
        QVERIFY(m_ticks.now() - pressed > CAnswerWait::LimitSeconds);
        QVERIFY(m_ticks.now() - pressed < CWiFiJobEngine::ModuleSilenceSeconds);
        QCOMPARE(m_boxes->texts, QStringList{"The device did not answer the switch into its Wi-Fi setting mode: "
                                             "no scan was made.\nPlease try again."});
        QCOMPARE(m_boxes->titles, QStringList{"Warning"});

        // 300 further seconds are ticked, and in them no switch is sent again and no box is
        // raised.
        for (const int64_t until = m_ticks.now() + 300; m_ticks.now() < until;)
            QVERIFY(m_ticks.tick());
        QCOMPARE(m_rig.receivedCount("$PDBG,163,1,"), switches + 1);
        QCOMPARE(m_boxes->texts.size(), 1);
        QVERIFY(m_ticks.atRest());
    }
};

QTEST_MAIN(TestMainWindowWiFiSim)
#include "tst_mainwindowwifisim.moc"
