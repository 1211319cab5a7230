#include "engine/vatxml/Wezly.h"

#include <gtest/gtest.h>

#include "host/svc/system_log.h"

namespace {

using namespace vatxml;
using host::com::XmlElement;

struct DokumentXml {
    host::SystemLogClass log;
    KontekstEksportu k;
    XmlElement root;
    DokumentXml() {
        log.Start();
        k.Log = &log;
        k.DokumentXML = host::CCCREATEINSTANCE<host::com::XmlDocument>(host::com::XmlDomProgId);
        root = k.DokumentXML->appendChild(k.DokumentXML->createElement("Deklaracja"));
    }
    std::string xml() { return k.DokumentXML->xml(); }
    std::vector<std::string> bledy() { return host::svc::linesOfKind(log.root(), host::LogBlad); }
};

constexpr const char* NaglowekXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

TEST(ElementAddingConvention, TrimmedValuesAndRequiredElements) {
    DokumentXml d;
    EXPECT_EQ(dodajWezel(d.k, d.root, "P_1", "  ab c  "), Krok::Dalej);
    EXPECT_EQ(dodajWezel(d.k, d.root, "P_2", "   "), Krok::Dalej);   // optional: left out, no line
    EXPECT_EQ(d.k.BladEksportu, 0);
    EXPECT_EQ(dodajWezel(d.k, d.root, "P_7", "", Wymagany::Tak), Krok::Dalej);   // goes on
    EXPECT_EQ(d.k.BladEksportu, 1);
    EXPECT_EQ(dodajKwote(d.k, d.root, "P_10", Decimal::of("1500.00")), Krok::Dalej);
    EXPECT_EQ(dodajKwote(d.k, d.root, "P_11", Decimal::of("-20.50")), Krok::Dalej);
    EXPECT_EQ(dodajWezel(d.k, d.root, "P_12", "A & <B>\x01"), Krok::Dalej);
    EXPECT_EQ(d.bledy(), (std::vector<std::string>{"Nie dodano znacznika P_7.|0"}));
    EXPECT_EQ(d.xml(), std::string(NaglowekXml) +
                           "<Deklaracja>\n  <P_1>ab c</P_1>\n  <P_10>1500</P_10>\n  <P_11>-20.5</P_11>\n"
                           "  <P_12>A &amp; &lt;B&gt;</P_12>\n</Deklaracja>\n");
}

TEST(ElementAddingConvention, FailuresStopTheWriter) {
    DokumentXml d;
    XmlElement sekcja;
    {
        host::com::FailureInjection inj;
        inj.failFor("createElement", "P_20", "Opis", 7).nullFor("createElement", "Pozycje");
        EXPECT_EQ(dodajWezel(d.k, d.root, "P_19", "1"), Krok::Dalej);
        EXPECT_EQ(dodajWezel(d.k, d.root, "P_20", "2"), Krok::Stop);
        EXPECT_EQ(d.bledy(), (std::vector<std::string>{"Błąd dodania znacznika P_20: Opis|7"}));
        EXPECT_EQ(d.k.BladEksportu, 1);
        // A section that comes back as nothing: the flag, a stop, no line.
        d.k.BladEksportu = 0;
        EXPECT_EQ(dodajSekcje(d.k, d.root, "Pozycje", sekcja), Krok::Stop);
        EXPECT_EQ(d.k.BladEksportu, 1);
        EXPECT_EQ(d.bledy().size(), 1u);
    }
    EXPECT_EQ(d.xml(), std::string(NaglowekXml) + "<Deklaracja>\n  <P_19>1</P_19>\n</Deklaracja>\n");

    // Appending a section again: unchanged when it is the last child; a failure or no result stops.
    ASSERT_EQ(dodajSekcje(d.k, d.root, "Naglowek", sekcja), Krok::Dalej);
    EXPECT_EQ(dolaczPonownie(d.k, d.root, sekcja), Krok::Dalej);
    {
        host::com::FailureInjection inj;
        inj.failFor("appendChild", "Naglowek", "Brak", 5);
        EXPECT_EQ(dolaczPonownie(d.k, d.root, sekcja), Krok::Stop);
    }
    {
        host::com::FailureInjection inj;
        inj.nullFor("appendChild", "Naglowek");
        EXPECT_EQ(dolaczPonownie(d.k, d.root, sekcja), Krok::Stop);
    }
    // The VAT-27 header spells the two lines apart: ". " after a failure, "." after no result.
    for (bool brak : {false, true}) {
        host::com::FailureInjection inj;
        if (brak) inj.nullFor("appendChild", "Naglowek");
        else inj.failFor("appendChild", "Naglowek", "Brak", 5);
        EXPECT_EQ(dolaczPonownie(d.k, d.root, sekcja, ". ", "."), Krok::Stop);
    }
    auto b = d.bledy();
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[1], "Błąd dodawania nowego węzła do dokumentu XML.Brak|5");
    EXPECT_EQ(b[2], "Błąd tworzenia węzła dokumentu XML.|0");
    EXPECT_EQ(b[3], "Błąd dodawania nowego węzła do dokumentu XML. Brak|5");
    EXPECT_EQ(b[4], "Błąd tworzenia węzła dokumentu XML.|0");
    zapisanoSekcje(d.k, "Naglowek");
    EXPECT_EQ(host::svc::linesOfKind(d.log.root(), host::LogInformacja).back(), "Zapisano sekcję: Naglowek");
}

}  // namespace
