#pragma once
// Functions, aggregates and the collation every connection carries, so that the module's T-SQL
// (after host/db/tsql_adapter.h) computes on SQLite what it computed on the host database.
//
// Money. `sum`, `total` and `avg` replace the built-ins (also as window functions): every summand
// is snapped to 10^-6 (an INTEGER stays exact; a REAL goes through its shortest round-trip decimal
// text, rounded half away from zero to 6 places; a TEXT that reads as a number counts as that
// number, any other TEXT or a BLOB is an error) and is added to a scaled 128-bit integer.
//   sum   -> NULL over no rows; INTEGER when every summand was an INTEGER (or an integer TEXT);
//            otherwise the REAL nearest to the exact decimal sum, also when that sum is whole
//            (so sum(0.10, 0.20, -0.30) is the REAL 0.0, and a division by the sum never
//            becomes an integer division).
//   total -> always REAL; 0.0 over no rows.
//   avg   -> REAL nearest to the exact sum divided by the count, rounded half away from zero to
//            6 places (the scale the host database gives the average of an amount); NULL over
//            no rows.
// A non-integer sum or total that a double cannot hold at its scale (its shortest round-trip text,
// snapped to 10^-6, would read as another amount: above 2^46 for cents) is the error "decimal
// overflow", never a silently different amount.
//
// Row arithmetic (the adapter writes these for arithmetic over decimals; see tsql_adapter.h):
//   tsql_add(a, b), tsql_sub(a, b)    exact on the operands snapped to 10^-6 as summands are
//   tsql_mul(a, b)                    exact product rounded half away from zero to 10^-6
//   tsql_div(a, b, ta, tb)            T-SQL division: two integers divide as integers (toward
//                                     zero); otherwise the quotient is cut toward zero to T-SQL's
//                                     result scale max(6, s1 + p2 + 1) (reduced past 38 digits of
//                                     precision; at most 18 places here). ta/tb: the declared type
//                                     of the operand, 10000 * isInteger + 100 * precision + scale,
//                                     or -1 to take it from the value (an INTEGER is an int, a
//                                     number with a fraction a decimal of its own digits).
//   tsql_mod(a, b, ta, tb)            T-SQL %, the sign of a
// NULL in, NULL out. A zero divisor is the error "Divide by zero error encountered."; a result a
// double cannot hold is "decimal overflow", as for sums. Results with a fraction are REAL.
//
// `round(x[, n[, f]])` rounds the decimal value of x half away from zero to n places (n < 0: to
// tens, hundreds...); a non-zero f truncates toward zero instead. A REAL's decimal value is its
// shortest round-trip text (1.005 is 1.005); a text of 15 or more significant digits is the binary
// noise of arithmetic (1.15 * 3 = 3.4499999999999997) and is snapped to 10^-6 first, as summands
// are. The result keeps x's kind: INTEGER stays INTEGER, REAL stays REAL.
//
// Date and time. A T-SQL datetime is represented as TEXT 'YYYY-MM-DD HH:MM:SS.fff', the way the
// host database prints it; such texts sort and compare in time order. Wherever a datetime is
// expected, these are accepted: that text (the time part or its fraction may be missing), the
// forms 'YYYYMMDD' and 'YYYYMMDD HH:MM[:SS[.fff]]', a 'T' in place of the blank, and a number,
// which counts days from 1900-01-01 as on the host database (a fraction is the time of day).
// The module's dates are day numbers (day 0 = 28 December 1800), so `dateadd(d, n, '18001228')`
// turns day number n into a datetime and `datediff(d, '18001228', x)` turns it back.
//   getdate()                         now, local time (see setGetDateOverride)
//   hyk_dzis()                        the program's today as a day number: host::TODAY(), which
//                                     follows setToday (HYK_DZIS), so that a trigger comparing
//                                     with today agrees with the code that reads the same row
//   year(x), month(x), day(x)         INTEGER parts
//   dateadd(part, n, x)               part: year|yy|yyyy, quarter|qq|q, month|mm|m,
//                                     dayofyear|dy|y, day|dd|d, week|wk|ww, weekday|dw|w,
//                                     hour|hh, minute|mi|n, second|ss|s, millisecond|ms;
//                                     a month or year step keeps the day, clipped to the month
//   datediff(part, a, b)              number of part boundaries crossed from a to b
//   datepart(part, x)                 the part as INTEGER (week and weekday are refused: they
//                                     depend on the server's first day of the week)
//   ymd(y, m, d)                      the host database's HYK.ymd: the date, NULL when invalid
// The part is passed as a text ('d'); the adapter turns the T-SQL keyword into that text.
//
// Text (lengths and positions count characters, not bytes):
//   len(x)                            characters without trailing blanks
//   tsql_left(x, n), tsql_right(x, n) T-SQL LEFT/RIGHT (LEFT and RIGHT are keywords in SQLite)
//   tsql_substring(x, start, n)       T-SQL SUBSTRING (a start before 1 eats into the length)
//   charindex(sub, x[, start])        1-based position, 0 when absent; case-insensitive
//   upper(x), lower(x)                Polish-aware (ICU)
//   x LIKE p [ESCAPE e]               case-insensitive for every letter (ICU case folding);
//                                     '%', '_', '[abc]', '[a-z]', '[^...]'; trailing blanks of x
//                                     are ignored, as on the host database
//   tsql_xml_text(x)                  x escaped as FOR XML PATH('') writes a text node
//   tsql_convert(type, x[, style[, scale]])
//                                     CONVERT/CAST with T-SQL results; type is the adapter's
//                                     normalised text ('int', 'decimal(15,2)', 'varchar(20)',
//                                     'datetime', ...); scale is the decimal scale of x when it
//                                     is known (a DECIMAL(15,2) column gives '12.30')
//
// Sort keys:
//   pl_sort_key(x)                    a text that compares by its bytes as x compares under
//                                     "PL", equal exactly where "PL" finds x equal: "01" and
//                                     the collator's key in hex; "" for NULL, so that NULL is a
//                                     value of its own, first
//
// Collation "PL": ICU locale "pl" at secondary strength (case-insensitive, accents significant,
// Polish letter order a, ą, b, c, ć, ...); trailing blanks are ignored, as on the host database.
#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

namespace host::db {

// T-SQL's type of a decimal result whose precision passes 38 digits: the scale gives way to the
// integral part (down to 6 places), as the host database reduces it.
struct DecimalType {
    int p = 0, s = 0;
};
DecimalType tsqlReducedType(int p, int s);
// The type of decimal(p1,s1) / decimal(p2,s2): scale max(6, s1 + p2 + 1), precision
// p1 - s1 + s2 + scale, then reduced as above.
DecimalType tsqlDivisionType(DecimalType a, DecimalType b);

// Registers everything above on a connection. Throws std::runtime_error when SQLite refuses.
void registerSqlFunctions(sqlite3* db);

// Test hook: GETDATE() returns `now` (a datetime text as above) until reset with std::nullopt.
// Process-wide and thread-safe.
void setGetDateOverride(std::optional<std::string> now);

// The datetime text of a day number of the system (day 0 = 28 December 1800), at midnight.
std::string sqlDateTimeOfDayNumber(long day);
// The day number of a datetime value in any accepted text form; nullopt when it is not one.
std::optional<long> dayNumberOfSqlDateTime(std::string_view text);

}  // namespace host::db
