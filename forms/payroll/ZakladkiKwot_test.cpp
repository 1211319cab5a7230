// The amount tabs of the payroll editor as a declaration shows them: which tabs, which fields are
// greyed, under which section headings, and where the document feature goes.
#include "forms/payroll/ZakladkiKwot.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forms/payroll/payroll_fixture.h"
#include "host/test/ui_script.h"

namespace {

using host::ui::Window;
using payroll::test::deklaracja;

constexpr const char* ZakladkiKwotOkna[] = {"?TABKWOTYPIT4", "?TABKWOTYPIT8",    "?TABKWOTYDRA",
                                            "?TABKWOTYDRACD", "?TABKWOTYDRACD_V5", "?TABPPK"};

class ZakladkiKwotTest : public payroll::test::EdytorTest {
protected:
    // A DRA whose amounts are the numbers of their items.
    static Gid dra(Short wersja, bool z30i31 = true) {
        return payroll::test::draZPozycjami(wersja, [](Long p) { return Decimal{p}; }, z30i31);
    }
    static Gid ppk() {
        return deklaracja(6402, 500, 2021, 5, 1, {{1, "4"}, {2, "3"}, {3, "2"}, {4, "1"}, {5, "10.00"}}, 1052021);
    }
    // Opens the editor on the declaration, runs the check on the window and cancels.
    static void pokaz(const Gid& d, std::function<void(Window&)> sprawdz) {
        host::test::UiScript s;
        s.in("DeklEdycja").check(std::move(sprawdz)).press("?Cli_Anuluj");
        EXPECT_EQ(payroll::test::edytujDeklaracje(d), host::response::Cancelled);
        EXPECT_EQ(s.pending(), 0u);
    }
    // The amount tab a control is on (0 when none).
    static Long zakladka(const Window& w, Long kontrolka) {
        for (Long p = w.parent(kontrolka); p; p = w.parent(p))
            if (w.find(p)->type == host::ui::ControlType::Tab && w.parent(p) == w.id("?CurrentTab")) return p;
        return 0;
    }
    static std::vector<std::string> pokazaneZakladki(const Window& w) {
        std::vector<std::string> v;
        for (const char* z : ZakladkiKwotOkna)
            if (!w.hidden(z)) v.push_back(z);
        return v;
    }
};

// What a DRA shows by its version: the section-IV tab and one continuation, every stored item of
// the version once with its amount, the fields and labels of items 25 to 29 greyed below version 4;
// a version-5 DRA stored without items 30 and 31 is shown and captioned as an older one.
TEST_F(ZakladkiKwotTest, TheTabsAndTheGreyingFollowTheDraVersion) {
    struct Przypadek {
        Short wersja;
        bool z30i31;
        const char* ciag;
        bool pozycje25do29;
        const char* tytul;
    };
    const Przypadek przypadki[] = {
        {0, false, "?TABKWOTYDRACD", false, "Deklaracja DRA za m-c 05/2021"},
        {3, false, "?TABKWOTYDRACD", false, "Deklaracja DRA (Wersja 3) za m-c 05/2021"},
        {4, false, "?TABKWOTYDRACD", true, "Deklaracja DRA (Wersja 4) za m-c 05/2021"},
        {5, true, "?TABKWOTYDRACD_V5", true, "Deklaracja DRA (Wersja 5) za m-c 05/2021"},
        {5, false, "?TABKWOTYDRACD", true, "Deklaracja DRA za m-c 05/2021"},
        {6, true, "?TABKWOTYDRACD_V5", true, "Deklaracja DRA (Wersja 6) za m-c 05/2021"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.wersja) + (p.z30i31 ? " with 30, 31" : ""));
        pokaz(dra(p.wersja, p.z30i31), [&](Window& w) {
            EXPECT_EQ(w.title(), p.tytul);
            EXPECT_EQ(pokazaneZakladki(w), (std::vector<std::string>{"?TABKWOTYDRA", p.ciag}));
            // Every item of the version once on the shown amount tabs, with its amount, to be edited.
            std::map<std::string, int> kwoty;
            for (const char* z : ZakladkiKwotOkna)
                for (Long n : w.numbers())
                    if (w.find(n)->type == host::ui::ControlType::Entry && zakladka(w, n) == w.id(z) &&
                        !w.hidden(z) && w.enabled(n))
                        ++kwoty[w.text(n)];
            std::map<std::string, int> oczekiwane;
            for (Long poz : payroll::test::pozycjeDra(p.wersja, p.z30i31)) ++oczekiwane[Decimal{poz}.toString(2)];
            EXPECT_EQ(kwoty, oczekiwane);
            // Items 25 to 29: on the section-IV tab and the continuation.
            const std::string przyrostek = std::string(p.ciag).ends_with("_V5") ? "_V5" : "";
            for (const std::string& pole : {std::string("?DRA:KWOTA_IV_D06"), std::string("?DRA:KWOTA_IV_E05"), "?DRA:KWOTA_VII_05" + przyrostek,
                                     "?DRA:KWOTA_VII_06" + przyrostek, "?DRA:KWOTA_VII_07" + przyrostek}) {
                EXPECT_EQ(w.enabled(pole), p.pozycje25do29) << pole;
                EXPECT_EQ(w.enabled("?Prompt" + pole.substr(1)), p.pozycje25do29) << pole;
            }
            EXPECT_TRUE(w.enabled("?PromptDRA:KWOTA_IV_D05"));
            EXPECT_TRUE(w.enabled("?DRA:KWOTA_VII_04" + przyrostek));
        });
    }
}

// The version-5 continuation numbers its sections as the form of version 5 does (the settlement of
// what is to be paid or refunded comes last, in section IX) and adds the two benefits under
// "Zasiłki z:"; both continuations edit the same amounts.
TEST_F(ZakladkiKwotTest, TheVersionFiveContinuationNumbersItsSectionsAsItsForm) {
    pokaz(dra(5), [](Window& w) {
        auto sekcja = [&](const char* pole) { return w.caption(w.parent(pole)); };
        EXPECT_EQ(sekcja("?DRA:KWOTA_VII_04_V5"), "VI. Zestawienie należnych składek na ubezpieczenia zdrowotne");
        EXPECT_EQ(sekcja("?DRA:KWOTA_VIII_03_V5"), "VII. Zestawienie należnych składek na FP i FGŚP");
        EXPECT_EQ(sekcja("?DRA:KWOTA_IX_03_V5"),
                  "VIII. Zestawienie należnych składek na Fundusz Emerytur Pomostowych");
        EXPECT_EQ(sekcja("?DRA:KWOTA_VI_02_V5"), "IX. Zestawienie należnych składek do zwrotu/zapłaty");
        EXPECT_EQ(sekcja("?DRA:KWOTA_VI_02").substr(0, 4), "VI. ");
        EXPECT_EQ(sekcja("?DRA:KWOTA_V_06_V5"), sekcja("?DRA:KWOTA_V_02_V5"));
        // "Zasiłki z:" heads the two benefits.
        const Long zasilki = w.parent("?DRA:KWOTA_V_06_V5");
        Long naglowek = 0;
        for (Long n : w.numbers())
            if (w.parent(n) == zasilki && w.caption(n) == "Zasiłki z:") naglowek = n;
        ASSERT_NE(naglowek, 0);
        EXPECT_LT(naglowek, w.id("?PromptDRA:KWOTA_V_06_V5"));
        EXPECT_EQ(w.caption("?PromptDRA:KWOTA_V_06_V5"), "ubezp. chorobowego");
        EXPECT_EQ(w.caption("?PromptDRA:KWOTA_V_07_V5"), "ubezp. wypadkowego");
        EXPECT_EQ(w.text("?DRA:KWOTA_VI_02"), "16.00");
        EXPECT_EQ(w.text("?DRA:KWOTA_VI_02_V5"), "16.00");
    });
}

// An imported or posted declaration has nothing to edit: every amount field of its kind, on both
// DRA continuations, and its period and identifier fields are greyed.
TEST_F(ZakladkiKwotTest, AnImportedOrPostedDeclarationHasEveryAmountGreyed) {
    for (const char* kolumna : {"PON_Zrodlo", "PON_Zaksiegowano"}) {
        SCOPED_TRACE(kolumna);
        for (const Gid& d : {dra(5), ppk()}) {
            host::db::execRaw(std::string("UPDATE HYK.PodNag SET ") + kolumna + " = 1 WHERE PON_GIDNumer = " +
                              std::to_string(d.Numer));
            pokaz(d, [&](Window& w) {
                const bool jestDra = d.Typ == 6400;
                int pola = 0;
                for (const char* z : ZakladkiKwotOkna) {
                    if (std::string_view(z).starts_with(jestDra ? "?TABKWOTYDRA" : "?TABPPK") == false) continue;
                    for (Long n : w.numbers()) {
                        const auto t = w.find(n)->type;
                        if (zakladka(w, n) != w.id(z) || (t != host::ui::ControlType::Entry &&
                                                          t != host::ui::ControlType::Spin))
                            continue;
                        ++pola;
                        EXPECT_FALSE(w.enabled(n)) << w.find(n)->label;
                    }
                }
                EXPECT_EQ(pola, jestDra ? 3 + 14 + 13 + 15 : 3 + 5);
            });
        }
    }
}

// The document feature goes with the first amount tab of each kind and with no other tab, the
// continuations of a DRA included.
TEST_F(ZakladkiKwotTest, TheFeatureGoesWithTheFirstAmountTabOfEachKind) {
    auto cecha = [](bool widoczna) {
        return [widoczna](Window& w) {
            EXPECT_EQ(w.hidden("?PON:CechaOpis"), !widoczna);
            EXPECT_EQ(w.hidden("?PromptCecha"), !widoczna);
        };
    };
    const Gid d = dra(5);
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKWOTYDRA").check(cecha(true));
    s.press("?TABKWOTYDRACD_V5").check(cecha(false));
    s.press("?TABOPISANALITYCZNY").check(cecha(false));
    s.press("?TABKWOTYDRA").check(cecha(true)).press("?Cli_Anuluj");
    EXPECT_EQ(payroll::test::edytujDeklaracje(d), host::response::Cancelled);

    host::test::UiScript p;
    p.in("DeklEdycja").press("?TABPLATNOSCI").check(cecha(false)).press("?TABPPK").check(cecha(true));
    p.press("?Cli_Anuluj");
    EXPECT_EQ(payroll::test::edytujDeklaracje(ppk()), host::response::Cancelled);
    EXPECT_EQ(s.pending() + p.pending(), 0u);
}

}  // namespace
