#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

/// A point in time with the UTC offset it is seen in. Ticks are 100 ns since 0001-01-01T00:00:00 UTC
/// (proleptic Gregorian calendar); local time = UTC + offset. Pure arithmetic: no time zone database.
struct DateTime
{
    std::int64_t utcTicks = 0;
    int utcOffsetSeconds = 0;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    /// Ticks at 1970-01-01T00:00:00 UTC.
    static constexpr std::int64_t UnixEpochTicks = 719'162 * TicksPerDay;

    /// Fields outside their range carry over (month 13 is January of the next year, hour 24 the next day).
    static DateTime FromLocal(int year, int month, int day, int hour, int minute, int second,
                              int utcOffsetSeconds);
    static DateTime FromUnixSeconds(double unixSeconds, int utcOffsetSeconds);

    std::int64_t LocalTicks() const { return utcTicks + std::int64_t{utcOffsetSeconds} * TicksPerSecond; }
    double ToUnixSeconds() const;

    // Local calendar fields.
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const;
    /// The same local day at the given local time of day.
    DateTime WithLocalTime(int hour, int minute, int second) const;

    /// Local time as "YYYY-MM-DDTHH:MM:SS" (fractions of a second are dropped).
    std::string ToLocalIso() const;
    /// Reads exactly "YYYY-MM-DDTHH:MM:SS" as a local time seen with the given offset; nothing on any
    /// other text or an impossible date.
    static std::optional<DateTime> ParseLocalIso(std::string_view text, int utcOffsetSeconds);

    /// Seconds from `from` to `to` (negative when `to` is earlier).
    static double SecondsBetween(const DateTime& from, const DateTime& to);

    /// Comparisons are of the instant; the offset only changes how it reads.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.utcTicks == b.utcTicks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b)
    {
        return a.utcTicks <=> b.utcTicks;
    }
};

} // namespace engine
