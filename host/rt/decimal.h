#pragma once
// Exact fixed-point decimal: a 128-bit mantissa and a scale (value = mantissa * 10^-scale).
// Money never goes through double: sums and products are exact, and rounding happens only at the
// named operations below (round half away from zero, truncate toward zero, up to a whole unit).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class Decimal {
public:
    using Int = __int128;
    static constexpr int MaxScale = 18;
    // Significant digits of a number read from text (the mantissa holds 38).
    static constexpr int MaxDigits = 36;

    constexpr Decimal() = default;
    constexpr Decimal(int v) : m_(v), s_(0) {}
    constexpr Decimal(long v) : m_(v), s_(0) {}
    constexpr Decimal(long long v) : m_(v), s_(0) {}
    constexpr Decimal(unsigned v) : m_(v), s_(0) {}
    constexpr Decimal(unsigned long v) : m_(v), s_(0) {}
    static constexpr Decimal raw(Int mantissa, int scale) { Decimal d; d.m_ = mantissa; d.s_ = scale; return d; }

    // "12.34", "-0.5", "+7", "1e3" are accepted; blanks around are ignored; anything else is nullopt.
    // Decimals beyond MaxScale are rounded; a text whose value leaves the exact range is nullopt,
    // never a wrapped or zero amount: more than MaxDigits whole digits (1e39), or a non-zero value
    // that rounds to nothing (1e-200). NaN and infinity spellings are no numbers.
    static std::optional<Decimal> parse(std::string_view text);
    // A text as the host database converts it to DECIMAL: as parse, but exponent notation is no
    // number ("1e2" is not 100). For amounts and rates typed or imported as text.
    static std::optional<Decimal> parsePlain(std::string_view text);
    // Parse or throw std::invalid_argument (for literals in code and tests).
    static Decimal of(std::string_view text);
    // The decimal nearest to a binary double, via its shortest round-trip text, then rounded to
    // `scale` places. Removes binary noise of values stored as floating point. NaN reads as 0;
    // an infinity or a magnitude of 1e36 or more throws std::overflow_error("decimal overflow").
    static Decimal fromDouble(double v, int scale = 6);

    Int mantissa() const { return m_; }
    int scale() const { return s_; }
    int sign() const { return m_ > 0 ? 1 : (m_ < 0 ? -1 : 0); }
    bool isZero() const { return m_ == 0; }

    // Named rounding points.
    Decimal round(int places) const;       // half away from zero
    Decimal truncate(int places) const;    // toward zero
    Decimal ceilAway(int places) const;    // away from zero when anything is cut off (raise to next unit)
    Decimal roundWhole() const { return round(0); }
    Decimal truncateWhole() const { return truncate(0); }
    // Scale set exactly to `places` (rounding half away from zero when it shrinks).
    Decimal rescale(int places) const;
    // Trailing fractional zeros removed.
    Decimal normalized() const;

    // Whether a DECIMAL(precision, scale) column holds the value (rounded to `scale` places).
    bool fits(int precision, int scale) const;

    // Sums, differences, rescaling and division that would leave the 128-bit mantissa throw
    // std::overflow_error("decimal overflow").
    // Division rounded half away from zero to `places` decimals. Throws std::domain_error on /0.
    Decimal div(const Decimal& by, int places) const;

    Decimal operator-() const { return raw(-m_, s_); }
    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    Decimal abs() const { return m_ < 0 ? -*this : *this; }

    bool operator==(const Decimal& o) const { return compare(o) == 0; }
    std::strong_ordering operator<=>(const Decimal& o) const {
        int c = compare(o);
        return c < 0 ? std::strong_ordering::less : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

    // Text with exactly the held scale ("12.30"); toString(n) rounds to n places first.
    std::string toString() const;
    std::string toString(int places) const { return rescale(places).toString(); }
    // The plain amount text of official files: no trailing fractional zeros, a point only before
    // a non-zero fraction, "-" for negatives, no grouping (1234.00 -> "1234", -7.05 -> "-7.05").
    std::string toPlainString() const { return normalized().toString(); }
    double toDouble() const;
    // Integer part (toward zero); saturates at the int64 range.
    std::int64_t toInt64() const;
    bool fitsInt64() const;
    // The value as an integer when it is whole and within the int64 range; else nullopt.
    std::optional<std::int64_t> wholeInt64() const;

private:
    int compare(const Decimal& o) const;
    Int m_ = 0;
    int s_ = 0;
};

std::string to_string(const Decimal& d);

}  // namespace host

using host::Decimal;
