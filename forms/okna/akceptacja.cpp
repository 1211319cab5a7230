#include "forms/okna/akceptacja.h"

#include "host/rt/exports.h"

namespace okna {

bool OdmowaAkceptacji(const PodNag& zapisany, Short przed) {
    using Odmowa = Byte(Long, Short, Short);
    if (!host::exportHas<Odmowa>("ODMOWAAKCEPTACJI")) return false;
    return host::bind<Odmowa>("ODMOWAAKCEPTACJI")(zapisany.GIDNumer, Short(zapisany.Status), przed) != 0;
}

}  // namespace okna
