#pragma once

#include "device/SATCommandSet.h"

#include <QString>

// What a chain of Wi-Fi jobs does, as its words name it: a chain that writes to the module is a
// setting throughout, its read-back too.
enum WIFI_WORK : int
{
    WIFI_WORK_SETTING = 0,
    WIFI_WORK_READ = 1,
    WIFI_WORK_SCAN = 2,
};

// The words of one kind of Wi-Fi work, while it runs and when it is given up.
struct SWiFiWorkTexts
{
    QString waiting;      // the waiting panel
    QString stopping;     // the waiting panel once the jobs were stopped
    QString held;         // beside Connect while the jobs hold the device
    QString moduleSilent; // "%1" stands for the seconds
    QString tooLong;      // "%1" stands for the seconds
    QString deviceLeft;   // the device left its module's mode while a job ran
    QString enterFail;    // the device never answered the switch into its module's mode
    QString closing;      // "%1" stands for the seconds
};

// The translated texts that the window, its slots and the Wi-Fi jobs show in message boxes and
// labels. The view builds them and hands them out read-only: the window's texts each time the
// translation is installed, the message texts once, when the view is made.
struct SMsgTextResource
{
    // The window's texts.
    QString titleText;
    QString connectText;
    QString disconnectText;
    QString disconnectTip;
    QString connectCheckTip;
    QString inUseSuffix;
    QString homeMoreText;
    QString invalidShipNameTip;
    QString invalidCallSignTip;
    QString mmsiTitle;
    QString mmsiHelpText;
    QString invalidMmsiTip;
    QString onText;
    QString offText;
    QString advMoreText;
    QString advHideText;
    QString deviceConfirmText;
    QString startLogText;
    QString stopLogText;
    QString deviceSilent; // "%1" stands for the UTC time the last byte came, by the computer's clock
    QString lastKnownFix; // "%1" stands for the fix's UTC time of day
    QString linkLost;     // "%1" the port, "%2" the UTC time the link went, by the computer's clock
    QString linkLostInModuleMode; // as linkLost, the device perhaps left in its Wi-Fi setting mode
    QString unknownModel; // "%1" the device's own text for its model
    QString msg27Text;
    QString msg27Closed; // why the Message 27 switch is closed, on its second line
    QString notKnownTip; // what the grey mark of a status lamp or system check means
    QString slowDevice;   // "%1" the seconds an answer is awaited
    QString readBackOwed; // Program Device waits past its limit for the read-back's answer
    QString wifiHeld;     // the Wi-Fi jobs hold the device in its module's mode
    QString silentInWiFi; // as deviceSilent, after the device answered none of the leaves
    QString wifiByHand;   // beside Connect: the user switched the device into its module's mode

    // The message texts.
    QString information;
    QString warning;
    QString wifiModeName[3]; // by Wi-Fi operation mode: access point, client, none
    QString autoSelect;
    QString ssidEmpty;
    QString ssidLength;
    QString passwordFormat;
    QString passwordLength;
    QString invalidChannel;
    QString invalidIpAddress;
    QString invalidSubnetMask;
    QString invalidPort;
    QString invalidWiFi;
    QString applyingWait;
    QString wifiStopping; // the waiting panel once the jobs were stopped
    QString wifiConfigTitle;
    QString inputPasswordTitle;
    QString inputPasswordPrompt; // "%1" stands for the SSID
    QString joinPasswordRule;    // "%1" stands for the number of characters typed
    QString connectFail;
    QString factoryResetTitle;
    QString factoryResetConfirm;
    QString switchToClientConfirm;
    QString switchToApConfirm;
    QString enableConfirm;
    QString disableConfirm;
    QString continueQuestion;
    QString powerSupplyNote;
    QString determiningModule;
    QString settingInProgress;
    QString programInProgress; // Program Device's series and read-back under way
    QString readInProgress;    // a read of the device awaits its answer
    QString editsDropped;      // the Configuration page's changes, not sent, go with the device they were for
    QString editsDroppedReread; // the same, the unit read anew (its model and serial number as before)
    QString nothingSentLinkLost; // Program Device's link lost before its series
    QString programLinkLost;     // and during its series or read-back
    QString nothingSentDisconnected; // as nothingSentLinkLost, ended by the user's Disconnect
    QString programDisconnected;     // as programLinkLost, ended by the user's Disconnect
    QString settingFail;
    QString wifiModuleSilent; // "%1" stands for the seconds
    QString wifiJobTooLong;   // "%1" stands for the seconds
    QString wifiDeviceLeft;   // the device left its module's mode while a job ran
    QString leaveUnanswered;
    QString closingAfterWiFi; // "%1" stands for the seconds
    QString wifiSettingsTaken;
    QString wifiResetApplied;  // a close during the factory reset, once the module restarted
    QString wifiNothingTaken;  // a close during a setting job the module took none of
    QString wifiSomeTaken;     // "%1" stands for the settings the module took, by name
    QString wifiTakenOnly;     // "%1" the settings the module took, the others refused
    QString closingAfterTaken; // "%1" what the module took, "%2" the seconds
    QString notText;          // in place of a module's value whose bytes are no text
    QString channelNotListed; // "%1" stands for the module's channel
    QString securityNote;     // "%1" stands for the module's security mode
    QString wifiNotTaken;     // "%1" stands for the settings, one a line
    QString wifiRefused;      // "%1" stands for the setting
    QString wifiNotAcknowledged;
    QString wifiLinkLostTaken; // "%1" what the module took
    // After what the module took: the read-back that did not end, "%1" the seconds.
    QString wifiNotReadBackSilent;
    QString wifiNotReadBackTooLong;
    QString unjoinable; // a scanned network without a name or a security
    QString wifiSettingName[SATCommandSet::COMMAND_COUNT]; // by command index; empty for a bare query
    QString wifiServiceTitle;
    QString programModuleText;
    QString logNotSaved; // "%1" stands for the file, "%2" for the system's reason
    QString logSaved;    // "%1" stands for the file
    QString portOpenFail;     // "%1" the port, "%2" the system's reason
    QString deviceNoAnswer;   // "%1" what was wrong
    QString versionUnread;
    QString dumpNoEnd;
    QString echoOnly;       // what was wrong: only a Wi-Fi module's echo came
    QString moduleModeByHand;     // nothing sent: the user switched the device into its module's mode
    QString lostInModuleMode;  // the link was lost while the device was, or may have been, in its module's mode
    QString closingByHand;  // the window closes while the user's switch keeps the device in its module's mode
    QString wifiUnacknowledged; // "%1" stands for the settings, one a line: the module may have taken them
    QString wifiNothingChanged; // Program Wi-Fi Module with no setting changed on the page
    QString wifiChangesDropped; // the Wi-Fi page's changes, not sent, go with the device session
    QString joinFailed;         // "%1" stands for the network's SSID
    QString joinCheckPassword;  // after joinFailed, for a network joined with a password
    SWiFiWorkTexts readWork;
    SWiFiWorkTexts scanWork;

    // A setting's words are the fields above.
    [[nodiscard]] SWiFiWorkTexts forWork(WIFI_WORK work) const
    {
        if (work == WIFI_WORK_READ)
            return readWork;
        if (work == WIFI_WORK_SCAN)
            return scanWork;
        return {applyingWait, wifiStopping,   wifiHeld,    wifiModuleSilent,
                wifiJobTooLong, wifiDeviceLeft, settingFail, closingAfterWiFi};
    }
};
