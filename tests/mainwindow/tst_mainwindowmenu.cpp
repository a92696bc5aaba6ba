#include "device/CCommSpacesManage.h"
#include "device/CKTRWiFiPaser.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"
#include "ui_AisConfiguration.h"

#include "StandInMsgBoxShower.h"
#include "WindowSimFixture.h"

#include <QImage>
#include <QMap>
#include <QtTest>
#include <memory>

using namespace WiFiScope;

namespace {

const QByteArray SwitchIn = "$PDBG,163,1,,,,,,*14";
const int TickLimit = 60;

// The colour that most of a widget's pixels show: its face.
QRgb faceOf(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb face = 0;
    int most = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            face = it.key();
        }
    }
    return face;
}

} // namespace

// The menu of pages on the simulated Q-375, as the user clicks it while the device or a Wi-Fi
// job holds the Configuration page back: the click is told why, and the menu marks the page
// still shown.
class TestMainWindowMenu : public QObject
{
    Q_OBJECT

public:
    enum HOLD
    {
        SWITCHED_BY_HAND,
        JOB_ASKS_WHO_ANSWERS,
        JOB_UNDER_WAY,
    };
    Q_ENUM(HOLD)

private:
    WindowSimFixture m_fixture;
    WindowSimRig& m_rig = m_fixture.rig;
    WiFiRestTicker& m_ticks = m_fixture.ticks;
    std::shared_ptr<CStandInMsgBoxShower> m_boxes;
    Ui::AisConfiguration* m_ui = nullptr;

    AisConfiguration& window() { return m_rig.window(); }
    CWiFiConfig& wifi() { return m_rig.device().getWiFiConfig(); }
    const SMsgTextResource& text() { return window().view()->msgText(); }

    // Detected, the power notice answered and the module read: the jobs at rest.
    bool connectAndRest()
    {
        if (!m_rig.connectSim(2))
            return false;
        m_ui = m_rig.ui();
        if (!m_ticks.detectFrom(WindowSimRig::Start) || !m_rig.boxesAnswered())
            return false;
        m_boxes = std::make_shared<CStandInMsgBoxShower>();
        window().setMsgBoxShower(m_boxes);
        window().show();
        return QTest::qWaitForWindowExposed(&window()) && m_ticks.tickUntilRest();
    }

    // The device held as the row says, on the page the user is on then.
    void hold(HOLD how)
    {
        if (how == SWITCHED_BY_HAND) {
            window().updateCurPageDisp(AisConfiguration::PAGE_SERIAL_DATA);
            QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainSerialData);
            m_ui->edtSendCommand->setText(QString::fromLatin1(SwitchIn));
            QTest::mouseClick(m_ui->btnSendCommand, Qt::LeftButton);
            QVERIFY(m_ticks.settle());
            QCOMPARE(int(wifi().getSystemMode()), int(WIFI_SYS_MODE_CONFIG));
            for (int i = 0; i < TickLimit && !window().wifiJobEngine().mayBeInModuleMode(); ++i)
                QVERIFY(m_ticks.tick());
            QCOMPARE(int(window().wifiJobEngine().moduleModeCause()), int(CWiFiJobEngine::MODULE_MODE_BY_HAND));
            return;
        }
        window().updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainWiFi);
        QVERIFY(m_ticks.tickUntilRest());
        // Who answers is asked until the row lets the answer go.
        QVERIFY(m_rig.sim().commandTaken("reply-hold version on"));
        m_boxes->answer = QMessageBox::Yes;
        m_ui->btnWiFiFactoryReset->click();
        QTRY_VERIFY_WITH_TIMEOUT(window().msgBoxes().isIdle(), WindowSimRig::WaitMs);
        m_boxes->answer = QMessageBox::Ok;
        QVERIFY(m_ticks.settle());
        QVERIFY(window().isCheckingForWiFiJob());
        if (how == JOB_UNDER_WAY) {
            QVERIFY(m_rig.sim().commandTaken("reply-hold version off"));
            QVERIFY(m_ticks.tickUntilAnswered());
            QVERIFY(wifi().jobHoldsLink());
        }
    }

private slots:
    void initTestCase() { m_fixture.startCase(); }

    void cleanup() { QVERIFY(m_fixture.endRow()); }

    // The Configuration page refused: the box says why, the page shown stays, and so does the
    // menu's mark on it. While a Wi-Fi job holds it back, its button looks held back, unlike the
    // others, and a click on it is told the same.
    void refusedPageKeepsTheMark_data()
    {
        QTest::addColumn<HOLD>("how");
        QTest::newRow("switched into the module's mode on Serial Data") << SWITCHED_BY_HAND;
        QTest::newRow("a Wi-Fi job asks who answers") << JOB_ASKS_WHO_ANSWERS;
        QTest::newRow("a Wi-Fi job under way") << JOB_UNDER_WAY;
    }

    void refusedPageKeepsTheMark()
    {
        QFETCH(HOLD, how);
        QVERIFY(connectAndRest());
        hold(how);
        if (QTest::currentTestFailed())
            return;
        m_boxes->texts.clear();
        QWidget* const shown = m_ui->tbwgMain->currentWidget();
        QAbstractButton* const marked = window().mainMenuGroup()->checkedButton();
        QVERIFY(marked != m_ui->btnMMConfiguration);
        const bool heldBack = how != SWITCHED_BY_HAND;
        QCOMPARE(m_ui->btnMMConfiguration->isEnabled(), !heldBack);
        QCOMPARE(faceOf(m_ui->btnMMConfiguration) != faceOf(m_ui->btnMMDiagnostics), heldBack);

        QTest::mouseClick(m_ui->btnMMConfiguration, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(window().msgBoxes().isIdle(), WindowSimRig::WaitMs);
        QCOMPARE(m_boxes->texts, QStringList{heldBack ? text().settingInProgress : text().moduleModeByHand});
        QCOMPARE(m_ui->tbwgMain->currentWidget(), shown);
        QCOMPARE(window().mainMenuGroup()->checkedButton(), marked);
        QVERIFY(!m_ui->btnMMConfiguration->isChecked());
        // Set AIS_LOOK_GRAB_DIR to keep the window after the click for a look by eye.
        const QString dir = qEnvironmentVariable("AIS_LOOK_GRAB_DIR");
        if (!dir.isEmpty())
            window().grab().save(QStringLiteral("%1/menu-refused-%2.png").arg(dir).arg(int(how)));
    }
};

QTEST_MAIN(TestMainWindowMenu)
#include "tst_mainwindowmenu.moc"
