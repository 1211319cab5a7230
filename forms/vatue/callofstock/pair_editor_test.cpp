// The VAT-UEK call-off stock pair editor: numbering of the pair, the checks before a save, the
// change of both rows in one transaction, view; and the VAT-UEK window's list driving it.
#include "forms/vatue/callofstock/pair_editor.h"

#include "forms/vatue/callofstock/cos_fixture.h"
#include "host/erp/pickers.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/test/ui_script.h"

namespace {

using host::ui::Window;
using summary::test::SummaryTest;
using vatue::cos::PozycjaVATUEK;
constexpr const char* OknoPary = "Pozycja VAT-UEK";
constexpr const char* Muller = "DE814562397           MUELLER             MUELLER";

class EdytorPary : public vatue::test::CoSTest {
protected:
    EdytorPary() : CoSTest(7689, 18) {}
    // A stored call-off stock row.
    void wiersz(Short lp, Long pozycja, const std::string& nazwa, Long knt = 0) {
        host::db::execParams(
            "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_TypPodatku, POE_Pozycja, "
            "POE_SubPozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM, POE_KntNumer) VALUES (7689, 1, ?, ?, 17, ?, ?, ?, "
            "'', 0, 0, ?)",
            {std::int64_t{id}, std::int64_t{lp}, std::int64_t{pozycja}, std::int64_t{lp % 2 ? 1 : 2}, nazwa,
             std::int64_t{knt}});
    }
    // A stored pair 16001/16002: the was side's main contractor MUELLER, the is side empty; and
    // the pair as the form hands it over.
    PozycjaVATUEK zapisana() {
        wiersz(16001, 16001, Muller, 6);
        wiersz(16002, 16001, "");
        return para();
    }
    PozycjaVATUEK para() const {
        PozycjaVATUEK p;
        p.GidNumer = id;
        p.para.Pozycja = 16001;
        p.para.B.GidLp = 16001;
        p.para.B.SubPozycja = 1;
        p.para.B.tekst.kraj = "DE";
        p.para.B.tekst.nip = "814562397";
        p.para.B.tekst.akronim = p.para.B.tekst.knaAkronim = "MUELLER";
        p.para.B.KntNumer = 6;
        p.para.J.GidLp = 16002;
        p.para.J.SubPozycja = 2;
        return p;
    }
    // Runs the editor as the form does: the declaration in its buffer, the request set.
    Long edytuj(Long zadanie, PozycjaVATUEK& p) {
        auto& n = host::db::buf<PodNag>();
        n = PodNag{};
        n.GIDNumer = id;
        EXPECT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
        host::GLOBALREQUEST() = zadanie;
        vatue::cos::VATUEKEdycjaPoz(p);
        return host::GLOBALRESPONSE();
    }
    static auto fokus(const char* kontrolka) {
        return [kontrolka](Window& w) { EXPECT_EQ(w.focus(), w.id(kontrolka)) << kontrolka; };
    }
};

TEST_F(EdytorPary, InsertNumbersThePairAfterTheHighestAndSaysAFullSection) {
    // (highest stored item, was item of the new pair or 0 when there is no room for two rows)
    const std::pair<Short, Short> przypadki[] = {{0, 16001}, {20998, 20999}, {20999, 0}};
    for (auto [najwyzszy, nowy] : przypadki) {
        SCOPED_TRACE(najwyzszy);
        host::db::execRaw("DELETE FROM HYK.PodElem");
        host::svc::clearShownMessages();
        if (najwyzszy) wiersz(najwyzszy, najwyzszy, "");
        host::test::UiScript s;
        // Only the is side filled: a position the correction adds.
        s.in(OknoPary).press("?BtnKontrahentJest").pick("MUELLER").press("?BtnSave");
        PozycjaVATUEK p;
        p.GidNumer = id;
        const Long odp = edytuj(host::request::Insert, p);
        EXPECT_EQ(s.pending(), 0u);
        if (!nowy) {
            EXPECT_EQ(odp, host::response::Cancelled);
            EXPECT_NE(pokazano(2861), nullptr);
            EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem"), 1);
            continue;
        }
        EXPECT_EQ(odp, host::response::Completed);
        EXPECT_EQ(p.para.J.GidLp, nowy + 1);
        const auto e = elementy(id);
        ASSERT_EQ(e.count(nowy) + e.count(Short(nowy + 1)), 2u);
        EXPECT_EQ(e.at(nowy).pozycja, nowy);
        EXPECT_EQ(e.at(Short(nowy + 1)).pozycja, nowy);
        EXPECT_EQ(host::CLIP(e.at(nowy).nazwa), "");
        EXPECT_EQ(e.at(Short(nowy + 1)).nazwa, Muller);
        EXPECT_EQ(tekst("SELECT group_concat(POE_SubPozycja || '/' || POE_TypPodatku || '/' || POE_KntNumer || '/' || "
                        "POE_Rok || '/' || POE_Miesiac, ' ') FROM (SELECT * FROM HYK.PodElem WHERE POE_GIDLp >= " +
                        std::to_string(nowy) + " ORDER BY POE_GIDLp)"),
                  "1/17/0/2026/10 2/17/6/2026/10");
    }
}

TEST_F(EdytorPary, ChecksBeforeTheSaveFocusTheMissingEntryAndWriteNothing) {
    // (what the pair holds, entry that takes the focus)
    using Ustaw = void (*)(summary::QTParyCoS&);
    const std::pair<Ustaw, const char*> przypadki[] = {
        {[](summary::QTParyCoS&) {}, "?GKNTJ:AkronimJ"},
        {[](summary::QTParyCoS& q) { q.J.tekst.akronim = "MUELLER"; }, "?GKNTJ:KnaAkronimJ"},
        {[](summary::QTParyCoS& q) { q.J.tekst.knaAkronim = "MUELLER"; }, "?GKNTJ:AkronimJ"},
        {[](summary::QTParyCoS& q) { q.B.tekst.akronim = "MUELLER"; }, "?GKNTB:KnaAkronimB"},
        {[](summary::QTParyCoS& q) { q.B.tekst.knaAkronim = "MUELLER"; }, "?GKNTB:AkronimB"},
        {[](summary::QTParyCoS& q) {
             q.J.tekst.akronim = q.J.tekst.knaAkronim = "MUELLER";
             q.B.tekst.zAkronim = "KOVO";
         },
         "?GKNTB:AkronimB"},
        {[](summary::QTParyCoS& q) {
             q.B.tekst.akronim = q.B.tekst.knaAkronim = "MUELLER";
             q.J.tekst.zAkronim = "KOVO";
         },
         "?GKNTJ:AkronimJ"},
    };
    for (const auto& [ustaw, kontrolka] : przypadki) {
        SCOPED_TRACE(kontrolka);
        PozycjaVATUEK p;
        p.GidNumer = id;
        ustaw(p.para);
        host::test::UiScript s;
        s.in(OknoPary).press("?BtnSave").check(fokus(kontrolka)).press("?Close");
        EXPECT_EQ(edytuj(host::request::Insert, p), host::response::Cancelled);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), 0);
    }
}

TEST_F(EdytorPary, ChangeWritesBothRowsOrNeither) {
    {
        PozycjaVATUEK p = zapisana();
        host::test::UiScript s;
        s.in(OknoPary)
            .check([](Window& w) {
                EXPECT_EQ(w.text("?GKNTB:AkronimB"), "MUELLER");
                EXPECT_TRUE(w.enabled("?BtnAdresBylo"));
                EXPECT_FALSE(w.enabled("?BtnAdresJest"));
            })
            // The replaced contractor of the was side; the is side is checked against itself only.
            .type("?ZKNTB:AkronimB", "MUELLER")
            .press("?BtnKontrahentJest")
            .pick("LUMIERE")
            .press("?BtnKontrahentZastJest")
            .pick("KOVO")
            .check([](Window& w) {
                EXPECT_EQ(w.text("?ZKNTJ:AkronimJ"), "");
                EXPECT_EQ(w.text("?ZKNTB:NIPB"), "814562397");
            })
            .press("?BtnSave");
        EXPECT_EQ(edytuj(host::request::Change, p), host::response::Completed);
        EXPECT_EQ(s.pending(), 0u);
        ASSERT_NE(pokazano(30522), nullptr);
        EXPECT_EQ(pokazano(30522)->texts[0], "Kontrahent główny i zastąpiony są z różnych krajów.");
    }
    auto e = elementy(id);
    const std::string opis = e.at(16001).opis + std::string(107, ' ');
    EXPECT_EQ(host::CLIP(opis.substr(22, 20)), "MUELLER");
    EXPECT_EQ(host::CLIP(opis.substr(87, 20)), "MUELLER");
    EXPECT_EQ(e.at(16002).nazwa.substr(0, 2), "FR");
    EXPECT_EQ(e.at(16002).pozycja, 16001);

    // The is row is gone: the was row's update goes back with it and the window stays open.
    host::db::execRaw("DELETE FROM HYK.PodElem WHERE POE_GIDLp = 16002");
    const std::string przed = stanBazy();
    host::svc::clearShownMessages();
    PozycjaVATUEK p = para();
    host::test::UiScript s;
    s.in(OknoPary).press("?BtnKontrahentBylo").pick("LUMIERE").press("?BtnSave").in(OknoPary).press("?Close");
    EXPECT_EQ(edytuj(host::request::Change, p), host::response::Cancelled);
    EXPECT_EQ(s.pending(), 0u);
    ASSERT_NE(pokazano(1010), nullptr);
    EXPECT_EQ(pokazano(1010)->texts[0], "PodElem-JEST");
    EXPECT_EQ(stanBazy(), przed);
}

TEST_F(EdytorPary, ViewLeavesOnlyClose) {
    PozycjaVATUEK p = zapisana();
    host::test::UiScript s;
    s.in(OknoPary)
        .check([](Window& w) {
            for (auto c : {"?BtnSave", "?GKNTB:AkronimB", "?GKNTJ:AkronimJ", "?BtnKontrahentJest", "?BtnAdresBylo",
                           "?PowrotnePrzemB"})
                EXPECT_FALSE(w.enabled(c)) << c;
            // Every entry of both sides, the shown ones too, and both flags.
            for (auto c : {"?GKNTB:KodKrajuB:2", "?GKNTB:KodKrajuB", "?GKNTB:KnaAkronimB", "?GKNTB:NIPB",
                           "?ZKNTB:KnaAkronimB", "?ZKNTB:KodKrajuB", "?ZKNTB:NIPB", "?GKNTJ:KodKrajuJ:2",
                           "?GKNTJ:KodKrajuJ", "?ZKNTJ:KodKrajuJ", "?GKNTJ:NIPJ", "?GKNTJ:KnaAkronimJ",
                           "?ZKNTJ:KnaAkronimJ", "?ZKNTJ:NIPJ", "?PowrotnePrzemJ", "?BtnKontrahentZastBylo",
                           "?BtnAdresZastJest"})
                EXPECT_FALSE(w.enabled(c)) << c;
            EXPECT_TRUE(w.enabled("?Close"));
        })
        .press("?Close");
    EXPECT_EQ(edytuj(host::request::View, p), host::response::Cancelled);
    EXPECT_EQ(s.pending(), 0u);
}

// A pair whose rows cannot be added (another station took the numbers first): message 1012, no
// retry question, nothing of the pair stored, the window stays open; the next save writes it.
TEST_F(EdytorPary, APairThatCannotBeAddedSaysSoAndTheNextSaveWritesIt) {
    host::db::execRaw(
        "CREATE TRIGGER HYK.zajete BEFORE INSERT ON PodElem WHEN NEW.POE_SubPozycja = 2 BEGIN "
        "SELECT RAISE(ABORT, 'zajete'); END");
    PozycjaVATUEK p;
    p.GidNumer = id;
    host::test::UiScript s;
    s.in(OknoPary)
        .press("?BtnKontrahentJest")
        .pick("MUELLER")
        .press("?BtnSave")
        .in(OknoPary)
        .check([&](Window& w) {
            ASSERT_NE(pokazano(1012), nullptr);
            EXPECT_EQ(pokazano(1012)->texts[0], "PodElem");
            EXPECT_EQ(pokazano(25), nullptr);
            EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), 0);
            EXPECT_EQ(w.text("?GKNTJ:AkronimJ"), "MUELLER");
            host::db::execRaw("DROP TRIGGER HYK.zajete");
        })
        .press("?BtnSave");
    EXPECT_EQ(edytuj(host::request::Insert, p), host::response::Completed);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(tekst("SELECT group_concat(POE_GIDLp || '/' || POE_SubPozycja, ' ') FROM (SELECT * FROM HYK.PodElem "
                    "WHERE POE_GIDNumer = " + std::to_string(id) + " ORDER BY POE_GIDLp)"),
              "16001/1 16002/2");
    EXPECT_EQ(p.para.J.GidLp, 16002);
}

// The VAT-UEK window's call-off stock list: a pair added, changed and deleted through the editor.
TEST_F(EdytorPary, TheFormsListAddsChangesAndDeletesPairs) {
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.GIDNumer = id;
    ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
    host::svc::pushAnswer(host::ButtonNo, 30468);
    host::svc::pushAnswer(host::ButtonYes, 30468);
    host::svc::pushAnswer(host::ButtonNo, 1213);
    const auto wiersze = [](Window& w) { return host::test::shownRows(w, "?BrowseQueue:2", 4); };
    host::test::UiScript s;
    s.in("VAT_UEK_5")
        .press("?CallOffStockTab")
        .check([](Window& w) {
            EXPECT_FALSE(w.enabled("?BtnCoSChange"));
            EXPECT_TRUE(w.enabled("?BtnCoSInsert"));
        })
        .press("?BtnCoSInsert")
        .in(OknoPary)
        .press("?BtnKontrahentJest")
        .pick("MUELLER")
        .press("?BtnSave")
        .in("VAT_UEK_5")
        .check([&](Window& w) {
            EXPECT_EQ(wiersze(w), (std::vector<std::string>{"Było|||", "Jest|DE|814562397|MUELLER"}));
            EXPECT_EQ(w.selection("?BrowseQueue:2"), 1);
            EXPECT_TRUE(w.enabled("?BtnCoSDelete"));
        })
        .press("?BtnCoSChange")
        .in(OknoPary)
        .check([](Window& w) { EXPECT_EQ(w.text("?GKNTJ:AkronimJ"), "MUELLER"); })
        .press("?BtnKontrahentBylo")
        .pick("LUMIERE")
        .press("?BtnSave")
        .in("VAT_UEK_5")
        .check([&](Window& w) { EXPECT_EQ(wiersze(w)[0].rfind("Było|FR|", 0), 0u) << wiersze(w)[0]; })
        .press("?BtnCoSDelete")
        .check([&](Window& w) { EXPECT_EQ(wiersze(w).size(), 2u); })
        .press("?BtnCoSDelete")
        .check([&](Window& w) {
            EXPECT_TRUE(wiersze(w).empty());
            EXPECT_FALSE(w.enabled("?BtnCoSChange"));
        })
        .close();
    host::GLOBALREQUEST() = host::request::Change;
    host::bind<Short(Short)>("VAT_UEK_5")(18);
    EXPECT_EQ(s.pending(), 0u);
    // The pairs were written by the editor and the delete: the form answers that it wrote.
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDLp >= 16001"), 0);
}

// An accepted correction: its pair opens for viewing (a double click as the change button), and
// nothing can be added or deleted; closing the viewer writes nothing.
TEST_F(EdytorPary, AnAcceptedCorrectionsPairOpensForViewingOnly) {
    zapisana();
    host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.GIDNumer = id;
    ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
    const auto widok = [](Window& w) {
        EXPECT_FALSE(w.enabled("?BtnSave"));
        EXPECT_EQ(w.text("?GKNTB:AkronimB"), "MUELLER");
    };
    host::test::UiScript s;
    s.in("VAT_UEK_5")
        .press("?CallOffStockTab")
        .check([](Window& w) {
            EXPECT_FALSE(w.enabled("?BtnCoSInsert"));
            EXPECT_FALSE(w.enabled("?BtnCoSDelete"));
            EXPECT_TRUE(w.enabled("?BtnCoSChange"));
        })
        .command("click ?BrowseQueue:2 2")
        .press("?BtnCoSChange")
        .in(OknoPary)
        .check(widok)
        .press("?Close")
        .in("VAT_UEK_5")
        .command("click ?BrowseQueue:2 1 double")
        .in(OknoPary)
        .check(widok)
        .press("?Close")
        .in("VAT_UEK_5")
        .close();
    host::GLOBALREQUEST() = host::request::Change;
    host::bind<Short(Short)>("VAT_UEK_5")(18);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDLp >= 16001 AND POE_KntNumer = 6"), 1);
}

}  // namespace
