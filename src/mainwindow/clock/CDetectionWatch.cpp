/*
 * Holds the wait's start in m_since; any look where the device is not both detecting and answered
 * clears it, so a lapse restarts the count.
 */
#include "mainwindow/clock/CDetectionWatch.h"

bool CDetectionWatch::expired(int64_t now, COMM_VELK_DEV_STATE state, bool versionReplied, bool readAwaited)
{
    const bool detecting = state == DEV_STATE_LINK_SAVED || state == DEV_STATE_MODEL_KNOWN;
    const bool answered = state == DEV_STATE_MODEL_KNOWN || versionReplied;
    if (!detecting || !answered) {
        m_since.reset();
        return false;
    }
    if (!m_since)
        m_since = now;
    return !readAwaited && now - *m_since >= LimitSeconds;
}
