#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"
#include "support/PortalTime.h"
#include "ui_AisConfiguration.h"
#include "widgets/ModSatelliteMap.h"

#include "DeviceFixture.h"
#include "ResourceImages.h"
#include "SimProcess.h"
#include "SkySymbols.h"
#include "StandInMsgBoxShower.h"
#include "StandInPortLister.h"
#include "TestEnv.h"
#include "WindowDeviceFeed.h"

#include <QDateTime>
#include <QHeaderView>
#include <QImage>
#include <QPair>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// What the pages show from a second of a run on: the GPS Status page's Fix and HDOP, the
// satellites on both sky views, the system checks (MMSI, external power, GPS fix, received,
// transmitted: P passed, F failed, N not known, each not-known mark with the tip that says so),
// the Power OK lamp (G green, N not known, likewise), whether the line beside Connect says that
// nothing has come from the device and, where given, the Other Vessels rows with the second the
// youngest of them was heard, its Report Age counted from there.
constexpr int HeardEachSecond = -1;
struct SLook
{
    int from;
    QString fix;
    QString hdop;
    int sky;
    QString checks;
    char lamp;
    bool silent;
    // The line beside Connect says that the program holds the device for a Wi-Fi job.
    bool wifiHeld = false;
    int vessels = -1; // not looked at
    int heardAt = HeardEachSecond;
};
using Looks = QVector<SLook>;

// What the device withholds of its traffic over seconds [from, to) of a run: everything (no
// kind), its GNSS sentences ("$"), its own reports ("!AIVDO") or one GNSS formatter ("GSV");
// for a Wi-Fi job, because the program holds it in Wi-Fi configuration mode.
struct SWithheld
{
    QByteArray kind;
    int from = 0;
    int to = 0;
    bool wifiJob = false;

    bool silences(int second) const { return kind.isEmpty() && second >= from && second < to; }
    bool withholds(const QByteArray& line, int second) const
    {
        if (second < from || second >= to)
            return false;
        if (kind.isEmpty() || line.startsWith(kind))
            return true;
        return kind.size() == 3 && line.mid(3, 3) == kind;
    }
};

// The PC asleep over seconds [from, to) of a run: no tick, and nothing the device sent meanwhile
// reaches the program; when it wakes, the steady clock has counted those seconds.
struct SAsleep
{
    int from = 0;
    int to = 0;

    bool covers(int second) const { return second >= from && second < to; }
};

// A run of the simulator's printed traffic with its knobs, its fields in the order rows give them.
struct SRun
{
    int model = 1;
    QStringList knobs;
    int seconds = 0;
    SWithheld withheld;
    int refreshAt = -1; // the second Refresh is pressed, -1 never
    // The status reply's digits (power OK, Tx time-out, error, silent mode); empty: the transcript's.
    QByteArray statusSlots = QByteArray();
    SAsleep asleep = SAsleep();
    int gnssEvery = 1; // its receiver's epochs: the GNSS sentences of every so many seconds pass
};

// The window's seconds and the codec clock of a run's second 0; detection runs before it.
constexpr int64_t WindowStart = 100000;
// A box answered at once is closed within a few turns of the event loop.
constexpr int BoxWaitMs = 10000;
constexpr uint64_t ClockStartSeconds = 2000000;

// A real position report (message 1, from the libais examples) on the given channel.
QByteArray positionReport(const QByteArray& talker, char channel)
{
    return CWindowDeviceFeed::closed(talker + ",1,1,," + channel + ",15N1u<PP1FJuvSRHOE6QIwwh0HQ6,0");
}

} // namespace

Q_DECLARE_METATYPE(Looks)
Q_DECLARE_METATYPE(SWithheld)
Q_DECLARE_METATYPE(SRun)

using namespace ResourceImages;

// The Diagnostics and Other Vessels pages as the refresh tick fills them from records that the
// device's own receive road set: status lamps, system checks and message counts (the images
// compared with the resources'), and the vessel table's order.
class TestMainWindowDiagnostics : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AisConfiguration> m_window;
    std::unique_ptr<CWindowDeviceFeed> m_feed;
    // What the window says in boxes: none runs its own loop between the ticks.
    std::shared_ptr<CStandInMsgBoxShower> m_boxes;
    Ui::AisConfiguration* m_ui = nullptr;

    CAisSentenceHandle& handle() { return m_window->commSpaces()->getDeviceComm().getSentenceHandle(); }

    // The device's replies taken over for display, then one tick.
    void receiveAndTick(const QByteArray& bytes)
    {
        m_feed->receive(bytes);
        handle().refreshConfigInfo();
        m_window->onTimerRefresh();
    }

    // Both clocks at a second of a run, and the tick of that second.
    void tickAtRunSecond(int64_t second)
    {
        Portal::Time::SetFakeClock((ClockStartSeconds + uint64_t(second)) * 1000);
        m_window->secondsSource().set(WindowStart + second);
        m_window->onTimerRefresh();
    }

    static QByteArray joined(const QByteArrayList& lines) { return lines.join("\r\n") + "\r\n"; }

    // The window detects the model as a press of Connect starts it, the device answering the
    // probe and the query set at once; the configuration is shown before the run's second 0.
    void detect(const QByteArrayList& replies)
    {
        handle().setDevDetectState(DEV_STATE_LINK_SAVED);
        // Each query goes out before its answer comes: the probe's, then the read's.
        const auto answerQueued = [this](const QByteArrayList& answer, int64_t second) {
            QVERIFY(m_feed->sendQueued(m_window->commSpaces()->nextTicket() - 1,
                                       (ClockStartSeconds + uint64_t(second)) * 1000));
            m_feed->receive(joined(answer));
        };
        tickAtRunSecond(-10);
        answerQueued(replies.mid(0, 1), -10);
        tickAtRunSecond(-5);
        answerQueued(replies.mid(1), -5);
        tickAtRunSecond(-2);
        QCOMPARE(handle().getDevDetectState(), DEV_STATE_CONFIG_SHOWN);
    }

    // The look of the pages, in the words of SLook.
    QString shownLook()
    {
        static const QImage passed = resourceImage(false, CheckPassed);
        static const QImage failed = resourceImage(false, CheckFailed);
        static const QImage notKnown = resourceImage(false, NotKnown);
        static const QImage green = resourceImage(true, "Green");
        static const QImage lampNotKnown = resourceImage(true, LampNotKnown);
        // The not-known mark, and only it, says in its tip what it means.
        const QString& notKnownTip = m_window->view()->msgText().notKnownTip;
        const auto saysNotKnown = [&notKnownTip](const QLabel* label, bool notKnownShown) {
            return notKnownShown == (!notKnownTip.isEmpty() && label->toolTip() == notKnownTip);
        };
        const auto mark = [&](const QLabel* label) {
            const QImage shown = shownImage(label);
            if (!saysNotKnown(label, shown == notKnown))
                return '?';
            return shown == passed ? 'P' : shown == failed ? 'F' : shown == notKnown ? 'N' : '?';
        };
        QString checks;
        for (const QLabel* icon : {m_ui->imgDiagCheckMmsi, m_ui->imgDiagCheckExtPwr, m_ui->imgDiagCheckGpsFix,
                                   m_ui->imgDiagCheckAisRxPos, m_ui->imgDiagCheckAisTxPos})
            checks += mark(icon);
        const QImage lamp = shownImage(m_ui->imgDiagStatusPowerOk);
        char lampLook = lamp == green ? 'G' : lamp == lampNotKnown ? 'N' : '?';
        if (!saysNotKnown(m_ui->imgDiagStatusPowerOk, lamp == lampNotKnown))
            lampLook = '?';
        const int sky = shownSkySymbols(m_window->view()->satelliteMap());
        const int homeSky = shownSkySymbols(m_window->view()->homeSatelliteMap());
        const QString line = m_ui->lblConntStatus->text();
        const std::time_t lastByte = m_window->commSpaces()->getDeviceComm().getLink()->getLastRxTime();
        const QString silentLine = m_window->view()->msgText().deviceSilent.arg(
            QDateTime::fromSecsSinceEpoch(lastByte, Qt::UTC).toString(QStringLiteral("hh:mm:ss")));
        const SMsgTextResource& words = m_window->view()->msgText();
        const QStringList heldLines{words.wifiHeld, words.readWork.held, words.scanWork.held};
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
            .arg(m_ui->lblSatelliteFixText->text(), m_ui->lblSatelliteHdopText->text())
            .arg(sky)
            .arg(homeSky == sky ? QString() : QStringLiteral("home sky %1").arg(homeSky), checks)
            .arg(QChar(lampLook))
            .arg(line.isEmpty()          ? QStringLiteral("")
                 : line == silentLine ? QStringLiteral("silent")
                 : heldLines.contains(line) ? QStringLiteral("Wi-Fi")
                                      : line);
    }

    static QString expectedLook(const SLook& look)
    {
        return QStringLiteral("%1|%2|%3||%4|%5|%6")
            .arg(look.fix, look.hdop)
            .arg(look.sky)
            .arg(look.checks)
            .arg(QChar(look.lamp))
            .arg(look.wifiHeld ? QStringLiteral("Wi-Fi") : look.silent ? QStringLiteral("silent") : QString());
    }

    // The Other Vessels rows and the youngest Report Age, -1 with no row.
    QPair<int, int> shownVessels()
    {
        const QAbstractItemModel* table = m_ui->tbvwOtherVessels->model();
        int column = 0;
        while (column < table->columnCount()
               && !table->headerData(column, Qt::Horizontal).toString().startsWith(QStringLiteral("Report Age")))
            ++column;
        int youngest = -1;
        for (int row = 0; row < table->rowCount(); ++row) {
            const int age = table->index(row, column).data().toString().toInt();
            youngest = youngest < 0 ? age : qMin(youngest, age);
        }
        return {table->rowCount(), youngest};
    }

    // The pages at a second of a run as the look says.
    void compareLook(int second, const SLook& look)
    {
        const QString shown = shownLook();
        QVERIFY2(shown == expectedLook(look),
                 qPrintable(QStringLiteral("second %1: %2, not %3").arg(second).arg(shown, expectedLook(look))));
        if (look.vessels < 0)
            return;
        const QPair<int, int> vessels = shownVessels();
        const int age = look.vessels == 0 ? -1 : look.heardAt == HeardEachSecond ? 0 : second - look.heardAt;
        QVERIFY2(vessels == qMakePair(look.vessels, age),
                 qPrintable(QStringLiteral("second %1: %2 vessels, youngest %3 s, not %4 and %5 s")
                                .arg(second)
                                .arg(vessels.first)
                                .arg(vessels.second)
                                .arg(look.vessels)
                                .arg(age)));
    }

    // The look of each second, from the row's looks.
    static const SLook& lookAt(const Looks& looks, int second)
    {
        int look = 0;
        while (look + 1 < looks.size() && looks[look + 1].from <= second)
            ++look;
        return looks[look];
    }

    // Minutes of window time, each second on the window's seconds and the codec clock: the
    // simulator's traffic with its knobs, printed ahead and fed as each second comes, the device
    // answering every query the window sends; while the PC is asleep, nothing. After each
    // second's tick from the second 1 on (the first second's satellites are published with the
    // next second's GGA) the pages are given to the look. The run stops at the first failure.
    void runPrinted(const SRun& run, const std::function<void(int second)>& look)
    {
        const QList<QByteArrayList> traffic = TestEnv::SimProcess::printedTraffic(
            run.knobs + QStringList{"--model", QString::number(run.model)}, run.seconds);
        QCOMPARE(traffic.size(), run.seconds);
        QByteArrayList replies = DeviceFixture::transcriptLines(run.model);
        QByteArray statusReply;
        for (QByteArray& reply : replies) {
            if (!reply.startsWith("$PQLX,R,CFG,8117,"))
                continue;
            if (!run.statusSlots.isEmpty())
                reply = CWindowDeviceFeed::closed("$PQLX,R,CFG,8117,1234," + run.statusSlots + ",4").trimmed();
            statusReply = reply + "\r\n";
        }
        QVERIFY(!statusReply.isEmpty());
        // Connect down, as the press whose link the feed stands in for left it; a Wi-Fi module's
        // power notice answered before, so that no box opens between the ticks.
        m_ui->btnCommConnt->setChecked(true);
        m_window->commSpaces()->getDeviceComm().getWiFiConfig().powerNoticeShown = true;
        detect(replies);
        m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);

        const SWithheld& withheld = run.withheld;
        CWiFiConfig& wifi = m_window->commSpaces()->getDeviceComm().getWiFiConfig();
        for (int second = 0; second < run.seconds; ++second) {
            if (run.asleep.covers(second))
                continue;
            Portal::Time::SetFakeClock((ClockStartSeconds + uint64_t(second)) * 1000);
            if (withheld.wifiJob)
                wifi.setSystemMode(withheld.silences(second) ? WiFiScope::WIFI_SYS_MODE_CONFIG
                                                             : WiFiScope::WIFI_SYS_MODE_NMEA);
            const bool epoch = second % run.gnssEvery == 0;
            for (const QByteArray& line : traffic[second]) {
                if (!withheld.withholds(line, second) && (epoch || !line.startsWith('$')))
                    m_feed->receive(line);
            }
            const uint64_t ticket = m_window->commSpaces()->nextTicket();
            tickAtRunSecond(second);
            // What the window queued goes out, answered or not; a status query this tick is
            // answered at once by a device that answers.
            const bool asked = m_window->commSpaces()->nextTicket() != ticket;
            QVERIFY(m_feed->sendQueued(m_window->commSpaces()->nextTicket() - 1,
                                       (ClockStartSeconds + uint64_t(second)) * 1000));
            if (asked && !withheld.silences(second))
                m_feed->receive(statusReply);
            if (second == run.refreshAt) {
                m_ui->btnDiagRefresh->click();
                // Its answer comes once its queries have gone: one from before would not count.
                QVERIFY(m_feed->sendQueued(m_window->commSpaces()->nextTicket() - 1,
                                           (ClockStartSeconds + uint64_t(second)) * 1000));
                m_feed->receive(joined(replies.mid(1)));
            }
            if (second == 0)
                continue;
            look(second);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A run whose pages are as its looks say, every second.
    void runLooks(const SRun& run, const Looks& looks)
    {
        runPrinted(run, [&](int second) { compareLook(second, lookAt(looks, second)); });
    }

private slots:
    void initTestCase()
    {
        // The window's times are UTC wherever the computer is.
        TestEnv::setTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
        Resources::registerCollections();
        for (const QString name : {"Red", "Green", "Orange", "Gray", "Unknown"})
            QVERIFY2(!resourceImage(true, name).isNull(), qPrintable(name));
        const QList<QImage> marks{resourceImage(false, CheckPassed), resourceImage(false, CheckFailed),
                                  resourceImage(false, NotKnown)};
        QVERIFY(marks[0] != marks[1] && marks[1] != marks[2] && marks[0] != marks[2]);
        QVERIFY(resourceImage(true, "Green") != resourceImage(true, "Gray"));
        QVERIFY(resourceImage(true, LampNotKnown) != resourceImage(true, "Gray"));
    }

    void init()
    {
        m_window = std::make_unique<AisConfiguration>(nullptr, std::make_shared<CStandInPortLister>());
        m_window->refreshTimer()->stop();
        m_window->secondsSource().set(1000);
        m_ui = m_window->form();
        m_boxes = std::make_shared<CStandInMsgBoxShower>();
        m_window->setMsgBoxShower(m_boxes);
        m_feed = std::make_unique<CWindowDeviceFeed>(m_window->commSpaces()->getDeviceComm());
        handle().setDevDetectState(DEV_STATE_CONFIG_SHOWN);
    }

    void cleanup()
    {
        m_feed.reset();
        m_window.reset();
        Portal::Time::ClearFakeClock();
    }

    void statusLamps_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("lamps"); // power OK, Tx time-out, error, silent mode
        QTest::addColumn<QString>("externalPower");
        QTest::newRow("not reported") << QByteArray()
                                      << QStringList{LampNotKnown, LampNotKnown, LampNotKnown, LampNotKnown} << NotKnown;
        QTest::newRow("all present") << QByteArray("$PQLX,R,CFG,8117,1234,1111,4")
                                     << QStringList{"Green", "Orange", "Red", "Orange"} << "0.Good";
        QTest::newRow("value 2") << QByteArray("$PQLX,R,CFG,8117,1234,2222,4")
                                 << QStringList{"Gray", "Gray", "Gray", "Gray"} << "1.Failed";
        QTest::newRow("power only") << QByteArray("$PQLX,R,CFG,8117,1234,1000,4")
                                    << QStringList{"Green", "Gray", "Gray", "Gray"} << "0.Good";
        QTest::newRow("silent, no power") << QByteArray("$PQLX,R,CFG,8117,1234,0001,4")
                                          << QStringList{"Gray", "Gray", "Gray", "Orange"} << "1.Failed";
    }

    void statusLamps()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, lamps);
        QFETCH(QString, externalPower);
        receiveAndTick((reply.isEmpty() ? QByteArray() : CWindowDeviceFeed::closed(reply))
                       + "S/N:(223456789)\r\nFirmware:2.00\r\n");
        const QList<QLabel*> lampLabels{m_ui->imgDiagStatusPowerOk, m_ui->imgDiagStatusTxTimeout,
                                        m_ui->imgDiagStatusError, m_ui->imgDiagStatusSilentMode};
        for (int i = 0; i < lampLabels.size(); ++i) {
            QVERIFY2(shownImage(lampLabels[i]) == resourceImage(true, lamps[i]),
                     qPrintable(lampLabels[i]->objectName()));
        }
        QVERIFY(shownImage(m_ui->imgDiagCheckExtPwr) == resourceImage(false, externalPower));
        QCOMPARE(m_ui->lblDiagProductSNValue->text(), QStringLiteral("223456789"));
        QCOMPARE(m_ui->lblDiagProductFVValue->text(), QStringLiteral("2.00"));
    }

    void systemChecks_data()
    {
        QTest::addColumn<QByteArray>("traffic");
        QTest::addColumn<QStringList>("checks"); // MMSI, GPS fix, received, transmitted
        QTest::addColumn<QStringList>("counts"); // Rx A, Rx B, Tx A, Tx B
        const QString& good = CheckPassed;
        const QString& failed = CheckFailed;
        // Nothing read yet, and nothing counted long enough to be missed: not known.
        QTest::newRow("nothing") << QByteArray() << QStringList{NotKnown, NotKnown, NotKnown, NotKnown}
                                 << QStringList{"0", "0", "0", "0"};
        QTest::newRow("received 0 and 3")
            << positionReport("!AIVDM", 'B') + positionReport("!AIVDM", 'B') + positionReport("!AIVDM", 'B')
            << QStringList{NotKnown, NotKnown, good, NotKnown} << QStringList{"0", "3", "0", "0"};
        QTest::newRow("MMSI 0") << QByteArray("MMSI:(0)\r\n") << QStringList{failed, NotKnown, NotKnown, NotKnown}
                                << QStringList{"0", "0", "0", "0"};
        // The receiver says whether the position is fixed while it is heard; an own report
        // newer than its sentences says so when it is not.
        const QByteArray fix = CWindowDeviceFeed::closed("$GPRMC,120000.00,A,4041.0724,N,07404.3279,W,0.0,,111226,,,A")
                               + CWindowDeviceFeed::closed("$GPGSA,A,3,01,02,03,04,,,,,,,,,1.8,1.2,1.5");
        QTest::newRow("MMSI, own report, receiver's fix")
            << QByteArray("MMSI:(235000001)\r\n") + fix + positionReport("!AIVDO", 'A') + positionReport("!AIVDM", 'A')
            << QStringList{good, good, good, good} << QStringList{"1", "0", "1", "0"};
        QTest::newRow("MMSI, own report, receiver's fix without GSA")
            << QByteArray("MMSI:(235000001)\r\n")
                   + CWindowDeviceFeed::closed("$GPGGA,120000.00,4041.0724,N,07404.3279,W,1,04,1.2,10.0,M,-34.2,M,,")
                   + positionReport("!AIVDO", 'A')
            << QStringList{good, good, NotKnown, good} << QStringList{"0", "0", "1", "0"};
        QTest::newRow("own report without the receiver")
            << positionReport("!AIVDO", 'A') << QStringList{NotKnown, good, NotKnown, good}
            << QStringList{"0", "0", "1", "0"};
        QTest::newRow("receiver's fix without an own report")
            << fix << QStringList{NotKnown, good, NotKnown, NotKnown} << QStringList{"0", "0", "0", "0"};
        QTest::newRow("receiver without a fix beside an own report with a position")
            << CWindowDeviceFeed::closed("$GPRMC,120000.00,V,4041.0724,N,07404.3279,W,0.0,,111226,,,N")
                   + positionReport("!AIVDO", 'A')
            << QStringList{NotKnown, failed, NotKnown, good} << QStringList{"0", "0", "1", "0"};
    }

    void systemChecks()
    {
        QFETCH(QByteArray, traffic);
        QFETCH(QStringList, checks);
        QFETCH(QStringList, counts);
        receiveAndTick(traffic);
        const QList<QLabel*> icons{m_ui->imgDiagCheckMmsi, m_ui->imgDiagCheckGpsFix, m_ui->imgDiagCheckAisRxPos,
                                   m_ui->imgDiagCheckAisTxPos};
        for (int i = 0; i < icons.size(); ++i)
            QVERIFY2(shownImage(icons[i]) == resourceImage(false, checks[i]), qPrintable(icons[i]->objectName()));
        const QStringList shown{m_ui->lblDiagRxChAValue->text(), m_ui->lblDiagRxChBValue->text(),
                                m_ui->lblDiagTxChAValue->text(), m_ui->lblDiagTxChBValue->text()};
        QCOMPARE(shown, counts);
    }

    // The page's Refresh forgets what the device reported and shows it so at once.
    void refreshButtonResetsTheShownDiagnostics()
    {
        receiveAndTick(CWindowDeviceFeed::closed("$PQLX,R,CFG,8117,1234,1111,4") + positionReport("!AIVDM", 'B'));
        QVERIFY(shownImage(m_ui->imgDiagStatusPowerOk) == resourceImage(true, "Green"));
        QCOMPARE(m_ui->lblDiagRxChBValue->text(), QStringLiteral("1"));

        m_ui->btnDiagRefresh->click();
        for (QLabel* lamp : {m_ui->imgDiagStatusPowerOk, m_ui->imgDiagStatusTxTimeout, m_ui->imgDiagStatusError,
                             m_ui->imgDiagStatusSilentMode})
            QVERIFY2(shownImage(lamp) == resourceImage(true, LampNotKnown), qPrintable(lamp->objectName()));
        QVERIFY(shownImage(m_ui->imgDiagCheckAisRxPos) == resourceImage(false, NotKnown));
        QCOMPARE(m_ui->lblDiagRxChBValue->text(), QStringLiteral("0"));
    }

    // Every second of a run the GPS Status page's Fix and HDOP, both sky views, the system
    // checks, the Power OK lamp and the line beside Connect are as the row says: each value ages
    // on its own sentences, and a sound device never shows lost or failed, however sparse its own
    // reports or whichever GNSS sentences its receiver sends.
    void valuesAgeOnTheirOwnSources_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("knobs");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<SWithheld>("withheld");
        QTest::addColumn<int>("refreshAt"); // the second Refresh is pressed, -1 never
        QTest::addColumn<Looks>("looks");
        QTest::addColumn<QStringList>("boxes"); // what the window says in boxes
        const SLook sound{0, "3D", " 0.9", 10, "PPPPP", 'G', false};
        const SWithheld none;
        const QStringList every30{"--own-interval", "30"};
        QTest::newRow("UNIT-K-42, own reports every 180 s, a sound receiver")
            << 1 << QStringList{"--own-interval", "180"} << 200 << none << -1 << Looks{sound}
            << QStringList();
        // Neither the GPS nor the transmitter is blamed for an own report missed at the longest
        // interval, say held back while the program read the Wi-Fi module.
        QTest::newRow("own reports every 180 s, one missed, GNSS off")
            << 1 << QStringList{"--own-interval", "180", "--gnss-sentences", "none"} << 400
            << SWithheld{"!AIVDO", 180, 181} << -1
            << Looks{{0, "--", "--", 0, "PPPPP", 'G', false}}
            << QStringList();
        // The feed never answers the Q-375's Wi-Fi module: the program's own read of it holds the
        // link, so no status query goes, and the status read with the device is no longer
        // current 5 s after it came. The switch into the module's mode is given up, said once,
        // and the status is queried again.
        // The program holds the device from the take-over at second 1 for the switch into the
        // module's mode, which the feed never answers, until it gives the switch up.
        const SLook held{1, "3D", " 0.9", 10, "PPPPP", 'G', false, true};
        const SLook moduleRead{4, "3D", " 0.9", 10, "PNPPP", 'N', false, true};
        QTest::newRow("Q-375, own reports every 30 s, a sound receiver")
            << 2 << every30 << 70 << none << -1
            << Looks{sound, held, moduleRead, {12, "3D", " 0.9", 10, "PNPPP", 'N', false},
                     {13, "3D", " 0.9", 10, "PPPPP", 'G', false}}
            << QStringList{"The device did not answer the switch into its Wi-Fi setting mode: the Wi-Fi module was "
                           "not read.\nOpening the Wi-Fi page reads it again."};
        QTest::newRow("one own report missed") << 1 << every30 << 70 << SWithheld{"!AIVDO", 30, 31} << -1
                                               << Looks{sound}
            << QStringList();
        // Once a Class B's longest interval and one report missed have passed, the transmitter's
        // check no longer knows: the device reported no fault.
        QTest::newRow("own reports stopped while GNSS goes on")
            << 1 << QStringList() << 380 << SWithheld{"!AIVDO", 10, 380} << -1
            << Looks{sound, {369, "3D", " 0.9", 10, "PPPPN", 'G', false}}
            << QStringList();
        QTest::newRow("GNSS off, own reports every 30 s")
            << 1 << QStringList{"--gnss-sentences", "none", "--own-interval", "30"} << 100 << none << -1
            << Looks{{0, "--", "--", 0, "PPPPP", 'G', false}}
            << QStringList();
        QTest::newRow("a receiver without GSA: GN talker, RMC, GGA and GSV")
            << 1 << QStringList{"--gnss-talker", "GN", "--gnss-sentences", "GGA,RMC,GSV"} << 30 << none << -1
            << Looks{{0, "Valid", " 0.9", 10, "PPPPP", 'G', false}}
            << QStringList();
        QTest::newRow("an RMC-only receiver through a 15 s gap")
            << 1 << QStringList{"--gnss-sentences", "RMC"} << 80 << SWithheld{"$", 40, 55} << -1
            << Looks{{0, "Valid", "--", 0, "PPPPP", 'G', false}}
            << QStringList();
        QTest::newRow("a GGA-only receiver through a 15 s gap")
            << 1 << QStringList{"--gnss-sentences", "GGA"} << 80 << SWithheld{"$", 40, 55} << -1
            << Looks{{0, "Valid", " 0.9", 0, "PPPPP", 'G', false}}
            << QStringList();
        // The last group is shown, and ages, from its last message.
        QTest::newRow("GSV stopped") << 1 << QStringList() << 70 << SWithheld{"GSV", 20, 70} << -1
                                     << Looks{sound, {60, "3D", " 0.9", 0, "PPPPP", 'G', false}}
            << QStringList();
        QTest::newRow("GSA stopped") << 1 << QStringList() << 70 << SWithheld{"GSA", 20, 70} << -1
                                     << Looks{sound, {60, "Valid", " 0.9", 10, "PPPPP", 'G', false}}
            << QStringList();
        // Refresh right after a status query: what it reads again is not known until its answer,
        // which comes once its queries have gone, is shown at the next tick; the own
        // transmissions until the next own report.
        const Looks refreshed{sound,
                              {10, "3D", " 0.9", 10, "NNPNN", 'N', false},
                              {11, "3D", " 0.9", 10, "PPPPN", 'G', false},
                              {30, "3D", " 0.9", 10, "PPPPP", 'G', false}};
        QTest::newRow("Diagnostics Refresh on a sound UNIT-K-42") << 1 << every30 << 40 << none << 10 << refreshed
                                                                  << QStringList();
        // The feed never answers the Q-375's Wi-Fi module: the program's own read of it holds the
        // link, a Refresh is refused with its reason, and nothing shown is forgotten; the status
        // the feed sends beside it is shown as it comes, and ages. The switch into the module's
        // mode is then given up, said once.
        QTest::newRow("Diagnostics Refresh on a sound Q-375 while its module is read")
            << 2 << every30 << 40 << none << 10
            << Looks{sound, held, moduleRead, {11, "3D", " 0.9", 10, "PPPPP", 'G', false, true},
                     {12, "3D", " 0.9", 10, "PPPPP", 'G', false}}
            << QStringList{"Wi-Fi setting is in progress!\nPlease wait a moment.",
                           "The device did not answer the switch into its Wi-Fi setting mode: the Wi-Fi module was "
                           "not read.\nOpening the Wi-Fi page reads it again."};
        // Nothing comes while the program holds the device for a Wi-Fi job: the fix is not known
        // rather than lost, and all is back with the first second after the job, the satellites
        // with it. No status query goes while the job holds the link: the status answered at 15
        // is no longer current from 22. Beside Connect, the job's hold, never a silence.
        QTest::newRow("a Wi-Fi job of 60 s")
            << 1 << QStringList() << 90 << SWithheld{QByteArray(), 20, 80, true} << -1
            << Looks{sound,
                     {20, "3D", " 0.9", 10, "PPPPP", 'G', false, true},
                     {22, "3D", " 0.9", 10, "PNPPP", 'N', false, true},
                     {60, "--", "--", 0, "PNNNN", 'N', false, true},
                     {80, "3D", " 0.9", 10, "PNPPP", 'N', false},
                     {81, "3D", " 0.9", 10, "PPPPP", 'G', false}}
            << QStringList();
        // The status query of second 20 goes unanswered: the status answered at 15 is no longer
        // current from 22; the silence is said after 10 s, the fix and its sky lost 41 s after the
        // last sentences, and what the reports received and sent said with them: none of it is a
        // failure.
        QTest::newRow("a silent device")
            << 1 << QStringList() << 70 << SWithheld{QByteArray(), 20, 70} << -1
            << Looks{sound,
                     {22, "3D", " 0.9", 10, "PNPPP", 'N', false},
                     {30, "3D", " 0.9", 10, "PNPPP", 'N', true},
                     {60, "Lost", "--", 0, "PNNNN", 'N', true}}
            << QStringList();
        QTest::newRow("GNSS off, a silent device")
            << 1 << QStringList{"--gnss-sentences", "none", "--own-interval", "30"} << 70
            << SWithheld{QByteArray(), 20, 70} << -1
            << Looks{{0, "--", "--", 0, "PPPPP", 'G', false},
                     {22, "--", "--", 0, "PNPPP", 'N', false},
                     {30, "--", "--", 0, "PNPPP", 'N', true},
                     {60, "--", "--", 0, "PNNNN", 'N', true}}
            << QStringList();
        // Back after six minutes of silence, the device has not yet had its turn to transmit:
        // the silence measured no absence.
        QTest::newRow("a silent device back after six minutes")
            << 1 << QStringList{"--own-interval", "180"} << 375 << SWithheld{QByteArray(), 5, 365} << -1
            << Looks{sound,
                     {7, "3D", " 0.9", 10, "PNPPP", 'N', false},
                     {15, "3D", " 0.9", 10, "PNPPP", 'N', true},
                     {45, "Lost", "--", 0, "PNNNN", 'N', true},
                     {365, "3D", " 0.9", 10, "PNPPN", 'N', false},
                     {366, "3D", " 0.9", 10, "PPPPN", 'G', false}}
            << QStringList();
    }

    void valuesAgeOnTheirOwnSources()
    {
        QFETCH(int, model);
        QFETCH(QStringList, knobs);
        QFETCH(int, seconds);
        QFETCH(SWithheld, withheld);
        QFETCH(int, refreshAt);
        QFETCH(Looks, looks);
        QFETCH(QStringList, boxes);
        runLooks(SRun{model, knobs, seconds, withheld, refreshAt}, looks);
        if (QTest::currentTestFailed())
            return;
        // One box after the other, each once the one before it is closed.
        QTRY_VERIFY_WITH_TIMEOUT(m_window->msgBoxes().isIdle(), BoxWaitMs);
        QCOMPARE(m_boxes->texts, boxes);
    }

    // Reception is judged as transmission is: by the age of the last report, against the reports'
    // longest interval and one missed. Without one within it the check is not known, however
    // long the sea is quiet; failed only while the device reports the fault.
    void reportsJudgedByTheirAge_data()
    {
        QTest::addColumn<SRun>("run");
        QTest::addColumn<Looks>("looks");
        const SLook sound{0, "3D", " 0.9", 10, "PPPPP", 'G', false};
        const QStringList atAnchor{"--own-interval", "180"};
        QTest::newRow("a quiet sea, own reports every 180 s")
            << SRun{1, atAnchor, 400, SWithheld{"!AIVDM", 0, 400}}
            << Looks{{0, "3D", " 0.9", 10, "PPPNP", 'G', false}};
        // Every target silent from second 30: the last one received at 29 is too old from 389.
        QTest::newRow("a receiver that stops") << SRun{1, {}, 400, SWithheld{"!AIVDM", 30, 400}}
                                               << Looks{sound, {389, "3D", " 0.9", 10, "PPPNP", 'G', false}};
        QTest::newRow("a quiet sea, the device reports its error")
            << SRun{1, atAnchor, 30, SWithheld{"!AIVDM", 0, 30}, -1, "1010"}
            << Looks{{0, "3D", " 0.9", 10, "PPPFP", 'G', false}};
        // The last own report at 9: a transmit time-out fails the check once it is too old.
        QTest::newRow("own reports stopped, the device reports a transmit time-out")
            << SRun{1, {}, 380, SWithheld{"!AIVDO", 10, 380}, -1, "1100"}
            << Looks{sound, {369, "3D", " 0.9", 10, "PPPPF", 'G', false}};
    }

    void reportsJudgedByTheirAge()
    {
        QFETCH(SRun, run);
        QFETCH(Looks, looks);
        runLooks(run, looks);
        QVERIFY(m_boxes->texts.isEmpty());
    }

    // A sleep of the PC is time that passed: on waking, with no tick and nothing received
    // between, every age and limit is as if the window had been awake and the device silent,
    // until the device speaks again. Fix and sky, the line beside Connect with the time of the
    // last byte, the status and the checks, the vessels' ages and their removal after 600 s.
    void aSleepOfThePcIsTimePassed_data()
    {
        QTest::addColumn<SRun>("run");
        QTest::addColumn<Looks>("looks");
        const SLook sound{0, "3D", " 0.9", 10, "PPPPP", 'G', false, false, 3};
        // The device's last sentences at second 19, before the sleep.
        QTest::newRow("2 min asleep, the device off meanwhile")
            << SRun{1, {}, 170, SWithheld{QByteArray(), 20, 170}, -1, {}, SAsleep{20, 140}}
            << Looks{sound, {140, "Lost", "--", 0, "PNNNN", 'N', true, false, 3, 19}};
        QTest::newRow("11 min asleep, the device off meanwhile")
            << SRun{1, {}, 690, SWithheld{QByteArray(), 20, 690}, -1, {}, SAsleep{20, 680}}
            << Looks{sound, {680, "Lost", "--", 0, "PNNNN", 'N', true, false, 0}};
        // The status is asked again at once, and shown with the tick after its answer.
        QTest::newRow("5 min asleep, the device talking before and after")
            << SRun{1, {}, 330, SWithheld(), -1, {}, SAsleep{20, 320}}
            << Looks{sound,
                     {320, "3D", " 0.9", 10, "PNPPP", 'N', false, false, 3},
                     {321, "3D", " 0.9", 10, "PPPPP", 'G', false, false, 3}};
        // A sound receiver whose epochs come every 30 s: its last before the sleep at 30 is lost
        // on waking, its own position reports say the fix meanwhile; its first after, at 360,
        // is 330 s after it by its UTC as by the steady clock: no jump, a fix with its time.
        QTest::newRow("5 min asleep, a receiver of 30 s epochs")
            << SRun{1, {}, 400, SWithheld(), -1, {}, SAsleep{45, 345}, 30}
            << Looks{sound,
                     {345, "Lost", "--", 0, "PNPPP", 'N', false, false, 3},
                     {346, "Lost", "--", 0, "PPPPP", 'G', false, false, 3},
                     {360, "3D", " 0.9", 10, "PPPPP", 'G', false, false, 3}};
    }

    void aSleepOfThePcIsTimePassed()
    {
        QFETCH(SRun, run);
        QFETCH(Looks, looks);
        auto& gps = m_window->commSpaces()->getDeviceComm().getGpsInfo();
        runPrinted(run, [&](int second) {
            compareLook(second, lookAt(looks, second));
            // Each epoch's time is taken, as its fix is: the receiver's time did not jump.
            if (second % run.gnssEvery == 0 && !run.withheld.withholds("$", second))
                QVERIFY2(gps.snapshot().utcTimeValid, qPrintable(QStringLiteral("second %1").arg(second)));
        });
        QVERIFY(m_boxes->texts.isEmpty());
    }

    // Vessels rebuilt by the tick stay in the order the user chose.
    void otherVesselsKeepSortOrder()
    {
        QFile examples(QStringLiteral(AIS_REFDATA_DIR "/ais-libais/typeexamples.nmea"));
        QVERIFY(examples.open(QIODevice::ReadOnly));
        QByteArray traffic;
        for (const QByteArray& line : examples.readAll().split('\n')) {
            const int sum = line.indexOf('*');
            if (line.startsWith("!AIVDM,1,1,") && sum > 0)
                traffic += line.left(sum + 3) + "\r\n";
        }
        receiveAndTick(traffic);
        m_window->enableConfigDisp();
        m_window->updateCurPageDisp(4);
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainOtherVessels);
        QTableView* table = m_ui->tbvwOtherVessels;
        QVERIFY(table->model()->rowCount() >= 3);
        table->sortByColumn(0, Qt::DescendingOrder);

        receiveAndTick(traffic);
        // The MMSI column sorts as text.
        const auto mmsiAt = [table](int row) { return table->model()->index(row, 0).data().toString(); };
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        for (int row = 1; row < table->model()->rowCount(); ++row)
            QVERIFY2(mmsiAt(row - 1) > mmsiAt(row), qPrintable(mmsiAt(row)));
    }
};

QTEST_MAIN(TestMainWindowDiagnostics)
#include "tst_mainwindowdiagnostics.moc"
