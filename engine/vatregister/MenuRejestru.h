#pragma once
// The register list's own menu (right button on a row): the new-document items of the side, the
// row's commands with the enable state of their buttons, the result-posting deletion, the serial
// change of invoices and the related-documents list. Also the collecting of the marked rows of one
// table that the posting, the serial change and the result-posting deletion work on.
#include <string>
#include <vector>

#include "engine/vatregister/PopupyRejestru.h"
#include "host/erp/marked_rows.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"

namespace vatregister {

// What the menu's items depend on.
struct StanMenuListy {
    Long strona = 1;                   // 1 purchases, 2 sales
    bool korektaAFW = false;           // the correction to fiscal documents is available
    bool korekta = false, zmiana = false, usun = false, zwiazane = false;  // the buttons are enabled
    std::string opisZaznaczonych;      // " zaznaczone" when rows are marked, else ""
    bool dekretyWielu = false;         // marked documents whose result postings may go together
    bool zaksiegowany = false;         // the current row's document is posted
    Byte usuwanieDekretu = 0, usuwanieDekretowZazn = 0;  // the configuration's two switches
    bool seryjnaZmiana = false;        // documents for the serial change (marked, or the current one)
};

// The items in the menu's order, separators named "-".
std::vector<PozycjaMenu> PozycjeMenuListy(const StanMenuListy& s);

// The delete item's addition: " zaznaczone" when rows are marked.
std::string OpisZaznaczonych(bool zaznaczone);

// The GID texts of `ids` whose table (GIDTYP2TABELA) is that of the first; the others are
// counted in `pominiete`.
std::vector<std::string> IdentyfikatoryJednejTabeli(const std::vector<std::string>& ids, long& pominiete);
// The marked rows in the list's order (their sort keys) as GID texts.
std::vector<std::string> ZaznaczoneWgKolejnosci(const host::Queue<host::erp::Zaznaczony>& zaznaczone);

}  // namespace vatregister
