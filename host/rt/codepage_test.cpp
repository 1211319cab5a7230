#include "host/rt/codepage.h"

#include <gtest/gtest.h>

using namespace host;

namespace {

const std::string polishLetters = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
const std::string polishCp1250 =
    "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
const std::string polishCp852 =
    "\xA5\x86\xA9\x88\xE4\xA2\x98\xAB\xBE\xA4\x8F\xA8\x9D\xE3\xE0\x97\x8D\xBD";

}  // namespace

TEST(Codepage, PolishLettersBothWays) {
    bool lossy = true;
    EXPECT_EQ(utf8ToCp1250(polishLetters, &lossy), polishCp1250);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(cp1250ToUtf8(polishCp1250, &lossy), polishLetters);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(utf8ToCp852(polishLetters, &lossy), polishCp852);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(cp852ToUtf8(polishCp852, &lossy), polishLetters);
    EXPECT_FALSE(lossy);
}

TEST(Codepage, AsciiAndEmptyPassUnchanged) {
    EXPECT_EQ(utf8ToCp1250("VAT-7 (20) 2020.07"), "VAT-7 (20) 2020.07");
    EXPECT_EQ(cp852ToUtf8(""), "");
}

TEST(Codepage, UnconvertibleCharactersBecomeQuestionMarks) {
    bool lossy = false;
    EXPECT_EQ(utf8ToCp1250("a日b€", &lossy), "a?b\x80");   // the euro sign exists in 1250
    EXPECT_TRUE(lossy);
    EXPECT_EQ(utf8ToCp852("€ł", &lossy), "?\x88");         // but not in 852
    EXPECT_TRUE(lossy);
    EXPECT_EQ(cp1250ToUtf8("x\x81y", &lossy), "x?y");       // an unassigned byte of 1250
    EXPECT_TRUE(lossy);
}

TEST(Codepage, InvalidUtf8IsReplacedNotDropped) {
    bool lossy = false;
    EXPECT_EQ(utf8ToCp1250("a\xC5", &lossy), "a?");          // cut short at the end
    EXPECT_TRUE(lossy);
    EXPECT_EQ(utf8ToCp1250("a\xFF" "b", &lossy), "a?b");
    EXPECT_TRUE(lossy);
}

TEST(Codepage, ConverterServesManyTextsAndLongOnes) {
    CodepageConverter toFile(Codepage::Utf8, Codepage::Cp1250);
    std::string longText;
    for (int i = 0; i < 2000; ++i) longText += "żółć ";
    std::string converted = toFile.convert(longText);
    EXPECT_EQ(converted.size(), 2000u * 5);
    bool lossy = true;
    EXPECT_EQ(toFile.convert("łódź", &lossy), "\xB3\xF3" "d\x9F");
    EXPECT_FALSE(lossy);
    CodepageConverter back(Codepage::Cp1250, Codepage::Utf8);
    EXPECT_EQ(back.convert(converted), longText);
}

// Mazovia: the 18 Polish letters at their fixed bytes, every other upper byte as DOS 437.
TEST(Codepage, MazoviaPolishLettersBothWays) {
    const std::string letters = "ąćĄĘęłĆŚŁśŹŻóÓńŃźż";
    const std::string bytes = "\x86\x8D\x8F\x90\x91\x92\x95\x98\x9C\x9E\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7";
    bool lossy = true;
    EXPECT_EQ(host::utf8ToMazovia(letters, &lossy), bytes);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(host::mazoviaToUtf8(bytes, &lossy), letters);
    EXPECT_FALSE(lossy);
    // Bytes the overlay leaves alone keep their DOS 437 meaning, both ways.
    EXPECT_EQ(host::mazoviaToUtf8("\x80\x81\xE1 Zo\xB3"), "Çüß Zo│");
    EXPECT_EQ(host::utf8ToMazovia("Çüß"), "\x80\x81\xE1");
    // What Mazovia cannot hold (the DOS 437 letter the overlay replaced, a euro) becomes '?'.
    EXPECT_EQ(host::utf8ToMazovia("å€x", &lossy), "??x");
    EXPECT_TRUE(lossy);
    EXPECT_EQ(host::utf8ToMazovia("a\xC5"), "a?");  // a cut UTF-8 sequence
    EXPECT_THROW(host::CodepageConverter(host::Codepage::Cp1250, host::Codepage::Mazovia), std::runtime_error);
}
