#include "engine/vatcalc/StrukturaSprzedazy.h"

#include <gtest/gtest.h>

#include <thread>

#include "host/db/change_stamp.h"
#include "host/db/connection.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/services.h"
#include "host/test/harness.h"

using host::db::execParams;

namespace {

class StrukturaSprzedazyTest : public host::test::DbTest {
protected:
    Long numer_ = 0;

    // One sales line of the year's register: its structure class, flag and net.
    void linia(Byte struktura, Byte flaga, const char* netto, Short rok = 2020, Short miesiac = 6, Short typ = 2033,
               Short stan = 3) {
        const Long nr = ++numer_;
        execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_VatTyp, TRN_Stan) VALUES (?, 1, ?, 2, ?)",
                   {std::int64_t{typ}, std::int64_t{nr}, std::int64_t{stan}});
        execParams("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_Struktura, TRV_FlagaVat, "
                   "TRV_NettoR, TRV_Rozliczac, TRV_DeklRok, TRV_DeklMiesiac) VALUES (?, 1, ?, 1, ?, ?, ?, 1, ?, ?)",
                   {std::int64_t{typ}, std::int64_t{nr}, std::int64_t{struktura}, std::int64_t{flaga}, std::string(netto),
                    std::int64_t{rok}, std::int64_t{miesiac}});
    }

    double struktura(Short rok, Byte bezZaokraglen = 0) {
        return host::bind<StrukturaSprzedazySig>("STRUKTURASPRZEDAZY")(rok, bezZaokraglen);
    }
};

TEST_F(StrukturaSprzedazyTest, PercentageRoundsUpToTheNextWholePercent) {
    struct Przypadek {
        const char* opis;
        const char* zOdliczeniem;     // structure 0, flag 1
        const char* bezOdliczenia;    // structure 2
        double zaokraglona, bezZaokraglen;
    };
    const Przypadek przypadki[] = {
        {"76.01 up to 77", "7601.00", "2399.00", 77, 76.01},
        {"76.00 stays", "7600.00", "2400.00", 76, 76},
        {"a third", "1000.00", "2000.00", 34, 33.33},
        {"everything deductible", "500.00", "0.00", 100, 100},
        {"fraction below a hundredth still raises", "7600.01", "2399.99", 77, 76},
    };
    for (const auto& p : przypadki) {
        host::db::execRaw("DELETE FROM HYK.TraNag; DELETE FROM HYK.TraVat;");
        linia(0, 1, p.zOdliczeniem);
        linia(2, 1, p.bezOdliczenia);
        EXPECT_EQ(struktura(2020), p.zaokraglona) << p.opis;
        EXPECT_EQ(struktura(2020, 1), p.bezZaokraglen) << p.opis;
    }
}

TEST_F(StrukturaSprzedazyTest, YearWithoutLinesGivesAHundred) {
    linia(0, 1, "500.00", 2019);
    EXPECT_EQ(struktura(2020), 100);
    EXPECT_EQ(struktura(2020, 1), 100);
}

TEST_F(StrukturaSprzedazyTest, OnlyLinesOutsideTheStructureGiveZero) {
    linia(1, 1, "500.00");
    linia(1, 0, "300.00");
    EXPECT_EQ(struktura(2020), 0);
}

TEST_F(StrukturaSprzedazyTest, ExemptLinesAndFlagTwoCountAsTheyShould) {
    linia(0, 1, "600.00");
    linia(0, 2, "200.00");    // flag 2 counts in the numerator too
    linia(0, 0, "200.00");    // exempt: denominator only
    EXPECT_EQ(struktura(2020, 1), 80);
}

TEST_F(StrukturaSprzedazyTest, ExcludedTypesAndStatesDoNotCount) {
    linia(0, 1, "600.00");
    linia(2, 0, "400.00");
    linia(2, 0, "9000.00", 2020, 6, 2001);          // excluded type
    linia(2, 0, "9000.00", 2020, 6, 2033, 2);       // state 2
    linia(2, 0, "9000.00", 2020, 6, 2033, 6);       // state 6
    EXPECT_EQ(struktura(2020, 1), 60);
}

TEST_F(StrukturaSprzedazyTest, Year2004CountsFromMay) {
    linia(2, 0, "1000.00", 2004, 4);
    linia(0, 1, "300.00", 2004, 5);
    linia(2, 0, "100.00", 2004, 12);
    EXPECT_EQ(struktura(2004, 1), 75);
    EXPECT_NE(vat7::zapytanieStruktury(2004).find(" and trv_deklmiesiac>=5"), std::string::npos);
    EXPECT_EQ(vat7::zapytanieStruktury(2005).find("trv_deklmiesiac"), std::string::npos);
}

TEST_F(StrukturaSprzedazyTest, FailureIsToldApartFromAZeroStructure) {
    host::db::execRaw("DROP TABLE HYK.TraVat");
    EXPECT_EQ(struktura(2020), StrukturaSprzedazyBlad);
    EXPECT_EQ(host::svc::linesOfKind(host::OGE().SystemLog().root(), 4).size(), 1u);
}

TEST_F(StrukturaSprzedazyTest, RefusedProcedureIsAFailureToo) {
    host::svc::denyProcedure("StrukturaSprzedazy");
    EXPECT_EQ(struktura(2020), StrukturaSprzedazyBlad);
}

// A year's sums are kept between calls while the register does not change: any write to it in
// between (a line added, changed or deleted, a header changed, one of another connection, an
// uncommitted one of the caller's transaction) gives the register as it now stands.
TEST_F(StrukturaSprzedazyTest, YearIsReadAgainWhenTheRegisterMayHaveChanged) {
    linia(0, 1, "600.00");
    linia(2, 0, "400.00");
    EXPECT_EQ(struktura(2020, 1), 60);
    EXPECT_EQ(struktura(2020), 60);

    linia(0, 1, "1000.00");
    EXPECT_EQ(struktura(2020, 1), 80) << "a line added";
    {
        host::db::Transaction tx("struktura");
        linia(2, 0, "2000.00");
        EXPECT_EQ(struktura(2020, 1), 40) << "an uncommitted line of the caller";
        EXPECT_EQ(struktura(2020, 1), 40);
    }
    EXPECT_EQ(struktura(2020, 1), 80) << "the line rolled back";
    EXPECT_EQ(struktura(2020, 1), 80);

    std::thread([&] {
        linia(2, 0, "1000.00");
        host::db::closeThreadConnection();
    }).join();
    EXPECT_EQ(struktura(2020, 1), 53.33) << "a line of another connection";
    execParams("UPDATE HYK.TraNag SET TRN_Stan = 2 WHERE TRN_GIDNumer = ?", {std::int64_t{numer_}});
    EXPECT_EQ(struktura(2020, 1), 80) << "a header changed";
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_NettoR = 1600 WHERE TRV_NettoR = 600");
    EXPECT_EQ(struktura(2020, 1), 86.67) << "a line changed";
    host::db::execRaw("DELETE FROM HYK.TraVat WHERE TRV_NettoR = 1000 AND TRV_Struktura = 0");
    EXPECT_EQ(struktura(2020, 1), 80) << "a line deleted";

    // A write to a table the sums are not read from (a declaration saved), or a document of the
    // next year, keeps them; a line moved into the year from the next does not.
    const std::string zapytanie = vat7::zapytanieStruktury(2020);
    const auto rok = host::db::MonthRange::year(2020);
    const auto stan = host::db::changeStamp(zapytanie, rok);
    ASSERT_TRUE(stan);
    EXPECT_TRUE(stan->counted);
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDNumer, PON_Rok) VALUES (2768, 900001, 2021)");
    linia(2, 0, "500.00", 2021, 1);
    EXPECT_EQ(host::db::changeStamp(zapytanie, rok), stan);
    EXPECT_EQ(struktura(2020, 1), 80);
    execParams("UPDATE HYK.TraVat SET TRV_DeklRok = 2020 WHERE TRV_GIDNumer = ?", {std::int64_t{numer_}});
    EXPECT_EQ(struktura(2020, 1), 64) << "a line moved into the year";
}

TEST(ProcentStruktury, MissingAndZeroSumsCountAsOne) {
    using vat7::procentStruktury;
    EXPECT_EQ(procentStruktury(std::nullopt, std::nullopt), Decimal(100));
    EXPECT_EQ(procentStruktury(Decimal(0), Decimal(0)), Decimal(0));
    EXPECT_EQ(procentStruktury(Decimal(5), Decimal(0)), Decimal(500));
    EXPECT_EQ(procentStruktury(Decimal(2), Decimal(3)).toString(), "66.66667");
}

class WskaznikStrukturyTest : public host::test::DbTest {
protected:
    void wiersz(Long lp, const char* wartosc) {
        execParams("INSERT INTO HYK.Konfig (Kon_Numer, Kon_Lp, Kon_Wartosc) VALUES (20110, ?, ?)",
                   {std::int64_t{lp}, std::string(wartosc)});
    }
    Short wskaznik(Short rok, Short m, Byte kwartalny, Byte& wynik) {
        return host::bind<Vat7WskaznikStrSprzedazySig>("VAT7_WSKAZNIKSTRSPRZEDAZY")(rok, m, kwartalny, wynik);
    }
};

TEST_F(WskaznikStrukturyTest, FirstRowOnOrAfterThePeriodStart) {
    // 1 April 2021 is day 11413 counted from 1 January 1990.
    EXPECT_EQ(host::dayNumber(2021, 4, 1) - host::DayOf1990, 11413);
    EXPECT_NE(vat7::zapytanieWskaznika(2021, 2, 1).find("Kon_Lp >= 11413 "), std::string::npos);
    wiersz(11412, "1");
    wiersz(11413, "2");
    wiersz(11600, "3");
    struct Przypadek { Short m; Byte kwartalny; Byte oczekiwany; };
    const Przypadek przypadki[] = {{2, 1, 2}, {4, 0, 2}, {3, 0, 1}, {1, 1, 1}, {5, 0, 3}};
    for (const auto& p : przypadki) {
        Byte wynik = 99;
        EXPECT_EQ(wskaznik(2021, p.m, p.kwartalny, wynik), 0);
        EXPECT_EQ(wynik, p.oczekiwany) << p.m << " " << int(p.kwartalny);
    }
}

TEST_F(WskaznikStrukturyTest, NoRowGivesZero) {
    wiersz(100, "1");
    Byte wynik = 99;
    EXPECT_EQ(wskaznik(2021, 2, 1, wynik), 0);
    EXPECT_EQ(wynik, 0);
}

TEST_F(WskaznikStrukturyTest, QueryErrorGivesMinusOneAndLeavesTheCallersTransaction) {
    host::db::execRaw("DROP TABLE HYK.Konfig");
    host::db::Transaction tx("Deklaracja");
    ASSERT_TRUE(tx.begun());
    Byte wynik = 99;
    EXPECT_EQ(wskaznik(2021, 2, 1, wynik), -1);
    EXPECT_EQ(wynik, 0);
    EXPECT_NE(host::db::OTRANS().Aktywna(), 0);
    EXPECT_TRUE(tx.commit());
}

}  // namespace
