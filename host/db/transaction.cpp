#include "host/db/transaction.h"

#include <utility>

#include "host/db/connection.h"
#include "host/db/kept_statement.h"
#include "host/rt/errors.h"

namespace host::db {

namespace {
// A savepoint is named by its depth: the names repeat from one unit to the next, so the few
// texts below stay prepared (a unit per record of a batch opens and closes thousands of them).
// SQLite finds a name's most recent savepoint, and a deeper level has another name.
std::string savepoint(int index) { return "hyk_sp" + std::to_string(index); }

// Runs a statement that begins or ends a level.
void run(sqlite3* db, const std::string& sql) {
    if (db != connection()) return execRaw(db, sql);
    KeptStatement st(sql);
    st->step();
}

void reportFailure(const std::string& text, int code = 0) {
    setFileError(ErrFileSystem, {}, std::to_string(code), text);
}

// Runs a closing statement whose failure changes nothing for the caller: the connection may have
// ended the transaction on its own already (after a busy or I/O failure), and either way nothing
// of the level stays.
void quietly(sqlite3* db, const std::string& sql) {
    try {
        run(db, sql);
    } catch (const DbError&) {
    }
}

// The thread's connection. Opening it anew (the database was switched) ends every level first.
sqlite3* currentConnection() {
    try {
        return connection();
    } catch (const DbError& e) {
        reportFailure(e.what(), e.code);
        return nullptr;
    }
}
}  // namespace

std::uint64_t TransactionManagerClass::begin(std::string_view name, bool scoped, bool boundary) {
    if (failed_) {
        reportFailure("transaction " + std::string(name) + " not started: the transaction around it has failed");
        return 0;
    }
    sqlite3* db = currentConnection();
    if (!db) return 0;
    const int depth = int(levels_.size());
    // The database ended the transaction around this level on its own (an I/O error, a file-size
    // limit, no memory, a full disk): a savepoint now would begin a transaction of its own, and what
    // the level wrote would be committed outside the one its owner opened. The level fails, and
    // with it the transaction, as its owner's commit reports.
    if (depth > 0 && sqlite3_get_autocommit(db) != 0) {
        failed_ = true;
        reportFailure("transaction " + std::string(name) +
                      " not started: the database has rolled back the transaction around it");
        return 0;
    }
    const std::uint64_t id = ++nextId_;
    const long long changes = sqlite3_total_changes64(db);
    // A level that begins where the savepoint level around it began, with no row written since,
    // rolls back to that savepoint as to its own: it needs none of its own (a service's save right
    // inside a batch's unit per record then costs one savepoint, not two). A boundary keeps its
    // own, as it must leave the level around it unfailed.
    int sp = depth;
    if (depth >= 2 && !boundary && levels_.back().savepoint >= 1 && levels_.back().changesAtBegin == changes)
        sp = levels_.back().savepoint;
    try {
        if (depth == 0) run(db, "BEGIN IMMEDIATE");
        else if (sp == depth) run(db, "SAVEPOINT " + savepoint(depth));
    } catch (const DbError& e) {
        reportFailure(e.what(), e.code);
        return 0;
    }
    levels_.push_back({std::string(name), id, scoped, boundary && depth > 0, sp, changes, {}});
    return id;
}

int TransactionManagerClass::indexOf(std::uint64_t id) const {
    for (int i = int(levels_.size()) - 1; i >= 0; --i)
        if (levels_[i].id == id) return i;
    return -1;
}

void TransactionManagerClass::unwindAbove(int index) {
    if (int(levels_.size()) > index + 1) rollbackAt(index + 1);
}

void TransactionManagerClass::onRollback(std::function<void()> undo) {
    if (!levels_.empty()) levels_.back().undo.push_back(std::move(undo));
}

void TransactionManagerClass::undoFrom(int index) {
    for (int i = int(levels_.size()) - 1; i >= index && i >= 0; --i) {
        auto undo = std::move(levels_[std::size_t(i)].undo);
        levels_[std::size_t(i)].undo.clear();
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) (*it)();
    }
}

void TransactionManagerClass::rollbackAt(int index) {
    sqlite3* db = currentConnection();
    if (index >= int(levels_.size())) return;  // gone with the connection
    ++undone_;
    undoFrom(index);
    if (index == 0 || !db) {
        if (db) quietly(db, "ROLLBACK");
        levels_.clear();
        failed_ = false;
        return;
    }
    const int own = levels_[index].savepoint;
    const std::string sp = savepoint(own);
    const bool boundary = levels_[index].boundary;
    quietly(db, "ROLLBACK TO " + sp);
    if (own == index) quietly(db, "RELEASE " + sp);
    levels_.resize(index);
    // A boundary began in an unfailed transaction (none begins in a failed one) and has undone
    // everything since: the transaction around it is as it was then.
    failed_ = !boundary;
}

bool TransactionManagerClass::commitAt(int index) {
    unwindAbove(index);
    sqlite3* db = currentConnection();
    if (index >= int(levels_.size()) || !db) {
        rollbackAll();
        return false;
    }
    if (failed_) {
        const std::string name = levels_[index].name;
        rollbackAt(index);
        reportFailure("transaction " + name + " rolled back: a step inside it failed");
        return false;
    }
    // An inner level that shares its savepoint releases nothing of its own: where the database
    // has ended the transaction it is in, it has failed all the same.
    if (index > 0 && sqlite3_get_autocommit(db) != 0) {
        const std::string name = levels_[index].name;
        rollbackAt(index);
        failed_ = true;
        reportFailure("transaction " + name + " rolled back: the database has rolled back the transaction around it");
        return false;
    }
    try {
        if (index == 0) run(db, "COMMIT");
        else if (levels_[index].savepoint == index) run(db, "RELEASE " + savepoint(index));
    } catch (const DbError& e) {
        reportFailure(e.what(), e.code);
        rollbackAt(index);
        return false;
    }
    // An inner level's writes are the outer one's now: so are their undos.
    if (index > 0) {
        auto& outer = levels_[std::size_t(index - 1)].undo;
        for (auto& u : levels_[std::size_t(index)].undo) outer.push_back(std::move(u));
    }
    levels_.resize(index);
    return true;
}

Long TransactionManagerClass::Start(std::string_view name, std::initializer_list<std::string_view>) {
    return begin(name, false) != 0 ? 1 : 0;
}

Long TransactionManagerClass::Aktywna() const { return levels_.empty() ? 0 : 1; }

Long TransactionManagerClass::Commit() {
    if (levels_.empty()) return 0;
    if (levels_.back().scoped) {
        reportFailure("transaction " + levels_.back().name + " is closed by the code that opened it");
        return 0;
    }
    return commitAt(int(levels_.size()) - 1) ? 1 : 0;
}

Long TransactionManagerClass::Rollback() {
    if (levels_.empty()) return 0;
    // Another code's scoped level: the unit fails, its owner closes it.
    if (levels_.back().scoped) failed_ = true;
    else rollbackAt(int(levels_.size()) - 1);
    return 1;
}

void TransactionManagerClass::rollbackAll() {
    if (!levels_.empty()) rollbackAt(0);
}

void TransactionManagerClass::connectionClosed() {
    ++undone_;
    // The database rolled back what was open.
    undoFrom(0);
    levels_.clear();
    failed_ = false;
}

const std::string& TransactionManagerClass::name() const {
    static const std::string none;
    return levels_.empty() ? none : levels_.back().name;
}

TransactionManagerClass& OTRANS() {
    thread_local TransactionManagerClass t;
    return t;
}

bool Transaction::commit() {
    const std::uint64_t id = std::exchange(id_, 0);
    if (id == 0) return false;
    auto& t = OTRANS();
    const int index = t.indexOf(id);
    return index >= 0 && t.commitAt(index);
}

void Transaction::rollback() {
    const std::uint64_t id = std::exchange(id_, 0);
    if (id == 0) return;
    auto& t = OTRANS();
    if (const int index = t.indexOf(id); index >= 0) t.rollbackAt(index);
}

}  // namespace host::db
