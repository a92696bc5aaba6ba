/*
 * Checks ModSatelliteMap's scene: where a satellite's azimuth and elevation land, how its fixed
 * slots are filled, hidden and coloured, and how the background and compass are laid out for a
 * size. initSizeInfo must run before any symbol is placed, and each test calls it first. The map's
 * own scene items are read back through itemsOf: top-level ellipses and texts are the satellite
 * discs and their numbers, and child items are the compass. The last test fills the sky, lets
 * separateSatelliteSymbols move the discs apart, and checks that every number shown stays readable
 * and near its place.
 */
#include "LogCapture.h"
#include "resources/LibraryImage.h"
#include "resources/ResourceCollections.h"
#include "support/Singleton.h"
#include "widgets/ModSatelliteMap.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

constexpr int Margin = 10;

std::string skyMapPath()
{
    // Needs the resource collections registered in initTestCase, so it is called only from tests
    // that run after it.
    return Pattern::Singleton<LibraryImage>::Instance()->getSatelliteIconPath(0);
}

// Scene items of one kind; top level ones are the symbols and labels, children make the compass.
template <class Item>
QList<Item*> itemsOf(ModSatelliteMap& map, bool topLevel, bool visibleOnly = false)
{
    QList<Item*> found;
    // Ascending stacking order keeps the lists in the same order from call to call, so the tests
    // can compare items by index.
    for (QGraphicsItem* item : map.items(Qt::AscendingOrder)) {
        auto* typed = qgraphicsitem_cast<Item*>(item);
        // A top-level item has no parent; with visibleOnly set, hidden slots are left out.
        if (typed && (item->parentItem() == nullptr) == topLevel && (!visibleOnly || item->isVisible()))
            found << typed;
    }
    return found;
}

QList<QGraphicsEllipseItem*> shownSymbols(ModSatelliteMap& map)
{
    return itemsOf<QGraphicsEllipseItem>(map, true, true);
}

// The sky of a receiver of four systems: the first few on the horizon under the compass
// letters, the others spread over the sky, a few in pairs a degree apart.
void fillSky(ModSatelliteMap& map, int count)
{
    static const char Systems[] = {'G', 'R', 'E', 'C'};
    map.clearSatelliteIdItems();
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("%1%2").arg(QLatin1Char(Systems[i % 4])).arg(i / 4 + 1, 2, 10, QLatin1Char('0'));
        // The first four sit at azimuths 0, 90, 180 and 270 at elevation 1, right under the N, E,
        // S and W letters.
        const bool onLetter = i < 4;
        // Every ninth slot takes the place of the slot before it plus one degree of azimuth: slot
        // 8 sits at 8*137 % 360 = 16, and slot 9 at 17, at the same elevation.
        const int azimuth = onLetter ? 90 * i : (i % 9 == 0 ? (i - 1) * 137 + 1 : i * 137) % 360;
        // The elevation runs from 5 to 86; slot 5, for example, gets 5 + 185 % 82 = 26.
        const int elevation = onLetter ? 1 : 5 + (i % 9 == 0 ? i - 1 : i) * 37 % 82;
        // The SNR, 20 to 49, is never 0, so every slot filled is shown; one in three is marked as
        // not in use.
        map.updateSatelliteSymbol(i, name, elevation, azimuth, 20 + i % 30, i % 3 != 0);
    }
}

QGraphicsPixmapItem* backgroundOf(ModSatelliteMap& map)
{
    const QList<QGraphicsPixmapItem*> backgrounds = itemsOf<QGraphicsPixmapItem>(map, true);
    // Null unless there is exactly one background item.
    return backgrounds.size() == 1 ? backgrounds.first() : nullptr;
}

} // namespace

class TstSatelliteMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LogCapture::start();
        Resources::registerCollections();
    }

    // Size 320, margin 10: the scene is 300 wide and its centre is at 150.
    void position_data()
    {
        QTest::addColumn<int>("azimuth");
        QTest::addColumn<int>("elevation");
        QTest::addColumn<QPoint>("expected");

        // North lands at x 149 and south at 150: the expected points carry the conversion's own
        // rounding.
        QTest::newRow("north on the horizon") << 0 << 0 << QPoint(149, 0);
        QTest::newRow("east on the horizon") << 90 << 0 << QPoint(299, 149);
        QTest::newRow("south on the horizon") << 180 << 0 << QPoint(150, 299);
        QTest::newRow("west on the horizon") << 270 << 0 << QPoint(0, 150);
        QTest::newRow("zenith") << 0 << 90 << QPoint(150, 150);
        QTest::newRow("zenith, any azimuth") << 237 << 90 << QPoint(150, 150);
        QTest::newRow("north-east, half way up") << 45 << 45 << QPoint(203, 96);
        QTest::newRow("azimuth 360 is north") << 360 << 0 << QPoint(149, 0);
        // 451 lands as 91 degrees would: elevation 30 puts it about 100 of the 150 pixels out,
        // just past east.
        QTest::newRow("azimuth past 450") << 451 << 30 << QPoint(249, 151);
        // A negative elevation is not clamped: the radius grows past the horizon's 150 to about
        // 166, so y is -16, above the scene.
        QTest::newRow("below the horizon") << 0 << -10 << QPoint(149, -16);
    }

    void position()
    {
        QFETCH(int, azimuth);
        QFETCH(int, elevation);
        QFETCH(QPoint, expected);
        ModSatelliteMap map(nullptr, Margin, std::string());
        map.initSizeInfo(320);

        int x = -1;
        int y = -1;
        map.convertSatellitePositionToScreenXY(azimuth, elevation, &x, &y);
        QCOMPARE(QPoint(x, y), expected);

        map.updateSatelliteSymbol(3, QStringLiteral("17"), elevation, azimuth, 40, true);
        const QList<QGraphicsEllipseItem*> symbols = shownSymbols(map);
        QCOMPARE(symbols.size(), 1);
        // The symbol's position is the top-left corner of its 16 by 16 disc, the converted point
        // itself.
        QCOMPARE(symbols.first()->pos(), QPointF(expected));
        QCOMPARE(symbols.first()->rect(), QRectF(0, 0, 16, 16));
    }

    void slotsAndSignal()
    {
        ModSatelliteMap map(nullptr, Margin, std::string());
        map.initSizeInfo(320);
        LogCapture::take();
        QVERIFY(shownSymbols(map).isEmpty());

        // SlotCount is one past the last slot.
        constexpr int Past = ModSatelliteMap::SlotCount;
        map.updateSatelliteSymbol(Past, QStringLiteral("5"), 45, 45, 40, true);
        map.updateSatelliteSymbol(-1, QStringLiteral("5"), 45, 45, 40, true);
        map.updateSatelliteSymbolDisp(true, Past);
        QVERIFY(shownSymbols(map).isEmpty());
        const QStringList logged = LogCapture::take();
        // Each of the three calls with a bad slot logs one line and shows nothing.
        QCOMPARE(logged.size(), 3);
        QVERIFY2(logged.first().contains(QStringLiteral("Satellite slot %1 is outside 0 to %2").arg(Past).arg(Past - 1)),
                 qPrintable(logged.first()));

        map.updateSatelliteSymbol(0, QStringLiteral("5"), 45, 45, 1, false);
        QCOMPARE(shownSymbols(map).size(), 1);
        // An SNR above 0 with the flag false shows the disc in cyan, in view; with the flag true
        // it is green, in use.
        QCOMPARE(shownSymbols(map).first()->brush().color(), QColor(0x00ffff));  // in view
        map.updateSatelliteSymbol(23, QStringLiteral("6"), 10, 200, 35, true);
        QCOMPARE(shownSymbols(map).size(), 2);
        QCOMPARE(shownSymbols(map).last()->brush().color(), QColor(0x00ff00));  // in use

        const QList<QGraphicsTextItem*> labels = itemsOf<QGraphicsTextItem>(map, true, true);
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels.first()->toPlainText(), "5");

        // An SNR of 0 hides the slot again.
        map.updateSatelliteSymbol(0, QStringLiteral("5"), 45, 45, 0, false);
        QCOMPARE(shownSymbols(map).size(), 1);
        map.clearSatelliteIdItems();
        QVERIFY(shownSymbols(map).isEmpty());
        QVERIFY(itemsOf<QGraphicsTextItem>(map, true, true).isEmpty());
    }

    // Drawn every second as the window draws it, a slot shows each name as a map drawing it the
    // first time would: its text, its disc's width and its label's place; and the disc is as
    // wide as its name. Between two names the satellite may go unheard for a second.
    void slotDrawnAgain_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("unheardBetween");

        for (const bool unheard : {false, true}) {
            const char* between = unheard ? ", unheard between" : "";
            QTest::addRow("the same name%s", between) << QStringList{"17", "17", "17"} << unheard;
            QTest::addRow("a longer name, then a shorter%s", between) << QStringList{"5", "G105", "12"} << unheard;
            QTest::addRow("a shorter name, then the longer again%s", between)
                << QStringList{"R101", "7", "R101"} << unheard;
            QTest::addRow("no name, then one%s", between) << QStringList{"", "E36", ""} << unheard;
        }
    }

    void slotDrawnAgain()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, unheardBetween);
        constexpr int Slot = 3;
        // Does what the window does every second: clears all symbols, places the one slot and
        // spreads them, with none left out by the caller.
        const auto draw = [](ModSatelliteMap& map, const QString& name, int snr) {
            map.clearSatelliteIdItems();
            map.updateSatelliteSymbol(Slot, name, 0, 90, snr, true);
            map.separateSatelliteSymbols(0);
        };
        ModSatelliteMap map(nullptr, Margin, std::string());
        map.initSizeInfo(320);
        for (const QString& name : names) {
            draw(map, name, 40);
            // A fresh map drawn once with the same name gives what the reused one must match.
            ModSatelliteMap fresh(nullptr, Margin, std::string());
            fresh.initSizeInfo(320);
            draw(fresh, name, 40);

            const QList<QGraphicsEllipseItem*> discs = shownSymbols(map);
            const QList<QGraphicsEllipseItem*> expectedDiscs = shownSymbols(fresh);
            QCOMPARE(discs.size(), 1);
            QCOMPARE(expectedDiscs.size(), 1);
            QCOMPARE(discs.first()->rect(), expectedDiscs.first()->rect());
            QCOMPARE(discs.first()->pos(), expectedDiscs.first()->pos());
            const QList<QGraphicsTextItem*> labels = itemsOf<QGraphicsTextItem>(map, true, true);
            const QList<QGraphicsTextItem*> expectedLabels = itemsOf<QGraphicsTextItem>(fresh, true, true);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(expectedLabels.size(), 1);
            QCOMPARE(labels.first()->toPlainText(), name);
            QCOMPARE(labels.first()->pos(), expectedLabels.first()->pos());
            // The disc must be at least as wide as its name in the label's font.
            QVERIFY(discs.first()->rect().width() >= QFontMetricsF(labels.first()->font()).horizontalAdvance(name));
            if (unheardBetween) {
                // An SNR of 0 under another name leaves the slot hidden, as a satellite unheard
                // for a second would.
                draw(map, QStringLiteral("C42"), 0);
                QVERIFY(shownSymbols(map).isEmpty());
            }
        }
    }

    void size_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("withMap");

        QTest::newRow("320 with the map") << 320 << true;
        QTest::newRow("220 with the map") << 220 << true;
        QTest::newRow("320 without an image") << 320 << false;
    }

    void size()
    {
        QFETCH(int, size);
        QFETCH(bool, withMap);
        ModSatelliteMap map(nullptr, Margin, withMap ? skyMapPath() : std::string());
        map.initSizeInfo(size);
        const int side = size - 2 * Margin;
        const int middle = side / 2;
        // The scene is the size less a margin on each side: for 320, a square of 300 starting at
        // 10,10.
        QCOMPARE(map.sceneRect(), QRectF(Margin, Margin, side, side));

        QGraphicsPixmapItem* background = backgroundOf(map);
        QVERIFY(background);
        QCOMPARE(background->pos(), QPointF(Margin, Margin));
        if (withMap) {
            const QSize mapSize = background->pixmap().size();
            // The image is scaled to fit the square with its longer edge filling it.
            QVERIFY2(mapSize.width() <= side && mapSize.height() <= side, qPrintable(QString::number(mapSize.width())));
            QCOMPARE(qMax(mapSize.width(), mapSize.height()), side);
        } else {
            // Without an image the background item still exists, with a null pixmap.
            QVERIFY(background->pixmap().isNull());
        }

        // The compass, in the background's coordinates, is drawn either way.
        QList<QRectF> rings;
        for (QGraphicsEllipseItem* ring : itemsOf<QGraphicsEllipseItem>(map, false))
            rings << ring->rect();
        QCOMPARE(rings.size(), 2);
        // The two compass rings, radii 60 and 25, are centred on the middle of the background, in
        // its coordinates.
        QVERIFY(rings.contains(QRectF(middle - 60, middle - 60, 120, 120)));
        QVERIFY(rings.contains(QRectF(middle - 25, middle - 25, 50, 50)));

        QList<QRectF> squares;
        for (QGraphicsRectItem* square : itemsOf<QGraphicsRectItem>(map, false)) {
            squares << square->rect();
            QCOMPARE(square->brush().color(), QColor(0xa9a9a9));
        }
        // Each grey square is 15 wide and starts 8 before the middle: for a side of 300, at 142,
        // running to 157.
        const double along = side / 2.0 - 8;
        QCOMPARE(squares.size(), 4);
        for (const QPointF& corner : {QPointF(along, 0), QPointF(along, side - 15), QPointF(side - 15, along),
                                      QPointF(0, along)})
            QVERIFY(squares.contains(QRectF(corner, QSizeF(15, 15))));

        QStringList letters;
        for (QGraphicsTextItem* letter : itemsOf<QGraphicsTextItem>(map, false))
            letters << letter->toPlainText();
        letters.sort();
        QCOMPARE(letters, (QStringList{"E", "N", "S", "W"}));
    }

    // However full the sky, every number shown can be read: no disc covers another, a compass
    // letter or the words that say how many are not shown, each stands beside its own place,
    // and what is left out is counted, with those the view was not given.
    void everyNumberShownReads_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("notGiven");
        for (const int size : {160, 290}) {
            // 160 is the Home view's size and 290 the GPS page's.
            const QString view = size == 160 ? QStringLiteral("Home") : QStringLiteral("GPS page");
            for (const int count : {0, 1, 4, 24, 39, 64})
                QTest::addRow("%s, %d", qPrintable(view), count) << size << count << 0;
            // 64 satellites given plus 6 the view was not given make 70.
            QTest::addRow("%s, 70", qPrintable(view)) << size << 64 << 6;
        }
    }

    void everyNumberShownReads()
    {
        QFETCH(int, size);
        QFETCH(int, count);
        QFETCH(int, notGiven);
        ModSatelliteMap map(nullptr, Margin, skyMapPath());
        map.initSizeInfo(size);
        fillSky(map, count);
        // Where each stands before it is moved, by slot.
        const QList<QGraphicsEllipseItem*> slotDiscs = itemsOf<QGraphicsEllipseItem>(map, true);
        // Hidden or not, there is one disc per slot, so places stand in slot order.
        QCOMPARE(slotDiscs.size(), ModSatelliteMap::SlotCount);
        QList<QPointF> places;
        for (QGraphicsEllipseItem* disc : slotDiscs)
            places << disc->sceneBoundingRect().center();
        // notGiven tells the map how many satellites it was not given, to be counted among those
        // not shown.
        map.separateSatelliteSymbols(notGiven);
        // Set AIS_LOOK_GRAB_DIR to keep the view for a look by eye.
        const QString dir = qEnvironmentVariable("AIS_LOOK_GRAB_DIR");
        if (!dir.isEmpty()) {
            // Drawn at twice the scene's size for the look by eye.
            QImage image(map.sceneRect().size().toSize() * 2, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            map.render(&painter);
            painter.end();
            image.save(QStringLiteral("%1/sky-%2-%3.png").arg(dir).arg(size).arg(count + notGiven));
        }

        QList<QRectF> kept;
        for (QGraphicsRectItem* square : itemsOf<QGraphicsRectItem>(map, false))
            kept << square->mapRectToScene(square->rect());
        QGraphicsTextItem* note = nullptr;
        for (QGraphicsTextItem* text : itemsOf<QGraphicsTextItem>(map, true, true)) {
            if (text->toPlainText().endsWith(QStringLiteral(" more not shown")))
                note = text;
        }
        // The note is shown exactly when something is left out, and names that count.
        QCOMPARE(note != nullptr, map.notShownCount() > 0);
        if (note) {
            QCOMPARE(note->toPlainText(), QStringLiteral("%1 more not shown").arg(map.notShownCount()));
            QVERIFY(map.sceneRect().contains(note->sceneBoundingRect()));
            // The words cover no letter either.
            for (const QRectF& letter : kept)
                QVERIFY(!letter.intersects(note->sceneBoundingRect()));
            kept << note->sceneBoundingRect();
        }
        const QList<QGraphicsEllipseItem*> discs = shownSymbols(map);
        // The count not shown includes those not given, so shown and not shown add up to all
        // satellites.
        QCOMPARE(discs.size() + map.notShownCount(), count + notGiven);
        // A view of the GPS page's size has room for all but a few in the closest clusters.
        if (size > 200)
            QVERIFY(map.notShownCount() - notGiven <= count / 10);
        // Every problem is gathered first so a failure lists them all at once.
        QStringList covering;
        for (int a = 0; a < discs.size(); ++a) {
            const QRectF disc = discs[a]->mapRectToScene(discs[a]->rect());
            QVERIFY(map.sceneRect().contains(disc));
            for (const QRectF& other : kept) {
                if (disc.intersects(other))
                    covering << QStringLiteral("%1 and a letter or the note").arg(a);
            }
            for (int b = a + 1; b < discs.size(); ++b) {
                if (disc.intersects(discs[b]->mapRectToScene(discs[b]->rect())))
                    covering << QStringLiteral("%1 and %2").arg(a).arg(b);
            }
            // Beside its own place: within twice its width.
            const QPointF off = disc.center() - places[slotDiscs.indexOf(discs[a])];
            // Twice the disc's width along both axes: for a 16-wide disc, about 45 pixels from
            // where it stood before it was moved.
            if (std::hypot(off.x(), off.y()) > 2 * disc.width() * M_SQRT2)
                covering << QStringLiteral("%1 far from its place").arg(a);
        }
        QVERIFY2(covering.isEmpty(), qPrintable(covering.join(", ")));
        // Each number inside its own disc.
        for (QGraphicsTextItem* label : itemsOf<QGraphicsTextItem>(map, true, true)) {
            if (label == note)
                continue;
            const QPointF middle = label->sceneBoundingRect().center();
            // A label counts as inside a disc when its centre lies in that disc's bounding rect.
            QVERIFY(std::any_of(discs.begin(), discs.end(), [&](QGraphicsEllipseItem* disc) {
                return disc->sceneBoundingRect().contains(middle);
            }));
        }
        // Every visible text is a disc's number or the note, so no label is shown without its
        // disc.
        QCOMPARE(itemsOf<QGraphicsTextItem>(map, true, true).size(), discs.size() + (note ? 1 : 0));
    }
};

QTEST_MAIN(TstSatelliteMap)
#include "tst_satellitemap.moc"
