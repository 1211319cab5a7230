#pragma once
// A prepared statement kept with the calling thread's connection, for texts run again and again
// (the reads of one row by its key): prepared once per connection instead of once per call.
#include <memory>
#include <string>

#include "host/db/connection.h"

namespace host::db {

// Lends the kept statement of `sql` for one use and resets it (bindings cleared) when it ends, so
// that no read stays open. A text lent already (a nested use) gets a statement of its own.
class KeptStatement {
public:
    explicit KeptStatement(const std::string& sql);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;
    Statement& operator*() const { return *st_; }
    Statement* operator->() const { return st_; }

private:
    Statement* st_ = nullptr;
    std::unique_ptr<Statement> own_;   // when the kept one is lent already
    bool* lent_ = nullptr;
    long long connection_ = 0;         // the opening it was lent on
};

}  // namespace host::db
