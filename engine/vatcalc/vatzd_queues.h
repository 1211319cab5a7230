#pragma once
// Row layouts of the VAT-ZD (bad-debt relief) services: the payment rows of the database
// procedure HYK.KsiVATZD_ImportTRP, the attachment period, the rate groups of one position, the
// source rows of the correction documents and the documents made in a run. Queues are filled by
// position from query results, so the field order is the column order of the queries.
// Both libraries may include this header (layouts only, no calls).
#include <string>

#include "host/rt/decimal.h"
#include "host/rt/layout.h"
#include "host/rt/types.h"

namespace vatzd {

// Sides of a position (PED_StronaWD).
inline constexpr Byte StronaWierzyciel = 0;  // creditor: corrections of sales
inline constexpr Byte StronaDluznik = 1;     // debtor: corrections of purchases

// One VAT rate group of one unpaid payment line, as HYK.KsiVATZD_ImportTRP returns it (65 columns,
// in this order). Texts hold at most (n - 1) characters of their CSTRING(n).
struct POZZD {
    std::string VATREJESTR; Short UTYP = 0; Short VATROK = 0; Byte VATMIESIAC = 0; Byte VATDZIEN = 0;
    Long VATNUMER = 0; std::string NUMERDOK; std::string DOKUMENTOBCY; Long TRNDATA2 = 0; Long TRNDATA3 = 0;
    Long TRNDATAODPR = 0; Long SANDATAZGL = 0; Long SANDATAWPL = 0; Long TRNDATAODB = 0; Long DATAPO = 0;
    Long TRPTERMIN = 0; std::string KNAAKRONIM; std::string KNAMIASTO; std::string URZAKRONIM;
    std::string URZMIASTO; Short TTVGIDTYP = 0; Long TTVGIDNUMER = 0; Byte ZAKSIEGOWANO = 0; Long KNTNUMER = 0;
    Short TRNTYP = 0; Short AKTYWNY = 0; Decimal NETTO; Decimal VAT; Short EXPONORM = 0; Short SPITYP = 0;
    Short STAN = 0; Short TRNLP = 0; Byte FISKALNY = 0; Short KONTYP = 0; Short TTVGIDLP = 0;
    Short TRPGIDTYP = 0; Long TRPGIDNUMER = 0; Short TRPGIDLP = 0; Long TRVDATAOPPO = 0; Decimal STAWKAPOD;
    Byte FLAGAVAT = 0; Short RODZAJZAKUPU = 0; Byte ODLICZENIAVAT = 0; Byte STRUKTURA = 0; Decimal ZRODLOWA;
    Short DEKLMIESIAC = 0; Short DEKLROK = 0; Byte VATNALOD = 0; Long KNAGIDNUMER = 0; Byte DETAL = 0;
    std::string NRKOREKTU; std::string OPIS; std::string DZKIDENT; std::string KNAKODP; std::string KNAULICA;
    std::string KNAADRES; std::string KNANIPPREF; std::string KNANIPE; std::string KNAAKRONIM2;
    std::string KNANAZWA; Long DATAROZ = 0; std::string URZAKRONIM2; std::string URZNAZWA;
    Byte KOREKTEODLICZ = 0; Decimal BRUTTO;

    static const host::Layout<POZZD>& layout() {
        using host::fld;
        static const host::Layout<POZZD> l{{
            fld("VATREJESTR", &POZZD::VATREJESTR, 9), fld("UTYP", &POZZD::UTYP), fld("VATROK", &POZZD::VATROK),
            fld("VATMIESIAC", &POZZD::VATMIESIAC), fld("VATDZIEN", &POZZD::VATDZIEN),
            fld("VATNUMER", &POZZD::VATNUMER), fld("NUMERDOK", &POZZD::NUMERDOK, 50),
            fld("DOKUMENTOBCY", &POZZD::DOKUMENTOBCY, 50), fld("TRNDATA2", &POZZD::TRNDATA2),
            fld("TRNDATA3", &POZZD::TRNDATA3), fld("TRNDATAODPR", &POZZD::TRNDATAODPR),
            fld("SANDATAZGL", &POZZD::SANDATAZGL), fld("SANDATAWPL", &POZZD::SANDATAWPL),
            fld("TRNDATAODB", &POZZD::TRNDATAODB), fld("DATAPO", &POZZD::DATAPO),
            fld("TRPTERMIN", &POZZD::TRPTERMIN), fld("KNAAKRONIM", &POZZD::KNAAKRONIM, 9),
            fld("KNAMIASTO", &POZZD::KNAMIASTO, 19), fld("URZAKRONIM", &POZZD::URZAKRONIM, 9),
            fld("URZMIASTO", &POZZD::URZMIASTO, 19), fld("TTVGIDTYP", &POZZD::TTVGIDTYP),
            fld("TTVGIDNUMER", &POZZD::TTVGIDNUMER), fld("ZAKSIEGOWANO", &POZZD::ZAKSIEGOWANO),
            fld("KNTNUMER", &POZZD::KNTNUMER), fld("TRNTYP", &POZZD::TRNTYP), fld("AKTYWNY", &POZZD::AKTYWNY),
            fld("NETTO", &POZZD::NETTO, 15, 2), fld("VAT", &POZZD::VAT, 15, 2), fld("EXPONORM", &POZZD::EXPONORM),
            fld("SPITYP", &POZZD::SPITYP), fld("STAN", &POZZD::STAN), fld("TRNLP", &POZZD::TRNLP),
            fld("FISKALNY", &POZZD::FISKALNY), fld("KONTYP", &POZZD::KONTYP), fld("TTVGIDLP", &POZZD::TTVGIDLP),
            fld("TRPGIDTYP", &POZZD::TRPGIDTYP), fld("TRPGIDNUMER", &POZZD::TRPGIDNUMER),
            fld("TRPGIDLP", &POZZD::TRPGIDLP), fld("TRVDATAOPPO", &POZZD::TRVDATAOPPO),
            fld("STAWKAPOD", &POZZD::STAWKAPOD, 5, 2), fld("FLAGAVAT", &POZZD::FLAGAVAT),
            fld("RODZAJZAKUPU", &POZZD::RODZAJZAKUPU), fld("ODLICZENIAVAT", &POZZD::ODLICZENIAVAT),
            fld("STRUKTURA", &POZZD::STRUKTURA), fld("ZRODLOWA", &POZZD::ZRODLOWA, 5, 2),
            fld("DEKLMIESIAC", &POZZD::DEKLMIESIAC), fld("DEKLROK", &POZZD::DEKLROK),
            fld("VATNALOD", &POZZD::VATNALOD), fld("KNAGIDNUMER", &POZZD::KNAGIDNUMER),
            fld("DETAL", &POZZD::DETAL), fld("NRKOREKTU", &POZZD::NRKOREKTU, 40), fld("OPIS", &POZZD::OPIS, 60),
            fld("DZKIDENT", &POZZD::DZKIDENT, 40), fld("KNAKODP", &POZZD::KNAKODP, 10),
            fld("KNAULICA", &POZZD::KNAULICA, 30), fld("KNAADRES", &POZZD::KNAADRES, 30),
            fld("KNANIPPREF", &POZZD::KNANIPPREF, 2), fld("KNANIPE", &POZZD::KNANIPE, 13),
            fld("KNAAKRONIM2", &POZZD::KNAAKRONIM2, 20), fld("KNANAZWA", &POZZD::KNANAZWA, 352),
            fld("DATAROZ", &POZZD::DATAROZ), fld("URZAKRONIM2", &POZZD::URZAKRONIM2, 20),
            fld("URZNAZWA", &POZZD::URZNAZWA, 50), fld("KOREKTEODLICZ", &POZZD::KOREKTEODLICZ),
            fld("BRUTTO", &POZZD::BRUTTO, 15, 2),
        }};
        return l;
    }
};

// Period of a VAT-ZD attachment, from its main declaration.
struct OKRESZD {
    Byte DEKLOKRES = 0;           // 1 quarterly declaration
    Byte DEKLMIESIACKWARTAL = 0;  // month, or quarter of a quarterly declaration

    static const host::Layout<OKRESZD>& layout() {
        using host::fld;
        static const host::Layout<OKRESZD> l{{
            fld("DEKLOKRES", &OKRESZD::DEKLOKRES), fld("DEKLMIESIACKWARTAL", &OKRESZD::DEKLMIESIACKWARTAL),
        }};
        return l;
    }
};

// One rate row of a position, for the amount update.
struct ELEMZD {
    Short LP = 0; Decimal NETTO; Decimal VAT; Decimal STAWKAPOD; Short FLAGAVAT = 0; Byte STRUKTURA = 0;
    Byte RODZAJZAKUPU = 0; Byte ODLICZENIAVAT = 0;

    static const host::Layout<ELEMZD>& layout() {
        using host::fld;
        static const host::Layout<ELEMZD> l{{
            fld("LP", &ELEMZD::LP), fld("NETTO", &ELEMZD::NETTO, 15, 2), fld("VAT", &ELEMZD::VAT, 15, 2),
            fld("STAWKAPOD", &ELEMZD::STAWKAPOD, 5, 2), fld("FLAGAVAT", &ELEMZD::FLAGAVAT),
            fld("STRUKTURA", &ELEMZD::STRUKTURA), fld("RODZAJZAKUPU", &ELEMZD::RODZAJZAKUPU),
            fld("ODLICZENIAVAT", &ELEMZD::ODLICZENIAVAT),
        }};
        return l;
    }
};

// One rate group of the summary correction document of an attachment and side.
struct PZBIOR {
    Decimal NETTO; Decimal VAT; Decimal STAWKAPOD; Short FLAGAVAT = 0; Byte STRUKTURA = 0; Byte RODZAJZAKUPU = 0;
    Byte ODLICZENIAVAT = 0;

    static const host::Layout<PZBIOR>& layout() {
        using host::fld;
        static const host::Layout<PZBIOR> l{{
            fld("NETTO", &PZBIOR::NETTO, 15, 2), fld("VAT", &PZBIOR::VAT, 15, 2),
            fld("STAWKAPOD", &PZBIOR::STAWKAPOD, 5, 2), fld("FLAGAVAT", &PZBIOR::FLAGAVAT),
            fld("STRUKTURA", &PZBIOR::STRUKTURA), fld("RODZAJZAKUPU", &PZBIOR::RODZAJZAKUPU),
            fld("ODLICZENIAVAT", &PZBIOR::ODLICZENIAVAT),
        }};
        return l;
    }
};

// One rate row of a position that has no correction document yet (one document per position).
struct PPOJ {
    Short TRPTYP = 0; Long TRPNUMER = 0; Short TRPLP = 0; Short PEDLP = 0; Long TERMIN = 0; Long KNANUMER = 0;
    Long KNTNUMER = 0; Decimal NETTO; Decimal VAT; Decimal STAWKAPOD; Short FLAGAVAT = 0; Byte STRUKTURA = 0;
    Byte RODZAJZAKUPU = 0; Byte ODLICZENIAVAT = 0; std::string NRFAKTURY; Byte EXPONORM = 0; std::string NRSYSDOK;

    static const host::Layout<PPOJ>& layout() {
        using host::fld;
        static const host::Layout<PPOJ> l{{
            fld("TRPTYP", &PPOJ::TRPTYP), fld("TRPNUMER", &PPOJ::TRPNUMER), fld("TRPLP", &PPOJ::TRPLP),
            fld("PEDLP", &PPOJ::PEDLP), fld("TERMIN", &PPOJ::TERMIN), fld("KNANUMER", &PPOJ::KNANUMER),
            fld("KNTNUMER", &PPOJ::KNTNUMER), fld("NETTO", &PPOJ::NETTO, 15, 2), fld("VAT", &PPOJ::VAT, 15, 2),
            fld("STAWKAPOD", &PPOJ::STAWKAPOD, 5, 2), fld("FLAGAVAT", &PPOJ::FLAGAVAT),
            fld("STRUKTURA", &PPOJ::STRUKTURA), fld("RODZAJZAKUPU", &PPOJ::RODZAJZAKUPU),
            fld("ODLICZENIAVAT", &PPOJ::ODLICZENIAVAT), fld("NRFAKTURY", &PPOJ::NRFAKTURY, 50),
            fld("EXPONORM", &PPOJ::EXPONORM), fld("NRSYSDOK", &PPOJ::NRSYSDOK, 50),
        }};
        return l;
    }
};

// A correction document made in the current run (for the log lines).
struct DOKZD {
    Short GIDTYP = 0; Long GIDNUMER = 0; std::string SNRDOK;

    static const host::Layout<DOKZD>& layout() {
        using host::fld;
        static const host::Layout<DOKZD> l{{
            fld("GIDTYP", &DOKZD::GIDTYP), fld("GIDNUMER", &DOKZD::GIDNUMER), fld("SNRDOK", &DOKZD::SNRDOK, 50),
        }};
        return l;
    }
};

// A marked payment of the VAT register window: its identifier text of 60 characters carries the
// payment line's GID (TraPlat) in its first 12 bytes (gidToText / gidFromText); the second text
// keeps the order of marking.
struct PlatnoscZaznaczona {
    std::string ID;
    std::string LP;
};

}  // namespace vatzd
