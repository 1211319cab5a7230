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
using KeptStatements = std::unordered_map<std::string, std::unique_ptr<Statement>, KeptTextHash, std::equal_to<>>;

// Lends the kept statement of `sql` for one use. While lent it is out of the store, so a nested use
// of the same text prepares its own. It goes back reset (bindings cleared, so no read stays open)
// unless the thread's connection was closed or reopened meanwhile; then it is finalized.
class KeptStatement {
public:
    explicit KeptStatement(std::string_view sql);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;
    Statement& operator*() const { return *node_.mapped(); }
    Statement* operator->() const { return node_.mapped().get(); }

private:
    KeptStatements::node_type node_;
    long long connection_ = 0;   // the opening it was lent on
};

}  // namespace host::db
