#include "WiFiApplyRig.h"

#include <QtTest>

namespace {

// What the user starts while a Wi-Fi job holds the device's link, or how the link ends.
enum OWNER_ROW : int
{
    CONFIGURATION_TILE,  // Home, then the Configuration tile
    PROGRAM_DEVICE,      // on the Configuration page already open, answered Yes
    DIAGNOSTICS_SHOWN,   // by the menu, the page left open
    DIAGNOSTICS_REFRESH,
    JOB_AFTER_REFUSED,   // a factory reset the module refuses, then Apply
    UNPLUGGED_IDLE,
    UNPLUGGED_IN_JOB,    // once the device took the mode, before a line of the job went out
    UNPLUGGED_ALL_TAKEN, // once the module acknowledged every line of the job
    BEFORE_FIRST_TICK,   // Apply, then Factory Reset and the Configuration tile before a tick
    IN_THE_GAP,          // once the job ended, before the device left its module's mode
    // What the user starts on the Wi-Fi page while the NMEA dialogue holds the link.
    WHILE_PROGRAMMING,   // every setting action while Program Device's series goes out, Apply
                         // again while its read-back is awaited
    SCAN_WHILE_PROGRAMMING, // the opening scan and Refresh, a client module
    IN_PLAIN_READ,          // Apply while Diagnostics Refresh reads the device
};

const QString ModuleTook = "The Wi-Fi module took the settings.";
const QString ModuleSilent = "The Wi-Fi module did not answer for 15 s: the Wi-Fi setting was stopped.\n"
                             "Please try again.";
// Lost during a setting job: said with what the module took, by its own answers.
const QString LostDuring = "The link to the device was lost during the Wi-Fi setting.\n";
const QString LinkLostInJob = LostDuring + "The Wi-Fi setting was stopped before the module took any of it.";
// Lost while the device was in its module's mode.
const QString LostWhileHeld = "The link was lost while the device was in its Wi-Fi setting mode: it may still be in "
                              "it, and send no position.\nPower-cycle the device, then connect again.";

} // namespace

// Apply and the other setting actions against what else holds the device's link: a second
// device, a module that never answers, a lost link, the NMEA dialogue and the window's
// other actions.
class TestMainWindowWiFiApplyLink : public QObject, private WiFiApplyRig
{
    Q_OBJECT

private:
    // The lines that reached the Wi-Fi module since the mark: those the device passed on
    // between its switch into the module's mode and the switch out.
    QByteArrayList moduleLinesSince(int mark)
    {
        QByteArrayList lines;
        bool passed = false;
        for (const QByteArray& line : m_rig.sentSince(mark)) {
            if (line.startsWith("$PDBG,163,"))
                passed = line.startsWith("$PDBG,163,1");
            else if (passed)
                lines << line;
        }
        return lines;
    }

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { endCase(); }
    void cleanup() { endRow(); }

    // The first device's form and kept password are gone with its link: the second device's
    // page shows its own module, unticking None offers nothing, and Apply sends only the change.
    void twoDevicesOneAfterTheOther()
    {
        QVERIFY(connectAndRead({}));
        m_ui->chbxWiFiCfgPasswordNone->click();
        QCOMPARE(m_ui->edtWiFiCfgPassword->text(), QString());

        m_ticks.release();
        QVERIFY(m_rig.sim().commandTaken("unplug"));
        QVERIFY(QTest::qWaitFor([&] { return !m_ui->btnCommConnt->isChecked(); }, WindowSimRig::WaitMs));
        // The module's values go; the user's own change stays until the next device fills the form.
        comparePage({"ssid=|N/A", "ssidLabel=N/A", "password=|N/A", "channel=|N/A", "ip=", "mask=|N/A",
                     "port=|N/A", "none=checked", "radios=none"});

        QVERIFY(m_rig.replaceSim(2, value("AT+APSSID", "Second Quay") + value("AT+SECMODE", "NONE")
                                        + value("AT+APCHAN", "13")));
        m_boxes->reset();
        QVERIFY(m_ticks.detectFrom(m_ticks.now() + 10));
        QVERIFY(m_ticks.tickUntilRest());
        window().updateCurPageDisp(6);
        comparePage(
            {"ssid=Second Quay", "none=checked", "password=", "channel=|13, not in the list", "ip=192.168.10.1"});
        m_ui->chbxWiFiCfgPasswordNone->click();
        QCOMPARE(m_ui->edtWiFiCfgPassword->text(), QString());
        m_ui->chbxWiFiCfgPasswordNone->click();

        const int mark = m_rig.sentMark();
        act(SET_IP, "192.168.10.9");
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(mark), NewAddress);
        comparePage({"ssid=Second Quay", "channel=|13, not in the list", "ip=192.168.10.9"});
        QCOMPARE(warnings(), QStringList());
    }

    // A module that takes lines but never answers: the job stops on the module's limit, and
    // nothing runs again by itself: the page shows the module as last read, and what was not
    // acknowledged is said with the stop.
    void applyNeverAcknowledged()
    {
        QVERIFY(connectAndRead({}));
        QVERIFY(m_rig.sim().commandTaken("wifi-unfinished on"));
        const int mark = m_rig.sentMark();
        act(SET_IP, "192.168.10.9");
        for (int i = 0; i <= 2 * CWiFiJobEngine::ModuleSilenceSeconds && warnings().isEmpty(); ++i)
            QVERIFY(m_ticks.tickPastSilence());
        QCOMPARE(warnings(), QStringList{ModuleSilent + "\n"
                                         + "The Wi-Fi module did not acknowledge these settings: it may have "
                                           "taken them or not.\n"
                                         + "IP Address and Subnet Mask (AT+SYSIPSET): not acknowledged\n"
                                           "Apply (AT+WAPPLY): not acknowledged"});
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(mark), (QByteArrayList{"AT+SYSIPSET=192.168.10.9,255.255.255.0", "AT+WAPPLY"}));
        comparePage({"radios=ap", "ssid=AIS-SIM-0002", "channel=6", "mask=255.255.255.0", "port=2000"});
        QVERIFY(m_rig.sim().commandTaken("wifi-unfinished off"));
    }

    // The link lost while the module has acknowledged nothing of what Apply sent: the loss is
    // said, with what the module took by its answers: none of it, not dropped with the page.
    void applyCutOffByLostLink()
    {
        QVERIFY(connectAndRead({}));
        QVERIFY(m_rig.sim().commandTaken("wifi-unfinished on"));
        const int mark = m_rig.sentMark();
        act(SET_IP, "192.168.10.9");
        for (int i = 0; i < WiFiRestTicker::RestTicks && !atLinesSince(mark).contains("AT+WAPPLY"); ++i)
            QVERIFY(m_ticks.tickPastSilence());
        QCOMPARE(atLinesSince(mark), (QByteArrayList{"AT+SYSIPSET=192.168.10.9,255.255.255.0", "AT+WAPPLY"}));

        m_ticks.release();
        QVERIFY(m_rig.sim().commandTaken("unplug"));
        QVERIFY(QTest::qWaitFor([&] { return !m_ui->btnCommConnt->isChecked(); }, WindowSimRig::WaitMs));
        QCOMPARE(warnings(), QStringList{LinkLostInJob});
    }

    // The link has one owner: while a Wi-Fi job holds it, every other way to send is refused
    // with the reason, and nothing but the job's own lines reaches the Wi-Fi module. A link that
    // goes by itself is said beside Connect; a job it cuts off names nothing that never went out.
    void linkHasOneOwner_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("module");
        QTest::addColumn<QByteArrayList>("reached");
        QTest::addColumn<QStringList>("said");
        const QString busy = "Wi-Fi setting is in progress!\nPlease wait a moment.";
        // The Apply's own end, once the device is back.
        const QString taken = ModuleTook;
        QTest::newRow("Program Device from the Home tile during a job")
            << int(CONFIGURATION_TILE) << QStringList() << NewAddress << QStringList{busy, taken};
        QTest::newRow("Program Device on the open Configuration page during a job")
            << int(PROGRAM_DEVICE) << QStringList() << applied({})
            << QStringList{"Save settings to device?", busy, taken};
        QTest::newRow("Diagnostics shown during a job")
            << int(DIAGNOSTICS_SHOWN) << QStringList() << NewAddress << QStringList{taken};
        QTest::newRow("Diagnostics Refresh during a job")
            << int(DIAGNOSTICS_REFRESH) << QStringList() << NewAddress << QStringList{busy, taken};
        QTest::newRow("a job after a refused one")
            << int(JOB_AFTER_REFUSED) << refuse("AT+FACTDEF") << QByteArrayList{"AT+FACTDEF"} + ReadBack + NewAddress
            << QStringList{NotTaken + "Factory Reset (AT+FACTDEF): refused", taken};
        QTest::newRow("the cable pulled while idle")
            << int(UNPLUGGED_IDLE) << QStringList() << QByteArrayList() << QStringList();
        QTest::newRow("the cable pulled during a job")
            << int(UNPLUGGED_IN_JOB) << QStringList() << QByteArrayList() << QStringList{LinkLostInJob, LostWhileHeld};
        QTest::newRow("the cable pulled once the module took every line")
            << int(UNPLUGGED_ALL_TAKEN) << QStringList()
            << QByteArrayList{"AT+SYSIPSET=192.168.10.9,255.255.255.0", "AT+WAPPLY"}
            << QStringList{LostDuring + ModuleTook, LostWhileHeld};
        QTest::newRow("Factory Reset and the Configuration tile before the job's first tick")
            << int(BEFORE_FIRST_TICK) << QStringList() << NewAddress << QStringList{busy, busy, taken};
        QTest::newRow("Apply and Diagnostics Refresh once the job ended, the device still in its module's mode")
            << int(IN_THE_GAP) << QStringList() << NewAddress << QStringList{busy, busy, taken};
        // The other way round: the NMEA dialogue holds the link, and no Wi-Fi job starts.
        const QString save = "Save settings to device?";
        const QString programming =
            "Program Device is writing the settings to the device and reading them back.\nPlease wait a moment.";
        const QString took = "The device took the settings.";
        QTest::newRow("every setting action while Program Device's series goes out and its read-back is awaited")
            << int(WHILE_PROGRAMMING) << QStringList() << QByteArrayList()
            << QStringList{save, programming, programming, programming, programming, programming, took};
        QTest::newRow("the opening scan and Refresh while Program Device's series goes out")
            << int(SCAN_WHILE_PROGRAMMING)
            << value("AT+OPMODE", "1") + value("AT+DHCPDEN", "0") + value("AT+DHCPCEN", "1")
            << QByteArrayList{"AT+SCAN", "WiFiScanEnd", "AT+STALINK"} + ReadBack
            << QStringList{save, programming, took};
        QTest::newRow("Apply while Diagnostics Refresh reads the device")
            << int(IN_PLAIN_READ) << QStringList() << QByteArrayList()
            << QStringList{"Nothing was sent: the device is still answering the last read. Try again in a few "
                           "seconds."};
    }

    void linkHasOneOwner()
    {
        QFETCH(int, row);
        QFETCH(QStringList, module);
        QFETCH(QByteArrayList, reached);
        QFETCH(QStringList, said);
        QVERIFY(connectAndRead(module, row != SCAN_WHILE_PROGRAMMING));
        const QString port = m_rig.sim().devicePath();
        const int mark = m_rig.sentMark();
        const int boxes = m_boxes->texts.size();
        // The job holds the link from its first tick once the device shown answered who it is:
        // the device is in its module's mode.
        const auto startJob = [this] {
            act(SET_IP, "192.168.10.9");
            QVERIFY(m_ticks.tickIntoJob());
            QVERIFY(wifi().jobHoldsLink());
            QCOMPARE(wifi().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        };
        // A ship name typed and Program Device answered Yes: its series queued, the link's
        // clock held, the Wi-Fi page opened by the menu.
        const auto startProgram = [this] {
            QTest::mouseClick(m_ui->btnMMConfiguration, Qt::LeftButton);
            m_ui->edtCfgShipName->clear();
            QTest::keyClicks(m_ui->edtCfgShipName, "QUAYSIDE");
            QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
            QVERIFY(m_rig.boxesAnswered());
            QVERIFY(m_boxes->texts.contains("Save settings to device?"));
            QTest::mouseClick(m_ui->btnMMWiFi, Qt::LeftButton);
            QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainWiFi);
        };
        const auto tickUntilSaid = [this](const QString& text) {
            for (int i = 0; i < WiFiRestTicker::RestTicks && !m_boxes->texts.contains(text); ++i) {
                QVERIFY(m_ticks.tick());
                // The boxes come one after the other, each once the one before is answered.
                QVERIFY(m_rig.boxesAnswered());
            }
            QVERIFY(m_boxes->texts.contains(text));
        };
        switch (row) {
        case CONFIGURATION_TILE:
            startJob();
            QTest::mouseClick(m_ui->btnMMHome, Qt::LeftButton);
            QTest::mouseClick(m_ui->btnHomeConfiguration, Qt::LeftButton);
            QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainHome);
            break;
        case PROGRAM_DEVICE:
            QTest::mouseClick(m_ui->btnMMConfiguration, Qt::LeftButton);
            // As the engine starts a run by itself, whichever page is open.
            window().wifiJobEngine().startJob(WIFI_CFG_AP_SETUP);
            QVERIFY(m_ticks.tick());
            QVERIFY(wifi().jobHoldsLink());
            QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
            break;
        case DIAGNOSTICS_SHOWN:
            startJob();
            QTest::mouseClick(m_ui->btnMMDiagnostics, Qt::LeftButton);
            QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainDiagnostics);
            break;
        case DIAGNOSTICS_REFRESH:
            startJob();
            QTest::mouseClick(m_ui->btnMMDiagnostics, Qt::LeftButton);
            QTest::mouseClick(m_ui->btnDiagRefresh, Qt::LeftButton);
            break;
        case JOB_AFTER_REFUSED:
            act(FACTORY_RESET, QString());
            QVERIFY(m_rig.boxesAnswered());
            QVERIFY(m_ticks.tickUntilRest());
            act(SET_IP, "192.168.10.9");
            break;
        case UNPLUGGED_IDLE:
            m_ticks.release();
            QVERIFY(m_rig.sim().commandTaken("unplug"));
            break;
        case UNPLUGGED_IN_JOB:
            startJob();
            // The job's lines queued; the settle's clock holds them, as the link's pace does.
            m_ticks.step();
            QVERIFY(m_rig.sim().commandTaken("unplug"));
            m_ticks.release();
            break;
        case UNPLUGGED_ALL_TAKEN:
            startJob();
            QVERIFY(m_ticks.tick());
            QVERIFY(wifi().snapshot().settingAcked[SATCommandSet::AT_WAPPLY]);
            m_ticks.release();
            QVERIFY(m_rig.sim().commandTaken("unplug"));
            break;
        case BEFORE_FIRST_TICK:
            act(SET_IP, "192.168.10.9");
            m_ui->btnWiFiFactoryReset->click();
            QTest::mouseClick(m_ui->btnMMHome, Qt::LeftButton);
            QTest::mouseClick(m_ui->btnHomeConfiguration, Qt::LeftButton);
            if (m_ui->tbwgMain->currentWidget() == m_ui->tabMainConfiguration)
                QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
            break;
        case IN_THE_GAP:
            act(SET_IP, "192.168.10.9");
            QVERIFY(m_ticks.tickIntoJob());
            for (int i = 0; i < WiFiRestTicker::RestTicks; ++i) {
                m_ticks.step();
                if (wifi().snapshot().mainState == WIFI_MAIN_PENDING)
                    break;
                QVERIFY(m_ticks.settle());
            }
            QCOMPARE(wifi().snapshot().mainState, int(WIFI_MAIN_PENDING));
            QCOMPARE(wifi().getSystemMode(), WIFI_SYS_MODE_CONFIG);
            act(SET_IP, "192.168.10.8");
            QTest::mouseClick(m_ui->btnMMDiagnostics, Qt::LeftButton);
            QTest::mouseClick(m_ui->btnDiagRefresh, Qt::LeftButton);
            break;
        case WHILE_PROGRAMMING:
            startProgram();
            act(SET_IP, "192.168.10.9");
            act(FLIP_SWITCH, QString());
            act(CHOOSE_CLIENT, QString());
            act(FACTORY_RESET, QString());
            comparePage({"switch=on", "radios=ap"});
            // The series and the queries gone, the answer not yet taken over.
            QVERIFY(m_ticks.settle());
            act(APPLY_ONLY, QString());
            tickUntilSaid("The device took the settings.");
            break;
        case SCAN_WHILE_PROGRAMMING:
            startProgram();
            QVERIFY(m_ticks.tick());
            QVERIFY(!wifi().jobHoldsLink());
            QTest::mouseClick(m_ui->btnWiFiCfgClientRefresh, Qt::LeftButton);
            tickUntilSaid("The device took the settings.");
            QVERIFY(m_ticks.tickUntilRest());
            QCOMPARE(moduleLinesSince(mark), QByteArrayList());
            // The next opening scans.
            QTest::mouseClick(m_ui->btnMMHome, Qt::LeftButton);
            QTest::mouseClick(m_ui->btnMMWiFi, Qt::LeftButton);
            break;
        case IN_PLAIN_READ:
            QTest::mouseClick(m_ui->btnMMDiagnostics, Qt::LeftButton);
            QTest::mouseClick(m_ui->btnDiagRefresh, Qt::LeftButton);
            QTest::mouseClick(m_ui->btnMMWiFi, Qt::LeftButton);
            act(SET_IP, "192.168.10.9");
            break;
        }
        if (row == UNPLUGGED_IDLE || row == UNPLUGGED_IN_JOB || row == UNPLUGGED_ALL_TAKEN) {
            QVERIFY(QTest::qWaitFor([&] { return !m_ui->btnCommConnt->isChecked(); }, WindowSimRig::WaitMs));
            QCOMPARE(m_ui->btnCommConnt->text(), QString("Connect"));
            // Pulled while the device was in its module's mode, it may be there still.
            const QString what = row == UNPLUGGED_IDLE ? " Check the cable and the device's power."
                                                       : "\nIn Wi-Fi mode? Power-cycle, then connect.";
            const QRegularExpression lost(QRegularExpression::escape("Lost " + port + " at ")
                                          + "\\d\\d:\\d\\d:\\d\\d UTC \\(PC clock\\)\\."
                                          + QRegularExpression::escape(what));
            QVERIFY2(lost.match(m_ui->lblConntStatus->text()).hasMatch(), qPrintable(m_ui->lblConntStatus->text()));
        } else {
            QVERIFY(m_ticks.tickUntilRest());
        }
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(moduleLinesSince(mark), reached);
        QCOMPARE(m_boxes->texts.mid(boxes).filter(QRegularExpression("^(?!Factory Wi-Fi)")), said);
    }

    // A question about the module answered once its link was lost: the answer was about a
    // device that is gone. Connect is free again, and the next device's module is only read.
    void answerAfterLinkLost_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("factory reset") << int(FACTORY_RESET);
        QTest::newRow("Wi-Fi switch") << int(FLIP_SWITCH);
        QTest::newRow("operation mode") << int(CHOOSE_CLIENT);
    }

    void answerAfterLinkLost()
    {
        QFETCH(int, action);
        QVERIFY(connectAndRead({}));
        m_ticks.release();
        m_boxes.reset();
        const auto boxesBack = qScopeGuard([this] {
            if (!m_boxes)
                m_boxes = std::make_unique<BoxAnswerer>();
        });
        {
            LinkLostAnswerer user(m_rig, QMessageBox::Yes);
            act(action, QString());
            QTRY_VERIFY_WITH_TIMEOUT(user.answered && window().msgBoxes().isIdle(), 3 * WindowSimRig::WaitMs);
        }
        QVERIFY(m_ui->btnCommConnt->isEnabled());

        m_boxes = std::make_unique<BoxAnswerer>();
        QVERIFY(m_rig.replaceSim(2));
        QVERIFY(m_ticks.detectFrom(m_ticks.now() + 10));
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(0), ReadBack);
    }

    // A factory reset whose read-back fails: the form holds nothing from before the reset, so
    // Apply cannot send it; a changed address wants a mask chosen.
    void factoryResetNotReadBack()
    {
        QVERIFY(connectAndRead({}));
        m_ui->btnWiFiFactoryReset->click();
        QVERIFY(m_rig.boxesAnswered());
        for (int i = 0; i < WiFiRestTicker::RestTicks && wifi().snapshot().cfgType != WIFI_CFG_QUERY; ++i)
            QVERIFY(m_ticks.tick());
        QCOMPARE(wifi().snapshot().cfgType, int(WIFI_CFG_QUERY));
        QVERIFY(m_rig.sim().commandTaken("wifi-unfinished on"));
        for (int i = 0; i <= 2 * CWiFiJobEngine::ModuleSilenceSeconds && warnings().isEmpty(); ++i)
            QVERIFY(m_ticks.tickPastSilence());
        // The reset was the module's answer: said as taken, not as failed.
        QCOMPARE(warnings(), QStringList{"The Wi-Fi module applied its factory reset: its settings are its factory "
                                         "ones.\nThe Wi-Fi module then did not answer for 15 s: its settings were "
                                         "not read back. Open the Wi-Fi page to read them."});
        // Its mode not read either, the page holds no access point form; the address field,
        // hidden with it, holds no address of a link.
        comparePage({"radios=none", "ssid=|N/A", "password=|N/A", "channel=|N/A", "ip=", "mask=|N/A",
                     "port=|N/A"});

        QVERIFY(m_rig.sim().commandTaken("wifi-unfinished off"));
        QVERIFY(m_ticks.tickUntilRest());
        const int mark = m_rig.sentMark();
        m_boxes->reset();
        act(SET_IP, "192.168.10.9");
        QCOMPARE(m_boxes->texts, QStringList{"Invalid subnet mask.\nType four numbers from 0 to 255 separated by "
                                             "dots, such as 255.255.255.0."});
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(mark), QByteArrayList());
    }
};

QTEST_MAIN(TestMainWindowWiFiApplyLink)
#include "tst_mainwindowwifiapplylink.moc"
