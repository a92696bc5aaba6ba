/*
 * Drives the main window against the simulated transponder of each model through one whole
 * session: connect and detect, check the factory values on Home and Configuration, type new vessel
 * data, program it, disconnect, then connect again and check that the typed data is read back.
 * m_rig owns the window and the simulator, and must be started before m_ui is taken from it.
 * m_boxes answers each message box and records its title and text. It is reset before each step
 * that raises boxes, so its lists hold only that step's boxes. m_now is the simulated clock in
 * seconds that detect and tickAt move forward.
 */
#include "device/CAisSentenceHandle.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"

#include "JourneySteps.h"
#include "LogCapture.h"
#include "WindowSimRig.h"

#include <QMessageBox>
#include <QtTest>
#include <memory>

namespace {

constexpr int WaitMs = WindowSimRig::WaitMs;
// Shown beside Connect from the click until the device is identified; it is replaced by an empty
// status once the read is done.
const QString ConnectingText = QStringLiteral("Determining the AIS Device Type...");
// Shown before the first connect and again after Disconnect; both points compare against it.
const QString DisconnectedText = QStringLiteral("Click to connect the device!");

// What the user types on the Configuration page.
struct SEntered
{
    QString typedName;
    QString name;
    QString typedCallSign;
    QString callSign;
    QString vesselType;
    QList<int> dimensions;
};

// The typed forms are lower case and the expected shown forms upper case, because the fields
// upper-case what is typed. The dimensions are in A, B, C, D order to match dimensionBoxes().
const SEntered Entered{"north wind", "NORTH WIND", "ab12cd", "AB12CD", "52 = Tug", {20, 5, 3, 4}};

} // namespace

// A user's first session: the port picked, Connect pressed, the device identified and its
// configuration read; the vessel's data changed and programmed; the device connected again and
// the new data read back.
class TestJourneyProgram : public QObject
{
    Q_OBJECT

private:
    WindowSimRig m_rig;
    std::unique_ptr<BoxAnswerer> m_boxes;
    Ui::AisConfiguration* m_ui = nullptr;
    // A member, so it keeps its value between data rows; readProgramReadBack resets it to Start
    // before detecting, then adds 3 after programming and 10 before connecting again.
    int64_t m_now = WindowSimRig::Start;

    QList<QSpinBox*> dimensionBoxes() const
    {
        // The index order matches Entered.dimensions and factoryDimensions, which are compared
        // position by position.
        return {m_ui->spbxCfgVslDimA, m_ui->spbxCfgVslDimB, m_ui->spbxCfgVslDimC, m_ui->spbxCfgVslDimD};
    }

    // The Q-375's question about the Wi-Fi module's power, answered No, comes with every read.
    QStringList boxesOfRead(int model)
    {
        // Model 1 raises no box during a read, so the expected list is empty and any box it did
        // raise would fail the compare.
        return model == 2 ? QStringList{m_rig.window().view()->msgText().powerSupplyNote} : QStringList{};
    }

    void typeInto(QLineEdit* field, const QString& text)
    {
        // Select and Delete first, so the typed text replaces the old name instead of being
        // inserted into it.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    void typeInto(QSpinBox* box, int value)
    {
        // Selecting all makes the typed digits replace the current value; Enter then has the box
        // take the typed value before value() is read.
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Enter);
    }

    void checkHomeShows(const QString& name, const QString& callSign, const QString& vesselType, const QString& mmsi)
    {
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainHome);
        QCOMPARE(m_ui->lblHomeShipName->text(), name);
        QCOMPARE(m_ui->lblHomeCallSign->text(), callSign);
        QCOMPARE(m_ui->lblHomeVesselType->text(), vesselType);
        QCOMPARE(m_ui->lblHomeMmsi->text(), mmsi);
    }

    void checkConfigurationShows(const QString& name, const QString& callSign, const QString& vesselType,
                                 const QList<int>& dimensions, const QString& mmsi)
    {
        QTest::mouseClick(m_ui->btnMMConfiguration, Qt::LeftButton);
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainConfiguration);
        QCOMPARE(m_ui->edtCfgShipName->text(), name);
        QCOMPARE(m_ui->edtCfgCallSign->text(), callSign);
        QCOMPARE(m_ui->cbbxCfgVesselType->currentText(), vesselType);
        // Loops over the expected list only, so an empty list checks no box.
        for (int i = 0; i < dimensions.size(); ++i)
            QCOMPARE(dimensionBoxes()[i]->value(), dimensions[i]);
        QCOMPARE(m_ui->edtCfgMmsi->text(), mmsi);
        // Programmed once, the MMSI is not offered for change.
        QVERIFY(!m_ui->edtCfgMmsi->isEnabled());
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
        m_boxes = std::make_unique<BoxAnswerer>();
    }

    void cleanup() { QVERIFY(m_rig.stop()); }

    void readProgramReadBack_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("nmea1InputLabel");
        QTest::addColumn<QString>("factoryVesselType");
        QTest::newRow("UNIT-K-42") << 1 << "NMEA 1 Input" << "37 = Vessel-Pleasure craft";
        QTest::newRow("Q-375") << 2 << "NMEA 1" << "36 = Vessel-Sailing";
    }

    void readProgramReadBack()
    {
        QFETCH(int, model);
        QFETCH(QString, nmea1InputLabel);
        QFETCH(QString, factoryVesselType);
        const auto factory = [model](const char* key) { return JourneySteps::factoryValue(model, key); };
        m_boxes->reset(QMessageBox::No);
        QVERIFY(m_rig.start(model));
        m_ui = m_rig.ui();
        QCOMPARE(m_ui->btnCommConnt->text(), QStringLiteral("Connect"));
        QCOMPARE(m_ui->lblConntStatus->text(), DisconnectedText);
        QVERIFY(!m_ui->wgMainMenu->isEnabled());

        // Connect: the button says what it will do next, the status what is going on.
        QVERIFY(m_rig.selectSimPort());
        QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        QCOMPARE(m_ui->btnCommConnt->text(), QStringLiteral("Disconnect"));
        QCOMPARE(m_ui->lblConntStatus->text(), ConnectingText);
        // After the click the button is disabled while the port opens; it is enabled again once
        // connecting has got far enough to detect.
        QVERIFY(QTest::qWaitFor([&] { return m_ui->btnCommConnt->isEnabled(); }, WaitMs));
        QVERIFY(!m_rig.window().view()->serialPortComboBox().isEnabled());
        m_now = WindowSimRig::Start;
        QVERIFY(m_rig.detect(&m_now));

        // Identified and read: the status line is done, the pages open, Home shows the vessel.
        QCOMPARE(m_boxes->texts, boxesOfRead(model));
        QVERIFY(m_ui->lblConntStatus->text().isEmpty());
        QVERIFY(m_ui->wgMainMenu->isEnabled());
        CHECK_STEP(checkHomeShows(factory("name"), factory("callsign"), factoryVesselType, factory("mmsi")));
        QCOMPARE(m_ui->lblHomeProductSNValue->text(), factory("serial"));
        QCOMPARE(m_ui->lblHomeProductFVValue->text(), factory("firmware"));
        const QList<int> factoryDimensions{factory("a").toInt(), factory("b").toInt(), factory("c").toInt(),
                                           factory("d").toInt()};
        CHECK_STEP(checkConfigurationShows(factory("name"), factory("callsign"), factoryVesselType, factoryDimensions,
                                           factory("mmsi")));
        QCOMPARE(m_ui->lblCfgNmea1Input->text(), nmea1InputLabel);

        // The user's changes; name and call sign are upper-cased as typed.
        typeInto(m_ui->edtCfgShipName, Entered.typedName);
        typeInto(m_ui->edtCfgCallSign, Entered.typedCallSign);
        QCOMPARE(m_ui->edtCfgShipName->text(), Entered.name);
        QCOMPARE(m_ui->edtCfgCallSign->text(), Entered.callSign);
        QVERIFY(JourneySteps::pickFromList(m_ui->cbbxCfgVesselType, Entered.vesselType));
        for (int i = 0; i < Entered.dimensions.size(); ++i) {
            typeInto(dimensionBoxes()[i], Entered.dimensions[i]);
            QCOMPARE(dimensionBoxes()[i]->value(), Entered.dimensions[i]);
        }

        // Yes is the answer to the "Save settings to device?" box that Program Device raises.
        m_boxes->reset(QMessageBox::Yes);
        // Counted before the click, so that the wait below ends only on a read-back answer that
        // follows this programming.
        const uint32_t dumps = m_rig.handle().dumpEnds();
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->titles, QStringList{"Configuration"});
        QCOMPARE(m_boxes->texts, QStringList{"Save settings to device?"});
        // The user waits while the device takes the settings and its answer to the read-back
        // comes in whole.
        QVERIFY(QTest::qWaitFor([&] { return m_rig.handle().dumpEnds() > dumps; }, WaitMs));
        // Three simulated seconds after the answer, the window reports the result; the
        // confirmation is the second box, after the question at index 0. value(1) yields an empty
        // string if it never came, so the compare fails instead of reading out of range.
        m_now += 3;
        m_rig.tickAt(m_now);
        QCOMPARE(m_boxes->texts.value(1), QStringLiteral("The device took the settings."));
        CHECK_STEP(checkConfigurationShows(Entered.name, Entered.callSign, Entered.vesselType, Entered.dimensions,
                                           factory("mmsi")));

        // Disconnect: the window forgets the device.
        QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return m_ui->btnCommConnt->isEnabled(); }, WaitMs));
        QVERIFY(!m_ui->btnCommConnt->isChecked());
        QCOMPARE(m_ui->btnCommConnt->text(), QStringLiteral("Connect"));
        QCOMPARE(m_ui->lblConntStatus->text(), DisconnectedText);
        QVERIFY(!m_ui->wgMainMenu->isEnabled());
        // Disconnecting empties every Home label, so all four expected values are empty strings.
        CHECK_STEP(checkHomeShows(QString(), QString(), QString(), QString()));

        // Connect again: the device answers with what was programmed.
        m_boxes->reset(QMessageBox::No);
        m_now += 10;
        QVERIFY(JourneySteps::connectAndRead(m_rig, &m_now));
        QCOMPARE(m_boxes->texts, boxesOfRead(model));
        QVERIFY(m_ui->lblConntStatus->text().isEmpty());
        // The MMSI is not typed on the page, so the device still reports the factory value after
        // programming.
        CHECK_STEP(checkHomeShows(Entered.name, Entered.callSign, Entered.vesselType, factory("mmsi")));
        CHECK_STEP(checkConfigurationShows(Entered.name, Entered.callSign, Entered.vesselType, Entered.dimensions,
                                           factory("mmsi")));
    }
};

QTEST_MAIN(TestJourneyProgram)
#include "tst_journeyprogram.moc"
