#pragma once
// The options of the odd/even pair correction: one correction mode whose forms differ only in how
// a position is keyed, when it counts as changed, what the two sides of a new or a gone position
// hold and what a later correction overlays on the previous state. A record points to one column
// of the table below; a hook may point its form to another (a correction that follows the
// version of what it corrects).
#include <array>

#include "host/rt/types.h"

namespace summary {

// What makes two rows one position.
enum class PairKey : Byte { CountryNipTriangular, ContractorTriangular, Contractor };

// Besides the amount, what else changes a position (bits).
enum PairChange : Byte { ChangeAmountOnly = 0, ChangeNip = 1, ChangeCountry = 2, ChangeName = 4 };

// When a position the computation no longer has gets a pair.
enum class GoneWhen : Byte { AmountNotZero, NipNotEmpty, Always };

struct PairOptions {
    PairKey key;
    Byte changedAlso;       // PairChange bits
    // The positions carry a clearing byte: set on the was side of a new position and on a blanked
    // is side; a changed position's was side keeps it only where the overlay carries it.
    bool clearing;
    GoneWhen goneWhen;
    bool goneIsBlank;       // a gone position's is side: country, VAT number and name empty (else its own key)
    bool overlayIdentity;   // a later correction overlays VAT number, country and clearing byte, not only the amount
};

// The columns of the pair correction, in the order of the forms' history.
enum class PairColumn : Byte { CountryNip, CountryNipCleared, Contractor, ContractorOnly };

inline constexpr std::array<PairOptions, 4> PairColumns{{
    // country, VAT number and triangular flag: a changed number is a gone and a new position
    {PairKey::CountryNipTriangular, ChangeAmountOnly, false, GoneWhen::AmountNotZero, false, false},
    // the same with the clearing byte on a new position's was side
    {PairKey::CountryNipTriangular, ChangeAmountOnly, true, GoneWhen::AmountNotZero, false, false},
    // contractor and triangular flag: a changed number or country is a change of the position
    {PairKey::ContractorTriangular, ChangeNip | ChangeCountry, true, GoneWhen::NipNotEmpty, true, true},
    // contractor alone, its name compared too; a gone contractor always gets a pair (0/0 included)
    {PairKey::Contractor, ChangeNip | ChangeName, false, GoneWhen::Always, true, false},
}};

constexpr const PairOptions* pairColumn(PairColumn c) { return &PairColumns[std::size_t(c)]; }

}  // namespace summary
