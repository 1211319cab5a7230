#pragma once
// The lists of declaration definitions: the per-thread QTDEFINICJE that WczytajSymboleDeklaracji
// fills, and the export SPISDEKLARACJI.
#include <string>

#include "host/rt/queue.h"
#include "host/rt/types.h"

struct QTDEFINICJE {
    Long ID = 0;
    std::string sSymbol;        // CSTRING(21)
    std::string sNadrzedna;     // CSTRING(21), empty for a main definition
    Short lWersja = 0;
    Long lDataOd = 0;
    Long lDataDo = 0;
    Short lTypPodatku = 0;
    Byte PoczatekOkresu = 0;
    Byte KoniecOkresu = 0;
    Byte PoczatekPodOkresu = 0;
    Byte KoniecPodOkresu = 0;
    Byte MaPodokres = 0;
    Short lWersjaNadrzednej = 0;
    Byte Ksiegowanie = 0;
    Byte NrPozIloscPodpoziomow = 0;
    static const host::Layout<QTDEFINICJE>& layout();
};

// The caller's queue of SPISDEKLARACJI. Packed in the host: Symbol CSTRING(11), Id, Ksiegowanie.
#pragma pack(push, 1)
struct QTLISTADEKLARACJI {
    char Symbol[11] = {};
    Long Id = 0;
    Byte Ksiegowanie = 0;
};
#pragma pack(pop)
static_assert(sizeof(QTLISTADEKLARACJI) == 16);

// The calling thread's definition list.
host::Queue<QTDEFINICJE>& definicjeWatku();

// Empties and reloads the thread's list: 0 all, 1 all but the statistical reports (501-503),
// 3 the JPK files (601-606), any other value the statistical reports. Rows come ordered by
// symbol, version and id, so "the last row wins" readers see the highest version.
Long WczytajSymboleDeklaracji(Byte tryb);

struct DefPodNag;
// Why declarations of a definition could never be exported (a JPK file definition without its
// header's XML tag), or empty. The designer refuses to save such a definition, and the lists to
// make a new declaration of one (a database may hold one saved before the rule).
std::string DefinicjaBezEksportu(const DefPodNag& n);

// Copies every main definition into `lista` (emptied first); answers the row count.
Long SPISDEKLARACJI(host::Queue<QTLISTADEKLARACJI>& lista);
