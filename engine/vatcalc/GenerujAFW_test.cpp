#include "engine/vatcalc/GenerujAFW.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/db/connection.h"
#include "host/erp/document_api.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/services.h"
#include "host/test/harness.h"

namespace {

using host::dayNumber;
using host::erp::DocumentApiCall;

// The AFW documents of the register as the tests read them back.
struct LiniaAfw {
    Short vatNalOd = 0;
    Decimal stawka, netto, vat;
    Short deklRok = 0, deklMiesiac = 0;
    Short flaga = 0, rodzaj = 0, rozliczac = 0, struktura = 0;
};
struct DokumentAfw {
    Long gidNumer = 0;
    Short gidTyp = 0, trnTyp = 0, stan = 0, expo = 0, kntTyp = 0, forma = 0, vatRok = 0, vatMiesiac = 0;
    Long kntFirma = 0, kntNumer = 0, data2 = 0, data3 = 0, opeNumer = 0;
    std::string kraj, rejestr, waluta;
    std::vector<LiniaAfw> linie;
};

class GenerujAfwTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::erp::resetDocumentApi();
        host::svc::clearReviewedLogs();
        ustaw(vatcalc::KonfigGenerujAfw, "1");
        ustaw(vatcalc::KonfigRejestrAfw, "AFW");
        ustaw(vatcalc::KonfigStawkaAfw, "A 23%");
    }
    void TearDown() override {
        host::erp::resetDocumentApi();
        SeededDbTest::TearDown();
    }

    static void ustaw(const char* nazwa, const std::string& wartosc) {
        host::db::execParams("DELETE FROM HYK.UstawieniaUzytkownika WHERE USU_OpeNumer = 0 AND "
                             "USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = ?",
                             {std::string(nazwa)});
        host::db::execParams(
            "INSERT INTO HYK.UstawieniaUzytkownika (USU_ID, USU_OpeNumer, USU_Klucz, USU_Nazwa, USU_Wartosc) "
            "VALUES ((SELECT ifnull(max(USU_ID), 0) + 1 FROM HYK.UstawieniaUzytkownika), 0, 'Grupa_konfiguracji', ?, ?)",
            {std::string(nazwa), wartosc});
    }

    // One register line of a document of the given type (a customs document for 3379 and 3387).
    struct Rejestr {
        Short typ = 2036;
        Short stan = 3;
        Short vatNalOd = 0;
        Short expo = 1;
        Short rodzaj = 1;
        Short rok = 2020, miesiac = 5;
        const char* vat = "0";
        Short rozliczac = 1;
    };
    void rejestr(const Rejestr& r) {
        const std::int64_t numer = 9000 + ++dokumenty_;
        if (r.typ == 3379 || r.typ == 3387)
            host::db::execParams("INSERT INTO HYK.SadNag (SAN_GIDTyp, SAN_GIDFirma, SAN_GIDNumer, SAN_Stan) "
                                 "VALUES (?, 1, ?, ?)",
                                 {std::int64_t{r.typ}, numer, std::int64_t{r.stan}});
        else
            host::db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, "
                                 "TRN_Stan) VALUES (?, 1, ?, 1, ?)",
                                 {std::int64_t{r.typ}, numer, std::int64_t{r.stan}});
        host::db::execParams(
            "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, TRV_FlagaVat, "
            "TRV_VatNalOd, TRV_ExpoNorm, TRV_RodzajZakupu, TRV_DeklRok, TRV_DeklMiesiac, TRV_VatR, TRV_Rozliczac) "
            "VALUES (?, 1, ?, 1, 23, 1, ?, ?, ?, ?, ?, ?, ?)",
            {std::int64_t{r.typ}, numer, std::int64_t{r.vatNalOd}, std::int64_t{r.expo}, std::int64_t{r.rodzaj},
             std::int64_t{r.rok}, std::int64_t{r.miesiac}, Decimal::of(r.vat), std::int64_t{r.rozliczac}});
    }

    static Short generuj(Long rok, Byte okres, Byte kwartalny, const std::vector<std::pair<Short, const char*>>& w,
                         Long* rezerwa = nullptr) {
        WartosciDoAfwQueue q;
        for (auto& [id, kwota] : w) q.add(QTV7_WARTOSCIDOAFW{id, Decimal::of(kwota)});
        Long zero = 0;
        return host::bind<Vat7GenerujAfwSig>("VAT7_GENERUJAFW")(rok, okres, kwartalny, q, rezerwa ? *rezerwa : zero);
    }

    static std::vector<DokumentAfw> dokumentyAfw() {
        std::vector<DokumentAfw> out;
        host::db::Statement st(
            "SELECT TRN_GIDNumer, TRN_GIDTyp, TRN_TrNTyp, TRN_Stan, TRN_ExpoNorm, TRN_KntTyp, TRN_Forma, TRN_VatRok, "
            "TRN_VatMiesiac, TRN_KntFirma, TRN_KntNumer, TRN_Data2, TRN_Data3, TRN_OpeNumer, TRN_Kraj, "
            "TRN_VatRejestr, TRN_Waluta FROM HYK.TraNag WHERE TRN_TrNTyp = 22 ORDER BY TRN_GIDNumer");
        while (st.step()) {
            DokumentAfw d;
            auto i = [&](int c) { return host::valueInt(st.column(c)); };
            d.gidNumer = Long(i(0));
            d.gidTyp = Short(i(1));
            d.trnTyp = Short(i(2));
            d.stan = Short(i(3));
            d.expo = Short(i(4));
            d.kntTyp = Short(i(5));
            d.forma = Short(i(6));
            d.vatRok = Short(i(7));
            d.vatMiesiac = Short(i(8));
            d.kntFirma = Long(i(9));
            d.kntNumer = Long(i(10));
            d.data2 = Long(i(11));
            d.data3 = Long(i(12));
            d.opeNumer = Long(i(13));
            d.kraj = host::valueText(st.column(14));
            d.rejestr = host::valueText(st.column(15));
            d.waluta = host::valueText(st.column(16));
            out.push_back(d);
        }
        for (auto& d : out) {
            host::db::Statement l(
                "SELECT TRV_VatNalOd, TRV_StawkaPod, TRV_NettoR, TRV_VatR, TRV_DeklRok, TRV_DeklMiesiac, TRV_FlagaVat, "
                "TRV_RodzajZakupu, TRV_Rozliczac, TRV_Struktura FROM HYK.TraVat WHERE TRV_GIDTyp = 2036 AND "
                "TRV_GIDNumer = ? ORDER BY TRV_GIDLp");
            l.bindAll({std::int64_t{d.gidNumer}});
            while (l.step()) {
                auto dec = [&](int c) { return host::valueDecimal(l.column(c)).value_or(Decimal{}).rescale(2); };
                auto i = [&](int c) { return Short(host::valueInt(l.column(c))); };
                d.linie.push_back({i(0), dec(1), dec(2), dec(3), i(4), i(5), i(6), i(7), i(8), i(9)});
            }
        }
        return out;
    }

    static std::vector<Byte> funkcjeApi() {
        std::vector<Byte> out;
        for (auto& c : host::erp::documentApiCalls()) out.push_back(c.function);
        return out;
    }

    static std::string ostatniLog() {
        const auto& logs = host::svc::reviewedLogs();
        return logs.empty() ? std::string() : logs.back().rendered;
    }

    int dokumenty_ = 0;
};

constexpr Byte N = host::FnNowyDokument, V = host::FnDodajVat, Z = host::FnZamknijDokument;

TEST_F(GenerujAfwTest, IsAnExportOfTheEngineLibrary) {
    EXPECT_EQ(host::exportLibrary("VAT7_GENERUJAFW"), "HYK_DEKL");
    EXPECT_TRUE(host::exportHas<Vat7GenerujAfwSig>("VAT7_GENERUJAFW"));
}

TEST_F(GenerujAfwTest, SwitchOffGeneratesNothing) {
    ustaw(vatcalc::KonfigGenerujAfw, "0");
    EXPECT_EQ(generuj(2020, 5, 0, {{1, "100.00"}, {3, "50.00"}}), 0);
    EXPECT_TRUE(host::erp::documentApiCalls().empty());
    EXPECT_TRUE(dokumentyAfw().empty());
    EXPECT_TRUE(host::svc::reviewedLogs().empty());
}

TEST_F(GenerujAfwTest, RefusedProcedureGeneratesNothing) {
    host::svc::denyProcedure("VAT7_GenerujAFW");
    EXPECT_EQ(generuj(2020, 5, 0, {{1, "100.00"}}), 0);
    EXPECT_TRUE(host::erp::documentApiCalls().empty());
}

TEST_F(GenerujAfwTest, DeclaredAmountsEqualToTheRegisterGiveNoLogAndNoDocument) {
    rejestr({.vatNalOd = 1, .vat = "230.00"});
    rejestr({.vatNalOd = 2, .vat = "80.00"});
    rejestr({.vatNalOd = 3, .vat = "46.00"});
    rejestr({.vatNalOd = 4, .vat = "11.50"});
    EXPECT_EQ(generuj(2020, 5, 0, {{1, "230.00"}, {2, "80.00"}, {3, "46.00"}, {4, "11.50"}}), 0);
    // Declared amounts are DECIMAL(15,2): fractions of a grosz make no difference.
    EXPECT_EQ(generuj(2020, 5, 0, {{1, "230.004"}, {2, "79.996"}, {3, "46.00"}, {4, "11.50"}}), 0);
    EXPECT_TRUE(host::erp::documentApiCalls().empty());
    EXPECT_TRUE(host::svc::reviewedLogs().empty());
    EXPECT_EQ(host::OGE().GetCaptureMode(), 0);
}

TEST_F(GenerujAfwTest, OnlyId3DiffersGivesOneEuDocumentDatedTheLastDayOfTheMonth) {
    rejestr({.vatNalOd = 3, .vat = "40.00"});
    Long rezerwa = 12345;
    EXPECT_EQ(generuj(2020, 5, 0, {{1, "0.00"}, {2, "0.00"}, {3, "46.00"}, {4, "0.00"}}, &rezerwa), 0);
    EXPECT_EQ(rezerwa, 12345);
    EXPECT_EQ(funkcjeApi(), (std::vector<Byte>{N, V, Z}));

    auto docs = dokumentyAfw();
    ASSERT_EQ(docs.size(), 1u);
    const auto& d = docs[0];
    EXPECT_EQ(d.gidTyp, 2036);
    EXPECT_EQ(d.trnTyp, 22);
    EXPECT_EQ(d.stan, 3);
    EXPECT_EQ(d.expo, 11);
    EXPECT_EQ(d.kraj, "AT");
    EXPECT_EQ(d.rejestr, "AFW");
    EXPECT_EQ(d.kntTyp, 32);
    EXPECT_EQ(d.kntFirma, 1);
    EXPECT_EQ(d.kntNumer, 1);  // the company's own card
    EXPECT_EQ(d.data2, dayNumber(2020, 5, 31));
    EXPECT_EQ(d.data3, dayNumber(2020, 5, 31));
    EXPECT_EQ(d.vatRok, 2020);
    EXPECT_EQ(d.vatMiesiac, 5);
    EXPECT_EQ(d.forma, 10);
    EXPECT_EQ(d.waluta, "PLN");
    EXPECT_EQ(d.opeNumer, host::Grupa_konfiguracji().OperatorNumer);
    ASSERT_EQ(d.linie.size(), 1u);
    const auto& l = d.linie[0];
    EXPECT_EQ(l.vatNalOd, 3);
    EXPECT_EQ(l.stawka, Decimal::of("23.00"));
    EXPECT_EQ(l.netto, Decimal{});
    EXPECT_EQ(l.vat, Decimal::of("6.00"));
    EXPECT_EQ(l.deklRok, 2020);
    EXPECT_EQ(l.deklMiesiac, 5);
    EXPECT_EQ(l.flaga, 1);
    EXPECT_EQ(l.rodzaj, 1);
    EXPECT_EQ(l.rozliczac, 1);
    EXPECT_EQ(l.struktura, 0);

    // The log this call started was shown and cleared; capture mode is back off.
    ASSERT_EQ(host::svc::reviewedLogs().size(), 1u);
    EXPECT_EQ(host::svc::reviewedLogs()[0].title, "Generacja dokumentów AFW na podstawie deklaracji za 2020.05");
    const std::string log = ostatniLog();
    EXPECT_NE(log.find("+ Generacja dokumentu dla pozycji 38 i 39"), std::string::npos) << log;
    EXPECT_NE(log.find("+ Generacja pozycji 1"), std::string::npos) << log;
    EXPECT_NE(log.find("[I] Wygenerowano pozycję na kwotę 6\n"), std::string::npos) << log;
    EXPECT_FALSE(host::OGE().SystemLog().running());
    EXPECT_EQ(host::OGE().GetCaptureMode(), 0);

    // The register now holds the declared amount: a second run has nothing to do.
    host::erp::resetDocumentApi();
    EXPECT_EQ(generuj(2020, 5, 0, {{1, "0.00"}, {2, "0.00"}, {3, "46.00"}, {4, "0.00"}}), 0);
    EXPECT_TRUE(host::erp::documentApiCalls().empty());
    EXPECT_EQ(dokumentyAfw().size(), 1u);
}

TEST_F(GenerujAfwTest, Ids1And4GiveTwoDocumentsTheFirstSavedWhenId4Arrives) {
    // Id 2 holds less than half a grosz: no difference (the register is empty here).
    EXPECT_EQ(generuj(2020, 5, 0, {{1, "100.00"}, {2, "0.004"}, {3, "0.00"}, {4, "-7.25"}}), 0);
    EXPECT_EQ(funkcjeApi(), (std::vector<Byte>{N, V, Z, N, V, Z}));
    auto docs = dokumentyAfw();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].expo, 1);
    EXPECT_EQ(docs[0].kraj, "");
    ASSERT_EQ(docs[0].linie.size(), 1u);
    EXPECT_EQ(docs[0].linie[0].vatNalOd, 1);
    EXPECT_EQ(docs[0].linie[0].vat, Decimal::of("100.00"));
    EXPECT_EQ(docs[1].expo, 11);
    EXPECT_EQ(docs[1].kraj, "AT");
    ASSERT_EQ(docs[1].linie.size(), 1u);
    EXPECT_EQ(docs[1].linie[0].vatNalOd, 4);
    EXPECT_EQ(docs[1].linie[0].vat, Decimal::of("-7.25"));
    const std::string log = ostatniLog();
    EXPECT_LT(log.find("Generacja dokumentu dla pozycji 36 i 37"), log.find("Generacja dokumentu dla pozycji 38 i 39"));
}

TEST_F(GenerujAfwTest, BothIdsOfABoxPairShareOneDocument) {
    rejestr({.vatNalOd = 2, .vat = "10.00"});
    EXPECT_EQ(generuj(2020, 5, 0, {{1, "100.00"}, {2, "15.00"}}), 0);
    EXPECT_EQ(funkcjeApi(), (std::vector<Byte>{N, V, V, Z}));
    auto docs = dokumentyAfw();
    ASSERT_EQ(docs.size(), 1u);
    ASSERT_EQ(docs[0].linie.size(), 2u);
    EXPECT_EQ(docs[0].linie[0].vatNalOd, 1);
    EXPECT_EQ(docs[0].linie[0].vat, Decimal::of("100.00"));
    EXPECT_EQ(docs[0].linie[1].vatNalOd, 2);
    EXPECT_EQ(docs[0].linie[1].vat, Decimal::of("5.00"));
}

TEST_F(GenerujAfwTest, EmptyValuesWithRegisterVatGiveMinusThatVat) {
    rejestr({.vatNalOd = 2, .vat = "50.00"});
    EXPECT_EQ(generuj(2020, 5, 0, {}), 0);
    auto docs = dokumentyAfw();
    ASSERT_EQ(docs.size(), 1u);
    ASSERT_EQ(docs[0].linie.size(), 1u);
    EXPECT_EQ(docs[0].linie[0].vatNalOd, 2);
    EXPECT_EQ(docs[0].linie[0].vat, Decimal::of("-50.00"));
    EXPECT_EQ(docs[0].expo, 1);
}

TEST_F(GenerujAfwTest, RegisterIdWithoutValueAndZeroAmountGivesNoRow) {
    rejestr({.vatNalOd = 1, .vat = "50.00"});
    rejestr({.vatNalOd = 1, .vat = "-50.00"});
    EXPECT_EQ(generuj(2020, 5, 0, {{3, "0.00"}}), 0);
    EXPECT_TRUE(host::erp::documentApiCalls().empty());
}

// Which register lines count for which id: types 2036/2044 in states 3-5 by their id; unmarked
// lines of export kind 11/13 and customs lines 3379/3387 of kind 10/12 by purchase kind 6 -> 3,
// 7 -> 4; only lines to settle, of the period.
TEST_F(GenerujAfwTest, RegisterQueryPicksTheLinesOfEachId) {
    rejestr({.typ = 2036, .stan = 3, .vatNalOd = 1, .vat = "100.00"});
    rejestr({.typ = 2044, .stan = 5, .vatNalOd = 1, .vat = "-30.00"});
    rejestr({.typ = 2036, .stan = 2, .vatNalOd = 1, .vat = "1000.00"});              // not approved
    rejestr({.typ = 2036, .vatNalOd = 2, .vat = "500.00", .rozliczac = 0});          // not settled
    rejestr({.typ = 2036, .vatNalOd = 2, .miesiac = 4, .vat = "500.00"});            // other period
    rejestr({.typ = 2033, .vatNalOd = 2, .vat = "500.00"});                          // a sales invoice
    rejestr({.typ = 2036, .expo = 11, .rodzaj = 6, .vat = "40.00"});                 // -> 3
    rejestr({.typ = 2036, .stan = 4, .expo = 13, .rodzaj = 7, .vat = "60.00"});      // -> 4
    rejestr({.typ = 2036, .expo = 1, .rodzaj = 6, .vat = "700.00"});                 // domestic
    rejestr({.typ = 3379, .expo = 10, .rodzaj = 6, .vat = "15.00"});                 // -> 3
    rejestr({.typ = 3387, .expo = 12, .rodzaj = 7, .vat = "5.00"});                  // -> 4
    rejestr({.typ = 3379, .stan = 1, .expo = 10, .rodzaj = 6, .vat = "900.00"});     // customs draft
    EXPECT_EQ(generuj(2020, 5, 0, {}), 0);
    auto docs = dokumentyAfw();
    ASSERT_EQ(docs.size(), 2u);
    ASSERT_EQ(docs[0].linie.size(), 1u);
    EXPECT_EQ(docs[0].linie[0].vat, Decimal::of("-70.00"));
    ASSERT_EQ(docs[1].linie.size(), 2u);
    EXPECT_EQ(docs[1].linie[0].vatNalOd, 3);
    EXPECT_EQ(docs[1].linie[0].vat, Decimal::of("-55.00"));
    EXPECT_EQ(docs[1].linie[1].vatNalOd, 4);
    EXPECT_EQ(docs[1].linie[1].vat, Decimal::of("-65.00"));
}

TEST_F(GenerujAfwTest, QuarterReadsItsThreeMonthsAndDatesTheDocumentsAtItsEnd) {
    rejestr({.vatNalOd = 1, .miesiac = 4, .vat = "10.00"});
    rejestr({.vatNalOd = 1, .miesiac = 6, .vat = "20.00"});
    rejestr({.vatNalOd = 1, .miesiac = 3, .vat = "400.00"});
    rejestr({.vatNalOd = 1, .miesiac = 7, .vat = "700.00"});
    EXPECT_EQ(generuj(2020, 2, 1, {{1, "100.00"}}), 0);
    auto docs = dokumentyAfw();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].data2, dayNumber(2020, 6, 30));
    EXPECT_EQ(docs[0].vatMiesiac, 6);
    ASSERT_EQ(docs[0].linie.size(), 1u);
    EXPECT_EQ(docs[0].linie[0].vat, Decimal::of("70.00"));
    EXPECT_EQ(docs[0].linie[0].deklMiesiac, 6);
    ASSERT_EQ(host::svc::reviewedLogs().size(), 1u);
    EXPECT_EQ(host::svc::reviewedLogs()[0].title, "Generacja dokumentów AFW na podstawie deklaracji za 2020.II");
}

TEST_F(GenerujAfwTest, DecemberIsDatedTheThirtyFirst) {
    EXPECT_EQ(generuj(2020, 12, 0, {{2, "1.00"}}), 0);
    auto docs = dokumentyAfw();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].data2, dayNumber(2020, 12, 31));
}

TEST_F(GenerujAfwTest, LogTitleEndsInTheMonthOrTheRomanQuarter) {
    const std::string prefix = "Generacja dokumentów AFW na podstawie deklaracji za ";
    struct Case { Long rok; Byte okres, kwartalny; const char* koniec; };
    const Case cases[] = {
        {2020, 5, 0, "2020.05"}, {2020, 12, 0, "2020.12"}, {2020, 1, 1, "2020.I"}, {2020, 2, 1, "2020.II"},
        {2020, 3, 1, "2020.III"}, {2020, 4, 1, "2020.IV"}, {2020, 7, 1, "2020.IV"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vatcalc::tytulLoguAfw(c.rok, c.okres, c.kwartalny), prefix + c.koniec) << c.koniec;

    EXPECT_EQ(generuj(2020, 3, 1, {{4, "1.00"}}), 0);
    ASSERT_EQ(host::svc::reviewedLogs().size(), 1u);
    EXPECT_EQ(host::svc::reviewedLogs()[0].title, prefix + "2020.III");
}

// A failing step of the interface: the failing document is discarded (unless its creation
// failed), its remaining rows are skipped, the other box pair's document is still made, and the
// result is the last failure code.
TEST_F(GenerujAfwTest, FailingDocumentIsDiscardedAndTheOtherPairIsStillGenerated) {
    struct Case {
        const char* nazwa;
        Byte funkcja;
        Long kod;
        std::vector<Byte> wywolania;
        const char* wpis;  // the error line in the log
        bool usuniety;     // a "document removed" line
    };
    const Case cases[] = {
        {"first line fails", V, host::ApiInvalidAmount, {N, V, Z, N, V, Z}, "Błąd podczas dodawania pozycji: 503", true},
        {"save fails", Z, host::ApiDatabaseError, {N, V, V, Z, Z, N, V, Z}, "Błąd podczad zamykania dokumentu: 702", true},
        {"creation fails", N, host::ApiDatabaseError, {N, N, V, Z}, "Błąd podczas tworzenia dokumentu: 702", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nazwa);
        host::erp::resetDocumentApi();
        host::svc::clearReviewedLogs();
        // The previous case's document goes, with its lines and their period splits.
        host::db::execRaw("DELETE FROM HYK.TraVat WHERE TRV_GIDNumer IN (SELECT TRN_GIDNumer FROM HYK.TraNag WHERE "
                          "TRN_TrNTyp = 22); DELETE FROM HYK.TraSVat WHERE TSV_GIDNumer IN (SELECT TRN_GIDNumer FROM "
                          "HYK.TraNag WHERE TRN_TrNTyp = 22); DELETE FROM HYK.TraNag WHERE TRN_TrNTyp = 22;");
        host::erp::failDocumentApiCall(c.funkcja, 1, c.kod);
        EXPECT_EQ(generuj(2020, 5, 0, {{1, "10.00"}, {2, "20.00"}, {3, "30.00"}}), c.kod);
        EXPECT_EQ(funkcjeApi(), c.wywolania);
        EXPECT_EQ(host::erp::openDocumentCount(), 0u);
        auto docs = dokumentyAfw();
        ASSERT_EQ(docs.size(), 1u);
        EXPECT_EQ(docs[0].expo, 11);
        ASSERT_EQ(docs[0].linie.size(), 1u);
        EXPECT_EQ(docs[0].linie[0].vat, Decimal::of("30.00"));
        const std::string log = ostatniLog();
        EXPECT_NE(log.find(c.wpis), std::string::npos) << log;
        EXPECT_EQ(log.find("Usywanie wygenerowanych dokumentów") != std::string::npos, c.usuniety) << log;
        EXPECT_EQ(log.find("[I] Usunięto dokument AFW-") != std::string::npos, c.usuniety) << log;
    }
}

TEST_F(GenerujAfwTest, FailedDiscardLeavesItsOwnCode) {
    host::erp::failDocumentApiCall(V, 1, host::ApiInvalidAmount);
    host::erp::failDocumentApiCall(Z, 1, 77);
    EXPECT_EQ(generuj(2020, 5, 0, {{1, "10.00"}}), 77);
    EXPECT_EQ(funkcjeApi(), (std::vector<Byte>{N, V, Z}));
    EXPECT_TRUE(dokumentyAfw().empty());
    EXPECT_NE(ostatniLog().find("Błąd podczas usuwania dokumentu"), std::string::npos) << ostatniLog();
}

TEST_F(GenerujAfwTest, InACallersLogOnlyLevelsAndLinesAreAdded) {
    auto& log = host::OGE().SystemLog();
    log.Start(0, 0, "Deklaracja VAT-7");
    log.OtworzPoziom("Zapis deklaracji");
    EXPECT_EQ(generuj(2020, 5, 0, {{1, "10.00"}}), 0);
    EXPECT_TRUE(log.running());
    EXPECT_TRUE(host::svc::reviewedLogs().empty());
    EXPECT_EQ(host::OGE().GetCaptureMode(), 0);
    const std::string rendered = host::svc::renderLog(log);
    EXPECT_NE(rendered.find("  + Generacja dokumentów AFW na podstawie deklaracji za 2020.05"), std::string::npos)
        << rendered;
    log.Stop();
    log.Czysc();
}

TEST_F(GenerujAfwTest, RateTextIsReadFromTheThirdCharacterUpToThePercentSign) {
    struct Case { const char* tekst; Long stawka; };
    const Case dobre[] = {{"A 23%", 2300}, {"A 8%", 800}, {"A 5,5%", 550}, {"A 7.25%", 725}, {"A 0%", 0},
                          {"  23%", 2300}, {"XY 23 %", 2300}};
    for (const auto& c : dobre) EXPECT_EQ(vatcalc::stawkaAfwZTekstu(c.tekst), c.stawka) << c.tekst;
    const char* zle[] = {"", "A 23", "23%", "A %", "A abc%", "A -5%", "A 1e2%", "A 2.345%", "A 1000%", "A 2.3.4%"};
    for (const char* t : zle) EXPECT_EQ(vatcalc::stawkaAfwZTekstu(t), std::nullopt) << t;
}

TEST_F(GenerujAfwTest, RateTextThatIsNoRateIsAnErrorNotAZeroRate) {
    ustaw(vatcalc::KonfigStawkaAfw, "A abc%");
    EXPECT_EQ(generuj(2020, 5, 0, {{1, "10.00"}}), host::ApiInvalidRate);
    EXPECT_TRUE(host::erp::documentApiCalls().empty());
    EXPECT_TRUE(dokumentyAfw().empty());
    const auto* m = host::svc::lastShownMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->number, 2861);
    EXPECT_NE(m->text.find("Niepoprawna stawka VAT dokumentów AFW w konfiguracji: \"A abc%\""), std::string::npos)
        << m->text;
}

TEST_F(GenerujAfwTest, RegisterQueryTextNamesThePeriod) {
    const std::string miesiac = vatcalc::zapytanieVatAfw(2020, 5, 0);
    EXPECT_NE(miesiac.find("and TrV_DeklRok = 2020 and TrV_DeklMiesiac = 5 and TrN_Stan between 3 and 5"),
              std::string::npos);
    const std::string kwartal = vatcalc::zapytanieVatAfw(2020, 3, 1);
    EXPECT_NE(kwartal.find("and TrV_DeklMiesiac in (7,8,9) and SaN_Stan between 3 and 5"), std::string::npos);
}

}  // namespace
