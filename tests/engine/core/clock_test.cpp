#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Clock;
using engine::DateTime;
using engine::FixedClock;

TEST(Clock, UnixTimesMapToCalendarDates) {
    struct Case {
        int64_t time;
        DateTime utc;
    };
    for (const auto& [time, utc] : std::vector<Case>{
             {0, {1970, 1, 1, 4, 0, 0, 0}},
             {-1, {1969, 12, 31, 3, 23, 59, 59}},
             {951782400, {2000, 2, 29, 2, 0, 0, 0}},      // leap day of a century leap year
             {1709251199, {2024, 2, 29, 4, 23, 59, 59}},  // last second of a leap day
             {4107542400, {2100, 3, 1, 1, 0, 0, 0}},      // 2100 is not a leap year
         }) {
        EXPECT_EQ(engine::date_time_from_unix(time), utc) << time;
        EXPECT_EQ(engine::unix_time_from_date_time(utc), time) << time;
    }
    EXPECT_EQ(engine::unix_time_from_date_time({2023, 13, 1}), 1704067200);  // rolls into 2024
    EXPECT_EQ(engine::date_time_from_unix(1714521600).date_text(), "2024-05-01");
}

TEST(Clock, ReplaceableClockGivesUtcAndLocalParts) {
    // 23:30 UTC on 2024-05-01 is already the 2nd two hours east, still the 1st to the west.
    auto fixed = std::make_shared<FixedClock>(1714606200, 2 * 3600);
    Clock::set(fixed);
    EXPECT_EQ(Clock::get().unix_time(), 1714606200);
    EXPECT_EQ(Clock::get().utc_date_time().date_text(), "2024-05-01");
    EXPECT_EQ(Clock::get().local_date_time().date_text(), "2024-05-02");
    EXPECT_EQ(Clock::get().local_date_time().hour, 1);

    fixed->set_utc_offset(-5 * 3600);
    fixed->set_dst(true);
    EXPECT_EQ(Clock::get().local_date_time().date_text(), "2024-05-01");
    EXPECT_TRUE(Clock::get().local_date_time().dst);
    fixed->advance(3600);
    EXPECT_EQ(Clock::get().utc_date_time().date_text(), "2024-05-02");

    Clock::set(nullptr);
    EXPECT_GT(Clock::get().unix_time(), 1700000000);  // the system clock again
}
