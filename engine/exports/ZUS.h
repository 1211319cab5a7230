#pragma once
// The ZUS KEDU file: the payroll side's declarations (PodNag of type 6401, components in PodSElem)
// as one KEDU document. The export frame is in ZUSEksportXMLZUS.cpp, the DRA family in ZUSDRA.cpp,
// the personal documents in ZUSOsobowe.cpp; every document is a table of sections that one writer
// walks (ZUSSekcje.cpp).
//
//   eksportujKEDU  std::string(Long IdZestawu, Byte Tryb, const std::vector<Long>& Deklaracje)
//     IdZestawu 0: the declarations of the list, in its order; otherwise those of the set.
//     Tryb 0: the file the user confirms ("OK"); other: the XML text. "" when the export failed or
//     was cancelled.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/vatxml/Eksport.h"
#include "host/db/schema/payroll.h"

// The exported form takes the list as a text of ids ("501 502"), as the shell can give it.
std::string EKSPORTXMLZUS(Long IdZestawu, Byte Tryb, std::string Deklaracje);

namespace zus {

inline constexpr Short TypDeklaracjiZUS = 6401;

// One component of a declaration line; person fields only on component 1000 of an attachment.
struct Skladnik {
    std::string Opis;
    Decimal KwotaL;
    std::string Imie1, Nazwisko, Pesel, NIP, DokNumer;
    Byte DokTozsamosci = 0;
};
// A declaration's components by (line, component).
using Skladniki = std::map<std::pair<Short, Short>, Skladnik>;

// The header values the documents read.
struct Naglowek {
    Long GIDNumer = 0;
    Short TypPodatku = 0, Miesiac = 0, Rok = 0;
    Long Numer = 0, Korekta = 0, DataObliczenia = 0, DataNaDzien = 0, TStamp = 0;
    std::string ZnakNrDecyzjiPok;
};

struct KontekstKEDU {
    vatxml::KontekstEksportu k;
    Long IdZestawu = 0;
    PodZestawy Zestaw;
    host::com::XmlElement Korzen;
};

// ---- value forms (each written once) ----
namespace forma {
std::string tekst(std::string_view v);                // trimmed at the end
std::string nip(std::string_view v);                  // without "-" and blanks
std::string nrDokumentu(std::string_view v);          // letters and digits, the first 9
Decimal liczba(std::string_view v);                   // the numeric value of a text, 0 when it is none
// YYYY-MM-DD (the schema's date type), never the host locale's short date format; "" for 0 or less
// in every document, since a date of day 0 would file 28 December 1800.
std::string data(Long dzien);
std::string kodPocztowy(std::string_view v);          // its digits as five, "" when they read 0
// 2 places, plain, no grouping; no fixed width either, since a picture N characters wide would
// turn an amount that does not fit into '#' characters in the file.
std::string kwota2(const Decimal& d);
std::string liczbaKwoty(const Decimal& d);            // plain (1.00 -> 1)
std::string cyfry(std::int64_t n, int ile);           // n with leading zeros to `ile` digits
std::string okres(Short rok, Short miesiac);          // 2020-05
}  // namespace forma

// ---- the section tables ----
enum class F : Byte {
    Grupa,        // an element with an empty text and child elements
    Tekst, NIP, NrDok, Data, KodPocztowy, Kraj, Flaga, LiczbaZTekstu,   // from the text (personal documents)
    Liczba, Kwota2, Zero, DataKwoty, KodLubZero, TrzyCyfry,             // from the amount (DRA family)
    DataStempla, NumerDwieCyfry, Okres, ZnakDecyzji,                    // from the header
    DataCzlonka,  // a family member's date: component 28 when 27 reads 1, else 29
};
enum class W : Byte {
    Zawsze,
    NiePusty,        // the written value is not empty
    Dodatni,         // the condition component reads as a number above 0
    NieZero,         // ... as a number other than 0
    KwotaNieZero,    // its amount is not 0
    KwotaDodatnia,   // its amount is above 0
    Jeden,           // the condition component reads as 1
    Dowolny,         // a group: any descendant's value is not empty ("PL" counts)
    Adres,           // a group: any child's value is not empty, a country "PL" does not count
    DowolnyTekst,    // a group: any child of the text form is not empty
};
struct Wezel {
    const char* nazwa;
    Short skladnik = 0;
    F forma = F::Tekst;
    W warunek = W::NiePusty;
    Short warunekZ = 0;     // the component the condition reads (0: its own)
    Short gdyPusty = 0;     // written only when this component is empty
    std::span<const Wezel> dzieci = {};
    // A section whose values pass through the 80-character scratch texts of its block: each value
    // below it is cut to 80 characters before the section decides and writes.
    bool brudnopis = false;
};

// Where a writer reads: the line's components and the header.
struct Zrodlo {
    std::function<const Skladnik*(Short skladnik)> skladnik;
    const Naglowek* naglowek = nullptr;
    Long stempel = 0;   // the DRA's time stamp (stamp date)
};
// Appends the elements of `wezly` under `rodzic` by their rules. False when an append gave no node
// (the flag is then set and the document ends).
bool piszWezly(KontekstKEDU& c, host::com::XmlElement rodzic, std::span<const Wezel> wezly, const Zrodlo& z);
// Appends one element with a text; a null node sets the flag.
host::com::XmlElement dodaj(KontekstKEDU& c, host::com::XmlElement rodzic, std::string_view nazwa,
                            std::string_view tekst);

// ---- loaders and writers ----
// The components of a declaration of `typPodatku` with status 0, 1 or 2, by (line, component); a
// failed read writes its line and sets the flag.
Skladniki wczytajSkladniki(KontekstKEDU& c, Long gidNumer, Short typPodatku);
void EksportujDRAZZalacznikami(KontekstKEDU& c, const Naglowek& n);
// The personal documents (ZZA, ZUA, ZIUA, ZWUA, ZCNA); false for another kind.
bool EksportujOsobowy(KontekstKEDU& c, const Naglowek& n);
std::string eksportujKEDU(Long IdZestawu, Byte Tryb, const std::vector<Long>& Deklaracje);
// The file-name prefix of a kind ("ZUSDRA_"), or null.
const char* prefiksPliku(Short typPodatku);

}  // namespace zus
