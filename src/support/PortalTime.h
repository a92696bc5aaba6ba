#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace Portal::Time {

constexpr int64_t MsPerSecond = 1000;
// Milliseconds of the steady clock that goes on while the computer is suspended (the
// kernel's boot-time clock): a sleep of the PC is time that passed, for every wait, limit
// and age. No setting of the computer's clock moves it.
uint64_t BootClockMs();
// Milliseconds of BootClockMs() from an origin taken at the first call, so that the first
// value is the milliseconds already gone in the current wall-clock second.
uint64_t Clock();
// Whole seconds of Clock().
int64_t ClockSeconds();

// Test seam: while a fake value is set, Clock() returns it.
void SetFakeClock(uint64_t ms);
void ClearFakeClock();

// A second of ClockSeconds() at which something happened, or never: never is no second the
// clock can reach, its first second included.
using ClockStamp = std::optional<int64_t>;

// The computer's clock, seconds since 1970: only for a time of day that is printed. It may be set
// or stepped at any moment, so no wait, limit or age reads it.
std::time_t WallClock();
// Test seam: the computer's clock stepped by the seconds given, on top of earlier steps.
void StepWallClock(int64_t seconds);
void ClearWallClockStep();

short GetCurYear(long& time);
long GetAddTimeZoneTime(long time, float zoneHours);
long GetSubTimeZoneTime(long time, float zoneHours);
std::string Time2DayTimeString(long seconds);
std::string Time2String(long time, int format, float zoneHours);
std::string CalendarTime2String(long time, int format, float zoneHours);
std::string GetCurDateTimeStream(long time, int format);
long ConvterYMDHMS2TimeT(int year, int month, int day, int hour, int minute, int second, float zoneHours);
// Seconds since 1970 of a UTC date and time, with no time zone entering: what a GNSS receiver's
// time is. A date with a 0 among year, month and day is today's UTC date.
int64_t UtcYMDHMS2TimeT(int year, int month, int day, int hour, int minute, int second);

} // namespace Portal::Time
