// The chrome of the form: what the print, analysis and graph buttons hand to their reports, the
// draft saved before a print, the ribbon tab, the resizer and the split bar, the pre-posting list's
// context menu and keys.
#include <tuple>

#include <fmt/format.h>

#include "forms/vat7/window/form_test.h"
#include "host/db/schema/posting.h"
#include "host/erp/attachments.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/translator.h"
#include "host/ui/ribbon.h"
#include "host/ui/toolbar_ribbon.h"
#include "host/ui/window_manager.h"

namespace {

using namespace vat7;
using namespace vat7::test;
using host::ui::Window;

class ChromeTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        host::OVTRIBBONMGR().reset();
        host::erp::resetAttachments();
        host::svc::clearShownMessages();
        host::ui::clearUiActions();
    }
    // The stored declaration opened in a form this test holds, so that the steps can look at its
    // objects.
    void okno(Long id, std::function<void(host::test::UiScript&, Vat7Form&)> kroki, Long zadanie = 2) {
        czytaj(id);
        host::GLOBALREQUEST() = zadanie;
        host::test::UiScript s;
        s.in("VAT_7_20");
        Vat7Form f{v20, rok, miesiac};
        kroki(s, f);
        EXPECT_EQ(f.run(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
    static void status(Long id, int s) {
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = ? WHERE PON_GIDNumer = ?", {std::int64_t{s}, std::int64_t{id}});
    }
    static std::vector<std::string> wydruki() {
        std::vector<std::string> r;
        for (auto& a : host::ui::uiActions())
            if (a.starts_with("print ") || a.starts_with("mail ")) r.push_back(a);
        return r;
    }
    static int komunikaty(Long numer) {
        int n = 0;
        for (auto& m : host::svc::shownMessages()) n += m.number == numer;
        return n;
    }
};

// A print from the ORD-ZU tab prints that attachment (the VAT-ZZ and VAT-ZT tabs do the same on the
// windows that show them); from any other tab the declaration. The six variables go in their
// order, the annex id with flag 0.
TEST_F(ChromeTest, PrintFilterFollowsTheTabAndTheVariablesTheirOrder) {
    const Long id = zapisana(2020, 11, [](FormData& d) {
        d.Liczba[137] = Decimal(1);
        d.ORDZU.TRESCUZASADNIENIA = "Korekta";
    });
    const Long ordZu = f->ORDZU.GIDNUMER;
    ASSERT_NE(ordZu, 0);
    status(id, 1);  // accepted: printed without a save
    const std::string wlasny = fmt::format("POE_GIDtyp=2768 AND POE_GIDFirma={} AND POE_GIDNumer={}",
                                           host::Grupa_konfiguracji().Firma, id);
    const std::pair<const char*, std::string> przypadki[] = {
        {"?OgolneTab", wlasny},
        {"?OrdZUTab", fmt::format("POE_GIDtyp=2769 AND POE_GIDNumer={}", ordZu)},
        {"?VatZDTab", wlasny},
    };
    okno(id, [&](host::test::UiScript& s, Vat7Form& f) {
        for (auto& [zakladka, filtr] : przypadki) {
            s.press(zakladka).press("?PrintButton").check([&, zakladka = zakladka, filtr = filtr](Window&) {
                SCOPED_TRACE(zakladka);
                const auto& m = *f.chrom.wydruk.POPRINTMANAGER;
                EXPECT_EQ(m.filter1, filtr);
                EXPECT_EQ(m.filter2, filtr);
                EXPECT_EQ(m.reportFormat, "@TXR");
            });
        }
        s.check([&](Window&) {
            EXPECT_EQ(wydruki().size(), std::size(przypadki));
            // The manager keeps every call: the last print's six.
            const auto& v = f.chrom.wydruk.POPRINTMANAGER->variables;
            ASSERT_GE(v.size(), 6u);
            std::vector<std::string> zmienne;
            for (auto z = v.end() - 6; z != v.end(); ++z)
                zmienne.push_back(fmt::format("{}={}/{}{}", z->name, z->value, z->kind, z->flag));
            EXPECT_EQ(zmienne, (std::vector<std::string>{
                                   fmt::format("PONGIDNumer={}/R1", id), fmt::format("VATZDGIDNumer={}/R0", f.d.VATZD.GIDNUMER),
                                   fmt::format("LiczbaVatZD={}/R1", f.d.Liczba[196].toString(2)), "PONMiesiac=11/R1",
                                   "PONRok=2020/R1", "PONGIDTyp=2768/R1"}));
            EXPECT_EQ(f.chrom.wydruk.GGID, (Gid{2768, host::Grupa_konfiguracji().Firma, id, 0}));
        });
        // The analysis always names the declaration; the graph takes "FiltrApp".
        s.press("?SqlButton").check([&](Window&) {
            const auto& a = *f.chrom.analiza.POSQLMANAGER;
            EXPECT_EQ(a.condition1, wlasny);
            EXPECT_EQ(a.condition2, "''");
            EXPECT_EQ(a.condition3, "''");
        });
        s.press("?GraphButton").check([&](Window&) {
            EXPECT_EQ(f.chrom.wykres.menedzer.variables.size(), 1u);
            EXPECT_EQ(f.chrom.wykres.POGRAPHMANAGER, &f.chrom.wykres.menedzer);
        });
        s.close();
    });
}

// A form that passes no print variables hands its filter alone: the manager holds no variable.
TEST_F(ChromeTest, PrintWithoutVariablesKeepsItsFilter) {
    const Long id = zapisana(2020, 11);
    status(id, 1);
    FormVersion bez = v20;
    bez.kindData.printVariables = false;
    ASSERT_TRUE(engineSupports(bez));
    czytaj(id);
    host::GLOBALREQUEST() = 2;
    host::test::UiScript s;
    Vat7Form f{bez, rok, miesiac};
    s.in("VAT_7_20").press("?PrintButton").check([&](Window&) {
        const auto& m = *f.chrom.wydruk.POPRINTMANAGER;
        EXPECT_EQ(m.filter1, fmt::format("POE_GIDtyp=2768 AND POE_GIDFirma={} AND POE_GIDNumer={}",
                                         host::Grupa_konfiguracji().Firma, id));
        EXPECT_EQ(m.reportFormat, "@TXR");
        EXPECT_TRUE(m.variables.empty());
        EXPECT_EQ(wydruki().size(), 1u);
    }).close();
    EXPECT_EQ(f.run(), 0);
    EXPECT_EQ(s.pending(), 0u);
}

// A draft is saved before it is printed, once per print; a failed save stops the print, tells its
// error once and leaves the parameters uncomputed, and the window stays open.
TEST_F(ChromeTest, DraftIsSavedOnceBeforeItsPrintAndAFailedSaveStopsThePrint) {
    const Long id = zapisana(2020, 11);
    host::db::execRaw("CREATE TABLE HYK.ZapisyNaglowka (n INTEGER)");
    host::db::execRaw("CREATE TRIGGER HYK.licz AFTER UPDATE ON PodNag WHEN NEW.PON_GIDTyp = 2768 "
                      "BEGIN INSERT INTO ZapisyNaglowka VALUES (1); END");
    host::db::execRaw("CREATE TRIGGER HYK.awaria BEFORE UPDATE ON PodNag WHEN NEW.PON_GIDTyp = 2768 "
                      "BEGIN SELECT RAISE(ABORT, 'awaria'); END");
    okno(id, [&](host::test::UiScript& s, Vat7Form& f) {
        s.press("?PrintButton").check([&](Window& w) {
            EXPECT_TRUE(wydruki().empty());
            EXPECT_TRUE(f.chrom.wydruk.POPRINTMANAGER->variables.empty());
            EXPECT_EQ(komunikaty(1012), 1);
            EXPECT_TRUE(w.isOpen());
            EXPECT_EQ(ile("SELECT count(*) FROM HYK.ZapisyNaglowka"), 0);
            host::db::execRaw("DROP TRIGGER HYK.awaria");
        });
        s.press("?PrintButton").check([&](Window&) {
            EXPECT_EQ(wydruki().size(), 1u);
            EXPECT_EQ(ile("SELECT count(*) FROM HYK.ZapisyNaglowka"), 1);
            EXPECT_EQ(f.chrom.wydruk.POPRINTMANAGER->zmiennaDynamiczna("PONGIDNumer"), std::to_string(id));
        });
        s.close();
    });
}

// The ribbon shows a button only for a tool-bar control the window has: the windows without the
// VAT register corrections (no VAT-ZD attachment) show no button for them, and mirror one control
// fewer; the action keys of the others stay.
TEST_F(ChromeTest, RibbonLeavesOutTheButtonsOfControlsTheWindowLacks) {
    struct Przypadek {
        const FormVersion* v;
        Short rok, okres;
        bool korekty;
        const char *wydruk, *poczta;
    };
    const Przypadek przypadki[] = {{&vat7::v13, 2013, 3, true, "Drukuj", "Wyślij"},
                                   {&vat7::v12, 2012, 12, false, "Drukuj", "Wyślij"},
                                   {&vat7k::v6, 2012, 4, false, "Wydruk", "Wysłanie wydruku pocztą"},
                                   {&vat7::v11, 2010, 11, false, "Drukuj", "Wyślij"},
                                   {&vat7k::v5, 2010, 4, false, "Wydruk", "Wysłanie wydruku pocztą"},
                                   {&vat7::v10, 2009, 11, false, "Drukuj", "Wyślij"},
                                   {&vat7k::v3, 2009, 3, false, "Wydruk", "Wysłanie wydruku pocztą"},
                                   {&vat7::v9, 2008, 11, false, "Drukuj", "Wyślij"}};
    host::G_DONTUSERIBBON = 0;
    const long watek = host::THREAD();
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.v->id.exportName);
        const Long id = zapisanaWersji(*c.v, c.rok, c.okres);
        czytaj(id, c.v->id.gidTyp);
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        s.in(std::string(c.v->id.procedureName)).check([&](Window&) {
            auto zakladki = host::OVTRIBBONMGR().tabs();
            ASSERT_EQ(zakladki.size(), 1u);
            std::vector<std::string> przyciski;
            for (auto& p : zakladki[0].groups[0].items) przyciski.push_back(p.caption + "|" + p.action);
            std::vector<std::string> oczekiwane{std::string(c.wydruk) + "|POPCLS2", std::string(c.poczta) + "|POPCLS4",
                                                "Rysuj wykres|POPCLS6", "Wykonanie raportu|8",
                                                "Poprzednia pozycja z listy|9", "Następna pozycja z listy|10", "|11"};
            if (c.korekty) oczekiwane.push_back("Korekty w rejestrze VAT|13");
            oczekiwane.push_back("Pomoc|12");
            EXPECT_EQ(przyciski, oczekiwane);
            int wpisy = 0;
            for (auto& p : host::QPROCADDRSFORTOOLBARCTRLS()) wpisy += p.thread == watek;
            EXPECT_EQ(wpisy, c.korekty ? 10 : 9);  // the window and its mirrored controls
        });
        s.close();
        vat7::Vat7Form f{*c.v, rok, miesiac};
        EXPECT_EQ(f.run(), 0);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_TRUE(host::OVTRIBBONMGR().tabs().empty());
    }
}

// The tab mirrors the tool bar as it stands when the tab is built, and goes with the window; with
// the ribbon off the tool bar stays; a tab the host cannot make closes the window.
TEST_F(ChromeTest, RibbonTabMirrorsTheToolBarAndGoesWithTheWindow) {
    const Long id = zapisana(2020, 11);
    host::G_DONTUSERIBBON = 0;
    const long watek = host::THREAD();
    auto wpisyWatku = [&] {
        int n = 0;
        for (auto& p : host::QPROCADDRSFORTOOLBARCTRLS()) n += p.thread == watek;
        return n;
    };
    okno(id, [&](host::test::UiScript& s, Vat7Form&) {
        s.check([&](Window& w) {
            EXPECT_TRUE(w.hidden("?TOOLBAR1"));
            auto zakladki = host::OVTRIBBONMGR().tabs();
            ASSERT_EQ(zakladki.size(), 1u);
            EXPECT_EQ(zakladki[0].title, "Deklaracja VAT-7 (20)");
            ASSERT_EQ(zakladki[0].groups.size(), 2u);
            EXPECT_EQ(zakladki[0].groups[0].caption, "Ogólne");
            std::vector<std::string> przyciski;
            for (auto& p : zakladki[0].groups[0].items)
                przyciski.push_back(fmt::format("{}|{}|{}/{}|{}{}", p.caption, p.action, p.kind, p.style, p.popupControl,
                                                p.enabled ? "" : " off"));
            EXPECT_EQ(przyciski, (std::vector<std::string>{
                                     "Drukuj|POPCLS2|4/0|2", "Wyślij|POPCLS4|4/0|4", "Rysuj wykres|POPCLS6|4/0|6",
                                     "Wykonanie raportu|8|1/4|0", "Poprzednia pozycja z listy|9|1/4|0",
                                     "Następna pozycja z listy|10|1/4|0", "|11|1/4|0", "Korekty w rejestrze VAT|13|1/4|0",
                                     "Pomoc|12|1/4|0"}));
            std::vector<std::string> edycja;
            for (auto& p : zakladki[0].groups[1].items) edycja.push_back(p.caption + "|" + p.action);
            EXPECT_EQ(zakladki[0].groups[1].caption, "Edycja");
            EXPECT_EQ(edycja, (std::vector<std::string>{"Wytnij|STD:CUT", "Kopiuj|STD:COPY", "Wklej|STD:PASTE"}));
            EXPECT_EQ(wpisyWatku(), 10);  // the window and its nine mirrored controls
        });
        s.close();
    });
    EXPECT_TRUE(host::OVTRIBBONMGR().tabs().empty());
    EXPECT_EQ(wpisyWatku(), 0);

    host::G_DONTUSERIBBON = 1;
    okno(id, [&](host::test::UiScript& s, Vat7Form&) {
        s.check([](Window& w) {
            EXPECT_FALSE(w.hidden("?TOOLBAR1"));
            EXPECT_TRUE(host::OVTRIBBONMGR().tabs().empty());
        });
        s.close();
    });
    EXPECT_TRUE(host::svc::shownMessages().empty());

    host::G_DONTUSERIBBON = 0;
    host::OVTRIBBONMGR().failNextTabs(1);
    okno(id, [&](host::test::UiScript&, Vat7Form&) {});
    EXPECT_EQ(komunikaty(2861), 1);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    EXPECT_TRUE(host::OVTRIBBONMGR().tabs().empty());
}

// The tab's group and item captions pass through the translator, the group "Ogólne" too (a
// translation no terminal shows: a test of the rule).
TEST_F(ChromeTest, RibbonCaptionsAreTranslated) {
    const Long id = zapisana(2020, 11);
    host::G_DONTUSERIBBON = 0;
    host::svc::PrefixingTranslator tlumacz;
    const std::string t = host::svc::PrefixingTranslator::Prefix;
    okno(id, [&](host::test::UiScript& s, Vat7Form&) {
        s.check([&](Window&) {
            auto zakladki = host::OVTRIBBONMGR().tabs();
            ASSERT_EQ(zakladki.size(), 1u);
            ASSERT_EQ(zakladki[0].groups.size(), 2u);
            EXPECT_EQ(zakladki[0].groups[0].caption, t + "Ogólne");
            EXPECT_EQ(zakladki[0].groups[0].items.front().caption, t + "Drukuj");
            EXPECT_EQ(zakladki[0].groups[1].caption, t + "Edycja");
            EXPECT_EQ(zakladki[0].groups[1].items.front().caption, t + "Wytnij");
        });
        s.close();
    });
}

// A form opened while the host's frame runs without tool bars hides its own, unless the programming
// interface drives the host (no user command opens a form so: a test of the rule).
TEST_F(ChromeTest, ToolBarHiddenWhileTheFrameRunsWithoutToolBars) {
    const Long id = zapisana(2020, 11);
    host::G_DONTUSERIBBON = 1;
    struct Przywroc {
        ~Przywroc() {
            host::SETSYSTEMPROP(host::PropWlasciwoscPaska, 1);
            host::SETVTAPIACTIVE(0);
        }
    } przywroc;
    for (auto [pasek, api, ukryty] : {std::tuple{1, 0, false}, {0, 0, true}, {0, 1, false}}) {
        host::SETSYSTEMPROP(host::PropWlasciwoscPaska, pasek);
        host::SETVTAPIACTIVE(api);
        okno(id, [&](host::test::UiScript& s, Vat7Form&) {
            s.check([&](Window& w) { EXPECT_EQ(w.hidden("?TOOLBAR1"), ukryty) << pasek << api; });
            s.close();
        });
    }
}

// The anchors keep their groups; the split bar is pulled back within its limits around a resize
// and the preview refitted after it.
TEST_F(ChromeTest, ResizerAnchorsAndSplitBarLimits) {
    const Long id = zapisana(2020, 11);
    okno(id, [&](host::test::UiScript& s, Vat7Form& f) {
        s.check([&](Window& w) {
            std::map<std::string, Long> flagi;
            for (auto& a : f.chrom.rozmiar.anchors()) flagi[w.find(a.control)->label] = a.flags;
            const std::pair<const char*, Long> oczekiwane[] = {
                {"?Cli_Zapisz", 1}, {"?KsiegujButton", 2},  {"?Pinezka", 4},        {"?BRW13::TotalWorking", 4},
                {"?VatZT:TrescUzasadnienia", 16}, {"?bqWierzycielSumy", 18}, {"?SplitImage", 32}, {"?List", 64},
                {"?UpButtonDaneBinarne", 2},      {"?DownButtonDaneBinarne", 2}};
            for (auto [kontrolka, flaga] : oczekiwane) EXPECT_EQ(flagi[kontrolka], flaga) << kontrolka;
            f.wm.WIDTH = 600;
            w.find("?SplitImage")->x = 900;
            w.post(host::EVENT::Sized);
        });
        s.check([&](Window& w) {
            EXPECT_EQ(w.find("?SplitImage")->x, 550);
            w.find("?SplitImage")->x = 100;
            w.post(host::EVENT::Sized);
        });
        s.check([&](Window& w) {
            EXPECT_EQ(w.find("?SplitImage")->x, 172);
            long dopasowania = 0;
            for (auto& c : host::erp::attachmentCalls()) dopasowania += c.name == "DANEBINARNEUSTALROZMIAR";
            EXPECT_GE(dopasowania, 2);  // after every resize
        });
        s.close();
    });
}

// The pre-posting list's context menu holds the layout items of its manager: Ctrl+1 and Ctrl+2 run
// items 1 and 2, Ctrl+Shift+3 item 12 (none here), Shift+F10 and the right button show it, the
// right button on the headers shows the layout manager's own menu.
TEST_F(ChromeTest, PrePostingMenuRunsItsItemsByKeyAndFromThePopup) {
    const Long id = zapisana(2020, 11);
    status(id, 1);
    for (int lp = 1; lp <= 3; ++lp)
        host::db::execParams("INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, "
                             "PDT_KwotaWal, PDT_Waluta, PDT_KontoDebet, PDT_KontoCredit, PDT_ZalozKontoDebet, "
                             "PDT_ZalozKontoCredit, PDT_DataKsiegowania) VALUES (2768, ?, ?, ?, 'W', 10, 10, 'PLN', '221', '', 0, 0, 0)",
                             {std::int64_t{host::Grupa_konfiguracji().Firma}, std::int64_t{id}, std::int64_t{lp}});
    okno(id, [&](host::test::UiScript& s, Vat7Form& f) {
        auto& uklad = f.chrom.listy.formaty[3];
        auto zapisany = [&](bool jest) {
            return [&, jest](Window&) { EXPECT_EQ(!uklad.savedLayout().empty(), jest); };
        };
        s.press("?KsiegowoscTab").check([&](Window& w) {
            EXPECT_TRUE(f.chrom.listy.predekretyMajaUklady);
            EXPECT_EQ(uklad.LISTNUMBER, 306);
            EXPECT_EQ(uklad.KEY, fmt::format("{}:1", f.idProcedury));
            EXPECT_EQ(uklad.LISTCONTROL, w.id("?List"));
        });
        s.key("?List", "Ctrl+1").check(zapisany(true));
        s.key("?List", "Ctrl+2").check(zapisany(false));
        s.key("?List", "Ctrl+Shift+3").check(zapisany(false));
        s.key("?List", "Shift+F10").menu("Zapisz układ kolumn").check(zapisany(true));
        s.command("click ?List 2 right").menu("Przywróć domyślny układ kolumn").check([&](Window& w) {
            EXPECT_TRUE(uklad.savedLayout().empty());
            EXPECT_EQ(w.selection("?List"), 2);
            EXPECT_EQ(host::db::buf<Predekrety>().GIDLp, 2);  // the row under the mouse is the current one
        });
        s.command("click ?List 0 right").menu("Zapisz układ kolumn").check(zapisany(true));
        s.close();
    });
}

// The attachment list's popup: each item is disabled while its control is; "Edytuj pozycję" presses
// "Zmień", an arrow item moves the file.
TEST_F(ChromeTest, AttachmentListPopupStandsForTheTabsButtons) {
    const Long id = zapisana(2020, 11);
    for (int n = 1; n <= 2; ++n) {
        host::db::execParams("INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, "
                             "DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (?, ?, 3, 'pdf', 3, '', 0, 0, 1, 'abc')",
                             {std::int64_t{100 + n}, fmt::format("{}.pdf", n)});
        host::db::execParams("INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, "
                             "DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (?, 2768, ?, 0, 0, ?, 0, 0)",
                             {std::int64_t{100 + n}, std::int64_t{id}, std::int64_t{n}});
    }
    auto pozycja = [](int dab) { return ile("SELECT DAO_Pozycja FROM HYK.DaneObiekty WHERE DAO_DABId = " + std::to_string(dab)); };
    auto tryby = [] {
        std::vector<Long> r;
        for (auto& c : host::erp::attachmentCalls())
            if (c.name == "DANEBINARNEEDYTUJPOZYCJE" && !c.numbers.empty()) r.push_back(c.numbers[0]);
        return r;
    };
    okno(id, [&](host::test::UiScript& s, Vat7Form& f) {
        s.press("?TabZalaczniki").check([&](Window&) {
            // Texts padded to 26 characters, the moving items to 19.
            EXPECT_EQ(f.listaZalacznikow.PopupTworz(),
                      "Pobierz                   |Dodaj załącznik           |Wybierz z listy           |"
                      "Ustaw domyślny            |-|~Do góry            |Na dół             |-|"
                      "Edytuj pozycję            |Usuń pozycję              |-|Import danych             |"
                      "Eksport danych            |Uruchom podgląd           ");
        });
        s.command("click ?ImageBrowseQueue 1 right").menu("Na dół").check([&](Window&) {
            EXPECT_EQ(pozycja(101), 2);
            EXPECT_EQ(pozycja(102), 1);
        });
        s.command("click ?ImageBrowseQueue 1 right").menu("Edytuj pozycję").pick("nowa.pdf").pick("").check([&](Window&) {
            EXPECT_EQ(tryby(), (std::vector<Long>{2}));
        });
        s.close();
    });
}

// The older forms' windows keep the width they open with and grow only in height: a wider size the
// operator left comes back at that width (with its position and height), while the later forms keep
// it. The headless windows carry no designed size, so the test gives them one, as the host would.
TEST_F(ChromeTest, OlderWindowsKeepTheirWidthAndGrowOnlyInHeight) {
    struct Przypadek {
        const FormVersion* v;
        Short rok, okres;
        bool stala;
    };
    const Przypadek przypadki[] = {
        {&vat7::v12, 2012, 12, true},      {&vat7::v11, 2010, 11, true},     {&vat7::v10, 2009, 11, true},
        {&vat7::v9, 2008, 11, true},       {&vat7::v8, 2005, 11, true},      {&vat7::v7, 2004, 3, true},
        {&vat7::v6a, 2003, 11, true},      {&vat7::v6, 2003, 6, true},       {&vat7::v4, 2002, 6, true},
        {&vat7k::v6, 2012, 4, true},       {&vat7k::v5, 2010, 4, true},      {&vat7k::v3, 2009, 3, true},
        {&vat7::kVat7D_3, 2012, 4, true},  {&vat7::kVat7D_2, 2010, 4, true}, {&vat7::kVat7D_1, 2009, 2, true},
        {&vat7::v13, 2013, 3, false},      {&vat7k::v7, 2013, 1, false},     {&vat7::kVat7D_4, 2013, 4, false},
        {&vat7::v20, 2020, 12, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.v->id.exportName);
        const Long id = zapisanaWersji(*c.v, c.rok, c.okres);
        host::PUTCONFIGW(host::ui::ApplicationKey, std::string(c.v->id.procedureName), "WindowPos", "7,8,1500,1100,0");
        uruchomFormeWersji(*c.v, id, 2, [&](Vat7Form& forma, host::test::UiScript& s) {
            forma.wm.ORYGSIZEX = 900, forma.wm.ORYGSIZEY = 600;
            s.check([&](Window&) {
                const auto& wm = forma.wm;
                EXPECT_EQ(wm.MINSIZEX, 900);
                EXPECT_EQ(wm.MAXSIZEX, c.stala ? 900 : 0);
                EXPECT_EQ(wm.X, 7);
                EXPECT_EQ(wm.WIDTH, c.stala ? 900 : 1500);
                EXPECT_EQ(wm.HEIGHT, 1100);
            });
            s.close();
        });
        const std::string zapisana = host::GETCONFIGW(host::ui::ApplicationKey, std::string(c.v->id.procedureName), "WindowPos");
        EXPECT_TRUE(zapisana.starts_with(c.stala ? "7,8,900,1100," : "7,8,1500,1100,")) << zapisana;
    }
}

}  // namespace
