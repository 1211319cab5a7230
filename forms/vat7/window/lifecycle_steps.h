#pragma once
// The life-cycle steps of a declaration window that the host's framework prescribes, taken alike
// by both form shells (the VAT-7 family's and the summaries'): the extensions' word on saving,
// the removal of a header primed for a new declaration when the window is left without a save,
// the re-reads of the header when saving is unlocked and after a save refused over another
// user's, and the save key that makes a pinned window's next declaration a copy of the saved one.
#include <functional>

#include "host/rt/gid.h"
#include "host/rt/types.h"
#include "host/svc/porzucenie.h"

namespace vat7::cykl {

// The extensions' word on saving, from the registry of active procedures: a save is forced (the
// close asks, the completion writes what is unchanged), and the window may be left without one.
struct WymuszenieZapisu {
    Byte wymus = 0;
    Byte pomijajNiezmienione = 1;
};
WymuszenieZapisu PobierzWymuszenieZapisu();

// The removal of a primed header left without a save (the host's, shared with the engine's editor).
using host::Porzucenie;
using host::UsunPrzygotowana;

// Saving unlocked: the header in the buffer is watched again and read as stored. True when read.
bool OdczytajNaglowekPonownie();

// After a save refused because another user saved the declaration since this window read it:
// when the stored header is still there and the user chooses to read it (question 30468), it is
// read into the buffer and watched from there on; otherwise the buffer keeps the user's values.
// True when read.
bool OdczytajZapisanyPonownie();

// A form called with the delete request refuses what the declaration lists refuse (a declaration
// out of the buffer status, one with an accepted VAT-ZD): the host may call a form so directly.
// Decided on the buffer's row as stored now, which the buffer then holds; kinds the VAT lists do
// not hold (the stand-alone VAT-ZD) keep their own rules. True when the delete may go on.
bool UsunieciePozwolone();

// Which saves make a pinned window's next new declaration start from the values just saved rather
// than from those the window opened with. The form kinds differ here: the VAT-7 family and the
// summary windows of versions 1, 2, 3, 4 and 5 (VAT-27 too) copy after a save clicked with Ctrl
// held (the runtime's 513) or made with the Ctrl key (529); the version-3B summary windows copy
// after a plain left click or a double click on the save and restore the opening values after any
// other key (a Ctrl+click too). Each kind keeps its own rule; a window description names the 3B one.
enum class KopiaNastepnej : Byte {
    ZCtrl,         // 513, 529
    KlikniecieMyszy,  // a plain left click or double click
};
bool ZapisKopiujacy(Long klawisz, KopiaNastepnej zasada = KopiaNastepnej::ZCtrl);

}  // namespace vat7::cykl
