#pragma once
// Documents the register prepares for the trade-document editor: the header of a new document
// (an a-vista document of the menu, or a correction of the current one), the copy of an a-vista
// document (Ctrl+Insert), and the type of the correction each document type gets.
#include <string>

#include "engine/vatregister/PopupyRejestru.h"
#include "host/erp/document_rules.h"
#include "host/db/schema/schema.h"
#include "host/rt/types.h"

namespace vatregister {

// The correction type of a document type (0: it gets none): 1312/1320 → 1320, 1520/1528 → 1528,
// 1521/1529 → 1529, 1824/1832 → 1832, 1828/1836 → 1836, 2033/2041 → 2041, 2036/2044 → 2044,
// 2037/2045 → 2045.
Short TypKorekty(Short gidTyp);

// Whether the host counts the document of these type fields as a collective document: its
// corrections are made to one of its related documents (or, for receipt summaries, by a summary
// correction).
bool CzySpinacz(Short gidTyp, Short trnTyp = 0);
// The correction type of the related document picked from a collective one; other types keep
// `dotychczasowy`.
Long TypKorektyPowiazanego(Short gidTyp, Long dotychczasowy);
inline constexpr Long TypKorektyRS = 2047;

// Whether Ctrl+Insert copies the current row's document: an a-vista invoice (1521, 2033 or 2036,
// not a correction, not a customs document) while no correction is being made.
bool CzyKopiaDokumentu(Long rodzajKorekty, Short gidTypWiersza, Short trnTypWiersza, bool listaMaWiersze,
                       bool trybKorekty);

// The header of a new document of `d` on the window's side and year, in the register `rejestr`
// ("" for none). In correction mode `zrodlo` is the corrected document: its identity becomes the
// corrected-document identity and its kind, series and line go over; otherwise `zrodlo` is empty.
TraNag NaglowekNowegoDokumentu(NowyDokument d, bool korekta, Long strona, Short rok, const std::string& rejestr,
                               const TraNag& zrodlo);

// A copy of a document saved as a new one: what identifies, numbers and links the source goes.
void WyczyscDoKopii(TraNag& n);

// The host's related-document picker of a collective document and its anonymised-contractor
// test, which the correction binds by name.
using host::erp::CzyAnonim;
using host::erp::CzyAnonimNazwa;
using host::erp::ListaZwiazanych;
using host::erp::ListaZwiazanychNazwa;

// Whether a contractor referenced by the header is anonymised (the test is asked for each of its
// contractor references); shows 2861 when one is.
bool KontrahentZanonimizowany(const TraNag& n);

}  // namespace vatregister
