#pragma once
// The VAT register: trade and customs document headers, their VAT lines and the lines split by declaration
// period.
// Each record struct is named as its table and holds the columns without their prefix; its
// table() gives the declaration (columns, keys, identity) from which DDL and binding follow.
#include <string>
#include <string_view>
#include <vector>

#include "host/db/sql.h"
#include "host/db/table.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

// The document kinds whose every line the purchase list's default deduction filter takes, whatever
// the line's deduction: the window's filter and the key rows' kept sums both read this list.
inline constexpr const char* TypyOdliczanychWCalosci = "2033,2041,2037,2045,2039,2047";

// Trade document header. Amounts: P the purchase side (input VAT), R the sales side (output VAT).
struct TraNag {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; Short TrNTyp = 0;
    Long TrNNumer = 0; Short TrNRok = 0; Byte TrNMiesiac = 0; std::string TrNSeria; Short TrNLp = 0;
    Short SpiTyp = 0; Long SpiNumer = 0; Short KntTyp = 0; Long KntFirma = 0; Long KntNumer = 0;
    Short KntLp = 0; Short KnATyp = 0; Long KnANumer = 0; Short KnPTyp = 0; Long KnPNumer = 0; Short KonTyp = 0;
    Long KonNumer = 0; Short ZwrTyp = 0; Long ZwrFirma = 0; Long ZwrNumer = 0; Short ZwrLp = 0;
    Short OpeTyp = 0; Long OpeFirma = 0; Long OpeNumer = 0; Short OpeLp = 0; Long Data2 = 0; Long Data3 = 0;
    Long DataOdb = 0; Long DataPO = 0; Long DataOdprawyPotwierdzenia = 0; Long Termin = 0; Byte Forma = 0;
    std::string Waluta; std::string Kraj; Short Stan = 0; Long Aktywny = 0; Byte Fiskalny = 0; Byte VatTyp = 0;
    std::string VatRejestr; Short VatRok = 0; Short VatMiesiac = 0; Short VatDzien = 0; Long VatNumer = 0;
    Byte VatKorekta = 0; Byte KorektaOdlicz = 0; Byte KorektaDanych = 0; Long RolnikRyczalt = 0; Byte MPP = 0;
    Byte MetodaKasowa = 0; Byte OCR = 0; Byte ExpoNorm = 0; Byte Zaksiegowano = 0; Byte NieKsiegowac = 0;
    std::string DokumentObcy; Long FrsID = 0; Long ADPNumer = 0; Decimal NettoP; Decimal NettoR; Decimal VatP;
    Decimal VatR; Long VatZDPeDNumer = 0; Short VatZDPeDLp = 0; std::string Opis;
    Long DataMag = 0; std::string Cecha; std::string NrKorekty; std::string FlagaNB; Short KndTyp = 0; Long KndNumer = 0;
    Long DeklaracjaVat7 = 0;
    static const host::db::TableDef<TraNag>& table();
};

// VAT line of a trade or customs document (joined to TraNag or SadNag on GIDTyp and GIDNumer).
struct TraVat {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; Decimal StawkaPod;
    Byte FlagaVat = 0; Decimal Zrodlowa; Byte Struktura = 0; Byte VatNalOd = 0; Byte RodzajZakupu = 0;
    Byte OdliczeniaVat = 0; Decimal NettoP; Decimal NettoR; Decimal VatP; Decimal VatR; Long KnANumer = 0;
    Byte KorektaDanych = 0; Byte ExpoNorm = 0; Short DeklRok = 0; Short DeklMiesiac = 0; Byte Rozliczac = 0;
    Byte RozliczacP = 0; Byte KatDatyOP = 0; Long DataOP = 0; Long DataPO = 0; Byte MetodaKasowa = 0;
    std::string FlagaNB; std::string Opis;
    static const host::db::TableDef<TraVat>& table();
};

// A VAT line's amounts split by the declaration period in which they are settled.
struct TraSVat {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; Short Lp = 0; Short DeklRok = 0;
    Short DeklMiesiac = 0; Byte RodzajZakupu = 0; Byte OdliczeniaVat = 0; Decimal NettoP; Decimal NettoR;
    Decimal VatP; Decimal VatR; Byte Rozliczac = 0; Byte RozliczacP = 0; Long DataPO = 0; Long DataOP = 0;
    Byte KatDatyOP = 0; Byte MetodaKasowa = 0;
    static const host::db::TableDef<TraSVat>& table();
};

// Customs document header (SAD and its internal documents); its VAT lines are TraVat rows of its type.
struct SadNag {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; Short SaNTyp = 0;
    Long SaNNumer = 0; Short SaNRok = 0; Short SaNMiesiac = 0; std::string SaNSeria; Short SaNLp = 0;
    std::string NumerSAD; Long DataZgloszenia = 0; Long DataWplywu = 0; Long DataPO = 0; Short Stan = 0;
    Long Aktywny = 0; Byte VatTyp = 0; std::string VatRejestr; Short VatRok = 0; Short VatMiesiac = 0;
    Short VatDzien = 0; Long VatNumer = 0; Short KNATyp = 0; Long KNANumer = 0; Short KntTyp = 0;
    Long KntNumer = 0; Short PdmTyp = 0; Long PdmNumer = 0; Long DstAdres = 0; Byte ExpoNorm = 0;
    Byte Zaksiegowano = 0; Byte NieKsiegowac = 0; Long FrsID = 0; Long ADPNumer = 0; Decimal NettoP;
    Decimal NettoR; Decimal VatP; Decimal VatR;
    static const host::db::TableDef<SadNag>& table();
};

// Names of the host's definitions; a VAT register definition has GIDTyp 576, its symbol in Nazwa
// and "1" (archived) or "0" at character 11 of Nazwa1.
struct Nazwy {
    Short GIDTyp = 0; Long GIDNumer = 0; std::string Nazwa; std::string Nazwa1;
    static const host::db::TableDef<Nazwy>& table();
};

// The sort keys of the register's documents (table KluczeRejestruVat, register_keys.cpp): the DDL
// a table the keys are made from adds (the key table itself, its indexes, and the triggers on
// `tabela` that keep the keys: "TraNag", "SadNag", "TraVat", "TraSVat", "KntAdresy", "Urzedy",
// "DokDefinicje"; the two header tables also fill the keys of the documents already there).
std::vector<std::string> kluczeRejestruVatDdl(std::string_view tabela);
// The register's totals per side, register and month (table SumyRejestruVat, register_totals.cpp),
// kept from the key table's document rows: its DDL, which the trade headers' key DDL adds.
std::vector<std::string> sumyRejestruVatDdl();
// While one lives, the key rows this thread inserts leave the totals to it: the totals' insert
// trigger skips them, and the writer adds their sums once it has written them (dodajHandlowe), the
// sums the trigger would have added a row at a time. A key row it replaces still leaves the
// totals row by row, as every deleted one does.
class SumyKluczyPiszacego : public host::db::ThreadHold<SumyKluczyPiszacego> {
public:
    // Adds the sums of the key rows of the trade documents after row `poWierszu` of TraNag (its
    // rowid) to their periods' totals. Throws DbError.
    static void dodajHandlowe(long long poWierszu);
};
// While one lives, the statements this thread's connection prepares have no triggers coded in
// them; every statement is prepared again after it comes and after it goes (SQLite expires them
// all), so a writer holds one across many statements. One inside another changes nothing.
class BezWyzwalaczy {
public:
    BezWyzwalaczy();
    ~BezWyzwalaczy();
    BezWyzwalaczy(const BezWyzwalaczy&) = delete;
    BezWyzwalaczy& operator=(const BezWyzwalaczy&) = delete;

private:
    sqlite3* db_;
    int bylo_ = 1;
};

// While one lives, the keys of the documents this thread writes (trade and customs headers, their
// VAT lines and splits) are left to it: the triggers that keep them for every other writer skip
// its writes, so that a writer of many documents makes each key row once, not again at every
// line. A writer that only adds trade documents makes their keys once they are whole, in the same
// transaction (dopiszHandlowe): the same rows the triggers would have made.
class KluczeRejestruWPartii : public host::db::ThreadHold<KluczeRejestruWPartii> {
public:
    // The keys of the trade documents after row `poWierszu` of TraNag (its rowid). Throws DbError.
    static void dopiszHandlowe(long long poWierszu);
    // The same rows for a batch of documents, written so that a statement that fails halfway
    // leaves its rows in the transaction: its writer then undoes the transaction whole. Throws
    // DbError.
    static void dopiszPartie(long long poWierszu);
};

// The trade documents' rows a writer inserts with the tables' insert counters held off
// (host::db::InsertsCountedByWriter), counted as those triggers count them: the tables' last rows
// taken where the writer begins, the rows after them counted before it commits.
class WstawioneDokumenty {
public:
    WstawioneDokumenty();  // Throws DbError.
    // Throws DbError.
    void policz() const;

private:
    long long naglowki_ = 0, linie_ = 0, rozbicia_ = 0;
};

template <class T>
host::db::TableDef<T> zKluczamiRejestru(host::db::TableDef<T> d) {
    for (auto& s : kluczeRejestruVatDdl(d.name)) d.extraDdl.push_back(std::move(s));
    return d;
}
