#pragma once
// The element-adding convention every writer follows: optional and required elements with text,
// section elements, appending a section again before it is filled, and the "section saved" line.
// A failure is logged at kind 4 and sets BladEksportu; a result of Krok::Stop ends the writer.
#include <functional>
#include <string>
#include <string_view>

#include "engine/vatxml/Eksport.h"

namespace vatxml {

enum class Wymagany { Nie, Tak };

// Adds `name` with the trimmed value under `parent`. An empty value leaves the element out (a
// required one logs "Nie dodano znacznika NAME." + the last failure and sets the flag, going on);
// a failed add logs "Błąd dodania znacznika NAME: DESCR|NO", sets the flag and stops. `etykieta`
// names the element in the lines when it differs from the element's name (a prefixed element is
// named bare); `poBraku` ends the fixed part of the missing line, `poBledzie` stands between the
// name and the failure in the error line.
Krok dodajWezel(KontekstEksportu& k, host::com::XmlElement parent, std::string_view name, std::string_view value,
                Wymagany wymagany = Wymagany::Nie, std::string_view etykieta = {}, std::string_view poBraku = ".",
                std::string_view poBledzie = ": ");
// The same for an amount, as plain amount text (always written).
Krok dodajKwote(KontekstEksportu& k, host::com::XmlElement parent, std::string_view name, const Decimal& kwota);

// A section element (no text) under `parent` into `out`; a null result sets the flag and stops,
// with no line.
Krok dodajSekcje(KontekstEksportu& k, host::com::XmlElement parent, std::string_view name,
                 host::com::XmlElement& out);
// Appends the section to its parent again before it is filled; `kropka` ends the fixed part of
// the failure lines (the kinds spell them "." or ". "), `kropkaBraku` that of the line of a node
// not given back where a kind spells it otherwise (empty: as `kropka`).
Krok dolaczPonownie(KontekstEksportu& k, host::com::XmlElement parent, host::com::XmlElement sekcja,
                    std::string_view kropka = ".", std::string_view kropkaBraku = {});
// "Zapisano sekcję: NAME".
void zapisanoSekcje(KontekstEksportu& k, std::string_view name);

inline constexpr const char* XsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";

// Sets an attribute of the root; a failure logs `etykieta` (translated) + the failure, sets the flag
// and answers false.
bool atrybutKorzenia(KontekstEksportu& k, const char* nazwa, const std::string& wartosc, std::string_view etykieta);

// A header element with its text under WezelNaglowek (kept in WezelBiezacy). A failure logs
// "Błąd dodania znacznika " + `sufiks` (+ the failure when `zOpisem`), sets the flag and answers false.
bool znacznikNaglowka(KontekstEksportu& k, const char* nazwa, const std::string& tekst, std::string_view sufiks,
                      bool zOpisem);

// Creates DokumentXML with its root element Deklaracja appended. A failure logs its line (+ the
// failure), sets the flag and answers false: `kropka` ends the creation line, `kropkaUstawien`
// the others, and `sekcja` names the root in its line ("Deklaracja", or "Dokument" in some kinds).
bool utworzDokument(KontekstEksportu& k, std::string_view kropka, std::string_view kropkaUstawien,
                    std::string_view sekcja = "Deklaracja");
// A section of the root: added empty into `out`, filled by `pisz`, then "Zapisano sekcję: LOG"
// (LOG defaults to the name). False when the element could not be added (flag set, no line).
bool sekcjaKorzenia(KontekstEksportu& k, const char* nazwa, host::com::XmlElement& out,
                    const std::function<void()>& pisz, std::string_view log = {});
// A closing element of the root with its text (Pouczenie, Oswiadczenie) and its "section saved"
// line; false (flag set, no line) when it could not be added.
bool elementKoncowy(KontekstEksportu& k, const char* nazwa, const std::string& tekst, host::com::XmlElement& out);

}  // namespace vatxml
