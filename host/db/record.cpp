#include "host/db/record.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "host/db/add_as_written.h"
#include "host/db/connection.h"
#include "host/db/kept_statement.h"
#include "host/db/row_version.h"
#include "host/db/transaction.h"

namespace host::db {
namespace {

struct TableState {
    std::int64_t lastRowid = 0;
    const KeyDef* cursorKey = nullptr;
    bool cursorFromStart = true;
    bool cursorStarted = false;
    std::vector<Value> cursorVals;
    std::int64_t cursorRowid = 0;
    bool watching = false;
    std::int64_t watchedRowid = 0;
    std::vector<Value> watched;
    std::map<std::string, Long> users;
    // Tables whose rows count their rewrites (row_version.h): the count of the row last read or
    // written, and of the watched row as it was read.
    const std::string* version = nullptr;
    bool versionResolved = false;
    std::int64_t lastVersion = 0;
    std::int64_t watchedVersion = 0;
    Long firstId = 0;  // the least id a row added without one takes (FirstId)
};

std::map<const TableInfo*, TableState>& states() {
    thread_local std::map<const TableInfo*, TableState> s;
    return s;
}

std::mutex& versionMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, std::string, std::less<>>& versionColumns() {
    static std::map<std::string, std::string, std::less<>> c;
    return c;
}

TableState& state(const TableInfo& t) {
    auto& s = states()[&t];
    if (!s.versionResolved) {
        const std::string& c = rowVersionColumn(t);
        s.version = c.empty() ? nullptr : &c;
        s.versionResolved = true;
    }
    return s;
}

// A watch moved by a write inside a transaction goes back with it: after a rollback the stored
// row is again the one the watch was armed on, and this thread's next save of it must not be
// taken for another user's.
void keepWatchForRollback(const TableInfo& t) {
    auto& tm = OTRANS();
    if (!tm.Aktywna()) return;
    const TableState& s = state(t);
    tm.onRollback([&t, watching = s.watching, rowid = s.watchedRowid, row = s.watched, version = s.watchedVersion] {
        auto& w = state(t);
        w.watching = watching;
        w.watchedRowid = rowid;
        w.watched = row;
        w.watchedVersion = version;
    });
}

// The inserts of whole rows kept prepared per table for the thread's connection (a writer adds
// thousands of rows of a few tables): no look-up by the long text per row. They go with the
// connection's places.
std::map<const TableInfo*, std::unique_ptr<Statement>>& keptInserts() {
    thread_local std::map<const TableInfo*, std::unique_ptr<Statement>> k;
    return k;
}


std::string q(const std::string& id) { return "\"" + id + "\""; }

// The texts below are built once per table (and key) and thread: a record operation runs per row,
// and a wide table's column list costs more to build than the statement takes to run. A table's
// texts are told apart by a number: -2 the row by rowid, -3 the update, else the insert (the
// numbered identity column, -1 none).
template <class Key>
const std::string& builtOnce(const Key& key, const std::function<std::string()>& build) {
    thread_local std::map<Key, std::string> texts;
    auto it = texts.find(key);
    if (it == texts.end()) it = texts.emplace(key, build()).first;
    return it->second;
}

// A row is read as rowid, the columns and, for a table that counts its rewrites, that count last.
const std::string& selectList(const TableInfo& t) {
    return builtOnce(&t, [&] {
        std::string s = "SELECT rowid";
        for (auto& c : t.columns) s += ", " + q(c.column);
        if (auto* v = state(t).version) s += ", " + q(*v);
        return s + " FROM HYK." + q(t.name);
    });
}

const std::string& selectByRowid(const TableInfo& t) {
    return builtOnce(std::pair(&t, -2), [&] { return selectList(t) + " WHERE rowid = ?"; });
}

int fieldIndex(const TableInfo& t, const std::string& field) {
    for (size_t i = 0; i < t.columns.size(); ++i)
        if (iequals(t.columns[i].spec.name, field)) return int(i);
    return -1;
}

// Reads rowid + columns of the current row of a statement of selectList, and the row's rewrite
// count into the table's place.
// A number no field of the record can take (an infinity, or a magnitude past the exact decimals)
// is read as no value, so that reading the row never throws: the row is still read and named by
// the checks of its readers instead of ending the program.
Value readable(const ColumnInfo& c, Value v) {
    if (c.spec.type == FieldType::String) return v;
    if (const double* d = std::get_if<double>(&v); d && !(std::fabs(*d) < 1e36)) return Value{};
    return v;
}

// The rewrite count as a number a save can compare and move: an integer, else -1, which no stored
// count matches (the row's readers name such a count before anything is written).
std::int64_t versionOf(const Value& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    return -1;
}

void readRow(const TableInfo& t, const Statement& st, std::int64_t& rowid, std::vector<Value>& out) {
    auto& s = state(t);
    rowid = valueInt(st.column(0));
    out.clear();
    const int columns = 1 + int(t.columns.size());
    for (int i = 1; i < columns; ++i) out.push_back(readable(t.columns[std::size_t(i - 1)], st.column(i)));
    s.lastVersion = s.version ? versionOf(st.column(columns)) : 0;
}

int fail(const DbError& e) {
    int ext = e.code & 0xff;
    if (e.code == SQLITE_CONSTRAINT_UNIQUE || e.code == SQLITE_CONSTRAINT_PRIMARYKEY ||
        (ext == SQLITE_CONSTRAINT && std::string(e.what()).find("UNIQUE") != std::string::npos)) {
        setFileError(ErrDuplicateKey, {}, std::to_string(e.code), e.what());
        return ErrDuplicateKey;
    }
    setFileError(ErrFileSystem, {}, std::to_string(e.code), e.what());
    return ErrFileSystem;
}

bool sameValues(const std::vector<Value>& a, const std::vector<Value>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto da = valueDecimal(a[i]), db = valueDecimal(b[i]);
        if (da && db && !std::holds_alternative<std::string>(a[i])) {
            if (*da != *db) return false;
        } else if (valueText(a[i]) != valueText(b[i])) return false;
    }
    return true;
}

// The row a PUT or DELETE targets: the last one read or added, else the buffer's primary key.
std::int64_t targetRowid(const TableInfo& t, const std::vector<Value>& row) {
    auto& s = state(t);
    if (s.lastRowid) return s.lastRowid;
    std::string sql = "SELECT rowid FROM HYK." + q(t.name) + " WHERE ";
    std::vector<Value> params;
    auto& k = t.primary();
    for (size_t i = 0; i < k.fields.size(); ++i) {
        if (i) sql += " AND ";
        sql += q(t.column(k.fields[i])) + " = ?";
        params.push_back(row[fieldIndex(t, k.fields[i])]);
    }
    auto v = scalar(sql + " LIMIT 1", params);
    return valueInt(v);
}

// Checks an armed watch: 0 when the stored row is as it was read.
int checkWatch(const TableInfo& t, std::int64_t rowid) {
    auto& s = state(t);
    if (!s.watching || s.watchedRowid != rowid) return 0;
    KeptStatement st(selectByRowid(t));
    st->bind(1, (std::int64_t)rowid);
    std::int64_t rid;
    std::vector<Value> now;
    if (!st->step()) {
        setError(ErrChangedByOther);
        return ErrChangedByOther;
    }
    // The read leaves the row's count in the table's place: the row is the one being written.
    readRow(t, *st, rid, now);
    if (!sameValues(now, s.watched) || s.lastVersion != s.watchedVersion) {
        setError(ErrChangedByOther);
        return ErrChangedByOther;
    }
    return 0;
}

// The row a PUT or DELETE may write: found and, when watched, unchanged. 0 or the error code.
int locateForWrite(const TableInfo& t, const std::vector<Value>& row, std::int64_t& rowid) {
    rowid = targetRowid(t, row);
    if (!rowid) {
        setError(ErrNotFound);
        return ErrNotFound;
    }
    return checkWatch(t, rowid);
}

}  // namespace

void forgetThreadPlaces() {
    states().clear();
    keptInserts().clear();
}

namespace detail {

const KeyDef& keyOf(const TableInfo& t, std::string_view name) {
    if (name.empty()) return t.primary();
    if (auto k = t.key(name)) return *k;
    // Accept the module's "PON:KeyMiesiac" spelling too.
    auto colon = name.find(':');
    if (colon != std::string_view::npos)
        if (auto k = t.key(name.substr(colon + 1))) return *k;
    throw DbError(SQLITE_MISUSE, "unknown key " + std::string(name) + " of " + t.name);
}

int getByKey(const TableInfo& t, const KeyDef& k, const std::vector<Value>& row, std::vector<Value>& out) {
    auto& s = state(t);
    try {
        const std::string& sql = builtOnce(&k, [&] {
            std::string sql = selectList(t) + " WHERE ";
            for (size_t i = 0; i < k.fields.size(); ++i) {
                if (i) sql += " AND ";
                sql += q(t.column(k.fields[i])) + " = ?";
            }
            return sql + " ORDER BY rowid LIMIT 1";
        });
        std::vector<Value> params;
        for (auto& f : k.fields) params.push_back(row[fieldIndex(t, f)]);
        KeptStatement st(sql);
        st->bindAll(params);
        if (!st->step()) {
            s.lastRowid = 0;
            setError(ErrNotFound);
            return ErrNotFound;
        }
        readRow(t, *st, s.lastRowid, out);
        clearError();
        return 0;
    } catch (const DbError& e) {
        return fail(e);
    }
}

namespace {
// The insert of ADD; `reread` reads the row back into `row` (always when the identity was numbered).
// The insert of a whole row; `numbered` is the identity column that takes the next number (-1 none).
const std::string& insertText(const TableInfo& t, int numbered) {
    return builtOnce(std::pair(&t, numbered), [&] {
        std::string cols, vals;
        for (size_t i = 0; i < t.columns.size(); ++i) {
            if (i) { cols += ", "; vals += ", "; }
            cols += q(t.columns[i].column);
            if (int(i) == numbered)
                vals += "(SELECT ifnull(max(" + q(t.columns[i].column) + "), 0) + 1 FROM HYK." + q(t.name) + ")";
            else
                vals += "?";
        }
        return "INSERT INTO HYK." + q(t.name) + " (" + cols + ") VALUES (" + vals + ")";
    });
}

// A watched row deleted by plain SQL may give its rowid to the next row this thread adds: that
// row is ours, not the watched one changed by another station.
static void forgetReusedRowid(TableState& s, std::int64_t rowid) {
    if (s.watchedRowid == rowid) s.watching = false;
}

int insertRow(const TableInfo& t, std::vector<Value>& row, bool& reread) {
    auto& s = state(t);
    try {
        // The identity column, when the row leaves it 0, takes the next number in the statement.
        int numbered = -1;
        for (size_t i = 0; i < t.columns.size() && !t.identity.empty(); ++i)
            if (iequals(t.columns[i].spec.name, t.identity) && valueInt(row[i]) == 0) numbered = int(i);
        if (numbered >= 0 && s.firstId > 0) {
            // The id is worked out here and written as given, then the row is read back as numbered.
            KeptStatement next("SELECT max(ifnull(max(" + q(t.columns[size_t(numbered)].column) + "), 0) + 1, ?) FROM HYK." +
                               q(t.name));
            next->bind(1, std::int64_t{s.firstId});
            next->step();
            row[size_t(numbered)] = next->column(0);
            numbered = -1;
            reread = true;
        }
        const std::string& sql = insertText(t, numbered);
        auto db = connection();
        KeptStatement st(sql);
        if (numbered < 0) {
            st->bindAll(row);
        } else {
            std::vector<Value> params;
            params.reserve(row.size());
            for (size_t i = 0; i < row.size(); ++i)
                if (int(i) != numbered) params.push_back(row[i]);
            st->bindAll(params);
        }
        st->step();
        std::int64_t rowid = sqlite3_last_insert_rowid(db);
        forgetReusedRowid(s, rowid);
        if (numbered >= 0) reread = true;
        if (!reread) {
            s.lastRowid = rowid;
            s.lastVersion = 0;
            clearError();
            return 0;
        }
        KeptStatement back(selectByRowid(t));
        back->bind(1, rowid);
        back->step();
        readRow(t, *back, s.lastRowid, row);
        clearError();
        return 0;
    } catch (const DbError& e) {
        return fail(e);
    }
}

}  // namespace

Long firstId(const TableInfo& t) { return state(t).firstId; }
void setFirstId(const TableInfo& t, Long first) { state(t).firstId = first; }

int addRow(const TableInfo& t, std::vector<Value>& row) {
    bool reread = true;
    return insertRow(t, row, reread);
}
int addRowAsWritten(const TableInfo& t, std::vector<Value>& row, bool& reread) {
    reread = false;
    return insertRow(t, row, reread);
}

int identityIndex(const TableInfo& t) { return t.identity.empty() ? -1 : fieldIndex(t, t.identity); }

// A table's columns in order, and as many parameters: the list of an insert of whole rows.
std::pair<std::string, std::string> wholeRow(const TableInfo& t) {
    std::string cols, marks;
    for (size_t i = 0; i < t.columns.size(); ++i) {
        cols += (i ? ", " : "") + q(t.columns[i].column);
        marks += i ? ", ?" : "?";
    }
    return {cols, marks};
}

struct StagedTable {
    const TableInfo* table;
    std::string name, insert, move, empty;
    std::unique_ptr<Statement> statement;  // the insert, prepared at the first row
};

namespace {
thread_local const std::vector<std::unique_ptr<StagedTable>>* stagedTables = nullptr;

StagedTable* stagedFor(const TableInfo& t) {
    if (!stagedTables) return nullptr;
    for (const auto& s : *stagedTables)
        if (s->table == &t) return s.get();
    return nullptr;
}
}  // namespace

int insertStored(const TableInfo& t, void (*bind)(const void* row, StoredSink& out), const void* row) {
    Statement* st = nullptr;
    try {
        sqlite3* db = connection();
        StagedTable* staged = stagedFor(t);
        if (staged) {
            if (!staged->statement) staged->statement = std::make_unique<Statement>(db, staged->insert);
            st = staged->statement.get();
        } else {
            auto& kept = keptInserts()[&t];
            if (!kept) kept = std::make_unique<Statement>(db, insertText(t, -1));
            st = kept.get();
        }
        struct Sink : StoredSink {
            sqlite3* db;
            sqlite3_stmt* h;
            Sink(sqlite3* d, sqlite3_stmt* s) : db(d), h(s) {}
            void check(int rc) {
                if (rc != SQLITE_OK) throw DbError(rc, std::string("bind: ") + sqlite3_errmsg(db));
            }
            void integer(int i, std::int64_t v) override { check(sqlite3_bind_int64(h, i, v)); }
            void real(int i, double v) override { check(sqlite3_bind_double(h, i, v)); }
            void text(int i, std::string_view v) override {
                check(sqlite3_bind_text(h, i, v.data(), int(v.size()), SQLITE_STATIC));
            }
        } sink(db, st->handle());
        bind(row, sink);
        st->step();
        st->reset();
        auto& s = state(t);
        s.lastVersion = 0;
        if (staged) {
            s.lastRowid = 0;
        } else {
            s.lastRowid = sqlite3_last_insert_rowid(db);
            forgetReusedRowid(s, s.lastRowid);
        }
        clearError();
        return 0;
    } catch (const DbError& e) {
        if (st) st->reset();
        return fail(e);
    }
}

}  // namespace detail

StagedInserts::StagedInserts(std::initializer_list<const TableInfo*> tables) {
    if (detail::stagedTables) throw DbError(SQLITE_MISUSE, "rows are staged already on this thread");
    for (const TableInfo* t : tables) {
        auto s = std::make_unique<detail::StagedTable>();
        s->table = t;
        s->name = "temp." + q("hyk_staged_" + t->name);
        const auto [columns, marks] = detail::wholeRow(*t);
        s->insert = "INSERT INTO " + s->name + " (" + columns + ") VALUES (" + marks + ")";
        s->move = "INSERT INTO HYK." + q(t->name) + " (" + columns + ") SELECT " + columns + " FROM " + s->name +
                  " ORDER BY rowid";
        s->empty = "DELETE FROM " + s->name;
        // No types: the values reach the table as bound, its own affinity applied once there.
        execRaw("CREATE TEMP TABLE IF NOT EXISTS " + s->name + " (" + columns + ")");
        execRaw(s->empty);
        tables_.push_back(std::move(s));
    }
    detail::stagedTables = &tables_;
}

StagedInserts::~StagedInserts() { detail::stagedTables = nullptr; }

void StagedInserts::move() {
    for (const auto& s : tables_) {
        execRaw(s->move);
        execRaw(s->empty);
    }
}

namespace detail {

std::shared_ptr<void> prepareInsert(const TableInfo& t) {
    const auto [cols, marks] = wholeRow(t);
    return std::make_shared<Statement>("INSERT INTO HYK." + q(t.name) + " (" + cols + ") VALUES (" + marks + ")");
}

int insertPrepared(const std::shared_ptr<void>& statement, const std::vector<Value>& row) {
    auto& st = *static_cast<Statement*>(statement.get());
    try {
        st.bindAll(row);
        st.step();
        st.reset();
        clearError();
        return 0;
    } catch (const DbError& e) {
        st.reset();
        return fail(e);
    }
}

// The update of a whole row by rowid (-3). A table that counts its rewrites moves the count in the
// same statement and answers it; the watched row's update (-4) also takes the count as it was read,
// so that no other connection's write slips in between the watch's check and this one.
const std::string& updateText(const TableInfo& t, bool watched) {
    return builtOnce(std::pair(&t, watched ? -4 : -3), [&] {
        const std::string* v = state(t).version;
        std::string sql = "UPDATE HYK." + q(t.name) + " SET ";
        for (size_t i = 0; i < t.columns.size(); ++i) {
            if (i) sql += ", ";
            sql += q(t.columns[i].column) + " = ?";
        }
        if (!v) return sql + " WHERE rowid = ?";
        sql += ", " + q(*v) + " = " + q(*v) + " + 1 WHERE rowid = ?";
        if (watched) sql += " AND " + q(*v) + " = ?";
        return sql + " RETURNING " + q(*v);
    });
}

int putRow(const TableInfo& t, const std::vector<Value>& row) {
    try {
        std::int64_t rowid = 0;
        if (int rc = locateForWrite(t, row, rowid)) return rc;
        auto& s = state(t);
        const bool watched = s.watching && s.watchedRowid == rowid;
        std::vector<Value> params;
        params.reserve(row.size() + 2);
        params.insert(params.end(), row.begin(), row.end());
        params.emplace_back(std::in_place_type<std::int64_t>, rowid);
        if (s.version) {
            if (watched) params.emplace_back(std::in_place_type<std::int64_t>, s.watchedVersion);
            KeptStatement st(updateText(t, watched));
            st->bindAll(params);
            if (!st->step()) {
                const int rc = watched ? ErrChangedByOther : ErrNotFound;
                setError(rc);
                return rc;
            }
            s.lastVersion = versionOf(st->column(0));
        } else if (execParams(updateText(t, false), params) == 0) {
            setError(ErrNotFound);
            return ErrNotFound;
        }
        s.lastRowid = rowid;
        if (watched) {
            keepWatchForRollback(t);
            s.watched = row;
            s.watchedVersion = s.lastVersion;
        }
        clearError();
        return 0;
    } catch (const DbError& e) {
        return fail(e);
    }
}

int deleteRow(const TableInfo& t, const std::vector<Value>& row) {
    try {
        std::int64_t rowid;
        if (int rc = locateForWrite(t, row, rowid)) return rc;
        if (execParams("DELETE FROM HYK." + q(t.name) + " WHERE rowid = ?", {(std::int64_t)rowid}) == 0) {
            setError(ErrNotFound);
            return ErrNotFound;
        }
        auto& s = state(t);
        s.lastRowid = 0;
        if (s.watchedRowid == rowid) {
            keepWatchForRollback(t);
            s.watching = false;
        }
        clearError();
        return 0;
    } catch (const DbError& e) {
        return fail(e);
    }
}

void setCursor(const TableInfo& t, const KeyDef& k, const std::vector<Value>* from) {
    auto& s = state(t);
    s.cursorKey = &k;
    s.cursorStarted = false;
    s.cursorFromStart = from == nullptr;
    s.cursorVals.clear();
    if (from)
        for (auto& f : k.fields) s.cursorVals.push_back((*from)[fieldIndex(t, f)]);
}

int stepCursor(const TableInfo& t, bool forward, std::vector<Value>& out) {
    auto& s = state(t);
    if (!s.cursorKey) {
        setError(ErrNoRecords);
        return ErrNoRecords;
    }
    try {
        auto& k = *s.cursorKey;
        std::string order, tuple = "(";
        for (auto& f : k.fields) {
            order += q(t.column(f)) + (forward ? " ASC, " : " DESC, ");
            tuple += q(t.column(f)) + ", ";
        }
        order += forward ? "rowid ASC" : "rowid DESC";
        tuple += "rowid)";
        std::string sql = selectList(t);
        std::vector<Value> params;
        if (s.cursorStarted || !s.cursorFromStart) {
            std::string marks = "(";
            for (auto& v : s.cursorVals) {
                params.push_back(v);
                marks += "?, ";
            }
            marks += "?)";
            std::int64_t rid = s.cursorStarted ? s.cursorRowid
                                               : (forward ? std::numeric_limits<std::int64_t>::min()
                                                          : std::numeric_limits<std::int64_t>::max());
            params.emplace_back(std::in_place_type<std::int64_t>, rid);
            sql += " WHERE " + tuple + (forward ? " > " : " < ") + marks;
        }
        KeptStatement st(sql + " ORDER BY " + order + " LIMIT 1");
        st->bindAll(params);
        if (!st->step()) {
            setError(ErrNoRecords);
            return ErrNoRecords;
        }
        readRow(t, *st, s.lastRowid, out);
        s.cursorStarted = true;
        s.cursorRowid = s.lastRowid;
        s.cursorVals.clear();
        for (auto& f : k.fields) s.cursorVals.push_back(out[fieldIndex(t, f)]);
        clearError();
        return 0;
    } catch (const DbError& e) {
        return fail(e);
    }
}

std::string position(const TableInfo& t) { return std::to_string(state(t).lastRowid); }

int regetRow(const TableInfo& t, const std::string& pos, std::vector<Value>& out) {
    auto& s = state(t);
    try {
        KeptStatement st(selectByRowid(t));
        st->bind(1, (std::int64_t)std::atoll(pos.c_str()));
        if (pos.empty() || !st->step()) {
            setError(ErrNotFound);
            return ErrNotFound;
        }
        readRow(t, *st, s.lastRowid, out);
        clearError();
        return 0;
    } catch (const DbError& e) {
        return fail(e);
    }
}

std::shared_ptr<const void> savePlace(const TableInfo& t) { return std::make_shared<TableState>(state(t)); }

void restorePlace(const TableInfo& t, const std::shared_ptr<const void>& place) {
    auto& s = state(t);
    auto users = std::move(s.users);
    s = *static_cast<const TableState*>(place.get());
    s.users = std::move(users);
}

void watch(const TableInfo& t, const std::vector<Value>& row) {
    keepWatchForRollback(t);
    auto& s = state(t);
    s.watching = s.lastRowid != 0;
    s.watchedRowid = s.lastRowid;
    s.watched = row;
    s.watchedVersion = s.lastVersion;
}

}  // namespace detail

void addRowVersion(TableInfo& d, std::string_view field) {
    const std::string column = d.column(field);
    d.extraDdl.push_back("ALTER TABLE HYK." + q(d.name) + " ADD COLUMN " + q(column) + " INTEGER NOT NULL DEFAULT 0");
    std::lock_guard lock(versionMutex());
    versionColumns()[d.name] = column;
}

int bumpRowVersion(const TableInfo& t, const std::vector<Value>& key) {
    auto& s = state(t);
    if (!s.version) return 0;
    const KeyDef& k = t.primary();
    try {
        if (key.size() != k.fields.size()) throw DbError(SQLITE_MISUSE, "bumpRowVersion: the key of " + t.name);
        const std::string& sql = builtOnce(std::pair(&t, -5), [&] {
            std::string sql = "UPDATE HYK." + q(t.name) + " SET " + q(*s.version) + " = " + q(*s.version) + " + 1 WHERE ";
            for (size_t i = 0; i < k.fields.size(); ++i) sql += (i ? " AND " : "") + q(t.column(k.fields[i])) + " = ?";
            return sql + " RETURNING rowid, " + q(*s.version);
        });
        KeptStatement st(sql);
        st->bindAll(key);
        if (!st->step()) {
            setError(ErrNotFound);
            return ErrNotFound;
        }
        const std::int64_t rowid = valueInt(st->column(0)), version = versionOf(st->column(1));
        // A watch that another station's write left behind stays behind: its save is still refused.
        if (s.watching && s.watchedRowid == rowid && s.watchedVersion == version - 1) {
            keepWatchForRollback(t);
            s.watchedVersion = version;
        }
        if (s.lastRowid == rowid) s.lastVersion = version;
        clearError();
        return 0;
    } catch (const DbError& e) {
        return fail(e);
    }
}

const std::string& rowVersionColumn(const TableInfo& t) {
    static const std::string none;
    std::lock_guard lock(versionMutex());
    auto it = versionColumns().find(t.name);
    return it == versionColumns().end() ? none : it->second;
}

int VTCHECKOPEN(std::string_view, std::string_view table, Long& users, int, int, int) {
    if (!findTable(table)) {
        setError(ErrNotOpen, "unknown table " + std::string(table));
        return ErrNotOpen;
    }
    ++users;
    clearError();
    return 0;
}

bool checkOpenAll(std::initializer_list<std::string_view> tables) {
    thread_local std::map<std::string, Long, std::less<>> users;
    for (auto t : tables) {
        auto it = users.find(t);
        if (it == users.end()) it = users.emplace(std::string(t), 0).first;
        if (VTCHECKOPEN("", t, it->second, 1) != 0) return false;
    }
    return true;
}

}  // namespace host::db
