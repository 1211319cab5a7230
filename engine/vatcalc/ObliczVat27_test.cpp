#include "engine/vatcalc/ObliczVat27.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "host/db/connection.h"
#include "host/db/tsql_adapter.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/test/harness.h"

using host::Queue;
using host::db::execRaw;

namespace {

using Sig = Short(Short, Short, Queue<QTTRANSVAT27>&, Queue<QTTRANSVAT27>&, Byte, Byte);
const auto obliczVat27 = host::bind<Sig>("OBLICZ_VAT27");

// One VAT line of a reverse-charge supply and its split into the declaration period.
struct Line {
    Long doc = 1;
    Long address = 1;       // TrV_KnANumer
    const char* net = "0";
    Byte kind = 1;          // TSV_RodzajZakupu
    int day = 10;           // document date in June 2024
    Short month = 6;        // TSV_DeklMiesiac
    Short year = 2024;
    Byte correction = 0;    // TrV_KorektaDanych
    const char* rate = "0";
    Byte flag = 2;
    Byte expo = 20;
    Byte settle = 1;        // TSV_RozliczacP
    Short trnTyp = 3;
    Short docType = 2033;
    Short stan = 3;
};

class Vat27Test : public host::test::DbTest {
protected:
    int lines_ = 0;

    static void address(Long numer, Long card, const char* nip, const char* nazwa1, const char* nazwa2 = "",
                        const char* nazwa3 = "", Short cardType = 32) {
        execRaw(fmt::format("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDNumer, KNA_KntTyp, KNA_KntNumer, "
                            "KNA_KnAPierwotny, KNA_NipPrefiks, KNA_NipE, KNA_Nip, KNA_Nazwa1, KNA_Nazwa2, KNA_Nazwa3) "
                            "VALUES (864, {0}, {6}, {1}, {0}, 'PL', '{2}', '{2}', '{3}', '{4}', '{5}')",
                            numer, card, nip, nazwa1, nazwa2, nazwa3, cardType));
    }
    void line(const Line& l) {
        execRaw(fmt::format("INSERT OR IGNORE INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer, TRN_TrNTyp, TRN_Stan, "
                            "TRN_Data2) VALUES ({}, {}, {}, {}, {})",
                            l.docType, l.doc, l.trnTyp, l.stan, host::dayNumber(2024, 6, l.day)));
        int lp = ++lines_;
        execRaw(fmt::format("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, "
                            "TRV_FlagaVat, TRV_ExpoNorm, TRV_KnANumer, TRV_KorektaDanych, TRV_NettoR) VALUES ({}, {}, "
                            "{}, {}, {}, {}, {}, {}, {})",
                            l.docType, l.doc, lp, l.rate, l.flag, l.expo, l.address, l.correction, l.net));
        execRaw(fmt::format("INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_DeklRok, "
                            "TSV_DeklMiesiac, TSV_RodzajZakupu, TSV_NettoR, TSV_RozliczacP) VALUES ({}, {}, {}, 1, {}, "
                            "{}, {}, {}, {})",
                            l.docType, l.doc, lp, l.year, l.month, l.kind, l.net, l.settle));
    }
};

using Row = std::tuple<Long, std::string, std::string, std::string, std::string>;
using Rows = std::vector<Row>;
Rows rowsOf(const Queue<QTTRANSVAT27>& q) {
    Rows v;
    for (const auto& r : q) v.emplace_back(r.KntNumer, r.Kraj, r.Nip, r.Nazwa, r.Wartosc.toString());
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(Vat27Test, OnlyServicesGiveOneServicesRow) {
    address(1, 7, "1111111111", "Usługi", "Sp.", "z o.o.");
    address(2, 8, "2222222222", "Inny");
    line({.doc = 1, .address = 1, .net = "100.01", .kind = 5});
    line({.doc = 1, .address = 1, .net = "0.99", .kind = 5});
    line({.doc = 2, .address = 2, .net = "50", .kind = 3});  // a kind that counts in neither
    Queue<QTTRANSVAT27> g, s;
    ASSERT_EQ(obliczVat27(2024, 6, g, s, 0, 2), 1);
    EXPECT_TRUE(g.empty());
    EXPECT_EQ(rowsOf(s), (Rows{{7, "PL", "1111111111", "Usługi Sp. z o.o.", "101.00"}}));
    EXPECT_EQ(s[0].Jest, 0);
    EXPECT_EQ(s[0].ZmianaDanych, 0);
    EXPECT_TRUE(s[0].WartoscBylo.isZero());
}

TEST_F(Vat27Test, RowCarriesTheDataOfTheLatestDocument) {
    address(1, 7, "1111111111", "Stara", "Nazwa");
    address(2, 7, "2222222222", "Nowa");
    address(3, 7, "3333333333", "Poprawiona");
    line({.doc = 5, .address = 1, .net = "10", .day = 10});
    line({.doc = 3, .address = 2, .net = "20", .day = 20});  // latest date
    line({.doc = 2, .address = 1, .net = "40", .day = 20});  // same date, lower number
    line({.doc = 4, .address = 3, .net = "80", .day = 25, .correction = 1});  // a data correction counts, names nothing
    Queue<QTTRANSVAT27> g, s;
    ASSERT_EQ(obliczVat27(2024, 6, g, s, 0, 2), 1);
    EXPECT_EQ(rowsOf(g), (Rows{{7, "PL", "2222222222", "Nowa", "150.00"}}));
    EXPECT_TRUE(s.empty());
}

TEST_F(Vat27Test, TwoAddressesOnTheLatestDocumentGiveARowEach) {
    address(1, 7, "1111111111", "Pierwszy");
    address(2, 7, "1111111111", "Drugi");
    line({.doc = 1, .address = 1, .net = "10"});
    line({.doc = 1, .address = 2, .net = "5"});
    Queue<QTTRANSVAT27> g, s;
    ASSERT_EQ(obliczVat27(2024, 6, g, s, 0, 2), 1);
    EXPECT_EQ(rowsOf(g), (Rows{{7, "PL", "1111111111", "Drugi", "15.00"}, {7, "PL", "1111111111", "Pierwszy", "15.00"}}));
}

TEST_F(Vat27Test, LinesOutsideTheRulesAreNotCounted) {
    address(1, 7, "1111111111", "Liczony");
    address(9, 9, "9999999999", "Adres bez karty", "", "", 0);
    line({.doc = 1, .net = "1"});
    int doc = 100;
    const Line outside[] = {
        {.rate = "23"}, {.flag = 1}, {.expo = 6},  {.settle = 0},   {.trnTyp = 2},
        {.docType = 1521}, {.stan = 2}, {.month = 5}, {.year = 2023}, {.address = 9},  // an address of no card
    };
    for (Line l : outside) {
        l.doc = ++doc;
        l.net = "1000";
        line(l);
    }
    Queue<QTTRANSVAT27> g, s;
    ASSERT_EQ(obliczVat27(2024, 6, g, s, 0, 2), 1);
    EXPECT_EQ(rowsOf(g), (Rows{{7, "PL", "1111111111", "Liczony", "1.00"}}));
}

// A missing name part is empty text, never NULL: the name columns refuse NULL, so the joined name
// keeps its other parts instead of turning NULL as a joined NULL would.
TEST_F(Vat27Test, MissingNamePartsJoinAsEmptyText) {
    EXPECT_THROW(execRaw("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDNumer, KNA_KntTyp, KNA_KntNumer, KNA_Nazwa1, "
                         "KNA_Nazwa2) VALUES (864, 99, 32, 99, 'Bez', NULL)"),
                 host::db::DbError);
    execRaw("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDNumer, KNA_KntTyp, KNA_KntNumer, KNA_KnAPierwotny, "
            "KNA_NipPrefiks, KNA_NipE, KNA_Nazwa3) VALUES (864, 1, 32, 7, 1, 'PL', '1111111111', 'Trzecia')");
    line({.doc = 1, .net = "12.34"});
    Queue<QTTRANSVAT27> g, s;
    ASSERT_EQ(obliczVat27(2024, 6, g, s, 0, 2), 1);
    ASSERT_EQ(g.records(), 1u);
    EXPECT_EQ(g[0].Nazwa, "  Trzecia");
    EXPECT_EQ(g[0].Wartosc.toString(), "12.34");
}

TEST_F(Vat27Test, QuarterReadsItsThreeMonthsAlsoIn2004) {
    address(1, 7, "1111111111", "Kwartalny");
    for (Short year : {2004, 2024}) {
        line({.doc = year * 10 + 1, .net = "1", .month = 4, .year = year});
        line({.doc = year * 10 + 2, .net = "10", .month = 6, .year = year});
        line({.doc = year * 10 + 3, .net = "100", .month = 7, .year = year});
    }
    for (Short year : {2004, 2024}) {
        Queue<QTTRANSVAT27> g, s;
        ASSERT_EQ(obliczVat27(year, 2, g, s, 1, 2), 1);
        ASSERT_EQ(g.records(), 1u);
        EXPECT_EQ(g[0].Wartosc.toString(), "11.00") << year;
    }
}

TEST_F(Vat27Test, QueryTextHasNoOuterBlanksAndTheVersionIsNotRead) {
    std::string t = vatcalc::vat27QueryText(2024, 6, 0);
    EXPECT_EQ(t.rfind("WITH linie AS MATERIALIZED (SELECT ", 0), 0u);
    EXPECT_NE(t.find("SELECT ka.KNA_NIPPrefiks, ka.KNA_NIPE, ka.KNA_Nazwa1 + ' ' + ka.KNA_Nazwa2 + ' ' + "
                     "ka.KNA_Nazwa3, s.suma, 0, ka.KnA_KntNumer, s.Rodzaj "),
              std::string::npos);
    EXPECT_NE(t.back(), ' ');

    address(1, 7, "1111111111", "Wersja");
    line({.net = "3"});
    for (Byte version : {0, 2, 3, 99}) {
        Queue<QTTRANSVAT27> g, s;
        ASSERT_EQ(obliczVat27(2024, 6, g, s, 0, version), 1);
        EXPECT_EQ(rowsOf(g), (Rows{{7, "PL", "1111111111", "Wersja", "3.00"}}));
    }
}

TEST_F(Vat27Test, FailedGoodsQueryLeavesTheServicesQueueAsGiven) {
    execRaw("DROP TABLE HYK.TraSVat");
    Queue<QTTRANSVAT27> g, s;
    g.add();
    s.add();
    EXPECT_EQ(obliczVat27(2024, 6, g, s, 0, 2), 0);
    EXPECT_TRUE(g.empty());
    EXPECT_EQ(s.records(), 1u);
    EXPECT_EQ(host::ERRORCODE(), host::ErrFileSystem);
}

// The test database has no planner statistics, as a database the host never analysed: each level
// must still start from the period's lines (searched by the period key as its outermost loop) and
// reach every other table by its key. Starting from the card key and searching the period's lines
// for every address made the computation grow with addresses times lines.
TEST_F(Vat27Test, EveryLevelStartsFromThePeriodsLinesAndFollowsKeys) {
    struct Case {
        Short okres;
        Byte kwartalnie;
    };
    for (const Case& c : {Case{6, 0}, Case{2, 1}}) {
        std::string plan;
        std::map<Long, int> loops;  // loops seen so far under each parent of the plan
        for (const auto& a : host::db::adaptTsql(vatcalc::vat27QueryText(2024, c.okres, c.kwartalnie))) {
            host::db::Statement st("EXPLAIN QUERY PLAN " + a.sql);
            while (st.step()) {
                SCOPED_TRACE(a.sql);
                const Long parent = Long(host::valueInt(st.column(1)));
                const std::string detail = host::valueText(st.column(3));
                plan += detail + "\n";
                const bool loop = detail.rfind("SEARCH ", 0) == 0 || detail.rfind("SCAN ", 0) == 0;
                if (!loop) continue;
                const int nth = loops[parent]++;
                if (detail.find("TSV_KeyDekl") != std::string::npos) {
                    EXPECT_EQ(nth, 0) << "the period's lines searched inside a loop: " << detail;
                }
                // Only the period's lines read once and the few rows of the steps over them are
                // scanned, never a table.
                if (detail.rfind("SCAN ", 0) == 0) {
                    const bool step = detail == "SCAN linie" || detail == "SCAN l" || detail == "SCAN td" || detail == "SCAN d" ||
                                      detail == "SCAN s" || detail.rfind("SCAN linie USING", 0) == 0;
                    EXPECT_TRUE(step) << "a table scanned: " << detail;
                }
                if (detail.find(" tv") != std::string::npos) {
                    EXPECT_NE(detail.find("TRV_GIDNumer=?"), std::string::npos) << "lines not found by key: " << detail;
                }
            }
        }
        EXPECT_EQ(plan.find("KNA_KeyKnt"), std::string::npos) << plan;
        // The period's lines are read once.
        const auto dekl = plan.find("TSV_KeyDekl");
        EXPECT_NE(dekl, std::string::npos) << plan;
        EXPECT_EQ(plan.find("TSV_KeyDekl", dekl + 1), std::string::npos) << plan;
    }
}

}  // namespace

