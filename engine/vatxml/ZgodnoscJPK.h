#pragma once
// What acceptance asks of a JPK_V7 and of its return beside the checks of the file
// (engine/vatxml/UwagiPliku.h, `ODMOWAAKCEPTACJI`), each on the rows the save has just written:
//   BledyWalidacjiJPK       the lines its "Walidacja" calls errors: acceptance refuses them as it
//                           refuses a schema's finding;
//   PotwierdzPolaWpisaneJPK a register box of the declaration part typed over what the register's
//                           rows give (P_19 1 against rows of 25240): a question naming the boxes;
//   PotwierdzZgodnoscZBlizniakiem
//                           a JPK_V7 whose declaration part differs from the accepted return of its
//                           period (VAT-7 (20) for the JPK_V7M, VAT-7K (14) of the quarter for the
//                           quarter's last JPK_V7K), or such a return that differs from the accepted
//                           JPK of its period: a question naming the boxes that differ.
// A question answered "Nie" refuses the acceptance (false); the caller rolls the save back.
#include <string>
#include <vector>

#include "host/db/schema/declarations.h"

namespace vatxml {

std::vector<std::string> BledyWalidacjiJPK(const PodNag& n);
bool PotwierdzPolaWpisaneJPK(const PodNag& n);
bool PotwierdzZgodnoscZBlizniakiem(const PodNag& n);

}  // namespace vatxml
