#pragma once
// The rows of a stored summary declaration as every summary form writes and reads them: the
// header items from the record's catalogue (value by source), the e-sending and receipt items,
// and the element row itself. SummaryData and the VAT-27 form class hold their data apart; both
// hand it to these routines as one set of header values.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "forms/summary/version.h"
#include "host/db/schema/declarations.h"
#include "host/rt/decimal.h"

namespace summary {

// The values of a declaration's header sources as the form holds them.
struct WartosciNaglowka {
    std::string nip, urzadTekst, urzadKod, regon, nazwaPelna, nazwisko, imie;
    std::string dataUrodzeniaTekst;  // the birth date item's text, as the form keeps it
    Long dataUrodzenia = 0;          // day number: the date in a person's full name
    Short rodzaj = 0;                // taxpayer kind
    std::string imieSkladajacego, nazwiskoSkladajacego, telefon;
    Long dataWypelnienia = 0;        // day number
    std::array<Long, 3> arkusze{};   // sheet counts of SheetsA, SheetsB, SheetsC
    Long licznikArkuszy = 0;         // SheetCounter, read back only
    Long iloscKorekt = 0;            // CorrectionCount
    std::string pesel;
    std::array<std::string, AddressParts> adres;  // the address sources in order
    bool nazwaZPeselem = false;      // a person's full name ends with the PESEL (after the date)
    Long arkuszeKorekty = 0, arkuszeOkresu = 0;  // CorrectionSheets: own and the period's sheet counts
    Decimal sumaDostaw, sumaUslug;   // SumSupplies, SumServices
};

// One element row's value: POE_Opis, POE_KwotaL, POE_KwotaM.
struct WartoscElementu {
    std::string opis;
    Decimal kwotaL, kwotaM;
};

// The value a header item writes for the declaration `p` (its width applied).
WartoscElementu wartoscNaglowka(const HeaderItem& h, const PodNag& p, const WartosciNaglowka& w);
// Takes a stored header item back into the values (sources the form keeps elsewhere are skipped).
void wczytajNaglowek(const HeaderItem& h, const PodElem& e, WartosciNaglowka& w);

// An element row of the declaration `p`.
PodElem elementDeklaracji(const PodNag& p, Short item, Long ordinal, std::string nazwa, std::string opis, Decimal kwotaL,
                          Decimal kwotaM);

// The e-sending items 161-164 (reference, status, its text, receipt text), each with its label
// and width (or without the labels), to `pisz(item, label, text, amount)`; then, by `wierszePotwierdzenia`, the receipt
// items 220-233 (`upo(item)` their texts; 231 the sending time stamp as amount). Every one carries
// 1 in POE_KwotaM.
using PiszElement = std::function<void(Short, std::string, std::string, Decimal)>;
void wierszeWysylki(const std::array<std::string_view, 4>& wysylka, const PiszElement& pisz, bool zEtykietami = true);
void wierszePotwierdzenia(const std::function<std::string_view(Short)>& upo, const Decimal& znacznikWyslania,
                          const PiszElement& pisz);

}  // namespace summary
