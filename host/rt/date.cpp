#include "host/rt/date.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>

#include <fmt/format.h>

namespace host {
namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's days_from_civil).
constexpr std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

YearMonthDay civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yoe + era * 400 + (m <= 2)), m, d};
}

// A constant, not a value computed at start-up: the static tables of other files (the sample seed's
// declarations) turn dates into day numbers while the libraries load.
constexpr std::int64_t DayZeroFromUnix = daysFromCivil(1800, 12, 28);

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// No override is marked by a value outside the LONG range.
constexpr std::int64_t NoOverride = std::numeric_limits<std::int64_t>::min();
std::atomic<std::int64_t> todayOverride{NoOverride};

std::tm localNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool isValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && day >= 1 && day <= daysInMonth(year, month);
}

Long dayNumber(int year, int month, int day) { return Long(daysFromCivil(year, month, day) - DayZeroFromUnix); }

YearMonthDay calendarDate(Long day) { return civilFromDays(day + DayZeroFromUnix); }

Long DATE(int month, int day, int year) {
    std::int64_t months = std::int64_t(year) * 12 + (month - 1);
    int y = int(floorDiv(months, 12));
    int m = int(months - std::int64_t(y) * 12) + 1;
    return Long(dayNumber(y, m, 1) + (day - 1));
}

int YEAR(Long day) { return calendarDate(day).year; }
int MONTH(Long day) { return calendarDate(day).month; }
int DAY(Long day) { return calendarDate(day).day; }
int dayOfWeek(Long day) { return int(((std::int64_t(day) % 7) + 7) % 7); }

Long TODAY() {
    std::int64_t o = todayOverride.load(std::memory_order_relaxed);
    if (o != NoOverride) return Long(o);
    std::tm tm = localNow();
    return dayNumber(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

void setToday(Long day) { todayOverride.store(day, std::memory_order_relaxed); }
void clearToday() { todayOverride.store(NoOverride, std::memory_order_relaxed); }

Long firstDayOfMonth(int year, int month) { return DATE(month, 1, year); }
Long lastDayOfMonth(int year, int month) { return DATE(month + 1, 1, year) - 1; }
int quarterOfMonth(int month) { return (month - 1) / 3 + 1; }
Long firstDayOfQuarter(int year, int quarter) { return DATE(3 * quarter - 2, 1, year); }
Long lastDayOfQuarter(int year, int quarter) { return DATE(3 * quarter + 1, 1, year) - 1; }

Long addMonths(Long day, int months) {
    YearMonthDay d = calendarDate(day);
    Long first = DATE(d.month + months, 1, d.year);
    YearMonthDay target = calendarDate(first);
    int dd = d.day < daysInMonth(target.year, target.month) ? d.day : daysInMonth(target.year, target.month);
    return first + dd - 1;
}

std::string formatIsoDate(Long day) {
    YearMonthDay d = calendarDate(day);
    return fmt::format("{:04}-{:02}-{:02}", d.year, d.month, d.day);
}

std::optional<Long> parseIsoDate(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    auto part = [&](size_t pos, size_t len, int& out) {
        auto [p, ec] = std::from_chars(t.data() + pos, t.data() + pos + len, out);
        return ec == std::errc() && p == t.data() + pos + len;
    };
    int y = 0, m = 0, d = 0;
    if (!part(0, 4, y) || !part(5, 2, m) || !part(8, 2, d) || !isValidDate(y, m, d)) return std::nullopt;
    return dayNumber(y, m, d);
}

Long CLOCK() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    int centis = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10);
    return timeOfDay(tm.tm_hour, tm.tm_min, tm.tm_sec, centis);
}

Long timeOfDay(int hour, int minute, int second, int hundredths) {
    return ((hour * 60 + minute) * 60 + second) * 100 + hundredths + TimeOfMidnight;
}

Long TIMESTAMP(Long day, Long time) {
    if (day == 0) day = TODAY();
    if (time == 0) time = CLOCK();
    return Long(std::int64_t(day - DayOf1990) * 86400 + (time - TimeOfMidnight) / 100);
}

Long TSDATE(Long stamp) { return Long(DayOf1990 + floorDiv(stamp, 86400)); }

Long TSTIME(Long stamp) {
    std::int64_t seconds = stamp - floorDiv(stamp, 86400) * 86400;
    return Long(seconds * 100 + TimeOfMidnight);
}

}  // namespace host
