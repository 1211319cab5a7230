#include "host/rt/text.h"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace host {
namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offsets at which the characters of `text` begin.
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!isContinuationByte(text[i])) starts.push_back(i);
    return starts;
}

const icu::Locale& polish() {
    static const icu::Locale pl("pl", "PL");
    return pl;
}

std::string toUtf8(const icu::UnicodeString& u) {
    std::string out;
    u.toUTF8String(out);
    return out;
}

}  // namespace

std::string CLIP(std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

std::string LEFT(std::string_view text) {
    std::size_t begin = text.find_first_not_of(' ');
    return std::string(begin == std::string_view::npos ? std::string_view{} : text.substr(begin));
}

std::string UPPER(std::string_view text) {
    // ASCII has no letter whose upper case the Polish rules change: most texts need no ICU.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        return out;
    }
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    return toUtf8(u.toUpper(polish()));
}

std::string LOWER(std::string_view text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    return toUtf8(u.toLower(polish()));
}

int INSTRING(std::string_view sub, std::string_view text, int step, int start) {
    if (sub.empty() || step < 1 || start < 1) return 0;
    std::vector<std::size_t> starts = characterStarts(text);
    int stepNumber = 1;
    for (std::size_t pos = std::size_t(start); pos <= starts.size(); pos += std::size_t(step), ++stepNumber) {
        if (text.substr(starts[pos - 1]).starts_with(sub)) return stepNumber;
    }
    return 0;
}

std::size_t charLength(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += !isContinuationByte(c);
    return n;
}

std::string cut(std::string_view text, std::size_t n) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuationByte(text[i]) && seen++ == n) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

std::string padRight(std::string_view text, std::size_t n) {
    std::string out(text);
    const std::size_t length = charLength(text);
    if (length < n) out.append(n - length, ' ');
    return out;
}

std::string SSTRINGREPLACE(std::string_view text, std::string_view find, std::string_view replacement) {
    if (find.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(find, from)) != std::string_view::npos; from = at + find.size()) {
        out.append(text.substr(from, at - from));
        out.append(replacement);
    }
    out.append(text.substr(from));
    return out;
}

std::string VTQUOTE(std::string_view text, Long doubleApostrophes, Long clip, Long enclose) {
    std::string body = clip ? CLIP(text) : std::string(text);
    if (doubleApostrophes) body = SSTRINGREPLACE(body, "'", "''");
    return enclose ? "'" + body + "'" : body;
}

std::string PODMIENSTRINGDLAXML(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        unsigned char c = s[i];
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > n) { ++i; continue; }     // a stray byte: not a character
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (std::size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) { ++i; continue; }
        bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        bool allowed = !overlong && (cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
                                     (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF));
        if (allowed) out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

namespace {
struct RomanDigit {
    int value;
    const char* text;
};
constexpr RomanDigit romanDigits[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                      {90, "XC"},  {50, "L"},   {40, "XL"},  {10, "X"},   {9, "IX"},
                                      {5, "V"},    {4, "IV"},   {1, "I"}};
}  // namespace

std::string toRoman(int value) {
    if (value < 1 || value > 3999) return {};
    std::string out;
    for (const RomanDigit& d : romanDigits) {
        for (; value >= d.value; value -= d.value) out += d.text;
    }
    return out;
}

std::optional<int> fromRoman(std::string_view text) {
    int value = 0;
    std::string_view rest = text;
    for (const RomanDigit& d : romanDigits) {
        std::string_view digit(d.text);
        while (rest.starts_with(digit)) {
            value += d.value;
            rest.remove_prefix(digit.size());
        }
    }
    // Only the canonical spelling is accepted ("IIII" or "IC" are not numerals here).
    if (!rest.empty() || value == 0 || toRoman(value) != text) return std::nullopt;
    return value;
}

std::vector<std::string> splitText(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    if (separator.empty()) return {std::string(text)};
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t at = text.find(separator, from);
        if (at == std::string_view::npos) at = text.size();
        parts.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    return parts;
}

}  // namespace host
