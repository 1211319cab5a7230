#pragma once
// The settlements of a payroll declaration's payment lines, from the payments tab of the editor:
// a payment line settled against a cash or bank record of the payee (`DodajRoz`) or against
// other open payment lines of the payee (`DodajKomp`), in full or partially; a settlement deleted
// (`KasujRozliczenie`); the object behind a row opened (`LupaRoz`). The settling is the host's;
// the declaration is saved first, and the editor's unsaved header values survive every host call.
#include "forms/payroll/DeklEdycjaObiekty.h"
#include "host/db/schema/schema.h"

namespace payroll {

// The header remembered around a host operation: the PodNag buffer and the row's key.
class PamiecNaglowka {
public:
    PamiecNaglowka();
    // Re-reads the row by the remembered key (message 120 when it is gone) and puts the remembered
    // buffer back in every case. True when the row was read.
    bool Reget() const;

private:
    PodNag kopia_;
};

class RozliczeniaDeklaracji {
public:
    explicit RozliczeniaDeklaracji(EdytorDeklaracji& e) : e_(e), lista(e), popup(e, *this) {}
    void DodajRoz();
    void DodajKomp();
    void KasujRozliczenie();
    void LupaRoz();

private:
    // The common start: a payment row selected, the declaration saved, the line's derived amounts
    // recomputed and the line read into the TraPlat buffer. False when the routine does not go on.
    bool przygotuj(Gid& platnosc, const char* miejsce);
    void poRozliczeniu(Long wynik);
    EdytorDeklaracji& e_;

public:
    ListaRozliczen lista;
    PopupRozliczen popup;
};

}  // namespace payroll
