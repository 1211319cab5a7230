#pragma once
// The host's document features (the texts a document may carry as its feature, e.g. `PON_CechaOpis`):
// names of their own type in `Nazwy`. `OG_SPR_QCECHYTRANSAKCJI().GetQCopy(q)` copies the list into a
// window's combo; `DODAJCECHETRANSAKCJI` is the host's editor that adds the feature named in the
// `Nazwy` buffer (the window procedure puts the typed text there).
#include <string>
#include <string_view>

#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"

namespace host {

// The `Nazwy` type this host keeps document features under.
inline constexpr Short TypNazwyCechy = 9001;

struct QCechaTransakcji {
    std::string CECHA;  // STRING(40)
    static const Layout<QCechaTransakcji>& layout();
};

class G_SPR_QCECHYTRANSAKCJICLASS {
public:
    // Copies the features, in alphabetical order, into `cel` (emptied first).
    void GetQCopy(Queue<QCechaTransakcji>& cel) const;
    // True when the feature is on the list (blanks at the end and letter case ignored).
    bool Jest(std::string_view cecha) const;
};
G_SPR_QCECHYTRANSAKCJICLASS& OG_SPR_QCECHYTRANSAKCJI();

// Adds the feature named by the `Nazwy` buffer's `Nazwa`: 1 when it is on the list afterwards
// (added now or already there), 2 when there was nothing to add or the row could not be written.
// A test may put a double in its place (export "DODAJCECHETRANSAKCJI").
Long DODAJCECHETRANSAKCJI();

}  // namespace host
