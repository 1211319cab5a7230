#pragma once
// The differences of a correction: each amount box of the form against the same box of the
// declaration it corrects (the newest accepted or approved one of its type and period). The
// differences are stored with the correction as items of their own (box item + 300), read back
// with it, and the payment lines of an accepted correction are made from them.
//
// The table of the 52 boxes is here so that the generation (gen/g17.h, whose `g17::PolaRoznic`
// is this table with the box numbers and labels of G17) and the window's view of the differences
// are made from one list; this header includes no more than the generation does.
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "forms/vat7/engine/payment_line.h"
#include "forms/vat7/gen/generation.h"

struct PodElem;

namespace vat7 {
class FormData;
}

namespace vat7::correction {

// What a box's difference item adds to the box's item code and to its ordinal.
inline constexpr Short Przesuniecie = 300;
// The item codes the differences may take (the editions read the whole range back).
inline constexpr ItemRange KodyRoznic{301, 500};

// The 52 amount boxes that have a difference, by item, in the order of the form (boxes 10 to 61).
inline constexpr Short Pola[] = {58,  144, 191, 61,  145, 111, 112, 63,  64,  65, 66, 123, 59,  125, 126, 148, 149, 127,
                                 128, 192, 193, 80,  81,  82,  138, 139, 116, 122, 129, 130, 146, 70, 29, 47,  48,  51,
                                 52,  132, 133, 83,  84,  73,  93,  118, 94,  96,  97,  98,  150, 147, 140, 99};
inline constexpr std::size_t LiczbaPol = std::size(Pola);

// One box of the differences: its item, the box number the form shows beside it and its label.
struct Pole {
    Short item = 0;
    Long box = 0;
    std::string_view label;
};

// The boxes as a catalogue has them (the row written for every taxpayer); a box the catalogue
// lacks stops the compilation of a generation built on it.
constexpr std::array<Pole, LiczbaPol> tabelaPol(std::span<const CatalogRow> katalog) {
    std::array<Pole, LiczbaPol> t{};
    for (std::size_t i = 0; i < LiczbaPol; ++i) {
        for (const auto& r : katalog)
            if (r.item == Pola[i] && r.only == Only::Always) t[i] = {r.item, r.ordinal, r.label};
        if (t[i].item == 0) throw "a box of the differences is not in the catalogue";
    }
    return t;
}

// The catalogue row of a box's difference: code and ordinal raised by 300, the box's label.
constexpr CatalogRow wierszRoznicy(const Pole& p) {
    return {Short(p.item + Przesuniecie), p.box + Przesuniecie, p.label, Source::Difference};
}

// Whether a generation stores differences (the editions' generation does).
constexpr bool maRoznice(const Generation& g) {
    for (const auto& r : g.catalogue)
        if (r.source == Source::Difference) return true;
    return false;
}

// The declaration a correction is compared with (PON_GIDNumer and its company, for the items' key).
struct Baza {
    Long firma = 0, numer = 0;
};

// The comparison base of the declaration in the header buffer: the highest PON_GIDNumer of its
// type, tax kind and period with status 1 or 2 (a cancelled declaration never counts); numer 0:
// none. nullopt: the query failed (told).
std::optional<Baza> bazaKorekty(const FormData& f);

// The differences against the base: its items below 300 read by their key; all 200 differences
// set to 0, then difference n := box n − the stored amount of item n (POE_KwotaL / POE_KwotaM
// when POE_KwotaM is above 0, else POE_KwotaL) for n from 1 to 200. False when the items could
// not be read (told); the differences are then unchanged.
bool ObliczRoznice(FormData& f, const Baza& baza);

// The comparison step of a computed correction: finds the base and computes the differences, and
// sets PON_Korekta to the base. Without a base: message 30415, nothing changes, and false (the
// window stays open).
bool PoliczRozniceKorekty(FormData& f);

// A stored row of a declaration that this module reads back: a difference (301-500) into the
// differences, a code of earlier forms (the generation's legacy items) into the working amounts.
// False for any other row.
bool wczytajElement(FormData& f, const PodElem& e);

// The payment lines of an accepted declaration (the version's `Hooks::paymentLines`): for a
// correction (box 7 is 1) that has a base, from the differences: the difference of box 54 alone
// when it is not 0 (kind 1 when positive, 2 when negative, its absolute value); else, when the
// difference of box 57 is not 0, a line for each difference of boxes 58, 59 and 60 that is not 0
// (kind 2 for a raised refund, 1 for a lowered one, its absolute value), numbered as made. Any
// other declaration pays from its boxes as the family does.
std::vector<LiniaPlatnosci> GenerujPlatnosciRoznic(const FormData& f, Short rok, Short miesiac);

// Whether the lines of a declaration come from its differences: box 7 is 1 and PON_Korekta is not
// 0 (the period's earlier payments are then already counted in them).
bool platnosciZRoznic(const FormData& f);

}  // namespace vat7::correction
