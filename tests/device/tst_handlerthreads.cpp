#include "DeviceFixture.h"
#include "FactoryRecord.h"
#include "HandlerRoad.h"

#include <QScopeGuard>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace DeviceFixture;

// The communication thread fills the records through the real receive road while the GUI thread
// compares and copies, reads the snapshots and resets, as the refresh loop does. Meant for the
// ThreadSanitizer build; elsewhere it still shows that nothing breaks.
class TestHandlerThreads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReceiveRig::EnsureApplication(); }

    void fillWhileComparingAndCopying()
    {
        const QByteArray traffic = "!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C\r\n"
                                   "!AIVDO,1,1,,A,B52K>;h00Fc>jpUlNV@ikwpUoP06,0*4E\r\n";
        const QByteArray rounds[] = {transcriptBytes(MACHINE_UNIT_K_42) + traffic,
                                     transcriptBytes(MACHINE_Q_375) + traffic};
        constexpr int ROUNDS = 400;

        Road road;
        std::atomic<bool> done{false};
        std::thread communication([&] {
            for (int i = 0; i < ROUNDS; ++i) {
                road.handle.setDevDetectState(DEV_STATE_LINK_SAVED);
                road.receive(rounds[i % 2]);
            }
            done = true;
        });
        int ticks = 0;
        while (!done) {
            if (road.handle.isChangedConfigDisp())
                road.handle.refreshConfigInfo();
            road.handle.updateDiagnosticsData();
            const CDiagnostics diagnostics = road.handle.getDiagnostics();
            const AIVER_S version = road.handle.getVersionInfo();
            QVERIFY(road.handle.getCurrentConfig().callSign[sizeof CSensorConfig::callSign - 1] == '\0');
            QVERIFY(diagnostics.rxCount[0] == 0 && qstrnlen(version.modelText, sizeof version.modelText) < 20);
            QVERIFY(road.handle.getModelNumber() >= 0 && road.handle.getDevDetectState() >= DEV_STATE_INITIAL);
            if (++ticks % 50 == 0)
                road.handle.initDiagnoseInfo();
            if (ticks % 170 == 0)
                road.handle.initConfigInfo();
        }
        communication.join();

        road.handle.setDevDetectState(DEV_STATE_LINK_SAVED);
        road.receive(rounds[1]);
        QCOMPARE(road.handle.getDevDetectState(), DEV_STATE_SYSTEM_DATA_END);
        road.handle.refreshConfigInfo();
        QVERIFY(road.handle.getShownConfig() == road.handle.getCurrentConfig());
        QCOMPARE(field(road.handle.getShownConfig(), "callSign"), factoryRecord(MACHINE_Q_375)["callSign"]);
        QVERIFY(road.handle.getDiagnostics().txCount[0] > 0);
    }

    // A read is answered only by a system-data text that began once its last query had gone:
    // with round i's lines coming after ticket i has gone, each naming the ship Ri, a read whose
    // last ticket is k is answered with a name of round k or later, never an earlier one.
    void readAnsweredByItsOwnRound()
    {
        constexpr int ROUNDS = 2000;
        // Every so many rounds the communication thread waits for the next read to be asked, so
        // reads are asked among the rounds however the threads are scheduled. A read asked
        // before a gate is answered within two rounds of it, well before the next gate.
        constexpr int ROUNDS_PER_ASK = 10;
        Road road;
        std::atomic<int> round{0};
        std::atomic<int> asked{0};
        std::atomic<bool> done{false};
        std::thread communication([&] {
            for (int i = 1; i <= ROUNDS; ++i) {
                while (asked < i / ROUNDS_PER_ASK)
                    std::this_thread::yield();
                round = i;
                road.handle.noteTxTicketDone(uint64_t(i));
                road.receive("Ship Name:(R" + QByteArray::number(i) + ")\r\n[SYSTEM DATA END]\r\n");
            }
            done = true;
        });
        // A failed check leaves the reads early: the rounds then go on unwaited.
        const auto joined = qScopeGuard([&] {
            asked = ROUNDS;
            communication.join();
        });
        int reads = 0;
        while (!done) {
            const int last = round + 2;
            CAisSentenceHandle::SReadAsk ask;
            ask.values = CSensorConfig::VALUE_SHIP_NAME;
            ask.text = true;
            road.handle.startRead(ask, uint64_t(last - 1), uint64_t(last));
            ++asked;
            // A later text takes the answer back until it is whole: the read is judged once seen
            // answered. Unanswered only once the rounds are over.
            bool answered = false;
            while (!(answered = road.handle.isReadAnswered()) && !done)
                std::this_thread::yield();
            if (!answered)
                break;
            const CSensorConfig before = road.handle.getShownConfig();
            const bool changed = road.handle.refreshConfigInfo();
            QCOMPARE(changed, road.handle.getShownConfig().differsOnPage(before));
            QVERIFY(road.handle.getShownConfig().isRead(CSensorConfig::VALUE_SHIP_NAME));
            const int named = field(road.handle.getShownConfig(), "shipName").mid(1).toInt();
            QVERIFY2(named >= last, qPrintable(QString("R%1 answers a read after ticket %2").arg(named).arg(last)));
            road.handle.endRead();
            ++reads;
        }
        QVERIFY(reads >= ROUNDS / ROUNDS_PER_ASK - 1);
        qInfo("%d reads checked", reads);
    }
};

QTEST_MAIN(TestHandlerThreads)
#include "tst_handlerthreads.moc"
