// The VAT-27 windows on the summary form shell: the control registries of the three windows, a
// filing computed and saved, its correction with "Było" and "Różnica", the grouped window's
// contractor details, the older form's period refusal, and the dispatcher opening the forms.
#include <algorithm>
#include <functional>
#include <map>

#include "forms/summary/window/shell.h"
#include "forms/vat27/vat27_fixture.h"
#include "forms/vat27/window.h"
#include "forms/vat7/window/header_fields.h"
#include "host/erp/editors.h"
#include "host/erp/offices.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/test_support.h"
#include "host/test/ui_script.h"
#include "host/ui/window_manager.h"

namespace {

using host::ui::Window;
using vat27::test::Vat27Test;
using Oblicz27 = Short(Short, Short, vat27::Pozycje&, vat27::Pozycje&, Byte, Byte);
using ObliczGrp = Short(Short, Short, vat27::PozycjeB&, vat27::PozycjeB&, Byte, Byte);

QTTRANSVAT27 pozOkna(std::string nip, std::string nazwa, const char* kwota, Long knt) {
    QTTRANSVAT27 r;
    r.Kraj = "PL";
    r.Nip = std::move(nip);
    r.Nazwa = std::move(nazwa);
    r.Wartosc = Decimal::of(kwota);
    r.KntNumer = knt;
    return r;
}
QTTRANSVAT27B pozBOkna(std::string nip, std::string nazwa, const char* kwota, Long knt, Long kna) {
    QTTRANSVAT27B r;
    r.Kraj = "PL";
    r.Nip = std::move(nip);
    r.Nazwa = std::move(nazwa);
    r.Wartosc = Decimal::of(kwota);
    r.KntNumer = knt;
    r.KnaNumer = r.KnaPierwotny = kna;
    return r;
}

class Vat27Okno : public Vat27Test {
protected:
    void SetUp() override {
        Vat27Test::SetUp();
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7697");
    }
    static Short otworzOkno(const char* nazwa, Long zadanie, Short typ = vat27::KindMonthly) {
        host::GLOBALREQUEST() = zadanie;
        return host::bind<Short(Short)>(nazwa)(typ);
    }
    // The stored declarations of the fixture are addressed to the company's office (a required field).
    static void urzadFirmy() {
        host::db::execRaw(
            "UPDATE HYK.PodNag SET PON_USNumer = (SELECT FRM_UrzNumerVAT FROM HYK.Firma WHERE FRM_DataArc = 0 ORDER BY "
            "FRM_Pozycja LIMIT 1), PON_USTyp = (SELECT URZ_GIDTyp FROM HYK.Urzedy WHERE URZ_GIDNumer = (SELECT FRM_UrzNumerVAT "
            "FROM HYK.Firma WHERE FRM_DataArc = 0 ORDER BY FRM_Pozycja LIMIT 1)) WHERE PON_GIDTyp = 7697");
    }
    static void nowyBufor() {
        host::db::buf<PodNag>() = PodNag{};
        host::db::buf<PodNag>().GIDTyp = vat27::GidTyp;
    }
    static std::function<Oblicz27> dubel(const char* kwotaA) {
        return [kwotaA](Short, Short, vat27::Pozycje& d, vat27::Pozycje& u, Byte, Byte) -> Short {
            d.free();
            u.free();
            d.add(pozOkna("5260250274", "Alfa", kwotaA, 1));
            d.add(pozOkna("1234563218", "Beta", "200.00", 2));
            u.add(pozOkna("5260250274", "Alfa", "50.00", 1));
            return 1;
        };
    }
    static std::vector<std::string> etykiety(const summary::window::WindowDesc& d) {
        std::vector<std::string> l;
        for (const auto& c : summary::window::windowDefOf(d).controls)
            if (c.type != host::ui::ControlType::End) l.push_back(c.label);
        return l;
    }
};

// 115 controls in the plain window; the grouped windows have 119, the detail lists at 79 and 89
// and the heading prompt and switch at the end; version 1 differs in texts only.
TEST_F(Vat27Okno, ControlRegistriesOfTheThreeWindows) {
    const auto plain = etykiety(vat27::Vat27Desc);
    const auto grp = etykiety(vat27::Vat27GrpDesc);
    ASSERT_EQ(plain.size(), 115u);
    ASSERT_EQ(grp.size(), 119u);
    EXPECT_EQ(etykiety(vat27::Vat27V1Desc), grp);
    EXPECT_EQ(etykiety(vat27::Vat27Plain1Desc), plain);
    EXPECT_EQ(plain[15], "?sStatus");
    EXPECT_EQ(plain[109], "?PrzeliczButton");
    EXPECT_EQ(plain[111], "?Cli_Zapisz");
    EXPECT_EQ(plain[113], "?ReadOnlyMode");
    EXPECT_EQ(grp[78], "?BrowseDostawyDet");
    EXPECT_EQ(grp[88], "?BrowseQueue:UslugiRODet");
    EXPECT_EQ(grp[111], "?PrzeliczButton");
    EXPECT_EQ(grp[113], "?Cli_Zapisz");
    EXPECT_EQ(grp[115], "?ReadOnlyMode");
    EXPECT_EQ(grp[117], "?Prompt3");
    EXPECT_EQ(grp[118], "?WgKontrahentow");
    // Version 1 numbers its boxes one higher from the office on.
    Window v1(summary::window::windowDefOf(vat27::Vat27V1Desc));
    EXPECT_EQ(v1.caption("?Prompt11"), "7. Urząd skarbowy, do którego adresowana jest informacja");
    EXPECT_EQ(v1.caption("?Prompt34"), "16. Data wypełnienia");
    Window p1(summary::window::windowDefOf(vat27::Vat27Plain1Desc));
    EXPECT_EQ(p1.caption("?Prompt8"), "4. Kwartał");
    EXPECT_EQ(p1.caption("?Prompt11"), "7. Urząd skarbowy, do którego adresowana jest informacja");
    EXPECT_EQ(p1.caption("?Prompt34"), "16. Data wypełnienia");
    Window v2(summary::window::windowDefOf(vat27::Vat27GrpDesc));
    EXPECT_EQ(v2.caption("?Prompt8"), "4. Miesiąc");
    EXPECT_EQ(v2.caption("?Prompt34"), "15. Data wypełnienia");
}

// Each window hands its controls and the two arrows to the subclassing as well as to the hooks,
// and with the host's subclassing switch on clears the runtime's own (property 7C64h); its help
// button shows the window's help.
TEST_F(Vat27Okno, OpenedWindowsSubclassTheirControlsAndShowTheirHelp) {
    host::LSUBCLASSUJ = 1;
    struct Case {
        const char *eksport, *procedura, *podklasy;
        std::vector<std::string> pomoc;  // the texts the help is given
    } cases[] = {{"VAT_27_2", "VAT_27_2", "SUBCLASSCONTROLS 117", {"1", "0"}},
                 {"VAT_27_2GRP", "VAT_27_2Grp", "SUBCLASSCONTROLS 121", {"1", "0"}},
                 {"VAT_27_1GRP", "VAT_27_1Grp", "SUBCLASSCONTROLS 121", {"1", "0"}},
                 {"VAT_27_1", "VAT_27_1", "SUBCLASSCONTROLS 117", {"0", "1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eksport);
        host::ui::clearUiActions();
        nowyBufor();
        std::string wlasciwosc;
        host::test::UiScript s;
        const auto pomoc = host::erp::editorCalls("POKAZPOMOC").size();
        s.in(c.procedura)
            .check([&](Window& w) { wlasciwosc = w.prop(Long(0), Long(31844)); })
            .press("Pomoc")  // the ribbon's button for the tool bar's hidden one
            .press("?Cli_Anuluj");
        (void)otworzOkno(c.eksport, 1);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(wlasciwosc, "0");
        const auto wywolania = host::erp::editorCalls("POKAZPOMOC");
        ASSERT_EQ(wywolania.size(), pomoc + 1);
        EXPECT_EQ(wywolania.back().ids, c.pomoc);
        const auto& a = host::ui::uiActions();
        EXPECT_NE(std::find(a.begin(), a.end(), c.podklasy), a.end());
    }
    host::LSUBCLASSUJ = 0;
}

// Every VAT-27 window opens in the period: the prompt before the year passes the focus on to it.
TEST_F(Vat27Okno, EveryWindowOpensInThePeriod) {
    const std::tuple<const char*, const char*, Short> cases[] = {
        {"VAT_27_2", "VAT_27_2", vat27::KindMonthly}, {"VAT_27_2GRP", "VAT_27_2Grp", vat27::KindMonthly},
        {"VAT_27_1GRP", "VAT_27_1Grp", 24},           {"VAT_27_1", "VAT_27_1", 24},
        {"VAT_27K_1", "VAT_27K_1", 25}};
    for (const auto& [eksport, procedura, typ] : cases) {
        SCOPED_TRACE(eksport);
        nowyBufor();
        host::test::UiScript s;
        s.in(procedura).check([](Window& w) { EXPECT_EQ(w.focus(), w.id("?PON:Rok")); }).press("?Cli_Anuluj");
        (void)otworzOkno(eksport, 1, typ);
        EXPECT_EQ(s.pending(), 0u);
    }
}

// An extension that takes an event ends its pass: "Anuluj" taken by the events hook leaves the
// window open; the next press, not taken, closes it.
TEST_F(Vat27Okno, AnEventTakenByTheExtensionsIsNotHandled) {
    bool bierze = false;
    Long oferowane = 0;
    host::svc::CallbackHooks h = host::svc::callbackHooks();
    h.events = [&](Long) {
        ++oferowane;
        return bierze ? 1 : 0;
    };
    host::svc::ScopedCallbackHooks zakres(h);
    nowyBufor();
    host::test::UiScript s;
    s.in("VAT_27_2")
        .check([&](Window&) { bierze = true; })
        .press("?Cli_Anuluj")
        .check([&](Window& w) {
            EXPECT_TRUE(w.isOpen());
            bierze = false;
        })
        .press("?Cli_Anuluj");
    (void)otworzOkno("VAT_27_2", 1);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_GT(oferowane, 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7697"), 0);
}

// A filing of March 2017 made in the window, accepted and saved; then a correction switched on in a
// second new declaration computes "Było"/"Różnica" and saves as number 2.
TEST_F(Vat27Okno, FilingAndItsCorrectionThroughTheWindow) {
    {
        host::ExportOverride<Oblicz27> o("OBLICZ_VAT27", dubel("100.00"));
        nowyBufor();
        // March 2017, the month being filed on the fixture's day, has ended: the acceptance asks
        // nothing (a month not yet ended is asked about in akceptacja_okresu's script test).
        host::test::UiScript s;
        s.in("VAT_27_2")
            .check([](Window& w) {
                EXPECT_EQ(w.title(), "Informacja VAT-27 (2)");
                EXPECT_EQ(w.text("?PON:Rok"), "2017");
                EXPECT_EQ(w.text("?PON:Miesiac"), "3");
                EXPECT_EQ(host::db::buf<PodNag>().Numer, 1);
                EXPECT_TRUE(w.hidden("?nDostawyBylo"));
            })
            .press("?PrzeliczButton")
            .check([](Window& w) {
                ASSERT_EQ(w.list("?BrowseDostawy")->rows(), 2u);
                // The supplies list shows its rows by number descending.
                EXPECT_EQ(w.cellText("?BrowseDostawy", 1, 1), "2");
                EXPECT_EQ(w.cellText("?BrowseDostawy", 1, 3), "Beta");
                EXPECT_EQ(w.cellText("?BrowseDostawy", 2, 3), "Alfa");
                EXPECT_EQ(w.text("?nDostawy"), "300.00");
                EXPECT_EQ(w.list("?BrowseUslugi")->rows(), 1u);
            })
            .command("select ?sStatus Zaakceptowana")
            .press("?Cli_Zapisz");
        (void)otworzOkno("VAT_27_2", 1);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    }
    const Long filing = Long(ile("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Numer = 1"));
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(filing)), 1);
    EXPECT_EQ(elementy(filing).count(1002), 1u);
    {
        host::ExportOverride<Oblicz27> o("OBLICZ_VAT27", dubel("120.00"));
        nowyBufor();
        host::test::UiScript s;
        s.in("VAT_27_2")
            .check([](Window&) { EXPECT_EQ(host::db::buf<PodNag>().Numer, 2); })
            .command("select ?PON:Korekta 2")
            .check([](Window& w) {
                EXPECT_EQ(host::db::buf<PodNag>().Korekta, 1);
                EXPECT_EQ(w.title(), "Informacja VAT-27 KOR (2)");
            })
            .press("?PrzeliczButton")
            .check([](Window& w) {
                EXPECT_FALSE(w.hidden("?nDostawyBylo"));
                EXPECT_EQ(w.text("?nDostawy"), "320.00");
                EXPECT_EQ(w.text("?nDostawyBylo"), "300.00");
                EXPECT_EQ(w.text("?nDostawyRoznica"), "20.00");
                EXPECT_EQ(w.cellText("?BrowseDostawy", 2, 6), "20.00");
                // Alfa's amount changed: its "Różnica", "Było" and "Jest" are red, selected too, on
                // the list's own backgrounds; Beta's cells keep the list's colours.
                for (int kolumna : {6, 7, 8}) {
                    SCOPED_TRACE(kolumna);
                    const auto c = w.cellColors("?BrowseDostawy", 2, kolumna);
                    EXPECT_EQ(c.normalFG, 255);
                    EXPECT_EQ(c.selectedFG, 255);
                    EXPECT_EQ(c.normalBG, -1);
                    EXPECT_EQ(c.selectedBG, -1);
                    EXPECT_EQ(w.cellColors("?BrowseDostawy", 1, kolumna).selectedFG, -1);
                }
            })
            .press("?Cli_Zapisz");
        (void)otworzOkno("VAT_27_2", 1);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    }
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Korekta = 1 AND PON_Numer = 2"), 1);
}

// The purpose switch puts back the column layout the user keeps for each position list (a width
// dragged since is dropped), and the default layout is still the list's designed one.
TEST_F(Vat27Okno, ThePurposeSwitchPutsBackTheKeptColumnLayout) {
    host::svc::pushWarningAnswer(host::ButtonNo, 33);
    nowyBufor();
    std::map<std::string, int> zaprojektowana;
    auto szerokosc = [](Window& w, const char* l) { return w.listFormat(l)->columns.at(2).width; };
    auto ustaw = [](Window& w, const char* l, int szer) {
        auto f = w.listFormat(l);
        f->columns.at(2).width = szer;
        ASSERT_TRUE(w.setFormat(l, f->text()));
    };
    const char* const listy[] = {"?BrowseDostawy", "?BrowseUslugi"};
    host::test::UiScript s;
    s.in("VAT_27_2").check([&](Window& w) {
        for (auto l : listy) {
            zaprojektowana[l] = szerokosc(w, l);
            ustaw(w, l, zaprojektowana[l] + 30);   // dragged, then kept
        }
    });
    for (auto l : listy) s.command(std::string("select ?CurrentTab ") + (l == listy[0] ? "3" : "4")).key(l, "MouseRight").menu("Zapisz układ kolumn");
    s.check([&](Window& w) {
        for (auto l : listy) ustaw(w, l, zaprojektowana[l] + 60);   // dragged again, not kept
    });
    s.command("select ?CurrentTab 1").command("select ?PON:Korekta 2").check([&](Window& w) {
        for (auto l : listy) EXPECT_EQ(szerokosc(w, l), zaprojektowana[l] + 30) << l;
    });
    for (auto l : listy) s.command(std::string("select ?CurrentTab ") + (l == listy[0] ? "3" : "4")).key(l, "MouseRight").menu("Przywróć domyślny układ kolumn");
    s.check([&](Window& w) {
        for (auto l : listy) EXPECT_EQ(szerokosc(w, l), zaprojektowana[l]) << l;
    });
    s.close();
    (void)otworzOkno("VAT_27_2", 1);
    EXPECT_EQ(s.pending(), 0u);
}

// A declaration read again after a save refused over another user's save is loaded anew: the
// position lists take back the column layout the user keeps.
TEST_F(Vat27Okno, ADeclarationReadAgainPutsBackTheKeptColumnLayout) {
    const Long id = naglowek(vat27::KindMonthly, 2017, 3, 1, 0, 0);
    pozycja(id, 1001, "5260250274", "Alfa", "100.00", 1);
    urzadFirmy();
    wczytajNaglowek(id);
    int zaprojektowana = 0;
    auto szerokosc = [](Window& w) { return w.listFormat("?BrowseDostawy")->columns.at(2).width; };
    auto ustaw = [](Window& w, int szer) {
        auto f = w.listFormat("?BrowseDostawy");
        f->columns.at(2).width = szer;
        ASSERT_TRUE(w.setFormat("?BrowseDostawy", f->text()));
    };
    host::svc::pushAnswer(host::ButtonYes, 30468);   // read the stored declaration again
    host::test::UiScript s;
    s.in("VAT_27_2").check([&](Window& w) {
        zaprojektowana = szerokosc(w);
        ustaw(w, zaprojektowana + 30);
    });
    s.command("select ?CurrentTab 3").key("?BrowseDostawy", "MouseRight").menu("Zapisz układ kolumn");
    s.check([&](Window& w) {
        ustaw(w, zaprojektowana + 60);
        host::db::execParams("UPDATE HYK.PodNag SET PON_Dziennik = 'INNY' WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    });
    s.command("select ?CurrentTab 5").type("?TelefonKontaktowy", "601202303").press("?Cli_Zapisz");
    s.check([&](Window& w) {
        EXPECT_TRUE(pokazano(30468));
        EXPECT_EQ(szerokosc(w), zaprojektowana + 30);
    });
    s.close();
    host::GLOBALREQUEST() = host::request::Change;
    host::bind<void()>("VAT_7")();
    EXPECT_EQ(s.pending(), 0u);
}

// The grouped window: one group per NIP, and the contractors of the selected group on
// "Według kontrahentów"; leaving without saving removes the new header.
TEST_F(Vat27Okno, GroupedWindowShowsGroupsAndTheirContractors) {
    host::ExportOverride<ObliczGrp> o("OBLICZ_VAT27_GRP", [](Short, Short, vat27::PozycjeB& d, vat27::PozycjeB& u, Byte, Byte) -> Short {
        d.free();
        u.free();
        d.add(pozBOkna("5260250274", "Alfa", "100.00", 1, 11));
        d.add(pozBOkna("5260250274", "Alfa Oddział", "40.00", 1, 12));
        d.add(pozBOkna("1234563218", "Beta", "200.00", 2, 21));
        return 1;
    });
    host::svc::pushWarningAnswer(host::ButtonNo, 33);
    nowyBufor();
    host::test::UiScript s;
    s.in("VAT_27_2Grp")
        .check([](Window& w) {
            EXPECT_EQ(w.title(), "Informacja VAT-27 Grp (2)");
            EXPECT_TRUE(w.hidden("?BrowseDostawyDet"));
        })
        .press("?PrzeliczButton")
        .check([](Window& w) { EXPECT_EQ(w.list("?BrowseDostawy")->rows(), 2u); })
        .command("select ?CurrentTab 3")  // the switch is on the section tabs only
        .press("?WgKontrahentow")
        .command("select ?BrowseDostawy 1")
        .check([](Window& w) {
            EXPECT_FALSE(w.hidden("?BrowseDostawyDet"));
            auto* l = w.list("?BrowseDostawyDet");
            ASSERT_TRUE(l);
            // The selected row's group; its contractors only.
            const auto nip = w.cellText("?BrowseDostawy", 1, 4);
            for (Long r = 1; r <= Long(l->rows()); ++r) EXPECT_EQ(w.cellText("?BrowseDostawyDet", r, 2), nip);
            EXPECT_GE(l->rows(), 1u);
        })
        .close();
    (void)otworzOkno("VAT_27_2GRP", 1);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7697"), 0);
}

// The position lists of the three forms show their rows on the first column, by the row's number:
// the services ascending, the supplies descending (row 10 next to row 9); the older grouped form
// heads the sheets of the sorted rows.
TEST_F(Vat27Okno, PositionListsSortedOnTheirRowNumbers) {
    struct Przypadek {
        const char *eksport, *okno;
        bool grupowany;
        std::vector<std::string> dostawy, uslugi;  // column 1, row by row
    };
    const std::vector<std::string> malejaco{"11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"};
    const std::vector<std::string> rosnaco{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    auto z = [](std::string naglowek, std::vector<std::string> v) {
        v.insert(v.begin(), naglowek);
        return v;
    };
    auto uslugi1 = z("VAT-27 [1]", rosnaco);
    uslugi1.insert(uslugi1.begin() + 11, "VAT-27 [2]");
    for (const Przypadek& p : {Przypadek{"VAT_27_2", "VAT_27_2", false, malejaco, rosnaco},
                               Przypadek{"VAT_27_2GRP", "VAT_27_2Grp", true, malejaco, rosnaco},
                               Przypadek{"VAT_27_1GRP", "VAT_27_1Grp", true, z("VAT-27 [1]", malejaco), uslugi1}}) {
        SCOPED_TRACE(p.eksport);
        host::setToday(host::dayNumber(2017, 3, 10));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7697");
        const auto nip = [](int i) { return "10000000" + std::string(i < 10 ? "0" : "") + std::to_string(i); };
        host::ExportOverride<Oblicz27> o("OBLICZ_VAT27", [&](Short, Short, vat27::Pozycje& d, vat27::Pozycje& u, Byte, Byte) -> Short {
            d.free();
            u.free();
            for (int i = 1; i <= 11; ++i) d.add(pozOkna(nip(i), "D" + std::to_string(i), "10.00", i));
            for (int i = 1; i <= 11; ++i) u.add(pozOkna(nip(i), "U" + std::to_string(i), "10.00", i));
            return 1;
        });
        host::ExportOverride<ObliczGrp> og("OBLICZ_VAT27_GRP", [&](Short, Short, vat27::PozycjeB& d, vat27::PozycjeB& u, Byte,
                                                                   Byte) -> Short {
            d.free();
            u.free();
            for (int i = 1; i <= 11; ++i) d.add(pozBOkna(nip(i), "D" + std::to_string(i), "10.00", i, i));
            for (int i = 1; i <= 11; ++i) u.add(pozBOkna(nip(i), "U" + std::to_string(i), "10.00", i, i));
            return 1;
        });
        const auto kolumna = [](Window& w, const char* lista) {
            std::vector<std::string> v;
            for (Long r = 1; r <= Long(w.list(lista)->rows()); ++r) v.push_back(w.cellText(lista, r, 1));
            return v;
        };
        host::svc::pushWarningAnswer(host::ButtonNo, 33);
        nowyBufor();
        host::test::UiScript s;
        s.in(p.okno)
            .press("?PrzeliczButton")
            .check([&](Window& w) {
                EXPECT_EQ(kolumna(w, "?BrowseDostawy"), p.dostawy);
                EXPECT_EQ(kolumna(w, "?BrowseUslugi"), p.uslugi);
                // The row keeps its own cells: the supplies' last row is the first built.
                EXPECT_EQ(w.cellText("?BrowseDostawy", Long(p.dostawy.size()), 3), "D1");
            })
            .close();
        (void)otworzOkno(p.eksport, 1);
        EXPECT_EQ(s.pending(), 0u);
    }
}

// A printout is selected by the declaration; the grouped forms also hand it the declaration's
// number as the report variable "PONGIDNumer", the plain form does not.
TEST_F(Vat27Okno, PrintoutsNameTheDeclarationAndTheGroupedFormsItsNumber) {
    struct Przypadek {
        const char *eksport, *okno;
        bool zmienna;
    };
    // The tool bar's own print button (with the ribbon the tab takes its place).
    const Byte wstega = host::G_DONTUSERIBBON;
    host::G_DONTUSERIBBON = 1;
    for (const Przypadek& p : {Przypadek{"VAT_27_2", "VAT_27_2", false}, Przypadek{"VAT_27_2GRP", "VAT_27_2Grp", true},
                               Przypadek{"VAT_27_1GRP", "VAT_27_1Grp", true}}) {
        SCOPED_TRACE(p.eksport);
        host::setToday(host::dayNumber(2017, 3, 10));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7697");
        host::ExportOverride<Oblicz27> o("OBLICZ_VAT27", dubel("100.00"));
        host::ExportOverride<ObliczGrp> og("OBLICZ_VAT27_GRP", [](Short, Short, vat27::PozycjeB& d, vat27::PozycjeB& u, Byte,
                                                                  Byte) -> Short {
            d.free();
            u.free();
            d.add(pozBOkna("5260250274", "Alfa", "100.00", 1, 11));
            return 1;
        });
        host::ui::clearUiActions();
        nowyBufor();
        Long id = 0;
        host::test::UiScript s;
        s.in(p.okno)
            .press("?PrzeliczButton")
            .check([&](Window&) { id = host::db::buf<PodNag>().GIDNumer; })
            .press("?PrintButton")
            .close();
        (void)otworzOkno(p.eksport, 1);
        EXPECT_EQ(s.pending(), 0u);
        const std::string nr = std::to_string(id);
        std::vector<std::string> wydruki;
        for (const auto& a : host::ui::uiActions())
            if (a.rfind("print", 0) == 0) wydruki.push_back(a);
        EXPECT_EQ(wydruki, std::vector<std::string>{"print context 1 filter PON_GIDTyp=7697 AND PON_GIDFirma=1 AND PON_GIDNumer=" +
                                                    nr + (p.zmienna ? " PONGIDNumer=" + nr : "")});
    }
    host::G_DONTUSERIBBON = wstega;
}

// The detail list of a grouped form shows the group of the position row the user selected: none
// before the first selection (nor for a sheet heading), that group's contractors after it, and the
// same rows after a new computation until the user selects again. A header click sorts it (again:
// the other way), and the operator's stripes are counted from the new first row.
TEST_F(Vat27Okno, DetailListFollowsTheUsersSelectionAndIsStripedAfterASort) {
    struct Przypadek {
        const char *eksport, *okno;
        Long procedura, lista;
        Long naglowki;  // sheet heading rows above the groups of the position list
    };
    for (const Przypadek& p : {Przypadek{"VAT_27_2GRP", "VAT_27_2Grp", 8688, 260, 0},
                               Przypadek{"VAT_27_1GRP", "VAT_27_1Grp", 8687, 265, 1}}) {
        SCOPED_TRACE(p.eksport);
        host::setToday(host::dayNumber(2017, 3, 10));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7697");
        const std::string klucz = "Listy\\" + std::to_string(p.procedura) + "\\" + std::to_string(p.lista);
        ASSERT_TRUE(host::PUTCONFIGW(host::ui::ApplicationKey, klucz, "Zebra", "1"));
        ASSERT_TRUE(host::PUTCONFIGW(host::ui::ApplicationKey, klucz, "Kolor2", "15000000"));
        bool drugie = false;
        host::ExportOverride<ObliczGrp> o("OBLICZ_VAT27_GRP", [&](Short, Short, vat27::PozycjeB& d, vat27::PozycjeB& u, Byte,
                                                                  Byte) -> Short {
            d.free();
            u.free();
            if (drugie) {
                d.add(pozBOkna("5260250274", "Alfa", "500.00", 1, 11));
            } else {
                d.add(pozBOkna("5260250274", "Alfa", "100.00", 1, 11));
                d.add(pozBOkna("5260250274", "Alfa Oddział", "40.00", 1, 12));
                d.add(pozBOkna("5260250274", "Alfa Trzy", "70.00", 1, 13));
            }
            d.add(pozBOkna("1234563218", "Beta", "200.00", 2, 21));
            u.add(pozBOkna("1234563218", "Beta", "30.00", 2, 21));
            return 1;
        });
        const char* det = "?BrowseDostawyDet";
        // The groups go by NIP (Beta's first); the supplies list shows them by number descending.
        const Long alfa = 1 + p.naglowki, beta = 2 + p.naglowki;
        using V = std::vector<std::pair<std::string, Long>>;
        // Names of the detail rows, each with the background of its first cell.
        const auto wiersze = [det](Window& w) {
            V v;
            for (Long r = 1; r <= Long(w.list(det)->rows()); ++r)
                v.emplace_back(w.cellText(det, r, 3), w.cellColors(det, r, 1).normalBG);
            return v;
        };
        constexpr Long Pas = 15000000;
        host::svc::pushWarningAnswer(host::ButtonNo, 33);
        nowyBufor();
        host::test::UiScript s;
        s.in(p.okno)
            .press("?PrzeliczButton")
            .command("select ?CurrentTab 3")
            .press("?WgKontrahentow")
            .check([&](Window& w) {
                EXPECT_EQ(w.cellText("?BrowseDostawy", alfa, 3), "Alfa");
                EXPECT_EQ(w.cellText("?BrowseDostawy", beta, 3), "Beta");
                // A position row stands selected, but the user selected none.
                EXPECT_GT(w.selection("?BrowseDostawy"), 0);
                EXPECT_EQ(w.list(det)->rows(), 0u);
            })
            .select("?BrowseDostawy", alfa)
            .check([&](Window& w) {
                EXPECT_EQ(wiersze(w), (V{{"Alfa", -1}, {"Alfa Oddział", Pas}, {"Alfa Trzy", -1}}));
                EXPECT_EQ(w.cellText(det, 1, 1), "");  // a filing marks no row
            })
            .command("header ?BrowseDostawyDet 4")
            .check([&](Window& w) { EXPECT_EQ(wiersze(w), (V{{"Alfa Oddział", -1}, {"Alfa Trzy", Pas}, {"Alfa", -1}})); })
            .command("header ?BrowseDostawyDet 4")
            .check([&](Window& w) { EXPECT_EQ(wiersze(w), (V{{"Alfa", -1}, {"Alfa Trzy", Pas}, {"Alfa Oddział", -1}})); })
            .check([&](Window&) { drugie = true; })
            .press("?PrzeliczButton")
            .check([&](Window& w) {
                // Computed again: the position list is new, the detail list as the user left it.
                EXPECT_EQ(w.cellText("?BrowseDostawy", alfa, 5), "500.00");
                EXPECT_EQ(w.list(det)->rows(), 3u);
            })
            .select("?BrowseDostawy", alfa)
            .check([&](Window& w) { EXPECT_EQ(wiersze(w), (V{{"Alfa", -1}})); })
            .select("?BrowseDostawy", beta)
            .check([&](Window& w) { EXPECT_EQ(wiersze(w), (V{{"Beta", -1}})); });
        // The older form's sheet heading belongs to no group.
        if (p.naglowki) s.select("?BrowseDostawy", 1).check([&](Window& w) { EXPECT_EQ(w.list(det)->rows(), 0u); });
        s.close();
        (void)otworzOkno(p.eksport, 1);
        EXPECT_EQ(s.pending(), 0u);
    }
}

// The grouped forms ask the host for the operator's stripes of their two detail lists under the
// lists' own numbers (the host keeps the set-up per procedure and list); no user sees the answer,
// which the host's stand-in keeps at "no stripes".
TEST_F(Vat27Okno, GroupedFormsAskForTheStripesOfTheirDetailLists) {
    struct Przypadek {
        const char *eksport, *okno;
        Long procedura, dostawy, uslugi;
    };
    for (const Przypadek& p : {Przypadek{"VAT_27_2GRP", "VAT_27_2Grp", 8688, 260, 262},
                               Przypadek{"VAT_27_1GRP", "VAT_27_1Grp", 8687, 265, 267}}) {
        SCOPED_TRACE(p.eksport);
        host::setToday(host::dayNumber(2017, 3, 10));
        nowyBufor();
        host::ui::clearUiActions();
        Long detDostaw = 0, detUslug = 0;
        host::test::UiScript s;
        s.in(p.okno)
            .check([&](Window& w) {
                detDostaw = w.id("?BrowseDostawyDet");
                detUslug = w.id("?BrowseQueue:UslugiRODet");
            })
            .close();
        (void)otworzOkno(p.eksport, 1);
        EXPECT_EQ(s.pending(), 0u);
        std::vector<std::string> listy;
        for (const auto& a : host::ui::uiActions())
            if (a.starts_with("USTAWLISTE ")) listy.push_back(a);
        const auto wywolanie = [&](Long lista, Long kontrolka) {
            return "USTAWLISTE " + std::to_string(p.procedura) + " " + std::to_string(lista) + " " + std::to_string(kontrolka);
        };
        EXPECT_EQ(listy, (std::vector<std::string>{wywolanie(p.dostawy, detDostaw), wywolanie(p.uslugi, detUslug)}));
    }
}

// The older grouped form serves months up to June 2017: in August it proposes June, its last, and
// July typed is the newer grouped form's: the window closes and answers its version (4), with
// nothing stored and no refusal.
TEST_F(Vat27Okno, OlderFormHandsOnPeriodsItDoesNotServe) {
    host::setToday(host::dayNumber(2017, 8, 10));
    nowyBufor();
    host::test::UiScript s;
    s.in("VAT_27_1Grp")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?PON:Miesiac"), "6");
            EXPECT_TRUE(w.enabled("?PrzeliczButton"));
        })
        .type("?PON:Miesiac", "7");
    EXPECT_EQ(otworzOkno("VAT_27_1GRP", 1), 4);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_FALSE(pokazano(2862));
    EXPECT_EQ(host::db::buf<PodNag>().Miesiac, 7);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7697"), 0);
}

// VAT-27 (1): a status chosen in the window is written at once and the window stays; a refused one
// leaves the status as it was.
TEST_F(Vat27Okno, Version1SavesAChosenStatusAtOnce) {
    host::setToday(host::dayNumber(2017, 9, 10));
    const Long kw = naglowek(vat27::KindQuarterly, 2016, 2, 1, 0, 0, 1);
    pozycja(kw, 1001, "5260250274", "Alfa", "100.00", 1);
    const Long zamkniety = naglowek(vat27::KindQuarterly, 2017, 1, 1, 0, 0, 1);
    urzadFirmy();
    const auto status = [](Long id) { return ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)); };
    std::string tytul;
    Long wiersze = 0;
    wczytajNaglowek(kw);
    host::test::UiScript s;
    s.in("VAT_27_1")
        .command("select ?sStatus Zaakceptowana")
        .check([&](Window& w) {
            tytul = w.title();
            wiersze = Long(w.list("?BrowseDostawy")->rows());
            EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
            EXPECT_EQ(status(kw), 1);
        })
        .command("select ?sStatus Bufor")
        .check([&](Window&) { EXPECT_EQ(status(kw), 0); })
        .close();
    (void)otworzOkno("VAT_27_1", host::request::Change, vat27::KindQuarterly);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(tytul, "Informacja VAT-27K (1)");
    EXPECT_EQ(wiersze, 2);  // "VAT-27K [1]" over the position
    // A quarter of 2017 is closed: the status stays "Bufor", in the window and stored, without a
    // message.
    wczytajNaglowek(zamkniety);
    host::test::UiScript z;
    z.in("VAT_27_1")
        .command("select ?sStatus Zaakceptowana")
        .check([](Window& w) { EXPECT_EQ(w.text("?sStatus"), "Bufor"); })
        .close();
    (void)otworzOkno("VAT_27_1", host::request::Change, vat27::KindQuarterly);
    EXPECT_EQ(z.pending(), 0u);
    EXPECT_FALSE(pokazano(2862));
    EXPECT_EQ(status(zamkniety), 0);
}

// A closed period (a month after June 2017) takes no new declaration (typed, it is handed on to
// the VAT-27 (2), the form answering 3) and no approved one (the status list puts "Zaakceptowana" back without a word); a declaration in
// "Bufor" that is changed is still written. (An accepted declaration's header is read-only:
// approving it is its save.)
TEST_F(Vat27Okno, Version1ClosedPeriodRefusesTheSaveOfANewOrApprovedDeclaration) {
    host::setToday(host::dayNumber(2017, 8, 10));  // June, the form's last month, proposed: August typed
    const Long zaakceptowana = naglowek(vat27::KindMonthly, 2017, 7, 1, 1, 0, 1);
    const Long bufor = naglowek(vat27::KindMonthly, 2017, 7, 2, 0, 0, 1);
    urzadFirmy();
    const auto telefon = [](Long id) {
        return tekst("SELECT ifnull(max(POE_Opis), '') FROM HYK.PodElem WHERE POE_GIDLp = 23 AND POE_GIDNumer = " + std::to_string(id));
    };
    struct {
        Long id;  // 0: a new declaration
        bool zapisana;
        bool komunikat;  // 2862 shown
    } tab[] = {{zaakceptowana, false, false}, {bufor, true, false}, {0, false, false}};
    for (auto& c : tab) {
        SCOPED_TRACE(c.id);
        host::svc::clearShownMessages();
        if (c.id) wczytajNaglowek(c.id);
        else nowyBufor();
        host::test::UiScript s;
        if (c.id == zaakceptowana) {
            s.in("VAT_27_1").command("select ?sStatus Zatwierdzona").check([](Window& w) {
                EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
            }).press("?Cli_Anuluj");
        } else if (!c.id) {
            s.in("VAT_27_1").type("?PON:Miesiac", "8");
        } else {
            s.in("VAT_27_1");
            s.command("select ?CurrentTab 5").type("?TelefonKontaktowy", "601202303").press("?Cli_Zapisz");
            if (!c.zapisana) {
                host::svc::pushAnswer(host::ButtonNo, 1213);  // the typed phone is dropped
                s.check([](Window& w) { EXPECT_TRUE(w.isOpen()); }).press("?Cli_Anuluj");
            }
        }
        EXPECT_EQ(otworzOkno("VAT_27_1", c.id ? host::request::Change : host::request::Insert), c.id ? 0 : 3);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(pokazano(2862), c.komunikat);
        if (c.id) {
            EXPECT_EQ(telefon(c.id), c.zapisana ? "601202303" : "");
            EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(c.id)), c.id == zaakceptowana ? 1 : 0);
        }
    }
    // The abandoned new one left nothing behind.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7697"), 2);
}

// The dispatcher opens a stored declaration in its form (version 3 → VAT_27_2) with the kind.
TEST_F(Vat27Okno, DispatcherOpensAStoredDeclaration) {
    const Long id = naglowek(vat27::KindMonthly, 2017, 3, 1, 1, 0);
    pozycja(id, 1001, "5260250274", "Alfa", "100.00", 1);
    wczytajNaglowek(id);
    std::string tytul;
    Long wiersze = 0;
    host::test::UiScript s;
    s.in("VAT_27_2")
        .check([&](Window& w) {
            tytul = w.title();
            wiersze = Long(w.list("?BrowseDostawy")->rows());
            EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
        })
        .close();
    host::GLOBALREQUEST() = host::request::Change;
    host::bind<void()>("VAT_7")();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(tytul, "Informacja VAT-27 (2)");
    EXPECT_EQ(wiersze, 1);
    EXPECT_FALSE(pokazano(8090));
}

// The receipt download: the receipt is taken over, an accepted declaration becomes approved in the
// form and the next save stores it; a form opened for viewing asks for no receipt.
TEST_F(Vat27Okno, ReceiptDownloadApprovesAnAcceptedDeclarationForTheNextSave) {
    const Long id = naglowek(vat27::KindMonthly, 2017, 3, 1, 1, 0);
    pozycja(id, 1001, "5260250274", "Alfa", "100.00", 1);
    pozycja(id, 161, "", "REF-1", "0", 0);
    host::ExportOverride<vat7::PobierzUpoSig> upo(vat7::PobierzUpoNazwa, [](std::string ref, Long, vatxml::GRUPO* g) {
        EXPECT_EQ(host::CLIP(ref), "REF-1");
        *g = vatxml::GRUPO{};  // no reference number back: the declaration's stays
        g->sStatus = "200";
        g->sSigningTime = "2017-04-02T10:11:12.000+02:00";
    });
    wczytajNaglowek(id);
    host::test::UiScript s;
    s.in("VAT_27_2")
        .press("?PobierzUPO")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?sStatusUPO"), "Wysłano/odebrano UPO");
            EXPECT_EQ(w.text("?RefId"), "REF-1");
            EXPECT_EQ(w.text("?dataOdebraniaUPO"), "2017-04-02 10:11:12");
            EXPECT_EQ(w.text("?sStatus"), "Zatwierdzona");
            // Approved in the form only, until the save.
            EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 7697"), 1);
        })
        .press("?Cli_Zapisz");
    (void)otworzOkno("VAT_27_2", host::request::Change);
    EXPECT_EQ(s.pending(), 0u);
    const std::string nr = std::to_string(id);
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + nr), 2);
    EXPECT_EQ(tekst("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDLp = 229 AND POE_GIDNumer = " + nr),
              "2017-04-02T10:11:12.000+02:00");
    EXPECT_EQ(tekst("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDLp = 161 AND POE_GIDNumer = " + nr), "REF-1");
    wczytajNaglowek(id);
    host::test::UiScript v;
    v.in("VAT_27_2").check([](Window& w) { EXPECT_FALSE(w.enabled("?PobierzUPO")); }).close();
    (void)otworzOkno("VAT_27_2", host::request::View);
    EXPECT_EQ(v.pending(), 0u);
}

// The office button opens the office list under its VAT-27 name; a cancelled pick changes nothing
// (the office, its name and code stay), so leaving asks nothing.
TEST_F(Vat27Okno, OfficeListByItsOtherNameAndACancelledPick) {
    host::erp::resetOfficeList();
    nowyBufor();
    std::string kod, nazwa;
    Long urzad = 0;
    host::test::UiScript s;
    s.in("VAT_27_2")
        .check([&](Window& w) {
            urzad = host::db::buf<PodNag>().USNumer;
            EXPECT_NE(urzad, 0);
            kod = w.text("?sKodUrzedu");
            nazwa = w.text("?UrzadSkarbowy");
        })
        .press("?USButton")
        .pick("")
        .check([&](Window& w) {
            EXPECT_EQ(host::db::buf<PodNag>().USNumer, urzad);
            EXPECT_EQ(w.text("?UrzadSkarbowy"), nazwa);
            EXPECT_EQ(w.text("?sKodUrzedu"), kod);
        })
        .press("?Cli_Anuluj");
    (void)otworzOkno("VAT_27_2", 1);
    EXPECT_EQ(s.pending(), 0u);
    ASSERT_EQ(host::erp::officeListCalls().size(), 1u);
    EXPECT_EQ(host::erp::officeListCalls()[0].request, host::request::Select);
    EXPECT_TRUE(host::exportHas<void(Byte)>("LISTAURZEDOW"));
}

}  // namespace

namespace {

// VAT-27 (1) names its period by the kind and its totals by the purpose: a quarterly filing reads
// "za kwartał" and "4. Kwartał" with "Dostawy:" and "Usługi:"; switched to a correction of the
// quarter's accepted filing, "KOR" and "Jest:" for both totals; a monthly filing "za miesiąc" and
// "4. Miesiąc".
TEST_F(Vat27Okno, Version1CaptionsFollowTheKindAndThePurpose) {
    host::setToday(host::dayNumber(2016, 9, 10));
    (void)naglowek(vat27::KindQuarterly, 2016, 2, 1, 1, 0, 1);
    const Long kwartalna = naglowek(vat27::KindQuarterly, 2016, 2, 2, 0, 0, 1);
    const Long miesieczna = naglowek(vat27::KindMonthly, 2016, 5, 1, 0, 0, 1);
    urzadFirmy();
    struct Podpisy {
        std::string okres, pole4, dostawy, uslugi;
    };
    const auto podpisy = [](Window& w) {
        return Podpisy{w.caption("?Prompt1"), w.caption("?Prompt8"), w.caption("?DostawyPrompt"), w.caption("?UslugiPrompt")};
    };
    Podpisy zlozenie, korekta, miesiac;
    host::svc::pushAnswer(host::ButtonNo, 1213);
    wczytajNaglowek(kwartalna);
    host::test::UiScript s;
    s.in("VAT_27_1")
        .check([&](Window& w) { zlozenie = podpisy(w); })
        .command("select ?PON:Korekta 2")
        .check([&](Window& w) {
            EXPECT_EQ(host::db::buf<PodNag>().Korekta, 1);
            korekta = podpisy(w);
        })
        .close();
    (void)otworzOkno("VAT_27_1", host::request::Change, vat27::KindQuarterly);
    EXPECT_EQ(s.pending(), 0u);
    wczytajNaglowek(miesieczna);
    host::test::UiScript m;
    m.in("VAT_27_1").check([&](Window& w) { miesiac = podpisy(w); }).close();
    (void)otworzOkno("VAT_27_1", host::request::Change, vat27::KindMonthly);
    EXPECT_EQ(m.pending(), 0u);
    EXPECT_EQ(zlozenie.okres, "Informacja VAT-27 za kwartał:");
    EXPECT_EQ(zlozenie.pole4, "4. Kwartał");
    EXPECT_EQ(zlozenie.dostawy, "Dostawy:");
    EXPECT_EQ(zlozenie.uslugi, "Usługi:");
    EXPECT_EQ(korekta.okres, "Informacja VAT-27 KOR za kwartał:");
    EXPECT_EQ(korekta.pole4, "4. Kwartał");
    EXPECT_EQ(korekta.dostawy, "Jest:");
    EXPECT_EQ(korekta.uslugi, "Jest:");
    EXPECT_EQ(miesiac.okres, "Informacja VAT-27 za miesiąc:");
    EXPECT_EQ(miesiac.pole4, "4. Miesiąc");
    EXPECT_EQ(miesiac.dostawy, "Dostawy:");
}

// The hooks a closing asks: a window closed as it stands asks the before-cancel hook (the
// extension may keep it open); one closed by its own save, or whose save is locked, leaves
// without it. A delete answered "Nie" is told to the after-cancel hook.
TEST_F(Vat27Okno, TheCloseAsksTheExtensionsOnlyWhileTheyMayKeepTheWindow) {
    const Long id = naglowek(vat27::KindMonthly, 2017, 3, 1, 0, 0);
    pozycja(id, 1001, "5260250274", "Alfa", "100.00", 1);
    urzadFirmy();
    struct Przypadek {
        const char* nazwa;
        std::function<void(host::test::UiScript&)> kroki;
        Long odpowiedz;
        bool pyta;
    } przypadki[] = {
        {"anulowane", [](host::test::UiScript& s) { s.press("?Cli_Anuluj"); }, host::response::Cancelled, true},
        {"blokada", [](host::test::UiScript& s) { s.press("?ReadOnlyMode").press("?Cli_Anuluj"); }, host::response::Cancelled,
         false},
        {"zapis",
         [](host::test::UiScript& s) {
             s.check([](Window& w) { EXPECT_TRUE(w.userPress("?OswiadczenieTab")); })
                 .type("?TelefonKontaktowy", "600100200")
                 .press("?Cli_Zapisz");
         },
         host::response::Completed, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        wczytajNaglowek(id);
        host::svc::clearCallbackCalls();
        host::test::UiScript s;
        s.in("VAT_27_2");
        p.kroki(s);
        (void)otworzOkno("VAT_27_2", host::request::Change);
        EXPECT_EQ(host::GLOBALRESPONSE(), p.odpowiedz);
        EXPECT_EQ(s.pending(), 0u);
        const auto& c = host::svc::callbackCalls();
        EXPECT_EQ(std::any_of(c.begin(), c.end(), [](const auto& k) { return k.name == "CALLBACKBEFORECANCEL"; }), p.pyta);
    }
    wczytajNaglowek(id);
    host::svc::clearCallbackCalls();
    host::svc::pushAnswer(host::ButtonNo, 31023);
    (void)otworzOkno("VAT_27_2", host::request::Delete);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    const auto& c = host::svc::callbackCalls();
    const auto anulowanie = std::find_if(c.begin(), c.end(), [](const auto& k) { return k.name == "CALLBACKAFTERCANCEL"; });
    ASSERT_NE(anulowanie, c.end());
    EXPECT_EQ(anulowanie->action, 3);
    EXPECT_EQ(anulowanie->gid.Numer, id);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
}

// The extensions hear a removal's own answer, 0 when the declaration went and else the error
// code: a delete answered "Tak", and the new header of a window left without a save (whose
// removal the database may refuse: "Nie" to the retry question keeps it).
TEST_F(Vat27Okno, TheHooksHearTheRemovalsOwnAnswer) {
    urzadFirmy();
    const Long odmowa = -1;  // any error code: not 0, which says the header went
    struct Przypadek {
        const char* nazwa;
        Long zadanie;
        bool odmowaBazy;
        const char* hak;
        Long akcja, wynik, odpowiedz;
    } przypadki[] = {
        {"usunieta", host::request::Delete, false, "CALLBACKAFTERSAVE", 3, 0, host::response::Completed},
        {"nieusunieta", host::request::Delete, true, "CALLBACKAFTERSAVE", 3, odmowa, host::response::Cancelled},
        {"nowa porzucona", host::request::Insert, false, "CALLBACKAFTERCANCEL", 1, 0, host::response::Cancelled},
        {"nowa zostaje", host::request::Insert, true, "CALLBACKAFTERCANCEL", 1, odmowa, host::response::Completed},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const Long przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
        host::test::UiScript s;
        if (p.zadanie == host::request::Delete) {
            wczytajNaglowek(naglowek(vat27::KindMonthly, 2017, 3, 1, 0, 0));
            host::svc::pushAnswer(host::ButtonYes, 31023);
        } else {
            nowyBufor();
            s.in("VAT_27_2").press("?Cli_Anuluj");
            if (p.odmowaBazy) host::svc::pushWarningAnswer(host::ButtonNo, 18);
        }
        if (p.odmowaBazy)
            host::db::execRaw("CREATE TRIGGER HYK.odmowa_usuniecia BEFORE DELETE ON PodNag BEGIN SELECT RAISE(ABORT, 'odmowa'); END");
        host::svc::clearCallbackCalls();
        (void)otworzOkno("VAT_27_2", p.zadanie);
        if (p.odmowaBazy) host::db::execRaw("DROP TRIGGER HYK.odmowa_usuniecia");
        EXPECT_EQ(host::GLOBALRESPONSE(), p.odpowiedz);
        EXPECT_EQ(s.pending(), 0u);
        // What the database refused to remove stays; the rest is gone.
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), p.odmowaBazy ? przed + 1 : przed);
        const auto* k = host::svc::findCallbackCall(p.hak, p.akcja);
        ASSERT_NE(k, nullptr);
        if (p.wynik == odmowa) EXPECT_NE(k->result, 0);
        else EXPECT_EQ(k->result, p.wynik);
    }
}

// A declaration another user deleted before its window opened cannot be read again: the form
// says so with 1024 and its window never opens (it showed the list's stale copy).
TEST_F(Vat27Okno, ADeclarationThatCannotBeReadAgainIsSaidSoAndNotOpened) {
    const Long id = naglowek(vat27::KindMonthly, 2017, 3, 1, 0, 0);
    wczytajNaglowek(id);
    host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id));
    host::svc::clearCallbackCalls();
    host::test::UiScript s;  // a window that opened would be closed at once
    (void)otworzOkno("VAT_27_2", host::request::Change);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    EXPECT_TRUE(pokazano(1024));
    // No event of a shown window reached the extensions.
    const auto& c = host::svc::callbackCalls();
    EXPECT_TRUE(std::none_of(c.begin(), c.end(), [](const auto& k) { return k.name == "CALLBACKEVENTS"; }));
}

// A save that fails while it writes is told to the extensions that heard it begin: the after-save
// hook hears the failure (an answer other than 0), so that no extension takes the declaration for
// saved. The new header goes with the window left without a save.
TEST_F(Vat27Okno, TheExtensionsHearASaveThatFailed) {
    host::ExportOverride<Oblicz27> o("OBLICZ_VAT27", dubel("100.00"));
    nowyBufor();
    host::db::execRaw("CREATE TRIGGER HYK.odmowa_pozycji BEFORE INSERT ON PodElem BEGIN SELECT RAISE(ABORT, 'odmowa'); END");
    host::svc::pushWarningAnswer(host::ButtonNo, 33);
    host::test::UiScript s;
    s.in("VAT_27_2").press("?PrzeliczButton").press("?Cli_Zapisz").press("?Cli_Anuluj");
    host::svc::clearCallbackCalls();
    (void)otworzOkno("VAT_27_2", host::request::Insert);
    host::db::execRaw("DROP TRIGGER HYK.odmowa_pozycji");
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    ASSERT_NE(host::svc::findCallbackCall("CALLBACKBEFORESAVE", 1), nullptr);
    const auto* po = host::svc::findCallbackCall("CALLBACKAFTERSAVE", 1);
    ASSERT_NE(po, nullptr) << "the extensions never heard how the save ended";
    EXPECT_NE(po->result, 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7697"), 0);
}

}  // namespace
