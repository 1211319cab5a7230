#pragma once
// Code pages at file boundaries: UTF-8 inside, Windows-1250 or DOS 852 in files that need them.
// Conversion is done by the C library's iconv. A character the target cannot hold (or a byte
// that is not valid in the source) becomes '?', and `lossy`, when given, is set to true; it is
// set to false when everything converted.
//
// Mazovia (the older Polish DOS code page of register files kept by DOS programs) is not among
// the C library's converters: it is DOS 437 with the 18 Polish letters laid over fixed bytes, so
// it is converted here from two tables built once from iconv's CP437 and that overlay. It is
// offered between UTF-8 and itself only.
#include <string>
#include <string_view>

namespace host {

enum class Codepage { Utf8, Cp1250, Cp852, Mazovia };

// A converter between two code pages, for many texts in a row (a file's lines). One object is
// used by one thread at a time.
class CodepageConverter {
public:
    CodepageConverter(Codepage from, Codepage to);
    ~CodepageConverter();
    CodepageConverter(const CodepageConverter&) = delete;
    CodepageConverter& operator=(const CodepageConverter&) = delete;

    std::string convert(std::string_view text, bool* lossy = nullptr);

private:
    void* cd_ = nullptr;  // iconv_t; null for Mazovia, which goes through the tables
    bool fromUtf8_;
    bool mazovia_ = false;
};

// A UTF-8 text with each letter that is written as a base letter and a combining mark, and that
// an 8-bit code page holds as one character ("n" + U+0301), composed into that letter ("ń"), as
// Unicode's canonical composition would; conversions from UTF-8 do this first.
std::string composeLetters(std::string_view text);

std::string utf8ToCp1250(std::string_view text, bool* lossy = nullptr);
std::string cp1250ToUtf8(std::string_view text, bool* lossy = nullptr);
std::string utf8ToCp852(std::string_view text, bool* lossy = nullptr);
std::string cp852ToUtf8(std::string_view text, bool* lossy = nullptr);
std::string utf8ToMazovia(std::string_view text, bool* lossy = nullptr);
std::string mazoviaToUtf8(std::string_view text, bool* lossy = nullptr);

}  // namespace host
