// The shipped JPK_V7M (1) definition filled by the declaration engine from a month's VAT register:
// the rows and their K_ columns, the declaration part and the control sums, the agreement of the
// declaration part with the VAT-7 (20) of the same register, and a line that no column takes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>

#include "engine/SilnikDeklaracji/Podpis.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/exports/JPKXmle.h"
#include "engine/exports/eksport_fixture.h"
#include "host/db/connection.h"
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

// The boxes that the file's declaration part shares with the VAT-7 (20): P_n of the file and the
// items of the VAT-7 whose amounts make it (a negative item is subtracted). P_31 is the buyer's side
// of art. 17 ust. 1 pkt 5 (box 32) alone; the supplier's side of pkt 7 and 8 (box 31), which the
// schema has no box for, is in P_11 with the supplies abroad (box 11); the file has no box of the surplus carried from the previous declaration (box 42), so
// its input total is box 51 without it.
struct WspolnePole {
    int p;
    std::vector<int> pozycje;
};
const WspolnePole WspolnePola[] = {
    {10, {58}},  {11, {144, 80}}, {12, {191}}, {13, {61}},  {14, {145}},    {15, {111}}, {16, {112}}, {17, {63}},
    {18, {64}},  {19, {65}},  {20, {66}},  {21, {123}}, {22, {59}},     {23, {125}}, {24, {126}}, {25, {148}},
    {26, {149}}, {27, {127}}, {28, {128}}, {29, {192}}, {30, {193}},    {31, {81}}, {32, {82}}, {33, {116}},
    {34, {122}}, {35, {129}}, {36, {130}}, {37, {146}}, {38, {70}},     {40, {47}},  {41, {48}},  {42, {51}},
    {43, {52}},  {44, {132}}, {45, {133}}, {46, {83}},  {47, {84}},     {48, {73, -29}},
};

host::Decimal kwotaTekstu(const std::string& t) { return host::Decimal::of(t.empty() ? "0" : t); }

// A VAT-7 (20) of a month, made and saved as the host program's demo makes it.
struct Vat7 {
    Long id = 0;
    std::string struktura;                    // the sales-structure ratio it applied, in %
    std::map<int, host::Decimal> pozycje;     // its stored amounts by item
};

class RejestrJPKTest : public EksportTest {
protected:
    // A JPK_V7M of the month with a sales structure of 97 % (or `struktura`), computed and saved as
    // the editor's recalculation does it; false when the computation failed.
    bool przelicz(Short miesiac, Long& numer, Short rok = Rok, const std::string& struktura = "97") {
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
    // The non-empty cells of a list's rows in row and column order: (column name, value) by row.
    std::map<Long, std::vector<std::pair<std::string, std::string>>> komorki(Long numer, Short lista) {
        std::map<Long, std::vector<std::pair<std::string, std::string>>> wynik;
        host::db::runSqlParams(
            "SELECT PEL_PENId, DPK_NazwaPola, PEL_WartoscString FROM HYK.PodElemListy JOIN HYK.DefPodElem ON "
            "DPE_DPNID = 606 AND DPE_ID = PEL_POELp JOIN HYK.DefPodElemKolumny ON DPK_DPNId = 606 AND DPK_DPELp = DPE_Lp AND "
            "DPK_Id = PEL_DPKId WHERE PEL_PONTyp = 7691 AND PEL_PONNumer = ? AND PEL_POELp = ? AND PEL_WartoscString <> '' "
            "ORDER BY PEL_PENId, PEL_DPKId",
            {numer, lista}, [&](const std::vector<host::Value>& r) {
                wynik[Long(host::valueInt(r[0]))].emplace_back(host::valueText(r[1]), host::valueText(r[2]));
            });
        return wynik;
    }
    // The non-empty cells of a list's rows, by the row's document number column, as "column=value".
    std::map<std::string, std::string> wiersze(Long numer, Short lista, const char* kolumnaDokumentu) {
        std::map<std::string, std::string> wynik;
        for (const auto& [pen, wiersz] : komorki(numer, lista)) {
            std::string dokument, tekst;
            for (const auto& [kolumna, wartosc] : wiersz) {
                if (kolumna == kolumnaDokumentu) dokument = wartosc;
                else if (kolumna != "LpSprzedazy" && kolumna != "LpZakupu")
                    tekst += (tekst.empty() ? "" : " ") + kolumna + "=" + wartosc;
            }
            wynik[dokument] = tekst;
        }
        return wynik;
    }
    // The K_ cells of a list's rows, "K_n=value" in column order, rows joined by "; ".
    std::string kolumnyK(Long numer, Short lista) {
        std::string wynik;
        for (const auto& [pen, wiersz] : komorki(numer, lista)) {
            std::string tekst;
            for (const auto& [kolumna, wartosc] : wiersz)
                if (kolumna.rfind("K_", 0) == 0) tekst += (tekst.empty() ? "" : " ") + kolumna + "=" + wartosc;
            if (!tekst.empty()) wynik += (wynik.empty() ? "" : "; ") + tekst;
        }
        return wynik;
    }
    std::string pole(Long numer, Long id) {
        return host::valueText(host::db::scalar(
            "SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = ? AND POE_GIDLp = ?", {numer, id}));
    }
    // The VAT-7 (20) of the month (a new one, or the month's draft recomputed), saved; false when
    // it was not.
    bool vat7(Short rok, Short miesiac, Vat7& v) {
        std::string raport;
        if (host::bind<Short(Short, Short, std::string&)>("VAT7_20_DEMO")(rok, miesiac, raport) != 0) return false;
        std::smatch m;
        if (!std::regex_search(raport, m, std::regex(", id ([0-9]+)\n"))) return false;
        v.id = Long(std::stol(m[1]));
        if (!std::regex_search(raport, m, std::regex("sales structure ([0-9.]+) %"))) return false;
        v.struktura = m[1];
        host::db::runSqlParams("SELECT POE_GIDLp, IFNULL(POE_KwotaL, 0) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND "
                               "POE_GIDNumer = ?",
                               {v.id}, [&](const std::vector<host::Value>& r) {
                                   v.pozycje[int(host::valueInt(r[0]))] = kwotaTekstu(host::valueText(r[1]));
                               });
        return true;
    }
    // The file's declaration part against the VAT-7 box by box, each P_n against its K_n column's
    // total in whole złoty, and the written file against the official schema, which takes the
    // periods of 2020 to 2030 only.
    void zgodnosc(Long numer, Short rok, const Vat7& v, const std::string& okres) {
        for (const auto& w : WspolnePola) {
            host::Decimal oczekiwana;
            for (int poz : w.pozycje) {
                auto it = v.pozycje.find(poz < 0 ? -poz : poz);
                if (it != v.pozycje.end()) oczekiwana += poz < 0 ? -it->second : it->second;
            }
            EXPECT_EQ(kwotaTekstu(pole(numer, 500 + w.p)), oczekiwana) << okres << ": P_" << w.p;
        }
        std::map<int, host::Decimal> sumy;
        host::db::runSqlParams(
            "SELECT PEL_POELp, PEL_DPKId, PEL_WartoscString FROM HYK.PodElemListy WHERE PEL_PONTyp = 7691 AND "
            "PEL_PONNumer = ? AND ((PEL_POELp = 1004 AND PEL_DPKId BETWEEN 9 AND 35) OR (PEL_POELp = 1009 AND PEL_DPKId "
            "BETWEEN 9 AND 16)) AND PEL_WartoscString <> ''",
            {numer}, [&](const std::vector<host::Value>& r) {
                const int n = int(host::valueInt(r[1])) + (host::valueInt(r[0]) == 1004 ? 1 : 31);
                sumy[n] += kwotaTekstu(host::valueText(r[2]));
            });
        for (int n = 10; n <= 47; ++n) {
            if (n > 36 && n < 40) continue;
            EXPECT_EQ(kwotaTekstu(pole(numer, 500 + n)), sumy[n].roundWhole()) << okres << ": K_" << n;
        }
        if (rok < 2020 || rok > 2030) return;
        const fs::path plik = dir / "v7m.xml";
        EXPECT_EQ(JPKGeneracjaXML(numer, 0, plik.string()), 0)
            << okres << "\n" << (host::svc::reviewedLogs().empty() ? wszystkieKomunikaty() : host::svc::reviewedLogs().back().rendered);
    }
    // The database that `hyk demo` makes (the sample register and the registers of the older years
    // its steps add), made by the host program beside this test binary in the test's folder and
    // opened as the thread's database; false, with the demo's output, when it made none.
    bool bazaDemo(std::string& wyjscie) {
        std::error_code ec;
        const fs::path hyk = fs::read_symlink("/proc/self/exe", ec).parent_path() / "hyk";
        const fs::path baza = dir / "demo.db";
        const std::string polecenie = "cd '" + dir.string() + "' && HYK_KLUCZE='" + (dir / "klucze").string() + "' '" +
                                      hyk.string() + "' --db demo.db demo > demo.txt 2>&1 < /dev/null";
        // A demo step that fails (the e-sending without its gateway) still leaves the register.
        (void)std::system(polecenie.c_str());
        wyjscie = czytajPlik(dir / "demo.txt");
        if (!fs::exists(baza)) return false;
        host::db::useDatabase(baza.string());
        return true;
    }
};

// Each line lands in the columns that the VAT-7 computation gives its kind; purchases deduct in
// full or by the sales structure (the share rounded to the grosz); the declaration part holds the
// columns' totals in whole złoty, a pair written whole; the file is valid.
TEST_F(RejestrJPKTest, TheMonthsRegisterBecomesTheFilesRowsAndTotals) {
    using P = Platnosc;
    const std::vector<Dokument> dokumenty = {
        {"S1", FS, 2, 3, 2, 0, 1, "", nullptr, P::Brak,
         {{"1000.00", "23", 1, 0}, {"500.00", "8", 5, 0}, {"200.00", "5", 1, 0}, {"300.00", "0", 1, 0}, {"100.00", "zw", 5, 0},
          {"50.00", "np", 8, 0}}},
        {"S2", FS, 6, 3, 3, 0, 6, "", nullptr, P::Brak, {{"700.00", "0", 1, 0}}},
        {"S3", FS, 10, 3, 4, 0, 2, "", nullptr, P::Brak, {{"400.00", "0", 1, 0}}},
        {"S4", FS, 5, 3, 5, 0, 1, "", nullptr, P::Brak, {{"99.99", "23", 1, 0}}},
        {"W1", FW, 6, 3, 6, 0, 10, "", nullptr, P::Brak, {{"1000.00", "23", 1, 1}}, 0},
        {"W2", FW, 9, 3, 7, 0, 11, "", nullptr, P::Brak, {{"200.00", "23", 8, 0}}, 0},
        {"P1", FZ, 4, 3, 8, 2, 1, "FV/7/03/2027", nullptr, P::Brak, {{"2000.00", "23", 3, 1}, {"101.00", "23", 1, 3}}},
        {"P2", FZ, 4, 3, 10, 2, 1, "FV/8/03/2027", nullptr, P::Brak, {{"300.00", "23", 1, 0}}},
        {"SAD1", SAD, 10, 3, 9, 1, 2, "27PL443010E0000001", nullptr, P::Brak, {{"1000.00", "23", 1, 1}}},
        {"S5", FS, 2, 3, 20, 0, 1, "", nullptr, P::Brak, {{"10.00", "23", 1, 0}}, 1, 1, true},
        {"S6", FS, 3, 3, 21, 0, 20, "", nullptr, P::Brak, {{"800.00", "np", 1, 0}}, 1, 3},
    };
    host::db::execRaw(rejestrVat(dokumenty, Rok, 700000));
    // The internal document's purchase side settled in the register: still no purchase row.
    host::db::execRaw("UPDATE HYK.TraVat SET TrV_RozliczacP = 1, TrV_NettoP = TrV_NettoR, TrV_VatP = TrV_VatR "
                      "WHERE TrV_GIDTyp = 2036 AND TrV_NettoR = 1000; UPDATE HYK.TraSVat SET TSV_RozliczacP = 1, "
                      "TSV_NettoP = TSV_NettoR, TSV_VatP = TSV_VatR WHERE TSV_GIDTyp = 2036 AND TSV_NettoR = 1000");
    Long numer = 0;
    ASSERT_TRUE(przelicz(3, numer)) << wszystkieKomunikaty();

    // The not-subject line of FS-1 (at home, kind 8) is in no box of the VAT-7, nor here.
    const std::map<std::string, std::string> sprzedaz = {
        {"FS-1/03/2027", "NrKontrahenta=6770012344 NazwaKontrahenta=Budmax S.A. DataWystawienia=2027-03-02 "
                        "DataSprzedazy=2027-03-02 K_10=100 K_13=300 K_15=200 K_16=10 K_17=500 K_18=40 K_19=1000 K_20=230"},
        {"FS-2/03/2027", "KodKrajuNadaniaTIN=DE NrKontrahenta=814562397 NazwaKontrahenta=Müller Maschinenbau GmbH "
                        "DataWystawienia=2027-03-03 DataSprzedazy=2027-03-03 K_21=700"},
        {"FS-3/03/2027", "NrKontrahenta=BRAK NazwaKontrahenta=Shenzhen Huaxin Electronics Co., Ltd. "
                        "DataWystawienia=2027-03-04 DataSprzedazy=2027-03-04 K_22=400"},
        {"FS-4/03/2027", "NrKontrahenta=BRAK NazwaKontrahenta=Jan Kowalski DataWystawienia=2027-03-05 "
                        "DataSprzedazy=2027-03-05 K_19=99.99 K_20=23"},
        {"FS-6/03/2027", "NrKontrahenta=7251804372 NazwaKontrahenta=Eltech Sp. z o.o. DataWystawienia=2027-03-21 "
                        "DataSprzedazy=2027-03-21 K_11=800"},
        {"FW-1/03/2027", "KodKrajuNadaniaTIN=DE NrKontrahenta=814562397 NazwaKontrahenta=Müller Maschinenbau GmbH "
                        "DataWystawienia=2027-03-06 DataSprzedazy=2027-03-06 TypDokumentu=WEW K_23=1000 K_24=230"},
        {"FW-2/03/2027", "KodKrajuNadaniaTIN=IE NrKontrahenta=3456789KH NazwaKontrahenta=SoftCloud Services Ltd "
                        "DataWystawienia=2027-03-07 DataSprzedazy=2027-03-07 TypDokumentu=WEW K_29=200 K_30=46"},
    };
    EXPECT_EQ(wiersze(numer, 1004, "DowodSprzedazy"), sprzedaz);
    // 23.23 of input VAT at 97 % is 22.5331, 22.53 to the grosz; a purchase that deducts nothing
    // (FV/8) is not in the file.
    const std::map<std::string, std::string> zakupy = {
        {"FV/7/03/2027", "NrDostawcy=7792345616 NazwaDostawcy=Papirus Hurtownia Papieru s.c. A. Zielińska, M. Wójcik "
                         "DataZakupu=2027-03-08 DataWplywu=2027-03-10 K_40=2000 K_41=460 K_42=101 K_43=22.53"},
        {"27PL443010E0000001", "NrDostawcy=BRAK NazwaDostawcy=Shenzhen Huaxin Electronics Co., Ltd. DataZakupu=2027-03-09 "
                               "DataWplywu=2027-03-10 K_42=1000 K_43=230"},
    };
    EXPECT_EQ(wiersze(numer, 1009, "DowodZakupu"), zakupy);
    // Each row's head keeps its document, for the checks and the source-document view.
    auto wierszyTypu = [&](Short lista, Short typ) {
        return host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodElemNagListy WHERE PEN_PONTyp = 7691 AND "
                                               "PEN_PONNumer = ? AND PEN_POELp = ? AND PEN_ObiTyp = ? AND PEN_ObiNumer > 0",
                                               {numer, lista, typ}));
    };
    EXPECT_EQ(wierszyTypu(1004, FS), 5);
    EXPECT_EQ(wierszyTypu(1004, FW), 2);
    EXPECT_EQ(wierszyTypu(1009, FW), 0);
    EXPECT_EQ(wierszyTypu(1009, SAD), 1);

    // The declaration part in whole złoty, its totals, and the control sums to the grosz.
    const std::pair<Long, const char*> pola[] = {
        {510, "100"}, {511, "800"}, {512, ""}, {513, "300"}, {515, "200"}, {516, "10"}, {517, "500"}, {518, "40"},
        {519, "1100"}, {520, "253"}, {521, "700"}, {522, "400"}, {523, "1000"}, {524, "230"}, {529, "200"}, {530, "46"},
        {531, ""}, {532, ""}, {537, "5300"}, {538, "579"}, {540, "2000"}, {541, "460"}, {542, "1101"}, {543, "253"},
        {548, "713"}, {551, "0"}, {553, "134"}, {562, "134"}, {1006, "7"}, {1007, "579"}, {1011, "2"}, {1012, "712.53"},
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
    // The supplier's side of art. 17 ust. 1 pkt 7 and 8 is no buyer's supply of pkt 5 (K_31).
    EXPECT_NE(xml.find("<K_11>800</K_11>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("<K_31>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("<DowodZakupu>FW-2/03/2027</DowodZakupu>"), std::string::npos);
}

// One register line of each kind, each in a month of its own, next to the VAT-7 (20) of that
// month: its K_ columns (sales row; purchase row), and the declaration part box by box.
TEST_F(RejestrJPKTest, EachKindOfRegisterLineHasTheColumnsOfItsVat7Box) {
    struct Przypadek {
        const char* opis;
        Short typ;
        Byte expo;
        Linia linia;
        const char* sprzedaz;            // K_ cells of the sales row, "" none
        const char* zakup = "";          // of the purchase row
        const char* poprawka = nullptr;  // SQL run on the written register; @N@ the document's number
        Short trnTyp = 1;
    };
    const char* korekta = "UPDATE HYK.TraNag SET TrN_VatKorekta = 1 WHERE TrN_GIDNumer = @N@";
    const char* korektaOdliczenia = "UPDATE HYK.TraNag SET TrN_KorektaOdlicz = 1 WHERE TrN_GIDNumer = @N@";
    const Przypadek przypadki[] = {
        // Deduction by the sales structure first: the structure of the year before is 96 %.
        {"fixed assets, by the structure", FZ, 1, {"1000.00", "23", 3, 3}, "", "K_40=1000 K_41=220.8"},
        {"other purchase, by the structure", FZ, 1, {"1000.00", "23", 1, 3}, "", "K_42=1000 K_43=220.8"},
        {"exempt at home", FS, 1, {"1000.00", "zw", 1, 0}, "K_10=1000"},
        {"0 % at home", FS, 1, {"1000.00", "0", 1, 0}, "K_13=1000"},
        {"5 % at home", FS, 1, {"1000.00", "5", 1, 0}, "K_15=1000 K_16=50"},
        {"8 % at home", FS, 1, {"1000.00", "8", 5, 0}, "K_17=1000 K_18=80"},
        {"23 % at home", FS, 1, {"1000.00", "23", 1, 0}, "K_19=1000 K_20=230"},
        {"not subject at home: in no box", FS, 1, {"1000.00", "np", 1, 0}, ""},
        {"export of goods", FS, 2, {"1000.00", "0", 1, 0}, "K_22=1000"},
        {"intra-EU supply of goods", FS, 6, {"1000.00", "0", 1, 0}, "K_21=1000"},
        {"intra-EU supply, triangular", FS, 8, {"1000.00", "0", 1, 0}, "K_21=1000"},
        {"intra-EU services", FS, 6, {"1000.00", "np", 5, 0}, "K_11=1000"},
        {"intra-EU services of art. 100 ust. 1 pkt 4", FS, 6, {"1000.00", "np", 8, 0}, "K_11=1000 K_12=1000"},
        {"services abroad of art. 100 ust. 1 pkt 4", FS, 21, {"1000.00", "np", 8, 0}, "K_11=1000 K_12=1000"},
        {"supply abroad", FS, 21, {"1000.00", "np", 1, 0}, "K_11=1000"},
        {"buyer is the taxpayer, supplier's side", FS, 20, {"1000.00", "np", 1, 0}, "K_11=1000"},
        {"tax free of art. 129", FS, 22, {"1000.00", "0", 1, 0}, "K_13=1000 K_14=1000"},
        {"ExpoNorm 23", FS, 23, {"1000.00", "np", 1, 0}, "K_11=1000"},
        {"intra-EU acquisition of goods", FW, 10, {"1000.00", "23", 1, 0}, "K_23=1000 K_24=230"},
        {"intra-EU acquisition of a means of transport", FW, 10, {"1000.00", "23", 6, 0}, "K_23=1000 K_24=230 K_35=230"},
        {"intra-EU acquisition of fuel", FW, 10, {"1000.00", "23", 7, 0}, "K_23=1000 K_24=230 K_36=230"},
        {"import of services", FW, 11, {"1000.00", "23", 5, 0}, "K_27=1000 K_28=230"},
        {"import of services of art. 28b", FW, 11, {"1000.00", "23", 8, 0}, "K_29=1000 K_30=230"},
        {"import of goods of art. 33a", FW, 14, {"1000.00", "23", 1, 0}, "K_25=1000 K_26=230"},
        {"buyer is the taxpayer of art. 17 ust. 1 pkt 5", FW, 24, {"1000.00", "23", 1, 0}, "K_31=1000 K_32=230"},
        {"tax on the stock-taking", FW, 1, {"1000.00", "23", 1, 0}, "K_33=230", "",
         "UPDATE HYK.TraVat SET TrV_VatNalOd = 1 WHERE TrV_GIDNumer = @N@"},
        {"refund of cash registers", FW, 1, {"1000.00", "23", 1, 0}, "K_34=230", "",
         "UPDATE HYK.TraVat SET TrV_VatNalOd = 2 WHERE TrV_GIDNumer = @N@"},
        {"correction at 23 %", FSK, 1, {"-500.00", "23", 1, 0}, "K_19=-500 K_20=-115", "", korekta},
        {"correction of an export", FSK, 2, {"-400.00", "0", 1, 0}, "K_22=-400", "", korekta},
        {"purchase of goods", FZ, 1, {"1000.00", "23", 1, 1}, "", "K_42=1000 K_43=230"},
        {"purchase of services", FZ, 1, {"1000.00", "8", 5, 1}, "", "K_42=1000 K_43=80"},
        {"purchase of fixed assets", FZ, 1, {"1000.00", "23", 3, 1}, "", "K_40=1000 K_41=230"},
        {"purchase of a means of transport", FZ, 1, {"1000.00", "23", 6, 1}, "", "K_40=1000 K_41=230"},
        {"purchase not deducted", FZ, 1, {"1000.00", "23", 1, 2}, ""},
        {"exempt purchase", FZ, 1, {"1000.00", "zw", 1, 1}, ""},
        {"the supplier's invoice of an intra-EU acquisition", FZ, 10, {"1000.00", "23", 1, 1}, "", "K_42=1000 K_43=230"},
        {"purchase of a triangular acquisition", FZ, 8, {"1000.00", "23", 1, 1}, "K_23=1000 K_24=230",
         "K_42=1000 K_43=230"},
        {"import through customs", SAD, 2, {"1000.00", "23", 1, 1}, "", "K_42=1000 K_43=230"},
        {"correction of the deduction, fixed assets", FZK, 1, {"1000.00", "23", 3, 1}, "", "K_44=230", korektaOdliczenia},
        {"correction of the deduction, other", FZK, 1, {"1000.00", "23", 1, 1}, "", "K_45=230", korektaOdliczenia},
        {"unpaid purchase, art. 89b ust. 1", FZ, 1, {"-1000.00", "23", 1, 1}, "", "K_46=-230", nullptr, 34},
        {"paid after all, art. 89b ust. 4", FZ, 1, {"1000.00", "23", 1, 1}, "", "K_47=230", nullptr, 34},
    };
    // The year before the cases: taxed sales of 9600 and exempt of 400, a structure of 96 %. The
    // cases take the months of 2021 on, years that the file's schema takes and the sample's register
    // leaves free.
    constexpr int Rok0 = 2020;
    host::db::execRaw(rejestrVat({{"R", FS, 2, 6, 10, 0, 1, "", nullptr, Platnosc::Brak,
                                   {{"9600.00", "23", 1, 0}, {"400.00", "zw", 1, 0}}}},
                                 Rok0, 790000));
    int i = 0;
    for (const auto& c : przypadki) {
        const Short rok = Short(Rok0 + 1 + i / 12), miesiac = Short(1 + i % 12);
        const Long pierwszy = 800000 + 10 * i++;
        const bool zakup = c.typ == FZ || c.typ == FZK || c.typ == SAD;
        const Long knt = c.expo == 1 || c.expo == 20 || c.expo == 24 ? (zakup ? 4 : 2) : c.expo == 2 ? 10 : 6;
        Dokument d{"D", c.typ, knt, miesiac, 10, 0, c.expo, zakup ? "OBCY/1" : "", nullptr, Platnosc::Brak, {c.linia},
                   Byte(c.typ == FW ? 0 : 1), c.trnTyp};
        host::db::execRaw(rejestrVat({d}, rok, pierwszy));
        if (c.poprawka)
            host::db::execRaw(std::regex_replace(std::string(c.poprawka), std::regex("@N@"), std::to_string(pierwszy + 1)));
        Vat7 v;
        ASSERT_TRUE(vat7(rok, miesiac, v)) << c.opis << "\n" << wszystkieKomunikaty();
        Long numer = 0;
        ASSERT_TRUE(przelicz(miesiac, numer, rok, v.struktura)) << c.opis << "\n" << wszystkieKomunikaty();
        EXPECT_EQ(kolumnyK(numer, 1004), c.sprzedaz) << c.opis;
        EXPECT_EQ(kolumnyK(numer, 1009), c.zakup) << c.opis;
        zgodnosc(numer, rok, v, c.opis);
    }
}

// On the database of `hyk demo` the JPK_V7M and the VAT-7 (20) of every month of its register
// reconcile box by box. September 2026 holds the supply to Eltech for which the buyer is the
// taxpayer; October 2026 the services of art. 100 ust. 1 pkt 4 and an intra-EU acquisition, whose
// input comes with the supplier's invoice RE-2026-10-4410 while the internal document FW-3/10/2026
// counts on the sales side only.
TEST_F(RejestrJPKTest, TheDeclarationPartEqualsTheVat7OfTheSameMonth) {
    std::string demo;
    ASSERT_TRUE(bazaDemo(demo)) << demo;
    std::vector<std::pair<Short, Short>> miesiace;
    host::db::runSqlParams("SELECT DISTINCT TSV_DeklRok, TSV_DeklMiesiac FROM HYK.TraSVat WHERE TSV_Rozliczac = 1 ORDER BY 1, 2",
                           {}, [&](const std::vector<host::Value>& r) {
                               miesiace.emplace_back(Short(host::valueInt(r[0])), Short(host::valueInt(r[1])));
                           });
    // The sample's half year and the older years' registers of the demo's steps.
    ASSERT_GT(miesiace.size(), 24u) << demo;
    std::map<std::pair<Short, Short>, Long> pliki;
    for (auto [rok, miesiac] : miesiace) {
        const std::string okres = std::to_string(miesiac) + "/" + std::to_string(rok);
        Vat7 v;
        ASSERT_TRUE(vat7(rok, miesiac, v)) << okres << "\n" << wszystkieKomunikaty();
        Long numer = 0;
        ASSERT_TRUE(przelicz(miesiac, numer, rok, v.struktura)) << okres << "\n" << wszystkieKomunikaty();
        zgodnosc(numer, rok, v, okres);
        pliki[{rok, miesiac}] = numer;
    }
    const Long wrzesien = pliki.at({2026, 9}), pazdziernik = pliki.at({2026, 10});
    EXPECT_EQ(pole(wrzesien, 511), "4500");
    EXPECT_EQ(pole(wrzesien, 531), "");
    EXPECT_EQ(pole(pazdziernik, 511), "6400");
    EXPECT_EQ(pole(pazdziernik, 512), "6400");
    EXPECT_EQ(pole(pazdziernik, 542), "17150");
    EXPECT_EQ(wiersze(pazdziernik, 1009, "DowodZakupu").count("FW-3/10/2026"), 0u);
}

// The creditor's bad-debt correction the module generates from the demo's VAT-ZD attachment of
// November 2026 (KZDS-1/11/2026, all amounts negative): its sales row carries the mark of art. 89a
// ust. 1 and 4 (KorektaPodstawyOpodt), written after TypDokumentu as the schema orders it, and no
// other row does; the file is valid.
TEST_F(RejestrJPKTest, TheCreditorsBadDebtCorrectionIsMarked) {
    std::string demo;
    ASSERT_TRUE(bazaDemo(demo)) << demo;
    using Generuj = Short(Long, Short, Long, const std::string&, Byte, Byte);
    ASSERT_EQ(host::bind<Generuj>("VAT7_ZD_GENERUJDOKHANDLOWE")(9019, 0, host::dayNumber(2026, 11, 30), "SPRZ", 0, 0), 0)
        << wszystkieKomunikaty();
    Vat7 v;
    ASSERT_TRUE(vat7(2026, 11, v)) << wszystkieKomunikaty();
    Long numer = 0;
    ASSERT_TRUE(przelicz(11, numer, 2026, v.struktura)) << wszystkieKomunikaty();
    const auto sprzedaz = wiersze(numer, 1004, "DowodSprzedazy");
    ASSERT_TRUE(sprzedaz.count("KZDS-1/11/2026")) << kolumnyK(numer, 1004);
    for (const auto& [dowod, tekst] : sprzedaz)
        EXPECT_EQ(tekst.find("KorektaPodstawyOpodt=1") != std::string::npos, dowod == "KZDS-1/11/2026")
            << dowod << ": " << tekst;
    const fs::path plik = dir / "v7m.xml";
    ASSERT_EQ(JPKGeneracjaXML(numer, 0, plik.string()), 0) << wszystkieKomunikaty();
    const std::string tekst = czytajPlik(plik);
    const auto wiersz = tekst.find("<DowodSprzedazy>KZDS-1/11/2026</DowodSprzedazy>");
    ASSERT_NE(wiersz, std::string::npos);
    const auto koniec = tekst.find("</SprzedazWiersz>", wiersz);
    const auto znacznik = tekst.find("<KorektaPodstawyOpodt>1</KorektaPodstawyOpodt>", wiersz);
    EXPECT_LT(znacznik, koniec);
    EXPECT_LT(tekst.find("</DataSprzedazy>", wiersz), znacznik);
    EXPECT_LT(znacznik, tekst.find("<K_", wiersz));
    std::size_t znacznikow = 0;
    for (auto i = tekst.find("<KorektaPodstawyOpodt>"); i != std::string::npos; i = tekst.find("<KorektaPodstawyOpodt>", i + 1))
        ++znacznikow;
    EXPECT_EQ(znacznikow, 1u);
    if (std::system("command -v xmllint >/dev/null 2>&1") == 0) {
        const std::string cmd = "XML_CATALOG_FILES='" + (eksport_test::Zrodla / "xsd/catalog.xml").string() +
                                "' xmllint --noout --nonet --catalogs --schema '" +
                                (eksport_test::Zrodla / "xsd/crd.gov.pl/wzor/2020/05/08/9393/schemat.xsd").string() + "' '" +
                                plik.string() + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
}

// A line that no column takes (the buyer's side of a supply for which the buyer is the taxpayer,
// boxes 34 and 35 of the VAT-7 (20), which this schema does not have) stops the list's fill with a
// message naming its document; no row is stored.
TEST_F(RejestrJPKTest, ALineThatNoColumnTakesStopsTheFillAndNamesItsDocument) {
    const std::vector<Dokument> dokumenty = {
        {"S1", FS, 2, 4, 2, 0, 1, "", nullptr, Platnosc::Brak, {{"100.00", "23", 1, 0}}},
        {"W1", FW, 3, 4, 3, 0, 20, "", nullptr, Platnosc::Brak, {{"500.00", "23", 1, 0}}, 0},
    };
    host::db::execRaw(rejestrVat(dokumenty, Rok, 710000));
    Long numer = 0;
    przelicz(4, numer);
    const std::string k = wszystkieKomunikaty();
    EXPECT_NE(k.find("Dokument FW-1/04/2027: pozycja bez kolumny JPK_V7M"), std::string::npos) << k;
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodElemNagListy WHERE PEN_PONNumer = ? AND "
                                              "PEN_POELp = 1004",
                                              {numer})),
              0);
}

// The shipped definition carries the checksum of its formulas, so the editor draws it without the
// warning of an unauthorised definition; a change of the SQL file without a new checksum fails here.
TEST_F(RejestrJPKTest, TheShippedDefinitionIsSigned) {
    for (const Long id : {606, 607}) {
        SCOPED_TRACE(id);
        auto& n = host::db::buf<DefPodNag>();
        n = DefPodNag{};
        n.ID = id;
        ASSERT_EQ(host::db::GET<DefPodNag>(), 0);
        EXPECT_EQ(host::CLIP(n.SumaKontrolna), PodpisDefinicji(n));
    }
}

}  // namespace
