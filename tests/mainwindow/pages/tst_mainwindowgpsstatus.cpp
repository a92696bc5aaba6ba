#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/LibraryColor.h"
#include "resources/ResourceCollections.h"
#include "support/PortalTime.h"
#include "support/Singleton.h"
#include "ui_AisConfiguration.h"
#include "widgets/ModSatelliteMap.h"

#include "SkySymbols.h"
#include "StandInPortLister.h"
#include "WindowDeviceFeed.h"

#include "SimProcess.h"
#include "TestEnv.h"
#include "widgets/WgHistogram.h"

#include <QFile>
#include <QGraphicsEllipseItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <clocale>
#include <memory>

namespace {

constexpr int64_t FixTime = 1796990400; // 2026-12-11 12:00:00 UTC
const QByteArray FixRmc = "$GPRMC,120000.00,A,5400.0000,N,01030.0000,E,12.5,359.96,111226,,,A";

// The page's times are UTC, whatever the computer's zone.
QString utcClock(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("hh:mm:ss"));
}

// "$GPGSA" with the first used PRNs 1 to `used` (at most 12), 3D fix, HDOP 1.2.
QByteArray gsa(int used)
{
    QByteArray body = "$GPGSA,A,3";
    for (int i = 1; i <= 12; ++i)
        body += ',' + (i <= used ? QByteArray::number(i).rightJustified(2, '0') : QByteArray());
    return CWindowDeviceFeed::closed(body + ",1.8,1.2,1.5");
}

// A GSV group of PRNs 1 to `inView`, four to a message; the untracked PRN has no SNR.
QByteArray gsvGroup(int inView, int untracked, const QByteArray& talker = "GP")
{
    const int messages = qMax(1, (inView + 3) / 4);
    QByteArray lines;
    for (int m = 0; m < messages; ++m) {
        QByteArray body = '$' + talker + "GSV," + QByteArray::number(messages) + ',' + QByteArray::number(m + 1) + ','
                          + QByteArray::number(inView).rightJustified(2, '0');
        for (int prn = 4 * m + 1; prn <= qMin(inView, 4 * m + 4); ++prn) {
            const QByteArray snr = prn == untracked ? QByteArray() : QByteArray::number(20 + prn % 30);
            body += ',' + QByteArray::number(prn).rightJustified(2, '0') + ',' + QByteArray::number(10 + prn * 2)
                    + ',' + QByteArray::number(prn * 12 % 360).rightJustified(3, '0') + ',' + snr;
        }
        lines += CWindowDeviceFeed::closed(body);
    }
    return lines;
}

// A receiver of four systems with the count given in view, on their own talkers, spread over
// the sky as its satellites are, some close together; the first twelve used in the fix.
QByteArray fourSystemSky(int inView)
{
    static const char* const Talkers[] = {"GP", "GL", "GA", "GB"};
    static const int FirstNumbers[] = {1, 65, 1, 1};
    QByteArray lines;
    QByteArray used = "$GNGSA,A,3";
    for (int system = 0; system < 4; ++system) {
        QList<QByteArray> fields;
        for (int k = system; k < inView; k += 4) {
            const int number = FirstNumbers[system] + k / 4;
            const int elevation = 5 + k * 37 % 82;
            const int azimuth = (k * 137 + (k % 7 == 0 ? 3 : 0)) % 360;
            fields << QByteArray::number(number).rightJustified(2, '0') + ',' + QByteArray::number(elevation) + ','
                          + QByteArray::number(azimuth).rightJustified(3, '0') + ',' + QByteArray::number(20 + k % 29);
            if (k < 12 && system == 0)
                used += ',' + QByteArray::number(number).rightJustified(2, '0');
        }
        const int messages = qMax(1, (int(fields.size()) + 3) / 4);
        for (int m = 0; m < messages; ++m) {
            QByteArray body = QByteArray("$") + Talkers[system] + "GSV," + QByteArray::number(messages) + ','
                              + QByteArray::number(m + 1) + ',' + QByteArray::number(fields.size()).rightJustified(2, '0');
            for (const QByteArray& field : fields.mid(4 * m, 4))
                body += ',' + field;
            lines += CWindowDeviceFeed::closed(body);
        }
    }
    while (used.count(',') < 14)
        used += ',';
    return CWindowDeviceFeed::closed(used + ",1.8,1.2,1.5") + lines + CWindowDeviceFeed::closed(FixRmc);
}

} // namespace

// The GPS Status page: its texts under a decimal-comma locale, the 5 s hold of the fix time,
// and the sky view and signal chart of GPS records that the device's own receive road filled.
class TestMainWindowGpsStatus : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AisConfiguration> m_window;
    std::unique_ptr<CWindowDeviceFeed> m_feed;
    Ui::AisConfiguration* m_ui = nullptr;

    CDeviceComm& device() { return m_window->commSpaces()->getDeviceComm(); }

    void tickAt(int64_t seconds)
    {
        m_window->secondsSource().set(seconds);
        m_window->onTimerRefresh();
    }

    int shownSymbols() { return shownSkySymbols(m_window->view()->satelliteMap()); }

    // Bars of one colour, counted as runs along a row just above the chart's x axis.
    int barsOf(int colorEntry)
    {
        QImage chart(1250, 200, QImage::Format_ARGB32);
        chart.fill(Qt::transparent);
        m_window->view()->snrHistogram().paint(&chart);
        const QRgb color = Pattern::Singleton<LibraryColor>::Instance()->currentColor(colorEntry).rgb();
        const int row = chart.height() - 34;
        int runs = 0;
        bool inRun = false;
        for (int x = 0; x < chart.width(); ++x) {
            const bool match = chart.pixel(x, row) == color;
            runs += match && !inRun ? 1 : 0;
            inRun = match;
        }
        return runs;
    }

    void updateStatus(int fixMode, bool timeValid, int64_t fixTime, double lat, double lon, float cog, float sog,
                      float hdop, int64_t now)
    {
        m_window->view()->updateSatelliteStatusDisp(true, fixMode, timeValid, fixTime, true, Unit::SPointG2dD{lat, lon},
                                                    Unit::WORLD_POS_DEGREE_MIN, cog, sog, hdop, now);
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        // A decimal comma wherever the program would let the locale in.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    }

    void init()
    {
        m_window = std::make_unique<AisConfiguration>(nullptr, std::make_shared<CStandInPortLister>());
        m_window->refreshTimer()->stop();
        m_ui = m_window->form();
        m_feed = std::make_unique<CWindowDeviceFeed>(device());
        device().getSentenceHandle().setDevDetectState(DEV_STATE_CONFIG_SHOWN);
    }

    void cleanup()
    {
        m_feed.reset();
        m_window.reset();
        Portal::Time::ClearFakeClock();
    }

    void statusTexts_data()
    {
        QTest::addColumn<int>("fixMode");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<float>("cog");
        QTest::addColumn<float>("sog");
        QTest::addColumn<float>("hdop");
        QTest::addColumn<QStringList>("texts"); // fix, latitude, longitude, COG, SOG, HDOP

        QTest::newRow("nothing available") << 1 << 91.0 << 181.0 << 360.0f << 102.3f << 99.9f
                                           << QStringList{"Lost", "--", "--", "--", "--", "--"};
        QTest::newRow("fix 0") << 0 << 91.0 << 181.0 << 360.0f << 102.3f << 99.9f
                               << QStringList{"Lost", "--", "--", "--", "--", "--"};
        QTest::newRow("2D") << 2 << 25.0 + 3.1234 / 60 << -121.5 << 359.96f << 0.0f << 1.2f
                            << QStringList{"2D", "25°3.1234'N", "121°30.0000'W", "360°", "0 Kn", " 1.2"};
        QTest::newRow("3D") << 3 << -33.5 << 10.25 << 45.26f << 12.5f << 12.34f
                            << QStringList{"3D", "33°30.0000'S", "10°15.0000'E", "45.3°", "12.5 Kn", "12.3"};
        QTest::newRow("latitude alone missing") << 3 << 91.0 << 10.25 << 0.0f << 102.2f << 99.8f
                                                << QStringList{"3D", "--", "10°15.0000'E", "0°", "102.2 Kn", "99.8"};
    }

    void statusTexts()
    {
        QFETCH(int, fixMode);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(float, cog);
        QFETCH(float, sog);
        QFETCH(float, hdop);
        QFETCH(QStringList, texts);
        updateStatus(fixMode, false, 0, lat, lon, cog, sog, hdop, 1000);
        const QStringList shown{m_ui->lblSatelliteFixText->text(), m_ui->lblSatelliteLatText->text(),
                                m_ui->lblSatelliteLonText->text(), m_ui->lblSatelliteCogText->text(),
                                m_ui->lblSatelliteSogText->text(), m_ui->lblSatelliteHdopText->text()};
        QCOMPARE(shown, texts);
        QCOMPARE(m_ui->lblSatelliteUtcText->text(), QStringLiteral("--"));
    }

    // Once shown, the fix time stays while calls follow within 5 s, whatever the valid flag.
    void utcHold()
    {
        const auto time = [this](bool valid, int64_t fixTime, int64_t now) {
            updateStatus(3, valid, fixTime, 91, 181, 360, 102.3f, 99.9f, now);
            return m_ui->lblSatelliteUtcText->text();
        };
        QCOMPARE(time(false, FixTime, 1000), QStringLiteral("--"));
        QVERIFY(time(true, FixTime, 1000).endsWith(utcClock(FixTime)));
        QVERIFY(time(false, FixTime + 1, 1004).endsWith(utcClock(FixTime + 1)));
        QVERIFY(time(false, FixTime + 2, 1008).endsWith(utcClock(FixTime + 2)));
        QCOMPARE(time(true, 0, 1009), QStringLiteral("--"));
        QCOMPARE(time(false, FixTime + 3, 1013), QStringLiteral("--"));
        QVERIFY(time(true, FixTime + 4, 1014).endsWith(utcClock(FixTime + 4)));
    }

    // The tick shows the record as the receive road left it; the hold runs on the window's seconds.
    void statusFromDevice()
    {
        m_feed->receive(gsa(12) + gsvGroup(12, 0) + CWindowDeviceFeed::closed(FixRmc));
        tickAt(5000);
        QCOMPARE(m_ui->lblSatelliteFixText->text(), QStringLiteral("3D"));
        QCOMPARE(m_ui->lblSatelliteLatText->text(), QStringLiteral("54°0.0000'N"));
        QCOMPARE(m_ui->lblSatelliteLonText->text(), QStringLiteral("10°30.0000'E"));
        QCOMPARE(m_ui->lblSatelliteCogText->text(), QStringLiteral("360°"));
        QCOMPARE(m_ui->lblSatelliteSogText->text(), QStringLiteral("12.5 Kn"));
        QCOMPARE(m_ui->lblSatelliteHdopText->text(), QStringLiteral(" 1.2"));
        QVERIFY(m_ui->lblSatelliteUtcText->text().endsWith(utcClock(FixTime)));

        // A position without a time leaves the fix time not valid: held for 5 s only.
        m_feed->receive(CWindowDeviceFeed::closed("$GPGGA,,5400.0000,N,01030.0000,E,1,08,1.2,10.0,M,40.0,M,,"));
        QVERIFY(!device().getGpsInfo().snapshot().utcTimeValid);
        tickAt(5004);
        QVERIFY(m_ui->lblSatelliteUtcText->text().endsWith(utcClock(FixTime)));
        tickAt(5009);
        QCOMPARE(m_ui->lblSatelliteUtcText->text(), QStringLiteral("--"));
    }

    // The record keeps the last valid course; a current fix whose sentence gives none shows none.
    void courseOnlyFromTheCurrentSentence()
    {
        m_feed->receive(gsa(12) + CWindowDeviceFeed::closed(FixRmc));
        tickAt(5000);
        QCOMPARE(m_ui->lblSatelliteCogText->text(), QStringLiteral("360°"));
        m_feed->receive(CWindowDeviceFeed::closed("$GPRMC,120001.00,A,5400.0000,N,01030.0000,E,12.5,,111226,,,A"));
        tickAt(5001);
        QCOMPARE(m_ui->lblSatelliteFixText->text(), QStringLiteral("3D"));
        QCOMPARE(m_ui->lblSatelliteCogText->text(), QStringLiteral("--"));
        QCOMPARE(m_ui->lblSatelliteSogText->text(), QStringLiteral("12.5 Kn"));
    }

    // A receiver that sends no GSA gives its fix in the position sentences alone: current while
    // they say it is valid, with its time, position and course. A time without its date (GGA,
    // GLL) shows alone: the computer's date is not the receiver's.
    void fixWithoutGsa_data()
    {
        QTest::addColumn<QByteArrayList>("sentences");
        QTest::addColumn<int64_t>("fixTime"); // a sentence without a date is taken as of today
        QTest::addColumn<QString>("course");
        QTest::addColumn<bool>("dated");
        const int64_t todayNoon = QDateTime(QDateTime::currentDateTimeUtc().date(), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
        const QByteArray gga = "$GPGGA,120000.00,5400.0000,N,01030.0000,E,1,08,1.2,10.0,M,40.0,M,,";
        QTest::newRow("GGA only") << QByteArrayList{gga} << todayNoon << QStringLiteral("--") << false;
        QTest::newRow("GLL only") << QByteArrayList{"$GPGLL,5400.0000,N,01030.0000,E,120000.00,A,A"} << todayNoon
                                  << QStringLiteral("--") << false;
        QTest::newRow("RMC only") << QByteArrayList{FixRmc} << FixTime << QStringLiteral("360°") << true;
        // The RMC's date holds for the GGA of its epoch.
        QTest::newRow("RMC, then GGA") << QByteArrayList{FixRmc, gga} << FixTime << QStringLiteral("360°") << true;
    }

    void fixWithoutGsa()
    {
        QFETCH(QByteArrayList, sentences);
        QFETCH(int64_t, fixTime);
        QFETCH(QString, course);
        QFETCH(bool, dated);
        for (const QByteArray& sentence : sentences)
            m_feed->receive(CWindowDeviceFeed::closed(sentence));
        tickAt(5000);
        const QString utc = m_ui->lblSatelliteUtcText->text();
        const QString time = utcClock(fixTime);
        if (dated)
            QVERIFY2(utc.endsWith(QLatin1Char(' ') + time) && utc.size() > time.size() + 1, qPrintable(utc));
        else
            QCOMPARE(utc, time);
        QCOMPARE(m_ui->lblSatelliteLatText->text(), QStringLiteral("54°0.0000'N"));
        QCOMPARE(m_ui->lblSatelliteLonText->text(), QStringLiteral("10°30.0000'E"));
        QCOMPARE(m_ui->lblSatelliteCogText->text(), course);
    }

    // A fix that is no longer current, on the codec clock: 41 s without a GNSS sentence, or at
    // once when the receiver says it has none. Fix says so, the position stays as the last known
    // with the fix's time, course, speed and dilution go; the satellites go with the sentences.
    void lostFix_data()
    {
        QTest::addColumn<QByteArray>("stale"); // what the receiver says after its fix
        QTest::addColumn<int>("lostAfter");    // seconds after the fix
        QTest::addColumn<int>("symbols");      // in each sky view once lost
        const QByteArray sky = gsvGroup(12, 0);
        QTest::newRow("no GNSS sentence") << QByteArray() << 41 << 0;
        const QByteArray voidRmc =
            CWindowDeviceFeed::closed("$GPRMC,120001.00,V,5400.0000,N,01030.0000,E,12.5,359.96,111226,,,N");
        QTest::newRow("RMC V, GGA 0, GSA 1")
            << CWindowDeviceFeed::closed("$GPGSA,A,1,,,,,,,,,,,,,,,") + sky + voidRmc
                   + CWindowDeviceFeed::closed("$GPGGA,120001.00,5400.0000,N,01030.0000,E,0,00,,,M,,M,,")
            << 1 << 12;
        QTest::newRow("RMC V beside GSA 3D") << gsa(12) + sky + voidRmc << 1 << 12;
        QTest::newRow("RMC A beside GSA 1")
            << CWindowDeviceFeed::closed("$GPGSA,A,1,,,,,,,,,,,,,,,") + sky + CWindowDeviceFeed::closed(FixRmc) << 1
            << 12;
    }

    void lostFix()
    {
        QFETCH(QByteArray, stale);
        QFETCH(int, lostAfter);
        QFETCH(int, symbols);
        constexpr uint64_t FixClockMs = 3000000;
        Portal::Time::SetFakeClock(FixClockMs);
        m_feed->receive(gsa(12) + gsvGroup(12, 0) + CWindowDeviceFeed::closed(FixRmc));

        // Current until the limit.
        Portal::Time::SetFakeClock(FixClockMs + uint64_t(lostAfter - 1) * 1000);
        tickAt(5000);
        QCOMPARE(m_ui->lblSatelliteFixText->text(), QStringLiteral("3D"));
        QCOMPARE(m_ui->lblSatelliteCogText->text(), QStringLiteral("360°"));
        QCOMPARE(shownSkySymbols(m_window->view()->homeSatelliteMap()), 12);

        Portal::Time::SetFakeClock(FixClockMs + uint64_t(lostAfter) * 1000);
        m_feed->receive(stale);
        tickAt(5001);
        QCOMPARE(m_ui->lblSatelliteFixText->text(), QStringLiteral("Lost"));
        const QString utc = m_ui->lblSatelliteUtcText->text();
        QVERIFY2(utc.startsWith(QStringLiteral("Last known ")) && utc.endsWith(utcClock(FixTime)), qPrintable(utc));
        QCOMPARE(m_ui->lblSatelliteLatText->text(), QStringLiteral("54°0.0000'N"));
        QCOMPARE(m_ui->lblSatelliteLonText->text(), QStringLiteral("10°30.0000'E"));
        for (const QLabel* label : {m_ui->lblSatelliteCogText, m_ui->lblSatelliteSogText, m_ui->lblSatelliteHdopText})
            QCOMPARE(label->text(), QStringLiteral("--"));
        QCOMPARE(shownSymbols(), symbols);
        QCOMPARE(shownSkySymbols(m_window->view()->homeSatelliteMap()), symbols);
        QCOMPARE(barsOf(16) + barsOf(22) > 0, symbols > 0);
    }

    void satellites_data()
    {
        QTest::addColumn<int>("inView");
        QTest::addColumn<int>("untracked");
        QTest::addColumn<int>("symbols");
        QTest::addColumn<int>("inUseBars");
        QTest::addColumn<int>("inViewBars");
        // Every one of a receiver of several systems is drawn and charted.
        QTest::newRow("30 in view") << 30 << 0 << 30 << 12 << 18;
        QTest::newRow("30 in view, one at SNR 0") << 30 << 5 << 29 << 11 << 18;
        QTest::newRow("8 in view") << 8 << 0 << 8 << 8 << 0;
        QTest::newRow("none in view") << 0 << 0 << 0 << 0 << 0;
    }

    void satellites()
    {
        QFETCH(int, inView);
        QFETCH(int, untracked);
        QFETCH(int, symbols);
        QFETCH(int, inUseBars);
        QFETCH(int, inViewBars);
        // Some satellites first, so that an empty sky must clear them.
        m_feed->receive(gsa(12) + gsvGroup(4, 0) + CWindowDeviceFeed::closed(FixRmc));
        tickAt(5000);
        m_feed->receive(gsa(12) + gsvGroup(inView, untracked) + CWindowDeviceFeed::closed(FixRmc));
        tickAt(5001);
        QCOMPARE(shownSymbols(), symbols);
        QCOMPARE(barsOf(16), inUseBars);
        QCOMPARE(barsOf(22), inViewBars);
    }

    // Receivers of several systems: the simulator's four systems, each group sent again for
    // signal 8 (39 in view), and two systems of 36, past the room. Every satellite kept is drawn
    // and charted once, and the sky views and the chart say how many more are not shown.
    void manySatellites_data()
    {
        QTest::addColumn<QByteArray>("traffic");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("notShown");
        const QList<QByteArrayList> modern = TestEnv::SimProcess::printedTraffic({"--gnss-sky", "modern"}, 2);
        QTest::newRow("39 of four systems in two signals")
            << (modern.size() == 2 ? modern.last().join() : QByteArray()) << 39 << QString();
        QTest::newRow("72 of two systems")
            << gsa(12) + gsvGroup(36, 0, "GP") + gsvGroup(36, 0, "GA") + CWindowDeviceFeed::closed(FixRmc) << 64
            << QStringLiteral("8 more not shown");
    }

    void manySatellites()
    {
        QFETCH(QByteArray, traffic);
        QFETCH(int, shown);
        QFETCH(QString, notShown);
        QVERIFY(!traffic.isEmpty());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_ui->wgMainMenu->setEnabled(true);
        m_window->updateCurPageDisp(AisConfiguration::PAGE_GPS_STATUS);
        m_feed->receive(traffic);
        tickAt(5000);
        WgHistogram& chart = m_window->view()->snrHistogram();
        QCOMPARE(chart.items().size(), shown);
        QCOMPARE(chart.noteText(), notShown);
        // The GPS page's sky shows every one kept; Home's small one those that have room to be
        // read, and counts the others with those not kept.
        const int inView = shown + (notShown.isEmpty() ? 0 : notShown.section(QLatin1Char(' '), 0, 0).toInt());
        for (ModSatelliteMap* sky : {m_window->view()->satelliteMap(), m_window->view()->homeSatelliteMap()}) {
            QCOMPARE(shownSkySymbols(sky) + sky->notShownCount(), inView);
            if (sky == m_window->view()->satelliteMap())
                QCOMPARE(shownSkySymbols(sky), shown);
            QString note;
            for (QGraphicsItem* item : sky->items()) {
                auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
                if (text && text->isVisible() && text->toPlainText().contains(QStringLiteral("not shown")))
                    note = text->toPlainText();
            }
            QCOMPARE(note, sky->notShownCount() > 0 ? QStringLiteral("%1 more not shown").arg(sky->notShownCount())
                                                    : QString());
        }
        // Set AIS_LOOK_GRAB_DIR to keep the chart for a look by eye.
        const QString dir = qEnvironmentVariable("AIS_LOOK_GRAB_DIR");
        if (!dir.isEmpty()) {
            m_window->grab().save(QStringLiteral("%1/gps-page-%2.png").arg(dir).arg(shown));
            chart.grab().save(QStringLiteral("%1/gps-chart-%2.png").arg(dir).arg(shown));
        }
    }

    // A real receiver of GPS and GLONASS (GPGSV and GLGSV, two GNGSA without a system identifier)
    // as gpsd decoded it: every tracked satellite drawn and charted under its system's letter and
    // its number, those in use in the in-use colour.
    void referenceSkyBySystem()
    {
        QFile file(TestEnv::refDataDir() + "/gnss-gpsd/bu353-glonass.log.chk");
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        // gpsd's system numbers: 0 GPS, 6 GLONASS.
        const QMap<int, QChar> letters{{0, 'G'}, {6, 'R'}};
        QByteArray sent;
        QMap<QString, bool> tracked; // name: in use
        while (!file.atEnd() && tracked.isEmpty()) {
            const QByteArray line = file.readLine();
            if (line.startsWith('$')) {
                sent += line.trimmed() + "\r\n";
                continue;
            }
            const QJsonObject sky = QJsonDocument::fromJson(line).object();
            const QJsonArray satellites = sky.value("satellites").toArray();
            if (sky.value("class").toString() != "SKY" || sky.value("nSat").toInt() != satellites.size())
                continue;
            bool glonass = false;
            for (const QJsonValue& each : satellites)
                glonass |= each.toObject().value("gnssid").toInt() == 6;
            if (!glonass)
                continue;
            for (const QJsonValue& each : satellites) {
                const QJsonObject satellite = each.toObject();
                if (!satellite.contains("ss"))
                    continue;
                const QString name = letters.value(satellite.value("gnssid").toInt())
                                     + QStringLiteral("%1").arg(satellite.value("PRN").toInt(), 2, 10, QLatin1Char('0'));
                tracked[name] = satellite.value("used").toBool();
            }
        }
        QVERIFY(tracked.size() > 6 && tracked.firstKey().startsWith('G') && tracked.lastKey().startsWith('R'));
        m_feed->receive(sent);
        // The next epoch's first sentence after the group.
        m_feed->receive(CWindowDeviceFeed::closed(FixRmc));
        tickAt(5000);

        const LibraryColor* colors = Pattern::Singleton<LibraryColor>::Instance();
        QMap<QString, bool> drawn;
        const QGraphicsEllipseItem* disc = nullptr;
        // A satellite's number is added right after its disc.
        for (QGraphicsItem* item : m_window->view()->satelliteMap()->items(Qt::AscendingOrder)) {
            if (item->parentItem() || !item->isVisible())
                continue;
            if (const auto* symbol = qgraphicsitem_cast<QGraphicsEllipseItem*>(item))
                disc = symbol;
            else if (const auto* number = qgraphicsitem_cast<QGraphicsTextItem*>(item); number && disc)
                drawn[number->toPlainText()] = disc->brush().color() == colors->currentColor(16);
        }
        QCOMPARE(drawn, tracked);
        QMap<QString, bool> charted;
        for (const SHistogramItem& bar : m_window->view()->snrHistogram().items())
            charted[bar.label] = bar.color == colors->currentColor(16);
        QCOMPARE(charted, tracked);
    }

    // A receiver of four systems, as many as such receivers see and past the room: on Home's
    // small view and the GPS page's alike every number shown reads, off the compass letters and
    // the words that count what is not shown; the GPS page's view and chart show all they hold.
    void fourSystemSkiesRead_data()
    {
        QTest::addColumn<QByteArray>("traffic");
        QTest::addColumn<int>("inView");
        const QList<QByteArrayList> modern = TestEnv::SimProcess::printedTraffic({"--gnss-sky", "modern"}, 2);
        QTest::newRow("24") << fourSystemSky(24) << 24;
        QTest::newRow("39, the simulator's") << (modern.size() == 2 ? modern.last().join() : QByteArray()) << 39;
        QTest::newRow("64") << fourSystemSky(64) << 64;
        QTest::newRow("70") << fourSystemSky(70) << 70;
    }

    void fourSystemSkiesRead()
    {
        QFETCH(QByteArray, traffic);
        QFETCH(int, inView);
        QVERIFY(!traffic.isEmpty());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_feed->receive(traffic);
        tickAt(5000);
        // Set AIS_LOOK_GRAB_DIR to keep Home and the GPS page for a look by eye.
        const QString dir = qEnvironmentVariable("AIS_LOOK_GRAB_DIR");
        if (!dir.isEmpty()) {
            m_window->grab().save(QStringLiteral("%1/home-%2.png").arg(dir).arg(inView));
            const QPixmap sky = m_ui->gpvwHomeSatelliteMap->grab();
            sky.scaled(sky.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                .save(QStringLiteral("%1/home-sky-%2.png").arg(dir).arg(inView));
        }
        m_ui->wgMainMenu->setEnabled(true);
        m_window->updateCurPageDisp(AisConfiguration::PAGE_GPS_STATUS);
        if (!dir.isEmpty())
            m_window->grab().save(QStringLiteral("%1/gps-page-%2.png").arg(dir).arg(inView));
        const int kept = qMin(inView, int(ModSatelliteMap::SlotCount));
        ModSatelliteMap* page = m_window->view()->satelliteMap();
        ModSatelliteMap* home = m_window->view()->homeSatelliteMap();
        // The GPS page's larger view leaves out fewer, if any, than Home's.
        for (const ModSatelliteMap* sky : {page, home})
            QCOMPARE(shownSkySymbols(sky) + sky->notShownCount(), inView);
        QVERIFY(shownSkySymbols(page) >= shownSkySymbols(home));
        for (const ModSatelliteMap* sky : {page, home})
            QVERIFY2(skyCoverings(sky).isEmpty(), qPrintable(skyCoverings(sky).join(", ")));
        QCOMPARE(m_window->view()->snrHistogram().items().size(), kept);
    }
};

QTEST_MAIN(TestMainWindowGpsStatus)
#include "tst_mainwindowgpsstatus.moc"
