#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "WindowSimRig.h"

#include <QElapsedTimer>
#include <QtTest>
#include <memory>

using namespace WiFiScope;

namespace {

const QByteArrayList ReadOnce = {"$PDBG,163,1,,,,,,*14", "AT+WLANEN", "AT+OPMODE",  "AT+APSSID", "AT+SECMODE",
                                 "AT+PSK",               "AT+SYSIPSET", "AT+TCPPORT", "AT+APCHAN", "AT+VER",
                                 "AT+SYSIP",             "AT+DHCPDEN",  "AT+DHCPCEN", "$PDBG,163,0,,,,,,*15"};

} // namespace

// A sound Q-375 whose every line comes late, the simulator's line delay pipelined as on a slow
// relay: Connect ends with the device read, its Wi-Fi module read once and the menu free. The
// lateness is the device's, in real time; so here the window's seconds follow a steady clock
// as its own timer would, and each wait ends on what the window shows, within a bound.
class TestMainWindowWiFiLate : public QObject
{
    Q_OBJECT

private:
    WindowSimRig m_rig;
    // Answers the power notice, and would see any other box.
    std::unique_ptr<BoxAnswerer> m_powerNote;

    // The lines the simulator received from the switch into the module's mode on, without
    // their line ends.
    QByteArrayList fromTheSwitch()
    {
        QByteArrayList lines;
        for (const QByteArray& text : m_rig.received("$PDBG,163,1,")) {
            QByteArray line = TestEnv::SimProcess::unescaped(text);
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            lines << line;
        }
        return lines;
    }

    bool connectEnded()
    {
        const SCmdProcData s = m_rig.device().getWiFiConfig().snapshot();
        const Ui::AisConfiguration* ui = m_rig.ui();
        return m_rig.state() == DEV_STATE_CONFIG_SHOWN && ui->wgMainMenu->isEnabled()
               && m_rig.device().getWiFiConfig().infoReadOnce && s.mainState == WIFI_MAIN_PENDING && s.cfgType == 0
               && s.sysMode == WIFI_SYS_MODE_NMEA && ui->wgWiFiCfgWaiting->isHidden();
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
        m_powerNote = std::make_unique<BoxAnswerer>();
    }

    void cleanup() { QVERIFY(m_rig.stop()); }

    void connectEndsWithTheModuleReadOnce_data()
    {
        QTest::addColumn<int>("lateMs");
        QTest::newRow("2 s late") << 2000;
        QTest::newRow("3 s late") << 3000;
        QTest::newRow("5 s late") << 5000;
    }

    void connectEndsWithTheModuleReadOnce()
    {
        QFETCH(int, lateMs);
        m_powerNote->reset(QMessageBox::Ok);
        QVERIFY(m_rig.connectSim(2, {"--line-delay", QString::number(lateMs)}));

        QElapsedTimer clock;
        clock.start();
        int64_t ticked = -1;
        const auto tickOnTheSecond = [&] {
            const int64_t second = clock.elapsed() / 1000;
            if (second != ticked) {
                ticked = second;
                m_rig.tickAt(WindowSimRig::Start + second);
            }
        };
        // Each exchange of the read and of the module's dialogue waits for its late answer.
        const int boundMs = 40 * lateMs + 60000;
        QVERIFY(QTest::qWaitFor(
            [&] {
                tickOnTheSecond();
                return connectEnded();
            },
            boundMs));

        // No other box.
        QCOMPARE(m_powerNote->texts, QStringList{m_rig.window().view()->msgText().powerSupplyNote});
        // The leave is written as the module's mode ends: read once the simulator took it.
        QVERIFY(m_rig.sentReached());
        QCOMPARE(m_rig.receivedCount("$PDBG,163,1,"), 1);
        QCOMPARE(m_rig.ui()->lblWiFiStatusVersionValue->text(), QString("SIM-WIFI 1.0.3"));
        // The switch, each query of the module once, the one leave; then the NMEA dialogue alone.
        const QByteArrayList lines = fromTheSwitch();
        QCOMPARE(lines.mid(0, ReadOnce.size()), ReadOnce);
        for (const QByteArray& later : lines.mid(ReadOnce.size()))
            QVERIFY2(!later.startsWith("AT+") && !later.startsWith("$PDBG,163,"), later.constData());
    }
};

QTEST_MAIN(TestMainWindowWiFiLate)
#include "tst_mainwindowwifilate.moc"
