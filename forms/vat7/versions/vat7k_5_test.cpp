// VAT-7K (5) and the quarterly windows around it: the tables each opens before its window.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7k_3.h"
#include "forms/vat7/versions/vat7k_5.h"
#include "forms/vat7/versions/vat7k_6.h"
#include "forms/vat7/versions/vat7k_7.h"
#include "forms/vat7/window/window_data.h"

namespace {

// VAT-7K (7) opens the VAT-ZD documents' tables with the others (21); VAT-7K (6), (5) and (3),
// which have no VAT-ZD attachment, open the 19 without them, in the same order.
TEST(Vat7KStarszeWindow, TablesOpenedBeforeTheWindow) {
    const std::vector<std::string_view> bezZD{"BilansOtwarciaNag", "DaneBinarne", "Firma",   "ImpNag",      "KompNag",
                                              "KrajeCelne",        "MemNag",      "OpeKarty", "PikNag",      "PodElem",
                                              "PodNag",            "Predekrety",  "Rozrachunki", "SadNag",  "TraNag",
                                              "TraPlat",           "UpoNag",      "Urzedy",  "Zapisy"};
    std::vector<std::string_view> zZD = bezZD;
    zZD.insert(zZD.begin() + 10, {"PodElemDok", "PodElemDokVat"});
    struct Przypadek {
        const vat7::FormVersion* v;
        const std::vector<std::string_view>* tabele;
    };
    for (const auto& [v, tabele] : {Przypadek{&vat7k::v7, &zZD}, Przypadek{&vat7k::v6, &bezZD}, Przypadek{&vat7k::v5, &bezZD},
                                    Przypadek{&vat7k::v3, &bezZD}}) {
        const auto t = vat7::tablesOf(*v->window);
        EXPECT_EQ(std::vector<std::string_view>(t.begin(), t.end()), *tabele) << v->id.exportName;
    }
}

}  // namespace
