#include "engine/vatregister/EdytoryRejestru.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/okno_fixture.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/erp/editors.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/test/ui_script.h"
#include "host/ui/events.h"
#include "host/ui/window.h"

namespace vatregister {

namespace {

using host::ui::Window;
namespace request = host::request;

// Which editor a document gets, by type, document kind, request and its definition's flag.
TEST(EdytoryRejestru, EditorChoiceByType) {
    vatregister::FlagiDefinicji flagi;
    flagi.F2033 = 1;
    flagi.F1521 = 1;
    struct Przypadek {
        Short typ, rodzaj;
        Long zadanie;
        const char* edytor;
        Byte tabela;
    };
    const Przypadek przypadki[] = {
        {2037, 13, request::Change, "TrNExpEdycja", 1}, {2005, 0, request::Change, "TrNExpEdycja", 1},
        {2045, 0, request::Insert, "TrNExpEdycja", 1},  {2013, 0, request::Change, "TrNExpEdycja", 1},
        {1828, 0, request::Change, "TrNExpEdycja", 1},  {1836, 0, request::Change, "TrNExpEdycja", 1},
        {2035, 13, request::Insert, "TrNRSEdycja", 1},  {2043, 0, request::Change, "TrNRSEdycja", 1},
        {3376, 0, request::Change, "SaNEdycja", 10},    {3378, 0, request::Change, "FWEdycja", 10},
        {3379, 0, request::Change, "FWEdycja", 10},     {3386, 0, request::Change, "FWEdycja", 10},
        {3387, 0, request::Change, "FWEdycja", 10},
        // The extended editor: its definition asks for it, and the document is new or a-vista.
        {2033, 1, request::Insert, "TrNZewEdycja_A", 1}, {2033, 13, request::Change, "TrNZewEdycja_A", 1},
        {2033, 1, request::Change, "TrNZewEdycja", 1},   {1521, 12, request::View, "TrNZewEdycja_A", 1},
        {2036, 13, request::Insert, "TrNZewEdycja", 1},  // its definition does not ask for it
        {2041, 13, request::Insert, "TrNZewEdycja", 1},  // a correction type has no extended editor
        {1529, 0, request::Change, "TrNZewEdycja", 1},
    };
    for (const Przypadek& p : przypadki) {
        const auto e = vatregister::WybierzEdytorDokumentu(p.typ, p.rodzaj, p.zadanie, flagi);
        EXPECT_EQ(e.NazwaEdytora, p.edytor) << p.typ << "/" << p.rodzaj << "/" << p.zadanie;
        EXPECT_EQ(e.RodzajEdytora, p.tabela) << p.typ;
    }
    EXPECT_EQ(vatregister::WybierzEdytorDokumentu(2033, 13, request::Insert, {}).NazwaEdytora, "TrNZewEdycja");

    EXPECT_EQ(vatregister::ZadanieEdytora(request::Change, request::View), request::View);
    EXPECT_EQ(vatregister::ZadanieEdytora(request::Delete, request::View), request::View);
    EXPECT_EQ(vatregister::ZadanieEdytora(request::Change, 0), request::Change);
    EXPECT_EQ(vatregister::ZadanieEdytora(request::Insert, request::SelectMany), request::Insert);
}

class EdytoryRejestruTest : public vatregister::test::OknoRejestruTest {
protected:
    void TearDown() override {
        host::Grupa_konfiguracji().EdytoryWWatkach = 0;
        OknoRejestruTest::TearDown();
    }
    // The September purchases: customs document 1, then trade documents 21 and 24.
    static void wrzesien(host::test::UiScript& s) { s.in("ListaRejestrVAT").type("?VATMiesiac", "9"); }
};

// The flags come from the definitions of the configuration's company structure only.
TEST_F(EdytoryRejestruTest, DefinitionFlagsOfTheCompanyStructure) {
    const Long frs = host::Grupa_konfiguracji().StrukturaFirmy;
    host::db::execParams("DELETE FROM HYK.DokDefinicje WHERE DOK_GIDTyp IN (1521, 2033, 2036)");
    host::db::execParams("INSERT INTO HYK.DokDefinicje (DOK_GIDTyp, DOK_FrsID, DOK_Flagi) VALUES (2033, ?, 1), (2036, ?, 3),"
                         " (1521, ?, 2), (1521, ?, 1)",
                         {std::int64_t(frs), std::int64_t(frs), std::int64_t(frs), std::int64_t(frs + 1)});
    const auto f = vatregister::WczytajFlagiDefinicji();
    EXPECT_EQ(f.F2033, 1);
    EXPECT_EQ(f.F2036, 1);
    EXPECT_EQ(f.F1521, 0) << "bit 2 is another flag; the other structure's definition is not read";
    EXPECT_EQ(f.Flaga(2033), 1);
    EXPECT_EQ(f.Flaga(2041), 0);
}

// On the window's own thread: a customs row opens the customs editor, a trade row the trade
// document editor, each with a change request; a window opened for viewing only views.
TEST_F(EdytoryRejestruTest, ChangeOpensTheEditorOfTheRowsType) {
    host::test::UiScript s;
    wrzesien(s);
    s.in("ListaRejestrVAT").press("?Change").select("?BrowseQueue", 2).press("?Change").close();
    LISTAREJESTRVAT(0, 0, 2026);
    ASSERT_EQ(s.pending(), 0u);
    const auto sad = host::erp::editorCalls("SANEDYCJA");
    ASSERT_EQ(sad.size(), 1u);
    EXPECT_EQ(sad[0].request, request::Change);
    EXPECT_EQ(host::gidFromText(sad[0].ids.at(0)).Typ, 3376);
    const auto tra = host::erp::editorCalls(host::erp::EdycjaDokumentuNazwa);
    ASSERT_EQ(tra.size(), 1u);
    EXPECT_EQ(tra[0].request, request::Change);
    EXPECT_EQ(host::gidFromText(tra[0].ids.at(0)).Numer, 21);

    host::erp::resetEditors();
    host::GLOBALREQUEST() = request::View;
    wrzesien(s);
    s.in("ListaRejestrVAT").select("?BrowseQueue", 3).press("?Change").close();
    LISTAREJESTRVAT(0, 0, 2026);
    ASSERT_EQ(s.pending(), 0u);
    const auto podglad = host::erp::editorCalls(host::erp::EdycjaDokumentuNazwa);
    ASSERT_EQ(podglad.size(), 1u);
    EXPECT_EQ(podglad[0].request, request::View);
}

// With editors on threads of their own: a change starts the editor's thread with its record in
// the registry and the list goes on (response 2); a second change for the same editor starts no
// second thread; moving to another row tells the open editor the new document; the closing list
// tells it too; the record leaves with the editor's thread.
TEST_F(EdytoryRejestruTest, ThreadedEditorIsStartedOnceAndFollowsTheList) {
    host::Grupa_konfiguracji().EdytoryWWatkach = 1;
    std::mutex m;
    std::condition_variable cv;
    bool zwolniony = false;
    std::atomic<int> uruchomienia{0};
    std::atomic<long> watekEdytora{0};
    std::atomic<Long> zadanieEdytora{0}, numerEdytora{0};
    auto zwolnij = [&] {
        {
            std::lock_guard l(m);
            zwolniony = true;
        }
        cv.notify_all();
    };
    host::ExportOverride<void()> edytor(host::erp::EdycjaDokumentuNazwa, [&] {
        watekEdytora = long(host::THREAD());
        zadanieEdytora = host::GLOBALREQUEST();
        numerEdytora = host::db::buf<TraNag>().GIDNumer;
        ++uruchomienia;  // last: the list's check waits for it, then reads what the editor saw
        std::unique_lock l(m);
        cv.wait(l, [&] { return zwolniony; });
    });
    // A failed check never leaves the editor's thread waiting (nor running past its override).
    struct Straz {
        std::function<void()> f;
        ~Straz() { f(); }
    } straz{[&] {
        zwolnij();
        for (int i = 0; i < 500 && watekEdytora && host::OGLOBALTHREADS().peek("TrNZewEdycja", Long(watekEdytora)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }};
    auto rekord = [](Long watekListy) {
        host::GLOBALTHREADS() = {};
        return host::OGLOBALTHREADS().FindRecord("TrNZewEdycja", "ListaRejestrVAT", watekListy, 31) == 0
                   ? std::optional<host::VTGTBufferType>(host::GLOBALTHREADS())
                   : std::nullopt;
    };
    host::test::UiScript s;
    wrzesien(s);
    s.in("ListaRejestrVAT")
        .select("?BrowseQueue", 2)
        .press("?Change")
        .check([&](Window&) {
            EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
            for (int i = 0; i < 500 && !uruchomienia; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ASSERT_EQ(uruchomienia, 1);
            EXPECT_EQ(zadanieEdytora, request::Change);
            EXPECT_EQ(numerEdytora, 21) << "the editor's thread has the document in its buffer";
            const auto r = rekord(Long(host::THREAD()));
            ASSERT_TRUE(r.has_value()) << "the editor's record is in the registry while it runs";
            EXPECT_EQ(r->thread, Long(watekEdytora));
            EXPECT_EQ(r->code, 1538);
            EXPECT_EQ(r->request, request::Change);
            EXPECT_EQ(r->spare, 21);
            EXPECT_EQ(r->callerThread, Long(host::THREAD()));
        })
        .press("?Change")
        .check([&](Window&) {
            EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_EQ(uruchomienia, 1) << "the open editor is brought to the front instead";
        })
        .select("?BrowseQueue", 3)
        .check([&](Window&) {
            const auto r = rekord(Long(host::THREAD()));
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->spare, 24) << "the open editor is told the list's new document";
            EXPECT_EQ(r->code, 1538);
        })
        .close();
    LISTAREJESTRVAT(0, 0, 2026);
    EXPECT_EQ(s.pending(), 0u);
    // The closing list told its editor: the record has lost its owner.
    const auto r = host::OGLOBALTHREADS().peek("TrNZewEdycja", Long(watekEdytora));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->code, 1540);
    EXPECT_EQ(r->callerProcedure, "");
    EXPECT_EQ(r->callerThread, 0);
    zwolnij();
    for (int i = 0; i < 500 && host::OGLOBALTHREADS().peek("TrNZewEdycja", Long(watekEdytora)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(host::OGLOBALTHREADS().peek("TrNZewEdycja", Long(watekEdytora)).has_value())
        << "the record leaves with the editor's thread";
}

// An editor's messages in the list's own record: 1536 one row down, 1537 one row up, 1539 the
// list shown again on the document the record names; scroll events move the list the same way.
TEST_F(EdytoryRejestruTest, EditorMessagesMoveTheList) {
    auto wiadomosc = [](Long kod, Long numer) {
        return [kod, numer](Window& w) {
            host::VTGTBufferType r;
            r.procedure = "ListaRejestrVAT";
            r.thread = Long(host::THREAD());
            r.code = kod;
            r.spare = numer;
            host::OGLOBALTHREADS().PutRecord(r.procedure, r.thread, r);
            w.post(vatregister::ZdarzenieRekordWatku);
        };
    };
    auto wiersz = [](Long n) { return [n](Window& w) { EXPECT_EQ(w.selection("?BrowseQueue"), n); }; };
    host::test::UiScript s;
    wrzesien(s);
    s.in("ListaRejestrVAT")
        .check(wiersz(1))
        .check(wiadomosc(1536, 0))
        .check(wiersz(2))
        .check(wiadomosc(1536, 0))
        .check(wiersz(3))
        .check(wiadomosc(1537, 0))
        .check(wiersz(2))
        .check(wiadomosc(1539, 24))
        .check([](Window& w) {
            const auto* l = w.list("?BrowseQueue");
            const Long sel = w.selection("?BrowseQueue");
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(host::valueInt(l->cell(std::size_t(sel), std::size_t(l->fieldIndex("GIDNumer")))), 24);
        })
        .check([](Window& w) { w.post(host::EVENT::ScrollTop, "?BrowseQueue"); })
        .check(wiersz(1))
        .check([](Window& w) { w.post(host::EVENT::ScrollBottom, "?BrowseQueue"); })
        .check(wiersz(3))
        .check([](Window& w) { w.post(host::EVENT::ScrollUp, "?BrowseQueue"); })
        .check(wiersz(2))
        .close();
    LISTAREJESTRVAT(0, 0, 2026);
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace

}  // namespace vatregister
