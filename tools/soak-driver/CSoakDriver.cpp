/*
 * Drives a soak test of the configuration window by pressing its Connect button in a loop and
 * watching the link come and go. A one-second timer calls onTick, which logs resident memory,
 * answers any modal message box, then advances a four-step state machine (IDLE, CONNECTING,
 * CONNECTED, LOST). Counters record reconnects, identifications, losses and losses the window
 * itself reported.
 */
#include "CSoakDriver.h"

#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "ui_AisConfiguration.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <cstdio>
#include <unistd.h>

namespace {

// Every check runs once per tick, so each wait below resolves to whole seconds.
constexpr int TickMs = 1000;
constexpr qint64 MemoryReportMs = 10000;
// How long the window has to release its Connect button after the link is gone.
constexpr qint64 ReportWaitMs = 5000;
// Serves both as the connect timeout and as the delay before a disabled Connect button is reported
// as stuck.
constexpr qint64 ConnectWaitMs = 10000;

long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second statm field is resident pages; for example 2500 pages at a 4096-byte page size
    // give 10000 kB. An unreadable file or a short line yields 0.
    return fields.size() > 1 ? long(fields[1].toLongLong() * sysconf(_SC_PAGESIZE) / 1024) : 0;
}

} // namespace

CSoakDriver::CSoakDriver(AisConfiguration& window, const QString& portPath)
    : m_window(window)
    , m_portPath(portPath)
{
    m_clock.start();
    connect(&m_tick, &QTimer::timeout, this, &CSoakDriver::onTick);
    m_tick.start(TickMs);
}

void CSoakDriver::say(const QString& text) const
{
    std::printf("%7.1f %s\n", double(m_clock.elapsed()) / 1000.0, qPrintable(text));
    std::fflush(stdout);
}

bool CSoakDriver::pressConnect()
{
    if (!QFile::exists(m_portPath))
        return false;
    WgComboBox& ports = m_window.view()->serialPortComboBox();
    ports.showPopup();
    ports.hidePopup();
    // A port path that is not listed makes the press fail, and IDLE simply tries again on the next
    // tick.
    const int index = ports.findData(m_portPath, Qt::UserRole);
    if (index < 0)
        return false;
    ports.setCurrentIndex(index);
    m_window.form()->btnCommConnt->click();
    return true;
}

void CSoakDriver::onTick()
{
    const qint64 now = m_clock.elapsed();
    // A negative last-report time makes the first tick report at once; after that one line is
    // printed per ten seconds.
    if (m_lastMemoryReport < 0 || now - m_lastMemoryReport >= MemoryReportMs) {
        m_lastMemoryReport = now;
        say(QStringLiteral("rss %1 kB").arg(residentKilobytes()));
    }
    // A box the window raised is answered as a user would, with its default button.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        say(QStringLiteral("box: %1").arg(box->text().simplified()));
        if (QAbstractButton* button = box->defaultButton())
            button->click();
        else
            box->accept();
    }

    QAbstractButton* connectButton = m_window.form()->btnCommConnt;
    CDeviceComm& device = m_window.commSpaces()->getDeviceComm();
    // The link is treated as up exactly when the device holds a non-null link object.
    const bool linked = device.getLink() != nullptr;
    switch (m_step) {
    case STEP::IDLE:
        if (connectButton->isEnabled() && !connectButton->isChecked() && pressConnect()) {
            m_step = STEP::CONNECTING;
            m_stepSince = now;
            m_stuckReported = false;
        } else if (!connectButton->isEnabled() && now - m_stepSince > ConnectWaitMs && !m_stuckReported) {
            m_stuckReported = true;
            say(QStringLiteral("the Connect button stays disabled: no way to connect again"));
        }
        break;
    case STEP::CONNECTING:
        if (linked && connectButton->isEnabled()) {
            ++m_counts.reconnects;
            m_identifiedThisLink = false;
            m_step = STEP::CONNECTED;
            say(QStringLiteral("connected"));
        } else if (now - m_stepSince > ConnectWaitMs) {
            say(QStringLiteral("connect did not complete; trying again"));
            // A button still checked is released so that IDLE finds it unchecked and can press it
            // again.
            if (connectButton->isChecked() && connectButton->isEnabled())
                connectButton->click();
            m_step = STEP::IDLE;
            m_stepSince = now;
        }
        break;
    case STEP::CONNECTED:
        // An identification is counted at most once per link, however many ticks the state remains
        // shown.
        if (!m_identifiedThisLink && device.getSentenceHandle().getDevDetectState() == DEV_STATE_CONFIG_SHOWN) {
            m_identifiedThisLink = true;
            ++m_counts.identified;
            say(QStringLiteral("device identified"));
        }
        if (!linked) {
            ++m_counts.losses;
            m_step = STEP::LOST;
            m_stepSince = now;
            say(QStringLiteral("link lost"));
        }
        break;
    case STEP::LOST:
        // An unchecked button is the sign that the window noticed the loss on its own.
        if (!connectButton->isChecked()) {
            ++m_counts.reportedLosses;
            say(QStringLiteral("the window reported the loss"));
            m_step = STEP::IDLE;
            m_stepSince = now;
        } else if (now - m_stepSince > ReportWaitMs) {
            say(QStringLiteral("the window did not report the loss; released by hand"));
            if (connectButton->isEnabled())
                connectButton->click();
            m_step = STEP::IDLE;
            m_stepSince = now;
        }
        break;
    }
}
