#include "engine/exports/XMLEasyClass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/erp/test_dialogs.h"
#include "host/svc/messages.h"
#include "host/test/file_size_limit.h"
#include "host/test/harness.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A writer kept in memory without line breaks, so each test compares the exact text.
struct MemWriter : XMLEasyClass {
    MemWriter(Byte newLine = 0, Long maxSize = 0) { Init("", 0, newLine, 1, maxSize); }
};

std::string lastMessage() {
    auto* m = host::svc::lastShownMessage();
    return m ? m->text : std::string();
}

class XmlWriterTest : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        host::svc::clearShownMessages();
        dir = fs::temp_directory_path() / ("xmlwriter_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
        DbTest::TearDown();
    }
    fs::path dir;
};


TEST_F(XmlWriterTest, BaseSlotsAnswerNothing) {
    // A writer that overrides none of the optional slots answers with the base behaviour.
    struct Bare : EasyWriterBaseClass {
        Long Init(const std::string&, Byte, Byte, Byte, Long) override { return 0; }
        Long AddElement(const std::string&, const std::string&, const std::string&, const std::string&, Byte,
                        std::optional<Byte>, std::optional<Long>, std::optional<Long>, std::optional<Byte>) override {
            return 0;
        }
        void OpenElement(const std::string&, const std::string&, const std::string&, Byte, std::optional<Byte>,
                         std::optional<Long>, std::optional<Long>) override {}
        void CloseElement(const std::string&, Byte) override {}
        Long RememberElement(const std::string&, const std::string&, const std::string&, const std::string&,
                             Byte) override {
            return 0;
        }
        void OpenList(const std::string&, const std::string&, const std::string&, Byte, Long, Long) override {}
        void OpenRecord(const std::string&, const std::string&, Byte) override {}
        void CloseRecord() override {}
        Long AddField(const std::string&, const std::string&, const std::string&, const std::string&, Byte,
                      Byte) override {
            return 0;
        }
        std::string GetKind() override { return "Bare"; }
        Long Kill() override { return 0; }
        void AddEmptyField(const std::string&) override {}
        std::string GetContent() override { return {}; }
        std::string AskFileName(const std::string&, const std::string&) override { return {}; }
        std::string GetText() override { return {}; }
    } bare;
    EasyWriterBaseClass& w = bare;
    EXPECT_EQ(w.GetCurrentElement(), "");
    EXPECT_EQ(w.WriteRememberedElement(), 0);
    w.SetSavePoint("X", 1);
    w.Finish();
    EXPECT_EQ(w.BeginSection("X"), 0);
    EXPECT_EQ(w.EndSection("X"), 0);
    EXPECT_EQ(w.Blad(), 0);
}

TEST_F(XmlWriterTest, ValuesAreEscapedOnceAndCutBeforeEscaping) {
    struct Case {
        std::string value, expected;
    };
    const std::string six00(600, 'a');
    const std::string amps(600, '&');
    const Case cases[] = {
        {"<a&'b'>", "&lt;a&amp;&apos;b&apos;&gt;"},
        {"&lt;", "&amp;lt;"},
        {"\"q\"", "&quot;q&quot;"},
        {"a\tb\nc\rd", "abcd"},                  // control codes are removed, not replaced
        {"abc   ", "abc"},                       // trailing blanks
        {"", ""},
        {six00, std::string(512, 'a')},          // cut to 512 before escaping
        {amps, [] { std::string s; for (int i = 0; i < 512; ++i) s += "&amp;"; return s; }()},  // never cut after
        {std::string(511, 'x') + "ąę", std::string(511, 'x') + "ą"},  // characters, not bytes
    };
    for (const auto& c : cases) EXPECT_EQ(eksport::escapeXmlValue(c.value), c.expected) << c.value.substr(0, 20);
}

TEST_F(XmlWriterTest, ElementsIndentationAndAttributes) {
    MemWriter w(1);
    w.OpenElement("", "R", "a=\"1\"", 0);
    w.AddElement("", "X", "", "", 0);                     // empty value: open and close tags
    w.AddElement("", "Y", "v", "b=\"2\"", 1);             // NoAttributes drops the attributes
    for (int d = 0; d < 6; ++d) w.OpenElement("", "L" + std::to_string(d), "", 0);
    w.AddElement("", "D", "7", "", 0);                    // depth 7: four tabs, as at depth 4
    w.CloseElement("R", 0);
    w.CloseElement("", 1);
    EXPECT_EQ(w.GetContent(),
              "\r\n<R a=\"1\">\r\n\t<X></X>\r\n\t<Y>v</Y>"
              "\r\n\t<L0>\r\n\t\t<L1>\r\n\t\t\t<L2>\r\n\t\t\t\t<L3>\r\n\t\t\t\t<L4>\r\n\t\t\t\t<L5>"
              "\r\n\t\t\t\t<D>7</D>"
              "\r\n\t\t\t\t</L5>\r\n\t\t\t\t</L4>\r\n\t\t\t\t</L3>\r\n\t\t\t</L2>\r\n\t\t</L1>\r\n\t</L0>"
              "\r\n</R>");
    MemWriter flat(0);
    flat.OpenElement("", "R", "", 0);
    flat.AddElement("", "X", "1", "", 0);
    flat.CloseElement("", 1);
    EXPECT_EQ(flat.GetContent(), "<R><X>1</X></R>");
}

TEST_F(XmlWriterTest, ClosingAnElementThatIsNotOpenClosesAllAndReports) {
    MemWriter w;
    w.OpenElement("", "A", "", 0);
    w.OpenElement("", "B", "", 0);
    w.AddElement("", "C", "1", "", 0);
    w.CloseElement("Nope", 0);
    EXPECT_EQ(w.GetContent(), "<A><B><C>1</C></B></A>");
    EXPECT_NE(lastMessage().find("Próba zamykania elementów dla nieotwartego taga <Nope>"), std::string::npos);
    w.CloseElement("", 1);
    EXPECT_NE(lastMessage().find("Próba zamknięcia nieotwartego elementu"), std::string::npos);
}

TEST_F(XmlWriterTest, SavePointsCutEmptyElements) {
    {
        // An element with a save point of its own name and no counted leaf disappears.
        MemWriter w;
        w.OpenElement("", "R", "", 0);
        w.SetSavePoint("E", 0);
        w.OpenElement("", "E", "", 0);
        w.AddElement("", "Z", "", "", 0, Byte(1));  // not counted
        w.CloseElement("", 1);
        w.AddElement("", "K", "1", "", 0);
        w.CloseElement("", 1);
        EXPECT_EQ(w.GetContent(), "<R><K>1</K></R>");
    }
    {
        // A counted leaf keeps it.
        MemWriter w;
        w.OpenElement("", "R", "", 0);
        w.SetSavePoint("E", 0);
        w.OpenElement("", "E", "", 0);
        w.AddElement("", "Z", "1", "", 0);
        w.CloseElement("", 1);
        w.CloseElement("", 1);
        EXPECT_EQ(w.GetContent(), "<R><E><Z>1</Z></E></R>");
    }
    {
        // An empty not-counted leaf under a no-parallel save point goes at once while the parent
        // has no counted leaf, and stays once it has one.
        MemWriter w;
        w.OpenElement("", "R", "", 0);
        w.SetSavePoint("P", 1);
        w.AddElement("", "P", "", "", 0, Byte(1));
        w.AddElement("", "K", "1", "", 0);
        w.SetSavePoint("Q", 1);
        w.AddElement("", "Q", "", "", 0, Byte(1));
        w.CloseElement("", 1);
        EXPECT_EQ(w.GetContent(), "<R><K>1</K><Q></Q></R>");
    }
}

TEST_F(XmlWriterTest, SkipSuppressesTheSubtree) {
    MemWriter w;
    w.OpenElement("", "R", "", 0);
    w.OpenElement("", "S", "", 0, Byte(1));
    w.AddElement("", "A", "1", "", 0);
    w.OpenElement("", "T", "", 0);
    w.AddElement("", "B", "1", "", 0);
    w.CloseElement("", 1);
    w.CloseElement("", 1);
    w.AddElement("", "C", "1", "", 0, {}, {}, {}, Byte(1));
    w.AddElement("", "D", "1", "", 0);
    w.CloseElement("", 1);
    EXPECT_EQ(w.GetContent(), "<R><D>1</D></R>");
}

TEST_F(XmlWriterTest, RememberedElementBelongsToItsWriter) {
    MemWriter a, b;
    a.OpenElement("", "R", "", 0);
    b.OpenElement("", "R", "", 0);
    a.RememberElement("", "M", "", "x=\"1\"", 0);
    EXPECT_EQ(b.WriteRememberedElement(), 30415);  // b remembered nothing
    EXPECT_NE(lastMessage().find("brak elementu"), std::string::npos);
    EXPECT_EQ(a.WriteRememberedElement(), 0);
    a.CloseElement("", 1);
    EXPECT_EQ(a.GetContent(), "<R><M x=\"1\"></M></R>");
    a.Init("", 0, 0, 1, 0);  // Init forgets it
    a.OpenElement("", "R", "", 0);
    EXPECT_EQ(a.WriteRememberedElement(), 30415);
}

TEST_F(XmlWriterTest, BadNamesAndAttributesAreRefused) {
    struct Case {
        std::string name, attributes;
        bool ok;
    };
    const Case cases[] = {
        {"Ok", "a=\"1\" b='2'", true},   {"etd:NIP", "", true},   {"1abc", "", false},
        {"a b", "", false},              {"a<b", "", false},      {"X", "a=1", false},
        {"X", "a=\"1\"b=\"2\"", false},  {"X", "a=\"<\"", false}, {"X", "a=\"&amp;\"", true},
        {"X", "a=\"&\"", false},         {"X", "a=\"1", false},
    };
    for (const auto& c : cases) {
        MemWriter w;
        w.OpenElement("", "R", "", 0);
        Long r = w.AddElement("Pole 12", c.name, "v", c.attributes, 0);
        EXPECT_EQ(r == 0, c.ok) << c.name << " " << c.attributes;
        EXPECT_EQ(w.Blad() == 0, c.ok) << c.name << " " << c.attributes;
        if (!c.ok) {
            EXPECT_NE(lastMessage().find("Pole 12"), std::string::npos);
        }
    }
}

TEST_F(XmlWriterTest, MemoryModeHonoursMaxSizeInBytes) {
    MemWriter w(0, 10);
    w.OpenElement("", "R", "", 0);
    w.AddElement("", "A", "1", "", 0);   // <R><A>1</A> = 11 bytes
    EXPECT_EQ(w.GetContent(), "");
    MemWriter ok(0, 11);
    ok.OpenElement("", "R", "", 0);
    ok.AddElement("", "A", "1", "", 0);
    EXPECT_EQ(ok.GetContent(), "<R><A>1</A>");
    MemWriter big(0, 0);
    big.OpenElement("", "R", "", 0);
    for (int i = 0; i < 5000; ++i) big.AddElement("", "A", std::string(100, 'x'), "", 0);
    big.CloseElement("", 1);
    EXPECT_GT(big.GetContent().size(), 5000u * 100u);  // nothing cut at a fixed buffer size
}

TEST_F(XmlWriterTest, FileGrowsInChunksWithOneBomAndReplacesTheTargetOnlyOnSuccess) {
    const fs::path target = dir / "out.xml";
    {
        std::ofstream(target) << "earlier";
        // Another user's file that anyone may read and write.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                    fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
        XMLEasyClass w;
        ASSERT_EQ(w.Init(target.string(), 1, 0, 0, 0), 0);
        w.OpenElement("", "R", "", 0);
        std::size_t peak = 0;
        for (int i = 1; i <= 301; ++i) {
            w.AddElement("", "A", "ż", "", 0);
            peak = std::max(peak, w.buffered());
            if (i == 300) {
                EXPECT_EQ(w.flushes(), 0);
            }
        }
        EXPECT_EQ(w.flushes(), 1);  // the 301st leaf flushes
        for (int i = 0; i < 30000; ++i) {
            w.AddElement("", "A", "ż", "", 0);
            peak = std::max(peak, w.buffered());
        }
        EXPECT_LT(peak, 301u * 16u);  // the buffer stays one chunk while the file grows
        w.CloseElement("", 1);
        EXPECT_EQ(readFile(target), "earlier");  // not yet in place
        w.Finish();
        EXPECT_EQ(w.Blad(), 0);
    }
    std::string text = readFile(target);
    ASSERT_GE(text.size(), 3u);
    // The file put in place is its owner's only, whatever the mode of the one it replaced.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(text.substr(0, 6), "\xEF\xBB\xBF<R>");
    EXPECT_EQ(text.find("\xEF\xBB\xBF", 1), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), "</R>");
    std::size_t n = 0;
    for (std::size_t p = text.find("<A>ż</A>"); p != std::string::npos; p = text.find("<A>ż</A>", p + 1)) ++n;
    EXPECT_EQ(n, 30301u);
    // No temporary file is left beside it.
    std::size_t files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);

    // A failed run (a refused name) leaves the earlier file as it was.
    {
        XMLEasyClass w;
        ASSERT_EQ(w.Init(target.string(), 1, 0, 0, 0), 0);
        w.OpenElement("", "R", "", 0);
        for (int i = 0; i < 400; ++i) w.AddElement("", "A", "1", "", 0);
        EXPECT_EQ(w.AddElement("", "bad name", "1", "", 0), 1);
        w.CloseElement("", 1);
        w.Finish();
        EXPECT_NE(w.Blad(), 0);
    }
    EXPECT_EQ(readFile(target), text);
    // A writer killed before Finish leaves it too.
    {
        XMLEasyClass w;
        ASSERT_EQ(w.Init(target.string(), 1, 0, 0, 0), 0);
        w.OpenElement("", "R", "", 0);
        w.CloseElement("", 1);
        EXPECT_EQ(w.Kill(), 0);
        EXPECT_EQ(w.Kill(), 0);  // twice is harmless
    }
    EXPECT_EQ(readFile(target), text);
    files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
}

TEST_F(XmlWriterTest, AFileThatCannotBeCreatedGives904) {
    XMLEasyClass w;
    EXPECT_EQ(w.Init((dir / "missing" / "x.xml").string(), 1, 0, 0, 0), 904);
    EXPECT_NE(lastMessage().find((dir / "missing" / "x.xml").string()), std::string::npos);
}

// A chunk the file refuses (the disk full, a size limit): reported at once, the run fails and the
// earlier file stays.
TEST_F(XmlWriterTest, AWriteFailureIsReportedAndKeepsTheEarlierFile) {
    const fs::path target = dir / "out.xml";
    std::ofstream(target) << "earlier";
    XMLEasyClass w;
    ASSERT_EQ(w.Init(target.string(), 1, 0, 0, 0), 0);
    w.OpenElement("", "R", "", 0);
    {
        host::test::FileSizeLimit limit(1024);
        for (int i = 0; i < 300; ++i) EXPECT_EQ(w.AddElement("", "A", std::string(100, 'x'), "", 0), 0);
        EXPECT_EQ(w.AddElement("", "A", "x", "", 0), 1);  // the 301st leaf's flush fails
    }
    EXPECT_NE(lastMessage().find("Generacja XML. Błąd zapisu do pliku"), std::string::npos);
    w.CloseElement("", 1);
    w.Finish();
    EXPECT_NE(w.Blad(), 0);
    EXPECT_EQ(readFile(target), "earlier");
}

TEST_F(XmlWriterTest, AskFileNameProposesAndKeepsTheOldFile) {
    host::test::DialogAnswers dialogs;
    XMLEasyClass w;
    const fs::path target = dir / "chosen.xml";
    std::ofstream(target) << "old";
    dialogs.answer(target.string());
    host::svc::pushAnswer(host::ButtonYes, 8095);  // the file there may be replaced
    EXPECT_EQ(w.AskFileName("", "JPK_V7M_2026-11-01_2026-11-30"), target.string());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_NE(dialogs.asked[0].initial.find("JPK_V7M_2026-11-01_2026-11-30.xml"), std::string::npos);
    EXPECT_EQ(readFile(target), "old");
    dialogs.answer(std::nullopt);
    EXPECT_EQ(w.AskFileName("", "X"), "");
    EXPECT_EQ(w.AskFileName((dir / "f.xml  ").string(), "X"), (dir / "f.xml").string());
    EXPECT_EQ(w.AskFileName((dir / "no" / "f.xml").string(), "X"), "");
    EXPECT_NE(lastMessage().find("no/f.xml"), std::string::npos);
    EXPECT_EQ(w.GetText(), "");
    EXPECT_EQ(w.GetKind(), "XML");
}

}  // namespace
