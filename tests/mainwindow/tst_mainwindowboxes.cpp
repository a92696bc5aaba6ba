#include "device/CCommSpacesManage.h"
#include "device/CWiFiAPExchangeSet.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/boxes/CMsgBoxQueue.h"
#include "mainwindow/boxes/CPasswordDialog.h"
#include "resources/ResourceCollections.h"
#include "support/PortalTime.h"
#include "ui_AisConfiguration.h"
#include "widgets/ModSatelliteMap.h"

#include "LogCapture.h"
#include "SimFreshSecond.h"
#include "SimLinkSettle.h"
#include "SkySymbols.h"
#include "StandInMsgBoxShower.h"
#include "WiFiApListClicks.h"
#include "WiFiRestTicker.h"
#include "WindowSimRig.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

constexpr int WaitMs = WindowSimRig::WaitMs;

enum BOX : int
{
    BOX_PROGRAM_OUTCOME,
    BOX_PROGRAM_REFUSAL,
    BOX_POWER_NOTICE,
    BOX_WIFI_READ_FAILED,
    BOX_WIFI_REFUSED,
    BOX_WIFI_JOIN_FAILED,
};

const QString Took = QStringLiteral("The device took the settings.");

} // namespace

Q_DECLARE_METATYPE(BOX)

// A box never stops the window. Each box is opened as the user meets it on the simulated
// transponder and left open, as by a user who walks away; the window's tick goes on behind it,
// and what the device sends, or stops sending, shows on the pages while the box stands open.
class TestMainWindowBoxes : public QObject
{
    Q_OBJECT

private:
    WindowSimRig m_rig;
    WiFiRestTicker m_ticks{m_rig};
    std::unique_ptr<BoxAnswerer> m_boxes;
    std::unique_ptr<PromptAnswerer> m_prompt;
    Ui::AisConfiguration* m_ui = nullptr;

    AisConfiguration& window() { return m_rig.window(); }

    // The message box open over the window; null while none is.
    static QMessageBox* openBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

    // Ticked on until the box with the text is open over the window.
    bool tickUntilOpen(const QString& text)
    {
        for (int i = 0; i < WiFiRestTicker::RestTicks; ++i) {
            if (openBox() && openBox()->text() == text)
                return true;
            if (!m_ticks.tick())
                return false;
        }
        return false;
    }

    bool connectAndDetect(int model, const QStringList& simArguments)
    {
        if (!m_rig.connectSim(model, simArguments))
            return false;
        m_ui = m_rig.ui();
        return m_ticks.detectFrom(WindowSimRig::Start);
    }

    // The Q-375 read, its power notice answered Ok and its module read, the Wi-Fi page shown.
    bool openWiFiPage(const QStringList& simArguments)
    {
        m_boxes->reset(QMessageBox::Ok);
        if (!connectAndDetect(2, simArguments) || !m_rig.boxesAnswered() || !m_ticks.tickUntilRest())
            return false;
        window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        m_boxes->reset(QMessageBox::Yes);
        return m_ui->tbwgMain->currentWidget() == m_ui->tabMainWiFi;
    }

    // Opens the row's box and leaves it open.
    void openTheBox(BOX box, const QString& text)
    {
        switch (box) {
        case BOX_PROGRAM_OUTCOME:
        case BOX_PROGRAM_REFUSAL:
            QVERIFY(connectAndDetect(1, {}));
            window().updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
            m_ui->edtCfgShipName->clear();
            if (box == BOX_PROGRAM_OUTCOME)
                QTest::keyClicks(m_ui->edtCfgShipName, QStringLiteral("OPEN BOX"));
            m_boxes->reset(QMessageBox::Yes);
            m_boxes->leaveOpen = QStringList{text};
            QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
            break;
        case BOX_POWER_NOTICE:
            m_boxes->leaveOpen = QStringList{text};
            QVERIFY(connectAndDetect(2, {}));
            break;
        case BOX_WIFI_READ_FAILED:
            m_boxes->reset(QMessageBox::Ok);
            m_boxes->leaveOpen = QStringList{text};
            QVERIFY(connectAndDetect(2, {"--wifi-unfinished"}));
            // The opening read waits on the module's answer until its silence stops the job.
            QVERIFY(m_ticks.tickUntilQueryOwed());
            m_ticks.step();
            m_ticks.step(CWiFiJobEngine::ModuleSilenceSeconds);
            break;
        case BOX_WIFI_REFUSED:
            QVERIFY(openWiFiPage({"--wifi-refuse", "AT+APSSID=Quayside"}));
            m_boxes->leaveOpen = QStringList{text};
            m_ui->edtWifiCfgSSID->setText(QStringLiteral("Quayside"));
            QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
            break;
        case BOX_WIFI_JOIN_FAILED: {
            QVERIFY(openWiFiPage({}));
            m_ui->rdbWiFiClient->click();
            QVERIFY(m_rig.boxesAnswered());
            QVERIFY(m_ticks.tickUntilRest());
            const int row = WiFiApList::rowOf(m_ui->tbvwWiFiCfgClient, QStringLiteral("Terrace Marina"));
            QVERIFY(row >= 0);
            m_boxes->leaveOpen = QStringList{text};
            m_prompt->text = QStringLiteral("not-the-passphrase");
            WiFiApList::clickCell(m_ui->tbvwWiFiCfgClient, row, CWiFiAPExchangeSet::AP_ITEM_SSID);
            WiFiApList::clickCell(m_ui->tbvwWiFiCfgClient, row, CWiFiAPExchangeSet::AP_ITEM_CONNECTION);
            QTRY_VERIFY_WITH_TIMEOUT(!m_prompt->labels.isEmpty(), WaitMs);
            break;
        }
        }
        QVERIFY(tickUntilOpen(text));
        QVERIFY(!m_rig.loopRanInTick());
    }

    // With the box left open: the device's traffic reaches the pages, a receiver that loses its
    // fix and finds it again shows so at once, and a device gone silent is said beside Connect
    // after 10 s and its fix lost 41 s after its last sentence, on the window's seconds and the
    // codec clock together. The box is the same one, still open, at the end.
    void liveWhileOpen(QMessageBox* box)
    {
        // Whole seconds of the codec clock, ahead of all it stamped so far, the ticker's steps
        // included.
        const uint64_t clockBase = (Portal::Time::Clock() / 1000 + 10) * 1000;
        m_ticks.release();
        DeviceFixture::SimLinkSettle settle(m_rig.device(), m_rig.sim(),
                                            DeviceFixture::SimLinkSettle::CLOCK_SET_BY_TEST);
        Portal::Time::SetFakeClock(clockBase);
        const int64_t windowBase = m_ticks.now() + 10;
        const auto clockAt = [clockBase](int64_t second) { return clockBase + uint64_t(second * 1000); };
        const auto tickAtSecond = [&](int64_t second) {
            Portal::Time::SetFakeClock(clockAt(second));
            m_rig.tickAt(windowBase + second);
            return settle.wait(WaitMs);
        };
        const auto freshSecond = [&](int64_t second) {
            Portal::Time::SetFakeClock(clockAt(second));
            return awaitFreshSecond(m_rig.sim(), settle, WaitMs) && tickAtSecond(second);
        };
        QLabel* fix = m_ui->lblSatelliteFixText;
        QAbstractItemModel* vessels = m_ui->tbvwOtherVessels->model();

        QVERIFY(freshSecond(0));
        QCOMPARE(fix->text(), QStringLiteral("3D"));
        QVERIFY(shownSkySymbols(window().view()->homeSatelliteMap()) > 0);
        QVERIFY(vessels->rowCount() >= 3);
        QCOMPARE(m_ui->lblConntStatus->text(), QString());

        // New GNSS: the receiver loses its fix, then finds it.
        QVERIFY(m_rig.sim().commandTaken("gnss no-fix"));
        QVERIFY(freshSecond(1));
        QCOMPARE(fix->text(), QStringLiteral("Lost"));
        QVERIFY(m_rig.sim().commandTaken("gnss fix"));
        QVERIFY(freshSecond(2));
        QCOMPARE(fix->text(), QStringLiteral("3D"));

        // The device goes silent after the second 2.
        QVERIFY(m_rig.sim().commandTaken("silence on"));
        for (int64_t second = 3; second <= 12; ++second)
            QVERIFY(tickAtSecond(second));
        QCOMPARE(m_ui->lblConntStatus->text(), QString());
        QVERIFY(tickAtSecond(13));
        const QDateTime lastByte = QDateTime::fromSecsSinceEpoch(m_rig.device().getLink()->getLastRxTime(), Qt::UTC);
        QCOMPARE(m_ui->lblConntStatus->text(),
                 window().view()->msgText().deviceSilent.arg(lastByte.toString(QStringLiteral("hh:mm:ss"))));
        for (int64_t second = 14; second <= 42; ++second)
            QVERIFY(tickAtSecond(second));
        QCOMPARE(fix->text(), QStringLiteral("3D"));
        QVERIFY(tickAtSecond(43));
        QCOMPARE(fix->text(), QStringLiteral("Lost"));
        QCOMPARE(shownSkySymbols(window().view()->homeSatelliteMap()), 0);
        QVERIFY(m_ui->btnCommConnt->isChecked());

        QCOMPARE(openBox(), box);
        QVERIFY(box->isVisible());
        QVERIFY(!m_rig.loopRanInTick());
        QVERIFY(m_rig.sim().commandTaken("silence off"));
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
        m_boxes = std::make_unique<BoxAnswerer>();
        m_prompt = std::make_unique<PromptAnswerer>();
    }

    void init()
    {
        m_boxes->reset();
        m_prompt->labels.clear();
    }

    void cleanup()
    {
        m_ticks.release();
        QVERIFY(m_rig.stop());
    }

    void liveBehindTheBox_data()
    {
        QTest::addColumn<BOX>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("Program Device's outcome") << BOX_PROGRAM_OUTCOME << Took;
        QTest::newRow("a refusal of Program Device")
            << BOX_PROGRAM_REFUSAL << QString::fromUtf8("The field \u201cShip's Name\u201d cannot be left blank");
        QTest::newRow("the Q-375's power notice")
            << BOX_POWER_NOTICE
            << "Make sure your AIS device is supplied with a 12/24V DC power for performing Wi-Fi configuration.";
        QTest::newRow("the Wi-Fi module's read given up")
            << BOX_WIFI_READ_FAILED
            << "The Wi-Fi module did not answer for 15 s: its read was stopped.\nOpening the Wi-Fi page reads it again.";
        QTest::newRow("a Wi-Fi setting refused")
            << BOX_WIFI_REFUSED << "The Wi-Fi module did not take these settings:\nSSID (AT+APSSID): refused";
        QTest::newRow("a failed join") << BOX_WIFI_JOIN_FAILED
                                       << QString::fromUtf8("Connect fail.\nPlease try again!\nThe Wi-Fi module did not "
                                                            "join \u201cTerrace Marina\u201d. Check the password typed "
                                                            "for it.");
    }

    void liveBehindTheBox()
    {
        QFETCH(BOX, box);
        QFETCH(QString, text);
        openTheBox(box, text);
        if (QTest::currentTestFailed())
            return;
        QMessageBox* open = openBox();
        QCOMPARE(open->windowModality(), Qt::WindowModal);
        liveWhileOpen(open);
        if (QTest::currentTestFailed())
            return;
        // The power question holds back the Wi-Fi module, and only that: the pages were open.
        if (box == BOX_POWER_NOTICE) {
            QVERIFY(m_ui->wgMainMenu->isEnabled());
            QCOMPARE(m_rig.receivedCount("$PDBG,163,1,"), 0);
        }

        open->button(QMessageBox::Ok)->click();
        QTRY_VERIFY_WITH_TIMEOUT(window().msgBoxes().isIdle(), WaitMs);
        QVERIFY(!openBox());
        QCOMPARE(m_boxes->texts.count(text), 1);
        if (box == BOX_POWER_NOTICE) {
            // Answered Ok: the module is read from the next tick on.
            DeviceFixture::SimLinkSettle settle(m_rig.device(), m_rig.sim());
            int64_t now = m_ticks.now() + 100;
            m_rig.tickAt(++now);
            QVERIFY(settle.wait(WaitMs));
            QCOMPARE(m_rig.receivedCount("$PDBG,163,1,"), 1);
        }
    }

    // A press of Program Device during its own read-back says that it is still at work; that box
    // left open, the read-back's outcome waits behind it and is the last word.
    void outcomeIsTheLastBox()
    {
        QVERIFY(connectAndDetect(1, {}));
        window().updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        m_ui->edtCfgShipName->setText(QStringLiteral("LAST WORD"));
        m_boxes->reset(QMessageBox::Yes);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(window().isReading());
        const QString inProgress = window().view()->msgText().programInProgress;
        m_boxes->leaveOpen = QStringList{inProgress};
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        QMessageBox* refusal = openBox();
        QVERIFY(refusal);
        QCOMPARE(refusal->text(), inProgress);
        for (int i = 0; i < 20 && window().isExchangeUnderWay(); ++i)
            QVERIFY(m_ticks.tick());
        QVERIFY(!window().isExchangeUnderWay());
        QCOMPARE(openBox(), refusal);
        QCOMPARE(m_boxes->texts, (QStringList{window().view()->msgText().deviceConfirmText, inProgress}));
        refusal->button(QMessageBox::Ok)->click();
        QTRY_VERIFY_WITH_TIMEOUT(window().msgBoxes().isIdle(), WaitMs);
        QCOMPARE(m_boxes->texts, (QStringList{window().view()->msgText().deviceConfirmText, inProgress, Took}));
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 1);
    }

    // One box at a time in the order raised; an answer is acted on from the event loop, never
    // inside the call that raised the box or gave the answer.
    void oneBoxAtATimeInOrder()
    {
        QWidget parent;
        CMsgBoxQueue queue(&parent);
        auto shower = std::make_shared<CStandInMsgBoxShower>();
        shower->holdNotes = true;
        shower->holdQuestions = true;
        queue.setShower(shower);
        QList<int> answers;
        queue.show({MSG_BOX_WARNING, "Warning", "first", QMessageBox::Ok, QMessageBox::Ok});
        queue.ask({MSG_BOX_QUESTION, "Configuration", "second", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
                  [&answers](int button) { answers << button; });
        queue.show({MSG_BOX_INFORMATION, "Information", "third", QMessageBox::Ok, QMessageBox::Ok});
        QCOMPARE(shower->texts, QStringList{"first"});

        QVERIFY(shower->answerOpen(QMessageBox::Ok));
        QCOMPARE(shower->texts, QStringList{"first"});
        QTRY_COMPARE_WITH_TIMEOUT(shower->texts, (QStringList{"first", "second"}), WaitMs);
        QVERIFY(shower->answerOpen(QMessageBox::No));
        QVERIFY(answers.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(answers, QList<int>{QMessageBox::No}, WaitMs);
        QCOMPARE(shower->texts, (QStringList{"first", "second", "third"}));
        QVERIFY(!queue.isIdle());
        QVERIFY(shower->answerOpen(QMessageBox::Ok));
        QTRY_VERIFY_WITH_TIMEOUT(queue.isIdle(), WaitMs);

        // A window that goes acts on no answer still to come.
        queue.ask({MSG_BOX_QUESTION, "Configuration", "fourth", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
                  [&answers](int button) { answers << button; });
        queue.show({MSG_BOX_INFORMATION, "Information", "fifth", QMessageBox::Ok, QMessageBox::Ok});
        queue.shutDown();
        QVERIFY(shower->answerOpen(QMessageBox::Yes));
        QCoreApplication::processEvents();
        QCOMPARE(answers, QList<int>{QMessageBox::No});
        QCOMPARE(shower->texts.last(), QStringLiteral("fourth"));
    }

    // The password is hidden as typed until the user shows it; a text the rule refuses keeps the
    // prompt open with the rule under the field and the text as typed.
    void passwordPrompt()
    {
        SPasswordPrompt prompt;
        prompt.title = QStringLiteral("Input Wi-Fi password");
        prompt.label = QStringLiteral("Please input <b>Quay</b> password");
        prompt.refusal = [](const QString& typed) {
            return typed.size() < 8 ? QStringLiteral("too short") : QString();
        };
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CPasswordDialog dialog(&window, prompt);
        dialog.setWindowModality(Qt::WindowModal);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.open();
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
        QCOMPARE(dialog.labelText(), prompt.label);
        QCOMPARE(dialog.windowTitle(), prompt.title);
        QLineEdit* field = dialog.passwordField();
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QTest::keyClicks(field, QStringLiteral("short"));
        dialog.showPasswordBox()->click();
        QCOMPARE(field->echoMode(), QLineEdit::Normal);
        dialog.showPasswordBox()->click();
        QCOMPARE(field->echoMode(), QLineEdit::Password);

        auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        ok->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(dialog.refusalText(), QStringLiteral("too short"));
        QCOMPARE(dialog.password(), QStringLiteral("short"));

        QTest::keyClicks(field, QStringLiteral("-and-long"));
        ok->click();
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.password(), QStringLiteral("short-and-long"));
    }
};

QTEST_MAIN(TestMainWindowBoxes)
#include "tst_mainwindowboxes.moc"
