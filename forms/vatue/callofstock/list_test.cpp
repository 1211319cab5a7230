// The VAT-UE window's call-off stock list: pages read as the user moves, marks that reach every page,
// the user's order from the column headers, the list's keys and row menu, and the page after an
// insert.
#include "forms/vatue/callofstock/list.h"

#include <fmt/format.h>

#include "forms/vatue/callofstock/cos_fixture.h"
#include "host/erp/pickers.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/test/ui_script.h"
#include "host/svc/callbacks.h"
#include "host/ui/clipboard.h"

namespace {

using host::ui::Window;
constexpr const char* FormaCoS = "VAT_UE_5";

// The main text of a row: country, VAT number, card acronym, address acronym.
std::string tekstGlowny(const std::string& kraj, const std::string& nip, const std::string& akronim) {
    return fmt::format("{:<2}{:<20}{:<20}{:<20}", kraj, nip, akronim, akronim);
}

struct Pokazany {
    Long lp = 0, mark = 0;
    std::string kraj, nip, akronim;
};

std::vector<Pokazany> pokazane(const Window& w) {
    std::vector<Pokazany> out;
    const auto* l = w.list("?List");
    auto pole = [&](size_t r, const char* n) { return l->cell(r, size_t(l->fieldIndex(n))); };
    for (size_t r = 1; r <= l->rows(); ++r)
        out.push_back({Long(host::valueInt(pole(r, "GidLp"))), Long(host::valueInt(pole(r, "Mark"))),
                       host::valueText(pole(r, "KodKraju")), host::valueText(pole(r, "Nip")),
                       host::valueText(pole(r, "Akronim"))});
    return out;
}
std::vector<Long> pozycje(const Window& w) {
    std::vector<Long> v;
    for (auto& r : pokazane(w)) v.push_back(r.lp);
    return v;
}
// The items of the shown rows that are marked.
std::vector<Long> zaznaczone(const Window& w) {
    std::vector<Long> v;
    for (auto& r : pokazane(w))
        if (r.mark) v.push_back(r.lp);
    return v;
}
std::vector<Long> zakres(Long od, Long po) {
    std::vector<Long> v;
    for (Long i = od; i <= po; ++i) v.push_back(i);
    return v;
}

class ListaCoSTest : public vatue::test::CoSTest {
protected:
    void SetUp() override {
        CoSTest::SetUp();
        host::OHEATMAPLOGGER().reset();
    }
    // Rows 16001.. with texts "DE" and a VAT number of their own.
    void wiersze(int ile) {
        for (int i = 1; i <= ile; ++i)
            wiersz(Short(16000 + i), tekstGlowny("DE", fmt::format("{:09}", 100000000 + i), fmt::format("K{:02}", i)));
    }
    // The form on the stored declaration; `zapisano`: rows were written, so closing asks to save.
    void uruchom(Short status = 0, bool zapisano = false) {
        ustawStatus(id, status);
        if (zapisano) host::svc::pushAnswer(host::ButtonNo, 1213);
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDNumer = id;
        ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
        host::GLOBALREQUEST() = host::request::Change;
        host::bind<Short(Short)>(FormaCoS)(17);
    }
};

TEST_F(ListaCoSTest, PagesFollowTheMovesAndOnlyTheDeclarationsRowsShow) {
    wiersze(25);
    // Rows of another declaration and items outside the section never show.
    const Long inna = naglowek(7686, 17, 2026, 9, 0);
    wiersz(16001, tekstGlowny("FR", "1", "OBCY"), 0, 0, inna);
    wiersz(15999, tekstGlowny("FR", "2", "NAGLOWEK"));
    host::test::UiScript s;
    s.in(FormaCoS)
        .check([](Window& w) {
            EXPECT_TRUE(w.userPress("?CallOfStockTab"));
            EXPECT_EQ(pozycje(w), zakres(16001, 16010)) << "one page";
            EXPECT_EQ(w.selection("?List"), 1);
            EXPECT_EQ(pokazane(w)[0].nip, "100000001");
            EXPECT_TRUE(w.enabled("?Change"));
            EXPECT_TRUE(w.enabled("?Delete"));
        })
        .key("?List", "PgDn")
        .check([](Window& w) { EXPECT_EQ(pozycje(w), zakres(16011, 16020)); })
        .key("?List", "PgDn")
        .check([](Window& w) {
            EXPECT_EQ(pozycje(w), zakres(16016, 16025)) << "the last page is full";
            EXPECT_EQ(w.find("?List")->thumb, 100);
        })
        .key("?List", "Home")
        .check([](Window& w) {
            EXPECT_EQ(pozycje(w), zakres(16001, 16010));
            EXPECT_EQ(w.find("?List")->thumb, 0);
        })
        .command("select ?List 10")
        .key("?List", "Down")
        .check([](Window& w) {
            EXPECT_EQ(pozycje(w), zakres(16002, 16011)) << "one row further";
            EXPECT_EQ(w.selection("?List"), 10);
        })
        .key("?List", "End")
        .check([](Window& w) {
            EXPECT_EQ(pozycje(w).back(), 16025);
            EXPECT_EQ(w.selection("?List"), 10);
        })
        .key("?List", "PgUp")
        .key("?List", "PgUp")
        .check([](Window& w) {
            EXPECT_EQ(pozycje(w), zakres(16001, 16010));
            EXPECT_EQ(w.find("?List")->thumb, 0) << "paging up to the first row puts the thumb at the top";
        })
        .close();
    uruchom();
    EXPECT_EQ(s.pending(), 0u);
}

TEST_F(ListaCoSTest, MarksReachRowsOnEveryPage) {
    wiersze(25);
    host::test::UiScript s;
    s.in(FormaCoS)
        .check([](Window& w) { EXPECT_TRUE(w.userPress("?CallOfStockTab")); })
        // Ctrl+A marks the rows never loaded too; Ctrl+R then leaves none.
        .key("?List", "Ctrl+A")
        .check([](Window& w) { EXPECT_EQ(zaznaczone(w), zakres(16001, 16010)); })
        .key("?List", "End")
        .check([](Window& w) { EXPECT_EQ(zaznaczone(w), zakres(16016, 16025)); })
        .key("?List", "Ctrl+R")
        .check([](Window& w) { EXPECT_TRUE(zaznaczone(w).empty()); })
        .key("?List", "Home")
        .check([](Window& w) { EXPECT_TRUE(zaznaczone(w).empty()); })
        // Space toggles the row and makes it the anchor; Shift+Down marks exactly the rows from
        // the anchor to the current row, across the page's edge, and nothing else.
        .command("select ?List 3")
        .key("?List", "Space")
        .command("select ?List 1")
        .key("?List", "Space")
        .check([](Window& w) { EXPECT_EQ(zaznaczone(w), (std::vector<Long>{16001, 16003})); })
        .key("?List", "Shift+Down")
        .key("?List", "Shift+Down")
        .check([](Window& w) { EXPECT_EQ(zaznaczone(w), zakres(16001, 16003)); })
        .key("?List", "Shift+Up")
        .check([](Window& w) { EXPECT_EQ(zaznaczone(w), zakres(16001, 16002)) << "the range follows the move back"; })
        // A selected row is the new anchor; the range runs past the page's edge and replaces the
        // marks made before.
        .command("select ?List 10")
        .key("?List", "Shift+Down")
        .key("?List", "Shift+Down")
        .check([](Window& w) {
            EXPECT_EQ(pozycje(w), zakres(16003, 16012));
            EXPECT_EQ(zaznaczone(w), zakres(16010, 16012));
        })
        .key("?List", "Home")
        .check([](Window& w) { EXPECT_EQ(zaznaczone(w), (std::vector<Long>{16010})); })
        .close();
    uruchom();
    EXPECT_EQ(s.pending(), 0u);
}

// A click on a column header orders the list by the column's stored text (again: descending);
// rows of equal text keep their item order, the marks are forgotten and the first row is selected.
TEST_F(ListaCoSTest, HeaderOrderKeepsItemOrderForEqualTexts) {
    wiersz(16001, tekstGlowny("FR", "222", "B"));
    wiersz(16002, tekstGlowny("DE", "111", "A"), 0, 1);
    wiersz(16003, tekstGlowny("FR", "222", "B"));
    wiersz(16004, tekstGlowny("CZ", "333", "C"));
    host::test::UiScript s;
    s.in(FormaCoS)
        .check([](Window& w) { EXPECT_TRUE(w.userPress("?CallOfStockTab")); })
        .key("?List", "Ctrl+A")
        .command("header ?List 2")
        .check([](Window& w) {
            EXPECT_EQ(pozycje(w), (std::vector<Long>{16004, 16002, 16001, 16003}));
            EXPECT_TRUE(zaznaczone(w).empty());
            EXPECT_EQ(w.selection("?List"), 1);
        })
        .command("header ?List 2")
        .check([](Window& w) { EXPECT_EQ(pozycje(w), (std::vector<Long>{16001, 16003, 16002, 16004})); })
        .command("header ?List 6")
        .check([](Window& w) {
            EXPECT_EQ(pozycje(w), (std::vector<Long>{16001, 16003, 16004, 16002})) << "the return mark last";
        })
        .close();
    uruchom();
    EXPECT_EQ(s.pending(), 0u);
}

// The user's order stays when the window loads another declaration: a window opened for a new
// one takes over October's draft, is ordered by the country, and then takes over November's when
// the period is typed; November's rows show in the same order.
TEST_F(ListaCoSTest, HeaderOrderStaysWhenAnotherDeclarationIsLoaded) {
    wiersz(16001, tekstGlowny("FR", "222", "B"));
    wiersz(16002, tekstGlowny("DE", "111", "A"));
    const Long listopad = naglowek(7686, 17, 2026, 11, 0);
    wiersz(16001, tekstGlowny("IT", "444", "D"), 6, 0, listopad);
    wiersz(16002, tekstGlowny("AT", "555", "E"), 6, 0, listopad);
    wiersz(16003, tekstGlowny("CZ", "666", "F"), 6, 0, listopad);
    host::test::UiScript s;
    s.in(FormaCoS)
        .check([](Window& w) { EXPECT_TRUE(w.userPress("?CallOfStockTab")); })
        .command("header ?List 2")
        .check([](Window& w) {
            EXPECT_EQ(pozycje(w), (std::vector<Long>{16002, 16001}));
            EXPECT_TRUE(w.userPress("?OgolneTab"));
        })
        .type("?PON:Miesiac", "11")
        .check([](Window& w) {
            EXPECT_TRUE(w.userPress("?CallOfStockTab"));
            EXPECT_EQ(pozycje(w), (std::vector<Long>{16002, 16003, 16001})) << "AT, CZ, IT";
        })
        .close();
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.Rok = 2026;
    p.Miesiac = 10;
    host::GLOBALREQUEST() = host::request::Insert;
    host::bind<Short(Short)>(FormaCoS)(17);
    EXPECT_EQ(s.pending(), 0u);
}

// After an insert the list shows the page that holds the new row, under the user's order too,
// with the row selected.
TEST_F(ListaCoSTest, InsertShowsTheNewRowsPageWithItSelected) {
    for (int i = 1; i <= 12; ++i) wiersz(Short(16000 + i), tekstGlowny("DE", fmt::format("{:09}", i), "A"));
    for (int i = 13; i <= 24; ++i) wiersz(Short(16000 + i), tekstGlowny("IT", fmt::format("{:09}", i), "A"));
    host::test::UiScript s;
    s.in(FormaCoS)
        .check([](Window& w) { EXPECT_TRUE(w.userPress("?CallOfStockTab")); })
        .command("header ?List 1")
        .press("?Insert")
        .in("Pozycja VAT-UE")
        .press("?BtnKnt")
        .pick("LUMIERE")
        .press("?Cli_Zapisz")
        .in(FormaCoS)
        .check([](Window& w) {
            const auto r = pokazane(w);
            const Long wybrany = w.selection("?List");
            ASSERT_GE(wybrany, 1);
            EXPECT_EQ(r[size_t(wybrany - 1)].lp, 16025);
            EXPECT_EQ(r[size_t(wybrany - 1)].kraj, "FR");
            EXPECT_EQ(r.size(), 10u);
            EXPECT_EQ(r.front().lp, 16025) << "the page starts at the new row and is filled backward";
        })
        .close();
    uruchom(0, true);
    EXPECT_EQ(s.pending(), 0u);
    const auto akcje = host::OHEATMAPLOGGER().logged();
    ASSERT_EQ(akcje.size(), 1u);
    EXPECT_EQ(akcje[0].action, 5);
}

// The keys and the row menu: an empty list has no change or delete and its marking keys do nothing;
// Ctrl+1 and the menu's first item toggle the row; Ctrl+C copies the country code; a double click
// changes the row, which a declaration out of "Bufor" opens for viewing.
TEST_F(ListaCoSTest, KeysAndRowMenu) {
    {
        host::test::UiScript s;
        s.in(FormaCoS)
            .check([](Window& w) {
                EXPECT_TRUE(w.userPress("?CallOfStockTab"));
                EXPECT_TRUE(pokazane(w).empty());
                EXPECT_FALSE(w.enabled("?Change"));
                EXPECT_FALSE(w.enabled("?Delete"));
            })
            .key("?List", "Ctrl+A")
            .key("?List", "Space")
            .check([](Window& w) { EXPECT_TRUE(pokazane(w).empty()); })
            .close();
        uruchom();
        EXPECT_EQ(s.pending(), 0u);
    }
    wiersze(3);
    host::test::UiScript s;
    s.in(FormaCoS)
        .check([](Window& w) { EXPECT_TRUE(w.userPress("?CallOfStockTab")); })
        .command("select ?List 2")
        .key("?List", "Ctrl+1")
        .check([](Window& w) { EXPECT_EQ(zaznaczone(w), (std::vector<Long>{16002})); })
        .command("click ?List 3 2 right")
        .menu("Zaznacz")
        .check([](Window& w) {
            EXPECT_EQ(zaznaczone(w), (std::vector<Long>{16002, 16003}));
            EXPECT_EQ(w.selection("?List"), 3);
        })
        .key("?List", "Ctrl+C")
        .check([](Window&) { EXPECT_EQ(host::CLIPBOARD(), "DE"); })
        .key("?List", "MouseLeft2")
        .in("Pozycja VAT-UE")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?KNTG:NIP"), "100000003");
            EXPECT_FALSE(w.enabled("?Cli_Zapisz")) << "accepted: for viewing";
        })
        .close()
        .in(FormaCoS)
        .check([](Window& w) { EXPECT_FALSE(w.enabled("?Delete")); })
        .key("?List", "Delete")
        .close();
    uruchom(1);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDLp >= 16001"), 3);
}

// Ctrl+Insert starts the new position from the selected row's contractors; a plain Insert starts
// from nothing. Cancelled editors leave the list as it was.
TEST_F(ListaCoSTest, CtrlInsertStartsFromTheSelectedRow) {
    wiersz(16001);
    host::test::UiScript s;
    s.in(FormaCoS)
        .check([](Window& w) { EXPECT_TRUE(w.userPress("?CallOfStockTab")); })
        .key("?List", "Ctrl+Insert")
        .in("Pozycja VAT-UE")
        .check([](Window& w) { EXPECT_EQ(w.text("?KNTG:NIP"), "814562397"); })
        .close()
        .in(FormaCoS)
        .key("?List", "Insert")
        .in("Pozycja VAT-UE")
        .check([](Window& w) { EXPECT_EQ(w.text("?KNTG:NIP"), ""); })
        .close()
        .in(FormaCoS)
        .check([](Window& w) { EXPECT_EQ(pozycje(w), std::vector<Long>{16001}); })
        .close();
    uruchom();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDLp >= 16001"), 1);
}

}  // namespace

namespace {

Long uklady() {
    return Long(host::valueInt(
        host::db::scalar("SELECT COUNT(*) FROM HYK.FormatyList WHERE FOL_Klucz = '8685:1' AND FOL_ListaNr = 321")));
}

// The layout of the columns: saved from the header menu and from the row menu (whose marking items
// stay where they were), dropped again from the header menu. The operator's list set-up stripes
// no row by default.
TEST_F(ListaCoSTest, ColumnLayoutFromTheHeaderAndTheRowMenu) {
    wiersze(3);
    host::test::UiScript s;
    s.in(FormaCoS)
        .check([](Window& w) {
            EXPECT_TRUE(w.userPress("?CallOfStockTab"));
            for (Long r = 1; r <= 3; ++r) EXPECT_EQ(w.cellColors("?List", r, 2).normalBG, -1) << r;
        })
        .command("click ?List 0 right")
        .menu("Zapisz układ kolumn")
        .check([](Window& w) {
            EXPECT_EQ(uklady(), 1);
            EXPECT_EQ(w.selection("?List"), 1) << "a header click selects no row";
        })
        .command("click ?List 0 right")
        .menu("Przywróć domyślny układ kolumn")
        .check([](Window&) { EXPECT_EQ(uklady(), 0); })
        .command("click ?List 2 2 right")
        .menu("Zapisz układ kolumn")
        .check([](Window& w) {
            EXPECT_EQ(uklady(), 1);
            EXPECT_TRUE(zaznaczone(w).empty());
        })
        .command("click ?List 2 2 right")
        .menu("Zaznacz")
        .check([](Window& w) { EXPECT_EQ(zaznaczone(w), (std::vector<Long>{16002})); })
        .close();
    uruchom();
    EXPECT_EQ(s.pending(), 0u);
    const auto format = host::valueText(host::db::scalar(
        "SELECT FOL_Format FROM HYK.FormatyList WHERE FOL_Klucz = '8685:1' AND FOL_ListaNr = 321"));
    EXPECT_NE(format.find("~Akronim klienta zastąpionego~"), std::string::npos) << format;
}

// The reports the host keeps for the list (number 321) are items of its row menu, after the
// marking items and before the layout items: chosen, a report runs in the list's name; the marking
// items keep their places.
TEST_F(ListaCoSTest, RowMenuOffersTheListsReports) {
    wiersze(2);
    host::WyczyscRaportyList();
    host::ZarejestrujRaportListy(8685, 321, "Przemieszczenia call-off stock");
    host::ui::clearUiActions();
    host::test::UiScript s;
    s.in(FormaCoS)
        .check([](Window& w) { EXPECT_TRUE(w.userPress("?CallOfStockTab")); })
        .command("click ?List 2 2 right")
        .menu("Przemieszczenia call-off stock")
        .key("?List", "Shift+F10")
        .menu("Zaznacz")
        .check([](Window& w) { EXPECT_EQ(zaznaczone(w), (std::vector<Long>{16002})); })
        .close();
    uruchom();
    EXPECT_EQ(s.pending(), 0u);
    host::WyczyscRaportyList();
    EXPECT_EQ(summary::test::uruchomioneRaporty(),
              (std::vector<std::string>{"report Przemieszczenia call-off stock procedure 8685 list 321 context 0"}));
}

// The extensions are handed the list's marked rows once, when the window sets the list up.
TEST_F(ListaCoSTest, ExtensionsAreHandedTheMarkedRows) {
    wiersze(1);
    host::svc::clearCallbackCalls();
    Long lista = 0;
    host::test::UiScript s;
    s.in(FormaCoS).check([&](Window& w) { lista = w.id("?List"); }).close();
    uruchom();
    EXPECT_EQ(s.pending(), 0u);
    int ile = 0;
    for (const auto& c : host::svc::callbackCalls())
        if (c.name == "CALLBACKSETQUEUEMARKED") {
            ++ile;
            EXPECT_EQ(c.procedureId, 8685);
            EXPECT_EQ(c.action, lista);
        }
    EXPECT_EQ(ile, 1);
}

// Striped rows: every second row of the page takes the second colour in every shown column, the
// others the first; selected and text colours stay the list's own. Off: no row is striped.
TEST_F(ListaCoSTest, StripesColourEverySecondRow) {
    wiersze(3);
    namespace ui = host::ui;
    const ui::WindowDef def{"Lista", "Lista", {ui::listBox("?List", "")}};
    Window w(def);
    host::Queue<vatue::WierszCoS> strona;
    w.bindList("?List", strona);
    vatue::cos::ListaCoS lista(w, strona, {});
    lista.Zaladuj(7686, id);
    ASSERT_EQ(strona.records(), 3u);
    // (zebra, background of rows 1..3)
    const std::pair<Long, std::array<Long, 3>> przypadki[] = {{1, {-1, 16316664, -1}}, {0, {-1, -1, -1}}};
    for (const auto& [zebra, tla] : przypadki) {
        SCOPED_TRACE(zebra);
        lista.UstawPaski(zebra, -1, 16316664);
        for (Long r = 1; r <= 3; ++r)
            for (int k = 1; k <= 6; ++k) {
                const auto c = w.cellColors("?List", r, k);
                EXPECT_EQ(c.normalBG, tla[size_t(r - 1)]) << r << " " << k;
                EXPECT_EQ(c.selectedBG, -1);
                EXPECT_EQ(c.normalFG, -1);
            }
    }
}

// A user's column on the list: defined as the user defines it (its expression checked against
// the declaration's rows), shown after the list's own columns with the value of each row; an
// expression reaching beyond those rows is refused and stores nothing.
TEST_F(ListaCoSTest, UserColumnsShowTheirValuePerRow) {
    wiersze(2);
    host::VTCustomListBoxColumnsClass k;
    k.Init(8685, 1, vatue::cos::NumerListyCoS);
    vatue::cos::UstawZrodloCoS(k);
    host::CustomColumnDefinition d;
    d.context = 1, d.position = 1, d.name = "VT_Tekst", d.header = "Tekst", d.expression = "substring(A.POE_Nazwa, 1, 5)";
    ASSERT_TRUE(k.Define(d)) << k.Define(d).message;
    d.position = 2, d.name = "VT_Obcy", d.header = "Obcy", d.expression = "(select min(Ope_Ident) from HYK.OpeKarty)";
    EXPECT_FALSE(k.Define(d));
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.KolumnyListy")), 1);
    host::test::UiScript s;
    s.in(FormaCoS)
        .check([](Window& w) {
            EXPECT_TRUE(w.userPress("?CallOfStockTab"));
            const auto f = w.listFormat(w.id("?List"));
            ASSERT_TRUE(f);
            ASSERT_EQ(f->columns.size(), 7u);
            EXPECT_EQ(w.renderRow(w.id("?List"), 1).back(), "DE100");
            EXPECT_EQ(w.cellText(w.id("?List"), 2, 2), "100000002") << "the own columns stay";
        })
        .close();
    uruchom();
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace
