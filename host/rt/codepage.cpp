#include "host/rt/codepage.h"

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

std::string CodepageConverter::convert(std::string_view text, bool* lossy) {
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
