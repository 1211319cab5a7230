#pragma once
// Display pictures: how a value is shown in a window or a printed list, and how typed input is
// read back.
//
// Numbers, "@n" (or "@N"):  @n [~text~] [-] [0] width [, or _] [.decimals] [b|B] [~text~]
//   -          negative values are allowed (a leading minus); a negative value is never shown
//              without its sign, but typed input with a minus is refused when the picture has none
//   0          zero fill: "@n04" shows 7 as "0007" (grouping is then not used)
//   width      characters of the number: sign, digits, decimal point and group separators
//   , or _     a thousands separator, comma or blank; without one, digits are not grouped
//   .decimals  places after the decimal point ('.'); rounding is half away from zero
//   b / B      blank (all blanks) when the value shown is zero
//   ~text~     literal text before or after the number, outside the width ("@n4~%~" -> "  23%")
//   The number is right-aligned in its width; one that does not fit shows as width '#'.
// Texts, "@s<width>": cut to width characters and padded with blanks to it.
// Dates, "@d17" (or "@D17"), with b/B: the system short date, DD.MM.YYYY (10 characters).
//   "@d6" [separator] [b|B]: DD/MM/YYYY, the separator '.', '-', '_' (a blank) or '`' (a comma)
//   in place of '/'; "@d06" gives the day always two digits ("@D06-B": 05-03-2026).
//   Input takes the picture's own form, DD.MM.YYYY or YYYY-MM-DD.
// Patterns, "@P<pattern>P" with b/B: the integer's digits fill '#' (0 when no digit is left) and
//   '<' (a blank then) from the right, other characters stand as written: "@P##-###P" shows
//   1234 as "01-234"; B shows zero as blanks, so "@P_PB" shows a text (read as 0) as nothing.
//
// A picture this host does not know formats the value as its plain text.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "host/rt/decimal.h"

namespace host {

std::string FORMAT(const Decimal& value, std::string_view picture);
std::string formatInteger(long long value, std::string_view picture);
// Integers of any width; with a date picture the value is a day number.
template <std::integral T>
std::string FORMAT(T value, std::string_view picture) { return formatInteger(static_cast<long long>(value), picture); }
// A text with an "@s" picture; with a number or date picture the text is read as a number first
// (blank or unreadable text counts as 0).
std::string FORMAT(std::string_view text, std::string_view picture);
// Money never goes through binary floating point.
std::string FORMAT(double value, std::string_view picture) = delete;

// Typed input read by a picture: a number picture gives the number rounded to the picture's
// decimals (',' is accepted as the decimal point unless it is the picture's separator; group
// separators, blanks and the literal text are ignored; a minus may lead or trail), a date
// picture gives the day number (DD.MM.YYYY, D.M.YYYY or YYYY-MM-DD). Blank input is 0. nullopt
// when the text is not a value of the picture, does not fit its width, or the picture is a text
// or unknown picture.
std::optional<Decimal> DEFORMAT(std::string_view text, std::string_view picture);

// Adapts a picture to the host's number settings; this host has one setting, so the picture
// comes back unchanged.
std::string USTAWFORMAT(std::string_view picture);

}  // namespace host
