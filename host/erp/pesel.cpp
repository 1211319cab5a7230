#include "host/erp/pesel.h"

#include "host/rt/text.h"
#include "host/svc/messages.h"

namespace host::erp {

bool peselPoprawny(std::string_view pesel) {
    if (pesel.size() != 11) return false;
    for (char c : pesel)
        if (c < '0' || c > '9') return false;
    static constexpr int Wagi[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int suma = 0;
    for (int i = 0; i < 10; ++i) suma += Wagi[i] * (pesel[std::size_t(i)] - '0');
    return (10 - suma % 10) % 10 == pesel[10] - '0';
}

std::string peselKarty(std::string_view pesel) {
    const std::string p = CLIP(LEFT(pesel));
    if (p.empty() || peselPoprawny(p)) return p;
    HYKERR(2862, "Numer PESEL z karty firmy (FRM_Pesel) \"" + p +
                     "\" nie jest numerem PESEL (11 cyfr, ostatnia kontrolna): deklaracja go nie wpisuje. Popraw go "
                     "na karcie firmy.");
    return {};
}

}  // namespace host::erp
