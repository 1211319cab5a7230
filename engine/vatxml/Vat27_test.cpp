#include <gtest/gtest.h>

#include "engine/vatxml/Bramka.h"
#include "engine/vatxml/Zestawienia.h"
#include "engine/vatxml/eksport_fixture.h"

namespace {

using namespace vatxml;
using namespace vatxml::test;

class EksportVat27Test : public DokumentyTest {
protected:
    // A plain or grouped VAT-27 organisation with an office code, of May or (a quarterly kind) of
    // the second quarter.
    void podstawa(Long numer, Short typ, Short wersja, Short rok = 2026, Short typPodatku = 26, const char* cel = "0") {
        deklaracja(numer, typ, wersja, rok, typPodatku == 24 || typPodatku == 25 ? 2 : 5, typPodatku);
        wiersz(numer, 1, "", "5260001246");
        wiersz(numer, 7, "", cel);
        wiersz(numer, 8, "", "1");
        wiersz(numer, 9, "", "Firma");
        wiersz(numer, 55, "", "1471");
    }
};

GrupaVAT27 gr(const char* nip, const char* nazwa, const char* kwota, Byte zmiana) {
    return {0, "PL", nip, nazwa, *Decimal::parse(kwota), zmiana};
}

TEST_F(EksportVat27Test, CompleteFilesPlainAndGrouped) {
    Folder f;
    struct { const char* sql; Long numer; const char* oczekiwany; } przypadki[] = {
        {"vat27_2.sql", 960, "VAT27_2.xml"},
        {"vat27_2_grupowana.sql", 970, "VAT27_2_grupowana.xml"},
    };
    for (auto& c : przypadki) {
        zaladuj(c.sql);
        sprawdzPlik(c.numer, c.oczekiwany, f.sciezka, "vat27.xml", "http://crd.gov.pl/wzor/2017/01/11/3844/",
                    "VAT27_2_typy.xsd");
    }
}

// Root, header, totals and the year lines by version and kind.
TEST_F(EksportVat27Test, VersionsAndKindsCaseTable) {
    // The writer's layout case by case, with values no schema takes (a year past the form's, a
    // country code to escape): the gate is tried by the typed tables.
    const BramkaOtwarta otwarta;
    const std::string w = "http://crd.gov.pl/wzor/2015/09/04/", w2 = "http://crd.gov.pl/wzor/2017/01/11/3844/";
    struct Przypadek {
        Short typ, wersja, rok, typPodatku;
        std::string ns, lokalizacja;
        const char* kod;
        const char* okres;
        const char* suma;   // the total of supplies
        const char* rok1;   // the year line (null: none)
    };
    const Przypadek przypadki[] = {
        {typ::VAT27, 1, 2016, 26, w + "2565/", w + "2565/", "VAT-27 (1)", "<Miesiac>5</Miesiac>", "<P_11>0</P_11>", nullptr},
        {typ::VAT27, 1, 2016, 24, w + "2566/", w + "2565/", "VAT27K (1)", "<Kwartal>2</Kwartal>", "<P_11>0</P_11>", nullptr},
        {typ::VAT27, 2, 2014, 26, w + "2565/", w + "2565/", "VAT-27 (1)", "<Miesiac>", "<P_11>0</P_11>",
         "Nie można utworzyć pliku dla deklaracji sprzed 2015 roku."},
        {typ::VAT27, 3, 2016, 26, w2, w2, "VAT-27 (2)", "<Miesiac>", "<P_10>0</P_10>",
         "Nie można utworzyć pliku dla deklaracji sprzed 2017 roku."},
        {typ::VAT27, 4, 2031, 24, w + "2566/", w2, "VAT27K (1)", "<Kwartal>", "<P_10>0</P_10>",
         "Nie można utworzyć pliku dla deklaracji powyżej 2030 roku."},
        {typ::VAT27K, 2, 2016, 27, w + "2566/", w + "2566/", "VAT27K (1)", "<Miesiac>", "<P_11>0</P_11>", nullptr},
    };
    Long numer = 3000;
    for (const auto& c : przypadki) {
        podstawa(++numer, c.typ, c.wersja, c.rok, c.typPodatku);
        const std::string opis = std::to_string(c.typ) + " v" + std::to_string(c.wersja) + " kind " + std::to_string(c.typPodatku);
        host::SystemLogClass log;
        const std::string t = tekst(numer, log);
        ASSERT_NE(t, "") << opis << host::svc::renderLog(log);
        EXPECT_NE(t.find("xmlns=\"" + c.ns + "\" xsd:schemaLocation=\"" + c.lokalizacja + " " + c.lokalizacja +
                         "schemat.xsd\""), std::string::npos) << opis << "\n" << t;
        EXPECT_NE(t.find("xmlns:tns=\"" + c.ns + "\">"), std::string::npos) << opis;
        EXPECT_NE(t.find(std::string("kodSystemowy=\"") + c.kod + "\""), std::string::npos) << opis;
        EXPECT_NE(t.find(c.okres), std::string::npos) << opis;
        EXPECT_NE(t.find(c.suma), std::string::npos) << opis;
        auto b = bledy(log);
        EXPECT_EQ(b, c.rok1 ? std::vector<std::string>{c.rok1} : std::vector<std::string>{}) << opis;
        EXPECT_TRUE(host::com::parseXml(t).ok) << opis;
        // A year outside the form version's (before its first, past 2030) is written with its line,
        // and the schema refuses it.
        schematFormularza(t, opis, c.rok1 == nullptr);
    }
}

// Every form's file typed by the official common types it declares, as far as they are saved (see
// the VAT-7 family's test): VAT-27 (2) by the structures of 2016/01/25, VAT-27 (1) and VAT27K (1)
// by the office codes of 2011/06/21 alone, which is named.
TEST_F(EksportVat27Test, TypedCheckOfEveryVersion) {
    using enum Typowanie;
    struct Przypadek { Short typ, wersja, rok, typPodatku; Typowanie zakres; };
    const Przypadek przypadki[] = {
        {typ::VAT27, 1, 2016, 26, KodUrzedu}, {typ::VAT27, 1, 2016, 24, KodUrzedu}, {typ::VAT27, 2, 2016, 26, KodUrzedu},
        {typ::VAT27, 3, 2017, 26, Pelne},     {typ::VAT27, 4, 2017, 26, Pelne},     {typ::VAT27K, 1, 2016, 27, KodUrzedu},
        {typ::VAT27K, 2, 2016, 27, KodUrzedu},
    };
    Folder f;
    Long numer = 3100;
    std::string niesprawdzone;
    for (const auto& c : przypadki) {
        podstawa(++numer, c.typ, c.wersja, c.rok, c.typPodatku);
        host::SystemLogClass log;
        const std::string t = tekst(numer, log);
        const std::string opis = std::to_string(c.typ) + " v" + std::to_string(c.wersja) + " kind " + std::to_string(c.typPodatku);
        ASSERT_NE(t, "") << opis << host::svc::renderLog(log);
        const std::string brak = sprawdzTypy(opis, t, f.sciezka, c.zakres);
        if (!brak.empty()) niesprawdzone += opis + ": " + brak + "; ";
    }
    RecordProperty("unchecked", niesprawdzone);
}

// Edge cases of the plain declaration and of the subject.
TEST_F(EksportVat27Test, PlainDeclarationAndSubjectEdgeCases) {
    struct Przypadek {
        const char* opis;
        const char* cel;
        std::vector<std::tuple<Short, std::string, std::string, std::string, std::string>> wiersze;
        std::vector<std::string> linie;   // error lines before the closing one
        std::vector<std::string> jest, brak;
    };
    const std::string dluga(260, 'x');
    const Przypadek przypadki[] = {
        {"a filing never writes P_C1", "0", {{1000, "1234563218", "Nabywca", "5", "1"}}, {}, {"<P_C2>Nabywca</P_C2>"}, {"P_C1"}},
        {"a correction writes P_C1 of a changed row", "1", {{16000, "1234563218", "Usługa", "5", "4"}}, {},
         {"<Grupa_D typ=\"G\">\n      <P_D1>1</P_D1>"}, {}},
        {"no supplies: the total still written, no telephone or date", "0", {}, {}, {"<P_11>0</P_11>"}, {"Grupa_C", "P_15>", "P_16>"}},
        {"a long buyer's name is kept (decision)", "0", {{1000, "1234563218", "Nazwa dłuższa niż dwadzieścia znaków", "1", "0"}},
         {}, {"<P_C2>Nazwa dłuższa niż dwadzieścia znaków</P_C2>"}, {}},
        {"office 0201 shown as typed", "0", {{55, "", "0201", "0", "0"}}, {"Błędny kod urzędu. Kod 0201 jest nieprawidłowy."}, {}, {}},
        {"REGON of 8 characters", "0", {{56, "", "12345678", "0", "0"}}, {"Nie dodano znacznika REGON. |0"}, {}, {"REGON"}},
        {"full name cut to 240", "0", {{9, "", dluga, "0", "0"}}, {}, {"<PelnaNazwa>" + std::string(240, 'x') + "</PelnaNazwa>"}, {}},
        {"person without birth date ends the member", "0", {{8, "", "2", "0", "0"}, {52, "", "Nowak", "0", "0"}, {53, "", "Jan", "0", "0"}},
         {"Nie dodano znacznika DataUrodzenia.|0"}, {"<Nazwisko>Nowak</Nazwisko>"}, {}},
        {"blank office", "0", {{55, "", "", "0", "0"}},
         {"Nie dodano znacznika KodUrzedu.|0", "Błędny kod urzędu. Kod  jest nieprawidłowy."}, {"<Pouczenie>"}, {"KodUrzedu>"}},
    };
    Long numer = 3100;
    for (const auto& c : przypadki) {
        podstawa(++numer, typ::VAT27, 1, 2016, 26, c.cel);
        for (const auto& [lp, n, o, l, m] : c.wiersze) wiersz(numer, lp, n, o, l, m);
        host::SystemLogClass log;
        const std::string t = tekst(numer, log);
        auto b = bledy(log);
        if (!c.linie.empty()) {
            EXPECT_EQ(t, "") << c.opis;
            ASSERT_FALSE(b.empty()) << c.opis;
            b.pop_back();
        }
        EXPECT_EQ(b, c.linie) << c.opis;
        const std::string x = dokument(numer, DokumentVAT27);
        ASSERT_FALSE(x.empty()) << c.opis;
        for (const auto& s : c.jest) EXPECT_NE(x.find(s), std::string::npos) << c.opis << ": " << s << "\n" << x;
        for (const auto& s : c.brak) EXPECT_EQ(x.find(s), std::string::npos) << c.opis << ": " << s;
    }
}

TEST(GrupujPozycjeVAT27Test, GroupsNamesAndZeroSums) {
    std::vector<GrupaVAT27> cel;
    const std::vector<PozycjaVAT27> wiersze = {{"PL", "1", "A", Decimal(10), 0},  {"PL", " 1 ", "A2", Decimal(-10), 0},
                                               {"PL", "2", "B", Decimal(5), 0},   {"PL", "2", "B nowa", Decimal(1), 16},
                                               {"PL", "3", "C", Decimal(7), 16},  {"PL", "3", "C2", Decimal(1), 4}};
    GrupujPozycjeVAT27(wiersze, cel, false);
    ASSERT_EQ(cel.size(), 2u);   // contractor 1 sums to 0 in a filing
    EXPECT_EQ(cel[0].NAZWA, "B nowa");
    EXPECT_EQ(cel[0].ZMIANADANYCH, 16);
    EXPECT_EQ(cel[0].WARTOSC, Decimal(6));
    EXPECT_EQ(cel[1].NAZWA, "C");        // a later row without the mark keeps the name
    EXPECT_EQ(cel[1].ZMIANADANYCH, 4);   // the mark of the last row
    GrupujPozycjeVAT27(wiersze, cel, true);
    ASSERT_EQ(cel.size(), 3u);   // kept, with 0, in a correction
    EXPECT_EQ(cel[0].WARTOSC, Decimal(0));

    std::vector<GrupaVAT27> dostawy = {gr("9", "Dostawa", "1", 0), gr("8", "Własna", "1", 16)};
    std::vector<GrupaVAT27> uslugi = {gr("9", "Nazwa grupy", "1", 16), gr("8", "Usługa", "1", 0)};
    UzgodnijNazwyVAT27(dostawy, uslugi);
    EXPECT_EQ(dostawy[0].NAZWA, "Nazwa grupy");
    EXPECT_EQ(dostawy[1].NAZWA, "Własna");
    EXPECT_EQ(uslugi[1].NAZWA, "Własna");
}

// A grouped correction: a group whose last row carries the name mark has no P_C1; REGON never.
TEST_F(EksportVat27Test, GroupedCorrectionMarks) {
    podstawa(3200, typ::VAT27, 4, 2026, 26, "1");
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Korekta = 1 WHERE PON_GIDNumer = 3200");
    wiersz(3200, 56, "", "146893016");
    wiersz(3200, 1000, "1234563218", "A", "5", "4");
    wiersz(3200, 1001, "1234563218", "A nazwa", "0", "16");
    wiersz(3200, 1002, "7792233445", "B", "5", "4");
    wiersz(3200, 1003, "7792233445", "B", "-5", "4");
    host::SystemLogClass log;
    const std::string t = tekst(3200, log);
    ASSERT_NE(t, "") << host::svc::renderLog(log);
    EXPECT_EQ(t.find("REGON"), std::string::npos);
    EXPECT_NE(t.find("<Grupa_C typ=\"G\">\n      <P_C2>A nazwa</P_C2>"), std::string::npos) << t;
    EXPECT_NE(t.find("<Grupa_C typ=\"G\">\n      <P_C1>1</P_C1>\n      <P_C2>B</P_C2>\n      <P_C3>7792233445</P_C3>\n      <P_C4>0</P_C4>"),
              std::string::npos) << t;
}

// Injected component failures, line by line of the failure texts: the root and its
// attributes end the writer before the sections; a header element ends the header only (the
// subject is still written); a section, group or closing element ends without a line of its own.
TEST_F(EksportVat27Test, InjectedComponentFailures) {
    const Awaria przypadki[] = {
        {"create", "Microsoft.XMLDOM", "Błąd tworzenia dokumentu XML. Opis|7", false},
        {"async", "", "Błąd przetwarzania XML. Opis|7", false},
        {"createElement", "Deklaracja", "Błąd tworzenia sekcji Dokument dokumentu XML. Opis|7", false},
        {"appendChild", "Deklaracja", "Błąd dodawania sekcji Naglowek do pliku XML. Opis|7", false},
        {"setAttribute", "xmlns:xsd", "Błąd dodania atrybutu xmlns:xsd: Opis|7", false},
        {"setAttribute", "xmlns", "Błąd dodania atrybutu xmlns:tns: Opis|7", false},
        {"setAttribute", "xsd:schemaLocation", "Błąd dodania atrybutu xsi:schemaLocation: Opis|7", false},
        {"setAttribute", "xmlns:etd", "Błąd dodania atrybutu xmlns:etd: Opis|7", false},
        {"setAttribute", "xmlns:tns", "Błąd dodania atrybutu xmlns:tns: Opis|7", false},
        {"createElement", "Naglowek", "", false},
        {"createElement", "WariantFormularza", "Błąd dodania znacznika WariantFormularza: Opis|7", true},
        {"createElement", "CelZlozenia", "Błąd dodania znacznika CelZlozenia: Opis|7", true},
        {"createElement", "Rok", "Błąd dodania znacznika Rok: Opis|7", true},
        {"createElement", "Miesiac", "Błąd dodania znacznika Miesiac.", true},
        {"createElement", "KodUrzedu", "Błąd dodania znacznika KodUrzedu: Opis|7", true},
        {"createElement", "P_C3", "", true},
        {"createElement", "Pouczenie", "", true},
    };
    zaladuj("vat27_2.sql");
    for (const auto& c : przypadki) {
        host::SystemLogClass log;
        std::string t;
        {
            host::com::FailureInjection f;
            f.failFor(c.op, c.nazwa, "Opis", 7);
            t = tekst(960, log);
        }
        sprawdzAwarie(std::string(c.op) + " " + c.nazwa, t, log, "Plik xml nie został prawidłowo wygenerowany.", c.linia,
                      c.podmiot);
    }
}

}  // namespace
