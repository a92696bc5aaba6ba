#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"
#include "support/PortalTime.h"
#include "ui_AisConfiguration.h"
#include "widgets/ModSatelliteMap.h"

#include "SkySymbols.h"
#include "StandInPortLister.h"
#include "WindowDeviceFeed.h"

#include <QtTest>
#include <memory>

namespace {

// The window's seconds and the codec clock of a run's second 0.
constexpr int64_t WindowStart = 100000;
constexpr uint64_t ClockStartSeconds = 3000000;

QByteArray closed(const QByteArray& body)
{
    return CWindowDeviceFeed::closed(body);
}

// "hhmmss.00" of a second of the day from 12:00:00.
QByteArray timeOfDay(int second)
{
    const int t = 12 * 3600 + second;
    return QByteArray::number(t / 3600).rightJustified(2, '0') + QByteArray::number(t / 60 % 60).rightJustified(2, '0')
           + QByteArray::number(t % 60).rightJustified(2, '0') + ".00";
}

// A GSA of the talker with the given mode and used PRNs.
QByteArray gsa(const QByteArray& talker, int mode, const QList<int>& used)
{
    QByteArray body = "$" + talker + "GSA,A," + QByteArray::number(mode);
    for (int i = 0; i < 12; ++i)
        body += ',' + (i < used.size() ? QByteArray::number(used[i]).rightJustified(2, '0') : QByteArray());
    return closed(body + ",1.8,1.2,1.5");
}

// A GSV group of the talker: the PRNs from the first given, four to a message.
QByteArray gsvGroup(const QByteArray& talker, int firstPrn, int inView)
{
    const int messages = (inView + 3) / 4;
    QByteArray lines;
    for (int m = 0; m < messages; ++m) {
        QByteArray body = "$" + talker + "GSV," + QByteArray::number(messages) + ',' + QByteArray::number(m + 1) + ','
                          + QByteArray::number(inView).rightJustified(2, '0');
        for (int i = 4 * m; i < qMin(inView, 4 * m + 4); ++i) {
            const int prn = firstPrn + i;
            body += ',' + QByteArray::number(prn).rightJustified(2, '0') + ",45,"
                    + QByteArray::number(prn * 12 % 360).rightJustified(3, '0') + ",40";
        }
        lines += closed(body);
    }
    return lines;
}

// How a receiver's epoch reads.
enum RECEIVER : int
{
    GPS_ONLY = 0,          // RMC, GGA, GSA of a 3D fix, one GSV group
    TWO_CONSTELLATIONS = 1, // GN position, a GPS GSA of a 3D fix and a GLONASS one of none, two groups
};

// One epoch at its second: position, fix, then the satellites, as receivers send them.
QByteArray epoch(RECEIVER receiver, int second)
{
    const QByteArray time = timeOfDay(second);
    const QByteArray talker = receiver == GPS_ONLY ? "GP" : "GN";
    QByteArray lines = closed("$" + talker + "RMC," + time + ",A,5400.0000,N,01030.0000,E,0.0,0.0,111226,,,A")
                       + closed("$" + talker + "GGA," + time + ",5400.0000,N,01030.0000,E,1,08,0.9,10.0,M,40.0,M,,");
    if (receiver == GPS_ONLY)
        return lines + gsa("GP", 3, {1, 2, 3, 4, 5, 6}) + gsvGroup("GP", 1, 8);
    return lines + gsa("GN", 3, {1, 2, 3, 4, 5, 6}) + gsa("GN", 1, {}) + gsvGroup("GP", 1, 8)
           + gsvGroup("GL", 65, 6);
}

} // namespace

Q_DECLARE_METATYPE(RECEIVER)

// The GPS Status page of a receiver whose epochs come seldom: each value is shown once its
// sentences have come and ages from then, so the sky view is never empty while Fix shows a fix.
// The codec clock and the window's seconds are driven by the test, a second at a time.
class TestMainWindowEpochs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AisConfiguration> m_window;
    std::unique_ptr<CWindowDeviceFeed> m_feed;
    Ui::AisConfiguration* m_ui = nullptr;

    void tickAt(int second)
    {
        Portal::Time::SetFakeClock((ClockStartSeconds + uint64_t(second)) * 1000);
        m_window->secondsSource().set(WindowStart + second);
        m_window->onTimerRefresh();
    }

private slots:
    void initTestCase() { Resources::registerCollections(); }

    void init()
    {
        m_window = std::make_unique<AisConfiguration>(nullptr, std::make_shared<CStandInPortLister>());
        m_window->refreshTimer()->stop();
        m_ui = m_window->form();
        m_feed = std::make_unique<CWindowDeviceFeed>(m_window->commSpaces()->getDeviceComm());
        m_window->commSpaces()->getDeviceComm().getSentenceHandle().setDevDetectState(DEV_STATE_CONFIG_SHOWN);
        m_window->updateCurPageDisp(AisConfiguration::PAGE_GPS_STATUS);
    }

    void cleanup()
    {
        m_feed.reset();
        m_window.reset();
        Portal::Time::ClearFakeClock();
    }

    void skyShownWithEveryFix_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<RECEIVER>("receiver");
        QTest::addColumn<int>("satellites");
        for (const int interval : {1, 10, 30, 60})
            QTest::newRow(qPrintable(QStringLiteral("an epoch every %1 s").arg(interval)))
                << interval << GPS_ONLY << 8;
        // Several GSA in one epoch: the best of their modes, and the satellites of both groups.
        QTest::newRow("two constellations, one GSA without a fix, every 10 s") << 10 << TWO_CONSTELLATIONS << 14;
    }

    void skyShownWithEveryFix()
    {
        QFETCH(int, interval);
        QFETCH(RECEIVER, receiver);
        QFETCH(int, satellites);
        const int seconds = 3 * interval + 45;
        int fixSeconds = 0;
        for (int second = 0; second < seconds; ++second) {
            Portal::Time::SetFakeClock((ClockStartSeconds + uint64_t(second)) * 1000);
            // Three epochs, then none.
            if (second % interval == 0 && second < 3 * interval)
                m_feed->receive(epoch(receiver, second));
            tickAt(second);
            const QString fix = m_ui->lblSatelliteFixText->text();
            const int sky = shownSkySymbols(m_window->view()->satelliteMap());
            const int homeSky = shownSkySymbols(m_window->view()->homeSatelliteMap());
            const QString at = QStringLiteral("second %1: fix %2, sky %3, home sky %4").arg(second).arg(fix).arg(sky).arg(homeSky);
            if (fix == QStringLiteral("3D")) {
                ++fixSeconds;
                QVERIFY2(sky == satellites && homeSky == satellites, qPrintable(at));
            } else {
                QVERIFY2(fix == QStringLiteral("Lost") && sky == 0, qPrintable(at));
            }
        }
        // Shown from each epoch's second, for as long as its position is current.
        const int current = int(VudaviRirev::OwnLostSeconds);
        QCOMPARE(fixSeconds, 2 * qMin(interval, current) + current);
    }
};

QTEST_MAIN(TestMainWindowEpochs)
#include "tst_mainwindowepochs.moc"
