#include "engine/vatcalc/VatZDPozycje.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/services.h"
#include "host/test/harness.h"

namespace {

using host::dayNumber;
using host::svc::linesOfKind;

using GenerujPozycje = Short(Long&, Byte, Long, std::optional<Gid>, Byte, Short, std::optional<Byte>,
                             std::optional<Byte>, std::optional<Byte>, std::string*);
using AktualizujKwoty = Short(Long, Short, const std::string&, Byte, const std::string&, const std::string&, Byte);

const auto generujPozycje = host::bind<GenerujPozycje>("VAT7_ZD_GENERUJPOZYCJE");
const auto aktualizuj = host::bind<AktualizujKwoty>("VAT7_ZD_AKTUALIZUJKWOTY");

const Long dataOdniesienia = dayNumber(2027, 3, 31);

struct StawkaPozycji {
    Short lp;
    Decimal stawka, netto, vat;
    Short flaga;
    Byte rodzaj, odliczenia, expo;
};

// The seed's register (June - November 2026). Its unpaid sales invoice of 18 June 2026
// ("FS-2/06/2026", contractor 3, due 2 July, so its 90th day is 30 September) has 4300.00 at 23 %
// and 1200.00 at 8 %; the one of 10 September ("FS-12/09/2026") is due 24 September.
class VatZDPozycjeTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::svc::clearReviewedLogs();
        fs2_ = fakturaZDnia(dayNumber(2026, 6, 18));
        fs12_ = fakturaZDnia(dayNumber(2026, 9, 10));
    }

    static Long fakturaZDnia(Long data) {
        return Long(host::valueInt(host::db::scalar(
            "SELECT TRN_GIDNumer FROM HYK.TraNag WHERE TRN_GIDTyp = 2033 AND TRN_Data2 = ?", {std::int64_t(data)})));
    }
    // A VAT-ZD attachment of a declaration of the tax kind (15 VAT-7K) for the month or quarter.
    static Long zalacznik(Short typPodatku, Short miesiac, Long numer = 700) {
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac) VALUES (2768, 1, ?, ?, 2026, ?)",
                             {std::int64_t(numer), std::int64_t(typPodatku), std::int64_t(miesiac)});
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac, PON_Glowna) VALUES (2768, 1, ?, 30, 2026, ?, ?)",
                             {std::int64_t(numer + 1), std::int64_t(miesiac), std::int64_t(numer)});
        return numer + 1;
    }
    static std::vector<PodElemDok> pozycje(Long id) {
        std::vector<PodElemDok> w;
        host::db::Statement st("SELECT PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, PED_TRPLp, PED_KnANumer, "
                               "PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat, PED_StronaWD "
                               "FROM HYK.PodElemDok WHERE PED_PONNumer = ? ORDER BY PED_Lp");
        st.bindAll({std::int64_t(id)});
        while (st.step()) {
            PodElemDok p;
            p.PONNumer = id;
            p.Lp = Short(host::valueInt(st.column(0)));
            p.TRPTyp = Short(host::valueInt(st.column(1)));
            p.TRPFirma = Long(host::valueInt(st.column(2)));
            p.TRPNumer = Long(host::valueInt(st.column(3)));
            p.TRPLp = Short(host::valueInt(st.column(4)));
            p.KnANumer = Long(host::valueInt(st.column(5)));
            p.KntNumer = Long(host::valueInt(st.column(6)));
            p.NrFaktury = host::valueText(st.column(7));
            p.DataWystawienia = Long(host::valueInt(st.column(8)));
            p.TerminPlat = Long(host::valueInt(st.column(9)));
            p.StronaWD = Byte(host::valueInt(st.column(10)));
            w.push_back(p);
        }
        return w;
    }
    static std::vector<StawkaPozycji> stawki(Long id, Short lp) {
        std::vector<StawkaPozycji> w;
        host::db::Statement st("SELECT PEV_Lp, PEV_StawkaPod, PEV_Netto, PEV_Vat, PEV_FlagaVat, PEV_RodzajZakupu, "
                               "PEV_OdliczeniaVat, PEV_ExpoNorm FROM HYK.PodElemDokVat WHERE PEV_PONNumer = ? AND "
                               "PEV_PEDLp = ? ORDER BY PEV_Lp");
        st.bindAll({std::int64_t(id), std::int64_t(lp)});
        auto kwota = [&](int i) { return host::valueDecimal(st.column(i)).value_or(Decimal{}).rescale(2); };
        while (st.step())
            w.push_back({Short(host::valueInt(st.column(0))), kwota(1), kwota(2), kwota(3),
                         Short(host::valueInt(st.column(4))), Byte(host::valueInt(st.column(5))),
                         Byte(host::valueInt(st.column(6))), Byte(host::valueInt(st.column(7)))});
        return w;
    }
    static std::int64_t ile(const std::string& sql) { return host::valueInt(host::db::scalar(sql)); }
    static std::vector<std::string> liniePrzegladu(Short rodzaj) {
        const auto& logi = host::svc::reviewedLogs();
        return logi.empty() ? std::vector<std::string>{} : linesOfKind(logi.back().root, rodzaj);
    }
    // A declaration-mode run over all payments of a side.
    static Short wszystkie(Long id, Byte strona = 0) {
        return generujPozycje(id, strona, dataOdniesienia, std::nullopt, 0, 2026, std::nullopt, std::nullopt, std::nullopt,
                       nullptr);
    }
    // A correction-mode run for one payment line of September 2026.
    static Short korekta(Long& id, const Gid& platnosc, std::string* rejestr = nullptr, Byte miesiac = 9) {
        id = 0;
        return generujPozycje(id, 0, dataOdniesienia, platnosc, 0, 2026, Byte(0), miesiac, Byte(0), rejestr);
    }

    Long fs2_ = 0, fs12_ = 0;
};

TEST_F(VatZDPozycjeTest, DeclarationModeMakesOnePositionPerPaymentLineWithItsRateRows) {
    const Long id = zalacznik(14, 9);
    ASSERT_EQ(wszystkie(id), 0);
    const auto p = pozycje(id);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Lp, 1);
    EXPECT_EQ(p[0].TRPTyp, 2033);
    EXPECT_EQ(p[0].TRPFirma, 1);
    EXPECT_EQ(p[0].TRPNumer, fs2_);
    EXPECT_EQ(p[0].TRPLp, 1);
    EXPECT_EQ(p[0].KntNumer, 3);
    EXPECT_EQ(p[0].KnANumer, 3);
    EXPECT_EQ(p[0].NrFaktury, "FS-2/06/2026");
    EXPECT_EQ(p[0].DataWystawienia, dayNumber(2026, 6, 18));
    EXPECT_EQ(p[0].TerminPlat, dayNumber(2026, 7, 2));
    EXPECT_EQ(p[0].StronaWD, 0);
    const auto s = stawki(id, 1);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].lp, 1);
    EXPECT_EQ(s[0].stawka, Decimal::of("23.00"));
    EXPECT_EQ(s[0].netto, Decimal::of("4300.00"));
    EXPECT_EQ(s[0].vat, Decimal::of("989.00"));
    EXPECT_EQ(s[0].flaga, 1);
    EXPECT_EQ(s[0].rodzaj, 1);
    EXPECT_EQ(s[1].lp, 2);
    EXPECT_EQ(s[1].stawka, Decimal::of("8.00"));
    EXPECT_EQ(s[1].netto, Decimal::of("1200.00"));
    EXPECT_EQ(s[1].vat, Decimal::of("96.00"));
    EXPECT_EQ(s[1].rodzaj, 5);
    EXPECT_EQ(s[1].expo, 1);

    // Its own log, shown at the end, names the position.
    ASSERT_FALSE(host::svc::reviewedLogs().empty());
    EXPECT_EQ(host::svc::reviewedLogs().back().title, "Generacja pozycji VAT-ZD");
    EXPECT_EQ(liniePrzegladu(2), (std::vector<std::string>{"Usunięto pozycje", "FS-2/06/2026/1"}));
    EXPECT_EQ(host::OGE().GetCaptureMode(), 0);
}

TEST_F(VatZDPozycjeTest, QuarterlyMainDeclarationGivesTheQuarter) {
    const Long id = zalacznik(15, 4);  // VAT-7K of the fourth quarter: 90th days from October to December
    ASSERT_EQ(wszystkie(id), 0);
    const auto p = pozycje(id);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].Lp, 1);
    EXPECT_EQ(p[0].DataWystawienia, dayNumber(2026, 7, 2));  // part-paid, 90th day 14 October
    EXPECT_EQ(p[1].Lp, 2);
    EXPECT_EQ(p[1].TRPNumer, fs12_);
    EXPECT_EQ(p[2].Lp, 3);  // in the order of entry: this August sale was entered last
    EXPECT_EQ(p[2].DataWystawienia, dayNumber(2026, 8, 3));  // part-paid, 90th day in November
}

TEST_F(VatZDPozycjeTest, FurtherPaymentLinesOfOneInvoiceGetConsecutivePositions) {
    host::db::execParams("UPDATE HYK.TraPlat SET TRP_Kwota = 3000, TRP_Pozostaje = 3000, TRP_KwotaSys = 3000, "
                         "TRP_PozostajeSys = 3000 WHERE TRP_GIDTyp = 2033 AND TRP_GIDNumer = ?",
                         {std::int64_t(fs2_)});
    host::db::execParams("INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_Typ, "
                         "TRP_Termin, TRP_Kwota, TRP_Pozostaje, TRP_KwotaSys, TRP_PozostajeSys) "
                         "VALUES (2033, 1, ?, 2, 2, ?, 3585, 3585, 3585, 3585)",
                         {std::int64_t(fs2_), std::int64_t(dayNumber(2026, 7, 1))});
    const Long id = zalacznik(14, 9);
    ASSERT_EQ(wszystkie(id), 0);
    const auto p = pozycje(id);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].Lp, 1);
    EXPECT_EQ(p[0].TRPLp, 1);
    EXPECT_EQ(p[1].Lp, 2);
    EXPECT_EQ(p[1].TRPLp, 2);
    EXPECT_EQ(p[1].TerminPlat, dayNumber(2026, 7, 1));
    EXPECT_EQ(p[1].NrFaktury, p[0].NrFaktury);
    // 3585.00 of 6585.00 unpaid on line 2: net 4300 x 3585 / 6585 = 2341.00 at 23 %.
    const auto s = stawki(id, 2);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].lp, 1);
    EXPECT_EQ(s[0].netto + s[0].vat + s[1].netto + s[1].vat, Decimal::of("3585.00"));
    EXPECT_EQ(stawki(id, 1).size(), 2u);
}

TEST_F(VatZDPozycjeTest, RerunReplacesTheSidesPositionsAndTheirRateRowsOnly) {
    const Long id = zalacznik(14, 9);
    // A debtor-side position (Lp 1) stays; a rate row without its position must not be picked up.
    host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPNumer, PED_TRPLp, "
                         "PED_NrFaktury, PED_StronaWD) VALUES (?, 1, 1521, 99, 1, 'FZ-9', 1)",
                         {std::int64_t(id)});
    host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_Netto, "
                         "PEV_Vat) VALUES (?, 2, 7, 99, 1, 1)",
                         {std::int64_t(id)});
    ASSERT_EQ(wszystkie(id), 0);
    ASSERT_EQ(wszystkie(id), 0);
    const auto p = pozycje(id);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].StronaWD, 1);
    EXPECT_EQ(p[1].Lp, 2);
    EXPECT_EQ(p[1].StronaWD, 0);
    const auto s = stawki(id, 2);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].lp, 1);
    EXPECT_EQ(s[1].lp, 2);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDokVat"), 2);
}

// A correction document names its position by number: a rerun keeps such positions, neither
// renumbering another invoice into them nor making a second position for their payment.
TEST_F(VatZDPozycjeTest, RerunKeepsPositionsThatHaveACorrectionDocument) {
    struct Przypadek {
        const char* opis;
        Long trpNumer;  // payment of the documented position; 0: FS-2's own payment
        Short lp;
    };
    const Przypadek przypadki[] = {
        {"another invoice's position 1", 99, 1},
        {"FS-2 itself at position 2", 0, 2},
    };
    Long numer = 700;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const Long id = zalacznik(14, 9, numer);
        numer += 10;
        const Long trp = c.trpNumer != 0 ? c.trpNumer : fs2_;
        host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPNumer, PED_TRPLp, "
                             "PED_NrFaktury, PED_StronaWD) VALUES (?, ?, 2033, ?, 1, 'FS-X', 0)",
                             {std::int64_t(id), std::int64_t(c.lp), std::int64_t(trp)});
        host::db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, "
                             "TRN_VatZDPeDNumer, TRN_VatZDPeDLp) VALUES (2033, 1, ?, 35, ?, ?)",
                             {std::int64_t(90000 + id), std::int64_t(id), std::int64_t(c.lp)});
        ASSERT_EQ(wszystkie(id), 0);
        const auto p = pozycje(id);
        if (c.trpNumer != 0) {
            ASSERT_EQ(p.size(), 2u);
            EXPECT_EQ(p[0].TRPNumer, 99);
            EXPECT_EQ(p[1].Lp, 2);
            EXPECT_EQ(p[1].TRPNumer, fs2_);
        } else {
            ASSERT_EQ(p.size(), 1u);
            EXPECT_EQ(p[0].Lp, 2);
            EXPECT_EQ(p[0].TRPNumer, fs2_);
        }
    }
}

TEST_F(VatZDPozycjeTest, FailedRowRollsTheWholeRegenerationBack) {
    const Long id = zalacznik(14, 9);
    ASSERT_EQ(wszystkie(id), 0);
    host::db::execRaw("CREATE TRIGGER HYK.test_blad_stawki BEFORE INSERT ON PodElemDokVat WHEN NEW.PEV_StawkaPod = 8 "
                      "BEGIN SELECT RAISE(ABORT, 'odmowa testowa'); END");
    host::svc::clearReviewedLogs();
    EXPECT_EQ(wszystkie(id), 1012);
    // The old positions and rate rows are all still there, and nothing new.
    ASSERT_EQ(pozycje(id).size(), 1u);
    EXPECT_EQ(stawki(id, 1).size(), 2u);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDokVat"), 2);
    const auto bledy = liniePrzegladu(4);
    ASSERT_EQ(bledy.size(), 2u);
    EXPECT_EQ(bledy[0].rfind("FS-2/06/2026/1 - Błąd podczas zapisu do tabeli PodElemDokVat: ", 0), 0u) << bledy[0];
    EXPECT_NE(bledy[0].find("odmowa testowa"), std::string::npos);
    EXPECT_EQ(bledy[1], "Zapis pozycji VAT-ZD został wycofany.");
    EXPECT_EQ(host::db::OTRANS().depth(), 0);
}

// Whichever statement of a regeneration fails (clearing the rate rows or the positions, writing a
// position), the side keeps the positions and rate rows it had and the result is 1012.
TEST_F(VatZDPozycjeTest, EveryFailingStepOfARegenerationRollsItAllBack) {
    const Long id = zalacznik(14, 9);
    ASSERT_EQ(wszystkie(id), 0);
    const auto przed = pozycje(id);
    ASSERT_EQ(przed.size(), 1u);
    for (const char* krok : {"BEFORE DELETE ON PodElemDokVat", "BEFORE DELETE ON PodElemDok",
                             "BEFORE INSERT ON PodElemDok"}) {
        SCOPED_TRACE(krok);
        host::db::execRaw(std::string("CREATE TRIGGER HYK.test_blad ") + krok +
                          " BEGIN SELECT RAISE(ABORT, 'odmowa testowa'); END");
        EXPECT_EQ(wszystkie(id), 1012);
        host::db::execRaw("DROP TRIGGER HYK.test_blad");
        const auto po = pozycje(id);
        ASSERT_EQ(po.size(), 1u);
        EXPECT_EQ(po[0].TRPNumer, przed[0].TRPNumer);
        EXPECT_EQ(stawki(id, 1).size(), 2u);
        EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDokVat"), 2);
        EXPECT_EQ(host::db::OTRANS().depth(), 0);
    }
}

TEST_F(VatZDPozycjeTest, CorrectionModeTakesTheNextTemporaryId) {
    // A rate row left under -1 without its position must not attach to the new position -1.
    host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_Netto, "
                         "PEV_Vat) VALUES (-1, 1, 7, 99, 1, 1)");
    Long id = 0;
    std::string rejestr;
    ASSERT_EQ(korekta(id, Gid{2033, 1, fs2_, 1}, &rejestr), 0);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(rejestr, "SPRZ");
    const auto p = pozycje(-1);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Lp, 1);
    EXPECT_EQ(stawki(-1, 1).size(), 2u);
    EXPECT_EQ(host::svc::reviewedLogs().back().title, "Generacja pozycji VAT-ZD");

    host::db::execRaw("DELETE FROM HYK.PodElemDok");
    host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_NrFaktury) VALUES (-7, 1, 'X')");
    ASSERT_EQ(korekta(id, Gid{2033, 1, fs2_, 1}), 0);
    EXPECT_EQ(id, -8);
}

TEST_F(VatZDPozycjeTest, CorrectionModeNeedsPaymentQuarterlyFlagAndMonthOrQuarter) {
    struct Przypadek {
        std::optional<Gid> platnosc;
        std::optional<Byte> kwartalny, miesiac, kwartal;
    };
    const Gid g{2033, 1, 3, 1};
    const Przypadek przypadki[] = {
        {std::nullopt, Byte(0), Byte(9), std::nullopt},
        {g, std::nullopt, Byte(9), std::nullopt},
        {g, Byte(0), std::nullopt, std::nullopt},
        {g, Byte(1), Byte(9), std::nullopt},  // quarterly without its quarter
    };
    for (const auto& p : przypadki) {
        host::svc::clearShownMessages();
        Long id = 0;
        EXPECT_EQ(generujPozycje(id, 0, dataOdniesienia, p.platnosc, 0, 2026, p.kwartalny, p.miesiac, p.kwartal, nullptr),
                  2861);
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, 2861);
        EXPECT_EQ(host::svc::lastShownMessage()->texts[0], "Błędne parametry funkcji VAT7_ZD_GenerujPozycje");
        EXPECT_EQ(id, 0);
    }
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDok"), 0);
}

TEST_F(VatZDPozycjeTest, SinglePaymentRefusalsAreLogLinesWithResult1) {
    const Long deklaracja = zalacznik(14, 9);
    struct Przypadek {
        bool korekta;
        Gid platnosc;
        std::string linia;
    };
    const Przypadek przypadki[] = {
        {true, Gid{2033, 1, 0, 1}, "Błędny identyfikator płatności z tabeli TraPlat: 2033:1:0:1"},
        {true, Gid{2033, 1, fs12_, 1},
         "Pozycja rejestru VAT FS-12/09/2026/1 nie spełnia ustawowych kryteriów ujęcia na zgłoszeniu VAT-ZD."},
        {true, Gid{2033, 1, 999999, 1}, "Błąd podczas odczytu rekordu z tabeli TraPlat: "},
        {true, Gid{2033, 1, fs2_, 1}, "Dla płatności dokumentu FS-2/06/2026/1 wygenerowano już dokument korekty"},
        {false, Gid{2033, 1, fs2_, 1}, "Pozycja dla FS-2/06/2026/1 już istnieje na deklaracji."},
    };
    Long id = 0;
    ASSERT_EQ(korekta(id, Gid{2033, 1, fs2_, 1}), 0);  // the payment now lies in a position
    for (const auto& p : przypadki) {
        host::svc::clearReviewedLogs();
        id = p.korekta ? 0 : deklaracja;
        EXPECT_EQ(generujPozycje(id, 0, dataOdniesienia, p.platnosc, 0, 2026, Byte(0), Byte(9), Byte(0), nullptr), 1)
            << p.linia;
        const auto bledy = liniePrzegladu(4);
        ASSERT_EQ(bledy.size(), 1u) << p.linia;
        EXPECT_EQ(bledy[0].rfind(p.linia, 0), 0u) << bledy[0];
        EXPECT_EQ(id, p.korekta ? 0 : deklaracja);
    }
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDok"), 1);
}

TEST_F(VatZDPozycjeTest, LogMode1WritesIntoTheCallersLog) {
    host::SystemLogClass& log = host::OGE().SystemLog();
    log.Start(1, 0, "Wywołujący");
    log.OtworzPoziom("Poziom wywołującego");
    Long id = 0;
    ASSERT_EQ(generujPozycje(id, 0, dataOdniesienia, Gid{2033, 1, fs2_, 1}, 1, 2026, Byte(0), Byte(9), Byte(0), nullptr), 0);
    EXPECT_TRUE(host::svc::reviewedLogs().empty());
    EXPECT_TRUE(log.running());
    EXPECT_EQ(log.title(), "Wywołujący");
    EXPECT_EQ(linesOfKind(log.root(), 2), std::vector<std::string>{"FS-2/06/2026/1"});
    EXPECT_EQ(log.PodajPoziom(), 2);
}

class VatZDKwotyTest : public VatZDPozycjeTest {
protected:
    void SetUp() override {
        VatZDPozycjeTest::SetUp();
        // Position 1 of attachment 900: three rows at 23 %, one at 0 % and two more at 0 %.
        const char* wiersze[][4] = {{"1", "23", "100.00", "23.00"}, {"2", "23", "100.00", "23.00"},
                                    {"3", "23", "100.00", "23.00"}, {"4", "0", "50.00", "0.00"},
                                    {"5", "0", "50.00", "0.00"}};
        host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_NrFaktury) VALUES (900, 1, 'FS')");
        for (auto& w : wiersze)
            host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, "
                                 "PEV_FlagaVat, PEV_Netto, PEV_Vat) VALUES (900, 1, ?, ?, 1, ?, ?)",
                                 {std::string(w[0]), std::string(w[1]), std::string(w[2]), std::string(w[3])});
    }
    static std::vector<std::string> kolumna(bool vat) {
        std::vector<std::string> w;
        for (const auto& s : stawki(900, 1)) w.push_back((vat ? s.vat : s.netto).toString(2));
        return w;
    }
};

TEST_F(VatZDKwotyTest, NewTotalIsSpreadInProportionWithTheRestOnTheLastRow) {
    ASSERT_EQ(aktualizuj(900, 1, "23.00", 1, "300.00", "100.00", 0), 0);
    EXPECT_EQ(kolumna(false), (std::vector<std::string>{"33.33", "33.33", "33.34", "50.00", "50.00"}));
    ASSERT_EQ(aktualizuj(900, 1, "23", 1, "69.00", "70.00", 1), 0);
    EXPECT_EQ(kolumna(true), (std::vector<std::string>{"23.33", "23.33", "23.34", "0.00", "0.00"}));
}

TEST_F(VatZDKwotyTest, OldTotalOfZeroPutsTheNewTotalOnTheLastRow) {
    host::db::execRaw("UPDATE HYK.PodElemDokVat SET PEV_Netto = 0 WHERE PEV_StawkaPod = 23");
    ASSERT_EQ(aktualizuj(900, 1, "23.00", 1, "0.00", "90.00", 0), 0);
    EXPECT_EQ(kolumna(false), (std::vector<std::string>{"0.00", "0.00", "90.00", "50.00", "50.00"}));
}

TEST_F(VatZDKwotyTest, SingleRowTakesTheNewTotal) {
    host::db::execRaw("DELETE FROM HYK.PodElemDokVat WHERE PEV_Lp IN (2, 3)");
    ASSERT_EQ(aktualizuj(900, 1, "23.00", 1, "100.00", "87.65", 0), 0);
    EXPECT_EQ(kolumna(false)[0], "87.65");
}

// A rate the position does not have yet gets a new row numbered after the position's last one; the
// new total is the amount of the column edited, the other amount 0.
TEST_F(VatZDKwotyTest, MissingRowIsAddedWithTheNewTotalInTheEditedColumn) {
    for (Byte edytowana : {Byte(0), Byte(1)}) {
        SCOPED_TRACE(int(edytowana));
        host::db::execRaw("DELETE FROM HYK.PodElemDokVat WHERE PEV_StawkaPod = 8");
        ASSERT_EQ(aktualizuj(900, 1, "8.00", 1, "0.00", "12.34", edytowana), 0);
        const auto s = stawki(900, 1);
        ASSERT_EQ(s.size(), 6u);
        EXPECT_EQ(s.back().lp, 6);
        EXPECT_EQ(s.back().stawka, Decimal::of("8.00"));
        EXPECT_EQ(s.back().flaga, 1);
        EXPECT_EQ(s.back().netto.toString(2), edytowana == 0 ? "12.34" : "0.00");
        EXPECT_EQ(s.back().vat.toString(2), edytowana == 1 ? "12.34" : "0.00");
        EXPECT_EQ(s.back().odliczenia, 1);
        EXPECT_EQ(s.back().rodzaj, 0);
    }
}

TEST_F(VatZDKwotyTest, RefusalsChangeNothing) {
    const auto przed = kolumna(false);
    struct Przypadek {
        const char *stawka, *stara, *nowa;
        Byte kolumna;
        Short wynik;
        Long komunikat;
    };
    const Przypadek przypadki[] = {
        {"23.00", "300.00", "abc", 0, 1, 2862},
        {"23.00", "300", "100; DELETE FROM HYK.PodElemDokVat", 0, 1, 2862},
        {"23.00", "300.00", "100,5", 0, 1, 2862},
        {"23.00", "300.00", "100.005", 0, 1, 2862},
        {"23.00", "", "100.00", 0, 1, 2862},
        {"x", "300.00", "100.00", 0, 1, 2862},
        {"-5", "300.00", "100.00", 0, 1, 2862},
        {"23.00", "300.00", "100.00", 2, 1, 2862},
        {"0", "0.00", "10.00", 1, 1, 2862},  // VAT of a rate-0 group of several rows
        // Exponents: the host database converts none of them to DECIMAL, and none is a wrapped,
        // zero or fatal amount.
        {"23.00", "300.00", "1e-200", 0, 1, 2862},
        {"23.00", "300.00", "1e300", 0, 1, 2862},
        {"23.00", "300.00", "1e39", 0, 1, 2862},
        {"23.00", "300.00", "1e2", 0, 1, 2862},
        {"23.00", "3e2", "100.00", 0, 1, 2862},
        {"2.3e1", "300.00", "100.00", 0, 1, 2862},
        {"23.00", "300.00", "NaN", 0, 1, 2862},
        {"23.00", "300.00", "-inf", 0, 1, 2862},
        {"23.00", "300.00", "10000000000000.00", 0, 1, 2862},
    };
    for (const auto& p : przypadki) {
        host::svc::clearShownMessages();
        EXPECT_EQ(aktualizuj(900, 1, p.stawka, 1, p.stara, p.nowa, p.kolumna), p.wynik) << p.nowa;
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, p.komunikat);
        EXPECT_EQ(host::svc::lastShownMessage()->texts[0],
                  "Błąd podczas aktualizacji kwot załącznika VAT-ZD: Błędne kwoty");
    }
    EXPECT_EQ(kolumna(false), przed);
    EXPECT_EQ(kolumna(true), (std::vector<std::string>{"23.00", "23.00", "23.00", "0.00", "0.00"}));
    EXPECT_EQ(host::db::OTRANS().depth(), 0);
}

// Every statement is checked: a failing update of the third row of a group, or a failing insert
// of a missing rate row, gives 1012 and leaves every row as it was.
TEST_F(VatZDKwotyTest, FailedStatementRollsBackEveryRow) {
    struct Przypadek {
        const char* wyzwalacz;
        const char* stawka;
        const char* stara;
        Byte kolumna;
    };
    const Przypadek przypadki[] = {
        {"BEFORE UPDATE ON PodElemDokVat WHEN NEW.PEV_Lp = 3", "23.00", "300.00", 0},
        {"BEFORE INSERT ON PodElemDokVat", "8.00", "0.00", 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wyzwalacz);
        host::svc::clearShownMessages();
        host::db::execRaw(std::string("CREATE TRIGGER HYK.test_blad_kwoty ") + p.wyzwalacz +
                          " BEGIN SELECT RAISE(ABORT, 'odmowa testowa'); END");
        EXPECT_EQ(aktualizuj(900, 1, p.stawka, 1, p.stara, "100.00", p.kolumna), 1012);
        host::db::execRaw("DROP TRIGGER HYK.test_blad_kwoty");
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, 1012);
        EXPECT_EQ(host::svc::lastShownMessage()->texts[0], "PodElemDokVat");
        EXPECT_EQ(kolumna(false), (std::vector<std::string>{"100.00", "100.00", "100.00", "50.00", "50.00"}));
        EXPECT_EQ(kolumna(true), (std::vector<std::string>{"23.00", "23.00", "23.00", "0.00", "0.00"}));
        EXPECT_EQ(host::db::OTRANS().depth(), 0);
    }
}

TEST_F(VatZDKwotyTest, TransactionThatDoesNotStartGives4) {
    auto& t = host::db::OTRANS();
    ASSERT_NE(t.Start("zewnetrzna"), 0);
    ASSERT_NE(t.Start("wewnetrzna"), 0);
    t.Rollback();  // the outer level is left open but can no longer commit
    EXPECT_EQ(aktualizuj(900, 1, "23.00", 1, "300.00", "100.00", 0), 4);
    ASSERT_NE(host::svc::lastShownMessage(), nullptr);
    EXPECT_EQ(host::svc::lastShownMessage()->number, 2862);
    EXPECT_EQ(host::svc::lastShownMessage()->texts[0], "Błąd zakładania traksakcji");
    t.Rollback();
    EXPECT_EQ(kolumna(false)[0], "100.00");
}

}  // namespace
