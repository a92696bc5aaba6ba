#pragma once

#include "model/units/SPointG2dD.h"

#include <cstdint>

namespace VudaviRirev {

constexpr int GpsSatelliteRoom = 24;
constexpr float GpsNoCog = 360.0f;        // degrees: not available
constexpr int8_t GpsNoElevation = -1;     // the GSV sentence gave none
constexpr uint16_t GpsNoAzimuth = 65535;  // the GSV sentence gave none

// Satellites gathered from GSV sentences, one entry per PRN.
struct SGpsSatelliteBlock
{
    uint8_t inView = 0;       // the GSV total of the last group
    uint8_t messageCount = 0; // of the last group
    uint8_t lastMessage = 0;  // number of the last message taken
    int8_t count = 0;         // entries stored, 0 to 24
    uint8_t prn[GpsSatelliteRoom] = {};
    int8_t elevation[GpsSatelliteRoom] = {}; // degrees
    uint16_t azimuth[GpsSatelliteRoom] = {};  // degrees
    uint8_t snr[GpsSatelliteRoom] = {};       // dB-Hz, 0 when not tracked
    uint8_t inUse[GpsSatelliteRoom] = {};
};

static_assert(sizeof(SGpsSatelliteBlock) == 148, "the satellite block is 148 bytes");

// Slots of SGpsStatus::updateTime.
enum GPS_UPDATE_TIME : int {
    GPS_UPDATE_POSITION_SENTENCE_TIME = 0,
    GPS_UPDATE_DATED_TIME = 1,
    GPS_UPDATE_COG_SOG = 2,
    GPS_UPDATE_POSITION = 3,
    GPS_UPDATE_GBS = 4,
    GPS_UPDATE_DATUM = 5,
    GPS_UPDATE_TIMES = 6,
};

// The own vessel's lost time: a position that no sentence has renewed for this many seconds is
// no longer current.
constexpr int64_t OwnLostSeconds = 41;

// Whether data stamped at a second of the codec clock is lost by the given second.
[[nodiscard]] constexpr bool IsOwnLost(int64_t stamp, int64_t now)
{
    return now - stamp >= OwnLostSeconds;
}

// The last position the receiver held valid, and the UTC fix time valid with it (0 for none).
struct SGpsLastFix
{
    Unit::SPointG2dD position;
    int64_t utcFixTime = 0; // seconds since 1970
};

// The GPS status the GPS Status page shows, as the GNSS sentences leave it.
struct SGpsStatus
{
    // When a GNSS sentence last renewed the record: the newest update time.
    [[nodiscard]] int64_t lastUpdate() const;
    // GNSS sentences still come: the newest is not lost by now (codec clock seconds).
    [[nodiscard]] bool isHeard(int64_t now) const { return !IsOwnLost(lastUpdate(), now); }
    // The satellites in view while heard; none once the sentences stopped.
    [[nodiscard]] SGpsSatelliteBlock heardView(int64_t now) const { return isHeard(now) ? view : SGpsSatelliteBlock(); }
    // The receiver gives a valid position, with a 2D or 3D fix once a GSA gives the mode, and that
    // position is not lost by now.
    [[nodiscard]] bool isFixCurrent(int64_t now) const;

    bool positionSentence = false; // a GGA, GLL, GBS or RMC was taken
    bool dated = false;            // an RMC or ZDA was taken
    bool fixModeSentence = false;  // a GSA was taken
    bool utcTimeValid = false;
    bool positionValid = false;
    bool gbsValid = false;
    bool cogSogValid = false;
    bool datumValid = false;
    bool epoch = false; // an epoch sentence came since the last publication
    int64_t utcFixTime = 0; // seconds since 1970
    SGpsSatelliteBlock work; // the GSV group being gathered
    SGpsSatelliteBlock view; // the last published satellites in view: what the pages draw
    uint8_t used[GpsSatelliteRoom] = {}; // PRNs of the GSA sentences since the last publication
    int8_t usedCount = 0;
    int64_t updateTime[GPS_UPDATE_TIMES] = {}; // seconds of the codec clock
    float geoidalSeparation = 0.0f; // metres
    double latitude = 91.0;         // degrees, 91 not available
    double longitude = 181.0;       // degrees, 181 not available
    float cog = GpsNoCog;           // degrees, the last valid one
    float sog = 102.3f;             // knots, 102.3 not available
    float hdop = 99.9f;             // 99.9 not available
    int32_t fixMode = 1;            // 1 no fix, 2 2D, 3 3D
    SGpsLastFix lastFix;
};

} // namespace VudaviRirev
