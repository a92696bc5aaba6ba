#pragma once

#include "device/DeviceTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DeviceQuery {

// The configuration item that carries the model's own settings: 108, 600, or 0 for a model
// that is not known.
[[nodiscard]] int32_t modelSettingsItem(MACHINE_TYPE model);

// The query set, in the order it is sent: the status item, and unless automatic (the
// Diagnostics page's periodic query asks for the status only) the model's own item, the port
// item, for the Q-375 its equipment properties and its ALR item, the version query, and last the
// system-data text with the closing test number.
[[nodiscard]] std::vector<std::string> querySet(MACHINE_TYPE model, unsigned short closing, bool automatic);

// The question who answers on the port, before anything is written to it: the version query
// alone, whose reply names the model and the unit.
[[nodiscard]] std::vector<std::string> identityQuery();

// The values (CSensorConfig::VALUE bits) that the replies to the model's query set bring: the
// configuration items and equipment properties, not the system-data text.
[[nodiscard]] uint32_t replyValues(MACHINE_TYPE model);

} // namespace DeviceQuery
