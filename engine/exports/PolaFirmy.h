#pragma once
// The company card's fields that the taxpayer's elements of the official files (Podmiot1, the
// JPK's OsobaFizyczna) are made from, by element name without its namespace prefix: what a
// message names where such an element is missing or refused, so that the user knows what to change.
#include <string_view>

namespace eksport {

struct PoleFirmy {
    const char* element;
    const char* pole;
};
inline constexpr PoleFirmy PolaFirmy[] = {
    {"NIP", "NIP firmy (FRM_Nip)"},
    {"ImiePierwsze", "imię w nazwie firmy (FRM_Nazwa, \"Nazwisko, Imię\")"},
    {"Nazwisko", "nazwisko w nazwie firmy (FRM_Nazwa, \"Nazwisko, Imię\")"},
    {"DataUrodzenia", "data urodzenia (FRM_DataUrodzenia, numer dnia)"},
    {"Email", "e-mail (FRM_Email)"},
    {"PelnaNazwa", "nazwa firmy (FRM_Nazwa)"},
    {"REGON", "REGON firmy (FRM_Regon)"},
};

// The field of an element ("etd:NIP" as "NIP"); null for an element no company field makes.
constexpr const char* poleFirmy(std::string_view element) {
    if (const auto p = element.find(':'); p != std::string_view::npos) element.remove_prefix(p + 1);
    for (const auto& p : PolaFirmy)
        if (element == p.element) return p.pole;
    return nullptr;
}

}  // namespace eksport
