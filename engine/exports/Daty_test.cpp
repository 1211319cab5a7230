#include "engine/exports/Daty.h"

#include <gtest/gtest.h>

#include "host/rt/date.h"
#include "host/rt/exports.h"

using host::dayNumber;

TEST(Daty, LastDayOfMonthComesFromTheCalendar) {
    struct Case { Short rok; Byte miesiac; int day; };
    const Case cases[] = {
        {2016, 2, 29},   // leap year
        {2015, 2, 28},
        {2000, 2, 29},   // divisible by 400
        {1900, 2, 28},   // divisible by 100 only
        {2019, 12, 31},  // from 1 January of the next year
        {2020, 4, 30},
        {2020, 1, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OstatniDzienMiesiaca(c.rok, c.miesiac), dayNumber(c.rok, c.miesiac, c.day)) << c.rok << "-" << int(c.miesiac);
}

TEST(Daty, LastDayOfQuarter) {
    EXPECT_EQ(OstatniDzienKwartalu(2016, 1), dayNumber(2016, 3, 31));
    EXPECT_EQ(OstatniDzienKwartalu(2016, 2), dayNumber(2016, 6, 30));
    EXPECT_EQ(OstatniDzienKwartalu(2016, 3), dayNumber(2016, 9, 30));
    EXPECT_EQ(OstatniDzienKwartalu(2016, 4), dayNumber(2016, 12, 31));
}

TEST(Daty, ExportedByNameForTheOtherLibrary) {
    auto ostatniMiesiaca = host::bind<Long(Short, Byte)>("OstatniDzienMiesiaca");
    auto ostatniKwartalu = host::bind<Long(Short, Byte)>("OstatniDzienKwartalu");
    EXPECT_EQ(ostatniMiesiaca(2016, 2), 78590);
    EXPECT_EQ(ostatniKwartalu(2016, 4), dayNumber(2016, 12, 31));
}

TEST(Daty, FirstDayOfMonthAndQuarter) {
    EXPECT_EQ(PierwszyDzienMiesiaca(2016, 2), dayNumber(2016, 2, 1));
    EXPECT_EQ(PierwszyDzienMiesiaca(2019, 12), dayNumber(2019, 12, 1));
    EXPECT_EQ(PierwszyDzienKwartalu(2016, 1), dayNumber(2016, 1, 1));
    EXPECT_EQ(PierwszyDzienKwartalu(2016, 4), dayNumber(2016, 10, 1));
    // Out of range rolls over as DATE does: month 13 is January of the next year.
    EXPECT_EQ(PierwszyDzienMiesiaca(2016, 13), dayNumber(2017, 1, 1));
    auto pierwszyKwartalu = host::bind<Long(Short, Byte)>("PierwszyDzienKwartalu");
    EXPECT_EQ(pierwszyKwartalu(2016, 4), dayNumber(2016, 10, 1));
    EXPECT_EQ(host::bind<Long(Short, Byte)>("PierwszyDzienMiesiaca")(2016, 3), dayNumber(2016, 3, 1));
}
