// The shipped definitions of the exports join the seed of every new database, and an older
// database gets their current text (engine/SilnikDeklaracji/DefinicjeProgramu.h).
#include <span>

#include "definicje.h"
#include "engine/exports/CIT8.h"
#include "engine/SilnikDeklaracji/DefinicjePrzykladowe.h"
#include "engine/SilnikDeklaracji/DefinicjeProgramu.h"
#include "engine/SilnikDeklaracji/Podpis.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/connection.h"

namespace {

// One field per box the return stores, the box number as the field's id, as the file export reads them.
struct PoleCIT {
    Long id;
    Byte typ;
    const char* nazwa;
};
constexpr PoleCIT PolaCIT8[] = {
    {1, TypNIP, "Identyfikator podatkowy NIP"}, {4, TypData, "Rok podatkowy od"}, {5, TypData, "Rok podatkowy do"},
    {7, TypLiczbaCalk, "Cel złożenia"}, {8, TypTekst, "Pełna nazwa"}, {9, TypTekst, "REGON"},
    {10, TypTekst, "Kraj"}, {11, TypTekst, "Województwo"}, {12, TypTekst, "Powiat"}, {13, TypTekst, "Gmina"},
    {14, TypTekst, "Ulica"}, {15, TypTekst, "Nr domu"}, {17, TypTekst, "Miejscowość"}, {18, TypTekst, "Kod pocztowy"},
    {19, TypTekst, "Poczta"}, {20, TypLiczbaCalk, "Poz. 20"}, {21, TypLiczbaCalk, "Poz. 21"},
    {23, TypLiczbaCalk, "Poz. 23"}, {27, TypLiczbaCalk, "Poz. 27"}, {34, TypLiczba, "Przychody"},
    {40, TypLiczba, "Koszty uzyskania przychodów"}, {44, TypLiczba, "Dochód"}, {45, TypLiczba, "Poz. 45"},
    {92, TypLiczba, "Poz. 92"},
};
constexpr PoleCIT PolaCIT8O[] = {
    {4, TypData, "Rok podatkowy od"}, {5, TypData, "Rok podatkowy do"}, {8, TypLiczba, "Poz. 8"},
    {40, TypTekst, "Rodzaj ulgi"},    {41, TypLiczba, "Kwota ulgi"},     {42, TypLiczba, "Poz. 42"},
    {43, TypLiczba, "Poz. 43"},       {44, TypLiczba, "Poz. 44"},       {45, TypLiczba, "Poz. 45"},
    {46, TypLiczba, "Poz. 46"},       {47, TypLiczba, "Poz. 47"},       {48, TypLiczba, "Poz. 48"},
    {49, TypLiczba, "Poz. 49"},       {50, TypLiczba, "Poz. 50"},       {51, TypLiczba, "Poz. 51"},
    {52, TypLiczba, "Poz. 52"},       {53, TypLiczba, "Poz. 53"},       {54, TypLiczba, "Poz. 54"},
    {55, TypLiczba, "Poz. 55"},       {56, TypLiczba, "Poz. 56"},       {57, TypLiczba, "Poz. 57"},
    {58, TypLiczba, "Poz. 58"},       {59, TypLiczba, "Poz. 59"},       {68, TypLiczba, "Poz. 68"},
};

DefinicjaPrzykladowa definicjaCIT(Long id, const char* symbol, Short wersja, Short typPodatku, std::span<const PoleCIT> pola,
                                  bool zalacznik) {
    DefinicjaPrzykladowa d{NowyNaglowek(symbol, wersja, typPodatku), {}, {}};
    d.naglowek.ID = id;
    // A yearly return: the period is the tax year.
    d.naglowek.PoczatekOkresu = d.naglowek.KoniecOkresu = d.naglowek.PoczatekPodOkresu = d.naglowek.KoniecPodOkresu = 1;
    if (zalacznik) {
        d.naglowek.Zalacznik = 1;
        d.naglowek.Nadrzedna = "CIT-8";
        d.naglowek.WersjaNadrzednej = cit8::WersjaCIT8;
    }
    Long lp = 0;
    for (const auto& p : pola) {
        DefPodElem e = NowePole(p.id, ++lp, p.id, p.typ, p.nazwa, "", 0);
        e.DPNID = d.naglowek.ID;
        d.pola.push_back(std::move(e));
    }
    d.naglowek.SumaKontrolna = PodpisDefinicji(d.naglowek, d.pola);
    return d;
}

const bool definicjaJPKZarejestrowana = (RejestrujDefinicjeProgramu(51, "JPK_V7M (1) definition", DefinicjaJPK_V7M_1), true);
// The quarterly variant is the monthly one with its differences: it is seeded after it.
const bool definicjaJPKKZarejestrowana = (RejestrujDefinicjeProgramu(52, "JPK_V7K (1) definition", DefinicjaJPK_V7K_1), true);
const bool definicjeCITZarejestrowane =
    (RejestrujDefinicjeProgramu(53, "CIT-8 (23) and CIT-8/O (10) definitions", cit8::SqlDefinicjiCIT()), true);

}  // namespace

std::string cit8::SqlDefinicjiCIT(const std::string& symbol) {
    std::string sql;
    if (symbol.empty() || symbol == "CIT-8")
        sql += SqlDefinicji(definicjaCIT(608, "CIT-8", WersjaCIT8, TypPodatkuCIT, PolaCIT8, false));
    if (symbol.empty() || symbol == "CIT-8/O") sql += SqlDefinicji(definicjaCIT(609, "CIT-8/O", 10, 302, PolaCIT8O, true));
    return sql;
}
