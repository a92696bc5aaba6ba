/*
 * Paints item-view cells with the focus flag cleared, and shows a cell's clipped text as a tooltip
 * when the model has no tooltip of its own. Any other help event goes to the base delegate.
 * isTextCut fills in the full style option first, so the text and rectangle it measures are the
 * ones paint draws.
 */
#include "style/CStyledItemDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

void CStyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The change is made on a copy, so the caller's option stays as given. Clearing State_HasFocus
    // keeps the style from drawing the focus frame, while every other state still paints.
    QStyleOptionViewItem unfocused(option);
    unfocused.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, unfocused, index);
}

bool CStyledItemDelegate::isTextCut(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    // initStyleOption fills in text, font and decoration from the model, so the text rectangle
    // below leaves room for an icon or check box in the cell.
    initStyleOption(&item, index);
    if (item.text.isEmpty())
        return false;
    const QWidget* widget = item.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    // The style draws the text a focus frame's margin in from each side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // Example: a 200 px text rectangle with a focus margin of 2 (margin 3) leaves 194 px, so a
    // text 195 px wide counts as cut.
    return item.fontMetrics.horizontalAdvance(item.text) > room.width() - 2 * margin;
}

bool CStyledItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    // This branch handles only tooltip events, and only when the model gives no tooltip. A model
    // tooltip, uncut text or any other help event goes to the base delegate.
    if (event && view && event->type() == QEvent::ToolTip && !index.data(Qt::ToolTipRole).isValid()
        && isTextCut(option, index)) {
        // Text from the device or a network is shown as plain text.
        QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(index.data(Qt::DisplayRole).toString()),
                           view->viewport(), option.rect);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
