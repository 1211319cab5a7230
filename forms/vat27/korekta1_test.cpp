// VAT-27K (1) on the summary engine: its catalogue and the rows a save writes, the pairs by
// contractor against the VAT-27 (1) filing of the period and the earlier corrections' "Jest" rows;
// its window: the control registry and the captions by kind, the correction list's sheet
// headings, a correction computed and saved through the window, the save that waits for a
// computation after a period change, the receipt that approves and saves, the dispatcher opening
// a stored correction and the XML file of a stored one.
#include <fmt/format.h>

#include <functional>

#include "forms/summary/summary_fixture.h"
#include "forms/summary/registry.h"
#include "forms/summary/window/shell.h"
#include "forms/vat27/record.h"
#include "forms/vat27/window.h"
#include "forms/vat7/window/header_fields.h"
#include "host/erp/editors.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/callbacks.h"
#include "host/svc/global_request.h"
#include "host/svc/system_log.h"
#include "host/svc/test_support.h"
#include "host/test/ui_script.h"

namespace {

using summary::Step;
using summary::SummaryData;

class Vat27K1 : public summary::test::SummaryTest {
protected:
    // A VAT-27 of the month with supplies (NIP, name, amount, contractor) from item 1001.
    struct Dostawa {
        const char* nip;
        const char* nazwa;
        const char* kwota;
        Long knt;
    };
    static Long zlozona(Short wersja, int status, std::initializer_list<Dostawa> d, Short gidTyp = vat27::GidTyp,
                      Short kind = vat27::KindMonthly, Long numer = 1) {
        const Long id = naglowek(gidTyp, kind, 2015, 8, status, wersja, numer);
        Short item = 1001;
        for (const auto& r : d)
            host::db::execParams(
                "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, "
                "POE_Opis, POE_KwotaL, POE_KwotaM, POE_KntNumer, POE_SubPozycja) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 7, ?, 1)",
                {std::int64_t(gidTyp), std::int64_t(id), std::int64_t(item), std::int64_t(item), std::string(r.nip),
                 std::string(r.nazwa), *Decimal::parse(r.kwota), std::int64_t(r.knt)}),
                ++item;
        return id;
    }
    static summary::WierszSekcji dostawa(const Dostawa& d) {
        summary::WierszSekcji w;
        w.Kraj = "PL";
        w.Nip = d.nip;
        w.Nazwa = d.nazwa;
        w.Wartosc = *Decimal::parse(d.kwota);
        w.KntNumer = d.knt;
        return w;
    }
    std::unique_ptr<SummaryData> korekta(std::initializer_list<Dostawa> teraz) {
        auto f = nowa(vat27::k1, 2015, 8);
        EXPECT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn);
        auto& c = f->sekcja('C');
        for (const auto& d : teraz) c.wyniki.add(dostawa(d));
        f->ZbudujKorekte(c);
        f->SumujKorekty();
        return f;
    }
    static std::vector<std::string> pozycje(Long id) {
        std::vector<std::string> v;
        for (const auto& [item, w] : elementy(id))
            if (item > 1000) v.push_back(fmt::format("{} {}|{} {}", item, w.nazwa, w.opis, w.kwotaL));
        return v;
    }
};

TEST_F(Vat27K1, RecordAndTheHeaderRowsOfASave) {
    const auto& r = vat27::k1;
    EXPECT_EQ(summary::findVersion(7698, 1), &r);
    EXPECT_EQ(r.id.exportName, "VAT_27K_1");
    EXPECT_EQ(r.id.procedureId, 8672);
    EXPECT_EQ(r.id.title, "Informacja VAT-27K (1)");
    EXPECT_EQ(r.id.monthlyKind, 27);
    EXPECT_EQ(r.id.quarterlyKind, 25);
    EXPECT_EQ(r.sections[0].groupListId, 194);
    // The list heads a sheet every 30 rows, one more after a full one: INT(rows / 30) + 1.
    for (auto [n, arkusze] : {std::pair{0, 1}, {29, 1}, {30, 2}, {61, 3}})
        EXPECT_EQ(r.sections[0].sheetRule.sheets(n), arkusze) << n;
    zlozona(1, 1, {{"111", "Alfa", "100", 1}});
    struct Case {
        Short rodzaj;
        long wiersze;
    };
    for (const Case& k : {Case{1, 32}, Case{2, 34}}) {
        auto f = korekta({});
        f->RodzajPodatnika = k.rodzaj;
        const Long id = zapisz(*f);
        const auto e = elementy(id);
        long naglowka = 0;
        for (const auto& [item, w] : e) naglowka += item < 1000;
        EXPECT_EQ(naglowka, k.wiersze) << k.rodzaj;
        // A withdrawn in full: its 0/0 side pair.
        EXPECT_EQ(pozycje(id), (std::vector<std::string>{"1001 111|Alfa 100.00", "1002 | 0.00"}));
        EXPECT_EQ(e.at(4).nazwa, "Kwartał");
        EXPECT_EQ(e.at(4).pozycja, 5);
        EXPECT_EQ(e.at(58).pozycja, 4);
        EXPECT_EQ(e.at(6).nazwa, "Ilość korekt");
        EXPECT_EQ(e.at(7).nazwa, "Urząd Skarbowy");
        EXPECT_EQ(e.at(23).pozycja, 14);
        EXPECT_EQ(e.count(171) + e.count(172), 0u);
    }
}

// Filed A 100, B 50, C 30; now A 120, B 50, D 40: pairs A, D, C on items 1001-1006 and none for B;
// a second correction starts from the first one's "Jest" rows. A grouped VAT-27 (1) of the month
// (another version) is no part of the state.
TEST_F(Vat27K1, PairsByContractorAgainstTheFilingAndTheEarlierCorrection) {
    zlozona(1, 1, {{"111", "Alfa", "100", 1}, {"222", "Beta", "50", 2}, {"333", "Gamma", "30", 3}});
    zlozona(2, 1, {{"999", "Obca", "70", 9}}, vat27::GidTyp, vat27::KindMonthly, 2);
    auto f = korekta({{"111", "Alfa", "120", 1}, {"222", "Beta", "50", 2}, {"444", "Delta", "40", 4}});
    const Long pierwsza = zapisz(*f);
    EXPECT_EQ(pozycje(pierwsza), (std::vector<std::string>{"1001 111|Alfa 100.00", "1002 111|Alfa 120.00",
                                                           "1003 | 0.00", "1004 444|Delta 40.00",
                                                           "1005 333|Gamma 30.00", "1006 | 0.00"}));
    EXPECT_EQ(f->sekcja('C').jestN, Decimal(160));
    EXPECT_EQ(f->sekcja('C').byloN, Decimal(130));
    ustawStatus(pierwsza, 1);
    // B's name changes now: a pair; C, withdrawn before, gets its 0/0 pair again.
    auto g = korekta({{"111", "Alfa", "120", 1}, {"222", "Beta SA", "50", 2}, {"444", "Delta", "40", 4}});
    const Long druga = zapisz(*g);
    EXPECT_EQ(pozycje(druga), (std::vector<std::string>{"1001 222|Beta 50.00", "1002 222|Beta SA 50.00",
                                                        "1003 333|Gamma 0.00", "1004 | 0.00"}));
}

// The computation is the VAT-27 service's over the period: a month without reverse-charge
// supplies withdraws what was filed.
TEST_F(Vat27K1, ComputedByTheVat27ServiceOfThePeriod) {
    zlozona(1, 1, {{"111", "Alfa", "100", 1}});
    auto f = nowa(vat27::k1, 2015, 8);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    const auto& d = f->sekcja('C').detale;
    ASSERT_EQ(d.records(), 2u);
    EXPECT_EQ(d[0].Nip, "111");
    EXPECT_EQ(d[0].Wartosc, Decimal(100));
    EXPECT_EQ(d[1].Nip, "");
    EXPECT_EQ(d[1].Wartosc, Decimal(0));
    EXPECT_FALSE(f->Niezmieniony);
}


using host::ui::Window;
using Dostawy27K = host::Queue<QTTRANSVAT27>;
using Oblicz27K = Short(Short, Short, Dostawy27K&, Dostawy27K&, Byte, Byte);

struct DostawaK {
    std::string nip, nazwa;
    const char* kwota;
    Long knt;
};

QTTRANSVAT27 wiersz27K(const DostawaK& d) {
    QTTRANSVAT27 r;
    r.Kraj = "PL";
    r.Nip = d.nip;
    r.Nazwa = d.nazwa;
    r.Wartosc = Decimal::of(d.kwota);
    r.KntNumer = d.knt;
    return r;
}

class Vat27KOkno : public Vat27K1 {
protected:
    void SetUp() override {
        Vat27K1::SetUp();
        // A new declaration proposes the month before today: September 2015 (its third quarter).
        host::setToday(host::dayNumber(2015, 10, 10));
    }
    // A stored declaration with supplies from item 1001 (label the NIP, value the name).
    static Long zlozona(Short gidTyp, Short kind, Short rok, Short okres, int status, std::vector<DostawaK> d, Long numer = 1) {
        const Long id = naglowek(gidTyp, kind, rok, okres, status, 1, numer);
        Short item = 1001;
        for (const auto& r : d) {
            host::db::execParams(
                "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, "
                "POE_Opis, POE_KwotaL, POE_KwotaM, POE_KntNumer, POE_SubPozycja) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 0, ?, 1)",
                {std::int64_t(gidTyp), std::int64_t(id), std::int64_t(item), std::int64_t(item), r.nip, r.nazwa,
                 Decimal::of(r.kwota), std::int64_t(r.knt)});
            ++item;
        }
        // Addressed to the company's office (a required field of a status move).
        host::db::execParams(
            "UPDATE HYK.PodNag SET PON_USNumer = (SELECT FRM_UrzNumerVAT FROM HYK.Firma WHERE FRM_DataArc = 0 ORDER BY "
            "FRM_Pozycja LIMIT 1), PON_USTyp = (SELECT URZ_GIDTyp FROM HYK.Urzedy WHERE URZ_GIDNumer = (SELECT "
            "FRM_UrzNumerVAT FROM HYK.Firma WHERE FRM_DataArc = 0 ORDER BY FRM_Pozycja LIMIT 1)) WHERE PON_GIDNumer = ?",
            {std::int64_t(id)});
        return id;
    }
    // The filing of the third quarter of 2015 the corrections correct: A 100, B 50, C 30.
    static Long filing(Short kind = vat27::KindQuarterly, Short okres = 3) {
        return zlozona(vat27::GidTyp, kind, 2015, okres, 1, {{"111", "Alfa", "100", 1}, {"222", "Beta", "50", 2}, {"333", "Gamma", "30", 3}});
    }
    // A double of the VAT-27 service: the supplies given; what it was asked in `w`.
    static std::function<Oblicz27K> usluga(summary::test::Wywolanie& w, std::vector<DostawaK> d) {
        return [&w, d](Short rok, Short okres, Dostawy27K& dost, Dostawy27K& usl, Byte kw, Byte wer) -> Short {
            w = {rok, okres, kw, wer, w.ile + 1};
            dost.free();
            usl.free();
            for (const auto& r : d) dost.add(wiersz27K(r));
            usl.add(wiersz27K({"999", "Usługa", "5", 9}));  // the correction takes no services
            return 1;
        };
    }
    static Short otworzOkno(Long zadanie, Short kind) {
        host::GLOBALREQUEST() = zadanie;
        return host::bind<Short(Short)>("VAT_27K_1")(kind);
    }
    static void nowyBufor() {
        host::db::buf<PodNag>() = PodNag{};
        host::db::buf<PodNag>().GIDTyp = vat27::GidTypK;
    }
    static void wczytajNaglowek(Long id) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = vat27::GidTypK;
        p.GIDNumer = id;
        ASSERT_EQ(host::db::GET<PodNag>(), 0);
    }
    // The list's first column, row by row.
    static std::vector<std::string> kolumna(Window& w) {
        std::vector<std::string> v;
        for (Long r = 1; r <= Long(w.list("?BrowseDostawy")->rows()); ++r) v.push_back(w.cellText("?BrowseDostawy", r, 1));
        return v;
    }
};

// 104 controls in the window's order, then the two arrows, under the procedure's name; the
// caption, the period box and its range follow the kind.
TEST_F(Vat27KOkno, ControlRegistryAndTheCaptionsOfBothKinds) {
    // Opened in March 2016, February being filed: the first quarter, or February.
    host::setToday(host::dayNumber(2016, 3, 10));
    struct Case {
        Short kind;
        const char *naglowek, *okres, *proponowany;
    } cases[] = {{vat27::KindQuarterlyK, "Informacja VAT-27K za kwartał:", "5. Kwartał", "1"},
                 {vat27::KindMonthlyK, "Informacja VAT-27K za miesiąc:", "4. Miesiąc", "2"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kind);
        std::vector<std::pair<std::string, Long>> rejestr;
        host::svc::CallbackHooks h = host::svc::callbackHooks();
        h.setControlIds = [&](Long, const void* q) { rejestr = *static_cast<const std::vector<std::pair<std::string, Long>>*>(q); };
        host::svc::ScopedCallbackHooks zakres(h);
        std::string nazwa, tytul, naglowek, okres, proponowany;
        host::test::UiScript s;
        s.in("VAT_27K_1")
            .check([&](Window& w) {
                nazwa = w.prop(Long(0), "NazwaProcedury");
                tytul = w.title();
                naglowek = w.text("?Prompt1");
                okres = w.text("?Prompt8");
                proponowany = w.text("?PON:Miesiac");
                EXPECT_EQ(w.caption("?USButton"), "Urzad Skarbowy");
                EXPECT_EQ(w.caption("?String1"), "Jest");
                EXPECT_EQ(w.caption("?PromptIloscK"), "7. Ilość deklaracji");
                EXPECT_EQ(w.caption("?Prompt34"), "14. Data wypełnienia");
                EXPECT_FALSE(w.id("?UslugiTab") || w.id("?PON:Korekta") || w.id("?PON:Numer"));
            })
            .press("?HelpButton")
            .press("?Cli_Anuluj");
        nowyBufor();
        const auto pomoc = host::erp::editorCalls("POKAZPOMOC").size();
        (void)otworzOkno(1, k.kind);
        const auto wywolania = host::erp::editorCalls("POKAZPOMOC");
        ASSERT_EQ(wywolania.size(), pomoc + 1);
        EXPECT_EQ(wywolania.back().ids, (std::vector<std::string>{"0", "1"}));
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(nazwa, "VAT_27K_1");
        EXPECT_EQ(tytul, k.naglowek);
        EXPECT_EQ(naglowek, k.naglowek);
        EXPECT_EQ(okres, k.okres);
        EXPECT_EQ(proponowany, k.proponowany);
        ASSERT_EQ(rejestr.size(), 106u);
        EXPECT_EQ(rejestr.front(), (std::pair<std::string, Long>{"?TOOLBAR1", 1}));
        EXPECT_EQ(rejestr[103], (std::pair<std::string, Long>{"?Pinezka", 104}));
        EXPECT_EQ(rejestr[104], (std::pair<std::string, Long>{"DownButtonDaneBinarneFEQ:16", 0}));
        EXPECT_EQ(rejestr[105], (std::pair<std::string, Long>{"UpButtonDaneBinarneFEQ:16", 0}));
        // Nothing was saved: the provisional header went with the cancel.
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7698"), 0);
    }
}

// The report and help context of each tab: "Dane" 2, "Dostawy" 3, "Podpis" 6, any other 1 (the
// host's print and help read it; the terminal shows neither).
TEST_F(Vat27KOkno, ContextsOfTheTabs) {
    vat27::Vat27KModel model{vat27::k1, vat27::KindQuarterlyK};
    summary::window::SummaryForm f{vat27::Vat27K1Desc, model};
    std::vector<Long> konteksty;
    host::test::UiScript s;
    s.in("VAT_27K_1");
    for (auto t : {"?OgolneTab", "?DaneTab", "?DostawyTab", "?OswiadczenieTab", "?TabZalaczniki"})
        s.press(t).check([&](Window& w) { konteksty.push_back(model.kontekst(w)); });
    s.press("?Cli_Anuluj");
    nowyBufor();
    host::GLOBALREQUEST() = host::request::Insert;
    (void)f.run();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(konteksty, (std::vector<Long>{1, 2, 3, 6, 1}));
}

// A heading "VAT-27K/k" before every 30 rows and one more after a full last sheet; the headings
// stand between pairs, never between a "Było" row and its "Jest" row.
TEST_F(Vat27KOkno, CorrectionListHeadsASheetEveryThirtyRows) {
    const auto& regula = vat27::sekcjaDostaw(vat27::k1).sheetRule;
    struct Case {
        int wiersze;
        std::vector<std::pair<std::size_t, std::string>> naglowki;  // list row (from 1), text
    } cases[] = {{0, {}},
                 {2, {{1, "VAT-27K/1"}}},
                 {30, {{1, "VAT-27K/1"}, {32, "VAT-27K/2"}}},
                 {32, {{1, "VAT-27K/1"}, {32, "VAT-27K/2"}}},
                 {62, {{1, "VAT-27K/1"}, {32, "VAT-27K/2"}, {63, "VAT-27K/3"}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wiersze);
        summary::WierszeSekcji pary;
        for (int i = 0; i < c.wiersze; ++i) {
            summary::WierszSekcji r;
            r.Jest = i % 2;
            r.Nip = std::to_string(1000 + i / 2);
            pary.add(r);
        }
        const auto lista = vat27::wierszeKorekty(pary, regula);
        ASSERT_EQ(lista.size(), std::size_t(c.wiersze) + c.naglowki.size());
        std::vector<std::pair<std::size_t, std::string>> naglowki;
        for (std::size_t i = 0; i < lista.size(); ++i) {
            if (lista[i].Poziom == 1) {
                naglowki.emplace_back(i + 1, lista[i].Deklaracja);
                EXPECT_TRUE(lista[i].Identyfikator.empty() && lista[i].Nip.empty());
                if (i > 0) {
                    EXPECT_EQ(lista[i - 1].Deklaracja, "Jest");
                }
            } else {
                EXPECT_EQ(lista[i].Identyfikator, "1");
            }
        }
        EXPECT_EQ(naglowki, c.naglowki);
    }
    // The tenth sheet's heading, without leading zeros.
    summary::WierszeSekcji duzo;
    for (int i = 0; i < 300; ++i) duzo.add(summary::WierszSekcji{});
    EXPECT_EQ(vat27::wierszeKorekty(duzo, regula)[9 * 31].Deklaracja, "VAT-27K/10");
}

// Filed A 100, B 50, C 30 for the quarter; now A 120, B 50, D 40: the quarterly computation gives
// the pairs A, D, C under one heading; the status chosen waits for the save, which writes the
// pairs on 1001-1006 and the sheet count in item 6.
TEST_F(Vat27KOkno, QuarterlyCorrectionComputedAndSavedThroughTheWindow) {
    filing();
    // The pairs and the count are what is tested here: the fixture's company files no office's
    // file, so the acceptance's file check stands aside.
    host::ExportOverride<Byte(Long, Short, Short)> bezPliku("ODMOWAAKCEPTACJI", [](Long, Short, Short) { return Byte(0); });
    summary::test::Wywolanie w;
    host::ExportOverride<Oblicz27K> o("OBLICZ_VAT27", usluga(w, {{"111", "Alfa", "120", 1}, {"222", "Beta", "50", 2},
                                                               {"444", "Delta", "40", 4}}));
    nowyBufor();
    // Opened in September 2015: August is being filed, its quarter is still running, and the
    // acceptance asks first.
    host::setToday(host::dayNumber(2015, 9, 10));
    host::svc::pushAnswer(host::ButtonYes, 8098);
    host::test::UiScript s;
    s.in("VAT_27K_1")
        .check([](Window& w) {
            // Opened in September 2015: its quarter.
            EXPECT_EQ(w.text("?PON:Rok"), "2015");
            EXPECT_EQ(w.text("?PON:Miesiac"), "3");
            EXPECT_EQ(w.list("?BrowseDostawy")->rows(), 0u);
            EXPECT_EQ(w.text("?IloscKorekt"), "0");
        })
        .press("?PrzeliczButton")
        .check([](Window& w) {
            EXPECT_EQ(kolumna(w), (std::vector<std::string>{"VAT-27K/1", "Było", "Jest", "Było", "Jest", "Było", "Jest"}));
            EXPECT_EQ(w.cellLevel("?BrowseDostawy", 1, 1), 1);
            EXPECT_EQ(w.cellLevel("?BrowseDostawy", 2, 1), 2);
            EXPECT_EQ(w.cellText("?BrowseDostawy", 3, 2), "Alfa");
            EXPECT_EQ(w.cellText("?BrowseDostawy", 4, 3), "");  // D's "Było" side is empty
            EXPECT_EQ(w.cellText("?BrowseDostawy", 5, 4), "40.00");
            EXPECT_EQ(w.text("?nDostawy"), "160.00");
            EXPECT_EQ(w.text("?nDostawyBylo"), "130.00");
            EXPECT_EQ(w.text("?nDostawyRoznica"), "30.00");
            EXPECT_EQ(w.text("?IloscKorekt"), "1");
            EXPECT_EQ(w.text("?IloscK"), "1");
        })
        .command("select ?sStatus Zaakceptowana")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
            // In the form only, until the save.
            EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 7698"), 0);
        })
        .press("?Cli_Zapisz");
    (void)otworzOkno(1, vat27::KindQuarterlyK);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    EXPECT_EQ(w.kwartalnie, 1);
    EXPECT_EQ(w.okres, 3);
    const Long id = Long(ile("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7698"));
    EXPECT_EQ(tekst(fmt::format("SELECT PON_TypPodatku || '/' || PON_Wersja || '/' || PON_Rok || '/' || PON_Miesiac || '/' || "
                                "PON_Kwartal || '/' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = {}", id)),
              "25/1/2015/3/3/1");
    EXPECT_EQ(pozycje(id), (std::vector<std::string>{"1001 111|Alfa 100.00", "1002 111|Alfa 120.00", "1003 | 0.00",
                                                     "1004 444|Delta 40.00", "1005 333|Gamma 30.00", "1006 | 0.00"}));
    const auto e = elementy(id);
    EXPECT_EQ(e.at(6).opis, "1");
    EXPECT_EQ(e.at(6).kwotaL, "1.00");
    EXPECT_EQ(e.at(6).kwotaM, "1");
}

// A period changed after the computation: the save stops with 2862 and writes nothing until the
// correction is computed again; a year typed before 2015 or a month before July 2015 is lifted.
TEST_F(Vat27KOkno, PeriodChangeWaitsForANewComputation) {
    filing(vat27::KindMonthly, 8);
    filing(vat27::KindMonthly, 9);
    summary::test::Wywolanie w;
    host::ExportOverride<Oblicz27K> o("OBLICZ_VAT27", usluga(w, {{"111", "Alfa", "120", 1}}));
    nowyBufor();
    host::test::UiScript s;
    s.in("VAT_27K_1")
        .check([](Window& w) { EXPECT_EQ(w.text("?PON:Miesiac"), "9"); })
        .type("?PON:Rok", "2014")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?PON:Rok"), "2015");
            EXPECT_EQ(w.text("?PON:Miesiac"), "9");
        })
        .type("?PON:Miesiac", "5")
        .check([](Window& w) { EXPECT_EQ(w.text("?PON:Miesiac"), "7"); })
        .type("?PON:Miesiac", "8")
        .press("?PrzeliczButton")
        .type("?PON:Miesiac", "9")
        .press("?Cli_Zapisz")
        .check([](Window& w) {
            EXPECT_TRUE(w.isOpen());
            EXPECT_NE(pokazano(2862), nullptr);
            EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = 7698"), 0);
            // The rows of the last computation stay shown: A's changed pair, B's and C's gone ones.
            EXPECT_EQ(w.list("?BrowseDostawy")->rows(), 7u);
        })
        .press("?PrzeliczButton")
        .press("?Cli_Zapisz");
    (void)otworzOkno(1, vat27::KindMonthlyK);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(w.okres, 9);
    EXPECT_EQ(w.kwartalnie, 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7698 AND PON_Miesiac = 9 AND PON_TypPodatku = 27"), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7698"), 1);
}

// A stored quarterly correction opened by the dispatcher from the declaration list: its rows under
// their heading, its period fixed; a receipt of status 200 approves the accepted correction and
// saves it at once.
TEST_F(Vat27KOkno, DispatcherOpensAStoredCorrectionWhoseReceiptApprovesAndSavesIt) {
    filing();
    const Long id = zlozona(vat27::GidTypK, vat27::KindQuarterlyK, 2015, 3, 1, {{"111", "Alfa", "100", 1}, {"111", "Alfa", "120", 1}});
    host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, "
                         "POE_Opis) VALUES (7698, 1, ?, 161, 161, 'RefId', 'REF-1')",
                         {std::int64_t(id)});
    host::ExportOverride<vat7::PobierzUpoSig> upo(vat7::PobierzUpoNazwa, [](std::string ref, Long, vatxml::GRUPO* g) {
        EXPECT_EQ(host::CLIP(ref), "REF-1");
        *g = vatxml::GRUPO{};
        g->sStatus = "200";
    });
    const auto status = [id] { return ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)); };
    wczytajNaglowek(id);
    std::string tytul;
    host::test::UiScript s;
    s.in("VAT_27K_1")
        .check([&](Window& w) {
            tytul = w.title();
            EXPECT_EQ(kolumna(w), (std::vector<std::string>{"VAT-27K/1", "Było", "Jest"}));
            EXPECT_EQ(w.text("?nDostawyRoznica"), "20.00");
            EXPECT_EQ(w.text("?Prompt1"), "Informacja VAT-27K za kwartał:");
            EXPECT_FALSE(w.enabled("?PON:Miesiac"));
            EXPECT_TRUE(w.enabled("?PobierzUPO"));
        })
        .press("?PobierzUPO")
        .check([&](Window& w) {
            EXPECT_EQ(w.text("?sStatus"), "Zatwierdzona");
            EXPECT_EQ(status(), 2);
        })
        .close();
    host::GLOBALREQUEST() = host::request::Change;
    host::bind<void()>("VAT_7")();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(tytul, "Informacja VAT-27K za kwartał:");
    EXPECT_EQ(status(), 2);
    EXPECT_EQ(pozycje(id), (std::vector<std::string>{"1001 111|Alfa 100.00", "1002 111|Alfa 120.00"}));
}

// The XML file of a stored correction through the VAT-27 writer: the row of each pair as it is now
// ("Jest") is a group of the file, also past the 60 rows of the first stored sheet (the list heads
// a sheet every 30 rows, the store starts its second sheet at row 61).
TEST_F(Vat27KOkno, StoredCorrectionExportsEveryRowToXml) {
    std::vector<DostawaK> zlozone, teraz;
    for (int i = 1; i <= 31; ++i) {
        zlozone.push_back({std::to_string(5200000000LL + i), "Nabywca " + std::to_string(i), "100", Long(i)});
        teraz.push_back({std::to_string(5200000000LL + i), "Nabywca " + std::to_string(i), "101", Long(i)});
    }
    zlozona(vat27::GidTyp, vat27::KindQuarterly, 2015, 3, 1, zlozone);
    summary::test::Wywolanie w;
    host::ExportOverride<Oblicz27K> o("OBLICZ_VAT27", usluga(w, teraz));
    auto f = nowa(vat27::k1, 2015, 3, vat27::KindQuarterlyK);
    f->RodzajPodatnika = 1;
    f->UrzadKod = "1471";
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(f->IloscKorekt, 3);  // 62 rows: INT(62 / 30) + 1
    // The list heads its sheets at rows 1, 32 and 63 while the store numbers a sheet every 60 rows.
    std::vector<std::size_t> naglowki;
    const auto lista = vat27::wierszeKorekty(f->sekcja('C').detale, vat27::sekcjaDostaw(vat27::k1).sheetRule);
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i].Poziom == 1) naglowki.push_back(i + 1);
    EXPECT_EQ(naglowki, (std::vector<std::size_t>{1, 32, 63}));
    const Long id = zapisz(*f);
    EXPECT_EQ(ile(fmt::format("SELECT POE_SubPozycja FROM HYK.PodElem WHERE POE_GIDNumer = {} AND POE_GIDLp = 1060", id)), 1);
    EXPECT_EQ(ile(fmt::format("SELECT POE_SubPozycja FROM HYK.PodElem WHERE POE_GIDNumer = {} AND POE_GIDLp = 1061", id)), 2);
    EXPECT_EQ(elementy(id).at(6).opis, "3");
    host::SystemLogClass log;
    log.Start();
    const std::string xml =
        host::bind<std::string(Long, Byte, Long*, host::SystemLogClass*)>("EKSPORTXMLVAT7")(id, 1, nullptr, &log);
    ASSERT_FALSE(xml.empty()) << host::svc::renderLog(log);
    std::size_t grup = 0;
    for (auto i = xml.find("<Grupa_C"); i != std::string::npos; i = xml.find("<Grupa_C", i + 1)) ++grup;
    EXPECT_EQ(grup, 31u) << xml;
    EXPECT_NE(xml.find("5200000031"), std::string::npos);   // stored as row 62, on the second sheet
    EXPECT_NE(xml.find("101"), std::string::npos);
}

// A computation that finds the filed state: no rows, one sheet, a save of the header alone.
TEST_F(Vat27KOkno, NothingChangedGivesNoRowsAndOneSheet) {
    filing();
    summary::test::Wywolanie w;
    host::ExportOverride<Oblicz27K> o("OBLICZ_VAT27", usluga(w, {{"111", "Alfa", "100", 1}, {"222", "Beta", "50", 2},
                                                                {"333", "Gamma", "30", 3}}));
    auto f = nowa(vat27::k1, 2015, 3, vat27::KindQuarterlyK);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(f->sekcja('C').detale.records(), 0u);
    EXPECT_EQ(f->IloscKorekt, 1);
    const Long id = zapisz(*f);
    EXPECT_TRUE(pozycje(id).empty());
    EXPECT_EQ(elementy(id).at(6).opis, "1");
}

// A quarterly and a monthly correction of one period exclude each other (named, nothing computed):
// a monthly one of August meets a quarterly one of the third quarter, a quarterly one meets a
// monthly one of any month of its quarter; a cancelled one, or one of another quarter, does not.
TEST_F(Vat27KOkno, QuarterlyAndMonthlyCorrectionsOfOnePeriodExcludeEachOther) {
    filing();
    for (Short m : {7, 8, 9}) filing(vat27::KindMonthly, m);
    struct Case {
        Short kind, okres;            // the new correction
        Short innyKind, innyOkres;    // a stored one of the other periodicity
        int status;
        bool odmowa;
    } cases[] = {{vat27::KindMonthlyK, 8, vat27::KindQuarterlyK, 3, 0, true},
                 {vat27::KindQuarterlyK, 3, vat27::KindMonthlyK, 9, 1, true},
                 {vat27::KindQuarterlyK, 3, vat27::KindMonthlyK, 7, 3, false},
                 {vat27::KindMonthlyK, 7, vat27::KindQuarterlyK, 4, 0, false}};
    summary::test::Wywolanie w;
    host::ExportOverride<Oblicz27K> o("OBLICZ_VAT27", usluga(w, {{"111", "Alfa", "120", 1}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.okres));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7698");
        host::svc::clearShownMessages();
        naglowek(vat27::GidTypK, c.innyKind, 2015, c.innyOkres, c.status, 1);
        w.ile = 0;
        auto f = nowa(vat27::k1, 2015, c.okres, c.kind);
        EXPECT_EQ(f->ObliczFormularz(), c.odmowa ? Step::Refused : Step::GoOn);
        EXPECT_EQ(pokazano(2861) != nullptr, c.odmowa);
        EXPECT_EQ(w.ile, c.odmowa ? 0 : 1);
    }
}

// An accepted correction goes back to "Bufor" only while no later correction of its kind and period
// lives (8451); a cancelled later one does not count.
TEST_F(Vat27KOkno, LaterCorrectionKeepsAnAcceptedOneOutOfBufor) {
    filing();
    const Long id = zlozona(vat27::GidTypK, vat27::KindQuarterlyK, 2015, 3, 1, {{"111", "Alfa", "100", 1}, {"111", "Alfa", "120", 1}});
    const Long pozniejsza = naglowek(vat27::GidTypK, vat27::KindQuarterlyK, 2015, 3, 0, 1, 2);
    const auto status = [id] { return ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)); };
    for (int pozniejszejStatus : {0, 3}) {
        SCOPED_TRACE(pozniejszejStatus);
        ustawStatus(pozniejsza, pozniejszejStatus);
        host::svc::clearShownMessages();
        wczytajNaglowek(id);
        const bool odmowa = pozniejszejStatus != 3;
        host::test::UiScript s;
        s.in("VAT_27K_1")
            .command("select ?sStatus Bufor")
            .check([odmowa](Window& w) { EXPECT_EQ(w.text("?sStatus"), odmowa ? "Zaakceptowana" : "Bufor"); })
            .press("?Cli_Zapisz");
        (void)otworzOkno(host::request::Change, vat27::KindQuarterlyK);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(pokazano(8451) != nullptr, odmowa);
        EXPECT_EQ(status(), odmowa ? 1 : 0);
        ustawStatus(id, 1);
    }
}

}  // namespace
