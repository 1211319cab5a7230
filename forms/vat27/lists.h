#pragma once
// The rows the position lists of the VAT-27 forms show: one per position (plain form) or per
// contractor group (grouped forms), with the "Różnica"/"Było"/"Jest" amounts, the change icon and
// the red cells of a correction, and in the older grouped form the sheet header rows.
#include <string>
#include <vector>

#include "forms/vat27/form.h"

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

// The supplies (uslugi false) or services list of the plain form.
std::vector<WierszListy> wierszeListy(const Pozycje& q, bool uslugi);
// The same with the sheet headings of a record whose lists head their sheets.
std::vector<WierszListy> wierszeListy(const Pozycje& q, bool uslugi, const Record& rec, Short typPodatku, bool korekta);
// The supplies or services list of a grouped form; `rec` tells the older form's sheet headers,
// `typPodatku` and `korekta` their text.
std::vector<WierszListy> wierszeListy(const Grupy& g, bool uslugi, const Record& rec, Short typPodatku, bool korekta);

}  // namespace vat27
