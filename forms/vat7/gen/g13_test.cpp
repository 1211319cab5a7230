// The G13 tables as G14 and their changes.
#include "forms/vat7/gen/g13.h"

#include "forms/vat7/gen/catalogue_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

using namespace vat7;
using vat7::test::kolejnosc;
using vat7::test::wiersz;

using Klucz13 = vat7::test::KeyTuple;
constexpr auto klucze13 = [](std::span<const Key> k) { return vat7::test::keySet(k); };
constexpr auto terminy13 = [](std::span<const Term> t) { return vat7::test::signedTerms(t); };

TEST(G13, CatalogueKeyMapAndTotalsAgainstG14) {
    // Rows: 106 always, 2 more for a company, 5 more for a person.
    int zawsze = 0, firma = 0, osoba = 0;
    for (auto& r : G13.catalogue) (r.only == Only::Always ? zawsze : r.only == Only::Company ? firma : osoba)++;
    EXPECT_EQ(std::make_tuple(zawsze, zawsze + firma, zawsze + osoba), std::make_tuple(106, 108, 111));
    EXPECT_EQ(std::make_tuple(G13.rowsOther, G13.rowsCompany, G13.rowsPerson), std::make_tuple(106, 108, 111));

    // The address: ten text rows right after the taxpayer rows, boxes 10 to 19; the district
    // (122) is a text here, although newer forms keep an amount under that item.
    const std::tuple<Short, Long, std::string_view> adres[] = {
        {15, 10, "Kraj"},         {16, 11, "Województwo"}, {122, 12, "Powiat"},  {17, 13, "Gmina"},
        {18, 14, "Ulica"},        {19, 15, "Nr domu"},     {20, 16, "Nr lokalu"}, {21, 17, "Miejscowość"},
        {22, 18, "Kod pocztowy"}, {23, 19, "Poczta"}};
    for (auto [item, numer, opis] : adres) {
        const CatalogRow* r = wiersz(G13, item);
        ASSERT_NE(r, nullptr) << item;
        EXPECT_EQ(std::make_tuple(r->ordinal, r->label, r->source), std::make_tuple(numer, opis, Source::Text)) << item;
    }
    for (Short item : {15, 16, 122, 17, 18, 19, 20, 21, 22, 23}) {
        EXPECT_EQ(wiersz(G14, item), nullptr) << item;
        EXPECT_EQ(std::count(G13.itemsFromText.begin(), G13.itemsFromText.end(), item), 0) << item;
    }

    // Every box of G14 from box 10 to box 69 is ten places further; the rest keep their numbers.
    // Labels and sources are G14's throughout.
    for (auto& r : G14.catalogue) {
        const CatalogRow* s = wiersz(G13, r.item, r.only);
        ASSERT_NE(s, nullptr) << r.item;
        const Long numer = r.ordinal >= 10 && r.ordinal <= 69 ? r.ordinal + 10 : r.ordinal;
        EXPECT_EQ(std::make_tuple(s->ordinal, s->label, s->source), std::make_tuple(numer, r.label, r.source)) << r.item;
    }
    const std::map<Short, Long> numery = {{58, 20},  {117, 48}, {99, 65},  {141, 66}, {194, 70}, {121, 71},
                                          {134, 72}, {195, 73}, {196, 74}, {100, 75}, {101, 76}, {103, 77},
                                          {135, 78}, {102, 79}, {9, 170},  {155, 155}};
    for (auto [item, numer] : numery) {
        const CatalogRow* r = wiersz(G13, item, item == 9 ? Only::Company : Only::Always);
        ASSERT_NE(r, nullptr) << item;
        EXPECT_EQ(r->ordinal, numer) << item;
    }

    // The write order is G14's with the address after the last taxpayer row.
    auto oczekiwana = [](std::vector<Short> v) {
        const std::vector<Short> adresy = {15, 16, 122, 17, 18, 19, 20, 21, 22, 23};
        v.insert(std::find(v.begin(), v.end(), Short(58)), adresy.begin(), adresy.end());
        return v;
    };
    for (Only kind : {Only::Company, Only::Person, Only::Always})
        EXPECT_EQ(kolejnosc(G13, kind), oczekiwana(kolejnosc(G14, kind))) << int(kind);
    auto osobaG13 = kolejnosc(G13, Only::Person);
    auto od160 = std::find(osobaG13.begin(), osobaG13.end(), Short(160));
    ASSERT_LE(od160 + 12, osobaG13.end());
    EXPECT_EQ(std::vector<Short>(od160, od160 + 12), (std::vector<Short>{160, 15, 16, 122, 17, 18, 19, 20, 21, 22, 23, 58}));

    // Key map: G14's rows; no box takes a key 154, boxes 41/42 take 135 and 157, each rounded.
    std::map<Short, const BoxRule*> pola;
    for (auto& b : G13.boxes) pola[b.item] = &b;
    ASSERT_EQ(G13.boxes.size(), G14.boxes.size());
    const std::set<Short> zmienione = {58, 61, 111, 112, 63, 64, 65, 66, 138, 139};
    for (auto& b : G14.boxes) {
        ASSERT_EQ(pola.count(b.item), 1u) << b.item;
        const BoxRule& c = *pola[b.item];
        EXPECT_EQ(std::make_tuple(c.part, c.rounding), std::make_tuple(b.part, b.rounding)) << b.item;
        EXPECT_EQ(klucze13(c.keysFlagaVat2), klucze13(b.keysFlagaVat2)) << b.item;
        EXPECT_TRUE(c.ratioKeys.empty()) << b.item;
        if (zmienione.count(b.item)) continue;
        EXPECT_EQ(klucze13(c.keys), klucze13(b.keys)) << b.item;
    }
    const std::map<Short, std::set<Klucz13>> nowe = {
        {58, {{0, 0, 0}, {115, 0, 0}}},
        {61, {{0, 1, 0}, {144, 1, 0}, {113, 1, 0}}},
        {111, {{0, 1, 3}, {113, 1, 3}, {0, 1, 5}, {113, 1, 5}}},
        {112, {{0, 1, 3}, {113, 1, 3}, {0, 1, 5}, {113, 1, 5}}},
        {63, {{0, 1, 7}, {113, 1, 7}, {0, 1, 8}, {113, 1, 8}}},
        {64, {{0, 1, 7}, {113, 1, 7}, {0, 1, 8}, {113, 1, 8}}},
        {65, {{0, 1, 22}, {113, 1, 22}, {0, 1, 23}, {113, 1, 23}}},
        {66, {{0, 1, 22}, {113, 1, 22}, {0, 1, 23}, {113, 1, 23}}},
        {138, {{135, 0, 0}, {157, 0, 0}}},
        {139, {{135, 0, 0}, {157, 0, 0}}},
    };
    for (auto& [item, keys] : nowe) {
        EXPECT_EQ(klucze13(pola[item]->keys), keys) << item;
        EXPECT_EQ(pola[item]->keys.size(), keys.size()) << item;
    }
    EXPECT_EQ(pola[138]->rounding, Rounding::EachKey);
    EXPECT_EQ(klucze13(pola[58]->keysFlagaVat2), (std::set<Klucz13>{{0, 2, 0}, {115, 2, 0}}));
    for (auto& b : G13.boxes)
        for (auto keys : {b.keys, b.keysFlagaVat2})
            for (auto& k : keys) EXPECT_NE(k.id, 154) << b.item;

    // Item 211: the tax of every key a tax box takes, key 135 in, no key 154; box 44's key 128
    // counts once in box 34 and is taken out again.
    auto naleznyG14 = terminy13(G14.taxDueTerms);
    std::erase_if(naleznyG14, [](const Klucz13& k) { return std::get<0>(k) == 154; });
    naleznyG14.insert({135, 0, 0});
    const auto nalezny = terminy13(G13.taxDueTerms);
    EXPECT_EQ(nalezny, naleznyG14);
    std::multiset<Klucz13> czesc2 = {{126, 0, 0}, {128, 0, 0}, {127, 0, 0}, {152, 0, 0}, {135, 0, 0}, {157, 0, 0},
                                     {150, 0, 0}, {-128, 0, 0}};
    for (int stawka : {3, 5, 7, 8, 22, 23}) {
        czesc2.insert({0, 1, stawka});
        czesc2.insert({113, 1, stawka});
    }
    EXPECT_EQ(nalezny, czesc2);
    for (Short pole : {112, 64, 66, 126, 128, 139})
        for (auto& k : pola[pole]->keys) EXPECT_GE(nalezny.count({k.id, k.flaga, k.stawka}), 1u) << pole << " " << int(k.id);

    // The working amounts: the fixed-asset and other purchases' tax in full and by the ratio, the
    // four corrections, the two corrections counted only with taxed sales.
    using vat7::test::workingMap;
    EXPECT_EQ(workingMap(G13.working), (std::map<Short, std::set<Klucz13>>{
                                           {201, {{120, 0, 0}, {109, 0, 0}, {105, 0, 0}}},
                                           {202, {{121, 0, 0}, {110, 0, 0}, {106, 0, 0}, {142, 0, 0}}},
                                           {203, {{122, 0, 0}, {111, 0, 0}, {107, 0, 0}}},
                                           {204, {{123, 0, 0}, {112, 0, 0}, {108, 0, 0}}},
                                           {205, {{131, 0, 0}}}, {206, {{132, 0, 0}}}, {207, {{133, 0, 0}}},
                                           {208, {{134, 0, 0}}}, {209, {{136, 0, 0}, {137, 0, 0}}},
                                           {210, {{138, 0, 0}, {139, 0, 0}}}}));
    // Item 213: each pair in full plus by the ratio, the last two only with taxed sales.
    using vat7::test::itemTerms;
    EXPECT_EQ(itemTerms(G13.inputTaxTerms),
              (std::vector<std::tuple<TermKind, Short>>{
                  {TermKind::Item, 201}, {TermKind::ItemRatio, 202}, {TermKind::Item, 203}, {TermKind::ItemRatio, 204},
                  {TermKind::Item, 205}, {TermKind::ItemRatio, 206}, {TermKind::Item, 207}, {TermKind::ItemRatio, 208},
                  {TermKind::ItemIfTaxedSales, 209}, {TermKind::ItemIfTaxedSales, 210}}));
    // The recalculated purchase boxes 50, 52, 53, 54 (the nets 49 and 51 come from the computation).
    EXPECT_EQ(vat7::test::purchaseMap(G13.purchases),
              (std::map<Short, std::tuple<Short, Short, Short>>{
                  {48, {201, 202, 0}}, {52, {203, 204, 0}}, {132, {205, 206, 209}}, {133, {207, 208, 210}}}));
    // Boxes 45, 46 and 55 and the rounded control totals (46 - 43; 55 - 47 - 48).
    EXPECT_EQ(vat7::test::totalMap(G13.totals),
              (std::map<Short, std::multiset<int>>{
                  {146, {58, 144, 61, 111, 63, 65, 123, 59, 125, 127, 138, 148}},
                  {70, {112, 64, 66, 126, 128, 139, 116, -129, 149}},
                  {73, {29, 117, 48, 52, 132, 133}},
                  {212, {70, -116}},
                  {214, {73, -29, -117}}}));
    // The refund parts are capped 60 days, 180 days, 25 days.
    EXPECT_EQ(std::vector<Short>(G13.refundCaps.begin(), G13.refundCaps.end()), (std::vector<Short>{147, 140, 150}));
    // The options stored as their digits.
    EXPECT_EQ(std::set<Short>(G13.itemsFromText.begin(), G13.itemsFromText.end()),
              (std::set<Short>{6, 121, 134, 137, 194, 195}));
    // The annex rows: the taxpayer's ten (positions on ORD-ZU and VAT-ZD), then the eight VAT-ZD
    // settings of the two sides.
    ASSERT_EQ(G13.annexItems.size(), 18u);
    const std::tuple<Short, std::string_view, Long, Long> zalaczniki[] = {
        {1, "Nip", 1, 1},           {2, "Rodzaj podatnika", 101, 101}, {3, "Nazwa pełna", 5, 4},
        {4, "Nazwa skrócona", 6, 5}, {5, "Regon", 8, 7},                {6, "Nazwisko", 5, 4},
        {7, "Pierwsze imię ", 6, 5}, {8, "Data urodzenia", 7, 6},       {9, "Pesel", 8, 7},
        {10, "Data wypełnienia formularza", 77, 109}};
    for (std::size_t i = 0; i < std::size(zalaczniki); ++i) {
        const auto& a = G13.annexItems[i];
        EXPECT_EQ(std::make_tuple(a.item, a.label, a.ordZuPosition, a.vatZdPosition), zalaczniki[i]) << i;
    }
    for (std::size_t i = std::size(zalaczniki); i < G13.annexItems.size(); ++i) {
        EXPECT_EQ(G13.annexItems[i].item, Short(i + 1));
        EXPECT_EQ(G13.annexItems[i].ordZuPosition, 0) << i;  // VAT-ZD only
    }

    // The address comes from the company card into these rows; G14 has no address section.
    std::map<Short, CompanyField> karta;
    for (auto& r : G13.companyFields) karta[r.item] = r.field;
    EXPECT_EQ(karta, (std::map<Short, CompanyField>{
                         {15, CompanyField::Kraj}, {16, CompanyField::Wojewodztwo}, {122, CompanyField::Powiat},
                         {17, CompanyField::Gmina}, {18, CompanyField::Ulica}, {19, CompanyField::NrDomu},
                         {20, CompanyField::NrLokalu}, {21, CompanyField::Miejscowosc}, {22, CompanyField::KodPocztowy},
                         {23, CompanyField::Poczta}, {100, CompanyField::OsobaImie}, {101, CompanyField::OsobaNazwisko},
                         {135, CompanyField::OsobaTelefon}}));
    EXPECT_EQ(countryItem(G13), 15);
    EXPECT_EQ(countryItem(G14), 0);
}

// Applied to G13 itself, the changes change nothing: the tables stay right when the base they are
// written against is re-pointed to a generation that already has some of them.
TEST(G13, ChangesAreIdempotent) {
    constexpr auto Again = patch<CatalogRow, g13::Catalogue.n>(g13::Catalogue.span(), g13::Removed, g13::Changes);
    ASSERT_EQ(Again.span().size(), G13.catalogue.size());
    for (std::size_t i = 0; i < G13.catalogue.size(); ++i) {
        EXPECT_EQ(Again.span()[i].item, G13.catalogue[i].item) << i;
        EXPECT_EQ(Again.span()[i].ordinal, G13.catalogue[i].ordinal) << i;
        EXPECT_EQ(Again.span()[i].label, G13.catalogue[i].label) << i;
        EXPECT_EQ(Again.span()[i].only, G13.catalogue[i].only) << i;
    }
}

}  // namespace
