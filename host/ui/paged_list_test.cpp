#include "host/ui/paged_list.h"

#include <gtest/gtest.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <optional>
#include <random>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/svc/error_manager.h"
#include "host/test/harness.h"

using namespace host;
using namespace host::ui;
using host::db::execParams;
using host::db::TableDef;

// Two small tables of their own: items, and labels joined to them from the left (a NULL label
// when an item has none), so keys with duplicates, texts and NULLs can be paged.
struct PgItem {
    Long Id = 0;
    Short Grp = 0;
    std::string Name;
    Long RefId = 0;
    Long Val = 0;
    static const TableDef<PgItem>& table() {
        using host::fld;
        static const TableDef<PgItem> t{"PgItem", "PGI",
                                        {fld("Id", &PgItem::Id), fld("Grp", &PgItem::Grp), fld("Name", &PgItem::Name, 40),
                                         fld("RefId", &PgItem::RefId), fld("Val", &PgItem::Val)},
                                        {{"Primary", {"Id"}, true}, {"KeyGrpName", {"Grp", "Name"}}},
                                        "Id"};
        return t;
    }
};
HOST_TABLE(PgItem)

struct PgRef {
    Long Id = 0;
    std::string Label;
    static const TableDef<PgRef>& table() {
        using host::fld;
        static const TableDef<PgRef> t{
            "PgRef", "PGR", {fld("Id", &PgRef::Id), fld("Label", &PgRef::Label, 40)}, {{"Primary", {"Id"}, true}}, "Id"};
        return t;
    }
};
HOST_TABLE(PgRef)

namespace {

// A list row: the select list's values, then the row's position.
struct ItemRow {
    Long Id = 0;
    Short Grp = 0;
    std::string Name;
    std::string Label;
    Long Val = 0;
    std::string Position;
    static const Layout<ItemRow>& layout() {
        static const Layout<ItemRow> l{{fld("Id", &ItemRow::Id), fld("Grp", &ItemRow::Grp), fld("Name", &ItemRow::Name, 40),
                                        fld("Label", &ItemRow::Label, 40), fld("Val", &ItemRow::Val)}};
        return l;
    }
};

struct Item {
    Long id;
    int grp;
    std::string name;
    std::optional<std::string> label;
    int val;
};

// The brute-force reference: every row in C++, sorted with ICU's Polish collation (case
// ignored), NULL first, the id last.
enum class F { Grp, Name, Label, Val };
struct Comp {
    F field;
    bool desc = false;
};

int textCompare(const std::string& a, const std::string& b) {
    static UCollator* coll = [] {
        UErrorCode st = U_ZERO_ERROR;
        UCollator* c = ucol_open("pl", &st);
        ucol_setStrength(c, UCOL_SECONDARY);
        return c;
    }();
    UErrorCode st = U_ZERO_ERROR;
    return ucol_strcollUTF8(coll, a.data(), (int32_t)a.size(), b.data(), (int32_t)b.size(), &st);
}

int compareOn(const Item& a, const Item& b, F f) {
    switch (f) {
        case F::Grp: return (a.grp > b.grp) - (a.grp < b.grp);
        case F::Val: return (a.val > b.val) - (a.val < b.val);
        case F::Name: return textCompare(a.name, b.name);
        case F::Label:
            if (!a.label || !b.label) return (bool(a.label) - bool(b.label));
            return textCompare(*a.label, *b.label);
    }
    return 0;
}

std::vector<Long> reference(std::vector<Item> items, const std::vector<Comp>& order,
                            const std::function<bool(const Item&)>& keep = {}) {
    if (keep) items.erase(std::remove_if(items.begin(), items.end(), [&](const Item& i) { return !keep(i); }), items.end());
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        for (auto& c : order) {
            int r = compareOn(a, b, c.field);
            if (r) return c.desc ? r > 0 : r < 0;
        }
        return a.id < b.id;
    });
    std::vector<Long> ids;
    for (auto& i : items) ids.push_back(i.id);
    return ids;
}

std::vector<Long> idsOf(const Queue<ItemRow>& page) {
    std::vector<Long> v;
    for (auto& r : page) v.push_back(r.Id);
    return v;
}

std::vector<Long> slice(const std::vector<Long>& v, size_t from, size_t n) {
    from = std::min(from, v.size());
    return std::vector<Long>(v.begin() + std::ptrdiff_t(from), v.begin() + std::ptrdiff_t(std::min(v.size(), from + n)));
}

class PagedListTest : public test::DbTest {
protected:
    void addLabel(Long id, const std::string& label) {
        execParams("INSERT INTO HYK.PgRef(PGR_Id, PGR_Label) VALUES (?, ?)", {id, label});
        labels[id] = label;
    }
    void addItem(Long id, int grp, const std::string& name, Long ref, int val) {
        execParams("INSERT INTO HYK.PgItem(PGI_Id, PGI_Grp, PGI_Name, PGI_RefId, PGI_Val) VALUES (?, ?, ?, ?, ?)",
                   {id, grp, name, ref, val});
        std::optional<std::string> label;
        if (labels.count(ref)) label = labels[ref];
        items.push_back({id, grp, name, label, val});
    }
    void removeItem(Long id) {
        execParams("DELETE FROM HYK.PgItem WHERE PGI_Id = ?", {id});
        std::erase_if(items, [&](const Item& i) { return i.id == id; });
    }
    // Random rows with many duplicates in the leading components: few groups, a small pool of
    // names with Polish letters and case variants, labels missing for some rows.
    void randomData(int n, unsigned seed) {
        addLabel(1, "Beta");
        addLabel(2, "beta");
        addLabel(3, "Ąlfa");
        addLabel(4, "alfa");
        static const char* const names[] = {"ala", "Ala", "ALA", "ąb", "Ąb", "łódź", "ŁÓDŹ", "lodz", "zebra", "Żaba",
                                            "źdźbło", "ćma", "cma", "Ćma", "ęe", "Ee", "ó", "o", "Zzz", "żż"};
        std::mt19937 rng(seed);
        std::vector<Long> ids(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) ids[size_t(i)] = 1000 + i * 7;
        std::shuffle(ids.begin(), ids.end(), rng);  // ids do not follow insertion order
        for (int i = 0; i < n; ++i)
            addItem(ids[size_t(i)], int(rng() % 4), names[rng() % std::size(names)], Long(rng() % 6), int(rng() % 5));
    }
    void openList(const std::string& order) {
        ASSERT_TRUE(q.from("PgItem", "I")) << ERROR();
        ASSERT_TRUE(q.leftJoin("hyk.PgRef", "R", "R.PGR_Id = I.PGI_RefId")) << ERROR();
        q.select("I.PGI_Id, I.PGI_Grp, I.PGI_Name, R.PGR_Label, I.PGI_Val");
        ASSERT_TRUE(q.setOrder(order)) << ERROR();
        ASSERT_EQ(q.open(), 0) << FERROR();
    }
    // Keys of all rows in order, read with the walk (a batch smaller than the list).
    std::vector<RowKey> allKeys(PagedList<ItemRow>& list) {
        std::vector<RowKey> keys;
        EXPECT_EQ(list.forEach([&](const ItemRow&, const RowKey& k) {
            keys.push_back(k);
            return true;
        }, 13), 0);
        return keys;
    }

    std::map<Long, std::string> labels;
    std::vector<Item> items;
    PagedQuery q;
    Queue<ItemRow> page;
};

struct OrderCase {
    const char* order;
    std::vector<Comp> ref;
};

const OrderCase orderCases[] = {
    {"PGI:Grp,PGI:Name", {{F::Grp}, {F::Name}}},
    {"-PGI_Grp, PGI_Name DESC", {{F::Grp, true}, {F::Name, true}}},
    {"I.PGI_Name, -PGI_Grp", {{F::Name}, {F::Grp, true}}},
    {"PGR_Label,PGI_Name", {{F::Label}, {F::Name}}},
    {"PGI_Grp,-PGR_Label,PGI_Val", {{F::Grp}, {F::Label, true}, {F::Val}}},
    {"", {}},
};

TEST_F(PagedListTest, PagingForwardAndBackwardMatchesBruteForceReference) {
    randomData(157, 42);
    for (auto& c : orderCases) {
        SCOPED_TRACE(std::string("order: ") + c.order);
        openList(c.order);
        auto ref = reference(items, c.ref);
        PagedList<ItemRow> list(q, page, &ItemRow::Position);
        const size_t n = 7;
        list.setPageSize(n);

        // Page down from the top: each page is the next slice; the last one ends at the last row.
        ASSERT_EQ(list.top(), 0);
        size_t lo = 0;
        EXPECT_EQ(idsOf(page), slice(ref, 0, n));
        for (;;) {
            auto r = list.scroll(ListScroll::PageDown);
            if (r.code == ErrNoRecords) break;
            ASSERT_EQ(r.code, 0);
            lo = std::min(lo + n, ref.size() - n);
            ASSERT_EQ(idsOf(page), slice(ref, lo, n));
            ASSERT_LE(page.records(), n);
        }
        EXPECT_EQ(lo, ref.size() - n);
        EXPECT_EQ(list.selected(), n);
        EXPECT_EQ(list.thumb(), 100);

        // Page up from the bottom.
        ASSERT_EQ(list.bottom(), 0);
        EXPECT_EQ(idsOf(page), slice(ref, ref.size() - n, n));
        lo = ref.size() - n;
        for (;;) {
            auto r = list.scroll(ListScroll::PageUp);
            if (r.code == ErrNoRecords) break;
            ASSERT_EQ(r.code, 0);
            lo = lo >= n ? lo - n : 0;
            ASSERT_EQ(idsOf(page), slice(ref, lo, n));
        }
        EXPECT_EQ(lo, 0u);
        EXPECT_EQ(list.selected(), 1u);
        EXPECT_EQ(list.thumb(), 0);

        // One row at a time down the whole list and back up: the selected row walks the
        // reference and the page is always a slice of it.
        ASSERT_EQ(list.top(), 0);
        for (size_t i = 0; i < ref.size(); ++i) {
            ASSERT_EQ(page[list.selected() - 1].Id, ref[i]) << "row " << i;
            auto at = std::find(ref.begin(), ref.end(), page[0].Id) - ref.begin();
            ASSERT_EQ(idsOf(page), slice(ref, size_t(at), n));
            auto r = list.scroll(ListScroll::Down);
            ASSERT_EQ(r.code, i + 1 < ref.size() ? 0 : ErrNoRecords);
        }
        for (size_t i = ref.size(); i-- > 0;) {
            ASSERT_EQ(page[list.selected() - 1].Id, ref[i]) << "row " << i;
            list.scroll(ListScroll::Up);
        }

        // The walk and the raw reads from any row.
        auto keys = allKeys(list);
        ASSERT_EQ(keys.size(), ref.size());
        EXPECT_EQ(q.count(), long(ref.size()));
        std::mt19937 rng(7);
        for (int k = 0; k < 25; ++k) {
            size_t i = rng() % ref.size();
            std::vector<FetchedRow> rows;
            std::vector<Long> after, before;
            if (q.page(&keys[i], ListDirection::Forward, 5, rows) == 0)
                for (auto& r : rows) after.push_back(Long(valueInt(r.values[0])));
            if (q.page(&keys[i], ListDirection::Backward, 5, rows) == 0)
                for (auto& r : rows) before.push_back(Long(valueInt(r.values[0])));
            EXPECT_EQ(after, slice(ref, i + 1, 5)) << "after row " << i;
            EXPECT_EQ(before, slice(ref, i >= 5 ? i - 5 : 0, std::min<size_t>(i, 5))) << "before row " << i;
        }
    }
}

TEST_F(PagedListTest, TextKeysFollowThePolishAlphabetIgnoringCase) {
    const char* names[] = {"ż", "b", "ą", "A", "a", "ć", "C", "Ł", "l", "z", "Ź", "ę", "E"};
    Long id = 1;
    for (auto* n : names) addItem(id++, 0, n, 0, 0);
    openList("PGI_Name");
    PagedList<ItemRow> list(q, page, &ItemRow::Position);
    list.setPageSize(5);
    std::string seen;
    list.forEach([&](const ItemRow& r, const RowKey&) {
        seen += r.Name + " ";
        return true;
    });
    // Equal letters of another case keep the order of the unique key (the id).
    EXPECT_EQ(seen, "A a ą b C ć E ę l Ł z Ź ż ");
    ASSERT_EQ(list.bottom(), 0);
    EXPECT_EQ(idsOf(page), (std::vector<Long>{9, 8, 10, 11, 1}));  // l Ł z Ź ż
    list.scroll(ListScroll::PageUp);
    EXPECT_EQ(idsOf(page), (std::vector<Long>{2, 7, 6, 13, 12}));  // b C ć E ę
}

// A move of the selection inside a full page puts the thumb back in the middle, whichever end the
// last page load left it at; a page not full keeps it at 0.
TEST_F(PagedListTest, AMoveInsideThePageBringsTheThumbBackToTheMiddle) {
    openList("PGI_Grp");
    PagedList<ItemRow> list(q, page, &ItemRow::Position);
    for (Long i = 1; i <= 10; ++i) addItem(i, 0, "x", 0, 0);
    struct Case {
        const char* what;
        bool fromBottom;
        ListScroll move;
        std::size_t pageSize;
        int thumb;
    };
    const Case cases[] = {
        {"up from the last row", true, ListScroll::Up, 4, 50},
        {"down from the first row", false, ListScroll::Down, 4, 50},
        {"up in a page not full", true, ListScroll::Up, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list.setPageSize(c.pageSize);
        ASSERT_EQ(c.fromBottom ? list.bottom() : list.top(), 0);
        const auto r = list.scroll(c.move);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.thumb, c.thumb);
        EXPECT_EQ(list.thumb(), c.thumb);
    }
}

TEST_F(PagedListTest, EmptyListAndTheEnds) {
    openList("PGI_Grp");
    PagedList<ItemRow> list(q, page, &ItemRow::Position);
    list.setPageSize(4);
    EXPECT_EQ(list.top(), ErrNoRecords);
    EXPECT_EQ(ERRORCODE(), 33);
    EXPECT_EQ(list.bottom(), ErrNoRecords);
    EXPECT_EQ(list.selected(), 0u);
    EXPECT_EQ(list.reload(), ErrNoRecords);
    for (auto s : {ListScroll::Up, ListScroll::Down, ListScroll::PageUp, ListScroll::PageDown})
        EXPECT_EQ(list.scroll(s).code, ErrNoRecords);
    EXPECT_EQ(list.thumb(), 0);

    for (Long i = 1; i <= 10; ++i) addItem(i, 0, "x", 0, 0);
    ASSERT_EQ(list.top(), 0);
    // On the first row nothing is above: 33, and the end mark saves the next read.
    auto r = list.scroll(ListScroll::Up);
    EXPECT_EQ(r.code, ErrNoRecords);
    EXPECT_TRUE(list.atTop());
    q.close();  // a read now would answer 37: the ignored request reads nothing
    EXPECT_EQ(list.scroll(ListScroll::Up).code, ErrNoRecords);
    EXPECT_EQ(ERRORCODE(), 33);
    EXPECT_EQ(list.scroll(ListScroll::Down).code, 0);  // another request clears the mark
    EXPECT_FALSE(list.atTop());
    EXPECT_EQ(list.scroll(ListScroll::Up).code, 0);
    EXPECT_EQ(list.scroll(ListScroll::Up).code, ErrNotOpen);
    EXPECT_EQ(ERRORCODE(), 37);
    ASSERT_EQ(q.open(), 0);

    // Page down to the end: the selection moves by the rows that were missing, then 33.
    ASSERT_EQ(list.top(), 0);
    EXPECT_EQ(list.thumb(), 0);
    list.select(2);
    r = list.scroll(ListScroll::PageDown);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(idsOf(page), (std::vector<Long>{5, 6, 7, 8}));
    EXPECT_EQ(r.selected, 2u);
    EXPECT_EQ(r.shift, -4);
    EXPECT_EQ(r.thumb, 50);
    r = list.scroll(ListScroll::PageDown);
    EXPECT_EQ(idsOf(page), (std::vector<Long>{7, 8, 9, 10}));
    EXPECT_EQ(r.selected, 4u);  // 2 rows came, 2 were missing
    EXPECT_EQ(r.thumb, 100);
    r = list.scroll(ListScroll::PageDown);
    EXPECT_EQ(r.code, ErrNoRecords);
    EXPECT_EQ(r.selected, 4u);

    // The thumb: dragged to the middle nothing happens; to the ends it jumps.
    r = list.scroll(ListScroll::Drag, 50);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(idsOf(page), (std::vector<Long>{7, 8, 9, 10}));
    r = list.scroll(ListScroll::Drag, 0);
    EXPECT_TRUE(r.rebuilt);
    EXPECT_EQ(idsOf(page), (std::vector<Long>{1, 2, 3, 4}));
    EXPECT_EQ(r.selected, 1u);
    r = list.scroll(0x14, 100);  // a drop event is no scroll request
    EXPECT_EQ(idsOf(page), (std::vector<Long>{1, 2, 3, 4}));
    r = list.scroll(EVENT::ScrollDrag, 100);  // by the host's event number
    EXPECT_EQ(idsOf(page), (std::vector<Long>{7, 8, 9, 10}));
    EXPECT_EQ(r.selected, 4u);
    EXPECT_EQ(r.thumb, 100);
    r = list.scroll(7);
    EXPECT_EQ(r.selected, 1u);
    EXPECT_EQ(r.thumb, 0);

    // Fewer rows than the page: the thumb stays at 0 and scrolling only moves the selection.
    list.setPageSize(20);
    ASSERT_EQ(list.top(), 0);
    EXPECT_EQ(list.thumb(), 0);
    r = list.scroll(ListScroll::PageDown);
    EXPECT_EQ(r.selected, 10u);
    EXPECT_EQ(r.thumb, 0);
}

TEST_F(PagedListTest, LocateOnARowOrOnLeadingKeyValues) {
    randomData(60, 3);
    openList("PGI_Grp,PGI_Name");
    auto ref = reference(items, {{F::Grp}, {F::Name}});
    PagedList<ItemRow> list(q, page, &ItemRow::Position);
    list.setPageSize(6);
    auto keys = allKeys(list);

    // In the middle: the page starts at the row.
    ASSERT_EQ(list.locate(keys[20]), 0);
    EXPECT_EQ(idsOf(page), slice(ref, 20, 6));
    EXPECT_EQ(list.selected(), 1u);
    // Near the end: the page is completed backward and the row keeps the selection.
    ASSERT_EQ(list.locate(keys[57].text()), 0);
    EXPECT_EQ(idsOf(page), slice(ref, 54, 6));
    EXPECT_EQ(page[list.selected() - 1].Id, ref[57]);
    // A row that is gone: the page starts at the row that followed it.
    removeItem(ref[30]);
    ASSERT_EQ(list.locate(keys[30]), 0);
    EXPECT_EQ(page[list.selected() - 1].Id, ref[31]);
    // Beyond the last row: the last page with its last row selected.
    removeItem(ref[59]);
    ASSERT_EQ(list.locate(keys[59]), 0);
    EXPECT_EQ(page[list.selected() - 1].Id, ref[58]);
    EXPECT_EQ(list.selected(), page.records());

    // Leading key values, as the record buffer holds them: the first row not before them.
    ref = reference(items, {{F::Grp}, {F::Name}});
    auto item = [&](Long id) { return *std::find_if(items.begin(), items.end(), [&](auto& i) { return i.id == id; }); };
    ASSERT_EQ(list.locatePrefix({2}), 0);
    auto at = size_t(std::find(ref.begin(), ref.end(), page[0].Id) - ref.begin());
    EXPECT_EQ(item(ref[at]).grp, 2);
    EXPECT_LT(item(ref[at - 1]).grp, 2);
    ASSERT_EQ(list.locatePrefix({Value{std::int64_t(2)}, Value{std::string("ŁÓDŹ")}}), 0);
    at = size_t(std::find(ref.begin(), ref.end(), page[0].Id) - ref.begin());
    EXPECT_EQ(item(ref[at]).grp, 2);
    EXPECT_GE(textCompare(item(ref[at]).name, "łódź"), 0);
    auto before = item(ref[at - 1]);
    EXPECT_TRUE(before.grp < 2 || textCompare(before.name, "łódź") < 0);
    EXPECT_EQ(list.locatePrefix({9}), 0);  // nothing at or after: the last page
    EXPECT_EQ(page[list.selected() - 1].Id, ref.back());

    // Re-reading a row by its position.
    ItemRow row;
    ASSERT_EQ(list.reread(1, row), 0);
    EXPECT_EQ(row.Id, page[0].Id);
    EXPECT_EQ(list.reread(keys[30], row), ErrNotFound);
}

TEST_F(PagedListTest, ReloadKeepsTheSelectedRow) {
    for (Long i = 1; i <= 30; ++i) addItem(i, 0, "n", 0, 0);
    openList("PGI_Id");
    PagedList<ItemRow> list(q, page, &ItemRow::Position);
    list.setPageSize(5);
    ASSERT_EQ(list.locate(list.keyOf(1)), ErrReopenView);  // an empty key is no key of this order
    ASSERT_EQ(list.top(), 0);
    list.scroll(ListScroll::PageDown);
    list.select(4);
    ASSERT_EQ(idsOf(page), (std::vector<Long>{6, 7, 8, 9, 10}));

    // A row above the selection goes, then comes back: the selection follows its row.
    removeItem(7);
    ASSERT_EQ(list.reload(), 0);
    EXPECT_EQ(idsOf(page), (std::vector<Long>{6, 8, 9, 10, 11}));
    EXPECT_EQ(list.selected(), 3u);
    EXPECT_EQ(page[list.selected() - 1].Id, 9);
    addItem(7, 0, "n", 0, 0);
    ASSERT_EQ(list.reload(), 0);
    EXPECT_EQ(idsOf(page), (std::vector<Long>{6, 7, 8, 9, 10}));
    EXPECT_EQ(page[list.selected() - 1].Id, 9);

    // The selected row goes: its row number stays, now the row that followed.
    std::size_t sel = list.selected();
    removeItem(9);
    ASSERT_EQ(list.reload(), 0);
    EXPECT_EQ(list.selected(), sel);
    EXPECT_EQ(page[list.selected() - 1].Id, 10);

    // The page's rows go: it is refilled from the rows before.
    ASSERT_EQ(list.bottom(), 0);
    list.select(2);
    for (Long i = 27; i <= 30; ++i) removeItem(i);
    ASSERT_EQ(list.reload(), 0);
    EXPECT_EQ(idsOf(page), (std::vector<Long>{22, 23, 24, 25, 26}));
    EXPECT_EQ(page[list.selected() - 1].Id, 26);  // no row follows the selected one: the last row
    EXPECT_EQ(list.selected(), 5u);

    // Everything goes.
    execParams("DELETE FROM HYK.PgItem", {});
    EXPECT_EQ(list.reload(), ErrNoRecords);
    EXPECT_EQ(list.selected(), 0u);
}

TEST_F(PagedListTest, ChangedOrderClosedQueryAndBadPositions) {
    for (Long i = 1; i <= 12; ++i) addItem(i, int(i % 3), "n", 0, 0);
    openList("PGI_Grp");
    PagedList<ItemRow> list(q, page, &ItemRow::Position);
    list.setPageSize(4);
    ASSERT_EQ(list.top(), 0);
    RowKey old = list.keyOf(2);
    ASSERT_FALSE(old.empty());

    // A filter change keeps the key: the page goes on.
    ASSERT_TRUE(q.setConditions(ne("PGI_Id", 3)));
    EXPECT_EQ(list.scroll(ListScroll::PageDown).code, 0);
    // An order change makes the page's positions stale: 38 until the list is reopened.
    ASSERT_TRUE(q.setOrder("-PGI_Grp"));
    EXPECT_NE(q.orderSignature(), old.order);
    EXPECT_EQ(list.scroll(ListScroll::PageDown).code, ErrReopenView);
    EXPECT_EQ(ERRORCODE(), 38);
    EXPECT_EQ(list.locate(old), ErrReopenView);
    EXPECT_EQ(list.reload(), ErrReopenView);
    ASSERT_EQ(list.top(), 0);
    EXPECT_EQ(page[0].Grp, 2);

    // Texts that are no position.
    for (auto* bad : {"", "zz|I1;", "0123|I1", "0123|S5:ab;", "0123|S2:ab", "0123|Q1;", "0123|"})
        EXPECT_FALSE(RowKey::parse(bad)) << bad;
    EXPECT_EQ(list.locate(std::string_view("no position")), ErrNotFound);
    // A position text keeps every kind of value exactly.
    RowKey k{"00ff", {std::monostate{}, std::int64_t(-5), 0.1, std::string("a;b|c:'"), Decimal::of("12.30")}};
    auto back = RowKey::parse(k.text());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text(), k.text());
    EXPECT_EQ(std::get<double>(back->values[2]), 0.1);
    EXPECT_EQ(std::get<std::string>(back->values[3]), "a;b|c:'");

    q.close();
    EXPECT_EQ(list.top(), ErrNotOpen);
    EXPECT_EQ(ERRORCODE(), 37);
}

TEST_F(PagedListTest, StructuredConditionsLocatorAndUserOrder) {
    randomData(120, 9);
    addItem(1, 1, "100%", 0, 0);
    addItem(2, 1, "a_b", 0, 0);
    addItem(3, 1, "axb", 0, 0);
    addItem(4, 1, "[x]", 0, 0);
    addItem(5, 1, "O'Brien", 0, 0);
    openList("PGI_Name");
    PagedList<ItemRow> list(q, page, &ItemRow::Position);
    list.setPageSize(9);
    auto collect = [&] {
        std::vector<Long> ids;
        list.forEach([&](const ItemRow& r, const RowKey&) {
            ids.push_back(r.Id);
            return true;
        });
        return ids;
    };

    ASSERT_TRUE(q.setConditions(allOf({eq("PGI_Grp", 2), anyOf({contains("I.PGI_Name", "ł"), in("PGI_Val", {1, 2})})})));
    auto expected = reference(items, {{F::Name}}, [](const Item& i) {
        return i.grp == 2 &&
               (i.name.find("ł") != std::string::npos || i.name.find("Ł") != std::string::npos || i.val == 1 || i.val == 2);
    });
    EXPECT_EQ(collect(), expected);
    // Paging inside the filtered list agrees with it.
    ASSERT_EQ(list.top(), 0);
    EXPECT_EQ(idsOf(page), slice(expected, 0, 9));
    list.scroll(ListScroll::PageDown);
    EXPECT_EQ(idsOf(page), slice(expected, 9, 9));

    ASSERT_TRUE(q.setConditions(eq("PGI_Name", "O'Brien")));
    EXPECT_EQ(collect(), (std::vector<Long>{5}));
    EXPECT_EQ(q.setConditions(eq("PGI_Haslo", 1)).code, ErrBadExpression);
    EXPECT_EQ(collect(), (std::vector<Long>{5}));  // the refused condition changed nothing
    ASSERT_TRUE(q.setConditions({}));

    // The locator finds its text literally: % _ and [ are not wildcards; case is ignored.
    struct {
        const char* text;
        std::vector<Long> ids;
    } cases[] = {{"%", {1}}, {"_", {2}}, {"A_B", {2}}, {"[x", {4}}, {"o'b", {5}}, {"0%", {1}}};
    for (auto& c : cases) {
        ASSERT_TRUE(q.setLocator(c.text, "PGI_Name"));
        EXPECT_EQ(collect(), c.ids) << c.text;
    }
    ASSERT_TRUE(q.setLocator("2", "PGI_Name,PGI_Id"));  // a number column matches its digits
    for (auto id : collect()) EXPECT_NE(std::to_string(id).find('2'), std::string::npos);
    EXPECT_EQ(q.setLocator("x", "PGI_Name; DROP TABLE PgItem").code, ErrBadExpression);
    ASSERT_TRUE(q.setLocator("  ", "PGI_Name"));  // blank text: no locator
    EXPECT_EQ(collect().size(), items.size());

    // The user's order is checked against the list's columns; a refused one keeps the order.
    auto sig = q.orderSignature();
    for (auto* bad : {"PGI_Haslo", "PGI_Name; DROP TABLE PgItem", "PGI_Name DESC LIMIT 1", "(select 1)",
                      "X.PGI_Name", "PGI_Name COLLATE BINARY", "sqlite_master.name"}) {
        EXPECT_EQ(q.setOrder(bad).code, ErrBadExpression) << bad;
        EXPECT_EQ(q.orderSignature(), sig);
    }
    ASSERT_TRUE(q.setOrder("PGR:Label, -PGI:Val"));
    EXPECT_EQ(q.key().back().column, "PGI_Id");  // the unique key closes every order
    ASSERT_TRUE(q.setOrder("PGI_Val,PGI_Id DESC"));
    EXPECT_EQ(q.key().size(), 2u);
}

TEST_F(PagedListTest, RowsThatCannotBeConvertedAreSkippedAndLogged) {
    for (Long i = 1; i <= 20; ++i) addItem(i, 0, "n", 0, i % 4 == 0 ? 13 : 0);
    openList("PGI_Id");
    // Val 13 stands for a date out of range on the host database (22008).
    PagedList<ItemRow> list(q, page, &ItemRow::Position, [](const std::vector<Value>& v, ItemRow& r) {
        if (valueInt(v[4]) == 13) throw std::out_of_range("data poza zakresem");
        ItemRow::layout().fill(r, v);
        return true;
    });
    list.setPageSize(5);
    ASSERT_EQ(list.top(), 0);
    EXPECT_EQ(idsOf(page), (std::vector<Long>{1, 2, 3, 5, 6}));
    EXPECT_EQ(list.lastFill().skipped, 1u);
    EXPECT_FALSE(list.lastFill().refreshWanted);  // the page had rows
    list.scroll(ListScroll::PageDown);
    EXPECT_EQ(idsOf(page), (std::vector<Long>{7, 9, 10, 11, 13}));
    EXPECT_EQ(list.lastFill().skipped, 2u);  // 8 and 12
    auto lines = svc::linesOfKind(OGE().SystemLog().root(), 3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("22008"), std::string::npos);
    EXPECT_NE(lines[0].find("data poza zakresem"), std::string::npos);

    // Only refused rows: on the empty page the first, third, fifth... failure in a row asks for
    // a refresh (the failures above came with rows on the page and do not count).
    ASSERT_TRUE(q.setConditions(eq("PGI_Val", 13)));
    EXPECT_EQ(list.top(), ErrNoRecords);
    EXPECT_EQ(list.lastFill().skipped, 5u);
    EXPECT_TRUE(list.lastFill().refreshWanted);  // failures 1 to 5
    ASSERT_TRUE(q.setConditions(eq("PGI_Id", 4)));
    std::vector<bool> asked;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.top(), ErrNoRecords);
        asked.push_back(list.lastFill().refreshWanted);
    }
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false}));  // failures 6, 7, 8
}

// The module's own list: declaration headers with alias A, their definitions joined.
class DeclarationListTest : public test::DbTest {
protected:
    void addDecl(Short typ, Short rok, Short miesiac, Long glowna = 0) {
        host::db::CLEAR<PodNag>();
        auto& b = host::db::buf<PodNag>();
        b.GIDTyp = 2768;
        b.TypPodatku = typ;
        b.Rok = rok;
        b.Miesiac = miesiac;
        b.Glowna = glowna;
        b.DPNID = 1;
        ASSERT_EQ(host::db::ADD<PodNag>(), 0) << FERROR();
        last = b.GIDNumer;
    }
    void openDecl() {
        ASSERT_TRUE(q.from("hyk.PodNag", "A"));
        ASSERT_TRUE(q.leftJoin("DefPodNag", "D", "D.DPN_ID = A.PON_DPNID"));
        q.select("A.PON_GIDNumer, A.PON_TypPodatku, A.PON_Rok, A.PON_Miesiac");
        ASSERT_TRUE(q.setOrder("PON:TypPodatku,PON:Rok,PON:Miesiac,PON:GIDTyp,PON:GIDNumer"));
        ASSERT_EQ(q.open(), 0) << FERROR();
    }
    std::vector<Long> rows() {
        std::vector<Long> ids;
        std::vector<FetchedRow> page;
        const RowKey* from = nullptr;
        RowKey at;
        while (q.page(from, ListDirection::Forward, 3, page) == 0) {
            for (auto& r : page) ids.push_back(Long(valueInt(r.values[0])));
            at = page.back().key;
            from = &at;
        }
        return ids;
    }
    PagedQuery q;
    Long last = 0;
};

const char* const accepted[] = {
    "PON_Rok=2020 and ((PON_TypPodatku IN (15,16) AND PON_Miesiac= 3) OR  (PON_TypPodatku= 1 AND PON_Miesiac "
    "BETWEEN 7 AND 9))",
    " exists(select 1 from hyk.PodNag ZD where A.PON_GIDNumer = ZD.PON_Glowna and ZD.PON_TypPodatku = 23)",
    " PON_TypPodatku= 0",
    "PON_Rok=2020 AND ( ( ( PON_TypPodatku IN (17, 18)  or ((PON_TypPodatku= 26 and PON_Wersja = 3)) )  AND "
    "PON_Miesiac BETWEEN 7 AND 9) OR ( PON_TypPodatku IN (11, 14)  AND PON_Miesiac= 3) ) ",
    "(PON_Rok=2020 and (PON_Miesiac=3 OR PON_Miesiac=0) and DPN_Symbol='CIT-8' and PON_GIDTyp=7691 and "
    "PON_Wersja= 2)",
    "PON_Miesiac LIKE '%3%' OR PON_Rok LIKE '%3%'",
    "ISNULL(A.PON_Uwagi, '') <> '' and PON_Status not in (3) and not PON_Zaksiegowano = 1",
    "A.PON_GIDNumer IN (SELECT ZD.PON_Glowna FROM hyk.PodNag AS ZD WHERE ZD.PON_TypPodatku = 23)",
    "(select count(*) from HYK.PodNag Z where Z.PON_Glowna = A.PON_GIDNumer) > 0",
    "PON_Uwagi = N'O''Brien; DROP TABLE PodNag --' or PON_Uwagi is null",
    "case when PON_Miesiac between 1 and 3 then 1 else 0 end = 1 and upper(D.DPN_Symbol) like 'VAT%'",
    "-PON_Rok < -2000 and PON_Rok % 4 = 0 and round(PON_StrukturaSprzedazy, 0) >= .5",
};

struct Refusal {
    const char* text;
    const char* why;
};
const Refusal refusals[] = {
    {"1=1; DROP TABLE PodNag", "';'"},
    {"PON_Rok=2020; DELETE FROM hyk.PodNag", "';'"},
    {"1=1 UNION SELECT * FROM sqlite_master", "UNION"},
    {"PON_Rok=2020 -- and PON_Status=0", "comment"},
    {"PON_Rok=2020 /* x */", "comment"},
    {" exists(select 1 from hyk.KntKarty K where K.Knt_GIDNumer = A.PON_GIDNumer)", "KntKarty"},
    {"PON_Rok IN (select name from sqlite_master)", "sqlite_master"},
    {"exists(select 1 from hyk.PodNag ZD join hyk.KntKarty K on 1=1)", "only WHERE"},
    {"exists(select 1 from hyk.PodNag ZD, hyk.KntKarty K)", "only WHERE"},
    {"exists(select 1 from hyk.PodNag ZD where 1=1 union select 1 from hyk.KntKarty)", "only WHERE"},
    {"exists(select 1 from hyk.PodNag ZD where ZD.PON_Rok = 1 order by 1)", "only WHERE"},
    {"exists(select 1 from main.PodNag ZD)", "schema"},
    {"load_extension('x') = 1", "load_extension"},
    {"randomblob(1000000000) is not null", "randomblob"},
    {"PON_Haslo = 1", "PON_Haslo"},
    {"[PON_Rok] = 1", "'['"},
    {"\"PON_Rok\" = 1", "'\"'"},
    {"PON_Rok = @rok", "'@'"},
    {"PON_Rok = ?", "'?'"},
    {"PON:Rok = 2020", "':'"},
    {"PON_Rok = 1) OR (1=1", "unexpected ')'"},
    {"count(*) > 0", "subquery's select list"},
    {"", "empty"},
    {"   ", "empty"},
    {"PON_Rok = 2020 AND", "ends too early"},
    {"PON_Rok = 'abc", "not closed"},
    {"PON_Rok = 1 GROUP BY PON_Rok", "GROUP"},
    {"ZD.PON_Rok = 1", "ZD"},
    {"PON_Rok = 0x10", "malformed number"},
    {"DROP TABLE PodNag", "DROP"},
    {"PON_Rok = 2020 or sqlite_version() > ''", "sqlite_version"},
    {"PON_Rok = (select PON_Rok from hyk.PodNag P where P.PON_Rok = 1 limit 1)", "only WHERE"},
};

TEST_F(DeclarationListTest, CheckerAcceptsTheModulesFiltersAndRefusesInjection) {
    openDecl();
    for (auto* text : accepted) {
        auto c = q.setFilterText(text);
        EXPECT_TRUE(c) << text << ": " << c.message;
        // The checked text runs.
        std::vector<FetchedRow> out;
        EXPECT_EQ(q.fetch(nullptr, ListDirection::Forward, false, 5, out), 0) << text << ": " << FERROR();
    }
    for (auto& r : refusals) {
        auto c = q.check(r.text);
        EXPECT_EQ(c.code, ErrBadExpression) << r.text;
        EXPECT_NE(c.message.find(r.why), std::string::npos) << r.text << ": " << c.message;
        EXPECT_EQ(ERRORCODE(), ErrBadExpression);
    }
    std::string deep(200, '(');
    deep += "1=1" + std::string(200, ')');
    EXPECT_EQ(q.check(deep).code, ErrBadExpression);
    EXPECT_NE(q.check(std::string(70000, ' ') + "1=1").message.find("longer"), std::string::npos);
    // A string keeps its quotes doubled in what runs; names come out as declared.
    auto c = q.check("pon_uwagi = 'it''s' and a.pon_rok = 1");
    ASSERT_TRUE(c) << c.message;
    EXPECT_EQ(c.sql, "PON_Uwagi = 'it''s' AND a.PON_Rok = 1");
}

TEST_F(DeclarationListTest, FilterTextsSelectTheRightDeclarations) {
    addDecl(1, 2020, 7);
    Long vat7Jul = last;
    addDecl(1, 2020, 10);
    addDecl(15, 2020, 3);
    Long vat7k = last;
    addDecl(16, 2020, 2);
    addDecl(1, 2019, 8);
    addDecl(23, 2020, 7, vat7Jul);  // a VAT-ZD attachment of the July VAT-7
    openDecl();

    ASSERT_TRUE(q.setFilterText(accepted[0]));
    EXPECT_EQ(rows(), (std::vector<Long>{vat7Jul, vat7k}));
    ASSERT_TRUE(q.setFilterText(accepted[1]));
    EXPECT_EQ(rows(), (std::vector<Long>{vat7Jul}));
    // A refused text keeps the filter that was set.
    EXPECT_FALSE(q.setFilterText("1=1; DROP TABLE PodNag"));
    EXPECT_EQ(rows(), (std::vector<Long>{vat7Jul}));
    EXPECT_EQ(valueInt(host::db::scalar("SELECT count(*) FROM HYK.PodNag")), 6);
    ASSERT_TRUE(q.setFilterText(""));
    EXPECT_EQ(rows().size(), 6u);

    // A page is one statement with LIMIT over the key's index: no sort of the whole table.
    std::vector<FetchedRow> out;
    RowKey k;
    ASSERT_EQ(q.page(nullptr, ListDirection::Forward, 2, out), 0);
    k = out.back().key;
    ASSERT_EQ(q.page(&k, ListDirection::Backward, 2, out), 0);
    EXPECT_NE(q.lastSql().find("LIMIT ?"), std::string::npos);
    EXPECT_EQ(q.lastSql().find("OFFSET"), std::string::npos);
    std::string plan;
    host::db::Statement st("EXPLAIN QUERY PLAN " + q.lastSql());
    while (st.step()) plan += valueText(st.column(3)) + "\n";
    EXPECT_NE(plan.find("PON_KeyMiesiac"), std::string::npos) << plan;
    EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
}


// A table brought up to date gets its added columns at the end; without a select list the row
// still comes in the declared order the record is filled from.
TEST_F(PagedListTest, WithoutASelectListTheRowFollowsTheDeclaredColumns) {
    ASSERT_EQ(host::db::runSql("DROP TABLE HYK.PgRef"), 0);
    ASSERT_EQ(host::db::runSql("CREATE TABLE HYK.PgRef (PGR_Label TEXT, PGR_Id INTEGER PRIMARY KEY)"), 0);
    execParams("INSERT INTO HYK.PgRef(PGR_Id, PGR_Label) VALUES (?, ?)", {Long(7), std::string("siedem")});
    PagedQuery r;
    ASSERT_TRUE(r.from("PgRef", "A"));
    ASSERT_EQ(r.open(), 0);
    std::vector<FetchedRow> out;
    ASSERT_EQ(r.fetch(nullptr, ListDirection::Forward, false, 5, out), 0) << FERROR();
    ASSERT_EQ(out.size(), 1u);
    ASSERT_GE(out[0].values.size(), 2u);
    EXPECT_EQ(valueInt(out[0].values[0]), 7);
    EXPECT_EQ(valueText(out[0].values[1]), "siedem");
}

}  // namespace
