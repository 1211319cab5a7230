#pragma once
// The register's user-defined columns: three column objects of the host (the list, the
// spreadsheet export's line and its rows), all of the register's procedure and list 12, whose
// context is the list's layout variant (`WariantFormatu`, 1 to 6): a user defines columns for
// each variant apart, since a row stands for a document, a document's settlement date or a
// payment by the variant.
//
// The row source of the register: one row per document (trade and customs) as `Dok`
// (`DokGIDTyp`, `DokGIDNumer`), with its header (`TraNag` or `SadNag`), its counterparty card
// (`KNT`), its settlement lines (`TraSVat`) and its payments (`TraPlat`). A column's expression
// names their columns; the row's condition (`WarunekWiersza` of the variant: the document, its
// settlement date or the payment) picks the row its values are read from.
#include <string>

#include "host/ui/custom_columns.h"

namespace vatregister {

inline constexpr Long NumerListyRejestru = 12;

class KolumnyUzytkownika : public host::VTCustomListBoxColumnsClass {
public:
    // The parent's context, then the list's layout variant.
    Long GetContext(Long flaga = 0) override {
        (void)VTCustomListBoxColumnsClass::GetContext(flaga);
        return WariantFormatu;
    }
    Byte WariantFormatu = 1;
};

// Declares the register's row source to a column object.
void UstawZrodloRejestru(host::VTCustomListBoxColumnsClass& k);

struct KolumnyRejestru {
    KolumnyUzytkownika Lista, EksportLinia, EksportWiersze;
    // At the first call the three objects are set up for the variant (the register row's fields
    // declared, their columns loaded); later only a changed variant loads the columns again.
    void Przelacz(Byte wariantFormatu);
    // Lays the list's user columns after the list's own columns of the window's list control
    // (those of an earlier set replaced) when the set changed since the last call.
    // `ponownie`: the list's format was set anew, so the columns are laid again.
    void PokazNaLiscie(host::ui::Window& w, host::ui::Ctl lista, bool ponownie = false);

private:
    bool zainicjowane_ = false;
    long pokazana_ = -1;
};

}  // namespace vatregister
