// The form started by a list on a thread of its own: the list's next-row request and its answers
// (another row, no further row), and the notice when the form closes.
#include "forms/vat7/window/form_test.h"
#include "host/test/list_thread.h"

namespace {

using namespace vat7::test;
using host::ui::Window;

TEST_F(FormTest, ListThreadNavigation) {
    const Long pierwsza = zapisana(2021, 3);
    const Long druga = zapisana(2021, 4);
    czytaj(druga);
    const std::string pozycjaDrugiej = host::db::POSITION<PodNag>();
    czytaj(pierwsza);
    const std::string pozycjaPierwszej = host::db::POSITION<PodNag>();

    host::test::ListaNaWatku lista(vat7::zd::Komunikat, vat7::zd::Zamknieto);
    Long bladFormy = -1;
    lista.uruchom("VAT_7_20", 2, pozycjaPierwszej, 0, [&bladFormy] {
        Short r = 0, m = 0;
        bladFormy = host::bind<Short(Short&, Short&)>("VAT_7_20")(r, m);
    });
    host::test::UiScript s;
    s.in("VAT_7_20")
        .check([&](Window& w) {
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, pierwsza);
            EXPECT_TRUE(w.enabled("?Cli_GetNext"));
            EXPECT_TRUE(w.enabled("?Pinezka"));  // opened from a list thread
        })
        .press("?Cli_GetNext")
        .check(lista.czekaj(1))
        .check([&](Window& w) {
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, druga);
            EXPECT_EQ(w.text("?PON:Miesiac"), "04");
        })
        .press("?Cli_GetNext")
        .check(lista.czekaj(2))
        .check([&](Window& w) {
            EXPECT_FALSE(w.enabled("?Cli_GetNext"));
            EXPECT_FALSE(w.enabled("?Cli_GetPrev"));
        })
        .close();
    s.closeWhenDone(false);
    int pytania = 0;
    const auto otrzymane = lista.obsluguj([&](const host::VTGTBufferType& listy, host::VTGTBufferType& forma) {
        if (listy.code != vat7::komunikat::Nastepny) return false;
        // The first request gets the next row, the second the answer that there is none.
        forma.code = pytania++ == 0 ? vat7::komunikat::PokazWiersz : vat7::komunikat::BrakWiersza;
        forma.position = pozycjaDrugiej;
        return true;
    });
    EXPECT_EQ(bladFormy, 0);
    EXPECT_EQ(otrzymane, (std::vector<Long>{vat7::komunikat::Nastepny, vat7::komunikat::Nastepny, vat7::zd::Zamknieto}));
    EXPECT_FALSE(lista.rekordProcedury());
}

}  // namespace
