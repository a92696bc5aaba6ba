#pragma once

#include <cstdint>
#include <optional>

// The wait for the answer to a line sent on the device's link. Its limit counts from the line's
// leaving the link's queue, not from its queueing: neither a queue that holds behind an awaited
// reply nor a slow device eats into it. GUI thread.
class CAnswerWait
{
public:
    // How long the device, or its module, may take to answer the last line sent.
    static constexpr int64_t LimitSeconds = 10;

    // The line of the ticket was queued; an earlier wait is over.
    void start(uint64_t ticket);
    void stop();
    [[nodiscard]] bool active() const { return m_ticket.has_value(); }
    // The line has left the link's queue, by the link's highest ticket gone.
    [[nodiscard]] bool gone(uint64_t ticketDone) const { return m_ticket && ticketDone >= *m_ticket; }
    // The limit has passed since the line was first seen gone; not while none is awaited.
    [[nodiscard]] bool expired(uint64_t ticketDone, int64_t now);

private:
    std::optional<uint64_t> m_ticket;
    std::optional<int64_t> m_goneAt;
};
