/*
 * Prepares the program's shared services and runs the main window. PrepareProgramEnvironment
 * registers resources and initialises configuration, the debug log and the palette. It returns
 * false only when the log fails to initialise. RunMainWindow builds the window, reports a
 * construction failure in a box and returns EXIT_FAILURE, and otherwise shows the window frameless
 * and fitted to the screen, then runs the event loop.
 */
#include "mainwindow/AisConfigurationStart.h"
#include "resources/ResourceCollections.h"
#include "style/QtObjPalette.h"
#include "support/Singleton.h"
#include "support/SysConfig.h"
#include "support/SysDebug.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdlib>
#include <exception>
#include <memory>

namespace {

const char* const FontFamily = "Tahoma";

} // namespace

bool PrepareProgramEnvironment()
{
    Resources::registerCollections();
    SysConfig* config = Pattern::Singleton<SysConfig>::Instance();
    config->initialize(std::string());
    // On failure the palette is never initialised.
    if (!Pattern::Singleton<SysDebug>::Instance()->initialize(config->GetProfileIniUrl()))
        return false;
    QtObjPalette::initialize(config->GetProfileIniUrl(), FontFamily, 14, 1.0);
    return true;
}

int RunMainWindow(const AisConfiguration::CommSpacesFactory& makeCommSpaces)
{
    std::unique_ptr<AisConfiguration> window;
    try {
        window = std::make_unique<AisConfiguration>(nullptr, nullptr, makeCommSpaces);
    } catch (const std::exception& error) {
        // The reason is the system's or a file's words: shown as they stand.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("AIS Configuration Tool"),
                        QStringLiteral("The program could not start: %1").arg(QString::fromLocal8Bit(error.what())));
        // Plain text keeps markup-like characters in the reason from being read as rich text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return EXIT_FAILURE;
    }
    window->setWindowFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    // Fitted to the screen the window is on after construction, using the area left free by
    // panels.
    window->fitToScreen(window->screen()->availableGeometry());
    window->show();
    return QApplication::exec();
}
