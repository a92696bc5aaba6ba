#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QImage;
class QWidget;

// How a page's widgets sit, measured with each widget's own font and style: whatever the fonts
// of the machine, a fault is named the same way. Each function returns one line per fault.
namespace PageLayout {

// The least room between a widget and the outer edge of the panel it stands in: the pages' own
// layouts keep 9 px and more.
constexpr int PanelMargin = 9;

enum CHECK
{
    CHECK_TEXT, // its text, or any entry of a selector, shows whole
    CHECK_EDGE, // it keeps the margin inside its panel
};

// A widget that is meant to break one rule, and why.
struct SException
{
    const char* name;
    CHECK check;
    const char* why;
};

// Every visible label, button, selector and other control under the root: its text fits its
// widget, and it lies inside its panel with the margin. A panel is a page, or a widget whose own
// sheet draws it by its name (groups, tiles, boxes); a panel inside another keeps the margin too.
// A holder whose layout needs more room than it has is named as squeezed.
QStringList cutOrOutside(const QWidget& root, const std::vector<SException>& exceptions);

// In every grid of the forms under the root: the fields of one column share their left edge and
// their width, and each label stands level with the field of its row.
QStringList unevenForms(const QWidget& root);

// Tables whose columns leave part of the rows' width empty.
QStringList shortRows(const QWidget& root);

// Lists, tables and text views under the root whose frame does not show on every side in the
// picture of their window, taken at the window's scale: at a fractional scale the viewport,
// rounded outward, can paint over the frame's last line. A side shows when, at its middle, a
// pixel of its line differs from both what lies inside it and what lies outside.
QStringList clippedFrames(const QWidget& root, const QImage& window);

} // namespace PageLayout
