#include "host/db/schema/changes.h"

const host::db::TableDef<ZmianyTabel>& ZmianyTabel::table() {
    using host::fld;
    static const host::db::TableDef<ZmianyTabel> t{
        "ZmianyTabel", "ZMT",
        {
            fld("Tabela", &ZmianyTabel::Tabela, 40), fld("Licznik", &ZmianyTabel::Licznik)
        },
        {
            {"Primary", {"Tabela"}, true}
        }
    };
    return t;
}
HOST_TABLE(ZmianyTabel)

const host::db::TableDef<ZmianyMiesiecy>& ZmianyMiesiecy::table() {
    using host::fld;
    static const host::db::TableDef<ZmianyMiesiecy> t{
        "ZmianyMiesiecy", "ZMM",
        {
            fld("Rok", &ZmianyMiesiecy::Rok), fld("Miesiac", &ZmianyMiesiecy::Miesiac),
            fld("Licznik", &ZmianyMiesiecy::Licznik)
        },
        {
            {"Primary", {"Rok", "Miesiac"}, true}
        }
    };
    return t;
}
HOST_TABLE(ZmianyMiesiecy)
