// A later version states its window as differences from the G20 window: controls dropped,
// renamed, re-captioned, inserted and moved; dispatch rows dropped, replaced and added; list
// formats replaced. The shell opens whatever the chain gives.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/vatlist/Dispatcher.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/window_data.h"

namespace {

using namespace vat7;
namespace ui = host::ui;

Wynik nic(Vat7Form&) { return Wynik::Dalej; }

constexpr LayoutPatch Uklad[] = {
    {LayoutPatch::Op::Drop, "?Group3"},                       // a group with everything it holds
    {LayoutPatch::Op::Rename, "?VAT7:Liczba_61", "?VAT7:Liczba_62"},
    {LayoutPatch::Op::Text, "?Tab2", "Strona &2 (stara)"},
    {LayoutPatch::Op::InsertAfter, "?VAT7:Liczba_99", {}, [] { return ui::spin("?VAT7:Liczba_175", "@n-21.2"); }},
    {LayoutPatch::Op::MoveAfter, "?PrzeliczButton", "?Cli_Zapisz"},
    // The last prompt of the first page becomes the first control of the second.
    {LayoutPatch::Op::MoveBefore, "?Prompt92:7", "?Prompt158"},
};
constexpr DispatchPatch Dyspozycja[] = {
    {DispatchPatch::Op::Drop, {"?VAT7:Liczba_195", zdarzenie::Akceptacja}},
    {DispatchPatch::Op::Replace, {"?PrintButton", zdarzenie::Akceptacja, false, nic}},
    {DispatchPatch::Op::Add, {"?VAT7:Liczba_175", zdarzenie::Akceptacja, true, nic}},
};
constexpr ListFormat Formaty[] = {{"?BrowseQueue", "56L(2)|M~Dokument~@s40@"}};
const WindowData Starsze{.base = &G20Window, .layout = Uklad, .dispatchPatches = Dyspozycja, .listFormats = Formaty};

TEST(WindowData, AVersionPatchesTheWindowItDescendsFrom) {
    const auto bazowe = controlsOf(G20Window);
    const auto c = controlsOf(Starsze);
    auto indeks = [&](const std::vector<ui::ControlDef>& v, std::string_view l) -> long {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i].label == l) return long(i);
        return -1;
    };
    EXPECT_EQ(indeks(c, "?Group3"), -1);
    EXPECT_EQ(indeks(c, "?f567"), -1);
    EXPECT_EQ(indeks(c, "?VAT7:Liczba_156"), -1);
    EXPECT_EQ(indeks(c, "?VAT7:Liczba_61"), -1);
    EXPECT_GE(indeks(c, "?VAT7:Liczba_62"), 0);
    EXPECT_EQ(c[std::size_t(indeks(c, "?Tab2"))].text, "Strona &2 (stara)");
    EXPECT_EQ(indeks(c, "?VAT7:Liczba_175"), indeks(c, "?VAT7:Liczba_99") + 1);
    EXPECT_EQ(indeks(c, "?PrzeliczButton"), indeks(c, "?Cli_Zapisz") + 1);
    EXPECT_EQ(indeks(c, "?Prompt92:7"), indeks(c, "?Tab2") + 1);
    EXPECT_EQ(indeks(c, "?Prompt158"), indeks(c, "?Prompt92:7") + 1);
    EXPECT_EQ(c[std::size_t(indeks(c, "?Tab2") - 1)].type, ui::ControlType::End);  // the first page closes before it
    // Group3 held 7 controls and its end; one spin came in.
    EXPECT_EQ(c.size(), bazowe.size() - 9 + 1);
    EXPECT_EQ(listFormatOf(Starsze, "?BrowseQueue"), "56L(2)|M~Dokument~@s40@");
    EXPECT_EQ(listFormatOf(Starsze, "?List"), listFormatOf(G20Window, "?List"));
    EXPECT_EQ(iconOf(Starsze), "KARTA20.ICO");

    const auto d = dispatchOf(Starsze);
    const auto db = dispatchOf(G20Window);
    EXPECT_EQ(d.size(), db.size());
    for (auto& r : d) {
        EXPECT_FALSE(r.label == "?VAT7:Liczba_195" && (r.events & zdarzenie::Akceptacja));
        if (r.label == "?PrintButton") {
            EXPECT_EQ(r.handler, &nic);
        }
    }
    EXPECT_EQ(d.back().label, "?VAT7:Liczba_175");
}

TEST(WindowData, APatchThatNamesNoControlIsAFaultOfTheVersionData) {
    constexpr LayoutPatch Zly[] = {{LayoutPatch::Op::Drop, "?NieMa"}};
    const WindowData s{.base = &G20Window, .layout = Zly};
    EXPECT_THROW(controlsOf(s), std::logic_error);
}

// A patched ribbon replaces the base's item of a control, or puts a new one right after the item
// it names (an item put in before can be named by the next); naming an item the base lacks is a
// fault of the version's data.
TEST(WindowData, ARibbonPatchReplacesAndInsertsItems) {
    constexpr RibbonItem Pelna[] = {{"?A", "A", "a.ico", "2"}, {"?B", "B", "b.ico", "3"}, {"?C", "C", "c.ico", "4"}};
    const WindowData baza{.ribbon = Pelna};
    constexpr RibbonItem Zmiany[] = {
        {"?X", "X", "x.ico", "3", 1, 4, 0, "?A"},
        {"?Y", "Y", "y.ico", "4", 1, 4, 0, "?X"},
        {"?C", "C2", "c.ico", "6"},
        {"?Z", "Z", "z.ico", "7", 1, 4, 0, "?C"},
    };
    const WindowData s{.base = &baza, .ribbon = Zmiany};
    std::vector<std::string> r;
    for (const auto& p : ribbonOf(s)) r.push_back(std::string(p.control) + "|" + std::string(p.caption) + "|" + std::string(p.action));
    EXPECT_EQ(r, (std::vector<std::string>{"?A|A|2", "?X|X|3", "?Y|Y|4", "?B|B|3", "?C|C2|6", "?Z|Z|7"}));
    // A window on the patched one sees its items as its base's.
    constexpr RibbonItem Dalej[] = {{"?Y", "Y2", "y.ico", "5"}, {"?W", "W", "w.ico", "8", 1, 4, 0, "?Y"}};
    const WindowData t{.base = &s, .ribbon = Dalej};
    r.clear();
    for (const auto& p : ribbonOf(t)) r.push_back(std::string(p.control) + "|" + std::string(p.caption));
    EXPECT_EQ(r, (std::vector<std::string>{"?A|A", "?X|X", "?Y|Y2", "?W|W", "?B|B", "?C|C2", "?Z|Z"}));

    constexpr RibbonItem Zly[] = {{"?X", "X", "x.ico", "3", 1, 4, 0, "?NieMa"}};
    const WindowData z{.base = &baza, .ribbon = Zly};
    EXPECT_THROW(ribbonOf(z), std::logic_error);
}

// A stored VAT-7 (21) opened from the form dispatcher (the list's ?Change) runs this form.
using vat7::test::FormTest;

TEST_F(FormTest, TheDispatcherOpensAStoredDeclarationInTheForm) {
    const Long id = zapisana(2021, 3);
    czytaj(id);
    host::GLOBALREQUEST() = host::request::Change;
    bool otwarte = false;
    host::test::UiScript s;
    s.in("Deklaracja VAT-7 (20)").check([&](host::ui::Window& w) {
        otwarte = true;
        EXPECT_EQ(w.text("?PON:Miesiac"), "03");
    }).close();
    VAT_7();
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
}

}  // namespace
