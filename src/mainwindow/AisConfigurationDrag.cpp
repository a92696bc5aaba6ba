/*
 * Moves the main window while it is dragged with the left button, and on each release treats the
 * Home tiles and the Wi-Fi mode panels as click targets. A press stores the cursor's offset from
 * the window's top-left corner, each move places the window at the cursor minus that offset, and a
 * release ends the drag before hit-testing the release point against the panels.
 */
#include "mainwindow/AisConfiguration.h"

#include "mainwindow/view/CAisConfigurationView.h"
#include "ui_AisConfiguration.h"
#include "widgets/WgSelectorSwitch.h"

#include <QMouseEvent>

void AisConfiguration::mousePressEvent(QMouseEvent* event)
{
    // Only the left button alone drags: a right or two-button press is left to the widgets.
    if (m_dragEnabled && event->buttons() == Qt::LeftButton) {
        m_dragging = true;
        // Example: a press at global (500,300) on a frame whose top-left is (400,200) stores
        // (100,100), so a move to (520,310) places the window at (420,210).
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
    }
    QMainWindow::mousePressEvent(event);
}

void AisConfiguration::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && event->buttons() != Qt::NoButton) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
    }
    QMainWindow::mouseMoveEvent(event);
}

void AisConfiguration::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared first, so a move after the release no longer moves the window.
    m_dragging = false;
    // The panels are no buttons: the window acts as their click handler.
    wgHomeQuickMenuClick(event->globalPos());
    wgWiFiModeClick(event->globalPos());
}

bool AisConfiguration::isPanelUnder(const QWidget* panel, const QPoint& globalPos)
{
    // A null panel is never under the point; the global point is mapped into the panel's own
    // coordinates before testing its rect.
    return panel && panel->rect().contains(panel->mapFromGlobal(globalPos));
}

void AisConfiguration::wgHomeQuickMenuClick(const QPoint& globalPos)
{
    if (!m_ui->wgMainHome->isVisible())
        return;
    // In debug mode any release while Home is shown turns the main menu back on.
    if (m_envSetup.setting().debugMode)
        m_ui->wgMainMenu->setEnabled(true);
    MAIN_PAGE page = PAGE_HOME;
    if (isPanelUnder(m_ui->wgHomeOtherVessels, globalPos))
        page = PAGE_OTHER_VESSELS;
    else if (isPanelUnder(m_ui->wgHomeDiagnostics, globalPos))
        page = PAGE_DIAGNOSTICS;
    else if (isPanelUnder(m_ui->wgHomeGPSStatus, globalPos))
        page = PAGE_GPS_STATUS;
    else if (isPanelUnder(m_ui->wgHomeConfiguration, globalPos))
        page = PAGE_CONFIGURATION;
    // Tested last and only while the tile is visible, so a hit on it overrides any earlier tile.
    if (m_ui->wgHomeWiFi->isVisible() && isPanelUnder(m_ui->wgHomeWiFi, globalPos))
        page = PAGE_WIFI;
    // A release over no tile still selects PAGE_HOME.
    updateCurPageDisp(page);
}

void AisConfiguration::wgWiFiModeClick(const QPoint& globalPos)
{
    const WgSelectorSwitch* wifiSwitch = m_view->wifiEnableSwitch();
    if (m_ui->tbwgMain->currentWidget() != m_ui->tabMainWiFi || m_ui->wgWiFiCfgWaiting->isVisible() || !wifiSwitch
        || !wifiSwitch->isActive())
        return;
    // Read before any click, so a release that switches to access point cannot also fall into the
    // client test below.
    const bool accessPointBefore = m_ui->rdbWiFiAccessPoint->isChecked();
    if (isPanelUnder(m_ui->wgWiFiModeAccessPoint, globalPos)) {
        if (accessPointBefore)
            return;
        m_ui->rdbWiFiAccessPoint->click();
    }
    if (accessPointBefore && isPanelUnder(m_ui->wgWiFiModeClient, globalPos))
        m_ui->rdbWiFiClient->click();
}
