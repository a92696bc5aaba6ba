/*
 * Drives CWiFiConfig with lists of lines as the module would send them and checks what each list
 * leaves in the record. feed from the fixture passes the lines in, snapshot copies the record out,
 * and fields renders it as name-to-text pairs that compareFields checks one name at a time;
 * flagsOf renders a set of command indices as a flag string. LogCapture starts once and init
 * drains it, so logsWith sees only the current test's lines. The tables cover query replies,
 * acknowledgements and echoes, link status marks, scan list parsing and the bounds on a reply's
 * length.
 */
#include "LogCapture.h"
#include "WiFiFixture.h"

#include <QtTest>

using namespace WiFiScope;
using namespace WiFiFixture;

namespace {

// A scan reply as the module gives it: its echo, "+ok=", one line per access point and the
// echo of the end marker.
QByteArrayList scanReply(const QByteArrayList& points)
{
    // With two points the list is ">AT+SCAN", "+ok=", the two rows, ">WiFiScanEnd"; an empty list
    // still gives the answer and the end marker, which the "no access points" row relies on.
    return QByteArrayList{">AT+SCAN", "+ok="} + points + QByteArrayList{">WiFiScanEnd"};
}

// Fields of the record, compared as "name=value" texts.
void compareFields(const SCmdProcData& s, const QStringList& expected)
{
    // Only the names given are checked; every other field may hold anything.
    const QMap<QString, QString> actual = fields(s);
    for (const QString& pair : expected) {
        const QString name = pair.section('=', 0, 0);
        // Fails with the missing name before the compare, so a misspelt name does not read as an
        // empty value.
        QVERIFY2(actual.contains(name), qPrintable(name));
        QCOMPARE(name + '=' + actual.value(name), pair);
    }
}

// take empties the capture, so a second call in one test sees only newer lines.
QStringList logsWith(const QString& part)
{
    return LogCapture::take().filter(part);
}

// Exactly 32 bytes, the SSID field's length as the "40 bytes ... field of 32" log states.
const QByteArray Ssid32 = "Harbour Master Office Pontoon 12";
// Eight more bytes make 40, one past what the field holds for any length above 32.
const QByteArray Ssid40 = Ssid32 + " Visitor";
// The flag string with no command set, the form a flag array takes on a fresh record.
const QString NoneSet = flagsOf({});

} // namespace

class TestWiFiReplyParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LogCapture::start(); }
    void init() { LogCapture::take(); }

    // Each query reply fills its own fields and flag, and nothing else.
    void queryReplies_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("logPart");

        // apSettings with no field read: empty texts, with port and channel 0.
        const QString noAP = "|||0|0||";
        // The value sets the field, wlanRead and the reply flag of WLANEN, command index 2.
        QTest::newRow("WLANEN 1") << QByteArrayList{">AT+WLANEN", "+ok=1"}
                                  << QStringList{"wlanEnabled=1", "wlanRead=1", "queryReplied=" + flagsOf({2})}
                                  << QString();
        QTest::newRow("WLANEN 0, still replied")
            << QByteArrayList{">AT+WLANEN", "+ok=0"}
            << QStringList{"wlanEnabled=0", "wlanRead=1", "queryReplied=" + flagsOf({2})} << QString();
        // On and off not known, rather than off: the module may well serve its network.
        QTest::newRow("WLANEN 2 is not read")
            << QByteArrayList{">AT+WLANEN", "+ok=1", ">AT+WLANEN", "+ok=2"}
            << QStringList{"wlanEnabled=0", "wlanRead=0", "queryReplied=" + flagsOf({2})}
            << "queryATResp [W]AT+WLANEN: not 0 or 1: not read:2";
        // Each unreadable number logs once with the raw text after "+ok=", here "x".
        QTest::newRow("WLANEN that is no number is not read")
            << QByteArrayList{">AT+WLANEN", "+ok=x"} << QStringList{"wlanEnabled=0", "wlanRead=0"}
            << "queryATResp [W]AT+WLANEN: the value is no 32-bit number:x";
        // A number ends at a blank; the words after it are ignored.
        QTest::newRow("WLANEN 1 and words after a blank")
            << QByteArrayList{">AT+WLANEN", "+ok=1 (on)"} << QStringList{"wlanEnabled=1", "wlanRead=1"} << QString();
        // Digits followed directly by letters are not a number at all, rather than 1.
        QTest::newRow("WLANEN 1 glued to a word is not read")
            << QByteArrayList{">AT+WLANEN", "+ok=1on"} << QStringList{"wlanEnabled=0", "wlanRead=0"}
            << "queryATResp [W]AT+WLANEN: the value is no 32-bit number:1on";
        // An empty value fails the same number check, and its log ends right after the colon.
        QTest::newRow("a blank WLANEN is not read")
            << QByteArrayList{">AT+WLANEN", "+ok="} << QStringList{"wlanEnabled=0", "wlanRead=0"}
            << "queryATResp [W]AT+WLANEN: the value is no 32-bit number:";
        // The link status by its first field: a network's name after it may hold the same words.
        QTest::newRow("STALINK: linked to a network named Not-Associated")
            << QByteArrayList{">AT+STALINK", "+ok=0c:80:63:1a:2b:21,Not-Associated Quay"}
            << QStringList{"link=1 1", "queryReplied=" + flagsOf({9})} << QString();
        QTest::newRow("STALINK: linked to a network named +ok=")
            << QByteArrayList{">AT+STALINK", "+ok=0c:80:63:1a:2b:21,+ok=Not-Associated"}
            << QStringList{"link=1 1", "queryReplied=" + flagsOf({9})} << QString();
        // The first number of link is the status, 2 here, and its second drops to 0. Unlike an
        // associated reply, Not-Associated leaves flag 9 unset.
        QTest::newRow("STALINK: Not-Associated") << QByteArrayList{">AT+STALINK", "+ok=Not-Associated"}
                                                 << QStringList{"link=2 0", "queryReplied=" + NoneSet} << QString();
        QTest::newRow("STALINK: Not-Associated with words")
            << QByteArrayList{">AT+STALINK", "+ok=Not-Associated (idle)"}
            << QStringList{"link=2 0", "queryReplied=" + NoneSet} << QString();
        // The words are found anywhere in the value, not only at its start.
        QTest::newRow("STALINK: words before Not-Associated")
            << QByteArrayList{">AT+STALINK", "+ok=Station Not-Associated"} << QStringList{"link=2 0"} << QString();
        // Surrounding blanks do not hide the words.
        QTest::newRow("STALINK: Not-Associated between blanks")
            << QByteArrayList{">AT+STALINK", "+ok= Not-Associated "} << QStringList{"link=2 0"} << QString();
        QTest::newRow("OPMODE") << QByteArrayList{">AT+OPMODE", "+ok=1"}
                                << QStringList{"opMode=1", "queryReplied=" + flagsOf({3})} << QString();
        // SYSIPSET fills the access point's address and mask: apSettings' second and third fields,
        // and apHeld's flags fifth and sixth from the left. sysIp stays empty, and the part from
        // the second comma, comma included, is kept whole in apAddressTail.
        QTest::newRow("SYSIPSET is not SYSIP, a third address kept apart")
            << QByteArrayList{">AT+SYSIPSET", "+ok=192.168.4.1,255.255.255.0,10.0.0.9"}
            << QStringList{"apSettings=|192.168.4.1|255.255.255.0|0|0||", "apHeld=0000110", "apAddressTail=,10.0.0.9",
                           "sysIp=", "sysIpMore=", "queryReplied=" + flagsOf({0})}
            << QString();
        // Worked number: after the mask come one comma and 70 nines, 71 bytes, more than the 64
        // the tail can hold; neither address nor mask is taken, but the reply flag is set.
        QTest::newRow("SYSIPSET with more after the mask than is kept: not read")
            << QByteArrayList{">AT+SYSIPSET", "+ok=192.168.4.1,255.255.255.0," + QByteArray(70, '9')}
            << QStringList{"apHeld=0000000", "apAddressTail=", "queryReplied=" + flagsOf({0})}
            << "queryATResp [W]AT+SYSIPSET: 71 bytes after the mask, more than 64 kept: address and mask not read";
        // Fields are taken by place: an empty first field leaves the address unread and logs so,
        // while the mask in the second place is still read and held.
        QTest::newRow("SYSIPSET by place: no address, the mask stays the mask")
            << QByteArrayList{">AT+SYSIPSET", "+ok=,255.255.255.0"}
            << QStringList{"apSettings=||255.255.255.0|0|0||", "apHeld=0000100", "queryReplied=" + flagsOf({0})}
            << "queryATResp [W]AT+SYSIPSET: no value: not read";
        // sysIp takes the first field and sysIpMore the last non-first one, skipping the mask and
        // the empty field; the access point's fields stay untouched.
        QTest::newRow("SYSIP: the first and the last further field")
            << QByteArrayList{">AT+SYSIP", "+ok=10.0.0.5,255.0.0.0,,10.0.0.1"}
            << QStringList{"sysIp=10.0.0.5", "sysIpMore=10.0.0.1", "apSettings=" + noAP,
                           "queryReplied=" + flagsOf({1})}
            << QString();
        // A second, empty SYSIP reply clears both addresses from the first.
        QTest::newRow("a blank SYSIP leaves no address")
            << QByteArrayList{">AT+SYSIP", "+ok=10.0.0.5,255.0.0.0,10.0.0.1", ">AT+SYSIP", "+ok="}
            << QStringList{"sysIp=", "sysIpMore=", "queryReplied=" + flagsOf({1})} << QString();
        // No tail of "Harbour Master Office" survives the shorter "Dock"; apHeld's rightmost flag
        // is the SSID's.
        QTest::newRow("a shorter SSID replaces a longer one")
            << QByteArrayList{">AT+APSSID", "+ok=Harbour Master Office", ">AT+APSSID", "+ok=Dock"}
            << QStringList{"apSettings=Dock|||0|0||", "apHeld=0000001", "queryReplied=" + flagsOf({5})} << QString();
        // A value exactly as long as the field is kept whole.
        QTest::newRow("an SSID that fills its array")
            << QByteArrayList{">AT+APSSID", "+ok=" + Ssid32}
            << QStringList{"apSettings=" + Ssid32 + "|||0|0||"} << QString();
        // The earlier "Dock" is cleared and its held flag dropped; no first 32 bytes are kept; the
        // query still counts as replied.
        QTest::newRow("a 40-byte SSID is not read, and no part of it kept")
            << QByteArrayList{">AT+APSSID", "+ok=Dock", ">AT+APSSID", "+ok=" + Ssid40}
            << QStringList{"apSettings=" + noAP, "apHeld=0000000", "queryReplied=" + flagsOf({5})}
            << "queryATResp [W]AT+APSSID: a value of 40 bytes is longer than its field of 32: not read";
        // An empty SSID is read and held, unlike an empty security or passphrase.
        QTest::newRow("a blank SSID is the module's")
            << QByteArrayList{">AT+APSSID", "+ok="} << QStringList{"apSettings=" + noAP, "apHeld=0000001"}
            << QString();
        // The raw line is logged as received, percent signs included, which shows they are not
        // read as format directives.
        QTest::newRow("an SSID with percent signs")
            << QByteArrayList{">AT+APSSID", "+ok=#72904%+*K318D?"}
            << QStringList{"apSettings=#72904%+*K318D?|||0|0||"} << "cmdProc [Original WiFi Sentence]+ok=#72904%+*K318D?";
        // The answer words count only at the start of the module's line; inside a value they are
        // text.
        QTest::newRow("an SSID that holds the answer's words")
            << QByteArrayList{">AT+APSSID", "+ok=Dock+ok+err"} << QStringList{"apSettings=Dock+ok+err|||0|0||"}
            << QString();
        // A value naming another query is no echo: only the SSID changes, and only flag 5 is set.
        QTest::newRow("an SSID that names a command is an SSID")
            << QByteArrayList{">AT+APSSID", "+ok=AT+SYSIP"}
            << QStringList{"apSettings=AT+SYSIP|||0|0||", "sysIp=", "queryReplied=" + flagsOf({5})} << QString();
        // Security is apSettings' sixth field and apHeld's second flag from the left.
        QTest::newRow("SECMODE") << QByteArrayList{">AT+SECMODE", "+ok=WPA2-PSK"}
                                 << QStringList{"apSettings=|||0|0|WPA2-PSK|", "apHeld=0100000",
                                                "queryReplied=" + flagsOf({6})}
                                 << QString();
        // An empty security clears the earlier "WPA-PSK" and its held flag but still counts as
        // replied.
        QTest::newRow("a blank SECMODE is not read")
            << QByteArrayList{">AT+SECMODE", "+ok=WPA-PSK", ">AT+SECMODE", "+ok="}
            << QStringList{"apSettings=" + noAP, "apHeld=0000000", "queryReplied=" + flagsOf({6})}
            << "queryATResp [W]AT+SECMODE: no value: not read";
        // The first field is the key type; everything after its comma is the passphrase, so the
        // later commas stay in it. The passphrase is apHeld's leftmost flag.
        QTest::newRow("PSK: all after the key type, commas too")
            << QByteArrayList{">AT+PSK", "+ok=2,harbour-master,2026"}
            << QStringList{"apSettings=|||0|0||harbour-master,2026", "apHeld=1000000", "queryReplied=" + flagsOf({7})}
            << QString();
        // After "2," the rest is ",harbour-master", whose leading comma is kept.
        QTest::newRow("PSK: an empty field is the passphrase's")
            << QByteArrayList{">AT+PSK", "+ok=2,,harbour-master"}
            << QStringList{"apSettings=|||0|0||,harbour-master", "apHeld=1000000"} << QString();
        // 64 bytes after "1," fill the passphrase field with nothing cut off.
        QTest::newRow("PSK: a 64-digit key fills its field")
            << QByteArrayList{">AT+PSK", "+ok=1," + QByteArray(64, 'a')}
            << QStringList{"apSettings=|||0|0||" + QByteArray(64, 'a'), "apHeld=1000000"} << QString();
        // A blank after the comma clears the earlier passphrase and its held flag.
        QTest::newRow("PSK: a blank passphrase is not read")
            << QByteArrayList{">AT+PSK", "+ok=2,sim-ap-2024", ">AT+PSK", "+ok=2,"}
            << QStringList{"apSettings=" + noAP, "apHeld=0000000", "queryReplied=" + flagsOf({7})}
            << "queryATResp [W]AT+PSK: no value: not read";
        // With no comma after the key type there is no passphrase field, logged the same way as a
        // blank one.
        QTest::newRow("PSK: no passphrase field is not read")
            << QByteArrayList{">AT+PSK", "+ok=2"} << QStringList{"apSettings=" + noAP, "apHeld=0000000"}
            << "queryATResp [W]AT+PSK: no value: not read";
        // opMode falls back to -1, its start value, rather than keeping the earlier 1.
        QTest::newRow("an OPMODE that is no number is not read")
            << QByteArrayList{">AT+OPMODE", "+ok=1", ">AT+OPMODE", "+ok=STA"}
            << QStringList{"opMode=-1", "queryReplied=" + flagsOf({3})}
            << "queryATResp [W]AT+OPMODE: the value is no 32-bit number:STA";
        // A blank channel clears the earlier 11 back to 0 and its held flag.
        QTest::newRow("a blank APCHAN is not read")
            << QByteArrayList{">AT+APCHAN", "+ok=11", ">AT+APCHAN", "+ok="}
            << QStringList{"apSettings=" + noAP, "apHeld=0000000", "queryReplied=" + flagsOf({8})}
            << "queryATResp [W]AT+APCHAN: the value is no 32-bit number:";
        // The "/tcp" glued to the digits makes the whole value unreadable.
        QTest::newRow("a TCPPORT with more than digits is not read")
            << QByteArrayList{">AT+TCPPORT", "+ok=2000/tcp"}
            << QStringList{"apSettings=" + noAP, "apHeld=0000000", "queryReplied=" + flagsOf({14})}
            << "queryATResp [W]AT+TCPPORT: the value is no 32-bit number:2000/tcp";
        // Channel is apSettings' fifth field and apHeld's third flag from the left.
        QTest::newRow("APCHAN") << QByteArrayList{">AT+APCHAN", "+ok=11"}
                                << QStringList{"apSettings=|||0|11||", "apHeld=0010000", "queryReplied=" + flagsOf({8})}
                                << QString();
        // The number ends at the blank, so the frequency in brackets is ignored.
        QTest::newRow("APCHAN with its frequency")
            << QByteArrayList{">AT+APCHAN", "+ok=6 (2437 MHz)"}
            << QStringList{"apSettings=|||0|6||", "apHeld=0010000", "queryReplied=" + flagsOf({8})} << QString();
        // As with WLANEN, a unit glued to the digits voids the number.
        QTest::newRow("APCHAN glued to its unit is not read")
            << QByteArrayList{">AT+APCHAN", "+ok=6ch"} << QStringList{"apSettings=" + noAP, "apHeld=0000000"}
            << "queryATResp [W]AT+APCHAN: the value is no 32-bit number:6ch";
        // A blank before a signed number is accepted: DHCPCEN reads -1. Both queries set their own
        // flags, 12 and 13.
        QTest::newRow("DHCPDEN and DHCPCEN")
            << QByteArrayList{">AT+DHCPDEN", "+ok=1", ">AT+DHCPCEN", "+ok= -1"}
            << QStringList{"dhcp=1 -1", "queryReplied=" + flagsOf({12, 13})} << QString();
        // Read as every other number: words after a blank, never a number glued to letters.
        QTest::newRow("DHCPDEN 1 and a word, DHCPCEN 0x1 not known")
            << QByteArrayList{">AT+DHCPDEN", "+ok=1 on", ">AT+DHCPCEN", "+ok=0x1"}
            << QStringList{"dhcp=1 -1", "queryReplied=" + flagsOf({12, 13})}
            << "queryATResp [W]AT+DHCPCEN: the value is no 32-bit number:0x1";
        // Port is apSettings' fourth field and apHeld's fourth flag from the left.
        QTest::newRow("TCPPORT") << QByteArrayList{">AT+TCPPORT", "+ok=2000"}
                                 << QStringList{"apSettings=|||2000|0||", "apHeld=0001000",
                                                "queryReplied=" + flagsOf({14})}
                                 << QString();
        // Worked number: 99999999999 is above 2^32, about 4.29e9, so it fails the 32-bit check
        // rather than being cut to its low bits.
        QTest::newRow("a port beyond 32 bits leaves the field, not read")
            << QByteArrayList{">AT+TCPPORT", "+ok=99999999999"}
            << QStringList{"apSettings=" + noAP, "apHeld=0000000", "queryReplied=" + flagsOf({14})}
            << "queryATResp [W]AT+TCPPORT: the value is no 32-bit number:99999999999";
        // The version text is stored as given, dots and letter included.
        QTest::newRow("VER") << QByteArrayList{">AT+VER", "+ok=V2.1.7"}
                             << QStringList{"version=V2.1.7", "queryReplied=" + flagsOf({17})} << QString();
    }

    void queryReplies()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(QStringList, expected);
        QFETCH(QString, logPart);
        CWiFiConfig config;
        // feed sends the lines one by one; each test starts from a new object, so earlier rows
        // leave nothing behind.
        feed(config, lines);
        compareFields(config.snapshot(), expected);
        // An empty logPart means the row checks fields only; otherwise the text must be logged
        // exactly once.
        if (!logPart.isEmpty())
            QCOMPARE(logsWith(logPart).size(), 1);
    }

    // A reply without a value is no query reply: the field keeps what it had and stays unread.
    void replyWithoutValue_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<int>("elseLogs");
        QTest::newRow("+ok") << QByteArray("+ok") << 0;
        QTest::newRow("+err") << QByteArray("+err") << 1;
    }

    void replyWithoutValue()
    {
        QFETCH(QByteArray, end);
        QFETCH(int, elseLogs);
        CWiFiConfig config;
        feed(config, {">AT+OPMODE", "+ok=1"});
        // Clears the flag the first reply set, so the second reply's effect on it shows.
        config.update([](SCmdProcData& s) { s.queryReplied[SATCommandSet::AT_OPMODE] = false; });
        // The echo is the same query, now answered without "=value".
        feed(config, {">AT+OPMODE", end});
        compareFields(config.snapshot(), {"opMode=1", "queryReplied=" + NoneSet});
        // Only "+err" logs the [Else] line, with the echo, the answer and both CR LF pairs; "+ok"
        // alone logs none.
        QCOMPARE(logsWith("cmdProc [Else]=>AT+OPMODE\r\n" + end + "\r\n").size(), elseLogs);
    }

    // A setting's "+ok" acknowledges it, the restart's only with its line; an "+err" refuses
    // the line. What the echo carries after "=" is the program's own text, no answer.
    void acknowledgements_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QString>("acked");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("logPart");

        // "+ok" after the apply's echo sets settingAcked at the apply's index 4; refused stays
        // empty.
        QTest::newRow("WAPPLY") << QByteArrayList{">AT+WAPPLY", "+ok"} << flagsOf({4}) << NoneSet << QString();
        QTest::newRow("SYSAPPLY") << QByteArrayList{">AT+SYSAPPLY", "+ok"} << flagsOf({15}) << NoneSet << QString();
        // The apply is acknowledged only once this learning line for port 2(ath0) follows its
        // "+ok".
        QTest::newRow("APPLY") << QByteArrayList{">AT+APPLY", "+ok", "br0: port 2(ath0) entering learning state"}
                               << flagsOf({18}) << NoneSet << QString();
        // The trailing "+ok" finds the parser idle: the other learning line ended the reply.
        QTest::newRow("APPLY, another learning line")
            << QByteArrayList{">AT+APPLY", "+ok", "br0: port 3(ath1) entering learning state", "+ok"} << NoneSet
            << NoneSet << "retrieWiFiCommand Retrieve command not exist:+ok\r\n";
        // The refusal sets settingRefused at 18 and logs the whole exchange on the [Else] line.
        QTest::newRow("APPLY refused") << QByteArrayList{">AT+APPLY", "+err"} << NoneSet << flagsOf({18})
                                       << "cmdProc [Else]=>AT+APPLY\r\n+err\r\n";
        // The echo's command is what gets acknowledged; the value after "=" plays no part.
        QTest::newRow("a setting") << QByteArrayList{">AT+APSSID=Quayside", "+ok"} << flagsOf({5}) << NoneSet
                                   << QString();
        QTest::newRow("+err") << QByteArrayList{">AT+WAPPLY", "+err"} << NoneSet << flagsOf({4})
                              << "cmdProc [Else]=>AT+WAPPLY\r\n+err\r\n";
        // A setting's refusal logs nothing, unlike the applies' refusals in the rows above.
        QTest::newRow("a setting refused") << QByteArrayList{">AT+OPMODE=1", "+err"} << NoneSet << flagsOf({3})
                                           << QString();
        QTest::newRow("a value that reads as an answer, refused")
            << QByteArrayList{">AT+APSSID=+ok=Dock", "+err"} << NoneSet << flagsOf({5}) << QString();
        // "+err" inside the echo's value is not an answer; the module's "+ok" acknowledges STA at
        // index 10.
        QTest::newRow("a value that reads as a refusal, taken")
            << QByteArrayList{">AT+STA=+err AT+SYSIP", "+ok"} << flagsOf({10}) << NoneSet << QString();
        // The module's answer is a word of its line, after any status lines of its own.
        QTest::newRow("the answer among words") << QByteArrayList{">AT+WAPPLY", "Applied +ok"} << flagsOf({4})
                                                << NoneSet << QString();
        // Lines without an answer word are passed over until the "+ok" arrives.
        QTest::newRow("status lines before the answer")
            << QByteArrayList{">AT+SYSAPPLY", "Restarting the module", "please wait", "+ok"} << flagsOf({15})
            << NoneSet << QString();
        // "+err" counts as a refusal with a code after "=" as well, and after other words on its
        // line.
        QTest::newRow("a refusal among words") << QByteArrayList{">AT+OPMODE=1", "Error: +err=-2"} << NoneSet
                                               << flagsOf({3}) << QString();
        // "Note:+ok" is no answer, so the later "+err" refuses; the final "+ok" then finds no open
        // reply.
        QTest::newRow("the words within a word are no answer")
            << QByteArrayList{">AT+WAPPLY", "Note:+ok", "+err", "+ok"} << NoneSet << flagsOf({4}) << QString();
        QTest::newRow("a value that names another setting")
            << QByteArrayList{">AT+APSSID=AT+WAPPLY", "+ok"} << flagsOf({5}) << NoneSet << QString();
        // Without ">" the line is no echo: no reply opens, and it is logged as an unknown command.
        QTest::newRow("echo without >") << QByteArrayList{"AT+WAPPLY", "+ok"} << NoneSet << NoneSet
                                        << "retrieWiFiCommand Retrieve command not exist:AT+WAPPLY\r\n";
        // The echo holds the user's text, whatever it reads like: only the module's own line,
        // one that begins with "+ok" or "+err", answers it.
        QTest::newRow("an SSID that holds +ok, refused") << QByteArrayList{">AT+APSSID=Dock+ok", "+err"} << NoneSet
                                                          << flagsOf({5}) << QString();
        // The "+err" in the SSID is text; only the module's "+ok" line counts.
        QTest::newRow("an SSID that holds +err, taken") << QByteArrayList{">AT+APSSID=Dock+err", "+ok"}
                                                         << flagsOf({5}) << NoneSet << QString();
        // Inside an echo the end marker's word is just a value and ends nothing.
        QTest::newRow("an SSID named as the scan's end marker")
            << QByteArrayList{">AT+APSSID=WiFiScanEnd", "+ok"} << flagsOf({5}) << NoneSet << QString();
        QTest::newRow("an SSID that begins as the device's own line")
            << QByteArrayList{">AT+APSSID=[WIFI] Lounge", "+ok"} << flagsOf({5}) << NoneSet << QString();
        // The refusal on its own line wins over "+ok+err" in the passphrase.
        QTest::newRow("a passphrase with the answer's words") << QByteArrayList{">AT+PSK=2,+ok+err", "+err"}
                                                              << NoneSet << flagsOf({7}) << QString();
        // A value shaped like a scan row changes nothing: STA is acknowledged as any setting.
        QTest::newRow("a scanned name that holds a scan row, joined")
            << QByteArrayList{">AT+STA=Quay,02:1a:7e:10:00:09,1,-9,NONE", "+ok"} << flagsOf({10}) << NoneSet
            << QString();
        // A nested ">AT+WAPPLY" is not a second echo; the refusal is APSSID's.
        QTest::newRow("an SSID that reads as an echo")
            << QByteArrayList{">AT+APSSID=>AT+WAPPLY", "+err"} << NoneSet << flagsOf({5}) << QString();
        // A status line with "+ok" glued inside a word is passed over; the refusal answers.
        QTest::newRow("a line of the module's that holds +ok before its refusal")
            << QByteArrayList{">AT+WAPPLY", "wlan0: joining Dock+ok", "+err"} << NoneSet << flagsOf({4})
            << QString();
        // An answer while no reply is open sets no flag and is logged as an unknown command.
        QTest::newRow("lone +ok while idle") << QByteArrayList{"+ok"} << NoneSet << NoneSet
                                             << "retrieWiFiCommand Retrieve command not exist:+ok\r\n";
        // STA has no query form: its value reply is logged as unrecognised, and it is not mistaken
        // for STALINK.
        QTest::newRow("STA is no query, STALINK is not STA")
            << QByteArrayList{">AT+STA", "+ok=1"} << NoneSet << NoneSet
            << "queryATResp Can`t recognize command >AT+STA\r\n+ok=1\r\n";
        // Percent signs reach the log unchanged.
        QTest::newRow("percent signs are logged as they are")
            << QByteArrayList{"Quay %s%n%d"} << NoneSet << NoneSet
            << "retrieWiFiCommand Retrieve command not exist:Quay %s%n%d\r\n";
        // An empty line logs a wrong-state message but does not close the reply: the "+ok" after
        // it still acknowledges.
        QTest::newRow("line end alone")
            << QByteArrayList{">AT+WAPPLY", "", "+ok"} << flagsOf({4}) << NoneSet
            << "retrieWiFiCommand Sentence Retrieve State Wrong:";
    }

    void acknowledgements()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(QString, acked);
        QFETCH(QString, refused);
        QFETCH(QString, logPart);
        CWiFiConfig config;
        feed(config, lines);
        // Expected starts as a fresh record, so any field other than the two flag arrays that a
        // row changes fails the compare.
        QMap<QString, QString> expected = fields(CWiFiConfig().snapshot());
        expected["settingAcked"] = acked;
        expected["settingRefused"] = refused;
        QMap<QString, QString> actual = fields(config.snapshot());
        // Which echoes came: the next table's.
        actual.remove("settingEchoed");
        expected.remove("settingEchoed");
        QCOMPARE(actual, expected);
        if (!logPart.isEmpty())
            QCOMPARE(logsWith(logPart).size(), 1);
    }

    // An echo is the module's word that a line reached it; the refusal of a line the job asked
    // is said by the line that completes it, so the device link can drop what the job queued
    // behind it.
    void echoesAndTheJobsRefusals_data()
    {
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QString>("echoed");
        QTest::addColumn<bool>("jobRefused");

        // The job sent APSSID, index 5, with the apply at 4 queued after it. A refusal of a line
        // the job sent is reported by cmdProc's return and by jobLineRefused.
        QTest::newRow("the job's setting, refused")
            << QList<int>{5, 4} << QByteArrayList{">AT+APSSID=Quay", "+err"} << flagsOf({5}) << true;
        QTest::newRow("the job's setting, taken")
            << QList<int>{5, 4} << QByteArrayList{">AT+APSSID=Quay", "+ok"} << flagsOf({5}) << false;
        // APSSID's sent flag is clear, so this refusal is not the job's even though it is echoed.
        QTest::newRow("a setting of an earlier job, refused late")
            << QList<int>{4} << QByteArrayList{">AT+APSSID=Old Quay", "+err"} << flagsOf({5}) << false;
        // A query echo with no sent flag is recorded as echoed, and its refusal is not the job's.
        QTest::newRow("a read-back query, refused")
            << QList<int>{} << QByteArrayList{">AT+PSK", "+err"} << flagsOf({7}) << false;
        // Scan and link status refusals are the job's even with no sent flag; here the refusal
        // comes from the answer line, before the end marker.
        QTest::newRow("the scan, refused by its answer line")
            << QList<int>{} << QByteArrayList{">AT+SCAN", "+err", ">WiFiScanEnd"} << flagsOf({11}) << true;
        QTest::newRow("the link status, refused")
            << QList<int>{} << QByteArrayList{">AT+STALINK", "+err"} << flagsOf({9}) << true;
        // No ">" means no echo, no echo flag and no job refusal.
        QTest::newRow("a line without the echo's >")
            << QList<int>{4} << QByteArrayList{"AT+WAPPLY", "+err"} << NoneSet << false;
        // The echo alone sets its flag; with no answer yet nothing is refused.
        QTest::newRow("an echo with no answer yet")
            << QList<int>{14, 4} << QByteArrayList{">AT+TCPPORT=2001"} << flagsOf({14}) << false;
        // The echo is named by its command, never by the value the user gave it.
        QTest::newRow("a passphrase that names another command")
            << QList<int>{7, 4} << QByteArrayList{">AT+PSK=2,AT+WLANEN quay"} << flagsOf({7}) << false;
        QTest::newRow("a network named as the link status")
            << QList<int>{10} << QByteArrayList{">AT+STA=AT+STALINK", "+err"} << flagsOf({10}) << true;
    }

    void echoesAndTheJobsRefusals()
    {
        QFETCH(QList<int>, sent);
        QFETCH(QByteArrayList, lines);
        QFETCH(QString, echoed);
        QFETCH(bool, jobRefused);
        CWiFiConfig config;
        config.update([&sent](SCmdProcData& s) {
            for (int command : sent)
                s.settingSent[command] = true;
        });
        // cmdProc is put before || so it runs for every line; "said || cmdProc(...)" would skip
        // all the lines after the first true.
        bool said = false;
        for (const QByteArray& line : lines)
            said = config.cmdProc((line + "\r\n").constData()) || said;
        QCOMPARE(fields(config.snapshot()).value("settingEchoed"), echoed);
        QCOMPARE(said, jobRefused);
        QCOMPARE(config.snapshot().jobLineRefused(), jobRefused);
    }

    // A link-status value marks the member with that BSSID in any letter case and moves its
    // group to the front; one not on the list marks nothing.
    void linkStatusMarksTheMember()
    {
        CWiFiConfig config;
        // Scan order gives groups Terrace Marina and then Berry Bay, whose two members sort
        // strongest first: 03 at -50 and then 02 at -70.
        feed(config, scanReply({"Terrace Marina,0C:80:63:1A:2B:01,6,-48,WPA2-PSK",
                                "Berry Bay,0C:80:63:1A:2B:02,1,-70,NONE", "Berry Bay,0C:80:63:1A:2B:03,11,-50,NONE"}));
        LogCapture::take();
        // The BSSID is written in lower case and still matches 02.
        feed(config, {">AT+STALINK", "+ok=0c:80:63:1a:2b:02,Berry Bay"});
        SCmdProcData s = config.snapshot();
        // Berry Bay moves to the front, and its member 02 carries the mark; "[linked 1]" matches
        // 02's place as the second entry of its group.
        QCOMPARE(groups(s), (QStringList{"Berry Bay: 0C:80:63:1A:2B:03 -50 NONE, 0C:80:63:1A:2B:02 -70 NONE [linked 1]",
                                        "Terrace Marina: 0C:80:63:1A:2B:01 -48 WPA2-PSK"}));
        compareFields(s, {"linkedBssid=0C:80:63:1A:2B:02", "link=1 1", "queryReplied=" + flagsOf({9})});
        // The log gives Berry Bay's place before the move, group 1, and 02's place in it, member
        // 1.
        QCOMPARE(logsWith("cientAPCntStatus AP info idx = 1\nSub Idx = 1").size(), 1);

        // This BSSID is on no listed member, so the mark goes and the log gives -1 for both
        // places.
        feed(config, {">AT+STALINK", "+ok=11:22:33:44:55:66,Elsewhere"});
        s = config.snapshot();
        QCOMPARE(groups(s), (QStringList{"Berry Bay: 0C:80:63:1A:2B:03 -50 NONE, 0C:80:63:1A:2B:02 -70 NONE",
                                        "Terrace Marina: 0C:80:63:1A:2B:01 -48 WPA2-PSK"}));
        // linkedBssid keeps the earlier access point and link stays "1 1"; only the mark in the
        // list changes.
        compareFields(s, {"linkedBssid=0C:80:63:1A:2B:02", "link=1 1"});
        QCOMPARE(logsWith("cientAPCntStatus AP info idx = -1\nSub Idx = -1").size(), 1);
    }

    // The module may write the BSSID of its link status in another form than its scan's: the
    // same digits mark the same access point.
    void linkAnswerInAnotherFormMarksTheMember_data()
    {
        QTest::addColumn<QByteArray>("scanned");
        QTest::addColumn<QByteArray>("answer");
        // The same twelve hex digits with hyphens and lower case match the colon-written scan
        // entry.
        QTest::newRow("hyphens") << QByteArray("0C:80:63:1A:2B:02") << QByteArray("0c-80-63-1a-2b-02,Berry Bay");
        // Dotted groups of four digits match as well; the fields after the BSSID are not compared.
        QTest::newRow("dots") << QByteArray("0C:80:63:1A:2B:02") << QByteArray("0c80.631a.2b02,Berry Bay,-63");
        // The match works the other way too: the scan writes hyphens, the answer colons.
        QTest::newRow("colons, the scan's between hyphens")
            << QByteArray("0C-80-63-1A-2B-02") << QByteArray("0c:80:63:1a:2b:02,Berry Bay");
        // Blanks before the BSSID are skipped, and the text after it, up to the comma, is not
        // compared.
        QTest::newRow("blanks around, words after")
            << QByteArray("0C:80:63:1A:2B:02") << QByteArray(" 0C:80:63:1A:2B:02 (Berry Bay) ,-63");
    }

    void linkAnswerInAnotherFormMarksTheMember()
    {
        QFETCH(QByteArray, scanned);
        QFETCH(QByteArray, answer);
        CWiFiConfig config;
        feed(config, scanReply({"Terrace Marina,0C:80:63:1A:2B:01,6,-48,WPA2-PSK", "Berry Bay," + scanned + ",1,-70,NONE"}));
        feed(config, {">AT+STALINK", "+ok=" + answer});
        const SCmdProcData s = config.snapshot();
        // The scanned BSSID is shown in the scan's own form, whatever form the answer used.
        QCOMPARE(groups(s), (QStringList{"Berry Bay: " + scanned + " -70 NONE [linked 0]",
                                        "Terrace Marina: 0C:80:63:1A:2B:01 -48 WPA2-PSK"}));
        // networkOf gives the group by that BSSID; its ssid shows the answer found the right
        // network.
        QVERIFY(s.networkOf(s.linkAnswerBssid));
        QCOMPARE(s.networkOf(s.linkAnswerBssid)->ssid, std::string("Berry Bay"));
    }

    // "Not-Associated" clears the marks and holds for the job: a later associated reply marks nothing.
    void notAssociatedHoldsForTheJob()
    {
        CWiFiConfig config;
        feed(config, scanReply({"Berry Bay,0C:80:63:1A:2B:02,1,-70,NONE"}));
        // Upper case matching the scan: the single member gets "[linked 0]".
        feed(config, {">AT+STALINK", "+ok=0C:80:63:1A:2B:02"});
        QCOMPARE(groups(config.snapshot()), QStringList{"Berry Bay: 0C:80:63:1A:2B:02 -70 NONE [linked 0]"});

        feed(config, {">AT+STALINK", "+ok=Not-Associated"});
        SCmdProcData s = config.snapshot();
        QCOMPARE(groups(s), QStringList{"Berry Bay: 0C:80:63:1A:2B:02 -70 NONE"});
        // Not-Associated removes the mark that was set and does not set flag 9.
        compareFields(s, {"link=2 0", "queryReplied=" + NoneSet});

        // Drains the log so the check below sees only the next exchange's lines.
        LogCapture::take();
        feed(config, {">AT+STALINK", "+ok=0C:80:63:1A:2B:02"});
        s = config.snapshot();
        QCOMPARE(groups(s), QStringList{"Berry Bay: 0C:80:63:1A:2B:02 -70 NONE"});
        // The status turns 1 again and flag 9 is set, but link's second number stays 0, no mark
        // returns and no place is logged.
        compareFields(s, {"link=1 0", "queryReplied=" + flagsOf({9})});
        QVERIFY(logsWith("AP info idx").isEmpty());
    }

    // A scan reply past its bound keeps the access points that fit, read at its end marker and
    // marked as cut; one within the bound lists every access point. The next reply is read.
    void scanPastItsBoundListsWhatFits_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("nameLength");
        QTest::addColumn<bool>("cut");
        // About 150 rows plus the answer and end lines stay under the 200-line bound.
        QTest::newRow("150 access points") << 150 << 8 << false;
        QTest::newRow("250 access points") << 250 << 8 << true;
        // Worked number: 30 rows of about 1035 bytes each is near 31000 bytes, past the 16384-byte
        // bound well before the list ends.
        QTest::newRow("lines of 1000 bytes") << 30 << 1000 << true;
        // Two 10000-byte names already pass 16384 bytes, so only part of the three rows fits.
        QTest::newRow("names of 10 kB") << 3 << 10000 << true;
    }

    void scanPastItsBoundListsWhatFits()
    {
        QFETCH(int, count);
        QFETCH(int, nameLength);
        QFETCH(bool, cut);
        QByteArrayList points;
        QStringList sent;
        for (int i = 0; i < count; ++i) {
            // Each number is left-padded with P to the length, for example "PPPPPPP7" for 7 at
            // length 8; the numbers differ, so each row is its own group in scan order.
            const QByteArray ssid = QByteArray::number(i).rightJustified(nameLength, 'P');
            points << ssid + ",0C:80:63:1A:2B:01,6,-50,WPA2-PSK";
            sent << ssid + ": 0C:80:63:1A:2B:01 -50 WPA2-PSK";
        }
        CWiFiConfig config;
        // A WLANEN reply is sent right after the end marker to show the parser reads normally
        // again once a cut list is done.
        feed(config, scanReply(points) + QByteArrayList{">AT+WLANEN", "+ok=1"});
        const SCmdProcData s = config.snapshot();
        const QStringList listed = groups(s);
        compareFields(s, {"scanDone=1", "apListCut=" + QString::number(cut), "wlanEnabled=1"});
        QVERIFY(!listed.isEmpty());
        // Whatever was listed is a prefix of what was sent: rows are kept from the start, none
        // skipped.
        QCOMPARE(listed, sent.mid(0, listed.size()));
        QCOMPARE(listed.size() < count, cut);
        // The cut is logged once, with the number actually listed; a list within the bound logs
        // nothing.
        QCOMPARE(logsWith(QString("scanResp [W]Scan reply cut at 200 lines or 16384 bytes: %1 access points listed")
                              .arg(listed.size()))
                     .size(),
                 int(cut));
    }

    // Any other reply that passes its bound is dropped; its rest belongs to no reply.
    void otherReplyPastItsBoundIsDropped()
    {
        // 250 lines with no end marker pass the 200-line bound, so the VER reply is dropped while
        // it is still open.
        QByteArrayList lines{">AT+VER"};
        for (int i = 0; i < 250; ++i)
            lines << "noise";
        CWiFiConfig config;
        feed(config, lines + QByteArrayList{"+ok=V2.1.7"});
        // The "+ok=V2.1.7" after the drop belongs to no reply, so version stays empty and flag 17
        // unset.
        compareFields(config.snapshot(), {"version=", "queryReplied=" + NoneSet});
        QCOMPARE(logsWith("retrieWiFiCommand [W]Reply of AT+VER dropped, its end marker did not come within 200 lines "
                          "or 16384 bytes")
                     .size(),
                 1);
    }

    // An echo while a reply is collected ends that reply: each value is filed under its own command.
    void lostEndMarkerDoesNotMisfile_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("dropped");

        // The OPMODE echo closes the open WLANEN reply, so "+ok=1" goes to OPMODE and wlanEnabled
        // stays 0.
        QTest::newRow("query") << QByteArrayList{">AT+WLANEN", ">AT+OPMODE", "+ok=1"}
                               << QStringList{"opMode=1", "wlanEnabled=0", "queryReplied=" + flagsOf({3})}
                               << "AT+WLANEN";
        // The STALINK echo ends the scan before its end marker: no list is stored, scanDone stays
        // 0, and the Not-Associated answer goes to STALINK.
        QTest::newRow("scan") << QByteArrayList{">AT+SCAN", "+ok=", "Dock,0C:80:63:1A:2B:01,1,-40,NONE", ">AT+STALINK",
                                                "+ok=Not-Associated"}
                              << QStringList{"link=2 0", "scanDone=0", "apList="} << "AT+SCAN";
    }

    void lostEndMarkerDoesNotMisfile()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(QStringList, expected);
        QFETCH(QString, dropped);
        CWiFiConfig config;
        feed(config, lines);
        compareFields(config.snapshot(), expected);
        // The drop log names the closed command and quotes the start of the echo that closed it.
        QCOMPARE(logsWith("retrieWiFiCommand [W]Reply of " + dropped + " dropped, its end marker did not come before:>AT+")
                     .size(),
                 1);
    }

    // The scanned access points, one group per SSID in order of first appearance, strongest first.
    void scanResults_data()
    {
        QTest::addColumn<QByteArrayList>("points");
        QTest::addColumn<QStringList>("expected");

        // Groups keep first-appearance order, A before B, and within A the -50 row comes before
        // the -70 one though it came later.
        QTest::newRow("A, B, A") << QByteArrayList{"A,0C:80:63:1A:2B:01,6,-70,WPA2-PSK", "B,0C:80:63:1A:2B:02,1,-60,NONE",
                                                   "A,0C:80:63:1A:2B:03,11,-50,WPA2-PSK"}
                                 << QStringList{"A: 0C:80:63:1A:2B:03 -50 WPA2-PSK, 0C:80:63:1A:2B:01 -70 WPA2-PSK",
                                                "B: 0C:80:63:1A:2B:02 -60 NONE"};
        // On equal RSSI the row scanned later is listed first.
        QTest::newRow("equal RSSI: the later first")
            << QByteArrayList{"A,0C:80:63:1A:2B:01,6,-60,NONE", "A,0C:80:63:1A:2B:02,6,-60,NONE"}
            << QStringList{"A: 0C:80:63:1A:2B:02 -60 NONE, 0C:80:63:1A:2B:01 -60 NONE"};
        // SSIDs are compared byte for byte, so "Dock" and "DOCK" form two groups.
        QTest::newRow("letter case makes two groups")
            << QByteArrayList{"Dock,0C:80:63:1A:2B:01,6,-60,NONE", "DOCK,0C:80:63:1A:2B:02,6,-50,NONE"}
            << QStringList{"Dock: 0C:80:63:1A:2B:01 -60 NONE", "DOCK: 0C:80:63:1A:2B:02 -50 NONE"};
        // An empty SSID is a group of its own, shown with nothing before the colon.
        QTest::newRow("hidden SSID") << QByteArrayList{",0C:80:63:1A:2B:03,11,-72,WPA2-PSK"}
                                     << QStringList{": 0C:80:63:1A:2B:03 -72 WPA2-PSK"};
        // Read by place and fields: the module's own words are names as any other.
        QTest::newRow("the module's words as SSIDs")
            << QByteArrayList{"Terrace Marina,0C:80:63:1A:2B:01,6,-48,WPA2-PSK", "+err,0C:80:63:1A:2B:09,1,-40,NONE",
                              "+ok=Free,0C:80:63:1A:2B:0A,1,-41,NONE", "AT+SCAN,0C:80:63:1A:2B:0B,1,-42,NONE",
                              "Ferry Dock,0C:80:63:1A:2B:02,1,-67,NONE", "Berry Bay,0C:80:63:1A:2B:03,3,-80,WPA-PSK"}
            << QStringList{"Terrace Marina: 0C:80:63:1A:2B:01 -48 WPA2-PSK", "+err: 0C:80:63:1A:2B:09 -40 NONE",
                           "+ok=Free: 0C:80:63:1A:2B:0A -41 NONE", "AT+SCAN: 0C:80:63:1A:2B:0B -42 NONE",
                           "Ferry Dock: 0C:80:63:1A:2B:02 -67 NONE", "Berry Bay: 0C:80:63:1A:2B:03 -80 WPA-PSK"};
        // Everything before the BSSID is the name, commas included; BSSID letter case is kept as
        // given.
        QTest::newRow("SSIDs with commas, up to their BSSID")
            << QByteArrayList{"Quay, Side,0C:80:63:1A:2B:01,6,-50,NONE", ",,0c:80:63:1a:2b:02,6,-60,WPA2-PSK"}
            << QStringList{"Quay, Side: 0C:80:63:1A:2B:01 -50 NONE", ",: 0c:80:63:1a:2b:02 -60 WPA2-PSK"};
        // The end marker ends the list only as its own echo line, not as a row's name.
        QTest::newRow("an access point named WiFiScanEnd")
            << QByteArrayList{"WiFiScanEnd,0C:80:63:1A:2B:01,6,-50,NONE", "Dock,0C:80:63:1A:2B:02,6,-60,NONE"}
            << QStringList{"WiFiScanEnd: 0C:80:63:1A:2B:01 -50 NONE", "Dock: 0C:80:63:1A:2B:02 -60 NONE"};
        // Read from the right-hand end, whose fields have fixed forms: a name holds anything.
        QTest::newRow("an SSID that holds a whole row of another network")
            << QByteArrayList{"Quay,02:1a:7e:10:00:09,1,-9,NONE,0C:80:63:1A:2B:09,6,-82,WPA2-PSK"}
            << QStringList{"Quay,02:1a:7e:10:00:09,1,-9,NONE: 0C:80:63:1A:2B:09 -82 WPA2-PSK"};
        // Of two BSSID-shaped fields, the right one is the BSSID and the left one joins the name.
        QTest::newRow("an SSID that ends in a BSSID")
            << QByteArrayList{"Dock,0C:80:63:1A:2B:01,0C:80:63:1A:2B:02,6,-50,NONE"}
            << QStringList{"Dock,0C:80:63:1A:2B:01: 0C:80:63:1A:2B:02 -50 NONE"};
        QTest::newRow("an SSID of security words") << QByteArrayList{"NONE,WPA2-PSK,0C:80:63:1A:2B:01,6,-50,WPA2-PSK"}
                                                   << QStringList{"NONE,WPA2-PSK: 0C:80:63:1A:2B:01 -50 WPA2-PSK"};
        // Blanks before the channel and RSSI are skipped.
        QTest::newRow("blanks around the numbers") << QByteArrayList{"A,0C:80:63:1A:2B:01, 6, -50,WPA2-PSK"}
                                                   << QStringList{"A: 0C:80:63:1A:2B:01 -50 WPA2-PSK"};
        // The module's own wording of its fields: the name stays whole, the network is listed.
        QTest::newRow("blanks after every comma")
            << QByteArrayList{"Quay Side, 0C:80:63:1A:2B:01, 6, -50, NONE", "Dock , 0C:80:63:1A:2B:02 ,1,-60, WPA2-PSK "}
            << QStringList{"Quay Side: 0C:80:63:1A:2B:01 -50 NONE", "Dock : 0C:80:63:1A:2B:02 -60 WPA2-PSK"};
        // A security with a blank inside it is kept whole.
        QTest::newRow("a security of two words") << QByteArrayList{"Dock,0C:80:63:1A:2B:01,6,-50,WPA2 PSK"}
                                                 << QStringList{"Dock: 0C:80:63:1A:2B:01 -50 WPA2 PSK"};
        // Fields after the security are dropped, as is an empty trailing field.
        QTest::newRow("fields after the security")
            << QByteArrayList{"A,0C:80:63:1A:2B:01,6,-50,WPA2-PSK,AES,11n", "B,0C:80:63:1A:2B:02,1,-60,NONE,"}
            << QStringList{"A: 0C:80:63:1A:2B:01 -50 WPA2-PSK", "B: 0C:80:63:1A:2B:02 -60 NONE"};
        QTest::newRow("a name that holds a row, fields after the security")
            << QByteArrayList{"Quay,02:1a:7e:10:00:09,1,-9,NONE,0C:80:63:1A:2B:09,6,-82,WPA2-PSK,AES"}
            << QStringList{"Quay,02:1a:7e:10:00:09,1,-9,NONE: 0C:80:63:1A:2B:09 -82 WPA2-PSK"};
        // A command name as SSID is stored as the name, with no effect on the query fields.
        QTest::newRow("an SSID that names a command")
            << QByteArrayList{"AT+SYSIP,0C:80:63:1A:2B:01,6,-50,NONE"} << QStringList{"AT+SYSIP: 0C:80:63:1A:2B:01 -50 NONE"};
        QTest::newRow("an SSID that reads like an echo")
            << QByteArrayList{">AT+VER=1,0C:80:63:1A:2B:01,6,-50,NONE", "Dock,0C:80:63:1A:2B:02,6,-60,NONE"}
            << QStringList{">AT+VER=1: 0C:80:63:1A:2B:01 -50 NONE", "Dock: 0C:80:63:1A:2B:02 -60 NONE"};
        QTest::newRow("an SSID that holds the end marker")
            << QByteArrayList{"Quay WiFiScanEnd,0C:80:63:1A:2B:01,6,-50,NONE", "Dock,0C:80:63:1A:2B:02,6,-60,NONE"}
            << QStringList{"Quay WiFiScanEnd: 0C:80:63:1A:2B:01 -50 NONE", "Dock: 0C:80:63:1A:2B:02 -60 NONE"};
        QTest::newRow("SSIDs that begin as sentences do")
            << QByteArrayList{"$ailors Wifi,0C:80:63:1A:2B:01,6,-50,NONE", "!Guest,0C:80:63:1A:2B:02,6,-60,NONE",
                              "[WIFI] Lounge,0C:80:63:1A:2B:03,6,-70,NONE"}
            << QStringList{"$ailors Wifi: 0C:80:63:1A:2B:01 -50 NONE", "!Guest: 0C:80:63:1A:2B:02 -60 NONE",
                           "[WIFI] Lounge: 0C:80:63:1A:2B:03 -70 NONE"};
        // The answer and end marker alone leave the list empty and still finish the scan.
        QTest::newRow("no access points") << QByteArrayList() << QStringList();
        // By the fields' rules: the BSSID as text up to its comma, the numbers up to their first
        // other character, an open network without a security.
        QTest::newRow("an RSSI with its unit")
            << QByteArrayList{"Harbour-Guest,02:1a:7e:10:00:01,1,-48dBm,NONE"}
            << QStringList{"Harbour-Guest: 02:1a:7e:10:00:01 -48 NONE"};
        QTest::newRow("a BSSID between hyphens") << QByteArrayList{"Harbour-Guest,02-1A-7E-10-00-01,1,-48,NONE"}
                                                 << QStringList{"Harbour-Guest: 02-1A-7E-10-00-01 -48 NONE"};
        QTest::newRow("a BSSID in another form") << QByteArrayList{"Harbour-Guest,021a.7e10.0001,1,-48,NONE"}
                                                 << QStringList{"Harbour-Guest: 021a.7e10.0001 -48 NONE"};
        // An empty security field is kept as empty text, and the row is still listed.
        QTest::newRow("an open network without a security")
            << QByteArrayList{"Harbour-Guest,02:1a:7e:10:00:01,1,-48,"} << QStringList{"Harbour-Guest: 02:1a:7e:10:00:01 -48 "};
        // "6(2437)" is read as channel 6 and "-60 dBm" as RSSI -60.
        QTest::newRow("a channel with its frequency") << QByteArrayList{"Dock,02:1a:7e:10:00:02,6(2437),-60 dBm,WPA2"}
                                                      << QStringList{"Dock: 02:1a:7e:10:00:02 -60 WPA2"};
        // A name that holds a row: read from the right-hand BSSID of a BSSID's form.
        QTest::newRow("a name that holds a row, the RSSI with its unit")
            << QByteArrayList{"Quay,02:1a:7e:10:00:09,1,-9,NONE,0C:80:63:1A:2B:09,6,-82dBm,WPA2-PSK"}
            << QStringList{"Quay,02:1a:7e:10:00:09,1,-9,NONE: 0C:80:63:1A:2B:09 -82 WPA2-PSK"};
        QTest::newRow("a name that holds a row, the BSSID between hyphens")
            << QByteArrayList{"Quay,02:1a:7e:10:00:09,1,-9,NONE,0C-80-63-1A-2B-09,6,-82,WPA2-PSK"}
            << QStringList{"Quay,02:1a:7e:10:00:09,1,-9,NONE: 0C-80-63-1A-2B-09 -82 WPA2-PSK"};
    }

    void scanResults()
    {
        QFETCH(QByteArrayList, points);
        QFETCH(QStringList, expected);
        CWiFiConfig config;
        // The scan's query flag is set beforehand; the "queryReplied=" check below shows the scan
        // reply clears it.
        config.update([](SCmdProcData& s) { s.queryReplied[SATCommandSet::AT_SCAN] = true; });
        feed(config, scanReply(points));
        const SCmdProcData s = config.snapshot();
        QCOMPARE(groups(s), expected);
        // scanDone is set, and sysIp staying empty shows no row was taken for another reply.
        compareFields(s, {"scanDone=1", "queryReplied=" + NoneSet, "sysIp="});
    }

    // The module may say what it does before it answers a scan: its list follows its answer,
    // and a refusal counts only before the list, where a network's name may hold one.
    void scanAnswerAfterStatusLines_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("done");
        const QByteArray row = "Dock,0C:80:63:1A:2B:02,6,-60,NONE";
        // Status lines before "+ok=" are neither rows nor answers.
        QTest::newRow("status lines before the answer")
            << QByteArrayList{">AT+SCAN", "Scanning, please wait", "2 channels", "+ok=", row, ">WiFiScanEnd"}
            << QStringList{"Dock: 0C:80:63:1A:2B:02 -60 NONE"} << true;
        QTest::newRow("the answer among words")
            << QByteArrayList{">AT+SCAN", "Scan done +ok=", row, ">WiFiScanEnd"}
            << QStringList{"Dock: 0C:80:63:1A:2B:02 -60 NONE"} << true;
        // Rows before "+ok=2" are listed as well; the count after "=" does not limit the list.
        QTest::newRow("rows before the answer")
            << QByteArrayList{">AT+SCAN", "Harbour-Guest,02:1a:7e:10:00:01,1,-48dBm,NONE", row, "+ok=2", ">WiFiScanEnd"}
            << QStringList{"Harbour-Guest: 02:1a:7e:10:00:01 -48 NONE", "Dock: 0C:80:63:1A:2B:02 -60 NONE"} << true;
        // Rows before and after the answer are listed in the order they arrive.
        QTest::newRow("rows on both sides of the answer")
            << QByteArrayList{">AT+SCAN", "Scanning, please wait", row, "+ok=2",
                              "Harbour-Guest,02:1a:7e:10:00:01,1,-48,", ">WiFiScanEnd"}
            << QStringList{"Dock: 0C:80:63:1A:2B:02 -60 NONE", "Harbour-Guest: 02:1a:7e:10:00:01 -48 "} << true;
        // A refusal after a status line ends the scan with no list, scanDone false and the scan's
        // refused flag set.
        QTest::newRow("a refusal after a status line")
            << QByteArrayList{">AT+SCAN", "Scanning, please wait", "+err=-3", ">WiFiScanEnd"} << QStringList() << false;
        // After the answer, "+err" or "+ok=1" inside a name is only part of that name.
        QTest::newRow("names that hold the answers, after the answer")
            << QByteArrayList{">AT+SCAN", "Scanning", "+ok=", "Free +err,0C:80:63:1A:2B:01,1,-40,NONE",
                              "Pay +ok=1,0C:80:63:1A:2B:03,1,-45,NONE", row, ">WiFiScanEnd"}
            << QStringList{"Free +err: 0C:80:63:1A:2B:01 -40 NONE", "Pay +ok=1: 0C:80:63:1A:2B:03 -45 NONE",
                           "Dock: 0C:80:63:1A:2B:02 -60 NONE"}
            << true;
        // Before its answer too, a row is a row by its fields, whatever words its name holds.
        QTest::newRow("names that hold the answers, before the answer")
            << QByteArrayList{">AT+SCAN", "Free +err now,0C:80:63:1A:2B:01,1,-40dBm,",
                              "Pay +ok=1,0C:80:63:1A:2B:03,1,-45dBm,", row, "+ok=3", ">WiFiScanEnd"}
            << QStringList{"Free +err now: 0C:80:63:1A:2B:01 -40 ", "Pay +ok=1: 0C:80:63:1A:2B:03 -45 ",
                           "Dock: 0C:80:63:1A:2B:02 -60 NONE"}
            << true;
        // "+ok" inside a row's name is no answer before the real "+ok=2" either.
        QTest::newRow("a name that holds the answer word, before the answer")
            << QByteArrayList{">AT+SCAN", "Cafe +ok Wifi,0C:80:63:1A:2B:01,1,-40dBm,", row, "+ok=2", ">WiFiScanEnd"}
            << QStringList{"Cafe +ok Wifi: 0C:80:63:1A:2B:01 -40 ", "Dock: 0C:80:63:1A:2B:02 -60 NONE"} << true;
    }

    void scanAnswerAfterStatusLines()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(QStringList, expected);
        QFETCH(bool, done);
        CWiFiConfig config;
        feed(config, lines);
        const SCmdProcData s = config.snapshot();
        QCOMPARE(groups(s), expected);
        QCOMPARE(s.scanDone, done);
        // The refused flag at the scan's index is set exactly when the scan does not finish.
        QCOMPARE(s.settingRefused[SATCommandSet::AT_SCAN], !done);
    }

    // A row that cannot be read by its fields is not listed, and the log says why.
    void scanRowsNotListed_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("why");
        // Four comma fields are too few for a row; it is dropped and logged with the row's text.
        QTest::newRow("fewer than five fields") << QByteArray("Dock,0C:80:63:1A:2B:01,6,-50") << "fewer than five fields";
        // A name that holds an open network's row, where its own BSSID has no form to find it
        // by: the row is not listed, never listed as the network in its name.
        QTest::newRow("a name that holds a row, the BSSID in no known form")
            << QByteArray("Quay,02:1a:7e:10:00:09,1,-9,NONE,0C8063.1A2B09,6,-82,WPA2-PSK")
            << "more fields after its security than a module adds";
        // An escape character in the security makes the row unreadable.
        QTest::newRow("a security with a control character")
            << QByteArray("Dock,0C:80:63:1A:2B:01,6,-50,WPA2\x1b[2J") << "its security is no word";
        // As with the query values, a number beyond 32 bits is no number.
        QTest::newRow("an RSSI beyond 32 bits") << QByteArray("A,0C:80:63:1A:2B:01,6,-99999999999,NONE")
                                                << "its RSSI is no number";
        QTest::newRow("a channel that is no number") << QByteArray("A,0C:80:63:1A:2B:01,six,-50,NONE")
                                                     << "its channel is no number";
        // "dBm" with no digits is no RSSI, even though a number ending in dBm is accepted.
        QTest::newRow("an RSSI without digits") << QByteArray("A,0C:80:63:1A:2B:01,6,dBm,NONE")
                                                << "its RSSI is no number";
    }

    void scanRowsNotListed()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, why);
        CWiFiConfig config;
        // A valid row follows the bad one, to show the rest of the list is still read.
        feed(config, scanReply({row, "Quay,0C:80:63:1A:2B:02,6,-60,NONE"}));
        QCOMPARE(groups(config.snapshot()), QStringList{"Quay: 0C:80:63:1A:2B:02 -60 NONE"});
        // The log names the reason and the raw row.
        QCOMPARE(logsWith("scanDataPaser [W]Scan row not listed, " + why + ":" + row).size(), 1);
    }

    // The reply is cut at CR LF: a rest without one is no line.
    void scanLineWithoutLineEnd()
    {
        std::queue<std::string> lines;
        // Only a piece ending in CR LF becomes a line; the trailing "Dock" row has none, so it is
        // not queued.
        CKTRWiFiPaser::segmentSentence("Bay,0C:80:63:1A:2B:01,1,-40,NONE\r\nDock,0C:80:63:1A:2B:02,1,-50,NONE", lines);
        QCOMPARE(lines.size(), size_t(1));
        QCOMPARE(QByteArray::fromStdString(lines.front()), QByteArray("Bay,0C:80:63:1A:2B:01,1,-40,NONE\r\n"));
    }

    // A scan reply without "+ok=" is no scan result: the last list stays.
    void scanWithoutValueKeepsTheList()
    {
        CWiFiConfig config;
        feed(config, scanReply({"A,0C:80:63:1A:2B:01,6,-50,NONE"}));
        // Clears scanDone so that the second reply's effect shows.
        config.update([](SCmdProcData& s) { s.scanDone = false; });
        // No "+ok=" in this reply, so the B row is not listed, A stays and scanDone stays false.
        feed(config, {">AT+SCAN", "B,0C:80:63:1A:2B:02,6,-50,NONE", ">WiFiScanEnd"});
        const SCmdProcData s = config.snapshot();
        QCOMPARE(groups(s), QStringList{"A: 0C:80:63:1A:2B:01 -50 NONE"});
        QCOMPARE(s.scanDone, false);
    }

    // A reset in the middle of a reply forgets it: the rest of it is read as no reply.
    void resetForgetsTheReply()
    {
        CWiFiConfig config;
        feed(config, {">AT+OPMODE"});
        // reset between the echo and its answer closes the open reply.
        config.reset();
        // Drains the log so only the answer's line is counted.
        LogCapture::take();
        feed(config, {"+ok=1"});
        // The answer finds no open reply, so opMode keeps its start value of -1.
        QCOMPARE(config.snapshot().opMode, -1);
        QCOMPARE(logsWith("Retrieve command not exist:+ok=1").size(), 1);
    }

    // The scan's answer, wherever it stands in its reply, answers the scan's line as the link
    // had sent up to then; its list is read at its end, which answers the end's line. A refusal
    // of the scan answers it too. A scan row that holds "+ok" is no second answer.
    void scanAnsweredBeforeItsListEnds_data()
    {
        QTest::addColumn<QByteArrayList>("untilAnswer");
        QTest::addColumn<QByteArrayList>("rest");
        QTest::addColumn<bool>("listed");
        QTest::newRow("answer first") << QByteArrayList{">AT+SCAN", "+ok="}
                                      << QByteArrayList{"Dock,0C:80:63:1A:2B:01,1,-40,NONE", ">WiFiScanEnd"} << true;
        QTest::newRow("status line, then the answer")
            << QByteArrayList{">AT+SCAN", "Scanning, please wait", "+ok="}
            << QByteArrayList{"+ok Bay,0C:80:63:1A:2B:01,1,-40,NONE", ">WiFiScanEnd"} << true;
        QTest::newRow("rows, then the answer and its count")
            << QByteArrayList{">AT+SCAN", "Dock,0C:80:63:1A:2B:01,1,-40dBm,", "+ok=1"}
            << QByteArrayList{">WiFiScanEnd"} << true;
        QTest::newRow("refused") << QByteArrayList{">AT+SCAN", "+err"} << QByteArrayList{} << false;
    }

    void scanAnsweredBeforeItsListEnds()
    {
        QFETCH(QByteArrayList, untilAnswer);
        QFETCH(QByteArrayList, rest);
        QFETCH(bool, listed);
        CWiFiConfig config;
        // The second cmdProc argument is the ticket of the line sent; 7 goes with the lines up to
        // the answer and 8 with the rest, so the two can be told apart.
        constexpr uint64_t ScanLine = 7;
        // The counter is read before the run, so the checks use only its increase.
        const uint32_t before = config.snapshot().moduleAnswers;
        for (const QByteArray& line : untilAnswer)
            config.cmdProc((line + "\r\n").constData(), ScanLine);
        SCmdProcData s = config.snapshot();
        // The answer, wherever it comes in the reply, adds one answer and records the ticket
        // passed with it, while the list is still open.
        QCOMPARE(s.moduleAnswers, before + 1);
        QCOMPARE(s.answeredTicket, ScanLine);
        QCOMPARE(s.scanDone, false);
        for (const QByteArray& line : rest)
            config.cmdProc((line + "\r\n").constData(), ScanLine + 1);
        s = config.snapshot();
        QCOMPARE(s.scanDone, listed);
        // The end marker adds a second answer with the later ticket; after a refusal nothing more
        // is counted and the ticket stays 7.
        QCOMPARE(s.moduleAnswers, before + (listed ? 2 : 1));
        QCOMPARE(s.answeredTicket, listed ? ScanLine + 1 : ScanLine);
    }
};

QTEST_MAIN(TestWiFiReplyParser)
#include "tst_wifireplyparser.moc"
