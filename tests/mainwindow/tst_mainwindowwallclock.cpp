#include "device/CCommSpacesManage.h"
#include "device/DeviceQueryPlan.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "support/PortalTime.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "SimLinkSettle.h"
#include "ProgramDeviceRig.h"
#include "WiFiRestTicker.h"

#include <QScopeGuard>
#include <QtTest>

namespace {

// What runs while the computer's clock is stepped.
enum SCENE : int
{
    DETECTION = 0,          // the probe answered, the model not yet read
    READ_AFTER_CONNECT = 1, // the read's queries gone
    READ_BACK = 2,          // Program Device's read-back under way
    WIFI_JOB = 3,           // the Wi-Fi module's first read
    LONG_SILENCE = 4,       // the device quiet for longer than the line beside Connect waits
    VESSEL_AGES = 5,        // the Other Vessels page's report ages
};

constexpr int UnitK42 = 1;
constexpr int Q375 = 2;
constexpr int64_t Hour = 3600;

} // namespace

Q_DECLARE_METATYPE(SCENE)

// Every wait, limit and age of the window runs on the steady clock: a step of the computer's
// clock by an hour either way, as a time sync does when a laptop joins a network, changes no
// outcome and no age. Against the simulated transponder, on the window's seconds.
class TestMainWindowWallClock : public QObject, public ProgramDeviceRig
{
    Q_OBJECT

private:
    // Ticks at the next second, as often as it takes, until the predicate holds.
    bool tickOnUntil(const std::function<bool()>& done)
    {
        ++m_now;
        return QTest::qWaitFor(
            [&] {
                m_rig.tickAt(m_now);
                return done();
            },
            WaitMs);
    }

    // The report ages the Other Vessels table shows, in seconds.
    QList<int> reportAges()
    {
        QList<int> ages;
        const QAbstractItemModel* table = m_ui->tbvwOtherVessels->model();
        int column = 0;
        while (column < table->columnCount()
               && !table->headerData(column, Qt::Horizontal).toString().startsWith(QStringLiteral("Report Age")))
            ++column;
        for (int row = 0; row < table->rowCount(); ++row)
            ages << table->index(row, column).data().toString().toInt();
        return ages;
    }

private slots:
    void initTestCase() { LogCapture::start(); }

    void cleanup()
    {
        Portal::Time::ClearWallClockStep();
        Portal::Time::ClearFakeClock();
        QVERIFY(m_rig.stop());
    }

    void stepOfThePcClock_data()
    {
        QTest::addColumn<SCENE>("scene");
        QTest::addColumn<int64_t>("step");
        const QList<QPair<const char*, SCENE>> scenes = {
            {"detection", DETECTION}, {"read after Connect", READ_AFTER_CONNECT},
            {"read-back", READ_BACK}, {"Wi-Fi job", WIFI_JOB},
            {"long silence", LONG_SILENCE}, {"Other Vessels ages", VESSEL_AGES}};
        for (const auto& scene : scenes) {
            QTest::newRow(QByteArray(scene.first) + ", +1 h") << scene.second << Hour;
            QTest::newRow(QByteArray(scene.first) + ", -1 h") << scene.second << -Hour;
        }
    }

    void stepOfThePcClock()
    {
        QFETCH(SCENE, scene);
        QFETCH(int64_t, step);
        const auto stepClock = [step] { Portal::Time::StepWallClock(step); };
        const SMsgTextResource* text = nullptr;
        switch (scene) {
        case DETECTION:
        case READ_AFTER_CONNECT: {
            m_boxes->reset(QMessageBox::No);
            QVERIFY(m_rig.connectSim(UnitK42));
            m_window = &m_rig.window();
            m_ui = m_rig.ui();
            m_now = WindowSimRig::Start;
            m_rig.tickAt(m_now);
            QVERIFY(QTest::qWaitFor([&] { return m_rig.state() == DEV_STATE_MODEL_KNOWN; }, WaitMs));
            if (scene == DETECTION)
                stepClock();
            m_rig.tickAt(m_now += 5);
            QVERIFY(m_window->isReading());
            if (scene == READ_AFTER_CONNECT)
                stepClock();
            // Read whole within its limit, as a device that answered at once.
            QVERIFY(tickOnUntil([&] { return m_rig.state() == DEV_STATE_CONFIG_SHOWN; }));
            QVERIFY(shown().isRead(DeviceQuery::replyValues(MACHINE_UNIT_K_42)));
            QVERIFY(m_boxes->texts.isEmpty());
            break;
        }
        case READ_BACK: {
            QVERIFY(readDevice(UnitK42));
            m_ui->edtCfgShipName->setText(QStringLiteral("STEPPED"));
            programDevice(QMessageBox::Yes);
            QVERIFY(m_window->isReading());
            stepClock();
            QVERIFY(tickOnUntil([&] { return !m_window->isExchangeUnderWay(); }));
            QCOMPARE(m_boxes->texts.value(1), QStringLiteral("The device took the settings."));
            QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("STEPPED"));
            break;
        }
        case WIFI_JOB: {
            m_boxes->reset(QMessageBox::Ok);
            QVERIFY(m_rig.connectSim(Q375));
            m_window = &m_rig.window();
            m_ui = m_rig.ui();
            WiFiRestTicker ticks(m_rig);
            QVERIFY(ticks.detectFrom(WindowSimRig::Start));
            QVERIFY(!ticks.atRest());
            stepClock();
            QVERIFY(ticks.tickUntilRest());
            QVERIFY(m_rig.device().getWiFiConfig().infoReadOnce);
            QCOMPARE(m_boxes->texts, QStringList{m_window->view()->msgText().powerSupplyNote});
            break;
        }
        case LONG_SILENCE: {
            QVERIFY(readDevice(UnitK42));
            text = &m_window->view()->msgText();
            DeviceFixture::SimLinkSettle settle(m_rig.device(), m_rig.sim(),
                                                DeviceFixture::SimLinkSettle::CLOCK_SET_BY_TEST);
            QVERIFY(settle.wait(WaitMs));
            QVERIFY(m_rig.sim().commandTaken("silence on"));
            // The last byte in; from here the steady clock is the test's.
            QVERIFY(settle.wait(WaitMs));
            const uint64_t lastByte = uint64_t(m_rig.device().getLink()->getLastRxClock());
            const auto quietFor = [&](int64_t seconds) {
                Portal::Time::SetFakeClock(lastByte + uint64_t(seconds * Portal::Time::MsPerSecond));
                m_rig.tickAt(m_now += seconds);
                return m_ui->lblConntStatus->text();
            };
            stepClock();
            // Not said before its wait on the steady clock, whatever the computer's clock says.
            QCOMPARE(quietFor(9), QString());
            // Said after it, with the time of the last byte by the computer's clock as it read
            // when the byte came, and said to be so.
            const QDateTime byPcClock =
                QDateTime::fromSecsSinceEpoch(m_rig.device().getLink()->getLastRxTime(), Qt::UTC);
            QCOMPARE(quietFor(11), text->deviceSilent.arg(byPcClock.toString(QStringLiteral("hh:mm:ss"))));
            QVERIFY(text->deviceSilent.contains(QStringLiteral("(PC clock)")));
            QVERIFY(m_ui->btnCommConnt->isChecked());
            break;
        }
        case VESSEL_AGES: {
            QVERIFY(readDevice(UnitK42));
            m_window->updateCurPageDisp(AisConfiguration::PAGE_OTHER_VESSELS);
            QVERIFY(tickOnUntil([&] { return reportAges().size() >= 3; }));
            stepClock();
            m_rig.tickAt(++m_now);
            const QList<int> ages = reportAges();
            QVERIFY(ages.size() >= 3);
            // Heard within the last seconds: neither an hour old nor counting down.
            for (const int age : ages)
                QVERIFY2(age >= 0 && age < 60, qPrintable(QString::number(age)));
            break;
        }
        }
    }
};

QTEST_MAIN(TestMainWindowWallClock)
#include "tst_mainwindowwallclock.moc"
