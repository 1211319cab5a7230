// The shipped definitions of the exports join the seed of every new database, and an older
// database gets their current text (engine/SilnikDeklaracji/DefinicjeProgramu.h).
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "definicje.h"
#include "engine/exports/CIT8.h"
#include "engine/SilnikDeklaracji/DefinicjePrzykladowe.h"
#include "engine/SilnikDeklaracji/DefinicjeProgramu.h"
#include "engine/SilnikDeklaracji/Podpis.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/vatxml/Eksport.h"
#include "host/db/connection.h"

namespace {

// One field per box the return stores, the box number as the field's id, as the file export reads
// them; a field without a name is an amount box named by its number ("Poz. 19").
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

// A yearly return, or with `nadrzedna` an attachment of that return's version `wersjaNadrzednej`.
DefinicjaPrzykladowa definicjaRoczna(Long id, const char* symbol, Short wersja, Short typPodatku,
                                     std::span<const PoleCIT> pola, const char* nadrzedna = nullptr,
                                     Short wersjaNadrzednej = 0) {
    DefinicjaPrzykladowa d{NowyNaglowek(symbol, wersja, typPodatku), {}, {}};
    d.naglowek.ID = id;
    // A yearly return: the period is the tax year.
    d.naglowek.PoczatekOkresu = d.naglowek.KoniecOkresu = d.naglowek.PoczatekPodOkresu = d.naglowek.KoniecPodOkresu = 1;
    if (nadrzedna) {
        d.naglowek.Zalacznik = 1;
        d.naglowek.Nadrzedna = nadrzedna;
        d.naglowek.WersjaNadrzednej = wersjaNadrzednej;
    }
    Long lp = 0;
    for (const auto& p : pola) {
        DefPodElem e = NowePole(p.id, ++lp, p.id, p.typ, p.nazwa ? p.nazwa : "Poz. " + std::to_string(p.id), "", 0);
        e.DPNID = d.naglowek.ID;
        d.pola.push_back(std::move(e));
    }
    d.naglowek.SumaKontrolna = PodpisDefinicji(d.naglowek, d.pola);
    return d;
}

// The annual payer's returns PIT-4R (3) and PIT-8AR (1), filed by EKSPORTXMLDEKLDEF: the payer
// (items 1 to 18 and 701 to 704 as that export reads them), the boxes 19 to 178, and the PIT-4R's
// text box 179, each with the ORD-ZU of its corrections. No formulas: every box is typed.
constexpr PoleCIT PodmiotPIT[] = {
    {1, TypNIP, "Identyfikator podatkowy NIP"}, {6, TypLiczbaCalk, "Cel złożenia"},
    {7, TypLiczbaCalk, "Rodzaj płatnika"},      {8, TypTekst, "Pełna nazwa"},
    {9, TypTekst, "Kraj"},                       {10, TypTekst, "Województwo"},
    {11, TypTekst, "Powiat"},                    {12, TypTekst, "Gmina"},
    {13, TypTekst, "Ulica"},                     {14, TypTekst, "Nr domu"},
    {15, TypTekst, "Nr lokalu"},                 {16, TypTekst, "Miejscowość"},
    {17, TypTekst, "Kod pocztowy"},              {18, TypTekst, "Poczta"},
};
constexpr PoleCIT OsobaPIT[] = {
    {701, TypTekst, "REGON"}, {702, TypTekst, "Nazwisko"}, {703, TypTekst, "Pierwsze imię"}, {704, TypData, "Data urodzenia"},
};
std::vector<PoleCIT> polaPIT(bool pozycja179) {
    std::vector<PoleCIT> p(std::begin(PodmiotPIT), std::end(PodmiotPIT));
    for (Long n = 19; n <= 178; ++n) p.push_back({n, TypLiczba, nullptr});
    if (pozycja179) p.push_back({179, TypTekst, "Poz. 179"});
    p.insert(p.end(), std::begin(OsobaPIT), std::end(OsobaPIT));
    return p;
}

// With each its ORD-ZU (2), the justification of a correction: one attachment definition per return
// (an attachment belongs to one parent); its text is its header's "Uzasadnienie korekty", so it
// has no fields.
std::string SqlDefinicjiPIT() {
    using namespace vatxml;
    return SqlDefinicji(definicjaRoczna(610, "PIT-4R", 3, TypPodatkuPIT4R, polaPIT(true))) +
           SqlDefinicji(definicjaRoczna(611, "ORD-ZU PIT-4R", 2, TypPodatkuORDZU, {}, "PIT-4R", 3)) +
           SqlDefinicji(definicjaRoczna(612, "PIT-8AR", 1, TypPodatkuPIT8AR, polaPIT(false))) +
           SqlDefinicji(definicjaRoczna(613, "ORD-ZU PIT-8AR", 2, TypPodatkuORDZU, {}, "PIT-8AR", 1));
}

const bool definicjaJPKZarejestrowana = (RejestrujDefinicjeProgramu(51, "JPK_V7M (1) definition", DefinicjaJPK_V7M_1), true);
// The quarterly variant is the monthly one with its differences: it is seeded after it.
const bool definicjaJPKKZarejestrowana = (RejestrujDefinicjeProgramu(52, "JPK_V7K (1) definition", DefinicjaJPK_V7K_1), true);
const bool definicjeCITZarejestrowane =
    (RejestrujDefinicjeProgramu(53, "CIT-8 (23) and CIT-8/O (10) definitions", [] { return cit8::SqlDefinicjiCIT(); }), true);
const bool definicjePITZarejestrowane =
    (RejestrujDefinicjeProgramu(54, "PIT-4R (3) and PIT-8AR (1) definitions with their ORD-ZU (2)", SqlDefinicjiPIT), true);

}  // namespace

std::string cit8::SqlDefinicjiCIT(const std::string& symbol) {
    std::string sql;
    if (symbol.empty() || symbol == "CIT-8")
        sql += SqlDefinicji(definicjaRoczna(608, "CIT-8", WersjaCIT8, TypPodatkuCIT, PolaCIT8));
    if (symbol.empty() || symbol == "CIT-8/O")
        sql += SqlDefinicji(definicjaRoczna(609, "CIT-8/O", 10, 302, PolaCIT8O, "CIT-8", WersjaCIT8));
    return sql;
}
