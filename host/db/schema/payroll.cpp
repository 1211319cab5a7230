#include "host/db/schema/payroll.h"

#include "host/db/connection.h"

const host::db::TableDef<DtsDeklaracjeNag>& DtsDeklaracjeNag::table() {
    using host::fld;
    using T = DtsDeklaracjeNag;
    static const host::db::TableDef<T> t{
        "DtsDeklaracjeNag", "DDN",
        {
            fld("Id", &T::Id), fld("VT", &T::VT), fld("DkNid", &T::DkNid), fld("TypDeklar", &T::TypDeklar),
            fld("Okres", &T::Okres), fld("Identyfikator", &T::Identyfikator), fld("Wersja", &T::Wersja),
            fld("ProgramId", &T::ProgramId)
        },
        {
            {"Primary", {"Id"}, true}, {"KeyVT", {"VT", "Id"}},
            {"KeyZrodlo", {"ProgramId", "DkNid"}}
        },
        "Id"
    };
    return t;
}
HOST_TABLE(DtsDeklaracjeNag)

const host::db::TableDef<DtsDeklaracjeElem>& DtsDeklaracjeElem::table() {
    using host::fld;
    using T = DtsDeklaracjeElem;
    static const host::db::TableDef<T> t{
        "DtsDeklaracjeElem", "DDE",
        {
            fld("Id", &T::Id), fld("DDNID", &T::DDNID), fld("Pozycja", &T::Pozycja), fld("Kwota", &T::Kwota, 15, 2),
            fld("Ilosc", &T::Ilosc, 5, 0), fld("Nazwa", &T::Nazwa, 256), fld("Opis", &T::Opis, 512)
        },
        {
            {"Primary", {"Id"}, true}, {"KeyNag", {"DDNID", "Id"}}
        },
        "Id"
    };
    return t;
}
HOST_TABLE(DtsDeklaracjeElem)

const host::db::TableDef<DtsZestawy>& DtsZestawy::table() {
    using host::fld;
    using T = DtsZestawy;
    static const host::db::TableDef<T> t{
        "DtsZestawy", "DZE",
        {
            fld("ID", &T::ID), fld("NazwaZestawu", &T::NazwaZestawu, 50), fld("Aplikacja", &T::Aplikacja, 50)
        },
        {
            {"Primary", {"ID"}, true}
        },
        "ID"
    };
    return t;
}
HOST_TABLE(DtsZestawy)

const host::db::TableDef<DTSZmienne>& DTSZmienne::table() {
    using host::fld;
    using T = DTSZmienne;
    static const host::db::TableDef<T> t{
        "DTSZmienne", "DZM",
        {
            fld("DZEID", &T::DZEID), fld("NazwaParametru", &T::NazwaParametru, 128),
            fld("WartoscParametru", &T::WartoscParametru, 4000)
        },
        {
            {"Primary", {"DZEID", "NazwaParametru"}, true}
        }
    };
    return t;
}
HOST_TABLE(DTSZmienne)

const host::db::TableDef<PodSElem>& PodSElem::table() {
    using host::fld;
    using T = PodSElem;
    static const host::db::TableDef<T> t{
        "PodSElem", "POS",
        {
            fld("GIDNumer", &T::GIDNumer), fld("GIDLp", &T::GIDLp), fld("TypSkladnika", &T::TypSkladnika),
            fld("Pozycja", &T::Pozycja), fld("Opis", &T::Opis, 255), fld("KwotaL", &T::KwotaL, 11, 2)
        },
        {
            {"Primary", {"GIDNumer", "GIDLp", "TypSkladnika"}, true}
        }
    };
    return t;
}
HOST_TABLE(PodSElem)

const host::db::TableDef<PodZestawy>& PodZestawy::table() {
    using host::fld;
    using T = PodZestawy;
    static const host::db::TableDef<T> t{
        "PodZestawy", "POZ",
        {
            fld("ID", &T::ID), fld("Nazwa", &T::Nazwa, 50), fld("Data", &T::Data)
        },
        {
            {"Primary", {"ID"}, true}
        },
        "ID"
    };
    return t;
}
HOST_TABLE(PodZestawy)

const host::db::TableDef<OsoKarty>& OsoKarty::table() {
    using host::fld;
    using T = OsoKarty;
    static const host::db::TableDef<T> t{
        "OsoKarty", "OSO",
        {
            fld("ID", &T::ID), fld("Imie1", &T::Imie1, 30), fld("Nazwisko", &T::Nazwisko, 100),
            fld("Pesel", &T::Pesel, 11), fld("NIP", &T::NIP, 13), fld("DokNumer", &T::DokNumer, 20),
            fld("DokTozsamosci", &T::DokTozsamosci)
        },
        {
            {"Primary", {"ID"}, true}
        },
        "ID"
    };
    return t;
}
HOST_TABLE(OsoKarty)

const host::db::TableDef<HistoriaOperacji>& HistoriaOperacji::table() {
    using host::fld;
    using T = HistoriaOperacji;
    static const host::db::TableDef<T> t{
        "HistoriaOperacji", "HOP",
        {
            fld("ID", &T::ID), fld("ObiTyp", &T::ObiTyp), fld("ObiFirma", &T::ObiFirma), fld("ObiNumer", &T::ObiNumer),
            fld("ObiLp", &T::ObiLp), fld("Kod", &T::Kod), fld("OpeNumer", &T::OpeNumer), fld("TStamp", &T::TStamp)
        },
        {
            {"Primary", {"ID"}, true}, {"KeyObiekt", {"ObiTyp", "ObiNumer", "ID"}}
        },
        "ID"
    };
    return t;
}
HOST_TABLE(HistoriaOperacji)

namespace {
// The offices the payroll declarations pay to: the social insurance office (ZUS) with its five
// contribution accounts and the institution that handles PPK contributions.
const bool payrollOfficesSeeded = (host::db::registerSeed(15, "payroll offices",
    "INSERT INTO HYK.Urzedy (URZ_GIDTyp, URZ_GIDFirma, URZ_GIDNumer, URZ_GIDLp, URZ_Akronim, URZ_Nazwa, URZ_Kod, "
    "URZ_Typ, URZ_Miasto, URZ_KodP, URZ_Ulica, URZ_Adres, URZ_FormaNr, URZ_Rachunek1, URZ_Rachunek2, URZ_Rachunek3, "
    "URZ_Rachunek4, URZ_Rachunek5) VALUES "
    "(4304, 1, 10, 0, 'ZUS', 'Zakład Ubezpieczeń Społecznych', '', 2, 'Warszawa', '01-748', 'ul. Szamocka', '3, 5', "
    "20, '83101010230000261395100000', '78101010230000261395200000', '73101010230000261395300000', "
    "'68101010230000261395400000', '60600000000000000000000000'), "
    "(4304, 1, 11, 0, 'PPK', 'Instytucja finansowa obsługująca PPK', '', 4, 'Warszawa', '00-001', 'ul. Prosta', '1', "
    "20, '12101010100000000000000001', '', '', '', '');\n"), true);

}  // namespace
