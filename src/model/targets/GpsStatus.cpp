#include "model/targets/GpsStatus.h"

#include "codec/records/SensorRecords.h"

#include <algorithm>
#include <iterator>

namespace VudaviRirev {

int64_t SGpsStatus::lastUpdate() const
{
    return *std::max_element(std::begin(updateTime), std::end(updateTime));
}

// Every position sentence stamps the position, valid or not: a valid one is as old as that stamp.
bool SGpsStatus::isFixCurrent(int64_t now) const
{
    const bool fixed = positionValid && (fixMode == GPS_FIX_2D || fixMode == GPS_FIX_3D);
    return fixed && !IsOwnLost(updateTime[GPS_UPDATE_POSITION], now);
}

} // namespace VudaviRirev
