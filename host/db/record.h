#pragma once
// Per-thread record buffers and the host's file operations on them. Every operation sets the
// error slots (0, 33 no more rows, 35 not found, 40 duplicate key, 89 changed by another user,
// 90 driver error with FERROR) and returns ERRORCODE.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "host/db/table.h"
#include "host/rt/errors.h"

namespace host::db {

// The calling thread's record buffer of a table.
template <class T>
T& buf() {
    thread_local T b{};
    return b;
}

namespace detail {
// Type-erased operations; values are in column order of the table.
int getByKey(const TableInfo& t, const KeyDef& k, const std::vector<Value>& row, std::vector<Value>& out);
int addRow(const TableInfo& t, std::vector<Value>& row);
int putRow(const TableInfo& t, const std::vector<Value>& row);
int deleteRow(const TableInfo& t, const std::vector<Value>& row);
void setCursor(const TableInfo& t, const KeyDef& k, const std::vector<Value>* from);
int stepCursor(const TableInfo& t, bool forward, std::vector<Value>& out);
std::string position(const TableInfo& t);
int regetRow(const TableInfo& t, const std::string& pos, std::vector<Value>& out);
void watch(const TableInfo& t, const std::vector<Value>& row);
const KeyDef& keyOf(const TableInfo& t, std::string_view name);
// The thread's place in a table (row last read or added, sequence, watch), saved and put back.
std::shared_ptr<const void> savePlace(const TableInfo& t);
void restorePlace(const TableInfo& t, const std::shared_ptr<const void>& place);
std::shared_ptr<void> prepareInsert(const TableInfo& t);
int insertPrepared(const std::shared_ptr<void>& statement, const std::vector<Value>& row);

// A record's fields as stored (what values() gives: texts clipped to their width, decimals at
// their scale, whole decimals as integers), handed one at a time to a statement's parameters
// 1..n without a Value per cell. A text stays valid until the statement has run.
class StoredSink {
public:
    virtual void integer(int index, std::int64_t v) = 0;
    virtual void real(int index, double v) = 0;
    virtual void text(int index, std::string_view v) = 0;

protected:
    ~StoredSink() = default;
};
template <class T>
void bindStored(const T& r, StoredSink& out) {
    int i = 0;
    for (const auto& f : T::table().layout.fields) {
        ++i;
        std::visit(
            [&](auto p) {
                using M = std::remove_cvref_t<decltype(r.*p)>;
                const M& v = r.*p;
                if constexpr (std::is_same_v<M, std::string>) {
                    out.text(i, f.width > 0 ? std::string_view(v).substr(0, clippedBytes(v, f.width)) : v);
                } else if constexpr (std::is_same_v<M, Decimal>) {
                    const Decimal d = v.rescale(f.scale);
                    if (const auto whole = d.wholeInt64()) out.integer(i, *whole);
                    else out.real(i, d.toDouble());
                } else if constexpr (std::is_same_v<M, double>) {
                    out.real(i, v);
                } else {
                    out.integer(i, std::int64_t(v));
                }
            },
            f.ptr);
    }
}
// Inserts a row of `t` whose identity, if the table has one, is set: the table's insert is kept
// prepared for the thread, `bind` binds the row's fields, and the row becomes the thread's place
// in the table. 0 or the error code (slots set).
int insertStored(const TableInfo& t, void (*bind)(const void* row, StoredSink& out), const void* row);
// The table's identity field's position in its layout; -1 when it has none.
int identityIndex(const TableInfo& t);
struct StagedTable;

template <class T>
std::vector<Value> values(const T& r) {
    std::vector<Value> v;
    v.reserve(T::table().layout.fields.size());
    for (auto& f : T::table().layout.fields) v.push_back(f.stored(r));
    return v;
}
template <class T>
void load(T& r, const std::vector<Value>& v) {
    r = T{};
    T::table().layout.fill(r, v);
}
}  // namespace detail

// While one lives, the whole rows this thread inserts into its tables through the kept insert
// (detail::insertStored: a document's lines and payments) go to an untyped temporary table of each
// instead, and `move` puts them into their tables, in the order written, one statement a table. A
// table with several indexes takes rows so far faster than one at a time (its index cursors stay
// where the last row went). The temporary tables are the transaction's like the rest: a unit
// rolled back takes its staged rows with it. The owner must not read those tables between the
// inserts and `move`, and moves before its transaction ends; a staged row is no place of the
// thread in its table. One at a time per thread.
class StagedInserts {
public:
    explicit StagedInserts(std::initializer_list<const TableInfo*> tables);
    ~StagedInserts();
    StagedInserts(const StagedInserts&) = delete;
    StagedInserts& operator=(const StagedInserts&) = delete;
    // The staged rows into their tables, the temporary tables emptied. Throws DbError.
    void move();

private:
    std::vector<std::unique_ptr<detail::StagedTable>> tables_;
};

// Each field of a row as its column stores it (what values() gives): texts cut to their width,
// trailing blanks dropped, decimals at their scale; numbers are stored as they are. For a writer
// that builds the rows it writes, so that it holds what the table holds.
template <class T>
void clipToColumns(T& row) {
    for (const auto& f : T::table().layout.fields)
        std::visit(
            [&](auto p) {
                using M = std::remove_cvref_t<decltype(row.*p)>;
                M& v = row.*p;
                if constexpr (std::is_same_v<M, std::string>) {
                    if (f.width > 0) v.resize(clippedBytes(v, f.width));
                } else if constexpr (std::is_same_v<M, Decimal>) {
                    v = v.rescale(f.scale);
                }
            },
            f.ptr);
}

// Adds whole rows of one table through one prepared INSERT on the calling thread's connection
// (a writer's many rows inside its transaction): no identity numbering, no re-read of the row.
// add() answers 0 or the error code (slots set).
template <class T>
class BulkInsert {
public:
    int add(const T& r) {
        if (!st_) st_ = detail::prepareInsert(T::table());
        return detail::insertPrepared(st_, detail::values(r));
    }

private:
    std::shared_ptr<void> st_;
};

template <class T>
void CLEAR() { buf<T>() = T{}; }

// Reads the first row whose key fields equal the buffer's ("" = primary key).
template <class T>
int GET(std::string_view key = {}) {
    auto& t = T::table();
    std::vector<Value> out;
    int rc = detail::getByKey(t, detail::keyOf(t, key), detail::values(buf<T>()), out);
    if (rc == 0) detail::load(buf<T>(), out);
    return rc;
}

// Inserts the buffer; an identity field that is 0 gets the next number, and the buffer is
// re-read so it holds the row as stored.
template <class T>
int ADD() {
    auto v = detail::values(buf<T>());
    int rc = detail::addRow(T::table(), v);
    if (rc == 0) detail::load(buf<T>(), v);
    return rc;
}

namespace detail {
// The least id the rows this thread adds to `t` without one take (0: none).
Long firstId(const TableInfo& t);
void setFirstId(const TableInfo& t, Long first);
}

// While it lives, a row this thread adds to T without an id takes at least `first` (the highest
// stored id plus one where that is more): a set of rows made in a fixed order (the sample) keeps
// its ids when a row before them is no longer made.
template <class T>
class FirstId {
public:
    // 0 keeps the one in force.
    explicit FirstId(Long first) : previous_(detail::firstId(T::table())) {
        if (first > 0) detail::setFirstId(T::table(), first);
    }
    ~FirstId() { detail::setFirstId(T::table(), previous_); }
    FirstId(const FirstId&) = delete;
    FirstId& operator=(const FirstId&) = delete;

private:
    Long previous_;
};

// Rewrites the row last read or added on this thread (by primary key when none).
template <class T>
int PUT() { return detail::putRow(T::table(), detail::values(buf<T>())); }

// Deletes the row last read or added on this thread (by primary key when none).
template <class T>
int DELETE() { return detail::deleteRow(T::table(), detail::values(buf<T>())); }

// Sequential access in a key's order. SET(key) starts at the buffer's key values (fromBuffer)
// or at the first row; NEXT / PREVIOUS read on, 33 at the end.
template <class T>
void SET(std::string_view key = {}, bool fromBuffer = true) {
    auto& t = T::table();
    auto v = detail::values(buf<T>());
    detail::setCursor(t, detail::keyOf(t, key), fromBuffer ? &v : nullptr);
}
template <class T>
int NEXT() {
    std::vector<Value> out;
    int rc = detail::stepCursor(T::table(), true, out);
    if (rc == 0) detail::load(buf<T>(), out);
    return rc;
}
template <class T>
int PREVIOUS() {
    std::vector<Value> out;
    int rc = detail::stepCursor(T::table(), false, out);
    if (rc == 0) detail::load(buf<T>(), out);
    return rc;
}

// Position text of the row last read or added on this thread, and re-read by position.
template <class T>
std::string POSITION() { return detail::position(T::table()); }
template <class T>
int REGET(const std::string& pos) {
    std::vector<Value> out;
    int rc = detail::regetRow(T::table(), pos, out);
    if (rc == 0) detail::load(buf<T>(), out);
    return rc;
}

// Arms a watch on the row in the buffer: a later PUT or DELETE fails with 89 when another
// connection changed the row in between.
template <class T>
void WATCH() { detail::watch(T::table(), detail::values(buf<T>())); }

// Saves the thread's place in a table and puts it back at scope exit: code that adds rows of its
// own (from rows it holds, not the buffer) leaves the outer code's PUT, DELETE or NEXT on its row.
template <class T>
class PlaceGuard {
public:
    PlaceGuard() : place_(detail::savePlace(T::table())) {}
    ~PlaceGuard() { detail::restorePlace(T::table(), place_); }
    PlaceGuard(const PlaceGuard&) = delete;
    PlaceGuard& operator=(const PlaceGuard&) = delete;

private:
    std::shared_ptr<const void> place_;
};

// Saves a buffer and puts it back at scope exit (nested use of a table's buffer). The place in
// the table goes back too (after the buffer), so the outer code's PUT, DELETE or NEXT acts on its
// own row again.
template <class T>
class BufferGuard {
public:
    BufferGuard() : saved_(buf<T>()) {}
    ~BufferGuard() { buf<T>() = std::move(saved_); }
    BufferGuard(const BufferGuard&) = delete;
    BufferGuard& operator=(const BufferGuard&) = delete;
    const T& saved() const { return saved_; }

private:
    T saved_;
    PlaceGuard<T> place_;
};

// Opening with checks: the tables are always available here (schema added on open), so this
// only counts the thread's users of the table and reports success (0).
int VTCHECKOPEN(std::string_view folder, std::string_view table, Long& users, int mode = 1, int flag1 = 0,
                int flag2 = 0);
// VTCHECKOPEN of each table in turn with the thread's user counter of the table; false at the
// first one that fails.
[[nodiscard]] bool checkOpenAll(std::initializer_list<std::string_view> tables);

}  // namespace host::db
