#pragma once

#include "device/CDiagnostics.h"
#include "device/CSensorConfig.h"
#include "model/targets/GpsStatus.h"

#include <cstdint>

// What a system check of the Diagnostics page says. Failed only where the device reported the
// fault; a value that was not read, or is no longer current, is not known.
enum CHECK_RESULT : int {
    CHECK_PASSED = 0,
    CHECK_FAILED = 1,
    CHECK_NOT_KNOWN = 2,
};

// What a status lamp shows of its CFG 8117 slot.
enum LAMP_STATE : int {
    LAMP_LIT = 0,
    LAMP_OFF = 1,
    LAMP_NOT_KNOWN = 2,
};

// A Class B reports its position at most every 3 minutes (below 2 knots), as does a Class A at
// anchor; the margin lets one report be missed (a slot not taken, the device's output held for a
// Wi-Fi job), so that a report up to this old, received or the own vessel's, is current.
constexpr int64_t AisReportMaxAgeSeconds = 180 + 180;

struct SSystemChecks
{
    CHECK_RESULT mmsi = CHECK_NOT_KNOWN;
    CHECK_RESULT externalPower = CHECK_NOT_KNOWN;
    CHECK_RESULT gpsFix = CHECK_NOT_KNOWN;
    CHECK_RESULT received = CHECK_NOT_KNOWN;
    CHECK_RESULT transmitted = CHECK_NOT_KNOWN;
};

namespace SystemChecks {

// The checks at a second of the codec clock, from the shown record, the diagnostics and the GPS
// record.
[[nodiscard]] SSystemChecks judge(const CSensorConfig& shown, const CDiagnostics& diagnostics,
                                  const VudaviRirev::SGpsStatus& gps, int64_t now);
[[nodiscard]] LAMP_STATE lamp(int32_t slot);

} // namespace SystemChecks
