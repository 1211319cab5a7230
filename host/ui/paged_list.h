#pragma once
// Keyset-paged SQL lists: a list window shows one page of a query that may have millions of rows,
// and never loads more than that page.
//
// `PagedQuery` is the list's query: a FROM of declared tables (a base table with an alias and its
// joins), the program's select list, an order whose last components are unique (the unique key is
// appended when the order does not name it) and the filters. Every read is one statement with
// LIMIT, positioned by a row-value comparison against the key values of a row (its `RowKey`);
// text key columns compare with the Polish collation, NULLs (outer-joined columns) sort first as
// SQLite sorts them and are compared with IS NULL terms.
//
// Outside text never changes what the SQL does:
//   - structured conditions (`ListFilter`: column, operator, bound values);
//   - one text condition, checked before use by `checkListCondition` (one expression over the
//     list's own tables and columns; rules at that function);
//   - the user's order is checked against the list's columns;
//   - the locator's text is a bound LIKE pattern with its wildcards escaped.
//
// `PagedList<Row>` keeps one page in a `host::Queue<Row>`: first and last page, the list's scroll
// requests (one row, one page, top, bottom, thumb drag), reload keeping the selected row, and
// repositioning on a row or on leading key values. Each page row carries its key text in a
// `std::string` member (the row's `Position`), from which the list continues.
//
// Codes (also left in the thread's error slots): 0 done; 33 nothing more in that direction (or an
// empty list); 35 the row of a key is gone; 37 the query is not open; 38 a key belongs to another
// order (the order changed since the page was read: reopen from the top or on a record); 90 a
// driver failure (FERROR has its text); 800 a refused condition, order, locator or definition.
// A row that the row builder cannot convert (the host database's "22008", a date out of range) is
// skipped and logged as a warning in the thread's system log; the fill goes on.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/errors.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/ui/events.h"

namespace host::db {
struct TableInfo;
}

namespace host::ui {

// A condition, an order or a definition that was refused.
inline constexpr int ErrBadExpression = 800;

// The result of setting up a part of a list: code 0, or ErrBadExpression with the reason.
struct ListCheck {
    int code = 0;
    std::string message;
    std::string sql;  // a checked condition as it will run
    explicit operator bool() const { return code == 0; }
};

// ---- structured conditions --------------------------------------------------------------------

class ListFilter {
public:
    enum class Op { None, Eq, Ne, Lt, Le, Gt, Ge, In, NotIn, Between, Like, Contains, StartsWith, IsNull, NotNull,
                    All, Any, Not };
    ListFilter() = default;  // no condition

    // column: "PON_Rok", "PON:Rok" or "A.PON_Rok"; values are bound. Like takes a pattern of the
    // host's LIKE; Contains and StartsWith take plain text (wildcards escaped).
    static ListFilter where(std::string column, Op op, std::vector<Value> values = {});
    static ListFilter all(std::vector<ListFilter> items);
    static ListFilter any(std::vector<ListFilter> items);
    static ListFilter negate(ListFilter item);

    bool empty() const { return op_ == Op::None || ((op_ == Op::All || op_ == Op::Any) && items_.empty()); }
    Op op() const { return op_; }
    const std::string& column() const { return column_; }
    const std::vector<Value>& values() const { return values_; }
    const std::vector<ListFilter>& items() const { return items_; }

private:
    Op op_ = Op::None;
    std::string column_;
    std::vector<Value> values_;
    std::vector<ListFilter> items_;
};

inline ListFilter eq(std::string c, Value v) { return ListFilter::where(std::move(c), ListFilter::Op::Eq, {std::move(v)}); }
inline ListFilter ne(std::string c, Value v) { return ListFilter::where(std::move(c), ListFilter::Op::Ne, {std::move(v)}); }
inline ListFilter lt(std::string c, Value v) { return ListFilter::where(std::move(c), ListFilter::Op::Lt, {std::move(v)}); }
inline ListFilter le(std::string c, Value v) { return ListFilter::where(std::move(c), ListFilter::Op::Le, {std::move(v)}); }
inline ListFilter gt(std::string c, Value v) { return ListFilter::where(std::move(c), ListFilter::Op::Gt, {std::move(v)}); }
inline ListFilter ge(std::string c, Value v) { return ListFilter::where(std::move(c), ListFilter::Op::Ge, {std::move(v)}); }
inline ListFilter in(std::string c, std::vector<Value> v) { return ListFilter::where(std::move(c), ListFilter::Op::In, std::move(v)); }
inline ListFilter between(std::string c, Value lo, Value hi) {
    return ListFilter::where(std::move(c), ListFilter::Op::Between, {std::move(lo), std::move(hi)});
}
inline ListFilter contains(std::string c, std::string text) {
    return ListFilter::where(std::move(c), ListFilter::Op::Contains, {std::move(text)});
}
inline ListFilter allOf(std::vector<ListFilter> f) { return ListFilter::all(std::move(f)); }
inline ListFilter anyOf(std::vector<ListFilter> f) { return ListFilter::any(std::move(f)); }

// The LIKE pattern that matches `text` literally (escape character '\').
std::string escapeLike(std::string_view text);

// ---- the position of a row --------------------------------------------------------------------

// The key values of a row under one order. Its text is what a list row keeps as its `Position`;
// it names the order it belongs to, so a key of another order is recognised (code 38).
struct RowKey {
    std::string order;           // signature of the order
    std::vector<Value> values;   // one per key component

    bool empty() const { return values.empty(); }
    std::string text() const;
    // nullopt for a text that is not a key.
    static std::optional<RowKey> parse(std::string_view text);
    friend bool operator==(const RowKey& a, const RowKey& b) { return a.text() == b.text(); }
};

struct FetchedRow {
    std::vector<Value> values;  // the select list's values
    RowKey key;
};

enum class ListDirection { Forward, Backward };

// ---- the query --------------------------------------------------------------------------------

struct ListKeyColumn {
    std::string sql;         // "A.PON_Rok"
    std::string column;      // "PON_Rok"
    bool descending = false;
    bool text = false;       // compared with the Polish collation
    bool nullable = false;   // a column of an outer-joined table
};

struct ListTableRef {
    const host::db::TableInfo* table = nullptr;
    std::string alias;
    enum class Join { Base, Inner, Left } join = Join::Base;
    std::string on;  // checked join condition (SQL as it runs)
};

// The checker for one condition of a list, over the given tables (see PagedQuery::check).
// Accepted: one expression of comparisons (= <> != < <= > >=), AND, OR, NOT, IN (list or
// subquery), BETWEEN, LIKE [ESCAPE], IS [NOT] NULL, EXISTS, CASE, + - * / %, numbers, '...'
// strings, NULL, columns of the list's tables (bare, or qualified by an alias or table name),
// and the functions ISNULL/IFNULL, COALESCE, NULLIF, ABS, ROUND, UPPER, LOWER, LEN, LENGTH, YEAR,
// MONTH, DAY, CHARINDEX, LEFT, RIGHT, SUBSTRING, GETDATE; a subquery is "SELECT items FROM
// [hyk.]table [alias] [WHERE condition]" over one of the list's tables (COUNT, MIN, MAX, SUM,
// AVG in its items). Refused: ';', comments, quoted or bracketed names, variables and
// parameters, any other word, function or table, UNION and every clause beyond WHERE in a
// subquery, an ambiguous bare column, more than 65534 characters or 64 levels of nesting.
// The result's `sql` is rebuilt from the checked tokens (T-SQL function names mapped).
ListCheck checkListCondition(std::string_view text, const std::vector<ListTableRef>& tables);

class PagedQuery {
public:
    // The base table (a declared table: "PodNag" or "hyk.PodNag") and its alias ("A"). Starts
    // a new definition: joins, order, unique key and filters are cleared.
    ListCheck from(std::string_view table, std::string_view alias);
    // Joins; `on` is checked as a condition over the tables declared so far and this one.
    ListCheck join(std::string_view table, std::string_view alias, std::string_view on);
    ListCheck leftJoin(std::string_view table, std::string_view alias, std::string_view on);
    // The program's select list: the values handed to the row builder, in order. Empty: every
    // column of the base table.
    void select(std::string_view list) { select_ = std::string(list); }

    // The order: "PON:TypPodatku,PON:Rok", "A.PON_Rok DESC", "-PON_Rok" (descending). Every name
    // must be a column of the list's tables; the unique key's columns that the order does not
    // name are appended. Empty: the unique key alone. A refused order keeps the previous one.
    ListCheck setOrder(std::string_view order);
    // The columns that identify a row (default: the base table's primary key).
    ListCheck setUniqueKey(std::string_view columns);

    // Structured conditions (replaces the previous ones; an empty filter clears).
    ListCheck setConditions(const ListFilter& filter);
    // One text condition of the module or the user (replaces; "" clears). Checked; a refused
    // text keeps the previous condition.
    ListCheck setFilterText(std::string_view condition);
    // Quick search: rows where any of the columns ("PON_Miesiac,PON_Rok") contains the text.
    // The text is clipped and bound; "" clears.
    ListCheck setLocator(std::string_view text, std::string_view columns);

    // The checker with this list's tables.
    ListCheck check(std::string_view condition) const { return checkListCondition(condition, tables_); }

    // Opening prepares the first-page statement (0, 90 with the driver's text, 800 without a
    // FROM); closed queries answer 37.
    int open();
    void close() { open_ = false; }
    bool isOpen() const { return open_; }

    // Reads up to `limit` rows after `from` (nullptr: from the start, or from the end going
    // backward), `inclusive` taking the row of `from` itself. Rows come in the order read:
    // forward in display order, backward nearest first. `more`: rows remain beyond the last one
    // read. 0 (also with no row), 37, 38, 90.
    int fetch(const RowKey* from, ListDirection dir, bool inclusive, std::size_t limit, std::vector<FetchedRow>& out,
              bool* more = nullptr) const;
    // A page in display order: after (forward) or before (backward) `from`; 33 when empty.
    int page(const RowKey* from, ListDirection dir, std::size_t limit, std::vector<FetchedRow>& out) const;
    // Rows whose first prefix.size() key components do not sort before `prefix`, in display
    // order.
    int fetchFromPrefix(const std::vector<Value>& prefix, std::size_t limit, std::vector<FetchedRow>& out,
                        bool* more = nullptr) const;
    // The row of a key: 0, 35 when it is gone, 37, 38, 90.
    int fetchOne(const RowKey& key, FetchedRow& out) const;
    // Rows of the filtered list (one COUNT statement); -1 on failure.
    long count() const;

    const std::vector<ListKeyColumn>& key() const { return key_; }
    const std::vector<ListTableRef>& tables() const { return tables_; }
    const std::string& orderSignature() const { return signature_; }
    // Parses a row's Position text: 0, 35 for a text that is no key, 38 for a key of another order.
    int keyFromText(std::string_view text, RowKey& out) const;
    // The last statement run (diagnostics).
    const std::string& lastSql() const { return lastSql_; }

private:
    struct Resolved {
        std::string sql, column;
        bool text = false, nullable = false;
    };
    std::optional<Resolved> resolve(std::string_view name, std::string* why) const;
    ListCheck addTable(std::string_view table, std::string_view alias, ListTableRef::Join join, std::string_view on);
    void rebuildKey();
    std::string fromSql() const;
    std::string whereSql(std::vector<Value>& params) const;
    int readLimited(const std::string& where, std::vector<Value>& params, bool backward, std::size_t limit,
                    std::vector<FetchedRow>& out, bool* more) const;
    std::string selectSql() const;
    std::string orderSql(bool backward) const;
    std::string keyCondition(const std::vector<Value>& values, bool backward, bool inclusive,
                             std::vector<Value>& params) const;
    int run(const std::string& sql, const std::vector<Value>& params, std::size_t limit,
            std::vector<FetchedRow>& out) const;
    int notOpen() const;

    std::vector<ListTableRef> tables_;
    std::string select_;
    std::vector<std::pair<Resolved, bool>> order_;  // the order as set (column, descending)
    std::vector<Resolved> unique_;
    bool uniqueSet_ = false;
    std::vector<ListKeyColumn> key_;
    std::string signature_;
    std::string conditionsSql_;
    std::vector<Value> conditionsParams_;
    std::string filterSql_;
    std::string locatorSql_;
    std::vector<Value> locatorParams_;
    bool open_ = false;
    mutable std::string lastSql_;
};

// ---- the page of a list -----------------------------------------------------------------------

// The list's scroll requests, by the host's event numbers.
enum class ListScroll : int {
    Up = EVENT::ScrollUp, Down = EVENT::ScrollDown, PageUp = EVENT::PageUp, PageDown = EVENT::PageDown,
    Top = EVENT::ScrollTop, Bottom = EVENT::ScrollBottom, Drag = EVENT::ScrollDrag
};
// The request of a host event number; nullopt for another event.
std::optional<ListScroll> listScrollOf(int event);

struct ListScrollResult {
    int code = 0;            // 0, or 33 when nothing could move, or an error
    std::size_t selected = 0;
    int shift = 0;           // rows by which the rows that stayed on the page moved down (anchor)
    bool rebuilt = false;    // the page was loaded anew (top, bottom)
    int thumb = 0;           // 0, 50 or 100
};

// What the last fill did.
struct ListFillInfo {
    std::size_t added = 0;
    std::size_t skipped = 0;    // rows the builder refused (logged)
    bool reachedEnd = false;    // no rows remain in the fill's direction
    // A refused row while the page was empty asks the window for one forced refresh: the first,
    // third, fifth... such failure in a row; a failure on a non-empty page starts the count anew.
    bool refreshWanted = false;
};

// Logs a row the builder refused (system log warning) and returns the text written.
std::string logSkippedRow(const RowKey& key, std::string_view reason);

template <class Row>
class PagedList {
public:
    // Builds a page row from the select list's values; false (or an exception) refuses the row.
    using Builder = std::function<bool(const std::vector<Value>& values, Row& row)>;
    // Called for each row of a walk; false stops the walk.
    using Visitor = std::function<bool(const Row& row, const RowKey& key)>;

    struct Options {
        // A one-row scroll that found no row beyond the edge sets the end mark of that side; the
        // next one-row scroll that way on the edge row is then ignored without a read, until
        // another scroll request comes.
        bool endStop = true;
    };

    // `position`: the row's member that keeps its key text. Without a builder the values fill
    // the row's first fields by position (Row::layout()).
    PagedList(PagedQuery& query, Queue<Row>& page, std::string Row::*position, Builder build = {})
        : q_(query), page_(page), position_(position), build_(std::move(build)) {
        if constexpr (requires { Row::layout(); }) {
            if (!build_)
                build_ = [](const std::vector<Value>& v, Row& r) {
                    Row::layout().fill(r, v);
                    return true;
                };
        }
    }

    // Rows the list control shows: the size of a page.
    void setPageSize(std::size_t rows) { pageSize_ = rows ? rows : 1; }
    std::size_t pageSize() const { return pageSize_; }
    void setOptions(Options o) { options_ = o; }

    // The selected row of the page (1-based; 0 when the page is empty). `select` follows the
    // list control's own selection.
    std::size_t selected() const { return selected_; }
    void select(std::size_t row) { selected_ = page_.empty() ? 0 : std::clamp<std::size_t>(row, 1, page_.records()); }
    // Key of a page row (empty when out of range or not a key of the current order).
    RowKey keyOf(std::size_t row) const {
        RowKey k;
        if (row >= 1 && row <= page_.records() && q_.keyFromText(page_[row - 1].*position_, k) != 0) k = {};
        return k;
    }
    // Scroll thumb: 0 at the top or when the whole list fits the page, 100 at the bottom, else 50.
    int thumb() const { return thumb_; }
    bool atTop() const { return atTop_; }
    bool atBottom() const { return atBottom_; }
    const ListFillInfo& lastFill() const { return fill_; }

    void clear() {
        page_.free();
        selected_ = 0;
        thumb_ = 0;
    }

    // The first page, first row selected; 33 when the list is empty.
    int top() {
        fill_ = {};
        clear();
        if (int rc = fill(nullptr, false, ListDirection::Forward, pageSize_)) return done(rc);
        selected_ = page_.empty() ? 0 : 1;
        thumb_ = 0;
        return done(page_.empty() ? ErrNoRecords : 0);
    }
    // The last page, last row selected; 33 when the list is empty.
    int bottom() {
        fill_ = {};
        clear();
        if (int rc = fill(nullptr, false, ListDirection::Backward, pageSize_)) return done(rc);
        selected_ = page_.records();
        thumb_ = page_.records() < pageSize_ ? 0 : 100;
        return done(page_.empty() ? ErrNoRecords : 0);
    }

    // Reloads the page from its first row (rows may have come or gone) and keeps the selected
    // row where it still exists, else selects the row that followed it (the last row when none
    // does); a page that runs short is completed backward. An empty page loads the first page. 33 when the list has
    // become empty; 38 after a change of the order.
    int reload() {
        if (page_.empty()) return top();
        fill_ = {};
        std::size_t sel = std::clamp<std::size_t>(selected_, 1, page_.records());
        RowKey keep, first;
        int rc = q_.keyFromText(page_[sel - 1].*position_, keep);
        if (!rc) rc = q_.keyFromText(page_[0].*position_, first);
        if (rc) return done(rc);
        clear();
        rc = fill(&first, true, ListDirection::Forward, pageSize_);
        if (!rc) rc = completeBackward();
        if (rc) return done(rc);
        if (page_.empty()) return done(ErrNoRecords);
        std::size_t at = find(keep);
        if (!at) {
            // The selected row is gone: the row that now follows it, the last row when none
            // does, else (the follower is off the page) the same row number.
            std::vector<FetchedRow> next;
            if ((rc = q_.fetch(&keep, ListDirection::Forward, false, 1, next))) return done(rc);
            at = next.empty() ? page_.records() : find(next.front().key);
        }
        selected_ = at ? at : std::min(sel, page_.records());
        thumb_ = page_.records() < pageSize_ ? 0 : 50;
        return done(0);
    }

    // Rebuilds the page on a row: the page starts at the row of `key`, or at the first row after
    // it when it is gone, and is completed backward when too few rows follow; that row is
    // selected. With no row at or after the key: the last page, last row selected.
    // 0, 33 (empty list), 38 (a key of another order).
    int locate(const RowKey& key) {
        if (key.order != q_.orderSignature()) {
            setError(ErrReopenView);
            return ErrReopenView;
        }
        fill_ = {};
        clear();
        return afterLocate(fill(&key, true, ListDirection::Forward, pageSize_));
    }
    int locate(std::string_view positionText) {
        RowKey k;
        if (int rc = q_.keyFromText(positionText, k)) return rc;
        return locate(k);
    }
    // The same on the first prefix.size() components of the order (the record buffer's values
    // of the order's leading fields): the first row that does not sort before them.
    int locatePrefix(const std::vector<Value>& prefix) {
        fill_ = {};
        clear();
        std::vector<FetchedRow> rows;
        if (int rc = q_.fetchFromPrefix(prefix, 1, rows)) return done(rc);
        if (rows.empty()) return afterLocate(0);
        return afterLocate(fill(&rows.front().key, true, ListDirection::Forward, pageSize_));
    }

    // A scroll request of the list control. `thumbPercent` is the thumb's place for Drag: 1 or
    // less jumps to the first rows, 100 or more to the last, anything between does nothing.
    ListScrollResult scroll(ListScroll request, int thumbPercent = 0) {
        ListScrollResult r;
        fill_ = {};
        bool up = request == ListScroll::Up, down = request == ListScroll::Down;
        if (options_.endStop && ((up && atTop_ && selected_ == 1) ||
                                 (down && atBottom_ && selected_ == page_.records())))
            return result(r, ErrNoRecords);
        atTop_ = atBottom_ = false;
        switch (request) {
            case ListScroll::Up:
            case ListScroll::Down: {
                if (page_.empty()) return result(r, ErrNoRecords);
                if (up ? selected_ > 1 : selected_ < page_.records()) {
                    // A move inside the page loads nothing: the thumb goes back to the middle.
                    selected_ = up ? selected_ - 1 : selected_ + 1;
                    thumb_ = page_.records() < pageSize_ ? 0 : 50;
                    return result(r, 0);
                }
                if (int rc = fillEdge(up ? ListDirection::Backward : ListDirection::Forward, 1, r))
                    return result(r, rc);
                setThumb(up);
                if (fill_.added == 0) {
                    (up ? atTop_ : atBottom_) = options_.endStop;
                    return result(r, ErrNoRecords);
                }
                selected_ = up ? 1 : page_.records();
                return result(r, 0);
            }
            case ListScroll::PageUp:
            case ListScroll::PageDown: {
                if (page_.empty()) return result(r, ErrNoRecords);
                bool pageUp = request == ListScroll::PageUp;
                std::size_t before = selected_;
                if (int rc = fillEdge(pageUp ? ListDirection::Backward : ListDirection::Forward, pageSize_, r))
                    return result(r, rc);
                // A full page keeps the selection on its line; rows that were not there move it
                // by as many rows towards the end.
                std::size_t missing = pageSize_ - fill_.added;
                selected_ = pageUp ? (selected_ > missing ? selected_ - missing : 1)
                                   : std::min(selected_ + missing, page_.records());
                setThumb(pageUp);
                return result(r, fill_.added > 0 || selected_ != before ? 0 : ErrNoRecords);
            }
            case ListScroll::Top:
            case ListScroll::Bottom:
                r.rebuilt = true;
                return result(r, request == ListScroll::Top ? top() : bottom());
            case ListScroll::Drag:
                if (thumbPercent <= 1) return scroll(ListScroll::Top);
                if (thumbPercent >= 100) return scroll(ListScroll::Bottom);
                return result(r, 0);
        }
        return result(r, 0);
    }
    // The same by the host's event number (scroll up to scroll bottom, scroll drag); other events change nothing.
    ListScrollResult scroll(int event, int thumbPercent = 0) {
        if (auto s = listScrollOf(event)) return scroll(*s, thumbPercent);
        ListScrollResult r;
        r.selected = selected_;
        r.thumb = thumb_;
        return r;
    }

    // Re-reads the row of a key (or of a page row) through the list's query: 0; 35 when the row
    // is gone or the builder refuses it; 38.
    int reread(const RowKey& key, Row& out) {
        FetchedRow fr;
        if (int rc = q_.fetchOne(key, fr)) return rc;
        Row row{};
        std::string why;
        if (!buildRow(fr, row, why)) {
            logSkippedRow(fr.key, why);
            setError(ErrNotFound);
            return ErrNotFound;
        }
        row.*position_ = fr.key.text();
        out = std::move(row);
        return done(0);
    }
    int reread(std::size_t pageRow, Row& out) {
        if (pageRow < 1 || pageRow > page_.records()) {
            setError(ErrNotFound);
            return ErrNotFound;
        }
        RowKey k;
        if (int rc = q_.keyFromText(page_[pageRow - 1].*position_, k)) return rc;
        return reread(k, out);
    }

    // Every row of the list in order, a batch at a time (marking the whole list).
    int forEach(const Visitor& visit, std::size_t batch = 256) { return walk(nullptr, ListDirection::Forward, visit, batch); }
    // Rows from `from` (inclusive; nullptr: from the start, or from the end backward) in a
    // direction (marking a range from its anchor: the visitor stops at the other end's key).
    // 0 at the end of the rows or when the visitor stopped.
    int walk(const RowKey* from, ListDirection dir, const Visitor& visit, std::size_t batch = 256) {
        std::optional<RowKey> at;
        if (from) at = *from;
        bool inclusive = from != nullptr;
        for (;;) {
            std::vector<FetchedRow> rows;
            bool more = false;
            if (int rc = q_.fetch(at ? &*at : nullptr, dir, inclusive, batch ? batch : 1, rows, &more)) return rc;
            for (auto& fr : rows) {
                at = fr.key;
                Row row{};
                std::string why;
                if (!buildRow(fr, row, why)) {
                    logSkippedRow(fr.key, why);
                    continue;
                }
                row.*position_ = fr.key.text();
                if (!visit(row, fr.key)) return done(0);
            }
            inclusive = false;
            if (!more || rows.empty()) return done(0);
        }
    }

private:
    // Leaves a failure in the error slots (keeping a driver's text set by the query).
    static int done(int rc) {
        if (!rc) clearError();
        else if (ERRORCODE() != rc) setError(rc);
        return rc;
    }
    ListScrollResult& result(ListScrollResult& r, int rc) {
        r.code = done(rc);
        r.selected = selected_;
        r.thumb = thumb_;
        return r;
    }
    void setThumb(bool up) {
        if (page_.records() < pageSize_) thumb_ = 0;
        else if (fill_.reachedEnd) thumb_ = up ? 0 : 100;
        else thumb_ = 50;
    }

    std::size_t find(const RowKey& key) const {
        auto text = key.text();
        for (std::size_t i = 0; i < page_.records(); ++i)
            if (page_[i].*position_ == text) return i + 1;
        return 0;
    }

    bool buildRow(const FetchedRow& fr, Row& row, std::string& why) {
        if (!build_) {
            why = "no row builder";
            return false;
        }
        try {
            if (build_(fr.values, row)) return true;
            why = "the row cannot be converted";
        } catch (const std::exception& e) {
            why = e.what();
        }
        return false;
    }

    // Adds rows beyond the page's first (backward) or last (forward) row; the shift of the rows
    // that stay goes to the result.
    int fillEdge(ListDirection dir, std::size_t want, ListScrollResult& r) {
        RowKey edge;
        std::size_t at = dir == ListDirection::Forward ? page_.records() : 1;
        if (int rc = q_.keyFromText(page_[at - 1].*position_, edge)) return rc;
        int rc = fill(&edge, false, dir, want);
        r.shift = shift_;
        return rc;
    }

    // Completes a short page with the rows before its first row (with the last rows of the list
    // when the page is empty).
    int completeBackward() {
        if (page_.records() >= pageSize_) return 0;
        std::size_t want = pageSize_ - page_.records();
        if (page_.empty()) return fill(nullptr, false, ListDirection::Backward, want);
        RowKey edge;
        if (int rc = q_.keyFromText(page_[0].*position_, edge)) return rc;
        return fill(&edge, false, ListDirection::Backward, want);
    }

    int afterLocate(int rc) {
        if (rc) return done(rc);
        if (page_.empty()) return bottom();
        std::string located = page_[0].*position_;
        if ((rc = completeBackward())) return done(rc);
        selected_ = 1;
        for (std::size_t i = 0; i < page_.records(); ++i)
            if (page_[i].*position_ == located) selected_ = i + 1;
        thumb_ = page_.records() < pageSize_ ? 0 : 50;
        return done(0);
    }

    // Reads up to `want` rows that build beyond `from` in a direction and adds them to the page
    // (forward at the end, backward at the top), dropping rows at the other end beyond a page.
    int fill(const RowKey* from, bool inclusive, ListDirection dir, std::size_t want) {
        shift_ = 0;
        std::size_t added = 0;
        std::optional<RowKey> at;
        if (from) at = *from;
        fill_.reachedEnd = false;
        while (added < want) {
            std::vector<FetchedRow> rows;
            bool more = false;
            if (int rc = q_.fetch(at ? &*at : nullptr, dir, inclusive, want - added, rows, &more)) return rc;
            for (auto& fr : rows) {
                at = fr.key;
                Row row{};
                std::string why;
                if (!buildRow(fr, row, why)) {
                    refused(fr.key, why);
                    continue;
                }
                row.*position_ = fr.key.text();
                page_.buf = std::move(row);
                if (dir == ListDirection::Forward) {
                    page_.add();
                    if (page_.records() > pageSize_) {
                        page_.get(1);
                        page_.del();
                        --shift_;
                    }
                } else {
                    page_.addTop();
                    ++shift_;
                    if (page_.records() > pageSize_) {
                        page_.get(page_.records());
                        page_.del();
                    }
                }
                ++added;
            }
            inclusive = false;
            if (!more || rows.empty()) {
                fill_.reachedEnd = true;
                break;
            }
        }
        fill_.added += added;
        return 0;
    }

    // A row the builder refused: logged and left out. On an empty page every other such row asks
    // the window for a forced refresh.
    void refused(const RowKey& key, const std::string& why) {
        ++fill_.skipped;
        logSkippedRow(key, why);
        if (page_.empty()) {
            askedRefresh_ = !askedRefresh_;
            if (askedRefresh_) fill_.refreshWanted = true;
        } else {
            askedRefresh_ = false;
        }
    }

    PagedQuery& q_;
    Queue<Row>& page_;
    std::string Row::*position_;
    Builder build_;
    Options options_;
    std::size_t pageSize_ = 20;
    std::size_t selected_ = 0;
    int thumb_ = 0;
    int shift_ = 0;
    bool atTop_ = false, atBottom_ = false;
    bool askedRefresh_ = false;
    ListFillInfo fill_;
};

}  // namespace host::ui
