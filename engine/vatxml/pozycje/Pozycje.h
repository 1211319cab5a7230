#pragma once
// The detailed positions (`PozycjeSzczegolowe`) of the VAT-7 family as row tables: one row per
// element, naming its source, the form of its text and when it is written. A generation is the
// next newer generation's rows up to one element plus rows of its own, so the family's dozens of
// versions share one skeleton and one engine (`ZapiszPozycje`).
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/vatxml/Eksport.h"

namespace vatxml::pozycje {

// Where the value comes from.
enum class Zrodlo : Byte {
    Pozycja,  // item `numer`: its amount (KwotyPozycji) or text (TekstyPozycji)
    Flaga,    // activity flag `numer` (1..6, the characters of item 141)
    Jeden,    // the constant 1
};

// How the value is written.
enum class Forma : Byte {
    Kwota,      // plain amount text
    KwotaLub2,  // plain amount text; 2 when the amount is zero (a yes/no answer stored as a number)
    Kod,        // 1 when the amount is non-zero, else 2
    Cyfra,      // the flag's digit
    Tekst40,    // the text without leading blanks, its first 40 characters, without trailing blanks
    Tekst,      // the whole text without blanks around
    TekstCaly,  // the text as stored
    Data,       // the amount as a day number, YYYY-MM-DD
    Stala,      // "1"
};

// When the row is written (besides its tests).
enum class Kiedy : Byte {
    Zawsze,         // always (a zero is written as 0)
    NieZero,        // the value is non-zero
    Para,           // this row and the next: both when either value is non-zero, else neither
    TekstNiepusty,  // the item's text holds a non-blank character
    ZPoprzednim,    // when the row before it was written (and its tests hold)
    Testy,          // only the tests decide
    Lub,            // when any of the tests holds
    Wymagany,       // always; a zero value is not written and fails the export ("Nie dodano znacznika")
};

// A test of an item's amount (item 0: the row's own source).
enum class Op : Byte { Brak, NieZero, WiekszeOdZera, RowneZero, Rowne };
struct Test {
    Short pozycja = 0;
    Op op = Op::Brak;
    Short wartosc = 0;
};

struct Wiersz {
    const char* element;
    Zrodlo zrodlo;
    Short numer;
    Forma forma;
    Kiedy kiedy;
    Test t1{}, t2{}, t3{};
    Byte pominGdyBrak = 0;   // when the row is not written, this many rows after it are skipped too
    bool zawszeGdyWymuszone = false;   // written always where a generation forces it (else ≠ 0)
};

struct Generacja;

// The older generations are one table with a column per generation: a cell names the element a
// generation writes for the row (null: none) and how it differs from the row.
enum class Odmiana : Byte {
    Zwykla,
    Zawsze,         // written always
    NieZero,        // written when ≠ 0
    JedenGdyZD,     // the constant 1 when item 195 > 0
    LiczbaZD,       // item 196 as an amount when item 195 > 0
    TekstCaly,      // the text as stored
    DataWymagana,   // always; without a date the export fails
};
struct Komorka {
    const char* element = nullptr;
    Odmiana odmiana = Odmiana::Zwykla;
};
struct WierszKrzyzowy {
    Wiersz wiersz;
    Komorka kolumny[7];   // generations 15, 14, 13, 12, 11, 10, 9
};

// A piece of a generation: rows of its own, or the rows of another generation from one element to
// another (null: from the first, to the last), renumbered by `przesuniecie`.
struct Fragment {
    std::span<const Wiersz> wiersze{};
    const Generacja* z = nullptr;
    const char* od = nullptr;
    const char* doElementu = nullptr;
    Short przesuniecie = 0;
    bool wymusZawsze = false;   // rows marked zawszeGdyWymuszone are written always
    std::span<const WierszKrzyzowy> krzyzowe{};   // or the rows of one column of the older generations
    int kolumna = 0;
};

// A generation: its fragments in order. A VAT-7D stops after `stopVAT7D` (the end of the part it
// shares with VAT-7); a VAT-7D generation itself has none.
struct Generacja {
    const char* nazwa;
    std::span<const Fragment> fragmenty;
    const char* stopVAT7D = nullptr;
};

extern const Generacja VAT7_20, VAT7_19, VAT7_18, VAT7_17, VAT7_16;
extern const Generacja VAT7_15, VAT7_14, VAT7_13, VAT7_12, VAT7_11, VAT7_10, VAT7_9;
extern const Generacja VAT7D_2, VAT7D_3, VAT7D_4, VAT7D_5, VAT7D_6, VAT7D_7, VAT7D_8;

// One row as a generation writes it: its element name after renumbering and its condition.
struct Pozycja {
    Wiersz wiersz;
    std::string element;
    Kiedy kiedy;
};

// The rows of a generation in document order.
std::vector<Pozycja> wiersze(const Generacja& g);

// Fills WezelPozycje by the generation's table. An element the document refuses sets BladEksportu
// and ends the writer at once, without a line; the flag is never cleared.
Byte ZapiszPozycje(KontekstEksportu& k, const Generacja& g);

// The writers by their names.
Byte PozycjeSzczegoloweVAT7_20(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7_19(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7_18(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7_17(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7_16(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7_15(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7_14(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7_13(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7_12(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7_11(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7_10(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7_9(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7D_2(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7D_3(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7D_4(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7D_5(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7D_6(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7D_7(KontekstEksportu& k);
Byte PozycjeSzczegoloweVAT7D_8(KontekstEksportu& k);

// The text of a `Tekst40` value.
std::string tekst40(std::string_view t);

}  // namespace vatxml::pozycje
