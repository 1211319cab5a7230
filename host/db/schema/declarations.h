#pragma once
// Declarations and their definitions: the module's own tables.
// Each record struct is named as its table and holds the columns without their prefix; its
// table() gives the declaration (columns, keys, identity) from which DDL and binding follow.
#include <string>

#include "host/db/table.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

// Declaration header. The tax-office GID follows the declaration's own GID (PON_USNumer is its number).
struct PodNag {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; Short USTyp = 0; Long USFirma = 0;
    Long USNumer = 0; Short USLp = 0; Short TypPodatku = 0; Short Rok = 0; Short Miesiac = 0; Short Kwartal = 0;
    Long Numer = 0; Byte Status = 0; Short Wersja = 0; Long Korekta = 0; Long Glowna = 0; Long DPNID = 0;
    Long DataOd = 0; Long DataDo = 0; Long DataObliczenia = 0; Long DataNaDzien = 0; Long TStamp = 0;
    Byte Zaksiegowano = 0; Byte NieKsiegowac = 0; Long DataKsiegowania = 0; std::string Dziennik;
    Short SchematTyp = 0; Long SchematFirma = 0; Long SchematNumer = 0; Short SchematLp = 0;
    Short OpeWprTyp = 0; Long OpeWprFirma = 0; Long OpeWprNumer = 0; Short OpeWprLp = 0; Short OpeModTyp = 0;
    Long OpeModFirma = 0; Long OpeModNumer = 0; Short OpeModLp = 0; Short OpeZatTyp = 0; Long OpeZatFirma = 0;
    Long OpeZatNumer = 0; Short OpeZatLp = 0; Short OpeKsiTyp = 0; Long OpeKsiFirma = 0; Long OpeKsiNumer = 0;
    Short OpeKsiLp = 0; Byte Szacunkowy = 0; Decimal StrukturaSprzedazy; Byte WskaznikStruktury = 0;
    Byte ProgiStruktury = 0; std::string NrProtokolu; std::string TrescUzasadnienia; std::string Uwagi;
    std::string URL; Long ParamL1 = 0; Long ParamL2 = 0; std::string ParamS1; std::string ParamS2;
    std::string ParamS3; std::string CechaOpis; Long Zrodlo = 0; Long LumenoID = 0; Long Identyfikator = 0;
    Long POZId = 0; std::string ZnakNrDecyzjiPok;
    static const host::db::TableDef<PodNag>& table();
};

// The register's count of changes of a declaration's months (HYK.ZmianyMiesiecy) as one computation
// of it read them: by its tax kind, id (0 before its first save), computation stamp and months.
struct PodNagStanRejestru {
    Short TypPodatku = 0; Long GIDNumer = 0; Long Obliczenie = 0; Short RokOd = 0; Short MiesiacOd = 0;
    Short RokDo = 0; Short MiesiacDo = 0; Long Licznik = 0;
    static const host::db::TableDef<PodNagStanRejestru>& table();
};

// One stored value (item) of a declaration; the first three GID parts repeat the header's.
struct PodElem {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; Short TypPodatku = 0;
    Short Rok = 0; Short Miesiac = 0; Long Pozycja = 0; Short SubPozycja = 0; std::string Nazwa;
    std::string Opis; Decimal KwotaL; Decimal KwotaM; Long KntNumer = 0; Long KNAIdGrupy = 0; Long KNAId = 0;
    Byte StatusWiersza = 0; Short Flaga = 0; Byte WyswietlajZero = 0;
    static const host::db::TableDef<PodElem>& table();
};

// The thread's PodElem buffer emptied and keyed on item `lp` of declaration `p`, ready for a read or write.
PodElem& kluczElementu(const PodNag& p, Short lp = 0);

// One VAT-ZD position: an unpaid payment line of an invoice; a negative PONNumer is a temporary id of a register
// correction.
struct PodElemDok {
    Long PONNumer = 0; Short Lp = 0; Short TRPTyp = 0; Long TRPFirma = 0; Long TRPNumer = 0; Short TRPLp = 0;
    Long KnANumer = 0; Long KntNumer = 0; std::string NrFaktury; Long DataWystawienia = 0; Long TerminPlat = 0;
    Byte StronaWD = 0;
    static const host::db::TableDef<PodElemDok>& table();
};

// One VAT rate group of a VAT-ZD position.
struct PodElemDokVat {
    Long PONNumer = 0; Short PEDLp = 0; Short Lp = 0; Decimal StawkaPod; Short FlagaVat = 0; Byte Struktura = 0;
    Byte RodzajZakupu = 0; Byte OdliczeniaVat = 0; Byte ExpoNorm = 0; Decimal Netto; Decimal Vat;
    static const host::db::TableDef<PodElemDokVat>& table();
};

// One stored list row of a user-defined declaration item; its cells are PodElemListy rows.
struct PodElemNagListy {
    Long ID = 0; Short PONTyp = 0; Long PONNumer = 0; Short POELp = 0; Short ObiTyp = 0; Long ObiNumer = 0;
    Short ObiLp = 0; Short ObiLp1 = 0;
    static const host::db::TableDef<PodElemNagListy>& table();
};

// One cell of a stored list row of a user-defined declaration.
struct PodElemListy {
    Short PONTyp = 0; Long PONNumer = 0; Short POELp = 0; Long PENId = 0; Long DPKId = 0; Short LpKolumny = 0;
    std::string WartoscString;
    static const host::db::TableDef<PodElemListy>& table();
};

// Definition of a user-defined declaration.
struct DefPodNag {
    Long ID = 0; std::string Symbol; Short Wersja = 0; std::string WersjaWewn; Short TypPodatku = 0;
    Byte TypDeklaracji = 0; std::string Nadrzedna; Long WersjaNadrzednej = 0; Byte Zalacznik = 0;
    Byte ZalacznikOkresDef = 0; Long DataOd = 0; Long DataDo = 0; Byte PoczatekOkresu = 0;
    Byte KoniecOkresu = 0; Byte PoczatekPodOkresu = 0; Byte KoniecPodOkresu = 0; Short IloscStron = 0;
    Byte Platnosci = 0; Byte Ksiegowanie = 0; Byte NrPozIloscPodpoziomow = 0; Byte TypUrzedu = 0; Byte Lp = 0;
    std::string SumaKontrolna; std::string XMLTagNazwa; std::string XMLTagAtrybuty;
    static const host::db::TableDef<DefPodNag>& table();
};

// One field of a declaration definition.
struct DefPodElem {
    Long DPNID = 0; Long ID = 0; Long Lp = 0; Long Numer = 0; Byte Typ = 0; Short Strona = 0; std::string Nazwa;
    Long WspX = 0; Long WspY = 0; Long Szerokosc = 0; Long Wysokosc = 0; Long WspXPoleNumer = 0;
    Long OpisWspX = 0; Long OpisWspY = 0; Long OpisSzerokosc = 0; Long OpisWysokosc = 0;
    Long OpisWspXPoleNumer = 0; Long OpisKolor = 0; Long OpisRozmiar = 0; Long OpisStyl = 0;
    std::string OpisCzcionka; Byte OpisNrPodpoziomu = 0; Byte Bezwzgledne = 0; Byte Agreguj = 0; Long Kolor = 0;
    Long Rozmiar = 0; std::string Czcionka; std::string Wyrazenie; Long DFNID = 0; Byte DFNKwotaWmr = 0;
    Byte Definiowalne = 0; Byte Oblicz = 0; std::string Nieaktywne; std::string Ukryte; std::string Wymagane;
    Byte TypOgraniczenia = 0; std::string Ograniczenie; std::string OgraniczenieDolne;
    Byte NieLiczGdyNieaktywne = 0; Byte Platnosc = 0; Byte PusteGdy0 = 0; Byte Precyzja = 0; Byte XMLLp = 0;
    std::string XMLTagNazwa; std::string XMLTagAtrybuty; std::string XMLParTagNazwa;
    std::string XMLRekordTagNazwa; std::string XMLRekordTagAtrybuty; Byte XMLPominGdyPuste = 0;
    Byte XMLPusteGdyBrakRownoleglychElem = 0;
    static const host::db::TableDef<DefPodElem>& table();
};

// One column of a list field of a declaration definition.
struct DefPodElemKolumny {
    Long DPNId = 0; Long DPELp = 0; Short Id = 0; Byte NrKolumny = 0; std::string NazwaPola;
    std::string NazwaNaglowka; Short Typ = 0; std::string Picture; std::string PrezentujWartoscWyr;
    Short Ukryta = 0; Byte PominKolumne = 0; Byte KluczGlowny = 0; Long ParentDPELp = 0; Long ParentDPKId = 0;
    Byte Sortowanie = 0; Byte PusteGdy0 = 0; Byte XMLLp = 0; std::string XMLTagNazwa;
    std::string XMLTagAtrybuty;
    static const host::db::TableDef<DefPodElemKolumny>& table();
};

// What the program wrote of a definition it ships (keyed by the definition's id): the digest of the
// rows it wrote, and the digest of a newer shipped text the user was told of (a definition the user
// changed keeps the changes; the user is told once per newer text). The record of id 0, of no
// definition, stamps the build whose shipped texts the database was last brought to.
struct DefPodProgramu {
    Long DPNID = 0; std::string Skrot; std::string Zgloszono;
    static const host::db::TableDef<DefPodProgramu>& table();
};

// A filed declaration (accepted or approved) whose definition took a newer text of the program's:
// the digest of its stored items then. Its file is written as it was filed, computed with the
// earlier text, for as long as its items are those; a changed item is checked as any other.
struct PodNagWczesniejszaTresc {
    Long PONNumer = 0; std::string Skrot;
    static const host::db::TableDef<PodNagWczesniejszaTresc>& table();
};
