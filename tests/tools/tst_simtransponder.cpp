/*
 * Runs a simulated transponder as a child process through TestEnv::SimProcess and talks to it over
 * its device path the way the program would talk to a serial port. Each test starts the process
 * with startWith, writes sentences or module commands through DeviceEnd, and compares the lines
 * that come back. DeviceEnd splits the byte stream into lines and keeps the per-second traffic
 * apart from the replies, so replies can be awaited by count while traffic keeps flowing. Expected
 * values come from the factory settings loaded once in initTestCase, and knobs are changed at run
 * time through the process's stdin, with its log used to tell when a command has been handled.
 * cleanup runs after every test and row: it forgets what the device end read and stops the
 * process, so each test begins from a fresh process and an empty buffer.
 */
#include "FactorySettings.h"
#include "PtyPair.h"
#include "Sentence.h"
#include "SimProcess.h"
#include "SixBitReader.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace Sim;

namespace {

// Sent as is, already closed with its checksum and CR LF; each model answers it with its version
// sentence.
const QByteArray VersionQuery = "$AIAIQ,VER*3C\r\n";
// Sent to a model 2, this is answered "+ok" and the link passes on to the Wi-Fi module until
// SwitchOff; model 1 and the ignore-switch knob leave it unanswered.
const QByteArray SwitchOn = "$PDBG,163,1,,,,,,*14\r\n";
// Leaving pass-through is answered with the echo ">AT+EXIT" and "+ok", after which sentences are
// answered again.
const QByteArray SwitchOff = "$PDBG,163,0,,,,,,*15\r\n";
// The version replies as they are compared: checksum kept, line end gone, because DeviceEnd::take
// strips only CR LF.
const QByteArray VersionM1 = "$AIVER,1,1,AI,SIM,0000001,123456789,1,UNIT-K-42,1.00,0*43";
const QByteArray VersionM2 = "$AIVER,1,1,AI,SIM,0000002,223456789,2,Q-375,2.00,0*45";

// The message type is read from the first six bits of an AIS payload; own position reports carry
// 18 and targets 1, so this value marks the static report parts.
constexpr uint32_t StaticReportType = 24;

// Tells the lines the simulator sends each second by their prefix, so replies() can skip them; a
// line beginning with any other talker counts as a reply.
bool isTraffic(const QByteArray& line)
{
    return line.startsWith("$GP") || line.startsWith("!AIVD");
}

// Sentences without their checksums, once checked; other lines as they are.
QByteArrayList withoutChecksums(const QByteArrayList& lines)
{
    // Sentence::check fills text with the sentence without its checksum only when the checksum is
    // valid; dump lines such as "MMSI:(...)" fail the check and pass through unchanged, so a list
    // mixing sentences and dump lines compares against texts written without checksums.
    QByteArrayList texts;
    for (const QByteArray& line : lines) {
        QByteArray text;
        texts += Sentence::check(line, &text) == Sentence::CHECK_RESULT::VALID ? text : line;
    }
    return texts;
}

// The program's end of the link, opened raw and non-blocking, as a serial port would be.
class DeviceEnd
{
public:
    // m_fd starts at -1, the closed state that close() and the destructor test for.
    DeviceEnd() = default;
    ~DeviceEnd() { close(); }
    // Copying is deleted because two copies would both close the same descriptor.
    DeviceEnd(const DeviceEnd&) = delete;
    DeviceEnd& operator=(const DeviceEnd&) = delete;

    // O_NOCTTY keeps the pty from becoming the test's controlling terminal, and O_NONBLOCK keeps
    // read() from blocking, so readOnce and waitForHangUp do all their waiting in poll() with a
    // time-out.
    bool open(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        return m_fd >= 0;
    }
    // Safe to call more than once: after the first call m_fd is -1 and nothing is closed again.
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    // Closed, and all it read forgotten.
    void reset()
    {
        // cleanup calls this before the next test or row, so a partial line or unread replies of
        // one run never show up in the next.
        close();
        m_partial.clear();
        m_lines.clear();
        m_replies.clear();
    }
    // One write() call; fewer bytes written than asked counts as failure, and there is no retry.
    bool write(const QByteArray& bytes)
    {
        return ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }

    // Waits up to the time for bytes; each read as it came. Empty at a hang-up or time-out.
    QByteArray readOnce(int timeoutMs)
    {
        // Anything but a readable event within the time (a time-out, a poll error, or a hang-up
        // without data) gives an empty result, which take() treats as nothing read.
        pollfd wanted = {m_fd, POLLIN, 0};
        if (::poll(&wanted, 1, timeoutMs) <= 0 || !(wanted.revents & POLLIN))
            return {};
        // At most 4096 bytes per call; a longer burst, such as the 5000-character access-point
        // line, arrives over several calls and take() joins the pieces.
        char buffer[4096];
        // With O_NONBLOCK a read racing the poll can return -1 with EAGAIN; that and end of file
        // both give an empty array.
        const ssize_t count = ::read(m_fd, buffer, sizeof buffer);
        return count > 0 ? QByteArray(buffer, int(count)) : QByteArray();
    }

    // Every complete line so far, with its line end, traffic included.
    const QByteArrayList& lines() const { return m_lines; }

    // The next lines that are not traffic, without their line ends, once `count` of them have
    // come or the time is up.
    QByteArrayList replies(int count, int timeoutMs = 2000)
    {
        // Polls in 10 ms steps so the deadline is checked often; whatever arrives, traffic
        // included, is kept in m_lines on the way.
        QDeadlineTimer deadline(timeoutMs);
        // Stops early once enough replies are buffered, which may already be true on entry from an
        // earlier read.
        while (m_replies.size() < count && !deadline.hasExpired())
            take(readOnce(10));
        // Surplus replies stay for the next call: with three buffered and count 2, the first two
        // are returned and the third is kept. When time runs out, fewer than count come back and
        // the caller's QCOMPARE shows the shortfall.
        QByteArrayList taken = m_replies.mid(0, count);
        m_replies = m_replies.mid(taken.size());
        return taken;
    }

    // Reads for the time, keeping the lines.
    void drain(int ms)
    {
        // Reads for the whole time however much comes; tests use it to let traffic or late lines
        // arrive before looking at lines().
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            take(readOnce(10));
    }

    // Returns true on POLLHUP or POLLERR, on end of file, or on a read error other than EAGAIN;
    // bytes read meanwhile are thrown away, not added to the lines.
    bool waitForHangUp(int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            pollfd wanted = {m_fd, POLLIN, 0};
            if (::poll(&wanted, 1, 10) > 0) {
                if (wanted.revents & (POLLHUP | POLLERR))
                    return true;
                char buffer[4096];
                const ssize_t count = ::read(m_fd, buffer, sizeof buffer);
                if (count == 0 || (count < 0 && errno != EAGAIN))
                    return true;
            }
        }
        return false;
    }

    // Public so a test can count raw pieces itself and still use the line splitting; a piece may
    // end in the middle of a line and the rest is kept in m_partial until its LF comes.
    void take(const QByteArray& bytes)
    {
        m_partial += bytes;
        int end = 0;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            // The line keeps its LF, so lines() shows each line end as it came.
            const QByteArray line = m_partial.left(end + 1);
            m_partial.remove(0, end + 1);
            m_lines += line;
            // Only a CR LF end is removed: a line closed by LF alone keeps its LF in the reply
            // text, so "+ok\n" never equals "+ok" and a wrong line end fails the comparison.
            const QByteArray text = line.endsWith("\r\n") ? line.chopped(2) : line;
            if (!isTraffic(text))
                m_replies += text;
        }
    }

private:
    // Descriptor of the opened device path, or -1 while closed.
    int m_fd = -1;
    // Bytes after the last LF, waiting for the rest of their line.
    QByteArray m_partial;
    // Every complete line, traffic and replies alike, in arrival order; only reset() clears it.
    QByteArrayList m_lines;
    // Non-traffic lines not yet handed out by replies(), without CR LF.
    QByteArrayList m_replies;
};

// Sentences as the program sends them: checksum and CR LF.
QByteArray sentences(const QByteArrayList& texts)
{
    // All texts go into one byte array, so a series is written in a single write and reaches the
    // simulator back to back.
    QByteArray bytes;
    for (const QByteArray& text : texts)
        bytes += Sentence::finish(text);
    return bytes;
}

} // namespace

// Every test function starts its own simulator through startWith or m_sim.start; cleanup ends it,
// so knobs set in one test never carry over.
class TestSimTransponder : public QObject
{
    Q_OBJECT

    TestEnv::SimProcess m_sim;
    // One device end reused by every test; cleanup's reset() empties it between runs.
    DeviceEnd m_device;
    // Factory values per model section, loaded once and read by the tests that build expected
    // dumps and reports.
    CFactorySettings m_factory;

    // The simulator is started first because the device path is known only once it runs; a failed
    // QVERIFY here returns from this helper only.
    void startWith(const QStringList& arguments)
    {
        QVERIFY2(m_sim.start(arguments), "the simulated transponder did not start");
        QVERIFY(m_device.open(m_sim.devicePath()));
    }

private slots:
    // The factory file is the one the simulator reads, so expected values follow it whenever it
    // changes.
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_factory.load(TestEnv::SimProcess::factorySettingsPath(), &error), qPrintable(error));
    }
    // Runs after every test function and every data row; the device end is closed before the
    // simulator is stopped.
    void cleanup()
    {
        m_device.reset();
        QVERIFY2(m_sim.stop(), "the simulated transponder did not end cleanly");
    }

    // Each query is answered within 2 s with exactly these bytes; a wrong checksum is not
    // answered, and what the knobs and the Wi-Fi switch change.
    void answersExactly_data()
    {
        // Arguments for the simulator, the bytes written, and the replies expected in order; an
        // empty last reply means nothing more may follow.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArrayList>("replies");
        const QStringList m0 = {"--model", "0"};
        const QStringList m1 = {"--model", "1"};
        const QStringList m2 = {"--model", "2"};
        // Model 1 and model 2 give the same status reply.
        const QByteArray status = "$PQLX,R,CFG,8117,1234,1000,4*3B";

        // Each version row differs only in the model: the serial, model number, name and firmware
        // fields of the reply change with it.
        QTest::newRow("m1 version") << m1 << VersionQuery << QByteArrayList{VersionM1};
        QTest::newRow("m2 version") << m2 << VersionQuery << QByteArrayList{VersionM2};
        // Model 0 is one the program does not know; the simulator still answers with its own
        // version.
        QTest::newRow("unknown model's version")
            << m0 << VersionQuery << QByteArrayList{"$AIVER,1,1,AI,SIM,0000000,323456789,0,SIM-X9,0.90,0*19"};
        // Configuration queries use the Q form and are answered with the R form of the same item.
        QTest::newRow("m1 status") << m1 << QByteArray("$PQLX,Q,CFG,8117,,,*09\r\n") << QByteArrayList{status};
        QTest::newRow("m2 status") << m2 << QByteArray("$PQLX,Q,CFG,8117,,,*09\r\n") << QByteArrayList{status};
        QTest::newRow("m1 ALR") << m1 << QByteArray("$PQLX,Q,CFG,108,,,*3F\r\n")
                                << QByteArrayList{"$PQLX,R,CFG,108,6,0,*3A"};
        QTest::newRow("m1 Wi-Fi module") << m1 << QByteArray("$PQLX,Q,CFG,600,,,*30\r\n")
                                         << QByteArrayList{"$PQLX,R,CFG,600,11,0,*03"};
        QTest::newRow("m2 Wi-Fi module") << m2 << QByteArray("$PQLX,Q,CFG,600,,,*30\r\n")
                                         << QByteArrayList{"$PQLX,R,CFG,600,11,1,*02"};
        // One query can draw several replies; replies(4) waits for all four of model 1's lines, in
        // this order.
        QTest::newRow("m1 ports") << m1 << QByteArray("$PQLX,Q,CFG,183,,,*3C\r\n")
                                  << QByteArrayList{"$PQLX,R,CFG,183,10,5,*0B", "$PQLX,R,CFG,183,11,2,*0D",
                                                    "$PQLX,R,CFG,183,20,6,*0B", "$PQLX,R,CFG,183,21,5,*09"};
        QTest::newRow("m2 ports") << m2 << QByteArray("$PQLX,Q,CFG,183,,,*3C\r\n")
                                  << QByteArrayList{"$PQLX,R,CFG,183,1,2,*3C", "$PQLX,R,CFG,183,2,6,*3B",
                                                    "$PQLX,R,CFG,183,2000,3,*0E"};
        QTest::newRow("m2 properties") << m2 << QByteArray("!AIAIQ,EPV*3E\r\n")
                                       << QByteArrayList{"$AIEPV,R,AI,123456789,109,75*36",
                                                         "$AIEPV,R,AI,123456789,110,76*3D"};
        QTest::newRow("m2 ALR") << m2 << QByteArray("$PQLX,Q,CFG,31,,,*04\r\n")
                                << QByteArrayList{"$PQLX,R,CFG,31,7,0,*00"};
        // A query ended with LF alone is answered like one ended with CR LF.
        QTest::newRow("LF only") << m2 << QByteArray("$AIAIQ,VER*3C\n") << QByteArrayList{VersionM2};
        // Both queries go in one write: the first, with a checksum one off, is dropped; the second
        // is answered once, and the empty entry asks that nothing more comes within 300 ms.
        QTest::newRow("wrong checksum not answered")
            << m2 << QByteArray("$AIAIQ,VER*3D\r\n" + VersionQuery) << QByteArrayList{VersionM2, {}};
        // The reply text equals VersionM2 but its checksum does not, so the program's check would
        // reject it.
        QTest::newRow("bad-checksums knob")
            << QStringList{"--bad-checksums"} << VersionQuery
            << QByteArrayList{"$AIVER,1,1,AI,SIM,0000002,223456789,2,Q-375,2.00,0*1F"};
        // --serial replaces the serial field of the default model's version reply.
        QTest::newRow("serial option") << QStringList{"--serial", "987654321"} << VersionQuery
                                       << QByteArrayList{"$AIVER,1,1,AI,SIM,0000002,987654321,2,Q-375,2.00,0*46"};
        // The version reply is cut after its first field and closed with a checksum of its own.
        QTest::newRow("cut-version knob") << QStringList{"--cut-version"} << VersionQuery
                                          << QByteArrayList{"$AIVER,1*54"};
        // Model 1 does not answer the switch, so the version query that follows is the only reply.
        QTest::newRow("m1 ignores the switch") << m1 << QByteArray(SwitchOn + VersionQuery)
                                               << QByteArrayList{VersionM1, {}};
        // With this knob the default model treats the switch as model 1 does: no "+ok", and
        // queries still answered.
        QTest::newRow("ignore-switch knob") << QStringList{"--ignore-switch"} << QByteArray(SwitchOn + VersionQuery)
                                            << QByteArrayList{VersionM2, {}};
        // The property values come with a stray character and matching checksums.
        QTest::newRow("garbled-properties knob")
            << QStringList{"--garbled-properties"} << QByteArray("!AIAIQ,EPV*3E\r\n")
            << QByteArrayList{"$AIEPV,R,AI,123456789,109,75X*6E", "$AIEPV,R,AI,123456789,110,76X*65"};
        // The C line is taken without a reply and without effect: the later query still reports
        // the factory value, and nothing else follows.
        QTest::newRow("ignore-settings knob")
            << QStringList{"--ignore-settings"} << QByteArray("$PQLX,C,CFG,31,7,1,*10\r\n$PQLX,Q,CFG,31,,,*04\r\n")
            << QByteArrayList{"$PQLX,R,CFG,31,7,0,*00", {}};
        // Starting in pass-through, a sentence is echoed with ">" like any module command and the
        // module answers "+err".
        QTest::newRow("pass-through passes queries on")
            << QStringList{"--passthrough"} << VersionQuery << QByteArrayList{">$AIAIQ,VER*3C", "+err"};
        // The switch off sentence is answered by the module's echo and "+ok", and the version
        // query that follows in the same write is answered as a sentence.
        QTest::newRow("leaving pass-through") << QStringList{"--passthrough"} << QByteArray(SwitchOff + VersionQuery)
                                              << QByteArrayList{">AT+EXIT", "+ok", VersionM2};
    }
    void answersExactly()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArrayList, replies);
        // Appends to the fetched copy, so the data table itself is unchanged.
        startWith(arguments << "--rate-factor" << "20");
        QVERIFY(m_device.write(sent));
        // An empty last entry: nothing more may come.
        const bool nothingMore = replies.last().isEmpty();
        if (nothingMore)
            replies.removeLast();
        QCOMPARE(m_device.replies(replies.size()), replies);
        if (nothingMore)
            QCOMPARE(m_device.replies(1, 300), QByteArrayList());
    }

    // The system data: the model's factory values, one key a line in the device's order, and no
    // line that could be taken for a sentence or for the Wi-Fi module.
    // In each wording: ours, every key alone, and words before every key.
    void systemDataFollowsTheFactory_data()
    {
        // The model's section of the factory file gives the values expected in the dump.
        QTest::addColumn<int>("model");
        // Empty means the simulator is started without --dump-wording, so its default wording must
        // read as "ours".
        QTest::addColumn<QString>("wording");
        // MMSI, name, call sign, cargo, S/N, firmware, DSC, and the words before the end line
        QTest::addColumn<QByteArrayList>("labels");
        // The last label is what stands before "[SYSTEM DATA END]": nothing in these two wordings,
        // "Dump " in the worded one.
        const QByteArrayList ours = {"MMSI:(", "Ship Name:(", "Call Sign:(", "Ship Cargo Type:(", "S/N:(",
                                     "Firmware:", "Set DSC Monitor:(", ""};
        QTest::newRow("m1") << 1 << QString() << ours;
        QTest::newRow("m2") << 2 << "ours" << ours;
        QTest::newRow("m2 bare") << 2 << "bare"
                                 << QByteArrayList{"MMSI:(", "Name:(", "Call Sign:(", "Ship Cargo Type:(", "S/N:(",
                                                   "Firmware:", "DSC Monitor:(", ""};
        QTest::newRow("m1 worded") << 1 << "worded"
                                   << QByteArrayList{"Own MMSI:(", "Vessel Name:(", "Radio Call Sign:(",
                                                     "AIS Ship Cargo Type:(", "Unit S/N:(", "Main Firmware:",
                                                     "VHF DSC Monitor:(", "Dump "};
    }
    void systemDataFollowsTheFactory()
    {
        QFETCH(int, model);
        QFETCH(QString, wording);
        QFETCH(QByteArrayList, labels);
        QStringList arguments{"--model", QString::number(model), "--rate-factor", "20"};
        if (!wording.isEmpty())
            arguments << "--dump-wording" << wording;
        startWith(arguments);
        // This query asks for the system data dump; its lines are not sentences, so they all count
        // as replies.
        QVERIFY(m_device.write("$PTST,,,,,16*28\r\n"));
        // The factory lambda below reads keys from this section, e.g. key "name" of model 2's
        // section for the ship name.
        const QByteArray section = ModelSection(model);
        const auto factory = [&](const char* key) { return m_factory.value(section, key); };
        // Words before the bracketed keys of the worded text.
        const auto bracket = [&](const char* words, const QByteArray& key) {
            return (wording == "worded" ? QByteArray(words) : QByteArray()) + key;
        };
        // Fourteen lines: seven labelled fields, six bracketed keys and the end line, the count
        // that other tests pass to replies() for one dump.
        const QByteArrayList expected = {
            labels[0] + factory("mmsi") + ')',
            labels[1] + factory("name") + ')',
            labels[2] + factory("callsign") + ')',
            labels[3] + factory("shiptype") + ") " + bracket("Antenna ", "A:(") + factory("a") + ") "
                + bracket("Antenna ", "B:(") + factory("b") + ") " + bracket("Antenna ", "C:(") + factory("c") + ") "
                + bracket("Antenna ", "D:(") + factory("d") + ')',
            labels[4] + factory("serial") + ')',
            labels[5] + factory("firmware"),
            labels[6] + factory("dsc") + ')',
            bracket("Sys ", "[FwVersion]=") + factory("fwversion"),
            bracket("Sys ", "[WiFiModule]=") + (model == 2 ? "2" : "0"),
            bracket("GNSS ", "[GPS_OnOff]=") + factory("gps"),
            bracket("Port ", "[MultipleBaudRate]=") + factory("multiplebaudrate"),
            bracket("GNSS ", "[GPS_RI]=") + factory("gpsrate"),
            bracket("GNSS ", "[GPS_NAV5_dynModel]=") + factory("dynmodel"),
            labels[7] + "[SYSTEM DATA END]",
        };
        // Exactly the expected count is taken, so a dump longer than expected leaves its extra
        // lines unread rather than failing here.
        const QByteArrayList dump = m_device.replies(expected.size());
        QCOMPARE(dump, expected);
        // Beyond matching, no line may look like a sentence to the program (a leading $ or !) or
        // carry a marker of the Wi-Fi module's output.
        for (const QByteArray& line : dump) {
            QVERIFY2(!line.startsWith('$') && !line.startsWith('!'), line.constData());
            for (const char* part : {"+ok", "+err", "[WIFI]", "AT+EXIT"})
                QVERIFY2(!line.contains(part), line.constData());
        }
    }

    // The replies to the program's probe and query set, in its factory state, are those of the
    // data file that the program's tests read as the device's: line by line, each closed with
    // CR LF (a line closed otherwise keeps its line end and differs).
    void repliesMatchTheirDataFile_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArrayList>("queries");
        // The version and status queries start both models' sets; the rest follow what each model
        // answers.
        const QByteArrayList first = {"$AIAIQ,VER", "$PQLX,Q,CFG,8117,,,"};
        QTest::newRow("m1") << 1 << first + QByteArrayList{"$PQLX,Q,CFG,108,,,", "$PQLX,Q,CFG,183,,,", "$PTST,,,,,16"};
        QTest::newRow("m2") << 2
                            << first + QByteArrayList{"$PQLX,Q,CFG,600,,,", "$PQLX,Q,CFG,183,,,", "!AIAIQ,EPV",
                                                      "$PQLX,Q,CFG,31,,,", "$PTST,,,,,16"};
    }
    void repliesMatchTheirDataFile()
    {
        QFETCH(int, model);
        QFETCH(QByteArrayList, queries);
        // The data file holds one reply per line, separated by LF.
        QFile file(TestEnv::SimProcess::repliesPath(model));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        // Splitting at LF leaves an empty last entry when the file ends with LF: "a\nb\n" gives a,
        // b and an empty one.
        QByteArrayList recorded = file.readAll().split('\n');
        // The file must end with exactly one LF: the empty last entry is checked and removed, and
        // a missing final LF would fail here.
        QCOMPARE(recorded.takeLast(), QByteArray());
        startWith({"--model", QString::number(model), "--rate-factor", "20"});
        // Every query of the set goes out in one write, as a probe would send them one after
        // another.
        QVERIFY(m_device.write(sentences(queries)));
        // Replies are awaited in file order, and then nothing more within 300 ms, so an extra or
        // missing reply fails.
        QCOMPARE(m_device.replies(recorded.size()), recorded);
        QCOMPARE(m_device.replies(1, 300), QByteArrayList());
    }

    // A "Program Device" series is applied and shows in the replies that follow: escaped texts
    // unescaped, the MMSI only while the device has none, the settings pairs and items of the
    // model; what the model does not have is ignored.
    void programDeviceShowsInLaterReplies_data()
    {
        // Simulator arguments, the settings series, the queries that follow it, and every reply
        // expected, written without checksums.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArrayList>("series");
        QTest::addColumn<QByteArrayList>("queries");
        QTest::addColumn<QByteArrayList>("replies");
        const QByteArrayList dumpQuery = {"$PTST,,,,,16"};
        // ^2C in a text field is a comma and ^21 and ^5E are the characters shown in the expected
        // name; the DBG and the CFG 183 items shown only on model 2 are ignored by model 1.
        QTest::newRow("m1") << QStringList{"--model", "1"}
                            << QByteArrayList{"$ECSSD,AB^2C12,SEA^2CWOLF ^21^5E,1,2,3,4,,", "$ECVSD,70,,,,,,,,",
                                              "$PDBG,101,0,50,1,51,0,703,5,", "$PQLX,C,CFG,108,6,1,",
                                              "$PDBG,42,6,40,2,39,5,38,2,", "$PQLX,C,DBG,40,5,41,6,,,,,"}
                            << QByteArrayList{"$PQLX,Q,CFG,108,,,", "$PQLX,Q,CFG,183,,,", "$PTST,,,,,16"}
                            << QByteArrayList{"$PQLX,R,CFG,108,6,1,",
                                              "$PQLX,R,CFG,183,10,6,",
                                              "$PQLX,R,CFG,183,11,2,",
                                              "$PQLX,R,CFG,183,20,5,",
                                              "$PQLX,R,CFG,183,21,2,",
                                              "MMSI:(123456789)",
                                              "Ship Name:(SEA,WOLF !^)",
                                              "Call Sign:(AB,12)",
                                              "Ship Cargo Type:(70) A:(1) B:(2) C:(3) D:(4)",
                                              "S/N:(123456789)",
                                              "Firmware:1.00",
                                              "Set DSC Monitor:(0)",
                                              "[FwVersion]=UNIT-K-42 1.00.0",
                                              "[WiFiModule]=0",
                                              "[GPS_OnOff]=0",
                                              "[MultipleBaudRate]=0",
                                              "[GPS_RI]=0",
                                              "[GPS_NAV5_dynModel]=5",
                                              "[SYSTEM DATA END]"};
        // Model 2 takes the whole series: the CFG 183 item 2000 and both EPV properties change,
        // while MID is ignored because the device already has an MMSI.
        QTest::newRow("m2") << QStringList{"--model", "2"}
                            << QByteArrayList{"$ECSSD,,NEW NAME,5,6,7,8,,", "$PQLX,C,MID,244123456",
                                              "$ECVSD,37,,,,,,,,", "$PDBG,101,1,50,0,51,3,703,4,",
                                              "$PQLX,C,CFG,31,7,1,", "$PQLX,C,DBG,40,5,41,6,,,,,",
                                              "$PQLX,C,CFG,183,2000,200,", "$AIEPV,C,AI,123456789,109,0",
                                              "$AIEPV,C,AI,123456789,110,0", "$PDBG,42,6,40,2,39,5,38,2,"}
                            << QByteArrayList{"$PQLX,Q,CFG,31,,,", "$PQLX,Q,CFG,183,,,", "!AIAIQ,EPV", "$PTST,,,,,16"}
                            << QByteArrayList{"$PQLX,R,CFG,31,7,1,",
                                              "$PQLX,R,CFG,183,1,5,",
                                              "$PQLX,R,CFG,183,2,6,",
                                              "$PQLX,R,CFG,183,2000,200,",
                                              "$AIEPV,R,AI,123456789,109,0",
                                              "$AIEPV,R,AI,123456789,110,0",
                                              "MMSI:(123456789)",
                                              "Ship Name:(NEW NAME)",
                                              "Call Sign:(SIMQ375)",
                                              "Ship Cargo Type:(37) A:(5) B:(6) C:(7) D:(8)",
                                              "S/N:(223456789)",
                                              "Firmware:2.00",
                                              "Set DSC Monitor:(1)",
                                              "[FwVersion]=Q-375 2.00.1",
                                              "[WiFiModule]=2",
                                              "[GPS_OnOff]=1",
                                              "[MultipleBaudRate]=1",
                                              "[GPS_RI]=3",
                                              "[GPS_NAV5_dynModel]=4",
                                              "[SYSTEM DATA END]"};
        // With --mmsi 0 the device has no MMSI, so the first MID is taken; the later ones, a zero
        // included, leave it as it is.
        QTest::newRow("first MID only, while there is no MMSI")
            << QStringList{"--mmsi", "0"}
            << QByteArrayList{"$PQLX,C,MID,244123456", "$PQLX,C,MID,211000000", "$PQLX,C,MID,0"}
            << QByteArrayList{"!AIAIQ,EPV"}
            << QByteArrayList{"$AIEPV,R,AI,244123456,109,75", "$AIEPV,R,AI,244123456,110,76"};
        // The name is cut to 20 characters ("A NAME OF TWENTY-FOU") and the call sign to 7
        // ("CALLSIG"); only the first three dump lines are read, and cleanup discards the rest.
        QTest::newRow("texts cut to the device's length")
            << QStringList{} << QByteArrayList{"$ECSSD,CALLSIGN9,A NAME OF TWENTY-FOUR C,,,,,,"} << dumpQuery
            << QByteArrayList{"MMSI:(123456789)", "Ship Name:(A NAME OF TWENTY-FOU)", "Call Sign:(CALLSIG)"};
        // Cutting the name to 20 characters leaves "THE QUICK BROWN FOX " with a trailing blank,
        // which is dropped, and the call sign "AB " loses its blank too.
        QTest::newRow("trailing blanks not kept")
            << QStringList{} << QByteArrayList{"$ECSSD,AB ,THE QUICK BROWN FOX JUMPS,,,,,,"} << dumpQuery
            << QByteArrayList{"MMSI:(123456789)", "Ship Name:(THE QUICK BROWN FOX)", "Call Sign:(AB)"};
    }
    void programDeviceShowsInLaterReplies()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArrayList, series);
        QFETCH(QByteArrayList, queries);
        QFETCH(QByteArrayList, replies);
        // Appends to the fetched copy, so the data table itself is unchanged.
        startWith(arguments << "--rate-factor" << "20");
        // Series and queries go in one write, so the queries follow the series without a gap.
        QVERIFY(m_device.write(sentences(series + queries)));
        // Sentence replies lose their checksums here so they match the data written without them;
        // dump lines pass unchanged.
        QCOMPARE(withoutChecksums(m_device.replies(replies.size())), replies);
    }

    // The system data reports a knob's raw values, control bytes and all.
    void dumpValueKnob()
    {
        // The values are reported as given: a non-digit in the MMSI, the ^1B byte as a raw escape
        // byte in the name, and a 300-character GPS_RI.
        startWith({"--dump-value", "MMSI=23510487X", "--dump-value", "Ship Name=SEA^1B[2JWOLF", "--dump-value",
                   "GPS_RI=" + QString(300, '7')});
        QVERIFY(m_device.write(sentences({"$PTST,,,,,16"})));
        // Index 11 of the fourteen dump lines is GPS_RI, after the seven labelled fields and the
        // FwVersion, WiFiModule, GPS_OnOff and MultipleBaudRate keys.
        const QByteArrayList dump = m_device.replies(14);
        // The size is checked first so a short dump fails before the indexes below are read.
        QCOMPARE(dump.size(), 14);
        QCOMPARE(dump[0], QByteArray("MMSI:(23510487X)"));
        QCOMPARE(dump[1], QByteArray("Ship Name:(SEA\x1b[2JWOLF)"));
        QCOMPARE(dump[2], QByteArray("Call Sign:(SIMQ375)"));
        QCOMPARE(dump[11], "[GPS_RI]=" + QByteArray(300, '7'));
        QCOMPARE(dump[13], QByteArray("[SYSTEM DATA END]"));
    }

    // Every other line of the system data ends with LF alone, all of it in one piece.
    void mixedLineEndsKnob()
    {
        // Only the count of replies is checked here: lines ended by LF alone keep their LF in the
        // reply text, so their contents would not compare.
        startWith({"--mixed-line-ends", "--rate-factor", "20"});
        QVERIFY(m_device.write(sentences({"$PTST,,,,,16"})));
        QCOMPARE(m_device.replies(14).size(), 14);
        QByteArrayList dump;
        // lines() keeps each line end as it came; sentences are left out by their first character.
        for (const QByteArray& line : m_device.lines()) {
            if (!line.startsWith('$') && !line.startsWith('!'))
                dump << line;
        }
        QCOMPARE(dump.size(), 14);
        // Even indexes end with LF alone and odd ones with CR LF: dump[0], the MMSI line, ends in
        // a bare LF and dump[1] in CR LF.
        for (int i = 0; i < dump.size(); ++i)
            QVERIFY2(dump[i].endsWith(i % 2 == 0 ? "\n" : "\r\n") && (i % 2 == 1 || !dump[i].endsWith("\r\n")),
                     dump[i].constData());
        // Waiting for the end line in the log first means the whole dump has been logged before it
        // is counted.
        QVERIFY(m_sim.waitForLog("out", "[SYSTEM DATA END]"));
        int pieces = 0;
        for (const TestEnv::SimProcess::SLogLine& line : m_sim.log())
            pieces += line.kind == "out" && line.text.contains("MMSI:(") && line.text.contains("[SYSTEM DATA END]");
        QCOMPARE(pieces, 1);
    }

    // The last system data goes out again as it was sent, after the settings changed it: on
    // request, or when a line with the prefix comes, before that line's own answer.
    void replayDumpKnob()
    {
        startWith({"--rate-factor", "20"});
        // Before any dump is sent, the request is only noted.
        m_sim.command("replay-dump");
        QVERIFY(m_sim.waitForLog("note", "no system data sent yet: nothing to replay"));
        QVERIFY(m_device.write(sentences({"$PTST,,,,,16"})));
        const QByteArrayList first = m_device.replies(14);
        QCOMPARE(first.value(1), QByteArray("Ship Name:(SIM CORMORANT)"));
        QVERIFY(m_device.write(sentences({"$ECSSD,SIMQ375,OTHER NAME,12,3,2,2,,"})));
        // Stdin and the device are separate channels, so this waits until the settings line has
        // been read before asking for a replay, which must still show the old name.
        QVERIFY(m_sim.waitForLog("in", "$ECSSD"));
        m_sim.command("replay-dump");
        QCOMPARE(m_device.replies(14), first);
        // With a prefix, the replay waits for a line starting with it and goes out before that
        // line's own answer.
        QVERIFY(m_sim.commandTaken("replay-dump $PQLX,Q,CFG,8117"));
        QVERIFY(m_device.write(sentences({"$PQLX,Q,CFG,8117,,,", "$PTST,,,,,16"})));
        // Fifteen replies: the replayed fourteen, then the status answer; the dump query that
        // followed is answered next with the changed name.
        QCOMPARE(m_device.replies(15), first + QByteArrayList{"$PQLX,R,CFG,8117,1234,1000,4*3B"});
        QCOMPARE(m_device.replies(14).value(1), QByteArray("Ship Name:(OTHER NAME)"));
    }

    // Another unit of the same model behind the port: its own serial number in its version reply
    // and its system data, and its factory state, whatever the one before was written.
    void unitKnob()
    {
        startWith({"--rate-factor", "20"});
        // The written name must not survive the change of unit.
        QVERIFY(m_device.write(sentences({"$ECSSD,SIMQ375,OTHER NAME,12,3,2,2,,"})));
        QVERIFY(m_sim.waitForLog("in", "$ECSSD"));
        m_sim.command("unit 223456790");
        QVERIFY(m_sim.waitForLog("note", "now another unit, serial number 223456790"));
        QVERIFY(m_device.write(VersionQuery + sentences({"$PTST,,,,,16"})));
        // Fifteen replies: the version reply at index 0, then the fourteen dump lines, whose name
        // and S/N lines are the dump's indexes 1 and 4.
        const QByteArrayList replies = m_device.replies(15);
        QCOMPARE(replies.value(0), QByteArray("$AIVER,1,1,AI,SIM,0000002,223456790,2,Q-375,2.00,0*4D"));
        QCOMPARE(replies.value(2), QByteArray("Ship Name:(SIM CORMORANT)"));
        QCOMPARE(replies.value(5), QByteArray("S/N:(223456790)"));
        // A serial with a non-digit is refused and only noted.
        m_sim.command("unit 12X");
        QVERIFY(m_sim.waitForLog("note", "unknown command: unit 12X"));
    }

    // A command carried out when a line with the prefix comes, before that line is answered.
    void whenKnob()
    {
        startWith({"--rate-factor", "20"});
        // Armed before any dump query, so the first version query below is still answered.
        QVERIFY(m_sim.commandTaken("when $PTST silence on"));
        QVERIFY(m_device.write(VersionQuery));
        QCOMPARE(m_device.replies(1), QByteArrayList{VersionM2});
        // The dump query and a version query come together: silence starts before the dump query
        // is answered, so neither it nor the version query gets a reply.
        QVERIFY(m_device.write(sentences({"$PTST,,,,,16"}) + VersionQuery));
        QVERIFY(m_sim.waitForLog("note", "command: silence on"));
        QCOMPARE(m_device.replies(1, 300), QByteArrayList());
    }

    // Every line goes out late by the delay, in order; the delay is a knob on stdin too.
    void lineDelayKnob()
    {
        // A 400 ms delay per line; replies are awaited for up to 5 s.
        startWith({"--line-delay", "400", "--rate-factor", "20"});
        QElapsedTimer sent;
        sent.start();
        QVERIFY(m_device.write(VersionQuery + sentences({"$PQLX,Q,CFG,8117,,,"})));
        QCOMPARE(m_device.replies(2, 5000), (QByteArrayList{VersionM2, "$PQLX,R,CFG,8117,1234,1000,4*3B"}));
        // Both replies are counted from the write, so the first cannot come sooner than the delay.
        QVERIFY2(sent.elapsed() >= 400, qPrintable(QString::number(sent.elapsed())));
        QVERIFY(m_sim.commandTaken("line-delay 0"));
        QVERIFY(m_device.write(VersionQuery));
        QCOMPARE(m_device.replies(1), QByteArrayList{VersionM2});
        // A negative delay is refused and only noted.
        m_sim.command("line-delay -1");
        QVERIFY(m_sim.waitForLog("note", "unknown command: line-delay -1"));
    }

    // Configuration and property replies report a knob's raw value fields, blank ones too.
    void replyValueKnobs()
    {
        // "183,2000=300" sets item 2000 of CFG 183, "31,7=" leaves item 7's value blank, and
        // "109=x" sets property 109; property 110 keeps its factory value.
        startWith({"--cfg-value", "183,2000=300", "--cfg-value", "31,7=", "--epv-value", "109=x"});
        // Asking for item 2000 alone draws one CFG 183 reply, so four replies come in all.
        QVERIFY(m_device.write(sentences({"$PQLX,Q,CFG,183,2000,,", "$PQLX,Q,CFG,31,,,", "!AIAIQ,EPV"})));
        QCOMPARE(withoutChecksums(m_device.replies(4)),
                 (QByteArrayList{"$PQLX,R,CFG,183,2000,300,", "$PQLX,R,CFG,31,7,,", "$AIEPV,R,AI,123456789,109,x",
                                 "$AIEPV,R,AI,123456789,110,76"}));
    }

    // Scans find the access points of the file; the module's lines are plain text, however
    // they begin and however long they are.
    void accessPointsKnob()
    {
        // The directory, and with it the file, lives until the test ends, after the simulator has
        // been started with the file's name.
        QTemporaryDir dir;
        QFile file(dir.filePath("access-points.txt"));
        const QByteArray longName(5000, 'L');
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The lines end in CR LF and in LF alone, one name starts with "$", one is 5000 characters
        // long, and the third line's name and password hold ^2C escapes.
        file.write("$ailors Wifi,0C:80:63:1A:2B:12,1,-60,NONE,\r\n" + longName
                   + ",0C:80:63:1A:2B:13,6,-70,WPA2-PSK,pw\nQuay^2C02:1a:7e:10:00:09^2C1^2C-9^2CNONE,"
                     "0C:80:63:1A:2B:14,6,-82,WPA2-PSK,pass^2Cword\n");
        file.close();
        // The access-points file is read at start.
        startWith({"--model", "2", "--rate-factor", "20", "--access-points", file.fileName()});
        QVERIFY(m_device.write(SwitchOn));
        QCOMPARE(m_device.replies(1), QByteArrayList{"+ok"});
        QVERIFY(m_device.write("AT+SCAN\n"));
        // Each scan line shows an access point's first five fields, without its password; the
        // third line's name is the text with its commas restored.
        QCOMPARE(m_device.replies(5), (QByteArrayList{">AT+SCAN", "+ok=", "$ailors Wifi,0C:80:63:1A:2B:12,1,-60,NONE",
                                                      longName + ",0C:80:63:1A:2B:13,6,-70,WPA2-PSK",
                                                      "Quay,02:1a:7e:10:00:09,1,-9,NONE,0C:80:63:1A:2B:14,6,-82,WPA2-PSK"}));
        // A field's "^hh" is its byte: the name and the password with their commas.
        QVERIFY(m_device.write("AT+STA=Quay,02:1a:7e:10:00:09,1,-9,NONE\nAT+SECMODE=WPA2-PSK\nAT+PSK=2,pass,word\n"
                               "AT+WAPPLY\nAT+STALINK\n"));
        // Five commands each draw an echo and an answer; index 9 is the link answer, which names
        // the joined access point's BSSID in lower case.
        QCOMPARE(m_device.replies(10).value(9), QByteArray("+ok=0c:80:63:1a:2b:14,Quay,02:1a:7e:10:00:09,1,-9,NONE"));
    }

    // The module answers late by the delay, its echo at once; the delay is a knob on stdin too.
    void wifiAnswerDelayKnob()
    {
        // Started in pass-through with a 400 ms answer delay.
        startWith({"--model", "2", "--rate-factor", "20", "--passthrough", "--wifi-answer-delay", "400"});
        QVERIFY(m_device.write("AT+WLANEN\nAT+VER\n"));
        // The echo of the first command comes at once; timing starts after it arrives.
        QCOMPARE(m_device.replies(1), QByteArrayList{">AT+WLANEN"});
        QElapsedTimer echoed;
        echoed.start();
        // The bound is 300 ms rather than 400 because the timer starts only after the echo has
        // been read.
        QCOMPARE(m_device.replies(3, 5000), (QByteArrayList{"+ok=1", ">AT+VER", "+ok=SIM-WIFI 1.0.3"}));
        QVERIFY2(echoed.elapsed() >= 300, qPrintable(QString::number(echoed.elapsed())));
        // Once the delay is set to 0 on stdin, echo and answer come together.
        QVERIFY(m_sim.commandTaken("wifi-answer-delay 0"));
        QVERIFY(m_device.write("AT+WLANEN\n"));
        QCOMPARE(m_device.replies(2), (QByteArrayList{">AT+WLANEN", "+ok=1"}));
    }

    // A module that says nothing, answers every other line, never ends its reply, or holds its
    // answers until let go: its echo and answers line by line, then back to NMEA mode.
    void wifiModuleKnobs_data()
    {
        // Arguments, module commands sent, replies in order, whether the module keeps talking, and
        // the answers held until one step of "wifi-hold".
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArrayList>("replies");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QByteArrayList>("letGo");
        // A silent module gives neither echoes nor answers.
        QTest::newRow("silent") << QStringList{"--wifi-silent"} << QByteArray("AT+WLANEN\nAT+VER\n")
                                << QByteArrayList() << false << QByteArrayList();
        // With --wifi-half the middle command is echoed but never answered.
        QTest::newRow("half") << QStringList{"--wifi-half"} << QByteArray("AT+WLANEN\nAT+OPMODE\nAT+VER\n")
                              << QByteArrayList{">AT+WLANEN", "+ok=1", ">AT+OPMODE", ">AT+VER", "+ok=SIM-WIFI 1.0.3"}
                              << false << QByteArrayList();
        // An endless reply keeps producing lines, so the quiet check is skipped.
        QTest::newRow("endless") << QStringList{"--wifi-endless"} << QByteArray("AT+WLANEN\n")
                                 << QByteArrayList{">AT+WLANEN", "wlan0: link check 1", "wlan0: link check 2"} << true
                                 << QByteArrayList();
        // With no knob at start, the hold set in the test keeps "+ok=1" back until one step.
        QTest::newRow("held") << QStringList() << QByteArray("AT+WLANEN\n") << QByteArrayList{">AT+WLANEN"} << false
                              << QByteArrayList{"+ok=1"};
    }

    void wifiModuleKnobs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArrayList, replies);
        QFETCH(bool, goesOn);
        QFETCH(QByteArrayList, letGo);
        startWith(QStringList{"--model", "2", "--rate-factor", "20", "--passthrough"} + arguments);
        // The hold is set before anything is written, so the first answer is already held.
        if (!letGo.isEmpty()) {
            QVERIFY(m_sim.commandTaken("wifi-hold on"));
        }
        QVERIFY(m_device.write(sent));
        QCOMPARE(m_device.replies(replies.size()), replies);
        // An endless module goes on talking, so only the other rows must stay quiet for 300 ms.
        if (!goesOn)
            QCOMPARE(m_device.replies(1, 300), QByteArrayList());
        if (!letGo.isEmpty()) {
            // Let go, and the next answer held again until the hold is off.
            m_sim.command("wifi-hold step");
            // One step lets the held answer out.
            QCOMPARE(m_device.replies(letGo.size()), letGo);
            QVERIFY(m_device.write("AT+VER\n"));
            // After a step the next answer is held again: two replies are asked for but only the
            // echo may come within a second.
            QCOMPARE(m_device.replies(2, 1000), QByteArrayList{">AT+VER"});
            // Turning the hold off lets the answer still held go out.
            m_sim.command("wifi-hold off");
            QCOMPARE(m_device.replies(1), QByteArrayList{"+ok=SIM-WIFI 1.0.3"});
        }
        // Back to NMEA mode: nothing of the module follows the device's answer.
        QVERIFY(m_device.write(SwitchOff));
        QByteArrayList left;
        // Module output may still come before the switch's answer, so replies are taken one at a
        // time, at most twenty, until "+ok" appears.
        for (int i = 0; i < 20 && !left.contains("+ok"); ++i)
            left += m_device.replies(1);
        // From the echo on, only the echo and "+ok" may follow.
        QCOMPARE(left.mid(left.indexOf(">AT+EXIT")), (QByteArrayList{">AT+EXIT", "+ok"}));
        m_device.drain(600);
        // A zero time-out expires at once, so only replies already buffered by the drain are
        // counted: none may follow.
        QCOMPARE(m_device.replies(1, 0), QByteArrayList());
    }

    // The switch back to NMEA mode ignored once or always, or answered in the device's other
    // words; its sentences go on once it is taken.
    void leaveKnobs_data()
    {
        // Arguments, a stdin command given before the first switch, how many switches are ignored,
        // and the answer of the one that is taken.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("ignored");
        QTest::addColumn<QByteArrayList>("answer");
        // "ignore-leave once" drops one switch; the next is answered as usual.
        QTest::newRow("the next one ignored") << QStringList() << QByteArray("ignore-leave once") << 1
                                              << QByteArrayList{">AT+EXIT", "+ok"};
        // Every switch is ignored: three are tried and the test ends there.
        QTest::newRow("every one ignored") << QStringList{"--ignore-leave"} << QByteArray() << 3 << QByteArrayList();
        // The switch is answered with one line in the device's other words instead of the echo and
        // "+ok".
        QTest::newRow("answered [WIFI]") << QStringList{"--leave-answer", "wifi"} << QByteArray() << 0
                                         << QByteArrayList{"[WIFI] Exit configuration mode"};
        // No answer line at all; only the sentences that follow show the switch was taken.
        QTest::newRow("answered by its sentences") << QStringList() << QByteArray("leave-answer none") << 0
                                                   << QByteArrayList();
    }

    void leaveKnobs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, command);
        QFETCH(int, ignored);
        QFETCH(QByteArrayList, answer);
        startWith(QStringList{"--model", "2", "--rate-factor", "20", "--passthrough"} + arguments);
        if (!command.isEmpty()) {
            QVERIFY(m_sim.commandTaken(command));
        }
        // In pass-through nothing comes unasked, so after an ignored switch lines() must stay
        // empty.
        for (int i = 0; i < ignored; ++i) {
            QVERIFY(m_device.write(SwitchOff));
            m_device.drain(300);
            QCOMPARE(m_device.lines(), QByteArrayList());
        }
        // The note count is awaited for up to 5 s because the log is read separately from the
        // device.
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.loggedCount("note", "switch back to NMEA mode ignored"), ignored, 5000);
        if (ignored == 3)
            return;
        // With an empty answer expected, replies(0) returns at once and the drain below does the
        // waiting.
        QVERIFY(m_device.write(SwitchOff));
        QCOMPARE(m_device.replies(answer.size()), answer);
        m_device.drain(600);
        QVERIFY(!m_device.lines().isEmpty());
        // The last line is traffic, so sentences have started again after the switch.
        QVERIFY(isTraffic(m_device.lines().last()));
    }

    // The Wi-Fi module of m2 in pass-through: the switch, queries, setters, a scan, joins that
    // fail and succeed, the leave SSID, factory settings, and back to NMEA.
    void wifiDialogue()
    {
        // The steps run in order and each depends on the state left by those before it.
        startWith({"--model", "2", "--rate-factor", "20"});
        // Each step: the bytes written and the replies they must draw before the next step is
        // written.
        const struct
        {
            QByteArray sent;
            QByteArrayList replies;
        } steps[] = {
            {SwitchOn, {"+ok"}},
            {"AT+WLANEN\n", {">AT+WLANEN", "+ok=1"}},
            {"AT+PSK\n", {">AT+PSK", "+ok=2,sim-ap-2024"}},
            {"AT+APSSID=Deck Hand\n", {">AT+APSSID=Deck Hand", "+ok"}},
            {"AT+APSSID\n", {">AT+APSSID", "+ok=Deck Hand"}},
            {"AT+VER=9.9\n", {">AT+VER=9.9", "+err"}},
            {"AT+NONSENSE\n", {">AT+NONSENSE", "+err"}},
            {"AT+STALINK\n", {">AT+STALINK", "+ok=Not-Associated"}},
            {"AT+SCAN\n",
             {">AT+SCAN", "+ok=", "Terrace Marina,0C:80:63:1A:2B:01,6,-48,WPA2-PSK", "Harbour Cafe,0C:80:63:1A:2B:02,1,-67,NONE",
              ",0C:80:63:1A:2B:03,11,-72,WPA2-PSK", "Terrace Marina,0C:80:63:1A:2B:04,11,-61,WPA2-PSK",
              "Quay 4 Office,0C:80:63:1A:2B:05,3,-80,WPA-PSK"}},
            {"WiFiScanEnd\n", {">WiFiScanEnd"}},
            {"AT+STA=Terrace Marina\nAT+SECMODE=WPA2-PSK\nAT+PSK=2,wrong\nAT+WAPPLY\nAT+STALINK\n",
             {">AT+STA=Terrace Marina", "+ok", ">AT+SECMODE=WPA2-PSK", "+ok", ">AT+PSK=2,wrong", "+ok", ">AT+WAPPLY",
              "+ok", ">AT+STALINK", "+ok=Not-Associated"}},
            {"AT+STA=Terrace Marina\nAT+SECMODE=WPA2-PSK\nAT+PSK=2,marina-guest\nAT+WAPPLY\nAT+STALINK\n",
             {">AT+STA=Terrace Marina", "+ok", ">AT+SECMODE=WPA2-PSK", "+ok", ">AT+PSK=2,marina-guest", "+ok",
              ">AT+WAPPLY", "+ok", ">AT+STALINK", "+ok=0c:80:63:1a:2b:01,Terrace Marina"}},
            // The join's security and password are not the access point's own.
            {"AT+SECMODE\nAT+PSK\n", {">AT+SECMODE", "+ok=WPA2-PSK", ">AT+PSK", "+ok=2,sim-ap-2024"}},
            {"AT+STA=#72904%+*K318D?\nAT+SECMODE=NONE\nAT+WAPPLY\nAT+STALINK\n",
             {">AT+STA=#72904%+*K318D?", "+ok", ">AT+SECMODE=NONE", "+ok", ">AT+WAPPLY", "+ok", ">AT+STALINK",
              "+ok=Not-Associated"}},
            {"AT+STA=Harbour Cafe\nAT+SECMODE=NONE\nAT+WAPPLY\nAT+STALINK\n",
             {">AT+STA=Harbour Cafe", "+ok", ">AT+SECMODE=NONE", "+ok", ">AT+WAPPLY", "+ok", ">AT+STALINK",
              "+ok=0c:80:63:1a:2b:02,Harbour Cafe"}},
            {"AT+FACTDEF\nAT+APPLY\n",
             {">AT+FACTDEF", "+ok", ">AT+APPLY", "+ok", "br0: port 2(ath0) entering learning state"}},
            {"AT+APSSID\nAT+STALINK\n", {">AT+APSSID", "+ok=AIS-SIM-0002", ">AT+STALINK", "+ok=Not-Associated"}},
            {"$PDBG,163,0,,,,,,*15\n", {">AT+EXIT", "+ok"}},
            {VersionQuery, {VersionM2}},
        };
        // Each step waits for exactly its own replies, so an extra line would show up as the first
        // reply of the next step.
        for (const auto& step : steps) {
            QVERIFY(m_device.write(step.sent));
            QCOMPARE(m_device.replies(step.replies.size()), step.replies);
            // Right after the switch on, 300 ms of draining must add no line, traffic included.
            if (step.sent == SwitchOn) {
                // No traffic in pass-through.
                const int before = m_device.lines().size();
                m_device.drain(300);
                QCOMPARE(m_device.lines().size(), before);
            }
        }
        // After the last step, NMEA traffic is flowing again.
        m_device.drain(300);
        QVERIFY(isTraffic(m_device.lines().last()));
        // The log shows each line as it came and went, line ends included.
        QVERIFY(m_sim.waitForLog("in", "AT+WLANEN\\n"));
        QVERIFY(m_sim.waitForLog("out", "+ok=1\\r\\n"));
    }

    // Cut at random bytes, between CR and LF too, the lines still arrive whole and intact.
    void splitKnobKeepsLinesWhole()
    {
        // A fixed seed gives the same cuts each run; this test uses a rate factor of 5.
        startWith({"--split", "--seed", "7", "--rate-factor", "5"});
        QVERIFY(m_device.write(VersionQuery));
        int midLine = 0;
        int betweenCrAndLf = 0;
        QDeadlineTimer deadline(10000);
        // Bytes are read here rather than by replies() so each piece can be seen before take()
        // joins the pieces into lines; up to 60 lines are read or 10 s spent.
        while (m_device.lines().size() < 60 && !deadline.hasExpired()) {
            const QByteArray piece = m_device.readOnce(50);
            if (piece.isEmpty())
                continue;
            // A piece not ending in LF was cut inside a line, and one ending in CR was cut between
            // CR and LF.
            midLine += piece.endsWith('\n') ? 0 : 1;
            betweenCrAndLf += piece.endsWith('\r') ? 1 : 0;
            m_device.take(piece);
        }
        QVERIFY(midLine > 0);
        QVERIFY(betweenCrAndLf > 0);
        for (const QByteArray& line : m_device.lines()) {
            QByteArray text;
            // Each joined line must hold exactly one LF, after its CR, and carry a valid checksum.
            QVERIFY2(line.endsWith("\r\n") && line.count('\n') == 1, line.constData());
            QVERIFY2(Sentence::check(line.chopped(2), &text) == Sentence::CHECK_RESULT::VALID, line.constData());
        }
        // The version reply sits among the lines already read and is handed out from the buffer.
        QCOMPARE(m_device.replies(1), QByteArrayList{VersionM2});
    }

    void unplugHangsTheLinkUp()
    {
        startWith({});
        // The device end sees the hang-up, and the log shows the unplug.
        m_sim.command("unplug");
        QVERIFY(m_device.waitForHangUp(5000));
        QVERIFY(m_sim.waitForLog("note", "unplugged"));
    }

    // The program may close the port and open it again: the device is still there.
    void survivesAReconnect()
    {
        startWith({});
        // Closed and opened again on the same path, with the buffered lines kept.
        m_device.close();
        QVERIFY(m_device.open(m_sim.devicePath()));
        QVERIFY(m_device.write(VersionQuery));
        QCOMPARE(m_device.replies(1), QByteArrayList{VersionM2});
    }

    void talksOnAGivenPort()
    {
        // The pty pair's device path is given with --port; without socat the test is skipped.
        QTemporaryDir dir;
        TestEnv::PtyPair pty;
        if (!pty.start(dir.path()))
            QSKIP("socat is not there");
        QVERIFY(m_sim.start({"--port", pty.devicePath(), "--model", "1"}));
        // The simulator reports the path it was given.
        QCOMPARE(m_sim.devicePath(), pty.devicePath());
        QVERIFY(pty.write(VersionQuery));
        // Never opened: it is used only to split the bytes read through the pty pair into lines.
        DeviceEnd reader;
        QDeadlineTimer deadline(5000);
        // The version line is looked for with its CR LF; the loop fails as soon as the 5 s
        // deadline passes.
        while (!reader.lines().contains(VersionM1 + "\r\n")) {
            QVERIFY(!deadline.hasExpired());
            reader.take(pty.read(1, 50));
        }
    }

    // A model the program does not know, then "model 2" on stdin: the next probe finds m2.
    void modelChangesOnStdin()
    {
        startWith({"--model", "0"});
        QVERIFY(m_device.write(VersionQuery));
        // The unknown model's version reply carries the name SIM-X9.
        QVERIFY(m_device.replies(1).value(0).contains(",SIM-X9,"));
        m_sim.command("model 2");
        QVERIFY(m_sim.waitForLog("note", "now model 2"));
        QVERIFY(m_device.write(VersionQuery));
        QCOMPARE(m_device.replies(1), QByteArrayList{VersionM2});
    }

    // A switch turned on and off on stdin; an unknown command is only noted.
    void knobsOnStdin()
    {
        startWith({"--rate-factor", "20"});
        m_sim.command("bad-checksums on");
        // Waiting for this refusal means both stdin commands were handled in order, so the bad
        // checksums are on before the query is written.
        m_sim.command("bad-checksums sideways");
        QVERIFY(m_sim.waitForLog("note", "unknown command: bad-checksums sideways"));
        QVERIFY(m_device.write(VersionQuery));
        QCOMPARE(m_device.replies(1), QByteArrayList{"$AIVER,1,1,AI,SIM,0000002,223456789,2,Q-375,2.00,0*1F"});
        // Each of these three commands is refused on stdin with an unknown-command note.
        for (const QByteArray& refused : {QByteArray("own-interval 0"), QByteArray("gnss-talker gp"),
                                          QByteArray("gnss-sentences GGA,ZDA")}) {
            m_sim.command(refused);
            QVERIFY(m_sim.waitForLog("note", "unknown command: " + refused));
        }
        // After turning the knob off, the same query gets the valid reply again.
        QVERIFY(m_sim.commandTaken("bad-checksums off"));
        QVERIFY(m_device.write(VersionQuery));
        QCOMPARE(m_device.replies(1), QByteArrayList{VersionM2});
    }

    void silenceSendsNothing()
    {
        // The reply is logged as not sent, and nothing at all, traffic included, reaches the
        // device.
        startWith({"--silence", "--rate-factor", "20"});
        QVERIFY(m_device.write(VersionQuery));
        QVERIFY(m_sim.waitForLog("note", "silent, not sent: $AIVER"));
        m_device.drain(300);
        QCOMPARE(m_device.lines(), QByteArrayList());
    }

    // Each simulated second: GGA, RMC, GSA and three GSV, the own vessel's position report on A
    // and B in turn (every 30th second followed by its static report), and the three targets,
    // all moving; each line CR LF, at most 199 characters.
    void trafficEachSecond()
    {
        startWith({"--rate-factor", "20"});
        QDeadlineTimer deadline(10000);
        QVector<QByteArrayList> groups;
        // The groups are rebuilt from all lines on each pass, a new one at each GGA; lines before
        // the first GGA are dropped.
        while (groups.size() < 5 && !deadline.hasExpired()) {
            m_device.drain(50);
            groups.clear();
            for (const QByteArray& line : m_device.lines()) {
                if (line.startsWith("$GPGGA"))
                    groups.append(QByteArrayList());
                if (!groups.isEmpty())
                    groups.last() += line.chopped(2);
            }
        }
        // The last group may still be arriving, so it is dropped, leaving at least four whole
        // seconds.
        groups.removeLast();
        QVERIFY(groups.size() >= 4);

        // The simulator runs as model 2 by default, so the own vessel's MMSI comes from that
        // section.
        const uint32_t ownMmsi = m_factory.value(ModelSection(2), "mmsi").toUInt();
        QSet<uint32_t> targetMmsis;
        // Each target entry begins with its MMSI before the first comma.
        for (const QByteArray& target : m_factory.values("traffic", "target"))
            targetMmsis.insert(target.split(',').first().toUInt());
        QByteArrayList previousPosition;
        char previousChannel = 0;
        for (const QByteArrayList& group : groups) {
            QByteArrayList kinds;
            QSet<uint32_t> seen;
            for (const QByteArray& line : group) {
                QByteArray text;
                // The +2 counts the CR LF removed when the groups were built.
                QVERIFY2(line.size() + 2 <= Sentence::MaxLineLength, line.constData());
                QCOMPARE(Sentence::check(line, &text), Sentence::CHECK_RESULT::VALID);
                const QByteArrayList fields = text.split(',');
                kinds += fields[0];
                if (fields[0] == "!AIVDO" || fields[0] == "!AIVDM") {
                    // Field 5 holds the six-bit payload; bits 0 to 5 give the type and bits 8 to
                    // 37 the MMSI.
                    const SixBitReader bits(fields[5]);
                    const uint32_t type = bits.unsignedField(0, 6);
                    // A static part must come from the own vessel and on the channel of its last
                    // position report.
                    if (type == StaticReportType) {
                        QCOMPARE(fields[0], QByteArray("!AIVDO"));
                        QCOMPARE(fields[4].at(0), previousChannel);
                        kinds.last() = "static";
                        continue;
                    }
                    // Own position reports are type 18 and targets type 1.
                    QCOMPARE(type, fields[0] == "!AIVDO" ? 18u : 1u);
                    seen.insert(bits.unsignedField(8, 30));
                }
                if (fields[0] == "!AIVDO") {
                    // The own reports alternate between channels A and B from one second to the
                    // next; previousChannel carries over between groups, and the first group
                    // checks against 0, which either channel passes.
                    QVERIFY(fields[4] == "A" || fields[4] == "B");
                    QVERIFY(fields[4].at(0) != previousChannel);
                    previousChannel = fields[4].at(0);
                }
            }
            // A second with a static report has both its parts, counted as two "static" entries.
            const QByteArrayList statics = kinds.contains("static") ? QByteArrayList{"static", "static"} : QByteArrayList();
            QCOMPARE(kinds, QByteArrayList({"$GPGGA", "$GPRMC", "$GPGSA", "$GPGSV", "$GPGSV", "$GPGSV", "!AIVDO"})
                                + statics + QByteArrayList({"!AIVDM", "!AIVDM", "!AIVDM"}));
            // Every target and the own vessel each report once per second.
            QCOMPARE(seen, targetMmsis + QSet<uint32_t>{ownMmsi});
            // GGA fields 2 to 5, latitude and longitude with their hemispheres, must change each
            // second.
            const QByteArrayList position = group.first().split(',').mid(2, 4);
            QVERIFY(position != previousPosition);
            previousPosition = position;
        }

        m_sim.command("count");
        // The count command prints one line of four words on stdout; "sent", the count sent and
        // the fourth word "0" are checked.
        const QByteArrayList counts = m_sim.stdoutLine().split(' ');
        QCOMPARE(counts.size(), 4);
        QCOMPARE(counts[0], QByteArray("sent"));
        // The simulator may have sent lines not yet read, so its count can only be at least the
        // number read.
        QVERIFY(counts[1].toInt() >= m_device.lines().size());
        QCOMPARE(counts[3], QByteArray("0"));
    }

    // The GNSS receiver's states, set on stdin or at start: each second's GNSS sentences by
    // formatter and status (GGA quality, RMC status, GSA mode and PRNs in use), the position
    // fields filled in every GGA and RMC; the AIS traffic goes on in each.
    void gnssReceiverStates_data()
    {
        // Arguments, a stdin command, and the GNSS summary of one second in order, where GGA, RMC
        // and GSA carry their status fields.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArrayList>("gnss");
        const QByteArrayList sky{"$GPGSV", "$GPGSV", "$GPGSV"};
        // "$GPGSA 3 7" reads as GSA mode 3 with seven of its twelve PRN fields filled.
        QTest::newRow("fix") << QStringList() << QByteArray("gnss fix")
                             << QByteArrayList{"$GPGGA 1", "$GPRMC A", "$GPGSA 3 7"} + sky;
        // A silent receiver sends no GNSS sentences, but AIS traffic still flows.
        QTest::newRow("silent") << QStringList() << QByteArray("gnss silent") << QByteArrayList();
        QTest::newRow("no fix") << QStringList() << QByteArray("gnss no-fix")
                                << QByteArrayList{"$GPGGA 0", "$GPRMC V", "$GPGSA 1 0"} + sky;
        QTest::newRow("RMC void beside a 3D GSA") << QStringList() << QByteArray("gnss rmc-void")
                                                  << QByteArrayList{"$GPRMC V", "$GPGSA 3 7"} + sky;
        // The same state set by --gnss at start, with no stdin command.
        QTest::newRow("no fix from the start") << QStringList{"--gnss", "no-fix"} << QByteArray()
                                               << QByteArrayList{"$GPGGA 0", "$GPRMC V", "$GPGSA 1 0"} + sky;
        QTest::newRow("RMC and GSA passed on") << QStringList() << QByteArray("gnss-sentences RMC,GSA")
                                               << QByteArrayList{"$GPRMC A", "$GPGSA 3 7"};
    }

    void gnssReceiverStates()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, command);
        QFETCH(QByteArrayList, gnss);
        startWith(arguments + QStringList{"--rate-factor", "20"});
        if (!command.isEmpty()) {
            QVERIFY(m_sim.commandTaken(command));
        }
        // After the drain, only lines from here on are looked at.
        m_device.drain(100);
        const int from = m_device.lines().size();
        // Lines between the own position reports that follow: the AIS reports of a second, then
        // the GNSS sentences of the next.
        QList<int> ownReports;
        QDeadlineTimer deadline(10000);
        // The indexes are rebuilt from the start point on each pass until three own position
        // reports are found or 10 s pass.
        while (ownReports.size() < 3 && !deadline.hasExpired()) {
            m_device.drain(50);
            ownReports.clear();
            for (int i = from; i < m_device.lines().size(); ++i) {
                const QByteArrayList fields = m_device.lines()[i].split(',');
                // Static parts are also VDO sentences and are skipped by their type.
                if (fields[0] == "!AIVDO" && SixBitReader(fields.value(5)).unsignedField(0, 6) != StaticReportType)
                    ownReports += i;
            }
        }
        QVERIFY(ownReports.size() >= 3);
        QByteArrayList second;
        // The lines between the second and third reports hold the AIS reports of one second, then
        // the GNSS sentences of the next, well after the command took effect.
        for (int i = ownReports[1]; i < ownReports[2]; ++i)
            second += m_device.lines()[i].chopped(2);
        QByteArrayList seen;
        for (const QByteArray& text : withoutChecksums(second)) {
            const QByteArrayList fields = text.split(',');
            if (fields[0] == "$GPGGA" || fields[0] == "$GPRMC") {
                // The position is filled in each state: GGA field 2 and RMC field 3 are the
                // latitude.
                QVERIFY2(!fields.value(fields[0] == "$GPGGA" ? 2 : 3).isEmpty(), text.constData());
                // GGA field 6 and RMC field 2 give the quality and the status.
                seen += fields[0] + ' ' + fields.value(fields[0] == "$GPGGA" ? 6 : 2);
            } else if (fields[0] == "$GPGSA") {
                int used = 0;
                // Fields 3 to 14 are GSA's twelve PRN slots; the filled ones are counted.
                for (int field = 3; field <= 14; ++field)
                    used += fields.value(field).isEmpty() ? 0 : 1;
                seen += fields[0] + ' ' + fields.value(2) + ' ' + QByteArray::number(used);
            } else if (fields[0].startsWith("$GP")) {
                seen += fields[0];
            }
        }
        QCOMPARE(seen, gnss);
    }

    // Its traffic printed without a terminal, second by second: the GNSS sentences passed on,
    // with their talker, and the own vessel's position report at its interval on A and B in
    // turn, with a position only while the receiver has a fix; its static report every 30 s.
    void printedTraffic_data()
    {
        // Arguments, the GNSS formatters of every second, the own report interval in seconds, and
        // whether the reports carry a position.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArrayList>("gnss"); // of every second
        QTest::addColumn<int>("ownInterval");
        QTest::addColumn<bool>("positioned");
        const QByteArrayList all{"$GPGGA", "$GPRMC", "$GPGSA", "$GPGSV", "$GPGSV", "$GPGSV"};
        QTest::newRow("as it starts") << QStringList() << all << 1 << true;
        QTest::newRow("GN talker without GSA")
            << QStringList{"--gnss-talker", "GN", "--gnss-sentences", "GGA,RMC,GSV"}
            << QByteArrayList{"$GNGGA", "$GNRMC", "$GNGSV", "$GNGSV", "$GNGSV"} << 1 << true;
        QTest::newRow("RMC only") << QStringList{"--gnss-sentences", "RMC"} << QByteArrayList{"$GPRMC"} << 1 << true;
        QTest::newRow("GGA only") << QStringList{"--gnss-sentences", "GGA"} << QByteArrayList{"$GPGGA"} << 1 << true;
        QTest::newRow("none passed on, the receiver fixed")
            << QStringList{"--gnss-sentences", "none"} << QByteArrayList() << 1 << true;
        QTest::newRow("own report every 30 s") << QStringList{"--own-interval", "30"} << all << 30 << true;
        // Over seconds 0 to 360 a 180 s interval reports at 0, 180 and 360.
        QTest::newRow("own report every 180 s") << QStringList{"--own-interval", "180"} << all << 180 << true;
        QTest::newRow("receiver silent") << QStringList{"--gnss", "silent"} << QByteArrayList() << 1 << false;
        QTest::newRow("receiver without a fix")
            << QStringList{"--gnss", "no-fix"} << all << 1 << false;
    }

    void printedTraffic()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArrayList, gnss);
        QFETCH(int, ownInterval);
        QFETCH(bool, positioned);
        // 361 seconds give second 0 to second 360, so each interval tested, 180 s included,
        // reports at both ends.
        constexpr int Seconds = 361;
        // The simulator runs without a terminal and its printed lines come back grouped by second.
        const QList<QByteArrayList> traffic = TestEnv::SimProcess::printedTraffic(arguments, Seconds);
        QCOMPARE(traffic.size(), Seconds);
        const uint32_t ownMmsi = m_factory.value(ModelSection(2), "mmsi").toUInt();
        // 181 × 600000 = 108600000, the longitude a report carries when it has no position.
        constexpr uint32_t LongitudeNotAvailable = 181 * 600000;
        int reports = 0;
        for (int second = 0; second < Seconds; ++second) {
            QByteArrayList formatters;
            QByteArrayList own;
            for (const QByteArray& line : traffic[second]) {
                QVERIFY2(line.endsWith("\r\n"), line.constData());
                QByteArray text;
                QCOMPARE(Sentence::check(line.chopped(2), &text), Sentence::CHECK_RESULT::VALID);
                const QByteArrayList fields = text.split(',');
                // Sentences starting with $ are GNSS; VDO lines are the own vessel's position
                // report and static parts.
                if (fields[0].startsWith('$'))
                    formatters += fields[0];
                else if (fields[0] == "!AIVDO")
                    own += text;
            }
            const QString at = QStringLiteral("second %1").arg(second);
            QVERIFY2(formatters == gnss, qPrintable(at + ": " + formatters.join(' ')));
            // Second 0 and every 30th after it carry the two static parts besides the position
            // report: with a 30 s interval, second 60 has three VDO lines.
            const int statics = second % 30 == 0 ? 2 : 0;
            const bool reported = second % ownInterval == 0;
            QVERIFY2(own.size() == statics + (reported ? 1 : 0), qPrintable(at));
            if (!reported)
                continue;
            // The position report comes before the static parts, so the first VDO line of a second
            // is it.
            const QByteArrayList fields = own.first().split(',');
            const SixBitReader bits(fields[5]);
            QCOMPARE(bits.unsignedField(0, 6), 18u);
            QCOMPARE(bits.unsignedField(8, 30), ownMmsi);
            // Bits 57 to 84 hold the longitude.
            QCOMPARE(bits.unsignedField(57, 28) != LongitudeNotAvailable, positioned);
            // Channels alternate by report, not by second: with a 30 s interval second 0 is on A
            // and second 30 on B.
            QCOMPARE(fields[4], QByteArray(reports % 2 == 0 ? "A" : "B"));
            ++reports;
        }
    }

    // The own vessel's static report, message 24 part A (name) then part B (type, call sign,
    // dimensions) of the programmed vessel, right after its position report, every 30 seconds.
    void ownStaticReportEvery30Seconds()
    {
        // A high rate factor lets two static reports, 30 simulated seconds apart, arrive within
        // the 10 s deadline.
        startWith({"--rate-factor", "200"});
        QDeadlineTimer deadline(10000);
        QList<int> reportSeconds; // the second, counted in GGA sentences, of each part A
        QList<SixBitReader> parts;
        while (reportSeconds.size() < 2 && !deadline.hasExpired()) {
            m_device.drain(50);
            reportSeconds.clear();
            parts.clear();
            // Starts at -1 and rises at each GGA, so lines of the first second count as second 0.
            int second = -1;
            QByteArray previous;
            for (const QByteArray& line : m_device.lines()) {
                QByteArray text;
                if (Sentence::check(line.chopped(2), &text) != Sentence::CHECK_RESULT::VALID)
                    continue;
                // A bool added to an int counts 1 for each GGA.
                second += text.startsWith("$GPGGA");
                const QByteArrayList fields = text.split(',');
                // Any line but a static part becomes the previous line for the next check.
                if (fields[0] != "!AIVDO" || SixBitReader(fields[5]).unsignedField(0, 6) != StaticReportType) {
                    previous = text;
                    continue;
                }
                const SixBitReader bits(fields[5]);
                // Bits 38 and 39 hold the part number: 0 for A, 1 for B.
                const uint32_t part = bits.unsignedField(38, 2);
                // Part A must follow the position report (type 18), and part B must follow part A
                // (type 24).
                QCOMPARE(SixBitReader(previous.split(',').value(5)).unsignedField(0, 6), part == 0 ? 18u : 24u);
                if (part == 0)
                    reportSeconds += second;
                parts += bits;
                previous = text;
            }
        }
        QVERIFY(reportSeconds.size() >= 2);
        QCOMPARE(reportSeconds[1] - reportSeconds[0], 30);

        const QByteArray section = ModelSection(2);
        const auto factory = [&](const char* key) { return m_factory.value(section, key); };
        // Six-bit characters: values below 32 map to 64 and up, so 1 gives 'A', while 32 and up
        // stand as they are, so 32 is a blank; trailing '@' and blanks are padding and are
        // dropped.
        const auto text = [](const SixBitReader& bits, int start, int characters) {
            QByteArray read;
            for (int i = 0; i < characters; ++i) {
                const uint32_t c = bits.unsignedField(start + 6 * i, 6);
                read += char(c < 32 ? c + 64 : c);
            }
            while (read.endsWith('@') || read.endsWith(' '))
                read.chop(1);
            return read;
        };
        // The first part A and the part B right after it.
        const SixBitReader& a = parts[0];
        const SixBitReader& b = parts[1];
        QCOMPARE(a.unsignedField(8, 30), factory("mmsi").toUInt());
        QCOMPARE(a.unsignedField(38, 2), 0u);
        // Part A holds the name as 20 characters from bit 40.
        QCOMPARE(text(a, 40, 20), factory("name"));
        QCOMPARE(b.unsignedField(8, 30), factory("mmsi").toUInt());
        QCOMPARE(b.unsignedField(38, 2), 1u);
        QCOMPARE(b.unsignedField(40, 8), factory("shiptype").toUInt());
        // Part B holds the type at bits 40 to 47 and the call sign as 7 characters from bit 90.
        QCOMPARE(text(b, 90, 7), factory("callsign"));
        // Dimensions A and B take 9 bits each from bit 132, C and D 6 bits each from bit 150.
        QCOMPARE(QList<uint32_t>({b.unsignedField(132, 9), b.unsignedField(141, 9), b.unsignedField(150, 6),
                                  b.unsignedField(156, 6)}),
                 QList<uint32_t>({factory("a").toUInt(), factory("b").toUInt(), factory("c").toUInt(),
                                  factory("d").toUInt()}));
    }

    // The station's link status in both of the module's wordings: its BSSID and the network's
    // name, or with the signal after them; the wording is a knob on stdin too.
    void linkWordings()
    {
        startWith({"--model", "2", "--rate-factor", "20", "--passthrough"});
        // Three commands, each echoed and answered "+ok", so six replies.
        const QByteArray join = "AT+STA=Harbour Cafe\nAT+SECMODE=NONE\nAT+WAPPLY\n";
        QVERIFY(m_device.write(join));
        QCOMPARE(m_device.replies(6).size(), 6);
        QVERIFY(m_device.write("AT+STALINK\n"));
        QCOMPARE(m_device.replies(2), (QByteArrayList{">AT+STALINK", "+ok=0c:80:63:1a:2b:02,Harbour Cafe"}));
        QVERIFY(m_sim.commandTaken("link-signal on"));
        QVERIFY(m_device.write("AT+STALINK\n"));
        // With link-signal on, the answer ends with the access point's signal, -67 as in the scan
        // list.
        QCOMPARE(m_device.replies(2), (QByteArrayList{">AT+STALINK", "+ok=0c:80:63:1a:2b:02,Harbour Cafe,-67"}));
        QVERIFY(m_sim.commandTaken("link-signal off"));
        QVERIFY(m_device.write("AT+STALINK\n"));
        QCOMPARE(m_device.replies(2), (QByteArrayList{">AT+STALINK", "+ok=0c:80:63:1a:2b:02,Harbour Cafe"}));
    }

    // The module's echo late by its delay, and its answer after it by the answer's delay; the
    // hold of the answers holds the echoes too when asked.
    void wifiEchoDelayKnob()
    {
        // A 400 ms echo delay; the answer follows the echo at once while its own delay is 0.
        startWith({"--model", "2", "--rate-factor", "20", "--passthrough", "--wifi-echo-delay", "400"});
        QElapsedTimer sent;
        sent.start();
        QVERIFY(m_device.write("AT+WLANEN\n"));
        QCOMPARE(m_device.replies(2, 5000), (QByteArrayList{">AT+WLANEN", "+ok=1"}));
        // 300 ms rather than 400 as a lower bound, leaving room for timing.
        QVERIFY2(sent.elapsed() >= 300, qPrintable(QString::number(sent.elapsed())));
        QVERIFY(m_sim.commandTaken("wifi-answer-delay 400"));
        sent.restart();
        QVERIFY(m_device.write("AT+VER\n"));
        QCOMPARE(m_device.replies(1, 5000), QByteArrayList{">AT+VER"});
        // Time until the echo arrives; the answer's delay is counted from it.
        const qint64 echoed = sent.elapsed();
        QVERIFY2(echoed >= 300, qPrintable(QString::number(echoed)));
        QCOMPARE(m_device.replies(1, 5000), QByteArrayList{"+ok=SIM-WIFI 1.0.3"});
        QVERIFY2(sent.elapsed() - echoed >= 300, qPrintable(QString::number(sent.elapsed() - echoed)));

        QVERIFY(m_sim.commandTaken("wifi-echo-delay 0"));
        QVERIFY(m_sim.commandTaken("wifi-answer-delay 0"));
        // With "wifi-hold echo" the echo is held as well as the answer.
        QVERIFY(m_sim.commandTaken("wifi-hold echo"));
        QVERIFY(m_device.write("AT+WLANEN\n"));
        QCOMPARE(m_device.replies(1, 300), QByteArrayList());
        // One step lets both the held echo and its answer out.
        QVERIFY(m_sim.commandTaken("wifi-hold step"));
        QCOMPARE(m_device.replies(2), (QByteArrayList{">AT+WLANEN", "+ok=1"}));
        // "wifi-hold on" holds answers only, so the echo of the next command comes at once.
        QVERIFY(m_sim.commandTaken("wifi-hold on"));
        QVERIFY(m_device.write("AT+VER\n"));
        QCOMPARE(m_device.replies(1), QByteArrayList{">AT+VER"});
        QVERIFY(m_sim.commandTaken("wifi-hold off"));
        QCOMPARE(m_device.replies(1), QByteArrayList{"+ok=SIM-WIFI 1.0.3"});
    }
};

// A QCoreApplication without a GUI provides the event loop that QTRY_COMPARE_WITH_TIMEOUT and the
// process handling run on.
QTEST_GUILESS_MAIN(TestSimTransponder)
#include "tst_simtransponder.moc"
