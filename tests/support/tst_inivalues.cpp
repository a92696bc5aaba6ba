/*
 * Tests Portal::Ini's ReadSwitch, ReadInt and ReadReal against one-line INI files read through
 * QSettings in IniFormat. Each row's line goes into a new file in a temporary directory under
 * section [Group], and is read back as "/Group/Key". ReadInt and ReadReal results are unwrapped
 * with value_or sentinels (42, 0.5) that differ from the fallbacks (41, 0.25). This tells a
 * rejected value, which gives the sentinel, apart from a missing key, which gives the fallback.
 */
#include "support/IniValues.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The INI files' values as a person may write them: each of its kind, or none; a missing key the
// fallback.
class TestIniValues : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts the files written, so each gets its own name: values1.ini, values2.ini and so on.
    int m_files = 0;

    // A file of its own each: the settings cache a file they read within the same second.
    QSettings settingsOf(const QByteArray& line)
    {
        QFile file(m_dir.filePath(QStringLiteral("values%1.ini").arg(++m_files)));
        // A file that cannot be written stops the whole run; otherwise the row would quietly test
        // a missing key.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write("[Group]\n" + line + "\n") < 0)
            qFatal("cannot write %s", qPrintable(file.fileName()));
        file.close();
        // The settings read the file just written and closed.
        return QSettings(file.fileName(), QSettings::IniFormat);
    }

private slots:
    void switches_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << QByteArray("Key=true") << false << true;
        QTest::newRow("On, a capital") << QByteArray("Key=On") << false << true;
        QTest::newRow("1") << QByteArray("Key=1") << false << true;
        QTest::newRow("off") << QByteArray("Key=off") << true << false;
        QTest::newRow("NO") << QByteArray("Key=NO") << true << false;
        QTest::newRow("0 between blanks") << QByteArray("Key= 0 ") << true << false;
        // A word that is no switch gives the fallback: true here and false in the next row.
        QTest::newRow("a word of no switch") << QByteArray("Key=sometimes") << true << true;
        QTest::newRow("a word of no switch, off kept") << QByteArray("Key=sometimes") << false << false;
        // A comma-separated value is not a switch, so the fallback false is expected.
        QTest::newRow("a list") << QByteArray("Key=on,off") << false << false;
        QTest::newRow("missing") << QByteArray("Other=on") << true << true;
    }
    void switches()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, fallback);
        const QSettings settings = settingsOf(line);
        QTEST(Portal::Ini::ReadSwitch(settings, QStringLiteral("/Group/Key"), fallback, "switches"), "expected");
    }

    void numbers_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("expected");
        QTest::addColumn<double>("real");
        // 42 in "expected" means ReadInt gave no value. For example, "1.25" gives 42 for the int
        // but 1.25 as a real, and 4294967296 is too large for an int but is read as a real.
        QTest::newRow("a number") << QByteArray("Key=5000") << 5000 << 5000.0;
        QTest::newRow("between blanks, a sign") << QByteArray("Key= -7 ") << -7 << -7.0;
        QTest::newRow("a decimal point") << QByteArray("Key=1.25") << 42 << 1.25;
        QTest::newRow("a word after it") << QByteArray("Key=5000 msgs") << 42 << 0.5;
        QTest::newRow("a thousands comma") << QByteArray("Key=5,000") << 42 << 0.5;
        QTest::newRow("a decimal comma") << QByteArray("Key=\"1,5\"") << 42 << 0.5;
        QTest::newRow("past 32 bits") << QByteArray("Key=4294967296") << 42 << 4294967296.0;
        QTest::newRow("empty") << QByteArray("Key=") << 42 << 0.5;
        // The key is absent, so both reads give their fallbacks (41 and 0.25) rather than the
        // sentinels.
        QTest::newRow("missing: the fallback") << QByteArray("Other=1") << 41 << 0.25;
    }
    void numbers()
    {
        QFETCH(QByteArray, line);
        const QSettings settings = settingsOf(line);
        QTEST(Portal::Ini::ReadInt(settings, QStringLiteral("/Group/Key"), 41, "numbers").value_or(42), "expected");
        QTEST(Portal::Ini::ReadReal(settings, QStringLiteral("/Group/Key"), 0.25, "numbers").value_or(0.5), "real");
    }
};

QTEST_MAIN(TestIniValues)
#include "tst_inivalues.moc"
