#include "engine/vatlist/VatLista.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "engine/vatlist/ListaVatZD.h"
#include "engine/vatlist/VatListaFiltr.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/erp/editors.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/threads.h"
#include "host/svc/global_threads.h"
#include "host/svc/config.h"
#include "host/svc/history.h"
#include "host/ui/window_manager.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/services.h"
#include "host/svc/system_log.h"
#include "host/test/harness.h"
#include "host/test/hook_calls.h"
#include "host/test/ui_script.h"
#include "host/ui/export_queue.h"
#include "host/ui/export_view.h"
#include "host/ui/window.h"

namespace vatlist {

namespace {

using host::ui::Window;
using Teksty = std::vector<std::string>;
using Numery = std::vector<Long>;

// The shown texts of every row of ?List, columns joined by "|".
Teksty wiersze(Window& w) { return host::test::shownRows(w, "?List", 5); }

// The declaration ids of the rows of ?List, in order.
Numery numery(Window& w) {
    Numery r;
    auto* l = w.list("?List");
    if (!l) return r;
    const int pole = l->fieldIndex("PON:GIDNumer");
    for (size_t n = 1; n <= l->rows(); ++n) r.push_back(Long(host::valueInt(l->cell(n, size_t(pole)))));
    return r;
}

// The rows of the page whose mark icon is on.
Numery oznaczone(Window& w) {
    Numery r;
    auto* l = w.list("?List");
    for (size_t n = 1; l && n <= l->rows(); ++n)
        if (w.cellIcon("?List", Long(n), 1) == 2) r.push_back(Long(n));
    return r;
}

Numery zakres(Long od, Long doN) {
    Numery r;
    for (Long i = od; i <= doN; ++i) r.push_back(i);
    return r;
}

// Posting and the result posting as a module would register them: each call with the ids it got.
struct Ksiegowanie {
    std::vector<Numery> ksiegowania, argumenty, dekrety, usunieteDekrety;
    host::ExportOverride<vatlist::Ksiegowanie> ksieguj{
        vatlist::KsiegowanieNazwa, [this](host::Queue<host::erp::Zaznaczony>& q, Long typ, Long opcja) -> Long {
            Numery n;
            for (auto& z : q) n.push_back(host::gidFromText(z.Identyfikator).Numer);
            ksiegowania.push_back(n);
            argumenty.push_back({typ, opcja});
            return 0;
        }};
    host::ExportOverride<vatlist::DekretWynikowy> dekret{
        vatlist::DekretWynikowyNazwa,
        [this](std::string id) { dekrety.push_back({host::gidFromText(id).Numer}); }};
    host::ExportOverride<vatlist::DekretWynikowy> usunDekret{
        vatlist::KasujDekretWynikowyNazwa,
        [this](std::string id) { usunieteDekrety.push_back({host::gidFromText(id).Numer}); }};
};

// The procedure names of the 8090 messages shown, in order.
std::vector<std::string> niedostepne() {
    std::vector<std::string> r;
    for (auto& k : host::svc::shownMessages())
        if (k.number == vatlist::KomunikatBrakProcedury) r.push_back(k.texts.at(1));
    return r;
}

class VatListaTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        // The list opens on the declaration in the buffer (none here: from the first row).
        host::db::CLEAR<PodNag>();
        host::erp::resetEditors();
        // The list opens on the month before today, the one being filed.
        dzis(2026, 8, 15);
        host::GLOBALREQUEST() = 0;
        host::GLOBALRESPONSE() = 0;
        // The tool bar stands in for the ribbon, so the scripted user presses its buttons.
        host::G_DONTUSERIBBON = 1;
    }
    void TearDown() override {
        host::G_DONTUSERIBBON = 0;
        host::clearToday();
        SeededDbTest::TearDown();
    }
    static void dzis(int r, int m, int d) { host::setToday(host::dayNumber(r, m, d)); }

    static void deklaracja(Long numer, Short typPodatku, Short rok, Short miesiac, Byte status = 0, Short wersja = 21) {
        const Short gidTyp = typPodatku == 15 ? vatlist::typ::VAT7K : vatlist::typ::VAT7;
        host::db::execParams(
            "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
            "PON_Status, PON_Wersja) VALUES (?, 1, ?, ?, ?, ?, ?, ?)",
            {std::int64_t{gidTyp}, std::int64_t{numer}, std::int64_t{typPodatku}, std::int64_t{rok},
             std::int64_t{miesiac}, std::int64_t{status}, std::int64_t{wersja}});
    }
    // 25 monthly returns of May 2020 (ids 101 to 125), in the buffer; the list opens on them.
    static void dwadziesciaPiec() {
        for (Long n = 101; n <= 125; ++n) deklaracja(n, 1, 2020, 5);
        dzis(2020, 6, 20);
    }
};

// ---- what the list shows -------------------------------------------------------------------------

TEST_F(VatListaTest, OpensOnTodaysMonthAndFollowsTabKindAndPeriod) {
    host::test::UiScript s;
    s.in("Deklaracje").check([](Window& w) {
        // The control numbers the host and the extensions know the window by.
        EXPECT_EQ(w.id("?PromptDeklaracje"), 12);
        EXPECT_EQ(w.id("?List"), 22);
        EXPECT_EQ(w.id("?Filter:Prompt"), 23);
        EXPECT_EQ(w.id("?Delete"), 49);
        // July 2026 of the sample company: the return and its correction.
        EXPECT_EQ(wiersze(w), (Teksty{"VAT-7|2026.07|18.08.2026|Zaakceptowana|20", "VAT-7|2026.07|02.09.2026|Bufor|20"}));
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, 9002);
        EXPECT_TRUE(w.enabled("?EksportXML"));
        EXPECT_TRUE(w.enabled("?WyslijDoMF"));
        EXPECT_TRUE(w.enabled("?Change"));
        EXPECT_TRUE(w.enabled("?Delete"));
        EXPECT_TRUE(w.hidden("?Select"));
        EXPECT_TRUE(w.shown("?lMiesiac"));
        EXPECT_EQ(w.caption("?PromptListaZa"), "Miesiąc:");
    });
    // A buffered row can be neither exported nor sent.
    s.select("?List", 2).check([](Window& w) {
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, 9003);
        EXPECT_FALSE(w.enabled("?EksportXML"));
        EXPECT_FALSE(w.enabled("?WyslijDoMF"));
    });
    // Every kind of quarter 3: the monthly returns of July to September and the VAT-7K.
    s.select("?sTypDeklaracji", 4).check([](Window& w) {
        EXPECT_EQ(numery(w), (Numery{9002, 9003, 9004, 9005, 9006}));
        EXPECT_EQ(wiersze(w).back(), "VAT-7K|2026 III|22.10.2026|Anulowana|14");
        EXPECT_TRUE(w.shown("?lKwartal"));
        EXPECT_EQ(w.caption("?PromptListaZa"), "Kwartał:");
        EXPECT_FALSE(w.enabled("?PopupButton"));  // no new declaration of "every kind"
    });
    // Only the declarations that own a VAT-ZD attachment, with the year filter off.
    s.press("?lFiltrRok").press("?VATZDCheck").check([](Window& w) {
        EXPECT_FALSE(w.enabled("?lRok"));
        EXPECT_FALSE(w.enabled("?lFiltrMiesiac"));
        EXPECT_EQ(numery(w), Numery{9001});
    });
    s.press("?VATZDCheck").check([](Window& w) { EXPECT_EQ(numery(w).size(), 6u); });
    // The summaries: the monthly VAT-UE of July (form 5); "every period" allows no row action.
    s.press("?lFiltrRok").select("?CurrentTab", 2).check([](Window& w) {
        EXPECT_EQ(wiersze(w), Teksty{"VAT-UE|2026.07|14.08.2026|Zaakceptowana|5"});
        EXPECT_TRUE(w.hidden("?KsiegujButton"));
        EXPECT_TRUE(w.enabled("?Change"));
    });
    s.select("?sTypDeklaracjiUE", 3).check([](Window& w) {
        for (auto c : {"?Insert", "?Change", "?Delete", "?EksportXML", "?WyslijDoMF", "?PopupButton"})
            EXPECT_FALSE(w.enabled(c)) << c;
    });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    // Clearing the year filter cleared the month filter, and that is what the user keeps.
    EXPECT_EQ(host::GETCONFIGW(host::ui::ApplicationKey, "DeklLista", "lFiltrMiesiac"), "0");
}

// What the lists call by name besides the dispatcher is registered in the program as built, with
// the signature the lists call it with: the XML export and the sending (both lists), the VAT-ZD form
// and the VAT-7 (17) correction form (the older list).
TEST(VatListaWywolania, TheProceduresTheListsCallAreRegisteredWithTheirSignatures) {
    EXPECT_TRUE(host::exportHas<vatlist::EksportXml>(vatlist::EksportXmlNazwa));
    EXPECT_TRUE(host::exportHas<vatlist::Wysylanie>(vatlist::WysylanieNazwa));
    EXPECT_TRUE(host::exportHas<vatlist::FormularzVatZDSyg>(vatlist::FormularzVatZDNazwa));
    EXPECT_TRUE(host::exportHas<vatlist::KorektaVat7Syg>(vatlist::KorektaVat7Nazwa));
    EXPECT_TRUE(host::exportHas<void()>("VAT_7_NOWA_VAT7KOR"));
}

// The extensions and the host's context menus know the list's controls by these numbers; each
// window has its own, and every control keeps its place.
Teksty kontrolkiWKolejnosciNumerow(Window& w, Long ile) {
    Teksty r;
    for (Long n = 1; n <= ile; ++n) {
        auto* c = w.find(n);
        r.push_back(c ? c->label : "<" + std::to_string(n) + ">");
    }
    return r;
}

TEST_F(VatListaTest, EveryControlHasTheNumberTheExtensionsKnowItBy) {
    const Teksty pasek{"?TOOLBAR1", "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck",
                       "?GraphButton", "?GraphPopupCheck", "?SqlButton", "?ExportToExcel", "?DekretWynikowy",
                       "?HelpButton"};
    const Teksty filtrIAkcje{"?Filter:Prompt", "?FilterString", "?FilterIsWorking", "?FilterWizard", "?Cancel",
                             "?Select", "?GroupListaZa", "?PromptListaZa", "?lFiltrMiesiac", "?lKwartal",
                             "?lMiesiac", "?lFiltrRok", "?lRok", "?DeklaracjeGroup", "?VATUECheck",
                             "?VATUEKCheck", "?VATDCheck", "?VAT27Check", "?VAT27KCheck", "?sVAT27OpcjeGrupowania",
                             "?PROMPTVAT27Grupowanie", "?WyslijDoMF", "?PopupButton", "?PopupCheck", "?Insert",
                             "?Change", "?Delete"};
    auto polacz = [](std::initializer_list<Teksty> czesci) {
        Teksty r;
        for (auto& c : czesci) r.insert(r.end(), c.begin(), c.end());
        return r;
    };
    const Teksty nowsza = polacz({pasek,
                                  {"?PromptDeklaracje", "?EksportXML", "?KsiegujButton", "?CurrentTab", "?VAT7Tab",
                                   "?sTypDeklaracji", "?VATZDCheck", "?ButtonTest", "?VATUETab", "?sTypDeklaracjiUE",
                                   "?List"},
                                  filtrIAkcje});
    const Teksty starsza = polacz({pasek,
                                   {"?EksportXML", "?KsiegujButton", "?CurrentTab", "?VAT7Tab", "?ButtonTest",
                                    "?BrowseQueue", "?btnZDDel", "?btnZDChange", "?btnZDAdd", "?btnKorekta",
                                    "?btnZDKorekta", "?SplitRegion", "?VATUETab", "?sTypDeklaracjiUE", "?List"},
                                   filtrIAkcje,
                                   {"?grpInformacje", "?sTypDeklaracji", "?VATZDCheck", "?PromptDeklaracje",
                                    "?bInformacje", "?sVZDRodzaj", "?sPokazZDPowiazane"}});
    ASSERT_EQ(nowsza.size(), 49u);
    ASSERT_EQ(starsza.size(), 60u);
    for (bool stara : {false, true}) {
        SCOPED_TRACE(stara ? "older list" : "newer list");
        const Teksty& oczekiwane = stara ? starsza : nowsza;
        host::test::UiScript s;
        s.in("Deklaracje").check([&](Window& w) {
            EXPECT_EQ(kontrolkiWKolejnosciNumerow(w, Long(oczekiwane.size())), oczekiwane);
        });
        s.close();
        if (stara) VAT7LISTA_NOWA_VAT7KOR();
        else VAT7LISTA();
        EXPECT_EQ(s.pending(), 0u);
    }
}

TEST_F(VatListaTest, AnEmptyPeriodDisablesTheRowActionsAndClearsTheBuffer) {
    dzis(2021, 1, 15);
    host::db::buf<PodNag>().GIDNumer = 77;
    host::test::UiScript s;
    s.in("Deklaracje").check([](Window& w) {
        EXPECT_TRUE(wiersze(w).empty());
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, 0);
        EXPECT_EQ(w.selection("?List"), 0);
        for (auto c : {"?Change", "?Delete", "?KsiegujButton", "?Select", "?EksportXML"}) EXPECT_FALSE(w.enabled(c)) << c;
        EXPECT_TRUE(w.enabled("?Insert"));
        EXPECT_TRUE(w.enabled("?PopupButton"));
    });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
}

// A stored value that the list's row cannot hold (the host database fails the fetch with 22008)
// leaves that row out and says so in the system log; the other rows are shown.
TEST_F(VatListaTest, ARowThatCannotBeReadIsSkippedAndLogged) {
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                      "PON_Miesiac, PON_Wersja) VALUES (2768, 1, 9100, 1, 2026, 7, 'xx')");
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                      "PON_Miesiac, PON_Status) VALUES (2768, 1, 9101, 1, 2026, 7, 300)");
    host::test::UiScript s;
    s.in("Deklaracje").check([](Window& w) { EXPECT_EQ(numery(w), (Numery{9002, 9003})); });
    s.close();
    VAT7LISTA();
    auto linie = host::svc::linesOfKind(host::OGE().SystemLog().root(), 3);
    ASSERT_GE(linie.size(), 2u);
    EXPECT_NE(linie[0].find("22008"), std::string::npos);
    EXPECT_NE(linie[0].find("PON_Wersja"), std::string::npos);
    EXPECT_NE(linie[1].find("PON_Status"), std::string::npos);
    EXPECT_NE(linie[1].find("300"), std::string::npos);
}

TEST_F(VatListaTest, TheSpreadsheetExportTakesEveryRowOfTheView) {
    dwadziesciaPiec();
    const auto plik = std::filesystem::temp_directory_path() / ("lista_" + std::to_string(::getpid()) + ".xlsx");
    std::filesystem::remove(plik);
    host::test::UiScript s;
    s.in("Deklaracje").press("?ExportToExcel").file(plik.string()).close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    // The sheet is written into the workbook the user named.
    EXPECT_TRUE(std::filesystem::is_regular_file(plik));
    EXPECT_EQ(host::lastQueueExport().rows, 25);
    EXPECT_EQ(host::lastQueueExport().path, plik.string());
    std::filesystem::remove(plik);
    const auto& a = host::lastExport();
    EXPECT_EQ(a.title, "Lista deklaracji");
    ASSERT_EQ(a.columns.size(), 5u);
    EXPECT_EQ(a.columns[2].first, "Data obliczenia");
    ASSERT_EQ(a.lines.size(), 25u);
    EXPECT_EQ(a.lines[0].pola, (std::vector<std::string>{"VAT-7", "2020.05", "", "Bufor", "20"}));
}

// A column the user added to the list goes to the spreadsheet after the list's own five, with its
// header and each row's value.
TEST_F(VatListaTest, TheSpreadsheetExportCarriesTheUsersColumns) {
    dwadziesciaPiec();
    host::db::execRaw("insert into HYK.KolumnyListy (KOL_ID, KOL_ProcId, KOL_Kontekst, KOL_ListaNr, KOL_Lp, KOL_Nazwa, "
                      "KOL_Naglowek, KOL_Wyrazenie, KOL_Szerokosc) values (1, 8629, 1, 273, 1, 'VT_Numer', 'Numer', "
                      "'A.PON_GIDNumer', 60)");
    host::test::UiScript s;
    s.in("Deklaracje").press("?ExportToExcel").file("").close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    const auto& a = host::lastExport();
    ASSERT_EQ(a.columns.size(), 6u);
    EXPECT_EQ(a.columns[5].first, "Numer");
    ASSERT_EQ(a.lines.size(), 25u);
    EXPECT_EQ(a.lines[0].pola, (std::vector<std::string>{"VAT-7", "2020.05", "", "Bufor", "20", "101"}));
}

// The important-objects procedure starts beside the list and finds its parameters registered.
TEST_F(VatListaTest, StartsTheImportantObjectsBesideTheList) {
    std::atomic<int> uruchomione{0}, zRekordem{0};
    host::ExportOverride<void()> istotne(vatlist::IstotneObiektyNazwa, [&] {
        ++uruchomione;
        if (host::OGLOBALTHREADS().peek("IstotneObiekty", Long(host::THREAD()))) ++zRekordem;
    });
    host::test::UiScript s;
    s.in("Deklaracje").close();
    VAT7LISTA();
    host::waitForStartedThreads();
    EXPECT_EQ(uruchomione, 1);
    EXPECT_EQ(zRekordem, 1) << "the record is there when the procedure starts";
    ASSERT_EQ(host::OGLOBALTHREADS().FindRecord("IstotneObiekty", "VAT7Lista"), 0);
    EXPECT_EQ(host::GLOBALTHREADS().kind, 5);
    EXPECT_EQ(host::GLOBALTHREADS().objectText, "2768:-2:0:Deklaracje:R_Deklaracje.ico");
    EXPECT_EQ(host::GLOBALTHREADS().callerThread, Long(host::THREAD()));
}

// With the host's own service the list heads the operator's recent objects, and its record is gone.
TEST_F(VatListaTest, TheListHeadsTheOperatorsRecentObjects) {
    host::clearRecentObjects();
    host::test::UiScript s;
    s.in("Deklaracje").close();
    VAT7LISTA();
    host::waitForStartedThreads();
    const auto ostatnie = host::OSTATNIEOBIEKTY(host::Grupa_konfiguracji().OperatorNumer);
    ASSERT_FALSE(ostatnie.empty());
    EXPECT_EQ(ostatnie.front(), "2768:-2:0:Deklaracje:R_Deklaracje.ico");
    EXPECT_NE(host::OGLOBALTHREADS().FindRecord("IstotneObiekty", "VAT7Lista"), 0);
    host::clearRecentObjects();
}

// ---- paging and marking --------------------------------------------------------------------------

TEST_F(VatListaTest, PagesForwardAndBackOverMoreRowsThanAPage) {
    dwadziesciaPiec();
    host::test::UiScript s;
    s.in("Deklaracje").check([](Window& w) {
        EXPECT_EQ(numery(w), zakres(101, 110));
        EXPECT_EQ(w.selection("?List"), 1);
    });
    s.key("?List", "PgDn").check([](Window& w) {
        EXPECT_EQ(numery(w), zakres(111, 120));
        EXPECT_EQ(w.selection("?List"), 1);
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, 111);
    });
    // Only five rows remain: the selection moves by the five that did not come.
    s.key("?List", "PgDn").check([](Window& w) {
        EXPECT_EQ(numery(w), zakres(116, 125));
        EXPECT_EQ(w.selection("?List"), 6);
    });
    s.key("?List", "PgUp").check([](Window& w) { EXPECT_EQ(numery(w), zakres(106, 115)); });
    s.key("?List", "Home").check([](Window& w) {
        EXPECT_EQ(numery(w), zakres(101, 110));
        EXPECT_EQ(w.selection("?List"), 1);
    });
    s.key("?List", "End").check([](Window& w) {
        EXPECT_EQ(numery(w), zakres(116, 125));
        EXPECT_EQ(w.selection("?List"), 10);
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, 125);
    });
    // One row beyond the top of the page scrolls by one row.
    s.key("?List", "Home").key("?List", "Down").select("?List", 10).key("?List", "Down").check([](Window& w) {
        EXPECT_EQ(numery(w), zakres(102, 111));
        EXPECT_EQ(w.selection("?List"), 10);
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, 111);
    });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
}

TEST_F(VatListaTest, MarksRowsWithSpaceShiftAndCtrlShiftRanges) {
    dwadziesciaPiec();
    host::test::UiScript s;
    s.in("Deklaracje");
    s.key("?List", "Space").check([](Window& w) { EXPECT_EQ(oznaczone(w), Numery{1}); });
    s.key("?List", "Space").check([](Window& w) { EXPECT_TRUE(oznaczone(w).empty()); });
    // Shift+Down from the row marked last: exactly that range, every other mark dropped.
    s.select("?List", 6).key("?List", "Space").select("?List", 2).key("?List", "Space");
    s.check([](Window& w) { EXPECT_EQ(oznaczone(w), (Numery{2, 6})); });
    s.key("?List", "Shift+Down").key("?List", "Shift+Down").check([](Window& w) {
        EXPECT_EQ(oznaczone(w), (Numery{2, 3, 4}));
        EXPECT_EQ(w.selection("?List"), 4);
    });
    // Ctrl+Shift+Down adds its range to the marks there are.
    s.select("?List", 8).key("?List", "Space").key("?List", "Ctrl+Shift+Down").check([](Window& w) {
        EXPECT_EQ(oznaczone(w), (Numery{2, 3, 4, 8, 9}));
    });
    // Marks live apart from the page: they come back after paging away and back.
    s.key("?List", "PgDn").check([](Window& w) { EXPECT_TRUE(oznaczone(w).empty()); });
    s.key("?List", "Home").check([](Window& w) { EXPECT_EQ(oznaczone(w), (Numery{2, 3, 4, 8, 9})); });
    // The whole view, not only the page; then inverted.
    s.key("?List", "Ctrl+R").check([](Window& w) {
        EXPECT_EQ(oznaczone(w), (Numery{1, 5, 6, 7, 10}));
    });
    s.key("?List", "Ctrl+A").key("?List", "End").check([](Window& w) { EXPECT_EQ(oznaczone(w), zakres(1, 10)); });
    // A period entered again rebuilds the list: the marks go.
    s.type("?lMiesiac", "5").check([](Window& w) {
        EXPECT_EQ(numery(w), zakres(101, 110));
        EXPECT_TRUE(oznaczone(w).empty());
    });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
}

// A range runs from the anchor the user last set to the row clicked or reached, whatever row
// numbers the list held before: a plain click moves the anchor, and so does a rebuilt list.
TEST_F(VatListaTest, ARangeRunsFromTheLastAnchorToTheRowReached) {
    dwadziesciaPiec();
    host::test::UiScript s;
    s.in("Deklaracje").select("?List", 2).key("?List", "Space");
    s.command("click ?List 8").command("click ?List 5 1 icon shift").check([](Window& w) {
        EXPECT_EQ(oznaczone(w), (Numery{5, 6, 7, 8}));
    });
    s.command("click ?List 3 1 icon shift").check([](Window& w) { EXPECT_EQ(oznaczone(w), (Numery{3, 4, 5, 6, 7, 8})); });
    // Ctrl+Shift on an icon adds the range from the row selected before; that row stays the anchor.
    s.command("click ?List 2").command("click ?List 6 1 icon ctrl shift").check([](Window& w) {
        EXPECT_EQ(oznaczone(w), (Numery{2, 3, 4, 5, 6, 7, 8}));
    });
    s.command("click ?List 4 1 icon shift").check([](Window& w) { EXPECT_EQ(oznaczone(w), (Numery{2, 3, 4})); });
    // The period entered again rebuilds the list on its first row, which is the anchor now.
    s.select("?List", 8).key("?List", "Space").type("?lMiesiac", "5").key("?List", "Shift+Down").check([](Window& w) {
        EXPECT_EQ(w.selection("?List"), 2);
        EXPECT_EQ(oznaczone(w), (Numery{1, 2}));
    });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
}

// Posting takes the marked declarations in the order of marking, or the current one alone; a
// completed posting rebuilds the list without marks.
TEST_F(VatListaTest, PostingTakesTheMarksOrTheCurrentRowAlone) {
    dwadziesciaPiec();
    Ksiegowanie k;
    host::test::UiScript s;
    s.in("Deklaracje").select("?List", 3).press("?KsiegujButton");
    s.key("?List", "Ctrl+A").check([](Window& w) { EXPECT_EQ(oznaczone(w), zakres(1, 10)); });
    s.press("?KsiegujButton").check([](Window& w) { EXPECT_TRUE(oznaczone(w).empty()); });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    ASSERT_EQ(k.ksiegowania.size(), 2u);
    EXPECT_EQ(k.ksiegowania[0], Numery{103});
    EXPECT_EQ(k.ksiegowania[1], zakres(101, 125));
    EXPECT_EQ(k.argumenty[1], (Numery{vatlist::TypObiektuDeklaracji, 0}));
}

// Without a posting module only the host's stand-ins answer posting and the result posting: each
// of "Księguj", "Dekret wynikowy" and "Usuń dekret" says the function is not available, naming the
// procedure, and calls nothing; once a module registers them the same buttons just call them.
TEST_F(VatListaTest, PostingWithoutAPostingModuleSaysItIsNotAvailable) {
    dwadziesciaPiec();
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Zaksiegowano = 1 WHERE PON_GIDNumer = 101");
    auto skrypt = [](host::test::UiScript& s) {
        s.in("Deklaracje").select("?List", 1).press("?KsiegujButton").press("?DekretWynikowy");
        s.command("click ?List 1 2 right").menu("Usuń dekret");
        s.close();
    };
    {
        host::test::UiScript s;
        skrypt(s);
        VAT7LISTA();
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(niedostepne(), (std::vector<std::string>{"KSIEGUJLISTETRANSAKCJI", "DEKRETWYNIKOWY",
                                                            "KASUJDEKRETWYNIKOWY"}));
        EXPECT_TRUE(host::erp::editorCalls().empty());
    }
    host::svc::clearShownMessages();
    Ksiegowanie k;
    host::test::UiScript s;
    skrypt(s);
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_TRUE(niedostepne().empty());
    EXPECT_EQ(k.ksiegowania, std::vector<Numery>{Numery{101}});
    EXPECT_EQ(k.dekrety, std::vector<Numery>{Numery{101}});
    EXPECT_EQ(k.usunieteDekrety, std::vector<Numery>{Numery{101}});
}

// The list's row menu as the user gets it: its own items with their icons and shortcuts, enabled
// by the row (a posted row may lose its result posting, a list opened to choose may choose), and
// every item disabled while the list is empty.
TEST_F(VatListaTest, TheRowMenuOffersItsItemsWithTheirIconsAndStates) {
    using ZapisMenu = host::test::MenuRecordingScript;
    // Each own item as "name|text|icon|on" (or "off").
    auto pozycje = [](const host::ui::Menu& m) {
        Teksty r;
        for (const char* n : {"Wybierz", "Usuń dekret", "Zaznacz", "Zaznacz wszystkie", "Odwróć wszystkie"}) {
            const auto* p = m.byName(n);
            r.push_back(p ? p->name + "|" + p->text + "|" + p->icon + "|" + (p->enabled ? "on" : "off")
                          : std::string(n) + ": none");
        }
        return r;
    };
    auto oczekiwane = [](bool wybierz, bool dekret, bool wiersze) {
        auto on = [](bool b) { return std::string(b ? "on" : "off"); };
        return Teksty{"Wybierz|Wybierz||" + on(wybierz), "Usuń dekret|Usuń dekret||" + on(dekret),
                      "Zaznacz|Zaznacz\tSpacja|~zaz16.ico|" + on(wiersze),
                      "Zaznacz wszystkie|Zaznacz wszystkie\tCtrl+A|~zazw16.ico|" + on(wiersze),
                      "Odwróć wszystkie|Odwróć wszystkie\tCtrl+R|~zazo16.ico|" + on(wiersze)};
    };
    dwadziesciaPiec();
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Zaksiegowano = 1 WHERE PON_GIDNumer = 101");
    for (Long zadanie : {Long(0), Long(host::request::Select)}) {
        SCOPED_TRACE("request " + std::to_string(zadanie));
        host::GLOBALREQUEST() = zadanie;
        ZapisMenu s;
        s.in("Deklaracje").command("click ?List 1 2 right").menu("");
        s.command("click ?List 2 2 right").menu("");
        // A month without declarations: the empty list's menu.
        s.type("?lMiesiac", "6").command("click ?List 1 2 right").menu("");
        s.close();
        VAT7LISTA();
        EXPECT_EQ(s.pending(), 0u);
        ASSERT_EQ(s.menu.size(), 3u);
        const bool wybor = zadanie == host::request::Select;
        EXPECT_EQ(pozycje(s.menu[0]), oczekiwane(wybor, true, true));
        EXPECT_EQ(pozycje(s.menu[1]), oczekiwane(wybor, false, true));
        EXPECT_EQ(pozycje(s.menu[2]), oczekiwane(false, false, false));
    }
}

// ---- row actions through the dispatcher ---------------------------------------------------------

struct WywolanieFormularza {
    std::string procedura;
    Short rok = 0, okres = 0;
    Long zadanie = 0;
    Short gidTyp = 0;
};

class NowaDeklaracjaListy : public VatListaTest,
                            public ::testing::WithParamInterface<std::tuple<int, int, int, int, const char*, const char*,
                                                                            int, int>> {};

// The new-declaration menu hands the type and version to the dispatcher, which proposes the
// period: the month before today, or its quarter.
TEST_P(NowaDeklaracjaListy, ReachesTheDispatcherWithTheProposedPeriod) {
    auto [r, m, d, typ, pozycja, procedura, rok, okres] = GetParam();
    dzis(r, m, d);
    std::vector<WywolanieFormularza> wywolania;
    host::ExportOverride<vatlist::FormularzOkresowy> formularz(procedura, [&](Short& rk, Short& ok) -> Short {
        wywolania.push_back({procedura, rk, ok, host::GLOBALREQUEST(), host::db::buf<PodNag>().GIDTyp});
        return 0;
    });
    host::test::UiScript s;
    s.in("Deklaracje").select("?sTypDeklaracji", typ).command(std::string("menu ") + pozycja);
    s.check([](Window& w) { EXPECT_EQ(w.focus(), w.id("?List")); });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania[0].rok, rok);
    EXPECT_EQ(wywolania[0].okres, okres);
    EXPECT_EQ(wywolania[0].zadanie, host::request::Insert);
    EXPECT_EQ(wywolania[0].gidTyp, typ == 1 ? vatlist::typ::VAT7 : vatlist::typ::VAT7K);
}

INSTANTIATE_TEST_SUITE_P(
    Okresy, NowaDeklaracjaListy,
    ::testing::Values(std::make_tuple(2021, 1, 15, 1, "VAT720", "VAT_7_20", 2020, 12),
                      std::make_tuple(2021, 1, 15, 2, "VAT7K14", "VAT_7K_14", 2020, 4),
                      std::make_tuple(2021, 4, 10, 2, "VAT7K14", "VAT_7K_14", 2021, 1)));

TEST_F(VatListaTest, ANewDeclarationLeftUnsavedLeavesTheListAsItWas) {
    dzis(2021, 1, 15);
    host::test::UiScript s;
    s.in("Deklaracje").command("menu VAT720");
    s.in("Deklaracja VAT-7 (20)").close();
    s.in("Deklaracje").check([](Window& w) { EXPECT_TRUE(wiersze(w).empty()); });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    // Closed untouched, the new declaration goes without the save question.
    for (auto& k : host::svc::shownMessages()) {
        EXPECT_NE(k.number, vatlist::KomunikatBrakProcedury) << k.text;
        EXPECT_NE(k.number, 1213) << k.text;
    }
}

// Opened to choose (request 4) the list offers ?Select: a double click chooses the row, which
// stays in the buffer with response 1; ?Cancel answers 2.
TEST_F(VatListaTest, ChoosingARowForAnotherWindow) {
    for (bool wybierz : {true, false}) {
        host::db::CLEAR<PodNag>();
        host::GLOBALREQUEST() = host::request::Select;
        host::test::UiScript s;
        s.in("Deklaracje").check([](Window& w) { EXPECT_TRUE(w.enabled("?Select")); });
        s.select("?List", 2);
        if (wybierz) s.key("?List", "MouseLeft2");
        else s.press("?Cancel");
        VAT7LISTA();
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(host::GLOBALRESPONSE(), wybierz ? host::response::Completed : host::response::Cancelled);
        if (wybierz) {
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, 9003);
        }
    }
}

// Opened to choose (request 4, or 103 for several), the list keeps ?Select usable through a period
// without declarations and back, and a double click chooses the row.
TEST_F(VatListaTest, AChoosingListKeepsItsSelectButtonThroughAnEmptyPeriod) {
    for (Long zadanie : {Long(host::request::Select), Long(host::request::SelectMany)}) {
        SCOPED_TRACE("request " + std::to_string(zadanie));
        host::db::CLEAR<PodNag>();
        host::GLOBALREQUEST() = zadanie;
        auto wyborDostepny = [](bool jest) { return [jest](Window& w) { EXPECT_EQ(w.enabled("?Select"), jest); }; };
        host::test::UiScript s;
        s.in("Deklaracje").check(wyborDostepny(true));
        s.type("?lRok", "2021").check(wyborDostepny(false));
        s.type("?lRok", "2026").check(wyborDostepny(true));
        s.select("?List", 2).key("?List", "MouseLeft2");
        VAT7LISTA();
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, 9003);
    }
}

// Opened to view (request 6), every row action asks the dispatcher for a view.
TEST_F(VatListaTest, AViewOnlyListHandsRequestSixToTheDispatcher) {
    std::vector<Long> zadania;
    host::ExportOverride<void()> dyspozytor("VAT_7", [&] { zadania.push_back(host::GLOBALREQUEST()); });
    host::GLOBALREQUEST() = host::request::View;
    host::test::UiScript s;
    s.in("Deklaracje").press("?Insert").press("?Change").press("?Delete").close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(zadania, (std::vector<Long>{6, 6, 6}));
}

// Export and sending of a VAT-27 of internal version 2 need the grouped forms.
TEST_F(VatListaTest, AnUngroupedVat27OfVersionTwoIsNeitherExportedNorSent) {
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                      "PON_Miesiac, PON_Wersja, PON_Status) VALUES (7697, 1, 9200, 26, 2026, 7, 2, 1), "
                      "(7697, 1, 9201, 26, 2026, 7, 3, 1)");
    host::Grupa_konfiguracji().VAT27Grupowana = 0;
    std::vector<Long> eksport, wysylka;
    host::ExportOverride<vatlist::EksportXml> e(vatlist::EksportXmlNazwa, [&](Long n, Byte tryb, Long* rozmiar, host::SystemLogClass* log) -> std::string {
        EXPECT_EQ(tryb, 0);
        EXPECT_EQ(rozmiar, nullptr);
        EXPECT_EQ(log, nullptr);
        eksport.push_back(n);
        return "OK";
    });
    host::ExportOverride<vatlist::Wysylanie> w(vatlist::WysylanieNazwa, [&](Long n) {
        EXPECT_EQ(host::GLOBALREQUEST(), host::request::Select);
        host::GLOBALRESPONSE() = host::response::Completed;
        wysylka.push_back(n);
    });
    host::test::UiScript s;
    s.in("Deklaracje").select("?CurrentTab", 2).select("?sVAT27OpcjeGrupowania", 3).check([](Window& w) {
        EXPECT_EQ(numery(w), (Numery{9007, 9200, 9201}));
    });
    s.select("?List", 2).press("?EksportXML").press("?WyslijDoMF");
    s.select("?List", 3).press("?EksportXML").press("?WyslijDoMF").check([](Window&) {
        EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);  // whatever the sending answered
    });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(eksport, Numery{9201});
    EXPECT_EQ(wysylka, Numery{9201});
    size_t odmowy = 0;
    for (auto& k : host::svc::shownMessages()) odmowy += k.number == 8089;
    EXPECT_EQ(odmowy, 2u);
}

class UsuwanieZListy : public VatListaTest {
protected:
    host::ExportOverride<vatlist::KasujPlatnosci> platnosci{vatlist::KasujPlatnosciNazwa,
                                                            [](std::string) -> Short { return 1; }};
    static bool istnieje(Long numer) {
        return host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = ?",
                                               {std::int64_t{numer}})) == 1;
    }
};

TEST_F(UsuwanieZListy, ADeletedDeclarationLeavesTheListAndItsMarks) {
    dwadziesciaPiec();
    host::svc::pushAnswer(host::ButtonCancel, 932);
    host::svc::pushAnswer(host::ButtonOk, 932);
    host::test::UiScript s;
    s.in("Deklaracje").select("?List", 2).key("?List", "Space").select("?List", 3).key("?List", "Space");
    // Cancelled: row and mark stay.
    s.select("?List", 2).press("?Delete").check([](Window& w) {
        EXPECT_EQ(numery(w), zakres(101, 110));
        EXPECT_EQ(oznaczone(w), (Numery{2, 3}));
    });
    // Completed: the list is read again without the row, the page filled from below.
    s.press("?Delete").check([](Window& w) {
        EXPECT_EQ(numery(w), (Numery{101, 103, 104, 105, 106, 107, 108, 109, 110, 111}));
        EXPECT_EQ(oznaczone(w), Numery{2});  // 103 keeps its mark
        EXPECT_EQ(w.selection("?List"), 2);
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, 103);
    });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_FALSE(istnieje(102));
    EXPECT_TRUE(istnieje(103));
}

// ---- what outside text can do to the list's SQL ------------------------------------------------

TEST_F(VatListaTest, QuickSearchTextIsALiteralPattern) {
    host::test::UiScript s;
    s.in("Deklaracje").press("?lFiltrRok");
    s.type("?FilterString", "9").check([](Window& w) { EXPECT_EQ(numery(w), Numery{9005}); });
    for (const char* t : {"%", "_", "'; DELETE FROM PodNag --"})
        s.type("?FilterString", t).check([t](Window& w) { EXPECT_TRUE(numery(w).empty()) << t; });
    s.type("?FilterString", "").check([](Window& w) { EXPECT_EQ(numery(w).size(), 5u); });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodNag")), 8);
}

TEST_F(VatListaTest, AColumnHeaderOrdersTheListByItsDeclarationColumns) {
    host::test::UiScript s;
    s.in("Deklaracje").press("?lFiltrRok");
    s.command("header ?List 4").check([](Window& w) {  // "Status": 0, 1, 2, 3
        EXPECT_EQ(numery(w), (Numery{9003, 9004, 9002, 9001, 9005}));
    });
    s.command("header ?List 4").check([](Window& w) {  // again: descending
        EXPECT_EQ(numery(w), (Numery{9005, 9001, 9002, 9003, 9004}));
    });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
}

// A column that sorts by several fields descends on each when clicked again: the period column
// shows the latest period first, month by month, not the years reversed and their months not.
TEST_F(VatListaTest, APeriodColumnClickedAgainDescendsByYearAndMonth) {
    deklaracja(301, 1, 2020, 1);
    deklaracja(302, 1, 2020, 7);
    deklaracja(303, 1, 2021, 3);
    auto moje = [](Window& w) {
        Numery r;
        for (Long n : numery(w))
            if (n >= 301 && n <= 303) r.push_back(n);
        return r;
    };
    host::test::UiScript s;
    s.in("Deklaracje").press("?lFiltrRok");
    s.command("header ?List 2").check([&](Window& w) { EXPECT_EQ(moje(w), (Numery{301, 302, 303})); });
    s.command("header ?List 2").check([&](Window& w) { EXPECT_EQ(moje(w), (Numery{303, 302, 301})); });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(vatlist::MalejacoCalaKolumna("-PON:Rok, PON:Miesiac"), "-PON:Rok,-PON:Miesiac");
    EXPECT_EQ(vatlist::MalejacoCalaKolumna("PON:Rok,PON:Miesiac"), "PON:Rok,PON:Miesiac");
}

// The summaries of every period allow no new declaration; another period, or the VAT-7 tab,
// allows it again.
TEST_F(VatListaTest, NewDeclarationComesBackAfterTheSummariesOfEveryPeriod) {
    host::test::UiScript s;
    s.in("Deklaracje").select("?CurrentTab", 2).select("?sTypDeklaracjiUE", 3).check([](Window& w) {
        EXPECT_FALSE(w.enabled("?Insert"));
    });
    s.select("?sTypDeklaracjiUE", 1).check([](Window& w) { EXPECT_TRUE(w.enabled("?Insert")); });
    s.select("?sTypDeklaracjiUE", 3).select("?CurrentTab", 1).check([](Window& w) {
        EXPECT_TRUE(w.enabled("?Insert"));
    });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
}

// ---- the older list ---------------------------------------------------------------------------

class StarszaListaTest : public VatListaTest {
protected:
    void SetUp() override {
        VatListaTest::SetUp();
        dzis(2026, 7, 20);
    }
    static Teksty wierszeZD(Window& w) { return host::test::shownRows(w, "?BrowseQueue", 6); }
};

TEST_F(StarszaListaTest, ShowsTheVatZdSubListAndReadsItAgainAfterTheForm) {
    struct Wywolanie {
        Long zadanie;
        Short rok, miesiac;
        Long gidNumer;
    };
    std::vector<Wywolanie> formularze;
    int numer = 9300;
    host::ExportOverride<vatlist::FormularzVatZDSyg> vatzd(vatlist::FormularzVatZDNazwa, [&](Short& r, Short& m) {
        formularze.push_back({host::GLOBALREQUEST(), r, m, host::db::buf<PodNag>().GIDNumer});
        if (host::GLOBALREQUEST() == host::request::Insert) {
            host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                                 "PON_Miesiac, PON_Wersja) VALUES (7714, 1, ?, 23, ?, ?, 2)",
                                 {std::int64_t{++numer}, std::int64_t{r}, std::int64_t{m}});
            // The first new one is saved; the second window is left without saving.
            host::GLOBALRESPONSE() = numer == 9301 ? host::response::Completed : host::response::Cancelled;
        }
    });
    std::vector<std::pair<Short, Short>> korekty;
    std::vector<Long> korektyId;
    host::ExportOverride<vatlist::KorektaVat7Syg> korekta(vatlist::KorektaVat7Nazwa, [&](Short& r, Short& m, Long id) -> Short {
        korekty.emplace_back(r, m);
        korektyId.push_back(id);
        return 0;
    });
    std::vector<Long> dyspozycje;
    host::ExportOverride<void()> dyspozytor("VAT_7_NOWA_VAT7KOR", [&] { dyspozycje.push_back(host::GLOBALREQUEST()); });

    host::test::UiScript s;
    s.in("Deklaracje").check([](Window& w) {
        EXPECT_EQ(w.name(), "VAT7Lista_Nowa_VAT7Kor");
        EXPECT_EQ(w.id("?BrowseQueue"), 17);
        EXPECT_EQ(w.id("?List"), 26);
        EXPECT_EQ(w.id("?Filter:Prompt"), 27);
        EXPECT_EQ(w.id("?Delete"), 53);
        EXPECT_EQ(w.id("?sPokazZDPowiazane"), 60);
        // The declarations of June; the older list names no version beyond form 17.
        EXPECT_EQ(wiersze(w), Teksty{"VAT-7|2026.06|20.07.2026|Zatwierdzona|"});
        EXPECT_TRUE(w.hidden("?BrowseQueue"));  // until the VAT-ZD box is ticked
        EXPECT_EQ(w.text("?sVZDRodzaj"), "Wg deklaracji");
        EXPECT_EQ(w.text("?sPokazZDPowiazane"), "Wszystkie");
    });
    s.press("?VATZDCheck").check([](Window& w) {
        EXPECT_TRUE(w.shown("?BrowseQueue"));
        EXPECT_TRUE(w.shown("?List"));
        EXPECT_TRUE(w.enabled("?sPokazZDPowiazane"));
        EXPECT_EQ(wierszeZD(w), Teksty{"VAT-ZD||2026.06|2|20.07.2026|Zatwierdzona"});
    });
    s.select("?sPokazZDPowiazane", 2).check([](Window& w) { EXPECT_TRUE(wierszeZD(w).empty()); });
    s.select("?sPokazZDPowiazane", 3);
    s.press("?btnZDAdd").check([](Window& w) { EXPECT_EQ(wierszeZD(w).size(), 2u); });
    s.press("?btnZDAdd").check([](Window& w) { EXPECT_EQ(wierszeZD(w).size(), 2u); });  // not read again
    s.select("?BrowseQueue", 1).press("?btnZDChange");
    s.press("?btnKorekta").press("?Change");
    // Its menu offers the editions it was built for.
    s.command("menu VAT717");
    // Without the declarations' part the sub-list takes the whole area.
    s.press("?bInformacje").check([](Window& w) {
        EXPECT_TRUE(w.hidden("?List"));
        EXPECT_TRUE(w.shown("?BrowseQueue"));
        EXPECT_FALSE(w.enabled("?VATZDCheck"));
        EXPECT_EQ(wierszeZD(w).size(), 3u);
    });
    // The summaries have their list whatever the VAT-7 tab shows; back on the VAT-7 tab the
    // sub-list has the area again.
    s.select("?CurrentTab", 2).check([](Window& w) {
        EXPECT_TRUE(w.shown("?List"));
        EXPECT_FALSE(w.shown("?BrowseQueue"));
    });
    s.select("?CurrentTab", 1).check([](Window& w) {
        EXPECT_TRUE(w.hidden("?List"));
        EXPECT_TRUE(w.shown("?BrowseQueue"));
    });
    s.close();
    VAT7LISTA_NOWA_VAT7KOR();
    EXPECT_EQ(s.pending(), 0u);

    ASSERT_EQ(formularze.size(), 3u);
    EXPECT_EQ(formularze[0].zadanie, host::request::Insert);
    EXPECT_EQ(formularze[0].rok, 2026);
    EXPECT_EQ(formularze[0].miesiac, 6);
    EXPECT_EQ(formularze[2].zadanie, host::request::Change);
    EXPECT_EQ(formularze[2].gidNumer, 9008);
    EXPECT_EQ(korekty, (std::vector<std::pair<Short, Short>>{{2026, 6}}));
    EXPECT_EQ(korektyId, std::vector<Long>{9001});
    EXPECT_EQ(dyspozycje, (std::vector<Long>{host::request::Change, host::request::Insert}));
    EXPECT_EQ(NowaDeklaracjaWersja(), 18);
    // The sub-list's settings outlive the window.
    EXPECT_EQ(host::GETCONFIGW(host::ui::ApplicationKey, "VAT7Lista_Nowa_VAT7Kor", "VATZDCheck"), "1");
    EXPECT_EQ(host::GETCONFIGW(host::ui::ApplicationKey, "VAT7Lista_Nowa_VAT7Kor", "bInformacje"), "0");
}

// A kind kept from the last time decides the period from the start: the quarter spin, and the
// sub-list's VAT-ZD of the whole quarter; the sub-list follows every change of the period.
TEST_F(StarszaListaTest, TheSubListFollowsTheKeptKindAndThePeriod) {
    dzis(2026, 6, 20);
    const char* procedura = "VAT7Lista_Nowa_VAT7Kor";
    for (auto [klucz, wartosc] : {std::pair{"bInformacje", "1"}, {"VATZDCheck", "1"}, {"sTypDeklaracji", "VAT-7K"},
                                  {"sVZDRodzaj", "Wg deklaracji"}, {"sPokazZDPowiazane", "Wszystkie"}})
        host::PUTCONFIGW(host::ui::ApplicationKey, procedura, klucz, wartosc);
    host::test::UiScript s;
    s.in("Deklaracje").check([](Window& w) {
        EXPECT_EQ(w.text("?sTypDeklaracji"), "VAT-7K");
        EXPECT_TRUE(w.shown("?lKwartal"));
        EXPECT_TRUE(w.hidden("?lMiesiac"));
        EXPECT_EQ(w.caption("?PromptListaZa"), "Kwartał:");
        // June's VAT-ZD lies in the second quarter, though today's month is May.
        EXPECT_EQ(wierszeZD(w), Teksty{"VAT-ZD||2026.06|2|20.07.2026|Zatwierdzona"});
    });
    // Another period: the sub-list follows it with the declaration list.
    s.type("?lKwartal", "3").check([](Window& w) { EXPECT_TRUE(wierszeZD(w).empty()); });
    s.type("?lKwartal", "2").check([](Window& w) { EXPECT_EQ(wierszeZD(w).size(), 1u); });
    s.close();
    VAT7LISTA_NOWA_VAT7KOR();
    EXPECT_EQ(s.pending(), 0u);
}

// The VAT-ZD and correction forms leave their declaration in the buffer; export and posting,
// which take the buffer as it stands, still act on the declaration selected in the list.
TEST_F(StarszaListaTest, AfterTheVatZdFormTheActionsTakeTheSelectedDeclaration) {
    host::ExportOverride<vatlist::FormularzVatZDSyg> vatzd(vatlist::FormularzVatZDNazwa, [](Short&, Short&) {
        host::GLOBALRESPONSE() = host::response::Cancelled;
    });
    std::vector<Long> eksport;
    host::ExportOverride<vatlist::EksportXml> e(vatlist::EksportXmlNazwa, [&](Long n, Byte, Long*, host::SystemLogClass*) -> std::string {
        eksport.push_back(n);
        return "OK";
    });
    // The correction form leaves its new correction in the buffer.
    host::ExportOverride<vatlist::KorektaVat7Syg> korekta(vatlist::KorektaVat7Nazwa, [](Short&, Short&, Long) -> Short {
        host::db::buf<PodNag>().GIDNumer = 9999;
        return 0;
    });
    host::test::UiScript s;
    s.in("Deklaracje").press("?VATZDCheck").check([](Window& w) { EXPECT_EQ(numery(w), Numery{9001}); });
    s.select("?BrowseQueue", 1).press("?btnZDChange").check([](Window&) {
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, 9001);
    });
    s.press("?EksportXML").press("?KsiegujButton");
    s.press("?btnKorekta").press("?EksportXML");
    s.close();
    std::vector<std::string> ksiegowanie;
    host::ExportOverride<vatlist::Ksiegowanie> ksieguj(vatlist::KsiegowanieNazwa,
                                                       [&](host::Queue<host::erp::Zaznaczony>& q, Long, Long) -> Long {
                                                           for (auto& z : q) ksiegowanie.push_back(z.Identyfikator);
                                                           return 0;
                                                       });
    VAT7LISTA_NOWA_VAT7KOR();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(eksport, (Numery{9001, 9001}));
    ASSERT_EQ(ksiegowanie.size(), 1u);
    EXPECT_EQ(host::gidFromText(ksiegowanie[0]).Numer, 9001);
    EXPECT_EQ(host::gidFromText(ksiegowanie[0]).Typ, vatlist::typ::VAT7);
}

// "Usuń VAT-ZD" hands the selected VAT-ZD to its form with the delete request; "Korekty VAT-ZD"
// opens the list of its correction documents.
TEST_F(StarszaListaTest, DeletingAVatZdAndItsCorrectionsReachTheirProcedures) {
    std::vector<std::pair<Long, Short>> listy;
    host::ExportOverride<vatlist::ListaKorektSyg> korekty(vatlist::ListaKorektNazwa,
                                                          [&](Long id, Short strona) { listy.push_back({id, strona}); });
    // The VAT-ZD box ticked the first time is kept for the second.
    auto skrypt = [](host::test::UiScript& s, bool zaznacz) {
        s.in("Deklaracje");
        if (zaznacz) s.press("?VATZDCheck");
        s.select("?BrowseQueue", 1).press("?btnZDDel").press("?btnZDKorekta");
        s.close();
    };
    {
        // The VAT-ZD form answers the delete request with a cancel.
        host::ExportOverride<vatlist::FormularzVatZDSyg> vatzd(vatlist::FormularzVatZDNazwa, [](Short&, Short&) {
            host::GLOBALRESPONSE() = host::response::Cancelled;
        });
        host::test::UiScript s;
        skrypt(s, true);
        VAT7LISTA_NOWA_VAT7KOR();
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_TRUE(niedostepne().empty());
        EXPECT_EQ(listy, (std::vector<std::pair<Long, Short>>{{9008, 0}}));
    }
    host::svc::clearShownMessages();
    std::vector<std::pair<Long, Long>> formularze;
    host::ExportOverride<vatlist::FormularzVatZDSyg> vatzd(vatlist::FormularzVatZDNazwa, [&](Short&, Short&) {
        formularze.push_back({host::GLOBALREQUEST(), host::db::buf<PodNag>().GIDNumer});
        host::GLOBALRESPONSE() = host::response::Cancelled;
    });
    host::test::UiScript s;
    skrypt(s, false);
    VAT7LISTA_NOWA_VAT7KOR();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_TRUE(niedostepne().empty());
    EXPECT_EQ(formularze, (std::vector<std::pair<Long, Long>>{{host::request::Delete, 9008}}));
}

// The older list's VAT-ZD box filters its declarations as the newer list's does: ticking it
// lists only those with a VAT-ZD attachment, clearing it lists them all again.
TEST_F(StarszaListaTest, TheVatZdBoxFiltersTheDeclarationsAsShown) {
    deklaracja(9400, 1, 2026, 6, 1, 18);
    host::test::UiScript s;
    s.in("Deklaracje").check([](Window& w) { EXPECT_EQ(numery(w), (Numery{9001, 9400})); });
    s.press("?VATZDCheck").check([](Window& w) { EXPECT_EQ(numery(w), Numery{9001}); });
    s.press("?VATZDCheck").check([](Window& w) { EXPECT_EQ(numery(w), (Numery{9001, 9400})); });
    s.close();
    VAT7LISTA_NOWA_VAT7KOR();
    EXPECT_EQ(s.pending(), 0u);
}

// The declaration list calls every window hook of the host in its order: the start, the control
// registry, the open window (which an extension may refuse), each event before and after its
// handling, then the return and the exit.
TEST_F(VatListaTest, TheListCallsTheHooksOfItsProcedureInTheirOrder) {
    host::svc::clearCallbackCalls();
    {
        host::test::UiScript s;
        s.in("Deklaracje").close();
        VAT7LISTA();
        EXPECT_EQ(s.pending(), 0u);
    }
    EXPECT_EQ(host::test::windowHooksCalled(), (std::vector<std::string>{"CALLBACKONINIT", "CALLBACKSETCONTROLIDS", "CALLBACKAFTERWINDOWOPENING", "CALLBACKEVENTS",
                                   "CALLBACKEVENTSAFTERHANDLING", "CALLBACKONRETURN", "CALLBACKONEXIT"}));
    EXPECT_EQ(host::test::lastWindowHook(), "CALLBACKONEXIT");
}

// A new declaration started with Ctrl (Ctrl+Insert on the list, a Ctrl+click on "Nowy", the Ctrl
// key itself) is prepared from the current row: the buffer keeps it, with the correction, source,
// time stamp and posting reset and the type of the next new declaration; any other start hands the
// dispatcher an empty header.
TEST_F(VatListaTest, ANewDeclarationStartedWithCtrlIsPreparedFromTheCurrentRow) {
    struct Przypadek {
        const char* nazwa;
        std::function<void(host::test::UiScript&)> start;
        bool zBiezacej;
    };
    const Przypadek przypadki[] = {
        {"Ctrl+Insert", [](host::test::UiScript& s) { s.key("?List", "Ctrl+Insert"); }, true},
        {"Ctrl+klik", [](host::test::UiScript& s) { s.command("click ?Insert ctrl"); }, true},
        {"Insert", [](host::test::UiScript& s) { s.key("?List", "Insert"); }, false},
        {"przycisk", [](host::test::UiScript& s) { s.press("?Insert"); }, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        host::db::CLEAR<PodNag>();
        std::vector<PodNag> naglowki;
        host::ExportOverride<void()> dyspozytor("VAT_7", [&] { naglowki.push_back(host::db::buf<PodNag>()); });
        host::test::UiScript s;
        s.in("Deklaracje").select("?List", 2);
        p.start(s);
        s.close();
        VAT7LISTA();
        EXPECT_EQ(s.pending(), 0u);
        ASSERT_EQ(naglowki.size(), 1u);
        const PodNag& n = naglowki[0];
        EXPECT_EQ(n.GIDNumer, p.zBiezacej ? 9003 : 0);
        EXPECT_EQ(n.Rok, p.zBiezacej ? 2026 : 0);
        EXPECT_EQ(n.Korekta, 0);
        EXPECT_EQ(n.TStamp, 0);
        EXPECT_EQ(n.Zaksiegowano, 0);
    }
}


// On the summaries tab an accepted or approved declaration may be exported, and sent unless its
// form can no longer be filed: VAT-27 (5) monthly before 2017, the quarterly VAT-27, VAT-UE and
// VAT-UEK after 2016, the older monthly VAT-27, VAT-UE and VAT-UEK forms from July 2017. A draft
// is neither exported nor sent.
TEST_F(VatListaTest, TheSummariesTabSendsOnlyWhatCanStillBeFiled) {
    struct Przypadek {
        Short gidTyp, typPodatku, rok, miesiac, wersja;
        Byte status;
        Long okresy;  // 1 monthly, 2 quarterly
        bool eksport, wysylka;
    };
    const Przypadek przypadki[] = {
        {7697, 26, 2016, 5, 3, 1, 1, true, false},  {7697, 26, 2016, 5, 2, 1, 1, true, true},
        {7697, 24, 2017, 1, 1, 1, 2, true, false},  {7697, 24, 2016, 4, 1, 2, 2, true, true},
        {7697, 26, 2017, 7, 1, 1, 1, true, false},  {7697, 26, 2017, 7, 2, 1, 1, true, false},
        {7697, 26, 2017, 6, 1, 1, 1, true, true},   {7697, 26, 2017, 7, 3, 1, 1, true, true},
        {7686, 11, 2017, 1, 4, 1, 2, true, false},  {7689, 14, 2017, 4, 4, 1, 2, true, false},
        {7686, 11, 2016, 10, 4, 1, 2, true, true},  {7686, 17, 2017, 7, 2, 1, 1, true, false},
        {7689, 18, 2018, 1, 1, 1, 1, true, false},  {7686, 17, 2017, 6, 2, 1, 1, true, true},
        {7689, 18, 2018, 1, 3, 2, 1, true, true},   {7686, 17, 2018, 1, 2, 0, 1, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.typPodatku) + " " + std::to_string(p.rok) + "." + std::to_string(p.miesiac) +
                     " v" + std::to_string(p.wersja) + " status " + std::to_string(p.status));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689, 7697, 7698)");
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac, PON_Wersja, PON_Status) VALUES (?, 1, 9300, ?, ?, ?, ?, ?)",
                             {std::int64_t{p.gidTyp}, std::int64_t{p.typPodatku}, std::int64_t{p.rok},
                              std::int64_t{p.miesiac}, std::int64_t{p.wersja}, std::int64_t{p.status}});
        host::db::CLEAR<PodNag>();
        host::test::UiScript s;
        s.in("Deklaracje").select("?CurrentTab", 2).select("?sTypDeklaracjiUE", p.okresy).press("?lFiltrRok");
        s.select("?sVAT27OpcjeGrupowania", 3).select("?List", 1).check([&](Window& w) {
            EXPECT_EQ(numery(w), Numery{9300});
            EXPECT_EQ(w.enabled("?EksportXML"), p.eksport);
            EXPECT_EQ(w.enabled("?WyslijDoMF"), p.wysylka);
        });
        s.close();
        VAT7LISTA();
        EXPECT_EQ(s.pending(), 0u);
    }
}

}  // namespace

}  // namespace vatlist
