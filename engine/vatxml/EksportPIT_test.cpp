#include <gtest/gtest.h>

#include "engine/vatxml/Bramka.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "engine/vatxml/UwagiPliku.h"
#include "engine/vatxml/eksport_fixture.h"

namespace {

using namespace vatxml;
using namespace vatxml::test;

class EksportPITTest : public DokumentyTest {
protected:
    // A PIT declaration of an organisation with an address and an office of Urzedy.
    void podstawa(Long numer, Short typPodatku, Short wersja, Short rok = 2025) {
        host::db::execRaw("DELETE FROM HYK.Urzedy WHERE URZ_GIDNumer = 991; INSERT INTO HYK.Urzedy (URZ_GIDTyp, "
                          "URZ_GIDFirma, URZ_GIDNumer, URZ_GIDLp, URZ_Akronim, URZ_Kod) VALUES (3, 1, 991, 0, 'US', '0202')");
        deklaracja(numer, 7000, wersja, rok, 12, typPodatku);
        host::db::execParams("UPDATE HYK.PodNag SET PON_USNumer = 991 WHERE PON_GIDNumer = ?", {numer});
        const char* pola[] = {"Polska", "Mazowieckie", "Warszawa", "Warszawa", "", "1", "", "Warszawa", "00-001", "Warszawa"};
        wiersz(numer, 1, "", "5260001246");
        wiersz(numer, 6, "", "", "1");
        wiersz(numer, 7, "", "", "1");
        wiersz(numer, 8, "", "Firma");
        for (Short i = 0; i < 10; ++i)
            if (*pola[i]) wiersz(numer, Short(9 + i), "", pola[i]);
        wiersz(numer, 701, "", "146893016");
    }
    std::string pit(Long numer, host::SystemLogClass& log) { return EKSPORTXMLDEKLDEF(numer, 1, nullptr, &log); }
};

// The complete file written by hand: the text of mode 1 (for sending) and the file of mode 0 are
// the same text, root attributes included, with the closing lines of this export.
TEST_F(EksportPITTest, CompleteFileOfPit4r3WithOrdZu) {
    Folder f;
    zaladuj("pit4r_3.sql");
    const std::string wzor = czytaj(Dane / "PIT4R_3.xml");
    host::SystemLogClass log;
    const std::string t = pit(980, log);
    EXPECT_EQ(t, wzor);
    EXPECT_TRUE(bledy(log).empty()) << host::svc::renderLog(log);
    EXPECT_TRUE(ma(host::svc::linesOfKind(log.root(), host::LogInformacja), "Plik został prawidłowo wygenerowany."));
    EXPECT_TRUE(host::com::parseXml(t).ok);

    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", f.sciezka.string());
    host::SystemLogClass log0;
    {
        host::test::UiScript s;
        s.file((f.sciezka / "PIT4R_2025.xml").string());
        EXPECT_EQ(EKSPORTXMLDEKLDEF(980, 0, nullptr, &log0), "OK");
    }
    EXPECT_EQ(czytaj(f.sciezka / "PIT4R_2025.xml"), wzor);
    EXPECT_TRUE(ma(host::svc::linesOfKind(log0.root(), host::LogInformacja),
                   "Zapisano plik: " + (f.sciezka / "PIT4R_2025.xml").string()));
    const std::string drzewo = host::svc::renderLog(log0);
    EXPECT_NE(drzewo.find("Eksportowanie dokumentu PIT-4R na rok 2025 o numerze: 980"), std::string::npos) << drzewo;
    EXPECT_TRUE(host::com::parseXml(czytaj(f.sciezka / "PIT4R_2025.xml")).ok);
}

// Edge cases: positions by form and version, year, country, person, ORD-ZU, kinds, office.
TEST_F(EksportPITTest, EdgeCases) {
    struct Przypadek {
        const char* opis;
        Short typPodatku, wersja, rok;
        std::vector<std::tuple<Short, std::string, std::string, std::string>> wiersze;   // item, text, L, M
        std::vector<std::string> linie;   // error lines before the closing one
        bool wynik;
        std::vector<std::string> jest, brak;
        bool bezUrzedu = false;
    };
    const Przypadek przypadki[] = {
        {"PIT-8AR (1): non-zero positions only", 209, 1, 2025, {{19, "", "10", "1"}, {100, "", "0", "1"}, {178, "", "-5", "1"}},
         {}, true, {"<PozycjeSzczegolowe>\n    <P_19>10</P_19>\n    <P_178>-5</P_178>\n  </PozycjeSzczegolowe>",
                    "kodSystemowy=\"PIT-8AR (1)\"", "<Pouczenie>W przypadku"}, {"P_100"}},
        {"PIT-4R (2): no positions, an empty Pouczenie", 207, 2, 2025, {{19, "", "10", "1"}}, {}, true,
         {"<PozycjeSzczegolowe/>", "<Pouczenie/>", "<Oswiadczenie>Oświadczam"}, {"P_19"}},
        {"2007 is reported, the file is written", 207, 3, 2007, {}, {"Nie można utworzyć pliku dla deklaracji sprzed 2008 roku."},
         true, {"<Rok>2007</Rok>"}, {}},
        {"unknown country", 207, 3, 2025, {{9, "Atlantyda", "0", "0"}}, {"Nie dodano znacznika KodKraju. |0", "Błędny kod kraju. "},
         false, {}, {}},
        {"person without a birth date", 207, 3, 2025, {{7, "", "2", "0"}, {702, "Nowak", "0", "0"}, {703, "Jan", "0", "0"}},
         {"Nie dodano znacznika DataUrodzenia. |0"}, false, {}, {}},
        {"person with a birth date", 209, 1, 2025,
         {{7, "", "2", "0"}, {702, "Nowak", "0", "0"}, {703, "Jan", "0", "0"}, {704, "", "65519", "0"}}, {}, true,
         {"<DataUrodzenia>1980-05-17</DataUrodzenia>"}, {"REGON"}},
        {"a kind other than 207 and 209", 208, 3, 2025, {}, {"Eksport deklaracji o rodzaju podatku 208 nie jest obsługiwany."}, false,
         {}, {}},
        {"office not readable", 207, 3, 2025, {}, {"Błędny numer urzędu (PON_USNumer). "}, false, {}, {}, true},
    };
    Long numer = 4000;
    for (const auto& c : przypadki) {
        podstawa(++numer, c.typPodatku, c.wersja, c.rok);
        if (c.bezUrzedu) host::db::execParams("UPDATE HYK.PodNag SET PON_USNumer = 12345 WHERE PON_GIDNumer = ?", {numer});
        for (const auto& [lp, t, l, m] : c.wiersze) wiersz(numer, lp, "", t, l, m);
        host::SystemLogClass log;
        const std::string t = pit(numer, log);
        EXPECT_EQ(!t.empty(), c.wynik) << c.opis << "\n" << host::svc::renderLog(log);
        auto b = bledy(log);
        if (!c.wynik) {
            ASSERT_FALSE(b.empty()) << c.opis;
            EXPECT_EQ(b.back(), "Plik xml nie został prawidłowo wygenerowany.") << c.opis;
            b.pop_back();
        }
        EXPECT_EQ(b, c.linie) << c.opis;
        for (const auto& x : c.jest) EXPECT_NE(t.find(x), std::string::npos) << c.opis << ": " << x << "\n" << t;
        for (const auto& x : c.brak) EXPECT_EQ(t.find(x), std::string::npos) << c.opis << ": " << x;
    }
}

// Acceptance checks the file this export writes: a PIT-4R of the declaration editor whose person has
// no birth date is refused naming the declaration's item the file's element is read from, by its
// name in the definition; with the item filled in there is nothing to refuse.
TEST_F(EksportPITTest, AcceptanceNamesTheItemTheFileLacks) {
    podstawa(4300, 207, 3);
    host::db::execRaw("UPDATE HYK.PodNag SET PON_GIDTyp = 7691, PON_DPNID = 4300, PON_Status = 0 WHERE PON_GIDNumer = 4300");
    host::db::execRaw("UPDATE HYK.PodElem SET POE_GIDTyp = 7691 WHERE POE_GIDNumer = 4300");
    host::db::execRaw("INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_Numer, DPE_Typ, DPE_Nazwa) "
                      "VALUES (4300, 1, 1, 704, 8, 'Data urodzenia')");
    wiersz(4300, 7, "", "", "2");
    wiersz(4300, 702, "", "Nowak");
    wiersz(4300, 703, "", "Jan");
    EXPECT_EQ(UWAGIPLIKUDEKLARACJI(4300), "pole 704 \"Data urodzenia\" deklaracji PIT-4R: brak wartości");
    EXPECT_EQ(ODMOWAAKCEPTACJI(4300, 1, 0), 1);
    wiersz(4300, 704, "", "", "65519");
    EXPECT_EQ(UWAGIPLIKUDEKLARACJI(4300), "");
    EXPECT_EQ(ODMOWAAKCEPTACJI(4300, 1, 0), 0);
}

// ORD-ZU: written with a blank justification too, which then fails on P_13.
TEST_F(EksportPITTest, OrdZuWithABlankJustificationFails) {
    podstawa(4100, 207, 3);
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                      "PON_Miesiac, PON_Wersja, PON_Status, PON_Glowna, PON_TrescUzasadnienia) "
                      "VALUES (7000, 1, 4101, 250, 2025, 12, 3, 1, 4100, '   ')");
    host::SystemLogClass log;
    EXPECT_EQ(pit(4100, log), "");
    auto b = bledy(log);
    ASSERT_EQ(b.size(), 2u) << host::svc::renderLog(log);
    EXPECT_EQ(b[0], "Nie dodano znacznika P_13. |0");
    const std::string drzewo = host::svc::renderLog(log);
    EXPECT_NE(drzewo.find("Zapisano sekcję: Zalacznik_ORD-ZU"), std::string::npos) << drzewo;
}

// A cancelled dialog: an empty result and no log at all.
TEST_F(EksportPITTest, CancelledDialog) {
    podstawa(4200, 209, 1);
    host::svc::clearReviewedLogs();
    host::test::UiScript s;
    s.file("");
    EXPECT_EQ(EKSPORTXMLDEKLDEF(4200, 0, nullptr, nullptr), "");
    EXPECT_TRUE(host::svc::reviewedLogs().empty());
}

// Injected component failures with the lines of this export (its own spellings: " : " and
// endings with a blank). A header element ends the header, the subject is
// still written; a section or closing element ends without a line of its own.
TEST_F(EksportPITTest, InjectedComponentFailures) {
    const Awaria przypadki[] = {
        {"create", "Microsoft.XMLDOM", "Błąd tworzenia dokumentu XML. Opis|7", false},
        {"async", "", "Błąd przetwarzania XML. Opis|7", false},
        {"createElement", "Deklaracja", "Błąd tworzenia sekcji Deklaracja dokumentu XML. Opis|7", false},
        {"appendChild", "Deklaracja", "Błąd dodawania sekcji Naglowek do pliku XML. Opis|7", false},
        {"setAttribute", "xsi:noNamespaceSchemaLocation", "Błąd dodania atrybutu xsi:noNamespaceSchemaLocation: Opis|7",
         false, 0},
        {"setAttribute", "xmlns:xsi", "xmlns:xsi: Opis|7", false, 0},
        {"createElement", "Naglowek", "", false},
        {"createElement", "WariantFormularza", "Błąd dodania znacznika WariantFormularza : Opis|7", true},
        {"createElement", "CelZlozenia", "Błąd dodania znacznika CelZlozenia : Opis|7", true},
        {"createElement", "Rok", "Błąd dodania znacznika Rok. ", true},
        {"createElement", "KodUrzedu", "Błąd dodania znacznika KodUrzedu : Opis|7", true},
        {"createElement", "P_43", "", true},
        {"createElement", "P_13", "Błąd dodania znacznika P_13 : Opis|7", true},
        {"createElement", "PozycjeSzczegolowe", "", true},
        {"createElement", "Oswiadczenie", "", true},
    };
    Folder f;
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", f.sciezka.string());
    zaladuj("pit4r_3.sql");
    for (const auto& c : przypadki) {
        host::SystemLogClass log;
        std::string t;
        {
            host::test::UiScript s;
            if (c.tryb == 0) s.file((f.sciezka / "PIT4R_2025.xml").string());
            host::com::FailureInjection inj;
            inj.failFor(c.op, c.nazwa, "Opis", 7);
            t = EKSPORTXMLDEKLDEF(980, c.tryb, nullptr, &log);
        }
        sprawdzAwarie(std::string(c.op) + " " + c.nazwa, t, log,
                      c.tryb == 0 ? "Podczas eksportu wystąpiły błędy, plik nie został zapisany."
                                  : "Plik xml nie został prawidłowo wygenerowany.",
                      c.linia, c.podmiot);
    }
    EXPECT_FALSE(fs::exists(f.sciezka / "PIT4R_2025.xml"));
}

}  // namespace

namespace {

// The rules of the published layouts of PIT-4R (3) and PIT-8AR (1), written here apart from their
// schemas' generator: a valid file of each passes the gate, and each mutation of it that breaks one
// rule gets its finding (the element and a part of the validator's rule).
struct MutacjaPIT {
    const char* regula;
    std::string z, na, element, tekst;
};

TEST_F(EksportPITTest, GateRefusesMutationsOfEveryPitSchema) {
    zaladuj("pit4r_3.sql");
    podstawa(4400, 209, 1, 2026);
    for (const auto& [lp, kwota] : std::vector<std::pair<Short, const char*>>{{19, "500"}, {100, "12"}, {178, "7"}})
        wiersz(4400, lp, "", "", kwota, "1");
    struct Plik {
        const char* opis;
        Long numer;
        Short typPodatku, wersja;
        const char* rok;
        bool wszystkiePola;   // every box 19..178 is always there (PIT-4R), else each may be left out
    };
    const Plik pliki[] = {{"PIT-4R (3)", 980, 207, 3, "2025", true}, {"PIT-8AR (1)", 4400, 209, 1, "2026", false}};
    for (const auto& p : pliki) {
        host::SystemLogClass log;
        const std::string x = pit(p.numer, log);
        ASSERT_FALSE(x.empty()) << p.opis << "\n" << host::svc::renderLog(log);
        PodNag n;
        n.GIDTyp = TypDeklaracjiDefiniowanej, n.TypPodatku = p.typPodatku, n.Wersja = p.wersja;
        const std::string kod = p.typPodatku == 207 ? "PIT-4R" : "PIT-8AR";
        const std::string rok = std::string("<Rok>") + p.rok + "</Rok>";
        const std::string p19 = "<P_19>" + std::string(p.typPodatku == 207 ? "1000" : "500") + "</P_19>";
        const auto za = x.find("<Zalaczniki"), zb = x.find("</Zalaczniki>");
        const std::string zalaczniki = zb == std::string::npos ? "<Zalaczniki/>" : x.substr(za, zb + 13 - za);
        const std::string cel = p.typPodatku == 207 ? ">2</CelZlozenia>" : ">1</CelZlozenia>";
        std::vector<MutacjaPIT> mutacje = {
            {"purpose 1 or 2 only: 0", cel, ">0</CelZlozenia>", "CelZlozenia", "enumeration"},
            {"purpose 1 or 2 only: 7", cel, ">7</CelZlozenia>", "CelZlozenia", "enumeration"},
            {"the purpose's box is P_6", "poz=\"P_6\"", "poz=\"P_7\"", "CelZlozenia", "fixed"},
            {"an amount is never negative", p19, "<P_19>-50</P_19>", "P_19", "minInclusive"},
            {"an amount in whole złoty", p19, "<P_19>10.50</P_19>", "P_19", "TKwotaCNieujemna"},
            {"an amount of at most 14 digits", p19, "<P_19>123456789012345</P_19>", "P_19", "totalDigits"},
            {"the year from 2008", rok, "<Rok>2007</Rok>", "Rok", "minInclusive"},
            {"the year a year", rok, "<Rok>20x5</Rok>", "Rok", "not a valid value"},
            {"the form's own code", ">" + kod + "</KodFormularza>", ">PIT-4</KodFormularza>", "KodFormularza", "enumeration"},
            {"the form's variant", "<WariantFormularza>" + std::to_string(p.wersja) + "<", "<WariantFormularza>9<",
             "WariantFormularza", "enumeration"},
            {"the system code", kod + " (" + std::to_string(p.wersja) + ")", kod + " (9)", "KodFormularza", "fixed"},
            {"the NIP of ten digits", "<NIP>5260001246</NIP>", "<NIP>526000124</NIP>", "NIP", "pattern"},
            {"the NIP without letters", "<NIP>5260001246</NIP>", "<NIP>PL52600012</NIP>", "NIP", "pattern"},
            {"the REGON of 9 or 14 digits", "<REGON>146893016</REGON>", "<REGON>14689301</REGON>", "REGON", "union"},
            {"the organisation's REGON required", "<REGON>146893016</REGON>", "", "OsobaNiefizyczna", "REGON"},
            {"the organisation's name required", x.substr(x.find("<PelnaNazwa>"), x.find("</PelnaNazwa>") + 13 - x.find("<PelnaNazwa>")),
             "", "PelnaNazwa", ""},
            {"the office's code", "<KodUrzedu>", "<KodUrzedu>9", "KodUrzedu", ""},
            {"the payer's role", "rola=\"Płatnik\"", "rola=\"Podatnik\"", "Podmiot1", "fixed"},
            {"the Polish address's town required", "<Miejscowosc>Warszawa</Miejscowosc>", "", "KodPocztowy", "Miejscowosc"},
            {"the Polish address's country PL", "<KodKraju>PL</KodKraju>", "<KodKraju>DE</KodKraju>", "KodKraju", "fixed"},
            {"the instruction's text", "<Pouczenie>W przypadku", "<Pouczenie>W razie", "Pouczenie", "enumeration"},
            {"the statement's text", "<Oswiadczenie>Oświadczam", "<Oswiadczenie>Stwierdzam", "Oswiadczenie", "enumeration"},
            {"a person's birth date", "<OsobaNiefizyczna>", "<OsobaFizyczna><NIP>5260001246</NIP><ImiePierwsze>Jan</ImiePierwsze>"
             "<Nazwisko>Nowak</Nazwisko></OsobaFizyczna><OsobaNiefizyczna>", "OsobaFizyczna", "DataUrodzenia"},
            {"the attachments' section required", zalaczniki, "", "Deklaracja", "Zalaczniki"},
        };
        if (p.wszystkiePola) {
            mutacje.push_back({"every box of PIT-4R written", "<P_20>0</P_20>", "", "P_26", "P_20"});
            mutacje.push_back({"the boxes in the layout's order", "<P_19>1000</P_19>\n    <P_25>230</P_25>",
                               "<P_25>230</P_25>\n    <P_19>1000</P_19>", "P_25", "P_19"});
            mutacje.push_back({"the justification's text", x.substr(x.find("<P_13>"), x.find("</P_13>") - x.find("<P_13>")), "<P_13>", "P_13", "minLength"});
            mutacje.push_back({"the ORD-ZU's system code", "ORD-ZU (2)", "ORD-ZU (3)", "KodFormularza", "fixed"});
        } else {
            mutacje.push_back({"no text box 179 on PIT-8AR", "</PozycjeSzczegolowe>", "<P_179>Uwagi</P_179></PozycjeSzczegolowe>",
                               "P_179", "not expected"});
            mutacje.push_back({"the boxes in the layout's order", "<P_19>500</P_19>\n    <P_100>12</P_100>",
                               "<P_100>12</P_100>\n    <P_19>500</P_19>", "P_19", "not expected"});
        }
        const auto czysty = SprawdzDeklaracje(n, x);
        EXPECT_TRUE(czysty.ok()) << p.opis << ": " << (czysty.ok() ? std::string() : czysty.uwagi[0].tekst()) << "\n" << x;
        for (const auto& m : mutacje) {
            const auto gdzie = x.find(m.z);
            ASSERT_NE(gdzie, std::string::npos) << p.opis << ", " << m.regula << ": no \"" << m.z << "\"\n" << x;
            std::string t = x;
            t.replace(gdzie, m.z.size(), m.na);
            const auto w = SprawdzDeklaracje(n, t);
            std::string uwagi;
            for (const auto& u : w.uwagi) uwagi += "\n  " + u.tekst();
            EXPECT_TRUE(std::any_of(w.uwagi.begin(), w.uwagi.end(), [&](const UwagaBramki& u) {
                return (u.element == m.element || u.tekst().find(m.element) != std::string::npos) &&
                       u.tekst().find(m.tekst) != std::string::npos;
            })) << p.opis << ", " << m.regula << ": expected " << m.element << " / " << m.tekst << ", the gate gives:"
                << (uwagi.empty() ? std::string(" nothing") : uwagi);
        }
        // What the layout leaves open: a PIT-8AR's boxes left out, the streets and flat numbers left out.
        std::vector<std::pair<std::string, std::string>> dozwolone = {{"<Ulica>Prosta</Ulica>", ""}};
        if (!p.wszystkiePola) dozwolone.push_back({"<P_100>12</P_100>", ""});
        for (const auto& [z, na] : dozwolone) {
            if (x.find(z) == std::string::npos) continue;
            std::string t = x;
            t.replace(t.find(z), z.size(), na);
            const auto w = SprawdzDeklaracje(n, t);
            EXPECT_TRUE(w.ok()) << p.opis << ": " << z << ": " << (w.ok() ? std::string() : w.uwagi[0].tekst());
        }
    }
}

}  // namespace
