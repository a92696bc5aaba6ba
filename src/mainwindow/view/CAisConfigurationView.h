#pragma once

#include "comm/CommProfile.h"
#include "device/CSensorConfig.h"
#include "device/DeviceTypes.h"
#include "device/SystemChecks.h"
#include "mainwindow/boxes/MsgBoxKind.h"
#include "mainwindow/boxes/SMsgTextResource.h"
#include "mainwindow/view/EditsDropped.h"
#include "mainwindow/wifi/WiFiFormChecks.h"
#include "model/targets/GpsStatus.h"
#include "model/units/SPointG2dD.h"
#include "model/units/UnitTypes.h"
#include "style/CStyledItemDelegate.h"
#include "widgets/WgComboBox.h"
#include "widgets/WgHistogram.h"

#include <QButtonGroup>
#include <QString>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace Ui {
class AisConfiguration;
}
namespace WiFiScope {
struct SAPData;
struct SCmdProcData;
}
class CPortLister;
class CWiFiConfig;
class QLineEdit;
class QScrollArea;
class CSensorConfig;
class ModSatelliteMap;
class WgSelectorSwitch;

// The main window's look, input rules, fixed lists and texts, and the widgets that stand in
// for placeholders of the form. Not a QObject; GUI thread only. It must be deleted before the
// form's widgets: the chart and the port selector are held by value but sit in the form's
// layouts.
class CAisConfigurationView
{
public:
    static constexpr int ShipTypeCount = 21;

    // The Wi-Fi state and the port lister must outlive the view.
    CAisConfigurationView(Ui::AisConfiguration* ui, CSensorConfig* config, const CWiFiConfig& wifi,
                          const CPortLister& portLister);
    ~CAisConfigurationView();
    CAisConfigurationView(const CAisConfigurationView&) = delete;
    CAisConfigurationView& operator=(const CAisConfigurationView&) = delete;

    static ModSatelliteMap* createSatelliteMap(QWidget* parent, int margin, std::string imagePath);

    // True shows the Home dashboard, false the pages and the main menu.
    void switchHomeMenuDisp(bool home);
    void updateAisAdvConfigDisp(bool show, MACHINE_TYPE type);
    void updateBorderTitleDisp();
    void updateUiObjText();

    // Lists the ports again; at start-up the two named descriptions lead.
    void refreshSerialPortDisp(bool init);
    // The device link's serial profile for the selected port.
    COMM::SCommConntProfile getConntProfile(int baudIndex) const;
    COMM::SCommConntProfile getGeneralConntProfile(COMM::SENSOR_DEVICE_T device, int baudIndex) const;

    void updateHomePageDisp();
    // Model 2 has one NMEA port pair and no status lamps or power check.
    void updateMachineDisp(MACHINE_TYPE model);
    void updateCommConntDisp();
    // What the Wi-Fi jobs do to the device, for the line beside Connect.
    enum CONNT_WIFI : int
    {
        CONNT_WIFI_NONE = 0,
        CONNT_WIFI_HELD = 1,             // they hold it in its module's mode
        CONNT_WIFI_LEAVE_UNANSWERED = 2, // it answered none of their leaves
        CONNT_WIFI_BY_HAND = 3,          // the user switched it into its module's mode
    };
    // While connected: while the Wi-Fi jobs hold the device, that they do; else when nothing has
    // come from the device for a while, since when (in red), and that it may still be in its
    // module's mode when it answered no leave; else a model the program does not know, by the
    // device's own text for it; else that Program Device waits past its limit for the read-back's
    // answer; else that the device answers later than the seconds given; else what the
    // detection says, which the configuration's take-over ends.
    void updateConntStatusDisp(const std::optional<std::time_t>& silentSince, bool detecting,
                               const QString& unknownModel, CONNT_WIFI wifi = CONNT_WIFI_NONE,
                               const std::optional<int64_t>& slowPastSeconds = std::nullopt,
                               bool readBackOwed = false);
    // The line beside Connect for a link that went by itself: the port, the time, what to check.
    // mayBeInModuleMode: the device may still be in its Wi-Fi setting mode.
    void updateLinkLostDisp(const QString& port, std::time_t lostAt, bool mayBeInModuleMode);
    // Opens the box of the kind, modal to the parent's window, and returns at once; answered, if
    // given, gets the button pressed once it is closed. Another kind opens nothing and answers
    // QMessageBox::NoButton.
    static void showMsgBox(QWidget* parent, MSG_BOX_S kind, const QString& title, const QString& text, int buttons,
                           int defaultButton, const std::function<void(int button)>& answered = {});

    // The list position of a ship type code, -1 when it is not offered.
    [[nodiscard]] int getShipTypeIndex(int code) const;
    // The code at a list position; the first code for a position past the list.
    [[nodiscard]] int getShipTypeCode(int index) const;
    const QString& getShipTypeText(int index) const;

    ModSatelliteMap* homeSatelliteMap() const { return m_homeSatelliteMap; }
    ModSatelliteMap* satelliteMap() const { return m_satelliteMap; }
    WgHistogram& snrHistogram() { return m_snrHistogram; }
    WgComboBox& serialPortComboBox() { return m_serialPortComboBox; }
    WgSelectorSwitch* wifiEnableSwitch() const { return m_wifiEnableSwitch; }
    // Holds the connection bar, the menu and the pages: it scrolls them in a window smaller than
    // they are designed for.
    QScrollArea* pageArea() const { return m_pageArea; }
    QButtonGroup& wifiModeButtonGroup() { return m_wifiModeButtonGroup; }
    const SMsgTextResource& msgText() const { return m_msgText; }

    // GPS status, diagnostics and other vessels pages.
    // The time field holds a shown time for 5 s by the caller's seconds, whatever the valid flag.
    // Fix mode 2 or 3 shows its dimension, VudaviRirev::GpsFixModeNotGiven the fix without one,
    // any other "Lost". Times are UTC, as the row says; the date only when the receiver gave one.
    void updateSatelliteStatusDisp(bool positionValid, int fixMode, bool timeValid, int64_t fixTime, bool dateGiven,
                                   Unit::SPointG2dD position, Unit::WORLD_POS_FORMAT format, float cog, float sog,
                                   float hdop, int64_t now);
    // A fix that is not current: no course, speed or dilution; lost, with the last valid position
    // kept and marked as the last known with its time, or, when no position sentence was heard,
    // not known.
    void updateSatelliteLostDisp(const VudaviRirev::SGpsLastFix& last, Unit::WORLD_POS_FORMAT format, bool heard);
    void updateDiagStatusDisp(bool systemStatus);
    // Each count pointer addresses channel A then channel B.
    void updateDiagSysCheckDisp(const SSystemChecks& checks, const unsigned int* received,
                                const unsigned int* transmitted);
    // Without keeping the style the table's sheet is set again; the user's sort order is kept.
    void updateOtherVslListDisp(bool keepStyle);
    void updateSerialDataDisp();
    // Configuration page: the record shown in the widgets and read back from them.
    // The position of a rate in the page's baud lists, -1 when the list does not offer it.
    [[nodiscard]] static int getBuadRateIndex(int baudRate);
    // An MMSI the device holds cannot be edited, readable or not; only a device that reported
    // it has none opens the field, empty, and keeps an MMSI typed there until the device
    // reports one of its own.
    void updateConfigurationMMSIInfo();
    // The page from the shown record, but a field the user changed from what the page showed
    // keeps the user's value: the device's values fill only the fields nobody changed. The
    // record is then what the page's fields are compared with.
    void updateConfigurationInfo(MACHINE_TYPE model);
    // Every field from the shown record, as for another device session: the user's changes, if
    // any, are dropped.
    [[nodiscard]] EDITS_DROPPED resetConfigurationInfo(MACHINE_TYPE model);
    // Writes the page over the target, which holds the shown record: a widget the user left
    // as the page's last fill showed it keeps the record's value, byte for byte; what the page
    // does not cover keeps its values too.
    void getConfigData(CSensorConfig* target, MACHINE_TYPE model) const;
    // The page's settings are shown but not open to the user while locked.
    void lockConfigurationPage(bool locked);
    // What the device can store from the name and call sign fields.
    static constexpr int ShipNameLimit = 20;
    static constexpr int CallSignLimit = 7;
    // The name or call sign field that the user changed to a text the device cannot store;
    // null when both fit.
    [[nodiscard]] const QLineEdit* unfitTextField() const;
    // Wi-Fi page: filled from the Wi-Fi state copy the view was given, read back into settings.
    // A setting the module did not report soundly shows as not available, bytes that are no
    // text say so; neither is written back unless the user replaces it. A field the user changed
    // keeps the change: the fill only moves what it is compared with.
    void updateWiFiDisp();
    // The user's changes on the Wi-Fi form go, the form filled whole; true when there were some.
    bool dropWiFiChanges();
    void updateWiFiSettingDisp(bool enabled, int opMode);
    // The radio of the mode; neither for a mode that is neither.
    void showWiFiOpMode(int opMode);
    // The no-password box checked keeps the password field's text and empties the field;
    // unchecked or half way, the kept text comes back. The note names the module's own mode
    // only while the box is half way, which stands for it.
    void updateWiFiPasswordNone(Qt::CheckState state);
    void updateWiFiAdvConfigDisp(bool show);
    [[nodiscard]] static bool isClientAPConnected(const WiFiScope::SCmdProcData& wifi);
    // What the jobs do, or once they were stopped on a limit, that they are taking the device
    // back.
    void updateWiFiPGBWaitingMsg(int timeoutCount);
    // Names what the Wi-Fi jobs do, on the waiting panel and beside Connect.
    void showWiFiWork(WIFI_WORK work);
    // The panel stands in for the page's sections and holds Connect and the menu back.
    void enableWiFiWaitingDisp(bool on);
    WiFiForm::SWiFiFormInput getWiFiFormInput() const;
    // The settings the user changed since the page was filled, with their bits held.
    void getWiFiAPData(WiFiScope::SAPData* out) const;
    // The same, handed to the module: no longer the user's changes, whatever it takes.
    void takeWiFiAPData(WiFiScope::SAPData* out);

private:
    void initUiObjDisp();
    void initBorderDisp();
    void initPageArea();
    void initConnectionBar();
    void initHomeDisp();
    void initConfigurationDisp();
    void initGpsStatusDisp();
    void initOtherVesselsDisp();
    void initWiFiDisp();
    void initValueCells();
    void buildMsgTextResource();
    void buildShipTypeResource();
    void buildWiFiWorkTexts();
    void updateConfigurationListText();
    void updateWiFiText();
    // Each page selector whose width the form leaves open is at least as wide as its longest
    // entry needs; one whose width the form fixes opens its list that wide.
    void fitSelectorsToEntries();
    // The values of the Wi-Fi status rows start in one column, after the widest title.
    void alignWiFiStatusValues();
    // UTC time of day, "hh:mm:ss", where the window says since when: the GPS Status page's
    // times are UTC too, so all read on one clock.
    static QString clockText(int64_t seconds);
    void updateSatellitePositionDisp(Unit::SPointG2dD position, Unit::WORLD_POS_FORMAT format);
    void showWiFiChannel(const WiFiScope::SAPData& ap);
    void showWiFiSecurity(const WiFiScope::SAPData& ap);
    void fillWiFiDisp(bool keepChanges);
    // Puts back on the filled form what the user had changed from the base.
    void keepWiFiChanges(const WiFiForm::SWiFiFormInput& typed, const WiFiForm::SWiFiFormInput& base);
    // The line under the Message 27 switch says why it is closed, while it is shown closed.
    void updateMsg27NoteDisp();
    void reserveMsg27NoteLine();
    // The Configuration page from the shown record, keeping the user's changes or not; true
    // when there were some.
    bool fillConfiguration(MACHINE_TYPE model, bool keepEdits);
    // A field of the page differs from what the last fill showed in it for the model.
    [[nodiscard]] bool isConfigurationEdited(MACHINE_TYPE model) const;

    ModSatelliteMap* m_satelliteMap = nullptr;
    ModSatelliteMap* m_homeSatelliteMap = nullptr;
    WgHistogram m_snrHistogram;
    WgComboBox m_serialPortComboBox;
    WgSelectorSwitch* m_wifiEnableSwitch = nullptr;
    // A Qt child of the central widget.
    QScrollArea* m_pageArea = nullptr;
    QButtonGroup m_wifiModeButtonGroup;
    int m_shipTypeCode[ShipTypeCount] = {};
    QString m_shipTypeText[ShipTypeCount];
    Ui::AisConfiguration* m_ui;
    CStyledItemDelegate m_itemDelegate;
    CSensorConfig* m_sensorConfig;
    // The record the Configuration page was last filled from: a field that shows otherwise is
    // the user's.
    CSensorConfig m_pageBase;
    // The model it was filled for; none before the first fill.
    std::optional<MACHINE_TYPE> m_pageModel;
    // Read afresh at every drawing: the pages show nothing of a module that is gone.
    const CWiFiConfig& m_wifi;
    // The Wi-Fi form as the last fill left it, and what the password field held when the
    // no-password box was last checked since.
    WiFiForm::SWiFiFormInput m_wifiShown;
    QString m_keptWiFiPassword;
    WIFI_WORK m_wifiWork = WIFI_WORK_SETTING;
    SMsgTextResource m_msgText;
    const CPortLister& m_portLister;

    // Look: every page's styles and images, once at construction.
    void updateUiObjPalette();
    // GPS status page: when the time field last showed a time, in the window's seconds.
    Portal::Time::ClockStamp m_lastUtcShownTime;
};
