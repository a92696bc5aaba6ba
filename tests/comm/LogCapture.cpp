/*
 * Captures the program's own debug log inside the test process so tests can compare what it
 * printed. start writes a temporary SysDebug profile, installs collect as the Qt message handler
 * and initializes the logger. collect appends each printed line to a shared list under g_mutex.
 * take logs a numbered mark and waits for it to come back, which shows every earlier line has been
 * printed. printIfFailed dumps the gathered lines when a test function fails.
 */
#include "LogCapture.h"

#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <QDeadlineTimer>
#include <mutex>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace LogCapture {

// Declared ahead so that start can discard the log's start header through it.
QStringList take();

namespace {

constexpr int NameWidth = 40;  // the log pads the operation name to this column
const QString MarkName = QStringLiteral("LogCapture");

std::mutex g_mutex;
QStringList g_lines;
bool g_started = false;

// Lines shorter than the padded name column are ignored. For a longer line, the padding after the
// operation name is reduced to one space; for example "readCommConnect", padded to 40 and followed
// by "[!]Read...", is stored as "readCommConnect [!]Read...".
void collect(QtMsgType, const QMessageLogContext&, const QString& line)
{
    if (line.size() < NameWidth)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lines << line.left(NameWidth).trimmed() + QLatin1Char(' ') + line.mid(NameWidth);
}

} // namespace

void start()
{
    if (g_started)
        return;
    g_started = true;
    // The inner block closes the QSettings object, which writes the profile to the file before
    // SysDebug is initialized from that path.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profile.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Sys_Debug"));
        const QVariantMap keys{{"Enable", true},         {"FieldTag", false},     {"FieldTime", false},
                               {"FieldLevel", true},     {"FieldCode", false},    {"FieldThread", false},
                               {"FieldClassFun", true},  {"FieldNote", true},     {"MsgStake", true},
                               {"MsgInfo", true},        {"MsgWarning", true},    {"MsgError", true},
                               {"MsgCritical", true},    {"MsgException", true},  {"MsgLeave", true},
                               {"MsgProfile", true},     {"MsgControl", true},    {"MsgAction", true},
                               {"MsgDeep", true},        {"MsgDebug", true},      {"AutoLogEnable", false},
                               {"EncryptionEnable", false}};
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    // The handler is installed before initialization so the logger's first output is captured too.
    qInstallMessageHandler(collect);
    Pattern::Singleton<SysDebug>::Instance()->initialize(path);
    take();  // the log's start header
}

QStringList take()
{
    static int serial = 0;
    // The serial makes each mark unique, so an earlier mark still in the list cannot be mistaken
    // for this one.
    const QString mark = QStringLiteral("mark %1").arg(++serial);
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_INFO, "LogCapture", 0, "%s", qPrintable(mark));
    const QString markLine = MarkName + QLatin1Char(' ') + mark;
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            const int at = g_lines.indexOf(markLine);
            if (at >= 0) {
                QStringList before = g_lines.mid(0, at);
                g_lines = g_lines.mid(at + 1);
                return before;
            }
        }
        // qWait keeps processing events while the log thread prints; if the mark never arrives
        // within 10 seconds, the process is stopped.
        QTest::qWait(5);
    }
    qFatal("LogCapture: the log thread did not print its mark");
}

void printIfFailed()
{
    if (!g_started || !QTest::currentTestFailed())
        return;
    const QStringList lines = take();
    std::fprintf(stderr, "The program's log since the last look (%d lines):\n", int(lines.size()));
    for (const QString& line : lines)
        std::fprintf(stderr, "  %s\n", qPrintable(line));
}

} // namespace LogCapture
