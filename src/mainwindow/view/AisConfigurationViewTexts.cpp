/*
 * Builds the texts the configuration view shows in its widgets and boxes, from ship type names to
 * Wi-Fi progress and failure messages. buildMsgTextResource fills m_msgText's message texts, then
 * calls buildWiFiWorkTexts for the read and scan variants. updateUiObjText sets the widget texts,
 * rebuilds the ship types and refills the combo boxes, then hands on to the Wi-Fi page and layout
 * helpers. Most texts with %N placeholders keep them open, to be filled by arg where they are
 * shown. The ship type tables map between a combo box index and its type code.
 */
#include "mainwindow/view/CAisConfigurationView.h"

#include "device/DeviceSettings.h"
#include "ui_AisConfiguration.h"

#include <QObject>

namespace {

// Pairs a ship type code with its untranslated list text; the text is only marked here, and
// translated when buildShipTypeResource runs.
struct SShipType
{
    // The code getShipTypeCode returns for this entry's index and getShipTypeIndex searches for.
    int code;
    // The source text, which is also the lookup key in the QObject translation context.
    const char* text;
};

// ITU-R M.1371 ship types: the first code of the groups 20, 40, 60, 70 and 80, and the
// special craft of the groups 30 and 50 that a Class B station may be.
const SShipType ShipTypes[CAisConfigurationView::ShipTypeCount] = {
    {20, QT_TRANSLATE_NOOP("QObject", "20 = WIG")},
    {30, QT_TRANSLATE_NOOP("QObject", "30 = Vessel-Fishing")},
    {31, QT_TRANSLATE_NOOP("QObject", "31 = Vessel-Towing")},
    {32, QT_TRANSLATE_NOOP("QObject", "32 = Vessel-Tow>200m,breadth>25m")},
    {33, QT_TRANSLATE_NOOP("QObject", "33 = Vessel-Dredge,Underwater OP")},
    {34, QT_TRANSLATE_NOOP("QObject", "34 = Vessel-Diving OP")},
    {35, QT_TRANSLATE_NOOP("QObject", "35 = Vessel-Military OP")},
    {36, QT_TRANSLATE_NOOP("QObject", "36 = Vessel-Sailing")},
    {37, QT_TRANSLATE_NOOP("QObject", "37 = Vessel-Pleasure craft")},
    {40, QT_TRANSLATE_NOOP("QObject", "40 = HSC")},
    {50, QT_TRANSLATE_NOOP("QObject", "50 = Pilot vessel")},
    {51, QT_TRANSLATE_NOOP("QObject", "51 = Search & rescue vessel")},
    {52, QT_TRANSLATE_NOOP("QObject", "52 = Tug")},
    {53, QT_TRANSLATE_NOOP("QObject", "53 = Port tender")},
    {54, QT_TRANSLATE_NOOP("QObject", "54 = Anti-pollution vessel")},
    {55, QT_TRANSLATE_NOOP("QObject", "55 = Law enforcement vessel")},
    {58, QT_TRANSLATE_NOOP("QObject", "58 = Medical transport")},
    {59, QT_TRANSLATE_NOOP("QObject", "59 = Resolution 18(Mob-83)")},
    {60, QT_TRANSLATE_NOOP("QObject", "60 = Passenger ship")},
    {70, QT_TRANSLATE_NOOP("QObject", "70 = Cargo ship")},
    {80, QT_TRANSLATE_NOOP("QObject", "80 = Tanker")},
};

// Names one Wi-Fi module setting by its SATCommandSet index, so a box can name each setting by its
// command.
struct SSettingName
{
    SATCommandSet::INDEX command;
    // Source text, marked for extraction and translated when the resource is built.
    const char* text;
};

// The Wi-Fi module's settings as the boxes name those it did not take.
const SSettingName WiFiSettingNames[] = {
    {SATCommandSet::AT_APSSID, QT_TRANSLATE_NOOP("QObject", "SSID")},
    {SATCommandSet::AT_APCHAN, QT_TRANSLATE_NOOP("QObject", "Channel")},
    {SATCommandSet::AT_SYSIPSET, QT_TRANSLATE_NOOP("QObject", "IP Address and Subnet Mask")},
    {SATCommandSet::AT_TCPPORT, QT_TRANSLATE_NOOP("QObject", "Port")},
    {SATCommandSet::AT_SECMODE, QT_TRANSLATE_NOOP("QObject", "Security")},
    {SATCommandSet::AT_PSK, QT_TRANSLATE_NOOP("QObject", "Password")},
    {SATCommandSet::AT_WAPPLY, QT_TRANSLATE_NOOP("QObject", "Apply")},
    {SATCommandSet::AT_WLANEN, QT_TRANSLATE_NOOP("QObject", "Wi-Fi Service")},
    {SATCommandSet::AT_OPMODE, QT_TRANSLATE_NOOP("QObject", "Operation mode")},
    {SATCommandSet::AT_DHCPCEN, QT_TRANSLATE_NOOP("QObject", "DHCP client")},
    {SATCommandSet::AT_DHCPDEN, QT_TRANSLATE_NOOP("QObject", "DHCP server")},
    {SATCommandSet::AT_SYSAPPLY, QT_TRANSLATE_NOOP("QObject", "System apply")},
    {SATCommandSet::AT_FACTDEF, QT_TRANSLATE_NOOP("QObject", "Factory Reset")},
    {SATCommandSet::AT_APPLY, QT_TRANSLATE_NOOP("QObject", "Restart")},
    {SATCommandSet::AT_STA, QT_TRANSLATE_NOOP("QObject", "Network to join")},
    {SATCommandSet::AT_SCAN, QT_TRANSLATE_NOOP("QObject", "Scan")},
    {SATCommandSet::AT_STALINK, QT_TRANSLATE_NOOP("QObject", "Link status")},
};

// Looks the key up in the QObject context, the same context the tables' QT_TRANSLATE_NOOP marks
// give their texts, so each marked text is found by its source string.
QString tr(const char* key)
{
    return QObject::tr(key);
}

} // namespace

// Fills m_msgText from the current translation; running it again after a language change
// overwrites each text it assigns.
void CAisConfigurationView::buildMsgTextResource()
{
    // A reference, so each assignment below writes straight into m_msgText.
    SMsgTextResource& text = m_msgText;
    text.information = tr("Information");
    text.warning = tr("Warning");
    text.wifiModeName[0] = tr("Access Point");
    text.wifiModeName[1] = tr("Client");
    // The third mode has an empty name: no translated text is kept for it.
    text.wifiModeName[2] = QString();
    text.autoSelect = tr("Auto Select");
    text.ssidEmpty = tr("The wireless network must have a name(SSID).");
    // SsidMaxBytes fills %1 here, so the limit shown always follows the form's constant.
    text.ssidLength = tr("The wireless network's name (SSID) takes at most %1 characters.").arg(WiFiForm::SsidMaxBytes);
    // Ends in a line feed, so joinPasswordRule, which starts with this text, puts its rule on the
    // next line.
    text.passwordFormat = tr("Invalid password format.\n");
    text.passwordLength = tr("Invalid password format. Password between 8 and 63 characters is allowed: letters "
                             "without accents, digits, spaces and keyboard symbols.");
    text.invalidChannel = tr("Invalid channel.");
    text.invalidIpAddress = tr("Invalid IP address.\nType four numbers from 0 to 255 separated by dots, such as "
                               "192.168.4.1.");
    text.invalidSubnetMask = tr("Invalid subnet mask.\nType four numbers from 0 to 255 separated by dots, such as "
                                "255.255.255.0.");
    text.invalidPort = tr("Invalid port value.\nThe port range is from 0 to 65535.");
    text.invalidWiFi = tr("InValid Wi-Fi");
    text.applyingWait = tr("Applying Wi-Fi setting.\nPlease wait a moment.");
    text.wifiStopping = tr("Wi-Fi setting stopped.\nTaking the device back to its NMEA mode.");
    text.wifiConfigTitle = tr("Wi-Fi Configuration");
    text.inputPasswordTitle = tr("Input Wi-Fi password");
    // %1 stays open, to be filled where the prompt is shown.
    text.inputPasswordPrompt = tr("Please input %1 password");
    // The two arg calls fill %1 and %2 with the minimum and maximum length in that order; %3 stays
    // in the text, to be filled later.
    text.joinPasswordRule = text.passwordFormat
                            + tr("A Wi-Fi password has %1 to %2 characters, each a letter A-Z or a-z, a digit, a "
                                 "space or one of ! \" # $ % & ' ( ) * + , - . / : ; < = > ? @ [ \\ ] ^ _ ` { | } ~. "
                                 "This one has %3.")
                                  .arg(WiFiForm::PasswordMinLength)
                                  .arg(WiFiForm::PasswordMaxLength);
    text.connectFail = tr("Connect fail.\nPlease try again!");
    text.factoryResetTitle = tr("Wi-Fi Factory Reset");
    text.factoryResetConfirm = tr("Factory Wi-Fi setting will be applied restored.\nDO you want to continue?");
    // Set before the four confirmations below, which end with it; moved after them, they would
    // take whatever text it held before.
    text.continueQuestion = tr("Do you want to continue?");
    text.switchToClientConfirm = tr("You are about to switch to [Client] mode.\n") + text.continueQuestion;
    text.switchToApConfirm = tr("You are about to switch to [Access Point] mode.\n") + text.continueQuestion;
    text.enableConfirm = tr("Wi-Fi function will be enabled.\n") + text.continueQuestion;
    text.disableConfirm = tr("Wi-Fi function will be disabled.\n") + text.continueQuestion;
    text.powerSupplyNote =
        tr("Make sure your AIS device is supplied with a 12/24V DC power for performing Wi-Fi configuration.");
    text.determiningModule =
        tr("Determining the Wi-Fi module. Please confirm AIS device is connected to a power supply.");
    text.settingInProgress = tr("Wi-Fi setting is in progress!\nPlease wait a moment.");
    text.programInProgress =
        tr("Program Device is writing the settings to the device and reading them back.\nPlease wait a moment.");
    text.readInProgress =
        tr("Nothing was sent: the device is still answering the last read. Try again in a few seconds.");
    text.nothingSentLinkLost = tr("Nothing was sent: the link to the device was lost.");
    text.programLinkLost =
        tr("The link to the device was lost while programming: it may not have taken the settings.");
    text.nothingSentDisconnected = tr("Nothing was sent: the device was disconnected.");
    text.programDisconnected = tr("Disconnected while programming: the device may not have taken the settings.");
    text.editsDropped = tr("The changes made on the Configuration page were not sent: they were for the device "
                           "read before, and are dropped.");
    text.editsDroppedReread = tr("The changes made on the Configuration page were not sent: the same device was "
                                 "read anew, and its values replace them.");
    text.settingFail = tr("WiFi setting fail!\nPlease try again.");
    // %1 is the number of seconds, filled where the box is built; the texts below with %1 s work
    // the same way.
    text.wifiModuleSilent = tr("The Wi-Fi module did not answer for %1 s: the Wi-Fi setting was stopped.\n"
                               "Please try again.");
    text.wifiJobTooLong = tr("The Wi-Fi setting did not end within %1 s: it was stopped.\nPlease try again.");
    text.wifiDeviceLeft = tr("The device left its Wi-Fi setting mode: the Wi-Fi setting was stopped.\n"
                             "Please try again.");
    text.leaveUnanswered = tr("The device did not answer the switch back to its NMEA mode: it may still be in its "
                              "Wi-Fi setting mode, and send no position.\nPower-cycle the device, or press "
                              "Disconnect and Connect again.");
    text.closingAfterWiFi = tr("The Wi-Fi setting was stopped. The window closes once the device is back in its "
                               "NMEA mode, within %1 s.");
    text.wifiSettingsTaken = tr("The Wi-Fi module took the settings.");
    text.wifiResetApplied = tr("The Wi-Fi module applied its factory reset: its settings are its factory ones.");
    text.wifiNothingTaken = tr("The Wi-Fi setting was stopped before the module took any of it.");
    // %1 stays open for what the module took, filled where the report is built.
    text.wifiSomeTaken = tr("The Wi-Fi setting was stopped: the module took %1, and may have taken more.");
    text.wifiTakenOnly = tr("The Wi-Fi module took %1.");
    // %1 stands before the line feed, so whatever fills it sits on the line above the closing
    // notice; %2 takes the seconds.
    text.closingAfterTaken =
        tr("%1\nThe window closes once the device is back in its NMEA mode, within %2 s.");
    text.notText = tr("Not text, kept as is");
    text.channelNotListed = tr("%1, not in the list");
    text.securityNote = tr("Security: %1");
    text.wifiNotTaken = tr("The Wi-Fi module did not take these settings:\n%1");
    text.wifiRefused = tr("%1: refused");
    text.wifiNotAcknowledged = tr("%1: not acknowledged");
    text.wifiLinkLostTaken = tr("The link to the device was lost during the Wi-Fi setting.\n%1");
    text.wifiNotReadBackSilent = tr("The Wi-Fi module then did not answer for %1 s: its settings were not read "
                                    "back. Open the Wi-Fi page to read them.");
    text.wifiNotReadBackTooLong = tr("Its settings were not read back within %1 s. Open the Wi-Fi page to read "
                                     "them.");
    text.unjoinable =
        tr("This network cannot be joined from the list: the scan gave no name or no security for it.");
    // Each listed command gets its name through the key marked in WiFiSettingNames;
    // wifiSettingName is indexed by the command, and commands not in the table are not touched
    // here.
    for (const SSettingName& setting : WiFiSettingNames)
        text.wifiSettingName[setting.command] = tr(setting.text);
    text.wifiServiceTitle = tr("Wi-Fi Service");
    text.programModuleText = tr("Program Wi-Fi Module");
    text.logNotSaved = tr("The serial data was not saved to %1:\n%2");
    text.logSaved = tr("The serial data was saved to %1.");
    text.portOpenFail = tr("The port %1 could not be opened:\n%2");
    text.deviceNoAnswer = tr("The device did not answer as expected: %1.\nPlease check the device and connect again.");
    // These three start in lower case and end without a full stop, as clauses set into another
    // sentence.
    text.versionUnread = tr("its version reply could not be read");
    text.dumpNoEnd = tr("its system data did not end");
    text.echoOnly = tr("only its Wi-Fi module's echo of the program's lines came, so it may be in its Wi-Fi "
                       "setting mode. Power-cycle the device");
    text.moduleModeByHand = tr("Nothing was sent: the device is in its Wi-Fi setting mode, as switched on the Serial "
                         "Data page. Switch it back there first.");
    text.lostInModuleMode = tr("The link was lost while the device was in its Wi-Fi setting mode: it may still be in "
                            "it, and send no position.\nPower-cycle the device, then connect again.");
    text.closingByHand = tr("The device is in its Wi-Fi setting mode, as switched on the Serial Data page, and "
                            "sends no position until it is switched back or power-cycled.");
    text.wifiUnacknowledged = tr("The Wi-Fi module did not acknowledge these settings: it may have taken them "
                                 "or not.\n%1");
    text.wifiNothingChanged = tr("Nothing was sent: no setting on the Wi-Fi page was changed.");
    text.wifiChangesDropped = tr("The changes made on the Wi-Fi page were not sent: the device was read anew, and "
                                 "they are dropped.");
    text.joinFailed = tr("The Wi-Fi module did not join “%1”.");
    text.joinCheckPassword = tr("Check the password typed for it.");
    // The read and scan variants are rebuilt with the rest, so a language change updates them too.
    buildWiFiWorkTexts();
}

// A read or a scan of the Wi-Fi module is not called a setting; a read given up is tried again
// by opening the Wi-Fi page.
void CAisConfigurationView::buildWiFiWorkTexts()
{
    // Fragments shared by both variants, translated once and joined into the texts below with a
    // line feed or a space.
    const QString stoppedLeaving = tr("Taking the device back to its NMEA mode.");
    const QString readAgain = tr("Opening the Wi-Fi page reads it again.");
    const QString tryAgain = tr("Please try again.");
    // Starts in lower case: it continues the sentence after the colon of each held text.
    const QString noNmea = tr("the device\nsends no NMEA data until it ends.");
    // %1 survives the concatenation below, so each closing text still takes the seconds later.
    const QString closes = tr("The window closes once the device is back in its NMEA mode, within %1 s.");
    // The same fields of SWiFiWorkTexts are set here for the read and below for the scan, in the
    // same order.
    SWiFiWorkTexts& read = m_msgText.readWork;
    read.waiting = tr("Reading the Wi-Fi module.\nPlease wait a moment.");
    read.stopping = tr("Wi-Fi module read stopped.") + QLatin1Char('\n') + stoppedLeaving;
    read.held = tr("Reading the Wi-Fi module:") + QLatin1Char(' ') + noNmea;
    // %1 stays in the first sentence, ahead of the appended fragment, so one arg call fills the
    // seconds.
    read.moduleSilent = tr("The Wi-Fi module did not answer for %1 s: its read was stopped.") + QLatin1Char('\n')
                        + readAgain;
    read.tooLong = tr("The Wi-Fi module's read did not end within %1 s: it was stopped.") + QLatin1Char('\n')
                   + readAgain;
    read.deviceLeft = tr("The device left its Wi-Fi setting mode: the Wi-Fi module's read was stopped.")
                      + QLatin1Char('\n') + readAgain;
    read.enterFail = tr("The device did not answer the switch into its Wi-Fi setting mode: the Wi-Fi module was "
                        "not read.")
                     + QLatin1Char('\n') + readAgain;
    read.closing = tr("The Wi-Fi module's read was stopped.") + QLatin1Char(' ') + closes;
    // Scan variant: each give-up ends with tryAgain instead of readAgain.
    SWiFiWorkTexts& scan = m_msgText.scanWork;
    scan.waiting = tr("Scanning for Wi-Fi networks.\nPlease wait a moment.");
    scan.stopping = tr("Wi-Fi scan stopped.") + QLatin1Char('\n') + stoppedLeaving;
    scan.held = tr("Wi-Fi scan under way:") + QLatin1Char(' ') + noNmea;
    scan.moduleSilent = tr("The Wi-Fi module did not answer for %1 s: its scan was stopped.") + QLatin1Char('\n')
                        + tryAgain;
    scan.tooLong = tr("The Wi-Fi scan did not end within %1 s: it was stopped.") + QLatin1Char('\n') + tryAgain;
    scan.deviceLeft = tr("The device left its Wi-Fi setting mode: the Wi-Fi scan was stopped.") + QLatin1Char('\n')
                      + tryAgain;
    scan.enterFail = tr("The device did not answer the switch into its Wi-Fi setting mode: no scan was made.")
                     + QLatin1Char('\n') + tryAgain;
    scan.closing = tr("The Wi-Fi scan was stopped.") + QLatin1Char(' ') + closes;
}

// Translates each table entry into m_shipTypeText and copies its code to m_shipTypeCode at the
// same index, so one index names both a combo box item and its code.
void CAisConfigurationView::buildShipTypeResource()
{
    for (int i = 0; i < ShipTypeCount; ++i) {
        m_shipTypeText[i] = tr(ShipTypes[i].text);
        m_shipTypeCode[i] = ShipTypes[i].code;
    }
}

// Linear search over the codes: 52 gives 12, and a code not in the table, such as 21, gives -1,
// which a caller using the result as an index has to handle.
int CAisConfigurationView::getShipTypeIndex(int code) const
{
    for (int i = 0; i < ShipTypeCount; ++i) {
        if (m_shipTypeCode[i] == code)
            return i;
    }
    return -1;
}

// An index out of range, such as -1 from getShipTypeIndex, falls back to the first entry's code,
// 20.
int CAisConfigurationView::getShipTypeCode(int index) const
{
    return index >= 0 && index < ShipTypeCount ? m_shipTypeCode[index] : m_shipTypeCode[0];
}

const QString& CAisConfigurationView::getShipTypeText(int index) const
{
    // A static empty string, so an index out of range still gets a valid reference to return.
    static const QString none;
    return index >= 0 && index < ShipTypeCount ? m_shipTypeText[index] : none;
}

// Runs again whenever the translation changes: every list is cleared before it is filled.
void CAisConfigurationView::updateUiObjText()
{
    SMsgTextResource& text = m_msgText;
    // Set without tr: the title is the same in every language.
    text.titleText = QStringLiteral("AIS Configuration Tool");
    // Keys such as ConnectCheckTip read as themselves unless the translation gives them a text.
    text.connectCheckTip = tr("ConnectCheckTip");
    text.connectText = tr("Connect");
    text.disconnectText = tr("Disconnect");
    text.disconnectTip = tr("DisconnectTip");
    text.inUseSuffix = tr(" - IN USE");
    text.homeMoreText = tr("More...");
    text.invalidShipNameTip = tr("InvalidShipNameTip");
    text.invalidCallSignTip = tr("InvalidCallSignTip");
    text.mmsiTitle = tr("Maritime Mobile Service Identity (MMSI)");
    text.mmsiHelpText = tr("MMSI - A unique nine digit number that identifies a particular ship or shore station.\n\n"
                           "The MMSI can be programmed only once. Please contact your dealer if you are unsure of "
                           "your MMSI number.");
    text.invalidMmsiTip = tr("InvalidMMSITip");
    text.deviceConfirmText = tr("DeviceConfirm");
    // %1 takes the time of the last thing heard, filled where the hint is shown.
    text.deviceSilent = tr("Nothing heard since %1 UTC (PC clock).");
    text.lastKnownFix = tr("Last known %1");
    // Two short lines: one would push Connect aside.
    text.linkLost = tr("Lost %1 at %2 UTC (PC clock). Check the cable and the device's power.");
    // Two lines, as the other hint of the Wi-Fi setting mode.
    text.linkLostInModuleMode = tr("Lost %1 at %2 UTC (PC clock).\nIn Wi-Fi mode? Power-cycle, then connect.");
    // Two lines: the model's text may fill its field, and one line would be cut.
    text.unknownModel = tr("Unknown model, not supported:\n“%1”");
    text.msg27Text = tr("Enable long-range AIS broadcast Message 27");
    text.msg27Closed = tr("Can be set once the device's MMSI is read.");
    text.notKnownTip = tr("Not known: the device has not reported this lately. The window asks for it every few "
                          "seconds while Diagnostics is open.");
    // %1 takes the seconds of the delay.
    text.slowDevice = tr("The device answers slowly:\nmore than %1 s after a query.");
    // Two short lines, as the slow device's.
    text.readBackOwed = tr("Program Device waits for the device's\nslow answer to its read-back.");
    text.wifiHeld = tr("Wi-Fi setting under way: the device\nsends no NMEA data until it ends.");
    // Two short lines: a longer one would push Connect aside.
    text.silentInWiFi = tr("Nothing heard since %1 UTC (PC clock).\nIn Wi-Fi mode? Power-cycle or reconnect.");
    // Two short lines, as the others of the Wi-Fi setting mode.
    text.wifiByHand = tr("In Wi-Fi setting mode, as switched by hand:\nno NMEA data until switched back.");

    m_ui->btnBorderTitleLogo->setText(QString());
    updateBorderTitleDisp();
    m_ui->lblConntStatus->setText(text.disconnectTip);
    m_ui->btnMMHome->setText(QString());

    // Each home page More label gets the same text.
    for (QLabel* more : {m_ui->lblHomeConfigurationMore, m_ui->lblHomeGPSStatusMore, m_ui->lblHomeDiagnosticsMore,
                         m_ui->lblHomeOtherVesselsMore, m_ui->lblHomeWiFiSetMore})
        more->setText(text.homeMoreText);
    // Shows what buildMsgTextResource last stored, so that has to run first for the new language
    // to appear here.
    m_ui->lblHomeWiFiWaiting->setText(m_msgText.determiningModule);
    m_ui->imgCfgVslDim->setText(QString());

    // Rebuilt before the list is refilled, so the items come from the new translation and item i
    // is table entry i, the index getShipTypeCode takes.
    buildShipTypeResource();
    m_ui->cbbxCfgVesselType->clear();
    for (const QString& shipType : m_shipTypeText)
        m_ui->cbbxCfgVesselType->addItem(shipType);

    // Set here, not in buildMsgTextResource; updateWiFiText reads them too.
    text.advMoreText = tr("More...");
    text.advHideText = tr("Hide...");
    // More while lblCfgTransceiver is hidden, Hide while it shows, so a language change keeps the
    // button in step with what it toggles.
    m_ui->btnCfgAdvancedConfDisp->setText(m_ui->lblCfgTransceiver->isHidden() ? text.advMoreText : text.advHideText);

    updateConfigurationListText();

    text.startLogText = tr("Start Log");
    text.stopLogText = tr("Stop Log");
    m_ui->btnEnableLog->setText(text.stopLogText);

    // Runs after advMoreText and advHideText are set above, since it picks its advanced button
    // text from them.
    updateWiFiText();
    fitSelectorsToEntries();
    alignWiFiStatusValues();
    reserveMsg27NoteLine();
}

// Refills the configuration page's lists in a fixed order; in the on/off, rate and instance lists
// an item's index is its value.
void CAisConfigurationView::updateConfigurationListText()
{
    m_msgText.onText = tr("ON");
    m_msgText.offText = tr("OFF");
    for (QComboBox* onOff : {m_ui->cbbxCfgDscMonitoring, m_ui->cbbxCfgAlrSentence}) {
        onOff->clear();
        // OFF is item 0 and ON item 1, so the index reads as the switch's state.
        onOff->addItems({m_msgText.offText, m_msgText.onText});
    }

    // Item 0 is OFF and items 1 to 10 read 1s to 10s: index 3 shows 3s.
    QStringList rates{m_msgText.offText};
    for (int seconds = 1; seconds <= 10; ++seconds)
        rates << QStringLiteral("%1s").arg(seconds);
    m_ui->cbbxCfgGpsUpdateRate->clear();
    m_ui->cbbxCfgGpsUpdateRate->addItems(rates);

    m_ui->cbbxCfgGpsMode->clear();
    m_ui->cbbxCfgGpsMode->addItems({tr("Altitude higher than 500m"), tr("At sea level")});

    QStringList instances;
    // Items 0 to NMEA2000_INSTANCE_MAX, each labelled with its own number, so item i is instance
    // i.
    for (int instance = 0; instance <= NMEA2000_INSTANCE_MAX; ++instance)
        instances << QString::number(instance);
    m_ui->cbbxCfgNMEADevInst->clear();
    m_ui->cbbxCfgNMEADevInst->addItems(instances);
}

// Sets the Wi-Fi page's texts from m_msgText, which buildMsgTextResource and updateUiObjText must
// have filled.
void CAisConfigurationView::updateWiFiText()
{
    m_ui->lblWiFiEnableTitle->setText(m_msgText.wifiServiceTitle);
    m_ui->btnWiFiCfgApply->setText(m_msgText.programModuleText);
    m_ui->lblWiFiWaiting->setText(m_msgText.applyingWait);

    // Auto Select is item 0 and channels 1 to 11 follow, so item i is channel i.
    QStringList channels{m_msgText.autoSelect};
    for (int channel = 1; channel <= 11; ++channel)
        channels << QString::number(channel);
    m_ui->cbbxWifiCfgChannel->clear();
    m_ui->cbbxWifiCfgChannel->addItems(channels);

    // More while lblWiFiFactoryResetTitle is hidden, Hide while it shows.
    m_ui->btnWiFiAdvConfigDisp->setText(m_ui->lblWiFiFactoryResetTitle->isHidden() ? m_msgText.advMoreText
                                                                                    : m_msgText.advHideText);
}
