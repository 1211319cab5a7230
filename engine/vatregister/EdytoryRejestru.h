#pragma once
// The document editors the register opens on its rows: which editor a document type gets, the
// request it opens with, and the messages the register and an editor on a thread of its own
// exchange through their global-thread records.
#include <string>

#include "host/rt/types.h"

namespace vatregister {

// Editors and their tables (1 trade documents, 10 customs documents).
inline constexpr const char* EdytorEksportowy = "TrNExpEdycja";
inline constexpr const char* EdytorRS = "TrNRSEdycja";
inline constexpr const char* EdytorZewnetrzny = "TrNZewEdycja";
inline constexpr const char* EdytorZewnetrznyA = "TrNZewEdycja_A";
inline constexpr const char* EdytorSAD = "SaNEdycja";
inline constexpr const char* EdytorFW = "FWEdycja";

// The list control the editors' records name, and the codes of the records.
inline constexpr Long KontrolkaListyRejestru = 31;
inline constexpr Long KodNastepnyDokument = 1536;   // editor to list: one row down
inline constexpr Long KodPoprzedniDokument = 1537;  // editor to list: one row up
inline constexpr Long KodZmianaDokumentu = 1538;    // list to editor: the current document changed
inline constexpr Long KodPozycjonowanie = 1539;     // editor to list: show the document of the record
inline constexpr Long KodZamkniecieListy = 1540;    // list to editor: the list closes
// Window events: a thread record waits; bring the window to the front; reload the current page.
inline constexpr Long ZdarzenieRekordWatku = 0x500;
inline constexpr Long ZdarzenieFokus = 0x206;
inline constexpr Long ZdarzenieOdswiezStrone = 0x508;

// Document kinds: RS documents (their own editor) and the a-vista kinds (purchase and sale).
bool CzyRS(Short gidTyp);
bool CzyAVista(Short trnTyp);

// The extended-editor flags of the document definitions of 1521, 2033 and 2036 in the company
// structure of the configuration (0 where the structure has no definition of the type).
struct FlagiDefinicji {
    Byte F1521 = 0, F2033 = 0, F2036 = 0;
    Byte Flaga(Short gidTyp) const;
};
FlagiDefinicji WczytajFlagiDefinicji();

struct WyborEdytora {
    std::string NazwaEdytora;
    Byte RodzajEdytora = 0;
};
// The editor of a row's document by its type, its document kind and the request it is opened
// with (1 insert: the extended editor where its definition asks for it).
WyborEdytora WybierzEdytorDokumentu(Short gidTyp, Short trnTyp, Long zadanie, const FlagiDefinicji& flagi);

// The request an editor opens with: everything is only viewed (6) in a window opened for viewing.
Long ZadanieEdytora(Long zadanie, Long zadanieOkna);

}  // namespace vatregister
