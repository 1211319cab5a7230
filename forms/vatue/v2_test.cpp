// VAT-UE (2) and VAT-UEK (2) on the summary engine: the records against version 3, the oldest
// computation service, the taxpayer's address and PESEL, the country list of the address, the
// correction's pairs over version 2 only and their list sorted by whole pairs (the receipt, the
// rows per taxpayer kind, the renumbering of a moved declaration and the XML export are rows of
// the version-3, version-4 and store tables).
#include <fmt/format.h>

#include "forms/summary/registry.h"
#include "forms/summary/summary_fixture.h"
#include "forms/vatue/v2.h"
#include "forms/vatue/v3.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/svc/test_support.h"
#include "host/test/ui_script.h"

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
    // The window of a form as the dispatcher opens it for a new declaration of Q2 2012.
    static Short otworzNowa(const char* eksport, Short kind) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.Rok = 2012;
        p.Miesiac = 2;
        host::GLOBALREQUEST() = host::request::Insert;
        return host::bind<Short(Short)>(eksport)(kind);
    }
    static std::vector<std::string> pozycje(Long id) {
        std::vector<std::string> v;
        host::db::runSqlParams(
            "SELECT POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDNumer = ? AND "
            "POE_GIDLp > 1000 ORDER BY POE_GIDLp",
            {std::int64_t(id)}, [&](const std::vector<host::Value>& r) {
                v.push_back(fmt::format("{} {}|{} {} t{}", host::valueInt(r[0]), host::valueText(r[1]),
                                        host::valueText(r[2]), host::valueDecimal(r[3]).value_or(Decimal{}).toString(2),
                                        host::valueInt(r[4])));
            });
        return v;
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
    // The services listed by country code descending, equal codes in their order.
    EXPECT_EQ(e[7], "3001 FR|U3 3.00 t0");
    EXPECT_EQ(e[8], "3002 AT|U1 1.00 t0");
    EXPECT_EQ(e[9], "3003 AT|U2 2.00 t0");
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

// A NIP that no company unit has leaves the taxpayer's data as they are; an empty NIP takes the
// first unit's data and its NIP.
TEST_F(SummaryV2, TaxpayerDataFromTheUnitOfTheNip) {
    host::db::execRaw("UPDATE HYK.Firma SET FRM_Kraj = 'Polska'");
    for (auto [v, kind] : {std::pair{&vatue::ue2, Short(11)}, std::pair{&vatue::uek2, Short(14)}}) {
        SCOPED_TRACE(v->id.exportName);
        SummaryData f(*v, kind);
        host::db::CLEAR<PodNag>();
        f.Nip = "111-111-11-11";
        f.NazwaPelna = "Inna firma";
        f.Regon = "1";
        f.Adres[0] = "Niemcy";
        f.UrzadTekst = "Inny urząd";
        f.Telefon = "000";
        ASSERT_EQ(f.WczytajOddzialyFirmy(), Step::GoOn);
        EXPECT_EQ(f.Nip, "111-111-11-11");
        EXPECT_EQ(f.NazwaPelna, "Inna firma");
        EXPECT_EQ(f.Regon, "1");
        EXPECT_EQ(f.Adres[0], "Niemcy");
        EXPECT_EQ(f.UrzadTekst, "Inny urząd");
        EXPECT_EQ(f.Telefon, "000");
        f.Nip.clear();
        ASSERT_EQ(f.WczytajOddzialyFirmy(), Step::GoOn);
        EXPECT_EQ(f.Nip, "525-249-86-34");
        EXPECT_EQ(f.Adres[0], "Polska");
    }
}

// The address country is chosen from the customs countries, listed by name with their codes,
// Greece's "GR" as "EL", the company's country selected; a country chosen is an edit (closing
// asks, and the save stores it). An empty table leaves the list empty and the country as it is. A table that breaks off while being read is reported and closes the
// window: the new declaration's provisional header goes, nothing is stored.
TEST_F(SummaryV2, AddressCountryFromTheCustomsCountries) {
    host::db::execRaw("UPDATE HYK.Firma SET FRM_Kraj = 'Polska'");
    host::db::execRaw(
        "INSERT INTO HYK.KrajeCelne (KPC_Kod, KPC_NazwaPL, KPC_NazwaEN, KPC_gkrID) VALUES ('GR', 'Grecja', 'Greece', 1)");
    const std::vector<std::string> wgNazwy{
        "Austria", "Chiny",  "Czechy",   "Francja", "Grecja",   "Hiszpania",         "Holandia",   "Irlandia", "Litwa",
        "Niemcy",  "Norwegia", "Polska", "Słowacja", "Stany Zjednoczone", "Szwajcaria", "Ukraina", "Wielka Brytania", "Włochy"};
    enum class Tabela { Pelna, Nieczytelna, Pusta };
    struct Case {
        const char* eksport;
        Short kind;
        Tabela tabela;
        Long wybor = 0;  // the entry chosen before closing (0: none)
    };
    // The empty table last: it stays empty.
    const Case cases[] = {{"VAT_UE_2", 11, Tabela::Pelna, 5},
                          {"VAT_UEK_2", 14, Tabela::Pelna},
                          {"VAT_UE_2", 11, Tabela::Nieczytelna},
                          {"VAT_UE_2", 11, Tabela::Pusta}};
    for (const auto& k : cases) {
        SCOPED_TRACE(fmt::format("{} {}", k.eksport, int(k.tabela)));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        if (k.tabela == Tabela::Nieczytelna) host::db::execRaw("ALTER TABLE HYK.KrajeCelne RENAME TO KrajeCelneX");
        if (k.tabela == Tabela::Pusta) host::db::execRaw("DELETE FROM HYK.KrajeCelne");
        host::svc::clearShownMessages();
        host::test::UiScript s;
        if (k.tabela != Tabela::Nieczytelna)
            s.in(k.eksport)
                .check([&](host::ui::Window& w) {
                    EXPECT_EQ(w.text("?Kraj"), "Polska");
                    if (k.tabela == Tabela::Pusta) {
                        EXPECT_TRUE(w.from("?Kraj").empty());
                        EXPECT_EQ(w.selection("?Kraj"), 0);
                        return;
                    }
                    EXPECT_EQ(w.from("?Kraj"), wgNazwy);
                    EXPECT_EQ(w.cellText("?Kraj", 5, 1), "Grecja");
                    EXPECT_EQ(w.cellText("?Kraj", 5, 2), "EL");
                    EXPECT_EQ(w.cellText("?Kraj", 12, 2), "PL");
                    EXPECT_EQ(w.selection("?Kraj"), 12);
                });
        if (k.wybor) {
            s.command("select ?CurrentTab 2").select("?Kraj", k.wybor);
            host::svc::pushAnswer(host::ButtonYes, 1213);
        }
        if (k.tabela != Tabela::Nieczytelna) s.close();
        (void)otworzNowa(k.eksport, k.kind);
        if (k.tabela == Tabela::Nieczytelna) host::db::execRaw("ALTER TABLE HYK.KrajeCelneX RENAME TO KrajeCelne");
        EXPECT_EQ(s.pending(), 0u);
        if (k.wybor) {
            EXPECT_EQ(tekst("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDLp = 9 AND POE_GIDNumer = (SELECT MAX(PON_GIDNumer) "
                            "FROM HYK.PodNag WHERE PON_GIDTyp = 7686)"),
                      wgNazwy[std::size_t(k.wybor - 1)]);
        }
        const auto* m = pokazano(35);
        ASSERT_EQ(m != nullptr, k.tabela == Tabela::Nieczytelna);
        if (m) {
            EXPECT_EQ(m->texts.at(0), "KrajeCelne");
            EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7686"), 0);
        }
    }
}

// A header click on a correction list sorts whole pairs, each "Było" line over its "Jest" line,
// and the sheet headings stay at rows 1 and 10; the next click on the column sorts descending,
// and a computation refills the list in that order. The save stores the pairs in the order the
// correction built them, whatever the list shows.
TEST_F(SummaryV2, HeaderClickSortsWholePairsAndTheSaveKeepsTheBuildOrder) {
    zlozona(7686, 11, 1, 2,
            {{"DE", "1", "100.00"}, {"DE", "2", "200.00"}, {"DE", "3", "300.00"}, {"DE", "4", "400.00"}, {"DE", "5", "500.00"}});
    host::ExportOverride<Oblicz1> o("OBLICZ_VATUE",
                                    usluga1(wywolanie, {wiersz1("DE", "1", "450.00"), wiersz1("DE", "2", "150.00"),
                                                        wiersz1("DE", "3", "350.00"), wiersz1("DE", "4", "50.00"),
                                                        wiersz1("DE", "5", "250.00")}));
    // The rows as "Było 4 400.00" (the line, its VAT number and amount) or a heading's text.
    auto wiersze = [](host::ui::Window& w) {
        std::vector<std::string> v;
        for (Long r = 1; r <= Long(w.list("?BrowseDostawy")->rows()); ++r) {
            const std::string d = host::CLIP(host::LEFT(w.cellText("?BrowseDostawy", r, 1)));
            v.push_back(w.cellLevel("?BrowseDostawy", r, 1) == 1
                            ? d
                            : d + " " + host::CLIP(w.cellText("?BrowseDostawy", r, 3)) + " " +
                                  host::CLIP(host::LEFT(w.cellText("?BrowseDostawy", r, 4))));
        }
        return v;
    };
    std::vector<std::string> zbudowane, rosnaco, malejaco, przeliczone;
    host::test::UiScript s;
    s.in("VAT_UEK_2")
        .press("?PrzeliczButton")
        .command("select ?CurrentTab 3")
        .check([&](host::ui::Window& w) { zbudowane = wiersze(w); })
        .command("header ?BrowseDostawy 4")
        .check([&](host::ui::Window& w) { rosnaco = wiersze(w); })
        .command("header ?BrowseDostawy 4")
        .check([&](host::ui::Window& w) { malejaco = wiersze(w); })
        .press("?PrzeliczButton")
        .check([&](host::ui::Window& w) { przeliczone = wiersze(w); })
        .press("?Cli_Zapisz");
    (void)otworzNowa("VAT_UEK_2", 14);
    EXPECT_EQ(s.pending(), 0u);
    const std::vector<std::string> wgKwotyJest{
        "VAT-UEK/1",      "Było 4 400.00", "Jest 4 50.00",  "Było 2 200.00", "Jest 2 150.00", "Było 5 500.00",
        "Jest 5 250.00",  "Było 3 300.00", "Jest 3 350.00", "VAT-UEK/2",     "Było 1 100.00", "Jest 1 450.00"};
    EXPECT_EQ(rosnaco, wgKwotyJest);
    const std::vector<std::string> odwrotnie{
        "VAT-UEK/1",      "Było 1 100.00", "Jest 1 450.00", "Było 3 300.00", "Jest 3 350.00", "Było 5 500.00",
        "Jest 5 250.00",  "Było 2 200.00", "Jest 2 150.00", "VAT-UEK/2",     "Było 4 400.00", "Jest 4 50.00"};
    EXPECT_EQ(malejaco, odwrotnie);
    EXPECT_EQ(przeliczone, odwrotnie);
    // Stored: the built pairs on odd and even items, "Było" first.
    ASSERT_EQ(zbudowane.size(), 12u);
    EXPECT_NE(zbudowane, odwrotnie);
    std::vector<std::string> oczekiwane;
    Short lp = 1001;
    for (const auto& r : zbudowane) {
        if (r.rfind("VAT-UEK/", 0) == 0) continue;
        const auto spacja = r.find(' '), druga = r.find(' ', spacja + 1);
        EXPECT_EQ(r.substr(0, spacja), lp % 2 ? "Było" : "Jest") << r;
        oczekiwane.push_back(fmt::format("{} DE|{} {} t0", lp++, r.substr(spacja + 1, druga - spacja - 1), r.substr(druga + 1)));
    }
    const Long id = ile("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7689");
    EXPECT_EQ(pozycje(id), oczekiwane);
}

}  // namespace
