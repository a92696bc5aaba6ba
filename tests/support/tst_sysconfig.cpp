/*
 * Qt Test cases for SysConfig's paths, for Pattern::Singleton building one object across threads,
 * and for CThread's end logging and bounded stop. initTestCase points HOME at a temporary folder
 * with a Documents folder, so every path case resolves under a home the test owns. Qt Test runs
 * the slots in declaration order. endedThreadLogsAndReturnsAtOnce starts the SysDebug log with a
 * handler that copies console lines into g_console. stopIsBounded then waits on a line in that
 * capture, so it depends on running after that case. The two atomic flags carry progress between a
 * call posted to a worker thread and the test thread.
 */
#include "TestEnv.h"
#include "support/CThread.h"
#include "support/Singleton.h"
#include "support/SysConfig.h"
#include "support/SysDebug.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>
#include <atomic>
#include <thread>

namespace {

// Console lines copied by captureConsole from whichever thread logs; every access holds
// g_consoleLock.
QStringList g_console;
std::mutex g_consoleLock;
// g_busyRunning is set once the posted call has begun; g_busyFinished is set once its destructor
// has seen the stop's give-up message.
std::atomic<bool> g_busyRunning{false};
std::atomic<bool> g_busyFinished{false};

void captureConsole(QtMsgType, const QMessageLogContext&, const QString& text)
{
    std::lock_guard<std::mutex> lock(g_consoleLock);
    g_console << text;
}

// Construction sleeps 50 ms so that concurrent Instance calls overlap while the first object is
// still being built; built counts constructions and must end at 1.
struct SlowToBuild
{
    static std::atomic<int> built;
    SlowToBuild()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ++built;
    }
};
std::atomic<int> SlowToBuild::built{0};

} // namespace

class TestSysConfig : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // A home of our own, so the Documents folder is one the test controls.
        qputenv("HOME", m_home.path().toLocal8Bit());
        // XDG_CONFIG_HOME is moved too, so configuration lookups under it stay inside the
        // temporary home.
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toLocal8Bit());
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Documents")));
    }

    void singletonIsMadeOnceAcrossThreads()
    {
        std::vector<std::thread> threads;
        // Each thread writes only its own slot, so no lock is needed; the joins make the writes
        // visible before the checks.
        std::vector<SlowToBuild*> seen(8, nullptr);
        for (size_t i = 0; i < seen.size(); ++i)
            threads.emplace_back([&seen, i] { seen[i] = Pattern::Singleton<SlowToBuild>::Instance(); });
        for (auto& t : threads)
            t.join();
        QCOMPARE(SlowToBuild::built.load(), 1);
        for (SlowToBuild* p : seen)
            QCOMPARE(p, seen.front());
    }

    void documentPathIsTheDocumentsFolder()
    {
        SysConfig config;
        // With an empty application name, every path is the Documents folder itself, with a
        // trailing slash.
        config.initialize(std::string());
        const QString documents = m_home.path() + QStringLiteral("/Documents/");
        QCOMPARE(config.GetSysDocPath(), documents);
        QCOMPARE(config.documentPath(), documents);
        QCOMPARE(config.GetConfigIniUrl(), documents + QStringLiteral("config.ini"));
    }

    void applicationFolderIsMade()
    {
        SysConfig config;
        config.initialize("AisTool");
        // With a name, documentPath is the application folder with no trailing slash, and
        // GetUserDataPath appends the sub-name directly: ".../Documents/AisTool" plus "Tracks"
        // gives ".../Documents/AisToolTracks", which is also created.
        const QString folder = m_home.path() + QStringLiteral("/Documents/AisTool");
        QCOMPARE(config.documentPath(), folder);
        QVERIFY(QDir(folder).exists());
        QCOMPARE(config.GetUserDataPath("Tracks"), folder + QStringLiteral("Tracks"));
        QVERIFY(QDir(folder + QStringLiteral("Tracks")).exists());
    }

    void unmakeableFoldersFallBack()
    {
        // A plain file named "blocked" occupies the place, so no folder can be made at that path
        // or beneath it.
        QFile blocker(m_home.path() + QStringLiteral("/Documents/blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        SysConfig config;
        config.initialize(std::string());
        // The data folder cannot be made under a file, so the path comes back empty rather than
        // pointing at nothing.
        QCOMPARE(config.GetUserDataPath("blocked/inner"), QString());

        // When the application folder cannot be made, the user document path falls back to
        // Documents itself.
        config.initialize("blocked");
        QCOMPARE(config.GetUserDocPath(), m_home.path() + QStringLiteral("/Documents/"));
    }

    void noDocumentsFolder()
    {
        QTemporaryDir bareHome;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", bareHome.path().toLocal8Bit());
        SysConfig config;
        config.initialize("AisTool");
        QCOMPARE(config.GetSysDocPath(), QString());
        QCOMPARE(config.documentPath(), QString());
        QCOMPARE(config.GetUserDataPath("x"), QString());
        // No relative "AisTool" folder may appear in the working directory when there is no base
        // to build on.
        QVERIFY(!QDir(QStringLiteral("AisTool")).exists());
        qputenv("HOME", oldHome);
    }

    void profileBesideTheExecutable()
    {
        SysConfig config;
        const QString url = config.GetProfileIniUrl();
        QCOMPARE(url, QCoreApplication::applicationDirPath() + QStringLiteral("/profile.ini"));
        // Joining the directory and the file name must not double the separator.
        QVERIFY(!url.contains(QStringLiteral("//")));
    }

    void endedThreadLogsAndReturnsAtOnce()
    {
        TestEnv::ScopedWorkDir dir;
        // Enabling Sys_Debug makes the log print to the console, which the handler installed next
        // captures.
        QSettings profile(QStringLiteral("profile.ini"), QSettings::IniFormat);
        profile.setValue(QStringLiteral("Sys_Debug/Enable"), true);
        profile.sync();
        qInstallMessageHandler(captureConsole);
        SysDebug* log = Pattern::Singleton<SysDebug>::Instance();
        QVERIFY(log->initialize(QStringLiteral("profile.ini")));

        auto* thread = new CThread(nullptr, true);
        thread->setObjectName(QStringLiteral("Worker Thread"));
        thread->start();
        thread->quit();
        // The thread has already ended, so the destructor must return at once instead of waiting
        // again; the timer bounds it to under a second.
        QVERIFY(thread->wait(5000));
        QElapsedTimer timer;
        timer.start();
        delete thread;
        QVERIFY(timer.elapsed() < 1000);

        // The end line comes from the log thread, so it is polled for up to 5 s and must appear
        // exactly once.
        QTRY_VERIFY_WITH_TIMEOUT(
            [] {
                std::lock_guard<std::mutex> lock(g_consoleLock);
                return g_console.filter(QStringLiteral("Name:Worker Thread End")).size() == 1;
            }(),
            5000);
        std::lock_guard<std::mutex> lock(g_consoleLock);
        const QStringList start = g_console.filter(QStringLiteral("Name:Worker Thread Start"));
        QCOMPARE(start.size(), 1);
        QVERIFY(start.first().contains(QStringLiteral("~CThread")));
        // [L] is the mark that the log tests pair with level 8.
        QVERIFY(start.first().contains(QStringLiteral("[L]")));
    }

    // Runs after the log was started above. A thread still busy after the bounded wait is
    // logged and waited for, never terminated: it finishes its work; an idle one just stops.
    void stopIsBounded()
    {
        CThread idle(nullptr, true);
        idle.start();
        QVERIFY(idle.stop(5000));

        CThread busy(nullptr, true);
        busy.setObjectName(QStringLiteral("Busy Thread"));
        QObject worker;
        // The worker lives in the busy thread, so the queued call below runs there.
        worker.moveToThread(&busy);
        busy.start();
        // Busy, in a destructor, until the stop has given up its bounded wait. Nothing captured:
        // the posted call then shares no memory of ours with the other thread.
        QMetaObject::invokeMethod(
            &worker,
            [] {
                // The destructor polls the capture until the stop has logged that it gave up, or
                // until 5 s pass, which keeps the thread busy past the 100 ms stop.
                struct SClosing
                {
                    ~SClosing()
                    {
                        const QDeadlineTimer deadline(5000);
                        while (!deadline.hasExpired()) {
                            {
                                std::lock_guard<std::mutex> lock(g_consoleLock);
                                if (!g_console.filter(QStringLiteral("Name:Busy Thread did not stop within 100 ms, waited for."))
                                         .isEmpty()) {
                                    g_busyFinished = true;
                                    return;
                                }
                            }
                            QThread::msleep(5);
                        }
                    }
                };
                // This is set before the destructor's loop begins, so the test knows the thread is
                // busy before it asks for a stop.
                g_busyRunning = true;
                SClosing closing;
            },
            Qt::QueuedConnection);
        QTRY_VERIFY(g_busyRunning);
        // The stop reports failure after 100 ms, but it still waits: the thread ends, and its
        // destructor has seen the give-up line.
        QVERIFY(!busy.stop(100));
        QVERIFY(busy.isFinished());
        QVERIFY(g_busyFinished);
    }
};

QTEST_GUILESS_MAIN(TestSysConfig)
#include "tst_sysconfig.moc"
