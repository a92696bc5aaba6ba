/*
 * Tests the environment-setup code: CEnvironmentSetup reading and writing its profile record
 * through QSettings, the key=value readers, and ConvtQStringToChar. Most tests pair a _data table
 * with a slot that fetches its columns row by row. The readers get their text in a heap block of
 * exactly its size. Output buffers are prefilled with Untouched, so a read past the text shows as
 * a sanitizer report and a write past the allowed length shows as a changed fill byte.
 */
#include "mainwindow/environment/CEnvironmentSetup.h"
#include "mainwindow/environment/ConvtQStringToChar.h"
#include "mainwindow/environment/EnvDataReaders.h"

#include "TestEnv.h"

#include <QFile>
#include <QSettings>
#include <QtTest>
#include <climits>
#include <cstring>
#include <vector>

namespace {

// Any byte still holding this after a call was not written by it.
constexpr char Untouched = '#';

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A failed QVERIFY returns from this helper only; the calling test goes on with whatever file
    // exists.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file closes when `file` leaves scope, so the content is on disk before QSettings opens
    // the path.
    file.write(content);
}

// The text in a heap block of its exact size, so the sanitizer sees any read past its end.
std::vector<char> exactText(const QByteArray& text)
{
    // The +1 takes the NUL that QByteArray keeps after its data. E.g. "MODE=ON" (7 characters)
    // becomes an 8-byte vector ending in NUL.
    return std::vector<char>(text.constData(), text.constData() + text.size() + 1);
}

} // namespace

class TstEnvironmentSetup : public QObject
{
    Q_OBJECT

private slots:
    void readProfileIni_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("debugMode");
        QTest::addColumn<int>("baudIndex");
        const QByteArray group = "[Env_Setting]\n";
        QTest::newRow("debug on, 9600") << group + "DebugMode=true\nDefaultBaudRate=4\n" << true << 4;
        // 7 is the highest index kept. 8, -1 and a non-number are all expected back as 0.
        QTest::newRow("1200 is the last index") << group + "DefaultBaudRate=7\n" << false << 7;
        QTest::newRow("index 8") << group + "DefaultBaudRate=8\n" << false << 0;
        QTest::newRow("negative index") << group + "DefaultBaudRate=-1\n" << false << 0;
        QTest::newRow("no number") << group + "DefaultBaudRate=abc\n" << false << 0;
        QTest::newRow("debug off") << group + "DebugMode=false\nDefaultBaudRate=2\n" << false << 2;
        // Word values count too: "off" reads as false and "Yes" as true.
        QTest::newRow("debug off in a word") << group + "DebugMode=off\nDefaultBaudRate=2\n" << false << 2;
        QTest::newRow("debug on in a word") << group + "DebugMode=Yes\n" << true << 0;
        // Keys outside the Env_Setting group are not read.
        QTest::newRow("other groups only") << QByteArray("[Sys_Debug]\nDefaultBaudRate=3\n") << false << 0;
        QTest::newRow("empty file") << QByteArray() << false << 0;
    }

    // Reading replaces the whole record, so the defaults show against a record set before.
    void readProfileIni()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, debugMode);
        QFETCH(int, baudIndex);
        TestEnv::ScopedWorkDir dir;
        const QString path = dir.path() + "/profile.ini";
        writeFile(path, ini);
        CEnvironmentSetup environment;
        environment.setNewProfileSetting({true, 6});
        const QSettings settings(path, QSettings::IniFormat);
        environment.readProfileIni(&settings);
        QCOMPARE(environment.setting().debugMode, debugMode);
        QCOMPARE(environment.setting().defaultBaudRate, baudIndex);
    }

    void startsWithDefaults()
    {
        const CEnvironmentSetup environment;
        // Before any read the record is false and index 0.
        QCOMPARE(environment.setting().debugMode, false);
        QCOMPARE(environment.setting().defaultBaudRate, 0);
    }

    void writeProfileIniAddsOnlyMissingKeys()
    {
        TestEnv::ScopedWorkDir dir;
        const QString path = dir.path() + "/profile.ini";
        // The file already holds DefaultBaudRate=3 but no DebugMode.
        writeFile(path, "[Env_Setting]\nDefaultBaudRate=3\n");
        CEnvironmentSetup environment;
        // The record's 5 differs from the file's 3, so keeping 3 shows that an existing key is not
        // overwritten.
        environment.setNewProfileSetting({true, 5});
        {
            QSettings settings(path, QSettings::IniFormat);
            environment.writeProfileIni(&settings);
        }
        const QSettings written(path, QSettings::IniFormat);
        QCOMPARE(written.value("Env_Setting/DebugMode").toBool(), true);
        QCOMPARE(written.value("Env_Setting/DefaultBaudRate").toInt(), 3);
    }

    void boolDataRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("after");
        QTest::newRow("OFF") << QByteArray("A=1 MODE=OFF") << true << true << false;
        QTest::newRow("ON") << QByteArray("MODE=ON") << false << true << true;
        QTest::newRow("1") << QByteArray("MODE=1") << false << true << true;
        QTest::newRow("0") << QByteArray("MODE=0") << true << true << false;
        // The value is expected true from false.
        QTest::newRow("NONE holds ON") << QByteArray("MODE=NONE") << false << true << true;
        // An unrecognised value leaves the earlier true in place.
        QTest::newRow("question mark") << QByteArray("MODE=?") << true << true << true;
        // A missing key reports false and leaves the value alone.
        QTest::newRow("key missing") << QByteArray("DEBUG=ON") << false << false << false;
        // Only the first 9 characters are looked at.
        QTest::newRow("ON past the copy") << QByteArray("MODE=.........ON") << false << true << false;
        // Seven dots plus "OF" fill the nine characters looked at, so the final F is not seen and
        // the value stays true.
        QTest::newRow("OFF cut to OF") << QByteArray("MODE=.......OFF") << true << true << true;
    }

    void boolDataRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, before);
        QFETCH(bool, found);
        QFETCH(bool, after);
        std::vector<char> exact = exactText(text);
        bool value = before;
        // The leading :: reaches the free function, since this slot has the same name.
        QCOMPARE(::boolDataRead(&value, "MODE=", exact.data()), found);
        QCOMPARE(value, after);
    }

    void charDataRead_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QByteArray>("copied");  // with the NUL when one is copied
        // A count of 0 is found and writes nothing; a negative count reports false.
        QTest::newRow("count 0") << 0 << true << QByteArray();
        QTest::newRow("negative count") << -1 << false << QByteArray();
        QTest::newRow("part of the value") << 2 << true << QByteArray("AB");
        QTest::newRow("the value exactly") << 3 << true << QByteArray("ABC");
        // A count of 8 past the 3-character value copies "ABC" and its NUL and stops. The
        // remaining 12 bytes must stay untouched.
        QTest::newRow("past the text") << 8 << true << QByteArray("ABC\0", 4);
    }

    // The text ends right after the value: a copy past it would read outside its block.
    void charDataRead()
    {
        QFETCH(int, count);
        QFETCH(bool, found);
        QFETCH(QByteArray, copied);
        std::vector<char> text = exactText("NAME=ABC");
        char out[16];
        std::memset(out, Untouched, sizeof out);
        QCOMPARE(::charDataRead(out, "NAME=", count, text.data()), found);
        // Only the expected bytes are compared; every byte after them must still be the fill byte.
        QCOMPARE(QByteArray(out, copied.size()), copied);
        for (size_t i = copied.size(); i < sizeof out; ++i)
            QCOMPARE(out[i], Untouched);
    }

    void charDataReadMissingKey()
    {
        char out[4] = {Untouched, Untouched, Untouched, Untouched};
        // A missing key reports false before anything is written.
        QVERIFY(!::charDataRead(out, "SHIP=", 4, "NAME=ABC"));
        QCOMPARE(out[0], Untouched);
    }

    void numberReaders_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("integer");
        QTest::addColumn<float>("real");
        QTest::newRow("integer") << QByteArray("RATE=12 X") << true << 12 << 12.0f;
        // The integer reader stops at the point (-2) while the float reader keeps it (-2.75).
        QTest::newRow("blanks skipped, point kept") << QByteArray("RATE=  -2.75") << true << -2 << -2.75f;
        QTest::newRow("no digits") << QByteArray("RATE=abc") << true << 0 << 0.0f;
        // Out-of-range integers are clamped to INT_MAX or INT_MIN. The float takes the value as
        // written.
        QTest::newRow("beyond int") << QByteArray("RATE=99999999999") << true << INT_MAX << 99999999999.0f;
        QTest::newRow("below int") << QByteArray("RATE=-99999999999") << true << INT_MIN << -99999999999.0f;
        // A missing key leaves both values at the 7 set before the call.
        QTest::newRow("key missing") << QByteArray("SPEED=3") << false << 7 << 7.0f;
    }

    void numberReaders()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, found);
        QFETCH(int, integer);
        QFETCH(float, real);
        std::vector<char> exact = exactText(text);
        int intValue = 7;
        float floatValue = 7.0f;
        QCOMPARE(::intDataRead(&intValue, "RATE=", exact.data()), found);
        QCOMPARE(::floatDataRead(&floatValue, "RATE=", exact.data()), found);
        QCOMPARE(intValue, integer);
        QCOMPARE(floatValue, real);
    }

    void floatDataReadIgnoresDecimalComma()
    {
        TestEnv::ScopedDecimalComma comma;
        // Skipped, not failed, where the locale cannot be switched.
        if (!comma.isActive())
            QSKIP("no German locale to switch to");
        float value = 0;
        QVERIFY(::floatDataRead(&value, "ZOOM=", "ZOOM=1.5"));
        QCOMPARE(value, 1.5f);
    }

    void convtQStringToChar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("fits") << QString("SEA") << QByteArray("SEA");
        // "MARINER" is 7 characters, exactly filling 8 with the NUL.
        QTest::newRow("fills it") << QString("MARINER") << QByteArray("MARINER");
        // A longer text is cut to 7 characters plus the NUL.
        QTest::newRow("cut") << QString("MARINERS STAR") << QByteArray("MARINER");
        QTest::newRow("empty") << QString() << QByteArray();
    }

    // A buffer of 8 inside a larger array: nothing is written past the 8.
    void convtQStringToChar()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        char buffer[12];
        std::memset(buffer, Untouched, sizeof buffer);
        ConvtQStringToChar(buffer, 8, text);
        // QByteArray(buffer) reads up to the NUL, so the compare also needs a terminator within
        // the first 8 bytes.
        QCOMPARE(QByteArray(buffer), stored);
        for (size_t i = 8; i < sizeof buffer; ++i)
            QCOMPARE(buffer[i], Untouched);
    }

    void convtQStringToCharTakesArraySize()
    {
        char callSign[8];
        // This overload takes the size 8 from the array itself, so the result holds 7 characters:
        // "CALLSIGN1" becomes "CALLSIG".
        ConvtQStringToChar(callSign, QStringLiteral("CALLSIGN1"));
        QCOMPARE(QByteArray(callSign), QByteArray("CALLSIG"));
    }
};

// No widgets are made here, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TstEnvironmentSetup)
#include "tst_environmentsetup.moc"
