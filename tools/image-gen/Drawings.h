/*
 * Declares every picture function the image generator can draw. All of them share one form, taking
 * a painter, a target size and an ink. This lets the catalog table in ImageCatalog.cpp hold any of
 * them as an image's draw entry and call them all alike. The size comes either from a folder name
 * such as A20 or from a fixed size given for the image. The ink comes from the folder colour or
 * the theme, though several of the functions shown ignore it and use fixed colours.
 */
#pragma once

#include "ImageCatalog.h"

// One function per picture; each draws on a transparent image of the given size.
namespace Drawings {

// Window controls and form widgets.
void winClose(QPainter& painter, const QSizeF& size, const SInk& ink);
// The window, combo, edit and spin drawings are the only themed ones. Each is called four times
// per folder: once with the plain ink and once for each theme.
void winCloseHover(QPainter& painter, const QSizeF& size, const SInk& ink);
void winMini(QPainter& painter, const QSizeF& size, const SInk& ink);
void winMiniHover(QPainter& painter, const QSizeF& size, const SInk& ink);
void comboDownArrow(QPainter& painter, const QSizeF& size, const SInk& ink);
void editDownArrow(QPainter& painter, const QSizeF& size, const SInk& ink);
void spinAdd(QPainter& painter, const QSizeF& size, const SInk& ink);
void spinSub(QPainter& painter, const QSizeF& size, const SInk& ink);
void sortUp(QPainter& painter, const QSizeF& size, const SInk& ink);
void sortDown(QPainter& painter, const QSizeF& size, const SInk& ink);
// Called for the A20Gray and B32Blue folders, so it is drawn at 20 and at 32 pixels square.
void checkBoxChecked(QPainter& painter, const QSizeF& size, const SInk& ink);
void checkBoxUnchecked(QPainter& painter, const QSizeF& size, const SInk& ink);
// The A30 folder has no colour suffix, so the ink these drawings receive carries the default
// colour.
void suitBack(QPainter& painter, const QSizeF& size, const SInk& ink);
void suitChecked(QPainter& painter, const QSizeF& size, const SInk& ink);
void suitUnchecked(QPainter& painter, const QSizeF& size, const SInk& ink);
void suitDropBox(QPainter& painter, const QSizeF& size, const SInk& ink);
void suitSwitch(QPainter& painter, const QSizeF& size, const SInk& ink);
void suitTitle(QPainter& painter, const QSizeF& size, const SInk& ink);

// Symbols.
void ledRed(QPainter& painter, const QSizeF& size, const SInk& ink);
// The lamps ignore the ink and keep their own colours.
void ledGreen(QPainter& painter, const QSizeF& size, const SInk& ink);
void ledBlue(QPainter& painter, const QSizeF& size, const SInk& ink);
void ledOrange(QPainter& painter, const QSizeF& size, const SInk& ink);
void ledGray(QPainter& painter, const QSizeF& size, const SInk& ink);
void ledUnknown(QPainter& painter, const QSizeF& size, const SInk& ink);
void arrowUp(QPainter& painter, const QSizeF& size, const SInk& ink);
// Each arrow is drawn both at 30 pixels in gray and at 16 pixels in white.
void arrowDown(QPainter& painter, const QSizeF& size, const SInk& ink);
void arrowLeft(QPainter& painter, const QSizeF& size, const SInk& ink);
void arrowRight(QPainter& painter, const QSizeF& size, const SInk& ink);
void pencil(QPainter& painter, const QSizeF& size, const SInk& ink);
void fullScreen(QPainter& painter, const QSizeF& size, const SInk& ink);
void exitFullScreen(QPainter& painter, const QSizeF& size, const SInk& ink);
void eyeOpen(QPainter& painter, const QSizeF& size, const SInk& ink);
void eyeStruck(QPainter& painter, const QSizeF& size, const SInk& ink);
void handled(QPainter& painter, const QSizeF& size, const SInk& ink);
void unhandled(QPainter& painter, const QSizeF& size, const SInk& ink);

// Sky view.
void skyMap(QPainter& painter, const QSizeF& size, const SInk& ink);
// Drawn at a fixed 16 by 16, as is satelliteInUse; skyMap is drawn at 300 by 300.
void satelliteInView(QPainter& painter, const QSizeF& size, const SInk& ink);
void satelliteInUse(QPainter& painter, const QSizeF& size, const SInk& ink);

// The application's own pictures.
void logoMaker(QPainter& painter, const QSizeF& size, const SInk& ink);
void logoBrand(QPainter& painter, const QSizeF& size, const SInk& ink);
void menuHome(QPainter& painter, const QSizeF& size, const SInk& ink);
void menuSetting(QPainter& painter, const QSizeF& size, const SInk& ink);
void reportGood(QPainter& painter, const QSizeF& size, const SInk& ink);
void reportFailed(QPainter& painter, const QSizeF& size, const SInk& ink);
void reportUnknown(QPainter& painter, const QSizeF& size, const SInk& ink);
void help(QPainter& painter, const QSizeF& size, const SInk& ink);
void about(QPainter& painter, const QSizeF& size, const SInk& ink);
void book(QPainter& painter, const QSizeF& size, const SInk& ink);
// Drawn at a fixed 270 by 150.
void vesselDimension(QPainter& painter, const QSizeF& size, const SInk& ink);

// Wi-Fi.
void signalBars1(QPainter& painter, const QSizeF& size, const SInk& ink);
// Every Wi-Fi status picture is drawn at a fixed 32 by 32.
void signalBars2(QPainter& painter, const QSizeF& size, const SInk& ink);
void signalBars3(QPainter& painter, const QSizeF& size, const SInk& ink);
void signalBars4(QPainter& painter, const QSizeF& size, const SInk& ink);
void signalBars5(QPainter& painter, const QSizeF& size, const SInk& ink);
void padlock(QPainter& painter, const QSizeF& size, const SInk& ink);
void linkConnected(QPainter& painter, const QSizeF& size, const SInk& ink);
void linkConnect(QPainter& painter, const QSizeF& size, const SInk& ink);
void linkDisconnect(QPainter& painter, const QSizeF& size, const SInk& ink);
// Listed as the 9.Empty entry of the Wi-Fi status group.
void nothing(QPainter& painter, const QSizeF& size, const SInk& ink);
void accessPointMode(QPainter& painter, const QSizeF& size, const SInk& ink);
void clientMode(QPainter& painter, const QSizeF& size, const SInk& ink);

} // namespace Drawings
