#pragma once
// Named, nestable transactions of the calling thread. The first Start begins the transaction
// (taking the write lock at once); a Start inside it opens a savepoint that its Commit releases.
// A Rollback at any depth rolls back the whole transaction: nothing is ever half-written, and
// Aktywna then tells every outer level that it can no longer commit (what those levels still
// write is discarded when the outermost one closes).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

namespace host::db {

class TransactionManagerClass {
public:
    // Non-zero when begun. Fails (0) inside a transaction that was rolled back.
    Long Start(std::string_view name, std::initializer_list<std::string_view> tables = {});
    // Non-zero while a transaction is open and not rolled back.
    Long Aktywna() const;
    // Commits the innermost level; non-zero on success.
    Long Commit();
    // Rolls back the whole transaction (the innermost level is closed; outer levels stay open but
    // inactive until their own Commit or Rollback closes them).
    Long Rollback();

    int depth() const { return int(names_.size()); }
    const std::string& name() const;

private:
    std::vector<std::string> names_;
    bool aborted_ = false;
};

// The calling thread's transaction manager.
TransactionManagerClass& OTRANS();

// Scoped use from C++ code: rolls back unless committed.
class Transaction {
public:
    explicit Transaction(std::string_view name) : begun_(OTRANS().Start(name) != 0) {}
    ~Transaction() {
        if (begun_ && !done_) OTRANS().Rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool begun() const { return begun_; }
    bool commit() {
        done_ = true;
        return begun_ && OTRANS().Commit() != 0;
    }
    void rollback() {
        if (begun_ && !done_) OTRANS().Rollback();
        done_ = true;
    }

private:
    bool begun_;
    bool done_ = false;
};

}  // namespace host::db
