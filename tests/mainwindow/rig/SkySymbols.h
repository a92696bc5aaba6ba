#pragma once

#include "widgets/ModSatelliteMap.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QStringList>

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

// What a sky view draws over what should read: each disc shown that covers another, a compass
// letter or the words that say how many are not shown, or lies outside the view. Empty when
// every number and letter reads.
inline QStringList skyCoverings(const ModSatelliteMap* sky)
{
    QList<QRectF> discs;
    QList<QRectF> kept;
    for (QGraphicsItem* item : sky->items()) {
        if (!item->isVisible())
            continue;
        if (auto* disc = qgraphicsitem_cast<QGraphicsEllipseItem*>(item); disc && !disc->parentItem())
            discs << disc->mapRectToScene(disc->rect());
        else if (auto* square = qgraphicsitem_cast<QGraphicsRectItem*>(item))
            kept << square->mapRectToScene(square->rect());
        else if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
                 text && text->toPlainText().endsWith(QLatin1String(" more not shown")))
            kept << text->sceneBoundingRect();
    }
    QStringList found;
    for (int a = 0; a < discs.size(); ++a) {
        if (!sky->sceneRect().contains(discs[a]))
            found << QStringLiteral("disc %1 outside").arg(a);
        for (const QRectF& other : kept) {
            if (discs[a].intersects(other))
                found << QStringLiteral("disc %1 on a letter or the count").arg(a);
        }
        for (int b = a + 1; b < discs.size(); ++b) {
            if (discs[a].intersects(discs[b]))
                found << QStringLiteral("discs %1 and %2").arg(a).arg(b);
        }
    }
    return found;
}
