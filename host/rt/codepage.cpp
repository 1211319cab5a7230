#include "host/rt/codepage.h"

#include <algorithm>
#include <iterator>

#include <cerrno>
#include <iconv.h>
#include <array>
#include <stdexcept>
#include <unordered_map>

namespace host {
namespace {

const char* iconvName(Codepage cp) {
    switch (cp) {
        case Codepage::Utf8: return "UTF-8";
        case Codepage::Cp1250: return "CP1250";
        case Codepage::Cp852: return "CP852";
        case Codepage::Mazovia: return "CP437";
    }
    return "UTF-8";
}

iconv_t handle(void* cd) { return static_cast<iconv_t>(cd); }

// Length of the bad sequence to step over: one byte, plus its continuation bytes in UTF-8.
std::size_t badSequenceLength(const char* in, std::size_t left, bool utf8) {
    std::size_t n = 1;
    if (utf8) {
        while (n < left && n < 4 && (static_cast<unsigned char>(in[n]) & 0xC0) == 0x80) ++n;
    }
    return n;
}

// Mazovia: the upper half of DOS 437 with the Polish letters at these bytes.
struct MazoviaLetter {
    unsigned char byte;
    char32_t code;
};
constexpr MazoviaLetter kMazoviaLetters[] = {
    {0x86, U'ą'}, {0x8D, U'ć'}, {0x8F, U'Ą'}, {0x90, U'Ę'}, {0x91, U'ę'}, {0x92, U'ł'},
    {0x95, U'Ć'}, {0x98, U'Ś'}, {0x9C, U'Ł'}, {0x9E, U'ś'}, {0xA0, U'Ź'}, {0xA1, U'Ż'},
    {0xA2, U'ó'}, {0xA3, U'Ó'}, {0xA4, U'ń'}, {0xA5, U'Ń'}, {0xA6, U'ź'}, {0xA7, U'ż'},
};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// One UTF-8 character at `i` (advanced past it); nullopt-like 0xFFFFFFFF for a bad sequence,
// which is stepped over as one byte plus its continuation bytes.
char32_t nextUtf8(std::string_view s, std::size_t& i) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        i += badSequenceLength(s.data() + i, s.size() - i, true);
        return 0xFFFFFFFF;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        const unsigned char cb = static_cast<unsigned char>(s[i + k]);
        if ((cb & 0xC0) != 0x80) {
            i += k;
            return 0xFFFFFFFF;
        }
        c = (c << 6) | (cb & 0x3F);
    }
    i += len;
    return c;
}

struct MazoviaTables {
    std::array<char32_t, 128> upper{};                  // byte 0x80 + i -> code point
    std::unordered_map<char32_t, unsigned char> back;   // code point -> byte (upper half)
    MazoviaTables() {
        iconv_t cd = iconv_open("UTF-32LE", "CP437");
        if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no code page converter for CP437");
        for (int i = 0; i < 128; ++i) {
            char in = char(0x80 + i);
            unsigned char out[4] = {0, 0, 0, 0};
            char* pin = &in;
            char* pout = reinterpret_cast<char*>(out);
            std::size_t inLeft = 1, outLeft = 4;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &pin, &inLeft, &pout, &outLeft) == static_cast<std::size_t>(-1)) upper[i] = U'?';
            else upper[i] = char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 | char32_t(out[3]) << 24;
        }
        iconv_close(cd);
        for (auto& l : kMazoviaLetters) upper[l.byte - 0x80] = l.code;
        for (int i = 0; i < 128; ++i) back.emplace(upper[i], static_cast<unsigned char>(0x80 + i));
    }
};

const MazoviaTables& mazovia() {
    static const MazoviaTables t;
    return t;
}

}  // namespace

CodepageConverter::CodepageConverter(Codepage from, Codepage to) : fromUtf8_(from == Codepage::Utf8) {
    if (from == Codepage::Mazovia || to == Codepage::Mazovia) {
        if ((from == Codepage::Mazovia ? to : from) != Codepage::Utf8)
            throw std::runtime_error("Mazovia converts to and from UTF-8 only");
        mazovia_ = true;
        (void)mazovia();
        return;
    }
    iconv_t cd = iconv_open(iconvName(to), iconvName(from));
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("no code page converter from ") + iconvName(from) + " to " + iconvName(to));
    cd_ = cd;
}

CodepageConverter::~CodepageConverter() {
    if (cd_) iconv_close(handle(cd_));
}

namespace {
// Canonical compositions of a letter and one combining mark whose result is a character of one of
// the 8-bit code pages (Windows-1250, DOS 852, DOS 437 and so Mazovia), the intermediate letters
// included (base, mark, composed; sorted by base and mark).
struct Zlozenie {
    char32_t litera, znak, wynik;
};
constexpr Zlozenie Zlozenia[] = {
    {0x0041, 0x0301, 0x00C1},
    {0x0041, 0x0302, 0x00C2},
    {0x0041, 0x0306, 0x0102},
    {0x0041, 0x0308, 0x00C4},
    {0x0041, 0x030A, 0x00C5},
    {0x0041, 0x0328, 0x0104},
    {0x0043, 0x0301, 0x0106},
    {0x0043, 0x030C, 0x010C},
    {0x0043, 0x0327, 0x00C7},
    {0x0044, 0x030C, 0x010E},
    {0x0045, 0x0301, 0x00C9},
    {0x0045, 0x0308, 0x00CB},
    {0x0045, 0x030C, 0x011A},
    {0x0045, 0x0328, 0x0118},
    {0x0049, 0x0301, 0x00CD},
    {0x0049, 0x0302, 0x00CE},
    {0x004C, 0x0301, 0x0139},
    {0x004C, 0x030C, 0x013D},
    {0x004E, 0x0301, 0x0143},
    {0x004E, 0x0303, 0x00D1},
    {0x004E, 0x030C, 0x0147},
    {0x004F, 0x0301, 0x00D3},
    {0x004F, 0x0302, 0x00D4},
    {0x004F, 0x0308, 0x00D6},
    {0x004F, 0x030B, 0x0150},
    {0x0052, 0x0301, 0x0154},
    {0x0052, 0x030C, 0x0158},
    {0x0053, 0x0301, 0x015A},
    {0x0053, 0x030C, 0x0160},
    {0x0053, 0x0327, 0x015E},
    {0x0054, 0x030C, 0x0164},
    {0x0054, 0x0327, 0x0162},
    {0x0055, 0x0301, 0x00DA},
    {0x0055, 0x0308, 0x00DC},
    {0x0055, 0x030A, 0x016E},
    {0x0055, 0x030B, 0x0170},
    {0x0059, 0x0301, 0x00DD},
    {0x005A, 0x0301, 0x0179},
    {0x005A, 0x0307, 0x017B},
    {0x005A, 0x030C, 0x017D},
    {0x0061, 0x0300, 0x00E0},
    {0x0061, 0x0301, 0x00E1},
    {0x0061, 0x0302, 0x00E2},
    {0x0061, 0x0306, 0x0103},
    {0x0061, 0x0308, 0x00E4},
    {0x0061, 0x030A, 0x00E5},
    {0x0061, 0x0328, 0x0105},
    {0x0063, 0x0301, 0x0107},
    {0x0063, 0x030C, 0x010D},
    {0x0063, 0x0327, 0x00E7},
    {0x0064, 0x030C, 0x010F},
    {0x0065, 0x0300, 0x00E8},
    {0x0065, 0x0301, 0x00E9},
    {0x0065, 0x0302, 0x00EA},
    {0x0065, 0x0308, 0x00EB},
    {0x0065, 0x030C, 0x011B},
    {0x0065, 0x0328, 0x0119},
    {0x0069, 0x0300, 0x00EC},
    {0x0069, 0x0301, 0x00ED},
    {0x0069, 0x0302, 0x00EE},
    {0x0069, 0x0308, 0x00EF},
    {0x006C, 0x0301, 0x013A},
    {0x006C, 0x030C, 0x013E},
    {0x006E, 0x0301, 0x0144},
    {0x006E, 0x0303, 0x00F1},
    {0x006E, 0x030C, 0x0148},
    {0x006F, 0x0300, 0x00F2},
    {0x006F, 0x0301, 0x00F3},
    {0x006F, 0x0302, 0x00F4},
    {0x006F, 0x0308, 0x00F6},
    {0x006F, 0x030B, 0x0151},
    {0x0072, 0x0301, 0x0155},
    {0x0072, 0x030C, 0x0159},
    {0x0073, 0x0301, 0x015B},
    {0x0073, 0x030C, 0x0161},
    {0x0073, 0x0327, 0x015F},
    {0x0074, 0x030C, 0x0165},
    {0x0074, 0x0327, 0x0163},
    {0x0075, 0x0300, 0x00F9},
    {0x0075, 0x0301, 0x00FA},
    {0x0075, 0x0302, 0x00FB},
    {0x0075, 0x0308, 0x00FC},
    {0x0075, 0x030A, 0x016F},
    {0x0075, 0x030B, 0x0171},
    {0x0079, 0x0301, 0x00FD},
    {0x0079, 0x0308, 0x00FF},
    {0x007A, 0x0301, 0x017A},
    {0x007A, 0x0307, 0x017C},
    {0x007A, 0x030C, 0x017E}
};

const Zlozenie* zlozenie(char32_t litera, char32_t znak) {
    const Zlozenie* it = std::lower_bound(std::begin(Zlozenia), std::end(Zlozenia), Zlozenie{litera, znak, 0},
                                          [](const Zlozenie& a, const Zlozenie& b) {
                                              return a.litera != b.litera ? a.litera < b.litera : a.znak < b.znak;
                                          });
    return it != std::end(Zlozenia) && it->litera == litera && it->znak == znak ? it : nullptr;
}
}  // namespace

std::string composeLetters(std::string_view text) {
    // Combining marks (U+0300-U+036F) begin with the bytes 0xCC or 0xCD: without them nothing composes.
    if (text.find_first_of("\xCC\xCD") == std::string_view::npos) return std::string(text);
    std::u32string znaki;
    for (std::size_t i = 0; i < text.size();) znaki += nextUtf8(text, i);
    std::u32string out;
    for (char32_t c : znaki) {
        if (!out.empty() && c >= 0x300 && c <= 0x36F)
            if (const Zlozenie* z = zlozenie(out.back(), c)) {
                out.back() = z->wynik;
                continue;
            }
        out += c;
    }
    std::string wynik;
    for (char32_t c : out) appendUtf8(wynik, c);
    return wynik;
}

std::string CodepageConverter::convert(std::string_view input, bool* lossy) {
    // A letter written as its base and a combining mark is the code page's one letter.
    const std::string composed = fromUtf8_ ? composeLetters(input) : std::string();
    const std::string_view text = fromUtf8_ ? std::string_view(composed) : input;
    if (mazovia_) {
        const MazoviaTables& t = mazovia();
        bool replaced = false;
        std::string out;
        out.reserve(text.size() * 2);
        if (!fromUtf8_) {
            for (char ch : text) {
                const unsigned char b = static_cast<unsigned char>(ch);
                if (b < 0x80) out += ch;
                else appendUtf8(out, t.upper[b - 0x80]);
            }
        } else {
            for (std::size_t i = 0; i < text.size();) {
                const char32_t c = nextUtf8(text, i);
                if (c < 0x80) {
                    out += char(c);
                    continue;
                }
                auto it = t.back.find(c);
                if (it == t.back.end()) {
                    out += '?';
                    replaced = true;
                } else {
                    out += char(it->second);
                }
            }
        }
        if (lossy) *lossy = replaced;
        return out;
    }
    bool replaced = false;
    std::string out(text.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    std::size_t used = 0;
    iconv(handle(cd_), nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        char* dst = out.data() + used;
        std::size_t dstLeft = out.size() - used;
        std::size_t rc = iconv(handle(cd_), &in, &inLeft, &dst, &dstLeft);
        used = out.size() - dstLeft;
        if (rc != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ (cannot be converted or not valid) or EINVAL (cut short at the end).
        std::size_t skip = badSequenceLength(in, inLeft, fromUtf8_);
        in += skip;
        inLeft -= skip;
        if (used == out.size()) out.resize(out.size() * 2);
        out[used++] = '?';
        replaced = true;
    }
    out.resize(used);
    if (lossy) *lossy = replaced;
    return out;
}

std::string utf8ToCp1250(std::string_view text, bool* lossy) {
    return CodepageConverter(Codepage::Utf8, Codepage::Cp1250).convert(text, lossy);
}
std::string cp1250ToUtf8(std::string_view text, bool* lossy) {
    return CodepageConverter(Codepage::Cp1250, Codepage::Utf8).convert(text, lossy);
}
std::string utf8ToCp852(std::string_view text, bool* lossy) {
    return CodepageConverter(Codepage::Utf8, Codepage::Cp852).convert(text, lossy);
}
std::string cp852ToUtf8(std::string_view text, bool* lossy) {
    return CodepageConverter(Codepage::Cp852, Codepage::Utf8).convert(text, lossy);
}

std::string utf8ToMazovia(std::string_view text, bool* lossy) {
    return CodepageConverter(Codepage::Utf8, Codepage::Mazovia).convert(text, lossy);
}
std::string mazoviaToUtf8(std::string_view text, bool* lossy) {
    return CodepageConverter(Codepage::Mazovia, Codepage::Utf8).convert(text, lossy);
}

}  // namespace host
