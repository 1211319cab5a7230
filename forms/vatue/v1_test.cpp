// VAT-UE (1) and VAT-UEK (1) on the summary engine: the records against version 2, the quarter as
// the only period, the two sections of the oldest service, the save that keeps the rows the
// e-sending services store, the name split at the first blank and the correction's pairs over
// version 1 (the rows per taxpayer kind, the second save and the XML export are rows of the
// version-4 tables, the 1000th supply refused is a row of the version-4 range test).
#include <fmt/format.h>

#include "forms/summary/registry.h"
#include "forms/summary/summary_fixture.h"
#include "forms/vatue/v1.h"
#include "forms/vatue/v2.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/svc/test_support.h"

namespace {

using summary::Step;
using summary::SummaryData;
using summary::SummaryVersion;
using summary::test::SummaryTest;
using summary::test::Oblicz1;
using summary::test::usluga1;
using summary::test::wiersz1;

// Every header row of both forms, item by item: the box is the item, no month, REGON, PESEL or
// third sheet count; two sections from 1001 and 2001 listed under 64/5 (65/7); the directory
// opens version 1 with the form's own procedure.
TEST(SummaryV1Records, CataloguesSectionsSheetsAndDirectory) {
    struct Pole {
        Short item;
        const char* etykieta;
    };
    struct Case {
        const SummaryVersion* v;
        const char* procedura;
        Long id;
        std::vector<Pole> pola;
        Long listy[2];
    };
    const std::vector<Pole> adres = {{0, "Kraj"},    {1, "Województwo"}, {2, "Powiat"},      {3, "Gmina"},
                                     {4, "Ulica"},   {5, "Nr domu"},     {6, "Nr lokalu"},   {7, "Miejscowość"},
                                     {8, "Kod pocztowy"}, {9, "Poczta"}};
    auto z = [&](std::vector<Pole> p, Short pierwszyAdres, std::vector<Pole> dalej) {
        for (auto a : adres) p.push_back({Short(pierwszyAdres + a.item), a.etykieta});
        p.insert(p.end(), dalej.begin(), dalej.end());
        return p;
    };
    const Case cases[] = {
        {&vatue::ue1, "VAT_UE", 8631,
         z({{1, "Nip"}, {4, "Kwartał"}, {5, "Rok"}, {6, "Urzad Skarbowy"}, {55, "Kod Urzędu Skarbowego"},
            {7, "Rodzaj podatnika"}, {8, "Nazwa pełna"}, {52, "Nazwisko"}, {53, "Imie Pierwsze"},
            {54, "Data Urodzenia"}},
           9,
           {{19, "VAT-UE/A"}, {20, "VAT-UE/B"}, {21, "Imię"}, {22, "Nazwisko"}, {23, "Telefon kontaktowy"},
            {24, "Data wypełnienia"}}),
         {64, 5}},
        {&vatue::uek1, "VAT_UEK", 8634,
         z({{1, "Nip"}, {4, "Kwartał"}, {5, "Rok"}, {6, "Ilość korekt"}, {7, "Urząd Skarbowy"},
            {55, "Kod Urzędu Skarbowego"}, {8, "Rodzaj podatnika"}, {9, "Nazwa pełna"}, {52, "Nazwisko"},
            {53, "Imie Pierwsze"}, {54, "Data Urodzenia"}},
           10, {{20, "Imię"}, {21, "Nazwisko"}, {22, "Telefon kontaktowy"}, {23, "Data wypełnienia"}}),
         {65, 7}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.procedura);
        const auto& v = *k.v;
        EXPECT_TRUE(summary::engineSupports(v));
        std::vector<std::tuple<Short, Long, std::string>> jest, oczekiwane;
        for (const auto& h : v.header)
            if (h.written) jest.emplace_back(h.item, h.ordinal, std::string(h.label));
        for (const auto& p : k.pola) oczekiwane.emplace_back(p.item, p.item, p.etykieta);
        std::sort(jest.begin(), jest.end());
        std::sort(oczekiwane.begin(), oczekiwane.end());
        EXPECT_EQ(jest, oczekiwane);
        EXPECT_EQ(v.id.exportName, k.procedura);
        EXPECT_EQ(v.id.procedureName, k.procedura);
        EXPECT_EQ(v.id.saveTransaction, k.procedura);
        EXPECT_EQ(v.id.procedureId, k.id);
        EXPECT_EQ(v.id.ponWersja, 1);
        EXPECT_EQ(v.id.quarterlyKind, v.correction == summary::Correction::None ? 11 : 14);
        EXPECT_EQ(v.period.kind, summary::PeriodKind::Quarterly);
        EXPECT_EQ(v.period.minWersja, 1);
        EXPECT_EQ(v.period.maxWersja, 1);
        EXPECT_EQ(v.checks.laterFrom, 1);
        EXPECT_EQ(v.checks.laterTo, 1);
        EXPECT_EQ(v.adapter, summary::Adapter::VatUe);
        EXPECT_EQ(v.features.receiptApproval, summary::ReceiptApproval::None);
        EXPECT_EQ(v.features.saveScope, summary::SaveScope::OwnItems);
        EXPECT_FALSE(v.features.history);
        ASSERT_EQ(v.sections.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& s = v.sections[i];
            EXPECT_EQ(s.firstItem, Short(1001 + 1000 * i));
            EXPECT_EQ(s.lastItem, Short(1999 + 1000 * i));
            EXPECT_EQ(s.groupListId, k.listy[i]);
            EXPECT_FALSE(s.stored.contractor);
        }
        EXPECT_EQ(summary::findVersion(v.id.gidTyp, 1), &v);
        auto e = host::findFormVersion(v.id.gidTyp, 1);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->procedura, k.procedura);
        EXPECT_EQ(e->tytul, v.id.title);
        EXPECT_EQ(e->okres, host::FormPeriod::Quarterly);
    }
    EXPECT_EQ(vatue::uek1.pairs, summary::pairColumn(summary::PairColumn::CountryNip));
    // Sheets: supplies none up to 12, one every 53 from 13; acquisitions none up to 9, one every 53
    // from 10; the correction one up to 12 list rows (an empty part too), one more every 12.
    struct Arkusze {
        const SummaryVersion* v;
        std::size_t sekcja;
        Long n, arkuszy;
    };
    const Arkusze arkusze[] = {
        {&vatue::ue1, 0, 12, 0},  {&vatue::ue1, 0, 13, 1},  {&vatue::ue1, 0, 65, 1},  {&vatue::ue1, 0, 66, 2},
        {&vatue::ue1, 1, 9, 0},   {&vatue::ue1, 1, 10, 1},  {&vatue::ue1, 1, 62, 1},  {&vatue::ue1, 1, 63, 2},
        {&vatue::uek1, 0, 0, 1},  {&vatue::uek1, 0, 12, 1}, {&vatue::uek1, 1, 13, 2}, {&vatue::uek1, 1, 25, 3},
    };
    for (const auto& a : arkusze)
        EXPECT_EQ(a.v->sections[a.sekcja].sheetRule.sheets(a.n), a.arkuszy) << a.v->id.exportName << " " << a.n;
    // Headings: "VAT-UE" above the first row, "VAT-UE/A k" before the 13th supply and every 53 on
    // ("VAT-UE/B k" before the 10th acquisition); the correction's every 12 rows.
    struct Naglowki {
        const SummaryVersion* v;
        std::size_t sekcja;
        Long n;
        std::vector<std::pair<Long, std::string>> wiersze;
    };
    const Naglowki naglowki[] = {
        {&vatue::ue1, 0, 0, {}},
        {&vatue::ue1, 0, 12, {{1, "VAT-UE"}}},
        {&vatue::ue1, 0, 66, {{1, "VAT-UE"}, {14, "VAT-UE/A 1"}, {68, "VAT-UE/A 2"}}},
        {&vatue::ue1, 1, 10, {{1, "VAT-UE"}, {11, "VAT-UE/B 1"}}},
        {&vatue::uek1, 0, 12, {{1, "VAT-UEK/1"}}},
        {&vatue::uek1, 0, 13, {{1, "VAT-UEK/1"}, {14, "VAT-UEK/2"}}},
        {&vatue::uek1, 1, 25, {{1, "VAT-UEK/1"}, {14, "VAT-UEK/2"}, {27, "VAT-UEK/3"}}},
    };
    for (const auto& k : naglowki) {
        std::vector<std::pair<Long, std::string>> w;
        for (const auto& n : summary::naglowkiArkuszy(k.v->sections[k.sekcja].sheetRule, k.n))
            w.emplace_back(n.wiersz, n.tekst);
        EXPECT_EQ(w, k.wiersze) << k.v->id.exportName << " " << k.n;
    }
}

class SummaryV1 : public SummaryTest {
protected:
    summary::test::Wywolanie wywolanie;
    void SetUp() override {
        SummaryTest::SetUp();
        host::setToday(host::dayNumber(2007, 7, 20));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
    }
    // A stored declaration of Q2 2007 with supply rows (country, VAT number, amount).
    static Long zlozona(Short typ, Short kind, int status, Short wersja,
                        std::vector<std::tuple<const char*, const char*, const char*>> pozycje, Long numer = 1) {
        return zlozonaZDostawami(typ, kind, 2007, 2, status, wersja, pozycje, numer);
    }
    static std::string element(Long id, Short lp) {
        return tekst(fmt::format("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = {} AND POE_GIDLp = {}", id, lp));
    }
};

// The summary asks the oldest service for the quarter, quarterly and version 1; its supplies and
// acquisitions are the positions (a triangular one stored with count 1), its services are not
// taken; thirteen supplies make one VAT-UE/A sheet, nine acquisitions no VAT-UE/B one.
TEST_F(SummaryV1, ComputationTakesSuppliesAndAcquisitionsOnly) {
    std::vector<QTTRANSAKCJE> dostawy, nabycia;
    for (int i = 1; i <= 13; ++i) dostawy.push_back(wiersz1("DE", std::to_string(i), "10", i == 2 ? 1 : 0));
    for (int i = 1; i <= 9; ++i) nabycia.push_back(wiersz1("FR", "N" + std::to_string(i), "5"));
    host::ExportOverride<Oblicz1> o("OBLICZ_VATUE",
                                    usluga1(wywolanie, dostawy, nabycia, {wiersz1("AT", "U1", "1.00")}));
    auto f = nowa(vatue::ue1, 2007, 2, 11);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(wywolanie.rok, 2007);
    EXPECT_EQ(wywolanie.okres, 2);
    EXPECT_EQ(wywolanie.kwartalnie, 1);
    EXPECT_EQ(wywolanie.wersja, 1);
    const Long id = zapisz(*f);
    const auto e = pozycjeTekstem(id);
    ASSERT_EQ(e.size(), 22u);
    EXPECT_EQ(e[0], "1001 DE|1 10.00 t0");
    EXPECT_EQ(e[1], "1002 DE|2 10.00 t1");
    EXPECT_EQ(e[12], "1013 DE|13 10.00 t0");
    EXPECT_EQ(e[13], "2001 FR|N1 5.00 t0");
    EXPECT_EQ(e[21], "2009 FR|N9 5.00 t0");
    EXPECT_EQ(element(id, 19), "1");
    EXPECT_EQ(element(id, 20), "0");
    EXPECT_EQ(ile(fmt::format("SELECT PON_Kwartal FROM HYK.PodNag WHERE PON_GIDNumer = {}", id)), 2);
}

// A new declaration is of today's quarter; a live version-1 one of the quarter is taken over; a
// live monthly one of a month of the quarter refuses the opening (8450, the form closes, no header
// left) and, appearing later, the save; a cancelled one blocks nothing. A monthly-kind form of
// version 1 saves nothing.
TEST_F(SummaryV1, QuarterOnlyAndTheMonthsOfItsQuarter) {
    struct Dzien {
        Long dzien;
        Short kwartal;
    };
    for (const auto& [dzien, kwartal] :
         {Dzien{host::dayNumber(2007, 2, 15), 1}, Dzien{host::dayNumber(2007, 12, 1), 4}}) {
        host::setToday(dzien);
        SummaryData f(vatue::ue1, 11);
        Short rok = 0, okres = 0;
        f.ProponujOkres(rok, okres);
        EXPECT_EQ(okres, kwartal);
    }
    const Long zywa = naglowek(7686, 11, 2007, 2, 0, 1);
    auto f = nowa(vatue::ue1, 2007, 2, 11);
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, zywa);
    EXPECT_EQ(f->Zadanie, 2);

    host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
    naglowek(7686, 17, 2007, 5, 3, 2);  // cancelled
    const Long miesiac = naglowek(7686, 17, 2007, 6, 0, 2);
    SummaryData h(vatue::ue1, 11);
    host::svc::clearShownMessages();
    EXPECT_EQ(otworzNowa(h, 2007, 2), Step::Leave);
    const auto* m = pokazano(8450);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->texts[0], "kwartale 02 2007");
    EXPECT_EQ(m->texts[1], "2");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku = 11"), 0);

    host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t(miesiac)});
    auto g = nowa(vatue::ue1, 2007, 2, 11);
    EXPECT_EQ(g->Zadanie, 1);
    const Long nowy = host::db::buf<PodNag>().GIDNumer;
    naglowek(7686, 17, 2007, 6, 0, 2);
    host::svc::clearShownMessages();
    EXPECT_EQ(g->ZapiszFormularz(), Step::Refused);
    EXPECT_NE(pokazano(8450), nullptr);
    EXPECT_EQ(ile(fmt::format("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = {}", nowy)), 0);

    SummaryData miesieczna(vatue::ue1, 17);
    EXPECT_FALSE(miesieczna.obslugiwanyRodzaj());
}

// A person is stored with the name split at its first blank (items 52, 53), the birth date (54)
// and "Nazwa pełna" joining them; no REGON, no PESEL. The header is stamped at its creation; a
// save keeps a stamp it has (the correction too, unlike version 2's).
TEST_F(SummaryV1, PersonNameSplitAtTheFirstBlankAndTheStamp) {
    host::db::execParams("UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski Jan Maria', "
                         "FRM_DataUrodzenia = ?",
                         {std::int64_t(host::dayNumber(1980, 5, 7))});
    auto f = nowa(vatue::ue1, 2007, 2, 11);
    EXPECT_NE(host::db::buf<PodNag>().TStamp, 0);
    const auto e = elementy(zapisz(*f));
    EXPECT_EQ(e.at(8).opis, "Kowalski Jan Maria 1980-05-07");
    EXPECT_EQ(e.at(52).opis, "Kowalski");
    EXPECT_EQ(e.at(53).opis, "Jan Maria");
    EXPECT_EQ(e.at(54).opis, std::to_string(host::dayNumber(1980, 5, 7)));
    EXPECT_EQ(e.count(56) + e.count(57), 0u);
    struct Znacznik {
        const SummaryVersion* v;
        bool nowy;
    };
    for (const auto& [v, nowy] :
         {Znacznik{&vatue::ue1, false}, Znacznik{&vatue::uek1, false}, Znacznik{&vatue::uek2, true}}) {
        SCOPED_TRACE(v->id.exportName);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        if (v->correction != summary::Correction::None) naglowek(7686, 11, 2007, 2, 1, v->id.ponWersja);
        auto g = nowa(*v, 2007, 2, v->id.quarterlyKind);
        host::db::buf<PodNag>().TStamp = 12345;
        const Long id = zapisz(*g);
        EXPECT_EQ(ile(fmt::format("SELECT PON_TStamp FROM HYK.PodNag WHERE PON_GIDNumer = {}", id)) != 12345, nowy);
    }
}

// The save deletes and writes again only its own rows: the receipt details (220-233) and the
// sending time (231) that the e-sending services store under the declaration stay; 161-164 are
// written unlabelled with count 1, never older than the stored ones. A receipt does not approve:
// the download stores 162-164 itself and the open form reads them back.
TEST_F(SummaryV1, SaveKeepsTheRowsTheServicesStore) {
    auto f = nowa(vatue::ue1, 2007, 2, 11);
    f->RefId = "REF-1";
    const Long id = zapisz(*f);
    ustawStatus(id, 1);
    // The window is open while the services write under the declaration.
    auto g = otworz(vatue::ue1, id);
    for (Short lp : {220, 225, 231, 233})
        host::db::execParams(
            "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, "
            "POE_Opis, POE_KwotaL, POE_KwotaM) VALUES (7686, 1, ?, ?, ?, 'x', ?, ?, 1)",
            {std::int64_t(id), std::int64_t(lp), std::int64_t(lp), "UPO " + std::to_string(lp),
             std::int64_t(lp == 231 ? 1183561200 : 0)});
    host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = ? WHERE POE_GIDNumer = ? AND POE_GIDLp = ?",
                         {std::string("200"), std::int64_t(id), std::int64_t(162)});
    host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = ? WHERE POE_GIDNumer = ? AND POE_GIDLp = ?",
                         {std::string("Przyjęto"), std::int64_t(id), std::int64_t(163)});
    ASSERT_EQ(g->WczytajWysylke(), Step::GoOn);
    EXPECT_EQ(g->StatusKod, "200");
    EXPECT_EQ(g->OpisStatusu, "Przyjęto");
    EXPECT_EQ(g->ZatwierdzPoUPO(), Step::GoOn);
    EXPECT_EQ(host::db::buf<PodNag>().Status, 1);
    // A receipt another station downloads meanwhile is not put back to the older text.
    host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = ? WHERE POE_GIDNumer = ? AND POE_GIDLp = ?",
                         {std::string("<UPO/>"), std::int64_t(id), std::int64_t(164)});
    const auto nowszy = elementy(id);
    zapisz(*g);
    const auto po = elementy(id);
    ASSERT_EQ(po.size(), nowszy.size());
    for (const auto& [lp, w] : nowszy) {
        const auto& d = po.at(lp);
        EXPECT_EQ(std::tie(d.pozycja, d.nazwa, d.opis, d.kwotaL, d.kwotaM),
                  std::tie(w.pozycja, w.nazwa, w.opis, w.kwotaL, w.kwotaM))
            << lp;
    }
    EXPECT_EQ(po.at(231).kwotaL, "1183561200.00");
    for (Short lp = 161; lp <= 164; ++lp) {
        EXPECT_EQ(po.at(lp).nazwa, "") << lp;
        EXPECT_EQ(po.at(lp).kwotaM, "1") << lp;
    }
    EXPECT_EQ(po.at(161).opis, "REF-1");
    EXPECT_EQ(po.at(162).opis, "200");
    EXPECT_EQ(po.at(164).opis, "<UPO/>");
}

// The correction pairs by country, VAT number and triangular flag over version-1 declarations
// only. Filed A 100, B 50, D 20; the register A 100, B 70, C 30 → B 50/70, C new, D gone: items
// 1001-1006, one sheet. Accepted, a second correction reads its "Jest" rows: the register A 100,
// B 80, C 30 → B 70/80 only (D's removal is not repeated); a version-2 summary of the quarter
// is not read. Without an accepted summary of the quarter there is nothing to correct (8331); a
// monthly correction of one of its months refuses the save, a draft of another version the opening.
TEST_F(SummaryV1, CorrectionPairsOverVersionOneOnly) {
    host::svc::clearShownMessages();
    {
        auto f = nowa(vatue::uek1, 2007, 2, 14);
        EXPECT_EQ(f->ObliczFormularz(), Step::Refused);
        const auto* m = pokazano(8331);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->texts[0], "kwartale 2007/2");
    }
    host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
    zlozona(7686, 11, 1, 1, {{"DE", "A", "100.00"}, {"DE", "B", "50.00"}, {"DE", "D", "20.00"}});
    zlozona(7686, 11, 1, 2, {{"DE", "X", "999.00"}}, 2);
    Long pierwsza = 0;
    {
        host::ExportOverride<Oblicz1> o(
            "OBLICZ_VATUE",
            usluga1(wywolanie,
                    {wiersz1("DE", "A", "100.00"), wiersz1("DE", "B", "70.00"), wiersz1("DE", "C", "30.00")}));
        auto f = nowa(vatue::uek1, 2007, 2, 14);
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        EXPECT_EQ(wywolanie.wersja, 1);
        EXPECT_EQ(wywolanie.kwartalnie, 1);
        pierwsza = zapisz(*f);
        EXPECT_EQ(pozycjeTekstem(pierwsza),
                  (std::vector<std::string>{"1001 DE|B 50.00 t0", "1002 DE|B 70.00 t0", "1003 | 0.00 t0",
                                            "1004 DE|C 30.00 t0", "1005 DE|D 20.00 t0", "1006 DE|D 0.00 t0"}));
        const auto e = elementy(pierwsza);
        EXPECT_EQ(std::tie(e.at(6).opis, e.at(6).kwotaL, e.at(6).kwotaM),
                  std::make_tuple(std::string("1"), std::string("1.00"), std::string("1")));
        EXPECT_EQ(ile(fmt::format("SELECT PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer = {}", pierwsza)), 1);
        // Loaded again, odd items are "Było" and even ones "Jest", in their stored order.
        auto g = otworz(vatue::uek1, pierwsza);
        std::vector<std::string> strony;
        for (const auto& r : g->sekcja('C').detale) strony.push_back((r.Jest ? "J " : "B ") + r.Nip);
        EXPECT_EQ(strony, (std::vector<std::string>{"B B", "J B", "B ", "J C", "B D", "J D"}));
    }
    ustawStatus(pierwsza, 1);
    host::ExportOverride<Oblicz1> o(
        "OBLICZ_VATUE",
        usluga1(wywolanie, {wiersz1("DE", "A", "100.00"), wiersz1("DE", "B", "80.00"), wiersz1("DE", "C", "30.00")}));
    auto f = nowa(vatue::uek1, 2007, 2, 14);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    const Long druga = zapisz(*f);
    EXPECT_EQ(pozycjeTekstem(druga), (std::vector<std::string>{"1001 DE|B 70.00 t0", "1002 DE|B 80.00 t0"}));
    // Item 6: the own sheet count; the period's (with the first correction's) as count.
    EXPECT_EQ(elementy(druga).at(6).kwotaM, "2");
    // A live monthly correction of a month of the quarter refuses the save; a cancelled one does not.
    const Long miesieczna = naglowek(7689, 18, 2007, 5, 0, 2);
    host::svc::clearShownMessages();
    EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
    EXPECT_NE(pokazano(8450), nullptr);
    ustawStatus(miesieczna, 3);
    EXPECT_EQ(f->ZapiszFormularz(), Step::GoOn);
    // A draft correction of the quarter in another version: a new one is refused (8450) and closes.
    ustawStatus(druga, 1);
    naglowek(7689, 14, 2007, 2, 0, 2, 9);
    SummaryData g(vatue::uek1, 14);
    host::svc::clearShownMessages();
    EXPECT_EQ(otworzNowa(g, 2007, 2), Step::Leave);
    const auto* m = pokazano(8450);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->texts[0], "kwartale 02 2007");
    EXPECT_EQ(m->texts[1], "2");
}

}  // namespace
