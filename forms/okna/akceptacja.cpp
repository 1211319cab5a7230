#include "forms/okna/akceptacja.h"

#include <string>

#include "host/rt/exports.h"
#include "host/svc/messages.h"

namespace okna {

bool OdmowaAkceptacji(const PodNag& zapisany, Short przed) {
    const bool akceptacja = (zapisany.Status == 1 || zapisany.Status == 2) && (przed == 0 || przed == 3);
    using Uwagi = std::string(Long);
    if (!akceptacja || !host::exportHas<Uwagi>("UWAGIPLIKUDEKLARACJI")) return false;
    const std::string uwagi = host::bind<Uwagi>("UWAGIPLIKUDEKLARACJI")(zapisany.GIDNumer);
    if (uwagi.empty()) return false;
    // One line: the findings one after another.
    std::string lista = uwagi;
    for (std::size_t p = lista.find('\n'); p != std::string::npos; p = lista.find('\n', p)) lista.replace(p, 1, "; ");
    host::HYKERR(2861, "Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw:", lista);
    return true;
}

}  // namespace okna
