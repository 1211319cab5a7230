// VAT-UE (3B) and VAT-UEK (3B) on the summary engine: quarters and months by the form's kind,
// the closed periods, grouping without rounding, the sheet headings of the lists, item 6 of the
// correction, the operation history and the full name of a person.
#include <algorithm>
#include <map>

#include "forms/summary/summary_fixture.h"
#include "forms/vatue/v3b.h"
#include "forms/vatue/v4.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/rt/text.h"
#include "host/svc/diagnostics.h"
#include "host/svc/history.h"
#include "host/svc/test_support.h"

namespace {

using summary::Step;
using summary::SummaryData;
using summary::SummaryVersion;
using summary::test::SummaryTest;
using summary::test::wiersz;
using Wiersze = host::Queue<QTTRANSAKCJE3B>;
using Oblicz = Short(Short, Short, Wiersze&, Wiersze&, Wiersze&, Byte, Byte);

// The records against version 4: PON_Wersja 5 for both kinds of each form, the sections of 4,999
// positions listed under their own numbers, corrections of version 5 only, the directory.
TEST(SummaryV3bRecords, IdentitySectionsAndDirectory) {
    struct Case {
        const SummaryVersion* v;
        const char* eksport;
        const char* procedura;
        Long id;
        const char* okno;
        Short miesieczny, kwartalny;
        Long listy[3][2];
    };
    const Case cases[] = {
        {&vatue::ue3b, "VAT_UE_3B", "VAT_UE_3b", 8676, "P1$WINDOW", 17, 11, {{218, 197}, {219, 198}, {220, 199}}},
        {&vatue::uek3b, "VAT_UEK_3B", "VAT_UEK_3b", 8677, "P139$WINDOW", 18, 14, {{214, 196}, {216, 200}, {217, 201}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.eksport);
        const auto& v = *k.v;
        EXPECT_EQ(v.id.exportName, k.eksport);
        EXPECT_EQ(v.id.procedureName, k.procedura);
        EXPECT_EQ(v.id.saveTransaction, k.procedura);
        EXPECT_EQ(v.id.procedureId, k.id);
        EXPECT_EQ(v.id.window, k.okno);
        EXPECT_EQ(v.id.ponWersja, 5);
        EXPECT_EQ(v.id.monthlyKind, k.miesieczny);
        EXPECT_EQ(v.id.quarterlyKind, k.kwartalny);
        EXPECT_EQ(v.period.kind, summary::PeriodKind::QuarterOrMonth);
        EXPECT_EQ(v.period.minWersja, 5);
        EXPECT_EQ(v.period.maxWersja, 5);
        EXPECT_EQ(v.checks.laterFrom, 5);
        EXPECT_EQ(v.checks.laterTo, 5);
        EXPECT_TRUE(v.checks.newerSummary.empty());
        EXPECT_EQ(v.rounding, summary::Rounding::None);
        EXPECT_TRUE(v.features.history);
        EXPECT_FALSE(v.features.callOffStock);
        EXPECT_EQ(summary::headerItem(v, 171), nullptr);
        const Short zakres[3][2] = {{1001, 5999}, {6001, 10999}, {11001, 15999}};
        ASSERT_EQ(v.sections.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(v.sections[i].firstItem, zakres[i][0]);
            EXPECT_EQ(v.sections[i].lastItem, zakres[i][1]);
            EXPECT_EQ(v.sections[i].groupListId, k.listy[i][0]);
            EXPECT_EQ(v.sections[i].detailListId, k.listy[i][1]);
        }
        auto e = host::findFormVersion(v.id.gidTyp, 5);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->procedura, k.eksport);
        EXPECT_EQ(e->tytul, v.id.title);
    }
    EXPECT_EQ(vatue::ue3b.id.title, "Informacja VAT-UE (3)");
    EXPECT_EQ(vatue::uek3b.id.title, "Informacja VAT-UEK (3)");
}

// The heading rows of the section lists: "VAT-UE" above the first position, "VAT-UE/A n" (B, C)
// before each further sheet; the correction's "VAT-UEK/1", then "VAT-UEK/n" every six pairs.
TEST(SummaryV3bRecords, SheetHeadingsAtTheirRows) {
    using N = summary::NaglowekArkusza;
    struct Case {
        const SummaryVersion* v;
        std::size_t sekcja;
        Long n;
        std::vector<std::pair<Long, std::string>> naglowki;
    };
    const Case cases[] = {
        {&vatue::ue3b, 0, 0, {}},
        {&vatue::ue3b, 0, 12, {{1, "VAT-UE"}}},
        {&vatue::ue3b, 0, 13, {{1, "VAT-UE"}, {14, "VAT-UE/A 1"}}},
        {&vatue::ue3b, 1, 71, {{1, "VAT-UE"}, {14, "VAT-UE/B 1"}}},
        {&vatue::ue3b, 1, 72, {{1, "VAT-UE"}, {14, "VAT-UE/B 1"}, {74, "VAT-UE/B 2"}}},
        {&vatue::ue3b, 2, 66, {{1, "VAT-UE"}, {14, "VAT-UE/C 1"}}},
        {&vatue::ue3b, 2, 67, {{1, "VAT-UE"}, {14, "VAT-UE/C 1"}, {69, "VAT-UE/C 2"}}},
        {&vatue::uek3b, 0, 0, {}},
        {&vatue::uek3b, 0, 6, {{1, "VAT-UEK/1"}}},
        {&vatue::uek3b, 0, 7, {{1, "VAT-UEK/1"}, {8, "VAT-UEK/2"}}},
        {&vatue::uek3b, 2, 13, {{1, "VAT-UEK/1"}, {8, "VAT-UEK/2"}, {15, "VAT-UEK/3"}}},
        // The version-4 lists carry no heading rows.
        {&vatue::ue4, 0, 72, {}},
        {&vatue::uek4, 0, 13, {}},
    };
    for (const auto& k : cases) {
        std::vector<std::pair<Long, std::string>> jest;
        for (const N& h : summary::naglowkiArkuszy(k.v->sections[k.sekcja].sheetRule, k.n)) jest.emplace_back(h.wiersz, h.tekst);
        EXPECT_EQ(jest, k.naglowki) << k.v->id.exportName << " section " << k.sekcja << " n " << k.n;
    }
    // The counts at the same edges: an empty correction part still counts one sheet.
    EXPECT_EQ(vatue::ue3b.sections[0].sheetRule.sheets(12), 0);
    EXPECT_EQ(vatue::ue3b.sections[1].sheetRule.sheets(72), 2);
    EXPECT_EQ(vatue::ue3b.sections[2].sheetRule.sheets(67), 2);
    EXPECT_EQ(vatue::uek3b.sections[0].sheetRule.sheets(0), 1);
    EXPECT_EQ(vatue::uek3b.sections[0].sheetRule.sheets(13), 3);
}

class SummaryV3b : public SummaryTest {
protected:
    void SetUp() override {
        SummaryTest::SetUp();
        host::setToday(host::dayNumber(2016, 5, 20));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
    }
    // The service called with what it was given: the supplies it returns.
    struct Wywolanie {
        Short rok = 0, okres = 0;
        Byte kwartalnie = 9, wersja = 0;
        int ile = 0;
    };
    static std::function<Oblicz> usluga(Wywolanie& w, std::vector<QTTRANSAKCJE3B> dostawy) {
        return [&w, dostawy](Short rok, Short okres, Wiersze& d, Wiersze& n, Wiersze& u, Byte kw, Byte wer) -> Short {
            w = {rok, okres, kw, wer, w.ile + 1};
            d.free();
            n.free();
            u.free();
            for (const auto& r : dostawy) d.add(r);
            return 1;
        };
    }
    static std::vector<Short> historia(Long id) {
        std::vector<Short> kody;
        for (const auto& h : host::HISTORIAZAPISOW(Gid{7686, 1, id, 0})) kody.push_back(h.Kod);
        for (const auto& h : host::HISTORIAZAPISOW(Gid{7689, 1, id, 0})) kody.push_back(h.Kod);
        return kody;
    }
};

// A new declaration's period by the kind, the period being filed: the quarter of the month before
// today for kind 11 (14), that month for kind 17 (18), in January the year before's; the version-4
// record proposes the month whatever the kind.
TEST_F(SummaryV3b, NewPeriodByTheKind) {
    struct Case {
        const SummaryVersion* v;
        Short kind;
        int miesiacDzis;
        Short rok, okres;
    };
    const Case cases[] = {{&vatue::ue3b, 11, 2, 2016, 1},   {&vatue::ue3b, 11, 12, 2016, 4},
                          {&vatue::ue3b, 17, 2, 2016, 1},   {&vatue::ue3b, 17, 3, 2016, 2},
                          {&vatue::uek3b, 14, 7, 2016, 2},  {&vatue::uek3b, 14, 8, 2016, 3},
                          {&vatue::uek3b, 18, 7, 2016, 6},  {&vatue::ue4, 11, 12, 2016, 11},
                          {&vatue::ue3b, 11, 1, 2015, 4},   {&vatue::uek3b, 18, 1, 2015, 12}};
    for (const auto& k : cases) {
        host::setToday(host::dayNumber(2016, k.miesiacDzis, 15));
        SummaryData f(*k.v, k.kind);
        Short rok = 0, okres = 0;
        f.ProponujOkres(rok, okres);
        EXPECT_EQ(rok, k.rok) << k.v->id.exportName << " kind " << k.kind << " month " << k.miesiacDzis;
        EXPECT_EQ(okres, k.okres) << k.v->id.exportName << " kind " << k.kind << " month " << k.miesiacDzis;
    }
}

// One live summary of a quarter or of its months: a monthly one of a month of a live quarterly one
// is refused (8450 "kwartale 02 2016" with its version) and closes, a quarterly one of a quarter
// with a live month too; cancelled rows and rows of other years do not count; a quarterly
// declaration of the form's version and kind is taken over.
TEST_F(SummaryV3b, QuarterAndItsMonthsExcludeEachOther) {
    struct Case {
        Short zywaKind, zywaOkres, zywaStatus, zywaRok;
        Short kind, okres;
        bool odmowa;
    };
    const Case cases[] = {
        {11, 2, 0, 2016, 17, 5, true},  {17, 4, 1, 2016, 11, 2, true}, {17, 7, 1, 2016, 11, 2, false},
        {11, 2, 3, 2016, 17, 5, false}, {11, 2, 0, 2015, 17, 5, false}, {17, 6, 0, 2016, 17, 5, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.zywaKind) + "/" + std::to_string(k.zywaOkres) + " then " + std::to_string(k.kind) +
                     "/" + std::to_string(k.okres));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        naglowek(7686, k.zywaKind, k.zywaRok, k.zywaOkres, k.zywaStatus, 5);
        SummaryData f(vatue::ue3b, k.kind);
        host::svc::clearShownMessages();
        EXPECT_EQ(otworzNowa(f, 2016, k.okres), k.odmowa ? Step::Leave : Step::GoOn);
        const auto* m = pokazano(8450);
        ASSERT_EQ(m != nullptr, k.odmowa);
        if (m) {
            EXPECT_EQ(m->texts[0], "kwartale 02 2016");
            EXPECT_EQ(m->texts[1], "5");
        }
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7686"), k.odmowa ? 1 : 2);
    }
    host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
    const Long kwartal = naglowek(7686, 11, 2016, 2, 0, 5);
    auto f = nowa(vatue::ue3b, 2016, 2, 11);
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, kwartal);
    EXPECT_EQ(f->Zadanie, 2);
    // A month of the quarter stored meanwhile refuses the quarter's save, named (of the same version).
    naglowek(7686, 17, 2016, 6, 0, 5);
    host::svc::clearShownMessages();
    EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
    EXPECT_NE(pokazano(2861), nullptr);
}

// The computation asks for the quarter with the quarterly flag, or for the month, always as
// version 5; amounts keep their cents and a key summing to 0 goes; nothing stores item 171.
TEST_F(SummaryV3b, ComputationByKindWithoutRounding) {
    Wywolanie w;
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601",
                                   usluga(w, {wiersz("DE", "A", "100.00", 0, 1), wiersz("DE", "A", "-100.00", 0, 1),
                                              wiersz("DE", "B", "100.40", 0, 2), wiersz("FR", "C", "0.35", 1, 3)}));
    for (const auto& [kind, okres, kwartalnie] : {std::tuple{Short(11), Short(2), Byte(1)}, std::tuple{Short(17), Short(5), Byte(0)}}) {
        SCOPED_TRACE(kind);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        auto f = nowa(vatue::ue3b, 2016, okres, kind);
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        EXPECT_EQ(w.okres, okres);
        EXPECT_EQ(w.kwartalnie, kwartalnie);
        EXPECT_EQ(w.wersja, 5);
        const auto& c = f->sekcja('C');
        ASSERT_EQ(c.grupy.records(), 2u);
        EXPECT_EQ(c.grupy[0].Nip, "B");
        EXPECT_EQ(c.grupy[0].Wartosc, Decimal::of("100.40"));
        EXPECT_EQ(c.sumaN, Decimal::of("100.40"));
        EXPECT_EQ(c.sumaT, Decimal::of("0.35"));
        const Long id = zapisz(*f);
        const auto e = elementy(id);
        EXPECT_FALSE(e.count(171));
        EXPECT_EQ(e.at(4).opis, std::to_string(okres));
        EXPECT_EQ(e.at(59).opis, std::to_string(okres));
        EXPECT_EQ(e.at(1001).kwotaL, "100.40");
    }
}

// Closed periods: quarters after 2016, months after June 2017. They are not computed; the
// correction refuses the save of a new declaration and of an accepted one (2862 naming the
// period), a stored one in "Bufor" still saves; the summary saves.
TEST_F(SummaryV3b, ClosedPeriodsRefuseComputationAndTheCorrectionsSave) {
    struct Okres {
        Short kind, rok, okres;
        bool zamkniety;
    };
    const Okres okresy[] = {{11, 2016, 4, false}, {11, 2017, 1, true},  {17, 2017, 6, false},
                            {17, 2017, 7, true},  {17, 2018, 1, true},  {14, 2017, 1, true}, {18, 2017, 6, false}};
    Wywolanie w;
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", usluga(w, {wiersz("DE", "A", "10.00", 0, 1)}));
    for (const auto& k : okresy) {
        SCOPED_TRACE(std::to_string(k.kind) + " " + std::to_string(k.okres) + "." + std::to_string(k.rok));
        const auto& v = k.kind == 11 || k.kind == 17 ? vatue::ue3b : vatue::uek3b;
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        if (&v == &vatue::uek3b) naglowek(7686, k.kind == 14 ? 11 : 17, k.rok, k.okres, 1, 5);  // its base
        auto f = nowa(v, k.rok, k.okres, k.kind);
        EXPECT_EQ(f->okresZamkniety(summary::ClosedComputeOff), k.zamkniety);
        EXPECT_EQ(f->okresZamkniety(summary::ClosedStatusRefused), k.zamkniety);
        w.ile = 0;
        EXPECT_EQ(f->ObliczFormularz(), k.zamkniety ? Step::Refused : Step::GoOn);
        EXPECT_EQ(w.ile, k.zamkniety ? 0 : 1);
        host::svc::clearShownMessages();
        const bool odmowa = k.zamkniety && v.correction == summary::Correction::SeparatePairs;
        EXPECT_EQ(f->ZapiszFormularz(), odmowa ? Step::Refused : Step::GoOn);
        EXPECT_EQ(pokazano(2862) != nullptr, odmowa);
    }
    // The text names the period; a correction stored in "Bufor" saves, accepted it does not.
    host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
    naglowek(7686, 11, 2017, 1, 1, 5);
    const Long kor = naglowek(7689, 14, 2017, 1, 0, 5);
    auto f = otworz(vatue::uek3b, kor);
    EXPECT_EQ(f->ZapiszFormularz(), Step::GoOn);
    host::db::buf<PodNag>().Status = 1;
    host::svc::clearShownMessages();
    EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
    const auto* m = pokazano(2862);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->texts[0],
              "Zapisanie deklaracji VAT-UEK za okres 1.2017 nie jest możliwe. Z dniem 01.01.2017 r. zniesiono rozliczenia "
              "kwartalne dla podatników innych niż tzw. „małe” przedsiębiorstwa.");
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(kor)), 0);
}

// A quarterly correction reads the quarterly summary and corrections of its quarter; without an
// accepted summary it names the quarter (8331 "kwartale 2016/2"). Item 6 "Ilość korekt": the
// text and the amount its own sheet count, the count that of the period's corrections.
TEST_F(SummaryV3b, QuarterlyCorrectionAndItsCount) {
    Wywolanie w;
    std::vector<QTTRANSAKCJE3B> teraz;
    for (int i = 0; i < 7; ++i) teraz.push_back(wiersz("DE", "N" + std::to_string(i), "10.00", 0, 10 + i, 10 + i, 10 + i));
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", usluga(w, teraz));
    auto bez = nowa(vatue::uek3b, 2016, 2, 14);
    host::svc::clearShownMessages();
    EXPECT_EQ(bez->ObliczFormularz(), Step::Refused);
    const auto* m = pokazano(8331);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->texts[0], "kwartale 2016/2");
    // A monthly summary of a month of the quarter is no base of the quarterly correction.
    naglowek(7686, 17, 2016, 2, 1, 5);
    EXPECT_EQ(bez->ObliczFormularz(), Step::Refused);
    naglowek(7686, 11, 2016, 2, 1, 5);
    // Another correction of the quarter counted 3 sheets.
    const Long inna = naglowek(7689, 14, 2016, 2, 1, 5, 2);
    host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_KwotaL) "
                         "VALUES (7689, 1, ?, 6, 3)",
                         {std::int64_t{inna}});
    ASSERT_EQ(bez->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(w.kwartalnie, 1);
    EXPECT_EQ(bez->IloscKorekt, 2);  // seven new pairs: two sheets
    const Long id = zapisz(*bez);
    const auto e = elementy(id);
    ASSERT_TRUE(e.count(6));
    EXPECT_EQ(e.at(6).nazwa, "Ilość korekt");
    EXPECT_EQ(e.at(6).pozycja, 7);
    EXPECT_EQ(e.at(6).opis, "2");
    EXPECT_EQ(e.at(6).kwotaL, "2.00");
    EXPECT_EQ(e.at(6).kwotaM, "5");
    EXPECT_FALSE(e.count(171) || e.count(172));
    auto g = otworz(vatue::uek3b, id);
    EXPECT_EQ(g->LicznikArkuszy, 2);
}

// Saves write history entry 11 (the header this window made, even when another declaration of the
// version exists) and then 12; the approval after a receipt saves and owes its 12 until the window
// is left. The version-4 record writes none.
TEST_F(SummaryV3b, HistoryOfSavesAndOfTheApprovalAfterAReceipt) {
    naglowek(7686, 17, 2016, 1, 1, 5);
    auto f = nowa(vatue::ue3b, 2016, 2, 11);
    const Long id = zapisz(*f);
    EXPECT_EQ(historia(id), (std::vector<Short>{11}));
    zapisz(*f);
    EXPECT_EQ(historia(id), (std::vector<Short>{11, 12}));
    host::db::buf<PodNag>().Status = 1;
    zapisz(*f);
    f->sStatus = summary::StatusZaakceptowana;
    f->StatusKod = "200";
    ASSERT_EQ(f->ZatwierdzPoUPO(), Step::GoOn);
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 2);
    EXPECT_EQ(historia(id), (std::vector<Short>{11, 12, 12}));
    EXPECT_TRUE(f->HistoriaOczekuje);
    f->ZapiszOczekujacaHistorie();
    f->ZapiszOczekujacaHistorie();
    EXPECT_EQ(historia(id), (std::vector<Short>{11, 12, 12, 12}));

    host::setToday(host::dayNumber(2018, 8, 20));
    auto g = nowa(vatue::ue4, 2018, 8);
    const Long id4 = zapisz(*g);
    zapisz(*g);
    EXPECT_TRUE(historia(id4).empty());
}

// The approver follows the status as loaded: approved from "Bufor" the saving operator, a
// declaration loaded approved keeps its approver, back in "Bufor" none.
TEST_F(SummaryV3b, ApproverByTheStatusAsLoaded) {
    const auto zatwierdzil = [](Long id) {
        return ile("SELECT PON_OpeZatNumer FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id));
    };
    const Long operatorNr = host::Grupa_konfiguracji().Operator().Numer;
    ASSERT_NE(operatorNr, 0);
    auto f = nowa(vatue::ue3b, 2016, 2, 11);
    const Long id = zapisz(*f);
    EXPECT_EQ(zatwierdzil(id), 0);
    host::db::buf<PodNag>().Status = 2;
    zapisz(*f);
    EXPECT_EQ(zatwierdzil(id), operatorNr);
    host::db::execParams("UPDATE HYK.PodNag SET PON_OpeZatNumer = ? WHERE PON_GIDNumer = ?",
                         {std::int64_t{operatorNr + 100}, std::int64_t{id}});
    auto g = otworz(vatue::ue3b, id);
    zapisz(*g);
    EXPECT_EQ(zatwierdzil(id), operatorNr + 100);
    host::db::buf<PodNag>().Status = 0;
    zapisz(*g);
    EXPECT_EQ(zatwierdzil(id), 0);
}

// Loading a VAT-UE (4) or (3B) writes one debug-log line per position: its item, its address id,
// the address's acronym and number; the corrections and version 5 write none.
TEST_F(SummaryV3b, LoadWritesADebugLogLinePerPosition) {
    const Long adres = Long(ile("SELECT MIN(KnA_GIDNumer) FROM HYK.KntAdresy"));
    ASSERT_NE(adres, 0);
    const std::string akronim = host::CLIP(tekst("SELECT KnA_Akronim FROM HYK.KntAdresy WHERE KnA_GIDNumer = " + std::to_string(adres)));
    struct Case {
        const SummaryVersion* v;
        Short kind, rok, okres;
        bool linia;
    };
    const Case cases[] = {{&vatue::ue3b, 11, 2016, 2, true}, {&vatue::ue4, 17, 2018, 8, true},
                          {&vatue::uek3b, 14, 2016, 2, false}, {&vatue::ue5, 17, 2022, 3, false}};
    naglowek(7686, 11, 2016, 2, 1, 5);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.v->id.exportName);
        auto f = nowa(*k.v, k.rok, k.okres, k.kind);
        auto& c = f->sekcja('C');
        c.wyniki.add(wiersz("DE", "123", "10.00", 0, 5, adres, adres));
        if (f->correction()) f->ZbudujKorekte(c);
        else f->GrupujPozycjeSekcji(c);
        const Long id = zapisz(*f);
        host::svc::clearDiagnosticTrace();
        (void)otworz(*k.v, id);
        const std::string oczekiwana = "POE:GIDlp= 1001 POE:KNAId= " + std::to_string(adres) + "\tKNA:Akronim= " + akronim +
                                       "\tKNA:GIDNumer= " + std::to_string(adres);
        const auto& slad = host::svc::diagnosticTrace();
        EXPECT_EQ(std::count(slad.begin(), slad.end(), oczekiwana), k.linia ? 1 : 0);
        EXPECT_EQ(std::count_if(slad.begin(), slad.end(), [](const std::string& l) { return l.starts_with("POE:GIDlp="); }),
                  k.linia ? 1 : 0);
    }
}

// "Nazwa pełna" of a person: surname, first name and the birth date; without a birth date no date
// part and no blank after the first name, in every version.
TEST_F(SummaryV3b, FullNameOfAPersonWithAndWithoutABirthDate) {
    struct Case {
        const SummaryVersion* v;
        Short kind, rok, okres, item;
        Long urodzony;
        const char* nazwa;
    };
    const Long marzec = host::dayNumber(1975, 3, 7);
    const Case cases[] = {
        {&vatue::ue3b, 11, 2016, 2, 8, marzec, "Kowal Jan 1975-03-07"},
        {&vatue::ue3b, 11, 2016, 2, 8, 0, "Kowal Jan"},
        {&vatue::uek3b, 14, 2016, 2, 9, marzec, "Kowal Jan 1975-03-07"},
        {&vatue::uek3b, 14, 2016, 2, 9, 0, "Kowal Jan"},
        {&vatue::ue5, 17, 2022, 3, 8, 0, "Kowal Jan"},
    };
    naglowek(7686, 11, 2016, 2, 1, 5);
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.v->id.exportName) + " " + k.nazwa);
        auto f = nowa(*k.v, k.rok, k.okres, k.kind);
        f->RodzajPodatnika = 2;
        f->Nazwisko = "Kowal";
        f->Imie = "Jan";
        f->DataUrodzenia = k.urodzony;
        const auto e = elementy(zapisz(*f));
        EXPECT_EQ(e.at(k.item).opis, k.nazwa);
        EXPECT_EQ(e.at(k.item).nazwa, "Nazwa pełna");
        EXPECT_EQ(e.at(54).opis, std::to_string(k.urodzony));
        EXPECT_FALSE(e.count(56));
    }
}

}  // namespace
