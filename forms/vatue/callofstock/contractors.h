#pragma once
// The contractor choice both call-off stock editors share: one group (the main or the replaced
// contractor of a position's side) is filled from the card picker, from a typed acronym or from
// the card's address list, and checked against the other contractor of the same side (a foreign
// VAT number, the same country). A refusal says why and puts the focus on the group's acronym.
#include <initializer_list>
#include <string>
#include <string_view>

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

// Which stored rows of the declaration's call-off range a position is keyed against: every row (a
// VAT-UE position), or the rows of one side of the VAT-UEK pairs, before (odd items) or after (even).
enum class StronaCoS { Kazda, Bylo, Jest };

// Another row of the declaration's call-off range, of the same side, with the key of `t`: the key the
// file's schema holds one position per (the main contractor's country and number, and the replaced
// contractor's number or, without one, the return flag), each as the card keeps it. Said with 30522
// naming the key (`gdzie` names the side in the message, "" for none), then true. `wlasne`: the
// position's own rows, not compared.
[[nodiscard]] bool PozycjaCoSPowtorzona(const summary::CallOffStockDef& def, const summary::CallOffStockText& t,
                                        bool powrotne, Long gidTyp, Long gidNumer, StronaCoS strona,
                                        std::initializer_list<Short> wlasne, std::string_view gdzie = {});

}  // namespace vatue::cos
