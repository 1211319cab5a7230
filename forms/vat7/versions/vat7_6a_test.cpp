// VAT-7 (6a): the record against VAT-7 (6), its window as the changes of the VAT-7 (6) window, and
// what it does differently: the declaration loaded once the window is open, a period change that
// reloads only another period, row 2a held within box 20, box 67 typed only with the request.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_6a.h"
#include "forms/vat7/window/lifecycle_legacy_test.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"

namespace {
namespace vat7_6a_rekord {

using namespace vat7;
using host::ui::Window;
using vat7::test::LiniaRejestru;

TEST(Vat7_6aRecord, ChangesAgainstVat7_6) {
    const FormVersion& v = vat7::v6a;
    const FormVersion& n = vat7::v6;
    EXPECT_EQ(std::make_tuple(v.id.exportName, v.id.procedureName, v.id.title, v.id.procedureId, v.id.ponWersja),
              std::make_tuple("VAT_7_6A", "VAT_7_6a", "Deklaracja VAT-7 (6a)", 8627, 7));
    EXPECT_EQ(v.id.transactions, (std::array<std::string_view, 3>{"VAT_7_6a", "", ""}));
    EXPECT_EQ(v.generation, &L6A);
    EXPECT_EQ(v.window->base, n.window);
    EXPECT_EQ(std::make_tuple(v.policies.openExisting.loadAfterWindow, v.policies.openExisting.companyCardFirst,
                              v.policies.openExisting.reloadOnlyOnChange),
              std::make_tuple(true, true, true));
    EXPECT_EQ(v.hooks.afterCompute, &legacy::inneStawki6<Szablon6A>);
    EXPECT_EQ(v.hooks.recalculation, &legacy::przelicz6<Szablon6A>);
    const auto& p = v.policies;
    const auto& q = n.policies;
    EXPECT_EQ(std::make_tuple(p.rounding, p.ratio, p.predecessor, p.surplus, p.refund, p.statusList, p.lifeCycle, p.validity),
              std::make_tuple(q.rounding, q.ratio, q.predecessor, q.surplus, q.refund, q.statusList, q.lifeCycle, q.validity));
    EXPECT_EQ(std::make_tuple(v.features.payments, v.features.eSending, v.features.files, v.kindData.printVariables),
              std::make_tuple(false, false, false, false));
    EXPECT_TRUE(engineSupports(v));
    EXPECT_EQ(findVersion(2768, 7), &v);
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>("VAT_7_6A")));
    const auto e = host::findFormVersion(2768, 7);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, "VAT_7_6A");
    // No XML document of its own: the export's rule writes a version below VAT-7 (9) as VAT-7 (9) (D1).
    const auto* xml = vatxml::wersje::wersjaDokumentu(2768, 7);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(std::string(xml->kodSystemowy), "VAT-7 (9)");
}

class Vat7_6aOkno : public test::StarszaFormaTest {
protected:
    void SetUp() override {
        StarszaFormaTest::SetUp();
        wyczysc();
    }
};

// 211 controls registered, 2 to 212: the chart button and its popup 6 and 7, analysis 8, help 9,
// the tab sheet 10, the blind 211; box 21a (item 120) cannot be typed (D6).
TEST_F(Vat7_6aOkno, ControlRegistry) {
    naglowek(2003, 11, 7, 0);
    test::KolejkaKontrolek kolejka;
    EXPECT_EQ(otworzOkres(vat7::v6a, 2003, 11, [&](host::test::UiScript& s) {
        s.check([&](Window& w) {
            EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7_6a");
            EXPECT_EQ(w.title(), "Deklaracja VAT-7 (6a)");
            EXPECT_TRUE(w.readOnly("?VAT7:Liczba_120"));
            EXPECT_EQ(w.id("?VAT7:Tekst_25"), 0);
        });
    }), 0);
    const auto& q = kolejka.wpisy;
    ASSERT_EQ(q.size(), 211u);
    for (std::size_t i = 0; i < q.size(); ++i) EXPECT_EQ(q[i].second, Long(i + 2));
    const std::vector<std::pair<Long, std::string>> wiersze = {
        {2, "?PrintButton"}, {6, "?GraphButton"}, {7, "?GraphPopupCheck"}, {8, "?SqlButton"}, {9, "?HelpButton"},
        {10, "?Sheet1"},     {211, "?Przeslona:2"}, {212, "?Przeslona:3"}};
    for (auto& [numer, nazwa] : wiersze) EXPECT_EQ(q[std::size_t(numer - 2)].first, nazwa) << numer;
}

// The window opens before the load: a period without a declaration shows it, calls the opening's
// extensions, closes it and answers 8.
TEST_F(Vat7_6aOkno, LoadedAfterTheWindowOpens) {
    const auto wywolania = hooki();
    EXPECT_EQ(otworzOkres(vat7::v6a, 2003, 11, [](host::test::UiScript&) {}), 8);
    EXPECT_EQ(*wywolania, (std::vector<std::string>{"init", "po otwarciu", "powrót", "wyjście"}));
}

// Row 2a within box 20 (20a typed above a positive 20 → 20), and box 67 only with the refund
// request: "2. nie" makes it 0 and read-only, so box 68 is the whole surplus; "1. tak" takes
// what is typed, up to box 66.
TEST_F(Vat7_6aOkno, Row2aAndTheRefundRequest) {
    const std::vector<LiniaRejestru> linie = {
        {100, 1, 0, "300", "0"}, {0, 1, 22, "1000", "100"}, {109, 0, 0, "2000", "500"}, {119, 0, 0, "1300", "0"}};
    auto obl = test::obliczZLinii(linie);
    const Long id = naglowek(2003, 11, 7, 0);
    EXPECT_EQ(otworzOkres(vat7::v6a, 2003, 11, [&](host::test::UiScript& s) {
        s.command("key F5");
        s.check([&](Window& w) {
            // Box 20a takes only a value within box 20: one above it is refused.
            EXPECT_EQ(w.range("?VAT7:Liczba_119"), std::make_pair(Decimal(0), Decimal(300)));
            bool wzieto = true;
            EXPECT_TRUE(w.userType("?VAT7:Liczba_119", "500", &wzieto));
            EXPECT_FALSE(wzieto);
            EXPECT_EQ(pole(w, 119), Decimal(0));
        });
        s.type("?VAT7:Liczba_119", "300");
        // Box 20 lowered, then a recalculation: box 20a is lowered with it.
        s.type("?VAT7:Liczba_59", "250");
        s.type("?VAT7:Liczba_116", "0");
        s.check([&](Window& w) {
            EXPECT_EQ(pole(w, 59), Decimal(250));
            EXPECT_EQ(pole(w, 119), Decimal(250));
            EXPECT_EQ(w.range("?VAT7:Liczba_119"), std::make_pair(Decimal(0), Decimal(250)));
            EXPECT_EQ(pole(w, 97), Decimal(400));
        });
        s.press("?Tab2").select("?VAT7:Liczba_121", 2);  // "2. nie"
        s.check([&](Window& w) {
            EXPECT_EQ(pole(w, 98), Decimal(0));
            EXPECT_TRUE(w.readOnly("?VAT7:Liczba_98"));
            EXPECT_EQ(pole(w, 99), Decimal(400));
        });
        s.select("?VAT7:Liczba_121", 1);  // "1. tak"
        s.type("?VAT7:Liczba_98", "900");
        s.check([&](Window& w) {
            EXPECT_FALSE(w.readOnly("?VAT7:Liczba_98"));
            EXPECT_EQ(pole(w, 98), Decimal(400));
            EXPECT_EQ(pole(w, 99), Decimal(0));
        });
        s.press("?save");
    }), 0);
    EXPECT_EQ(kwota(id, 119), Decimal(250));
    EXPECT_EQ(ile("SELECT POE_SubPozycja FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) + " AND POE_GIDLp = 119"), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), 73);
}

}  // namespace vat7_6a_rekord
}  // namespace
