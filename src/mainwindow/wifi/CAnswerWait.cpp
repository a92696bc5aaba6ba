/*
 * Tracks one awaited line by ticket; its clock starts at the first expired call that finds the
 * line gone.
 */
#include "mainwindow/wifi/CAnswerWait.h"

void CAnswerWait::start(uint64_t ticket)
{
    m_ticket = ticket;
    m_goneAt.reset();
}

void CAnswerWait::stop()
{
    m_ticket.reset();
    m_goneAt.reset();
}

bool CAnswerWait::expired(uint64_t ticketDone, int64_t now)
{
    if (!gone(ticketDone))
        return false;
    if (!m_goneAt)
        m_goneAt = now;
    // Strictly past the limit: seen gone at 100, it expires from 111.
    return now - *m_goneAt > LimitSeconds;
}
