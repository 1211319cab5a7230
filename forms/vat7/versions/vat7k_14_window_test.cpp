// The VAT-7K (14) window on the family form shell: opened from the declarations list for a
// quarter, its own control order and labels, and a quarter computed and saved through it.
#include "engine/vatlist/VatLista.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/window_data.h"
#include "host/ui/ribbon.h"
#include "host/ui/window_manager.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

using host::ui::Window;

class Vat7K14Okno : public vat7::test::FormTest {
protected:
    void SetUp() override {
        wersja = &vat7k::v14;
        rok = 2021;
        miesiac = 1;
        FormTest::SetUp();
    }
    // A quarter computed and saved headless by the engine; its id.
    Long kwartal(Short r, Short k) {
        rok = r;
        miesiac = k;
        f = std::make_unique<vat7::FormData>(vat7k::v14, rok, miesiac);
        nowa();
        f->PrzygotujNowa = true;
        EXPECT_EQ(f->PrzygotujNowaDeklaracje(), vat7::Step::GoOn);
        EXPECT_EQ(f->ObliczFormularz(), vat7::Step::GoOn);
        return zapisz();
    }
    static std::map<Short, std::string> kwoty(Long id) {
        std::map<Short, std::string> m;
        for (auto& [lp, e] : elementy(id)) m[lp] = e.second;
        return m;
    }
    // A stored declaration into the PodNag buffer, as the list hands it to the form.
    static void wBuforze(Long id) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = 7696;
        p.GIDNumer = id;
        ASSERT_EQ(host::db::GET<PodNag>(), 0);
    }
    Short uruchom7k() { return host::bind<Short(Short&, Short&)>("VAT_7K_14")(rok, miesiac); }
    // An accepted quarterly (or monthly) declaration into the buffer, to be opened for change.
    void zaakceptowanaDoZmiany(Long id, bool kwartalna) {
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = " + std::to_string(id));
        if (kwartalna) wBuforze(id);
        else czytaj(id);
        host::GLOBALREQUEST() = 2;
    }
    static Long ostatnia() { return Long(ile("SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7696")); }
    // A stored quarter of VAT-7K (14), or a month of VAT-7 (20), opened for view: the steps given,
    // then the window closed.
    void dlaPodgladu(bool kwartalna, const std::function<void(host::test::UiScript&)>& kroki) {
        if (kwartalna) wBuforze(kwartal(2021, 1));
        else czytaj(zapisana(2021, 3));
        miesiac = kwartalna ? Short(1) : Short(3);
        host::GLOBALREQUEST() = 6;
        host::test::UiScript s;
        s.in(kwartalna ? "VAT_7K_14" : "VAT_7_20");
        kroki(s);
        s.close();
        EXPECT_EQ(kwartalna ? uruchom7k() : uruchom(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
};

// The list with VAT-7K chosen offers "VAT7K14"; the dispatcher opens the quarterly window for the
// proposed quarter; compute and save there store the same boxes as the engine computes headless.
TEST_F(Vat7K14Okno, ListOpensTheQuarterWhichIsComputedAndSaved) {
    host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7696");
    const Long przed = Long(ile("SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag"));
    host::test::UiScript s;
    s.in("Deklaracje").select("?sTypDeklaracji", 2).command("menu VAT7K14");
    s.in("VAT_7K_14")
        .check([](Window& w) {
            EXPECT_EQ(w.title(), "Deklaracja VAT-7K (14)");
            EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7K_14");
            // Today is 12 April 2021: the proposed period is the first quarter.
            EXPECT_EQ(w.text("?PON:Rok"), "2021");
            EXPECT_EQ(w.text("?PON:Miesiac"), "1");
            EXPECT_EQ(host::db::buf<PodNag>().GIDTyp, 7696);
        })
        .press("?PrzeliczButton")
        .press("?Cli_Zapisz");
    s.in("Deklaracje").close();
    ::VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    const Long id = ostatnia();
    ASSERT_GT(id, przed);
    EXPECT_EQ(tekst("SELECT PON_TypPodatku || ':' || PON_Rok || ':' || PON_Miesiac || ':' || PON_Wersja FROM HYK.PodNag "
                    "WHERE PON_GIDTyp = 7696 AND PON_GIDNumer = " + std::to_string(id)),
              "15:2021:1:14");
    const auto okno = kwoty(id);
    const Long wzor = kwartal(2021, 1);
    EXPECT_FALSE(okno.empty());
    EXPECT_EQ(okno, kwoty(wzor));
}

// Quarters through the export: the period shown as the quarter (box 4 too), one digit.
TEST_F(Vat7K14Okno, ExportShowsTheQuarter) {
    for (Short k : {1, 4}) {
        wBuforze(kwartal(2020, k));
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        s.in("VAT_7K_14").check([k](Window& w) {
            EXPECT_EQ(w.title(), "Deklaracja VAT-7K (14)");
            EXPECT_EQ(w.text("?PON:Miesiac"), std::to_string(k));
            EXPECT_EQ(host::db::buf<PodNag>().Miesiac, k);
        }).close();
        EXPECT_EQ(uruchom7k(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
}

// The control registry of the quarterly window: its own order and nine labels of its own.
TEST_F(Vat7K14Okno, ControlRegistryInTheQuarterlyOrder) {
    wBuforze(kwartal(2021, 1));
    host::GLOBALREQUEST() = 6;
    vat7::test::KolejkaKontrolek rejestr;
    const auto& kolejka = rejestr.wpisy;
    host::test::UiScript s;
    s.in("VAT_7K_14").check([](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7K_14");
        EXPECT_EQ(w.prop(Long(0), "Nazwa"), "");
        EXPECT_EQ(w.parent("?Option195:Radio1"), w.id("?VAT7:Liczba_195"));
        EXPECT_EQ(w.parent("?VAT7:Liczba_98"), w.id("?Tab2"));
        EXPECT_EQ(w.parent("?bqWierzyciel"), w.id("?VatZDTab"));
        EXPECT_EQ(w.parent("?Pinezka"), 0);
    }).close();
    EXPECT_EQ(uruchom7k(), 0);
    ASSERT_EQ(kolejka.size(), 384u);
    const std::pair<Long, const char*> oczekiwane[] = {
        {1, "?TOOLBAR1"},           {14, "?PobierzUPO"},         {15, "?Pinezka"},
        {16, "?CurrentTab"},        {71, "?Option1:Radio2"},     {72, "?String101"},
        {73, "?String100"},         {74, "?VAT7:Tekst_160"},     {75, "?VAT7:Tekst_9"},
        {76, "?String7"},           {77, "?VAT7:Tekst_7"},       {80, "?VAT7:Tekst_157"},
        {81, "?VAT7:Tekst_158"},    {89, "?Prompt64:8"},         {90, "?Prompt120"},
        {91, "?Prompt121"},         {109, "?Prompt64:9b"},       {118, "?Prompt217c"},
        {124, "?Prompt218d"},       {166, "?Prompt258:6b"},      {172, "?Prompt160"},
        {173, "?Prompt160:2"},      {241, "?Prompt78"},          {242, "?VAT7:Liczba_98"},
        {275, "?Tab3"},             {279, "?Option195:Radio1"},  {280, "?Option195:Radio2"},
        {293, "?BrowseQueue"},      {294, "?Platnosc:Change"},   {295, "?Platnosc:Delete"},
        {296, "?PopupButton"},      {307, "?BRW7::TotalWorking"}, {332, "?GroupZDKorektaVat"},
        {346, "?btnWZDPodgladPlat"}, {347, "?btnWZDDelete"},      {348, "?PromptPodsumowanie"},
        {349, "?bqWierzyciel"},     {350, "?bqWierzycielSumy"},  {351, "?BrowseQueueEIPRegion"},
        {363, "?sZDStatus"},        {376, "?Cli_Zapisz"},        {378, "?PrzeliczButton"},
        {379, "?ReadOnlyMode"},     {382, "?Przeslona:3"},
    };
    for (auto [n, label] : oczekiwane) EXPECT_EQ(kolejka[std::size_t(n - 1)], (std::pair<std::string, Long>{label, n}));
    EXPECT_EQ(kolejka[382].first, "DownButtonDaneBinarneFEQ:18");
    EXPECT_EQ(kolejka[383].first, "UpButtonDaneBinarneFEQ:18");
}

// The shell sets the availability of the VAT-ZD notice radios under their quarterly labels:
// open in "Bufor", disabled once the declaration has left it.
TEST_F(Vat7K14Okno, NoticeRadiosFollowTheStatusUnderTheirQuarterlyLabels) {
    for (int status : {0, 1}) {
        const Long id = kwartal(2021, 1);
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = " + std::to_string(status) +
                          " WHERE PON_GIDTyp = 7696 AND PON_GIDNumer = " + std::to_string(id));
        wBuforze(id);
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        s.in("VAT_7K_14").check([status](Window& w) {
            for (auto c : {"?Option195:Radio1", "?Option195:Radio2", "?VAT7:Liczba_195"})
                EXPECT_EQ(w.enabled(c), status == 0) << c << " status " << status;
        }).close();
        EXPECT_EQ(uruchom7k(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
}

// An accepted VAT-ZD notice locks its radios on a declaration still in "Bufor": only the shell's
// VAT-ZD status routine disables them there, under the labels of the quarterly window; the
// quarterly form leaves the option group of box 195 itself enabled. The status chosen is a change
// the closing asks about; the answer "no" leaves it unsaved.
TEST_F(Vat7K14Okno, AcceptedNoticeLocksTheQuarterlyRadios) {
    wBuforze(kwartal(2021, 1));
    host::GLOBALREQUEST() = 2;
    host::svc::pushAnswer(host::ButtonNo, 1213);
    host::test::UiScript s;
    s.in("VAT_7K_14")
        .check([](Window& w) { EXPECT_TRUE(w.enabled("?Option195:Radio1")); })
        .select("?CurrentTab", 10).select("?sZDStatus", 2)
        .check([](Window& w) {
            for (auto c : {"?Option195:Radio1", "?Option195:Radio2"}) EXPECT_FALSE(w.enabled(c)) << c;
            EXPECT_TRUE(w.enabled("?VAT7:Liczba_195"));
        })
        .close();
    EXPECT_EQ(uruchom7k(), 0);
    EXPECT_EQ(s.pending(), 0u);
}

// The monthly labels are gone from the quarterly window; the shell finds the renamed ones.
TEST(Vat7K14Window, RenamedLabelsAndListFormats) {
    const auto& w = *vat7k::v14.window;
    const std::pair<const char*, const char*> nazwy[] = {
        {"?BRW13::TotalWorking", "?BRW7::TotalWorking"}, {"?TAB3", "?Tab3"},
        {"?Option71:Radio1", "?Option195:Radio1"},       {"?Option71:Radio2", "?Option195:Radio2"},
        {"?Prompt160:2a", "?Prompt160"},                 {"?Prompt160:2b", "?Prompt160:2"},
        {"?Prompt217b", "?Prompt217c"},                  {"?Prompt258", "?Prompt258:6b"},
        {"?Prompt64:11", "?Prompt64:9b"},                {"?Pinezka", "?Pinezka"},
    };
    const auto c = vat7::controlsOf(w);
    for (auto [g20, k14] : nazwy) {
        EXPECT_EQ(vat7::labelOf(w, g20), k14);
        EXPECT_EQ(vat7::labelOf(*vat7::v20.window, g20), g20);
        const bool stara = std::any_of(c.begin(), c.end(), [&](auto& x) { return x.label == g20; });
        EXPECT_EQ(stara, std::string_view(g20) == k14) << g20;
    }
    EXPECT_NE(vat7::listFormatOf(w, "?List").find("~Kwota DT~@n-21.2@"), std::string::npos);
    EXPECT_EQ(vat7::listFormatOf(w, "?BrowseQueue"), vat7::listFormatOf(*vat7::v20.window, "?BrowseQueue"));
    EXPECT_EQ(vat7::windowDefOf(vat7k::v14).name, "VAT_7K_14");
}

// The quarterly dispatch differs from the monthly one in these rows only (label, event): the
// help's texts, box 153 and 152 gaining their handlers, box 96 only recalculating, the rounding
// boxes but 116 not recalculating on a new selection, the refund boxes 97, 151, 140 checking the
// split, no handler for box 195 and no key handler of the payments list.
TEST(Vat7K14Window, DispatchDiffersFromTheMonthlyInTheseRows) {
    using namespace vat7::zdarzenie;
    using vat7::test::wierszDyspozycji;
    const auto k = vat7::test::dyspozycjaOkna(*vat7k::v14.window);
    const auto rozne = vat7::test::rozneWierszeDyspozycji(*vat7::v20.window, *vat7k::v14.window);
    const auto n = wierszDyspozycji;
    EXPECT_EQ(rozne, (std::set<std::string>{
                         n("?HelpButton", Akceptacja), n("?VAT7:Liczba_153", Akceptacja),
                         n("?VAT7:Liczba_96", Akceptacja), n("?VAT7:Liczba_122", NowyWybor),
                         n("?VAT7:Liczba_29", NowyWybor), n("?VAT7:Liczba_118", NowyWybor),
                         n("?VAT7:Liczba_93", NowyWybor), n("?VAT7:Liczba_97", Akceptacja),
                         n("?VAT7:Liczba_151", Akceptacja), n("?VAT7:Liczba_140", Akceptacja),
                         n("?VAT7:Liczba_97", NowyWybor), n("?VAT7:Liczba_151", NowyWybor),
                         n("?VAT7:Liczba_140", NowyWybor), n("?VAT7:Liczba_152", Akceptacja),
                         n("?VAT7:Liczba_195", Akceptacja)}));
    EXPECT_FALSE(k.count(n("?VAT7:Liczba_195", Akceptacja)));
    EXPECT_TRUE(k.at(n("?VAT7:Liczba_97", Akceptacja)).skipInPass);
    EXPECT_FALSE(k.at(n("?VAT7:Liczba_153", Akceptacja)).skipInPass);
    EXPECT_TRUE(k.count(n("?VAT7:Liczba_116", NowyWybor)));
}

// With the ribbon off the tool bar shows: the quarterly window's print and mail buttons read
// "Wydruk" and "Wysłanie wydruku pocztą", each with its arrow "Wybierz wydruk", and its period,
// number, ratio and posting fields carry their tool-tips; the monthly window keeps "Drukuj" and
// "Wyslij" with an unnamed mail arrow, and no such tips.
TEST_F(Vat7K14Okno, ToolBarCaptionsAndFieldTips) {
    struct Przypadek {
        bool kwartalna;
        const char* procedura;
        std::vector<std::string> napisy, podpowiedzi;
    };
    const Przypadek przypadki[] = {
        {true,
         "VAT_7K_14",
         {"Wydruk", "Wybierz wydruk", "Wysłanie wydruku pocztą", "Wybierz wydruk"},
         {"rok deklaracji", "miesiąc deklaracji", "Numer w ramach roku", "Czy wskaźnik struktury jest szacunkowy",
          "Wskaźnik struktury sprzedaży w procentach", "Dziennik księgowań",
          "Czy zablokować możliwość księgowania dokumentu"}},
        {false, "VAT_7_20", {"Drukuj", "Wybierz wydruk", "Wyslij", ""}, {"", "", "", "", "", "", ""}},
    };
    for (const auto& c : przypadki) {
        dlaPodgladu(c.kwartalna, [&](host::test::UiScript& s) { s.check([&](Window& w) {
            EXPECT_FALSE(w.hidden("?TOOLBAR1")) << c.procedura;
            std::vector<std::string> napisy, podpowiedzi;
            for (auto k : {"?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck"}) napisy.push_back(w.text(k));
            for (auto k : {"?PON:Rok", "?PON:Miesiac", "?PON:Numer", "?PON:Szacunkowy", "?PON:StrukturaSprzedazy",
                           "?PON:Dziennik", "?PON:NieKsiegowac"})
                podpowiedzi.push_back(w.tip(k));
            EXPECT_EQ(napisy, c.napisy) << c.procedura;
            EXPECT_EQ(podpowiedzi, c.podpowiedzi) << c.procedura;
        }); });
    }
}

// The VAT-ZD positions list of the quarterly window: its own column widths with every header centred
// (the taxpayer's columns too), under the groups of the monthly list; the monthly window keeps its
// narrower columns with the taxpayer's headers on the left.
TEST_F(Vat7K14Okno, VatZdPositionsInTheQuarterlyColumns) {
    struct Przypadek {
        bool kwartalna;
        const char* procedura;
        std::vector<int> szerokosci;  // columns 2 to 8 and 11
        char naglowekAkronimu;
    };
    const Przypadek przypadki[] = {
        {true, "VAT_7K_14", {20, 60, 60, 50, 60, 60, 60, 60}, 'C'},
        {false, "VAT_7_20", {10, 55, 55, 40, 50, 50, 49, 50}, 'L'},
    };
    for (const auto& c : przypadki) {
        dlaPodgladu(c.kwartalna, [&](host::test::UiScript& s) { s.press("?VatZDTab").check([&](Window& w) {
            const auto format = w.listFormat("?bqWierzyciel");
            ASSERT_TRUE(format) << c.procedura;
            ASSERT_EQ(format->columns.size(), 21u) << c.procedura;
            std::vector<int> szerokosci;
            for (std::size_t k : {1, 2, 3, 4, 5, 6, 7, 10}) szerokosci.push_back(format->columns[k].width);
            EXPECT_EQ(szerokosci, c.szerokosci) << c.procedura;
            EXPECT_EQ(format->columns[2].header, "Akronim");
            EXPECT_EQ(format->columns[2].headerJustify, c.naglowekAkronimu) << c.procedura;
            EXPECT_EQ(format->columns[3].headerJustify, c.naglowekAkronimu) << c.procedura;
            EXPECT_NE(format->text().find("]|M~Podatnik~"), std::string::npos) << c.procedura;
        }); });
    }
}

// The help of the quarterly window opens with "1", "0", the monthly one's with "0", "1".
TEST_F(Vat7K14Okno, HelpOpensWithTheQuarterlyTexts) {
    std::vector<std::string> wywolania;
    host::ExportOverride<void(std::string, std::string)> pomoc(
        "POKAZPOMOC", [&](std::string a, std::string b) { wywolania.push_back(a + "," + b); });
    wBuforze(kwartal(2021, 1));
    host::GLOBALREQUEST() = 6;
    {
        host::test::UiScript s;
        s.in("VAT_7K_14").press("?HelpButton").close();
        EXPECT_EQ(uruchom7k(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
    czytaj(zapisana(2021, 3));
    host::GLOBALREQUEST() = 6;
    {
        host::test::UiScript s;
        s.in("VAT_7_20").press("?HelpButton").close();
        EXPECT_EQ(uruchom(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
    EXPECT_EQ(wywolania, (std::vector<std::string>{"1,0", "0,1"}));
}

// A refund whose term boxes do not add up: after box 56 (item 97) is accepted the quarterly window
// selects the chosen term's box; the monthly window leaves the check to the status change.
TEST_F(Vat7K14Okno, RefundSplitIsCheckedAfterBox56) {
    for (const bool kwartalna : {true, false}) {
        const Long id = kwartalna ? kwartal(2021, 1) : zapisana(2021, 3);
        const std::string ten = " AND POE_GIDNumer = " + std::to_string(id);
        // Box 55 (item 96) carries the surplus of box 56 (item 97) through the recalculation.
        host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 1000 WHERE POE_GIDLp IN (96, 97)" + ten);
        host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 500 WHERE POE_GIDLp = 98" + ten);
        host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 300 WHERE POE_GIDLp = 147" + ten);
        host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 3 WHERE POE_GIDLp = 154" + ten);
        if (kwartalna) wBuforze(id);
        else czytaj(id);
        host::GLOBALREQUEST() = 2;
        host::svc::pushAnswer(host::ButtonNo, 1213);
        host::test::UiScript s;
        s.in(kwartalna ? "VAT_7K_14" : "VAT_7_20")
            .select("?CurrentTab", 3)
            .check([](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_98"), "500.00");
                EXPECT_EQ(w.text("?VAT7:Liczba_147"), "300.00");
                w.select("?VAT7:Liczba_97");
            })
            .type("?VAT7:Liczba_97", "1000")
            .check([&](Window& w) {
                EXPECT_EQ(w.focus() == w.id("?VAT7:Liczba_147"), kwartalna) << kwartalna;
            })
            .close();
        EXPECT_EQ(kwartalna ? uruchom7k() : uruchom(), 0);
        EXPECT_EQ(s.pending(), 0u);
        host::svc::scriptedAnswers().clear();
    }
}

// Steps of the quarterly window that differ from the monthly one, as data of the record: a view
// leaves the status list enabled; the taxpayer kind switches the "PESEL" label too; the posting
// controls open without a journal (the loose gate), but the whole availability does not run that
// step: the "Nie księguj" switch does.
TEST_F(Vat7K14Okno, ViewPeselAndPostingStepsOfTheQuarterlyWindow) {
    const Long id = kwartal(2021, 1);
    wBuforze(id);
    host::GLOBALREQUEST() = 6;
    {
        host::test::UiScript s;
        s.in("VAT_7K_14").check([](Window& w) { EXPECT_TRUE(w.enabled("?sStatus")); }).close();
        EXPECT_EQ(uruchom7k(), 0);
    }
    czytaj(zapisana(2021, 3));
    host::GLOBALREQUEST() = 6;
    {
        host::test::UiScript s;
        s.in("VAT_7_20").check([](Window& w) { EXPECT_FALSE(w.enabled("?sStatus")); }).close();
        EXPECT_EQ(uruchom(), 0);
    }
    for (const std::string rodzaj : {"1", "2"}) {
        host::db::execRaw("UPDATE HYK.PodElem SET POE_Opis = '" + rodzaj + "' WHERE POE_GIDLp = 6 AND POE_GIDNumer = " +
                          std::to_string(id));
        wBuforze(id);
        miesiac = 1;  // the stored quarter: a form opened on a stored declaration takes no other period
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        s.in("VAT_7K_14").check([&](Window& w) { EXPECT_EQ(w.enabled("?String100"), rodzaj == "2") << rodzaj; }).close();
        host::svc::pushAnswer(host::ButtonNo, 1213);
        EXPECT_EQ(uruchom7k(), 0);
        host::svc::scriptedAnswers().clear();
    }
    // Neither accepted declaration has a journal: the switch opens the quarterly posting controls only.
    for (const bool kwartalna : {true, false}) {
        zaakceptowanaDoZmiany(kwartalna ? id : zapisana(2021, 3), kwartalna);
        miesiac = kwartalna ? Short(1) : Short(3);
        host::test::UiScript s;
        s.in(kwartalna ? "VAT_7K_14" : "VAT_7_20")
            .select("?CurrentTab", 6)
            // The posting list's refresh runs the posting step; the quarterly one opens without a journal.
            .check([&](Window& w) { EXPECT_EQ(w.enabled("?KsiegujButton"), kwartalna); })
            .press("?PON:NieKsiegowac")
            .press("?PON:NieKsiegowac")
            .check([&](Window& w) {
                for (auto c : {"?KsiegujButton", "?Change"}) EXPECT_EQ(w.enabled(c), kwartalna) << c;
                EXPECT_TRUE(w.enabled("?sSchemat"));
            })
            .close();
        host::svc::pushAnswer(host::ButtonNo, 1213);
        EXPECT_EQ(kwartalna ? uruchom7k() : uruchom(), 0);
        EXPECT_EQ(s.pending(), 0u);
        host::svc::scriptedAnswers().clear();
    }
}

// Under the save lock the quarterly posting step still opens the posting controls (posting a locked,
// accepted declaration is its normal use); the monthly one keeps them closed.
TEST_F(Vat7K14Okno, PostingStepUnderTheSaveLock) {
    for (const bool kwartalna : {true, false}) {
        zaakceptowanaDoZmiany(kwartalna ? kwartal(2021, 1) : zapisana(2021, 3), kwartalna);
        host::test::UiScript s;
        s.in(kwartalna ? "VAT_7K_14" : "VAT_7_20")
            .press("?ReadOnlyMode")
            .select("?CurrentTab", 6)
            .check([&](Window& w) {
                SCOPED_TRACE(kwartalna ? "VAT-7K" : "VAT-7");
                EXPECT_FALSE(w.enabled("?Cli_Zapisz"));  // the lock is on
                for (auto c : {"?KsiegujButton", "?Insert"}) EXPECT_EQ(w.enabled(c), kwartalna) << c;
            })
            .close();
        EXPECT_EQ(kwartalna ? uruchom7k() : uruchom(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
}

// What the quarterly form hands to its print and its ribbon, and its settlements popup: the annex
// variable "VatZDGIDNumer" with flag 1, the quarter as "PONMiesiac"; "Wydruk" and "Wysłanie wydruku
// pocztą" on the ribbon; "KOMPCZ" listed also without partial settlements and then disabled.
TEST_F(Vat7K14Okno, PrintRibbonAndSettlementsPopupOfTheQuarter) {
    const Long id = kwartal(2021, 2);
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = " + std::to_string(id));
    host::OVTRIBBONMGR().reset();
    host::G_DONTUSERIBBON = 0;
    wBuforze(id);
    {
        host::GLOBALREQUEST() = 6;
        host::test::UiScript s;
        vat7::Vat7Form f{vat7k::v14, rok, miesiac};
        s.in("VAT_7K_14").check([&](Window&) {
            auto zakladki = host::OVTRIBBONMGR().tabs();
            ASSERT_EQ(zakladki.size(), 1u);
            std::vector<std::string> napisy;
            for (auto& p : zakladki[0].groups[0].items) napisy.push_back(p.caption);
            EXPECT_EQ(napisy, (std::vector<std::string>{"Wydruk", "Wysłanie wydruku pocztą", "Rysuj wykres", "Wykonanie raportu",
                                                         "Poprzednia pozycja z listy", "Następna pozycja z listy", "",
                                                         "Korekty w rejestrze VAT", "Pomoc"}));
            f.chrom.wydruk.Drukuj(0);
            std::map<std::string, std::string> zmienne;
            for (auto& z : f.chrom.wydruk.POPRINTMANAGER->variables) zmienne[z.name] = z.value + "/" + std::to_string(z.flag);
            EXPECT_EQ(zmienne.count("VATZDGIDNumer"), 0u);
            EXPECT_EQ(zmienne["VatZDGIDNumer"], std::to_string(f.d.VATZD.GIDNUMER) + "/1");
            EXPECT_EQ(zmienne["PONMiesiac"], "2/1");
            for (const Byte czesciowe : {1, 0}) {
                host::Grupa_konfiguracji().RozliczeniaCzesciowe = czesciowe;
                const auto menu = f.popupRozliczen.BuildMenu();
                const auto* kompcz = menu.byName("KOMPCZ");
                ASSERT_TRUE(kompcz) << int(czesciowe);
                EXPECT_EQ(kompcz->enabled, czesciowe != 0);
                EXPECT_FALSE(menu.byName("ROZ")->enabled);  // no payment lines
            }
        });
        s.close();
        EXPECT_EQ(f.run(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
    host::Grupa_konfiguracji().RozliczeniaCzesciowe = 1;
    EXPECT_TRUE(host::OVTRIBBONMGR().tabs().empty());
}

}  // namespace
