// The register's list as a user drives it: marking with keys, the order of a clicked column
// header, the filter panel's quick search, and a list opened to pick a declaration.
#include "engine/vatlist/Dispatcher.h"
#include "engine/declarations/PonLista.h"

#include <gtest/gtest.h>

#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "host/db/schema/periods.h"
#include "host/erp/editors.h"
#include "host/erp/marked_rows.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/picture.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/test/hook_calls.h"
#include "host/test/ui_script.h"
#include "host/ui/export_view.h"
#include "host/ui/filter_panel.h"
#include "host/ui/list_formats.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

using namespace host;
using namespace silnik::test;
using host::ui::Window;

namespace {

constexpr Long DemoVatListy = 1;
constexpr const char* Okno = "PonLista";

class PonListaTest : public SilnikTest {
protected:
    void SetUp() override {
        SilnikTest::SetUp();
        reloadConfiguration();
        G_DONTUSERIBBON = 1;
        rok = Short(YEAR(TODAY()));
        miesiac = Short(MONTH(TODAY()));
    }
    void TearDown() override {
        G_DONTUSERIBBON = 0;
        SilnikTest::TearDown();
    }
    // A DEMO-VAT declaration of version 1.
    Long deklaracja(Short r, Short m, Long numer, Byte status = 0) {
        const Long gid = dodajDeklaracje(DemoVatListy, r, m, numer, status);
        db::execParams("UPDATE HYK.PodNag SET PON_Wersja=1 WHERE PON_GIDNumer=?", {std::int64_t{gid}});
        return gid;
    }
    static std::vector<Long> kolumna(const Window& w, const char* pole) {
        std::vector<Long> out;
        const auto* l = w.list("?List");
        for (std::size_t r = 1; r <= l->rows(); ++r) out.push_back(Long(valueInt(l->cell(r, std::size_t(l->fieldIndex(pole))))));
        return out;
    }
    static std::vector<std::string> teksty(const Window& w, const char* pole) {
        std::vector<std::string> out;
        const auto* l = w.list("?List");
        for (std::size_t r = 1; r <= l->rows(); ++r) out.push_back(valueText(l->cell(r, std::size_t(l->fieldIndex(pole)))));
        return out;
    }
    static void lista(Long zadanie = 0) {
        GLOBALREQUEST() = zadanie;
        PONLISTA(0);
    }
    Short rok = 0, miesiac = 0;
};

// The marked-rows queue the list hands to the extension hook.
struct Zaznaczone {
    const Queue<erp::Zaznaczony>* q = nullptr;
    svc::ScopedCallbackHooks haki{[this] {
        svc::CallbackHooks h = svc::callbackHooks();
        h.setQueueMarked = [this](Long, Long, Long, const void* marked, Long) {
            q = static_cast<const Queue<erp::Zaznaczony>*>(marked);
        };
        return h;
    }()};
    std::vector<std::string> klucze() const {
        std::vector<std::string> k;
        for (const auto& z : *q) k.push_back(z.KluczSortujacy);
        return k;
    }
};

TEST_F(PonListaTest, MarkingCoversTheWholeFilteredViewInTheOrderOfMarking) {
    for (Long n = 1; n <= 35; ++n) deklaracja(rok, miesiac, n);
    deklaracja(rok - 1, miesiac, 1);   // another period: never marked
    Zaznaczone z;
    host::test::UiScript s;
    s.in(Okno)
        .key("?List", "Ctrl+A")
        .check([&](Window& w) {
            ASSERT_NE(z.q, nullptr);
            ASSERT_EQ(z.q->records(), 35u);
            std::vector<std::string> oczekiwane;
            for (Long k = 1000001; k <= 1000035; ++k) oczekiwane.push_back(std::to_string(k));
            EXPECT_EQ(z.klucze(), oczekiwane);
            for (Long m : kolumna(w, "Mark")) EXPECT_EQ(m, 1);
            for (Long i : kolumna(w, "Ikona")) EXPECT_EQ(i, 2);
        })
        .key("?List", "Ctrl+R")
        .check([&](Window& w) {
            EXPECT_EQ(z.q->records(), 0u);
            for (Long m : kolumna(w, "Mark")) EXPECT_EQ(m, 0);
        })
        .key("?List", "Space")
        // Shift+Down keeps the anchor where Space put it (a plain move would take it along).
        .key("?List", "Shift+Down")
        .key("?List", "Shift+Down")
        .key("?List", "Shift+Space")   // from the anchor (row 1) to row 3, the earlier marks dropped
        .check([&](Window& w) {
            EXPECT_EQ(z.q->records(), 3u);
            const auto marki = kolumna(w, "Mark");
            ASSERT_GE(marki.size(), 4u);
            EXPECT_EQ(std::vector<Long>(marki.begin(), marki.begin() + 4), (std::vector<Long>{1, 1, 1, 0}));
        })
        .key("?List", "Space")   // toggles the selected row off
        .check([&](Window&) { EXPECT_EQ(z.q->records(), 2u); })
        .close();
    lista();
}

TEST_F(PonListaTest, AClickedHeaderOrdersByItsColumnAndDropsTheMarks) {
    const Long bufor = deklaracja(rok, miesiac, 1, 0);
    const Long zaakceptowana = deklaracja(rok, miesiac, 2, 1);
    const Long druga = deklaracja(rok, miesiac, 3, 0);
    Zaznaczone z;
    host::test::UiScript s;
    s.in(Okno)
        .check([&](Window& w) { EXPECT_EQ(kolumna(w, "GIDNumer"), (std::vector<Long>{bufor, zaakceptowana, druga})); })
        .key("?List", "Space")
        .command("header ?List 5")   // "Status": PON:Status, then the key
        .check([&](Window& w) {
            EXPECT_EQ(kolumna(w, "GIDNumer"), (std::vector<Long>{bufor, druga, zaakceptowana}));
            EXPECT_EQ(z.q->records(), 0u);
        })
        .command("header ?List 5")   // again: descending
        .check([&](Window& w) { EXPECT_EQ(kolumna(w, "GIDNumer").front(), zaakceptowana); })
        .close();
    lista();
}

TEST_F(PonListaTest, TheQuickSearchFindsTheMonthAndAnApostropheBreaksNothing) {
    deklaracja(rok, 3, 1);
    deklaracja(rok, 11, 1);
    deklaracja(rok, 11, 2);
    host::test::UiScript s;
    s.in(Okno)
        .press("?lFiltrMiesiac")   // the whole year
        .check([&](Window& w) { EXPECT_EQ(kolumna(w, "GIDNumer").size(), 3u); })
        .type("?FilterString", "11")
        .check([&](Window& w) { EXPECT_EQ(kolumna(w, "GIDNumer").size(), 2u); })
        .type("?FilterString", "1' OR '1'='1")
        .check([&](Window& w) { EXPECT_EQ(kolumna(w, "GIDNumer").size(), 0u); })
        .type("?FilterString", "")
        .check([&](Window& w) { EXPECT_EQ(kolumna(w, "GIDNumer").size(), 3u); })
        .close();
    lista();
}

TEST_F(PonListaTest, AListOpenedToPickShowsTheBuffersDeclarationAndPicksIt) {
    Long szukana = 0;
    for (Long n = 1; n <= 40; ++n) {
        const Long g = deklaracja(rok, miesiac, n);
        if (n == 33) szukana = g;
    }
    db::CLEAR<PodNag>();
    db::buf<PodNag>().GIDTyp = GidTypDeklaracji;
    db::buf<PodNag>().GIDNumer = szukana;
    ASSERT_EQ(db::GET<PodNag>(), 0);
    host::test::UiScript s;
    s.in(Okno).check([&](Window& w) {
        EXPECT_TRUE(w.shown("?Select"));
        EXPECT_TRUE(w.enabled("?Select"));
        EXPECT_FALSE(w.enabled("?Delete"));
        const auto gidy = kolumna(w, "GIDNumer");
        ASSERT_FALSE(gidy.empty());
        EXPECT_EQ(gidy.at(std::size_t(w.selection("?List")) - 1), szukana);
    });
    s.press("?Select");
    lista(request::Select);
    EXPECT_EQ(GLOBALRESPONSE(), response::Completed);
    EXPECT_EQ(db::buf<PodNag>().GIDNumer, szukana);
}

// The spreadsheet export: every declaration of the filtered view in the list's order, six text
// columns with "@d17" dates; the marks and the page stay.
TEST_F(PonListaTest, TheSpreadsheetExportHoldsTheWholeFilteredViewInTheListsOrder) {
    for (Long n = 1; n <= 35; ++n) deklaracja(rok, miesiac, n, n == 2 ? 1 : 0);
    deklaracja(rok - 1, miesiac, 1);   // another period: not exported
    db::execParams("UPDATE HYK.PodNag SET PON_DataObliczenia=? WHERE PON_Numer=1", {std::int64_t{dayNumber(rok, miesiac, 5)}});
    Zaznaczone z;
    host::test::UiScript s;
    s.in(Okno)
        .key("?List", "Space")
        .press("?ExportToExcel")
        .file("")
        .check([&](Window& w) {
            const auto& a = lastExport();
            EXPECT_EQ(a.title, "Lista deklaracji");
            std::vector<std::string> kolumny;
            for (const auto& [nazwa, typ] : a.columns) {
                kolumny.push_back(nazwa);
                EXPECT_EQ(typ, KolumnaTekst) << nazwa;
            }
            EXPECT_EQ(kolumny, (std::vector<std::string>{"Numer", "Okres od", "Okres do", "Data obliczenia", "Status", "Wersja"}));
            ASSERT_EQ(a.lines.size(), 35u);
            const std::string mm = (miesiac < 10 ? "0" : "") + std::to_string(miesiac), rrrr = std::to_string(rok);
            EXPECT_EQ(a.lines[0].pola,
                      (std::vector<std::string>{"DEMO-VAT/1/" + mm + "/" + rrrr, "01." + mm + "." + rrrr,
                                                FORMAT(lastDayOfMonth(rok, miesiac), "@d17"), "05." + mm + "." + rrrr,
                                                "Bufor", "1"}));
            EXPECT_EQ(a.lines[1].pola[0], "DEMO-VAT/2/" + mm + "/" + rrrr);
            EXPECT_EQ(a.lines[1].pola[4], "Zaakceptowana");
            EXPECT_EQ(a.lines[34].pola[0], "DEMO-VAT/35/" + mm + "/" + rrrr);
            // The mark made before the export stays, on the row it was made on.
            ASSERT_EQ(z.q->records(), 1u);
            EXPECT_EQ(kolumna(w, "Mark").at(0), 1);
        })
        .close();
    lista();
}

// Opened to pick several declarations (request 103): the marked ones go to the caller through the
// thread's marked-rows registry in the order of marking; with none marked, the selected one.
TEST_F(PonListaTest, AListOpenedToPickSeveralHandsTheMarkedDeclarationsOver) {
    std::vector<std::string> id;   // the declarations' object identifiers, in the list's order
    for (Long n = 1; n <= 3; ++n) id.push_back(erp::identyfikatorObiektu(GidTypDeklaracji, 1, deklaracja(rok, miesiac, n), 0));
    db::CLEAR<PodNag>();
    host::test::UiScript s;
    s.in(Okno)
        .check([&](Window& w) { EXPECT_TRUE(w.shown("?Select")); })
        .key("?List", "Down")
        .key("?List", "Down")
        .key("?List", "Space")
        .key("?List", "Up")
        .key("?List", "Up")
        .key("?List", "Space")
        .press("?Select");
    lista(request::SelectMany);
    EXPECT_EQ(GLOBALRESPONSE(), response::Completed);
    ASSERT_EQ(id.size(), 3u);
    EXPECT_EQ(erp::Q_KolejkaKolejekZaznaczonych().pobierz(Long(THREAD())), (std::vector<std::string>{id[2], id[0]}));

    host::test::UiScript t;
    t.in(Okno).key("?List", "Down").press("?Select");
    lista(request::SelectMany);
    EXPECT_EQ(erp::Q_KolejkaKolejekZaznaczonych().pobierz(Long(THREAD())), (std::vector<std::string>{id[1]}));
    erp::Q_KolejkaKolejekZaznaczonych().usun(Long(THREAD()));
}

// The list's analytics reports follow its own items in the row menu and run in the list's context.
TEST_F(PonListaTest, TheRowMenuRunsTheListsReports) {
    deklaracja(rok, miesiac, 1);
    host::ui::clearUiActions();
    host::ZarejestrujRaportListy(8637, 15, "Deklaracje wg statusu");
    host::test::UiScript s;
    s.in(Okno).key("?List", "MouseRight").menu("Deklaracje wg statusu").close();
    lista();
    host::WyczyscRaportyList();
    EXPECT_EQ(s.pending(), 0u);
    std::vector<std::string> raporty;
    for (const auto& a : host::ui::uiActions())
        if (a.starts_with("report ")) raporty.push_back(a);
    EXPECT_EQ(raporty, (std::vector<std::string>{"report Deklaracje wg statusu procedure 8637 list 15 context 0"}));
}

// The result posting and the process history go to the selected declaration; the result posting
// only for a posted one, the file's export only once it was accepted. The statistical reports have
// no process history.
TEST_F(PonListaTest, TheResultPostingAndProcessHistoryGoToTheSelectedDeclaration) {
    const Long zaksiegowana = deklaracja(rok, miesiac, 1, 1);
    db::execParams("UPDATE HYK.PodNag SET PON_Zaksiegowano=1 WHERE PON_GIDNumer=?", {std::int64_t{zaksiegowana}});
    deklaracja(rok, miesiac, 2, 0);
    std::vector<std::string> dekrety, historie;
    ExportOverride<void(std::string)> d("DEKRETWYNIKOWY", [&](std::string g) { dekrety.push_back(g); });
    ExportOverride<void(std::string)> h("WFLHISTORIAPROCESU", [&](std::string g) { historie.push_back(g); });
    host::test::UiScript s;
    s.in(Okno)
        .check([](Window& w) {
            EXPECT_FALSE(w.hidden("?HistoriaProcesuButton"));
            EXPECT_TRUE(w.enabled("?DekretWynikowy:Button"));
            EXPECT_TRUE(w.enabled("?ButtonExportToXML"));
        })
        .press("?DekretWynikowy:Button")
        .press("?HistoriaProcesuButton")
        .key("?List", "Down")
        .check([](Window& w) {
            EXPECT_FALSE(w.enabled("?DekretWynikowy:Button"));
            EXPECT_FALSE(w.enabled("?ButtonExportToXML"));
            EXPECT_TRUE(w.enabled("?Delete"));
        })
        .close();
    lista();
    const std::string gid = gidToText(Gid{GidTypDeklaracji, 1, zaksiegowana, 0});
    EXPECT_EQ(dekrety, std::vector<std::string>{gid});
    EXPECT_EQ(historie, std::vector<std::string>{gid});

    // Opening and deleting go to the editor and into the host's action log.
    OHEATMAPLOGGER().reset();
    std::vector<Long> zadania;
    ExportOverride<void()> edytor("PONEDYCJA", [&] {
        zadania.push_back(GLOBALREQUEST());
        GLOBALRESPONSE() = response::Cancelled;
    });
    Long zmiana = 0, usuniecie = 0;
    host::test::UiScript e;
    e.in(Okno)
        .check([&](Window& w) { zmiana = w.id("?Change"), usuniecie = w.id("?Delete"); })
        .key("?List", "Down")
        .press("?Change")
        .press("?Delete")
        .close();
    lista();
    EXPECT_EQ(zadania, (std::vector<Long>{request::Change, request::Delete}));
    EXPECT_EQ(OHEATMAPLOGGER().logged(), (std::vector<LoggedAction>{{6, zmiana, "", ""}, {7, usuniecie, "", ""}}));

    host::test::UiScript g;
    g.in("PonLista").check([](Window& w) { EXPECT_TRUE(w.hidden("?HistoriaProcesuButton")); }).close();
    GLOBALREQUEST() = 0;
    PONLISTA(1);
}

// An accepted declaration opened from the list is settled in its editor: the payment line with a
// bank entry of the payee through "Dodaj"; the editor's save brings the list back.
TEST_F(PonListaTest, ADeclarationOpenedFromTheListIsSettledInItsEditor) {
    const Long gid = deklaracja(rok, miesiac, 1, 1);
    const std::string g = std::to_string(gid);
    db::execRaw("UPDATE HYK.PodNag SET PON_USTyp=4304, PON_USFirma=1, PON_USNumer=1 WHERE PON_GIDNumer=" + g);
    db::execRaw("INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, "
                "TRP_KntNumer, TRP_Waluta, TRP_Typ, TRP_Termin, TRP_FormaNazwa, TRP_Kwota, TRP_Pozostaje) VALUES "
                "(7691, 1, " + g + ", 1, 4304, 1, 1, 'PLN', 1, 82542, 'Przelew', 500, 500)");
    db::execRaw("INSERT INTO HYK.Zapisy (KAZ_GIDTyp, KAZ_GIDFirma, KAZ_GIDNumer, KAZ_Rejestr, KAZ_Numer, KAZ_Rok, KAZ_Data, "
                "KAZ_RP, KAZ_Kwota, KAZ_Pozostaje, KAZ_Waluta, KAZ_KntTyp, KAZ_KntFirma, KAZ_KntNumer) VALUES "
                "(784, 1, 7001, 'BANK', 5, 2026, 82545, 2, 500, 500, 'PLN', 4304, 1, 1)");
    host::test::UiScript s;
    s.in(Okno).press("?Change");
    s.in("PonEdycja").select("?CurrentTab", 15).select("?BrowseQueue", 1).press("?PopupButton").pick("1").check([](Window& w) {
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 2u);
    });
    s.press("?Cli_Zapisz");
    s.in(Okno).check([](Window& w) { EXPECT_EQ(w.list("?List")->rows(), 1u); }).close();
    lista();
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.Rozrachunki WHERE ROZ_Kwota=500 AND ROZ_TrpNumer=" + g), 1);
    EXPECT_EQ(ile("SELECT TRP_Pozostaje FROM HYK.TraPlat WHERE TRP_GIDNumer=" + g), 0);
}

// "Księguj" posts the marked declarations through the host's posting of a list (6336, 0); with
// nothing marked the selected declaration alone, and the marks stay empty afterwards.
TEST_F(PonListaTest, PostingTakesTheMarkedDeclarationsOrTheSelectedOne) {
    const Long a = deklaracja(rok, miesiac, 1), b = deklaracja(rok, miesiac, 2);
    auto id = [](Long gid) { return gidToText(Gid{GidTypDeklaracji, 1, gid, 0}); };
    Zaznaczone z;
    erp::resetEditors();
    host::test::UiScript s;
    s.in(Okno)
        .press("?Ksieguj:Button")
        .check([&](Window&) { EXPECT_EQ(z.q->records(), 0u); })
        .key("?List", "Down")
        .key("?List", "Space")
        .key("?List", "Up")
        .press("?Ksieguj:Button")
        .close();
    lista();
    const auto wywolania = erp::editorCalls("KSIEGUJLISTETRANSAKCJI");
    ASSERT_EQ(wywolania.size(), 2u);
    EXPECT_EQ(wywolania[0].ids, (std::vector<std::string>{id(a)}));
    EXPECT_EQ(wywolania[0].numbers, (std::vector<Long>{6336, 0}));
    EXPECT_EQ(wywolania[1].ids, (std::vector<std::string>{id(b)}));
}

}  // namespace

namespace {

// The declaration list and the statistical reports' list call every window hook of the host, in
// its order, and an extension's refusal at the start or after the opening ends the window with
// the response "cancelled"; the closing hooks follow whatever the start hook answered.
TEST_F(PonListaTest, EachListCallsTheHooksOfItsProcedureInTheirOrder) {
    const std::vector<std::string> wszystkie{"CALLBACKONINIT",   "CALLBACKSETCONTROLIDS",       "CALLBACKAFTERWINDOWOPENING",
                                             "CALLBACKEVENTS",   "CALLBACKEVENTSAFTERHANDLING", "CALLBACKONRETURN",
                                             "CALLBACKONEXIT"};
    struct Przypadek {
        const char* nazwa;
        void (*otworz)();
        const char* odmowa;  // the hook that answers 0, none when null
        std::vector<std::string> haki;
    };
    const std::vector<Przypadek> przypadki{
        {"PONLISTA", [] { lista(); }, nullptr, wszystkie},
        {"PONLISTAGUS", [] { PONLISTAGUS(); }, nullptr, wszystkie},
        {"PONLISTA, start refused", [] { lista(); }, "CALLBACKONINIT",
         {"CALLBACKONINIT", "CALLBACKONRETURN", "CALLBACKONEXIT"}},
        {"PONLISTAGUS, open window refused", [] { PONLISTAGUS(); }, "CALLBACKAFTERWINDOWOPENING",
         {"CALLBACKONINIT", "CALLBACKSETCONTROLIDS", "CALLBACKAFTERWINDOWOPENING", "CALLBACKONRETURN",
          "CALLBACKONEXIT"}},
    };
    deklaracja(rok, miesiac, 1);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        svc::CallbackHooks h;
        if (p.odmowa && std::string_view(p.odmowa) == "CALLBACKONINIT") h.onInit = [](Long) -> Long { return 0; };
        if (p.odmowa && std::string_view(p.odmowa) == "CALLBACKAFTERWINDOWOPENING")
            h.afterWindowOpening = [](Long) -> Long { return 0; };
        svc::ScopedCallbackHooks haki(h);
        svc::clearCallbackCalls();
        bool otwarte = false;
        {
            test::UiScript s;
            if (!p.odmowa) s.in(Okno).check([&](Window&) { otwarte = true; }).close();
            p.otworz();
            EXPECT_EQ(s.pending(), 0u);
        }
        EXPECT_EQ(otwarte, p.odmowa == nullptr);
        EXPECT_EQ(test::windowHooksCalled(), p.haki);
        EXPECT_EQ(test::lastWindowHook(), "CALLBACKONEXIT");
        if (p.odmowa) {
            EXPECT_EQ(GLOBALRESPONSE(), response::Cancelled);
        }
        for (const auto& c : svc::callbackCalls()) {
            if (c.name.rfind("CALLBACK", 0) == 0) {
                EXPECT_EQ(c.procedureId, 8637) << c.name;
            }
        }
    }
}

// The three lists, each opened with no request, and the name the host knows it by: the
// statistical reports are the general list's; the JPK files have a name of their own.
struct ListaDeklaracji {
    const char* lista;
    void (*otworz)();
    const char* nazwa;
};
const std::vector<ListaDeklaracji> ListyDeklaracji{
    {"PONLISTA", [] { GLOBALREQUEST() = 0, PONLISTA(0); }, "PonLista"},
    {"PONLISTAGUS", [] { GLOBALREQUEST() = 0, PONLISTAGUS(); }, "PonLista"},
    {"PONLISTAJPK", [] { GLOBALREQUEST() = 0, PONLISTAJPK(0); }, "PonListaJPK"},
};

// Each list is known to the host by its own name: its window manager (the saved window
// position), the dashboards' filter hand-over, the window's "NazwaProcedury" and the global-thread
// record its close removes.
TEST_F(PonListaTest, EachListIsKnownToTheHostByItsOwnName) {
    dodajJpkV7();
    for (const auto& p : ListyDeklaracji) {
        SCOPED_TRACE(p.lista);
        db::execRaw("DELETE FROM HYK.UstawieniaUzytkownika WHERE USU_Nazwa = 'WindowPos'");
        OVTDASHBOARDSFILTERS().reset();
        OVTDASHBOARDSFILTERS().Dodaj(p.nazwa, THREAD(), "Z pulpitu");
        OGLOBALTHREADS().clear();
        VTGTBufferType rekord;
        rekord.thread = Long(THREAD());
        rekord.procedure = p.nazwa;
        ASSERT_EQ(OGLOBALTHREADS().AddRecord(rekord), 0);
        std::string nazwaProcedury, filtr;
        test::UiScript s;
        s.in(p.nazwa)
            .check([&](Window& w) {
                nazwaProcedury = w.prop(Long(0), "NazwaProcedury");
                filtr = w.text("?FilterString");
            })
            .close();
        p.otworz();
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(nazwaProcedury, p.nazwa);
        EXPECT_EQ(filtr, "Z pulpitu");
        EXPECT_FALSE(OVTDASHBOARDSFILTERS().Znajdz(p.nazwa, THREAD())) << "the hand-over is taken";
        EXPECT_FALSE(OGLOBALTHREADS().peek(p.nazwa, Long(THREAD())).has_value());
        EXPECT_NE(GETCONFIGW(ui::ApplicationKey, p.nazwa, "WindowPos"), "");
    }
}

// Every list logs a new declaration, a change and a delete in the host's action log (5, 6, 7 with
// the control asked) before its editor runs. (The seed has no statistical report to list.)
TEST_F(PonListaTest, EachListLogsItsEditsInTheHostsActionLogBeforeTheEditor) {
    dodajJpkV7();
    deklaracja(rok, miesiac, 1);
    // The JPK list opens on the month being filed, the one before today.
    const vatlist::OkresNowejDeklaracji okresJpk = vatlist::ProponowanyOkres(TODAY());
    const Long jpk = dodajDeklaracje(3, okresJpk.rok, okresJpk.miesiac, 1, 0, 0, 606);
    db::execParams("UPDATE HYK.PodNag SET PON_Wersja=1, PON_ParamL1=0 WHERE PON_GIDNumer=?", {std::int64_t{jpk}});
    std::vector<std::size_t> przyEdytorze;
    ExportOverride<void()> edytor("PONEDYCJA", [&] {
        przyEdytorze.push_back(OHEATMAPLOGGER().logged().size());
        GLOBALRESPONSE() = response::Cancelled;
    });
    for (const auto& p : ListyDeklaracji) {
        if (std::string_view(p.lista) == "PONLISTAGUS") continue;
        SCOPED_TRACE(p.lista);
        OHEATMAPLOGGER().reset();
        przyEdytorze.clear();
        Long nowa = 0, zmiana = 0, usuniecie = 0;
        test::UiScript s;
        s.in(p.nazwa)
            .check([&](Window& w) {
                nowa = w.id("?Insert"), zmiana = w.id("?Change"), usuniecie = w.id("?Delete");
                EXPECT_TRUE(w.enabled("?Delete"));
            })
            .press("?PopupButton")
            .press("?Change")
            .press("?Delete")
            .close();
        p.otworz();
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(OHEATMAPLOGGER().logged(),
                  (std::vector<LoggedAction>{{5, nowa, "", ""}, {6, zmiana, "", ""}, {7, usuniecie, "", ""}}));
        EXPECT_EQ(przyEdytorze, (std::vector<std::size_t>{1, 2, 3}));
    }
}

// The list's period columns stand under one heading "Okres"; the period spin shows a month in two
// digits at most and a quarter in one, without a leading zero (opened in May: month 5, quarter 2).
TEST_F(PonListaTest, ThePeriodColumnsShareAHeadingAndTheSpinShowsAMonthOrAQuarter) {
    setToday(dayNumber(2026, 5, 12));
    struct Przypadek {
        Byte koniecOkresu;
        const char* okres;
        Long gorna;
    } przypadki[] = {{2, "5", 12}, {4, "2", 4}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(int(p.koniecOkresu));
        db::execParams("UPDATE HYK.DefPodNag SET DPN_KoniecOkresu=? WHERE DPN_ID=?",
                       {std::int64_t{p.koniecOkresu}, std::int64_t{DemoVatListy}});
        std::string okres, grupa, naglowekGrupy;
        Long gorna = 0;
        test::UiScript s;
        s.in(Okno)
            .check([&](Window& w) {
                okres = w.text("?lMiesiac");
                gorna = Long(w.range("?lMiesiac").value().second.toInt64());
                const auto f = w.listFormat("?List");
                ASSERT_TRUE(f.has_value());
                // "od" opens the group, "do" closes it under its heading.
                EXPECT_EQ(f->columns.at(1).header, "od");
                EXPECT_EQ(f->columns.at(1).groupOpen, 1);
                grupa = f->columns.at(2).header;
                naglowekGrupy = f->columns.at(2).groupClose;
            })
            .close();
        lista();
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(okres, p.okres);
        EXPECT_EQ(gorna, p.gorna);
        EXPECT_EQ(grupa, "do");
        EXPECT_EQ(naglowekGrupy, "](93)|M~Okres~");
    }
}

// The ways out of the list end it through its closing, which answers the caller: an error window
// already open (the list never opens, 2), the host's notification 280 (2; a delete asked after it
// is not done), the close box after a completed delete (the delete's 1), "Anuluj" after it (2).
TEST_F(PonListaTest, EveryWayOutAnswersTheCaller) {
    deklaracja(rok, miesiac, 1);
    int wywolania = 0;
    ExportOverride<void()> edytor("PONEDYCJA", [&] {
        ++wywolania;
        GLOBALRESPONSE() = response::Completed;
    });
    enum class Wyjscie { OknoBledu, Notyfikacja, UsunietaIZamknieta, UsunietaIAnulowana };
    struct Przypadek {
        Wyjscie w;
        Long odpowiedz;
    } przypadki[] = {{Wyjscie::OknoBledu, response::Cancelled},
                     {Wyjscie::Notyfikacja, response::Cancelled},
                     {Wyjscie::UsunietaIZamknieta, response::Completed},
                     {Wyjscie::UsunietaIAnulowana, response::Cancelled}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(int(p.w));
        bool otwarte = false;
        wywolania = 0;
        GLOBALRESPONSE() = 0;
        {
            test::UiScript s;
            switch (p.w) {
            case Wyjscie::OknoBledu:
                ++G_OTWARTEOKNOHYKERR;
                break;
            case Wyjscie::Notyfikacja:
                // A delete asked after it never reaches the editor.
                s.in(Okno).check([&](Window& w) {
                    otwarte = true;
                    EXPECT_TRUE(NOTIFY(280, w.thread()));
                    w.post(EVENT::Accepted, "?Delete");
                });
                break;
            case Wyjscie::UsunietaIZamknieta:
                // On the way, the host's registration event enters the list in its ban list.
                OBANPROCEDURESMANAGER().reset();
                s.in(Okno).check([](Window& w) { w.post(0x50D); }).check([](Window&) {
                    EXPECT_EQ(OBANPROCEDURESMANAGER().added(), std::vector<Long>{8637});
                });
                s.in(Okno).check([&](Window&) { otwarte = true; }).press("?Delete").close();
                break;
            case Wyjscie::UsunietaIAnulowana:
                s.in(Okno).check([&](Window&) { otwarte = true; }).press("?Delete").press("?Cancel");
                break;
            }
            lista();
            if (p.w == Wyjscie::OknoBledu) --G_OTWARTEOKNOHYKERR;
            EXPECT_EQ(s.pending(), 0u);
        }
        EXPECT_EQ(otwarte, p.w != Wyjscie::OknoBledu);
        EXPECT_EQ(wywolania, p.w == Wyjscie::UsunietaIZamknieta || p.w == Wyjscie::UsunietaIAnulowana ? 1 : 0);
        EXPECT_EQ(GLOBALRESPONSE(), p.odpowiedz);
    }
}

// The list runs in the header's key order (kind, year, month, then the declaration's id, not its
// number), and each row's "od" and "do" follow its definition's period codes: 1 and 3 start on
// the first day of the declaration's month, 2 on the accounting period's; 1 ends on 31 December,
// 2 on the accounting period's last day, 3 on the month's; a quarterly header shows its quarter.
// A statistical report takes the codes against its year (1 is then 1 January).
TEST_F(PonListaTest, RowsComeInTheKeyOrderAndShowThePeriodTheirDefinitionGives) {
    setToday(dayNumber(2026, 3, 12));
    db::buf<Okresy>() = Okresy{};
    db::buf<Okresy>().Symbol = "2025/26";
    db::buf<Okresy>().DataOd = dayNumber(2025, 7, 1);
    db::buf<Okresy>().DataDo = dayNumber(2026, 6, 30);
    ASSERT_EQ(db::ADD<Okresy>(), 0);
    const Long druga = deklaracja(2026, 3, 2);   // made first: listed first
    const Long pierwsza = deklaracja(2026, 3, 1);
    struct Przypadek {
        Byte poczatek, koniec, kwartal;
        Long od, doDnia;
    } przypadki[] = {
        {3, 3, 0, dayNumber(2026, 3, 1), dayNumber(2026, 3, 31)},
        {1, 1, 0, dayNumber(2026, 3, 1), dayNumber(2026, 12, 31)},
        {2, 2, 0, dayNumber(2025, 7, 1), dayNumber(2026, 6, 30)},
        {4, 4, 1, dayNumber(2026, 1, 1), dayNumber(2026, 3, 31)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.poczatek) + "/" + std::to_string(p.koniec));
        db::execParams("UPDATE HYK.DefPodNag SET DPN_PoczatekOkresu=?, DPN_KoniecOkresu=? WHERE DPN_ID=?",
                       {std::int64_t{p.poczatek}, std::int64_t{p.koniec}, std::int64_t{DemoVatListy}});
        // A quarterly header holds its quarter (the first, in March) in its month.
        db::execParams("UPDATE HYK.PodNag SET PON_Kwartal=?, PON_Miesiac=? WHERE PON_DPNID=?",
                       {std::int64_t{p.kwartal}, std::int64_t{p.kwartal ? 1 : 3}, std::int64_t{DemoVatListy}});
        std::vector<Long> gidy, od, doDnia;
        test::UiScript s;
        s.in(Okno)
            .check([&](Window& w) {
                gidy = kolumna(w, "GIDNumer");
                od = kolumna(w, "Od");
                doDnia = kolumna(w, "Do");
            })
            .close();
        lista();
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(gidy, (std::vector<Long>{druga, pierwsza}));
        EXPECT_EQ(od, (std::vector<Long>{p.od, p.od}));
        EXPECT_EQ(doDnia, (std::vector<Long>{p.doDnia, p.doDnia}));
    }

    DefPodNag gus = naglowek("GUS-TEST", 1, 501);
    gus.PoczatekOkresu = 1, gus.KoniecOkresu = 1;
    const Long definicjaGus = dodajDefinicje(gus, {});
    dodajDeklaracje(definicjaGus, 2026, 3, 1, 0, 0, 501);
    db::execParams("UPDATE HYK.PodNag SET PON_Wersja=1 WHERE PON_DPNID=?", {std::int64_t{definicjaGus}});
    std::vector<Long> od, doDnia;
    test::UiScript s;
    s.in(Okno)
        .check([&](Window& w) {
            od = kolumna(w, "Od");
            doDnia = kolumna(w, "Do");
        })
        .close();
    GLOBALREQUEST() = 0;
    PONLISTA(1);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(od, std::vector<Long>{dayNumber(2026, 1, 1)});
    EXPECT_EQ(doDnia, std::vector<Long>{dayNumber(2026, 12, 31)});
}

// A page that cannot be read (the view's table gone while the list is open) ends the list with
// message 120 naming the list's queue, its answer cancelled; an emptied list leaves no
// declaration in the buffer.
TEST_F(PonListaTest, APageThatCannotBeReadEndsTheList) {
    for (Long n = 1; n <= 40; ++n) deklaracja(rok, miesiac, n);
    svc::clearShownMessages();
    bool pustyBufor = false;
    {
        test::UiScript s;
        s.in(Okno)
            .press("?lFiltrRok")   // off: every year
            .check([](Window&) { db::execParams("UPDATE HYK.PodNag SET PON_Wersja=2 WHERE PON_GIDTyp=7691"); })
            .press("?lFiltrRok")   // on again: nothing of version 1 is left
            .check([&](Window& w) {
                pustyBufor = w.list("?List")->rows() == 0 && db::buf<PodNag>().GIDNumer == 0;
                db::execParams("UPDATE HYK.PodNag SET PON_Wersja=1 WHERE PON_GIDTyp=7691");
            })
            .close();
        lista();
        EXPECT_EQ(s.pending(), 0u);
    }
    EXPECT_TRUE(pustyBufor);
    {
        test::UiScript s;
        s.in(Okno)
            .check([](Window&) { db::execParams("ALTER TABLE HYK.DefPodNag RENAME TO DefPodNagBrak"); })
            .key("?List", "PgDn");
        lista();
        db::execParams("ALTER TABLE HYK.DefPodNagBrak RENAME TO DefPodNag");
        EXPECT_EQ(s.pending(), 0u);
    }
    EXPECT_EQ(GLOBALRESPONSE(), response::Cancelled);
    const auto* m = svc::lastShownMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->number, 120);
    EXPECT_EQ(m->texts[0], "PodNag");
    EXPECT_EQ(m->texts[1], "BRW2:");
    EXPECT_EQ(m->texts[2], "Next/Previous");
}

// A changed filter rebuilds the list on the selected declaration: widened to every year, the list
// keeps it selected on its page; narrowed to a period without it, the list opens on the first
// row that follows it in the order.
TEST_F(PonListaTest, AChangedFilterRebuildsTheListOnTheSelectedDeclaration) {
    for (Long n = 1; n <= 30; ++n) deklaracja(rok - 1, miesiac, n);
    std::vector<Long> biezace;
    for (Long n = 1; n <= 3; ++n) biezace.push_back(deklaracja(rok, miesiac, n));
    const Long pozniejsza = deklaracja(rok + 1, miesiac, 1);
    auto wybrana = [](Window& w) {
        const auto gidy = kolumna(w, "GIDNumer");
        const Long sel = w.selection("?List");
        return sel >= 1 && std::size_t(sel) <= gidy.size() ? gidy[std::size_t(sel) - 1] : Long(0);
    };
    Long poPoszerzeniu = 0, poZawezeniu = 0;
    test::UiScript s;
    s.in(Okno)
        .key("?List", "Down")
        .key("?List", "Down")
        .check([&](Window& w) { EXPECT_EQ(wybrana(w), biezace[2]); })
        .press("?lFiltrRok")   // off: every year
        .check([&](Window& w) { poPoszerzeniu = wybrana(w); })
        .press("?lFiltrRok")   // on again, then the next year: the later declaration follows
        .type("?lRok", std::to_string(rok + 1))
        .check([&](Window& w) { poZawezeniu = wybrana(w); })
        .close();
    lista();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(poPoszerzeniu, biezace[2]);
    EXPECT_EQ(poZawezeniu, pozniejsza);
}

}  // namespace
