// The accounting tab of the payroll editor: the pre-posting list with its totals, its actions
// through the host's editor, the posting scheme and journal, the posting controls and posting.
#include "forms/payroll/PredekretyDeklaracji.h"

#include <gtest/gtest.h>

#include "forms/payroll/DeklEdycja.h"
#include "forms/payroll/payroll_fixture.h"
#include "host/db/connection.h"
#include "host/erp/posting.h"
#include "host/erp/prepostings_query.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/svc/services.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"

namespace {

using host::ui::Window;
using payroll::test::deklaracja;

using PredekretacjaSig = Long(Byte, Gid, Gid);

class PredekretyTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::G_DONTUSERIBBON = 1;
        host::erp::resetPosting();
        // A scheme for DRA declarations: item 16 (social insurance) and item 18 (health).
        host::db::execRaw(
            "INSERT INTO HYK.SchematyNag (SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_GIDLp, SCH_ObiTyp, SCH_Nazwa, "
            "SCH_Dziennik) VALUES (432, 1, 7, 0, 6400, 'DRA składki', 'KSG');"
            "INSERT INTO HYK.SchematyElem (SCE_SchNumer, SCE_Lp, SCE_KontoDebet, SCE_KontoCredit, SCE_Opis, SCE_Element) "
            "VALUES (7, 1, '404', '229-1', 'Składki społeczne', 16), (7, 2, '404', '229-2', 'Składka zdrowotna', 18);");
    }
    void TearDown() override {
        host::G_DONTUSERIBBON = 0;
        SeededDbTest::TearDown();
    }
    static Gid dra() { return deklaracja(6400, 120, 2021, 5, 4, {{16, "500.00"}, {18, "200.00"}}); }
    static void predekret(const Gid& d, Short lp, const char* dt, const char* ct, const char* kwota, Byte zaloz = 0) {
        host::db::execParams("INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, "
                             "PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit, PDT_ZalozKontoDebet) VALUES (?, ?, ?, ?, 'x', ?, "
                             "?, ?, ?)",
                             {std::int64_t{d.Typ}, std::int64_t{d.Firma}, std::int64_t{d.Numer}, std::int64_t{lp},
                              Decimal::of(kwota), std::string(dt), std::string(ct), std::int64_t{zaloz}});
    }
    static Long edytuj(const Gid& d) { return payroll::test::edytujDeklaracje(d); }
    static std::vector<std::string> naglowki(const Window& w) {
        std::vector<std::string> h;
        auto f = w.listFormat("?List");
        for (size_t i = 2; f && i < 5; ++i) h.push_back(f->columns[i].header);
        return h;
    }
    static Long ile(const std::string& sql) { return Long(host::valueInt(host::db::scalar(sql))); }
    static int wywolania(const char* nazwa) {
        int n = 0;
        for (const auto& c : host::erp::postingCalls()) n += c.name == nazwa;
        return n;
    }
};

TEST_F(PredekretyTest, TotalsAndTheDifferenceLine) {
    const Gid pusta = dra();
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKSIEGOWOSC").check([](Window& w) {
        EXPECT_EQ(w.list("?List")->rows(), 0u);
        EXPECT_FALSE(w.enabled("?Change"));
        EXPECT_FALSE(w.enabled("?Delete"));
        EXPECT_TRUE(w.enabled("?PON:NieKsiegowac"));
        // The totals of no pre-postings: 0.00 on both sides, no difference.
        std::vector<std::string> h;
        for (const auto& t : naglowki(w)) h.push_back(host::CLIP(host::LEFT(t)));
        EXPECT_EQ(h, (std::vector<std::string>{"0.00", "0.00", ""}));
    });
    s.press("?Cli_Anuluj");
    (void)edytuj(pusta);

    struct Przypadek {
        std::vector<std::tuple<const char*, const char*, const char*>> wiersze;
        std::vector<std::string> naglowki;
    };
    const std::vector<Przypadek> przypadki{
        {{{"404", "", "100.00"}, {"", "229", "90.00"}}, {"100.00", "90.00", "Różnica: 10.00"}},
        {{{"404", "", "100.00"}, {"", "229", "100.00"}}, {"100.00", "100.00", ""}},
        // Both accounts: the amount counts on both sides.
        {{{"404", "229", "70.00"}, {"404", "", "5.00"}}, {"75.00", "70.00", "Różnica: 5.00"}},
    };
    for (const auto& p : przypadki) {
        const Gid d = dra();
        Short lp = 0;
        for (const auto& [dt, ct, k] : p.wiersze) predekret(d, ++lp, dt, ct, k);
        host::test::UiScript z;
        z.in("DeklEdycja").press("?TABKSIEGOWOSC").check([&](Window& w) {
            EXPECT_EQ(w.list("?List")->rows(), p.wiersze.size());
            EXPECT_TRUE(w.enabled("?Change"));
            EXPECT_FALSE(w.enabled("?PON:NieKsiegowac"));
            std::vector<std::string> h;
            for (const auto& t : naglowki(w)) h.push_back(host::CLIP(host::LEFT(t)));
            EXPECT_EQ(h, p.naglowki);
        });
        z.press("?Cli_Anuluj");
        (void)edytuj(d);
    }
}

// The side names follow the configuration, also over the operator's saved layout.
TEST_F(PredekretyTest, PolishSideNamesWhenTheConfigurationAsksForThem) {
    const Gid d = dra();
    host::db::execParams("INSERT INTO HYK.FormatyList (FOL_OpeNumer, FOL_Aplikacja, FOL_Klucz, FOL_ListaNr, FOL_Nazwa, "
                         "FOL_Domyslny, FOL_Format) VALUES (?, 'ERP VT', '8636:1', 6, 'Domyślny', 1, ?)",
                         {std::int64_t{host::Grupa_konfiguracji().OperatorNumer},
                          std::string("90L(2)|M~Konto debet~@s30@*60L(2)|M~Konto credit~@s30@*60R(2)|M~Kwota debet~"
                                      "@n-21.2b@*60R(2)|M~Kwota credit~@n-21.2b@*160L(2)|M~Opis~@s40@*")});
    struct Przypadek {
        Byte przelacznik;
        const char *debet, *credit;
    };
    for (const Przypadek p : {Przypadek{1, "Konto debet", "Konto credit"}, Przypadek{2, "Konto Wn", "Konto Ma"},
                              Przypadek{0, "Konto debet", "Konto credit"}}) {
        SCOPED_TRACE(int(p.przelacznik));
        host::Grupa_konfiguracji().NazwyStron = p.przelacznik;
        host::test::UiScript s;
        s.in("DeklEdycja").press("?TABKSIEGOWOSC").check([&](Window& w) {
            auto f = w.listFormat("?List");
            ASSERT_TRUE(f);
            EXPECT_EQ(f->columns[0].width, 90);
            EXPECT_EQ(f->columns[0].header, p.debet);
            EXPECT_EQ(f->columns[1].header, p.credit);
        });
        s.press("?Cli_Anuluj");
        (void)edytuj(d);
        EXPECT_EQ(s.pending(), 0u);
    }
}

TEST_F(PredekretyTest, AnAccountToBeCreatedIsGreen) {
    const Gid d = dra();
    predekret(d, 1, "404", "229", "10.00", 1);
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKSIEGOWOSC").check([](Window& w) {
        EXPECT_EQ(w.cellColors("?List", 1, 1).normalFG, 32768);
        EXPECT_EQ(w.cellColors("?List", 1, 1).selectedFG, 65280);
        EXPECT_EQ(w.cellColors("?List", 1, 2).normalFG, -1);
    });
    s.press("?Cli_Anuluj");
    (void)edytuj(d);
}

TEST_F(PredekretyTest, SchemeChoicePrePostsAndPostingFollows) {
    const Gid d = dra();
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKSIEGOWOSC").check([](Window& w) {
        EXPECT_FALSE(w.enabled("?Ksieguj:Button"));
        EXPECT_TRUE(w.enabled("?Insert"));
    });
    // The journal chosen first goes into the save that precedes the scheme.
    s.select("?PON:Dziennik", 2).select("?sSchemat", 2).check([](Window& w) {
        EXPECT_EQ(w.list("?List")->rows(), 2u);
        EXPECT_TRUE(w.enabled("?Ksieguj:Button"));
        EXPECT_FALSE(w.enabled("?PON:NieKsiegowac"));
    });
    s.select("?sSchemat", 2);  // the same scheme again: pre-posted again, from the same amounts
    s.press("?Ksieguj:Button").check([](Window& w) {
        EXPECT_FALSE(w.text("?DZKIdentyfikator").empty());
        EXPECT_FALSE(w.enabled("?DRA:KWOTA_VI_02"));
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(d), host::response::Completed);
    EXPECT_EQ(wywolania("PREDEKRETACJADOKUMENTU"), 2);
    EXPECT_EQ(ile("SELECT PON_Zaksiegowano FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(d.Numer)), 1);
    EXPECT_EQ(ile("SELECT PON_SchematNumer FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(d.Numer)), 7);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.Predekrety WHERE PDT_GIDNumer = " + std::to_string(d.Numer)), 2);
}

TEST_F(PredekretyTest, ARefusedPrePostingOrSaveRestoresSchemeAndJournal) {
    const Gid d = dra();
    host::ExportOverride<PredekretacjaSig> odmowa("PREDEKRETACJADOKUMENTU", [](Byte, Gid, Gid) { return Long(0); });
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKSIEGOWOSC").select("?sSchemat", 2).check([](Window& w) {
        EXPECT_EQ(w.selection("?sSchemat"), 1);
        EXPECT_EQ(w.list("?List")->rows(), 0u);
        EXPECT_FALSE(w.enabled("?Ksieguj:Button"));
    });
    s.press("?Cli_Anuluj");
    (void)edytuj(d);
    EXPECT_EQ(ile("SELECT PON_SchematNumer FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(d.Numer)), 0);
}

TEST_F(PredekretyTest, NotToBePostedDisablesEveryPostingControl) {
    const Gid d = dra();
    host::db::execRaw("UPDATE HYK.PodNag SET PON_NieKsiegowac = 1, PON_SchematTyp = 432, PON_SchematNumer = 7 WHERE "
                      "PON_GIDNumer = " +
                      std::to_string(d.Numer));
    predekret(d, 1, "404", "229", "10.00");
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKSIEGOWOSC").check([](Window& w) {
        for (auto c : {"?sSchemat", "?PON:Dziennik", "?Ksieguj:Button", "?Insert", "?Change", "?Delete"})
            EXPECT_FALSE(w.enabled(c)) << c;
    });
    s.press("?Cli_Anuluj");
    (void)edytuj(d);
}

TEST_F(PredekretyTest, DeletingTheLastRowSelectsTheNewLastRow) {
    const Gid d = dra();
    for (Short lp = 1; lp <= 3; ++lp) predekret(d, lp, "404", "229", "10.00");
    // The host's editor in the test: deletes the row in its buffer and answers completed.
    host::ExportOverride<void()> edytor("PDTEDYCJA", [] {
        const auto& p = host::db::buf<Predekrety>();
        host::GLOBALRESPONSE() = host::db::runSqlParams("DELETE FROM HYK.Predekrety WHERE PDT_GIDNumer = ? AND PDT_GIDLp = ?",
                                                        {std::int64_t{p.GIDNumer}, std::int64_t{p.GIDLp}}) == 0
                                     ? host::response::Completed
                                     : host::response::Cancelled;
    });
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKSIEGOWOSC").select("?List", 3).press("?Delete").check([](Window& w) {
        EXPECT_EQ(w.list("?List")->rows(), 2u);
        EXPECT_EQ(w.selection("?List"), 2);
        EXPECT_EQ(host::db::buf<Predekrety>().GIDLp, 2);
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(d), host::response::Completed);
}

// A page that cannot be read while scrolling is reported under the list's name and closes the
// editor (before, the failed read was dropped and the window went on with a stale page).
TEST_F(PredekretyTest, AReadFailureWhileScrollingIsReportedAndClosesTheEditor) {
    const Gid d = dra();
    for (Short lp = 1; lp <= 30; ++lp) predekret(d, lp, "404", "229", "10.00");
    host::svc::clearShownMessages();
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKSIEGOWOSC").check([](Window& w) {
        EXPECT_GT(w.list("?List")->rows(), 0u);
        host::db::execRaw("ALTER TABLE HYK.Predekrety RENAME TO PredekretyX");
    });
    // The editor closes on the failed read: no further step of the script runs.
    s.key("?List", "PgDn");
    (void)edytuj(d);
    host::db::execRaw("ALTER TABLE HYK.PredekretyX RENAME TO Predekrety");
    bool zgloszono = false;
    for (const auto& m : host::svc::shownMessages())
        if (m.number == 120) {
            zgloszono = true;
            EXPECT_EQ(m.texts[0], "Predekrety");
            EXPECT_EQ(m.texts[1], "BRW4:");
            EXPECT_EQ(m.texts[2], "Next/Previous");
        }
    EXPECT_TRUE(zgloszono);
}

// The order builder the pre-posting lists share: the key columns close a header's order, and only
// the list's own column names make it (any other text is dropped, not run).
TEST(PorzadekPredekretow, TheKeyColumnsCloseAHeadersOrder) {
    const std::vector<std::string> kolumny{"PDT:KontoDebet", "PDT:KontoCredit", "PDT:Kwota", "PDT:Kwota", "PDT:Opis"};
    const std::pair<const char*, const char*> przypadki[] = {
        {"", ""},
        {"PDT:KontoDebet", "PDT:KontoDebet,PDT:GIDNumer,PDT:GIDLp"},
        {"-PDT:Kwota,pdt:gidnumer", "-PDT:Kwota,pdt:gidnumer,PDT:GIDLp"},
        {"PDT:GIDLp,PDT:GIDNumer", "PDT:GIDLp,PDT:GIDNumer"},
        {"pdt:Opis,Pdt:GidNumer,PDT:gidlp", "pdt:Opis,Pdt:GidNumer,PDT:gidlp"},
        {" PDT:KontoCredit , +pdt:kwota", "PDT:KontoCredit,+pdt:kwota,PDT:GIDNumer,PDT:GIDLp"},
        {"-PDT:Opis,PON:Rok", "-PDT:Opis,PDT:GIDNumer,PDT:GIDLp"},
        {"PDT_Kwota) UNION SELECT 1 --", ""},
        {"PDT:Kwota DESC", ""},
        {",,", ""},
    };
    for (auto [porzadek, oczekiwany] : przypadki)
        EXPECT_EQ(host::erp::porzadekPredekretow(porzadek, kolumny), oczekiwany) << porzadek;
}

// A column header orders the list (again: descending); the list is read from its start.
TEST_F(PredekretyTest, AColumnHeaderOrdersTheList) {
    const Gid d = dra();
    predekret(d, 1, "404", "229-2", "10.00");
    predekret(d, 2, "402", "229-3", "30.00");
    predekret(d, 3, "403", "229-1", "20.00");
    auto konta = [](Window& w) {
        std::vector<std::string> k;
        for (const auto& r : host::test::shownRows(w, "?List", 1)) k.push_back(r.substr(0, r.find('|')));
        return k;
    };
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKSIEGOWOSC").check([&](Window& w) {
        EXPECT_EQ(konta(w), (std::vector<std::string>{"404", "402", "403"}));
    });
    s.command("header ?List 1").check([&](Window& w) {
        EXPECT_EQ(konta(w), (std::vector<std::string>{"402", "403", "404"}));
        EXPECT_EQ(w.selection("?List"), 1);
    });
    s.command("header ?List 1").check([&](Window& w) {
        EXPECT_EQ(konta(w), (std::vector<std::string>{"404", "403", "402"}));
    });
    s.press("?Cli_Anuluj");
    (void)edytuj(d);
    EXPECT_EQ(s.pending(), 0u);
}

// The payments list (60) and the pre-posting list (6) keep their column layouts per operator under
// the kind's procedure id. The pre-posting list's row menu holds the layout items: Ctrl+1 saves,
// Ctrl+2 drops, Ctrl+Shift+3 stands for no item; Shift+F10 and the right button on a row show the
// menu, the right button on the header the layout menu alone. A saved layout comes back at the next
// opening of the editor.
TEST_F(PredekretyTest, BothListsKeepTheirLayoutsAndTheRowMenuHoldsTheLayoutItems) {
    const Gid d = dra();
    for (Short lp = 1; lp <= 2; ++lp) predekret(d, lp, "404", "229", "10.00");
    auto uklady = [](Long lista) {
        return ile("SELECT COUNT(*) FROM HYK.FormatyList WHERE FOL_Aplikacja = 'ERP VT' AND FOL_Klucz = '8636:1' AND "
                   "FOL_ListaNr = " + std::to_string(lista));
    };
    auto zapisany = [&](Long ile) { return [&, ile](Window&) { EXPECT_EQ(uklady(6), ile); }; };
    const std::string szerszy = "90L(2)|M*~Konto debet~@s30@";
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKSIEGOWOSC");
    s.key("?List", "Ctrl+1").check(zapisany(1));
    s.key("?List", "Ctrl+2").check(zapisany(0));
    s.key("?List", "Ctrl+Shift+3").check(zapisany(0));
    s.command("click ?List 2 right").menu("Zapisz układ kolumn").check([&](Window& w) {
        EXPECT_EQ(uklady(6), 1);
        EXPECT_EQ(w.selection("?List"), 2);
        EXPECT_EQ(host::db::buf<Predekrety>().GIDLp, 2);  // the row under the mouse is the current one
    });
    s.command("click ?List 0 right").menu("Przywróć domyślny układ kolumn").check(zapisany(0));
    // A wider first column saved from the row menu.
    s.check([&](Window& w) {
        const std::string f = w.format(w.id("?List"));
        ASSERT_TRUE(w.setFormat(w.id("?List"), szerszy + f.substr(f.find('*') + 1)));
    });
    s.key("?List", "Shift+F10").menu("Zapisz układ kolumn").check(zapisany(1));
    s.press("?Cli_Anuluj");
    (void)edytuj(d);
    EXPECT_EQ(uklady(6), 1);
    EXPECT_EQ(uklady(60), 0);

    // The payments list's layout, saved by another window of the operator.
    host::db::execParams("INSERT INTO HYK.FormatyList (FOL_OpeNumer, FOL_Aplikacja, FOL_Klucz, FOL_ListaNr, FOL_Nazwa, "
                         "FOL_Domyslny, FOL_Format) VALUES (?, 'ERP VT', '8636:1', 60, 'Domyślny', 1, ?)",
                         {std::int64_t{host::Grupa_konfiguracji().OperatorNumer},
                          std::string("70L(1)|MIT~Dokument/Forma płatności~@s30@*48L(1)|M~Urząd~@s20@*45R(1)|M~Termin~@D17@*"
                                      "50R(1)|M~Należność~@n-14.2B@*50R(1)|M~Zobowiązanie~@n-14.2B@*"
                                      "56R(1)|M~Pozostaje~@n-14.2@*")});
    host::test::UiScript again;
    again.in("DeklEdycja").check([&](Window& w) {
        EXPECT_EQ(w.format(w.id("?List")).rfind("90L(2)|M~Konto debet~@s30@*", 0), 0u) << w.format(w.id("?List"));
        EXPECT_EQ(w.format(w.id("?BrowseQueue")).rfind("70L(1)|MIT~Dokument/Forma płatności~@s30@*", 0), 0u)
            << w.format(w.id("?BrowseQueue"));
    });
    again.press("?Cli_Anuluj");
    (void)edytuj(d);
    EXPECT_EQ(again.pending(), 0u);
}

}  // namespace
