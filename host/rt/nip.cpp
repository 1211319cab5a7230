#include "host/rt/nip.h"

namespace host {

bool nipPoprawny(std::string_view nip) {
    if (nip.size() != 10) return false;
    for (char c : nip)
        if (c < '0' || c > '9') return false;
    static constexpr int Wagi[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int suma = 0;
    for (int i = 0; i < 9; ++i) suma += Wagi[i] * (nip[std::size_t(i)] - '0');
    return suma % 11 == nip[9] - '0';
}

}  // namespace host
