#pragma once
// A window procedure that a list started on a thread of its own talks to that list only through
// the registry of global-thread records and posted events: it writes a command (and a row
// position) into the list's record and posts the list an event at the list's notify control.
// The procedure's own record names the list (procedure, thread) and the control.
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host {

// The events and the commands of the exchange.
namespace przekazanie {
inline constexpr Long Komunikat = 1280;       // a record for the other side was written
inline constexpr Long Zamknieto = 1285;       // the procedure closed
inline constexpr Long Zapisano = 1288;        // the procedure saved
inline constexpr Long Nastepny = 1536;        // procedure to list: the next row
inline constexpr Long Poprzedni = 1537;       // procedure to list: the previous row
inline constexpr Long PokazWiersz = 1538;     // list to procedure: show this row
inline constexpr Long BiezacyWiersz = 1539;   // procedure to list: the row it shows
inline constexpr Long BrakWiersza = 1540;     // list to procedure: no further row
}  // namespace przekazanie

// Writes `kod` (and `pozycja`, when given) into the record of the list that started `procedura`
// on this thread and posts it `zdarzenie`. False when either record is missing.
bool WyslijDoStartera(std::string_view procedura, Long kod, Long zdarzenie, const std::string* pozycja = nullptr);

// Posts that list `zdarzenie` (a save, the close) without writing its record. False when either
// record is missing.
bool PowiadomStartera(std::string_view procedura, Long zdarzenie);

}  // namespace host
