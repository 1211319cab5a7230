#include "engine/vatxml/Bramka.h"
#include "engine/vatxml/Zestawienia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "engine/vatxml/eksport_fixture.h"
#include "host/com/xsd.h"
#include "host/svc/config.h"
#include "host/svc/diagnostics.h"
#include "host/test/ui_script.h"

namespace {

using namespace vatxml;
using namespace vatxml::test;

class ZestawieniaTest : public DokumentyTest {
protected:
    // A VAT-UE (kind 17, monthly) or VAT-UEK (kind 18) organisation with an office code.
    void podstawa(Long numer, Short typ, Short wersja, Short rok = 2026, Short okres = 3, Short typPodatku = 0) {
        const bool uek = typ == typ::VATUEK;
        deklaracja(numer, typ, wersja, rok, okres, typPodatku ? typPodatku : (uek ? 18 : 17));
        const Short p = uek ? 1 : 0;
        wiersz(numer, 1, "", "5260001246");
        wiersz(numer, Short(7 + p), "", "1");
        wiersz(numer, Short(8 + p), "", "Firma");
        wiersz(numer, Short(9 + p), "", "Polska");
        wiersz(numer, 55, "", "1471");
    }
    // The adres fields the oldest versions require.
    void adres(Long numer, Short typ) {
        const Short p = typ == typ::VATUEK ? 1 : 0;
        const char* pola[] = {"Mazowieckie", "Warszawa", "Warszawa", "Prosta", "1", "", "Warszawa", "00-001", "Warszawa"};
        for (Short i = 0; i < 9; ++i)
            if (*pola[i]) wiersz(numer, Short(10 + p + i), "", pola[i]);
    }
    static std::string pozycje(const std::string& t) {
        const auto a = t.find("<PozycjeSzczegolowe");
        const auto b = t.find("</PozycjeSzczegolowe>");
        if (a == std::string::npos || t.find("<PozycjeSzczegolowe/>") != std::string::npos) return {};
        return b == std::string::npos ? t.substr(a) : t.substr(a, b - a);
    }
    static std::size_t ile(const std::string& t, const std::string& co) {
        std::size_t n = 0;
        for (auto p = t.find(co); p != std::string::npos; p = t.find(co, p + 1)) ++n;
        return n;
    }
};

Transakcja tr(const char* kraj, const char* nip, const char* kwota, Long troj = 0, Long jest = 0) {
    return {kraj, nip, *Decimal::parse(kwota), troj, jest};
}

// The complete files of the newest forms, written by hand: text and file alike, parsed back and
// typed by the official 2020/03/11 common types through the test-only schema.
TEST_F(ZestawieniaTest, CompleteFilesOfVatUe5AndVatUek5) {
    Folder f;
    struct { const char* sql; Long numer; const char* oczekiwany; const char* plik; const char* ns; } przypadki[] = {
        {"vatue_5.sql", 930, "VATUE_5.xml", "VATUE_2026_Miesiac_03.xml", "http://crd.gov.pl/wzor/2020/07/03/9690/"},
        {"vatuek_5.sql", 940, "VATUEK_5.xml", "VATUEK_2026_Miesiac_01.xml", "http://crd.gov.pl/wzor/2020/07/03/9689/"},
    };
    for (auto& c : przypadki) {
        zaladuj(c.sql);
        sprawdzPlik(c.numer, c.oczekiwany, f.sciezka, c.plik, c.ns, "VATUE_5_typy.xsd");
    }
    // The call-off stock writers leave their traces.
    const auto slady = host::svc::diagnosticTrace();
    EXPECT_NE(std::find(slady.begin(), slady.end(), "Gr4 x2"), slady.end());
    EXPECT_NE(std::find(slady.begin(), slady.end(), "records(qCallOfStock)= 2"), slady.end());
}

// The typed check is a real one: a bad office code and a fractional amount are rejected.
TEST_F(ZestawieniaTest, TypedCheckRejectsBadValues) {
    Folder f;
    zaladuj("vatue_5.sql");
    wiersz(930, 55, "", "0201");   // refused by the export, so the check runs on the document itself
    const std::string x = dokument(930, DokumentVATUE);
    ASSERT_FALSE(x.empty());
    std::string t = host::SSTRINGREPLACE(x, "<P_Dc>100</P_Dc>", "<P_Dc>100.4</P_Dc>");
    auto typy = host::com::validateXsd(t, schematTypow(f.sciezka, "http://crd.gov.pl/wzor/2020/07/03/9690/",
                                                       "VATUE_5_typy.xsd").string(), Katalog);
    EXPECT_FALSE(typy.ok);
    EXPECT_NE(typy.text().find("KodUrzedu"), std::string::npos) << typy.text();
    EXPECT_NE(typy.text().find("P_Dc"), std::string::npos) << typy.text();
}

TEST(SumujPozycjeTest, SumsPerContractorCountryAndFlag) {
    std::vector<SumaTransakcji> cel{{9, "X", "X", Decimal(1), 0}};
    SumujPozycje({tr("DE", "1", "1000.40"), tr("CZ", "2", "5"), tr("DE", "1", "2000.30"), tr("DE", "1", "7", 1),
                  tr("AT", "3", "10"), tr("AT", "3", "-10"), tr("PL", "4", "0.40")},
                 cel);
    ASSERT_EQ(cel.size(), 4u);   // AT cancels out; 0.40 stays (the unrounded sum is not 0)
    EXPECT_EQ(cel[0].KRAJ, "CZ");
    EXPECT_EQ(cel[0].IDGRUPYNIP, 2);
    EXPECT_EQ(cel[1].KRAJ, "DE");
    EXPECT_EQ(cel[1].TROJSTRONNE, 0);
    EXPECT_EQ(cel[1].WARTOSC.toPlainString(), "3000.7");
    EXPECT_EQ(cel[1].IDGRUPYNIP, 1);
    EXPECT_EQ(cel[2].TROJSTRONNE, 1);
    EXPECT_EQ(cel[3].KRAJ, "PL");
    SumujPozycje({}, cel);
    EXPECT_TRUE(cel.empty());
}

// The merge of the documented edge cases; each case lists the resulting rows as text.
TEST(ParujKorektyTest, EdgeCases) {
    auto tekst = [](const std::vector<ParaKorekty>& l) {
        std::string s;
        for (const auto& p : l)
            s += p.KRAJB + "/" + p.NIPB + "/" + p.WARTOSCB.toPlainString() + "/" + std::to_string(p.TROJSTRONNEB) + " > " +
                 p.KRAJJ + "/" + p.NIPJ + "/" + p.WARTOSCJ.toPlainString() + "/" + std::to_string(p.TROJSTRONNEJ) + "; ";
        return s;
    };
    struct { const char* opis; std::vector<Transakcja> wiersze; const char* oczekiwane; } przypadki[] = {
        {"two amount-only pairs of X", {tr("DE", "X", "100"), tr("DE", "X", "150"), tr("DE", "X", "100"), tr("DE", "X", "150")},
         "DE/X/200/0 > DE/X/300/0; "},
        {"X replaced by Y", {tr("DE", "X", "100"), tr("CZ", "Y", "120")}, "DE/X/100/0 > CZ/Y/120/0; "},
        {"Y added, later Y removed: one row Y/Y",
         {tr("", "", "0"), tr("DE", "Y", "50"), tr("DE", "Y", "50"), tr("", "", "0")}, "DE/Y/50/0 > DE/Y/50/0; "},
        {"odd row dropped", {tr("DE", "X", "1"), tr("DE", "X", "2"), tr("CZ", "Z", "3")}, "DE/X/1/0 > DE/X/2/0; "},
        {"triangular flag apart",
         {tr("DE", "X", "1"), tr("DE", "X", "2"), tr("DE", "X", "3", 1), tr("DE", "X", "4", 1)},
         "DE/X/1/0 > DE/X/2/0; DE/X/3/1 > DE/X/4/1; "},
        {"removed contractor sorts first",
         {tr("AT", "A", "5"), tr("AT", "A", "6"), tr("FR", "F", "7"), tr("", "", "0")},
         "FR/F/7/0 > //0/0; AT/A/5/0 > AT/A/6/0; "},
        {"blanks around the identity are ignored",
         {tr(" DE", "X ", "1"), tr("DE", " X", "2")}, " DE/X /1/0 > DE/ X/2/0; "},
        {"a change merged into the row showing the contractor after",
         {tr("DE", "X", "10"), tr("DE", "X", "20"), tr("CZ", "Z", "5"), tr("DE", "X", "7")},
         "CZ/Z/5/0 > //0/0; DE/X/10/0 > DE/X/27/0; "},
    };
    for (const auto& c : przypadki) {
        std::vector<ParaKorekty> cel;
        ParujKorekty(c.wiersze, cel);
        EXPECT_EQ(tekst(cel), c.oczekiwane) << c.opis;
    }
}

// The odd last row is reported, not silently lost.
TEST_F(ZestawieniaTest, OddRowIsReportedAsAWarning) {
    podstawa(950, typ::VATUEK, 6, 2026, 3);
    wiersz(950, 1001, "DE", "1", "10");
    wiersz(950, 1002, "DE", "1", "20");
    wiersz(950, 1003, "CZ", "77", "30");
    host::SystemLogClass log;
    EXPECT_NE(tekst(950, log), "");
    const auto ostrz = host::svc::linesOfKind(log.root(), host::LogOstrzezenie);
    ASSERT_EQ(ostrz.size(), 1u);
    EXPECT_EQ(ostrz[0], "Pominięto ostatni wiersz sekcji dostaw bez wiersza po korekcie: kraj CZ, numer VAT 77.");
}

// Root, header and closing element of every internal version of both kinds.
TEST_F(ZestawieniaTest, VersionsCaseTable) {
    const std::string wzor = "http://crd.gov.pl/wzor/", stary = "http://e-deklaracje.mf.gov.pl/Repozytorium/Deklaracje/VAT/";
    const std::string xsi = "http://www.w3.org/2001/XMLSchema-instance";
    auto nowy = [&](const std::string& ns, const char* typy) {
        return "<Deklaracja xmlns:xsd=\"" + xsi + "\" xmlns=\"" + wzor + ns + "\" xsd:schemaLocation=\"" + wzor + ns + " " +
               wzor + ns + "schemat.xsd\" xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/" + typy +
               "/eD/DefinicjeTypy/\">";
    };
    auto dwa = [&](const std::string& ns) {
        return "<Deklaracja xmlns:xsi=\"" + xsi + "\" xmlns=\"" + wzor + ns + "\" xsi:schemaLocation=\"" + wzor + ns + " " +
               wzor + ns + "schemat.xsd\" xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/\">";
    };
    auto starySchemat = [&](const char* plik) {
        return "<Deklaracja xmlns:xsi=\"" + xsi + "\" xsi:noNamespaceSchemaLocation=\"" + stary + plik + "\">";
    };
    struct Przypadek {
        Short typ, wersja, rok, okres, typPodatku;
        std::string korzen1, korzen0;   // mode 1, mode 0
        std::string naglowek;           // KodFormularza to KodUrzedu, one line each
        const char* zamkniecie;
        const char* podmiot;            // the first element of Podmiot1
    };
    const std::string org = "<OsobaNiefizyczna>", etdOrg = "<etd:OsobaNiefizyczna>";
    const Przypadek przypadki[] = {
        {typ::VATUE, 1, 2010, 2, 11, "<Deklaracja>", starySchemat("VAT-UE(1)_v2-0.xsd"),
         "<KodFormularza kodSystemowy=\"VAT-UE(1)\">VAT-UE</KodFormularza><WariantFormularza>1</WariantFormularza><Rok>2010</Rok><CelZlozenia>1</CelZlozenia><Kwartal>2</Kwartal><KodUrzedu>1471</KodUrzedu>",
         "<Oswiadczenie>Oświadczam", "<OsobaNiefizyczna>"},
        {typ::VATUE, 2, 2011, 3, 11, "<Deklaracja>", starySchemat("VAT-UE(2)_v1-0.xsd"),
         "<KodFormularza kodSystemowy=\"VAT-UE (2)\">VAT-UE</KodFormularza><WariantFormularza>2</WariantFormularza><Rok>2011</Rok><Kwartal>3</Kwartal><CelZlozenia>1</CelZlozenia><KodUrzedu>1471</KodUrzedu>",
         "<Oswiadczenie>Oświadczam", "<OsobaNiefizyczna>"},
        {typ::VATUE, 2, 2011, 4, 11, dwa("2011/10/25/690/"), dwa("2011/10/25/690/"),
         "<KodFormularza kodSystemowy=\"VAT-UE (2)\" wersjaSchemy=\"1-1E\">VAT-UE</KodFormularza><WariantFormularza>2</WariantFormularza><Rok>2011</Rok><Kwartal>4</Kwartal><CelZlozenia>1</CelZlozenia><KodUrzedu>1471</KodUrzedu>",
         "<Oswiadczenie>Oświadczam", "<etd:OsobaNiefizyczna>"},
        {typ::VATUE, 2, 2011, 9, 17, "<Deklaracja>", starySchemat("VAT-UE(2)_v1-0.xsd"), "<Miesiac>9</Miesiac>",
         "<Oswiadczenie>", "<OsobaNiefizyczna>"},
        {typ::VATUE, 2, 2011, 10, 17, dwa("2011/10/25/690/"), dwa("2011/10/25/690/"), "<Miesiac>10</Miesiac>",
         "<Oswiadczenie>", "<etd:OsobaNiefizyczna>"},
        {typ::VATUE, 3, 2013, 3, 17, nowy("2013/06/18/1215/", "2011/06/21"), nowy("2013/06/18/1215/", "2011/06/21"),
         "<KodFormularza kodSystemowy=\"VAT-UE (3)\" wersjaSchemy=\"1-0E\">VAT-UE</KodFormularza><WariantFormularza>3</WariantFormularza>",
         "<Pouczenie>Za podanie nieprawdy", "<etd:OsobaNiefizyczna>"},
        {typ::VATUE, 4, 2014, 3, 17, nowy("2013/06/18/1215/", "2011/06/21"), "", "<WariantFormularza>3</WariantFormularza>",
         "<Pouczenie>Za podanie", "<etd:OsobaNiefizyczna>"},
        {typ::VATUE, 5, 2015, 3, 17, nowy("2013/06/18/1215/", "2011/06/21"), "",
         "<KodFormularza kodSystemowy=\"VAT-UE (3)\" wersjaSchemy=\"1-0E\">VAT-UE</KodFormularza><WariantFormularza>3</WariantFormularza>",
         "<Pouczenie>Za podanie", "<etd:OsobaNiefizyczna>"},
        {typ::VATUE, 6, 2017, 3, 17, nowy("2017/01/11/3846/", "2016/01/25"), "",
         "<KodFormularza kodSystemowy=\"VAT-UE (4)\" wersjaSchemy=\"1-0E\">VAT-UE</KodFormularza><WariantFormularza>4</WariantFormularza>",
         "<Pouczenie>1</Pouczenie>", "<etd:OsobaNiefizyczna>"},
        {typ::VATUE, 7, 2026, 3, 17, nowy("2020/07/03/9690/", "2020/03/11"), "",
         "<KodFormularza kodSystemowy=\"VAT-UE (5)\" wersjaSchemy=\"1-0E\">VAT-UE</KodFormularza><WariantFormularza>5</WariantFormularza><Rok>2026</Rok><Miesiac>3</Miesiac><CelZlozenia>1</CelZlozenia><KodUrzedu>1471</KodUrzedu>",
         "<Pouczenie>1</Pouczenie>", "<etd:OsobaNiefizyczna>"},
        {typ::VATUE, 8, 2026, 3, 17, "<Deklaracja>", starySchemat("VAT-UE(1)_v2-0.xsd"),
         "<KodFormularza kodSystemowy=\"VAT-UE(1)\">VAT-UE</KodFormularza><WariantFormularza>8</WariantFormularza><Rok>2026</Rok><CelZlozenia>1</CelZlozenia><Miesiac>3</Miesiac>",
         "<Oswiadczenie>", "<OsobaNiefizyczna>"},
        {typ::VATUEK, 1, 2010, 2, 14, "<Deklaracja>", starySchemat("VAT-UE(1)_v2-0.xsd"),
         "<KodFormularza kodSystemowy=\"VATUEK(1)\">VAT-UEK</KodFormularza><WariantFormularza>1</WariantFormularza><Rok>2010</Rok><Kwartal>2</Kwartal><KodUrzedu>1471</KodUrzedu>",
         "<Oswiadczenie>", "<OsobaNiefizyczna>"},
        {typ::VATUEK, 1, 2011, 4, 14, "<Deklaracja>", "", "<Kwartal>4</Kwartal><CelZlozenia>1</CelZlozenia>",
         "<Oswiadczenie>", "<OsobaNiefizyczna>"},
        {typ::VATUEK, 2, 2011, 9, 18, "<Deklaracja>", starySchemat("VAT-UE(2)_v1-0.xsd"),
         "<KodFormularza kodSystemowy=\"VATUEK (2)\">VAT-UEK</KodFormularza><WariantFormularza>2</WariantFormularza><Rok>2011</Rok><Miesiac>9</Miesiac><KodUrzedu>",
         "<Oswiadczenie>", "<OsobaNiefizyczna>"},
        {typ::VATUEK, 2, 2011, 10, 18, dwa("2011/10/19/687/"), "",
         "<KodFormularza kodSystemowy=\"VATUEK (2)\" wersjaSchemy=\"1-1E\">VAT-UEK</KodFormularza><WariantFormularza>2</WariantFormularza><Rok>2011</Rok><Miesiac>10</Miesiac><CelZlozenia>1</CelZlozenia>",
         "<Oswiadczenie>", "<etd:OsobaNiefizyczna>"},
        {typ::VATUEK, 4, 2014, 1, 14, nowy("2013/06/18/1214/", "2011/06/21"), "",
         "<KodFormularza kodSystemowy=\"VATUEK (3)\" wersjaSchemy=\"1-0E\">VAT-UEK</KodFormularza>", "<Pouczenie>Za podanie",
         "<etd:OsobaNiefizyczna>"},
        {typ::VATUEK, 6, 2018, 1, 18, nowy("2017/01/11/3845/", "2016/01/25"), "", "<WariantFormularza>4</WariantFormularza>",
         "<Pouczenie>1</Pouczenie>", "<etd:OsobaNiefizyczna>"},
        {typ::VATUEK, 7, 2026, 1, 18, nowy("2020/07/03/9689/", "2020/03/11"), "",
         "<KodFormularza kodSystemowy=\"VATUEK (5)\" wersjaSchemy=\"1-0E\">VAT-UEK</KodFormularza>", "<Pouczenie>1</Pouczenie>",
         "<etd:OsobaNiefizyczna>"},
    };
    Long numer = 2000;
    Folder f;
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", f.sciezka.string());
    for (const auto& c : przypadki) {
        podstawa(++numer, c.typ, c.wersja, c.rok, c.okres, c.typPodatku);
        adres(numer, c.typ);
        const std::string opis = std::to_string(c.typ) + " v" + std::to_string(c.wersja) + " " + std::to_string(c.rok) +
                                 "/" + std::to_string(c.okres);
        host::SystemLogClass log;
        const std::string t = tekst(numer, log);
        ASSERT_NE(t, "") << opis << "\n" << host::svc::renderLog(log);
        std::string bezWciec = host::SSTRINGREPLACE(host::SSTRINGREPLACE(t, "\n", ""), "  ", "");
        EXPECT_NE(t.find(c.korzen1), std::string::npos) << opis << "\n" << t;
        EXPECT_NE(bezWciec.find(c.naglowek), std::string::npos) << opis << "\n" << t;
        EXPECT_NE(t.find(c.zamkniecie), std::string::npos) << opis;
        EXPECT_NE(t.find("<Podmiot1 rola=\"Podatnik\">\n    " + std::string(c.podmiot)), std::string::npos) << opis << "\n" << t;
        auto parsed = host::com::parseXml(t);
        EXPECT_TRUE(parsed.ok) << opis << parsed.text();
        schematFormularza(t, opis);
        if (!c.korzen0.empty()) {
            host::test::UiScript s;
            const std::string plik = (f.sciezka / ("v" + std::to_string(numer) + ".xml")).string();
            s.file(plik);
            ASSERT_EQ(EKSPORTXMLVAT7(numer, 0, nullptr, &log), "OK") << opis;
            EXPECT_NE(czytaj(plik).find(c.korzen0), std::string::npos) << opis << "\n" << czytaj(plik);
        }
    }
}

// Header rules: year floors, the no-rounding refusal, a blank or bad office, REGON, country.
TEST_F(ZestawieniaTest, HeaderSubjectAndChecks) {
    // The writer's own rules: a year below its version's floor is written with its line; the gate
    // then refuses that file (GateRefusesMutationsOfEverySummarySchema).
    const BramkaOtwarta otwarta;
    struct Przypadek {
        const char* opis;
        Short typ, wersja, rok;
        std::vector<std::tuple<Short, std::string, std::string>> wiersze;   // item, text, amount
        bool wynik;                       // a document comes back
        std::vector<std::string> linie;   // error lines before the closing one
        const char* zawiera = nullptr;
    };
    const std::string E1 = "Eksport deklaracji nie jest możliwy. Kwoty na deklaracji nie są zaokrąglone.|0";
    const Przypadek przypadki[] = {
        {"UE 7 for 2019", typ::VATUE, 7, 2019, {}, true, {"Nie można utworzyć pliku dla deklaracji sprzed 2020 roku."}},
        {"UE 6 for 2016", typ::VATUE, 6, 2016, {}, true, {"Nie można utworzyć pliku dla deklaracji sprzed 2017 roku."}},
        {"UE 3 for 2012", typ::VATUE, 3, 2012, {}, true, {"Nie można utworzyć pliku dla deklaracji sprzed 2013 roku."}},
        {"UE 7 unrounded", typ::VATUE, 7, 2026, {{171, "", "1"}}, false, {E1}},
        {"UE 5 unrounded", typ::VATUE, 5, 2015, {{171, "", "1"}}, false, {E1}},
        {"UE 4 unrounded: the flag is not read", typ::VATUE, 4, 2015, {{171, "", "1"}}, true, {}},
        {"UEK 6 with only 172", typ::VATUEK, 6, 2018, {{172, "", "1"}}, false, {E1}},
        {"UEK 5 with 171 (decision)", typ::VATUEK, 5, 2015, {{171, "", "1"}}, false, {E1}},
        {"blank office", typ::VATUE, 7, 2026, {{55, "", "0"}}, false,
         {"Nie dodano znacznika KodUrzedu. |0", "Błędny kod urzędu. Kod      jest nieprawidłowy."},
         "<Pouczenie>1</Pouczenie>"},
        {"bad office", typ::VATUE, 7, 2026, {{55, "9999", "0"}}, false, {"Błędny kod urzędu. Kod 9999 jest nieprawidłowy."}},
        {"REGON of 8 digits on 4", typ::VATUE, 4, 2015, {{56, "12345678", "0"}}, false, {"Nie dodano znacznika REGON. |0"}},
        {"REGON of 9 digits on 4", typ::VATUE, 4, 2015, {{56, " 123456789 ", "0"}}, true, {}, "<etd:REGON>123456789</etd:REGON>"},
        {"REGON never on 7", typ::VATUE, 7, 2026, {{56, "12345678", "0"}}, true, {}},
        {"unknown country on 2", typ::VATUE, 2, 2012, {{9, "Atlantyda", "0"}}, false,
         {"Nie dodano znacznika KodKraju. |0", "Błędny kod kraju. Kod " + std::string(30, ' ') + " jest nieprawidłowy."},
         "<etd:AdresZagr>"},
        {"unknown country on 3 is not checked", typ::VATUE, 3, 2013, {{9, "Atlantyda", "0"}}, true, {}},
        {"foreign address on 1", typ::VATUE, 1, 2010, {{9, "Niemcy", "0"}}, true, {},
         "<AdresZagr>\n        <KodKraju>DE</KodKraju>\n        <KodPocztowy>00-001</KodPocztowy>"},
        {"person without first name", typ::VATUE, 7, 2026, {{7, "2", "0"}, {52, "Nowak", "0"}, {54, "65519", "0"}}, false,
         {"Nie dodano znacznika ImiePierwsze. |0"}, "<etd:Nazwisko>Nowak</etd:Nazwisko>"},
        {"person without birth date", typ::VATUEK, 7, 2026, {{8, "2", "0"}, {52, "Nowak", "0"}, {53, "Jan", "0"}}, false,
         {"Nie dodano znacznika DataUrodzenia. |0"}},
    };
    Long numer = 2100;
    for (const auto& c : przypadki) {
        podstawa(++numer, c.typ, c.wersja, c.rok);
        adres(numer, c.typ);
        for (const auto& [lp, t, kw] : c.wiersze) wiersz(numer, lp, "", t, kw);
        host::SystemLogClass log;
        const std::string t = tekst(numer, log);
        EXPECT_EQ(!t.empty(), c.wynik) << c.opis << "\n" << host::svc::renderLog(log);
        auto b = bledy(log);
        if (!c.wynik) {
            ASSERT_FALSE(b.empty()) << c.opis;
            EXPECT_EQ(b.back(), "Plik xml nie został prawidłowo wygenerowany.") << c.opis;
            b.pop_back();
        }
        EXPECT_EQ(b, c.linie) << c.opis;
        if (c.zawiera) {
            const std::string x = dokument(numer, c.typ == typ::VATUE ? DokumentVATUE : DokumentVATUEK);
            EXPECT_NE(x.find(c.zawiera), std::string::npos) << c.opis << "\n" << x;
        }
    }
}

// The group writers on the documented edge cases, as the positions section's text.
TEST_F(ZestawieniaTest, GroupsCaseTable) {
    // The writer's layout case by case, with values no schema takes (a year past the form's, a
    // country code to escape): the gate is tried by the typed tables.
    const BramkaOtwarta otwarta;
    struct Przypadek {
        const char* opis;
        Short typ, wersja;
        std::vector<std::tuple<Short, std::string, std::string, std::string, std::string>> wiersze;   // item, Nazwa, Opis, L, M
        std::string oczekiwane;   // the section without blanks and line ends
    };
    auto g = [](const char* n, std::initializer_list<std::pair<const char*, const char*>> e) {
        std::string s = std::string("<") + n + ">";
        for (auto [a, b] : e) s += *b ? std::string("<") + a + ">" + b + "</" + a + ">" : std::string("<") + a + "/>";
        return s + "</" + n + ">";
    };
    const Przypadek przypadki[] = {
        {"UE 4: rows as read", typ::VATUE, 4, {{1000, "DE", "1", "1000.40", "0"}, {1001, "DE", "1", "2000.30", "0"}},
         g("Grupa1", {{"P_Da", "DE"}, {"P_Db", "1"}, {"P_Dc", "1000.4"}, {"P_Dd", "1"}}) +
             g("Grupa1", {{"P_Da", "DE"}, {"P_Db", "1"}, {"P_Dc", "2000.3"}, {"P_Dd", "1"}})},
        {"UE 6: sum 0 dropped, 0.40 written as 0", typ::VATUE, 6,
         {{1000, "DE", "1", "10", "0"}, {1001, "DE", "1", "-10", "0"}, {1002, "CZ", "2", "0.40", "0"}},
         g("Grupa1", {{"P_Da", "CZ"}, {"P_Db", "2"}, {"P_Dc", "0"}, {"P_Dd", "1"}})},
        {"UE 6: call-off stock range ignored", typ::VATUE, 6, {{16001, "DE1", "", "5", "0"}}, ""},
        {"UE 7: VAT number without blanks and hyphens, country as stored", typ::VATUE, 7,
         {{1001, "D&", "12-34 5", "1", "1"}}, g("Grupa1", {{"P_Da", "D&amp;"}, {"P_Db", "12345"}, {"P_Dc", "1"}, {"P_Dd", "2"}})},
        {"UEK 6: same contractor, both round to 100: skipped", typ::VATUEK, 6,
         {{1001, "DE", "1", "100.40", "0"}, {1002, "DE", "1", "99.60", "0"}}, ""},
        {"UEK 6: 100.40 to 101.60 written", typ::VATUEK, 6,
         {{1001, "DE", "1", "100.40", "0"}, {1002, "DE", "1", "101.60", "0"}},
         g("Grupa1", {{"P_DBa", "DE"}, {"P_DBb", "1"}, {"P_DBc", "100"}, {"P_DBd", "1"}, {"P_DJa", "DE"}, {"P_DJb", "1"},
                      {"P_DJc", "102"}, {"P_DJd", "1"}})},
        {"UEK 7: added contractor: only J", typ::VATUEK, 7, {{1001, "", "", "0", "0"}, {1002, "AT", "3", "7", "0"}},
         g("Grupa1", {{"P_DJa", "AT"}, {"P_DJb", "3"}, {"P_DJc", "7"}, {"P_DJd", "1"}})},
        {"UEK 7: removed contractor: only B", typ::VATUEK, 7, {{1001, "AT", "3", "7", "0"}, {1002, "", "", "0", "0"}},
         g("Grupa1", {{"P_DBa", "AT"}, {"P_DBb", "3"}, {"P_DBc", "7"}, {"P_DBd", "1"}})},
        {"UEK 3: blank is row written", typ::VATUEK, 3, {{1001, "AT", "3", "7", "0"}, {1002, "", "", "0", "0"}},
         g("Grupa1", {{"P_DBa", "AT"}, {"P_DBb", "3"}, {"P_DBc", "7"}, {"P_DBd", "1"}, {"P_DJa", ""}, {"P_DJb", ""},
                      {"P_DJc", "0"}, {"P_DJd", "1"}})},
        {"UEK 4: blank is row left out", typ::VATUEK, 4, {{1001, "AT", "3", "7", "0"}, {1002, "", "", "0", "0"}},
         g("Grupa1", {{"P_DBa", "AT"}, {"P_DBb", "3"}, {"P_DBc", "7"}, {"P_DBd", "1"}})},
        {"UEK 2: blank was row with 0 writes only J; services without a flag", typ::VATUEK, 2,
         {{3001, "", "", "0", "0"}, {3002, "SK", "9", "5.5", "0"}},
         g("Grupa3", {{"P_UJa", "SK"}, {"P_UJb", "9"}, {"P_UJc", "5.5"}})},
        {"UEK 1: is row without a was row opens its own group (decision)", typ::VATUEK, 1, {{2002, "AT", "3", "7", "1"}},
         g("Grupa2", {{"P_NJa", "AT"}, {"P_NJb", "3"}, {"P_NJc", "7"}, {"P_NJd", "2"}})},
        {"UE 7: replaced contractor instead of the return flag", typ::VATUE, 7,
         {{16001, "DE1", "", "0", "1"}, {16002, "DE2", "DE-3 4", "0", "0"}},
         g("Grupa4", {{"P_Ca", "DE"}, {"P_Cb", "1"}, {"P_Cd", "2"}}) + g("Grupa4", {{"P_Ca", "DE"}, {"P_Cb", "2"}, {"P_Cc", "34"}})},
        {"UEK 7: call-off stock is row with a blank side writes nothing", typ::VATUEK, 7,
         {{16001, "DE1", "", "0", "0"}, {16002, "", "", "0", "0"}}, g("Grupa4", {{"P_CBa", "DE"}, {"P_CBb", "1"}, {"P_CBd", "1"}})},
        {"no rows", typ::VATUE, 7, {}, ""},
    };
    Long numer = 2200;
    for (const auto& c : przypadki) {
        podstawa(++numer, c.typ, c.wersja, 2026);
        adres(numer, c.typ);
        for (const auto& [lp, n, o, l, m] : c.wiersze) wiersz(numer, lp, n, o, l, m);
        host::SystemLogClass log;
        const std::string t = tekst(numer, log);
        ASSERT_NE(t, "") << c.opis << "\n" << host::svc::renderLog(log);
        const std::string s = host::SSTRINGREPLACE(host::SSTRINGREPLACE(pozycje(t), "\n", ""), " ", "");
        EXPECT_EQ(s.empty() ? s : s.substr(std::string("<PozycjeSzczegolowe>").size()), c.oczekiwane) << c.opis;
    }
}

// Injected failures: the kinds' own spellings, the later sections still written.
// VAT-UE (4) and VAT-UEK (4), typed with the official common types of 2016/01/25: header and
// subject validate through the test-only wrapper.
TEST_F(ZestawieniaTest, TypedCheckOfTheVersionsOf2016) {
    Folder f;
    Long numer = 2400;
    for (Short t : {typ::VATUE, typ::VATUEK}) {
        podstawa(++numer, t, 6, 2018);
        adres(numer, t);
        wiersz(numer, 1001, "DE", "1", "5");
        host::SystemLogClass log;
        const std::string x = tekst(numer, log);
        ASSERT_FALSE(x.empty()) << host::svc::renderLog(log);
        ASSERT_NE(x.find(t == typ::VATUE ? "kodSystemowy=\"VAT-UE (4)\"" : "kodSystemowy=\"VATUEK (4)\""), std::string::npos) << x;
        const TypyDokumentu d = typujDokument(x, f.sciezka);
        EXPECT_EQ(d.zakres, Typowanie::Pelne) << t << " " << d.brak;
        EXPECT_TRUE(d.wynik.ok) << t << ": " << d.wynik.text() << "\n" << x;
    }
}

// Every version's file typed by the official common types it declares, as far as they are saved
// (see the VAT-7 family's test): VAT-UE and VAT-UEK (4) and (5) by their structures, (2) from its
// new periods to (3B) by the office codes of 2011/06/21 alone, (1) and (2) of the old periods not
// at all. Each unchecked part is named.
TEST_F(ZestawieniaTest, TypedCheckOfEveryVersion) {
    using enum Typowanie;
    struct Przypadek { Short wersja, rok, okres, typPodatkuUE; Typowanie zakres; };
    const Przypadek przypadki[] = {
        {1, 2010, 2, 11, Brak},      {2, 2011, 3, 11, Brak},      {2, 2011, 4, 11, KodUrzedu}, {3, 2013, 3, 17, KodUrzedu},
        {4, 2014, 3, 17, KodUrzedu}, {5, 2015, 3, 17, KodUrzedu}, {6, 2017, 3, 17, Pelne},     {7, 2026, 3, 17, Pelne},
    };
    Folder f;
    Long numer = 2600;
    std::string niesprawdzone;
    for (Short t : {typ::VATUE, typ::VATUEK})
        for (const auto& c : przypadki) {
            // The VAT-UEK's kinds: 14 quarterly, 18 monthly.
            const Short kind = t == typ::VATUE ? c.typPodatkuUE : Short(c.typPodatkuUE == 11 ? 14 : 18);
            podstawa(++numer, t, c.wersja, c.rok, c.okres, kind);
            adres(numer, t);
            host::SystemLogClass log;
            const std::string x = tekst(numer, log);
            const std::string opis = std::string(t == typ::VATUE ? "VAT-UE" : "VAT-UEK") + " v" + std::to_string(c.wersja) +
                                     " " + std::to_string(c.rok) + "/" + std::to_string(c.okres);
            ASSERT_NE(x, "") << opis << "\n" << host::svc::renderLog(log);
            std::string brak = sprawdzTypy(opis, x, f.sciezka, c.zakres);
            if (!brak.empty()) niesprawdzone += opis + ": " + brak + "; ";
        }
    RecordProperty("unchecked", niesprawdzone);
    std::cout << "[ not typed, no saved schema: " << niesprawdzone << "]\n";
}

TEST_F(ZestawieniaTest, InjectedComponentFailures) {
    struct Przypadek {
        Short typ, wersja;
        const char* op;
        const char* nazwa;
        std::string linia;   // "" for a section refused without a line
        bool podmiot;
    };
    const Przypadek przypadki[] = {
        {typ::VATUE, 7, "create", "Microsoft.XMLDOM", "Błąd tworzenia dokumentu XML. Opis|7", false},
        {typ::VATUE, 7, "createElement", "Deklaracja", "Błąd tworzenia sekcji Dokument dokumentu XML. Opis|7", false},
        {typ::VATUE, 7, "setAttribute", "xmlns:xsd", "Błąd dodania atrybutu xmlns:xsd: Opis|7", false},
        {typ::VATUEK, 7, "setAttribute", "xmlns:xsd", "xmlns:xsd: Opis|7", false},
        {typ::VATUE, 7, "setAttribute", "xmlns", "Błąd dodania atrybutu xmlns:tns: Opis|7", false},
        {typ::VATUEK, 7, "setAttribute", "xmlns", "Błąd dodania atrybutu xmlns: Opis|7", false},
        {typ::VATUE, 7, "setAttribute", "xsd:schemaLocation", "Błąd dodania atrybutu xsi:schemaLocation: Opis|7", false},
        {typ::VATUE, 2, "setAttribute", "xmlns:xsi", "Błąd dodania atrybutu xmlns:xsi: Opis|7", false},
        {typ::VATUEK, 2, "setAttribute", "xmlns:xsi", "xmlns:xsi: Opis|7", false},
        {typ::VATUE, 7, "setAttribute", "kodSystemowy", "Błąd dodania znacznika WariantFormularza : Opis|7", true},
        {typ::VATUE, 7, "createElement", "Rok", "Błąd dodania znacznika Rok : Opis|7", true},
        {typ::VATUE, 7, "createElement", "Miesiac", "Błąd dodania znacznika Miesiac. ", true},
        {typ::VATUE, 7, "createElement", "KodUrzedu", "Błąd dodania znacznika KodUrzedu : Opis|7", true},
        {typ::VATUE, 7, "createElement", "etd:NIP", "Błąd dodania znacznika NIP : Opis|7", true},
        {typ::VATUE, 1, "createElement", "Miejscowosc", "Błąd dodania znacznika Miejscowosc : Opis|7", true},
        {typ::VATUE, 1, "createElement", "KodKraju", "Błąd dodania znacznika KodKraju: Opis|7", true},
        {typ::VATUE, 7, "createElement", "P_Dc", "", true},
        {typ::VATUE, 7, "createElement", "Pouczenie", "", true},
    };
    Long numer = 2300;
    for (const auto& c : przypadki) {
        podstawa(++numer, c.typ, c.wersja, 2026);
        adres(numer, c.typ);
        wiersz(numer, 1001, "DE", "1", "5");
        host::SystemLogClass log;
        std::string t;
        {
            host::com::FailureInjection f;
            f.failFor(c.op, c.nazwa, "Opis", 7);
            t = tekst(numer, log);
        }
        sprawdzAwarie(std::string(c.op) + " " + c.nazwa, t, log, "Plik xml nie został prawidłowo wygenerowany.", c.linia,
                      c.podmiot);
    }
}

// Every summary schema the gate uses refuses what the office refuses. A valid file of each schema,
// written by the export from a declaration with positions, passes; each mutation below breaks one
// rule of the form's layout and gets its finding: the element and the rule the validator names.

// A mutation of a valid file: `z` in the text becomes `na`; the rule it breaks; the finding the gate
// gives: the element and a part of the validator's rule.
struct Mutacja {
    const char* regula;
    std::string z, na;
    std::string element, tekst;
};

// The first `<nazwa>...</nazwa>` block of a text ("" when there is none).
std::string blok(const std::string& x, const std::string& nazwa) {
    const auto a = x.find("<" + nazwa + ">"), b = x.find("</" + nazwa + ">", a);
    return a == std::string::npos || b == std::string::npos ? std::string() : x.substr(a, b - a + nazwa.size() + 3);
}

// The valid file passes the gate of its kind and version; each mutation gets its finding.
void sprawdzMutacje(const std::string& opis, Short typ, Short wersja, const std::string& x,
                    const std::vector<Mutacja>& mutacje) {
    const auto czysty = SprawdzDeklaracje(typ, wersja, x);
    EXPECT_TRUE(czysty.ok()) << opis << ": the valid file is refused: "
                             << (czysty.ok() ? std::string() : czysty.uwagi[0].tekst()) << "\n" << x;
    for (const auto& m : mutacje) {
        const auto gdzie = m.z.empty() ? std::string::npos : x.find(m.z);
        ASSERT_NE(gdzie, std::string::npos) << opis << ", " << m.regula << ": no \"" << m.z << "\" in\n" << x;
        std::string t = x;
        t.replace(gdzie, m.z.size(), m.na);
        const auto w = SprawdzDeklaracje(typ, wersja, t);
        const bool jest = std::any_of(w.uwagi.begin(), w.uwagi.end(), [&](const UwagaBramki& u) {
            return u.element == m.element && u.regula.find(m.tekst) != std::string::npos;
        });
        std::string uwagi;
        for (const auto& u : w.uwagi) uwagi += "\n  " + u.tekst();
        EXPECT_TRUE(jest) << opis << ", " << m.regula << ": expected " << m.element << " / " << m.tekst
                          << ", the gate gives:" << (uwagi.empty() ? std::string(" nothing") : uwagi);
    }
}

// The values of a file that the office's number types take in other forms too: the variant and
// the purpose between blanks (the types collapse them) and, where the file writes the instructions
// accepted as the number 1, "1.0" and " 1 ". Pairs of a text of the file and what it becomes.
std::vector<std::pair<std::string, std::string>> formyLiczb(const std::string& x) {
    std::vector<std::pair<std::string, std::string>> w;
    for (const char* el : {"WariantFormularza", "CelZlozenia"}) {
        const auto a = x.find(std::string("<") + el);
        if (a == std::string::npos) continue;
        const auto b = x.find('>', a) + 1, c = x.find('<', b);
        const std::string otw = x.substr(a, b - a), v = x.substr(b, c - b);
        w.push_back({otw + v + "<", otw + " " + v + " <"});
    }
    if (x.find("<Pouczenie>1<") != std::string::npos) {
        w.push_back({"<Pouczenie>1<", "<Pouczenie>1.0<"});
        w.push_back({"<Pouczenie>1<", "<Pouczenie> 1 <"});
    }
    return w;
}

TEST_F(ZestawieniaTest, GateRefusesMutationsOfEverySummarySchema) {
    struct Plik {
        const char* opis;   // the schema: its form and namespace
        Short typ, wersja, rok, okres, typPodatku;
        Short pierwszyRok;        // the first year the schema takes
        bool tylkoMiesiac;        // the form has Miesiac only
        bool wlasnyKod;           // the form code is the form's alone (not a file of both forms)
        bool bezRegonuIPeselu;    // the taxpayer has neither
        Short dostawy, uslugi, zwroty;   // the first items of the sections (0: none)
    };
    const Plik pliki[] = {
        {"VAT-UE (1), old repository", typ::VATUE, 1, 2010, 2, 11, 2007, false, false, false, 1000, 0, 0},
        {"VAT-UEK (1), old repository", typ::VATUEK, 1, 2010, 2, 14, 2007, false, false, false, 1000, 0, 0},
        {"VAT-UE (2), old repository", typ::VATUE, 2, 2011, 3, 11, 2007, false, false, false, 1000, 3000, 0},
        {"VAT-UEK (2), old repository", typ::VATUEK, 2, 2011, 3, 14, 2007, false, false, false, 1000, 3000, 0},
        {"VAT-UE (2) 690", typ::VATUE, 2, 2012, 3, 17, 2011, false, true, false, 1000, 3000, 0},
        {"VAT-UEK (2) 687", typ::VATUEK, 2, 2012, 3, 18, 2011, false, true, false, 1000, 3000, 0},
        {"VAT-UE (3) 1215", typ::VATUE, 4, 2014, 3, 17, 2013, false, true, false, 1000, 3000, 0},
        {"VAT-UE (3B) 1215", typ::VATUE, 5, 2015, 3, 17, 2013, false, true, false, 1000, 11000, 0},
        {"VAT-UEK (3) 1214", typ::VATUEK, 4, 2014, 3, 18, 2013, false, true, false, 1000, 3000, 0},
        {"VAT-UEK (3B) 1214", typ::VATUEK, 5, 2015, 3, 18, 2013, false, true, false, 1000, 11000, 0},
        {"VAT-UE (4) 3846", typ::VATUE, 6, 2017, 3, 17, 2017, true, true, false, 1000, 11000, 0},
        {"VAT-UEK (4) 3845", typ::VATUEK, 6, 2018, 3, 18, 2017, true, true, false, 1000, 11000, 0},
        {"VAT-UE (5) 9690", typ::VATUE, 7, 2026, 3, 17, 2020, true, true, true, 1001, 11001, 16001},
        {"VAT-UEK (5) 9689", typ::VATUEK, 7, 2026, 3, 18, 2020, true, true, true, 1001, 11001, 16001},
    };
    Long numer = 2700;
    for (const auto& p : pliki) {
        const bool uek = p.typ == typ::VATUEK;
        podstawa(++numer, p.typ, p.wersja, p.rok, p.okres, p.typPodatku);
        adres(numer, p.typ);
        // Two contractors' supplies (a correction: each before and after), a service, a call-off
        // stock position of a main contractor with its replaced one.
        // A correction's pair: the before row on an odd item, the after row on the next one.
        auto pozycja = [&](Short lp, const char* kraj, const char* nip, const char* kwota) {
            if (!uek) return wiersz(numer, lp, kraj, nip, kwota);
            wiersz(numer, Short(lp | 1), kraj, nip, kwota);
            wiersz(numer, Short((lp | 1) + 1), kraj, nip, "2000");
        };
        pozycja(p.dostawy, "DE", "811907980", "1000");
        pozycja(Short(p.dostawy + 2), "CZ", "12345678", "500");
        if (p.uslugi) pozycja(p.uslugi, "SK", "2020123456", "300");
        if (p.zwroty) {
            wiersz(numer, p.zwroty, "DE987654321", "DE111", "0");
            if (uek) wiersz(numer, Short(p.zwroty + 1), "DE987654321", "DE222", "0");
        }
        host::SystemLogClass log;
        const std::string x = tekst(numer, log);
        ASSERT_NE(x, "") << p.opis << "\n" << host::svc::renderLog(log);
        const std::string l = uek ? "DB" : "D";   // the supply's elements (a correction's before side)
        // The old VAT-UEK's before side may be blank: its number is a union, refused as such.
        const std::string nrVat = uek && p.wersja == 1 ? "union type 'TNrVatUEPrzed'" : "pattern";
        const std::string rok = "<Rok>" + std::to_string(p.rok) + "</Rok>";
        std::vector<Mutacja> mutacje = {
            {"the first year of the form version", rok, "<Rok>" + std::to_string(p.pierwszyRok - 1) + "</Rok>", "Rok",
             "minInclusive"},
            {"a year such as 1999", rok, "<Rok>1999</Rok>", "Rok", "minInclusive"},
            {"a VAT number without lower-case letters", "<P_" + l + "b>811907980<", "<P_" + l + "b>ab1907980<",
             "P_" + l + "b", nrVat},
            {"a VAT number without a leading blank", "<P_" + l + "b>811907980<", "<P_" + l + "b> 811907980<",
             "P_" + l + "b", nrVat},
            {"a position's amount of at most 12 digits", "<P_" + l + "c>1000<", "<P_" + l + "c>1234567890123<",
             "P_" + l + "c", "maxExclusive"},
            {"one supply per country, number and triangular flag", blok(x, "Grupa1"), blok(x, "Grupa1") + blok(x, "Grupa1"),
             "Grupa1", "Duplicate key-sequence"},
        };
        if (p.wlasnyKod)
            mutacje.push_back({"the fixed form code", uek ? ">VAT-UEK</KodFormularza>" : ">VAT-UE</KodFormularza>",
                               uek ? ">VAT-UE</KodFormularza>" : ">VAT-UEK</KodFormularza>", "KodFormularza", "enumeration"});
        if (p.tylkoMiesiac)
            mutacje.push_back({"the month where the form has it", "<Miesiac>3</Miesiac>", "<Kwartal>1</Kwartal>", "Kwartal",
                               "not expected"});
        if (p.wlasnyKod) {
            const std::string kod = uek ? ">VAT-UEK</KodFormularza>" : ">VAT-UE</KodFormularza>";
            mutacje.push_back({"the form code without a leading blank", kod, "> " + kod.substr(1), "KodFormularza",
                               "enumeration"});
        }
        if (p.bezRegonuIPeselu)
            mutacje.push_back({"a taxpayer without REGON", "</etd:PelnaNazwa>",
                               "</etd:PelnaNazwa><etd:REGON>146893016</etd:REGON>", "REGON", "not expected"});
        // Form (4) has a natural person without PESEL too (its REGON is allowed).
        if (p.bezRegonuIPeselu || (p.wersja == 6 && p.wlasnyKod)) {
            const auto a = x.find("<etd:OsobaNiefizyczna>"), b = x.find("</etd:OsobaNiefizyczna>");
            ASSERT_NE(b, std::string::npos) << p.opis;
            mutacje.push_back({"a taxpayer without PESEL", x.substr(a, b - a) + "</etd:OsobaNiefizyczna>",
                               "<etd:OsobaFizyczna><etd:NIP>5260001246</etd:NIP><etd:ImiePierwsze>Anna</etd:ImiePierwsze>"
                               "<etd:Nazwisko>Nowak</etd:Nazwisko><etd:DataUrodzenia>1980-05-17</etd:DataUrodzenia>"
                               "<etd:PESEL>80051712345</etd:PESEL></etd:OsobaFizyczna>",
                               "PESEL", "not expected"});
        }
        if (p.uslugi)
            mutacje.push_back({"one service per country and number", blok(x, "Grupa3"), blok(x, "Grupa3") + blok(x, "Grupa3"),
                               "Grupa3", "Duplicate key-sequence"});
        if (p.zwroty) {
            const std::string c = uek ? "CB" : "C";
            mutacje.push_back({"one call-off position per country, number and replaced contractor", blok(x, "Grupa4"),
                               blok(x, "Grupa4") + blok(x, "Grupa4"), "Grupa4", "Duplicate key-sequence"});
            mutacje.push_back({"a replaced contractor's number without lower-case letters", "<P_" + c + "c>111<",
                               "<P_" + c + "c>x111<", "P_" + c + "c", "pattern"});
        }
        sprawdzMutacje(p.opis, p.typ, p.wersja, x, mutacje);
        // What the office takes: the variant and the purpose with blanks around them (their number
        // types collapse them), the instructions accepted as the number 1 in another form ("1.0",
        // between blanks) and, on VAT-UEK (4) and (5), a correction's group with neither side.
        auto dozwolone = formyLiczb(x);
        if (uek && p.wersja >= 6) dozwolone.push_back({blok(x, "Grupa1"), "<Grupa1></Grupa1>"});
        if (uek && p.zwroty) dozwolone.push_back({blok(x, "Grupa4"), "<Grupa4></Grupa4>"});
        for (const auto& [z, na] : dozwolone) {
            std::string t = x;
            ASSERT_NE(t.find(z), std::string::npos) << p.opis << ": no " << z << "\n" << x;
            t.replace(t.find(z), z.size(), na);
            const auto wynik = SprawdzDeklaracje(p.typ, p.wersja, t);
            EXPECT_TRUE(wynik.ok()) << p.opis << ": " << z << " -> " << na << ": "
                                    << (wynik.uwagi.empty() ? "" : wynik.uwagi.front().tekst());
        }
    }
}

// The VAT-27 schemas alike: the plain VAT-27 (2) correction of the test data (3844), the same as
// a VAT-27 (1) (2565) and as a quarterly VAT-27 (1) (2566, the namespace of every other kind).
TEST_F(ZestawieniaTest, GateRefusesMutationsOfEveryVat27Schema) {
    zaladuj("vat27_2.sql");
    struct Plik {
        const char* opis;
        Long numer;
        Short wersja, typPodatku, okres, pierwszyRok;
        bool tylkoMiesiac;
    };
    const Plik pliki[] = {
        {"VAT-27 (2) 3844", 960, 3, 26, 5, 2017, true},
        {"VAT-27 (1) 2565", 961, 1, 26, 5, 2015, true},
        {"VAT-27K (1) 2566", 962, 1, 24, 2, 2015, false},
    };
    for (const auto& p : pliki) {
        if (p.numer != 960) {
            host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                                 "PON_Miesiac, PON_Wersja, PON_Status, PON_Korekta, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) "
                                 "SELECT PON_GIDTyp, PON_GIDFirma, ?, ?, PON_Rok, ?, ?, PON_Status, PON_Korekta, PON_USTyp, "
                                 "PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag WHERE PON_GIDNumer = 960",
                                 {p.numer, p.typPodatku, p.okres, p.wersja});
            host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Nazwa, "
                                 "POE_Opis, POE_KwotaL, POE_KwotaM) SELECT POE_GIDTyp, POE_GIDFirma, ?, POE_GIDLp, POE_Nazwa, "
                                 "POE_Opis, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDNumer = 960",
                                 {p.numer});
        }
        host::SystemLogClass log;
        const std::string x = tekst(p.numer, log);
        ASSERT_NE(x, "") << p.opis << "\n" << host::svc::renderLog(log);
        std::vector<Mutacja> mutacje = {
            {"the first year of the form version", "<Rok>2026</Rok>", "<Rok>" + std::to_string(p.pierwszyRok - 1) + "</Rok>",
             "Rok", "minInclusive"},
            {"a year such as 1999", "<Rok>2026</Rok>", "<Rok>1999</Rok>", "Rok", "minInclusive"},
            {"no year after 2030", "<Rok>2026</Rok>", "<Rok>2031</Rok>", "Rok", "maxInclusive"},
        };
        if (p.tylkoMiesiac) {
            mutacje.push_back({"the month where the form has it", "<Miesiac>5</Miesiac>", "<Kwartal>2</Kwartal>", "Kwartal",
                               "not expected"});
            mutacje.push_back({"the fixed form code", ">VAT-27</KodFormularza>", ">VAT-27K</KodFormularza>", "KodFormularza",
                               "enumeration"});
        }
        mutacje.push_back({"the form code without a leading blank", ">VAT-27</KodFormularza>", "> VAT-27</KodFormularza>",
                           "KodFormularza", "enumeration"});
        sprawdzMutacje(p.opis, typ::VAT27, p.wersja, x, mutacje);
        // The variant and the purpose with blanks around them, the instructions accepted as "1.0":
        // the office's number types take them.
        for (const auto& [z, na] : formyLiczb(x)) {
            std::string t = x;
            t.replace(t.find(z), z.size(), na);
            const auto wynik = SprawdzDeklaracje(typ::VAT27, p.wersja, t);
            EXPECT_TRUE(wynik.ok()) << p.opis << ": " << z << " -> " << na << ": "
                                    << (wynik.uwagi.empty() ? "" : wynik.uwagi.front().tekst());
        }
    }
}

}  // namespace
