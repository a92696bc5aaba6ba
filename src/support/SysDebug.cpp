/*
 * Runs the program's log. Any thread formats a message with dbgPrintf or queues one with
 * dbgPushSysMsgQ into m_pending under m_mutex; the SysDebug thread's run() takes the queue in
 * batches and formats and writes them outside the lock. For each message, msgProc pairs stake
 * messages by code and keeps a ring of recent messages that an error-level message dumps to the
 * log file. It prints enabled levels to the console and, in record mode, to the file. initialize
 * reads the Sys_Debug section of the profile INI before start(), and stop() ends the thread once
 * the queue is drained.
 */
#include "support/SysDebug.h"

#include "support/IniValues.h"

#include "support/PortalQDt.h"
#include "support/PortalStr.h"
#include "support/PortalTime.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QTextStream>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr int NamePadWidth = 40;
constexpr unsigned long StopWaitMs = 5000;

QString levelMark(const SDebugMsgData& msg, bool withCode)
{
    // LevelLetters is indexed by level, so msg.level must lie within that array.
    const char letter = CAbstractSysDebug::LevelLetters[msg.level];
    switch (msg.level) {
    case DBG_INFO:
        return QString();
    case DBG_STAKE:
    case DBG_FINISH: {
        QString mark = QStringLiteral("[");
        // Example: code 12 with 350 ms elapsed gives "[12", the level letter, then "350]"; without
        // FIELD_CODE the 12 is left out.
        if (withCode)
            mark += QString::number(msg.code);
        mark += QLatin1Char(letter);
        if (msg.elapsed > 0)
            mark += QString::number(static_cast<int32_t>(msg.elapsed));
        return mark + QLatin1Char(']');
    }
    case DBG_WARNING:
    case DBG_ERROR:
    case DBG_CRITICAL:
    case DBG_EXCEPTION:
    case DBG_LEAVE:
        return QStringLiteral("[%1]").arg(QLatin1Char(letter));
    default:
        // Levels not listed above show their letter followed by ")", with no brackets.
        return QStringLiteral("%1)").arg(QLatin1Char(letter));
    }
}

QString paddedName(const QString& name, bool console)
{
    const int n = name.size();
    // A name of 40 characters or more gets a single tab, so the next field stays apart.
    if (n >= NamePadWidth)
        return name + QLatin1Char('\t');
    if (console)
        return name.leftJustified(NamePadWidth, QLatin1Char(' '));
    // Example: a 10-character name gets (40 - 10 + 3) / 4 = 8 tabs, and a 37-character name gets
    // 1.
    const int tabs = (NamePadWidth - n + 3) / 4;
    return name + QString(tabs, QLatin1Char('\t'));
}

} // namespace

SysDebug::SysDebug()
{
    setObjectName(QStringLiteral("SysDebug Thread"));
}

SysDebug::~SysDebug()
{
    stop();
}

void SysDebug::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // m_stop is set under the lock, so run() cannot miss it between checking its wait
        // predicate and going to sleep.
        m_stop = true;
    }
    m_condition.notify_all();
    if (!wait(StopWaitMs)) {
        // A thread slowed down is let finish its lines: cancelled inside a print, it would end
        // the whole process.
        std::fprintf(stderr, "SysDebug Thread did not end within %lu ms, waited for\n", StopWaitMs);
        wait();
    }
    // The thread's last act is to take the lock; taking it here orders all it did before what
    // follows, in a way race detectors see (QThread::wait's own lock is opaque to them).
    std::lock_guard<std::mutex> lock(m_mutex);
}

void SysDebug::dbgPrintf(DEBUG_MSG_LEVEL level, const char* classFun, int thread, const char* format, ...)
{
    char text[MaxNoteLength + 1];
    va_list args;
    va_start(args, format);
    Portal::Str::SafeFormatV(text, sizeof text, format, args);
    va_end(args);
    // Code -1 marks a plain message, so msgProc skips stake pairing for it.
    SDebugMsgData msg(classFun ? classFun : "", thread, -1, level, text, ' ');
    dbgPushSysMsgQ(msg);
}

void SysDebug::dbgPushSysMsgQ(SDebugMsgData& msg)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The queue is bounded: at PendingLimit the oldest message is dropped and counted, and
        // takePending reports the count.
        if (m_pending.size() >= PendingLimit) {
            m_pending.pop_front();
            ++m_droppedPending;
        }
        m_pending.push_back(msg);
    }
    m_condition.notify_all();
}

void SysDebug::takePending(std::deque<SDebugMsgData>& batch)
{
    // batch must come in empty, or its old entries would move into m_pending.
    batch.swap(m_pending);
    if (m_droppedPending == 0)
        return;
    char note[96];
    Portal::Str::SafeFormat(note, sizeof note, "%zu log messages dropped: the log thread fell behind",
                            m_droppedPending);
    // The drop warning goes to the front, ahead of the messages that arrived after the drop.
    batch.emplace_front("dbgPushSysMsgQ", 0, -1, DBG_WARNING, note, ' ');
    m_droppedPending = 0;
}

bool SysDebug::initialize(QString profileIniPath)
{
    // Without the INI file, every setting keeps its current value.
    if (QFile::exists(profileIniPath)) {
        const QSettings settings(profileIniPath, QSettings::IniFormat);
        readProfileIni(&settings);
    }

    // In decryption mode the log file is decoded and false returned; the thread is not started.
    if (m_decryptionEnable) {
        logDecryption();
        qDebug() << "log decryption";
        return false;
    }

    const std::string title = m_record ? "Record Log" : "Start Log";
    qDebug().noquote() << compHeadMsg(title, false);
    if (m_record) {
        writeText(compHeadMsg(title, m_encryptionEnable));
        // Closing right after the header gets it onto disk and confirms the write through
        // noteFileResult.
        closeFile();
    }
    if (const QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QObject::destroyed, this, &SysDebug::stop, Qt::DirectConnection);
    start();
    return true;
}

void SysDebug::readProfileIni(const QSettings* settings)
{
    const auto key = [](const char* name) { return QStringLiteral("/Sys_Debug/%1").arg(QLatin1String(name)); };
    const auto readBool = [&](const char* name, bool current) {
        return Portal::Ini::ReadSwitch(*settings, key(name), current, "readProfileIni");
    };

    setDebugEnable(readBool("Enable", m_debugEnable));
    // LogTag is passed to setLogFlag as raw Latin-1 text, not read as a switch.
    setLogFlag(settings->value(key("LogTag"), QString()).toString().toLatin1().constData());

    static const char* const fieldKeys[FIELD_COUNT] = {"FieldTag",    "FieldTime",     "FieldLevel", "FieldCode",
                                                      "FieldThread", "FieldClassFun", "FieldNote"};
    bool fields[FIELD_COUNT];
    // fieldKeys is indexed by field number, so its order must follow the FIELD_ constants used in
    // printMsg; a missing key leaves the field shown.
    for (int i = 0; i < FIELD_COUNT; ++i)
        fields[i] = readBool(fieldKeys[i], true);
    setMsgFieldFlag(fields);

    static const char* const levelKeys[DBG_LEVEL_COUNT] = {
        nullptr,      "MsgStake",   "",          "MsgInfo",    "MsgWarning", "MsgError",   "MsgCritical",
        "MsgException", "MsgLeave", "MsgProfile", "MsgControl", "MsgAction",  "MsgDeep", "MsgDebug"};
    bool levels[DBG_LEVEL_COUNT];
    for (int i = 0; i < DBG_LEVEL_COUNT; ++i) {
        // An entry that is null or empty has no key, so that level keeps its current flag.
        const bool hasKey = levelKeys[i] && *levelKeys[i];
        levels[i] = hasKey ? readBool(levelKeys[i], m_levelFlags[i]) : m_levelFlags[i];
    }
    setMsgDebugFlag(levels);

    m_autoLogEnable = readBool("AutoLogEnable", m_autoLogEnable);
    const int keep =
        Portal::Ini::ReadInt(*settings, key("AutoLogKeepMax"), m_autoLogKeepMax, "readProfileIni").value_or(m_autoLogKeepMax);
    // Example: -5 is taken as 0, and anything above AutoLogKeepLimit as the limit; either change
    // is logged.
    m_autoLogKeepMax = std::clamp(keep, 0, AutoLogKeepLimit);
    if (m_autoLogKeepMax != keep)
        dbgPrintf(DBG_WARNING, "readProfileIni", 0, "AutoLogKeepMax %d taken as %d", keep, m_autoLogKeepMax);
    m_encryptionEnable = readBool("EncryptionEnable", m_encryptionEnable);
    m_decryptionEnable = readBool("DecryptionEnable", m_decryptionEnable);
}

void SysDebug::run()
{
    for (;;) {
        std::deque<SDebugMsgData> batch;
        bool stopping = false;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate covers spurious wakeups and notifications sent before this thread
            // began waiting.
            m_condition.wait(lock, [this] { return !m_pending.empty() || m_stop; });
            takePending(batch);
            stopping = m_stop;
        }
        // Formatting and writing happen outside the lock, so callers never wait on output.
        processBatch(batch);
        if (stopping) {
            // What was queued before the stop is written, then the thread ends.
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // This second take drains what was queued while the batch was written, such as
                // noteFileResult's own warning.
                takePending(batch);
            }
            processBatch(batch);
            // Taking the lock as the thread's last act pairs with the lock at the end of stop().
            const std::lock_guard<std::mutex> last(m_mutex); // see stop()
            return;
        }
    }
}

void SysDebug::processBatch(std::deque<SDebugMsgData>& batch)
{
    for (SDebugMsgData& msg : batch) {
        // msgProc may replace the message with its stake result, so it works on a copy.
        SDebugMsgData copy(msg);
        msgProc(copy);
    }
    batch.clear();
}

void SysDebug::msgProc(SDebugMsgData& msg)
{
    // With debugging on and the deep level off, deep messages are dropped before they reach the
    // auto-log ring.
    if (msg.level == DBG_DEEP && m_debugEnable && !m_levelFlags[DBG_DEEP])
        return;

    if (msg.code != -1)
        msg = procStakeMsg(msg, msg.level);

    // The auto log runs only outside record mode. An error-level message writes a header, then the
    // ring and that message itself.
    if (!m_record && m_autoLogEnable) {
        const bool dump = isErrorLevel(msg.level);
        if (dump) {
            if (m_debugEnable)
                qDebug().noquote() << compHeadMsg("Auto Log", false);
            writeText(compHeadMsg("Auto Log", m_encryptionEnable));
            if (m_closeAfterWrite)
                closeFile();
        }
        pushAutoLogMsgQ(msg, dump);
    }

    if (!m_debugEnable || !m_levelFlags[msg.level])
        return;
    const QString line = printMsg(msg, true);
    if (m_record) {
        writeText(line);
        // An error-level line closes the file at once, so it reaches the disk even if the process
        // ends soon after.
        if (isErrorLevel(msg.level) || m_closeAfterWrite)
            closeFile();
    }
}

void SysDebug::pushAutoLogMsgQ(const SDebugMsgData& msg, bool dump)
{
    m_autoLogRing.push_back(msg);
    if (!dump) {
        // Example: with a keep maximum of 50, the 51st message pushes out the oldest; a maximum of
        // 0 empties the ring on every push.
        while (m_autoLogRing.size() > static_cast<size_t>(m_autoLogKeepMax))
            m_autoLogRing.pop_front();
        return;
    }
    // The dump writes the ring oldest first, ending with the message that triggered it, then a
    // blank line.
    while (!m_autoLogRing.empty()) {
        SDebugMsgData& entry = m_autoLogRing.front();
        writeText(printMsg(entry, false));
        m_autoLogRing.pop_front();
        if (m_closeAfterWrite)
            closeFile();
    }
    noteFileResult(writeLogFile("\r\n", 2), false);
    closeFile();
}

QString SysDebug::printMsg(SDebugMsgData& msg, bool console)
{
    QString line;
    QTextStream stream(&line);
    stream.setFieldAlignment(QTextStream::AlignLeft);
    if (m_fieldFlags[FIELD_TIME]) {
        stream << Portal::QDt::ConvtFmtDateTimeToStr(msg.time, Portal::QDt::SysTimeZoneType(),
                                                     Portal::QDt::DATE_FORMAT_NONE, Portal::QDt::TIME_FORMAT_HMS, 0)
               << ' ';
    }
    if (m_fieldFlags[FIELD_THREAD])
        stream << msg.thread << '\t';
    if (m_fieldFlags[FIELD_CLASSFUN])
        stream << paddedName(QString::fromStdString(msg.classFun), console);
    // A tag of ' ' means the message has none, so nothing is printed.
    if (m_fieldFlags[FIELD_TAG] && msg.tag != ' ')
        stream << QLatin1Char(msg.tag);
    if (m_fieldFlags[FIELD_LEVEL])
        stream << levelMark(msg, m_fieldFlags[FIELD_CODE]);
    if (m_fieldFlags[FIELD_NOTE])
        stream << QString::fromStdString(msg.note);
    stream.flush();

    if (console)
        qDebug().noquote() << line;
    if (m_encryptionEnable)
        return logEncryption(line);
    return line + QLatin1Char('\n');
}

QString SysDebug::compHeadMsg(std::string title, bool encode)
{
    const QString stamp = Portal::QDt::ConvtFmtDateTimeToStr(
        Portal::Time::WallClock(), Portal::QDt::SysTimeZoneType(), Portal::QDt::DATE_FORMAT_SHORT,
        Portal::QDt::TIME_FORMAT_HMS, 0);
    QString header = QStringLiteral("============================== ") + QString::fromStdString(title) +
                     QLatin1Char(' ') + stamp + QStringLiteral(" ==============================");
    if (encode)
        return logEncryption(header);
    // An unencoded header ends with '\r'; an encoded one gets logEncryption's padding and newline.
    return header + QLatin1Char('\r');
}

QString SysDebug::logEncryption(QString& line)
{
    // Padding to a multiple of 3 bytes keeps "=" out of the Base64, so lines concatenate.
    const int r = (line.size() + 1) % 3;
    if (r == 1)
        line += QStringLiteral("  ");
    else if (r == 2)
        line += QLatin1Char(' ');
    line += QLatin1Char('\n');
    // toLatin1 turns each character into one byte, so the counts above match the encoded bytes.
    return QString::fromLatin1(line.toLatin1().toBase64());
}

void SysDebug::logDecryption()
{
    QFile in(QString::fromLatin1(LogFilePath));
    if (!in.open(QIODevice::ReadOnly))
        return;
    QFile out(QString::fromLatin1(DecryptFilePath));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // The whole file is decoded in one pass; if either file cannot be opened, nothing is written.
    out.write(QByteArray::fromBase64(in.readAll()));
}

SDebugMsgData SysDebug::procStakeMsg(SDebugMsgData& msg, DEBUG_MSG_LEVEL level)
{
    const SDebugMsgData top = m_stakeStack.empty() ? SDebugMsgData() : m_stakeStack.back();
    // A new code, or an empty stack, starts a stake only for a DBG_STAKE message; any other
    // message is shown as DBG_DEBUG.
    if (m_stakeStack.empty() || top.code != msg.code) {
        SDebugMsgData result(msg);
        if (level == DBG_STAKE) {
            m_stakeStack.push_back(result);
            m_lastStakeCode = msg.code;
        } else {
            result.level = DBG_DEBUG;
        }
        return result;
    }
    // A message with the top stake's code finishes it, whatever its level. Example: a stake of
    // code 7 at tick 1000 and a code-7 message at 1400 give FINISH with 400 elapsed and the second
    // note.
    SDebugMsgData result(top);
    result.note = msg.note;
    result.setElapsed();
    result.level = DBG_FINISH;
    m_stakeStack.pop_back();
    return result;
}

void SysDebug::writeText(const QString& text)
{
    // Characters outside Latin-1 are written as '?'.
    const QByteArray bytes = text.toLatin1();
    noteFileResult(writeLogFile(bytes.constData(), static_cast<size_t>(bytes.size())), false);
}

void SysDebug::closeFile()
{
    // Only a file that was open can confirm that its bytes were written.
    const bool open = m_logFile != nullptr;
    const bool written = closeLogFile();
    if (open)
        noteFileResult(written, true);
}

void SysDebug::noteFileResult(bool ok, bool confirmed)
{
    const QString path = QString::fromLatin1(LogFilePath);
    // Only the first failure of a run is reported, with its system error; later failures are just
    // counted.
    if (!ok) {
        ++m_failedWrites;
        if (m_writeFailing)
            return;
        m_writeFailing = true;
        m_failure = QString::fromLocal8Bit(std::strerror(lastFileError()));
        qWarning().noquote() << path + QStringLiteral(" cannot be written: ") + m_failure
                                    + QStringLiteral("; its messages are lost until it can");
        return;
    }
    // Recovery is announced only after a successful close of an open file, since only that
    // confirms the bytes reached it.
    if (!confirmed || !m_writeFailing)
        return;
    // The note is queued before the flag clears, so that it comes before anything logged later.
    dbgPrintf(DBG_WARNING, "logFile", 0, "%d writes of the log failed before this: %s", m_failedWrites,
              m_failure.toLocal8Bit().constData());
    m_failedWrites = 0;
    m_writeFailing = false;
    qWarning().noquote() << path + QStringLiteral(" is written again");
}
