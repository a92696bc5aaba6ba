#include "mainwindow/WindowFit.h"

#include <algorithm>

namespace WindowFit {

QSize fittedSize(const QSize& designed, const QSize& available, int scrollBarExtent)
{
    // No screen to go by: as designed.
    if (available.isEmpty())
        return designed;
    // A scroll bar on one side can make the other side scroll too; the second pass settles it.
    bool vertical = false;
    bool horizontal = false;
    for (int pass = 0; pass < 2; ++pass) {
        vertical = available.height() < designed.height() + (horizontal ? scrollBarExtent : 0);
        horizontal = available.width() < designed.width() + (vertical ? scrollBarExtent : 0);
    }
    return {std::min(available.width(), designed.width() + (vertical ? scrollBarExtent : 0)),
            std::min(available.height(), designed.height() + (horizontal ? scrollBarExtent : 0))};
}

QRect placed(const QSize& size, const QRect& over, const QRect& available)
{
    QRect place(QPoint(), size);
    place.moveCenter(over.center());
    if (!available.isValid())
        return place;
    place.moveLeft(std::max(available.left(), std::min(place.left(), available.right() + 1 - size.width())));
    place.moveTop(std::max(available.top(), std::min(place.top(), available.bottom() + 1 - size.height())));
    return place;
}

} // namespace WindowFit
