#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class AisConfiguration;
class QComboBox;
class QPixmap;
class QWidget;

// The window as a user meets it: it picks the simulator's port, connects, waits until the
// device is identified and its configuration read, then opens each page of the model through
// the main menu and saves what the screen shows, advanced settings shown and each selector at
// its longest entry. Message boxes are answered with their default button, or Yes where they
// have none, and their texts printed. Every step says on stdout what it did or why it was
// skipped.
class CScreenshotTour : public QObject
{
public:
    CScreenshotTour(AisConfiguration& window, const QString& portPath, const QDir& folder);

    // False when the device was never read; the pages are shot all the same.
    bool connectDevice(int timeoutMs);
    // Lets the traffic fill the pages for a while.
    void settle(int milliseconds);
    void shootPages();
    void shootAbout();
    // The vessel type selector at its longest entry, with its tip, then with its list open.
    void shootVesselTypes();
    // The Configuration page with its Advanced section closed, to lay beside the open one.
    void shootConfigurationClosed();
    // The GPS Status sky view with two-digit satellites low under its four compass letters, the
    // device's own held back for the shot.
    void shootSkyCompass();
    // The Wi-Fi page in client mode, with its scan list, and while the mode change runs;
    // nothing on a model without Wi-Fi.
    void shootWiFiScan(int timeoutMs);
    // The window once the device's link is lost: the simulator is told to unplug through its
    // command file (a FIFO on its stdin).
    void shootUnplugged(const QString& simCommands, int timeoutMs);
    // True when every shot the model has was saved.
    bool allSaved() const { return m_saved == m_shots; }

private:
    bool hasWiFi() const;
    void openPage(int page);
    // What the page can show at its fullest: its advanced settings and its longest entries.
    void showFullest(int page);
    void chooseLongestEntries(QWidget& page);
    // The entry whose text needs the most room; -1 for an empty selector.
    static int longestEntry(const QComboBox& box);
    bool waitFor(const std::function<bool()>& condition, int timeoutMs);
    void store(const QPixmap& shot, const QString& name);
    void save(QWidget& widget, const QString& name);
    // The window as the screen shows it; where its pages scroll, a second shot scrolled to their
    // far corner, named with "-end".
    void saveWindow(const QString& name);
    // What the screen shows over the window, its tips and open lists included.
    void saveScreen(const QString& name);
    void answerBoxes();

    AisConfiguration& m_window;
    QString m_portPath;
    QDir m_folder;
    QTimer m_boxAnswerer;
    int m_shots = 0;
    int m_saved = 0;
};
