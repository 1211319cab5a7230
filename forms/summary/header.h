#pragma once
// The header routines every summary form shares: the new header numbered under the write lock,
// the removal of a provisional header, the company's data and the full name of a person. The
// SummaryData routines and the VAT-27 form class both run on these.
#include <string>
#include <string_view>

#include "host/db/record_lock.h"
#include "host/db/schema/company.h"
#include "host/rt/types.h"

struct PodNag;

namespace summary {

struct SummaryVersion;

// A new declaration's period from today, the period being filed as the VAT-7 family proposes it:
// the month before today, or its quarter for the quarterly kind of a form that serves quarters,
// held to the last period of an older version's own years (the year before its next version's
// first) and lifted to the record's proposal floor.
void proponowanyOkres(const SummaryVersion& v, bool kwartalna, Short& rok, Short& okres);

// The version of the same form that files the period a new declaration of record `v` and kind
// `typPodatku` is typed for, where `v` does not: a year before `v`'s first, or a period after its
// own (the year before its next version's first; for the forms closed after 2016 their last
// quarter or month). `wersja` is the newest whose first year is not after the typed one (of the
// same grouping, for the VAT-27); where that version cannot take the declaration as a new one of
// its kind (another form, or one that files no such kind), `odmowa` names it instead. Both empty:
// `v` files the period, or no version does (the save refuses an earlier year by itself).
struct WersjaOkresu {
    const SummaryVersion* wersja = nullptr;
    std::string odmowa;
};
WersjaOkresu wersjaOkresu(const SummaryVersion& v, Short typPodatku, Short rok, Short okres);

// The period lies past the older forms' validity: a quarter after 2016, a month after June 2017.
bool poOkresieWaznosci(bool kwartalna, Short rok, Short okres);
// The period of header `p` is closed for a form of the record and kind `typPodatku` (one of the
// record's two kinds: its quarters after 2016, its months after June 2017), and the record lets
// that refuse `effect` (a Closed* bit). Another kind is never closed.
bool okresZamkniety(const SummaryVersion& v, Short typPodatku, const PodNag& p, Byte effect);
// A closed period refuses this save of header `p`: of a new declaration (`nowa`), of an accepted
// or approved one, and where the record says so of one in "Bufor" too.
bool zapisWOkresieZamknietym(const SummaryVersion& v, Short typPodatku, const PodNag& p, bool nowa);
// A period of header `p` before the first year of the record's file (`fileFirstYear`): message
// 2862 naming the form's first year, true. The saves of every summary form ask it.
bool odmowaOkresuSprzedPliku(const SummaryVersion& v, const PodNag& p);
// The history of operations of the declaration in the PodNag buffer, when the record keeps one:
// 11 added, 12 changed, 13 deleted. The entry is the host's record of the operation; its
// failure leaves the declaration as it is.
void zapiszHistorie(const SummaryVersion& v, Short kod);

// Primes the header buffer of a new declaration: type, company, kind, version, period (in both
// period columns), time stamp and the entering operator.
void zalozNaglowek(const SummaryVersion& v, Short typPodatku, Short wersja, Short rok, Short okres);

// The highest number of the declarations of a kind and period (0 when none): the record's
// statement's result code. `oprocz` (a GIDNumer above 0) leaves that declaration out: a header
// stored when its window opened is not a declaration before it in its own period.
int najwyzszyNumer(const SummaryVersion& v, Short typPodatku, Short rok, Short okres, Long& max, Long oprocz = 0);

// The number of the declaration `p` in the period it is saved under, read inside the save's
// transaction: one stored under another period (a new declaration whose period was changed, or a
// stored one moved) takes the next number there, so two stations saving into one period never
// share a number (`przeniesiona`); one stored under its period keeps its number. False when the
// read failed (reported, 120; the cause in `blad`).
bool numerWOkresieZapisu(const SummaryVersion& v, PodNag& p, bool& przeniesiona, std::string& blad);

// Adds the header held in the PodNag buffer as a new declaration of its kind and period with the
// next number: the number is read and the row added under one write lock (transaction `nazwa`),
// so two users never share a number; `blokada`, when given, locks the row before it commits. On a
// failure the user may retry; given up, the buffer is as it was and `blad` holds the cause.
// True when the row is stored.
bool wstawNaglowek(const SummaryVersion& v, std::string_view nazwa, host::db::BlokadaRekordu* blokada, std::string& blad);

// Deletes a provisional header with all it owns (the schema's cascade removes its rows); the
// statement's result code (0: done).
int usunNaglowek(Short gidTyp, Long gidNumer);
// Removes the provisional header `gidNumer` (nothing when 0) and clears it; a failed delete is
// reported (1013) and leaves it set. True when none remains.
bool usunNaglowekTymczasowy(Short gidTyp, Long& gidNumer);

// The company unit of a declaration and its VAT office.
struct DaneJednostki {
    Firma karta;
    Urzedy urzad;
};
// The first current unit (in its order) whose tax number is `nip`, or the first one when `nip`
// is empty (`jest`: one was found). False when the read failed (reported, 1010).
bool wczytajJednostke(std::string_view nip, DaneJednostki& d, bool& jest);
// The same for "Przelicz", which takes the card as it is now: the first unit where none has the
// NIP (the card's NIP changed since the declaration was made).
bool wczytajJednostkeBiezaca(std::string_view nip, DaneJednostki& d, bool& jest);

// "Surname First-name yyyy-mm-dd" of a natural person; without a birth date (day 0) no date and
// no trailing blank.
std::string nazwaPelnaOsoby(std::string_view nazwisko, std::string_view imie, Long dataUrodzenia);

}  // namespace summary
