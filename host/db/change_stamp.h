#pragma once
// Whether the database may have changed since a result was read: for results worth keeping
// between calls on one thread.
#include <optional>

namespace host::db {

// What the calling thread's connection has seen of the database's rows. Two equal stamps taken on
// one thread mean that no row changed in between, neither through this connection nor through any
// other, so a result read at the first still stands at the second. There is no stamp (nullopt)
// while this connection holds uncommitted writes (what it reads then may yet be rolled back)
// or when it cannot be opened.
struct ChangeStamp {
    long long connection = 0;    // which opening of the thread's connection
    long long dataVersion = 0;   // commits of other connections
    long long schemaVersion = 0; // tables made, altered or dropped
    long long changes = 0;       // rows written by this connection
    bool operator==(const ChangeStamp&) const = default;
};
std::optional<ChangeStamp> changeStamp();

}  // namespace host::db
