#pragma once
// A declaration of a period that has not ended yet (a month, quarter or year still running or to
// come) is accepted or approved only after the user says so: the user may be trying the form out,
// so nothing is refused. Called where each kind's status leaves "Bufor" (or "Anulowana"): the
// VAT-7 family window (forms/vat7/window/status.cpp), the summary shell
// (forms/summary/window/shell.cpp: VAT-UE/UEK, VAT-27, VAT-ZD) and the declaration editor
// (engine/declarations/Status.cpp: user-defined declarations, payroll forms and JPK files),
// message 8098. One source text for both libraries.
#include <string>

#include <fmt/format.h>

#include "host/rt/date.h"
#include "host/rt/types.h"
#include "host/svc/messages.h"

namespace okna {

// The last day of the declaration's period: month `okres` of `rok`, or its quarter `okres` when
// `kwartal`; a period 0 is the whole year (an annual form).
inline host::Long KoniecOkresu(host::Short rok, host::Short okres, bool kwartal) {
    if (okres == 0) return rok > 0 ? host::lastDayOfMonth(rok, 12) : 0;
    if (kwartal) return okres >= 1 && okres <= 4 ? host::lastDayOfQuarter(rok, okres) : 0;
    return okres >= 1 && okres <= 12 ? host::lastDayOfMonth(rok, okres) : 0;
}

// True when the period (`okresTekst`, as the question names it) ended on `koniec` before today, or
// the user answered yes to the question naming it and the status chosen (`status`, as the drop
// list shows it). The period's last day counts as ended: the month is closed on its last day as on
// the days after it. A period of no known end (`koniec` 0) asks nothing.
inline bool AkceptacjaDoDnia(host::Long koniec, const std::string& okresTekst, const std::string& status) {
    if (koniec == 0 || koniec <= host::TODAY()) return true;
    const auto d = host::calendarDate(koniec);
    return host::HYKERR(8098, okresTekst, fmt::format("{:02}.{:02}.{}", d.day, d.month, d.year), status) ==
           host::ButtonYes;
}

// The same for month `okres` of `rok` (its quarter when `kwartal`, the year when `okres` is 0).
inline bool AkceptacjaOkresu(host::Short rok, host::Short okres, bool kwartal, const std::string& status) {
    const std::string tekst = okres == 0 ? fmt::format("rok {}", rok)
                              : kwartal  ? fmt::format("kwartał {}/{}", okres, rok)
                                         : fmt::format("{:02}/{}", okres, rok);
    return AkceptacjaDoDnia(KoniecOkresu(rok, okres, kwartal), tekst, status);
}

}  // namespace okna
