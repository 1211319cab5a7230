#pragma once
// What the document lists ask the host about a document, its contractor and its payments before
// they correct, export or show them. Each registers under the host's name, so the lists bind by
// name and a test can put a double in its place:
//
//   CZYSPINACZ               Byte(Short gidTyp, Short trnTyp)
//       1 for a collective document, whose corrections are made to one of the documents it
//       gathers (or, for a receipt summary, by a summary correction): the types 1489, 2001, 2005,
//       2034 and the receipt summary 2035. The document's kind (`trnTyp`) does not change that.
//   LISTAZWIAZANYCH          Long(std::string gid12, Long request)
//       The documents a collective document gathers (the trade documents whose collective link
//       `TrN_SpiNumer` names it), by number text, through the driver's picker. A chosen one goes
//       into the thread's TraNag buffer and the answer is 1; cancelled, or nothing to choose:
//       2 with the buffer unchanged. The request is the caller's (4: pick one).
//   CZYANONIM                Byte(Short typ, Long numer)
//       1 when the object (a contractor, type 32) has been anonymised. This host keeps no
//       anonymisation of contractors: 0.
//   CZYMAPRAWODOWYNAGRODZEN  Byte(Short typ)
//       1 when the operator may see the payments of a payment type. This host keeps no rights
//       per payment type: 1.
#include <string>

#include "host/rt/types.h"

namespace host::erp {

inline constexpr const char* CzySpinaczNazwa = "CZYSPINACZ";
inline constexpr const char* ListaZwiazanychNazwa = "LISTAZWIAZANYCH";
inline constexpr const char* CzyAnonimNazwa = "CZYANONIM";
inline constexpr const char* PrawoDoPlatnosciNazwa = "CZYMAPRAWODOWYNAGRODZEN";
using CzySpinacz = Byte(Short, Short);
using ListaZwiazanych = Long(std::string, Long);
using CzyAnonim = Byte(Short, Long);
using PrawoDoPlatnosci = Byte(Short);

}  // namespace host::erp
