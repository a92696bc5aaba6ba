#pragma once

#include "device/WiFiTypes.h"

#include <QString>
#include <cstdint>
#include <string>

// The checks of the Wi-Fi page's access point form, free of the window so that they can be
// tried on plain texts. The window shows the text that belongs to the first fault.
namespace WiFiForm {

enum WIFI_FORM_FAULT : int
{
    WIFI_FORM_OK = 0,
    WIFI_FORM_NO_SSID = 1,
    WIFI_FORM_NO_PASSWORD = 2,
    WIFI_FORM_PASSWORD_LENGTH = 3,
    WIFI_FORM_CHANNEL = 4,
    WIFI_FORM_IP_ADDRESS = 5,
    WIFI_FORM_SUBNET_MASK = 6,
    WIFI_FORM_PORT = 7,
    WIFI_FORM_SSID_LENGTH = 8, // checked right after the SSID is there
};

// The form's texts as the user left them.
struct SWiFiFormInput
{
    QString ssid;
    QString password;
    bool noPassword = false;
    bool securityKept = false; // the None box half way: the module's own mode, named apart
    QString channel; // the channel box's current text, "Auto Select" or a number
    QString ip;
    QString mask;
    QString port;
    // Not on the page: what the module's address line held after the mask, as read.
    std::string addressTail;
};

// What the module keeps of a name, in bytes: the field is not cut to it, the check refuses more.
constexpr int SsidMaxBytes = 32;
constexpr int PasswordMinLength = 8;
constexpr int PasswordMaxLength = 63;
constexpr int ChannelMax = 11;
constexpr int PortMax = 65535;

[[nodiscard]] bool checkWiFiPassword(bool noPassword, const QString& password);
// A WPA passphrase as the module takes it: 8 to 63 printable ASCII characters, those the
// form's field lets in. A line end, or a letter past ASCII, is refused rather than sent.
[[nodiscard]] bool checkPassphrase(const QString& text);
[[nodiscard]] bool checkWiFiChannel(const QString& channel);
[[nodiscard]] bool checkWiFiPort(const QString& port);
// The whole text is four numbers from 0 to 255, each of one to three digits, separated by
// dots: nothing before, between or after them.
[[nodiscard]] bool checkWiFiIPSets(const QString& text);
// The checks in the order the user is told of them, of the settings to be sent (AP_SETTING
// bits): the first fault, or WIFI_FORM_OK. A security to be sent that is not "NONE" asks for a
// password; a password to be sent asks for its length. The texts are checked as typed or
// pasted: the fields cut nothing, so nothing is sent cut.
[[nodiscard]] WIFI_FORM_FAULT checkInputRule(const SWiFiFormInput& form, uint32_t sent = WiFiScope::AP_ALL);

} // namespace WiFiForm
