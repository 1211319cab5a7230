#include "host/svc/changed_record.h"

#include "host/svc/messages.h"

namespace host::svc {

bool odczytacPonownieZmieniony() {
    return HYKERR(30468, "Rekord został w tym czasie zapisany przez innego użytkownika. Czy odczytać go ponownie?") ==
           ButtonYes;
}

}  // namespace host::svc
