#include "host/ui/row_colours.h"

#include <gtest/gtest.h>

#include <string>

namespace host::ui {
namespace {

// A list row with two shown columns, their colours, and a hidden field.
struct Wiersz {
    std::string Nazwa;
    Long NazwaFG = 5, NazwaBG = 5, NazwaSFG = 5, NazwaSBG = 5;
    Long Kwota = 0;
    Long KwotaFG = 5, KwotaBG = 5, KwotaSFG = 5, KwotaSBG = 5;
    Long Ukryte = 7;
    static const Layout<Wiersz>& layout() {
        using W = Wiersz;
        static const Layout<W> l{{
            fld("Nazwa", &W::Nazwa, 20), fld("Nazwa:NormalFG", &W::NazwaFG), fld("Nazwa:NormalBG", &W::NazwaBG),
            fld("Nazwa:SelectedFG", &W::NazwaSFG), fld("Nazwa:SelectedBG", &W::NazwaSBG),
            fld("KWOTA", &W::Kwota), fld("KWOTA:NORMALFG", &W::KwotaFG), fld("KWOTA:NORMALBG", &W::KwotaBG),
            fld("KWOTA:SELECTEDFG", &W::KwotaSFG), fld("KWOTA:SELECTEDBG", &W::KwotaSBG), fld("Ukryte", &W::Ukryte),
        }};
        return l;
    }
};

TEST(RowColours, StripesEvenRowsOnlyWhenTheListIsStriped) {
    for (Long zebra : {0, 1}) {
        Queue<Wiersz> q;
        for (int i = 0; i < 3; ++i) q.add(Wiersz{});
        PomalujZebre(q, zebra, -1, 16316664, "Nazwa");
        for (size_t i = 0; i < 3; ++i) {
            const Long tlo = zebra && i == 1 ? 16316664 : -1;
            EXPECT_EQ(q[i].NazwaBG, tlo) << zebra << " " << i;
            EXPECT_EQ(q[i].KwotaBG, tlo) << zebra << " " << i;
            EXPECT_EQ(q[i].NazwaSBG, -1);
            EXPECT_EQ(q[i].KwotaSBG, -1);
            // The kept column's text colours stay; the others' go back to the list's.
            EXPECT_EQ(q[i].NazwaFG, 5);
            EXPECT_EQ(q[i].NazwaSFG, 5);
            EXPECT_EQ(q[i].KwotaFG, -1);
            EXPECT_EQ(q[i].KwotaSFG, -1);
            EXPECT_EQ(q[i].Ukryte, 7);
        }
    }
}

}  // namespace
}  // namespace host::ui
