#include "WiFiApListClicks.h"
#include "WiFiApplyRig.h"

#include <QtTest>

namespace {

const QByteArray HeldNote = "Wi-Fi answer lines held";
// The open network of the simulator's list, and the access point it joins.
const QString OpenNetwork = "Harbour Cafe";
const std::string OpenBssid = "0C:80:63:1A:2B:02";

// Beyond the page's actions: a double click on the open network's row.
enum JOIN_ACTION : int
{
    JOIN_OPEN_NETWORK = PASTE_SSID + 1,
};

} // namespace

// A join of the module's client to a network: its link check ends on the module's first answer
// that shows the link, however late each of its lines is answered within the module's silence
// limit. The window on the simulated Q-375, ticked on its seconds with the codec clock in step.
class TestMainWindowWiFiJoin : public QObject, private WiFiApplyRig
{
    Q_OBJECT

private:

    // Client mode chosen and its chain at rest: the list shows the scan.
    bool clientListed()
    {
        if (!connectAndRead({}))
            return false;
        m_ui->rdbWiFiClient->click();
        return m_rig.boxesAnswered() && m_ticks.tickUntilRest()
               && WiFiApList::rowOf(m_ui->tbvwWiFiCfgClient, OpenNetwork) >= 0;
    }

    // Ticked in step until the jobs rest; each held answer let go the seconds given after its
    // line went. The seconds the device was out of its NMEA mode, or -1 when it never rests.
    int64_t tickUntilRest(int late)
    {
        int heldNotes = m_rig.sim().loggedCount("note", HeldNote);
        int64_t heldAt = 0;
        int64_t outOfNmea = 0;
        for (int i = 0; i < 2 * int(CWiFiJobEngine::JobLimitSeconds); ++i) {
            if (!m_ticks.tickInLockstep())
                return -1;
            if (wifi().getSystemMode() == WIFI_SYS_MODE_CONFIG)
                ++outOfNmea;
            const int notes = m_rig.sim().loggedCount("note", HeldNote);
            if (notes > heldNotes) {
                heldNotes = notes;
                heldAt = m_ticks.now();
            }
            if (heldAt != 0 && m_ticks.now() - heldAt >= late - 1) {
                if (!m_rig.sim().commandTaken("wifi-hold step"))
                    return -1;
                heldAt = 0;
            }
            if (i > 0 && m_ticks.atRest() && !window().wifiJobEngine().holdsDevice())
                return outOfNmea;
        }
        return -1;
    }

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { endCase(); }
    void cleanup() { endRow(); }

    // One link query, the network shown as joined, no box; the late module's join and its
    // read-back end within the whole job's limit.
    void joinEndsOnItsLink_data()
    {
        QTest::addColumn<int>("late");
        QTest::addColumn<int>("outAtMost");
        // The settling and a tick or so a line: a second link query would take more.
        QTest::newRow("sound module") << -1 << int(CWiFiJobEngine::LinkSettleSeconds) + 12;
        QTest::newRow("module answering 8 s late") << 8 << int(CWiFiJobEngine::JobLimitSeconds) - 1;
    }

    void joinEndsOnItsLink()
    {
        QFETCH(int, late);
        QFETCH(int, outAtMost);
        QVERIFY(clientListed());
        const int mark = m_rig.sentMark();
        m_boxes->reset();
        if (late > 0)
            QVERIFY(m_rig.sim().commandTaken("wifi-hold on"));
        WiFiApList::clickCell(m_ui->tbvwWiFiCfgClient, WiFiApList::rowOf(m_ui->tbvwWiFiCfgClient, OpenNetwork),
                              CWiFiAPExchangeSet::AP_ITEM_SSID, true);
        const int64_t outOfNmea = tickUntilRest(late);
        QVERIFY(outOfNmea > 0);
        QVERIFY2(outOfNmea <= outAtMost, qPrintable(QString("out of NMEA mode for %1 s").arg(outOfNmea)));

        const QByteArrayList sent = atLinesSince(mark);
        QCOMPARE(sent, QByteArrayList({"AT+STA=Harbour Cafe", "AT+SECMODE=NONE", "AT+WAPPLY", "AT+STALINK"}) + ReadBack);
        QCOMPARE(m_boxes->texts, QStringList());
        QCOMPARE(wifi().snapshot().linkedBssid, OpenBssid);
        QCOMPARE(m_ui->lblConntStatus->text(), QString());
    }

    // A job that writes asks who answers first: another unit behind the port, or none, is
    // said under the Wi-Fi jobs' title, the page shows the module as it was, and nothing that
    // writes goes out; the unit shown is programmed as before.
    void writerAsksWhoAnswers_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("knob");
        QTest::addColumn<QByteArrayList>("written");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("shownAfter");

        const QByteArray otherUnit = "unit 223456790";
        const QByteArray silent = "silence on";
        const QString otherSaid = "Nothing was sent: another device answered on the port. It is read now.";
        const QString noneSaid = QString("Nothing was sent: no device answered on the port within %1 s.")
                                     .arg(AisConfiguration::ReadAnswerLimitSeconds);
        const struct
        {
            const char* name;
            int action;
            QStringList shownAfter; // the page once none answered
        } writers[] = {
            {"Apply", SET_SSID, {}},
            {"factory reset", FACTORY_RESET, {}},
            {"client switch", CHOOSE_CLIENT, {"radios=ap"}},
            {"Wi-Fi off", FLIP_SWITCH, {"switch=on"}},
            {"join", JOIN_OPEN_NETWORK, {}},
        };
        // Apply's typed SSID was for the unit read before: the same box says it went.
        const QString typedDropped = "The changes made on the Wi-Fi page were not sent: the device was read anew, "
                                     "and they are dropped.";
        for (const auto& writer : writers) {
            QTest::addRow("%s, another unit", writer.name)
                << writer.action << otherUnit << QByteArrayList()
                << (writer.action == SET_SSID ? otherSaid + '\n' + typedDropped : otherSaid) << QStringList();
            QTest::addRow("%s, no answer", writer.name)
                << writer.action << silent << QByteArrayList() << noneSaid << writer.shownAfter;
        }
        QTest::newRow("Apply, the unit shown")
            << int(SET_SSID) << QByteArray()
            << QByteArrayList{"$PDBG,163,1,", "AT+APSSID=Quayside", "AT+WAPPLY"} + ReadBack
                   + QByteArrayList{"$PDBG,163,0,"}
            << QString("The Wi-Fi module took the settings.") << QStringList();
    }

    void writerAsksWhoAnswers()
    {
        QFETCH(int, action);
        QFETCH(QByteArray, knob);
        QFETCH(QByteArrayList, written);
        QFETCH(QString, box);
        QFETCH(QStringList, shownAfter);
        const bool join = action == JOIN_OPEN_NETWORK;
        QVERIFY(join ? clientListed() : connectAndRead({}));
        if (!knob.isEmpty())
            QVERIFY(m_rig.sim().commandTaken(knob));
        const int mark = m_rig.sentMark();
        m_boxes->reset(QMessageBox::Yes);
        if (join)
            WiFiApList::clickCell(m_ui->tbvwWiFiCfgClient,
                                  WiFiApList::rowOf(m_ui->tbvwWiFiCfgClient, OpenNetwork),
                                  CWiFiAPExchangeSet::AP_ITEM_SSID, true);
        else
            act(action, "Quayside");
        // A question of the action's own comes first, answered Yes.
        QVERIFY(m_rig.boxesAnswered());
        const QStringList asked = m_boxes->texts;
        for (int i = 0; i < 2 * int(CWiFiJobEngine::ModuleSilenceSeconds) && !m_boxes->texts.contains(box); ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, asked + QStringList{box});
        QCOMPARE(m_boxes->titles.last(), QString(written.isEmpty() ? "Warning" : "Information"));
        comparePage(shownAfter);

        // The question went first; past it, every line that writes, each by its start. The
        // queries of the next unit's read write nothing.
        const QByteArrayList received = m_rig.sentSince(mark);
        const QByteArrayList writes = writesAmong(received);
        QVERIFY(!received.isEmpty());
        QVERIFY2(received.front().startsWith("$AIAIQ,VER*"), received.front().constData());
        QVERIFY2(writes.size() == written.size(), writes.join(" | ").constData());
        for (int i = 0; i < writes.size(); ++i)
            QVERIFY2(writes[i].startsWith(written[i]), writes[i].constData());
    }
    // A device known to answer slowly, its system data past the read's limit: a Wi-Fi job that
    // writes waits for its answer to who answers as long as Program Device does. The reply that
    // comes 12 s after the question is the job's, and the job goes on.
    void slowDeviceAnswersWhoInTime()
    {
        const int64_t late = 12;
        QVERIFY(connectAndRead({}));
        // Diagnostics' Refresh, its system data let go late.
        QVERIFY(m_rig.sim().commandTaken("reply-hold dump on"));
        window().updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        m_ui->btnDiagRefresh->click();
        QVERIFY(window().isReading());
        for (int64_t second = 0; second < late; ++second)
            QVERIFY(m_ticks.tickPastSilence());
        const uint32_t ends = m_rig.handle().dumpEnds();
        QVERIFY(m_rig.sim().commandTaken("reply-hold dump off"));
        QVERIFY(QTest::qWaitFor([&] { return m_rig.handle().dumpEnds() > ends; }, WindowSimRig::WaitMs));
        QVERIFY(m_ticks.tickPastSilence());
        QVERIFY(window().isDeviceSlow());

        // Off the Diagnostics page, its status exchange ends.
        window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        for (int tick = 0; tick < WiFiRestTicker::RestTicks && window().isExchangeUnderWay(); ++tick)
            QVERIFY(m_ticks.tickPastSilence());
        QVERIFY(m_rig.sim().commandTaken("reply-hold version on"));
        const int mark = m_rig.sentMark();
        m_boxes->reset(QMessageBox::Yes);
        act(SET_SSID, "Quayside");
        QVERIFY(m_rig.boxesAnswered());
        const QStringList asked = m_boxes->texts;
        for (int tick = 0; tick < WiFiRestTicker::RestTicks && !window().isCheckingForWiFiJob(); ++tick)
            QVERIFY(m_ticks.tickPastSilence());
        QVERIFY(window().isCheckingForWiFiJob());
        for (int64_t second = 0; second < late; ++second)
            QVERIFY(m_ticks.tickPastSilence());
        QVERIFY(window().isCheckingForWiFiJob());
        QCOMPARE(m_boxes->texts, asked);
        const int taken = m_rig.versionRepliesTaken();
        QVERIFY(m_rig.sim().commandTaken("reply-hold version off"));
        QVERIFY(QTest::qWaitFor([&] { return m_rig.versionRepliesTaken() > taken; }, WindowSimRig::WaitMs));
        QVERIFY(m_ticks.tickUntilRest());
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, asked + QStringList{"The Wi-Fi module took the settings."});
        const QByteArrayList writes = writesAmong(m_rig.sentSince(mark));
        const QByteArrayList written =
            QByteArrayList{"$PDBG,163,1,", "AT+APSSID=Quayside", "AT+WAPPLY"} + ReadBack + QByteArrayList{"$PDBG,163,0,"};
        QVERIFY2(writes.size() == written.size(), writes.join(" | ").constData());
        for (int i = 0; i < writes.size(); ++i)
            QVERIFY2(writes[i].startsWith(written[i]), writes[i].constData());
    }
};

QTEST_MAIN(TestMainWindowWiFiJoin)
#include "tst_mainwindowwifijoin.moc"
