// The sort keys of the VAT register's documents (table KluczeRejestruVat): the values the register
// list sorts by that no column of a document header holds - the document number's text, the VAT
// dates, the name, full name and town of the contractor (or tax office) the list shows - one row
// per document (line 0), and for a trade data-correction document, whose contractor is that of
// each VAT line, one row per line with the line's contractor (its other values empty). Kept by
// triggers on every table the values come from, whoever writes it, so a list can walk an index in
// any of these orders, each table of documents (KRV_Tabela: 1 trade, 10 customs, as the list's
// union tells them) and each register side (KRV_VatTyp: 1 purchase, 2 sale) apart. Texts are
// compared by bytes, as the list orders them. KRV_Linie tells whether the document (the line, on
// a line's row) has a VAT line with its settlement split - the list shows only such documents -
// so that a walk of an order's index needs no look at the lines of every document it passes. The
// header's own columns the list sorts by (the issue and receipt dates as the document's register
// side shows them, the foreign document number, OCR, register and register number) are kept here
// too, on the document's row only: the headers have no index in those orders within a side, and
// each such order would otherwise sort every document of the side for one page. So are the sums of
// a document's lines (net, VAT, gross), exactly as the list sums them, and the highest date
// category of its lines, as the list shows it, and the highest trade kind of its lines (the list's
// column), kept by the lines' triggers; a data-correction document has none (its rows are per
// contractor of its lines, each with values of its own). The document's row keeps the header's
// register period (year and month) too: the register's totals per register and month are kept from
// the document rows of this table (register_totals.cpp), whoever writes them.
#include "host/db/schema/vatregister.h"

#include <algorithm>
#include <string>

#include "host/db/connection.h"
#include "host/db/kept_statement.h"
#include "host/db/sql.h"

#include <sqlite3.h>

namespace {

// Writes of this thread whose keys its writer makes itself (KluczeRejestruWPartii): the triggers
// of the documents and their lines skip them.
const bool funkcja = KluczeRejestruWPartii::registerFunction("KluczeRejestruWPartii");
// The condition of those triggers.
const char* const ZWyzwalaczy = "NOT KluczeRejestruWPartii()";
std::string zWyzwalaczy(const std::string& warunek = {}) {
    return warunek.empty() ? ZWyzwalaczy : std::string(ZWyzwalaczy) + " AND (" + warunek + ")";
}

const char* const Tabela =
    R"sql(CREATE TABLE IF NOT EXISTS HYK."KluczeRejestruVat" ("KRV_GIDTyp" INTEGER NOT NULL, "KRV_GIDNumer" INTEGER NOT NULL,
  "KRV_Lp" INTEGER NOT NULL, "KRV_Tabela" INTEGER NOT NULL, "KRV_VatTyp" INTEGER NOT NULL, "KRV_NumerDokumentu" TEXT, "KRV_DataPO" INTEGER, "KRV_DataVat" INTEGER,
  "KRV_Akronim" TEXT, "KRV_Nazwa" TEXT, "KRV_Miasto" TEXT, "KRV_KnANumer" INTEGER NOT NULL,
  "KRV_UrzTyp" INTEGER NOT NULL, "KRV_UrzNumer" INTEGER NOT NULL, "KRV_Linie" INTEGER,
  "KRV_DataWyst" INTEGER, "KRV_DataWplyw" INTEGER, "KRV_DokumentObcy" TEXT COLLATE PL, "KRV_OCR" INTEGER,
  "KRV_VatRejestr" TEXT COLLATE PL, "KRV_VatNumer" INTEGER, "KRV_SumNetto", "KRV_SumVat", "KRV_SumBrutto",
  "KRV_KatDatyOP", "KRV_ExpoNorm" INTEGER, "KRV_VatRok" INTEGER, "KRV_VatMiesiac" INTEGER, "KRV_SumNettoOdl", "KRV_SumVatOdl", PRIMARY KEY ("KRV_GIDTyp", "KRV_GIDNumer", "KRV_Lp")) WITHOUT ROWID)sql";

// A table made before the flag (the header's columns) gets it (the fills below compute them for
// the rows already there). Texts compare as the headers' own columns do.
const char* const NoweKolumny[] = {
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_Linie" INTEGER)sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_DataWyst" INTEGER)sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_DataWplyw" INTEGER)sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_DokumentObcy" TEXT COLLATE PL)sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_OCR" INTEGER)sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_VatRejestr" TEXT COLLATE PL)sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_VatNumer" INTEGER)sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_SumNetto")sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_SumVat")sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_SumBrutto")sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_KatDatyOP" INTEGER)sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_ExpoNorm" INTEGER)sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_VatRok" INTEGER)sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_VatMiesiac" INTEGER)sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_SumNettoOdl")sql",
    R"sql(ALTER TABLE HYK."KluczeRejestruVat" ADD COLUMN "KRV_SumVatOdl")sql",
};

// The orders of the header's own columns: each an index of its own, ascending and descending, as
// the orders of the other keys below.
const char* const KluczeNaglowka[] = {"DataWyst", "DataWplyw", "DokumentObcy", "OCR", "VatRejestr", "VatNumer",
                                      "SumNetto", "SumVat", "SumBrutto", "KatDatyOP"};

// Each order's index carries the flag, so that a walk reads it without the row.
const char* const Indeksy[] = {
    R"sql(DROP INDEX IF EXISTS HYK."KRV_KeyNumerDokumentu")sql",
    R"sql(DROP INDEX IF EXISTS HYK."KRV_KeyDataPO")sql",
    R"sql(DROP INDEX IF EXISTS HYK."KRV_KeyDataVat")sql",
    R"sql(DROP INDEX IF EXISTS HYK."KRV_KeyAkronim")sql",
    R"sql(DROP INDEX IF EXISTS HYK."KRV_KeyNazwa")sql",
    R"sql(DROP INDEX IF EXISTS HYK."KRV_KeyMiasto")sql",
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_WgNumeruDokumentu" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp", "KRV_NumerDokumentu", "KRV_GIDTyp", "KRV_GIDNumer", "KRV_Linie"))sql",
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_WgDatyPO" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp", "KRV_DataPO", "KRV_GIDTyp", "KRV_GIDNumer", "KRV_Linie"))sql",
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_WgDatyVat" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp", "KRV_DataVat", "KRV_GIDTyp", "KRV_GIDNumer", "KRV_Linie"))sql",
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_WgAkronimu" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp", "KRV_Akronim", "KRV_GIDTyp", "KRV_GIDNumer", "KRV_Linie"))sql",
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_WgNazwy" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp", "KRV_Nazwa", "KRV_GIDTyp", "KRV_GIDNumer", "KRV_Linie"))sql",
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_WgMiasta" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp", "KRV_Miasto", "KRV_GIDTyp", "KRV_GIDNumer", "KRV_Linie"))sql",
    // A descending sort keeps its document keys ascending: its walk needs the order's column
    // descending before them, which an index of one direction cannot give without sorting every
    // document of a value (a town, a day) first. Only the documents the list shows (the walk's
    // own condition), so that no other read takes them for the ascending order's.
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_WgNumeruDokumentuMalejaco" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp", "KRV_NumerDokumentu" DESC, "KRV_GIDTyp", "KRV_GIDNumer", "KRV_Linie") WHERE "KRV_Linie" = 1)sql",
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_WgDatyPOMalejaco" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp", "KRV_DataPO" DESC, "KRV_GIDTyp", "KRV_GIDNumer", "KRV_Linie") WHERE "KRV_Linie" = 1)sql",
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_WgDatyVatMalejaco" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp", "KRV_DataVat" DESC, "KRV_GIDTyp", "KRV_GIDNumer", "KRV_Linie") WHERE "KRV_Linie" = 1)sql",
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_WgAkronimuMalejaco" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp", "KRV_Akronim" DESC, "KRV_GIDTyp", "KRV_GIDNumer", "KRV_Linie") WHERE "KRV_Linie" = 1)sql",
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_WgNazwyMalejaco" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp", "KRV_Nazwa" DESC, "KRV_GIDTyp", "KRV_GIDNumer", "KRV_Linie") WHERE "KRV_Linie" = 1)sql",
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_WgMiastaMalejaco" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp", "KRV_Miasto" DESC, "KRV_GIDTyp", "KRV_GIDNumer", "KRV_Linie") WHERE "KRV_Linie" = 1)sql",
    // The documents with lines whose sums are not one value (the data corrections): each page of
    // an order by a sum reads them all.
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_BezJednejSumy" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp") WHERE "KRV_Lp" = 0 AND "KRV_Linie" = 1 AND "KRV_SumNetto" IS NULL)sql",
    // ... and those whose rows have no one date category (the corrections).
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_BezJednejKategorii" ON "KluczeRejestruVat" ("KRV_Tabela", "KRV_VatTyp") WHERE "KRV_Lp" = 0 AND "KRV_Linie" = 1 AND "KRV_KatDatyOP" IS NULL)sql",
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_KeyAdres" ON "KluczeRejestruVat" ("KRV_KnANumer"))sql",
    R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_KeyUrzad" ON "KluczeRejestruVat" ("KRV_UrzNumer", "KRV_UrzTyp") WHERE "KRV_UrzNumer" <> 0)sql",
};

const char* const Kolumny =
    "(KRV_GIDTyp, KRV_GIDNumer, KRV_Lp, KRV_Tabela, KRV_VatTyp, KRV_NumerDokumentu, KRV_DataPO, KRV_DataVat, KRV_Akronim, KRV_Nazwa, "
    "KRV_Miasto, KRV_KnANumer, KRV_UrzTyp, KRV_UrzNumer, KRV_Linie, KRV_DataWyst, KRV_DataWplyw, KRV_DokumentObcy, KRV_OCR, "
    "KRV_VatRejestr, KRV_VatNumer, KRV_SumNetto, KRV_SumVat, KRV_SumBrutto, KRV_KatDatyOP, KRV_ExpoNorm, KRV_SumNettoOdl, KRV_SumVatOdl, KRV_VatRok, KRV_VatMiesiac)";

// The index of the order of key column `k` (KRV_`k`), ascending or, for the documents the list
// shows, descending.
std::string indeksKlucza(const std::string& k, bool malejaco) {
    return "CREATE INDEX IF NOT EXISTS HYK.\"KRV_Wg" + k + (malejaco ? "Malejaco" : "") +
           "\" ON \"KluczeRejestruVat\" (\"KRV_Tabela\", \"KRV_VatTyp\", \"KRV_" + k + "\"" + (malejaco ? " DESC" : "") +
           ", \"KRV_GIDTyp\", \"KRV_GIDNumer\", \"KRV_Linie\")" + (malejaco ? " WHERE \"KRV_Linie\" = 1" : "");
}

// Whether document `typ`/`numer` has a VAT line with its settlement split (line `lp` only, unless
// `lp` is 0): the flag KRV_Linie of its key row.
std::string linie(const std::string& typ, const std::string& numer, const std::string& lp, const std::string& h) {
    return "EXISTS (SELECT 1 FROM " + h + "TraVat lv JOIN " + h + "TraSVat ls ON ls.TSV_GIDTyp = lv.TRV_GIDTyp AND"
           " ls.TSV_GIDNumer = lv.TRV_GIDNumer AND ls.TSV_GIDLp = lv.TRV_GIDLp WHERE lv.TRV_GIDTyp = " + typ +
           " AND lv.TRV_GIDNumer = " + numer + " AND (" + lp + " = 0 OR lv.TRV_GIDLp = " + lp + "))";
}

// The aggregates of the sums below over lines `lv` (TraVat) joined with their splits `ls`
// (TraSVat), named sn, sv, sb, sk, se, so, svo: one document's lines or, grouped, each document's.
std::string agregatySum() {
    const std::string odl = std::string("lv.TRV_GIDTyp IN (") + TypyOdliczanychWCalosci + ") OR ls.TSV_OdliczeniaVAT IN (1,2,3)";
    auto zOdl = [&](const char* kwota) { return "CASE WHEN " + odl + " THEN ls." + kwota + " ELSE 0 END"; };
    return "sum_or_null(ls.TSV_NettoP, ls.TSV_NettoR) sn, sum_or_null(ls.TSV_VatP, ls.TSV_VatR) sv,"
           " sum_or_null(ls.TSV_NettoP, ls.TSV_NettoR, ls.TSV_VatP, ls.TSV_VatR) sb, max(ls.TSV_KatDatyOP) sk, max(lv.TRV_ExpoNorm) se,"
           " sum_or_null(" + zOdl("TSV_NettoP") + ", " + zOdl("TSV_NettoR") + ") so, sum_or_null(" + zOdl("TSV_VatP") + ", " +
           zOdl("TSV_VatR") + ") svo";
}
// The sums of a row `l` of those aggregates as the key keeps them: the three sums and the
// deduction filter's all or none.
std::string sumaKlucza(const std::string& l, const char* suma) {
    const std::string s = suma;
    if (s == "sk" || s == "se") return l + s;
    return "CASE WHEN " + l + "sn IS NOT NULL AND " + l + "sv IS NOT NULL AND " + l + "sb IS NOT NULL THEN " + l + s + " END";
}
const char* const Sumy[] = {"sn", "sv", "sb", "sk", "se", "so", "svo"};
// The net, VAT and gross sums of the lines of document `typ`/`numer` (with their splits) as the
// list sums them for its order (SUM(p) + SUM(r), exact), all three or none: none where the list's
// sum is NULL or fails (an amount that is no number), so that such a document takes the place
// the list's own sums give it and a write of a damaged amount is never refused for its key; with
// them the highest date category and trade kind of those lines, and the net and VAT sums of the
// lines the purchase list's default deduction filter takes (deductions 1-3, or a document of a
// kind that keeps every line; the register's totals of that filter), none with the others.
std::string sumy(const std::string& typ, const std::string& numer, const std::string& h) {
    std::string out = "SELECT ";
    for (const char* suma : Sumy) out += std::string(suma == Sumy[0] ? "" : ", ") + sumaKlucza({}, suma) + " " + suma;
    return out + " FROM (SELECT " + agregatySum() + " FROM " + h + "TraVat lv JOIN " + h +
           "TraSVat ls ON ls.TSV_GIDTyp = lv.TRV_GIDTyp AND ls.TSV_GIDNumer = lv.TRV_GIDNumer AND ls.TSV_GIDLp ="
           " lv.TRV_GIDLp WHERE lv.TRV_GIDTyp = " + typ + " AND lv.TRV_GIDNumer = " + numer + ")";
}
// The documents of header table `tabela` (alias `a`, prefix `p`) that `warunek` names, with their
// lines' aggregates, one row each (gt, gn its key): read in one pass over those documents' lines
// instead of a look-up per sum and document, the documents first (the join's order held: a
// database without statistics would read every split; grouped by the lines' key, so that no index
// of the headers is walked whole for its order). A document without lines has no row here.
std::string sumyDokumentow(const std::string& tabela, const std::string& a, const std::string& p,
                           const std::string& warunek, const std::string& h) {
    const std::string typ = a + "." + p + "_GIDTyp", numer = a + "." + p + "_GIDNumer";
    return "(SELECT lv.TRV_GIDTyp gt, lv.TRV_GIDNumer gn, " + agregatySum() + " FROM " + h + tabela + " " + a + " CROSS JOIN " + h +
           "TraVat lv ON lv.TRV_GIDTyp = " + typ + " AND lv.TRV_GIDNumer = " + numer + " CROSS JOIN " + h +
           "TraSVat ls ON ls.TSV_GIDTyp = lv.TRV_GIDTyp AND ls.TSV_GIDNumer = lv.TRV_GIDNumer AND ls.TSV_GIDLp ="
           " lv.TRV_GIDLp WHERE " + warunek + " GROUP BY lv.TRV_GIDTyp, lv.TRV_GIDNumer) l";
}
// The flag and the sums of a key row from that row `l` (no sums when `bez`): whether it has a
// line with its split, and the sums in the order the row's columns name them.
std::string linieKlucza() { return "l.gt IS NOT NULL"; }
std::string sumyKlucza(const std::string& bez = "0") {
    std::string out;
    for (const char* suma : Sumy) out += ", CASE WHEN " + bez + " THEN NULL ELSE " + sumaKlucza("l.", suma) + " END";
    return out;
}
// The three contractor texts of an address `a` (missing: empty), or of an office `u`.
std::string kontrahent(const char* a) {
    const std::string p = a;
    return "ifnull(" + p + ".KnA_Akronim, ''), ifnull(" + p + ".KnA_Nazwa1 || ' ' || " + p + ".KnA_Nazwa2 || ' ' || " + p +
           ".KnA_Nazwa3, ''), ifnull(" + p + ".KnA_Miasto, '')";
}

// The key rows of the trade documents that `warunek` names (over TraNag t): the document's row,
// and one row per VAT line of a data-correction document.
// Into the table that `wstaw` names ("INSERT ... INTO t"), the key table's columns in their order.
std::string kluczeHandlowychDo(const std::string& wstaw, const std::string& warunek, const std::string& h) {
    const std::string korekta = "t.TRN_GIDTyp <> 3376 AND t.TRN_KorektaDanych <> 0";
    return wstaw + " " + std::string(Kolumny) +
           " SELECT t.TRN_GIDTyp, t.TRN_GIDNumer, 0, 1, t.TRN_VatTyp, NumerDokumentu(t.TRN_GIDTyp, t.TRN_SpiTyp, t.TRN_TrNTyp, t.TRN_TrNNumer,"
           " t.TRN_TrNRok, t.TRN_TrNSeria, t.TRN_TrNMiesiac), t.TRN_DataPO, CASE WHEN t.TRN_GIDTyp = 2041 AND t.TRN_DataOdb <> 0"
           " THEN t.TRN_DataOdb ELSE datediff('d', '18001228', ymd(t.TRN_VatRok, t.TRN_VatMiesiac, t.TRN_VatDzien)) END,"
           " CASE WHEN t.TRN_GIDTyp = 3376 THEN ifnull(u.URZ_Akronim, '') WHEN t.TRN_KorektaDanych = 0 THEN ifnull(a.KnA_Akronim, '') END,"
           " CASE WHEN t.TRN_GIDTyp = 3376 THEN ifnull(u.URZ_Nazwa || ' ' || u.URZ_Nazwa1, '') WHEN t.TRN_KorektaDanych = 0 THEN"
           " ifnull(a.KnA_Nazwa1 || ' ' || a.KnA_Nazwa2 || ' ' || a.KnA_Nazwa3, '') END,"
           " CASE WHEN t.TRN_GIDTyp = 3376 THEN ifnull(u.URZ_Miasto, '') WHEN t.TRN_KorektaDanych = 0 THEN ifnull(a.KnA_Miasto, '') END,"
           " CASE WHEN t.TRN_GIDTyp = 3376 OR t.TRN_KorektaDanych <> 0 THEN -1 ELSE t.TRN_KnANumer END,"
           " CASE WHEN t.TRN_GIDTyp = 3376 THEN t.TRN_KnPTyp ELSE 0 END, CASE WHEN t.TRN_GIDTyp = 3376 THEN t.TRN_KnPNumer ELSE 0 END, " +
           linieKlucza() +
           // The dates as the list of the document's side shows them.
           ", CASE WHEN t.TRN_VatTyp = 2 AND t.TRN_ExpoNorm IN (2,3,4,5,14,15,23) AND t.TRN_GIDTyp = 2037 THEN"
           " t.TRN_DataOdprawyPotwierdzenia ELSE t.TRN_Data2 END, CASE WHEN t.TRN_VatTyp = 2 THEN t.TRN_Data3 ELSE"
           " datediff('d', '18001228', ymd(t.TRN_VatRok, t.TRN_VatMiesiac, t.TRN_VatDzien)) END, t.TRN_DokumentObcy, t.TRN_OCR,"
           " t.TRN_VatRejestr, t.TRN_VatNumer" + sumyKlucza(korekta) + ", t.TRN_VatRok, t.TRN_VatMiesiac FROM " + h + "TraNag t LEFT JOIN " +
           sumyDokumentow("TraNag", "t", "TRN", warunek, h) + " ON l.gt = t.TRN_GIDTyp AND l.gn = t.TRN_GIDNumer LEFT JOIN " + h + "KntAdresy a ON a.KnA_GIDNumer = t.TRN_KnANumer LEFT JOIN " + h + "Urzedy u ON"
           " u.URZ_GIDTyp = t.TRN_KnPTyp AND u.URZ_GIDNumer = t.TRN_KnPNumer WHERE " + warunek +
           " UNION ALL SELECT v.TRV_GIDTyp, v.TRV_GIDNumer, v.TRV_GIDLp, 1, t.TRN_VatTyp, NULL, NULL, NULL, " + kontrahent("a") +
           ", v.TRV_KnANumer, 0, 0, " + linie("v.TRV_GIDTyp", "v.TRV_GIDNumer", "v.TRV_GIDLp", h) +
           ", NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM " + h + "TraNag t JOIN " + h + "TraVat v ON v.TRV_GIDTyp = t.TRN_GIDTyp AND"
           " v.TRV_GIDNumer = t.TRN_GIDNumer LEFT JOIN " + h + "KntAdresy a ON a.KnA_GIDNumer = v.TRV_KnANumer WHERE " + korekta + " AND (" + warunek + ")";
}

std::string kluczeHandlowych(const std::string& warunek, const std::string& h) {
    return kluczeHandlowychDo("INSERT OR REPLACE INTO " + h + "KluczeRejestruVat", warunek, h);
}

// The key row of the customs documents that `warunek` names (over SadNag s).
std::string kluczeCelnych(const std::string& warunek, const std::string& h) {
    return "INSERT OR REPLACE INTO " + h + "KluczeRejestruVat " + std::string(Kolumny) +
           " SELECT s.SAN_GIDTyp, s.SAN_GIDNumer, 0, 10, s.SAN_VatTyp, NumerDokumentu(s.SAN_GIDTyp, 0, s.SAN_SaNTyp, s.SAN_SaNNumer, s.SAN_SaNRok,"
           " s.SAN_SaNSeria, s.SAN_SaNMiesiac), s.SAN_DataPO, datediff('d', '18001228', ymd(s.SAN_VatRok, s.SAN_VatMiesiac,"
           " s.SAN_VatDzien)), CASE WHEN s.SAN_GIDTyp = 3376 THEN ifnull(u.URZ_Akronim, '') ELSE ifnull(a.KnA_Akronim, '') END,"
           " CASE WHEN s.SAN_GIDTyp = 3376 THEN ifnull(u.URZ_Nazwa || ' ' || u.URZ_Nazwa1, '') ELSE"
           " ifnull(a.KnA_Nazwa1 || ' ' || a.KnA_Nazwa2 || ' ' || a.KnA_Nazwa3, '') END,"
           " CASE WHEN s.SAN_GIDTyp = 3376 THEN ifnull(u.URZ_Miasto, '') ELSE ifnull(a.KnA_Miasto, '') END,"
           " CASE WHEN s.SAN_GIDTyp = 3376 THEN -1 ELSE s.SAN_KNANumer END, CASE WHEN s.SAN_GIDTyp = 3376 THEN s.SAN_PdmTyp"
           " ELSE 0 END, CASE WHEN s.SAN_GIDTyp = 3376 THEN s.SAN_PdmNumer ELSE 0 END, " +
           linieKlucza() +
           ", CASE WHEN s.SAN_VatTyp <> 2 AND s.SAN_GIDTyp = 3376 THEN s.SAN_DataZgloszenia ELSE s.SAN_DataWplywu END,"
           " CASE WHEN s.SAN_VatTyp = 2 THEN s.SAN_DataZgloszenia ELSE s.SAN_DataWplywu END, s.SAN_NumerSAD, 0,"
           " s.SAN_VatRejestr, s.SAN_VatNumer" + sumyKlucza() + ", s.SAN_VatRok, s.SAN_VatMiesiac FROM " + h + "SadNag s LEFT JOIN " +
           sumyDokumentow("SadNag", "s", "SAN", warunek, h) + " ON l.gt = s.SAN_GIDTyp AND l.gn = s.SAN_GIDNumer LEFT JOIN " + h +
           "KntAdresy a ON a.KnA_GIDNumer = s.SAN_KNANumer LEFT JOIN " + h + "Urzedy u ON u.URZ_GIDTyp = s.SAN_PdmTyp AND u.URZ_GIDNumer = s.SAN_PdmNumer"
           " WHERE " + warunek;
}

std::string usun(const std::string& typ, const std::string& numer) {
    return "DELETE FROM KluczeRejestruVat WHERE KRV_GIDTyp = " + typ + " AND KRV_GIDNumer = " + numer + ";";
}

std::string wyzwalacz(const std::string& nazwa, const std::string& kiedy, const std::string& tabela,
                      const std::string& cialo, const std::string& warunek = {}) {
    // Made again on each upgrade: a database keeps a trigger of an older body otherwise.
    return "DROP TRIGGER IF EXISTS HYK.\"" + nazwa + "\";\nCREATE TRIGGER HYK.\"" + nazwa + "\" " + kiedy + " ON \"" + tabela + "\"" +
           (warunek.empty() ? "" : " WHEN " + warunek) + "\nBEGIN\n  " + cialo + "\nEND";
}

// The contractor texts of every key row whose value comes from address (office) `numer`: its
// texts, or empty ones when it is gone.
std::string adresy(const std::string& numer, const std::string& wartosci) {
    return "UPDATE KluczeRejestruVat SET (KRV_Akronim, KRV_Nazwa, KRV_Miasto) = (" + wartosci +
           ") WHERE KRV_KnANumer = " + numer + ";";
}
std::string urzedy(const std::string& typ, const std::string& numer, const std::string& wartosci) {
    return "UPDATE KluczeRejestruVat SET (KRV_Akronim, KRV_Nazwa, KRV_Miasto) = (" + wartosci +
           ") WHERE KRV_UrzNumer = " + numer + " AND KRV_UrzTyp = " + typ + ";";
}

// The fill of the keys of a header table's documents already there, and its triggers: a
// document's keys are made with it, again when a column they are made of changes, and go with it.
void naglowekKlucza(std::vector<std::string>& d, const std::string& t, const std::string& p, const std::string& a,
              std::string (*klucze)(const std::string&, const std::string&), const char* kolumny) {
    const std::string typ = a + "." + p + "_GIDTyp", numer = a + "." + p + "_GIDNumer";
    const std::string tenSam = numer + " = new." + p + "_GIDNumer";
    d.push_back(klucze("NOT EXISTS (SELECT 1 FROM HYK.KluczeRejestruVat k WHERE k.KRV_GIDTyp = " + typ +
                           " AND k.KRV_GIDNumer = " + numer + ")",
                       "HYK."));
    // Keys made before the header's columns were kept: made again (the register number and period
    // are never empty on a document's row made since).
    d.push_back(klucze("EXISTS (SELECT 1 FROM HYK.KluczeRejestruVat k WHERE k.KRV_GIDTyp = " + typ + " AND k.KRV_GIDNumer = " +
                           numer + " AND k.KRV_Lp = 0 AND (k.KRV_VatNumer IS NULL OR k.KRV_VatRok IS NULL))",
                       "HYK."));
    d.push_back(wyzwalacz("KRV_" + t + "Dodaj", "AFTER INSERT", t, klucze(tenSam, {}) + ";", zWyzwalaczy()));
    d.push_back(wyzwalacz("KRV_" + t + "Zmien", std::string("AFTER UPDATE OF ") + kolumny, t,
                          usun("old." + p + "_GIDTyp", "old." + p + "_GIDNumer") + "\n  " + klucze(tenSam, {}) + ";",
                          zWyzwalaczy()));
    d.push_back(wyzwalacz("KRV_" + t + "Usun", "AFTER DELETE", t, usun("old." + p + "_GIDTyp", "old." + p + "_GIDNumer"),
                          zWyzwalaczy()));
}

// The triggers that keep the flag of the keys of the document of a line (split) of `tabela`
// (prefix `p`) current when the line comes, goes or moves.
void flagaLinii(std::vector<std::string>& d, const std::string& t, const std::string& p) {
    auto odnow = [&](const char* wiersz) {
        const std::string w = wiersz, typ = w + "." + p + "_GIDTyp", numer = w + "." + p + "_GIDNumer";
        // Only a flag that changes is written: each write moves the row in every order's index.
        const std::string flaga = linie(typ, numer, "KRV_Lp", {});
        return "UPDATE KluczeRejestruVat SET KRV_Linie = " + flaga + " WHERE KRV_GIDTyp = " + typ + " AND KRV_GIDNumer = " +
               numer + " AND KRV_Linie IS NOT (" + flaga + ");";
    };
    d.push_back(wyzwalacz("KRV_" + t + "LinieDodaj", "AFTER INSERT", t, odnow("new"), zWyzwalaczy()));
    d.push_back(wyzwalacz("KRV_" + t + "LinieZmien", "AFTER UPDATE OF " + p + "_GIDTyp, " + p + "_GIDNumer, " + p + "_GIDLp", t,
                          odnow("old") + "\n  " + odnow("new"), zWyzwalaczy()));
    d.push_back(wyzwalacz("KRV_" + t + "LinieUsun", "AFTER DELETE", t, odnow("old"), zWyzwalaczy()));
}

// The triggers that keep the sums of the document of a line (split) of `tabela` current when the
// line comes, goes, moves or (a split) changes its amounts; a data-correction document keeps none.
// Only sums that change are written.
void sumyLinii(std::vector<std::string>& d, const std::string& t, const std::string& p, const std::string& kwoty) {
    auto odnow = [&](const char* wiersz) {
        const std::string w = wiersz, typ = w + "." + p + "_GIDTyp", numer = w + "." + p + "_GIDNumer";
        const std::string nowe = "(" + sumy(typ, numer, {}) + ")";
        return "UPDATE KluczeRejestruVat SET (KRV_SumNetto, KRV_SumVat, KRV_SumBrutto, KRV_KatDatyOP, KRV_ExpoNorm, KRV_SumNettoOdl, KRV_SumVatOdl) = " + nowe + " WHERE KRV_GIDTyp = " +
               typ + " AND KRV_GIDNumer = " + numer + " AND KRV_Lp = 0 AND NOT (KRV_Tabela = 1 AND EXISTS (SELECT 1 FROM"
               " TraNag WHERE TRN_GIDNumer = " + numer + " AND TRN_GIDTyp = " + typ + " AND TRN_GIDTyp <> 3376 AND"
               " TRN_KorektaDanych <> 0)) AND (KRV_SumNetto, KRV_SumVat, KRV_SumBrutto, KRV_KatDatyOP, KRV_ExpoNorm, KRV_SumNettoOdl, KRV_SumVatOdl) IS NOT " + nowe + ";";
    };
    d.push_back(wyzwalacz("KRV_" + t + "SumyDodaj", "AFTER INSERT", t, odnow("new"), zWyzwalaczy()));
    d.push_back(wyzwalacz("KRV_" + t + "SumyZmien", "AFTER UPDATE OF " + p + "_GIDTyp, " + p + "_GIDNumer, " + p + "_GIDLp" + kwoty, t,
                          odnow("old") + "\n  " + odnow("new"), zWyzwalaczy()));
    d.push_back(wyzwalacz("KRV_" + t + "SumyUsun", "AFTER DELETE", t, odnow("old"), zWyzwalaczy()));
}

// Keys made before the sums (the date category, the trade kind, the deduction filter's sums) were
// kept: a document with lines and none gets them, unless it is a data correction.
std::string sumyDoUzupelnienia() {
    return "UPDATE HYK.KluczeRejestruVat SET (KRV_SumNetto, KRV_SumVat, KRV_SumBrutto, KRV_KatDatyOP, KRV_ExpoNorm, KRV_SumNettoOdl, KRV_SumVatOdl) = (" +
           sumy("KRV_GIDTyp", "KRV_GIDNumer", "HYK.") + ") WHERE KRV_Lp = 0 AND KRV_Linie = 1 AND (KRV_SumNetto IS"
           " NULL OR KRV_KatDatyOP IS NULL OR KRV_ExpoNorm IS NULL OR KRV_SumNetto IS NOT NULL AND KRV_SumNettoOdl IS NULL) AND NOT (KRV_Tabela = 1 AND EXISTS (SELECT 1 FROM HYK.TraNag WHERE TRN_GIDNumer = KRV_GIDNumer AND"
           " TRN_GIDTyp = KRV_GIDTyp AND TRN_GIDTyp <> 3376 AND TRN_KorektaDanych <> 0))";
}

}  // namespace

void KluczeRejestruWPartii::dopiszHandlowe(long long poWierszu) {
    // In slices of documents: the statement keeps in memory (the import's temporary store) a copy
    // of each page it is first to change, a page of each of some twenty indexes a document in a
    // large register (at 10^5 documents, 500 a slice took 40 MB, 100 some 17 MB, 25 about 6 MB at
    // no cost in time: that memory serves the page cache better). A plain insert of these new rows
    // keeps that copy as well: the totals' trigger may abort the statement (its update of a
    // month's row), so SQLite must be able to undo the statement alone.
    constexpr long long Plaster = 25;
    static const std::string sql = kluczeHandlowych("t.rowid > ?1 AND t.rowid <= ?2", "HYK.");
    long long ostatni = 0;
    {
        host::db::KeptStatement st("SELECT coalesce(max(rowid), 0) FROM HYK.TraNag");
        if (st->step()) ostatni = host::valueInt(st->column(0));
    }
    host::db::KeptStatement st(sql);
    {
        // The totals' trigger would add each key row to its period's total, an upsert a row: the
        // rows' sums go in once the rows are written, a period at a time.
        SumyKluczyPiszacego sumy;
        for (long long od = poWierszu; od < ostatni; od += Plaster) {
            st->bind(1, std::int64_t(od));
            st->bind(2, std::int64_t(std::min(od + Plaster, ostatni)));
            while (st->step()) {
            }
            st->reset();
        }
    }
    SumyKluczyPiszacego::dodajHandlowe(poWierszu);
}

BezWyzwalaczy::BezWyzwalaczy() : db_(host::db::connection()) {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, -1, &bylo_);
    if (bylo_) sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
}
BezWyzwalaczy::~BezWyzwalaczy() {
    if (bylo_) sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, nullptr);
}

void KluczeRejestruWPartii::dopiszPartie(long long poWierszu) {
    // A statement that may stop halfway (a function's error, a constraint) keeps a copy of each
    // page it is first to change, so that SQLite can undo it alone: the key rows' insert changes
    // a page of each of some thirty indexes a document, so that copy is most of its cost and
    // grows with the statement. Its only such parts are the key's functions and the totals'
    // insert trigger (which this writer skips, SumyKluczyPiszacego): the rows are made into a
    // temporary table of their own first, a slice of documents at a time (its pages are new, no
    // copy is kept), and moved from there with the triggers left out and a refusal stopping the
    // statement where it is, which needs no copy: the batch's writer undoes its whole transaction
    // then (the import writes the batch again record by record).
    constexpr long long Plaster = 1000;
    static const std::string tabela = "temp.KluczePartiiRejestruVat";
    static const std::string wstaw = kluczeHandlowychDo("INSERT INTO " + tabela, "t.rowid > ?1 AND t.rowid <= ?2", "HYK.");
    long long ostatni = 0;
    {
        host::db::KeptStatement st("SELECT coalesce(max(rowid), 0) FROM HYK.TraNag");
        if (st->step()) ostatni = host::valueInt(st->column(0));
    }
    if (ostatni <= poWierszu) return SumyKluczyPiszacego::dodajHandlowe(poWierszu);
    {
        SumyKluczyPiszacego sumy;
        BezWyzwalaczy bez;
        // No types: the values go to the key table as the key statement made them.
        host::db::execRaw("CREATE TEMP TABLE IF NOT EXISTS " + tabela + " " + Kolumny);
        host::db::execRaw("DELETE FROM " + tabela);
        host::db::KeptStatement st(wstaw);
        host::db::KeptStatement przenies("INSERT OR FAIL INTO HYK.KluczeRejestruVat " + std::string(Kolumny) +
                                         " SELECT * FROM " + tabela + " ORDER BY rowid");
        host::db::KeptStatement oproznij("DELETE FROM " + tabela);
        for (long long od = poWierszu; od < ostatni; od += Plaster) {
            st->bind(1, std::int64_t(od));
            st->bind(2, std::int64_t(std::min(od + Plaster, ostatni)));
            while (st->step()) {
            }
            st->reset();
            while (przenies->step()) {
            }
            przenies->reset();
            while (oproznij->step()) {
            }
            oproznij->reset();
        }
    }
    SumyKluczyPiszacego::dodajHandlowe(poWierszu);
}

std::vector<std::string> kluczeRejestruVatDdl(std::string_view tabela) {
    std::vector<std::string> d{Tabela};
    for (const char* s : NoweKolumny) d.emplace_back(s);
    for (const char* s : Indeksy) d.emplace_back(s);
    for (const char* k : KluczeNaglowka)
        for (bool malejaco : {false, true}) d.push_back(indeksKlucza(k, malejaco));
    const std::string t(tabela);
    if (t == "TraVat" || t == "TraSVat") {
        flagaLinii(d, t, t == "TraVat" ? "TRV" : "TSV");
        sumyLinii(d, t, t == "TraVat" ? "TRV" : "TSV",
                  t == "TraVat" ? ", TRV_ExpoNorm" : ", TSV_NettoP, TSV_NettoR, TSV_VatP, TSV_VatR, TSV_KatDatyOP, TSV_OdliczeniaVAT");
        if (t == "TraSVat") {
            d.push_back("UPDATE HYK.KluczeRejestruVat SET KRV_Linie = " +
                        linie("KRV_GIDTyp", "KRV_GIDNumer", "KRV_Lp", "HYK.") + " WHERE KRV_Linie IS NULL");
            d.push_back(sumyDoUzupelnienia());
        }
    }
    // A document's keys follow every column they are made of; a new table's keys are filled for
    // the documents already there.
    if (t == "TraNag") {
        naglowekKlucza(d, t, "TRN", "t", kluczeHandlowych,
                 "TRN_GIDTyp, TRN_GIDNumer, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer, TRN_TrNRok, TRN_TrNSeria, TRN_TrNMiesiac,"
                 " TRN_DataPO, TRN_DataOdb, TRN_VatRok, TRN_VatMiesiac, TRN_VatDzien, TRN_KnANumer, TRN_KnPTyp, TRN_KnPNumer,"
                 " TRN_KorektaDanych, TRN_VatTyp, TRN_Data2, TRN_Data3, TRN_ExpoNorm, TRN_DataOdprawyPotwierdzenia,"
                 " TRN_DokumentObcy, TRN_OCR, TRN_VatRejestr, TRN_VatNumer");
        // The totals are made from the sums: those a row lacks first, whichever table's statements
        // run first.
        d.push_back(sumyDoUzupelnienia());
        for (auto& s : sumyRejestruVatDdl()) d.push_back(std::move(s));
    } else if (t == "SadNag") {
        naglowekKlucza(d, t, "SAN", "s", kluczeCelnych,
                 "SAN_GIDTyp, SAN_GIDNumer, SAN_SaNTyp, SAN_SaNNumer, SAN_SaNRok, SAN_SaNSeria, SAN_SaNMiesiac, SAN_DataPO,"
                 " SAN_VatRok, SAN_VatMiesiac, SAN_VatDzien, SAN_KNANumer, SAN_PdmTyp, SAN_PdmNumer, SAN_VatTyp,"
                 " SAN_DataWplywu, SAN_DataZgloszenia, SAN_NumerSAD, SAN_VatRejestr, SAN_VatNumer");
    } else if (t == "TraVat") {
        // Only a data-correction document keeps keys per line: its whole set again.
        const std::string korekta = "EXISTS (SELECT 1 FROM TraNag WHERE TRN_GIDNumer = %.TRV_GIDNumer AND TRN_GIDTyp ="
                                    " %.TRV_GIDTyp AND TRN_GIDTyp <> 3376 AND TRN_KorektaDanych <> 0)";
        auto dla = [&](const char* wiersz) {
            std::string k = korekta;
            for (std::size_t at; (at = k.find('%')) != std::string::npos;) k.replace(at, 1, wiersz);
            return k;
        };
        const std::string odnow = "DELETE FROM KluczeRejestruVat WHERE KRV_GIDTyp = %.TRV_GIDTyp AND KRV_GIDNumer ="
                                  " %.TRV_GIDNumer AND KRV_Lp <> 0;\n  " +
                                  kluczeHandlowych("t.TRN_GIDTyp = %.TRV_GIDTyp AND t.TRN_GIDNumer = %.TRV_GIDNumer", {}) + ";";
        auto cialo = [&](const char* wiersz) {
            std::string k = odnow;
            for (std::size_t at; (at = k.find('%')) != std::string::npos;) k.replace(at, 1, wiersz);
            return k;
        };
        d.push_back(wyzwalacz("KRV_TraVatDodaj", "AFTER INSERT", t, cialo("new"), zWyzwalaczy(dla("new"))));
        d.push_back(wyzwalacz("KRV_TraVatZmien", "AFTER UPDATE OF TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp, TRV_KnANumer", t,
                              cialo("old") + "\n  " + cialo("new"), zWyzwalaczy(dla("old") + " OR " + dla("new"))));
        d.push_back(wyzwalacz("KRV_TraVatUsun", "AFTER DELETE", t, cialo("old"), zWyzwalaczy(dla("old"))));
    } else if (t == "KntAdresy") {
        const std::string nowe = "new.KnA_Akronim, new.KnA_Nazwa1 || ' ' || new.KnA_Nazwa2 || ' ' || new.KnA_Nazwa3, new.KnA_Miasto";
        d.push_back(wyzwalacz("KRV_AdresDodaj", "AFTER INSERT", t, adresy("new.KnA_GIDNumer", nowe)));
        d.push_back(wyzwalacz("KRV_AdresZmien", "AFTER UPDATE OF KnA_GIDNumer, KnA_Akronim, KnA_Nazwa1, KnA_Nazwa2, KnA_Nazwa3,"
                                                " KnA_Miasto", t,
                              adresy("old.KnA_GIDNumer", "'', '', ''") + "\n  " + adresy("new.KnA_GIDNumer", nowe)));
        d.push_back(wyzwalacz("KRV_AdresUsun", "AFTER DELETE", t, adresy("old.KnA_GIDNumer", "'', '', ''")));
    } else if (t == "Urzedy") {
        const std::string nowe = "new.URZ_Akronim, new.URZ_Nazwa || ' ' || new.URZ_Nazwa1, new.URZ_Miasto";
        d.push_back(wyzwalacz("KRV_UrzadDodaj", "AFTER INSERT", t, urzedy("new.URZ_GIDTyp", "new.URZ_GIDNumer", nowe)));
        d.push_back(wyzwalacz("KRV_UrzadZmien", "AFTER UPDATE OF URZ_GIDTyp, URZ_GIDNumer, URZ_Akronim, URZ_Nazwa, URZ_Nazwa1,"
                                                " URZ_Miasto", t,
                              urzedy("old.URZ_GIDTyp", "old.URZ_GIDNumer", "'', '', ''") + "\n  " +
                                  urzedy("new.URZ_GIDTyp", "new.URZ_GIDNumer", nowe)));
        d.push_back(wyzwalacz("KRV_UrzadUsun", "AFTER DELETE", t, urzedy("old.URZ_GIDTyp", "old.URZ_GIDNumer", "'', '', ''")));
    } else if (t == "DokDefinicje") {
        // The document symbol of a type comes from its definition: the numbers of the documents of
        // that type (or from it) are made again.
        auto numery = [](const char* wiersz) {
            const std::string w = wiersz;
            return "UPDATE KluczeRejestruVat SET KRV_NumerDokumentu = (SELECT NumerDokumentu(t.TRN_GIDTyp, t.TRN_SpiTyp,"
                   " t.TRN_TrNTyp, t.TRN_TrNNumer, t.TRN_TrNRok, t.TRN_TrNSeria, t.TRN_TrNMiesiac) FROM TraNag t WHERE"
                   " t.TRN_GIDNumer = KRV_GIDNumer AND t.TRN_GIDTyp = KRV_GIDTyp) WHERE KRV_Lp = 0 AND EXISTS (SELECT 1"
                   " FROM TraNag t WHERE t.TRN_GIDNumer = KRV_GIDNumer AND t.TRN_GIDTyp = KRV_GIDTyp AND (t.TRN_GIDTyp = " +
                   w + ".DOK_GIDTyp OR t.TRN_SpiTyp = " + w + ".DOK_GIDTyp));\n  UPDATE KluczeRejestruVat SET"
                   " KRV_NumerDokumentu = (SELECT NumerDokumentu(s.SAN_GIDTyp, 0, s.SAN_SaNTyp, s.SAN_SaNNumer, s.SAN_SaNRok,"
                   " s.SAN_SaNSeria, s.SAN_SaNMiesiac) FROM SadNag s WHERE s.SAN_GIDNumer = KRV_GIDNumer AND s.SAN_GIDTyp ="
                   " KRV_GIDTyp) WHERE KRV_Lp = 0 AND KRV_GIDTyp = " + w + ".DOK_GIDTyp AND EXISTS (SELECT 1 FROM SadNag s"
                   " WHERE s.SAN_GIDNumer = KRV_GIDNumer AND s.SAN_GIDTyp = KRV_GIDTyp);";
        };
        d.push_back(wyzwalacz("KRV_DefinicjaDodaj", "AFTER INSERT", t, numery("new")));
        d.push_back(wyzwalacz("KRV_DefinicjaZmien", "AFTER UPDATE", t, numery("old") + "\n  " + numery("new")));
        d.push_back(wyzwalacz("KRV_DefinicjaUsun", "AFTER DELETE", t, numery("old")));
    }
    return d;
}
