#include <gtest/gtest.h>

#include "engine/exports/CIT8.h"
#include "engine/vatxml/eksport_fixture.h"
#include "host/rt/date.h"
#include "host/test/ui_script.h"

namespace {

using namespace vatxml::test;

const fs::path Oczekiwane = fs::path(HYK_SOURCE_DIR) / "engine/exports/expected";

class CIT8Test : public DokumentyTest {
protected:
    static std::string dzien(int r, int m, int d) { return std::to_string(host::dayNumber(r, m, d)); }
    // A complete return of 2016/12 of a Polish company, with one attachment declaration.
    void zeznanie(Long numer, Short wersja = 23) {
        deklaracja(numer, 7691, wersja, 2016, 12, 301);
        // Addressed to the office whose code the return files (its own code, 1471).
        host::db::execParams("UPDATE HYK.PodNag SET PON_USNumer = 2 WHERE PON_GIDNumer = ?", {numer});
        const std::pair<Short, const char*> teksty[] = {
            {1, "111-222-33-44"}, {8, "Firma & Syn \"Kowalski\""}, {9, "146893016"}, {10, "  Polska "},
            {11, "mazowieckie"}, {12, "Warszawa"}, {13, "Warszawa"}, {14, "Prosta"}, {15, "1"},
            {17, "Warszawa"}, {18, "00-001"}, {19, "Warszawa"}, {751, "  1471"}};
        for (auto [lp, t] : teksty) wiersz(numer, lp, "", t);
        const std::pair<Short, std::string> kwoty[] = {
            {4, dzien(2016, 1, 1)}, {5, dzien(2016, 12, 31)}, {7, "1"}, {20, "1"}, {21, "1"}, {23, "1"},
            {27, "1"}, {34, "12.5"}, {40, "300.00"}, {44, "-7"}, {45, "0.5"}, {92, "1471"}};
        for (const auto& [lp, l] : kwoty) wiersz(numer, lp, "", "", l, "1");
        zalacznik(numer + 1, numer);
    }
    void zalacznik(Long numer, Long glowna) {
        deklaracja(numer, 7691, 10, 2016, 12, 302);
        host::db::execParams("UPDATE HYK.PodNag SET PON_Glowna = ? WHERE PON_GIDNumer = ?", {glowna, numer});
        wiersz(numer, 4, "", "", dzien(2016, 1, 1));
        wiersz(numer, 5, "", "", dzien(2016, 12, 31));
        wiersz(numer, 8, "", "", "1500.00");
        for (Short lp = 40; lp < 60; ++lp) wiersz(numer, lp, "", lp == 40 ? "Ulga B+R" : "", lp == 41 ? "100" : "0");
        wiersz(numer, 68, "", "", "0");
    }
    std::string generuj(Long numer, host::SystemLogClass& log, Long* pojemnosc = nullptr) {
        return EKSPORTXMLCIT(numer, 1, pojemnosc, &log);
    }
    // Runs the export in generate mode and checks its error lines (before the closing one); gives
    // the document, built again past the failure when the export refused it.
    std::string sprawdz(Long numer, const std::vector<std::string>& linie, const char* opis) {
        host::SystemLogClass log;
        const std::string t = generuj(numer, log);
        auto b = bledy(log);
        if (!linie.empty()) {
            EXPECT_EQ(t, "") << opis;
            EXPECT_FALSE(b.empty()) << opis;
            if (b.empty()) return {};
            EXPECT_EQ(b.back(), "Plik xml nie został prawidłowo wygenerowany. ") << opis;
            b.pop_back();
        }
        EXPECT_EQ(b, linie) << opis << "\n" << host::svc::renderLog(log);
        if (!t.empty()) return t;
        vatxml::KontekstEksportu k;
        host::db::buf<PodNag>() = PodNag{};
        host::db::buf<PodNag>().GIDNumer = numer;
        if (host::db::GET<PodNag>("PrimaryNoType") != 0) return {};
        k.Naglowek = host::db::buf<PodNag>();
        host::SystemLogClass l2;
        k.Log = &l2;
        cit8::StanCIT s{k, {}, {}};
        cit8::WczytajWartosciCIT(s);
        cit8::UtworzDokumentCIT8(s);
        return k.DokumentXML ? k.DokumentXML->xml() : std::string();
    }
    static void zawiera(const std::string& doc, const std::vector<std::string>& jest, const std::vector<std::string>& brak,
                        const char* opis) {
        for (const auto& x : jest) EXPECT_NE(doc.find(x), std::string::npos) << opis << ": " << x << "\n" << doc;
        for (const auto& x : brak) EXPECT_EQ(doc.find(x), std::string::npos) << opis << ": " << x;
    }
};

// The whole file: the text of generate mode and the file of export mode equal the expected file,
// it parses back, and the export mode's name and closing line are the proposed ones.
TEST_F(CIT8Test, CompleteReturnWithAttachment) {
    zeznanie(700);
    const std::string wzor = czytaj(Oczekiwane / "CIT8_23.xml");
    host::SystemLogClass log;
    const std::string t = generuj(700, log);
    EXPECT_EQ(t, wzor) << host::svc::renderLog(log);
    EXPECT_TRUE(bledy(log).empty()) << host::svc::renderLog(log);
    EXPECT_TRUE(host::com::parseXml(t).ok);
    const std::string drzewo = host::svc::renderLog(log);
    for (const char* l : {"Generowanie pliku XML dla dokumentu CIT8 na miesiac 12 roku 2016 o numerze: 700",
                          "Eksportowanie załącznika CIT-8/O", "Zapisano sekcję: Zalacznik_CIT-8_O",
                          "Zapisano sekcję: Zalaczniki", "Plik został prawidłowo wygenerowany. "})
        EXPECT_NE(drzewo.find(l), std::string::npos) << l << "\n" << drzewo;

    Folder f;
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, vatxml::KluczKatalogu, "Katalog", f.sciezka.string());
    const fs::path plik = f.sciezka / "CIT8_2016_Miesiac_12.xml";
    host::SystemLogClass log0;
    const fs::path przed = fs::current_path();
    {
        host::test::UiScript s;
        s.file(plik.string());
        EXPECT_EQ(EKSPORTXMLCIT(700, 0, nullptr, &log0), "OK");
    }
    EXPECT_EQ(fs::current_path(), przed);
    EXPECT_EQ(czytaj(plik), wzor);
    EXPECT_TRUE(ma(host::svc::linesOfKind(log0.root(), host::LogInformacja), "Zapisano plik: " + plik.string() + " "));
}

// Capacity, cancel, a failed save, an unsupported version and an unknown id.
TEST_F(CIT8Test, ModesAndResults) {
    zeznanie(710);
    host::SystemLogClass l1, l2, l3, l4;
    const std::string pelny = generuj(710, l1);
    ASSERT_GT(pelny.size(), 100u);
    Long pojemnosc = 100;
    EXPECT_EQ(generuj(710, l2, &pojemnosc), "Brak pamieci");
    EXPECT_EQ(pojemnosc, Long(host::charLength(pelny)));
    EXPECT_EQ(generuj(710, l3, &pojemnosc), pelny);
    --pojemnosc;
    EXPECT_EQ(generuj(710, l4, &pojemnosc), "Brak pamieci");

    // A cancelled dialog: nothing, not even a log.
    host::svc::clearReviewedLogs();
    {
        host::test::UiScript s;
        s.file("");
        EXPECT_EQ(EKSPORTXMLCIT(710, 0, nullptr, nullptr), "");
    }
    EXPECT_TRUE(host::svc::reviewedLogs().empty());

    // A file that cannot be written: its line, the closing line, no result.
    host::SystemLogClass l5;
    {
        host::test::UiScript s;
        s.file("/nonexistent-folder/x/CIT8.xml");
        EXPECT_EQ(EKSPORTXMLCIT(710, 0, nullptr, &l5), "");
    }
    auto b = bledy(l5);
    ASSERT_EQ(b.size(), 2u) << host::svc::renderLog(l5);
    EXPECT_EQ(b[0].rfind("Błąd zapisu pliku: ", 0), 0u) << b[0];
    EXPECT_EQ(b[1], "Podczas eksportu wystąpiły błędy, plik nie został zapisany. ");

    // Another version or an unknown id: a line and no document.
    zeznanie(720, 24);
    struct { Long id; const char* linia; } odmowy[] = {
        {720, "Nieobsługiwana wersja deklaracji CIT-8: 24"}, {999999, "Nie znaleziono deklaracji o numerze: 999999"}};
    for (const auto& o : odmowy) {
        host::SystemLogClass l;
        EXPECT_EQ(generuj(o.id, l), "");
        EXPECT_EQ(bledy(l), (std::vector<std::string>{o.linia, "Plik xml nie został prawidłowo wygenerowany. "}));
    }
}

// The boxes of the return and the checks of the header and the taxpayer.
TEST_F(CIT8Test, BoxesAndChecks) {
    struct Przypadek {
        const char* opis;
        std::vector<std::tuple<Short, std::string, std::string>> wiersze;   // item, text, amount (divisor 1)
        std::vector<std::string> linie;                                     // error lines before the closing one
        std::vector<std::string> jest, brak;
    };
    const std::string P89 = "<P_89>0</P_89>";
    const Przypadek przypadki[] = {
        {"values as the form writes them", {}, {},
         {"<etd:NIP>1112223344</etd:NIP>", "<CelZlozenia poz=\"P_7\">1</CelZlozenia>",
          "<OkresOd poz=\"P_4\">2016-01-01</OkresOd>", "<KodUrzedu>1471</KodUrzedu>", "<P_34>12.5</P_34>",
          "<P_40>300</P_40>", "<P_44>-7</P_44>", "<P_45>0.5</P_45>", "<P_41>0</P_41>", "<P_22>0</P_22>", P89,
          "&amp; Syn \"Kowalski\"</etd:PelnaNazwa>"},
         {"<P_42>", "P_63", "P_88", "P_93", "etd:Ulica></", "&amp;amp;"}},
        {"42 instead of 41, 93 when 92 is 0, no 22 when 21 is 2",
         {{42, "", "5"}, {92, "", "0"}, {21, "", "2"}}, {}, {"<P_42>5</P_42>", "<P_93>0</P_93>", "<P_21>2</P_21>"},
         {"<P_41>", "<P_92>", "<P_22>"}},
        {"23 above 1: 63 to 90", {{23, "", "2"}, {63, "Kraj X", ""}, {64, "", "10"}, {70, "", "3"}, {90, "", "4"}}, {},
         {"<P_63>Kraj X</P_63>\n    <P_64>10</P_64>", "<P_70>3</P_70>", "<P_88>0</P_88>", "<P_90>4</P_90>"},
         {"P_89", "P_65"}},
        {"23 = 1 ignores 63 to 90", {{63, "Kraj X", ""}, {64, "", "10"}, {90, "", "4"}}, {}, {P89}, {"P_63", "P_90"}},
        {"63 without 64", {{23, "", "2"}, {63, "Kraj X", ""}},
         {"Nie dodano sekcji P_63, P_64 - jedno z pól nie zostało wypełnione. "}, {}, {}},
        {"pairs interleave", {{94, "", "1"}, {100, "", "2"}, {95, "", "3"}, {101, "", "4"}, {130, "", "5"}, {135, "", "6"}},
         {}, {"<P_94>1</P_94>\n    <P_100>2</P_100>\n    <P_95>3</P_95>\n    <P_101>4</P_101>",
              "<P_130>5</P_130>\n    <P_135>6</P_135>"}, {}},
        {"a half pair stops the boxes", {{94, "", "100"}, {140, "", "1"}},
         {"Jedno z pól 94, 100 nie zostało wypełnione. "}, {"<Pouczenie3>"}, {"P_94", "P_140"}},
        {"27 = 0 with an attachment", {{27, "", "0"}}, {"Niezgodna liczba załaczników z wartością pola 27"}, {},
         {"Zalaczniki"}},
        {"unknown country", {{10, "Narnia", ""}}, {"Nie dodano znacznika KodKraju. |0"}, {}, {"AdresPol"}},
        {"foreign address", {{10, "Niemcy", ""}, {18, "", ""}},
         {}, {"<etd:AdresZagr>\n        <etd:KodKraju>DE</etd:KodKraju>\n        <etd:Miejscowosc>"}, {"KodPocztowy"}},
        {"no house number, no street", {{15, "", ""}, {14, "", ""}}, {"Nie dodano znacznika NrDomu. |0"}, {}, {}},
        {"no purpose, no office", {{7, "", "0"}, {751, "", ""}},
         {"Nie dodano znacznika CelZlozenia. |0"}, {}, {}},
    };
    Long numer = 1000;
    for (const auto& c : przypadki) {
        numer += 10;
        zeznanie(numer);
        for (const auto& [lp, t, l] : c.wiersze) wiersz(numer, lp, "", t, l.empty() ? "0" : l, l.empty() ? "0" : "1");
        zawiera(sprawdz(numer, c.linie, c.opis), c.jest, c.brak, c.opis);
    }
}

// The attachment's rows and checks.
TEST_F(CIT8Test, AttachmentRows) {
    struct Przypadek {
        const char* opis;
        std::vector<std::tuple<Short, std::string, std::string>> wiersze;   // item, text, amount ("-": no row)
        std::vector<std::string> linie, jest, brak;
        bool bezZalacznika = false;
    };
    const Przypadek przypadki[] = {
        {"27 = 2 without an attachment", {},
         {"pole 27 deklaracji podaje liczbę załączników CIT-8/O (2), a deklaracja nie ma żadnego: dodaj załącznik CIT-8/O "
          "przyciskiem \"Dodaj\" przy liście załączników albo wpisz w polu 27 wartość 0"},
         {"<Zalaczniki/>"},
         {"Zalacznik_CIT-8_O"}, true},
        {"row 44 with only 46, row 48 negative, rows go on",
         {{46, "", "5"}, {48, "Ulga", ""}, {49, "", "7"}, {51, "", "-10"}, {52, "Inna", ""}, {53, "", "2"}},
         {"Ujemna wartość w polu 51"},
         {"<cz8o:P_48>Ulga</cz8o:P_48>\n        <cz8o:P_49>7</cz8o:P_49>\n        <cz8o:P_52>Inna</cz8o:P_52>",
          "<cz8o:P_55>0</cz8o:P_55>"},
         {"cz8o:P_44", "cz8o:P_46", "cz8o:P_51"}},
        {"a row with 42 above 0 writes 42 and 43", {{42, "", "3"}, {43, "", "-1"}}, {},
         {"<cz8o:P_42>3</cz8o:P_42>\n        <cz8o:P_43>-1</cz8o:P_43>"}, {}},
        {"a missing row item", {{41, "-", ""}}, {"Błąd odczytu pola 41"}, {"<cz8o:P_68>0"}, {"cz8o:P_40"}},
        {"37 without 38 above 0, then 37 empty", {{37, "Zakład", ""}, {38, "", "0"}}, {}, {}, {"cz8o:P_37"}},
        {"38 without a text", {{37, "", ""}, {38, "", "5"}}, {"Jedno z pól 37, 38 nie zostało wypełnione. "}, {},
         {"cz8o:P_38", "cz8o:P_68"}},
        {"66 without a row of 67", {{66, "Opis", ""}}, {"Nie dodano znacznika P_66, P_67 - jedno z pól nie zostało wypełnione."},
         {}, {"cz8o:P_66", "cz8o:P_68"}},
        {"75 to 77 complete, 81 and 82 complete",
         {{75, "Decyzja", ""}, {76, "", "12.5"}, {77, "", dzien(2016, 6, 30)}, {81, "Nr 1", ""}, {82, "", "4"}}, {},
         {"<cz8o:P_75>Decyzja</cz8o:P_75>\n        <cz8o:P_76>12.5</cz8o:P_76>\n        <cz8o:P_77>2016-06-30</cz8o:P_77>",
          "<cz8o:P_81>Nr 1</cz8o:P_81>\n        <cz8o:P_82>4</cz8o:P_82>\n        <cz8o:P_83>0"}, {}},
        {"78 without a row of 79", {{78, "", dzien(2016, 6, 30)}}, {"Nie dodano znacznika P_78, P_79, P_80. |0"}, {},
         {"cz8o:P_78", "cz8o:P_83"}},
        {"81 and 82 half filled", {{81, "Nr 1", ""}, {82, "", "0"}},
         {"Nie dodano znacznika P_81, P_82 - jedno z pól nie zostało wypełnione."}, {}, {"cz8o:P_83"}},
    };
    Long numer = 2000;
    for (const auto& c : przypadki) {
        numer += 10;
        zeznanie(numer);
        const Long z = numer + 1;
        if (c.bezZalacznika) {
            host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ?", {z});
            host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {z});
            wiersz(numer, 27, "", "", "2", "1");
        }
        for (const auto& [lp, t, l] : c.wiersze) {
            if (t == "-") host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ? AND POE_GIDLp = ?", {z, lp});
            else wiersz(z, lp, "", t, l.empty() ? "0" : l);
        }
        zawiera(sprawdz(numer, c.linie, c.opis), c.jest, c.brak, c.opis);
    }

    // Two attachment declarations holding item 8: the lower id's row is used.
    zeznanie(3000);
    zalacznik(2999, 3000);
    wiersz(2999, 8, "", "", "77");
    zawiera(sprawdz(3000, {}, "two attachments"), {"<cz8o:P_8>77</cz8o:P_8>"}, {"1500"}, "two attachments");
}

// A read that fails writes its line with the driver's text, and no document is given or saved.
TEST_F(CIT8Test, AFailedReadWritesItsLineAndNoFile) {
    struct Case {
        const char* zmiana;
        std::vector<std::string> linie;
    };
    const Case cases[] = {
        {"ALTER TABLE HYK.PodElem RENAME TO PodElemX",
         {"Błąd odczytu wartości deklaracji: ", "Błąd odczytu załączników deklaracji: "}},
        {"ALTER TABLE HYK.PodElem DROP COLUMN POE_Nazwa", {"Błąd odczytu załączników deklaracji: "}},
    };
    zeznanie(720);
    Folder f;
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, vatxml::KluczKatalogu, "Katalog", f.sciezka.string());
    for (const auto& c : cases) {
        zeZmienionymSchematem(c.zmiana, f.sciezka / "CIT8.xml", [&](Byte tryb) {
            host::SystemLogClass log;
            EXPECT_EQ(EKSPORTXMLCIT(720, tryb, nullptr, &log), "") << c.zmiana;
            auto b = bledy(log);
            ASSERT_EQ(b.size(), c.linie.size() + 1) << c.zmiana << "\n" << host::svc::renderLog(log);
            for (std::size_t i = 0; i < c.linie.size(); ++i) {
                EXPECT_TRUE(b[i].starts_with(c.linie[i])) << b[i];
                EXPECT_GT(b[i].size(), c.linie[i].size()) << "the driver's text: " << b[i];
            }
            EXPECT_FALSE(fs::exists(f.sciezka / "CIT8.xml")) << c.zmiana;
        });
    }
    host::SystemLogClass log;
    EXPECT_FALSE(generuj(720, log).empty()) << host::svc::renderLog(log);
}

}  // namespace
