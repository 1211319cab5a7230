#pragma once
// Per-user settings: the values the host keeps under Software\HYK\ZIDAR and the windows' own settings.
// Each record struct is named as its table and holds the columns without their prefix; its
// table() gives the declaration (columns, keys, identity) from which DDL and binding follow.
#include <string>

#include "host/db/table.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

// One value of a user's settings: operator (0 = every operator), key path (Software\HYK\ZIDAR\Intrastat or a
// section such as DeklLista), value name and value text.
struct UstawieniaUzytkownika {
    Long ID = 0; Long OpeNumer = 0; std::string Klucz; std::string Nazwa; std::string Wartosc;
    static const host::db::TableDef<UstawieniaUzytkownika>& table();
};
