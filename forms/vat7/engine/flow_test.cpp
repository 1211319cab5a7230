// A new declaration of every built version made headless from the sample register: prepared,
// computed with the real services, saved and reloaded unchanged.
#include "forms/vat7/engine/vat7_fixture.h"

#include "host/rt/exports.h"

namespace {

using host::db::buf;
using vat7::Step;
using vat7::test::Vat7Test;

class Vat7Flow : public vat7::test::Vat7Wersje {};

TEST_P(Vat7Flow, NewDeclarationComputedSavedAndReloadedUnchanged) {
    host::setToday(host::dayNumber(2026, 8, 5));
    rok = 2026;
    miesiac = 7;
    nowa();
    f->PrzygotujNowa = true;
    ASSERT_EQ(f->PrzygotujNowaDeklaracje(), Step::GoOn);
    EXPECT_EQ(f->Tekst[1], "525-249-86-34");
    // Two declarations of tax kind 1 are there for July already.
    EXPECT_EQ(buf<PodNag>().Numer, 3);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    bool cosWyliczono = false;
    for (auto& b : f->generation().boxes) cosWyliczono = cosWyliczono || !f->Liczba.at(std::size_t(b.item)).isZero();
    EXPECT_TRUE(cosWyliczono);
    const Long id = zapisz();
    ASSERT_GT(id, 0);
    EXPECT_FALSE(f->Zmieniony());

    auto g = otworz(id);
    // Box 102 is the filling date: its amount, the day number, exists only as stored (and not at
    // all where the generation keeps the date as a plain text).
    bool dzien = false;
    for (auto& r : f->generation().catalogue) dzien = dzien || (r.item == 102 && r.source == vat7::Source::DateText);
    EXPECT_EQ(g->Liczba[102], dzien ? Decimal(long(host::dayNumber(2026, 8, 5))) : Decimal{});
    g->Liczba[102] = f->Liczba[102];
    for (std::size_t i = 1; i <= 200; ++i) EXPECT_EQ(g->Liczba[i], f->Liczba[i]) << i;
    for (auto& r : f->generation().catalogue) {
        if (r.item <= 200 && r.source == vat7::Source::Text) {
            EXPECT_EQ(g->Tekst[std::size_t(r.item)], f->Tekst[std::size_t(r.item)]) << r.item;
        }
    }
    EXPECT_EQ(g->Dodatkowe, f->Dodatkowe);
    EXPECT_EQ(g->NieZaokraglajKwot, f->NieZaokraglajKwot);
    // The sample company is no natural person.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)),
              wersja->generation->rowsCompany);
    EXPECT_EQ(ile("SELECT PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), wersja->id.ponWersja);
    // The recalculation of the reloaded declaration gives the same boxes.
    ASSERT_EQ(g->UstawZaokraglanie(), Step::GoOn);
    g->Wspolczynnik = f->Wspolczynnik;
    ASSERT_EQ(g->PrzeliczFormularz(), Step::GoOn);
    for (std::size_t i = 1; i <= 200; ++i) EXPECT_EQ(g->Liczba[i], f->Liczba[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Wersje, Vat7Flow, ::testing::ValuesIn(vat7::test::Wersje), vat7::test::nazwaWersji);

}  // namespace

namespace {

// The host program's demo: a second run recomputes the month's declaration instead of adding one.
TEST_F(Vat7Test, DemoSavesOnceAndRecomputesAfterwards) {
    using DemoSig = Short(Short, Short, std::string&);
    std::string pierwszy, drugi;
    ASSERT_EQ(host::bind<DemoSig>("VAT7_20_DEMO")(2026, 5, pierwszy), 0);
    ASSERT_EQ(host::bind<DemoSig>("VAT7_20_DEMO")(2026, 5, drugi), 0);
    EXPECT_NE(pierwszy.find("2026.05 (new), number 1"), std::string::npos) << pierwszy;
    EXPECT_NE(drugi.find("2026.05 (recomputed), number 1"), std::string::npos) << drugi;
    EXPECT_NE(drugi.find("stored: 114 items, 1 annex declaration(s)"), std::string::npos) << drugi;
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2026 AND PON_Miesiac = 5"), 1);
}

}  // namespace

namespace {

// A version is data: a label patch changes the stored label, a caption the shown number, and the
// hooks run at their points (a test record built from VAT-7 (20)).
Short wywolaneHaki = 0;
constexpr vat7::LabelPatch Etykiety[] = {{149, "Import towarów, Podatek"}};

TEST_F(Vat7Test, LabelPatchesAndHooksOfAVersionRecord) {
    vat7::FormVersion v = vat7::v20;
    v.labels = Etykiety;
    v.hooks.afterLoad = [](vat7::FormData&) { wywolaneHaki |= 1; };
    v.hooks.afterRecalculation = [](vat7::FormData& f) {
        wywolaneHaki |= 2;
        f.Liczba[152] = Decimal(1);
    };
    v.hooks.extraItems = [](vat7::FormData&) { wywolaneHaki |= 4; };
    wywolaneHaki = 0;
    f = std::make_unique<vat7::FormData>(v, rok, miesiac);
    nowa();
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(f->Liczba[152], Decimal(1));
    const Long id = zapisz();
    ASSERT_EQ(f->WczytajElementy(), Step::GoOn);
    EXPECT_EQ(wywolaneHaki, 7);
    EXPECT_EQ(tekst("SELECT POE_Nazwa FROM HYK.PodElem WHERE POE_GIDLp = 149 AND POE_GIDNumer = " + std::to_string(id)),
              "Import towarów, Podatek");
    for (auto& r : v.generation->catalogue) {
        if (r.item == 150) {
            EXPECT_EQ(vat7::shownNumber(vat7::v20, r), 59);
        }
    }
}

}  // namespace
