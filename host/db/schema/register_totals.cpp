// The register's totals per register side, register and month (table SumyRejestruVat): the net and
// VAT sums (and those of the lines the purchase list's default deduction filter takes) of the documents whose key row (KluczeRejestruVat, document row) keeps its lines' sums,
// grouped by the header's side, register and register period as that row keeps them. The register
// window's totals of a filter on those alone read a few of these rows instead of every document of
// the month, and the lines only of the documents whose sums are not kept (a data correction, a
// damaged amount), which an index of their own finds by period.
//
// Kept by triggers on the key table itself, so that every writer of the keys keeps them - the
// triggers of the documents and their lines, and a writer that makes its keys itself (an import
// holding those triggers off with KluczeRejestruWPartii): whatever writes a document's key row
// moves its totals in the same statement, but the import's batch of keys (dopiszPartie), which
// adds its rows' sums once they are written, a period at a time (SumyKluczyPiszacego). A key row replaced (INSERT OR REPLACE) is taken out by
// the delete trigger: the connection runs with recursive triggers on, under which a REPLACE fires
// it. Sums are exact decimals (tsql_add, tsql_sub), as the list's own sums, of each document's
// sums in grosze, as its row shows them. Made again from the
// key table whenever the schema is brought up to date.
#include "host/db/schema/vatregister.h"

#include <string>

#include "host/db/connection.h"
#include "host/db/kept_statement.h"
#include "host/db/sql.h"

namespace {

// Key rows of this thread whose totals their writer adds itself (SumyKluczyPiszacego).
const bool funkcjaSum = SumyKluczyPiszacego::registerFunction("SumyKluczyLiczyPiszacy");

// Whether key row `w` ("new", "old") counts in the totals: a document's row with its sums kept.
std::string liczy(const std::string& w) {
    return w + ".KRV_Lp = 0 AND " + w + ".KRV_SumNetto IS NOT NULL AND " + w + ".KRV_SumVat IS NOT NULL AND " + w + ".KRV_SumNettoOdl IS NOT NULL AND " + w +
           ".KRV_SumVatOdl IS NOT NULL AND " + w +
           ".KRV_VatRejestr IS NOT NULL AND " + w + ".KRV_VatRok IS NOT NULL AND " + w + ".KRV_VatMiesiac IS NOT NULL";
}

// A document's sum as its row shows it: in grosze (another program may store finer amounts), so
// that the totals are the sums of the rows shown.
std::string grosze(const std::string& kwota) { return "round(" + kwota + ", 2)"; }

std::string dodaj(const std::string& w) {
    return "INSERT INTO SumyRejestruVat (SRV_VatTyp, SRV_VatRejestr, SRV_VatRok, SRV_VatMiesiac, SRV_Netto, SRV_Vat, SRV_NettoOdl, SRV_VatOdl) SELECT " +
           w + ".KRV_VatTyp, " + w + ".KRV_VatRejestr, " + w + ".KRV_VatRok, " + w + ".KRV_VatMiesiac, " + grosze(w + ".KRV_SumNetto") +
           ", " + grosze(w + ".KRV_SumVat") + ", " + grosze(w + ".KRV_SumNettoOdl") + ", " + grosze(w + ".KRV_SumVatOdl") + " WHERE " + liczy(w) +
           " ON CONFLICT (SRV_VatTyp, SRV_VatRejestr, SRV_VatRok, SRV_VatMiesiac) DO UPDATE SET SRV_Netto ="
           " tsql_add(SRV_Netto, excluded.SRV_Netto), SRV_Vat = tsql_add(SRV_Vat, excluded.SRV_Vat), SRV_NettoOdl ="
           " tsql_add(SRV_NettoOdl, excluded.SRV_NettoOdl), SRV_VatOdl = tsql_add(SRV_VatOdl, excluded.SRV_VatOdl);";
}

std::string odejmij(const std::string& w) {
    return "UPDATE SumyRejestruVat SET SRV_Netto = tsql_sub(SRV_Netto, " + grosze(w + ".KRV_SumNetto") + "), SRV_Vat = tsql_sub(SRV_Vat, " +
           grosze(w + ".KRV_SumVat") + "), SRV_NettoOdl = tsql_sub(SRV_NettoOdl, " + grosze(w + ".KRV_SumNettoOdl") +
           "), SRV_VatOdl = tsql_sub(SRV_VatOdl, " + grosze(w + ".KRV_SumVatOdl") + ") WHERE " + liczy(w) + " AND SRV_VatTyp = " + w + ".KRV_VatTyp AND SRV_VatRejestr = " + w +
           ".KRV_VatRejestr AND SRV_VatRok = " + w + ".KRV_VatRok AND SRV_VatMiesiac = " + w + ".KRV_VatMiesiac;";
}

std::string wyzwalaczSum(const std::string& nazwa, const std::string& kiedy, const std::string& cialo,
                         const std::string& warunek = {}) {
    return "DROP TRIGGER IF EXISTS HYK.\"" + nazwa + "\";\nCREATE TRIGGER HYK.\"" + nazwa + "\" " + kiedy +
           " ON \"KluczeRejestruVat\"" + (warunek.empty() ? "" : "\nWHEN " + warunek) + "\nBEGIN\n  " + cialo + "\nEND";
}

}  // namespace

std::vector<std::string> sumyRejestruVatDdl() {
    const std::string okres = "KRV_VatTyp, KRV_VatRejestr, KRV_VatRok, KRV_VatMiesiac";
    return {
        // The register compares as the headers' column does (case and trailing blanks aside). A
        // table of its own rows, the key an index: a reader without the collation (the sqlite3
        // program) can still read it.
        R"sql(CREATE TABLE IF NOT EXISTS HYK."SumyRejestruVat" ("SRV_VatTyp" INTEGER NOT NULL, "SRV_VatRejestr" TEXT COLLATE PL NOT NULL,
  "SRV_VatRok" INTEGER NOT NULL, "SRV_VatMiesiac" INTEGER NOT NULL, "SRV_Netto" NOT NULL, "SRV_Vat" NOT NULL, "SRV_NettoOdl" NOT NULL DEFAULT 0, "SRV_VatOdl" NOT NULL DEFAULT 0))sql",
        R"sql(ALTER TABLE HYK."SumyRejestruVat" ADD COLUMN "SRV_NettoOdl" NOT NULL DEFAULT 0)sql",
        R"sql(ALTER TABLE HYK."SumyRejestruVat" ADD COLUMN "SRV_VatOdl" NOT NULL DEFAULT 0)sql",
        R"sql(CREATE UNIQUE INDEX IF NOT EXISTS HYK."SRV_Okres" ON "SumyRejestruVat" ("SRV_VatTyp", "SRV_VatRejestr", "SRV_VatRok", "SRV_VatMiesiac"))sql",
        // The documents whose lines the totals read: only those whose key row keeps no sums.
        R"sql(CREATE INDEX IF NOT EXISTS HYK."KRV_BezSumOkresu" ON "KluczeRejestruVat" ("KRV_VatTyp", "KRV_VatRok", "KRV_VatMiesiac") WHERE "KRV_Lp" = 0 AND "KRV_Linie" = 1 AND ("KRV_SumNetto" IS NULL OR "KRV_SumVat" IS NULL))sql",
        // The lines of a purchase kind other than the eight the list names, which a total of "all
        // kinds" leaves out.
        R"sql(CREATE INDEX IF NOT EXISTS HYK."TSV_InnyRodzaj" ON "TraSVat" ("TSV_GIDTyp", "TSV_GIDNumer", "TSV_GIDLp") WHERE "TSV_RodzajZakupu" NOT IN (1,2,3,4,5,6,7,8))sql",
        wyzwalaczSum("SRV_KluczDodaj", "AFTER INSERT", dodaj("new"), "NOT SumyKluczyLiczyPiszacy()"),
        wyzwalaczSum("SRV_KluczUsun", "AFTER DELETE", odejmij("old")),
        wyzwalaczSum("SRV_KluczZmien",
                     "AFTER UPDATE OF KRV_Lp, KRV_VatTyp, KRV_VatRejestr, KRV_VatRok, KRV_VatMiesiac, KRV_SumNetto, KRV_SumVat,"
                     " KRV_SumNettoOdl, KRV_SumVatOdl",
                     odejmij("old") + "\n  " + dodaj("new")),
        "DELETE FROM HYK.SumyRejestruVat",
        "INSERT OR REPLACE INTO HYK.SumyRejestruVat (SRV_VatTyp, SRV_VatRejestr, SRV_VatRok, SRV_VatMiesiac, SRV_Netto, SRV_Vat,"
        " SRV_NettoOdl, SRV_VatOdl) SELECT " +
            okres + ", sum(" + grosze("KRV_SumNetto") + "), sum(" + grosze("KRV_SumVat") + "), sum(" + grosze("KRV_SumNettoOdl") +
            "), sum(" + grosze("KRV_SumVatOdl") + ") FROM HYK.KluczeRejestruVat k WHERE " + liczy("k") + " GROUP BY " + okres,
    };
}

void SumyKluczyPiszacego::dodajHandlowe(long long poWierszu) {
    // Each period's sums at once, as exact as the trigger's tsql_add a row at a time: total() adds
    // the exact decimals and gives a real, as tsql_add does (a key row's sums are reals on the
    // decimals' grid, so a period of one row gets its value as it stands). A new period's register
    // keeps the text of its first document, as the trigger's first insert does: the register
    // compares case aside, so a bare column taken beside min() is that row's. New periods come in
    // the order of their first documents, as the trigger made them.
    host::db::KeptStatement st(
        "INSERT INTO HYK.SumyRejestruVat (SRV_VatTyp, SRV_VatRejestr, SRV_VatRok, SRV_VatMiesiac, SRV_Netto, SRV_Vat,"
        " SRV_NettoOdl, SRV_VatOdl) SELECT typ, rejestr, rok, miesiac, netto, vat, nettoOdl, vatOdl FROM (SELECT"
        " k.KRV_VatTyp AS typ, +k.KRV_VatRejestr AS rejestr, k.KRV_VatRok AS rok, k.KRV_VatMiesiac AS miesiac,"
        " total(" + grosze("k.KRV_SumNetto") + ") AS netto, total(" + grosze("k.KRV_SumVat") + ") AS vat, total(" +
        grosze("k.KRV_SumNettoOdl") + ") AS nettoOdl, total(" + grosze("k.KRV_SumVatOdl") + ") AS vatOdl, min(t.rowid) AS pierwszy FROM HYK.TraNag t JOIN HYK.KluczeRejestruVat k ON"
        " k.KRV_GIDTyp = t.TRN_GIDTyp AND k.KRV_GIDNumer = t.TRN_GIDNumer AND k.KRV_Lp = 0 WHERE t.rowid > ?1 AND " +
        liczy("k") + " GROUP BY k.KRV_VatTyp, k.KRV_VatRejestr, k.KRV_VatRok, k.KRV_VatMiesiac) WHERE true ORDER BY pierwszy"
        " ON CONFLICT (SRV_VatTyp, SRV_VatRejestr, SRV_VatRok, SRV_VatMiesiac) DO UPDATE SET SRV_Netto ="
        " tsql_add(SRV_Netto, excluded.SRV_Netto), SRV_Vat = tsql_add(SRV_Vat, excluded.SRV_Vat), SRV_NettoOdl ="
        " tsql_add(SRV_NettoOdl, excluded.SRV_NettoOdl), SRV_VatOdl = tsql_add(SRV_VatOdl, excluded.SRV_VatOdl)");
    st->bind(1, std::int64_t(poWierszu));
    while (st->step()) {
    }
}
