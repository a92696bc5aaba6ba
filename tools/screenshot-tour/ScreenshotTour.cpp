/*
 * Drives a running configuration window through a scripted tour and saves screenshots of it as PNG
 * files in one folder. Every step acts on the window's own widgets, clicking buttons, choosing
 * entries and opening pages. Between steps it waits with waitFor or settle, which keep processing
 * events on the calling thread until a condition holds or the time runs out. During those waits a
 * timer started in the constructor answers any message box the window raises, so the tour does not
 * stop on a question. store counts attempted shots in m_shots and saved ones in m_saved.
 */
#include "ScreenshotTour.h"

#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "ui_AisConfiguration.h"
#include "widgets/ModSatelliteMap.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>
#include <cstdio>
#include <iterator>

namespace {

constexpr int BoxCheckMs = 100;
constexpr int PageSettleMs = 700;

// File stems of the page shots, indexed by page number; the array is sized to the window's page
// count.
const char* const PageNames[AisConfiguration::PageCount] = {
    "1-home", "2-configuration", "3-gps-status", "4-diagnostics", "5-other-vessels", "6-serial-data", "7-wifi",
};

void say(const QString& text)
{
    // Flushed at once, so progress shows even when output goes to a pipe.
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

} // namespace

CScreenshotTour::CScreenshotTour(AisConfiguration& window, const QString& portPath, const QDir& folder)
    : m_window(window)
    , m_portPath(portPath)
    , m_folder(folder)
{
    // The timer fires only while events are processed, that is, during waitFor and settle.
    m_boxAnswerer.setInterval(BoxCheckMs);
    connect(&m_boxAnswerer, &QTimer::timeout, this, &CScreenshotTour::answerBoxes);
    m_boxAnswerer.start();
}

bool CScreenshotTour::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tried before any events are processed, so one that already holds returns at
    // once. Otherwise events are processed for up to 20 ms per pass until the condition holds or
    // the time runs out.
    while (!condition()) {
        if (clock.hasExpired(timeoutMs))
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void CScreenshotTour::settle(int milliseconds)
{
    // A condition that never holds turns waitFor into a pause that still processes events,
    // including the answering of message boxes.
    waitFor([] { return false; }, milliseconds);
}

void CScreenshotTour::answerBoxes()
{
    // Only message boxes are answered; any other modal window is left open.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    say(QStringLiteral("box \"%1\": %2").arg(box->windowTitle(), box->text().simplified()));
    // A question without a default (the Wi-Fi mode change) is agreed to, as the tour goes on.
    QAbstractButton* button = box->defaultButton();
    // The default button comes first, then Yes; if the box has neither, it is accepted.
    if (!button)
        button = box->button(QMessageBox::Yes);
    if (button)
        button->click();
    else
        box->accept();
}

bool CScreenshotTour::connectDevice(int timeoutMs)
{
    WgComboBox& ports = m_window.view()->serialPortComboBox();
    // The list is filled as the user opens it.
    ports.showPopup();
    ports.hidePopup();
    // The port is matched on its item data, so m_portPath must equal the stored value exactly;
    // with no match the index is -1.
    const int index = ports.findData(m_portPath, Qt::UserRole);
    if (index < 0) {
        say(QStringLiteral("the port %1 is not in the list").arg(m_portPath));
        return false;
    }
    ports.setCurrentIndex(index);
    m_window.form()->btnCommConnt->click();
    CAisSentenceHandle& handle = m_window.commSpaces()->getDeviceComm().getSentenceHandle();
    // Waits for the detection state to reach the shown configuration. The message rounds down to
    // whole seconds, so 4500 ms reads as 4 s.
    const bool read = waitFor([&handle] { return handle.getDevDetectState() == DEV_STATE_CONFIG_SHOWN; }, timeoutMs);
    say(read ? QStringLiteral("device identified and its configuration read")
             : QStringLiteral("the device was not read within %1 s").arg(timeoutMs / 1000));
    return read;
}

void CScreenshotTour::store(const QPixmap& shot, const QString& name)
{
    ++m_shots;
    // The file takes the name plus .png inside the folder, so 7-wifi is saved as 7-wifi.png.
    const QString path = m_folder.filePath(name + QStringLiteral(".png"));
    if (shot.save(path)) {
        ++m_saved;
        say(QStringLiteral("saved %1").arg(path));
    } else {
        say(QStringLiteral("could not save %1").arg(path));
    }
}

void CScreenshotTour::save(QWidget& widget, const QString& name)
{
    // grab renders the widget itself, so separate popups and tool tips are not in the picture;
    // saveScreen is used for those.
    store(widget.grab(), name);
}

void CScreenshotTour::saveWindow(const QString& name)
{
    save(m_window, name);
    QScrollArea* area = m_window.view()->pageArea();
    QScrollBar* down = area->verticalScrollBar();
    QScrollBar* across = area->horizontalScrollBar();
    // Without any scroll range, one shot shows the whole page.
    if (down->maximum() == 0 && across->maximum() == 0)
        return;
    // Keeps the scroll positions, moves both bars to their ends for a second shot whose name ends
    // in -end, as in 2-configuration-end, and then restores them.
    const int top = down->value();
    const int left = across->value();
    down->setValue(down->maximum());
    across->setValue(across->maximum());
    settle(BoxCheckMs);
    save(m_window, name + QStringLiteral("-end"));
    down->setValue(top);
    across->setValue(left);
}

void CScreenshotTour::saveScreen(const QString& name)
{
    const QRect frame = m_window.frameGeometry();
    // Copies the screen area under the window's frame, so tool tips and popups lying over it show
    // too.
    store(m_window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()), name);
}

void CScreenshotTour::openPage(int page)
{
    // Each reading of the device's data holds the pages back again while its Wi-Fi module is
    // not read; the shots show them all the same.
    QWidget* menu = m_window.form()->wgMainMenu;
    if (!menu->isEnabled()) {
        say(QStringLiteral("the window holds its pages back (main menu disabled); enabled for the shot"));
        menu->setEnabled(true);
    }
    // The button's id in the main menu group is used as the page index.
    m_window.mainMenuGroup()->button(page)->click();
}

bool CScreenshotTour::hasWiFi() const
{
    return !m_window.form()->btnMMWiFi->isHidden();
}

void CScreenshotTour::showFullest(int page)
{
    Ui::AisConfiguration& ui = *m_window.form();
    if (page == AisConfiguration::PAGE_CONFIGURATION) {
        // A hidden transceiver label means the advanced section is closed. It is opened first
        // because chooseLongestEntries skips hidden selectors.
        if (ui.lblCfgTransceiver->isHidden())
            ui.btnCfgAdvancedConfDisp->click();
        chooseLongestEntries(*ui.tabMainConfiguration);
    } else if (page == AisConfiguration::PAGE_WIFI) {
        // Every fill of the page hides the section again while the module is on.
        if (ui.btnWiFiFactoryReset->isHidden())
            ui.btnWiFiAdvConfigDisp->click();
        chooseLongestEntries(*ui.tabMainWiFi);
    }
}

int CScreenshotTour::longestEntry(const QComboBox& box)
{
    // Stays -1 for an empty box. On equal widths the first entry wins, since only a strictly wider
    // one replaces it.
    int longest = -1;
    int widest = -1;
    for (int item = 0; item < box.count(); ++item) {
        const int width = box.fontMetrics().horizontalAdvance(box.itemText(item));
        if (width > widest) {
            widest = width;
            longest = item;
        }
    }
    return longest;
}

// Each selector shows the entry that needs the most room. The vessel type keeps the device's:
// the form fixes it narrower than its longest types, and its own shots show them.
void CScreenshotTour::chooseLongestEntries(QWidget& page)
{
    QStringList chosen;
    for (QComboBox* box : page.findChildren<QComboBox*>()) {
        if (!box->isVisible() || box == m_window.form()->cbbxCfgVesselType)
            continue;
        const int longest = longestEntry(*box);
        if (longest >= 0) {
            box->setCurrentIndex(longest);
            chosen << box->currentText();
        }
    }
    if (!chosen.isEmpty())
        say(QStringLiteral("longest entries chosen: %1").arg(chosen.join(QStringLiteral(", "))));
}

void CScreenshotTour::shootPages()
{
    for (int page = 0; page < AisConfiguration::PageCount; ++page) {
        if (page == AisConfiguration::PAGE_WIFI && !hasWiFi()) {
            say(QStringLiteral("%1: this model has no Wi-Fi module; skipped").arg(PageNames[page]));
            continue;
        }
        openPage(page);
        settle(PageSettleMs);
        // A page that did not open is reported but still shot.
        if (m_window.form()->tbwgMain->currentIndex() != page)
            say(QStringLiteral("%1 did not open").arg(PageNames[page]));
        showFullest(page);
        settle(PageSettleMs);
        saveWindow(QString::fromLatin1(PageNames[page]));
    }
}

void CScreenshotTour::shootAbout()
{
    m_window.form()->btnThemeFunAbout->click();
    // The window makes its About dialog once, hidden, so it is the one other top level shown.
    QWidget* about = nullptr;
    waitFor(
        [&] {
            // Keeps the last visible top-level window that is not the main window.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && widget != &m_window)
                    about = widget;
            }
            return about != nullptr;
        },
        2000);
    if (!about) {
        say(QStringLiteral("About: btnThemeFunAbout opens nothing yet; skipped"));
        return;
    }
    settle(PageSettleMs);
    save(*about, QStringLiteral("8-about"));
    about->close();
}

void CScreenshotTour::shootVesselTypes()
{
    QComboBox& box = *m_window.form()->cbbxCfgVesselType;
    openPage(AisConfiguration::PAGE_CONFIGURATION);
    settle(PageSettleMs);
    const int shown = box.currentIndex();
    // The entry shown before the change is put back at the end.
    box.setCurrentIndex(longestEntry(box));
    say(QStringLiteral("vessel type: \"%1\" chosen, its tip shown").arg(box.currentText()));
    // As the pointer resting on the selector asks for it.
    const QPoint inside = box.rect().center();
    // The tool tip event goes straight to the box, at its centre in both local and screen
    // coordinates.
    QHelpEvent hover(QEvent::ToolTip, inside, box.mapToGlobal(inside));
    QApplication::sendEvent(&box, &hover);
    settle(PageSettleMs);
    saveScreen(QStringLiteral("10-vessel-type-tip"));
    // The tip is hidden before the list opens, so the two do not appear in one shot.
    QToolTip::hideText();
    box.showPopup();
    settle(PageSettleMs);
    saveScreen(QStringLiteral("11-vessel-type-list"));
    box.hidePopup();
    box.setCurrentIndex(shown);
}

void CScreenshotTour::shootConfigurationClosed()
{
    Ui::AisConfiguration& ui = *m_window.form();
    openPage(AisConfiguration::PAGE_CONFIGURATION);
    settle(PageSettleMs);
    if (!ui.lblCfgTransceiver->isHidden())
        ui.btnCfgAdvancedConfDisp->click();
    settle(PageSettleMs);
    saveWindow(QStringLiteral("14-configuration-closed"));
    ui.btnCfgAdvancedConfDisp->click();
}

void CScreenshotTour::shootSkyCompass()
{
    openPage(AisConfiguration::PAGE_GPS_STATUS);
    settle(PageSettleMs);
    // The refresh would draw the device's sky again.
    m_window.refreshTimer()->stop();
    ModSatelliteMap& sky = *m_window.view()->satelliteMap();
    sky.clearSatelliteIdItems();
    const struct
    {
        const char* name;
        int azimuth;
        bool inUse;
    } low[] = {{"G12", 0, true}, {"R77", 90, false}, {"E301", 180, true}, {"C24", 270, false}};
    for (int slot = 0; slot < int(std::size(low)); ++slot)
        sky.updateSatelliteSymbol(slot, QString::fromLatin1(low[slot].name), 5, low[slot].azimuth, 30, low[slot].inUse);
    say(QStringLiteral("GPS Status: satellites G12, R77, E301 and C24 placed at elevation 5 under N, E, S and W"));
    settle(PageSettleMs);
    saveWindow(QStringLiteral("13-sky-compass"));
    // Restarting the refresh lets the device's sky come back after the shot.
    m_window.refreshTimer()->start();
}

void CScreenshotTour::shootWiFiScan(int timeoutMs)
{
    if (!hasWiFi())
        return;
    Ui::AisConfiguration& ui = *m_window.form();
    openPage(AisConfiguration::PAGE_WIFI);
    settle(PageSettleMs);
    const auto jobDone = [&ui] { return ui.wgWiFiCfgWaiting->isHidden(); };
    // The list belongs to client mode; choosing it runs the mode change and its scan.
    if (!ui.rdbWiFiClient->isChecked()) {
        say(QStringLiteral("Wi-Fi: client mode chosen"));
        ui.rdbWiFiClient->click();
        // The waiting panel must appear for the 12-wifi-job shot; after that the tour waits for
        // the panel to hide again.
        if (waitFor([&ui] { return ui.wgWiFiCfgWaiting->isVisible(); }, timeoutMs))
            save(m_window, QStringLiteral("12-wifi-job"));
        else
            say(QStringLiteral("Wi-Fi: the mode change showed no waiting panel"));
        waitFor(jobDone, timeoutMs);
    }
    const QAbstractItemModel* list = ui.tbvwWiFiCfgClient->model();
    // An empty list gets one refresh. Without a model, the wait below can never succeed and runs
    // until its time limit.
    if (list && list->rowCount() == 0) {
        ui.btnWiFiCfgClientRefresh->click();
        settle(PageSettleMs);
    }
    const bool listed = waitFor([&] { return jobDone() && list && list->rowCount() > 0; }, timeoutMs);
    if (!listed)
        say(QStringLiteral("Wi-Fi scan: the list stayed empty within %1 s; shot as it is").arg(timeoutMs / 1000));
    showFullest(AisConfiguration::PAGE_WIFI);
    settle(PageSettleMs);
    saveWindow(QStringLiteral("9-wifi-scan"));
}

void CScreenshotTour::shootUnplugged(const QString& simCommands, int timeoutMs)
{
    QFile commands(simCommands);
    if (!commands.open(QIODevice::WriteOnly) || commands.write("unplug\n") < 0) {
        say(QStringLiteral("unplug: cannot write to %1; skipped").arg(simCommands));
        return;
    }
    commands.close();
    Ui::AisConfiguration& ui = *m_window.form();
    // The window goes back to its Home page and says beside Connect that the link was lost.
    const bool lost = waitFor([&ui] { return !ui.btnCommConnt->isChecked() && !ui.lblConntStatus->text().isEmpty(); },
                              timeoutMs);
    // The wait needs both the connect button released and a status text shown. On time-out the
    // shot is still taken.
    if (!lost)
        say(QStringLiteral("unplug: the window did not notice within %1 s; shot as it is").arg(timeoutMs / 1000));
    say(QStringLiteral("unplugged: \"%1\"").arg(ui.lblConntStatus->text().simplified()));
    settle(PageSettleMs);
    saveWindow(QStringLiteral("15-unplugged"));
}
