#pragma once
// The host's expression language: formulas of user-defined declarations and the host's own
// accounting functions. A formula reaches nothing but the names bound to it (bindings.h) and the
// built-ins below; it has no statements, assignments, loops, SQL, files or environment.
//
// Grammar, lowest precedence first:
//   expr    := or
//   or      := and { OR and }                 and  := not { AND not }
//   not     := [ NOT | '~' ] cmp
//   cmp     := cat [ ('=' | '<>' | '~=' | '<' | '<=' | '>' | '>=') cat ]
//   cat     := sum { '&' sum }                 sum  := term { ('+' | '-') term }
//   term    := unary { ('*' | '/' | '%') unary }    unary := [ '-' | '+' ] primary
//   primary := NUMBER | STRING | NAME [ '(' [ expr { ',' expr } ] ')' ] | '(' expr ')'
//   NUMBER  := digits [ '.' digits ]           STRING := "'" { char | "''" } "'"
//   NAME    := letter { letter | digit | '_' } [ ':' letter { letter | digit | '_' } ]
// Letters include the Polish ones; keywords and names match without regard to case.
//
// Operators: + - * % numeric (texts converted); / to 10 places half away from zero, x/0 = 0
// (an error under ScisleDzielenie, value.h);
// & joins texts; comparisons give 1 or 0 (two texts: trailing blanks ignored, case-sensitive,
// Polish collation; a number against a text numerically); AND OR NOT take non-zero as true and
// evaluate both operands.
//
// Built-ins: CHOOSE, INLIST, ABS, INT, ROUND, MIN, MAX, NUMERIC, SUB, LEN, CLIP, LEFT, UPPER,
// LOWER, DATE, YEAR, MONTH, DAY, TODAY, FORMAT.
#include <functional>
#include <string>
#include <string_view>

#include "host/rt/expr/bindings.h"
#include "host/rt/expr/value.h"
#include "host/rt/types.h"

namespace host::expr {

enum : Long {
    ExprOk = 0,
    ExprSyntax = 1,
    ExprUnknownName = 2,
    ExprArgumentCount = 3,
    ExprFunctionFailed = 4,
    ExprLimit = 5,
    ExprDivisionByZero = 6,  // only under ScisleDzielenie (value.h)
};

inline constexpr std::size_t MaxTextChars = 10000;
inline constexpr int MaxDepth = 64;
inline constexpr int MaxArguments = 32;

// Evaluates a text into a value; throws EvalError (never anything else).
ExprValue evaluate(std::string_view text);

// Reads a text as a formula without computing it: ExprOk, or the code and, in `error`, the text
// (naming the character position) of its syntax error or of the first variable name that `known`
// does not take. Function names are not looked at.
Long check(std::string_view text, const std::function<bool(std::string_view name)>& known, std::string& error);

}  // namespace host::expr

namespace host {
// Evaluates `text` and answers 0 with the result text cut to `max` characters in `wynik`; on
// failure a non-zero code (see above) with the error text, which names the character position
// ("nieznana nazwa 'p99' (znak 7)"). Nothing is thrown out of it.
Long OBLICZWYRAZENIE(std::string_view text, std::string& wynik, std::size_t max = 511, Long = 1, Long = 1);
}  // namespace host
