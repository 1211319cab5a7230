#include "host/rt/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "host/test/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

std::string czytaj(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::size_t plikow(const fs::path& dir) {
    std::size_t n = 0;
    for (auto& e : fs::directory_iterator(dir)) n += e.is_regular_file();
    return n;
}

class TextFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("hyk_textfile_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_F(TextFile, LinesAsGivenPutInPlaceOnlyWhenClosed) {
    const fs::path cel = dir / "a.xml";
    std::ofstream(cel) << "earlier";
    host::PlikTekstowyClass f;
    ASSERT_EQ(f.Init(host::PlikTekstowyClass::Zapis, cel.string()), 1);
    EXPECT_EQ(f.DodajWiersz("\xEF\xBB\xBF<R>"), 1);
    EXPECT_EQ(f.DodajWiersz("</R>"), 1);
    EXPECT_EQ(czytaj(cel), "earlier");
    EXPECT_EQ(f.Zamknij(), 1);
    EXPECT_EQ(czytaj(cel), "\xEF\xBB\xBF<R></R>");
    EXPECT_EQ(plikow(dir), 1u);
    EXPECT_EQ(f.DodajWiersz("x"), 0);  // closed
    EXPECT_EQ(f.Zamknij(), 0);

    // Abandoned (explicitly or by the destructor): the earlier file stays, no temporary is left.
    ASSERT_EQ(f.Init(host::PlikTekstowyClass::Zapis, cel.string()), 1);
    EXPECT_EQ(f.DodajWiersz("new"), 1);
    f.Porzuc();
    {
        host::PlikTekstowyClass g;
        ASSERT_EQ(g.Init(host::PlikTekstowyClass::Zapis, cel.string()), 1);
        EXPECT_EQ(g.DodajWiersz("new"), 1);
    }
    EXPECT_EQ(czytaj(cel), "\xEF\xBB\xBF<R></R>");
    EXPECT_EQ(plikow(dir), 1u);
}

TEST_F(TextFile, FailuresAnswerZeroWithTheirReason) {
    host::PlikTekstowyClass f;
    const struct { Long tryb; std::string nazwa; } zle[] = {
        {host::PlikTekstowyClass::Zapis, ""},
        {host::PlikTekstowyClass::Zapis, (dir / "brak" / "a.xml").string()},
        {1, (dir / "a.xml").string()},
    };
    for (const auto& z : zle) {
        EXPECT_EQ(f.Init(z.tryb, z.nazwa), 0) << z.nazwa;
        EXPECT_NE(f.OstatniBlad(), "") << z.nazwa;
        EXPECT_EQ(f.DodajWiersz("x"), 0);
    }

    // A write that fails: the line answers 0 with the system's reason, every later line too, and
    // closing keeps the earlier file and leaves no temporary behind.
    const fs::path cel = dir / "a.xml";
    std::ofstream(cel) << "earlier";
    ASSERT_EQ(f.Init(host::PlikTekstowyClass::Zapis, cel.string()), 1);
    {
        host::test::FileSizeLimit limit(4096);
        EXPECT_EQ(f.DodajWiersz(std::string(100000, 'x')), 0);
    }
    EXPECT_NE(f.OstatniBlad(), "");
    EXPECT_EQ(f.DodajWiersz("y"), 0);
    EXPECT_EQ(f.Zamknij(), 0);
    EXPECT_EQ(czytaj(cel), "earlier");
    EXPECT_EQ(plikow(dir), 1u);
}

// A temporary file of the name that a killed run left beside the target is removed by the next
// writer of that name; one a live writer holds stays (and that writer still puts its file in
// place), and so do a link under such a name (its target untouched), another file's temporaries
// and names of another shape.
TEST_F(TextFile, TemporariesLeftByAKilledRunGoWithTheNextWriter) {
    const fs::path cel = dir / "a_UPO.xml";
    std::ofstream(cel) << "earlier";
    std::ofstream(dir / ".a_UPO.xml.k1LLed") << "left by a killed run";
    std::ofstream(dir / ".b_UPO.xml.k1LLed") << "another file's";
    std::ofstream(dir / ".a_UPO.xml.short") << "not of the shape";
    std::ofstream(dir / "ofiara") << "victim";
    fs::create_symlink(dir / "ofiara", dir / ".a_UPO.xml.l1nked");
    host::PlikTekstowyClass zywy;
    ASSERT_EQ(zywy.Init(host::PlikTekstowyClass::Zapis, cel.string()), 1);
    EXPECT_FALSE(fs::exists(dir / ".a_UPO.xml.k1LLed"));
    std::size_t tymczasowe = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        tymczasowe += n.rfind(".a_UPO.xml.", 0) == 0 && n.size() == 17 && e.is_regular_file() && !e.is_symlink();
    }
    EXPECT_EQ(tymczasowe, 1u);  // the live writer's own
    host::PlikTekstowyClass drugi;
    ASSERT_EQ(drugi.Init(host::PlikTekstowyClass::Zapis, cel.string()), 1);
    EXPECT_EQ(zywy.DodajWiersz("live"), 1);
    EXPECT_EQ(zywy.Zamknij(), 1);
    EXPECT_EQ(czytaj(cel), "live");
    drugi.Porzuc();
    EXPECT_TRUE(fs::exists(dir / ".b_UPO.xml.k1LLed"));
    EXPECT_TRUE(fs::exists(dir / ".a_UPO.xml.short"));
    EXPECT_TRUE(fs::is_symlink(dir / ".a_UPO.xml.l1nked"));
    EXPECT_EQ(czytaj(dir / "ofiara"), "victim");
}

}  // namespace
