#pragma once
// Payroll staging: the declarations the payroll transfer stages in the host database, their values,
// the transfer sets and their parameters.
// Each record struct is named as its table and holds the columns without their prefix; its
// table() gives the declaration (columns, keys, identity) from which DDL and binding follow.
#include <string>

#include "host/db/table.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

// One staged payroll declaration. VT: 0 waiting, 1 imported, 2 an imported DRA or PPK was deleted
// in the editor. Okres is yyyymm; ProgramId 2 marks rows of the payroll program.
struct DtsDeklaracjeNag {
    Long Id = 0; Byte VT = 0; Long DkNid = 0; Short TypDeklar = 0; Long Okres = 0; Long Identyfikator = 0;
    Byte Wersja = 0; Long ProgramId = 0;
    static const host::db::TableDef<DtsDeklaracjeNag>& table();
};

// One staged value of a staged declaration: position, amount, count, name and value text.
struct DtsDeklaracjeElem {
    Long Id = 0; Long DDNID = 0; Long Pozycja = 0; Decimal Kwota; Decimal Ilosc; std::string Nazwa;
    std::string Opis;
    static const host::db::TableDef<DtsDeklaracjeElem>& table();
};

// A transfer set: its name and the application it serves ('Płace').
struct DtsZestawy {
    Long ID = 0; std::string NazwaZestawu; std::string Aplikacja;
    static const host::db::TableDef<DtsZestawy>& table();
};

// One parameter of a transfer set (SourceName, SourceUseTrustedConn, SourceUID, SourcePWD).
struct DTSZmienne {
    Long DZEID = 0; std::string NazwaParametru; std::string WartoscParametru;
    static const host::db::TableDef<DTSZmienne>& table();
};

// One component of a ZUS declaration (PodNag of type 6401): its value on a line of the declaration.
struct PodSElem {
    Long GIDNumer = 0; Short GIDLp = 0; Short TypSkladnika = 0; Long Pozycja = 0; std::string Opis; Decimal KwotaL;
    static const host::db::TableDef<PodSElem>& table();
};

// A set of ZUS declarations exported together (PON_POZId).
struct PodZestawy {
    Long ID = 0; std::string Nazwa; Long Data = 0;
    static const host::db::TableDef<PodZestawy>& table();
};

// A person's card of the payroll side, as the ZUS attachments name the insured.
struct OsoKarty {
    Long ID = 0; std::string Imie1; std::string Nazwisko; std::string Pesel; std::string NIP; std::string DokNumer;
    Byte DokTozsamosci = 0;
    static const host::db::TableDef<OsoKarty>& table();
};

// The host's history of operations on objects: 11 added, 12 changed, 13 deleted.
struct HistoriaOperacji {
    Long ID = 0; Short ObiTyp = 0; Long ObiFirma = 0; Long ObiNumer = 0; Short ObiLp = 0; Short Kod = 0;
    Long OpeNumer = 0; Long TStamp = 0;
    static const host::db::TableDef<HistoriaOperacji>& table();
};
