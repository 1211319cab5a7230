#pragma once
// Named, nestable transactions of the calling thread. The first level begins the transaction
// (taking the write lock at once); a level inside it is a savepoint.
//
// A failed inner level rolls back to its own savepoint only: what the levels around it wrote
// stays until their owners decide, but the transaction as a whole has failed (`failed()`). From
// then on no new level starts, and the commit of each level still open rolls it back and reports
// failure, down to the outermost one, which ends the transaction; so a service that fails inside
// a caller's save makes that save fail as a unit, as the host database does when a nested failure
// is reported upwards. The write lock ends with the outermost level, whichever way it closes.
//
// Levels belong to whoever opened them. Module code opens its level with a scoped `Transaction`,
// whose commit and rollback close exactly that level: levels a callee left open are rolled back
// first (and fail the transaction), and the stack is back where the owner found it, whatever the
// code in between did. The plain calls (`Start`, `Commit`, `Rollback`) work on the innermost level;
// when that level is another code's scoped one, `Rollback` only fails the transaction and `Commit`
// refuses, so a service that "rolls back the caller's active transaction" cannot close the
// caller's level under it.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

namespace host::db {

class TransactionManagerClass {
public:
    // Non-zero when the level began. 0 inside a transaction that has failed (later steps of a
    // failed unit do nothing) or when the database refuses (the error slots say why).
    Long Start(std::string_view name, std::initializer_list<std::string_view> tables = {});
    // Non-zero while a level is open, also after an inner failure: that level still has to be
    // closed by its owner (and its commit will report the failure).
    Long Aktywna() const;
    // Commits the innermost level; non-zero on success. In a failed transaction the level is
    // rolled back and closed, and the result is 0.
    Long Commit();
    // Rolls the innermost level back to where it began and closes it; an inner level also fails
    // the transaction. Non-zero when there was a level.
    Long Rollback();

    int depth() const { return int(levels_.size()); }
    const std::string& name() const;
    // True after an inner level was rolled back, until the outermost level closes.
    bool failed() const { return failed_; }
    // Rolls back and closes every level (a thread or a test that ends with levels open).
    void rollbackAll();
    // The thread's connection closes: the database has rolled back whatever was open, so every
    // level is gone, and its owner's commit reports failure.
    void connectionClosed();
    // Moves with every level rolled back and every connection closed on this thread. Rows can
    // vanish without the connection's count of changes moving; what was read before is only known
    // to stand while this has not moved.
    std::uint64_t undone() const { return undone_; }
    // The outermost open level's own number (0 when none is open): the same while that
    // transaction lasts, another for the next one.
    std::uint64_t outermost() const { return levels_.empty() ? 0 : levels_.front().id; }
    // What this thread keeps beside the rows and a write of the innermost level moved (a watch's
    // count, a "values saved" flag): `undo` puts it back when that level, or one around it, is
    // rolled back, so that a refused step leaves the thread as the rows are again; it is dropped
    // once the outermost level commits. Outside a transaction nothing can be rolled back, and
    // nothing is kept.
    void onRollback(std::function<void()> undo);

private:
    friend class Transaction;
    struct Level {
        std::string name;
        std::uint64_t id;
        bool scoped;
        bool boundary = false;
        int savepoint = 0;               // the depth whose savepoint this level rolls back to
        long long changesAtBegin = 0;    // the connection's count of written rows when it began
        std::vector<std::function<void()>> undo;  // onRollback's, in the order given
    };
    std::uint64_t begin(std::string_view name, bool scoped, bool boundary = false);
    int indexOf(std::uint64_t id) const;
    // Rolls back the levels above `index` that their owners left open (failing the transaction).
    void unwindAbove(int index);
    bool commitAt(int index);
    void rollbackAt(int index);
    // Runs the undos of the levels from `index` up, the latest first, and drops those levels'.
    void undoFrom(int index);

    std::vector<Level> levels_;
    bool failed_ = false;
    std::uint64_t nextId_ = 0;
    std::uint64_t undone_ = 0;
};

// The calling thread's transaction manager.
TransactionManagerClass& OTRANS();

// One level owned by a scope of C++ code: rolled back unless committed. Commit and rollback act
// on this level whatever the code it called left behind. Used on the thread that made it.
//
// A level opened with `Granica` is the boundary of a unit that the code around it may lose on
// its own (one record of a batch): when it is rolled back, or its commit fails because a step
// inside failed, everything since it began is undone and the transaction around it goes on
// unfailed, as it was when the level began.
class Transaction {
public:
    struct Granica {};
    explicit Transaction(std::string_view name) : id_(OTRANS().begin(name, true)), begun_(id_ != 0) {}
    Transaction(std::string_view name, Granica) : id_(OTRANS().begin(name, true, true)), begun_(id_ != 0) {}
    ~Transaction() { rollback(); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool begun() const { return begun_; }
    // True when this level committed; false when it did not begin, was closed already, or the
    // transaction has failed (the level is then rolled back).
    bool commit();
    void rollback();

private:
    std::uint64_t id_;
    bool begun_;
};

}  // namespace host::db
