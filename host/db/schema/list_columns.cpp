#include "host/db/schema/list_columns.h"

const host::db::TableDef<KolumnyListy>& KolumnyListy::table() {
    using host::fld;
    static const host::db::TableDef<KolumnyListy> t{
        "KolumnyListy", "KOL",
        {fld("ID", &KolumnyListy::ID), fld("ProcId", &KolumnyListy::ProcId), fld("Kontekst", &KolumnyListy::Kontekst),
         fld("ListaNr", &KolumnyListy::ListaNr), fld("Lp", &KolumnyListy::Lp), fld("Nazwa", &KolumnyListy::Nazwa, 30),
         fld("Naglowek", &KolumnyListy::Naglowek, 40), fld("Wyrazenie", &KolumnyListy::Wyrazenie),
         fld("Szerokosc", &KolumnyListy::Szerokosc)},
        {{"Primary", {"ID"}, true}, {"KeyLista", {"ProcId", "Kontekst", "ListaNr", "Lp"}, true}},
        "ID"};
    return t;
}
HOST_TABLE(KolumnyListy)
