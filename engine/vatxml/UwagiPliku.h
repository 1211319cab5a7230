#pragma once
// What keeps a stored declaration's official file from being written, as the user can mend it: the
// file is made as for sending (`EKSPORTXMLVAT7` in mode 1, its own log) and each error of the
// export or finding of the schema gate becomes one line naming the field the user changes (the
// company card's, the contractor card's, the declaration's own item) with the reason. Acceptance
// asks it, so that a declaration is never accepted that its export would refuse.
//
//   UWAGIPLIKUDEKLARACJI  std::string(Long PonGIDNumer): the lines, separated by "\n"; "" when
//     the file would be written or the declaration's kind and version have no file the gate checks
//     (a JPK_V7: the company fields its natural person's subject lacks).
//   ODMOWAAKCEPTACJI  Byte(Long PonGIDNumer, Short Status, Short StatusPrzed): for a save that
//     moves the declaration from StatusPrzed (0 "Bufor", 3 "Anulowana") to Status 1 or 2, with its
//     rows written in the caller's open transaction: 1 when the findings above are not empty (they
//     are shown, 2861, and the caller refuses the save and rolls it back), else 0. Every window
//     that accepts asks it: the VAT-7 family's, the summaries' (forms/okna/akceptacja.h) and the
//     declaration editor's.
#include <string>
#include <vector>

#include "host/rt/types.h"

std::string UWAGIPLIKUDEKLARACJI(Long PonGIDNumer);
Byte ODMOWAAKCEPTACJI(Long PonGIDNumer, Short Status, Short StatusPrzed);

namespace vatxml {

// The field a line of the export's log or of the gate names, and the line after it: "FIELD: LINE".
std::string uwagaDlaUzytkownika(const std::string& linia);

}  // namespace vatxml
