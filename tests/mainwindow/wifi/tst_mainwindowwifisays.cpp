#include "WiFiApplyRig.h"

#include <QtTest>

// What the Wi-Fi page says of the jobs, and what it keeps of the user's form across them: the
// window on the simulated Q-375, ticked on its seconds.
class TestMainWindowWiFiSays : public QObject, private WiFiApplyRig
{
    Q_OBJECT

private:
    const SMsgTextResource& text() { return window().view()->msgText(); }

    // The waiting panel stands for the page, saying what the jobs do, and Connect is held back.
    void checkUnderWay(const QString& waiting)
    {
        QVERIFY(!m_ui->wgWiFiCfgWaiting->isHidden());
        QVERIFY(m_ui->wgWifiConfiguration->isHidden());
        QVERIFY(!m_ui->btnCommConnt->isEnabled());
        QCOMPARE(m_ui->lblWiFiWaiting->text(), waiting);
    }

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { endCase(); }
    void cleanup() { endRow(); }

    // A job that writes first asks the device who it is; its answer is late. The job is shown
    // under way from the click, on every tick of the wait, until it has ended.
    void askingWhoAnswersShowsTheJob_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        QTest::newRow("factory reset") << int(FACTORY_RESET) << QString();
        QTest::newRow("Program Wi-Fi Module") << int(SET_SSID) << "Quayside";
        QTest::newRow("Wi-Fi switch") << int(FLIP_SWITCH) << QString();
        QTest::newRow("client mode") << int(CHOOSE_CLIENT) << QString();
    }

    void askingWhoAnswersShowsTheJob()
    {
        QFETCH(int, action);
        QFETCH(QString, text);
        QVERIFY(connectAndRead({}));
        QVERIFY(m_rig.sim().commandTaken("reply-hold version on"));
        m_boxes->reset(QMessageBox::Yes);
        act(action, text);
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(window().isCheckingForWiFiJob());
        checkUnderWay(this->text().applyingWait);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(m_ticks.tickInLockstep());
            QVERIFY(window().isCheckingForWiFiJob());
            checkUnderWay(this->text().applyingWait);
        }
        QVERIFY(m_rig.sim().commandTaken("reply-hold version off"));
        QVERIFY(m_ticks.tickUntilRest());
        QVERIFY(!window().isCheckingForWiFiJob());
        QVERIFY(m_ui->wgWiFiCfgWaiting->isHidden());
        QVERIFY(m_ui->btnCommConnt->isEnabled());
    }

    // Apply with nothing changed has nothing to send: no switch into the module's mode, and a
    // word that nothing changed.
    void applyWithNothingChangedSendsNothing()
    {
        QVERIFY(connectAndRead({}));
        const uint64_t queued = m_rig.device().lastTicket();
        m_boxes->reset();
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, QStringList{text().wifiNothingChanged});
        QCOMPARE(m_boxes->titles, QStringList{text().wifiConfigTitle});
        QVERIFY(!window().isCheckingForWiFiJob());
        QVERIFY(m_ticks.tick());
        QVERIFY(m_ticks.atRest());
        QCOMPARE(m_rig.device().lastTicket(), queued);
    }

    // The opening read after Connect is a read, beside Connect and on the page.
    void openingReadIsCalledARead()
    {
        m_boxes->reset();
        QVERIFY(m_rig.connectSim(2));
        m_ui = m_rig.ui();
        QVERIFY(m_ticks.detectFrom(WindowSimRig::Start));
        for (int i = 0; i < 10 && !wifi().jobHoldsLink(); ++i)
            QVERIFY(m_ticks.tick());
        QVERIFY(wifi().jobHoldsLink());
        QCOMPARE(m_ui->lblWiFiWaiting->text(), text().readWork.waiting);
        QCOMPARE(m_ui->lblConntStatus->text(), text().readWork.held);
        QVERIFY(m_ticks.tickUntilRest());
    }

    // Refresh in client mode scans: said as a scan from the click, and beside Connect.
    void refreshIsCalledAScan()
    {
        QVERIFY(connectAndRead({}));
        m_boxes->reset(QMessageBox::Yes);
        act(CHOOSE_CLIENT, QString());
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        QVERIFY(m_ui->rdbWiFiClient->isChecked());
        QTest::mouseClick(m_ui->btnWiFiCfgClientRefresh, Qt::LeftButton);
        checkUnderWay(text().scanWork.waiting);
        QVERIFY(m_ticks.tick());
        QVERIFY(wifi().jobHoldsLink());
        checkUnderWay(text().scanWork.waiting);
        QCOMPARE(m_ui->lblConntStatus->text(), text().scanWork.held);
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(warnings(), QStringList());
    }

    // A name typed and not applied stays across the jobs that do not send it; it goes out with
    // the next Apply, and then the page shows what the module read back.
    void typedNameStaysAcrossAJob_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("Wi-Fi switched off") << int(FLIP_SWITCH);
        QTest::newRow("factory reset") << int(FACTORY_RESET);
    }

    void typedNameStaysAcrossAJob()
    {
        QFETCH(int, action);
        QVERIFY(connectAndRead({}));
        const QString moduleName = m_ui->edtWifiCfgSSID->text();
        m_ui->edtWifiCfgSSID->clear();
        QTest::keyClicks(m_ui->edtWifiCfgSSID, "Marina-X,*$");
        m_boxes->reset(QMessageBox::Yes);
        if (action == FLIP_SWITCH)
            window().view()->wifiEnableSwitch()->setSwitch(false, true);
        else
            act(action, QString());
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(m_ui->edtWifiCfgSSID->text(), QString("Marina-X,*$"));
        QCOMPARE(m_ui->lblWiFiStatusSSIDValue->text(), moduleName);
        QCOMPARE(warnings({"Warning", "Wi-Fi Configuration", "Configuration"}), QStringList());
        if (action == FLIP_SWITCH)
            return;

        const int mark = m_rig.sentMark();
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(mark), applied({"AT+APSSID=Marina-X,*$"}));
        QCOMPARE(m_ui->lblWiFiStatusSSIDValue->text(), QString("Marina-X,*$"));
        QCOMPARE(m_ui->edtWifiCfgSSID->text(), QString("Marina-X,*$"));
        // Sent, the name is no longer the user's: Apply again has nothing to send.
        m_boxes->reset();
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, QStringList{text().wifiNothingChanged});
    }

    // The fields the user did not change take the module's values as read back; those changed
    // keep the user's, and a change typed back to the module's value is none.
    void refillTakesOnlyFieldsNotChanged()
    {
        QVERIFY(connectAndRead({}));
        const QString factoryPort = m_ui->edtWiFiCfgPort->text();
        m_ui->edtWiFiCfgPort->clear();
        QTest::keyClicks(m_ui->edtWiFiCfgPort, "8080");
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        comparePage({"port=8080"});

        m_ui->edtWiFiCfgPort->clear();
        QTest::keyClicks(m_ui->edtWiFiCfgPort, "2001");
        m_ui->edtWiFiCfgPort->clear();
        QTest::keyClicks(m_ui->edtWiFiCfgPort, "8080");
        m_ui->edtWifiCfgIPAddress->clear();
        QTest::keyClicks(m_ui->edtWifiCfgIPAddress, "192.168.10.9");
        m_ui->chbxWiFiCfgPasswordNone->click();
        m_boxes->reset(QMessageBox::Yes);
        act(FACTORY_RESET, QString());
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        // The module's port is its factory one again.
        comparePage({"ip=192.168.10.9", "port=" + factoryPort, "none=checked", "password=", "ssid=AIS-SIM-0002"});
        QVERIFY(!m_ui->edtWiFiCfgPassword->isEnabled());

        // Both changes go out together, and nothing else.
        const int mark = m_rig.sentMark();
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(mark), applied({"AT+SYSIPSET=192.168.10.9,255.255.255.0", "AT+SECMODE=NONE"}));
    }

    // Disconnect and Connect start a new session: the changes not sent are kept while no device
    // is read, then dropped with a box that says so.
    void newSessionDropsTheChangesWithAWord()
    {
        QVERIFY(connectAndRead({}));
        const QString moduleName = m_ui->edtWifiCfgSSID->text();
        m_ui->edtWifiCfgSSID->clear();
        QTest::keyClicks(m_ui->edtWifiCfgSSID, "Marina-X");
        m_ticks.release();
        QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return m_ui->btnCommConnt->isEnabled(); }, WindowSimRig::WaitMs));
        QVERIFY(!m_ui->btnCommConnt->isChecked());
        QCOMPARE(m_ui->edtWifiCfgSSID->text(), QString("Marina-X"));

        // The same unit on a fresh link: the link's counts start anew, and so does the rig's.
        m_boxes->reset();
        QVERIFY(m_rig.replaceSim(2));
        QVERIFY(m_ticks.detectFrom(m_ticks.now() + 10));
        QVERIFY(m_ticks.tickUntilRest());
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts.count(text().wifiChangesDropped), 1);
        QCOMPARE(m_boxes->titles.value(m_boxes->texts.indexOf(text().wifiChangesDropped)), text().wifiConfigTitle);
        QCOMPARE(m_ui->edtWifiCfgSSID->text(), moduleName);
        // Nothing of it is sent by the next Apply.
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts.last(), text().wifiNothingChanged);
    }
};

QTEST_MAIN(TestMainWindowWiFiSays)
#include "tst_mainwindowwifisays.moc"
