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
    // A register is archived when its definition (a name of type 576) carries "1" at character 11
    // of its second name; one without a definition is not.
    return wczytajWiersze<RejestrVat>(
        "SELECT DISTINCT TrN_VatRejestr, TrN_VatTyp, (SELECT COUNT(*) FROM HYK.Nazwy WHERE NAZ_GIDTyp = 576 AND "
        "NAZ_Nazwa = TrN_VatRejestr AND SUBSTRING(NAZ_Nazwa1, 11, 1) = '1') FROM HYK.TraNag WHERE TrN_VatRejestr <> '' "
        "AND TrN_VatTyp IN (?, ?) ORDER BY TrN_VatTyp, TrN_VatRejestr",
        {std::int64_t(RejestrZakupu), std::int64_t(RejestrSprzedazy)},
        [](const std::vector<Value>& r) {
            RejestrVat w;
            w.Symbol = CLIP(valueText(r[0]));
            w.Typ = Short(valueInt(r[1]));
            w.Archiwalny = valueInt(r[2]) > 0 ? 1 : 0;
            return w;
        },
        UstawRejestryVat);
}

}  // namespace host
