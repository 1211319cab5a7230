#include "host/erp/attachments.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/db/connection.h"
#include "host/erp/test_dialogs.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/svc/messages.h"
#include "host/svc/opener.h"
#include "host/test/harness.h"

namespace {

using namespace host;
namespace fs = std::filesystem;
using erp::T_BIN_QDaneBinarne;

using Laduj = void(Queue<T_BIN_QDaneBinarne>&, Gid, Long);
using Edytuj = Long(Long, Long, Short, std::string&, Short, Long);

const Gid Deklaracja{2768, 1, 9001, 0};

class AttachmentsTest : public test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        erp::resetAttachments();
        svc::resetOpener();
        folder_ = fs::temp_directory_path() / ("hyk-zal-test-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        erp::resetAttachments();
        SeededDbTest::TearDown();
    }
    Queue<T_BIN_QDaneBinarne> lista(const Gid& g = Deklaracja) {
        Queue<T_BIN_QDaneBinarne> q;
        bind<Laduj>("DANEBINARNELADUJKOLEJKE")(q, g, 0);
        return q;
    }
    Long edytuj(Long tryb, Long id, const Gid& g = Deklaracja) {
        identyfikator_.clear();
        return bind<Edytuj>("DANEBINARNEEDYTUJPOZYCJE")(tryb, id, g.Typ, identyfikator_, g.Lp, g.Numer);
    }
    fs::path plik(const std::string& nazwa, const std::string& dane) {
        std::ofstream(folder_ / nazwa, std::ios::binary) << dane;
        return folder_ / nazwa;
    }
    static std::string czytaj(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder_;
    std::string identyfikator_;
    const std::string binarne_{"%PDF\0\xff\x01 koniec", 14};
};

TEST_F(AttachmentsTest, FilesAndAddressesAreAddedLinkedAndListedInTheirOrder) {
    test::DialogAnswers d;
    d.answer(plik("faktura.pdf", binarne_).string()).answer("Strona urzędu").answer("https://www.podatki.gov.pl");
    EXPECT_EQ(edytuj(11, 0), 1);
    const std::string pierwszy = identyfikator_;
    EXPECT_EQ(edytuj(1, 0), 1);
    auto q = lista();
    ASSERT_EQ(q.records(), 2u);
    EXPECT_EQ(q[0].NAZWA, "faktura.pdf");
    EXPECT_EQ(q[0].IDENTYFIKATOR, pierwszy);
    EXPECT_EQ(q[0].ROZMIAR, 14);
    EXPECT_EQ(q[0].TYPID, erp::typZalacznika::Pdf);
    EXPECT_EQ(q[0].DOMYSLNA, 1) << "the first file is the default";
    EXPECT_EQ(q[0].POZYCJA, 1);
    EXPECT_EQ(q[0].ANALIZYICON, 2);
    EXPECT_EQ(q[1].NAZWA, "Strona urzędu");
    EXPECT_EQ(q[1].URL, "https://www.podatki.gov.pl");
    EXPECT_EQ(q[1].ROZMIAR, 0);
    EXPECT_EQ(q[1].DOMYSLNA, 0);
    EXPECT_EQ(q[1].POZYCJA, 2);
    EXPECT_TRUE(lista(Gid{2768, 1, 9002, 0}).empty()) << "another object has none";
    // Cancelled dialogs add nothing.
    d.answer(std::nullopt).answer(std::nullopt);
    EXPECT_EQ(edytuj(11, 0), 0);
    EXPECT_EQ(edytuj(1, 0), 0);
    EXPECT_EQ(lista().records(), 2u);
    // Changing the name and address.
    d.answer("Portal").answer("https://portal.example");
    EXPECT_EQ(edytuj(2, q[1].ID), 1);
    EXPECT_EQ(lista()[1].NAZWA, "Portal");
    EXPECT_EQ(d.asked.back().initial, "https://www.podatki.gov.pl");
}

TEST_F(AttachmentsTest, ExportAndRunWriteTheContentUnderASanitisedName) {
    test::DialogAnswers d;
    d.answer(plik("x.bin", binarne_).string());
    ASSERT_EQ(edytuj(11, 0), 1);
    const Long id = std::stol(identyfikator_);
    db::execParams("UPDATE HYK.DaneBinarne SET DAB_Nazwa = ?, DAB_Rozszerzenie = '' WHERE DAB_ID = ?",
                   {std::string("../../etc/cron.d/zadanie:1"), std::int64_t(id)});
    const fs::path cel = folder_ / "eksport.bin";
    d.answer(cel.string());
    EXPECT_EQ(bind<Long(Long)>("DANEBINARNEEKSPORTPLIKU")(id), 1);
    const std::string proponowana = d.asked.back().initial;
    EXPECT_EQ(proponowana.find('/'), std::string::npos) << proponowana;
    EXPECT_EQ(proponowana.find(".."), std::string::npos) << proponowana;
    EXPECT_EQ(czytaj(cel), binarne_);

    // What the opener is handed, seen while it is there; the folder is gone once the call returns.
    std::string tresc;
    unsigned tryb = 0;
    svc::przyOtwarciuPliku([&](const std::string& sciezka) {
        tresc = czytaj(sciezka);
        struct stat st {};
        if (::stat(fs::path(sciezka).parent_path().c_str(), &st) == 0) tryb = st.st_mode & 0777;
    });
    EXPECT_EQ(bind<Long(Long, Long)>("DANEBINARNEURUCHOM")(0, id), 1);
    svc::przyOtwarciuPliku({});
    auto o = svc::openedTargets();
    ASSERT_EQ(o.size(), 1u);
    const fs::path uruchomiony(o[0].target);
    EXPECT_EQ(uruchomiony.filename().string(), erp::bezpiecznaNazwaPliku("../../etc/cron.d/zadanie:1"));
    EXPECT_EQ(tresc, binarne_);
    EXPECT_EQ(tryb, 0700u) << "a private folder";
    EXPECT_FALSE(fs::exists(uruchomiony.parent_path())) << uruchomiony;

    // Names as they are written.
    const std::pair<const char*, const char*> nazwy[] = {
        {"faktura.pdf", "faktura.pdf"}, {"a/b\\c", "a_b_c"}, {"..", "_"}, {"...ukryty", "_.ukryty"}, {"", "zalacznik"},
        {"  ", "zalacznik"},            {"x:y*?", "x_y__"}};
    for (auto [w, o2] : nazwy) EXPECT_EQ(erp::bezpiecznaNazwaPliku(w), o2) << w;
    // Nothing to write for an address.
    d.answer("Adres").answer("https://x.pl");
    ASSERT_EQ(edytuj(1, 0), 1);
    svc::clearShownMessages();
    EXPECT_EQ(bind<Long(Long)>("DANEBINARNEEKSPORTPLIKU")(std::stol(identyfikator_)), 0);
    EXPECT_EQ(svc::lastShownMessage()->number, 2861);
}

// A file run from an attachment is written as "name.ext", at most 80 bytes cut between
// characters with the extension kept whole, in a private folder removed when the call returns.
TEST_F(AttachmentsTest, RunWritesNameDotExtensionCutBetweenCharacters) {
    const auto powtorz = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    using Wstaw = Long(Short, Long, Short, Long, std::string, std::string, Byte);
    const Long id = bind<Wstaw>("DANEBINARNEWSTAW")(Deklaracja.Typ, Deklaracja.Numer, Deklaracja.Lp, 0,
                                                    powtorz("Ż", 100), plik("x.pdf", binarne_).string(), 0);
    ASSERT_NE(id, 0);
    // The stored name is cut to its 80 characters, not bytes.
    EXPECT_EQ(valueText(db::scalar("SELECT DAB_Nazwa || '|' || DAB_Rozszerzenie FROM HYK.DaneBinarne WHERE DAB_ID = ?",
                                   {std::int64_t(id)})),
              powtorz("Ż", 80) + "|.pdf");
    struct Przypadek {
        std::string nazwa, rozszerzenie, plik;
    };
    const Przypadek przypadki[] = {
        {"Faktura", ".pdf", "Faktura.pdf"},
        {"Faktura", "pdf", "Faktura.pdf"},
        {"faktura.pdf", ".pdf", "faktura.pdf"},
        {"FAKTURA.PDF", ".pdf", "FAKTURA.PDF"},
        {"Umowa 12.2026", ".pdf", "Umowa 12.2026.pdf"},
        {"bez rozszerzenia", "", "bez rozszerzenia"},
        {"Faktura", "..", "Faktura"},
        {powtorz("a", 100), "", powtorz("a", 80)},
        {powtorz("a", 100), ".pdf", powtorz("a", 76) + ".pdf"},
        // Two-byte letters crossing byte 80: the letter that would be cut stays out whole.
        {"a" + powtorz("Ż", 50), "", "a" + powtorz("Ż", 39)},
        {"a" + powtorz("ż", 50), ".pdf", "a" + powtorz("ż", 37) + ".pdf"},
        {powtorz("€", 30), "", powtorz("€", 26)},
        {powtorz("Ż", 80), ".pdf", powtorz("Ż", 38) + ".pdf"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa + "|" + p.rozszerzenie);
        db::execParams("UPDATE HYK.DaneBinarne SET DAB_Nazwa = ?, DAB_Rozszerzenie = ? WHERE DAB_ID = ?",
                       {p.nazwa, p.rozszerzenie, std::int64_t(id)});
        svc::resetOpener();
        bool byl = false;
        svc::przyOtwarciuPliku([&](const std::string& sciezka) { byl = czytaj(sciezka) == binarne_; });
        EXPECT_EQ(bind<Long(Long, Long)>("DANEBINARNEURUCHOM")(0, id), 1);
        svc::przyOtwarciuPliku({});
        const auto o = svc::openedTargets();
        ASSERT_EQ(o.size(), 1u);
        const fs::path uruchomiony(o[0].target);
        EXPECT_EQ(uruchomiony.filename().string(), p.plik);
        EXPECT_TRUE(byl) << "the content was written under that name";
        EXPECT_FALSE(fs::exists(uruchomiony.parent_path())) << uruchomiony;
    }
}

TEST_F(AttachmentsTest, ImportLoadsAFileExceptIntoASystemAttachment) {
    test::DialogAnswers d;
    d.answer("Skan").answer("");
    ASSERT_EQ(edytuj(1, 0), 1);
    const Long id = std::stol(identyfikator_);
    auto import = bind<Long(Long, Short, Short, Long)>("DANEBINARNEIMPORTPLIKU");
    d.answer(plik("skan.png", binarne_).string());
    EXPECT_EQ(import(id, 2768, 0, 9001), 1);
    auto q = lista();
    EXPECT_EQ(q[0].ROZMIAR, 14);
    EXPECT_EQ(q[0].TYPID, erp::typZalacznika::Obraz);
    db::execParams("UPDATE HYK.DaneBinarne SET DAB_Systemowa = 1 WHERE DAB_ID = ?", {std::int64_t(id)});
    EXPECT_EQ(import(id, 2768, 0, 9001), 0) << "refused before any dialog";
    EXPECT_EQ(svc::lastShownMessage()->number, 2861);

    // Scanning: the component is missing, nothing is added.
    svc::clearShownMessages();
    EXPECT_EQ(bind<Long(Short, Long, Short, Long, Long)>("DANEBINARNESKANUJ")(2768, 9001, 0, 0, 0), 0);
    ASSERT_NE(svc::lastShownMessage(), nullptr);
    EXPECT_EQ(svc::lastShownMessage()->number, 2862);
    EXPECT_EQ(lista().records(), 1u);
}

TEST_F(AttachmentsTest, ChoosingLinkingDefaultAndUnlinking) {
    test::DialogAnswers d;
    // Two files of another declaration.
    const Gid inna{2768, 1, 9002, 0};
    d.answer("Umowa").answer("").answer("Pełnomocnictwo").answer("");
    ASSERT_EQ(edytuj(1, 0, inna), 1);
    const Long umowa = std::stol(identyfikator_);
    ASSERT_EQ(edytuj(1, 0, inna), 1);
    const Long pelnomocnictwo = std::stol(identyfikator_);

    // Chosen for this declaration: listed, not linked.
    d.answer("Umowa");
    EXPECT_EQ(edytuj(103, 0), 1);
    auto q = lista();
    ASSERT_EQ(q.records(), 1u);
    EXPECT_EQ(q[0].ID, umowa);
    EXPECT_EQ(q[0].DOMYSLNA, 255);
    EXPECT_NE(d.asked.back().title.find("Pełnomocnictwo"), std::string::npos);
    // Linking it makes it the first (default) file; a second one is linked after it.
    EXPECT_EQ(edytuj(100, umowa), 1);
    d.answer("1");
    EXPECT_EQ(edytuj(103, 0), 1);
    EXPECT_EQ(d.asked.back().title.find("Umowa"), std::string::npos) << "a linked file is not offered again";
    EXPECT_EQ(edytuj(100, pelnomocnictwo), 1);
    q = lista();
    ASSERT_EQ(q.records(), 2u);
    EXPECT_EQ(q[0].DOMYSLNA, 1);
    EXPECT_EQ(q[1].DOMYSLNA, 0);
    // The default moves: exactly one default per object; the other declaration keeps its own.
    EXPECT_EQ(edytuj(100, pelnomocnictwo), 1);
    q = lista();
    EXPECT_EQ(q[0].DOMYSLNA, 0);
    EXPECT_EQ(q[1].DOMYSLNA, 1);
    EXPECT_EQ(lista(inna)[0].DOMYSLNA, 1);

    // Unlinking asks first; the file stays for the other declaration.
    svc::pushAnswer(ButtonCancel, 932);
    EXPECT_EQ(edytuj(3, umowa), 0);
    EXPECT_EQ(lista().records(), 2u);
    svc::pushAnswer(ButtonOk, 932);
    EXPECT_EQ(edytuj(3, umowa), 1);
    q = lista();
    ASSERT_EQ(q.records(), 1u);
    EXPECT_EQ(q[0].ID, pelnomocnictwo);
    EXPECT_EQ(lista(inna).records(), 2u);
}


// The analytics flag is held by one file of an object, whatever the line of its link, and never
// touches another object; the other flags switch alone; a missing link or flag switches nothing.
TEST_F(AttachmentsTest, AFlagSwitchKeepsTheAnalyticsFlagOnOneFileOfTheObject) {
    db::execRaw("INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozmiar, DAB_URL, DAB_Dane) VALUES "
                "(71, 'a', 3, 1, '', 'a'), (72, 'b', 3, 1, '', 'b'), (73, 'c', 3, 1, '', 'c')");
    db::execRaw("INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, "
                "DAO_Domyslna, DAO_Analizy, DAO_Mobile) VALUES (71, 2768, 9001, 0, 0, 1, 1, 0, 0), "
                "(72, 2768, 9001, 1, 0, 1, 0, 1, 0), (73, 2768, 9002, 0, 0, 1, 1, 1, 0)");
    auto flaga = [](Long plik, const char* kolumna) {
        return valueInt(db::scalar(std::string("SELECT ifnull(") + kolumna + ", 0) FROM HYK.DaneObiekty WHERE DAO_DABId=?",
                                   {std::int64_t{plik}}));
    };
    EXPECT_TRUE(erp::PrzelaczFlageZalacznika(71, Deklaracja, 0));
    EXPECT_EQ(flaga(71, "DAO_Analizy"), 1);
    EXPECT_EQ(flaga(72, "DAO_Analizy"), 0) << "another line of the same object";
    EXPECT_EQ(flaga(73, "DAO_Analizy"), 1) << "another object";
    EXPECT_TRUE(erp::PrzelaczFlageZalacznika(71, Deklaracja, 0));
    EXPECT_EQ(flaga(71, "DAO_Analizy"), 0);
    EXPECT_EQ(flaga(73, "DAO_Analizy"), 1);
    EXPECT_TRUE(erp::PrzelaczFlageZalacznika(71, Deklaracja, 1));
    EXPECT_EQ(flaga(71, "DAO_Mobile"), 1);
    EXPECT_EQ(flaga(72, "DAO_Mobile"), 0);
    EXPECT_FALSE(erp::PrzelaczFlageZalacznika(72, Deklaracja, 1)) << "72 is linked on line 1, not 0";
    EXPECT_FALSE(erp::PrzelaczFlageZalacznika(71, Deklaracja, std::size(erp::KolumnyFlag)));
    EXPECT_EQ(flaga(72, "DAO_Mobile"), 0);
}

}  // namespace
