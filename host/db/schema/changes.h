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

// How often the VAT register's lines of one declaration month (of a line or of its split) may have
// changed: every write to a line, a split or a header adds one to each month of the lines it may
// change, whoever writes it. Results read from some months stay valid while their counts stand.
struct ZmianyMiesiecy {
    std::int64_t Rok = 0, Miesiac = 0, Licznik = 0;
    static const host::db::TableDef<ZmianyMiesiecy>& table();
};
