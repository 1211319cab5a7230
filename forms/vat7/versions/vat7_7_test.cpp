// VAT-7 (7): the record against VAT-7 (6a), its window's control registry, the boxes of its
// recalculation (the template with this form's switches) and the period set-up through its export.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/older_records_fixture.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_7.h"
#include "forms/vat7/window/lifecycle_legacy_test.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/ui/ribbon.h"

namespace {

using namespace vat7;
using host::db::buf;
using host::ui::Window;

// What VAT-7 (7) changes of VAT-7 (6a); everything else is VAT-7 (6a)'s.
TEST(Vat7_7Record, ChangesAgainstVat7_6a) {
    const FormVersion& v = vat7::v7;
    const FormVersion& n = vat7::v6a;
    test::sprawdzTozsamosc(v, {"VAT_7_7", "Deklaracja VAT-7 (7)", 8628, 2768, 1, 8, 7, 0, {"VAT_7_7", "", ""},
                               {0, 0, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(v.generation, &L7);
    EXPECT_EQ(v.window->base, n.window);
    const auto& p = v.policies;
    const auto& q = n.policies;
    EXPECT_EQ(p.lifeCycle, LifeCycle::CreateOnOpen);
    EXPECT_EQ(std::make_tuple(p.rounding, p.ratio, p.predecessor, p.surplus, p.refund, p.statusList, p.validity),
              std::make_tuple(q.rounding, q.ratio, q.predecessor, q.surplus, q.refund, q.statusList, q.validity));
    const auto& f = v.features;
    EXPECT_FALSE(f.payments || f.afw || f.drill || f.files || f.eSending || f.ordZu || f.countryList || f.operationHistory ||
                 f.recalculateOnLoad);
    EXPECT_EQ(std::make_tuple(f.receipt, f.zzZt, f.vatZd), std::make_tuple(ReceiptMode::None, ZzZtMode::None, VatZdMode::None));
    EXPECT_EQ(v.hooks.afterLoad, nullptr);
    EXPECT_EQ(v.hooks.afterCompute, &legacy::inneStawki6<SzablonV7>);
    EXPECT_EQ(v.hooks.recalculation, &legacy::przelicz6<SzablonV7>);
    EXPECT_EQ(std::make_tuple(v.kind, v.period, v.refundTerms.size()), std::make_tuple(n.kind, n.period, std::size_t(0)));
    EXPECT_TRUE(engineSupports(v));

    // The dispatcher and the directory open it for PON_Wersja 8; no XML writer names it (D1).
    EXPECT_EQ(findVersion(2768, 8), &v);
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>("VAT_7_7")));
    const auto e = host::findFormVersion(2768, 8);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, "VAT_7_7");
    EXPECT_EQ(e->generacja, "L7");
}

class Vat7_7 : public test::OlderRecordTest {};

// The recalculation with this form's switches: row 2a (box 21) held between 0 and box 20; without
// the refund request (box 66 "2. nie") box 64 is 0 and closed, so box 65 is box 63; with input tax
// only (boxes 20, 22, 35 and 21 all 0) there is no deduction flag: boxes 54 and 55 are 0 and box 56
// is the carried box 36; with sales the flag is on and box 56 sums the deductible tax.
TEST_F(Vat7_7, RecalculationWithTheFormsSwitches) {
    struct Przypadek {
        const char* nazwa;
        std::vector<std::pair<Short, int>> wpisane, oczekiwane;
        bool zwrotOtwarty;
    };
    const Przypadek Przypadki[] = {
        {"21 above a positive 20", {{59, 100}, {119, 150}}, {{119, 100}}, false},
        {"21 below a negative 20", {{59, -50}, {119, -80}}, {{119, -50}}, false},
        {"21 below 0", {{59, 100}, {119, -10}}, {{119, 0}}, false},
        {"66 no refund request", {{29, 500}, {98, 300}, {121, 0}}, {{97, 500}, {98, 0}, {99, 500}}, false},
        {"66 refund request", {{29, 500}, {98, 300}, {121, 1}}, {{97, 500}, {98, 300}, {99, 200}}, true},
        {"input tax only", {{29, 500}, {117, 40}, {32, 100}, {36, 30}, {48, 20}, {50, 60}, {54, 70}},
         {{71, 0}, {72, 0}, {73, 500}, {95, 500}}, false},
        {"with sales", {{29, 500}, {117, 40}, {32, 100}, {36, 30}, {48, 20}, {61, 1000}},
         {{73, 690}, {95, 690}}, false},
    };
    for (const auto& c : Przypadki) {
        SCOPED_TRACE(c.nazwa);
        forma(v7, 2004, 3);
        for (auto [item, kwota] : c.wpisane) f->Liczba[std::size_t(item)] = Decimal(kwota);
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        for (auto [item, kwota] : c.oczekiwane) EXPECT_EQ(L(item), Decimal(kwota)) << "item " << item;
        if (c.nazwa[0] == '6') {
            EXPECT_EQ(f->Zwrot.wlaczony57, c.zwrotOtwarty);
        }
    }
}

class Vat7_7Okno : public test::StarszaFormaTest {
protected:
    void SetUp() override {
        StarszaFormaTest::SetUp();
        host::setToday(host::dayNumber(2004, 4, 12));
        host::db::execRaw("DELETE FROM HYK.PodNag");
    }
};

// The control registry of its window: every control from 2 on, the pin at 203, ?Przeslona:2 at 205.
TEST_F(Vat7_7Okno, ControlRegistry) {
    const Long id = naglowek(2004, 3, 8, 0, {{117, "70"}});
    const auto rejestr = rejestrKontrolek(id, "VAT_7_7", [](Window&) {});
    ASSERT_EQ(rejestr.size(), 205u);
    EXPECT_EQ(rejestr.front().second, 2);
    EXPECT_EQ(rejestr[203 - 2], (std::pair<std::string, Long>{"?Pinezka", 203}));
    EXPECT_EQ(rejestr[205 - 2], (std::pair<std::string, Long>{"?Przeslona:2", 205}));
}

// The ribbon tab mirrors the tool bar: the list's previous and next buttons after the report button
// (help two numbers further), each in the state its tool-bar button has when the tab is built, at
// the start of the opening; outside a list's thread the opening disables the two tool-bar buttons
// only afterwards, as on the newest window.
TEST_F(Vat7_7Okno, RibbonMirrorsTheListButtons) {
    const Long id = naglowek(2004, 3, 8, 0, {{117, "70"}});
    host::OVTRIBBONMGR().reset();
    host::G_DONTUSERIBBON = 0;
    otworzWersje(v7, id, [&](host::test::UiScript& s) {
        s.check([&](Window& w) {
             auto zakladki = host::OVTRIBBONMGR().tabs();
             ASSERT_EQ(zakladki.size(), 1u);
             ASSERT_FALSE(zakladki[0].groups.empty());
             std::vector<std::string> przyciski;
             for (auto& p : zakladki[0].groups[0].items)
                 przyciski.push_back(fmt::format("{}|{}|{}|{}/{}{}", p.caption, p.icon, p.action, p.kind, p.style,
                                                 p.enabled ? "" : " off"));
             EXPECT_EQ(przyciski, (std::vector<std::string>{
                                      "Drukuj|~R_Drukuj.ico|POPCLS2|4/0", "Wyślij|~R_Wyslij.ico|POPCLS4|4/0",
                                      "Rysuj wykres|~R_Wykres.ico|POPCLS6|4/0", "Wykonanie raportu|~R_Wykonaj.ico|8|1/4",
                                      "Poprzednia pozycja z listy|~VCRrewind20.ico|9|1/4",
                                      "Następna pozycja z listy|~VCRfastforward20.ico|10|1/4",
                                      "Pomoc|~R_Pomoc.ico|11|1/4"}));
             EXPECT_FALSE(w.enabled("?Cli_GetPrev"));
             EXPECT_FALSE(w.enabled("?Cli_GetNext"));
         }).close();
    });
    EXPECT_TRUE(host::OVTRIBBONMGR().tabs().empty());
}

// A new declaration of 03/2004 moved to April by box 4: a version-8 declaration of April is edited
// (the window's own header goes); one of version 9 ends the form with 9 for the dispatcher.
TEST_F(Vat7_7Okno, PeriodWithADeclarationOfVersion8IsEditedOf9Answers9) {
    for (Short wersja : {8, 9}) {
        SCOPED_TRACE(wersja);
        host::db::execRaw("DELETE FROM HYK.PodNag");
        const Long id = naglowek(2004, 4, wersja, 0, {{117, "70"}});
        host::db::CLEAR<PodNag>();
        rok = 2004;
        miesiac = 3;
        host::GLOBALREQUEST() = host::request::Insert;
        host::test::UiScript s;
        s.in("VAT_7_7").type("?VAT7:Tekst_4", "4");
        if (wersja == 8)
            s.check([&](Window& w) {
                 EXPECT_EQ(buf<PodNag>().GIDNumer, id);
                 EXPECT_EQ(pole(w, 117), Decimal(70));
                 EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodNag"), 1);
             }).close();
        EXPECT_EQ(uruchom(v7), wersja == 8 ? 0 : 9);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(miesiac, 4);
        EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodNag"), 1);
    }
}

// A new declaration computed and saved through its window: one header of PON_Wersja 8 numbered for
// the period, its 68 items, box 21 (item 119) stored with the sub-position 1 beside box 21's
// ordinal, and the window closed with "completed".
TEST_F(Vat7_7Okno, NewDeclarationComputedAndSaved) {
    host::db::CLEAR<PodNag>();
    rok = 2004;
    miesiac = 3;
    host::GLOBALREQUEST() = host::request::Insert;
    host::test::UiScript s;
    s.in("VAT_7_7").press("?PrzeliczButton").press("?Cli_Zapisz");
    EXPECT_EQ(uruchom(v7), 0);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
    ASSERT_EQ(ile("SELECT count(*) FROM HYK.PodNag"), 1);
    EXPECT_EQ(ile("SELECT PON_Wersja * 10000 + PON_Rok * 100 + PON_Miesiac FROM HYK.PodNag"), 80000 + 200403);
    EXPECT_EQ(ile("SELECT PON_Numer FROM HYK.PodNag"), 1);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem"), 68);
    EXPECT_EQ(ile("SELECT POE_Pozycja * 10 + POE_SubPozycja FROM HYK.PodElem WHERE POE_GIDLp = 119"), 211);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_SubPozycja <> 0"), 1);
}

}  // namespace
