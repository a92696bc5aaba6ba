#include "model/targets/CGpsData.h"

#include "codec/records/CodecSnapshot.h"
#include "codec/records/SensorRecords.h"
#include "support/PortalTime.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace VudaviRirev {

namespace {

// A UTC step this far from the time the codec clock took meanwhile is a jump, not time passing.
constexpr int64_t UTC_JUMP_SECONDS = 11;
constexpr int64_t SECONDS_PER_DAY = 86400;
// An SNR of 0 is a satellite not tracked.
constexpr uint8_t SNR_MIN = 1;

int32_t fixModeOf(uint8_t mode)
{
    return mode >= GPS_FIX_NONE && mode <= GPS_FIX_3D ? mode : GPS_FIX_NONE;
}

// Negative: the sentence gave none.
float hdopOf(float hdop)
{
    return hdop >= 0.0f ? hdop : GpsNoHdop;
}

float sogOf(float knots)
{
    return knots >= 0.0f ? knots : GpsNoSog;
}

bool timeInRange(const I62_UTC_TIME& t)
{
    return t.hour < 24 && t.minute < 60 && t.second < 60;
}

// A date the slot does not hold whole counts as none: today's.
I62_DATE dateOf(const I62_DATE& d)
{
    const bool whole = d.year > 0 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31;
    return whole ? d : I62_DATE{};
}

// The sentences that carry a UTC time: only they can step it.
bool carriesTime(int kind)
{
    using K = CGpsData::SENTENCE_KIND;
    return kind == K::KIND_GGA || kind == K::KIND_GLL || kind == K::KIND_GBS || kind == K::KIND_RMC ||
           kind == K::KIND_ZDA;
}

// The sentences that carry their date with their time; the others give a time of day.
bool carriesDate(int kind)
{
    return kind == CGpsData::KIND_RMC || kind == CGpsData::KIND_ZDA;
}

// A step between times of day: the shorter way round a day.
int64_t stepOverMidnight(int64_t step)
{
    step %= SECONDS_PER_DAY;
    if (step >= SECONDS_PER_DAY / 2)
        step -= SECONDS_PER_DAY;
    else if (step < -SECONDS_PER_DAY / 2)
        step += SECONDS_PER_DAY;
    return step;
}

bool contains(const SGpsSatellite* list, int count, const SGpsSatellite& satellite)
{
    return std::find(list, list + count, satellite) != list + count;
}

} // namespace

CGpsData::CGpsData()
{
    SensorInitial();
}

void CGpsData::initGpsData()
{
    SensorInitial();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_status = SGpsStatus();
}

SGpsStatus CGpsData::snapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_status;
}

void CGpsData::setGpsData(int kind)
{
    GPS_Data slot;
    CopyGpsData(&slot);
    const int64_t now = Portal::Time::ClockSeconds();
    std::lock_guard<std::mutex> lock(m_mutex);
    takeSlot(kind, slot, now);
}

void CGpsData::takeSlot(int kind, const GPS_Data& slot, int64_t now)
{
    SGpsStatus& s = m_status;
    switch (kind) {
    case KIND_GGA:
        s.geoidalSeparation = slot.geoidalSeparation;
        s.ggaHdop = hdopOf(slot.hdop);
        s.ggaTime = now;
        takePosition(slot, now);
        break;
    case KIND_GLL:
        takePosition(slot, now);
        break;
    case KIND_GBS:
        s.gbsValid = slot.gbsErrorsValid.valid;
        if (s.gbsValid)
            s.updateTime[GPS_UPDATE_GBS] = now;
        s.positionSentence = true;
        openEpoch();
        break;
    case KIND_GSA:
        takeGsa(slot, now);
        break;
    case KIND_GSV:
        // The first GSV of an epoch starts its sky; the groups after it (one per
        // constellation) add to it.
        if (std::exchange(s.skyEpochOpen, false))
            s.work = SGpsSatelliteBlock();
        if (updateGsvRelayData(slot.inView))
            publishSatellites(now);
        break;
    case KIND_RMC:
        takeCogSog(slot, now);
        s.dated = true;
        s.geoidalSeparation = slot.geoidalSeparation;
        takePosition(slot, now);
        break;
    case KIND_VTG:
        takeCogSog(slot, now);
        break;
    case KIND_ZDA:
        s.dated = true;
        break;
    case KIND_DTM:
        s.datumValid = slot.dtmReceived.valid;
        if (s.datumValid)
            s.updateTime[GPS_UPDATE_DATUM] = now;
        break;
    default:
        break;
    }
    if (carriesTime(kind))
        takeUtcTime(slot, carriesDate(kind), now);
    if (s.positionValid)
        s.lastFix = SGpsLastFix{{s.latitude, s.longitude}, s.utcTimeValid ? s.utcFixTime : 0};
}

void CGpsData::takeCogSog(const GPS_Data& slot, int64_t now)
{
    SGpsStatus& s = m_status;
    s.cogSogValid = slot.cogSogValid.valid;
    if (s.cogSogValid) {
        s.updateTime[GPS_UPDATE_COG_SOG] = now;
        s.cog = slot.cogTrue;
    }
    s.sog = sogOf(slot.sogKnots);
    s.motionTime = now;
    openEpoch();
}

void CGpsData::takePosition(const GPS_Data& slot, int64_t now)
{
    SGpsStatus& s = m_status;
    s.latitude = slot.latitude;
    s.longitude = slot.longitude;
    s.positionValid = slot.positionValid.valid;
    s.updateTime[GPS_UPDATE_POSITION] = now;
    s.positionSentence = true;
    openEpoch();
}

void CGpsData::openEpoch()
{
    m_status.skyEpochOpen = true;
    m_status.gsaEpochOpen = true;
}

// A receiver of several constellations sends a GSA for each, one of them perhaps without a fix:
// the epoch's mode is the best of them, its used satellites all of theirs.
void CGpsData::takeGsa(const GPS_Data& slot, int64_t now)
{
    SGpsStatus& s = m_status;
    const int32_t mode = fixModeOf(slot.fixMode);
    if (std::exchange(s.gsaEpochOpen, false)) {
        s.fixMode = mode;
        std::fill(std::begin(s.used), std::end(s.used), SGpsSatellite());
        s.usedCount = 0;
    } else {
        s.fixMode = std::max(s.fixMode, mode);
    }
    s.gsaTime = now;
    s.hdop = hdopOf(slot.hdop);
    takeUsedSatellites(slot);
    // A GSA after the epoch's GSV marks the satellites shown already.
    markUsed(&s.view);
    markUsed(&s.work);
}

void CGpsData::markUsed(SGpsSatelliteBlock* block) const
{
    const int count = std::min<int>(block->count, GpsSatelliteRoom);
    for (int j = 0; j < count; ++j)
        block->inUse[j] = contains(m_status.used, m_status.usedCount, SGpsSatellite{block->system[j], block->prn[j]});
}

// Every used satellite of the sentence, wherever it stands among the fields.
void CGpsData::takeUsedSatellites(const GPS_Data& slot)
{
    SGpsStatus& s = m_status;
    for (int i = 0; i < I62_GSA_SATELLITES; ++i) {
        if (slot.satellitesUsed[i] == 0)
            continue;
        if (s.usedCount >= GpsSatelliteRoom)
            break;
        s.used[s.usedCount++] = SGpsSatellite{slot.satellitesUsedSystem[i], slot.satellitesUsed[i]};
    }
}

// True when the message was the last of its group: the gathered satellites then get their
// in-use marks.
bool CGpsData::updateGsvRelayData(const GPS_SATELLITES_IN_VIEW& message)
{
    SGpsSatelliteBlock& w = m_status.work;
    w.messageCount = message.totalSentences;
    w.lastMessage = message.sentenceNumber;
    storeGsvRelay(message);
    if (message.sentenceNumber != message.totalSentences)
        return false;
    markUsed(&w);
    w.inView = message.satellitesInView;
    return true;
}

// A satellite without a PRN is none; one listed again (the same system and number) refreshes
// its entry, and keeps its SNR when the new one is not a tracked value (1 to 99) or comes in
// another signal than the one that gave it. With the room full, a satellite used in the fix
// takes the place of the last one that is not.
void CGpsData::storeGsvRelay(const GPS_SATELLITES_IN_VIEW& message)
{
    SGpsSatelliteBlock& w = m_status.work;
    const int count = std::min<int>(message.count, I62_GSV_SATELLITES);
    for (int i = 0; i < count; ++i) {
        const uint16_t prn = message.prn[i];
        const uint8_t system = message.system[i];
        if (prn == 0)
            continue;
        int j = 0;
        while (j < w.count && !(w.prn[j] == prn && w.system[j] == system))
            ++j;
        const bool added = j == w.count;
        if (added && w.count >= GpsSatelliteRoom) {
            const SGpsSatellite satellite{system, prn};
            j = placeOfUnused(w, satellite);
            countNotStored(&w, j < 0 ? satellite : SGpsSatellite{w.system[j], w.prn[j]});
            if (j < 0)
                continue;
        }
        if (added) {
            w.snr[j] = 0;
            w.snrSignal[j] = message.signalId;
            w.inUse[j] = 0;
            if (w.count < GpsSatelliteRoom)
                ++w.count;
        }
        w.prn[j] = prn;
        w.system[j] = system;
        w.elevation[j] = message.elevation[i] <= I62_GSV_MAX_ELEVATION ? static_cast<int8_t>(message.elevation[i])
                                                                       : GpsNoElevation;
        w.azimuth[j] = message.azimuth[i] <= I62_GSV_MAX_AZIMUTH ? message.azimuth[i] : GpsNoAzimuth;
        const bool tracked = message.snr[i] >= SNR_MIN && message.snr[i] <= I62_GSV_MAX_SNR;
        if (tracked && (w.snr[j] == 0 || w.snrSignal[j] == message.signalId)) {
            w.snr[j] = message.snr[i];
            w.snrSignal[j] = message.signalId;
        }
    }
}

// A satellite left out comes again in its system's group for another signal, or in a group
// sent twice: it is still one not shown.
void CGpsData::countNotStored(SGpsSatelliteBlock* block, const SGpsSatellite& satellite)
{
    const int listed = std::min<int>(block->notStored, GpsSatelliteRoom);
    if (contains(block->notStoredList, listed, satellite))
        return;
    if (listed < GpsSatelliteRoom)
        block->notStoredList[listed] = satellite;
    if (block->notStored < UINT8_MAX)
        ++block->notStored;
}

int CGpsData::placeOfUnused(const SGpsSatelliteBlock& block, const SGpsSatellite& satellite) const
{
    if (!contains(m_status.used, m_status.usedCount, satellite))
        return -1;
    for (int j = block.count - 1; j >= 0; --j) {
        if (!contains(m_status.used, m_status.usedCount, SGpsSatellite{block.system[j], block.prn[j]}))
            return j;
    }
    return -1;
}

// Shown once a group has ended, and aged from then: a group that ended with no satellite is a
// sky without satellites, so the last sky view does not stay on screen.
void CGpsData::publishSatellites(int64_t now)
{
    m_status.view = m_status.work;
    m_status.viewTime = now;
}

// A fix time that steps otherwise than the codec clock makes this update's time and position
// invalid; the next update, compared with the jumped time, is taken again. A pause in the
// sentences steps both alike.
void CGpsData::takeUtcTime(const GPS_Data& slot, bool dateCarried, int64_t now)
{
    SGpsStatus& s = m_status;
    if (s.dated || s.positionSentence)
        s.utcTimeValid = slot.timeValid.valid && timeInRange(slot.utcTime);
    if (!s.utcTimeValid)
        return;
    const int64_t previous = s.utcFixTime;
    const int64_t expected = previous + now - s.utcFixClock;
    // The slot keeps an earlier RMC's date: only the sentence's own date is this time's.
    const I62_DATE date = dateCarried ? dateOf(slot.date) : I62_DATE{};
    const bool dateGiven = date.year != 0;
    s.utcFixTime = Portal::Time::UtcYMDHMS2TimeT(date.year, date.month, date.day, slot.utcTime.hour,
                                                 slot.utcTime.minute, slot.utcTime.second);
    s.utcFixClock = now;
    int64_t step = s.utcFixTime - expected;
    // Unless the receiver gave both dates, only the times of day compare; a time of day alone
    // lies on the day the codec clock expects, not on the computer's.
    if (previous != 0 && !(dateGiven && s.utcDateGiven)) {
        step = stepOverMidnight(step);
        if (!dateGiven)
            s.utcFixTime = expected + step;
    }
    s.utcDateGiven = dateGiven || (previous != 0 && s.utcDateGiven);
    if (previous != 0 && (step >= UTC_JUMP_SECONDS || step <= -UTC_JUMP_SECONDS)) {
        s.utcTimeValid = false;
        s.positionValid = false;
        return;
    }
    if (s.dated)
        s.updateTime[GPS_UPDATE_DATED_TIME] = now;
    else if (s.positionSentence)
        s.updateTime[GPS_UPDATE_POSITION_SENTENCE_TIME] = now;
}

} // namespace VudaviRirev
