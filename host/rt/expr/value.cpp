#include "host/rt/expr/value.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <memory>

#include "host/rt/text.h"

namespace host::expr {
namespace {

using Int = Decimal::Int;

Int pow10Int(int n) { return Decimal(1).rescale(n).mantissa(); }

const Int Limit = pow10Int(MaxIntegerDigits);

// Both mantissas at the larger scale (at most MaxDecimals, so they stay below 10^36).
void aligned(const Decimal& a, const Decimal& b, Int& ma, Int& mb, int& scale) {
    scale = std::max(a.scale(), b.scale());
    ma = a.rescale(scale).mantissa();
    mb = b.rescale(scale).mantissa();
}

UCollator* collator() {
    thread_local std::unique_ptr<UCollator, void (*)(UCollator*)> c{nullptr, ucol_close};
    if (!c) {
        UErrorCode status = U_ZERO_ERROR;
        c.reset(ucol_open("pl", &status));
        if (U_FAILURE(status)) c.reset();
        else ucol_setStrength(c.get(), UCOL_TERTIARY);
    }
    return c.get();
}

}  // namespace

Decimal ExprValue::fit(const Decimal& d) {
    Decimal r = d.scale() > MaxDecimals ? d.round(MaxDecimals) : d;
    Int m = r.mantissa() < 0 ? -r.mantissa() : r.mantissa();
    if (m / pow10Int(r.scale()) >= Limit) throw RangeError("liczba poza zakresem");
    return r;
}

std::optional<Decimal> parseNumberText(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (t.empty()) return Decimal{};
    std::size_t i = 0;
    if (t[0] == '+' || t[0] == '-') ++i;
    std::size_t intStart = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == intStart) return std::nullopt;
    if (i < t.size()) {
        if (t[i] != '.') return std::nullopt;
        std::size_t fracStart = ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        if (i == fracStart || i != t.size()) return std::nullopt;
    }
    // Leading zeros do not count towards the range.
    std::size_t firstDigit = intStart;
    while (firstDigit < t.size() && t[firstDigit] == '0') ++firstDigit;
    std::size_t intEnd = t.find('.');
    if (intEnd == std::string_view::npos) intEnd = t.size();
    if (intEnd > firstDigit && intEnd - firstDigit > std::size_t(MaxIntegerDigits))
        throw RangeError("liczba poza zakresem");
    // Decimal::parse keeps 36 significant digits; more decimals than that are rounded here.
    std::string_view cut = t.substr(0, std::min(t.size(), intEnd + 1 + MaxDecimals + 1));
    auto d = Decimal::parse(cut.back() == '.' ? cut.substr(0, cut.size() - 1) : cut);
    if (!d) return std::nullopt;
    return ExprValue::fit(*d);
}

std::string numberText(const Decimal& d) { return d.normalized().toString(); }

Decimal ExprValue::number() const {
    if (!isText_) return num_;
    return parseNumberText(text_).value_or(Decimal{});
}

std::string ExprValue::str() const { return isText_ ? text_ : numberText(num_); }

int compareValues(const ExprValue& a, const ExprValue& b) {
    if (a.isText() && b.isText()) {
        std::string x = CLIP(a.str()), y = CLIP(b.str());
        if (UCollator* c = collator()) {
            UErrorCode status = U_ZERO_ERROR;
            UCollationResult r = ucol_strcollUTF8(c, x.data(), int32_t(x.size()), y.data(), int32_t(y.size()), &status);
            if (U_SUCCESS(status)) {
                if (r != UCOL_EQUAL || x == y) return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
                // Equal in the collation yet different bytes (other normal forms): keep them apart.
            }
        }
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    Decimal x = a.number(), y = b.number();
    return x < y ? -1 : (x > y ? 1 : 0);
}

namespace {
thread_local bool scisleDzielenie = false;
}
ScisleDzielenie::ScisleDzielenie() : poprzednie_(scisleDzielenie) { scisleDzielenie = true; }
ScisleDzielenie::~ScisleDzielenie() { scisleDzielenie = poprzednie_; }
bool ScisleDzielenie::wMocy() { return scisleDzielenie; }

Decimal divide(const Decimal& a, const Decimal& b) {
    constexpr int Places = 10;
    if (b.isZero()) {
        if (scisleDzielenie) throw DivisionByZero("dzielenie przez zero");
        return Decimal{};
    }
    Int ma, mb;
    int scale;
    aligned(a, b, ma, mb, scale);
    bool negative = (ma < 0) != (mb < 0);
    if (ma < 0) ma = -ma;
    if (mb < 0) mb = -mb;
    // Long division, one decimal at a time, so no intermediate leaves the 128-bit range.
    Int q = ma / mb, r = ma % mb;
    if (q >= Limit) throw RangeError("liczba poza zakresem");
    for (int i = 0; i < Places; ++i) {
        r *= 10;
        q = q * 10 + r / mb;
        r %= mb;
    }
    if (r * 2 >= mb) ++q;
    return ExprValue::fit(Decimal::raw(negative ? -q : q, Places));
}

Decimal remainder(const Decimal& a, const Decimal& b) {
    if (b.isZero()) {
        if (scisleDzielenie) throw DivisionByZero("dzielenie przez zero");
        return Decimal{};
    }
    Int ma, mb;
    int scale;
    aligned(a, b, ma, mb, scale);
    return Decimal::raw(ma % mb, scale);
}

Decimal roundToMultiple(const Decimal& x, const Decimal& step) {
    if (step.isZero()) return x;
    Int mx, ms;
    int scale;
    aligned(x, step.abs(), mx, ms, scale);
    Int q = mx / ms, r = mx % ms;
    if (r < 0) r = -r;
    if (r * 2 >= ms) q += mx < 0 ? -1 : 1;
    return ExprValue::fit(Decimal::raw(q * ms, scale));
}

}  // namespace host::expr
