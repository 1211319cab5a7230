// VAT-7 (18) on the family form shell: its record in the directory, the refund annexes written
// from boxes 69 and 70, the recalculation when a declaration is loaded, the posting gate, and its
// window: the control registry, the refund requests and box 55 under the surplus rule Zwn. The
// quarterly VAT-7K (12) of the same generation shares the annexes, the load, the refund split and
// the availability of the requests.
#include <algorithm>
#include <functional>
#include <map>

#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/policies.h"
#include "forms/vat7/gen/g18.h"
#include "forms/vat7/versions/rejestr_okna_test.h"
#include "forms/vat7/window/form_test.h"

namespace {

using namespace vat7::test;
using host::db::buf;
using host::ui::Window;
using vat7::Step;
using vat7::v18;

class Vat7_18Test : public FormTest {
protected:
    void SetUp() override {
        wersja = &v18;
        FormTest::SetUp();
    }
    // Items of a stored declaration changed in the table (number texts in the text, the rest in
    // the amount), and its status.
    static void zmien(Long id, Byte status, const std::map<Short, std::string>& kwoty) {
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = " + std::to_string(status) + " WHERE PON_GIDNumer = " +
                          std::to_string(id));
        for (auto& [item, kwota] : kwoty) {
            const bool tekst = item == 6 || item == 121 || item == 134 || item == 137 || item == 195;
            host::db::execRaw(std::string("UPDATE HYK.PodElem SET ") +
                              (tekst ? "POE_Opis = '" + kwota + "'" : "POE_KwotaL = " + kwota) + " WHERE POE_GIDLp = " +
                              std::to_string(item) + " AND POE_GIDNumer = " + std::to_string(id));
        }
    }
    static std::vector<std::string> zalaczniki(Long id) {
        std::vector<std::string> r;
        host::db::Statement st("SELECT PON_GIDTyp, PON_Wersja FROM HYK.PodNag WHERE PON_Glowna = ? AND PON_GIDTyp IN (2770, 2771) "
                               "ORDER BY PON_GIDTyp");
        st.bind(1, std::int64_t{id});
        while (st.step()) r.push_back(host::valueText(st.column(0)) + " v" + host::valueText(st.column(1)));
        return r;
    }
};

// The print passes the VAT-ZD annex as "VATZDGIDNumer" with the switch 0 (the record's identity:
// the registry's tests).
TEST(Vat7_18, PrintOfTheVatZdAnnex) {
    EXPECT_EQ(v18.kindData.printZdVariable, "VATZDGIDNumer");
    EXPECT_EQ(v18.kindData.printZdVariableFlag, 0);
}

// A typed box 38 (item 129) is rounded and the declaration recalculated, as on VAT-7 (20): the
// window keeps that row of the G20 dispatch (box 38 enters box 41).
TEST(Vat7_18, TypedBox38RecalculatesAsOnVersion20) {
    auto wiersz = [](const vat7::WindowData& okno) {
        for (const auto& r : vat7::dispatchOf(okno))
            if (r.label == "?VAT7:Liczba_129" && (r.events & vat7::zdarzenie::Akceptacja)) return r.handler;
        return vat7::Handler{};
    };
    ASSERT_NE(wiersz(vat7::G20Window), nullptr);
    EXPECT_EQ(wiersz(*v18.window), wiersz(vat7::G20Window));
}

// The posting button opens by a posting scheme with pre-postings, and never under the save lock.
TEST(Vat7_18, PostingGateIsTheSchemeOutsideTheSaveLock) {
    struct Przypadek {
        const char* opis;
        bool schemat, predekrety, blokada, mozliwe;
    };
    const Przypadek przypadki[] = {
        {"schemat", true, true, false, true},          {"schemat, zapis zablokowany", true, true, true, false},
        {"bez schematu", false, true, false, false},   {"bez predekretów", true, false, false, false},
    };
    for (auto& p : przypadki) {
        PodNag n;
        n.Dziennik = "VAT";
        n.SchematTyp = p.schemat ? 2768 : 0;
        n.SchematNumer = p.schemat ? 7 : 0;
        EXPECT_EQ(vat7::ksiegowanieMozliwe(v18.policies.postingGate, n, p.predekrety, p.blokada, true), p.mozliwe) << p.opis;
    }
}

// Box 69 "1. tak" writes VAT-ZZ (2770) and box 70 VAT-ZT (2771), both of version 5, with the
// refund of box 57 and its 25-day part; "2. nie" at the next save deletes them. VAT-7 (17) does
// the same from its boxes 66 and 67 (the same items), as does VAT-7K (11); VAT-7K (12) from its
// boxes 69 and 70. A reason above the fourth (stored by another form) is split in two as the
// fourth is, with its own number as the amount.
TEST_F(Vat7_18Test, RefundRequestAnnexesWrittenAndDeleted) {
    const std::pair<const vat7::FormVersion*, Byte> przypadki[] = {
        {&v18, 4}, {&vat7::v17, 4}, {&vat7k::v11, 4}, {&vat7k::v12, 4}, {&v18, 5}};
    for (const auto& [v, powod] : przypadki) {
        SCOPED_TRACE(std::string(v->id.exportName) + " powód " + std::to_string(powod));
        const std::string kwota = std::to_string(powod) + ".00";
        wersja = v;
        f = std::make_unique<vat7::FormData>(*wersja, rok, miesiac);
        nowa();
        f->NieZaokraglajKwot = 1;
        f->Liczba[6] = Decimal(1);
        f->Liczba[29] = Decimal(1000);   // box 51: a surplus of 1000
        f->Liczba[98] = Decimal(400);    // box 57
        f->Liczba[150] = Decimal(400);   // box 59, the 25-day part
        f->Liczba[121] = Decimal(1);
        f->Liczba[134] = Decimal(1);
        f->VATZZ.LPOWODZWROTU = powod;
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        const Long id = zapisz();
        EXPECT_EQ(zalaczniki(id), (std::vector<std::string>{"2770 v5", "2771 v5"}));
        auto pozycje = [&](Short typ) {
            std::map<Short, std::string> m;
            host::db::Statement st("SELECT POE_GIDLp, POE_Pozycja, POE_Opis, POE_KwotaL FROM HYK.PodElem JOIN HYK.PodNag ON "
                                   "PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_Glowna = ? AND PON_GIDTyp = ? "
                                   "AND POE_GIDLp > 10");
            st.bindAll({std::int64_t{id}, std::int64_t{typ}});
            while (st.step())
                m[Short(host::valueInt(st.column(0)))] = host::valueText(st.column(1)) + "|" +
                                                         host::valueText(st.column(2)).substr(0, 11) + "|" +
                                                         host::valueDecimal(st.column(3)).value_or(Decimal{}).toString(2);
            return m;
        };
        EXPECT_EQ(pozycje(2770), (std::map<Short, std::string>{
                                     {11, "8|4. w innych|" + kwota}, {12, "18| podatku, w|" + kwota}, {13, "9||400.00"}}));
        EXPECT_EQ(pozycje(2771), (std::map<Short, std::string>{{11, "10||400.00"}}));
        // The item of box 57 in the declaration itself.
        EXPECT_EQ(elementy(id)[121].first, "1");

        for (Short pole : {121, 134}) {
            f->Liczba[std::size_t(pole)] = Decimal{};
            EXPECT_EQ(f->ZapiszFormularz(), Step::GoOn);
        }
        EXPECT_TRUE(zalaczniki(id).empty());
    }
}

// A failure while the VAT-ZZ annex is written undoes the whole save: the declaration, its items
// and its annexes stay as before, and the same save goes through once the cause is gone.
TEST_F(Vat7_18Test, FailedRefundAnnexUndoesTheSave) {
    nowa();
    f->NieZaokraglajKwot = 1;
    f->Liczba[6] = Decimal(1);
    f->Liczba[29] = Decimal(1000);
    f->Liczba[98] = Decimal(400);
    f->Liczba[121] = Decimal(1);
    f->VATZZ.LPOWODZWROTU = 1;
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    const Long id = zapisz();
    f->Liczba[58] = Decimal(200);
    host::db::execRaw("CREATE TRIGGER HYK.awaria BEFORE INSERT ON PodElem WHEN NEW.POE_GIDTyp = 2770 AND NEW.POE_GIDLp = 13 "
                      "BEGIN SELECT RAISE(ABORT, 'awaria VAT-ZZ'); END");
    const std::string przed = stanBazy();
    EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
    EXPECT_EQ(stanBazy(), przed);
    host::db::execRaw("DROP TRIGGER HYK.awaria");
    EXPECT_EQ(f->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(elementy(id)[58].second, "200.00");
    EXPECT_EQ(zalaczniki(id), (std::vector<std::string>{"2770 v5"}));
}

// Loading a declaration recalculates it (VAT-7 (18), (17) and (16), VAT-7K (12) and (11)): a draft
// whole, any other only its rounded totals (212, 214), a cancelled one too (so that saving it again
// does not zero them); VAT-7 (20) and VAT-7K (14) read what is stored. Either way the loaded form
// counts as unchanged.
TEST_F(Vat7_18Test, RecalculationWhenLoading) {
    struct Przypadek {
        const vat7::FormVersion* wersja;
        Byte status;
        const char* n212;
        const char* n94;
    };
    const Przypadek przypadki[] = {
        {&v18, 0, "1000.00", "600.00"}, {&v18, 1, "1000.00", "5.00"}, {&v18, 2, "1000.00", "5.00"},
        {&v18, 3, "1000.00", "5.00"},      {&vat7::v20, 0, "999.00", "5.00"},
        {&vat7::v17, 0, "1000.00", "600.00"}, {&vat7::v17, 1, "1000.00", "5.00"}, {&vat7::v17, 3, "1000.00", "5.00"},
        {&vat7k::v11, 0, "1000.00", "600.00"}, {&vat7k::v11, 2, "1000.00", "5.00"}, {&vat7k::v11, 3, "1000.00", "5.00"},
        {&vat7k::v12, 0, "1000.00", "600.00"}, {&vat7k::v12, 1, "1000.00", "5.00"}, {&vat7k::v12, 3, "1000.00", "5.00"},
        {&vat7k::v14, 0, "999.00", "5.00"},
        {&vat7::v16, 0, "1000.00", "600.00"}, {&vat7::v16, 1, "1000.00", "5.00"}, {&vat7::v16, 2, "1000.00", "5.00"},
        {&vat7::v16, 3, "1000.00", "5.00"},
        {&vat7::v15, 0, "1000.00", "600.00"}, {&vat7::v15, 2, "1000.00", "5.00"}, {&vat7::v15, 3, "1000.00", "5.00"},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.wersja->id.exportName) + " status " + std::to_string(p.status));
        wersja = p.wersja;
        f = std::make_unique<vat7::FormData>(*wersja, rok, miesiac);
        nowa();
        f->NieZaokraglajKwot = 1;
        f->Liczba[112] = Decimal(1000);  // box 41 through box 16
        f->Liczba[29] = Decimal(400);    // box 51 through box 42
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        const Long id = zapisz();
        // Stored totals and a box out of step with the other boxes.
        zmien(id, p.status, {{212, "999"}, {214, "999"}, {94, "5"}});
        auto g = Vat7Test::otworz(id);
        EXPECT_EQ(g->dodatkowa(212).toString(2), p.n212);
        EXPECT_EQ(g->dodatkowa(214).toString(2), std::string(p.n212) == "999.00" ? "999.00" : "0.00");
        EXPECT_EQ(g->Liczba[94].toString(2), p.n94);
        EXPECT_FALSE(g->Zmieniony());
    }
}

// What the window opens for a draft: box 69 always, box 70 only with a refund not split by the
// refund-term box, box 55 while box 51 − box 41 is not below 0, the creditor tab of VAT-ZD with
// box 71; outside "Bufor" neither request. Opening and closing asks nothing (the load's
// recalculation is no change). VAT-7K (12) alike.
TEST_F(Vat7_18Test, AvailabilityOfTheRefundRequestsAndBox55) {
    struct Przypadek {
        const char* opis;
        Byte status;
        std::map<Short, std::string> kwoty;
        bool n69, n70, n55;
    };
    const Przypadek przypadki[] = {
        {"zwrot", 0, {{29, "100000"}, {98, "500"}}, true, true, true},
        {"zwrot z terminem", 0, {{29, "100000"}, {98, "500"}, {154, "3"}}, true, false, true},
        {"bez zwrotu", 0, {{29, "100000"}}, true, false, true},
        {"podatek należny ponad naliczony", 0, {{112, "1000000"}}, true, false, false},
        {"zaakceptowana", 1, {{29, "100000"}, {98, "500"}}, false, false, false},
    };
    for (const vat7::FormVersion* v : {&v18, &vat7k::v12}) {
        for (auto& p : przypadki) {
            SCOPED_TRACE(std::string(v->id.exportName) + " " + p.opis);
            const Long id = zapisanaWersji(*v, 2019, 3, [](vat7::FormData& d) { d.Liczba[195] = Decimal{}; });
            zmien(id, p.status, p.kwoty);
            otworzWersje(*v, id, [&](host::test::UiScript& s) {
                s.check([&](Window& w) {
                    for (auto c : {"?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2"}) EXPECT_EQ(w.enabled(c), p.n69) << c;
                    for (auto c : {"?VAT7:Liczba_134", "?Option69:Radio1:2", "?Option69:Radio2:2"})
                        EXPECT_EQ(w.enabled(c), p.n70) << c;
                    EXPECT_EQ(w.enabled("?VAT7:Liczba_96"), p.n55);
                    EXPECT_FALSE(w.enabled("?WierzycielTab"));
                });
                s.close();
            });
        }
    }
}

// Box 55 under the surplus rule Zwn once the output tax no longer exceeds the input tax: box 42
// typed up to a surplus recalculates box 56 and opens box 57 on both forms; VAT-7 (18)'s
// recalculation only ever closes box 55 (the availability of the window opens it again), VAT-7K
// (12)'s opens it with the sign of box 51 - box 41. The same on VAT-7 (16) (box 41 typed, box 53
// kept closed) and VAT-7 (15) (box 40 typed, box 52 opened), on their first page, and on VAT-7 (13)
// and (12) (box 47 typed on the second page, box 59 kept closed) against VAT-7 (11) (box 59
// opened).
TEST_F(Vat7_18Test, Box55AfterTheOutputTaxFallsBelowTheInputTax) {
    const struct {
        const vat7::FormVersion* wersja;
        bool n55;
        Short rok;
        Long strona;
    } przypadki[] = {
        {&v18, false, 2019, 3}, {&vat7k::v12, true, 2019, 3}, {&vat7::v16, false, 2016, 2}, {&vat7::v15, true, 2016, 2},
        {&vat7::v13, false, 2013, 3}, {&vat7::v12, false, 2012, 3}, {&vat7::v11, true, 2010, 3}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.wersja->id.exportName);
        const Long id = zapisanaWersji(*c.wersja, c.rok, 3, [](vat7::FormData& d) { d.Liczba[195] = Decimal{}; });
        zmien(id, 0, {{112, "1000000"}});
        host::svc::pushAnswer(host::ButtonNo, 1213);
        otworzWersje(*c.wersja, id, [&](host::test::UiScript& s) {
            s.check([](Window& w) { EXPECT_FALSE(w.enabled("?VAT7:Liczba_96")); })
                .select("?CurrentTab", c.strona)
                .type("?VAT7:Liczba_29", "1500000")
                .check([&](Window& w) {
                    EXPECT_EQ(w.text("?VAT7:Liczba_97"), "500000.00");
                    EXPECT_TRUE(w.enabled("?VAT7:Liczba_98"));
                    EXPECT_EQ(w.enabled("?VAT7:Liczba_96"), c.n55);
                })
                .close();
        });
        host::svc::scriptedAnswers().clear();
    }
}

// The VAT-ZD status and the refund reason as the window shows them: any non-zero status of the
// VAT-ZD annex reads "Zaakceptowana" on VAT-7 (18) (only 1 on VAT-7 (20)); a stored VAT-ZZ
// reason outside 1 to 4 shows the first reason.
TEST_F(Vat7_18Test, VatZdStatusAndRefundReasonShown) {
    struct Przypadek {
        const vat7::FormVersion* wersja;
        Byte statusZd;
        Long wybranyZd;
    };
    for (auto p : {Przypadek{&v18, 2, 2}, Przypadek{&v18, 1, 2}, Przypadek{&vat7::v20, 2, 1}}) {
        SCOPED_TRACE(std::string(p.wersja->id.exportName) + " VAT-ZD " + std::to_string(p.statusZd));
        const Long id = zapisanaWersji(*p.wersja, 2019, 3, [](vat7::FormData& d) {
            d.Liczba[195] = Decimal(1);
            d.Liczba[121] = Decimal(1);
            d.VATZZ.LPOWODZWROTU = 2;
        });
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = " + std::to_string(p.statusZd) +
                          " WHERE PON_GIDTyp = 7714 AND PON_Glowna = " + std::to_string(id));
        host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 7 WHERE POE_GIDLp = 11 AND POE_GIDTyp = 2770");
        otworzWersje(*p.wersja, id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                EXPECT_EQ(w.selection("?sZDStatus"), p.wybranyZd);
                if (p.wersja == &v18) {
                    EXPECT_FALSE(w.hidden("?VatZZTab"));
                    EXPECT_EQ(w.selection("?VatZZ:sPowodZwrotu"), 1);
                }
            });
            s.close();
        });
    }
}

// The refund split of R18 (VAT-7 (18), VAT-7K (12)): the 25-day term asks for the faster refund
// (box 70), any other term, a refund of 0 and the refund-term box ticked or cleared withdraw it.
TEST_F(Vat7_18Test, RefundSplitSetsTheFasterRefundRequest) {
    for (const vat7::FormVersion* v : {&v18, &vat7k::v12}) {
        SCOPED_TRACE(v->id.exportName);
        vat7::Vat7Form f{*v, rok, miesiac};
        auto& L = f.d.Liczba;
        L[98] = Decimal(1000);
        f.ChkVAT7Liczba154 = 1;
        struct Krok {
            const char* opis;
            std::function<void()> akcja;
            const char* n134;
            const char* n150;
        };
        const Krok kroki[] = {
            {"25 dni", [&] { L[154] = Decimal(2); f.PodzialZwrotu(); }, "1.00", "1000.00"},
            {"60 dni", [&] { L[154] = Decimal(3); f.PodzialZwrotu(); }, "0.00", "0.00"},
            {"znów 25 dni", [&] { L[154] = Decimal(2); f.PodzialZwrotu(); }, "1.00", "1000.00"},
            {"zwrot 0", [&] { L[98] = Decimal{}; f.PodzialZwrotu(); }, "0.00", "0.00"},
            {"zwrot i 25 dni", [&] { L[98] = Decimal(1000); f.PodzialZwrotu(); }, "1.00", "1000.00"},
            {"termin odznaczony", [&] { f.ChkVAT7Liczba154 = 0; f.PrzelaczTerminZwrotu(); }, "0.00", "0.00"},
            {"bez terminu", [&] { L[154] = Decimal(2); f.PodzialZwrotu(); }, "0.00", "0.00"},
            {"termin zaznaczony", [&] { L[134] = Decimal(1); f.ChkVAT7Liczba154 = 1; f.PrzelaczTerminZwrotu(); }, "0.00", "0.00"},
        };
        for (auto& k : kroki) {
            k.akcja();
            EXPECT_EQ(L[134].toString(2), k.n134) << k.opis;
            EXPECT_EQ(L[150].toString(2), k.n150) << k.opis;
        }
    }
    // VAT-7 (20) splits alike and leaves box 134 alone.
    vat7::Vat7Form g{vat7::v20, rok, miesiac};
    g.d.Liczba[98] = Decimal(1000);
    g.d.Liczba[154] = Decimal(2);
    g.ChkVAT7Liczba154 = 1;
    g.PodzialZwrotu();
    EXPECT_EQ(g.d.Liczba[150], Decimal(1000));
    EXPECT_TRUE(g.d.Liczba[134].isZero());
}

}  // namespace

namespace vat7::test {

// The window: 388 controls and the two arrows, the refund requests with their radios on page 3
// before the VAT-ZD notice (box 71), the pin after the save lock.
RejestrOkna rejestrVat7_18() {
    RejestrOkna r{.rekord = &vat7::v18, .rok = 2019, .okres = 3, .pierwszy = 1, .ile = 388};
    // Every registered name in the window's order: extensions find the controls by these ids.
    r.kontrolki = {
        "?TOOLBAR1", "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton",
        "?GraphPopupCheck", "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton",
        "?VatButton", "?PobierzUPO", "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok", "?MiesiacPrompt",
        "?PON:Miesiac", "?NumerPrompt", "?PON:Numer", "?Prompt100", "?sStatus", "?WskaznikGroup", "?PON:Szacunkowy",
        "?PON:Szacunkowy:Radio1", "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy", "?PON:StrukturaSprzedazy",
        "?PON:NrProtokolu:Prompt", "?PON:NrProtokolu", "?USButton", "?sUrzad", "?String32", "?VAT7:Tekst_155",
        "?WprowadzilPrompt", "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt",
        "?sZatwierdzil", "?StatusDeklaracjiUPOPrompt", "?sStatusUPO", "?NumerRefUPOPrompt", "?RefId",
        "?DataWyslaniaUPOPrompt", "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt", "?dataOdebraniaUPO", "?Tab1",
        "?Prompt1", "?VAT7:Tekst_1", "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4",
        "?VAT7:Tekst_109", "?Prompt118", "?Prompt3", "?String6", "?VAT7:Liczba_137", "?Option5:Radio3",
        "?Option5:Radio4", "?VAT7:Tekst_5", "?Prompt4", "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2",
        "?String7", "?String101", "?VAT7:Tekst_157", "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?VAT7:Tekst_160",
        "?VAT7:Tekst_7", "?VAT7:Tekst_9", "?String28", "?String30", "?String31", "?String100", "?Prompt51a",
        "?Prompt63a", "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8",
        "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144", "?Prompt120", "?Prompt121", "?Prompt64:10a",
        "?Prompt64:10b", "?Prompt92:19", "?Prompt63:2a", "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212",
        "?VAT7:Liczba_191", "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:8", "?Prompt92:12", "?Prompt64:9",
        "?Prompt64:11", "?Prompt213", "?Prompt214", "?Prompt215", "?Prompt216", "?VAT7:Liczba_192",
        "?VAT7:Liczba_193", "?Prompt217", "?Prompt217a", "?Prompt217b", "?VAT7:Liczba_80", "?Prompt218",
        "?Prompt218a", "?Prompt218b", "?Prompt218c", "?VAT7:Liczba_81", "?Prompt218d", "?VAT7:Liczba_82",
        "?Prompt92:9", "?VAT7:Liczba_127", "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148",
        "?VAT7:Liczba_128", "?Prompt92:23", "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64",
        "?VAT7:Liczba_65", "?VAT7:Liczba_66", "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?Prompt92:15",
        "?VAT7:Liczba_138", "?Prompt92:16", "?Prompt92", "?Prompt92:2", "?Prompt92:3", "?Prompt92:4", "?Prompt92:14",
        "?Prompt64:2a", "?Prompt64:2b", "?Prompt64:3a", "?Prompt64:3b", "?Prompt92:11", "?Prompt64:4a",
        "?Prompt64:4b", "?Prompt92:10", "?Prompt64:5", "?Prompt92:5", "?VAT7:Liczba_139", "?VAT7:Liczba_123",
        "?Prompt92:6", "?Prompt64:7", "?Prompt92:18", "?Prompt64:6a", "?Prompt64:6b", "?Prompt258", "?Prompt92:7",
        "?Tab2", "?Prompt158", "?Prompt92:24", "?VAT7:Liczba_116", "?Prompt160:2a", "?Prompt160:2b", "?Prompt161",
        "?VAT7:Liczba_122", "?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17", "?VAT7:Liczba_129", "?Prompt158:2a:2",
        "?Prompt92:21", "?VAT7:Liczba_130", "?Prompt159", "?Prompt92:26", "?Prompt92:25", "?VAT7:Liczba_70",
        "?VAT7:Liczba_146", "?Prompt70:2", "?Prompt6", "?Prompt7", "?Prompt92:22", "?VAT7:Liczba_29", "?Prompt58a",
        "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8",
        "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt109", "?Prompt60", "?VAT7:Liczba_133",
        "?Prompt111", "?Prompt111a", "?VAT7:Liczba_83", "?Prompt111:2", "?Prompt111b", "?VAT7:Liczba_84",
        "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a", "?Prompt72b",
        "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82",
        "?VAT7:Liczba_94", "?Prompt83", "?PROMPT5", "?Prompt84", "?VAT7:Liczba_96", "?Prompt76", "?VAT7:Liczba_97",
        "?Prompt78", "?Prompt86", "?VAT7:Liczba_98", "?Prompt96", "?Prompt101", "?Prompt97", "?VAT7:Liczba_151",
        "?Prompt79:2", "?Prompt86:2", "?VAT7:Liczba_150", "?Prompt124", "?Prompt125", "?VAT7:Liczba_147",
        "?Prompt79:3", "?Prompt87:2", "?VAT7:Liczba_140", "?VAT7:Liczba_154", "?OPTION1:RADIO3", "?OPTION1:RADIO4",
        "?OPTION1:RADIO5", "?OPTION1:RADIO6", "?ChkVAT7Liczba154", "?Prompt79", "?Prompt87", "?VAT7:Liczba_99",
        "?PromptF:2", "?Group3", "?f567", "?f562", "?f563", "?f564", "?VAT7:Liczba_152", "?VAT7:Liczba_153", "?TAB3",
        "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2", "?VAT7:Liczba_134",
        "?Option69:Radio1:2", "?Option69:Radio2:2", "?VAT7:Liczba_195", "?Option71:Radio1", "?Option71:Radio2",
        "?Prompt88a", "?Prompt89", "?VAT7:Tekst_100", "?Prompt90", "?VAT7:Tekst_101", "?Prompt95", "?VAT7:Tekst_104",
        "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt91", "?VAT7:Tekst_102", "?PlatnosciTab", "?BrowseQueue",
        "?PopupButton", "?PopupCheck", "?Platnosc:Change", "?Platnosc:Delete", "?KsiegowoscTab", "?IdKsiegowePrompt",
        "?DZKIdentyfikator", "?List", "?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik",
        "?KsiegujButton", "?BRW13::TotalWorking", "?Insert", "?Change", "?DeleteGroup", "?Delete",
        "?PON:NieKsiegowac", "?OrdZUTab", "?OrdZUTabPrompt1", "?OrdZUTabPrompt2", "?OrdZU:TrescUzasadnienia",
        "?VatZZTab", "?VatZZTabPrompt1", "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu", "?VatZZTabPrompt3",
        "?VatZZ:WnioskowanaKwotaZw", "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab", "?VatZTTabPrompt1",
        "?VatZTTabPrompt2", "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3", "?VatZT:TrescUzasadnienia", "?VatZDTab",
        "?bqWierzyciel", "?PromptPodsumowanie", "?bqWierzycielSumy", "?GroupZDKorektaVat", "?dZDNaDzien_Kor",
        "?btnWZDKorNaDzien", "?PromptZDKorektaRejestr", "?RejestrWierz", "?PromptZDKorektaTypDok", "?ListZDTypKor",
        "?btnWZDGenerujKorVat", "?dZDNaDzien", "?bWZDSuma", "?btnWZDNaDzien", "?btnPrzelczVATZD",
        "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc", "?btnWZDPodgladPlat", "?BrowseQueueEIPRegion", "?InsertEIP",
        "?ChangeEIP", "?DeleteEIP", "?btnWZDDelete", "?CurrentTabZD", "?WierzycielTab", "?VatZDTabPrompt1a",
        "?VatZDTabPrompt1b", "?DluznikTab", "?VatZDTabPrompt2a", "?VatZDTabPrompt2b", "?PromptZDStatus",
        "?sZDStatus", "?TabZalaczniki", "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage",
        "?ExportImage", "?RunImage", "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage",
        "?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode", "?Pinezka", "?Przeslona:1", "?Przeslona:2",
        "?Przeslona:3"
    };
    r.ciagi = {{"?TAB3", "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2",
                "?VAT7:Liczba_134", "?Option69:Radio1:2", "?Option69:Radio2:2", "?VAT7:Liczba_195", "?Option71:Radio1",
                "?Option71:Radio2"},
               {"?ReadOnlyMode", "?Pinezka"}};
    r.strzalki = Strzalki::Nazwy;
    r.tytul = "Deklaracja VAT-7 (18)";
    r.teksty = {{"?VAT7:Liczba_121", "69. Wniosek o zwrot podatku (VAT-ZZ)"},
                {"?VAT7:Liczba_134", "70. Wniosek o przyspieszenie terminu zwrotu podatku (VAT-ZT)"},
                {"?VAT7:Liczba_195", "71. Zawiadomienie VAT-ZD"},
                {"?PON:Miesiac", "03"}};
    r.sprawdz = [](host::ui::Window& w) { EXPECT_EQ(w.parent("?VAT7:Liczba_121"), w.id("?TAB3")); };
    return r;
}

}  // namespace vat7::test
