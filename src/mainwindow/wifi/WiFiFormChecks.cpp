/*
 * Validates the texts of the Wi-Fi access point form before they go to the module. The
 * single-field checks answer yes or no, and checkInputRule runs them in a fixed order over only
 * the settings whose bits are in sent, returning the first fault. The channel and port share one
 * reader that turns a non-number into 0 and an over-long run of digits into the long long maximum.
 */
#include "mainwindow/wifi/WiFiFormChecks.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace WiFiForm {

namespace {

constexpr int AddressParts = 4;
constexpr int AddressPartDigits = 3;
constexpr int AddressPartLimit = 256;

// A decimal text; a text that is no number reads as 0, as the form always treated it. Digits
// past what a number holds read as past every range, not as 0.
long long DecimalOrZero(const QString& text)
{
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    // Twenty nines fail toLongLong but are all digits, so they read as the maximum and fail every
    // range check; "Auto Select" or an empty text reads as 0.
    if (ok)
        return value;
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    return digits ? std::numeric_limits<long long>::max() : 0;
}

} // namespace

bool checkWiFiPassword(bool noPassword, const QString& password)
{
    return noPassword || !password.isEmpty();
}

bool checkPassphrase(const QString& text)
{
    const auto printable = [](QChar c) { return c.unicode() >= ' ' && c.unicode() <= '~'; };
    return text.size() >= PasswordMinLength && text.size() <= PasswordMaxLength
           && std::all_of(text.begin(), text.end(), printable);
}

bool checkWiFiChannel(const QString& channel)
{
    // Hence "Auto Select" passes as 0, while "12" or "-1" fail the range.
    const long long value = DecimalOrZero(channel);
    return value >= 0 && value <= ChannelMax;
}

bool checkWiFiPort(const QString& port)
{
    if (port.isEmpty())
        return false;
    const long long value = DecimalOrZero(port);
    return value >= 0 && value <= PortMax;
}

bool checkWiFiIPSets(const QString& text)
{
    const QStringList parts = text.split('.');
    if (parts.size() != AddressParts)
        return false;
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString& part) {
        const bool digits = !part.isEmpty() && part.size() <= AddressPartDigits
                            && std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c >= '0' && c <= '9'; });
        return digits && part.toInt() < AddressPartLimit;
    });
}

WIFI_FORM_FAULT checkInputRule(const SWiFiFormInput& form, uint32_t sent)
{
    using namespace WiFiScope;
    // With sent 0, every check is skipped and the result is WIFI_FORM_OK.
    const auto sends = [sent](uint32_t settings) { return (sent & settings) != 0; };
    if (sends(AP_SSID) && form.ssid.isEmpty())
        return WIFI_FORM_NO_SSID;
    // The SSID is measured in bytes, not characters: eleven three-byte characters make 33 bytes
    // and are refused.
    if (sends(AP_SSID) && form.ssid.toUtf8().size() > SsidMaxBytes)
        return WIFI_FORM_SSID_LENGTH;
    // Sending the security alone still asks for a password unless the None box is ticked; the
    // length check below applies only when the password itself is sent.
    const bool passwordAsked = sends(AP_PASSWORD) || (sends(AP_SECURITY) && !form.noPassword);
    if (passwordAsked && !checkWiFiPassword(form.noPassword, form.password))
        return WIFI_FORM_NO_PASSWORD;
    if (sends(AP_PASSWORD) && !form.noPassword && !checkPassphrase(form.password))
        return WIFI_FORM_PASSWORD_LENGTH;
    if (sends(AP_CHANNEL) && !checkWiFiChannel(form.channel))
        return WIFI_FORM_CHANNEL;
    if (sends(AP_IP) && !checkWiFiIPSets(form.ip))
        return WIFI_FORM_IP_ADDRESS;
    if (sends(AP_MASK) && !checkWiFiIPSets(form.mask))
        return WIFI_FORM_SUBNET_MASK;
    if (sends(AP_PORT) && !checkWiFiPort(form.port))
        return WIFI_FORM_PORT;
    return WIFI_FORM_OK;
}

} // namespace WiFiForm
