#include "host/rt/date.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace host;

namespace {

// Restores the real TODAY whatever a test does.
struct TodayOverrideTest : ::testing::Test {
    void TearDown() override { clearToday(); }
};


TEST(Date, DayNumbersArePinned) {
    struct Case { int y, m, d; Long day; };
    const Case cases[] = {
        {1800, 12, 28, 0},  {1801, 1, 1, 4},      {1990, 1, 1, 69035}, {2020, 10, 1, 80266},
        {2000, 2, 29, 72746}, {2016, 12, 31, 78896},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dayNumber(c.y, c.m, c.d), c.day) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(calendarDate(c.day), (YearMonthDay{c.y, c.m, c.d})) << c.day;
    }
}

TEST(Date, RoundTripOverManyYears) {
    for (Long day = 0; day < dayNumber(2101, 1, 1); day += 13) {
        YearMonthDay d = calendarDate(day);
        ASSERT_TRUE(isValidDate(d.year, d.month, d.day)) << day;
        ASSERT_EQ(dayNumber(d.year, d.month, d.day), day);
    }
}

TEST(Date, Validity) {
    EXPECT_TRUE(isValidDate(2016, 2, 29));
    EXPECT_FALSE(isValidDate(2015, 2, 29));
    EXPECT_TRUE(isValidDate(2000, 2, 29));
    EXPECT_FALSE(isValidDate(1900, 2, 29));
    EXPECT_FALSE(isValidDate(2020, 13, 1));
    EXPECT_FALSE(isValidDate(2020, 0, 1));
    EXPECT_FALSE(isValidDate(2020, 4, 31));
    EXPECT_FALSE(isValidDate(2020, 4, 0));
}

TEST(Date, DateFunctionRollsOverOutOfRangeParts) {
    EXPECT_EQ(DATE(13, 1, 2016), dayNumber(2017, 1, 1));
    EXPECT_EQ(DATE(0, 1, 2016), dayNumber(2015, 12, 1));
    EXPECT_EQ(DATE(3, 0, 2016), dayNumber(2016, 2, 29));
    EXPECT_EQ(DATE(2, 30, 2015), dayNumber(2015, 3, 2));
    EXPECT_EQ(DATE(25, 1, 2016), dayNumber(2018, 1, 1));
    EXPECT_EQ(DATE(-11, 1, 2016), dayNumber(2015, 1, 1));
}

TEST(Date, PartsAndDayOfWeek) {
    Long d = dayNumber(2020, 10, 1);
    EXPECT_EQ(YEAR(d), 2020);
    EXPECT_EQ(MONTH(d), 10);
    EXPECT_EQ(DAY(d), 1);
    EXPECT_EQ(dayOfWeek(d), 4);                       // a Thursday
    EXPECT_EQ(dayOfWeek(dayNumber(1990, 1, 1)), 1);   // a Monday
    EXPECT_EQ(dayOfWeek(0), 0);                       // 28 December 1800 was a Sunday
}

TEST(Date, MonthAndQuarterHelpers) {
    EXPECT_EQ(firstDayOfMonth(2016, 2), dayNumber(2016, 2, 1));
    EXPECT_EQ(lastDayOfMonth(2016, 2), dayNumber(2016, 2, 29));
    EXPECT_EQ(lastDayOfMonth(2015, 2), dayNumber(2015, 2, 28));
    EXPECT_EQ(lastDayOfMonth(2019, 12), dayNumber(2019, 12, 31));
    const int quarters[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(quarterOfMonth(m), quarters[m - 1]) << m;
    EXPECT_EQ(firstDayOfQuarter(2016, 1), dayNumber(2016, 1, 1));
    EXPECT_EQ(lastDayOfQuarter(2016, 1), dayNumber(2016, 3, 31));
    EXPECT_EQ(firstDayOfQuarter(2016, 4), dayNumber(2016, 10, 1));
    EXPECT_EQ(lastDayOfQuarter(2016, 4), dayNumber(2016, 12, 31));
}

TEST(Date, AddMonthsKeepsTheDayOrTakesTheLastOne) {
    EXPECT_EQ(addMonths(dayNumber(2016, 1, 31), 1), dayNumber(2016, 2, 29));
    EXPECT_EQ(addMonths(dayNumber(2015, 1, 31), 1), dayNumber(2015, 2, 28));
    EXPECT_EQ(addMonths(dayNumber(2016, 11, 15), 3), dayNumber(2017, 2, 15));
    EXPECT_EQ(addMonths(dayNumber(2016, 3, 31), -1), dayNumber(2016, 2, 29));
    EXPECT_EQ(addMonths(dayNumber(2016, 1, 10), -13), dayNumber(2014, 12, 10));
}

TEST(Date, IsoTextRoundTripAndRejects) {
    EXPECT_EQ(formatIsoDate(80266), "2020-10-01");
    EXPECT_EQ(formatIsoDate(4), "1801-01-01");
    EXPECT_EQ(parseIsoDate("2020-10-01"), 80266);
    EXPECT_EQ(parseIsoDate(" 1990-01-01 "), 69035);
    for (const char* bad : {"", "2020-1-01", "2020/10/01", "2015-02-29", "2020-13-01", "20201001", "2020-10-0x"})
        EXPECT_FALSE(parseIsoDate(bad).has_value()) << bad;
}

TEST(Time, TimeOfDayIsHundredthsPlusOne) {
    EXPECT_EQ(timeOfDay(0, 0, 0), 1);
    EXPECT_EQ(timeOfDay(23, 59, 59, 99), HundredthsPerDay);
    EXPECT_EQ(timeOfDay(12, 30, 15, 50), 4501551);
    Long now = CLOCK();
    EXPECT_GE(now, 1);
    EXPECT_LE(now, HundredthsPerDay);
}

TEST(Time, TimeStampEpochAndParts) {
    EXPECT_EQ(TIMESTAMP(69035, 1), 0);
    EXPECT_EQ(TIMESTAMP(69036, timeOfDay(0, 0, 1)), 86401);
    Long ts = TIMESTAMP(80266, timeOfDay(13, 45, 30, 99));
    EXPECT_EQ(TSDATE(ts), 80266);
    EXPECT_EQ(TSTIME(ts), timeOfDay(13, 45, 30));   // a stamp keeps whole seconds
    // Before the epoch the date still comes out right.
    Long early = TIMESTAMP(69034, timeOfDay(23, 0, 0));
    EXPECT_LT(early, 0);
    EXPECT_EQ(TSDATE(early), 69034);
    EXPECT_EQ(TSTIME(early), timeOfDay(23, 0, 0));
}

TEST_F(TodayOverrideTest, OverrideDrivesTodayAndTimeStamp) {
    setToday(80266);
    EXPECT_EQ(TODAY(), 80266);
    EXPECT_EQ(TSDATE(TIMESTAMP()), 80266);
    EXPECT_EQ(TSDATE(TIMESTAMP(0, timeOfDay(8, 0, 0))), 80266);
    clearToday();
    EXPECT_GT(TODAY(), dayNumber(2020, 1, 1));
}

TEST_F(TodayOverrideTest, OverrideIsSeenByOtherThreads) {
    setToday(69035);
    std::vector<Long> seen(4);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = TODAY(); });
    for (auto& t : threads) t.join();
    for (Long d : seen) EXPECT_EQ(d, 69035);
}

}  // namespace
