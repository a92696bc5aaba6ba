#pragma once

#include "widgets/ModSatelliteMap.h"

#include <QGraphicsEllipseItem>

// The satellites a sky view shows: its visible symbols.
inline int shownSkySymbols(ModSatelliteMap* map)
{
    int shown = 0;
    for (QGraphicsItem* item : map->items()) {
        if (qgraphicsitem_cast<QGraphicsEllipseItem*>(item) && !item->parentItem() && item->isVisible())
            ++shown;
    }
    return shown;
}
