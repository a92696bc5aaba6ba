#include "device/CCommSpacesManage.h"
#include "device/CWiFiAPExchangeSet.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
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

    // The list's row that shows the text as its SSID; -1 when none does.
    int rowOf(const QString& ssid) const
    {
        QAbstractItemModel* list = ui()->tbvwWiFiCfgClient->model();
        const int column = CWiFiAPExchangeSet().getCellSeqIndex(CWiFiAPExchangeSet::AP_ITEM_SSID);
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->index(row, column).data().toString() == ssid)
                return row;
        }
        return -1;
    }

    // A double click on the row's SSID, as the user joins a network.
    void doubleClickRow(int row) const
    {
        QTableView* table = ui()->tbvwWiFiCfgClient;
        const int column = CWiFiAPExchangeSet().getCellSeqIndex(CWiFiAPExchangeSet::AP_ITEM_SSID);
        const QPoint at = table->visualRect(table->model()->index(row, column)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    }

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
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(ui()->tbvwWiFiCfgClient->model()->rowCount(), rows);
        QCOMPARE(note()->isVisible(), !said.isEmpty());
        if (!said.isEmpty())
            QCOMPARE(note()->text(), said);

        // The link counts as lost once its read errors have lasted by the codec clock, which the
        // settle fixture holds still.
        m_ticks.release();
        QVERIFY(m_rig.sim().commandTaken("unplug"));
        QTRY_VERIFY_WITH_TIMEOUT(!ui()->btnCommConnt->isChecked(), WindowSimRig::WaitMs);
        QCOMPARE(ui()->tbvwWiFiCfgClient->model()->rowCount(), 0);
        QVERIFY(note()->isHidden());
    }

    // A name in UTF-8 shows as the form shows it, and a join sends the network's own bytes; a
    // network that hides its name is offered no join, and the window says why.
    void namesAsShownAndJoined()
    {
        m_boxes->reset();
        const QByteArray cafe = "Caf\xc3\xa9 Quay";
        startWithNetworks({cafe + ",0C:80:63:1A:2C:01,6,-50,NONE,", ",0C:80:63:1A:2C:02,1,-60,WPA2-PSK,hidden-pass"});
        m_boxes->reset(QMessageBox::Yes);
        ui()->rdbWiFiClient->click();
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        const int shown = rowOf(QString::fromUtf8(cafe));
        const int hidden = rowOf(QString());
        QVERIFY(shown >= 0 && hidden >= 0);

        m_boxes->reset();
        doubleClickRow(hidden);
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, QStringList{m_rig.window().view()->msgText().unjoinable});
        QVERIFY(m_ticks.tickUntilRest());
        QVERIFY(!m_rig.sim().loggedBytes("in").contains("AT+STA="));

        m_boxes->reset();
        doubleClickRow(shown);
        QVERIFY(m_ticks.tickUntilRest());
        QVERIFY(m_rig.sim().loggedBytes("in").contains("AT+STA=" + cafe + "\n"));
        QCOMPARE(QString::fromStdString(m_rig.device().getWiFiConfig().snapshot().linkedBssid),
                 QString("0C:80:63:1A:2C:01"));
        QCOMPARE(m_boxes->texts, QStringList());
    }
};

QTEST_MAIN(TestMainWindowWiFiScan)
#include "tst_mainwindowwifiscan.moc"
