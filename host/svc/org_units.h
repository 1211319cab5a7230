#pragma once
// The host's global queues of organisational units (`g_adm_qCentra`) and of document series
// (`g_spr_qSerie`), and the units whose documents a unit shares (`DOKCENTRAWSPOLNE`). The host
// fills the queues when the company is opened; windows copy the rows they need. Process-wide,
// each guarded by its own mutex; empty until filled.
#include <string>
#include <vector>

#include "host/rt/types.h"

namespace host {

// One organisational unit: a unit belongs to the unit whose code is its parent code.
struct Centrum {
    std::string Nazwa;            // STRING(255)
    Long Id = 0;
    Byte Rodzaj = 0;              // unit kind (1: a unit that may own documents)
    Long Wartosc = 0;
    std::string Kod;              // STRING(12)
    std::string KodNadrzednego;   // parent unit's code ("" for the top)
    bool operator==(const Centrum&) const = default;
};

// One document series.
struct Seria {
    std::string cNazwa, cZwrot, cRejestrZakupu, cRejestrSprzedazy;  // CSTRING(6) each
    std::string cOpis;                                              // CSTRING(61)
    Long lOddzial = 0;                                              // branch (0: none)
    Byte lKorekta = 0;
    Short lTyp = 0; Long lFirma = 0; Long lNumer = 0; Short lLp = 0;  // gGID
    bool operator==(const Seria&) const = default;
};

std::vector<Centrum> g_adm_qCentra();
void UstawCentra(std::vector<Centrum> centra);
// Fills the units from the company structure (`FrmStruktura`: the node's layer is its kind, its
// group number the parent's id, its id as text the code). False when it cannot be read; the
// queue is then left as it was.
bool WczytajCentra();

std::vector<Seria> g_spr_qSerie();
void UstawSerie(std::vector<Seria> serie);
// Fills the series from those the company's documents use (trade and customs headers), without
// a branch. False when they cannot be read; the queue is then left as it was.
bool WczytajSerie();

// The comma-separated ids of the units whose documents `centrum` shares: the unit itself, as
// the host keeps no sharing between units. The other arguments belong to the host.
std::string DOKCENTRAWSPOLNE(Long centrum, Long, Long, const std::string&);

}  // namespace host
