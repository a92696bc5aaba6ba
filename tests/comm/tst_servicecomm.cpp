/*
 * Tests CServiceComm's transmit queue with Qt Test: pacing by spacing, waiting for an expected
 * reply, dropping repeats, tracing, filing received data into the raw data handle, time-outs,
 * reset, and calls from other threads. FakeTransport records each written package together with
 * the fake clock at the moment of the write. makeLink gives an enabled link whose queue moves only
 * through tickAt, which sets the fake clock and then runs one timer round. init sets the clock to
 * 1000 and empties the log capture before each test, and cleanup clears the fake clock afterwards.
 */
#include "LogCapture.h"
#include "comm/CServiceComm.h"
#include "support/PortalTime.h"

#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <ctime>
#include <memory>
#include <thread>

using namespace COMM;

namespace {

// A transport whose link is a list: what it "writes" is recorded with the clock of the write.
class FakeTransport : public CServiceComm
{
public:
    explicit FakeTransport(RAWDATA_TYPE type, bool splitLines = false)
        : CServiceComm(settingWithSplit(splitLines), type)
    {
        // receiveFiling expects COMM_TYPE_SERIAL, as a char, for the second argument of a receive
        // signal.
        setCommType(COMM_TYPE_SERIAL);
        // Starts disabled, so each test or makeLink has to enable the link before appends are
        // queued.
        setEnable(false);
    }

    SCommConntProfile getProfile() override { return SCommConntProfile(); }

    // The bytes and the clock are recorded before writeOk is returned, so a failed write still
    // shows in sent; awaitedReply counts it that way.
    bool commTxPackageSender(STxPackage package) override
    {
        sent << QByteArray(package.data, package.len);
        sentAt << qint64(Portal::Time::Clock());
        return writeOk;
    }

    QByteArrayList sent;
    QList<qint64> sentAt;
    // Returned to the base class as the write result; tests set it false to make a write fail.
    bool writeOk = true;

private:
    // Only splitLines differs from the setting BuildConntLink produces; splitFlagCutsMessages is
    // the one test that turns it on.
    static COMM_CONNT_SETTING settingWithSplit(bool split)
    {
        COMM_CONNT_SETTING setting = BuildConntLink(0, U"fake", PRIMARY_POS_UNDEFINED, true);
        setting.splitLines = split;
        return setting;
    }
};

// An enabled transport whose queue only moves when the test ticks it.
std::unique_ptr<FakeTransport> makeLink(RAWDATA_TYPE type = RAWDATA_SENTENCE)
{
    auto link = std::make_unique<FakeTransport>(type);
    link->timerSetup(false);
    link->setEnable(true);
    return link;
}

// setData returns how many bytes it kept, capped at STxPackage::DataSize as oversizePackageIsCut
// shows; spacing defaults to STxPackage::DefaultSpacing.
STxPackage package(const QByteArray& text, int spacing = STxPackage::DefaultSpacing)
{
    STxPackage p;
    p.setData(text.constData(), size_t(text.size()));
    p.spacing = spacing;
    return p;
}

// The clock is set before the timer round so the queue's pacing and reply checks see time clock.
void tickAt(CServiceComm& link, qint64 clock)
{
    Portal::Time::SetFakeClock(quint64(clock));
    link.onTxDataTimer();
}

// Pops sentences until queueNextSentence returns false, so the handle's sentence queue is empty
// afterwards.
QByteArrayList drainSentences(CRawDataHandle* handle)
{
    QByteArrayList lines;
    std::string line;
    while (handle->queueNextSentence(&line))
        lines << QByteArray::fromStdString(line);
    return lines;
}

} // namespace

class TestServiceComm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LogCapture::start(); }
    void init()
    {
        Portal::Time::SetFakeClock(1000);
        // Discards lines logged by earlier tests, so each test's log comparisons see only its own
        // lines.
        LogCapture::take();
    }
    void cleanup() { Portal::Time::ClearFakeClock(); }

    // Each package's spacing is its wait after the previous write: spacings {100, 200, 200}
    // starting at 1000 give writes at 1000, 1200 and 1400. In the last row the clock starts at 30
    // and the first package leaves only at 130; ticks fall at 30 plus multiples of
    // TxTimerInterval, so that row needs the interval to divide 100.
    void pacing_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QList<int>>("spacings");
        QTest::addColumn<QList<qint64>>("sentAt");

        QTest::newRow("spacing 0 leaves on the same tick") << qint64(1000) << QList<int>{100, 0}
                                                            << QList<qint64>{1000, 1000};
        QTest::newRow("spacing 100 leaves on the next tick") << qint64(1000) << QList<int>{100, 100}
                                                              << QList<qint64>{1000, 1100};
        QTest::newRow("spacing 200 waits two ticks")
            << qint64(1000) << QList<int>{100, 200, 200} << QList<qint64>{1000, 1200, 1400};
        QTest::newRow("mixed") << qint64(1000) << QList<int>{100, 0, 100, 0}
                               << QList<qint64>{1000, 1000, 1100, 1100};
        QTest::newRow("negative spacing counts as 0") << qint64(1000) << QList<int>{100, -1}
                                                       << QList<qint64>{1000, 1000};
        QTest::newRow("first package waits until the clock reaches its spacing")
            << qint64(30) << QList<int>{100} << QList<qint64>{130};
    }

    void pacing()
    {
        QFETCH(qint64, start);
        QFETCH(QList<int>, spacings);
        QFETCH(QList<qint64>, sentAt);

        auto link = makeLink();
        for (int i = 0; i < spacings.size(); ++i) {
            STxPackage p = package(QByteArray::number(i), spacings[i]);
            link->appendToTxPackageQ(p, true);
        }
        // One second of ticks at TxTimerInterval steps is enough to send every row's packages,
        // which lets 131 check that the queue is empty.
        for (qint64 t = start; t <= start + 1000; t += CServiceComm::TxTimerInterval)
            tickAt(*link, t);
        QCOMPARE(link->sentAt, sentAt);
        QVERIFY(!link->isTxRequest());
    }

    // heldAt 0 skips the hold check; releasedAt is the tick on which "next" must leave. A reply
    // starting with "+ok" arriving at 1450 frees the queue by 1500. Otherwise the 20000 ms wait
    // from the write at 1000 still holds at 21000 and ends at 21001. A "+ok" inside a line, a
    // partial "+o" or "+ERR" do not end it. A failed write arms no wait, so "next" leaves at 1100.
    void awaitedReply_data()
    {
        QTest::addColumn<bool>("firstWritten");
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<qint64>("heldAt");
        QTest::addColumn<qint64>("releasedAt");

        QTest::newRow("reply that begins with +ok") << true << QByteArray("+ok\r\n") << qint64(0) << qint64(1500);
        QTest::newRow("a line that holds +ok further on, held to the time-out")
            << true << QByteArray(">AT+SSID=Dock+ok\r\n") << qint64(21000) << qint64(21001);
        QTest::newRow("reply split over chunks") << true << QByteArray("+o") << qint64(21000) << qint64(21001);
        QTest::newRow("other reply, held to the time-out")
            << true << QByteArray("+ERR\r\n") << qint64(21000) << qint64(21001);
        QTest::newRow("no reply, held to the time-out") << true << QByteArray() << qint64(21000) << qint64(21001);
        QTest::newRow("failed send arms nothing") << false << QByteArray() << qint64(0) << qint64(1100);
    }

    // The first package awaits "+ok" for 20 s; the second must wait for that. A reply, when
    // there is one, arrives at 1450.
    void awaitedReply()
    {
        QFETCH(bool, firstWritten);
        QFETCH(QByteArray, received);
        QFETCH(qint64, heldAt);
        QFETCH(qint64, releasedAt);

        auto link = makeLink();
        STxPackage first = package("AT+CMD\r\n");
        first.response.timeout = 20000;
        first.response.setExpected("+ok");
        STxPackage second = package("next");
        link->appendToTxPackageQ(first, true);
        link->appendToTxPackageQ(second, true);
        link->writeOk = firstWritten;
        // writeOk is restored right after this tick so that only the first write can fail;
        // sentTime is 0 when that write failed.
        tickAt(*link, 1000);
        QCOMPARE(link->sent.size(), 1);
        link->writeOk = true;
        QCOMPARE(link->getRawDataHandle()->getResponsePass().sentTime, firstWritten ? 1000 : 0);

        if (firstWritten) {
            // At 1400 the second package's spacing has long passed, so the single write shows the
            // awaited reply alone is holding it.
            tickAt(*link, 1400);
            QCOMPARE(link->sent.size(), 1);
        }
        if (!received.isEmpty()) {
            Portal::Time::SetFakeClock(1450);
            // The second argument false marks this chunk as the last one.
            link->rxPackageProc(received, false);
        }
        if (heldAt > 0) {
            tickAt(*link, heldAt);
            QCOMPARE(link->sent.size(), 1);
        }
        tickAt(*link, releasedAt);
        QCOMPARE(link->sent, (QByteArrayList{"AT+CMD\r\n", "next"}));
        // A timeout of 0 shows no reply is being awaited any longer.
        QCOMPARE(link->getRawDataHandle()->getResponsePass().timeout, 0);
    }

    // With checkSame on, a second package equal to "$ABC" or empty is dropped; a different or
    // longer one, or any package with the flag off, is sent.
    void checkSame_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("checkSame");
        QTest::addColumn<bool>("sent");
        QTest::newRow("equal to the last sent") << QByteArray("$ABC") << true << false;
        QTest::newRow("empty") << QByteArray() << true << false;
        QTest::newRow("different") << QByteArray("$ABD") << true << true;
        QTest::newRow("longer") << QByteArray("$ABCD") << true << true;
        QTest::newRow("equal, flag off") << QByteArray("$ABC") << false << true;
    }

    // A dropped package is neither sent nor traced nor timed.
    void checkSame()
    {
        QFETCH(QByteArray, second);
        QFETCH(bool, checkSame);
        QFETCH(bool, sent);

        auto link = makeLink();
        // Each sent package logs one trace line, so the log count equals the number sent.
        link->setDebugConfig({true, SDebugConfig::TraceSent});
        STxPackage first = package("$ABC");
        // Spacing 0 lets the second package go in the same tick at 1000 as the first.
        STxPackage next = package(second, 0);
        next.checkSame = checkSame;
        link->appendToTxPackageQ(first, true);
        link->appendToTxPackageQ(next, true);
        tickAt(*link, 1000);
        QVERIFY(!link->isTxRequest());
        QCOMPARE(link->sent.size(), sent ? 2 : 1);
        QCOMPARE(LogCapture::take().size(), sent ? 2 : 1);
    }

    // Hex traces print each byte as two uppercase digits and a space, so "$A" becomes "24 41 ". A
    // received text trace stops at the first NUL, so "$GP\0XX" prints "$GP". A failed write is
    // traced as "failed to send".
    void trace_data()
    {
        QTest::addColumn<bool>("asText");
        QTest::addColumn<bool>("sending");
        QTest::addColumn<bool>("writeOk");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");

        QTest::newRow("sent, hex") << false << true << true << QByteArray("$A") << "printMsg send 24 41 ";
        QTest::newRow("sent, text") << true << true << true << QByteArray("$A,1") << "printMsg send $A,1";
        QTest::newRow("not sent, hex") << false << true << false << QByteArray("$A")
                                       << "printMsg failed to send 24 41 ";
        QTest::newRow("received, text to the NUL")
            << true << false << true << QByteArray("$GP\0XX", 6) << "printMsg receive $GP";
        QTest::newRow("received, hex") << false << false << true << QByteArray("\x00\xff", 2)
                                       << "printMsg receive 00 FF ";
    }

    void trace()
    {
        QFETCH(bool, asText);
        QFETCH(bool, sending);
        QFETCH(bool, writeOk);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);

        auto link = makeLink();
        link->writeOk = writeOk;
        link->setDebugConfig({asText, sending ? SDebugConfig::TraceSent : SDebugConfig::TraceReceived});
        if (sending) {
            STxPackage p = package(bytes);
            link->appendToTxPackageQ(p, true);
            tickAt(*link, 1000);
        } else {
            link->rxPackageProc(bytes, false);
        }
        // Only lines beginning with "printMsg " are compared, which leaves out other log lines
        // such as warnings.
        QCOMPARE(LogCapture::take().filter(QRegularExpression(QStringLiteral("^printMsg "))), QStringList{line});
    }

    // type is cast to RAWDATA_TYPE. Types 1 and 3 signal a message, 4 a sentence, 5 binary and 6
    // command, while 7 signals nothing. When disabled, message and sentence types still signal but
    // nothing is filed; binary and command do neither.
    void receiveFiling_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("filed");

        QTest::newRow("message 1") << 1 << true << "message" << true;
        QTest::newRow("message 3") << 3 << true << "message" << true;
        QTest::newRow("sentence") << 4 << true << "sentence" << true;
        QTest::newRow("binary") << 5 << true << "binary" << true;
        QTest::newRow("command") << 6 << true << "command" << true;
        QTest::newRow("unknown type") << 7 << true << "" << false;
        QTest::newRow("message, disabled") << 3 << false << "message" << false;
        QTest::newRow("sentence, disabled") << 4 << false << "sentence" << false;
        QTest::newRow("binary, disabled") << 5 << false << "" << false;
        QTest::newRow("command, disabled") << 6 << false << "" << false;
    }

    void receiveFiling()
    {
        QFETCH(int, type);
        QFETCH(bool, enabled);
        QFETCH(QString, signal);
        QFETCH(bool, filed);

        auto link = makeLink(RAWDATA_TYPE(type));
        link->setEnable(enabled);
        QSignalSpy message(link.get(), &CServiceComm::signalRxMessage);
        QSignalSpy sentence(link.get(), &CServiceComm::signalRxSentence);
        QSignalSpy binary(link.get(), &CServiceComm::signalRxBinData);
        QSignalSpy command(link.get(), &CServiceComm::signalRxCmdData);
        link->rxPackageProc("$A,1\r\n", false);

        QCOMPARE(message.count(), signal == "message" ? 1 : 0);
        QCOMPARE(sentence.count(), signal == "sentence" ? 1 : 0);
        QCOMPARE(binary.count(), signal == "binary" ? 1 : 0);
        QCOMPARE(command.count(), signal == "command" ? 1 : 0);
        for (QSignalSpy* spy : {&message, &sentence, &binary, &command}) {
            if (!spy->isEmpty()) {
                // The first signal argument is the link itself; when there is a second one, it is
                // the comm type.
                QCOMPARE(spy->first().at(0).value<void*>(), static_cast<void*>(link.get()));
                if (spy->first().size() > 1)
                    QCOMPARE(spy->first().at(1).value<char>(), char(COMM_TYPE_SERIAL));
            }
        }

        CRawDataHandle* handle = link->getRawDataHandle();
        QByteArray chunk;
        // Types 1 to 4 also file a log chunk; types up to 3 file as messages.
        const bool textType = type >= 1 && type <= 4;
        QCOMPARE(handle->queueNextLogMsg(&chunk), filed && textType);
        QCOMPARE(handle->queueNextMessage(nullptr), filed && type <= 3);
        QCOMPARE(handle->queueNextSentence(nullptr), filed && type == 4);
        QCOMPARE(handle->queueNextBinData(nullptr), filed && type == 5);
        QCOMPARE(handle->queueNextCmdData(nullptr), filed && type == 6);
    }

    void moreChunksSignalOnceAtTheEnd()
    {
        auto link = makeLink();
        QSignalSpy sentence(link.get(), &CServiceComm::signalRxSentence);
        // true announces more chunks: the sentence signal waits for the last chunk, and "$B" is
        // joined with ",2\r\n" into one sentence.
        link->rxPackageProc("$A,1\r\n$B", true);
        QCOMPARE(sentence.count(), 0);
        link->rxPackageProc(",2\r\n", false);
        QCOMPARE(sentence.count(), 1);
        QCOMPARE(drainSentences(link->getRawDataHandle()), (QByteArrayList{"$A,1\r\n", "$B,2\r\n"}));
    }

    void emptyChunkOnlyUpdatesTheReceiveTime()
    {
        auto link = makeLink();
        link->setDebugConfig({true, SDebugConfig::TraceReceived});
        QSignalSpy sentence(link.get(), &CServiceComm::signalRxSentence);
        Portal::Time::SetFakeClock(4242);
        // An empty chunk sets the last receive clock to 4242 but signals, files and traces
        // nothing.
        link->rxPackageProc(QByteArray(), false);
        QCOMPARE(link->getLastRxClock(), 4242);
        QCOMPARE(sentence.count(), 0);
        QVERIFY(!link->getRawDataHandle()->queueNextLogMsg(nullptr));
        QVERIFY(LogCapture::take().isEmpty());
    }

    // More than the seconds on the codec clock since the last chunk, counted from the
    // connecting while none came, and only once connected; the wall-clock time of the chunk is
    // kept for the user.
    void timeOutCountsFromTheLastChunk()
    {
        // checkTimeOut(10) reads the millisecond codec clock: connected at 50000, it is not timed
        // out at 60000 and is timed out at 60001, so the wait must exceed 10 s strictly. After a
        // chunk at 60001, the same holds at 70001 and 70002.
        auto link = makeLink();
        Portal::Time::SetFakeClock(50000);
        // Before the link is connected nothing is counted, however long.
        QVERIFY(!link->checkTimeOut(10));
        // From here the time-out is counted, starting at the clock of 50000.
        link->updateConnected();
        Portal::Time::SetFakeClock(60000);
        QVERIFY(!link->checkTimeOut(10));
        Portal::Time::SetFakeClock(60001);
        QVERIFY(link->checkTimeOut(10));

        // getLastRxTime is wall-clock time, so it is bracketed by two std::time calls rather than
        // compared to the fake clock.
        const std::time_t before = std::time(nullptr);
        link->rxPackageProc("$A,1\r\n", false);
        QVERIFY(!link->checkTimeOut(10));
        QVERIFY(link->getLastRxTime() >= before && link->getLastRxTime() <= std::time(nullptr));
        Portal::Time::SetFakeClock(70001);
        QVERIFY(!link->checkTimeOut(10));
        Portal::Time::SetFakeClock(70002);
        QVERIFY(link->checkTimeOut(10));
    }

    void splitFlagCutsMessages()
    {
        FakeTransport link(RAWDATA_MSG_3, true);
        link.setEnable(true);
        // With splitLines on, one chunk is filed as two messages, and the bare "\n" ending of "AT"
        // comes out as "\r\n".
        link.rxPackageProc("+ok\r\nAT\n", false);
        QByteArray message;
        QVERIFY(link.getRawDataHandle()->queueNextMessage(&message));
        QCOMPARE(message, QByteArray("+ok\r\n"));
        QVERIFY(link.getRawDataHandle()->queueNextMessage(&message));
        QCOMPARE(message, QByteArray("AT\r\n"));
    }

    void disabledTransportIgnoresAppends()
    {
        auto link = makeLink();
        link->setEnable(false);
        STxPackage p = package("$A");
        // A disabled link leaves the queue empty, so isTxRequest stays false.
        link->appendToTxPackageQ(p, true);
        QVERIFY(!link->isTxRequest());
    }

    void appendAtTheFront()
    {
        auto link = makeLink();
        STxPackage back = package("back", 0);
        STxPackage front = package("front", 0);
        link->appendToTxPackageQ(back, true);
        // false puts the package at the front; with spacing 0 both leave at 1000, front first.
        link->appendToTxPackageQ(front, false);
        tickAt(*link, 1000);
        QCOMPARE(link->sent, (QByteArrayList{"front", "back"}));
    }

    // Fields that claim more than their room are cut where the package enters the queue.
    void oversizePackageIsCut()
    {
        auto link = makeLink();
        const QByteArray big(700, 'b');
        STxPackage p;
        // setData keeps only DataSize of the 700 bytes; len is then forced above that to test the
        // cut made on append.
        QCOMPARE(p.setData(big.constData(), size_t(big.size())), size_t(STxPackage::DataSize));
        p.len = 600;
        p.response.timeout = 500;
        // Filling expected to its very end leaves no terminator, and the append cuts it to 127
        // characters with a warning.
        std::fill(std::begin(p.response.expected), std::end(p.response.expected), 'k');
        link->appendToTxPackageQ(p, true);
        tickAt(*link, 1000);
        QCOMPARE(link->sent, QByteArrayList{QByteArray(STxPackage::DataSize, 'b')});
        QCOMPARE(LogCapture::take(), (QStringList{"appendToTxPackageQ [W]package length 600 cut to 512",
                                                  "appendToTxPackageQ [W]expected reply cut to 127 characters"}));

        const QByteArray expected = link->getRawDataHandle()->getResponsePass().expected;
        QCOMPARE(expected, QByteArray(127, 'k'));
        // A line made of the 127 kept characters matches the cut reply and ends the wait.
        link->rxPackageProc(expected + "\r\n", false);
        QCOMPARE(link->getRawDataHandle()->getResponsePass().timeout, 0);
    }

    void reset_data()
    {
        QTest::addColumn<bool>("fromOtherThread");
        QTest::newRow("own thread") << false;
        QTest::newRow("other thread") << true;
    }

    // A reset drops what was queued before it and the awaited reply; what is queued after it
    // goes out, in order, its own reply awaited. From another thread, the reply is dropped by
    // the link's own thread before the package after the reset goes.
    void reset()
    {
        QFETCH(bool, fromOtherThread);
        auto link = makeLink();
        STxPackage first = package("first");
        first.response.timeout = 20000;
        STxPackage second = package("second", 0);
        link->appendToTxPackageQ(first, true);
        link->appendToTxPackageQ(second, true);
        tickAt(*link, 1000);
        // "first" is out and its 20000 ms wait holds "second" in the queue.
        QCOMPARE(link->getRawDataHandle()->getResponsePass().timeout, 20000);

        STxPackage third = package("third", 0);
        third.response.timeout = 15000;
        const auto resetThenSend = [&] {
            link->reset();
            link->appendToTxPackageQ(third, true);
        };
        if (fromOtherThread)
            std::thread(resetThenSend).join();
        else
            resetThenSend();
        // At 1100 "second" has been dropped by the reset and "third" goes, leaving third's 15000
        // as the awaited timeout.
        tickAt(*link, 1100);
        QCOMPARE(link->sent, (QByteArrayList{"first", "third"}));
        QCOMPARE(link->getRawDataHandle()->getResponsePass().timeout, 15000);
    }

    void appendsFromAnotherThreadKeepTheirOrder()
    {
        auto link = makeLink();
        // Packages carry spacing 0 and the clock stays at 1000, so each tick sends everything that
        // was queued in time.
        constexpr int count = 500;
        std::atomic<bool> produced{false};
        std::thread producer([&] {
            for (int i = 0; i < count; ++i) {
                STxPackage p = package(QByteArray::number(i), 0);
                link->appendToTxPackageQ(p, true);
            }
            produced = true;
        });
        // Sent while appended; once all are in, one more round sends the rest.
        for (bool last = false; !last;) {
            // produced is read before the tick, so the final round runs after every append is in.
            last = produced;
            link->onTxDataTimer();
        }
        producer.join();
        QCOMPARE(link->sent.size(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(link->sent[i], QByteArray::number(i));
    }

    // The device protocol answers the device from its receive slot, which runs inside the
    // transport's receive entry: queueing the answer there must not wait for the transport
    // (before the queue had a lock of its own this call never returned).
    void receiveSlotAnswersTheDevice()
    {
        auto link = makeLink();
        FakeTransport* raw = link.get();
        // DirectConnection runs the slot inside rxPackageProc, so the answers are appended from
        // within the receive call and leave together on the next tick.
        connect(
            raw, &CServiceComm::signalRxSentence, raw,
            [raw] {
                std::string line;
                while (raw->getRawDataHandle()->queueNextSentence(&line)) {
                    // trimmed removes the "\r\n", so "$A,1\r\n" is answered with "ack $A,1".
                    STxPackage answer = package("ack " + QByteArray::fromStdString(line).trimmed(), 0);
                    raw->appendToTxPackageQ(answer, true);
                }
            },
            Qt::DirectConnection);
        link->rxPackageProc("$A,1\r\n$B,2\r\n", false);
        tickAt(*link, 1000);
        QCOMPARE(link->sent, (QByteArrayList{"ack $A,1", "ack $B,2"}));
    }

    // The GUI thread sets the trace and the position role while the communication thread
    // receives, sends and reads the role (a data race for ThreadSanitizer when they were
    // plain fields).
    void settingsChangeWhileTheLinkRuns()
    {
        auto link = makeLink();
        std::atomic<bool> done{false};
        // Alternates text and hex tracing and the primary-position role until the main loop
        // finishes.
        std::thread gui([&] {
            for (int i = 0; !done; ++i) {
                link->setDebugConfig({i % 2 == 0, SDebugConfig::TraceReceived | SDebugConfig::TraceSent});
                link->setConntPrimaryPosDev(i % 2 == 0 ? PRIMARY_POS_YES : PRIMARY_POS_NO);
            }
        });
        for (int i = 0; i < 200; ++i) {
            link->rxPackageProc("$A,1\r\n", false);
            STxPackage p = package("$B", 0);
            link->appendToTxPackageQ(p, true);
            link->onTxDataTimer();
            const PRIMARY_POS_DEV role = link->getConntSetting().devPrimaryPos;
            // Whatever the other thread last wrote, the role read must be one of the three values.
            QVERIFY(role == PRIMARY_POS_YES || role == PRIMARY_POS_NO || role == PRIMARY_POS_UNDEFINED);
        }
        done = true;
        gui.join();
        link->setConntPrimaryPosDev(PRIMARY_POS_NO);
        link->setDebugConfig({true, SDebugConfig::TraceSent});
        QCOMPARE(link->getConntSetting().devPrimaryPos, PRIMARY_POS_NO);
        QCOMPARE(link->getDebugConfig().msgOut, SDebugConfig::TraceSent);
        // Each spacing-0 package leaves on the tick after its append, so all 200 are sent; 530
        // clears the trace lines this produced.
        QCOMPARE(link->sent.size(), 200);
        LogCapture::take();
    }

    void timerDrivesTheQueue()
    {
        // Built directly, without timerSetup(false), so the link's own timer sends and
        // QTRY_COMPARE polls the event loop until it does.
        FakeTransport link(RAWDATA_SENTENCE);
        link.setEnable(true);
        STxPackage p = package("$A");
        link.appendToTxPackageQ(p, true);
        QTRY_COMPARE(link.sent.size(), 1);
    }

    // Four rows. An empty queue returns true and takes nothing. A plain package at the head
    // returns true with both packages left. {true, true, false} returns true, takes "1" and leaves
    // one. {true, true} returns false, takes "0" and leaves one.
    void onlyLastRuns_data()
    {
        QTest::addColumn<QList<bool>>("onlyLast");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QByteArray>("taken");
        QTest::addColumn<int>("left");
        QTest::newRow("empty queue") << QList<bool>{} << true << QByteArray() << 0;
        QTest::newRow("head is a plain package") << QList<bool>{false, true} << true << QByteArray() << 2;
        QTest::newRow("run before a plain package") << QList<bool>{true, true, false} << true << QByteArray("1")
                                                   << 1;
        QTest::newRow("run to the end keeps its last") << QList<bool>{true, true} << false << QByteArray("0") << 1;
    }

    void onlyLastRuns()
    {
        QFETCH(QList<bool>, onlyLast);
        QFETCH(bool, result);
        QFETCH(QByteArray, taken);
        QFETCH(int, left);

        auto link = makeLink();
        for (int i = 0; i < onlyLast.size(); ++i) {
            STxPackage p = package(QByteArray::number(i));
            p.onlyLast = onlyLast[i];
            link->appendToTxPackageQ(p, true);
        }
        STxPackage out;
        QCOMPARE(link->queueSerialPackageLast(&out), result);
        QCOMPARE(QByteArray(out.data, out.len), taken);
        int n = 0;
        // Counts what is left by taking packages until queueNextTxPackage reports none.
        while (link->queueNextTxPackage(nullptr, true))
            ++n;
        QCOMPARE(n, left);
    }
};

// Runs the tests without a GUI application; the moc include supplies the meta-object code that
// Q_OBJECT needs for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestServiceComm)
#include "tst_servicecomm.moc"
