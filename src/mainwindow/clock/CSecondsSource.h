#pragma once

#include "support/PortalTime.h"

#include <cstdint>
#include <optional>

// Whole seconds for every wait, limit and age of the window: the steady clock, which counts a
// sleep of the computer and no setting of its clock, or a value a test sets so that it never
// waits for real seconds.
class CSecondsSource
{
public:
    int64_t now() const { return m_fixed ? *m_fixed : Portal::Time::ClockSeconds(); }
    void set(int64_t seconds) { m_fixed = seconds; }
    void clear() { m_fixed.reset(); }

private:
    std::optional<int64_t> m_fixed;
};
