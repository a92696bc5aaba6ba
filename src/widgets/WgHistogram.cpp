#include "widgets/WgHistogram.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

namespace {

// Layout of the chart in pixels from the device's edges.
constexpr int AxisX = 40;
constexpr int TitleRoom = 16;    // the x axis's title under the satellite numbers
constexpr int ScaleTop = 16;
constexpr int BarAreaGap = 50;
constexpr int BarAreaLeft = 45;
constexpr int MaxBarWidth = 64;
constexpr int TextBox = 16;
constexpr int MinValueWithText = 10;


// Halving that rounds down, also for negative numbers (a device narrower than the bar area).
int halfRoundedDown(int value)
{
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}

int barWidthOf(const QPaintDevice* device, int count)
{
    const int fitted = (device->width() - BarAreaGap) / (2 * count - 1);
    return fitted >= 0 && fitted < MaxBarWidth ? fitted : MaxBarWidth;
}

// Column where the text boxes of a bar start, one pixel to the right of it.
int textColumn(const QRect& bar)
{
    return qRound((bar.left() + bar.right() - TextBox) / 2.0);
}

QString numberText(double number)
{
    return QString("%1").arg(number, 0, 'g', -1);
}

// Cut toward zero; the bar stays between the axis and the device's top whatever the value,
// so the conversion never leaves int's range.
int barHeight(double value, double scale, int room)
{
    const double height = value * scale;
    if (!(height > 0))
        return 0;
    return height >= room ? room : int(height);
}

} // namespace

WgHistogram::WgHistogram(QWidget* parent)
    : QWidget(parent)
{
    m_colors.updateColor();
}

void WgHistogram::clear()
{
    m_items.clear();
}

void WgHistogram::addItem(QString label, double value, QColor color, int index)
{
    const SHistogramItem item{label, value, color, QRect()};
    if (index < m_items.size())
        m_items.insert(qMax(index, 0), item);
    else
        m_items.append(item);
}

void WgHistogram::setNotShownCount(int count)
{
    m_notShown = count;
}

QString WgHistogram::noteText() const
{
    return m_notShown > 0 ? QStringLiteral("%1 more not shown").arg(m_notShown) : QString();
}

void WgHistogram::setMaxValue(unsigned int value)
{
    m_maxValue = value;
}

void WgHistogram::switchColorBrill(COLOR_BRILL_M mode)
{
    m_colors.switchColorBrill(mode);
}

void WgHistogram::paintEvent(QPaintEvent*)
{
    paint(this);
}

int WgHistogram::baseline(const QPaintDevice* device) const
{
    return device->height() - TitleRoom - m_textRoom;
}

int WgHistogram::scaleHeight(const QPaintDevice* device) const
{
    return baseline(device) - ScaleTop;
}

// Texts stand upright while the widest fits a bar's place, its gap included; past that (some
// 40 satellites) they turn a quarter, reading upward, so that none touches another's. Where the
// bars stand closer than a turned line is high (some 50), the names stand in rows, each below
// its neighbour's.
void WgHistogram::layOutTexts(const QPaintDevice* device, const QFontMetrics& metrics)
{
    int widestName = 0;
    for (const SHistogramItem& item : m_items)
        widestName = qMax(widestName, metrics.horizontalAdvance(item.label));
    const int widest = qMax(widestName, metrics.horizontalAdvance(numberText(m_maxValue)));
    const int place = 2 * barWidthOf(device, m_items.size());
    m_turned = !m_items.isEmpty() && widest > place - 2;
    // Turned, a text takes across its bar the height of its letters, and a pixel to the next.
    int across = 1;
    for (const SHistogramItem& item : m_items)
        across = qMax(across, metrics.tightBoundingRect(item.label).height() + 1);
    m_nameRows = m_turned ? qMax(1, (across + place) / qMax(1, place)) : 1;
    m_textRoom = m_turned ? qMax(TextBox, m_nameRows * (widestName + 4)) : TextBox;
}

void WgHistogram::paint(QPaintDevice* device)
{
    QPainter painter(device);
    layOutTexts(device, painter.fontMetrics());
    drawPillars(device, painter);
    drawText(device, painter);
    drawAxis(device, painter);
    drawXScale(device, painter);
    drawYScale(device, painter);
    drawNote(device, painter);
    painter.end();
}

void WgHistogram::drawPillars(QPaintDevice* device, QPainter& painter)
{
    const int count = m_items.size();
    if (count == 0)
        return;
    const int area = device->width() - BarAreaGap;
    const int places = 2 * count - 1;
    const int barWidth = barWidthOf(device, count);
    // Without a maximum the bars keep their places for the numbers under them but stay undrawn.
    const bool drawn = m_maxValue > 0;
    const double scale = drawn ? scaleHeight(device) / m_maxValue : 0;
    const int bottom = baseline(device);

    int left = halfRoundedDown(area - places * barWidth) + BarAreaLeft;
    for (SHistogramItem& item : m_items) {
        const int height = barHeight(item.value, scale, bottom);
        item.barRect = QRect(left, bottom - height, barWidth, height);
        if (drawn) {
            painter.setPen(QPen(item.color));
            painter.setBrush(QBrush(item.color, Qt::SolidPattern));
            painter.drawRects(&item.barRect, 1);
        }
        left += 2 * barWidth;
    }
}

void WgHistogram::drawText(QPaintDevice* device, QPainter& painter)
{
    // Where even turned texts would touch, the bars' heights against the scale tell the values.
    if (!(m_maxValue > 0) || m_nameRows > 1)
        return;
    painter.setPen(m_colors.valueTextColor());
    const int lowest = scaleHeight(device);
    for (const SHistogramItem& item : m_items) {
        if (item.value < MinValueWithText)
            continue;
        const int top = qMin(item.barRect.top(), lowest);
        const QString text = numberText(item.value);
        if (!m_turned) {
            painter.drawText(QRect(textColumn(item.barRect) + 1, top, TextBox, TextBox), Qt::AlignCenter, text);
            continue;
        }
        // Down from the bar's top, inside it.
        drawTurned(painter, QPointF(item.barRect.center().x() + 1, top), TextBox, Qt::AlignCenter, text);
    }
}

void WgHistogram::drawAxis(QPaintDevice* device, QPainter& painter)
{
    painter.setPen(m_colors.axisColor());
    painter.drawLine(AxisX, 0, AxisX, baseline(device));
    painter.drawLine(AxisX, baseline(device), device->width(), baseline(device));
}

void WgHistogram::drawXScale(QPaintDevice* device, QPainter& painter)
{
    painter.setPen(m_colors.axisColor());
    const int rowLength = m_textRoom / m_nameRows;
    for (int i = 0; i < m_items.size(); ++i) {
        const SHistogramItem& item = m_items[i];
        if (m_turned) {
            // Under its bar, ending at the axis or at the end of the row above.
            const int row = i % m_nameRows;
            drawTurned(painter, QPointF(item.barRect.center().x() + 1, baseline(device) + 2 + row * rowLength),
                       rowLength - 2, Qt::AlignRight | Qt::AlignVCenter, item.label);
            continue;
        }
        // A satellite's name ("G06", "E301") is wider than its box: centred on it, whole.
        painter.drawText(QRect(textColumn(item.barRect) + 1, baseline(device), TextBox, TextBox),
                         Qt::AlignCenter | Qt::TextDontClip, item.label);
    }
    painter.drawText(QPointF(device->width() / 2, device->height() - 2), QStringLiteral("Satellite ID"));
}

void WgHistogram::drawYScale(QPaintDevice* device, QPainter& painter)
{
    painter.setPen(m_colors.axisColor());
    const float step = scaleHeight(device) / 5.0f;
    for (int i = 0; i < 5; ++i) {
        const float y = i * step;
        const int tick = int(y + ScaleTop);
        painter.drawLine(AxisX - 2, tick, AxisX + 2, tick);
        painter.drawText(QRect(20, int(y + 8), 40, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         numberText((5 - i) * m_maxValue / 5));
    }
    painter.drawText(QRect(20, baseline(device) - 8, 40, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));

    painter.translate(10, device->height() / 2);
    painter.rotate(270);
    painter.drawText(QPointF(0, 0), QStringLiteral("SNR"));
    painter.resetTransform();
}

// Turned a quarter, reading upward: a box `length` long down from the anchor, centred across it.
void WgHistogram::drawTurned(QPainter& painter, const QPointF& anchor, int length, int alignment, const QString& text)
{
    painter.save();
    painter.translate(anchor);
    painter.rotate(-90);
    painter.drawText(QRect(-length, -TextBox / 2, length, TextBox), alignment | Qt::TextDontClip, text);
    painter.restore();
}

void WgHistogram::drawNote(QPaintDevice* device, QPainter& painter)
{
    painter.setPen(m_colors.axisColor());
    painter.drawText(QRect(0, 0, device->width() - 2, ScaleTop), Qt::AlignRight | Qt::AlignTop, noteText());
}
