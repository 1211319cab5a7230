#pragma once
// The receipt button of the summary windows (VAT-UE and VAT-UEK of every version, VAT-27 and
// VAT-27K): the rule of forms/okna/upo.h with the shell's side of it, over the form's side of the
// declaration that the form hands in.
#include "forms/okna/upo.h"
#include "forms/summary/window/shell.h"

namespace summary::window {

// The download, the take-over and the approval, then the form shown again: an approval in the
// form is an edit of the window (its save stores it, a close asks); one saved at once counts as
// the window's save. Either way the status list is an approved declaration's afterwards.
okna::Wynik PobierzUPO(SummaryForm& f, okna::DaneOdbioru& d);

}  // namespace summary::window
