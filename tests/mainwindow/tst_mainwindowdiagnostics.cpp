/*
 * Checks the Diagnostics and Other Vessels pages by driving a real AisConfiguration window by
 * hand. Its refresh timer is stopped, so only explicit ticks repaint it. A CWindowDeviceFeed
 * pushes raw bytes into the window's device comm, the sentence handle takes them over, and
 * onTimerRefresh fills the labels. Shown images are compared with the resource images, so
 * initTestCase first proves that those images exist and differ. Each test gets a fresh window from
 * init, and cleanup drops the feed before the window the feed was built on.
 */
#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"

#include "ResourceImages.h"
#include "StandInPortLister.h"
#include "WindowDeviceFeed.h"

#include <QHeaderView>
#include <QImage>
#include <QtTest>
#include <memory>

namespace {

// A real position report (message 1, from the libais examples) on the given channel.
QByteArray positionReport(const QByteArray& talker, char channel)
{
    // The talker picks whose report it is: "!AIVDM" counts as another vessel's report and "!AIVDO"
    // as the device's own, as the systemChecks rows show. The channel letter picks which A/B
    // counter rises.
    return CWindowDeviceFeed::closed(talker + ",1,1,," + channel + ",15N1u<PP1FJuvSRHOE6QIwwh0HQ6,0");
}

} // namespace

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
    // Borrowed from m_window's form(), so it is only usable between init and cleanup.
    Ui::AisConfiguration* m_ui = nullptr;

    // Looked up through the window on every call, so it always follows the m_window that init
    // created last.
    CAisSentenceHandle& handle() { return m_window->commSpaces()->getDeviceComm().getSentenceHandle(); }

    // The device's replies taken over for display, then one tick.
    void receiveAndTick(const QByteArray& bytes)
    {
        m_feed->receive(bytes);
        // Runs between receive and the tick so the tick displays what this call just fed in.
        handle().refreshConfigInfo();
        m_window->onTimerRefresh();
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        // An image missing from the resource collections would be null on both sides, and every
        // lamp comparison would then pass vacuously.
        for (const QString name : {"Red", "Green", "Orange", "Gray", "Unknown"})
            QVERIFY2(!resourceImage(true, name).isNull(), qPrintable(name));
        // The three check marks and the lamp colours must differ pairwise, or an equality check
        // could not tell one state from another.
        const QList<QImage> marks{resourceImage(false, CheckPassed), resourceImage(false, CheckFailed),
                                  resourceImage(false, NotKnown)};
        QVERIFY(marks[0] != marks[1] && marks[1] != marks[2] && marks[0] != marks[2]);
        QVERIFY(resourceImage(true, "Green") != resourceImage(true, "Gray"));
        QVERIFY(resourceImage(true, LampNotKnown) != resourceImage(true, "Gray"));
    }

    void init()
    {
        m_window = std::make_unique<AisConfiguration>(nullptr, std::make_shared<CStandInPortLister>());
        // Stopped so that nothing refreshes the pages except the receiveAndTick calls the tests
        // make.
        m_window->refreshTimer()->stop();
        m_window->secondsSource().set(1000);
        m_ui = m_window->form();
        m_feed = std::make_unique<CWindowDeviceFeed>(m_window->commSpaces()->getDeviceComm());
        // The handle is put into this detect state before any test feeds it bytes.
        handle().setDevDetectState(DEV_STATE_CONFIG_SHOWN);
    }

    void cleanup()
    {
        // The feed holds a reference into the window's device comm, so it is released first.
        m_feed.reset();
        m_window.reset();
    }

    void statusLamps_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("lamps"); // power OK, Tx time-out, error, silent mode
        QTest::addColumn<QString>("externalPower");
        // With no reply at all, every lamp shows the not-known lamp and external power shows
        // NotKnown, not Gray or Failed.
        QTest::newRow("not reported") << QByteArray()
                                      << QStringList{LampNotKnown, LampNotKnown, LampNotKnown, LampNotKnown} << NotKnown;
        QTest::newRow("all present") << QByteArray("$PQLX,R,CFG,8117,1234,1111,4")
                                     << QStringList{"Green", "Orange", "Red", "Orange"} << "0.Good";
        // Each row pairs the fourth field with the lamps. For example, "1111" gives Green, Orange,
        // Red, Orange with external power good, while "2222" turns every lamp Gray and power
        // failed.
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
        // The serial number and firmware lines are always appended unframed, after the optional
        // reply, and are checked at the end of every row.
        receiveAndTick((reply.isEmpty() ? QByteArray() : CWindowDeviceFeed::closed(reply))
                       + "S/N:(223456789)\r\nFirmware:2.00\r\n");
        const QList<QLabel*> lampLabels{m_ui->imgDiagStatusPowerOk, m_ui->imgDiagStatusTxTimeout,
                                        m_ui->imgDiagStatusError, m_ui->imgDiagStatusSilentMode};
        // Index i pairs each label with lamps[i], so the label list must keep the column's order:
        // power OK, Tx time-out, error, silent mode.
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
        // Three reports on B: the Rx B count reads 3 and the received check passes, while the
        // MMSI, fix and transmit checks stay unknown.
        QTest::newRow("received 0 and 3")
            << positionReport("!AIVDM", 'B') + positionReport("!AIVDM", 'B') + positionReport("!AIVDM", 'B')
            << QStringList{NotKnown, NotKnown, good, NotKnown} << QStringList{"0", "3", "0", "0"};
        QTest::newRow("MMSI 0") << QByteArray("MMSI:(0)\r\n") << QStringList{failed, NotKnown, NotKnown, NotKnown}
                                << QStringList{"0", "0", "0", "0"};
        // The receiver says whether the position is fixed while it is heard; an own report
        // newer than its sentences says so when it is not.
        const QByteArray fix = CWindowDeviceFeed::closed("$GPRMC,120000.00,A,4041.0724,N,07404.3279,W,0.0,,111226,,,A")
                               + CWindowDeviceFeed::closed("$GPGSA,A,3,01,02,03,04,,,,,,,,,1.8,1.2,1.5");
        // One own report and one other vessel's report, both on A, give Rx A 1 and Tx A 1, with
        // all four checks passed.
        QTest::newRow("MMSI, own report, receiver's fix")
            << QByteArray("MMSI:(235000001)\r\n") + fix + positionReport("!AIVDO", 'A') + positionReport("!AIVDM", 'A')
            << QStringList{good, good, good, good} << QStringList{"1", "0", "1", "0"};
        // A GGA fix without GSA still counts as fixed. No "!AIVDM" line is present, so the
        // received check stays NotKnown.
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
        // RMC status V marks the receiver as unfixed. That fails the GPS check even though the own
        // report carries a position.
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
        // Sets lamps and a count first, so the reset below has something to clear.
        receiveAndTick(CWindowDeviceFeed::closed("$PQLX,R,CFG,8117,1234,1111,4") + positionReport("!AIVDM", 'B'));
        QVERIFY(shownImage(m_ui->imgDiagStatusPowerOk) == resourceImage(true, "Green"));
        QCOMPARE(m_ui->lblDiagRxChBValue->text(), QStringLiteral("1"));

        // No tick follows the click, so the page must change within the click itself.
        m_ui->btnDiagRefresh->click();
        for (QLabel* lamp : {m_ui->imgDiagStatusPowerOk, m_ui->imgDiagStatusTxTimeout, m_ui->imgDiagStatusError,
                             m_ui->imgDiagStatusSilentMode})
            QVERIFY2(shownImage(lamp) == resourceImage(true, LampNotKnown), qPrintable(lamp->objectName()));
        QVERIFY(shownImage(m_ui->imgDiagCheckAisRxPos) == resourceImage(false, NotKnown));
        QCOMPARE(m_ui->lblDiagRxChBValue->text(), QStringLiteral("0"));
    }

    // Vessels rebuilt by the tick stay in the order the user chose.
    void otherVesselsKeepSortOrder()
    {
        QFile examples(QStringLiteral(AIS_REFDATA_DIR "/ais-libais/typeexamples.nmea"));
        QVERIFY(examples.open(QIODevice::ReadOnly));
        QByteArray traffic;
        for (const QByteArray& line : examples.readAll().split('\n')) {
            // Keeps only single-fragment "!AIVDM" lines. left(sum + 3) keeps the '*' and its two
            // checksum digits: a '*' at index 40 gives left(43), dropping anything after the
            // checksum before "\r\n" is added.
            const int sum = line.indexOf('*');
            if (line.startsWith("!AIVDM,1,1,") && sum > 0)
                traffic += line.left(sum + 3) + "\r\n";
        }
        receiveAndTick(traffic);
        m_window->enableConfigDisp();
        m_window->updateCurPageDisp(4);
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainOtherVessels);
        QTableView* table = m_ui->tbvwOtherVessels;
        // At least three rows are needed for the ordering loop to compare more than one pair.
        QVERIFY(table->model()->rowCount() >= 3);
        // The sort is chosen before the second tick, so the rebuilt rows must respect it.
        table->sortByColumn(0, Qt::DescendingOrder);

        receiveAndTick(traffic);
        // The MMSI column sorts as text.
        const auto mmsiAt = [table](int row) { return table->model()->index(row, 0).data().toString(); };
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // The comparison is strictly greater, so each MMSI must appear in only one row after the
        // rebuild.
        for (int row = 1; row < table->model()->rowCount(); ++row)
            QVERIFY2(mmsiAt(row - 1) > mmsiAt(row), qPrintable(mmsiAt(row)));
    }
};

// Q_OBJECT is declared in this .cpp, so the generated moc file is included here for the slots to
// be found.
QTEST_MAIN(TestMainWindowDiagnostics)
#include "tst_mainwindowdiagnostics.moc"
