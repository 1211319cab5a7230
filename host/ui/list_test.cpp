#include <gtest/gtest.h>

#include "host/rt/threads.h"
#include "host/test/ui_script.h"
#include "host/ui/list_format.h"
#include "host/ui/menu.h"
#include "host/ui/window.h"

namespace {

using namespace host;
using ui::ListFormat;
using ui::Window;

TEST(ListFormat, WritesTheNormalFormAndReadsItBack) {
    struct Case {
        const char* in;
        const char* normal;
    };
    for (auto c : {
             Case{"57L(2)|M~Data~@s20@*", "57L(2)|M~Data~@s20@*"},
             Case{"57L(2)|M*~Data~@s20@", "57L(2)|M~Data~@s20@*"},  // another spelling of the same
             Case{"40R(2)|MI~Nr w rejestrze~C@n6@*", "40R(2)|MI~Nr w rejestrze~C@n6@*"},
             Case{"56R(2)|M~Data obliczenia~L@d17@*80L(2)|M~Status~@s20@",
                  "56R(2)|M~Data obliczenia~L@d17@*80L(2)|M~Status~@s20@"},
             Case{"60R(2)|M@n-21.2b@*", "60R(2)|M@n-21.2b@*"},
             Case{"120L(2)|MT(R)~Dokument~@s40@", "120L(2)|MT(R)~Dokument~@s40@"},
             Case{"30L#3#~Trzecie~@s10@Z(2)", "30LZ(2)#3#~Trzecie~@s10@"},
             Case{"[20L@s5@20L@s5@]|M~Grupa~", "[20L@s5@20L@s5@]|M~Grupa~"},
         }) {
        std::string error;
        auto f = ListFormat::parse(c.in, &error);
        ASSERT_TRUE(f) << c.in << ": " << error;
        EXPECT_EQ(f->text(), c.normal) << c.in;
        EXPECT_EQ(ListFormat::parse(f->text())->text(), f->text()) << c.in;
    }
    for (auto bad : {"L(2)~x~@s1@", "20X@s1@", "20L~unclosed@s1@", "20L@s1", "20L(x)@s1@", "20L%@s1@"})
        EXPECT_FALSE(ListFormat::parse(bad)) << bad;
}

TEST(ListFormat, ColumnsTakeTheirQueueFieldsInOrder) {
    // Column 1 with colours and an icon, column 2 plain, column 3 a tree with colours.
    auto f = ListFormat::parse("35L(2)|M*I~Rodzaj~@s20@57L(2)~Data~@s20@80L(2)T~Pozycja~@s20@*");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->valueField(1), 0);
    EXPECT_EQ(f->colorField(1), 1);
    EXPECT_EQ(f->iconField(1), 5);
    EXPECT_EQ(f->valueField(2), 6);
    EXPECT_EQ(f->colorField(2), -1);
    EXPECT_EQ(f->valueField(3), 7);
    EXPECT_EQ(f->colorField(3), 8);
    EXPECT_EQ(f->treeField(3), 12);
    EXPECT_EQ(f->valueField(4), -1);
}

TEST(ListFormat, PolishSideNamesRenameOnlyTheSideWordsOfHeaders) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (auto c : {
             // Column headers.
             Case{"60L(2)|M*~Konto debet~@s30@60L(2)|M*~Konto credit~@s30@160L(2)|M*~Opis~@s40@",
                  "60L(2)|M~Konto Wn~@s30@*60L(2)|M~Konto Ma~@s30@*160L(2)|M~Opis~@s40@*"},
             // Group headers, the short forms, any letter case; column headers inside groups too.
             Case{"[60R(2)|M~Kwota DT~@n-21.2@](59)|M~Kwota DEBET~R(2)[60R(2)|M~kwota ct~@n-21.2@]|M~Kwota Credit~R(2)",
                  "[60R(2)|M~Kwota Wn~@n-21.2@](59)|M~Kwota Wn~R(2)[60R(2)|M~kwota Ma~@n-21.2@]|M~Kwota Ma~R(2)"},
             // Only whole words of headers: pictures, longer words and other texts stay.
             Case{"60L~Debetowe saldo DTX~@s30@60R~Kwota~@n12.2~debet~@", "60L~Debetowe saldo DTX~@s30@60R~Kwota~@n12.2~debet~@"},
             Case{"40L~Stan ż debet/credit~@s10@", "40L~Stan ż Wn/Ma~@s10@"},
             // No format: as it was.
             Case{"Konto debet", "Konto debet"},
             Case{"", ""},
         }) {
        EXPECT_EQ(POLSKIENAZWYSTRON(c.in), c.out) << c.in;
    }
}

struct Wiersz {
    std::string sRodzaj;
    Long NormalFG = -1, NormalBG = -1, SelectedFG = -1, SelectedBG = -1;
    Long Icon = 0;
    Decimal kwota;
    std::string pozycja;
    Long Level = 1;
    Byte Mark = 0;
    static const Layout<Wiersz>& layout() {
        static const Layout<Wiersz> l{{
            fld("sRodzaj", &Wiersz::sRodzaj, 20), fld("sRodzaj:NormalFG", &Wiersz::NormalFG),
            fld("sRodzaj:NormalBG", &Wiersz::NormalBG), fld("sRodzaj:SelectedFG", &Wiersz::SelectedFG),
            fld("sRodzaj:SelectedBG", &Wiersz::SelectedBG), fld("sRodzaj:Icon", &Wiersz::Icon),
            fld("kwota", &Wiersz::kwota, 15, 2), fld("pozycja", &Wiersz::pozycja, 30),
            fld("pozycja:Level", &Wiersz::Level), fld("Mark", &Wiersz::Mark),
        }};
        return l;
    }
};

TEST(ListBox, ShowsAQueueWithColoursIconsTreeLevelsAndMarks) {
    enterHostThread();
    static const ui::WindowDef def{
        "Lista", "", {ui::listBox("?List", "35L(2)|M*I~Rodzaj~@s20@60R(2)~Kwota~@n-15.2@80L(2)T~Pozycja~@s30@")}};
    Queue<Wiersz> q;
    Wiersz a;
    a.sRodzaj = "VAT-7";
    a.NormalFG = 255;
    a.Icon = 2;
    a.kwota = Decimal::of("1234.5");
    a.pozycja = "Dokument";
    q.add(a);
    Wiersz b;
    b.sRodzaj = "VAT-7K";
    b.kwota = Decimal::of("-7");
    b.pozycja = "Płatność";
    b.Level = 2;
    q.add(b);

    Window w{def};
    w.bindList("?List", q);
    w.find("?List")->icons = {"~check020.ico", "~check120.ico"};
    w.setMarkField("?List", "Mark");
    EXPECT_EQ(w.renderRow("?List", 1), (std::vector<std::string>{"[~check120.ico] VAT-7", "1234.50", "Dokument"}));
    EXPECT_EQ(w.renderRow("?List", 2), (std::vector<std::string>{"VAT-7K", "-7.00", "  Płatność"}));
    auto colours = w.cellColors("?List", 1, 1);
    EXPECT_EQ(colours.normalFG, 255);
    EXPECT_EQ(colours.selectedBG, -1);
    EXPECT_EQ(w.cellLevel("?List", 2, 3), 2);

    // Marks live in the queue's mark field; a row selected with a click is marked with Space.
    w.open();
    test::UiScript s;
    s.command("click ?List 2 1").key("?List", "Space").check([&](Window& win) {
        EXPECT_EQ(win.markedRows("?List"), (std::vector<Long>{2}));
        EXPECT_EQ(q[1].Mark, 1);
        EXPECT_EQ(win.find("?List")->mouseRow, 2);
    });
    while (w.next()) {
    }
    // The list's rows change with the queue.
    q.free();
    EXPECT_EQ(w.list("?List")->rows(), 0u);
    EXPECT_TRUE(w.renderRow("?List", 1).empty() || w.renderRow("?List", 1)[0].empty());
}

// The visible part of a list follows its selection: a line key scrolls only when the selection
// leaves the visible rows, a page key keeps the selection's line; the program may put any row on
// the top line, and a list that lost rows never shows its top below its last row.
TEST(ListBox, VisibleRowsFollowTheSelection) {
    enterHostThread();
    static const ui::WindowDef def{"Lista", "", {ui::listBox("?List", "35L(2)|M~Rodzaj~@s20@")}};
    Queue<Wiersz> q;
    for (int i = 1; i <= 20; ++i) {
        Wiersz a;
        a.sRodzaj = std::to_string(i);
        q.add(a);
    }
    Window w{def};
    w.bindList("?List", q);
    w.find("?List")->items = 5;
    w.open();
    w.setSelection("?List", 1);
    struct Krok {
        Long key;
        int ile;
        Long wybrany, pierwszy;
    };
    for (const auto& k : {Krok{KEY::Down, 4, 5, 1}, Krok{KEY::Down, 1, 6, 2}, Krok{KEY::PgDn, 1, 11, 7},
                          Krok{KEY::Up, 4, 7, 7}, Krok{KEY::Up, 1, 6, 6}, Krok{KEY::PgUp, 1, 1, 1},
                          Krok{KEY::End, 1, 20, 16}, Krok{KEY::PgDn, 1, 20, 16}, Krok{KEY::Home, 1, 1, 1}}) {
        for (int i = 0; i < k.ile; ++i) w.userKey("?List", k.key);
        EXPECT_EQ(w.selection("?List"), k.wybrany) << k.key;
        EXPECT_EQ(w.listTop("?List"), k.pierwszy) << k.key;
    }
    w.setSelection("?List", 12);
    EXPECT_EQ(w.listTop("?List"), 8);
    w.setListTop("?List", 3);
    EXPECT_EQ(w.listTop("?List"), 3);
    w.setSelection("?List", 4);
    EXPECT_EQ(w.listTop("?List"), 3);
    w.setListTop("?List", 19);
    while (q.records() > 2) {
        q.get(q.records());
        q.del();
    }
    EXPECT_EQ(w.listTop("?List"), 2);
}

TEST(ListBox, FormatIsKeptInItsNormalFormAndABadOneIsRefused) {
    static const ui::WindowDef def{"Lista", "", {ui::listBox("?List", "57L(2)|M*~Data~@s20@")}};
    Window w{def};
    EXPECT_EQ(w.format("?List"), "57L(2)|M~Data~@s20@*");
    EXPECT_FALSE(w.setFormat("?List", "nonsense"));
    EXPECT_EQ(w.format("?List"), "57L(2)|M~Data~@s20@*");
    EXPECT_TRUE(w.setFormat("?List", "  57L(2)|M~Data~@s20@*  "));
}

TEST(Menu, ParsesTheHostsMenuText) {
    auto m = ui::Menu::parse("&Kopiuj|-|~Wklej|+Pogrubienie|Więcej{Zaznacz\tSpacja|[~zazw16.ico]Zaznacz wszystkie\tCtrl+A}|Koniec");
    EXPECT_EQ(m.count(), 6);
    EXPECT_EQ(m.byNumber(1)->name, "Kopiuj");
    EXPECT_FALSE(m.byNumber(2)->enabled);
    EXPECT_TRUE(m.byNumber(3)->checked);
    EXPECT_EQ(m.byNumber(4)->name, "Zaznacz");
    EXPECT_EQ(m.byNumber(5)->icon, "~zazw16.ico");
    EXPECT_EQ(m.find("zaznacz wszystkie")->number, 5);
    EXPECT_EQ(m.find("#6")->name, "Koniec");
    EXPECT_EQ(m.find("Więcej"), nullptr);  // a submenu is no choice
    EXPECT_EQ(ui::Menu::parse(m.text()).text(), m.text());
    EXPECT_TRUE(ui::Menu::parse("").empty());
}

TEST(Menu, PopupReturnsTheItemTheScriptChooses) {
    enterHostThread();
    const char* text = "Kopiuj|-|~Wklej|Więcej{Zaznacz|Odwróć}";
    {
        test::UiScript s;
        s.menu("Odwróć").menu("#1").menu("");
        EXPECT_EQ(POPUP(text), 4);
        EXPECT_EQ(POPUP(text), 1);
        EXPECT_EQ(POPUP(text), 0);  // dismissed
    }
    // A disabled item chosen is no choice; with no driver a popup is dismissed.
    ui::setPendingMenuChoice("Wklej");
    EXPECT_EQ(POPUP(text), 0);
    EXPECT_EQ(POPUP(text), 0);

    HYKPopupClass p;
    p.AddMenu("Zaznacz\tSpacja");
    p.AddItem("-");
    p.AddItem("Usuń dekret", "UsunDekret");
    p.SetItemEnable("UsunDekret", false);
    EXPECT_EQ(p.GetItems(), 2);
    EXPECT_EQ(p.GetItemName(2), "UsunDekret");
    EXPECT_FALSE(p.GetItemEnabled(2));
    test::UiScript s;
    s.menu("Zaznacz");
    EXPECT_EQ(p.Ask(), 1);
    EXPECT_EQ(p.LastChoice, "Zaznacz");
}

}  // namespace
