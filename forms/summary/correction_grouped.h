#pragma once
// The grouped-pairs correction of the summary forms that group positions by VAT number (the
// grouped VAT-27 forms): a filing grouped by NIP, a correction paired by contractor and address
// against the previous declaration and grouped, the attachment sheets and the totals. Every
// look-up is keyed (by contractor and initial address, by NIP).
#include <string>

#include "forms/summary/correction_changebits.h"
#include "host/rt/layout.h"

namespace summary {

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

}  // namespace summary
