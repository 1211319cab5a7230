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

namespace detail {
// Whether the row goes in as it is: the table has no identity, or the row's is set.
template <class T>
bool identitySet(const T& r) {
    static const int identity = identityIndex(T::table());
    return identity < 0 || valueInt(T::table().layout.fields[std::size_t(identity)].get(r)) != 0;
}
// A row with its identity set goes in through the table's kept insert, bound field by field.
template <class T>
int insertAsWritten(const T& r) {
    return insertStored(
        T::table(), [](const void* row, StoredSink& out) { bindStored(*static_cast<const T*>(row), out); }, &r);
}
}  // namespace detail

template <class T>
int ADDASWRITTEN() {
    const T& r = buf<T>();
    if (detail::identitySet(r)) return detail::insertAsWritten(r);
    auto v = detail::values(buf<T>());
    bool reread = false;
    int rc = detail::addRowAsWritten(T::table(), v, reread);
    if (rc == 0 && reread) detail::load(buf<T>(), v);
    return rc;
}

// ADDASWRITTEN of a row the writer holds itself: the thread's buffer of the table is left as it
// is (an identity left 0 is numbered in the table, not in `row`); its place in the table moves as
// with ADD.
template <class T>
int ADDASWRITTEN(const T& row) {
    if (detail::identitySet(row)) return detail::insertAsWritten(row);
    auto v = detail::values(row);
    bool reread = false;
    return detail::addRowAsWritten(T::table(), v, reread);
}

}  // namespace host::db
