#include "host/erp/document_rules.h"

#include <cstdint>
#include <vector>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/schema/schema.h"
#include "host/erp/numbers.h"
#include "host/erp/picker.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/svc/global_request.h"

namespace {

using host::Byte;
using host::Long;
using host::Short;

Byte CZYSPINACZ(Short gidTyp, Short trnTyp) {
    (void)trnTyp;
    switch (gidTyp) {
        case 1489: case 2001: case 2005: case 2034: case 2035: return 1;
        default: return 0;
    }
}

Long LISTAZWIAZANYCH(std::string gid12, Long zadanie) {
    (void)zadanie;
    const host::Gid g = host::gidFromText(gid12);
    std::vector<Long> numery;
    std::vector<std::string> teksty;
    const int rc = host::db::runSqlParams(
        "SELECT TrN_GIDNumer, TrN_GIDTyp, TrN_SpiTyp, TrN_TrNTyp, TrN_TrNNumer, TrN_TrNRok, TrN_TrNSeria, "
        "TrN_TrNMiesiac FROM HYK.TraNag WHERE TrN_SpiNumer = ? AND TrN_GIDNumer <> ? ORDER BY TrN_GIDNumer",
        {std::int64_t(g.Numer), std::int64_t(g.Numer)}, [&](const std::vector<host::Value>& w) {
            numery.push_back(Long(host::valueInt(w[0])));
            teksty.push_back(numerDokumentu(Short(host::valueInt(w[1])), Short(host::valueInt(w[2])),
                                            Short(host::valueInt(w[3])), Long(host::valueInt(w[4])),
                                            Short(host::valueInt(w[5])), host::valueText(w[6]),
                                            Short(host::valueInt(w[7]))));
        });
    // A list that cannot be read offers nothing to choose.
    if (rc != 0) return host::response::Cancelled;
    if (numery.empty()) return host::response::Cancelled;
    const auto wybor = host::erp::wybierzZListy("Dokumenty związane", teksty);
    if (!wybor) return host::response::Cancelled;
    TraNag n;
    n.GIDNumer = numery[*wybor];
    auto& bufor = host::db::buf<TraNag>();
    const TraNag poprzedni = bufor;
    bufor = n;
    if (host::db::GET<TraNag>() != 0) {
        bufor = poprzedni;
        return host::response::Cancelled;
    }
    return host::response::Completed;
}

Byte CZYANONIM(Short typ, Long numer) {
    (void)typ, (void)numer;
    return 0;
}

Byte CZYMAPRAWODOWYNAGRODZEN(Short typ) {
    (void)typ;
    return 1;
}

}  // namespace

HOST_EXPORT(CZYSPINACZ, "gidTyp", "trnTyp")
HOST_EXPORT(LISTAZWIAZANYCH, "gid12", "zadanie")
HOST_EXPORT(CZYANONIM, "typ", "numer")
HOST_EXPORT(CZYMAPRAWODOWYNAGRODZEN, "typ")
