#pragma once
// The file's gate at acceptance, for every declaration window that accepts: a save that moves a
// declaration from "Bufor" (or "Anulowana") to "Zaakceptowana" or "Zatwierdzona" asks, with the
// rows it has written in its open transaction, whether the declaration's official file would be
// written (`ODMOWAAKCEPTACJI`, engine/vatxml/UwagiPliku.h); when not, the findings are shown,
// each naming the field the user changes, and the save is refused (the caller rolls it back).
#include "host/db/schema/declarations.h"
#include "host/rt/types.h"

namespace okna {

// True when the save of `zapisany` (its new status in the header) from the status `przed` must be
// refused; the refusal has been shown.
bool OdmowaAkceptacji(const PodNag& zapisany, Short przed);

}  // namespace okna
