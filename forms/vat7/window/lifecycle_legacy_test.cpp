// The open-existing life cycle of the oldest forms, run through the VAT-7 (6) export as the
// dispatcher calls it: which declaration the period gives (when the form opens and when the period
// is changed in it), stored values shown with F5 computing, the save after the accept-all pass
// (and a failed one that keeps the window), and the print.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_6a.h"
#include "forms/vat7/window/lifecycle_legacy_test.h"
#include "host/ui/window_manager.h"

namespace {
namespace lifecycle_legacy {

using host::db::buf;
using vat7::test::LiniaRejestru;

class Vat7Legacy : public vat7::test::StarszaFormaTest {};

// The first VAT-7 of the period in key order decides: of its own version it is opened, of
// another version the form answers that version, without one it answers 8 with the header
// buffer cleared; whatever the request, nothing is inserted and the response is "cancelled".
TEST_F(Vat7Legacy, OpenExistingAnswersTheVersionOfThePeriod) {
    struct Przypadek {
        const char* opis;
        std::vector<std::pair<Short, Byte>> okresu;  // version and status of the period's headers
        Long zadanie;
        Short wynik;
        bool okno;
    };
    const Przypadek przypadki[] = {
        {"brak deklaracji okresu", {}, 2, 8, false},
        {"brak deklaracji, żądanie dodania", {}, 1, 8, false},
        {"pierwsza innej wersji", {{9, 0}, {6, 0}}, 2, 9, false},
        {"własna wersja", {{6, 0}}, 2, 0, true},
        {"własna, żądanie dodania pominięte", {{6, 0}}, 1, 0, true},
        {"pierwsza anulowana pominięta", {{9, 3}, {6, 0}}, 2, 0, true},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        wyczysc();
        naglowek(2003, 5, 6, 0, {{99, "40"}});
        for (auto [wersja, status] : c.okresu) naglowek(2003, 6, wersja, status, {{58, "100"}});
        const long naglowki = ile("SELECT COUNT(*) FROM HYK.PodNag");
        const auto wywolania = hooki();
        bool pokazane = false;
        const Short wynik = otworzOkres(vat7::v6, 2003, 6, [&](host::test::UiScript& s) {
            if (!c.okno) return;
            s.check([&](host::ui::Window& w) {
                pokazane = true;
                EXPECT_EQ(pole(w, 58), Decimal(100));
                EXPECT_EQ(buf<PodNag>().Wersja, 6);
            });
        }, c.zadanie);
        EXPECT_EQ(wynik, c.wynik);
        EXPECT_EQ(pokazane, c.okno);
        // Sent elsewhere before the window: no window and no extension called.
        const std::vector<std::string> oczekiwane =
            c.okno ? std::vector<std::string>{"init", "po otwarciu", "powrót", "wyjście"} : std::vector<std::string>{};
        EXPECT_EQ(*wywolania, oczekiwane);
        EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), naglowki);
        if (c.wynik == 8) {
            EXPECT_EQ(buf<PodNag>().GIDNumer, 0);
        }
        // The period stays the one asked for: the dispatcher reopens it in the answered version.
        EXPECT_EQ(std::make_pair(rok, miesiac), std::make_pair(Short(2003), Short(6)));
    }
}

// A period typed into the window: the declaration of the new period in the same window, or the
// form ends with the version that opens it (8 without one), the new period in the arguments. The
// same period again reloads VAT-7 (6) (the typed values go) and leaves VAT-7 (6a) as it is.
TEST_F(Vat7Legacy, PeriodChangeLoadsOrHandsThePeriodOver) {
    struct Przypadek {
        const char* opis;
        Short wersjaLipca;  // 0: no declaration of July
        Short wynik;
    };
    const Przypadek przypadki[] = {{"lipiec własny", 6, 0}, {"lipiec innej wersji", 9, 9}, {"bez lipca", 0, 8}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        wyczysc();
        naglowek(2003, 6, 6, 0, {{58, "100"}});
        if (c.wersjaLipca) naglowek(2003, 7, c.wersjaLipca, 0, {{58, "200"}});
        EXPECT_EQ(otworzOkres(vat7::v6, 2003, 6, [&](host::test::UiScript& s) {
            s.type("?VAT7:Tekst_4", "07");
            if (c.wynik == 0)
                s.check([&](host::ui::Window& w) {
                    EXPECT_EQ(pole(w, 58), Decimal(200));
                    EXPECT_EQ(buf<PodNag>().Miesiac, 7);
                });
        }), c.wynik);
        EXPECT_EQ(std::make_pair(rok, miesiac), std::make_pair(Short(2003), Short(7)));
    }
    for (auto [v, wersja, pole58] : {std::tuple{&vat7::v6, Short(6), 100}, std::tuple{&vat7::v6a, Short(7), 555}}) {
        SCOPED_TRACE(v->id.exportName);
        wyczysc();
        naglowek(2003, 11, wersja, 0, {{58, "100"}});
        EXPECT_EQ(otworzOkres(*v, 2003, 11, [&](host::test::UiScript& s) {
            s.type("?VAT7:Liczba_58", "555").type("?VAT7:Tekst_4", "11");
            s.check([&](host::ui::Window& w) { EXPECT_EQ(pole(w, 58), Decimal(pole58)); });
        }), 0);
    }
}

// The window shows the stored values and reads no register (D4); F5 computes, "Zapisz" accepts
// the boxes and saves once, and the window closes with result 0. A box typed before any
// computation is recalculated with the ratio and deduction of one scratch computation.
TEST_F(Vat7Legacy, StoredValuesShownF5Computes) {
    int obliczenia = 0;
    const std::vector<LiniaRejestru> linie = {
        {0, 1, 22, "5000", "1100"}, {116, 0, 0, "600", "0"}, {117, 0, 0, "1000", "0"}, {119, 0, 0, "5000", "0"}};
    auto obl = vat7::test::obliczZLinii(linie, [&](Short, Byte, Byte, Byte) {
        ++obliczenia;
        return Short(0);
    });
    wyczysc();
    const Long id = naglowek(2003, 6, 6, 0, {{65, "100"}, {66, "22"}, {70, "22"}, {34, "50"}, {50, "50"}});
    EXPECT_EQ(otworzOkres(vat7::v6, 2003, 6, [&](host::test::UiScript& s) {
        s.check([&](host::ui::Window& w) {
            EXPECT_EQ(obliczenia, 0);
            EXPECT_EQ(pole(w, 65), Decimal(100));
            EXPECT_EQ(host::valueText(w.value("?VAT7:Tekst_4")), "06");
            EXPECT_EQ(host::valueText(w.value("?VAT7:Tekst_109")), "2003");
        });
        s.press("?Tab2").type("?VAT7:Liczba_93", "0");
        s.check([&](host::ui::Window& w) {
            EXPECT_EQ(obliczenia, 1);             // the scratch computation, no box from it
            EXPECT_EQ(pole(w, 65), Decimal(100));
            EXPECT_EQ(pole(w, 71), Decimal(60));  // (34 + 50) * 600 / 1000
        });
        s.command("key F5");
        s.check([&](host::ui::Window& w) {
            EXPECT_EQ(obliczenia, 2);
            EXPECT_EQ(pole(w, 65), Decimal(5000));
            EXPECT_EQ(pole(w, 66), Decimal(1100));
        });
        s.press("?save");
    }), 0);
    EXPECT_EQ(pozostale, 0u);
    EXPECT_EQ(obliczenia, 2);  // the pass before the save recalculates, it does not compute
    EXPECT_EQ(kwota(id, 65), Decimal(5000));
    EXPECT_EQ(kwota(id, 66), Decimal(1100));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Rok = 2003 AND PON_Miesiac = 6"), 1);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
}

// Every save of the oldest forms stamps the header with its time (the stamp is that of the last
// save), whatever stamp it had.
TEST_F(Vat7Legacy, EverySaveStampsTheHeader) {
    for (const vat7::FormVersion* v : {&vat7::v4, &vat7::v6, &vat7::v6a}) {
        SCOPED_TRACE(v->id.exportName);
        wyczysc();
        const Long id = naglowek(2003, 6, v->id.ponWersja, 0, {{65, "100"}});
        host::db::execRaw("UPDATE HYK.PodNag SET PON_TStamp = 1000 WHERE PON_GIDNumer = " + std::to_string(id));
        EXPECT_EQ(otworzOkres(*v, 2003, 6, [&](host::test::UiScript& s) { s.press("?save"); }), 0);
        EXPECT_EQ(pozostale, 0u);
        EXPECT_NE(ile("SELECT PON_TStamp FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1000);
    }
}

// Printing never saves behind the user's back: unchanged, it prints what is stored; changed, it
// asks 1213 first: "nie" prints the stored values, "anuluj" prints nothing, "tak" saves and prints.
TEST_F(Vat7Legacy, PrintNeverSavesSilently) {
    wyczysc();
    const Long id = naglowek(2003, 6, 6, 0, {{93, "0"}, {116, "300"}});
    struct Przypadek {
        const char* opis;
        bool zmiana;
        Short odpowiedz;  // to 1213; 0: not asked
        long wydrukow;
        int zapisane116;
    };
    const Przypadek przypadki[] = {
        {"bez zmian", false, 0, 1, 300},
        {"zmiana, nie zapisuj", true, host::ButtonNo, 1, 300},
        {"zmiana, anuluj", true, host::ButtonCancel, 0, 300},
        {"zmiana, zapisz", true, host::ButtonYes, 1, 400},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 300 WHERE POE_GIDLp = 116");
        host::ui::clearUiActions();
        host::svc::clearShownMessages();
        if (c.odpowiedz) host::svc::pushAnswer(c.odpowiedz, 1213);
        EXPECT_EQ(otworzOkres(vat7::v6, 2003, 6, [&](host::test::UiScript& s) {
            if (c.zmiana) s.type("?VAT7:Liczba_116", "400");
            s.press("?PrintButton");
            s.check([&](host::ui::Window& w) { EXPECT_TRUE(w.isOpen()); });
            s.press("?cancel");
        }), 0);
        host::svc::scriptedAnswers().clear();
        EXPECT_EQ(wydruki(), c.wydrukow);
        const auto& m = host::svc::shownMessages();
        EXPECT_EQ(std::count_if(m.begin(), m.end(), [](auto& x) { return x.number == 1213; }), c.odpowiedz ? 1 : 0);
        EXPECT_EQ(kwota(id, 116), Decimal(c.zapisane116));
    }
}

// A save that fails keeps the window with what was typed (D12) and writes nothing; the next
// "Zapisz" saves it and closes the window.
TEST_F(Vat7Legacy, FailedSaveKeepsTheWindowAndItsEdits) {
    wyczysc();
    const Long id = naglowek(2003, 6, 6, 0, {{116, "300"}, {58, "10"}});
    host::db::execRaw("CREATE TRIGGER HYK.awaria BEFORE INSERT ON PodElem WHEN NEW.POE_GIDLp = 116 "
                      "BEGIN SELECT RAISE(ABORT, 'awaria pozycji 116'); END");
    host::svc::clearShownMessages();
    EXPECT_EQ(otworzOkres(vat7::v6, 2003, 6, [&](host::test::UiScript& s) {
        s.type("?VAT7:Liczba_116", "400");
        s.type("?VAT7:Liczba_58", "20");
        s.press("?save");
        s.check([&](host::ui::Window& w) {
            EXPECT_TRUE(w.isOpen());
            EXPECT_EQ(pole(w, 116), Decimal(400));
            EXPECT_EQ(pole(w, 58), Decimal(20));
            EXPECT_EQ(kwota(id, 116), Decimal(300));
            EXPECT_EQ(kwota(id, 58), Decimal(10));
            host::db::execRaw("DROP TRIGGER HYK.awaria");
        });
        s.press("?save");
    }), 0);
    EXPECT_EQ(pozostale, 0u);
    const auto* blad = host::svc::lastShownMessage();
    ASSERT_NE(blad, nullptr);
    EXPECT_EQ(blad->number, 1011);
    EXPECT_EQ(kwota(id, 116), Decimal(400));
    EXPECT_EQ(kwota(id, 58), Decimal(20));
}

// The windows without a tab sheet (the oldest forms and the VAT-7 (7)) print and analyse the
// declaration: no annex's filter for a tab they do not have. The analysis gets the empty SQL
// literal as its second and third texts from VAT-7 (6a) on; VAT-7 (4) and (6) pass them empty.
TEST_F(Vat7Legacy, WindowsWithoutTabsPrintTheDeclaration) {
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, miesiac;
        const char* resztaAnalizy;
    };
    const Przypadek przypadki[] = {{&vat7::v4, 2002, 6, " |  | "},
                                   {&vat7::v6, 2003, 6, " |  | "},
                                   {&vat7::v6a, 2003, 11, " | '' | ''"},
                                   {&vat7::v7, 2004, 3, " | '' | ''"}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.v->id.procedureName));
        wyczysc();
        const Long id = naglowek(c.rok, c.miesiac, c.v->id.ponWersja, 1);
        host::ui::clearUiActions();
        auto kroki = [](host::test::UiScript& s) { s.press("?PrintButton").press("?SqlButton").close(); };
        if (c.v->policies.lifeCycle == vat7::LifeCycle::OpenExisting) {
            EXPECT_EQ(otworzOkres(*c.v, c.rok, c.miesiac, kroki), 0);
            EXPECT_EQ(pozostale, 0u);
        } else {
            otworzWersje(*c.v, id, kroki);
        }
        std::vector<std::string> filtry, analizy;
        for (const auto& a : host::ui::uiActions()) {
            if (a.rfind("print ", 0) == 0) filtry.push_back(a.substr(0, a.find(" PONGIDNumer=")));
            if (a.rfind("analysis ", 0) == 0) analizy.push_back(a);
        }
        const std::string deklaracja = fmt::format("POE_GIDtyp=2768 AND POE_GIDFirma={} AND POE_GIDNumer={}",
                                                   host::Grupa_konfiguracji().Firma, id);
        ASSERT_EQ(filtry.size(), 1u);
        EXPECT_NE(filtry[0].find("filter " + deklaracja), std::string::npos) << filtry[0];
        EXPECT_EQ(analizy, std::vector<std::string>{"analysis " + deklaracja + c.resztaAnalizy});
    }
}

// The ribbon's drop-down request for control 6 reaches the chart only where the window has one: on
// VAT-7 (4) and (6) control 6 is the analysis button, and an item chosen for it changes nothing.
TEST_F(Vat7Legacy, RibbonChartItemOnlyWithAChart) {
    const Byte bezWstegi = host::G_DONTUSERIBBON;
    host::G_DONTUSERIBBON = 0;
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, miesiac;
        long wykresow;
    };
    const Przypadek przypadki[] = {{&vat7::v4, 2002, 6, 0}, {&vat7::v6, 2003, 6, 0}, {&vat7::v6a, 2003, 11, 1}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.v->id.procedureName));
        wyczysc();
        (void)naglowek(c.rok, c.miesiac, c.v->id.ponWersja, 0);
        host::ui::clearUiActions();
        EXPECT_EQ(otworzOkres(*c.v, c.rok, c.miesiac, [](host::test::UiScript& s) {
            s.check([](host::ui::Window& w) { host::NOTIFY(106, w.thread(), (6 << 16) | 1); });
            s.press("?cancel");
        }), 0);
        const auto& a = host::ui::uiActions();
        EXPECT_EQ(std::count_if(a.begin(), a.end(), [](const std::string& x) { return x.rfind("graph ", 0) == 0; }),
                  c.wykresow);
        EXPECT_EQ(std::count_if(a.begin(), a.end(), [](const std::string& x) { return x.rfind("analysis ", 0) == 0; }), 0);
    }
    host::G_DONTUSERIBBON = bezWstegi;
}

}  // namespace lifecycle_legacy
}  // namespace
