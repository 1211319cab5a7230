#include "host/svc/porzucenie.h"

#include "host/svc/callbacks.h"
#include "host/svc/messages.h"

namespace host {

Porzucenie UsunPrzygotowana(const Gid& id, Long idProcedury, const std::function<Long()>& usun, Long usunieta) {
    for (;;) {
        const Long r = usun();
        CALLBACKAFTERCANCEL(1, id, idProcedury, r);
        if (r == usunieta) return Porzucenie::Usunieta;
        switch (STANDARDWARNING(18, "PodNag")) {
        case ButtonYes: continue;
        case ButtonNo: return Porzucenie::Zostawiona;
        case ButtonCancel: return Porzucenie::Zostan;
        default: return Porzucenie::Przerwana;
        }
    }
}

}  // namespace host
