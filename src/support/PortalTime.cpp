/*
 * Keeps the program's two clocks and its time-text conversions. Clock() counts milliseconds of the
 * boot-time clock from an origin fixed at its first call, or returns a fake value while
 * SetFakeClock is in force. WallClock() is time() plus an accumulated test step. The other
 * functions convert seconds since 1970 to and from broken-down time and text, all through gmtime_r
 * except ConvterYMDHMS2TimeT, which goes through mktime. The fake and step values are atomics, so
 * tests may set them from any thread.
 */
#include "support/PortalTime.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <time.h>

namespace Portal::Time {

namespace {

std::atomic<bool> g_fakeActive{false};
std::atomic<uint64_t> g_fakeMs{0};
std::atomic<int64_t> g_wallStep{0};
constexpr uint64_t NsPerMs = 1000000;

int64_t clockOrigin()
{
    using namespace std::chrono;
    const int64_t wallMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Example: boot clock 5,000,250 ms with the wall time's milliseconds at 730 gives origin
    // 4,999,520, so the first Clock() value is 730.
    return static_cast<int64_t>(BootClockMs()) - wallMs % MsPerSecond;
}

long zoneSeconds(float zoneHours)
{
    return static_cast<long>(zoneHours * 3600.0f);
}

bool breakDownUtc(long time, std::tm& out)
{
    const std::time_t t = time;
    return gmtime_r(&t, &out) != nullptr;
}

} // namespace

uint64_t BootClockMs()
{
    timespec now{};
    // Never fails for a clock the kernel has (Linux 2.6.39 on).
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<uint64_t>(now.tv_sec) * MsPerSecond + static_cast<uint64_t>(now.tv_nsec) / NsPerMs;
}

uint64_t Clock()
{
    // The origin is computed once, on the first call, even while a fake value is set.
    static const int64_t origin = clockOrigin();
    if (g_fakeActive.load(std::memory_order_acquire))
        return g_fakeMs.load(std::memory_order_acquire);
    return static_cast<uint64_t>(static_cast<int64_t>(BootClockMs()) - origin);
}

int64_t ClockSeconds()
{
    return static_cast<int64_t>(Clock()) / MsPerSecond;
}

void SetFakeClock(uint64_t ms)
{
    // The value is stored before the flag, and both use release, so a reader that sees the flag
    // also sees the value.
    g_fakeMs.store(ms, std::memory_order_release);
    g_fakeActive.store(true, std::memory_order_release);
}

void ClearFakeClock()
{
    g_fakeActive.store(false, std::memory_order_release);
}

std::time_t WallClock()
{
    return std::time(nullptr) + static_cast<std::time_t>(g_wallStep.load(std::memory_order_acquire));
}

void StepWallClock(int64_t seconds)
{
    g_wallStep.fetch_add(seconds, std::memory_order_acq_rel);
}

void ClearWallClockStep()
{
    g_wallStep.store(0, std::memory_order_release);
}

short GetCurYear(long& time)
{
    std::tm tm{};
    // If gmtime_r fails, the year 1900 is returned.
    if (!breakDownUtc(time, tm))
        return 1900;
    return static_cast<short>(tm.tm_year + 1900);
}

long GetAddTimeZoneTime(long time, float zoneHours)
{
    // zoneSeconds truncates toward zero: 5.5 hours adds 19800 s, and -3.5 hours adds -12600 s.
    return time + zoneSeconds(zoneHours);
}

long GetSubTimeZoneTime(long time, float zoneHours)
{
    const long result = time - zoneSeconds(zoneHours);
    // A subtraction that would go below 0 is clamped to 0.
    return result < 0 ? 0 : result;
}

std::string Time2DayTimeString(long seconds)
{
    // Example: 90061 s gives hours 25, so 1 day and 1 hour, with 1 minute and 1 second: "1d
    // 01:01:01".
    long hours = seconds / 3600;
    long days = 0;
    if (hours >= 24) {
        days = hours / 24;
        hours %= 24;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%ldd %02ld:%02ld:%02ld", days, hours, (seconds / 60) % 60, seconds % 60);
    return text;
}

std::string Time2String(long time, int format, float zoneHours)
{
    if (zoneHours != 0.0f)
        time = GetAddTimeZoneTime(time, zoneHours);
    std::tm tm{};
    if (!breakDownUtc(time, tm))
        tm = std::tm{};
    char text[32];
    // Format 0 gives "HH:MM:SS", format 1 gives "HHMM", and any other format gives the text
    // "Format Error".
    switch (format) {
    case 0:
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
        return text;
    case 1:
        std::snprintf(text, sizeof text, "%02d%02d", tm.tm_hour, tm.tm_min);
        return text;
    default:
        return "Format Error";
    }
}

std::string CalendarTime2String(long time, int format, float zoneHours)
{
    return Time2String(time, format, zoneHours);
}

std::string GetCurDateTimeStream(long time, int format)
{
    std::tm tm{};
    // These defaults print 1900-01-01 00:00:00 when the time cannot be broken down.
    int year = 1900, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    if (breakDownUtc(time, tm)) {
        year = tm.tm_year + 1900;
        month = tm.tm_mon + 1;
        day = tm.tm_mday;
        hour = tm.tm_hour;
        minute = tm.tm_min;
        second = tm.tm_sec;
    }
    char text[64];
    // Format 0 gives "YYYYMMDD", 1 gives "YYYYMMDDHHMMSS", 2 gives "YYYY/MM/DD HH:MM:SS", and any
    // other format gives an empty string.
    switch (format) {
    case 0:
        std::snprintf(text, sizeof text, "%d%02d%02d", year, month, day);
        return text;
    case 1:
        std::snprintf(text, sizeof text, "%d%02d%02d%02d%02d%02d", year, month, day, hour, minute, second);
        return text;
    case 2:
        std::snprintf(text, sizeof text, "%d/%02d/%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
        return text;
    default:
        return std::string();
    }
}

long ConvterYMDHMS2TimeT(int year, int month, int day, int hour, int minute, int second, float zoneHours)
{
    std::tm tm{};
    if (!breakDownUtc(static_cast<long>(WallClock()), tm))
        return 0;
    // A 0 among year, month and day keeps today's date, taken from the UTC breakdown of
    // WallClock(); the time of day is always replaced.
    if (year != 0 && month != 0 && day != 0) {
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
    }
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_wday = -1;
    tm.tm_yday = -1;
    // mktime reads the fields as local time; tm_isdst -1 lets it decide daylight saving itself,
    // and it normalises out-of-range fields.
    tm.tm_isdst = -1;
    long result = static_cast<long>(std::mktime(&tm));
    if (zoneHours != 0.0f)
        result = GetAddTimeZoneTime(result, zoneHours);
    return result;
}

int64_t UtcYMDHMS2TimeT(int year, int month, int day, int hour, int minute, int second)
{
    if (year == 0 || month == 0 || day == 0) {
        std::tm today{};
        if (!breakDownUtc(static_cast<long>(WallClock()), today))
            return 0;
        year = today.tm_year + 1900;
        month = today.tm_mon + 1;
        day = today.tm_mday;
    }
    // Days since 1970-01-01 of the civil date, in 400-year eras of the Gregorian calendar.
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Example: 2000-03-01 gives era 5, yearOfEra 0 and dayOfYear 0, so days = 730485 - 719468 =
    // 11017. For 1970-01-01 the result is 0.
    const int64_t days = era * 146097 + dayOfEra - 719468;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

} // namespace Portal::Time
