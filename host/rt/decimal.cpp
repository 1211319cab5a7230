#include "host/rt/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace host {
namespace {

using Int = Decimal::Int;

// 10^n for n in 0..38, the powers that a 128-bit mantissa holds; beyond is an overflow.
Int pow10(int n) {
    static const auto table = [] {
        std::array<Int, 39> t{};
        t[0] = 1;
        for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
        return t;
    }();
    if (n < 0 || n >= (int)table.size()) throw std::overflow_error("decimal overflow");
    return table[size_t(n)];
}

// a * 10^n, or std::overflow_error: a wrapped amount is never a result.
Int shifted(Int a, int n) {
    if (n == 0 || a == 0) return a;
    Int r;
    // Below 2^63 a shift of up to 18 places cannot leave the 128 bits: the common case is one multiply.
    if (n <= 18 && a > -((Int)1 << 63) && a < ((Int)1 << 63)) return a * pow10(n);
    if (__builtin_mul_overflow(a, pow10(n), &r)) throw std::overflow_error("decimal overflow");
    return r;
}

// Divide rounding half away from zero.
Int divRoundHalfAway(Int a, Int b) {
    Int q = a / b, r = a % b;
    if (r != 0) {
        Int twice = r < 0 ? -r : r;
        Int bb = b < 0 ? -b : b;
        if (twice >= bb - twice) q += ((a < 0) != (b < 0)) ? -1 : 1;
    }
    return q;
}

// Bring two operands to one scale; the result is exact (the larger scale wins) or an overflow.
void align(Int& a, int sa, Int& b, int sb, int& s) {
    if (sa < sb) { a = shifted(a, sb - sa); s = sb; }
    else { b = shifted(b, sa - sb); s = sa; }
}

int digitCount(Int v) {
    int n = 1;
    while (v >= 10 || v <= -10) { v /= 10; ++n; }
    return n;
}

}  // namespace

std::optional<Decimal> Decimal::parse(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\0')) t.remove_suffix(1);
    if (t.empty()) return std::nullopt;
    bool neg = false;
    if (t.front() == '+' || t.front() == '-') { neg = t.front() == '-'; t.remove_prefix(1); }
    Int m = 0;
    int scale = 0, digits = 0;
    bool point = false;
    size_t i = 0;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            if (digits < MaxDigits) { m = m * 10 + (c - '0'); if (m != 0 || point) ++digits; if (point) ++scale; }
            else if (!point) return std::nullopt;  // too large
        } else if (c == '.' && !point) {
            point = true;
        } else break;
    }
    if (i == 0 || (i == 1 && point)) return std::nullopt;
    int exp = 0;
    if (i < t.size()) {
        if (t[i] != 'e' && t[i] != 'E') return std::nullopt;
        auto rest = t.substr(i + 1);
        if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
        auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), exp);
        if (ec != std::errc() || p != rest.data() + rest.size()) return std::nullopt;
    }
    long long s = (long long)scale - exp;
    if (m == 0) return raw(0, (int)std::clamp(s, 0LL, (long long)MaxScale));
    if (s < 0) {
        // The exponent adds whole digits: no more of them than a written number may have.
        if (digitCount(m) - s > MaxDigits) return std::nullopt;
        m *= pow10(int(-s));
        s = 0;
    }
    if (s > MaxScale) {
        // Finer than the finest unit: rounded to it, and a value that rounds to nothing is no
        // value here (1e-200 is not zero).
        if (s - MaxScale > MaxDigits) return std::nullopt;
        m = divRoundHalfAway(m, pow10(int(s - MaxScale)));
        if (m == 0) return std::nullopt;
        s = MaxScale;
    }
    return raw(neg ? -m : m, int(s));
}

std::optional<Decimal> Decimal::parsePlain(std::string_view text) {
    if (text.find_first_of("eE") != std::string_view::npos) return std::nullopt;
    return parse(text);
}

Decimal Decimal::of(std::string_view text) {
    auto d = parse(text);
    if (!d) throw std::invalid_argument("not a decimal: " + std::string(text));
    return *d;
}

Decimal Decimal::fromDouble(double v, int scale) {
    if (std::isnan(v)) return Decimal{};
    if (std::isinf(v) || std::fabs(v) >= 1e36) throw std::overflow_error("decimal overflow");
    // An amount in grosze, as most stored doubles are, without its text: when the decimal of two
    // places m/100 reads back as this very double, it is the shortest text's value too (below
    // 1e11 a double's neighbours lie far closer than a grosz, so no other decimal of two places
    // or fewer reads back as it).
    if (std::fabs(v) < 1e11) {
        const long long m = std::llround(v * 100);
        if (double(m) / 100 == v) return raw(m, 2).normalized().round(scale);
    }
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return Decimal{};
    auto d = parse(std::string_view(buf, p - buf));
    // Only a value below the finest unit fails to read: rounded to `scale` places it is zero.
    return d ? d->round(scale) : Decimal{};
}

Decimal Decimal::round(int places) const {
    if (places >= s_) return *this;
    return raw(divRoundHalfAway(m_, pow10(s_ - places)), places);
}

Decimal Decimal::truncate(int places) const {
    if (places >= s_) return *this;
    return raw(m_ / pow10(s_ - places), places);
}

Decimal Decimal::ceilAway(int places) const {
    if (places >= s_) return *this;
    Int p = pow10(s_ - places);
    Int q = m_ / p;
    if (m_ % p != 0) q += m_ < 0 ? -1 : 1;
    return raw(q, places);
}

Decimal Decimal::rescale(int places) const {
    if (places < s_) return round(places);
    return raw(shifted(m_, places - s_), places);
}

Decimal Decimal::normalized() const {
    Decimal d = *this;
    while (d.s_ > 0 && d.m_ % 10 == 0) { d.m_ /= 10; --d.s_; }
    return d;
}

Decimal Decimal::div(const Decimal& by, int places) const {
    if (by.m_ == 0) throw std::domain_error("decimal division by zero");
    // (m1 / 10^s1) / (m2 / 10^s2) = m1 * 10^(s2 - s1) / m2; keep `places` digits.
    Decimal a = normalized(), b = by.normalized();
    int shift = places + b.s_ - a.s_;
    Int num = a.m_, den = b.m_;
    if (shift >= 0) num = shifted(num, shift);
    else den = shifted(den, -shift);
    return raw(divRoundHalfAway(num, den), places);
}

Decimal Decimal::operator+(const Decimal& o) const {
    Int a = m_, b = o.m_;
    int s;
    align(a, s_, b, o.s_, s);
    Int r;
    if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("decimal overflow");
    return raw(r, s);
}

Decimal Decimal::operator-(const Decimal& o) const { return *this + (-o); }

Decimal Decimal::operator*(const Decimal& o) const {
    Decimal a = *this, b = o;
    Int r;
    if (__builtin_mul_overflow(a.m_, b.m_, &r)) {
        a = a.normalized(); b = b.normalized();
        while (__builtin_mul_overflow(a.m_, b.m_, &r)) {
            // Shed the least significant digit of the finer operand; only reached far beyond money ranges.
            if (a.s_ >= b.s_ && a.s_ > 0) a = a.round(a.s_ - 1);
            else if (b.s_ > 0) b = b.round(b.s_ - 1);
            else throw std::overflow_error("decimal overflow");
        }
    }
    Decimal d = raw(r, a.s_ + b.s_);
    if (d.s_ > MaxScale) d = d.round(MaxScale);
    return d;
}

int Decimal::compare(const Decimal& o) const {
    Int a = m_, b = o.m_;
    try {
        int s;
        align(a, s_, b, o.s_, s);
    } catch (const std::overflow_error&) {
        // The operand brought to the finer scale left the 128 bits, so it is the larger in
        // magnitude: its sign decides.
        const Int big = s_ < o.s_ ? m_ : -o.m_;
        return big > 0 ? 1 : -1;
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::string Decimal::toString() const {
    // Written from the last digit and turned round once: a writer of many amounts (a register
    // file) spent its time moving the digits already written. A 128-bit division is a library
    // call, so the digits of what fits 64 bits come from a 64-bit one.
    using U = unsigned __int128;
    U v = m_ < 0 ? U(0) - U(m_) : U(m_);
    std::string t;
    t.reserve(48);
    while (v > U(std::numeric_limits<std::uint64_t>::max())) {
        t.push_back(char('0' + int(v % 10)));
        v /= 10;
    }
    std::uint64_t w = std::uint64_t(v);
    do { t.push_back(char('0' + int(w % 10))); w /= 10; } while (w != 0);
    if (s_ > 0) {
        while ((int)t.size() <= s_) t.push_back('0');
        t.insert(std::size_t(s_), 1, '.');
    }
    if (m_ < 0) t.push_back('-');
    std::reverse(t.begin(), t.end());
    return t;
}

double Decimal::toDouble() const {
    // A mantissa and a power of ten that are both exact doubles give the correctly rounded
    // quotient in one division, the double the text reads as (most amounts, at two places).
    constexpr Int Exact = Int(1) << 53;
    static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (m_ != 0 && m_ > -Exact && m_ < Exact && s_ >= 0 && s_ < int(std::size(Powers)))
        return double(static_cast<long long>(m_)) / Powers[s_];
    double r = 0;
    std::string s = toString();
    std::from_chars(s.data(), s.data() + s.size(), r);
    return r;
}

bool Decimal::fits(int precision, int scale) const {
    const Decimal r = scale < s_ ? round(scale) : *this;
    if (precision - scale >= 38) return true;
    Int whole = r.m_ / pow10(r.s_);
    if (whole < 0) whole = -whole;
    return whole < pow10(precision - scale);
}

bool Decimal::fitsInt64() const {
    Int q = m_ / pow10(s_);
    return q >= std::numeric_limits<std::int64_t>::min() && q <= std::numeric_limits<std::int64_t>::max();
}

std::optional<std::int64_t> Decimal::wholeInt64() const {
    if (s_ < 0 || s_ > 38)
        return normalized().scale() == 0 && fitsInt64() ? std::optional<std::int64_t>(toInt64()) : std::nullopt;
    // Most amounts fit 64 bits, where the remainder is one machine division.
    constexpr Int Min64 = std::numeric_limits<std::int64_t>::min(), Max64 = std::numeric_limits<std::int64_t>::max();
    if (m_ >= Min64 && m_ <= Max64 && s_ <= 18) {
        const std::int64_t m = std::int64_t(m_), p = std::int64_t(pow10(s_));
        if (m % p != 0) return std::nullopt;
        return m / p;
    }
    const Int p = pow10(s_);
    if (m_ % p != 0) return std::nullopt;
    const Int q = m_ / p;
    if (q < std::numeric_limits<std::int64_t>::min() || q > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
    return std::int64_t(q);
}

std::int64_t Decimal::toInt64() const {
    Int q = m_ / pow10(s_);
    if (q > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (q < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return (std::int64_t)q;
}

std::string to_string(const Decimal& d) { return d.toString(); }

}  // namespace host
