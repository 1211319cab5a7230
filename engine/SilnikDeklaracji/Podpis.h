#pragma once
// The canonical text of a definition and its checksum, shared by the engine's Podpis and the
// definition scripts.
#include <string>
#include <vector>

#include "host/db/schema/declarations.h"
#include "host/rt/codepage.h"

// The fixed marker put in front of the canonical text before digesting. Distributed definitions
// carry checksums made with it, so it is one constant, not a setting.
inline constexpr const char* ZnacznikPodpisu = "HYKDEKL1";

// A record's values as a script writes them: texts clipped and quoted as SQL literals, other
// values in their plain text. `pomin` names fields left out entirely; `puste` names fields whose
// value is the empty text (they still take part in the comma rule).
template <class T>
std::vector<std::pair<std::string, std::string>> WartosciRekordu(const T& r, const std::vector<std::string>& pomin,
                                                                 const std::vector<std::string>& puste);

// Joins with "," where a comma goes before an item only when the text built so far is not empty.
std::string ZlaczPrzecinkami(const std::vector<std::string>& elementy);

// The canonical text of the definition `naglowek` and its field rows (read from the database in
// primary-key order, or given in that order).
std::string TekstKanonicznyDefinicji(const DefPodNag& naglowek);
std::string TekstKanonicznyDefinicji(const DefPodNag& naglowek, const std::vector<DefPodElem>& pola);
// MD5 of the marker and the canonical text, as CP1250 bytes, in lower-case hexadecimal.
std::string PodpisDefinicji(const DefPodNag& naglowek);
std::string PodpisDefinicji(const DefPodNag& naglowek, const std::vector<DefPodElem>& pola);

// The same checksum over field rows given one at a time in primary-key order, so that a reader
// need not keep them: the header, then `dodajPole` for each field, then `podpis`.
class PodpisDefinicjiStrumien {
public:
    explicit PodpisDefinicjiStrumien(const DefPodNag& naglowek);
    void dodajPole(const DefPodElem& e);
    std::string podpis();

private:
    host::CodepageConverter cp1250_{host::Codepage::Utf8, host::Codepage::Cp1250};  // opened once
    std::string bajty_;    // the marker and the canonical text so far, as CP1250 bytes
    std::string segment_;  // one record's text, reused
};
