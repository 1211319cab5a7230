// The shipped JPK_V7M (1) definition filled by the declaration engine from a month's VAT register:
// the rows and their K_ columns, the declaration part and the control sums, and a line that no
// column takes.
#include <gtest/gtest.h>

#include <map>

#include "engine/SilnikDeklaracji/Podpis.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/exports/JPKXmle.h"
#include "engine/exports/eksport_fixture.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/seed_register.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/system_log.h"

using namespace eksport_test;
using namespace host::db::seed;

namespace {

constexpr Short Rok = 2027;

class RejestrJPKTest : public EksportTest {
protected:
    // A JPK_V7M of the month with a sales structure of 97 % (or `struktura`), computed and saved as
    // the editor's recalculation does it; false when the computation failed.
    bool przelicz(Short miesiac, Long& numer, Short rok = Rok, const char* struktura = "97") {
        host::db::BufferGuard<PodNag> zachowany;
        auto& n = host::db::buf<PodNag>();
        n = PodNag{};
        n.GIDTyp = GidTypDeklaracji;
        n.GIDFirma = host::Grupa_konfiguracji().Firma;
        n.TypPodatku = 606;
        n.DPNID = 606;
        n.Rok = rok;
        n.Miesiac = miesiac;
        n.DataOd = host::dayNumber(rok, miesiac, 1);
        n.DataDo = host::lastDayOfMonth(rok, miesiac);
        n.Wersja = 1;
        n.Numer = 1;
        n.StrukturaSprzedazy = host::Decimal::of(struktura);
        if (host::db::ADD<PodNag>() != 0) return false;
        numer = n.GIDNumer;
        host::Queue<QTDEFINICJADEKLARACJI> q;
        SilnikDeklaracjiClass s;
        if (!s.Init(606, numer, 0, q)) return false;
        s.UstawOkres(rok, miesiac, 0);
        s.UstawKodUrzedu("1471");
        s.ObliczStart(0);
        bool ok = s.Odczyt() != 0;
        s.Oblicz(TrybOdswiez);
        ok = ok && s.OstatnieObliczenieUdane() && s.Zapis();
        s.Kill();
        return ok;
    }
    // The non-empty cells of a list's rows, by the row's document number column, as "column=value".
    std::map<std::string, std::string> wiersze(Long numer, Short lista, const char* kolumnaDokumentu) {
        std::map<Long, std::string> numery;
        std::map<Long, std::string> komorki;
        host::db::runSqlParams(
            "SELECT PEL_PENId, DPK_NazwaPola, PEL_WartoscString FROM HYK.PodElemListy JOIN HYK.DefPodElem ON "
            "DPE_DPNID = 606 AND DPE_ID = PEL_POELp JOIN HYK.DefPodElemKolumny ON DPK_DPNId = 606 AND DPK_DPELp = DPE_Lp AND "
            "DPK_Id = PEL_DPKId WHERE PEL_PONTyp = 7691 AND PEL_PONNumer = ? AND PEL_POELp = ? AND PEL_WartoscString <> '' "
            "ORDER BY PEL_PENId, PEL_DPKId",
            {numer, lista}, [&](const std::vector<host::Value>& r) {
                const Long pen = Long(host::valueInt(r[0]));
                const std::string kolumna = host::valueText(r[1]), wartosc = host::valueText(r[2]);
                if (kolumna == kolumnaDokumentu) numery[pen] = wartosc;
                else if (kolumna != "LpSprzedazy" && kolumna != "LpZakupu")
                    komorki[pen] += (komorki[pen].empty() ? "" : " ") + kolumna + "=" + wartosc;
            });
        std::map<std::string, std::string> wynik;
        for (auto& [pen, dok] : numery) wynik[dok] = komorki[pen];
        return wynik;
    }
    std::string pole(Long numer, Long id) {
        return host::valueText(host::db::scalar(
            "SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = ? AND POE_GIDLp = ?", {numer, id}));
    }
};


// Each line lands in the columns its flag, ExpoNorm and rate give; an internal document is on the
// purchase side only where the register settles that side (W1; W2's acquisition of services is not
// settled there and counts once, as sales); purchases deduct in full, by the sales structure
// rounded up to the grosz, or not at all; the declaration part holds the columns' totals in whole
// złoty; the file is valid.
TEST_F(RejestrJPKTest, TheMonthsRegisterBecomesTheFilesRowsAndTotals) {
    using P = Platnosc;
    const std::vector<Dokument> dokumenty = {
        {"S1", FS, 2, 3, 2, 0, 1, "", nullptr, P::Brak,
         {{"1000.00", "23", 1, 0}, {"500.00", "8", 5, 0}, {"200.00", "5", 1, 0}, {"300.00", "0", 1, 0}, {"100.00", "zw", 5, 0},
          {"50.00", "np", 8, 0}}},
        {"S2", FS, 6, 3, 3, 0, 6, "", nullptr, P::Brak, {{"700.00", "0", 1, 0}}},
        {"S3", FS, 10, 3, 4, 0, 3, "", nullptr, P::Brak, {{"400.00", "0", 1, 0}}},
        {"S4", FS, 5, 3, 5, 0, 1, "", nullptr, P::Brak, {{"99.99", "23", 1, 0}}},
        {"W1", FW, 6, 3, 6, 0, 10, "", nullptr, P::Brak, {{"1000.00", "23", 1, 1}}, 0},
        {"W2", FW, 9, 3, 7, 0, 11, "", nullptr, P::Brak, {{"200.00", "23", 8, 0}}, 0},
        {"P1", FZ, 4, 3, 8, 2, 1, "FV/7/03/2027", nullptr, P::Brak, {{"2000.00", "23", 3, 1}, {"101.00", "23", 1, 3}}},
        {"P2", FZ, 4, 3, 10, 2, 1, "FV/8/03/2027", nullptr, P::Brak, {{"300.00", "23", 1, 0}}},
        {"SAD1", SAD, 10, 3, 9, 1, 2, "27PL443010E0000001", nullptr, P::Brak, {{"1000.00", "23", 1, 1}}},
        {"S5", FS, 2, 3, 20, 0, 1, "", nullptr, P::Brak, {{"10.00", "23", 1, 0}}, 1, 1, true},
    };
    host::db::execRaw(rejestrVat(dokumenty, Rok, 700000));
    host::db::execRaw("UPDATE HYK.TraVat SET TrV_RozliczacP = 1, TrV_NettoP = TrV_NettoR, TrV_VatP = TrV_VatR "
                      "WHERE TrV_GIDTyp = 2036 AND TrV_NettoR = 1000");
    Long numer = 0;
    ASSERT_TRUE(przelicz(3, numer)) << wszystkieKomunikaty();

    const std::map<std::string, std::string> sprzedaz = {
        {"FS-1/03/2027", "NrKontrahenta=6770012344 NazwaKontrahenta=Budmax S.A. DataWystawienia=2027-03-02 "
                        "DataSprzedazy=2027-03-02 K_10=100 K_11=50 K_13=300 K_15=200 K_16=10 K_17=500 K_18=40 K_19=1000 K_20=230"},
        {"FS-2/03/2027", "KodKrajuNadaniaTIN=DE NrKontrahenta=814562397 NazwaKontrahenta=Müller Maschinenbau GmbH "
                        "DataWystawienia=2027-03-03 DataSprzedazy=2027-03-03 K_21=700"},
        {"FS-3/03/2027", "NrKontrahenta=BRAK NazwaKontrahenta=Shenzhen Huaxin Electronics Co., Ltd. "
                        "DataWystawienia=2027-03-04 DataSprzedazy=2027-03-04 K_22=400"},
        {"FS-4/03/2027", "NrKontrahenta=BRAK NazwaKontrahenta=Jan Kowalski DataWystawienia=2027-03-05 "
                        "DataSprzedazy=2027-03-05 K_19=99.99 K_20=23"},
        {"FW-1/03/2027", "KodKrajuNadaniaTIN=DE NrKontrahenta=814562397 NazwaKontrahenta=Müller Maschinenbau GmbH "
                        "DataWystawienia=2027-03-06 DataSprzedazy=2027-03-06 TypDokumentu=WEW K_23=1000 K_24=230"},
        {"FW-2/03/2027", "KodKrajuNadaniaTIN=IE NrKontrahenta=3456789KH NazwaKontrahenta=SoftCloud Services Ltd "
                        "DataWystawienia=2027-03-07 DataSprzedazy=2027-03-07 TypDokumentu=WEW K_29=200 K_30=46"},
    };
    EXPECT_EQ(wiersze(numer, 1004, "DowodSprzedazy"), sprzedaz);
    const std::map<std::string, std::string> zakupy = {
        // 23.23 of input VAT at 97 % is 22.5331, rounded up to 22.54; a purchase that deducts
        // nothing keeps its pair with "0.0".
        {"FV/7/03/2027", "NrDostawcy=7792345616 NazwaDostawcy=Papirus Hurtownia Papieru s.c. A. Zielińska, M. Wójcik "
                         "DataZakupu=2027-03-08 DataWplywu=2027-03-10 K_40=2000 K_41=460 K_42=101 K_43=22.54"},
        {"FV/8/03/2027", "NrDostawcy=7792345616 NazwaDostawcy=Papirus Hurtownia Papieru s.c. A. Zielińska, M. Wójcik "
                         "DataZakupu=2027-03-10 DataWplywu=2027-03-12 K_42=300 K_43=0.0"},
        {"27PL443010E0000001", "NrDostawcy=BRAK NazwaDostawcy=Shenzhen Huaxin Electronics Co., Ltd. DataZakupu=2027-03-09 "
                               "DataWplywu=2027-03-10 K_42=1000 K_43=230"},
        {"FW-1/03/2027", "KodKrajuNadaniaTIN=DE NrDostawcy=814562397 NazwaDostawcy=Müller Maschinenbau GmbH "
                        "DataZakupu=2027-03-06 DokumentZakupu=WEW K_42=1000 K_43=230"},
    };
    EXPECT_EQ(wiersze(numer, 1009, "DowodZakupu"), zakupy);
    // Each row's head keeps its document, for the checks and the source-document view.
    auto wierszyTypu = [&](Short lista, Short typ) {
        return host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodElemNagListy WHERE PEN_PONTyp = 7691 AND "
                                               "PEN_PONNumer = ? AND PEN_POELp = ? AND PEN_ObiTyp = ? AND PEN_ObiNumer > 0",
                                               {numer, lista, typ}));
    };
    EXPECT_EQ(wierszyTypu(1004, FS), 4);
    EXPECT_EQ(wierszyTypu(1004, FW), 2);
    EXPECT_EQ(wierszyTypu(1009, FW), 1);
    EXPECT_EQ(wierszyTypu(1009, SAD), 1);

    // The declaration part in whole złoty, its totals, and the control sums to the grosz.
    const std::pair<Long, const char*> pola[] = {
        {510, "100"}, {511, "50"}, {512, ""}, {513, "300"}, {515, "200"}, {516, "10"}, {517, "500"}, {518, "40"},
        {519, "1100"}, {520, "253"}, {521, "700"}, {522, "400"}, {523, "1000"}, {524, "230"}, {529, "200"}, {530, "46"},
        {537, "4550"}, {538, "579"}, {540, "2000"}, {541, "460"}, {542, "2401"}, {543, "483"}, {548, "943"}, {551, "0"},
        {553, "364"}, {562, "364"}, {1006, "6"}, {1007, "579"}, {1011, "4"}, {1012, "942.54"},
    };
    for (auto [id, oczekiwane] : pola) EXPECT_EQ(pole(numer, id), oczekiwane) << "position " << id;
    // The moment the data were made: a date and a time of the day.
    const std::string wytworzenie = pole(numer, 4);
    EXPECT_TRUE(wytworzenie.size() == 19 && wytworzenie[10] == 'T' && wytworzenie.rfind("20", 0) == 0) << wytworzenie;

    const fs::path plik = dir / "v7m.xml";
    EXPECT_EQ(JPKGeneracjaXML(numer, 0, plik.string()), 0)
        << (host::svc::reviewedLogs().empty() ? wszystkieKomunikaty() : host::svc::reviewedLogs().back().rendered);
    const std::string xml = czytajPlik(plik);
    EXPECT_EQ(xml.find("TypDokumentuZrodlowego"), std::string::npos);
    EXPECT_NE(xml.find("<K_43>0.0</K_43>"), std::string::npos);
    EXPECT_EQ(xml.find("<DowodZakupu>FW-2/03/2027</DowodZakupu>"), std::string::npos);
}

// On the sample register the JPK_V7M and the VAT-7 (20) of one month reconcile box by box. October
// 2026 holds an intra-EU acquisition: the supplier's invoice RE-2026-10-4410 carries its input,
// while the internal document FW-3/10/2026, whose purchase side the register does not settle,
// counts on the sales side only.
TEST_F(RejestrJPKTest, TheDeclarationPartEqualsTheVat7OfTheSameMonth) {
    std::string raport;
    ASSERT_EQ(host::bind<Short(Short, Short, std::string&)>("VAT7_20_DEMO")(2026, 10, raport), 0) << raport;
    const Long vat7 = Long(host::valueInt(host::db::scalar(
        "SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2026 AND PON_Miesiac = 10")));
    Long numer = 0;
    ASSERT_TRUE(przelicz(10, numer, 2026, "100")) << wszystkieKomunikaty();
    auto kwota = [](const std::string& t) { return host::Decimal::of(t.empty() ? "0" : t); };
    auto pozycjaVat7 = [&](int numerNaFormularzu) {
        return kwota(host::valueText(host::db::scalar(
            "SELECT IFNULL(MAX(POE_KwotaL), 0) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = ? AND "
            "POE_GIDLp <= 200 AND POE_Pozycja = ?",
            {vat7, numerNaFormularzu})));
    };
    // P_n of the file and the box of the VAT-7 (20) of the same meaning.
    const std::pair<int, int> pary[] = {{10, 10}, {11, 11}, {13, 13}, {15, 15}, {16, 16}, {17, 17}, {18, 18},
                                        {19, 19}, {20, 20}, {21, 21}, {22, 22}, {23, 23}, {24, 24}, {37, 40},
                                        {38, 41}, {40, 43}, {41, 44}, {42, 45}, {43, 46}, {48, 51}, {51, 54}};
    for (auto [p, pole_] : pary) EXPECT_EQ(kwota(pole(numer, 500 + p)), pozycjaVat7(pole_)) << "P_" << p << " / box " << pole_;
    EXPECT_EQ(pole(numer, 542), "17150");
    EXPECT_EQ(wiersze(numer, 1009, "DowodZakupu").count("FW-3/10/2026"), 0u);
}

// A line that no column takes (a supply at 23 % for which the buyer is the taxpayer) stops the
// list's fill with a message naming its document; no row is stored.
TEST_F(RejestrJPKTest, ALineThatNoColumnTakesStopsTheFillAndNamesItsDocument) {
    const std::vector<Dokument> dokumenty = {
        {"S1", FS, 2, 4, 2, 0, 1, "", nullptr, Platnosc::Brak, {{"100.00", "23", 1, 0}}},
        {"S2", FS, 3, 4, 3, 0, 20, "", nullptr, Platnosc::Brak, {{"500.00", "23", 1, 0}}, 1, 3},
    };
    host::db::execRaw(rejestrVat(dokumenty, Rok, 710000));
    Long numer = 0;
    przelicz(4, numer);
    const std::string k = wszystkieKomunikaty();
    EXPECT_NE(k.find("Dokument FS-2/04/2027: pozycja bez kolumny JPK_V7M"), std::string::npos) << k;
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodElemNagListy WHERE PEN_PONNumer = ? AND "
                                              "PEN_POELp = 1004",
                                              {numer})),
              0);
}

// The shipped definition carries the checksum of its formulas, so the editor draws it without the
// warning of an unauthorised definition; a change of the SQL file without a new checksum fails here.
TEST_F(RejestrJPKTest, TheShippedDefinitionIsSigned) {
    auto& n = host::db::buf<DefPodNag>();
    n = DefPodNag{};
    n.ID = 606;
    ASSERT_EQ(host::db::GET<DefPodNag>(), 0);
    EXPECT_EQ(host::CLIP(n.SumaKontrolna), PodpisDefinicji(n));
}

}  // namespace
