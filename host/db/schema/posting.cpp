#include "host/db/schema/posting.h"

#include "host/db/schema/vatregister.h"

#include "host/db/change_stamp.h"
#include "host/db/sql.h"
#include "host/rt/layout.h"

const host::db::TableDef<Predekrety>& Predekrety::table() {
    using host::fld;
    static const host::db::TableDef<Predekrety> t = host::db::withChangeCounter(host::db::TableDef<Predekrety>{
        "Predekrety", "PDT",
        {
            fld("GIDTyp", &Predekrety::GIDTyp), fld("GIDFirma", &Predekrety::GIDFirma),
            fld("GIDNumer", &Predekrety::GIDNumer), fld("GIDLp", &Predekrety::GIDLp),
            fld("Opis", &Predekrety::Opis, 255), fld("Kwota", &Predekrety::Kwota, 21, 2),
            fld("KwotaWal", &Predekrety::KwotaWal, 21, 2), fld("Waluta", &Predekrety::Waluta, 3),
            fld("KontoDebet", &Predekrety::KontoDebet, 30), fld("KontoCredit", &Predekrety::KontoCredit, 30),
            fld("ZalozKontoDebet", &Predekrety::ZalozKontoDebet),
            fld("ZalozKontoCredit", &Predekrety::ZalozKontoCredit),
            fld("DataKsiegowania", &Predekrety::DataKsiegowania)
        },
        {
            {"Primary", {"GIDTyp", "GIDNumer", "GIDLp"}, true},
            // Covers the totals of a document's pre-postings: the pass over them reads this index
            // alone, not every table row after it.
            {"KeySumy", {"GIDTyp", "GIDNumer", "KontoDebet", "KontoCredit", "Kwota"}}
        }
    });
    return t;
}
HOST_TABLE(Predekrety)

namespace {

// DodajDoSumy(suma, kwota, znak): the exact total text `suma` with the amount added (znak 1) or
// taken away (znak -1); a missing amount adds nothing, an amount that is no number adds 0, as the
// row reads. A total that is not an exact decimal text stays "": it is no longer known.
const bool dodawanieDoSumy = (host::db::registerScalarFunction(
                                  "DodajDoSumy", 3,
                                  [](const std::vector<host::Value>& a) -> host::Value {
                                      const auto suma = Decimal::parse(host::valueText(a[0]));
                                      if (!suma) return std::string();
                                      const Decimal kwota = host::valueDecimal(a[1]).value_or(Decimal{});
                                      const Decimal wynik = host::valueInt(a[2]) < 0 ? *suma - kwota : *suma + kwota;
                                      return wynik.toPlainString();
                                  }),
                              true);

// The amount of a pre-posting row (NEW or OLD) on one side when that side's account is given.
std::string kwotaStrony(const std::string& wiersz, const char* konto) {
    return std::string("CASE WHEN length(trim(ifnull(") + wiersz + ".\"PDT_Konto" + konto + "\", ''), ' ')) > 0 THEN " +
           wiersz + ".\"PDT_Kwota\" END";
}

// The statements that add a row to its document's totals: the totals row is made with the row's
// amounts, or the amounts are added to it.
std::string dodajWiersz(const std::string& wiersz) {
    // A document that has other rows but no totals row lost it: its totals are not known.
    const std::string znane = "CASE WHEN EXISTS (SELECT 1 FROM \"Predekrety\" WHERE \"PDT_GIDTyp\" = " + wiersz +
                              ".\"PDT_GIDTyp\" AND \"PDT_GIDNumer\" = " + wiersz + ".\"PDT_GIDNumer\" AND rowid <> " +
                              wiersz + ".rowid) THEN '' ELSE '0' END";
    return "INSERT INTO \"PredekretySumy\" (\"PDS_GIDTyp\", \"PDS_GIDNumer\", \"PDS_Debet\", \"PDS_Credit\", "
           "\"PDS_Wiersze\")\n  VALUES (" + wiersz + ".\"PDT_GIDTyp\", " + wiersz + ".\"PDT_GIDNumer\", DodajDoSumy(" + znane + ", " +
           kwotaStrony(wiersz, "Debet") + ", 1), DodajDoSumy(" + znane + ", " + kwotaStrony(wiersz, "Credit") +
           ", 1), 1)\n  ON CONFLICT (\"PDS_GIDTyp\", \"PDS_GIDNumer\") DO UPDATE SET\n"
           "    \"PDS_Debet\" = DodajDoSumy(\"PDS_Debet\", " + kwotaStrony(wiersz, "Debet") + ", 1),\n"
           "    \"PDS_Credit\" = DodajDoSumy(\"PDS_Credit\", " + kwotaStrony(wiersz, "Credit") + ", 1),\n"
           "    \"PDS_Wiersze\" = \"PDS_Wiersze\" + 1;\n";
}

// The statements that take a row away from its document's totals; a document left without rows
// loses its totals row.
std::string odejmijWiersz(const std::string& wiersz) {
    const std::string dokument = " WHERE \"PDS_GIDTyp\" = " + wiersz + ".\"PDT_GIDTyp\" AND \"PDS_GIDNumer\" = " + wiersz +
                                 ".\"PDT_GIDNumer\"";
    return "UPDATE \"PredekretySumy\" SET\n"
           "    \"PDS_Debet\" = DodajDoSumy(\"PDS_Debet\", " + kwotaStrony(wiersz, "Debet") + ", -1),\n"
           "    \"PDS_Credit\" = DodajDoSumy(\"PDS_Credit\", " + kwotaStrony(wiersz, "Credit") + ", -1),\n"
           "    \"PDS_Wiersze\" = \"PDS_Wiersze\" - 1\n " + dokument + ";\n" +
           "  DELETE FROM \"PredekretySumy\"" + dokument + " AND \"PDS_Wiersze\" <= 0;\n";
}

}  // namespace

const host::db::TableDef<PredekretySumy>& PredekretySumy::table() {
    using host::fld;
    static const host::db::TableDef<PredekretySumy> t = [] {
        host::db::TableDef<PredekretySumy> d{
            "PredekretySumy", "PDS",
            {
                fld("GIDTyp", &PredekretySumy::GIDTyp), fld("GIDNumer", &PredekretySumy::GIDNumer),
                fld("Debet", &PredekretySumy::Debet, 60), fld("Credit", &PredekretySumy::Credit, 60),
                fld("Wiersze", &PredekretySumy::Wiersze)
            },
            {
                {"Primary", {"GIDTyp", "GIDNumer"}, true}
            }
        };
        // Every write of a pre-posting moves its document's totals in the same transaction; an
        // update that keeps the document, the accounts and the amount leaves them.
        d.extraDdl.push_back("CREATE TRIGGER IF NOT EXISTS HYK.\"PDS_Dodaj\" AFTER INSERT ON \"Predekrety\"\nBEGIN\n  " +
                             dodajWiersz("new") + "END");
        d.extraDdl.push_back("CREATE TRIGGER IF NOT EXISTS HYK.\"PDS_Usun\" AFTER DELETE ON \"Predekrety\"\nBEGIN\n  " +
                             odejmijWiersz("old") + "END");
        d.extraDdl.push_back("CREATE TRIGGER IF NOT EXISTS HYK.\"PDS_Zmien\" AFTER UPDATE OF \"PDT_GIDTyp\", "
                             "\"PDT_GIDNumer\", \"PDT_KontoDebet\", \"PDT_KontoCredit\", \"PDT_Kwota\" ON \"Predekrety\"\n"
                             "BEGIN\n  " + odejmijWiersz("old") + "  " + dodajWiersz("new") + "END");
        // Made again from the rows whenever the schema is brought up to date: a database that had
        // pre-postings before the totals were kept gains them, and totals that went astray are mended.
        d.extraDdl.push_back("DELETE FROM HYK.\"PredekretySumy\"");
        d.extraDdl.push_back("INSERT INTO HYK.\"PredekretySumy\" (\"PDS_GIDTyp\", \"PDS_GIDNumer\", \"PDS_Debet\", "
                             "\"PDS_Credit\", \"PDS_Wiersze\")\n  SELECT p.\"PDT_GIDTyp\", p.\"PDT_GIDNumer\", "
                             "DodajDoSumy('0', " + kwotaStrony("p", "Debet") + ", 1), DodajDoSumy('0', " +
                             kwotaStrony("p", "Credit") + ", 1), 1 FROM HYK.\"Predekrety\" p WHERE true\n"
                             "  ON CONFLICT (\"PDS_GIDTyp\", \"PDS_GIDNumer\") DO UPDATE SET\n"
                             "    \"PDS_Debet\" = DodajDoSumy(\"PDS_Debet\", excluded.\"PDS_Debet\", 1),\n"
                             "    \"PDS_Credit\" = DodajDoSumy(\"PDS_Credit\", excluded.\"PDS_Credit\", 1),\n"
                             "    \"PDS_Wiersze\" = \"PDS_Wiersze\" + 1");
        return d;
    }();
    return t;
}
HOST_TABLE(PredekretySumy)

const host::db::TableDef<PredekretySchematu>& PredekretySchematu::table() {
    using host::fld;
    static const host::db::TableDef<PredekretySchematu> t = [] {
        host::db::TableDef<PredekretySchematu> d{
            "PredekretySchematu", "PDZ",
            {
                fld("GIDTyp", &PredekretySchematu::GIDTyp), fld("GIDNumer", &PredekretySchematu::GIDNumer),
                fld("Lp", &PredekretySchematu::Lp), fld("SchNumer", &PredekretySchematu::SchNumer),
                fld("Opis", &PredekretySchematu::Opis, 255), fld("Kwota", &PredekretySchematu::Kwota, 21, 2),
                fld("KontoDebet", &PredekretySchematu::KontoDebet, 30),
                fld("KontoCredit", &PredekretySchematu::KontoCredit, 30)
            },
            {
                {"Primary", {"GIDTyp", "GIDNumer", "Lp"}, true}
            }
        };
        // A document left with no pre-postings (all deleted, or the declaration with them) keeps
        // nothing of what a scheme wrote: a later document of its number starts clean.
        d.extraDdl.push_back("CREATE TRIGGER IF NOT EXISTS HYK.\"PDZ_Usun\" AFTER DELETE ON \"Predekrety\"\n"
                             "WHEN NOT EXISTS (SELECT 1 FROM \"Predekrety\" WHERE \"PDT_GIDTyp\" = old.\"PDT_GIDTyp\" AND "
                             "\"PDT_GIDNumer\" = old.\"PDT_GIDNumer\")\nBEGIN\n  DELETE FROM \"PredekretySchematu\" WHERE "
                             "\"PDZ_GIDTyp\" = old.\"PDT_GIDTyp\" AND \"PDZ_GIDNumer\" = old.\"PDT_GIDNumer\";\nEND");
        return d;
    }();
    return t;
}
HOST_TABLE(PredekretySchematu)

const host::db::TableDef<Dziennik>& Dziennik::table() {
    using host::fld;
    static const host::db::TableDef<Dziennik> t{
        "Dziennik", "DZK",
        {
            fld("GIDTyp", &Dziennik::GIDTyp), fld("GIDFirma", &Dziennik::GIDFirma),
            fld("GIDNumer", &Dziennik::GIDNumer), fld("GIDLp", &Dziennik::GIDLp),
            fld("Identyfikator", &Dziennik::Identyfikator, 40), fld("Symbol", &Dziennik::Symbol, 5),
            fld("Data", &Dziennik::Data), fld("Opis", &Dziennik::Opis, 255)
        },
        {
            {"Primary", {"GIDNumer"}, true}, {"KeyGID", {"GIDTyp", "GIDNumer"}}
        },
        "GIDNumer"
    };
    return t;
}
HOST_TABLE(Dziennik)

const host::db::TableDef<Zrodla>& Zrodla::table() {
    using host::fld;
    static const host::db::TableDef<Zrodla> t{
        "Zrodla", "ZRO",
        {
            fld("DTTyp", &Zrodla::DTTyp), fld("DTNumer", &Zrodla::DTNumer), fld("DTLp", &Zrodla::DTLp),
            fld("TrnTyp", &Zrodla::TrnTyp), fld("TrnNumer", &Zrodla::TrnNumer), fld("TrnLp", &Zrodla::TrnLp)
        },
        {
            {"Primary", {"DTTyp", "DTNumer", "DTLp", "TrnTyp", "TrnNumer", "TrnLp"}, true},
            {"KeyDokument", {"TrnTyp", "TrnNumer", "TrnLp"}}
        }
    };
    return t;
}
HOST_TABLE(Zrodla)

const host::db::TableDef<DokDefinicje>& DokDefinicje::table() {
    using host::fld;
    static const host::db::TableDef<DokDefinicje> t = zKluczamiRejestru(host::db::TableDef<DokDefinicje>{
        "DokDefinicje", "DOK",
        {
            fld("GIDTyp", &DokDefinicje::GIDTyp), fld("FrsID", &DokDefinicje::FrsID),
            fld("Symbol", &DokDefinicje::Symbol, 10), fld("Nazwa", &DokDefinicje::Nazwa, 50),
            fld("Nieksiegowac", &DokDefinicje::Nieksiegowac), fld("Flagi", &DokDefinicje::Flagi)
        },
        {
            {"Primary", {"FrsID", "GIDTyp"}, true}
        }
    });
    return t;
}
HOST_TABLE(DokDefinicje)
