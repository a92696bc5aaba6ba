/*
 * A QLabel that asks its layout for no width and one line's height, and draws a plain text cut to
 * whatever room it gets. fit() lays the text out again on each call with QTextLayout and keeps as
 * many lines as the room's height holds, eliding the last one shown. paintEvent draws those lines
 * itself only when something was cut, and otherwise leaves the drawing to QLabel. event answers a
 * tooltip request with the whole text through cutTip, which uses the same fit().
 */
#include "widgets/WgFitLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <limits>

namespace {

// The text of a laid out line, without the breaks and blanks it ends in.
QString lineText(const QString& flow, const QTextLine& line)
{
    // The line's own range of the flow, with its trailing separator (from a replaced '\n') and
    // spaces chopped, so that elidedText compares only visible text.
    QString text = flow.mid(line.textStart(), line.textLength());
    while (!text.isEmpty() && (text.back() == QChar::LineSeparator || text.back().isSpace()))
        text.chop(1);
    return text;
}

} // namespace

WgFitLabel::WgFitLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    QSizePolicy policy = sizePolicy();
    // An Ignored horizontal policy lets the layout give any width, however long the text.
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    setSizePolicy(policy);
}

QSize WgFitLabel::sizeHint() const
{
    // The preferred size is the minimum: frame and margins, and one line's height.
    return minimumSizeHint();
}

QSize WgFitLabel::minimumSizeHint() const
{
    const QMargins frame = contentsMargins();
    const int around = 2 * margin();
    return {frame.left() + frame.right() + around, fontMetrics().height() + frame.top() + frame.bottom() + around};
}

bool WgFitLabel::hasHeightForWidth() const
{
    // Without height-for-width, wrapping never asks the layout for more lines.
    return false;
}

bool WgFitLabel::isCut() const
{
    return fit().cut;
}

QString WgFitLabel::cutTip() const
{
    // A tooltip set by the caller wins over the cut text.
    if (!toolTip().isEmpty() || !isCut())
        return {};
    // WhiteSpaceNormal escapes the text and lets the tooltip wrap it, so markup in it shows as
    // written.
    return Qt::convertFromPlainText(text(), Qt::WhiteSpaceNormal);
}

QStringList WgFitLabel::shownLines() const
{
    return fit().lines;
}

bool WgFitLabel::isPlain() const
{
    // AutoText counts as plain unless Qt's guess finds markup.
    return textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
}

QRect WgFitLabel::textRoom() const
{
    const int around = margin();
    QRect room = contentsRect().adjusted(around, around, -around, -around);
    // As QLabel indents its text: half an "x" beside a frame unless set.
    int indentBy = indent();
    if (indentBy < 0 && frameWidth() > 0)
        indentBy = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indentBy > 0) {
        const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
        if (aligned & Qt::AlignLeft)
            room.setLeft(room.left() + indentBy);
        if (aligned & Qt::AlignRight)
            room.setRight(room.right() - indentBy);
        if (aligned & Qt::AlignTop)
            room.setTop(room.top() + indentBy);
        if (aligned & Qt::AlignBottom)
            room.setBottom(room.bottom() - indentBy);
    }
    return room;
}

WgFitLabel::SFit WgFitLabel::fit() const
{
    SFit fitted;
    // Rich or empty text yields no lines and cut false, so paintEvent hands the drawing to QLabel.
    if (!isPlain() || text().isEmpty())
        return fitted;
    const QRect room = textRoom();
    const QFontMetrics metrics = fontMetrics();
    QString flow = text();
    // A line separator breaks the layout's line without starting a new paragraph, so one layout
    // holds every line.
    flow.replace(QLatin1Char('\n'), QChar::LineSeparator);

    QTextLayout layout(flow, font());
    QTextOption option;
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A wrapped line is at least 1 wide even with no room. Unwrapped, a huge width (a quarter
        // of int's range, kept from overflowing) breaks lines only at separators.
        line.setLineWidth(wordWrap() ? std::max(1, room.width()) : std::numeric_limits<int>::max() / 4);
        lines << line;
    }
    layout.endLayout();

    // At least one line shows, however low the room.
    const int fitting = std::max(1, 1 + (room.height() - metrics.height()) / metrics.lineSpacing());
    const int shown = std::min(fitting, int(lines.size()));
    fitted.cut = shown < lines.size();
    for (int at = 0; at < shown; ++at) {
        QString line = lineText(flow, lines[at]);
        // The last line that shows takes what does not: it ends in the ellipsis.
        if (at == shown - 1 && fitted.cut)
            line = flow.mid(lines[at].textStart()).replace(QChar::LineSeparator, QLatin1Char(' '));
        const QString drawn = metrics.elidedText(line, Qt::ElideRight, room.width());
        // An unwrapped line wider than the room is cut as well, even when every line fits in
        // height.
        fitted.cut = fitted.cut || drawn != line;
        fitted.lines << drawn;
    }
    return fitted;
}

bool WgFitLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = cutTip();
        if (!tip.isEmpty()) {
            // Passing rect() keeps the tip up while the pointer stays over the label.
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this, rect());
            return true;
        }
    }
    return QLabel::event(event);
}

void WgFitLabel::paintEvent(QPaintEvent* event)
{
    const SFit fitted = fit();
    if (!fitted.cut) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = textRoom();
    const QFontMetrics metrics = fontMetrics();
    // The first line takes the font's height, and each further one adds the line spacing.
    const int height = metrics.height() + (int(fitted.lines.size()) - 1) * metrics.lineSpacing();
    const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
    int top = room.top();
    if (aligned & Qt::AlignBottom)
        top = room.bottom() + 1 - height;
    else if (aligned & Qt::AlignVCenter)
        top = room.top() + (room.height() - height) / 2;
    // Each band is one line tall, so the text is centred in it vertically and placed across it by
    // the label's own alignment.
    const Qt::Alignment across = (aligned & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    for (const QString& line : fitted.lines) {
        const QRect band(room.left(), top, room.width(), metrics.height());
        style()->drawItemText(&painter, band, int(across), palette(), isEnabled(), line, foregroundRole());
        top += metrics.lineSpacing();
    }
}
