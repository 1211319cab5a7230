#pragma once
// Writers that change what belongs to a declaration outside its window's save (its items, its
// annexes, a VAT-ZD notification's positions and rate rows, the link of a notification) move the
// declaration's change count in their own transaction: a window holding an older copy elsewhere is
// then refused (89, shown as 1012) instead of writing that copy back over the change, while this
// thread's own watch of the declaration follows (see bumpRowVersion).
#include "host/rt/types.h"

namespace host::db {

// Moves the count of the declaration `gidNumer` (of any type). 0 also when there is no such
// declaration (nothing to move: a temporary position id), else the driver's error.
int markDeclarationChanged(Long gidNumer);

// The same for an annex or a VAT-ZD notification and, when it is filed with one, for the
// declaration it belongs to (PON_Glowna).
int markAnnexChanged(Long gidNumer);

}  // namespace host::db
