#include "host/db/schema/posting.h"

#include "host/db/change_stamp.h"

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
    static const host::db::TableDef<DokDefinicje> t{
        "DokDefinicje", "DOK",
        {
            fld("GIDTyp", &DokDefinicje::GIDTyp), fld("FrsID", &DokDefinicje::FrsID),
            fld("Symbol", &DokDefinicje::Symbol, 10), fld("Nazwa", &DokDefinicje::Nazwa, 50),
            fld("Nieksiegowac", &DokDefinicje::Nieksiegowac), fld("Flagi", &DokDefinicje::Flagi)
        },
        {
            {"Primary", {"FrsID", "GIDTyp"}, true}
        }
    };
    return t;
}
HOST_TABLE(DokDefinicje)
