/*
 * Tests CDeviceComm, which owns one device link and queues text lines on it, using fake transports
 * and a fake clock. Each slot builds a device on a FakeLink or on CCommData entries and drives
 * either its senders or received bytes. It then reads back what the link queued or sent and when,
 * the Wi-Fi configuration state, and the captured log lines. init resets the mode check, pins the
 * clock at 1000 ms and drains the log, so each case's filters see only its own lines. cleanup
 * unpins the clock. Each data-driven case pairs an _data slot that builds rows with a slot that
 * fetches them by column name.
 */
#include "DeviceFixture.h"
#include "FacadeRig.h"
#include "FakeLink.h"
#include "LogCapture.h"
#include "WiFiFixture.h"
#include "comm/CCommData.h"
#include "comm/CSerialPort.h"
#include "device/CDeviceComm.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <thread>

using namespace DeviceFixture;
using namespace WiFiScope;

using Call = std::function<void(CDeviceComm&)>;
// Registering Call as a metatype lets senders_data keep a std::function in a QTest column, and
// lets senders get it back with QFETCH.
Q_DECLARE_METATYPE(Call)

namespace {

// The text that FakeLink::queued() shows after an AT line: the reply the package waits for and its
// wait of 20000 ms.
const QString Awaited = QStringLiteral(" awaits +ok 20000 ms");

QString at(const QString& line)
{
    // The "\\n" is a literal backslash and n, so the line end is written out. For example,
    // at("AT+VER") gives "AT+VER\\n awaits +ok 20000 ms", one string per queued package.
    return line + "\\n" + Awaited;
}

// The device link on a fake transport, in a given mode.
struct LinkedDevice
{
    // The default mode is unknown, which, as the lineEndByMode rows show, ends every line in LF
    // alone.
    explicit LinkedDevice(WIFI_SYS_MODE mode = WIFI_SYS_MODE_UNKNOWN)
    {
        device.adoptLink(&link);
        device.getWiFiConfig().setSystemMode(mode);
    }

    // Declared before device, so it is built first and destroyed last, after the device that holds
    // its address.
    FakeLink link;
    CDeviceComm device;
};

// The lines logged since the last call that contain the part.
QStringList logged(const QString& part)
{
    // Each call consumes the captured lines, so a second call in the same case sees only newer
    // lines. To apply several filters to one batch, take it once and filter the list, as
    // routingByMode does.
    return LogCapture::take().filter(part);
}

// Receives the bytes in a thread of their own, as the communication thread does.
void receiveInOtherThread(FakeLink& link, const QByteArray& bytes)
{
    // Capturing link and bytes by reference works because join waits for the thread before this
    // function returns.
    std::thread communication([&] { link.rxPackageProc(bytes, false); });
    communication.join();
}

// Only needs createNetworkSocket to accept it, so that adoption has a second entry distinct from
// the serial one.
COMM::SCommConntProfile inactiveNetworkProfile()
{
    COMM::SCommConntProfile profile;
    profile.conntSetting = COMM::BuildConntLink(COMM::SENSOR_DEVICE_LINK, U"device", COMM::PRIMARY_POS_UNDEFINED, false);
    profile.commType = COMM::COMM_TYPE_NETWORK;
    profile.networkConfig = COMM::BuildNetworkConfig(COMM::SOCKET_TCP_CLIENT, "127.0.0.1", 1);
    return profile;
}

} // namespace

class TestDeviceComm : public QObject
{
    Q_OBJECT

private slots:
    // Capture starts once for the whole run; init only drains it between cases.
    void initTestCase() { LogCapture::start(); }
    void init()
    {
        resetModeCheck();
        // The pinned clock is why the expected send and creation times start at 1000.
        Portal::Time::SetFakeClock(1000);
        LogCapture::take();
    }
    void cleanup() { Portal::Time::ClearFakeClock(); }

    void adoption()
    {
        CDeviceComm device;
        COMM::CCommData network;
        // A network entry whose adoption is then undone by setComm(nullptr), leaving the device
        // with no link to send on.
        QVERIFY(network.createNetworkSocket(inactiveNetworkProfile(), COMM::RAWDATA_SENTENCE));
        device.setComm(&network);
        device.setComm(nullptr);
        QVERIFY(!device.getLink());
        QVERIFY(!device.sendCommand("AT+VER", nullptr));

        COMM::CCommData serial;
        // Creating the port object succeeds even though the port path does not exist, which gives
        // a serial link to adopt.
        QVERIFY(serial.createSerialPort(deviceProfile("/nonexistent/port", false), COMM::RAWDATA_SENTENCE));
        device.setComm(&serial);
        QCOMPARE(device.getLink(), static_cast<COMM::CServiceComm*>(serial.getSerialPort()));
        // Adopting the entry leaves its reconnect count at 3.
        QCOMPARE(int(serial.getReConntTimes()), 3);
        // Another entry's deletion leaves the link; its own forgets it.
        device.pareComm(&network);
        QVERIFY(device.getLink());
        QCOMPARE(device.pareComm(&serial), static_cast<COMM::CServiceComm*>(serial.getSerialPort()));
        QVERIFY(!device.getLink());
        // Without a link a line is dropped without a word.
        QVERIFY(!device.sendCommand("AT+VER", nullptr));
        // The refused send logs nothing that contains "sendCommand".
        QVERIFY(logged("sendCommand").isEmpty());
    }

    // The kind of the link is known by the link's id alone: a deleted transport is never read.
    void linkTypeKeptAtAdoption()
    {
        CDeviceComm device;
        FakeLink serial;
        FakeLink network;
        network.setCommType(COMM::COMM_TYPE_NETWORK);
        // Before any adoption, every pointer reads as COMM_TYPE_NONE.
        QCOMPARE(device.getLinkType(&serial), COMM::COMM_TYPE_NONE);
        device.adoptLink(&serial);
        QCOMPARE(device.getLinkType(&serial), COMM::COMM_TYPE_SERIAL);
        QCOMPARE(device.getLinkType(&network), COMM::COMM_TYPE_NONE);
        QCOMPARE(device.getLinkType(nullptr), COMM::COMM_TYPE_NONE);
        // Kept from adoption: a later change of the transport's kind is not read.
        serial.setCommType(COMM::COMM_TYPE_NETWORK);
        QCOMPARE(device.getLinkType(&serial), COMM::COMM_TYPE_SERIAL);
        // Adopting another link replaces the recorded kind, so the former link reads as NONE from
        // then on.
        device.adoptLink(&network);
        QCOMPARE(device.getLinkType(&network), COMM::COMM_TYPE_NETWORK);
        QCOMPARE(device.getLinkType(&serial), COMM::COMM_TYPE_NONE);
        // Adopting null clears the record entirely.
        device.adoptLink(nullptr);
        QCOMPARE(device.getLinkType(&network), COMM::COMM_TYPE_NONE);

        COMM::CCommData item;
        QVERIFY(item.createSerialPort(deviceProfile("/nonexistent/port", false), COMM::RAWDATA_SENTENCE));
        // Adopting through setComm records the serial port's kind; pareComm with that same entry
        // clears it.
        device.setComm(&item);
        QCOMPARE(device.getLinkType(item.getSerialPort()), COMM::COMM_TYPE_SERIAL);
        device.pareComm(&item);
        QCOMPARE(device.getLinkType(item.getSerialPort()), COMM::COMM_TYPE_NONE);
    }

    void lineEndByMode_data()
    {
        // The mode column is cast to WIFI_SYS_MODE, and the row names say which mode each value
        // is. The NUL row shows the text being cut at its first NUL: the 7 bytes "AT+V\0ER" queue
        // only "AT+V" plus CR LF. An empty text still queues a bare line end.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("queued");
        const QByteArray line("AT+VER");
        QTest::newRow("mode unknown: LF") << -1 << line << "AT+VER\\n";
        QTest::newRow("NMEA mode: CR LF") << 0 << line << "AT+VER\\r\\n";
        QTest::newRow("Wi-Fi mode: LF") << 1 << line << "AT+VER\\n";
        QTest::newRow("cut at a NUL") << 0 << QByteArray("AT+V\0ER", 7) << "AT+V\\r\\n";
        QTest::newRow("empty") << 0 << QByteArray() << "\\r\\n";
    }

    void lineEndByMode()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, text);
        QFETCH(QString, queued);
        LinkedDevice linked{WIFI_SYS_MODE(mode)};
        CDeviceComm& device = linked.device;
        FakeLink& link = linked.link;
        // With the link disconnected, the package stays queued and can be pulled by hand below.
        link.connected = false; // the link is not asked
        QVERIFY(device.sendCommand(text.toStdString(), nullptr));
        COMM::STxPackage package;
        // The package pulled carries the 200 ms spacing and the fake clock's 1000 as its creation
        // stamp.
        QVERIFY(link.queueNextTxPackage(&package, false));
        QCOMPARE(package.spacing, 200);
        QCOMPARE(package.created, qint64(1000));
        QCOMPARE(link.queued(), QStringList{queued});
    }

    void tooLongIsRefused_data()
    {
        // The rows put the package limit at 512 bytes including the line end. 510 plus CR LF is
        // 512 and fits. 511 plus CR LF is 513 and is refused. 511 plus LF is 512 and fits again.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("queued");
        QTest::newRow("510 and CR LF fill the package") << 0 << 510 << true;
        QTest::newRow("511 and CR LF do not") << 0 << 511 << false;
        QTest::newRow("511 and LF fill it") << 1 << 511 << true;
        QTest::newRow("600") << 1 << 600 << false;
    }

    void tooLongIsRefused()
    {
        QFETCH(int, mode);
        QFETCH(int, length);
        QFETCH(bool, queued);
        LinkedDevice linked{WIFI_SYS_MODE(mode)};
        CDeviceComm& device = linked.device;
        FakeLink& link = linked.link;
        // sendCommand returns true exactly when the line was queued.
        QCOMPARE(device.sendCommand(std::string(size_t(length), 'A'), nullptr), queued);
        const QStringList packages = link.queued();
        QCOMPARE(packages.size(), queued ? 1 : 0);
        if (queued)
            QVERIFY(packages.first().startsWith(QString(length, 'A') + (mode == 0 ? "\\r\\n" : "\\n")));
        // Each refusal logs one "does not fit" line.
        QCOMPARE(logged("does not fit").size(), queued ? 0 : 1);
    }

    // An AT line holds the queue until the module's answer to it, a line that begins with "+ok"
    // or "+err" after its echo of the line, or until 20 s have passed. Whether a refusal ends the
    // series is the job's to say.
    void atLineHoldsTheQueue_data()
    {
        // Each row's reply arrives between the two send windows. Rows with an answer expect the
        // next line at 1450, the start of the second window. Rows without one expect 21010: the
        // send at 1000 plus the 20000 ms wait, so the next line goes out only after 21000.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<qint64>("nextSentAt");
        QTest::newRow("+ok at 1450") << QByteArray(">AT+FACTDEF\r\n+ok\r\n") << qint64(1450);
        QTest::newRow("query reply at 1450") << QByteArray(">AT+FACTDEF\r\n+ok=1\r\n") << qint64(1450);
        QTest::newRow("+err at 1450") << QByteArray(">AT+FACTDEF\r\n+err\r\n") << qint64(1450);
        QTest::newRow("+ok without the echo, held 20 s") << QByteArray("+ok\r\n") << qint64(21010);
        QTest::newRow("the echo alone, held 20 s") << QByteArray(">AT+FACTDEF\r\n") << qint64(21010);
        QTest::newRow("no reply, held 20 s") << QByteArray() << qint64(21010);
    }

    void atLineHoldsTheQueue()
    {
        QFETCH(QByteArray, reply);
        QFETCH(qint64, nextSentAt);
        LinkedDevice linked{WIFI_SYS_MODE_CONFIG};
        CDeviceComm& device = linked.device;
        FakeLink& link = linked.link;
        device.sendWiFiFactoryRstCmd();
        // Up to 1440 only AT+FACTDEF goes out. AT+APPLY is held even though its 200 ms spacing
        // passed at 1200.
        link.sendFromTo(1000, 1440);
        QCOMPARE(link.sent, QByteArrayList{"AT+FACTDEF\n"});
        if (!reply.isEmpty())
            link.rxPackageProc(reply, false);
        link.sendFromTo(1450, 30000);
        QCOMPARE(link.sent, (QByteArrayList{"AT+FACTDEF\n", "AT+APPLY\n"}));
        QCOMPARE(link.sentAt, (QList<qint64>{1000, nextSentAt}));
    }

    // A reset drops the awaited reply and the queue, in order: the leave sent right after it,
    // before the link's thread has run again, goes out. Without a link it does nothing.
    void resetLinkTx_data()
    {
        QTest::addColumn<bool>("otherThread");
        QTest::newRow("link's thread") << false;
        QTest::newRow("other thread") << true;
    }

    void resetLinkTx()
    {
        QFETCH(bool, otherThread);
        LinkedDevice linked{WIFI_SYS_MODE_CONFIG};
        CDeviceComm& device = linked.device;
        FakeLink& link = linked.link;
        device.sendWiFiFactoryRstCmd();
        link.sendFromTo(1000, 1440);
        QCOMPARE(link.sent, QByteArrayList{"AT+FACTDEF\n"});
        // Reset and send share one lambda so they run back to back on whichever thread the row
        // picks.
        const auto resetThenLeave = [&device] {
            device.resetLinkTx();
            device.sendCommand("$PDBG,163,0,,,,,,*15", nullptr);
        };
        if (otherThread)
            std::thread(resetThenLeave).join();
        else
            resetThenLeave();
        // The single step at 1450 sends the leave, which is neither held behind AT+APPLY nor
        // behind the dropped awaited reply.
        link.sendFromTo(1450, 1450);
        QCOMPARE(link.sent, (QByteArrayList{"AT+FACTDEF\n", "$PDBG,163,0,,,,,,*15\n"}));

        // A device without a link takes the reset and still has no link.
        CDeviceComm unlinked;
        unlinked.resetLinkTx();
        QVERIFY(!unlinked.getLink());
    }

    // The mode sentences await nothing: the next line follows 200 ms later.
    void modeSentenceAwaitsNothing()
    {
        LinkedDevice linked{WIFI_SYS_MODE_NMEA};
        CDeviceComm& device = linked.device;
        FakeLink& link = linked.link;
        device.sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_CONFIG);
        device.sendCommand("$PDBG,163,0,,,,,,*15", nullptr);
        link.sendFromTo(1000, 2000);
        // The sentence goes at 1000 and the next line at 1200, exactly the 200 ms spacing, with no
        // reply awaited.
        QCOMPARE(link.sentAt, (QList<qint64>{1000, 1200}));
        // The fixed checksums, summed here.
        QCOMPARE(link.sent, (QByteArrayList{closed("$PDBG,163,1,,,,,,"), closed("$PDBG,163,0,,,,,,")}));
    }

    void senders_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QStringList>("queued");

        // Builds access point settings with every field filled and held set to AP_ALL, so every
        // setting line is expected.
        const auto apSettings = [](const char* ssid, const char* security) {
            SAPData settings;
            qstrncpy(settings.ssid, ssid, sizeof settings.ssid);
            qstrncpy(settings.ip, "192.168.1.1", sizeof settings.ip);
            qstrncpy(settings.mask, "255.255.255.0", sizeof settings.mask);
            settings.port = 5000;
            settings.channel = 6;
            qstrncpy(settings.security, security, sizeof settings.security);
            qstrncpy(settings.password, "seaworthy", sizeof settings.password);
            settings.held = AP_ALL;
            return settings;
        };
        // The same settings, but marking as held only the bits given, to show which lines each bit
        // lets through.
        const auto only = [apSettings](uint32_t held, const char* security = "WPA2-PSK") {
            SAPData settings = apSettings("Harbour", security);
            settings.held = held;
            return settings;
        };
        // The settings are captured by value, so the Call keeps its own copy after this row's data
        // goes out of scope.
        const auto setup = [](SAPData settings) { return Call([settings](CDeviceComm& d) { d.sendWiFiCfgCmd(&settings); }); };
        // Queues the network name first, then its security, which is the order the join rows
        // expect.
        const auto join = [](const char* security, const char* password) {
            const SClintAPCntData target{"Marina", security, password, 2};
            return Call([target](CDeviceComm& d) {
                d.sendWiFiClientAPCntCmd(&target);
                d.sendWiFiClientAPSecurityCmd(&target);
            });
        };
        // The order the setup lines go out in: SSID, channel, address with mask, port. The
        // security lines follow.
        const QStringList setupHead{at("AT+APSSID=Harbour"), at("AT+APCHAN=6"), at("AT+SYSIPSET=192.168.1.1,255.255.255.0"),
                                    at("AT+TCPPORT=5000")};
        const QStringList wpa2{at("AT+SECMODE=WPA2-PSK"), at("AT+PSK=2,seaworthy"), at("AT+WAPPLY")};

        QTest::newRow("basic information query")
            << Call([](CDeviceComm& d) { d.sendWiFiBasicInfoQueryCmd(); })
            << QStringList{at("AT+WLANEN"),  at("AT+OPMODE"), at("AT+APSSID"), at("AT+SECMODE"),
                           at("AT+PSK"),     at("AT+SYSIPSET"), at("AT+TCPPORT"), at("AT+APCHAN"),
                           at("AT+VER"),     at("AT+SYSIP"),  at("AT+DHCPDEN"), at("AT+DHCPCEN")};
        QTest::newRow("access point, open") << setup(apSettings("Harbour", "NONE"))
                                            << setupHead + QStringList{at("AT+SECMODE=NONE"), at("AT+WAPPLY")};
        QTest::newRow("access point, WPA2-PSK") << setup(apSettings("Harbour", "WPA2-PSK")) << setupHead + wpa2;
        QTest::newRow("access point, security as given")
            << setup(apSettings("Harbour", "WPA-PSK"))
            << setupHead + QStringList{at("AT+SECMODE=WPA-PSK"), at("AT+PSK=2,seaworthy"), at("AT+WAPPLY")};
        QTest::newRow("access point, nothing held") << setup(only(0)) << QStringList{at("AT+WAPPLY")};
        // The address held without the mask sends no address line, only the apply.
        QTest::newRow("access point, the address alone")
            << setup(only(AP_IP)) << QStringList{at("AT+WAPPLY")};
        QTest::newRow("access point, address and mask")
            << setup(only(AP_IP | AP_MASK))
            << QStringList{at("AT+SYSIPSET=192.168.1.1,255.255.255.0"), at("AT+WAPPLY")};
        // With only the password held, it is sent even though security is NONE.
        QTest::newRow("access point, the password alone")
            << setup(only(AP_PASSWORD, "NONE")) << QStringList{at("AT+PSK=2,seaworthy"), at("AT+WAPPLY")};
        // When security NONE is itself held, the held password is dropped.
        QTest::newRow("access point, open with a password held")
            << setup(only(AP_SECURITY | AP_PASSWORD, "NONE")) << QStringList{at("AT+SECMODE=NONE"), at("AT+WAPPLY")};
        QTest::newRow("access point, SSID and channel")
            << setup(only(AP_SSID | AP_CHANNEL))
            << QStringList{at("AT+APSSID=Harbour"), at("AT+APCHAN=6"), at("AT+WAPPLY")};
        SAPData full = apSettings("", "NONE");
        // With no NUL, the SSID is read as the field's 32 bytes and no further. The expected line
        // carries exactly 32 'S', and the rest of setupHead follows unchanged.
        std::fill(std::begin(full.ssid), std::end(full.ssid), 'S'); // no NUL: the address follows
        QTest::newRow("access point, SSID filling its field")
            << setup(full) << QStringList{at("AT+APSSID=" + QString(32, 'S'))} + setupHead.mid(1)
                                  + QStringList{at("AT+SECMODE=NONE"), at("AT+WAPPLY")};
        QTest::newRow("access point, SSID with a line end")
            << setup(apSettings("Harbour\nAT+FACTDEF", "NONE")) << QStringList();

        QTest::newRow("Wi-Fi off") << Call([](CDeviceComm& d) { d.sendWiFiModeCtrlCmd(false, WIFI_OP_MODE_CLIENT); })
                                   << QStringList{at("AT+WLANEN=0"), at("AT+SYSAPPLY"), at("AT+WAPPLY")};
        QTest::newRow("Wi-Fi on, client")
            << Call([](CDeviceComm& d) { d.sendWiFiModeCtrlCmd(true, WIFI_OP_MODE_CLIENT); })
            << QStringList{at("AT+WLANEN=1"), at("AT+DHCPCEN=1"), at("AT+DHCPDEN=0"), at("AT+OPMODE=1"),
                           at("AT+SYSAPPLY"), at("AT+WAPPLY")};
        QTest::newRow("Wi-Fi on, access point")
            << Call([](CDeviceComm& d) { d.sendWiFiModeCtrlCmd(true, WIFI_OP_MODE_ACCESS_POINT); })
            << QStringList{at("AT+WLANEN=1"), at("AT+DHCPCEN=0"), at("AT+DHCPDEN=1"), at("AT+OPMODE=0"),
                           at("AT+SYSAPPLY"), at("AT+WAPPLY")};
        // An operation mode outside client and access point leaves DHCP and the operation mode
        // untouched.
        QTest::newRow("Wi-Fi on, unknown mode left as it is")
            << Call([](CDeviceComm& d) { d.sendWiFiModeCtrlCmd(true, WIFI_OPERATION_MODE(7)); })
            << QStringList{at("AT+WLANEN=1"), at("AT+SYSAPPLY"), at("AT+WAPPLY")};

        QTest::newRow("factory reset") << Call([](CDeviceComm& d) { d.sendWiFiFactoryRstCmd(); })
                                       << QStringList{at("AT+FACTDEF"), at("AT+APPLY")};
        QTest::newRow("scan") << Call([](CDeviceComm& d) { d.sendWiFiClientScanCmd(); })
                              << QStringList{at("AT+SCAN"), "WiFiScanEnd\\n"};
        QTest::newRow("link status") << Call([](CDeviceComm& d) { d.sendWiFiClientAPCntStatusCmd(); })
                                     << QStringList{at("AT+STALINK")};

        const QStringList joinHead{at("AT+STA=Marina")};
        // The security text is mapped before sending: "WPA" becomes WPA-PSK, and both "WPA2" and
        // "WPA2-PSK" become WPA2-PSK.
        QTest::newRow("join WPA") << join("WPA", "seaworthy")
                                  << joinHead + QStringList{at("AT+SECMODE=WPA-PSK"), at("AT+PSK=2,seaworthy"), at("AT+WAPPLY")};
        QTest::newRow("join WPA2") << join("WPA2", "seaworthy")
                                   << joinHead + QStringList{at("AT+SECMODE=WPA2-PSK"), at("AT+PSK=2,seaworthy"), at("AT+WAPPLY")};
        QTest::newRow("join WPA2-PSK") << join("WPA2-PSK", "seaworthy")
                                       << joinHead + QStringList{at("AT+SECMODE=WPA2-PSK"), at("AT+PSK=2,seaworthy"), at("AT+WAPPLY")};
        // With NONE the password line is left out even when a password is given.
        QTest::newRow("join open, password ignored") << join("NONE", "seaworthy")
                                                     << joinHead + QStringList{at("AT+SECMODE=NONE"), at("AT+WAPPLY")};
        // Unrecognised text passes through as given, and an empty password still sends the line,
        // with nothing after the comma.
        QTest::newRow("join, other text kept") << join("wpa", "") << joinHead + QStringList{at("AT+SECMODE=wpa"), at("AT+PSK=2,"), at("AT+WAPPLY")};
        QTest::newRow("join, the name alone")
            << Call([](CDeviceComm& d) {
                   const SClintAPCntData target{"Marina", "WPA2", "seaworthy", 2};
                   d.sendWiFiClientAPCntCmd(&target);
               })
            << joinHead;
        // The name sender also checks the password: a CR in the password refuses the join before
        // even the name is queued.
        QTest::newRow("join, password with a CR: not even the name")
            << Call([](CDeviceComm& d) {
                   const SClintAPCntData target{"Marina", "WPA2", "sea\rworthy", 2};
                   d.sendWiFiClientAPCntCmd(&target);
               })
            << QStringList();

        // Bare, "AT+STA" or "AT+SECMODE" would ask the module rather than set it.
        const auto joinBoth = [](const SClintAPCntData& target) {
            return Call([target](CDeviceComm& d) {
                d.sendWiFiClientAPCntCmd(&target);
                d.sendWiFiClientAPSecurityCmd(&target);
            });
        };
        // An empty name or an empty security refuses the pair. Each row then expects one refusal
        // in the log.
        QTest::newRow("join a hidden network: nothing") << joinBoth({"", "WPA2-PSK", "seaworthy", 2}) << QStringList();
        QTest::newRow("join without a security: nothing") << joinBoth({"Marina", "", "seaworthy", 2}) << QStringList();

        QTest::newRow("blank parameter follows =")
            << Call([](CDeviceComm& d) { d.sendCmdRespPass(20000, "+ok", "AT+APSSID", " "); }) << QStringList{at("AT+APSSID= ")};
        QTest::newRow("enter Wi-Fi configuration mode")
            << Call([](CDeviceComm& d) { d.sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_CONFIG); }) << QStringList{"$PDBG,163,1,,,,,,*14\\n"};
        QTest::newRow("leave Wi-Fi configuration mode")
            << Call([](CDeviceComm& d) { d.sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_NMEA); }) << QStringList{"$PDBG,163,0,,,,,,*15\\n"};
        // A mode with no sentence queues nothing and logs one refusal.
        QTest::newRow("no such mode") << Call([](CDeviceComm& d) { d.sendCmdToSwitchWiFiMode(WIFI_SYS_MODE(2)); }) << QStringList();
    }

    // Mode unknown: every line ends in LF alone.
    void senders()
    {
        QFETCH(Call, call);
        QFETCH(QStringList, queued);
        LinkedDevice linked;
        CDeviceComm& device = linked.device;
        FakeLink& link = linked.link;
        call(device);
        QCOMPARE(link.queued(), queued);
        // Exactly one refusal is expected when a row queues nothing, and none when it queues
        // lines.
        const QStringList refusals = LogCapture::take().filter(QRegularExpression("line end|No such command|without a name"));
        QCOMPARE(refusals.size(), queued.isEmpty() ? 1 : 0);
    }

    // What a sender queues as a setting is marked sent, to be acknowledged or refused; a query
    // is not, nor is anything a refused sender did not queue.
    void settingsAreMarkedSent()
    {
        LinkedDevice linked;
        CDeviceComm& device = linked.device;
        // Reads which settings are marked sent, as a flag list taken from the configuration's
        // snapshot.
        const auto sent = [&device] { return WiFiFixture::flags(device.getWiFiConfig().snapshot().settingSent); };
        device.sendWiFiBasicInfoQueryCmd();
        device.sendWiFiClientScanCmd();
        device.sendWiFiClientAPCntStatusCmd();
        // Queries leave the set empty.
        QCOMPARE(sent(), WiFiFixture::flagsOf({}));
        const SClintAPCntData refused{"Marina", "WPA2", "sea\nworthy", 2};
        device.sendWiFiClientAPCntCmd(&refused);
        // The refused join marks nothing.
        QCOMPARE(sent(), WiFiFixture::flagsOf({}));
        device.sendWiFiModeCtrlCmd(false, WIFI_OP_MODE_CLIENT);
        // Marks add up across senders: the factory reset keeps the marks the mode control left.
        QCOMPARE(sent(), WiFiFixture::flagsOf({2, 4, 15}));
        device.sendWiFiFactoryRstCmd();
        QCOMPARE(sent(), WiFiFixture::flagsOf({2, 4, 15, 16, 18}));
    }

    // The link follows the device's mode line by line: an answer of the module seen in NMEA mode
    // switches it to the Wi-Fi module's parser, a sentence seen there switches it back.
    void routingByMode()
    {
        LinkedDevice linked;
        CDeviceComm& device = linked.device;
        FakeLink& link = linked.link;
        device.connectSetup();
        QSignalSpy logText(&device, &CDeviceComm::signalRxLogMsg);

        // QTRY_COMPARE keeps processing events until the mode matches, which allows for work that
        // reaches the device through the event loop after the other thread has finished.
        receiveInOtherThread(link, closed("$GPGGA,120000.00,5400.000,N,01000.000,E,1,08,1.0,10.0,M,40.0,M,,"));
        QTRY_COMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_NMEA);
        receiveInOtherThread(link, "+ok\r\n");
        QTRY_COMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        // In the module's mode the link parses with RAWDATA_MSG_3, and the line that switched it
        // is not logged as a Wi-Fi sentence.
        QCOMPARE(link.getRawDataType(), COMM::RAWDATA_MSG_3);
        QVERIFY(logged("[Original WiFi Sentence]").isEmpty());

        // One read in two chunks: one log text, two lines for the parser.
        link.rxPackageProc(">AT+VER\r\n+ok=", true);
        link.rxPackageProc("1.0\r\n", false);
        QCOMPARE(logged("[Original WiFi Sentence]"),
                 (QStringList{"cmdProc [Original WiFi Sentence]>AT+VER\\r\\n\n",
                              "cmdProc [Original WiFi Sentence]+ok=1.0\\r\\n\n"}));
        QCOMPARE(logText.size(), 1);
        // The signal's first argument is the link's address and its second is the joined text.
        QCOMPARE(logText.first().at(1).toString(), QString(">AT+VER\r\n+ok=1.0\r\n"));
        QCOMPARE(logText.first().at(0).value<void*>(), static_cast<void*>(&link));

        // A sentence in the module's mode is logged as a failed mode check and as a switch to mode
        // 0, which returns the link to sentence parsing.
        link.rxPackageProc(closed("$GPGGA,120001.00,5400.000,N,01000.000,E,1,08,1.0,10.0,M,40.0,M,,"), false);
        const QStringList log = LogCapture::take();
        QCOMPARE(log.filter("checkWiFiMode Fail:$GPGGA,120001.00").size(), 1);
        QCOMPARE(log.filter("Change WiFi Sys Mode:0, $GPGGA").size(), 1);
        QVERIFY(log.filter("[Original WiFi Sentence]").isEmpty());
        QCOMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_NMEA);
        QCOMPARE(link.getRawDataType(), COMM::RAWDATA_SENTENCE);

        // Nothing received: no log text.
        logText.clear();
        // With nothing received, onRxMsg emits no log text.
        device.onRxMsg(&link, COMM::COMM_TYPE_SERIAL);
        QCOMPARE(logText.size(), 0);
    }

    // A reply cut off when the link leaves Wi-Fi configuration mode is forgotten: in the next
    // dialogue a sentence switches the link back at once instead of joining the old reply.
    void leavingForgetsTheOpenReply_data()
    {
        QTest::addColumn<bool>("byExitLine");
        QTest::newRow("the window's job leaves") << false;
        QTest::newRow("the module's exit line") << true;
    }

    void leavingForgetsTheOpenReply()
    {
        QFETCH(bool, byExitLine);
        LinkedDevice linked;
        CDeviceComm& device = linked.device;
        FakeLink& link = linked.link;
        device.connectSetup();
        const auto enter = [&] {
            receiveInOtherThread(link, "+ok\r\n");
            QTRY_COMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        };
        enter();
        // The scan reply has an entry but no end, so the reply stays open.
        receiveInOtherThread(link, ">AT+SCAN\r\n+ok=\r\nDock,0C:80:63:1A:2B:01,1,-40,NONE\r\n");
        QVERIFY(device.getWiFiConfig().isReplyOpen());
        if (byExitLine) {
            // The exit line switches to NMEA at once. The "+ok" that follows is then taken as the
            // exit's answer and does not switch back.
            receiveInOtherThread(link, ">AT+EXIT\r\n");
            QCOMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_NMEA);
            // Its answer follows, and does not switch the link back.
            receiveInOtherThread(link, "+ok\r\n");
        } else {
            device.switchSysMode(WIFI_SYS_MODE_NMEA);
        }
        // Either way of leaving closes the open reply.
        QVERIFY(!device.getWiFiConfig().isReplyOpen());

        enter();
        // Because the old reply was closed, the sentence switches the link straight back instead
        // of being added to that reply.
        receiveInOtherThread(link, closed("$GPGGA,120001.00,5400.000,N,01000.000,E,1,08,1.0,10.0,M,40.0,M,,"));
        QCOMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_NMEA);
        QCOMPARE(link.getRawDataType(), COMM::RAWDATA_SENTENCE);
    }

    // The device's answer to the leave ends whatever reply the module left open, once the leave
    // has been written to the device; before, the same line is the module's data.
    void leaveAnswerEndsTheOpenReply_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("[WIFI]") << QByteArray("[WIFI] Exit configuration mode\r\n");
        QTest::newRow("a sentence of its output")
            << closed("$GPGGA,120001.00,5400.000,N,01000.000,E,1,08,1.0,10.0,M,40.0,M,,");
    }

    void leaveAnswerEndsTheOpenReply()
    {
        QFETCH(QByteArray, answer);
        LinkedDevice linked;
        CDeviceComm& device = linked.device;
        FakeLink& link = linked.link;
        device.connectSetup();
        receiveInOtherThread(link, "+ok\r\n");
        QTRY_COMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        // An apply the module never answered leaves its reply open.
        receiveInOtherThread(link, ">AT+WAPPLY\r\n");
        QVERIFY(device.getWiFiConfig().isReplyOpen());
        // The leave is only queued here; nothing has been written to the device yet.
        device.sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_NMEA);
        // Before the leave is written, the answer counts as the module's data: the mode and the
        // open reply both stay.
        receiveInOtherThread(link, answer);
        QCOMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        QVERIFY(device.getWiFiConfig().isReplyOpen());

        // The leave goes out at 1000.
        link.sendFromTo(1000, 1200);
        QCOMPARE(link.sent, QByteArrayList{"$PDBG,163,0,,,,,,*15\n"});
        // After it was written, the same answer closes the reply and returns the link to sentence
        // parsing.
        receiveInOtherThread(link, answer);
        QCOMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_NMEA);
        QVERIFY(!device.getWiFiConfig().isReplyOpen());
        QCOMPARE(link.getRawDataType(), COMM::RAWDATA_SENTENCE);
        // Into the module's mode again, its lines are its data until the next leave.
        device.sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_CONFIG);
        // The switch into the module's mode goes out inside this window. The leave's answer is
        // consumed, so afterwards a "[WIFI]" line counts as the module's data again.
        link.sendFromTo(1210, 1500);
        receiveInOtherThread(link, "+ok\r\n");
        QTRY_COMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        receiveInOtherThread(link, ">AT+SCAN\r\n+ok=\r\n");
        receiveInOtherThread(link, "[WIFI] Lounge,0C:80:63:1A:2B:01,1,-40,NONE\r\n");
        QCOMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        QVERIFY(device.getWiFiConfig().isReplyOpen());
    }

    // The link is lost between the device's exit line and its answer, and the device is
    // connected again: the new session's first answer, to the switch into the module's mode, is
    // that switch's answer, not the lost exit's.
    void newSessionAwaitsNoExitAnswer()
    {
        LinkedDevice linked;
        CDeviceComm& device = linked.device;
        FakeLink& link = linked.link;
        device.connectSetup();
        receiveInOtherThread(link, "+ok\r\n");
        QTRY_COMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        receiveInOtherThread(link, ">AT+EXIT\r\n");
        QCOMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_NMEA);
        // Resetting the configuration state stands for a new session, dropping the exit answer
        // still awaited from the lost one.
        device.getWiFiConfig().reset();

        receiveInOtherThread(link, "+ok\r\n");
        QTRY_COMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        // The first "+ok" of the new session enters the module's mode, which shows no exit answer
        // was still awaited.
        QCOMPARE(link.getRawDataType(), COMM::RAWDATA_MSG_3);
    }

    // The main window's job switches the mode itself; without a link only the mode changes.
    void switchSysMode()
    {
        CDeviceComm device;
        // Without a link only the stored mode changes.
        device.switchSysMode(WIFI_SYS_MODE_CONFIG);
        QCOMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        FakeLink link;
        device.adoptLink(&link);
        device.switchSysMode(WIFI_SYS_MODE_CONFIG);
        QCOMPARE(link.getRawDataType(), COMM::RAWDATA_MSG_3);
        // Switching to unknown ends in NMEA mode, with the link back on sentence parsing.
        device.switchSysMode(WIFI_SYS_MODE_UNKNOWN);
        QCOMPARE(device.getWiFiConfig().getSystemMode(), WIFI_SYS_MODE_NMEA);
        QCOMPARE(link.getRawDataType(), COMM::RAWDATA_SENTENCE);
    }
};

// Provides main and runs every private slot. The moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestDeviceComm)
#include "tst_devicecomm.moc"
