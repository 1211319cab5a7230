// JPK options of a declaration: proposed file names, defaults of a new file, the rules of save and
// recompute, and the list's export storing the path only after a successful write.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <tuple>

#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "engine/declarations/PonEdycja.h"
#include "engine/declarations/PonLista.h"
#include "engine/vatlist/UnikalnaNazwaPliku.h"
#include "host/db/connection.h"
#include "host/erp/pickers.h"
#include "host/rt/date.h"
#include "host/rt/picture.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/rt/threads.h"
#include "host/test/ui_script.h"

using namespace host;
using namespace silnik::test;
using host::ui::Window;

namespace {

class OpcjeJPKTest : public SilnikTest {
protected:
    void SetUp() override {
        SilnikTest::SetUp();
        dodajJpkV7();   // the JPK_V7 files of these tests
        reloadConfiguration();
        G_DONTUSERIBBON = 1;
        // The JPK list opens on March 2021, the month being filed.
        setToday(dayNumber(2021, 4, 15));
    }
    void TearDown() override {
        setToday(0);
        G_DONTUSERIBBON = 0;
        SilnikTest::TearDown();
    }
    static Long definicja(const char* symbol, Short typ) {
        return dodajDefinicje(naglowek(symbol, 1, typ), {silnik::test::pole(1, 1, 1, TypLiczba, "Pole", "1")});
    }
    static Long nowa(Long dpn, Short rok, Short miesiac) {
        db::CLEAR<PodNag>();
        db::buf<PodNag>().Rok = rok;
        db::buf<PodNag>().Miesiac = miesiac;
        deklaracje::DefinicjaNowejDeklaracji() = dpn;
        GLOBALREQUEST() = request::Insert;
        PONEDYCJA();
        return GLOBALRESPONSE();
    }
};


TEST(NazwaPlikuJPK, ByKindAfterTheFolder) {
    PodNag n;
    n.TypPodatku = 606, n.Rok = 2021, n.Miesiac = 3;
    EXPECT_EQ(deklaracje::NazwaPlikuJPK(n, "F"), "F/JPK_V7_2021_3.xml");
    n.TypPodatku = 602;
    EXPECT_EQ(deklaracje::NazwaPlikuJPK(n, "F/"), "F/JPK_VAT_2021_3.xml");
    n.TypPodatku = 603, n.DataOd = dayNumber(2021, 1, 1), n.DataDo = dayNumber(2021, 1, 31);
    EXPECT_EQ(deklaracje::NazwaPlikuJPK(n, "F"), "F/JPK_FA_2021-01-01_2021-01-31.xml");
    n.TypPodatku = 700;
    EXPECT_EQ(deklaracje::NazwaPlikuJPK(n, "F"), "");
    // The folder of the last file when it is there, else the current one.
    const auto ostatni = std::filesystem::temp_directory_path() / ("jpk_ostatni_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ostatni);
    const std::string biezacy = std::filesystem::current_path().string();
    n.URL = (ostatni / "JPK_FA.xml").string();
    EXPECT_EQ(deklaracje::FolderPlikuJPK(n), ostatni.string());
    n.URL = (ostatni / "JPK_FA.XML").string();  // only a lower-case ".xml" is cut back to its folder
    EXPECT_EQ(deklaracje::FolderPlikuJPK(n), biezacy);
    n.URL = (ostatni / "usuniety" / "JPK_FA.xml").string();
    EXPECT_EQ(deklaracje::FolderPlikuJPK(n), biezacy);
    std::filesystem::remove_all(ostatni);

    auto folder = std::filesystem::temp_directory_path() / ("jpk_nazwa_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    n.TypPodatku = 606;
    std::string plik = deklaracje::NazwaPlikuJPK(n, folder.string());
    std::ofstream(plik) << "x";
    EXPECT_EQ(UnikalnaNazwaPliku(1, plik), (folder / "JPK_V7_2021_3(1).xml").string());
    std::filesystem::remove_all(folder);
}

// A new JPK_FA on 2021-03-15: 2021-01-01..2021-03-31, "Data sprzedaży", "Nie pobieraj". A criterion
// changed and saved without a recompute is refused.
TEST_F(OpcjeJPKTest, ANewJpkFaTakesItsDefaultsAndAChangedCriterionNeedsARecompute) {
    setToday(dayNumber(2021, 3, 15));   // a day of the files' month: the JPK_FA's range runs to it
    Long dpn = definicja("JPK_FA", 603);
    test::UiScript s;
    s.in("PonEdycja").check([](Window& w) {
        EXPECT_EQ(db::buf<PodNag>().DataOd, dayNumber(2021, 1, 1));
        EXPECT_EQ(db::buf<PodNag>().DataDo, dayNumber(2021, 3, 31));
        EXPECT_EQ(w.text("?sKryterium1"), "Data sprzedaży");
        EXPECT_EQ(w.text("?sKryterium2"), "Nie pobieraj");
        EXPECT_TRUE(w.hidden("?PON:Miesiac"));
    });
    s.select("?sKryterium1", 2).press("?Cli_Zapisz").check([](Window& w) { EXPECT_TRUE(w.isOpen()); });
    s.press("?Cli_Anuluj");
    svc::pushAnswer(ButtonNo, 1213);
    nowa(dpn, 2021, 3);
    EXPECT_TRUE(pokazano(2861, "Aby zastosować zmiany parametrów generacji, należy ponownie przeliczyć plik."));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku=603"), 0);
}

// A JPK file of dates of its own is accepted before its last date only when the user says so: on
// 2021-03-15 a new JPK_FA (1 January to 31 March) asks, named by its dates, and "Nie" keeps it in
// "Bufor"; one that ends on 28 February asks nothing.
TEST_F(OpcjeJPKTest, AJpkFileEndingAfterTodayIsAcceptedOnlyWhenTheUserSaysSo) {
    setToday(dayNumber(2021, 3, 15));   // a day of the files' month: the JPK_FA's range runs to it
    const Long dpn = definicja("JPK_FA", 603);
    struct Przypadek {
        const char* doDnia;
        Long odpowiedz;  // 0: nothing is asked
        Byte status;
    };
    for (const Przypadek& c : {Przypadek{nullptr, ButtonNo, 0}, Przypadek{nullptr, ButtonYes, 1},
                               Przypadek{"28.02.2021", 0, 1}}) {
        SCOPED_TRACE(c.doDnia ? c.doDnia : "31.03.2021");
        db::execParams("DELETE FROM HYK.PodNag WHERE PON_TypPodatku=603", {});
        svc::clearShownMessages();
        test::UiScript s;
        s.in("PonEdycja");
        if (c.doDnia) s.type("?PON:DataDo", c.doDnia);
        svc::pushAnswer(ButtonYes, 30468);  // the computation may take long: go on
        if (c.odpowiedz) svc::pushAnswer(Short(c.odpowiedz), 8098);
        s.press("?PrzeliczButton").select("?sStatus", 2).press("?Cli_Zapisz");
        nowa(dpn, 2021, 3);
        EXPECT_EQ(pokazano(8098), c.odpowiedz != 0);
        if (c.odpowiedz) {
            EXPECT_TRUE(pokazano(8098, "Okres deklaracji (01.01.2021 - 31.03.2021) jeszcze się nie zakończył: kończy się "
                                       "31.03.2021. Czy mimo to zmienić status na \"Zaakceptowana\"?"));
        }
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku=603 AND PON_Status=" + std::to_string(c.status)), 1);
    }
}

// The option panel by kind: the date criterion's prompt ("Kryterium daty:" for JPK_MAG, the sale's
// for JPK_FA), and the tax office's controls, hidden for a JPK_VAT of version 3 only.
TEST_F(OpcjeJPKTest, ThePanelNamesTheCriterionAndTheOfficeByKind) {
    struct Przypadek {
        const char* symbol;
        Short typ, wersja;
        const char* kryterium;  // nullptr: the criterion is hidden
        bool urzad;
    };
    const Przypadek przypadki[] = {{"JPK_MAG", 604, 1, "Kryterium daty:", true},
                                   {"JPK_FA", 603, 1, "Kryterium daty sprzedaży:", true},
                                   {"JPK_VAT", 602, 3, nullptr, false},
                                   {"JPK_VAT", 602, 2, nullptr, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.symbol) + " " + std::to_string(p.wersja));
        const Long dpn = dodajDefinicje(naglowek(p.symbol, p.wersja, p.typ), {silnik::test::pole(1, 1, 1, TypLiczba, "Pole", "1")});
        test::UiScript s;
        s.in("PonEdycja").check([&](Window& w) {
            if (p.kryterium) EXPECT_EQ(w.caption("?PromptKryterium1"), p.kryterium);
            else EXPECT_TRUE(w.hidden("?PromptKryterium1"));
            for (const char* c : {"?USButton", "?sUrzad", "?sKodUrzedu", "?PromptKodUrzedu"}) EXPECT_EQ(!w.hidden(c), p.urzad) << c;
        });
        s.press("?Cli_Anuluj");
        nowa(dpn, 2021, 3);
    }
}

// A JPK_VAT of version 1 reconciled with the VAT-7 (its default): a recompute without an accepted
// or approved VAT-7 (17) of the period is refused with 2861 and computes nothing; once there is
// one it computes, and the option is stored in PON_ParamL1 with PON_Korekta left at 0.
TEST_F(OpcjeJPKTest, AJpkVatReconciledWithTheVat7ComputesOnlyWhenTheVat7IsThere) {
    const Long dpn = definicja("JPK_VAT", 602);
    const std::string brak = "Nie odnaleziono zaakceptowanej lub zatwierdzonej deklaracji VAT-7 za wskazany okres.";
    auto ileRazy = [&] {
        int k = 0;
        for (const auto& m : svc::shownMessages()) k += m.number == 2861 && m.text.find(brak) != std::string::npos;
        return k;
    };
    auto vat7 = [](Short status) {
        db::runSqlParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Wersja, "
                         "PON_Rok, PON_Miesiac, PON_Status) VALUES (2768, 1, 9900 + ?, 1, 17, 2021, 3, ?)",
                         {std::int64_t{status}, std::int64_t{status}});
    };
    test::UiScript s;
    s.in("PonEdycja").check([&](Window& w) { EXPECT_TRUE(!w.hidden("?lUzgodnijVAT7")); });
    s.press("?PrzeliczButton").check([&](Window&) {
        EXPECT_EQ(ileRazy(), 1);
        vat7(0);  // a draft VAT-7 does not count
    });
    s.press("?PrzeliczButton").check([&](Window&) {
        EXPECT_EQ(ileRazy(), 2);
        vat7(1);
    });
    s.press("?PrzeliczButton").check([&](Window&) { EXPECT_EQ(ileRazy(), 2); });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(nowa(dpn, 2021, 3), response::Completed);
    EXPECT_EQ(ile("SELECT PON_ParamL1 * 10 + PON_Korekta FROM HYK.PodNag WHERE PON_TypPodatku=602"), 10);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDNumer = POE_GIDNumer WHERE "
                  "PON_TypPodatku=602 AND POE_KwotaL = 1"),
              1);
}

// A JPK_KR's "Uwzględniaj zapisy w buforze" goes into its header when the box is accepted: ticked on a
// stored file and cancelled, it is a change the cancel asks about (1213), and "Nie" leaves the file
// as it was stored.
TEST_F(OpcjeJPKTest, TheJpkKrBufferOptionIsAChangeTheCancelAsksAbout) {
    const Long dpn = definicja("JPK_KR", 601);
    const Long gid = dodajDeklaracje(dpn, 2021, 3, 1, 0, 0, 601);
    test::UiScript s;
    s.in("PonEdycja").check([](Window& w) { EXPECT_FALSE(w.hidden("?bCheckZapisyWBuforze")); });
    s.press("?bCheckZapisyWBuforze").check([](Window&) { EXPECT_EQ(db::buf<PodNag>().ParamL1, 1); });
    s.press("?Cli_Anuluj");
    svc::pushAnswer(ButtonNo, 1213);
    db::CLEAR<PodNag>();
    db::buf<PodNag>().GIDTyp = GidTypDeklaracji;
    db::buf<PodNag>().GIDNumer = gid;
    GLOBALREQUEST() = request::Change;
    PONEDYCJA();
    EXPECT_TRUE(pokazano(1213));
    EXPECT_EQ(ile("SELECT PON_ParamL1 FROM HYK.PodNag WHERE PON_GIDNumer=" + std::to_string(gid)), 0);
}

// JPK_MAG without a warehouse: a recompute moves the focus to the warehouse; JPK_WB without a bank
// register: the save moves it to the register and stores nothing.
TEST_F(OpcjeJPKTest, MissingWarehouseOrBankRegisterTakesTheFocus) {
    Long mag = definicja("JPK_MAG", 604);
    test::UiScript s;
    s.in("PonEdycja").press("?PrzeliczButton").check([](Window& w) { EXPECT_EQ(w.focus(), w.id("?KodMagSklad")); });
    s.press("?Cli_Anuluj");
    nowa(mag, 2021, 3);

    Long wb = definicja("JPK_WB", 605);
    test::UiScript z;
    z.in("PonEdycja").press("?Cli_Zapisz").check([](Window& w) {
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(w.focus(), w.id("?sRejestrBankowy"));
    });
    z.press("?Cli_Anuluj");
    EXPECT_EQ(nowa(wb, 2021, 3), response::Cancelled);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku=605"), 0);
}

// The list's JPK export stores the file's path only when the writer answered 0.
TEST_F(OpcjeJPKTest, TheListStoresTheFilePathOnlyAfterASuccessfulExport) {
    Long gid = dodajDeklaracje(3, 2021, 3, 1, 1, 0, 606);
    db::runSqlParams("UPDATE HYK.PodNag SET PON_Wersja=1 WHERE PON_GIDNumer=?", {std::int64_t{gid}});
    Long wynik = 1;
    std::vector<std::string> pliki;
    ExportOverride<Long(Long, Byte, std::string)> zapis("JPKGeneracjaXML", [&](Long, Byte, std::string plik) {
        pliki.push_back(plik);
        return wynik;
    });
    auto plik = (std::filesystem::temp_directory_path() / "jpk_lista_test.xml").string();
    for (Long w : {1, 0}) {
        wynik = w;
        test::UiScript s;
        s.in("PonListaJPK").select("?List", 1).press("?ButtonExportToXML").file(plik).close();
        GLOBALREQUEST() = 0;
        PONLISTAJPK(0);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_URL<>'' AND PON_GIDNumer=" + std::to_string(gid)),
                  w == 0 ? 1 : 0);
    }
    ASSERT_EQ(pliki.size(), 2u);
    EXPECT_EQ(pliki[0], plik);
}

// A path the database refuses to store is reported with 1012 "PodNag - URL"; the file stays written.
TEST_F(OpcjeJPKTest, TheListReportsAFilePathItCannotStore) {
    Long gid = dodajDeklaracje(3, 2021, 3, 1, 1, 0, 606);
    db::runSqlParams("UPDATE HYK.PodNag SET PON_Wersja=1 WHERE PON_GIDNumer=?", {std::int64_t{gid}});
    ExportOverride<Long(Long, Byte, std::string)> zapis("JPKGeneracjaXML", [](Long, Byte, std::string) { return 0; });
    // Another program's rule on the table: no path may be written.
    ASSERT_EQ(sqlite3_exec(db::connection(),
                           "CREATE TRIGGER HYK.bez_sciezki BEFORE UPDATE OF PON_URL ON PodNag "
                           "BEGIN SELECT RAISE(ABORT, 'zablokowano'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    auto plik = (std::filesystem::temp_directory_path() / "jpk_lista_1012.xml").string();
    test::UiScript s;
    s.in("PonListaJPK").select("?List", 1).press("?ButtonExportToXML").file(plik).close();
    GLOBALREQUEST() = 0;
    PONLISTAJPK(0);
    EXPECT_TRUE(pokazano(1012, "PodNag - URL"));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_URL<>'' AND PON_GIDNumer=" + std::to_string(gid)), 0);
    ASSERT_EQ(sqlite3_exec(db::connection(), "DROP TRIGGER HYK.bez_sciezki", nullptr, nullptr, nullptr), SQLITE_OK);
}

// "Eksport do MS Excel" saves the file, then runs the spreadsheet export on a thread of its own,
// recorded in the global-thread registry under the editor; a declaration that is not a JPK file
// does not show the button.
TEST_F(OpcjeJPKTest, TheSpreadsheetExportRunsOnItsOwnThreadAfterTheSave) {
    Long gid = dodajDeklaracje(definicja("JPK_FA", 603), 2021, 3, 1, 0, 0, 603);
    std::mutex m;
    std::vector<std::string> wywolania;
    std::optional<VTGTBufferType> rekord;
    ExportOverride<void(std::string)> eksport("JPKExportToExcel", [&](std::string id) {
        std::lock_guard l(m);
        wywolania.push_back(id);
        rekord = OGLOBALTHREADS().peek("JPKExportToExcel", Long(THREAD()));
    });
    const long watek = THREAD();
    test::UiScript s;
    s.in("PonEdycja").check([](Window& w) { EXPECT_FALSE(w.hidden("?ExportToExcel")); });
    s.type("?PON:Uwagi", "przed eksportem").press("?ExportToExcel").press("?Cli_Anuluj");
    db::CLEAR<PodNag>();
    db::buf<PodNag>().GIDTyp = GidTypDeklaracji;
    db::buf<PodNag>().GIDNumer = gid;
    GLOBALREQUEST() = request::Change;
    PONEDYCJA();
    waitForStartedThreads();
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Uwagi='przed eksportem'"), 1);
    std::lock_guard l(m);
    ASSERT_EQ(wywolania, std::vector<std::string>{std::to_string(gid)});
    ASSERT_TRUE(rekord.has_value());
    EXPECT_EQ(rekord->callerProcedure, "PonEdycja");
    EXPECT_EQ(rekord->callerThread, Long(watek));

    test::UiScript z;
    z.in("PonEdycja").check([](Window& w) { EXPECT_TRUE(w.hidden("?ExportToExcel")); }).press("?Cli_Anuluj");
    db::CLEAR<PodNag>();
    db::buf<PodNag>().GIDTyp = GidTypDeklaracji;
    db::buf<PodNag>().GIDNumer = dodajDeklaracje(1, 2021, 3);
    GLOBALREQUEST() = request::Change;
    PONEDYCJA();
}

// An operator without the right to the JPK files is told so and the list does not open.
TEST_F(OpcjeJPKTest, TheJpkListNeedsTheOperatorsRight) {
    Grupa_konfiguracji().FunkcjeJPK = 0;
    GLOBALREQUEST() = 0;
    PONLISTAJPK(0);
    Grupa_konfiguracji().FunkcjeJPK = 1;
    EXPECT_TRUE(pokazano(2862, "Operator nie posiada uprawnień do wybranej funkcjonalności."));
    EXPECT_EQ(GLOBALRESPONSE(), response::Cancelled);
    bool otwarte = false;
    test::UiScript s;
    s.in("PonListaJPK").check([&](Window&) { otwarte = true; }).close();
    PONLISTAJPK(0);
    EXPECT_TRUE(otwarte);
}

// The JPK list's choosers: JPK_WB files by a bank register (the cash register is not offered, the
// empty first row filters nothing), JPK_MAG files by a warehouse ("Wszystkie" first), a typed code
// of any letter case, and an unknown code that opens the warehouse list, whose cancel keeps the
// last code.
TEST_F(OpcjeJPKTest, TheJpkListFiltersByBankRegisterAndWarehouse) {
    erp::resetPickers();
    const Long wb = definicja("JPK_WB", 605), mag = definicja("JPK_MAG", 604);
    for (auto [dpn, typ, parametr] : {std::tuple{wb, 605, 1}, {wb, 605, 2}, {mag, 604, 1}, {mag, 604, 3}}) {
        const Long gid = dodajDeklaracje(dpn, 2021, 3, parametr, 0, 0, Short(typ));
        db::execParams("UPDATE HYK.PodNag SET PON_Wersja=1, PON_ParamL1=?, PON_DataOd=?, PON_DataDo=? WHERE PON_GIDNumer=?",
                       {std::int64_t{parametr}, std::int64_t{dayNumber(2021, 3, 1)}, std::int64_t{dayNumber(2021, 3, 31)},
                        std::int64_t{gid}});
    }
    auto wiersze = [](Window& w) { return w.list("?List")->rows(); };
    // The number (set to the register's or warehouse's id above) of the only row shown.
    auto numer = [](Window& w) {
        const auto rows = test::shownRows(w, "?List", 1);
        return rows.size() == 1 ? rows[0] : std::string("rows: ") + std::to_string(rows.size());
    };
    test::UiScript s;
    s.in("PonListaJPK").check([](Window& w) {
        EXPECT_TRUE(w.hidden("?sRejestr"));
        EXPECT_TRUE(w.hidden("?sMagazyn"));
    });
    s.type("?sSymbol", "JPK_WB").check([&](Window& w) {
        EXPECT_FALSE(w.hidden("?sRejestr"));
        EXPECT_FALSE(w.hidden("?PROMPTRejestr"));
        EXPECT_TRUE(w.hidden("?ButtonMagazyn"));
        EXPECT_EQ(w.from("?sRejestr"), (std::vector<std::string>{"", "BNK", "BVAT"}));
        EXPECT_EQ(wiersze(w), 2u);
    });
    s.select("?sRejestr", 2).check([&](Window& w) { EXPECT_NE(numer(w).find("/1/"), std::string::npos) << numer(w); });
    s.select("?sRejestr", 3).check([&](Window& w) { EXPECT_NE(numer(w).find("/2/"), std::string::npos) << numer(w); });
    s.select("?sRejestr", 1).check([&](Window& w) { EXPECT_EQ(wiersze(w), 2u); });
    s.type("?sSymbol", "JPK_MAG").check([&](Window& w) {
        EXPECT_TRUE(w.hidden("?sRejestr"));
        EXPECT_FALSE(w.hidden("?sMagazyn"));
        EXPECT_FALSE(w.hidden("?ButtonMagazyn"));
        EXPECT_EQ(w.from("?sMagazyn"), (std::vector<std::string>{"Wszystkie", "KOMIS", "MAG", "SKLEP"}));
        EXPECT_EQ(wiersze(w), 2u);
    });
    s.type("?sMagazyn", "komis").check([&](Window& w) {
        EXPECT_EQ(w.text("?sMagazyn"), "KOMIS");
        EXPECT_NE(numer(w).find("/3/"), std::string::npos) << numer(w);
    });
    s.type("?sMagazyn", "XYZ").pick("").check([&](Window& w) {
        EXPECT_EQ(w.text("?sMagazyn"), "KOMIS");  // cancelled: the last code again
        EXPECT_NE(numer(w).find("/3/"), std::string::npos) << numer(w);
    });
    s.press("?ButtonMagazyn").pick("MAG").check([&](Window& w) {
        EXPECT_EQ(w.text("?sMagazyn"), "MAG");
        EXPECT_NE(numer(w).find("/1/"), std::string::npos) << numer(w);
    });
    s.select("?sMagazyn", 1).check([&](Window& w) { EXPECT_EQ(wiersze(w), 2u); });
    s.close();
    GLOBALREQUEST() = 0;
    PONLISTAJPK(0);
    const auto wywolania = erp::pickerCalls();
    ASSERT_EQ(wywolania.size(), 2u);
    EXPECT_EQ(wywolania[0].opening, "XYZ");
    EXPECT_EQ(wywolania[0].response, response::Cancelled);
    EXPECT_EQ(wywolania[1].opening, "KOMIS");
    EXPECT_EQ(wywolania[1].response, response::Completed);
}

// The JPK list's warehouse drop-down offers warehouses of type 21 and those left out of the lists
// only when the configuration asks, shows a warehouse with a warning in red, and takes no code it
// does not offer: such a code opens the warehouse list instead.
TEST_F(OpcjeJPKTest, TheJpkListsWarehouseDropDownOffersByConfiguration) {
    erp::resetPickers();
    (void)definicja("JPK_MAG", 604);
    // SKLEP is of type 21; MAG is left out of the lists.
    db::execParams("UPDATE HYK.Magazyny SET MAG_Wykluczony=1 WHERE MAG_Kod=?", {std::string("MAG")});
    auto& k = Grupa_konfiguracji();
    struct Case {
        Byte typ21, wykluczone;
        std::vector<std::string> kody;
    };
    for (const Case& c : {Case{1, 0, {"Wszystkie", "KOMIS", "SKLEP"}}, Case{0, 0, {"Wszystkie", "KOMIS"}},
                          Case{0, 1, {"Wszystkie", "KOMIS", "MAG"}}, Case{1, 1, {"Wszystkie", "KOMIS", "MAG", "SKLEP"}}}) {
        k.MagazynyTypu21 = c.typ21;
        k.MagazynyWykluczone = c.wykluczone;
        test::UiScript s;
        s.in("PonListaJPK").type("?sSymbol", "JPK_MAG").check([&](Window& w) {
            EXPECT_EQ(w.from("?sMagazyn"), c.kody) << int(c.typ21) << int(c.wykluczone);
            EXPECT_EQ(w.cellText("?sMagazyn", 2, 2), "Magazyn komisowy");
            // KOMIS carries a warning: its code and name are red, normal and selected.
            for (int kol : {1, 2}) {
                const auto kolory = w.cellColors("?sMagazyn", 2, kol);
                EXPECT_EQ(kolory.normalFG, 255);
                EXPECT_EQ(kolory.selectedFG, 255);
                if (c.kody.size() > 2) {
                    EXPECT_EQ(w.cellColors("?sMagazyn", 3, kol).normalFG, -1);
                }
            }
        });
        s.close();
        PONLISTAJPK(0);
    }
    // The excluded MAG, typed while not offered, is not taken: the list opens at it.
    k.MagazynyWykluczone = 0;
    test::UiScript s;
    s.in("PonListaJPK").type("?sSymbol", "JPK_MAG").type("?sMagazyn", "MAG").pick("").check([](Window& w) {
        EXPECT_EQ(w.text("?sMagazyn"), "Wszystkie");
    });
    s.close();
    PONLISTAJPK(0);
    const auto wywolania = erp::pickerCalls();
    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania[0].opening, "MAG");
    EXPECT_EQ(wywolania[0].openingType, -208);
    k.MagazynyTypu21 = 1;
}

// Keys typed in the warehouse drop-down build an upper-case search text shown in the code's
// header: without the range locator the first code starting with it is selected; with the range
// locator and contains-matching only the codes holding it stay, until the list button brings all
// back. The range-locator state passes to the warehouse list as the host's list expects it.
TEST_F(OpcjeJPKTest, TheJpkListsWarehouseDropDownSearchesAsTyped) {
    erp::resetPickers();
    (void)definicja("JPK_MAG", 604);
    auto& k = Grupa_konfiguracji();
    auto naglowek = [](Window& w) { return w.listFormat("?sMagazyn")->columns.at(0).header; };
    const std::vector<std::string> wszystkie{"Wszystkie", "KOMIS", "MAG", "SKLEP"};
    {
        test::UiScript s;
        s.in("PonListaJPK").type("?sSymbol", "JPK_MAG").key("?sMagazyn", "s").check([&](Window& w) {
            EXPECT_EQ(naglowek(w), ">S<");
            EXPECT_EQ(w.from("?sMagazyn"), wszystkie);
            EXPECT_EQ(w.text("?sMagazyn"), "SKLEP");
        });
        s.key("?sMagazyn", "Backspace").check([&](Window& w) { EXPECT_EQ(naglowek(w), "Kod"); });
        s.key("?sMagazyn", "m").key("?sMagazyn", "a").check([&](Window& w) {
            EXPECT_EQ(naglowek(w), ">MA<");
            EXPECT_EQ(w.text("?sMagazyn"), "MAG");
        });
        s.close();
        PONLISTAJPK(0);
    }
    k.LokatorZakresowy = 1;
    k.SzukanieWZawartosci = 1;
    {
        test::UiScript s;
        s.in("PonListaJPK").type("?sSymbol", "JPK_MAG").key("?sMagazyn", "o").check([&](Window& w) {
            EXPECT_EQ(w.from("?sMagazyn"), (std::vector<std::string>{"KOMIS"}));
            EXPECT_EQ(w.text("?sMagazyn"), "KOMIS");
        });
        // MAG is not among the narrowed rows: the list opens (state 1 becomes 2, then 1 again
        // with MAG as the starting record).
        s.check([](Window&) { erp::StanLokatora() = 1; });
        s.type("?sMagazyn", "MAG").pick("MAG").check([&](Window& w) {
            EXPECT_EQ(naglowek(w), "Kod");
            EXPECT_EQ(w.from("?sMagazyn"), wszystkie);
            EXPECT_EQ(w.text("?sMagazyn"), "MAG");
            EXPECT_EQ(erp::StanLokatora(), 1);
        });
        // In state 1 the list gets no starting record.
        s.press("?ButtonMagazyn").pick("").check([](Window& w) { EXPECT_EQ(w.text("?sMagazyn"), "MAG"); });
        s.close();
        PONLISTAJPK(0);
    }
    erp::StanLokatora() = 0;
    k.LokatorZakresowy = 0;
    k.SzukanieWZawartosci = 0;
    const auto wywolania = erp::pickerCalls();
    ASSERT_EQ(wywolania.size(), 2u);
    EXPECT_EQ(wywolania[0].opening, "MAG");
    EXPECT_EQ(wywolania[0].locator, 1);
    EXPECT_EQ(wywolania[0].openingType, -208);
    EXPECT_EQ(wywolania[1].opening, "");
    EXPECT_EQ(wywolania[1].openingType, 0);
}

// The JPK list opens on JPK_V7 in the first variant the configuration enables, else on JPK_FA
// (none defined here: "<wszystkie>"); a JPK_V7 variant that is not enabled makes no new file.
TEST_F(OpcjeJPKTest, TheJpkListOpensOnTheEnabledJpkV7Variant) {
    struct Case {
        Byte miesieczny, kwartalny;
        const char* rodzaj;
        bool nowyMiesieczny, nowyKwartalny;
    };
    const Case cases[] = {{1, 1, "JPK_V7(M)", true, true},
                          {1, 0, "JPK_V7(M)", true, false},
                          {0, 1, "JPK_V7(K)", false, true},
                          {0, 0, "<wszystkie>", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rodzaj);
        Grupa_konfiguracji().JPKV7Miesieczny = c.miesieczny;
        Grupa_konfiguracji().JPKV7Kwartalny = c.kwartalny;
        test::UiScript s;
        s.in("PonListaJPK").check([&](Window& w) { EXPECT_EQ(w.text("?sSymbol"), c.rodzaj); });
        s.type("?sSymbol", "JPK_V7(M)").check([&](Window& w) { EXPECT_EQ(w.enabled("?PopupButton"), c.nowyMiesieczny); });
        s.type("?sSymbol", "JPK_V7(K)").check([&](Window& w) { EXPECT_EQ(w.enabled("?PopupButton"), c.nowyKwartalny); });
        s.close();
        GLOBALREQUEST() = 0;
        PONLISTAJPK(0);
    }
    reloadConfiguration();
}

// The list offers every definition of the kind under the chosen version (the tests' JPK_V7 and the
// shipped JPK_V7M are both version 1): each entry names its definition, so none reads alike.
TEST_F(OpcjeJPKTest, NewFileEntriesNameTheirDefinitions) {
    struct SkryptMenu : test::UiScript {
        std::vector<std::string> pozycje;
        Long popup(const ui::Menu& m) override {
            for (const auto& p : m.items) pozycje.push_back(p.text);
            return UiScript::popup(m);
        }
    } s;
    Grupa_konfiguracji().JPKV7Miesieczny = 1;
    s.in("PonListaJPK").type("?sSymbol", "JPK_V7(M)").press("?PopupCheck").menu("").close();
    GLOBALREQUEST() = 0;
    PONLISTAJPK(0);
    std::vector<std::string> etykiety;
    for (const auto& p : s.pozycje) etykiety.push_back(p.substr(0, p.find('\t')));
    EXPECT_EQ(etykiety, (std::vector<std::string>{"JPK_V7 wersja 1", "JPK_V7M wersja 1"}));
    reloadConfiguration();
}

TEST(FiltrListyJPK, ByKindVariantAndRegister) {
    EXPECT_EQ(deklaracje::FiltrListyJPK(602, "1", 1, 2021, 1, 3, 0, 0),
              "(PON_GIDTyp=7691 and DPN_TypPodatku=602 and PON_Wersja= 1 and PON_Rok=2021 and (PON_Miesiac=3 OR "
              "PON_Miesiac=0))");
    EXPECT_EQ(deklaracje::FiltrListyJPK(605, "1", 1, 2021, 1, 3, 0, 12),
              "(PON_GIDTyp=7691 and DPN_TypPodatku=605 and PON_Wersja= 1 and PON_ParamL1= 12)");
    EXPECT_EQ(deklaracje::FiltrListyJPK(606, "2", 0, 2021, 0, 3, 1, 0),
              "(PON_GIDTyp=7691 and DPN_TypPodatku=606 and PON_Wersja= 2 and PON_ParamL1=1)");
    EXPECT_EQ(deklaracje::FiltrListyJPK(0, "", 1, 2021, 1, 3, 0, 0),
              "(PON_GIDTyp=7691 and PON_TypPodatku between 601 and 606)");
}

// The date range filters the kinds with dates of their own; JPK_VAT and JPK_V7 keep their month;
// every kind at once also takes the files whose month lies in the range's months.
TEST(FiltrListyJPK, ByDateRange) {
    const Long od = dayNumber(2021, 1, 15), d = dayNumber(2021, 3, 10);
    const std::string zakres = "PON_DataOd between " + std::to_string(od) + " and " + std::to_string(d) +
                               " or PON_DataDo between " + std::to_string(od) + " and " + std::to_string(d);
    EXPECT_EQ(deklaracje::FiltrListyJPK(603, "1", 1, 2021, 1, 3, 0, 0, 1, od, d),
              "(PON_GIDTyp=7691 and DPN_TypPodatku=603 and PON_Wersja= 1 and (" + zakres + "))");
    EXPECT_EQ(deklaracje::FiltrListyJPK(605, "1", 1, 2021, 1, 3, 0, 12, 1, od, d),
              "(PON_GIDTyp=7691 and DPN_TypPodatku=605 and PON_Wersja= 1 and (" + zakres + ") and PON_ParamL1= 12)");
    EXPECT_EQ(deklaracje::FiltrListyJPK(603, "1", 1, 2021, 1, 3, 0, 0, 0, od, d),
              "(PON_GIDTyp=7691 and DPN_TypPodatku=603 and PON_Wersja= 1)");
    EXPECT_EQ(deklaracje::FiltrListyJPK(602, "1", 0, 2021, 0, 3, 0, 0, 1, od, d),
              "(PON_GIDTyp=7691 and DPN_TypPodatku=602 and PON_Wersja= 1)");
    EXPECT_EQ(deklaracje::FiltrListyJPK(0, "", 1, 2021, 1, 3, 0, 0, 1, od, d),
              "(PON_GIDTyp=7691 and PON_TypPodatku between 601 and 606 and ((" + zakres +
                  ") or ((PON_Rok*100+PON_Miesiac between 202101 and 202103))))");
}

// The JPK list by kind: JPK_V7 by month and year, JPK_FA by a date range (this year so far when
// the list opens, switched off: every file), every kind at once without versions and new files;
// the buttons follow the selected file: out once accepted, deleted only in "Bufor", the VAT
// register views on JPK_V7 files, the result posting on posted ones.
TEST_F(OpcjeJPKTest, TheJpkListLaysOutAndFiltersByKindAndEnablesByTheSelectedFile) {
    const Long fa = definicja("JPK_FA", 603);
    auto plik = [&](Long dpn, Short typ, Long numer, Byte status, Long od, Long d, Byte zaksiegowano = 0) {
        const Long gid = dodajDeklaracje(dpn, 2021, 3, numer, status, 0, typ);
        db::execParams("UPDATE HYK.PodNag SET PON_Wersja=1, PON_DataOd=?, PON_DataDo=?, PON_Zaksiegowano=? "
                       "WHERE PON_GIDNumer=?",
                       {std::int64_t{od}, std::int64_t{d}, std::int64_t{zaksiegowano}, std::int64_t{gid}});
        return gid;
    };
    plik(fa, 603, 1, 0, dayNumber(2021, 2, 1), dayNumber(2021, 2, 28));
    const Long zeszloroczny = plik(fa, 603, 2, 1, dayNumber(2020, 1, 1), dayNumber(2020, 12, 31));   // out of the range
    db::execParams("UPDATE HYK.PodNag SET PON_Rok=2020, PON_Miesiac=12 WHERE PON_GIDNumer=?", {std::int64_t{zeszloroczny}});
    plik(3, 606, 1, 1, 0, 0, 1);
    Grupa_konfiguracji().JPKV7Miesieczny = 1;
    auto wiersze = [](Window& w) { return w.list("?List")->rows(); };
    auto wlaczone = [](Window& w, std::initializer_list<const char*> c) {
        std::vector<bool> on;
        for (const char* x : c) on.push_back(w.enabled(x));
        return on;
    };
    const auto przyciski = {"?Delete", "?ButtonExportToXML", "?RejestryVAT:Button", "?UlgaZaZleDlugiFS:Button",
                            "?UlgaZaZleDlugiFZ:Button", "?DekretWynikowy:Button"};
    test::UiScript s;
    s.in("PonListaJPK").check([&](Window& w) {
        EXPECT_EQ(w.text("?sSymbol"), "JPK_V7(M)");
        EXPECT_TRUE(w.hidden("?bZakresDat"));
        EXPECT_TRUE(w.hidden("?lOkresOd"));
        EXPECT_FALSE(w.hidden("?lRok"));
        EXPECT_TRUE(w.hidden("?HistoriaProcesuButton"));
        ASSERT_EQ(wiersze(w), 1u);
        // The period as year and month; the date range columns shrunk to nothing.
        EXPECT_EQ(w.cellText("?List", 1, 4), "2021.03");
        EXPECT_EQ(w.cellText("?List", 1, 6), "Zaakceptowana");
        EXPECT_EQ(w.listFormat(w.id("?List"))->columns.at(1).width, 0);
        // Accepted and posted JPK_V7: out, not deleted, every VAT register view.
        EXPECT_EQ(wlaczone(w, przyciski), (std::vector<bool>{false, true, true, true, true, true}));
    });
    s.type("?sSymbol", "JPK_FA").check([&](Window& w) {
        EXPECT_FALSE(w.hidden("?bZakresDat"));
        EXPECT_FALSE(w.hidden("?lOkresDo"));
        EXPECT_TRUE(w.hidden("?lRok"));
        EXPECT_EQ(w.text("?lOkresOd"), FORMAT(dayNumber(2021, 1, 1), "@d17"));
        EXPECT_EQ(w.text("?lOkresDo"), FORMAT(dayNumber(2021, 4, 15), "@d17"));   // today
        ASSERT_EQ(wiersze(w), 1u);
        EXPECT_EQ(w.cellText("?List", 1, 2), FORMAT(dayNumber(2021, 2, 1), "@d17"));
        EXPECT_EQ(w.cellText("?List", 1, 4), "");
        EXPECT_EQ(w.listFormat(w.id("?List"))->columns.at(3).width, 0);
        // A JPK_FA in "Bufor": deleted, not out, no VAT register view.
        EXPECT_EQ(wlaczone(w, przyciski), (std::vector<bool>{true, false, false, false, false, false}));
    });
    s.press("?bZakresDat").check([&](Window& w) {
        EXPECT_EQ(wiersze(w), 2u);
        EXPECT_FALSE(w.enabled("?lOkresOd"));
    });
    s.type("?sSymbol", "<wszystkie>").check([&](Window& w) {
        EXPECT_TRUE(w.hidden("?sWersja"));
        EXPECT_FALSE(w.enabled("?PopupButton"));
        EXPECT_EQ(wiersze(w), 3u);
    });
    s.press("?bZakresDat").check([&](Window& w) { EXPECT_EQ(wiersze(w), 2u); });   // the FA of February, the V7 of March
    s.close();
    GLOBALREQUEST() = 0;
    PONLISTAJPK(0);
    reloadConfiguration();
}

// The bad-debt relief menu of a JPK_V7 file opens the VAT register view of its item on a thread of
// its own, registered as started by the list; the button itself runs the first item.
TEST_F(OpcjeJPKTest, TheJpkListOpensTheVatRegisterViewsOnTheirOwnThreads) {
    const Long gid = dodajDeklaracje(3, 2021, 3, 1, 1, 0, 606);
    db::execParams("UPDATE HYK.PodNag SET PON_Wersja=1 WHERE PON_GIDNumer=?", {std::int64_t{gid}});
    Grupa_konfiguracji().JPKV7Miesieczny = 1;
    const Long lista = Long(THREAD());
    std::vector<std::string> tytuly;
    std::vector<bool> rekordy;
    auto widok = [&](test::UiScript& s) {
        s.in("ListaRejestrVAT").check([&](Window& w) {
            tytuly.push_back(w.title());
            auto r = OGLOBALTHREADS().peek("ListaRejestrVat_DlaDeklaracji", Long(w.thread()));
            rekordy.push_back(r.has_value() && r->callerProcedure == "PonListaJPK" && r->callerThread == lista);
        });
        s.close();
    };
    test::UiScript s;
    s.in("PonListaJPK").press("?UlgaZaZleDlugiFS:Popup").menu("#2");
    widok(s);
    s.in("PonListaJPK").press("?UlgaZaZleDlugiFZ:Button");
    widok(s);
    s.in("PonListaJPK").close();
    GLOBALREQUEST() = 0;
    PONLISTAJPK(0);
    waitForStartedThreads();
    ASSERT_EQ(tytuly.size(), 2u);
    EXPECT_NE(tytuly[0].find("sprzedaży"), std::string::npos) << tytuly[0];
    EXPECT_NE(tytuly[1].find("zakupów"), std::string::npos) << tytuly[1];
    EXPECT_EQ(rekordy, (std::vector<bool>{true, true}));
    reloadConfiguration();
}

TEST(WskaznikStrukturySprzedazy, RoundedUpToAWholePercentAndThe98To2Rule) {
    struct Przypadek {
        const char* r;
        bool bezZaokraglen;
        Byte regula;
        const char* wynik;
    };
    for (const auto& p : std::initializer_list<Przypadek>{{"97.2", false, 0, "98"},
                                                          {"98.01", false, 1, "100"},
                                                          {"1.5", false, 1, "0"},
                                                          {"98.5", true, 0, "98.5"},
                                                          {"98.5", true, 1, "100"},
                                                          {"2.01", true, 1, "2.01"},
                                                          {"98", false, 1, "98"},
                                                          {"0", false, 0, "0"}})
        EXPECT_EQ(deklaracje::WskaznikStrukturySprzedazy(Decimal::of(p.r), p.bezZaokraglen, p.regula), Decimal::of(p.wynik))
            << p.r << " " << p.bezZaokraglen << " " << int(p.regula);
}

// A JPK_V7 shows the ratio of the year before (an empty register gives 100) and keeps the entry
// closed; "Szacunkowy" opens it, and a ratio entered there is stored with the file at once.
TEST_F(OpcjeJPKTest, TheSalesStructureIsComputedOrEnteredAndStoredWithTheFile) {
    constexpr Long JpkV7 = 3;
    host::test::UiScript s;
    s.in("PonEdycja")
        .check([](Window& w) {
            EXPECT_TRUE(w.shown("?GrupaStruktura"));
            EXPECT_EQ(db::buf<PodNag>().StrukturaSprzedazy, Decimal(100));
            EXPECT_EQ(db::buf<PodNag>().Szacunkowy, 0);
            EXPECT_FALSE(w.enabled("?PON:StrukturaSprzedazy"));
        })
        .press("?PrzeliczButton")
        .press("?PON:Szacunkowy:1")
        .check([](Window& w) { EXPECT_TRUE(w.enabled("?PON:StrukturaSprzedazy")); })
        .type("?PON:StrukturaSprzedazy", "97.2")
        .check([](Window&) {
            // Stored as entered with the file; the recalculation rounds it up.
            if (auto m = svc::lastShownMessage()) ADD_FAILURE() << m->number << " " << m->text;
            const PodNag& n = db::buf<PodNag>();
            EXPECT_EQ(ile("SELECT PON_Szacunkowy FROM HYK.PodNag WHERE PON_GIDNumer=" + std::to_string(n.GIDNumer)), 1);
            EXPECT_EQ(valueText(db::scalar("SELECT PON_StrukturaSprzedazy FROM HYK.PodNag WHERE PON_GIDNumer=?",
                                           {std::int64_t{n.GIDNumer}})),
                      "97.2");
        })
        .press("?PrzeliczButton")
        .check([](Window&) { EXPECT_EQ(db::buf<PodNag>().StrukturaSprzedazy, Decimal(98)); })
        .press("?PON:Szacunkowy:0")
        .check([](Window& w) {
            EXPECT_EQ(db::buf<PodNag>().StrukturaSprzedazy, Decimal(100));
            EXPECT_FALSE(w.enabled("?PON:StrukturaSprzedazy"));
        })
        .press("?Cli_Anuluj");
    EXPECT_EQ(nowa(JpkV7, 2021, 3), response::Completed);
}

// A period change takes the new period's ratio before the positions are computed again: a field
// reading the ratio shows what the header now holds (an entered 97.2 rounded up to 98).
TEST_F(OpcjeJPKTest, APeriodChangeComputesThePositionsWithTheNewPeriodsRatio) {
    const Long dpn = dodajDefinicje(naglowek("JPK_V7W", 1, 606),
                                    {silnik::test::pole(1, 1, 0, TypZmiennaWielowart, "Wskaźnik", "SELECT @VATWskStrukturySpr AS W"),
                                     silnik::test::pole(2, 2, 10, TypLiczba, "Wskaźnik", "PoleZmiennej(1,'W','0')")});
    std::string przed, po;
    host::test::UiScript s;
    s.in("PonEdycja")
        .press("?PrzeliczButton")
        .press("?PON:Szacunkowy:1")
        .type("?PON:StrukturaSprzedazy", "97.2")
        .check([&](Window& w) {
            if (auto m = svc::lastShownMessage()) ADD_FAILURE() << m->number << " " << m->text;
            przed = w.text("?p2");
        })
        .type("?PON:Miesiac", "2")
        .check([&](Window& w) {
            EXPECT_EQ(db::buf<PodNag>().Miesiac, 2);
            EXPECT_EQ(db::buf<PodNag>().StrukturaSprzedazy, Decimal(98));
            po = w.text("?p2");
        })
        .press("?Cli_Anuluj");
    svc::pushAnswer(ButtonNo, 1213);
    (void)nowa(dpn, 2021, 3);
    EXPECT_NE(przed.find("97.2"), std::string::npos) << przed;
    EXPECT_NE(po.find("98.00"), std::string::npos) << po;
}

// With the period's 98/2 rule the ratio's spin skips what the rule takes away: down from 100 to 98,
// up from 0 to 3; elsewhere it moves by 1. Each accepted value is stored with the file.
TEST_F(OpcjeJPKTest, TheSalesStructureSpinStepsOverWhatThe98To2RuleTakesAway) {
    constexpr Long JpkV7 = 3;
    // The rule in force from March 2021 (Konfig counts days from 1 January 1990).
    db::runSqlParams("INSERT INTO HYK.Konfig (Kon_Numer, Kon_Lp, Kon_Wartosc) VALUES (20110, ?, '1')",
                     {std::int64_t{dayNumber(2021, 3, 1) - DayOf1990}});
    auto zapisana = [] {
        return valueText(db::scalar("SELECT PON_StrukturaSprzedazy FROM HYK.PodNag WHERE PON_GIDNumer=?",
                                    {std::int64_t{db::buf<PodNag>().GIDNumer}}));
    };
    host::test::UiScript s;
    s.in("PonEdycja")
        .press("?PrzeliczButton")
        .press("?PON:Szacunkowy:1")
        .check([](Window& w) {
            EXPECT_EQ(db::buf<PodNag>().StrukturaSprzedazy, Decimal(100));
            EXPECT_EQ(w.prop("?PON:StrukturaSprzedazy", "Krok"), "2");
        })
        .key("?PON:StrukturaSprzedazy", "Down")
        .check([&](Window& w) {
            EXPECT_EQ(db::buf<PodNag>().StrukturaSprzedazy, Decimal(98));
            EXPECT_EQ(zapisana(), "98");
            EXPECT_EQ(w.prop("?PON:StrukturaSprzedazy", "Krok"), "1");
        })
        .type("?PON:StrukturaSprzedazy", "0")
        .check([](Window& w) { EXPECT_EQ(w.prop("?PON:StrukturaSprzedazy", "Krok"), "3"); })
        .key("?PON:StrukturaSprzedazy", "Up")
        .check([&](Window& w) {
            EXPECT_EQ(db::buf<PodNag>().StrukturaSprzedazy, Decimal(3));
            EXPECT_EQ(zapisana(), "3");
            EXPECT_EQ(w.prop("?PON:StrukturaSprzedazy", "Krok"), "1");
        })
        .press("?Cli_Anuluj");
    EXPECT_EQ(nowa(JpkV7, 2021, 3), response::Completed);
}

Long otworz(Long gid) {
    db::CLEAR<PodNag>();
    db::buf<PodNag>().GIDTyp = GidTypDeklaracji;
    db::buf<PodNag>().GIDNumer = gid;
    GLOBALREQUEST() = request::Change;
    PONEDYCJA();
    return GLOBALRESPONSE();
}
Long ostatniPlik(Short typ) {
    Long gid = 0;
    db::runSqlParams("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_TypPodatku=?", {std::int64_t{typ}},
                     [&](const std::vector<Value>& r) { gid = Long(valueInt(r[0])); });
    return gid;
}

// A JPK_WB is made for a bank register chosen from those that are not VAT accounts (the cash
// register is not a bank one); a new file starts without one and the file reopens on its register.
TEST_F(OpcjeJPKTest, TheEditorsBankRegisterIsChosenFromTheBankRegisters) {
    const Long wb = definicja("JPK_WB", 605);
    test::UiScript s;
    s.in("PonEdycja").check([](Window& w) {
        EXPECT_EQ(w.from("?sRejestrBankowy"), std::vector<std::string>{"BNK"});
        EXPECT_EQ(w.text("?sRejestrBankowy"), "");
    });
    s.select("?sRejestrBankowy", 1).press("?PrzeliczButton").press("?Cli_Zapisz");
    svc::pushAnswer(ButtonYes, 30468);
    EXPECT_EQ(nowa(wb, 2021, 3), response::Completed);
    const Long gid = ostatniPlik(605);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_ParamL1=1 AND PON_GIDNumer=" + std::to_string(gid)), 1);
    test::UiScript z;
    z.in("PonEdycja").check([](Window& w) { EXPECT_EQ(w.text("?sRejestrBankowy"), "BNK"); }).press("?Cli_Anuluj");
    otworz(gid);
}

// A JPK_MAG is made for a warehouse or a customs warehouse: the kind menu opens the list of the
// kind, the choice is stored with its GID type, and the file reopens on the customs warehouse
// with its caption; a typed warehouse code is taken without the list.
TEST_F(OpcjeJPKTest, TheEditorsWarehouseMayBeACustomsWarehouse) {
    erp::resetPickers();
    const Long mag = definicja("JPK_MAG", 604);
    test::UiScript s;
    s.in("PonEdycja").press("?PopupCheckMAG").menu("#2").pick("SCEL").check([](Window& w) {
        EXPECT_EQ(w.caption("?BUTTONMagazyn"), "Skład celny");
        EXPECT_EQ(w.text("?KodMagSklad"), "SCEL");
        EXPECT_EQ(w.from("?KodMagSklad"), std::vector<std::string>{"SCEL"});
    });
    s.press("?PrzeliczButton").press("?Cli_Zapisz");
    svc::pushAnswer(ButtonYes, 30468);
    EXPECT_EQ(nowa(mag, 2021, 3), response::Completed);
    const Long gid = ostatniPlik(604);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_ParamL1=1 AND PON_ParamL2=336 AND PON_GIDNumer=" +
                  std::to_string(gid)),
              1);
    ASSERT_EQ(erp::pickerCalls().size(), 1u);
    EXPECT_EQ(erp::pickerCalls()[0].picker, "SCLISTA");

    test::UiScript z;
    z.in("PonEdycja").check([](Window& w) {
        EXPECT_EQ(w.caption("?BUTTONMagazyn"), "Skład celny");
        EXPECT_EQ(w.text("?KodMagSklad"), "SCEL");
    });
    z.press("?Cli_Anuluj");
    otworz(gid);

    test::UiScript t;
    t.in("PonEdycja").type("?KodMagSklad", "KOMIS").check([](Window& w) {
        EXPECT_EQ(w.caption("?BUTTONMagazyn"), "Magazyn");
        EXPECT_EQ(w.text("?KodMagSklad"), "KOMIS");
    });
    t.press("?PrzeliczButton").press("?Cli_Zapisz");
    svc::pushAnswer(ButtonYes, 30468);
    EXPECT_EQ(nowa(mag, 2021, 3), response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_ParamL1=3 AND PON_ParamL2=208 AND PON_GIDNumer=" +
                  std::to_string(ostatniPlik(604))),
              1);
    EXPECT_EQ(erp::pickerCalls().size(), 1u);   // no list for a known code
}

// The VAT register views are a JPK_V7 file's; the options of a file that left "Bufor" are fixed.
TEST_F(OpcjeJPKTest, TheEditorsVatRegisterButtonsAndOptionsFollowKindAndStatus) {
    const Long v7 = dodajDeklaracje(3, 2021, 3, 1, 0, 0, 606);
    test::UiScript s;
    s.in("PonEdycja").check([](Window& w) {
        for (const char* c : {"?RejestryVAT:Button", "?UlgaZaZleDlugiFS:Button", "?UlgaZaZleDlugiFZ:Button"}) {
            EXPECT_FALSE(w.hidden(c)) << c;
            EXPECT_TRUE(w.enabled(c)) << c;
        }
    });
    s.press("?Cli_Anuluj");
    otworz(v7);

    const Long fa = dodajDeklaracje(definicja("JPK_FA", 603), 2021, 3, 1, 1, 0, 603);
    test::UiScript z;
    z.in("PonEdycja").check([](Window& w) {
        EXPECT_TRUE(w.hidden("?RejestryVAT:Button"));
        EXPECT_TRUE(w.hidden("?UlgaZaZleDlugiFS:Button"));
        EXPECT_FALSE(w.enabled("?sKryterium1"));
        EXPECT_FALSE(w.enabled("?PON:DataOd"));
    });
    z.press("?Cli_Anuluj");
    otworz(fa);
}

// The od and do columns of a JPK_VAT file follow its definition's period codes (1 year,
// 2 accounting period, 3 month); an accounting period from July to June holds March 2021.
TEST_F(OpcjeJPKTest, TheJpkListsPeriodOfAMonthlyFileFollowsItsDefinitionsCodes) {
    db::execParams("INSERT INTO HYK.Okresy (OOK_ID, OOK_Symbol, OOK_DataOd, OOK_DataDo) VALUES (1, '2020/21', ?, ?)",
                   {std::int64_t{dayNumber(2020, 7, 1)}, std::int64_t{dayNumber(2021, 6, 30)}});
    struct Case {
        Byte poczatek, koniec;
        Long od, d;
    };
    const Case cases[] = {{3, 3, dayNumber(2021, 3, 1), dayNumber(2021, 3, 31)},
                          {1, 1, dayNumber(2021, 3, 1), dayNumber(2021, 12, 31)},
                          {2, 2, dayNumber(2020, 7, 1), dayNumber(2021, 6, 30)}};
    // Each case a newer version of the definition, which the list then shows.
    Short wersja = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.poczatek));
        DefPodNag n = naglowek("JPK_VAT", ++wersja, 602);
        n.PoczatekOkresu = c.poczatek;
        n.KoniecOkresu = c.koniec;
        const Long dpn = dodajDefinicje(n, {silnik::test::pole(1, 1, 1, TypLiczba, "Pole", "1")});
        const Long gid = dodajDeklaracje(dpn, 2021, 3, 1, 0, 0, 602);
        db::execParams("UPDATE HYK.PodNag SET PON_Wersja=? WHERE PON_GIDNumer=?", {std::int64_t{wersja}, std::int64_t{gid}});
        test::UiScript s;
        s.in("PonListaJPK").type("?sSymbol", "JPK_VAT").check([&](Window& w) {
            ASSERT_EQ(w.list("?List")->rows(), 1u);
            EXPECT_EQ(w.cellText("?List", 1, 2), FORMAT(c.od, "@d17"));
            EXPECT_EQ(w.cellText("?List", 1, 3), FORMAT(c.d, "@d17"));
        });
        s.close();
        GLOBALREQUEST() = 0;
        PONLISTAJPK(0);
    }
}

// The JPK list's period columns stand under the heading "Okres", the group as wide as its two
// date columns for a file with dates of its own and shrunk to nothing for a monthly one; its
// export button says it writes the JPK file; the filter text has its prompt.
TEST_F(OpcjeJPKTest, TheJpkListsPeriodColumnsStandUnderOkresAndItsExportNamesTheFile) {
    definicja("JPK_FA", 603);
    Grupa_konfiguracji().JPKV7Miesieczny = 1;
    struct Uklad {
        int od;
        std::string grupa;
    };
    auto uklad = [](Window& w) {
        const auto f = w.listFormat(w.id("?List"));
        EXPECT_TRUE(f.has_value());
        if (!f) return Uklad{};
        EXPECT_EQ(f->columns.at(1).header, "od");
        EXPECT_EQ(f->columns.at(1).groupOpen, 1);
        EXPECT_EQ(f->columns.at(2).header, "do");
        return Uklad{f->columns.at(1).width, f->columns.at(2).groupClose};
    };
    Uklad miesieczny, zakres;
    std::string eksport, filtr;
    test::UiScript s;
    s.in("PonListaJPK").check([&](Window& w) {
        miesieczny = uklad(w);
        eksport = w.text("?ButtonExportToXML");
        filtr = w.text("?Filter:Prompt");
    });
    s.type("?sSymbol", "JPK_FA").check([&](Window& w) { zakres = uklad(w); });
    s.close();
    GLOBALREQUEST() = 0;
    PONLISTAJPK(0);
    reloadConfiguration();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(miesieczny.od, 0);
    EXPECT_EQ(miesieczny.grupa, "](0)|M~Okres~");
    EXPECT_EQ(zakres.od, 40);
    EXPECT_EQ(zakres.grupa, "](80)|M~Okres~");
    EXPECT_EQ(eksport, "Eksportuj JPK do pliku XML");
    EXPECT_EQ(filtr, "Filtr:");
}

// An export, a sending or a receipt leaves the list where it stands: the file selected before
// stays selected (the list was reloaded from its first row).
TEST_F(OpcjeJPKTest, TheJpkListKeepsTheSelectedFileAfterItsActions) {
    std::vector<Long> pliki;
    for (Long n = 1; n <= 3; ++n) {
        pliki.push_back(dodajDeklaracje(3, 2021, 3, n, 1, 0, 606));
        db::runSqlParams("UPDATE HYK.PodNag SET PON_Wersja=1 WHERE PON_GIDNumer=?", {std::int64_t{pliki.back()}});
    }
    Grupa_konfiguracji().JPKV7Miesieczny = 1;
    ExportOverride<void(std::string)> wysylka("JPKWysylkaMF", [](std::string) {});
    std::vector<Long> wybrane;
    auto zapamietaj = [&](Window& w) {
        const Long sel = w.selection("?List");
        const auto* l = w.list("?List");
        wybrane.push_back(sel >= 1 && std::size_t(sel) <= l->rows()
                              ? Long(valueInt(l->cell(std::size_t(sel), std::size_t(l->fieldIndex("GIDNumer")))))
                              : 0);
    };
    test::UiScript s;
    s.in("PonListaJPK")
        .select("?List", 3)
        .press("?ButtonExportToXML")
        .file("")   // the dialog cancelled
        .check(zapamietaj)
        .press("?ButtonSendToMF")
        .check(zapamietaj)
        .press("?ButtonGetUPO")   // never sent: the message, nothing fetched
        .check(zapamietaj)
        .close();
    GLOBALREQUEST() = 0;
    PONLISTAJPK(0);
    reloadConfiguration();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(wybrane, (std::vector<Long>{pliki[2], pliki[2], pliki[2]}));
}

}  // namespace
