#include "engine/exports/SilnikEksportu.h"

#include <algorithm>
#include <mutex>

namespace {

std::mutex& mutex() {
    static std::mutex m;
    return m;
}

FabrykaSilnikaEksportu& fabryka() {
    static FabrykaSilnikaEksportu f;
    return f;
}

}  // namespace

FabrykaSilnikaEksportu UstawFabrykeSilnikaEksportu(FabrykaSilnikaEksportu nowa) {
    std::lock_guard lock(mutex());
    FabrykaSilnikaEksportu stara = std::move(fabryka());
    fabryka() = std::move(nowa);
    return stara;
}

std::unique_ptr<SilnikEksportu> UtworzSilnikEksportu() {
    FabrykaSilnikaEksportu f;
    {
        std::lock_guard lock(mutex());
        f = fabryka();
    }
    return f ? f() : nullptr;
}

Long SkladnikNumeruBazowo(Byte poziomy, Long numer, Byte ktory) {
    int p = std::min<int>(poziomy, 3);
    Long n = numer < 0 ? -numer : numer;
    Long potega = 1;
    for (int i = 0; i < p; ++i) potega *= 1000;
    if (ktory == 0) return n / potega;
    if (ktory > p) return 0;
    Long dzielnik = 1;
    for (int i = 0; i < p - ktory; ++i) dzielnik *= 1000;
    return (n / dzielnik) % 1000;
}
