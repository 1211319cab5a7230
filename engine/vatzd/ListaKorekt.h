#pragma once
// The correction documents of a VAT-ZD attachment as the users and the host see them: the list
// window "Lista korekt VAT-ZD" of one side of an attachment, and the rule the host's document
// deletion asks before it deletes a trade document.
#include "host/rt/types.h"

// Opens the list of the correction documents of VAT-ZD attachment `vatZdId` (its PON_GIDNumer,
// which the documents carry in TrN_VatZDPeDNumer) for one side: 0 the creditor's documents (type
// 2033), any other value the debtor's (type 1521). Runs on the calling thread until the window
// closes; takes the global request when it starts and leaves 2 (cancelled) in the global response.
void VAT7_ZD_LISTAKOREKT(Long vatZdId, Short strona);

// 1 when trade document `trnGidNumer` may be deleted; 0 when it is a VAT-ZD correction document
// (type 2033 or 1521, transaction type 34 or 35) whose attachment's main declaration is posted,
// and also when the question cannot be answered (a failed query refuses the deletion).
Short VAT7_ZD_MOZNAUSUNACKOREKTE(Long trnGidNumer);

namespace vatzd {

// Fixed values of the list window.
inline constexpr const char* NazwaProceduryListy = "VAT7_ZD_ListaKorekt";
inline constexpr Long IdProceduryListy = 8629;
inline constexpr Long NumerListyKorekt = 76;
inline constexpr Long PrawoUsuwaniaKorekt = 30358;
inline constexpr Long TypObiektuDokumentu = 449;  // the object kind of posted trade documents

// Document types of the two sides and of their corrections.
inline constexpr Short TypWierzyciela = 2033;
inline constexpr Short TypDluznika = 1521;
inline constexpr Short TypKorektyWierzyciela = 2041;
inline constexpr Short TypKorektyDluznika = 1529;

}  // namespace vatzd
