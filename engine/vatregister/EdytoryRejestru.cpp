#include "engine/vatregister/EdytoryRejestru.h"

#include "host/db/sql.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"

namespace vatregister {

bool CzyRS(Short gidTyp) { return gidTyp == 2035 || gidTyp == 2043; }

// The kinds the new-document menu gives its a-vista invoices: 12 on purchases, 13 on sales.
bool CzyAVista(Short trnTyp) { return trnTyp == 12 || trnTyp == 13; }

Byte FlagiDefinicji::Flaga(Short gidTyp) const {
    switch (gidTyp) {
        case 1521: return F1521;
        case 2033: return F2033;
        case 2036: return F2036;
        default: return 0;
    }
}

FlagiDefinicji WczytajFlagiDefinicji() {
    // Bit 1 of a definition's flags asks for the extended (a-vista) editor.
    FlagiDefinicji f;
    (void)host::db::runSqlParams(
        "SELECT DOK_GIDTyp, DOK_Flagi FROM HYK.DokDefinicje WHERE DOK_FrsID = ? AND DOK_GIDTyp IN (1521, 2033, 2036)",
        {std::int64_t(host::Grupa_konfiguracji().StrukturaFirmy)}, [&](const std::vector<host::Value>& r) {
            const Byte flaga = (host::valueInt(r[1]) & 1) ? 1 : 0;
            switch (host::valueInt(r[0])) {
                case 1521: f.F1521 = flaga; break;
                case 2033: f.F2033 = flaga; break;
                default: f.F2036 = flaga; break;
            }
        });
    return f;
}

WyborEdytora WybierzEdytorDokumentu(Short gidTyp, Short trnTyp, Long zadanie, const FlagiDefinicji& flagi) {
    switch (gidTyp) {
        case 2037: case 2005: case 2045: case 2013: case 1828: case 1836: return {EdytorEksportowy, 1};
        default: break;
    }
    if (CzyRS(gidTyp)) return {EdytorRS, 1};
    if (gidTyp == 3376) return {EdytorSAD, 10};
    if (gidTyp == 3379 || gidTyp == 3387 || gidTyp == 3378 || gidTyp == 3386) return {EdytorFW, 10};
    if (flagi.Flaga(gidTyp) && (zadanie == host::request::Insert || CzyAVista(trnTyp))) return {EdytorZewnetrznyA, 1};
    return {EdytorZewnetrzny, 1};
}

Long ZadanieEdytora(Long zadanie, Long zadanieOkna) {
    // No period is closed for editing in this system, so a change stays a change otherwise.
    return zadanieOkna == host::request::View ? host::request::View : zadanie;
}

}  // namespace vatregister
