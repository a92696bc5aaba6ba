#pragma once

#include <QStyledItemDelegate>

// Paints list items without the keyboard-focus frame. A text cut short in its cell, with no
// tooltip of its own, shows whole in the cell's tooltip.
class CStyledItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    ~CStyledItemDelegate() override = default;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The cell's text does not show whole in the cell's rectangle.
    [[nodiscard]] bool isTextCut(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};
