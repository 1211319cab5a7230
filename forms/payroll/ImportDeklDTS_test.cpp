#include "forms/payroll/ImportDeklDTS.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

#include "forms/payroll/payroll_fixture.h"
#include "host/db/connection.h"
#include "host/erp/payroll_transfer.h"
#include "host/rt/exports.h"
#include "host/svc/callbacks.h"
#include "host/svc/services.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace {

using host::ui::Window;

// The stand-in payroll database of a data source, in a temporary folder.
void bazaPlac(const std::filesystem::path& folder, const std::string& zrodlo, const std::string& login,
              const std::string& haslo) {
    sqlite3* db = nullptr;
    const auto plik = (folder / (zrodlo + ".db")).string();
    std::filesystem::remove(plik);
    ASSERT_EQ(sqlite3_open(plik.c_str(), &db), SQLITE_OK);
    const std::string sql =
        "CREATE TABLE Deklaracje(DkNid INTEGER, TypDeklar INTEGER, Okres INTEGER, Identyfikator INTEGER, Wersja INTEGER);"
        "CREATE TABLE Wartosci(DkNid INTEGER, Pozycja INTEGER, Kwota NUMERIC, Ilosc NUMERIC, Nazwa TEXT, Opis TEXT);"
        "CREATE TABLE Uzytkownicy(Login TEXT, Sol TEXT, Skrot TEXT);"
        "INSERT INTO Deklaracje VALUES (501, 3, 202101, 0, 0), (502, 120, 202101, 1012021, 5), (503, 500, 202101, 1012021, 1);"
        "INSERT INTO Wartosci VALUES (501, 3, 150.00, 1, 'Kwota do wpłaty', ''), (502, 16, 900.50, 1, 'Do zapłaty', ''),"
        " (503, 5, 80.00, 1, 'PPK', '');"
        "INSERT INTO Uzytkownicy VALUES ('" + login + "', 'sol1', '" + host::erp::skrotHasla("sol1", haslo) + "');";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

class ImportDeklDTSTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::erp::resetLinkedServers();
        host::G_DONTUSERIBBON = 1;
        host::db::execRaw("DELETE FROM HYK.DtsDeklaracjeNag; DELETE FROM HYK.DtsDeklaracjeElem;");  // the sample's
        folder_ = std::filesystem::temp_directory_path() / ("hyk_place_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        auto& g = host::Grupa_konfiguracji();
        g.FolderPlace = folder_.string();
        bazaPlac(folder_, "SRV1", "kadry", "tajne");
        host::db::execParams("INSERT INTO HYK.DtsZestawy (DZE_ID, DZE_NazwaZestawu, DZE_Aplikacja) VALUES (1, 'Płace "
                             "firmy', 'Płace'), (2, 'Inny', 'Kadry')");
        zmienna("SourceName", "SRV1");
        zmienna("SourceUseTrustedConn", "0");
        zmienna("SourceUID", "kadry");
        zmienna("SourcePWD", host::erp::SzyfrowanieDTSClass().SzyfrujDTS("tajne"));
    }
    void TearDown() override {
        host::G_DONTUSERIBBON = 0;
        std::filesystem::remove_all(folder_);
        SeededDbTest::TearDown();
    }
    static void zmienna(const char* nazwa, const std::string& wartosc) {
        host::db::execParams("INSERT OR REPLACE INTO HYK.DTSZmienne (DZM_DZEID, DZM_NazwaParametru, "
                             "DZM_WartoscParametru) VALUES (1, ?, ?)",
                             {std::string(nazwa), wartosc});
    }
    static std::vector<std::string> wiersze(Window& w) { return host::test::shownRows(w, "?BrowseQueue", 3); }
    std::filesystem::path folder_;
};

TEST_F(ImportDeklDTSTest, IdentifierColumnAndCipher) {
    EXPECT_EQ(payroll::identyfikatorDts(0), "");
    EXPECT_EQ(payroll::identyfikatorDts(1022020), "01/02/2020");
    const host::erp::SzyfrowanieDTSClass s;
    std::string jawny;
    EXPECT_TRUE(s.OdszyfrujDTS(s.SzyfrujDTS("hasło"), jawny));
    EXPECT_EQ(jawny, "hasło");
    EXPECT_FALSE(s.OdszyfrujDTS("to nie jest szyfr", jawny));
    EXPECT_EQ(jawny, "");
    EXPECT_TRUE(host::erp::poprawneZrodlo("SRV-1.firma_2"));
    for (auto zle : {"", "../etc", "a/b", "a b", "x;y"}) EXPECT_FALSE(host::erp::poprawneZrodlo(zle)) << zle;
}

// The transfer stages the payroll database's declarations; marked rows are imported and leave
// the list; a second transfer stages nothing new. The caller always gets 2.
TEST_F(ImportDeklDTSTest, TransferStagesAndMarkedRowsAreImported) {
    host::svc::pushAnswer(host::ButtonYes, 6042);
    host::svc::pushAnswer(host::ButtonYes, 6042);
    host::test::UiScript s;
    s.in("Import deklaracji z ZA VU").check([](Window& w) {
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 0u);
        EXPECT_FALSE(w.enabled("?ButtonImport"));
        EXPECT_TRUE(w.enabled("?ButtonWykonaj"));
        EXPECT_EQ(w.text("?sZestaw"), "Płace firmy");
    });
    s.press("?ButtonWykonaj").check([](Window& w) {
        EXPECT_EQ(wiersze(w), (std::vector<std::string>{"0|PIT-4 2021/01|", "0|DRA 2021/01|01/01/2021",
                                                         "0|PPK 2021/01|01/01/2021"}));
        EXPECT_TRUE(w.enabled("?ButtonImport"));
    });
    s.select("?BrowseQueue", 1).key("?BrowseQueue", "Space").select("?BrowseQueue", 2).key("?BrowseQueue", "Space");
    s.press("?ButtonImport").check([](Window& w) {
        EXPECT_EQ(wiersze(w), (std::vector<std::string>{"0|PPK 2021/01|01/01/2021"}));
    });
    s.press("?ButtonWykonaj").check([](Window& w) { EXPECT_EQ(w.list("?BrowseQueue")->rows(), 1u); });
    s.close();
    EXPECT_EQ(ImportDeklDTS(), 2);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    auto serwery = host::erp::linkedServers();
    ASSERT_EQ(serwery.size(), 1u);
    EXPECT_EQ(serwery[0].nazwa, "SRV1_Place");
    EXPECT_EQ(serwery[0].zrodlo, "SRV1");
    EXPECT_EQ(serwery[0].login, "kadry");
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp IN (6272, 6400)")), 2);
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.DtsDeklaracjeNag")), 3);
    EXPECT_EQ(host::valueText(host::db::scalar("SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDTyp = 6400")), "900.5");
}

TEST_F(ImportDeklDTSTest, WrongPasswordFailsTheStagingAndNoAnswerDoesNothing) {
    zmienna("SourcePWD", host::erp::SzyfrowanieDTSClass().SzyfrujDTS("zle"));
    host::svc::pushAnswer(host::ButtonNo, 6042);
    host::svc::pushAnswer(host::ButtonYes, 6042);
    host::test::UiScript s;
    s.in("Import deklaracji z ZA VU").press("?ButtonWykonaj").check([](Window& w) {
        EXPECT_TRUE(host::erp::linkedServers().empty());
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 0u);
    });
    s.press("?ButtonWykonaj").check([](Window& w) { EXPECT_EQ(w.list("?BrowseQueue")->rows(), 0u); });
    s.close();
    ImportDeklDTS();
    const auto* m = host::svc::lastShownMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->number, 1002);
    EXPECT_EQ(m->texts[0], "HYK.ImportListPlacLumeno");
    EXPECT_EQ(m->texts[1].rfind("Błąd skryptu SQL: ", 0), 0u);
    EXPECT_EQ(m->texts[1].find("zle"), std::string::npos);  // no password in any message
}

// The database copied alone, to a user without its key file: the transfer says which key file is
// missing before the staging's log-on fails, and no password (nor a garbled one) reaches it.
TEST_F(ImportDeklDTSTest, WithoutTheKeyFileTheTransferSaysWhy) {
    const std::string klucze = ::getenv("HYK_KLUCZE");
    const auto inny = folder_ / "inny-uzytkownik";
    ::setenv("HYK_KLUCZE", inny.c_str(), 1);
    host::svc::pushAnswer(host::ButtonYes, 6042);
    host::test::UiScript s;
    s.in("Import deklaracji z ZA VU").press("?ButtonWykonaj").check([](Window& w) {
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 0u);
    });
    s.close();
    ImportDeklDTS();
    ::setenv("HYK_KLUCZE", klucze.c_str(), 1);
    std::vector<std::string> pokazane;
    for (const auto& m : host::svc::shownMessages())
        if (m.number == 1002) pokazane.push_back(m.texts[0] + ": " + m.texts[1]);
    ASSERT_EQ(pokazane.size(), 2u);
    EXPECT_EQ(pokazane[0], "SzyfrowanieDTSClass.OdszyfrujDTS: brak pliku klucza haseł " + (inny / "klucz-transferu").string());
    EXPECT_EQ(pokazane[1].rfind("HYK.ImportListPlacLumeno: Błąd skryptu SQL: Logowanie użytkownika 'kadry'", 0), 0u)
        << pokazane[1];
    EXPECT_FALSE(std::filesystem::exists(inny));
    EXPECT_EQ(host::erp::linkedServers().at(0).login, "kadry");
}

TEST_F(ImportDeklDTSTest, TrustedConnectionUsesTheTransferLoginOfTheSettings) {
    zmienna("SourceUseTrustedConn", "1");
    auto& g = host::Grupa_konfiguracji();
    g.LoginTransferu = "kadry";
    g.HasloTransferu = host::erp::SzyfrowanieDTSClass().SzyfrujDTS("tajne");
    zmienna("SourceUID", "ktos");
    zmienna("SourcePWD", "");
    host::svc::pushAnswer(host::ButtonYes, 6042);
    host::test::UiScript s;
    s.in("Import deklaracji z ZA VU").press("?ButtonWykonaj").check([](Window& w) {
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 3u);
    });
    s.close();
    ImportDeklDTS();
    EXPECT_EQ(host::erp::linkedServers().at(0).login, "kadry");
}

TEST_F(ImportDeklDTSTest, NoSetOfThePayrollApplication) {
    host::ui::clearUiActions();
    host::db::execRaw("DELETE FROM HYK.DtsZestawy WHERE DZE_Aplikacja = 'Płace'");
    host::db::execParams("INSERT INTO HYK.DtsDeklaracjeNag (DDN_Id, DDN_VT, DDN_TypDeklar, DDN_Okres) VALUES (7, 0, 7, 202001)");
    host::test::UiScript s;
    s.in("Import deklaracji z ZA VU").check([](Window& w) {
        EXPECT_FALSE(w.enabled("?ButtonWykonaj"));
        EXPECT_EQ(wiersze(w), (std::vector<std::string>{"0|<Nieznany typ> 2020/01|"}));
        EXPECT_TRUE(w.enabled("?ButtonImport"));
        // The buttons' pictures (the first two have no caption but their picture).
        for (const auto& [przycisk, ikona] : {std::pair{"?PrintButton_Zaslepka", "R_Drukuj.ico"},
                                              std::pair{"?ButtonWykonaj", "policz20.ICO"},
                                              std::pair{"?ButtonImport", "Import20.ico"}, std::pair{"?Cancel", "ANULUJ20.ICO"}})
            EXPECT_EQ(w.icon(przycisk), ikona) << przycisk;
    });
    s.press("?ButtonImport").check([](Window& w) { EXPECT_EQ(w.list("?BrowseQueue")->rows(), 1u); });
    s.close();
    ImportDeklDTS();
    // The operator's colours of the list are asked for (list 62 of the window's list control).
    bool ustawiona = false;
    for (const auto& a : host::ui::uiActions())
        ustawiona = ustawiona || (a.starts_with("USTAWLISTE ") && a.ends_with(" 62 8"));
    EXPECT_TRUE(ustawiona);
}

// The window hands its list of staged rows (control 8) to the extensions; opened while the host
// runs without tool bars (its property 31243 off) it shows none of its own, with the property on
// it does.
TEST_F(ImportDeklDTSTest, ExtensionsGetTheMarkedListAndTheToolBarFollowsTheHost) {
    for (const Long pasek : {0, 1}) {
        SCOPED_TRACE(pasek);
        host::SETSYSTEMPROP(host::PropWlasciwoscPaska, pasek);
        host::svc::clearCallbackCalls();
        host::test::UiScript s;
        s.in("Import deklaracji z ZA VU")
            .check([&](Window& w) { EXPECT_EQ(w.hidden("?TOOLBAR1"), pasek == 0); })
            .close();
        ImportDeklDTS();
        EXPECT_EQ(s.pending(), 0u);
        Long lista = 0;
        for (const auto& c : host::svc::callbackCalls())
            if (c.name == "CALLBACKSETQUEUEMARKED") lista = c.action;
        EXPECT_EQ(lista, 8);
    }
    host::SETSYSTEMPROP(host::PropWlasciwoscPaska, 1);
}

}  // namespace
