#pragma once
// The sample definitions the seed carries (DEMO-VAT with its attachment DEMO-ZAL, and a small
// JPK_V7), signed.
#include <string>
#include <vector>

#include "host/db/schema/declarations.h"

struct DefinicjaPrzykladowa {
    DefPodNag naglowek;
    std::vector<DefPodElem> pola;            // in primary-key order
    std::vector<DefPodElemKolumny> kolumny;
};

const std::vector<DefinicjaPrzykladowa>& DefinicjePrzykladowe();
// The statements that store a definition: its header, fields and list columns.
std::string SqlDefinicji(const DefinicjaPrzykladowa& d);

// Builders of definition rows: a monthly header of version `wersja`, a field on page 1 computed
// in order of its Lp, and a list column.
DefPodNag NowyNaglowek(std::string symbol, Short wersja, Short typPodatku);
DefPodElem NowePole(Long id, Long lp, Long numer, Byte typ, std::string nazwa, std::string wyrazenie, Byte oblicz = 3);
DefPodElemKolumny NowaKolumna(Long dpeLp, Short id, std::string naglowek, Short typ, Byte klucz, std::string picture = {});
