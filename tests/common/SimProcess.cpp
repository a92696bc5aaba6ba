/*
 * Runs the simulated transponder as a child process and reads what it reports. start launches it
 * and takes its first stdout line as the device path; stop ends it and reads the last of its
 * stderr. log is the one reader of stderr: it splits each complete line into stamp, kind and text,
 * keeps it in m_log and adds its unescaped bytes to m_bytes by kind. commandTaken, loggedBytes,
 * loggedCount and waitForLog all look at that one growing log. printedTraffic runs a separate
 * process of its own, and the path helpers start none.
 */
#include "SimProcess.h"

#include <QDeadlineTimer>
#include <QtTest>
#include <algorithm>

namespace TestEnv {

namespace {

// Also bounds how long the process has to end and how long a stdin write may take, not only the
// start.
constexpr int StartTimeoutMs = 10000;

} // namespace

SimProcess::~SimProcess()
{
    stop();
}

bool SimProcess::start(const QStringList& arguments)
{
    // Starting again ends any running simulator and clears the log, the byte totals and any
    // partial stderr line, so counts begin with this run.
    stop();
    m_log.clear();
    m_bytes.clear();
    m_stderr.clear();
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral(AIS_SIM_TRANSPONDER), arguments);
    if (!m_process.waitForStarted(StartTimeoutMs))
        return false;
    // Set as soon as the process runs, even if no path line follows, so that stop still ends it.
    m_started = true;
    m_devicePath = QString::fromLocal8Bit(stdoutLine(StartTimeoutMs));
    return !m_devicePath.isEmpty();
}

bool SimProcess::stop()
{
    if (!m_started)
        return true;
    m_started = false;
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // A process that ignores SIGTERM within the timeout is killed, and stop returns false
        // without reading its last log.
        if (!m_process.waitForFinished(StartTimeoutMs)) {
            m_process.kill();
            m_process.waitForFinished(StartTimeoutMs);
            return false;
        }
    }
    // Reads what is left on stderr, so the log stays complete after the process has gone.
    log();
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

void SimProcess::command(const QByteArray& line)
{
    m_process.write(line + '\n');
    m_process.waitForBytesWritten(StartTimeoutMs);
}

bool SimProcess::commandTaken(const QByteArray& line, int timeoutMs)
{
    const QByteArray note = "command: " + line;
    const auto notes = [&] {
        const QList<SLogLine> lines = log();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const SLogLine& logged) { return logged.kind == "note" && logged.text == note; });
    };
    // Counts from before the command: if "command: split on" was noted twice already, before is 2
    // and the wait ends at the third.
    const auto before = notes();
    command(line);
    return QTest::qWaitFor([&] { return notes() > before; }, timeoutMs);
}

QByteArray SimProcess::stdoutLine(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Polls in 5 ms steps with qWait, so this thread's events keep running, and stops early once
    // the process has exited.
    while (!m_process.canReadLine() && !deadline.hasExpired() && m_process.state() != QProcess::NotRunning)
        QTest::qWait(5);
    return m_process.canReadLine() ? m_process.readLine().trimmed() : QByteArray();
}

QList<SimProcess::SLogLine> SimProcess::log()
{
    m_stderr += m_process.readAllStandardError();
    int end = 0;
    // Only complete lines are parsed; a trailing part with no newline stays in m_stderr for the
    // next call.
    while ((end = m_stderr.indexOf('\n')) >= 0) {
        const QByteArray line = m_stderr.left(end);
        m_stderr.remove(0, end + 1);
        const int first = line.indexOf(' ');
        const int second = line.indexOf(' ', first + 1);
        // A line without two spaces, or one that starts with a space, is dropped. "1500 in $X\r\n"
        // gives ms 1500, kind "in" and the escaped text "$X\r\n".
        if (first > 0 && second > first) {
            const SLogLine logged{line.left(first).toLongLong(), line.mid(first + 1, second - first - 1),
                                  line.mid(second + 1)};
            m_log.append(logged);
            m_bytes[logged.kind] += unescaped(logged.text);
        }
    }
    return m_log;
}

QByteArray SimProcess::loggedBytes(const QByteArray& kind)
{
    log();
    return m_bytes.value(kind);
}

QByteArray SimProcess::unescaped(const QByteArray& text)
{
    QByteArray bytes;
    for (int i = 0; i < text.size(); ++i) {
        // A backslash as the last character is kept as it is.
        if (text[i] != '\\' || i + 1 >= text.size()) {
            bytes += text[i];
            continue;
        }
        const char escape = text[++i];
        if (escape == 'r')
            bytes += '\r';
        else if (escape == 'n')
            bytes += '\n';
        else if (escape == 'x' && i + 2 < text.size()) {
            // "\x0A" needs both hex digits after the x and gives the byte 10; any other escaped
            // character, such as a backslash, stands for itself.
            bytes += char(text.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else
            bytes += escape;
    }
    return bytes;
}

int SimProcess::loggedCount(const QByteArray& kind, const QByteArray& part)
{
    int count = 0;
    for (const SLogLine& line : log())
        count += line.kind == kind && line.text.contains(part) ? 1 : 0;
    return count;
}

bool SimProcess::waitForLog(const QByteArray& kind, const QByteArray& part, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        for (const SLogLine& line : log()) {
            if (line.kind == kind && line.text.contains(part))
                return true;
        }
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
}

QList<QByteArrayList> SimProcess::printedTraffic(const QStringList& arguments, int seconds)
{
    QProcess process;
    process.start(QStringLiteral(AIS_SIM_TRANSPONDER),
                  arguments + QStringList{QStringLiteral("--print-seconds"), QString::number(seconds)});
    // Printing is work, as long as the load makes it: CTest's limit is what guards a hang.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    QList<QByteArrayList> traffic;
    const QByteArray printed = process.readAllStandardOutput();
    for (const QByteArray& line : printed.split('\n')) {
        // Each "second " line opens a group. Lines before the first group and empty lines are
        // dropped, and each kept line gets its '\n' back.
        if (line.startsWith("second "))
            traffic.append(QByteArrayList());
        else if (!line.isEmpty() && !traffic.isEmpty())
            traffic.last() += line + '\n';
    }
    // Fewer or more groups than the seconds asked for count as failure.
    return traffic.size() == seconds ? traffic : QList<QByteArrayList>();
}

QString SimProcess::factorySettingsPath()
{
    return QStringLiteral(AIS_SIM_DATA_DIR "/factory-settings.txt");
}

QByteArrayList SimProcess::numberedAccessPoints(int count, int nameLength)
{
    QByteArrayList points;
    // Pads on the left, so i = 7 with nameLength 4 gives "NNN7"; a longer number is not cut.
    for (int i = 0; i < count; ++i)
        points << QByteArray::number(i).rightJustified(nameLength, 'N') + ",0C:80:63:1A:2C:01,6,-50,NONE,";
    return points;
}

bool SimProcess::writeAccessPoints(const QString& path, const QByteArrayList& points)
{
    QFile file(path);
    // An empty list still writes a single newline.
    return file.open(QIODevice::WriteOnly) && file.write(points.join('\n') + '\n') > 0 && file.flush();
}

QString SimProcess::repliesPath(int model)
{
    switch (model) {
    case 1:
        return QStringLiteral(AIS_SIM_DATA_DIR "/replies-unit-k-42.txt");
    case 2:
        return QStringLiteral(AIS_SIM_DATA_DIR "/replies-q-375.txt");
    default:
        // Any other model ends the test run.
        qFatal("no replies of model %d", model);
    }
}

} // namespace TestEnv
