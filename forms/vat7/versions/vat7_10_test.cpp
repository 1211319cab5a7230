// VAT-7 (10): the record against VAT-7 (11), the XML writer of the same version, its window's
// control registry, and the scenarios in which it differs from VAT-7 (11): five activity flags,
// the name split at the first blank, the previous year's ratio with fixed limits, the payment terms.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_10.h"
#include "forms/vat7/window/form_test.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"

namespace {

using namespace vat7;
using host::db::buf;
using host::ui::Window;

// What VAT-7 (10) changes of VAT-7 (11); everything else is VAT-7 (11)'s.
TEST(Vat7_10Record, ChangesAgainstVat7_11) {
    const FormVersion& v = vat7::v10;
    const FormVersion& n = vat7::v11;
    test::sprawdzTozsamosc(v, {"VAT_7_10", "Deklaracja VAT-7 (10)", 8644, 2768, 1, 11, 10, 0, {"VAT_7_10", "", ""},
                               {14, 30, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(v.generation, &G10);
    EXPECT_EQ(v.window->base, n.window);

    const auto& p = v.policies;
    EXPECT_EQ(std::make_tuple(p.ratio, p.nameSplit, p.activityFlags),
              std::make_tuple(RatioRule::PreviousYear, NameSplit::FirstBlank, ActivityFlags::FiveHiddenFirst));
    const auto& q = n.policies;
    EXPECT_EQ(std::make_tuple(p.rounding, p.boxes25and26, p.periodChangeRatio, p.predecessor, p.surplus, p.refund,
                              p.statusList, p.postingGate, p.backToBuffer, p.drillRefusal, p.validity, p.lifeCycle,
                              p.taxedSalesFlagCountsItem124),
              std::make_tuple(q.rounding, q.boxes25and26, q.periodChangeRatio, q.predecessor, q.surplus, q.refund,
                              q.statusList, q.postingGate, q.backToBuffer, q.drillRefusal, q.validity, q.lifeCycle,
                              q.taxedSalesFlagCountsItem124));
    const auto& f = v.features;
    EXPECT_EQ(std::make_tuple(f.receipt, f.eSending, f.files, f.ordZu, f.zzZt),
              std::make_tuple(ReceiptMode::Reread, true, false, false, ZzZtMode::None));
    const auto& g = n.features;
    EXPECT_EQ(std::make_tuple(f.payments, f.afw, f.drill, f.advances, f.differences, f.addressSection, f.nieKsieguj,
                              f.nadZp, f.vatZd, f.ksiegujDeklFlags, f.countryList),
              std::make_tuple(g.payments, g.afw, g.drill, g.advances, g.differences, g.addressSection, g.nieKsieguj,
                              g.nadZp, g.vatZd, g.ksiegujDeklFlags, g.countryList));
    EXPECT_EQ(std::make_tuple(v.kind, v.period, v.kindData.messageContext, v.kindData.prePostingList, v.refundTerms.data()),
              std::make_tuple(n.kind, n.period, n.kindData.messageContext, n.kindData.prePostingList, n.refundTerms.data()));
    EXPECT_TRUE(engineSupports(v));

    // The dispatcher, the directory and the export; the XML writer's record of the same version.
    EXPECT_EQ(findVersion(2768, 11), &v);
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>("VAT_7_10")));
    const auto e = host::findFormVersion(2768, 11);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, "VAT_7_10");
    EXPECT_EQ(e->generacja, "G10");
    const auto* xml = vatxml::wersje::wersjaDokumentu(2768, 11);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(std::string(xml->kodSystemowy), "VAT-7 (10)");
    EXPECT_EQ(xml->wersjaSchemy, nullptr);
    ASSERT_NE(xml->starySchemat, nullptr);
    EXPECT_EQ(std::string(xml->starySchemat), "/Repozytorium/Deklaracje/VAT/VAT-7(10)_v1-0.xsd");
}

class Vat7_10Okno : public test::FormTest {};

// The window registers 286 controls numbered 2 to 287 without a gap and no attachment arrows: no
// receipt group, no boxes 191-193, no art. 86 box, no annex nor attachment tabs; boxes 38 to 43
// end the first page.
TEST_F(Vat7_10Okno, ControlRegistry) {
    wersja = &vat7::v10;
    const Long id = zapisanaWersji(vat7::v10, 2009, 11);
    const Rejestr kolejka = rejestrKontrolek(id, "VAT_7_10", [&](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7_10");
        for (const char* c : {"?RefId", "?OrdZUTab", "?VatZZTab", "?VatZTTab", "?TabZalaczniki", "?f567", "?VAT7:Liczba_191"})
            EXPECT_EQ(w.id(c), 0) << c;
    });
    ASSERT_EQ(kolejka.size(), 286u);
    for (std::size_t i = 0; i < kolejka.size(); ++i) EXPECT_EQ(kolejka[i].second, Long(i + 2));
    const std::vector<std::pair<Long, std::string>> wiersze = {
        {2, "?PrintButton"},   {13, "?PobierzUPO"},       {41, "?sZatwierdzil"},      {42, "?Tab1"},
        {63, "?Prompt121"},    {65, "?String12"},         {73, "?Prompt120"},         {74, "?Prompt92:25"},
        {80, "?String18"},     {119, "?VAT7:Liczba_146"}, {139, "?Prompt158:2a"},     {143, "?VAT7:Liczba_129"},
        {147, "?VAT7:Liczba_70"}, {171, "?Tab2"},         {172, "?Prompt70:2"},       {236, "?f562"},
        {239, "?f565"},        {240, "?PromptF"},         {260, "?PlatnosciTab"},     {275, "?BRW13::TotalWorking"},
        {284, "?Pinezka"},     {287, "?Przeslona:3"}};
    for (auto& [numer, nazwa] : wiersze) EXPECT_EQ(kolejka[std::size_t(numer - 2)].first, nazwa) << numer;
}

// Section F: "63."-"66." are digits 2 to 5 of item 141; "64." alone stores 00100 and reopens ticked.
TEST_F(Vat7_10Okno, SectionFStoresFiveDigits) {
    wersja = &vat7::v10;
    for (auto [pole, tekst] : {std::pair{"?f562", "63. art. 119"}, std::pair{"?f563", "64. art. 120 ust. 4 lub 5"},
                               std::pair{"?f564", "65. art. 122"}, std::pair{"?f565", "66. art. 136"}}) {
        bool jest = false;
        for (auto& k : controlsOf(*vat7::v10.window))
            if (k.label == pole) {
                jest = true;
                EXPECT_EQ(k.text, tekst);
            }
        EXPECT_TRUE(jest) << pole;
    }
    const Long id = zapisanaWersji(vat7::v10, 2009, 11);
    uruchomFormeWersji(vat7::v10, id, 2, [&](Vat7Form&, host::test::UiScript& s) {
        s.press("?Tab2").press("?f563").press("?Cli_Zapisz");
    });
    EXPECT_EQ(elementy(id)[141].first, "00100");
    uruchomFormeWersji(vat7::v10, id, 6, [&](Vat7Form&, host::test::UiScript& s) {
        s.check([](Window& w) {
            for (auto [pole, zaznaczone] :
                 {std::pair{"?f562", 0}, std::pair{"?f563", 1}, std::pair{"?f564", 0}, std::pair{"?f565", 0}})
                EXPECT_EQ(host::valueInt(w.value(pole)), zaznaczone) << pole;
        });
        s.close();
    });
}

class Vat7_10Obliczenia : public test::Vat7Test {
protected:
    void nowaV10(Short r, Short m) { nowaNaOkres(vat7::v10, r, m); }
};

// The company card's name split at its first blank; a one-word name is all the first name (item
// 158), the surname (157) empty.
TEST_F(Vat7_10Obliczenia, NameSplitAtTheFirstBlank) {
    for (auto [nazwa, pierwsza, druga] : {std::tuple{"Jan Kowalski", "Jan", "Kowalski"}, std::tuple{"Kowalski", "", "Kowalski"}}) {
        SCOPED_TRACE(nazwa);
        host::db::execRaw(std::string("UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = '") + nazwa + "'");
        nowaV10(2009, 11);
        ASSERT_EQ(f->WczytajOddzialyFirmy(), Step::GoOn);
        EXPECT_EQ(f->Tekst[157], pierwsza);
        EXPECT_EQ(f->Tekst[158], druga);
    }
}

// The previous year's ratio with fixed limits: above 98 → 100, below 2 → 0, 98 and 2 stay.
TEST_F(Vat7_10Obliczenia, PreviousYearRatioLimits) {
    for (auto [wpisany, wynik] : {std::pair{"98.01", "100"}, std::pair{"98.00", "98"}, std::pair{"2.00", "2"},
                                  std::pair{"1.99", "0"}, std::pair{"99.50", "100"}}) {
        SCOPED_TRACE(wpisany);
        nowaV10(2009, 11);
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal::of(wpisany);
        ASSERT_EQ(f->ObliczWspolczynnik(), Step::GoOn);
        EXPECT_EQ(f->Wspolczynnik, Decimal::of(wynik));
    }
}

// December 2007: the tax due on 25 January 2008; the refunds of 60 and 180 days 35 and 155 days later.
TEST_F(Vat7_10Obliczenia, PaymentTerms) {
    const Long termin = host::dayNumber(2008, 1, 25);
    const struct {
        std::vector<std::pair<int, int>> kwoty;
        std::vector<test::Linia> linie;
    } przypadki[] = {
        {{{94, 100}}, {{1, 1, 100, 0}}},
        {{{98, 500}, {147, 200}, {140, 300}}, {{1, 2, 200, 35}, {2, 2, 300, 155}}},
    };
    for (const auto& p : przypadki) {
        nowaV10(2007, 12);
        for (auto [item, kwota] : p.kwoty) f->Liczba.at(std::size_t(item)) = Decimal(kwota);
        const auto linie = f->LiniePlatnosci();
        ASSERT_TRUE(linie.has_value());
        EXPECT_EQ(paymentTerms(vat7::v10.period, 2007, 12).base, termin);
        test::sprawdzLinie(*linie, p.linie, termin);
    }
}

}  // namespace
