#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/CAisConfigurationView.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"
#include "widgets/WgSelectorSwitch.h"

#include "LogCapture.h"
#include "WiFiRestTicker.h"
#include "WindowSimRig.h"

#include <QScopeGuard>
#include <QTextCodec>
#include <QtTest>
#include <memory>

using namespace WiFiScope;

namespace {

// What the user does on the Wi-Fi page in a row.
enum ACTION : int
{
    SET_IP,       // the access point's address, then Apply
    SET_SSID,     // typed, then Apply
    SET_PASSWORD, // typed, then Apply
    SET_CHANNEL,  // chosen from the list, then Apply
    TICK_NONE,    // the no-password box, then Apply
    APPLY_ONLY,
    FLIP_SWITCH,  // the Wi-Fi switch, answered Yes
    CHOOSE_CLIENT,
    FACTORY_RESET,
};

// The read-back that ends every chain: the twelve queries.
const QByteArrayList ReadBack = {"AT+WLANEN",   "AT+OPMODE",  "AT+APSSID", "AT+SECMODE", "AT+PSK",     "AT+SYSIPSET",
                                 "AT+TCPPORT",  "AT+APCHAN",  "AT+VER",    "AT+SYSIP",   "AT+DHCPDEN", "AT+DHCPCEN"};

QByteArrayList applied(const QByteArrayList& settings)
{
    return settings + QByteArrayList{"AT+WAPPLY"} + ReadBack;
}

const QByteArrayList NewAddress = applied({"AT+SYSIPSET=192.168.10.9,255.255.255.0"});

QStringList value(const QByteArray& query, const QByteArray& text)
{
    return {"--wifi-value", query + '=' + text};
}

QStringList refuse(const QByteArray& line)
{
    return {"--wifi-refuse", line};
}

// The factory module's settings as the page shows them.
const QStringList FactoryPage = {"ssid=AIS-SIM-0002", "ssidLabel=AIS-SIM-0002", "password=sim-ap-2024",
                                 "none=unchecked",    "note=",                  "channel=6",
                                 "mask=255.255.255.0", "port=2000"};

const QString NotTaken = "The Wi-Fi module did not take these settings:\n";
const QString NotText = "|Not text, kept as is";

// A field's text, or "|" and its placeholder where that speaks in its place.
QString shown(const QString& text, const QString& placeholder)
{
    return text.isEmpty() && !placeholder.isEmpty() ? '|' + placeholder : text;
}

} // namespace

// Wi-Fi Apply and the page's other setting actions against the simulated module. Each row gives
// the module a value (or has it refuse a line), does one thing on the page, and checks every AT
// line that then goes out, what the page shows once the module is read back, and what it says.
// The desktop's locale is not UTF-8 here: nothing of the module's bytes may depend on it.
class TestMainWindowWiFiApply : public QObject
{
    Q_OBJECT

private:
    WindowSimRig m_rig;
    WiFiRestTicker m_ticks{m_rig};
    std::unique_ptr<BoxAnswerer> m_boxes;
    QTextCodec* m_locale = nullptr;
    Ui::AisConfiguration* m_ui = nullptr;

    AisConfiguration& window() { return m_rig.window(); }
    CWiFiConfig& wifi() { return m_rig.device().getWiFiConfig(); }

    // Connected and detected with the power question answered Ok, the module read, the Wi-Fi
    // page shown; later questions are answered Yes.
    bool connectAndRead(const QStringList& simArguments)
    {
        m_boxes->reset();
        if (!m_rig.connectSim(2, simArguments))
            return false;
        m_ui = m_rig.ui();
        if (!m_ticks.detectFrom(WindowSimRig::Start) || !m_ticks.tickUntilRest())
            return false;
        window().updateCurPageDisp(6);
        m_boxes->reset(QMessageBox::Yes);
        return m_ui->tbwgMain->currentWidget() == m_ui->tabMainWiFi && m_ticks.atRest();
    }

    int logMark() { return m_rig.sim().log().size(); }

    // The AT lines the simulator received since the mark, as their bytes without line end.
    QByteArrayList atLinesSince(int mark)
    {
        QByteArrayList lines;
        const QList<TestEnv::SimProcess::SLogLine> log = m_rig.sim().log();
        for (int i = mark; i < log.size(); ++i) {
            QByteArray line = TestEnv::SimProcess::unescaped(log[i].text);
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            if (log[i].kind == "in" && line.startsWith("AT+"))
                lines << line;
        }
        return lines;
    }

    QStringList warnings() const
    {
        QStringList said;
        for (int i = 0; i < m_boxes->texts.size(); ++i) {
            if (m_boxes->titles.value(i) == "Warning")
                said << m_boxes->texts[i];
        }
        return said;
    }

    QMap<QString, QString> page()
    {
        const QComboBox* channel = m_ui->cbbxWifiCfgChannel;
        const Qt::CheckState none = m_ui->chbxWiFiCfgPasswordNone->checkState();
        const QLabel* note = m_ui->lblWiFiCfgSecurityNote;
        const auto edit = [](const QLineEdit* field) { return shown(field->text(), field->placeholderText()); };
        return {
            {"ssid", edit(m_ui->edtWifiCfgSSID)},
            {"ssidLabel", m_ui->lblWiFiStatusSSIDValue->text()},
            {"password", edit(m_ui->edtWiFiCfgPassword)},
            {"none", none == Qt::Checked ? "checked" : none == Qt::Unchecked ? "unchecked" : "half"},
            {"note", note->isHidden() ? QString() : note->text()},
            {"channel", channel->currentIndex() < 0 ? '|' + channel->placeholderText() : channel->currentText()},
            {"ip", edit(m_ui->edtWifiCfgIPAddress)},
            {"mask", edit(m_ui->edtWifiCfgSubnetMask)},
            {"port", edit(m_ui->edtWiFiCfgPort)},
            {"radios", m_ui->rdbWiFiAccessPoint->isChecked() ? "ap" : m_ui->rdbWiFiClient->isChecked() ? "client"
                                                                                                        : "none"},
            {"switch", window().view()->wifiEnableSwitch()->isActive() ? "on" : "off"},
        };
    }

    // "name=value" pairs of the page; the names not given are not compared.
    void comparePage(const QStringList& expected)
    {
        const QMap<QString, QString> actual = page();
        for (const QString& pair : expected) {
            const QString name = pair.section('=', 0, 0);
            QVERIFY2(actual.contains(name), qPrintable(name));
            QCOMPARE(name + '=' + actual.value(name), pair);
        }
    }

    static void addColumns()
    {
        QTest::addColumn<QStringList>("module");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArrayList>("sent");
        QTest::addColumn<QStringList>("page");
        QTest::addColumn<QStringList>("said");
    }

    void runRow()
    {
        QFETCH(QStringList, module);
        QFETCH(int, action);
        QFETCH(QString, text);
        QFETCH(QByteArrayList, sent);
        QFETCH(QStringList, page);
        QFETCH(QStringList, said);
        QVERIFY(connectAndRead(module));
        const int mark = logMark();
        act(action, text);
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(mark), sent);
        comparePage(page);
        QCOMPARE(warnings(), said);
    }

    void act(int action, const QString& text)
    {
        switch (action) {
        case SET_IP:
            m_ui->edtWifiCfgIPAddress->clear();
            QTest::keyClicks(m_ui->edtWifiCfgIPAddress, text);
            break;
        case SET_SSID:
            m_ui->edtWifiCfgSSID->clear();
            QTest::keyClicks(m_ui->edtWifiCfgSSID, text);
            break;
        case SET_PASSWORD:
            m_ui->edtWiFiCfgPassword->clear();
            QTest::keyClicks(m_ui->edtWiFiCfgPassword, text);
            break;
        case SET_CHANNEL:
            m_ui->cbbxWifiCfgChannel->setCurrentIndex(m_ui->cbbxWifiCfgChannel->findText(text));
            break;
        case TICK_NONE:
            m_ui->chbxWiFiCfgPasswordNone->click();
            break;
        case FLIP_SWITCH:
            window().view()->wifiEnableSwitch()->setSwitch(true, true); // as a click on the knob
            return;
        case CHOOSE_CLIENT:
            m_ui->rdbWiFiClient->click();
            return;
        case FACTORY_RESET:
            m_ui->btnWiFiFactoryReset->click();
            return;
        }
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
        m_boxes = std::make_unique<BoxAnswerer>();
        m_locale = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-15"));
    }

    void cleanupTestCase() { QTextCodec::setCodecForLocale(m_locale); }

    void cleanup()
    {
        m_ticks.release();
        QVERIFY(m_rig.stop());
    }

    // What held before on a sound module, and still does.
    void roundTrips_data()
    {
        addColumns();
        QTest::newRow("sound module, the address") << QStringList() << int(SET_IP) << "192.168.10.9" << NewAddress
                                                   << FactoryPage + QStringList{"ip=192.168.10.9"} << QStringList();
        QTest::newRow("sound module, nothing changed") << QStringList() << int(APPLY_ONLY) << "" << applied({})
                                                       << FactoryPage + QStringList{"ip=192.168.10.1"} << QStringList();
        QTest::newRow("SSID typed with trailing blanks")
            << QStringList() << int(SET_SSID) << "Quay side  " << applied({"AT+APSSID=Quay side  "})
            << QStringList{"ssid=Quay side  ", "ssidLabel=Quay side  "} << QStringList();
        QTest::newRow("SSID of 32 bytes typed") << QStringList() << int(SET_SSID) << QString(32, 'S')
                                                << applied({"AT+APSSID=" + QByteArray(32, 'S')})
                                                << QStringList{"ssid=" + QString(32, 'S')} << QStringList();
        QTest::newRow("passphrase typed with = \" \\ '")
            << QStringList() << int(SET_PASSWORD) << "quay=\"side\"\\'26" << applied({"AT+PSK=2,quay=\"side\"\\'26"})
            << QStringList{"password=quay=\"side\"\\'26"} << QStringList();
        QTest::newRow("passphrase of 63 typed") << QStringList() << int(SET_PASSWORD) << QString(63, 'p')
                                                << applied({"AT+PSK=2," + QByteArray(63, 'p')})
                                                << QStringList{"password=" + QString(63, 'p')} << QStringList();
        QTest::newRow("None ticked") << QStringList() << int(TICK_NONE) << "" << applied({"AT+SECMODE=NONE"})
                                     << QStringList{"none=checked", "password=", "note="} << QStringList();
    }

    void roundTrips() { runRow(); }

    // The module's values that the page used to change or hide, shown as it holds them and left
    // to it.
    void moduleValues_data()
    {
        addColumns();
        const QString key(64, 'a');
        QTest::newRow("passphrase with a comma") << value("AT+PSK", "2,harbour-master,2026") << int(SET_IP)
                                                 << "192.168.10.9" << NewAddress
                                                 << QStringList{"password=harbour-master,2026", "none=unchecked"}
                                                 << QStringList();
        QTest::newRow("WPA2, a blank passphrase") << value("AT+PSK", "2,") << int(SET_IP) << "192.168.10.9"
                                                  << NewAddress << QStringList{"password=|N/A", "none=unchecked"}
                                                  << QStringList();
        QTest::newRow("SSID not UTF-8") << value("AT+APSSID", "Caf^E9 Quay") << int(SET_IP) << "192.168.10.9"
                                        << NewAddress << QStringList{"ssid=" + NotText, "ssidLabel=" + NotText.mid(1)}
                                        << QStringList();
        QTest::newRow("SSID in UTF-8") << value("AT+APSSID", "Caf^C3^A9 Quay") << int(SET_IP) << "192.168.10.9"
                                       << NewAddress
                                       << QStringList{QString::fromUtf8("ssid=Caf\u00e9 Quay"),
                                                      QString::fromUtf8("ssidLabel=Caf\u00e9 Quay")}
                                       << QStringList();
        QTest::newRow("a 64-digit key") << value("AT+PSK", "1," + key.toLatin1()) << int(SET_IP) << "192.168.10.9"
                                        << NewAddress << QStringList{"password=" + key, "none=unchecked"}
                                        << QStringList();
        QTest::newRow("WPA-PSK") << value("AT+SECMODE", "WPA-PSK") << int(SET_IP) << "192.168.10.9" << NewAddress
                                 << QStringList{"none=half", "note=Security: WPA-PSK", "password=sim-ap-2024"}
                                 << QStringList();
        QTest::newRow("security not read") << value("AT+SECMODE", "") << int(SET_IP) << "192.168.10.9" << NewAddress
                                           << QStringList{"none=half", "note=Security: N/A"} << QStringList();
        QTest::newRow("SSID over 32 bytes") << value("AT+APSSID", QByteArray(40, 'G')) << int(SET_IP)
                                            << "192.168.10.9" << NewAddress
                                            << QStringList{"ssid=|N/A", "ssidLabel=N/A"} << QStringList();
        QTest::newRow("channel 13 left") << value("AT+APCHAN", "13") << int(SET_IP) << "192.168.10.9" << NewAddress
                                         << QStringList{"channel=|13, not in the list"} << QStringList();
        QTest::newRow("channel 13, another chosen") << value("AT+APCHAN", "13") << int(SET_CHANNEL) << "3"
                                                    << applied({"AT+APCHAN=3"}) << QStringList{"channel=3"}
                                                    << QStringList();
        QTest::newRow("address line with a third field")
            << value("AT+SYSIPSET", "192.168.10.1,255.255.255.0,192.168.10.254") << int(SET_IP) << "192.168.10.9"
            << applied({"AT+SYSIPSET=192.168.10.9,255.255.255.0,192.168.10.254"})
            << QStringList{"ip=192.168.10.9", "mask=255.255.255.0"} << QStringList();
        QTest::newRow("channel that is no number") << value("AT+APCHAN", "auto") << int(SET_IP) << "192.168.10.9"
                                                   << NewAddress << QStringList{"channel=|N/A"} << QStringList();
        QTest::newRow("operation mode that is no number, switched on")
            << value("AT+WLANEN", "0") + value("AT+OPMODE", "STA") << int(FLIP_SWITCH) << ""
            << QByteArrayList{"AT+WLANEN=1", "AT+SYSAPPLY", "AT+WAPPLY"} + ReadBack
            << QStringList{"radios=none", "switch=on"} << QStringList();
        QTest::newRow("operation mode 2, switched on")
            << value("AT+WLANEN", "0") + value("AT+OPMODE", "2") << int(FLIP_SWITCH) << ""
            << QByteArrayList{"AT+WLANEN=1", "AT+SYSAPPLY", "AT+WAPPLY"} + ReadBack
            << QStringList{"radios=none", "switch=on"} << QStringList();
    }

    void moduleValues() { runRow(); }

    // Each refusal said, and the module read back.
    void refusals_data()
    {
        addColumns();
        QTest::newRow("SSID refused") << refuse("AT+APSSID=Quayside") << int(SET_SSID) << "Quayside"
                                      << applied({"AT+APSSID=Quayside"})
                                      << QStringList{"ssid=AIS-SIM-0002", "ssidLabel=AIS-SIM-0002"}
                                      << QStringList{NotTaken + "SSID (AT+APSSID): refused"};
        QTest::newRow("factory reset refused") << refuse("AT+FACTDEF") << int(FACTORY_RESET) << ""
                                               << QByteArrayList{"AT+FACTDEF", "AT+APPLY"} + ReadBack << FactoryPage
                                               << QStringList{NotTaken + "Factory Reset (AT+FACTDEF): refused"};
        QTest::newRow("Wi-Fi off refused") << refuse("AT+WLANEN=0") << int(FLIP_SWITCH) << ""
                                           << QByteArrayList{"AT+WLANEN=0", "AT+SYSAPPLY", "AT+WAPPLY"} + ReadBack
                                           << QStringList{"switch=on"}
                                           << QStringList{NotTaken + "Wi-Fi Service (AT+WLANEN): refused"};
        // The module keeps its mode, its DHCP switches changed: the query's repair puts them back.
        QTest::newRow("operation mode refused")
            << refuse("AT+OPMODE=1") << int(CHOOSE_CLIENT) << ""
            << QByteArrayList{"AT+WLANEN=1", "AT+DHCPCEN=1", "AT+DHCPDEN=0", "AT+OPMODE=1", "AT+SYSAPPLY",
                              "AT+WAPPLY",   "AT+SCAN",      "AT+STALINK"}
                   + ReadBack
                   + QByteArrayList{"AT+WLANEN=1", "AT+DHCPCEN=0", "AT+DHCPDEN=1", "AT+OPMODE=0", "AT+SYSAPPLY",
                                    "AT+WAPPLY"}
                   + ReadBack
            << QStringList{"radios=ap"} << QStringList{NotTaken + "Operation mode (AT+OPMODE): refused"};
    }

    void refusals() { runRow(); }

    // The first device's form and kept password are gone with its link: the second device's
    // page shows its own module, unticking None offers nothing, and Apply sends only the change.
    void twoDevicesOneAfterTheOther()
    {
        QVERIFY(connectAndRead({}));
        m_ui->chbxWiFiCfgPasswordNone->click();
        QCOMPARE(m_ui->edtWiFiCfgPassword->text(), QString());

        m_ticks.release();
        m_rig.sim().command("unplug");
        QVERIFY(QTest::qWaitFor([&] { return !m_ui->btnCommConnt->isChecked(); }, WindowSimRig::WaitMs));
        comparePage({"ssid=|N/A", "ssidLabel=N/A", "password=|N/A", "channel=|N/A", "ip=", "mask=|N/A",
                     "port=|N/A", "none=half", "radios=none"});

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

        const int mark = logMark();
        act(SET_IP, "192.168.10.9");
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(mark), NewAddress);
        comparePage({"ssid=Second Quay", "channel=|13, not in the list", "ip=192.168.10.9"});
        QCOMPARE(warnings(), QStringList());
    }

    // A module that takes lines but never answers: the run's time-out says what was not
    // acknowledged, and the read-back that follows shows what the module holds.
    void applyNeverAcknowledged()
    {
        QVERIFY(connectAndRead({}));
        m_rig.sim().command("wifi-unfinished on");
        QVERIFY(m_rig.sim().waitForLog("note", "command: wifi-unfinished on"));
        act(SET_IP, "192.168.10.9");
        for (int i = 0; i <= CWiFiJobEngine::RunLimitSeconds && warnings().isEmpty(); ++i)
            QVERIFY(m_ticks.tick());
        QCOMPARE(warnings(), QStringList{NotTaken + "IP Address and Subnet Mask (AT+SYSIPSET): not acknowledged\n"
                                                    "Apply (AT+WAPPLY): not acknowledged"});
        m_rig.sim().command("wifi-unfinished off");
        QVERIFY(m_rig.sim().waitForLog("note", "command: wifi-unfinished off"));
        QVERIFY(m_ticks.tickUntilRest());
        // It took the address, as its echo had it.
        comparePage({"ip=192.168.10.9", "ssid=AIS-SIM-0002"});
        QCOMPARE(warnings().size(), 1);
    }

    // The link lost while the module has acknowledged nothing of what Apply sent: that is said
    // as the run's time-out would say it, not dropped with the page.
    void applyCutOffByLostLink()
    {
        QVERIFY(connectAndRead({}));
        m_rig.sim().command("wifi-unfinished on");
        QVERIFY(m_rig.sim().waitForLog("note", "command: wifi-unfinished on"));
        const int mark = logMark();
        act(SET_IP, "192.168.10.9");
        for (int i = 0; i < WiFiRestTicker::RestTicks && !atLinesSince(mark).contains("AT+WAPPLY"); ++i)
            QVERIFY(m_ticks.tick());
        QCOMPARE(atLinesSince(mark), (QByteArrayList{"AT+SYSIPSET=192.168.10.9,255.255.255.0", "AT+WAPPLY"}));

        m_ticks.release();
        m_rig.sim().command("unplug");
        QVERIFY(QTest::qWaitFor([&] { return !m_ui->btnCommConnt->isChecked(); }, WindowSimRig::WaitMs));
        QCOMPARE(warnings(), QStringList{NotTaken + "IP Address and Subnet Mask (AT+SYSIPSET): not acknowledged\n"
                                                    "Apply (AT+WAPPLY): not acknowledged"});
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
            QVERIFY(user.answered);
        }
        QVERIFY(m_ui->btnCommConnt->isEnabled());

        m_boxes = std::make_unique<BoxAnswerer>();
        QVERIFY(m_rig.replaceSim(2));
        QVERIFY(m_ticks.detectFrom(m_ticks.now() + 10));
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(0), ReadBack);
    }

    // A factory reset whose read-back fails twice: the form holds nothing from before the
    // reset, so Apply cannot send it; a changed address wants a mask chosen.
    void factoryResetNotReadBack()
    {
        QVERIFY(connectAndRead({}));
        m_ui->btnWiFiFactoryReset->click();
        for (int i = 0; i < WiFiRestTicker::RestTicks && wifi().snapshot().cfgType != WIFI_CFG_QUERY; ++i)
            QVERIFY(m_ticks.tick());
        QCOMPARE(wifi().snapshot().cfgType, int(WIFI_CFG_QUERY));
        m_rig.sim().command("wifi-unfinished on");
        QVERIFY(m_rig.sim().waitForLog("note", "command: wifi-unfinished on"));
        for (int i = 0; i <= 3 * CWiFiJobEngine::RunLimitSeconds && warnings().isEmpty(); ++i)
            m_ticks.step();
        QCOMPARE(warnings(), QStringList{"WiFi setting fail!\nPlease try again."});
        // Its mode not read either, the page holds no access point form; the address field,
        // hidden with it, holds no address of a link.
        comparePage({"radios=none", "ssid=|N/A", "password=|N/A", "channel=|N/A", "ip=", "mask=|N/A",
                     "port=|N/A"});

        m_rig.sim().command("wifi-unfinished off");
        QVERIFY(m_rig.sim().waitForLog("note", "command: wifi-unfinished off"));
        QVERIFY(m_ticks.tickUntilRest());
        const int mark = logMark();
        m_boxes->reset();
        act(SET_IP, "192.168.10.9");
        QCOMPARE(m_boxes->texts, QStringList{"Invalid subnet mask."});
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(mark), QByteArrayList());
    }
};

QTEST_MAIN(TestMainWindowWiFiApply)
#include "tst_mainwindowwifiapply.moc"
