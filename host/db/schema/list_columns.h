#pragma once
// User-defined columns of lists: per procedure, context (the list's layout variant) and list
// number, the columns a user added to a list, in order. Each column is an SQL expression over
// the row source the list declares; its values are read for each row shown.
#include <string>

#include "host/db/table.h"
#include "host/rt/types.h"

struct KolumnyListy {
    Long ID = 0; Long ProcId = 0; Long Kontekst = 0; Long ListaNr = 0; Short Lp = 0;
    std::string Nazwa; std::string Naglowek; std::string Wyrazenie; Short Szerokosc = 0;
    static const host::db::TableDef<KolumnyListy>& table();
};
