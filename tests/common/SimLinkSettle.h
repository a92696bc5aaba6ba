#pragma once

#include "comm/CServiceComm.h"
#include "device/CDeviceComm.h"
#include "support/PortalTime.h"

#include "SimProcess.h"

#include <QCoreApplication>
#include <QObject>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

namespace DeviceFixture {

// Waits until the device link and the simulated transponder have nothing left between them: the
// link has written what it had queued and awaits no reply, the simulator has logged every byte
// written (and with each line its answers), and the link has taken in and handled what the
// simulator sent. What the communication thread posted to this thread on the way is then
// delivered. A test that ticks the program's seconds waits on this, never on a quiet period.
// The simulator runs at the device's pace: at a faster one it logs no traffic.
//
// While it lives, the codec clock is fake: when the link holds its queue only to keep its lines
// apart, the clock is stepped past that spacing instead of waited for. Every wait on the link
// must then go through it. A test that sets the clock itself, past the spacing before it waits,
// has it left alone.
class SimLinkSettle
{
public:
    // The received text is compared by its end, far enough back to tell one answer from the
    // same answer to the line before.
    static constexpr int TailBytes = 512;

    enum CLOCK_STEPS : bool
    {
        STEP_CLOCK = true,
        CLOCK_SET_BY_TEST = false,
    };

    SimLinkSettle(CDeviceComm& device, TestEnv::SimProcess& sim, CLOCK_STEPS steps = STEP_CLOCK)
        : m_device(device)
        , m_sim(sim)
        , m_steps(steps)
    {
        // The connections own the received text with this fixture: the link may live on and be
        // in the middle of a piece when the fixture goes.
        const auto collect = [received = m_received](void*, const QString& text) {
            // Taken before the captures are read: see connectLock().
            { std::lock_guard<std::mutex> published(connectLock()); }
            std::lock_guard<std::mutex> lock(received->mutex);
            received->tail += text.toLatin1();
            received->tail = received->tail.right(TailBytes);
        };
        {
            std::lock_guard<std::mutex> connecting(connectLock());
            QObject::connect(&device.getSentenceHandle(), &CSensorSentenceHandle::signalRxLogMsg, &m_context,
                             collect, Qt::DirectConnection);
            QObject::connect(&device, &CDeviceComm::signalRxLogMsg, &m_context, collect, Qt::DirectConnection);
        }
        Portal::Time::SetFakeClock(Portal::Time::Clock());
    }

    ~SimLinkSettle()
    {
        QObject::disconnect(&m_context, nullptr, nullptr, nullptr);
        QObject::disconnect(&m_device.getSentenceHandle(), nullptr, &m_context, nullptr);
        QObject::disconnect(&m_device, nullptr, &m_context, nullptr);
        // A piece being filed as the connections went is filed before the text may go: the
        // thread sanitizer does not see Qt's own lock between the two.
        { std::lock_guard<std::mutex> filed(m_received->mutex); }
        Portal::Time::ClearFakeClock();
    }
    SimLinkSettle(const SimLinkSettle&) = delete;
    SimLinkSettle& operator=(const SimLinkSettle&) = delete;

    // Whether the simulator answers late: a test that knows it answers nothing more lets an
    // awaited reply time out in one step of the clock.
    enum LATE_REPLIES : bool
    {
        LATE_REPLIES_MAY_COME = false,
        NO_LATE_REPLIES = true,
    };

    // As wait, with the codec clock kept in step with the window's seconds: it goes on one
    // second in all, in steps of the link's spacing while the link holds its queue. A reply not
    // in by the end of the second is awaited on the next, as a slow module's would be.
    bool waitOneSecond(int timeoutMs)
    {
        const uint64_t end = Portal::Time::Clock() + Portal::Time::MsPerSecond;
        m_secondEnd = end;
        const bool settled = wait(timeoutMs);
        m_secondEnd.reset();
        Portal::Time::SetFakeClock(std::max<uint64_t>(Portal::Time::Clock(), end));
        return settled;
    }

    bool wait(int timeoutMs, LATE_REPLIES late = LATE_REPLIES_MAY_COME)
    {
        if (!QTest::qWaitFor([this, late] { return settled(late); }, timeoutMs))
            return false;
        // Handled in the communication thread, the answers may have posted work here, which may
        // queue more to send.
        QCoreApplication::sendPostedEvents();
        return QTest::qWaitFor([this, late] { return settled(late); }, timeoutMs);
    }

private:
    // The link may be emitting while the fixture connects. Qt hands the new connection, and the
    // captures made in this thread, to the emitting thread under its own lock, which the thread
    // sanitizer does not see; this one it does.
    static std::mutex& connectLock()
    {
        static std::mutex lock;
        return lock;
    }

    bool settled(LATE_REPLIES late)
    {
        COMM::CServiceComm* link = m_device.getLink();
        if (!link)
            return false;
        // The simulator's log first: the link's counts and the received text can only run ahead of it.
        const QByteArray in = m_sim.loggedBytes("in");
        const QByteArray out = m_sim.loggedBytes("out");
        QByteArray received;
        {
            std::lock_guard<std::mutex> lock(m_received->mutex);
            received = m_received->tail;
        }
        const int compared = std::min({TailBytes, int(received.size()), int(out.size())});
        if (!out.isEmpty() && (received.isEmpty() || !received.endsWith(out.right(compared))))
            return false;
        // The link's lock is taken here: a line still being handled has been handled once it is had.
        const bool idle = link->isTxIdle();
        if (link->txByteCount() != uint64_t(in.size()))
            return false;
        // Nothing on its way either way: what holds the queue is the spacing, or a reply that
        // the simulator did not give, which times out in steps too.
        if (m_steps == STEP_CLOCK && m_secondEnd) {
            // A reply awaited now is not on its way: it comes in a later second, if at all.
            if (idle || link->awaitsReply())
                return true;
            // Lines queued: once the last one's spacing has passed, the link's own timer sends
            // the next; until then the clock goes on, within the second.
            const uint64_t done = link->txTicketDone();
            if (m_spacedAfter == done)
                return false;
            if (Portal::Time::Clock() + CDeviceComm::CommandSpacingMs > *m_secondEnd)
                return true;
            Portal::Time::SetFakeClock(Portal::Time::Clock() + CDeviceComm::CommandSpacingMs);
            m_spacedAfter = done;
            return false;
        }
        if (!idle && m_steps == STEP_CLOCK) {
            const bool neverAnswered = late == NO_LATE_REPLIES && link->getRawDataHandle()->getResponsePass().isAwaited();
            Portal::Time::SetFakeClock(Portal::Time::Clock()
                                       + (neverAnswered ? CDeviceComm::ReplyTimeoutMs : CDeviceComm::CommandSpacingMs));
        }
        return idle;
    }

    CDeviceComm& m_device;
    TestEnv::SimProcess& m_sim;
    const CLOCK_STEPS m_steps;
    // The end of the second that waitOneSecond steps the clock through, and the link's last
    // line gone whose spacing the clock has passed.
    std::optional<uint64_t> m_secondEnd;
    std::optional<uint64_t> m_spacedAfter;
    QObject m_context;
    struct SReceived
    {
        std::mutex mutex;
        QByteArray tail;
    };
    std::shared_ptr<SReceived> m_received = std::make_shared<SReceived>();
};

} // namespace DeviceFixture
