#pragma once

#include "model/units/SPointG2dD.h"
#include "support/PortalTime.h"

#include <cstdint>
#include <string>

namespace VudaviRirev {

// Every system's satellites in view: a receiver of four systems sees some 40.
constexpr int GpsSatelliteRoom = 64;
constexpr float GpsNoCog = 360.0f;        // degrees: not available
constexpr float GpsNoSog = 102.3f;        // knots: not available
constexpr float GpsNoHdop = 99.9f;        // not available
// A fix mode for a fix that no current GSA gives the dimension of (a GSA gives 1 to 3).
constexpr int32_t GpsFixModeNotGiven = -1;
constexpr int8_t GpsNoElevation = -1;     // the GSV sentence gave none
constexpr uint16_t GpsNoAzimuth = 65535;  // the GSV sentence gave none

// A satellite is its system and its number: GPS 6 and BeiDou 6 are two.
struct SGpsSatellite
{
    uint8_t system = 0; // GNSS_SYSTEM
    uint16_t prn = 0;

    bool operator==(const SGpsSatellite& other) const { return system == other.system && prn == other.prn; }
};

// How the pages name a satellite: its system's letter and its number of at least two digits
// ("G06", "C06", "R65", "E301"); the number alone where its system is not known.
[[nodiscard]] std::string SatelliteName(uint8_t system, uint16_t prn);

// Satellites gathered from GSV sentences, one entry per satellite.
struct SGpsSatelliteBlock
{
    uint8_t inView = 0;       // the GSV total of the last group
    uint8_t messageCount = 0; // of the last group
    uint8_t lastMessage = 0;  // number of the last message taken
    int8_t count = 0;         // entries stored, 0 to GpsSatelliteRoom
    // Satellites in view not stored, the room being full of satellites used in the fix or
    // listed before them; each counted once, by the first of them kept in notStoredList.
    uint8_t notStored = 0;
    SGpsSatellite notStoredList[GpsSatelliteRoom] = {};
    uint16_t prn[GpsSatelliteRoom] = {};
    uint8_t system[GpsSatelliteRoom] = {};    // GNSS_SYSTEM of each
    int8_t elevation[GpsSatelliteRoom] = {}; // degrees
    uint16_t azimuth[GpsSatelliteRoom] = {};  // degrees
    uint8_t snr[GpsSatelliteRoom] = {};       // dB-Hz, 0 when not tracked
    uint8_t inUse[GpsSatelliteRoom] = {};
    // The GSV signal whose SNR is stored: a satellite sent in two signals (L1 and L5) has the
    // SNR of the first that reports one.
    uint8_t snrSignal[GpsSatelliteRoom] = {};
};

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
// no longer current. Every GNSS value ages so on its own sentences.
constexpr int64_t OwnLostSeconds = 41;

// Whether data stamped at a second of the codec clock is lost by the given second.
[[nodiscard]] constexpr bool IsOwnLost(int64_t stamp, int64_t now)
{
    return now - stamp >= OwnLostSeconds;
}

// Whether a stamp, if ever taken, is still current by the given second.
[[nodiscard]] constexpr bool IsHeard(const Portal::Time::ClockStamp& stamp, int64_t now)
{
    return stamp.has_value() && !IsOwnLost(*stamp, now);
}

// The last position the receiver held valid, and the UTC fix time valid with it (0 for none).
struct SGpsLastFix
{
    Unit::SPointG2dD position;
    int64_t utcFixTime = 0; // seconds since 1970
};

// What the GPS record says of the fix at a second of the codec clock.
enum GPS_FIX_STATE : int {
    GPS_FIX_NOT_HEARD = 0, // no position sentence since the record was reset: not known
    GPS_FIX_LOST = 1,      // the receiver says it has none, or its position sentences stopped
    GPS_FIX_CURRENT = 2,
};

// The GPS status the GPS Status page shows, as the GNSS sentences leave it. Each value is
// current while its own sentences keep coming: the fix on the position sentences, its mode and
// HDOP on the GSA (the GGA's HDOP while no GSA is current), the satellites on their GSV, course
// and speed on the RMC or VTG.
struct SGpsStatus
{
    // A position sentence is still current: the receiver's fix is known.
    [[nodiscard]] bool isFixHeard(int64_t now) const { return IsHeard(updateTime[GPS_UPDATE_POSITION], now); }
    [[nodiscard]] bool isGsaHeard(int64_t now) const { return IsHeard(gsaTime, now); }
    // The receiver gives a valid position, with a 2D or 3D fix while a GSA gives the mode, and
    // that position is not lost by now.
    [[nodiscard]] bool isFixCurrent(int64_t now) const;
    [[nodiscard]] GPS_FIX_STATE fixState(int64_t now) const;
    // 99.9 (not available) when neither a GSA nor a GGA is current.
    [[nodiscard]] float currentHdop(int64_t now) const;
    // The satellites in view while their GSV sentences are current; none once they stopped.
    [[nodiscard]] SGpsSatelliteBlock currentView(int64_t now) const
    {
        return IsHeard(viewTime, now) ? view : SGpsSatelliteBlock();
    }
    // Course and speed of the last RMC or VTG while those come; the course only when valid.
    [[nodiscard]] float currentCog(int64_t now) const;
    [[nodiscard]] float currentSog(int64_t now) const;

    bool positionSentence = false; // a GGA, GLL, GBS or RMC was taken
    bool dated = false;            // an RMC or ZDA was taken
    bool utcTimeValid = false;
    bool positionValid = false;
    bool gbsValid = false;
    bool cogSogValid = false;
    bool datumValid = false;
    // An epoch sentence (position, course and speed) came since the last GSV: the next GSV
    // starts a new sky. Since the last GSA: the next GSA starts the epoch's mode and its list
    // of used satellites.
    bool skyEpochOpen = false;
    bool gsaEpochOpen = false;
    int64_t utcFixTime = 0; // seconds since 1970, UTC
    int64_t utcFixClock = 0; // the codec clock's second when the UTC fix time was taken
    bool utcDateGiven = false; // its date is the receiver's, not the computer's
    SGpsSatelliteBlock work; // the epoch's GSV groups being gathered
    SGpsSatelliteBlock view; // the satellites of the last ended GSV group: what the pages draw
    SGpsSatellite used[GpsSatelliteRoom]; // the satellites of the epoch's GSA sentences
    int8_t usedCount = 0;
    Portal::Time::ClockStamp updateTime[GPS_UPDATE_TIMES]; // seconds of the codec clock
    // Seconds of the codec clock of the last GSA, GGA and course-and-speed sentence.
    Portal::Time::ClockStamp gsaTime;
    Portal::Time::ClockStamp ggaTime;
    Portal::Time::ClockStamp motionTime;
    Portal::Time::ClockStamp viewTime; // the view was shown: its GSV group ended
    float geoidalSeparation = 0.0f; // metres
    double latitude = 91.0;         // degrees, 91 not available
    double longitude = 181.0;       // degrees, 181 not available
    float cog = GpsNoCog;           // degrees, the last valid one
    float sog = GpsNoSog;           // knots, 102.3 not available
    float hdop = GpsNoHdop;         // of the last GSA; 99.9 not available
    float ggaHdop = GpsNoHdop;      // of the last GGA
    int32_t fixMode = 1;            // the best of the epoch's GSA: 1 no fix, 2 2D, 3 3D
    SGpsLastFix lastFix;
};

} // namespace VudaviRirev
