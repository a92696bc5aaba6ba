/*
 * Counts received and own AIS sentences per channel with the second each came, and tells whether
 * the device's last sound sentence is recent enough.
 */
#include "device/CDiagnostics.h"

#include "model/targets/GpsStatus.h"

void CDiagnostics::updateRxTxStatistics(bool own, char channel, int64_t now)
{
    if (!own) {
        ++rxCount[channel == 'A' ? CHANNEL_A : CHANNEL_B];
        lastRxSecond = now;
        return;
    }
    // An own transmission on any other channel is neither counted nor timed, while a received one
    // falls to channel B.
    if (channel != 'A' && channel != 'B')
        return;
    ++txCount[channel == 'A' ? CHANNEL_A : CHANNEL_B];
    lastTxSecond = now;
}

bool CDiagnostics::isHeard(int64_t now) const
{
    return VudaviRirev::IsHeard(lastHeardSecond, now);
}
