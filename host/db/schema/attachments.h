#pragma once
// Attached files and their links to objects.
// Each record struct is named as its table and holds the columns without their prefix; its
// table() gives the declaration (columns, keys, identity) from which DDL and binding follow.
#include <string>

#include "host/db/table.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

// An attached file (or web address); Dane holds the content, RodzajId its data kind (0: none).
struct DaneBinarne {
    Long ID = 0; std::string Nazwa; Long TypId = 0; std::string Rozszerzenie; Long Rozmiar = 0; std::string URL;
    Byte Systemowa = 0; Long DataDodania = 0; Long OpeNumer = 0; std::string Dane; Long RodzajId = 0;
    std::string Opis;
    static const host::db::TableDef<DaneBinarne>& table();
};

// The data kinds of attachments; a kind the system itself relies on carries its predefined
// number (155: the source file of a document read by OCR).
struct DaneBinarneRodzaje {
    Long ID = 0; Long Predefiniowany = 0; std::string Nazwa;
    static const host::db::TableDef<DaneBinarneRodzaje>& table();
};

// Link of a file to an object, with its order, default mark and the nine availability flags of the sibling
// applications (Analizy is exclusive per object).
struct DaneObiekty {
    Long DABId = 0; Short ObiTyp = 0; Long ObiNumer = 0; Short ObiLp = 0; Short ObiSubLp = 0; Short Pozycja = 0;
    Byte Domyslna = 0; Byte Analizy = 0; Byte Mobile = 0; Byte Wms = 0; Byte Pulpit = 0; Byte ESklep = 0;
    Byte Serwis = 0; Byte Portal = 0; Byte Obieg = 0; Byte Archiwum = 0;
    static const host::db::TableDef<DaneObiekty>& table();
};
