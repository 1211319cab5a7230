#include "engine/exports/JPKXmle.h"

#include <cstdlib>

#include "engine/exports/eksport_fixture.h"
#include "engine/vatxml/edekl_fixture.h"
#include "host/com/com.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/system_log.h"
#include "host/svc/translator.h"

using namespace eksport_test;

namespace {

const char* const NsV7M = "http://crd.gov.pl/wzor/2020/05/08/9393/";

// The same file checked by a tool of its own, through the project's catalog and without network.
int xmllint(const fs::path& plik, const std::string& schemat) {
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) return -1;
    std::string cmd = "XML_CATALOG_FILES='" + (eksport_test::Zrodla / "xsd/catalog.xml").string() +
                      "' xmllint --noout --nonet --catalogs --schema '" + schemat + "' '" + plik.string() + "' 2>/dev/null";
    return std::system(cmd.c_str());
}

}  // namespace

class JPKXmleTest : public EksportTest {};

TEST_F(JPKXmleTest, TheShippedV7MDefinitionWritesAValidFile) {
    zaladuj("jpk_v7m.sql");
    const fs::path plik = dir / "JPK_V7M.xml";
    EXPECT_EQ(JPKGeneracjaXML(600, 0, plik.string()), 0)
        << wszystkieKomunikaty() << (host::svc::reviewedLogs().empty() ? "" : host::svc::reviewedLogs().back().rendered);
    std::string tekst = czytajPlik(plik);
    ASSERT_FALSE(tekst.empty());
    EXPECT_EQ(tekst.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(tekst.find(std::string("<JPK xmlns=\"") + NsV7M + "\""), std::string::npos);
    EXPECT_NE(tekst.find("<PelnaNazwa>Firma &amp; Syn &quot;Test&quot; Sp. z o.o.</PelnaNazwa>"), std::string::npos);
    EXPECT_NE(tekst.find("<TypDokumentu>RO</TypDokumentu>\r\n\t\t\t<K_19>0.0</K_19>\r\n\t\t\t<K_20>0.0</K_20>"), std::string::npos);
    EXPECT_EQ(tekst.find("<K_10>"), std::string::npos);  // 0 of a PusteGdy0 column is left out
    EXPECT_EQ(tekst.find("<P_10>"), std::string::npos);  // an empty optional box is left out
    EXPECT_NE(tekst.find("<P_51>323</P_51>"), std::string::npos);
    EXPECT_NE(tekst.find("<DataWystawienia>2026-11-03</DataWystawienia>"), std::string::npos);
    // Independently of the component.
    int rc = xmllint(plik, (eksport_test::Zrodla / "xsd/crd.gov.pl/wzor/2020/05/08/9393/schemat.xsd").string());
    if (rc >= 0) {
        EXPECT_EQ(rc, 0);
    }
    // The check logged its title level only.
    ASSERT_FALSE(host::svc::reviewedLogs().empty());
    EXPECT_TRUE(host::svc::linesOfKind(host::svc::reviewedLogs().back().root, host::LogBlad).empty());
    // By name, with the dialog answered.
    EXPECT_EQ((host::bind<Long(Long, Byte, std::string)>("JPKGeneracjaXML")(600, 0, (dir / "b.xml").string())), 0);
}

TEST_F(JPKXmleTest, ValidationFindingsAreLoggedWithTheirLine) {
    zaladuj("jpk_v7m.sql");
    const fs::path plik = dir / "JPK_V7M.xml";
    ASSERT_EQ(JPKGeneracjaXML(600, 0, plik.string()), 0) << wszystkieKomunikaty();
    std::string tekst = czytajPlik(plik);
    std::size_t p = tekst.find("<K_20>230.00</K_20>");
    ASSERT_NE(p, std::string::npos);
    std::size_t linia = 1;
    for (std::size_t i = 0; i < p; ++i) linia += tekst[i] == '\n';
    tekst.replace(p, 19, "<K_20>abc</K_20>");
    const fs::path zly = dir / "zly.xml";
    std::ofstream(zly, std::ios::binary) << tekst;
    host::svc::clearReviewedLogs();
    EXPECT_EQ(XMLWalidacjaWgSchemy(zly.string()), 1);
    ASSERT_FALSE(host::svc::reviewedLogs().empty());
    const auto& log = host::svc::reviewedLogs().back();
    EXPECT_EQ(log.title, "Walidacja pliku XML - " + zly.string());
    auto bledy = host::svc::linesOfKind(log.root, host::LogBlad);
    ASSERT_FALSE(bledy.empty());
    EXPECT_NE(bledy[0].find("line " + std::to_string(linia) + ":"), std::string::npos) << bledy[0];
    EXPECT_NE(bledy[0].find("K_20"), std::string::npos);
    // With a result queue nothing is logged and the entries come back.
    host::svc::clearReviewedLogs();
    std::vector<std::string> wyniki;
    EXPECT_EQ(eksport::WalidujWgSchemy(zly.string(), &wyniki), 1);
    EXPECT_TRUE(host::svc::reviewedLogs().empty());
    ASSERT_FALSE(wyniki.empty());
    EXPECT_EQ(wyniki[0].substr(0, 2), "1|");
}

// The component's answer, entry by entry: the file is invalid as soon as one entry has the status
// "1"; an entry of status "0" is a warning line, any other an error line. The title passes the
// translator with the file name as its value.
TEST_F(JPKXmleTest, AnEntryOfStatusOneMakesTheFileInvalid) {
    struct Przypadek {
        const char* odpowiedz;
        Byte wynik;
        std::vector<std::string> ostrzezenia, bledy;
    };
    const Przypadek przypadki[] = {
        {"", 0, {}, {}},
        {"0|Plik poprawny", 0, {"Plik poprawny"}, {}},
        {"0|pierwszy#@#1|drugi", 1, {"pierwszy"}, {"drugi"}},
        {"2|inny status#@#0|informacja", 0, {"informacja"}, {"inny status"}},
        {"2|a#@#1|b   #@#9|c", 1, {}, {"a", "b", "c"}},
    };
    vatxml::test::KomponentNagrywajacy komponent;
    const std::string plik = (dir / "JPK.xml").string();
    host::svc::PrefixingTranslator tlumacz;
    for (const auto& c : przypadki) {
        komponent.odpowiedzi[7] = c.odpowiedz;
        host::svc::clearReviewedLogs();
        EXPECT_EQ(XMLWalidacjaWgSchemy(plik + "  "), c.wynik) << c.odpowiedz;
        ASSERT_EQ(host::svc::reviewedLogs().size(), 1u) << c.odpowiedz;
        const auto& log = host::svc::reviewedLogs().back();
        EXPECT_EQ(log.title, "[T]Walidacja pliku XML - " + plik);
        EXPECT_EQ(host::svc::linesOfKind(log.root, host::LogOstrzezenie), c.ostrzezenia) << c.odpowiedz;
        EXPECT_EQ(host::svc::linesOfKind(log.root, host::LogBlad), c.bledy) << c.odpowiedz;
        std::vector<std::string> wyniki;
        EXPECT_EQ(eksport::WalidujWgSchemy(plik, &wyniki), c.wynik) << c.odpowiedz;
    }
    ASSERT_FALSE(komponent.wywolania.empty());
    EXPECT_EQ(vatxml::test::tekst(komponent.wywolania.back().argumenty.at(0)), plik);
}

TEST_F(JPKXmleTest, AChecksThatCannotRunIsAFailure) {
    struct Case {
        std::string tresc;
        std::string oczekiwany;
    };
    const Case cases[] = {
        {"<a xmlns=\"urn:nieznana\"/>", "Brak schematu dla przestrzeni nazw urn:nieznana"},
        {"<a/>", "nie ma przestrzeni nazw"},
        {"<a", "nie jest poprawnym dokumentem XML"},
    };
    for (const auto& c : cases) {
        const fs::path plik = dir / "x.xml";
        std::ofstream(plik, std::ios::binary) << c.tresc;
        std::vector<std::string> wyniki;
        EXPECT_EQ(eksport::WalidujWgSchemy(plik.string(), &wyniki), 1) << c.tresc;
        ASSERT_EQ(wyniki.size(), 1u) << c.tresc;
        EXPECT_NE(wyniki[0].find(c.oczekiwany), std::string::npos) << wyniki[0];
    }
    std::vector<std::string> wyniki;
    EXPECT_EQ(eksport::WalidujWgSchemy((dir / "brak.xml").string(), &wyniki), 1);
    // No component: a failure, never a silent success.
    host::com::FailureInjection awaria;
    awaria.failFor("create", "HYK.VTVTeDeklaracje");
    wyniki.clear();
    EXPECT_EQ(eksport::WalidujWgSchemy((dir / "x.xml").string(), &wyniki), 1);
    ASSERT_EQ(wyniki.size(), 1u);
    EXPECT_NE(wyniki[0].find("Nie można utworzyć komponentu"), std::string::npos);
}

TEST_F(JPKXmleTest, ACancelledDialogOrAnUnknownDeclaration) {
    EXPECT_EQ(JPKGeneracjaXML(4242, 0, (dir / "a.xml").string()), 1010);
    EXPECT_FALSE(fs::exists(dir / "a.xml"));
}

TEST_F(JPKXmleTest, AMonthWithoutPurchasesIsStillValid) {
    zaladuj("jpk_v7m.sql");
    // Required zeros (a row count, a control sum) are stored as texts: an amount of 0 counts as empty.
    // The purchase boxes go with the rows, and the tax to pay is the whole tax.
    host::db::execRaw("DELETE FROM HYK.PodElemNagListy WHERE PEN_PONNumer=600 AND PEN_POELp=1009;"
                      "UPDATE HYK.PodElem SET POE_Opis='0' WHERE POE_GIDNumer=600 AND POE_GIDLp IN (1011, 1012);"
                      "UPDATE HYK.PodElem SET POE_Opis='' WHERE POE_GIDNumer=600 AND POE_GIDLp IN (542, 543, 548);"
                      "UPDATE HYK.PodElem SET POE_Opis='346' WHERE POE_GIDNumer=600 AND POE_GIDLp=551");
    const fs::path plik = dir / "JPK_V7M.xml";
    EXPECT_EQ(JPKGeneracjaXML(600, 0, plik.string()), 0) << wszystkieKomunikaty();
    std::string tekst = czytajPlik(plik);
    EXPECT_NE(tekst.find("<ZakupCtrl>\r\n\t\t\t<LiczbaWierszyZakupow>0</LiczbaWierszyZakupow>"), std::string::npos);
    EXPECT_EQ(tekst.find("<ZakupWiersz>"), std::string::npos);
}

TEST_F(JPKXmleTest, AJPKWBFileIsValidAndItsCheckFindsTheUndeterminedContractor) {
    zaladuj("jpk_wb.sql");
    const fs::path plik = dir / "JPK_WB.xml";
    EXPECT_EQ(JPKGeneracjaXML(750, 0, plik.string()), 0)
        << wszystkieKomunikaty() << (host::svc::reviewedLogs().empty() ? "" : host::svc::reviewedLogs().back().rendered);
    std::string tekst = czytajPlik(plik);
    EXPECT_NE(tekst.find("<etd:KodPocztowy>80-180</etd:KodPocztowy>"), std::string::npos);
    EXPECT_EQ(tekst.find("Kontrahent"), std::string::npos);  // a check column, not a schema element
    int rc = xmllint(plik, (eksport_test::Zrodla / "xsd/jpk.mf.gov.pl/wzor/2016/03/09/03092/schemat.xsd").string());
    if (rc >= 0) {
        EXPECT_EQ(rc, 0);
    }
    host::svc::clearReviewedLogs();
    host::bind<void(Long)>("JPKWalidacja")(750);
    auto ostrzezenia = host::svc::linesOfKind(host::svc::reviewedLogs().back().root, host::LogOstrzezenie);
    EXPECT_EQ(ostrzezenia, (std::vector<std::string>{"W operacji o numerze 2 z dnia 2026-11-06 jako podmiot operacji "
                                                     "został umieszczony kontrahent nieokreślony"}));
}

TEST_F(JPKXmleTest, AJPKVAT3FileIsValidAndItsChecksLeaveTheReceiptOut) {
    zaladuj("jpk_vat3.sql");
    const fs::path plik = dir / "JPK_VAT.xml";
    EXPECT_EQ(JPKGeneracjaXML(760, 0, plik.string()), 0)
        << wszystkieKomunikaty() << (host::svc::reviewedLogs().empty() ? "" : host::svc::reviewedLogs().back().rendered);
    int rc = xmllint(plik, (eksport_test::Zrodla / "xsd/jpk.mf.gov.pl/wzor/2017/11/13/1113/schemat.xsd").string());
    if (rc >= 0) {
        EXPECT_EQ(rc, 0);
    }
    // Version 3 runs the twelve checks; the receipt row (2039) may say "brak" for the contractor.
    host::svc::clearReviewedLogs();
    host::bind<void(Long)>("JPKWalidacja")(760);
    const auto& log = host::svc::reviewedLogs().back();
    EXPECT_EQ(log.root.children.size(), 1u);
    EXPECT_EQ(log.root.children[0].children.size(), 12u);
    EXPECT_EQ(host::svc::linesOfKind(log.root, host::LogOstrzezenie), (std::vector<std::string>{}));
    auto bledy = host::svc::linesOfKind(log.root, host::LogBlad);
    EXPECT_EQ(bledy, (std::vector<std::string>{
                         "Dokument sprzedaży ujęty pod numerem 1 z 2026-11-03 nie ma uzupełnionego pola DataSprzedazy",
                         "Dokument sprzedaży ujęty pod numerem 2 z 2026-11-30 nie ma uzupełnionego pola DataSprzedazy",
                         "Dokument zakupu ujęty pod numerem 1 od Dostawca B nie ma uzupełnionego pola DataWplywu"}));
}

// The quarterly JPK_V7K, the warehouse JPK_MAG, the ledger JPK_KR and the invoices JPK_FA (3) with an
// order whose lines the relation rule nests: each file is valid against its official schema, through
// the component and through xmllint, holds what tells it from its sibling kinds, and (but for the
// V7 fixture's deliberately incomplete rows) its kind's data checks find nothing.
TEST_F(JPKXmleTest, V7KMagKrAndFAFilesAreValid) {
    struct Case {
        std::vector<const char*> fixtures;
        Long id;
        const char* schemat;
        std::vector<std::string> jest;
        bool bezUwag = true;   // the kind's data checks find nothing
    };
    const Case cases[] = {
        {{"jpk_v7m.sql", "jpk_v7k.sql"}, 610, "xsd/crd.gov.pl/wzor/2020/05/08/9394/schemat.xsd",
         {"<KodFormularza kodSystemowy=\"JPK_V7K (1)\"", "<KodFormularzaDekl kodSystemowy=\"VAT-7K (15)\"",
          "<WariantFormularzaDekl>15</WariantFormularzaDekl>\r\n\t\t\t<Kwartal>4</Kwartal>", "<Miesiac>12</Miesiac>"},
         false},
        {{"jpk_wb.sql", "jpk_mag.sql"}, 770, "xsd/jpk.mf.gov.pl/wzor/2016/03/09/03093/schemat.xsd",
         {"<KodFormularza kodSystemowy=\"JPK_MAG (1)\"", "<Magazyn>Magazyn główny</Magazyn>",
          "<Dostawca>Hurtownia &amp; S-ka</Dostawca>", "<PZCtrl>\r\n\t\t\t<LiczbaPZ>2</LiczbaPZ>"}},
        {{"jpk_kr.sql"}, 790, "xsd/jpk.mf.gov.pl/wzor/2016/03/09/03091/schemat.xsd",
         {"<KodFormularza kodSystemowy=\"JPK_KR (1)\"", "<ZOiS typ=\"G\">", "<Dziennik typ=\"G\">",
          "<OpisOperacji>Sprzedaż gotówkowa &amp; zwrot</OpisOperacji>", "<KontoZapis typ=\"G\">"}},
        {{"jpk_fa3.sql"}, 780, "xsd/jpk.mf.gov.pl/wzor/2019/09/27/09271/schemat.xsd",
         {"<KodFormularza kodSystemowy=\"JPK_FA (3)\"", "<P_106E_3>false</P_106E_3>\r\n\t\t<RodzajFaktury>VAT</RodzajFaktury>",
          "<WartoscZamowienia>1230.00</WartoscZamowienia>\r\n\t\t<ZamowienieWiersz>\r\n\t\t\t<P_7Z>Papier A4</P_7Z>",
          "</ZamowienieWiersz>\r\n\t\t<ZamowienieWiersz>\r\n\t\t\t<P_7Z>Papier A3</P_7Z>"}},
    };
    for (const auto& c : cases) {
        for (const char* f : c.fixtures) zaladuj(f);
        const fs::path plik = dir / (std::to_string(c.id) + ".xml");
        EXPECT_EQ(JPKGeneracjaXML(c.id, 0, plik.string()), 0)
            << c.id << " " << wszystkieKomunikaty()
            << (host::svc::reviewedLogs().empty() ? "" : host::svc::reviewedLogs().back().rendered);
        const std::string tekst = czytajPlik(plik);
        for (const auto& s : c.jest) EXPECT_NE(tekst.find(s), std::string::npos) << c.id << ": " << s << "\n" << tekst;
        int rc = xmllint(plik, (eksport_test::Zrodla / c.schemat).string());
        if (rc >= 0) {
            EXPECT_EQ(rc, 0) << c.id;
        }
        if (!c.bezUwag) continue;
        host::svc::clearReviewedLogs();
        host::bind<void(Long)>("JPKWalidacja")(c.id);
        ASSERT_FALSE(host::svc::reviewedLogs().empty()) << c.id;
        const auto& log = host::svc::reviewedLogs().back();
        EXPECT_TRUE(host::svc::linesOfKind(log.root, host::LogBlad).empty()) << c.id << "\n" << log.rendered;
        EXPECT_TRUE(host::svc::linesOfKind(log.root, host::LogOstrzezenie).empty()) << c.id << "\n" << log.rendered;
    }
}
