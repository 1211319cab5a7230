#pragma once
// Moving a row one place within a list ordered by a numeric order field (`BABELKUJ`): the row
// exchanges its order value with its neighbour's, in one transaction, so the key that holds the
// order field stays unique at every step. Rows that refer to the two order values (dependants
// keyed by them) are moved along by the caller's hook inside the same transaction.
#include <functional>
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host::db {

struct Przesuniecie {
    std::string tabela;          // declared table, "DefPodElem"
    std::string warunek;         // the rows of the list: program-built SQL over that table
    std::string poleKolejnosci;  // the numeric order column, "DPE_Lp"
    bool malejaco = false;       // the list shows the order descending
    // A column the list is ordered by before the order field ("DPE_XMLLp"), empty when none: the
    // row moves only past a neighbour of the same value, the only move an exchange of the order
    // values shows.
    std::string polePrzed;
};

// Moves the row whose order value is `wartosc` one place up (`wGore` 1) or down in the list as
// shown. `zamien(a, b)` runs inside the transaction after the exchange of the values a and b and
// answers false to undo everything. Non-zero when the row moved; 0 when it is the first (last)
// row (of its value of `polePrzed`), is not in the list, or a write failed (nothing changed).
Short BABELKUJ(const Przesuniecie& lista, Long wartosc, Byte wGore,
               const std::function<bool(Long a, Long b)>& zamien = {});

}  // namespace host::db
