#include "host/rt/codepage.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace host {
namespace {

const char* iconvName(Codepage cp) {
    switch (cp) {
        case Codepage::Utf8: return "UTF-8";
        case Codepage::Cp1250: return "CP1250";
        case Codepage::Cp852: return "CP852";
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

}  // namespace

CodepageConverter::CodepageConverter(Codepage from, Codepage to) : fromUtf8_(from == Codepage::Utf8) {
    iconv_t cd = iconv_open(iconvName(to), iconvName(from));
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("no code page converter from ") + iconvName(from) + " to " + iconvName(to));
    cd_ = cd;
}

CodepageConverter::~CodepageConverter() { iconv_close(handle(cd_)); }

std::string CodepageConverter::convert(std::string_view text, bool* lossy) {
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

}  // namespace host
