#pragma once
// A declaration of a period that has not ended yet (a month or quarter still running or to come)
// is accepted or approved only after the user says so: the user may be trying the form out, so
// nothing is refused. Called where each form kind's status leaves "Bufor" (or "Anulowana"): the
// VAT-7 family window (forms/vat7/window/status.cpp) and the summary shell
// (forms/summary/window/shell.cpp: VAT-UE/UEK, VAT-27, VAT-ZD), message 8098.
#include <string>

#include "host/rt/types.h"

namespace okna {

// The last day of the declaration's period: month `okres` of `rok`, or its quarter `okres` when
// `kwartal`.
Long KoniecOkresu(Short rok, Short okres, bool kwartal);

// True when the period ended before today, or the user answered yes to the question naming the
// period and the status chosen (`status`, as the drop list shows it). The period's last day
// counts as ended: the month is closed on its last day as on the days after it.
bool AkceptacjaOkresu(Short rok, Short okres, bool kwartal, const std::string& status);

}  // namespace okna
