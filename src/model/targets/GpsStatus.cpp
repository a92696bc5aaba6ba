#include "model/targets/GpsStatus.h"

#include "codec/records/SensorRecords.h"

#include <cstdio>

namespace VudaviRirev {

std::string SatelliteName(uint8_t system, uint16_t prn)
{
    const char letter = GnssSystemLetter(GNSS_SYSTEM(system));
    char name[8];
    if (letter == '\0')
        std::snprintf(name, sizeof name, "%u", unsigned(prn));
    else
        std::snprintf(name, sizeof name, "%c%02u", letter, unsigned(prn));
    return name;
}

// Every position sentence stamps the position, valid or not: a valid one is as old as that stamp.
// A receiver whose GSA is not current says whether it has a fix in its position sentences alone.
bool SGpsStatus::isFixCurrent(int64_t now) const
{
    const bool modeFixed = !isGsaHeard(now) || fixMode == GPS_FIX_2D || fixMode == GPS_FIX_3D;
    return positionValid && modeFixed && isFixHeard(now);
}

GPS_FIX_STATE SGpsStatus::fixState(int64_t now) const
{
    if (!updateTime[GPS_UPDATE_POSITION])
        return GPS_FIX_NOT_HEARD;
    return isFixCurrent(now) ? GPS_FIX_CURRENT : GPS_FIX_LOST;
}

float SGpsStatus::currentHdop(int64_t now) const
{
    if (isGsaHeard(now) && hdop < GpsNoHdop)
        return hdop;
    return IsHeard(ggaTime, now) ? ggaHdop : GpsNoHdop;
}

float SGpsStatus::currentCog(int64_t now) const
{
    return cogSogValid && IsHeard(motionTime, now) ? cog : GpsNoCog;
}

float SGpsStatus::currentSog(int64_t now) const
{
    return IsHeard(motionTime, now) ? sog : GpsNoSog;
}

} // namespace VudaviRirev
