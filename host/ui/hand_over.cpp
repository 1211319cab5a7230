#include "host/ui/hand_over.h"

#include "host/rt/threads.h"
#include "host/svc/global_threads.h"
#include "host/ui/window.h"

namespace host {

bool WyslijDoStartera(std::string_view procedura, Long kod, Long zdarzenie, const std::string* pozycja) {
    auto wlasny = OGLOBALTHREADS().peek(procedura, Long(THREAD()));
    if (!wlasny) return false;
    auto lista = OGLOBALTHREADS().peek(wlasny->callerProcedure, wlasny->callerThread);
    if (!lista) return false;
    lista->code = kod;
    if (pozycja) lista->position = *pozycja;
    OGLOBALTHREADS().PutRecord(wlasny->callerProcedure, wlasny->callerThread, *lista);
    POST(zdarzenie, wlasny->control, wlasny->callerThread);
    return true;
}

bool PowiadomStartera(std::string_view procedura, Long zdarzenie) {
    auto wlasny = OGLOBALTHREADS().peek(procedura, Long(THREAD()));
    if (!wlasny || !OGLOBALTHREADS().peek(wlasny->callerProcedure, wlasny->callerThread)) return false;
    POST(zdarzenie, wlasny->control, wlasny->callerThread);
    return true;
}

}  // namespace host
