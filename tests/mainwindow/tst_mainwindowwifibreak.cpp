#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "StandInMsgBoxShower.h"
#include "WiFiRestTicker.h"
#include "WindowSimRig.h"

#include <QtTest>
#include <memory>

using namespace WiFiScope;

namespace {

const QByteArray SwitchIn = "$PDBG,163,1,,,,,,*14";
const QByteArray Leave = "$PDBG,163,0,,,,,,*15";
const int TickLimit = 400;

} // namespace

// The paths around a Wi-Fi job that nobody walks on purpose: a computer that sleeps past the
// job's limit, a window closed while the device is left in its module's mode. The window on
// the simulated Q-375, ticked in step.
class TestMainWindowWiFiBreak : public QObject
{
    Q_OBJECT

private:
    WindowSimRig m_rig;
    WiFiRestTicker m_ticks{m_rig};
    std::unique_ptr<BoxAnswerer> m_powerNotice;
    std::shared_ptr<CStandInMsgBoxShower> m_boxes;
    Ui::AisConfiguration* m_ui = nullptr;

    AisConfiguration& window() { return m_rig.window(); }
    CWiFiConfig& wifi() { return m_rig.device().getWiFiConfig(); }
    CWiFiJobEngine& engine() { return window().wifiJobEngine(); }
    const SMsgTextResource& text() { return window().view()->msgText(); }

    bool connectAndDetect(const QStringList& simArguments)
    {
        if (!m_rig.connectSim(2, simArguments))
            return false;
        m_ui = m_rig.ui();
        if (!m_ticks.detectFrom(WindowSimRig::Start) || !m_rig.boxesAnswered())
            return false;
        m_boxes = std::make_shared<CStandInMsgBoxShower>();
        window().setMsgBoxShower(m_boxes);
        return true;
    }

    // Every line the device received from the log's line given on, without its line end.
    QByteArrayList receivedSince(int mark)
    {
        QByteArrayList lines;
        const QList<TestEnv::SimProcess::SLogLine> log = m_rig.sim().log();
        for (int i = mark; i < log.size(); ++i) {
            if (log[i].kind == "in")
                lines << TestEnv::SimProcess::unescaped(log[i].text).trimmed();
        }
        return lines;
    }

    // Ticked in step until the jobs rest with the leave given up or answered.
    void tickUntilRest()
    {
        for (int i = 0; i < TickLimit; ++i) {
            QVERIFY(m_ticks.tickInLockstep());
            if (m_ticks.atRest() && !engine().holdsDevice())
                return;
        }
        QFAIL("the Wi-Fi jobs did not rest");
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
        m_powerNotice = std::make_unique<BoxAnswerer>();
    }

    void cleanup()
    {
        m_ticks.release();
        QVERIFY(m_rig.stop());
        m_powerNotice->reset();
    }

    // The computer sleeps past the whole job's limit while a scan gives the module time on its
    // access point: the tick on waking sends the module nothing more, and the next one stops
    // the job with the leave alone.
    void wakingPastTheLimitSendsNothingMore()
    {
        QVERIFY(connectAndDetect({}));
        tickUntilRest();
        window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        m_boxes->answer = QMessageBox::Yes;
        m_ui->rdbWiFiClient->click();
        QVERIFY(m_rig.boxesAnswered());
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(m_boxes->notes(), QStringList());
        QTest::mouseClick(m_ui->btnWiFiCfgClientRefresh, Qt::LeftButton);
        const auto settling = [&] {
            const SCmdProcData s = wifi().snapshot();
            return s.cfgType == WIFI_CFG_CLIENT_SCAN && s.subState == CWiFiJobEngine::LINK_SETTLE;
        };
        for (int i = 0; i < TickLimit && !settling(); ++i)
            QVERIFY(m_ticks.tickInLockstep());
        QVERIFY(settling());
        const int mark = m_rig.sim().log().size();
        m_ticks.suspend(CWiFiJobEngine::JobLimitSeconds);
        QVERIFY(m_ticks.settle());
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(receivedSince(mark), QByteArrayList{Leave});
        QCOMPARE(m_boxes->notes(), QStringList{text().wifiJobTooLong.arg(CWiFiJobEngine::JobLimitSeconds)});
    }

    // A close while the device is left in its module's mode, switched there by hand or its
    // leaves given up: the window says so before it goes, and goes once that is read.
    void closeWhileHeldSays_data()
    {
        QTest::addColumn<bool>("byHand");
        QTest::newRow("switched on Serial Data") << true;
        QTest::newRow("its leaves given up") << false;
    }

    void closeWhileHeldSays()
    {
        QFETCH(bool, byHand);
        QVERIFY(connectAndDetect(byHand ? QStringList() : QStringList{"--ignore-leave"}));
        tickUntilRest();
        QVERIFY(!QTest::currentTestFailed());
        if (byHand) {
            window().updateCurPageDisp(AisConfiguration::PAGE_SERIAL_DATA);
            m_ui->edtSendCommand->setText(QString::fromLatin1(SwitchIn));
            m_ui->btnSendCommand->click();
            QTRY_VERIFY_WITH_TIMEOUT(wifi().getSystemMode() == WIFI_SYS_MODE_CONFIG, WindowSimRig::WaitMs);
            for (int i = 0; i < CAnswerWait::LimitSeconds + 1; ++i)
                QVERIFY(m_ticks.tickInLockstep());
        }
        QCOMPARE(int(engine().deviceHeld()),
                 int(byHand ? CWiFiJobEngine::HELD_BY_HAND : CWiFiJobEngine::HELD_LEAVE_UNANSWERED));
        const int said = m_boxes->texts.size();
        m_boxes->holdNotes = true;
        QTest::mouseClick(m_ui->btnWinCtrlClose, Qt::LeftButton);
        QVERIFY(window().isVisible());
        QCOMPARE(m_boxes->texts.size(), said + 1);
        QCOMPARE(m_boxes->texts.last(), byHand ? text().closingByHand : text().leaveUnanswered);
        QVERIFY(m_boxes->answerOpen(QMessageBox::Ok));
        QTRY_VERIFY_WITH_TIMEOUT(!window().isVisible(), WindowSimRig::WaitMs);
    }
};

QTEST_MAIN(TestMainWindowWiFiBreak)

#include "tst_mainwindowwifibreak.moc"
