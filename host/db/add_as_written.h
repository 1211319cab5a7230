#pragma once
// ADD for a writer that keeps what it wrote (a document saved from rows it built itself): the row
// becomes the thread's place in the table as with ADD, but it is not read back into the buffer,
// which saves a read per row. An identity field left 0 is numbered and then read back as ADD does;
// any other row goes in through the table's insert kept prepared, its fields bound as they are.
#include <vector>

#include "host/db/record.h"

namespace host::db {

namespace detail {
// `reread` tells whether `row` was read back (an identity was numbered).
int addRowAsWritten(const TableInfo& t, std::vector<Value>& row, bool& reread);
}

template <class T>
int ADDASWRITTEN() {
    // A row with its identity set goes in through the table's kept insert, bound field by field.
    static const int identity = detail::identityIndex(T::table());
    const T& r = buf<T>();
    if (identity < 0 || valueInt(T::table().layout.fields[std::size_t(identity)].get(r)) != 0)
        return detail::insertStored(
            T::table(), [](const void* row, detail::StoredSink& out) { detail::bindStored(*static_cast<const T*>(row), out); },
            &r);
    auto v = detail::values(buf<T>());
    bool reread = false;
    int rc = detail::addRowAsWritten(T::table(), v, reread);
    if (rc == 0 && reread) detail::load(buf<T>(), v);
    return rc;
}

}  // namespace host::db
