/*
 * Checks the Wi-Fi form rules and conversions without a window. It covers the address, port and
 * channel checks; checkInputRule's first fault, given which settings are to be sent;
 * fillWiFiAPData's record, built from the form and from what the page showed; moduleText's reading
 * of the module's bytes; and getClientAPListData's choice from a table row. goodForm gives a form
 * that passes every check, so each row spoils a single field, and group builds a scan group with
 * one member. LogCapture is started once and drained in init, so each function sees only its own
 * log lines.
 */
#include "LogCapture.h"
#include "device/CWiFiAPExchangeSet.h"
#include "device/CWiFiConfig.h"
#include "mainwindow/wifi/ClientAPChoice.h"
#include "mainwindow/wifi/WiFiAPForm.h"
#include "mainwindow/wifi/WiFiFormChecks.h"

#include <QTextCodec>
#include <QtTest>
#include <algorithm>
#include <cstring>

using namespace WiFiForm;
using namespace WiFiScope;

namespace {

// A form that passes every check; each row spoils one field.
SWiFiFormInput goodForm()
{
    SWiFiFormInput form;
    // Each value lies inside its rule: the SSID is short, and the password is 8 characters, the
    // least the password rows accept.
    form.ssid = "Harbour";
    form.password = "12345678";
    form.channel = "Auto Select";
    form.ip = "192.168.4.1";
    form.mask = "255.255.255.0";
    form.port = "8080";
    return form;
}

// Builds a group holding one member with a fixed BSSID and channel 6; only the SSID, the security
// and the RSSI vary.
SClientAPInfoStruct group(const std::string& ssid, const std::string& security, int rssi)
{
    SClientAPInfoStruct one;
    one.ssid = ssid;
    one.members.push_back({ssid, "0C:80:63:1A:2B:01", 6, rssi, security});
    return one;
}

} // namespace

class TestWiFiFormChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LogCapture::start(); }
    // Drops lines logged by earlier functions, so each function's log checks see only its own.
    void init() { LogCapture::take(); }

    void addressRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Accepted only as four dot-separated parts, each of one to three digits with a value of 0
        // to 255, with no sign, blank or trailing text.
        QTest::newRow("part above 255") << "192.168.1.256" << false;
        QTest::newRow("all zero") << "0.0.0.0" << true;
        QTest::newRow("three parts") << "192.168.1" << false;
        QTest::newRow("empty part") << "192.168..1" << false;
        QTest::newRow("part without digits") << "10.a.0.1" << false;
        QTest::newRow("dots only") << "..." << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("negative part") << "10.-1.0.1" << false;
        QTest::newRow("signed part") << "10.+1.0.1" << false;
        QTest::newRow("digits then letters") << "10.1x.0.1" << false;
        QTest::newRow("a letter after the last part") << "192.168.4.1x" << false;
        QTest::newRow("a dot after the last part") << "192.168.4.1." << false;
        QTest::newRow("text after a fourth dot") << "10.0.0.1.999" << false;
        QTest::newRow("a blank before") << " 192.168.4.1" << false;
        QTest::newRow("a blank inside") << "192.168. 4.1" << false;
        // Leading zeros pass within three digits, as "004" below, but a fourth digit fails.
        QTest::newRow("four digits") << "192.168.0004.1" << false;
        // A part too long for any integer is refused, not wrapped into range.
        QTest::newRow("overlong part") << "10.99999999999999999999.0.1" << false;
        QTest::newRow("three digits with zeros") << "192.168.004.001" << true;
        QTest::newRow("top") << "255.255.255.255" << true;
        QTest::newRow("mask") << "255.255.255.0" << true;
    }

    void addressRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(checkWiFiIPSets(text), accepted);
    }

    void portRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // The accepted range is 0 to 65535, and text with a sign or too many digits is refused.
        QTest::newRow("above range") << "65536" << false;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("top") << "65535" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("negative") << "-1" << false;
        QTest::newRow("too long to be an int") << "99999999999" << false;
        QTest::newRow("more digits than any number holds") << "99999999999999999999" << false;
    }

    void portRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(checkWiFiPort(text), accepted);
    }

    void channelRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Accepted are the "Auto Select" text or channels 1 to 11.
        QTest::newRow("Auto Select") << "Auto Select" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("11") << "11" << true;
        QTest::newRow("12") << "12" << false;
        QTest::newRow("negative") << "-1" << false;
    }

    void channelRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(checkWiFiChannel(text), accepted);
    }

    // The first fault wins; the rows run the checks' order. Only the settings to be sent are
    // checked: a security that is not "NONE" asks for a password, a password for its length.
    void firstFault_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("noPassword");
        // A mask of AP_ flags for the settings to be sent; AP_ALL sends all of them, so every
        // check runs.
        QTest::addColumn<uint>("sent");
        QTest::addColumn<int>("fault");
        const uint all = AP_ALL;
        QTest::newRow("all good") << "" << "" << false << all << int(WIFI_FORM_OK);
        // SSID rows also spoil the address (see firstFault), so the empty SSID being reported
        // shows that the SSID check comes before the address check.
        QTest::newRow("no SSID, bad IP too") << "ssid" << "" << false << all << int(WIFI_FORM_NO_SSID);
        // Bytes, as the module keeps them: the field cuts nothing. One that fits leaves the
        // address's fault the first.
        QTest::newRow("SSID of 32 bytes") << "ssid" << QString(32, 'S') << false << all << int(WIFI_FORM_IP_ADDRESS);
        QTest::newRow("SSID of 33 bytes") << "ssid" << QString(33, 'S') << false << all << int(WIFI_FORM_SSID_LENGTH);
        // 31 ASCII letters and one é make 32 characters but 33 UTF-8 bytes, so the length is
        // counted in bytes.
        QTest::newRow("SSID of 32 characters, 33 bytes")
            << "ssid" << QString(31, 'S') + QString::fromUtf8("\u00e9") << false << all << int(WIFI_FORM_SSID_LENGTH);
        QTest::newRow("empty password fails check 2") << "password" << "" << false << all << int(WIFI_FORM_NO_PASSWORD);
        // With None ticked, the password's emptiness and its length are both left unchecked.
        QTest::newRow("empty password, none ticked") << "password" << "" << true << all << int(WIFI_FORM_OK);
        QTest::newRow("7 characters") << "password" << "1234567" << false << all << int(WIFI_FORM_PASSWORD_LENGTH);
        QTest::newRow("8 characters") << "password" << "12345678" << false << all << int(WIFI_FORM_OK);
        QTest::newRow("63 characters") << "password" << QString(63, 'p') << false << all << int(WIFI_FORM_OK);
        // Passwords are accepted from 8 to 63 characters; 64 fails.
        QTest::newRow("64 characters") << "password" << QString(64, 'p') << false << all
                                       << int(WIFI_FORM_PASSWORD_LENGTH);
        QTest::newRow("7 characters, none ticked") << "password" << "1234567" << true << all << int(WIFI_FORM_OK);
        QTest::newRow("channel 12") << "channel" << "12" << false << all << int(WIFI_FORM_CHANNEL);
        QTest::newRow("bad IP") << "ip" << "192.168.1" << false << all << int(WIFI_FORM_IP_ADDRESS);
        QTest::newRow("bad mask") << "mask" << "255.255..0" << false << all << int(WIFI_FORM_SUBNET_MASK);
        QTest::newRow("bad port") << "port" << "65536" << false << all << int(WIFI_FORM_PORT);
        QTest::newRow("empty port") << "port" << "" << false << all << int(WIFI_FORM_PORT);
        // The SSID is not to be sent, so its emptiness is ignored and the spoiled address is the
        // first fault.
        QTest::newRow("no SSID, not sent") << "ssid" << "" << false << uint(AP_IP | AP_MASK)
                                           << int(WIFI_FORM_IP_ADDRESS);
        // Channel 13 would fail, but only the port is to be sent.
        QTest::newRow("channel 13, not sent") << "channel" << "13" << false << uint(AP_PORT) << int(WIFI_FORM_OK);
        QTest::newRow("empty password, security to be sent")
            << "password" << "" << false << uint(AP_SECURITY) << int(WIFI_FORM_NO_PASSWORD);
        // With only the security sent, a password must exist but its length is not checked: 64
        // characters pass here, though with all sent they fail.
        QTest::newRow("64 characters kept, security to be sent")
            << "password" << QString(64, 'p') << false << uint(AP_SECURITY) << int(WIFI_FORM_OK);
        QTest::newRow("empty password, none to be sent") << "password" << "" << true << uint(AP_SECURITY)
                                                         << int(WIFI_FORM_OK);
        // The address is good, so the empty mask sent along with it is the fault.
        QTest::newRow("a bad mask goes with the address") << "mask" << "" << false << uint(AP_IP | AP_MASK)
                                                          << int(WIFI_FORM_SUBNET_MASK);
    }

    void firstFault()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, noPassword);
        QFETCH(uint, sent);
        QFETCH(int, fault);
        SWiFiFormInput form = goodForm();
        form.noPassword = noPassword;
        if (field == "ssid") {
            form.ssid = value;
            // Spoiled together with the SSID, so an SSID that passes lets the address fault come
            // first.
            form.ip = "1.2.3";
        } else if (field == "password") {
            form.password = value;
        } else if (field == "channel") {
            form.channel = value;
        } else if (field == "ip") {
            form.ip = value;
        } else if (field == "mask") {
            form.mask = value;
        } else if (field == "port") {
            form.port = value;
        }
        QCOMPARE(int(checkInputRule(form, sent)), fault);
    }

    // Only what the user changed from what the page showed goes into the record, with its bit:
    // each text as typed, in UTF-8 whatever the locale, cut to its field; a full SSID has no
    // NUL and leaves the address intact. The address and the mask go together.
    void formToRecord_data()
    {
        // Applied in order; a "shown" entry copies the form as it stands into the page's fill.
        QTest::addColumn<QStringList>("changes"); // "field=value"
        QTest::addColumn<uint>("held");
        QTest::addColumn<QStringList>("record"); // "field=bytes", the others empty
        // With nothing changed, no bit is held and every field stays cleared: empty texts, port
        // and channel 0.
        QTest::newRow("nothing changed") << QStringList() << 0u << QStringList();
        QTest::newRow("SSID") << QStringList{"ssid=Quay"} << uint(AP_SSID) << QStringList{"ssid=Quay"};
        // A 32-byte SSID fills its field, yet the address after it is read back intact; a change
        // of address brings the mask from the form.
        QTest::newRow("SSID filling its field, and the address")
            << QStringList{"ssid=" + QString(32, 'S'), "ip=10.0.0.1"} << uint(AP_SSID | AP_IP | AP_MASK)
            << QStringList{"ssid=" + QString(32, 'S'), "ip=10.0.0.1", "mask=255.255.255.0"};
        // 40 letters are cut to the 32 bytes the record keeps.
        QTest::newRow("SSID longer than its field") << QStringList{"ssid=" + QString(40, 'S')} << uint(AP_SSID)
                                                    << QStringList{"ssid=" + QString(32, 'S')};
        // Written as two UTF-8 bytes although formToRecord sets the locale's codec to ISO-8859-15.
        QTest::newRow("SSID in UTF-8") << QStringList{QString::fromUtf8("ssid=Caf\u00e9")} << uint(AP_SSID)
                                       << QStringList{"ssid=Caf\xc3\xa9"};
        QTest::newRow("the mask brings the address") << QStringList{"mask=255.255.0.0"} << uint(AP_IP | AP_MASK)
                                                     << QStringList{"ip=192.168.4.1", "mask=255.255.0.0"};
        // The tail is in the page's fill before the address changes; sent with the address, it
        // follows the mask into the record.
        QTest::newRow("the address brings the module's fields after the mask")
            << QStringList{"tail=,192.168.4.254", "shown", "ip=10.0.0.1"} << uint(AP_IP | AP_MASK)
            << QStringList{"ip=10.0.0.1", "mask=255.255.255.0", "tail=,192.168.4.254"};
        QTest::newRow("the module's fields after the mask stay without the address")
            << QStringList{"tail=,192.168.4.254", "shown", "ssid=Quay"} << uint(AP_SSID) << QStringList{"ssid=Quay"};
        QTest::newRow("channel and port") << QStringList{"channel=11", "port=2001"} << uint(AP_CHANNEL | AP_PORT)
                                          << QStringList{"channel=11", "port=2001"};
        // Ticking None records NONE as the security with the security bit.
        QTest::newRow("None ticked") << QStringList{"none=1"} << uint(AP_SECURITY) << QStringList{"security=NONE"};
        QTest::newRow("password") << QStringList{"password=harbour-2026"} << uint(AP_PASSWORD)
                                  << QStringList{"password=harbour-2026"};
        // Kept was 1 when the page showed the form; clearing it records WPA2-PSK.
        QTest::newRow("from half way to WPA2-PSK") << QStringList{"kept=1", "shown", "kept=0"} << uint(AP_SECURITY)
                                                   << QStringList{"security=WPA2-PSK"};
        QTest::newRow("half way kept, password") << QStringList{"kept=1", "shown", "password=harbour-2026"}
                                                 << uint(AP_PASSWORD) << QStringList{"password=harbour-2026"};
    }

    // "shown" in the changes takes the form so far as the page's fill.
    void formToRecord()
    {
        QFETCH(QStringList, changes);
        QFETCH(uint, held);
        QFETCH(QStringList, record);
        QTextCodec* locale = QTextCodec::codecForLocale();
        // With a Latin codec for the locale, any text encoded through the locale would differ from
        // the UTF-8 the rows expect.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-15"));
        SWiFiFormInput shown = goodForm();
        SWiFiFormInput form = shown;
        for (const QString& change : changes) {
            const QString field = change.section('=', 0, 0);
            const QString value = change.section('=', 1);
            if (field == "shown")
                shown = form;
            else if (field == "none")
                form.noPassword = value == "1";
            else if (field == "kept")
                form.securityKept = value == "1";
            else if (field == "port")
                form.port = value;
            else if (field == "channel")
                form.channel = value;
            else if (field == "tail")
                form.addressTail = value.toStdString();
            else
                (field == "ssid" ? form.ssid : field == "ip" ? form.ip : field == "mask" ? form.mask : form.password) =
                    value;
        }
        // Stale bytes in every field: what is not cleared shows.
        SAPData out;
        std::fill_n(reinterpret_cast<char*>(&out), sizeof out, '\x7f');
        fillWiFiAPData(form, shown, &out);
        // Restored before any QCOMPARE, because a failing QCOMPARE returns at once and would leave
        // the codec changed for later functions.
        QTextCodec::setCodecForLocale(locale);
        // strnlen stops at the field's size, so a field with no NUL reads as all of its bytes and
        // no further.
        const auto bytes = [](const char* field, size_t size) { return QByteArray(field, int(strnlen(field, size))); };
        // Fields the row does not name must be cleared: empty texts, port and channel 0.
        QMap<QString, QByteArray> expected{{"ssid", ""},     {"ip", ""},       {"mask", ""},   {"tail", ""},
                                           {"security", ""}, {"password", ""}, {"port", "0"}, {"channel", "0"}};
        for (const QString& pair : record)
            expected[pair.section('=', 0, 0)] = pair.section('=', 1).toUtf8();
        const QMap<QString, QByteArray> actual{{"ssid", bytes(out.ssid, sizeof out.ssid)},
                                               {"ip", bytes(out.ip, sizeof out.ip)},
                                               {"mask", bytes(out.mask, sizeof out.mask)},
                                               {"tail", bytes(out.addressTail, sizeof out.addressTail)},
                                               {"security", bytes(out.security, sizeof out.security)},
                                               {"password", bytes(out.password, sizeof out.password)},
                                               {"port", QByteArray::number(out.port)},
                                               {"channel", QByteArray::number(out.channel)}};
        QCOMPARE(actual, expected);
        QCOMPARE(out.held, uint32_t(held));
    }

    // The module's bytes as the page shows them: UTF-8 text, or none for bytes that are not.
    void moduleBytes_data()
    {
        // True and the text for UTF-8 without control characters; otherwise false and an empty
        // string.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("Quayside") << true << "Quayside";
        QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9 Quay") << true << QString::fromUtf8("Caf\u00e9 Quay");
        QTest::newRow("Latin-1, no UTF-8") << QByteArray("Caf\xe9 Quay") << false << "";
        QTest::newRow("cut in a character") << QByteArray("Caf\xc3") << false << "";
        QTest::newRow("a control character") << QByteArray("Quay\x1bside") << false << "";
        // A leading byte order mark is not stripped: it shows as U+FEFF.
        QTest::newRow("a byte order mark stays") << QByteArray("\xef\xbb\xbfQuay") << true
                                                 << QChar(0xFEFF) + QString("Quay");
        // Sixteen bytes fill the field with no NUL and are read whole, up to the size passed.
        QTest::newRow("filling the field, no NUL") << QByteArray(16, 'S') << true << QString(16, 'S');
    }

    void moduleBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QFETCH(QString, shown);
        char field[16];
        std::memset(field, 0, sizeof field);
        // The copy is capped at the field's size, and the zeroed bytes after it act as the NUL for
        // shorter rows.
        std::memcpy(field, bytes.constData(), std::min(sizeof field, size_t(bytes.size())));
        // Starts as "stale" so that the rows answering false prove the text is cleared to empty.
        QString read = "stale";
        QCOMPARE(moduleText(field, sizeof field, &read), text);
        QCOMPARE(read, shown);
    }

    // A click on a row of the table, through its proxy as the page shows it.
    void accessPointChoice()
    {
        CWiFiConfig wifi;
        wifi.update([](SCmdProcData& s) {
            // "Dock" stands in two groups, at positions 0 and 2, with different RSSI.
            s.apList = {group("Dock", "WPA2-PSK", -50), group("Marina", "NONE", -60), group("Dock", "WPA2-PSK", -70)};
        });
        CWiFiAPExchangeSet table;
        table.updateExchangeSet(wifi);
        QAbstractItemModel* shown = table.proxyModel();
        const int ssidColumn = table.getCellSeqIndex(CWiFiAPExchangeSet::AP_ITEM_SSID);

        SClintAPCntData chosen;
        // Preset so that each choice is seen to clear the password.
        chosen.password = "left over";
        const std::vector<SClientAPInfoStruct> list = wifi.snapshot().apList;
        for (int row = 0; row < shown->rowCount(); ++row) {
            // Column 0 is clicked: the choice goes by the row, and the SSID is read from its own
            // column.
            const QModelIndex clicked = shown->index(row, 0);
            QVERIFY(getClientAPListData(clicked, table, list, &chosen));
            const QString ssid = shown->index(row, ssidColumn).data().toString();
            QCOMPARE(QString::fromStdString(chosen.ssid), ssid);
            QVERIFY(chosen.password.empty());
            if (ssid == "Marina") {
                QCOMPARE(chosen.security, std::string("NONE"));
                // apIndex is the group's position in the list passed in: Marina is second.
                QCOMPARE(chosen.apIndex, 1);
            } else {
                // The SSID stands in two groups: the later one is taken.
                QCOMPARE(chosen.security, std::string("WPA2-PSK"));
                QCOMPARE(chosen.apIndex, 2);
            }
        }
        QVERIFY(LogCapture::take().join('\n').contains("Get Clint AP list data : Marina, NONE"));

        // Not on the scan list any more: chosen, with no group.
        QVERIFY(getClientAPListData(shown->index(0, 0), table, {}, &chosen));
        QCOMPARE(chosen.apIndex, -1);
        QVERIFY(LogCapture::take().join('\n').contains("is not on the list !"));

        // No row there: refused, the record cleared.
        QVERIFY(!getClientAPListData(shown->index(7, 0), table, list, &chosen));
        QVERIFY(chosen.ssid.empty() && chosen.security.empty());
        QCOMPARE(chosen.apIndex, -1);
    }
};

QTEST_MAIN(TestWiFiFormChecks)
#include "tst_wififormchecks.moc"
