#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include "Knobs.h"

namespace Sim {

struct SDeviceState;
struct SSimKnobs;

// The device's answers to the program's queries: the version sentence, configuration items,
// equipment properties and the plain-text system-data dump, as the knobs shape them (a cut
// version, the dump's end line and its wording, raw values, blanks around numbers). `sentence`
// is a checked sentence without its checksum; the answer's lines come without checksums and
// line ends, and are empty for a sentence that asks nothing known.
QByteArrayList AnswerQuery(const SDeviceState& state, const QByteArray& sentence, const SSimKnobs& knobs);

// Whether the sentence asks for the system data.
bool IsSystemDataQuery(const QByteArray& sentence);

// The kind of reply the query asks for; REPLY_KINDS for a sentence that is no query.
REPLY_KIND ReplyKindOf(const QByteArray& sentence);
// The kind of a knob's name: "version", "status", "cfg", "epv", "dump"; REPLY_KINDS for another.
REPLY_KIND ReplyKindNamed(const QByteArray& name);

// Whether the system data prints a value under the key ("MMSI", "Ship Name", "GPS_RI", ...).
bool IsDumpKey(const QByteArray& key);

// The wording of the name ("ours", "bare", "worded"); false for another name.
bool DumpWordingNamed(const QByteArray& name, DUMP_WORDING* wording);
// The end line's wording ("plain", "counted", "framed"); false for another name.
bool EndWordingNamed(const QByteArray& name, END_WORDING* wording);
// The line end ("crlf", "lf", "cr"); false for another name.
bool LineEndNamed(const QByteArray& name, LINE_END* lineEnd);

// The answer to the leave of the name ("exit", "wifi", "none"); false for another name.
bool LeaveAnswerNamed(const QByteArray& name, LEAVE_ANSWER* answer);

} // namespace Sim
