/*
 * Tests how QtObjPalette builds its font: the built-in values before any start-up, what initialize
 * takes from the Palette_Font group of an INI profile, which values it refuses and logs, and which
 * keys writeProfileIni adds. The font is one shared state read through QtObjPalette::font(). Slots
 * therefore depend on declaration order, and defaultsBeforeStartUp must run before any initialize
 * call. Each initialize call gets a profile path and fallback family, base size and zoom.
 * scaledSizes reads the seven sizes derived from the base size and zoom.
 */
#include "LogCapture.h"
#include "style/QtObjPalette.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Sizes = QList<int>;

// Scaled sizes for base 14 at zoom 1.0, the result whenever initialize ignores or refuses the
// profile's values. The fourth entry equals the base size.
const Sizes StartUpSizes{7, 10, 11, 14, 16, 20, 24};

Sizes scaledSizes()
{
    const PALETTE_FONT& font = QtObjPalette::font();
    // Copies the fixed array so that QCOMPARE can print both lists on a mismatch.
    return Sizes(std::begin(font.scaledSizes), std::end(font.scaledSizes));
}

void writeIni(const QString& path, const QVariantMap& keys)
{
    // QSettings writes the file when it is destroyed at the end of this function, so the profile
    // is on disk before initialize reads it.
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Env_Setting/DebugMode"), false);  // the file exists even without the group
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        settings.setValue(QStringLiteral("Palette_Font/") + it.key(), it.value());
}

} // namespace

class TstFontSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LogCapture::start(); }

    // Runs first: nothing has set the font yet.
    void defaultsBeforeStartUp()
    {
        const PALETTE_FONT& font = QtObjPalette::font();
        QCOMPARE(font.family, std::string("Tahoma"));
        QCOMPARE(int(font.baseSize), 12);
        QCOMPARE(font.zoom, 1.0);
        QCOMPARE(scaledSizes(), (Sizes{6, 8, 10, 12, 14, 17, 20}));
        QCOMPARE(Sizes(std::begin(font.standardSizes), std::end(font.standardSizes)),
                 (Sizes{4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 30}));
    }

    void startUp_data()
    {
        QTest::addColumn<bool>("haveFile");
        QTest::addColumn<QVariantMap>("keys");
        QTest::addColumn<int>("baseSize");
        QTest::addColumn<Sizes>("sizes");

        // Fallbacks are base 14 and zoom 1.0. The fourth expected size is base × zoom rounded,
        // such as 16 × 1.0 = 16. Every size is capped at 255, so 200 × 2 = 400 becomes 255.
        QTest::newRow("no file") << false << QVariantMap() << 14 << StartUpSizes;
        QTest::newRow("no group") << true << QVariantMap() << 14 << StartUpSizes;
        QTest::newRow("SizeNormal 16") << true << QVariantMap{{"Enable", true}, {"SizeNormal", 16}} << 16
                                       << Sizes{8, 11, 13, 16, 18, 22, 27};
        // Unless Enable reads as true, SizeNormal and SizeZoom are ignored, whether Enable is
        // false, absent or the word "off".
        QTest::newRow("disabled") << true << QVariantMap{{"Enable", false}, {"SizeNormal", 20}, {"SizeZoom", 2}}
                                  << 14 << StartUpSizes;
        QTest::newRow("Enable absent") << true << QVariantMap{{"SizeNormal", 20}} << 14 << StartUpSizes;
        // Single precision: 1.15f is a little below 1.15, so 10 x 1.15 + 0.5 stays under 12.
        QTest::newRow("zoom read as float") << true
                                            << QVariantMap{{"Enable", true}, {"SizeNormal", 10}, {"SizeZoom", "1.15"}}
                                            << 10 << Sizes{6, 8, 9, 11, 13, 16, 20};
        // A base size of 0, or a zoom of 0, is accepted and makes every size zero.
        QTest::newRow("SizeNormal 0") << true << QVariantMap{{"Enable", true}, {"SizeNormal", 0}} << 0
                                      << Sizes{0, 0, 0, 0, 0, 0, 0};
        // No number is no size of 0: every font would vanish.
        QTest::newRow("SizeNormal not a number") << true << QVariantMap{{"Enable", true}, {"SizeNormal", "big"}}
                                                 << 14 << StartUpSizes;
        // A decimal comma does not parse, so the zoom stays at the fallback 1.0.
        QTest::newRow("SizeZoom with a decimal comma")
            << true << QVariantMap{{"Enable", true}, {"SizeZoom", "1,5"}} << 14 << StartUpSizes;
        QTest::newRow("Enable off in a word") << true << QVariantMap{{"Enable", "off"}, {"SizeNormal", 20}} << 14
                                              << StartUpSizes;
        QTest::newRow("SizeZoom 0") << true << QVariantMap{{"Enable", true}, {"SizeZoom", 0}} << 14
                                    << Sizes{0, 0, 0, 0, 0, 0, 0};
        // 255 is accepted as a base size, while 300 and -5 are refused and leave the fallback 14.
        QTest::newRow("SizeNormal 255 clamped") << true << QVariantMap{{"Enable", true}, {"SizeNormal", 255}} << 255
                                                << Sizes{128, 179, 204, 255, 255, 255, 255};
        QTest::newRow("zoom clamped") << true
                                      << QVariantMap{{"Enable", true}, {"SizeNormal", 200}, {"SizeZoom", 2}}
                                      << 200 << Sizes{200, 255, 255, 255, 255, 255, 255};
        QTest::newRow("SizeNormal 300 refused") << true << QVariantMap{{"Enable", true}, {"SizeNormal", 300}}
                                                << 14 << StartUpSizes;
        QTest::newRow("SizeNormal -5 refused") << true << QVariantMap{{"Enable", true}, {"SizeNormal", -5}} << 14
                                               << StartUpSizes;
        // Negative, infinite and beyond-float zooms are refused. A refused size does not stop a
        // valid zoom from being taken, as the last row shows with 14 × 2 = 28 in fourth place.
        QTest::newRow("negative zoom refused") << true << QVariantMap{{"Enable", true}, {"SizeZoom", -1.5}} << 14
                                               << StartUpSizes;
        QTest::newRow("infinite zoom refused") << true << QVariantMap{{"Enable", true}, {"SizeZoom", "inf"}} << 14
                                               << StartUpSizes;
        QTest::newRow("zoom beyond float refused") << true << QVariantMap{{"Enable", true}, {"SizeZoom", "1e39"}}
                                                   << 14 << StartUpSizes;
        QTest::newRow("refused size, zoom taken")
            << true << QVariantMap{{"Enable", true}, {"SizeNormal", 300}, {"SizeZoom", 2}} << 14
            << Sizes{14, 20, 22, 28, 32, 39, 48};
    }

    void startUp()
    {
        QFETCH(bool, haveFile);
        QFETCH(QVariantMap, keys);
        QFETCH(int, baseSize);
        QFETCH(Sizes, sizes);

        // A fresh temporary directory per row means the "no file" row truly has no profile.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("profile.ini"));
        if (haveFile)
            writeIni(path, keys);
        QtObjPalette::initialize(path, "Tahoma", 14, 1.0);

        QCOMPARE(int(QtObjPalette::font().baseSize), baseSize);
        QCOMPARE(scaledSizes(), sizes);
        // initialize must not create the profile when it is absent.
        QCOMPARE(QFileInfo::exists(path), haveFile);
        // Drains the log so that refusal warnings from this row don't reach the counts in later
        // slots.
        LogCapture::take();
    }

    void refusalsAreLogged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("profile.ini"));
        writeIni(path, {{"Enable", true}, {"SizeNormal", 300}, {"SizeZoom", -2}});
        LogCapture::take();

        // The profile's two refusals are logged by readProfileIni. The NaN zoom passed directly in
        // the next call is then refused by initialize itself, giving three lines in this order.
        QtObjPalette::initialize(path, "Tahoma", 14, 1.0);
        QtObjPalette::initialize(QString(), "Tahoma", 14, qQNaN());

        const QStringList lines = LogCapture::take();
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(0).startsWith("readProfileIni [W]Font base size 300 refused"), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).startsWith("readProfileIni [W]Font zoom -2 refused"), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(2).startsWith("initialize [W]Font zoom nan refused"), qPrintable(lines.at(2)));
        // After the refusals, the zoom is 1.0 and the sizes match the base-14 defaults.
        QCOMPARE(QtObjPalette::font().zoom, 1.0);
        QCOMPARE(scaledSizes(), StartUpSizes);
    }

    void familyAndZoomFromStartUp()
    {
        // With no profile, the fallback family, base size and zoom are taken as given: 20 × 0.5 =
        // 10 is the fourth size.
        QtObjPalette::initialize(QString(), "Arial", 20, 0.5);
        const PALETTE_FONT& font = QtObjPalette::font();
        QCOMPARE(font.family, std::string("Arial"));
        QCOMPARE(font.zoom, 0.5);
        QCOMPARE(scaledSizes(), (Sizes{5, 7, 8, 10, 12, 14, 17}));
    }

    // writeProfileIni adds missing Palette_Font keys from the current font, keeps keys already in
    // the file, and leaves the font itself unchanged.
    void writeCompletesTheGroupOnly()
    {
        QtObjPalette::initialize(QString(), "Tahoma", 14, 1.0);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("profile.ini"));
        writeIni(path, {{"SizeNormal", 20}});
        {
            // The inner scope destroys this QSettings so that its writes reach the file before a
            // second instance reads it back.
            QSettings settings(path, QSettings::IniFormat);
            QtObjPalette::writeProfileIni(&settings);
        }
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value("Palette_Font/Enable").toBool(), false);
        // SizeNormal keeps the file's 20 instead of the current base 14. Enable and SizeZoom,
        // absent before, are written as false and 1.0.
        QCOMPARE(settings.value("Palette_Font/SizeNormal").toInt(), 20);
        QCOMPARE(settings.value("Palette_Font/SizeZoom").toDouble(), 1.0);
        QCOMPARE(int(QtObjPalette::font().baseSize), 14);
    }
};

// Slots run in declaration order, which the shared font state relies on.
QTEST_MAIN(TstFontSettings)
#include "tst_fontsettings.moc"
