// The file of a VAT-27K (1) correction, stored as its form stores it (the office's name in item 7,
// the telephone in 22, the date of filling in 23, a "Było"/"Jest" pair of rows per contractor),
// written to a file and read back element by element.
#include <gtest/gtest.h>

#include "engine/vatxml/eksport_fixture.h"
#include "engine/vatxml/xml_odczyt.h"

namespace {

using namespace vatxml;
using namespace vatxml::test;

class EksportVat27KTest : public DokumentyTest {
protected:
    // The header items of the form's save (ordinal and label as the form writes them).
    void korekta(Long numer, Short typPodatku, Short okres) {
        deklaracja(numer, typ::VAT27K, 1, 2015, okres, typPodatku);
        const std::pair<Short, const char*> pozycje[] = {
            {1, "525-249-86-34"}, {4, "3"}, {5, "2015"}, {6, "1"}, {7, "Urząd Skarbowy Warszawa-Śródmieście"},
            {8, "1"}, {9, "HYKOR SP. Z O.O."}, {20, "Anna"}, {21, "Nowak"}, {22, "22 555 01 12"},
            {23, "28-12-2026"}, {55, "1438"}, {56, "146893016"}, {58, "3"}};
        for (auto [lp, opis] : pozycje) wiersz(numer, lp, "", opis);
    }
    // The file the export saves in mode 0, read back.
    OdczytXml plik(Long numer, host::SystemLogClass& log) {
        Folder f;
        host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", f.sciezka.string());
        host::test::UiScript s;
        s.file((f.sciezka / "vat27k.xml").string());
        EXPECT_EQ(EKSPORTXMLVAT7(numer, 0, nullptr, &log), "OK") << host::svc::renderLog(log);
        return odczytajXml(czytaj(f.sciezka / "vat27k.xml"));
    }
};

TEST_F(EksportVat27KTest, CorrectionFileReadBackElementByElement) {
    const std::string w = "http://crd.gov.pl/wzor/2015/09/04/2566/";
    struct Przypadek {
        Short typPodatku, okres;
        const char* elementOkresu;
    } przypadki[] = {{25, 3, "Naglowek/Kwartal=3"}, {27, 8, "Naglowek/Miesiac=8"}};
    Long numer = 3300;
    for (const auto& c : przypadki) {
        korekta(++numer, c.typPodatku, c.okres);
        // A contractor added, one changed, one gone (its "Jest" row empty), as the form pairs them.
        wiersz(numer, 1001, "", "", "0", "0");
        wiersz(numer, 1002, "6770012344", "Budmax S.A.", "4700", "0");
        wiersz(numer, 1003, "1234563218", "Alfa", "1000", "0");
        wiersz(numer, 1004, "123-456-32-18", "Alfa Sp. z o.o.", "1200.50", "0");
        wiersz(numer, 1005, "7792233445", "Beta", "300", "0");
        wiersz(numer, 1006, "", "", "0", "0");
        host::SystemLogClass log;
        const OdczytXml x = plik(numer, log);
        const std::string opis = "kind " + std::to_string(c.typPodatku);
        ASSERT_TRUE(x.ok) << opis << ": " << x.blad;
        EXPECT_TRUE(bledy(log).empty()) << opis << host::svc::renderLog(log);
        EXPECT_EQ(x.korzen, "Deklaracja");
        EXPECT_EQ(x.przestrzen, w) << opis;
        const std::vector<std::string> oczekiwane = {
            "@schemaLocation=" + w + " " + w + "schemat.xsd",
            "Naglowek/KodFormularza@kodSystemowy=VAT27K (1)",
            "Naglowek/KodFormularza@wersjaSchemy=1-1E",
            "Naglowek/KodFormularza@kodPodatku=VAT",
            "Naglowek/KodFormularza@rodzajZobowiazania=Z",
            "Naglowek/KodFormularza=VAT-27K",
            "Naglowek/WariantFormularza=1",
            "Naglowek/CelZlozenia@poz=P_8",
            "Naglowek/CelZlozenia=1",
            "Naglowek/Rok=2015",
            c.elementOkresu,
            "Naglowek/KodUrzedu=1438",
            "Podmiot1@rola=Podatnik",
            "Podmiot1/OsobaNiefizyczna/NIP=5252498634",
            "Podmiot1/OsobaNiefizyczna/PelnaNazwa=HYKOR SP. Z O.O.",
            "Podmiot1/OsobaNiefizyczna/REGON=146893016",
            "PozycjeSzczegolowe/Grupa_C@typ=G",
            "PozycjeSzczegolowe/Grupa_C/P_C1=1",
            "PozycjeSzczegolowe/Grupa_C/P_C2=Budmax S.A.",
            "PozycjeSzczegolowe/Grupa_C/P_C3=6770012344",
            "PozycjeSzczegolowe/Grupa_C/P_C4=4700",
            "PozycjeSzczegolowe/Grupa_C@typ=G",
            "PozycjeSzczegolowe/Grupa_C/P_C1=1",
            "PozycjeSzczegolowe/Grupa_C/P_C2=Alfa Sp. z o.o.",
            "PozycjeSzczegolowe/Grupa_C/P_C3=1234563218",
            "PozycjeSzczegolowe/Grupa_C/P_C4=1200.5",
            "PozycjeSzczegolowe/Grupa_C@typ=G",
            "PozycjeSzczegolowe/Grupa_C/P_C1=1",
            "PozycjeSzczegolowe/Grupa_C/P_C2=Beta",
            "PozycjeSzczegolowe/Grupa_C/P_C3=7792233445",
            "PozycjeSzczegolowe/Grupa_C/P_C4=0",
            "PozycjeSzczegolowe/P_11=5900.5",
            "PozycjeSzczegolowe/P_12=0",
            "PozycjeSzczegolowe/P_15=22 555 01 12",
            "PozycjeSzczegolowe/P_16=2026-12-28",
            "Pouczenie=Za podanie nieprawdy lub zatajenie prawdy grozi odpowiedzialność przewidziana w Kodeksie "
            "karnym skarbowym.",
        };
        EXPECT_EQ(x.linie, oczekiwane) << opis;
    }
}

}  // namespace
