/*
 * Keeps the bookkeeping of the configuration record: a reset that spares the CFG 8117 status slots
 * and their reply count, a copy from a pointer, the VALUE bit masks that say what was read,
 * refused or reported, the clearing of diagnostic values, and the comparisons the Configuration
 * page and exact equality use.
 */
#include "device/CSensorConfig.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

template <size_t N>
bool SameText(const char (&a)[N], const char (&b)[N])
{
    // All N bytes are compared, those past the terminating NUL included, so "AB\0x" and "AB\0y" in
    // the same width count as different.
    return std::memcmp(a, b, N) == 0;
}

} // namespace

void CSensorConfig::initial()
{
    // The slots and the count are saved first because assigning a fresh record would set the slots
    // back to -1 and the count to 0.
    int32_t slots[StatusSlots];
    std::copy(std::begin(statusFlags), std::end(statusFlags), slots);
    const uint32_t replies = statusReplies;
    *this = CSensorConfig();
    std::copy(std::begin(slots), std::end(slots), statusFlags);
    statusReplies = replies;
}

void CSensorConfig::assign(const CSensorConfig* other)
{
    // A null pointer leaves the record as it is.
    if (other)
        *this = *other;
}

void CSensorConfig::markValues(uint32_t values, bool sound)
{
    // Each call reports the bits and puts each in exactly one of the two masks: for example,
    // MMSI|DIM_A marked unsound goes into refusedValues and leaves readValues.
    reportedValues |= values;
    if (sound) {
        readValues |= values;
        refusedValues &= ~values;
    } else {
        refusedValues |= values;
        readValues &= ~values;
    }
}

void CSensorConfig::awaitValues(uint32_t values)
{
    markValues(values, false);
    // Taken back out of reportedValues after the unsound mark, so the next reply of these values
    // reports them again.
    reportedValues &= ~values;
}

void CSensorConfig::initDiagnoseInfo()
{
    std::fill(std::begin(statusFlags), std::end(statusFlags), StatusNotReported);
    mmsiValid = false;
    std::fill(std::begin(serialNumber), std::end(serialNumber), '\0');
    std::fill(std::begin(firmware), std::end(firmware), '\0');
    // Serial number and firmware end up neither refused nor read, as if never reported.
    refusedValues &= ~uint32_t(VALUE_SERIAL_NUMBER | VALUE_FIRMWARE);
    readValues &= ~uint32_t(VALUE_SERIAL_NUMBER | VALUE_FIRMWARE);
}

bool CSensorConfig::differsOnPage(const CSensorConfig& o) const
{
    // alrOutput counts only as zero or not (1 and 2 are the same here); the status slots, their
    // count and mmsiValid are left to operator==.
    const bool same = mmsi == o.mmsi && SameText(shipName, o.shipName) && SameText(callSign, o.callSign) &&
                      shipType == o.shipType && dimA == o.dimA && dimB == o.dimB && dimC == o.dimC &&
                      dimD == o.dimD && SameText(serialNumber, o.serialNumber) && SameText(firmware, o.firmware) &&
                      gpsOn == o.gpsOn && SameText(dscMonitor, o.dscMonitor) && lrChannel1 == o.lrChannel1 &&
                      lrChannel2 == o.lrChannel2 && nmea1OutBaud == o.nmea1OutBaud &&
                      nmea1InBaud == o.nmea1InBaud && nmea2OutBaud == o.nmea2OutBaud &&
                      nmea2InBaud == o.nmea2InBaud && nmea2000Instance == o.nmea2000Instance &&
                      SameText(fwVersion, o.fwVersion) && wifiModule == o.wifiModule &&
                      multipleBaudRate == o.multipleBaudRate && gpsUpdateRate == o.gpsUpdateRate &&
                      gpsDynModel == o.gpsDynModel && gpsOnCopy == o.gpsOnCopy &&
                      (alrOutput == 0) == (o.alrOutput == 0) && refusedValues == o.refusedValues &&
                      readValues == o.readValues;
    return !same;
}

bool CSensorConfig::operator==(const CSensorConfig& o) const
{
    return !differsOnPage(o) && alrOutput == o.alrOutput &&
           std::equal(std::begin(statusFlags), std::end(statusFlags), std::begin(o.statusFlags)) &&
           statusReplies == o.statusReplies &&
           mmsiValid == o.mmsiValid;
}
