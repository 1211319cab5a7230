#include "host/db/schema/ledger.h"

#include <fmt/format.h>

#include "host/db/connection.h"

const host::db::TableDef<Zapisy>& Zapisy::table() {
    using host::fld;
    static const host::db::TableDef<Zapisy> t{
        "Zapisy", "KAZ",
        {
            fld("GIDTyp", &Zapisy::GIDTyp), fld("GIDFirma", &Zapisy::GIDFirma), fld("GIDNumer", &Zapisy::GIDNumer),
            fld("GIDLp", &Zapisy::GIDLp), fld("Rejestr", &Zapisy::Rejestr, 5), fld("Numer", &Zapisy::Numer),
            fld("Rok", &Zapisy::Rok), fld("Data", &Zapisy::Data), fld("RP", &Zapisy::RP),
            fld("Kwota", &Zapisy::Kwota, 15, 2), fld("Pozostaje", &Zapisy::Pozostaje, 15, 2),
            fld("Waluta", &Zapisy::Waluta, 3), fld("KntTyp", &Zapisy::KntTyp), fld("KntFirma", &Zapisy::KntFirma),
            fld("KntNumer", &Zapisy::KntNumer), fld("KntLp", &Zapisy::KntLp), fld("Opis", &Zapisy::Opis, 255),
            fld("Znacznik", &Zapisy::Znacznik)
        },
        {
            {"Primary", {"GIDNumer"}, true}, {"KeyKontrahent", {"KntTyp", "KntNumer", "Data"}}
        },
        "GIDNumer"
    };
    return t;
}
HOST_TABLE(Zapisy)

const host::db::TableDef<Rejestry>& Rejestry::table() {
    using host::fld;
    static const host::db::TableDef<Rejestry> t{
        "Rejestry", "KAR",
        {fld("GIDNumer", &Rejestry::GIDNumer), fld("Seria", &Rejestry::Seria, 10), fld("Nazwa", &Rejestry::Nazwa, 50),
         fld("Typ", &Rejestry::Typ), fld("RachunekVAT", &Rejestry::RachunekVAT)},
        {{"Primary", {"GIDNumer"}, true}, {"KeySeria", {"Seria"}, true}},
        "GIDNumer"};
    return t;
}
HOST_TABLE(Rejestry)

namespace {

// The common declaration of the minimal document headers.
template <class T>
host::db::TableDef<T> naglowek(const char* name, const char* prefix) {
    using host::fld;
    return host::db::TableDef<T>{
        name, prefix,
        {
            fld("GIDTyp", &T::GIDTyp), fld("GIDFirma", &T::GIDFirma), fld("GIDNumer", &T::GIDNumer),
            fld("GIDLp", &T::GIDLp), fld("Numer", &T::Numer), fld("Data", &T::Data), fld("Opis", &T::Opis, 255)
        },
        {
            {"Primary", {"GIDNumer"}, true}
        },
        "GIDNumer"};
}

}  // namespace

#define HYK_MINIMAL_TABLE(T, prefix)                                  \
    const host::db::TableDef<T>& T::table() {                         \
        static const host::db::TableDef<T> t = naglowek<T>(#T, prefix); \
        return t;                                                     \
    }                                                                 \
    HOST_TABLE(T)
HYK_MINIMAL_TABLE(MemNag, "MEN")
HYK_MINIMAL_TABLE(PikNag, "PIN")
HYK_MINIMAL_TABLE(ImpNag, "IMN")
HYK_MINIMAL_TABLE(UpoNag, "UPN")
HYK_MINIMAL_TABLE(KompNag, "KMN")
HYK_MINIMAL_TABLE(BilansOtwarciaNag, "BON")
#undef HYK_MINIMAL_TABLE

const host::db::TableDef<SchematyNag>& SchematyNag::table() {
    using host::fld;
    static const host::db::TableDef<SchematyNag> t{
        "SchematyNag", "SCH",
        {
            fld("GIDTyp", &SchematyNag::GIDTyp), fld("GIDFirma", &SchematyNag::GIDFirma),
            fld("GIDNumer", &SchematyNag::GIDNumer), fld("GIDLp", &SchematyNag::GIDLp),
            fld("ObiTyp", &SchematyNag::ObiTyp), fld("Nazwa", &SchematyNag::Nazwa, 20),
            fld("Dziennik", &SchematyNag::Dziennik, 5)
        },
        {
            {"Primary", {"GIDNumer"}, true}, {"KeyObiekt", {"ObiTyp", "Nazwa"}}
        },
        "GIDNumer"
    };
    return t;
}
HOST_TABLE(SchematyNag)

const host::db::TableDef<SchematyElem>& SchematyElem::table() {
    using host::fld;
    static const host::db::TableDef<SchematyElem> t{
        "SchematyElem", "SCE",
        {
            fld("SchNumer", &SchematyElem::SchNumer), fld("Lp", &SchematyElem::Lp),
            fld("KontoDebet", &SchematyElem::KontoDebet, 30), fld("KontoCredit", &SchematyElem::KontoCredit, 30),
            fld("Opis", &SchematyElem::Opis, 255), fld("Element", &SchematyElem::Element)
        },
        {
            {"Primary", {"SchNumer", "Lp"}, true}
        }
    };
    return t;
}
HOST_TABLE(SchematyElem)

const host::db::TableDef<Dzienniki>& Dzienniki::table() {
    using host::fld;
    static const host::db::TableDef<Dzienniki> t{
        "Dzienniki", "DZD",
        {
            fld("Symbol", &Dzienniki::Symbol, 5), fld("Nazwa", &Dzienniki::Nazwa, 40), fld("Lp", &Dzienniki::Lp)
        },
        {
            {"Primary", {"Symbol"}, true}, {"KeyLp", {"Lp"}}
        }
    };
    return t;
}
HOST_TABLE(Dzienniki)

namespace {

struct Zapis {
    Long numer;
    const char* rejestr;
    Long nrWRejestrze;
    Long data;
    Byte rp;
    const char* kwota;
    Long urzad;
    const char* opis;
};
// December 2026: payments to the company's tax office (1), a refund received from it and one
// payment to the customs office (3).
constexpr Zapis kZapisy[] = {
    {101, "BNK", 41, 82537, 2, "500.00", 1, "Przelew VAT-7"}, {102, "BNK", 42, 82539, 2, "300.00", 1, "Przelew VAT-7"},
    {103, "BNK", 43, 82542, 1, "200.00", 1, "Zwrot VAT"},     {104, "KAS", 7, 82545, 2, "50.00", 1, "Wpłata gotówkowa VAT"},
    {105, "BNK", 44, 82545, 2, "120.00", 3, "Cło"},
};

std::string zapisy() {
    std::string sql;
    for (const auto& z : kZapisy)
        sql += fmt::format(
            "INSERT INTO HYK.Zapisy (KAZ_GIDTyp, KAZ_GIDFirma, KAZ_GIDNumer, KAZ_Rejestr, KAZ_Numer, KAZ_Rok, KAZ_Data, "
            "KAZ_RP, KAZ_Kwota, KAZ_Pozostaje, KAZ_Waluta, KAZ_KntTyp, KAZ_KntFirma, KAZ_KntNumer, KAZ_Opis) VALUES "
            "(784, 1, {}, '{}', {}, 2026, {}, {}, {}, {}, 'PLN', 4304, 1, {}, '{}');\n",
            z.numer, z.rejestr, z.nrWRejestrze, z.data, z.rp, z.kwota, z.kwota, z.urzad, z.opis);
    return sql;
}

// The cash and bank registers, the journals and the posting schemes (the VAT-7's, and one for each
// payroll declaration type: PIT-4 and PIT-8A share theirs, the element being the item) belong to
// the company's configuration; the cash and bank entries (settling the tax office's payments of
// the sample declarations) to the sample.
const bool ledgerSeeded = [] {
    host::db::registerSeed(12, "journals and posting schemes", R"sql(
INSERT INTO HYK.Rejestry (KAR_GIDNumer, KAR_Seria, KAR_Nazwa, KAR_Typ, KAR_RachunekVAT) VALUES
  (1, 'BNK', 'Rachunek bieżący', 2, 0), (2, 'BVAT', 'Rachunek VAT', 2, 1), (3, 'KAS', 'Kasa główna', 1, 0);
INSERT INTO HYK.Dzienniki (DZD_Symbol, DZD_Nazwa, DZD_Lp) VALUES ('VAT', 'Rejestr VAT', 1);
INSERT INTO HYK.Dzienniki (DZD_Symbol, DZD_Nazwa, DZD_Lp) VALUES ('KSG', 'Księga główna', 2);
INSERT INTO HYK.Dzienniki (DZD_Symbol, DZD_Nazwa, DZD_Lp) VALUES ('BNK', 'Bank', 3);
INSERT INTO HYK.SchematyNag (SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_GIDLp, SCH_ObiTyp, SCH_Nazwa, SCH_Dziennik)
  VALUES (432, 1, 1, 0, 2768, 'VAT-7 rozliczenie', 'VAT');
INSERT INTO HYK.SchematyElem (SCE_SchNumer, SCE_Lp, SCE_KontoDebet, SCE_KontoCredit, SCE_Opis, SCE_Element)
  VALUES (1, 1, '221-1', '222', 'VAT do wpłaty', 94);
INSERT INTO HYK.SchematyElem (SCE_SchNumer, SCE_Lp, SCE_KontoDebet, SCE_KontoCredit, SCE_Opis, SCE_Element)
  VALUES (1, 2, '222', '221-2', 'VAT do zwrotu', 98);
INSERT INTO HYK.SchematyNag (SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_GIDLp, SCH_ObiTyp, SCH_Nazwa, SCH_Dziennik) VALUES
  (432, 1, 11, 0, 6272, 'PIT-4 i PIT-8A', 'KSG'), (432, 1, 12, 0, 6400, 'DRA składki ZUS', 'KSG'),
  (432, 1, 13, 0, 6402, 'PPK składki', 'KSG');
INSERT INTO HYK.SchematyElem (SCE_SchNumer, SCE_Lp, SCE_KontoDebet, SCE_KontoCredit, SCE_Opis, SCE_Element) VALUES
  (11, 1, '231', '225', 'Podatek pobrany', 1), (11, 2, '225', '760', 'Wynagrodzenie płatnika', 2),
  (12, 1, '405', '229', 'Składki ZUS do zapłaty', 16), (12, 2, '229', '405', 'Składki ZUS do zwrotu', 15),
  (13, 1, '231', '249', 'PPK podstawowe pracownika', 1), (13, 2, '231', '249', 'PPK dodatkowe pracownika', 2),
  (13, 3, '405', '249', 'PPK podstawowe firmy', 3), (13, 4, '405', '249', 'PPK dodatkowe firmy', 4);
)sql");
    host::db::registerSeed(35, "cash and bank entries", zapisy(), host::db::SeedPart::Sample);
    return true;
}();

}  // namespace
