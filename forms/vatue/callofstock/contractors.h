#pragma once
// The contractor choice both call-off stock editors share: one group (the main or the replaced
// contractor of a position's side) is filled from the card picker, from a typed acronym or from
// the card's address list, and checked against the other contractor of the same side (a foreign
// VAT number, the same country). A refusal says why and puts the focus on the group's acronym.
#include <string>

#include "forms/summary/callofstock_text.h"
#include "host/db/schema/declarations.h"
#include "host/rt/types.h"

namespace host::ui {
class Window;
}

namespace vatue::cos {

// One contractor of a side with its chosen address.
struct Kontrahent {
    std::string KnaAkronim;
    Long GidNumer = 0, KnaIdGrupy = 0, KnaId = 0;
    std::string Kod, Nip, Akronim;
    // The acronym of the card the group holds: the entry's text gives way to it when it names no
    // card or a refused one, so that a save never stores a typed acronym beside another card's data.
    std::string AkronimKarty;
    bool operator==(const Kontrahent&) const = default;
};

// A group of the window: the contractor it holds, the other contractor of its side and the
// acronym entry that takes the focus after a refusal.
struct GrupaKontrahenta {
    Kontrahent& k;
    const Kontrahent& drugi;
    std::string akronim;
};

// The card picker (request 4, opening at the group's acronym).
void WybierzKontrahenta(host::ui::Window& w, const GrupaKontrahenta& g);
// The typed acronym looked up by its card; false when the entry is blank (the caller clears the
// group and what hangs on it).
[[nodiscard]] bool SprawdzAkronim(host::ui::Window& w, const GrupaKontrahenta& g);
// The address list of the group's card.
void WybierzAdres(host::ui::Window& w, const GrupaKontrahenta& g);

// The stored texts of one side and back: the main contractor's numbers are columns of the row,
// the replaced contractor's live in its text.
summary::CallOffStockText tekstStrony(const Kontrahent& glowny, const Kontrahent& zastapiony);
void stronaZTekstu(const summary::CallOffStockText& t, Long kntNumer, Long knaIdGrupy, Long knaId, Kontrahent& glowny,
                   Kontrahent& zastapiony);

}  // namespace vatue::cos
