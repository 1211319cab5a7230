#pragma once
// An accepted or approved declaration that a later correction of its period builds on keeps its
// status: it cannot go back to "Bufor" or be cancelled while the correction stands. Called by the
// status change of the VAT-7 family window (forms/vat7/window/status.cpp, message 2861) and of
// the summary forms that file and correct in one form (forms/summary/checks.cpp: VAT-27 (2),
// message 30415); each gives its own statement, the text is the same.
#include <string_view>
#include <vector>

#include "host/rt/types.h"
#include "host/rt/layout.h"

namespace okna {

inline constexpr std::string_view TekstPozniejszejKorekty =
    "Do edytowanej deklaracji została już wystawiona korekta. Aby anulować lub zmienić status na bufor należy w "
    "pierwszej kolejności usunąć lub anulować korektę.";

// `sql` (bound `par`) gives a value above 0 while a later correction stands in the way: refused
// with message `numer` and `tekst`. A statement that fails refuses too (120), after the open
// transaction went back. True: refused.
bool odmowaPrzyKorekcie(std::string_view sql, const std::vector<host::Value>& par, Long numer, std::string_view tekst);

}  // namespace okna
