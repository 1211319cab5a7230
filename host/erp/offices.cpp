#include "host/erp/offices.h"

#include <mutex>

#include "host/db/connection.h"
#include "host/erp/picker.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"

namespace host::erp {
namespace {

struct OfficeState {
    std::mutex m;
    std::vector<OfficeListCall> calls;
};
OfficeState& officeState() {
    static OfficeState s;
    return s;
}

void listaUrzedow(Byte) {
    auto& u = db::buf<Urzedy>();
    const Long zadanie = GLOBALREQUEST();
    const std::string poczatek = CLIP(u.Akronim);
    std::vector<Long> numery;
    std::vector<std::string> akronimy;
    db::Statement st("SELECT URZ_GIDNumer, URZ_Akronim FROM HYK.Urzedy WHERE URZ_Archiwalny = 0 ORDER BY URZ_Akronim");
    while (st.step()) {
        numery.push_back(Long(valueInt(st.column(0))));
        akronimy.push_back(CLIP(valueText(st.column(1))));
    }
    Long odpowiedz = response::Cancelled;
    auto wybor = wybierzZListy("Urzędy skarbowe", akronimy, poczatek);
    if (wybor && zadanie == request::Select) {
        const Urzedy poprzedni = u;
        u = Urzedy{};
        u.GIDNumer = numery[*wybor];
        if (db::GET<Urzedy>() == 0) odpowiedz = response::Completed;
        else u = poprzedni;
    }
    GLOBALRESPONSE() = odpowiedz;
    std::lock_guard lock(officeState().m);
    officeState().calls.push_back(OfficeListCall{zadanie, poczatek, odpowiedz});
}

const bool officesRegistered = (registerExport<ListaUrzedow>(ListaUrzedowNazwa, &listaUrzedow, "", {"tryb"}), true);
// The VAT-27 forms call the same list by its other name.
const bool registeredToo = (registerExport<ListaUrzedow>(ListaUrzedowInnaNazwa, &listaUrzedow, "", {"tryb"}), true);

}  // namespace

std::vector<OfficeListCall> officeListCalls() {
    std::lock_guard lock(officeState().m);
    return officeState().calls;
}

void resetOfficeList() {
    std::lock_guard lock(officeState().m);
    officeState().calls.clear();
}

}  // namespace host::erp
