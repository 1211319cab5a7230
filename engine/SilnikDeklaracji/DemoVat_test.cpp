// The sample DEMO-VAT declaration computed as the editor computes it, and its payment lines.
#include <gtest/gtest.h>

#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "engine/vatcalc/ObliczVat7.h"
#include "host/db/schema/payments.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"

using namespace host;
using namespace silnik::test;

namespace {

Decimal D(const char* t) { return Decimal::of(t); }

Decimal sumaRejestru(const std::string& sql) {
    db::Statement st(sql);
    return st.step() ? valueDecimal(st.column(0)).value_or(Decimal{}).round(2) : Decimal{};
}

struct Silnik {
    Queue<QTDEFINICJADEKLARACJI> q;
    std::unique_ptr<SilnikDeklaracjiClass> s = std::make_unique<SilnikDeklaracjiClass>();
    Decimal n(Long id) {
        EXPECT_TRUE(s->PobierzPozycje(id));
        return s->nSlot(q.buf.IndeksPola);
    }
    void ustaw(Long id, const char* v) {
        ASSERT_TRUE(s->PobierzPozycje(id));
        s->nSlot(q.buf.IndeksPola) = D(v);
    }
};

const Gid Urzad{4304, 1, 1, 0};

}  // namespace

// DEMO-VAT reads the register's sales as the VAT-7 computation does: the lines to settle in their
// declaration month, of sales headers in the register (a draft outside it counts for nothing).
TEST_F(SilnikTest, DemoVatOfTheLatestMonthWithSales) {
    const std::string sprzedaz =
        " FROM HYK.TraSVat s JOIN HYK.TraNag n ON n.TrN_GIDTyp=s.TSV_GIDTyp AND n.TrN_GIDNumer=s.TSV_GIDNumer "
        "WHERE s.TSV_Rozliczac=1 AND n.TrN_VatTyp=2 AND n.TrN_VatRejestr<>''";
    Long okres = Long(ile("SELECT max(s.TSV_DeklRok*100+s.TSV_DeklMiesiac)" + sprzedaz));
    ASSERT_GT(okres, 0);
    Short rok = Short(okres / 100), miesiac = Short(okres % 100);
    // The sample's latest month holds a draft outside the register, which must not count.
    ASSERT_GT(ile("SELECT count(*) FROM HYK.TraNag WHERE TrN_VatTyp=2 AND TrN_VatRejestr='' AND TrN_VatRok=" +
                  std::to_string(rok) + " AND TrN_VatMiesiac=" + std::to_string(miesiac)),
              0);
    std::string warunek = sprzedaz + " AND s.TSV_DeklRok=" + std::to_string(rok) + " AND s.TSV_DeklMiesiac=" +
                          std::to_string(miesiac);
    Decimal netto = sumaRejestru("SELECT sum(s.TSV_NettoR)" + warunek);
    Decimal vat = sumaRejestru("SELECT sum(s.TSV_VatR)" + warunek);
    std::int64_t dokumenty = ile("SELECT count(DISTINCT n.TrN_GIDNumer)" + warunek);
    ASSERT_GT(dokumenty, 0);
    VatQueue vat7;
    ASSERT_EQ(OBLICZVAT7(rok, Byte(miesiac), vat7, 1, 20), 0);
    const VatQueueRow* sprzedazVat7 = findVatKey(vat7, 119, 0, Decimal{});
    ASSERT_NE(sprzedazVat7, nullptr);
    EXPECT_EQ(sprzedazVat7->NETTO, netto);

    Long pon = dodajDeklaracje(1, rok, miesiac);
    Silnik e;
    ASSERT_EQ(e.s->Init(1, pon, 0, e.q), 1);
    e.s->UstawOkres(rok, miesiac, 0);
    e.s->UstawKodUrzedu("1438");
    e.s->ObliczStart(0);
    ASSERT_EQ(e.s->Odczyt(), 1);
    e.s->Oblicz(TrybOdswiez);
    ASSERT_EQ(e.s->OstatnieObliczenieUdane(), 1);
    EXPECT_EQ(e.n(2), netto);
    EXPECT_EQ(e.n(3), vat);
    EXPECT_EQ(e.n(4), D("0"));
    EXPECT_EQ(e.n(5), vat);
    EXPECT_EQ(e.n(8), Decimal(long(dokumenty)));
    ASSERT_TRUE(e.s->PobierzPozycje(7));
    EXPECT_EQ(e.s->sSlot(e.q.buf.IndeksPola).find('-'), std::string::npos);
    EXPECT_FALSE(e.s->sSlot(e.q.buf.IndeksPola).empty());
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemNagListy WHERE PEN_POELp=9 AND PEN_PONNumer=" + std::to_string(pon)),
              dokumenty);
    ASSERT_EQ(e.s->Zapis(), 1);
    // Fields 2-8 and 10 and the list's own row, plus the office code row.
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDNumer=" + std::to_string(pon)), 10);

    ASSERT_EQ(e.s->GenerujPlatnosci(Urzad), 1);
    db::Statement st("SELECT TRP_Typ, TRP_Kwota, TRP_Termin, TRP_GIDLp, TRP_KntNumer FROM HYK.TraPlat WHERE TRP_GIDTyp=7691 "
                     "AND TRP_GIDNumer=" + std::to_string(pon));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(valueInt(st.column(0)), 1);
    EXPECT_EQ(valueDecimal(st.column(1)).value().round(2), vat);
    EXPECT_EQ(valueInt(st.column(2)), miesiac == 12 ? dayNumber(rok + 1, 1, 20) : dayNumber(rok, miesiac + 1, 20));
    EXPECT_EQ(valueInt(st.column(3)), 1);
    EXPECT_FALSE(st.step());

    // The next month carries the surplus over from this one once this one is not in the buffer.
    db::execParams("UPDATE HYK.PodElem SET POE_KwotaL=250 WHERE POE_GIDLp=6 AND POE_GIDNumer=?", {std::int64_t(pon)});
    db::execParams("UPDATE HYK.PodNag SET PON_Status=1 WHERE PON_GIDNumer=?", {std::int64_t(pon)});
    Short rok2 = miesiac == 12 ? Short(rok + 1) : rok, miesiac2 = miesiac == 12 ? Short(1) : Short(miesiac + 1);
    Long pon2 = dodajDeklaracje(1, rok2, miesiac2);
    Silnik f;
    ASSERT_EQ(f.s->Init(1, pon2, 0, f.q), 1);
    f.s->UstawOkres(rok2, miesiac2, 0);
    f.s->Oblicz(TrybOdswiez);
    EXPECT_EQ(f.n(4), D("250"));
}

TEST_F(SilnikTest, PaymentLines) {
    auto a = pole(1, 1, 10, TypLiczba, "zobowiazanie", "", 0);
    a.Platnosc = 1;
    auto b = pole(2, 2, 11, TypLiczbaCalk, "naleznosc", "", 0);
    b.Platnosc = 2;
    auto c = pole(3, 3, 12, TypLiczba, "druga", "", 0);
    c.Platnosc = 1;
    auto bez = pole(4, 4, 13, TypLiczba, "bez platnosci", "", 0);
    auto tekst = pole(5, 5, 14, TypProcent, "procent", "", 0);
    tekst.Platnosc = 1;
    auto n = naglowek("PLAT");
    n.Platnosci = 1;
    Long id = dodajDefinicje(n, {a, b, c, bez, tekst});
    Long pon = dodajDeklaracje(id, 2024, 12);
    Silnik e;
    ASSERT_EQ(e.s->Init(id, pon, 0, e.q), 1);
    e.s->UstawOkres(2024, 12, 0);
    e.ustaw(1, "-150.00");
    e.ustaw(2, "30");
    e.ustaw(3, "7.5");
    e.ustaw(4, "99");
    e.ustaw(5, "50");
    // Another kind of identifier does nothing.
    EXPECT_EQ(e.s->GenerujPlatnosci(Gid{32, 1, 1, 0}), 1);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.TraPlat WHERE TRP_GIDTyp=7691"), 0);
    ASSERT_EQ(e.s->GenerujPlatnosci(Urzad), 1);
    std::string wiersze = "SELECT count(*) FROM HYK.TraPlat WHERE TRP_GIDTyp=7691 AND TRP_GIDNumer=" + std::to_string(pon);
    EXPECT_EQ(ile(wiersze), 3);
    EXPECT_EQ(ile(wiersze + " AND TRP_GIDLp=1 AND TRP_Typ=2 AND TRP_Kwota=150 AND TRP_KwotaSys=150 AND TRP_Pozostaje=150"), 1);
    EXPECT_EQ(ile(wiersze + " AND TRP_GIDLp=2 AND TRP_Typ=2 AND TRP_Kwota=30"), 1);
    EXPECT_EQ(ile(wiersze + " AND TRP_GIDLp=3 AND TRP_Typ=1 AND TRP_Kwota=7.5"), 1);
    EXPECT_EQ(ile(wiersze + " AND TRP_Termin=" + std::to_string(dayNumber(2025, 1, 20))), 3);

    // An office without a payment form pays by form 10; a form missing from the list is "Gotówka".
    db::execParams("UPDATE HYK.Urzedy SET URZ_FormaNr=0 WHERE URZ_GIDNumer=1", {});
    db::execParams("DELETE FROM HYK.TraPlat WHERE TRP_GIDTyp=7691", {});
    ASSERT_EQ(e.s->GenerujPlatnosci(Urzad), 1);
    EXPECT_EQ(ile(wiersze + " AND TRP_FormaNr=10 AND TRP_FormaNazwa='Gotówka'"), 3);
    db::execParams("UPDATE HYK.Urzedy SET URZ_FormaNr=77 WHERE URZ_GIDNumer=1", {});
    db::execParams("DELETE FROM HYK.TraPlat WHERE TRP_GIDTyp=7691", {});
    ASSERT_EQ(e.s->GenerujPlatnosci(Urzad), 1);
    EXPECT_EQ(ile(wiersze + " AND TRP_FormaNr=77 AND TRP_FormaNazwa='Gotówka'"), 3);

    // Due dates: the 20th after the period's last month.
    db::execParams("DELETE FROM HYK.TraPlat WHERE TRP_GIDTyp=7691", {});
    e.s->UstawOkres(2024, 3, 1);   // the third quarter
    ASSERT_EQ(e.s->GenerujPlatnosci(Urzad), 1);
    EXPECT_EQ(ile(wiersze + " AND TRP_Termin=" + std::to_string(dayNumber(2024, 10, 20))), 3);
    db::execParams("DELETE FROM HYK.TraPlat WHERE TRP_GIDTyp=7691", {});
    e.s->UstawOkres(2024, 0, 0);   // a year
    ASSERT_EQ(e.s->GenerujPlatnosci(Urzad), 1);
    EXPECT_EQ(ile(wiersze + " AND TRP_Termin=" + std::to_string(dayNumber(2025, 1, 20))), 3);

    // A definition without payments writes nothing.
    db::execParams("DELETE FROM HYK.TraPlat WHERE TRP_GIDTyp=7691", {});
    e.s->Platnosci = 0;
    EXPECT_EQ(e.s->GenerujPlatnosci(Urzad), 1);
    EXPECT_EQ(ile(wiersze), 0);
}

TEST_F(SilnikTest, TheDemoShowsTheDeclarationAndLeavesNothingBehind) {
    Long okres = Long(ile("SELECT max(TRN_VatRok*100+TRN_VatMiesiac) FROM HYK.TraNag WHERE TRN_VatTyp=2"));
    std::int64_t naglowki = ile("SELECT count(*) FROM HYK.PodNag");
    std::string tekst;
    using Sig = Long(Short, Short, std::string&);
    EXPECT_EQ(host::bind<Sig>("DEMOVAT_DEKLARACJA")(Short(okres / 100), Short(okres % 100), tekst), 0) << tekst;
    for (const char* czesc : {"Sprzedaż netto", "Kod urzędu skarbowego", "list of sales documents:", "payment 1: to pay",
                              "podpis zgodny"})
        EXPECT_NE(tekst.find(czesc), std::string::npos) << czesc << "\n" << tekst;
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodNag"), naglowki);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDTyp=7691"), 0);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.TraPlat WHERE TRP_GIDTyp=7691"), 0);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemNagListy"), 0);
}
