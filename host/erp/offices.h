#pragma once
// The tax offices and the company card as the declaration forms read them.
//
//   _LISTAURZEDOW   void(Byte tryb)   (also LISTAURZEDOW) the list of offices (archived ones left out) through the
//       driver's picker, opening at the acronym in the Urzedy buffer. Under the global request 4
//       (select) the chosen office goes into the Urzedy buffer with the response 1; cancelled: the
//       response 2 and the buffer unchanged. Under another request the list is only shown.
#include <string>
#include <vector>

#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/view.h"

namespace host::erp {

inline constexpr const char* ListaUrzedowNazwa = "_LISTAURZEDOW";
inline constexpr const char* ListaUrzedowInnaNazwa = "LISTAURZEDOW";
using ListaUrzedow = void(Byte);

// The company card: the companies that are not archived, in their order, each with its VAT tax
// office joined (the Urzedy buffer is empty when the company names none).
class WidokKartyFirmy : public db::ViewBrowser<Firma> {
public:
    WidokKartyFirmy() {
        SetFilter(" FRM_DataArc=0 ");
        SetOrder(" FRM_Pozycja ");
        JoinOuter<Urzedy>({{"URZ_GIDNumer", "FRM_UrzNumerVAT"}});
    }
};

// Every call of _LISTAURZEDOW since the last reset: (request, acronym it opened at, response).
struct OfficeListCall {
    Long request = 0;
    std::string opening;
    Long response = 0;
};
std::vector<OfficeListCall> officeListCalls();
void resetOfficeList();

}  // namespace host::erp
