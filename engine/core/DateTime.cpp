/*
 * Converts between UTC ticks, counted from 0001-01-01, and calendar fields in a fixed local
 * offset. The getters take the local ticks, split them into a day number and a second of the day,
 * and turn the day into a date with CivilFromDays; FromLocal goes the other way through
 * DaysFromCivil. Divisions that may meet negative values use FloorDiv, so moments before an epoch
 * still fall on the right day.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine
{
namespace
{
// Bridges the two day counts: ticks start at year 1, the civil helpers at 1970.
constexpr std::int64_t DaysFrom0001To1970 = 719'162;

// C++ division truncates towards zero: -1 / 12 is 0, but month index -1 belongs to year -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12, day 1..31).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d)
{
    // Counts years from March, which puts the leap day last, so it shifts no other month.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // (153 * n + 2) / 5 is the number of days before month n, with March as 0: April gives 31, May
    // 61.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080; 584388 + 135080 - 719468 = 0.
    return era * 146'097 + doe - 719'468;
}

struct Civil
{
    std::int64_t year;
    int month;
    int day;
};

// Inverse of DaysFromCivil, again with years that begin in March.
Civil CivilFromDays(std::int64_t z)
{
    z += 719'468;
    const std::int64_t era = FloorDiv(z, 146'097);
    const std::int64_t doe = z - era * 146'097;
    // Takes the leap days out before dividing, so the last day of a leap year does not spill into
    // the next: doe 135080 gives 134991 / 365 = 369.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool IsLeapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1..12, as it indexes the table.
int DaysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// Rounds to whole ticks and saturates instead of overflowing on absurd inputs.
std::int64_t SecondsToTicks(double seconds)
{
    const double ticks = std::round(seconds * static_cast<double>(DateTime::TicksPerSecond));
    // Just below the int64 maximum of about 9.22e18, so the casts stay defined.
    constexpr double limit = 9.2e18;
    if (std::isnan(ticks))
        return 0;
    if (ticks >= limit)
        return static_cast<std::int64_t>(limit);
    if (ticks <= -limit)
        return -static_cast<std::int64_t>(limit);
    return static_cast<std::int64_t>(ticks);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b)
{
    // Compares against the limit minus b, because signed overflow in a + b itself would be
    // undefined.
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b)
        return std::numeric_limits<std::int64_t>::max();
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b)
        return std::numeric_limits<std::int64_t>::min();
    return a + b;
}

std::int64_t LocalDays(const DateTime& t)
{
    return FloorDiv(t.LocalTicks(), DateTime::TicksPerDay);
}

std::int64_t LocalSecondOfDay(const DateTime& t)
{
    // Removing floored days leaves 0..86399 even for negative ticks: tick -1 is day -1, second
    // 86399.
    return (t.LocalTicks() - LocalDays(t) * DateTime::TicksPerDay) / DateTime::TicksPerSecond;
}

// The caller guarantees that the range lies inside the text. Signs and spaces are refused.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value)
{
    value = 0;
    for (std::size_t i = at; i < at + count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}
} // namespace

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second,
                             int utcOffsetSeconds)
{
    // Out-of-range fields roll over: month 13 of 2023 is January 2024, month 0 is the previous
    // December, and 30 February 2023 is 2 March.
    const std::int64_t monthIndex = std::int64_t{month} - 1;
    const std::int64_t y = year + FloorDiv(monthIndex, 12);
    const int m = static_cast<int>(monthIndex - FloorDiv(monthIndex, 12) * 12) + 1;
    const std::int64_t days = DaysFromCivil(y, m, 1) + DaysFrom0001To1970 + (std::int64_t{day} - 1);
    const std::int64_t seconds = std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
    const std::int64_t localTicks = days * TicksPerDay + seconds * TicksPerSecond;
    return {localTicks - std::int64_t{utcOffsetSeconds} * TicksPerSecond, utcOffsetSeconds};
}

DateTime DateTime::FromUnixSeconds(double unixSeconds, int utcOffsetSeconds)
{
    return {SaturatingAdd(UnixEpochTicks, SecondsToTicks(unixSeconds)), utcOffsetSeconds};
}

double DateTime::ToUnixSeconds() const
{
    return static_cast<double>(utcTicks - UnixEpochTicks) / static_cast<double>(TicksPerSecond);
}

int DateTime::Year() const
{
    return static_cast<int>(CivilFromDays(LocalDays(*this) - DaysFrom0001To1970).year);
}

int DateTime::Month() const
{
    return CivilFromDays(LocalDays(*this) - DaysFrom0001To1970).month;
}

int DateTime::Day() const
{
    return CivilFromDays(LocalDays(*this) - DaysFrom0001To1970).day;
}

int DateTime::Hour() const
{
    return static_cast<int>(LocalSecondOfDay(*this) / 3600);
}

int DateTime::Minute() const
{
    return static_cast<int>(LocalSecondOfDay(*this) / 60 % 60);
}

int DateTime::Second() const
{
    return static_cast<int>(LocalSecondOfDay(*this) % 60);
}

DateTime DateTime::AddSeconds(double seconds) const
{
    return {SaturatingAdd(utcTicks, SecondsToTicks(seconds)), utcOffsetSeconds};
}

// Moves by exact 24-hour days; with the offset fixed, the local time of day is unchanged.
DateTime DateTime::AddDays(int days) const
{
    return {SaturatingAdd(utcTicks, std::int64_t{days} * TicksPerDay), utcOffsetSeconds};
}

// Keeps the local date, which near midnight can differ from the UTC one, and drops any fraction of
// a second.
DateTime DateTime::WithLocalTime(int hour, int minute, int second) const
{
    const std::int64_t seconds = std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
    const std::int64_t localTicks = LocalDays(*this) * TicksPerDay + seconds * TicksPerSecond;
    return {localTicks - std::int64_t{utcOffsetSeconds} * TicksPerSecond, utcOffsetSeconds};
}

// Fractions of a second are cut off, so parsing the text back gives the whole second.
std::string DateTime::ToLocalIso() const
{
    const Civil date = CivilFromDays(LocalDays(*this) - DaysFrom0001To1970);
    const std::int64_t s = LocalSecondOfDay(*this);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d", static_cast<long long>(date.year),
                  date.month, date.day, static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                  static_cast<int>(s % 60));
    return text;
}

std::optional<DateTime> DateTime::ParseLocalIso(std::string_view text, int utcOffsetSeconds)
{
    // The length test comes first and keeps all later indexing within the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
        !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s))
        return std::nullopt;
    // The month is checked before DaysInMonth uses it. 2023-02-29 is refused here, where FromLocal
    // would roll it into March.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return FromLocal(y, mo, d, h, mi, s, utcOffsetSeconds);
}

// Compares UTC ticks, so differing offsets do not matter; negative when `to` is earlier.
double DateTime::SecondsBetween(const DateTime& from, const DateTime& to)
{
    return static_cast<double>(to.utcTicks - from.utcTicks) / static_cast<double>(TicksPerSecond);
}

} // namespace engine
