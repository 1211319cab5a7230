// VAT-7 (4): the record against VAT-7 (6), the dispatcher's row, the window's control registry,
// and the scenarios of its boxes through the window: the dates typed as digits, the period typed
// in one box, the other rates, the refund held to the surplus, the save of every box under its
// number.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_4.h"
#include "forms/vat7/window/lifecycle_legacy_test.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/svc/messages.h"

namespace {
namespace vat7_4_rekord {

using namespace vat7;
using host::ui::Window;
using vat7::test::LiniaRejestru;

TEST(Vat7_4Record, ChangesAgainstVat7_6) {
    const FormVersion& v = vat7::v4;
    test::sprawdzTozsamosc(v, {"VAT_7_4", "Deklaracja VAT-7 (4)", 8412, 2768, 1, 4, 4, 0, {"VAT_7_4", "", ""},
                               {0, 0, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(v.generation, &L4);
    EXPECT_EQ(v.window, &L4Window);
    const auto& p = v.policies;
    EXPECT_EQ(std::make_tuple(p.rounding, p.ratio, p.predecessor, p.surplus, p.refund, p.statusList, p.lifeCycle, p.validity),
              std::make_tuple(RoundingPolicy::T, RatioRule::SixMonths, PredecessorRule::L4, SurplusRule::NoCash,
                              RefundRule::Legacy, StatusList::None, LifeCycle::OpenExisting,
                              Validity::FirstDeclarationDecides));
    // Loaded before the window, the stored values alone; the period in one box, reloaded at every
    // change.
    EXPECT_EQ(std::make_tuple(p.openExisting.loadAfterWindow, p.openExisting.companyCardFirst,
                              p.openExisting.reloadOnlyOnChange, p.openExisting.periodInOneBox),
              std::make_tuple(false, false, false, true));
    const auto& f = v.features;
    EXPECT_EQ(std::make_tuple(f.payments, f.afw, f.files, f.eSending, f.receipt, f.ordZu, f.zzZt, f.vatZd, f.countryList),
              std::make_tuple(false, false, false, false, ReceiptMode::None, false, ZzZtMode::None, VatZdMode::None, false));
    EXPECT_EQ(v.hooks.afterCompute, &legacy::inneStawki4);
    EXPECT_EQ(v.hooks.recalculation, &legacy::przelicz4);
    EXPECT_EQ(v.hooks.afterLoad, &starsze::polaOkresu);
    EXPECT_TRUE(v.refundTerms.empty());
    EXPECT_TRUE(engineSupports(v));

    // The dispatcher and the directory open it for PON_Wersja 4; no XML document of its own (D1).
    EXPECT_EQ(findVersion(2768, 4), &v);
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>("VAT_7_4")));
    const auto e = host::findFormVersion(2768, 4);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, "VAT_7_4");
    EXPECT_EQ(e->generacja, "L4");
    const auto* xml = vatxml::wersje::wersjaDokumentu(2768, 4);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(std::string(xml->kodSystemowy), "VAT-7 (9)");
}

class Vat7_4Okno : public test::StarszaFormaTest {
protected:
    void SetUp() override {
        StarszaFormaTest::SetUp();
        wyczysc();
    }
    static std::string tekst(Window& w, int pole) { return host::valueText(w.value("?VAT7:Tekst_" + std::to_string(pole))); }
    static std::string opis(Long id, Short item) {
        return host::valueText(host::db::scalar("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = " +
                                                std::to_string(id) + " AND POE_GIDLp = " + std::to_string(item)));
    }
};

// 303 controls registered, 2 to 304 without a gap: print, mail, analysis and help 2-7, the tab
// sheet 8, the covers last; the period in box 4 as month and year, boxes 60 and 62 read-only (D6).
TEST_F(Vat7_4Okno, ControlRegistry) {
    naglowek(2002, 6, 4, 0);
    test::KolejkaKontrolek kolejka;
    EXPECT_EQ(otworzOkres(vat7::v4, 2002, 6, [&](host::test::UiScript& s) {
        s.check([&](Window& w) {
            EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7_4");
            EXPECT_EQ(w.title(), "Deklaracja VAT-7 (4)");
            EXPECT_EQ(tekst(w, 4), "06-2002");
            EXPECT_TRUE(w.readOnly("?VAT7:Liczba_60"));
            EXPECT_TRUE(w.readOnly("?VAT7:Liczba_62"));
            EXPECT_FALSE(w.readOnly("?VAT7:Liczba_61"));
        });
    }), 0);
    const auto& q = kolejka.wpisy;
    ASSERT_EQ(q.size(), 303u);
    for (std::size_t i = 0; i < q.size(); ++i) EXPECT_EQ(q[i].second, Long(i + 2));
    const std::vector<std::pair<Long, std::string>> wiersze = {
        {2, "?PrintButton"}, {3, "?PrintPopupCheck"}, {4, "?MailButton"}, {5, "?MailPopupCheck"}, {6, "?SqlButton"},
        {7, "?HelpButton"},  {8, "?Sheet1"},          {9, "?Tab1"},       {303, "?Przeslona:2"},  {304, "?Przeslona:3"}};
    for (auto& [numer, nazwa] : wiersze) EXPECT_EQ(q[std::size_t(numer - 2)].first, nazwa) << numer;
}

// The dates of section B are typed as digits: "7032004" is stored "07-03-2004" and shown again as
// "07032004"; an empty date is stored "--" and shown empty.
TEST_F(Vat7_4Okno, DatesTypedAsDigits) {
    const Long id = naglowek(2002, 6, 4, 0);
    EXPECT_EQ(otworzOkres(vat7::v4, 2002, 6, [&](host::test::UiScript& s) {
        s.type("?VAT7:Tekst_10", "7032004").press("?save");
    }), 0);
    EXPECT_EQ(pozostale, 0u);
    EXPECT_EQ(opis(id, 10), "07-03-2004");
    EXPECT_EQ(opis(id, 13), "--");
    EXPECT_EQ(otworzOkres(vat7::v4, 2002, 6, [&](host::test::UiScript& s) {
        s.check([&](Window& w) {
            EXPECT_EQ(tekst(w, 10), "07032004");
            EXPECT_EQ(tekst(w, 13), "");
        });
        s.press("?save");
    }), 0);
    EXPECT_EQ(opis(id, 10), "07-03-2004");
    EXPECT_EQ(opis(id, 13), "--");
}

// The period typed in box 4: month from characters 1-2, year from 4-7. A period of its own version
// is loaded in the same window; "13-2003" is no period: refused with a message, the window keeps
// July 2002; "08-2003" finds no declaration: the form ends with 8 for the dispatcher, the
// arguments hold the typed period and nothing is written.
TEST_F(Vat7_4Okno, PeriodTypedInOneBox) {
    const Long czerwiec = naglowek(2002, 6, 4, 0, {{58, "100"}});
    naglowek(2002, 7, 4, 0, {{58, "700"}});
    const std::string przed = stanBazy();
    EXPECT_EQ(otworzOkres(vat7::v4, 2002, 6, [&](host::test::UiScript& s) {
        s.type("?VAT7:Tekst_4", "07-2002");
        s.check([&](Window& w) {
            EXPECT_EQ(pole(w, 58), Decimal(700));
            EXPECT_EQ(tekst(w, 4), "07-2002");
        });
        s.type("?VAT7:Tekst_4", "13-2003");
        s.check([&](Window& w) {
            ASSERT_NE(host::svc::lastShownMessage(), nullptr);
            EXPECT_EQ(host::svc::lastShownMessage()->number, 2861);
            EXPECT_EQ(pole(w, 58), Decimal(700));
            EXPECT_EQ(tekst(w, 4), "07-2002");
        });
        s.type("?VAT7:Tekst_4", "08-2003");
    }), 8);
    EXPECT_EQ(pozostale, 0u);
    EXPECT_EQ(std::make_pair(rok, miesiac), std::make_pair(Short(2003), Short(8)));
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, 0);  // no other declaration left for the form that inserts (D5)
    EXPECT_EQ(stanBazy(), przed);
    EXPECT_EQ(kwota(czerwiec, 58), Decimal(100));
}

// F5: the sales at rates other than 0, 7 and 22 % are summed into boxes 67 and 68 and the sums cut
// once (the parts cut would give 200 and 8).
TEST_F(Vat7_4Okno, OtherRatesSummedAndCutOnce) {
    const std::vector<LiniaRejestru> linie = {{0, 1, 3, "100.70", "3.50"}, {0, 1, 5, "100.60", "5.60"}};
    auto obl = test::obliczZLinii(linie);
    const Long id = naglowek(2002, 6, 4, 0);
    EXPECT_EQ(otworzOkres(vat7::v4, 2002, 6, [&](host::test::UiScript& s) {
        s.command("key F5");
        s.check([&](Window& w) {
            for (auto [item, kwota] : std::vector<std::pair<Short, int>>{{67, 201}, {68, 9}, {69, 201}, {70, 9}, {94, 9}})
                EXPECT_EQ(pole(w, item), Decimal(kwota)) << item;
        });
        s.press("?save");
    }), 0);
    EXPECT_EQ(kwota(id, 67), Decimal(201));
    EXPECT_EQ(kwota(id, 68), Decimal(9));
}

// Typed amounts are held to what the boxes allow: box 98 to the surplus of box 97 (D8), box 93 to
// the tax due of box 92 (D7); a stored refund survives the opening and a computation that leaves
// box 97 as stored (D10: the remembered 97 starts at the stored one).
TEST_F(Vat7_4Okno, TypedAmountsHeldToWhatIsDue) {
    struct Przypadek {
        const char* opis;
        std::map<Short, const char*> zapisane;
        std::vector<LiniaRejestru> rejestr;
        std::pair<const char*, const char*> wpisane;  // no control: F5
        std::vector<std::pair<Short, int>> oczekiwane;
    };
    // A correction of 400 by decision (box 30) and nothing else: 400 surplus.
    const std::map<Short, const char*> nadwyzka = {{30, "400"}, {73, "400"}, {95, "400"}, {97, "400"}, {99, "400"}};
    auto zeZwrotem = [&](const char* zwrot) {
        auto z = nadwyzka;
        z[98] = zwrot;
        return z;
    };
    const Przypadek przypadki[] = {
        {"zwrot wpisany ponad nadwyżkę", zeZwrotem("0"), {}, {"?VAT7:Liczba_98", "500"}, {{97, 400}, {98, 400}, {99, 0}}},
        {"zapisany zwrot po ponownym otwarciu", zeZwrotem("400"), {}, {nullptr, nullptr}, {{97, 400}, {98, 400}, {99, 0}}},
        {"kasy ponad należny", {}, {{0, 1, 22, "1000", "300"}}, {"?VAT7:Liczba_93", "500"},
         {{70, 300}, {92, 300}, {93, 300}, {94, 0}}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        wyczysc();
        auto obl = test::obliczZLinii(c.rejestr);
        const Long id = naglowek(2002, 6, 4, 0, c.zapisane);
        EXPECT_EQ(otworzOkres(vat7::v4, 2002, 6, [&](host::test::UiScript& s) {
            if (!c.rejestr.empty()) s.command("key F5");
            s.press("?Tab4");
            if (c.wpisane.first) s.type(c.wpisane.first, c.wpisane.second);
            else s.command("key F5");
            s.check([&](Window& w) {
                for (auto [item, kwota] : c.oczekiwane) EXPECT_EQ(pole(w, item), Decimal(kwota)) << item;
            });
            s.press("?save");
        }), 0);
        for (auto [item, oczekiwana] : c.oczekiwane) EXPECT_EQ(kwota(id, item), Decimal(oczekiwana)) << item;
    }
}

// The save writes each of the 102 items once under its code, its position the code again, the
// period of the header (D17); a second save updates them, and a row of a code the form does not
// write is left as it was. Each save stamps the header with its own time (the stamp of the last
// save), whichever second the saves fall in.
TEST_F(Vat7_4Okno, SaveWritesEveryBoxUnderItsNumber) {
    const Long id = naglowek(2002, 6, 4, 0, {{130, "77"}});
    const std::string stempel = "SELECT PON_TStamp FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id);
    long poprzedni = 0;
    for (int i = 0; i < 2; ++i) {
        const long przed = host::TIMESTAMP();
        EXPECT_EQ(otworzOkres(vat7::v4, 2002, 6, [&](host::test::UiScript& s) {
            s.type("?VAT7:Tekst_5", "Urząd Skarbowy Kielce");
            s.press("?save");
        }), 0);
        const long po = host::TIMESTAMP();
        const std::string przy = " FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id);
        EXPECT_EQ(ile("SELECT COUNT(*)" + przy), 103);
        EXPECT_EQ(ile("SELECT COUNT(*)" + przy + " AND POE_GIDLp <> 130 AND (POE_Pozycja <> POE_GIDLp OR POE_Rok <> 2002 "
                      "OR POE_Miesiac <> 6 OR POE_TypPodatku <> 1)"),
                  0);
        EXPECT_EQ(kwota(id, 130), Decimal(77));
        EXPECT_EQ(opis(id, 5), "Urząd Skarbowy Kielce");
        EXPECT_EQ(opis(id, 4), "06-2002");
        const long stamp = ile(stempel);
        EXPECT_GE(stamp, przed);
        EXPECT_LE(stamp, po);
        EXPECT_GE(stamp, poprzedni);
        poprzedni = stamp;
    }
}

}  // namespace vat7_4_rekord
}  // namespace
