#pragma once
// The rows of a stored summary declaration as every summary form writes and reads them: the
// header items from the record's catalogue (value by source), the e-sending and receipt items,
// and the element row itself. SummaryData and the VAT-27 form class hold their data apart; both
// hand it to these routines as one set of header values.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "forms/summary/status.h"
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

// One save of a declaration, as every summary form stores it: in the transaction `transakcja`,
// once `sprawdz` lets it, the rows below item `ponizej` are deleted, `przedNaglowkiem` may set the
// header's period columns and number, the header is stamped (time stamp, operators, version) and
// written, and `wiersze` writes the element rows through the sink it is handed. Each failure is
// reported (the checks report their own), rolls back and leaves the header buffer, and the watch
// on the stored row, as they were; `blad` holds the cause. True when committed.
struct ZapisDeklaracji {
    std::string_view transakcja;
    Short wersja = 0;                       // PON_Wersja written
    std::int64_t ponizej = INT64_MAX;       // rows from this item on keep their own writes
    // The statement deleting the rows the save rewrites (bound: type, number); empty: the rows below
    // `ponizej`.
    std::string usun;
    bool wstawienie = false;                // opened to insert: the entering operator is set
    Byte statusPrzyWczytaniu = 0;           // the status at opening (approval of 0 or 1 -> 2)
    bool stempelZawsze = true;              // PON_TStamp at every save; else only while 0
    bool anulowanaBezZatwierdzajacego = false;  // a cancelled declaration loses its approver
    std::function<bool()> sprawdz;          // in the transaction, before anything is written
    std::function<bool()> przedNaglowkiem;  // after the delete, before the stamps
    using Pisz = std::function<bool(const PodElem&)>;
    std::function<bool(const Pisz&)> wiersze;
};
bool zapiszDeklaracje(const ZapisDeklaracji& z, std::string& blad);

// The load of a declaration's rows, as every summary form reads them (the one in the header
// buffer, in item order): the record's header items into `naglowek`, the sending and receipt items
// into `wysylka`, each position of a section to `pozycja` and any other row to `inny`. False when
// the rows cannot be read (reported, 1010): the form then holds no positions of it.
struct WierszOdczytu {
    PodElem e;
    std::string akronim;  // of the row's address (POE_KNAId), empty when none
    Long adres = 0;       // that address's id as found, 0 when none
};
using PrzyjmijPozycje = std::function<void(const SectionDef&, const WierszOdczytu&)>;
bool wczytajDeklaracje(const SummaryVersion& v, WartosciNaglowka& naglowek, DaneWysylki& wysylka, const PrzyjmijPozycje& pozycja,
                       const std::function<void(const PodElem&)>& inny = {});

// The database's or the host's text of the last failed write, for the messages of a refused save.
std::string bladZapisu();

}  // namespace summary
