#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/ports/ExtraPorts.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"

#include "JourneySteps.h"
#include "LogCapture.h"
#include "SkySymbols.h"
#include "WindowSimRig.h"

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

namespace {

constexpr int WaitMs = WindowSimRig::WaitMs;

} // namespace

// The cable pulled while the device talks, then plugged in again: the window says the link is
// gone, shows nothing of the lost device, and connects to it again when asked.
class TestJourneyUnplug : public QObject
{
    Q_OBJECT

private:
    WindowSimRig m_rig;
    std::unique_ptr<BoxAnswerer> m_boxes;
    Ui::AisConfiguration* m_ui = nullptr;
    int64_t m_now = WindowSimRig::Start;

    int vesselRows() const { return m_ui->tbvwOtherVessels->model()->rowCount(); }
    int homeVesselRows() const { return m_ui->tbvwHomeOtherVessels->model()->rowCount(); }
    int homeSatellites() const { return shownSkySymbols(m_ui->gpvwHomeSatelliteMap->scene()); }

    // Ticks the window's seconds until the device's traffic shows on Home.
    bool trafficShown()
    {
        return QTest::qWaitFor(
            [&] {
                m_rig.tickAt(++m_now);
                return homeVesselRows() > 0 && homeSatellites() > 0 && !m_ui->txbwSerialRx->toPlainText().isEmpty();
            },
            WaitMs);
    }

    // The cable pulled: true once the window released its Connect button.
    bool unplug()
    {
        return m_rig.sim().commandTaken("unplug")
               && QTest::qWaitFor([&] { return !m_ui->btnCommConnt->isChecked(); }, WaitMs);
    }

    // Beside Connect: the port, the time the link went and what to check.
    bool linkLostSaid(const QString& port) const
    {
        const QRegularExpression said(QRegularExpression::escape("Lost " + port + " at ")
                                      + "\\d\\d:\\d\\d:\\d\\d UTC \\(PC clock\\)\\. Check the cable and the device's power\\.");
        return said.match(m_ui->lblConntStatus->text()).hasMatch();
    }

    // The device plugged in again: the system gives it a new port, which the window lists.
    bool replug(int model)
    {
        if (!m_rig.sim().stop() || !m_rig.sim().start({"--model", QString::number(model)}))
            return false;
        qputenv(ExtraPortsVariable, m_rig.sim().devicePath().toLocal8Bit());
        m_now += 10;
        return true;
    }

    void checkNothingOfTheDevice()
    {
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainHome);
        for (QLabel* label : {m_ui->lblHomeShipName, m_ui->lblHomeCallSign, m_ui->lblHomeMmsi, m_ui->lblHomeVesselType,
                              m_ui->lblHomeProductSNValue, m_ui->lblHomeProductFVValue})
            QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName() + ": " + label->text()));
        QCOMPARE(homeVesselRows(), 0);
        QCOMPARE(vesselRows(), 0);
        QCOMPARE(homeSatellites(), 0);
        QVERIFY(m_ui->txbwSerialRx->toPlainText().isEmpty());
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
        m_boxes = std::make_unique<BoxAnswerer>();
    }

    void cleanup() { QVERIFY(m_rig.stop()); }

    void unplugAndReplug_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("replugged");
        QTest::addColumn<QString>("nmea1InputLabel");
        QTest::newRow("UNIT-K-42 again") << 1 << 1 << "NMEA 1 Input";
        QTest::newRow("Q-375 again") << 2 << 2 << "NMEA 1";
        QTest::newRow("Q-375, then UNIT-K-42") << 2 << 1 << "NMEA 1 Input";
        QTest::newRow("UNIT-K-42, then Q-375") << 1 << 2 << "NMEA 1";
    }

    // The user watches Other Vessels when the cable comes out, then plugs in the same device or
    // another one.
    void unplugAndReplug()
    {
        QFETCH(int, model);
        QFETCH(int, replugged);
        QFETCH(QString, nmea1InputLabel);
        // The Q-375's Wi-Fi power question is answered No.
        m_boxes->reset(QMessageBox::No);
        QVERIFY(m_rig.start(model));
        m_ui = m_rig.ui();
        m_now = WindowSimRig::Start;
        QVERIFY(JourneySteps::connectAndRead(m_rig, &m_now));
        QCOMPARE(m_ui->lblHomeShipName->text(), JourneySteps::factoryValue(model, "name"));
        QVERIFY(trafficShown());
        // A name typed and not programmed is not kept for the device plugged in next.
        QTest::mouseClick(m_ui->btnMMConfiguration, Qt::LeftButton);
        m_ui->edtCfgShipName->selectAll();
        QTest::keyClicks(m_ui->edtCfgShipName, "not programmed");
        QTest::mouseClick(m_ui->btnMMOtherVessels, Qt::LeftButton);
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainOtherVessels);
        QVERIFY(vesselRows() > 0);

        // Pulled mid-traffic: the window goes back Home and offers Connect and the port list
        // again; no box stops the user, the line beside Connect says what happened.
        m_boxes->reset(QMessageBox::No);
        const QString port = m_rig.sim().devicePath();
        QVERIFY(unplug());
        QVERIFY(m_ui->btnCommConnt->isEnabled());
        QCOMPARE(m_ui->btnCommConnt->text(), QStringLiteral("Connect"));
        QVERIFY2(linkLostSaid(port), qPrintable(m_ui->lblConntStatus->text()));
        QVERIFY(m_rig.window().view()->serialPortComboBox().isEnabled());
        QVERIFY(!m_ui->wgMainMenu->isEnabled());
        QVERIFY(m_boxes->texts.isEmpty());
        CHECK_STEP(checkNothingOfTheDevice());

        // Seconds go by unplugged: nothing of the lost device comes back.
        for (int second = 0; second < 5; ++second)
            m_rig.tickAt(++m_now);
        CHECK_STEP(checkNothingOfTheDevice());

        // Plugged in, the device gets a new port; the user picks it and connects.
        QVERIFY(replug(replugged));
        QVERIFY(JourneySteps::connectAndRead(m_rig, &m_now));
        QVERIFY(m_ui->lblConntStatus->text().isEmpty());
        QCOMPARE(m_ui->lblHomeShipName->text(), JourneySteps::factoryValue(replugged, "name"));
        QCOMPARE(m_ui->lblHomeMmsi->text(), JourneySteps::factoryValue(replugged, "mmsi"));
        QCOMPARE(m_ui->lblHomeProductSNValue->text(), JourneySteps::factoryValue(replugged, "serial"));
        QVERIFY(trafficShown());
        QTest::mouseClick(m_ui->btnMMOtherVessels, Qt::LeftButton);
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainOtherVessels);
        QVERIFY(vesselRows() > 0);

        // The Configuration page is laid out for the device now plugged in.
        QTest::mouseClick(m_ui->btnMMConfiguration, Qt::LeftButton);
        QCOMPARE(m_ui->edtCfgShipName->text(), JourneySteps::factoryValue(replugged, "name"));
        QCOMPARE(m_ui->lblCfgNmea1Input->text(), nmea1InputLabel);
        QCOMPARE(m_ui->cbbxCfgNmea2Input->isVisible(), replugged == 1);
    }

    // Pulled while the window still asks the device what it is: the next device is identified.
    void unplugWhileIdentifying()
    {
        m_boxes->reset(QMessageBox::No);
        QVERIFY(m_rig.start(1, {"--silence"}));
        m_ui = m_rig.ui();
        QVERIFY(m_rig.selectSimPort());
        QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return m_ui->btnCommConnt->isEnabled(); }, WaitMs));
        m_now = WindowSimRig::Start;
        for (int second = 0; second < 6; ++second)
            m_rig.tickAt(++m_now);
        QVERIFY(m_rig.sim().waitForLog("in", "$AIAIQ,VER", WaitMs));
        QCOMPARE(m_ui->lblConntStatus->text(), QStringLiteral("Determining the AIS Device Type..."));

        const QString port = m_rig.sim().devicePath();
        QVERIFY(unplug());
        QVERIFY(m_ui->btnCommConnt->isEnabled());
        QVERIFY2(linkLostSaid(port), qPrintable(m_ui->lblConntStatus->text()));
        CHECK_STEP(checkNothingOfTheDevice());

        QVERIFY(replug(2));
        QVERIFY(JourneySteps::connectAndRead(m_rig, &m_now));
        QCOMPARE(m_ui->lblHomeShipName->text(), JourneySteps::factoryValue(2, "name"));
        QCOMPARE(m_ui->lblCfgNmea1Input->text(), QStringLiteral("NMEA 1"));
    }

    // Pulled just after Program Device was answered Yes: nothing breaks, the device is read
    // again once back.
    void unplugWhileProgramming()
    {
        m_boxes->reset(QMessageBox::No);
        QVERIFY(m_rig.start(1));
        m_ui = m_rig.ui();
        m_now = WindowSimRig::Start;
        QVERIFY(JourneySteps::connectAndRead(m_rig, &m_now));
        QTest::mouseClick(m_ui->btnMMConfiguration, Qt::LeftButton);
        m_ui->edtCfgShipName->selectAll();
        QTest::keyClicks(m_ui->edtCfgShipName, "half written");
        m_boxes->reset(QMessageBox::Yes);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        QCOMPARE(m_boxes->texts, QStringList{"Save settings to device?"});
        // Pulled once the series has begun: the device has said who it is by then.
        QVERIFY(m_rig.sim().waitForLog("in", "$ECSSD", WaitMs));
        QVERIFY(unplug());
        for (int second = 0; second < 5; ++second)
            m_rig.tickAt(++m_now);
        CHECK_STEP(checkNothingOfTheDevice());
        QCOMPARE(m_boxes->texts.value(1), QStringLiteral("The link to the device was lost while programming: it may "
                                                         "not have taken the settings."));

        QVERIFY(replug(1));
        m_boxes->reset(QMessageBox::No);
        QVERIFY(JourneySteps::connectAndRead(m_rig, &m_now));
        QCOMPARE(m_ui->lblHomeShipName->text(), JourneySteps::factoryValue(1, "name"));
        QVERIFY(m_boxes->texts.isEmpty());
        // The page shows the device again, not what was typed for the one pulled.
        QTest::mouseClick(m_ui->btnMMConfiguration, Qt::LeftButton);
        QCOMPARE(m_ui->edtCfgShipName->text(), JourneySteps::factoryValue(1, "name"));
    }

    // Pulled while the Q-375's Wi-Fi power question is on screen, answered Ok afterwards: the
    // answer was for the device that is gone. The next one asks again, and its No stands.
    void unplugWhilePowerQuestionOpen()
    {
        // The box is answered here, late; the usual answerer comes back however the test ends.
        m_boxes.reset();
        const auto answererBack = qScopeGuard([this] { m_boxes = std::make_unique<BoxAnswerer>(); });
        QVERIFY(m_rig.start(2));
        m_ui = m_rig.ui();
        bool pulled = false;
        bool lossMissed = false;
        QDeadlineTimer lossDeadline;
        QTimer pull;
        pull.setInterval(20);
        connect(&pull, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (!pulled) {
                pulled = true;
                m_rig.sim().command("unplug");
                lossDeadline.setRemainingTime(WindowSimRig::WaitMs);
            } else if (!m_ui->btnCommConnt->isChecked()) {
                box->button(QMessageBox::Ok)->click();
            } else if (lossDeadline.hasExpired()) {
                // Never left open: the test fails on the loss not seen.
                lossMissed = true;
                box->button(QMessageBox::Ok)->click();
            }
        });
        pull.start();
        m_now = WindowSimRig::Start;
        QVERIFY(JourneySteps::connectAndDetect(m_rig, &m_now));
        // The question stands open over the window; pulled, and answered once the loss shows.
        QTRY_VERIFY_WITH_TIMEOUT(pulled && m_rig.window().msgBoxes().isIdle(), 3 * WindowSimRig::WaitMs);
        pull.stop();
        m_boxes = std::make_unique<BoxAnswerer>();
        QVERIFY(pulled);
        QVERIFY2(!lossMissed, "the lost port was not seen while the box was open");
        QVERIFY(!m_ui->btnCommConnt->isChecked());
        CHECK_STEP(checkNothingOfTheDevice());
        QVERIFY(!m_ui->btnMMWiFi->isVisible());

        QVERIFY(replug(2));
        m_boxes->reset(QMessageBox::No);
        QVERIFY(JourneySteps::connectAndRead(m_rig, &m_now));
        QCOMPARE(m_boxes->texts, QStringList{m_rig.window().view()->msgText().powerSupplyNote});
        QVERIFY(m_ui->wgMainMenu->isEnabled());
        QVERIFY(!m_ui->btnMMWiFi->isVisible());
        QVERIFY(!m_ui->wgHomeWiFi->isVisible());
    }
};

QTEST_MAIN(TestJourneyUnplug)
#include "tst_journeyunplug.moc"
