// Positions of the VAT-27 forms without a window: the plain correction against the previous
// declaration, the contractor groups of the grouped forms, sheets and totals.
#include "forms/summary/correction_grouped.h"

#include <gtest/gtest.h>

namespace {

using namespace summary;

QTTRANSVAT27 poz(Long knt, std::string nip, std::string nazwa, const char* kwota, Byte zm = 0) {
    QTTRANSVAT27 r;
    r.Kraj = "PL";
    r.Nip = std::move(nip);
    r.Nazwa = std::move(nazwa);
    r.Wartosc = Decimal::of(kwota);
    r.KntNumer = knt;
    r.ZmianaDanych = zm;
    return r;
}
QTTRANSVAT27B pozB(Long knt, Long kna, std::string nip, std::string nazwa, const char* kwota, Byte zm = 0) {
    QTTRANSVAT27B r;
    r.Nip = std::move(nip);
    r.Nazwa = std::move(nazwa);
    r.Wartosc = Decimal::of(kwota);
    r.KntNumer = knt;
    r.KnaPierwotny = kna;
    r.KnaNumer = kna * 10;
    r.ZmianaDanych = zm;
    return r;
}
template <class R>
host::Queue<R> kolejka(std::initializer_list<R> rows) {
    host::Queue<R> q;
    for (auto& r : rows) q.add(r);
    return q;
}
std::string d(const Decimal& x) { return x.toString(2); }

TEST(Vat27Korekta, ZbudujKorekteMarksEachKindOfChange) {
    auto P = kolejka<QTTRANSVAT27>({poz(1, "111", "Alfa", "100.00"), poz(2, "222", "Beta", "200.00"),
                                    poz(3, "333", "Gamma", "300.00"), poz(4, "444", "Delta", "400.00"),
                                    poz(5, "555", "Epsilon", "50.00"), poz(6, "666", "Zero", "0.00")});
    auto C = kolejka<QTTRANSVAT27>({poz(1, "111 ", " Alfa ", "100.00"), poz(2, "999", "Beta", "200.00"),
                                    poz(3, "333", "Gamma Nowa", "300.00"), poz(4, "444", "Delta", "450.00"),
                                    poz(7, "777", "Nowy", "70.00")});
    ZbudujKorekte(C, P);
    struct Oczekiwane {
        Long knt;
        const char* nip;
        const char* jest;
        const char* bylo;
        Byte zm;
    } tab[] = {{1, "111", "100.00", "100.00", 0},  {2, "999", "200.00", "200.00", ZmNip},
               {3, "333", "300.00", "300.00", ZmNazwa}, {4, "444", "450.00", "400.00", ZmKwota},
               {7, "777", "70.00", "0.00", ZmNowy},  {5, "555", "0.00", "50.00", ZmKwota},
               {6, "666", "0.00", "0.00", 0}};
    ASSERT_EQ(C.records(), std::size(tab));
    for (size_t i = 0; i < std::size(tab); ++i) {
        SCOPED_TRACE(tab[i].knt);
        EXPECT_EQ(C[i].KntNumer, tab[i].knt);
        EXPECT_EQ(C[i].Nip, tab[i].nip);
        EXPECT_EQ(d(C[i].Wartosc), tab[i].jest);
        EXPECT_EQ(d(C[i].WartoscBylo), tab[i].bylo);
        EXPECT_EQ(C[i].ZmianaDanych, tab[i].zm);
    }
    // The changed name is the new one; an unchanged row is the previous row as stored.
    EXPECT_EQ(C[2].Nazwa, "Gamma Nowa");
    EXPECT_EQ(C[0].Nazwa, "Alfa");

    // No previous declaration: every contractor is new.
    auto C2 = kolejka<QTTRANSVAT27>({poz(1, "111", "Alfa", "1.00")});
    ZbudujKorekte(C2, Pozycje{});
    EXPECT_EQ(C2[0].ZmianaDanych, ZmNowy);
}

TEST(Vat27Korekta, PolaczZPoprzedniaAndTotals) {
    auto biezace = kolejka<QTTRANSVAT27>({poz(1, "111", "Alfa", "120.00", ZmKwota), poz(2, "222", "Beta", "10.00", ZmNowy)});
    auto P = kolejka<QTTRANSVAT27>({poz(1, "111", "Alfa", "100.00"), poz(3, "333", "Gamma", "30.00")});
    PolaczZPoprzednia(biezace, P);
    ASSERT_EQ(biezace.records(), 3u);
    EXPECT_EQ(d(biezace[0].WartoscBylo), "100.00");
    EXPECT_EQ(biezace[0].ZmianaDanych, ZmKwota);  // as read
    EXPECT_EQ(d(biezace[1].WartoscBylo), "0.00");
    EXPECT_EQ(biezace[2].KntNumer, 3);
    EXPECT_EQ(d(biezace[2].Wartosc), "0.00");
    EXPECT_EQ(d(biezace[2].WartoscBylo), "30.00");
    EXPECT_EQ(biezace[2].ZmianaDanych, ZmKwota);
    auto s = SumujPozycje(biezace, kolejka<QTTRANSVAT27>({poz(9, "9", "U", "5.55")}));
    EXPECT_EQ(d(s.dostawy.jest), "130.00");
    EXPECT_EQ(d(s.dostawy.bylo), "130.00");
    EXPECT_EQ(d(s.dostawy.roznica), "0.00");
    EXPECT_EQ(d(s.uslugi.roznica), "5.55");

    // A correction without a previous declaration: every row is new, "Było" totals 0.
    auto sam = kolejka<QTTRANSVAT27>({poz(1, "111", "Alfa", "120.00")});
    PolaczZPoprzednia(sam, Pozycje{});
    EXPECT_EQ(sam[0].ZmianaDanych, ZmNowy);
    EXPECT_EQ(d(SumujPozycje(sam, Pozycje{}).dostawy.bylo), "0.00");
}

TEST(Vat27Grupy, FilingGroupsByNip) {
    auto w = kolejka<QTTRANSVAT27B>({pozB(1, 1, "111", "Alfa", "100.00"), pozB(2, 2, "222", "Beta", "50.00"),
                                     pozB(3, 3, "111", "Alfa z karty", "20.00", eNazwaGrupy),
                                     pozB(4, 4, "333", "Zero", "10.00"), pozB(5, 5, "333", "Zero", "-10.00")});
    Grupy g;
    PozycjeB det;
    GrupujWgNip(w, g, det);
    ASSERT_EQ(g.records(), 2u);  // the group summing to 0 is gone
    EXPECT_EQ(g[0].Nip, "111");
    EXPECT_EQ(d(g[0].Wartosc), "120.00");
    EXPECT_EQ(g[0].Nazwa, "Alfa z karty");  // the marked row names the group though it came later
    EXPECT_EQ(g[0].ZmianaDanych, eNazwaGrupy);
    EXPECT_EQ(g[1].Nip, "222");
    ASSERT_EQ(det.records(), 3u);  // and its detail rows with it
    EXPECT_EQ(det[0].IdGrupa1, g[0].IdGrupyNip);
    EXPECT_EQ(det[2].IdGrupa1, g[0].IdGrupyNip);
    EXPECT_EQ(det[1].IdGrupa1, g[1].IdGrupyNip);
}

TEST(Vat27Grupy, SheetsOfThirtyAndTen) {
    for (auto [n, k, ostatni] : {std::tuple{31, 30, 2L}, std::tuple{30, 30, 1L}, std::tuple{11, 10, 2L}, std::tuple{21, 10, 3L}}) {
        Grupy g;
        for (int i = 0; i < n; ++i) g.add(Grupa{});
        PodzielNaArkusze(g, k);
        EXPECT_EQ(g[0].NrZalacznika, 1);
        EXPECT_EQ(g[size_t(k - 1)].NrZalacznika, 1);
        EXPECT_EQ(g[size_t(n - 1)].NrZalacznika, ostatni) << n << "/" << k;
    }
}

// A correction grouped: pairs against the previous declaration, then groups.
struct Korekta {
    Grupy g;
    PozycjeB det;
    Korekta(std::initializer_list<QTTRANSVAT27B> teraz, std::initializer_list<QTTRANSVAT27B> wtedy) {
        SekcjaGrup s;
        s.pozycje = kolejka<QTTRANSVAT27B>(teraz);
        PrzygotujSekcje(s, true, kolejka<QTTRANSVAT27B>(wtedy));
        g = s.grupy;
        det = s.szczegoly;
        EXPECT_TRUE(s.pozycje.empty());
    }
    const Grupa* nip(const std::string& n) const {
        for (auto& x : g)
            if (x.Nip == n) return &x;
        return nullptr;
    }
};

TEST(Vat27Grupy, CorrectionWithUnchangedNipsHasOneGroupPerNip) {
    Korekta k({pozB(1, 1, "111", "Alfa", "120.00"), pozB(2, 2, "222", "Beta", "50.00"), pozB(3, 3, "111", "Alfa", "5.00")},
              {pozB(1, 1, "111", "Alfa", "100.00"), pozB(2, 2, "222", "Beta", "50.00"), pozB(3, 3, "111", "Alfa", "5.00")});
    ASSERT_EQ(k.g.records(), 2u);
    EXPECT_EQ(d(k.nip("111")->Wartosc), "125.00");
    EXPECT_EQ(d(k.nip("111")->WartoscB), "105.00");
    EXPECT_EQ(k.nip("111")->NipB, "111");
    ASSERT_EQ(k.det.records(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(k.det[i].IdGrupa2, -1);
        EXPECT_EQ(k.det[i].Jest, Long(i % 2));
    }
    // The marks: the amount of 111 changed.
    Grupy puste;
    auto s = SumujGrupy(k.g, puste, true);
    EXPECT_EQ(k.nip("111")->ZmianaDanych, ZmKwota);
    EXPECT_EQ(k.nip("222")->ZmianaDanych, 0);
    EXPECT_EQ(d(s.dostawy.roznica), "20.00");
}

TEST(Vat27Grupy, ChangedNipJoinsTheGroupOfItsNewNip) {
    // Contractor 2 moved from NIP 999 to 111, where contractor 1 already is; nobody else has 999.
    Korekta k({pozB(1, 1, "111", "Alfa", "100.00"), pozB(2, 2, "111", "Alfa", "30.00")},
              {pozB(1, 1, "111", "Alfa", "100.00"), pozB(2, 2, "999", "Stara", "25.00")});
    const Grupa* y = k.nip("111");
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(d(y->Wartosc), "130.00");
    EXPECT_EQ(d(y->WartoscB), "100.00");
    EXPECT_EQ(d(y->WartoscBElem), "125.00");
    // The was-only group of 999 is dropped at the end (it has no "Jest" NIP); its rows stay.
    EXPECT_EQ(k.g.records(), 1u);
    ASSERT_EQ(k.det.records(), 4u);
    EXPECT_EQ(k.det[2].IdGrupa2, y->IdGrupyNip);
    EXPECT_NE(k.det[2].IdGrupa1, y->IdGrupyNip);  // the group written last: the "Było" group of 999
    EXPECT_EQ(k.det[3].IdGrupa1, k.det[2].IdGrupa1);
}

TEST(Vat27Grupy, GoneAndNewContractors) {
    Korekta k({pozB(1, 1, "111", "Alfa", "100.00"), pozB(5, 5, "555", "Nowy", "70.00")},
              {pozB(1, 1, "111", "Alfa", "100.00"), pozB(2, 2, "222", "Beta", "20.00"), pozB(3, 3, "333", "Gamma", "30.00"),
               pozB(4, 4, "444", "Delta", "40.00")});
    // Three gone contractors in a row: all their groups are removed, their detail rows stay.
    ASSERT_EQ(k.g.records(), 2u);
    EXPECT_EQ(k.g[0].Nip, "111");
    EXPECT_EQ(k.g[1].Nip, "555");
    EXPECT_EQ(k.g[1].NipB, "");
    EXPECT_EQ(d(k.g[1].WartoscB), "0.00");
    EXPECT_EQ(k.det.records(), 10u);
    // The new contractor: an empty "Było" row, a "Jest" row with kind 1 and the marks + 7.
    EXPECT_EQ(k.det[2].Nip, "");
    EXPECT_EQ(k.det[3].CzyscKnt, 1);
    EXPECT_EQ(k.det[3].ZmianaDanych, ZmNowy);
    // A gone contractor: kind 3 and an empty "Jest" row.
    EXPECT_EQ(k.det[4].Nip, "222");
    EXPECT_EQ(k.det[4].CzyscKnt, 3);
    EXPECT_EQ(k.det[5].Nip, "");
    EXPECT_EQ(k.det[5].Jest, 1);
    Grupy u;
    auto s = SumujGrupy(k.g, u, true);
    EXPECT_EQ(d(s.dostawy.jest), "170.00");
    EXPECT_EQ(d(s.dostawy.bylo), "100.00");  // gone groups are no longer counted
    EXPECT_EQ(k.g[1].ZmianaDanych, ZmNowy);
}

TEST(Vat27Grupy, MarkedNameCrossesSectionsAndKeepsBit16) {
    Grupy dost, usl;
    Grupa a;
    a.Nip = a.NipB = "111";
    a.Nazwa = a.NazwaB = "Alfa";
    a.Wartosc = a.WartoscB = Decimal(1);
    dost.add(a);
    Grupa b = a;
    b.Nazwa = "Alfa z karty";
    b.NipB = "999";
    b.ZmianaDanych = eNazwaGrupy;
    usl.add(b);
    SumujGrupy(dost, usl, true);
    EXPECT_EQ(dost[0].Nazwa, "Alfa z karty");
    EXPECT_EQ(usl[0].ZmianaDanych, eNazwaGrupy | ZmNip | ZmNazwa);
}

}  // namespace
