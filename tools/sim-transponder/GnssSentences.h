#pragma once

#include "Knobs.h"
#include "Motion.h"

#include <QByteArrayList>
#include <QDateTime>

namespace Sim {

// One second of the GNSS receiver's output, as the receiver's state has it: GGA, RMC, GSA and the
// GSV series of a fixed sky for a fix.
QByteArrayList GnssSentences(const SFix& fix, const QDateTime& utc, GNSS_RECEIVER receiver);

// The state of that name ("fix", "silent", "no-fix", "rmc-void"); false for any other name.
bool GnssReceiverNamed(const QByteArray& name, GNSS_RECEIVER* receiver);

} // namespace Sim
