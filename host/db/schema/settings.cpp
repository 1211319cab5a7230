#include "host/db/schema/settings.h"

const host::db::TableDef<UstawieniaUzytkownika>& UstawieniaUzytkownika::table() {
    using host::fld;
    static const host::db::TableDef<UstawieniaUzytkownika> t{
        "UstawieniaUzytkownika", "USU",
        {
            fld("ID", &UstawieniaUzytkownika::ID), fld("OpeNumer", &UstawieniaUzytkownika::OpeNumer),
            fld("Klucz", &UstawieniaUzytkownika::Klucz, 255), fld("Nazwa", &UstawieniaUzytkownika::Nazwa, 255),
            fld("Wartosc", &UstawieniaUzytkownika::Wartosc)
        },
        {
            {"Primary", {"ID"}, true}, {"KeyWartosc", {"OpeNumer", "Klucz", "Nazwa"}, true}
        },
        "ID"
    };
    return t;
}
HOST_TABLE(UstawieniaUzytkownika)
