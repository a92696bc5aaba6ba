#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"

#include "WiFiRestTicker.h"
#include "WindowSimRig.h"

#include <QtTest>
#include <memory>

// The Wi-Fi page's scan list on the simulated Q-375 whose scans find the networks the test
// gives it: many, or with long names. The list shows what the scan reply held, and the page
// says when that was not all.
class TestMainWindowWiFiScan : public QObject
{
    Q_OBJECT

private:
    WindowSimRig m_rig;
    WiFiRestTicker m_ticks{m_rig};
    std::unique_ptr<BoxAnswerer> m_boxes;
    QTemporaryDir m_files;

    Ui::AisConfiguration* ui() const { return m_rig.ui(); }
    QLabel* note() const { return ui()->lblWiFiScanNote; }

    // The simulator's scans find these networks; connected, detected, the power notice answered
    // and the first query at rest, the Wi-Fi page shown.
    void startWithNetworks(const QByteArrayList& networks)
    {
        const QString file = m_files.filePath("access-points.txt");
        QVERIFY(TestEnv::SimProcess::writeAccessPoints(file, networks));
        QVERIFY(m_rig.connectSim(2, {"--access-points", file}));
        QVERIFY(m_ticks.detectFrom(WindowSimRig::Start));
        QVERIFY(m_ticks.tickUntilRest());
        m_rig.window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        QCOMPARE(ui()->tbwgMain->currentWidget(), ui()->tabMainWiFi);
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        QVERIFY(m_files.isValid());
        m_boxes = std::make_unique<BoxAnswerer>();
    }

    void cleanup()
    {
        m_ticks.release();
        QVERIFY(m_rig.stop());
    }

    void cutListIsSaid_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("nameLength");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("said"); // empty: the page says nothing
        QTest::newRow("150 networks") << 150 << 10 << 150 << QString();
        QTest::newRow("250 networks")
            << 250 << 10 << 198 << "Only 198 networks are listed: the scan found more than the list can hold.";
        QTest::newRow("names of 10 kB")
            << 3 << 10000 << 1 << "Only 1 network is listed: the scan found more than the list can hold.";
    }

    // Client mode by its radio, which scans; the list goes with a lost link, and its note with it.
    void cutListIsSaid()
    {
        QFETCH(int, count);
        QFETCH(int, nameLength);
        QFETCH(int, rows);
        QFETCH(QString, said);
        m_boxes->reset();
        startWithNetworks(TestEnv::SimProcess::numberedAccessPoints(count, nameLength));

        m_boxes->reset(QMessageBox::Yes);
        ui()->rdbWiFiClient->click();
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(ui()->tbvwWiFiCfgClient->model()->rowCount(), rows);
        QCOMPARE(note()->isVisible(), !said.isEmpty());
        if (!said.isEmpty())
            QCOMPARE(note()->text(), said);

        // The link counts as lost once its read errors have lasted by the codec clock, which the
        // settle fixture holds still.
        m_ticks.release();
        m_rig.sim().command("unplug");
        QTRY_VERIFY_WITH_TIMEOUT(!ui()->btnCommConnt->isChecked(), WindowSimRig::WaitMs);
        QCOMPARE(ui()->tbvwWiFiCfgClient->model()->rowCount(), 0);
        QVERIFY(note()->isHidden());
    }
};

QTEST_MAIN(TestMainWindowWiFiScan)
#include "tst_mainwindowwifiscan.moc"
