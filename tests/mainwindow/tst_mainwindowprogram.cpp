#include "device/CCommSpacesManage.h"
#include "device/DeviceSettings.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "WindowSimRig.h"

#include <QMessageBox>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int WaitMs = WindowSimRig::WaitMs;
const QStringList WithoutMmsi{"--mmsi", "0"};

// Changes the record the page shows before it is shown again.
using RecordEdit = std::function<void(CSensorConfig&)>;

enum REFUSAL : int
{
    REFUSAL_NONE,
    REFUSAL_NAME,
    REFUSAL_CALL_SIGN,
    REFUSAL_MMSI,
    REFUSAL_BAUD,
};

} // namespace

Q_DECLARE_METATYPE(RecordEdit)

namespace {

// Types each character as a key press that carries it, as a keyboard or input method would;
// QTest's key clicks take Latin-1 only.
void typeText(QWidget* field, const QString& text)
{
    for (const uint codePoint : text.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&codePoint, 1));
        QApplication::sendEvent(field, &press);
    }
}

// Whether the field shows a value as not read: nothing the user could take for the device's.
bool showsNotRead(QWidget* field)
{
    const QString notRead = QStringLiteral("N/A");
    if (const auto* list = qobject_cast<QComboBox*>(field))
        return list->currentIndex() == -1 && list->placeholderText() == notRead;
    if (const auto* spin = qobject_cast<QSpinBox*>(field))
        return spin->text() == notRead;
    if (const auto* check = qobject_cast<QCheckBox*>(field))
        return check->checkState() == Qt::PartiallyChecked;
    const auto* edit = qobject_cast<QLineEdit*>(field);
    return edit && edit->text().isEmpty() && edit->placeholderText() == notRead;
}

// A list's position, a spin box's value, an edit's text; a switch is clicked.
void choose(QWidget* field, const QString& choice)
{
    if (auto* list = qobject_cast<QComboBox*>(field))
        list->setCurrentIndex(choice.toInt());
    else if (auto* spin = qobject_cast<QSpinBox*>(field))
        spin->setValue(choice.toInt());
    else if (auto* check = qobject_cast<QCheckBox*>(field))
        check->click();
    else {
        qobject_cast<QLineEdit*>(field)->selectAll();
        QTest::keyClicks(field, choice);
    }
}

QString notReadRefusal(const QString& name)
{
    return QStringLiteral("Nothing was sent: these fields were not read from the device. Choose a value for each: "
                          "“%1”")
        .arg(name);
}

QString unconfirmedOutcome(const QString& names)
{
    return QStringLiteral("The read-back did not confirm these settings: ") + names;
}

// The fields of the Configuration page that show the model's values.
QStringList valueFields(int model)
{
    QStringList fields{"edtCfgShipName",       "edtCfgCallSign",       "edtCfgMmsi",        "cbbxCfgVesselType",
                       "spbxCfgVslDimA",       "spbxCfgVslDimB",       "spbxCfgVslDimC",    "spbxCfgVslDimD",
                       "cbbxCfgDscMonitoring", "cbbxCfgGpsUpdateRate", "cbbxCfgGpsMode",    "cbbxCfgAlrSentence",
                       "cbbxCfgNmea1Input",    "cbbxCfgNmea1Output"};
    if (model == 1)
        fields << "cbbxCfgNmea2Input" << "cbbxCfgNmea2Output";
    else
        fields << "cbbxCfgNMEADevInst" << "chbxCfgMsg27";
    return fields;
}

// What Program Device sends to the factory UNIT-K-42 with its general settings, then its
// read-back.
QByteArrayList unitK42Series(const QByteArray& settings)
{
    return {"$ECSSD,SIMK042,SIM SEAGULL,8,4,2,3,,", "$ECVSD,37,,,,,,,,",   "$PDBG,101," + settings + ",",
            "$PQLX,C,CFG,108,6,0,",                 "$PDBG,42,5,40,2,39,6,38,5,", "$PQLX,Q,CFG,8117,,,",
            "$PQLX,Q,CFG,108,,,",                   "$PQLX,Q,CFG,183,,,",   "$PTST,,,,,16"};
}

// What Program Device sends to the factory Q-375 with the name, ALR value, instance and property
// sentences given, then its read-back.
QByteArrayList q375Series(const QByteArray& name, const QByteArray& alr, const QByteArray& instance,
                          const QByteArrayList& properties)
{
    return QByteArrayList{"$ECSSD,SIMQ375," + name + ",12,3,2,2,,", "$ECVSD,36,,,,,,,,",
                          "$PDBG,101,0,50,0,51,1,703,5,",           "$PQLX,C,CFG,31,7," + alr + ",",
                          "$PQLX,C,DBG,40,2,41,6,,,,,",             "$PQLX,C,CFG,183,2000," + instance + ","}
           + properties
           + QByteArrayList{"$PQLX,Q,CFG,8117,,,", "$PQLX,Q,CFG,600,,,", "$PQLX,Q,CFG,183,,,", "!AIAIQ,EPV",
                            "$PQLX,Q,CFG,31,,,",   "$PTST,,,,,16"};
}

// A sentence as logged, without its checksum and line end.
QByteArray withoutChecksum(const QByteArray& line)
{
    const int star = line.lastIndexOf('*');
    return star < 0 ? line : line.left(star);
}

} // namespace

// Program Device on the simulated transponder: the page written in the device's series, read
// back by the next take-over, and the checks that refuse before anything is sent.
class TestMainWindowProgram : public QObject
{
    Q_OBJECT

private:
    WindowSimRig m_rig;
    std::unique_ptr<BoxAnswerer> m_boxes;
    AisConfiguration* m_window = nullptr;
    Ui::AisConfiguration* m_ui = nullptr;
    int64_t m_now = WindowSimRig::Start;

    CAisSentenceHandle& handle() { return m_rig.handle(); }
    CSensorConfig& shown() { return handle().getShownConfig(); }

    // Connected, identified and read, the Configuration page open. The Q-375's power question
    // is answered No: its pages then open without waiting for the Wi-Fi module.
    bool readDevice(int model, const QStringList& simArguments = {})
    {
        m_boxes->reset(QMessageBox::No);
        if (!m_rig.connectSim(model, simArguments))
            return false;
        m_window = &m_rig.window();
        m_ui = m_rig.ui();
        m_now = WindowSimRig::Start;
        if (!m_rig.detect(&m_now))
            return false;
        m_window->updateCurPageDisp(1);
        return m_ui->tbwgMain->currentWidget() == m_ui->tabMainConfiguration;
    }

    void programDevice(QMessageBox::StandardButton answer)
    {
        m_boxes->reset(answer);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
    }

    // Where the page differs from this: every value field of the model shows not read exactly
    // when listed, the closed ones are not open to the user, and the line under the Message 27
    // switch says why while it is closed. Empty when it does not differ.
    QStringList pageDifferences(int model, const QStringList& unread, const QStringList& closed)
    {
        QStringList differences;
        for (const QString& name : valueFields(model)) {
            auto* field = m_window->findChild<QWidget*>(name);
            if (showsNotRead(field) != unread.contains(name))
                differences << name + (unread.contains(name) ? " shows a value" : " shows not read");
            if (field->isEnabled() == closed.contains(name))
                differences << name + (field->isEnabled() ? " is open" : " is closed");
        }
        if (model == 2 && m_ui->lblCfgMsg27Note->isVisible() != closed.contains("chbxCfgMsg27"))
            differences << "the Message 27 line is " + QString(m_ui->lblCfgMsg27Note->isVisible() ? "shown" : "hidden");
        return differences;
    }

    // The lines the simulator received from Program Device's first through the read-back's
    // last, without their checksums.
    QByteArrayList programmedLines()
    {
        QByteArrayList lines;
        for (const QByteArray& line : m_rig.received("$ECSSD")) {
            lines << withoutChecksum(line);
            if (line.startsWith("$PTST,,,,,16*"))
                break;
        }
        return lines;
    }

    // Sentences leave in order: once this one arrived, everything queued before it has too.
    bool sendMarker()
    {
        const QByteArray marker = "$PTST,,,,,77*";
        const int before = m_rig.receivedCount(marker);
        return m_window->sendPTSTSentToCommPort(77)
               && QTest::qWaitFor([&] { return m_rig.receivedCount(marker) > before; }, WaitMs);
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
        m_boxes = std::make_unique<BoxAnswerer>();
    }

    void cleanup() { QVERIFY(m_rig.stop()); }

    void programAndReadBack_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("page"); // name, call sign, vessel type, A, B, C, D, NMEA 1 row
        QTest::addColumn<QList<QByteArray>>("series");
        QTest::newRow("UNIT-K-42")
            << 1 << QStringList{"SIM SEAGULL", "SIMK042", "37", "8", "4", "2", "3", "38400"}
            << QList<QByteArray>{"$ECSSD,SIMK042,TEST^2CSHIP,8,4,2,3,,*", "$PQLX,C,MID,235000001*",
                                 "$ECVSD,37,,,,,,,,*",                   "$PDBG,101,1,50,0,51,2,703,4,*",
                                 "$PQLX,C,CFG,108,6,0,*",                "$PDBG,42,5,40,2,39,6,38,5,*",
                                 "$PQLX,Q,CFG,8117,,,*"};
        QTest::newRow("Q-375") << 2 << QStringList{"SIM CORMORANT", "SIMQ375", "36", "12", "3", "2", "2", "38400"}
                               << QList<QByteArray>{"$ECSSD,SIMQ375,TEST^2CSHIP,12,3,2,2,,*",
                                                    "$PQLX,C,MID,235000001*",
                                                    "$ECVSD,36,,,,,,,,*",
                                                    "$PDBG,101,0,50,0,51,1,703,5,*",
                                                    "$PQLX,C,CFG,31,7,0,*",
                                                    "$PQLX,C,DBG,40,2,41,6,,,,,*",
                                                    "$PQLX,C,CFG,183,2000,3,*",
                                                    "$PQLX,Q,CFG,8117,,,*"};
    }

    // The demo: identify, read, change the MMSI of a device without one and the name, program,
    // and read the same values back from the device.
    void programAndReadBack()
    {
        QFETCH(int, model);
        QFETCH(QStringList, page);
        QFETCH(QList<QByteArray>, series);
        QVERIFY(readDevice(model, WithoutMmsi));

        // The page shows the device's configuration.
        QCOMPARE(m_ui->edtCfgShipName->text(), page[0]);
        QCOMPARE(m_ui->edtCfgCallSign->text(), page[1]);
        QCOMPARE(m_window->view()->getShipTypeCode(m_ui->cbbxCfgVesselType->currentIndex()), page[2].toInt());
        const QList<QSpinBox*> dims{m_ui->spbxCfgVslDimA, m_ui->spbxCfgVslDimB, m_ui->spbxCfgVslDimC,
                                    m_ui->spbxCfgVslDimD};
        for (int i = 0; i < dims.size(); ++i)
            QCOMPARE(dims[i]->value(), page[3 + i].toInt());
        QCOMPARE(m_ui->cbbxCfgNmea1Input->currentText(), page[7]);
        QVERIFY(m_ui->edtCfgMmsi->text().isEmpty());
        QVERIFY(m_ui->edtCfgMmsi->isEnabled());

        m_ui->edtCfgShipName->clear();
        QTest::keyClicks(m_ui->edtCfgShipName, QStringLiteral("TEST,SHIP"));
        QTest::keyClicks(m_ui->edtCfgMmsi, QStringLiteral("235000001"));
        const int64_t programmed = m_now;
        programDevice(QMessageBox::Yes);
        QCOMPARE(m_boxes->titles, QStringList{"Configuration"});
        QCOMPARE(m_boxes->texts, QStringList{m_window->view()->msgText().deviceConfirmText});
        QCOMPARE(m_window->lastQueryTime(), programmed);

        // The read-back query set closes as the detection's did.
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount("$PTST,,,,,16*") == 2; }, WaitMs));
        const QList<QByteArray> sent = m_rig.received("$ECSSD");
        QVERIFY2(sent.size() >= series.size(), sent.join(' ').constData());
        for (int i = 0; i < series.size(); ++i)
            QVERIFY2(sent[i].startsWith(series[i]), sent[i].constData());

        // The device's own answers carry the new values; the take-over 3 s on shows them.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const CSensorConfig current = handle().getCurrentConfig();
                return current.mmsi == 235000001u && std::strcmp(current.shipName, "TEST,SHIP") == 0
                       && !current.differsOnPage(shown());
            },
            WaitMs));
        m_rig.tickAt(programmed + 3);
        QCOMPARE(m_window->lastQueryTime(), int64_t(0));
        QCOMPARE(m_boxes->texts.value(1), QStringLiteral("The device took the settings."));
        QVERIFY(handle().getCurrentConfig() == shown());
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("TEST,SHIP"));
        QCOMPARE(m_ui->edtCfgMmsi->text(), QStringLiteral("235000001"));
        QVERIFY(!m_ui->edtCfgMmsi->isEnabled());
        m_window->updateCurPageDisp(1);
        QCOMPARE(m_ui->edtCfgCallSign->text(), page[1]);
        QCOMPARE(m_ui->cbbxCfgNmea1Input->currentText(), page[7]);
    }

    void answeringNoSendsNothing()
    {
        QVERIFY(readDevice(1));
        const CSensorConfig before = shown();
        m_ui->edtCfgShipName->setText(QStringLiteral("OTHER NAME"));
        programDevice(QMessageBox::No);
        QCOMPARE(m_boxes->texts, QStringList{m_window->view()->msgText().deviceConfirmText});
        QVERIFY(sendMarker());
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
        QCOMPARE(m_rig.receivedCount("8117"), 1);
        QVERIFY(shown() == before);
    }

    void checksBeforeSending_data()
    {
        QTest::addColumn<QString>("shipName");
        QTest::addColumn<QString>("callSign");
        QTest::addColumn<QString>("mmsi");
        QTest::addColumn<int>("nmea1InBaud"); // set in the record, 0 to keep the device's
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QByteArray>("sentence");
        QTest::newRow("name blank") << "" << "SIMK042" << "" << 0 << int(REFUSAL_NAME) << QByteArray();
        QTest::newRow("call sign blank") << "SHIP" << "" << "" << 0 << int(REFUSAL_CALL_SIGN) << QByteArray();
        QTest::newRow("MMSI 199999999") << "SHIP" << "SIMK042" << "199999999" << 0 << int(REFUSAL_MMSI)
                                        << QByteArray();
        QTest::newRow("MMSI 200000000") << "SHIP" << "SIMK042" << "200000000" << 0 << int(REFUSAL_NONE)
                                        << QByteArray("$PQLX,C,MID,200000000*");
        QTest::newRow("MMSI 799999999") << "SHIP" << "SIMK042" << "799999999" << 0 << int(REFUSAL_NONE)
                                        << QByteArray("$PQLX,C,MID,799999999*");
        QTest::newRow("MMSI 800000000") << "SHIP" << "SIMK042" << "800000000" << 0 << int(REFUSAL_MMSI)
                                        << QByteArray();
        QTest::newRow("no MMSI entered") << "SHIP" << "SIMK042" << "" << 0 << int(REFUSAL_NONE)
                                         << QByteArray("$ECSSD,SIMK042,SHIP,");
        // A rate the device has no code for: not one it could have reported.
        QTest::newRow("NMEA 1 input at 1200") << "SHIP" << "SIMK042" << "" << 1200 << int(REFUSAL_BAUD)
                                              << QByteArray();
    }

    // On a device without an MMSI: each check refuses with its box before anything is sent.
    void checksBeforeSending()
    {
        QFETCH(QString, shipName);
        QFETCH(QString, callSign);
        QFETCH(QString, mmsi);
        QFETCH(int, nmea1InBaud);
        QFETCH(int, refusal);
        QFETCH(QByteArray, sentence);
        QVERIFY(readDevice(1, WithoutMmsi));
        if (nmea1InBaud != 0) {
            shown().nmea1InBaud = nmea1InBaud;
            m_window->updateCurPageDisp(1);
            QCOMPARE(m_ui->cbbxCfgNmea1Input->currentIndex(), -1);
        }
        m_ui->edtCfgShipName->setText(shipName);
        m_ui->edtCfgCallSign->setText(callSign);
        m_ui->edtCfgMmsi->setText(mmsi);
        const CSensorConfig before = shown();
        programDevice(QMessageBox::Yes);
        QVERIFY(sendMarker());
        QCOMPARE(m_boxes->titles, QStringList{"Configuration"});
        const SMsgTextResource& text = m_window->view()->msgText();
        const QString expected[] = {text.deviceConfirmText, text.invalidShipNameTip, text.invalidCallSignTip,
                                    text.invalidMmsiTip};
        if (refusal == REFUSAL_BAUD)
            QVERIFY2(m_boxes->texts.value(0).contains(QStringLiteral("“NMEA 1 Input”")), qPrintable(m_boxes->texts.value(0)));
        else
            QCOMPARE(m_boxes->texts, QStringList{expected[refusal]});
        if (refusal == REFUSAL_NONE) {
            QCOMPARE(m_rig.receivedCount(sentence), 1);
            QCOMPARE(m_rig.receivedCount("$PQLX,C,MID,"), mmsi.isEmpty() ? 0 : 1);
        } else {
            QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
            QCOMPARE(m_rig.receivedCount("$PQLX,C,MID,"), 0);
            QVERIFY(shown() == before);
        }
    }

    // A device value that its selector does not offer shows no selection (or the entry that
    // stands for it) and goes back to the device as it came while the user leaves the selector;
    // only the ship's name is changed.
    void untouchedSelectorsKept_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<RecordEdit>("edit");
        QTest::addColumn<QByteArrayList>("sent");
        const RecordEdit none = [](CSensorConfig&) {};
        QTest::newRow("GPS update rate 99 from the device")
            << 1 << QStringList{"--dump-value", "GPS_RI=99"} << none << QByteArrayList{",50,0,51,99,703,"};
        QTest::newRow("GPS mode 6 from the device")
            << 1 << QStringList{"--dump-value", "GPS_NAV5_dynModel=6"} << none << QByteArrayList{",703,6,*"};
        QTest::newRow("vessel type 99") << 1 << QStringList{} << RecordEdit([](CSensorConfig& c) { c.shipType = 99; })
                                        << QByteArrayList{"$ECVSD,99,,,,,,,,*"};
        QTest::newRow("UNIT-K-42 rates off the list")
            << 1 << QStringList{} << RecordEdit([](CSensorConfig& c) {
                   c.nmea1InBaud = 115200;
                   c.nmea2OutBaud = 19200;
               })
            << QByteArrayList{",40,0,39,3,"};
        QTest::newRow("Q-375 port, instance and Message 27 off the list")
            << 2 << QStringList{} << RecordEdit([](CSensorConfig& c) {
                   c.nmea2InBaud = c.nmea2OutBaud = 57600;
                   c.nmea2000Instance = 300;
                   c.lrChannel1 = MSG27_CHANNEL_A;
                   c.lrChannel2 = 0;
               })
            << QByteArrayList{",41,1,,,,,*", "$PQLX,C,CFG,183,2000,300,*", ",109,75*", ",110,0*"};
    }

    void untouchedSelectorsKept()
    {
        QFETCH(int, model);
        QFETCH(QStringList, simArguments);
        QFETCH(RecordEdit, edit);
        QFETCH(QByteArrayList, sent);
        QVERIFY(readDevice(model, simArguments));
        edit(shown());
        m_window->updateCurPageDisp(1);
        m_ui->edtCfgShipName->clear();
        QTest::keyClicks(m_ui->edtCfgShipName, QStringLiteral("OTHER NAME"));
        programDevice(QMessageBox::Yes);
        QVERIFY(sendMarker());
        QCOMPARE(m_boxes->texts, QStringList{m_window->view()->msgText().deviceConfirmText});
        QCOMPARE(m_rig.receivedCount(",OTHER NAME,"), 1);
        for (const QByteArray& part : sent)
            QVERIFY2(m_rig.receivedCount(part) == 1, part.constData());
    }

    // The device's name goes back byte for byte while the user leaves it; one the field cannot
    // hold is shown whole, and once edited it must fit before anything is sent.
    void untouchedNameKept_data()
    {
        QTest::addColumn<QByteArray>("deviceName"); // escaped as ^hh for the simulator
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("backspaces"); // 0 leaves the name, the call sign is edited then
        QTest::addColumn<QByteArray>("sent"); // empty when refused
        QTest::newRow("Latin-1 name left") << QByteArray("CAF^C9 DU PORT") << QStringLiteral("CAF\u00C9 DU PORT") << 0
                                           << QByteArray("$ECSSD,NEWCS,CAF\xC9 DU PORT,");
        QTest::newRow("22 characters left") << QByteArray("ABCDEFGHIJKLMNOPQRSTUV")
                                            << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV") << 0
                                            << QByteArray("$ECSSD,NEWCS,ABCDEFGHIJKLMNOPQRSTUV,");
        QTest::newRow("22 characters, one taken off") << QByteArray("ABCDEFGHIJKLMNOPQRSTUV")
                                                      << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV") << 1 << QByteArray();
        QTest::newRow("22 characters cut to 20 by the user")
            << QByteArray("ABCDEFGHIJKLMNOPQRSTUV") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV") << 2
            << QByteArray("$ECSSD,SIMK042,ABCDEFGHIJKLMNOPQRST,");
        QTest::newRow("Latin-1 name edited") << QByteArray("CAF^C9 DU PORT") << QStringLiteral("CAF\u00C9 DU PORT")
                                             << 1 << QByteArray();
    }

    void untouchedNameKept()
    {
        QFETCH(QByteArray, deviceName);
        QFETCH(QString, shown);
        QFETCH(int, backspaces);
        QFETCH(QByteArray, sent);
        QVERIFY(readDevice(1, {"--dump-value", "Ship Name=" + QString::fromLatin1(deviceName)}));
        QCOMPARE(m_ui->edtCfgShipName->text(), shown);
        if (backspaces == 0) {
            m_ui->edtCfgCallSign->clear();
            QTest::keyClicks(m_ui->edtCfgCallSign, QStringLiteral("newcs"));
        }
        m_ui->edtCfgShipName->end(false);
        for (int i = 0; i < backspaces; ++i)
            QTest::keyClick(m_ui->edtCfgShipName, Qt::Key_Backspace);
        programDevice(QMessageBox::Yes);
        QVERIFY(sendMarker());
        const QByteArray wire = m_rig.sim().loggedBytes("in");
        if (sent.isEmpty()) {
            QVERIFY2(m_boxes->texts.value(0).contains(QStringLiteral("“Ship's Name” takes at most 20 characters")),
                     qPrintable(m_boxes->texts.value(0)));
            QVERIFY(!wire.contains("$ECSSD"));
        } else {
            QCOMPARE(m_boxes->texts, QStringList{m_window->view()->msgText().deviceConfirmText});
            QVERIFY2(wire.contains(sent), wire.mid(wire.indexOf("$ECSSD"), 60).constData());
        }
    }

    // The name and call sign take what the device stores as the user types, and a static data
    // sentence longer than a sentence may be once escaped is not sent.
    void typedTextsFit()
    {
        QVERIFY(readDevice(1));
        m_ui->edtCfgShipName->clear();
        typeText(m_ui->edtCfgShipName, QStringLiteral("sea \u00E9mu~\U0001F600 ,,,,,,,,,,,,,,,,,,,,"));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("SEA MU ") + QString(13, ','));
        m_ui->edtCfgCallSign->clear();
        QTest::keyClicks(m_ui->edtCfgCallSign, QStringLiteral("a$$$$$$$$"));
        QCOMPARE(m_ui->edtCfgCallSign->text(), QStringLiteral("A$$$$$$"));
        programDevice(QMessageBox::Yes);
        QVERIFY(sendMarker());
        QCOMPARE(m_boxes->texts.size(), 1);
        QVERIFY2(m_boxes->texts[0].contains(QStringLiteral("“Ship's Name”, “Call Sign”"))
                     && m_boxes->texts[0].contains(QStringLiteral("82")),
                 qPrintable(m_boxes->texts[0]));
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
    }

    // A value the device sent in a form that could not be read is not written back as anything:
    // the field shows it as not read and Program Device sends nothing until the user chooses.
    // The simulator goes on sending the value, so the read-back cannot confirm the choice.
    void unreadValueNeedsChoice_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<QString>("field"); // the widget
        QTest::addColumn<QString>("name");  // as the page names it
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QByteArrayList>("sent");
        const auto dump = [](const char* keyValue) { return QStringList{"--dump-value", keyValue}; };
        QTest::newRow("GPS update rate not a number")
            << 1 << dump("GPS_RI=abc") << "cbbxCfgGpsUpdateRate"
            << "GPS Update Rate"
            << "3" << QByteArrayList{",50,0,51,3,"};
        QTest::newRow("GPS switch empty") << 1 << dump("GPS_OnOff=") << "cbbxCfgGpsUpdateRate"
                                          << "GPS Update Rate"
                                          << "0" << QByteArrayList{",50,1,51,0,"};
        QTest::newRow("DSC monitoring not a digit") << 1 << dump("Set DSC Monitor=x") << "cbbxCfgDscMonitoring"
                                                    << "DSC Monitoring"
                                                    << "0" << QByteArrayList{"$PDBG,101,0,"};
        QTest::newRow("GPS mode a word") << 1 << dump("GPS_NAV5_dynModel=five") << "cbbxCfgGpsMode"
                                         << "GPS Mode"
                                         << "0" << QByteArrayList{",703,4,*"};
        QTest::newRow("vessel type two numbers") << 1 << dump("Ship Cargo Type=3 6") << "cbbxCfgVesselType"
                                                 << "Vessel Type"
                                                 << "1" << QByteArrayList{"$ECVSD,30,"};
        QTest::newRow("antenna A a sign") << 1 << dump("A=+") << "spbxCfgVslDimA"
                                          << "Antenna position A"
                                          << "7" << QByteArrayList{"$ECSSD,SIMK042,SIM SEAGULL,7,4,2,3,"};
        QTest::newRow("name with a control character") << 1 << dump("Ship Name=SEA^07GULL") << "edtCfgShipName"
                                                       << "Ship's Name"
                                                       << "NEW NAME" << QByteArrayList{",NEW NAME,8,"};
        QTest::newRow("UNIT-K-42 rate of an unknown code")
            << 1 << QStringList{"--cfg-value", "183,11=9"} << "cbbxCfgNmea1Input"
            << "NMEA 1 Input"
            << "1" << QByteArrayList{",40,5,"};
        QTest::newRow("ALR left blank") << 1 << QStringList{"--cfg-value", "108,6="} << "cbbxCfgAlrSentence"
                                        << "ALR Sentence"
                                        << "0" << QByteArrayList{"$PQLX,C,CFG,108,6,1,"};
        QTest::newRow("Q-375 instance 300") << 2 << QStringList{"--cfg-value", "183,2000=300"} << "cbbxCfgNMEADevInst"
                                            << "NMEA 2000 Device Instance"
                                            << "7" << QByteArrayList{"$PQLX,C,CFG,183,2000,7,"};
        QTest::newRow("Q-375 Message 27 channel garbled")
            << 2 << QStringList{"--epv-value", "109=x"} << "chbxCfgMsg27"
            << "Enable long-range AIS broadcast Message 27" << QString() << QByteArrayList{",109,75*", ",110,76*"};
    }

    void unreadValueNeedsChoice()
    {
        QFETCH(int, model);
        QFETCH(QStringList, simArguments);
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, choice);
        QFETCH(QByteArrayList, sent);
        QVERIFY(readDevice(model, simArguments));
        auto* widget = m_window->findChild<QWidget*>(field);
        QVERIFY(widget);
        QVERIFY(showsNotRead(widget));

        programDevice(QMessageBox::Yes);
        QVERIFY(sendMarker());
        QCOMPARE(m_boxes->texts, QStringList{notReadRefusal(name)});
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);

        choose(widget, choice);
        const uint32_t dumps = handle().dumpEnds();
        const int64_t programmed = m_now;
        programDevice(QMessageBox::Yes);
        QVERIFY(sendMarker());
        QCOMPARE(m_boxes->texts, QStringList{m_window->view()->msgText().deviceConfirmText});
        for (const QByteArray& part : sent)
            QVERIFY2(m_rig.receivedCount(part) == 1, part.constData());

        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs));
        m_rig.tickAt(programmed + 3);
        QCOMPARE(m_boxes->texts.value(1),
                 QStringLiteral("The read-back did not confirm these settings: “%1”").arg(name));
    }

    // Program Device sends only what this read returned soundly or the user chose, and its
    // read-back confirms only what came back soundly. Each row: the page after the read, the
    // not-read refusal before a choice, the user's choices, a fault the device then shows,
    // every line Program Device and its read-back send, the outcome and the page after it.
    void trustsOnlyThisRead_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<QStringList>("unread");  // fields showing not read after the read
        QTest::addColumn<QStringList>("closed");  // fields not open to the user: the MMSI of a device with one
        QTest::addColumn<QString>("refusal");     // names the refusal gives before the choices
        QTest::addColumn<QStringList>("choices"); // field=choice
        QTest::addColumn<QByteArray>("fault");    // the simulator's, once the choices are made
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("unreadAfter");
        const QString msg27 = QStringLiteral("Enable long-range AIS broadcast Message 27");
        const QByteArrayList properties{"$AIEPV,C,AI,123456789,109,75", "$AIEPV,C,AI,123456789,110,76"};
        const QStringList unconfirmedQ375{"cbbxCfgAlrSentence", "cbbxCfgNmea1Input", "cbbxCfgNmea1Output",
                                          "cbbxCfgNMEADevInst", "chbxCfgMsg27"};
        const QString unconfirmedQ375Names = QStringLiteral(
            "“ALR Sentence”, “NMEA 1”, “NMEA 2”, “NMEA 2000 Device Instance”, “%1”").arg(msg27);
        const QString took = QStringLiteral("The device took the settings.");
        const auto dump = [](const char* keyValue) { return QStringList{"--dump-value", keyValue}; };
        const QStringList mmsi{"edtCfgMmsi"};

        QTest::newRow("read-back with checksums broken, name changed")
            << 2 << QStringList{} << QStringList{} << mmsi << QString() << QStringList{"edtCfgShipName=NEW NAME"}
            << QByteArray("bad-checksums on")
            << q375Series("NEW NAME", "0", "3", properties) << unconfirmedOutcome(unconfirmedQ375Names)
            << unconfirmedQ375;
        QTest::newRow("read-back with checksums broken, name and ALR changed")
            << 2 << QStringList{} << QStringList{} << mmsi << QString()
            << QStringList{"edtCfgShipName=NEW NAME", "cbbxCfgAlrSentence=0"} << QByteArray("bad-checksums on")
            << q375Series("NEW NAME", "1", "3", properties) << unconfirmedOutcome(unconfirmedQ375Names)
            << unconfirmedQ375;
        QTest::newRow("instance blank")
            << 2 << QStringList{"--cfg-value", "183,2000="} << QStringList{"cbbxCfgNMEADevInst"} << mmsi
            << "NMEA 2000 Device Instance" << QStringList{"cbbxCfgNMEADevInst=7"} << QByteArray()
            << q375Series("SIM CORMORANT", "0", "7", properties)
            << unconfirmedOutcome("“NMEA 2000 Device Instance”") << QStringList{"cbbxCfgNMEADevInst"};
        QTest::newRow("channel blank")
            << 2 << QStringList{"--epv-value", "109="} << QStringList{"chbxCfgMsg27"} << mmsi << msg27
            << QStringList{"chbxCfgMsg27="} << QByteArray() << q375Series("SIM CORMORANT", "0", "3", properties)
            << unconfirmedOutcome("“" + msg27 + "”") << QStringList{"chbxCfgMsg27"};
        QTest::newRow("property replies of the read-back cannot be parsed")
            << 2 << QStringList{} << QStringList{} << mmsi << QString() << QStringList{"chbxCfgMsg27="}
            << QByteArray("garbled-properties on")
            << q375Series("SIM CORMORANT", "0", "3",
                          {"$AIEPV,C,AI,123456789,109,0", "$AIEPV,C,AI,123456789,110,0"})
            << unconfirmedOutcome("“" + msg27 + "”") << QStringList{"chbxCfgMsg27"};
        // The MMSI cannot be typed over, and no sentence carries one: the device has its own.
        QTest::newRow("UNIT-K-42 MMSI garbled")
            << 1 << dump("MMSI=23510487X") << mmsi << mmsi << QString()
            << QStringList{"edtCfgMmsi=235104870"} << QByteArray() << unitK42Series("1,50,0,51,2,703,4") << took
            << mmsi;
        QTest::newRow("Q-375 MMSI garbled: no property sentence")
            << 2 << dump("MMSI=23510487X") << QStringList{"edtCfgMmsi", "chbxCfgMsg27"}
            << QStringList{"edtCfgMmsi", "chbxCfgMsg27"} << QString()
            << QStringList{"edtCfgMmsi=235104870", "chbxCfgMsg27="} << QByteArray()
            << q375Series("SIM CORMORANT", "0", "3", {}) << took << QStringList{"edtCfgMmsi", "chbxCfgMsg27"};
        QTest::newRow("GPS switch 2")
            << 1 << dump("GPS_OnOff=2") << QStringList{"cbbxCfgGpsUpdateRate"} << mmsi << "GPS Update Rate"
            << QStringList{"cbbxCfgGpsUpdateRate=3"} << QByteArray() << unitK42Series("1,50,0,51,3,703,4")
            << unconfirmedOutcome("“GPS Update Rate”") << QStringList{"cbbxCfgGpsUpdateRate"};
        QTest::newRow("DSC 2")
            << 1 << dump("Set DSC Monitor=2") << QStringList{"cbbxCfgDscMonitoring"} << mmsi
            << "DSC Monitoring" << QStringList{"cbbxCfgDscMonitoring=0"} << QByteArray()
            << unitK42Series("0,50,0,51,2,703,4") << unconfirmedOutcome("“DSC Monitoring”")
            << QStringList{"cbbxCfgDscMonitoring"};
    }

    void trustsOnlyThisRead()
    {
        QFETCH(int, model);
        QFETCH(QStringList, simArguments);
        QFETCH(QStringList, unread);
        QFETCH(QStringList, closed);
        QFETCH(QString, refusal);
        QFETCH(QStringList, choices);
        QFETCH(QByteArray, fault);
        QFETCH(QByteArrayList, lines);
        QFETCH(QString, outcome);
        QFETCH(QStringList, unreadAfter);
        QVERIFY(readDevice(model, simArguments));
        QTest::mouseClick(m_ui->btnCfgAdvancedConfDisp, Qt::LeftButton);
        QStringList differences = pageDifferences(model, unread, closed);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));

        if (!refusal.isEmpty()) {
            programDevice(QMessageBox::Yes);
            QVERIFY(sendMarker());
            QCOMPARE(m_boxes->texts, QStringList{notReadRefusal(refusal)});
            QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
        }
        for (const QString& choice : choices) {
            const QStringList parts = choice.split('=');
            choose(m_window->findChild<QWidget*>(parts[0]), parts[1]);
        }
        if (!fault.isEmpty()) {
            m_rig.sim().command(fault);
            QVERIFY(m_rig.sim().waitForLog("note", "command: " + fault, WaitMs));
        }
        const uint32_t dumps = handle().dumpEnds();
        const int64_t programmed = m_now;
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs));
        m_rig.tickAt(programmed + 3);

        QCOMPARE(programmedLines(), lines);
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText, outcome}));
        differences = pageDifferences(model, unreadAfter, closed);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
    }

    // The next device's values are read afresh: what the last one reported does not stand in
    // for a value the next one leaves out (a property reply that cannot be parsed is dropped
    // whole, so nothing of the next device clears the last one's).
    void nextDeviceStartsUnread()
    {
        QVERIFY(readDevice(2));
        QCOMPARE(m_ui->chbxCfgMsg27->checkState(), Qt::Checked);
        m_rig.sim().command("unplug");
        QTRY_VERIFY_WITH_TIMEOUT(!m_ui->btnCommConnt->isChecked(), WaitMs);
        QVERIFY(m_rig.replaceSim(2, {"--garbled-properties"}));
        m_now += 10;
        QVERIFY(m_rig.detect(&m_now));
        m_window->updateCurPageDisp(1);
        QVERIFY(showsNotRead(m_ui->chbxCfgMsg27));
        programDevice(QMessageBox::Yes);
        QVERIFY(sendMarker());
        QCOMPARE(m_boxes->texts, QStringList{notReadRefusal("Enable long-range AIS broadcast Message 27")});
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
    }

    // A typed name cut by the field ends in a blank, which the device does not keep.
    void trailingBlankNotCounted()
    {
        QVERIFY(readDevice(1));
        m_ui->edtCfgShipName->clear();
        QTest::keyClicks(m_ui->edtCfgShipName, QStringLiteral("THE QUICK BROWN FOX JUMPS"));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("THE QUICK BROWN FOX "));
        const uint32_t dumps = handle().dumpEnds();
        const int64_t programmed = m_now;
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs));
        m_rig.tickAt(programmed + 3);
        QCOMPARE(QByteArray(shown().shipName), QByteArray("THE QUICK BROWN FOX"));
        QCOMPARE(m_boxes->texts.value(1), QStringLiteral("The device took the settings."));
    }

    // A device that ignores the settings: its read-back names what it did not take.
    void ignoredSettingsNamed()
    {
        QVERIFY(readDevice(1, {"--ignore-settings"}));
        m_ui->edtCfgShipName->clear();
        QTest::keyClicks(m_ui->edtCfgShipName, QStringLiteral("OTHER NAME"));
        m_ui->cbbxCfgGpsUpdateRate->setCurrentIndex((m_ui->cbbxCfgGpsUpdateRate->currentIndex() + 1) % 11);
        const uint32_t dumps = handle().dumpEnds();
        const int64_t programmed = m_now;
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs));
        m_rig.tickAt(programmed + 3);
        QCOMPARE(m_boxes->texts.value(1),
                 QStringLiteral("The device did not take these settings: “Ship's Name”, “GPS Update Rate”"));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("SIM SEAGULL"));
    }

    // A second press while the read-back is awaited sends nothing: the first read-back's replies
    // would count for it. Once it is taken over, the next press programs again.
    void pressWhileReadBackAwaited()
    {
        QVERIFY(readDevice(1));
        const uint32_t dumps = handle().dumpEnds();
        const int64_t programmed = m_now;
        programDevice(QMessageBox::Yes);
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumps; }, WaitMs));
        QVERIFY(sendMarker());
        QVERIFY(m_boxes->texts.isEmpty());
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 1);
        m_rig.tickAt(programmed + 3);
        QCOMPARE(m_boxes->texts, QStringList{"The device took the settings."});
        programDevice(QMessageBox::Yes);
        QVERIFY(sendMarker());
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 2);
    }

    // A read-back that brings no system data: the user is told the device did not answer.
    void unansweredReadBack()
    {
        QVERIFY(readDevice(1));
        m_rig.sim().command("silence on");
        const int64_t programmed = m_now;
        programDevice(QMessageBox::Yes);
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount("$PTST,,,,,16*") == 2; }, WaitMs));
        m_rig.tickAt(programmed + 3);
        QCOMPARE(m_boxes->texts.value(1),
                 QStringLiteral("The device did not answer the read-back: it may not have taken the settings."));
        // Every field written shows not read; the device's MMSI was not written.
        QStringList written = valueFields(1);
        written.removeOne("edtCfgMmsi");
        const QStringList differences = pageDifferences(1, written, {"edtCfgMmsi"});
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
    }

    // The link lost in the middle of the series: said, and the typed values stay on the page.
    void linkLostWhileProgramming()
    {
        QVERIFY(readDevice(1));
        m_ui->edtCfgShipName->clear();
        QTest::keyClicks(m_ui->edtCfgShipName, QStringLiteral("TYPED NAME"));
        m_ui->spbxCfgVslDimA->setValue(77);
        programDevice(QMessageBox::Yes);
        QVERIFY(m_rig.sim().waitForLog("in", "$ECSSD", WaitMs));
        m_rig.sim().command("unplug");
        const QString lost =
            QStringLiteral("The link to the device was lost while programming: it may not have taken the settings.");
        QTRY_VERIFY_WITH_TIMEOUT(m_boxes->texts.contains(lost), WaitMs);
        QCOMPARE(m_boxes->texts.count(lost), 1);
        QVERIFY(!m_ui->btnCommConnt->isChecked());
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("TYPED NAME"));
        QCOMPARE(m_ui->spbxCfgVslDimA->value(), 77);
        m_rig.tickAt(m_now + 10);
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("TYPED NAME"));
    }

    // Only a device whose configuration was taken over, on a connected link, is programmed.
    void onlyWhenReadAndConnected()
    {
        m_boxes->reset(QMessageBox::Yes);
        QVERIFY(m_rig.connectSim(1));
        m_window = &m_rig.window();
        m_ui = m_rig.ui();
        m_window->onCfgProgramDev();
        QVERIFY(m_boxes->texts.isEmpty());

        int64_t now = WindowSimRig::Start;
        QVERIFY(m_rig.detect(&now));
        m_ui->btnCommConnt->setChecked(false);
        m_window->onCfgProgramDev();
        m_ui->btnCommConnt->setChecked(true);
        QVERIFY(m_boxes->texts.isEmpty());
        QVERIFY(sendMarker());
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
    }
};

QTEST_MAIN(TestMainWindowProgram)
#include "tst_mainwindowprogram.moc"
