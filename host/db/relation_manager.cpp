#include "host/db/relation_manager.h"

#include <string>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/svc/messages.h"

namespace host::db {
namespace {

template <class T>
Long zapisRI(bool usun, const char* tabela) {
    const int rc = usun ? DELETE<T>() : PUT<T>();
    if (rc == 0) return 0;
    if (rc == ErrChangedByOther) return BladZmienionego;
    HYKERR(usun ? 1013 : 1012, tabela, POBIERZBLADADO());
    return rc;
}

}  // namespace

Long RIDELETE_PODELEM() { return zapisRI<PodElem>(true, "PodElem"); }
Long RIUPDATE_PODELEM() { return zapisRI<PodElem>(false, "PodElem"); }
Long RIDELETE_PODNAG() { return zapisRI<PodNag>(true, "PodNag"); }
Long RIUPDATE_PODNAG() { return zapisRI<PodNag>(false, "PodNag"); }

Long ORMPODNAG() {
    const PodNag p = buf<PodNag>();
    if (p.GIDNumer == 0) return 0;
    const Gid gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp};
    Transaction tx("ORMPODNAG");
    if (!tx.begun()) return 0;
    // Payment lines go through their service; without it a declaration that has lines stays.
    Long linie = 0;
    try {
        linie = Long(valueInt(scalar("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = ? AND TRP_GIDNumer = ?",
                                     {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}})));
    } catch (const DbError&) {
        return 0;
    }
    using Kasuj = Short(std::string);
    if (exportHas<Kasuj>(KasujPlatnosciDeklaracjiNazwa)) {
        if (bind<Kasuj>(KasujPlatnosciDeklaracjiNazwa)(gidToText(gid)) != 1) return 0;
    } else if (linie > 0) {
        HYKERR(8090, "usuwanie płatności deklaracji " + GID2NORM(gid), KasujPlatnosciDeklaracjiNazwa);
        return 0;
    }
    // The delete acts on the table's current row: read the declaration by its key first.
    buf<PodNag>() = p;
    if (GET<PodNag>() != 0 || buf<PodNag>().GIDNumer != p.GIDNumer) {
        buf<PodNag>() = p;
        return 0;
    }
    if (DELETE<PodNag>() != 0) {
        buf<PodNag>() = p;
        return 0;
    }
    buf<PodNag>() = p;
    return tx.commit() ? 1 : 0;
}

}  // namespace host::db
