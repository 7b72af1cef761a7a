#pragma once
// The wall clock: today's date for dailies, time stamps in saves. Everything asks Clock::get(),
// so tests can pin the date and step it by hand instead of waiting for midnight.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// A calendar date and time of day.
struct DateTime {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int weekday = 4;  // 0 = Sunday .. 6 = Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool dst = false;  // local time only: daylight saving in effect

    /// "YYYY-MM-DD".
    std::string date_text() const;
    bool operator==(const DateTime&) const = default;
};

/// The calendar parts of a Unix time shifted by `offset_seconds` (proleptic Gregorian).
DateTime date_time_from_unix(int64_t unix_time, int64_t offset_seconds = 0);
/// The Unix time of a UTC date and time; out-of-range months and days roll over.
int64_t unix_time_from_date_time(const DateTime& utc);

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970-01-01 00:00 UTC.
    virtual int64_t unix_time() const = 0;
    /// Seconds the local time zone is ahead of UTC at `unix_time`.
    virtual int64_t utc_offset(int64_t unix_time) const = 0;
    /// Whether daylight saving is in effect locally at `unix_time`.
    virtual bool is_dst(int64_t unix_time) const = 0;

    DateTime utc_date_time() const;
    DateTime local_date_time() const;

    /// The clock in use: the system's unless one was set.
    static Clock& get();
    /// Replaces the clock in use; null goes back to the system's.
    static void set(std::shared_ptr<Clock> clock);
};

/// The operating system's clock and time zone.
class SystemClock : public Clock {
public:
    int64_t unix_time() const override;
    int64_t utc_offset(int64_t unix_time) const override;
    bool is_dst(int64_t unix_time) const override;
};

/// A clock that only moves when told, in a time zone of fixed offset.
class FixedClock : public Clock {
public:
    explicit FixedClock(int64_t unix_time = 0, int64_t utc_offset_seconds = 0)
        : time_(unix_time), offset_(utc_offset_seconds) {}

    int64_t unix_time() const override { return time_; }
    int64_t utc_offset(int64_t) const override { return offset_; }
    bool is_dst(int64_t) const override { return dst_; }

    void set_unix_time(int64_t unix_time) { time_ = unix_time; }
    void advance(int64_t seconds) { time_ += seconds; }
    void set_utc_offset(int64_t seconds) { offset_ = seconds; }
    void set_dst(bool dst) { dst_ = dst; }

private:
    int64_t time_;
    int64_t offset_;
    bool dst_ = false;
};

}  // namespace engine
