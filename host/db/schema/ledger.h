#pragma once
// Cash and bank entries, the other ERP documents a settlement or a drill-down can lead to, the
// posting schemes and the accounting journals.
// Each record struct is named as its table and holds the columns without their prefix; its
// table() gives the declaration (columns, keys, identity) from which DDL and binding follow.
#include <string>

#include "host/db/table.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

// Cash or bank entry (GID type 784): register, number in the register's year, date, direction
// RP (1 receipt, 2 payment), amount and what of it is still unsettled, counterparty. Znacznik is
// the host's one-byte marker (cleared when the entry is picked for a settlement).
struct Zapisy {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; std::string Rejestr; Long Numer = 0;
    Short Rok = 0; Long Data = 0; Byte RP = 0; Decimal Kwota; Decimal Pozostaje; std::string Waluta;
    Short KntTyp = 0; Long KntFirma = 0; Long KntNumer = 0; Short KntLp = 0; std::string Opis; Byte Znacznik = 0;
    static const host::db::TableDef<Zapisy>& table();
};

// Cash or bank register: its series (the register of an entry, KAZ_Rejestr), name, kind (1 cash,
// 2 bank) and whether it is the company's VAT account (split payment).
struct Rejestry {
    Long GIDNumer = 0; std::string Seria; std::string Nazwa; Short Typ = 0; Byte RachunekVAT = 0;
    static const host::db::TableDef<Rejestry>& table();
};

// The headers of documents that only the drill-down opens: GID, number and date are what the
// module reads of them.
#define HYK_MINIMAL_HEADER(T)                                                                      \
    struct T {                                                                                     \
        Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; Long Numer = 0; \
        Long Data = 0; std::string Opis;                                                           \
        static const host::db::TableDef<T>& table();                                               \
    };
HYK_MINIMAL_HEADER(MemNag)             // memorial document
HYK_MINIMAL_HEADER(PikNag)             // payroll document
HYK_MINIMAL_HEADER(ImpNag)             // import document
HYK_MINIMAL_HEADER(UpoNag)             // service agreement
HYK_MINIMAL_HEADER(KompNag)            // compensation note
HYK_MINIMAL_HEADER(BilansOtwarciaNag)  // opening balance document
#undef HYK_MINIMAL_HEADER

// Posting scheme of an object type (ObiTyp, e.g. 2768 a VAT-7 declaration) and its journal.
struct SchematyNag {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; Short ObiTyp = 0; std::string Nazwa;
    std::string Dziennik;
    static const host::db::TableDef<SchematyNag>& table();
};

// Line of a posting scheme: the accounts, the description and the declaration item (PodElem
// Pozycja) whose amount the pre-posting takes.
struct SchematyElem {
    Long SchNumer = 0; Short Lp = 0; std::string KontoDebet; std::string KontoCredit; std::string Opis;
    Long Element = 0;
    static const host::db::TableDef<SchematyElem>& table();
};

// Accounting journal definition.
struct Dzienniki {
    std::string Symbol; std::string Nazwa; Short Lp = 0;
    static const host::db::TableDef<Dzienniki>& table();
};
