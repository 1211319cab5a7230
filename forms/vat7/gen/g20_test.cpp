// The G20 tables as the stored data and the tax office rely on them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "forms/vat7/gen/g20.h"

namespace {

using namespace vat7;

const CatalogRow* wiersz20(Short item, Only only = Only::Always) {
    for (auto& r : G20.catalogue)
        if (r.item == item && r.only == only) return &r;
    return nullptr;
}

TEST(G20, CatalogueCountsByTaxpayerKind) {
    int zawsze = 0, firma = 0, osoba = 0;
    for (auto& r : G20.catalogue) (r.only == Only::Always ? zawsze : r.only == Only::Company ? firma : osoba)++;
    EXPECT_EQ(zawsze, 112);
    EXPECT_EQ(zawsze + firma, G20.rowsCompany);
    EXPECT_EQ(zawsze + osoba, G20.rowsPerson);
    EXPECT_EQ(zawsze, G20.rowsOther);
    EXPECT_EQ(G20.rowsCompany, 114);
    EXPECT_EQ(G20.rowsPerson, 116);
}

TEST(G20, EveryItemOnceForEachTaxpayerKind) {
    for (Only kind : {Only::Company, Only::Person}) {
        std::set<Short> items;
        for (auto& r : G20.catalogue) {
            if (r.only == Only::Always || r.only == kind) {
                EXPECT_TRUE(items.insert(r.item).second) << r.item;
            }
        }
    }
}

// Items, ordinals, labels byte for byte (typos and blanks kept) and sources of the save.
TEST(G20, CatalogueRowsAsStored) {
    struct Przypadek {
        Short item;
        Only only;
        Long ordinal;
        const char* label;
        Source source;
    };
    const Przypadek przypadki[] = {
        {1, Only::Always, 1, "Nip", Source::Text},
        {109, Only::Always, 5, "Rok", Source::Text},
        {137, Only::Always, 7, "Cel złożenia formularza", Source::NumberAsText},
        {6, Only::Always, 8, "Rodzaj podatnika", Source::NumberAsText},
        {7, Only::Company, 9, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia", Source::Text},
        {9, Only::Company, 170, "Regon", Source::Text},
        {158, Only::Person, 158, "Pierwsze imię ", Source::Text},
        {7, Only::Person, 9, "Nazwa pełna / Nazwisko, pierwsze imię", Source::ComposedName},
        {58, Only::Always, 10, "Dostawa towarów oraz świadczenie usług na terytorium kraju, zwolniona od podatku",
         Source::Amount},
        {149, Only::Always, 26, "Import towarót, Podatek", Source::Amount},
        {150, Only::Always, 58, "Kwota do zwrotu w terminie 25 dni (art. 87 ust. 6)", Source::Amount},
        {151, Only::Always, 59, "Kwota do zwrotu na rachunek VAT", Source::Amount},
        {154, Only::Always, 198, "Rodzaj zwrotu kwoty do zwrotu", Source::Amount},
        {141, Only::Always, 63, "Podatnik wykonywał czyności, o których mowa w", Source::Flags},
        {196, Only::Always, 199, "Liczba załączników VAT-ZD", Source::Amount},
        {156, Only::Always, 69, "Podatnik wystawił w okresie rozliczeniowym fakturę, o której mowa w art. 106e ust. 1 pkt 18a ustawy",
         Source::Amount},
        {195, Only::Always, 70, "Zawiadomienie VAT-ZD", Source::NumberAsText},
        {102, Only::Always, 75, "Data wypełnienia formularza", Source::DateText},
        {103, Only::Always, 77, "Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika", Source::Empty},
        {163, Only::Always, 163, "Opis Statusu", Source::ESend},
        {172, Only::Always, 172, "Wylicz kwoty netto dla nabyć wg wsp. struktury sprzedaży na deklaracji VAT-7",
         Source::Switch},
        {220, Only::Always, 220, "<NazwaPodmiotuPrzyjmujacego>", Source::Receipt},
        {231, Only::Always, 231, "<WyslanoTS>", Source::SendStamp},
        {233, Only::Always, 233, "<KodFormularza>", Source::Receipt},
        {254, Only::Always, 254, "Pole dodatkowe", Source::Working},
        {213, Only::Always, 213, "Podatek naliczony bez zaokrąglenia", Source::Working},
    };
    for (auto& p : przypadki) {
        auto* r = wiersz20(p.item, p.only);
        ASSERT_NE(r, nullptr) << p.item;
        EXPECT_EQ(r->ordinal, p.ordinal) << p.item;
        EXPECT_EQ(r->label, p.label) << p.item;
        EXPECT_EQ(r->source, p.source) << p.item;
    }
}

TEST(G20, OrdinalsSixtyFourToSixtySixAndSeventySixAreUnused) {
    for (auto& r : G20.catalogue)
        for (Long unused : {64, 65, 66, 76}) EXPECT_NE(r.ordinal, unused) << r.item;
}

// Box numbers of the computation all exist as amount rows of the catalogue.
TEST(G20, BoxesAndTotalsAreAmountRows) {
    auto amount = [](Short item) {
        auto* r = wiersz20(item);
        return r && (r->source == Source::Amount || r->source == Source::Working);
    };
    for (auto& b : G20.boxes) EXPECT_TRUE(amount(b.item)) << b.item;
    for (auto& t : G20.totals) {
        EXPECT_TRUE(amount(t.item)) << t.item;
        for (auto& s : t.terms) EXPECT_TRUE(amount(s.item)) << s.item;
    }
    for (auto& p : G20.purchases) EXPECT_TRUE(amount(p.item)) << p.item;
}

// The one item map of the official receipt and the e-sending (the receipt writer uses it too).
TEST(G20, ReceiptAndSendingItemMap) {
    const std::map<std::string, Short> oczekiwane = {
        {"NazwaPodmiotuPrzyjmujacego", 220}, {"SkrotDokumentu", 221}, {"SkrotZlozonejStruktury", 222},
        {"NazwaStrukturyLogicznej", 223}, {"DataWplyniecia", 224}, {"StempelCzasu", 225}, {"NIP1", 226},
        {"NIP2", 227}, {"Przyjeto", 228}, {"SigningTime", 229}, {"Blad", 230}, {"KodUrzedu", 232},
        {"KodFormularza", 233}};
    std::map<std::string, Short> mapa;
    for (auto& r : G20.receipt) mapa[std::string(r.tag)] = r.item;
    EXPECT_EQ(mapa, oczekiwane);
    std::map<std::string, Short> wysylka;
    for (auto& r : G20.eSending) wysylka[std::string(r.tag)] = r.item;
    EXPECT_EQ(wysylka, (std::map<std::string, Short>{{"RefId", 161}, {"Status", 162}, {"Opis Statusu", 163},
                                                      {"UPO", 164}, {"WyslanoTS", 231}}));
    for (auto& r : G20.receipt) EXPECT_NE(r.item, 231);
}

TEST(G20, AnnexItemPositions) {
    std::map<Short, std::pair<Long, Long>> poz;
    for (auto& a : G20.annexItems) poz[a.item] = {a.ordZuPosition, a.vatZdPosition};
    EXPECT_EQ(poz[2], std::make_pair(Long(101), Long(101)));
    EXPECT_EQ(poz[10], std::make_pair(Long(77), Long(109)));
    EXPECT_EQ(poz[11], std::make_pair(Long(0), Long(10)));
    EXPECT_EQ(poz[18], std::make_pair(Long(0), Long(17)));
    EXPECT_EQ(G20.annexItems[6].label, "Pierwsze imię ");
}

}  // namespace
