#include "engine/vatlist/ObliczVat27Grp.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "host/db/connection.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/test/harness.h"

namespace vatlist {

using host::Queue;
using host::db::execRaw;

namespace {

using SigGrp = Short(Short, Short, Queue<QTTRANSVAT27B>&, Queue<QTTRANSVAT27B>&, Byte, Byte);
const auto obliczVat27Grp = host::bind<SigGrp>("OBLICZ_VAT27_GRP");

struct LineGrp {
    Long doc = 1;
    Long address = 1;
    const char* net = "0";
    Byte kind = 1;        // TSV_RodzajZakupu
    int day = 10;         // document date in June 2024
    Byte correction = 0;  // TrV_KorektaDanych
    const char* rate = "0";
};

class Vat27GrpTest : public host::test::DbTest {
protected:
    int lines_ = 0;

    // An address of a card: number, card, primary address, NIP, name. KNA_NIPE differs from
    // KNA_NIP so that a test sees which one the row carries.
    static void address(Long numer, Long card, Long primary, const char* nip, const char* nazwa1,
                        const char* nazwa2 = "") {
        execRaw(fmt::format("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDNumer, KNA_KntTyp, KNA_KntNumer, "
                            "KNA_KnAPierwotny, KNA_NipPrefiks, KNA_Nip, KNA_NipE, KNA_Nazwa1, KNA_Nazwa2) VALUES "
                            "(864, {}, 32, {}, {}, 'PL', '{}', 'E{}', '{}', '{}')",
                            numer, card, primary, nip, nip, nazwa1, nazwa2));
    }
    void line(const LineGrp& l) {
        execRaw(fmt::format("INSERT OR IGNORE INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer, TRN_TrNTyp, TRN_Stan, "
                            "TRN_Data2) VALUES (2033, {}, 3, 3, {})",
                            l.doc, host::dayNumber(2024, 6, l.day)));
        int lp = ++lines_;
        execRaw(fmt::format("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, "
                            "TRV_FlagaVat, TRV_ExpoNorm, TRV_KnANumer, TRV_KorektaDanych, TRV_NettoR) VALUES (2033, "
                            "{}, {}, {}, 2, 20, {}, {}, {})",
                            l.doc, lp, l.rate, l.address, l.correction, l.net));
        execRaw(fmt::format("INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_DeklRok, "
                            "TSV_DeklMiesiac, TSV_RodzajZakupu, TSV_NettoR, TSV_RozliczacP) VALUES (2033, {}, {}, 1, "
                            "2024, 6, {}, {}, 1)",
                            l.doc, lp, l.kind, l.net));
    }
};

// Card, primary address, address, NIP, name, amount, mark.
using RowGrp = std::tuple<Long, Long, Long, std::string, std::string, std::string, int>;
using RowsGrp = std::vector<RowGrp>;
RowsGrp rowsOfGrp(const Queue<QTTRANSVAT27B>& q) {
    RowsGrp v;
    for (const auto& r : q)
        v.emplace_back(r.KntNumer, r.KnaPierwotny, r.KnaNumer, r.Nip, r.Nazwa, r.Wartosc.toString(), r.ZmianaDanych);
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(Vat27GrpTest, SameNipUnderTwoNamesMarksTheCardOfTheLatestName) {
    address(1, 10, 1, "5555555555", "Alfa");
    address(2, 20, 2, "5555555555", "Beta", "SA");
    line({.doc = 1, .address = 1, .net = "10", .day = 5});
    line({.doc = 2, .address = 2, .net = "20", .day = 15});
    Queue<QTTRANSVAT27B> g, s;
    ASSERT_EQ(obliczVat27Grp(2024, 6, g, s, 0, 2), 1);
    EXPECT_EQ(rowsOfGrp(g), (RowsGrp{{10, 1, 1, "5555555555", "Alfa", "10.00", 0},
                               {20, 2, 2, "5555555555", "Beta SA", "20.00", 16}}));
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(g[0].Kraj, "PL");
    EXPECT_EQ(g[0].Jest, 0);
    EXPECT_EQ(g[0].CzyscKnt, 0);
    EXPECT_TRUE(g[0].WartoscBylo.isZero());
    EXPECT_EQ(g[0].IdGrupa1, 0);
    EXPECT_EQ(g[0].IdGrupa2, 0);
}

TEST_F(Vat27GrpTest, NamesCompareAsTheDatabaseComparesThem) {
    // Letter case does not matter; equal names both carry the mark.
    struct Case {
        const char* first;
        const char* second;
        int firstMark;
    };
    for (const Case& c : {Case{"Alfa", "Alfa", 16}, Case{"ŁÓDŹ", "łódź", 16}, Case{"Alfa", "Beta", 0}}) {
        execRaw("DELETE FROM HYK.KntAdresy; DELETE FROM HYK.TraNag; DELETE FROM HYK.TraVat; DELETE FROM HYK.TraSVat");
        address(1, 10, 1, "5555555555", c.first);
        address(2, 20, 2, "5555555555", c.second);
        line({.doc = 1, .address = 1, .net = "10", .day = 5});
        line({.doc = 2, .address = 2, .net = "20", .day = 15});
        Queue<QTTRANSVAT27B> g, s;
        ASSERT_EQ(obliczVat27Grp(2024, 6, g, s, 0, 2), 1);
        auto rows = rowsOfGrp(g);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(std::get<6>(rows[0]), c.firstMark) << c.first << " / " << c.second;
        EXPECT_EQ(std::get<6>(rows[1]), 16);
    }
}

TEST_F(Vat27GrpTest, TwoPrimaryAddressesOfOneCardAreTwoRows) {
    address(1, 10, 1, "1111111111", "Centrala");
    address(2, 10, 2, "1111111111", "Oddział");
    address(3, 10, 1, "1111111111", "Centrala po zmianie");
    line({.doc = 1, .address = 1, .net = "1", .day = 1});
    line({.doc = 2, .address = 2, .net = "10", .day = 2});
    line({.doc = 3, .address = 3, .net = "100", .day = 3});
    Queue<QTTRANSVAT27B> g, s;
    ASSERT_EQ(obliczVat27Grp(2024, 6, g, s, 0, 2), 1);
    EXPECT_EQ(rowsOfGrp(g), (RowsGrp{{10, 1, 3, "1111111111", "Centrala po zmianie", "101.00", 16},
                               {10, 2, 2, "1111111111", "Oddział", "10.00", 0}}));
}

TEST_F(Vat27GrpTest, SectionsFollowThePurchaseKindOfTheLines) {
    address(1, 10, 1, "1111111111", "Tylko usługi");
    address(2, 20, 2, "2222222222", "Mieszany");
    line({.doc = 1, .address = 1, .net = "7", .kind = 5});
    // The latest line of card 20 is a services line: the goods row still comes, with its data.
    address(3, 20, 2, "2222222222", "Mieszany nowy");
    line({.doc = 2, .address = 2, .net = "30", .kind = 1, .day = 1});
    line({.doc = 3, .address = 3, .net = "4", .kind = 5, .day = 2});
    Queue<QTTRANSVAT27B> g, s;
    ASSERT_EQ(obliczVat27Grp(2024, 6, g, s, 0, 2), 1);
    EXPECT_EQ(rowsOfGrp(g), (RowsGrp{{20, 2, 3, "2222222222", "Mieszany nowy", "30.00", 16}}));
    EXPECT_EQ(rowsOfGrp(s), (RowsGrp{{10, 1, 1, "1111111111", "Tylko usługi", "7.00", 16},
                               {20, 2, 3, "2222222222", "Mieszany nowy", "4.00", 16}}));
}

TEST_F(Vat27GrpTest, TiesAreBrokenByTheDataCorrectionFlag) {
    address(1, 10, 1, "1111111111", "Z korekty");
    address(2, 10, 1, "1111111111", "Zwykła");
    // One document, two lines: the line without a data correction comes first.
    line({.doc = 1, .address = 1, .net = "3", .correction = 1});
    line({.doc = 1, .address = 2, .net = "4", .correction = 0});
    // A data-correction line on a later document does name the group (unlike OBLICZ_VAT27).
    address(3, 20, 3, "3333333333", "Stara");
    address(4, 20, 3, "3333333333", "Z korekty danych");
    line({.doc = 2, .address = 3, .net = "5", .day = 1});
    line({.doc = 3, .address = 4, .net = "6", .day = 2, .correction = 1});
    Queue<QTTRANSVAT27B> g, s;
    ASSERT_EQ(obliczVat27Grp(2024, 6, g, s, 0, 2), 1);
    EXPECT_EQ(rowsOfGrp(g), (RowsGrp{{10, 1, 2, "1111111111", "Zwykła", "7.00", 16},
                               {20, 3, 4, "3333333333", "Z korekty danych", "11.00", 16}}));
}

TEST_F(Vat27GrpTest, RateOtherThanZeroIsNotCounted) {
    address(1, 10, 1, "1111111111", "Stawka");
    line({.doc = 1, .address = 1, .net = "1"});
    line({.doc = 2, .address = 1, .net = "1000", .rate = "23"});
    Queue<QTTRANSVAT27B> g, s;
    ASSERT_EQ(obliczVat27Grp(2024, 6, g, s, 0, 2), 1);
    EXPECT_EQ(rowsOfGrp(g), (RowsGrp{{10, 1, 1, "1111111111", "Stawka", "1.00", 16}}));
}

// One statement for goods and services: the period's lines are read once, into the one
// materialized lastDok that its three uses read, and the groups are those of each purchase kind.
TEST_F(Vat27GrpTest, GoodsAndServicesComeFromOneReadOfThePeriod) {
    const std::string t = vatlist::vat27GrpQueryText(2024, 2, 1);
    EXPECT_NE(t.find(" AND ts3.TSV_DeklMiesiac BETWEEN 4 AND 6 AND tv3.TRV_ExpoNorm = 20 "), std::string::npos);
    EXPECT_EQ(t.rfind("with lastDok as MATERIALIZED (", 0), 0u);
    EXPECT_NE(t.find("group by l2.TsV_RodzajZakupu, l1.KnA_KntNumer"), std::string::npos);
    std::string plan;
    host::db::Statement st("EXPLAIN QUERY PLAN " + t);
    while (st.step()) plan += host::valueText(st.column(3)) + "\n";
    const auto dekl = plan.find("TSV_KeyDekl");
    EXPECT_NE(dekl, std::string::npos) << plan;
    EXPECT_EQ(plan.find("TSV_KeyDekl", dekl + 1), std::string::npos) << plan;
}

TEST_F(Vat27GrpTest, FailedQueryGivesResultZero) {
    execRaw("DROP TABLE HYK.TraSVat");
    Queue<QTTRANSVAT27B> g, s;
    s.add();
    EXPECT_EQ(obliczVat27Grp(2024, 6, g, s, 0, 2), 0);
    EXPECT_EQ(s.records(), 1u);
    EXPECT_EQ(host::ERRORCODE(), host::ErrFileSystem);
}

}  // namespace

}  // namespace vatlist
