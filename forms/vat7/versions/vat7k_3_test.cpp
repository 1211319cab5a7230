// VAT-7K (3): the record against VAT-7K (5) and VAT-7 (10), no XML writer for its version, its
// window's control registry, the refund split checked in the accept-all pass, the payment terms.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7k_3.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/handlers.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"

namespace {

using namespace vat7;
using host::ui::Window;

// Its identity and lists; the slots of generation G10 as VAT-7 (10) has them; the rest VAT-7K (5)'s.
TEST(Vat7K3Record, ChangesAgainstVat7K5) {
    const FormVersion& v = vat7k::v3;
    const FormVersion& n = vat7k::v5;
    const FormVersion& m = vat7::v10;
    test::sprawdzTozsamosc(v, {"VAT_7K_3", "Deklaracja VAT-7K (4)", 8643, 7696, 15, 4, 3, 0, {"VAT_7K_3", "", ""},
                               {13, 28, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(v.generation, &G10);
    EXPECT_EQ(v.window->base, n.window);

    const auto& p = v.policies;
    EXPECT_EQ(std::make_tuple(p.ratio, p.nameSplit, p.activityFlags),
              std::make_tuple(m.policies.ratio, m.policies.nameSplit, m.policies.activityFlags));
    const auto& q = n.policies;
    EXPECT_EQ(std::make_tuple(p.rounding, p.boxes25and26, p.periodChangeRatio, p.predecessor, p.surplus, p.refund,
                              p.statusList, p.postingGate, p.backToBuffer, p.drillRefusal, p.validity, p.lifeCycle),
              std::make_tuple(q.rounding, q.boxes25and26, q.periodChangeRatio, q.predecessor, q.surplus, q.refund,
                              q.statusList, q.postingGate, q.backToBuffer, q.drillRefusal, q.validity, q.lifeCycle));
    EXPECT_EQ(std::make_tuple(p.backToBuffer, p.drillRefusal),
              std::make_tuple(BackToBuffer::DeleteThenReset, DrillRefusal::MarkerAndBit100));
    const auto& f = v.features;
    EXPECT_EQ(std::make_tuple(f.receipt, f.eSending, f.files, f.ordZu, f.zzZt),
              std::make_tuple(ReceiptMode::Reread, true, false, false, ZzZtMode::None));
    EXPECT_EQ(std::make_tuple(v.kind, v.period, v.kindData.shortName, v.kindData.messageContext, v.kindData.prePostingList,
                              v.kindData.compensationAlwaysListed),
              std::make_tuple(n.kind, n.period, n.kindData.shortName, n.kindData.messageContext, n.kindData.prePostingList,
                              n.kindData.compensationAlwaysListed));
    EXPECT_TRUE(engineSupports(v));

    EXPECT_EQ(findVersion(7696, 4), &v);
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>("VAT_7K_3")));
    const auto e = host::findFormVersion(7696, 4);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, "VAT_7K_3");
    EXPECT_EQ(e->generacja, "G10");
    // The XML writer has no record of this version: its file is refused.
    EXPECT_EQ(vatxml::wersje::wersjaDokumentu(7696, 4), nullptr);
    EXPECT_NE(vatxml::wersje::wersjaDokumentu(7696, 5), nullptr);
}

// The three refund terms recalculate and check the split in the accept-all pass too.
TEST(Vat7K3Window, RefundSplitCheckedInThePass) {
    for (const char* pole : {"?VAT7:Liczba_150", "?VAT7:Liczba_147", "?VAT7:Liczba_140"}) {
        SCOPED_TRACE(pole);
        bool jest = false;
        for (const auto& r : dispatchOf(*vat7k::v3.window))
            if (r.label == pole && (r.events & zdarzenie::Akceptacja)) {
                jest = true;
                EXPECT_FALSE(r.skipInPass);
                EXPECT_TRUE(r.handler == &obsluga::przeliczISprawdzPodzial);
            }
        EXPECT_TRUE(jest);
    }
}

class Vat7K3Okno : public test::FormTest {};

// 286 controls numbered 2 to 287, the pin among the tool-bar buttons, no attachment arrows.
TEST_F(Vat7K3Okno, ControlRegistry) {
    wersja = &vat7k::v3;
    const Long id = zapisanaWersji(vat7k::v3, 2009, 3);
    const Rejestr kolejka = rejestrKontrolek(id, "VAT_7K_3", [&](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7K_3");
    });
    ASSERT_EQ(kolejka.size(), 286u);
    for (std::size_t i = 0; i < kolejka.size(); ++i) EXPECT_EQ(kolejka[i].second, Long(i + 2));
    const std::vector<std::pair<Long, std::string>> wiersze = {
        {2, "?PrintButton"}, {13, "?PobierzUPO"}, {14, "?Pinezka"},     {270, "?List"},
        {281, "?Cli_Zapisz"}, {287, "?Przeslona:3"}};
    for (auto& [numer, nazwa] : wiersze) EXPECT_EQ(kolejka[std::size_t(numer - 2)].first, nazwa) << numer;
}

class Vat7K3Obliczenia : public test::Vat7Test {};

// Q1 2009: the refund terms of 25, 60 and 180 days on 25 April, 30 May and 27 September 2009.
TEST_F(Vat7K3Obliczenia, PaymentTerms) {
    nowaNaOkres(vat7k::v3, 2009, 1);
    for (auto [item, kwota] : {std::pair{98, 1000}, std::pair{150, 200}, std::pair{147, 300}, std::pair{140, 500}})
        f->Liczba.at(std::size_t(item)) = Decimal(kwota);
    const auto linie = f->LiniePlatnosci();
    ASSERT_TRUE(linie.has_value());
    const Long termin = host::dayNumber(2009, 4, 25);
    EXPECT_EQ(paymentTerms(vat7k::v3.period, 2009, 1).base, termin);
    test::sprawdzLinie(*linie, {{1, 2, 200, 0}, {2, 2, 300, 35}, {3, 2, 500, 155}}, termin);
    EXPECT_EQ(termin + 35, host::dayNumber(2009, 5, 30));
    EXPECT_EQ(termin + 155, host::dayNumber(2009, 9, 27));
}

class Vat7K3Boksy : public test::Vat7Test {
protected:
    std::string L(int item) const { return f->Liczba.at(std::size_t(item)).toString(2); }
};

// The boxes the quarterly form adds or moves: the import of goods (boxes 34, 35: key 150) rounded
// to whole units from 2006 and kept as it is before; boxes 38, 39 the keys 135 and 157 each
// rounded, then added; the import in the totals of boxes 42 and 43, box 21 in box 42, box 23 in
// neither.
TEST_F(Vat7K3Boksy, ImportAndTheSumsOfTheQuarterlyBoxes) {
    const std::vector<test::LiniaRejestru> linie = {
        {150, 0, 0, "1234.56", "271.60"}, {135, 0, 0, "10.40", "2.40"}, {157, 0, 0, "10.40", "2.40"}};
    struct Przypadek {
        Short rok, kwartal;
        const char *n148, *n149;
    };
    for (const auto& p : {Przypadek{2009, 3, "1235", "272"}, Przypadek{2005, 4, "1234.56", "271.60"}}) {
        SCOPED_TRACE(std::to_string(p.rok) + "/" + std::to_string(p.kwartal));
        nowaNaOkres(vat7k::v3, p.rok, p.kwartal);
        const auto oblicz = test::obliczZLinii(linie);
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        EXPECT_EQ(L(148), Decimal::of(p.n148).toString(2));
        EXPECT_EQ(L(149), Decimal::of(p.n149).toString(2));
        EXPECT_EQ(L(138), "20.00");
        EXPECT_EQ(L(139), "4.00");
        f->Liczba[144] = Decimal(7);  // box 21
        f->Liczba[145] = Decimal(5);  // box 23
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        EXPECT_EQ(L(146), (Decimal::of(p.n148) + Decimal(27)).toString(2));  // box 42
        EXPECT_EQ(L(70), (Decimal::of(p.n149) + Decimal(4)).toString(2));     // box 43
    }
}

}  // namespace
