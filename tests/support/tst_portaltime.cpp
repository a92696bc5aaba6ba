#include "TestEnv.h"
#include "support/PortalTime.h"

#include <QtTest>
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

using namespace Portal::Time;

namespace {

uint64_t kernelClockMs(clockid_t id)
{
    timespec now{};
    clock_gettime(id, &now);
    return uint64_t(now.tv_sec) * 1000 + uint64_t(now.tv_nsec) / 1000000;
}

// How a child that reads the clocks in a time namespace of its own ended.
enum NAMESPACE_RESULT : int {
    NAMESPACE_BOOT_CLOCK = 0,
    NAMESPACE_OTHER_CLOCK = 1,
    NAMESPACE_REFUSED = 2,
};

// The boot-time clock set this far ahead of the monotonic one, as years of suspends would.
constexpr int64_t SuspendedSeconds = 100000;

// In a child, in a time namespace whose boot-time clock is SuspendedSeconds ahead of its
// monotonic clock (the kernel lets an unprivileged user have one inside a user namespace of
// its own): which of the two the steady clock reads.
NAMESPACE_RESULT steadyClockInNamespace()
{
    const pid_t child = fork();
    if (child < 0)
        return NAMESPACE_REFUSED;
    if (child == 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWTIME) != 0)
            _exit(NAMESPACE_REFUSED);
        const int offsets = open("/proc/self/timens_offsets", O_WRONLY);
        const QByteArray line = "boottime " + QByteArray::number(qint64(SuspendedSeconds)) + " 0\n";
        const bool set = offsets >= 0 && write(offsets, line.constData(), size_t(line.size())) == line.size();
        if (offsets >= 0)
            close(offsets);
        if (!set)
            _exit(NAMESPACE_REFUSED);
        // Only the children made from here on live in the namespace.
        const pid_t reader = fork();
        if (reader == 0) {
            // The monotonic clock is read first: time only adds to the boot-time clock read
            // after it, however long this child is held up between the two reads.
            const uint64_t monotonic = kernelClockMs(CLOCK_MONOTONIC);
            const uint64_t before = kernelClockMs(CLOCK_BOOTTIME);
            const uint64_t read = BootClockMs();
            const uint64_t after = kernelClockMs(CLOCK_BOOTTIME);
            const bool apart = before - monotonic >= uint64_t(SuspendedSeconds) * 1000;
            _exit(apart && before <= read && read <= after ? NAMESPACE_BOOT_CLOCK : NAMESPACE_OTHER_CLOCK);
        }
        int status = 0;
        if (reader < 0 || waitpid(reader, &status, 0) != reader || !WIFEXITED(status))
            _exit(NAMESPACE_REFUSED);
        _exit(WEXITSTATUS(status));
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return NAMESPACE_OTHER_CLOCK;
    return NAMESPACE_RESULT(WEXITSTATUS(status));
}

} // namespace

class TestPortalTime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::setTimeZone("UTC"); }

    void clockStartsBelowOneSecondAndCounts()
    {
        const uint64_t first = Clock();
        QVERIFY(first < 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const uint64_t later = Clock();
        QVERIFY(later - first >= 250);
        QVERIFY(later - first < 2000);
    }

    // The steady clock goes on while the computer is suspended: it is the kernel's boot-time
    // clock, and Clock() counts it from its origin.
    void steadyClockIsTheBootClock()
    {
        const uint64_t before = kernelClockMs(CLOCK_BOOTTIME);
        const uint64_t read = BootClockMs();
        const uint64_t after = kernelClockMs(CLOCK_BOOTTIME);
        QVERIFY(before <= read && read <= after);
        const auto origin = [] {
            const uint64_t boot = BootClockMs();
            return int64_t(boot) - int64_t(Clock());
        };
        const int64_t first = origin();
        for (int i = 0; i < 1000; ++i)
            QVERIFY(qAbs(origin() - first) <= 1);
    }

    // Where the two kernel clocks differ (they do not on a computer never suspended), the
    // steady clock reads the one that counts the suspended time.
    void steadyClockCountsTheSuspendedTime()
    {
        const NAMESPACE_RESULT result = steadyClockInNamespace();
        if (result == NAMESPACE_REFUSED)
            QSKIP("no time namespace for an unprivileged user here: the clocks cannot be set apart");
        QCOMPARE(result, NAMESPACE_BOOT_CLOCK);
    }

    void fakeClockOverridesAndRestores()
    {
        SetFakeClock(123456);
        QCOMPARE(Clock(), uint64_t(123456));
        ClearFakeClock();
        QVERIFY(Clock() < 123456);
    }

    void zoneShifts_data()
    {
        QTest::addColumn<long>("time");
        QTest::addColumn<float>("hours");
        QTest::addColumn<long>("added");
        QTest::addColumn<long>("subtracted");
        QTest::newRow("one hour") << 1000L << 1.0f << 4600L << 0L;
        QTest::newRow("half hour west") << 10000L << -3.5f << -2600L << 22600L;
        QTest::newRow("45 minutes") << 100000L << 5.75f << 120700L << 79300L;
    }
    void zoneShifts()
    {
        QFETCH(long, time);
        QFETCH(float, hours);
        QFETCH(long, added);
        QCOMPARE(GetAddTimeZoneTime(time, hours), added);
        QFETCH(long, subtracted);
        QCOMPARE(GetSubTimeZoneTime(time, hours), subtracted);
    }

    void dayTimeText_data()
    {
        QTest::addColumn<long>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("a day and a bit") << 90061L << "1d 01:01:01";
        QTest::newRow("under an hour") << 3599L << "0d 00:59:59";
        QTest::newRow("zero") << 0L << "0d 00:00:00";
        QTest::newRow("exactly a day") << 86400L << "1d 00:00:00";
    }
    void dayTimeText()
    {
        QFETCH(long, seconds);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(Time2DayTimeString(seconds)), text);
    }

    void timeText_data()
    {
        QTest::addColumn<long>("time");
        QTest::addColumn<int>("format");
        QTest::addColumn<float>("hours");
        QTest::addColumn<QString>("text");
        QTest::newRow("hms") << 45296L << 0 << 0.0f << "12:34:56";
        QTest::newRow("hm") << 45296L << 1 << 0.0f << "1234";
        QTest::newRow("zone") << 45296L << 0 << 5.5f << "18:04:56";
        QTest::newRow("bad format") << 45296L << 2 << 0.0f << "Format Error";
    }
    void timeText()
    {
        QFETCH(long, time);
        QFETCH(int, format);
        QFETCH(float, hours);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(Time2String(time, format, hours)), text);
        QCOMPARE(QString::fromStdString(CalendarTime2String(time, format, hours)), text);
    }

    void dateTimeStream_data()
    {
        QTest::addColumn<long>("time");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("epoch date") << 0L << 0 << "19700101";
        QTest::newRow("epoch compact") << 0L << 1 << "19700101000000";
        QTest::newRow("epoch full") << 0L << 2 << "1970/01/01 00:00:00";
        QTest::newRow("unknown format") << 0L << 3 << "";
        QTest::newRow("later") << 1700000000L << 2 << "2023/11/14 22:13:20";
    }
    void dateTimeStream()
    {
        QFETCH(long, time);
        QFETCH(int, format);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(GetCurDateTimeStream(time, format)), text);
    }

    void currentYear()
    {
        long t = 1700000000L;
        QCOMPARE(GetCurYear(t), short(2023));
        t = 0;
        QCOMPARE(GetCurYear(t), short(1970));
    }

    void calendarToTimeUsesLocalTime()
    {
        TestEnv::setTimeZone("UTC");
        QCOMPARE(ConvterYMDHMS2TimeT(2023, 11, 14, 22, 13, 20, 0.0f), 1700000000L);
        QCOMPARE(ConvterYMDHMS2TimeT(2023, 11, 14, 22, 13, 20, 1.0f), 1700003600L);

        TestEnv::setTimeZone("Asia/Kolkata");
        QCOMPARE(ConvterYMDHMS2TimeT(2023, 11, 15, 3, 43, 20, 0.0f), 1700000000L);
        TestEnv::setTimeZone("UTC");
    }

    // A receiver's UTC fields as seconds since 1970, whatever the computer's zone: a summer-time
    // zone, leap days and centuries, and today's date for a date not given.
    void utcCalendarIgnoresTheZone_data()
    {
        QTest::addColumn<QList<int>>("fields"); // year, month, day, hour, minute, second
        QTest::newRow("the epoch") << QList<int>{1970, 1, 1, 0, 0, 0};
        QTest::newRow("leap day 2000") << QList<int>{2000, 2, 29, 23, 59, 59};
        QTest::newRow("not a leap year 2100") << QList<int>{2100, 3, 1, 0, 0, 0};
        QTest::newRow("summer time in Paris") << QList<int>{2026, 3, 29, 1, 30, 0};
        QTest::newRow("1700000000") << QList<int>{2023, 11, 14, 22, 13, 20};
    }

    void utcCalendarIgnoresTheZone()
    {
        QFETCH(QList<int>, fields);
        TestEnv::setTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
        const QDateTime utc(QDate(fields[0], fields[1], fields[2]), QTime(fields[3], fields[4], fields[5]), Qt::UTC);
        QCOMPARE(UtcYMDHMS2TimeT(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]),
                 utc.toSecsSinceEpoch());
        const QDateTime today(QDateTime::currentDateTimeUtc().date(), QTime(fields[3], fields[4], fields[5]), Qt::UTC);
        QCOMPARE(UtcYMDHMS2TimeT(0, 0, 0, fields[3], fields[4], fields[5]), today.toSecsSinceEpoch());
        TestEnv::setTimeZone("UTC");
    }

    void calendarWithoutDateUsesToday()
    {
        const long t = ConvterYMDHMS2TimeT(0, 0, 0, 7, 8, 9, 0.0f);
        const QDateTime dt = QDateTime::fromSecsSinceEpoch(t, Qt::UTC);
        QCOMPARE(dt.date(), QDateTime::currentDateTimeUtc().date());
        QCOMPARE(dt.time(), QTime(7, 8, 9));
    }
};

QTEST_APPLESS_MAIN(TestPortalTime)
#include "tst_portaltime.moc"
