/*
 * Drives CMessageQueue through a clock the test sets. It checks what an added message stores, when
 * its display counts as ended, how checking all treats ended messages, and what a bad index does.
 * Each test builds its own QueueRig, moves its now field forward, calls the queue's update methods
 * and reads the items back by index. Log lines are caught by LogCapture, started once in
 * initTestCase, and each test calls take() before the step whose log it checks.
 */
#include "LogCapture.h"
#include "widgets/CMessageQueue.h"

#include <QtTest>
#include <string>

namespace {

// A queue on a steady clock the test sets.
struct QueueRig
{
    // now is declared before queue, so it is set before the clock lambda is made; the lambda reads
    // it through this at each call, so raising now moves the queue's clock.
    int64_t now = 1700000000;
    CMessageQueue queue{[this] { return now; }};

    void add(const std::wstring& text) { queue.addMessage(text.c_str()); }
};

void expectLogged(const char* text)
{
    const QStringList logged = LogCapture::take();
    QVERIFY2(logged.size() == 1 && logged.first().contains(text), qPrintable(logged.join('\n')));
}

} // namespace

class TstMessageQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LogCapture::start();
    }

    void textLengthLimit()
    {
        QueueRig rig;
        LogCapture::take();
        // 255 degree signs, a character outside ASCII, are the most kept whole and log nothing.
        rig.add(std::wstring(255, L'\x00b0'));
        QVERIFY(LogCapture::take().isEmpty());
        SMessageItem* stored = rig.queue.data(0);
        QVERIFY(stored);
        QCOMPARE(std::wstring(stored->text), std::wstring(255, L'\x00b0'));
        QCOMPARE(stored->time, rig.now);
        QCOMPARE(int(stored->displayEnded), 0);
        QCOMPARE(int(stored->checked), 0);

        // One more character, 256, is refused with a log line and no second item.
        rig.add(std::wstring(256, L'x'));
        expectLogged("Message is too long");
        QVERIFY(!rig.queue.data(1));
        LogCapture::take();
    }

    void displayEndsAfterElevenSeconds_data()
    {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<bool>("ended");
        // The display ends at 11 seconds after the message was added, not at 10.
        QTest::newRow("10 s later") << 10 << false;
        QTest::newRow("11 s later") << 11 << true;
    }

    void displayEndsAfterElevenSeconds()
    {
        QFETCH(int, elapsed);
        QueueRig rig;
        rig.add(L"CPA alarm");
        rig.now += elapsed;
        rig.queue.updateDisplayEndFlag();
        QFETCH(bool, ended);
        QCOMPARE(rig.queue.data(0)->displayEnded != 0, ended);
        QCOMPARE(int(rig.queue.data(0)->checked), 0);
    }

    // A message whose display already ended is not marked as checked by the user.
    void checkingSparesEndedMessages()
    {
        QueueRig rig;
        rig.add(L"first");
        rig.now += 11;
        rig.queue.updateDisplayEndFlag();
        rig.add(L"second");
        // Checking all marks only the message still on display as checked, and ends its display
        // too; the first, already ended, keeps checked at 0.
        rig.queue.updateAllCheckedFlag();
        QCOMPARE(int(rig.queue.data(0)->displayEnded), 1);
        QCOMPARE(int(rig.queue.data(0)->checked), 0);
        QCOMPARE(int(rig.queue.data(1)->displayEnded), 1);
        QCOMPARE(int(rig.queue.data(1)->checked), 1);
    }

    void indexOutsideQueue_data()
    {
        QTest::addColumn<int>("index");
        // -1 and the count, 2, lie just outside the valid range 0 to 1; both the lookup and
        // updateCheckedProc log it.
        QTest::newRow("-1") << -1;
        QTest::newRow("count") << 2;
    }

    void indexOutsideQueue()
    {
        QFETCH(int, index);
        QueueRig rig;
        rig.add(L"a");
        rig.add(L"b");
        LogCapture::take();
        QVERIFY(!rig.queue.data(index));
        expectLogged("Not found item");
        rig.queue.updateCheckedProc(index);
        expectLogged("Not found item");
    }
};

QTEST_MAIN(TstMessageQueue)
#include "tst_messagequeue.moc"
