#pragma once

#include <QString>
#include <optional>

class QSettings;

// The values of the program's INI files, which a person may have written: a key that holds no
// value of its kind is logged under the operation's name, never read as 0 or as on. A missing key
// is the fallback.
namespace Portal::Ini {

// A switch: "true", "on", "yes" or "1", "false", "off", "no" or "0", in any letter case; the
// fallback for any other text.
[[nodiscard]] bool ReadSwitch(const QSettings& settings, const QString& key, bool fallback, const char* operation);
// A whole number, blanks around it allowed; none for any other text.
[[nodiscard]] std::optional<int> ReadInt(const QSettings& settings, const QString& key, int fallback,
                                         const char* operation);
// A decimal number with a point, blanks around it allowed; none for any other text.
[[nodiscard]] std::optional<double> ReadReal(const QSettings& settings, const QString& key, double fallback,
                                             const char* operation);

} // namespace Portal::Ini
