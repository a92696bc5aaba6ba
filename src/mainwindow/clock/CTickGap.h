#pragma once

#include <cstdint>
#include <optional>
#include <utility>

// Whether the refresh tick came after a gap: the computer was suspended, or the program held
// up. The device's answers of the meantime are still in the link's buffer then, unread: no
// limit is decided on that tick, and the next decides with the gap counted. Ages are not held
// back: they show the time that passed.
class CTickGap
{
public:
    static constexpr int64_t TickGapSeconds = 2;

    // Once per refresh tick, before anything is decided on it; the seconds since the tick
    // before when they are a gap.
    [[nodiscard]] std::optional<int64_t> tick(int64_t now)
    {
        const std::optional<int64_t> before = std::exchange(m_tickedAt, now);
        m_afterGap = before && now - *before > TickGapSeconds;
        if (m_afterGap)
            m_gapSeconds += now - *before;
        return m_afterGap ? std::optional<int64_t>(now - *before) : std::nullopt;
    }

    // True on a tick that came after a gap, and between ticks once the last is a gap ago.
    [[nodiscard]] bool defersLimits(int64_t now) const
    {
        return m_afterGap || (m_tickedAt && now - *m_tickedAt > TickGapSeconds);
    }

    // The seconds the gaps so far took: taken from the clock, they leave the time the computer
    // was awake, in which a device could answer.
    [[nodiscard]] int64_t wakingSeconds(int64_t now) const { return now - m_gapSeconds; }

private:
    std::optional<int64_t> m_tickedAt;
    int64_t m_gapSeconds = 0;
    bool m_afterGap = false;
};
