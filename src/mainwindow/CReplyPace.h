#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

// How long the device takes to answer each kind of query, learnt in one session from that
// kind's own answers: a device whose system data is slow may answer its version at once, and
// that answer teaches nothing about its system data.
class CReplyPace
{
public:
    enum REPLY_KIND : int
    {
        REPLY_SYSTEM_DATA = 0, // a read's query set, its system-data text last
        REPLY_VERSION = 1,     // the version query alone, Program Device's question who answers
        REPLY_STATUS = 2,
    };
    static constexpr int ReplyKindCount = REPLY_STATUS + 1;

    // An answer of the kind came so many seconds after its query had gone.
    void noteAnswer(REPLY_KIND kind, int64_t seconds)
    {
        SPace& pace = m_paces[size_t(kind)];
        pace.slowest = std::max(pace.slowest, seconds);
    }
    // No answer of the kind came in so many seconds: it may take longer.
    void noteUnanswered(REPLY_KIND kind, int64_t seconds)
    {
        SPace& pace = m_paces[size_t(kind)];
        pace.unanswered = std::max(pace.unanswered, seconds);
    }
    // The longest the kind is known to take, or to have taken without an answer.
    [[nodiscard]] int64_t slowest(REPLY_KIND kind) const { return m_paces[size_t(kind)].slowest; }
    [[nodiscard]] int64_t unanswered(REPLY_KIND kind) const { return m_paces[size_t(kind)].unanswered; }
    // Some kind's answer has come no sooner than the seconds.
    [[nodiscard]] bool isAnySlow(int64_t seconds) const
    {
        return std::any_of(m_paces.begin(), m_paces.end(), [seconds](const SPace& pace) { return pace.slowest >= seconds; });
    }

private:
    struct SPace
    {
        int64_t slowest = 0;
        int64_t unanswered = 0;
    };
    std::array<SPace, ReplyKindCount> m_paces{};
};
