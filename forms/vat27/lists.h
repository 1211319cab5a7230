#pragma once
// The rows the position lists of the VAT-27 forms show: one per position (plain form) or per
// contractor group (grouped forms), with the "Różnica"/"Było"/"Jest" amounts, the change icon and
// the red cells of a correction, and in the older grouped form the sheet header rows.
#include <algorithm>
#include <string>
#include <vector>

#include "forms/summary/rows.h"
#include "forms/summary/version.h"
#include "forms/vat27/form.h"
#include "host/rt/layout.h"

namespace vat27 {

inline constexpr Long Czerwony = 255;
inline constexpr Long BezKoloru = -1;

struct WierszListy {
    std::string Kraj;        // column 1: the row number, or a sheet header's text
    Short ikona = 1;         // change icon: 1 none, 2 changed
    std::string Nazwa, Nip;
    Decimal Wartosc, Roznica, Jest;
    Decimal Bylo;            // plain form
    std::string ByloTekst;   // grouped forms: "100.00", or "100.00(120.00)" when the elements differ
    Long KntNumer = 0;
    Short IdGrupyNip = 0;
    Byte bity = 0;
    Short poziom = 2;        // 1 a sheet header
    // Foreground colours of column 1, name, NIP and the three amounts of a correction.
    Long kolorKraj = BezKoloru, kolorNazwa = BezKoloru, kolorNip = BezKoloru, kolorKwot = BezKoloru;
};

// The rows of a list laid out on the sheets of a rule that heads them: sheet k's heading
// (`naglowek(k)`, k from 1) at row (k - 1) x (perSheet + 1) + 1, as many as the rule gives for the
// rows, the last one empty after a full sheet; an empty list has none.
template <class W, class N>
std::vector<W> naArkuszach(std::vector<W> v, const summary::SheetRule& arkusz, N naglowek) {
    if (!arkusz.headings || v.empty()) return v;
    const size_t naArkusz = size_t(arkusz.perSheet);
    const size_t arkuszy = size_t(arkusz.sheets(Long(v.size())));
    std::vector<W> z;
    z.reserve(v.size() + arkuszy);
    for (size_t k = 0; k < arkuszy; ++k) {
        z.push_back(naglowek(Long(k + 1)));
        for (size_t i = k * naArkusz; i < std::min(v.size(), (k + 1) * naArkusz); ++i) z.push_back(std::move(v[i]));
    }
    return z;
}

// The supplies (uslugi false) or services list of the plain form.
std::vector<WierszListy> wierszeListy(const Pozycje& q, bool uslugi);
// The same with the sheet headings of a record whose lists head their sheets.
std::vector<WierszListy> wierszeListy(const Pozycje& q, bool uslugi, const Record& rec, Short typPodatku, bool korekta);
// The supplies or services list of a grouped form; `rec` tells the older form's sheet headers,
// `typPodatku` and `korekta` their text.
std::vector<WierszListy> wierszeListy(const Grupy& g, bool uslugi, const Record& rec, Short typPodatku, bool korekta);

// A row of the VAT-27K correction list: "Jest" or "Było" (level 2), or a sheet heading
// "VAT-27K/k" (level 1, the other fields empty).
struct WierszKorekty {
    std::string Deklaracja;
    Long Poziom = 2;
    std::string Nazwa, Nip;
    Decimal Wartosc;
    Long KntNumer = 0;
    std::string Identyfikator;  // "1" on a correction row
    static const host::Layout<WierszKorekty>& layout();
};
// The correction list of the stored or computed pairs, in their order ("Było" before "Jest"), on
// the sheets of the section's rule.
std::vector<WierszKorekty> wierszeKorekty(const summary::WierszeSekcji& pary, const summary::SheetRule& arkusz);

}  // namespace vat27
