#pragma once

#include "resources/CSatelliteMapColor.h"

#include <QGraphicsScene>
#include <array>
#include <string>

class QFont;
class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsTextItem;
class QGraphicsView;

// The sky view: a compass over the map image and the satellites placed by azimuth and
// elevation, each a small disc with its number, coloured by whether it is used in the fix. The
// satellites lie above the compass: a letter may hide behind a satellite on the horizon, never a
// satellite behind a letter.
// Every item is made once, at construction, and owned by the scene.
class ModSatelliteMap : public QGraphicsScene
{
    Q_OBJECT

public:
    // Every satellite of a receiver of four systems, and room to spare.
    static constexpr int SlotCount = 64;
    // The least side, margins included, that the sky view is laid out anew for.
    static constexpr int MinFitSize = 101;

    ModSatelliteMap(QWidget* parent, int margin, std::string imagePath);

    // Sizes the scene to a view of the given width (less the margin on each side), then redraws
    // the map and the compass.
    void initSizeInfo(int size);
    // Sizes the scene to the smaller side of the view's room, so that the whole sky shows in a
    // tile of any shape without scroll bars. Below MinFitSize nothing changes.
    void fitView(const QGraphicsView& view);
    void updateUiObjPalette();
    void drawSatelliteMapCompass();
    // Scene coordinates of a satellite's symbol, from whole degrees.
    void convertSatellitePositionToScreenXY(int azimuth, int elevation, int* x, int* y);
    // A slot outside 0 to SlotCount - 1 is ignored; an SNR below 1 hides the slot. The label names the
    // satellite ("G06", "C06", "E301"), as plain text; a disc widens to hold a longer one, its
    // middle where the satellite stands.
    void updateSatelliteSymbol(int slot, const QString& label, int elevation, int azimuth, int snr, bool inUse);
    void updateSatelliteSymbolDisp(bool inUse, int slot);
    // Once every satellite is placed: a disc that would cover another, or a compass letter,
    // moves to the nearest place beside its own where it covers none, the satellites used in
    // the fix first keeping theirs, so that every number can be read in a small view. A disc
    // that finds no such place is left out; the view then says how many satellites in view it
    // does not show, those it was not given (notGiven) among them, in its corner, where no disc
    // covers the words.
    void separateSatelliteSymbols(int notGiven);
    // The count that the view says it does not show; 0 when it says nothing.
    [[nodiscard]] int notShownCount() const { return m_notShownCount; }
    void clearSatelliteIdItems();
    // Drawn items keep their colours until the next palette update or symbol update.
    void switchColorBrill(COLOR_BRILL_M mode);

private:
    enum COMPASS_LETTER { LETTER_N, LETTER_S, LETTER_E, LETTER_W, LETTER_COUNT };

    void initSatelliteSymbols();
    bool isSlot(const char* operation, int slot) const;
    // Width of the scene rectangle, cut to whole pixels.
    int sceneSize() const;
    // The numbers' font, condensed where needed so that the widest two digits fit inside a disc.
    QFont numberFont() const;
    // The words that say how many are not shown, in the view's lower right corner.
    void showNotShownCount(int count);

    QGraphicsPixmapItem* m_background;
    std::string m_fontFamily;
    int m_margin;
    std::string m_imagePath;
    CSatelliteMapColor m_colors;
    std::array<QGraphicsEllipseItem*, SlotCount> m_symbols;
    std::array<QGraphicsTextItem*, SlotCount> m_labels;
    std::array<bool, SlotCount> m_inUse{};
    // Each slot's disc width for the name its label shows: a plain disc for none.
    std::array<int, SlotCount> m_discWidths;
    QGraphicsEllipseItem* m_outerRing;
    QGraphicsEllipseItem* m_innerRing;
    QGraphicsLineItem* m_verticalLine;
    QGraphicsLineItem* m_horizontalLine;
    std::array<QGraphicsRectItem*, LETTER_COUNT> m_letterSquares;
    std::array<QGraphicsTextItem*, LETTER_COUNT> m_letters;
    QGraphicsTextItem* m_notShown;
    int m_notShownCount = 0;
};
