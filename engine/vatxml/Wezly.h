#pragma once
// The element-adding convention every writer follows: optional and required elements with text,
// section elements, appending a section again before it is filled, and the "section saved" line.
// A failure is logged at kind 4 and sets BladEksportu; a result of Krok::Stop ends the writer.
#include <string>
#include <string_view>

#include "engine/vatxml/Eksport.h"

namespace vatxml {

enum class Wymagany { Nie, Tak };

// Adds `name` with the trimmed value under `parent`. An empty value leaves the element out (a
// required one logs "Nie dodano znacznika NAME." + the last failure and sets the flag, going on);
// a failed add logs "Błąd dodania znacznika NAME: DESCR|NO", sets the flag and stops. `etykieta`
// names the element in the lines when it differs from the element's name (a prefixed element is
// named bare); `poBraku` ends the fixed part of the missing line.
Krok dodajWezel(KontekstEksportu& k, host::com::XmlElement parent, std::string_view name, std::string_view value,
                Wymagany wymagany = Wymagany::Nie, std::string_view etykieta = {}, std::string_view poBraku = ".");
// The same for an amount, as plain amount text (always written).
Krok dodajKwote(KontekstEksportu& k, host::com::XmlElement parent, std::string_view name, const Decimal& kwota);

// A section element (no text) under `parent` into `out`; a null result sets the flag and stops,
// with no line.
Krok dodajSekcje(KontekstEksportu& k, host::com::XmlElement parent, std::string_view name,
                 host::com::XmlElement& out);
// Appends the section to its parent again before it is filled; `kropka` ends the fixed part of
// the failure lines (the kinds spell them "." or ". ").
Krok dolaczPonownie(KontekstEksportu& k, host::com::XmlElement parent, host::com::XmlElement sekcja,
                    std::string_view kropka = ".");
// "Zapisano sekcję: NAME".
void zapisanoSekcje(KontekstEksportu& k, std::string_view name);

}  // namespace vatxml
