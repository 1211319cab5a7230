// The written-out window of VAT-7 (4): its controls numbered as the window runtime numbers them,
// the 303 the registry hands the host, the areas of the four tabs, the boxes with their kinds and
// pictures, and the controls its dispatch answers.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "forms/vat7/window/window_data.h"

namespace vat7 {
extern const WindowData L4Window;  // layout_l4.cpp
}

namespace {
namespace okno_l4_test {

using host::ui::ControlDef;
using host::ui::ControlType;

// The controls by their run-time number (1 = the tool-bar strip); containers' ends are not controls.
std::vector<ControlDef> numerowane() {
    std::vector<ControlDef> n{ControlDef{}};
    for (auto& c : vat7::controlsOf(vat7::L4Window))
        if (c.type != ControlType::End) n.push_back(c);
    return n;
}

// The tab each control lies on ("" outside the sheet).
std::map<std::string, std::string> zakladki() {
    std::map<std::string, std::string> z;
    std::string biezaca;
    int glebokosc = 0, glebokoscZakladki = -1;
    for (auto& c : vat7::controlsOf(vat7::L4Window)) {
        if (c.type == ControlType::End) {
            if (--glebokosc == glebokoscZakladki) biezaca.clear(), glebokoscZakladki = -1;
            continue;
        }
        z[c.label] = biezaca;
        if (c.type == ControlType::Tab) biezaca = c.label, glebokoscZakladki = glebokosc;
        if (c.type == ControlType::Toolbar || c.type == ControlType::Sheet || c.type == ControlType::Tab ||
            c.type == ControlType::Group || c.type == ControlType::Option)
            ++glebokosc;
    }
    return z;
}

// Labels compare without case, as the window finds them.
std::string male(std::string s) {
    for (auto& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

std::string tekst(int n) { return "?VAT7:Tekst_" + std::to_string(n); }
std::string liczba(int n) { return "?VAT7:Liczba_" + std::to_string(n); }

const std::vector<int> Teksty = {1,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,  17,  18,  19,  20, 21,
                                 22, 23, 24, 25, 26, 27, 74, 76, 78, 80, 83, 85, 87, 89, 100, 101, 102, 104};
std::vector<int> kwoty() {
    std::vector<int> k;
    const std::set<int> teksty(Teksty.begin(), Teksty.end());
    for (int n = 29; n <= 99; ++n)
        if (!teksty.count(n)) k.push_back(n);
    return k;
}

// Control 1 is the tool-bar strip, left out of the registry: 303 controls from 2 to 304, the
// print and e-mail pairs, the analysis and help buttons, the sheet at 8 and the covers last.
TEST(Vat7WindowL4, RegistryAgainstThePart) {
    const auto n = numerowane();
    ASSERT_EQ(n.size(), 305u);  // numbers 1 to 304
    EXPECT_EQ(n[1].type, ControlType::Toolbar);
    EXPECT_EQ(vat7::toolbarStripOf(vat7::L4Window), vat7::ToolbarStrip::LeftOut);
    const std::vector<std::pair<std::size_t, std::string>> wiersze = {
        {2, "?PrintButton"}, {3, "?PrintPopupCheck"}, {4, "?MailButton"}, {5, "?MailPopupCheck"},
        {6, "?SqlButton"},   {7, "?HelpButton"},      {8, "?Sheet1"},     {9, "?Tab1"},
        {303, "?Przeslona:2"}, {304, "?Przeslona:3"}};
    for (auto& [numer, nazwa] : wiersze) EXPECT_EQ(n[numer].label, nazwa) << numer;
    // Every label once: the registry and the dispatch find a control by it.
    std::set<std::string> etykiety;
    for (std::size_t i = 1; i < n.size(); ++i)
        EXPECT_TRUE(etykiety.insert(male(n[i].label)).second) << n[i].label;
}

// The four tabs "&1" to "&4" hold the header with sections A-B (1-28), C (29-54), D-E.2 (55-91)
// and E.3-F (92-104); every box of the form lies on its tab with its kind and picture: 36 text
// entries and 63 amount spins ("@n-21"), the two options with their radios. Item 103 has no box.
TEST(Vat7WindowL4, BoxesOnTheirTabs) {
    const auto n = numerowane();
    std::map<std::string, const ControlDef*> po;
    for (std::size_t i = 1; i < n.size(); ++i) po[n[i].label] = &n[i];
    int zakladka = 0;
    for (std::size_t i = 1; i < n.size(); ++i) {
        if (n[i].type == ControlType::Tab) {
            EXPECT_EQ(n[i].text, "&" + std::to_string(++zakladka));
        }
    }
    EXPECT_EQ(zakladka, 4);
    const auto z = zakladki();
    auto naZakladce = [](int pole) { return pole <= 28 ? "?Tab1" : pole <= 54 ? "?Tab2" : pole <= 91 ? "?Tab3" : "?Tab4"; };

    int wejscia = 0, pokretla = 0;
    for (std::size_t i = 1; i < n.size(); ++i) {
        wejscia += n[i].type == ControlType::Entry;
        pokretla += n[i].type == ControlType::Spin;
    }
    EXPECT_EQ(wejscia, 36);
    EXPECT_EQ(pokretla, 63);
    for (int t : Teksty) {
        ASSERT_TRUE(po.count(tekst(t))) << t;
        EXPECT_EQ(po[tekst(t)]->type, ControlType::Entry) << t;
        EXPECT_EQ(z.at(tekst(t)), naZakladce(t)) << t;
    }
    for (int k : kwoty()) {
        ASSERT_TRUE(po.count(liczba(k))) << k;
        EXPECT_EQ(po[liczba(k)]->type, ControlType::Spin) << k;
        EXPECT_EQ(po[liczba(k)]->picture, "@n-21") << k;
        EXPECT_EQ(z.at(liczba(k)), naZakladce(k)) << k;
    }
    EXPECT_FALSE(po.count(tekst(103)) || po.count(liczba(103)));
    // Pictures the Part gives: the tax id, the period, the dates typed as digits, the day of filling.
    const std::vector<std::pair<std::string, std::string>> obrazy = {
        {tekst(1), "@s13"}, {tekst(4), "@K##-####K"}, {tekst(10), "@P##-##-####P"}, {tekst(13), "@P##-##-####P"},
        {tekst(102), "@K##-##-####K"}, {tekst(5), "@s80"}, {tekst(74), "@D6-"}, {tekst(89), "@d6-"}};
    for (auto& [pole, obraz] : obrazy) EXPECT_EQ(po[pole]->picture, obraz) << pole;
    // The options: taxpayer kind (1, 2) and months of activity (1 to 3).
    for (auto& [opcja, radia] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {liczba(6), {"?Option1:Radio1", "?Option1:Radio2"}},
             {liczba(28), {"?Option2:Radio1", "?Option2:Radio2", "?Option2:Radio3"}}}) {
        ASSERT_TRUE(po.count(opcja)) << opcja;
        EXPECT_EQ(po[opcja]->type, ControlType::Option);
        for (std::size_t r = 0; r < radia.size(); ++r) {
            ASSERT_TRUE(po.count(radia[r])) << radia[r];
            EXPECT_EQ(po[radia[r]]->radioValue, std::to_string(r + 1)) << radia[r];
        }
    }
    EXPECT_EQ(po["?Prompt1"]->text, "1. Numer identyfikacyjny");
    EXPECT_EQ(po["?Prompt28"], nullptr);  // box 28's caption is its option's
    EXPECT_EQ(po[liczba(28)]->text,
              "28. Liczba pełnych miesięcy jakie upłyneły od wykonania pierwszej czynności opodatkowanej");
    EXPECT_TRUE(po["?save"]->startsAcceptAll);
    EXPECT_EQ(po["?save"]->text, "Zapisz");
    EXPECT_EQ(po["?cancel"]->text, "Anuluj");
}

// Boxes 60 and 62 (tax of the 0 % sales) are stored as 0 whatever they hold: shown read-only, the
// only boxes that start so.
TEST(Vat7WindowL4, TaxOfZeroRateSalesReadOnly) {
    for (auto& c : numerowane())
        EXPECT_EQ(c.startReadOnly, c.label == liczba(60) || c.label == liczba(62)) << c.label;
}

// The dispatch: the Part's recalculation boxes answer accepted and new selection also in the
// accept-all pass; the tax id (company data) and the period answer accepted outside it; every row
// names a control of the window.
TEST(Vat7WindowL4, DispatchRows) {
    const auto wiersze = vat7::dispatchOf(vat7::L4Window);
    std::set<std::string> kontrolki;
    for (auto& c : numerowane()) kontrolki.insert(male(c.label));
    std::set<int> przeliczane;
    for (auto& w : wiersze) {
        EXPECT_TRUE(kontrolki.count(male(std::string(w.label)))) << w.label;
        EXPECT_NE(w.handler, nullptr) << w.label;
        const std::string l(w.label);
        if (l.rfind("?VAT7:Liczba_", 0) == 0) {
            EXPECT_EQ(w.events, vat7::zdarzenie::Akceptacja | vat7::zdarzenie::NowyWybor) << l;
            EXPECT_FALSE(w.skipInPass) << l;
            przeliczane.insert(std::stoi(l.substr(13)));
        }
        if (l == tekst(1) || l == tekst(4)) {
            EXPECT_TRUE(w.skipInPass) << l;
            EXPECT_EQ(w.events, vat7::zdarzenie::Akceptacja) << l;
        }
    }
    EXPECT_EQ(przeliczane, (std::set<int>{29, 30, 75, 77, 79, 81, 84, 86, 88, 90, 93, 96, 98}));
    const auto wstega = vat7::ribbonOf(vat7::L4Window);
    std::vector<std::string> przyciski;
    for (auto& r : wstega) przyciski.emplace_back(r.control);
    EXPECT_EQ(przyciski, (std::vector<std::string>{"?PrintButton", "?MailButton", "?SqlButton", "?HelpButton"}));
}

}  // namespace okno_l4_test
}  // namespace
