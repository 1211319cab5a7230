// VAT-UE sections: grouping by country, VAT number and triangular flag, rounding at the two
// named points, sums that cancel, and the continuation sheets.
#include "forms/summary/summary_fixture.h"
#include "host/rt/text.h"

namespace {

using summary::SummaryData;
using summary::test::wiersz;

TEST(SummarySections, GroupingRoundingAndTotals) {
    struct Case {
        Byte keepCents;
        const char* de;      // DE/123 non-triangular group
        const char* totalN;  // section total of the non-triangular groups
    };
    for (const Case& k : {Case{0, "11", "11"}, Case{1, "10.60", "10.60"}}) {
        SummaryData f(vatue::ue5, 17);
        f.NieZaokraglaj = k.keepCents;
        auto& c = f.sekcja('C');
        c.wyniki.add(wiersz("FR", "9", "7.00", 0, 3, 30, 30));
        c.wyniki.add(wiersz("DE", "123", "10.40", 0, 1, 10, 11));  // address A
        c.wyniki.add(wiersz("FR", "9", "-7.00", 0, 3, 30, 30));
        c.wyniki.add(wiersz("DE", "123", "5.00", 1, 1, 10, 11));
        c.wyniki.add(wiersz("DE", "123", "0.20", 0, 1, 10, 12));   // address B
        f.GrupujPozycjeSekcji(c);
        f.SumujSekcje();
        // Sorted by country, VAT number, triangular; numbers kept in order of first appearance
        // (FR was 1, and it is gone: its rows cancel out).
        ASSERT_EQ(c.grupy.records(), 2u);
        EXPECT_EQ(c.grupy[0].Kraj, "DE");
        EXPECT_EQ(c.grupy[0].Trojstronne, 0);
        EXPECT_EQ(c.grupy[0].IdGrupyNip, 2);
        EXPECT_EQ(c.grupy[0].Wartosc, Decimal::of(k.de));
        EXPECT_EQ(c.grupy[1].Trojstronne, 1);
        EXPECT_EQ(c.grupy[1].IdGrupyNip, 3);
        EXPECT_EQ(c.grupy[1].Wartosc, Decimal(5));
        // Detail rows keep cents and point at their group; the cancelled group's rows are gone.
        ASSERT_EQ(c.detale.records(), 3u);
        EXPECT_EQ(c.detale[0].Wartosc, Decimal::of("10.40"));
        EXPECT_EQ(c.detale[0].IdGrupa1, 2);
        EXPECT_EQ(c.detale[1].IdGrupa1, 3);
        EXPECT_EQ(c.detale[2].IdGrupa1, 2);
        EXPECT_EQ(c.detale[2].IdGrupa2, 0);
        EXPECT_EQ(c.sumaN, Decimal::of(k.totalN));
        EXPECT_EQ(c.sumaT, Decimal(5));
    }
}

TEST(SummarySections, NetOfFortyCentsStaysAsZeroAndHalfRoundsAway) {
    SummaryData f(vatue::ue5, 17);
    auto& d = f.sekcja('D');
    d.wyniki.add(wiersz("AT", "1", "1.00"));
    d.wyniki.add(wiersz("AT", "1", "-0.60"));
    d.wyniki.add(wiersz("BE", "2", "2.50"));
    d.wyniki.add(wiersz("CZ", "3", "-2.50"));
    f.GrupujPozycjeSekcji(d);
    f.SumujSekcje();
    ASSERT_EQ(d.grupy.records(), 3u);
    EXPECT_EQ(d.grupy[0].Wartosc, Decimal(0));  // 0.40: dropped only when 0 before rounding
    EXPECT_EQ(d.grupy[1].Wartosc, Decimal(3));
    EXPECT_EQ(d.grupy[2].Wartosc, Decimal(-3));
    EXPECT_EQ(d.sumaN, Decimal(0));
}

TEST(SummarySections, ContinuationSheets) {
    struct Case {
        char section;
        int groups;
        Long sheets;
    };
    const Case cases[] = {{'C', 0, 0},  {'C', 12, 0}, {'C', 13, 1}, {'C', 71, 1}, {'C', 72, 2}, {'D', 72, 2},
                          {'E', 66, 1}, {'E', 67, 2}};
    for (const auto& k : cases) {
        SummaryData f(vatue::ue5, 17);
        auto& s = f.sekcja(k.section);
        for (int i = 0; i < k.groups; ++i) s.wyniki.add(wiersz("DE", std::to_string(i), "1.00"));
        f.GrupujPozycjeSekcji(s);
        f.PoliczArkusze();
        EXPECT_EQ(s.arkusze, k.sheets) << k.section << " " << k.groups;
    }
    // The correction: 1 sheet below 7 shown positions, then 6 a sheet.
    const std::pair<int, Long> uek[] = {{0, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}};
    for (auto [n, sheets] : uek) {
        SummaryData f(vatue::uek5, 18);
        auto& s = f.sekcja('C');
        for (int i = 0; i < n; ++i) {
            s.listaPar.push_back(wiersz("", "", "0", 0, i + 1, i + 1));
            s.listaPar.push_back(wiersz("DE", std::to_string(i), "1.00", 0, i + 1, i + 1));
        }
        // One unchanged position more: not listed, not counted.
        s.listaPar.push_back(wiersz("FR", "1", "3.00", 0, 99, 99));
        s.listaPar.push_back(wiersz("FR", "1", "3.00", 0, 99, 99));
        f.GrupujParyKorekty(s);
        f.PoliczArkusze();
        EXPECT_EQ(s.arkusze, sheets) << n;
    }
}

TEST(SummarySections, CallOffStockTextsPackAndUnpack) {
    const auto& d = vatue::ue5.callOffStock;
    summary::CallOffStockText t;
    t.kraj = "DE";
    t.nip = "123456789";
    t.akronim = "MÜLLER GMBH";
    t.knaAkronim = "MÜLLER-BERLIN";
    t.zKraj = "FR";
    t.zNip = "FR999";
    t.zAkronim = "DUPONT";
    t.zKntNumer = 42;
    t.zKnaIdGrupy = 420;
    t.zKnaId = 421;
    t.zKnaAkronim = "DUPONT-PARIS";
    const std::string main = t.packMain(d), replaced = t.packReplaced(d);
    EXPECT_EQ(host::charLength(main), 62u);
    EXPECT_EQ(host::charLength(replaced), 107u);
    EXPECT_EQ(host::cut(main, 2), "DE");
    EXPECT_EQ(replaced.substr(42, 15), "42             ");
    // The database keeps texts clipped: reading pads before slicing.
    summary::CallOffStockText r;
    r.unpackMain(host::CLIP(main), d);
    r.unpackReplaced(host::CLIP(replaced), d);
    EXPECT_EQ(r, t);
    // A long acronym is cut to its slice and does not shift the next one.
    t.akronim = std::string(30, 'X');
    r.unpackMain(t.packMain(d), d);
    EXPECT_EQ(r.akronim, std::string(20, 'X'));
    EXPECT_EQ(r.knaAkronim, "MÜLLER-BERLIN");
    // Nothing replaced: blank texts and zeros.
    summary::CallOffStockText pusty;
    r.unpackReplaced(pusty.packReplaced(d), d);
    EXPECT_EQ(r.zKntNumer, 0);
    EXPECT_EQ(r.zNip, "");
}

}  // namespace
