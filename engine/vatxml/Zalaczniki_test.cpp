#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "engine/vatxml/Dokumenty.h"
#include "engine/vatxml/eksport_fixture.h"
#include "host/com/xsd.h"
#include "host/db/connection.h"
#include "host/svc/system_log.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"

namespace {

using namespace vatxml;
namespace fs = std::filesystem;

const fs::path Dane = fs::path(HYK_SOURCE_DIR) / "engine/vatxml/testdata";

std::string czytajPlik(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class ZalacznikiTest : public host::test::SeededDbTest {
public:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::db::execRaw(czytajPlik(Dane / "vat7_20.sql"));
    }
    void zalacznik(Long numer, Short typ, Short wersja, const std::string& tresc, Long glowna = 900) {
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_Glowna, PON_Rok, "
                             "PON_Miesiac, PON_Wersja, PON_Status, PON_TrescUzasadnienia) VALUES (?, 1, ?, ?, 2026, 11, ?, 1, ?)",
                             {typ, numer, glowna, wersja, tresc});
    }
    void wartosc(Long numer, Short typ, Short lp, const std::string& kwota, const std::string& opis = "") {
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, "
                             "POE_KwotaL, POE_KwotaM) VALUES (?, 1, ?, ?, ?, ?, 0)", {typ, numer, lp, opis, kwota});
    }
    // One creditor invoice of the VAT-ZD attachment 901 (address 0: none).
    void faktura(Short lp, Long adres, Long data, const std::string& netto, const std::string& vat) {
        host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, "
                             "PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat, "
                             "PED_StronaWD) VALUES (901, ?, 1, 1, ?, 1, ?, 1, 'FV/1', ?, ?, 0)",
                             {lp, 6000 + lp, adres, data, data + 30});
        host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_Netto, PEV_Vat) "
                             "VALUES (901, ?, 1, ?, ?)", {lp, netto, vat});
    }
    void adres(Long numer) {
        host::db::execParams("INSERT INTO HYK.KntAdresy (KnA_GIDTyp, KnA_GIDFirma, KnA_GIDNumer, KnA_Nazwa1, KnA_NipE) "
                             "VALUES (864, 1, ?, 'Odbiorca', '1234567890')", {numer});
    }
    void wersja(Short w) { host::db::execParams("UPDATE HYK.PodNag SET PON_Wersja = ? WHERE PON_GIDNumer = 900", {w}); }
    std::string tekst(host::SystemLogClass& log) { return EKSPORTXMLVAT7(900, 1, nullptr, &log); }
    static std::vector<std::string> bledy(const host::SystemLogClass& log) {
        return host::svc::linesOfKind(log.root(), host::LogBlad);
    }
};

// The complete VAT-7 (20) with a VAT-ZD notification and an ORD-ZU, written by hand.
TEST_F(ZalacznikiTest, CompleteFileWithVatZdAndOrdZu) {
    host::db::execRaw(czytajPlik(Dane / "vat7_20_zalaczniki.sql"));
    host::SystemLogClass log;
    const std::string t = tekst(log);
    EXPECT_EQ(t, czytajPlik(Dane / "VAT7_20_zalaczniki.xml"));
    EXPECT_TRUE(bledy(log).empty()) << host::svc::renderLog(log);
    auto parsed = host::com::parseXml(t);
    EXPECT_TRUE(parsed.ok) << parsed.text();
    const auto info = host::svc::linesOfKind(log.root(), host::LogInformacja);
    const std::vector<std::string> sekcje = {
        "Zapisano sekcję: Naglowek", "Zapisano sekcję VAT-ZD: Naglowek", "Zapisano sekcję VAT-ZD: PozycjeSzczegolowe",
        "Zapisano sekcję VAT-ZD: Wniosek_VAT-ZD", "Zapisano sekcję ORD-ZU: Naglowek",
        "Zapisano sekcję ORD-ZU: PozycjeSzczegolowe", "Zapisano sekcję ORD-ZU: Zalacznik_ORD-ZU", "Zapisano sekcję: Zalaczniki"};
    auto it = std::search(info.begin(), info.end(), sekcje.begin(), sekcje.end());
    EXPECT_NE(it, info.end()) << host::svc::renderLog(log);
}

TEST_F(ZalacznikiTest, VatZdInvoicesCaseTable) {
    struct Przypadek {
        const char* opis;
        std::function<void(ZalacznikiTest&)> dane;
        std::vector<std::string> fragmenty;   // in the text (empty text: the export failed)
        std::vector<std::string> linie;       // error lines before the closing one
    };
    const Long d2011 = 76705;
    const Przypadek przypadki[] = {
        {"no invoices: no section", [](ZalacznikiTest& t) { t.zalacznik(901, 7714, 1, ""); }, {"<Zalaczniki/>"}, {}},
        // Variant 0 names no form: the section is written without attributes, and the file's check refuses it.
        {"variant 0: no attributes, refused by the file's check",
         [&](ZalacznikiTest& t) { t.zalacznik(901, 7714, 0, ""); t.adres(1); t.faktura(1, 1, d2011, "10", "2.3"); },
         {},
         {"Dokument jest niezgodny ze schematem http://crd.gov.pl/wzor/2019/11/08/8836/schemat.xsd.",
          "Niezgodność ze schematem: Element KodFormularza (Deklaracja/Zalaczniki/Wniosek_VAT-ZD/Naglowek/KodFormularza), "
          "wartość \"VAT-ZD\": Element '{http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2019/02/07/eD/VATZD/}KodFormularza': "
          "The attribute 'kodSystemowy' is required but missing.",
          "Niezgodność ze schematem: Element KodFormularza (Deklaracja/Zalaczniki/Wniosek_VAT-ZD/Naglowek/KodFormularza), "
          "wartość \"VAT-ZD\": Element '{http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2019/02/07/eD/VATZD/}KodFormularza': "
          "The attribute 'wersjaSchemy' is required but missing.",
          "Niezgodność ze schematem: Element WariantFormularza (Deklaracja/Zalaczniki/Wniosek_VAT-ZD/Naglowek/"
          "WariantFormularza), wartość \"0\": Element '{http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2019/02/07/eD/VATZD/}"
          "WariantFormularza': [facet 'enumeration'] The value '0' is not an element of the set {'1'}."}},
        // The notification "Nowy VAT-ZD" makes (version 2) is a VAT-ZD (1): its section carries that form's variant.
        {"version 2: the form VAT-ZD (1) and its variant 1",
         [&](ZalacznikiTest& t) { t.zalacznik(901, 7714, 2, ""); t.adres(1); t.faktura(1, 1, d2011, "10", "2.3"); },
         {"<vzd:KodFormularza kodSystemowy=\"VAT-ZD (1)\" wersjaSchemy=\"3-0E\">VAT-ZD</vzd:KodFormularza>",
          "<vzd:WariantFormularza>1</vzd:WariantFormularza>", "<vzd:P_BD2>2011-01-01</vzd:P_BD2>",
          "<vzd:P_10>10</vzd:P_10>", "<vzd:P_11>2</vzd:P_11>"}, {}},
        {"totals rounded half up, invoice pennies kept",
         [&](ZalacznikiTest& t) {
             t.zalacznik(901, 7714, 1, ""); t.adres(1);
             t.faktura(1, 1, d2011 + 5, "100.25", "23.06"); t.faktura(2, 1, d2011 + 1, "0.25", "0.44");
         },
         {"<vzd:P_BF>0.25</vzd:P_BF>\n          <vzd:P_BG>0.44</vzd:P_BG>", "<vzd:P_10>101</vzd:P_10>",
          "<vzd:P_11>24</vzd:P_11>"}, {}},
        {"issued before 2011",
         [&](ZalacznikiTest& t) { t.zalacznik(901, 7714, 1, ""); t.adres(1); t.faktura(1, 1, d2011 - 1, "10", "2"); },
         {}, {"Nie dodano znacznika P_BD2 - Data wystawienia faktury. |0"}},
        {"negative amount ends the positions",
         [&](ZalacznikiTest& t) {
             t.zalacznik(901, 7714, 1, ""); t.adres(1);
             t.faktura(1, 1, d2011, "-10", "-2"); t.faktura(2, 1, d2011 + 9, "10", "2");
         },
         {}, {"Nie dodano znacznika P_BF - Kwota korekty podstawy opodatkowania. |0"}},
        {"an invoice without its address row is not dropped",
         [&](ZalacznikiTest& t) { t.zalacznik(901, 7714, 1, ""); t.faktura(1, 77, d2011, "10", "2"); },
         {}, {"Nie dodano znacznika P_BB - Nazwa podatnika (dłużnika). |0"}},
    };
    for (const auto& c : przypadki) {
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_Glowna = 900; DELETE FROM HYK.PodElemDok; "
                          "DELETE FROM HYK.PodElemDokVat; DELETE FROM HYK.KntAdresy WHERE KnA_GIDNumer < 100");
        c.dane(*this);
        host::SystemLogClass log;
        const std::string t = tekst(log);
        for (const auto& f : c.fragmenty) EXPECT_NE(t.find(f), std::string::npos) << c.opis << ": " << f << "\n" << t;
        auto b = bledy(log);
        if (!c.linie.empty()) {
            EXPECT_EQ(t, "") << c.opis;
            ASSERT_FALSE(b.empty()) << c.opis;
            b.pop_back();
        }
        EXPECT_EQ(b, c.linie) << c.opis;
    }
}

// A VAT-ZD notification whose invoices cannot be read is no notification without invoices: the
// reader's failure stays a failure through the writer, in both modes (no text, no file).
TEST_F(ZalacznikiTest, UnreadableVatZdInvoicesFailTheExport) {
    host::db::execRaw(czytajPlik(Dane / "vat7_20_zalaczniki.sql"));
    vatxml::test::Folder f;
    const fs::path plik = f.sciezka / "VAT7.xml";
    host::db::execRaw("SAVEPOINT schemat; ALTER TABLE HYK.PodElemDokVat RENAME TO PodElemDokVatX");
    for (Byte tryb : {Byte(1), Byte(0)}) {
        host::test::UiScript s;
        if (tryb == 0) s.file(plik.string());
        host::SystemLogClass log;
        EXPECT_EQ(EKSPORTXMLVAT7(900, tryb, nullptr, &log), "") << int(tryb);
        const auto b = bledy(log);
        ASSERT_EQ(b.size(), 2u) << host::svc::renderLog(log);
        EXPECT_TRUE(b[0].starts_with("Błąd odczytu pozycji VAT-ZD: ")) << b[0];
        EXPECT_EQ(b[1], tryb == 0 ? "Podczas eksportu wystąpiły błędy, plik nie został zapisany."
                                  : "Plik xml nie został prawidłowo wygenerowany.");
        EXPECT_FALSE(fs::exists(plik));
    }
    host::db::execRaw("ROLLBACK TO schemat; RELEASE schemat");
    host::SystemLogClass log;
    EXPECT_NE(tekst(log).find("<vzd:P_BF>"), std::string::npos) << host::svc::renderLog(log);
}

TEST_F(ZalacznikiTest, RefundApplicationsJustificationsAndOrder) {
    // VAT-7 (17): set B declares vzz and vzt; the order is VAT-ZZ, VAT-ZT, VAT-ZD, ORD-ZU.
    wersja(18);
    zalacznik(903, 2771, 5, "Zwrot w 25 dni");
    wartosc(903, 2771, 11, "-50");
    zalacznik(904, 2770, 5, "Powód zwrotu");
    wartosc(904, 2770, 11, "2", "powód");
    wartosc(904, 2770, 13, "-7.5");
    zalacznik(905, 2769, 2, "Stare uzasadnienie");
    zalacznik(906, 2769, 2, "Nowe uzasadnienie");   // the newest ORD-ZU wins
    host::SystemLogClass log;
    const std::string t = tekst(log);
    const std::string oczekiwane =
        "  <Zalaczniki>\n"
        "    <vzz:Wniosek_VAT-ZZ>\n"
        "      <vzz:Naglowek>\n"
        "        <vzz:KodFormularza kodSystemowy=\"VAT-ZZ (5)\" wersjaSchemy=\"2-1E\">VAT-ZZ</vzz:KodFormularza>\n"
        "        <vzz:WariantFormularza>5</vzz:WariantFormularza>\n"
        "      </vzz:Naglowek>\n"
        "      <vzz:PozycjeSzczegolowe>\n"
        "        <vzz:P_8>2</vzz:P_8>\n"
        "        <vzz:P_9>0</vzz:P_9>\n"
        "        <vzz:P_10>Powód zwrotu</vzz:P_10>\n"
        "      </vzz:PozycjeSzczegolowe>\n"
        "    </vzz:Wniosek_VAT-ZZ>\n"
        "    <vzt:Wniosek_VAT-ZT>\n"
        "      <vzt:Naglowek>\n"
        "        <vzt:KodFormularza kodSystemowy=\"VAT-ZT (5)\" wersjaSchemy=\"2-0E\">VAT-ZT</vzt:KodFormularza>\n"
        "        <vzt:WariantFormularza>5</vzt:WariantFormularza>\n"
        "      </vzt:Naglowek>\n"
        "      <vzt:PozycjeSzczegolowe>\n"
        "        <vzt:P_10>0</vzt:P_10>\n"
        "        <vzt:P_11>Zwrot w 25 dni</vzt:P_11>\n"
        "      </vzt:PozycjeSzczegolowe>\n"
        "    </vzt:Wniosek_VAT-ZT>\n"
        "    <zzu:Zalacznik_ORD-ZU>\n"
        "      <zzu:Naglowek>\n"
        "        <zzu:KodFormularza kodSystemowy=\"ORD-ZU (2)\" wersjaSchemy=\"2-0E\">ORD-ZU</zzu:KodFormularza>\n"
        "        <zzu:WariantFormularza>2</zzu:WariantFormularza>\n"
        "      </zzu:Naglowek>\n"
        "      <zzu:PozycjeSzczegolowe>\n"
        "        <zzu:P_13>Nowe uzasadnienie</zzu:P_13>\n"
        "      </zzu:PozycjeSzczegolowe>\n"
        "    </zzu:Zalacznik_ORD-ZU>\n"
        "  </Zalaczniki>\n";
    EXPECT_NE(t.find(oczekiwane), std::string::npos) << t;
    EXPECT_TRUE(host::com::parseXml(t).ok);

    // Blank justifications: the refund applications fail with their lines, an ORD-ZU is left out.
    host::db::execRaw("UPDATE HYK.PodNag SET PON_TrescUzasadnienia = '   ' WHERE PON_Glowna = 900");
    host::SystemLogClass log2;
    EXPECT_EQ(tekst(log2), "");
    auto b = bledy(log2);
    b.pop_back();
    EXPECT_EQ(b, (std::vector<std::string>{"Brak wypełnienia pola 10. załącznika VAT-ZZ",
                                           "Brak wypełnienia pola 11. załącznika VAT-ZT"}));
    EXPECT_EQ(host::svc::renderLog(log2).find("ORD-ZU"), std::string::npos);
}

// The newest versions declare no vzz or vzt: their attachment is refused, never written with an
// undeclared prefix.
TEST_F(ZalacznikiTest, RefundApplicationOutsideItsVersionsIsRefused) {
    for (auto [typ, rodzaj] : {std::pair<Short, const char*>{2770, "VAT-ZZ"}, {2771, "VAT-ZT"}}) {
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_Glowna = 900");
        zalacznik(907, typ, 5, "Uzasadnienie");
        host::SystemLogClass log;
        EXPECT_EQ(tekst(log), "");
        auto b = bledy(log);
        ASSERT_EQ(b.size(), 2u);
        EXPECT_EQ(b[0], std::string("Załącznik ") + rodzaj + " nie występuje w tej wersji deklaracji.");
    }
}

// The oldest versions: unprefixed VAT-ZT, VAT-ZZ, ORD-ZU in that order, never VAT-ZD.
TEST_F(ZalacznikiTest, UnprefixedOrderOfTheOldestVersions) {
    host::SystemLogClass log;
    log.Start();
    KontekstEksportu k;
    k.Log = &log;
    k.Zalaczniki.VATZZ = {1, 5, "", 1, Decimal(10), "zz"};
    k.Zalaczniki.VATZT = {2, 5, Decimal(20), "zt"};
    k.Zalaczniki.ORDZU = {3, 2, "ord"};
    k.Zalaczniki.VATZD = {4, 1, 1};
    k.WIERZZD.push_back({});
    for (auto [typ, w] : {std::pair<Short, Short>{typ::VAT7K, 6}, {typ::VAT7, 13}}) {
        k.DokumentXML = host::CCCREATEINSTANCE<host::com::XmlDocument>(host::com::XmlDomProgId);
        k.WezelZalaczniki = k.DokumentXML->appendChild(k.DokumentXML->createElement("Zalaczniki"));
        ZapiszZalacznikiXML(k, *wersje::wersjaDokumentu(typ, w));
        const std::string t = k.DokumentXML->xml();
        const auto zt = t.find("<Wniosek_VAT-ZT>"), zz = t.find("<Wniosek_VAT-ZZ>"), ord = t.find("<Zalacznik_ORD-ZU>");
        EXPECT_LT(zt, zz);
        EXPECT_LT(zz, ord);
        EXPECT_NE(ord, std::string::npos);
        EXPECT_EQ(t.find("VAT-ZD"), std::string::npos);
        EXPECT_EQ(t.find("vz"), std::string::npos);   // no prefix
        EXPECT_NE(t.find("<KodFormularza kodSystemowy=\"VAT-ZT (5)\">VAT-ZT</KodFormularza>"), std::string::npos) << t;
        EXPECT_NE(t.find("<KodFormularza kodSystemowy=\"ORD-ZU (2)\">ORD-ZU</KodFormularza>"), std::string::npos) << t;
    }
    EXPECT_EQ(k.BladEksportu, 0);
}

// NAD-ZP of a VAT-7D: between VAT-ZT and VAT-ZD with znzp: from (4) ("1-0E" for (4) to (7), "2-0E" for
// (8)), unprefixed after VAT-ZT in (2) and (3); a negative overpayment is written 0, a blank justification fails.
TEST_F(ZalacznikiTest, NadZpOfVat7D) {
    struct Przypadek { Short wersja; const char* naglowek; const char* kolejnosc[3]; };
    const Przypadek przypadki[] = {
        {8, "<znzp:KodFormularza kodSystemowy=\"NAD-ZP (2)\" wersjaSchemy=\"2-0E\">NAD-ZP</znzp:KodFormularza>",
         {"<vzt:Wniosek_VAT-ZT>", "<znzp:Wniosek_NAD-ZP>", "<zzu:Zalacznik_ORD-ZU>"}},
        {5, "<znzp:KodFormularza kodSystemowy=\"NAD-ZP (2)\" wersjaSchemy=\"1-0E\">NAD-ZP</znzp:KodFormularza>",
         {"<vzt:Wniosek_VAT-ZT>", "<znzp:Wniosek_NAD-ZP>", "<zzu:Zalacznik_ORD-ZU>"}},
        {4, "<znzp:KodFormularza kodSystemowy=\"NAD-ZP (2)\" wersjaSchemy=\"1-0E\">NAD-ZP</znzp:KodFormularza>",
         {"<vzt:Wniosek_VAT-ZT>", "<znzp:Wniosek_NAD-ZP>", "<zzu:Zalacznik_ORD-ZU>"}},
        {3, "<KodFormularza kodSystemowy=\"NAD-ZP (2)\">NAD-ZP</KodFormularza>",
         {"<Wniosek_VAT-ZT>", "<Wniosek_NAD-ZP>", "<Zalacznik_ORD-ZU>"}},
    };
    for (const auto& c : przypadki) {
        host::SystemLogClass log;
        log.Start();
        KontekstEksportu k;
        k.Log = &log;
        k.Zalaczniki.VATZT = {2, 5, Decimal(20), "zt"};
        k.Zalaczniki.NADZP = {5, 2, Decimal(-3), "nadpłata"};
        k.Zalaczniki.ORDZU = {3, 2, "ord"};
        k.DokumentXML = host::CCCREATEINSTANCE<host::com::XmlDocument>(host::com::XmlDomProgId);
        k.WezelZalaczniki = k.DokumentXML->appendChild(k.DokumentXML->createElement("Zalaczniki"));
        ZapiszZalacznikiXML(k, *wersje::wersjaDokumentu(typ::VAT7D, c.wersja));
        const std::string t = k.DokumentXML->xml();
        EXPECT_NE(t.find(c.naglowek), std::string::npos) << c.wersja << "\n" << t;
        EXPECT_LT(t.find(c.kolejnosc[0]), t.find(c.kolejnosc[1])) << c.wersja;
        EXPECT_LT(t.find(c.kolejnosc[1]), t.find(c.kolejnosc[2])) << c.wersja;
        EXPECT_NE(t.find("P_8>0</"), std::string::npos) << c.wersja;
        EXPECT_EQ(k.BladEksportu, 0);
    }
    host::SystemLogClass log;
    log.Start();
    KontekstEksportu k;
    k.Log = &log;
    k.Zalaczniki.NADZP = {5, 2, Decimal(3), "  "};
    k.DokumentXML = host::CCCREATEINSTANCE<host::com::XmlDocument>(host::com::XmlDomProgId);
    k.WezelZalaczniki = k.DokumentXML->appendChild(k.DokumentXML->createElement("Zalaczniki"));
    ZapiszZalacznikiXML(k, *wersje::wersjaDokumentu(typ::VAT7D, 8));
    EXPECT_EQ(bledy(log), (std::vector<std::string>{"Brak wypełnienia pola 9. załącznika NAD-ZP"}));
    EXPECT_EQ(k.BladEksportu, 1);
}

}  // namespace
