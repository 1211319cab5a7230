// The item rows a declaration of each version stores, by one rule over a row per version: how many
// for each taxpayer kind (box 6: 0, 1, 2) with the items only one kind stores, the items the
// version has none of, the names and texts of the items it states, and the ordinal each item takes
// on the form.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form_test.h"

namespace {

using namespace vat7::test;

struct WierszeRodzaju {
    int rodzaj;  // box 6
    std::size_t wierszy;
    std::vector<Short> obecne = {}, nieobecne = {};
};

struct WierszeWersji {
    const vat7::FormVersion* rekord;
    Short rok, okres;
    std::vector<WierszeRodzaju> rodzaje;
    std::vector<Short> brak;                // items none of the kinds stores
    std::map<Short, std::string> nazwy;     // POE_Nazwa
    std::map<Short, std::string> opisy;     // POE_Opis
    std::map<Short, Long> pozycje;          // POE_Pozycja
    std::function<void(vat7::FormData&)> przedZapisem = {};
};

const std::string TekstTransportu = "Podatek należny od wewnątrzwspólnotowego nabycia środków transportu";
const std::string TekstSpisuZNatury =
    "Kwota podatku należnego od towaów i usług objętych spisem z natury, o którym mowa w art. 15 ust.5 ustawy";

const std::vector<WierszeWersji>& wierszeWersji() {
    static const std::vector<WierszeWersji> t = {
        // VAT-7 (14), G14 (96 always, 98 for a company, 101 for a person): no boxes 80 to 83, box 38
        // the farmers' invoices after the carried surplus, the sending stamp as the monthly form
        // names it.
        {&vat7::v14, 2014, 9,
         {{0, 96}, {1, 98}, {2, 101}},
         {80, 81, 82, 83},
         {{231, "<WyslanoTS>"}},
         {},
         {{138, 31}, {139, 32}, {70, 36}, {29, 37}, {117, 38}, {47, 39}, {73, 45}, {99, 55}, {141, 56}, {194, 60},
          {195, 63}, {196, 64}, {100, 65}, {101, 66}, {103, 67}, {135, 68}, {102, 69}}},
        // VAT-7K (8), G14 as the quarterly form stores it: the sending stamp as "<TSWyslania>", box 38
        // after the carried surplus.
        {&vat7k::v8, 2014, 3,
         {{0, 96}, {1, 98}, {2, 101}},
         {80, 81, 82, 83},
         {{231, "<TSWyslania>"}},
         {},
         {{29, 37}, {117, 38}, {47, 39}, {99, 55}, {141, 56}, {194, 60}, {195, 63}, {102, 69}}},
        // VAT-7K (9), G15: no item 122, the boxes from 129 on one lower than on VAT-7K (10), the
        // activity flag of art. 119 alone as the sixth digit.
        {&vat7k::v9, 2015, 4,
         {{0, 99}, {1, 101}, {2, 104}},
         {122},
         {{231, "<TSWyslania>"}, {116, TekstSpisuZNatury}},
         {{141, "000001"}, {4, "4"}},
         {{129, 37}, {146, 38}, {70, 39}, {29, 40}, {99, 58}, {141, 59}, {194, 63}, {195, 66}, {196, 67}, {102, 72}},
         [](vat7::FormData& d) { d.Flagi = {0, 0, 0, 0, 0, 1}; }},
        // VAT-7K (10), G16: the quarterly labels (116 "towaów", 122 under 129's label), item 4 the
        // quarter, the boxes at the ordinals of G16.
        {&vat7k::v10, 2016, 3,
         {{0, 100, {}, {7, 9, 157, 158, 159, 160}}, {1, 102, {7, 9}, {157, 158, 159, 160}}, {2, 105, {157, 158, 159, 7, 160}, {9}}},
         {84, 130, 171, 172, 173, 251, 254},
         {{122, TekstTransportu}, {129, TekstTransportu}, {116, TekstSpisuZNatury}, {231, "<TSWyslania>"}, {149, "Import towarót, Podatek"}},
         {{4, "3"}},  // the quarter
         {{116, 36}, {122, 37}, {129, 38}, {146, 39}, {70, 40}, {29, 41}, {83, 48}, {99, 59}, {141, 60}, {194, 64},
          {195, 67}, {196, 68}, {100, 69}, {102, 73}, {150, 56}, {147, 57}, {140, 58}}},
    };
    return t;
}

void PrintTo(const WierszeWersji& k, std::ostream* os) { *os << k.rekord->id.procedureName; }

class KatalogWierszyTest : public FormTest, public ::testing::WithParamInterface<WierszeWersji> {};

TEST_P(KatalogWierszyTest, RowsNamesAndOrdinalsByTheTaxpayerKind) {
    const WierszeWersji& k = GetParam();
    for (const WierszeRodzaju& r : k.rodzaje) {
        SCOPED_TRACE(r.rodzaj);
        const Long id = zapisanaWersji(*k.rekord, k.rok, k.okres, [&](vat7::FormData& d) {
            d.Liczba[6] = Decimal(r.rodzaj);
            if (k.przedZapisem) k.przedZapisem(d);
        });
        std::map<Short, std::tuple<Long, std::string, std::string>> wiersze;
        host::db::Statement st("SELECT POE_GIDLp, POE_Pozycja, POE_Nazwa, POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = ?");
        st.bind(1, std::int64_t{id});
        while (st.step())
            wiersze[Short(host::valueInt(st.column(0)))] = {Long(host::valueInt(st.column(1))), host::valueText(st.column(2)),
                                                           host::valueText(st.column(3))};
        EXPECT_EQ(wiersze.size(), r.wierszy);
        for (Short i : r.obecne) EXPECT_EQ(wiersze.count(i), 1u) << i;
        for (Short i : r.nieobecne) EXPECT_EQ(wiersze.count(i), 0u) << i;
        for (Short i : k.brak) EXPECT_EQ(wiersze.count(i), 0u) << i;
        for (const auto& [i, nazwa] : k.nazwy) EXPECT_EQ(std::get<1>(wiersze[i]), nazwa) << i;
        for (const auto& [i, opis] : k.opisy) EXPECT_EQ(std::get<2>(wiersze[i]), opis) << i;
        for (const auto& [i, pozycja] : k.pozycje) EXPECT_EQ(std::get<0>(wiersze[i]), pozycja) << i;
    }
}

std::string nazwaWierszyWersji(const ::testing::TestParamInfo<WierszeWersji>& i) {
    std::string n(i.param.rekord->id.procedureName);
    for (char& c : n)
        if (c == '_') c = 'x';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Wersje, KatalogWierszyTest, ::testing::ValuesIn(wierszeWersji()), nazwaWierszyWersji);

}  // namespace
