// VAT-7 (8): the record against VAT-7 (9), its window's control registry, the XML export that has
// no document for it, and the scenarios in which it differs from VAT-7 (9): amounts cut in every
// period, purchases gated by the taxed sales, the carried amount chosen by the predecessor's tax
// and corrections, the refund part of 180 days alone, five plain activity flags locked with the
// other boxes, the one name box of a person with the birth date, the status saved with its payment.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/vatcalc/PlatnosciVat7.h"
#include "engine/vatxml/Eksport.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_8.h"
#include "forms/vat7/window/form_test.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"

namespace {

using namespace vat7;
using host::db::buf;
using host::ui::Window;

// What VAT-7 (8) changes of VAT-7 (9); everything else is VAT-7 (9)'s.
TEST(Vat7_8Record, ChangesAgainstVat7_9) {
    const FormVersion& v = vat7::v8;
    const FormVersion& n = vat7::v9;
    test::sprawdzTozsamosc(v, {"VAT_7_8", "Deklaracja VAT-7 (8)", 8630, 2768, 1, 9, 8, 0, {"VAT_7_8", "", ""},
                               {63, 9, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(v.generation, &L8);
    EXPECT_EQ(v.window->base, n.window);

    const auto& p = v.policies;
    EXPECT_EQ(std::make_tuple(p.rounding, p.predecessor, p.refund, p.activityFlags, p.drillRefusal),
              std::make_tuple(RoundingPolicy::T, PredecessorRule::V8, RefundRule::R8, ActivityFlags::FivePlain,
                              DrillRefusal::None));
    const auto& q = n.policies;
    EXPECT_EQ(std::make_tuple(p.ratio, p.surplus, p.statusList, p.postingGate, p.backToBuffer, p.validity, p.lifeCycle,
                              p.taxedSalesFlagCountsItem124),
              std::make_tuple(q.ratio, q.surplus, q.statusList, q.postingGate, q.backToBuffer, q.validity, q.lifeCycle,
                              q.taxedSalesFlagCountsItem124));
    // No receipt, sending state, files nor annexes; the country typed as text.
    const auto& f = v.features;
    EXPECT_EQ(std::make_tuple(f.receipt, f.eSending, f.files, f.ordZu, f.zzZt, f.countryList, f.addressSection),
              std::make_tuple(ReceiptMode::None, false, false, false, ZzZtMode::None, false, true));
    const auto& g = n.features;
    EXPECT_EQ(std::make_tuple(f.payments, f.afw, f.drill, f.advances, f.differences, f.nieKsieguj, f.nadZp, f.vatZd,
                              f.ksiegujDeklFlags),
              std::make_tuple(g.payments, g.afw, g.drill, g.advances, g.differences, g.nieKsieguj, g.nadZp, g.vatZd,
                              g.ksiegujDeklFlags));
    // The refund line of VAT-7 (9); every routine, the drill-down too, names "VAT_7_8".
    EXPECT_EQ(v.refundTerms.data(), n.refundTerms.data());
    EXPECT_EQ(std::make_tuple(v.kindData.messageContext, v.kindData.drillContext, v.kindData.activityBoxesFollowStatus),
              std::make_tuple(std::string_view("VAT_7_8"), std::string_view(), true));
    EXPECT_TRUE(engineSupports(v));

    EXPECT_EQ(findVersion(2768, 9), &v);
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>("VAT_7_8")));
    const auto e = host::findFormVersion(2768, 9);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, "VAT_7_8");
    EXPECT_EQ(e->generacja, "L8");
}

class Vat7_8Okno : public test::FormTest {
protected:
    Long zapisanaV8(Short r, Short m, std::function<void(FormData&)> przedZapisem = {}) {
        wersja = &vat7::v8;
        return zapisanaWersji(vat7::v8, r, m, std::move(przedZapisem));
    }
};

// The window registers 261 controls numbered 2 to 262: no receipt button (the tab sheet is 13),
// the pin at 259 and the last cover at 262; no office code, name parts, boxes 144 to 147; box 56
// with five check boxes and boxes 57 and 58; the country an entry.
TEST_F(Vat7_8Okno, ControlRegistry) {
    const Long id = zapisanaV8(2005, 11);
    const Rejestr kolejka = rejestrKontrolek(id, "VAT_7_8", [&](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7_8");
        EXPECT_EQ(w.title(), "Deklaracja VAT-7 (8)");
        for (const char* c : {"?PobierzUPO", "?VAT7:Tekst_155", "?VAT7:Tekst_157", "?VAT7:Tekst_159", "?VAT7:Liczba_144",
                              "?VAT7:Liczba_145", "?VAT7:Liczba_146", "?VAT7:Liczba_147"})
            EXPECT_EQ(w.id(c), 0) << c;
        EXPECT_EQ(w.find(w.id("?VAT7:Tekst_15"))->type, host::ui::ControlType::Entry);
    });
    ASSERT_EQ(kolejka.size(), 261u);
    for (std::size_t i = 0; i < kolejka.size(); ++i) EXPECT_EQ(kolejka[i].second, Long(i + 2));
    const std::vector<std::pair<Long, std::string>> wiersze = {
        {2, "?PrintButton"},  {6, "?GraphButton"},    {8, "?SqlButton"},      {9, "?Cli_GetPrev"},
        {10, "?Cli_GetNext"}, {11, "?DekretWynikowy"}, {12, "?HelpButton"},   {13, "?CurrentTab"},
        {259, "?Pinezka"},    {261, "?Przeslona:2"},  {262, "?Przeslona:3"}};
    for (auto& [numer, nazwa] : wiersze) EXPECT_EQ(kolejka[std::size_t(numer - 2)].first, nazwa) << numer;
    std::vector<std::string> f;
    for (const auto& [nazwa, numer] : kolejka)
        if (nazwa.starts_with("?f56") || nazwa == "?VAT7:Liczba_142" || nazwa == "?VAT7:Liczba_143" || nazwa == "?VAT7:Liczba_121")
            f.push_back(nazwa);
    EXPECT_EQ(f, (std::vector<std::string>{"?f561", "?f562", "?f563", "?f564", "?f565", "?VAT7:Liczba_142", "?VAT7:Liczba_143",
                                           "?VAT7:Liczba_121"}));
}

// Box 56: "1."-"5." are digits 1 to 5 of item 141 ("2." and "5." store 01001). Out of "Bufor" its
// check boxes are locked with the other boxes; those of VAT-7 (9) stay as they are.
TEST_F(Vat7_8Okno, Box56StoresFivePlainDigitsAndIsLockedWithTheBoxes) {
    const Long id = zapisanaV8(2005, 11);
    uruchomFormeWersji(vat7::v8, id, 2, [&](Vat7Form&, host::test::UiScript& s) {
        s.check([](Window& w) {
            EXPECT_EQ(w.text("?f561"), "1. art. 86 ust. 8 pkt 1");
            EXPECT_EQ(w.text("?f565"), "5. art. 136");
            EXPECT_TRUE(w.enabled("?f561"));
        });
        s.press("?Tab2").press("?f562").press("?f565").press("?Cli_Zapisz");
    });
    EXPECT_EQ(elementy(id)[141].first, "01001");
    for (const FormVersion* v : {&vat7::v8, &vat7::v9}) {
        SCOPED_TRACE(v->id.exportName);
        wersja = v;
        const Long z = zapisanaWersji(*v, 2008, 3);
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 2 WHERE PON_GIDNumer = " + std::to_string(z));
        uruchomFormeWersji(*v, z, 2, [&](Vat7Form&, host::test::UiScript& s) {
            s.check([&](Window& w) {
                EXPECT_EQ(w.enabled("?f562"), v == &vat7::v9);
                EXPECT_EQ(w.enabled("?f565"), v == &vat7::v9);
                EXPECT_TRUE(w.readOnly("?VAT7:Liczba_58"));
            });
            s.close();
        });
    }
    uruchomFormeWersji(vat7::v8, id, 6, [&](Vat7Form&, host::test::UiScript& s) {
        s.check([](Window& w) {
            for (auto [pole, zaznaczone] : {std::pair{"?f561", 0}, std::pair{"?f562", 1}, std::pair{"?f563", 0},
                                            std::pair{"?f564", 0}, std::pair{"?f565", 1}})
                EXPECT_EQ(host::valueInt(w.value(pole)), zaznaczone) << pole;
        });
        s.close();
    });
}

// Leaving "Bufor" saves the status and makes the payment line in one unit: a refused line leaves
// the stored status and no line; then the retry stores both. No country is required.
TEST_F(Vat7_8Okno, StatusSavedThenItsLineAsOneUnit) {
    const Long id = zapisanaV8(2005, 12, [](FormData& d) {
        d.Liczba[66] = Decimal(1500);  // box 27: output tax 1500, to pay on 25 January
        d.Tekst[15] = "";            // the country is free text: an empty one is not asked for
        d.Liczba[121] = Decimal(2);  // the requests answered "2. nie"
        d.Liczba[134] = Decimal(2);
        (void)d.PrzeliczFormularz();
    });
    int wywolania = 0;
    host::ExportOverride<GenerujPlatnosciVat7Sig> gen(
        "GENERUJPLATNOSCIVAT7", [&](std::string d, std::string u, Decimal& k, Short t, Long termin, Short lp, Byte f) -> Short {
            if (++wywolania == 1) return 0;
            return GENERUJPLATNOSCIVAT7(d, u, k, t, termin, lp, f);
        });
    uruchomFormeWersji(vat7::v8, id, 2, [&](Vat7Form&, host::test::UiScript& s) {
        s.press("?OgolneTab").select("?sStatus", 2).check([&](Window& w) {
            EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0);
            EXPECT_EQ(wywolania, 1);
            EXPECT_TRUE(platnosci(id).empty());
            EXPECT_EQ(w.text("?sStatus"), "Bufor");
        });
        s.select("?sStatus", 2).check([&](Window&) {
            EXPECT_EQ(wywolania, 2);
            EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
            EXPECT_EQ(platnosci(id), std::vector<std::string>{"1:1:1500.00:2006-01-25"});
        });
        s.press("?Cli_Zapisz");
    });
    EXPECT_FALSE(pokazano(8458));
}

// No XML document of its own: the export keeps its rule for the versions below VAT-7 (9) and
// fails, a declaration of this form having no office code, and writes nothing.
TEST_F(Vat7_8Okno, XmlExportFailsWithItsMessages) {
    const Long id = zapisanaV8(2005, 11);
    host::SystemLogClass log;
    log.Start();
    const std::string xml =
        host::bind<std::string(Long, Byte, Long*, host::SystemLogClass*)>("EKSPORTXMLVAT7")(id, 1, nullptr, &log);
    EXPECT_EQ(xml, "");
    const std::string tekst = host::svc::renderLog(log);
    EXPECT_NE(tekst.find("Nie można utworzyć pliku dla deklaracji sprzed 2008 roku."), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Błędny kod urzędu."), std::string::npos) << tekst;
}

class Vat7_8Obliczenia : public test::FormTest {
protected:
    void nowaV8(Short r, Short m) { nowaNaOkres(vat7::v8, r, m); }
    Decimal L(int item) const { return item > 200 ? f->dodatkowa(Short(item)) : f->Liczba.at(std::size_t(item)); }
};

// The previous year's ratio with its fixed limits; an estimate of 45 applies to the shares.
TEST_F(Vat7_8Obliczenia, RatioLimitsAndAnEstimate) {
    for (auto [wpisany, wynik] : {std::pair{"99.00", "100"}, std::pair{"98.40", "100"}, std::pair{"98.00", "98"},
                                  std::pair{"1.50", "0"}, std::pair{"2.00", "2"}}) {
        SCOPED_TRACE(wpisany);
        nowaV8(2005, 11);
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal::of(wpisany);
        ASSERT_EQ(f->ObliczWspolczynnik(), Step::GoOn);
        EXPECT_EQ(f->Wspolczynnik, Decimal::of(wynik));
    }
    // S202, S204, S206, S208 at 45 %, S201 and S203 in full, all cut.
    nowaV8(2005, 11);
    buf<PodNag>().Szacunkowy = 1;
    buf<PodNag>().StrukturaSprzedazy = Decimal(45);
    f->Liczba[61] = Decimal(100);  // taxed sales
    for (auto [item, kwota] : {std::pair{201, "10.00"}, std::pair{202, "100.99"}, std::pair{203, "20.00"},
                               std::pair{204, "200.00"}, std::pair{206, "300.00"}, std::pair{208, "400.00"}})
        f->dodatkowa(Short(item)) = Decimal::of(kwota);
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(std::make_tuple(L(48), L(52), L(132), L(133)), std::make_tuple(Decimal(55), Decimal(110), Decimal(135), Decimal(180)));
}

// What the computation makes of the register: amounts cut in every period (December 2005 too,
// where VAT-7 (9) rounds) with the tax before rounding kept; the
// fuel tax in cents; the purchases only in a month with taxed sales, or in May 2004.
TEST_F(Vat7_8Obliczenia, ComputationCutsAndGatesThePurchases) {
    struct Przypadek {
        const char* opis;
        Short rok, miesiac;
        std::vector<test::LiniaRejestru> linie;
        std::vector<std::pair<int, const char*>> oczekiwane;
    };
    const std::vector<test::LiniaRejestru> zakupy = {{109, 0, 0, "500.00", "110.00"}, {111, 0, 0, "300.70", "66.15"},
                                                     {131, 0, 0, "0", "7.00"},       {136, 0, 0, "0", "5.00"}};
    auto z = [&](std::vector<test::LiniaRejestru> l) {
        l.insert(l.end(), zakupy.begin(), zakupy.end());
        return l;
    };
    const Przypadek przypadki[] = {
        {"22 % i paliwo", 2005, 11, {{0, 1, 22, "1000.99", "230.23"}, {140, 0, 0, "0", "123.45"}},
         {{65, "1000"}, {66, "230"}, {211, "230.23"}, {142, "123.45"}}},
        {"grudzień 2005 też obcina", 2005, 12, {{0, 1, 22, "100.49", "22.11"}, {113, 1, 22, "0.50", "0.11"}}, {{65, "100"}}},
        {"bez sprzedaży opodatkowanej", 2005, 11, z({{0, 0, 0, "100.00", "0"}}),
         {{47, "0"}, {51, "0"}, {48, "0"}, {52, "0"}, {201, "0"}, {132, "7"}}},
        {"sprzedaż opodatkowana", 2005, 11, z({{0, 1, 22, "100.00", "22.00"}, {119, 0, 0, "100.00", "0"}}),
         {{47, "500"}, {51, "300"}, {48, "110"}, {52, "66"}, {132, "12"}}},
        {"maj 2004", 2004, 5, z({{0, 0, 0, "100.00", "0"}}), {{47, "500"}, {51, "300"}, {48, "110"}, {52, "66"}}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        nowaV8(c.rok, c.miesiac);
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal(100);
        const auto oblicz = test::obliczZLinii(c.linie);
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        for (auto [item, kwota] : c.oczekiwane) EXPECT_EQ(L(item), Decimal::of(kwota)) << item;
    }
}

// The carried amount: the previous month's 99 when its tax (70) is not 0 or its corrections
// (132 + 133) are below 0, else its own 29; nothing from two months back.
TEST_F(Vat7_8Obliczenia, CarriedAmountByThePredecessorsTaxAndCorrections) {
    struct Przypadek {
        const char* opis;
        Short miesiac;
        std::vector<std::pair<int, int>> poprzednia;  // items of the declaration of 10/2005
        int pole29;
        bool zablokowane;
    };
    const Przypadek przypadki[] = {
        {"podatek", 11, {{70, 500}, {99, 800}, {29, 300}}, 800, true},
        {"korekty ujemne", 11, {{70, 0}, {132, -100}, {133, -200}, {99, 800}, {29, 300}}, 800, true},
        {"korekty zero", 11, {{70, 0}, {132, 100}, {133, -100}, {99, 800}, {29, 300}}, 300, true},
        {"dwa miesiące wstecz", 12, {{70, 500}, {99, 800}}, 0, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        host::db::execRaw("DELETE FROM HYK.PodNag");
        host::db::execRaw("DELETE FROM HYK.PodElem");
        nowaV8(2005, 10);
        const Long id = zapisz();
        for (auto [item, kwota] : c.poprzednia)
            host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = ? WHERE POE_GIDNumer = ? AND POE_GIDLp = ?",
                                 {Decimal(kwota), std::int64_t{id}, std::int64_t{item}});
        nowaV8(2005, c.miesiac);
        f->Liczba[29] = Decimal(9);
        ASSERT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn);
        EXPECT_EQ(std::make_pair(f->Liczba[29], f->Pole29Zablokowane), std::make_pair(Decimal(c.pole29), c.zablokowane));
    }
}

// Both deductions capped, never below 0 (box 49 typed above what is left becomes 0); the refund
// within the surplus and the 180-day part within the refund.
TEST_F(Vat7_8Obliczenia, DeductionsAndRefundCapped) {
    nowaV8(2005, 11);
    f->Liczba[66] = Decimal(12000);
    f->Liczba[29] = Decimal(9000);
    f->Liczba[93] = Decimal(5000);
    f->Liczba[118] = Decimal(4000);
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(std::make_tuple(L(70), L(73), L(93), L(118), L(94)),
              std::make_tuple(Decimal(12000), Decimal(9000), Decimal(3000), Decimal(0), Decimal(0)));
    nowaV8(2005, 11);
    f->Liczba[66] = Decimal(1000);
    f->Liczba[29] = Decimal(1500);
    f->Liczba[98] = Decimal(800);
    f->Liczba[140] = Decimal(700);
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(std::make_tuple(L(97), L(98), L(140), L(99)), std::make_tuple(Decimal(500), Decimal(500), Decimal(500), Decimal(0)));
    EXPECT_EQ(f->Zwrot.limit61, Decimal(500));
}

// The tax due on 25 January for December; a refund 60 days later; both above 0: only the tax.
TEST_F(Vat7_8Obliczenia, PaymentLines) {
    const Long termin = host::dayNumber(2006, 1, 25);
    const struct {
        std::vector<std::pair<int, int>> kwoty;
        std::vector<test::Linia> linie;
    } przypadki[] = {
        {{{94, 700}}, {{1, 1, 700, 0}}},
        {{{98, 400}}, {{1, 2, 400, 60}}},
        {{{94, 700}, {98, 400}}, {{1, 1, 700, 0}}},
    };
    for (const auto& p : przypadki) {
        nowaV8(2005, 12);
        for (auto [item, kwota] : p.kwoty) f->Liczba.at(std::size_t(item)) = Decimal(kwota);
        const auto linie = f->LiniePlatnosci();
        ASSERT_TRUE(linie.has_value());
        test::sprawdzLinie(*linie, p.linie, termin);
    }
}

// Box 9 of a person is the name with ", " and the birth date; of a company its name alone; the save
// writes it as item 7 for both, with no name parts.
TEST_F(Vat7_8Obliczenia, OneNameBoxOfThePersonWithTheBirthDate) {
    for (auto [rodzaj, tekst] : {std::pair{2, "Jan Kowalski, 1970-03-03"}, std::pair{1, "Jan Kowalski"}}) {
        SCOPED_TRACE(rodzaj);
        host::db::execRaw("UPDATE HYK.Firma SET FRM_Nazwa = 'Jan Kowalski', FRM_RodzajPodatnika = " + std::to_string(rodzaj) +
                          ", FRM_DataUrodzenia = " + std::to_string(host::dayNumber(1970, 3, 3)));
        nowaV8(2005, 11);
        ASSERT_EQ(f->WczytajOddzialyFirmy(), Step::GoOn);
        EXPECT_EQ(f->Tekst[7], tekst);
        const Long id = zapisz();
        const auto e = elementy(id);
        EXPECT_EQ(e.at(7).first, tekst);
        EXPECT_EQ(e.count(157) + e.count(158) + e.count(159), 0u);
        EXPECT_EQ(e.size(), 77u);
    }
}

}  // namespace
