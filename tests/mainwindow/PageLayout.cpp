/*
 * Checks a shown widget tree for layout faults and returns each one as a line of text, with every
 * position mapped into the window's coordinates so that widgets under different parents can be
 * compared. cutOrOutside walks the tree from holder to holder, passing the nearest panel down the
 * walk. On the way it flags labels, buttons and selector entries whose text needs more room than
 * the style gives, widgets drawn past a panel's margin, and holders squeezed below their layout's
 * minimum. unevenForms checks grid forms for fields that are misaligned in a column or not level
 * with their row's label, and shortRows checks tables whose visible columns stop short of the
 * viewport. clippedFrames samples a picture of the window to check that each scroll area's frame
 * line shows on all four sides, and exceptions, matched by object name and check, silence single
 * widgets.
 */
#include "PageLayout.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>

namespace PageLayout {

namespace {

// Translates by the widget's offset in its window, so rects taken from different parents share one
// origin.
QRect inWindow(const QWidget& widget, const QRect& rect)
{
    return rect.translated(widget.mapTo(widget.window(), QPoint()));
}

QRect inWindow(const QWidget& widget)
{
    return inWindow(widget, widget.rect());
}

// Widgets the view makes itself may have no name: their class says what they are.
QString nameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : widget.objectName();
}

// Matches by object name and kind of check, so one exception covers every widget that carries that
// name.
bool excepted(const std::vector<SException>& exceptions, const QWidget& widget, CHECK check)
{
    return std::any_of(exceptions.begin(), exceptions.end(), [&](const SException& exception) {
        return exception.check == check && widget.objectName() == QLatin1String(exception.name);
    });
}

// A plain widget that only holds others.
bool isHolder(const QWidget& widget)
{
    // Compares the exact meta-object: any subclass of QWidget, even one that adds nothing, is not
    // a holder and is not walked into.
    return widget.metaObject() == &QWidget::staticMetaObject;
}

// A page of a stacked widget is always a panel; otherwise a named plain holder is one only when
// its own style sheet selects it, as a holder named "card" whose sheet contains "#card".
bool isPanel(const QWidget& widget)
{
    if (qobject_cast<const QStackedWidget*>(widget.parentWidget()))
        return true;
    return isHolder(widget) && !widget.objectName().isEmpty()
           && widget.styleSheet().contains(QLatin1Char('#') + widget.objectName());
}

// The room a style gives a part of a widget. The theme's sheets set no padding on most widgets:
// their frames follow the sheet while their texts are laid out by the application's style, so
// a text has the room that both give it.
template <class Measure>
QRect roomOf(const QWidget& widget, Measure measure)
{
    // The intersection of both rects: if the widget's style gives 100 px and the application's
    // gives 96 px, the text gets 96.
    return measure(widget.style()) & measure(QApplication::style());
}

QString shownText(QString text)
{
    // "&&" shows as "&"; a single "&" marks the shortcut and does not show.
    text.replace(QLatin1String("&&"), QChar(0x1));
    // The byte 0x1 shields escaped ampersands through the removal: "Save && &Quit" becomes "Save
    // \x1 Quit", then "Save & Quit".
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

QSize textSize(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // Width is the widest line; height is one line plus a line spacing for each further line, so
    // three lines with height 16 and spacing 18 need 16 + 2 × 18 = 52.
    return {width, metrics.height() + metrics.lineSpacing() * int(lines.size() - 1)};
}

// What a text needs with an icon before it, as buttons and selectors draw them.
QSize iconTextSize(const QFontMetrics& metrics, const QString& text, const QIcon& icon, const QSize& iconSize)
{
    QSize needed = textSize(metrics, text);
    if (!icon.isNull())
        needed.rwidth() += iconSize.width() + 4;
    return needed;
}

// Where a label's text is drawn; false when it needs more room than the label has.
bool labelInk(const QLabel& label, QRect* ink)
{
    // A negative indent counts as none, and the indent narrows only the left of the room.
    const int indent = std::max(0, label.indent());
    const QRect room = label.contentsRect().adjusted(label.margin() + indent, label.margin(), -label.margin(),
                                                     -label.margin());
    QSize needed;
    // Rich text is laid out by a document with the label's font and no margin; when the label
    // wraps, the document is held to the room's width so that only its height grows.
    if (Qt::mightBeRichText(label.text()) && label.textFormat() != Qt::PlainText) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap())
            document.setTextWidth(room.width());
        needed = document.size().toSize();
    } else if (label.wordWrap()) {
        needed = label.fontMetrics().boundingRect(room, Qt::TextWordWrap, label.text()).size();
    } else {
        needed = textSize(label.fontMetrics(), label.text());
    }
    // The ink is the needed size, bounded to the room and placed by the label's alignment,
    // mirrored for right-to-left, so it never leaves the room even when the text is cut.
    const Qt::Alignment alignment = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    *ink = QStyle::alignedRect(label.layoutDirection(), alignment, needed.boundedTo(room.size()), room);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QRect buttonRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    // Check boxes and radio buttons have their own contents sub-elements; any other button that is
    // not a push button falls back to its contents rect, with no style asked.
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(&button))
        return button.contentsRect();
    return roomOf(button, [&](const QStyle* style) { return style->subElementRect(contents, &option, &button); });
}

QString buttonCut(const QAbstractButton& button)
{
    const QString text = shownText(button.text());
    // A button that shows no text, such as one with only an icon, cannot be cut.
    if (text.isEmpty())
        return {};
    const QRect room = buttonRoom(button);
    const QSize needed = iconTextSize(button.fontMetrics(), text, button.icon(), button.iconSize());
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
        .arg(button.objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The room of a selector's text: its edit field, one pixel in on each side as the label is
// drawn, and clear of its drop-down arrow.
QRect selectorRoom(const QComboBox& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    option.iconSize = box.iconSize();
    option.subControls = QStyle::SC_All;
    const auto part = [&](QStyle::SubControl control) {
        return [&option, &box, control](const QStyle* style) {
            return style->subControlRect(QStyle::CC_ComboBox, &option, control, &box);
        };
    };
    // Room comes from the edit field shared by both styles, one pixel in on each side.
    QRect room = roomOf(box, part(QStyle::SC_ComboBoxEditField)).adjusted(1, 0, -1, 0);
    const QRect arrow = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box);
    // Only the widget's own style places the arrow; when the arrow overlaps the field, the room
    // ends one pixel before it.
    if (arrow.isValid() && arrow.left() <= room.right())
        room.setRight(arrow.left() - 1);
    return room;
}

QStringList selectorCuts(const QComboBox& box)
{
    QStringList cuts;
    const QRect room = selectorRoom(box);
    // Every entry is measured, not only the current one, so an entry that would be cut once chosen
    // is reported too.
    for (int item = 0; item < box.count(); ++item) {
        const QSize needed = iconTextSize(box.fontMetrics(), box.itemText(item), box.itemIcon(item), box.iconSize());
        if (needed.width() > room.width() || needed.height() > room.height())
            cuts << QStringLiteral("%1: entry \"%2\" needs %3, has %4")
                        .arg(box.objectName(), box.itemText(item))
                        .arg(needed.width())
                        .arg(room.width());
    }
    return cuts;
}

QString outside(const QWidget& widget, const QRect& drawn, const QWidget& panel)
{
    // The drawn rect must lie within the panel inset by PanelMargin on every side.
    const QRect room = inWindow(panel).adjusted(PanelMargin, PanelMargin, -PanelMargin, -PanelMargin);
    if (room.contains(drawn))
        return {};
    QStringList sides;
    // Each overrun is given as a signed distance: a left edge at 3 with the room starting at 8
    // reads "left -5".
    if (drawn.left() < room.left())
        sides << QStringLiteral("left %1").arg(drawn.left() - room.left());
    if (drawn.right() > room.right())
        sides << QStringLiteral("right %1").arg(room.right() - drawn.right());
    if (drawn.top() < room.top())
        sides << QStringLiteral("top %1").arg(drawn.top() - room.top());
    if (drawn.bottom() > room.bottom())
        sides << QStringLiteral("bottom %1").arg(room.bottom() - drawn.bottom());
    return QStringLiteral("%1 at the edge of %2 (%3)")
        .arg(nameOf(widget), nameOf(panel), sides.join(QStringLiteral(", ")));
}

void walk(const QWidget& holder, const QWidget* panel, const std::vector<SException>& exceptions,
          QStringList* faults)
{
    // Only direct children are taken here; depth comes from the recursion through holders. A
    // hidden widget or a separate window is skipped together with everything under it.
    for (const QWidget* widget : holder.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        QRect drawn = inWindow(*widget);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // A label that shows a pixmap, or has no text, counts as an image: its text is not
            // measured and its whole rect is checked against the edge.
            const bool image = !label->pixmap(Qt::ReturnByValue).isNull() || label->text().isEmpty();
            if (!image && !labelInk(*label, &drawn) && !excepted(exceptions, *widget, CHECK_TEXT))
                *faults << QStringLiteral("%1: \"%2\" is cut").arg(label->objectName(), label->text());
            // labelInk returns the ink in the label's coordinates; it is mapped so that the edge
            // check tests where the text is drawn rather than the label's full rect.
            if (!image)
                drawn = inWindow(*label, drawn);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            const QString cut = buttonCut(*button);
            if (!cut.isEmpty() && !excepted(exceptions, *widget, CHECK_TEXT))
                *faults << cut;
        } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            if (!excepted(exceptions, *widget, CHECK_TEXT))
                *faults << selectorCuts(*box);
        }
        const bool holds = isHolder(*widget);
        // Edges are checked only inside a panel, for widgets that are not holders and for panels
        // nested in it; a plain holder is passed over because its children are checked.
        if (panel && (!holds || isPanel(*widget)) && !excepted(exceptions, *widget, CHECK_EDGE)) {
            const QString fault = outside(*widget, drawn, *panel);
            if (!fault.isEmpty())
                *faults << fault;
        }
        if (holds && widget->layout()) {
            const QSize needed = widget->layout()->minimumSize();
            // A layout whose minimum exceeds its holder is squeezing its children below the room
            // they ask for.
            if (needed.width() > widget->width() || needed.height() > widget->height())
                *faults << QStringLiteral("%1 is squeezed: needs %2 x %3, has %4 x %5")
                               .arg(nameOf(*widget))
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(widget->width())
                               .arg(widget->height());
        }
        // A nested panel becomes the frame for its own subtree; a plain holder passes on the panel
        // it was given.
        if (holds)
            walk(*widget, isPanel(*widget) ? widget : panel, exceptions, faults);
    }
}

// The field a form's cell holds: an edit, a selector or a spin box, or the first of a holder.
const QWidget* fieldOf(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget))
        return widget;
    // Only the first visible widget in a holder's layout is followed; if that one holds no field,
    // the search ends with null rather than trying the next item.
    if (!isHolder(*widget) || !widget->layout())
        return nullptr;
    for (int at = 0; at < widget->layout()->count(); ++at) {
        const QWidget* first = widget->layout()->itemAt(at)->widget();
        if (first && first->isVisible())
            return fieldOf(first);
    }
    return nullptr;
}

} // namespace

QStringList cutOrOutside(const QWidget& root, const std::vector<SException>& exceptions)
{
    QStringList faults;
    // The root itself can be the first panel; if it is not one, edge checks start only at the
    // first panel found below it.
    walk(root, isPanel(root) ? &root : nullptr, exceptions, &faults);
    return faults;
}

QStringList unevenForms(const QWidget& root)
{
    QStringList faults;
    // Grids are found at any depth; a grid whose parent is hidden, or that has no parent, is
    // skipped.
    for (const QGridLayout* grid : root.findChildren<QGridLayout*>()) {
        if (!grid->parentWidget() || !grid->parentWidget()->isVisible())
            continue;
        QMap<int, QList<const QWidget*>> columns;
        QMap<int, const QLabel*> rowLabels;
        QMap<int, QList<const QWidget*>> rowFields;
        for (int at = 0; at < grid->count(); ++at) {
            const QWidget* widget = grid->itemAt(at)->widget();
            if (!widget || !widget->isVisible())
                continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
            if (const QWidget* field = fieldOf(widget)) {
                columns[column] << field;
                rowFields[row] << field;
            } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                // The first labelled label in a row is kept unless a label in column 0 comes
                // later, which replaces it.
                if (!label->text().isEmpty() && (!rowLabels.contains(row) || column == 0))
                    rowLabels[row] = label;
            }
        }
        for (const QList<const QWidget*>& fields : columns) {
            const QRect first = inWindow(*fields.first());
            for (const QWidget* field : fields) {
                const QRect placed = inWindow(*field);
                // Each field in a column must share the first field's left edge and width.
                if (placed.left() != first.left() || placed.width() != first.width())
                    faults << QStringLiteral("%1 at %2, %3 wide; %4 at %5, %6 wide")
                                  .arg(field->objectName())
                                  .arg(placed.left())
                                  .arg(placed.width())
                                  .arg(fields.first()->objectName())
                                  .arg(first.left())
                                  .arg(first.width());
            }
        }
        for (auto row = rowLabels.cbegin(); row != rowLabels.cend(); ++row) {
            QRect ink;
            labelInk(*row.value(), &ink);
            // A row is level when each of its fields has its vertical centre within one pixel of
            // the centre of the label's ink.
            const int middle = inWindow(*row.value(), ink).center().y();
            for (const QWidget* field : rowFields.value(row.key())) {
                if (std::abs(inWindow(*field).center().y() - middle) > 1)
                    faults << QStringLiteral("%1 is not level with %2").arg(row.value()->objectName(),
                                                                           field->objectName());
            }
        }
    }
    return faults;
}

QStringList shortRows(const QWidget& root)
{
    QStringList faults;
    for (const QTableView* table : root.findChildren<QTableView*>()) {
        // A table with a visible horizontal scroll bar already has columns wider than its view, so
        // it is skipped.
        if (!table->isVisible() || table->horizontalScrollBar()->isVisible())
            continue;
        const QHeaderView* header = table->horizontalHeader();
        int width = 0;
        for (int section = 0; section < header->count(); ++section)
            width += header->isSectionHidden(section) ? 0 : header->sectionSize(section);
        const int room = table->viewport()->width();
        // A table with no header sections is not reported.
        if (header->count() > 0 && width < room)
            faults << QStringLiteral("%1: rows end %2 px short of its width")
                          .arg(table->objectName())
                          .arg(room - width);
    }
    return faults;
}

QStringList clippedFrames(const QWidget& root, const QImage& window)
{
    enum SIDE { SIDE_TOP, SIDE_BOTTOM, SIDE_LEFT, SIDE_RIGHT };
    static const char* const SideNames[] = {"top", "bottom", "left", "right"};
    // Window positions are logical pixels; the ratio turns them into the picture's pixels.
    const qreal scale = window.devicePixelRatioF();
    const QRect picture = window.rect();
    QStringList faults;
    for (const QAbstractScrollArea* frame : root.findChildren<QAbstractScrollArea*>()) {
        const int line = frame->frameWidth();
        if (!frame->isVisible() || line <= 0)
            continue;
        const QRect placed = inWindow(*frame);
        for (SIDE side : {SIDE_TOP, SIDE_BOTTOM, SIDE_LEFT, SIDE_RIGHT}) {
            const bool across = side == SIDE_TOP || side == SIDE_BOTTOM;
            // Along the side: its middle. Across it: where its line starts and ends, in the
            // picture's pixels, and which way is inward.
            const int along = qFloor(scale * (across ? placed.center().x() : placed.center().y()));
            // QRect's bottom and right are the last pixel inside, so one is added to reach the
            // outer edge of those sides.
            const int outer = side == SIDE_TOP ? placed.top() : side == SIDE_BOTTOM ? placed.bottom() + 1
                              : side == SIDE_LEFT ? placed.left() : placed.right() + 1;
            const int inward = side == SIDE_TOP || side == SIDE_LEFT ? 1 : -1;
            const qreal start = scale * outer;
            const qreal end = scale * (outer + inward * line);
            // With scale 1.5, a top at 10 and a line of 1, start is 15 and end is 16.5, so pixels
            // 15 through 16 are read.
            const int first = qFloor(std::min(start, end));
            const int last = qCeil(std::max(start, end)) - 1;
            const auto pixel = [&](int at) {
                const QPoint point = across ? QPoint(along, at) : QPoint(at, along);
                return picture.contains(point) ? window.pixel(point) : QRgb(0);
            };
            // The references lie two pixels beyond the line on each side; a point off the picture
            // reads as 0.
            const QRgb inside = pixel(inward > 0 ? last + 2 : first - 2);
            const QRgb outside = pixel(inward > 0 ? first - 2 : last + 2);
            bool shows = false;
            // The side shows if any pixel of its line differs from both the inside and the outside
            // reference.
            for (int at = first; at <= last && !shows; ++at)
                shows = pixel(at) != inside && pixel(at) != outside;
            if (!shows)
                faults << QStringLiteral("%1: the %2 side of its frame does not show")
                              .arg(nameOf(*frame), QLatin1String(SideNames[side]));
        }
    }
    return faults;
}

} // namespace PageLayout
