#pragma once
// A window procedure that a list started on a thread of its own talks to that list only through
// the registry of global-thread records and posted events: it writes a command (and a row
// position) into the list's record and posts the list an event at the list's notify control.
// The procedure's own record names the list (procedure, thread) and the control.
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host {

// Writes `kod` (and `pozycja`, when given) into the record of the list that started `procedura`
// on this thread and posts it `zdarzenie`. False when either record is missing.
bool WyslijDoStartera(std::string_view procedura, Long kod, Long zdarzenie, const std::string* pozycja = nullptr);

// Posts that list `zdarzenie` (a save, the close) without writing its record. False when either
// record is missing.
bool PowiadomStartera(std::string_view procedura, Long zdarzenie);

}  // namespace host
