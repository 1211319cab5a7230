// The call-off stock position editor: numbering, contractor choice and its refusals, save, cancel,
// pin, delete, change with the return flag; and the VAT-UE window's list driving it.
#include "forms/vatue/callofstock/editor.h"

#include "forms/summary/summary_fixture.h"
#include "host/erp/pickers.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/test/ui_script.h"

namespace {

using host::ui::Window;
using summary::test::SummaryTest;
constexpr const char* Okno = "Pozycja VAT-UE";

class EdytorCoS : public SummaryTest {
protected:
    Long id = 0;
    void SetUp() override {
        SummaryTest::SetUp();
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        id = naglowek(7686, 17, 2026, 10, 0);
        host::erp::resetPickers();
    }
    // A stored call-off stock row.
    void wiersz(Short lp, const std::string& nazwa = "DE814562397           MUELLER", Long knt = 6) {
        host::db::execParams(
            "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_TypPodatku, POE_Pozycja, "
            "POE_SubPozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM, POE_KntNumer) VALUES (7686, 1, ?, ?, 17, ?, 1, ?, "
            "'', 0, 0, ?)",
            {std::int64_t{id}, std::int64_t{lp}, std::int64_t{lp}, nazwa, std::int64_t{knt}});
    }
    // Runs the editor as the list does: the declaration and the row in their buffers.
    Long edytuj(Long zadanie, Short lp = 0) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDNumer = id;
        EXPECT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
        auto& e = host::db::buf<PodElem>();
        e = PodElem{};
        e.GIDTyp = 7686;
        e.GIDNumer = id;
        e.GIDLp = lp;
        host::GLOBALREQUEST() = zadanie;
        host::bind<void()>("VATUEEDYCJAPOZ")();
        return host::GLOBALRESPONSE();
    }
    std::string pozycje() {
        std::string s;
        host::db::runSqlParams("SELECT POE_GIDLp FROM HYK.PodElem WHERE POE_GIDNumer=? AND POE_GIDLp>=16001 ORDER BY 1",
                               {std::int64_t{id}},
                               [&](const std::vector<host::Value>& r) { s += host::valueText(r[0]) + " "; });
        return s;
    }
};

TEST_F(EdytorCoS, InsertNumbersTheRowAndStoresBothContractors) {
    host::test::UiScript s;
    s.in(Okno)
        .check([](Window& w) {
            EXPECT_FALSE(w.enabled("?BtnKntAdres"));
            EXPECT_FALSE(w.enabled("?POE:KwotaM"));
            EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
        })
        .press("?BtnKnt")
        .pick("MUELLER")
        // Another country on the replaced side is refused; a domestic card on either side too.
        .press("?BtnKntZastapiony")
        .pick("KOVO")
        .press("?BtnKntZastapiony")
        .pick("BUDMAX")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?KNTG:Kod"), "DE");
            EXPECT_EQ(w.text("?KNTG:NIP"), "814562397");
            EXPECT_EQ(w.text("?KNTZ:Akronim"), "");
            EXPECT_TRUE(w.enabled("?BtnKntAdres"));
            EXPECT_FALSE(w.enabled("?BtnKntZastAdres"));
        })
        .type("?KNTZ:Akronim", "MUELLER")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?KNTZ:NIP"), "814562397");
            EXPECT_TRUE(w.enabled("?BtnKntZastAdres"));
        })
        .press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(host::request::Insert), host::response::Completed);
    EXPECT_EQ(s.pending(), 0u);
    int odmowy = 0;
    for (auto& m : host::svc::shownMessages())
        if (m.number == 30522) ++odmowy;
    EXPECT_EQ(odmowy, 2);
    const auto e = elementy(id);
    ASSERT_EQ(e.count(16001), 1u);
    EXPECT_EQ(e.at(16001).pozycja, 16001);
    EXPECT_EQ(e.at(16001).nazwa, "DE814562397           MUELLER             MUELLER");
    EXPECT_EQ(host::CLIP(e.at(16001).opis).substr(0, 29), "DE814562397           MUELLER");
    EXPECT_EQ(tekst("SELECT POE_TypPodatku || '/' || POE_SubPozycja || '/' || POE_KntNumer || '/' || POE_Rok || '/' || "
                    "POE_Miesiac FROM HYK.PodElem WHERE POE_GIDLp = 16001"),
              "17/1/6/2026/10");
}

TEST_F(EdytorCoS, NumberAfterTheHighestAndAFullSection) {
    // (highest stored, item of the new row or 0 when refused)
    const std::pair<Short, Short> przypadki[] = {{0, 16001}, {20999, 21000}, {21000, 0}};
    for (auto [najwyzszy, nowy] : przypadki) {
        SCOPED_TRACE(najwyzszy);
        host::db::execRaw("DELETE FROM HYK.PodElem");
        host::svc::clearShownMessages();
        if (najwyzszy) wiersz(najwyzszy);
        host::test::UiScript s;
        if (nowy) s.in(Okno).press("?BtnKnt").pick("LUMIERE").press("?Cli_Zapisz");
        const Long odp = edytuj(host::request::Insert);
        EXPECT_EQ(odp, nowy ? host::response::Completed : host::response::Cancelled);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem"), (najwyzszy ? 1 : 0) + (nowy ? 1 : 0));
        if (nowy) EXPECT_EQ(ile("SELECT MAX(POE_GIDLp) FROM HYK.PodElem"), nowy);
        else EXPECT_NE(pokazano(2861), nullptr);
    }
}

TEST_F(EdytorCoS, CancelRemovesOnlyThePreparedRowAndPinnedSavesGoOn) {
    {
        host::test::UiScript s;
        s.in(Okno).press("?BtnKnt").pick("MUELLER").press("?Cli_Anuluj");
        EXPECT_EQ(edytuj(host::request::Insert), host::response::Cancelled);
        EXPECT_EQ(pozycje(), "");
    }
    host::test::UiScript s;
    s.in(Okno).press("?Pinezka");
    for (const char* k : {"MUELLER", "KOVO", "LUMIERE"}) s.in(Okno).press("?BtnKnt").pick(k).press("?Cli_Zapisz");
    s.in(Okno).check([](Window& w) { EXPECT_EQ(w.text("?KNTG:Akronim"), ""); }).press("?Cli_Anuluj");
    EXPECT_EQ(edytuj(host::request::Insert), host::response::Completed);
    EXPECT_EQ(pozycje(), "16001 16002 16003 ");
}

TEST_F(EdytorCoS, DeleteAsksAndChangeTakesTheReturnFlag) {
    wiersz(16001);
    wiersz(16002);
    host::svc::pushAnswer(host::ButtonNo, 31023);
    EXPECT_EQ(edytuj(host::request::Delete, 16001), host::response::Cancelled);
    host::svc::pushAnswer(host::ButtonYes, 31023);
    EXPECT_EQ(edytuj(host::request::Delete, 16001), host::response::Completed);
    EXPECT_EQ(pozycje(), "16002 ");

    // Ticking the return movement clears the replaced contractor and locks its controls.
    host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = 'CZ26271315            KOVO' WHERE POE_GIDNumer = ?",
                         {std::int64_t{id}});
    {
        host::test::UiScript s;
        s.in(Okno)
            .check([](Window& w) { EXPECT_EQ(w.text("?KNTZ:Akronim"), "KOVO"); })
            .press("?POE:KwotaM")
            .check([](Window& w) {
                EXPECT_EQ(w.text("?KNTZ:Akronim"), "");
                EXPECT_FALSE(w.enabled("?BtnKntZastapiony"));
            })
            .press("?Cli_Zapisz");
        EXPECT_EQ(edytuj(host::request::Change, 16002), host::response::Completed);
    }
    const auto e = elementy(id);
    EXPECT_EQ(e.at(16002).kwotaM, "1");
    EXPECT_EQ(host::CLIP(e.at(16002).opis.substr(0, 42)), "");  // no replaced contractor (its ids read 0)
    // View: nothing can be saved and closing asks nothing.
    host::test::UiScript s;
    s.in(Okno).check([](Window& w) {
        EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
        EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
    });
    EXPECT_EQ(edytuj(host::request::View, 16002), host::response::Cancelled);
}

TEST_F(EdytorCoS, TheFormsListAddsAndDeletesThroughTheEditor) {
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.GIDNumer = id;
    ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
    host::svc::pushAnswer(host::ButtonYes, 31023);
    host::svc::pushAnswer(host::ButtonNo, 1213);
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .check([](Window& w) {
            EXPECT_TRUE(w.userPress("?CallOfStockTab"));
            EXPECT_FALSE(w.enabled("?Change"));
        })
        .press("?Insert")
        .in(Okno)
        .press("?BtnKnt")
        .pick("MUELLER")
        .press("?Cli_Zapisz")
        .in("VAT_UE_5")
        .check([](Window& w) {
            EXPECT_EQ(host::test::shownRows(w, "?List", 3), std::vector<std::string>{"DE|814562397|MUELLER"});
            EXPECT_EQ(w.selection("?List"), 1);
            EXPECT_TRUE(w.enabled("?Delete"));
        })
        .press("?Delete")
        .in("VAT_UE_5")
        .check([](Window& w) {
            EXPECT_TRUE(host::test::shownRows(w, "?List", 3).empty());
            EXPECT_FALSE(w.enabled("?Change"));
        })
        .close();
    host::GLOBALREQUEST() = host::request::Change;
    host::bind<Short(Short)>("VAT_UE_5")(17);
    EXPECT_EQ(s.pending(), 0u);
    // The rows were written by the editor: the form answers that it wrote.
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
    EXPECT_EQ(pozycje(), "");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7686"), 1);
}

}  // namespace
