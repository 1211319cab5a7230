#include "engine/vatregister/ImportRejestruVat.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <tuple>

#include "engine/vatregister/RekordImportu.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/erp/contractor_api.h"
#include "host/erp/document_api.h"
#include "host/erp/vat_codes.h"
#include "host/rt/codepage.h"
#include "host/rt/date.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/system_log.h"
#include "host/test/harness.h"

namespace vatregister {

namespace {

using host::Decimal;

std::string tekst(const std::string& sql, const std::vector<host::Value>& p = {}) {
    return host::valueText(host::db::scalar(sql, p));
}
long long liczba(const std::string& sql, const std::vector<host::Value>& p = {}) {
    return host::valueInt(host::db::scalar(sql, p));
}

// A purchase of 100.00 + 23 % from a new contractor, in the line layout.
RekordBRV zakupBRV(const std::string& akronim = "NOWY") {
    RekordBRV r;
    r.SGRUPA = "ZAK";
    r.SDATA_TR = "26/10/05";
    r.SDATA_WYST = "26/10/03";
    r.SDOKUMENT = "FV 1/10/2026";
    r.LTYP = 1;
    r.LZAKUP = 1;
    r.SKON = akronim;
    r.SK_NAZWA1 = "Zakład Ślusarski Łęcki";
    r.SK_MIASTO = "Łódź";
    r.SNIP = "1234567890";
    r.LPLATNOSC = 2;
    r.STERMIN = "26/10/19";
    r.NBRUTTO = Decimal::of("123.01");
    ustawGrupeBRV(r, 1, {1, Decimal::of("23"), Decimal::of("100"), Decimal::of("23")});
    return r;
}

RekordBRV sprzedazBRV(const std::string& numer) {
    RekordBRV r = zakupBRV("ODBIORCA");
    r.SGRUPA = "SPRZ";
    r.LTYP = 2;
    r.SDOKUMENT = numer;
    r.NBRUTTO = Decimal::of("123.00");
    return r;
}

// An internal sale without a contractor.
RekordBRV wewnetrznaBRV() {
    RekordBRV r = sprzedazBRV("7/FW/X");
    r.LFIN = 0x02;
    r.SKON = "";
    return r;
}

// An intra-EU acquisition with a rate from a German contractor.
RekordBRV unijnyBRV() {
    RekordBRV r = zakupBRV("DEKNT");
    r.SNIP = "DE123456789";
    r.LEXPORT = 3;
    r.NBRUTTO = Decimal::of("123.00");
    return r;
}

void krajDE() {
    if (host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.KrajeCelne WHERE KPC_Kod = 'DE'")) == 0) {
        ASSERT_EQ(host::db::EXECSQL("INSERT INTO HYK.KrajeCelne (KPC_Kod, KPC_NazwaPL, KPC_gkrID) VALUES ('DE', 'Niemcy', 1)"),
                  0);
    }
}

class ImportRejestruTest : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        host::erp::resetDocumentApi();
        plik_ = std::filesystem::temp_directory_path() / ("vat_r_" + std::to_string(::getpid()) + ".txt");
    }
    void TearDown() override {
        host::erp::resetDocumentApi();
        std::filesystem::remove(plik_);
        DbTest::TearDown();
    }

    // The file of the lines (written as given: records through ZapiszWiersz, others raw).
    WynikImportu importuj(const std::vector<std::string>& wiersze) {
        {
            std::ofstream out(plik_, std::ios::binary);
            for (auto& w : wiersze) out << w << "\r\n";
        }
        host::svc::clearReviewedLogs();
        WynikImportu w = ImportujPlikRejestru(plik_.string());
        const auto& logi = host::svc::reviewedLogs();
        log_ = logi.empty() ? host::LogEntry{} : logi.back().root;
        return w;
    }
    WynikImportu importuj(const std::vector<RekordBRV>& rekordy) {
        std::vector<std::string> w;
        for (auto& r : rekordy) w.push_back(ZapiszWiersz(r));
        return importuj(w);
    }
    std::vector<std::string> linie(Short rodzaj) const { return host::svc::linesOfKind(log_, rodzaj); }
    std::string bledy() const {
        std::string s;
        for (auto& l : linie(host::LogBlad)) s += l + "\n";
        return s;
    }
    static long long wszystkieWiersze() {
        return liczba("SELECT (SELECT count(*) FROM HYK.TraNag) + (SELECT count(*) FROM HYK.TraVat) + "
                      "(SELECT count(*) FROM HYK.TraPlat) + (SELECT count(*) FROM HYK.KntKarty) + "
                      "(SELECT count(*) FROM HYK.KntAdresy)");
    }

    std::filesystem::path plik_;
    host::LogEntry log_;
};

TEST_F(ImportRejestruTest, PurchaseWithANewContractorAndARoundingLine) {
    const WynikImportu w = importuj(std::vector<RekordBRV>{zakupBRV()});
    EXPECT_EQ(w.zaimportowane, 1);
    EXPECT_EQ(w.nowiKontrahenci, 1);
    EXPECT_EQ(bledy(), "");
    const auto info = linie(host::LogInformacja);
    ASSERT_GE(info.size(), 2u);
    EXPECT_EQ(info[0], "Dodano kontrahenta: NOWY");
    EXPECT_EQ(info[1].rfind("Zaimportowano: ", 0), 0u) << info[1];
    // Mazovia texts arrive as UTF-8.
    EXPECT_EQ(tekst("SELECT KNT_Nazwa1 || '|' || KNT_Miasto || '|' || KNT_Nip FROM HYK.KntKarty"),
              "Zakład Ślusarski Łęcki|Łódź|1234567890");
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.KntAdresy WHERE KNA_Akronim = 'NOWY'"), 1);
    EXPECT_EQ(tekst("SELECT TRN_GIDTyp || '|' || TRN_VatRejestr || '|' || TRN_DokumentObcy || '|' || TRN_Data2 || '|' "
                    "|| TRN_Data3 || '|' || TRN_VatDzien || '|' || TRN_ExpoNorm FROM HYK.TraNag"),
              "1521|ZAK|FV 1/10/2026|" + std::to_string(host::dayNumber(2026, 10, 5)) + "|" +
                  std::to_string(host::dayNumber(2026, 10, 3)) + "|5|1");
    EXPECT_EQ(tekst("SELECT group_concat(printf('%.2f/%d/%.2f/%.2f', TRV_StawkaPod, TRV_FlagaVat, TRV_NettoP, TRV_VatP), "
                    "' ') FROM (SELECT * FROM HYK.TraVat ORDER BY TRV_GIDLp)"),
              "23.00/1/100.00/23.00 0.00/2/0.01/0.00");
    EXPECT_EQ(tekst("SELECT printf('%.2f', TRP_Kwota) || '|' || TRP_FormaNr || '|' || TRP_Termin FROM HYK.TraPlat"),
              "123.01|20|" + std::to_string(host::dayNumber(2026, 10, 19)));
}

// Sales: number and series from the document text; the same number again is refused whole.
TEST_F(ImportRejestruTest, SalesNumberSeriesAndARepeatedNumber) {
    RekordBRV powtorzony = sprzedazBRV("15/FS/ABC");  // another day: another document, the number taken
    powtorzony.SDATA_WYST = "26/10/04";
    const WynikImportu w = importuj(std::vector<RekordBRV>{sprzedazBRV("15/FS/ABC"), sprzedazBRV("FS bez kreski"),
                                                           powtorzony});
    EXPECT_EQ(w.zaimportowane, 2);
    EXPECT_EQ(w.odrzucone, 1);
    EXPECT_EQ(tekst("SELECT TRN_TrNNumer || '|' || TRN_TrNSeria FROM HYK.TraNag WHERE TRN_DokumentObcy = '15/FS/ABC'"),
              "15|ABC");
    EXPECT_EQ(tekst("SELECT TRN_TrNNumer || '|' || TRN_TrNSeria FROM HYK.TraNag WHERE TRN_DokumentObcy = 'FS bez kreski'"),
              "1|");
    EXPECT_NE(bledy().find("Nie wygenerowano nagłówka, błąd API: Dokument o takim numerze już istnieje. (wiersz 3"),
              std::string::npos)
        << bledy();
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraNag"), 2);
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraPlat"), 2);
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.KntKarty"), 1);  // the contractor of the first record only
    // The rounding difference on a sale with an exact gross: none.
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraVat WHERE TRV_FlagaVat = 2"), 0);
}

// The number is the text before the first "/" only when that text is digits (at most nine);
// otherwise the interface gives the next free number of its series. The series is what follows the second "/".
TEST_F(ImportRejestruTest, SalesNumberTakenOnlyFromDigits) {
    struct Przypadek {
        const char* dokument;
        const char* wynik;  // number|series
    } przypadki[] = {
        {"0042/FS/AB", "42|AB"},          // leading zeros are a number
        {"A15/FS/CD", "1|CD"},            // not digits: the next free number, series still taken
        {"1234567890/FS/EF", "1|EF"},     // ten digits: too long to be a number
        {"77/FS", "77|"},                 // no second "/": no series
        {" 16/FS/GH", "1|GH"},            // a blank is not a digit
    };
    std::vector<RekordBRV> rekordy;
    for (auto& p : przypadki) rekordy.push_back(sprzedazBRV(p.dokument));
    const WynikImportu w = importuj(rekordy);
    EXPECT_EQ(w.zaimportowane, Long(std::size(przypadki))) << bledy();
    for (auto& p : przypadki)
        EXPECT_EQ(tekst("SELECT TRN_TrNNumer || '|' || TRN_TrNSeria FROM HYK.TraNag WHERE TRN_DokumentObcy = ?",
                        {std::string(p.dokument)}),
                  p.wynik)
            << p.dokument;
}

// Payment form codes: 1 cash, 2 transfer; any other code is a transfer with a warning naming the
// code and the field, and the document is still imported.
TEST_F(ImportRejestruTest, UnknownPaymentFormIsATransferWithAWarning) {
    struct Przypadek {
        Byte kod;
        Long forma;
        bool ostrzezenie;
    } przypadki[] = {{1, 10, false}, {2, 20, false}, {0, 20, true}, {7, 20, true}};
    for (auto& p : przypadki) {
        RekordBRV r = zakupBRV("KNT" + std::to_string(p.kod));
        r.SDOKUMENT = "FV " + std::to_string(p.kod);
        r.LPLATNOSC = p.kod;
        r.LODLICZENIA = 0x01;  // deductible: the payment form's is the only warning there may be
        const WynikImportu w = importuj(std::vector<RekordBRV>{r});
        EXPECT_EQ(w.zaimportowane, 1) << int(p.kod) << bledy();
        EXPECT_EQ(liczba("SELECT TRP_FormaNr FROM HYK.TraPlat P JOIN HYK.TraNag N ON N.TRN_GIDNumer = P.TRP_GIDNumer "
                         "WHERE N.TRN_DokumentObcy = ?",
                         {r.SDOKUMENT}),
                  p.forma)
            << int(p.kod);
        const auto ostrzezenia = linie(host::LogOstrzezenie);
        if (p.ostrzezenie) {
            ASSERT_EQ(ostrzezenia.size(), 1u) << int(p.kod);
            EXPECT_NE(ostrzezenia[0].find("Nieznana forma płatności " + std::to_string(p.kod) + "; przyjęto przelew."),
                      std::string::npos)
                << ostrzezenia[0];
            EXPECT_NE(ostrzezenia[0].find("BRV:LPLATNOSC"), std::string::npos) << ostrzezenia[0];
        } else {
            EXPECT_TRUE(ostrzezenia.empty()) << int(p.kod);
        }
    }
}

// A record whose first line net is 0 uses the fixed layout, whatever the groups hold; the free
// rate takes the source rate that the host's rate table gives it (here a rate derived from 7 %).
TEST_F(ImportRejestruTest, FixedLayoutLines) {
    const auto stawki = host::QueueGrpPod();
    host::QueueGrpPod().insert(host::QueueGrpPod().begin(), {Decimal(8), Decimal(7), 1});
    RekordBRV r = zakupBRV();
    ustawGrupeBRV(r, 1, {});
    ustawGrupeBRV(r, 3, {1, Decimal::of("23"), Decimal::of("999"), Decimal::of("1")});  // ignored
    r.NNETTO1 = Decimal::of("10");
    r.NNETTO2 = Decimal::of("20");
    r.NNETTO3 = Decimal::of("30");
    r.NVAT3 = Decimal::of("2.10");
    r.NNETTO4 = Decimal::of("40");
    r.NVAT4 = Decimal::of("8.80");
    r.NNETTO5 = Decimal::of("50");
    r.NVAT5 = Decimal::of("4");
    r.SST5 = "8";
    r.NNETTO6 = Decimal::of("60");
    r.NVAT6 = Decimal::of("7.20");
    r.NNETTO7 = Decimal::of("70");
    r.NVAT7 = Decimal::of("11.90");
    r.NBRUTTO = Decimal::of("314.00");
    importuj(std::vector<RekordBRV>{r});
    EXPECT_EQ(bledy(), "");
    EXPECT_EQ(tekst("SELECT group_concat(printf('%d:%g:%g:%g:%g', TRV_FlagaVat, TRV_StawkaPod, TRV_Zrodlowa, "
                    "TRV_NettoP, TRV_VatP), ' ') FROM (SELECT * FROM HYK.TraVat ORDER BY TRV_GIDLp)"),
              "0:0:0:10:0 1:0:0:20:0 1:7:0:30:2.1 1:22:0:40:8.8 1:8:7:50:4 1:12:0:60:7.2 1:17:0:70:11.9");
    host::QueueGrpPod() = stawki;
}

// Internal sales get no payment; an EU prefix is split off the NIP; a known acronym is used as it
// is (nothing created, nothing logged for it).
TEST_F(ImportRejestruTest, InternalSaleEuPrefixAndKnownContractor) {
    krajDE();
    importuj(std::vector<RekordBRV>{wewnetrznaBRV(), unijnyBRV()});
    EXPECT_EQ(tekst("SELECT TRN_GIDTyp FROM HYK.TraNag WHERE TRN_DokumentObcy = '7/FW/X'"), "2036");
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraPlat p JOIN HYK.TraNag n ON n.TRN_GIDNumer = p.TRP_GIDNumer "
                     "WHERE n.TRN_GIDTyp = 2036"),
              0);
    EXPECT_EQ(tekst("SELECT KNT_NipPrefiks || '|' || KNT_Nip || '|' || KNT_Kraj FROM HYK.KntKarty WHERE KNT_Akronim = "
                    "'DEKNT'"),
              "DE|123456789|DE");
    // An EU purchase with a rate: transaction kind 10 + 1, and the card's country on the header.
    EXPECT_EQ(tekst("SELECT TRN_ExpoNorm || '|' || TRN_Kraj FROM HYK.TraNag WHERE TRN_GIDTyp = 1521"), "11|DE");

    host::erp::resetDocumentApi();
    const long long karty = liczba("SELECT count(*) FROM HYK.KntKarty");
    RekordBRV znany = zakupBRV("DEKNT");
    znany.SNIP = "DE123456789";
    znany.SDOKUMENT = "drugi";
    importuj(std::vector<RekordBRV>{znany});
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.KntKarty"), karty);
    for (auto& l : linie(host::LogInformacja)) EXPECT_EQ(l.find("Dodano kontrahenta"), std::string::npos);
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraNag WHERE TRN_DokumentObcy = 'drugi'"), 1);
}

// A card known by the acronym but with another NIP does not receive the document.
TEST_F(ImportRejestruTest, AKnownAcronymWithAnotherNipIsRefused) {
    ASSERT_EQ(host::db::EXECSQL("INSERT INTO HYK.KntKarty (KNT_GIDTyp, KNT_GIDFirma, KNT_GIDNumer, KNT_Akronim, KNT_Nip, "
                                "KNT_NipE) VALUES (32, 1, 500, 'NOWY', '999-999-99-99', '999-999-99-99')"),
              0);
    RekordBRV r = zakupBRV();
    importuj(std::vector<RekordBRV>{r});
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraNag"), 0);
    EXPECT_NE(bledy().find("Kontrahent NOWY ma NIP 999-999-99-99, a rekord 1234567890. (wiersz 1, BRV:SNIP)"),
              std::string::npos)
        << bledy();
    // The same NIP written with dashes is the same NIP.
    r.SNIP = "9999999999";
    importuj(std::vector<RekordBRV>{r});
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraNag WHERE TRN_KntNumer = 500"), 1);
}

// The company that finds contractors by NIP (by its company number, the company part of the
// identifiers): a NIP held by two cards refuses the record.
TEST_F(ImportRejestruTest, NipLookUpOfTheCompanyThatUsesIt) {
    host::Grupa_konfiguracji().Firma = 1293569;
    ASSERT_EQ(host::db::EXECSQL("INSERT INTO HYK.KntKarty (KNT_GIDTyp, KNT_GIDFirma, KNT_GIDNumer, KNT_Akronim, KNT_Nip) "
                                "VALUES (32, 1, 501, 'PIERWSZY', '1234567890'), (32, 1, 502, 'DRUGI', '5555555555'), "
                                "(32, 1, 503, 'TRZECI', '5555555555')"),
              0);
    RekordBRV r = zakupBRV("INNY");
    RekordBRV dwa = zakupBRV("INNY2");
    dwa.SNIP = "5555555555";
    dwa.SDOKUMENT = "dwa";
    importuj(std::vector<RekordBRV>{r, dwa});
    host::reloadConfiguration();
    EXPECT_EQ(liczba("SELECT TRN_KntNumer FROM HYK.TraNag"), 501);  // found by NIP, not by "INNY"
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.KntKarty"), 3);
    EXPECT_NE(bledy().find("NIP 5555555555 ma kilku kontrahentów: DRUGI, TRZECI (wiersz 2"), std::string::npos)
        << bledy();
}

// A record is all or nothing: a failing interface call anywhere leaves nothing of it (its new
// contractor included), and the next record is imported.
TEST_F(ImportRejestruTest, AFailureAnywhereLeavesNothingOfTheRecord) {
    struct Przypadek {
        Byte funkcja;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {host::FnNowyKontrahent, "Nie wygenerowano kontrahenta, błąd API: "},
        {host::FnZamknijKontrahent, "Nie zamknięto kontrahenta, błąd API: "},
        {host::FnNowyDokument, "Nie wygenerowano nagłówka, błąd API: "},
        {host::FnDodajPlatnosc, "Nie wygenerowano płatności, błąd API: "},
        {host::FnDodajVat, "Nie wygenerowano Vat, błąd API: "},
        {host::FnZamknijDokument, "Nie zamknięto nagłówka, błąd API: "},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(int(p.funkcja));
        ASSERT_EQ(host::db::EXECSQL("DELETE FROM HYK.TraNag; DELETE FROM HYK.TraVat; DELETE FROM HYK.TraSVat; "
                                    "DELETE FROM HYK.TraPlat; DELETE FROM HYK.KntKarty; DELETE FROM HYK.KntAdresy"),
                  0);
        host::erp::resetDocumentApi();
        host::erp::failDocumentApiCall(p.funkcja, 1, 702);
        RekordBRV drugi = zakupBRV("DRUGI");
        drugi.SDOKUMENT = "drugi";
        const WynikImportu w = importuj(std::vector<RekordBRV>{zakupBRV(), drugi});
        EXPECT_EQ(w.zaimportowane, 1);
        EXPECT_EQ(w.odrzucone, 1);
        EXPECT_NE(bledy().find(p.tekst), std::string::npos) << bledy();
        EXPECT_NE(bledy().find("(wiersz 1,"), std::string::npos) << bledy();
        EXPECT_EQ(liczba("SELECT count(*) FROM HYK.KntKarty WHERE KNT_Akronim = 'NOWY'"), 0);
        EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraNag"), 1);
        EXPECT_EQ(tekst("SELECT TRN_DokumentObcy FROM HYK.TraNag"), "drugi");
        EXPECT_EQ(wszystkieWiersze(), 1 + 2 + 1 + 1 + 1);
        EXPECT_EQ(host::erp::openDocumentCount(), 0u);
        for (auto& l : linie(host::LogInformacja)) EXPECT_EQ(l.find("Dodano kontrahenta: NOWY"), std::string::npos);
    }
}

// A card made by a record that is then rolled back is gone: the next record of that acronym
// makes it again, and the records after it receive that card, not the lost one.
TEST_F(ImportRejestruTest, ACardOfARolledBackRecordIsMadeAgain) {
    for (Byte funkcja : {host::FnDodajVat, host::FnZamknijDokument}) {
        SCOPED_TRACE(int(funkcja));
        ASSERT_EQ(host::db::EXECSQL("DELETE FROM HYK.TraNag; DELETE FROM HYK.TraVat; DELETE FROM HYK.TraSVat; "
                                    "DELETE FROM HYK.TraPlat; DELETE FROM HYK.KntKarty; DELETE FROM HYK.KntAdresy"),
                  0);
        host::erp::resetDocumentApi();
        host::erp::failDocumentApiCall(funkcja, 1, 702);
        RekordBRV drugi = zakupBRV(), trzeci = zakupBRV();
        drugi.SDOKUMENT = "drugi";
        trzeci.SDOKUMENT = "trzeci";
        const WynikImportu w = importuj(std::vector<RekordBRV>{zakupBRV(), drugi, trzeci});
        EXPECT_EQ(w.zaimportowane, 2);
        EXPECT_EQ(w.nowiKontrahenci, 1);
        EXPECT_EQ(liczba("SELECT count(*) FROM HYK.KntKarty"), 1);
        EXPECT_EQ(liczba("SELECT count(*) FROM HYK.KntAdresy"), 1);
        // Both documents point at the card and the address that exist.
        EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraNag n JOIN HYK.KntKarty k ON k.KNT_GIDNumer = n.TRN_KntNumer "
                         "JOIN HYK.KntAdresy a ON a.KNA_GIDNumer = n.TRN_KnANumer AND a.KNA_KntNumer = k.KNT_GIDNumer "
                         "WHERE k.KNT_Akronim = 'NOWY'"),
                  2);
        int dodano = 0;
        for (auto& l : linie(host::LogInformacja)) dodano += l == "Dodano kontrahenta: NOWY";
        EXPECT_EQ(dodano, 1);
    }
}

// The import commits every so many records: the rows are those one transaction writes, the
// numbers run on across the commits, a card made in one batch is found in the next, and a record
// that fails loses itself alone, also when its save is the first write of its record (a known
// contractor) and when it fails before writing anything (a repeated number).
TEST_F(ImportRejestruTest, BatchesWriteWhatOneTransactionWrites) {
    std::vector<std::string> wiersze;
    for (int i = 1; i <= 11; ++i) {
        RekordBRV r = zakupBRV(i % 2 ? "NOWY" : "INNY");
        r.SDOKUMENT = "FV " + std::to_string(i);
        if (i % 3 == 0) r = sprzedazBRV(i == 6 ? "FS szesc" : "15/FS/ABC");
        if (i == 9) r.SDATA_WYST = "26/10/04";  // the number of record 3 on another document
        wiersze.push_back(ZapiszWiersz(r));
    }
    const char* const tabele[] = {"TraNag", "TraVat", "TraSVat", "TraPlat", "KntKarty", "KntAdresy"};
    std::vector<std::string> zrzuty;
    for (Long partia : {RekordowNaPartie, Long(3)}) {
        SCOPED_TRACE(partia);
        for (const char* t : tabele) ASSERT_EQ(host::db::EXECSQL(std::string("DELETE FROM HYK.") + t), 0);
        host::erp::resetDocumentApi();
        host::erp::failDocumentApiCall(host::FnZamknijDokument, 5, 702);  // the close of record 5
        {
            std::ofstream out(plik_, std::ios::binary);
            for (auto& w : wiersze) out << w << "\r\n";
        }
        const WynikImportu w = ImportujPlikRejestru(plik_.string(), partia);
        EXPECT_EQ(w.zaimportowane, 9);
        EXPECT_EQ(w.odrzucone, 2);
        EXPECT_EQ(w.nowiKontrahenci, 3);
        // Purchases of the register numbered in file order without a gap; the sale without a
        // number of its own takes the next of its series.
        std::string numery;
        host::db::runSql("SELECT TRN_DokumentObcy || ':' || TRN_VatNumer FROM HYK.TraNag WHERE TRN_VatRejestr = 'ZAK' "
                         "ORDER BY TRN_GIDNumer",
                         [&](const std::vector<host::Value>& r) { numery += host::valueText(r[0]) + " "; });
        EXPECT_EQ(numery, "FV 1:1 FV 2:2 FV 4:3 FV 7:4 FV 8:5 FV 10:6 FV 11:7 ");
        EXPECT_EQ(tekst("SELECT group_concat(TRN_TrNNumer || '/' || TRN_TrNSeria, ' ') FROM (SELECT * FROM HYK.TraNag "
                        "WHERE TRN_VatRejestr = 'SPRZ' ORDER BY TRN_GIDNumer)"),
                  "15/ABC 1/");
        std::string zrzut;
        for (const char* t : tabele)
            host::db::runSql(std::string("SELECT * FROM HYK.") + t + " ORDER BY rowid", [&](const std::vector<host::Value>& r) {
                zrzut += t;
                for (auto& v : r) zrzut += "|" + host::valueText(v);
                zrzut += "\n";
            });
        zrzuty.push_back(zrzut);
    }
    EXPECT_EQ(zrzuty[0], zrzuty[1]);
}

// A commit the database refuses loses its whole batch: the import stops there, counts only what
// the earlier batches stored and says from which line nothing was stored; the cards the lost
// batch made are gone with it.
TEST_F(ImportRejestruTest, AFailedCommitStopsTheImportAndCountsOnlyWhatWasStored) {
    std::vector<std::string> wiersze;
    for (int i = 1; i <= 5; ++i) {
        RekordBRV r = zakupBRV("KNT" + std::to_string(i));
        r.SDOKUMENT = "FV " + std::to_string(i);
        wiersze.push_back(ZapiszWiersz(r));
    }
    {
        std::ofstream out(plik_, std::ios::binary);
        for (auto& w : wiersze) out << w << "\r\n";
    }
    // The second commit fails as a full disk would at the commit (the database rolls it back).
    int commity = 0;
    sqlite3_commit_hook(
        host::db::connection(), [](void* n) { return ++*static_cast<int*>(n) == 2 ? 1 : 0; }, &commity);
    host::svc::clearReviewedLogs();
    const WynikImportu w = ImportujPlikRejestru(plik_.string(), 2);
    sqlite3_commit_hook(host::db::connection(), nullptr, nullptr);
    log_ = host::svc::reviewedLogs().back().root;
    EXPECT_EQ(commity, 2);  // the fifth record is not read
    EXPECT_EQ(w.zaimportowane, 2);
    EXPECT_EQ(w.nowiKontrahenci, 2);
    EXPECT_EQ(w.niezapisaneOd, 3);
    EXPECT_EQ(tekst("SELECT group_concat(TRN_DokumentObcy, ',') FROM HYK.TraNag"), "FV 1,FV 2");
    EXPECT_EQ(tekst("SELECT group_concat(KNT_Akronim, ',') FROM HYK.KntKarty"), "KNT1,KNT2");
    const auto b = linie(host::LogBlad);
    ASSERT_EQ(b.size(), 2u) << bledy();
    EXPECT_EQ(b[0].rfind("Zapis partii importu nie powiódł się: ", 0), 0u) << b[0];
    EXPECT_EQ(b[1], "Zaimportowano dokumentów: 2. Pominięto rekordów: 0. Pominięto dokumentów już zapisanych w "
                    "rejestrze: 0. Import przerwany: od wiersza 3 nic nie zapisano.");
    // The log names only the records stored: those of the lost batch are not said to be imported.
    std::vector<std::string> karty;
    long zaimportowane = 0;
    for (const std::string& l : linie(host::LogInformacja)) {
        if (l.rfind("Dodano kontrahenta: ", 0) == 0) karty.push_back(l);
        if (l.rfind("Zaimportowano: ", 0) == 0) ++zaimportowane;
    }
    EXPECT_EQ(karty, (std::vector<std::string>{"Dodano kontrahenta: KNT1", "Dodano kontrahenta: KNT2"}));
    EXPECT_EQ(zaimportowane, 2);
}

// The user stops the import in the middle of a batch: what the batch stored stays, each document
// with its row of the register list's keys (the batch makes its keys at its end), so that the
// register window lists it.
TEST_F(ImportRejestruTest, AStoppedImportKeepsTheKeysOfWhatItStored) {
    std::vector<RekordBRV> rekordy;
    for (int i = 1; i <= 5; ++i) {
        RekordBRV r = zakupBRV("KNT" + std::to_string(i));
        r.SDOKUMENT = "FV " + std::to_string(i);
        rekordy.push_back(r);
    }
    // Esc while the third record's header is written.
    int naglowki = 0;
    sqlite3_update_hook(
        host::db::connection(),
        [](void* n, int op, const char*, const char* tabela, sqlite3_int64) {
            if (op == SQLITE_INSERT && std::string_view(tabela) == "TraNag" && ++*static_cast<int*>(n) == 3)
                host::OGE().SystemLog().requestInterrupt();
        },
        &naglowki);
    const WynikImportu w = importuj(rekordy);
    sqlite3_update_hook(host::db::connection(), nullptr, nullptr);
    EXPECT_TRUE(w.przerwany);
    EXPECT_EQ(w.zaimportowane, 3);
    EXPECT_EQ(tekst("SELECT group_concat(TRN_DokumentObcy, ',') FROM (SELECT TRN_DokumentObcy FROM HYK.TraNag ORDER BY "
                    "TRN_GIDNumer)"),
              "FV 1,FV 2,FV 3");
    EXPECT_EQ(tekst("SELECT group_concat(TRN_DokumentObcy || ':' || ifnull(k.KRV_VatNumer, '-') || ':' || ifnull(k.KRV_Akronim, "
                    "'-') || ':' || ifnull(k.KRV_SumBrutto, '-'), ',') FROM (SELECT * FROM HYK.TraNag ORDER BY TRN_GIDNumer) t "
                    "LEFT JOIN HYK.KluczeRejestruVat k ON k.KRV_GIDTyp = t.TRN_GIDTyp AND k.KRV_GIDNumer = t.TRN_GIDNumer AND "
                    "k.KRV_Lp = 0"),
              "FV 1:1:KNT1:123.01,FV 2:2:KNT2:123.01,FV 3:3:KNT3:123.01");
}

// `ile` purchases of new contractors with long names, numbered "FV zapas/i", each record writing
// a good share of a page.
std::vector<RekordBRV> zakupyPelnejBazy(int zapas, int ile) {
    std::vector<RekordBRV> rekordy;
    for (int i = 1; i <= ile; ++i) {
        RekordBRV r = zakupBRV("K" + std::to_string(zapas) + "_" + std::to_string(i));
        r.SDOKUMENT = "FV " + std::to_string(zapas) + "/" + std::to_string(i);
        r.SK_NAZWA2 = std::string(150, 'x');
        rekordy.push_back(r);
    }
    return rekordy;
}

// A database that fills up while a record is written: the record is lost alone, what the batch
// wrote before it is stored, and the import stops at that line instead of failing every later one.
// Where the database is full decides which statement it refuses: some it undoes alone, others
// only with the whole transaction (the batch, then written again up to the refused record); each
// room below runs into another statement, and each import of new documents keeps the contract.
TEST_F(ImportRejestruTest, AFullDatabaseStopsTheImportAtTheRecordItRefused) {
    for (int zapas : {3, 7, 12, 20, 40, 65}) {
        SCOPED_TRACE(::testing::Message() << "room of " << zapas << " pages");
        const std::vector<RekordBRV> rekordy = zakupyPelnejBazy(zapas, 400);
        const long long przed = liczba("SELECT count(*) FROM HYK.TraNag");
        const long long kartPrzed = liczba("SELECT count(*) FROM HYK.KntKarty");
        const long long strony = liczba("PRAGMA HYK.page_count");
        host::db::execRaw("PRAGMA HYK.max_page_count = " + std::to_string(strony + zapas));
        const WynikImportu w = importuj(rekordy);
        host::db::execRaw("PRAGMA HYK.max_page_count = 1073741823");
        const long long zapisane = liczba("SELECT count(*) FROM HYK.TraNag") - przed;
        EXPECT_LT(zapisane, 400);
        EXPECT_EQ(w.zaimportowane, zapisane);
        EXPECT_EQ(w.odrzucone, 0);
        EXPECT_EQ(w.niezapisaneOd, zapisane + 1);
        EXPECT_EQ(liczba("SELECT count(*) FROM HYK.KntKarty") - kartPrzed, zapisane);
        // The records stored are the first ones, each whole.
        EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraNag WHERE TRN_DokumentObcy LIKE ?",
                         {"FV " + std::to_string(zapas) + "/%"}),
                  zapisane);
        EXPECT_EQ(liczba("SELECT count(DISTINCT TRV_GIDNumer) FROM HYK.TraVat WHERE TRV_GIDNumer IN (SELECT TRN_GIDNumer FROM"
                         " HYK.TraNag WHERE TRN_DokumentObcy LIKE ?)",
                         {"FV " + std::to_string(zapas) + "/%"}),
                  zapisane);
        if (zapisane > 0) {
            EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraNag WHERE TRN_DokumentObcy = ?",
                             {"FV " + std::to_string(zapas) + "/" + std::to_string(zapisane)}),
                      1);
        }
        const auto b = linie(host::LogBlad);
        ASSERT_GE(b.size(), 2u) << bledy();
        EXPECT_NE(std::find_if(b.begin(), b.end(),
                               [&](const std::string& l) {
                                   return l.rfind("Wiersz " + std::to_string(zapisane + 1) +
                                                      ": baza danych nie przyjmuje zapisu (",
                                                  0) == 0 &&
                                          l.find("full") != std::string::npos;
                               }),
                  b.end())
            << bledy();
        EXPECT_NE(b.back().find("Import przerwany: od wiersza " + std::to_string(zapisane + 1) + " nic nie zapisano."),
                  std::string::npos)
            << b.back();
        // The log names each stored record once.
        const auto info = linie(host::LogInformacja);
        EXPECT_EQ(std::count_if(info.begin(), info.end(),
                                [](const std::string& l) { return l.rfind("Zaimportowano: ", 0) == 0; }),
                  zapisane);
    }
}

// The same where the records of a batch fit and the keys of the register list its end makes for
// them do not (the last rooms below; the smaller ones run into a record): the batch is written
// again record by record, and the import stops at the record whose keys the database cannot hold,
// naming it, with every record before it stored whole and listed by the register window (its key
// row), and nothing after it said to be imported.
//
// A batch longer than a slice of records moves the lines it has staged so far into their tables
// between two records: a database full at that move loses the batch the same way (of the long
// file's rooms, the first ends it there, the second at a later record).
TEST_F(ImportRejestruTest, AFullDatabaseAtTheBatchsKeysStopsAtTheRecordItCannotHold) {
    std::vector<std::pair<int, int>> przypadki;  // room in pages, records
    for (int zapas = 1; zapas <= 16; ++zapas) przypadki.emplace_back(zapas, 40);
    for (int zapas : {300, 800}) przypadki.emplace_back(zapas, 1100);
    for (const auto& [zapas, ile] : przypadki) {
        SCOPED_TRACE(::testing::Message() << "room of " << zapas << " pages, " << ile << " records");
        const std::vector<RekordBRV> rekordy = zakupyPelnejBazy(zapas, ile);
        const std::string wzor = "FV " + std::to_string(zapas) + "/%";
        const long long strony = liczba("PRAGMA HYK.page_count");
        const auto zmiany = [&](const char* tabela) {
            return liczba("SELECT coalesce(max(ZMT_Licznik), 0) FROM HYK.ZmianyTabel WHERE ZMT_Tabela = ?", {tabela});
        };
        const long long naglowkiPrzed = zmiany("TraNag"), liniePrzed = zmiany("TraVat");
        host::db::execRaw("PRAGMA HYK.max_page_count = " + std::to_string(strony + zapas));
        const WynikImportu w = importuj(rekordy);
        host::db::execRaw("PRAGMA HYK.max_page_count = 1073741823");
        const long long zapisane = liczba("SELECT count(*) FROM HYK.TraNag WHERE TRN_DokumentObcy LIKE ?", {wzor});
        EXPECT_EQ(w.zaimportowane, zapisane);
        // The changes counted are those of the rows stored, each once, however often the batch
        // was written.
        EXPECT_EQ(zmiany("TraNag") - naglowkiPrzed, zapisane);
        EXPECT_EQ(zmiany("TraVat") - liniePrzed,
                  liczba("SELECT count(*) FROM HYK.TraVat WHERE TRV_GIDNumer IN (SELECT TRN_GIDNumer FROM HYK.TraNag "
                         "WHERE TRN_DokumentObcy LIKE ?)",
                         {wzor}));
        EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraNag t JOIN HYK.KluczeRejestruVat k ON k.KRV_GIDTyp = t.TRN_GIDTyp "
                         "AND k.KRV_GIDNumer = t.TRN_GIDNumer AND k.KRV_Lp = 0 WHERE t.TRN_DokumentObcy LIKE ?",
                         {wzor}),
                  zapisane);
        // The register's totals are the sums of the key rows stored, each period's exactly, however
        // often the batch was written: none counted twice, none of an undone pass left in.
        const std::string okres = "k.KRV_VatTyp = s.SRV_VatTyp AND k.KRV_VatRejestr = s.SRV_VatRejestr AND k.KRV_VatRok = "
                                  "s.SRV_VatRok AND k.KRV_VatMiesiac = s.SRV_VatMiesiac";
        const std::string liczone = "k.KRV_Lp = 0 AND k.KRV_SumNetto IS NOT NULL AND k.KRV_SumVat IS NOT NULL AND "
                                    "k.KRV_SumNettoOdl IS NOT NULL AND k.KRV_SumVatOdl IS NOT NULL";
        EXPECT_EQ(liczba("SELECT count(*) FROM HYK.SumyRejestruVat s WHERE (s.SRV_Netto, s.SRV_Vat, s.SRV_NettoOdl, "
                         "s.SRV_VatOdl) IS NOT (SELECT total(k.KRV_SumNetto), total(k.KRV_SumVat), total(k.KRV_SumNettoOdl), "
                         "total(k.KRV_SumVatOdl) FROM HYK.KluczeRejestruVat k WHERE " + liczone + " AND " + okres + ")"),
                  0);
        EXPECT_EQ(liczba("SELECT count(*) FROM HYK.KluczeRejestruVat k WHERE " + liczone +
                         " AND NOT EXISTS (SELECT 1 FROM HYK.SumyRejestruVat s WHERE " + okres + ")"),
                  0);
        EXPECT_GT(liczba("SELECT count(*) FROM HYK.SumyRejestruVat WHERE SRV_Netto <> 0"), 0);
        // The records stored are the first ones.
        EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraNag WHERE TRN_DokumentObcy LIKE ?1 AND CAST(substr(TRN_DokumentObcy, "
                         "length(?1)) AS INTEGER) <= ?2",
                         {wzor, std::int64_t(zapisane)}),
                  zapisane);
        const auto info = linie(host::LogInformacja);
        EXPECT_EQ(std::count_if(info.begin(), info.end(),
                                [](const std::string& l) { return l.rfind("Zaimportowano: ", 0) == 0; }),
                  zapisane);
        if (zapisane == ile) continue;  // the room held the whole file
        EXPECT_EQ(w.niezapisaneOd, zapisane + 1);
        const auto b = linie(host::LogBlad);
        EXPECT_NE(std::find_if(b.begin(), b.end(),
                               [&](const std::string& l) {
                                   return l.rfind("Wiersz " + std::to_string(zapisane + 1) +
                                                      ": baza danych nie przyjmuje zapisu (",
                                                  0) == 0;
                               }),
                  b.end())
            << bledy();
    }
}

// The same in a later batch of a file as other programs write them: lines ended by CR LF or LF
// alone, empty lines between, the last line without its end. The batch the database undoes is
// written again from its own lines (read again from the file), so what is stored is still each
// record before the refused one, whole and once, and the line named is the refused record's.
TEST_F(ImportRejestruTest, AFullDatabaseInALaterBatchWritesThatBatchsLinesAgain) {
    for (int zapas : {4, 9, 16, 24, 40, 65}) {
        SCOPED_TRACE(::testing::Message() << "room of " << zapas << " pages");
        const std::vector<RekordBRV> rekordy = zakupyPelnejBazy(zapas, 120);
        std::vector<long> wierszRekordu;  // each record's line in the file
        {
            std::ofstream out(plik_, std::ios::binary);
            long nr = 0;
            for (std::size_t i = 0; i < rekordy.size(); ++i) {
                if (i % 7 == 3) {
                    out << "\n";
                    ++nr;
                }
                out << ZapiszWiersz(rekordy[i]);
                wierszRekordu.push_back(++nr);
                if (i + 1 < rekordy.size()) out << (i % 3 ? "\r\n" : "\n");
            }
        }
        const std::string wzor = "FV " + std::to_string(zapas) + "/%";
        const long long strony = liczba("PRAGMA HYK.page_count");
        host::db::execRaw("PRAGMA HYK.max_page_count = " + std::to_string(strony + zapas));
        host::svc::clearReviewedLogs();
        const WynikImportu w = ImportujPlikRejestru(plik_.string(), 4);
        host::db::execRaw("PRAGMA HYK.max_page_count = 1073741823");
        const auto& logi = host::svc::reviewedLogs();
        ASSERT_FALSE(logi.empty());
        log_ = logi.back().root;
        const long long zapisane = liczba("SELECT count(*) FROM HYK.TraNag WHERE TRN_DokumentObcy LIKE ?", {wzor});
        ASSERT_GT(zapisane, 4) << "the database filled up in the first batch" << bledy();
        ASSERT_LT(zapisane, 120);
        EXPECT_EQ(w.zaimportowane, zapisane);
        EXPECT_EQ(w.odrzucone, 0) << bledy();
        EXPECT_EQ(w.niezapisaneOd, wierszRekordu[std::size_t(zapisane)]);
        // The first records, each once, with its lines and its key row.
        EXPECT_EQ(liczba("SELECT count(DISTINCT TRN_DokumentObcy) FROM HYK.TraNag WHERE TRN_DokumentObcy LIKE ?1 AND "
                         "CAST(substr(TRN_DokumentObcy, length(?1)) AS INTEGER) <= ?2",
                         {wzor, std::int64_t(zapisane)}),
                  zapisane);
        EXPECT_EQ(liczba("SELECT count(DISTINCT TRV_GIDNumer) FROM HYK.TraVat WHERE TRV_GIDNumer IN (SELECT TRN_GIDNumer FROM"
                         " HYK.TraNag WHERE TRN_DokumentObcy LIKE ?)",
                         {wzor}),
                  zapisane);
        EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraNag t JOIN HYK.KluczeRejestruVat k ON k.KRV_GIDTyp = t.TRN_GIDTyp "
                         "AND k.KRV_GIDNumer = t.TRN_GIDNumer AND k.KRV_Lp = 0 WHERE t.TRN_DokumentObcy LIKE ?",
                         {wzor}),
                  zapisane);
        const auto b = linie(host::LogBlad);
        EXPECT_NE(std::find_if(b.begin(), b.end(),
                               [&](const std::string& l) {
                                   return l.rfind("Wiersz " + std::to_string(wierszRekordu[std::size_t(zapisane)]) +
                                                      ": baza danych nie przyjmuje zapisu (",
                                                  0) == 0;
                               }),
                  b.end())
            << bledy();
        const auto info = linie(host::LogInformacja);
        EXPECT_EQ(std::count_if(info.begin(), info.end(),
                                [](const std::string& l) { return l.rfind("Zaimportowano: ", 0) == 0; }),
                  zapisane);
    }
}

// A file imported again (after a crash stored only its first part, or once more by mistake) adds
// only what is missing: a document of the same type, contractor, date and number is skipped and
// counted so; the same number of another contractor or day is another document.
TEST_F(ImportRejestruTest, ARepeatedImportSkipsTheDocumentsAlreadyInTheRegister) {
    RekordBRV wewnetrzna = sprzedazBRV("7/FW/X");
    wewnetrzna.LFIN = 0x02;
    wewnetrzna.SKON = "";
    RekordBRV innyKontrahent = zakupBRV("INNY");
    innyKontrahent.SNIP = "";
    RekordBRV innyDzien = zakupBRV();
    innyDzien.SDATA_TR = "26/10/06";
    const std::vector<RekordBRV> rekordy = {zakupBRV(), sprzedazBRV("15/FS/ABC"), wewnetrzna, innyKontrahent, innyDzien};
    std::vector<std::string> wiersze;
    for (auto& r : rekordy) wiersze.push_back(ZapiszWiersz(r));

    WynikImportu w = importuj(std::vector<std::string>(wiersze.begin(), wiersze.begin() + 2));
    EXPECT_EQ(w.zaimportowane, 2) << bledy();
    w = importuj(wiersze);
    EXPECT_EQ(w.zaimportowane, 3) << bledy();
    EXPECT_EQ(w.wRejestrze, 2);
    EXPECT_EQ(w.odrzucone, 0) << bledy();
    const long long wiersze1 = wszystkieWiersze();
    w = importuj(wiersze);
    EXPECT_EQ(w.zaimportowane, 0);
    EXPECT_EQ(w.wRejestrze, 5);
    EXPECT_EQ(w.odrzucone, 0) << bledy();
    EXPECT_EQ(wszystkieWiersze(), wiersze1);
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.TraNag"), 5);
    const auto info = linie(host::LogInformacja);
    EXPECT_NE(std::find(info.begin(), info.end(), "Wiersz 2: dokument 15/FS/ABC jest już w rejestrze; pominięty."),
              info.end());
    EXPECT_EQ(info.back(), "Zaimportowano dokumentów: 0. Pominięto rekordów: 0. Pominięto dokumentów już zapisanych w "
                           "rejestrze: 5.");
    // The look-up is a seek of the contractor's key, not a pass over the register.
    std::string plan;
    host::db::Statement st("EXPLAIN QUERY PLAN SELECT 1 FROM HYK.TraNag WHERE TRN_KntTyp = ? AND TRN_KntNumer = ? AND "
                           "TRN_Data2 = ? AND TRN_GIDTyp = ? AND TRN_DokumentObcy = ? LIMIT 1");
    while (st.step()) plan += host::valueText(st.column(3)) + "\n";
    EXPECT_NE(plan.find("INDEX TRN_KeyKontrahent (TRN_KntTyp=? AND TRN_KntNumer=? AND TRN_Data2=? AND "
                        "TRN_GIDTyp=? AND TRN_DokumentObcy=?)"),
              std::string::npos)
        << plan;
}

// The register list's keys (KluczeRejestruVat) of the documents the import writes are made by the
// import a batch at a time, not by the triggers at every line: they are the rows the triggers
// make for any other writer. The imported documents written again with the triggers on (the
// headers, then the lines, then the splits) give the same table. The file holds each kind of
// document the import makes (a purchase with a rounding line, the fixed layout, a sale of a
// series, a correction, an internal sale, an EU purchase with its internal document of output
// VAT), a record whose close fails after its header and lines are written and one already in the
// register, in batches of three.
TEST_F(ImportRejestruTest, TheKeysOfTheImportedDocumentsAreThoseTheTriggersMake) {
    krajDE();
    const std::string rejestr = host::Grupa_konfiguracji().RejestrWewnetrznychImportu;
    host::Grupa_konfiguracji().RejestrWewnetrznychImportu = "WEWN";
    RekordBRV staly = zakupBRV("INNY");
    staly.SNIP = "";
    staly.SDOKUMENT = "FV 2/10/2026";
    ustawGrupeBRV(staly, 1, {});
    staly.NNETTO1 = Decimal::of("10.00");
    staly.NNETTO4 = Decimal::of("100.00");
    staly.NVAT4 = Decimal::of("22.00");
    staly.NBRUTTO = Decimal::of("132.00");
    RekordBRV korekta = zakupBRV();
    korekta.LKOREKTA = 1;
    korekta.SKOREKTA_DO = "FV 1/10/2026";
    korekta.SDOKUMENT = "KOR 1/10/2026";
    ustawGrupeBRV(korekta, 1, {1, Decimal::of("23"), Decimal::of("-10"), Decimal::of("-2.30")});
    korekta.NBRUTTO = Decimal::of("-12.30");
    RekordBRV unijny = unijnyBRV();
    unijny.SDOKUMENT = "WNT 3/10/2026";
    RekordBRV zamkniecie = zakupBRV("INNY");
    zamkniecie.SNIP = "";
    zamkniecie.SDOKUMENT = "FV 4/10/2026";
    RekordBRV druga = sprzedazBRV("16/FS/ABC");
    ustawGrupeBRV(druga, 2, {1, Decimal::of("8"), Decimal::of("50"), Decimal::of("4")});
    druga.NBRUTTO = Decimal::of("177.00");
    const std::vector<RekordBRV> rekordy = {zakupBRV(), staly,      sprzedazBRV("15/FS/ABC"), korekta, wewnetrznaBRV(),
                                            unijny,     zakupBRV(), zamkniecie,               druga};
    {
        std::ofstream out(plik_, std::ios::binary);
        for (auto& r : rekordy) out << ZapiszWiersz(r) << "\r\n";
    }
    host::erp::failDocumentApiCall(host::FnZamknijDokument, 8, 702);  // the close of record 8
    const WynikImportu w = ImportujPlikRejestru(plik_.string(), 3);
    host::Grupa_konfiguracji().RejestrWewnetrznychImportu = rejestr;
    EXPECT_EQ(w.zaimportowane, 7);
    EXPECT_EQ(w.odrzucone, 1);
    EXPECT_EQ(w.wRejestrze, 1);
    ASSERT_EQ(liczba("SELECT count(*) FROM HYK.TraNag WHERE TRN_GIDTyp = 2036"), 2);  // the internal sale and the WNT's
    auto klucze = [] {
        std::string z;
        host::db::Statement st("SELECT * FROM HYK.KluczeRejestruVat ORDER BY KRV_GIDTyp, KRV_GIDNumer, KRV_Lp");
        while (st.step()) {
            for (int c = 0; c < st.columnCount(); ++c) z += "|" + host::valueText(st.column(c));
            z += "\n";
        }
        return z;
    };
    const std::string poImporcie = klucze();
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.KluczeRejestruVat"), 8);
    host::db::execRaw("CREATE TEMP TABLE n AS SELECT * FROM HYK.TraNag; CREATE TEMP TABLE v AS SELECT * FROM HYK.TraVat; "
                      "CREATE TEMP TABLE s AS SELECT * FROM HYK.TraSVat; DELETE FROM HYK.TraSVat; DELETE FROM HYK.TraVat; "
                      "DELETE FROM HYK.TraNag");
    EXPECT_EQ(liczba("SELECT count(*) FROM HYK.KluczeRejestruVat"), 0);
    host::db::execRaw("INSERT INTO HYK.TraNag SELECT * FROM temp.n; INSERT INTO HYK.TraVat SELECT * FROM temp.v; INSERT "
                      "INTO HYK.TraSVat SELECT * FROM temp.s; DROP TABLE temp.n; DROP TABLE temp.v; DROP TABLE temp.s");
    EXPECT_EQ(klucze(), poImporcie);
}

// Malformed lines are refused with the line and the field; nothing of them is written.
TEST_F(ImportRejestruTest, MalformedLinesAreRefusedWithTheirField) {
    auto zmien = [](int pole, const std::string& wartosc) {
        auto p = *PolaWiersza(ZapiszWiersz(zakupBRV()));
        p[std::size_t(pole - 1)] = wartosc;
        std::string w;
        for (auto& x : p) w += (w.empty() ? "" : ",") + x;
        return w;
    };
    RekordBRV luka = zakupBRV();
    ustawGrupeBRV(luka, 3, {1, Decimal::of("8"), Decimal::of("10"), Decimal::of("0.80")});
    RekordBRV flaga = zakupBRV();
    ustawGrupeBRV(flaga, 1, {7, Decimal::of("23"), Decimal::of("100"), Decimal::of("23")});
    RekordBRV wykladnik = zakupBRV();  // the free rate of the fixed layout in exponent notation
    ustawGrupeBRV(wykladnik, 1, {});
    wykladnik.NNETTO5 = Decimal::of("50");
    wykladnik.SST5 = "1e2";
    const std::vector<std::pair<std::string, std::string>> przypadki = {
        {"1,2,3", "wiersz ma 3 pól zamiast 132"},
        {zmien(26, "12a"), "pole BRV:NNETTO1: \"12a\" nie jest kwotą DECIMAL(11,2)"},
        {zmien(26, "1234567890.00"), "pole BRV:NNETTO1"},
        {zmien(63, "1.005"), "pole BRV:NNETTO_1"},
        {zmien(3, "26/13/01"), "pole BRV:SDATA_TR: \"26/13/01\" nie jest datą rr/mm/dd"},
        // A date longer than its field is quoted whole, not cut to the field.
        {zmien(4, "2026-10-03"), "pole BRV:SDATA_WYST: \"2026-10-03\" nie jest datą rr/mm/dd"},
        {zmien(3, "2026-12-05"), "pole BRV:SDATA_TR: \"2026-12-05\" nie jest datą rr/mm/dd"},
        {zmien(8, "3"), "pole BRV:LTYP: 3"},
        {zmien(8, "300"), "pole BRV:LTYP: \"300\" nie jest liczbą 0-255"},
        {ZapiszWiersz(luka), "grupa 3 (BRV:NNETTO_3) ma kwoty po pustej grupie 2"},
        {ZapiszWiersz(flaga), "pole BRV:LFLAGA_1: nieznana flaga VAT 7"},
        {ZapiszWiersz(wykladnik), "pole BRV:SST5: \"1e2\" nie jest stawką"},
        {zmien(2, "\"ZAK"), "niezamknięty cudzysłów"},
        // NUL bytes: in a text (also a quoted one) and in a number; the message holds none.
        {zmien(6, std::string("FV 1\0/10", 8)), "pole BRV:SDOKUMENT zawiera bajt NUL (znak 0)"},
        {zmien(14, std::string("\"Zak\0ad\"", 8)), "pole BRV:SK_NAZWA1 zawiera bajt NUL (znak 0)"},
        {zmien(63, std::string("100\0", 4)), "pole BRV:NNETTO_1 zawiera bajt NUL (znak 0)"},
        // Other control characters likewise (they would reach the register and its XML files).
        {zmien(14, "\"Eltech\x01 Sp. z o.o.\""), "pole BRV:SK_NAZWA1 zawiera znak sterujący (kod 1)"},
        {zmien(6, "FV\x1b 1/10"), "pole BRV:SDOKUMENT zawiera znak sterujący (kod 27)"},
        {zmien(14, "\"Zak\tad\""), "pole BRV:SK_NAZWA1 zawiera znak sterujący (kod 9)"},
    };
    std::vector<std::string> wiersze;
    for (auto& [w, blad] : przypadki) wiersze.push_back(w);
    const WynikImportu w = importuj(wiersze);
    EXPECT_EQ(w.zaimportowane, 0);
    EXPECT_EQ(w.odrzucone, long(przypadki.size()));
    EXPECT_EQ(wszystkieWiersze(), 0);
    const auto b = linie(host::LogBlad);
    ASSERT_EQ(b.size(), przypadki.size()) << bledy();
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        EXPECT_EQ(b[i].rfind("Wiersz " + std::to_string(i + 1) + ": ", 0), 0u) << b[i];
        EXPECT_NE(b[i].find(przypadki[i].second), std::string::npos) << b[i];
        EXPECT_EQ(b[i].find('\0'), std::string::npos) << b[i];
    }
}

// No input crashes the reader: random bytes, and random cuts of a good line.
TEST(RekordImportu, RandomInputIsRefusedOrReadNeverCrashes) {
    std::mt19937 gen(20261017);
    const std::string dobry = ZapiszWiersz(zakupBRV());
    for (int i = 0; i < 3000; ++i) {
        std::string s;
        if (i % 2 == 0) {
            s.resize(gen() % 600);
            for (char& c : s) c = char(gen() % 256);
        } else {
            s = dobry;
            for (int k = 0; k < 5; ++k) s[gen() % s.size()] = "\",.-/9a\xA5 "[gen() % 10];
        }
        const WynikOdczytu w = OdczytajWiersz(s);
        if (!w.ok()) {
            EXPECT_FALSE(w.blad.empty());
        }
    }
    EXPECT_TRUE(OdczytajWiersz(dobry).ok());
}

// The file's fields: quotes, Mazovia, widths, dates and the line both ways.
TEST(RekordImportu, LineBothWays) {
    RekordBRV r = zakupBRV();
    r.SOPIS = "Opis, z \"cudzysłowem\"";
    r.SK_NAZWA2 = std::string(60, 'x') + " ąę";
    const std::string w = ZapiszWiersz(r);
    EXPECT_NE(w.find("\"Opis, z \"\"cudzys\x92owem\"\"\""), std::string::npos);
    const WynikOdczytu o = OdczytajWiersz(w + "\r");
    ASSERT_TRUE(o.ok()) << o.blad;
    EXPECT_EQ(o.rekord.SOPIS, r.SOPIS);
    EXPECT_EQ(o.rekord.SK_NAZWA1, "Zakład Ślusarski Łęcki");
    EXPECT_EQ(o.rekord.SK_NAZWA2, r.SK_NAZWA2);
    EXPECT_EQ(grupaBRV(o.rekord, 1).vat, Decimal::of("23"));
    // An acronym longer than its width is refused by name, never cut (a cut one could name another
    // contractor's card); a text of another field is cut to its width.
    auto pola = *PolaWiersza(ZapiszWiersz(zakupBRV()));
    pola[12] = "AKRONIMDLUZSZYNIZDWADZIESCIA";
    std::string dlugi;
    for (auto& p : pola) dlugi += (dlugi.empty() ? "" : ",") + p;
    const WynikOdczytu za = OdczytajWiersz(dlugi);
    EXPECT_FALSE(za.ok());
    EXPECT_NE(za.blad.find("BRV:SKON"), std::string::npos) << za.blad;
    pola[12] = "ACME";
    pola[13] = std::string(50, 'n');
    dlugi.clear();
    for (auto& p : pola) dlugi += (dlugi.empty() ? "" : ",") + p;
    EXPECT_EQ(OdczytajWiersz(dlugi).rekord.SK_NAZWA1, std::string(40, 'n'));
    // Two-digit years: 00-79 this century, 80-99 the last.
    EXPECT_EQ(DataBRV("79/12/31"), host::dayNumber(2079, 12, 31));
    EXPECT_EQ(DataBRV("80/01/01"), host::dayNumber(1980, 1, 1));
    EXPECT_EQ(DataBRV("24/02/29"), host::dayNumber(2024, 2, 29));
    EXPECT_EQ(DataBRV("23/02/29"), std::nullopt);
    EXPECT_EQ(TekstDatyBRV(host::dayNumber(2026, 10, 5)), "26/10/05");
}

// A control character in a text is refused by the line reader itself (found by the line fuzzer: a
// record read with one wrote a blank in its place and read back as another record).
TEST(RekordImportu, AControlCharacterInATextIsRefusedByTheLineReader) {
    for (const auto& [pole, tekst, blad] : std::vector<std::tuple<int, std::string, std::string>>{
             {3, "26/1O/\xff\x0e" "08", "pole BRV:SDATA_WYST zawiera znak sterujący (kod 14)"},
             {13, "\"Zak\x7f\"", "pole BRV:SK_NAZWA1 zawiera znak sterujący (kod 127)"},
             {24, "opis\r", "pole BRV:SOPIS zawiera znak sterujący (kod 13)"}}) {
        auto pola = *PolaWiersza(ZapiszWiersz(zakupBRV()));
        pola[std::size_t(pole)] = tekst;
        std::string wiersz;
        for (auto& p : pola) wiersz += (wiersz.empty() ? "" : ",") + p;
        EXPECT_EQ(OdczytajWiersz(wiersz).blad, blad);
    }
}

TEST_F(ImportRejestruTest, DefaultFileAndAMissingFile) {
    auto& g = host::Grupa_konfiguracji();
    g.FolderImportu = "imp";
    const std::string bez = DomyslnyPlikImportu();
    g.FolderImportu = "imp/  ";
    EXPECT_EQ(DomyslnyPlikImportu(), bez);
    g.FolderImportu = "imp\\";
    EXPECT_EQ(DomyslnyPlikImportu(), bez);
    EXPECT_EQ(bez, "imp/vat_r.txt");
    host::reloadConfiguration();

    host::svc::clearReviewedLogs();
    const std::string brak = (std::filesystem::temp_directory_path() / "brak_pliku.txt").string();
    const WynikImportu w = ImportujPlikRejestru(brak);
    EXPECT_FALSE(w.otwarty);
    ASSERT_FALSE(host::svc::reviewedLogs().empty());
    EXPECT_EQ(host::svc::linesOfKind(host::svc::reviewedLogs().back().root, host::LogBlad),
              std::vector<std::string>{"Wystąpił błąd przy otwarciu pliku z danymi. Plik " + brak + ": nie ma takiego pliku."});
}

}  // namespace

}  // namespace vatregister
