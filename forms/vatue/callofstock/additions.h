#pragma once
// Call-off stock additions of the VAT-UE (5) form, beside the position editor: one position for
// each contractor chosen in the contractor list, and the main or the replaced contractor of a
// position replaced by one chosen there. Every operation is one transaction "VAT_UE_4": numbers
// are read under its write lock, rows are only added (never rewritten by an add), and a failure
// leaves nothing of the operation behind.
#include <optional>
#include <vector>

#include "host/db/schema/declarations.h"
#include "host/rt/types.h"

namespace vatue::cos {

// The next free item number of the call-off stock section of declaration `p`, read in the open
// transaction. A full section or a failed read shows 2861 and gives nothing.
std::optional<Short> NastepnyNumerPozycjiCoS(const PodNag& p);

struct WynikDodawania {
    int dodanych = 0;       // positions added and committed
    int pominietych = 0;    // contractors without a foreign VAT prefix (logged "Nieprawidłowy kontrahent.")
    bool wycofano = false;  // a card, an address, the number or a write failed: nothing of the list stays
};
// One position for each card (ids in order) after the highest item, in one transaction and the
// log "Dodawanie kontrahentów".
WynikDodawania DodajPozycjeKontrahentow(const PodNag& p, const std::vector<Long>& karty);

// The contractor list with several cards (request 103): the cards chosen, in the order they were
// chosen (the card in the KntKarty buffer when the list registered none); empty when cancelled.
std::vector<Long> WybierzKontrahentow();
// The contractor list with one card (request 4, opening at the buffer's card for the main
// contractor, cleared for the replaced one); 0 when cancelled.
Long WybierzKontrahenta(bool zastapiony);

// Replaces the main (`zastapiony` false) or the replaced contractor of position `lp` with card
// `karta`; the return-movement flag is cleared. Refused (2861) for a card without a foreign VAT
// prefix and for a main and replaced contractor of different countries. True when written.
bool ZmienKontrahentaPozycji(const PodNag& p, Short lp, Long karta, bool zastapiony);

}  // namespace vatue::cos
