#pragma once

#include "support/PortalTime.h"

#include <cstdint>

// What the Diagnostics page shows besides the configuration: the GPS fix of the own position
// reports and the AIS sentences that the device reported, per channel, with when they came.
class CDiagnostics
{
public:
    enum CHANNEL_INDEX
    {
        CHANNEL_A = 0,
        CHANNEL_B = 1,
    };

    void setGpsFix(bool fixed) { gpsFix = fixed; }
    // An own transmission counts on channel A or B only; a received sentence on any channel
    // other than A, an empty one included, counts on B. Now is the codec clock's second.
    void updateRxTxStatistics(bool own, char channel, int64_t now);
    // A sound sentence of the device came at that second.
    void noteHeard(int64_t now) { lastHeardSecond = now; }
    // A sound sentence came within the own vessel's lost time.
    [[nodiscard]] bool isHeard(int64_t now) const;

    bool gpsFix = false;      // the last own position report has a position
    uint32_t rxCount[2] = {}; // received, channel A then B
    uint32_t txCount[2] = {}; // own transmissions, channel A then B
    // Seconds of the codec clock.
    Portal::Time::ClockStamp lastHeardSecond;   // the last sound sentence
    Portal::Time::ClockStamp lastRxSecond;      // the last received sentence counted
    Portal::Time::ClockStamp lastTxSecond;      // the last own transmission counted
    Portal::Time::ClockStamp ownPositionSecond; // the last own position report, with a position or without
};
