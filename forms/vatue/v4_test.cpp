// VAT-UE (4) and VAT-UEK (4) on the summary engine: the records against version 5, the rows a
// save writes per taxpayer kind read back and written again alike, the period of a new
// declaration, the section range, the correction's previous state and the XML export.
#include <map>

#include "engine/vatxml/Eksport.h"
#include "forms/summary/summary_fixture.h"
#include "forms/vatue/v1.h"
#include "forms/vatue/v2.h"
#include "forms/vatue/v3.h"
#include "forms/vatue/v3b.h"
#include "forms/vatue/v4.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/svc/system_log.h"
#include "host/svc/test_support.h"

namespace {

using summary::Step;
using summary::SummaryData;
using summary::SummaryVersion;
using summary::test::SummaryTest;
using summary::test::wiersz;
using Wiersze = host::Queue<QTTRANSAKCJE3B>;
using Oblicz = Short(Short, Short, Wiersze&, Wiersze&, Wiersze&, Byte, Byte);

// Both version-4 records keep the version-5 catalogue row for row; their sections hold 4,999
// positions, list under their own numbers and keep the sheet rules; the directory opens them.
TEST(SummaryV4Records, CataloguesSectionsSheetsAndDirectory) {
    struct Case {
        const SummaryVersion* v4;
        const SummaryVersion* v5;
        Long listaC;
        const char* procedura;
    };
    const Case cases[] = {{&vatue::ue4, &vatue::ue5, 241, "VAT_UE_4"}, {&vatue::uek4, &vatue::uek5, 247, "VAT_UEK_4"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.procedura);
        const auto& v = *k.v4;
        ASSERT_EQ(v.header.size(), k.v5->header.size());
        for (std::size_t i = 0; i < v.header.size(); ++i) {
            EXPECT_EQ(v.header[i].item, k.v5->header[i].item) << i;
            EXPECT_EQ(v.header[i].ordinal, k.v5->header[i].ordinal) << i;
            EXPECT_EQ(v.header[i].label, k.v5->header[i].label) << i;
            EXPECT_EQ(v.header[i].written, k.v5->header[i].written) << i;
        }
        EXPECT_EQ(v.id.ponWersja, 6);
        EXPECT_EQ(v.id.monthlyKind, k.v5->id.monthlyKind);
        EXPECT_FALSE(v.features.callOffStock);
        const Short zakres[3][2] = {{1001, 5999}, {6001, 10999}, {11001, 15999}};
        ASSERT_EQ(v.sections.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(v.sections[i].firstItem, zakres[i][0]);
            EXPECT_EQ(v.sections[i].lastItem, zakres[i][1]);
            EXPECT_EQ(v.sections[i].groupListId, k.listaC + Long(2 * i));
            EXPECT_EQ(v.sections[i].detailListId, k.listaC + Long(2 * i + 1));
        }
        auto e = host::findFormVersion(v.id.gidTyp, 6);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->procedura, k.procedura);
        EXPECT_EQ(e->tytul, v.id.title);
        EXPECT_EQ(e->okres, host::FormPeriod::Monthly);
    }
    // Sheets at their edges: VAT-UE/A and /B from 13 groups, one more every 59; /C every 54.
    // VAT-UEK: 1 below 7 changed groups, then one more every 6.
    struct Arkusze {
        const SummaryVersion* v;
        std::size_t sekcja;
        Long n, arkuszy;
    };
    const Arkusze arkusze[] = {
        {&vatue::ue4, 1, 12, 0}, {&vatue::ue4, 1, 13, 1},  {&vatue::ue4, 1, 71, 1},  {&vatue::ue4, 1, 72, 2},
        {&vatue::ue4, 2, 66, 1}, {&vatue::ue4, 2, 67, 2},  {&vatue::uek4, 0, 6, 1},  {&vatue::uek4, 0, 7, 2},
        {&vatue::uek4, 0, 12, 2}, {&vatue::uek4, 0, 13, 3},
    };
    for (const auto& a : arkusze)
        EXPECT_EQ(a.v->sections[a.sekcja].sheetRule.sheets(a.n), a.arkuszy) << a.v->id.exportName << " " << a.n;
}

class SummaryV4 : public SummaryTest {
protected:
    void SetUp() override {
        SummaryTest::SetUp();
        host::setToday(host::dayNumber(2018, 8, 20));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
    }
    // One position a section, the taxpayer's data of both kinds.
    static void wypelnij(SummaryData& f, Short kind) {
        f.Nip = "5252498634";
        f.RodzajPodatnika = kind;
        f.NazwaPelna = "HYKOR SP. Z O.O.";
        f.Regon = "012345678";
        f.Nazwisko = "Kowalski";
        f.Imie = "Jan";
        f.DataUrodzenia = host::dayNumber(1980, 3, 5);
        f.Pesel = "80030512345";  // written by the forms with an address only
        f.Adres = {"Polska", "mazowieckie", "Warszawa", "Warszawa", "Prosta", "1", "2", "Warszawa", "00-001", "Warszawa"};
        f.ImieSkladajacego = "Anna";
        f.NazwiskoSkladajacego = "Nowak";
        f.Telefon = "22 123 45 67";
        f.sekcja('C').wyniki.add(wiersz("DE", "123", "10.40", 0, 5, 50, 51));
        f.sekcja('D').wyniki.add(wiersz("FR", "9", "7.00", 1, 6, 60, 60));
        if (f.sekcje[2].def) f.sekcja('E').wyniki.add(wiersz("AT", "U1", "3.00", 0, 7, 70, 70));
        for (auto& s : f.sekcje)
            if (f.correction()) f.ZbudujKorekte(s);
            else f.GrupujPozycjeSekcji(s);
        // The sheets of the correction, as its computation counts them.
        if (f.correction()) (void)f.PoliczArkuszeOkresu();
    }
    static long naglowkowe(Long id) {
        return ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDLp < 1000 AND POE_GIDNumer = " + std::to_string(id));
    }
};

// Header rows of a company and of a person, the position items from each section's base + 1,
// the record's PON_Wersja; the no-rounding switch (171, the correction's 172) only where amounts
// are rounded; loaded and saved again the rows are the same.
TEST_F(SummaryV4, RowsPerTaxpayerKindRoundTripAndSecondSave) {
    struct Case {
        const SummaryVersion* v;
        Short kind;
        long naglowka;
        std::vector<Short> pozycje;
        Short rok = 2018, miesiac = 8;
        Short typ = 0;  // the form's kind (0: its monthly one)
    };
    const Case cases[] = {
        {&vatue::ue4, 1, 34, {1001, 6001, 11001}},
        {&vatue::ue4, 2, 36, {1001, 6001, 11001}},
        {&vatue::uek4, 1, 32, {1001, 1002, 6001, 6002, 11001, 11002}},
        {&vatue::uek4, 2, 34, {1001, 1002, 6001, 6002, 11001, 11002}},
        {&vatue::ue3b, 1, 34, {1001, 6001, 11001}, 2017, 5},
        {&vatue::ue3b, 2, 36, {1001, 6001, 11001}, 2017, 5},
        {&vatue::uek3b, 1, 32, {1001, 1002, 6001, 6002, 11001, 11002}, 2017, 5},
        {&vatue::uek3b, 2, 34, {1001, 1002, 6001, 6002, 11001, 11002}, 2017, 5},
        {&vatue::ue3, 1, 34, {1001, 2001, 3001}, 2015, 5},
        {&vatue::ue3, 2, 36, {1001, 2001, 3001}, 2015, 5},
        {&vatue::uek3, 1, 32, {1001, 1002, 2001, 2002, 3001, 3002}, 2015, 5},
        {&vatue::uek3, 2, 34, {1001, 1002, 2001, 2002, 3001, 3002}, 2015, 5},
        {&vatue::ue2, 1, 44, {1001, 2001, 3001}, 2012, 5},
        {&vatue::ue2, 2, 47, {1001, 2001, 3001}, 2012, 5},
        {&vatue::uek2, 1, 42, {1001, 1002, 2001, 2002, 3001, 3002}, 2012, 5},
        {&vatue::uek2, 2, 45, {1001, 1002, 2001, 2002, 3001, 3002}, 2012, 5},
        {&vatue::ue1, 1, 27, {1001, 2001}, 2007, 2, 11},
        {&vatue::ue1, 2, 30, {1001, 2001}, 2007, 2, 11},
        {&vatue::uek1, 1, 26, {1001, 1002, 2001, 2002}, 2007, 2, 14},
        {&vatue::uek1, 2, 29, {1001, 1002, 2001, 2002}, 2007, 2, 14},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.v->id.exportName) + " kind " + std::to_string(k.kind));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        const Short wersja = k.v->id.ponWersja;
        const Short typ = k.typ ? k.typ : k.v->id.monthlyKind;
        if (k.v->correction != summary::Correction::None)
            naglowek(7686, summary::previousKinds(*k.v, typ).summary, k.rok, k.miesiac, 1, wersja);
        auto f = nowa(*k.v, k.rok, k.miesiac, typ);
        wypelnij(*f, k.kind);
        const Long id = zapisz(*f);
        EXPECT_EQ(ile("SELECT PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), wersja);
        EXPECT_EQ(naglowkowe(id), k.naglowka);
        const auto e = elementy(id);
        std::vector<Short> pozycje;
        for (const auto& [lp, w] : e)
            if (lp >= 1000) {
                pozycje.push_back(lp);
                EXPECT_EQ(w.pozycja, lp);
            }
        EXPECT_EQ(pozycje, k.pozycje);
        const bool przelacznik = k.v->rounding == summary::Rounding::WholeUnlessSwitch;
        EXPECT_EQ(e.count(171), przelacznik ? 1u : 0u);
        EXPECT_EQ(e.count(172), przelacznik && k.v->correction == summary::Correction::SeparatePairs ? 1u : 0u);
        auto g = otworz(*k.v, id);
        EXPECT_EQ(g->RodzajPodatnika, k.kind);
        zapisz(*g);
        const auto po = elementy(id);
        ASSERT_EQ(po.size(), e.size());
        for (const auto& [lp, w] : e) {
            const auto& d = po.at(lp);
            EXPECT_EQ(std::tie(d.pozycja, d.nazwa, d.opis, d.kwotaL, d.kwotaM),
                      std::tie(w.pozycja, w.nazwa, w.opis, w.kwotaL, w.kwotaM))
                << lp;
        }
    }
}

// A section past its item range (4,999 positions; 999 in the oldest forms) refuses the save,
// naming the section; nothing is written.
TEST_F(SummaryV4, SectionBeyondItsRangeIsRefused) {
    struct Case {
        const SummaryVersion* v;
        Short typ, rok, okres;
        int pozycji;
        const char* tekst;
    };
    const Case cases[] = {
        {&vatue::ue4, 17, 2018, 8, 5000, "Sekcja C: 5000 pozycji, mieści 4999."},
        {&vatue::ue1, 11, 2007, 2, 1000, "Sekcja C: 1000 pozycji, mieści 999."},
        {&vatue::uek1, 14, 2007, 2, 1000, "Sekcja C: 1000 pozycji, mieści 999."},
    };
    naglowek(7686, 11, 2007, 2, 1, 1);  // the base the correction needs
    for (const auto& k : cases) {
        SCOPED_TRACE(k.v->id.exportName);
        auto f = nowa(*k.v, k.rok, k.okres, k.typ);
        const std::string przed = stanBazy();
        auto& c = f->sekcja('C');
        for (int i = 0; i < k.pozycji; ++i) c.detale.add(wiersz("DE", std::to_string(i), "1.00"));
        host::svc::clearShownMessages();
        EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
        const auto* m = pokazano(2861);
        ASSERT_NE(m, nullptr);
        EXPECT_NE(m->texts[0].find(k.tekst), std::string::npos) << m->texts[0];
        EXPECT_EQ(stanBazy(), przed);
    }
}

// The period of a new declaration: a version-6 VAT-UE of the month is taken over, one of another
// version refuses (8450) and the form closes; two corrections of a month may live, a quarterly
// one of its quarter refuses the save.
TEST_F(SummaryV4, NewDeclarationOfAMonthTakesOverOrRefuses) {
    const Long szosta = naglowek(7686, 17, 2018, 8, 1, 6);
    auto f = nowa(vatue::ue4, 2018, 8);
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, szosta);
    EXPECT_EQ(f->Zadanie, 2);
    naglowek(7686, 17, 2018, 9, 0, 7);
    SummaryData g(vatue::ue4, 17);
    host::svc::clearShownMessages();
    EXPECT_EQ(otworzNowa(g, 2018, 9), Step::Leave);
    const auto* m = pokazano(8450);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->texts[0], "kwartale 03 2018");
    EXPECT_EQ(m->texts[1], "7");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Miesiac = 9 AND PON_Wersja = 6"), 0);

    auto k1 = nowa(vatue::uek4, 2018, 8);
    zapisz(*k1);
    ustawStatus(host::db::buf<PodNag>().GIDNumer, 1);
    auto k2 = nowa(vatue::uek4, 2018, 8);
    EXPECT_EQ(host::db::buf<PodNag>().Numer, 2);
    EXPECT_EQ(k2->ZapiszFormularz(), Step::GoOn);
    naglowek(7689, 14, 2018, 3, 0, 6);
    host::svc::clearShownMessages();
    EXPECT_EQ(k2->ZapiszFormularz(), Step::Refused);
    EXPECT_NE(pokazano(2861), nullptr);  // named: of the same version
}

// The computation asks the service for the month (quarterly flag 0) and version 6; a correction
// corrects version-6 declarations only: statuses new 1, withdrawn 3, unchanged 5.
TEST_F(SummaryV4, ComputationAndCorrectionAgainstVersionSix) {
    struct Wywolanie {
        Byte kwartalnie = 9, wersja = 0;
    } wywolanie;
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601",
                                   [&](Short, Short, Wiersze& d, Wiersze& n, Wiersze& u, Byte kw, Byte w) -> Short {
                                       wywolanie = {kw, w};
                                       d.free();
                                       n.free();
                                       u.free();
                                       d.add(wiersz("DE", "A", "100.00", 0, 1, 1, 1));
                                       d.add(wiersz("DE", "C", "30.00", 0, 3, 3, 3));
                                       return 1;
                                   });
    auto ue = nowa(vatue::ue4, 2018, 8);
    ASSERT_EQ(ue->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(wywolanie.kwartalnie, 0);
    EXPECT_EQ(wywolanie.wersja, 6);
    // The filed state: A 100, B 50.
    auto& c = ue->sekcja('C');
    c.wyniki.free();
    c.wyniki.add(wiersz("DE", "A", "100.00", 0, 1, 1, 1));
    c.wyniki.add(wiersz("DE", "B", "50.00", 0, 2, 2, 2));
    ue->GrupujPozycjeSekcji(c);
    const Long id = zapisz(*ue);
    ustawStatus(id, 1);
    // A version-5 summary of the month is no previous state of this correction.
    naglowek(7686, 17, 2018, 8, 1, 5, 2);
    auto k = nowa(vatue::uek4, 2018, 8);
    ASSERT_EQ(k->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(wywolanie.wersja, 6);
    std::map<std::string, std::pair<int, int>> statusy;
    for (const auto& g : k->sekcja('C').pary)
        statusy[g.NipB.empty() ? g.NipJ : g.NipB] = {g.StatusWierszaB, g.StatusWierszaJ};
    const std::map<std::string, std::pair<int, int>> oczekiwane{{"A", {5, 5}}, {"B", {3, 3}}, {"C", {1, 1}}};
    EXPECT_EQ(statusy, oczekiwane);
    // Without the version-6 summary there is nothing to correct.
    host::db::execParams("UPDATE HYK.PodNag SET PON_Wersja = 7 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    host::svc::clearShownMessages();
    EXPECT_EQ(k->ObliczFormularz(), Step::Refused);
    EXPECT_NE(pokazano(8331), nullptr);
}

// A stored VAT-UE (4), (3B), (3), (2), (1) and their corrections go through the landed XML writer without error.
TEST_F(SummaryV4, StoredDeclarationsExportToXml) {
    naglowek(7686, 17, 2018, 7, 1, 6);  // the bases a correction needs
    naglowek(7686, 11, 2016, 2, 1, 5);
    naglowek(7686, 11, 2015, 2, 1, 4);
    naglowek(7686, 11, 2012, 3, 1, 2);
    naglowek(7686, 11, 2007, 3, 1, 1);
    struct Case {
        const SummaryVersion* v;
        Short kind, rok, okres;
    };
    const Case cases[] = {{&vatue::ue4, 17, 2018, 8}, {&vatue::uek4, 18, 2018, 7}, {&vatue::ue3b, 11, 2016, 3},
                          {&vatue::uek3b, 14, 2016, 2}, {&vatue::ue3, 11, 2015, 1}, {&vatue::uek3, 14, 2015, 2},
                          {&vatue::ue2, 11, 2012, 2},  {&vatue::uek2, 14, 2012, 3},
                          {&vatue::ue1, 11, 2007, 2},  {&vatue::uek1, 14, 2007, 3}};
    for (const auto& [v, kind, rok, okres] : cases) {
        SCOPED_TRACE(v->id.exportName);
        auto f = nowa(*v, rok, okres, kind);
        const std::string kodUrzedu = f->UrzadKod;  // the company's office, as the window takes it
        wypelnij(*f, 1);
        EXPECT_FALSE(kodUrzedu.empty());
        const Long id = zapisz(*f);
        host::SystemLogClass log;
        log.Start();
        const std::string xml =
            host::bind<std::string(Long, Byte, Long*, host::SystemLogClass*)>("EKSPORTXMLVAT7")(id, 1, nullptr, &log);
        EXPECT_FALSE(xml.empty()) << host::svc::renderLog(log);
        EXPECT_NE(xml.find("5252498634"), std::string::npos) << xml;
    }
}

}  // namespace
