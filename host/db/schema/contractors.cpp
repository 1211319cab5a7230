#include "host/db/schema/contractors.h"

#include "host/db/schema/vatregister.h"

const host::db::TableDef<KntKarty>& KntKarty::table() {
    using host::fld;
    static const host::db::TableDef<KntKarty> t{
        "KntKarty", "KNT",
        {
            fld("GIDTyp", &KntKarty::GIDTyp), fld("GIDFirma", &KntKarty::GIDFirma),
            fld("GIDNumer", &KntKarty::GIDNumer), fld("GIDLp", &KntKarty::GIDLp),
            fld("Akronim", &KntKarty::Akronim, 20), fld("Nazwa1", &KntKarty::Nazwa1, 50),
            fld("Nazwa2", &KntKarty::Nazwa2, 50), fld("Nazwa3", &KntKarty::Nazwa3, 250),
            fld("NipPrefiks", &KntKarty::NipPrefiks, 2), fld("Nip", &KntKarty::Nip, 20),
            fld("NipE", &KntKarty::NipE, 20), fld("Regon", &KntKarty::Regon, 14),
            fld("Pesel", &KntKarty::Pesel, 11), fld("OsobaFizyczna", &KntKarty::OsobaFizyczna),
            fld("PlatnikVat", &KntKarty::PlatnikVat), fld("StanPostep", &KntKarty::StanPostep),
            fld("KnANumer", &KntKarty::KnANumer), fld("Kraj", &KntKarty::Kraj, 2),
            fld("Miasto", &KntKarty::Miasto, 30), fld("KodP", &KntKarty::KodP, 10),
            fld("Ulica", &KntKarty::Ulica, 50), fld("Adres", &KntKarty::Adres, 20),
            fld("Telefon", &KntKarty::Telefon, 30), fld("Email", &KntKarty::Email, 100),
            fld("FormaNr", &KntKarty::FormaNr), fld("TerminPlat", &KntKarty::TerminPlat),
            fld("Archiwalny", &KntKarty::Archiwalny), fld("DataRejestracjiVat", &KntKarty::DataRejestracjiVat),
            fld("DataOdmowyVat", &KntKarty::DataOdmowyVat), fld("DataPrzywroceniaVat", &KntKarty::DataPrzywroceniaVat),
            fld("DataWykresleniaVat", &KntKarty::DataWykresleniaVat)
        },
        {
            {"Primary", {"GIDNumer"}, true}, {"KeyAkronim", {"Akronim"}}, {"KeyNip", {"NipE"}}
        },
        "GIDNumer"
    };
    return t;
}
HOST_TABLE(KntKarty)

const host::db::TableDef<KntAdresy>& KntAdresy::table() {
    using host::fld;
    static const host::db::TableDef<KntAdresy> t = zKluczamiRejestru(host::db::TableDef<KntAdresy>{
        "KntAdresy", "KNA",
        {
            fld("GIDTyp", &KntAdresy::GIDTyp), fld("GIDFirma", &KntAdresy::GIDFirma),
            fld("GIDNumer", &KntAdresy::GIDNumer), fld("GIDLp", &KntAdresy::GIDLp),
            fld("KntTyp", &KntAdresy::KntTyp), fld("KntFirma", &KntAdresy::KntFirma),
            fld("KntNumer", &KntAdresy::KntNumer), fld("KntLp", &KntAdresy::KntLp),
            fld("KnAPierwotny", &KntAdresy::KnAPierwotny), fld("Akronim", &KntAdresy::Akronim, 20),
            fld("Nazwa1", &KntAdresy::Nazwa1, 50), fld("Nazwa2", &KntAdresy::Nazwa2, 50),
            fld("Nazwa3", &KntAdresy::Nazwa3, 250), fld("Kraj", &KntAdresy::Kraj, 2),
            fld("Wojewodztwo", &KntAdresy::Wojewodztwo, 30), fld("Powiat", &KntAdresy::Powiat, 30),
            fld("Gmina", &KntAdresy::Gmina, 30), fld("Miasto", &KntAdresy::Miasto, 30),
            fld("KodP", &KntAdresy::KodP, 10), fld("Ulica", &KntAdresy::Ulica, 50),
            fld("Adres", &KntAdresy::Adres, 20), fld("NipPrefiks", &KntAdresy::NipPrefiks, 2),
            fld("Nip", &KntAdresy::Nip, 20), fld("NipE", &KntAdresy::NipE, 20),
            fld("Regon", &KntAdresy::Regon, 14), fld("Pesel", &KntAdresy::Pesel, 11),
            fld("Telefon", &KntAdresy::Telefon, 30), fld("Email", &KntAdresy::Email, 100),
            fld("DataArc", &KntAdresy::DataArc), fld("DataRejestracjiVat", &KntAdresy::DataRejestracjiVat),
            fld("DataOdmowyVat", &KntAdresy::DataOdmowyVat), fld("DataPrzywroceniaVat", &KntAdresy::DataPrzywroceniaVat),
            fld("DataWykresleniaVat", &KntAdresy::DataWykresleniaVat)
        },
        {
            {"Primary", {"GIDNumer"}, true}, {"KeyKnt", {"KntTyp", "KntNumer", "GIDNumer"}},
            {"KeyAkronim", {"Akronim"}}, {"KeyNip", {"NipPrefiks", "NipE"}}
        },
        "GIDNumer"
    });
    return t;
}
HOST_TABLE(KntAdresy)

const host::db::TableDef<KntVat>& KntVat::table() {
    using host::fld;
    static const host::db::TableDef<KntVat> t{
        "KntVat", "KNV",
        {
            fld("KNATyp", &KntVat::KNATyp), fld("KNANumer", &KntVat::KNANumer), fld("Data", &KntVat::Data),
            fld("VatWynik", &KntVat::VatWynik)
        },
        {
            {"Primary", {"KNATyp", "KNANumer", "Data"}}
        }
    };
    return t;
}
HOST_TABLE(KntVat)
