#include "device/CDiagnostics.h"

#include "model/targets/GpsStatus.h"

void CDiagnostics::clearTxRxDiagnostics()
{
    rxCount[CHANNEL_A] = rxCount[CHANNEL_B] = 0;
    txCount[CHANNEL_A] = txCount[CHANNEL_B] = 0;
    countingSince = lastRxSecond = lastTxSecond = 0;
}

void CDiagnostics::updateRxTxStatistics(bool own, char channel, int64_t now)
{
    if (!own) {
        ++rxCount[channel == 'A' ? CHANNEL_A : CHANNEL_B];
        lastRxSecond = now;
        return;
    }
    if (channel != 'A' && channel != 'B')
        return;
    ++txCount[channel == 'A' ? CHANNEL_A : CHANNEL_B];
    lastTxSecond = now;
}

void CDiagnostics::noteHeard(int64_t now)
{
    if (!isHeard(now))
        countingSince = now;
    lastHeardSecond = now;
}

bool CDiagnostics::isHeard(int64_t now) const
{
    return VudaviRirev::IsHeard(lastHeardSecond, now);
}
