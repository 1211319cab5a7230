#pragma once
// What keeps a stored declaration's official file from being written, as the user can mend it: the
// file is made as for sending (`EKSPORTXMLVAT7` in mode 1, its own log) and each error of the
// export or finding of the schema gate becomes one line naming the field the user changes (the
// company card's, the contractor card's, the declaration's own item) with the reason. Acceptance
// asks it, so that a declaration is never accepted that its export would refuse.
//
//   UWAGIPLIKUDEKLARACJI  std::string(Long PonGIDNumer): the lines, separated by "\n"; "" when
//     the file would be written or the declaration has no file checked here. Checked: the VAT-7
//     family and the summaries (EKSPORTXMLVAT7 with the schema gate), the CIT-8 (23) with its
//     attachment (EKSPORTXMLCIT) and the PIT-4R/PIT-8AR (EKSPORTXMLDEKLDEF), whose taxpayer is made
//     of the declaration's items (a line names the item); a VAT-ZD notification by the file of the
//     return it is attached to; a JPK_V7 by the company fields its natural person's subject lacks.
//   ODMOWAAKCEPTACJI  Byte(Long PonGIDNumer, Short Status, Short StatusPrzed): for a save that
//     moves the declaration from StatusPrzed (0 "Bufor", 3 "Anulowana") to Status 1 or 2, with its
//     rows written in the caller's open transaction: 1 when the findings above are not empty (they
//     are shown, 2861, and the caller refuses the save and rolls it back), else 0. Every window
//     that accepts asks it: the VAT-7 family's, the summaries' and the VAT-ZD notification's
//     (forms/okna/akceptacja.h) and the declaration editor's.
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

std::string UWAGIPLIKUDEKLARACJI(Long PonGIDNumer);
Byte ODMOWAAKCEPTACJI(Long PonGIDNumer, Short Status, Short StatusPrzed);

namespace vatxml {

// Where a file's taxpayer comes from when the declaration's own items make it (a CIT-8, a PIT-4R):
// the item an element is read from (0: none), and the definition that names the items.
struct PozycjeDeklaracji {
    Short (*pozycja)(std::string_view element) = nullptr;
    Long definicja = 0;
    // The taxpayer's NIP is the declaration's own box 1, copied from the company card when the
    // declaration was made and kept since (the VAT-7 family and the summaries).
    bool nipDeklaracji = false;
    // The box of the declaration's own form an element is read from, by the caption the form shows
    // (null: the element is not read from such a box). The window fills the box from the company
    // card, yet the file takes what the box holds, so the box is what the user mends.
    const char* (*pole)(std::string_view element) = nullptr;
};

// The VAT family's and the summaries' taxpayer boxes that the user types and the file reads.
const char* polePodmiotuVAT(std::string_view element);

// The field a line of the export's log or of the gate names, and the line after it: "FIELD: LINE".
std::string uwagaDlaUzytkownika(const std::string& linia, const PozycjeDeklaracji& pozycje = {});

}  // namespace vatxml
