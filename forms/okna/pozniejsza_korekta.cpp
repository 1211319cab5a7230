#include "forms/okna/pozniejsza_korekta.h"

#include <string>

#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/svc/messages.h"

namespace okna {

bool odmowaPrzyKorekcie(std::string_view sql, const std::vector<host::Value>& par, Long numer, std::string_view tekst) {
    Long m = 0;
    const int rc = host::db::runSqlParams(sql, par, [&](const std::vector<host::Value>& r) {
        if (!r.empty() && !host::valueIsNull(r[0])) m = Long(host::valueInt(r[0]));
    });
    if (rc != 0) {
        // The check could not run: the status change is refused and the window kept.
        if (host::db::OTRANS().Aktywna()) host::db::OTRANS().Rollback();
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        return true;
    }
    if (m > 0) {
        host::HYKERR(numer, std::string(tekst));
        return true;
    }
    return false;
}

}  // namespace okna
