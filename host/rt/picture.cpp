#include "host/rt/picture.h"

#include <cctype>
#include <charconv>
#include <variant>

#include "host/rt/date.h"
#include "host/rt/text.h"

namespace host {
namespace {

struct NumberPicture {
    std::string prefix, suffix;   // literal text around the number
    bool sign = false;
    bool zeroFill = false;
    int width = 0;
    char grouping = 0;            // 0, ',' or ' '
    int decimals = 0;
    bool blankZero = false;
};

struct TextPicture {
    int width = 0;
};

struct DatePicture {
    int number = 17;        // 17 the system short date DD.MM.YYYY; 6 day, month, year with `separator`
    bool zeroFill = false;  // a leading 0 ("@D06"): the day with two digits
    char separator = '/';
    bool blankZero = false;
};

// "@P<pattern>P[B]": the integer's digits fill the pattern's '#' (0 when none is left) and '<'
// (blank when none is left) positions from the right; other characters stand as they are.
struct PatternPicture {
    std::string pattern;
    bool blankZero = false;
};

using Picture = std::variant<std::monostate, NumberPicture, TextPicture, DatePicture, PatternPicture>;

// Reads a run of digits; false when there is none or it is absurdly long.
bool readNumber(std::string_view& p, int& out) {
    std::size_t n = 0;
    while (n < p.size() && std::isdigit(static_cast<unsigned char>(p[n]))) ++n;
    if (n == 0 || n > 4) return false;
    std::from_chars(p.data(), p.data() + n, out);
    p.remove_prefix(n);
    return true;
}

// Reads "~text~" when the picture continues with one.
bool readLiteral(std::string_view& p, std::string& out) {
    if (p.empty() || p.front() != '~') return true;
    std::size_t close = p.find('~', 1);
    if (close == std::string_view::npos) return false;
    out = std::string(p.substr(1, close - 1));
    p.remove_prefix(close + 1);
    return true;
}

bool readBlankFlag(std::string_view& p) {
    if (!p.empty() && (p.front() == 'b' || p.front() == 'B')) {
        p.remove_prefix(1);
        return true;
    }
    return false;
}

Picture parseNumberPicture(std::string_view p) {
    NumberPicture n;
    if (!readLiteral(p, n.prefix)) return {};
    if (!p.empty() && p.front() == '-') { n.sign = true; p.remove_prefix(1); }
    if (p.size() > 1 && p.front() == '0') { n.zeroFill = true; p.remove_prefix(1); }
    if (!readNumber(p, n.width) || n.width == 0) return {};
    if (!p.empty() && (p.front() == ',' || p.front() == '_')) {
        n.grouping = p.front() == ',' ? ',' : ' ';
        p.remove_prefix(1);
    }
    if (!p.empty() && p.front() == '.') {
        p.remove_prefix(1);
        if (!readNumber(p, n.decimals) || n.decimals > Decimal::MaxScale) return {};
    }
    n.blankZero = readBlankFlag(p);
    if (!readLiteral(p, n.suffix) || !p.empty()) return {};
    if (n.zeroFill) n.grouping = 0;
    return n;
}

Picture parsePicture(std::string_view p) {
    if (p.size() < 3 || p.front() != '@') return {};
    char kind = char(std::tolower(static_cast<unsigned char>(p[1])));
    p.remove_prefix(2);
    switch (kind) {
        case 'n': return parseNumberPicture(p);
        case 's': {
            TextPicture t;
            if (!readNumber(p, t.width) || !p.empty()) return {};
            return t;
        }
        case 'd': {
            DatePicture d;
            d.zeroFill = !p.empty() && p.front() == '0';
            if (!readNumber(p, d.number) || (d.number != 17 && d.number != 6)) return {};
            // The separator: '.', '-', '_' a blank, '`' a comma; '/' when none is given.
            if (!p.empty() && std::string_view(".-_`").find(p.front()) != std::string_view::npos) {
                d.separator = p.front() == '_' ? ' ' : p.front() == '`' ? ',' : p.front();
                p.remove_prefix(1);
            }
            d.blankZero = readBlankFlag(p);
            if (!p.empty()) return {};
            return d;
        }
        case 'p': {
            std::size_t end = p.find_last_of("Pp");
            if (end == std::string_view::npos) return {};
            PatternPicture t{std::string(p.substr(0, end))};
            p.remove_prefix(end + 1);
            t.blankZero = readBlankFlag(p);
            if (!p.empty()) return {};
            return t;
        }
        default: return {};
    }
}

std::string padLeft(std::string s, std::size_t width, char fill) {
    std::size_t len = charLength(s);
    return len >= width ? s : std::string(width - len, fill) + s;
}

std::string padRight(std::string s, std::size_t width) {
    std::size_t len = charLength(s);
    return len >= width ? s : s + std::string(width - len, ' ');
}

std::string groupDigits(const std::string& digits, char separator) {
    if (!separator) return digits;
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string formatNumber(const Decimal& value, const NumberPicture& p) {
    Decimal v = value.rescale(p.decimals);
    std::size_t fullWidth = charLength(p.prefix) + std::size_t(p.width) + charLength(p.suffix);
    if (p.blankZero && v.isZero()) return std::string(fullWidth, ' ');

    std::string text = v.abs().toString();
    std::size_t point = text.find('.');
    std::string whole = groupDigits(text.substr(0, point), p.grouping);
    std::string fraction = point == std::string::npos ? "" : text.substr(point);
    std::string sign = v.sign() < 0 ? "-" : "";

    std::string body;
    if (p.zeroFill) {
        std::size_t used = sign.size() + whole.size() + fraction.size();
        std::size_t zeros = used < std::size_t(p.width) ? std::size_t(p.width) - used : 0;
        body = sign + std::string(zeros, '0') + whole + fraction;
    } else {
        body = padLeft(sign + whole + fraction, std::size_t(p.width), ' ');
    }
    if (body.size() > std::size_t(p.width)) body = std::string(std::size_t(p.width), '#');
    return p.prefix + body + p.suffix;
}

std::string formatDate(long long day, const DatePicture& p) {
    if (day == 0 && p.blankZero) return std::string(10, ' ');
    YearMonthDay d = calendarDate(Long(day));
    const char separator = p.number == 17 ? '.' : p.separator;
    char buf[16];
    auto two = [](char* out, int v) { out[0] = char('0' + v / 10 % 10); out[1] = char('0' + v % 10); };
    two(buf, d.day);
    if (p.number == 6 && !p.zeroFill && d.day < 10) buf[0] = ' ';
    buf[2] = separator;
    two(buf + 3, d.month);
    buf[5] = separator;
    two(buf + 6, d.year / 100);
    two(buf + 8, d.year % 100);
    return std::string(buf, 10);
}

std::string formatPattern(const Decimal& value, const PatternPicture& p) {
    Decimal v = value.rescale(0);
    if (p.blankZero && v.isZero()) return std::string(charLength(p.pattern), ' ');
    std::string digits = v.abs().toString(), out = p.pattern;
    for (std::size_t i = out.size(); i-- > 0;) {
        if (out[i] != '#' && out[i] != '<') continue;
        if (!digits.empty()) {
            out[i] = digits.back();
            digits.pop_back();
        } else {
            out[i] = out[i] == '#' ? '0' : ' ';
        }
    }
    return out;
}

std::string formatText(std::string_view text, const TextPicture& p) {
    return padRight(cut(text, std::size_t(p.width)), std::size_t(p.width));
}

// "D.M.YYYY" (or with another separator) with one or two digits for day and month.
std::optional<Long> parseDottedDate(std::string_view t, char separator) {
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        std::size_t n = 0;
        while (n < t.size() && std::isdigit(static_cast<unsigned char>(t[n]))) ++n;
        std::size_t maxDigits = i < 2 ? 2 : 4;
        if (n == 0 || n > maxDigits || (i == 2 && n != 4)) return std::nullopt;
        std::from_chars(t.data(), t.data() + n, parts[i]);
        t.remove_prefix(n);
        if (i < 2) {
            if (t.empty() || t.front() != separator) return std::nullopt;
            t.remove_prefix(1);
        }
    }
    if (!t.empty() || !isValidDate(parts[2], parts[1], parts[0])) return std::nullopt;
    return dayNumber(parts[2], parts[1], parts[0]);
}

std::optional<Decimal> deformatDate(std::string_view text, const DatePicture& p) {
    std::string t = LEFT(CLIP(text));
    if (t.empty()) return Decimal(0);
    if (auto d = parseDottedDate(t, '.')) return Decimal(*d);
    if (p.number == 6 && p.separator != '.')
        if (auto d = parseDottedDate(t, p.separator)) return Decimal(*d);
    if (auto d = parseIsoDate(t)) return Decimal(*d);
    return std::nullopt;
}

// Digits with at most one decimal point and at least one digit.
bool isPlainNumber(std::string_view t) {
    bool digit = false, point = false;
    for (char c : t) {
        if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
        else if (c == '.' && !point) point = true;
        else return false;
    }
    return digit;
}

std::optional<Decimal> deformatNumber(std::string_view text, const NumberPicture& p) {
    std::string t(text);
    if (!p.prefix.empty()) t = SSTRINGREPLACE(t, p.prefix, "");
    if (!p.suffix.empty()) t = SSTRINGREPLACE(t, p.suffix, "");
    t = SSTRINGREPLACE(t, " ", "");
    if (p.grouping == ',') t = SSTRINGREPLACE(t, ",", "");
    else t = SSTRINGREPLACE(t, ",", ".");
    if (t.empty()) return Decimal(0).rescale(p.decimals);

    bool negative = false;
    if (t.front() == '-' || t.front() == '+') { negative = t.front() == '-'; t.erase(0, 1); }
    else if (t.back() == '-') { negative = true; t.pop_back(); }
    if (!isPlainNumber(t) || (negative && !p.sign)) return std::nullopt;

    auto parsed = Decimal::parse(t);
    if (!parsed) return std::nullopt;
    Decimal v = negative ? -parsed->rescale(p.decimals) : parsed->rescale(p.decimals);
    NumberPicture plain = p;
    plain.blankZero = false;
    if (formatNumber(v, plain).find('#') != std::string::npos) return std::nullopt;
    return v;
}

std::string plainText(const Decimal& value) { return value.toString(); }

}  // namespace

std::string FORMAT(const Decimal& value, std::string_view picture) {
    Picture p = parsePicture(picture);
    if (auto* n = std::get_if<NumberPicture>(&p)) return formatNumber(value, *n);
    if (auto* d = std::get_if<DatePicture>(&p)) return formatDate(value.toInt64(), *d);
    if (auto* s = std::get_if<TextPicture>(&p)) return formatText(plainText(value), *s);
    if (auto* t = std::get_if<PatternPicture>(&p)) return formatPattern(value, *t);
    return plainText(value);
}

std::string formatInteger(long long value, std::string_view picture) {
    Picture p = parsePicture(picture);
    if (auto* d = std::get_if<DatePicture>(&p)) return formatDate(value, *d);
    return FORMAT(Decimal(value), picture);
}

std::string FORMAT(std::string_view text, std::string_view picture) {
    Picture p = parsePicture(picture);
    if (auto* s = std::get_if<TextPicture>(&p)) return formatText(text, *s);
    if (std::holds_alternative<std::monostate>(p)) return std::string(text);
    return FORMAT(Decimal::parse(text).value_or(Decimal(0)), picture);
}

std::optional<Decimal> DEFORMAT(std::string_view text, std::string_view picture) {
    Picture p = parsePicture(picture);
    if (auto* n = std::get_if<NumberPicture>(&p)) return deformatNumber(text, *n);
    if (auto* d = std::get_if<DatePicture>(&p)) return deformatDate(text, *d);
    return std::nullopt;
}

std::string USTAWFORMAT(std::string_view picture) { return std::string(picture); }

}  // namespace host
