#pragma once
// The statements this thread's connection prepared while a step ran, by their text, in order:
// what a test checks a window or a list asks of the database.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "host/db/connection.h"

namespace host::test {

template <class Krok>
std::vector<std::string> statementsDuring(Krok&& krok) {
    std::vector<std::string> out;
    sqlite3_trace_v2(
        host::db::connection(), SQLITE_TRACE_STMT,
        [](unsigned, void* ctx, void* p, void*) -> int {
            if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p)))
                static_cast<std::vector<std::string>*>(ctx)->push_back(sql);
            return 0;
        },
        &out);
    struct Koniec {
        ~Koniec() { sqlite3_trace_v2(host::db::connection(), 0, nullptr, nullptr); }
    } koniec;
    krok();
    return out;
}

}  // namespace host::test
