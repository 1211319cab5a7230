#include "host/svc/vat_registers.h"

#include <mutex>
#include <utility>

#include "host/rt/text.h"

namespace host {
namespace {

struct Rejestry {
    std::mutex mutex;
    std::vector<RejestrVat> wiersze;
};
Rejestry& rejestry() {
    static Rejestry r;
    return r;
}

}  // namespace

std::vector<RejestrVat> RejestryVat_Queue() {
    auto& r = rejestry();
    std::lock_guard lock(r.mutex);
    return r.wiersze;
}

void UstawRejestryVat(std::vector<RejestrVat> wiersze) {
    for (auto& w : wiersze) {
        w.Symbol = cut(w.Symbol, 5);
        w.Opis = cut(w.Opis, 60);
    }
    auto& r = rejestry();
    std::lock_guard lock(r.mutex);
    r.wiersze = std::move(wiersze);
}

}  // namespace host
