#include "engine/vatxml/Bramka.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/com/edeklaracje/Component.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/test/harness.h"

namespace {

using namespace vatxml;
namespace fs = std::filesystem;

// A schema folder of its own: a catalog mapping the host gate.test onto the folder and the
// official type libraries onto the project's copies, and one form schema that types its NIP and
// office code by the libraries.
class BramkaTest : public host::test::SeededDbTest {
protected:
    fs::path folder = fs::temp_directory_path() / ("hyk_bramka_" + std::to_string(::getpid()));
    void SetUp() override {
        host::test::SeededDbTest::SetUp();
        fs::create_directories(folder / "wzor/1");
        const std::string xsd = std::string(HYK_SOURCE_DIR) + "/xsd/";
        std::ofstream(folder / "catalog.xml")
            << "<?xml version=\"1.0\"?>\n<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\" prefer=\"system\">\n"
               "  <rewriteURI uriStartString=\"http://gate.test/\" rewritePrefix=\"" << folder.string() << "/\"/>\n"
               "  <rewriteSystem systemIdStartString=\"http://gate.test/\" rewritePrefix=\"" << folder.string() << "/\"/>\n"
               "  <rewriteURI uriStartString=\"http://crd.gov.pl/\" rewritePrefix=\"" << xsd << "crd.gov.pl/\"/>\n"
               "  <rewriteSystem systemIdStartString=\"http://crd.gov.pl/\" rewritePrefix=\"" << xsd << "crd.gov.pl/\"/>\n"
               "</catalog>\n";
        std::ofstream(folder / "wzor/1/schemat.xsd")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"http://gate.test/wzor/1/\"\n"
               "  xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/\"\n"
               "  targetNamespace=\"http://gate.test/wzor/1/\" elementFormDefault=\"qualified\">\n"
               "  <xsd:import namespace=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/\"\n"
               "    schemaLocation=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/StrukturyDanych_v5-0E.xsd\"/>\n"
               "  <xsd:element name=\"Deklaracja\"><xsd:complexType><xsd:sequence>\n"
               "    <xsd:element name=\"KodUrzedu\" type=\"etd:TKodUS\"/>\n"
               "    <xsd:element name=\"Podmiot1\"><xsd:complexType><xsd:sequence>\n"
               "      <xsd:element name=\"NIP\" type=\"etd:TNrNIP\"/>\n"
               "      <xsd:element name=\"KodKraju\" type=\"etd:TKodKraju\" minOccurs=\"0\"/>\n"
               "    </xsd:sequence></xsd:complexType></xsd:element>\n"
               "  </xsd:sequence></xsd:complexType></xsd:element>\n"
               "</xsd:schema>\n";
        host::PUTINREGISTRY(host::HKEY_CURRENT_USER, host::com::edekl::SettingsKey, "KatalogSchematow", folder.string());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
        host::test::SeededDbTest::TearDown();
    }
    static std::string dokument(const std::string& urzad, const std::string& nip, const std::string& ns = "http://gate.test/wzor/1/") {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Deklaracja xmlns=\"" + ns + "\">\n<KodUrzedu>" + urzad +
               "</KodUrzedu>\n<Podmiot1><NIP>" + nip + "</NIP></Podmiot1>\n</Deklaracja>\n";
    }
};

// Each finding names the element, the value the document holds and the rule, also where the
// validator's message names no value; a document the schema takes has none.
TEST_F(BramkaTest, FindingsNameElementValueAndRule) {
    const WynikBramki dobry = SprawdzDokument(dokument("1471", "5260001246"));
    EXPECT_TRUE(dobry.ok()) << (dobry.uwagi.empty() ? "" : dobry.uwagi.front().tekst());
    EXPECT_EQ(dobry.schemat, "http://gate.test/wzor/1/schemat.xsd");

    struct Przypadek { const char* opis; std::string tekst; const char* element; const char* sciezka; const char* wartosc; const char* regula; };
    const Przypadek przypadki[] = {
        {"a NIP breaking the library's pattern", dokument("1471", "12-345"), "NIP", "Deklaracja/Podmiot1/NIP", "12-345", "pattern"},
        {"an office code not in the list", dokument("0201", "5260001246"), "KodUrzedu", "Deklaracja/KodUrzedu", "0201", "enumeration"},
        {"a country code not in the set",
         host::SSTRINGREPLACE(dokument("1471", "5260001246"), "</NIP>", "</NIP><KodKraju>XX</KodKraju>"), "KodKraju",
         "Deklaracja/Podmiot1/KodKraju", "XX", "enumeration"},
        {"an element the form has not",
         host::SSTRINGREPLACE(dokument("1471", "5260001246"), "</Podmiot1>", "<REGON>123</REGON></Podmiot1>"), "REGON",
         "Deklaracja/Podmiot1/REGON", "123", "not expected"},
    };
    for (const auto& p : przypadki) {
        const WynikBramki w = SprawdzDokument(p.tekst);
        ASSERT_FALSE(w.ok()) << p.opis;
        const UwagaBramki& u = w.uwagi.front();
        EXPECT_EQ(u.element, p.element) << p.opis;
        EXPECT_EQ(u.sciezka, p.sciezka) << p.opis;
        EXPECT_EQ(u.wartosc, p.wartosc) << p.opis;
        EXPECT_NE(u.regula.find(p.regula), std::string::npos) << p.opis << ": " << u.regula;
        EXPECT_NE(u.tekst().find(std::string("Element ") + p.element), std::string::npos) << u.tekst();
        EXPECT_NE(u.tekst().find(std::string("\"") + p.wartosc + "\""), std::string::npos) << u.tekst();
        EXPECT_GT(u.linia, 0) << p.opis;
    }
}

// What cannot be checked fails: a namespace without a schema, a text that is no XML, a root with
// neither a namespace nor a schema location.
TEST_F(BramkaTest, WhatCannotBeCheckedFails) {
    const WynikBramki bez = SprawdzDokument(dokument("1471", "5260001246", "http://gate.test/wzor/2/"));
    ASSERT_EQ(bez.uwagi.size(), 1u);
    EXPECT_NE(bez.uwagi[0].tekst().find("Brak schematu dla przestrzeni nazw http://gate.test/wzor/2/"), std::string::npos)
        << bez.uwagi[0].tekst();
    const WynikBramki zly = SprawdzDokument("<Deklaracja><Naglowek></Deklaracja>");
    ASSERT_FALSE(zly.ok());
    EXPECT_NE(zly.uwagi[0].tekst().find("nie jest poprawnym plikiem XML"), std::string::npos) << zly.uwagi[0].tekst();
    const WynikBramki goly = SprawdzDokument("<Deklaracja><Naglowek/></Deklaracja>");
    ASSERT_FALSE(goly.ok());
    EXPECT_NE(goly.uwagi[0].tekst().find("Brak schematu"), std::string::npos) << goly.uwagi[0].tekst();
    // The old repository's address given for such a root is looked up, and missing is a finding.
    const WynikBramki stary = SprawdzDokument("<Deklaracja/>", "http://gate.test/Repozytorium/VAT-7(9).xsd");
    ASSERT_FALSE(stary.ok());
    EXPECT_EQ(stary.schemat, "http://gate.test/Repozytorium/VAT-7(9).xsd");
    EXPECT_NE(stary.uwagi[0].tekst().find("Brak schematu dla http://gate.test/Repozytorium/VAT-7(9).xsd"), std::string::npos)
        << stary.uwagi[0].tekst();
}

}  // namespace

namespace {

// The header read as the schema reads it: blanks around a value and leading zeros of a number
// change nothing; a period element of the other kind, a missing one, another NIP or purpose are
// named with both values; a text that is not XML is left to the schema gate.
TEST(InnaDeklaracja, ComparesTheHeaderAndTheTaxpayer) {
    const auto dok = [](const std::string& naglowek, const std::string& nip) {
        return "<Deklaracja xmlns=\"urn:x\"><Naglowek><KodFormularza>VAT-7</KodFormularza>" + naglowek +
               "</Naglowek><Podmiot1><OsobaNiefizyczna><NIP>" + nip +
               "</NIP></OsobaNiefizyczna></Podmiot1><PozycjeSzczegolowe><NIP>9999999999</NIP></PozycjeSzczegolowe></Deklaracja>";
    };
    const std::string wlasny = dok("<CelZlozenia poz=\"P_7\">1</CelZlozenia><Rok>2017</Rok><Miesiac>11</Miesiac>", "5252498634");
    struct Przypadek {
        const char* nazwa;
        std::string tekst;
        std::string wynik;
    };
    const std::string koniec = "): tekst nie zostanie wysłany.";
    const std::string poczatek = "Tekst do wysłania jest dokumentem innej deklaracji (";
    for (const Przypadek& p : std::initializer_list<Przypadek>{
             {"same", wlasny, ""},
             {"blanks_and_zeros", dok("<CelZlozenia poz=\"P_7\"> 01 </CelZlozenia><Rok>2017</Rok><Miesiac>011</Miesiac>", " 5252498634 "), ""},
             {"month", dok("<CelZlozenia>1</CelZlozenia><Rok>2017</Rok><Miesiac>10</Miesiac>", "5252498634"),
              poczatek + "Miesiac 10 zamiast 11" + koniec},
             {"quarter", dok("<CelZlozenia>1</CelZlozenia><Rok>2017</Rok><Kwartal>4</Kwartal>", "5252498634"),
              poczatek + "Miesiac brak zamiast 11, Kwartal 4 zamiast brak" + koniec},
             {"year_nip_purpose", dok("<CelZlozenia>2</CelZlozenia><Rok>2016</Rok><Miesiac>11</Miesiac>", ""),
              poczatek + "CelZlozenia 2 zamiast 1, Rok 2016 zamiast 2017, NIP pusty zamiast 5252498634" + koniec},
             {"not_xml", "<Deklaracja><Naglowek>", ""},
         })
        EXPECT_EQ(vatxml::InnaDeklaracja(wlasny, p.tekst), p.wynik) << p.nazwa;
}

}  // namespace
