#include "host/rt/decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string_view>
#include <vector>

using host::Decimal;

TEST(Decimal, ParsesAndPrintsWithItsScale) {
    struct Case { const char* in; const char* out; } cases[] = {
        {"12.30", "12.30"}, {"-0.5", "-0.5"}, {"+7", "7"}, {"  3.14 ", "3.14"}, {"1e3", "1000"},
        {"1.5e-2", "0.015"}, {"0.000", "0.000"}, {"1234567890123.45", "1234567890123.45"},
    };
    for (auto& c : cases) EXPECT_EQ(Decimal::of(c.in).toString(), c.out) << c.in;
    for (auto bad : {"", "abc", "1.2.3", "--1", "1,5", "."}) EXPECT_FALSE(Decimal::parse(bad)) << bad;
}

TEST(Decimal, SumsCancelExactly) {
    EXPECT_TRUE((Decimal::of("0.10") + Decimal::of("0.20") - Decimal::of("0.30")).isZero());
    Decimal s;
    for (int i = 0; i < 100000; ++i) s += Decimal::of("0.01");
    EXPECT_EQ(s, Decimal(1000));
    EXPECT_EQ(Decimal::of("9999999999999.99") + Decimal::of("0.01"), Decimal::of("10000000000000"));
}

TEST(Decimal, RoundingPointsAreNamed) {
    struct Case { const char* v; int places; const char* round; const char* trunc; const char* up; } cases[] = {
        {"2.5", 0, "3", "2", "3"},       {"-2.5", 0, "-3", "-2", "-3"},   {"1.005", 2, "1.01", "1.00", "1.01"},
        {"-12.70", 0, "-13", "-12", "-13"}, {"12.49", 0, "12", "12", "13"}, {"0.125", 2, "0.13", "0.12", "0.13"},
        {"7.00", 0, "7", "7", "7"},
    };
    for (auto& c : cases) {
        auto d = Decimal::of(c.v);
        EXPECT_EQ(d.round(c.places), Decimal::of(c.round)) << c.v;
        EXPECT_EQ(d.truncate(c.places), Decimal::of(c.trunc)) << c.v;
        EXPECT_EQ(d.ceilAway(c.places), Decimal::of(c.up)) << c.v;
    }
}

TEST(Decimal, MultiplyIsExactAndDivisionRoundsAtTheStatedPlaces) {
    EXPECT_EQ((Decimal::of("1234567890123.45") * Decimal::of("0.23")).toString(), "283950614728.3935");
    EXPECT_EQ(Decimal(1).div(Decimal(3), 4).toString(), "0.3333");
    EXPECT_EQ(Decimal(2).div(Decimal(3), 2).toString(), "0.67");
    EXPECT_EQ(Decimal(-2).div(Decimal(3), 2).toString(), "-0.67");
    EXPECT_EQ(Decimal::of("100.00").div(Decimal::of("0.08"), 2).toString(), "1250.00");
    EXPECT_THROW(Decimal(1).div(Decimal(), 2), std::domain_error);
}

TEST(Decimal, FromDoubleRemovesBinaryNoise) {
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2, 2).toString(), "0.30");
    EXPECT_EQ(Decimal::fromDouble(1234567890123.45, 2).toString(), "1234567890123.45");
    EXPECT_EQ(Decimal::fromDouble(1.005, 2).toString(), "1.01");   // shortest text of the double is 1.005
    EXPECT_EQ(Decimal::fromDouble(-0.5, 0).toString(), "-1");
}

// The decimal of a double is its shortest text's, to the mantissa and the scale, whether the
// double holds grosze (read without its text) or not.
TEST(Decimal, FromDoubleIsTheShortestTextsDecimal) {
    auto zTekstu = [](double v, int scale) {
        char buf[64];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
        auto d = Decimal::parse(std::string_view(buf, std::size_t(p - buf)));
        return d ? d->round(scale) : Decimal{};
    };
    std::vector<double> wartosci = {0.0, -0.0, 0.01, -0.01, 0.1, 0.3, 0.1 + 0.2, 1.005, 100.25, 123.0, 2.5, -7.05,
                                    99999999999.99, 1e11 - 0.01, 1e11, 1e11 + 0.5, 123456789.12, 0.001, 5e-324,
                                    1234567890123.45, 0.125, 19.999999999, -0.5};
    std::mt19937_64 los(124);
    for (int i = 0; i < 20000; ++i) {
        const long long grosze = (long long)(los() % 20'000'000'000ULL) - 10'000'000'000LL;
        wartosci.push_back(double(grosze) / 100);
        wartosci.push_back(double(grosze) / 1000);
        wartosci.push_back(double(grosze % 100000) * 0.23);
    }
    for (double v : wartosci)
        for (int scale : {0, 2, 6, 9}) {
            const Decimal d = Decimal::fromDouble(v, scale), t = zTekstu(v, scale);
            ASSERT_TRUE(d.mantissa() == t.mantissa() && d.scale() == t.scale())
                << v << " at " << scale << ": " << d.toString() << " against " << t.toString();
        }
}

TEST(Decimal, ComparesAcrossScales) {
    EXPECT_EQ(Decimal::of("1.50"), Decimal::of("1.5"));
    EXPECT_LT(Decimal::of("-0.01"), Decimal());
    EXPECT_GT(Decimal::of("10"), Decimal::of("9.999"));
    EXPECT_EQ(Decimal::of("12.345").toInt64(), 12);
    EXPECT_EQ(Decimal::of("-12.345").toInt64(), -12);
}

TEST(Decimal, PlainAmountText) {
    struct { const char* in; const char* out; } cases[] = {
        {"1234.00", "1234"}, {"12.50", "12.5"}, {"-7.05", "-7.05"}, {"0.00", "0"}, {"-0.00", "0"},
        {"1500.5", "1500.5"}, {"-20.00", "-20"}, {"0.10", "0.1"}, {"100", "100"}, {"9999999999999.99", "9999999999999.99"},
    };
    for (auto& c : cases) EXPECT_EQ(Decimal::of(c.in).toPlainString(), c.out) << c.in;
}

// Texts outside the exact range are no numbers: never a wrapped, a zero or a signal. Exponents
// inside it read exactly; decimals beyond the finest unit round to it.
TEST(Decimal, TextsOutsideTheExactRangeAreRefused) {
    struct Case { const char* in; const char* out; } read[] = {
        {"1e35", "100000000000000000000000000000000000"}, {"-1.5e3", "-1500"}, {"1E+2", "100"},
        {"1e-18", "0.000000000000000001"}, {"5e-19", "0.000000000000000001"}, {"0e-200", "0.000000000000000000"},
        {"0e999", "0"}, {"123.45e-2", "1.2345"}, {"0.1234567890123456789", "0.123456789012345679"},
        {"999999999999999999999999999999999999", "999999999999999999999999999999999999"},
    };
    for (auto& c : read) {
        auto d = Decimal::parse(c.in);
        ASSERT_TRUE(d) << c.in;
        EXPECT_EQ(d->toString(), c.out) << c.in;
    }
    for (auto bad : {"1e36", "1e39", "-1e39", "1e300", "1e-200", "-1e-200", "4e-19", "1e-19", "0.0000000000000000001",
                     "1e2147483647", "1e-2147483648", "1e99999999999", "1e", "1e+", "e5", "nan", "NaN", "-nan", "inf",
                     "-inf", "Infinity", "1e39.5", "1000000000000000000000000000000000000"})
        EXPECT_FALSE(Decimal::parse(bad)) << bad;
    // The host database's conversion to DECIMAL knows no exponent.
    for (auto plain : {"1e2", "1E2", "0e0", "2.5e-1"}) EXPECT_FALSE(Decimal::parsePlain(plain)) << plain;
    EXPECT_EQ(Decimal::parsePlain(" -12.50 ")->toString(), "-12.50");
}

TEST(Decimal, ArithmeticBeyondTheMantissaIsAnOverflow) {
    const Decimal big = *Decimal::parse("1e35");
    const Decimal fine = Decimal::of("0.000000000000000001");
    EXPECT_THROW(big + fine, std::overflow_error);
    EXPECT_THROW(big.rescale(18), std::overflow_error);
    EXPECT_THROW(big * big, std::overflow_error);
    EXPECT_THROW(big.div(fine, 2), std::overflow_error);
    EXPECT_THROW(Decimal::raw(((Decimal::Int)1 << 126), 0) + Decimal::raw(((Decimal::Int)1 << 126), 0), std::overflow_error);
    // Comparing still answers where aligning the scales would overflow.
    EXPECT_GT(big, fine);
    EXPECT_LT(-big, fine);
    EXPECT_LT(fine, big);
    EXPECT_GT(fine, -big);
    EXPECT_THROW(Decimal::fromDouble(1e39), std::overflow_error);
    EXPECT_THROW(Decimal::fromDouble(1e300), std::overflow_error);
    EXPECT_THROW(Decimal::fromDouble(-HUGE_VAL), std::overflow_error);
    EXPECT_EQ(Decimal::fromDouble(1e-200, 6).toString(), "0");
    EXPECT_EQ(Decimal::fromDouble(1e35, 2), big);
}

TEST(Decimal, FitsAColumnOfItsPrecisionAndScale) {
    struct Case { const char* v; int p, s; bool fits; } cases[] = {
        {"9999999999999.99", 15, 2, true},  {"-9999999999999.99", 15, 2, true}, {"10000000000000", 15, 2, false},
        {"9999999999999.995", 15, 2, false}, {"12345678901234567.89", 15, 2, false}, {"999.99", 5, 2, true},
        {"1000", 5, 2, false},               {"0.001", 5, 2, true},
    };
    for (auto& c : cases) EXPECT_EQ(Decimal::of(c.v).fits(c.p, c.s), c.fits) << c.v;
}
