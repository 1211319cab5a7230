#pragma once
// Text helpers of the host runtime. Texts are UTF-8; lengths and positions count characters
// (code points), not bytes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

namespace host {

// Trailing blanks removed.
std::string CLIP(std::string_view text);
// Leading blanks removed.
std::string LEFT(std::string_view text);

// Case conversion by the Polish rules ("łódź" -> "ŁÓDŹ").
std::string UPPER(std::string_view text);
std::string LOWER(std::string_view text);

// Searches `text` for `sub` at the character positions start, start + step, start + 2*step, ...
// and answers the number of the step that matched (1 for the position `start`); with the usual
// step 1 and start 1 that is the 1-based character position. 0 when not found, when `sub` is
// empty, or when step or start is below 1. Case-sensitive.
int INSTRING(std::string_view sub, std::string_view text, int step = 1, int start = 1);

// Number of characters.
std::size_t charLength(std::string_view text);
// The first `n` characters (never splits a character).
std::string cut(std::string_view text, std::size_t n);
// `text` with blanks added up to `n` characters (a longer text stays whole).
std::string padRight(std::string_view text, std::size_t n);

// Every occurrence of `find` replaced by `replacement`, left to right, without rescanning the
// replacement; an empty `find` changes nothing.
std::string SSTRINGREPLACE(std::string_view text, std::string_view find, std::string_view replacement);
// The other name callers use for the same replacement.
inline std::string REPLACESTRING(std::string_view text, std::string_view find, std::string_view replacement) {
    return SSTRINGREPLACE(text, find, replacement);
}

// Prepares a text for SQL. doubleApostrophes: every ' becomes ''; clip: trailing blanks are
// removed first; enclose: the result is put between apostrophes. VTQUOTE(t) is an SQL string
// literal of t exactly; VTQUOTE(t, 1, 0, 0) is its escaped body for a literal built around it.
std::string VTQUOTE(std::string_view text, Long doubleApostrophes = 1, Long clip = 0, Long enclose = 1);

// A text made fit for an XML document object: the characters XML 1.0 forbids (control characters
// other than tab, line feed and carriage return; U+FFFE, U+FFFF; broken UTF-8) are removed. No
// entities: the document's serialiser escapes & < > " once, so escaping here would double them.
std::string PODMIENSTRINGDLAXML(std::string_view text);

// Roman numerals 1..3999 ("" outside that range), and their canonical upper-case form read back.
std::string toRoman(int value);
std::optional<int> fromRoman(std::string_view text);

// Splits at each occurrence of `separator` (which may be several characters long). An empty text
// gives no parts; empty parts between separators are kept; a separator at the very end does not
// open a further, empty part. An empty separator gives the whole text as one part.
std::vector<std::string> splitText(std::string_view text, std::string_view separator);

}  // namespace host
