#pragma once
// ADD for a writer that keeps what it wrote (a document saved from rows it built itself): the row
// becomes the thread's place in the table as with ADD, but it is not read back into the buffer,
// which saves a read per row. An identity field left 0 is numbered and then read back as ADD does.
#include <vector>

#include "host/db/record.h"

namespace host::db {

namespace detail {
// `reread` tells whether `row` was read back (an identity was numbered).
int addRowAsWritten(const TableInfo& t, std::vector<Value>& row, bool& reread);
}

template <class T>
int ADDASWRITTEN() {
    auto v = detail::values(buf<T>());
    bool reread = false;
    int rc = detail::addRowAsWritten(T::table(), v, reread);
    if (rc == 0 && reread) detail::load(buf<T>(), v);
    return rc;
}

}  // namespace host::db
