#pragma once

#include <cstdint>

// The satellite systems a GNSS receiver reports. A satellite is its system and its number: GPS 6
// and BeiDou 6 are two satellites.
enum GNSS_SYSTEM : uint8_t
{
    GNSS_SYSTEM_UNKNOWN = 0,
    GNSS_SYSTEM_GPS = 1,
    GNSS_SYSTEM_GLONASS = 2,
    GNSS_SYSTEM_GALILEO = 3,
    GNSS_SYSTEM_BEIDOU = 4,
    GNSS_SYSTEM_QZSS = 5,
    GNSS_SYSTEM_NAVIC = 6,
    GNSS_SYSTEM_SBAS = 7,
};

// The system a sentence's talker names ("GP", "GL", "GA", "GB" or "BD", "GQ" or "QZ", "GI");
// unknown for a talker of several systems ("GN") or none.
[[nodiscard]] GNSS_SYSTEM GnssSystemOfTalker(const char* talker);
// The system of an NMEA 4.10 system identifier (1 GPS to 6 NavIC); unknown for any other.
[[nodiscard]] GNSS_SYSTEM GnssSystemOfId(uint8_t id);
// A satellite's system: the sentence's own system, or, where that is GPS (whose sentences carry
// SBAS too) or not known, the one whose NMEA range holds the number: 1-32 GPS, 33-64 and
// 152-158 SBAS, 65-96 GLONASS, 193-202 QZSS, 301-336 Galileo, 401-437 BeiDou.
[[nodiscard]] GNSS_SYSTEM GnssSystemOfSatellite(GNSS_SYSTEM sentenceSystem, uint16_t number);
// The letter that names the system before a satellite's number ("G", "R", "E", "C", "J", "I",
// "S"); '\0' for an unknown system.
[[nodiscard]] char GnssSystemLetter(GNSS_SYSTEM system);
