#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"

#include "StandInPortLister.h"

#include <QtTest>
#include <memory>
#include <string>

namespace {

// The location is "/dev/" followed by the name: port("COM9") gives "/dev/COM9", which is what the
// selector keeps as item data.
SSerialPortEntry port(const QString& name, const QString& description = QString(), bool busy = false)
{
    return {name, QStringLiteral("/dev/%1").arg(name), description, busy};
}

} // namespace

// The connection bar's port selector and the profile built from it, in the window as the
// program builds it, over ports a test lists.
class TestMainWindowPorts : public QObject
{
    Q_OBJECT

private:
    // The window holds this same lister, so setPorts() here changes what the window sees later.
    std::shared_ptr<CStandInPortLister> m_ports;
    std::unique_ptr<AisConfiguration> m_window;

    WgComboBox& selector() { return m_window->view()->serialPortComboBox(); }

    QStringList listed()
    {
        QStringList texts;
        for (int row = 0; row < selector().count(); ++row)
            texts << selector().itemText(row);
        return texts;
    }

    // The old window is destroyed before the new lister and window are made.
    void build(const QVector<SSerialPortEntry>& ports)
    {
        m_window.reset();
        m_ports = std::make_shared<CStandInPortLister>(ports);
        m_window = std::make_unique<AisConfiguration>(nullptr, m_ports);
    }

    // As the user opens the list.
    void openList()
    {
        // Opening the popup is what rebuilds the list from the lister; hiding it again leaves no
        // popup open.
        selector().showPopup();
        selector().hidePopup();
    }

private slots:
    void initTestCase() { Resources::registerCollections(); }
    void cleanup() { m_window.reset(); }

    void startUpThenRefreshOrder()
    {
        build({port("COM2", "Communications Port"), port("COM9", "USB Serial Port"), port("ttyUSB10"),
               port("ttyACM0"), port("ttyUSB2")});
        // At start "USB Serial Port (COM9)" leads and is selected, while the refresh below orders
        // the described ports by text. In both orders ttyUSB2 comes before ttyUSB10, so the
        // numbers are compared by value, not character by character.
        const QStringList atStart{"USB Serial Port (COM9)", "Communications Port (COM2)", "ttyACM0", "ttyUSB2",
                                  "ttyUSB10"};
        QCOMPARE(listed(), atStart);
        QCOMPARE(selector().currentIndex(), 0);
        QCOMPARE(selector().currentData(Qt::UserRole).toString(), QStringLiteral("/dev/COM9"));

        QSignalSpy changed(&selector(), &QComboBox::currentTextChanged);
        openList();
        QCOMPARE(listed(), QStringList({"Communications Port (COM2)", "USB Serial Port (COM9)", "ttyACM0",
                                        "ttyUSB2", "ttyUSB10"}));
        // The same ports keep the selection; the rebuild itself is silent.
        QCOMPARE(selector().currentText(), QStringLiteral("USB Serial Port (COM9)"));
        // The spy must see no currentTextChanged signal, although the whole list was rebuilt.
        QCOMPARE(changed.count(), 0);
    }

    void busyPortLosesSelection()
    {
        build({port("COM2"), port("COM9")});
        selector().setCurrentIndex(1);
        // COM9 turns busy while selected: it is listed with " - IN USE" and the selection moves to
        // row 0.
        m_ports->setPorts({port("COM2"), port("COM9", QString(), true)});
        openList();
        QCOMPARE(listed(), QStringList({"COM2", "COM9 - IN USE"}));
        QCOMPARE(selector().currentIndex(), 0);
    }

    void noPorts()
    {
        build({});
        QCOMPARE(selector().count(), 0);
        QCOMPARE(selector().currentIndex(), -1);
        // With an empty selector the profile's port name is an empty string.
        const COMM::SCommConntProfile profile = m_window->view()->getConntProfile(0);
        QCOMPARE(profile.serialConfig.portName[0], '\0');
    }

    void profile_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<int>("baudIndex");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("portName");
        QTest::addColumn<int>("baudInProfile");
        QTest::newRow("plain") << QString() << false << 2 << "ttyUSB0" << "ttyUSB0" << 2;
        // 21 characters plus " (ttyUSB0)" make 31, which are kept as the device name; the next
        // row's 22 characters make 32 and leave the name empty.
        QTest::newRow("31 characters named") << QString(21, 'x') << false << 7 << QString(21, 'x') + " (ttyUSB0)"
                                             << "ttyUSB0" << 7;
        // The port is still found by its location when the text is too long to name the link.
        QTest::newRow("32 characters unnamed") << QString(22, 'x') << false << 0 << QString() << "ttyUSB0" << 0;
        // The lister drops ttyUSB0 without the list being reopened, so the selector still shows
        // it, but the profile carries no port name; the baud index still passes through.
        QTest::newRow("port gone") << QString() << true << 4 << "ttyUSB0" << QString() << 4;
        // Indices 0, 2, 4 and 7 pass through unchanged, but 8 becomes -1.
        QTest::newRow("baud index 8") << QString() << false << 8 << "ttyUSB0" << "ttyUSB0" << -1;
    }

    void profile()
    {
        QFETCH(QString, description);
        QFETCH(bool, gone);
        QFETCH(int, baudIndex);
        QFETCH(QString, deviceName);
        QFETCH(QString, portName);
        QFETCH(int, baudInProfile);
        build({port("ttyUSB0", description)});
        // The list is not opened after this, so the selector keeps its old rows.
        if (gone)
            m_ports->setPorts({port("ttyUSB1")});
        const COMM::SCommConntProfile profile = m_window->view()->getConntProfile(baudIndex);
        QCOMPARE(profile.commType, COMM::COMM_TYPE_SERIAL);
        QCOMPARE(profile.conntSetting.sensorType, COMM::SENSOR_DEVICE_LINK);
        QVERIFY(profile.conntSetting.active);
        QVERIFY(profile.conntSetting.splitLines);
        // The device name is stored as UTF-32, hence the conversion before comparing.
        QCOMPARE(QString::fromStdU32String(profile.conntSetting.devName), deviceName);
        QCOMPARE(QString::fromUtf8(profile.serialConfig.portName), portName);
        QCOMPARE(profile.serialConfig.baudIndex, baudInProfile);
    }
};

QTEST_MAIN(TestMainWindowPorts)
#include "tst_mainwindowports.moc"
