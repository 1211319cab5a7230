#pragma once
// The contractor positions of a VAT-27 declaration and the routines over them that need no window:
// the plain correction (computed against the previous declaration, or a loaded correction merged
// with it), the contractor groups of the grouped forms (a filing grouped by NIP, a correction
// paired against the previous declaration and grouped), the attachment sheets and the totals.
// Every look-up is keyed (by contractor, by contractor and initial address, by NIP), so a section
// of n positions costs n log n, not n squared.
#include <string>

#include "engine/vatcalc/vatue_queues.h"
#include "forms/summary/status.h"
#include "host/rt/decimal.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"

namespace vat27 {

// Change bits of a position (ZmianaDanych, stored in POE_KwotaM).
enum ZmianaBit : Byte { ZmKwota = 1, ZmNazwa = 2, ZmNip = 4, ZmNowy = 7, eNazwaGrupy = 16 };

using Pozycje = host::Queue<QTTRANSVAT27>;
using PozycjeB = host::Queue<QTTRANSVAT27B>;

// One contractor group of a grouped form: the "Jest" side, the "Było" side, the marks and the sheet.
struct Grupa {
    Short IdGrupyNip = 0;
    std::string Kraj, Nip, Nazwa;
    Decimal Wartosc;
    Byte StatusWiersza = 0;
    Long CzyscKnt = 0;
    std::string KrajB, NipB, NazwaB;
    Decimal WartoscB;
    Byte StatusWierszaB = 0;
    Long CzyscKntB = 0;
    Byte ZmianaDanych = 0;
    Long NrZalacznika = 0;
    Decimal WartoscBElem;
    static const host::Layout<Grupa>& layout();
};
using Grupy = host::Queue<Grupa>;

// Section totals: "Jest", "Było" and their difference.
struct Suma {
    Decimal jest, bylo, roznica;
};
struct Sumy {
    Suma dostawy, uslugi;
};

using summary::przytnij;

// --- plain form ---
// Rewrites the computed queue C against the previous declaration's queue P of the same section:
// current contractors in computed order with their "Było" amount and change bits, then the
// contractors of P that are gone.
void ZbudujKorekte(Pozycje& C, const Pozycje& P);
// A loaded correction: each current row takes its previous amount; gone contractors are appended;
// with no previous rows every row is marked new.
void PolaczZPoprzednia(Pozycje& biezace, const Pozycje& poprzednie);
Sumy SumujPozycje(const Pozycje& dostawy, const Pozycje& uslugi);

// --- grouped forms ---
// One section of a grouped form: its flat positions, its groups and the detail rows under them.
struct SekcjaGrup {
    PozycjeB pozycje;      // QDostawy / QUslugi
    Grupy grupy;           // QGrupyDostaw / QGrupyUslug
    PozycjeB szczegoly;    // detail queue
    int naArkusz = 30;
};
// A filing: groups by NIP (sorted by Kraj, Nip, Nazwa), empty groups and their rows dropped.
void GrupujWgNip(const PozycjeB& robocza, Grupy& grupy, PozycjeB& szczegoly);
// A correction: pairs ("Było" then "Jest") of the section against the previous declaration's rows;
// empties the section's queue as the form does.
void ZbudujPary(PozycjeB& sekcja, const PozycjeB& poprzednie, PozycjeB& pary);
// Groups the pairs of a correction into groups and detail rows; the pairs' rows move into the
// detail queue, so the pair queue is used up.
void GrupujKontrahentow(PozycjeB&& pary, Grupy& grupy, PozycjeB& szczegoly);
// Numbers the sheets: the i-th group goes on sheet ceil(i / k).
void PodzielNaArkusze(Grupy& grupy, int naArkusz);
// Prepares one section as the load and the computation do: a filing grouped by NIP, a correction
// paired with the previous rows and grouped; then the sheets.
void PrzygotujSekcje(SekcjaGrup& s, bool korekta, const PozycjeB& poprzednie);
// Totals of both sections; in a correction the groups' marks gain 4/2/1 for a changed NIP, name,
// amount; a group without its own name mark takes the marked name of the other section's group.
Sumy SumujGrupy(Grupy& dostawy, Grupy& uslugi, bool korekta);

}  // namespace vat27
