#pragma once
// A header primed for a new declaration when its window is left without a save: removed again,
// and while the removal fails the user decides (the standard warning 18), for every window that
// primes its row at opening (the VAT-7 family's and the summaries' shells, the payroll and the
// user-defined declarations' editors).
#include <functional>

#include "host/rt/gid.h"
#include "host/rt/types.h"

namespace host {

// What became of a primed header the window is left with.
enum class Porzucenie : Byte {
    Usunieta,    // removed
    Zostawiona,  // kept on the user's word: it counts as a saved declaration
    Zostan,      // the user stays in the window
    Przerwana,   // kept, the question closed without an answer
};
// Removes the header (`usun` answers `usunieta` when it did), telling the extensions its answer
// each time; while the removal fails the standard warning 18 asks whether to retry, to keep the
// header or to stay.
Porzucenie UsunPrzygotowana(const Gid& id, Long idProcedury, const std::function<Long()>& usun, Long usunieta = 1);

}  // namespace host
