#include "TestEnv.h"
#include "support/SysDebug.h"

#include <QCoreApplication>
#include <QSettings>
#include <QtTest>
#include <mutex>

namespace {

std::mutex g_mutex;
QStringList g_printed;

void collect(QtMsgType, const QMessageLogContext&, const QString& line)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_printed << line;
}

} // namespace

// The process's log object lives on into static destruction, where Qt's global state goes, so
// its thread must be over before then. This test owns the application object, to end it.
class TestSysDebugExit : public QObject
{
    Q_OBJECT

private slots:
    // Lines queued just before the application ends are all printed, and the thread has ended
    // by the time the application object is gone, while the log object lives on.
    void threadEndsWithTheApplication()
    {
        constexpr int Lines = 2000;
        TestEnv::ScopedWorkDir dir;
        {
            QSettings settings(QStringLiteral("profile.ini"), QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("Sys_Debug"));
            settings.setValue(QStringLiteral("Enable"), true);
            settings.setValue(QStringLiteral("MsgInfo"), true);
            settings.setValue(QStringLiteral("AutoLogEnable"), false);
        }
        SysDebug log;
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        bool started = false;
        {
            int argc = 1;
            char name[] = "tst_sysdebugexit";
            char* argv[] = {name, nullptr};
            QCoreApplication app(argc, argv);
            started = log.initialize(QStringLiteral("profile.ini"));
            for (int i = 0; i < Lines; ++i)
                log.dbgPrintf(DBG_INFO, "atTheEnd", 0, "line %d", i);
        }
        const bool finished = log.isFinished();
        qInstallMessageHandler(previous);

        QVERIFY(started);
        QVERIFY(finished);
        std::lock_guard<std::mutex> lock(g_mutex);
        const QStringList printed = g_printed.filter(QStringLiteral("atTheEnd"));
        QCOMPARE(printed.size(), Lines);
        QVERIFY2(printed.last().endsWith(QStringLiteral("line %1").arg(Lines - 1)), qPrintable(printed.last()));
    }
};

QTEST_APPLESS_MAIN(TestSysDebugExit)
#include "tst_sysdebugexit.moc"
