#pragma once
// Dates and times of the host runtime.
//
// A date is a LONG day number: day 0 is 28 December 1800, so 1 January 1801 is day 4,
// 1 January 1990 is day 69035 and 1 October 2020 is day 80266. The calendar is the proleptic
// Gregorian one. Day numbers modulo 7 give the day of the week with 0 = Sunday.
//
// A time of day is a LONG in hundredths of a second since midnight plus one: 1 is midnight,
// 8640000 is the last hundredth of the day; 0 means "no time".
//
// A time stamp (TIMESTAMP) is a LONG number of seconds since 1990-01-01 00:00:00 local time;
// it reaches to the year 2058.
#include <optional>
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host {

inline constexpr Long DayOf1990 = 69035;      // 1 January 1990, the time-stamp epoch
inline constexpr Long TimeOfMidnight = 1;     // CLOCK() value at 00:00:00.00
inline constexpr Long HundredthsPerDay = 8640000;

struct YearMonthDay {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const YearMonthDay&) const = default;
};

// --- calendar -------------------------------------------------------------------------------

bool isLeapYear(int year);
int daysInMonth(int year, int month);          // 0 when month is outside 1..12
bool isValidDate(int year, int month, int day);

// Day number of a calendar date; the date is not checked (see DATE for out-of-range parts).
Long dayNumber(int year, int month, int day);
YearMonthDay calendarDate(Long day);

// The runtime's date function, in the host's argument order. Parts out of range roll over:
// month 13 is January of the next year, month 0 December of the previous one, and day 0 the
// last day of the previous month.
Long DATE(int month, int day, int year);
int YEAR(Long day);
int MONTH(Long day);
int DAY(Long day);
int dayOfWeek(Long day);                       // 0 = Sunday .. 6 = Saturday

// --- today ----------------------------------------------------------------------------------

// Today's day number (local time), or the override set for tests.
Long TODAY();
// Process-wide override of TODAY (and of the date part of TIMESTAMP()); thread-safe.
void setToday(Long day);
void clearToday();

// --- months and quarters --------------------------------------------------------------------

Long firstDayOfMonth(int year, int month);
Long lastDayOfMonth(int year, int month);
int quarterOfMonth(int month);                 // 1..4 for months 1..12
Long firstDayOfQuarter(int year, int quarter);
Long lastDayOfQuarter(int year, int quarter);
// The same day `months` months later (or earlier when negative); a day that the target month does
// not have becomes its last day (31 January + 1 month = 28 or 29 February).
Long addMonths(Long day, int months);

// --- text -----------------------------------------------------------------------------------

// "YYYY-MM-DD" (the form the XML files write).
std::string formatIsoDate(Long day);
// Parses "YYYY-MM-DD" exactly (blanks around are ignored); an impossible date is nullopt.
std::optional<Long> parseIsoDate(std::string_view text);

// --- time -----------------------------------------------------------------------------------

// The time of day now (local time), in hundredths of a second since midnight plus one.
Long CLOCK();
// A time of day from its parts (hour 0..23, minute, second, hundredths).
Long timeOfDay(int hour, int minute, int second, int hundredths = 0);

// Seconds since 1990-01-01 00:00:00. A date of 0 means today (TODAY(), honouring the override),
// a time of 0 means the time of day now; so TIMESTAMP() is the current moment.
Long TIMESTAMP(Long day = 0, Long time = 0);
Long TSDATE(Long stamp);                        // the day number of a time stamp
Long TSTIME(Long stamp);                        // its time of day (whole seconds, plus one)

}  // namespace host
