#include "host/db/transaction.h"

#include "host/db/connection.h"
#include "host/rt/errors.h"

namespace host::db {

namespace {
std::string savepoint(size_t depth) { return "hyk_sp" + std::to_string(depth); }

// Ends the transaction that holds writes made after a rollback while outer levels stayed open.
void discardHeld() {
    try {
        execRaw("ROLLBACK");
    } catch (const DbError&) {
    }
}
}  // namespace

Long TransactionManagerClass::Start(std::string_view name, std::initializer_list<std::string_view>) {
    try {
        if (names_.empty()) {
            execRaw("BEGIN IMMEDIATE");
            aborted_ = false;
        } else {
            if (aborted_) return 0;
            execRaw("SAVEPOINT " + savepoint(names_.size()));
        }
        names_.emplace_back(name);
        return 1;
    } catch (const DbError& e) {
        setFileError(ErrFileSystem, {}, std::to_string(e.code), e.what());
        return 0;
    }
}

Long TransactionManagerClass::Aktywna() const { return !names_.empty() && !aborted_ ? 1 : 0; }

Long TransactionManagerClass::Commit() {
    if (names_.empty()) return 0;
    if (aborted_) {
        names_.pop_back();
        if (names_.empty()) {
            discardHeld();
            aborted_ = false;
        }
        return 0;
    }
    try {
        if (names_.size() == 1) execRaw("COMMIT");
        else execRaw("RELEASE " + savepoint(names_.size() - 1));
        names_.pop_back();
        return 1;
    } catch (const DbError& e) {
        setFileError(ErrFileSystem, {}, std::to_string(e.code), e.what());
        Rollback();
        return 0;
    }
}

Long TransactionManagerClass::Rollback() {
    if (names_.empty()) return 0;
    if (!aborted_) {
        try {
            execRaw("ROLLBACK");
        } catch (const DbError&) {
            // The connection may already have rolled back on its own (for example after a busy
            // failure); either way nothing of the transaction stays.
        }
    }
    bool wasAborted = aborted_;
    names_.pop_back();
    aborted_ = !names_.empty();
    if (!aborted_ && wasAborted) discardHeld();
    // Outer levels are still open and their code may go on writing before it reaches its own
    // Commit or Rollback: hold those writes in a transaction that closing the outermost level
    // discards, so none of them becomes durable on its own.
    if (aborted_ && !wasAborted) {
        try {
            execRaw("BEGIN");
        } catch (const DbError&) {
            // Still inside a transaction (the rollback failed): that one holds the writes.
        }
    }
    return 1;
}

const std::string& TransactionManagerClass::name() const {
    static const std::string none;
    return names_.empty() ? none : names_.back();
}

TransactionManagerClass& OTRANS() {
    thread_local TransactionManagerClass t;
    return t;
}

}  // namespace host::db
