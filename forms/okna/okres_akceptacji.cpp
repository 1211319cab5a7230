#include "forms/okna/okres_akceptacji.h"

#include <fmt/format.h>

#include "host/rt/date.h"
#include "host/svc/messages.h"

namespace okna {

Long KoniecOkresu(Short rok, Short okres, bool kwartal) {
    if (kwartal) return okres >= 1 && okres <= 4 ? host::lastDayOfQuarter(rok, okres) : 0;
    return okres >= 1 && okres <= 12 ? host::lastDayOfMonth(rok, okres) : 0;
}

bool AkceptacjaOkresu(Short rok, Short okres, bool kwartal, const std::string& status) {
    const Long koniec = KoniecOkresu(rok, okres, kwartal);
    if (koniec == 0 || koniec <= host::TODAY()) return true;
    const std::string okresTekst = kwartal ? fmt::format("kwartał {}/{}", okres, rok) : fmt::format("{:02}/{}", okres, rok);
    const auto d = host::calendarDate(koniec);
    return host::HYKERR(8098, okresTekst, fmt::format("{:02}.{:02}.{}", d.day, d.month, d.year), status) == host::ButtonYes;
}

}  // namespace okna
