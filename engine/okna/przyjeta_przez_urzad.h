#pragma once
// A declaration the office holds (its receipt, or its sending's reference that no refusal followed,
// stored under it) stays filed whatever its status in the program: taken back to "Bufor" it asks first, since the office keeps
// what it took and a change is filed as a correction; and the documents saved into its period still
// count it as filed (engine/vatlist/DeklaracjeZlozone.cpp). Asked where each kind's status goes
// back to "Bufor": the VAT-7 family window (forms/vat7/window/status.cpp), the summary shell
// (forms/summary/window/shell.cpp: VAT-UE/UEK, VAT-27) and the declaration editor
// (engine/declarations/Status.cpp: JPK files, user-defined and payroll declarations), message
// 30468. One source text for both libraries.
#include <string>
#include <vector>

#include "engine/vatxml/PozycjeWysylki.h"
#include "host/db/sql.h"
#include "host/rt/types.h"
#include "host/svc/messages.h"

namespace okna {

// The condition over a PodNag row (PON_GIDTyp, PON_GIDNumer) that the office holds the declaration:
// its receipt stored, or its sending's reference with no refusal (a status of 400 to 499) stored.
inline std::string WarunekPrzyjetejPrzezUrzad() {
    auto pozycja = [](auto wybor) {
        return "(CASE PON_GIDTyp WHEN " + std::to_string(vatxml::TypDeklaracjiDefiniowanej) + " THEN " +
               std::to_string(wybor(vatxml::pozycjeWysylki(vatxml::TypDeklaracjiDefiniowanej))) + " WHEN " +
               std::to_string(vatlist::typ::VAT7D) + " THEN " +
               std::to_string(wybor(vatxml::pozycjeWysylki(vatlist::typ::VAT7D))) + " ELSE " +
               std::to_string(wybor(vatxml::pozycjeWysylki(0))) + " END)";
    };
    auto element = [](const std::string& lp, const std::string& warunekOpisu) {
        return "EXISTS (SELECT 1 FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND "
               "POE_GIDLp = " + lp + " AND " + warunekOpisu + ")";
    };
    const std::string upo = pozycja([](const vatxml::PozycjeWysylki& p) { return p.upo; });
    const std::string ref = pozycja([](const vatxml::PozycjeWysylki& p) { return p.refId; });
    const std::string status = pozycja([](const vatxml::PozycjeWysylki& p) { return p.status; });
    return "(" + element(upo, "trim(POE_Opis) <> ''") + " OR " + element(ref, "trim(POE_Opis) <> ''") + " AND NOT " +
           element(status, "trim(POE_Opis) BETWEEN '400' AND '499'") + ")";
}

// What the office holds of the declaration: "numer referencyjny wysyłki", "UPO", both, or ""
// (also when the items cannot be read: nothing to ask about).
inline std::string PrzyjetaPrzezUrzad(host::Short gidTyp, host::Long gidNumer) {
    const vatxml::PozycjeWysylki p = vatxml::pozycjeWysylki(gidTyp);
    bool ref = false, upo = false;
    (void)host::db::runSqlParams(
        "SELECT POE_GIDLp FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer "
        "WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? AND POE_GIDLp IN (?, ?) AND trim(POE_Opis) <> '' AND " +
            WarunekPrzyjetejPrzezUrzad(),
        {std::int64_t{gidTyp}, std::int64_t{gidNumer}, std::int64_t{p.refId}, std::int64_t{p.upo}},
        [&](const std::vector<host::Value>& r) { (host::valueInt(r[0]) == p.refId ? ref : upo) = true; });
    return ref && upo ? "numer referencyjny wysyłki i UPO" : ref ? "numer referencyjny wysyłki" : upo ? "UPO" : "";
}

// True when the declaration may go back to "Bufor": the office holds nothing of it, or the user
// answered yes to the question naming what it holds.
inline bool PowrotDoBuforaPrzyjetej(host::Short gidTyp, host::Long gidNumer) {
    const std::string co = PrzyjetaPrzezUrzad(gidTyp, gidNumer);
    if (co.empty()) return true;
    return host::HYKERR(30468, "Deklaracja została złożona w urzędzie (ma zapisany " + co +
                                   "): status „Bufor” nie wycofuje jej z urzędu, jej zmianę składa się korektą, a "
                                   "dokumenty jej okresu nadal liczą ją jako złożoną. Czy mimo to zmienić status na "
                                   "„Bufor”?") == host::ButtonYes;
}

}  // namespace okna
