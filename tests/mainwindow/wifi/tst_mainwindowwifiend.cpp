#include "comm/CServiceComm.h"
#include "device/CCommSpacesManage.h"
#include "device/CWiFiAPExchangeSet.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"
#include "resources/ResourceCollections.h"
#include "support/PortalTime.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "StandInMsgBoxShower.h"
#include "WiFiApListClicks.h"
#include "WiFiRestTicker.h"
#include "WindowSimRig.h"

#include <QtTest>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>

using namespace WiFiScope;

namespace {

enum JOB_END : int
{
    END_REFUSED_SETTING,
    END_REFUSED_MODE,
    END_REFUSED_JOIN,
    END_FAILED_JOIN,
    END_REFUSED_FACTORY_RESET,
    END_TIMED_OUT_THREAD_LATE,
    END_LOST_APPLY,
    END_SCAN_TIMED_OUT,
};

const QString NotTaken = "The Wi-Fi module did not take these settings:\n";
const QString ModuleSilent = "The Wi-Fi module did not answer for 15 s: the Wi-Fi setting was stopped.\n"
                             "Please try again.";
const QString Unacknowledged = "The Wi-Fi module did not acknowledge these settings: it may have taken them or not.\n";
const QString Exit = "$PDBG,163,0,";

std::mutex& handover()
{
    static std::mutex lock;
    return lock;
}

// What was seen as a box opened.
struct SSeenOpen
{
    bool exitAfterJob = false; // the device told to leave after the job's last module line
    bool nmea = false;         // the window back in NMEA mode, the link its dialogue's
};

} // namespace

// However a Wi-Fi job ends, it has finished with the device before it says so: its read-back
// done, the device told to leave its module's mode and answering in NMEA mode again. Each box
// is held open as by a user who walks away, and the device's output must reach the window
// meanwhile. The window on the simulated Q-375, driven as a user would, ticked on its seconds;
// its questions answered Yes.
class TestMainWindowWiFiEnd : public QObject
{
    Q_OBJECT

private:
    WindowSimRig m_rig;
    WiFiRestTicker m_ticks{m_rig};
    std::shared_ptr<CStandInMsgBoxShower> m_boxes;
    QList<SSeenOpen> m_seen;
    QObject m_context;
    QByteArray m_received;
    Ui::AisConfiguration* m_ui = nullptr;

    AisConfiguration& window() { return m_rig.window(); }
    CWiFiConfig& wifi() { return m_rig.device().getWiFiConfig(); }
    QAbstractItemModel* apList() { return m_ui->tbvwWiFiCfgClient->model(); }

    int rowOf(const QString& ssid) { return WiFiApList::rowOf(m_ui->tbvwWiFiCfgClient, ssid); }

    void clickCell(int row, CWiFiAPExchangeSet::AP_ITEM_CELL cell, bool twice = false)
    {
        WiFiApList::clickCell(m_ui->tbvwWiFiCfgClient, row, cell, twice);
    }

    // The index of the last line the simulator received that starts with one of the texts.
    int lastReceived(const QList<QByteArray>& starts)
    {
        const QList<QByteArray> lines = m_rig.received(QByteArray());
        for (int index = lines.size() - 1; index >= 0; --index) {
            for (const QByteArray& start : starts) {
                if (lines[index].startsWith(start))
                    return index;
            }
        }
        return -1;
    }

    void lookAsItOpens(const SMsgBox& box)
    {
        if (CStandInMsgBoxShower::isQuestion(box))
            return;
        SSeenOpen seen;
        seen.exitAfterJob = lastReceived({Exit.toLatin1()}) > lastReceived({"AT+"});
        seen.nmea = wifi().getSystemMode() == WIFI_SYS_MODE_NMEA
                    && m_rig.device().linkOwner() == CDeviceComm::LINK_OWNER_NMEA;
        m_seen << seen;
    }

    // A window with its boxes shown through the stand-in, whose notes stay open.
    void holdNotes()
    {
        m_boxes = std::make_shared<CStandInMsgBoxShower>();
        m_boxes->holdNotes = true;
        m_boxes->answer = QMessageBox::Ok;
        window().setMsgBoxShower(m_boxes);
    }

    // Client mode by its radio, answered Yes: the mode control, then a scan, and nothing said.
    void chooseClientMode()
    {
        m_ui->rdbWiFiClient->click();
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(apList()->rowCount(), 4);
        QCOMPARE(m_boxes->notes(), QStringList());
    }

    // The link's spacing passed on the codec clock, which the settling keeps still.
    static void passSpacing()
    {
        Portal::Time::SetFakeClock(Portal::Time::Clock() + CDeviceComm::CommandSpacingMs);
    }

    // The module goes on echoing but answers no more; the Apply's first line goes out, and the
    // module's limit runs out while the communication thread is busy elsewhere for a moment.
    void timeOutWhileThreadLate()
    {
        QVERIFY(m_rig.sim().commandTaken("wifi-unfinished on"));
        m_ui->edtWifiCfgSSID->setText("Quayside");
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        QVERIFY(m_ticks.tickIntoJob());
        QCOMPARE(wifi().getSystemMode(), WIFI_SYS_MODE_CONFIG);
        // The setting goes and is echoed; its answer never comes, and the apply behind it waits.
        m_ticks.step();
        passSpacing();
        QVERIFY(QTest::qWaitFor([this] { return wifi().snapshot().settingEchoed[SATCommandSet::AT_APSSID]; },
                                WindowSimRig::WaitMs));
        // The line is unanswered: the module's limit counts from the tick that sees it gone.
        m_ticks.step();

        std::promise<void> busy;
        std::promise<void> done;
        std::future<void> doneSeen = done.get_future();
        {
            // Qt's queue hands the call over under a lock the thread sanitizer does not see.
            std::lock_guard<std::mutex> posting(handover());
            QMetaObject::invokeMethod(
                m_rig.device().getLink(),
                [&busy, &doneSeen] {
                    { std::lock_guard<std::mutex> posted(handover()); }
                    busy.set_value();
                    doneSeen.wait_for(std::chrono::milliseconds(WindowSimRig::WaitMs));
                },
                Qt::QueuedConnection);
        }
        QVERIFY(busy.get_future().wait_for(std::chrono::milliseconds(WindowSimRig::WaitMs))
                == std::future_status::ready);
        const int exits = m_rig.receivedCount(Exit.toLatin1());
        // A tick each second while it is busy: one after a gap would decide nothing.
        for (int second = 0; second < CWiFiJobEngine::ModuleSilenceSeconds; ++second)
            m_ticks.step();
        done.set_value();
        passSpacing();
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(Exit.toLatin1()) == exits + 1; },
                                WindowSimRig::WaitMs));
        QCOMPARE(m_rig.receivedCount("AT+WAPPLY"), 0);
        QCOMPARE(m_boxes->notes(), QStringList());
        QVERIFY(m_rig.sim().commandTaken("wifi-unfinished off"));
    }

    // Client mode, then a scan the module echoes and never answers: the module's limit passes.
    // The module answers again, for the leave's answer.
    void scanTimesOut()
    {
        chooseClientMode();
        QVERIFY(m_rig.sim().commandTaken("wifi-unfinished on"));
        QTest::mouseClick(m_ui->btnWiFiCfgClientRefresh, Qt::LeftButton);
        for (int second = 0; second <= CWiFiJobEngine::ModuleSilenceSeconds + 5 && wifi().snapshot().timeoutCount == 0;
             ++second)
            QVERIFY(m_ticks.tickPastSilence());
        QCOMPARE(wifi().snapshot().timeoutCount, 1);
        QVERIFY(m_rig.sim().commandTaken("wifi-unfinished off"));
    }

    void act(int end)
    {
        switch (end) {
        case END_REFUSED_SETTING:
        case END_LOST_APPLY:
            m_ui->edtWifiCfgSSID->setText("Quayside");
            QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
            break;
        case END_REFUSED_MODE:
            m_ui->rdbWiFiClient->click();
            break;
        case END_REFUSED_JOIN:
            chooseClientMode();
            clickCell(rowOf("Harbour Cafe"), CWiFiAPExchangeSet::AP_ITEM_SSID, true);
            break;
        case END_FAILED_JOIN: {
            chooseClientMode();
            const int row = rowOf("Terrace Marina");
            clickCell(row, CWiFiAPExchangeSet::AP_ITEM_SSID);
            m_boxes->promptText = "not-the-passphrase";
            clickCell(row, CWiFiAPExchangeSet::AP_ITEM_CONNECTION);
            break;
        }
        case END_REFUSED_FACTORY_RESET:
            m_ui->btnWiFiAdvConfigDisp->click();
            QTest::mouseClick(m_ui->btnWiFiFactoryReset, Qt::LeftButton);
            break;
        case END_TIMED_OUT_THREAD_LATE:
            timeOutWhileThreadLate();
            break;
        case END_SCAN_TIMED_OUT:
            scanTimesOut();
            break;
        }
        // The questions answered, the job posted.
        QVERIFY(m_rig.boxesAnswered());
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
    }

    void cleanup()
    {
        m_ticks.release();
        QVERIFY(m_rig.stop());
    }

    void givesTheLinkBackBeforeItSpeaks_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("a refused setting")
            << int(END_REFUSED_SETTING) << QStringList{"--wifi-refuse", "AT+APSSID=Quayside"}
            << QStringList{NotTaken + "SSID (AT+APSSID): refused"};
        QTest::newRow("a refused mode") << int(END_REFUSED_MODE) << QStringList{"--wifi-refuse", "AT+OPMODE=1"}
                                        << QStringList{NotTaken + "Operation mode (AT+OPMODE): refused"};
        QTest::newRow("a refused join") << int(END_REFUSED_JOIN) << QStringList{"--wifi-refuse", "AT+STA=Harbour Cafe"}
                                        << QStringList{NotTaken + "Network to join (AT+STA): refused"};
        QTest::newRow("a failed join") << int(END_FAILED_JOIN) << QStringList()
                                       << QStringList{"Connect fail.\nPlease try again!\nThe Wi-Fi module did not "
                                                      "join \u201cTerrace Marina\u201d. Check the password typed "
                                                      "for it."};
        QTest::newRow("a refused factory reset")
            << int(END_REFUSED_FACTORY_RESET) << QStringList{"--wifi-refuse", "AT+FACTDEF"}
            << QStringList{NotTaken + "Factory Reset (AT+FACTDEF): refused"};
        QTest::newRow("a time-out while the communication thread is late")
            << int(END_TIMED_OUT_THREAD_LATE) << QStringList()
            << QStringList{ModuleSilent + "\n" + Unacknowledged + "SSID (AT+APSSID): not acknowledged"};
        // The settings taken, the apply that makes them count lost on its way: no answer at all.
        QTest::newRow("an apply that never reaches the module")
            << int(END_LOST_APPLY) << QStringList{"--wifi-lose", "AT+WAPPLY"}
            << QStringList{ModuleSilent + "\n" + Unacknowledged + "Apply (AT+WAPPLY): not acknowledged"};
        // No fresh list came: the one shown is the last scan's, and that is said.
        QTest::newRow("a scan timed out")
            << int(END_SCAN_TIMED_OUT) << QStringList()
            << QStringList{"The Wi-Fi module did not answer for 15 s: its scan was stopped.\nPlease try again."};
    }

    void givesTheLinkBackBeforeItSpeaks()
    {
        QFETCH(int, end);
        QFETCH(QStringList, simArguments);
        QFETCH(QStringList, boxes);
        m_seen.clear();
        QVERIFY(m_rig.connectSim(2, simArguments));
        m_ui = m_rig.ui();
        holdNotes();
        m_boxes->opened = [this](const SMsgBox& box) { lookAsItOpens(box); };
        // The device's raw text as the window is handed it, in this thread.
        QObject::connect(&m_rig.handle(), &CSensorSentenceHandle::signalRxLogMsg, &m_context,
                         [this](void*, const QString& text) { m_received += text.toLatin1(); });
        QVERIFY(m_ticks.detectFrom(WindowSimRig::Start));
        QVERIFY(m_ticks.tickUntilRest());
        window().updateCurPageDisp(6);
        QCOMPARE(m_boxes->texts, QStringList{window().view()->msgText().powerSupplyNote});
        m_boxes->answer = QMessageBox::Yes;

        act(end);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(m_boxes->notes(), boxes);
        QCOMPARE(m_seen.size(), boxes.size());
        for (const SSeenOpen& seen : m_seen) {
            QVERIFY(seen.exitAfterJob);
            QVERIFY(seen.nmea);
        }
        // The device's normal output reaches the window while the box stands open.
        QVERIFY(m_boxes->isOpen());
        m_received.clear();
        QVERIFY(QTest::qWaitFor([this] { return m_received.contains("$GPRMC") && m_received.contains("!AIVDO"); },
                                WindowSimRig::WaitMs));
        QVERIFY(m_boxes->answerOpen(QMessageBox::Ok));
        // Said once, the device left alone.
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(m_boxes->notes(), boxes);
        QObject::disconnect(&m_rig.handle(), nullptr, &m_context, nullptr);
    }

    // The link lost while the read-back after a refusal runs: the refusal is said with the
    // loss, not dropped with the run.
    void lostLinkSaysWhatTheChainFound()
    {
        QVERIFY(m_rig.connectSim(2, {"--wifi-refuse", "AT+APSSID=Quayside"}));
        m_ui = m_rig.ui();
        holdNotes();
        QVERIFY(m_ticks.detectFrom(WindowSimRig::Start));
        QVERIFY(m_ticks.tickUntilRest());
        window().updateCurPageDisp(6);
        m_ui->edtWifiCfgSSID->setText("Quayside");
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
        for (int i = 0; i < 30 && m_rig.receivedCount("AT+WLANEN") < 2; ++i)
            QVERIFY(m_ticks.tick());
        QCOMPARE(wifi().snapshot().cfgType, int(WIFI_CFG_QUERY));
        QCOMPARE(m_boxes->notes(), QStringList());

        m_ticks.release();
        QVERIFY(m_rig.sim().commandTaken("unplug"));
        QVERIFY(QTest::qWaitFor([this] { return !m_ui->btnCommConnt->isChecked(); }, WindowSimRig::WaitMs));
        QCOMPARE(m_boxes->notes(), QStringList{NotTaken + "SSID (AT+APSSID): refused"});
    }
};

QTEST_MAIN(TestMainWindowWiFiEnd)
#include "tst_mainwindowwifiend.moc"
