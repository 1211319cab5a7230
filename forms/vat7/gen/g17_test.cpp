// The G17 tables as G20 and their changes.
#include "forms/vat7/gen/g17.h"

#include "forms/vat7/gen/catalogue_test.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

using namespace vat7;

TEST(G17, CatalogueAndKeyMapAgainstG20) {
    int zawsze = 0, firma = 0, osoba = 0;
    std::set<Short> pozycje;
    for (auto& r : G17.catalogue) {
        (r.only == Only::Always ? zawsze : r.only == Only::Company ? firma : osoba)++;
        pozycje.insert(r.item);
    }
    EXPECT_EQ(zawsze, G17.rowsOther);
    EXPECT_EQ(zawsze + firma, G17.rowsCompany);
    EXPECT_EQ(zawsze + osoba, G17.rowsPerson);
    EXPECT_EQ(G17.rowsOther, 108);
    for (Short i : {104, 151, 152, 153, 154, 156}) EXPECT_EQ(pozycje.count(i), 0u) << i;
    for (Short i : {121, 134, 159, 196}) EXPECT_EQ(pozycje.count(i), 1u) << i;
    // The key map is G20's without the item-156 row, in the same order.
    ASSERT_EQ(G17.boxes.size(), std::size(g20::Boxes) - 1);
    std::size_t j = 0;
    for (auto& b : g20::Boxes) {
        if (b.item == 156) continue;
        EXPECT_EQ(G17.boxes[j].item, b.item);
        EXPECT_EQ(G17.boxes[j].keys.data(), b.keys.data());
        ++j;
    }
    EXPECT_EQ(std::vector<Short>(G17.refundCaps.begin(), G17.refundCaps.end()), (std::vector<Short>{147, 140, 150}));
}

// Re-pointing the base to a newer generation that already has some of the changed rows gives the
// same rows: applied to G17 itself, the changes change nothing.
TEST(G17, ChangesAreIdempotent) {
    constexpr auto Again = patch<CatalogRow, 128>(g17::Catalogue.span(), g17::Removed, g17::Changes);
    ASSERT_EQ(Again.span().size(), G17.catalogue.size());
    for (std::size_t i = 0; i < G17.catalogue.size(); ++i) {
        EXPECT_EQ(Again.span()[i].item, G17.catalogue[i].item) << i;
        EXPECT_EQ(Again.span()[i].ordinal, G17.catalogue[i].ordinal) << i;
        EXPECT_EQ(Again.span()[i].label, G17.catalogue[i].label) << i;
        EXPECT_EQ(Again.span()[i].only, G17.catalogue[i].only) << i;
    }
}

// Every row of G17 in the order a VAT-7 (17) save writes them: item code, stored ordinal, label
// (typos and trailing blanks kept), what the value is made of and the taxpayers it is written for.
TEST(G17, RowsInWritingOrder) {
    struct Wiersz {
        Short item;
        Long ordinal;
        std::string_view label;
        Source source;
        Only only;
    };
    const std::vector<Wiersz> oczekiwane{
        {1, 1, "Nip", Source::Text, Only::Always},
        {4, 4, "Miesiąc", Source::Text, Only::Always},
        {109, 5, "Rok", Source::Text, Only::Always},
        {5, 6, "Urząd skarbowy, do którego adresowana jest deklaracja", Source::Text, Only::Always},
        {155, 155, "Kod urzędu skarbowego", Source::Text, Only::Always},
        {137, 7, "Cel złożenia formularza", Source::NumberAsText, Only::Always},
        {6, 8, "Rodzaj podatnika", Source::NumberAsText, Only::Always},
        {7, 9, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia", Source::Text, Only::Company},
        {9, 170, "Regon", Source::Text, Only::Company},
        {157, 157, "Nazwisko", Source::Text, Only::Person},
        {158, 158, "Pierwsze imię ", Source::Text, Only::Person},
        {159, 159, "Data urodzenia", Source::Text, Only::Person},
        {7, 9, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia", Source::ComposedNameAndBirthDate, Only::Person},
        {160, 160, "Pesel", Source::Text, Only::Person},
        {58, 10, "Dostawa towarów oraz świadczenie usług na terytorium kraju, zwolniona od podatku", Source::Amount, Only::Always},
        {144, 11, "Dostawa towarów oraz świadczenie usług poza terytorium kraju", Source::Amount, Only::Always},
        {191, 12, "w tym świadczenie usług, o których mowa w art. 100 ust. 1 pkt 4 ustawy", Source::Amount, Only::Always},
        {61, 13, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 0%", Source::Amount, Only::Always},
        {145, 14, "w tym dostawa towarów, o której mowa w art. 129 ustawy", Source::Amount, Only::Always},
        {111, 15, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 5%, Netto", Source::Amount, Only::Always},
        {112, 16, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 5%, Podatek", Source::Amount, Only::Always},
        {63, 17, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 7%, Netto", Source::Amount, Only::Always},
        {64, 18, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 7%, Podatek", Source::Amount, Only::Always},
        {65, 19, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 22%, Netto", Source::Amount, Only::Always},
        {66, 20, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 22%, Podatek", Source::Amount, Only::Always},
        {123, 21, "Wewnątrzwspólnotowa dostawa towarów", Source::Amount, Only::Always},
        {59, 22, "Eksport towarów", Source::Amount, Only::Always},
        {125, 23, "Wewnątrzwspólnotowe nabycie towarów, Netto", Source::Amount, Only::Always},
        {126, 24, "Wewnątrzwspólnotowe nabycie towarów, Podatek", Source::Amount, Only::Always},
        {148, 25, "Import towarów, Netto", Source::Amount, Only::Always},
        {149, 26, "Import towarót, Podatek", Source::Amount, Only::Always},
        {127, 27, "Import usług, Netto", Source::Amount, Only::Always},
        {128, 28, "Import usług, Podatek", Source::Amount, Only::Always},
        {192, 29, "w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się art. 18b ustawy, Netto", Source::Amount, Only::Always},
        {193, 30, "w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się art. 18b ustawy, Podatek", Source::Amount, Only::Always},
        {80, 31, "Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca zgodnie z art. 17 ust.1 pkt 7 lub 8 ustawy (wypełnia nabywca)", Source::Amount, Only::Always},
        {81, 32, "Dostawa towarów, dla których podatnikiem jest nabywca, o którym mowa w art. 17 ust.1 pkt 5 ustawy (wypełnia nabywca)", Source::Amount, Only::Always},
        {82, 33, "Dostawa towarów, dla których podatnikiem jest nabywca, o którym mowa w art. 17 ust.1 pkt 5 ustawy (wypełnia nabywca) - vat", Source::Amount, Only::Always},
        {138, 34, "Dostawa towarów, dla której podatnikiem jest nabywca, Netto", Source::Amount, Only::Always},
        {139, 35, "Dostawa towarów, dla której podatnikiem jest nabywca, Podatek", Source::Amount, Only::Always},
        {116, 36, "Podatek należny od towarów objętych spisem z natury", Source::Amount, Only::Always},
        {122, 37, "Zwrot odliczonej lub zwróconej kwoty na zakup kas rejestrujących", Source::Amount, Only::Always},
        {129, 38, "Podatek należny od wewnątrzwspólnotowego nabycia środków transportu", Source::Amount, Only::Always},
        {130, 39, "Podatek od wewnątrzwspólnotowego nabycia paliw silnikowych", Source::Amount, Only::Always},
        {146, 40, "Podstawa opodatkowania", Source::Amount, Only::Always},
        {70, 41, "Razem podatek należny", Source::Amount, Only::Always},
        {29, 42, "Kwota nadwyżki z poprzedniej deklaracji", Source::Amount, Only::Always},
        {47, 43, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych, Netto", Source::Amount, Only::Always},
        {48, 44, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych, Podatek", Source::Amount, Only::Always},
        {51, 45, "Nabycie towarów i usług pozostałych, Netto", Source::Amount, Only::Always},
        {52, 46, "Nabycie towarów i usług pozostałych, Podatek", Source::Amount, Only::Always},
        {132, 47, "Korekta podatku naliczonego od nabycia środków trwałych", Source::Amount, Only::Always},
        {133, 48, "Korekta podatku naliczonego od pozostałych nabyć", Source::Amount, Only::Always},
        {83, 49, "Korekta podatku naliczonego, o której mowa w art. 89b ust. 1 ustawy", Source::Amount, Only::Always},
        {84, 50, "Korekta podatku naliczonego, o której mowa w art. 89b ust. 4 ustawy", Source::Amount, Only::Always},
        {73, 51, "Razem kwota podatku naliczonego do odliczenia", Source::Amount, Only::Always},
        {93, 52, "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym okresie rozliczeniowym", Source::Amount, Only::Always},
        {118, 53, "Kwota objęta zaniechaniem poboru", Source::Amount, Only::Always},
        {94, 54, "Kwota podatku podlegającego wpłacie do urzędu skarbowego", Source::Amount, Only::Always},
        {96, 55, "Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu w danym okresie rozliczeniowym", Source::Amount, Only::Always},
        {97, 56, "Nadwyżka podatku naliczonego nad należnym", Source::Amount, Only::Always},
        {98, 57, "Kwota do zwrotu na rachunek bankowy wskazany przez podatnika", Source::Amount, Only::Always},
        {150, 58, "Kwota do zwrotu w terminie 25 dni", Source::Amount, Only::Always},
        {147, 59, "Kwota do zwrotu w terminie 60 dni", Source::Amount, Only::Always},
        {140, 60, "Kwota do zwrotu w terminie 180 dni", Source::Amount, Only::Always},
        {99, 61, "Kwota do przeniesienia na następny okres rozliczeniowy", Source::Amount, Only::Always},
        {141, 62, "Podatnik wykonywał czyności, o których mowa w", Source::Flags, Only::Always},
        {121, 66, "Wniosek o zwrot podatku", Source::NumberAsText, Only::Always},
        {134, 67, "Wniosek o przyspieszenie terminu zwrotu podatku", Source::NumberAsText, Only::Always},
        {195, 68, "Zawiadomienie VAT-ZD", Source::NumberAsText, Only::Always},
        {196, 69, "Liczba załączników VAT-ZD", Source::Amount, Only::Always},
        {100, 70, "Imię", Source::Text, Only::Always},
        {101, 71, "Nazwisko", Source::Text, Only::Always},
        {135, 73, "Telefon kontaktowy", Source::Text, Only::Always},
        {102, 74, "Data wypełnienia formularza", Source::DateText, Only::Always},
        {103, 72, "Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika", Source::Empty, Only::Always},
        {161, 161, "RefId", Source::ESend, Only::Always},
        {162, 162, "Status", Source::ESend, Only::Always},
        {163, 163, "Opis Statusu", Source::ESend, Only::Always},
        {164, 164, "UPO", Source::ESend, Only::Always},
        {171, 171, "Nie zaokrąglaj kwot na deklaracjach VAT-7, VAT-UE", Source::Switch, Only::Always},
        {172, 172, "Wylicz kwoty netto dla nabyć wg wsp. struktury sprzedaży na deklaracji VAT-7", Source::Switch, Only::Always},
        {173, 173, "Nie zaokrąglaj współczynnika struktury sprzedaży", Source::Switch, Only::Always},
        {220, 220, "<NazwaPodmiotuPrzyjmujacego>", Source::Receipt, Only::Always},
        {221, 221, "<SkrotDokumentu>", Source::Receipt, Only::Always},
        {222, 222, "<SkrotZlozonejStruktury>", Source::Receipt, Only::Always},
        {223, 223, "<NazwaStrukturyLogicznej>", Source::Receipt, Only::Always},
        {224, 224, "<DataWplyniecia>", Source::Receipt, Only::Always},
        {225, 225, "<StempelCzasu>", Source::Receipt, Only::Always},
        {226, 226, "<NIP1>", Source::Receipt, Only::Always},
        {227, 227, "<NIP2>", Source::Receipt, Only::Always},
        {228, 228, "<Przyjeto>", Source::Receipt, Only::Always},
        {229, 229, "<SigningTime>", Source::Receipt, Only::Always},
        {230, 230, "<Blad>", Source::Receipt, Only::Always},
        {231, 231, "<WyslanoTS>", Source::SendStamp, Only::Always},
        {232, 232, "<KodUrzedu>", Source::Receipt, Only::Always},
        {233, 233, "<KodFormularza>", Source::Receipt, Only::Always},
        {201, 201, "Pole dodatkowe", Source::Working, Only::Always},
        {202, 202, "Pole dodatkowe", Source::Working, Only::Always},
        {203, 203, "Pole dodatkowe", Source::Working, Only::Always},
        {204, 204, "Pole dodatkowe", Source::Working, Only::Always},
        {205, 205, "Pole dodatkowe", Source::Working, Only::Always},
        {206, 206, "Pole dodatkowe", Source::Working, Only::Always},
        {207, 207, "Pole dodatkowe", Source::Working, Only::Always},
        {208, 208, "Pole dodatkowe", Source::Working, Only::Always},
        {209, 209, "Pole dodatkowe", Source::Working, Only::Always},
        {210, 210, "Pole dodatkowe", Source::Working, Only::Always},
        {251, 251, "Pole dodatkowe", Source::Working, Only::Always},
        {252, 252, "Pole dodatkowe", Source::Working, Only::Always},
        {253, 253, "Pole dodatkowe", Source::Working, Only::Always},
        {254, 254, "Pole dodatkowe", Source::Working, Only::Always},
        {211, 211, "Podatek należny bez zaokrąglenia", Source::Working, Only::Always},
        {213, 213, "Podatek naliczony bez zaokrąglenia", Source::Working, Only::Always},
        {212, 212, "Podatek należny po zaokrągleniu", Source::Working, Only::Always},
        {214, 214, "Podatek naliczony po zaokrągleniu", Source::Working, Only::Always},
    };
    ASSERT_EQ(G17.catalogue.size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        const auto& r = G17.catalogue[i];
        const auto& o = oczekiwane[i];
        SCOPED_TRACE(std::to_string(i) + ": item " + std::to_string(o.item));
        EXPECT_EQ(r.item, o.item);
        EXPECT_EQ(r.ordinal, o.ordinal);
        EXPECT_EQ(r.label, o.label);
        EXPECT_EQ(r.source, o.source);
        EXPECT_EQ(r.only, o.only);
    }
    EXPECT_EQ(std::make_tuple(G17.rowsCompany, G17.rowsPerson, G17.rowsOther), std::make_tuple(110, 113, 108));
}

// G17E, the generation of the editions that store a correction's differences: G17 with one more
// row per amount box right after the boxes (after item 99, before 141): code and ordinal raised
// by 300, the box's label, the difference as the amount. The legacy working-amount codes are read
// only.
TEST(G17E, DifferenceRowsAfterTheBoxes) {
    const std::vector<Short> kody{358, 444, 491, 361, 445, 411, 412, 363, 364, 365, 366, 423, 359,
                                  425, 426, 448, 449, 427, 428, 492, 493, 380, 381, 382, 438, 439,
                                  416, 422, 429, 430, 446, 370, 329, 347, 348, 351, 352, 432, 433,
                                  383, 384, 373, 393, 418, 394, 396, 397, 398, 450, 447, 440, 399};
    const auto& g = G17.catalogue;
    const auto& e = G17E.catalogue;
    std::size_t po99 = 0;
    while (g[po99].item != 99) ++po99;
    ++po99;
    ASSERT_EQ(e.size(), g.size() + kody.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        const bool roznica = i >= po99 && i < po99 + kody.size();
        const auto& r = e[i];
        if (!roznica) {
            const auto& o = g[i < po99 ? i : i - kody.size()];
            EXPECT_EQ(std::make_tuple(r.item, r.ordinal, r.label, r.source, r.only),
                      std::make_tuple(o.item, o.ordinal, o.label, o.source, o.only))
                << i;
            continue;
        }
        const std::size_t k = i - po99;
        SCOPED_TRACE("difference row " + std::to_string(k));
        EXPECT_EQ(r.item, kody[k]);
        EXPECT_EQ(r.ordinal, Long(310 + k));
        EXPECT_EQ(r.source, Source::Difference);
        EXPECT_EQ(r.only, Only::Always);
        const auto* pole = test::wiersz(G17, Short(r.item - 300));
        ASSERT_NE(pole, nullptr);
        EXPECT_EQ(r.label, pole->label);
        // The module's table of the boxes is the same list.
        EXPECT_EQ(std::make_tuple(g17::PolaRoznic[k].item, g17::PolaRoznic[k].box, g17::PolaRoznic[k].label),
                  std::make_tuple(pole->item, Long(10 + k), pole->label));
    }
    EXPECT_EQ(e[po99 - 1].item, 99);
    EXPECT_EQ(e[po99 + kody.size()].item, 141);

    int zawsze = 0, firma = 0, osoba = 0;
    for (auto& r : e) (r.only == Only::Always ? zawsze : r.only == Only::Company ? firma : osoba)++;
    EXPECT_EQ(std::make_tuple(zawsze + firma, zawsze + osoba, zawsze), std::make_tuple(162, 165, 160));
    EXPECT_EQ(std::make_tuple(G17E.rowsCompany, G17E.rowsPerson, G17E.rowsOther), std::make_tuple(162, 165, 160));
    // The editions write their differences themselves: nothing is kept past their save.
    EXPECT_TRUE(G17E.keptItems.empty());
    std::vector<std::tuple<Short, Short, Short>> dawne;
    for (auto& m : G17E.legacyItems) dawne.emplace_back(m.codes.from, m.codes.to, m.to);
    EXPECT_EQ(dawne, (std::vector<std::tuple<Short, Short, Short>>{{501, 510, 201}, {511, 511, 211}, {512, 512, 213}, {513, 516, 251}}));
    EXPECT_TRUE(G17.legacyItems.empty());
    EXPECT_FALSE(G17E.purchasesFromBoxes);
    EXPECT_TRUE(G17.purchasesFromBoxes);
}

}  // namespace
