#pragma once

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>

// The satellites a sky view shows: its visible symbols.
inline int shownSkySymbols(const QGraphicsScene* sky)
{
    int shown = 0;
    for (QGraphicsItem* item : sky->items()) {
        if (qgraphicsitem_cast<QGraphicsEllipseItem*>(item) && !item->parentItem() && item->isVisible())
            ++shown;
    }
    return shown;
}
