#pragma once

#include "model/targets/GpsStatus.h"

#include <mutex>

struct GPS_Data;
struct GPS_SATELLITES_IN_VIEW;

namespace VudaviRirev {

// The GPS status, following the codec's GNSS slot sentence by sentence. The communication
// thread fills it, the GUI reads snapshots: both through the record's own lock, which comes
// after the codec lock (the slot is copied out before the record's lock is taken).
class CGpsData
{
public:
    // Sentence kinds, as the codec numbers the GNSS formatters.
    enum SENTENCE_KIND : int {
        KIND_GGA = 1,
        KIND_GLL = 2,
        KIND_GBS = 3,
        KIND_GSA = 4,
        KIND_GSV = 5,
        KIND_RMC = 6,
        KIND_VTG = 7,
        KIND_ZDA = 8,
        KIND_DTM = 9,
    };

    // Clears the codec's GNSS slots: must not be called with the codec lock held.
    CGpsData();
    CGpsData(const CGpsData&) = delete;
    CGpsData& operator=(const CGpsData&) = delete;

    // Clears the codec's GNSS slots and returns every field to its initial value.
    void initGpsData();
    // Takes the slot in use after the codec stored a GNSS sentence of this kind.
    void setGpsData(int kind);
    SGpsStatus snapshot() const;

private:
    void takeSlot(int kind, const GPS_Data& slot, int64_t now);
    void takeCogSog(const GPS_Data& slot, int64_t now);
    void takePosition(const GPS_Data& slot, int64_t now);
    // A position or course sentence: the next GSA and GSV begin a new epoch.
    void openEpoch();
    void takeGsa(const GPS_Data& slot, int64_t now);
    void takeUsedSatellites(const GPS_Data& slot);
    // The in-use marks of the block's satellites from the epoch's GSA.
    void markUsed(SGpsSatelliteBlock* block) const;
    bool updateGsvRelayData(const GPS_SATELLITES_IN_VIEW& message);
    void storeGsvRelay(const GPS_SATELLITES_IN_VIEW& message);
    // The entry that a satellite used in the fix takes in a full block: the last one not used;
    // -1 when the satellite is not used, or every entry is.
    static void countNotStored(SGpsSatelliteBlock* block, const SGpsSatellite& satellite);
    int placeOfUnused(const SGpsSatelliteBlock& block, const SGpsSatellite& satellite) const;
    void publishSatellites(int64_t now);
    void takeUtcTime(const GPS_Data& slot, bool dateCarried, int64_t now);

    mutable std::mutex m_mutex;
    SGpsStatus m_status;
};

} // namespace VudaviRirev
