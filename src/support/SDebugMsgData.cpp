/*
 * Builds log message records stamped with Clock() and WallClock(); setElapsed later gives the
 * milliseconds passed since that stamp.
 */
#include "support/SDebugMsgData.h"

#include "support/PortalTime.h"

#include <utility>

SDebugMsgData::SDebugMsgData()
    : time(Portal::Time::WallClock())
{
}

SDebugMsgData::SDebugMsgData(std::string classFun_, int thread_, short code_, DEBUG_MSG_LEVEL level_,
                             std::string note_, char tag_)
    : tag(tag_)
    , classFun(std::move(classFun_))
    , thread(thread_)
    , code(code_)
    , level(level_)
    , tick(Portal::Time::Clock())
    , time(Portal::Time::WallClock())
    , note(std::move(note_))
{
}

void SDebugMsgData::setElapsed()
{
    // Example: tick 1200 and Clock() at 1950 give 750 ms elapsed.
    elapsed = static_cast<int64_t>(Portal::Time::Clock() - tick);
}
