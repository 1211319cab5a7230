#include "host/db/schema/analytic.h"

#include "host/db/connection.h"

const host::db::TableDef<Wymiary>& Wymiary::table() {
    using host::fld;
    using T = Wymiary;
    static const host::db::TableDef<T> t{
        "Wymiary", "WYM",
        {fld("ID", &T::ID), fld("Nr", &T::Nr), fld("Nazwa", &T::Nazwa, 50)},
        {{"Primary", {"ID"}, true}, {"KeyNr", {"Nr"}, true}},
        "ID"};
    return t;
}
HOST_TABLE(Wymiary)

const host::db::TableDef<WymElementy>& WymElementy::table() {
    using host::fld;
    using T = WymElementy;
    static const host::db::TableDef<T> t{
        "WymElementy", "WEL",
        {fld("ID", &T::ID), fld("WYMID", &T::WYMID), fld("Element", &T::Element, 100), fld("Opis", &T::Opis, 100)},
        {{"Primary", {"ID"}, true}, {"KeyWymiar", {"WYMID", "Element"}}},
        "ID"};
    return t;
}
HOST_TABLE(WymElementy)

const host::db::TableDef<WymWzorce>& WymWzorce::table() {
    using host::fld;
    using T = WymWzorce;
    static const host::db::TableDef<T> t{
        "WymWzorce", "WWZ",
        {fld("ID", &T::ID), fld("Nazwa", &T::Nazwa, 50), fld("Wymagany", &T::Wymagany)},
        {{"Primary", {"ID"}, true}},
        "ID"};
    return t;
}
HOST_TABLE(WymWzorce)

const host::db::TableDef<WymKategorie>& WymKategorie::table() {
    using host::fld;
    using T = WymKategorie;
    static const host::db::TableDef<T> t{
        "WymKategorie", "WKA",
        {fld("ID", &T::ID), fld("Nazwa", &T::Nazwa, 50)},
        {{"Primary", {"ID"}, true}},
        "ID"};
    return t;
}
HOST_TABLE(WymKategorie)

const host::db::TableDef<OpisNag>& OpisNag::table() {
    using host::fld;
    using T = OpisNag;
    static const host::db::TableDef<T> t{
        "OpisNag", "OPN",
        {fld("GIDTyp", &T::GIDTyp), fld("GIDFirma", &T::GIDFirma), fld("GIDNumer", &T::GIDNumer),
         fld("Zatwierdzono", &T::Zatwierdzono), fld("OpeZatw", &T::OpeZatw), fld("DataZatw", &T::DataZatw),
         fld("DataAnalityczna", &T::DataAnalityczna), fld("KategoriaID", &T::KategoriaID),
         fld("WzorzecID", &T::WzorzecID)},
        {{"Primary", {"GIDTyp", "GIDFirma", "GIDNumer"}, true}}};
    return t;
}
HOST_TABLE(OpisNag)

const host::db::TableDef<OpisElem>& OpisElem::table() {
    using host::fld;
    using T = OpisElem;
    static const host::db::TableDef<T> t{
        "OpisElem", "OPE",
        {fld("GIDTyp", &T::GIDTyp), fld("GIDFirma", &T::GIDFirma), fld("GIDNumer", &T::GIDNumer), fld("Lp", &T::Lp),
         fld("Nazwa", &T::Nazwa, 100), fld("PozGIDLp", &T::PozGIDLp), fld("Kierunek", &T::Kierunek),
         fld("TypKwoty", &T::TypKwoty), fld("TypKwotyTekst", &T::TypKwotyTekst, 30),
         fld("Procent", &T::Procent, 7, 2), fld("Wartosc", &T::Wartosc, 15, 2),
         fld("KontrahentDoc", &T::KontrahentDoc, 20)},
        {{"Primary", {"GIDTyp", "GIDFirma", "GIDNumer", "Lp"}, true}}};
    return t;
}
HOST_TABLE(OpisElem)

const host::db::TableDef<OpisElemWymiary>& OpisElemWymiary::table() {
    using host::fld;
    using T = OpisElemWymiary;
    static const host::db::TableDef<T> t{
        "OpisElemWymiary", "OPW",
        {fld("GIDTyp", &T::GIDTyp), fld("GIDFirma", &T::GIDFirma), fld("GIDNumer", &T::GIDNumer), fld("Lp", &T::Lp),
         fld("Wymiar", &T::Wymiar), fld("ElementID", &T::ElementID), fld("Tekst", &T::Tekst, 100),
         fld("Szczegol", &T::Szczegol, 30)},
        {{"Primary", {"GIDTyp", "GIDFirma", "GIDNumer", "Lp", "Wymiar"}, true}}};
    return t;
}
HOST_TABLE(OpisElemWymiary)

namespace {
// The sample's dimensions: cost centres in the first column of a description, projects in the second.
const bool analyticSeeded = [] {
    host::db::registerSeed(50, "analytic dimensions",
                           "INSERT INTO HYK.Wymiary (WYM_ID, WYM_Nr, WYM_Nazwa) VALUES (1, 1, 'MPK'), (2, 2, 'Projekt');\n"
                           "INSERT INTO HYK.WymElementy (WEL_ID, WEL_WYMID, WEL_Element, WEL_Opis) VALUES "
                           "(11, 1, 'ADM', 'Administracja'), (12, 1, 'PROD', 'Produkcja'), "
                           "(21, 2, 'P-1', 'Projekt pierwszy');\n",
                           host::db::SeedPart::Sample);
    return true;
}();
}  // namespace
