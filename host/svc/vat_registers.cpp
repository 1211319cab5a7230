#include "host/svc/vat_registers.h"

#include <utility>

#include "host/rt/text.h"
#include "host/svc/shared_rows.h"

namespace host {
namespace {

WspolneWiersze<RejestrVat>& rejestry() {
    static WspolneWiersze<RejestrVat> r;
    return r;
}

}  // namespace

std::vector<RejestrVat> RejestryVat_Queue() { return rejestry().kopia(); }

void UstawRejestryVat(std::vector<RejestrVat> wiersze) {
    for (auto& w : wiersze) {
        w.Symbol = cut(w.Symbol, 5);
        w.Opis = cut(w.Opis, 60);
    }
    rejestry().ustaw(std::move(wiersze));
}

bool WczytajRejestryVat() {
    return wczytajWiersze<RejestrVat>(
        "SELECT DISTINCT TrN_VatRejestr, TrN_VatTyp FROM HYK.TraNag WHERE TrN_VatRejestr <> '' AND TrN_VatTyp IN (?, ?) "
        "ORDER BY TrN_VatTyp, TrN_VatRejestr",
        {std::int64_t(RejestrZakupu), std::int64_t(RejestrSprzedazy)},
        [](const std::vector<Value>& r) {
            RejestrVat w;
            w.Symbol = CLIP(valueText(r[0]));
            w.Typ = Short(valueInt(r[1]));
            return w;
        },
        UstawRejestryVat);
}

}  // namespace host
