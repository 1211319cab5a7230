#pragma once
// A VAT-27 form version as data: identity, the header items with their printed box numbers,
// the sections, the correction mode and the period rule. The three forms (version 2, grouped
// version 2, grouped version 1) are three records of one engine; version 1 is the grouped record
// with its box numbers patched.
#include <span>
#include <string_view>

#include "host/rt/types.h"

namespace vat27 {

inline constexpr Short GidTyp = 7697;
inline constexpr Short KindQuarterly = 24;
inline constexpr Short KindMonthly = 26;

// Where the value of a header item comes from.
enum class Zrodlo : Byte {
    Nip, Okres, Rok, IloscKorekt, Urzad, KodUrzedu, Cel, RodzajPodatnika, Regon, NazwaPelna, Nazwisko, Imie,
    DataUrodzenia, NazwaOsoby, SumaDostaw, SumaUslug, PodpisImie, PodpisNazwisko, Telefon, DataWypelnienia
};

// One header item: written in table order; `tylkoRodzaj` 0 for every taxpayer kind, else only
// for kind 1 (not a natural person) or 2 (a natural person).
struct HeaderItem {
    Short item = 0;
    Long box = 0;
    std::string_view label;
    Zrodlo zrodlo = Zrodlo::Nip;
    Byte tylkoRodzaj = 0;
};
// Row identity for patches: item 9 is written once per taxpayer kind.
constexpr bool sameRow(const HeaderItem& a, const HeaderItem& b) { return a.item == b.item && a.tylkoRodzaj == b.tylkoRodzaj; }

// How positions become detail rows and how a correction is built.
enum class Tryb : Byte { Plain, GroupedPairs };

// The section table: first item and positions per attachment sheet.
struct Sekcja {
    Short pierwszyElement = 0;
    int naArkusz = 0;
};
inline constexpr Sekcja Dostawy{1000, 30};
inline constexpr Sekcja Uslugi{16000, 10};

// Which periods the computation may run for, and which filings may be accepted.
enum class RegulaOkresu : Byte {
    From2017,   // any period from 2017 on
    Version1,   // quarterly up to 2016, monthly up to June 2017, acceptance refused outside
};

struct Record {
    std::string_view exportName;     // export and window procedure ("VAT_27_2")
    std::string_view procedureName;  // procedure manager and registry key, transaction name
    std::string_view title;          // window title of a filing
    std::string_view titleCorrection;
    Long procedureId = 0;
    Short wersja = 0;                // PON_Wersja
    Tryb tryb = Tryb::Plain;
    bool tlumaczy = false;           // passes its fixed texts through the translator
    bool historia = true;            // writes operation history entries
    bool iloscKorekt = false;        // stores item 5 "Ilość korekt"
    std::span<const HeaderItem> naglowek;
    RegulaOkresu okres = RegulaOkresu::From2017;
    Short pierwszyRok = 2017;
    Long listaDostaw = 0, listaUslug = 0;
    Long listaSzczegolowDostaw = 0, listaSzczegolowUslug = 0;  // grouped forms
};

extern const Record v2;      // VAT_27_2
extern const Record v2grp;   // VAT_27_2GRP
extern const Record v1grp;   // VAT_27_1GRP

// The record of a stored version (3, 4, 2), nullptr for another.
const Record* rekordWersji(Short wersja);

}  // namespace vat27
