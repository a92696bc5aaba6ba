/*
 * Tests CRawDataHandle, which cuts incoming byte chunks into lines and feeds the sentence,
 * message, log, binary and command queues, with a bounded length for each. Chunks pass through
 * retrieveString or the append methods, and the helpers drain the queues through the queueNext
 * functions until they return false. An awaited reply set by setResponsePass is cleared when a
 * matching line arrives, and it times out through checkResponseWaiting. Warnings that the handle
 * prints are compared through LogCapture, which init empties before each row.
 */
#include "LogCapture.h"
#include "comm/CRawDataHandle.h"

#include <QtTest>
#include <functional>

using COMM::CRawDataHandle;
using COMM::SResponseInform;

using Append = std::function<void(CRawDataHandle&, const QByteArray&)>;
using Count = std::function<int(CRawDataHandle&)>;
// Registered so that std::function values can be columns in the data tables of queueLimits.
Q_DECLARE_METATYPE(Append)
Q_DECLARE_METATYPE(Count)

namespace {

using Chunks = QList<QByteArray>;

// The handle keeps a line that has no end yet between calls, so a line begun in one chunk comes
// out from the call that completes it.
QByteArrayList cutAll(CRawDataHandle& handle, const Chunks& chunks)
{
    QByteArrayList lines;
    for (const QByteArray& chunk : chunks)
        for (const std::string& line : handle.retrieveString(chunk.toStdString()))
            lines << QByteArray::fromStdString(line);
    return lines;
}

QByteArrayList drainSentences(CRawDataHandle& handle)
{
    QByteArrayList lines;
    std::string line;
    while (handle.queueNextSentence(&line))
        lines << QByteArray::fromStdString(line);
    return lines;
}

QByteArrayList drainMessages(CRawDataHandle& handle)
{
    QByteArrayList messages;
    QByteArray message;
    while (handle.queueNextMessage(&message))
        messages << message;
    return messages;
}

// A reply with a nonzero timeout counts as awaited; a timeout of 0 means nothing is awaited.
SResponseInform awaiting(const char* expected, int timeout)
{
    SResponseInform reply;
    reply.timeout = timeout;
    reply.setExpected(expected);
    return reply;
}

} // namespace

class TestRawDataHandle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LogCapture::start(); }
    void init() { LogCapture::take(); }

    // A line ends at the first CR, LF or CR LF, and that end stays part of the line. A NUL byte
    // drops the whole line holding it, including any part carried from an earlier chunk, and never
    // joins the lines on either side.
    void lineCutting_data()
    {
        QTest::addColumn<Chunks>("chunks");
        QTest::addColumn<QByteArrayList>("lines");

        QTest::newRow("partial sentence carried into the next chunk")
            << Chunks{"$GPGGA,1\r\n$GPRMC", ",2\r\n"} << QByteArrayList{"$GPGGA,1\r\n", "$GPRMC,2\r\n"};
        QTest::newRow("CR LF endings") << Chunks{"A\r\nB\r\n"} << QByteArrayList{"A\r\n", "B\r\n"};
        QTest::newRow("LF-only endings") << Chunks{"A\nB\n"} << QByteArrayList{"A\n", "B\n"};
        QTest::newRow("CR-only endings") << Chunks{"A\rB\r"} << QByteArrayList{"A\r", "B\r"};
        // Each line at its own end: a later line's end never joins an earlier line to it.
        QTest::newRow("an LF line, then a CR LF line") << Chunks{"A\nB\r\n"} << QByteArrayList{"A\n", "B\r\n"};
        QTest::newRow("a CR line, then an LF line") << Chunks{"A\rB\n"} << QByteArrayList{"A\r", "B\n"};
        QTest::newRow("system data ended by LF and CR LF in one chunk")
            << Chunks{"[GPS_OnOff]=1\n[GPS_RI]=1\r\n"} << QByteArrayList{"[GPS_OnOff]=1\n", "[GPS_RI]=1\r\n"};
        QTest::newRow("mixed ends over chunks")
            << Chunks{"$A\n$B\r", "\n$C\r$D\n", "$E\r\n"} << QByteArrayList{"$A\n", "$B\r", "$C\r", "$D\n", "$E\r\n"};
        // A CR that ends a chunk completes its line at once; an LF that opens the next chunk is
        // taken as its partner and yields no line of its own.
        QTest::newRow("chunk split between CR and LF, then a sentence")
            << Chunks{"$A,1\r", "\n$B,2\r\n"} << QByteArrayList{"$A,1\r", "$B,2\r\n"};
        QTest::newRow("chunk split between CR and LF, LF alone")
            << Chunks{"X\r", "\n", "Y\r\n"} << QByteArrayList{"X\r", "Y\r\n"};
        // Only the first LF after the CR is absorbed; the second one forms the empty line "\n".
        QTest::newRow("only one LF is taken as the CR's partner")
            << Chunks{"X\r", "\n\nY\n"} << QByteArrayList{"X\r", "\n", "Y\n"};
        // With no CR before it, a leading LF is a line in its own right.
        QTest::newRow("a leading LF after an LF line is a line")
            << Chunks{"X\n", "\nY\n"} << QByteArrayList{"X\n", "\n", "Y\n"};
        // The CR ended the first line inside the earlier chunk, so the leading LF ends the carried
        // "B" and is not treated as a CR partner.
        QTest::newRow("a leading LF after a CR inside the chunk is kept")
            << Chunks{"A\rB", "\nC\n"} << QByteArrayList{"A\r", "B\n", "C\n"};
        QTest::newRow("no line end stays in the buffer") << Chunks{"abc", "def", "\r\n"}
                                                         << QByteArrayList{"abcdef\r\n"};
        QTest::newRow("a chunk of only CR LF") << Chunks{"\r\n"} << QByteArrayList{"\r\n"};
        QTest::newRow("NUL byte drops its line, nothing is spliced")
            << Chunks{QByteArray("A\r\nB\0C\r\n", 8), "D\r\n"} << QByteArrayList{"A\r\n", "D\r\n"};
        QTest::newRow("NUL byte right after a line") << Chunks{QByteArray("A\r\n\0B\r\n", 7), "C\r\n"}
                                                     << QByteArrayList{"A\r\n", "C\r\n"};
        // The carried "$GPGGA,1" and the "2" joined to it are dropped together because the NUL
        // lies in the completed line.
        QTest::newRow("NUL byte in a carried line")
            << Chunks{"$GPGGA,1", QByteArray("2\0,3\r\n$GPRMC\r\n", 15)} << QByteArrayList{"$GPRMC\r\n"};
        QTest::newRow("NUL byte in a line not yet ended")
            << Chunks{QByteArray("$A\r\n$B\0x", 9), "yz\r\n$C\r\n"} << QByteArrayList{"$A\r\n", "$C\r\n"};
        // The CR at the chunk end still counts for partnering: the dropped line's LF in the next
        // chunk is absorbed and does not become an empty line.
        QTest::newRow("NUL byte in a line ended by a CR that ends the chunk")
            << Chunks{QByteArray("$B\0x\r", 5), "\n$C\r\n"} << QByteArrayList{"$C\r\n"};
        QTest::newRow("NUL line after a CR line: the CR is not joined to a later LF")
            << Chunks{QByteArray("$A\rx\0y\n$B\r\n", 12)} << QByteArrayList{"$A\r", "$B\r\n"};
        QTest::newRow("NUL line after an LF line: a later CR LF does not take it in")
            << Chunks{QByteArray("$A\nx\0\n$B\r\n", 11)} << QByteArrayList{"$A\n", "$B\r\n"};
        QTest::newRow("several NUL bytes") << Chunks{QByteArray("\0\0$A\r\n\0\n$B\r\n", 13)}
                                           << QByteArrayList{"$B\r\n"};
    }

    void lineCutting()
    {
        QFETCH(Chunks, chunks);
        QFETCH(QByteArrayList, lines);
        CRawDataHandle handle;
        QCOMPARE(cutAll(handle, chunks), lines);
    }

    void sentencePathKeepsLinesAsCut()
    {
        CRawDataHandle handle;
        // The sentence path keeps the empty "\r\n" line and the bare CR end, unlike split
        // messages, which drop empty lines and end every line in CR LF.
        handle.appendToSentQ("A\r\n\r\nB\r");
        QCOMPARE(drainSentences(handle), (QByteArrayList{"A\r\n", "\r\n", "B\r"}));
    }

    // Lines come out in the order they came, however appends and takes interleave: the queue
    // wraps round and grows while wrapped, and long lines pass among short ones.
    void sentenceQueueKeepsOrder()
    {
        CRawDataHandle handle;
        QByteArrayList expected;
        QByteArrayList taken;
        std::string line;
        int next = 0;
        for (int round = 0; round < 40; ++round) {
            QByteArray chunk;
            // Each round appends round % 7 + 1 lines, padded by 300 bytes on every third round,
            // and takes at most round % 4, so the queue keeps growing while it is read.
            for (int i = 0; i <= round % 7; ++i) {
                const QByteArray filler = round % 3 == 0 ? QByteArray(300, 'x') : QByteArray();
                expected << "$L," + QByteArray::number(next++) + filler + "\r\n";
                chunk += expected.last();
            }
            handle.appendToSentQ(chunk);
            for (int i = 0; i < round % 4 && handle.queueNextSentence(&line); ++i)
                taken << QByteArray::fromStdString(line);
        }
        QCOMPARE(taken + drainSentences(handle), expected);
    }

    void messagePath_data()
    {
        QTest::addColumn<bool>("split");
        QTest::addColumn<Chunks>("chunks");
        QTest::addColumn<QByteArrayList>("messages");

        // Without split, each chunk becomes one message unchanged, even one with no line end.
        QTest::newRow("without split a chunk is one message")
            << false << Chunks{"A\r\nB\r\n", "C"} << QByteArrayList{"A\r\nB\r\n", "C"};
        // With split, "a\n\nb\r" gives "a\r\n" and "b\r\n": the empty line between them is dropped
        // and each end becomes CR LF.
        QTest::newRow("split lines end in CR LF, empty lines dropped")
            << true << Chunks{"a\n\nb\r", "c\r\n"} << QByteArrayList{"a\r\n", "b\r\n", "c\r\n"};
        // The lone LF in the second chunk is the CR's partner, so it produces no empty message.
        QTest::newRow("split, CR line completed, its LF in the next chunk")
            << true << Chunks{"+ok\r", "\n"} << QByteArrayList{"+ok\r\n"};
    }

    void messagePath()
    {
        QFETCH(bool, split);
        QFETCH(Chunks, chunks);
        QFETCH(QByteArrayList, messages);
        CRawDataHandle handle;
        for (const QByteArray& chunk : chunks)
            handle.appendToMsgQ(chunk, split);
        QCOMPARE(drainMessages(handle), messages);
    }

    // One trailing CR or LF becomes CR LF, and bare text gains CR LF; text that already holds a CR
    // LF, even in the middle, is left unchanged.
    void completeLineEnd_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("completed");
        QTest::newRow("bare") << QByteArray("abc") << QByteArray("abc\r\n");
        QTest::newRow("CR") << QByteArray("abc\r") << QByteArray("abc\r\n");
        QTest::newRow("LF") << QByteArray("abc\n") << QByteArray("abc\r\n");
        QTest::newRow("CR LF inside stays") << QByteArray("a\r\nb") << QByteArray("a\r\nb");
        QTest::newRow("empty") << QByteArray() << QByteArray("\r\n");
    }

    void completeLineEnd()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, completed);
        std::string text = line.toStdString();
        CRawDataHandle::completeLineEnd(text);
        QCOMPARE(QByteArray::fromStdString(text), completed);
    }

    void queueLimits_data()
    {
        QTest::addColumn<Append>("append");
        QTest::addColumn<Count>("drain");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QByteArray>("last");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("warning");

        // Pops with a null target, so the pop functions must accept nullptr and only count the
        // entries they discard.
        const auto drainBytes = [](bool (CRawDataHandle::*pop)(QByteArray*)) {
            return Count([pop](CRawDataHandle& h) {
                int n = 0;
                while ((h.*pop)(nullptr))
                    ++n;
                return n;
            });
        };
        QTest::newRow("log") << Append([](CRawDataHandle& h, const QByteArray& c) { h.appendToLogMsgQ(c); })
                             << drainBytes(&CRawDataHandle::queueNextLogMsg) << 1000 << QByteArray("x") << 1
                             << "appendToLogMsgQ [W]many log messages dosn't process in queue";
        QTest::newRow("message") << Append([](CRawDataHandle& h, const QByteArray& c) { h.appendToMsgQ(c, false); })
                                 << drainBytes(&CRawDataHandle::queueNextMessage) << 1000 << QByteArray("x") << 1
                                 << "appendToMsgQ [W]many messages dosn't process in queue";
        // The first line of the last chunk is the one over the limit: it empties the queue and is
        // kept, and then the second line joins it, which leaves 2.
        QTest::newRow("sentence, overflowing chunk brings two lines")
            << Append([](CRawDataHandle& h, const QByteArray& c) { h.appendToSentQ(c); })
            << Count([](CRawDataHandle& h) { return int(drainSentences(h).size()); }) << 1000
            << QByteArray("$A\r\n$B\r\n") << 2 << "appendToSentQ [W]many sentence dosn't process in queue";
        QTest::newRow("binary") << Append([](CRawDataHandle& h, const QByteArray& c) { h.appendToBinQ(c); })
                                << drainBytes(&CRawDataHandle::queueNextBinData) << 1000 << QByteArray("x") << 1
                                << "appendToBinQ [W]many binaray datas dosn't process in queue";
        QTest::newRow("command") << Append([](CRawDataHandle& h, const QByteArray& c) { h.appendToCmdQ(c); })
                                 << drainBytes(&CRawDataHandle::queueNextCmdData) << 100 << QByteArray("x") << 1
                                 << "appendToCmdQ [W]many command datas dosn't process in queue";
    }

    // The limit-th element is accepted; the next append empties the queue and keeps only
    // what it brings. A wrong limit in either direction leaves another count behind.
    void queueLimits()
    {
        QFETCH(Append, append);
        QFETCH(Count, drain);
        QFETCH(int, limit);
        QFETCH(QByteArray, last);
        QFETCH(int, left);
        QFETCH(QString, warning);

        CRawDataHandle handle;
        for (int i = 0; i < limit; ++i)
            append(handle, "L\n");
        // Reaching exactly the limit logs nothing; only the append that goes past it warns.
        QVERIFY(LogCapture::take().isEmpty());
        append(handle, last);
        QCOMPARE(drain(handle), left);
        QCOMPARE(LogCapture::take(), QStringList{warning});
    }

    void oneChunkOfManyLinesStaysBounded_data()
    {
        QTest::addColumn<bool>("sentences");
        QTest::addColumn<QString>("warning");
        QTest::newRow("sentence") << true << "appendToSentQ [W]many sentence dosn't process in queue";
        QTest::newRow("message, split") << false << "appendToMsgQ [W]many messages dosn't process in queue";
    }

    // The limit holds per line: a chunk of 2,500 lines empties the queue each time it is full
    // and leaves the newest 500.
    void oneChunkOfManyLinesStaysBounded()
    {
        QFETCH(bool, sentences);
        QFETCH(QString, warning);
        QByteArray chunk;
        for (int i = 0; i < 2500; ++i)
            chunk += "$L," + QByteArray::number(i) + "\r\n";
        CRawDataHandle handle;
        if (sentences)
            handle.appendToSentQ(chunk);
        else
            handle.appendToMsgQ(chunk, true);
        const QByteArrayList left = sentences ? drainSentences(handle) : drainMessages(handle);
        QCOMPARE(left.size(), 500);
        QCOMPARE(left.first(), QByteArray("$L,2000\r\n"));
        QCOMPARE(left.last(), QByteArray("$L,2499\r\n"));
        QCOMPARE(LogCapture::take(), (QStringList{warning, warning}));
    }

    void overlongLineIsDroppedToItsEnd_data()
    {
        QTest::addColumn<Chunks>("chunks");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<bool>("dropped");
        // LineBufferLimit bytes may wait for a line end, while one byte more discards the line up
        // to its end, even when that end arrives chunks later.
        const QByteArray big(int(CRawDataHandle::LineBufferLimit) + 1, 'x');
        const QByteArray fits(int(CRawDataHandle::LineBufferLimit), 'x');

        QTest::newRow("line end in the next chunk")
            << Chunks{big, "tail\r\n$OK,1\r\n"} << QByteArrayList{"$OK,1\r\n"} << true;
        // The discarded line ends at the CR; the LF in the next chunk is absorbed as its partner,
        // so the next line is cut cleanly.
        QTest::newRow("line end chunks later, split between CR and LF")
            << Chunks{big, "more", "x\r", "\n$OK,1\r\n"} << QByteArrayList{"$OK,1\r\n"} << true;
        QTest::newRow("a line that just fits is kept") << Chunks{fits, "\n"} << QByteArrayList{fits + "\n"} << false;
        QTest::newRow("line over the room within one chunk")
            << Chunks{big + "\r\n$OK,1\r\n"} << QByteArrayList{"$OK,1\r\n"} << true;
        QTest::newRow("a line that just fits within one chunk is kept")
            << Chunks{fits + "\r\n"} << QByteArrayList{fits + "\r\n"} << false;
    }

    void overlongLineIsDroppedToItsEnd()
    {
        QFETCH(Chunks, chunks);
        QFETCH(QByteArrayList, lines);
        QFETCH(bool, dropped);
        CRawDataHandle handle;
        QCOMPARE(cutAll(handle, chunks), lines);
        const QStringList log = LogCapture::take();
        QCOMPARE(log.size(), dropped ? 1 : 0);
        if (dropped)
            QVERIFY2(log.first().startsWith("retrieveString [W]"), qPrintable(log.first()));
    }

    void awaitedReply_data()
    {
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<bool>("cleared");

        // The reply clears only when a complete line begins with the expected text: text found
        // later in the line, a partial "+o", or no awaited reply leave it as it is. Empty expected
        // text matches any complete line.
        QTest::newRow("line that begins with the text") << QByteArray("+ok") << 20000 << QByteArray("+ok=1\r\n")
                                                        << true;
        QTest::newRow("line that holds the text further on")
            << QByteArray("+ok") << 20000 << QByteArray(">AT+APSSID=Dock+ok\r\n") << false;
        QTest::newRow("other line") << QByteArray("+ok") << 20000 << QByteArray("+ERR\r\n") << false;
        QTest::newRow("text not yet complete") << QByteArray("+ok") << 20000 << QByteArray("+o") << false;
        QTest::newRow("empty text matches any line") << QByteArray() << 20000 << QByteArray("x\n") << true;
        QTest::newRow("nothing awaited") << QByteArray("+ok") << 0 << QByteArray("+ok\r\n") << false;
    }

    void awaitedReply()
    {
        QFETCH(QByteArray, expected);
        QFETCH(int, timeout);
        QFETCH(QByteArray, received);
        QFETCH(bool, cleared);

        CRawDataHandle handle;
        handle.setResponsePass(awaiting(expected.constData(), timeout), 1000);
        handle.appendToSentQ(received);
        QCOMPARE(handle.getResponsePass().timeout, cleared ? 0 : timeout);
        // The second argument of setResponsePass is kept as sentTime, and both fields go to 0 when
        // the reply is cleared.
        QCOMPARE(handle.getResponsePass().sentTime, cleared ? 0 : 1000);
    }

    // A line of the module's answers AT+APSSID=Dock+ok: only its own answer, a line that begins
    // with "+ok" or "+err" after its echo, lets the next line go; the echo holds the user's text.
    void awaitedAnswerAfterEcho_data()
    {
        QTest::addColumn<Chunks>("chunks");
        QTest::addColumn<bool>("released");

        // The answer must stand as a word: "+ok" or "+ok=1" at the start, or "+ok" after a space,
        // counts, but "note:+ok", "x+err" and "+oks" do not. An echo cut across chunks is joined
        // before it is matched.
        const QByteArray echo = ">AT+APSSID=Dock+ok\r\n";
        QTest::newRow("the echo, which holds the answer's words") << Chunks{echo} << false;
        QTest::newRow("the answer after the echo") << Chunks{echo, "+ok\r\n"} << true;
        QTest::newRow("a refusal after the echo") << Chunks{echo, "+err\r\n"} << true;
        QTest::newRow("an answer before the echo is an earlier line's") << Chunks{"+ok\r\n", echo} << false;
        QTest::newRow("the echo of another line") << Chunks{">AT+APSSID=Dock\r\n", "+ok\r\n"} << false;
        QTest::newRow("a line after the echo that holds the words within words")
            << Chunks{echo, "note:+ok x+err +oks\r\n"} << false;
        QTest::newRow("the answer as a word of its line") << Chunks{echo, "Done +ok\r\n"} << true;
        QTest::newRow("a status line before the answer") << Chunks{echo, "Working\r\n", "+ok=1\r\n"} << true;
        QTest::newRow("echo and answer ended by LF, in one chunk") << Chunks{">AT+APSSID=Dock+ok\n+ok\n"} << true;
        QTest::newRow("echo cut between chunks") << Chunks{">AT+APSSID=Do", "ck+ok\r", "\n+err\r\n"} << true;
    }

    void awaitedAnswerAfterEcho()
    {
        QFETCH(Chunks, chunks);
        QFETCH(bool, released);
        SResponseInform reply = awaiting("+ok", 20000);
        reply.setRefusal("+err");
        reply.setEcho(">AT+APSSID=Dock+ok");
        CRawDataHandle handle;
        handle.setResponsePass(reply, 1000);
        for (const QByteArray& chunk : chunks)
            handle.appendToMsgQ(chunk, true);
        QCOMPARE(handle.getResponsePass().isAwaited(), !released);
    }

    void expectedTextWithoutTerminatorIsCut()
    {
        SResponseInform reply;
        reply.timeout = 100;
        // Fills the whole buffer with no terminator, so setResponsePass must keep ExpectedSize - 1
        // characters and end them itself.
        std::fill(std::begin(reply.expected), std::end(reply.expected), 'k');
        CRawDataHandle handle;
        handle.setResponsePass(reply, 0);
        QCOMPARE(qstrlen(handle.getResponsePass().expected), uint(SResponseInform::ExpectedSize - 1));
        handle.appendToSentQ(QByteArray(SResponseInform::ExpectedSize - 1, 'k') + "\n");
        QCOMPARE(handle.getResponsePass().timeout, 0);
    }

    void replyTimesOutAfterItsTimeout()
    {
        CRawDataHandle handle;
        handle.setResponsePass(awaiting("+ok", 20000), 1000);
        // The reply was sent at 1000 with a timeout of 20000, so it is still awaited at 21000 and
        // expires at 21001; expiry clears the timeout, and later checks stay false.
        QVERIFY(handle.checkResponseWaiting(1000));
        QVERIFY(handle.checkResponseWaiting(21000));
        QVERIFY(!handle.checkResponseWaiting(21001));
        QCOMPARE(handle.getResponsePass().timeout, 0);
        QVERIFY(!handle.checkResponseWaiting(21001));
    }

    void popsOnEmptyQueuesLeaveTheArgument()
    {
        CRawDataHandle handle;
        QByteArray bytes("keep");
        std::string text("keep");
        QVERIFY(!handle.queueNextLogMsg(&bytes));
        QVERIFY(!handle.queueNextMessage(&bytes));
        QVERIFY(!handle.queueNextBinData(&bytes));
        QVERIFY(!handle.queueNextCmdData(&bytes));
        QVERIFY(!handle.queueNextSentence(&text));
        // A pop from an empty queue returns false and leaves its target unchanged.
        QCOMPARE(bytes, QByteArray("keep"));
        QCOMPARE(text, std::string("keep"));
    }

    void clearAllDataEmptiesBufferAndQueuesButNotTheReply()
    {
        CRawDataHandle handle;
        handle.setResponsePass(awaiting("+ok", 500), 0);
        handle.appendToSentQ("$A\r\n$partial");
        handle.appendToLogMsgQ("raw");
        handle.clearAllData();
        // The queues accept a null target, so clearing can be checked without reading any entry.
        QVERIFY(!handle.queueNextSentence(nullptr));
        QVERIFY(!handle.queueNextLogMsg(nullptr));
        // The partial "$partial" was dropped too, so ",1\r\n" comes out alone instead of
        // completing it.
        QCOMPARE(cutAll(handle, {",1\r\n"}), QByteArrayList{",1\r\n"});
        // "$A" did not match "+ok", so the reply is still awaited, and clearAllData leaves it in
        // place.
        QCOMPARE(handle.getResponsePass().timeout, 500);
    }
};

// Creates the QCoreApplication that QTest::qWait in LogCapture::take processes events through.
QTEST_GUILESS_MAIN(TestRawDataHandle)
#include "tst_rawdatahandle.moc"
