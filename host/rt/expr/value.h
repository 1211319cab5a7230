#pragma once
// Values of the host's expression language: a number (an exact Decimal) or a text (UTF-8), with
// the conversions formulas rely on.
//
// Numbers are kept within |v| < 10^24 and at most 12 decimals, so every operation fits the
// 128-bit mantissa of Decimal; a result outside that range is a limit failure, never a wrapped
// value.
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/rt/decimal.h"

namespace host::expr {

// Failure inside an evaluation; code as OBLICZWYRAZENIE answers it (1 syntax, 2 unknown name,
// 3 argument count, 4 a bound function failed, 5 a limit), pos the 1-based character position.
struct EvalError : std::runtime_error {
    EvalError(int c, std::string text, std::size_t p) : std::runtime_error(std::move(text)), code(c), pos(p) {}
    int code;
    std::size_t pos;
};

// Thrown by a bound function to report its failure (error 4 with this text).
struct FunctionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown by the conversions below when a number leaves the evaluator's range.
struct RangeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown by divide and remainder by zero while a ScisleDzielenie is in force on the thread.
struct DivisionByZero : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// While one stands, a division (or remainder) by zero has no value and fails the evaluation
// instead of giving 0: a declaration's computed field must not pass 0 off as its amount.
class ScisleDzielenie {
public:
    ScisleDzielenie();
    ~ScisleDzielenie();
    ScisleDzielenie(const ScisleDzielenie&) = delete;
    ScisleDzielenie& operator=(const ScisleDzielenie&) = delete;
    static bool wMocy();

private:
    bool poprzednie_;
};

inline constexpr int MaxDecimals = 12;
inline constexpr int MaxIntegerDigits = 24;

class ExprValue {
public:
    ExprValue() = default;
    ExprValue(Decimal n) : num_(fit(n)) {}
    ExprValue(int n) : num_(n) {}
    ExprValue(long n) : num_(n) {}
    ExprValue(std::string t) : text_(std::move(t)), isText_(true) {}
    static ExprValue text(std::string t) { return ExprValue(std::move(t)); }

    bool isText() const { return isText_; }
    // Text to number: trimmed; empty gives 0; [+-]digits[.digits] gives its value; any other
    // text gives 0.
    Decimal number() const;
    // Number to text: plain decimal without trailing fractional zeros ("12.5", "300", "-0.01").
    std::string str() const;
    bool truthy() const { return !number().isZero(); }

    // Rounds to the evaluator's decimals and checks the range (RangeError outside it).
    static Decimal fit(const Decimal& d);

private:
    Decimal num_;
    std::string text_;
    bool isText_ = false;
};

// The strict numeric reading of a text used by every conversion; nullopt when the text is not a
// number (then it counts as 0).
std::optional<Decimal> parseNumberText(std::string_view text);
std::string numberText(const Decimal& d);

// Comparison of two values: numbers numerically; two texts with trailing blanks ignored,
// case-sensitive, in the Polish collation. Answers <0, 0, >0.
int compareValues(const ExprValue& a, const ExprValue& b);

// Arithmetic within the evaluator's range; x/0 and x%0 give 0.
Decimal divide(const Decimal& a, const Decimal& b);      // 10 places, half away from zero
Decimal remainder(const Decimal& a, const Decimal& b);
// x to the nearest multiple of |step|, half away from zero; step 0 leaves x as it is.
Decimal roundToMultiple(const Decimal& x, const Decimal& step);

}  // namespace host::expr
