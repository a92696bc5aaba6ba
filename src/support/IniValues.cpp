/*
 * Reads typed values from a QSettings that a person may have edited. TextOf gives a key's text or
 * none when the key is missing. ReadSwitch and the ReadNumber-based ReadInt and ReadReal convert
 * that text. Any text they refuse is logged through SysDebug under the caller's operation name. A
 * missing key yields the fallback, while a refused number yields none, so the caller decides what
 * replaces it.
 */
#include "support/IniValues.h"

#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <cmath>

namespace Portal::Ini {

namespace {

// The key's text as the file holds it: a value with commas comes back as a list.
std::optional<QString> TextOf(const QSettings& settings, const QString& key)
{
    if (!settings.contains(key))
        return std::nullopt;
    const QVariant value = settings.value(key);
    // QSettings splits an unquoted value that has commas into a list. Joining it back means "1,5"
    // is refused as a whole rather than read as its first part.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString().trimmed();
}

void LogRefused(const QString& key, const QString& text, const char* operation)
{
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, operation, 0, "%s \"%s\" is no value of its kind",
                                                        qPrintable(key), qPrintable(text));
}

// The key's number as the conversion reads its text; none, logged, for a text it reads as none.
template <typename T, typename Convert>
std::optional<T> ReadNumber(const QSettings& settings, const QString& key, T fallback, const char* operation,
                            Convert convert)
{
    const std::optional<QString> text = TextOf(settings, key);
    if (!text)
        return fallback;
    const std::optional<T> number = convert(*text);
    if (!number)
        LogRefused(key, *text, operation);
    return number;
}

} // namespace

bool ReadSwitch(const QSettings& settings, const QString& key, bool fallback, const char* operation)
{
    const std::optional<QString> text = TextOf(settings, key);
    if (!text)
        return fallback;
    // Lower-casing first lets "ON" or "Yes" match the lower-case words below.
    const QString word = text->toLower();
    for (const char* on : {"true", "on", "yes", "1"}) {
        if (word == QLatin1String(on))
            return true;
    }
    for (const char* off : {"false", "off", "no", "0"}) {
        if (word == QLatin1String(off))
            return false;
    }
    // A refused text leaves the fallback in force, as a missing key would.
    LogRefused(key, *text, operation);
    return fallback;
}

std::optional<int> ReadInt(const QSettings& settings, const QString& key, int fallback, const char* operation)
{
    return ReadNumber<int>(settings, key, fallback, operation, [](const QString& text) -> std::optional<int> {
        bool ok = false;
        // toInt fails on any non-numeric text and on a number outside int's range, such as
        // 3000000000.
        const int number = text.toInt(&ok);
        return ok ? std::optional<int>(number) : std::nullopt;
    });
}

std::optional<double> ReadReal(const QSettings& settings, const QString& key, double fallback, const char* operation)
{
    return ReadNumber<double>(settings, key, fallback, operation, [](const QString& text) -> std::optional<double> {
        bool ok = false;
        const double number = text.toDouble(&ok);
        // A text that converts to infinity or NaN is refused like unreadable text.
        return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    });
}

} // namespace Portal::Ini
