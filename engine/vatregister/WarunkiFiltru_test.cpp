#include "engine/vatregister/WarunkiFiltru.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/vatregister/ZapytanieRejestru.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/test/harness.h"

namespace vatregister {

namespace {

const std::string GrupaRodzajuZakupu = "(TRV_GIDTyp in (2039,2047) or (1=1))";
const std::string GrupaOdliczen = "(TRV_GIDTyp in (2033,2041,2037,2045,2039,2047) or (1=1))";

struct PrzypadekFiltru {
    const char* nazwa;
    void (*ustaw)(StanFiltru&);
    const char* trn;
    const char* san;
    const char* glowny;
};

// Exact texts of the builder for the cases that matter.
TEST(WarunkiFiltruTest, CaseTable) {
    const std::string archiwum = " exists (select * from HYK.Nazwy where Naz_GIDTyp=576 and SubString(Naz_Nazwa1,11,1)='0' and ";
    const PrzypadekFiltru przypadki[] = {
        {"neutral sales, no register", [](StanFiltru& f) { f.lZakupSprzedaz = 2; }, "", "",
         "(TRV_GIDTyp in (2039,2047) or (1=1))"},
        {"all purchase registers, archived hidden", [](StanFiltru& f) { f.Rejestr = "<-Z->"; }, nullptr, nullptr, nullptr},
        {"one register, quoted", [](StanFiltru& f) { f.Rejestr = "O'K  "; f.lZakupSprzedaz = 2; },
         "TrN_VatTyp =2 AND TrN_VatRejestr ='O''K'", "San_VatTyp =2 AND San_VatRejestr ='O''K'", nullptr},
        {"archived shown: only the side", [](StanFiltru& f) { f.Rejestr = "<-S->"; f.lZakupSprzedaz = 2; f.bPokazArchiwalne = 1; },
         "TrN_VatTyp =2", "San_VatTyp =2", nullptr},
        {"tax tab, sales, month 3/2020",
         [](StanFiltru& f) { f.lZakupSprzedaz = 2; f.NrZakladki = 1; f.VATRok = 2020; f.VATMiesiac = 3; }, "", "",
         "TSV_DataOP between 80052 and 80082 AND (TRV_GIDTyp in (2039,2047) or (1=1))"},
        {"date tab, month 0", [](StanFiltru& f) { f.NrZakladki = 2; f.VATRok = 2020; }, "", "", nullptr},
        {"purchase types 3", [](StanFiltru& f) { f.Rejestr = "ZAK"; f.Wlasciciel = 7; f.TypyDokumentow = 3; }, "1=0",
         "SaN_FrsID IN (7) AND San_VatTyp =1 AND San_VatRejestr ='ZAK' AND SAN_GIDTyp in (3378,3386)", nullptr},
        {"purchase types 1", [](StanFiltru& f) { f.TypyDokumentow = 1; },
         "TRN_GIDTyp in (1521,1529,1312,1320,1520,1528) and TRN_TRNTyp<>34", "1=0", nullptr},
        {"owner's shared units", [](StanFiltru& f) { f.Wlasciciel = 3; f.CentraWspolne = {3, 5, 9}; },
         "TrN_FrsID IN (3,5,9)", "SaN_FrsID IN (3,5,9)", nullptr},
        {"by number, month and year", [](StanFiltru& f) { f.VATRok = 2024; f.VATMiesiac = 2; },
         "TrN_VatRok =2024 AND TrN_VatMiesiac =2", "San_VatRok =2024 AND San_VatMiesiac =2", nullptr},
        {"VAT-7 quarter", [](StanFiltru& f) { f.NrZakladki = 3; f.MiesiacCzyKwartal = 1; f.VATRok = 2020; f.VATKwartal = 4; },
         "", "", nullptr},
        {"documents without VAT on VAT-7", [](StanFiltru& f) { f.NrZakladki = 3; f.DokBezVAT = 1; }, "TrN_VatRok =0 AND TrN_VatMiesiac =0",
         "San_VatRok =0 AND San_VatMiesiac =0", "TrV_GIDTyp is null"},
        {"deduction 2 on purchases", [](StanFiltru& f) { f.OdliczenieVAT = 2; }, "", "",
         "(TRV_GIDTyp in (2033,2041,2037,2045,2039,2047) or (1=1 AND TSV_OdliczeniaVAT=1)) AND "
         "(TRV_GIDTyp in (2039,2047) or (1=1))"},
        {"domestic, country, cash method", [](StanFiltru& f) {
             f.lZakupSprzedaz = 2; f.lKrajoweZagraniczne = 1; f.KrajoweRodzaj = 1; f.MetodaKasowa = 1; f.MPP = 2; },
         "TRN_MetodaKasowa<>0 AND TRN_MPP=0", "",
         "TRV_ExpoNorm IN(1,20,22) AND TRV_ExpoNorm=1 AND (TRV_GIDTyp in (2039,2047) or (1=1))"},
        {"posted only", [](StanFiltru& f) { f.Zaksiegowano = 2; f.lZakupSprzedaz = 2; }, "TrN_Zaksiegowano=1",
         "San_Zaksiegowano=1", nullptr},
        {"OCR any", [](StanFiltru& f) { f.ChkPokazOCR = 1; }, "TrN_OCR in (1,2)", "1=2", nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        StanFiltru f;
        p.ustaw(f);
        WarunkiFiltru w = ZbudujWarunkiFiltru(f);
        EXPECT_EQ(w.WarunekTraNag, p.trn ? p.trn : w.WarunekTraNag);
        EXPECT_EQ(w.WarunekSadNag, p.san ? p.san : w.WarunekSadNag);
        if (p.glowny) {
            EXPECT_EQ(w.WarunekGlowny, p.glowny);
        }
    }
    // The archived test and the quarter.
    StanFiltru f;
    f.Rejestr = "<-Z->";
    EXPECT_EQ(ZbudujWarunkiFiltru(f).WarunekTraNag, "TrN_VatTyp =1 AND " + archiwum + "TrN_VatRejestr = Naz_Nazwa)");
    f = {};
    f.NrZakladki = 1;
    f.MiesiacCzyKwartal = 1;
    f.VATRok = 2020;
    f.VATKwartal = 4;
    EXPECT_EQ(ZbudujWarunkiFiltru(f).WarunekGlowny.rfind("TSV_DataPO between " + std::to_string(host::dayNumber(2020, 10, 1)) +
                                                             " and " + std::to_string(host::dayNumber(2020, 12, 31)) + " AND ",
                                                         0),
              0u);
    f = {};
    f.NrZakladki = 2;
    f.VATRok = 2020;
    EXPECT_EQ(ZbudujWarunkiFiltru(f).WarunekGlowny.substr(0, 12), "TSV_DataPO=0");
    // Range on the VAT-7 tab from day 0: year 1800, month 12.
    f = {};
    f.NrZakladki = 3;
    f.MiesiacCzyKwartal = 2;
    f.VATOkresDo = host::dayNumber(2020, 3, 31);
    const std::string g = ZbudujWarunkiFiltru(f).WarunekGlowny;
    EXPECT_NE(g.find("((TSV_DeklRok >= 1800 and (TSV_DeklRok > 1800 or TSV_DeklRok = 1800 and TSV_DeklMiesiac >= 12)) "
                     "and (TSV_DeklRok <= 2020 and (TSV_DeklRok < 2020 or TSV_DeklRok = 2020 and TSV_DeklMiesiac <= 3)))"),
              std::string::npos)
        << g;
    // VAT-7 purchases: the flag condition unless the company is 110339.
    f = {};
    f.Rejestr = "ZAK";
    f.NrZakladki = 3;
    f.FirmaNumer = 1;
    EXPECT_NE(ZbudujWarunkiFiltru(f).WarunekGlowny.find("TRV_FlagaVat=1"), std::string::npos);
    f.FirmaNumer = 110339;
    EXPECT_EQ(ZbudujWarunkiFiltru(f).WarunekGlowny.find("TRV_FlagaVat=1"), std::string::npos);
    // Deduction 0 on purchases: the group matches everything.
    f = {};
    EXPECT_EQ(ZbudujWarunkiFiltru(f).WarunekGlowny, GrupaOdliczen + " AND " + GrupaRodzajuZakupu);
}

// A condition over the lines holds for every line only when it is made of the document kinds'
// terms with no condition of their own (as the builder writes them, in parentheses, joined by AND).
TEST(WarunkiFiltruTest, AConditionHoldsForEveryLineOnlyWithoutATermOfItsOwn) {
    auto glowny = [](void (*ustaw)(StanFiltru&)) {
        StanFiltru f;
        ustaw(f);
        return "(" + ZbudujWarunkiFiltru(f).WarunekGlowny + ")";
    };
    const std::pair<std::string, bool> przypadki[] = {
        {"", true},
        {glowny([](StanFiltru&) {}), true},
        {glowny([](StanFiltru& f) { f.lZakupSprzedaz = 2; }), true},
        {"(" + GrupaOdliczen + " AND " + GrupaRodzajuZakupu + ") and (" + GrupaRodzajuZakupu + ")", true},
        {glowny([](StanFiltru& f) { f.OdliczenieVAT = 2; }), false},
        {glowny([](StanFiltru& f) { f.RodzajZakupu = 3; }), false},
        {glowny([](StanFiltru& f) { f.DeklVat7 = 3; }), false},
        {"(" + GrupaOdliczen + ") AND (TSV_Rozliczac=0)", false},
        {"(" + GrupaRodzajuZakupu + ") and (KNA.KnA_Miasto = 'Radom')", false},
    };
    for (const auto& [warunek, kazda] : przypadki) EXPECT_EQ(WarunekKazdejLinii(warunek), kazda) << warunek;
}

TEST(WarunkiFiltruTest, VatStatusForms) {
    StanFiltru f;
    f.lZakupSprzedaz = 2;
    f.StatusVATCheck = 1;
    f.StatusVAT = 200;
    EXPECT_EQ(ZbudujWarunkiFiltru(f).WarunekGlowny.substr(0, 100),
              std::string("not exists(select 1 from HYK.KntVat where KNA.KNA_GIDTyp=KNV_KNATyp and "
                          "KNA.KNA_GIDNumer=KNV_KNANumer)").substr(0, 100));
    f.StatusVATWgDatyWyst = 1;
    const std::string g = ZbudujWarunkiFiltru(f).WarunekGlowny;
    EXPECT_EQ(g.rfind("not exists(select 1 from HYK.KntVat where KNA.KNA_GIDTyp=KNV_KNATyp and "
                      "KNA.KNA_GIDNumer=KNV_KNANumer and ((ttv_uTyp = 1 and ",
                      0),
              0u)
        << g;
    f.StatusVATWgDatyWyst = 0;
    f.StatusVAT = 0;
    EXPECT_NE(ZbudujWarunkiFiltru(f).WarunekGlowny.find("and KNV_VatWynik in (0,9) and KNV_Data=(select max(m.KNV_Data) "
                                                       "from HYK.KntVat m where KNA.KNA_GIDTyp=m.KNV_KNATyp and "
                                                       "KNA.KNA_GIDNumer=m.KNV_KNANumer and m.KNV_VatWynik in (0,1,2,9)))"),
              std::string::npos);
    f.StatusVAT = 3;
    EXPECT_NE(ZbudujWarunkiFiltru(f).WarunekGlowny.find("KNV_VatWynik=3 and KNV_Data=(select max(m.KNV_Data) from "
                                                       "HYK.KntVat m where KNA.KNA_GIDTyp=m.KNV_KNATyp and "
                                                       "KNA.KNA_GIDNumer=m.KNV_KNANumer and m.KNV_VatWynik in (3,4)))"),
              std::string::npos);
}

TEST(WarunkiFiltruTest, AddressColumnsAndTheJoinedCondition) {
    StanFiltru f;
    f.lZakupSprzedaz = 2;
    f.FirmaNumer = 736001;
    WarunkiFiltru w = ZbudujWarunkiFiltru(f);
    EXPECT_EQ(w.KntAdresTraNag, "TRN_ADPNumer");
    EXPECT_EQ(w.KntAdresSadNag, "SAN_ADPNumer");
    f.lZakupSprzedaz = 1;
    EXPECT_EQ(ZbudujWarunkiFiltru(f).KntAdresTraNag, "TRN_KNANumer");

    WarunkiFiltru x;
    EXPECT_EQ(ZbudujWarunekRejestru(x, "   "), "");
    EXPECT_EQ(ZbudujWarunekRejestru(x, "a=1 or b=2  "), " (a=1 or b=2)");
    x.WarunekTraNag = "TrN_VatTyp =1";
    x.WarunekSadNag = "1=0";
    x.WarunekGlowny = "TSV_Rozliczac=1";
    EXPECT_EQ(ZbudujWarunekRejestru(x, "k=1 or k=2"),
              " (ttv_uTyp = 1 and (TrN_VatTyp =1) or ttv_uTyp <> 1) and (ttv_uTyp = 10 and (1=0) or ttv_uTyp <> 10) and "
              "(TSV_Rozliczac=1) and (k=1 or k=2)");
}

// The built conditions run as the register query's WHERE: the archived registers of a side are
// left out, a register symbol with a quote selects its own documents.
class WarunkiFiltruDbTest : public host::test::DbTest {
protected:
    void dokument(Long gid, const std::string& rej) {
        host::db::execParams(
            "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_GIDLp, TRN_VatTyp, TRN_VatRejestr,"
            " TRN_VatRok, TRN_VatMiesiac, TRN_VatNumer) VALUES (1521, 1, ?1, 0, 1, ?2, 2020, 3, ?1)",
            {std::int64_t(gid), rej});
        host::db::execParams(
            "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_NettoR, TRV_VatR, TRV_FlagaVat)"
            " VALUES (1521, 1, ?1, 1, 1, 0, 1)",
            {std::int64_t(gid)});
        host::db::execParams(
            "INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_NettoR, TSV_DeklRok,"
            " TSV_DeklMiesiac, TSV_RodzajZakupu, TSV_OdliczeniaVAT, TSV_Rozliczac) VALUES (1521, 1, ?1, 1, 1, 1, 2020, 3, 1, 1, 1)",
            {std::int64_t(gid)});
    }
    std::vector<Long> dokumenty(const StanFiltru& f) {
        WarunkiFiltru w = ZbudujWarunkiFiltru(f);
        StanZapytania s;
        s.lZakupSprzedaz = f.lZakupSprzedaz;
        s.NrZakladki = f.NrZakladki;
        s.WarunekTraNag = w.WarunekTraNag;
        s.WarunekSadNag = w.WarunekSadNag;
        s.KntAdresTraNag = w.KntAdresTraNag;
        s.KntAdresSadNag = w.KntAdresSadNag;
        ZapytanieRejestru z(s);
        z.UstawWyrazeniaDat();
        std::string sql = "select ttv_gidnumer from " + z.PodajFromPelny();
        if (!w.WarunekGlowny.empty()) sql += " where (" + w.WarunekGlowny + ")";
        sql += " group by ttv_gidnumer order by ttv_gidnumer";
        std::vector<Long> out;
        EXPECT_EQ(host::db::runSql(sql, [&](const std::vector<host::Value>& r) { out.push_back(Long(host::valueInt(r[0]))); }), 0)
            << host::FERROR();
        return out;
    }
};

TEST_F(WarunkiFiltruDbTest, ConditionsRunInTheRegisterQuery) {
    host::db::execRaw("INSERT INTO HYK.Nazwy (NAZ_GIDTyp, NAZ_GIDNumer, NAZ_Nazwa, NAZ_Nazwa1) VALUES "
                      "(576, 1, 'ZAK', '1234567890001'), (576, 2, 'ARCH', '1234567890101'), (576, 3, 'O''K', '1234567890001')");
    dokument(1, "ZAK");
    dokument(2, "ARCH");
    dokument(3, "O'K");
    StanFiltru f;
    f.Rejestr = "<-Z->";
    f.NrZakladki = 3;
    f.VATRok = 2020;
    f.VATMiesiac = 3;
    f.OdliczenieVAT = 2;
    f.RodzajZakupu = 2;
    EXPECT_EQ(dokumenty(f), (std::vector<Long>{1, 3}));
    f.bPokazArchiwalne = 1;
    EXPECT_EQ(dokumenty(f), (std::vector<Long>{1, 2, 3}));
    f.Rejestr = "O'K";
    EXPECT_EQ(dokumenty(f), (std::vector<Long>{3}));
    f.VATMiesiac = 4;
    EXPECT_EQ(dokumenty(f), (std::vector<Long>{}));
}

}  // namespace

}  // namespace vatregister
