#pragma once
// The accounting tab of the payroll declaration editor: the declaration's pre-postings as a paged
// list (one page in the queue) with its totals and difference, their insert/change/delete through
// the host's pre-posting editor, the posting scheme and the journal, the accounting identifier of
// a posted declaration and which posting controls are available.
#include <string>

#include "forms/payroll/DeklEdycjaObiekty.h"
#include "host/erp/posting.h"
#include "host/erp/prepostings_list.h"
#include "host/rt/queue.h"
#include "host/ui/window.h"

namespace payroll {

// One row of the list `BRW4`: the host's pre-posting row.
using WierszPredekretu = host::erp::WierszPredekretu;
using PopupPredekretow = host::erp::PopupPredekretow;

// The list itself is the host's pre-posting list (as the declaration editor shows it), under the
// names of this editor's Part: "?BRW4::TotalWorking", list 6, the accounts to create drawn green.
class PredekretyDeklaracji : private host::erp::EdytorListyPredekretow, public host::erp::ListaPredekretow {
public:
    explicit PredekretyDeklaracji(EdytorDeklaracji& e);

    // At opening: the list's columns, keys and colours, the totals switch, the schemes of the
    // declaration's type with the header's one selected, the journals, the accounting identifier.
    void Ustaw();
    void ZmienSchemat();                 // `?sSchemat` accepted (after the implicit save)
    void PrzywrocSchemat();              // the save before the scheme failed: scheme and journal back
    void PobierzIdentyfikatorDziennika();
    void UstawKsiegowanie();

    host::Queue<host::erp::QSchemat> schematy;
    std::string sSchemat, poprzedniSchemat;  // the chosen and the last applied scheme
    std::string dziennikPrzed;               // the journal before the scheme's save
    std::string DZKIdentyfikator;

private:
    host::ui::Window& okno() override { return e_.okno(); }
    bool blokadaZapisu() const override { return e_.blokadaZapisu(); }
    void zmienionoWBazie() override { e_.zmienionoWBazie(); }
    void zamknijPoBledzie() override;
    void odswiezPelne() override { e_.odswiezPelne(); }
    void poWczytaniu() override { UstawKsiegowanie(); }
    EdytorDeklaracji& e_;
};

}  // namespace payroll
