#pragma once
// Statements of the thread's connection kept prepared between uses of the same text: record
// operations, T-SQL runs and reads by key repeat a few texts per row, and preparing a statement
// costs more than running it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/db/connection.h"

namespace host::db {

struct KeptTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
struct KeptEntry {
    std::unique_ptr<Statement> st;
    bool lent = false;
};
using KeptStatements = std::unordered_map<std::string, KeptEntry, KeptTextHash, std::equal_to<>>;

// Lends the kept statement of `sql` for one use; a nested use of a text lent already prepares its
// own. The kept one goes back reset (bindings cleared, so no read stays open) unless the thread's
// connection was closed or reopened meanwhile, which finalized it.
class KeptStatement {
public:
    explicit KeptStatement(std::string_view sql);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;
    Statement& operator*() const { return *st_; }
    Statement* operator->() const { return st_; }

private:
    Statement* st_ = nullptr;
    std::unique_ptr<Statement> own_;   // a nested use's statement
    bool* lent_ = nullptr;             // the kept entry's mark, while lent
    long long connection_ = 0;         // the opening it was lent on
};

}  // namespace host::db
