// VAT-UE (2) and VAT-UEK (2) on the summary engine: the records against version 3, the oldest
// computation service, the taxpayer's address and PESEL, the correction's pairs over version 2
// only (the receipt, the rows per taxpayer kind, the renumbering of a moved declaration and
// the XML export are rows of the version-3, version-4 and store tables).

#include "forms/summary/registry.h"
#include "forms/summary/summary_fixture.h"
#include "forms/vatue/v2.h"
#include "forms/vatue/v3.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/svc/test_support.h"

namespace {

using summary::Source;
using summary::Step;
using summary::SummaryData;
using summary::SummaryVersion;
using summary::test::SummaryTest;
using summary::test::Oblicz1;
using summary::test::usluga1;
using summary::test::wiersz1;

// The header boxes of the paper forms: address and PESEL after the name, the later boxes ten on;
// sections from 1001, 2001, 3001 listed under 25-27 (81, 29, 82) storing no contractor; the
// directory opens version 2 with the form's own export.
TEST(SummaryV2Records, CataloguesSectionsSheetsAndDirectory) {
    struct Case {
        const SummaryVersion* v;
        const char* eksport;
        const char* transakcja;
        Long id;
        std::vector<std::pair<Short, Long>> pola;  // item, box
        Long listy[3];
    };
    const Case cases[] = {
        {&vatue::ue2, "VAT_UE_2", "VAT_UE_2_1", 8657,
         {{1, 1}, {59, 4}, {4, 5}, {5, 6}, {6, 7}, {55, 55}, {7, 8}, {56, 56}, {8, 9}, {52, 52}, {53, 53}, {54, 54},
          {57, 57}, {9, 10}, {13, 14}, {18, 19}, {19, 20}, {20, 21}, {58, 22}, {21, 23}, {24, 26}},
         {25, 26, 27}},
        {&vatue::uek2, "VAT_UEK_2", "VAT_UEK_2", 8658,
         {{1, 1}, {58, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {55, 55}, {8, 9}, {56, 56}, {9, 10}, {57, 57}, {10, 11},
          {19, 20}, {20, 21}, {23, 24}},
         {81, 29, 82}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.eksport);
        const auto& v = *k.v;
        EXPECT_TRUE(summary::engineSupports(v));
        for (const auto& [item, box] : k.pola) {
            const auto* h = summary::headerItem(v, item);
            ASSERT_NE(h, nullptr) << item;
            EXPECT_EQ(h->ordinal, box) << item;
        }
        const bool uek = v.id.family == summary::Family::VatUek;
        EXPECT_EQ(summary::headerItem(v, uek ? 10 : 9)->label, "Kraj");
        EXPECT_EQ(summary::headerItem(v, uek ? 19 : 18)->label, "Poczta");
        EXPECT_EQ(summary::headerItem(v, uek ? 17 : 16)->label, "Miejscowość");
        EXPECT_EQ(summary::headerItem(v, 57)->only, summary::Only::Kind2);
        EXPECT_EQ(summary::headerItem(v, uek ? 7 : 6)->label, uek ? "Urząd Skarbowy" : "Urzad Skarbowy");
        EXPECT_EQ(v.id.exportName, k.eksport);
        EXPECT_EQ(v.id.procedureName, k.eksport);
        EXPECT_EQ(v.id.saveTransaction, k.transakcja);
        EXPECT_EQ(v.id.procedureId, k.id);
        EXPECT_EQ(v.id.ponWersja, 2);
        EXPECT_EQ(v.id.alsoOpens, 0);
        EXPECT_EQ(v.adapter, summary::Adapter::VatUe);
        EXPECT_EQ(v.period.kind, summary::PeriodKind::QuarterOrMonth);
        EXPECT_EQ(v.period.minWersja, 2);
        EXPECT_EQ(v.period.maxWersja, 2);
        EXPECT_EQ(v.period.closedEffects, 0);
        EXPECT_FALSE(v.features.history);
        EXPECT_EQ(v.checks.laterFrom, 2);
        EXPECT_EQ(v.checks.laterTo, 2);
        EXPECT_EQ(v.features.receiptApproval, uek ? summary::ReceiptApproval::AndSave : summary::ReceiptApproval::InForm);
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& s = v.sections[i];
            EXPECT_EQ(s.firstItem, Short(1001 + 1000 * i));
            EXPECT_EQ(s.lastItem, Short(1999 + 1000 * i));
            EXPECT_EQ(s.groupListId, k.listy[i]);
            EXPECT_FALSE(s.stored.contractor);
            EXPECT_FALSE(s.stored.address);
            EXPECT_FALSE(s.stored.rowStatus);
            EXPECT_TRUE(s.stored.triangular);
            EXPECT_EQ(s.stored.labelWidth, uek ? 10 : 0);
        }
        EXPECT_EQ(summary::findVersion(v.id.gidTyp, 2), &v);
        auto e = host::findFormVersion(v.id.gidTyp, 2);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->procedura, k.eksport);
        EXPECT_EQ(e->tytul, v.id.title);
        EXPECT_TRUE(host::exportExists(k.eksport));
    }
    EXPECT_EQ(vatue::uek2.pairs, summary::pairColumn(summary::PairColumn::CountryNip));
    // Sheets: supplies and acquisitions 0 up to 6, one every 53 from 7; services 0 up to 5, one
    // every 53 from 6; the correction one up to 8 list rows (an empty part too), one more every 8.
    struct Arkusze {
        const SummaryVersion* v;
        std::size_t sekcja;
        Long n, arkuszy;
    };
    const Arkusze arkusze[] = {
        {&vatue::ue2, 0, 6, 0},  {&vatue::ue2, 0, 7, 1},  {&vatue::ue2, 1, 59, 1}, {&vatue::ue2, 1, 60, 2},
        {&vatue::ue2, 2, 5, 0},  {&vatue::ue2, 2, 6, 1},  {&vatue::ue2, 2, 58, 1}, {&vatue::ue2, 2, 59, 2},
        {&vatue::uek2, 0, 0, 1}, {&vatue::uek2, 0, 8, 1}, {&vatue::uek2, 1, 9, 2}, {&vatue::uek2, 2, 17, 3},
    };
    for (const auto& a : arkusze)
        EXPECT_EQ(a.v->sections[a.sekcja].sheetRule.sheets(a.n), a.arkuszy) << a.v->id.exportName << " " << a.n;
    // Headings: "VAT-UE/A 1" after the main form's six rows, services' after five; "VAT-UEK/2" at row 10.
    EXPECT_EQ(vatue::ue2.sections[0].sheetRule.headingRow(1), 8);
    EXPECT_EQ(vatue::ue2.sections[0].sheetRule.headingRow(2), 62);
    EXPECT_EQ(vatue::ue2.sections[2].sheetRule.headingRow(1), 7);
    EXPECT_EQ(vatue::uek2.sections[0].sheetRule.headingRow(2), 10);
    EXPECT_EQ(vatue::uek2.sections[0].sheetRule.headingRow(3), 19);
}

class SummaryV2 : public SummaryTest {
protected:
    summary::test::Wywolanie wywolanie;
    void SetUp() override {
        SummaryTest::SetUp();
        host::setToday(host::dayNumber(2012, 7, 20));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
    }
    // A stored declaration of Q2 2012 with supply rows (country, VAT number, amount).
    static Long zlozona(Short typ, Short kind, int status, Short wersja,
                        std::vector<std::tuple<const char*, const char*, const char*>> pozycje) {
        return zlozonaZDostawami(typ, kind, 2012, 2, status, wersja, pozycje);
    }
};

// The summary asks the oldest service for the quarter and version 2; every row is a position
// with its cents, services kept; computing twice stores the same rows.
TEST_F(SummaryV2, ComputationTakesEachServiceRowAndKeepsServices) {
    std::vector<QTTRANSAKCJE> dostawy;
    for (int i = 1; i <= 7; ++i) dostawy.push_back(wiersz1("DE", std::to_string(i), "10.25", i == 2 ? 1 : 0));
    const std::vector<QTTRANSAKCJE> uslugi{wiersz1("AT", "U1", "1.00"), wiersz1("AT", "U2", "2.00"),
                                           wiersz1("FR", "U3", "3.00")};
    host::ExportOverride<Oblicz1> o("OBLICZ_VATUE", usluga1(wywolanie, dostawy, {}, uslugi));
    auto f = nowa(vatue::ue2, 2012, 2, 11);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(wywolanie.rok, 2012);
    EXPECT_EQ(wywolanie.okres, 2);
    EXPECT_EQ(wywolanie.kwartalnie, 1);
    EXPECT_EQ(wywolanie.wersja, 2);
    const Long id = zapisz(*f);
    const auto e = pozycjeTekstem(id);
    ASSERT_EQ(e.size(), 10u);
    EXPECT_EQ(e[0], "1001 DE|1 10.25 t0");
    EXPECT_EQ(e[1], "1002 DE|2 10.25 t1");
    EXPECT_EQ(e[6], "1007 DE|7 10.25 t0");
    EXPECT_EQ(e[7], "3001 AT|U1 1.00 t0");
    EXPECT_EQ(e[9], "3003 FR|U3 3.00 t0");
    // Seven supplies make one VAT-UE/A sheet, three services none.
    EXPECT_EQ(tekst("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDLp = 19 AND POE_GIDNumer = " + std::to_string(id)), "1");
    EXPECT_EQ(tekst("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDLp = 58 AND POE_GIDNumer = " + std::to_string(id)), "0");
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    zapisz(*f);
    EXPECT_EQ(pozycjeTekstem(id), e);
}

// A person's "Nazwa pełna" ends with the PESEL after the birth date; without a birth date the
// PESEL follows the first name; the address items hold the company's address.
TEST_F(SummaryV2, PersonNameWithPeselAndAddressFromTheCompany) {
    host::db::execRaw(
        "UPDATE HYK.Firma SET FRM_Kraj = 'Polska', FRM_Ulica = 'Prosta', FRM_Poczta = 'Warszawa', FRM_Pesel = "
        "'80030512345'");
    struct Case {
        Long urodzony;
        const char* nazwa;
    };
    const Case cases[] = {{host::dayNumber(1980, 3, 5), "Nowak Anna 1980-03-05 80030512345"},
                          {0, "Nowak Anna 80030512345"}};
    for (const auto& k : cases) {
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        auto f = nowa(vatue::ue2, 2012, 2, 11);
        EXPECT_EQ(f->Adres[0], "Polska");
        EXPECT_EQ(f->Adres[4], "Prosta");
        EXPECT_EQ(f->Adres[9], "Warszawa");
        f->RodzajPodatnika = 2;
        f->Nazwisko = "Nowak";
        f->Imie = "Anna";
        f->Pesel = "80030512345";
        f->DataUrodzenia = k.urodzony;
        const Long id = zapisz(*f);
        const auto e = elementy(id);
        EXPECT_EQ(e.at(8).opis, k.nazwa);
        EXPECT_EQ(e.at(8).pozycja, 9);
        EXPECT_EQ(e.at(57).opis, "80030512345");
        EXPECT_EQ(e.at(9).opis, "Polska");
        EXPECT_EQ(e.at(13).opis, "Prosta");
        EXPECT_EQ(e.count(56), 0u);
        auto g = otworz(vatue::ue2, id);
        EXPECT_EQ(g->Pesel, "80030512345");
        EXPECT_EQ(g->Adres[4], "Prosta");
    }
}

// The correction pairs by country, VAT number and triangular flag over version-2 declarations
// only. Filed DE/123 100, an accepted correction 100/150 and a version-1 one of the quarter
// (not read). The register then: DE/123 150 → nothing; 170 → 150/170; FR/9 40 new → blank/40;
// DE/123 gone → 150/0.
TEST_F(SummaryV2, CorrectionPairsOverVersionTwoOnly) {
    struct Case {
        std::vector<QTTRANSAKCJE> rejestr;
        std::vector<std::string> pary;
    };
    const Case cases[] = {
        {{wiersz1("DE", "123", "150.00")}, {}},
        {{wiersz1("DE", "123", "170.00")}, {"1001 DE|123 150.00 t0", "1002 DE|123 170.00 t0"}},
        {{wiersz1("DE", "123", "150.00"), wiersz1("FR", "9", "40.00")}, {"1001 | 0.00 t0", "1002 FR|9 40.00 t0"}},
        {{}, {"1001 DE|123 150.00 t0", "1002 DE|123 0.00 t0"}},
    };
    for (const auto& k : cases) {
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        zlozona(7686, 11, 1, 2, {{"DE", "123", "100.00"}});
        zlozona(7689, 14, 1, 2, {{"DE", "123", "100.00"}, {"DE", "123", "150.00"}});
        zlozona(7689, 14, 1, 1, {{"DE", "123", "150.00"}, {"DE", "123", "999.00"}});
        host::ExportOverride<Oblicz1> o("OBLICZ_VATUE", usluga1(wywolanie, k.rejestr));
        auto f = nowa(vatue::uek2, 2012, 2, 14);
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        EXPECT_EQ(wywolanie.wersja, 2);
        const Long id = zapisz(*f);
        EXPECT_EQ(pozycjeTekstem(id), k.pary);
        EXPECT_EQ(ile("SELECT PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 2);
    }
}

}  // namespace
