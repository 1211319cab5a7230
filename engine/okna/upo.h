#pragma once
// The receipt download as a window asks for it: the e-declaration service's POBIERZUPO, bound by
// name, with the reference number of the sending, the declaration's PON_GIDNumer and the receipt
// group it fills (null: the service stores the receipt under the declaration and fills nothing).
// Called by the declaration list (engine/declarations/PonLista.cpp, also as the JPK list) and,
// through forms/okna/upo.h, by every declaration form with a receipt button (the VAT-7 family
// window, the VAT-UE/UEK and VAT-27/27K summary windows). One source text for both libraries.
#include <string>

#include "engine/vatxml/grupo.h"
#include "host/rt/exports.h"
#include "host/rt/types.h"
#include "host/svc/messages.h"

namespace okna {

inline constexpr const char* PobierzUpoNazwa = "POBIERZUPO";
using PobierzUpoSig = void(std::string, host::Long, vatxml::GRUPO*);

// False, with message 8090, when no service is bound under the name: nothing was asked for.
inline bool WywolajPobieranieUPO(const std::string& refId, host::Long ponGidNumer, vatxml::GRUPO* grupa) {
    if (!host::exportHas<PobierzUpoSig>(PobierzUpoNazwa)) {
        host::HYKERR(8090, "pobieranie UPO", PobierzUpoNazwa);
        return false;
    }
    host::bind<PobierzUpoSig>(PobierzUpoNazwa)(refId, ponGidNumer, grupa);
    return true;
}

}  // namespace okna
