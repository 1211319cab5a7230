// The database procedures of the VAT-UE computations: their contract (arguments, result columns)
// and their agreement with the SQL path on the same register.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/vatcalc/ObliczVatUE.h"
#include "host/db/connection.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/test/harness.h"

using host::Queue;
using host::db::execRaw;

namespace {

using Sig1 = Short(Short, Short, Queue<QTTRANSAKCJE>&, Queue<QTTRANSAKCJE>&, Queue<QTTRANSAKCJE>&, Byte, Byte);
using Sig2 = Short(Short, Short, Queue<QTTRANSAKCJE2>&, Queue<QTTRANSAKCJE2>&, Queue<QTTRANSAKCJE2>&, Byte, Byte);
using Sig3 = Short(Short, Short, Queue<QTTRANSAKCJE3B>&, Queue<QTTRANSAKCJE3B>&, Queue<QTTRANSAKCJE3B>&, Byte, Byte);
const auto obliczVatUE = host::bind<Sig1>("OBLICZ_VATUE");
const auto obliczVatUE201520 = host::bind<Sig2>("OBLICZ_VATUE_201520");
const auto obliczVatUE201601 = host::bind<Sig3>("OBLICZ_VATUE_201601");

class KsiObliczVatUETest : public host::test::DbTest {
protected:
    int lines_ = 0;

    void card(Long numer, const char* akronim) {
        execRaw(fmt::format("INSERT INTO HYK.KntKarty (KNT_GIDTyp, KNT_GIDNumer, KNT_Akronim) VALUES (32, {}, '{}')",
                            numer, akronim));
    }
    void address(Long numer, const char* prefix, const char* nip, Long card, Long primary, const char* akronim = "") {
        execRaw(fmt::format("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDNumer, KNA_KntTyp, KNA_KntNumer, "
                            "KNA_KnAPierwotny, KNA_NipPrefiks, KNA_NipE, KNA_Akronim) VALUES (864, {}, 32, {}, {}, "
                            "'{}', '{}', '{}')",
                            numer, card, primary, prefix, nip, akronim));
    }
    // A trade document (or a customs one for types 3379...) with one VAT line.
    void line(Long doc, Long address, Byte expo, const char* net, Byte kind, Short month, Short docType = 2033,
              Short trnTyp = 1, Byte posted = 1) {
        if (docType >= 3376 && docType <= 3387)
            execRaw(fmt::format("INSERT OR IGNORE INTO HYK.SadNag (SAN_GIDTyp, SAN_GIDNumer, SAN_Stan, SAN_KNATyp, "
                                "SAN_KNANumer, SAN_Zaksiegowano) VALUES ({}, {}, 3, 864, {}, {})",
                                docType, doc, address, posted));
        else
            execRaw(fmt::format("INSERT OR IGNORE INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer, TRN_TrNTyp, TRN_Stan, "
                                "TRN_KnATyp, TRN_KnANumer, TRN_Zaksiegowano) VALUES ({}, {}, {}, 3, 864, {}, {})",
                                docType, doc, trnTyp, address, posted));
        execRaw(fmt::format("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp, TRV_ExpoNorm, TRV_NettoR, "
                            "TRV_RodzajZakupu, TRV_DeklRok, TRV_DeklMiesiac, TRV_RozliczacP) VALUES ({}, {}, {}, {}, "
                            "{}, {}, 2024, {}, 1)",
                            docType, doc, ++lines_, expo, net, kind, month));
    }
    static void truncation(bool on) {
        execRaw(fmt::format("INSERT OR REPLACE INTO HYK.UstawieniaUzytkownika (USU_ID, USU_OpeNumer, USU_Klucz, "
                            "USU_Nazwa, USU_Wartosc) VALUES (1, 0, 'Grupa_konfiguracji', 'ObcinanieKwotVATUE', '{}')",
                            on ? 1 : 0));
    }

    // A register that exercises every rule of the selection.
    void registerOfEveryRule() {
        card(10, "NIEMIEC");
        card(20, "AUSTRIAK");
        address(1, "DE", "111", 10, 1, "DE-stary");
        address(2, "DE", "111", 10, 1, "DE-nowy");   // the same contractor after an address change
        address(3, "AT", "222", 20, 3);
        address(4, "AT", "222", 21, 4);              // another card under the same VAT number
        address(5, "FR", "333", 30, 5);              // no card
        line(1, 1, 6, "100.40", 1, 5);
        line(2, 2, 6, "200.35", 5, 5);
        line(2, 2, 8, "12.50", 1, 5);                // triangular
        line(3, 1, 6, "7.00", 2, 5);                 // purchase kind 2: no supply
        line(4, 1, 16, "40.99", 8, 5);               // a service
        line(5, 3, 10, "1000.49", 1, 5);             // acquisitions
        line(6, 4, 12, "10.01", 1, 5);
        line(6, 4, 10, "0.50", 1, 5);
        line(7, 3, 6, "-3.50", 1, 6);                // another month of the quarter
        line(8, 5, 6, "55.55", 1, 4, 3379);          // customs
        line(9, 5, 6, "99.99", 1, 5, 2033, 2);       // transaction type 2: no supply
        line(9, 5, 11, "88.88", 1, 5, 2033, 2);      // ... but an acquisition
        line(10, 1, 6, "1000.00", 1, 5, 2033, 1, 0); // not posted
        line(11, 3, 6, "5.00", 1, 5);                // nets to zero with the next
        line(11, 3, 6, "-5.00", 1, 5);
    }
};

using Key = std::tuple<std::string, std::string, Long>;
using Sums = std::map<Key, std::string>;

template <class Row>
Sums sumsOf(const Queue<Row>& q) {
    Sums s;
    for (const auto& r : q) {
        auto [it, fresh] = s.emplace(Key{r.Kraj, r.Nip, r.Trojstronne}, r.Wartosc.toString());
        EXPECT_TRUE(fresh) << "two rows of " << r.Kraj << r.Nip;
    }
    return s;
}

// The rows per address of KsiObliczVatUE_2 added up per prefix, number and flag, then brought to
// whole units as the SQL path does.
Sums wholeSumsOf(const Queue<QTTRANSAKCJE3B>& q, bool truncate) {
    std::map<Key, Decimal> exact;
    for (const auto& r : q) exact[Key{r.Kraj, r.Nip, r.Trojstronne}] += r.Wartosc;
    Sums s;
    for (auto& [k, v] : exact)
        if (!v.isZero()) s[k] = (truncate ? v.truncate(0) : v.round(0)).rescale(2).toString();
    return s;
}

TEST_F(KsiObliczVatUETest, ProcedurePathAgreesWithTheSqlPath) {
    registerOfEveryRule();
    struct Case {
        Short period;
        Byte quarterly;
        bool truncate;
        Long company;
    };
    const Case cases[] = {{5, 0, false, 1}, {5, 0, true, 1},      {2, 1, false, 1},
                          {2, 1, true, 1},  {5, 0, false, 110339}, {2, 1, true, 110339}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("period {} quarterly {} truncate {} company {}", c.period, c.quarterly, c.truncate,
                                 c.company));
        truncation(c.truncate);
        host::Grupa_konfiguracji().IdentyfikatorFirmy = c.company;
        Queue<QTTRANSAKCJE2> sd, sn, su, pd, pn, pu;
        ASSERT_EQ(obliczVatUE201520(2024, c.period, sd, sn, su, c.quarterly, 3), 1);
        ASSERT_EQ(obliczVatUE201520(2024, c.period, pd, pn, pu, c.quarterly, 4), 1);
        Queue<QTTRANSAKCJE3B> ad, an, au;
        ASSERT_EQ(obliczVatUE201601(2024, c.period, ad, an, au, c.quarterly, 6), 1);
        EXPECT_FALSE(sd.empty());
        EXPECT_FALSE(sn.empty());
        EXPECT_FALSE(su.empty());
        EXPECT_EQ(sumsOf(pd), sumsOf(sd));
        EXPECT_EQ(sumsOf(pn), sumsOf(sn));
        EXPECT_EQ(sumsOf(pu), sumsOf(su));
        EXPECT_EQ(wholeSumsOf(ad, c.truncate), sumsOf(sd));
        EXPECT_EQ(wholeSumsOf(an, c.truncate), sumsOf(sn));
        EXPECT_EQ(wholeSumsOf(au, c.truncate), sumsOf(su));
        // The register statement of the older versions gives the procedure's rows too; version 1
        // has no services and, in a quarter, counts supplies of every purchase kind (its own case
        // in ObliczVatUE_test.cpp), so its quarterly supplies are not the procedure's.
        Queue<QTTRANSAKCJE> d1, n1, u1, d2, n2, u2;
        ASSERT_EQ(obliczVatUE(2024, c.period, d2, n2, u2, c.quarterly, 2), 1);
        ASSERT_EQ(obliczVatUE(2024, c.period, d1, n1, u1, c.quarterly, 1), 1);
        EXPECT_EQ(sumsOf(d2), sumsOf(pd));
        EXPECT_EQ(sumsOf(n2), sumsOf(pn));
        EXPECT_EQ(sumsOf(u2), sumsOf(pu));
        if (!c.quarterly) {
            EXPECT_EQ(sumsOf(d1), sumsOf(pd));
        }
        EXPECT_EQ(sumsOf(n1), sumsOf(pn));
        EXPECT_TRUE(u1.empty());
    }
}

// Whole units beyond 2^31 and cents that cancel, on both paths alike.
TEST_F(KsiObliczVatUETest, WholeUnitsAreSixtyFourBitAndExactOnBothPaths) {
    address(1, "DE", "111", 10, 1);
    line(1, 1, 6, "3000000000.99", 1, 5);
    line(2, 1, 6, "0.10", 1, 5);
    line(3, 1, 6, "0.20", 1, 5);
    line(4, 1, 6, "-0.30", 1, 5);
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "truncated" : "rounded");
        truncation(on);
        Queue<QTTRANSAKCJE2> sd, sn, su, pd, pn, pu;
        ASSERT_EQ(obliczVatUE201520(2024, 5, sd, sn, su, 0, 3), 1);
        ASSERT_EQ(obliczVatUE201520(2024, 5, pd, pn, pu, 0, 4), 1);
        const std::string whole = on ? "3000000000.00" : "3000000001.00";
        EXPECT_EQ(sumsOf(sd), (Sums{{Key{"DE", "111", 0}, whole}}));
        EXPECT_EQ(sumsOf(pd), sumsOf(sd));
        Queue<QTTRANSAKCJE3B> ad, an, au;
        ASSERT_EQ(obliczVatUE201601(2024, 5, ad, an, au, 0, 6), 1);
        ASSERT_EQ(ad.records(), 1u);
        EXPECT_EQ(ad[0].Wartosc.toString(), "3000000000.99");
    }
}

TEST_F(KsiObliczVatUETest, ResultColumnsOfKsiObliczVatUE) {
    registerOfEveryRule();
    std::vector<std::vector<host::Value>> rows;
    std::vector<std::string> columns;
    ASSERT_EQ(host::db::runSql("exec HYK.KsiObliczVatUE 2024, 5, 4, 0, 0, 0, 0",
                               [&](const std::vector<host::Value>& r) { rows.push_back(r); }, &columns),
              0);
    EXPECT_EQ(columns.size(), 6u);
    std::vector<std::string> got;
    for (auto& r : rows)
        got.push_back(fmt::format("{} {} {} {} {} {}", host::valueText(r[0]), host::valueText(r[1]),
                                  host::valueText(r[2]), host::valueInt(r[3]), host::valueInt(r[4]),
                                  host::valueInt(r[5])));
    // Kinds in the order 1, 2, 3; two cards under one VAT number give one row with the lower card.
    EXPECT_EQ(got, (std::vector<std::string>{"DE 111 1301 0 10 1", "DE 111 13 1 10 1", "AT 222 1001 0 20 2",
                                             "AT 222 10 1 21 2", "FR 333 89 0 30 2", "DE 111 41 0 10 3"}));
}

TEST_F(KsiObliczVatUETest, ResultColumnsOfKsiObliczVatUE2) {
    registerOfEveryRule();
    std::vector<std::string> got;
    std::vector<std::string> columns;
    ASSERT_EQ(host::db::runSql("exec HYK.KsiObliczVatUE_2 2024, 5, 6, 0, 0, 0, 1",
                               [&](const std::vector<host::Value>& r) {
                                   got.push_back(fmt::format("{} {} {} {} {} {} {} {} {}", host::valueText(r[0]),
                                                             host::valueText(r[1]), host::valueText(r[2]),
                                                             host::valueInt(r[3]), host::valueInt(r[4]),
                                                             host::valueInt(r[5]), host::valueInt(r[6]),
                                                             host::valueInt(r[7]), host::valueText(r[8])));
                               },
                               &columns),
              0);
    EXPECT_EQ(columns.size(), 9u);
    // Posted only: document 10 is left out. One row per document address, cents kept; the card's
    // acronym, else the address's.
    EXPECT_EQ(got, (std::vector<std::string>{"DE 111 100.40 0 10 1 1 1 NIEMIEC", "DE 111 200.35 0 10 1 1 2 NIEMIEC",
                                             "DE 111 12.50 1 10 1 1 2 NIEMIEC", "AT 222 1000.49 0 20 2 3 3 AUSTRIAK",
                                             "AT 222 0.50 0 21 2 4 4 ", "AT 222 10.01 1 21 2 4 4 ",
                                             "FR 333 88.88 0 30 2 5 5 ", "DE 111 40.99 0 10 3 1 1 NIEMIEC"}));
}

TEST_F(KsiObliczVatUETest, BadArgumentsAreAnErrorNotAnEmptyResult) {
    for (const char* call : {"exec HYK.KsiObliczVatUE 2024, 5, 4, 0, 0, 0", "exec HYK.KsiObliczVatUE_2 2024, 'x', 6, 0, 0, 0, 0",
                             "exec HYK.KsiObliczVatUE 2024, 13, 4, 0, 0, 0, 0", "exec HYK.KsiObliczVatUE 2024, 5, 4, 1, 0, 0, 0"}) {
        bool anyRow = false;
        EXPECT_NE(host::db::runSql(call, [&](const std::vector<host::Value>&) { anyRow = true; }), 0) << call;
        EXPECT_FALSE(anyRow);
        EXPECT_NE(host::FERROR().find("KsiObliczVatUE"), std::string::npos) << host::FERROR();
    }
}

TEST_F(KsiObliczVatUETest, FailingSelectionIsAnError) {
    execRaw("DROP TABLE HYK.SadNag");
    EXPECT_NE(host::db::runSql("exec HYK.KsiObliczVatUE 2024, 5, 4, 0, 0, 0, 0"), 0);
    Queue<QTTRANSAKCJE3B> d, n, u;
    EXPECT_EQ(obliczVatUE201601(2024, 5, d, n, u, 0, 6), 0);
}

}  // namespace
