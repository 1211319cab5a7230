#include "engine/vatxml/Dokumenty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/vatlist/Dispatcher.h"
#include "engine/vatxml/eksport_fixture.h"
#include "host/com/xsd.h"
#include "host/db/connection.h"
#include "host/rt/form_versions.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/system_log.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"

namespace {

using namespace vatxml;
using namespace vatxml::test;

// The complete files, written by hand from the tables: text and file alike, byte for byte, parsed
// back, and typed by the official common types through the test-only schema.
TEST_F(DokumentyTest, CompleteFilesOfTheNewestVersions) {
    Folder f;
    struct { const char* sql; Long numer; const char* oczekiwany; const char* plik; const char* ns; } przypadki[] = {
        {"vat7_20.sql", 900, "VAT7_20.xml", "VAT7_2026_11.xml", "http://crd.gov.pl/wzor/2019/11/08/8836/"},
        {"vat7k_14.sql", 910, "VAT7K_14.xml", "VAT7K_2026_4.xml", "http://crd.gov.pl/wzor/2019/11/08/8838/"},
        {"vat7d_8.sql", 920, "VAT7D_8.xml", "VAT7D_2026_2.xml", nullptr},
    };
    for (auto& c : przypadki) {
        zaladuj(c.sql);
        // The test-only schema types the 2018/08/24 documents.
        sprawdzPlik(c.numer, c.oczekiwany, f.sciezka, c.plik, c.ns, c.ns ? "VAT7_20_typy.xsd" : nullptr);
    }
}

// The typed check catches what the office would reject.
TEST_F(DokumentyTest, TypedCheckRejectsBadValues) {
    Folder f;
    zaladuj("vat7_20.sql");
    pozycja(900, 155, "0201");    // not an office
    pozycja(900, 65, "", "100000.50");
    host::SystemLogClass log;
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", f.sciezka.string());
    KontekstEksportu k;
    k.Naglowek.GIDTyp = typ::VAT7;
    k.Naglowek.Wersja = 21;
    k.Naglowek.Rok = 2026;
    k.Naglowek.Miesiac = 11;
    k.Tryb = 1;
    k.Log = &log;
    auto& pon = host::db::buf<PodNag>();
    pon.GIDNumer = 900;
    ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
    WczytajPozycje(k);
    DeklaracjaVAT7(k);
    EXPECT_TRUE(ma(bledy(log), "Błędny kod urzędu. "));
    auto typy = host::com::validateXsd(k.DokumentXML->xml(),
                                       schematTypow(f.sciezka, "http://crd.gov.pl/wzor/2019/11/08/8836/").string(), Katalog);
    EXPECT_FALSE(typy.ok);
    EXPECT_NE(typy.text().find("KodUrzedu"), std::string::npos) << typy.text();
    EXPECT_NE(typy.text().find("P_19"), std::string::npos) << typy.text();
}

// Every VAT-7, VAT-7K and VAT-7D version the dispatcher opens (by its table or the form-version
// directory) is written through a record of the XML writer, or refused below the first exported
// version with the kind's own line. A version with a record of its own writes the form code its
// form is named by ("VAT_7K_14", "Deklaracja VAT-7K (14)": "VAT-7K (14)"); the VAT-7 forms below
// version 9 write VAT-7 (9).
TEST_F(DokumentyTest, EveryVersionTheDispatcherOpensHasItsFileOrItsRefusal) {
    struct Rodzaj { Short typ; const char* nazwa; const char* procedura; Short pierwsza; };
    const Rodzaj rodzaje[] = {{typ::VAT7, "VAT-7", "VAT_7_", 0}, {typ::VAT7K, "VAT-7K", "VAT_7K_", 5},
                              {typ::VAT7D, "VAT-7D", "VAT_7D_", 2}};
    std::map<std::pair<Short, Short>, std::string> otwierane;   // (type, PON_Wersja) -> the form's own code
    for (const auto& r : rodzaje) {
        for (const auto& f : vatlist::TabelaFormularzy())
            if (f.gidTyp == r.typ && f.procedura)
                for (Short w = f.wersjaOd; w <= f.wersjaDo; ++w) {
                    const std::string p = f.procedura;
                    otwierane[{r.typ, w}] = p.starts_with(r.procedura)
                                                ? std::string(r.nazwa) + " (" + p.substr(std::strlen(r.procedura)) + ")"
                                                : "";
                }
        for (const auto& e : host::formVersions())
            if (e.gidTyp == r.typ) otwierane[{r.typ, e.wersja}] = e.tytul.substr(std::string("Deklaracja ").size());
    }
    ASSERT_GE(otwierane.size(), 36u);   // VAT-7 4, 6 to 21; VAT-7K 4 to 14; VAT-7D 1 to 8
    Long numer = 3000;
    int zapisane = 0, odmowy = 0;
    for (const auto& [klucz, kod] : otwierane) {
        const auto [t, w] = klucz;
        const Rodzaj& r = *std::find_if(std::begin(rodzaje), std::end(rodzaje), [&](auto& x) { return x.typ == t; });
        const std::string opis = kod + " (PON_Wersja " + std::to_string(w) + ")";
        kompletna(++numer, t, w);
        host::SystemLogClass log;
        const std::string x = tekst(numer, log);
        const auto* rekord = wersje::wersjaDokumentu(t, w);
        if (w < r.pierwsza) {
            EXPECT_EQ(rekord, nullptr) << opis;
            EXPECT_EQ(x, "") << opis;
            const std::string odmowa = std::string("Eksport deklaracji ") + r.nazwa +
                                       " nie jest obsługiwany dla wersji wcześniejszych niż wersja " +
                                       std::to_string(r.pierwsza) + ".";
            EXPECT_NE(host::svc::renderLog(log).find(odmowa), std::string::npos) << opis << host::svc::renderLog(log);
            ++odmowy;
            continue;
        }
        ASSERT_NE(rekord, nullptr) << opis;
        EXPECT_EQ(rekord->rodzaj->typ, t) << opis;
        EXPECT_TRUE(bledy(log).empty()) << opis << host::svc::renderLog(log);
        const std::string wlasny = rekord->wersja == w ? kod : std::string("VAT-7 (9)");
        EXPECT_EQ(rekord->kodSystemowy, wlasny) << opis;
        EXPECT_NE(x.find("kodSystemowy=\"" + wlasny + "\""), std::string::npos) << opis << "\n" << x.substr(0, 600);
        ++zapisane;
    }
    EXPECT_EQ(odmowy, 2);   // VAT-7K (3) and VAT-7D (1)
    RecordProperty("written", zapisane);
}

// Root, header and instructions of every exported version.
TEST_F(DokumentyTest, VersionsCaseTable) {
    const std::map<char, std::string> zestawy = {
        {'A', std::string(" xmlns:etd=\"") + Typy + "/2011/06/21/eD/DefinicjeTypy/\" xmlns:vzz=\"" + Typy +
                  "/2012/08/28/eD/VATZZ/\" xmlns:vzt=\"" + Typy + "/2012/08/28/eD/VATZT/\" xmlns:vzd=\"" + Typy +
                  "/2013/01/10/eD/VATZD/\" xmlns:zzu=\"" + Typy + "/2011/10/07/eD/ORDZU/\""},
        {'B', std::string(" xmlns:etd=\"") + Typy + "/2016/01/25/eD/DefinicjeTypy/\" xmlns:vzz=\"" + Typy +
                  "/2016/08/03/eD/VATZZ/\" xmlns:vzt=\"" + Typy + "/2016/07/29/eD/VATZT/\" xmlns:vzd=\"" + Typy +
                  "/2016/07/29/eD/VATZD/\" xmlns:zzu=\"" + Typy + "/2016/02/05/eD/ORDZU/\""},
        {'C', std::string(" xmlns:etd=\"") + Typy + "/2018/08/24/eD/DefinicjeTypy/\" xmlns:vzd=\"" + Typy +
                  "/2019/02/07/eD/VATZD/\" xmlns:zzu=\"" + Typy + "/2018/08/24/eD/ORDZU/\""},
    };
    struct Przypadek {
        Short typ, wersja;
        const char* ns;
        char zestaw;
        const char* kodFormularza;   // the element's attributes and text
        const char* wariant;
        const char* okres;
        const char* pouczenia;       // the instruction elements' start tags
        const char* podmiot;         // the organisation's element
    };
    const Przypadek przypadki[] = {
        {typ::VAT7, 17, "/wzor/2016/01/18/3120/", 'A', "kodSystemowy=\"VAT-7 (16)\" wersjaSchemy=\"1-0E\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\">VAT-7<",
         "16", "<Miesiac>11</Miesiac>", "<Pouczenie1>W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 52 |<Pouczenie2>Za podanie nieprawdy", "<OsobaNiefizyczna>"},
        {typ::VAT7, 18, "/wzor/2016/08/05/3412/", 'B', "kodSystemowy=\"VAT-7 (17)\" wersjaSchemy=\"1-0E\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\">VAT-7<",
         "17", "<Miesiac>11</Miesiac>", "<Pouczenia>1</Pouczenia>", "<etd:OsobaNiefizyczna>"},
        {typ::VAT7, 19, "/wzor/2018/08/27/5658/", 'B', "kodSystemowy=\"VAT-7 (18)\" wersjaSchemy=\"1-1E\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\">VAT-7<",
         "18", "<Miesiac>11</Miesiac>", "<Pouczenia>1</Pouczenia>", "<OsobaNiefizyczna>"},
        {typ::VAT7, 20, "/wzor/2019/02/11/7013/", 'C', "kodSystemowy=\"VAT-7 (19)\" wersjaSchemy=\"1-0E\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\">VAT-7<",
         "19", "<Miesiac>11</Miesiac>", "<Pouczenia>1</Pouczenia>", "<OsobaNiefizyczna>"},
        {typ::VAT7, 21, "/wzor/2019/11/08/8836/", 'C', "kodSystemowy=\"VAT-7 (20)\" wersjaSchemy=\"1-0E\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\">VAT-7<",
         "20", "<Miesiac>11</Miesiac>", "<Pouczenia>1</Pouczenia>", "<OsobaNiefizyczna>"},
        {typ::VAT7K, 10, "/wzor/2016/01/18/3119/", 'A', "kodSystemowy=\"VAT-7K (10)\" wersjaSchemy=\"1-0E\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\">VAT-7K<",
         "10", "<Kwartal>4</Kwartal>", "<Pouczenie1>W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 52 |<Pouczenie2>Za podanie nieprawdy", "<OsobaNiefizyczna>"},
        {typ::VAT7K, 11, "/wzor/2016/08/05/3413/", 'B', "kodSystemowy=\"VAT-7K (11)\" wersjaSchemy=\"1-0E\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\">VAT-7K<",
         "11", "<Kwartal>4</Kwartal>", "<Pouczenia>1</Pouczenia>", "<etd:OsobaNiefizyczna>"},
        {typ::VAT7K, 12, "/wzor/2018/08/28/5663/", 'B', "kodSystemowy=\"VAT-7K (12)\" wersjaSchemy=\"1-2E\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\">VAT-7K<",
         "12", "<Kwartal>4</Kwartal>", "<Pouczenia>1</Pouczenia>", "<OsobaNiefizyczna>"},
        {typ::VAT7K, 13, "/wzor/2019/02/11/7012/", 'C', "kodSystemowy=\"VAT-7K (13)\" wersjaSchemy=\"1-0E\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\">VAT-7K<",
         "13", "<Kwartal>4</Kwartal>", "<Pouczenia>1</Pouczenia>", "<OsobaNiefizyczna>"},
        {typ::VAT7K, 14, "/wzor/2019/11/08/8838/", 'C', "kodSystemowy=\"VAT-7K (14)\" wersjaSchemy=\"1-0E\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\">VAT-7K<",
         "14", "<Kwartal>4</Kwartal>", "<Pouczenia>1</Pouczenia>", "<OsobaNiefizyczna>"},
    };
    Long numer = 1000;
    for (const auto& c : przypadki) {
        minimalna(++numer, c.typ, c.wersja);
        host::SystemLogClass log;
        const std::string t = tekst(numer, log);
        const std::string ns = std::string("http://crd.gov.pl") + c.ns;
        const std::string korzen = "<Deklaracja xmlns=\"" + ns + "\"" + zestawy.at(c.zestaw) +
                                   " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" + ns +
                                   " " + ns + "schemat.xsd\">\n";
        const std::string opis = std::to_string(c.typ) + "/" + std::to_string(c.wersja);
        EXPECT_NE(t.find(korzen), std::string::npos) << opis << "\n" << t.substr(0, 800);
        EXPECT_NE(t.find(std::string("<KodFormularza ") + c.kodFormularza), std::string::npos) << opis;
        EXPECT_NE(t.find(std::string("<WariantFormularza>") + c.wariant + "<"), std::string::npos) << opis;
        EXPECT_NE(t.find(c.okres), std::string::npos) << opis;
        std::istringstream p(c.pouczenia);
        for (std::string e; std::getline(p, e, '|');) EXPECT_NE(t.find(e), std::string::npos) << opis << " " << e;
        EXPECT_NE(t.find(c.podmiot), std::string::npos) << opis;
        EXPECT_EQ(t.find("Oswiadczenie"), std::string::npos) << opis;
        EXPECT_NE(t.find("  <Zalaczniki/>\n</Deklaracja>\n"), std::string::npos) << opis;
        auto parsed = host::com::parseXml(t);
        EXPECT_TRUE(parsed.ok) << opis << ": " << parsed.text();
    }
    // The older versions: the old schema paths (a root without attributes for sending), or set A.
    const std::string stary = "http://e-deklaracje.mf.gov.pl/Repozytorium/Deklaracje/VAT/";
    const std::string xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    struct Starsza { Short typ, wersja; const char* schemat; const char* ns; const char* kod; const char* pozycja; };
    const Starsza starsze[] = {
        {typ::VAT7, 9, "VAT-7(9)_v2-0.xsd", nullptr, "kodSystemowy=\"VAT-7 (9)\" kodPodatku", "<P_40>0</P_40>"},
        {typ::VAT7, 10, "VAT-7(9)_v2-0.xsd", nullptr, "kodSystemowy=\"VAT-7 (9)\" kodPodatku", "<P_40>0</P_40>"},
        {typ::VAT7, 11, "VAT-7(10)_v1-0.xsd", nullptr, "kodSystemowy=\"VAT-7 (10)\" kodPodatku", "<P_42>0</P_42>"},
        {typ::VAT7, 12, "VAT-7(11)_v1-0.xsd", nullptr, "kodSystemowy=\"VAT-7 (11)\" kodPodatku", "<P_45>0</P_45>"},
        {typ::VAT7, 13, "VAT-7(12)_v1-0.xsd", nullptr, "kodSystemowy=\"VAT-7 (12)\" wersjaSchemy=\"1-0\"", "<P_45>0</P_45>"},
        {typ::VAT7, 14, nullptr, "/wzor/2013/01/17/1085/", "kodSystemowy=\"VAT-7 (13)\" wersjaSchemy=\"1-0E\"", "<P_70>2</P_70>"},
        {typ::VAT7, 15, nullptr, "/wzor/2013/04/09/1113/", "kodSystemowy=\"VAT-7 (14)\" wersjaSchemy=\"1-0E\"", "<P_69>2026-12-10</P_69>"},
        {typ::VAT7, 16, nullptr, "/wzor/2015/09/04/2567/", "kodSystemowy=\"VAT-7 (15)\" wersjaSchemy=\"1-1E\"", "<P_66>2</P_66>"},
        {typ::VAT7K, 5, "VAT-7K(5)_v1-0.xsd", nullptr, "kodSystemowy=\"VAT-7K (5)\" kodPodatku", "<P_58>0</P_58>"},
        {typ::VAT7K, 6, "VAT-7K(6)_v1-1.xsd", nullptr, "kodSystemowy=\"VAT-7K (6)\" wersjaSchemy=\"1-1\"", "<P_58>0</P_58>"},
        {typ::VAT7K, 7, nullptr, "/wzor/2013/01/17/1084/", "kodSystemowy=\"VAT-7K (7)\" wersjaSchemy=\"1-0E\"", "<P_70>2</P_70>"},
        {typ::VAT7K, 8, nullptr, "/wzor/2013/04/09/1114/", "kodSystemowy=\"VAT-7K (8)\" wersjaSchemy=\"1-0E\"", "<P_69>2026-12-10</P_69>"},
        {typ::VAT7K, 9, nullptr, "/wzor/2015/07/09/2480/", "kodSystemowy=\"VAT-7K (9)\" wersjaSchemy=\"1-0E\"", "<P_66>2</P_66>"},
    };
    Folder f;
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", f.sciezka.string());
    for (const auto& c : starsze) {
        minimalna(++numer, c.typ, c.wersja);
        for (auto [n, t] : {std::pair<Short, const char*>{16, "m"}, {122, "p"}, {17, "g"}, {19, "1"}, {21, "m"},
                            {22, "00-001"}, {23, "p"}})
            pozycja(numer, n, t);
        pozycja(numer, 102, "10-12-2026", "82527");
        host::SystemLogClass log;
        const std::string t = tekst(numer, log);
        const std::string opis = std::to_string(c.typ) + "/" + std::to_string(c.wersja);
        EXPECT_TRUE(bledy(log).empty()) << opis << host::svc::renderLog(log);
        EXPECT_NE(t.find(c.kod), std::string::npos) << opis << "\n" << t;
        EXPECT_NE(t.find(c.pozycja), std::string::npos) << opis << "\n" << t;
        EXPECT_TRUE(host::com::parseXml(t).ok) << opis;
        if (c.ns) {
            EXPECT_NE(t.find(std::string("<Deklaracja xmlns=\"http://crd.gov.pl") + c.ns + "\" xmlns:etd=\"" + Typy +
                             "/2011/06/21/eD/DefinicjeTypy/\""), std::string::npos) << opis;
            continue;
        }
        EXPECT_NE(t.find("?>\n<Deklaracja>\n"), std::string::npos) << opis;
        const fs::path plik = f.sciezka / ("s" + opis.substr(5) + ".xml");
        host::test::UiScript s;
        s.file(plik.string());
        ASSERT_EQ(EKSPORTXMLVAT7(numer, 0, nullptr, &log), "OK") << opis;
        EXPECT_NE(czytaj(plik).find("<Deklaracja xsi:noNamespaceSchemaLocation=\"" + stary + c.schemat + "\" " + xsi + ">"),
                  std::string::npos) << opis << czytaj(plik).substr(0, 300);
    }
}

// The versions typed with the official common types of 2016/01/25: header and subject validate
// against them through the test-only wrapper (an organisation; a VAT-7D person has no birth date,
// so only its organisation is typed), and a bad office code is caught.
TEST_F(DokumentyTest, TypedCheckOfTheVersionsOf2016) {
    struct Przypadek {
        Short typ, wersja;
        const char* kod;
    };
    const Przypadek przypadki[] = {
        {typ::VAT7, 18, "VAT-7 (17)"}, {typ::VAT7, 19, "VAT-7 (18)"}, {typ::VAT7K, 11, "VAT-7K (11)"},
        {typ::VAT7K, 12, "VAT-7K (12)"}, {typ::VAT7D, 8, "VAT-7D (8)"},
    };
    Folder f;
    Long numer = 1200;
    for (const auto& c : przypadki)
        for (const char* urzad : {"1471", "0201"}) {
            minimalna(++numer, c.typ, c.wersja, 2018);
            pozycja(numer, 155, urzad);
            if (c.typ == typ::VAT7D) pozycja(numer, 137, "0");   // its purpose
            // The document as written, also where the office check then fails the export.
            host::SystemLogClass log;
            KontekstEksportu k;
            k.Tryb = 1;
            k.Log = &log;
            auto& pon = host::db::buf<PodNag>();
            pon.GIDNumer = numer;
            ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
            k.Naglowek = pon;
            WczytajPozycje(k);
            DeklaracjaVAT7(k);
            ASSERT_TRUE(k.DokumentXML) << c.kod;
            const std::string t = k.DokumentXML->xml();
            ASSERT_NE(t.find(std::string("kodSystemowy=\"") + c.kod + "\""), std::string::npos) << c.kod << "\n" << t;
            const TypyDokumentu d = typujDokument(t, f.sciezka);
            ASSERT_EQ(d.zakres, Typowanie::Pelne) << c.kod << " " << d.brak;
            const auto& typy = d.wynik;
            if (std::string(urzad) == "1471") {
                EXPECT_TRUE(bledy(log).empty()) << c.kod << host::svc::renderLog(log);
                EXPECT_TRUE(typy.ok) << c.kod << ": " << typy.text() << "\n" << t;
            } else EXPECT_NE(typy.text().find("KodUrzedu"), std::string::npos) << c.kod << ": " << typy.text();
        }
}

// Every version's file typed by the official common types it declares, as far as they are saved:
// header and subject with the structures of 2016/01/25 and 2018/08/24, the office code alone with
// the code list of 2011/06/21 (its elementary types and structures are not saved), nothing for the
// files of the old schema repository, which have no namespace. Each unchecked part is named.
TEST_F(DokumentyTest, TypedCheckOfEveryVersion) {
    using enum Typowanie;
    struct Przypadek { Short typ, od, doWersji; Typowanie zakres; };
    const Przypadek przypadki[] = {
        {typ::VAT7, 10, 13, Brak},  {typ::VAT7, 14, 17, KodUrzedu}, {typ::VAT7, 18, 21, Pelne},
        {typ::VAT7K, 5, 6, Brak},   {typ::VAT7K, 7, 10, KodUrzedu}, {typ::VAT7K, 11, 14, Pelne},
        {typ::VAT7D, 2, 3, Brak},   {typ::VAT7D, 4, 7, KodUrzedu},  {typ::VAT7D, 8, 8, Pelne},
    };
    Folder f;
    Long numer = 3200;
    std::string niesprawdzone;
    for (const auto& c : przypadki)
        for (Short w = c.od; w <= c.doWersji; ++w) {
            const auto* r = wersje::wersjaDokumentu(c.typ, w);
            ASSERT_NE(r, nullptr);
            kompletna(++numer, c.typ, w);
            host::SystemLogClass log;
            const std::string t = tekst(numer, log);
            ASSERT_FALSE(t.empty()) << r->kodSystemowy << host::svc::renderLog(log);
            std::string brak = sprawdzTypy(r->kodSystemowy, t, f.sciezka, c.zakres);
            if (c.zakres == Brak) brak = std::string("no namespace (") + r->starySchemat + ")";
            if (!brak.empty()) niesprawdzone += std::string(r->kodSystemowy) + ": " + brak + "; ";
        }
    RecordProperty("unchecked", niesprawdzone);
    std::cout << "[ not typed, no saved schema: " << niesprawdzone << "]\n";
}

// Where a version's official form schema is among the saved ones, its document validates against
// it; a schema saved later needs no change here.
TEST_F(DokumentyTest, OfficialFormSchemaWherePresent) {
    Long numer = 1100;
    std::vector<std::string> sprawdzone;
    for (Short typ : {typ::VAT7, typ::VAT7K})
        for (Short w = 1; w <= 21; ++w) {
            const auto* r = wersje::wersjaDokumentu(typ, w);
            if (!r || !r->przestrzen || !r->pozycje || r->wersja != w) continue;
            const fs::path schemat = fs::path(HYK_SOURCE_DIR) / "xsd/crd.gov.pl" / (std::string(r->przestrzen).substr(1) + "schemat.xsd");
            if (!fs::exists(schemat)) continue;
            // A schema the project wrote from the layout asks for what a filed declaration has (the
            // address, the dates): it is tried with a complete declaration, an official one with the least.
            std::ifstream plik(schemat);
            std::string poczatek(400, '\0');
            plik.read(poczatek.data(), std::streamsize(poczatek.size()));
            if (poczatek.find("Written by this project") != std::string::npos) kompletna(++numer, typ, w);
            else minimalna(++numer, typ, w);
            host::SystemLogClass log;
            auto wynik = host::com::validateXsd(tekst(numer, log), schemat.string(), Katalog);
            EXPECT_TRUE(wynik.ok) << r->kodSystemowy << ": " << wynik.text() << "\n" << host::svc::renderLog(log);
            sprawdzone.push_back(r->kodSystemowy);
        }
    std::string lista;
    for (auto& s : sprawdzone) lista += s + "; ";
    RecordProperty("validated", lista.empty() ? "none saved" : lista);
    std::cout << "[ official form schemas validated: " << (lista.empty() ? "none saved" : lista) << " ]\n";
}

// The subject section, member by member and version by version.
TEST_F(DokumentyTest, SubjectCaseTable) {
    struct Przypadek {
        Short typ, wersja;
        std::vector<std::pair<Short, std::string>> teksty;
        Long dataUrodzenia;
        const char* kraj;   // the country name of item 15
        std::string tresc;  // Podmiot1's content
        std::vector<std::string> bledy;
    };
    const Long dzien = 67315;   // 1985-04-17
    const Przypadek przypadki[] = {
        {typ::VAT7, 15, {{6, "1"}, {1, "123-456 78 90"}, {7, "Firma"}}, 0, "Polska",
         "<etd:OsobaNiefizyczna><etd:NIP>1234567890</etd:NIP><etd:PelnaNazwa>Firma</etd:PelnaNazwa></etd:OsobaNiefizyczna>", {}},
        {typ::VAT7, 17, {{6, "1"}, {1, "PL 1234567890 1234567890 12"}, {7, "Firma"}}, 0, "Polska",
         "<OsobaNiefizyczna><NIP>PL123456789012345678</NIP><PelnaNazwa>Firma</PelnaNazwa></OsobaNiefizyczna>", {}},
        {typ::VAT7, 20, {{6, "2"}, {1, "1234567890"}, {158, "Jan"}, {157, "Nowak"}}, dzien, "Polska",
         "<OsobaFizyczna><etd:NIP>1234567890</etd:NIP><etd:ImiePierwsze>Jan</etd:ImiePierwsze><etd:Nazwisko>Nowak</etd:Nazwisko>"
         "<etd:DataUrodzenia>1985-04-17</etd:DataUrodzenia></OsobaFizyczna>", {}},
        {typ::VAT7, 21, {{6, "2"}, {1, "1234567890"}, {158, "Jan"}, {157, "Nowak"}}, dzien, "Polska",
         "<OsobaFizyczna><NIP>1234567890</NIP><ImiePierwsze>Jan</ImiePierwsze><Nazwisko>Nowak</Nazwisko></OsobaFizyczna>", {}},
        // Two first names in the box: the element holds the first one.
        {typ::VAT7, 21, {{6, "2"}, {1, "1234567890"}, {158, "Piotr Jan"}, {157, "Nowak"}}, dzien, "Polska",
         "<OsobaFizyczna><NIP>1234567890</NIP><ImiePierwsze>Piotr</ImiePierwsze><Nazwisko>Nowak</Nazwisko></OsobaFizyczna>", {}},
        // A missing first name: its line, the rest still written.
        {typ::VAT7, 20, {{6, "2"}, {1, "1234567890"}, {158, "  "}, {157, "Nowak"}}, dzien, "Polska",
         "<OsobaFizyczna><etd:NIP>1234567890</etd:NIP><etd:Nazwisko>Nowak</etd:Nazwisko>"
         "<etd:DataUrodzenia>1985-04-17</etd:DataUrodzenia></OsobaFizyczna>", {"Nie dodano znacznika ImiePierwsze.|0"}},
        {typ::VAT7, 20, {{6, "2"}, {1, "1234567890"}, {158, "Jan"}, {157, "Nowak"}}, 0, "Polska",
         "<OsobaFizyczna><etd:NIP>1234567890</etd:NIP><etd:ImiePierwsze>Jan</etd:ImiePierwsze><etd:Nazwisko>Nowak</etd:Nazwisko>"
         "</OsobaFizyczna>", {"Nie dodano znacznika DataUrodzenia.|0"}},
        {typ::VAT7, 21, {{6, "1"}, {1, "1234567890"}}, 0, "Polska",
         "<OsobaNiefizyczna><NIP>1234567890</NIP></OsobaNiefizyczna>", {"Nie dodano znacznika PelnaNazwa |0"}},
        {typ::VAT7K, 8, {{6, "1"}, {1, "1234567890"}, {7, "Firma"}}, 0, "Polska",
         "<etd:OsobaNiefizyczna><etd:NIP>1234567890</etd:NIP><etd:PelnaNazwa>Firma</etd:PelnaNazwa></etd:OsobaNiefizyczna>", {}},
        // A kind that is neither 1 nor 2 takes the company record's (an organisation, the seed's).
        {typ::VAT7, 21, {{6, "3"}, {1, "525-249-86-34"}, {7, "Firma"}}, 0, "Polska",
         "<OsobaNiefizyczna><NIP>5252498634</NIP><PelnaNazwa>Firma</PelnaNazwa></OsobaNiefizyczna>", {}},
        // The oldest versions add the address after the identification.
        {typ::VAT7, 14, {{6, "1"}, {1, "1234567890"}, {7, "Firma"}, {16, "mazowieckie"}, {122, "Warszawa"},
                         {17, "Warszawa"}, {18, "Polna"}, {19, "1"}, {21, "Warszawa"}, {22, "00-001"}, {23, "Warszawa"}},
         0, "Polska",
         "<etd:OsobaNiefizyczna><etd:NIP>1234567890</etd:NIP><etd:PelnaNazwa>Firma</etd:PelnaNazwa></etd:OsobaNiefizyczna>"
         "<etd:AdresZamieszkaniaSiedziby rodzajAdresu=\"RAD\"><etd:AdresPol><etd:KodKraju>PL</etd:KodKraju>"
         "<etd:Wojewodztwo>mazowieckie</etd:Wojewodztwo><etd:Powiat>Warszawa</etd:Powiat><etd:Gmina>Warszawa</etd:Gmina>"
         "<etd:Ulica>Polna</etd:Ulica><etd:NrDomu>1</etd:NrDomu><etd:Miejscowosc>Warszawa</etd:Miejscowosc>"
         "<etd:KodPocztowy>00-001</etd:KodPocztowy><etd:Poczta>Warszawa</etd:Poczta></etd:AdresPol>"
         "</etd:AdresZamieszkaniaSiedziby>", {}},
        // A country KrajeCelne does not know: a foreign address without its code.
        {typ::VAT7K, 7, {{6, "1"}, {1, "1234567890"}, {7, "Firma"}, {21, "Lyon"}, {22, "69001"}}, 0, "Atlantyda",
         "<etd:OsobaNiefizyczna><etd:NIP>1234567890</etd:NIP><etd:PelnaNazwa>Firma</etd:PelnaNazwa></etd:OsobaNiefizyczna>"
         "<etd:AdresZamieszkaniaSiedziby rodzajAdresu=\"RAD\"><etd:AdresZagr><etd:KodPocztowy>69001</etd:KodPocztowy>"
         "<etd:Miejscowosc>Lyon</etd:Miejscowosc></etd:AdresZagr></etd:AdresZamieszkaniaSiedziby>",
         {"Nie dodano znacznika KodKraju.|0"}},
    };
    for (const auto& c : przypadki) {
        host::SystemLogClass log;
        log.Start();
        KontekstEksportu k;
        k.Log = &log;
        for (const auto& [n, t] : c.teksty) k.TekstyPozycji[std::size_t(n)] = t;
        k.KwotyPozycji[6] = *Decimal::parse(k.TekstyPozycji[6]);
        k.KwotyPozycji[159] = Decimal(int(c.dataUrodzenia));
        k.Podmiot.KodKraju = kodKraju(c.kraj);
        k.DokumentXML = host::CCCREATEINSTANCE<host::com::XmlDocument>(host::com::XmlDomProgId);
        k.WezelPodmiot1 = k.DokumentXML->appendChild(k.DokumentXML->createElement("Podmiot1"));
        Podmiot1VAT7(k, *wersje::wersjaDokumentu(c.typ, c.wersja));
        std::string xml;
        for (char ch : k.DokumentXML->xml().substr(39))   // without the XML declaration and the layout
            if (ch != '\n') xml += ch;
        std::string bez;
        for (std::size_t i = 0; i < xml.size(); ++i)
            if (!(xml[i] == ' ' && (i + 1 < xml.size() && (xml[i + 1] == ' ' || xml[i + 1] == '<')) ) &&
                !(xml[i] == ' ' && i > 0 && xml[i - 1] == '>'))
                bez += xml[i];
        EXPECT_EQ(bez, "<Podmiot1>" + c.tresc + "</Podmiot1>") << c.typ << "/" << c.wersja;
        EXPECT_EQ(bledy(log), c.bledy) << c.typ << "/" << c.wersja;
        EXPECT_EQ(k.BladEksportu, c.bledy.empty() ? 0 : 1);
    }
}

TEST_F(DokumentyTest, HeaderYearFloorsRoundingAndCodes) {
    struct Przypadek {
        Short typ, wersja, rok;
        std::vector<std::pair<Short, std::string>> pozycje;   // item, text (171: amount)
        bool zapisany;
        std::vector<std::string> linie;
    };
    const Przypadek przypadki[] = {
        // A year before the family's first: the writer's line, then the file's check refuses the year (no
        // file, no closing line of success).
        {typ::VAT7, 21, 2007, {}, false,
         {"Nie można utworzyć pliku dla deklaracji sprzed 2008 roku.",
          "Dokument jest niezgodny ze schematem http://crd.gov.pl/wzor/2019/11/08/8836/schemat.xsd.",
          "Niezgodność ze schematem: Element Rok (Deklaracja/Naglowek/Rok), wartość \"2007\": Element "
          "'{http://crd.gov.pl/wzor/2019/11/08/8836/}Rok': [facet 'minInclusive'] The value '2007' is less than the "
          "minimum value allowed ('2020')."}},
        {typ::VAT7K, 14, 2009, {}, false,
         {"Nie można utworzyć pliku dla deklaracji sprzed 2010 roku.",
          "Dokument jest niezgodny ze schematem http://crd.gov.pl/wzor/2019/11/08/8838/schemat.xsd.",
          "Niezgodność ze schematem: Element Rok (Deklaracja/Naglowek/Rok), wartość \"2009\": Element "
          "'{http://crd.gov.pl/wzor/2019/11/08/8838/}Rok': [facet 'minInclusive'] The value '2009' is less than the "
          "minimum value allowed ('2020')."}},
        // A year the family takes but not this version's file: refused by the file's check alone.
        {typ::VAT7, 21, 2019, {}, false,
         {"Dokument jest niezgodny ze schematem http://crd.gov.pl/wzor/2019/11/08/8836/schemat.xsd.",
          "Niezgodność ze schematem: Element Rok (Deklaracja/Naglowek/Rok), wartość \"2019\": Element "
          "'{http://crd.gov.pl/wzor/2019/11/08/8836/}Rok': [facet 'minInclusive'] The value '2019' is less than the "
          "minimum value allowed ('2020')."}},
        {typ::VAT7K, 14, 2020, {}, true, {}},
        {typ::VAT7, 21, 2026, {{171, "1"}}, false,
         {"Eksport deklaracji nie jest możliwy. Kwoty na deklaracji nie są zaokrąglone.|0"}},
        {typ::VAT7, 18, 2026, {{171, "1"}}, false,
         {"Eksport deklaracji nie jest możliwy. Kwoty na deklaracji nie są zaokrąglone.|0"}},
        {typ::VAT7, 17, 2026, {{171, "1"}}, true, {}},
        {typ::VAT7K, 11, 2026, {{171, "1"}}, false,
         {"Eksport deklaracji nie jest możliwy. Kwoty na deklaracji nie są zaokrąglone.|0"}},
        {typ::VAT7K, 10, 2026, {{171, "1"}}, true, {}},
        {typ::VAT7, 21, 2026, {{155, ""}}, false, {"Nie dodano znacznika KodUrzedu.|0", "Błędny kod urzędu. "}},
        {typ::VAT7K, 14, 2026, {{155, " "}}, false, {"Nie dodano znacznika KodUrzedu. |0", "Błędny kod urzędu. "}},
        {typ::VAT7, 21, 2026, {{155, "0201"}}, false, {"Błędny kod urzędu. "}},
        // The country is checked only in the oldest versions.
        {typ::VAT7, 21, 2026, {{15, "Atlantyda"}}, true, {}},
    };
    Long numer = 1200;
    for (const auto& c : przypadki) {
        minimalna(++numer, c.typ, c.wersja, c.rok);
        for (const auto& [n, t] : c.pozycje) {
            if (n == 171) pozycja(numer, n, "", t);
            else pozycja(numer, n, t);
        }
        host::SystemLogClass log;
        const std::string t = tekst(numer, log);
        const std::string opis = std::to_string(c.typ) + "/" + std::to_string(c.wersja) + "/" + std::to_string(c.rok);
        EXPECT_EQ(!t.empty(), c.zapisany) << opis;
        auto b = bledy(log);
        if (!c.zapisany) b.pop_back();   // the failed closing line
        EXPECT_EQ(b, c.linie) << opis;
        if (c.pozycje.size() == 1 && c.pozycje[0].first == 171 && !c.zapisany) {
            EXPECT_EQ(host::svc::renderLog(log).find("Zapisano sekcję"), std::string::npos) << "no document";
        }
    }
}

// VAT-7D: root by version and mode, header, instructions, country and purpose checks.
TEST_F(DokumentyTest, VAT7DVersionsCaseTable) {
    const std::string xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    const std::string stary = "http://e-deklaracje.mf.gov.pl/Repozytorium/Deklaracje/VAT/";
    struct Przypadek {
        Short wersja;
        std::string korzenTekstu, korzenPliku;   // the root's start tag in mode 1 and mode 0 (empty: as in mode 1)
        const char* kodFormularza;
        const char* pouczenia;
        const char* podmiot;
    };
    const std::string typyA = std::string(Typy) + "/2011/06/21/eD/DefinicjeTypy/";
    auto zestawA = [&](const char* ns) {
        const std::string n = std::string("http://crd.gov.pl") + ns;
        return "<Deklaracja xmlns=\"" + n + "\" xmlns:etd=\"" + typyA + "\" xmlns:vzz=\"" + Typy +
               "/2012/08/28/eD/VATZZ/\" xmlns:vzt=\"" + Typy + "/2012/08/28/eD/VATZT/\" xmlns:znzp=\"" + Typy +
               "/2012/08/28/eD/NADZP/\" xmlns:vzd=\"" + Typy + "/2013/01/10/eD/VATZD/\" xmlns:zzu=\"" + Typy +
               "/2011/10/07/eD/ORDZU/\" " + xsi + " xsi:schemaLocation=\"" + n + " " + n + "schemat.xsd\">";
    };
    const Przypadek przypadki[] = {
        {2, "<Deklaracja>", "<Deklaracja xsi:noNamespaceSchemaLocation=\"" + stary + "VAT-7D(2)_v1-0.xsd\" " + xsi + ">",
         "<KodFormularza kodSystemowy=\"VAT-7D (2)\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\">VAT-7D<",
         "<Pouczenie>W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.61 |<Oswiadczenie>Oświadczam",
         "<OsobaNiefizyczna>"},
        {3, "<Deklaracja>", "<Deklaracja xsi:noNamespaceSchemaLocation=\"" + stary + "VAT-7D(3)_v1-0.xsd\" " + xsi + ">",
         "<KodFormularza kodSystemowy=\"VAT-7D (3)\" wersjaSchemy=\"1-0\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\">VAT-7D<",
         "<Pouczenie>W przypadku|<Oswiadczenie>", "<OsobaNiefizyczna>"},
        {4, zestawA("/wzor/2013/01/17/1083/"), "",
         "<KodFormularza kodSystemowy=\"VAT-7D (4)\" wersjaSchemy=\"1-0E\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\">VAT-7D<",
         "(Dz.U. z 2012 r. poz.1015, z późn. zm.).</Pouczenie>|<Oswiadczenie>", "<etd:OsobaNiefizyczna>"},
        {5, zestawA("/wzor/2013/04/09/1112/"), "", "kodSystemowy=\"VAT-7D (5)\" wersjaSchemy=\"1-0E\"",
         "kwoty z poz.51 |<Oswiadczenie>", "<etd:OsobaNiefizyczna>"},
        {7, zestawA("/wzor/2016/01/19/3122/"), "", "kodSystemowy=\"VAT-7D (7)\" wersjaSchemy=\"1-0E\"",
         "<Pouczenie1>W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 55 |<Pouczenie2>Za podanie",
         "<OsobaNiefizyczna>"},
        {8, "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2016/08/05/3414/\"", "",
         "kodSystemowy=\"VAT-7D (8)\" wersjaSchemy=\"1-0E\"", "<Pouczenia>1</Pouczenia>", "<etd:OsobaNiefizyczna>"},
    };
    Folder f;
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", f.sciezka.string());
    Long numer = 1400;
    for (const auto& c : przypadki) {
        minimalna(++numer, typ::VAT7D, c.wersja);
        pozycja(numer, 137, "0");
        const std::pair<Short, const char*> adres[] = {{16, "mazowieckie"}, {122, "Warszawa"}, {17, "Warszawa"},
                                                       {19, "1"}, {21, "Warszawa"}, {22, "00-001"}, {23, "Warszawa"}};
        for (auto [n, t] : adres) pozycja(numer, n, t);
        pozycja(numer, 102, "10-12-2026", "82527");
        host::SystemLogClass log;
        const std::string t = tekst(numer, log);
        const std::string opis = "VAT-7D (" + std::to_string(c.wersja) + ")";
        EXPECT_TRUE(bledy(log).empty()) << opis << host::svc::renderLog(log);
        EXPECT_NE(t.find("?>\n" + c.korzenTekstu), std::string::npos) << opis << "\n" << t.substr(0, 900);
        EXPECT_NE(t.find(c.kodFormularza), std::string::npos) << opis;
        EXPECT_NE(t.find("<WariantFormularza>" + std::to_string(c.wersja) + "<"), std::string::npos) << opis;
        EXPECT_NE(t.find("<Kwartal>4</Kwartal>"), std::string::npos) << opis;
        std::istringstream p(c.pouczenia);
        for (std::string e; std::getline(p, e, '|');) EXPECT_NE(t.find(e), std::string::npos) << opis << " " << e;
        EXPECT_NE(t.find(c.podmiot), std::string::npos) << opis;
        EXPECT_EQ(t.find("DataUrodzenia"), std::string::npos) << opis;
        EXPECT_TRUE(host::com::parseXml(t).ok) << opis;
        if (!c.korzenPliku.empty()) {
            const fs::path plik = f.sciezka / ("d" + std::to_string(c.wersja) + ".xml");
            host::test::UiScript s;
            s.file(plik.string());
            ASSERT_EQ(EKSPORTXMLVAT7(numer, 0, nullptr, &log), "OK") << opis;
            const std::string zPliku = czytaj(plik);
            EXPECT_NE(zPliku.find("?>\n" + c.korzenPliku), std::string::npos) << opis << "\n" << zPliku.substr(0, 400);
            EXPECT_TRUE(host::com::parseXml(zPliku).ok) << opis;
        }
    }
    // (6): the positions of VAT-7 (15) up to P_50, then its own.
    minimalna(++numer, typ::VAT7D, 6);
    pozycja(numer, 137, "0");
    host::SystemLogClass log6;
    const std::string t6 = tekst(numer, log6);
    EXPECT_TRUE(bledy(log6).empty()) << host::svc::renderLog(log6);
    EXPECT_NE(t6.find("kodSystemowy=\"VAT-7D (6)\" wersjaSchemy=\"1-0E\""), std::string::npos) << t6;
    EXPECT_NE(t6.find("<P_38>0</P_38>\n    <P_39>0</P_39>\n    <P_54>0</P_54>"), std::string::npos) << t6;
    EXPECT_NE(t6.find("<Pouczenie1>W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.54 "), std::string::npos);

    // The year floor's line, then the file's check refuses the year; a blank purpose fails; the country
    // counts in (2) to (4) only.
    struct Kontrola { Short wersja, rok; Short pozycja; const char* tekst; bool zapisany; const char* linia; };
    const Kontrola kontrole[] = {
        {8, 2009, 0, "", false, "Nie można utworzyć pliku dla deklaracji sprzed 2010 roku."},
        {8, 2026, 137, "", false, "Nie dodano znacznika CelZlozenia. |0"},
        {8, 2026, 137, "1", true, nullptr},
        {4, 2026, 15, "Atlantyda", false, "Błędny kod kraju. "},
        {5, 2026, 15, "Atlantyda", true, nullptr},
        {8, 2026, 155, "9999", false, "Błędny kod urzędu. "},
    };
    for (const auto& c : kontrole) {
        minimalna(++numer, typ::VAT7D, c.wersja, c.rok);
        pozycja(numer, 137, "0");
        pozycja(numer, 102, "10-12-2026", "82527");
        for (auto [n, t] : {std::pair<Short, const char*>{16, "m"}, {122, "p"}, {17, "g"}, {19, "1"}, {21, "m"},
                            {22, "00-001"}, {23, "p"}})
            pozycja(numer, n, t);
        if (c.pozycja) pozycja(numer, c.pozycja, c.tekst);
        host::SystemLogClass log;
        const std::string t = tekst(numer, log);
        const std::string opis = std::to_string(c.wersja) + "/" + std::to_string(c.pozycja) + "/" + c.tekst;
        EXPECT_EQ(!t.empty(), c.zapisany) << opis << host::svc::renderLog(log);
        if (c.linia) {
            EXPECT_TRUE(ma(bledy(log), c.linia)) << opis << host::svc::renderLog(log);
        }
        if (c.pozycja == 137 && c.zapisany) {
            EXPECT_NE(t.find("<CelZlozenia poz=\"P_7\">2<"), std::string::npos);
        }
    }
}

// Injected failures of the document object: the documented lines, the sections after them, no result.
TEST_F(DokumentyTest, InjectedComponentFailures) {
    struct Przypadek {
        Short typ;
        const char* op;
        const char* nazwa;    // null: the first call
        std::string linia;    // the first error line, up to the failure's description ("." ends one without it)
        bool podmiot;         // the subject section still written
    };
    const Przypadek przypadki[] = {
        {typ::VAT7, "create", "Microsoft.XMLDOM", "Błąd tworzenia dokumentu XML.", false},
        {typ::VAT7K, "create", "Microsoft.XMLDOM", "Błąd tworzenia dokumentu XML. ", false},
        {typ::VAT7, "async", nullptr, "Błąd przetwarzania XML.", false},
        {typ::VAT7, "createElement", "Deklaracja", "Błąd tworzenia sekcji Deklaracja dokumentu XML.", false},
        {typ::VAT7, "appendChild", nullptr, "Błąd dodawania sekcji Naglowek do pliku XML.", false},
        {typ::VAT7, "setAttribute", "xmlns", "Błąd dodania atrybutu xmlns: ", false},
        {typ::VAT7, "setAttribute", "xmlns:etd", "Błąd dodania atrybutu xmlns:etd: ", false},
        {typ::VAT7K, "setAttribute", "xmlns:zzu", "Błąd dodania atrybutu xmlns:zzu : ", false},
        {typ::VAT7, "setAttribute", "xsi:schemaLocation", "Błąd dodania atrybutu xsi:schemaLocation: ", false},
        {typ::VAT7K, "setAttribute", "xmlns:xsi", "Błąd dodania atrybutu xmlns:xsi : ", false},
        {typ::VAT7, "createElement", "WariantFormularza", "Błąd dodania znacznika WariantFormularza: ", true},
        {typ::VAT7, "createElement", "CelZlozenia", "Błąd dodania znacznika CelZlozenia: ", true},
        {typ::VAT7K, "createElement", "CelZlozenia", "Błąd dodania znacznika CelZlozenia : ", true},
        {typ::VAT7, "createElement", "Rok", "Błąd dodania znacznika Rok.", true},
        {typ::VAT7K, "createElement", "Rok", "Błąd dodania znacznika Rok. ", true},
        {typ::VAT7, "createElement", "Miesiac", "Błąd dodania znacznika Miesiac. ", true},
        {typ::VAT7K, "createElement", "Kwartal", "Błąd dodania znacznika Kwartal. ", true},
        {typ::VAT7, "createElement", "KodUrzedu", "Błąd dodania znacznika KodUrzedu: ", true},
        {typ::VAT7K, "createElement", "KodUrzedu", "Błąd dodania znacznika KodUrzedu : ", true},
        {typ::VAT7, "createElement", "NIP", "Błąd dodania znacznika NIP: ", true},
        // A section element refused: the flag alone, no line but the closing one.
        {typ::VAT7, "createElement", "PozycjeSzczegolowe", "", true},
        {typ::VAT7, "createElement", "KodFormularza", "", true},
    };
    Long numer = 1300;
    for (const auto& c : przypadki) {
        minimalna(++numer, c.typ, c.typ == typ::VAT7 ? 21 : 14);
        host::SystemLogClass log;
        std::string t;
        {
            host::com::FailureInjection f;
            if (c.nazwa) f.failFor(c.op, c.nazwa, "Opis", 7);
            else f.failNth(c.op, 1, "Opis", 7);
            t = tekst(numer, log);
        }
        const std::string opis = std::string(c.op) + " " + (c.nazwa ? c.nazwa : "1");
        EXPECT_EQ(t, "") << opis;
        auto b = bledy(log);
        ASSERT_FALSE(b.empty()) << opis;
        EXPECT_EQ(b.back(), "Plik xml nie został prawidłowo wygenerowany.") << opis;
        if (c.linia.empty()) {
            EXPECT_EQ(b.size(), 1u) << opis << ": " << b.front();
        } else {
            const bool bezOpisu = c.linia.find("Rok") != std::string::npos || c.linia.find("Miesiac") != std::string::npos ||
                                  c.linia.find("Kwartal") != std::string::npos;
            EXPECT_EQ(b.front(), c.linia + (bezOpisu ? "" : "Opis|7")) << opis;
        }
        const bool podmiot = host::svc::renderLog(log).find("Zapisano sekcję: Podmiot") != std::string::npos;
        EXPECT_EQ(podmiot, c.podmiot) << opis;
    }
}

}  // namespace
