#include "host/svc/changed_record.h"

#include "host/svc/messages.h"

namespace host::svc {

std::string pytanieOZmienionym(const std::string& szczegoly) {
    return "Rekord został w tym czasie zapisany przez innego użytkownika" + szczegoly +
           ". Czy odczytać go ponownie? \"Nie\" zostawia wprowadzone zmiany na ekranie, ale tego okna nie da się z nimi "
           "zapisać: każdy zapis będzie odrzucany, dopóki rekord nie zostanie odczytany ponownie (zmiany trzeba wtedy "
           "wprowadzić jeszcze raz).";
}

bool odczytacPonownieZmieniony() { return HYKERR(30468, pytanieOZmienionym()) == ButtonYes; }

}  // namespace host::svc
