#include "host/svc/vat_registers.h"

#include <mutex>
#include <utility>

#include "host/db/sql.h"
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

bool WczytajRejestryVat() {
    std::vector<RejestrVat> wiersze;
    const int rc = db::runSqlParams(
        "SELECT DISTINCT TrN_VatRejestr, TrN_VatTyp FROM HYK.TraNag WHERE TrN_VatRejestr <> '' AND TrN_VatTyp IN (?, ?) "
        "ORDER BY TrN_VatTyp, TrN_VatRejestr",
        {std::int64_t(RejestrZakupu), std::int64_t(RejestrSprzedazy)}, [&](const std::vector<Value>& r) {
            RejestrVat w;
            w.Symbol = CLIP(valueText(r[0]));
            w.Typ = Short(valueInt(r[1]));
            wiersze.push_back(std::move(w));
        });
    if (rc != 0) return false;
    UstawRejestryVat(std::move(wiersze));
    return true;
}

}  // namespace host
