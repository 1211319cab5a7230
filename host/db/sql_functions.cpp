#include "host/db/sql_functions.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "host/rt/date.h"
#include "host/rt/decimal.h"

namespace host::db {
namespace {

using Int = Decimal::Int;

// An error raised inside a function; the wrapper turns it into an SQL error of the statement.
struct SqlFnError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using ScalarFn = void (*)(sqlite3_context*, int, sqlite3_value**);

template <ScalarFn F>
void guarded(sqlite3_context* c, int argc, sqlite3_value** argv) {
    try {
        F(c, argc, argv);
    } catch (const std::exception& e) {
        sqlite3_result_error(c, e.what(), -1);
    }
}

bool isNull(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i])) return true;
    return false;
}

std::string_view textOf(sqlite3_value* v) {
    auto p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    if (!p) return {};
    return std::string_view(p, (size_t)sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* c, std::string_view s) {
    sqlite3_result_text(c, s.data(), (int)s.size(), SQLITE_TRANSIENT);
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string_view trimTrailingBlanks(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string inQuotes(std::string_view s) {
    std::string r = "'";
    r.append(s.substr(0, 60));
    if (s.size() > 60) r += "...";
    return r + "'";
}

// ---- numbers --------------------------------------------------------------------------------

constexpr int SnapScale = 6;         // money snapping: 10^-6
constexpr double ExactLimit = 1e30;  // beyond this a REAL cannot be held as an exact decimal here
constexpr double ExactUnit = 1e-18;  // the finest unit of an exact decimal: a non-zero REAL below it is none

struct Number {
    Decimal value;
    bool integer = false;  // an INTEGER, or a TEXT written without fraction or exponent
};

bool looksIntegral(std::string_view t) {
    return t.find_first_of(".eE") == std::string_view::npos;
}

// The decimal value of a REAL for rounding: its shortest round-trip text. A text of 15 or more
// significant digits is the binary noise of arithmetic (1.15 * 3 = 3.4499999999999997) and is
// snapped to 10^-6 (or to the requested places when finer) first, as summands are; a value
// written with fewer digits (0.49999999) is taken as it stands.
Decimal roundingValue(double x, int snapScale) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, x);
    std::string_view t(buf, (size_t)(p - buf));
    int significant = 0;
    bool leading = true;
    for (char ch : t) {
        if (ch == 'e' || ch == 'E') break;
        if (ch < '0' || ch > '9') continue;
        if (ch != '0') leading = false;
        if (!leading) ++significant;
    }
    Decimal d = Decimal::parse(t).value_or(Decimal{});
    return significant >= 15 ? d.round(snapScale) : d;
}

enum class RealRead { Snap, Shortest };

// The decimal value of a non-NULL argument. A REAL is read through its shortest round-trip text:
// Snap rounds it half away from zero to `realScale` places (summands), Shortest keeps it unless
// it looks like binary noise (see roundingValue). Text must read as a number.
Number numberOf(sqlite3_value* v, const char* fn, int realScale, RealRead read = RealRead::Shortest) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: return {Decimal((long long)sqlite3_value_int64(v)), true};
        case SQLITE_FLOAT: {
            double d = sqlite3_value_double(v);
            if (!std::isfinite(d) || std::fabs(d) >= ExactLimit || (d != 0 && std::fabs(d) < ExactUnit))
                throw SqlFnError(std::string(fn) + ": value out of range for exact decimal arithmetic");
            return {read == RealRead::Snap ? Decimal::fromDouble(d, realScale) : roundingValue(d, realScale), false};
        }
        case SQLITE_TEXT: {
            auto t = trimBlanks(textOf(v));
            if (!looksIntegral(t)) {
                double probe = 0;
                auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), probe);
                if (ec != std::errc() || std::fabs(probe) >= ExactLimit)
                    throw SqlFnError(std::string(fn) + ": " + inQuotes(t) + " is not a number");
            }
            auto d = Decimal::parse(t);
            if (!d) throw SqlFnError(std::string(fn) + ": " + inQuotes(t) + " is not a number");
            bool integer = looksIntegral(t);
            return {integer || read == RealRead::Shortest ? *d : d->round(realScale), integer};
        }
        default: throw SqlFnError(std::string(fn) + ": a binary value is not a number");
    }
}

void resultDecimal(sqlite3_context* c, const Decimal& d, bool asInteger) {
    if (asInteger && d.fitsInt64())
        sqlite3_result_int64(c, d.truncate(0).toInt64());
    else
        sqlite3_result_double(c, d.toDouble());
}

Int pow10i(int n) {
    Int r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

// ---- exact sum / total / avg ------------------------------------------------------------------

struct SumState {
    unsigned char acc[sizeof(Int)];  // scaled by 10^6; kept as bytes: the context is only 8-aligned
    long long count;
    long long nonInteger;
};

Int loadAcc(const SumState* s) {
    Int v;
    std::memcpy(&v, s->acc, sizeof v);
    return v;
}
void storeAcc(SumState* s, Int v) {
    std::memcpy(s->acc, &v, sizeof v);
}

// A number scaled by 10^6 (snapped as summands are), and whether it counts as an integer. `fn`
// names the function in errors.
std::pair<Int, bool> snapped(sqlite3_value* v, const char* fn) {
    if (sqlite3_value_type(v) == SQLITE_FLOAT) {
        // Fast path: below 2^40 the scaled double is within 3e-4 of the scaled decimal text, so
        // away from a half unit both round to the same integer.
        double r = sqlite3_value_double(v) * 1e6;
        if (std::fabs(r) < 0x1p40) {
            double k = std::nearbyint(r);
            if (std::fabs(r - k) < 0.49) return {(Int)(long long)k, false};
        }
    } else if (sqlite3_value_type(v) == SQLITE_INTEGER) {
        return {(Int)sqlite3_value_int64(v) * 1'000'000, true};
    }
    Number n = numberOf(v, fn, SnapScale, RealRead::Snap);
    return {n.value.rescale(SnapScale).mantissa(), n.integer};
}

// A decimal result goes out as the nearest double, which must read back (shortest round-trip text,
// snapped to 10^-6) as the same decimal: an amount a double cannot hold at its scale (above 2^46
// a cent is finer than the spacing of doubles) is an error, never a silently different amount.
// Below 2^33 the spacing of doubles is finer than 10^-6, so every value of that scale is held.
constexpr const char* DecimalOverflow = "decimal overflow";

void resultScaled(sqlite3_context* c, Int scaled) {
    if (scaled > -((Int)1 << 53) && scaled < ((Int)1 << 53)) {
        double d = (double)(long long)scaled / 1e6;  // exact operands: correctly rounded
        if (std::fabs(d) < 0x1p33) {
            sqlite3_result_double(c, d);
            return;
        }
    }
    Decimal exact = Decimal::raw(scaled, SnapScale);
    double d = exact.toDouble();
    if (!std::isfinite(d) || Decimal::fromDouble(d, SnapScale) != exact) throw SqlFnError(DecimalOverflow);
    sqlite3_result_double(c, d);
}

std::pair<Int, bool> summand(sqlite3_value* v) {
    return snapped(v, "sum");
}

void sumStepImpl(sqlite3_context* c, int, sqlite3_value** argv, bool inverse) {
    if (isNull(argv[0])) return;
    auto* s = static_cast<SumState*>(sqlite3_aggregate_context(c, sizeof(SumState)));
    if (!s) {
        sqlite3_result_error_nomem(c);
        return;
    }
    try {
        auto [v, integer] = summand(argv[0]);
        Int acc = loadAcc(s), r;
        bool overflow = inverse ? __builtin_sub_overflow(acc, v, &r) : __builtin_add_overflow(acc, v, &r);
        if (overflow) throw SqlFnError("sum: numeric overflow");
        storeAcc(s, r);
        long long step = inverse ? -1 : 1;
        s->count += step;
        if (!integer) s->nonInteger += step;
    } catch (const std::exception& e) {
        sqlite3_result_error(c, e.what(), -1);
    }
}

void sumStep(sqlite3_context* c, int argc, sqlite3_value** argv) {
    sumStepImpl(c, argc, argv, false);
}
void sumInverse(sqlite3_context* c, int argc, sqlite3_value** argv) {
    sumStepImpl(c, argc, argv, true);
}

const SumState* sumState(sqlite3_context* c) {
    return static_cast<const SumState*>(sqlite3_aggregate_context(c, 0));
}

void sumValue(sqlite3_context* c) {
    const SumState* s = sumState(c);
    if (!s || s->count == 0) {
        sqlite3_result_null(c);
        return;
    }
    Decimal total = Decimal::raw(loadAcc(s), SnapScale);
    if (s->nonInteger == 0) {
        Decimal whole = total.truncate(0);
        if (!whole.fitsInt64()) {
            sqlite3_result_error(c, "integer overflow", -1);
            return;
        }
        sqlite3_result_int64(c, whole.toInt64());
        return;
    }
    try {
        resultScaled(c, loadAcc(s));
    } catch (const std::exception& e) {
        sqlite3_result_error(c, e.what(), -1);
    }
}

void totalValue(sqlite3_context* c) {
    const SumState* s = sumState(c);
    if (!s || s->count == 0) {
        sqlite3_result_double(c, 0.0);
        return;
    }
    try {
        resultScaled(c, loadAcc(s));
    } catch (const std::exception& e) {
        sqlite3_result_error(c, e.what(), -1);
    }
}

void avgValue(sqlite3_context* c) {
    const SumState* s = sumState(c);
    if (!s || s->count == 0) {
        sqlite3_result_null(c);
        return;
    }
    Decimal avg = Decimal::raw(loadAcc(s), SnapScale).div(Decimal(s->count), SnapScale);
    sqlite3_result_double(c, avg.toDouble());
}

// sum_or_null(a [, b ...]): SUM(a) + SUM(b) + ... as the exact sum and tsql_add give it, for a
// value kept beside the rows it is made of (a stored sort key kept by triggers). Where that
// expression would be NULL (an argument with no value) or fail (a summand that is no number, an
// overflow) it is NULL and never an error: a write must not be refused for a damaged amount that
// the reads of the rows report themselves.
struct SumOrNullState {
    unsigned char acc[sizeof(Int)];  // scaled by 10^6
    unsigned char args;              // the arguments' count
    unsigned char seen;              // a bit per argument that had a value
    bool damaged;
};

void sumOrNullStep(sqlite3_context* c, int argc, sqlite3_value** argv) {
    auto* s = static_cast<SumOrNullState*>(sqlite3_aggregate_context(c, sizeof(SumOrNullState)));
    if (!s) {
        sqlite3_result_error_nomem(c);
        return;
    }
    s->args = (unsigned char)argc;
    if (s->damaged) return;
    try {
        Int acc;
        std::memcpy(&acc, s->acc, sizeof acc);
        for (int i = 0; i < argc; ++i) {
            if (isNull(argv[i])) continue;
            s->seen |= 1u << i;
            if (__builtin_add_overflow(acc, summand(argv[i]).first, &acc)) throw SqlFnError("sum: numeric overflow");
        }
        std::memcpy(s->acc, &acc, sizeof acc);
    } catch (const std::exception&) {
        s->damaged = true;
    }
}

void sumOrNullValue(sqlite3_context* c) {
    const auto* s = static_cast<const SumOrNullState*>(sqlite3_aggregate_context(c, 0));
    if (!s || s->damaged || s->seen != (1u << s->args) - 1) {
        sqlite3_result_null(c);
        return;
    }
    Int acc;
    std::memcpy(&acc, s->acc, sizeof acc);
    try {
        resultScaled(c, acc);
    } catch (const std::exception&) {
        sqlite3_result_null(c);
    }
}

// ---- exact row arithmetic ---------------------------------------------------------------------

// tsql_add/sub/mul(a, b): operands snapped to 10^-6 as summands are; the sum or difference is
// exact, a product is rounded half away from zero to 10^-6. NULL when an operand is NULL.
enum class ArithOp { Add, Sub, Mul };

template <ArithOp Op>
void fnArith(sqlite3_context* c, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(c);
        return;
    }
    static constexpr const char* names[] = {"+", "-", "*"};
    const char* fn = names[(int)Op];
    Int a = snapped(argv[0], fn).first, b = snapped(argv[1], fn).first, r;
    bool overflow = false;
    if constexpr (Op == ArithOp::Add) overflow = __builtin_add_overflow(a, b, &r);
    if constexpr (Op == ArithOp::Sub) overflow = __builtin_sub_overflow(a, b, &r);
    if constexpr (Op == ArithOp::Mul) {
        overflow = __builtin_mul_overflow(a, b, &r);
        if (!overflow) r = Decimal::raw(r, 2 * SnapScale).round(SnapScale).mantissa();
    }
    if (overflow) throw SqlFnError(DecimalOverflow);
    resultScaled(c, r);
}

// The declared type of an operand of tsql_div/tsql_mod, as the adapter passes it: -1 unknown
// (taken from the value), else 10000 * isInteger + 100 * precision + scale.
struct OperandType {
    bool integer = false;
    int p = 0, s = 0;
};

int digitCount(Int v) {
    if (v < 0) v = -v;
    int n = 1;
    while (v >= 10) v /= 10, ++n;
    return n;
}

OperandType operandType(sqlite3_value* code, Int scaled, bool integerValue) {
    long long e = sqlite3_value_int64(code);
    if (e >= 0) return {e >= 10000, (int)(e / 100 % 100), (int)(e % 100)};
    if (integerValue) {
        Int whole = scaled / 1'000'000;
        return {true, whole >= INT32_MIN && whole <= INT32_MAX ? 10 : 19, 0};
    }
    // A value without a declared type counts as a literal written with its digits.
    if (scaled == 0) return {false, 1, 0};
    int s = SnapScale;
    while (s > 0 && scaled % 10 == 0) scaled /= 10, --s;
    return {false, std::max(digitCount(scaled), s), s};
}

constexpr const char* DivideByZero = "Divide by zero error encountered.";

// The operands of tsql_div / tsql_mod; nullopt (the result set to NULL) when one is NULL.
struct Division {
    Int a, b;  // scaled by 10^6
    OperandType ta, tb;
};

std::optional<Division> division(sqlite3_context* c, sqlite3_value** argv, const char* fn) {
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(c);
        return std::nullopt;
    }
    auto [a, ai] = snapped(argv[0], fn);
    auto [b, bi] = snapped(argv[1], fn);
    if (b == 0) throw SqlFnError(DivideByZero);
    return Division{a, b, operandType(argv[2], a, ai), operandType(argv[3], b, bi)};
}

// tsql_div(a, b, ta, tb): T-SQL division. Two integers: integer division toward zero. Otherwise the
// decimal quotient cut (toward zero, as the host database cuts it) to the scale above.
void fnDiv(sqlite3_context* c, int, sqlite3_value** argv) {
    auto d = division(c, argv, "/");
    if (!d) return;
    auto [a, b, ta, tb] = *d;
    if (ta.integer && tb.integer) {
        Int q = a / b;  // both scaled alike
        if (q > INT64_MAX || q < INT64_MIN)
            throw SqlFnError("Arithmetic overflow error converting expression to data type int.");
        sqlite3_result_int64(c, (long long)q);
        return;
    }
    // Held here to at most 18 places.
    int s = std::min(tsqlDivisionType({ta.p, ta.s}, {tb.p, tb.s}).s, (int)Decimal::MaxScale);
    Int num;
    while (__builtin_mul_overflow(a, pow10i(s), &num)) {
        if (s == 0) throw SqlFnError(DecimalOverflow);
        --s;
    }
    Int q = num / b;
    if (s == SnapScale) {
        resultScaled(c, q);
        return;
    }
    sqlite3_result_double(c, Decimal::raw(q, s).toDouble());
}

// tsql_mod(a, b, ta, tb): T-SQL %: the remainder takes the sign of a.
void fnMod(sqlite3_context* c, int, sqlite3_value** argv) {
    auto d = division(c, argv, "%");
    if (!d) return;
    auto [a, b, ta, tb] = *d;
    if (ta.integer && tb.integer) {
        sqlite3_result_int64(c, (long long)((a % b) / 1'000'000));
        return;
    }
    resultScaled(c, a % b);
}

// ---- round --------------------------------------------------------------------------------

Decimal roundDecimal(const Decimal& d, long long places, bool truncate) {
    if (places >= 0) {
        int n = (int)std::min<long long>(places, Decimal::MaxScale);
        return truncate ? d.truncate(n) : d.round(n);
    }
    // To tens, hundreds...: only the integer part decides (a remainder below half a unit of 10^k
    // stays below it whatever the fraction; at half or above it rounds away).
    long long k = -places;
    if (k > 30) return Decimal(0);
    Int whole = d.truncate(0).rescale(0).mantissa();
    Decimal shifted = Decimal::raw(whole, (int)k);
    Decimal r = truncate ? shifted.truncate(0) : shifted.round(0);
    return Decimal::raw(r.rescale(0).mantissa() * pow10i((int)k), 0);
}

void fnRound(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(c);
        return;
    }
    long long places = argc >= 2 ? sqlite3_value_int64(argv[1]) : 0;
    bool truncate = argc >= 3 && sqlite3_value_int64(argv[2]) != 0;
    if (sqlite3_value_type(argv[0]) == SQLITE_FLOAT) {
        double x = sqlite3_value_double(argv[0]);
        if (!std::isfinite(x) || std::fabs(x) >= ExactLimit) {
            sqlite3_result_double(c, x);
            return;
        }
    }
    Number n = numberOf(argv[0], "round", (int)std::clamp<long long>(places, SnapScale, Decimal::MaxScale));
    Decimal r = roundDecimal(n.value, places, truncate);
    if (n.integer && r.fitsInt64())
        sqlite3_result_int64(c, r.truncate(0).toInt64());
    else
        sqlite3_result_double(c, r.toDouble());
}

// ---- date and time ------------------------------------------------------------------------

constexpr long long MsPerDay = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = (unsigned)(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + (long long)doe - 719468;
}

struct Civil {
    long long y;
    unsigned m, d;
};
Civil civilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = (unsigned)(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = (long long)yoe + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

bool leap(long long y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
unsigned daysIn(long long y, unsigned m) {
    static const unsigned dim[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : dim[m - 1];
}
bool validDate(long long y, long long m, long long d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= daysIn(y, (unsigned)m);
}

const long long Day1900 = daysFromCivil(1900, 1, 1);    // T-SQL: a number as a datetime counts from here
const long long DayZero = daysFromCivil(1800, 12, 28);  // the system's day 0

long long floorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

struct DateTime {
    long long days = 0;  // since 1970-01-01
    long long ms = 0;    // since midnight, 0 .. MsPerDay-1

    long long totalMs() const { return days * MsPerDay + ms; }
    static DateTime ofTotalMs(long long t) { return {floorDiv(t, MsPerDay), t - floorDiv(t, MsPerDay) * MsPerDay}; }
};

std::string formatDateTime(const DateTime& dt) {
    Civil c = civilFromDays(dt.days);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u %02lld:%02lld:%02lld.%03lld", c.y, c.m, c.d, dt.ms / 3'600'000,
                  dt.ms / 60'000 % 60, dt.ms / 1000 % 60, dt.ms % 1000);
    return buf;
}

bool readDigits(std::string_view& s, size_t minN, size_t maxN, long long& out) {
    size_t n = 0;
    out = 0;
    while (n < s.size() && n < maxN && s[n] >= '0' && s[n] <= '9') out = out * 10 + (s[n++] - '0');
    if (n < minN) return false;
    s.remove_prefix(n);
    return true;
}

bool readTime(std::string_view s, long long& ms) {
    long long h, mi, sec = 0, frac = 0;
    if (!readDigits(s, 1, 2, h) || s.empty() || s[0] != ':') return false;
    s.remove_prefix(1);
    if (!readDigits(s, 2, 2, mi)) return false;
    if (!s.empty() && s[0] == ':') {
        s.remove_prefix(1);
        if (!readDigits(s, 2, 2, sec)) return false;
        if (!s.empty() && s[0] == '.') {
            s.remove_prefix(1);
            long long all;
            size_t before = s.size();
            if (!readDigits(s, 1, 9, all)) return false;
            size_t n = before - s.size();
            // milliseconds, rounded half up from the given fraction
            double f = (double)all / std::pow(10.0, (double)n);
            frac = (long long)std::llround(f * 1000.0);
        }
    }
    if (!trimBlanks(s).empty()) return false;
    if (h > 23 || mi > 59 || sec > 59) return false;
    ms = ((h * 60 + mi) * 60 + sec) * 1000 + frac;
    return true;
}

std::optional<DateTime> parseDateTime(std::string_view text) {
    std::string_view s = trimBlanks(text);
    long long y, m, d;
    std::string_view rest;
    auto allDigits = [](std::string_view t) {
        for (char ch : t)
            if (ch < '0' || ch > '9') return false;
        return true;
    };
    if (s.size() >= 8 && allDigits(s.substr(0, 8)) && (s.size() == 8 || s[8] == ' ' || s[8] == 'T')) {
        std::string_view p = s;
        readDigits(p, 4, 4, y);
        readDigits(p, 2, 2, m);
        readDigits(p, 2, 2, d);
        rest = p;
    } else if (s.size() >= 8 && allDigits(s.substr(0, 4)) && (s[4] == '-' || s[4] == '/' || s[4] == '.')) {
        char sep = s[4];
        std::string_view p = s.substr(5);
        if (!readDigits(p, 1, 2, m) || p.empty() || p[0] != sep) return std::nullopt;
        p.remove_prefix(1);
        if (!readDigits(p, 1, 2, d)) return std::nullopt;
        y = 0;
        std::string_view ys = s.substr(0, 4);
        readDigits(ys, 4, 4, y);
        rest = p;
    } else if (s.find(':') != std::string_view::npos) {
        long long ms;
        if (!readTime(s, ms)) return std::nullopt;
        return DateTime{Day1900, ms};
    } else {
        return std::nullopt;
    }
    if (!validDate(y, m, d)) return std::nullopt;
    DateTime dt{daysFromCivil(y, (unsigned)m, (unsigned)d), 0};
    if (!rest.empty()) {
        if (rest[0] != ' ' && rest[0] != 'T') return std::nullopt;
        rest.remove_prefix(1);
        rest = trimBlanks(rest);
        if (!rest.empty()) {
            long long ms;
            if (!readTime(rest, ms)) return std::nullopt;
            dt = DateTime::ofTotalMs(dt.totalMs() + ms);
        }
    }
    return dt;
}

void checkRange(const DateTime& dt) {
    Civil c = civilFromDays(dt.days);
    if (c.y < 1 || c.y > 9999) throw SqlFnError("datetime out of range (years 1 to 9999)");
}

// A datetime argument (not NULL): text in the accepted forms, or a number of days from 1900-01-01.
DateTime dateTimeOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: {
            DateTime dt{Day1900 + sqlite3_value_int64(v), 0};
            checkRange(dt);
            return dt;
        }
        case SQLITE_FLOAT: {
            double x = sqlite3_value_double(v);
            if (!std::isfinite(x) || std::fabs(x) > 4e6) throw SqlFnError("datetime out of range");
            DateTime dt = DateTime::ofTotalMs(Day1900 * MsPerDay + std::llround(x * (double)MsPerDay));
            checkRange(dt);
            return dt;
        }
        default: {
            auto t = textOf(v);
            auto dt = parseDateTime(t);
            if (!dt)
                throw SqlFnError("Conversion failed when converting date and/or time from character string " +
                                 inQuotes(t));
            return *dt;
        }
    }
}

enum class Part { Year, Quarter, Month, DayOfYear, Day, Week, Weekday, Hour, Minute, Second, Millisecond };

Part partOf(sqlite3_value* v) {
    std::string p(textOf(v));
    for (auto& ch : p) ch = (char)std::tolower((unsigned char)ch);
    static const std::pair<const char*, Part> names[] = {
        {"year", Part::Year},       {"yy", Part::Year},
        {"yyyy", Part::Year},       {"quarter", Part::Quarter},
        {"qq", Part::Quarter},      {"q", Part::Quarter},
        {"month", Part::Month},     {"mm", Part::Month},
        {"m", Part::Month},         {"dayofyear", Part::DayOfYear},
        {"dy", Part::DayOfYear},    {"y", Part::DayOfYear},
        {"day", Part::Day},         {"dd", Part::Day},
        {"d", Part::Day},           {"week", Part::Week},
        {"wk", Part::Week},         {"ww", Part::Week},
        {"weekday", Part::Weekday}, {"dw", Part::Weekday},
        {"w", Part::Weekday},       {"hour", Part::Hour},
        {"hh", Part::Hour},         {"minute", Part::Minute},
        {"mi", Part::Minute},       {"n", Part::Minute},
        {"second", Part::Second},   {"ss", Part::Second},
        {"s", Part::Second},        {"millisecond", Part::Millisecond},
        {"ms", Part::Millisecond},
    };
    for (auto& [name, part] : names)
        if (p == name) return part;
    throw SqlFnError("unknown date part " + inQuotes(p));
}

DateTime addMonths(const DateTime& dt, long long months) {
    Civil c = civilFromDays(dt.days);
    long long total = c.y * 12 + (c.m - 1) + months;
    long long y = floorDiv(total, 12);
    unsigned m = (unsigned)(total - y * 12) + 1;
    if (y < 1 || y > 9999) throw SqlFnError("Adding a value to a 'datetime' column caused an overflow.");
    unsigned d = std::min(c.d, daysIn(y, m));
    return {daysFromCivil(y, m, d), dt.ms};
}

long long wholeNumber(sqlite3_value* v, const char* fn) {
    if (sqlite3_value_type(v) == SQLITE_INTEGER) return sqlite3_value_int64(v);
    Number n = numberOf(v, fn, SnapScale);
    Decimal t = n.value.truncate(0);
    if (!t.fitsInt64()) throw SqlFnError(std::string(fn) + ": number out of range");
    return t.toInt64();
}

void fnDateAdd(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(c);
    Part part = partOf(argv[0]);
    long long n = wholeNumber(argv[1], "dateadd");
    DateTime dt = dateTimeOf(argv[2]);
    auto plusMs = [&](long long unit) {
        if (n > (long long)4e12 || n < (long long)-4e12)
            throw SqlFnError("Adding a value to a 'datetime' column caused an overflow.");
        return DateTime::ofTotalMs(dt.totalMs() + n * unit);
    };
    switch (part) {
        case Part::Year: dt = addMonths(dt, n * 12); break;
        case Part::Quarter: dt = addMonths(dt, n * 3); break;
        case Part::Month: dt = addMonths(dt, n); break;
        case Part::DayOfYear:
        case Part::Day:
        case Part::Weekday: dt = plusMs(MsPerDay); break;
        case Part::Week: dt = plusMs(7 * MsPerDay); break;
        case Part::Hour: dt = plusMs(3'600'000); break;
        case Part::Minute: dt = plusMs(60'000); break;
        case Part::Second: dt = plusMs(1000); break;
        case Part::Millisecond: dt = plusMs(1); break;
    }
    Civil cv = civilFromDays(dt.days);
    if (cv.y < 1 || cv.y > 9999) throw SqlFnError("Adding a value to a 'datetime' column caused an overflow.");
    resultText(c, formatDateTime(dt));
}

void fnDateDiff(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(c);
    Part part = partOf(argv[0]);
    DateTime a = dateTimeOf(argv[1]), b = dateTimeOf(argv[2]);
    Civil ca = civilFromDays(a.days), cb = civilFromDays(b.days);
    long long r = 0;
    switch (part) {
        case Part::Year: r = cb.y - ca.y; break;
        case Part::Quarter: r = (cb.y * 4 + (cb.m - 1) / 3) - (ca.y * 4 + (ca.m - 1) / 3); break;
        case Part::Month: r = (cb.y * 12 + cb.m) - (ca.y * 12 + ca.m); break;
        case Part::DayOfYear:
        case Part::Day:
        case Part::Weekday: r = b.days - a.days; break;
        // Weeks are counted by the Sundays crossed (1970-01-01 was a Thursday).
        case Part::Week: r = floorDiv(b.days + 4, 7) - floorDiv(a.days + 4, 7); break;
        case Part::Hour: r = floorDiv(b.totalMs(), 3'600'000) - floorDiv(a.totalMs(), 3'600'000); break;
        case Part::Minute: r = floorDiv(b.totalMs(), 60'000) - floorDiv(a.totalMs(), 60'000); break;
        case Part::Second: r = floorDiv(b.totalMs(), 1000) - floorDiv(a.totalMs(), 1000); break;
        case Part::Millisecond: r = b.totalMs() - a.totalMs(); break;
    }
    sqlite3_result_int64(c, r);
}

long long partValue(Part part, const DateTime& dt) {
    Civil cv = civilFromDays(dt.days);
    switch (part) {
        case Part::Year: return cv.y;
        case Part::Quarter: return (cv.m - 1) / 3 + 1;
        case Part::Month: return cv.m;
        case Part::DayOfYear: return dt.days - daysFromCivil(cv.y, 1, 1) + 1;
        case Part::Day: return cv.d;
        case Part::Hour: return dt.ms / 3'600'000;
        case Part::Minute: return dt.ms / 60'000 % 60;
        case Part::Second: return dt.ms / 1000 % 60;
        case Part::Millisecond: return dt.ms % 1000;
        case Part::Week:
        case Part::Weekday: break;
    }
    throw SqlFnError("datepart: week and weekday depend on the server's first day of the week; not supported");
}

void fnDatePart(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(c);
    sqlite3_result_int64(c, partValue(partOf(argv[0]), dateTimeOf(argv[1])));
}

template <Part P>
void fnPart(sqlite3_context* c, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(c);
    sqlite3_result_int64(c, partValue(P, dateTimeOf(argv[0])));
}

void fnYmd(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(c);
    long long y = sqlite3_value_int64(argv[0]), m = sqlite3_value_int64(argv[1]), d = sqlite3_value_int64(argv[2]);
    if (!validDate(y, m, d)) return sqlite3_result_null(c);
    resultText(c, formatDateTime({daysFromCivil(y, (unsigned)m, (unsigned)d), 0}));
}

std::mutex nowMutex;
std::optional<std::string>& nowOverride() {
    static std::optional<std::string> v;
    return v;
}

void fnDzis(sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_int64(c, host::TODAY()); }

void fnGetDate(sqlite3_context* c, int, sqlite3_value**) {
    {
        std::lock_guard lock(nowMutex);
        if (nowOverride()) return resultText(c, *nowOverride());
    }
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    localtime_r(&t, &tm);
    DateTime dt{daysFromCivil(tm.tm_year + 1900, (unsigned)tm.tm_mon + 1, (unsigned)tm.tm_mday),
                ((tm.tm_hour * 60LL + tm.tm_min) * 60 + tm.tm_sec) * 1000 + ms};
    resultText(c, formatDateTime(dt));
}

// Text of a datetime in one of the host database's CONVERT styles.
std::string formatStyle(const DateTime& dt, long long style) {
    Civil c = civilFromDays(dt.days);
    long long h = dt.ms / 3'600'000, mi = dt.ms / 60'000 % 60, s = dt.ms / 1000 % 60, ms = dt.ms % 1000;
    char buf[48];
    switch (style) {
        case 23: std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u", c.y, c.m, c.d); break;
        case 101: std::snprintf(buf, sizeof buf, "%02u/%02u/%04lld", c.m, c.d, c.y); break;
        case 102: std::snprintf(buf, sizeof buf, "%04lld.%02u.%02u", c.y, c.m, c.d); break;
        case 103: std::snprintf(buf, sizeof buf, "%02u/%02u/%04lld", c.d, c.m, c.y); break;
        case 104: std::snprintf(buf, sizeof buf, "%02u.%02u.%04lld", c.d, c.m, c.y); break;
        case 105: std::snprintf(buf, sizeof buf, "%02u-%02u-%04lld", c.d, c.m, c.y); break;
        case 108: std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, mi, s); break;
        case 110: std::snprintf(buf, sizeof buf, "%02u-%02u-%04lld", c.m, c.d, c.y); break;
        case 111: std::snprintf(buf, sizeof buf, "%04lld/%02u/%02u", c.y, c.m, c.d); break;
        case 112: std::snprintf(buf, sizeof buf, "%04lld%02u%02u", c.y, c.m, c.d); break;
        case 20:
        case 120:
            std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u %02lld:%02lld:%02lld", c.y, c.m, c.d, h, mi, s);
            break;
        case 21:
        case 121: return formatDateTime(dt);
        case 126:
            std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%03lld", c.y, c.m, c.d, h, mi, s, ms);
            break;
        default: throw SqlFnError("CONVERT: date style " + std::to_string(style) + " is not supported");
    }
    return buf;
}

// ---- text -------------------------------------------------------------------------------

// Byte offset just after the first `chars` characters of UTF-8 text (or its end).
size_t byteOffset(std::string_view s, long long chars) {
    int32_t i = 0, n = (int32_t)s.size();
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    for (long long k = 0; k < chars && i < n; ++k) {
        UChar32 ch;
        U8_NEXT(p, i, n, ch);
        (void)ch;
    }
    return (size_t)i;
}

long long charCount(std::string_view s) {
    int32_t i = 0, n = (int32_t)s.size();
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    long long k = 0;
    while (i < n) {
        UChar32 ch;
        U8_NEXT(p, i, n, ch);
        (void)ch;
        ++k;
    }
    return k;
}

// Code points folded to one case (simple folding keeps one code point per character).
void foldInto(std::string_view s, std::vector<UChar32>& out) {
    out.clear();
    int32_t i = 0, n = (int32_t)s.size();
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    while (i < n) {
        UChar32 ch;
        U8_NEXT(p, i, n, ch);
        if (ch < 0) ch = 0xFFFD;
        out.push_back(u_foldCase(ch, U_FOLD_CASE_DEFAULT));
    }
}

void fnLen(sqlite3_context* c, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(c);
    sqlite3_result_int64(c, charCount(trimTrailingBlanks(textOf(argv[0]))));
}

long long lengthArg(sqlite3_value* v, const char* fn) {
    long long n = wholeNumber(v, fn);
    if (n < 0) throw SqlFnError(std::string("Invalid length parameter passed to the ") + fn + " function.");
    return n;
}

void fnLeft(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(c);
    auto s = textOf(argv[0]);
    long long n = lengthArg(argv[1], "LEFT");
    resultText(c, s.substr(0, byteOffset(s, n)));
}

void fnRight(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(c);
    auto s = textOf(argv[0]);
    long long n = lengthArg(argv[1], "RIGHT");
    long long total = charCount(s);
    resultText(c, s.substr(byteOffset(s, std::max(0LL, total - n))));
}

void fnSubstring(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(c);
    auto s = textOf(argv[0]);
    long long start = wholeNumber(argv[1], "SUBSTRING");
    long long len = lengthArg(argv[2], "SUBSTRING");
    long long first = std::max(1LL, start), end = start + len;  // characters [first, end), 1-based
    if (end <= first) return resultText(c, "");
    size_t from = byteOffset(s, first - 1);
    size_t to = byteOffset(s, end - 1);
    resultText(c, s.substr(from, to - from));
}

void fnCharIndex(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(c);
    thread_local std::vector<UChar32> sub, text;
    foldInto(textOf(argv[0]), sub);
    foldInto(textOf(argv[1]), text);
    long long start = argc >= 3 ? wholeNumber(argv[2], "CHARINDEX") : 1;
    if (start < 1) start = 1;
    if (sub.empty() || (size_t)(start - 1) >= text.size()) return sqlite3_result_int64(c, 0);
    auto it = std::search(text.begin() + (start - 1), text.end(), sub.begin(), sub.end());
    sqlite3_result_int64(c, it == text.end() ? 0 : (it - text.begin()) + 1);
}

void caseMap(sqlite3_context* c, sqlite3_value* v, bool upper) {
    if (isNull(v)) return sqlite3_result_null(c);
    static const icu::Locale polish("pl");
    auto s = textOf(v);
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), (int32_t)s.size()));
    if (upper)
        u.toUpper(polish);
    else
        u.toLower(polish);
    std::string out;
    u.toUTF8String(out);
    resultText(c, out);
}
void fnUpper(sqlite3_context* c, int, sqlite3_value** argv) {
    caseMap(c, argv[0], true);
}
void fnLower(sqlite3_context* c, int, sqlite3_value** argv) {
    caseMap(c, argv[0], false);
}

void fnXmlText(sqlite3_context* c, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(c);
    std::string out;
    for (char ch : textOf(argv[0])) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\r': out += "&#x0D;"; break;
            default: out += ch;
        }
    }
    resultText(c, out);
}

// ---- LIKE ---------------------------------------------------------------------------------

struct LikeElem {
    enum Kind { Literal, One, Any, Set } kind = Literal;
    UChar32 ch = 0;
    bool negated = false;
    std::vector<std::pair<UChar32, UChar32>> ranges;

    bool matches(UChar32 t) const {
        switch (kind) {
            case Literal: return t == ch;
            case One: return true;
            case Set: {
                bool in = false;
                for (auto& [lo, hi] : ranges)
                    if (t >= lo && t <= hi) in = true;
                return in != negated;
            }
            case Any: break;
        }
        return false;
    }
};

struct LikePattern {
    std::string source;
    UChar32 escape = -1;
    std::vector<LikeElem> elems;
};

std::unique_ptr<LikePattern> compileLike(std::string_view pattern, UChar32 escape) {
    auto lp = std::make_unique<LikePattern>();
    lp->source = std::string(pattern);
    lp->escape = escape;
    std::vector<UChar32> cps;
    {
        int32_t i = 0, n = (int32_t)pattern.size();
        const auto* p = reinterpret_cast<const uint8_t*>(pattern.data());
        while (i < n) {
            UChar32 ch;
            U8_NEXT(p, i, n, ch);
            cps.push_back(ch < 0 ? 0xFFFD : ch);
        }
    }
    auto fold = [](UChar32 ch) { return u_foldCase(ch, U_FOLD_CASE_DEFAULT); };
    for (size_t i = 0; i < cps.size(); ++i) {
        UChar32 ch = cps[i];
        LikeElem e;
        if (escape >= 0 && ch == escape) {
            e.ch = fold(i + 1 < cps.size() ? cps[++i] : ch);
        } else if (ch == '%') {
            if (!lp->elems.empty() && lp->elems.back().kind == LikeElem::Any) continue;
            e.kind = LikeElem::Any;
        } else if (ch == '_') {
            e.kind = LikeElem::One;
        } else if (ch == '[') {
            size_t close = i + 1;
            if (close < cps.size() && cps[close] == '^') ++close;
            if (close < cps.size() && cps[close] == ']') ++close;  // a leading ']' is a member
            while (close < cps.size() && cps[close] != ']') ++close;
            if (close >= cps.size()) {
                e.ch = ch;  // no closing bracket: a plain '['
            } else {
                e.kind = LikeElem::Set;
                size_t j = i + 1;
                if (cps[j] == '^') {
                    e.negated = true;
                    ++j;
                }
                for (; j < close; ++j) {
                    UChar32 lo = fold(cps[j]), hi = lo;
                    if (j + 2 < close && cps[j + 1] == '-') {
                        hi = fold(cps[j + 2]);
                        j += 2;
                    }
                    e.ranges.push_back({lo, hi});
                }
                i = close;
            }
        } else {
            e.ch = fold(ch);
        }
        lp->elems.push_back(std::move(e));
    }
    return lp;
}

bool likeMatch(const std::vector<LikeElem>& p, const std::vector<UChar32>& t) {
    size_t pi = 0, ti = 0, starP = std::string::npos, starT = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi].kind == LikeElem::Any) {
            starP = ++pi;
            starT = ti;
        } else if (pi < p.size() && p[pi].matches(t[ti])) {
            ++pi;
            ++ti;
        } else if (starP != std::string::npos) {
            pi = starP;
            ti = ++starT;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi].kind == LikeElem::Any) ++pi;
    return pi == p.size();
}

void fnLike(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(c);
    UChar32 escape = -1;
    if (argc == 3) {
        auto e = textOf(argv[2]);
        if (charCount(e) != 1) throw SqlFnError("ESCAPE expression must be a single character");
        int32_t i = 0;
        U8_NEXT(reinterpret_cast<const uint8_t*>(e.data()), i, (int32_t)e.size(), escape);
    }
    auto pattern = textOf(argv[0]);
    auto* cached = static_cast<LikePattern*>(sqlite3_get_auxdata(c, 0));
    std::unique_ptr<LikePattern> fresh;
    const LikePattern* lp = cached;
    if (!lp || lp->escape != escape || lp->source != pattern) {
        fresh = compileLike(pattern, escape);
        lp = fresh.get();
    }
    thread_local std::vector<UChar32> text;
    foldInto(trimTrailingBlanks(textOf(argv[1])), text);
    sqlite3_result_int(c, likeMatch(lp->elems, text) ? 1 : 0);
    if (fresh) sqlite3_set_auxdata(c, 0, fresh.release(), [](void* p) { delete static_cast<LikePattern*>(p); });
}

// ---- CONVERT / CAST -------------------------------------------------------------------------

struct TypeSpec {
    enum Kind { Integer, Bit, Numeric, Float, Char, DateTimeT, DateT } kind = Integer;
    long long lo = 0, hi = 0;  // integer range
    int precision = 18, scale = 0;
    long long length = 30;  // characters; -1 = max
    bool pad = false;       // char/nchar are blank padded
    std::string name;
};

TypeSpec parseType(std::string_view text) {
    TypeSpec t;
    std::string s(text);
    for (auto& ch : s) ch = (char)std::tolower((unsigned char)ch);
    std::string name = s.substr(0, s.find('('));
    std::vector<long long> args;
    bool maxLen = false;
    if (auto open = s.find('('); open != std::string::npos) {
        std::string inner = s.substr(open + 1, s.find(')') - open - 1);
        size_t pos = 0;
        while (pos <= inner.size()) {
            size_t comma = inner.find(',', pos);
            std::string a = inner.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
            if (a == "max")
                maxLen = true;
            else
                args.push_back(std::atoll(a.c_str()));
            if (comma == std::string::npos) break;
            pos = comma + 1;
        }
    }
    t.name = name;
    if (name == "int" || name == "integer")
        t.lo = INT32_MIN, t.hi = INT32_MAX;
    else if (name == "bigint")
        t.lo = INT64_MIN, t.hi = INT64_MAX;
    else if (name == "smallint")
        t.lo = -32768, t.hi = 32767;
    else if (name == "tinyint")
        t.lo = 0, t.hi = 255;
    else if (name == "bit")
        t.kind = TypeSpec::Bit;
    else if (name == "decimal" || name == "numeric" || name == "dec") {
        t.kind = TypeSpec::Numeric;
        if (!args.empty()) t.precision = (int)args[0];
        if (args.size() > 1) t.scale = (int)args[1];
    } else if (name == "money")
        t.kind = TypeSpec::Numeric, t.precision = 19, t.scale = 4;
    else if (name == "smallmoney")
        t.kind = TypeSpec::Numeric, t.precision = 10, t.scale = 4;
    else if (name == "float" || name == "real")
        t.kind = TypeSpec::Float;
    else if (name == "varchar" || name == "nvarchar" || name == "char" || name == "nchar" || name == "text" ||
             name == "ntext" || name == "sysname") {
        t.kind = TypeSpec::Char;
        t.pad = name == "char" || name == "nchar";
        if (maxLen || name == "text" || name == "ntext")
            t.length = -1;
        else if (!args.empty())
            t.length = args[0];
        else if (name == "sysname")
            t.length = 128;
    } else if (name == "datetime" || name == "datetime2" || name == "smalldatetime")
        t.kind = TypeSpec::DateTimeT;
    else if (name == "date")
        t.kind = TypeSpec::DateT;
    else
        throw SqlFnError("CONVERT: type " + inQuotes(text) + " is not supported");
    if (t.kind == TypeSpec::Numeric &&
        (t.precision < 1 || t.precision > 38 || t.scale < 0 || t.scale > t.precision || t.scale > Decimal::MaxScale))
        throw SqlFnError("CONVERT: invalid decimal type " + inQuotes(text));
    return t;
}

std::string numberText(sqlite3_value* v, int knownScale) {
    if (sqlite3_value_type(v) == SQLITE_INTEGER) {
        std::string s = std::to_string(sqlite3_value_int64(v));
        if (knownScale > 0) s = Decimal((long long)sqlite3_value_int64(v)).rescale(knownScale).toString();
        return s;
    }
    double x = sqlite3_value_double(v);
    if (!std::isfinite(x) || std::fabs(x) >= ExactLimit) {
        char buf[64];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, x);
        return std::string(buf, ec == std::errc() ? p : buf);
    }
    if (knownScale >= 0) return Decimal::fromDouble(x, std::max(knownScale, SnapScale)).rescale(knownScale).toString();
    return Decimal::fromDouble(x, SnapScale).normalized().toString();
}

void fnConvert(sqlite3_context* c, int argc, sqlite3_value** argv) {
    TypeSpec t = parseType(textOf(argv[0]));
    sqlite3_value* v = argv[1];
    if (isNull(v)) return sqlite3_result_null(c);
    bool hasStyle = argc >= 3 && !isNull(argv[2]);
    int knownScale = argc >= 4 && !isNull(argv[3]) ? (int)sqlite3_value_int64(argv[3]) : -1;
    int type = sqlite3_value_type(v);
    auto sourceName = [&] {
        return type == SQLITE_TEXT ? std::string("varchar value ") + inQuotes(textOf(v)) : std::string("expression");
    };
    switch (t.kind) {
        case TypeSpec::Integer: {
            Decimal d;
            if (type == SQLITE_TEXT) {
                auto s = trimBlanks(textOf(v));
                auto parsed = looksIntegral(s) ? Decimal::parse(s) : std::nullopt;
                if (!parsed)
                    throw SqlFnError("Conversion failed when converting the " + sourceName() + " to data type " +
                                     t.name + ".");
                d = *parsed;
            } else {
                d = numberOf(v, "CONVERT", SnapScale).value.truncate(0);
            }
            d = d.truncate(0);
            if (!d.fitsInt64() || d.toInt64() < t.lo || d.toInt64() > t.hi)
                throw SqlFnError("Arithmetic overflow error converting " + sourceName() + " to data type " + t.name +
                                 ".");
            return sqlite3_result_int64(c, d.toInt64());
        }
        case TypeSpec::Bit: {
            if (type == SQLITE_TEXT) {
                std::string s(trimBlanks(textOf(v)));
                for (auto& ch : s) ch = (char)std::tolower((unsigned char)ch);
                if (s == "true") return sqlite3_result_int(c, 1);
                if (s == "false") return sqlite3_result_int(c, 0);
            }
            return sqlite3_result_int(c, numberOf(v, "CONVERT", SnapScale).value.isZero() ? 0 : 1);
        }
        case TypeSpec::Numeric: {
            Number n;
            try {
                // The host database reads no exponent in a text converted to DECIMAL.
                if (type == SQLITE_TEXT && textOf(v).find_first_of("eE") != std::string_view::npos)
                    throw SqlFnError("exponent");
                n = numberOf(v, "CONVERT", std::max(SnapScale, t.scale));
            } catch (const SqlFnError&) {
                throw SqlFnError("Error converting data type varchar to numeric: " + inQuotes(textOf(v)));
            }
            Decimal d = n.value.round(t.scale);
            Decimal limit = Decimal::raw(pow10i(t.precision - t.scale), 0);
            if (d.abs() >= limit)
                throw SqlFnError("Arithmetic overflow error converting " + sourceName() + " to data type numeric(" +
                                 std::to_string(t.precision) + "," + std::to_string(t.scale) + ").");
            return resultDecimal(c, d, t.scale == 0);
        }
        case TypeSpec::Float: {
            if (type == SQLITE_TEXT) {
                auto s = trimBlanks(textOf(v));
                double x = 0;
                auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
                if (s.empty() || ec != std::errc() || p != s.data() + s.size())
                    throw SqlFnError("Error converting data type varchar to float: " + inQuotes(s));
                return sqlite3_result_double(c, x);
            }
            return sqlite3_result_double(c, sqlite3_value_double(v));
        }
        case TypeSpec::Char: {
            std::string s;
            bool number = type == SQLITE_INTEGER || type == SQLITE_FLOAT;
            if (number) {
                s = numberText(v, knownScale);
            } else {
                s = std::string(textOf(v));
                if (hasStyle) {
                    if (auto dt = parseDateTime(s)) s = formatStyle(*dt, sqlite3_value_int64(argv[2]));
                }
            }
            if (t.length >= 0 && charCount(s) > t.length) {
                if (type == SQLITE_INTEGER)
                    s = "*";
                else if (type == SQLITE_FLOAT)
                    throw SqlFnError("Arithmetic overflow error converting numeric to data type " + t.name + ".");
                else
                    s = s.substr(0, byteOffset(s, t.length));
            }
            if (t.pad && t.length > 0) {
                long long n = charCount(s);
                if (n < t.length) s.append((size_t)(t.length - n), ' ');
            }
            return resultText(c, s);
        }
        case TypeSpec::DateTimeT:
        case TypeSpec::DateT: {
            DateTime dt = dateTimeOf(v);
            if (t.kind == TypeSpec::DateT) dt.ms = 0;
            return resultText(c, formatDateTime(dt));
        }
    }
}

// ---- collation --------------------------------------------------------------------------

int polishCompare(void* arg, int n1, const void* s1, int n2, const void* s2) {
    auto* coll = static_cast<UCollator*>(arg);
    const char* a = static_cast<const char*>(s1);
    const char* b = static_cast<const char*>(s2);
    while (n1 > 0 && a[n1 - 1] == ' ') --n1;
    while (n2 > 0 && b[n2 - 1] == ' ') --n2;
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = ucol_strcollUTF8(coll, a, n1, b, n2, &status);
    if (U_FAILURE(status)) {
        int c = std::memcmp(a, b, (size_t)std::min(n1, n2));
        return c != 0 ? c : n1 - n2;
    }
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

UCollator* otworzKolator() {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* coll = ucol_open("pl", &status);
    if (U_FAILURE(status) || !coll) throw std::runtime_error("cannot open the Polish ICU collator");
    ucol_setStrength(coll, UCOL_SECONDARY);
    return coll;
}

void plSortKey(sqlite3_context* c, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_text(c, "", 0, SQLITE_STATIC);
    const char* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    int n = sqlite3_value_bytes(argv[0]);
    while (n > 0 && t[n - 1] == ' ') --n;  // as the collation ignores them
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(t, n));
    auto* coll = static_cast<UCollator*>(sqlite3_user_data(c));
    std::vector<uint8_t> klucz(std::size_t(u.length()) * 4 + 16);
    int32_t dl = ucol_getSortKey(coll, u.getBuffer(), u.length(), klucz.data() + 1, int32_t(klucz.size() - 1));
    if (dl > int32_t(klucz.size() - 1)) {
        klucz.resize(std::size_t(dl) + 1);
        dl = ucol_getSortKey(coll, u.getBuffer(), u.length(), klucz.data() + 1, dl);
    }
    if (U_FAILURE(status) || dl <= 0) return sqlite3_result_error(c, "pl_sort_key: no sort key", -1);
    klucz[0] = 1;
    // In hex, byte for byte, so that it compares as the key's bytes; the key's closing zero byte
    // is left off.
    static const char cyfry[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(std::size_t(dl) * 2);
    for (int32_t i = 0; i < dl; ++i) hex += cyfry[klucz[std::size_t(i)] >> 4], hex += cyfry[klucz[std::size_t(i)] & 15];
    sqlite3_result_text(c, hex.data(), int(hex.size()), SQLITE_TRANSIENT);
}

}  // namespace

DecimalType tsqlReducedType(int p, int s) {
    if (p > 38) {
        int integral = p - s;
        if (integral < 32)
            s = std::min(s, 38 - integral);
        else if (s > 6)
            s = 6;
        p = 38;
    }
    return {p, s};
}

DecimalType tsqlDivisionType(DecimalType a, DecimalType b) {
    int s = std::max(6, a.s + b.p + 1);
    return tsqlReducedType(a.p - a.s + b.s + s, s);
}

void registerSqlFunctions(sqlite3* db) {
    auto check = [&](int rc, const char* what) {
        if (rc != SQLITE_OK)
            throw std::runtime_error(std::string("cannot register SQL function ") + what + ": " + sqlite3_errmsg(db));
    };
    const int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    check(sqlite3_create_window_function(db, "sum", 1, pure, nullptr, sumStep, sumValue, sumValue, sumInverse, nullptr),
          "sum");
    check(sqlite3_create_window_function(db, "total", 1, pure, nullptr, sumStep, totalValue, totalValue, sumInverse,
                                         nullptr),
          "total");
    check(sqlite3_create_window_function(db, "avg", 1, pure, nullptr, sumStep, avgValue, avgValue, sumInverse, nullptr),
          "avg");
    for (int n = 1; n <= 4; ++n)
        check(sqlite3_create_function_v2(db, "sum_or_null", n, pure, nullptr, nullptr, sumOrNullStep, sumOrNullValue,
                                         nullptr),
              "sum_or_null");

    struct Scalar {
        const char* name;
        int nargs;
        ScalarFn fn;
        bool deterministic = true;
    };
    const Scalar scalars[] = {
        {"tsql_add", 2, guarded<fnArith<ArithOp::Add>>},
        {"tsql_sub", 2, guarded<fnArith<ArithOp::Sub>>},
        {"tsql_mul", 2, guarded<fnArith<ArithOp::Mul>>},
        {"tsql_div", 4, guarded<fnDiv>},
        {"tsql_mod", 4, guarded<fnMod>},
        {"round", 1, guarded<fnRound>},
        {"round", 2, guarded<fnRound>},
        {"round", 3, guarded<fnRound>},
        {"getdate", 0, guarded<fnGetDate>, false},
        {"hyk_dzis", 0, guarded<fnDzis>, false},
        {"year", 1, guarded<fnPart<Part::Year>>},
        {"month", 1, guarded<fnPart<Part::Month>>},
        {"day", 1, guarded<fnPart<Part::Day>>},
        {"dateadd", 3, guarded<fnDateAdd>},
        {"datediff", 3, guarded<fnDateDiff>},
        {"datepart", 2, guarded<fnDatePart>},
        {"ymd", 3, guarded<fnYmd>},
        {"len", 1, guarded<fnLen>},
        {"tsql_left", 2, guarded<fnLeft>},
        {"tsql_right", 2, guarded<fnRight>},
        {"tsql_substring", 3, guarded<fnSubstring>},
        {"charindex", 2, guarded<fnCharIndex>},
        {"charindex", 3, guarded<fnCharIndex>},
        {"upper", 1, guarded<fnUpper>},
        {"lower", 1, guarded<fnLower>},
        {"like", 2, guarded<fnLike>},
        {"like", 3, guarded<fnLike>},
        {"tsql_xml_text", 1, guarded<fnXmlText>},
        {"tsql_convert", 2, guarded<fnConvert>},
        {"tsql_convert", 3, guarded<fnConvert>},
        {"tsql_convert", 4, guarded<fnConvert>},
    };
    for (const auto& s : scalars)
        check(sqlite3_create_function_v2(db, s.name, s.nargs, s.deterministic ? pure : SQLITE_UTF8, nullptr, s.fn,
                                         nullptr, nullptr, nullptr),
              s.name);

    UCollator* klucze = otworzKolator();
    int rk = sqlite3_create_function_v2(db, "pl_sort_key", 1, pure, klucze, plSortKey, nullptr, nullptr,
                                        [](void* p) { ucol_close(static_cast<UCollator*>(p)); });
    if (rk != SQLITE_OK) check(rk, "pl_sort_key");  // SQLite closed the collator
    UCollator* coll = otworzKolator();
    int rc = sqlite3_create_collation_v2(db, "PL", SQLITE_UTF8, coll, polishCompare,
                                         [](void* p) { ucol_close(static_cast<UCollator*>(p)); });
    if (rc != SQLITE_OK) {
        ucol_close(coll);
        check(rc, "collation PL");
    }
}

void setGetDateOverride(std::optional<std::string> now) {
    std::lock_guard lock(nowMutex);
    nowOverride() = std::move(now);
}

std::string sqlDateTimeOfDayNumber(long day) {
    return formatDateTime({DayZero + day, 0});
}

std::optional<long> dayNumberOfSqlDateTime(std::string_view text) {
    auto dt = parseDateTime(text);
    if (!dt) return std::nullopt;
    return (long)(dt->days - DayZero);
}

}  // namespace host::db
