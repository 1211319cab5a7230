#include "host/rt/gid.h"

#include <gtest/gtest.h>

using namespace host;

namespace {

struct CompanyTest : ::testing::Test {
    void TearDown() override { setCurrentCompany(1); }
};


TEST(Gid, PacksLittleEndianInFieldOrder) {
    Gid g{2768, 1, 877, 3};
    Gid::Packed expected{0xD0, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x6D, 0x03, 0x00, 0x00, 0x03, 0x00};
    EXPECT_EQ(g.pack12(), expected);
    EXPECT_EQ(Gid::unpack12(expected), g);
}

TEST(Gid, PackRoundTripsExtremes) {
    const Gid cases[] = {
        {}, {-1, -1, -1, -1}, {32767, 2147483647, -2147483647 - 1, -32768}, {7691, 736001, 123456789, 1000},
    };
    for (const Gid& g : cases) EXPECT_EQ(Gid::unpack12(g.pack12()), g) << GID2NORM(g);
}

TEST(Gid, PrintableFormAndBack) {
    EXPECT_EQ(GID2NORM(Gid{2768, 1, 877, 0}), "2768:1:877:0");
    EXPECT_EQ(GID2NORM(Gid{-1, 0, -5, 2}), "-1:0:-5:2");
    EXPECT_EQ(GID2NORM(Gid{752, 3, 4, 5}.pack12()), "752:3:4:5");
    EXPECT_EQ(NORM2GID("2768:1:877:0"), (Gid{2768, 1, 877, 0}));
    EXPECT_EQ(NORM2GID(" 7691 : 2 : 15 : -3 "), (Gid{7691, 2, 15, -3}));
    Gid g{32767, -2147483647 - 1, 2147483647, -32768};
    EXPECT_EQ(NORM2GID(GID2NORM(g)), g);
}

TEST(Gid, BadPrintableTextIsRejected) {
    for (const char* bad : {"", "1:2:3", "1:2:3:4:5", "a:1:2:3", "1::2:3", "32768:1:1:1", "1:2147483648:1:1",
                            "1:1:1:1x", "1.5:1:1:1"})
        EXPECT_FALSE(NORM2GID(bad).has_value()) << bad;
}

TEST_F(CompanyTest, Num2GidTakesTheCurrentCompany) {
    EXPECT_EQ(NUM2GID(2768, 877), (Gid{2768, 1, 877, 0}));
    setCurrentCompany(736001);
    EXPECT_EQ(currentCompany(), 736001);
    EXPECT_EQ(NUM2GID(7691, 5), (Gid{7691, 736001, 5, 0}));
    EXPECT_EQ(NUM2GID(864, 736001, 12), (Gid{864, 736001, 12, 0}));   // type, company, number
    EXPECT_EQ(NUM2GID(752, 9, 44, 0), (Gid{752, 9, 44, 0}));
}

TEST(GidText, TwelveBytesThenBlanks) {
    Gid g{2768, 1, 877, 0};
    std::string t = gidToText(g, 60);
    ASSERT_EQ(t.size(), 60u);
    EXPECT_EQ(t.substr(12), std::string(48, ' '));
    EXPECT_EQ(gidFromText(t), g);
    EXPECT_EQ(gidToText(g).size(), 12u);
    EXPECT_EQ(gidFromText(gidToText(g)), g);
}

TEST(GidText, ClippedTrailingBlanksComeBackAndEmptyIsZero) {
    Gid g{1, 2, 3, 0x2020};   // a line number whose bytes are both blanks
    std::string t = gidToText(g);
    EXPECT_EQ(gidFromText(t.substr(0, 10)), g);
    EXPECT_EQ(gidFromText(""), Gid{});
}

}  // namespace
