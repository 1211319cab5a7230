#pragma once
// The change-bit correction of the summary forms that list each computed row as a position
// (VAT-27): the computed rows against the previous declaration's, or a loaded correction merged
// with them, and the section totals. Every look-up is keyed by contractor, so a section of n
// positions costs n log n, not n squared.
#include "engine/vatcalc/vatue_queues.h"
#include "forms/summary/status.h"
#include "host/rt/decimal.h"
#include "host/rt/queue.h"

namespace summary {

// Change bits of a position (ZmianaDanych, stored in POE_KwotaM).
enum ZmianaBit : Byte { ZmKwota = 1, ZmNazwa = 2, ZmNip = 4, ZmNowy = 7, eNazwaGrupy = 16 };

using Pozycje = host::Queue<QTTRANSVAT27>;
using PozycjeB = host::Queue<QTTRANSVAT27B>;

// Section totals: "Jest", "Było" and their difference.
struct Suma {
    Decimal jest, bylo, roznica;
};
struct Sumy {
    Suma dostawy, uslugi;
};

// Rewrites the computed queue C against the previous declaration's queue P of the same section:
// current contractors in computed order with their "Było" amount and change bits, then the
// contractors of P that are gone.
void ZbudujKorekte(Pozycje& C, const Pozycje& P);
// A loaded correction: each current row takes its previous amount; gone contractors are appended;
// with no previous rows every row is marked new.
void PolaczZPoprzednia(Pozycje& biezace, const Pozycje& poprzednie);
Sumy SumujPozycje(const Pozycje& dostawy, const Pozycje& uslugi);

}  // namespace summary
