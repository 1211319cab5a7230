#pragma once
// Names the header fields call by name: the tax-office list of the host (a window procedure run on
// the caller's thread with the request in GLOBALREQUEST (4 select) and the office's acronym in the
// Urzedy buffer; response 1 with the chosen office in that buffer).
#include "host/rt/types.h"

namespace vat7 {

class Vat7Form;

inline constexpr const char* ListaUrzedowNazwa = "_LISTAURZEDOW";
using ListaUrzedowSig = void(Byte);

// The status in force after the approval that follows a receipt.
void UstawStatusPoZapisie(Vat7Form& f);

}  // namespace vat7

#include <string>

#include "engine/okna/upo.h"
#include "forms/vat7/engine/form_data.h"

namespace vat7 {

// The receipt download of the e-declaration service: the reference number, the declaration's
// PON_GIDNumer (not used for the download) and the receipt group it fills.
inline constexpr const char* PobierzUpoNazwa = okna::PobierzUpoNazwa;
using PobierzUpoSig = okna::PobierzUpoSig;

// The receipt button (forms/okna/upo.h over the form's fields); true: the window's procedure ended.
[[nodiscard]] bool PobierzUPO(Vat7Form& f);

}  // namespace vat7
