#include "host/db/schema/attachments.h"

#include "host/db/connection.h"

const host::db::TableDef<DaneBinarne>& DaneBinarne::table() {
    using host::fld;
    static const host::db::TableDef<DaneBinarne> t{
        "DaneBinarne", "DAB",
        {
            fld("ID", &DaneBinarne::ID), fld("Nazwa", &DaneBinarne::Nazwa, 80),
            fld("TypId", &DaneBinarne::TypId), fld("Rozszerzenie", &DaneBinarne::Rozszerzenie, 10),
            fld("Rozmiar", &DaneBinarne::Rozmiar), fld("URL", &DaneBinarne::URL, 255),
            fld("Systemowa", &DaneBinarne::Systemowa), fld("DataDodania", &DaneBinarne::DataDodania),
            fld("OpeNumer", &DaneBinarne::OpeNumer), fld("Dane", &DaneBinarne::Dane),
            fld("RodzajId", &DaneBinarne::RodzajId), fld("Opis", &DaneBinarne::Opis, 1024)
        },
        {
            {"Primary", {"ID"}, true}, {"KeyNazwa", {"Nazwa"}}
        },
        "ID"
    };
    return t;
}
HOST_TABLE(DaneBinarne)

const host::db::TableDef<DaneBinarneRodzaje>& DaneBinarneRodzaje::table() {
    using host::fld;
    static const host::db::TableDef<DaneBinarneRodzaje> t{
        "DaneBinarneRodzaje", "DBR",
        {fld("ID", &DaneBinarneRodzaje::ID), fld("Predefiniowany", &DaneBinarneRodzaje::Predefiniowany),
         fld("Nazwa", &DaneBinarneRodzaje::Nazwa, 60)},
        {{"Primary", {"ID"}, true}, {"KeyPredefiniowany", {"Predefiniowany"}}},
        "ID"
    };
    return t;
}
HOST_TABLE(DaneBinarneRodzaje)

namespace {
const bool attachmentKindsSeeded = (host::db::registerSeed(16, "attachment data kinds",
    "INSERT INTO HYK.DaneBinarneRodzaje (DBR_ID, DBR_Predefiniowany, DBR_Nazwa) VALUES "
    "(1, 0, 'Dokument'), (2, 155, 'Skan dokumentu rozpoznany przez OCR');\n"), true);
}

const host::db::TableDef<DaneObiekty>& DaneObiekty::table() {
    using host::fld;
    static const host::db::TableDef<DaneObiekty> t{
        "DaneObiekty", "DAO",
        {
            fld("DABId", &DaneObiekty::DABId), fld("ObiTyp", &DaneObiekty::ObiTyp),
            fld("ObiNumer", &DaneObiekty::ObiNumer), fld("ObiLp", &DaneObiekty::ObiLp),
            fld("ObiSubLp", &DaneObiekty::ObiSubLp), fld("Pozycja", &DaneObiekty::Pozycja),
            fld("Domyslna", &DaneObiekty::Domyslna), fld("Analizy", &DaneObiekty::Analizy),
            fld("Mobile", &DaneObiekty::Mobile), fld("Wms", &DaneObiekty::Wms),
            fld("Pulpit", &DaneObiekty::Pulpit), fld("ESklep", &DaneObiekty::ESklep),
            fld("Serwis", &DaneObiekty::Serwis), fld("Portal", &DaneObiekty::Portal),
            fld("Obieg", &DaneObiekty::Obieg), fld("Archiwum", &DaneObiekty::Archiwum)
        },
        {
            {"Primary", {"DABId", "ObiTyp", "ObiNumer", "ObiLp", "ObiSubLp"}, true},
            {"KeyObiekt", {"ObiTyp", "ObiNumer", "ObiLp", "ObiSubLp", "Pozycja"}}
        }
    };
    return t;
}
HOST_TABLE(DaneObiekty)
