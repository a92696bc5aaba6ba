#pragma once

#include "resources/CHistogramColor.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class QFontMetrics;
class QPainter;
class QPointF;
class QPaintDevice;

// One bar of the chart: the satellite number under it, the signal-to-noise ratio as its height.
struct SHistogramItem
{
    QString label;
    double value = 0;
    QColor color;
    QRect barRect;  // laid out at every paint
};

// The satellite signal chart: one bar per item, value texts on bars of 10 and more (unless the
// bars stand too close for them), axes, the satellite numbers and a scale of five ticks. It paints on any device at that device's size.
// The caller fills the items and repaints once: nothing here repaints by itself.
class WgHistogram : public QWidget
{
    Q_OBJECT

public:
    static constexpr unsigned int DefaultMaxValue = 50;

    explicit WgHistogram(QWidget* parent);

    void clear();
    // Inserted at index when that is below the count, otherwise appended.
    void addItem(QString label, double value, QColor color, int index);
    // With a maximum of 0 no bars and no value texts are drawn.
    void setMaxValue(unsigned int value);
    void switchColorBrill(COLOR_BRILL_M mode);
    // How many satellites in view have no bar; 0 says nothing.
    void setNotShownCount(int count);
    // What the chart says of them: "8 more not shown", or nothing.
    [[nodiscard]] QString noteText() const;
    // The bars in drawing order, as the caller gave them.
    [[nodiscard]] const QVector<SHistogramItem>& items() const { return m_items; }

    void paint(QPaintDevice* device);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawPillars(QPaintDevice* device, QPainter& painter);
    void drawText(QPaintDevice* device, QPainter& painter);
    void drawAxis(QPaintDevice* device, QPainter& painter);
    void drawXScale(QPaintDevice* device, QPainter& painter);
    void drawYScale(QPaintDevice* device, QPainter& painter);

    void drawNote(QPaintDevice* device, QPainter& painter);
    static void drawTurned(QPainter& painter, const QPointF& anchor, int length, int alignment, const QString& text);
    void layOutTexts(const QPaintDevice* device, const QFontMetrics& metrics);
    // The x axis's row, and the height of the scale's top tick above it.
    [[nodiscard]] int baseline(const QPaintDevice* device) const;
    [[nodiscard]] int scaleHeight(const QPaintDevice* device) const;

    double m_maxValue = DefaultMaxValue;
    int m_notShown = 0;
    // Laid out at every paint: the texts turned, the room under the axis for the names, and in
    // how many rows the turned names stand, each bar's below its neighbour's where the bars
    // stand closer than a line of text.
    bool m_turned = false;
    int m_textRoom = 0;
    int m_nameRows = 1;
    QVector<SHistogramItem> m_items;
    CHistogramColor m_colors;
};
