#include "host/svc/vat_registers.h"

#include <string_view>
#include <utility>

#include "host/rt/text.h"
#include "host/db/sql.h"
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
    // The registers in use are the distinct symbols of the documents' index by VAT kind and
    // register: each is found by a seek past the one before, so the read costs the number of
    // registers, not of documents (the command's start reads it). The seek compares as the index
    // orders, so symbols the collation holds equal are one register, as a DISTINCT gives it.
    // A register is archived when its definition (a name of type 576) carries "1" at character 11
    // of its second name; one without a definition is not.
    static constexpr std::string_view Nastepny =
        "SELECT TOP 1 TrN_VatRejestr, (SELECT COUNT(*) FROM HYK.Nazwy WHERE NAZ_GIDTyp = 576 AND NAZ_Nazwa = "
        "TrN_VatRejestr AND SUBSTRING(NAZ_Nazwa1, 11, 1) = '1') FROM HYK.TraNag WHERE TrN_VatTyp = ? AND "
        "TrN_VatRejestr > ? ORDER BY TrN_VatRejestr";
    std::vector<RejestrVat> wiersze;
    for (const Short typ : {RejestrZakupu, RejestrSprzedazy}) {
        Value po = std::string();
        for (bool jest = true; jest;) {
            jest = false;
            if (db::runSqlParams(Nastepny, {std::int64_t(typ), po}, [&](const std::vector<Value>& r) {
                    RejestrVat w;
                    w.Symbol = CLIP(valueText(r[0]));
                    w.Typ = typ;
                    w.Archiwalny = valueInt(r[1]) > 0 ? 1 : 0;
                    wiersze.push_back(std::move(w));
                    po = r[0];
                    jest = true;
                }) != 0)
                return false;
        }
    }
    UstawRejestryVat(std::move(wiersze));
    return true;
}

}  // namespace host
