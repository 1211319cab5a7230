#pragma once
// The analytic description of documents: the dimensions and their elements, and per document (by
// its GID) the description's state and its described rows with the element of each dimension.
// Each record struct is named as its table and holds the columns without their prefix.
#include <string>

#include "host/db/table.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

// A dimension: the column of the description list it fills (1 to 20) and its name.
struct Wymiary {
    Long ID = 0; Short Nr = 0; std::string Nazwa;
    static const host::db::TableDef<Wymiary>& table();
};

// An element of a dimension: the text chosen in the list and its description.
struct WymElementy {
    Long ID = 0; Long WYMID = 0; std::string Element; std::string Opis;
    static const host::db::TableDef<WymElementy>& table();
};

// A description template; Wymagany 1 lets the rows of a description be changed and deleted by hand.
struct WymWzorce {
    Long ID = 0; std::string Nazwa; Byte Wymagany = 0;
    static const host::db::TableDef<WymWzorce>& table();
};

// A financial category a description may be given.
struct WymKategorie {
    Long ID = 0; std::string Nazwa;
    static const host::db::TableDef<WymKategorie>& table();
};

// The description of one document: approval (with the approving operator and the day), the
// analytic date, the financial category and the template.
struct OpisNag {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Byte Zatwierdzono = 0; Long OpeZatw = 0;
    Long DataZatw = 0; Long DataAnalityczna = 0; Long KategoriaID = 0; Long WzorzecID = 0;
    static const host::db::TableDef<OpisNag>& table();
};

// One described row of a document: the position it describes, its percent and value, the amount
// kind and the contractor code.
struct OpisElem {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short Lp = 0; std::string Nazwa; Short PozGIDLp = 0;
    Short Kierunek = 0; Short TypKwoty = 0; std::string TypKwotyTekst; Decimal Procent; Decimal Wartosc;
    std::string KontrahentDoc;
    static const host::db::TableDef<OpisElem>& table();
};

// The element of one dimension in a described row, with its text as shown and the detail text.
struct OpisElemWymiary {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short Lp = 0; Short Wymiar = 0; Long ElementID = 0;
    std::string Tekst; std::string Szczegol;
    static const host::db::TableDef<OpisElemWymiary>& table();
};
