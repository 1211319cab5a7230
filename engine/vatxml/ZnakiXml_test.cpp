// Texts that XML 1.0 cannot carry (a control character in a contractor's name or an invoice's
// number, bytes that are no UTF-8) in the files of the VAT-27 (1) and (2) corrections, the
// VAT-27K and the VAT-ZD notification of a VAT-7 (17): each file is saved well-formed, read back
// element by element, and the log warns naming the element.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/vatxml/eksport_fixture.h"
#include "engine/vatxml/xml_odczyt.h"

namespace {

using namespace vatxml;
using namespace vatxml::test;

class ZnakiXmlTest : public DokumentyTest {
protected:
    // A VAT-27 correction (item 7 "1") of an organisation, or a VAT-27K as its form stores it.
    void vat27(Long numer, Short typ, Short wersja, Short rok, Short typPodatku) {
        deklaracja(numer, typ, wersja, rok, 3, typPodatku);
        wiersz(numer, 1, "", "5260001246");
        wiersz(numer, 7, "", typ == typ::VAT27 ? "1" : "Urząd Skarbowy");
        wiersz(numer, 8, "", "1");
        wiersz(numer, 9, "", "Firma");
        wiersz(numer, 55, "", "1471");
    }
    // A VAT-7 (17) (the sample VAT-7 of the fixtures as version 18) with a VAT-ZD notification of
    // one invoice numbered `nr`.
    void vat7ZVatZd(const std::string& nr) {
        zaladuj("vat7_20.sql");
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Wersja = 18 WHERE PON_GIDNumer = 900");
        host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_Glowna, PON_Rok, "
                          "PON_Miesiac, PON_Wersja, PON_Status) VALUES (7714, 1, 901, 900, 2026, 11, 1, 1)");
        host::db::execRaw("INSERT INTO HYK.KntAdresy (KnA_GIDTyp, KnA_GIDFirma, KnA_GIDNumer, KnA_Nazwa1, KnA_NipE) "
                          "VALUES (864, 1, 9001, 'Odbiorca', '1234567890')");
        host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, "
                             "PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat, "
                             "PED_StronaWD) VALUES (901, 1, 1, 1, 6001, 1, 9001, 1, ?, 76705, 76735, 0)",
                             {nr});
        host::db::execRaw("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_Netto, PEV_Vat) "
                          "VALUES (901, 1, 1, 10, 2.3)");
    }
    // The file the export saves in mode 0, as written.
    std::string plik(Long numer, host::SystemLogClass& log) {
        Folder f;
        host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", f.sciezka.string());
        host::test::UiScript s;
        s.file((f.sciezka / "plik.xml").string());
        EXPECT_EQ(EKSPORTXMLVAT7(numer, 0, nullptr, &log), "OK") << host::svc::renderLog(log);
        return czytaj(f.sciezka / "plik.xml");
    }
};

TEST_F(ZnakiXmlTest, FilesWithForbiddenTextsAreWellFormedAndWarned) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Przypadek {
        const char* opis;
        std::function<Long()> dane;   // stores the declaration exported, gives its id
        std::string linia;                         // the element's line read back
        std::vector<std::string> ostrzezenia;
    };
    const Przypadek przypadki[] = {
        {"VAT-27 (1) correction, a control character in the name",
         [this] {
             vat27(3401, typ::VAT27, 1, 2015, 24);
             wiersz(3401, 1000, "1234563218", std::string("Eltech\x01 Sp. z o.o."), "5", "1");
             return 3401;
         },
         "PozycjeSzczegolowe/Grupa_C/P_C2=Eltech Sp. z o.o.",
         {"Element P_C2: usunięto znaki niedozwolone w pliku XML (1)."}},
        {"VAT-27K, control characters in the name of its 'Jest' row",
         [this] {
             vat27(3402, typ::VAT27K, 1, 2015, 25);
             wiersz(3402, 1001, "", "", "0", "0");
             wiersz(3402, 1002, "1234563218", std::string("Eltech\x01\x1b Sp. z o.o."), "5", "0");
             return 3402;
         },
         "PozycjeSzczegolowe/Grupa_C/P_C2=Eltech Sp. z o.o.",
         {"Element P_C2: usunięto znaki niedozwolone w pliku XML (2)."}},
        {"VAT-27 (2) correction, a name that is no UTF-8 and a lone U+FFFF",
         [this] {
             vat27(3403, typ::VAT27, 3, 2017, 26);
             wiersz(3403, 1000, "1234563218", std::string("Zak\xB3\xB3" "ad \xEF\xBF\xBF\xC5x"), "5", "1");
             return 3403;
         },
         "PozycjeSzczegolowe/Grupa_C/P_C2=Zak" + fffd + fffd + "ad " + fffd + "x",
         {"Element P_C2: usunięto znaki niedozwolone w pliku XML (1).",
          "Element P_C2: bajty, które nie są tekstem UTF-8, zastąpiono znakiem U+FFFD (3)."}},
        {"VAT-ZD of a VAT-7 (17), raw control characters in the invoice's series",
         [this] {
             vat7ZVatZd(std::string("FV\x01/1\x1b/2026"));
             return 900;
         },
         "Zalaczniki/Wniosek_VAT-ZD/PozycjeSzczegolowe/P_B/P_BD1=FV/1/2026",
         {"Element vzd:P_BD1: usunięto znaki niedozwolone w pliku XML (2)."}},
    };
    for (const auto& c : przypadki) {
        const Long numer = c.dane();
        host::SystemLogClass log;
        const std::string t = plik(numer, log);
        const OdczytXml x = odczytajXml(t);
        ASSERT_TRUE(x.ok) << c.opis << ": " << x.blad << "\n" << t;
        EXPECT_NE(std::find(x.linie.begin(), x.linie.end(), c.linia), x.linie.end()) << c.opis << "\n" << t;
        EXPECT_TRUE(bledy(log).empty()) << c.opis << host::svc::renderLog(log);
        EXPECT_EQ(host::svc::linesOfKind(log.root(), host::LogOstrzezenie), c.ostrzezenia) << c.opis;
        // The text for sending warns the same way and is the same text.
        host::SystemLogClass log1;
        EXPECT_EQ(EKSPORTXMLVAT7(numer, 1, nullptr, &log1), t) << c.opis;
        EXPECT_EQ(host::svc::linesOfKind(log1.root(), host::LogOstrzezenie), c.ostrzezenia) << c.opis;
    }
}

}  // namespace
