// The rows of the VAT-27 position lists: red cells by change bits, "Było" texts, sheet headers.
#include "forms/vat27/lists.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace vat27;

TEST(Vat27Listy, RedCellsFollowTheChangeBits) {
    struct {
        Byte bity;
        bool uslugi;
        Long kraj, nazwa, nip, kwoty;
        Short ikona;
    } tab[] = {
        {ZmNowy, false, Czerwony, Czerwony, Czerwony, Czerwony, 2}, {ZmNowy, true, Czerwony, Czerwony, Czerwony, Czerwony, 2},
        {ZmKwota, false, BezKoloru, BezKoloru, BezKoloru, Czerwony, 2}, {ZmKwota, true, Czerwony, BezKoloru, BezKoloru, Czerwony, 2},
        {ZmNip, true, BezKoloru, BezKoloru, Czerwony, BezKoloru, 2}, {0, true, BezKoloru, BezKoloru, BezKoloru, BezKoloru, 1},
    };
    for (auto& c : tab) {
        Pozycje q;
        q.add(QTTRANSVAT27{"PL", "111", "Alfa", Decimal::of("120.00"), 0, 1, Decimal::of("100.00"), c.bity});
        auto w = wierszeListy(q, c.uslugi);
        ASSERT_EQ(w.size(), 1u);
        SCOPED_TRACE(std::to_string(c.bity) + (c.uslugi ? " services" : " supplies"));
        EXPECT_EQ(w[0].kolorKraj, c.kraj);
        EXPECT_EQ(w[0].kolorNazwa, c.nazwa);
        EXPECT_EQ(w[0].kolorNip, c.nip);
        EXPECT_EQ(w[0].kolorKwot, c.kwoty);
        EXPECT_EQ(w[0].ikona, c.ikona);
        EXPECT_EQ(w[0].Roznica.toString(2), "20.00");
        EXPECT_EQ(w[0].Kraj, "1");
    }
}

TEST(Vat27Listy, GroupedByloTextsAndSheetHeaders) {
    Grupy g;
    for (int i = 1; i <= 12; ++i) {
        Grupa x;
        x.IdGrupyNip = Short(i);
        x.Nip = std::to_string(i);
        x.Wartosc = Decimal(i);
        x.WartoscB = Decimal::of("100.00");
        x.WartoscBElem = Decimal::of(i == 1 ? "120.00" : "100.00");
        x.ZmianaDanych = i == 2 ? eNazwaGrupy : 0;
        g.add(x);
    }
    auto w = wierszeListy(g, true, v2grp, KindMonthly, true);
    ASSERT_EQ(w.size(), 12u);
    EXPECT_EQ(w[0].ByloTekst, "100.00(120.00)");
    EXPECT_EQ(w[2].ByloTekst, "100.00");
    EXPECT_EQ(w[1].ikona, 1);  // the group's name mark alone is no change
    // The older form: 12 services give "VAT-27 [1]", 10 rows, "VAT-27 [2]", 2 rows.
    auto s = wierszeListy(g, true, v1grp, KindMonthly, false);
    ASSERT_EQ(s.size(), 14u);
    EXPECT_EQ(s[0].Kraj, "VAT-27 [1]");
    EXPECT_EQ(s[0].poziom, 1);
    EXPECT_EQ(s[11].Kraj, "VAT-27 [2]");
    EXPECT_EQ(s[12].Kraj, "11");
    EXPECT_EQ(wierszeListy(g, false, v1grp, KindQuarterly, true)[0].Kraj, "VAT-27K KOR [1]");
}

// The plain older form heads INT(N / S) + 1 sheets, heading k at row (k - 1) x (S + 1) + 1: a full
// last sheet is followed by an empty one; an empty list has none; the newer plain form none at all.
TEST(Vat27Listy, PlainOlderFormHeadsEverySheet) {
    auto pozycje = [](int n) {
        Pozycje q;
        for (int i = 1; i <= n; ++i) q.add(QTTRANSVAT27{"PL", std::to_string(i), "N", Decimal(i), 0, i, {}, 0});
        return q;
    };
    struct {
        int n;
        bool uslugi;
        Short kind;
        bool korekta;
        std::vector<std::pair<size_t, std::string>> naglowki;  // row (from 1) and text
    } tab[] = {
        {0, false, KindMonthly, false, {}},
        {29, false, KindMonthly, false, {{1, "VAT-27 [1]"}}},
        {30, false, KindMonthly, false, {{1, "VAT-27 [1]"}, {32, "VAT-27 [2]"}}},
        {31, false, KindMonthly, false, {{1, "VAT-27 [1]"}, {32, "VAT-27 [2]"}}},
        {61, false, KindQuarterly, true, {{1, "VAT-27K KOR [1]"}, {32, "VAT-27K KOR [2]"}, {63, "VAT-27K KOR [3]"}}},
        {10, true, KindQuarterly, false, {{1, "VAT-27K [1]"}, {12, "VAT-27K [2]"}}},
        {11, true, KindMonthly, true, {{1, "VAT-27 KOR [1]"}, {12, "VAT-27 KOR [2]"}}},
    };
    for (auto& c : tab) {
        SCOPED_TRACE(std::to_string(c.n) + (c.uslugi ? " services" : " supplies"));
        const auto w = wierszeListy(pozycje(c.n), c.uslugi, v1, c.kind, c.korekta);
        ASSERT_EQ(w.size(), size_t(c.n) + c.naglowki.size());
        size_t poziomu1 = 0;
        for (const auto& r : w) poziomu1 += r.poziom == 1 ? 1 : 0;
        EXPECT_EQ(poziomu1, c.naglowki.size());
        for (const auto& [wiersz, tekst] : c.naglowki) {
            EXPECT_EQ(w[wiersz - 1].Kraj, tekst);
            EXPECT_EQ(w[wiersz - 1].poziom, 1);
        }
        if (c.n > 0) {
            EXPECT_EQ(w.back().poziom, c.n % (c.uslugi ? 10 : 30) == 0 ? 1 : 2);
        }
    }
    EXPECT_EQ(wierszeListy(pozycje(31), false, v2, KindMonthly, false).size(), 31u);
}

}  // namespace

#include "forms/vat27/vat27_fixture.h"

namespace {

using vat27::test::Vat27Test;

class Vat27Wysylka : public Vat27Test {};

TEST_F(Vat27Wysylka, SendingStateAndApprovalAfterTheReceipt) {
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.Rok = 2017;
    p.Miesiac = 3;
    Formularz f(v2, KindMonthly);
    struct {
        const char* ref;
        const char* kod;
        const char* wplyniecie;
        const char* oczekiwany;
    } tab[] = {
        {"", "200", "", "Nie wysłano"},
        {"R1", "350", "", "Wysłano/trwa przetwarzanie"},
        {"R1", "200", "", "Wysłano/nie odebrano UPO"},
        {"R1", "200", "2017-04-01T10:00:00", "Wysłano/odebrano UPO"},
        {"R1", "150", "", "Błąd wysyłania"},
        {"R1", "410", "", "Odrzucono"},
        {"R1", "300", "", "Odrzucono"},  // 300 and 400 change nothing
        {"R1", "400", "", "Odrzucono"},
    };
    for (auto& c : tab) {
        f.dane.RefId = c.ref;
        f.dane.StatusKod = c.kod;
        *f.dane.PUPO.field(224) = c.wplyniecie;
        f.UstawStatusWysylki();
        EXPECT_EQ(f.dane.StanWysylki, c.oczekiwany) << c.ref << "/" << c.kod;
    }
    // Accepted and processed: approved in the buffer only.
    f.sStatus = "Zaakceptowana";
    f.PoprzedniStatus = 1;
    p.Status = 1;
    f.dane.StatusKod = "200";
    EXPECT_TRUE(f.ZatwierdzPoUPO("ADMIN"));
    EXPECT_EQ(p.Status, 2);
    EXPECT_EQ(f.sStatus, "Zatwierdzona");
    EXPECT_EQ(f.sZatwierdzil, "ADMIN");
    // In "Bufor", or with another code, nothing happens.
    f.sStatus = "Bufor";
    p.Status = 0;
    EXPECT_FALSE(f.ZatwierdzPoUPO("ADMIN"));
    EXPECT_EQ(p.Status, 0);
}

}  // namespace
