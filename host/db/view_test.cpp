#include "host/db/view.h"

#include <gtest/gtest.h>

#include "host/db/connection.h"
#include "host/test/harness.h"

using namespace host::db;

namespace {
struct ViewHead {
    Long Id = 0;
    Short Rok = 0;
    Short Miesiac = 0;
    Long Glowna = 0;
    static const TableDef<ViewHead>& table() {
        using host::fld;
        static const TableDef<ViewHead> t{"ViewHead", "VWH",
                                          {fld("Id", &ViewHead::Id), fld("Rok", &ViewHead::Rok),
                                           fld("Miesiac", &ViewHead::Miesiac), fld("Glowna", &ViewHead::Glowna)},
                                          {{"Primary", {"Id"}, true}, {"KeyOkres", {"Rok", "Miesiac"}}},
                                          "Id"};
        return t;
    }
};
struct ViewLine {
    Long Head = 0;
    Short Lp = 0;
    std::string Opis;
    static const TableDef<ViewLine>& table() {
        using host::fld;
        static const TableDef<ViewLine> t{"ViewLine", "VWL",
                                          {fld("Head", &ViewLine::Head), fld("Lp", &ViewLine::Lp),
                                           fld("Opis", &ViewLine::Opis, 20)},
                                          {{"Primary", {"Head", "Lp"}, true}}};
        return t;
    }
};
}  // namespace
HOST_TABLE(ViewHead)
HOST_TABLE(ViewLine)

namespace {
class Views : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Twelve months over two years; months of 2025 are attachments of the first row.
        for (int i = 0; i < 12; ++i) {
            CLEAR<ViewHead>();
            buf<ViewHead>().Rok = Short(2024 + i % 2);
            buf<ViewHead>().Miesiac = Short(12 - i);
            buf<ViewHead>().Glowna = i % 2 ? 1 : 0;
            ASSERT_EQ(ADD<ViewHead>(), 0);
        }
        for (Short lp = 1; lp <= 3; ++lp)
            execParams("INSERT INTO HYK.ViewLine (VWL_Head, VWL_Lp, VWL_Opis) VALUES (?, ?, ?)",
                       {std::int64_t{lp}, std::int64_t{lp}, std::string("line ") + std::to_string(lp)});
    }
    std::string walk(ViewBrowser<ViewHead>& v, bool forward = true) {
        std::string s;
        EXPECT_EQ(v.Open(), 0);
        while ((forward ? v.Next() : v.Previous()) == 0)
            s += std::to_string(buf<ViewHead>().Rok % 100) + "/" + std::to_string(buf<ViewHead>().Miesiac) + " ";
        EXPECT_EQ(host::ERRORCODE(), 33);
        return s;
    }
};

TEST_F(Views, KeyOrderFilterAndBothDirections) {
    ViewBrowser<ViewHead> v;
    v.Init("VWH:KeyOkres");
    v.SetFilter(" VWH_Rok = 2025 AND VWH_Miesiac <= 5 ");
    EXPECT_EQ(walk(v), "25/1 25/3 25/5 ");
    EXPECT_EQ(walk(v, false), "25/5 25/3 25/1 ");
}

TEST_F(Views, RangeFixesLeadingKeyComponentsFromTheBuffer) {
    ViewBrowser<ViewHead> v;
    v.Init("KeyOkres");
    buf<ViewHead>().Rok = 2024;
    v.SetRange("VWH:Rok");
    EXPECT_EQ(walk(v), "24/2 24/4 24/6 24/8 24/10 24/12 ");
    EXPECT_EQ(v.Count(), 6);
}

TEST_F(Views, OrderTextWithDescendingColumn) {
    ViewBrowser<ViewHead> v;
    v.SetOrder(" VWH_Rok DESC, VWH_Miesiac ");
    v.SetFilter("VWH_Miesiac > 9");
    EXPECT_EQ(walk(v), "25/11 24/10 24/12 ");
}

TEST_F(Views, DeleteCurrentAndDeleteAllReportSuccessAsNonZero) {
    ViewBrowser<ViewHead> v;
    v.Init("KeyOkres");
    v.SetFilter("VWH_Glowna = 1");
    ASSERT_EQ(v.Open(), 0);
    ASSERT_EQ(v.Next(), 0);
    EXPECT_NE(v.ViewDelete(), 0);
    ASSERT_EQ(v.Next(), 0);   // goes on after the deleted row
    EXPECT_EQ(buf<ViewHead>().Miesiac, 3);
    EXPECT_EQ(v.Count(), 5);
    EXPECT_NE(v.ViewDeleteAll(), 0);
    EXPECT_EQ(valueInt(scalar("SELECT count(*) FROM HYK.ViewHead")), 6);
}

TEST_F(Views, OuterJoinFillsTheJoinedBufferOrClearsIt) {
    ViewBrowser<ViewHead> v;
    v.Init();
    v.JoinOuter<ViewLine>({{"VWL_Head", "VWH_Id"}});
    v.SetFilter("VWH_Id <= 5 AND ISNULL(VWL_Lp, 0) IN (0, 1, 2, 3)");
    ASSERT_EQ(v.Open(), 0);
    std::string seen;
    while (v.Next() == 0) seen += std::to_string(buf<ViewHead>().Id) + ":" + buf<ViewLine>().Opis + ",";
    EXPECT_EQ(seen, "1:line 1,2:line 2,3:line 3,4:,5:,");
}

TEST_F(Views, ResetRepositionsAfterAStoredPosition) {
    ViewBrowser<ViewHead> v;
    v.Init("KeyOkres");
    ASSERT_EQ(v.Open(), 0);
    v.Next();
    v.Next();
    auto pos = v.Position();
    v.Next();
    ASSERT_EQ(v.Reset(pos), 0);
    ASSERT_EQ(v.Next(), 0);
    EXPECT_EQ(buf<ViewHead>().Miesiac, 6);   // 24/2, 24/4, [24/6]
}

}  // namespace
