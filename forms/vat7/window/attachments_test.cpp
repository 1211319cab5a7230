// The attachments tab: order arrows and moves, the type column, the analytics flag's exclusivity,
// the rules of the flag switch, the web address column, the "Dodaj" popup's fourth item and the list's tip.
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form_test.h"
#include "host/svc/procedure_manager.h"
#include "host/erp/attachments.h"
#include "host/rt/text.h"
#include "host/svc/opener.h"

namespace {

using namespace vat7::test;
using host::ui::Window;

class AttachmentsTabTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        host::erp::resetAttachments();
        host::svc::resetOpener();
    }
    // A file linked to the declaration at a position (an address when `url` is given).
    Long plik(Long id, const char* nazwa, Short pozycja, const char* url = "", Byte analizy = 0) {
        const Long dab = Long(ile("SELECT ifnull(max(DAB_ID), 0) + 1 FROM HYK.DaneBinarne"));
        host::db::execParams("INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, "
                             "DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (?, ?, 3, 'pdf', 3, ?, 0, 0, 1, 'abc')",
                             {std::int64_t{dab}, std::string(nazwa), std::string(url)});
        host::db::execParams("INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, "
                             "DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (?, 2768, ?, 0, 0, ?, 0, ?)",
                             {std::int64_t{dab}, std::int64_t{id}, std::int64_t{pozycja}, std::int64_t{analizy}});
        return dab;
    }
    static std::vector<std::string> nazwy(const Window& w) {
        std::vector<std::string> r;
        for (auto& wiersz : host::test::shownRows(w, "?ImageBrowseQueue", 1)) r.push_back(wiersz);
        return r;
    }
    static long pozycja(Long dab) { return ile("SELECT DAO_Pozycja FROM HYK.DaneObiekty WHERE DAO_DABId = " + std::to_string(dab)); }
    static long analizy(Long dab) { return ile("SELECT DAO_Analizy FROM HYK.DaneObiekty WHERE DAO_DABId = " + std::to_string(dab)); }
};

TEST_F(AttachmentsTabTest, ArrowsMoveTheSelectedFileByExactlyOnePlace) {
    const Long id = zapisana(2020, 12);
    const Long a = plik(id, "a.pdf", 1), b = plik(id, "b.pdf", 2), c = plik(id, "c.pdf", 3);
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?TabZalaczniki").check([&](Window& w) {
            EXPECT_EQ(nazwy(w), (std::vector<std::string>{"a.pdf", "b.pdf", "c.pdf"}));
            EXPECT_FALSE(w.enabled("?UpButtonDaneBinarne"));  // the first row is selected
            EXPECT_TRUE(w.enabled("?DownButtonDaneBinarne"));
        });
        s.select("?ImageBrowseQueue", 2).check([](Window& w) {
            EXPECT_TRUE(w.enabled("?UpButtonDaneBinarne"));
            EXPECT_TRUE(w.enabled("?DownButtonDaneBinarne"));
        });
        s.press("?DownButtonDaneBinarne").check([&](Window& w) {
            EXPECT_EQ(nazwy(w), (std::vector<std::string>{"a.pdf", "c.pdf", "b.pdf"}));
            EXPECT_EQ(w.selection("?ImageBrowseQueue"), 3);  // the moved file stays selected
            EXPECT_FALSE(w.enabled("?DownButtonDaneBinarne"));
            EXPECT_EQ(pozycja(a), 1);
            EXPECT_EQ(pozycja(b), 3);
            EXPECT_EQ(pozycja(c), 2);
        });
    });
    // One file: both arrows off.
    const Long jeden = zapisana(2020, 11);
    plik(jeden, "x.pdf", 1);
    otworz(jeden, [&](host::test::UiScript& s) {
        s.press("?TabZalaczniki").check([](Window& w) {
            EXPECT_FALSE(w.enabled("?UpButtonDaneBinarne"));
            EXPECT_FALSE(w.enabled("?DownButtonDaneBinarne"));
        });
    });
}

// The type column shows the file's data kind, the description column the file's description.
TEST_F(AttachmentsTabTest, TypeColumnShowsTheDataKind) {
    const Long id = zapisana(2020, 12);
    const Long a = plik(id, "a.pdf", 1);
    plik(id, "b.pdf", 2);
    host::db::execParams("UPDATE HYK.DaneBinarne SET DAB_RodzajId = 1, DAB_Opis = 'opis' WHERE DAB_ID = ?", {std::int64_t{a}});
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?TabZalaczniki").check([](Window& w) {
            const auto f = *w.listFormat("?ImageBrowseQueue");
            EXPECT_EQ(f.columns[2].header, "Typ");
            // The description follows the nine flags.
            ASSERT_EQ(f.columns.size(), 13u);
            EXPECT_EQ(f.columns[12].header, "Opis");
            EXPECT_EQ(w.cellText("?ImageBrowseQueue", 1, 13), "opis");
            EXPECT_EQ(w.cellText("?ImageBrowseQueue", 1, 3), "Dokument");
            EXPECT_EQ(w.cellText("?ImageBrowseQueue", 2, 3), "");
        });
    });
}

// The flags are the file's: a view switches them too (they are written at once, never by the
// declaration's save); only the right to change the form's declarations holds them.
TEST_F(AttachmentsTabTest, AnalyticsFlagIsExclusiveAndTheSwitchNeedsTheRightToChange) {
    const Long id = zapisana(2020, 12);
    const Long a = plik(id, "a.pdf", 1, "", 1), b = plik(id, "b.pdf", 2);
    otworz(id, [&](host::test::UiScript& s) {
        // Setting it on b clears it on a.
        s.press("?TabZalaczniki").command("click ?ImageBrowseQueue 2 4").check([&](Window&) {
            EXPECT_EQ(analizy(a), 0);
            EXPECT_EQ(analizy(b), 1);
        });
        // Clearing it touches no other file; another flag is just switched.
        s.command("click ?ImageBrowseQueue 2 4").command("click ?ImageBrowseQueue 1 5").check([&](Window&) {
            EXPECT_EQ(analizy(a), 0);
            EXPECT_EQ(analizy(b), 0);
            EXPECT_EQ(ile("SELECT DAO_Mobile FROM HYK.DaneObiekty WHERE DAO_DABId = " + std::to_string(a)), 1);
        });
    });
    // For view the flag switches as well.
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?TabZalaczniki").command("click ?ImageBrowseQueue 1 4").check([&](Window&) { EXPECT_EQ(analizy(a), 1); });
    }, 6);
    // Without the right to change the declarations it stays as stored.
    host::svc::denyRight(vat7::v20.id.procedureId, host::request::Change);
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?TabZalaczniki").command("click ?ImageBrowseQueue 1 4").check([&](Window&) { EXPECT_EQ(analizy(a), 1); });
    }, 6);
    host::svc::resetRights();
}

TEST_F(AttachmentsTabTest, AddressColumnOpensOnlyWebAddresses) {
    const Long id = zapisana(2020, 12);
    plik(id, "urząd", 1, "https://www.podatki.gov.pl");
    plik(id, "skrypt", 2, "file:///etc/passwd");
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?TabZalaczniki").command("click ?ImageBrowseQueue 1 2").command("click ?ImageBrowseQueue 2 2").check([](Window&) {
            EXPECT_EQ(host::svc::lastShownMessage()->number, 2862);
        });
    });
    const auto otwarte = host::svc::openedTargets();
    ASSERT_EQ(otwarte.size(), 2u);
    EXPECT_EQ(otwarte[0].target, "https://www.podatki.gov.pl");
    EXPECT_TRUE(otwarte[0].allowed);
    EXPECT_FALSE(otwarte[1].allowed);
}

TEST_F(AttachmentsTabTest, TheFourthPopupItemFollowsTheLink) {
    const Long id = zapisana(2020, 12);
    plik(id, "a.pdf", 1);
    czytaj(id);
    host::GLOBALREQUEST() = 2;
    vat7::Vat7Form f{vat7::v20, rok, miesiac};
    host::test::UiScript s;
    s.in("VAT_7_20").press("?TabZalaczniki").check([&](Window&) {
        const auto m = f.popupZalacznikow.BuildMenu();
        ASSERT_EQ(m.items.size(), 4u);
        EXPECT_EQ(host::CLIP(m.items[3].text), "Ustaw domyślny");
        EXPECT_EQ(host::charLength(m.items[0].text), 26u);  // characters, not bytes: "załącznik"
    });
    EXPECT_EQ(f.run(), 0);
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace

namespace {

// The opened window turns the attachment list's tip "Przegląd danych binarnych" into "Przegląd
// załączników", on the monthly, the quarterly and the VAT-7D windows alike.
TEST_F(AttachmentsTabTest, TheOpenedListIsTippedAsTheDeclarationsAttachments) {
    struct Wersja {
        Short typ, wersja, rok, okres;
    };
    for (const Wersja& c : {Wersja{2768, 20, 2020, 12}, Wersja{7696, 8, 2014, 3}, Wersja{7712, 5, 2013, 2}}) {
        const vat7::FormVersion* v = vat7::findVersion(c.typ, c.wersja);
        ASSERT_NE(v, nullptr) << c.typ << " " << c.wersja;
        SCOPED_TRACE(std::string(v->id.title));
        const Long id = zapisanaWersji(*v, c.rok, c.okres);
        std::string podpowiedz = "-";
        rejestrKontrolek(id, std::string(v->id.exportName), [&](Window& w) { podpowiedz = w.tip("?ImageBrowseQueue"); });
        EXPECT_EQ(podpowiedz, "Przegląd załączników");
    }
}

}  // namespace
