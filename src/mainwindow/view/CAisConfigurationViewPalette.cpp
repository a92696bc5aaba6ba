/*
 * Styles every page of the window in one pass: frame, home, configuration, GPS status, other
 * vessels, diagnostics, serial data and Wi-Fi. Small helpers apply one ObjPalette style to each
 * widget in a list. Colours come from the LibraryColor singleton and icon paths from the
 * LibraryImage singleton. Both satellite map widgets are then asked to style their own contents.
 * Where two steps touch the same widget, the later one is the one that stays.
 */
#include "mainwindow/view/CAisConfigurationView.h"

#include "resources/LibraryColor.h"
#include "resources/LibraryImage.h"
#include "style/ObjPalette.h"
#include "style/QtObjPalette.h"
#include "support/Singleton.h"
#include "ui_AisConfiguration.h"
#include "widgets/ModSatelliteMap.h"

#include <initializer_list>

namespace {

using Widgets = std::initializer_list<QWidget*>;
using Labels = std::initializer_list<QLabel*>;

const LibraryImage& images()
{
    // Dereferences the singleton's instance pointer and hands out a reference, so callers write
    // images().getX().
    return *Pattern::Singleton<LibraryImage>::Instance();
}

// 0xRRGGBB of a colour table entry in its current mode.
unsigned int tableColor(int entry)
{
    // rgb() yields 0xAARRGGBB, and the mask drops alpha: for example, 0xFF336699 becomes 0x336699.
    return Pattern::Singleton<LibraryColor>::Instance()->currentColor(entry).rgb() & 0xffffffu;
}

// The same hover flag is passed to every widget in the list.
void setGroupStyles(Widgets widgets, bool hover)
{
    for (QWidget* widget : widgets)
        ObjPalette::setGroupStyle(widget, hover);
}

void setBoldTextStyles(Widgets widgets, bool primary)
{
    for (QWidget* widget : widgets)
        ObjPalette::setBoldTextStyle(widget, primary);
}

void setCornerTitleStyles(Widgets widgets)
{
    for (QWidget* widget : widgets)
        ObjPalette::setCornerTitleColorToneStyle(widget, QString(), WG_COLOR_TONE_3);
}

void setPushButtonStyle(QWidget* button)
{
    ObjPalette::setPushBtnColorToneStyle(button, QString(), WG_COLOR_TONE_5);
    // The pointing hand marks the button as clickable on top of its tone-5 colours.
    button->setCursor(Qt::PointingHandCursor);
}

// A push button held back looks it, checked or not: grey text on a pale face. Its own sheet wins
// over the checked look that it inherits.
void setHeldBackLook(QWidget* button)
{
    // Text and background colours are taken from two colour table entries in the table's current
    // mode.
    SWidgetColor heldBack;
    heldBack.text = tableColor(31);
    heldBack.background = tableColor(40);
    // The block is scoped to this button's object name and to the :disabled state. It therefore
    // shows only while enableWiFiWaitingDisp keeps the button disabled.
    button->setStyleSheet(QtObjPalette::compStyleSheetBlock(button->objectName(), "QPushButton", nullptr, ":disabled",
                                                            false, QtObjPalette::getWgColorStyleStr(&heldBack, false)));
}

void setLabelIcons(Labels labels, const std::string& path)
{
    for (QLabel* label : labels)
        QtObjPalette::setWidgetLblIcon(label, QString::fromStdString(path));
}

} // namespace

// Applied once; the order matters where two steps style the same widget.
void CAisConfigurationView::updateUiObjPalette()
{
    Ui::AisConfiguration& ui = *m_ui;

    // Frame, title bar and main menu.
    ObjPalette::setWhiteThemeWgsStyle(ui.centralWidget, m_itemDelegate);
    // Logo button and name label are styled together as one title bar.
    ObjPalette::setBorderTitleStyle(ui.btnBorderTitleLogo, ui.lblBorderTitleName);
    ObjPalette::setWinCtrlIconStyle(ui.btnWinCtrlClose, WG_COLOR_NOT_SET, ResourceImage::WG_WINCTRL_CLOSE);
    ObjPalette::setWinCtrlIconStyle(ui.btnWinCtrlMin, WG_COLOR_NOT_SET, ResourceImage::WG_WINCTRL_MINI);
    ObjPalette::setAboutIconStyle(ui.btnThemeFunAbout);
    ObjPalette::setHelpIconStyle(ui.btnThemeFunHelp);
    // updateLinkLostDisp reapplies this same style after changing the label's text.
    ObjPalette::setConntStatusLabelStyle(ui.lblConntStatus, true);
    // Connect is held back while a Wi-Fi job holds the link.
    setHeldBackLook(ui.btnCommConnt);
    ObjPalette::setMainWidgetWhiteStyle(ui.wgMain);
    // Only Home gets an icon path here; the other menu buttons get an empty one.
    ObjPalette::setMainMenuStyle(ui.btnMMHome, QString::fromStdString(images().getMainMenuIconPath(0)));
    for (QWidget* button : Widgets{ui.btnMMConfiguration, ui.btnMMGPSStatus, ui.btnMMDiagnostics,
                                   ui.btnMMSerialData, ui.btnMMOtherVessels, ui.btnMMWiFi})
        ObjPalette::setMainMenuStyle(button, QString());

    // Home.
    setGroupStyles({ui.wgHomeConfiguration, ui.wgHomeDiagnostics, ui.wgHomeOtherVessels, ui.wgHomeWiFi}, true);
    ObjPalette::setHomeSatelliteGroupStyle(ui.wgHomeGPSStatus);
    for (QWidget* title : Widgets{ui.btnHomeConfiguration, ui.btnHomeSatelliteStatus, ui.btnHomeDiagnostics,
                                  ui.btnHomeOtherVessels, ui.btnHomeWiFi})
        ObjPalette::setHomeTitleStyle(title);
    for (QWidget* more : Widgets{ui.lblHomeConfigurationMore, ui.lblHomeGPSStatusMore, ui.lblHomeDiagnosticsMore,
                                 ui.lblHomeOtherVesselsMore, ui.lblHomeWiFiSetMore})
        ObjPalette::setHomeMoreLabelStyle(more);
    // The home map's sheet is made transparent after its group was styled above.
    QtObjPalette::setWidgetTransparentStyle(ui.gpvwHomeSatelliteMap, STYLE_SHEET_COVER_OBJECT);
    setBoldTextStyles({ui.lblHomeShipName, ui.lblHomeCallSign, ui.lblHomeMmsi, ui.lblHomeVesselType,
                       ui.lblHomeProductSNValue, ui.lblHomeProductFVValue, ui.lblHomeVSWRValue},
                      true);
    ObjPalette::setOtherVesselStyle(ui.tbvwHomeOtherVessels, QString(), WG_COLOR_TONE_0);
    // The map widget styles its own items after its container has been styled.
    m_homeSatelliteMap->updateUiObjPalette();
    ObjPalette::setLabelColor(ui.lblHomeWiFiWaiting, tableColor(4));

    // Configuration.
    setGroupStyles({ui.wgConfiguration}, false);
    setCornerTitleStyles({ui.wgCfgVslDetailTitle, ui.wgCfgNmeaBaudRateTitle, ui.wgCfgShipDimTitle,
                          ui.wgCfgAdvConfigTitle});
    // The advanced configuration toggle gets the push button tone and the hand cursor.
    setPushButtonStyle(ui.btnCfgAdvancedConfDisp);
    ObjPalette::setConfigVslDimStyle(ui.imgCfgVslDim);
    // The MMSI help button uses the first theme function icon.
    ObjPalette::setWidgetIconStyle(ui.btnMmsiHelp, QString::fromStdString(images().getThemeFunIconPath(0)));
    ObjPalette::setNormalTitleStyle(ui.lblCfgTransceiver);

    // GPS Status: the transparent sheet replaces the map style, which is applied all the same.
    ObjPalette::setSatelliteStatusStyle(ui.wgGPSStatus);
    ObjPalette::setSatelliteMapStyle(ui.gpvwSatelliteMap);
    setBoldTextStyles({ui.lblSatelliteFixText, ui.lblSatelliteUtcText, ui.lblSatelliteLatText,
                       ui.lblSatelliteLonText, ui.lblSatelliteCogText, ui.lblSatelliteSogText,
                       ui.lblSatelliteHdopText},
                      false);
    // In-view and in-use satellites use different icons of the same set, indexes 1 and 2.
    setLabelIcons({ui.imgSatelliteInView}, images().getSatelliteIconPath(1));
    setLabelIcons({ui.imgSatelliteInUse}, images().getSatelliteIconPath(2));
    QtObjPalette::setWidgetTransparentStyle(ui.gpvwSatelliteMap, STYLE_SHEET_COVER_OBJECT);
    m_satelliteMap->updateUiObjPalette();

    // Other Vessels.
    setGroupStyles({ui.wgOtherVessels}, false);
    ObjPalette::setOtherVesselStyle(ui.tbvwOtherVessels, QString(), WG_COLOR_TONE_0);

    // Diagnostics: grey lamps and failed checks until the device reports.
    setGroupStyles({ui.wgDiagDiagnosisCheck}, false);
    setCornerTitleStyles({ui.wgDiagSysCheckTitle, ui.wgDiagStatisticsTitle, ui.wgDiagStatusTitle,
                          ui.wgDiagInterDataTitle});
    // All four status lamps start from the same LED icon until diagnostics arrive.
    setLabelIcons({ui.imgDiagStatusPowerOk, ui.imgDiagStatusTxTimeout, ui.imgDiagStatusError,
                   ui.imgDiagStatusSilentMode},
                  images().getLedIconPath(0, 4));
    // All six checks start from the same report status icon.
    setLabelIcons({ui.imgDiagCheckMmsi, ui.imgDiagCheckExtPwr, ui.imgDiagCheckAisAnte, ui.imgDiagCheckGpsFix,
                   ui.imgDiagCheckAisRxPos, ui.imgDiagCheckAisTxPos},
                  images().getReportStatusIconPath(1));
    setBoldTextStyles({ui.lblDiagProductSNValue, ui.lblDiagProductFVValue, ui.lblDiagVSWRValue,
                       ui.lblDiagRxChAValue, ui.lblDiagRxChBValue, ui.lblDiagTxChAValue, ui.lblDiagTxChBValue},
                      true);

    // Serial Data.
    ObjPalette::setTextEditWhiteStyle(ui.txbwSerialRx);

    // Wi-Fi.
    ObjPalette::setInfoGroupStyle(ui.wgWiFiStatus);
    // Mode and firmware values use the primary bold style, like the home page values.
    setBoldTextStyles({ui.lblHomeWiFiModeValue, ui.lblHomeWiFiFirmwareVerValue}, true);
    setGroupStyles({ui.wgWiFiMode, ui.wgWifiConfiguration, ui.wgWiFiAdvConfig}, false);
    setCornerTitleStyles({ui.wgWiFiModeTitle, ui.wgWiFiCfgTitle, ui.wgWiFiAdvConfigTitle});
    setPushButtonStyle(ui.btnWiFiAdvConfigDisp);
    // The client list table gets the list frame style.
    ObjPalette::setListFrameStyle(ui.tbvwWiFiCfgClient);
}
