#include "host/svc/document_features.h"

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/vatregister.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"

namespace host {

const Layout<QCechaTransakcji>& QCechaTransakcji::layout() {
    static const Layout<QCechaTransakcji> l{{fld("CECHA", &QCechaTransakcji::CECHA, 40)}};
    return l;
}

void G_SPR_QCECHYTRANSAKCJICLASS::GetQCopy(Queue<QCechaTransakcji>& cel) const {
    cel.free();
    db::Statement st("SELECT NAZ_Nazwa FROM HYK.Nazwy WHERE NAZ_GIDTyp = ? ORDER BY NAZ_Nazwa");
    st.bind(1, std::int64_t{TypNazwyCechy});
    while (st.step()) cel.add(QCechaTransakcji{valueText(st.column(0))});
}

bool G_SPR_QCECHYTRANSAKCJICLASS::Jest(std::string_view cecha) const {
    const std::string szukana = CLIP(cecha);
    if (szukana.empty()) return false;
    return valueInt(db::scalar("SELECT COUNT(*) FROM HYK.Nazwy WHERE NAZ_GIDTyp = ? AND NAZ_Nazwa = ?",
                                     {std::int64_t{TypNazwyCechy}, szukana})) > 0;
}

G_SPR_QCECHYTRANSAKCJICLASS& OG_SPR_QCECHYTRANSAKCJI() {
    static G_SPR_QCECHYTRANSAKCJICLASS q;
    return q;
}

Long DODAJCECHETRANSAKCJI() {
    const std::string cecha = CLIP(db::buf<Nazwy>().Nazwa);
    if (cecha.empty()) return 2;
    if (OG_SPR_QCECHYTRANSAKCJI().Jest(cecha)) return 1;
    // The number is the table's next: the names of every type share one numbering.
    return db::runSqlParams("INSERT INTO HYK.Nazwy (NAZ_GIDTyp, NAZ_GIDNumer, NAZ_Nazwa, NAZ_Nazwa1) SELECT ?, "
                            "IFNULL(MAX(NAZ_GIDNumer), 0) + 1, ?, '' FROM HYK.Nazwy",
                            {std::int64_t{TypNazwyCechy}, cecha}) == 0
               ? 1
               : 2;
}

}  // namespace host

namespace {
using host::DODAJCECHETRANSAKCJI;
}
HOST_EXPORT(DODAJCECHETRANSAKCJI)
