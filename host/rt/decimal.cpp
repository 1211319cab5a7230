#include "host/rt/decimal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace host {
namespace {

using Int = Decimal::Int;

Int pow10(int n) {
    Int r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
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

// Bring two operands to one scale; the result is exact (the larger scale wins).
void align(Int& a, int sa, Int& b, int sb, int& s) {
    if (sa < sb) { a *= pow10(sb - sa); s = sb; }
    else { b *= pow10(sa - sb); s = sa; }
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
            if (digits < 36) { m = m * 10 + (c - '0'); if (m != 0 || point) ++digits; if (point) ++scale; }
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
    scale -= exp;
    while (scale < 0) { m *= 10; ++scale; }
    Decimal d = raw(neg ? -m : m, scale);
    if (scale > MaxScale) d = d.round(MaxScale);
    return d;
}

Decimal Decimal::of(std::string_view text) {
    auto d = parse(text);
    if (!d) throw std::invalid_argument("not a decimal: " + std::string(text));
    return *d;
}

Decimal Decimal::fromDouble(double v, int scale) {
    if (!std::isfinite(v)) return Decimal{};
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return Decimal{};
    auto d = parse(std::string_view(buf, p - buf));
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
    return raw(m_ * pow10(places - s_), places);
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
    if (shift >= 0) num *= pow10(shift);
    else den *= pow10(-shift);
    return raw(divRoundHalfAway(num, den), places);
}

Decimal Decimal::operator+(const Decimal& o) const {
    Int a = m_, b = o.m_;
    int s;
    align(a, s_, b, o.s_, s);
    return raw(a + b, s);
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
    int s;
    align(a, s_, b, o.s_, s);
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::string Decimal::toString() const {
    Int v = m_ < 0 ? -m_ : m_;
    std::string digits;
    do { digits.insert(digits.begin(), char('0' + int(v % 10))); v /= 10; } while (v != 0);
    if (s_ > 0) {
        if ((int)digits.size() <= s_) digits.insert(0, std::string(s_ - digits.size() + 1, '0'));
        digits.insert(digits.size() - s_, ".");
    }
    if (m_ < 0) digits.insert(0, "-");
    return digits;
}

double Decimal::toDouble() const {
    double r = 0;
    std::string s = toString();
    std::from_chars(s.data(), s.data() + s.size(), r);
    return r;
}

bool Decimal::fitsInt64() const {
    Int q = m_ / pow10(s_);
    return q >= std::numeric_limits<std::int64_t>::min() && q <= std::numeric_limits<std::int64_t>::max();
}

std::int64_t Decimal::toInt64() const {
    Int q = m_ / pow10(s_);
    if (q > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (q < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return (std::int64_t)q;
}

std::string to_string(const Decimal& d) { return d.toString(); }

}  // namespace host
