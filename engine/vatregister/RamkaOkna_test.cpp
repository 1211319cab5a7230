#include "engine/vatregister/RamkaOkna.h"

#include <gtest/gtest.h>

#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/ZapytanieRejestru.h"
#include "engine/vatregister/okno_fixture.h"
#include "host/db/connection.h"
#include "host/test/ui_script.h"
#include "host/ui/events.h"
#include "host/ui/window.h"

namespace {

using namespace vatregister;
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

}  // namespace
