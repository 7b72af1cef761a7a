/*
 * Converts between Unix seconds and calendar fields, and holds the process-wide Clock. A Clock
 * supplies unix_time, utc_offset and is_dst, and the shared date methods are built on those, so
 * replacing it through Clock::set changes UTC and local dates together.
 */
#include "engine/core/clock.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t SECONDS_PER_DAY = 86400;

// Rounds down where / rounds toward zero, so times before 1970 fall in the right day: -1 / 86400
// is 0, but this gives -1.
int64_t _floor_div(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm; valid far beyond any save).
int64_t _days_from_civil(int64_t y, int64_t m, int64_t d) {
    // Years run from March here, which puts the leap day last; January and February count to the
    // year before.
    y -= m <= 2;
    int64_t era = _floor_div(y, 400);
    int64_t yoe = y - era * 400;
    // Day within the March-based year, from 0: 1 March gives 2 / 5 = 0 and 1 April gives 155 / 5 =
    // 31.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years are 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    return era * 146097 + doe - 719468;
}

std::shared_ptr<Clock>& _current() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

bool _local_tm(int64_t unix_time, std::tm& out) {
    auto t = static_cast<std::time_t>(unix_time);
#if defined(_WIN32)
    return localtime_s(&out, &t) == 0;
#else
    return localtime_r(&t, &out) != nullptr;
#endif
}

}  // namespace

std::string DateTime::date_text() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

DateTime date_time_from_unix(int64_t unix_time, int64_t offset_seconds) {
    int64_t t = unix_time + offset_seconds;
    int64_t days = _floor_div(t, SECONDS_PER_DAY);
    int64_t secs = t - days * SECONDS_PER_DAY;

    // Inverts _days_from_civil. Day 11016 gives era 4, doe 146096, yoe 399, doy 365 and mp 11,
    // hence 2000-02-29.
    int64_t z = days + 719468;
    int64_t era = _floor_div(z, 146097);
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp < 10 ? mp + 3 : mp - 9;
    int64_t y = yoe + era * 400 + (m <= 2);

    DateTime out;
    out.year = static_cast<int>(y);
    out.month = static_cast<int>(m);
    out.day = static_cast<int>(d);
    // 0 is Sunday. The floored remainder keeps earlier days in 0 to 6: day -5 gives 6, a Saturday.
    out.weekday = static_cast<int>(days + 4 - _floor_div(days + 4, 7) * 7);  // 1970-01-01: Thursday
    out.hour = static_cast<int>(secs / 3600);
    out.minute = static_cast<int>(secs / 60 % 60);
    out.second = static_cast<int>(secs % 60);
    return out;
}

int64_t unix_time_from_date_time(const DateTime& utc) {
    int64_t month0 = utc.month - 1;
    int64_t year = utc.year + _floor_div(month0, 12);
    // Months outside 1 to 12 carry into the year: month 14 of 2023 becomes February 2024. Days and
    // times carry too, since they are simply added.
    month0 -= _floor_div(month0, 12) * 12;
    int64_t days = _days_from_civil(year, month0 + 1, 1) + utc.day - 1;
    return days * SECONDS_PER_DAY + int64_t{utc.hour} * 3600 + int64_t{utc.minute} * 60 +
           utc.second;
}

DateTime Clock::utc_date_time() const {
    return date_time_from_unix(unix_time());
}

DateTime Clock::local_date_time() const {
    // Read once, so the offset and the daylight saving flag belong to the same instant as the
    // date.
    int64_t now = unix_time();
    DateTime out = date_time_from_unix(now, utc_offset(now));
    out.dst = is_dst(now);
    return out;
}

Clock& Clock::get() {
    return *_current();
}

void Clock::set(std::shared_ptr<Clock> clock) {
    // Null restores the system clock. A reference kept from get does not keep the replaced clock
    // alive.
    _current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

int64_t SystemClock::unix_time() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::utc_offset(int64_t unix_time) const {
    std::tm local{};
    if (!_local_tm(unix_time, local)) return 0;
#if defined(__unix__) || defined(__APPLE__)
    return local.tm_gmtoff;
#else
    // No tm_gmtoff: read the local fields back as if they were UTC.
    DateTime parts{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 0,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
    // Local 01:00 at 00:00 UTC reads back 3600 seconds later, which is the offset.
    return unix_time_from_date_time(parts) - unix_time;
#endif
}

bool SystemClock::is_dst(int64_t unix_time) const {
    std::tm local{};
    // tm_isdst is negative when unknown, which counts as no daylight saving.
    return _local_tm(unix_time, local) && local.tm_isdst > 0;
}

}  // namespace engine
