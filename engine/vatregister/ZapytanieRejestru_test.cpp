#include "engine/vatregister/ZapytanieRejestru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/vatregister/DefinicjaRejestru.h"
#include "engine/vatregister/ListaRejestru.h"
#include "engine/vatregister/PanelFiltrow.h"
#include "engine/vatregister/paging/QueryPaging.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/db/tsql_adapter.h"
#include "host/rt/date.h"
#include "host/rt/decimal.h"
#include "host/test/harness.h"

namespace vatregister {

namespace {

using host::Value;

std::size_t kolumnySelect(const std::string& s) {
    // Top-level commas of the list.
    int glebokosc = 0;
    std::size_t n = 1;
    for (char c : s) {
        if (c == '(') ++glebokosc;
        else if (c == ')') --glebokosc;
        else if (c == ',' && glebokosc == 0) ++n;
    }
    return n;
}

// How the database runs a statement of the list: its plan's steps, a line each.
std::string planZapytania(const std::string& sql) {
    std::string plan;
    for (auto& a : host::db::adaptTsql(sql)) {
        host::db::Statement st("EXPLAIN QUERY PLAN " + a.sql);
        while (st.step()) plan += host::valueText(st.column(3)) + "\n";
    }
    return plan;
}

TEST(ZapytanieRejestruTest, FromVariantsAndPriorities) {
    StanZapytania s;
    ZapytanieRejestru z(s);
    z.UstawWyrazeniaDat();
    const std::string pelny = z.PodajFromPelny();
    EXPECT_NE(pelny.find("from HYK.TraNag TRN union all"), std::string::npos) << pelny;
    EXPECT_NE(pelny.find("from HYK.SadNag ) u1  join HYK.TraVat on"), std::string::npos) << pelny;
    EXPECT_EQ(pelny.find("left join HYK.TraVat"), std::string::npos);
    // Header conditions go into their branch, in parentheses.
    s.WarunekTraNag = "TrN_VatTyp =1 or 1=1";
    s.WarunekSadNag = "SaN_VatTyp =1";
    EXPECT_NE(z.PodajFromPelny().find("from HYK.TraNag TRN where (TrN_VatTyp =1 or 1=1) union all"), std::string::npos);
    EXPECT_NE(z.PodajFromProsty(0).find("from HYK.SadNag with(nolock)  where (SaN_VatTyp =1) ) u1"), std::string::npos);
    // Documents without VAT: both line joins become left joins.
    s.DokBezVAT = 1;
    EXPECT_NE(z.PodajFromPelny().find(" left join HYK.TraVat on ttv_Gidtyp = trv_gidtyp and ttv_gidnumer = trv_gidnumer "
                                      "left join HYK.TraSVat on"),
              std::string::npos);
    // The simple FROM without the counterparty joins.
    EXPECT_EQ(z.PodajFromProsty(1).find("HYK.Urzedy"), std::string::npos);
    EXPECT_NE(z.PodajFromProsty(0).find("HYK.Urzedy"), std::string::npos);
    // Priorities only grow until reset.
    EXPECT_EQ(z.PodajFromZakresow(), "");
    EXPECT_EQ(z.FromDlaPriorytetu(10), z.PodajFromPelny());
    EXPECT_EQ(z.FromDlaPriorytetu(1), z.PodajFromPelny());
    z.ZerujPriorytet();
    EXPECT_EQ(z.FromDlaPriorytetu(1), z.PodajFromProsty(0));
    EXPECT_EQ(z.FromDlaPriorytetu(2), z.PodajFromZDatami());
    // In payment mode the ranges and the find read the payment form of the full FROM.
    s.DokBezVAT = 0;
    s.Platnosc = 1;
    z.ZerujPriorytet();
    EXPECT_EQ(z.FromDlaPriorytetu(1), z.PodajFromPelny());
    EXPECT_NE(z.PodajFromPelny().find("HYK.TraPlat"), std::string::npos);
    z.ZerujPriorytet();
    EXPECT_EQ(z.PodajFromZakresow(), "");
}

struct DatyPrzypadek {
    Long strona;
    Byte tab;
    bool przed2014Widoczny;
    Byte przed2014;
    const char* dataVat;
    const char* dataVatTrn;
    const char* kolumnaRozliczenia;
    const char* grupaKoniec;
};

TEST(ZapytanieRejestruTest, DateExpressionsPerTabAndSide) {
    const DatyPrzypadek przypadki[] = {
        {1, Tab_WgNumeru, false, 0, "", "TRN_DataPO TTV_DataVat", "", ",TTV_DataVat,TTV_DataWyst,TTV_DataWplyw"},
        {2, Tab_WgNumeru, false, 0, "",
         "case when TRN_GIDTyp=2041 and TRN_DataOdb<>0 then TRN_DataOdb else datediff(d, "
         "'18001228',HYK.ymd(TRN_VatRok,TRN_VatMiesiac,TRN_VatDzien)) end TTV_DataVat",
         "", ",TTV_DataVat,TTV_DataWyst,TTV_DataWplyw"},
        // The date tabs follow the tab, whatever the side.
        {1, Tab_WgDatyObowPodat, false, 0, "TSV_dataOP TTV_DataVat", "", "TSV_dataOP", ",TSV_DataOP"},
        {2, Tab_WgPrawaDoOdliczenia, false, 0, "TSV_dataPO TTV_DataVat", "", "TSV_DataPO", ",TSV_DataPO"},
        {2, Tab_VAT7, true, 1,
         "datediff(d, '18001228',HYK.ymd(TTV_VatRok,TTV_VatMiesiac,TTV_VatDzien)) TTV_DataVat", "", "TSV_dataOP",
         ",TSV_DataOP"},
        {2, Tab_VAT7, true, 0, "TSV_dataOP TTV_DataVat", "", "TSV_dataOP", ",TSV_DataOP"},
        {1, Tab_VAT7, false, 0, "TSV_dataPO TTV_DataVat", "", "TSV_DataPO", ",TSV_DataPO"},
    };
    for (const auto& p : przypadki) {
        StanZapytania s;
        s.lZakupSprzedaz = p.strona;
        s.NrZakladki = p.tab;
        s.Przed2014Widoczny = p.przed2014Widoczny;
        s.Przed2014 = p.przed2014;
        ZapytanieRejestru z(s);
        z.UstawWyrazeniaDat();
        SCOPED_TRACE(std::to_string(p.strona) + "/" + std::to_string(p.tab));
        EXPECT_EQ(z.DataVAT, p.dataVat);
        EXPECT_EQ(z.DataVAT_TRN, p.dataVatTrn);
        EXPECT_EQ(z.KolumnaDatyRozliczenia(), p.kolumnaRozliczenia);
        const std::string g = z.PodajGroupBy();
        EXPECT_EQ(g.substr(g.size() - std::string(p.grupaKoniec).size()), p.grupaKoniec) << g;
        EXPECT_EQ(kolumnySelect(z.PodajSelect()), 48u);
    }
}

// The register row of the tests: a few columns of the 48.
struct QTREJ {
    std::string Rejestr;
    Long Numer = 0;
    Long GidTyp = 0;
    Long GidNumer = 0;
    Decimal Netto, Vat, Brutto;
    std::string Pdm;
    std::string Identyfikator;
    Long StronaID = 0;
    static const host::Layout<QTREJ>& layout() {
        using host::fld;
        static const host::Layout<QTREJ> l{{fld("Rejestr", &QTREJ::Rejestr, 5), fld("Numer", &QTREJ::Numer),
                                            fld("GidTyp", &QTREJ::GidTyp), fld("GidNumer", &QTREJ::GidNumer),
                                            fld("Netto", &QTREJ::Netto), fld("Vat", &QTREJ::Vat),
                                            fld("Brutto", &QTREJ::Brutto), fld("Pdm", &QTREJ::Pdm),
                                            fld("Identyfikator", &QTREJ::Identyfikator, 200),
                                            fld("StronaID", &QTREJ::StronaID)}};
        return l;
    }
};

class DefinicjaTestowa : public vatregister::paging::QueryPagingInfoClass<QTREJ> {
public:
    Long WypelnijWiersz(const std::vector<Value>& w) override {
        gRekordListy.Rejestr = host::valueText(w.at(0));
        gRekordListy.Numer = Long(host::valueInt(w.at(5)));
        gRekordListy.GidTyp = Long(host::valueInt(w.at(22)));
        gRekordListy.GidNumer = Long(host::valueInt(w.at(23)));
        gRekordListy.Netto = host::valueDecimal(w.at(29)).value_or(Decimal{}).rescale(2);
        gRekordListy.Vat = host::valueDecimal(w.at(30)).value_or(Decimal{}).rescale(2);
        gRekordListy.Brutto = host::valueDecimal(w.at(31)).value_or(Decimal{}).rescale(2);
        gRekordListy.Pdm = host::valueText(w.at(46));
        return 0;
    }
};

class ZapytanieRejestruDbTest : public host::test::DbTest {
protected:
    void naglowek(Long gid, const std::string& rej, Long numer) {
        host::db::execParams(
            "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_GIDLp, TRN_SpiTyp, TRN_TrNTyp,"
            " TRN_TrNNumer, TRN_TrNRok, TRN_TrNMiesiac, TRN_TrNSeria, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok,"
            " TRN_VatMiesiac, TRN_VatDzien, TRN_VatNumer, TRN_Data2, TRN_DataPO, TRN_KnANumer)"
            " VALUES (1521, 1, ?1, 0, 1521, 1, ?1, 2020, 3, 'A', 1, ?2, 2020, 3, 80060, ?3, 80060, 80061, 0)",
            {std::int64_t(gid), rej, std::int64_t(numer)});
    }
    void linia(Long typ, Long gid, Long lp, const char* netto, const char* vat) {
        host::db::execParams(
            "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_NettoR, TRV_VatR,"
            " TRV_FlagaVat, TRV_StawkaPod) VALUES (?1, 1, ?2, ?3, ?4, ?5, 2, 23)",
            {std::int64_t(typ), std::int64_t(gid), std::int64_t(lp), std::string(netto), std::string(vat)});
        host::db::execParams(
            "INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_NettoR, TSV_VatR,"
            " TSV_DataPO, TSV_DataOP) VALUES (?1, 1, ?2, ?3, 1, ?4, ?5, 80061, 80060)",
            {std::int64_t(typ), std::int64_t(gid), std::int64_t(lp), std::string(netto), std::string(vat)});
    }
    void sad(Long gid, const std::string& rej, Long numer) {
        host::db::execParams(
            "INSERT INTO HYK.SadNag (SAN_GIDTyp, SAN_GIDFirma, SAN_GIDNumer, SAN_GIDLp, SAN_SaNTyp, SAN_SaNNumer,"
            " SAN_SaNRok, SAN_SaNMiesiac, SAN_SaNSeria, SAN_VatTyp, SAN_VatRejestr, SAN_VatRok, SAN_VatMiesiac,"
            " SAN_VatDzien, SAN_VatNumer, SAN_PdmTyp, SAN_PdmNumer)"
            " VALUES (3376, 1, ?1, 0, 1, ?1, 2020, 3, '', 1, ?2, 2020, 3, 80062, ?3, 3000, 1)",
            {std::int64_t(gid), rej, std::int64_t(numer)});
    }

    // The window's browse over the purchases of register "ZAK" in March 2020.
    static void marzecZak(vatregister::PrzegladRejestru& p) {
        p.Filtr.Rejestr = "ZAK";
        p.Filtr.lZakupSprzedaz = 1;
        p.Filtr.FirmaNumer = 1;
        p.Filtr.MiesiacCzyKwartal = 0;
        p.Filtr.VATRok = 2020;
        p.Filtr.VATMiesiac = 3;
    }

    // Runs the register query of the state through the paging engine (list variant 0, or sorted
    // descending by a clicked header).
    std::vector<QTREJ> lista(const StanZapytania& s, Short naStronie = 3000, const char* naglowek = nullptr) {
        ZapytanieRejestru z(s);
        z.UstawWyrazeniaDat();
        d = DefinicjaTestowa{};
        d.SQLDane_Select = z.PodajSelect();
        d.SQLDane_From = z.PodajFromPelny();
        d.SQLDane_GroupBy = z.PodajGroupBy();
        vatregister::DefiniujKolumny(d, z, 0, 0, 1, {3, 4, 0, 0});
        if (naglowek) {
            d.qPolaSortujace.clear();
            EXPECT_EQ(vatregister::MapujKolumne(d, z, naglowek, 1, 1, {}), 1);
        }
        if (bezKsztaltuStrony) d.FromStrony = nullptr;
        d.SQL_FiltrGlowny = filtrGlowny;
        d.UstawPolaListy(10, 9);
        host::Queue<QTREJ> q;
        vatregister::paging::QueryPagingClass<QTREJ> e;
        e.Init(q, d);
        e.UstawKonfiguracje(naStronie, 1000, 100, 5);
        e.PrzygotujZapytanie();
        vatregister::DefiniujAgregaty(e, sumowanie, 0, s.NrZakladki, {});
        struct Ostatnie {
            vatregister::paging::QueryPagingClass<QTREJ>& e;
            std::string& sql;
            Decimal* sumy;
            ~Ostatnie() {
                sql = e.OstatnieZapytanie().sql;
                sumy[0] = e.gAgregatyWyniki[0];
                sumy[1] = e.gAgregatyWyniki[1];
            }
        } ostatnie{e, ostatnieZapytanie, sumy};
        std::vector<QTREJ> out;
        Long rc = odKonca ? e.NaKoniec() : e.NaPoczatek();
        if (rc) {
            kod = rc;
            return out;
        }
        if (e.ListaPozycjaKursora < 1) return out;
        out.push_back(q[std::size_t(e.ListaPozycjaKursora) - 1]);
        while ((odKonca ? e.WierszWGore() : e.WierszWDol()) == 0) out.push_back(q[std::size_t(e.ListaPozycjaKursora) - 1]);
        if (odKonca) std::reverse(out.begin(), out.end());
        if (iZpowrotem && !odKonca) {
            // Back to the start: the ranges dropped on the way are read again between their bounds.
            std::vector<QTREJ> wstecz{q[std::size_t(e.ListaPozycjaKursora) - 1]};
            while (e.WierszWGore() == 0) wstecz.push_back(q[std::size_t(e.ListaPozycjaKursora) - 1]);
            std::reverse(wstecz.begin(), wstecz.end());
            EXPECT_EQ(wstecz.size(), out.size());
            for (std::size_t i = 0; i < std::min(wstecz.size(), out.size()); ++i)
                EXPECT_EQ(wstecz[i].Identyfikator, out[i].Identyfikator) << i;
        }
        return out;
    }
    bool bezKsztaltuStrony = false, odKonca = false, iZpowrotem = false;
    std::string filtrGlowny;
    DefinicjaTestowa d;
    Long kod = 0;
    std::string ostatnieZapytanie;
    bool sumowanie = false;
    Decimal sumy[2];
};

TEST_F(ZapytanieRejestruDbTest, OneRowPerDocumentWithSummedLines) {
    naglowek(10, "ZAK", 1);
    linia(1521, 10, 1, "100.00", "23.00");
    linia(1521, 10, 2, "50.00", "4.00");
    sad(20, "ZAK", 2);
    linia(3376, 20, 1, "200.00", "46.00");
    host::db::execRaw("INSERT INTO HYK.Urzedy (URZ_GIDTyp, URZ_GIDNumer, URZ_Akronim, URZ_Miasto) VALUES (3000, 1, 'US1', 'Radom')");
    StanZapytania s;
    auto rows = lista(s);
    ASSERT_EQ(kod, 0) << host::FERROR();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].GidTyp, 1521);
    EXPECT_EQ(rows[0].Netto.toString(), "150.00");
    EXPECT_EQ(rows[0].Vat.toString(), "27.00");
    EXPECT_EQ(rows[0].Brutto.toString(), "177.00");
    EXPECT_EQ(rows[0].Identyfikator, "1521#1#10");
    EXPECT_EQ(rows[0].Pdm, "");  // no counterparty address: "" not null
    EXPECT_EQ(rows[1].GidTyp, 3376);
    EXPECT_EQ(rows[1].Pdm, "US1");  // customs 3376: its tax office
    EXPECT_EQ(d.PodajGIDWartosc(rows[1].Identyfikator), (Gid{3376, 1, 20, 0}));
    // The totals cover the whole filter.
    sumowanie = true;
    ASSERT_EQ(lista(s, 1).size(), 2u);
    EXPECT_EQ(sumy[0].toString(2), "350.00");
    EXPECT_EQ(sumy[1].toString(2), "73.00");
}

// The window's totals are the sums of every line of the filter's documents the list's conditions
// pass, a data correction's (which has no stored sums) and a customs document's among them, and
// follow a line written after the list was shown; with the conditions over the lines (foreign
// lines only) just the lines that pass. The month's kept totals serve the filters of every line
// and the purchase side's default deduction filter (deductions 1-3, of all kinds or not); under
// each, the document without kept sums (a data correction) is read from its lines.
TEST_F(ZapytanieRejestruDbTest, WindowTotalsSumTheLinesOfTheFilter) {
    naglowek(10, "ZAK", 1);
    linia(1521, 10, 1, "100.00", "23.00");
    linia(1521, 10, 2, "50.00", "4.00");
    naglowek(11, "ZAK", 2);
    linia(1521, 11, 1, "30.00", "6.90");
    host::db::execRaw("UPDATE HYK.TraNag SET TRN_KorektaDanych = 1 WHERE TRN_GIDNumer = 11");
    sad(20, "ZAK", 3);
    linia(3376, 20, 1, "200.00", "46.00");
    naglowek(12, "ZAK", 4);  // April's
    linia(1521, 12, 1, "1000.00", "230.00");
    host::db::execRaw("UPDATE HYK.TraNag SET TRN_VatMiesiac = 4 WHERE TRN_GIDNumer = 12");
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_ExpoNorm = 10 WHERE TRV_GIDTyp = 1521 AND (TRV_GIDNumer = 10 AND"
                      " TRV_GIDLp = 2 OR TRV_GIDNumer = 11)");
    // Deductions: none on the first line, 2 on the second (then 50.00), 1 on the others; the
    // customs line of a kind other than the eight the list names.
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_OdliczeniaVat = CASE WHEN TSV_GIDNumer = 10 THEN 2 * (TSV_GIDLp - 1) ELSE 1 END,"
                      " TSV_RodzajZakupu = CASE WHEN TSV_GIDNumer = 20 THEN 0 ELSE 1 END");
    struct Przypadek {
        const char* opis;
        Byte krajoweZagraniczne, odliczenie, rodzaj;
        const char *netto, *vat, *nettoPoZapisie;
        bool zSumMiesiaca;  // the month's kept totals read, not its lines
    };
    for (const Przypadek& c : {Przypadek{"every line", 0, 0, 0, "380.00", "79.90", "385.50", true},
                               Przypadek{"foreign lines", 2, 0, 0, "80.00", "10.90", "85.50", false},
                               Przypadek{"deductions 1-3", 0, 1, 0, "280.00", "56.90", "285.50", true},
                               Przypadek{"deductions 1-3 of all kinds", 0, 1, 1, "80.00", "10.90", "85.50", true},
                               Przypadek{"deduction 1", 0, 2, 0, "230.00", "52.90", "230.00", false}}) {
        SCOPED_TRACE(c.opis);
        host::db::execRaw("UPDATE HYK.TraSVat SET TSV_NettoR = 50 WHERE TSV_GIDNumer = 10 AND TSV_GIDLp = 2");
        vatregister::PrzegladRejestru p;
        marzecZak(p);
        p.Filtr.lKrajoweZagraniczne = c.krajoweZagraniczne;
        p.Filtr.OdliczenieVAT = c.odliczenie;
        p.Filtr.RodzajZakupu = c.rodzaj;
        p.UstawSumowanie(true);
        ASSERT_EQ(p.PrzeladujOdPoczatku(), 0) << host::FERROR();
        EXPECT_EQ(p.SumaNetto().toString(2), c.netto);
        EXPECT_EQ(p.SumaVat().toString(2), c.vat);
        EXPECT_EQ(p.Silnik().SQLAgregacja.find("SumyRejestruVat") != std::string::npos, c.zSumMiesiaca);
        host::db::execRaw("UPDATE HYK.TraSVat SET TSV_NettoR = 55.50 WHERE TSV_GIDNumer = 10 AND TSV_GIDLp = 2");
        ASSERT_EQ(p.PrzeladujOdPoczatku(), 0) << host::FERROR();
        EXPECT_EQ(p.SumaNetto().toString(2), c.nettoPoZapisie);
    }
}

// The kept totals of a month are read without a walk over every document's keys, the lines of a
// purchase kind the list does not name coming from their own index (as a rule empty), as the
// database plans it with its statistics over a register of many documents.
TEST_F(ZapytanieRejestruDbTest, KeptTotalsWalkNoKeysOfEveryDocument) {
    host::db::execRaw(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO HYK.TraNag"
        " (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_GIDLp, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer, TRN_TrNRok,"
        " TRN_TrNMiesiac, TRN_TrNSeria, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, TRN_VatDzien, TRN_VatNumer,"
        " TRN_Data2, TRN_DataPO, TRN_KnANumer) SELECT 1521, 1, i, 0, 1521, 1, i, 2020, 1 + i % 12, 'A', 1, 'ZAK', 2020,"
        " 1 + i % 12, 80060, i, 80060, 80061, 0 FROM n");
    host::db::execRaw("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_NettoR, TRV_VatR,"
                      " TRV_FlagaVat, TRV_StawkaPod) SELECT 1521, 1, TRN_GIDNumer, 1, 10, 2.30, 2, 23 FROM HYK.TraNag");
    host::db::execRaw("INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_NettoR,"
                      " TSV_VatR, TSV_DataPO, TSV_DataOP, TSV_RodzajZakupu, TSV_OdliczeniaVat) SELECT 1521, 1, TRN_GIDNumer,"
                      " 1, 1, 10, 2.30, 80061, 80060, 1, 1 FROM HYK.TraNag");
    host::db::execRaw("ANALYZE");
    for (Byte odliczenie : {Byte(0), Byte(1)}) {
        SCOPED_TRACE(int(odliczenie));
        vatregister::PrzegladRejestru p;
        marzecZak(p);
        p.Filtr.OdliczenieVAT = odliczenie;
        p.Filtr.RodzajZakupu = 1;
        p.UstawSumowanie(true);
        ASSERT_EQ(p.PrzeladujOdPoczatku(), 0) << host::FERROR();
        EXPECT_EQ(p.SumaNetto().toString(2), "1670.00");
        const std::string& sql = p.Silnik().SQLAgregacja;
        ASSERT_NE(sql.find("SumyRejestruVat"), std::string::npos);
        const std::string plan = planZapytania(sql);
        EXPECT_EQ(plan.find("SCAN k "), std::string::npos) << plan;
    }
}

TEST_F(ZapytanieRejestruDbTest, DocumentsWithoutVatLinesOnlyWhenAsked) {
    naglowek(10, "ZAK", 1);
    naglowek(11, "ZAK", 2);
    linia(1521, 11, 1, "10.00", "2.30");
    StanZapytania s;
    EXPECT_EQ(lista(s).size(), 1u);
    s.DokBezVAT = 1;
    auto rows = lista(s);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].GidNumer, 10);
    EXPECT_EQ(rows[0].Netto.toString(), "0.00");
}

// Pages of two rows over many documents of several registers give every document once, in
// register order; the header condition of the window narrows the branch.
TEST_F(ZapytanieRejestruDbTest, PagesThroughTheRegisterInOrder) {
    std::vector<std::pair<std::string, Long>> want;
    Long gid = 100;
    for (const char* rej : {"ZAK", "IMP", "ŻYW", "O'K"})
        for (Long n = 1; n <= 5; ++n) {
            naglowek(++gid, rej, n);
            linia(1521, gid, 1, "1.00", "0.23");
            want.push_back({rej, n});
        }
    std::sort(want.begin(), want.end());
    StanZapytania s;
    auto rows = lista(s, 2);
    ASSERT_EQ(rows.size(), want.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Rejestr, want[i].first) << i;
        EXPECT_EQ(rows[i].Numer, want[i].second) << i;
    }
    s.WarunekTraNag = "TrN_VatRejestr = 'O''K'";
    EXPECT_EQ(lista(s, 2).size(), 5u);

    // Each arm of a page reads its headers in the list's order straight from the register key,
    // the document's type and number included, so no arm sorts its rows before the cut (the
    // window fixes the side in each arm's header condition).
    s.WarunekTraNag = "TrN_VatTyp = 1";
    s.WarunekSadNag = "SaN_VatTyp = 1";
    (void)lista(s, 2);
    ASSERT_EQ(kod, 0) << host::FERROR();
    const std::string plan = planZapytania(ostatnieZapytanie);
    EXPECT_NE(plan.find("TRN_KeyRejestr"), std::string::npos) << plan;
    EXPECT_NE(plan.find("SAN_KeyRejestr"), std::string::npos) << plan;
    EXPECT_EQ(plan.find("RIGHT PART OF ORDER BY"), std::string::npos) << plan;
}



TEST(WariantFormatuTest, VariantsAndRowConditions) {
    using vatregister::WariantFormatu;
    EXPECT_EQ(WariantFormatu(Tab_WgNumeru, 1, false), 1);
    EXPECT_EQ(WariantFormatu(Tab_WgNumeru, 2, true), 4);
    EXPECT_EQ(WariantFormatu(Tab_VAT7, 1, false), 2);
    EXPECT_EQ(WariantFormatu(Tab_VAT7, 2, false), 3);
    EXPECT_EQ(WariantFormatu(Tab_VAT7, 1, true), 5);
    EXPECT_EQ(WariantFormatu(Tab_VAT7, 2, true), 6);
    // The date tabs: the tab decides, payments are never per payment there.
    EXPECT_EQ(WariantFormatu(Tab_WgDatyObowPodat, 1, true), 3);
    EXPECT_EQ(WariantFormatu(Tab_WgPrawaDoOdliczenia, 2, false), 2);
    EXPECT_EQ(WariantFormatu(Tab_VATUE, 2, false), 1);

    using vatregister::WarunekWiersza;
    EXPECT_EQ(WarunekWiersza(4, 0, 0, 0, 0, 0, 0), "TRP_GIDTyp=0 and TRP_GIDNumer=0 and TRP_GIDLp=0");
    EXPECT_EQ(WarunekWiersza(2, 1521, 7, 0, 80100, 0, 0), "DokGIDTyp=1521 and DokGIDNumer=7 and TSV_DataPO=80100");
    EXPECT_EQ(WarunekWiersza(6, 2033, 7, 2033, 80100, 2, 7),
              "TRP_GIDTyp=2033 and TRP_GIDNumer=7 and TRP_GIDLp=2 and TSV_DataOP=80100");
    EXPECT_EQ(WarunekWiersza(9, 1, 1, 1, 1, 1, 1), "1=1");
}

// The quick search runs in the register query with its pattern bound: wildcards typed by the user
// match themselves only.
TEST_F(ZapytanieRejestruDbTest, QuickSearchMatchesTheTextLiterally) {
    sad(20, "ZAK", 1);
    sad(21, "ZAK", 2);
    linia(3376, 20, 1, "1.00", "0.23");
    linia(3376, 21, 1, "1.00", "0.23");
    host::db::execRaw("UPDATE HYK.SadNag SET SAN_NumerSAD = 'AB%_1' WHERE SAN_GIDNumer = 20");
    host::db::execRaw("UPDATE HYK.SadNag SET SAN_NumerSAD = 'AB''X1' WHERE SAN_GIDNumer = 21");
    StanZapytania s;
    ZapytanieRejestru z(s);
    z.UstawWyrazeniaDat();
    auto szukaj = [&](const char* t) {
        auto w = vatregister::ZbudujFiltrLokatora(t);
        std::vector<Long> out;
        EXPECT_EQ(host::db::runSqlParams("select ttv_gidnumer from " + z.PodajFromPelny() + " where (" + w.sql +
                                             ") group by ttv_gidnumer order by ttv_gidnumer",
                                         {},
                                         [&](const std::vector<Value>& r) { out.push_back(Long(host::valueInt(r[0]))); }),
                  0)
            << host::FERROR();
        return out;
    };
    EXPECT_EQ(szukaj("%_"), (std::vector<Long>{20}));
    EXPECT_EQ(szukaj("AB"), (std::vector<Long>{20, 21}));
    EXPECT_EQ(szukaj("B'X"), (std::vector<Long>{21}));
    EXPECT_EQ(szukaj("x' or 1=1 --"), (std::vector<Long>{}));
}



TEST(DefinicjaRejestruTest, KeysSortsAndHeaderMapping) {
    StanZapytania s;
    ZapytanieRejestru z(s);
    z.UstawWyrazeniaDat();
    DefinicjaTestowa d;
    vatregister::PolaKluczaRejestru pola{3, 4, 0, 8};
    vatregister::DefiniujKolumny(d, z, 2, 0, 1, pola);
    std::vector<std::string> klucze, sorty;
    for (auto& k : d.qUnikalne)
        if (k.PosPolaWKolejce != vatregister::paging::QueryPagingInfoBase::KluczKolejnosci) klucze.push_back(k.Nazwa);
    for (auto& k : d.qPolaSortujace) sorty.push_back(k.Nazwa);
    EXPECT_EQ(klucze, (std::vector<std::string>{"TTV_GIDTyp", "GIDFirma", "TTV_GIDNumer", "TSV_DataPO"}));
    // The contractor of a data correction's row, name and town, orders the rows the keys share,
    // after the identifying keys.
    ASSERT_EQ(d.qUnikalne.size(), 6u);
    EXPECT_EQ(std::vector<std::string>({d.qUnikalne[4].Nazwa, d.qUnikalne[5].Nazwa}), z.KluczeKontrahentaKorekty());
    EXPECT_EQ(d.qUnikalne[5].PosPolaWKolejce, vatregister::paging::QueryPagingInfoBase::KluczKolejnosci);
    EXPECT_EQ(sorty, (std::vector<std::string>{"TTV_VatRok", "TTV_VatMiesiac", "TTV_VatDzien"}));
    EXPECT_EQ(d.qUnikalne[1].Wyrazenie, "1");
    EXPECT_EQ(d.SQLZakresySortowania_From, z.PodajFromProsty(0));
    vatregister::DefiniujKolumny(d, z, 2, 1, 1, pola);  // documents without VAT: no date key
    EXPECT_EQ(d.qUnikalne.size(), 5u);

    vatregister::MapowanieKolumn m;
    d.qPolaSortujace.clear();
    EXPECT_EQ(vatregister::MapujKolumne(d, z, "vatnumer ", 1, 1, m), 1);
    EXPECT_EQ(vatregister::MapujKolumne(d, z, "DATAWYST", 2, 0, m), 1);
    EXPECT_EQ(d.SQLZakresySortowania_From, z.PodajFromZDatami());
    EXPECT_EQ(vatregister::MapujKolumne(d, z, "FOO", 3, 0, m), 0);
    EXPECT_EQ(vatregister::MapujKolumne(d, z, "ZAZNACZONY", 3, 0, m), 0);
    ASSERT_EQ(d.qPolaSortujace.size(), 2u);
    EXPECT_EQ(d.qPolaSortujace[0].Nazwa, "TTV_VatNumer");
    EXPECT_EQ(d.qPolaSortujace[0].Malejaco, 1);
    m.Platnosc = 1;
    m.SqlNettoPlatnosci = "SUM(x)";
    EXPECT_EQ(vatregister::MapujKolumne(d, z, "NETTO", 1, 0, m), 1);
    EXPECT_EQ(d.qPolaSortujace.back().Wyrazenie, "SUM(x)");
    EXPECT_EQ(d.SQLZakresySortowania_From, z.PodajFromPelny());
}

// A header sort on a computed column pages through the register in that order: over the full
// query through a derived table of the computed values, over a page's own documents grouped and
// ordered by the computed value in one statement.
TEST_F(ZapytanieRejestruDbTest, HeaderSortOnTheDocumentNumber) {
    for (Long n = 1; n <= 7; ++n) {
        naglowek(100 + n, "ZAK", 8 - n);
        linia(1521, 100 + n, 1, "1.00", "0.23");
    }
    for (bool pelny : {true, false}) {
        SCOPED_TRACE(pelny ? "full query" : "page's documents");
        bezKsztaltuStrony = pelny;
        std::vector<Long> got;
        for (const auto& r : lista(StanZapytania{}, 2, "NUMERFAKTURY")) got.push_back(r.GidNumer);
        EXPECT_EQ(got, (std::vector<Long>{107, 106, 105, 104, 103, 102, 101}));
        EXPECT_EQ(ostatnieZapytanie.find("u_WyliczeniaDane") != std::string::npos, pelny);
    }
}



// A page reads only its own documents (keyset and TOP in each arm of the union, the list's
// conditions as EXISTS over the lines) and gives the rows of the full query, in its order: both
// directions, pages of 1 to 7 rows, a line condition that leaves documents out, names in the
// conditions, a descending header sort, the computed sort of the document number (the other
// tabs and sorts: KluczeRejestru_test.cpp).
TEST_F(ZapytanieRejestruDbTest, PagesReadOnlyTheirDocumentsWithTheRowsOfTheFullQuery) {
    Long gid = 100;
    for (const char* rej : {"ZAK", "IMP", "O'K"})
        for (Long n = 1; n <= 9; ++n) {
            ++gid;
            if (n % 3 == 0) sad(gid, rej, n);
            else naglowek(gid, rej, n);
            const Long typ = n % 3 == 0 ? 3376 : 1521;
            linia(typ, gid, 1, "10.00", "2.30");
            if (n % 2 == 0) linia(typ, gid, 2, "5.00", "1.15");
        }
    // Lines 2 are not settled: documents with only such lines drop out, the others lose them.
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_Rozliczac = CASE WHEN TSV_GIDLp = 2 THEN 0 ELSE 1 END");
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_Rozliczac = 0 WHERE TSV_GIDNumer IN (104, 105, 112)");
    host::db::execRaw("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDNumer, KNA_Akronim) VALUES (864, 7, 'ALFA')");
    host::db::execRaw("UPDATE HYK.TraNag SET TRN_KnANumer = 7 WHERE TRN_GIDNumer % 2 = 0");
    struct Przypadek {
        const char* filtr;
        const char* naglowek;
        bool ksztalt;
    };
    const Przypadek przypadki[] = {{"", nullptr, true},
                                   {"TSV_Rozliczac=1", nullptr, true},
                                   {"KNA.KnA_Akronim = 'ALFA' or ttv_uTyp = 10", nullptr, true},
                                   {"TSV_Rozliczac=1", "VATNUMER", true},
                                   {"", "NUMERFAKTURY", true}};
    StanZapytania s;
    iZpowrotem = true;
    for (const auto& p : przypadki) {
        filtrGlowny = p.filtr;
        for (bool wstecz : {false, true}) {
            odKonca = wstecz;
            bezKsztaltuStrony = true;
            const auto wzor = lista(s, 3000, p.naglowek);
            ASSERT_EQ(kod, 0) << host::FERROR();
            ASSERT_FALSE(wzor.empty());
            bezKsztaltuStrony = false;
            for (Short naStronie : {1, 2, 3, 7}) {
                const std::string opis = std::string(p.filtr) + " | " + (p.naglowek ? p.naglowek : "") + " | " +
                                         std::to_string(naStronie) + (wstecz ? " wstecz" : "");
                const auto rows = lista(s, naStronie, p.naglowek);
                ASSERT_EQ(kod, 0) << opis << ": " << host::FERROR();
                ASSERT_EQ(rows.size(), wzor.size()) << opis;
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    EXPECT_EQ(rows[i].Identyfikator, wzor[i].Identyfikator) << opis << " " << i;
                    EXPECT_EQ(rows[i].Netto, wzor[i].Netto) << opis << " " << i;
                }
                EXPECT_EQ(ostatnieZapytanie.find(" RVW1") != std::string::npos, p.ksztalt) << opis;
            }
        }
    }
    odKonca = false;
    // The same rows with the header condition of the window in the arms.
    filtrGlowny = "TSV_Rozliczac=1";
    s.WarunekTraNag = "TrN_VatRejestr = 'O''K'";
    s.WarunekSadNag = "SaN_VatRejestr = 'O''K'";
    const auto rows = lista(s, 2);
    ASSERT_EQ(kod, 0) << host::FERROR();
    std::vector<Long> got;
    for (const auto& r : rows) got.push_back(r.GidNumer);
    EXPECT_EQ(got, (std::vector<Long>{119, 120, 121, 122, 123, 124, 125, 126, 127}));
    // ... and with the window's month over the registers not archived (one archived), which the
    // walk in the register order checks on each row, in pages of both directions.
    for (const char* rej : {"ZAK", "IMP", "O'K"})
        host::db::execParams("INSERT INTO HYK.Nazwy (NAZ_GIDTyp, NAZ_GIDNumer, NAZ_Nazwa, NAZ_Nazwa1) VALUES (576, ?, ?, ?)",
                             {std::int64_t(rej[0]), std::string(rej), std::string(rej[0] == 'I' ? "          1" : "          0")});
    s.WarunekTraNag = "TrN_VatTyp =1 AND" + vatregister::WarunekRejestruNiearchiwalnego("TrN_VatRejestr") +
                      " AND TrN_VatRok =2020 AND TrN_VatMiesiac =3";
    s.WarunekSadNag = "San_VatTyp =1 AND" + vatregister::WarunekRejestruNiearchiwalnego("San_VatRejestr") +
                      " AND San_VatRok =2020 AND San_VatMiesiac =3";
    filtrGlowny.clear();
    bezKsztaltuStrony = true;
    const auto wzor = lista(s);
    ASSERT_EQ(kod, 0) << host::FERROR();
    ASSERT_EQ(wzor.size(), 18u);  // the two registers not archived
    bezKsztaltuStrony = false;
    for (bool wstecz : {false, true})
        for (Short naStronie : {1, 4, 7}) {
            odKonca = wstecz;
            const auto strony = lista(s, naStronie);
            ASSERT_EQ(kod, 0) << host::FERROR();
            ASSERT_EQ(strony.size(), wzor.size()) << naStronie << (wstecz ? " wstecz" : "");
            for (std::size_t i = 0; i < strony.size(); ++i) EXPECT_EQ(strony[i].Identyfikator, wzor[i].Identyfikator) << i;
            EXPECT_NE(ostatnieZapytanie.find("+TrN_VatRok =2020"), std::string::npos);
        }
    odKonca = false;
}


// The payment mode: documents through their payment lines; the row amounts are the payments'
// share by kind (all, the unsettled rest, the settled part), settlements after the cut-off date
// do not count, a payment against the document's direction counts negative, a document without
// payments is not listed; per payment every payment is a row with its due date.
TEST_F(ZapytanieRejestruDbTest, PaymentModeListsDocumentsThroughTheirPayments) {
    naglowek(10, "ZAK", 1);
    linia(1521, 10, 1, "100.00", "23.00");
    naglowek(11, "ZAK", 2);  // no payments
    linia(1521, 11, 1, "50.00", "11.50");
    auto platnosc = [](Long lp, Long typ, const char* kwota, Long termin, Long rozliczona) {
        host::db::execParams(
            "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_Typ, TRP_Termin, TRP_Kwota,"
            " TRP_KwotaSys, TRP_SpiTyp, TRP_SpiNumer, TRP_Rozliczona, TRP_KorektaDanych) VALUES (1521, 1, 10, ?1, ?2, ?3,"
            " ?4, ?4, 1521, 10, ?5, 0)",
            {std::int64_t(lp), std::int64_t(typ), std::int64_t(termin), std::string(kwota), std::int64_t(rozliczona)});
    };
    platnosc(1, 1, "123.00", 80070, 0);
    host::db::execRaw("INSERT INTO HYK.Rozliczenia (R2_ID, R2_Dok1Typ, R2_Dok1Firma, R2_Dok1Numer, R2_Dok1Lp, R2_Dok2Typ,"
                      " R2_Dok2Firma, R2_Dok2Numer, R2_Dok2Lp, R2_DataRozliczenia, R2_KwotaSys, R2_RK, R2_RKStrona)"
                      " VALUES (1, 1521, 1, 10, 1, 784, 1, 5000, 0, 80080, 23.00, 0, 0)");
    StanZapytania s;
    s.Platnosc = 1;
    struct Przypadek {
        Byte rodzaj;
        Long dataRozliczenia;
        const char *netto, *vat, *brutto;
    };
    const Przypadek przypadki[] = {
        {0, 0, "100.00", "23.00", "123.00"},
        {1, 0, "81.30", "18.70", "100.00"},
        {1, 80079, "100.00", "23.00", "123.00"},  // settled after the cut-off: still unsettled
        {2, 0, "18.70", "4.30", "23.00"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(int(p.rodzaj));
        s.PlatnoscRodzaj = p.rodzaj;
        s.DataRozliczenia = p.dataRozliczenia;
        auto rows = lista(s);
        ASSERT_EQ(kod, 0) << host::FERROR();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].GidNumer, 10);
        EXPECT_EQ(rows[0].Netto.toString(), p.netto);
        EXPECT_EQ(rows[0].Vat.toString(), p.vat);
        EXPECT_EQ(rows[0].Brutto.toString(), p.brutto);
    }
    s.PlatnoscRodzaj = 3;  // only payments not subject to settlement
    EXPECT_TRUE(lista(s).empty());
    EXPECT_NE(kod, 90) << host::FERROR();
    kod = 0;

    // A second payment, of the other direction: per document they net out, per payment each is a row.
    platnosc(2, 2, "23.00", 80090, 0);
    s.PlatnoscRodzaj = 0;
    auto rows = lista(s);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Brutto.toString(), "100.00");
    s.WgPlatnosci = true;
    rows = lista(s);
    ASSERT_EQ(kod, 0) << host::FERROR();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Brutto.toString(), "123.00");
    EXPECT_EQ(rows[1].Brutto.toString(), "-23.00");

    // The window's find in payment mode sees only what the list shows: a document without
    // payments, numbered before the one listed, is not found.
    naglowek(12, "ZAK", 0);
    linia(1521, 12, 1, "10.00", "2.30");
    vatregister::PrzegladRejestru p;
    p.Filtr.Rejestr = "ZAK";
    p.Filtr.lZakupSprzedaz = 1;
    p.Filtr.FirmaNumer = 1;
    p.Filtr.MiesiacCzyKwartal = 2;
    p.Filtr.Platnosc = 1;
    ASSERT_EQ(p.PrzeladujOdPoczatku(), 0) << host::FERROR();
    EXPECT_EQ(p.Znajdz("ttv_gidnumer = 12"), 1);
    EXPECT_EQ(p.Znajdz("ttv_gidnumer = 11"), 1);
    EXPECT_EQ(p.Znajdz("ttv_gidnumer = 10"), 0) << host::FERROR();
    ASSERT_FALSE(p.Lista().empty());
    EXPECT_EQ(p.Lista()[0].GIDNumer, 10);
}

// The overdue conditions of the payment mode: the bad-debt periods (due date plus 90 or 150 days
// in a quarter) and the delay at the cut-off date; the settled kind's delay goes to the
// settlements' join.
TEST(ZapytanieRejestruPlatnosci, OverdueConditions) {
    StanZapytania s;
    s.Platnosc = 1;
    s.PlatnoscRodzaj = 1;
    s.PrzeterminowaneWidoczne = true;
    s.Przeterminowane = 1;
    s.TerminWg = 1;
    s.TerminPlusLiczbaDni = 3;
    s.TerminPlus150Wg = 1;
    s.TerminPlus150Rok = 2020;
    s.TerminPlus150Kwartal = 4;
    ZapytanieRejestru z(s);
    z.UstawWyrazeniaDat();
    const std::string p = std::to_string(host::dayNumber(2020, 10, 1)), q = std::to_string(host::dayNumber(2020, 12, 31));
    EXPECT_NE(z.PodajFromPelny().find("where TRP_Rozliczona<>2 and 0 - TrPTermin >= 1 and ((TrPTermin+90 between " + p +
                                      " and " + q + ") or (TrPTermin+150 between " + p + " and " + q + "))"),
              std::string::npos);
    s.TerminWg = 0;
    s.PlatnoscRodzaj = 2;
    s.DniZwlokiOd = 30;
    s.DataRozliczenia = 80100;
    const std::string f = z.PodajFromPelny();
    EXPECT_NE(f.find("roz.R2_DokLp  and roz.R2_DataRozliczenia <= 80100 and roz.R2_DataRozliczenia - TrPTermin >= 30 and "
                     "roz.R2_DataRozliczenia - TrPTermin >= 1 where TRP_Rozliczona<>2 group by"),
              std::string::npos)
        << f;
    // On the date tabs the payment form is not used.
    s.NrZakladki = Tab_WgDatyObowPodat;
    EXPECT_EQ(z.PodajFromPelny().find("HYK.TraPlat"), std::string::npos);
}

}  // namespace

}  // namespace vatregister
