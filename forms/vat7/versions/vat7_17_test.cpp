// VAT-7 (17) on the family form shell: its record in the directory, the refund without a VAT
// account (R3) as the window and the recalculation carry it, the posting gates, the items a save
// keeps, the VAT-ZD annex saved alone before its positions are generated, and its window: the
// control registry on two pages and the VAT-ZD creditor tab.
#include <algorithm>
#include <map>
#include <optional>

#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/policies.h"
#include "forms/vat7/gen/g17.h"
#include "forms/vat7/window/form_test.h"
#include "host/db/transaction.h"
#include "host/erp/posting.h"

namespace {

using namespace vat7::test;
using host::db::buf;
using host::ui::Window;
using vat7::Step;
using vat7::v17;

class Vat7_17Test : public FormTest {
protected:
    void SetUp() override {
        wersja = &v17;
        FormTest::SetUp();
    }
    // Amounts of a stored declaration changed in the table, and its status.
    static void zmien(Long id, Byte status, const std::map<Short, std::string>& kwoty) {
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = ? WHERE PON_GIDNumer = ?",
                             {std::int64_t{status}, std::int64_t{id}});
        for (auto& [item, kwota] : kwoty)
            host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = " + kwota + " WHERE POE_GIDLp = " + std::to_string(item) +
                              " AND POE_GIDNumer = " + std::to_string(id));
    }
};

// What VAT-7 (17)'s record holds beside its identity (the registry's tests): box 58 at its own
// ordinal, the posting flags and the translator.
TEST(Vat7_17, CaptionsPostingFlagsAndTexts) {
    EXPECT_TRUE(v17.captions.empty());  // box 58 is item 150 at its own ordinal
    // Posting: the host posts with the flags 0, 1, 0; every text of the form through the translator.
    EXPECT_EQ(v17.features.ksiegujDeklFlags, (std::array<Byte, 3>{0, 1, 0}));
    EXPECT_TRUE(v17.kindData.translatedTexts);
}

// The posting-tab step of the loose gate opens the posting controls whatever the save lock and the
// journal, while the declaration may be posted; the availability's own posting rows open the
// button by a journal with pre-postings ("0" is no journal).
TEST(Vat7_17, PostingGates) {
    struct Przypadek {
        const char* opis;
        const char* dziennik;
        bool predekrety, blokada, nieKsiegowac, zaksiegowana;
        bool krokZakladki, dostepnosc;
    };
    const Przypadek przypadki[] = {
        {"dziennik z predekretami", "VAT", true, false, false, false, true, true},
        {"zapis zablokowany", "VAT", true, true, false, false, true, true},
        {"bez dziennika", "", true, false, false, false, true, false},
        {"dziennik 0", "0", true, false, false, false, true, false},
        {"bez predekretów", "VAT", false, false, false, false, true, false},
        {"nie księguj", "VAT", true, false, true, false, false, true},
        {"zaksięgowana", "VAT", true, false, false, true, false, false},
    };
    ASSERT_TRUE(v17.policies.availabilityPostingGate.has_value());
    for (auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        PodNag n;
        n.Dziennik = std::string(p.dziennik) == "0" ? "" : p.dziennik;
        n.NieKsiegowac = p.nieKsiegowac;
        n.Zaksiegowano = p.zaksiegowana;
        EXPECT_EQ(vat7::ksiegowanieMozliwe(v17.policies.postingGate, n, p.predekrety, p.blokada, true), p.krokZakladki);
        EXPECT_EQ(vat7::ksiegowanieMozliwe(*v17.policies.availabilityPostingGate, n, p.predekrety, p.blokada, true),
                  p.dostepnosc);
    }
}

// The refund without a VAT account: the three terms are capped in the order 60, 180, 25 days by
// what is left of the refund, which is capped by the surplus.
TEST_F(Vat7_17Test, RefundTermsCapped) {
    struct Przypadek {
        const char* opis;
        std::map<Short, int> wpisane;
        std::map<Short, int> po;
    };
    const Przypadek przypadki[] = {
        {"zwrot ponad nadwyżkę, terminy ponad zwrot", {{98, 700}, {147, 200}, {140, 500}, {150, 100}},
         {{97, 600}, {98, 600}, {147, 200}, {140, 400}, {150, 0}, {99, 0}}},
        {"60 dni ponad zwrot", {{98, 300}, {147, 500}}, {{98, 300}, {147, 300}, {140, 0}, {150, 0}, {99, 300}}},
        {"25 dni w granicach", {{98, 300}, {147, 100}, {150, 150}}, {{147, 100}, {140, 0}, {150, 150}, {99, 300}}},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        f = std::make_unique<vat7::FormData>(*wersja, rok, miesiac);
        nowa();
        f->NieZaokraglajKwot = 1;
        f->Liczba[112] = Decimal(400);   // box 41 through box 16
        f->Liczba[29] = Decimal(1000);   // box 51 through box 42
        for (auto [item, kwota] : p.wpisane) f->Liczba[std::size_t(item)] = Decimal(kwota);
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        for (auto [item, kwota] : p.po) EXPECT_EQ(f->Liczba[std::size_t(item)], Decimal(kwota)) << item;
    }
}

// A save keeps the differences a correction of an edition stored under the declaration (301 to
// 500) and drops their older copies of the working amounts (501 to 516); VAT-7 (20) rewrites all.
TEST_F(Vat7_17Test, SaveKeepsTheDifferencesOfACorrection) {
    for (const vat7::FormVersion* v : {&v17, &vat7::v20}) {
        SCOPED_TRACE(v->id.exportName);
        wersja = v;
        f = std::make_unique<vat7::FormData>(*wersja, rok, miesiac);
        nowa();
        f->Liczba[6] = Decimal(1);
        const Long id = zapisz();
        for (Short item : {301, 358, 500, 501, 516}) {
            host::db::execParams(
                "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, "
                "POE_Opis, POE_KwotaL, POE_KwotaM) SELECT POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, ?, ?, 'r', '', 5, 1 "
                "FROM HYK.PodElem WHERE POE_GIDNumer = ? AND POE_GIDLp = 58",
                {std::int64_t{item}, std::int64_t{item}, std::int64_t{id}});
        }
        ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
        std::vector<long> zostaly;
        for (Short item : {301, 358, 500, 501, 516})
            if (ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) +
                    " AND POE_GIDLp = " + std::to_string(item)))
                zostaly.push_back(item);
        EXPECT_EQ(zostaly, v == &v17 ? (std::vector<long>{301, 358, 500}) : std::vector<long>{});
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) + " AND POE_GIDLp < 300"),
                  v->generation->rowsCompany);
    }
}

// Before its positions are generated the VAT-ZD annex alone is written (header and items, inside
// the caller's transaction); like the full annex save it then deletes the creditor's positions
// while box 68 says no notice.
TEST_F(Vat7_17Test, VatZdAnnexSavedAloneDropsTheCreditorPositionsWithoutNotice) {
    for (bool sam : {true, false}) {
        SCOPED_TRACE(sam ? "sam załącznik" : "pełny zapis załącznika");
        f = std::make_unique<vat7::FormData>(*wersja, rok, miesiac);
        nowa();
        f->Liczba[195] = Decimal(1);
        const Long id = zapisz();
        const Long zd = f->VATZD.GIDNUMER;
        ASSERT_GT(zd, 0);
        host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) VALUES (?, 1, 0)",
                             {std::int64_t{zd}});
        f->Liczba[195] = Decimal{};
        f->sZDStatus = "Bufor";
        czytaj(id);
        {
            host::db::Transaction tx(v17.id.transactions[2]);
            ASSERT_TRUE(tx.begun());
            ASSERT_EQ(sam ? f->ZapiszSamZalacznikVatZD() : f->ZapiszZalacznikVatZD(), Step::GoOn);
            ASSERT_TRUE(tx.commit());
        }
        if (sam) {
            EXPECT_EQ(buf<PodNag>().GIDNumer, id);  // the declaration back in the buffer
        }
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = " + std::to_string(zd)), 0);
        EXPECT_EQ(ile("SELECT PON_Glowna FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(zd)), id);
        EXPECT_GT(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(zd)), 0);
    }
}

// The window: 376 controls and the two arrows, every control of its second page where the form
// has it (the third page's sections after the activity flags), the numbers the hooks address.
TEST_F(Vat7_17Test, ControlRegistryOfTheVersion17Window) {
    const Long id = zapisanaWersji(v17, 2017, 3);
    const Rejestr kolejka = rejestrKontrolek(id, "VAT_7_17", [](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7_17");
        EXPECT_EQ(w.title(), "Deklaracja VAT-7 (17)");
        EXPECT_EQ(w.parent("?VAT7:Liczba_121"), w.id("?Tab2"));
        EXPECT_EQ(w.text("?VAT7:Liczba_121"), "66. Wniosek o zwrot podatku");
        EXPECT_EQ(w.text("?VAT7:Liczba_134"), "67. Wniosek o przyspieszenie terminu zwrotu podatku");
        EXPECT_EQ(w.text("?VAT7:Liczba_195"), "68. Zawiadomienie VAT-ZD");
    });
    ASSERT_EQ(kolejka.size(), 378u);
    std::map<std::string, Long> numer;
    for (auto& [nazwa, n] : kolejka) numer[nazwa] = n;
    for (std::size_t i = 0; i < 376; ++i) EXPECT_EQ(kolejka[i].second, Long(i + 1));
    EXPECT_EQ(numer["?PrzeliczButton"], 371);
    EXPECT_EQ(numer["?VAT7:Liczba_98"], 246);
    EXPECT_EQ(numer["?PON:Szacunkowy"], 26);
    EXPECT_EQ(numer.count("?TAB3"), 0u);
    const std::vector<std::string> strona2{
        "?Tab2", "?Prompt58a", "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8", "?Prompt107",
        "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt124", "?Prompt125", "?VAT7:Liczba_150", "?Prompt109",
        "?Prompt60", "?VAT7:Liczba_133", "?Prompt111", "?Prompt111a", "?VAT7:Liczba_83", "?Prompt111:2", "?Prompt111b",
        "?VAT7:Liczba_84", "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a",
        "?Prompt72b", "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73",
        "?Prompt82", "?VAT7:Liczba_94", "?Prompt83", "?PROMPT5", "?Prompt84", "?VAT7:Liczba_96", "?Prompt76",
        "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98", "?VAT7:Liczba_147", "?VAT7:Liczba_140",
        "?Prompt86:2", "?Prompt79:3", "?Prompt79", "?Prompt87", "?VAT7:Liczba_99", "?PromptF:2", "?Group3", "?f567",
        "?f562", "?f563", "?f564", "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2",
        "?VAT7:Liczba_134", "?Option69:Radio1:2", "?Option69:Radio2:2", "?VAT7:Liczba_195", "?Option71:Radio1",
        "?Option71:Radio2", "?Group196", "?VAT7:Liczba_196", "?Prompt88a", "?Prompt88b", "?Prompt89", "?VAT7:Tekst_100",
        "?Prompt90", "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt79:2", "?Prompt91", "?Prompt87:2",
        "?VAT7:Tekst_102"};
    ASSERT_EQ(strona2.size(), 92u);
    auto od = [&](const std::string& nazwa, std::size_t ile) {
        const Long n = numer[nazwa];
        std::vector<std::string> r;
        for (std::size_t i = std::size_t(n - 1); n > 0 && i < kolejka.size() && r.size() < ile; ++i) r.push_back(kolejka[i].first);
        return r;
    };
    // The person's birth date, and the end of the first page at box 42.
    EXPECT_EQ(od("?VAT7:Tekst_157", 10),
              (std::vector<std::string>{"?VAT7:Tekst_157", "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?VAT7:Tekst_160",
                                        "?VAT7:Tekst_7", "?VAT7:Tekst_9", "?String28", "?String30", "?String31", "?String100"}));
    EXPECT_EQ(od("?Prompt92:7", 4), (std::vector<std::string>{"?Prompt92:7", "?Prompt160:2a", "?Prompt160:2b", "?Prompt161"}));
    EXPECT_EQ(numer["?VAT7:Liczba_29"], 192);
    EXPECT_EQ(numer.count("?Prompt158:2a:3"), 0u);
    std::vector<std::string> nazwy;
    for (std::size_t i = 192; i < 284; ++i) nazwy.push_back(kolejka[i].first);
    EXPECT_EQ(nazwy, strona2);
    EXPECT_EQ(kolejka[376].first, "DownButtonDaneBinarneFEQ:18");
    EXPECT_EQ(kolejka[377].first, "UpButtonDaneBinarneFEQ:18");
}

// Box 57 typed puts the whole refund under 60 days (box 59); a split that does not add up to box
// 57 keeps "Bufor" with the focus on box 59; the refund terms open only with a surplus; the
// creditor tab of VAT-ZD stays closed without box 68. VAT-7 (16)'s window has the same refund
// handlers (its boxes 55 and 57), and opens the creditor tab only with "1. tak" in its box 67;
// VAT-7 (15), VAT-7 (14) and VAT-7K (8) alike.
TEST_F(Vat7_17Test, RefundTypedAndCheckedInTheWindow) {
    for (const vat7::FormVersion* v : {&v17, &vat7::v16, &vat7::v15, &vat7::v14, &vat7k::v8}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaWersji(*v, 2017, 3, [](vat7::FormData& d) {
            d.Liczba[195] = Decimal{};
            d.Liczba[29] = Decimal(2000);
        });
        zmien(id, 0, {{97, "2000"}, {98, "100"}, {150, "60"}, {147, "30"}, {140, "0"}});
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                 for (auto c : {"?VAT7:Liczba_150", "?VAT7:Liczba_147", "?VAT7:Liczba_140"}) EXPECT_TRUE(w.enabled(c)) << c;
                 EXPECT_FALSE(w.enabled("?WierzycielTab"));
             })
                .select("?sStatus", 2)
                .check([&](Window& w) {
                    EXPECT_EQ(w.text("?sStatus"), "Bufor");
                    EXPECT_EQ(w.focus(), w.id("?VAT7:Liczba_147"));
                    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0);
                })
                .select("?CurrentTab", 3)
                .type("?VAT7:Liczba_98", "300")
                .check([](Window& w) {
                    EXPECT_EQ(w.text("?VAT7:Liczba_147"), "300.00");
                    EXPECT_EQ(w.text("?VAT7:Liczba_150"), "0.00");
                    EXPECT_EQ(w.text("?VAT7:Liczba_140"), "0.00");
                })
                .press("?Cli_Anuluj");
            host::svc::pushAnswer(host::ButtonNo, 1213);
        });
        host::svc::scriptedAnswers().clear();
    }
}

// The availability of an accepted declaration opens the posting button only by a journal with
// pre-postings, the save lock aside (the posting tab's own loose step, run when its list is read,
// looks at neither). The host posts with the flags 0, 1, 0.
TEST_F(Vat7_17Test, PostingButtonOpenedByTheAvailability) {
    struct Przypadek {
        const char* opis;
        const char* dziennik;
        bool predekrety, blokada;
        bool otwarty;
    };
    const Przypadek przypadki[] = {
        {"dziennik z predekretami", "VAT", true, false, true},
        {"zapis zablokowany", "VAT", true, true, true},
        {"bez predekretów", "VAT", false, false, false},
        {"bez dziennika", "", true, false, false},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        host::erp::resetPosting();
        const Long id = zapisanaWersji(v17, 2017, 3);
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1, PON_Dziennik = ? WHERE PON_GIDNumer = ?",
                             {std::string(p.dziennik), std::int64_t{id}});
        if (p.predekrety) predekret(id, 1, "221", "222", "100.00");
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        vat7::Vat7Form form{v17, rok, miesiac};
        host::test::UiScript s;
        s.in("VAT_7_17");
        if (p.blokada) s.press("?ReadOnlyMode");
        s.check([&](Window& w) {
            EXPECT_FALSE(form.UstawDostepnoscKontrolek());
            EXPECT_EQ(w.enabled("?KsiegujButton"), p.otwarty);
        });
        // A posted declaration leaves the window only through a save (the lock lifted first).
        if (p.otwarty) {
            s.press("?KsiegowoscTab").press("?KsiegujButton");
            if (p.blokada) s.press("?ReadOnlyMode");
            s.press("?Cli_Zapisz");
        } else {
            s.close();
        }
        host::svc::pushAnswer(host::ButtonNo, 1213);
        EXPECT_EQ(form.run(), 0);
        host::svc::scriptedAnswers().clear();
        EXPECT_EQ(s.pending(), 0u);
        std::vector<std::vector<Long>> wywolania;
        for (auto& c : host::erp::postingCalls())
            if (c.name == "KSIEGUJDEKL") wywolania.push_back(c.numbers);
        using Wywolania = std::vector<std::vector<Long>>;
        const Wywolania oczekiwane = p.otwarty ? Wywolania{{0, 1, 0}} : Wywolania{};
        EXPECT_EQ(wywolania, oczekiwane);
    }
}

// The payment lines of a filing: the tax to pay by the 25th; a refund split into its terms, each
// a refund line, 60 days at 35 days after the 25th, 180 days at 155 days after it, 25 days on the
// 25th; a refund without a split term gives no line.
TEST_F(Vat7_17Test, PaymentLinesOfTheRefundTerms) {
    struct Przypadek {
        const char* opis;
        std::map<Short, int> kwoty;
        std::vector<vat7::test::Linia> linie;
    };
    const Przypadek przypadki[] = {
        {"podatek do wpłaty", {{94, 1234}}, {{1, 1, 1234, 0}}},
        {"zwrot 60 i 180 dni", {{98, 500}, {147, 300}, {140, 200}}, {{1, 2, 300, 35}, {2, 2, 200, 155}}},
        {"zwrot 25 dni", {{98, 100}, {150, 100}}, {{1, 2, 100, 0}}},
        {"zwrot bez terminów", {{98, 100}}, {}},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        rok = 2017;
        miesiac = 3;
        f = std::make_unique<vat7::FormData>(*wersja, rok, miesiac);
        nowa();
        for (auto [item, kwota] : p.kwoty) f->Liczba[std::size_t(item)] = Decimal(kwota);
        const auto linie = f->LiniePlatnosci();
        ASSERT_TRUE(linie.has_value());
        vat7::test::sprawdzLinie(*linie, p.linie, vat7::paymentTerms(vat7::PeriodKind::Monthly, 2017, 3).base);
    }
}

// What the window opens for a declaration: box 55 in "Bufor" while box 51 − box 41 is not below 0,
// the refund and its three terms while there is a surplus, the refund requests in "Bufor"; the
// creditor tab of VAT-ZD only with box 68 ticked (on VAT-7 (18) only with box 71).
TEST_F(Vat7_17Test, AvailabilityOfBox55TheRefundAndTheCreditorTab) {
    struct Przypadek {
        const char* opis;
        Byte status;
        std::map<Short, std::string> kwoty;
        bool n55, zwrot, wnioski;
    };
    const Przypadek przypadki[] = {
        {"nadwyżka", 0, {{29, "100000"}}, true, true, true},
        {"podatek należny ponad naliczony", 0, {{112, "1000000"}}, false, false, true},
        {"zaakceptowana z nadwyżką", 1, {{29, "100000"}, {97, "100000"}}, false, false, false},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Long id = zapisanaWersji(v17, 2017, 3, [](vat7::FormData& d) { d.Liczba[195] = Decimal{}; });
        zmien(id, p.status, p.kwoty);
        otworzWersje(v17, id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                EXPECT_EQ(w.enabled("?VAT7:Liczba_96"), p.n55);
                for (auto c : {"?VAT7:Liczba_98", "?VAT7:Liczba_150", "?VAT7:Liczba_147", "?VAT7:Liczba_140"})
                    EXPECT_EQ(w.enabled(c), p.zwrot) << c;
                for (auto c : {"?VAT7:Liczba_121", "?VAT7:Liczba_134"}) EXPECT_EQ(w.enabled(c), p.wnioski) << c;
                EXPECT_FALSE(w.enabled("?WierzycielTab"));
            });
            s.close();
        });
    }
    // With the notice ticked the creditor side opens.
    const Long id = zapisanaWersji(v17, 2017, 3, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
    otworzWersje(v17, id, [&](host::test::UiScript& s) {
        s.check([&](Window& w) { EXPECT_TRUE(w.enabled("?WierzycielTab")); });
        s.close();
    });
}

// "Generuj pozycje": the declaration is saved first, then only its VAT-ZD annex is written and the
// service generates the creditor's positions under that annex, whose positions stay as they were.
TEST_F(Vat7_17Test, PositionsGeneratedAfterTheDeclarationAndItsVatZdAnnexAlone) {
    const Long id = zapisanaWersji(v17, 2017, 3, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
    const Long zd = f->VATZD.GIDNUMER;
    ASSERT_GT(zd, 0);
    host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) VALUES (?, 1, 0)", {std::int64_t{zd}});
    using GenerujPozycjeSig = Short(Long&, Byte, Long, std::optional<host::Gid>, Byte, Short, std::optional<Byte>,
                                    std::optional<Byte>, std::optional<Byte>, std::string*);
    std::vector<Long> zalaczniki;
    std::string telefon;
    host::ExportOverride<GenerujPozycjeSig> generuj(
        "VAT7_ZD_GENERUJPOZYCJE", [&](Long& zal, Byte, Long, std::optional<host::Gid>, Byte, Short, std::optional<Byte>,
                                      std::optional<Byte>, std::optional<Byte>, std::string*) -> Short {
            zalaczniki.push_back(zal);
            telefon = elementy(id)[135].first;
            return 0;
        });
    otworzWersje(v17, id, [&](host::test::UiScript& s) {
        s.select("?CurrentTab", 3).type("?VAT7:Tekst_135", "22 555 01 99").press("?VatZDTab").press("?btnPrzelczVATZD");
        s.press("?Cli_Zapisz");
    });
    EXPECT_EQ(zalaczniki, std::vector<Long>{zd});
    EXPECT_EQ(telefon, "22 555 01 99");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = " + std::to_string(zd)), 1);
}

}  // namespace
