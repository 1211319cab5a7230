#include "host/com/ocr.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "host/db/connection.h"
#include "host/erp/contractor_api.h"
#include "host/erp/document_api.h"
#include "host/rt/date.h"
#include "host/svc/config.h"
#include "host/test/harness.h"
#include "host/test/standin/UslugaOcrStandIn.h"

namespace {

namespace fs = std::filesystem;
using host::com::KomponentOCR;

struct Wpis {
    Long rodzaj;
    std::string tekst, obiekt;
    bool operator==(const Wpis&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Wpis& w) { return o << w.rodzaj << " " << w.tekst << " [" << w.obiekt << "]"; }

std::string wynikXml(const std::string& numer, const std::string& sprzedawca, const std::string& pozycje,
                     const std::string& wystawiony = "2026-11-03") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DokumentOCR><Numer>" + numer + "</Numer><DataWystawienia>" +
           wystawiony + "</DataWystawienia><DataWplywu>2026-11-05</DataWplywu>"
           "<Termin>2026-11-17</Termin><FormaPlatnosci>przelew</FormaPlatnosci>" +
           sprzedawca + pozycje + "</DokumentOCR>";
}

long long ile(const char* tabela) {
    return host::valueInt(host::db::scalar(std::string("SELECT count(*) FROM HYK.") + tabela));
}

class UslugaOCRTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::erp::resetDocumentApi();
        host::com::zarejestrujUslugeOCR();
        host::Grupa_konfiguracji().AdresOCR = usluga.adres();
        folder = fs::temp_directory_path() / ("ocr_uslugi_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        wynik = (folder / "wynik.xml").string();
        ocr = host::CCCREATEINSTANCE<KomponentOCR>(host::com::ProgIdOCR);
        ASSERT_NE(ocr, nullptr);
        ocr->UstawKomunikaty([this](Long r, const std::string& t, const std::string& o) { wpisy.push_back({r, t, o}); });
        ocr->UstawZalaczniki([this](const std::string& p, const std::string& n, const std::string& o) {
            zalaczniki.push_back({0, p + "|" + n, o});
        });
    }
    void TearDown() override {
        host::erp::resetDocumentApi();
        fs::remove_all(folder);
        SeededDbTest::TearDown();
    }
    // A scan of this content, known to the service with that answer.
    std::string skan(const std::string& nazwa, const std::string& tresc) {
        const std::string p = (folder / nazwa).string();
        std::ofstream(p, std::ios::binary) << tresc;
        return p;
    }
    Long rozpoznaj(const std::string& plik) {
        Long status = -1;
        EXPECT_EQ(ocr->Rozpoznaj(plik, wynik, "ZAKUP", status), 0);
        return status;
    }

    host::standin::UslugaOcrStandIn usluga;
    std::shared_ptr<KomponentOCR> ocr;
    fs::path folder;
    std::string wynik;
    std::vector<Wpis> wpisy, zalaczniki;
};

// Installed only while the service has an address; the consent as the service states it, and
// a service that does not answer counts as no consent.
TEST_F(UslugaOCRTest, InstalledWithAnAddressAndAsksForConsent) {
    Long zgoda = -1;
    EXPECT_EQ(ocr->CzyZaakceptowano(zgoda), 0);
    EXPECT_EQ(zgoda, 1);
    usluga.zgoda(false);
    EXPECT_EQ(ocr->CzyZaakceptowano(zgoda), 0);
    EXPECT_EQ(zgoda, 0);
    EXPECT_EQ(usluga.zapytania(), (std::vector<std::string>{"GET /ocr/zgoda", "GET /ocr/zgoda"}));

    host::Grupa_konfiguracji().AdresOCR = "http://ocr.example.com";  // plain http off loopback: refused
    EXPECT_NE(ocr->CzyZaakceptowano(zgoda), 0);
    EXPECT_EQ(zgoda, 0);

    host::Grupa_konfiguracji().AdresOCR = "  ";
    EXPECT_FALSE(host::com::componentRegistered(host::com::ProgIdOCR));
    EXPECT_EQ(host::CCCREATEINSTANCE<KomponentOCR>(host::com::ProgIdOCR), nullptr);
    host::Grupa_konfiguracji().AdresOCR = usluga.adres();
    EXPECT_TRUE(host::com::componentRegistered(host::com::ProgIdOCR));
}

// A scan becomes a purchase document of the register, not verified, with its lines and payment;
// the seller's card is made once (its NIP as the acronym) and found by its NIP afterwards; the
// result file holds the service's answer; the log and attachment requests name the document.
TEST_F(UslugaOCRTest, MakesThePurchaseDocumentOfAScan) {
    const std::string xml = wynikXml("FV/77/2026", R"(<Sprzedawca nip="PL 118-000-00-05" nazwa="Żuraw Sp. z o.o." miasto="Łódź" kraj="PL"/>)",
                                     R"(<Pozycja stawka="23" netto="100.00" vat="23.00"/><Pozycja stawka="zw" netto="40"/>)"
                                     R"(<Pozycja stawka="8" netto="10.50" vat="0.84"/>)");
    // "zw" without a VAT amount is not of the shape: the amount attribute is required.
    usluga.dodaj("skan-1", xml);
    const std::string plik = skan("faktura 1.png", "skan-1");
    EXPECT_EQ(rozpoznaj(plik), 2);
    ASSERT_EQ(wpisy.size(), 1u);
    EXPECT_EQ(wpisy[0].tekst, "Odpowiedź usługi OCR nie ma oczekiwanej postaci: kwoty pozycji \"40\" / \"\"");
    wpisy.clear();

    const std::string dobry = wynikXml("FV/77/2026", R"(<Sprzedawca nip="PL 118-000-00-05" nazwa="Żuraw Sp. z o.o." miasto="Łódź" kraj="PL"/>)",
                                       R"(<Pozycja stawka="23" netto="100.00" vat="23.00"/><Pozycja stawka="zw" netto="40" vat="0"/>)"
                                       R"(<Pozycja stawka="8" netto="10.50" vat="0.84"/>)");
    usluga.dodaj("skan-1", dobry);
    const long long karty = ile("KntKarty");
    ASSERT_EQ(rozpoznaj(plik), 0) << ::testing::PrintToString(wpisy);
    EXPECT_EQ(usluga.zapytania().back(), "POST /ocr/rozpoznaj?rejestr=ZAKUP 6 B image/png");
    std::ifstream f(wynik);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), dobry);

    EXPECT_EQ(ile("KntKarty"), karty + 1);
    EXPECT_EQ(host::valueText(host::db::scalar(
                  "SELECT KNT_Nazwa1 || '|' || KNT_Miasto || '|' || KNT_NipE FROM HYK.KntKarty WHERE KNT_Akronim = '1180000005'")),
              "Żuraw Sp. z o.o.|Łódź|1180000005");
    host::db::Statement st(
        "SELECT TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_OCR, TRN_VatRejestr, TRN_DokumentObcy, TRN_Data2, TRN_Data3, "
        "K.KNT_Akronim, (SELECT group_concat(printf('%.2f/%d/%.2f/%.2f', TRV_StawkaPod, TRV_FlagaVat, TRV_NettoP, TRV_VatP), "
        "' ') FROM HYK.TraVat WHERE TRV_GIDNumer = N.TRN_GIDNumer), (SELECT group_concat(printf('%.2f/%d/%d', TRP_Kwota, "
        "TRP_FormaNr, TRP_Termin)) FROM HYK.TraPlat WHERE TRP_GIDNumer = N.TRN_GIDNumer) FROM HYK.TraNag N JOIN HYK.KntKarty "
        "K ON K.KNT_GIDNumer = N.TRN_KntNumer WHERE N.TRN_DokumentObcy = 'FV/77/2026'");
    ASSERT_TRUE(st.step());
    const std::string obiekt = std::to_string(host::valueInt(st.column(0))) + ";" +
                               std::to_string(host::valueInt(st.column(1))) + ";" +
                               std::to_string(host::valueInt(st.column(2))) + ";0";
    EXPECT_EQ(host::valueInt(st.column(0)), 1521);
    EXPECT_EQ(host::valueInt(st.column(3)), 1);
    EXPECT_EQ(host::valueText(st.column(4)), "ZAKUP");
    EXPECT_EQ(host::valueInt(st.column(6)), host::dayNumber(2026, 11, 5));
    EXPECT_EQ(host::valueInt(st.column(7)), host::dayNumber(2026, 11, 3));
    EXPECT_EQ(host::valueText(st.column(8)), "1180000005");
    EXPECT_EQ(host::valueText(st.column(9)), "23.00/1/100.00/23.00 0.00/0/40.00/0.00 8.00/1/10.50/0.84");
    EXPECT_EQ(host::valueText(st.column(10)), "174.34/20/" + std::to_string(host::dayNumber(2026, 11, 17)));
    ASSERT_EQ(wpisy.size(), 2u);
    EXPECT_EQ(wpisy[0], (Wpis{2, "Dodano kontrahenta: 1180000005", ""}));
    EXPECT_EQ(wpisy[1].rodzaj, 2);
    EXPECT_EQ(wpisy[1].tekst.rfind("Dodano dokument: FZ-", 0), 0u) << wpisy[1].tekst;
    EXPECT_EQ(wpisy[1].obiekt, obiekt);
    EXPECT_EQ(zalaczniki, (std::vector<Wpis>{{0, plik + "|faktura 1.png", obiekt}}));

    // A second scan of that seller: its card is found by the NIP (a seeded card too, by NipE).
    wpisy.clear();
    usluga.dodaj("skan-2", wynikXml("FV/78/2026", R"(<Sprzedawca nip="1180000005" nazwa="Żuraw"/>)",
                                    R"(<Pozycja stawka="np" netto="5.00" vat="0.00"/>)"));
    usluga.dodaj("skan-3", wynikXml("R-9", R"(<Sprzedawca nip="DE814562397" nazwa="Müller"/>)",
                                    R"(<Pozycja stawka="0" netto="1000.00" vat="0.00"/>)"));
    EXPECT_EQ(rozpoznaj(skan("b.pdf", "skan-2")), 0);
    EXPECT_EQ(rozpoznaj(skan("c.pdf", "skan-3")), 0);
    EXPECT_EQ(ile("KntKarty"), karty + 1);
    EXPECT_EQ(host::valueText(host::db::scalar(
                  "SELECT group_concat(K.KNT_Akronim, ' ') FROM HYK.TraNag N JOIN HYK.KntKarty K ON K.KNT_GIDNumer = "
                  "N.TRN_KntNumer WHERE N.TRN_DokumentObcy IN ('FV/78/2026', 'R-9') ORDER BY N.TRN_GIDNumer")),
              "1180000005 MUELLER");
    // The acquisition's log names its output VAT, which the scan does not give.
    ASSERT_EQ(wpisy.size(), 3u);
    EXPECT_EQ(wpisy[0].tekst.rfind("Dodano dokument: ", 0), 0u);
    EXPECT_EQ(wpisy[2].rodzaj, 3);
    EXPECT_EQ(wpisy[2].tekst.rfind("Zakup R-9 to wewnątrzwspólnotowe nabycie (rodzaj transakcji 10)", 0), 0u) << wpisy[2].tekst;
}

// A number of exactly 40 characters, Polish letters among them (more bytes than characters), is
// stored whole.
TEST_F(UslugaOCRTest, ANumberOfFortyCharactersIsStoredWhole) {
    const std::string numer = "FV/ŻÓŁĆ/" + std::string(32, '9');
    usluga.dodaj("skan-40", wynikXml(numer, R"(<Sprzedawca nip="1180000005" nazwa="Żuraw"/>)",
                                     R"(<Pozycja stawka="23" netto="100.00" vat="23.00"/>)"));
    ASSERT_EQ(rozpoznaj(skan("d.pdf", "skan-40")), 0) << ::testing::PrintToString(wpisy);
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.TraNag WHERE TRN_DokumentObcy = ?", {numer})), 1);
}

// An answer of 20,000 positions (0.9 MB) is refused as it is read, at once, with the reason in the
// log, and nothing is stored.
TEST_F(UslugaOCRTest, AnAnswerOfTooManyPositionsIsRefusedAtOnce) {
    std::string pozycje;
    for (int i = 0; i < 20000; ++i) pozycje += R"(<Pozycja stawka="23" netto="100.00" vat="23.00"/>)";
    usluga.dodaj("skan-duzy", wynikXml("FV/20000", R"(<Sprzedawca nip="1180000005" nazwa="Żuraw"/>)", pozycje));
    const long long dokumenty = ile("TraNag"), linie = ile("TraVat");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(rozpoznaj(skan("e.pdf", "skan-duzy")), 2);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(wpisy, (std::vector<Wpis>{{4, "Odpowiedź usługi OCR nie ma oczekiwanej postaci: ponad 1000 pozycji dokumentu", ""}}));
    EXPECT_EQ(ile("TraNag"), dokumenty);
    EXPECT_EQ(ile("TraVat"), linie);
}

// Whatever refuses a scan leaves no card and no document behind, and says why.
TEST_F(UslugaOCRTest, RefusedScansLeaveNothing) {
    const std::string nowy = R"(<Sprzedawca nip="1180000005" nazwa="Nowy"/>)";
    const std::string linia = R"(<Pozycja stawka="23" netto="100.00" vat="23.00"/>)";
    // Two cards share a NIP: the document would go to either.
    host::db::execParams("UPDATE HYK.KntKarty SET KNT_Nip = '779-234-56-16' WHERE KNT_Akronim = 'ELTECH'");
    struct Przypadek {
        const char* opis;
        std::string odpowiedz;
        int http;
        std::function<void()> przed;
        Long status;
        std::string tekst;  // the start of the one log request ("" none)
    };
    // Two numbers of 51 characters that differ past the 40 the register keeps: cut, they would be
    // two invoices of one seller under one number.
    const std::string wspolny = "FV/2026/11/" + std::string(29, '7');
    const std::string dlugiA = wspolny + "-ODDZIAL-01", dlugiB = wspolny + "-ODDZIAL-02";
    const Przypadek przypadki[] = {
        {"not recognised", "", 0, {}, 422, ""},
        {"service error", "<blad/>", 500, {}, 500, ""},
        {"not a document", "<Faktura/>", 200, {}, 2, "Odpowiedź usługi OCR nie ma oczekiwanej postaci: brak elementu DokumentOCR"},
        {"not XML", "{\"numer\": 1}", 200, {}, 2, "Odpowiedź usługi OCR nie ma oczekiwanej postaci: brak elementu DokumentOCR"},
        {"unknown rate", wynikXml("A/1", nowy, R"(<Pozycja stawka="7" netto="1.00" vat="0.07"/>)"), 200, {}, 2,
         "Odpowiedź usługi OCR nie ma oczekiwanej postaci: stawka \"7\""},
        {"bad date", wynikXml("A/1", nowy, linia, "03.11.2026"), 200, {}, 2, "Odpowiedź usługi OCR nie ma oczekiwanej postaci: data DataWystawienia \"03.11.2026\""},
        {"no lines", wynikXml("A/1", nowy, ""), 200, {}, 2, "Odpowiedź usługi OCR nie ma oczekiwanej postaci: brak pozycji"},
        {"NIP of two cards", wynikXml("A/1", R"(<Sprzedawca nip="7792345616"/>)", linia), 200, {}, 4,
         "Nie zapisano dokumentu A/1: NIP 7792345616 ma kilku kontrahentów (ELTECH, PAPIRUS)."},
        {"VAT line refused", wynikXml("A/1", nowy, linia), 200,
         [] { host::erp::failDocumentApiCall(host::FnDodajVat, 1, host::ApiDatabaseError); }, 4, "Nie zapisano dokumentu A/1: "},
        {"save refused", wynikXml("A/1", nowy, linia), 200,
         [] { host::erp::failDocumentApiCall(host::FnZamknijDokument, 1, host::ApiDatabaseError); }, 4,
         "Nie zapisano dokumentu A/1: "},
        {"card refused", wynikXml("A/1", nowy, linia), 200,
         [] { host::erp::failDocumentApiCall(host::FnZamknijKontrahent, 1, host::ApiDatabaseError); }, 4,
         "Nie dodano kontrahenta 1180000005: "},
        {"number of 51 characters", wynikXml(dlugiA, nowy, linia), 200, {}, 4,
         "Nie zapisano dokumentu " + dlugiA + ": numer dokumentu ma ponad 40 znaków."},
        {"another number of 51 characters, the same first 40", wynikXml(dlugiB, nowy, linia), 200, {}, 4,
         "Nie zapisano dokumentu " + dlugiB + ": numer dokumentu ma ponad 40 znaków."},
    };
    const long long karty = ile("KntKarty"), dokumenty = ile("TraNag"), linie = ile("TraVat"), platnosci = ile("TraPlat");
    int n = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::string tresc = "skan " + std::to_string(++n);
        if (p.http) usluga.dodaj(tresc, p.odpowiedz, p.http);
        if (p.przed) p.przed();
        wpisy.clear();
        zalaczniki.clear();
        EXPECT_EQ(rozpoznaj(skan("s.pdf", tresc)), p.status);
        if (p.tekst.empty()) {
            EXPECT_TRUE(wpisy.empty()) << ::testing::PrintToString(wpisy);
        } else {
            ASSERT_EQ(wpisy.size(), 1u) << ::testing::PrintToString(wpisy);
            EXPECT_EQ(wpisy[0].rodzaj, 4);
            EXPECT_EQ(wpisy[0].tekst.substr(0, p.tekst.size()), p.tekst) << wpisy[0].tekst;
        }
        EXPECT_TRUE(zalaczniki.empty());
        EXPECT_EQ(ile("KntKarty"), karty);
        EXPECT_EQ(ile("TraNag"), dokumenty);
        EXPECT_EQ(ile("TraVat"), linie);
        EXPECT_EQ(ile("TraPlat"), platnosci);
        EXPECT_EQ(host::erp::openDocumentCount(), 0u);
        host::erp::resetDocumentApi();
    }

    // A file that cannot be read, and a service that is not there.
    wpisy.clear();
    EXPECT_EQ(rozpoznaj((folder / "brak.pdf").string()), 5);
    ASSERT_EQ(wpisy.size(), 1u);
    EXPECT_EQ(wpisy[0].tekst, "Nie można odczytać pliku " + (folder / "brak.pdf").string());
    std::string adres;
    {
        host::standin::UslugaOcrStandIn zamknieta;
        adres = zamknieta.adres();
    }
    host::Grupa_konfiguracji().AdresOCR = adres;
    wpisy.clear();
    EXPECT_EQ(rozpoznaj(skan("s.pdf", "skan 1")), 3);
    ASSERT_EQ(wpisy.size(), 1u);
    EXPECT_EQ(wpisy[0].tekst.rfind("Usługa OCR nie odpowiada: ", 0), 0u) << wpisy[0].tekst;
}

}  // namespace
