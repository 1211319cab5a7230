// VAT-7 (6): the record against VAT-7 (10), the dispatcher's row, no XML document, the window's
// control registry, and the scenarios of its boxes through the window: the carried box 29, the
// other rates, the capped deductions and refund, the month without sales.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_6.h"
#include "forms/vat7/window/lifecycle_legacy_test.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/svc/messages.h"

namespace {
namespace vat7_6_rekord {

using namespace vat7;
using host::ui::Window;
using vat7::test::LiniaRejestru;

TEST(Vat7_6Record, ChangesAgainstVat7_10) {
    const FormVersion& v = vat7::v6;
    test::sprawdzTozsamosc(v, {"VAT_7_6", "Deklaracja VAT-7 (6)", 8601, 2768, 1, 6, 6, 0, {"VAT_7_6", "", ""},
                               {0, 0, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(v.generation, &L6);
    EXPECT_EQ(v.window, &L6Window);
    const auto& p = v.policies;
    EXPECT_EQ(std::make_tuple(p.rounding, p.ratio, p.predecessor, p.surplus, p.refund, p.statusList, p.lifeCycle, p.validity),
              std::make_tuple(RoundingPolicy::T, RatioRule::SixMonths, PredecessorRule::L6, SurplusRule::NoCash,
                              RefundRule::Legacy, StatusList::None, LifeCycle::OpenExisting,
                              Validity::FirstDeclarationDecides));
    EXPECT_EQ(std::make_tuple(p.openExisting.loadAfterWindow, p.openExisting.companyCardFirst, p.openExisting.reloadOnlyOnChange),
              std::make_tuple(false, true, false));
    const auto& f = v.features;
    EXPECT_EQ(std::make_tuple(f.payments, f.afw, f.files, f.eSending, f.receipt, f.ordZu, f.zzZt, f.vatZd, f.countryList,
                              f.operationHistory, f.recalculateOnLoad),
              std::make_tuple(false, false, false, false, ReceiptMode::None, false, ZzZtMode::None, VatZdMode::None,
                              false, false, false));
    EXPECT_EQ(v.hooks.afterCompute, &legacy::inneStawki6<SzablonV6>);
    EXPECT_EQ(v.hooks.recalculation, &legacy::przelicz6<SzablonV6>);
    EXPECT_TRUE(v.refundTerms.empty());
    EXPECT_FALSE(v.kindData.printVariables);
    EXPECT_TRUE(engineSupports(v));

    // The dispatcher and the directory open it for PON_Wersja 6. It has no XML document of its
    // own: the export keeps its rule that a version below VAT-7 (9) is written as VAT-7 (9) (D1).
    // A record that shows the stored values refuses to recalculate them when they are loaded.
    EXPECT_EQ(findVersion(2768, 6), &v);
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>("VAT_7_6")));
    const auto e = host::findFormVersion(2768, 6);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, "VAT_7_6");
    EXPECT_EQ(e->generacja, "L6");
    const auto* xml = vatxml::wersje::wersjaDokumentu(2768, 6);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(std::string(xml->kodSystemowy), "VAT-7 (9)");
    FormVersion przeliczana = v;
    przeliczana.features.recalculateOnLoad = true;
    EXPECT_FALSE(engineSupports(przeliczana));
}

class Vat7_6Okno : public test::StarszaFormaTest {
protected:
    void SetUp() override {
        StarszaFormaTest::SetUp();
        wyczysc();
    }
};

// 200 controls registered, 2 to 201 without a gap: the tool bar's print, mail, analysis and help
// 2-7, the tab sheet 8, the blind 200; boxes 21 and 23 (items 60, 62) cannot be typed (D6).
TEST_F(Vat7_6Okno, ControlRegistry) {
    naglowek(2003, 6, 6, 0);
    test::KolejkaKontrolek kolejka;
    EXPECT_EQ(otworzOkres(vat7::v6, 2003, 6, [&](host::test::UiScript& s) {
        s.check([&](Window& w) {
            EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7_6");
            EXPECT_EQ(w.title(), "Deklaracja VAT-7 (6)");
            EXPECT_TRUE(w.readOnly("?VAT7:Liczba_60"));
            EXPECT_TRUE(w.readOnly("?VAT7:Liczba_62"));
            EXPECT_FALSE(w.readOnly("?VAT7:Liczba_59"));
        });
    }), 0);
    const auto& q = kolejka.wpisy;
    ASSERT_EQ(q.size(), 200u);
    for (std::size_t i = 0; i < q.size(); ++i) EXPECT_EQ(q[i].second, Long(i + 2));
    const std::vector<std::pair<Long, std::string>> wiersze = {
        {2, "?PrintButton"}, {3, "?PrintPopupCheck"}, {4, "?MailButton"}, {5, "?MailPopupCheck"}, {6, "?SqlButton"},
        {7, "?HelpButton"},  {8, "?Sheet1"},          {197, "?save"},     {198, "?cancel"},       {200, "?Przeslona:2"},
        {201, "?Przeslona:3"}};
    for (auto& [numer, nazwa] : wiersze) EXPECT_EQ(q[std::size_t(numer - 2)].first, nazwa) << numer;
}

// The carried amount (L6 rule): the month just before with output tax gives its box 68 (item 99),
// without output tax its own box 39 (item 29), read-only either way; a declaration two months back
// carries nothing and the stored box 39 stays editable.
TEST_F(Vat7_6Okno, CarriedBox29) {
    struct Przypadek {
        const char* opis;
        Short miesiacPoprzedniej;
        const char* pole70;
        int pole29;
        bool zablokowane;
    };
    const Przypadek przypadki[] = {
        {"poprzedni miesiąc z podatkiem", 5, "100", 700, true},
        {"poprzedni miesiąc bez podatku należnego", 5, "0", 500, true},
        {"dwa miesiące wstecz", 4, "100", 40, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        wyczysc();
        naglowek(2003, c.miesiacPoprzedniej, 6, 0, {{70, c.pole70}, {29, "500"}, {99, "700"}});
        naglowek(2003, 6, 6, 0, {{29, "40"}});
        EXPECT_EQ(otworzOkres(vat7::v6, 2003, 6, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                EXPECT_EQ(pole(w, 29), Decimal(c.pole29));
                EXPECT_EQ(w.readOnly("?VAT7:Liczba_29"), c.zablokowane);
            });
        }), 0);
    }
}

// F5 with sales at 5 %, 3 % and 12 %: 3 % in the first line of row 4, 5 % in the second, 8154
// with 12 at every computation that leaves it out (D11), its sums in no box.
TEST_F(Vat7_6Okno, OtherRatesOnF5) {
    const std::vector<LiniaRejestru> linie = {
        {0, 1, 3, "100", "3"}, {0, 1, 5, "200", "10"}, {0, 1, 12, "1000", "120"}, {119, 0, 0, "1300", "0"}};
    auto obl = test::obliczZLinii(linie);
    naglowek(2003, 6, 6, 0);
    host::svc::clearShownMessages();
    EXPECT_EQ(otworzOkres(vat7::v6, 2003, 6, [&](host::test::UiScript& s) {
        s.command("key F5");
        s.check([&](Window& w) {
            const std::vector<std::pair<Short, int>> pola = {{110, 3}, {111, 100}, {112, 3}, {113, 5}, {114, 200},
                                                             {115, 10}, {69, 300}, {70, 13}};
            for (auto [item, kwota] : pola) EXPECT_EQ(pole(w, item), Decimal(kwota)) << item;
        });
        s.command("key F5");
    }), 0);
    const auto& m = host::svc::shownMessages();
    EXPECT_EQ(std::count_if(m.begin(), m.end(), [](auto& x) { return x.number == 8154 && x.texts[0] == "12"; }), 2);
}

// Typed deductions and refunds are held to what the boxes allow: box 61 (93) typed 500 with 300
// due → 300 and box 62 (118) → 0 (D7); box 67 (98) typed above box 66 (97) → 97 (D8), a changed
// box 66 proposed in full; a month without sales deducts nothing even with a carried box 39 (D2).
TEST_F(Vat7_6Okno, CappedDeductionsAndRefund) {
    struct Przypadek {
        const char* opis;
        std::vector<LiniaRejestru> rejestr;
        std::vector<std::pair<const char*, const char*>> wpisane;  // control and text in order (no text: a tab)
        std::vector<std::pair<Short, int>> oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"kasy ponad należny",
         {{0, 1, 22, "1000", "300"}, {119, 0, 0, "1000", "0"}},
         {{"?VAT7:Liczba_93", "500"}, {"?VAT7:Liczba_118", "100"}},
         {{92, 300}, {93, 300}, {118, 0}, {94, 0}}},
        {"zwrot ponad nadwyżkę",
         {{0, 1, 22, "1000", "100"}, {109, 0, 0, "2000", "500"}, {119, 0, 0, "1000", "0"}},
         {{"?VAT7:Liczba_98", "900"}},
         {{95, 400}, {97, 400}, {98, 400}, {99, 0}}},
        {"miesiąc bez sprzedaży z przeniesieniem",
         {{109, 0, 0, "200", "44"}},
         {{"?Tab1", ""}, {"?VAT7:Liczba_29", "500"}},
         {{48, 44}, {73, 0}, {95, 0}, {99, 0}}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        wyczysc();
        auto obl = test::obliczZLinii(c.rejestr);
        naglowek(2003, 6, 6, 0);
        EXPECT_EQ(otworzOkres(vat7::v6, 2003, 6, [&](host::test::UiScript& s) {
            s.command("key F5");
            // A first surplus opens box 67 at the next recalculation.
            s.press("?Tab2").type("?VAT7:Liczba_96", "0");
            for (auto [pole, tekst] : c.wpisane) {
                if (*tekst) s.type(pole, tekst);
                else s.press(pole);  // a tab
            }
            s.check([&](Window& w) {
                for (auto [item, kwota] : c.oczekiwane) EXPECT_EQ(pole(w, item), Decimal(kwota)) << item;
            });
        }), 0);
    }
}

}  // namespace vat7_6_rekord
}  // namespace
