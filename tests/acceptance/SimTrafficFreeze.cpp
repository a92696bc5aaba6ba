/*
 * Test helpers that stop the simulator's output at a whole second and read NMEA sentences from it.
 * freeze waits for new seconds in the simulator's log, silences the output and returns the lines
 * of the last second logged. resume and fastForward drive the simulator with commands. lineOf,
 * fields and utcOf parse those lines, and clockOf turns two RMC times into seconds.
 */
#include "SimTrafficFreeze.h"

#include <QDeadlineTimer>
#include <QtTest>

namespace SimTrafficFreeze {

namespace {

const QByteArray Out = "out";
const QByteArray SecondStart = "$GPGGA";

// The log writes CR and LF as "\r" and "\n"; traffic holds no other escaped character.
QByteArray unescaped(QByteArray logged)
{
    return logged.replace("\\r", "\r").replace("\\n", "\n");
}

int countOf(TestEnv::SimProcess& sim, const QByteArray& kind, const QByteArray& start)
{
    int count = 0;
    for (const TestEnv::SimProcess::SLogLine& line : sim.log())
        count += line.kind == kind && line.text.startsWith(start) ? 1 : 0;
    return count;
}

bool awaitSeconds(TestEnv::SimProcess& sim, int count)
{
    const int before = countOf(sim, Out, SecondStart);
    // Only starts logged after the call count, up to WaitMs.
    return QTest::qWaitFor([&] { return countOf(sim, Out, SecondStart) >= before + count; }, WaitMs);
}

} // namespace

QList<QByteArray> freeze(TestEnv::SimProcess& sim)
{
    if (!awaitSeconds(sim, 2) || !sim.commandTaken("silence on"))
        return {};
    QList<QByteArray> second;
    for (const TestEnv::SimProcess::SLogLine& line : sim.log()) {
        if (line.kind != Out)
            continue;
        // Each $GPGGA starts the collection again, so only the last second remains.
        if (line.text.startsWith(SecondStart))
            second.clear();
        second.append(unescaped(line.text));
    }
    // Empty when no $GPGGA was logged, rather than returning the lines before any start.
    return second.value(0).startsWith(SecondStart) ? second : QList<QByteArray>();
}

bool resume(TestEnv::SimProcess& sim)
{
    return sim.commandTaken("silence off");
}

bool fastForward(TestEnv::SimProcess& sim, int realMs)
{
    // The rate factor stays at 1000 for realMs of real time and is then set back to 1. Output
    // stays silenced until resume.
    if (!sim.commandTaken("silence on") || !sim.commandTaken("rate-factor 1000"))
        return false;
    QTest::qWait(realMs);
    return sim.commandTaken("rate-factor 1");
}

QByteArray lineOf(const QList<QByteArray>& second, const QByteArray& address)
{
    for (const QByteArray& line : second) {
        // The comma keeps an address from matching a longer one that begins with it.
        if (line.startsWith(address + ','))
            return line;
    }
    return {};
}

QByteArrayList fields(const QByteArray& line)
{
    const int end = line.indexOf('*');
    // Drops the '$' and the checksum: "$GPRMC,1,2*7A" gives "GPRMC", "1", "2".
    return line.mid(1, end < 0 ? -1 : end - 1).split(',');
}

QDateTime utcOf(const QByteArray& rmc)
{
    const QByteArrayList parts = fields(rmc);
    // A two-digit year parses into the 1900s, hence the added century. Only hhmmss of the time
    // field is read.
    const QDate date = QDate::fromString(QString::fromLatin1(parts.value(9)), QStringLiteral("ddMMyy")).addYears(100);
    const QTime time = QTime::fromString(QString::fromLatin1(parts.value(1).left(6)), QStringLiteral("hhmmss"));
    return QDateTime(date, time, Qt::UTC);
}

int64_t clockOf(TestEnv::SimProcess& sim, const QList<QByteArray>& second)
{
    for (const TestEnv::SimProcess::SLogLine& line : sim.log()) {
        // The first RMC logged: seconds from it to the frozen second's RMC, or -1 when none was
        // logged.
        if (line.kind == Out && line.text.startsWith("$GPRMC,"))
            return utcOf(line.text).secsTo(utcOf(lineOf(second, "$GPRMC")));
    }
    return -1;
}

} // namespace SimTrafficFreeze
