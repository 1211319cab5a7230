#include "forms/vat7/window/lifecycle_steps.h"

#include "engine/vatlist/Dispatcher.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/rt/errors.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/changed_record.h"
#include "host/svc/messages.h"
#include "host/ui/events.h"

namespace vat7::cykl {

WymuszenieZapisu PobierzWymuszenieZapisu() {
    WymuszenieZapisu w;
    host::OVTAKTYWNEPROCEDURY().GetCallbackForceSave(Long(host::THREAD()), w.wymus, w.pomijajNiezmienione);
    return w;
}

bool OdczytajNaglowekPonownie() {
    auto& fm = host::db::OPODNAG();
    return fm.ArmWatch() != 0 && fm.TryReGet(fm.Position()) != 0;
}

bool OdczytajZapisanyPonownie() {
    auto& fm = host::db::OPODNAG();
    // A declaration another user deleted is not there to read: the window keeps the edits.
    const PodNag edytowany = host::db::buf<PodNag>();
    if (fm.TryReGet(fm.Position()) == 0) return false;
    host::db::buf<PodNag>() = edytowany;
    if (!host::svc::odczytacPonownieZmieniony()) return false;
    if (fm.TryReGet(fm.Position()) == 0) return false;
    host::db::WATCH<PodNag>();
    return true;
}

bool UsunieciePozwolone() {
    auto& p = host::db::buf<PodNag>();
    if (vatlist::NazwaDeklaracji(p.GIDTyp).empty()) return true;
    const PodNag podany = p;
    if (host::db::GET<PodNag>() != 0) {
        const std::string blad = host::FERROR();
        p = podany;
        host::HYKERR(1010, "PodNag", blad);
        return false;
    }
    return vatlist::MoznaUsunac(p);
}

bool ZapisKopiujacy(Long klawisz, KopiaNastepnej zasada) {
    using namespace host::KEY;
    if (zasada == KopiaNastepnej::KlikniecieMyszy) return klawisz == MouseLeft || klawisz == MouseLeft2;
    return klawisz == (MouseLeft | Ctrl) || klawisz == (CtrlKey | Ctrl);
}

}  // namespace vat7::cykl
