#include "WiFiApListClicks.h"
#include "WiFiApplyRig.h"

#include "comm/CServiceComm.h"

#include <QtTest>

namespace {

// The open network of the simulator's list, and the access point it joins.
const QString OpenNetwork = "Harbour Cafe";
const std::string OpenBssid = "0C:80:63:1A:2B:02";
const QByteArrayList JoinLines = {"AT+STA=Harbour Cafe", "AT+SECMODE=NONE", "AT+WAPPLY", "AT+STALINK"};
// The AT lines: the line that ends the scan's list is none.
const QByteArrayList ScanLines = {"AT+SCAN", "AT+STALINK"};
const QByteArrayList ClientSwitch = {"AT+WLANEN=1", "AT+DHCPCEN=1", "AT+DHCPDEN=0",
                                     "AT+OPMODE=1", "AT+SYSAPPLY", "AT+WAPPLY"};
const QString Took = "The Wi-Fi module took the settings.";
const QString NotReadBackInTime =
    "Its settings were not read back within 150 s. Open the Wi-Fi page to read them.";
const QString LostDuring = "The link to the device was lost during the Wi-Fi setting.\n";

} // namespace

// A Wi-Fi job is judged by the module's own answers, in either of its wordings of the link
// status, however late within the limits: the join and the scan end on the first link answer,
// a module whose every line, echo included, comes 8 s late scans, switches and joins, a stop
// after the module took a setting says what it took, and the page keeps the module's mode. The
// window on the simulated Q-375, ticked on its seconds with the codec clock in step.
class TestMainWindowWiFiAnswers : public QObject, private WiFiApplyRig
{
    Q_OBJECT

private:
    // The module owes the program its answer: a line of the job written, its answer not
    // taken; or a scan answered, its list not ended.
    bool answerOwed()
    {
        const COMM::CServiceComm* link = m_rig.device().getLink();
        const SCmdProcData s = wifi().snapshot();
        return s.sysMode == WIFI_SYS_MODE_CONFIG && ((link && link->awaitsReply()) || (s.scanAnswered && !s.scanDone));
    }

    // What the program awaits, by the link's last line written and the scan's list.
    QPair<uint64_t, bool> owedKey()
    {
        const COMM::CServiceComm* link = m_rig.device().getLink();
        const SCmdProcData s = wifi().snapshot();
        return {link ? link->txTicketWritten() : 0, s.scanAnswered && !s.scanDone};
    }

    // Ticked in step until the jobs rest. With a lateness, the module's held replies, echo and
    // answer, are let go that many seconds after the program first found each owed, and each
    // is awaited until the program took it. The seconds the device was out of its NMEA mode, or
    // -1 when it never rests.
    int64_t tickUntilRest(int late)
    {
        bool owedFound = false;
        QPair<uint64_t, bool> owed;
        int64_t owedAt = 0;
        int64_t outOfNmea = 0;
        for (int i = 0; i < 2 * int(CWiFiJobEngine::JobLimitSeconds); ++i) {
            if (!m_ticks.tickInLockstep())
                return -1;
            if (wifi().getSystemMode() == WIFI_SYS_MODE_CONFIG)
                ++outOfNmea;
            if (late > 0 && answerOwed()) {
                const QPair<uint64_t, bool> key = owedKey();
                if (!owedFound || owed != key) {
                    owedFound = true;
                    owed = key;
                    owedAt = m_ticks.now();
                }
                if (m_ticks.now() - owedAt >= late) {
                    if (!m_rig.sim().commandTaken("wifi-hold step")
                        || !QTest::qWaitFor([&] { return !answerOwed() || owedKey() != key; }, WindowSimRig::WaitMs))
                        return -1;
                    owedFound = false;
                }
            }
            if (i > 0 && m_ticks.atRest() && !window().wifiJobEngine().holdsDevice())
                return outOfNmea;
        }
        return -1;
    }

    // The module's link status in the wording given; with a lateness, every line held from
    // here, echo included.
    bool moduleAnswers(bool signal, int late)
    {
        return m_rig.sim().commandTaken(signal ? "link-signal on" : "link-signal off")
               && (late <= 0 || m_rig.sim().commandTaken("wifi-hold echo"));
    }

    // Client mode chosen and its chain at rest: the list shows the scan.
    bool clientListed()
    {
        if (!connectAndRead({}))
            return false;
        m_ui->rdbWiFiClient->click();
        return m_rig.boxesAnswered() && m_ticks.tickUntilRest()
               && WiFiApList::rowOf(m_ui->tbvwWiFiCfgClient, OpenNetwork) >= 0;
    }

    void joinOpenNetwork()
    {
        WiFiApList::clickCell(m_ui->tbvwWiFiCfgClient, WiFiApList::rowOf(m_ui->tbvwWiFiCfgClient, OpenNetwork),
                              CWiFiAPExchangeSet::AP_ITEM_SSID, true);
    }

    static void addAnswerRows()
    {
        QTest::addColumn<bool>("signal");
        QTest::addColumn<int>("late");
        QTest::newRow("BSSID and name, at once") << false << 0;
        QTest::newRow("BSSID, name and signal, at once") << true << 0;
        QTest::newRow("BSSID and name, each line 8 s late") << false << 8;
        QTest::newRow("BSSID, name and signal, each line 8 s late") << true << 8;
    }

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { endCase(); }
    void cleanup() { endRow(); }

    // A join asks the link once: the module's first answer shows the station on the chosen
    // network's access point, by its BSSID. The list marks it, nothing is said, and the device
    // is back within the bound with the module read back.
    void joinEndsOnItsFirstLinkAnswer_data() { addAnswerRows(); }

    void joinEndsOnItsFirstLinkAnswer()
    {
        QFETCH(bool, signal);
        QFETCH(int, late);
        QVERIFY(clientListed());
        QVERIFY(moduleAnswers(signal, late));
        const int mark = m_rig.sentMark();
        m_boxes->reset();
        joinOpenNetwork();
        const int64_t outOfNmea = tickUntilRest(late);
        QVERIFY(outOfNmea > 0);
        QVERIFY2(outOfNmea <= CWiFiJobEngine::JobLimitSeconds + 2, qPrintable(QString("out for %1 s").arg(outOfNmea)));
        const QByteArrayList sent = atLinesSince(mark);
        QCOMPARE(sent.mid(0, JoinLines.size()), JoinLines);
        QCOMPARE(sent.count("AT+STALINK"), 1);
        // The join is the module's answer: a read-back the whole bound cut short does not decide it.
        const bool readBack = outOfNmea < CWiFiJobEngine::JobLimitSeconds;
        if (readBack)
            QCOMPARE(sent.mid(JoinLines.size()), ReadBack);
        QCOMPARE(m_boxes->texts, readBack ? QStringList() : QStringList{Took + '\n' + NotReadBackInTime});
        QCOMPARE(wifi().snapshot().linkedBssid, OpenBssid);
        comparePage({"radios=client"});
    }

    // A scan of a linked station, by Refresh, asks the link once and lists the network as
    // linked; its list, whose end comes a line after its answer, is the module's whole answer.
    void scanOfALinkedStationAsksOnce_data() { addAnswerRows(); }

    void scanOfALinkedStationAsksOnce()
    {
        QFETCH(bool, signal);
        QFETCH(int, late);
        QVERIFY(clientListed());
        joinOpenNetwork();
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(wifi().snapshot().linkedBssid, OpenBssid);
        QVERIFY(moduleAnswers(signal, late));
        const int mark = m_rig.sentMark();
        m_boxes->reset();
        m_ui->btnWiFiCfgClientRefresh->click();
        const int64_t outOfNmea = tickUntilRest(late);
        QVERIFY(outOfNmea > 0);
        QVERIFY2(outOfNmea < CWiFiJobEngine::JobLimitSeconds, qPrintable(QString("out for %1 s").arg(outOfNmea)));
        QCOMPARE(atLinesSince(mark), ScanLines + ReadBack);
        QCOMPARE(m_boxes->texts, QStringList());
        const SCmdProcData s = wifi().snapshot();
        QVERIFY(!s.apList.empty());
        QCOMPARE(QString::fromStdString(s.apList.front().ssid), OpenNetwork);
        QVERIFY(s.apList.front().connectedIndex >= 0);
        QCOMPARE(WiFiApList::rowOf(m_ui->tbvwWiFiCfgClient, OpenNetwork), 0);
    }

    // The switch from the access point to the client with every line 8 s late, echo included:
    // the module takes its six lines and is scanned, and the whole bound does not hold the
    // read-back. Said as taken and not read back; the page and Home keep the client mode it
    // took, and the next opening of the page reads the module again.
    void lateClientSwitchSaidAsTaken()
    {
        QVERIFY(connectAndRead({}));
        QVERIFY(moduleAnswers(false, 8));
        const int mark = m_rig.sentMark();
        m_ui->rdbWiFiClient->click();
        QVERIFY(m_rig.boxesAnswered());
        const QStringList asked = m_boxes->texts;
        QVERIFY(tickUntilRest(8) > 0);
        const QByteArrayList sent = atLinesSince(mark);
        QCOMPARE(sent.mid(0, ClientSwitch.size() + ScanLines.size()), ClientSwitch + ScanLines);
        QCOMPARE(m_boxes->texts, asked + QStringList{Took + '\n' + NotReadBackInTime});
        comparePage({"radios=client", "switch=on"});
        QCOMPARE(m_ui->lblHomeWiFiModeValue->text(), QString("Client"));

        QVERIFY(m_rig.sim().commandTaken("wifi-hold off"));
        window().updateCurPageDisp(AisConfiguration::PAGE_HOME);
        const int reopened = m_rig.sentMark();
        window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(atLinesSince(reopened).mid(0, ReadBack.size()), ReadBack);
        comparePage({"radios=client"});
    }

    // A module that stops answering during a scan: the run stops and says so, and the page and
    // Home go on showing the module's mode as last read.
    void stoppedScanKeepsTheMode()
    {
        QVERIFY(clientListed());
        QVERIFY(m_rig.sim().commandTaken("wifi-unfinished on"));
        m_boxes->reset();
        m_ui->btnWiFiCfgClientRefresh->click();
        for (int i = 0; i < 3 * int(CWiFiJobEngine::ModuleSilenceSeconds) && m_boxes->texts.isEmpty(); ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(m_boxes->texts, QStringList{"The Wi-Fi module did not answer for 15 s: its scan was stopped.\n"
                                             "Please try again."});
        comparePage({"radios=client", "switch=on"});
        QCOMPARE(m_ui->lblHomeWiFiModeValue->text(), QString("Client"));
    }

    // The cable pulled once the module took the join's lines, in its link check or its
    // read-back: the box says what the module took.
    void pullAfterTheJoinTookSaysSo_data()
    {
        QTest::addColumn<QByteArray>("heldAt"); // the module's answers held from this line on
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("step");
        QTest::newRow("in its link check") << QByteArray("AT+STALINK") << int(WIFI_CFG_CLIENT_CONNECT)
                                           << int(CWiFiJobEngine::LINK_QUERY_WAIT);
        QTest::newRow("in its read-back") << QByteArray("AT+WLANEN") << int(WIFI_CFG_QUERY)
                                          << int(CWiFiJobEngine::QUERY_WAIT);
    }

    void pullAfterTheJoinTookSaysSo()
    {
        QFETCH(QByteArray, heldAt);
        QFETCH(int, job);
        QFETCH(int, step);
        QVERIFY(clientListed());
        QVERIFY(m_rig.sim().commandTaken("when " + heldAt + " wifi-hold on"));
        m_boxes->reset();
        joinOpenNetwork();
        // Until the program awaits the module's answer to that line.
        const auto awaited = [&] {
            const SCmdProcData s = wifi().snapshot();
            const COMM::CServiceComm* link = m_rig.device().getLink();
            return s.cfgType == job && s.subState == step && link && link->awaitsReply();
        };
        for (int i = 0; i < 2 * int(CWiFiJobEngine::JobLimitSeconds) && !awaited(); ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(awaited());
        m_ticks.release();
        QVERIFY(m_rig.sim().commandTaken("unplug"));
        QVERIFY(QTest::qWaitFor([&] { return !m_ui->btnCommConnt->isChecked(); }, WindowSimRig::WaitMs));
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY2(m_boxes->texts.contains(LostDuring + Took), qPrintable(m_boxes->texts.join(" | ")));
    }
};

QTEST_MAIN(TestMainWindowWiFiAnswers)
#include "tst_mainwindowwifianswers.moc"
