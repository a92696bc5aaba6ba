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
// A receiver that sends no GSA says whether it has a fix in its position sentences alone.
bool SGpsStatus::isFixCurrent(int64_t now) const
{
    const bool modeFixed = !fixModeSentence || fixMode == GPS_FIX_2D || fixMode == GPS_FIX_3D;
    const bool fixed = positionValid && modeFixed;
    return fixed && !IsOwnLost(updateTime[GPS_UPDATE_POSITION], now);
}

} // namespace VudaviRirev
