#pragma once
// A file attached to a declaration for a test: its data row and its link to the object, first in
// the object's order.
#include <cstdint>
#include <string>

#include "host/db/connection.h"
#include "host/rt/types.h"

namespace host::test {

inline void dolaczPlik(Long plik, Short obiTyp, Long obiNumer, const std::string& nazwa = "umowa.pdf") {
    db::execParams("INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, "
                   "DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (?, ?, 3, 'pdf', 3, '', 0, 0, 1, 'abc')",
                   {std::int64_t{plik}, nazwa});
    db::execParams("INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, "
                   "DAO_Domyslna, DAO_Analizy) VALUES (?, ?, ?, 0, 0, 1, 0, 0)",
                   {std::int64_t{plik}, std::int64_t{obiTyp}, std::int64_t{obiNumer}});
}

}  // namespace host::test
