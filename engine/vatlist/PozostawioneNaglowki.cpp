#include "engine/vatlist/PozostawioneNaglowki.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "host/db/record_lock.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/rt/types.h"
#include "host/svc/config.h"

namespace vatlist {
namespace {

// The forms that add their header at opening: every VAT-UE and VAT-UEK, VAT-ZD (2), every VAT-27
// and VAT-27K (the form libraries are not this library's to ask, so the types stand here).
constexpr Short VatUe = 7686, VatUek = 7689, VatZd = 7714, Vat27 = 7697, Vat27K = 7698;

}  // namespace

int UsunPozostawioneNaglowki() {
    const Gid op = host::Grupa_konfiguracji().Operator();
    // Read and removed under one write lock: a header saved or filled meanwhile is not taken.
    host::db::Transaction tx("UsunPozostawioneNaglowki");
    if (!tx.begun()) return 0;
    std::vector<std::pair<Short, Long>> naglowki;
    const int rc = host::db::runSqlParams(
        "SELECT N.PON_GIDTyp, N.PON_GIDNumer FROM HYK.PodNag N WHERE N.PON_GIDTyp IN (?, ?, ?, ?, ?) AND N.PON_Status = 0 "
        "AND N.PON_OpeModTyp = 0 AND N.PON_OpeModNumer = 0 AND N.PON_OpeWprTyp = ? AND N.PON_OpeWprNumer = ? "
        "AND NOT EXISTS (SELECT 1 FROM HYK.PodElem WHERE POE_GIDTyp = N.PON_GIDTyp AND POE_GIDNumer = N.PON_GIDNumer) "
        "AND NOT EXISTS (SELECT 1 FROM HYK.PodElemDok WHERE PED_PONNumer = N.PON_GIDNumer) "
        "AND NOT EXISTS (SELECT 1 FROM HYK.PodNag Z WHERE Z.PON_Glowna = N.PON_GIDNumer) "
        "AND NOT EXISTS (SELECT 1 FROM HYK.DaneObiekty WHERE DAO_ObiTyp = N.PON_GIDTyp AND DAO_ObiNumer = N.PON_GIDNumer)",
        {std::int64_t{VatUe}, std::int64_t{VatUek}, std::int64_t{VatZd}, std::int64_t{Vat27}, std::int64_t{Vat27K},
         std::int64_t{op.Typ}, std::int64_t{op.Numer}},
        [&](const std::vector<host::Value>& r) {
            naglowki.emplace_back(Short(host::valueInt(r[0])), Long(host::valueInt(r[1])));
        });
    if (rc != 0) return 0;
    int usuniete = 0;
    for (const auto& [typ, numer] : naglowki) {
        if (host::db::rekordZablokowany(typ, numer)) continue;
        // The header goes with whatever the schema's cascade finds under it.
        if (host::db::runSqlParams("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?",
                                   {std::int64_t{typ}, std::int64_t{numer}}) != 0)
            return 0;  // rolled back with the others by the transaction's end
        ++usuniete;
    }
    return tx.commit() ? usuniete : 0;
}

}  // namespace vatlist
