/*
 * Checks that the generated AisConfiguration form, set up once on a bare QMainWindow, builds the
 * expected object tree and starting properties. A table pairs each object name with its exact
 * class name, and a data-driven slot looks every entry up in the window and checks both. Other
 * slots check the window's own properties, the tab order and titles, the size limits of chosen
 * widgets, some texts, and the channel list after a second translation pass. Every slot shares the
 * one window and form built in initTestCase, so the retranslation in the last slot leaves its
 * effect on that shared form.
 */
#include "ui_AisConfiguration.h"

#include <QtTest>

namespace {

// One expected form object: the name to search for and the class the object must report.
struct SFormObject
{
    // Object name passed to findChildren and used as the row tag, so a failing row names the
    // widget.
    const char* name;
    // Compared with the meta-object's class name, so this must be the most-derived class, such as
    // WgFitLabel rather than QLabel.
    const char* className;
};

// Every widget and layout that the window's form names, with its class.
const SFormObject FormObjects[] = {
    {"centralWidget", "QWidget"},
    {"verticalLayout", "QVBoxLayout"},
    {"wgFormBorder", "QWidget"},
    {"wgMain", "QWidget"},
    {"horizontalLayout_25", "QHBoxLayout"},
    {"wgFormBorderEmpty", "QWidget"},
    {"btnBorderTitleLogo", "QToolButton"},
    {"lblBorderTitleName", "QLabel"},
    {"wgThemeFunHelp", "QWidget"},
    {"btnThemeFunHelp", "QToolButton"},
    {"wgThemeFunAbout", "QWidget"},
    {"btnThemeFunAbout", "QToolButton"},
    {"wgWinCtrlMin", "QWidget"},
    {"btnWinCtrlMin", "QToolButton"},
    {"wgWinCtrlClose", "QWidget"},
    {"btnWinCtrlClose", "QToolButton"},
    {"gridLayout_22", "QGridLayout"},
    {"gridLayout_28", "QGridLayout"},
    {"wgComm", "QWidget"},
    {"wgMainMenu", "QWidget"},
    {"tbwgMain", "QTabWidget"},
    {"wgMainContent", "QWidget"},
    {"horizontalLayout_26", "QHBoxLayout"},
    {"lblConntSerialPort", "QLabel"},
    {"loConntSerialPort", "QHBoxLayout"},
    {"cbbxConntSerialPort", "QComboBox"},
    {"btnCommConnt", "QPushButton"},
    {"lblConntStatus", "WgFitLabel"},
    {"horizontalLayout_3", "QHBoxLayout"},
    {"btnMMHome", "QToolButton"},
    {"btnMMConfiguration", "QToolButton"},
    {"btnMMGPSStatus", "QToolButton"},
    {"btnMMDiagnostics", "QToolButton"},
    {"btnMMOtherVessels", "QToolButton"},
    {"btnMMSerialData", "QToolButton"},
    {"btnMMWiFi", "QToolButton"},
    {"tabMainHome", "QWidget"},
    {"tabMainConfiguration", "QWidget"},
    {"tabMainGPSStatus", "QWidget"},
    {"tabMainDiagnostics", "QWidget"},
    {"tabMainOtherVessels", "QWidget"},
    {"tabMainSerialData", "QWidget"},
    {"tabMainWiFi", "QWidget"},
    {"gridLayout_2", "QGridLayout"},
    {"wgMainHome", "QWidget"},
    {"gridLayout_8", "QGridLayout"},
    {"gridLayout_3", "QGridLayout"},
    {"wgHomeConfiguration", "QWidget"},
    {"btnHomeConfiguration", "QPushButton"},
    {"wgHomeConfigurationTitle", "QWidget"},
    {"wgHomeConfigurationSet", "QWidget"},
    {"gridLayout_4", "QGridLayout"},
    {"wgHomeDiagnostics", "QWidget"},
    {"btnHomeDiagnostics", "QPushButton"},
    {"wgHomeDiagnosticsTitle", "QWidget"},
    {"wgHomeDiagnosticsSet", "QWidget"},
    {"gridLayout_5", "QGridLayout"},
    {"wgHomeGPSStatus", "QWidget"},
    {"btnHomeSatelliteStatus", "QPushButton"},
    {"wgHomeGPSStatusTitle", "QWidget"},
    {"wgHomeGPSStatusMap", "QWidget"},
    {"gridLayout_26", "QGridLayout"},
    {"wgHomeOtherVessels", "QWidget"},
    {"btnHomeOtherVessels", "QPushButton"},
    {"wgHomeSerialDataTitle", "QWidget"},
    {"wgHomeSerialDataSet", "QWidget"},
    {"verticalLayout_2", "QVBoxLayout"},
    {"wgHomeWiFi", "QWidget"},
    {"btnHomeWiFi", "QPushButton"},
    {"wgHomeWiFiTitle", "QWidget"},
    {"lblHomeWiFiWaiting", "QLabel"},
    {"wgHomeWiFiSet", "QWidget"},
    {"gridLayout_31", "QGridLayout"},
    {"lblHomeShipNameTitle", "QLabel"},
    {"lblHomeShipName", "WgFitLabel"},
    {"lblHomeCallSignTitle", "QLabel"},
    {"lblHomeCallSign", "WgFitLabel"},
    {"wgHomeMmsi", "QWidget"},
    {"lblHomeMmsiTitle", "QLabel"},
    {"lblHomeMmsi", "WgFitLabel"},
    {"lblHomeVslTypeTitle", "QLabel"},
    {"lblHomeVesselType", "WgFitLabel"},
    {"lblHomeConfigurationMore", "QLabel"},
    {"lblHomeProductSN", "QLabel"},
    {"lblHomeProductSNValue", "WgFitLabel"},
    {"lblHomeProductFV", "QLabel"},
    {"lblHomeProductFVValue", "WgFitLabel"},
    {"lblHomeVSWR", "QLabel"},
    {"lblHomeVSWRValue", "QLabel"},
    {"lblHomeDiagnosticsMore", "QLabel"},
    {"gpvwHomeSatelliteMap", "QGraphicsView"},
    {"lblHomeGPSStatusMore", "QLabel"},
    {"tbvwHomeOtherVessels", "QTableView"},
    {"lblHomeOtherVesselsMore", "QLabel"},
    {"lblHomeWiFiTitleStatus", "QLabel"},
    {"lblHomeWiFiModeValue", "QLabel"},
    {"space", "QWidget"},
    {"lblHomeWiFiFirmwareVerTitle", "QLabel"},
    {"lblHomeWiFiFirmwareVerValue", "WgFitLabel"},
    {"wgHomeWiFISetMore", "QWidget"},
    {"verticalLayout_22", "QVBoxLayout"},
    {"lblHomeWiFiSetMore", "QLabel"},
    {"gridLayout_6", "QGridLayout"},
    {"wgConfiguration", "QWidget"},
    {"gridLayout_17", "QGridLayout"},
    {"wgCfgVesselDetail", "QWidget"},
    {"lblCfgVesselDetailTitle", "QLabel"},
    {"wgCfgVslDetailTitle", "QWidget"},
    {"wgCfgVesselDetailSet", "QWidget"},
    {"gridLayout_7", "QGridLayout"},
    {"wgCfgShipDim", "QWidget"},
    {"lblCFShipDimTitle", "QLabel"},
    {"wgCfgShipDimTitle", "QWidget"},
    {"wgCfgVslDim", "QWidget"},
    {"gridLayout_25", "QGridLayout"},
    {"wgCfgNmeaBaundRate", "QWidget"},
    {"lblCfgNmeaBaundRateTitle", "QLabel"},
    {"wgCfgNmeaBaudRateTitle", "QWidget"},
    {"wgCfgNmeaBaundRateSet", "QWidget"},
    {"gridLayout_9", "QGridLayout"},
    {"wgCfgAdvConfig", "QWidget"},
    {"wgCfgAdvConfigTitle", "QWidget"},
    {"lblCfgAdvancedConfTitle", "QLabel"},
    {"loCfgAdvConfig", "QGridLayout"},
    {"btnCfgAdvancedConfDisp", "QPushButton"},
    {"wgCfgTransceiver", "QWidget"},
    {"gridLayout_10", "QGridLayout"},
    {"wgCfgProgramDev", "QWidget"},
    {"lblCfgShipName", "QLabel"},
    {"edtCfgShipName", "QLineEdit"},
    {"lblCfgCallSign", "QLabel"},
    {"edtCfgCallSign", "QLineEdit"},
    {"wgMmsi", "QWidget"},
    {"edtCfgMmsi", "QLineEdit"},
    {"lblCfgMmsi", "QLabel"},
    {"loCfgMmsi", "QVBoxLayout"},
    {"horizontalLayout_13", "QHBoxLayout"},
    {"btnMmsiHelp", "QToolButton"},
    {"lblCfgVesselType", "QLabel"},
    {"cbbxCfgVesselType", "QComboBox"},
    {"imgCfgVslDim", "QLabel"},
    {"wgCfgVslDimValue", "QWidget"},
    {"gridLayout_23", "QGridLayout"},
    {"lblCfgVslDimA", "QLabel"},
    {"spbxCfgVslDimA", "QSpinBox"},
    {"lblCfgVslDimAUnit", "QLabel"},
    {"lblCfgVslDimB", "QLabel"},
    {"spbxCfgVslDimB", "QSpinBox"},
    {"lblCfgVslDimBUnit", "QLabel"},
    {"lblCfgVslDimC", "QLabel"},
    {"spbxCfgVslDimC", "QSpinBox"},
    {"lblCfgVslDimCUnit", "QLabel"},
    {"lblCfgVslDimD", "QLabel"},
    {"spbxCfgVslDimD", "QSpinBox"},
    {"lblCfgVslDimDUnit", "QLabel"},
    {"lblCfgNmea1Input", "QLabel"},
    {"cbbxCfgNmea1Input", "QComboBox"},
    {"lblCfgNmea1Output", "QLabel"},
    {"cbbxCfgNmea1Output", "QComboBox"},
    {"lblCfgNmea2Input", "QLabel"},
    {"cbbxCfgNmea2Input", "QComboBox"},
    {"lblCfgNmea2Output", "QLabel"},
    {"cbbxCfgNmea2Output", "QComboBox"},
    {"lblCfgTransceiver", "QLabel"},
    {"lblCfgDscMonitoring", "QLabel"},
    {"cbbxCfgDscMonitoring", "QComboBox"},
    {"lblCfgGpsUpdateRate", "QLabel"},
    {"cbbxCfgGpsUpdateRate", "QComboBox"},
    {"lblCfgGpsMode", "QLabel"},
    {"cbbxCfgGpsMode", "QComboBox"},
    {"lblCfgAlrSentence", "QLabel"},
    {"cbbxCfgAlrSentence", "QComboBox"},
    {"lblCfgNMEADevInst", "QLabel"},
    {"cbbxCfgNMEADevInst", "QComboBox"},
    {"chbxCfgMsg27", "QCheckBox"},
    {"btnCfgProgramDev", "QPushButton"},
    {"gridLayout_11", "QGridLayout"},
    {"wgGPSStatus", "QWidget"},
    {"gridLayout_24", "QGridLayout"},
    {"wgSatelliteInfo", "QWidget"},
    {"wgSatelliteInfo1", "QWidget"},
    {"wgSatelliteInfo2", "QWidget"},
    {"wgSatelliteChart", "QWidget"},
    {"gridLayout_13", "QGridLayout"},
    {"loSatelliteMap", "QHBoxLayout"},
    {"gpvwSatelliteMap", "QGraphicsView"},
    {"wgSatelliteState", "QWidget"},
    {"wgSatelliteSNR", "QWidget"},
    {"loSatelliteSNR", "QHBoxLayout"},
    {"imgSatelliteInView", "QLabel"},
    {"lblSatelliteInView", "QLabel"},
    {"gridLayout_12", "QGridLayout"},
    {"imgSatelliteInUse", "QLabel"},
    {"lblSatelliteInUse", "QLabel"},
    {"lblSatelliteFixTitle", "QLabel"},
    {"lblSatelliteFixText", "QLabel"},
    {"lblSatelliteUtcTitle", "QLabel"},
    {"lblSatelliteUtcText", "QLabel"},
    {"lblSatelliteLatTitle", "QLabel"},
    {"lblSatelliteLatText", "QLabel"},
    {"lblSatelliteLonTitle", "QLabel"},
    {"lblSatelliteLonText", "QLabel"},
    {"lblSatelliteCogTitle", "QLabel"},
    {"lblSatelliteCogText", "QLabel"},
    {"lblSatelliteSogTitle", "QLabel"},
    {"lblSatelliteSogText", "QLabel"},
    {"lblSatelliteHdopTitle", "QLabel"},
    {"lblSatelliteHdopText", "QLabel"},
    {"horizontalLayout_27", "QHBoxLayout"},
    {"wgDiagnostics", "QWidget"},
    {"horizontalLayout_2", "QHBoxLayout"},
    {"wgDiagDeviceCheck", "QWidget"},
    {"wgDiagStatus", "QWidget"},
    {"lblDiagStatusTitle", "QLabel"},
    {"wgDiagStatusTitle", "QWidget"},
    {"wgDiagStatusType", "QWidget"},
    {"gridLayout_21", "QGridLayout"},
    {"wgDiagDevice", "QWidget"},
    {"lblDiagInterDataTitle", "QLabel"},
    {"wgDiagInterDataTitle", "QWidget"},
    {"wgDiagInterData", "QWidget"},
    {"gridLayout_14", "QGridLayout"},
    {"wgDiagDiagnosis", "QWidget"},
    {"gridLayout_16", "QGridLayout"},
    {"wgDiagDiagnosisCheck", "QWidget"},
    {"gridLayout_19", "QGridLayout"},
    {"wgDiagSysCheckTitle", "QWidget"},
    {"lblDiagSysCheckTitle", "QLabel"},
    {"wgDiagSystemCheck", "QWidget"},
    {"wgDiagStatisticsTitle", "QWidget"},
    {"lblDiagRxTxStatisticsTitle", "QLabel"},
    {"wgDiagRxTxStatistics", "QWidget"},
    {"wgDiagDiagnosisReset", "QWidget"},
    {"lblDiagStatusPowerOk", "QLabel"},
    {"imgDiagStatusPowerOk", "QLabel"},
    {"lblDiagStatusTxTimeout", "QLabel"},
    {"imgDiagStatusTxTimeout", "QLabel"},
    {"lblDiagStatusError", "QLabel"},
    {"imgDiagStatusError", "QLabel"},
    {"lblDiagStatusSilentMode", "QLabel"},
    {"imgDiagStatusSilentMode", "QLabel"},
    {"lblDiagProductSN", "QLabel"},
    {"lblDiagProductSNValue", "WgFitLabel"},
    {"lblDiagProductFV", "QLabel"},
    {"lblDiagProductFVValue", "WgFitLabel"},
    {"lblDiagVSWR", "QLabel"},
    {"lblDiagVSWRValue", "QLabel"},
    {"lblDiagCheckMmsi", "QLabel"},
    {"imgDiagCheckMmsi", "QLabel"},
    {"gridLayout_20", "QGridLayout"},
    {"lblDiagCheckExtPwr", "QLabel"},
    {"imgDiagCheckExtPwr", "QLabel"},
    {"lblDiagCheckAisAnte", "QLabel"},
    {"imgDiagCheckAisAnte", "QLabel"},
    {"lblDiagCheckGpsFix", "QLabel"},
    {"imgDiagCheckGpsFix", "QLabel"},
    {"lblDiagCheckAisRxPos", "QLabel"},
    {"imgDiagCheckAisRxPos", "QLabel"},
    {"lblDiagCheckAisTxPos", "QLabel"},
    {"imgDiagCheckAisTxPos", "QLabel"},
    {"lblDiagRxChA", "QLabel"},
    {"lblDiagRxChAValue", "QLabel"},
    {"gridLayout_15", "QGridLayout"},
    {"lblDiagRxChB", "QLabel"},
    {"lblDiagRxChBValue", "QLabel"},
    {"lblDiagTxChA", "QLabel"},
    {"lblDiagTxChAValue", "QLabel"},
    {"lblDiagTxChB", "QLabel"},
    {"lblDiagTxChBValue", "QLabel"},
    {"btnDiagRefresh", "QPushButton"},
    {"gridLayout_38", "QGridLayout"},
    {"wgOtherVessels", "QWidget"},
    {"gridLayout_37", "QGridLayout"},
    {"tbvwOtherVessels", "QTableView"},
    {"gridLayout", "QGridLayout"},
    {"wgSerialData", "QWidget"},
    {"verticalLayout_4", "QVBoxLayout"},
    {"wgMsgRecord", "QWidget"},
    {"lblMsgRecordTitle", "QLabel"},
    {"edtMsgRecordPath", "QLineEdit"},
    {"btnMsgRecordBrowse", "QPushButton"},
    {"loMsgRecord", "QHBoxLayout"},
    {"wgSerialRx", "QWidget"},
    {"wgSerialRxControl", "QWidget"},
    {"btnEnableLog", "QPushButton"},
    {"loEnableLog", "QHBoxLayout"},
    {"btnClearLog", "QPushButton"},
    {"btnSaveToFile", "QPushButton"},
    {"txbwSerialRx", "QTextBrowser"},
    {"wgSendCommand", "QWidget"},
    {"lblEnterCommand", "QLabel"},
    {"edtSendCommand", "QLineEdit"},
    {"btnSendCommand", "QPushButton"},
    {"gridLayout_30", "QGridLayout"},
    {"wgWiFi", "QWidget"},
    {"gridLayout_29", "QGridLayout"},
    {"wgWiFiMode", "QWidget"},
    {"wgWifiConfiguration", "QWidget"},
    {"gridLayout_40", "QGridLayout"},
    {"wgWiFiAdvConfig", "QWidget"},
    {"gridLayout_41", "QGridLayout"},
    {"wgWiFiCfgWaiting", "QWidget"},
    {"gridLayout_35", "QGridLayout"},
    {"wgWiFiModeTitle", "QWidget"},
    {"lblWiFiModeTitle", "QLabel"},
    {"wgWiFiModeConfiguration", "QWidget"},
    {"gridLayout_27", "QGridLayout"},
    {"wgWiFiModeAccessPoint", "QWidget"},
    {"rdbWiFiAccessPoint", "QRadioButton"},
    {"wgWiFiModeImgAP", "QWidget"},
    {"wgWiFiModeClient", "QWidget"},
    {"rdbWiFiClient", "QRadioButton"},
    {"wgWiFiModeImgClient", "QWidget"},
    {"wgWiFiCfgTitle", "QWidget"},
    {"lblWiFiCfgTitle", "QLabel"},
    {"wgWiFiStatus", "QWidget"},
    {"gridLayout_36", "QGridLayout"},
    {"lblWiFiStatusSSIDTitle", "QLabel"},
    {"lblWiFiStatusSSIDValue", "WgFitLabel"},
    {"wgWiFiStatusSSID", "QWidget"},
    {"lblWiFiIStatusPAddrTitle", "QLabel"},
    {"lblWiFiStatusIPAddrValue", "WgFitLabel"},
    {"wgWiFiStatusIPAddr", "QWidget"},
    {"lblWiFiStatusVersionTitle", "QLabel"},
    {"lblWiFiStatusVersionValue", "WgFitLabel"},
    {"wgWiFiStatusVersion", "QWidget"},
    {"wgCfgWifiSetting", "QWidget"},
    {"gridLayout_34", "QGridLayout"},
    {"lblWiFiCfgSSID", "QLabel"},
    {"edtWifiCfgSSID", "QLineEdit"},
    {"lblWiFiCfgPassword", "QLabel"},
    {"wgCfgWiFiPassword", "QWidget"},
    {"edtWiFiCfgPassword", "QLineEdit"},
    {"chbxWiFiCfgPasswordNone", "QCheckBox"},
    {"lblWiFiCfgChannel", "QLabel"},
    {"cbbxWifiCfgChannel", "QComboBox"},
    {"lblWiFiCfgIPAddress", "QLabel"},
    {"edtWifiCfgIPAddress", "QLineEdit"},
    {"lblWiFiCfgSubnetMask", "QLabel"},
    {"edtWifiCfgSubnetMask", "QLineEdit"},
    {"lblWiFiCfgPort", "QLabel"},
    {"edtWiFiCfgPort", "QLineEdit"},
    {"wgWiFiCfgBtn", "QWidget"},
    {"btnWiFiCfgApply", "QPushButton"},
    {"gridLayout_33", "QGridLayout"},
    {"wgWiFiCfgClientList", "QWidget"},
    {"gridLayout_32", "QGridLayout"},
    {"tbvwWiFiCfgClient", "QTableView"},
    {"wgWiFiCfgClientBtn", "QWidget"},
    {"btnWiFiCfgClientRefresh", "QPushButton"},
    {"wgWiFiAdvConfigTitle", "QWidget"},
    {"lblWiFiAdvConfigTitle", "QLabel"},
    {"loWiFiAdvConfig", "QGridLayout"},
    {"btnWiFiAdvConfigDisp", "QPushButton"},
    {"wgWiFiAdvConfigModeEnable", "QWidget"},
    {"lblWiFiEnableTitle", "QLabel"},
    {"loWiFiEnableSwitch", "QHBoxLayout"},
    {"btnWiFiEnableSwitchTemp", "QPushButton"},
    {"wgWiFiAdvConfigSet", "QWidget"},
    {"lblWiFiFactoryResetTitle", "QLabel"},
    {"btnWiFiFactoryReset", "QPushButton"},
    {"wgWiFiCfgEmpty", "QWidget"},
    {"lblWiFiWaiting", "QLabel"},
    {"pgbWiFiCfg", "QProgressBar"},
};

} // namespace

// The generated form on a bare main window, as the window's set-up first builds it.
class TestMainWindowForm : public QObject
{
    Q_OBJECT

private:
    // Parent of every object setupUi creates, so a search from here reaches the whole form; it
    // lives as long as the test object, so all slots see the same instance.
    QMainWindow m_window;
    // Holds pointers to children of m_window; they are only valid after initTestCase has run.
    Ui::AisConfiguration m_ui;

private slots:
    // Runs once before any test slot, so every object exists exactly once, which is what the size
    // check in objects relies on.
    void initTestCase() { m_ui.setupUi(&m_window); }

    // One row per table entry; the column names must match the QFETCH names in objects.
    void objects_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        // Names and classes are plain ASCII literals, so fromLatin1 converts them unchanged.
        for (const SFormObject& object : FormObjects)
            QTest::newRow(object.name) << QString::fromLatin1(object.name) << QString::fromLatin1(object.className);
    }

    // findChildren searches recursively by default and takes QObject*, so layouts, which are
    // QObjects but not widgets, are found too.
    void objects()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        const QList<QObject*> found = m_window.findChildren<QObject*>(name);
        // Exactly one match means the name exists and is unique in the tree; QCOMPARE returns on
        // failure, so first() below is only reached with one element.
        QCOMPARE(found.size(), 1);
        // An exact class-name match, not an inheritance test: listing QLabel for an object that is
        // a WgFitLabel fails this row.
        QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    }

    // The window's own size comes later; right after the set-up it is the form's.
    void windowAndPages()
    {
        // Object name and title both come from the form, before the program's own code can change
        // them.
        QCOMPARE(m_window.objectName(), QStringLiteral("AisConfiguration"));
        // 1000 by 949 is the size setupUi resizes the window to.
        QCOMPARE(m_window.size(), QSize(1000, 949));
        QCOMPARE(m_window.windowTitle(), QStringLiteral("AisConfiguration"));
        QTabWidget* tabs = m_ui.tbwgMain;
        // Tabs sit on the West side of the tab widget.
        QCOMPARE(tabs->tabPosition(), QTabWidget::West);
        // The Home page is the current one straight after set-up.
        QCOMPARE(tabs->currentIndex(), 0);
        // Pages and titles are paired by index: pages[2] must be at tab 2 with the title "GPS
        // Status".
        const QList<QWidget*> pages = {m_ui.tabMainHome,         m_ui.tabMainConfiguration, m_ui.tabMainGPSStatus,
                                       m_ui.tabMainDiagnostics,  m_ui.tabMainOtherVessels,  m_ui.tabMainSerialData,
                                       m_ui.tabMainWiFi};
        const QStringList titles = {"Home",          "Configuration", "GPS Status", "Diagnostics",
                                    "Other Vessels", "Serial Data",   "WiFi"};
        // The count is checked first, so the loop covers every tab and an extra or missing page
        // fails here.
        QCOMPARE(tabs->count(), pages.size());
        for (int i = 0; i < pages.size(); ++i) {
            // indexOf checks the order of the pages, not only that each one is present.
            QCOMPARE(tabs->indexOf(pages[i]), i);
            QCOMPARE(tabs->tabText(i), titles[i]);
        }
        // The progress bar starts at 24, as the form sets it.
        QCOMPARE(m_ui.pgbWiFiCfg->value(), 24);
        // Both vessel tables must hide their horizontal and vertical headers.
        for (QTableView* table : {m_ui.tbvwHomeOtherVessels, m_ui.tbvwOtherVessels}) {
            QVERIFY(table->horizontalHeader()->isHidden());
            QVERIFY(table->verticalHeader()->isHidden());
        }
    }

    // One row per constrained widget, giving the expected minimum and maximum sizes.
    void fixedSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        // QWIDGETSIZE_MAX is Qt's unbounded size, so any marks a free dimension: the frame bar row
        // allows any width from 0 upward but fixes the height at 35.
        const int any = QWIDGETSIZE_MAX;
        QTest::newRow("frame bar") << "wgFormBorder" << QSize(0, 35) << QSize(any, 35);
        QTest::newRow("empty block") << "wgFormBorderEmpty" << QSize(158, 0) << QSize(158, any);
        QTest::newRow("close") << "btnWinCtrlClose" << QSize(35, 26) << QSize(35, 26);
        QTest::newRow("port list") << "cbbxConntSerialPort" << QSize(450, 25) << QSize(450, 25);
        QTest::newRow("home menu") << "btnMMHome" << QSize(50, 35) << QSize(50, 35);
        QTest::newRow("wi-fi menu") << "btnMMWiFi" << QSize(120, 35) << QSize(any, 35);
        QTest::newRow("ship name") << "edtCfgShipName" << QSize(250, 30) << QSize(250, 30);
        QTest::newRow("dimension picture") << "imgCfgVslDim" << QSize(270, 150) << QSize(270, 150);
        QTest::newRow("sky view") << "gpvwSatelliteMap" << QSize(280, 280) << QSize(280, 280);
        // Only a minimum width of 255; the maximum is left unbounded both ways.
        QTest::newRow("other vessels") << "wgOtherVessels" << QSize(255, 0) << QSize(any, any);
        // Minimum first, then a smaller maximum: Qt keeps both as set.
        QTest::newRow("apply") << "btnWiFiCfgApply" << QSize(200, 30) << QSize(100, 30);
        QTest::newRow("progress") << "pgbWiFiCfg" << QSize(500, 25) << QSize(500, 25);
    }

    // Reads both limits from the named widget, so a fixed size shows up as equal minimum and
    // maximum.
    void fixedSizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        // findChild returns null when no widget has the name; the QVERIFY stops the test before
        // that null is used.
        auto* widget = m_window.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->minimumSize(), minimum);
        QCOMPARE(widget->maximumSize(), maximum);
    }

    // Checks that these buttons carry no text and that two labels hold their exact form texts.
    void emptyTexts()
    {
        // The object name is the failure message, so a failing button is named in the report.
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
                 m_ui.btnThemeFunHelp, m_ui.btnThemeFunAbout, m_ui.btnWinCtrlMin, m_ui.btnWinCtrlClose, m_ui.btnMmsiHelp})
            QVERIFY2(button->text().isEmpty(), qPrintable(button->objectName()));
        // Compared character for character, including the double space and the trailing space, so
        // any change to this text in the form fails here.
        QCOMPARE(m_ui.lblHomeWiFiFirmwareVerTitle->text(), QStringLiteral("Wi-Fi  Module Firmware Version: "));
        // Also an exact match with the form's text as it stands.
        QCOMPARE(m_ui.lblHomeVSWR->text(), QStringLiteral("Votage Standing Wave Radio (VSWR)"));
    }

    // The translation step fills the channel list; running it again must not add to it.
    void channelListAfterRetranslate()
    {
        // Twelve items in all: "Auto Select" followed by "1" through "11".
        QStringList expected{"Auto Select"};
        for (int channel = 1; channel <= 11; ++channel)
            expected << QString::number(channel);
        // Run 0 reads the list as setupUi left it; run 1 reads it after another retranslateUi.
        // Both must equal expected, so a pass that appended instead of refilling would leave 24
        // items and fail on the second run.
        for (int run = 0; run < 2; ++run) {
            // Works on the same window, so m_ui still points at the same combo box.
            if (run == 1)
                m_ui.retranslateUi(&m_window);
            QStringList items;
            // Reads the items through count and itemText into a list that QCOMPARE can report in
            // full.
            for (int i = 0; i < m_ui.cbbxWifiCfgChannel->count(); ++i)
                items << m_ui.cbbxWifiCfgChannel->itemText(i);
            QCOMPARE(items, expected);
        }
    }
};

// QTEST_MAIN creates the application object and runs the slots in declaration order; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestMainWindowForm)
#include "tst_mainwindowform.moc"
