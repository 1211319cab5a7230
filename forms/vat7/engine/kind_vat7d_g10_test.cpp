// The VAT-7D kind on generation G10 with the slots of the monthly VAT-7 (10) and without any
// annex (VAT-7D (1)): box 136 and the advance block computed and stored although no NAD-ZP is
// written, the e-sending items 181-184 without labels and the receipt read back from them, a save
// that deletes only the codes its catalogue writes, and the trace of the tax due.
#include <gtest/gtest.h>

#include <set>

#include "forms/vat7/engine/kind_vat7d.h"
#include "forms/vat7/engine/vat7_fixture.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7d_1.h"
#include "host/svc/diagnostics.h"

namespace {

using namespace vat7;

// NAD-ZP stays a thing of the VAT-7D kind, and a form without it names no NAD-ZP version.
static_assert(!engineSupports([] {
    FormVersion v = V10;
    v.features.nadZp = true;
    return v;
}()));
static_assert(!engineSupports([] {
    FormVersion v = D1;
    v.kindData.nadZpVersion = 2;
    return v;
}()));

class Vat7DNaG10 : public vat7::test::Vat7Test {
protected:
    void SetUp() override {
        wersja = &kVat7D_1;
        rok = 2009;
        miesiac = 4;
        Vat7Test::SetUp();
        host::setToday(host::dayNumber(2010, 1, 12));
    }
    Decimal& L(int item) { return f->Liczba.at(std::size_t(item)); }
    void nowaFirmy() {
        nowa();
        f->sStatus = StatusBufor;
        L(6) = Decimal(1);
    }
    static void dopisz(Long id, Short item, const std::string& opis, int kwota) {
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, "
                             "POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES (7712, 1, ?, ?, ?, 'obcy', ?, ?, 1)",
                             {std::int64_t{id}, std::int64_t{item}, std::int64_t{item}, opis, std::int64_t{kwota}});
    }
};

// The codes outside a catalogue from 0 to the highest code, a row of two taxpayer kinds counted once.
TEST(CodesOutside, RangesBetweenTheCataloguesCodes) {
    struct Przypadek {
        std::vector<Short> kody;
        std::vector<std::pair<Short, Short>> poza;
    };
    const Przypadek przypadki[] = {
        {{0, 2, 3, 10}, {{1, 1}, {4, 9}, {11, 32767}}},
        {{5, 5}, {{0, 4}, {6, 32767}}},
        {{32767, 1}, {{0, 0}, {2, 32766}}},
        {{}, {{0, 32767}}},
    };
    for (const auto& c : przypadki) {
        std::vector<CatalogRow> katalog;
        for (Short k : c.kody) katalog.push_back({k, k, "", Source::Amount});
        const auto t = codesOutside<8>(katalog);
        std::vector<std::pair<Short, Short>> wynik;
        for (const auto& z : t.span()) wynik.emplace_back(z.from, z.to);
        EXPECT_EQ(wynik, c.poza) << c.kody.size();
    }
}

// Overpaid advances credited: box 136 is the request (1) and is stored with the refund requests,
// while no annex of any kind is written for them or for the correction.
TEST_F(Vat7DNaG10, AdvancesAndBox136StoredWithoutAnyAnnex) {
    struct Przypadek {
        const char* opcja151;
        const char *pole174, *pole175, *pole136;
    };
    for (auto c : {Przypadek{"1", "300", "300", "1"}, Przypadek{"0", "300", "0", "2"}}) {
        SCOPED_TRACE(c.opcja151);
        nowaFirmy();
        ASSERT_EQ(f->UstawZaokraglanie(), Step::GoOn);
        f->Liczba.fill(Decimal{});
        L(6) = Decimal(1);
        L(94) = Decimal(500);
        L(179) = Decimal(2);
        L(169) = L(170) = Decimal(400);
        L(151) = Decimal::of(c.opcja151);
        L(121) = L(134) = L(137) = Decimal(1);
        vat7d::przeliczZaliczki(*f);
        f->NADZP.TRESCUZASADNIENIA = "Nadpłata zaliczek";
        f->ORDZU.TRESCUZASADNIENIA = "Korekta";
        const Long id = zapisz();
        auto e = elementy(id);
        EXPECT_EQ(Long(e.size()), G10D1.rowsCompany);
        EXPECT_EQ(e[171].second, "800.00");
        EXPECT_EQ(e[174].second, Decimal::of(c.pole174).toString(2));
        EXPECT_EQ(e[175].second, Decimal::of(c.pole175).toString(2));
        EXPECT_EQ(e[136].first, c.pole136);
        EXPECT_EQ(e[121].first, "1");
        EXPECT_EQ(e[134].first, "1");
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Glowna = " + std::to_string(id)), 0);
        // Read back, 136 is worked out again by the recalculation, not taken from its text.
        auto g = otworz(id);
        EXPECT_EQ(g->Liczba[151], Decimal::of(c.opcja151));
        EXPECT_EQ(g->Liczba[121], Decimal(1));
    }
}

// A save deletes only the codes its catalogue writes: the sending stamp (231) and a monthly
// e-sending item (161) another component stored survive, while the company's REGON (item 9, a code
// of the catalogue) goes when the taxpayer becomes a person.
TEST_F(Vat7DNaG10, ASaveDeletesOnlyTheCodesItWrites) {
    nowaFirmy();
    f->Tekst[9] = "123456789";
    const Long id = zapisz();
    ASSERT_EQ(elementy(id).count(9), 1u);
    dopisz(id, 231, "", 4242);
    dopisz(id, 161, "REF-OBCY", 0);
    L(6) = Decimal(2);
    f->Tekst[157] = "Kowalski";
    ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
    auto e = elementy(id);
    EXPECT_EQ(e.count(9), 0u);
    EXPECT_EQ(e[231].second, "4242.00");
    EXPECT_EQ(e[161].first, "REF-OBCY");
    EXPECT_EQ(Long(e.size()), G10D1.rowsPerson + 2);
    // And again from a load.
    auto g = otworz(id);
    ASSERT_EQ(g->ZapiszFormularz(), Step::GoOn);
    e = elementy(id);
    EXPECT_EQ(e[231].second, "4242.00");
    EXPECT_EQ(e[161].first, "REF-OBCY");
    EXPECT_EQ(Long(e.size()), G10D1.rowsPerson + 2);
}

// Items 181-184 carry no label on this generation; after a receipt download the status, its
// description and the receipt are read back from 182-184, and the next save keeps them.
TEST_F(Vat7DNaG10, SendingItemsWithoutLabelsAndTheReceiptReadBack) {
    nowaFirmy();
    const Long id = zapisz();
    for (Short i : {181, 182, 183, 184})
        EXPECT_EQ(tekst("SELECT POE_Nazwa FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) +
                        " AND POE_GIDLp = " + std::to_string(i)),
                  "")
            << i;
    auto g = otworz(id);
    host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = ? WHERE POE_GIDNumer = ? AND POE_GIDLp = ?",
                         {std::string("200"), std::int64_t{id}, std::int64_t{182}});
    host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = ? WHERE POE_GIDNumer = ? AND POE_GIDLp = ?",
                         {std::string("<UPO/>"), std::int64_t{id}, std::int64_t{184}});
    ASSERT_EQ(g->WczytajStanWysylki(), Step::GoOn);
    EXPECT_EQ(g->StatusWysylki, "200");
    EXPECT_EQ(g->TekstUPO, "<UPO/>");
    ASSERT_EQ(g->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(elementy(id)[184].first, "<UPO/>");
}

// The computation traces box 20 and the output tax held before its sum to the debug log only;
// the monthly VAT-7 (10) writes no such line.
TEST_F(Vat7DNaG10, TaxDueTracedToTheDebugLogOnly) {
    std::vector<vat7::test::LiniaRejestru> linie = {{0, 0, 0, "100.40", "0"}, {0, 1, 22, "1000", "220"}};
    const auto oblicz = vat7::test::obliczZLinii(linie);
    for (const FormVersion* v : {&kVat7D_1, &v10}) {
        SCOPED_TRACE(v->id.exportName);
        wersja = v;
        rok = 2009;
        miesiac = v == &v10 ? 12 : 4;
        f = std::make_unique<FormData>(*v, rok, miesiac);
        nowaFirmy();
        host::svc::clearDiagnosticTrace();
        host::svc::clearShownMessages();
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        std::vector<std::string> slady;
        for (const auto& l : host::svc::diagnosticTrace())
            if (l.rfind("1 VAT7:", 0) == 0) slady.push_back(l);
        if (v == &v10) {
            EXPECT_TRUE(slady.empty());
            continue;
        }
        ASSERT_EQ(slady.size(), 1u);
        EXPECT_EQ(slady[0], "1 VAT7:Liczba[58]= 100.00  PodatekNalezny= 0");
        EXPECT_EQ(L(58), Decimal(100));
        EXPECT_TRUE(host::svc::shownMessages().empty());
    }
}

}  // namespace
