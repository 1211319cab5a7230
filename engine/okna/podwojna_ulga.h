#pragma once
// A payment relieved twice: two or more bad-debt correction documents of one side for one payment
// line (its own position's, a VAT-ZD's collective one, another VAT-ZD's), one of them settled in
// the declaration's months. Its relief would enter the boxes more than once; the VAT-7 family
// (forms/vat7/engine/vatzd_store.cpp) and the JPK files (engine/declarations/Status.cpp) ask
// before filing such a period (30468, default no). One source text for both libraries.
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "host/db/sql.h"
#include "host/rt/text.h"
#include "host/rt/types.h"
#include "host/svc/messages.h"

namespace okna {

// True when the filing may go on: no payment relieved twice in months `od`..`doMiesiaca` of `rok`
// (`okres` names the period in the question), or the user answered yes. False when the user said
// no or the documents could not be read (told).
inline bool AkceptacjaMimoPodwojnejUlgi(host::Short rok, host::Short od, host::Short doMiesiaca,
                                        const std::string& okres) {
    std::vector<std::string> platnosci;
    const int rc = host::db::runSqlParams(
        "SELECT MAX(D.PED_NrFaktury), D.PED_TRPLp, D.PED_StronaWD, COUNT(DISTINCT N.TRN_GIDNumer) FROM HYK.PodElemDok D "
        "JOIN HYK.TraNag N ON N.TRN_VATZDPeDNumer = D.PED_PONNumer AND N.TRN_VATZDPeDLp IN (0, D.PED_Lp) AND "
        "N.TRN_TrNTyp = CASE WHEN D.PED_StronaWD = 1 THEN 34 ELSE 35 END AND N.TRN_VatRejestr <> '' "
        "GROUP BY D.PED_TRPTyp, D.PED_TRPNumer, D.PED_TRPLp, D.PED_StronaWD HAVING COUNT(DISTINCT N.TRN_GIDNumer) > 1 "
        "AND MAX(CASE WHEN EXISTS (SELECT 1 FROM HYK.TraSVat S WHERE S.TSV_GIDTyp = N.TRN_GIDTyp AND S.TSV_GIDNumer = "
        "N.TRN_GIDNumer AND S.TSV_Rozliczac = 1 AND S.TSV_DeklRok = ? AND S.TSV_DeklMiesiac BETWEEN ? AND ?) THEN 1 "
        "ELSE 0 END) = 1 ORDER BY MAX(D.PED_NrFaktury), D.PED_TRPLp",
        {std::int64_t{rok}, std::int64_t{od}, std::int64_t{doMiesiaca}}, [&](const std::vector<host::Value>& r) {
            platnosci.push_back(fmt::format("{}/{} ({}: {})", host::CLIP(host::valueText(r[0])), host::valueInt(r[1]),
                                            host::valueInt(r[2]) == 1 ? "dłużnika" : "wierzyciela",
                                            host::valueInt(r[3])));
        });
    if (rc != 0) {
        host::HYKERR(120, "TraNag", host::db::POBIERZBLADADO());
        return false;
    }
    if (platnosci.empty()) return true;
    std::string lista;
    for (const auto& t : platnosci) lista += (lista.empty() ? "" : ", ") + t;
    return host::HYKERR(30468, fmt::format(
                                   "Rejestr VAT za okres {} ma po kilka dokumentów korekt ulgi na złe długi dla jednej "
                                   "płatności: {}. Ulga tej samej faktury wchodzi do pól deklaracji więcej niż raz. Usuń "
                                   "zbędne dokumenty korekt z rejestru VAT i przelicz deklarację. Czy mimo to zaakceptować "
                                   "deklarację?",
                                   okres, lista)) == host::ButtonYes;
}

}  // namespace okna
