#include "host/rt/layout.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace host {

std::string valueText(const Value& v) {
    struct V {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            // A double beyond the exact range is shown as the double it is; as an amount it is refused.
            if (!std::isfinite(d) || std::fabs(d) >= 1e36) {
                char buf[64];
                auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d);
                return std::string(buf, ec == std::errc() ? p : buf);
            }
            return Decimal::fromDouble(d, 9).normalized().toString();
        }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const Decimal& d) const { return d.toString(); }
    };
    return std::visit(V{}, v);
}

std::optional<Decimal> valueDecimal(const Value& v) {
    struct V {
        std::optional<Decimal> operator()(std::monostate) const { return std::nullopt; }
        std::optional<Decimal> operator()(std::int64_t i) const { return Decimal((long long)i); }
        std::optional<Decimal> operator()(double d) const { return Decimal::fromDouble(d, 9); }
        std::optional<Decimal> operator()(const std::string& s) const { return Decimal::parse(s); }
        std::optional<Decimal> operator()(const Decimal& d) const { return d; }
    };
    return std::visit(V{}, v);
}

std::int64_t valueInt(const Value& v) {
    if (auto i = std::get_if<std::int64_t>(&v)) return *i;
    auto d = valueDecimal(v);
    return d ? d->toInt64() : 0;
}

bool valueIsNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}

std::size_t clippedBytes(std::string_view s, int maxChars) {
    size_t bytes = 0;
    int chars = 0;
    while (bytes < s.size() && (maxChars <= 0 || chars < maxChars)) {
        unsigned char c = s[bytes];
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (bytes + len > s.size()) break;
        bytes += len;
        ++chars;
    }
    while (bytes > 0 && (s[bytes - 1] == ' ' || s[bytes - 1] == '\0')) --bytes;
    return bytes;
}

std::string clipText(std::string_view s, int maxChars) { return std::string(s.substr(0, clippedBytes(s, maxChars))); }

std::string outsideDecimalText(std::string_view value, std::string_view where, const FieldSpec& field) {
    const int whole = field.width - field.scale;
    return field.scale > 0 ? fmt::format("wartość {} ({}) nie mieści się w typie pozycji: liczba do {} cyfr przed "
                                         "przecinkiem i {} po przecinku",
                                         value, where, whole, field.scale)
                           : fmt::format("wartość {} ({}) nie mieści się w typie pozycji: liczba całkowita do {} cyfr",
                                         value, where, whole);
}

}  // namespace host
