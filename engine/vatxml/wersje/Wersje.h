#pragma once
// What the VAT-7 family's official documents vary by version, as constexpr records. Each record
// is written as the previous version plus its changes; the document writer reads nothing else.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vatxml/pozycje/Pozycje.h"

namespace vatxml::wersje {

// Prefixed namespaces declared on the root, paths under "/xml/schematy/dziedzinowe/mf" on the
// form-template repository (null: not declared).
struct ZestawPrzestrzeni {
    const char* nazwa;
    const char* etd;
    const char* vzz;
    const char* vzt;
    const char* vzd;
    const char* zzu;
    const char* znzp = nullptr;   // NAD-ZP, VAT-7D only
};
extern const ZestawPrzestrzeni ZestawA, ZestawB, ZestawC, ZestawAD, ZestawBD;

// What one document kind holds for all its versions: the form code, the period element, the year
// floor and the spellings of its log lines.
struct RodzajDokumentu {
    Short typ;
    const char* kodFormularza;
    const char* elementOkresu;   // "Miesiac" or "Kwartal"
    Short rokMinimalny;
    const char* tekstRoku;       // the year-floor line
    Short wariantOdWersji;       // WariantFormularza = PON_Wersja - this
    const char* kropka;          // "." or ". " ending the kind's fixed lines
    const char* dwukropek;       // ": " or " : " between a prefixed attribute or element and its error
    const char* kropkaUstawien;  // ending the lines of the document's set-up (async, root)
    const char* dwukropekWariantu;
    bool celWymagany;            // a blank purpose (item 137) fails instead of counting as a filing
};
extern const RodzajDokumentu RodzajVAT7, RodzajVAT7K, RodzajVAT7D;

// Which attachment sections a version writes, in which order, with or without prefixes.
enum class UkladZalacznikow : Byte {
    Brak,           // none
    BezPrefiksow,   // VAT-ZT, VAT-ZZ, ORD-ZU
    ZPrefiksami,    // vzz: VAT-ZZ, vzt: VAT-ZT, vzd: VAT-ZD, zzu: ORD-ZU
    BezPrefiksowD,  // VAT-7D: VAT-ZZ, VAT-ZT, NAD-ZP, ORD-ZU
    ZPrefiksamiD,   // VAT-7D: vzz: VAT-ZZ, vzt: VAT-ZT, znzp: NAD-ZP, vzd: VAT-ZD, zzu: ORD-ZU
};

// The attachment forms' header attributes for this main declaration (null: not set).
struct SchematyZalacznikow {
    const char* vatzd = "1-0E";     // VAT-ZD (1) from variant 1
    const char* ordzu3 = nullptr;   // ORD-ZU (3): null writes neither attribute
    const char* ordzu2 = nullptr;   // ORD-ZU (2): kodSystemowy always
    const char* vatzz = nullptr;    // VAT-ZZ (5): kodSystemowy always
    const char* vatzt = nullptr;    // VAT-ZT (5): kodSystemowy always
    const char* nadzp = nullptr;    // NAD-ZP (2): kodSystemowy always
};

struct WersjaDokumentu {
    const RodzajDokumentu* rodzaj = nullptr;
    Short wersja = 0;
    const char* kodSystemowy = nullptr;
    const char* wersjaSchemy = nullptr;           // null: no attribute
    const char* przestrzen = nullptr;             // root namespace path (null: the old schema)
    const char* starySchemat = nullptr;           // path on the old schema repository
    const ZestawPrzestrzeni* zestaw = nullptr;
    const pozycje::Generacja* pozycje = nullptr;  // null: the generation is not built
    const char* pouczenie1 = "Pouczenie";
    const char* tekst1 = nullptr;
    const char* pouczenie2 = "Oswiadczenie";      // null: no second element
    const char* tekst2 = nullptr;
    // The subject section (Podmiot1).
    bool etd = false;                 // elements prefixed "etd:"
    bool organizacjaBezPrefiksu = false;
    bool osobaBezPrefiksu = false;    // the OsobaFizyczna element itself
    bool daneOsobyBezPrefiksu = false;
    bool dataUrodzenia = true;
    bool adres = false;
    bool sprawdzKraj = false;         // the country code is checked at the end
    bool odmowaBezZaokraglen = false; // unrounded amounts refuse the export
    UkladZalacznikow zalaczniki = UkladZalacznikow::Brak;
    SchematyZalacznikow schematy{};

    // Builders: a copy with one change.
    constexpr WersjaDokumentu v(Short w) const { auto c = *this; c.wersja = w; return c; }
    constexpr WersjaDokumentu kod(const char* s) const { auto c = *this; c.kodSystemowy = s; return c; }
    constexpr WersjaDokumentu schemy(const char* s) const { auto c = *this; c.wersjaSchemy = s; return c; }
    constexpr WersjaDokumentu ns(const char* s, const ZestawPrzestrzeni* z) const {
        auto c = *this; c.przestrzen = s; c.starySchemat = nullptr; c.zestaw = z; return c;
    }
    constexpr WersjaDokumentu stary(const char* s) const { auto c = *this; c.starySchemat = s; return c; }
    constexpr WersjaDokumentu poz(const pozycje::Generacja* g) const { auto c = *this; c.pozycje = g; return c; }
    constexpr WersjaDokumentu pouczenia(const char* n1, const char* t1, const char* n2, const char* t2) const {
        auto c = *this; c.pouczenie1 = n1; c.tekst1 = t1; c.pouczenie2 = n2; c.tekst2 = t2; return c;
    }
    constexpr WersjaDokumentu podmiot(bool e, bool org, bool osoba, bool dane, bool data, bool adr) const {
        auto c = *this;
        c.etd = e; c.organizacjaBezPrefiksu = org; c.osobaBezPrefiksu = osoba; c.daneOsobyBezPrefiksu = dane;
        c.dataUrodzenia = data; c.adres = adr;
        return c;
    }
    constexpr WersjaDokumentu kontrole(bool kraj, bool zaokraglenia) const {
        auto c = *this; c.sprawdzKraj = kraj; c.odmowaBezZaokraglen = zaokraglenia; return c;
    }

    constexpr WersjaDokumentu zal(UkladZalacznikow u, SchematyZalacznikow s) const {
        auto c = *this; c.zalaczniki = u; c.schematy = s; return c;
    }

    // The root namespace on the configured host ("" for the old schema).
    std::string przestrzenNazw() const;
    // A path of the set on the configured host.
    static std::string przestrzenTypow(const char* sciezka);
    std::string schematBezPrzestrzeni() const;
};

// The record of a type code and PON_Wersja (VAT-7 below 10 as 10); null when there is none
// (VAT-7 above 21, VAT-7K outside 5..14, other kinds).
const WersjaDokumentu* wersjaDokumentu(Short typ, Short wersja);

// The items of a declaration of this type code and PON_Wersja that the form takes only as 0 or
// more: those the boxes its file's schema types as not negative are written from (the table
// PolaNieujemne.h, which the schemas' generator writes beside them). Empty for a version whose file
// the gate does not check.
const std::vector<Short>& pozycjeNieujemne(Short typ, Short wersja);

// The items the form takes only as 0 or less (the input-tax correction under art. 89b(1)): those the
// boxes its file's schema types as not positive are written from (the same table). Empty likewise.
const std::vector<Short>& pozycjeNiedodatnie(Short typ, Short wersja);

// The first year of the periods the file of this type code and PON_Wersja takes: its schema's Rok
// (the table PierwszyRokWersji.h, which the schemas' generator writes beside them); 0 for a version
// whose file the gate does not check.
Short pierwszyRokWersji(Short typ, Short wersja);

// The PON_Wersja of the newest version of the type code whose file takes the year `rok` (its first year
// is not after it); 0 when none does or the kind's files are not checked.
Short wersjaRoku(Short typ, Short rok);

// The last year of the periods filed with this type code and PON_Wersja: the year before the first
// year of the next version whose file takes a later one; 0 for the newest or an unchecked version.
Short ostatniRokWersji(Short typ, Short wersja);

// The version a new declaration of this type code and PON_Wersja typed for the year `rok` is filed
// with, where it is not this one: the newest whose first year is not after `rok`, for a year before
// this version's first or after its last. 0 where this version's years hold `rok` (versions of one
// first year share their years) or no version takes it.
Short wersjaInnegoRoku(Short typ, Short wersja, Short rok);

// A period of the year `rok` for a declaration of this type code and PON_Wersja that its file does not
// take: the refusal naming the version's first year and the version of the kind that takes the year
// (the newest whose first year it is not before); "" when the file takes it.
std::string odmowaRokuWersji(Short typ, Short wersja, Short rok);

// The sign an amount box's type in the office's file gives it.
enum class ZnakPola { Dowolny, Nieujemny, Niedodatni };

// An amount typed into a box (`pole`, as the window names it) of the sign `znak` is refused where it
// is typed when the office's type does not take it there: the refusal the window shows ("" when the
// box takes it). One rule for the VAT-7 family's forms and the JPK_V7's declaration page.
std::string odmowaKwoty(const Decimal& kwota, std::string_view pole, ZnakPola znak);

// The same for a box whose value is typed as a text (the JPK_V7's declaration page): "" for an empty
// text and for an amount the file can carry there (digits with at most two of them after a point,
// a minus first, at most 14 digits of whole złoty, as the file writes it, and of the box's sign);
// else the refusal naming the box and the text. Blanks inside, an exponent, a third decimal place,
// an expression or a symbol are no amount: the file could not carry them as typed.
std::string odmowaKwotyTekstu(std::string_view tekst, std::string_view pole, ZnakPola znak);

// The amount boxes P_n of the declaration part of JPK_V7M (1) and JPK_V7K (1) with the sign the
// office's schema types each with (TKwotaCNieujemna: 0 or more; at most 0: the correction under
// art. 89b(1) and the creditor's relief); nullopt for a box that is no amount (a choice, a text).
std::optional<ZnakPola> znakPolaJPKV7(int n);

}  // namespace vatxml::wersje
