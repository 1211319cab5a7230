#pragma once
// Offices, the company and its configuration, operators and list layouts.
// Each record struct is named as its table and holds the columns without their prefix; its
// table() gives the declaration (columns, keys, identity) from which DDL and binding follow.
#include <string>

#include "host/db/table.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

// Tax, social-insurance and customs offices (GID type 4304). Rachunek1..5 are the office's accounts by index
// (the tax office's is 4).
struct Urzedy {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; std::string Akronim;
    std::string Nazwa; std::string Nazwa1; std::string Kod; Byte Typ = 0; std::string Miasto; std::string KodP;
    std::string Ulica; std::string Adres; Byte FormaNr = 0; std::string Rachunek1; std::string Rachunek2;
    std::string Rachunek3; std::string Rachunek4; std::string Rachunek5; Byte Archiwalny = 0;
    static const host::db::TableDef<Urzedy>& table();
};

// The company (and its units): identification, address and its offices; rows with DataArc 0 are current.
struct Firma {
    Long Pozycja = 0; Long DataArc = 0; Long KntNumer = 0; Long UrzNumerVAT = 0; Long UrzNumer1 = 0;
    Long UrzNumer2 = 0; Long FrsID = 0; std::string Akronim; std::string Nazwa; std::string Nip;
    std::string Regon; std::string Pesel; Byte RodzajPodatnika = 0; Long DataUrodzenia = 0; std::string Kraj;
    std::string Wojewodztwo; std::string Powiat; std::string Gmina; std::string Ulica; std::string NrDomu;
    std::string NrLokalu; std::string Miejscowosc; std::string KodPocztowy; std::string Poczta;
    std::string Telefon; std::string Email; std::string OsobaImie; std::string OsobaNazwisko;
    std::string OsobaTelefon; std::string OsobaEmail; std::string SymbolPKD;
    std::string OsobaDane; std::string OsobaObliczenie; std::string EmailP; std::string GUSImieNazwisko;
    std::string GUSTelefon; std::string GUSEmail; std::string PlatnikId; std::string PITImie; std::string PITNazwisko;
    // The registration of the business and the older contact lines (the oldest VAT-7 reads them); the
    // two dates are the digits of the date, day first (7032004 is 7 March 2004), 0 when not given.
    Long DataRozpoczecia = 0; std::string OrganRejestrowy; std::string NazwaRejestru; Long DataRejestracji = 0;
    std::string NrRejestru; std::string SkrytkaPocztowa; std::string Teleks; std::string Faks;
    static const host::db::TableDef<Firma>& table();
};

// Dated configuration values: number 20110 is the sales-structure indicator, Lp its date in days from
// 1990-01-01.
struct Konfig {
    Long Numer = 0; Long Lp = 0; std::string Wartosc;
    static const host::db::TableDef<Konfig>& table();
};

// Countries: ISO code and Polish name; gkrID 1 marks the EU members.
struct KrajeCelne {
    std::string Kod; std::string NazwaPL; std::string NazwaEN; Long gkrID = 0;
    static const host::db::TableDef<KrajeCelne>& table();
};

// Saved list layouts of an operator, per application key, layout key and list number.
struct FormatyList {
    Long ID = 0; Long OpeNumer = 0; std::string Aplikacja; std::string Klucz; Long ListaNr = 0;
    std::string Nazwa; Byte Domyslny = 0; std::string Format;
    static const host::db::TableDef<FormatyList>& table();
};

// Operator card (GID type 128); Ident is the text the windows show.
struct OpeKarty {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; std::string Ident;
    std::string Imie; std::string Nazwisko; std::string Email; Byte Archiwalny = 0;
    static const host::db::TableDef<OpeKarty>& table();
};
