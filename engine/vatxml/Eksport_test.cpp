#include "engine/vatxml/Eksport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "engine/vatxml/test_files.h"
#include "engine/vatxml/Bramka.h"
#include "host/com/xsd.h"
#include "host/db/connection.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"

namespace {

using namespace vatxml;
namespace fs = std::filesystem;

using vatxml::test::czytaj;

// The enumerated values of an official code list.
std::set<std::string> kodyZSchematu(const std::string& plik) {
    std::string t = czytaj(fs::path(HYK_SOURCE_DIR) / "xsd/crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy" / plik);
    std::set<std::string> out;
    std::regex re("<xsd:enumeration value=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(t.begin(), t.end(), re); it != std::sregex_iterator(); ++it) out.insert((*it)[1]);
    return out;
}

TEST(KodyUrzedowIKrajow, CaseTable) {
    struct { const char* kod; Short us; Short kraj; } przypadki[] = {
        {"1471", 1, 0}, {"0202", 1, 0}, {"0202  ", 1, 0}, {"3271", 1, 0}, {"3024", 1, 0}, {"0201", 0, 0},
        {"0235", 0, 0}, {"02", 0, 0}, {"1", 0, 0}, {"", 0, 0}, {"9999", 0, 0}, {"02020", 0, 0},
        {"PL", 0, 1}, {"GB", 0, 1}, {"AN", 0, 1}, {"ZW", 0, 1}, {"XX", 0, 0}, {"P", 0, 0}, {"pl", 0, 0},
    };
    for (auto& p : przypadki) {
        EXPECT_EQ(SPRAWDZKODUS(p.kod), p.us) << p.kod;
        EXPECT_EQ(SPRAWDZKODKRAJU(p.kod), p.kraj) << p.kod;
    }
    EXPECT_EQ(listaUrzedow().size(), 401u);
    EXPECT_EQ(listaKrajow().size(), 246u);
    // Registered by name with the signatures the shell and the writers bind.
    EXPECT_TRUE(host::exportHas<Short(std::string)>("SPRAWDZKODUS"));
    EXPECT_TRUE(host::exportHas<Short(std::string)>("SPRAWDZKODKRAJU"));
    EXPECT_TRUE((host::exportHas<std::string(Long, Byte, Long*, host::SystemLogClass*)>("EKSPORTXMLVAT7")));
}

// The built-in lists against the official code lists of 2018/08/24.
TEST(KodyUrzedowIKrajow, AgreeWithTheOfficialCodeLists) {
    auto kraje = kodyZSchematu("KodyKrajow_v5-0E.xsd");
    auto urzedy = kodyZSchematu("KodyUrzedowSkarbowych_v5-0E.xsd");
    ASSERT_GT(kraje.size(), 200u);
    ASSERT_GT(urzedy.size(), 300u);
    for (const auto& k : listaKrajow()) EXPECT_TRUE(kraje.count(k)) << "country " << k;
    for (const auto& u : listaUrzedow())
        if (u != "3024") {
            EXPECT_TRUE(urzedy.count(u)) << "office " << u;
        }
    for (const auto& u : urzedy) EXPECT_TRUE(listaUrzedow().count(u)) << "official office " << u;
}

struct FolderTymczasowy {
    fs::path sciezka = fs::temp_directory_path() / ("hyk_vatxml_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    FolderTymczasowy() { fs::create_directories(sciezka); }
    ~FolderTymczasowy() { std::error_code ec; fs::remove_all(sciezka, ec); }
};

class EksportTest : public host::test::SeededDbTest {
protected:
    // The frame's steps are tried with a writer of stand-in documents that no schema takes.
    vatxml::BramkaOtwarta bramka;
    void deklaracja(Long numer, Short typ, Short wersja, Short rok, Short miesiac, Short typPodatku = 0) {
        host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                          "PON_Miesiac, PON_Wersja, PON_Status) VALUES (" + std::to_string(typ) + ", 1, " +
                          std::to_string(numer) + ", " + std::to_string(typPodatku) + ", " + std::to_string(rok) + ", " +
                          std::to_string(miesiac) + ", " + std::to_string(wersja) + ", 1)");
    }
    void pozycja(Long numer, Short typ, Short lp, std::string opis, std::string kwotaL = "0", std::string kwotaM = "0") {
        host::db::execRaw("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, "
                          "POE_KwotaL, POE_KwotaM) VALUES (" + std::to_string(typ) + ", 1, " + std::to_string(numer) +
                          ", " + std::to_string(lp) + ", '" + opis + "', " + kwotaL + ", " + kwotaM + ")");
    }
    static std::vector<std::string> linie(const host::SystemLogClass& log, Short rodzaj) {
        return host::svc::linesOfKind(log.root(), rodzaj);
    }
};

// The name is a bound value: case and blanks around do not matter, quotes cannot change the query.
TEST_F(EksportTest, CountryCodeByName) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"Polska", "PL"}, {"  niemcy   ", "DE"}, {"POLSKA", "PL"}, {"Atlantyda", ""}, {"", ""}, {"x' OR '1'='1", ""}};
    for (auto [nazwa, kod] : przypadki) EXPECT_EQ(kodKraju(nazwa), kod) << nazwa;
}

TEST_F(EksportTest, FileNamesAndTheExportFolder) {
    FolderTymczasowy f;
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", f.sciezka.string());
    struct { Short typ; Short typPodatku; Short rok; Short okres; const char* nazwa; } przypadki[] = {
        {typ::VAT7, 0, 2021, 3, "VAT7_2021_3.xml"},
        {typ::VAT7K, 0, 2021, 2, "VAT7K_2021_2.xml"},
        {typ::VAT7D, 0, 2020, 4, "VAT7D_2020_4.xml"},
        {typ::VATUE, 0, 2021, 3, "VATUE_2021_Miesiac_03.xml"},
        {typ::VATUE, 11, 2021, 1, "VATUE_2021_Kwartal_1.xml"},
        {typ::VATUEK, 0, 2021, 12, "VATUEK_2021_Miesiac_12.xml"},
        {typ::VATUEK, 14, 2021, 4, "VATUEK_2021_Kwartal_4.xml"},
        {typ::VAT27, 26, 2021, 3, "VAT27_2021_Miesiac_03.xml"},
        {typ::VAT27, 24, 2021, 2, "VAT27_2021_Kwartal_2.xml"},
        {typ::VAT27K, 27, 2021, 1, "VAT27K_2021_Miesiac_01.xml"},
        {typ::VAT27K, 25, 2021, 4, "VAT27K_2021_Kwartal_4.xml"},
    };
    const fs::path przed = fs::current_path();
    for (auto& p : przypadki) {
        KontekstEksportu k;
        k.Naglowek.GIDTyp = p.typ;
        k.Naglowek.TypPodatku = p.typPodatku;
        k.Naglowek.Rok = p.rok;
        k.Naglowek.Miesiac = p.okres;
        UstalNazwePliku(k);
        EXPECT_EQ(k.NazwaPliku, *p.nazwa ? (f.sciezka / p.nazwa).string() : std::string()) << p.nazwa;
        // Tryb 1 never reads the folder setting: the current folder.
        k.Tryb = 1;
        UstalNazwePliku(k);
        EXPECT_EQ(k.KatalogEksportu, przed.string() + "/");
    }
    EXPECT_EQ(fs::current_path(), przed);
    // An empty value, or a folder that does not exist, gives the current folder.
    for (std::string wartosc : {std::string(), (f.sciezka / "brak").string()}) {
        host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", wartosc);
        KontekstEksportu k;
        k.Naglowek.GIDTyp = typ::VAT7;
        k.Naglowek.Rok = 2021;
        k.Naglowek.Miesiac = 3;
        UstalNazwePliku(k);
        EXPECT_EQ(k.NazwaPliku, (przed / "VAT7_2021_3.xml").string()) << wartosc;
    }
    // A long folder keeps the whole name (no cut at 99 characters).
    fs::path dlugi = f.sciezka / std::string(120, 'k');
    fs::create_directories(dlugi);
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", dlugi.string() + "/");
    KontekstEksportu k;
    k.Naglowek.GIDTyp = typ::VAT7;
    k.Naglowek.Rok = 2026;
    k.Naglowek.Miesiac = 11;
    UstalNazwePliku(k);
    EXPECT_EQ(k.NazwaPliku, (dlugi / "VAT7_2026_11.xml").string());
}

TEST_F(EksportTest, ReaderTakesItemsFlagsAndNumbersInText) {
    deklaracja(500, typ::VAT7D, 8, 2026, 3);
    pozycja(500, typ::VAT7D, 20, "tekst dwudziestki", "1500.50");
    pozycja(500, typ::VAT7D, 21, "", "300", "3");           // divided by KwotaM
    pozycja(500, typ::VAT7D, 121, "2", "99");               // a number in the text
    pozycja(500, typ::VAT7D, 136, "2 ", "77");              // VAT-7D: item 136 too
    pozycja(500, typ::VAT7D, 151, "1", "55");
    pozycja(500, typ::VAT7D, 141, "101011");
    pozycja(500, typ::VAT7D, 171, "", "1");                 // not a VAT-7 or VAT-7K: an ordinary item
    pozycja(500, typ::VAT7D, 201, "", "12.34");
    pozycja(500, typ::VAT7D, 211, "", "5");
    pozycja(500, typ::VAT7D, 212, "", "999");               // never read
    pozycja(500, typ::VAT7D, 213, "", "7.5");
    pozycja(500, typ::VAT7D, 250, "x", "1");
    pozycja(501, typ::VAT7D, 20, "inna deklaracja", "1");
    auto& pon = host::db::buf<PodNag>();
    pon.GIDNumer = 500;
    ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
    KontekstEksportu k;
    EXPECT_EQ(WczytajPozycje(k), Krok::Dalej);
    EXPECT_EQ(k.TekstyPozycji[20], "tekst dwudziestki");
    EXPECT_EQ(k.KwotyPozycji[20], Decimal::of("1500.5"));
    EXPECT_EQ(k.KwotyPozycji[21], Decimal(100));
    EXPECT_EQ(k.KwotyPozycji[121], Decimal(2));
    EXPECT_EQ(k.KwotyPozycji[136], Decimal(2));
    EXPECT_EQ(k.KwotyPozycji[151], Decimal(1));
    EXPECT_EQ(k.KwotyPozycji[171], Decimal(1));
    EXPECT_EQ(k.NieZaokraglajKwot, 0);
    EXPECT_EQ(k.FlagiCzynnosci, (std::array<Byte, 6>{1, 0, 1, 0, 1, 1}));
    EXPECT_EQ(k.KwotyDodatkowe[0], Decimal::of("12.34"));
    EXPECT_EQ(k.KwotyDodatkowe[10], Decimal(5));
    EXPECT_EQ(k.KwotyDodatkowe[11], Decimal::of("7.5"));
    EXPECT_EQ(k.KwotyPozycji[22], Decimal());
    EXPECT_EQ(k.TekstyPozycji[22], "");

    // VAT-7: 171 is the no-rounding flag; 136 is an amount.
    deklaracja(502, typ::VAT7, 21, 2026, 3);
    pozycja(502, typ::VAT7, 171, "", "1");
    pozycja(502, typ::VAT7, 136, "3", "40");
    pon.GIDNumer = 502;
    ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
    KontekstEksportu k2;
    WczytajPozycje(k2);
    EXPECT_EQ(k2.NieZaokraglajKwot, 1);
    EXPECT_EQ(k2.KwotyPozycji[136], Decimal(40));
}

// A writer standing in for a document kind: a small document, saved by the frame's rule.
Krok pisarzTestowy(KontekstEksportu& k) {
    k.DokumentXML = host::CCCREATEINSTANCE<host::com::XmlDocument>(host::com::XmlDomProgId);
    k.DokumentXML->setAsync(false);
    k.WezelDeklaracja = k.DokumentXML->appendChild(k.DokumentXML->createElement("Deklaracja"));
    host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelDeklaracja, "P_1", k.TekstyPozycji[1]);
    if (k.TekstyPozycji[2] == "blad") k.blad("Nie dodano znacznika P_2.");
    if (k.Tryb == 0) ZapiszPlikXML(k);
    return Krok::Dalej;
}

struct PisarzWMiejsce {
    Short typ, wersja;
    Pisarz byl;
    PisarzWMiejsce(Short t, Short w, Pisarz p) : typ(t), wersja(w), byl(zarejestrujPisarza(t, w, p)) {}
    ~PisarzWMiejsce() { zarejestrujPisarza(typ, wersja, byl); }
};

TEST_F(EksportTest, FileModeWritesThePickedFileAndLogsIt) {
    FolderTymczasowy f;
    PisarzWMiejsce pw(typ::VAT7, 21, pisarzTestowy);
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", f.sciezka.string());
    deklaracja(600, typ::VAT7, 21, 2026, 11);
    pozycja(600, typ::VAT7, 1, "A & B");
    const fs::path przed = fs::current_path();
    const fs::path plik = f.sciezka / "VAT7_2026_11.xml";
    {
        host::test::UiScript s;
        s.file(plik.string());
        EXPECT_EQ(EKSPORTXMLVAT7(600, 0, nullptr, nullptr), "OK");
    }
    EXPECT_EQ(fs::current_path(), przed);
    std::string tekst = czytaj(plik);
    EXPECT_EQ(tekst, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Deklaracja>\n  <P_1>A &amp; B</P_1>\n</Deklaracja>\n");
    ASSERT_FALSE(host::svc::reviewedLogs().empty());   // an own log is shown at the end
    auto& log = host::svc::reviewedLogs().back();
    EXPECT_EQ(log.title, "Eksport dokumentu");
    auto info = host::svc::linesOfKind(log.root, host::LogInformacja);
    ASSERT_FALSE(info.empty());
    EXPECT_EQ(info.front(), "Przygotowanie operacji");
    EXPECT_EQ(info.back(), "Zapisano plik: " + plik.string());
    EXPECT_NE(log.rendered.find("Eksportowanie dokumentu VAT7 na miesiac 11 roku 2026 o numerze: 600"), std::string::npos);

    // Mode 1: the same text; exactly the capacity passes, one character less gives "Brak pamieci".
    host::SystemLogClass wlasny;
    Long rozmiar = Long(tekst.size());
    EXPECT_EQ(EKSPORTXMLVAT7(600, 1, &rozmiar, &wlasny), tekst);
    rozmiar = Long(tekst.size()) - 1;
    EXPECT_EQ(EKSPORTXMLVAT7(600, 1, &rozmiar, &wlasny), "Brak pamieci");
    EXPECT_EQ(rozmiar, Long(tekst.size()));
    EXPECT_EQ(EKSPORTXMLVAT7(600, 1, nullptr, &wlasny), tekst);
    EXPECT_EQ(linie(wlasny, host::LogInformacja).back(), "Plik został prawidłowo wygenerowany.");

    // A writer's error: no file replaces the earlier one (though the user let it be replaced), no
    // text, the failed closing lines.
    pozycja(600, typ::VAT7, 2, "blad");
    {
        host::test::UiScript s;
        s.file(plik.string());
        host::svc::pushAnswer(host::ButtonYes, 8095);
        EXPECT_EQ(EKSPORTXMLVAT7(600, 0, nullptr, &wlasny), "");
    }
    EXPECT_EQ(czytaj(plik), tekst);
    EXPECT_EQ(linie(wlasny, host::LogBlad).back(), "Podczas eksportu wystąpiły błędy, plik nie został zapisany.");
    EXPECT_EQ(EKSPORTXMLVAT7(600, 1, nullptr, &wlasny), "");
    EXPECT_EQ(linie(wlasny, host::LogBlad).back(), "Plik xml nie został prawidłowo wygenerowany.");
}

TEST_F(EksportTest, FailedSaveKeepsTheEarlierFile) {
    FolderTymczasowy f;
    PisarzWMiejsce pw(typ::VAT7, 21, pisarzTestowy);
    deklaracja(610, typ::VAT7, 21, 2026, 11);
    host::SystemLogClass log;
    host::test::UiScript s;
    s.file((f.sciezka / "brak" / "x.xml").string());
    EXPECT_EQ(EKSPORTXMLVAT7(610, 0, nullptr, &log), "");
    auto bledy = linie(log, host::LogBlad);
    ASSERT_EQ(bledy.size(), 2u);
    EXPECT_EQ(bledy[0].rfind("Błąd zapisu pliku: ", 0), 0u) << bledy[0];
    EXPECT_NE(bledy[0].find("|"), std::string::npos);
}

// Every text the export logs passes the translator; the values put into them do not.
TEST_F(EksportTest, LogTextsPassTheTranslator) {
    PisarzWMiejsce pw(typ::VAT7, 21, pisarzTestowy);
    deklaracja(630, typ::VAT7, 21, 2026, 11);
    pozycja(630, typ::VAT7, 1, "A");
    deklaracja(631, typ::VAT7K, 4, 2026, 1);
    host::svc::PrefixingTranslator tlumacz;
    struct { Long numer; std::vector<std::string> teksty; } przypadki[] = {
        {630, {"[T]Przygotowanie operacji", "[T]Trwa wykonywanie", "[T]Generowanie pliku xml dla dokumentu o numerze: 630",
               "[T]Generowanie pliku xml dla dokumentu VAT7 na miesiac 11 roku 2026 o numerze: 630",
               "[T]Plik został prawidłowo wygenerowany."}},
        {631, {"[T]Eksport deklaracji VAT-7K nie jest obsługiwany dla wersji wcześniejszych niż wersja 5.",
               "[T]Plik xml nie został prawidłowo wygenerowany."}},
    };
    for (const auto& c : przypadki) {
        host::svc::clearReviewedLogs();
        (void)EKSPORTXMLVAT7(c.numer, 1, nullptr, nullptr);
        ASSERT_EQ(host::svc::reviewedLogs().size(), 1u) << c.numer;
        const auto& log = host::svc::reviewedLogs().back();
        EXPECT_EQ(log.title, "[T]Generowanie dokumentu");
        for (const auto& t : c.teksty) EXPECT_NE(log.rendered.find(t), std::string::npos) << t << "\n" << log.rendered;
    }
}

TEST_F(EksportTest, CancelledDialogGivesNothingAndNoLog) {
    PisarzWMiejsce pw(typ::VAT7, 21, pisarzTestowy);
    deklaracja(620, typ::VAT7, 21, 2026, 11);
    host::svc::clearReviewedLogs();
    host::test::UiScript s;
    s.file("");
    EXPECT_EQ(EKSPORTXMLVAT7(620, 0, nullptr, nullptr), "");
    EXPECT_TRUE(host::svc::reviewedLogs().empty());
}

TEST_F(EksportTest, RefusalsMissingRowsAndUnknownKinds) {
    PisarzWMiejsce pw(typ::VAT7, 21, pisarzTestowy);
    struct { Long numer; Short typ; Short wersja; const char* linia; bool poziom; } przypadki[] = {
        {700, typ::VAT7K, 4, "Eksport deklaracji VAT-7K nie jest obsługiwany dla wersji wcześniejszych niż wersja 5.", true},
        {701, typ::VAT7D, 1, "Eksport deklaracji VAT-7D nie jest obsługiwany dla wersji wcześniejszych niż wersja 2.", true},
        {702, 9999, 1, "Eksport deklaracji typu 9999 nie jest obsługiwany.", false},
        {703, typ::VAT7, 22, "Eksport deklaracji typu 2768 nie jest obsługiwany.", false},
        {799, 0, 0, "Nie znaleziono deklaracji o numerze: 799", false},
    };
    for (auto& p : przypadki) {
        if (p.typ) deklaracja(p.numer, p.typ, p.wersja, 2026, 1);
        for (Byte tryb : {Byte(0), Byte(1)}) {
            host::SystemLogClass log;   // no dialog is asked: an unscripted one would fail the test
            EXPECT_EQ(EKSPORTXMLVAT7(p.numer, tryb, nullptr, &log), "") << p.linia;
            std::string tekst = host::svc::renderLog(log);
            EXPECT_NE(tekst.find(p.linia), std::string::npos) << tekst;
            EXPECT_EQ(linie(log, host::LogBlad).back(),
                      tryb == 0 ? "Podczas eksportu wystąpiły błędy, plik nie został zapisany."
                                : "Plik xml nie został prawidłowo wygenerowany.");
            EXPECT_EQ(log.openLevels(), 0u);
        }
    }
}

}  // namespace
