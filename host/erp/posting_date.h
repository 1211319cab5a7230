#pragma once
// The host's posting-date object (`DataKsiegowaniaClass`): three controls of a document editor's
// accounting tab over the document's own posting date. The check "Data księgowania:" says the
// document carries a date of its own (checked: the date in the entry, when there was none the day
// the posting would take, `domyslnyDzienKsiegowania`; cleared: 0, and the posting takes that day);
// the button beside it picks the date from the calendar; the entry takes it typed. The date is the editor's (the header field the parameters
// point at), so the editor's save stores it and KSIEGUJDEKL posts with it.
//
// The controls can be changed only for an insert or a change, by an operator with the right, while
// the document is neither posted nor marked not to be posted; the entry and the button only while
// the check is on. `Ustaw` applies that to the document as the editor holds it now (after a
// posting, a scheme change, a reload); a change of the "do not post" control applies it at once.
#include <string>
#include <string_view>
#include <vector>

#include "host/erp/posting.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/ui/window_manager.h"

namespace host::erp {

// The parameters of `Init` (the host group `GTDataKsiegowaniaParam`).
struct GTDataKsiegowaniaParam {
    Short WindowRequest = 0;            // the editor's request
    Byte MaPrawo = 0;                   // the operator may set the posting date
    Long CheckControl = 0, ButtonControl = 0, EntryControl = 0;
    Long* Entry = nullptr;              // the document's posting date (a day number, 0: none)
    Long SchematControl = 0;            // the scheme list
    Long PredekretacjaButtonControl = 0;
    Long KsiegujControl = 0;            // the posting button
    Byte* Zaksiegowano = nullptr;       // the document's posted flag
    Long NieKsiegowacControl = 0;
    Byte* NieKsiegowac = nullptr;       // the document's "do not post" flag
    Queue<QSchemat>* Schematy = nullptr;
    std::string GIDDokumentu;           // the document's GID, as text (100)
    const PodNag* Deklaracja = nullptr;  // the declaration's header: the date proposed is its default
};

// The parameters for a declaration header in an editor's window: the header's posting date and
// flags in `n`, the controls "?chkDataKsiegowania", "?btnDataKsiegowania", "?txtDataKsiegowania",
// "?sSchemat" and "?PON:NieKsiegowac" and the posting button `ksieguj` of `w`, the editor's request
// and the operator's right from the configuration.
GTDataKsiegowaniaParam ParametryDatyDeklaracji(const ui::Window& w, PodNag& n, Long zadanie, std::string_view ksieguj,
                                               Queue<QSchemat>& schematy);

class DataKsiegowaniaClass : public WindowControlClass {
public:
    // Binds the controls to the date and sets them (`Ustaw`(0)). The window is the manager's the
    // object is registered with, else the thread's top window.
    void Init(const GTDataKsiegowaniaParam& parametry);
    // The controls as the document now stands (0: the date as the document holds it).
    void Ustaw(Byte tryb = 0);
    std::vector<Long> OwnControls() const override;
    Long TakeControlEvent() override;

    // Whether the controls may change the date now.
    bool Edytowalna() const;

private:
    GTDataKsiegowaniaParam p_;
    Byte wlaczona_ = 0;  // the check's value
};

}  // namespace host::erp
