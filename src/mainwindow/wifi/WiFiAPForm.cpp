#include "mainwindow/wifi/WiFiAPForm.h"

#include <QByteArray>
#include <QTextCodec>
#include <algorithm>
#include <cstring>

using namespace WiFiScope;

namespace WiFiForm {

namespace {

// Not a locale's encoding: the module's bytes are the same on every desktop.
template <size_t N>
void CopyBounded(char (&field)[N], const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), std::min(size_t(bytes.size()), N));
}

bool IsControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

} // namespace

void fillWiFiAPData(const SWiFiFormInput& form, const SWiFiFormInput& shown, SAPData* out)
{
    if (!out)
        return;
    *out = SAPData();
    if (form.ssid != shown.ssid) {
        CopyBounded(out->ssid, form.ssid);
        out->held |= AP_SSID;
    }
    if (form.channel != shown.channel) {
        out->channel = form.channel.toInt(); // "Auto Select" reads as 0
        out->held |= AP_CHANNEL;
    }
    if (form.ip != shown.ip || form.mask != shown.mask) {
        CopyBounded(out->ip, form.ip);
        CopyBounded(out->mask, form.mask);
        std::memcpy(out->addressTail, shown.addressTail.data(),
                    std::min(shown.addressTail.size(), sizeof out->addressTail));
        out->held |= AP_IP | AP_MASK;
    }
    if (form.port != shown.port) {
        out->port = form.port.toInt();
        out->held |= AP_PORT;
    }
    // The None box half way is the module's own mode, which the page does not name.
    if ((form.noPassword != shown.noPassword || form.securityKept != shown.securityKept) && !form.securityKept) {
        CopyBounded(out->security, form.noPassword ? QStringLiteral("NONE") : QStringLiteral("WPA2-PSK"));
        out->held |= AP_SECURITY;
    }
    if (!form.noPassword && form.password != shown.password) {
        CopyBounded(out->password, form.password);
        out->held |= AP_PASSWORD;
    }
}

bool moduleText(const char* field, size_t size, QString* text)
{
    text->clear();
    const QByteArray bytes(field, int(strnlen(field, size)));
    // A byte order mark is a character of the module's text too.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString decoded = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0 || std::any_of(decoded.begin(), decoded.end(), IsControl))
        return false;
    *text = decoded;
    return true;
}

} // namespace WiFiForm
