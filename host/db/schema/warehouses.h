#pragma once
// Warehouses and customs warehouses: what the JPK files of warehouse documents are made for and
// filtered by.
#include <string>

#include "host/db/table.h"
#include "host/rt/types.h"

// A warehouse (GID type 208): its code and name, its type code, whether the lists leave it out
// unless asked (Wykluczony) and whether its details carry a warning (Ostrzezenie).
struct Magazyny {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; std::string Kod; std::string Nazwa;
    Short Typ = 0; Byte Wykluczony = 0; Byte Ostrzezenie = 0;
    static const host::db::TableDef<Magazyny>& table();
};

// A customs warehouse (GID type 336): its code and name.
struct SkladyCelne {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; std::string Kod; std::string Nazwa;
    static const host::db::TableDef<SkladyCelne>& table();
};
