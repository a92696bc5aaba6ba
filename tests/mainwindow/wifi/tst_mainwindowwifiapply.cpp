#include "WiFiApplyRig.h"

#include <QtTest>

namespace {

// The factory module's settings as the page shows them.
const QStringList FactoryPage = {"ssid=AIS-SIM-0002", "ssidLabel=AIS-SIM-0002", "password=sim-ap-2024",
                                 "none=unchecked",    "note=",                  "channel=6",
                                 "mask=255.255.255.0", "port=2000"};

const QString NotText = "|Not text, kept as is";

} // namespace

// Each row gives the module a value (or has it refuse a line), does one thing on the Wi-Fi page,
// and checks every AT line that then goes out, what the page shows once the module is read
// back, and what the window says.
class TestMainWindowWiFiApply : public QObject, private WiFiApplyRig
{
    Q_OBJECT

private:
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
        const int mark = m_rig.sentMark();
        act(action, text);
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(mark), sent);
        comparePage(page);
        QCOMPARE(warnings({"Warning", "Wi-Fi Configuration"}), said);
    }

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { endCase(); }
    void cleanup() { endRow(); }

    // What held before on a sound module, and still does.
    void roundTrips_data()
    {
        addColumns();
        QTest::newRow("sound module, the address") << QStringList() << int(SET_IP) << "192.168.10.9" << NewAddress
                                                   << FactoryPage + QStringList{"ip=192.168.10.9"} << QStringList();
        // Nothing to send: not even the switch into the module's mode, whose apply would restart
        // its radio.
        QTest::newRow("sound module, nothing changed")
            << QStringList() << int(APPLY_ONLY) << "" << QByteArrayList() << FactoryPage + QStringList{"ip=192.168.10.1"}
            << QStringList{"Nothing was sent: no setting on the Wi-Fi page was changed."};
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
};

QTEST_MAIN(TestMainWindowWiFiApply)
#include "tst_mainwindowwifiapply.moc"
