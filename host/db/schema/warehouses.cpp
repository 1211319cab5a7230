#include "host/db/schema/warehouses.h"

#include "host/db/connection.h"

const host::db::TableDef<Magazyny>& Magazyny::table() {
    using host::fld;
    static const host::db::TableDef<Magazyny> t{
        "Magazyny", "MAG",
        {fld("GIDTyp", &Magazyny::GIDTyp), fld("GIDFirma", &Magazyny::GIDFirma), fld("GIDNumer", &Magazyny::GIDNumer),
         fld("Kod", &Magazyny::Kod, 10), fld("Nazwa", &Magazyny::Nazwa, 50), fld("Typ", &Magazyny::Typ),
         fld("Wykluczony", &Magazyny::Wykluczony), fld("Ostrzezenie", &Magazyny::Ostrzezenie)},
        {{"Primary", {"GIDNumer"}, true}, {"KeyKod", {"Kod"}, true}},
        "GIDNumer"};
    return t;
}
HOST_TABLE(Magazyny)

const host::db::TableDef<SkladyCelne>& SkladyCelne::table() {
    using host::fld;
    static const host::db::TableDef<SkladyCelne> t{
        "SkladyCelne", "SC",
        {fld("GIDTyp", &SkladyCelne::GIDTyp), fld("GIDFirma", &SkladyCelne::GIDFirma),
         fld("GIDNumer", &SkladyCelne::GIDNumer), fld("Kod", &SkladyCelne::Kod, 10), fld("Nazwa", &SkladyCelne::Nazwa, 50)},
        {{"Primary", {"GIDNumer"}, true}, {"KeyKod", {"Kod"}, true}},
        "GIDNumer"};
    return t;
}
HOST_TABLE(SkladyCelne)

namespace {
const bool warehousesSeeded = (host::db::registerSeed(14, "warehouses",
    "INSERT INTO HYK.Magazyny (MAG_GIDTyp, MAG_GIDFirma, MAG_GIDNumer, MAG_Kod, MAG_Nazwa, MAG_Typ, MAG_Wykluczony, "
    "MAG_Ostrzezenie) VALUES (208, 1, 1, 'MAG', 'Magazyn główny', 1, 0, 0), (208, 1, 2, 'SKLEP', 'Sklep firmowy', 21, 0, 0), "
    "(208, 1, 3, 'KOMIS', 'Magazyn komisowy', 1, 0, 1);\n"
    "INSERT INTO HYK.SkladyCelne (SC_GIDTyp, SC_GIDFirma, SC_GIDNumer, SC_Kod, SC_Nazwa) VALUES "
    "(336, 1, 1, 'SCEL', 'Skład celny');\n"),
                     true);
}
