/*
 * Tests DateTime, which holds an instant as UTC ticks plus an offset in seconds for the local
 * view. Calendar fields are compared with gmtime_r; fixed instants, parsing and local arithmetic
 * are compared with known values. Conversions are checked both ways, from fields to ticks and from
 * ticks or text back again, so an error in one direction can't hide behind the other.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>

using engine::DateTime;

TEST(DateTime, CalendarFieldsAgreeWithTheCLibraryOverEightCenturies)
{
    // Every day from 1600 to 2400 at a time of day that moves, read back as UTC fields.
    const std::int64_t firstDay = -135'140, lastDay = 157'000; // days from 1970-01-01
    for (std::int64_t day = firstDay; day <= lastDay; ++day)
    {
        // The inner remainder can be negative for days before 1970, so 86'400 is added and the
        // remainder taken again to land in 0..86'399. Day -1 gives -7'919, then 78'481, which is
        // 21:48:01 on 1969-12-31.
        const std::int64_t seconds = day * 86'400 + (day * 7'919 % 86'400 + 86'400) % 86'400;
        const std::time_t t = static_cast<std::time_t>(seconds);
        std::tm expected{};
        ASSERT_NE(gmtime_r(&t, &expected), nullptr);
        const DateTime d = DateTime::FromUnixSeconds(static_cast<double>(seconds), 0);
        // The C library counts years from 1900 and, on the next line, months from 0.
        ASSERT_EQ(d.Year(), expected.tm_year + 1900) << seconds;
        ASSERT_EQ(d.Month(), expected.tm_mon + 1) << seconds;
        ASSERT_EQ(d.Day(), expected.tm_mday) << seconds;
        ASSERT_EQ(d.Hour(), expected.tm_hour) << seconds;
        ASSERT_EQ(d.Minute(), expected.tm_min) << seconds;
        ASSERT_EQ(d.Second(), expected.tm_sec) << seconds;
        const DateTime back =
            DateTime::FromLocal(d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second(), 0);
        ASSERT_EQ(back.utcTicks, d.utcTicks) << seconds;
    }
}

TEST(DateTime, KnownInstantsAndIsoText)
{
    struct Case
    {
        int y, mo, d, h, mi, s, offset;
        std::int64_t utcTicks;
        const char* iso;
    };
    for (const auto& c : {
             Case{1, 1, 1, 0, 0, 0, 0, 0, "0001-01-01T00:00:00"},
             Case{1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks, "1970-01-01T00:00:00"},
             // 2024-01-01T00:00:00Z is Unix 1704067200.
             Case{2023, 12, 31, 21, 0, 0, -10'800,
                  DateTime::UnixEpochTicks + 1'704'067'200 * DateTime::TicksPerSecond, "2023-12-31T21:00:00"},
             Case{2000, 2, 29, 23, 59, 59, 0, 630'874'655'990'000'000, "2000-02-29T23:59:59"},
             Case{9999, 12, 31, 23, 59, 59, 0, 3'155'378'975'990'000'000, "9999-12-31T23:59:59"},
         })
    {
        // In the case with offset -10'800, 21:00 local plus 3 hours is midnight UTC of the next
        // day, so the expected ticks belong to 2024.
        const DateTime t = DateTime::FromLocal(c.y, c.mo, c.d, c.h, c.mi, c.s, c.offset);
        EXPECT_EQ(t.utcTicks, c.utcTicks) << c.iso;
        EXPECT_EQ(t.ToLocalIso(), c.iso);
        const auto parsed = DateTime::ParseLocalIso(c.iso, c.offset);
        // Has to stop on failure, since parsed is dereferenced next.
        ASSERT_TRUE(parsed) << c.iso;
        EXPECT_EQ(parsed->utcTicks, c.utcTicks);
        EXPECT_EQ(parsed->utcOffsetSeconds, c.offset);
    }
    // At ten million ticks per second, the quarter second adds 2'500'000.
    EXPECT_EQ(DateTime::FromUnixSeconds(1'704'067'200.25, 0).utcTicks,
              DateTime::UnixEpochTicks + 1'704'067'200 * DateTime::TicksPerSecond + 2'500'000);
    EXPECT_DOUBLE_EQ(DateTime::FromUnixSeconds(1'704'067'200.25, 3600).ToUnixSeconds(), 1'704'067'200.25);
    // Fractions of a second never round the text up.
    EXPECT_EQ(DateTime::FromLocal(2024, 5, 1, 7, 59, 59, 0).AddSeconds(0.9999).ToLocalIso(),
              "2024-05-01T07:59:59");
}

TEST(DateTime, ParseLocalIsoRefusesAnythingButAnExactRealDate)
{
    for (const char* text :
         {"", "2024-02-30T10:00:00", "2023-02-29T10:00:00", "2100-02-29T10:00:00", "2024-1-01T10:00:00",
          "2024-01-01 10:00:00", "2024-01-01T24:00:00", "2024-01-01T10:60:00", "2024-01-01T10:00:60",
          "2024-13-01T10:00:00", "0000-01-01T00:00:00", "2024-01-01T10:00:00Z", "2024-01-01T10:00:0",
          "+024-01-01T10:00:00"})
        EXPECT_FALSE(DateTime::ParseLocalIso(text, 0)) << text;
    // 2024 divides by 4 and 2000 by 400, so both have a 29 February, unlike 2023 and the century
    // year 2100 above.
    EXPECT_TRUE(DateTime::ParseLocalIso("2024-02-29T10:00:00", 0));
    EXPECT_TRUE(DateTime::ParseLocalIso("2000-02-29T10:00:00", 0));
}

TEST(DateTime, LocalArithmeticFollowsTheOffset)
{
    const int brasilia = -3 * 3600;
    const DateTime lateEvening = DateTime::FromLocal(2024, 12, 31, 23, 30, 0, brasilia);
    EXPECT_EQ(lateEvening.Hour(), 23);
    EXPECT_EQ(lateEvening.Day(), 31);
    // The same ticks with offset 0: 23:30 at three hours behind UTC reads 02:30 on the next day.
    EXPECT_EQ((DateTime{lateEvening.utcTicks, 0}.ToLocalIso()), "2025-01-01T02:30:00");
    EXPECT_EQ(lateEvening.LocalTicks() - lateEvening.utcTicks, brasilia * DateTime::TicksPerSecond);

    // WithLocalTime stays on the local day, even when that day is another one in UTC.
    EXPECT_EQ(lateEvening.WithLocalTime(8, 0, 0).ToLocalIso(), "2024-12-31T08:00:00");
    EXPECT_EQ(lateEvening.AddDays(1).WithLocalTime(8, 0, 0).ToLocalIso(), "2025-01-01T08:00:00");
    // The sum is 23:59:59.5; the text cuts off the half second instead of rounding into the new
    // year.
    EXPECT_EQ(lateEvening.AddSeconds(29 * 60 + 59.5).ToLocalIso(), "2024-12-31T23:59:59");
    // 2024 is a leap year, so going back 366 days lands on the same date a year earlier.
    EXPECT_EQ(lateEvening.AddSeconds(-86'400.0 * 366).ToLocalIso(), "2023-12-31T23:30:00");
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(lateEvening, lateEvening.AddDays(2)), 172'800.0);
    // The result is the second argument minus the first, so it is negative when the second is
    // earlier.
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(lateEvening.AddSeconds(1.5), lateEvening), -1.5);

    // Out-of-range fields carry over.
    EXPECT_EQ(DateTime::FromLocal(2024, 13, 1, 0, 0, 0, 0).ToLocalIso(), "2025-01-01T00:00:00");
    // Month 0 is the December before; below, hour 24 is the next midnight and day 0 of March is
    // the last day of February.
    EXPECT_EQ(DateTime::FromLocal(2024, 0, 1, 0, 0, 0, 0).ToLocalIso(), "2023-12-01T00:00:00");
    EXPECT_EQ(DateTime::FromLocal(2024, 2, 28, 24, 0, 0, 0).ToLocalIso(), "2024-02-29T00:00:00");
    EXPECT_EQ(DateTime::FromLocal(2024, 3, 0, 0, 0, 0, 0).ToLocalIso(), "2024-02-29T00:00:00");

    // One instant seen from two zones compares equal.
    const DateTime utc{lateEvening.utcTicks, 0};
    // The offsets differ, 0 against -10'800, so equality has to rest on the ticks alone.
    EXPECT_EQ(utc, lateEvening);
    // One ten-millionth of a second is a single tick, the smallest difference the type can hold.
    EXPECT_LT(lateEvening, lateEvening.AddSeconds(0.0000001));
    EXPECT_GT(lateEvening, lateEvening.AddDays(-1));
}
