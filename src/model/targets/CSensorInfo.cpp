/*
 * Keeps the registry of the own vessel and of other AIS vessels keyed by MMSI, all under one
 * mutex. The fill methods copy the codec's source before locking, then create or update a record.
 * Updating another vessel also ages out unheard vessels at most once a second, and evicts the
 * longest-unheard one when the map is full. updateOwnVslData copies the own vessel into m_ownNavi,
 * the reference that updateMeasureValue uses for range, bearing and CPA. Run it first so
 * measurements use current own data. Readers get copies taken under the lock.
 */
#include "model/targets/CSensorInfo.h"

#include "codec/geometry/CpaGeometry.h"
#include "model/geodesy/AlgorithmGeodesy.h"
#include "model/targets/CAbstractSensorService.h"
#include "support/PortalTime.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <cmath>

namespace VudaviRirev::Target {

namespace {

constexpr int LISTENER_OTHER_SOURCE = 34;
constexpr uint64_t MS_PER_SECOND = 1000;

uint64_t ageMs(uint64_t nowMs, const CTargetMetaData& target)
{
    // Clamped to 0 when the clock is behind the heard time, so the unsigned subtraction cannot
    // wrap to a huge age.
    return nowMs > target.heardClockMs() ? nowMs - target.heardClockMs() : 0;
}

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

// Listeners not listed give 0, so OR-ing the result into m_presence changes nothing for them.
uint32_t presenceBitOf(int listener)
{
    switch (listener) {
    case I62_LISTENER_HDT:
    case I62_LISTENER_HDM:
        return SENSOR_SOURCE_HEADING;
    case I62_LISTENER_GSA:
    case I62_LISTENER_GBS_ZDA:
    case I62_LISTENER_POSITION:
        return SENSOR_SOURCE_GNSS;
    case I62_LISTENER_VDO:
    case I62_LISTENER_VDO_NOT_PRIMARY:
        return SENSOR_SOURCE_OWN_AIS;
    case LISTENER_OTHER_SOURCE:
        return SENSOR_SOURCE_OTHER;
    default:
        return 0;
    }
}

bool available(const Unit::SPointG2dD& position)
{
    // Uses the same exclusive bounds as CAisData::setLatLonChecking.
    return std::fabs(position.lat) < 91.0 && std::fabs(position.lon) < 181.0;
}

void setNotMeasured(CSensorTargetBase& record)
{
    record.range = CSensorTargetBase::NoRange;
    record.bearing = CSensorTargetBase::NoBearing;
    record.displayBearing = CSensorTargetBase::NoBearing;
    // A CPA of -1 with TCPA 0 is the "not measured" state; updateMeasureValue also uses it when it
    // skips the CPA.
    record.cpa = -1.0f;
    record.tcpa = 0.0f;
}

bool hasMotion(const CSensorTargetBase& record, AIS_TYPE kind)
{
    // Both values must be below their markers; the speed marker depends on the station kind.
    return record.cog < CSensorTargetBase::NoCog && record.sog < NoSogFrom(kind);
}

AIS_TYPE kindOf(const CTargetMetaData& target)
{
    return target.aisData() ? target.aisData()->stationKind : AIS_TYPE_NONE;
}

// Reports give speed in tenths of a knot and course in tenths of a degree. Velocities less than
// a step apart (a hair less, so that values one step apart differ however floats round them)
// are the same velocity: the ships keep their distance.
constexpr float SOG_STEP_KN = 0.1f;
constexpr double COG_STEP_DEG = 0.1;
constexpr double WITHIN_STEP = 0.99;

bool sameReportedVelocity(const CSensorTargetBase& own, const CSensorTargetBase& record)
{
    // remainder folds the difference into -180 to 180. For example, courses 359.95 and 0.05 come
    // out 0.1 apart, which is not below 0.099, so they count as different. Speeds 12.0 and 12.05
    // differ by 0.05 and count as the same.
    const double courseApart = std::fabs(std::remainder(static_cast<double>(own.cog) - record.cog, 360.0));
    return std::fabs(own.sog - record.sog) < SOG_STEP_KN * WITHIN_STEP && courseApart < COG_STEP_DEG * WITHIN_STEP;
}

// CPA and TCPA on the plane of the own ship: the target where the measured range and bearing
// put it, its course turned by the change of azimuth along the line between the two, so that
// the plane agrees with the range (a target that keeps its distance has its range as CPA).
// The turn, the meridians' convergence, must not give two ships that report the same motion a
// relative speed of thousandths of a knot, extrapolated over days.
void measureCpa(CSensorTargetBase& record, const CSensorTargetBase& own, const Unit::SPointG2dD& from,
                const Unit::SPointG2dD& to)
{
    // With equal reported velocity the distance cannot change, so the CPA is the present range,
    // reached now.
    if (sameReportedVelocity(own, record)) {
        record.cpa = record.range;
        record.tcpa = 0.0f;
        return;
    }
    // The turn is the bearing of the line as seen at the target minus its bearing at the own ship;
    // the target's course is rotated back by it.
    const double turn = Algorithm::Cal2PointsFinalBearingVincenty(from.lat, from.lon, to.lat, to.lon) - record.bearing;
    // The own ship sits at the plane's origin and the target at its measured range and bearing;
    // CalTrackCpa writes the results into the record.
    const TRACK ownTrack{Vector_Polar(own.sog, own.cog), VECTOR{0.0f, 0.0f, 0.0f}};
    const TRACK targetTrack{Vector_Polar(record.sog, record.cog - turn), Vector_Polar(record.range, record.bearing)};
    CalTrackCpa(ownTrack, targetTrack, &record.cpa, &record.tcpa);
}

} // namespace

CSensorInfo::CSensorInfo(CAbstractSensorService* service)
    : m_service(service)
{
    // m_ownNavi gets its model before any own report arrives; updateMeasureValue, updateOwnVslData
    // and copyOwnNavi dereference its aisData() without a null check.
    m_ownNavi.assignTargetModel(SENSOR_TARGET_AIS, false, SAisFillSource{});
}

CSensorInfo::~CSensorInfo()
{
    clearAllTargets();
}

void CSensorInfo::initial()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the presence mask is cleared; targets and the own vessel stay.
    m_presence = 0;
}

void CSensorInfo::setSensorService(CAbstractSensorService* service)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_service = service;
}

void CSensorInfo::detectNewExtSensor(uint32_t sourceBits)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_presence |= sourceBits;
}

// Filling ------------------------------------------------------------------------------------

void CSensorInfo::fillAisOwnData(SENSOR_I62_LISTENER listener)
{
    // The source is copied before m_mutex is taken, so the copy runs outside this lock.
    const SAisFillSource source = CopyAisFillSource(false, listener);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_presence |= presenceBitOf(listener);
    // The first own report creates the record; later reports update it in place.
    if (m_ownVessel) {
        m_ownVessel->updateAisData(source);
        return;
    }
    m_ownVessel = std::make_unique<CTargetMetaData>();
    m_ownVessel->assignTargetModel(SENSOR_TARGET_AIS, false, source);
}

void CSensorInfo::fillAisTargetData(unsigned mmsi)
{
    // MMSI 0 is never stored.
    if (mmsi == 0)
        return;
    const SAisFillSource source = CopyAisFillSource(true, I62_LISTENER_VDM);
    // The ship table now holds another vessel's data, so this MMSI is skipped, not filled with a
    // foreign record.
    if (source.ship.mmsi != mmsi) {
        Log()->dbgPrintf(DBG_WARNING, "fillAisTargetData", 0, "MMSI %u not filled: the ship table now holds %llu",
                         mmsi, static_cast<unsigned long long>(source.ship.mmsi));
        return;
    }
    const uint64_t now = Portal::Time::Clock();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Ages at most once a second on this path. For example, if the last aging ran at 5000 ms, a
    // call at 5600 skips it and one at 6000 runs it.
    if (now - m_agedAtMs >= MS_PER_SECOND)
        dropAgedTargets(now);
    const auto found = m_targets.find(mmsi);
    if (found != m_targets.end()) {
        found->second->updateAisData(source);
        return;
    }
    // Only a new MMSI can evict, and aging has already run, so the evicted vessel is the longest
    // unheard among those left.
    if (m_targets.size() >= TargetCap)
        makeRoomForTarget(now);
    auto target = std::make_unique<CTargetMetaData>();
    target->assignTargetModel(SENSOR_TARGET_AIS, true, source);
    m_targets.emplace(mmsi, std::move(target));
}

// Measuring ----------------------------------------------------------------------------------

void CSensorInfo::updateOwnVslData()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_ownVessel)
        return;
    // The own vessel's AIS data replaces the navi's copy. The screen pivots are saved around
    // updateTargetPivotData and set back afterwards, so this call changes only the geographic
    // pivot.
    m_ownNavi.aisData()->assignData(m_ownVessel->aisData());
    m_ownNavi.updateTime(m_ownVessel->getUpdateTime());
    Unit::SPointC2dI screenPivots[CTargetNavi::ViewCount];
    for (int view = 0; view < CTargetNavi::ViewCount; ++view)
        screenPivots[view] = m_ownNavi.screenPivot(static_cast<char>(view));
    updateTargetPivotData(m_ownNavi, TARGET_SOURCE_OWN);
    m_ownNavi.setScreenPivot(screenPivots);
}

void CSensorInfo::calTargetSourcePivotScreenPoint(int mask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if ((mask & TARGET_SOURCE_OWN) && m_ownVessel)
        updateTargetPivotData(*m_ownVessel, TARGET_SOURCE_OWN);
    if (mask & TARGET_SOURCE_AIS) {
        for (auto& entry : m_targets)
            updateTargetPivotData(*entry.second, TARGET_SOURCE_AIS);
    }
}

void CSensorInfo::updateTargetPivotData(CTargetMetaData& target, TARGET_SOURCE source)
{
    // Without an outline the pivot is set back to the target position, and the service is not
    // asked for screen points.
    if (!target.outlineParameter().outline) {
        target.cancelOutline(target.getTargetPos());
        return;
    }
    switch (source) {
    case TARGET_SOURCE_OWN:
        target.updatePivotPos(m_ownVslSetting.base().dimension, target.getTargetOffsetCourseDeg(),
                              target.getTargetPos());
        break;
    case TARGET_SOURCE_AIS:
        target.updatePivotPos(target.aisData() ? target.aisData()->dimension : AIS_REF_POINT_DIMENSION{},
                              target.getTargetOffsetCourseDeg(), target.getTargetPos());
        break;
    case TARGET_SOURCE_ARPA: // radar targets have no known hull
        target.updatePivotPos(AIS_REF_POINT_DIMENSION{}, 0, target.getTargetPos());
        break;
    }
    // With no service set, the pivot moves but no screen point is computed.
    if (m_service)
        m_service->calTargetNaviPivotScreenPoint(&target);
}

void CSensorInfo::updateAllTargetMeasureValue()
{
    const uint64_t now = Portal::Time::Clock();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Aging always runs here, whatever the once-a-second gate in fillAisTargetData.
    dropAgedTargets(now);
    updateAisMeasureValue();
}

void CSensorInfo::updateAisMeasureValue()
{
    for (auto& entry : m_targets)
        updateMeasureValue(*entry.second);
}

void CSensorInfo::updateMeasureValue(CTargetMetaData& target)
{
    CSensorTargetBase* record = target.modelRecord();
    if (!record)
        return;
    // Own data comes from m_ownNavi, so it is only as current as the last updateOwnVslData.
    const CTargetAisData& own = *m_ownNavi.aisData();
    Unit::SPointG2dD from = m_ownNavi.positionPivot();
    Unit::SPointG2dD to = target.positionPivot();
    // Any one of the four positions being unavailable marks the target not measured.
    if (!available(own.position) || !available(record->position) || !available(from) || !available(to)) {
        setNotMeasured(*record);
        return;
    }
    Unit::SVectorValueD value;
    if (m_service)
        m_service->calMeasureValue(&value, &m_ownNavi, &from, &to);
    record->range = static_cast<float>(value.range);
    record->bearing = static_cast<float>(value.bearing);
    record->displayBearing = static_cast<float>(value.bearing2);

    // The CPA is reset before the check, so a target that stops moving loses its old CPA. The CPA
    // is only computed with a non-negative range and with both ships moving.
    record->cpa = -1.0f;
    record->tcpa = 0.0f;
    if (record->range >= 0.0f && hasMotion(own, own.stationKind) && hasMotion(*record, kindOf(target)))
        measureCpa(*record, own, from, to);
}

// Clearing -----------------------------------------------------------------------------------

void CSensorInfo::clearAllTargets()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    clearTargets();
}

void CSensorInfo::dropAgedTargets(uint64_t nowMs)
{
    m_agedAtMs = nowMs;
    // For example, a deleteSeconds of 360 gives 360000 ms.
    const uint64_t ageingMs = static_cast<uint64_t>(m_targetSetting.timeOut().deleteSeconds) * MS_PER_SECOND;
    size_t dropped = 0;
    for (auto it = m_targets.begin(); it != m_targets.end();) {
        if (ageMs(nowMs, *it->second) >= ageingMs) {
            // erase returns the next iterator, so the loop goes on without skipping an entry.
            it = m_targets.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    if (dropped > 0)
        Log()->dbgPrintf(DBG_INFO, "dropAgedTargets", 0, "%zu vessel(s) not heard for %d s forgotten", dropped,
                         static_cast<int>(m_targetSetting.timeOut().deleteSeconds));
}

void CSensorInfo::makeRoomForTarget(uint64_t nowMs)
{
    auto oldest = m_targets.begin();
    // A linear scan for the smallest heard clock; on a tie, the first in map order is kept. It
    // runs only when the map is full.
    for (auto it = m_targets.begin(); it != m_targets.end(); ++it) {
        if (it->second->heardClockMs() < oldest->second->heardClockMs())
            oldest = it;
    }
    Log()->dbgPrintf(DBG_WARNING, "fillAisTargetData", 0,
                     "%zu vessels kept already: MMSI %u, not heard for %llu s, forgotten for a new one",
                     m_targets.size(), oldest->first,
                     static_cast<unsigned long long>(ageMs(nowMs, *oldest->second) / MS_PER_SECOND));
    m_targets.erase(oldest);
}

void CSensorInfo::clearTargets()
{
    m_targets.clear();
    Log()->dbgPrintf(DBG_INFO, "clearAllTargets", 0, "%s", "");
}

void CSensorInfo::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_presence = 0;
    clearTargets();
    Log()->dbgPrintf(DBG_INFO, "reset", 0, "%s", "");
    if (!m_ownVessel)
        return;
    // The own position too: the next device's vessel may be another.
    m_ownVessel->aisData()->resetData();
    // The navi reference is reset too, so measurements do not use the previous device's own
    // position.
    m_ownNavi.aisData()->resetData();
}

// Reading ------------------------------------------------------------------------------------

CSensorInfo::TargetMap CSensorInfo::copyTargets() const
{
    // The copies are built under the lock; an entry whose assignData fails is left out of the
    // result.
    TargetMap copies;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_targets) {
        auto copy = std::make_unique<CTargetMetaData>();
        if (copy->assignData(entry.second.get()))
            copies.emplace(entry.first, std::move(copy));
    }
    return copies;
}

size_t CSensorInfo::targetCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_targets.size();
}

uint32_t CSensorInfo::presenceMask() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_presence;
}

bool CSensorInfo::copyOwnVessel(CTargetAisData* copy) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A null destination or a missing own vessel returns false and leaves the destination
    // untouched.
    if (!copy || !m_ownVessel)
        return false;
    *copy = *m_ownVessel->aisData();
    return true;
}

CTargetAisData CSensorInfo::copyOwnNavi() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returned by value, so the caller's copy no longer depends on the lock.
    return *m_ownNavi.aisData();
}

} // namespace VudaviRirev::Target
