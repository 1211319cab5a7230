#pragma once
// Row layouts of the per-contractor queues that the VAT-UE and VAT-27 computations fill and the
// forms of both libraries read. Declared once here; the forms library includes this header for the
// layouts only and calls the computations by name.
//
// Texts: CSTRING(n) holds at most n-1 characters, so the widths below are one less than the
// declared sizes (Kraj, Nip CSTRING(21); Nazwa CSTRING(300); Akronim CSTRING(51)).
#include <string>

#include "host/rt/decimal.h"
#include "host/rt/layout.h"
#include "host/rt/types.h"

// Company identifier (host configuration group, IdentyfikatorFirmy) for which the VAT-7 and
// VAT-UE computations read posted documents only.
inline constexpr Long FirmaTylkoZaksiegowane = 110339;

// Rows of OBLICZ_VATUE: one per country prefix, VAT number and triangular flag.
struct QTTRANSAKCJE {
    std::string Kraj;      // KNA_NIPPrefiks
    std::string Nip;       // KNA_NIPE
    Decimal Wartosc;       // whole units
    Long Trojstronne = 0;  // 1 triangular
    Long Jest = 0;
    static const host::Layout<QTTRANSAKCJE>& layout() {
        using R = QTTRANSAKCJE;
        using host::fld;
        static const host::Layout<R> l{{fld("Kraj", &R::Kraj, 20), fld("Nip", &R::Nip, 20),
                                        fld("Wartosc", &R::Wartosc, 15, 2), fld("Trojstronne", &R::Trojstronne),
                                        fld("Jest", &R::Jest)}};
        return l;
    }
};

// Rows of OBLICZ_VATUE_201520 (KntNumer only from the stored-procedure path).
struct QTTRANSAKCJE2 {
    std::string Kraj;
    std::string Nip;
    Decimal Wartosc;
    Long Trojstronne = 0;
    Long KntNumer = 0;
    Long Jest = 0;
    Long CzyscKnt = 0;
    static const host::Layout<QTTRANSAKCJE2>& layout() {
        using R = QTTRANSAKCJE2;
        using host::fld;
        static const host::Layout<R> l{{fld("Kraj", &R::Kraj, 20), fld("Nip", &R::Nip, 20),
                                        fld("Wartosc", &R::Wartosc, 15, 2), fld("Trojstronne", &R::Trojstronne),
                                        fld("KntNumer", &R::KntNumer), fld("Jest", &R::Jest),
                                        fld("CzyscKnt", &R::CzyscKnt)}};
        return l;
    }
};

// Rows of OBLICZ_VATUE_201601: one per contractor address; the forms group them by country,
// VAT number and triangular flag.
struct QTTRANSAKCJE3B {
    std::string Kraj;
    std::string Nip;
    Decimal Wartosc;       // with cents
    Long Trojstronne = 0;
    Long KntNumer = 0;
    Long Jest = 0;
    Long CzyscKnt = 0;
    Long KnaPierwotny = 0;
    Long KnaNumer = 0;
    std::string Akronim;
    Short IdGrupa1 = 0;
    Short IdGrupa2 = 0;
    std::string Nazwa;     // the contractor's name where a form keeps it (the VAT-27 correction)
    static const host::Layout<QTTRANSAKCJE3B>& layout() {
        using R = QTTRANSAKCJE3B;
        using host::fld;
        static const host::Layout<R> l{{fld("Kraj", &R::Kraj, 20), fld("Nip", &R::Nip, 20),
                                        fld("Wartosc", &R::Wartosc, 15, 2), fld("Trojstronne", &R::Trojstronne),
                                        fld("KntNumer", &R::KntNumer), fld("Jest", &R::Jest),
                                        fld("CzyscKnt", &R::CzyscKnt), fld("KnaPierwotny", &R::KnaPierwotny),
                                        fld("KnaNumer", &R::KnaNumer), fld("Akronim", &R::Akronim, 50),
                                        fld("IdGrupa1", &R::IdGrupa1), fld("IdGrupa2", &R::IdGrupa2),
                                        fld("Nazwa", &R::Nazwa, 299)}};
        return l;
    }
};

// Rows of OBLICZ_VAT27: one per contractor card (and distinct address data of its latest document).
struct QTTRANSVAT27 {
    std::string Kraj;
    std::string Nip;
    std::string Nazwa;     // KNA_Nazwa1..3 joined with single blanks
    Decimal Wartosc;       // sum of TSV_NettoR, not rounded
    Long Jest = 0;
    Long KntNumer = 0;
    Decimal WartoscBylo;   // the forms' "Było" amount
    Byte ZmianaDanych = 0;
    static const host::Layout<QTTRANSVAT27>& layout() {
        using R = QTTRANSVAT27;
        using host::fld;
        static const host::Layout<R> l{{fld("Kraj", &R::Kraj, 20), fld("Nip", &R::Nip, 20),
                                        fld("Nazwa", &R::Nazwa, 299), fld("Wartosc", &R::Wartosc, 15, 2),
                                        fld("Jest", &R::Jest), fld("KntNumer", &R::KntNumer),
                                        fld("WartoscBylo", &R::WartoscBylo, 15, 2),
                                        fld("ZmianaDanych", &R::ZmianaDanych)}};
        return l;
    }
};

// Rows of OBLICZ_VAT27_GRP: one per contractor card and primary address.
struct QTTRANSVAT27B {
    std::string Kraj;
    std::string Nip;       // KNA_NIP
    std::string Nazwa;
    Decimal Wartosc;
    Long Jest = 0;
    Long KntNumer = 0;
    Long KnaNumer = 0;
    Long KnaPierwotny = 0;
    Byte ZmianaDanych = 0;  // 16: the name agrees with the latest name under the same VAT number
    Long CzyscKnt = 0;
    Decimal WartoscBylo;
    Short IdGrupa1 = 0;
    Short IdGrupa2 = 0;
    static const host::Layout<QTTRANSVAT27B>& layout() {
        using R = QTTRANSVAT27B;
        using host::fld;
        static const host::Layout<R> l{{fld("Kraj", &R::Kraj, 20), fld("Nip", &R::Nip, 20),
                                        fld("Nazwa", &R::Nazwa, 299), fld("Wartosc", &R::Wartosc, 15, 2),
                                        fld("Jest", &R::Jest), fld("KntNumer", &R::KntNumer),
                                        fld("KnaNumer", &R::KnaNumer), fld("KnaPierwotny", &R::KnaPierwotny),
                                        fld("ZmianaDanych", &R::ZmianaDanych), fld("CzyscKnt", &R::CzyscKnt),
                                        fld("WartoscBylo", &R::WartoscBylo, 15, 2), fld("IdGrupa1", &R::IdGrupa1),
                                        fld("IdGrupa2", &R::IdGrupa2)}};
        return l;
    }
};
