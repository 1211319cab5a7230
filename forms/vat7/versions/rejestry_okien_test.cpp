// The control registry of the windows that rejestr_okna_test.h lists, by one rule: every control
// in the window's order numbered from the window's first, the arrows of the attachment list after
// them as the window numbers them, the procedure's name on the window and its own captions.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "forms/vat7/versions/rejestr_okna_test.h"
#include "forms/vat7/window/form_test.h"

namespace {

using namespace vat7::test;
using host::ui::Window;
using WierszRejestru = RejestrOkna (*)();

class RejestrOknaTest : public FormTest, public ::testing::WithParamInterface<WierszRejestru> {};

TEST_P(RejestrOknaTest, EveryControlInTheWindowsOrderThenTheArrows) {
    const RejestrOkna r = GetParam()();
    const std::string procedura(r.rekord->id.procedureName);
    SCOPED_TRACE(procedura);
    if (r.dzis) host::setToday(r.dzis);
    const Long id = zapisanaWersji(*r.rekord, r.rok, r.okres);
    Long dol = 0, gora = 0;
    const Rejestr q = rejestrKontrolek(id, procedura, [&](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), procedura);
        EXPECT_EQ(w.prop(Long(0), "Nazwa"), "");
        if (!r.tytul.empty()) {
            EXPECT_EQ(w.title(), r.tytul);
        }
        for (const auto& [k, t] : r.teksty) EXPECT_EQ(w.text(k), t) << k;
        for (const auto& [k, o] : r.obrazy) {
            const auto* d = w.find(k);
            ASSERT_NE(d, nullptr) << k;
            EXPECT_EQ(d->picture, o) << k;
        }
        if (r.sprawdz) r.sprawdz(w);
        dol = w.id("?DownButtonDaneBinarne");
        gora = w.id("?UpButtonDaneBinarne");
    });
    const std::size_t strzalki = r.strzalki == Strzalki::Brak ? 0 : 2;
    if (!r.kontrolki.empty()) {
        ASSERT_EQ(r.kontrolki.size(), r.ile);
    }
    ASSERT_EQ(q.size(), r.ile + strzalki);
    std::map<std::string, Long> numer;
    std::vector<std::string> nazwy;
    for (std::size_t i = 0; i < r.ile; ++i) {
        EXPECT_EQ(q[i].second, Long(i) + r.pierwszy) << q[i].first;
        numer[q[i].first] = q[i].second;
        nazwy.push_back(q[i].first);
    }
    if (!r.kontrolki.empty()) {
        EXPECT_EQ(nazwy, r.kontrolki);
        const auto roznica = std::mismatch(nazwy.begin(), nazwy.end(), r.kontrolki.begin());
        if (roznica.first != nazwy.end())
            ADD_FAILURE() << "first difference at id " << (roznica.first - nazwy.begin()) + r.pierwszy << ": "
                          << *roznica.first << " expected " << *roznica.second;
    }
    for (const auto& [c, n] : r.miejsca) EXPECT_EQ(numer.count(c) ? numer[c] : 0, n) << c;
    for (const auto& c : r.bez) EXPECT_EQ(numer.count(c), 0u) << c;
    for (const auto& ciag : r.ciagi) {
        const auto od = std::find(nazwy.begin(), nazwy.end(), ciag.front());
        const std::size_t zostalo = std::size_t(nazwy.end() - od);
        EXPECT_EQ(std::vector<std::string>(od, od + long(std::min(zostalo, ciag.size()))), ciag) << ciag.front();
    }
    if (!strzalki) return;
    const Long ostatni = Long(r.ile) - 1 + r.pierwszy;
    if (r.strzalki == Strzalki::Zero) {
        dol = gora = 0;
    } else if (r.strzalki == Strzalki::ZOkna) {
        EXPECT_GT(dol, ostatni);
        EXPECT_GT(gora, ostatni);
    }
    if (r.strzalki == Strzalki::Nazwy) {
        EXPECT_EQ(q[r.ile].first, "DownButtonDaneBinarneFEQ:18");
        EXPECT_EQ(q[r.ile + 1].first, "UpButtonDaneBinarneFEQ:18");
        return;
    }
    EXPECT_EQ(q[r.ile], (std::pair<std::string, Long>{"DownButtonDaneBinarneFEQ:18", dol}));
    EXPECT_EQ(q[r.ile + 1], (std::pair<std::string, Long>{"UpButtonDaneBinarneFEQ:18", gora}));
}

std::string nazwaWiersza(const ::testing::TestParamInfo<WierszRejestru>& i) {
    const RejestrOkna r = i.param();
    std::string n(r.rekord->id.procedureName);
    for (char& c : n)
        if (c == '_') c = 'x';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Okna, RejestrOknaTest,
                         ::testing::Values(&rejestrVat7_13, &rejestrVat7_14, &rejestrVat7_18, &rejestrVat7K7,
                                           &rejestrVat7K8, &rejestrVat7K9, &rejestrVat7K10, &rejestrVat7D1,
                                           &rejestrVat7D2, &rejestrVat7D3, &rejestrVat7D4, &rejestrVat7D5,
                                           &rejestrVat7D6, &rejestrVat7D7),
                         nazwaWiersza);

}  // namespace
