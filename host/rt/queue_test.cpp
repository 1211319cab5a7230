#include "host/rt/queue.h"

#include <gtest/gtest.h>

namespace {
struct Row {
    Short id = 0;
    std::string name;
    Decimal amount;
    static const host::Layout<Row>& layout() {
        static const host::Layout<Row> l{{host::fld("id", &Row::id), host::fld("name", &Row::name, 5),
                                          host::fld("amount", &Row::amount, 15, 2)}};
        return l;
    }
};
}  // namespace

TEST(Queue, AddGetPutDeleteByPositionAndKey) {
    host::Queue<Row> q;
    for (Short i : {3, 1, 2}) {
        q.buf = Row{i, "r" + std::to_string(i), Decimal(i)};
        q.addSorted(&Row::id);
    }
    ASSERT_EQ(q.records(), 3u);
    ASSERT_TRUE(q.get(1));
    EXPECT_EQ(q.buf.id, 1);
    EXPECT_FALSE(q.get(4));
    EXPECT_FALSE(q.get(0));

    q.buf.name = "r2";
    ASSERT_TRUE(q.getBy(&Row::name));
    EXPECT_EQ(q.pointer(), 2u);
    q.buf.amount = Decimal::of("9.99");
    ASSERT_TRUE(q.put());
    ASSERT_TRUE(q.get(2));
    EXPECT_EQ(q.buf.amount, Decimal::of("9.99"));
    ASSERT_TRUE(q.del());
    EXPECT_EQ(q.records(), 2u);
    q.buf.name = "r2";
    EXPECT_FALSE(q.getBy(&Row::name));

    q.buf = Row{9, "top", {}};
    q.addTop();
    q.get(1);
    EXPECT_EQ(q.buf.id, 9);
    q.sortDesc(&Row::id);
    q.get(3);
    EXPECT_EQ(q.buf.id, 1);
    q.free();
    EXPECT_TRUE(q.empty());
}

TEST(Queue, FillsTheFirstFieldsByPositionWithTheFieldRules) {
    host::Queue<Row> q;
    q.fillBuffer({std::int64_t{7}, std::string("abcdefgh  "), 12.345});
    EXPECT_EQ(q.buf.id, 7);
    EXPECT_EQ(q.buf.name, "abcde");                      // cut to width
    EXPECT_EQ(q.buf.amount.toString(), "12.35");         // rounded half away from zero to the scale
    q.buf = Row{};
    q.fillBuffer({std::int64_t{1}});                     // fewer values: the rest stays as it was
    EXPECT_EQ(q.buf.name, "");
    q.fillBuffer({std::string("12"), std::string("zażółć"), std::string("-0.005")});
    EXPECT_EQ(q.buf.id, 12);
    EXPECT_EQ(q.buf.name, "zażół");                      // characters, not bytes
    EXPECT_EQ(q.buf.amount.toString(), "-0.01");
}
