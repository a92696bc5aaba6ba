#pragma once

#include "Knobs.h"
#include "Motion.h"

#include <QByteArrayList>
#include <QDateTime>

namespace Sim {

// One second of the GNSS receiver's output, as the receiver's state has it: GGA, RMC, the GSA
// and the GSV series of its fixed sky for a fix; of those only the sentences the knobs pass on,
// the receiver's own with the talker they give.
QByteArrayList GnssSentences(const SFix& fix, const QDateTime& utc, const SSimKnobs& knobs);

// The sky of that name ("gps", "mixed", "extended"); false for any other name.
bool GnssSkyNamed(const QByteArray& name, GNSS_SKY* sky);

// The state of that name ("fix", "silent", "no-fix", "rmc-void"); false for any other name.
bool GnssReceiverNamed(const QByteArray& name, GNSS_RECEIVER* receiver);
// The sentences of a list such as "GGA,RMC,GSV", or "none"; false for a name it does not know.
bool GnssSentencesNamed(const QByteArray& list, unsigned* sentences);
// Two capital letters, such as "GP" or "GN".
bool IsGnssTalker(const QByteArray& talker);

} // namespace Sim
