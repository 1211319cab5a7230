#pragma once
// The oldest monthly forms (layouts L4 and L6/L6A/L7): the first declaration of the period, the
// previous declaration and its carried amount, and the two computations whose settlement no
// table says (the hooks the records of these forms name). What they keep between a computation
// and the recalculations is the form's `Starsze` state, never stored.
#include <optional>

#include "forms/vat7/engine/form_version.h"
#include "host/db/schema/declarations.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

namespace vat7 {
class FormData;
}  // namespace vat7

namespace vat7::legacy {

// Kept by the form from its last computation (or the scratch one) to its recalculations.
struct Stan {
    Decimal licznik, mianownik;  // six-month sales structure: net of kinds 116 and 117
    bool odliczenie = false;     // deduction flag: kind 119 of the computation has a net amount
    bool obliczono = false;      // a computation of this window has set the three above
    bool pole70 = false;         // the last recalculation left box 70 in `ostatnie70`
    Decimal ostatnie70;
};

// What the forms built on the VAT-7 (6) template switch: record data.
struct Szablon6 {
    bool flagaZPol = false;     // deduction flag from boxes 70 (before the recalculation), 59, 119, 61
                                // instead of kind 119; without it box 73 is box 29
    bool ciecie31do38 = false;  // boxes 31-38 (purchases of earlier months) cut to whole units
    bool wiersz2a = false;      // box 119 (row 2a) held between 0 and box 59
    bool wniosek121 = false;    // box 98 typed only with the refund request (121 = 1), else 0
};

// ---- the declaration and its predecessor -------------------------------------------------------
// The previous declaration under the record's rule (L6 or L4): its carried amount into box 29 and
// its items as the starting values. One descending seek on PON:KeyMiesiac; cancelled rows skipped
// (a cancelled return carries nothing on).
void ZnajdzPoprzednia(FormData& f);
// The company's first VAT-7 of the form's period in PON:KeyMiesiac order, cancelled rows skipped
// (a cancelled return is no declaration of its period and carries nothing on),
// after the previous declaration has filled the boxes: of the form's own version it is loaded
// (with `daneFirmy` the company card first) and the answer is 0; of another version the answer is
// that version; none: the header buffer is cleared and the answer is 8 (the form that inserts).
// One whose stored period or amounts the form cannot hold is refused with a message, the buffer
// left as it was: the answer is OdmowaOtwarcia.
Short WczytajFormularz(FormData& f, bool daneFirmy);
inline constexpr Short OdmowaOtwarcia = -1;
// That first declaration of the period itself, the row `pominiety` (a header of the window's own,
// 0: none) skipped; nullopt when there is none. The buffer is left as it was.
std::optional<PodNag> PierwszaOkresu(const FormData& f, Long pominiety);

// ---- the computations (hooks) --------------------------------------------------------------------
// afterCompute: the sales at rates other than 0, 7 and 22 % into 67/68, cut once; the ratio inputs.
void inneStawki4(FormData& f);
// recalculation of the VAT-7 (4) layout: deductions, tax due, surplus, boxes 97-99.
void przelicz4(FormData& f);

void inneStawki6(FormData& f, const Szablon6& s);
void przelicz6(FormData& f, const Szablon6& s);
// The hooks of a record on the template: `&legacy::inneStawki6<Switches>`.
template <const Szablon6& S>
void inneStawki6(FormData& f) {
    inneStawki6(f, S);
}
template <const Szablon6& S>
void przelicz6(FormData& f) {
    przelicz6(f, S);
}

// Before the first recalculation of a window that has not computed: one computation into a
// scratch queue for the ratio inputs and the deduction flag; no box changes.
void obliczPomocniczo(FormData& f);

// Whether the rule is one of these forms' (the previous declaration is found when the form opens,
// not by each computation).
constexpr bool przyOtwarciu(PredecessorRule r) { return r == PredecessorRule::L6 || r == PredecessorRule::L4; }

}  // namespace vat7::legacy
