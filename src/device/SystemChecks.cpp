#include "device/SystemChecks.h"

namespace SystemChecks {

namespace {

// A report is current while the device is still heard and the report is within its limit: a
// device that went quiet says nothing of what it does now, however sparse its reports.
bool isReportHeard(const CDiagnostics& d, const Portal::Time::ClockStamp& second, int64_t now)
{
    return d.isHeard(now) && second && now - *second < AisReportMaxAgeSeconds;
}

// A condition of the device's status is present only while a current status reply says so.
bool isReported(const CSensorConfig& shown, CSensorConfig::STATUS_SLOT slot)
{
    return lamp(shown.statusFlags[slot]) == LAMP_LIT;
}

// Reception and transmission are judged alike: passed while a report of the kind is current;
// failed only while the device itself reports the fault; else not known, however long no report
// came (a quiet sea, a Class B at anchor, a device whose output is held).
CHECK_RESULT reportCheck(const CDiagnostics& d, const Portal::Time::ClockStamp& lastReport, bool faultReported,
                         int64_t now)
{
    if (isReportHeard(d, lastReport, now))
        return CHECK_PASSED;
    return faultReported ? CHECK_FAILED : CHECK_NOT_KNOWN;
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
    if (ownNewer && isReportHeard(d, d.ownPositionSecond, now))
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
    // The device's error is a fault of either; its transmit time-out one of the transmitter.
    const bool error = isReported(shown, CSensorConfig::STATUS_ERROR);
    checks.received = reportCheck(d, d.lastRxSecond, error, now);
    checks.transmitted =
        reportCheck(d, d.lastTxSecond, error || isReported(shown, CSensorConfig::STATUS_TX_TIMEOUT), now);
    return checks;
}

LAMP_STATE lamp(int32_t slot)
{
    if (slot == CSensorConfig::StatusNotReported)
        return LAMP_NOT_KNOWN;
    return slot == 1 ? LAMP_LIT : LAMP_OFF;
}

} // namespace SystemChecks
