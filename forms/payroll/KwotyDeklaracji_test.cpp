#include "forms/payroll/KwotyDeklaracji.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forms/payroll/DeklDodajPlatnosc.h"
#include "forms/payroll/payroll_fixture.h"
#include "host/rt/exports.h"
#include "host/test/ui_script.h"
#include "host/ui/window_manager.h"

namespace {

using host::ui::Window;
using payroll::rodzajDeklaracji;

// DRA: 22 items up to version 3 (stored as 0), 27 from 4, 29 from 5; the others are fixed.
TEST(KwotyDeklaracji, ItemsByVersion) {
    const auto& dra = *rodzajDeklaracji(120);
    EXPECT_EQ(payroll::liczbaPozycji(dra, 0), 22);
    EXPECT_EQ(payroll::liczbaPozycji(dra, 3), 22);
    EXPECT_EQ(payroll::liczbaPozycji(dra, 4), 27);
    EXPECT_EQ(payroll::liczbaPozycji(dra, 5), 29);
    EXPECT_EQ(payroll::liczbaPozycji(*rodzajDeklaracji(3), 0), 3);
    EXPECT_EQ(payroll::liczbaPozycji(*rodzajDeklaracji(6), 0), 3);
    EXPECT_EQ(payroll::liczbaPozycji(*rodzajDeklaracji(500), 1), 5);
    // Reading order and unused items 22 and 23.
    std::string order;
    std::set<Long> items;
    for (auto& p : dra.pozycje) {
        order += std::to_string(p.pozycja) + " ";
        items.insert(p.pozycja);
    }
    EXPECT_EQ(order, "1 2 3 4 5 6 7 8 9 25 26 10 11 12 13 14 15 16 17 18 27 28 29 19 20 21 24 30 31 ");
    EXPECT_FALSE(items.count(22));
    EXPECT_FALSE(items.count(23));
}

TEST(KwotyDeklaracji, DerivedAmounts) {
    EXPECT_EQ(payroll::doWplatyPit(Decimal::of("1000.00"), Decimal::of("1200.00")), Decimal{});
    EXPECT_EQ(payroll::doWplatyPit(Decimal::of("1000.00"), Decimal::of("200.50")), Decimal::of("799.50"));
    payroll::Kwoty ppk;
    ppk.set(1, Decimal::of("100.00"));
    EXPECT_EQ(payroll::sumaPpk(ppk), Decimal::of("100.00"));
    ppk.set(3, Decimal::of("0.10"));
    ppk.set(4, Decimal::of("0.20"));
    EXPECT_EQ(payroll::kwotaAnalityczna(rodzajDeklaracji(500), ppk), Decimal::of("0.30"));
    payroll::Kwoty dra;
    for (Long p = 1; p <= 31; ++p) dra.set(p, Decimal{p});
    EXPECT_EQ(payroll::kwotaAnalityczna(rodzajDeklaracji(120), dra), Decimal{4 + 5 + 6 + 7 + 9 + 12 + 13 + 17});
    EXPECT_EQ(payroll::kwotaAnalityczna(rodzajDeklaracji(3), dra), Decimal{2});
    EXPECT_EQ(payroll::kwotaAnalityczna(nullptr, dra), Decimal{});
    EXPECT_EQ(payroll::kwotaWiersza(Decimal::of("12.34"), Decimal{}), Decimal::of("12.34"));
    EXPECT_EQ(payroll::kwotaWiersza(Decimal::of("10.00"), Decimal{4}), Decimal::of("2.50"));
}

class KwotyEdytoraTest : public payroll::test::EdytorTest {
protected:
    static Decimal kwota(const Gid& d, Long pozycja) {
        return host::valueDecimal(host::db::scalar("SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = ? AND "
                                                   "POE_Pozycja = ?",
                                                   {std::int64_t{d.Numer}, std::int64_t{pozycja}}))
            .value_or(Decimal{-1});
    }
};

// Each kind of the amounts table, made new in the editor: its amount to pay typed on its amount tab
// is stored as its item, the payment line pays it, the declaration has the kind's number of items
// and its lists are set up under the kind's procedure id.
TEST_F(KwotyEdytoraTest, EachKindStoresItsAmountToPayAndIsPaidByIt) {
    struct Rodzaj {
        Short typ, gidTyp, wersja;
        const char* zakladka;
        const char* pole;
        Long pozycja;
        Long pozycji;
        Long procedura;
    };
    const Rodzaj rodzaje[] = {
        {3, 6272, 0, "?TABKWOTYPIT4", "?PIT4:KWOTA_DOWPLATY", 3, 3, 8626},
        {6, 6272, 0, "?TABKWOTYPIT8", "?PIT8A:KWOTA_DOWPLATY", 3, 3, 8635},
        {120, 6400, 5, "?TABKWOTYDRACD_V5", "?DRA:KWOTA_VI_02_V5", 16, 29, 8636},
        {500, 6402, 1, "?TABPPK", "?PPK:KWOTA_05", 5, 5, 30818},
    };
    for (const auto& r : rodzaje) {
        SCOPED_TRACE(r.typ);
        host::ui::clearUiActions();
        host::test::UiScript s;
        s.in("DeklEdycja").press(r.zakladka).type(r.pole, "1234.50").press("?Cli_Zapisz");
        host::db::CLEAR<PodNag>();
        auto& n = host::db::buf<PodNag>();
        n.GIDTyp = r.gidTyp, n.TypPodatku = r.typ, n.Rok = 2021, n.Miesiac = 5, n.Wersja = r.wersja;
        host::GLOBALREQUEST() = host::request::Insert;
        DEKLEDYCJA();
        EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
        EXPECT_EQ(s.pending(), 0u);
        const Gid d{r.gidTyp, host::Grupa_konfiguracji().Firma,
                    Long(host::valueInt(host::db::scalar("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE "
                                                         "PON_TypPodatku = " + std::to_string(r.typ)))),
                    0};
        EXPECT_EQ(kwota(d, r.pozycja), Decimal::of("1234.50"));
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(d.Numer)), r.pozycji);
        const auto p = payroll::test::platnosci(d);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].Kwota, Decimal::of("1234.50"));
        for (const char* lista : {" 60 ", " 6 "}) {
            bool jest = false;
            for (const auto& a : host::ui::uiActions())
                jest = jest || a.starts_with("USTAWLISTE " + std::to_string(r.procedura) + lista);
            EXPECT_TRUE(jest) << lista;
        }
    }
}

// The marks of a DRA field follow the tab it is typed on: leaving for the payments stores the
// amounts when one of them set the amounts mark, and lets the payments follow a changed amount to pay
// only when one of them set the payment mark. The first step changes the amount to pay (and pays
// it), so that the second shows what the field alone marks.
TEST_F(KwotyEdytoraTest, TheMarksOfADraFieldFollowItsTab) {
    struct Przypadek {
        Short wersja;
        const char* zakladka;
        const char* pole;
        Long pozycja;
        bool zapisana, platnosc;
    };
    const Przypadek przypadki[] = {
        {4, "?TABKWOTYDRA", "?DRA:KWOTA_IV_C01", 1, true, false},
        {4, "?TABKWOTYDRACD", "?DRA:KWOTA_V_02", 13, true, false},
        {4, "?TABKWOTYDRACD", "?DRA:KWOTA_VII_04", 18, true, true},
        {4, "?TABKWOTYDRACD", "?DRA:KWOTA_IX_03", 24, true, true},
        {4, "?TABKWOTYDRACD", "?DRA:KWOTA_VII_05", 27, false, false},
        {5, "?TABKWOTYDRA", "?DRA:KWOTA_IV_C01", 1, true, false},
        {5, "?TABKWOTYDRACD_V5", "?DRA:KWOTA_VI_01_V5", 15, true, true},
        {5, "?TABKWOTYDRACD_V5", "?DRA:KWOTA_V_02_V5", 13, false, false},
        {5, "?TABKWOTYDRACD_V5", "?DRA:KWOTA_VII_04_V5", 18, false, false},
        {5, "?TABKWOTYDRACD_V5", "?DRA:KWOTA_V_06_V5", 30, false, false},
    };
    int wywolania = 0;
    host::ExportOverride<DeklDodajPlatnoscSig> platnosc("DeklDodajPlatnosc", [&](std::string gid) {
        ++wywolania;
        return DeklDodajPlatnosc(gid);
    });
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pole);
        const bool v5 = p.wersja >= 5;
        const Gid d = payroll::test::draZPozycjami(p.wersja, [](Long poz) { return Decimal{poz == 16 ? 100 : 0}; });
        wywolania = 0;
        host::test::UiScript s;
        s.in("DeklEdycja").press(v5 ? "?TABKWOTYDRACD_V5" : "?TABKWOTYDRACD");
        s.type(v5 ? "?DRA:KWOTA_VI_02_V5" : "?DRA:KWOTA_VI_02", "900").press("?TABPLATNOSCI");
        s.press(p.zakladka).type(p.pole, "55").press("?TABPLATNOSCI").check([&](Window&) {
            EXPECT_EQ(kwota(d, 16), Decimal::of("900.00"));
            EXPECT_EQ(kwota(d, p.pozycja), p.zapisana ? Decimal::of("55.00") : Decimal::of("0.00"));
            EXPECT_EQ(wywolania, p.platnosc ? 2 : 1);
        });
        s.press("?Cli_Zapisz");
        EXPECT_EQ(payroll::test::edytujDeklaracje(d), host::response::Completed);
    }
}

}  // namespace
