#include "engine/vatregister/RamkaOkna.h"

#include <gtest/gtest.h>

#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/ZapytanieRejestru.h"
#include "engine/vatregister/okno_fixture.h"
#include "host/db/connection.h"
#include "host/erp/editors.h"
#include "host/rt/exports.h"
#include "host/svc/messages.h"
#include "host/ui/ribbon.h"
#include "host/ui/toolbar_ribbon.h"
#include "host/test/ui_script.h"
#include "host/ui/events.h"
#include "host/ui/window.h"

namespace vatregister {

namespace {

using host::ui::Window;

TEST(RamkaOkna, ResizerModesAndHelpContexts) {
    const std::pair<Long, Long> tryby[] = {
        {1, 0},   {14, 0},  {15, 64}, {20, 64}, {31, 64}, {21, 1},   {30, 1},   {32, 0},   {33, 2},  {34, 18},
        {41, 18}, {43, 18}, {35, 4},  {38, 4},  {39, 2},  {44, 4},   {45, 2},   {61, 2},   {62, 4},  {66, 4},
        {67, 0},  {68, 2},  {139, 2}, {140, 0}, {141, 2}, {157, 2},  {158, 4},  {172, 4},  {173, 0}, {174, 4},
        {176, 4}, {177, 0}};
    for (auto [kontrolka, tryb] : tryby) EXPECT_EQ(TrybKotwicy(kontrolka), tryb) << kontrolka;

    ZmianaRozmiaru z([] {});
    z.Init();
    Long poprzednia = 0, ile = 0;
    for (const auto& a : z.anchors()) {
        EXPECT_GT(a.control, poprzednia);  // in control order
        EXPECT_EQ(a.flags, TrybKotwicy(a.control));
        EXPECT_EQ(a.percentX, 100);
        EXPECT_EQ(a.percentY, 100);
        poprzednia = a.control;
        ++ile;
    }
    EXPECT_EQ(ile, 176 - 14 - 4);  // all but the toolbar (1-14), 32, 67, 140 and 173

    const std::pair<Byte, Long> konteksty[] = {{Tab_WgNumeru, 1}, {Tab_WgDatyObowPodat, 2}, {Tab_WgPrawaDoOdliczenia, 3},
                                               {Tab_VAT7, 4},     {Tab_VATUE, 5}};
    for (auto [zakladka, kontekst] : konteksty) EXPECT_EQ(KontekstZakladki(zakladka), kontekst);
}

class RamkaOknaTest : public vatregister::test::OknoRejestruTest {};

// After a resize a page down moves by the rows the list now shows.
TEST_F(RamkaOknaTest, PageSizeFollowsTheVisibleRowsAfterAResize) {
    // All the purchases of the year in one month.
    host::db::execParams("UPDATE HYK.TraNag SET TrN_VatMiesiac = 9 WHERE TrN_VatRok = 2026");
    host::db::execParams("UPDATE HYK.SadNag SET SaN_VatMiesiac = 9 WHERE SaN_VatRok = 2026");
    host::test::UiScript s;
    Long przed = 0;
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9").check([](Window& w) { ASSERT_GT(w.list("?BrowseQueue")->rows(), 8u); });
    s.key("?BrowseQueue", "PgDn").check([&](Window& w) {
        przed = w.selection("?BrowseQueue");
        w.find("?BrowseQueue")->items = 3;
        w.post(host::EVENT::Sized);
    });
    s.key("?BrowseQueue", "Home").key("?BrowseQueue", "PgDn").check([&](Window& w) {
        EXPECT_EQ(w.selection("?BrowseQueue"), 4);
        EXPECT_NE(przed, 4);
    });
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);
}

// The list shows the rows around its selection as the window keeps them: a line key on the
// bottom line shifts the visible rows by one, on another line it moves the selection only; a
// page keeps the selection's line; the end puts the last row on the bottom line.
TEST_F(RamkaOknaTest, TheVisibleRowsFollowTheSelectionsLine) {
    host::db::execParams("UPDATE HYK.TraNag SET TrN_VatMiesiac = 9 WHERE TrN_VatRok = 2026");
    host::db::execParams("UPDATE HYK.SadNag SET SaN_VatMiesiac = 9 WHERE SaN_VatRok = 2026");
    host::test::UiScript s;
    auto widok = [](Window& w) {
        return std::pair{w.selection("?BrowseQueue"), w.listTop("?BrowseQueue")};
    };
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9").check([](Window& w) {
        ASSERT_GT(w.list("?BrowseQueue")->rows(), 8u);
        w.find("?BrowseQueue")->items = 3;
        w.post(host::EVENT::Sized);
    });
    s.key("?BrowseQueue", "Home").key("?BrowseQueue", "Down").key("?BrowseQueue", "Down").check([&](Window& w) {
        EXPECT_EQ(widok(w), (std::pair<Long, Long>(3, 1)));
    });
    s.key("?BrowseQueue", "Down").check([&](Window& w) { EXPECT_EQ(widok(w), (std::pair<Long, Long>(4, 2))); });
    s.key("?BrowseQueue", "Up").check([&](Window& w) { EXPECT_EQ(widok(w), (std::pair<Long, Long>(3, 2))); });
    s.key("?BrowseQueue", "PgDn").check([&](Window& w) {
        const auto [wybrany, pierwszy] = widok(w);
        EXPECT_EQ(wybrany - pierwszy, 1);  // still on the second line
    });
    s.key("?BrowseQueue", "End").check([&](Window& w) {
        const auto [wybrany, pierwszy] = widok(w);
        EXPECT_EQ(wybrany, Long(w.list("?BrowseQueue")->rows()));
        EXPECT_EQ(wybrany - pierwszy, 2);  // on the bottom line
    });
    s.key("?BrowseQueue", "Home").check([&](Window& w) { EXPECT_EQ(widok(w), (std::pair<Long, Long>(1, 1))); });
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);
}

// The window cannot be made smaller than designed; its state saver keeps the list and the tab
// "by number" (the main sheet control), not restored for a window opened for inserting.
TEST_F(RamkaOknaTest, SmallestSizeAndTheKeptState) {
    OknoFormularza o;
    o.ORYGSIZEX = 640, o.ORYGSIZEY = 480;
    o.SetWindowMinMaxSize();
    EXPECT_EQ(o.MINSIZEX, 640);
    EXPECT_EQ(o.MINSIZEY, 480);

    Window w{DefinicjaOknaRejestru()};
    for (Long zadanie : {Long(0), Long(4), Long(1)}) {
        ZapisStanuOkna z(zadanie);
        z.Init(w, NazwaProceduryOkna);
        EXPECT_EQ(z.MAINSHEETCONTROL, 16);
        EXPECT_EQ(w.find(16)->label, "?Tab_WgNumeru");
        EXPECT_EQ(z.FIRSTFIELD, 0);
        EXPECT_EQ(z.RESTOREMAINSHEET, zadanie == host::request::Insert ? 0 : 1) << zadanie;
    }
    // What is kept is the tab control's own selection; the sheet's chosen tab is left alone.
    w.setSelection(16, 2);
    const Long przegladanie = 0;
    ZapisStanuOkna z(przegladanie);
    z.Init(w, NazwaProceduryOkna);
    z.Save();
    w.setSelection(16, 0);
    w.setSelection("?CurrentTab", 3);
    z.Restore();
    EXPECT_EQ(w.selection(16), 2);
    EXPECT_EQ(w.selection("?CurrentTab"), 3);
    const Long wstaw = host::request::Insert;
    ZapisStanuOkna wstawianie(wstaw);
    wstawianie.Init(w, NazwaProceduryOkna);
    w.setSelection(16, 0);
    wstawianie.Restore();
    EXPECT_EQ(w.selection(16), 0);
}

}  // namespace

namespace {

using host::ui::Window;

// With the ribbon on: the tab mirrors the tool bar (the e-mail item never shown, the hidden SQL
// button hidden), its result-posting drop-down is the window's menu of the current (posted)
// document and posts it; the tab goes with the window.
TEST_F(RamkaOknaTest, TheRibbonTabMirrorsTheToolBarAndPostsFromItsDropDown) {
    host::G_DONTUSERIBBON = 0;
    // The first row of September's purchases, the SAD, is posted: it offers the result posting.
    host::db::execParams("UPDATE HYK.SadNag SET SaN_Zaksiegowano = 1");
    std::vector<std::string> dekrety;
    host::ExportOverride<host::erp::DekretWynikowy> d(host::erp::DekretWynikowyNazwa,
                                                      [&](std::string gid) { dekrety.push_back(gid); });
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9").check([](Window& w) {
        EXPECT_TRUE(w.hidden("?TOOLBAR1"));
        w.hide("?SqlButton");
        w.post(host::EVENT::NewSelection, "?BrowseQueue");
    });
    s.check([](Window& w) {
        auto taby = host::OVTRIBBONMGR().tabs();
        ASSERT_EQ(taby.size(), 1u);
        ASSERT_EQ(taby[0].groups.size(), 2u);
        std::vector<std::string> ogolne;
        for (auto& i : taby[0].groups[0].items)
            ogolne.push_back(i.caption + (i.popupControl ? "|" + std::to_string(i.popupControl) : "") +
                             (i.visible ? "" : " (hidden)") + (i.enabled ? "" : " (off)"));
        EXPECT_EQ(ogolne, (std::vector<std::string>{
                              "Wydruk|2", "Wysłanie wydruku pocztą|4 (hidden)", "Rysuj wykres|6",
                              "Wykonanie raportu (hidden)", "Eksport do arkusza", "Dekret wynikowy|12",
                              "Historia kontrahenta", "Wczytaj dokument do rejestru VAT ze skanu lub zdjęcia", "Pomoc"}));
        host::NOTIFY(107, w.thread(), 12);
    });
    s.menu("Dekret wynikowy");
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(dekrety.size(), 1u);
    EXPECT_TRUE(host::OVTRIBBONMGR().tabs().empty());
}

// A tab the host cannot make: 2861 once and the window closes.
TEST_F(RamkaOknaTest, ARibbonTabThatCannotBeMadeClosesTheWindow) {
    host::G_DONTUSERIBBON = 0;
    host::OVTRIBBONMGR().failNextTabs(1);
    host::test::UiScript s;
    ListaRejestrVAT(0, 0, 2026, 0);
    int razy = 0;
    for (const auto& m : host::svc::shownMessages())
        razy += m.number == 2861 && m.texts[0] == host::ToolbarRibbonClass::TekstBleduZakladki;
    EXPECT_EQ(razy, 1);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
}

}  // namespace

}  // namespace vatregister
