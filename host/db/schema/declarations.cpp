#include "host/db/schema/declarations.h"

#include "host/db/record.h"
#include "host/db/row_version.h"
#include "host/db/schema/declaration_changes.h"
#include "host/db/sql.h"

const host::db::TableDef<PodNag>& PodNag::table() {
    using host::fld;
    static const host::db::TableDef<PodNag> t = [] {
        host::db::TableDef<PodNag> d{
            "PodNag", "PON",
            {
                fld("GIDTyp", &PodNag::GIDTyp), fld("GIDFirma", &PodNag::GIDFirma),
                fld("GIDNumer", &PodNag::GIDNumer), fld("GIDLp", &PodNag::GIDLp), fld("USTyp", &PodNag::USTyp),
                fld("USFirma", &PodNag::USFirma), fld("USNumer", &PodNag::USNumer), fld("USLp", &PodNag::USLp),
                fld("TypPodatku", &PodNag::TypPodatku), fld("Rok", &PodNag::Rok),
                fld("Miesiac", &PodNag::Miesiac), fld("Kwartal", &PodNag::Kwartal),
                fld("Numer", &PodNag::Numer), fld("Status", &PodNag::Status), fld("Wersja", &PodNag::Wersja),
                fld("Korekta", &PodNag::Korekta), fld("Glowna", &PodNag::Glowna), fld("DPNID", &PodNag::DPNID),
                fld("DataOd", &PodNag::DataOd), fld("DataDo", &PodNag::DataDo),
                fld("DataObliczenia", &PodNag::DataObliczenia), fld("DataNaDzien", &PodNag::DataNaDzien),
                fld("TStamp", &PodNag::TStamp), fld("Zaksiegowano", &PodNag::Zaksiegowano),
                fld("NieKsiegowac", &PodNag::NieKsiegowac), fld("DataKsiegowania", &PodNag::DataKsiegowania),
                fld("Dziennik", &PodNag::Dziennik, 5), fld("SchematTyp", &PodNag::SchematTyp),
                fld("SchematFirma", &PodNag::SchematFirma), fld("SchematNumer", &PodNag::SchematNumer),
                fld("SchematLp", &PodNag::SchematLp), fld("OpeWprTyp", &PodNag::OpeWprTyp),
                fld("OpeWprFirma", &PodNag::OpeWprFirma), fld("OpeWprNumer", &PodNag::OpeWprNumer),
                fld("OpeWprLp", &PodNag::OpeWprLp), fld("OpeModTyp", &PodNag::OpeModTyp),
                fld("OpeModFirma", &PodNag::OpeModFirma), fld("OpeModNumer", &PodNag::OpeModNumer),
                fld("OpeModLp", &PodNag::OpeModLp), fld("OpeZatTyp", &PodNag::OpeZatTyp),
                fld("OpeZatFirma", &PodNag::OpeZatFirma), fld("OpeZatNumer", &PodNag::OpeZatNumer),
                fld("OpeZatLp", &PodNag::OpeZatLp), fld("OpeKsiTyp", &PodNag::OpeKsiTyp),
                fld("OpeKsiFirma", &PodNag::OpeKsiFirma), fld("OpeKsiNumer", &PodNag::OpeKsiNumer),
                fld("OpeKsiLp", &PodNag::OpeKsiLp), fld("Szacunkowy", &PodNag::Szacunkowy),
                fld("StrukturaSprzedazy", &PodNag::StrukturaSprzedazy, 7, 2),
                fld("WskaznikStruktury", &PodNag::WskaznikStruktury),
                fld("ProgiStruktury", &PodNag::ProgiStruktury), fld("NrProtokolu", &PodNag::NrProtokolu, 80),
                fld("TrescUzasadnienia", &PodNag::TrescUzasadnienia, 3500), fld("Uwagi", &PodNag::Uwagi, 4000),
                fld("URL", &PodNag::URL, 1000), fld("ParamL1", &PodNag::ParamL1),
                fld("ParamL2", &PodNag::ParamL2), fld("ParamS1", &PodNag::ParamS1, 100),
                fld("ParamS2", &PodNag::ParamS2, 100), fld("ParamS3", &PodNag::ParamS3, 100),
                fld("CechaOpis", &PodNag::CechaOpis, 20), fld("Zrodlo", &PodNag::Zrodlo),
                fld("LumenoID", &PodNag::LumenoID), fld("Identyfikator", &PodNag::Identyfikator),
                fld("POZId", &PodNag::POZId), fld("ZnakNrDecyzjiPok", &PodNag::ZnakNrDecyzjiPok, 12)
            },
            {
                {"Primary", {"GIDTyp", "GIDNumer"}, true}, {"PrimaryNoType", {"GIDNumer"}, true},
                {"KeyMiesiac", {"TypPodatku", "Rok", "Miesiac", "GIDTyp", "GIDNumer"}},
                {"KeyGlowna", {"Glowna", "GIDTyp", "GIDNumer"}},
                {"KeyNumer", {"TypPodatku", "Rok", "Miesiac", "Numer"}}
            },
            "GIDNumer"
        };
        // Deleting a declaration deletes what it owns: its items, its list rows, its VAT-ZD positions with their
        // rate rows and its attachment declarations (which cascade in turn; the connection runs with recursive
        // triggers).
        // Every rewrite of a header counts, so that a save which leaves the row as it was (the time
        // stamp is set once, the operator is the same) still tells another open window that the
        // declaration was saved meanwhile: its items, annexes and settings went with that save.
        host::db::addRowVersion(d, "LicznikZmian");
        d.extraDdl.push_back(R"sql(CREATE TRIGGER IF NOT EXISTS HYK."PON_UsunZalezne" AFTER DELETE ON "PodNag"
BEGIN
  DELETE FROM "PodElem" WHERE "POE_GIDNumer" = old."PON_GIDNumer" AND "POE_GIDTyp" = old."PON_GIDTyp";
  DELETE FROM "PodElemNagListy" WHERE "PEN_PONNumer" = old."PON_GIDNumer" AND old."PON_GIDNumer" > 0;
  DELETE FROM "PodElemListy" WHERE "PEL_PONNumer" = old."PON_GIDNumer" AND old."PON_GIDNumer" > 0;
  DELETE FROM "PodElemDok" WHERE "PED_PONNumer" = old."PON_GIDNumer" AND old."PON_GIDNumer" > 0;
  DELETE FROM "PodElemDokVat" WHERE "PEV_PONNumer" = old."PON_GIDNumer" AND old."PON_GIDNumer" > 0;
  DELETE FROM "PodNag" WHERE "PON_Glowna" = old."PON_GIDNumer" AND old."PON_GIDNumer" > 0;
END)sql");
        return d;
    }();
    return t;
}
HOST_TABLE(PodNag)

const host::db::TableDef<PodNagStanRejestru>& PodNagStanRejestru::table() {
    using host::fld;
    static const host::db::TableDef<PodNagStanRejestru> t{
        "PodNagStanRejestru", "PSR",
        {
            fld("TypPodatku", &PodNagStanRejestru::TypPodatku), fld("GIDNumer", &PodNagStanRejestru::GIDNumer),
            fld("Obliczenie", &PodNagStanRejestru::Obliczenie), fld("RokOd", &PodNagStanRejestru::RokOd),
            fld("MiesiacOd", &PodNagStanRejestru::MiesiacOd), fld("RokDo", &PodNagStanRejestru::RokDo),
            fld("MiesiacDo", &PodNagStanRejestru::MiesiacDo), fld("Licznik", &PodNagStanRejestru::Licznik)
        },
        {
            {"Primary", {"TypPodatku", "GIDNumer", "Obliczenie", "RokOd", "MiesiacOd", "RokDo", "MiesiacDo"}, true}
        }
    };
    return t;
}
HOST_TABLE(PodNagStanRejestru)

const host::db::TableDef<PodElem>& PodElem::table() {
    using host::fld;
    static const host::db::TableDef<PodElem> t{
        "PodElem", "POE",
        {
            fld("GIDTyp", &PodElem::GIDTyp), fld("GIDFirma", &PodElem::GIDFirma),
            fld("GIDNumer", &PodElem::GIDNumer), fld("GIDLp", &PodElem::GIDLp),
            fld("TypPodatku", &PodElem::TypPodatku), fld("Rok", &PodElem::Rok),
            fld("Miesiac", &PodElem::Miesiac), fld("Pozycja", &PodElem::Pozycja),
            fld("SubPozycja", &PodElem::SubPozycja), fld("Nazwa", &PodElem::Nazwa, 255),
            fld("Opis", &PodElem::Opis, 511), fld("KwotaL", &PodElem::KwotaL, 15, 2),
            fld("KwotaM", &PodElem::KwotaM, 5, 0), fld("KntNumer", &PodElem::KntNumer),
            fld("KNAIdGrupy", &PodElem::KNAIdGrupy), fld("KNAId", &PodElem::KNAId),
            fld("StatusWiersza", &PodElem::StatusWiersza), fld("Flaga", &PodElem::Flaga),
            fld("WyswietlajZero", &PodElem::WyswietlajZero)
        },
        {
            {"Primary", {"GIDTyp", "GIDFirma", "GIDNumer", "GIDLp"}, true},
            {"PrimaryNoType", {"GIDNumer", "GIDLp"}, true},
            {"KeyPozycja", {"GIDTyp", "GIDFirma", "GIDNumer", "Pozycja", "SubPozycja"}}
        }
    };
    return t;
}
HOST_TABLE(PodElem)

const host::db::TableDef<PodElemDok>& PodElemDok::table() {
    using host::fld;
    static const host::db::TableDef<PodElemDok> t = [] {
        host::db::TableDef<PodElemDok> d{
            "PodElemDok", "PED",
            {
                fld("PONNumer", &PodElemDok::PONNumer), fld("Lp", &PodElemDok::Lp),
                fld("TRPTyp", &PodElemDok::TRPTyp), fld("TRPFirma", &PodElemDok::TRPFirma),
                fld("TRPNumer", &PodElemDok::TRPNumer), fld("TRPLp", &PodElemDok::TRPLp),
                fld("KnANumer", &PodElemDok::KnANumer), fld("KntNumer", &PodElemDok::KntNumer),
                fld("NrFaktury", &PodElemDok::NrFaktury, 50),
                fld("DataWystawienia", &PodElemDok::DataWystawienia),
                fld("TerminPlat", &PodElemDok::TerminPlat), fld("StronaWD", &PodElemDok::StronaWD)
            },
            {
                {"Primary", {"PONNumer", "Lp"}, true}, {"KeyStrona", {"PONNumer", "StronaWD", "Lp"}},
                {"KeyTRP", {"TRPTyp", "TRPNumer", "TRPLp"}}
            }
        };
        // A position owns its rate rows, also when the positions of a side are cleared by plain SQL before they
        // are rebuilt.
        d.extraDdl.push_back(R"sql(CREATE TRIGGER IF NOT EXISTS HYK."PED_UsunStawki" AFTER DELETE ON "PodElemDok"
BEGIN
  DELETE FROM "PodElemDokVat" WHERE "PEV_PONNumer" = old."PED_PONNumer" AND "PEV_PEDLp" = old."PED_Lp";
END)sql");
        return d;
    }();
    return t;
}
HOST_TABLE(PodElemDok)

const host::db::TableDef<PodElemDokVat>& PodElemDokVat::table() {
    using host::fld;
    static const host::db::TableDef<PodElemDokVat> t{
        "PodElemDokVat", "PEV",
        {
            fld("PONNumer", &PodElemDokVat::PONNumer), fld("PEDLp", &PodElemDokVat::PEDLp),
            fld("Lp", &PodElemDokVat::Lp), fld("StawkaPod", &PodElemDokVat::StawkaPod, 5, 2),
            fld("FlagaVat", &PodElemDokVat::FlagaVat), fld("Struktura", &PodElemDokVat::Struktura),
            fld("RodzajZakupu", &PodElemDokVat::RodzajZakupu),
            fld("OdliczeniaVat", &PodElemDokVat::OdliczeniaVat), fld("ExpoNorm", &PodElemDokVat::ExpoNorm),
            fld("Netto", &PodElemDokVat::Netto, 15, 2), fld("Vat", &PodElemDokVat::Vat, 15, 2)
        },
        {
            {"Primary", {"PONNumer", "PEDLp", "Lp"}, true},
            {"KeyStawka", {"PONNumer", "PEDLp", "StawkaPod", "FlagaVat"}}
        }
    };
    return t;
}
HOST_TABLE(PodElemDokVat)

const host::db::TableDef<PodElemNagListy>& PodElemNagListy::table() {
    using host::fld;
    static const host::db::TableDef<PodElemNagListy> t = [] {
        host::db::TableDef<PodElemNagListy> d{
            "PodElemNagListy", "PEN",
            {
                fld("ID", &PodElemNagListy::ID), fld("PONTyp", &PodElemNagListy::PONTyp),
                fld("PONNumer", &PodElemNagListy::PONNumer), fld("POELp", &PodElemNagListy::POELp),
                fld("ObiTyp", &PodElemNagListy::ObiTyp), fld("ObiNumer", &PodElemNagListy::ObiNumer),
                fld("ObiLp", &PodElemNagListy::ObiLp), fld("ObiLp1", &PodElemNagListy::ObiLp1)
            },
            {
                {"Primary", {"PONTyp", "PONNumer", "POELp", "ID"}, true},
                // The rows of one source object (the related rows of a JPK_FA export).
                {"KeyObiekt", {"PONTyp", "PONNumer", "POELp", "ObiTyp", "ObiNumer", "ID"}}
            }
        };
        // A stored list row owns its cells (PEN_Id is numbered per list, so the full key joins).
        d.extraDdl.push_back(R"sql(DROP TRIGGER IF EXISTS HYK."PEN_UsunKomorki")sql");
        d.extraDdl.push_back(R"sql(CREATE TRIGGER IF NOT EXISTS HYK."PEN_UsunKomorkiWiersza" AFTER DELETE ON "PodElemNagListy"
BEGIN
  DELETE FROM "PodElemListy" WHERE "PEL_PONTyp" = old."PEN_PONTyp" AND "PEL_PONNumer" = old."PEN_PONNumer"
    AND "PEL_POELp" = old."PEN_POELp" AND "PEL_PENId" = old."PEN_ID";
END)sql");
        return d;
    }();
    return t;
}
HOST_TABLE(PodElemNagListy)

const host::db::TableDef<PodElemListy>& PodElemListy::table() {
    using host::fld;
    static const host::db::TableDef<PodElemListy> t{
        "PodElemListy", "PEL",
        {
            fld("PONTyp", &PodElemListy::PONTyp), fld("PONNumer", &PodElemListy::PONNumer),
            fld("POELp", &PodElemListy::POELp), fld("PENId", &PodElemListy::PENId),
            fld("DPKId", &PodElemListy::DPKId), fld("LpKolumny", &PodElemListy::LpKolumny),
            fld("WartoscString", &PodElemListy::WartoscString, 511)
        },
        {
            {"Primary", {"PONTyp", "PONNumer", "POELp", "PENId", "DPKId"}, true}
        }
    };
    return t;
}
HOST_TABLE(PodElemListy)

const host::db::TableDef<DefPodNag>& DefPodNag::table() {
    using host::fld;
    static const host::db::TableDef<DefPodNag> t{
        "DefPodNag", "DPN",
        {
            fld("ID", &DefPodNag::ID), fld("Symbol", &DefPodNag::Symbol, 20), fld("Wersja", &DefPodNag::Wersja),
            fld("WersjaWewn", &DefPodNag::WersjaWewn, 10), fld("TypPodatku", &DefPodNag::TypPodatku),
            fld("TypDeklaracji", &DefPodNag::TypDeklaracji), fld("Nadrzedna", &DefPodNag::Nadrzedna, 20),
            fld("WersjaNadrzednej", &DefPodNag::WersjaNadrzednej), fld("Zalacznik", &DefPodNag::Zalacznik),
            fld("ZalacznikOkresDef", &DefPodNag::ZalacznikOkresDef), fld("DataOd", &DefPodNag::DataOd),
            fld("DataDo", &DefPodNag::DataDo), fld("PoczatekOkresu", &DefPodNag::PoczatekOkresu),
            fld("KoniecOkresu", &DefPodNag::KoniecOkresu),
            fld("PoczatekPodOkresu", &DefPodNag::PoczatekPodOkresu),
            fld("KoniecPodOkresu", &DefPodNag::KoniecPodOkresu), fld("IloscStron", &DefPodNag::IloscStron),
            fld("Platnosci", &DefPodNag::Platnosci), fld("Ksiegowanie", &DefPodNag::Ksiegowanie),
            fld("NrPozIloscPodpoziomow", &DefPodNag::NrPozIloscPodpoziomow),
            fld("TypUrzedu", &DefPodNag::TypUrzedu), fld("Lp", &DefPodNag::Lp),
            fld("SumaKontrolna", &DefPodNag::SumaKontrolna, 32),
            fld("XMLTagNazwa", &DefPodNag::XMLTagNazwa, 100),
            fld("XMLTagAtrybuty", &DefPodNag::XMLTagAtrybuty, 2000)
        },
        {
            {"Primary", {"ID"}, true}, {"KeyWersja", {"Symbol", "Wersja"}, true}
        },
        "ID"
    };
    return t;
}
HOST_TABLE(DefPodNag)

const host::db::TableDef<DefPodElem>& DefPodElem::table() {
    using host::fld;
    static const host::db::TableDef<DefPodElem> t = [] {
        host::db::TableDef<DefPodElem> d{
        "DefPodElem", "DPE",
        {
            fld("DPNID", &DefPodElem::DPNID), fld("ID", &DefPodElem::ID), fld("Lp", &DefPodElem::Lp),
            fld("Numer", &DefPodElem::Numer), fld("Typ", &DefPodElem::Typ), fld("Strona", &DefPodElem::Strona),
            fld("Nazwa", &DefPodElem::Nazwa, 200), fld("WspX", &DefPodElem::WspX),
            fld("WspY", &DefPodElem::WspY), fld("Szerokosc", &DefPodElem::Szerokosc),
            fld("Wysokosc", &DefPodElem::Wysokosc), fld("WspXPoleNumer", &DefPodElem::WspXPoleNumer),
            fld("OpisWspX", &DefPodElem::OpisWspX), fld("OpisWspY", &DefPodElem::OpisWspY),
            fld("OpisSzerokosc", &DefPodElem::OpisSzerokosc), fld("OpisWysokosc", &DefPodElem::OpisWysokosc),
            fld("OpisWspXPoleNumer", &DefPodElem::OpisWspXPoleNumer), fld("OpisKolor", &DefPodElem::OpisKolor),
            fld("OpisRozmiar", &DefPodElem::OpisRozmiar), fld("OpisStyl", &DefPodElem::OpisStyl),
            fld("OpisCzcionka", &DefPodElem::OpisCzcionka, 40),
            fld("OpisNrPodpoziomu", &DefPodElem::OpisNrPodpoziomu),
            fld("Bezwzgledne", &DefPodElem::Bezwzgledne), fld("Agreguj", &DefPodElem::Agreguj),
            fld("Kolor", &DefPodElem::Kolor), fld("Rozmiar", &DefPodElem::Rozmiar),
            fld("Czcionka", &DefPodElem::Czcionka, 40), fld("Wyrazenie", &DefPodElem::Wyrazenie, 4000),
            fld("DFNID", &DefPodElem::DFNID), fld("DFNKwotaWmr", &DefPodElem::DFNKwotaWmr),
            fld("Definiowalne", &DefPodElem::Definiowalne), fld("Oblicz", &DefPodElem::Oblicz),
            fld("Nieaktywne", &DefPodElem::Nieaktywne, 200), fld("Ukryte", &DefPodElem::Ukryte, 200),
            fld("Wymagane", &DefPodElem::Wymagane, 200), fld("TypOgraniczenia", &DefPodElem::TypOgraniczenia),
            fld("Ograniczenie", &DefPodElem::Ograniczenie, 1024),
            fld("OgraniczenieDolne", &DefPodElem::OgraniczenieDolne, 1024),
            fld("NieLiczGdyNieaktywne", &DefPodElem::NieLiczGdyNieaktywne),
            fld("Platnosc", &DefPodElem::Platnosc), fld("PusteGdy0", &DefPodElem::PusteGdy0),
            fld("Precyzja", &DefPodElem::Precyzja), fld("XMLLp", &DefPodElem::XMLLp),
            fld("XMLTagNazwa", &DefPodElem::XMLTagNazwa, 100),
            fld("XMLTagAtrybuty", &DefPodElem::XMLTagAtrybuty, 511),
            fld("XMLParTagNazwa", &DefPodElem::XMLParTagNazwa, 100),
            fld("XMLRekordTagNazwa", &DefPodElem::XMLRekordTagNazwa, 100),
            fld("XMLRekordTagAtrybuty", &DefPodElem::XMLRekordTagAtrybuty, 511),
            fld("XMLPominGdyPuste", &DefPodElem::XMLPominGdyPuste),
            fld("XMLPusteGdyBrakRownoleglychElem", &DefPodElem::XMLPusteGdyBrakRownoleglychElem)
        },
        {
            {"Primary", {"DPNID", "Lp"}, true}, {"KeyID", {"DPNID", "ID"}}, {"KeyXML", {"DPNID", "XMLLp", "Lp"}},
            {"KeyKolejnosc", {"DPNID", "Kolor", "Lp"}}
        }
        };
        // A field id names one field of its definition (stored values are keyed by it); 0 marks
        // fields without a value (separators, XML tags).
        d.extraDdl.push_back(R"sql(CREATE UNIQUE INDEX IF NOT EXISTS HYK."DPE_IDUnikalne" ON "DefPodElem" ("DPE_DPNID", "DPE_ID") WHERE "DPE_ID" <> 0)sql");
        return d;
    }();
    return t;
}
HOST_TABLE(DefPodElem)

const host::db::TableDef<DefPodElemKolumny>& DefPodElemKolumny::table() {
    using host::fld;
    static const host::db::TableDef<DefPodElemKolumny> t{
        "DefPodElemKolumny", "DPK",
        {
            fld("DPNId", &DefPodElemKolumny::DPNId), fld("DPELp", &DefPodElemKolumny::DPELp),
            fld("Id", &DefPodElemKolumny::Id), fld("NrKolumny", &DefPodElemKolumny::NrKolumny),
            fld("NazwaPola", &DefPodElemKolumny::NazwaPola, 100),
            fld("NazwaNaglowka", &DefPodElemKolumny::NazwaNaglowka, 150), fld("Typ", &DefPodElemKolumny::Typ),
            fld("Picture", &DefPodElemKolumny::Picture, 20),
            fld("PrezentujWartoscWyr", &DefPodElemKolumny::PrezentujWartoscWyr, 1023),
            fld("Ukryta", &DefPodElemKolumny::Ukryta), fld("PominKolumne", &DefPodElemKolumny::PominKolumne),
            fld("KluczGlowny", &DefPodElemKolumny::KluczGlowny),
            fld("ParentDPELp", &DefPodElemKolumny::ParentDPELp),
            fld("ParentDPKId", &DefPodElemKolumny::ParentDPKId),
            fld("Sortowanie", &DefPodElemKolumny::Sortowanie), fld("PusteGdy0", &DefPodElemKolumny::PusteGdy0),
            fld("XMLLp", &DefPodElemKolumny::XMLLp), fld("XMLTagNazwa", &DefPodElemKolumny::XMLTagNazwa, 100),
            fld("XMLTagAtrybuty", &DefPodElemKolumny::XMLTagAtrybuty, 511)
        },
        {
            {"Primary", {"DPNId", "DPELp", "Id"}, true}, {"KeyNrKolumny", {"DPNId", "DPELp", "NrKolumny"}}
        }
    };
    return t;
}
HOST_TABLE(DefPodElemKolumny)

const host::db::TableDef<DefPodProgramu>& DefPodProgramu::table() {
    using host::fld;
    static const host::db::TableDef<DefPodProgramu> t{
        "DefPodProgramu", "DPP",
        {fld("DPNID", &DefPodProgramu::DPNID), fld("Skrot", &DefPodProgramu::Skrot, 32),
         fld("Zgloszono", &DefPodProgramu::Zgloszono, 32)},
        {{"Primary", {"DPNID"}, true}}
    };
    return t;
}
HOST_TABLE(DefPodProgramu)

const host::db::TableDef<PodNagWczesniejszaTresc>& PodNagWczesniejszaTresc::table() {
    using host::fld;
    static const host::db::TableDef<PodNagWczesniejszaTresc> t = [] {
        host::db::TableDef<PodNagWczesniejszaTresc> d{
            "PodNagWczesniejszaTresc", "PWT",
            {fld("PONNumer", &PodNagWczesniejszaTresc::PONNumer), fld("Skrot", &PodNagWczesniejszaTresc::Skrot, 32)},
            {{"Primary", {"PONNumer"}, true}}
        };
        // The seal of a declaration filed with an earlier text ends for good when its stored status
        // leaves the filed ones (back to "Bufor", cancelled, deleted), whoever writes it: filed again,
        // it is judged by the current text.
        d.extraDdl.push_back(R"sql(CREATE TRIGGER IF NOT EXISTS HYK."PWT_KoniecPoZlozeniu" AFTER UPDATE OF "PON_Status" ON "PodNag"
WHEN new."PON_Status" NOT IN (1, 2)
BEGIN
  DELETE FROM "PodNagWczesniejszaTresc" WHERE "PWT_PONNumer" = new."PON_GIDNumer";
END)sql");
        return d;
    }();
    return t;
}
HOST_TABLE(PodNagWczesniejszaTresc)

PodElem& kluczElementu(const PodNag& p, Short lp) {
    auto& e = host::db::buf<PodElem>();
    e = PodElem{};
    e.GIDTyp = p.GIDTyp;
    e.GIDFirma = p.GIDFirma;
    e.GIDNumer = p.GIDNumer;
    e.GIDLp = lp;
    return e;
}

namespace host::db {

namespace {
// The count of `gidNumer` moved; its main declaration in `glowna` (0 for none or no such row).
int markChanged(Long gidNumer, Long& glowna) {
    glowna = 0;
    if (gidNumer <= 0) return 0;
    std::int64_t typ = 0;
    bool jest = false;
    if (int rc = runSqlParams("SELECT PON_GIDTyp, PON_Glowna FROM HYK.PodNag WHERE PON_GIDNumer = ?",
                              {std::int64_t{gidNumer}}, [&](const std::vector<Value>& r) {
                                  jest = true;
                                  typ = valueInt(r[0]);
                                  glowna = Long(valueInt(r[1]));
                              }))
        return rc;
    if (!jest) return 0;
    const int rc = bumpRowVersion(PodNag::table(), {typ, std::int64_t{gidNumer}});
    return rc == ErrNotFound ? 0 : rc;
}
}  // namespace

int markDeclarationChanged(Long gidNumer) {
    Long glowna = 0;
    return markChanged(gidNumer, glowna);
}

int markAnnexChanged(Long gidNumer) {
    Long glowna = 0;
    if (int rc = markChanged(gidNumer, glowna)) return rc;
    return glowna != gidNumer ? markDeclarationChanged(glowna) : 0;
}

}  // namespace host::db
