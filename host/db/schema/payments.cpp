#include "host/db/schema/payments.h"

const host::db::TableDef<TraPlat>& TraPlat::table() {
    using host::fld;
    static const host::db::TableDef<TraPlat> t = [] {
        host::db::TableDef<TraPlat> d{
        "TraPlat", "TRP",
        {
            fld("GIDTyp", &TraPlat::GIDTyp), fld("GIDFirma", &TraPlat::GIDFirma),
            fld("GIDNumer", &TraPlat::GIDNumer), fld("GIDLp", &TraPlat::GIDLp), fld("KntTyp", &TraPlat::KntTyp),
            fld("KntFirma", &TraPlat::KntFirma), fld("KntNumer", &TraPlat::KntNumer),
            fld("KntLp", &TraPlat::KntLp), fld("Waluta", &TraPlat::Waluta, 3), fld("KursNr", &TraPlat::KursNr),
            fld("KursL", &TraPlat::KursL, 5, 0), fld("KursM", &TraPlat::KursM, 7, 2), fld("Typ", &TraPlat::Typ),
            fld("Termin", &TraPlat::Termin), fld("FormaNr", &TraPlat::FormaNr),
            fld("FormaNazwa", &TraPlat::FormaNazwa, 15), fld("Kwota", &TraPlat::Kwota, 15, 2),
            fld("Pozostaje", &TraPlat::Pozostaje, 15, 2), fld("Status", &TraPlat::Status),
            fld("OpeTyp", &TraPlat::OpeTyp), fld("OpeFirma", &TraPlat::OpeFirma),
            fld("OpeNumer", &TraPlat::OpeNumer), fld("OpeLp", &TraPlat::OpeLp),
            fld("Opis", &TraPlat::Opis, 200), fld("FplTyp", &TraPlat::FplTyp),
            fld("FplFirma", &TraPlat::FplFirma), fld("FplNumer", &TraPlat::FplNumer),
            fld("FplLp", &TraPlat::FplLp), fld("Znacznik", &TraPlat::Znacznik),
            fld("Termin2", &TraPlat::Termin2), fld("KwotaSys", &TraPlat::KwotaSys, 15, 2),
            fld("PozostajeSys", &TraPlat::PozostajeSys, 15, 2), fld("RachunekNr", &TraPlat::RachunekNr),
            fld("ProlZrdTyp", &TraPlat::ProlZrdTyp), fld("ProlZrdNumer", &TraPlat::ProlZrdNumer),
            fld("ProlZrdLp", &TraPlat::ProlZrdLp), fld("TerminPoProlongacie", &TraPlat::TerminPoProlongacie),
            fld("SpiTyp", &TraPlat::SpiTyp), fld("SpiNumer", &TraPlat::SpiNumer),
            fld("KorektaDanych", &TraPlat::KorektaDanych), fld("Rozliczona", &TraPlat::Rozliczona),
            fld("NrKonta", &TraPlat::NrKonta), fld("KnDTyp", &TraPlat::KnDTyp), fld("KnDFirma", &TraPlat::KnDFirma),
            fld("KnDNumer", &TraPlat::KnDNumer), fld("KnDLp", &TraPlat::KnDLp), fld("BnkTyp", &TraPlat::BnkTyp),
            fld("BnkFirma", &TraPlat::BnkFirma), fld("BnkNumer", &TraPlat::BnkNumer), fld("BnkLp", &TraPlat::BnkLp),
            fld("NrRachunku", &TraPlat::NrRachunku, 34)
        },
        {
            {"Primary", {"GIDTyp", "GIDFirma", "GIDNumer", "GIDLp"}, true}, {"KeyTermin", {"Typ", "Termin"}},
            {"KeyKontrahent", {"KntTyp", "KntNumer", "Termin"}}
        }
        };
        // The amounts in the system currency follow the amount: an update of TRP_Kwota (also one
        // that sets it to itself) derives them from the amount, the remaining amount and the rate.
        d.extraDdl.push_back(R"sql(CREATE TRIGGER IF NOT EXISTS HYK."TRP_KwotySys" AFTER UPDATE OF "TRP_Kwota" ON "TraPlat"
BEGIN
  UPDATE "TraPlat" SET
    "TRP_KwotaSys" = CASE WHEN new."TRP_KursL" > 0 AND new."TRP_KursM" > 0
      THEN round(new."TRP_Kwota" * new."TRP_KursL" / new."TRP_KursM", 2) ELSE new."TRP_Kwota" END,
    "TRP_PozostajeSys" = CASE WHEN new."TRP_KursL" > 0 AND new."TRP_KursM" > 0
      THEN round(new."TRP_Pozostaje" * new."TRP_KursL" / new."TRP_KursM", 2) ELSE new."TRP_Pozostaje" END
  WHERE rowid = new.rowid;
END)sql");
        return d;
    }();
    return t;
}
HOST_TABLE(TraPlat)

const host::db::TableDef<Rozrachunki>& Rozrachunki::table() {
    using host::fld;
    static const host::db::TableDef<Rozrachunki> t{
        "Rozrachunki", "ROZ",
        {
            fld("GIDTyp", &Rozrachunki::GIDTyp), fld("GIDFirma", &Rozrachunki::GIDFirma),
            fld("GIDNumer", &Rozrachunki::GIDNumer), fld("GIDLp", &Rozrachunki::GIDLp),
            fld("DokTyp", &Rozrachunki::DokTyp), fld("DokFirma", &Rozrachunki::DokFirma),
            fld("DokNumer", &Rozrachunki::DokNumer), fld("DokLp", &Rozrachunki::DokLp),
            fld("TrpTyp", &Rozrachunki::TrpTyp), fld("TrpFirma", &Rozrachunki::TrpFirma),
            fld("TrpNumer", &Rozrachunki::TrpNumer), fld("TrpLp", &Rozrachunki::TrpLp),
            fld("Kwota", &Rozrachunki::Kwota, 15, 2), fld("KwotaSys", &Rozrachunki::KwotaSys, 15, 2),
            fld("Data", &Rozrachunki::Data)
        },
        {
            {"Primary", {"GIDTyp", "GIDFirma", "GIDNumer", "GIDLp"}, true},
            {"KeyTRP", {"TrpTyp", "TrpFirma", "TrpNumer", "TrpLp"}}, {"KeyDok", {"DokTyp", "DokNumer", "DokLp"}}
        },
        "GIDNumer"
    };
    return t;
}
HOST_TABLE(Rozrachunki)

const host::db::TableDef<Rozliczenia>& Rozliczenia::table() {
    using host::fld;
    static const host::db::TableDef<Rozliczenia> t{
        "Rozliczenia", "R2",
        {
            fld("ID", &Rozliczenia::ID), fld("Dok1Typ", &Rozliczenia::Dok1Typ),
            fld("Dok1Firma", &Rozliczenia::Dok1Firma), fld("Dok1Numer", &Rozliczenia::Dok1Numer),
            fld("Dok1Lp", &Rozliczenia::Dok1Lp), fld("Dok2Typ", &Rozliczenia::Dok2Typ),
            fld("Dok2Firma", &Rozliczenia::Dok2Firma), fld("Dok2Numer", &Rozliczenia::Dok2Numer),
            fld("Dok2Lp", &Rozliczenia::Dok2Lp), fld("DataRozliczenia", &Rozliczenia::DataRozliczenia),
            fld("KwotaSys", &Rozliczenia::KwotaSys, 15, 2), fld("RK", &Rozliczenia::RK, 15, 2),
            fld("RKStrona", &Rozliczenia::RKStrona), fld("OpeNumer", &Rozliczenia::OpeNumer)
        },
        {
            {"Primary", {"ID"}, true}, {"KeyDok1", {"Dok1Typ", "Dok1Numer", "Dok1Lp"}},
            {"KeyDok2", {"Dok2Typ", "Dok2Numer", "Dok2Lp"}}
        },
        "ID"
    };
    return t;
}
HOST_TABLE(Rozliczenia)

const host::db::TableDef<Przelewy>& Przelewy::table() {
    using host::fld;
    static const host::db::TableDef<Przelewy> t{
        "Przelewy", "PPX",
        {
            fld("ID", &Przelewy::ID, 15, 0), fld("TrpTyp", &Przelewy::TrpTyp),
            fld("TrpFirma", &Przelewy::TrpFirma), fld("TrpNumer", &Przelewy::TrpNumer),
            fld("TrpLp", &Przelewy::TrpLp), fld("PPEId", &Przelewy::PPEId, 15, 0),
            fld("Kwota", &Przelewy::Kwota, 15, 2), fld("Data", &Przelewy::Data),
            fld("Tytul", &Przelewy::Tytul, 140)
        },
        {
            {"Primary", {"ID"}, true}, {"KeyTrp", {"TrpTyp", "TrpFirma", "TrpNumer", "TrpLp"}}
        },
        "ID"
    };
    return t;
}
HOST_TABLE(Przelewy)

const host::db::TableDef<PrzelewyElem>& PrzelewyElem::table() {
    using host::fld;
    static const host::db::TableDef<PrzelewyElem> t{
        "PrzelewyElem", "PPE",
        {
            fld("ID", &PrzelewyElem::ID, 15, 0), fld("PPNId", &PrzelewyElem::PPNId, 15, 0),
            fld("Lp", &PrzelewyElem::Lp), fld("Kwota", &PrzelewyElem::Kwota, 15, 2),
            fld("Rachunek", &PrzelewyElem::Rachunek, 34), fld("Odbiorca", &PrzelewyElem::Odbiorca, 100),
            fld("Tytul", &PrzelewyElem::Tytul, 140)
        },
        {
            {"Primary", {"ID"}, true}, {"KeyPaczka", {"PPNId", "Lp"}}
        },
        "ID"
    };
    return t;
}
HOST_TABLE(PrzelewyElem)

const host::db::TableDef<PrzelewyNag>& PrzelewyNag::table() {
    using host::fld;
    static const host::db::TableDef<PrzelewyNag> t{
        "PrzelewyNag", "PPN",
        {
            fld("ID", &PrzelewyNag::ID, 15, 0), fld("Numer", &PrzelewyNag::Numer),
            fld("Rok", &PrzelewyNag::Rok), fld("Miesiac", &PrzelewyNag::Miesiac),
            fld("Seria", &PrzelewyNag::Seria, 5), fld("Data", &PrzelewyNag::Data),
            fld("Status", &PrzelewyNag::Status), fld("Bank", &PrzelewyNag::Bank, 50),
            fld("Rachunek", &PrzelewyNag::Rachunek, 34)
        },
        {
            {"Primary", {"ID"}, true}, {"KeyNumer", {"Rok", "Numer"}}
        },
        "ID"
    };
    return t;
}
HOST_TABLE(PrzelewyNag)
