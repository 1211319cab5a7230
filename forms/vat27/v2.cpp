// The three VAT-27 records: version 2, version 2 grouped by contractor, and version 1 grouped
// (version 2 grouped with the box numbers of the older form).
#include "forms/vat7/gen/patch.h"
#include "forms/vat27/record.h"
#include "host/rt/form_versions.h"

namespace vat27 {
namespace {

using Z = Zrodlo;

// The header items of the version-2 form, in the order the save writes them.
constexpr HeaderItem NaglowekV2[] = {
    {1, 1, "Nip", Z::Nip},
    {59, 4, "Miesiąc", Z::Okres},
    {4, 5, "Rok", Z::Rok},
    {6, 6, "Urzad Skarbowy", Z::Urzad},
    {55, 55, "Kod Urzędu Skarbowego", Z::KodUrzedu},
    {7, 7, "Cel złożenia formularza", Z::Cel},
    {8, 8, "Rodzaj podatnika", Z::RodzajPodatnika},
    {56, 56, "REGON", Z::Regon, 1},
    {9, 9, "Nazwa pełna", Z::NazwaPelna, 1},
    {52, 52, "Nazwisko", Z::Nazwisko, 2},
    {53, 53, "Imie Pierwsze", Z::Imie, 2},
    {54, 54, "Data Urodzenia", Z::DataUrodzenia, 2},
    {9, 9, "Nazwa pełna", Z::NazwaOsoby, 2},
    {11, 10, "Suma dostaw", Z::SumaDostaw},
    {12, 11, "Suma usług", Z::SumaUslug},
    {21, 12, "Imię", Z::PodpisImie},
    {22, 13, "Nazwisko", Z::PodpisNazwisko},
    {23, 14, "Telefon kontaktowy", Z::Telefon},
    {24, 15, "Data wypełnienia", Z::DataWypelnienia},
};

// Version 1: the period label covers quarters, "Ilość korekt" is box 6 and every box from the
// tax office on is one higher.
constexpr auto NaglowekV1 = vat7::patch<HeaderItem, 24>(
    NaglowekV2, {},
    {{{59, 4, "Miesiąc/Kwartał", Z::Okres}},
     {{5, 6, "Ilość korekt", Z::IloscKorekt}, 4},
     {{6, 7, "Urzad Skarbowy", Z::Urzad}},
     {{7, 8, "Cel złożenia formularza", Z::Cel}},
     {{8, 9, "Rodzaj podatnika", Z::RodzajPodatnika}},
     {{9, 10, "Nazwa pełna", Z::NazwaPelna, 1}},
     {{9, 10, "Nazwa pełna", Z::NazwaOsoby, 2}},
     {{11, 11, "Suma dostaw", Z::SumaDostaw}},
     {{12, 12, "Suma usług", Z::SumaUslug}},
     {{21, 13, "Imię", Z::PodpisImie}},
     {{22, 14, "Nazwisko", Z::PodpisNazwisko}},
     {{23, 15, "Telefon kontaktowy", Z::Telefon}},
     {{24, 16, "Data wypełnienia", Z::DataWypelnienia}}});

constexpr Record V2{
    .exportName = "VAT_27_2",
    .procedureName = "VAT_27_2",
    .title = "Informacja VAT-27 (2)",
    .titleCorrection = "Informacja VAT-27 KOR (2)",
    .procedureId = 8684,
    .wersja = 3,
    .tryb = Tryb::Plain,
    .naglowek = NaglowekV2,
    .listaDostaw = 239,
    .listaUslug = 240,
};

constexpr Record withGrouping(Record r) {
    r.exportName = "VAT_27_2GRP";
    r.procedureName = "VAT_27_2Grp";
    r.title = "Informacja VAT-27 Grp (2)";
    r.titleCorrection = "Informacja VAT-27 KOR (2)";
    r.procedureId = 8688;
    r.wersja = 4;
    r.tryb = Tryb::GroupedPairs;
    r.tlumaczy = true;
    r.listaDostaw = 259;
    r.listaUslug = 261;
    r.listaSzczegolowDostaw = 260;
    r.listaSzczegolowUslug = 262;
    return r;
}
constexpr Record V2Grp = withGrouping(V2);

constexpr Record withVersion1(Record r) {
    r.exportName = "VAT_27_1GRP";
    r.procedureName = "VAT_27_1Grp";
    r.title = "Informacja VAT-27 Grp (1)";
    r.titleCorrection = "Informacja VAT-27 Grp KOR (1)";
    r.procedureId = 8687;
    r.wersja = 2;
    r.tlumaczy = false;
    r.historia = false;
    r.iloscKorekt = true;
    r.naglowek = NaglowekV1.span();
    r.okres = RegulaOkresu::Version1;
    r.pierwszyRok = 2015;
    r.listaDostaw = 264;
    r.listaUslug = 266;
    r.listaSzczegolowDostaw = 265;
    r.listaSzczegolowUslug = 267;
    return r;
}
constexpr Record V1Grp = withVersion1(V2Grp);

bool zarejestruj(const Record& r) {
    host::FormVersionEntry e;
    e.gidTyp = GidTyp;
    e.wersja = r.wersja;
    e.procedura = std::string(r.exportName);
    e.tytul = std::string(r.title);
    e.okres = host::FormPeriod::Monthly;
    e.generacja = r.wersja == 2 ? "VAT27_1" : "VAT27_2";
    return host::registerFormVersion(e);
}

}  // namespace

const Record v2 = V2;
const Record v2grp = V2Grp;
const Record v1grp = V1Grp;

const Record* rekordWersji(Short wersja) {
    for (const Record* r : {&v2, &v2grp, &v1grp})
        if (r->wersja == wersja) return r;
    return nullptr;
}

namespace {
const bool zarejestrowane = zarejestruj(v2) && zarejestruj(v2grp) && zarejestruj(v1grp);
}  // namespace

}  // namespace vat27
