#include "engine/vatregister/ListyFiltrow.h"

#include <gtest/gtest.h>

#include "engine/vatregister/okno_fixture.h"
#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/ZapytanieRejestru.h"
#include "host/erp/editors.h"
#include "host/rt/date.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatregister {

namespace {

using host::ui::Window;

std::vector<Long> wartosci(const std::vector<WpisListy>& w) {
    std::vector<Long> out;
    for (const auto& e : w) out.push_back(e.wartosc);
    return out;
}

// The lists whose entries depend on the side and the tab, with the entries' values.
TEST(ListyFiltrow, EntriesBySideAndTab) {
    struct Przypadek {
        const char* kontrolka;
        Long strona;
        Byte zakladka;
        std::vector<Long> wartosci;
    };
    const Przypadek przypadki[] = {
        {"?TypyDokumentow:Drop", 1, Tab_WgNumeru, {0, 1, 2, 3, 4}},
        {"?TypyDokumentow:Drop", 2, Tab_WgNumeru, {0, 1, 5, 6, 7, 8, 9}},
        {"?KrajoweZagraniczne:Krajowe:Drop", 1, Tab_VATUE, {0, 1, 2}},
        {"?KrajoweZagraniczne:Krajowe:Drop", 2, Tab_WgNumeru, {0, 1, 2, 3}},
        {"?KrajoweZagraniczne:Krajowe:Drop", 2, Tab_VATUE, {2}},
        {"?Zaksiegowano", 1, Tab_WgNumeru, {1, 2, 3, 6}},
        {"?OdliczenieVAT", 1, Tab_WgNumeru, {1, 2, 3, 4, 5}},
        {"?Lista:Flt:TypKnt:StatusVAT:Drop", 2, Tab_WgNumeru, {200, 0, 1, 2, 3, 4}},
        {"?NieMaTakiej", 1, Tab_WgNumeru, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.kontrolka) + " " + std::to_string(p.strona) + "/" + std::to_string(p.zakladka));
        EXPECT_EQ(wartosci(WpisyListyFiltru(p.kontrolka, p.strona, p.zakladka)), p.wartosci);
    }
    EXPECT_EQ(WpisyListyFiltru("?KrajoweZagraniczne:Krajowe:Drop", 2, Tab_VATUE)[0].tekst, "Podatnikiem jest nabywca");
    EXPECT_EQ(WpisyListyFiltru("?TypyDokumentow:Drop", 1, Tab_WgNumeru)[2].tekst, "ZD’FZ/ZD’FZK");
    EXPECT_EQ(WpisyListyFiltru("?Lista:Flt:Przeterminowane:TerminPlatnosci:Drop", 1, Tab_WgNumeru)[2].tekst,
              "Termin pł. + 90 lub 150 dni wypada w:");
    // The three "Ujęto na zakładce" lists by variant: 0 "VAT-7", 1 the deduction date, 2 the tax date.
    EXPECT_EQ(WpisyListyFiltru("?UjetoNaZakladce:Drop", 1, 3, 1)[1].tekst, "Wg daty P.O.");
    EXPECT_EQ(WpisyListyFiltru("?UjetoNaZakladce:Drop", 2, 3, 2)[1].tekst, "Wg daty O.P.");
    // A value no entry carries highlights nothing.
    const auto sprzedaz = WpisyListyFiltru("?TypyDokumentow:Drop", 2, Tab_WgNumeru);
    EXPECT_EQ(PozycjaWartosci(sprzedaz, 4), 0);
    EXPECT_EQ(PozycjaWartosci(sprzedaz, 9), 7);
}

TEST(ListyFiltrow, UjetoNaZakladceVariantAndDomesticDefault) {
    EXPECT_EQ(WariantUjetoNaZakladce(2, Tab_WgDatyObowPodat), 0);
    EXPECT_EQ(WariantUjetoNaZakladce(2, Tab_VAT7), 2);
    EXPECT_EQ(WariantUjetoNaZakladce(2, Tab_WgPrawaDoOdliczenia), -1);
    EXPECT_EQ(WariantUjetoNaZakladce(1, Tab_WgPrawaDoOdliczenia), 0);
    EXPECT_EQ(WariantUjetoNaZakladce(1, Tab_VAT7), 1);
    EXPECT_EQ(WariantUjetoNaZakladce(1, Tab_WgNumeru), -1);
    EXPECT_EQ(DomyslneKrajowe(0, 2, Tab_VATUE), 2);
    EXPECT_EQ(DomyslneKrajowe(1, 2, Tab_WgNumeru), 1);
    EXPECT_EQ(DomyslneKrajowe(12, 1, Tab_VATUE), 1);
    EXPECT_EQ(DomyslneKrajowe(13, 1, Tab_VAT7), 0);
}

class ListyFiltrowOknaTest : public vatregister::test::OknoRejestruTest {};

// In the window: the document-type filter narrows the list; on the sales side its list holds the
// sales types, and the purchase-only value kept from before highlights nothing and filters
// nothing; both declarations "Nie" disable "Ujęto na zakładce"; renumbering is enabled only for
// one register's month.
TEST_F(ListyFiltrowOknaTest, ChoicesFilterTheListAndDriveTheirRules) {
    auto wiersze = [](Window& w) { return w.list("?BrowseQueue") ? w.list("?BrowseQueue")->rows() : 0; };
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9").check([&](Window& w) {
        EXPECT_EQ(wiersze(w), 3u);
        EXPECT_EQ(w.text("?TypyDokumentow:Drop"), "Wszystkie");
        EXPECT_EQ(w.text("?RodzajZakupu"), "Wszystkie");
        EXPECT_FALSE(w.enabled("?Renumeruj"));
        EXPECT_FALSE(w.enabled("?KrajoweZagraniczne:Krajowe:Drop"));
    });
    s.select("?TypyDokumentow:Drop", 5).check([&](Window& w) {  // "SAD"
        EXPECT_EQ(wiersze(w), 1u);
        EXPECT_EQ(w.cellText("?BrowseQueue", 1, 3), "SAD");
    });
    s.select("?Rejestr", 4).check([&](Window& w) {  // register SPRZ
        EXPECT_EQ(w.from("?TypyDokumentow:Drop").size(), 7u);
        EXPECT_EQ(w.selection("?TypyDokumentow:Drop"), 0);
        EXPECT_EQ(wiersze(w), 4u);
        EXPECT_TRUE(w.enabled("?Renumeruj"));
    });
    s.select("?DeklVat7", 3).check([](Window& w) { EXPECT_TRUE(w.enabled("?Group2")); });
    s.select("?DeklVatUE", 3).check([](Window& w) { EXPECT_FALSE(w.enabled("?Group2")); });
    s.select("?DeklVat7", 1).check([](Window& w) { EXPECT_TRUE(w.enabled("?Group2")); });
    s.close();
    ListaRejestrVAT(0, 0, 0, 0);
}

}  // namespace

}  // namespace vatregister
