#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"
#include "support/PortalTime.h"
#include "ui_AisConfiguration.h"
#include "widgets/ModSatelliteMap.h"

#include "DeviceFixture.h"
#include "SimProcess.h"
#include "SkySymbols.h"
#include "StandInMsgBoxShower.h"
#include "StandInPortLister.h"
#include "WindowDeviceFeed.h"

#include <QtTest>
#include <memory>

namespace {

constexpr int UnitK42 = 1;
constexpr int Q375 = 2;
constexpr int64_t WindowStart = 100000;
constexpr uint64_t ClockStartSeconds = 4000000;
constexpr int TrafficSeconds = 20;

QByteArray joined(const QByteArrayList& lines)
{
    return lines.join("\r\n") + "\r\n";
}

} // namespace

// Everything learned from a device lives in one session, which a new device starts afresh: a
// Q-375 read and heard, then a UNIT-K-42 behind the same open port answering a version query
// typed on Serial Data. Through the window's own link, the test standing in for the port.
class TestMainWindowSession : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AisConfiguration> m_window;
    std::unique_ptr<CWindowDeviceFeed> m_feed;
    std::shared_ptr<CStandInMsgBoxShower> m_boxes;
    Ui::AisConfiguration* m_ui = nullptr;
    int64_t m_second = 0;

    CDeviceComm& device() { return m_window->commSpaces()->getDeviceComm(); }
    CAisSentenceHandle& handle() { return device().getSentenceHandle(); }

    void tick()
    {
        ++m_second;
        Portal::Time::SetFakeClock((ClockStartSeconds + uint64_t(m_second)) * 1000);
        m_window->secondsSource().set(WindowStart + m_second);
        m_window->onTimerRefresh();
    }

    // The window's queries go out; the device answers them with its transcript.
    void answer(const QByteArrayList& replies)
    {
        QVERIFY(m_feed->sendQueued(m_window->commSpaces()->nextTicket() - 1,
                                   (ClockStartSeconds + uint64_t(m_second)) * 1000));
        m_feed->receive(joined(replies));
    }

    // The device detected and read, as after Connect.
    void read(const QByteArrayList& replies)
    {
        handle().setDevDetectState(DEV_STATE_LINK_SAVED);
        tick();
        answer(replies.mid(0, 1));
        for (int i = 0; i < 5; ++i)
            tick();
        answer(replies.mid(1));
        tick();
        QCOMPARE(handle().getDevDetectState(), DEV_STATE_CONFIG_SHOWN);
    }

    // What the pages show of the device, as a user reads them.
    QStringList shown()
    {
        const QAbstractItemModel* vessels = m_ui->tbvwOtherVessels->model();
        return {m_ui->lblDiagRxChAValue->text() + '/' + m_ui->lblDiagRxChBValue->text(),
                m_ui->lblDiagTxChAValue->text() + '/' + m_ui->lblDiagTxChBValue->text(),
                m_ui->lblSatelliteFixText->text(),
                m_ui->lblSatelliteLatText->text(),
                QString::number(shownSkySymbols(m_window->view()->satelliteMap())),
                QString::number(vessels->rowCount()),
                m_ui->edtCfgMmsi->text(),
                m_ui->edtCfgShipName->text(),
                m_ui->lblDiagProductSNValue->text()};
    }

private slots:
    void initTestCase() { Resources::registerCollections(); }

    void init()
    {
        m_window = std::make_unique<AisConfiguration>(nullptr, std::make_shared<CStandInPortLister>());
        m_window->refreshTimer()->stop();
        m_ui = m_window->form();
        m_boxes = std::make_shared<CStandInMsgBoxShower>();
        m_window->setMsgBoxShower(m_boxes);
        m_feed = std::make_unique<CWindowDeviceFeed>(device());
        m_ui->btnCommConnt->setChecked(true);
        // The Q-375's power notice answered before: no box between the ticks.
        device().getWiFiConfig().powerNoticeShown = true;
        m_second = 0;
    }

    void cleanup()
    {
        m_feed.reset();
        m_window.reset();
        Portal::Time::ClearFakeClock();
    }

    void swapBehindTheOpenPort()
    {
        const QList<QByteArrayList> traffic =
            TestEnv::SimProcess::printedTraffic({"--model", QString::number(Q375)}, TrafficSeconds);
        QCOMPARE(traffic.size(), TrafficSeconds);
        read(DeviceFixture::transcriptLines(Q375));
        m_window->enableConfigDisp();
        for (const QByteArrayList& second : traffic) {
            m_feed->receive(joined(second));
            tick();
        }
        const QStringList first = shown();
        // Heard and read: counts, a fix, a sky, vessels and the configuration.
        QVERIFY2(first[0] != "0/0" && first[2] == "3D" && first[4] != "0" && first[5] != "0" && !first[6].isEmpty(),
                 qPrintable(first.join(" | ")));

        // Another device answers the version query typed on Serial Data.
        const QByteArrayList other = DeviceFixture::transcriptLines(UnitK42);
        m_ui->edtSendCommand->setText(QStringLiteral("$AIAIQ,VER*3C"));
        m_ui->btnSendCommand->click();
        answer(other.mid(0, 1));
        tick();
        QCOMPARE(handle().getMachineType(), MACHINE_UNIT_K_42);
        const QStringList swapped = shown();
        const QStringList nothing{"0/0", "0/0", "--", "--", "0", "0", "", "", ""};
        QCOMPARE(swapped, nothing);
        QVERIFY(!handle().isHostPosFixed());
        QCOMPARE(handle().getShownConfig().statusFlags[CSensorConfig::STATUS_POWER_OK],
                 CSensorConfig::StatusNotReported);
        QVERIFY(!device().getWiFiConfig().powerNoticeShown);

        // Read before anything can be written: its own values, none of the other's.
        for (int i = 0; i < 5; ++i)
            tick();
        answer(other.mid(1));
        tick();
        QCOMPARE(handle().getDevDetectState(), DEV_STATE_CONFIG_SHOWN);
        QCOMPARE(m_ui->edtCfgMmsi->text(), QStringLiteral("123456789"));
    }
};

QTEST_MAIN(TestMainWindowSession)
#include "tst_mainwindowsession.moc"
