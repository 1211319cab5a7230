// The typing limits of the refund entries, over records of each refund rule: the ranges the last
// recalculation leaves (with advances also the overpayment offset's), a part typed a cent above its
// limit or below 0 refused and at the limit taken, and the annex amounts refused below 0.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form_test.h"

namespace vat7::test {
namespace {

using host::ui::Window;
using Zakres = std::pair<Decimal, Decimal>;

const Decimal NajwiekszaKwotaTestu = Decimal::of("9999999999999.99");

class RefundLimits : public FormTest {};

// The tabs that hold a control selected outermost first, so that a user can reach it.
void dosiegnijKontrolki(Window& w, const std::string& pole) {
    std::vector<Long> przodkowie;
    for (Long p = w.parent(pole); p != 0; p = w.parent(p)) przodkowie.push_back(p);
    for (auto it = przodkowie.rbegin(); it != przodkowie.rend(); ++it) (void)w.userPress(*it);
}

// What a user typing `tekst` into `pole` gets: whether the entry took it.
bool przyjete(Window& w, const std::string& pole, const std::string& tekst) {
    dosiegnijKontrolki(w, pole);
    bool wziete = false;
    EXPECT_TRUE(w.userType(pole, tekst, &wziete)) << pole << " cannot be typed";
    return wziete;
}

std::string pole(Short item) { return "?VAT7:Liczba_" + std::to_string(item); }

TEST_F(RefundLimits, RangesFollowTheRecalculationUnderEachRefundRule) {
    struct Przypadek {
        const char* nazwa;
        const FormVersion* v;
        Short rok, okres;
        Decimal nadwyzka;                                       // box 42 (item 29): the surplus
        std::map<Short, Decimal> zapisane;                      // other items of the stored declaration
        std::vector<std::pair<Short, const char*>> wpisane;     // typed in order, each recalculated
        std::map<Short, std::pair<const char*, const char*>> zakresy;  // part: its range afterwards
        Short czesc;  // the part typed at its limit and a cent above (0: its entry is not typed)
        std::vector<std::pair<const char*, const char*>> aneksy;  // annex amounts with their tabs
    };
    const std::vector<std::pair<const char*, const char*>> zwrotu = {{"?VatZZ:WnioskowanaKwotaZw", "?VatZZTab"},
                                                                     {"?VatZT:KwotaZwrotu25dni", "?VatZTTab"}};
    auto zNadplata = zwrotu;
    zNadplata.push_back({"?NadZP:KwotaNadplat", "?NadZPTab"});
    const Przypadek przypadki[] = {
        // The parts follow the refund kind: their entries stay disabled, their ranges are set all the same.
        {"VAT-7 (20)", &v20, 2021, 3, Decimal(1000), {}, {{98, "400"}},
         {{147, {"0", "400"}}, {140, {"0", "400"}}, {150, {"0", "400"}}, {151, {"0", "400"}}}, 0, zwrotu},
        // R3: each part up to what the ones before it leave of box 57.
        {"VAT-7 (17)", &v17, 2019, 3, Decimal(1000), {}, {{98, "100"}, {147, "60"}},
         {{147, {"0", "100"}}, {140, {"0", "40"}}, {150, {"0", "40"}}}, 140, zwrotu},
        {"VAT-7K (11)", &vat7k::v11, 2017, 4, Decimal(100000), {}, {{98, "1000"}, {147, "600"}, {140, "300"}},
         {{147, {"0", "1000"}}, {140, {"0", "400"}}, {150, {"0", "100"}}}, 150, zwrotu},
        // With advances the overpayment offset (box 60, item 175) goes up to the overpayment (box 58):
        // advances of 300 and 200 typed (basis 2) against no tax to pay.
        {"VAT-7D (8)", &kVat7D_8, 2016, 3, Decimal(1000), {{179, Decimal(2)}, {169, Decimal(300)}, {170, Decimal(200)}},
         {{98, "100"}, {147, "60"}},
         {{147, {"0", "100"}}, {140, {"0", "40"}}, {150, {"0", "40"}}, {175, {"0", "500"}}}, 140, zNadplata},
        // R9 and R8: each part up to box 56 (53) itself, whatever the other part holds.
        {"VAT-7 (9)", &v9, 2009, 11, Decimal(1500), {}, {{98, "800"}, {147, "300"}},
         {{147, {"0", "800"}}, {140, {"0", "800"}}}, 140, {}},
        {"VAT-7 (8)", &v8, 2005, 11, Decimal(1500), {}, {{98, "800"}}, {{140, {"0", "800"}}}, 140, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        wersja = p.v;
        const Long id = zapisanaWersji(*p.v, p.rok, p.okres, [&](FormData& d) {
            d.NieZaokraglajKwot = 1;
            d.Liczba[195] = Decimal{};
            d.Liczba[29] = p.nadwyzka;
            for (const auto& [item, kwota] : p.zapisane) d.Liczba[std::size_t(item)] = kwota;
            (void)d.PrzeliczFormularz();
        });
        uruchomFormeWersji(*p.v, id, 2, [&](Vat7Form&, host::test::UiScript& s) {
            // Opened without a recalculation, the parts have no upper limits yet (none left over).
            if (!p.v->features.recalculateOnLoad)
                s.check([&](Window& w) {
                    for (const auto& [item, z] : p.zakresy) EXPECT_EQ(w.range(pole(item)), Zakres(Decimal(0), NajwiekszaKwotaTestu)) << item;
                });
            for (const auto& [item, tekst] : p.wpisane) {
                s.check([&, item = item, tekst = tekst](Window& w) { EXPECT_TRUE(przyjete(w, pole(item), tekst)) << item; });
            }
            s.check([&](Window& w) {
                for (const auto& [item, z] : p.zakresy)
                    EXPECT_EQ(w.range(pole(item)), Zakres(Decimal::of(z.first), Decimal::of(z.second))) << item;
                if (p.czesc != 0) {
                    const Decimal limit = Decimal::of(p.zakresy.at(p.czesc).second);
                    EXPECT_FALSE(przyjete(w, pole(p.czesc), (limit + Decimal::of("0.01")).toString()));
                    EXPECT_FALSE(przyjete(w, pole(p.czesc), "-0.01"));
                    EXPECT_TRUE(przyjete(w, pole(p.czesc), limit.toString()));
                }
            });
            if (!p.aneksy.empty()) {
                s.check([&](Window& w) {
                    for (const auto& [kwota, zakladka] : p.aneksy) {
                        EXPECT_EQ(w.range(kwota), Zakres(Decimal(0), NajwiekszaKwotaTestu)) << kwota;
                        // The tab shows while its box asks for the annex; here it is shown by hand.
                        w.unhide(zakladka);
                        EXPECT_FALSE(przyjete(w, kwota, "-0.01")) << kwota;
                        EXPECT_TRUE(przyjete(w, kwota, "0")) << kwota;
                    }
                });
            }
            s.close();
        });
    }
}

}  // namespace
}  // namespace vat7::test
