#pragma once
// Warehouses and customs warehouses: what the JPK files of warehouse documents are made for and
// filtered by.
#include <string>

#include "host/db/table.h"
#include "host/rt/types.h"

// A warehouse (GID type 208): its code and name.
struct Magazyny {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; std::string Kod; std::string Nazwa;
    static const host::db::TableDef<Magazyny>& table();
};

// A customs warehouse (GID type 336): its code and name.
struct SkladyCelne {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; std::string Kod; std::string Nazwa;
    static const host::db::TableDef<SkladyCelne>& table();
};
