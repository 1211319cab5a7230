#pragma once
// Posting: pre-postings of documents, the accounting journal and document definitions.
// Each record struct is named as its table and holds the columns without their prefix; its
// table() gives the declaration (columns, keys, identity) from which DDL and binding follow.
#include <string>

#include "host/db/table.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

// Pre-posting line of a document; GIDLp is the line's position.
struct Predekrety {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; std::string Opis; Decimal Kwota;
    Decimal KwotaWal; std::string Waluta; std::string KontoDebet; std::string KontoCredit;
    Byte ZalozKontoDebet = 0; Byte ZalozKontoCredit = 0; Long DataKsiegowania = 0;
    static const host::db::TableDef<Predekrety>& table();
};

// The totals of one document's pre-postings, kept by the triggers of Predekrety in the transaction
// of every write of them: each amount counts on each side whose account holds a character other
// than a space, added exactly as the amount reads (host::valueDecimal). Debet and Credit are the
// totals as exact decimal texts ("" when one of them could not be kept, so that the rows are read
// instead); Wiersze is the number of rows, and a document without pre-postings has no row here.
struct PredekretySumy {
    Short GIDTyp = 0; Long GIDNumer = 0; std::string Debet; std::string Credit; Long Wiersze = 0;
    static const host::db::TableDef<PredekretySumy>& table();
};

// The lines a posting scheme wrote as a document's pre-postings, as it wrote them (Lp the line's
// position, SchNumer the scheme): what the document's amounts gave then, held against its
// pre-postings (changed by hand since?) and against what its amounts give now.
struct PredekretySchematu {
    Short GIDTyp = 0; Long GIDNumer = 0; Short Lp = 0; Long SchNumer = 0; std::string Opis; Decimal Kwota;
    std::string KontoDebet; std::string KontoCredit;
    static const host::db::TableDef<PredekretySchematu>& table();
};

// Accounting journal entry; Identyfikator is its accounting identifier.
struct Dziennik {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; std::string Identyfikator;
    std::string Symbol; Long Data = 0; std::string Opis;
    static const host::db::TableDef<Dziennik>& table();
};

// Link of a journal entry to the document it was posted from.
struct Zrodla {
    Short DTTyp = 0; Long DTNumer = 0; Short DTLp = 0; Short TrnTyp = 0; Long TrnNumer = 0; Short TrnLp = 0;
    static const host::db::TableDef<Zrodla>& table();
};

// Document definition per company structure and document type.
struct DokDefinicje {
    Short GIDTyp = 0; Long FrsID = 0; std::string Symbol; std::string Nazwa; Byte Nieksiegowac = 0;
    Long Flagi = 0;
    static const host::db::TableDef<DokDefinicje>& table();
};
