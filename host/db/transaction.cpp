#include "host/db/transaction.h"

#include "host/db/connection.h"
#include "host/rt/errors.h"

namespace host::db {

namespace {
std::string savepoint(size_t depth) { return "hyk_sp" + std::to_string(depth); }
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
        if (names_.empty()) aborted_ = false;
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
    names_.pop_back();
    aborted_ = !names_.empty();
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
