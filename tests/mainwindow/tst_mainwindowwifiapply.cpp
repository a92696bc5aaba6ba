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

#include <QClipboard>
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
    NONE_TWICE_SET_PORT, // the no-password box clicked twice, the port typed, then Apply
    PASTE_PASSWORD,      // pasted over the field's text, then Apply
    PASTE_SSID,
};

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
const QString ModuleTook = "The Wi-Fi module took the settings.";
const QString ModuleSilent = "The Wi-Fi module did not answer for 15 s: the Wi-Fi setting was stopped.\n"
                             "Please try again.";
const QString LinkLostInJob =
    "The link to the device was lost during the Wi-Fi setting: the module may not have taken it.";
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
    // page shown unless asked not to; later questions are answered Yes.
    bool connectAndRead(const QStringList& simArguments, bool openWiFiPage = true)
    {
        m_boxes->reset();
        if (!m_rig.connectSim(2, simArguments))
            return false;
        m_ui = m_rig.ui();
        if (!m_ticks.detectFrom(WindowSimRig::Start) || !m_ticks.tickUntilRest())
            return false;
        if (!openWiFiPage) {
            m_boxes->reset(QMessageBox::Yes);
            return m_ticks.atRest();
        }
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

    // The boxes titled as given, by default the warnings.
    QStringList warnings(const QStringList& titles = {"Warning"}) const
    {
        QStringList said;
        for (int i = 0; i < m_boxes->texts.size(); ++i) {
            if (titles.contains(m_boxes->titles.value(i)))
                said << m_boxes->texts[i];
        }
        return said;
    }

    // The lines that reached the Wi-Fi module since the mark: those the device passed on
    // between its switch into the module's mode and the switch out.
    QByteArrayList moduleLinesSince(int mark)
    {
        QByteArrayList lines;
        bool passed = false;
        const QList<TestEnv::SimProcess::SLogLine> log = m_rig.sim().log();
        for (int i = mark; i < log.size(); ++i) {
            if (log[i].kind != "in")
                continue;
            QByteArray line = TestEnv::SimProcess::unescaped(log[i].text);
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            if (line.startsWith("$PDBG,163,"))
                passed = line.startsWith("$PDBG,163,1");
            else if (passed)
                lines << line;
        }
        return lines;
    }

    void paste(QLineEdit* field, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        field->setFocus();
        field->selectAll();
        QTest::keySequence(field, QKeySequence::Paste);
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
            {"switchSays", window().view()->wifiEnableSwitch()->findChild<QLabel*>()->text()},
            {"form", m_ui->wgWifiConfiguration->isEnabled() ? "open" : "grey"},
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
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(mark), sent);
        comparePage(page);
        QCOMPARE(warnings({"Warning", "Wi-Fi Configuration"}), said);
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
        case NONE_TWICE_SET_PORT: {
            // The box and its note follow each click, and come back where they were.
            const QMap<QString, QString> before = page();
            QCheckBox* none = m_ui->chbxWiFiCfgPasswordNone;
            // On the box itself: the row is wider than the box and its label.
            QStyleOptionButton option;
            option.initFrom(none);
            const QPoint box = none->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, none).center();
            QTest::mouseClick(none, Qt::LeftButton, {}, box);
            comparePage({before.value("none") == "checked" ? "none=unchecked" : "none=checked", "note="});
            QTest::mouseClick(none, Qt::LeftButton, {}, box);
            comparePage({"none=" + before.value("none"), "note=" + before.value("note"),
                         "password=" + before.value("password")});
            m_ui->edtWiFiCfgPort->clear();
            QTest::keyClicks(m_ui->edtWiFiCfgPort, text);
            break;
        }
        case PASTE_PASSWORD:
            paste(m_ui->edtWiFiCfgPassword, text);
            break;
        case PASTE_SSID:
            paste(m_ui->edtWifiCfgSSID, text);
            break;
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
        // On and off not read: not shown as off, and the module's settings left open.
        QTest::newRow("Wi-Fi switch not read") << value("AT+WLANEN", "x") << int(SET_IP) << "192.168.10.9"
                                               << NewAddress
                                               << QStringList{"switch=off", "switchSays=N/A", "form=open",
                                                              "ip=192.168.10.9"}
                                               << QStringList();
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

    // A security mode the page does not name is the box half way: it goes out only when the user
    // picks None, and the box clicked on from None comes back to it, sending nothing. The note
    // under it names the module's mode while the box stands for it.
    void securityBox_data()
    {
        addColumns();
        const QStringList wpa = value("AT+SECMODE", "WPA-PSK");
        const QStringList unread = value("AT+SECMODE", "");
        QTest::newRow("WPA-PSK, None ticked") << wpa << int(TICK_NONE) << "" << applied({"AT+SECMODE=NONE"})
                                              << QStringList{"none=checked", "note=", "password="} << QStringList();
        QTest::newRow("WPA-PSK, None ticked and unticked, the port changed")
            << wpa << int(NONE_TWICE_SET_PORT) << "2001" << applied({"AT+TCPPORT=2001"})
            << QStringList{"none=half", "note=Security: WPA-PSK", "password=sim-ap-2024", "port=2001"}
            << QStringList();
        QTest::newRow("not read, None ticked") << unread << int(TICK_NONE) << "" << applied({"AT+SECMODE=NONE"})
                                               << QStringList{"none=checked", "note="} << QStringList();
        QTest::newRow("not read, None ticked and unticked, the port changed")
            << unread << int(NONE_TWICE_SET_PORT) << "2001" << applied({"AT+TCPPORT=2001"})
            << QStringList{"none=half", "note=Security: N/A", "port=2001"} << QStringList();
        QTest::newRow("WPA2-PSK, None ticked and unticked")
            << QStringList() << int(NONE_TWICE_SET_PORT) << "2001" << applied({"AT+TCPPORT=2001"})
            << QStringList{"none=unchecked", "note="} << QStringList();
    }

    void securityBox() { runRow(); }

    // What the user pastes over a field's limit is not cut: the form check sees it whole and
    // refuses it, and nothing goes out.
    void pastedOverTheLimit_data()
    {
        addColumns();
        const QString key(64, 'a');
        const QString ssid33(33, 'S');
        QTest::newRow("a 64-character key") << QStringList() << int(PASTE_PASSWORD) << key << QByteArrayList()
                                            << QStringList{"password=" + key}
                                            << QStringList{"Invalid password format. Password between 8 and 63 "
                                                           "characters is allowed: letters without accents, digits, "
                                                           "spaces and keyboard symbols."};
        QTest::newRow("a 33-byte SSID") << QStringList() << int(PASTE_SSID) << ssid33 << QByteArrayList()
                                        << QStringList{"ssid=" + ssid33}
                                        << QStringList{"The wireless network's name (SSID) takes at most 32 "
                                                       "characters."};
    }

    void pastedOverTheLimit() { runRow(); }

    // Each refusal said, and the module read back. A refused step ends its job: what the job
    // queued behind it, the apply or the restart among it, never goes out.
    void refusals_data()
    {
        addColumns();
        QTest::newRow("SSID refused") << refuse("AT+APSSID=Quayside") << int(SET_SSID) << "Quayside"
                                      << QByteArrayList{"AT+APSSID=Quayside"} + ReadBack
                                      << QStringList{"ssid=AIS-SIM-0002", "ssidLabel=AIS-SIM-0002"}
                                      << QStringList{NotTaken + "SSID (AT+APSSID): refused"};
        QTest::newRow("factory reset refused") << refuse("AT+FACTDEF") << int(FACTORY_RESET) << ""
                                               << QByteArrayList{"AT+FACTDEF"} + ReadBack << FactoryPage
                                               << QStringList{NotTaken + "Factory Reset (AT+FACTDEF): refused"};
        QTest::newRow("Wi-Fi off refused") << refuse("AT+WLANEN=0") << int(FLIP_SWITCH) << ""
                                           << QByteArrayList{"AT+WLANEN=0"} + ReadBack << QStringList{"switch=on"}
                                           << QStringList{NotTaken + "Wi-Fi Service (AT+WLANEN): refused"};
        // The module keeps its mode, its DHCP switches changed: the query's repair puts them back.
        // Nothing is scanned for a mode not taken.
        QTest::newRow("operation mode refused")
            << refuse("AT+OPMODE=1") << int(CHOOSE_CLIENT) << ""
            << QByteArrayList{"AT+WLANEN=1", "AT+DHCPCEN=1", "AT+DHCPDEN=0", "AT+OPMODE=1"} + ReadBack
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

    // A module that takes lines but never answers: the job stops on the module's limit, and
    // nothing runs again by itself: the page shows nothing of the module as read, and what was
    // not acknowledged is said with the stop.
    void applyNeverAcknowledged()
    {
        QVERIFY(connectAndRead({}));
        m_rig.sim().command("wifi-unfinished on");
        QVERIFY(m_rig.sim().waitForLog("note", "command: wifi-unfinished on"));
        const int mark = logMark();
        act(SET_IP, "192.168.10.9");
        for (int i = 0; i <= 2 * CWiFiJobEngine::ModuleSilenceSeconds && warnings().isEmpty(); ++i)
            QVERIFY(m_ticks.tickPastSilence());
        QCOMPARE(warnings(), QStringList{ModuleSilent + "\n" + NotTaken
                                         + "IP Address and Subnet Mask (AT+SYSIPSET): not acknowledged\n"
                                           "Apply (AT+WAPPLY): not acknowledged"});
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(mark), (QByteArrayList{"AT+SYSIPSET=192.168.10.9,255.255.255.0", "AT+WAPPLY"}));
        comparePage({"radios=none", "ssid=|N/A", "password=|N/A", "channel=|N/A", "ip=", "mask=|N/A",
                     "port=|N/A"});
        m_rig.sim().command("wifi-unfinished off");
        QVERIFY(m_rig.sim().waitForLog("note", "command: wifi-unfinished off"));
    }

    // The link lost while the module has acknowledged nothing of what Apply sent: the loss is
    // said, with what reached the module unanswered, not dropped with the page.
    void applyCutOffByLostLink()
    {
        QVERIFY(connectAndRead({}));
        m_rig.sim().command("wifi-unfinished on");
        QVERIFY(m_rig.sim().waitForLog("note", "command: wifi-unfinished on"));
        const int mark = logMark();
        act(SET_IP, "192.168.10.9");
        for (int i = 0; i < WiFiRestTicker::RestTicks && !atLinesSince(mark).contains("AT+WAPPLY"); ++i)
            QVERIFY(m_ticks.tickPastSilence());
        QCOMPARE(atLinesSince(mark), (QByteArrayList{"AT+SYSIPSET=192.168.10.9,255.255.255.0", "AT+WAPPLY"}));

        m_ticks.release();
        m_rig.sim().command("unplug");
        QVERIFY(QTest::qWaitFor([&] { return !m_ui->btnCommConnt->isChecked(); }, WindowSimRig::WaitMs));
        QCOMPARE(warnings(), QStringList{LinkLostInJob + "\nIP Address and Subnet Mask (AT+SYSIPSET): not "
                                                         "acknowledged\nApply (AT+WAPPLY): not acknowledged"});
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
            << int(UNPLUGGED_IN_JOB) << QStringList() << QByteArrayList() << QStringList{LinkLostInJob};
        QTest::newRow("the cable pulled once the module took every line")
            << int(UNPLUGGED_ALL_TAKEN) << QStringList()
            << QByteArrayList{"AT+SYSIPSET=192.168.10.9,255.255.255.0", "AT+WAPPLY"} << QStringList{LinkLostInJob};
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
        const int mark = logMark();
        const int boxes = m_boxes->texts.size();
        // The job holds the link from its first tick: the device is in its module's mode.
        const auto startJob = [this] {
            act(SET_IP, "192.168.10.9");
            QVERIFY(m_ticks.tick());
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
            m_rig.sim().command("unplug");
            break;
        case UNPLUGGED_IN_JOB:
            startJob();
            // The job's lines queued; the settle's clock holds them, as the link's pace does.
            m_ticks.step();
            m_rig.sim().command("unplug");
            QVERIFY(m_rig.sim().waitForLog("note", "unplugged"));
            m_ticks.release();
            break;
        case UNPLUGGED_ALL_TAKEN:
            startJob();
            QVERIFY(m_ticks.tick());
            QVERIFY(wifi().snapshot().settingAcked[SATCommandSet::AT_WAPPLY]);
            m_ticks.release();
            m_rig.sim().command("unplug");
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
            const QRegularExpression lost(QRegularExpression::escape("Lost " + port + " at ")
                                          + "\\d\\d:\\d\\d:\\d\\d UTC \\(PC clock\\)\\. Check the cable and the device's power\\.");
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
        m_rig.sim().command("wifi-unfinished on");
        QVERIFY(m_rig.sim().waitForLog("note", "command: wifi-unfinished on"));
        for (int i = 0; i <= 2 * CWiFiJobEngine::ModuleSilenceSeconds && warnings().isEmpty(); ++i)
            QVERIFY(m_ticks.tickPastSilence());
        QCOMPARE(warnings(), QStringList{ModuleSilent});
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
        QCOMPARE(m_boxes->texts, QStringList{"Invalid subnet mask.\nType four numbers from 0 to 255 separated by "
                                             "dots, such as 255.255.255.0."});
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(mark), QByteArrayList());
    }
};

QTEST_MAIN(TestMainWindowWiFiApply)
#include "tst_mainwindowwifiapply.moc"
