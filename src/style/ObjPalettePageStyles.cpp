/*
 * Composes and installs the sheets of the title bar, main menu, Home page and a few single
 * widgets. Each setter reads colours by table entry through Theme, images through the image table
 * and fonts through Theme's font helpers. It turns them into property text with the QtObjPalette
 * formatters and joins that text into blocks. StyleTarget::install, or setStyleSheet after a
 * StyleTarget::named check, then replaces the widget's whole sheet. The check comes first because
 * ownBlock selects the widget by its object name.
 */
#include "style/ObjPalette.h"

#include "style/QtObjPalette.h"
#include "style/SheetBlocks.h"
#include "style/StyleTarget.h"
#include "style/ThemeSources.h"

#include <QWidget>
#include <initializer_list>
#include <utility>

using SheetParts::literalBlock;

namespace {

void setBoldTahomaLabel(QWidget* widget, int entry)
{
    const WIDGET_FONT font = Theme::tahoma(14, 7);
    Theme::setTextStyle(widget, Theme::color(entry), &font);
}

// The theme image at P, on a tool button with square corners that moves down while pressed.
void setFunctionIconStyle(QWidget* widget, const std::string& path, const char* operation)
{
    // All four corners are set to 0 explicitly, so the button keeps square corners.
    WIDGET_BORDER_RADIUS square;
    square.topLeft = 0;
    square.topRight = 0;
    square.bottomRight = 0;
    square.bottomLeft = 0;
    // Only the top padding is assigned. It is 1 px while pressed, which shifts the icon down by
    // one pixel.
    WIDGET_PADDING pressed;
    pressed.top = 1;
    // The same image goes into the normal and hover blocks, so hovering does not change the
    // picture.
    const QString image = Theme::centredImage(Theme::path(path));
    StyleTarget::install(widget,
                         literalBlock("QToolButton {", QtObjPalette::getWgBorderRadiusStyleStr(&square) + image)
                             + literalBlock("QToolButton::hover {", image)
                             + literalBlock("QToolButton:pressed {", QtObjPalette::getWgPaddingStyleStr(&pressed)),
                         operation);
}

// A top-to-bottom gradient through the stops given, in their order.
SWidgetGradientColor verticalStops(std::initializer_list<std::pair<float, uint32_t>> stops)
{
    SWidgetGradientColor gradient;
    gradient.y2 = 1;
    for (const auto& [position, color] : stops) {
        // Stops beyond MaxStops are dropped without a warning, so stopCount never exceeds the
        // arrays' size.
        if (gradient.stopCount == SWidgetGradientColor::MaxStops)
            break;
        gradient.stopPositions[gradient.stopCount] = position;
        gradient.stopColors[gradient.stopCount] = color;
        ++gradient.stopCount;
    }
    return gradient;
}

// A panel on entry 34 in a 2 px frame of entry 21 with round corners, selected by its name.
QString darkPanelBlock(const QWidget& panel)
{
    const WIDGET_BORDER_LINE line{2, WG_BORDER_EDGE_SOLID, Theme::color(21)};
    // ownBlock selects the panel by its object name, so callers run the StyleTarget::named check
    // before building this block.
    return Theme::ownBlock(panel, nullptr, Theme::background(Theme::color(34)) + Theme::frame(line, 5));
}

} // namespace

void ObjPalette::setLabelColor(QWidget* widget, unsigned int color)
{
    Theme::setTextStyle(widget, color, nullptr);
}

void ObjPalette::setBorderTitleStyle(QWidget* logo, QWidget* title)
{
    // The logo's whole sheet becomes this one declaration, and the title's sheet is replaced
    // separately.
    if (logo)
        logo->setStyleSheet(QStringLiteral("border: none;"));
    setBoldTahomaLabel(title, 34);
}

void ObjPalette::setWinCtrlIconStyle(QWidget* widget, unsigned int background, ResourceImage::WG_WINCTRL_S control)
{
    const LibraryImage& images = Theme::images();
    // Only the background is passed, and it may be WG_COLOR_NOT_SET. The same colours go into both
    // blocks, so hovering changes only the image.
    const SWidgetColor color = Theme::textOn(WG_COLOR_NOT_SET, background);
    const QString colors = QtObjPalette::getWgColorStyleStr(&color, false);
    // Row 0 is the first size folder of the window-control group. State 0 is the normal image and
    // StateHover is the hover image.
    const QString normal = Theme::path(images.getWinCtrlIconPath(0, control, 0));
    const QString hover = Theme::path(images.getWinCtrlIconPath(0, control, ResourceImage::StateHover));
    StyleTarget::install(widget,
                         literalBlock("QWidget {",
                                      colors + Theme::centredImage(normal) + QLatin1String("border: none;"))
                             + literalBlock("QWidget:hover {", colors + Theme::centredImage(hover)),
                         "setWinCtrlIconStyle");
}

void ObjPalette::setAboutIconStyle(QWidget* widget)
{
    // The two function icons differ only by index: About uses 1 and Help uses 2.
    setFunctionIconStyle(widget, Theme::images().getThemeFunIconPath(1), "setAboutIconStyle");
}

void ObjPalette::setHelpIconStyle(QWidget* widget)
{
    setFunctionIconStyle(widget, Theme::images().getThemeFunIconPath(2), "setHelpIconStyle");
}

void ObjPalette::setWidgetIconStyle(QWidget* widget, QString imagePath)
{
    // The path is used as given, without Theme::path, so the caller passes a finished path.
    StyleTarget::install(widget,
                         literalBlock("QWidget {", Theme::centredImage(imagePath) + QLatin1String("border: none;")),
                         "setWidgetIconStyle");
}

void ObjPalette::setMainMenuStyle(QWidget* widget, QString imagePath)
{
    // No object name is given, and compMenuStyle passes the empty name to every block it builds.
    StyleTarget::install(widget, compMenuStyle(QString(), imagePath), "setMainMenuStyle");
}

// The gradient's stops run 0.5, 1.0, 0.5: the button's look is made with them as they are.
QString ObjPalette::compMenuStyle(QString objName, QString imagePath)
{
    const SWidgetColor text = Theme::textOn(Theme::color(38), WG_COLOR_NOT_SET);
    const SWidgetGradientColor gradient =
        verticalStops({{0.5f, Theme::color(36)}, {1.0f, Theme::color(32)}, {0.5f, Theme::color(36)}});
    const WIDGET_FONT font = Theme::tahoma(15, 9);
    const WIDGET_BORDER_LINE line{1, WG_BORDER_EDGE_SOLID, Theme::color(29)};
    const WIDGET_BORDER_SIDES sides{1, 5, 1, WG_LENGTH_NOT_SET, WG_BORDER_EDGE_SOLID, Theme::color(31)};
    const SWidgetColor checked = Theme::textOn(Theme::color(13), Theme::color(29));
    // A page held back while a job runs looks it, as a held-back push button does: grey text on
    // a flat pale face.
    const SWidgetColor heldBackText = Theme::textOn(Theme::color(31), WG_COLOR_NOT_SET);
    const SWidgetGradientColor heldBackFace = verticalStops({{0.0f, Theme::color(40)}, {1.0f, Theme::color(40)}});
    // Only the top side is set: a checked button gets a 5 px top bar in entry 13, the same entry
    // as its checked text.
    WIDGET_BORDER_SIDES checkedSides;
    checkedSides.top = 5;
    checkedSides.style = WG_BORDER_EDGE_SOLID;
    checkedSides.color = Theme::color(13);

    // Every block uses the same object name, the QToolButton class and descendant matching. Only
    // the sub-control and the body differ.
    const auto menuBlock = [&objName](const char* subControl, const QString& body) {
        return QtObjPalette::compStyleSheetBlock(objName, "QToolButton", subControl, nullptr, true, body);
    };
    // The checked and disabled blocks follow the base block and set their own colours on top of
    // it.
    QString sheet = menuBlock(nullptr, QtObjPalette::getWgColorStyleStr(&text, false)
                                           + QtObjPalette::getWgGradientStyleStr(&gradient)
                                           + QtObjPalette::getWgFontStyleStr(&font)
                                           + QtObjPalette::getWgBorderLineStyleStr(&line)
                                           + QtObjPalette::getWgBorderSidesStyleStr(&sides))
        + menuBlock("::checked", QtObjPalette::getWgColorStyleStr(&checked, false)
                                     + QtObjPalette::getWgBorderSidesStyleStr(&checkedSides))
        + menuBlock("::disabled", QtObjPalette::getWgColorStyleStr(&heldBackText, false)
                                      + QtObjPalette::getWgGradientStyleStr(&heldBackFace));
    // The image is appended as another block with the base selector, so it is added to the base
    // look.
    if (!imagePath.isEmpty())
        sheet += menuBlock(nullptr, Theme::centredImage(imagePath));
    return sheet;
}

void ObjPalette::setHomeTitleStyle(QWidget* widget)
{
    const SWidgetColor text = Theme::textOn(Theme::color(29), WG_COLOR_NOT_SET);
    const SWidgetGradientColor gradient =
        verticalStops({{0.0f, Theme::color(37)}, {0.5f, Theme::color(32)}, {1.0f, Theme::color(37)}});
    const WIDGET_BORDER_LINE line{1, WG_BORDER_EDGE_SOLID, Theme::color(39)};
    WIDGET_BORDER_RADIUS corners;
    corners.topLeft = 0;
    corners.topRight = 0;
    // Only the bottom-right corner is rounded, by 20 px. The right border width is set to 0
    // through noRight.
    corners.bottomRight = 20;
    corners.bottomLeft = 0;
    WIDGET_BORDER_SIDES noRight;
    noRight.right = 0;
    const WIDGET_FONT font = Theme::tahoma(16, 7);
    // A zero-width outline with no edge style means no outline is drawn around the button.
    const WIDGET_BORDER_LINE noOutline{0, WG_BORDER_EDGE_NONE, WG_COLOR_NOT_SET};
    const SWidgetColor checked = Theme::textOn(Theme::color(32), Theme::color(30));
    // When checked, the border keeps entry 39 as its colour but drops to width 0.
    const WIDGET_BORDER_LINE checkedLine{0, WG_BORDER_EDGE_SOLID, Theme::color(39)};

    const QString normal = QtObjPalette::getWgColorStyleStr(&text, false)
        + QtObjPalette::getWgGradientStyleStr(&gradient) + QtObjPalette::getWgBorderLineStyleStr(&line)
        + QtObjPalette::getWgBorderRadiusStyleStr(&corners) + QtObjPalette::getWgBorderSidesStyleStr(&noRight)
        + QtObjPalette::getWgFontStyleStr(&font) + QtObjPalette::getWgOutlineStyleStr(&noOutline);
    const QString whenChecked =
        QtObjPalette::getWgColorStyleStr(&checked, false) + QtObjPalette::getWgBorderLineStyleStr(&checkedLine);
    StyleTarget::install(widget,
                         literalBlock("QPushButton {", normal) + literalBlock("QPushButton::checked {", whenChecked),
                         "setHomeTitleStyle");
}

void ObjPalette::setHomeMoreLabelStyle(QWidget* widget)
{
    setBoldTahomaLabel(widget, 22);
}

void ObjPalette::setHomeSatelliteGroupStyle(QWidget* widget)
{
    // A widget without an object name logs here and keeps its current sheet, since darkPanelBlock
    // needs the name.
    if (!StyleTarget::named(widget, "setHomeSatelliteGroupStyle"))
        return;
    // Hover changes only the background, to entry 36. The frame from the first block still
    // applies.
    widget->setStyleSheet(darkPanelBlock(*widget)
                          + Theme::ownBlock(*widget, ":hover", Theme::background(Theme::color(36))));
}

void ObjPalette::setConfigVslDimStyle(QWidget* widget)
{
    // The sheet is a bare declaration with no selector, so it applies to the widget itself.
    StyleTarget::install(widget, Theme::centredImage(Theme::path(Theme::images().getVesselDimensionIconPath())),
                         "setConfigVslDimStyle");
}

void ObjPalette::setAdvencedCfgMoreLabelStyle(QWidget* widget)
{
    setBoldTahomaLabel(widget, 19);
}

void ObjPalette::setSatelliteStatusStyle(QWidget* widget)
{
    if (!StyleTarget::named(widget, "setSatelliteStatusStyle"))
        return;
    const SWidgetColor text = Theme::textOn(Theme::color(29), WG_COLOR_NOT_SET);
    const WIDGET_FONT font = Theme::settingsFont(4, 4);
    // The panel looks like the Home satellite group without the hover block. The labels inside it
    // get entry 29 text and the settings font.
    widget->setStyleSheet(darkPanelBlock(*widget)
                          + QtObjPalette::compStyleSheetBlock(QString(), "QLabel", nullptr, nullptr, true,
                                                              QtObjPalette::getWgColorStyleStr(&text, false)
                                                                  + QtObjPalette::getWgFontStyleStr(&font)));
}
