/*
 * Maps NMEA talkers, system identifiers and satellite numbers to GNSS_SYSTEM values through fixed
 * lookup tables, and maps a system to its one-letter name. The lookups are independent; callers
 * combine them.
 */
#include "codec/records/SatelliteSystem.h"

#include <cstring>
#include <iterator>

namespace {

struct STalkerSystem
{
    const char* talker;
    GNSS_SYSTEM system;
};

constexpr STalkerSystem TalkerSystems[] = {
    {"GP", GNSS_SYSTEM_GPS},    {"GL", GNSS_SYSTEM_GLONASS}, {"GA", GNSS_SYSTEM_GALILEO}, {"GB", GNSS_SYSTEM_BEIDOU},
    {"BD", GNSS_SYSTEM_BEIDOU}, {"GQ", GNSS_SYSTEM_QZSS},    {"QZ", GNSS_SYSTEM_QZSS},    {"GI", GNSS_SYSTEM_NAVIC},
};

struct SNumberRange
{
    uint16_t first;
    uint16_t last;
    GNSS_SYSTEM system;
};

constexpr SNumberRange NumberRanges[] = {
    {1, 32, GNSS_SYSTEM_GPS},        {33, 64, GNSS_SYSTEM_SBAS},      {65, 96, GNSS_SYSTEM_GLONASS},
    {152, 158, GNSS_SYSTEM_SBAS},    {193, 202, GNSS_SYSTEM_QZSS},    {301, 336, GNSS_SYSTEM_GALILEO},
    {401, 437, GNSS_SYSTEM_BEIDOU},
};

// By GNSS_SYSTEM.
constexpr char SystemLetters[] = {'\0', 'G', 'R', 'E', 'C', 'J', 'I', 'S'};

} // namespace

GNSS_SYSTEM GnssSystemOfTalker(const char* talker)
{
    for (const STalkerSystem& each : TalkerSystems) {
        // Only the first two characters are compared, so "GPX" still gives GPS. A null talker
        // matches nothing and gives unknown.
        if (talker && std::strncmp(talker, each.talker, 2) == 0)
            return each.system;
    }
    return GNSS_SYSTEM_UNKNOWN;
}

GNSS_SYSTEM GnssSystemOfId(uint8_t id)
{
    return id >= GNSS_SYSTEM_GPS && id <= GNSS_SYSTEM_NAVIC ? GNSS_SYSTEM(id) : GNSS_SYSTEM_UNKNOWN;
}

GNSS_SYSTEM GnssSystemOfSatellite(GNSS_SYSTEM sentenceSystem, uint16_t number)
{
    // Example: sentence GPS, number 40 gives SBAS; number 100 lies in no range and stays GPS. A
    // GLONASS sentence stays GLONASS for any number.
    if (sentenceSystem != GNSS_SYSTEM_GPS && sentenceSystem != GNSS_SYSTEM_UNKNOWN)
        return sentenceSystem;
    for (const SNumberRange& range : NumberRanges) {
        if (number >= range.first && number <= range.last)
            return range.system;
    }
    return sentenceSystem;
}

char GnssSystemLetter(GNSS_SYSTEM system)
{
    // Indexed by the enum value, so the letters must keep the enum's order; values past the table
    // give '\0'.
    return system < std::size(SystemLetters) ? SystemLetters[system] : '\0';
}
