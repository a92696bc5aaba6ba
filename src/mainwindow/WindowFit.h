#pragma once

#include <QRect>
#include <QSize>

// How big the window opens on a screen: at its designed size where the screen's free area holds
// it, otherwise no bigger than that area, its pages scrolling. A side that scrolls takes the
// breadth of its scroll bar from the other side, which grows by it where the area allows.
namespace WindowFit {

[[nodiscard]] QSize fittedSize(const QSize& designed, const QSize& available, int scrollBarExtent);

// Where a window of the size stands: centred on the area over, moved into the available area as
// far as that holds it. No available area: centred alone.
[[nodiscard]] QRect placed(const QSize& size, const QRect& over, const QRect& available);

} // namespace WindowFit
