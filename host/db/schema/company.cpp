#include "host/db/schema/company.h"
#include "host/db/schema/data_urodzenia.h"

#include <string>

#include "host/db/schema/vatregister.h"
#include "host/rt/date.h"

const host::db::TableDef<Urzedy>& Urzedy::table() {
    using host::fld;
    static const host::db::TableDef<Urzedy> t = zKluczamiRejestru(host::db::TableDef<Urzedy>{
        "Urzedy", "URZ",
        {
            fld("GIDTyp", &Urzedy::GIDTyp), fld("GIDFirma", &Urzedy::GIDFirma),
            fld("GIDNumer", &Urzedy::GIDNumer), fld("GIDLp", &Urzedy::GIDLp),
            fld("Akronim", &Urzedy::Akronim, 20), fld("Nazwa", &Urzedy::Nazwa, 50),
            fld("Nazwa1", &Urzedy::Nazwa1, 50), fld("Kod", &Urzedy::Kod, 4), fld("Typ", &Urzedy::Typ),
            fld("Miasto", &Urzedy::Miasto, 30), fld("KodP", &Urzedy::KodP, 10),
            fld("Ulica", &Urzedy::Ulica, 50), fld("Adres", &Urzedy::Adres, 20),
            fld("FormaNr", &Urzedy::FormaNr), fld("Rachunek1", &Urzedy::Rachunek1, 34),
            fld("Rachunek2", &Urzedy::Rachunek2, 34), fld("Rachunek3", &Urzedy::Rachunek3, 34),
            fld("Rachunek4", &Urzedy::Rachunek4, 34), fld("Rachunek5", &Urzedy::Rachunek5, 34),
            fld("Archiwalny", &Urzedy::Archiwalny)
        },
        {
            {"Primary", {"GIDNumer"}, true}, {"KeyAkronim", {"Akronim"}}, {"KeyKod", {"Kod"}}
        },
        "GIDNumer"
    });
    return t;
}
HOST_TABLE(Urzedy)

const host::db::TableDef<Firma>& Firma::table() {
    using host::fld;
    static const host::db::TableDef<Firma> t = [] {
    host::db::TableDef<Firma> d{
        "Firma", "FRM",
        {
            fld("Pozycja", &Firma::Pozycja), fld("DataArc", &Firma::DataArc), fld("KntNumer", &Firma::KntNumer),
            fld("UrzNumerVAT", &Firma::UrzNumerVAT), fld("UrzNumer1", &Firma::UrzNumer1),
            fld("UrzNumer2", &Firma::UrzNumer2), fld("FrsID", &Firma::FrsID),
            fld("Akronim", &Firma::Akronim, 40), fld("Nazwa", &Firma::Nazwa, 250), fld("Nip", &Firma::Nip, 20),
            fld("Regon", &Firma::Regon, 14), fld("Pesel", &Firma::Pesel, 11),
            fld("RodzajPodatnika", &Firma::RodzajPodatnika), fld("DataUrodzenia", &Firma::DataUrodzenia),
            fld("Kraj", &Firma::Kraj, 40), fld("Wojewodztwo", &Firma::Wojewodztwo, 30),
            fld("Powiat", &Firma::Powiat, 30), fld("Gmina", &Firma::Gmina, 30), fld("Ulica", &Firma::Ulica, 50),
            fld("NrDomu", &Firma::NrDomu, 10), fld("NrLokalu", &Firma::NrLokalu, 10),
            fld("Miejscowosc", &Firma::Miejscowosc, 40), fld("KodPocztowy", &Firma::KodPocztowy, 10),
            fld("Poczta", &Firma::Poczta, 40), fld("Telefon", &Firma::Telefon, 30),
            fld("Email", &Firma::Email, 100), fld("OsobaImie", &Firma::OsobaImie, 30),
            fld("OsobaNazwisko", &Firma::OsobaNazwisko, 81), fld("OsobaTelefon", &Firma::OsobaTelefon, 30),
            fld("OsobaEmail", &Firma::OsobaEmail, 100), fld("SymbolPKD", &Firma::SymbolPKD, 10),
            fld("OsobaDane", &Firma::OsobaDane, 255), fld("OsobaObliczenie", &Firma::OsobaObliczenie, 255),
            fld("EmailP", &Firma::EmailP, 40), fld("GUSImieNazwisko", &Firma::GUSImieNazwisko, 40),
            fld("GUSTelefon", &Firma::GUSTelefon, 30), fld("GUSEmail", &Firma::GUSEmail, 40),
            fld("PlatnikId", &Firma::PlatnikId, 20), fld("PITImie", &Firma::PITImie, 30),
            fld("PITNazwisko", &Firma::PITNazwisko, 30), fld("DataRozpoczecia", &Firma::DataRozpoczecia),
            fld("OrganRejestrowy", &Firma::OrganRejestrowy, 80), fld("NazwaRejestru", &Firma::NazwaRejestru, 80),
            fld("DataRejestracji", &Firma::DataRejestracji), fld("NrRejestru", &Firma::NrRejestru, 40),
            fld("SkrytkaPocztowa", &Firma::SkrytkaPocztowa, 20), fld("Teleks", &Firma::Teleks, 30),
            fld("Faks", &Firma::Faks, 30)
        },
        {
            {"Primary", {"Pozycja", "DataArc"}, true}
        }
    };
    // The birth date of a natural person is a day number, as every form reads it: a date typed as
    // text (an SQL update of the company card) is taken when it is one, yyyy-mm-dd, and refused
    // otherwise, naming the field, so that no declaration finds a text it would read as 0. A day
    // the month does not have (1970-02-30) is no date: SQLite's date() hands such a text back as
    // it stands while julianday() counts it on into the next month, so the text is compared with
    // the day julianday() makes of it.
    for (const char* kiedy : {"INSERT", "UPDATE OF \"FRM_DataUrodzenia\""}) {
        const std::string nazwa = std::string(kiedy).starts_with("INSERT") ? "Dodanie" : "Zmiana";
        // A database made before keeps its trigger under the same name: replaced, not kept.
        d.extraDdl.push_back("DROP TRIGGER IF EXISTS HYK.\"FRM_DataUrodzenia" + nazwa + "\"");
        d.extraDdl.push_back("CREATE TRIGGER HYK.\"FRM_DataUrodzenia" + nazwa + "\" BEFORE " + kiedy +
                             " ON \"Firma\" WHEN typeof(new.\"FRM_DataUrodzenia\") = 'text' AND new.\"FRM_DataUrodzenia\" <> '' "
                             "AND date(julianday(new.\"FRM_DataUrodzenia\")) IS NOT new.\"FRM_DataUrodzenia\"\nBEGIN\n  SELECT RAISE(ABORT, "
                             "'FRM_DataUrodzenia (data urodzenia podatnika): podaj numer dnia (dzień 0 = 28.12.1800) albo "
                             "datę RRRR-MM-DD');\nEND");
        d.extraDdl.push_back("CREATE TRIGGER IF NOT EXISTS HYK.\"FRM_DataUrodzenia" + nazwa + "Data\" AFTER " + kiedy +
                             " ON \"Firma\" WHEN typeof(new.\"FRM_DataUrodzenia\") = 'text'\nBEGIN\n  UPDATE \"Firma\" SET "
                             "\"FRM_DataUrodzenia\" = CASE WHEN new.\"FRM_DataUrodzenia\" = '' THEN 0 ELSE "
                             "CAST(julianday(new.\"FRM_DataUrodzenia\") - julianday('1800-12-28') AS INTEGER) END WHERE "
                             "\"FRM_Pozycja\" = new.\"FRM_Pozycja\" AND \"FRM_DataArc\" = new.\"FRM_DataArc\";\nEND");
    }
    // A day number outside 1900-01-01 .. today (the digits of a date, 19840307, or a year, 1984) is
    // no birth date: refused as it is stored, as dataUrodzeniaKarty refuses it when it is read,
    // both against the program's today (hyk_dzis(), HYK_DZIS when it is set), so that a day the
    // card takes is never read as not given.
    for (const char* kiedy : {"INSERT", "UPDATE OF \"FRM_DataUrodzenia\""}) {
        const std::string nazwa = std::string(kiedy).starts_with("INSERT") ? "Dodanie" : "Zmiana";
        d.extraDdl.push_back("DROP TRIGGER IF EXISTS HYK.\"FRM_DataUrodzenia" + nazwa + "Zakres\"");
        d.extraDdl.push_back("CREATE TRIGGER HYK.\"FRM_DataUrodzenia" + nazwa + "Zakres\" BEFORE " + kiedy +
                             " ON \"Firma\" WHEN typeof(new.\"FRM_DataUrodzenia\") IN ('integer', 'real') AND "
                             "new.\"FRM_DataUrodzenia\" <> 0 AND (new.\"FRM_DataUrodzenia\" < " +
                             std::to_string(host::dayNumber(1900, 1, 1)) +
                             " OR new.\"FRM_DataUrodzenia\" > hyk_dzis())"
                             "\nBEGIN\n  SELECT RAISE(ABORT, 'FRM_DataUrodzenia (data urodzenia podatnika): dzień spoza "
                             "1900-01-01 .. dziś; podaj numer dnia (dzień 0 = 28.12.1800) albo datę RRRR-MM-DD');\nEND");
    }
    return d;
    }();
    return t;
}
HOST_TABLE(Firma)

Long dataUrodzeniaKarty(Long dzien) {
    return dzien >= host::dayNumber(1900, 1, 1) && dzien <= host::TODAY() ? dzien : 0;
}

std::string pierwszeImie(std::string_view imiona) {
    const auto od = imiona.find_first_not_of(" \t");
    if (od == std::string_view::npos) return {};
    const auto koniec = imiona.find_first_of(" \t", od);
    return std::string(imiona.substr(od, koniec == std::string_view::npos ? std::string_view::npos : koniec - od));
}

const host::db::TableDef<Konfig>& Konfig::table() {
    using host::fld;
    static const host::db::TableDef<Konfig> t{
        "Konfig", "Kon",
        {
            fld("Numer", &Konfig::Numer), fld("Lp", &Konfig::Lp), fld("Wartosc", &Konfig::Wartosc, 255)
        },
        {
            {"Primary", {"Numer", "Lp"}, true}
        }
    };
    return t;
}
HOST_TABLE(Konfig)

const host::db::TableDef<KrajeCelne>& KrajeCelne::table() {
    using host::fld;
    static const host::db::TableDef<KrajeCelne> t{
        "KrajeCelne", "KPC",
        {
            fld("Kod", &KrajeCelne::Kod, 2), fld("NazwaPL", &KrajeCelne::NazwaPL, 40),
            fld("NazwaEN", &KrajeCelne::NazwaEN, 40), fld("gkrID", &KrajeCelne::gkrID)
        },
        {
            {"Primary", {"Kod"}, true}, {"KeyNazwa", {"NazwaPL"}}
        }
    };
    return t;
}
HOST_TABLE(KrajeCelne)

const host::db::TableDef<FormatyList>& FormatyList::table() {
    using host::fld;
    static const host::db::TableDef<FormatyList> t{
        "FormatyList", "FOL",
        {
            fld("ID", &FormatyList::ID), fld("OpeNumer", &FormatyList::OpeNumer),
            fld("Aplikacja", &FormatyList::Aplikacja, 20), fld("Klucz", &FormatyList::Klucz, 40),
            fld("ListaNr", &FormatyList::ListaNr), fld("Nazwa", &FormatyList::Nazwa, 50),
            fld("Domyslny", &FormatyList::Domyslny), fld("Format", &FormatyList::Format)
        },
        {
            {"Primary", {"ID"}, true}, {"KeyLista", {"OpeNumer", "Aplikacja", "Klucz", "ListaNr"}}
        },
        "ID"
    };
    return t;
}
HOST_TABLE(FormatyList)

const host::db::TableDef<OpeKarty>& OpeKarty::table() {
    using host::fld;
    static const host::db::TableDef<OpeKarty> t{
        "OpeKarty", "OPE",
        {
            fld("GIDTyp", &OpeKarty::GIDTyp), fld("GIDFirma", &OpeKarty::GIDFirma),
            fld("GIDNumer", &OpeKarty::GIDNumer), fld("GIDLp", &OpeKarty::GIDLp),
            fld("Ident", &OpeKarty::Ident, 20), fld("Imie", &OpeKarty::Imie, 30),
            fld("Nazwisko", &OpeKarty::Nazwisko, 50), fld("Email", &OpeKarty::Email, 100),
            fld("Archiwalny", &OpeKarty::Archiwalny)
        },
        {
            {"Primary", {"GIDNumer"}, true}, {"KeyIdent", {"Ident"}}
        },
        "GIDNumer"
    };
    return t;
}
HOST_TABLE(OpeKarty)
