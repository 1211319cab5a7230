#include "host/db/relation_manager.h"

#include <optional>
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
    // The rows of a table the declaration owns, by its type and number; nullopt when unreadable.
    auto ile = [&](const char* tabela, const char* prefiks) -> std::optional<Long> {
        try {
            return Long(valueInt(scalar(std::string("SELECT COUNT(*) FROM HYK.") + tabela + " WHERE " + prefiks +
                                            "_GIDTyp = ? AND " + prefiks + "_GIDNumer = ?",
                                        {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}})));
        } catch (const DbError&) {
            return std::nullopt;
        }
    };
    // Payment lines go through their service; without it a declaration that has lines stays.
    const auto linie = ile("TraPlat", "TRP");
    if (!linie) return 0;
    using Kasuj = Short(std::string);
    if (exportHas<Kasuj>(KasujPlatnosciDeklaracjiNazwa)) {
        if (bind<Kasuj>(KasujPlatnosciDeklaracjiNazwa)(gidToText(gid)) != 1) return 0;
    } else if (*linie > 0) {
        HYKERR(8090, "usuwanie płatności deklaracji " + GID2NORM(gid), KasujPlatnosciDeklaracjiNazwa);
        return 0;
    }
    // Its pre-postings go through the posting module, which refuses those of a posted declaration.
    const auto predekrety = ile("Predekrety", "PDT");
    if (!predekrety) return 0;
    using Predekretacja = Long(Byte, Gid, Gid);
    if (*predekrety > 0) {
        if (!exportHas<Predekretacja>(PredekretacjaDokumentuNazwa)) {
            HYKERR(8090, "usuwanie predekretacji deklaracji " + GID2NORM(gid), PredekretacjaDokumentuNazwa);
            return 0;
        }
        if (bind<Predekretacja>(PredekretacjaDokumentuNazwa)(1, gid, Gid{}) == 0) return 0;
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
