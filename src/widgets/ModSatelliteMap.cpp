#include "widgets/ModSatelliteMap.h"

#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPen>
#include <QPixmap>
#include <QTextDocument>
#include <QTextOption>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int SymbolSize = 16;
constexpr int NumberPoints = 9;
constexpr int LetterSquare = 15;
constexpr int OuterRingRadius = 60;
constexpr int InnerRingRadius = 25;
constexpr double DegreeToRadian = 0.0174533;

// The share of a disc's width that lies inside it at the top and bottom of the digits, which
// the centring may put half a pixel off its middle.
qreal chordShare(const QFontMetricsF& metrics)
{
    const qreal radius = SymbolSize / 2.0;
    const qreal halfHeight = metrics.capHeight() / 2 + 0.5;
    return std::sqrt(std::max(0.0, 1 - halfHeight * halfHeight / (radius * radius)));
}

qreal widestDigit(const QFontMetricsF& metrics)
{
    qreal digit = 0;
    for (char c = '0'; c <= '9'; ++c)
        digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)));
    return digit;
}

// A label longer than two digits widens its disc until it holds the label as it holds them.
int discWidth(const QFont& font, const QString& label)
{
    const QFontMetricsF metrics(font);
    const qreal share = chordShare(metrics);
    const qreal more = metrics.horizontalAdvance(label) - 2 * widestDigit(metrics);
    return SymbolSize + (more > 0 && share > 0 ? int(std::ceil(more / share)) : 0);
}

// Offset that centres an item of the given extent in a box.
int centring(int box, qreal extent)
{
    return qRound((box - extent) / 2);
}

bool clearOf(const std::vector<QRectF>& others, const QRectF& disc)
{
    return std::none_of(others.begin(), others.end(), [&disc](const QRectF& other) { return other.intersects(disc); });
}

// Each disc, in the order given, moved to the nearest place inside the room that covers no disc
// placed before it and none of the rectangles kept clear: on rings a pixel apart around its own
// place, about a pixel apart along each, out to twice its width. A satellite drawn further off
// would be read at another place in the sky: a disc that finds no place there has no move.
std::vector<std::optional<QPointF>> placesApart(const std::vector<QRectF>& discs, const QRectF& room,
                                                const std::vector<QRectF>& keptClear)
{
    constexpr int LeastDirections = 12;
    std::vector<QRectF> placed;
    std::vector<std::optional<QPointF>> moves;
    for (const QRectF& disc : discs) {
        const int farthest = int(2 * disc.width());
        // Only what lies within its reach can be in the way.
        const QRectF reach = disc.adjusted(-farthest, -farthest, farthest, farthest);
        std::vector<QRectF> near;
        for (const std::vector<QRectF>* others : {&std::as_const(placed), &keptClear})
            std::copy_if(others->begin(), others->end(), std::back_inserter(near),
                         [&reach](const QRectF& other) { return other.intersects(reach); });
        const auto isFree = [&](const QRectF& at) { return room.contains(at) && clearOf(near, at); };
        std::optional<QPointF> found;
        if (isFree(disc))
            found = QPointF();
        for (int ring = 1; !found && ring <= farthest; ++ring) {
            const int directions = std::max(LeastDirections, int(2 * M_PI * ring));
            for (int direction = 0; !found && direction < directions; ++direction) {
                const double angle = 2 * M_PI * direction / directions;
                const QPointF move(std::round(ring * std::cos(angle)), std::round(ring * std::sin(angle)));
                if (isFree(disc.translated(move)))
                    found = move;
            }
        }
        if (found)
            placed.push_back(disc.translated(*found));
        moves.push_back(found);
    }
    return moves;
}

} // namespace

ModSatelliteMap::ModSatelliteMap(QWidget* parent, int margin, std::string imagePath)
    : QGraphicsScene(parent)
    , m_background(new QGraphicsPixmapItem)
    , m_fontFamily("Tahoma")
    , m_margin(margin)
    , m_imagePath(std::move(imagePath))
    , m_outerRing(new QGraphicsEllipseItem)
    , m_innerRing(new QGraphicsEllipseItem)
    , m_verticalLine(new QGraphicsLineItem)
    , m_horizontalLine(new QGraphicsLineItem)
    , m_notShown(new QGraphicsTextItem)
{
    m_colors.updateColor();
    for (int slot = 0; slot < SlotCount; ++slot) {
        m_symbols[slot] = new QGraphicsEllipseItem;
        m_labels[slot] = new QGraphicsTextItem;
        m_discWidths[size_t(slot)] = SymbolSize;
    }
    for (int letter = 0; letter < LETTER_COUNT; ++letter) {
        m_letterSquares[letter] = new QGraphicsRectItem;
        m_letters[letter] = new QGraphicsTextItem;
    }
    addItem(m_background);
    addItem(m_notShown);
    m_notShown->hide();
    clearSatelliteIdItems();
    initSatelliteSymbols();
}

void ModSatelliteMap::initSatelliteSymbols()
{
    m_outerRing->setParentItem(m_background);
    m_innerRing->setParentItem(m_background);
    m_verticalLine->setParentItem(m_background);
    m_horizontalLine->setParentItem(m_background);
    // Each letter after its square, so that it lies above it; the satellites, added to the scene
    // after the background, lie above both.
    for (int letter = 0; letter < LETTER_COUNT; ++letter) {
        m_letterSquares[letter]->setParentItem(m_background);
        m_letters[letter]->setParentItem(m_background);
    }
    const QFont numbers = numberFont();
    for (int slot = 0; slot < SlotCount; ++slot) {
        m_symbols[slot]->setStartAngle(0);
        m_symbols[slot]->setSpanAngle(360 * 16);
        m_symbols[slot]->setRect(0, 0, SymbolSize, SymbolSize);
        addItem(m_symbols[slot]);
        m_labels[slot]->setFont(numbers);
        addItem(m_labels[slot]);
    }
}

void ModSatelliteMap::initSizeInfo(int size)
{
    setSceneRect(m_margin, m_margin, size - 2 * m_margin, size - 2 * m_margin);
    m_background->setPos(m_margin, m_margin);
    updateUiObjPalette();
}

void ModSatelliteMap::fitView(const QGraphicsView& view)
{
    // The room inside the frame when no scroll bar takes any of it.
    const QSize room = view.maximumViewportSize();
    const int side = std::min(room.width(), room.height());
    if (side >= MinFitSize)
        initSizeInfo(side);
}

int ModSatelliteMap::sceneSize() const
{
    return int(sceneRect().width());
}

QFont ModSatelliteMap::numberFont() const
{
    QFont font(QString::fromStdString(m_fontFamily), NumberPoints);
    const QFontMetricsF metrics(font);
    const qreal digit = widestDigit(metrics);
    const qreal across = SymbolSize * chordShare(metrics);
    if (2 * digit > across)
        font.setStretch(std::max(int(QFont::UltraCondensed), int(100 * across / (2 * digit))));
    return font;
}

void ModSatelliteMap::updateUiObjPalette()
{
    // A map that cannot be loaded is no error: the background stays as it was.
    QPixmap map;
    if (!m_imagePath.empty() && map.load(QString::fromStdString(m_imagePath))) {
        const int size = sceneSize();
        m_background->setPixmap(map.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    drawSatelliteMapCompass();
    for (int slot = 0; slot < SlotCount; ++slot) {
        m_symbols[slot]->setPen(QPen(m_colors.symbolOutlineColor()));
        m_labels[slot]->setDefaultTextColor(m_colors.numberTextColor());
    }
    // The words stand on the dark sky or the tile beside it, not on a disc: drawn light.
    m_notShown->setDefaultTextColor(m_colors.compassSquareColor());
    for (QGraphicsRectItem* square : m_letterSquares)
        square->setBrush(QBrush(m_colors.compassSquareColor(), Qt::SolidPattern));
}

void ModSatelliteMap::drawSatelliteMapCompass()
{
    static const char* const Letters[LETTER_COUNT] = {"N", "S", "E", "W"};
    const QFont letterFont(QString::fromStdString(m_fontFamily), 8);
    const int size = sceneSize();
    const double half = size / 2.0;
    const int middle = int(half);

    m_outerRing->setRect(middle - OuterRingRadius, middle - OuterRingRadius, 2 * OuterRingRadius, 2 * OuterRingRadius);
    m_innerRing->setRect(middle - InnerRingRadius, middle - InnerRingRadius, 2 * InnerRingRadius, 2 * InnerRingRadius);
    m_verticalLine->setLine(half, 0, half, size);
    m_horizontalLine->setLine(0, half, size, half);

    const double along = half - 8;
    const int far = size - LetterSquare;
    // E is placed by the integer halving, the other letters by the exact one.
    const int eastTop = size / 2 - 8;
    const QPointF squares[LETTER_COUNT] = {{along, 0}, {along, double(far)}, {double(far), along}, {0, along}};
    const QPointF letterCorners[LETTER_COUNT] = {squares[LETTER_N], squares[LETTER_S], {double(far), double(eastTop)},
                                                 squares[LETTER_W]};
    for (int letter = 0; letter < LETTER_COUNT; ++letter) {
        QGraphicsTextItem* text = m_letters[letter];
        text->setFont(letterFont);
        text->setPlainText(QLatin1String(Letters[letter]));
        const QRectF bounds = text->boundingRect();
        text->setPos(letterCorners[letter]
                     + QPointF(centring(LetterSquare, bounds.width()), centring(LetterSquare, bounds.height())));
        m_letterSquares[letter]->setRect(QRectF(squares[letter], QSizeF(LetterSquare, LetterSquare)));
        m_letterSquares[letter]->setBrush(QBrush(m_colors.compassSquareColor(), Qt::SolidPattern));
    }
}

void ModSatelliteMap::convertSatellitePositionToScreenXY(int azimuth, int elevation, int* x, int* y)
{
    // The number types are part of the result: the table of positions depends on them.
    const int centre = sceneSize() / 2;
    const float radius = float(centre) + float(float(elevation) / -90.0 * centre);
    float angle = 450.0f - float(azimuth);
    if (360 - azimuth < -90)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    const float radian = float(angle * DegreeToRadian);
    // The sine and cosine in double: in float, east and south would land one pixel further out.
    const double radianWide = radian;
    *x = int(std::cos(radianWide) * radius + centre);
    *y = int(centre - std::sin(radianWide) * radius);
}

bool ModSatelliteMap::isSlot(const char* operation, int slot) const
{
    if (slot >= 0 && slot < SlotCount)
        return true;
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, operation, 0, "Satellite slot %d is outside 0 to %d",
                                                        slot, SlotCount - 1);
    return false;
}

void ModSatelliteMap::updateSatelliteSymbol(int slot, const QString& text, int elevation, int azimuth, int snr,
                                            bool inUse)
{
    if (!isSlot("ModSatelliteMap::updateSatelliteSymbol", slot))
        return;
    QGraphicsEllipseItem* symbol = m_symbols[slot];
    QGraphicsTextItem* label = m_labels[slot];
    if (snr < 1) {
        symbol->hide();
        label->hide();
        return;
    }
    symbol->show();
    label->show();
    int x = 0;
    int y = 0;
    convertSatellitePositionToScreenXY(azimuth, elevation, &x, &y);
    updateSatelliteSymbolDisp(inUse, slot);
    // The view is drawn every second, mostly with the names it shows: a label is laid out and
    // measured again only for a new name.
    if (label->toPlainText() != text) {
        label->setPlainText(text);
        m_discWidths[size_t(slot)] = discWidth(label->font(), text);
    }
    const QRectF bounds = label->boundingRect();
    const int width = m_discWidths[size_t(slot)];
    // On the horizon a wider disc moves in, so that it reaches no further out than a plain one.
    const int left = centring(SymbolSize, width);
    const int outermost = sceneSize() - 1 + SymbolSize;
    x += std::max(0, -(x + left)) - std::max(0, x + left + width - outermost);
    symbol->setPos(x, y);
    symbol->setRect(left, 0, width, SymbolSize);
    label->setPos(x + centring(SymbolSize, bounds.width()), y + centring(SymbolSize, bounds.height()));
}

void ModSatelliteMap::updateSatelliteSymbolDisp(bool inUse, int slot)
{
    if (!isSlot("ModSatelliteMap::updateSatelliteSymbolDisp", slot))
        return;
    m_inUse[size_t(slot)] = inUse;
    m_symbols[slot]->setBrush(QBrush(inUse ? m_colors.inUseColor() : m_colors.inViewColor(), Qt::SolidPattern));
}

void ModSatelliteMap::separateSatelliteSymbols(int notGiven)
{
    std::vector<int> order;
    for (const bool used : {true, false}) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (m_symbols[size_t(slot)]->isVisible() && m_inUse[size_t(slot)] == used)
                order.push_back(slot);
        }
    }
    std::vector<QRectF> discs;
    for (const int slot : order)
        discs.push_back(m_symbols[size_t(slot)]->mapRectToScene(m_symbols[size_t(slot)]->rect()));
    // A letter half covered would still be known, but a disc on it is what the eye takes for
    // it: the letters are kept clear.
    std::vector<QRectF> keptClear;
    for (const QGraphicsRectItem* square : m_letterSquares)
        keptClear.push_back(square->mapRectToScene(square->rect()));
    const QRectF room = sceneRect();
    std::vector<std::optional<QPointF>> moves = placesApart(discs, room, keptClear);
    const auto leftOut = [&moves] { return int(std::count(moves.begin(), moves.end(), std::nullopt)); };
    // Words that say what is left out need their own corner: the discs are placed again around
    // it, its room that of every satellite in view not shown.
    if (leftOut() > 0 || notGiven > 0) {
        showNotShownCount(notGiven + int(order.size()));
        keptClear.push_back(m_notShown->sceneBoundingRect());
        moves = placesApart(discs, room, keptClear);
    }
    for (size_t i = 0; i < order.size(); ++i) {
        QGraphicsEllipseItem* symbol = m_symbols[size_t(order[i])];
        QGraphicsTextItem* label = m_labels[size_t(order[i])];
        if (!moves[i]) {
            symbol->hide();
            label->hide();
            continue;
        }
        symbol->moveBy(moves[i]->x(), moves[i]->y());
        label->moveBy(moves[i]->x(), moves[i]->y());
    }
    showNotShownCount(notGiven + leftOut());
}

void ModSatelliteMap::showNotShownCount(int count)
{
    m_notShownCount = std::max(0, count);
    m_notShown->setVisible(m_notShownCount > 0);
    if (m_notShownCount == 0)
        return;
    m_notShown->setFont(numberFont());
    m_notShown->setTextWidth(-1);
    m_notShown->setPlainText(tr("%1 more not shown").arg(m_notShownCount));
    // In the corner right of the letter S: in a small view the words wrap, so as not to cover it.
    const QGraphicsRectItem* south = m_letterSquares[LETTER_S];
    const qreal corner = sceneRect().right() - south->mapRectToScene(south->rect()).right() - 1;
    if (m_notShown->boundingRect().width() > corner) {
        m_notShown->setTextWidth(corner);
        QTextOption option = m_notShown->document()->defaultTextOption();
        option.setAlignment(Qt::AlignRight);
        m_notShown->document()->setDefaultTextOption(option);
    }
    const QRectF bounds = m_notShown->boundingRect();
    m_notShown->setPos(sceneRect().right() - bounds.width(), sceneRect().bottom() - bounds.height());
}

void ModSatelliteMap::clearSatelliteIdItems()
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        m_symbols[slot]->hide();
        m_labels[slot]->hide();
    }
}

void ModSatelliteMap::switchColorBrill(COLOR_BRILL_M mode)
{
    m_colors.switchColorBrill(mode);
}
