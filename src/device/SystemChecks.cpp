#include "device/SystemChecks.h"

namespace SystemChecks {

namespace {

bool isOwnReportCurrent(const Portal::Time::ClockStamp& second, int64_t now)
{
    return second && now - *second < OwnReportMaxAgeSeconds;
}

// A device heard without a pause for a Class B's longest interval, and no sentence of the kind
// among it, has measured its absence.
bool absenceMeasured(const CDiagnostics& d, int64_t now)
{
    return d.isHeard(now) && d.countingSince && now - *d.countingSince >= OwnReportMaxAgeSeconds;
}

// An own report is current while the device is still heard: a device that went quiet says
// nothing of what it does now, however sparse its reports.
bool isOwnReportHeard(const CDiagnostics& d, const Portal::Time::ClockStamp& second, int64_t now)
{
    return d.isHeard(now) && isOwnReportCurrent(second, now);
}

CHECK_RESULT mmsiCheck(const CSensorConfig& shown)
{
    if (shown.mmsiValid)
        return CHECK_PASSED;
    return shown.isRead(CSensorConfig::VALUE_MMSI) && shown.mmsi == 0 ? CHECK_FAILED : CHECK_NOT_KNOWN;
}

CHECK_RESULT powerCheck(int32_t slot)
{
    if (slot == CSensorConfig::StatusNotReported)
        return CHECK_NOT_KNOWN;
    return slot == 1 ? CHECK_PASSED : CHECK_FAILED;
}

// While its position sentences come the receiver says; else an own position report newer than
// them, if current; else nothing that was measured.
CHECK_RESULT gpsFixCheck(const CDiagnostics& d, const VudaviRirev::SGpsStatus& gps, int64_t now)
{
    if (gps.isFixHeard(now))
        return gps.isFixCurrent(now) ? CHECK_PASSED : CHECK_FAILED;
    // Never is older than any second.
    const bool ownNewer = d.ownPositionSecond > gps.updateTime[VudaviRirev::GPS_UPDATE_POSITION];
    if (ownNewer && isOwnReportHeard(d, d.ownPositionSecond, now))
        return d.gpsFix ? CHECK_PASSED : CHECK_FAILED;
    return CHECK_NOT_KNOWN;
}

} // namespace

SSystemChecks judge(const CSensorConfig& shown, const CDiagnostics& d, const VudaviRirev::SGpsStatus& gps,
                    int64_t now)
{
    SSystemChecks checks;
    checks.mmsi = mmsiCheck(shown);
    checks.externalPower = powerCheck(shown.statusFlags[CSensorConfig::STATUS_POWER_OK]);
    checks.gpsFix = gpsFixCheck(d, gps, now);
    const bool absent = absenceMeasured(d, now);
    // Summed wide: two counts near the 32-bit limit must not wrap to 0.
    const uint64_t received = uint64_t(d.rxCount[CDiagnostics::CHANNEL_A]) + d.rxCount[CDiagnostics::CHANNEL_B];
    checks.received = received != 0 ? CHECK_PASSED : absent ? CHECK_FAILED : CHECK_NOT_KNOWN;
    // A transmitter that stopped has not transmitted lately, whatever it counted before.
    checks.transmitted = isOwnReportHeard(d, d.lastTxSecond, now) ? CHECK_PASSED
                         : absent                                ? CHECK_FAILED
                                                                 : CHECK_NOT_KNOWN;
    return checks;
}

LAMP_STATE lamp(int32_t slot)
{
    if (slot == CSensorConfig::StatusNotReported)
        return LAMP_NOT_KNOWN;
    return slot == 1 ? LAMP_LIT : LAMP_OFF;
}

} // namespace SystemChecks
