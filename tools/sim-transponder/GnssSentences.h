#pragma once

#include "Knobs.h"
#include "Motion.h"

#include <QByteArrayList>
#include <QDateTime>

namespace Sim {

// One second of the GNSS receiver's output, as the receiver's state has it: GGA, RMC, GSA and the
// GSV series of a fixed sky for a fix; of those only the sentences passed on (GNSS_SENTENCE
// bits), with the talker given.
QByteArrayList GnssSentences(const SFix& fix, const QDateTime& utc, GNSS_RECEIVER receiver, unsigned sentences,
                             const QByteArray& talker);

// The state of that name ("fix", "silent", "no-fix", "rmc-void"); false for any other name.
bool GnssReceiverNamed(const QByteArray& name, GNSS_RECEIVER* receiver);
// The sentences of a list such as "GGA,RMC,GSV", or "none"; false for a name it does not know.
bool GnssSentencesNamed(const QByteArray& list, unsigned* sentences);
// Two capital letters, such as "GP" or "GN".
bool IsGnssTalker(const QByteArray& talker);

} // namespace Sim
