#pragma once

#include "device/WiFiTypes.h"
#include "mainwindow/wifi/WiFiFormChecks.h"

#include <QString>
#include <cstddef>

namespace WiFiForm {

// The settings that the user changed from what the page showed, as the setup job sends them:
// each text as typed, in UTF-8, with its bit held; the address and the mask go together, as
// they go out in one line, with what the module's line held after them. What the user left
// stays with the module and holds no bit.
void fillWiFiAPData(const SWiFiFormInput& form, const SWiFiFormInput& shown, WiFiScope::SAPData* out);

// A text of the module's record as the page shows it: its bytes as UTF-8, up to the first NUL
// and never past the field. False, with the text empty, for bytes that are no text the page
// can show: not UTF-8, or holding control characters.
[[nodiscard]] bool moduleText(const char* field, size_t size, QString* text);

} // namespace WiFiForm
