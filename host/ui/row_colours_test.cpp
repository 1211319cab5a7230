#include "host/ui/row_colours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host::ui {
namespace {

// A list row with two shown columns, their colours, and a hidden field.
struct WierszKoloru {
    std::string Nazwa;
    Long NazwaFG = 5, NazwaBG = 5, NazwaSFG = 5, NazwaSBG = 5;
    Long Kwota = 0;
    Long KwotaFG = 5, KwotaBG = 5, KwotaSFG = 5, KwotaSBG = 5;
    Long Ukryte = 7;
    static const Layout<WierszKoloru>& layout() {
        using W = WierszKoloru;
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
        Queue<WierszKoloru> q;
        for (int i = 0; i < 3; ++i) q.add(WierszKoloru{});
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

// A tree: a payment (level 1) with two settlements (level 2), then payments; rows under a
// contracted payment (negative level) keep its colour and the next payment takes the other one.
TEST(RowColours, TreeRowsUnderAContractedNodeKeepItsColour) {
    struct Przypadek {
        std::vector<Long> poziomy;
        std::vector<Long> kolory;
    };
    const Przypadek przypadki[] = {
        {{1, 2, 2, 1, 1}, {-1, 9, -1, 9, -1}},
        {{-1, 2, 2, 1, 1}, {-1, -1, -1, 9, -1}},
        {{1, -1, 2, 2, 1}, {-1, 9, 9, 9, -1}},
        {{-1, 2, -2, 3, 1}, {-1, -1, -1, -1, 9}},  // below a contracted node every deeper row
    };
    for (const auto& p : przypadki) {
        Queue<WierszKoloru> q;
        for (Long l : p.poziomy) {
            WierszKoloru w;
            w.Kwota = l;
            q.add(w);
        }
        PomalujDrzewo(q, -1, 9, [](const WierszKoloru& w) { return w.Kwota; });
        for (size_t i = 0; i < q.records(); ++i) {
            EXPECT_EQ(q[i].NazwaBG, p.kolory[i]) << i;
            EXPECT_EQ(q[i].KwotaBG, p.kolory[i]) << i;
            EXPECT_EQ(q[i].NazwaFG, -1);
            EXPECT_EQ(q[i].KwotaSBG, -1);
        }
    }
}

}  // namespace
}  // namespace host::ui
