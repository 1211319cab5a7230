#include "host/rt/picture.h"

#include <gtest/gtest.h>

#include "host/rt/date.h"

using namespace host;

namespace {

Decimal D(const char* text) { return Decimal::of(text); }

}  // namespace

TEST(Picture, NumbersOfTheWindows) {
    struct Case { const char* value; const char* picture; const char* expected; };
    const Case cases[] = {
        {"1234.56", "@n-21.2", "              1234.56"},
        {"-1234.56", "@n-21.2", "             -1234.56"},
        {"0", "@n-21.2", "                 0.00"},
        {"0", "@n-18.2b", "                  "},
        {"0.004", "@n-18.2b", "                  "},          // shown as zero, so blank
        {"0.005", "@n-18.2b", "              0.01"},
        {"12.5", "@n-15", "             13"},
        {"-12.5", "@n-15", "            -13"},                 // half away from zero
        {"-0.004", "@n-15.2", "           0.00"},              // no negative zero
        {"7", "@n04", "0007"},
        {"2020", "@n04", "2020"},
        {"5", "@n02", "05"},
        {"-5", "@n-04", "-005"},
        {"12345", "@n5", "12345"},
        {"23", "@n4~%~", "  23%"},
        {"8.5", "@n7.2~%~", "   8.50%"},
        {"1234567.891", "@n-15,.2", "   1,234,567.89"},
        {"-1234567", "@n-12_", "  -1 234 567"},
        {"999", "@n-5,", "  999"},
        {"1000", "@n-5,", "1,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FORMAT(D(c.value), c.picture), c.expected) << c.value << " " << c.picture;
}

TEST(Picture, ValueThatDoesNotFitShowsHashes) {
    EXPECT_EQ(FORMAT(D("123456"), "@n5"), "#####");
    EXPECT_EQ(FORMAT(D("-12345"), "@n-5"), "#####");
    EXPECT_EQ(FORMAT(D("99.995"), "@n5.2"), "#####");         // rounds to 100.00
    EXPECT_EQ(FORMAT(D("99.994"), "@n5.2"), "99.99");
    EXPECT_EQ(FORMAT(D("12345"), "@n04"), "####");
    EXPECT_EQ(FORMAT(D("1000"), "@n4~%~"), "1000%");
}

TEST(Picture, NegativeValueKeepsItsSignWithoutASignedPicture) {
    EXPECT_EQ(FORMAT(D("-3"), "@n5"), "   -3");
}

TEST(Picture, IntegersAndLargeAmounts) {
    EXPECT_EQ(FORMAT(2020, "@n04"), "2020");
    EXPECT_EQ(FORMAT(Short(7), "@n02"), "07");
    EXPECT_EQ(FORMAT(Long(-42), "@n-7"), "    -42");
    EXPECT_EQ(FORMAT(5, "@n-21.2"), "                 5.00");
    EXPECT_EQ(FORMAT(D("9999999999999.99"), "@n-21.2"), "     9999999999999.99");
    EXPECT_EQ(FORMAT(D("-99999999999999.99"), "@n-18.2b"), "-99999999999999.99");   // exactly the width
    EXPECT_EQ(FORMAT(D("-999999999999999.99"), "@n-18.2b"), std::string(18, '#'));
}

TEST(Picture, Texts) {
    EXPECT_EQ(FORMAT("abc", "@s5"), "abc  ");
    EXPECT_EQ(FORMAT("zażółć gęślą", "@s6"), "zażółć");      // characters, not bytes
    EXPECT_EQ(FORMAT("", "@s3"), "   ");
    EXPECT_EQ(FORMAT(D("12.50"), "@s8"), "12.50   ");
    EXPECT_EQ(FORMAT("12.345", "@n-10.2"), "     12.35");
}

TEST(Picture, Dates) {
    EXPECT_EQ(FORMAT(80266, "@d17"), "01.10.2020");
    EXPECT_EQ(FORMAT(Long(69035), "@D17B"), "01.01.1990");
    EXPECT_EQ(FORMAT(0, "@D17B"), "          ");
    EXPECT_EQ(FORMAT(0, "@d17"), "28.12.1800");
    EXPECT_EQ(FORMAT(dayNumber(2016, 2, 29), "@d17b"), "29.02.2016");
    // Day, month, year with the picture's separator; a leading 0 keeps the day two digits.
    const Long piaty = dayNumber(2026, 3, 5);
    EXPECT_EQ(FORMAT(piaty, "@D06-B"), "05-03-2026");
    EXPECT_EQ(FORMAT(piaty, "@D6-"), " 5-03-2026");
    EXPECT_EQ(FORMAT(piaty, "@d06"), "05/03/2026");
    EXPECT_EQ(FORMAT(piaty, "@d06."), "05.03.2026");
    EXPECT_EQ(FORMAT(piaty, "@d06_"), "05 03 2026");
    EXPECT_EQ(FORMAT(0, "@D06-B"), "          ");
    EXPECT_EQ(FORMAT("82535", "@D06-B"), FORMAT(82535, "@d06-"));
}

TEST(Picture, Patterns) {
    EXPECT_EQ(FORMAT(1234, "@P##-###P"), "01-234");
    EXPECT_EQ(FORMAT(12, "@P<<<#P"), "  12");
    EXPECT_EQ(FORMAT(0, "@P##P"), "00");
    EXPECT_EQ(FORMAT(0, "@P##PB"), "  ");
    // A text is read as a number: a list column of kind texts under "@P_PB" shows nothing.
    EXPECT_EQ(FORMAT("VAT-7", "@P_PB"), " ");
    EXPECT_EQ(FORMAT("VAT-7", "@P_P"), "_");
    EXPECT_EQ(FORMAT(D("5"), "@P_PB"), "_");
    EXPECT_EQ(FORMAT(D("5"), "@P##Px"), "5");  // no pattern picture: plain text
}

TEST(Picture, UnknownPictureGivesPlainText) {
    for (const char* pic : {"", "@x5", "@n", "@n-", "@n~%", "@n5q", "@d5", "@d6x", "@s", "n04"})
        EXPECT_EQ(FORMAT(D("12.5"), pic), "12.5") << pic;
    EXPECT_EQ(FORMAT("abc", "@q"), "abc");
}

TEST(Picture, DeformatNumbers) {
    struct Case { const char* text; const char* picture; const char* expected; };
    const Case cases[] = {
        {"1234.56", "@n-21.2", "1234.56"},
        {"  1234,56 ", "@n-21.2", "1234.56"},          // Polish decimal comma
        {"1 234,5", "@n-21.2", "1234.50"},
        {"-12.345", "@n-21.2", "-12.35"},
        {"12.345-", "@n-21.2", "-12.35"},
        {"+7", "@n5", "7"},
        {"", "@n-18.2b", "0.00"},
        {"   ", "@n04", "0"},
        {"1,234,567.89", "@n-15,.2", "1234567.89"},
        {"23 %", "@n4~%~", "23"},
        {"0007", "@n04", "7"},
    };
    for (const auto& c : cases) {
        auto v = DEFORMAT(c.text, c.picture);
        ASSERT_TRUE(v.has_value()) << c.text << " " << c.picture;
        EXPECT_EQ(v->toString(), c.expected) << c.text << " " << c.picture;
    }
}

TEST(Picture, DeformatRefusesWhatThePictureCannotHold) {
    struct Case { const char* text; const char* picture; };
    const Case cases[] = {
        {"abc", "@n-21.2"}, {"12a", "@n-21.2"}, {"1e3", "@n-21.2"}, {"1.2.3", "@n-21.2"},
        {"1,234.56", "@n-21.2"},     // a comma is the decimal point here, so two points
        {"-5", "@n5"},               // no sign in the picture
        {"123456", "@n5"},           // too wide
        {"--5", "@n-5"}, {"-", "@n-5"}, {".", "@n-5.2"},
        {"12", "@s10"}, {"12", "@x"},
    };
    for (const auto& c : cases) EXPECT_FALSE(DEFORMAT(c.text, c.picture).has_value()) << c.text << " " << c.picture;
}

TEST(Picture, DeformatDates) {
    EXPECT_EQ(DEFORMAT("01.10.2020", "@d17"), Decimal(80266));
    EXPECT_EQ(DEFORMAT(" 1.1.1990 ", "@D17B"), Decimal(69035));
    EXPECT_EQ(DEFORMAT("2020-10-01", "@d17"), Decimal(80266));
    EXPECT_EQ(DEFORMAT("", "@d17"), Decimal(0));
    for (const char* bad : {"31.02.2020", "1.1.90", "01-10-2020", "01.10.2020x", "001.10.2020"})
        EXPECT_FALSE(DEFORMAT(bad, "@d17").has_value()) << bad;
    // A picture with its own separator reads its own form back, and the usual ones.
    for (const char* text : {"01-10-2020", "1-10-2020", "01.10.2020", "2020-10-01"})
        EXPECT_EQ(DEFORMAT(text, "@D06-B"), Decimal(80266)) << text;
    EXPECT_EQ(DEFORMAT("", "@D06-B"), Decimal(0));
    for (const char* bad : {"01/10/2020", "31-02-2020", "01-10-20"}) EXPECT_FALSE(DEFORMAT(bad, "@D06-B").has_value()) << bad;
}

TEST(Picture, FormatThenDeformatRoundTrips) {
    for (const char* v : {"0.00", "1.00", "-1.00", "1234567.89", "-0.01", "9999999999999.99"}) {
        for (const char* pic : {"@n-21.2", "@n-18.2b", "@n-21,.2", "@n-21_.2"}) {
            auto back = DEFORMAT(FORMAT(D(v), pic), pic);
            ASSERT_TRUE(back.has_value()) << v << " " << pic;
            EXPECT_EQ(*back, D(v)) << v << " " << pic;
        }
    }
}

TEST(Picture, UstawFormatIsIdentity) {
    EXPECT_EQ(USTAWFORMAT("@n-21.2"), "@n-21.2");
    EXPECT_EQ(USTAWFORMAT("@n4~%~"), "@n4~%~");
}
