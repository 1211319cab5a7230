#pragma once
// How often the rows of a table have changed: results read from a table stay valid while its count
// stands (host/db/change_stamp.h). The counted tables keep their row up to date by triggers.
#include <cstdint>
#include <string>

#include "host/db/table.h"

// One counted table: its name and the rows inserted, updated or deleted in it so far, by anyone.
struct ZmianyTabel {
    std::string Tabela; std::int64_t Licznik = 0;
    static const host::db::TableDef<ZmianyTabel>& table();
};
