#include "engine/vatregister/paging/TestStronicowania.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/okno_fixture.h"
#include "host/db/connection.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/test/ui_script.h"
#include "host/ui/clipboard.h"
#include "host/ui/window.h"

namespace vatregister::paging {

namespace {

using host::ui::Window;

long long policz(const char* tabela) {
    return host::valueInt(host::db::scalar(std::string("SELECT count(*) FROM HYK.") + tabela));
}

// The ids (first column) of the test list as shown.
std::vector<Long> idListy(const Window& w) {
    std::vector<Long> out;
    const auto* l = w.list("?BrowseQueue");
    for (std::size_t r = 1; l && r <= l->rows(); ++r) out.push_back(Long(host::valueInt(l->cell(r, 0))));
    return out;
}

Long kolumna(const Window& w, Long wiersz, std::size_t pole) {
    const auto* l = w.list("?BrowseQueue");
    return l ? Long(host::valueInt(l->cell(std::size_t(wiersz), pole))) : 0;
}

const host::svc::ShownMessage* komunikat(Long numer) {
    const host::svc::ShownMessage* out = nullptr;
    for (const auto& m : host::svc::shownMessages())
        if (m.number == numer) out = &m;
    return out;
}

class TestStronicowaniaTest : public vatregister::test::OknoRejestruTest {};

// Preparing twice drops and makes both tables again: the rows are the generator's, once each,
// and the element table stays empty.
TEST_F(TestStronicowaniaTest, DataPreparedTwiceIsRebuilt) {
    ASSERT_FALSE(paging::TabelaTestowaIstnieje());
    ASSERT_EQ(paging::PrzygotujDaneTestowe(2000), 0);
    host::db::execRaw("UPDATE HYK.Quendar_TestStronicowaniaNag SET liczba1 = -1 WHERE id = 7");
    host::db::execRaw("INSERT INTO HYK.Quendar_TestStronicowaniaElem (parid, Lp) VALUES (1, 1)");
    ASSERT_EQ(paging::PrzygotujDaneTestowe(1500), 0);
    EXPECT_TRUE(paging::TabelaTestowaIstnieje());
    EXPECT_EQ(policz(paging::TabelaTestowaNag), 1500);
    EXPECT_EQ(policz(paging::TabelaTestowaElem), 0);
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT liczba1 FROM HYK.Quendar_TestStronicowaniaNag WHERE id = 7")),
              paging::LiczbaTestowa(7));
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT liczba2 FROM HYK.Quendar_TestStronicowaniaNag WHERE id = 7")),
              paging::LiczbaTestowa(1007));
    EXPECT_EQ(host::valueText(host::db::scalar("SELECT min(id) || '-' || max(id) FROM HYK.Quendar_TestStronicowaniaNag")),
              "1-1500");
    // The generator is seeded: the same numbers every time, spread over 0..999,999.
    std::set<Long> rozne;
    for (Long i = 1; i <= 1000; ++i) {
        const Long n = paging::LiczbaTestowa(i);
        EXPECT_EQ(n, paging::LiczbaTestowa(i));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 1000000);
        rozne.insert(n);
    }
    EXPECT_GT(rozne.size(), 990u);
}

// The locate controls' condition, and the list columns the sort maps (with the key first).
TEST(TestStronicowania, FindConditionAndColumnMapping) {
    struct Szukanie {
        const char* poprzedni;
        Long id, int1;
        const char* wynik;
    };
    for (const Szukanie& c : std::initializer_list<Szukanie>{{"", 500, 0, " ID = 500"},
                                                             {"", 0, 42, " Liczba1 = 42"},
                                                             {"", 500, 42, " ID = 500 and Liczba1 = 42"},
                                                             {" ID = 3", 0, 0, " ID = 3"},
                                                             {" ID = 3  ", 0, 9, " ID = 3 and Liczba1 = 9"},
                                                             {"", -5, 0, " ID = -5"}})
        EXPECT_EQ(paging::WarunekSzukania(c.poprzedni, c.id, c.int1), c.wynik) << c.poprzedni << c.id << c.int1;

    struct Mapowanie {
        const char* kolumna;
        Byte mapowana;
        const char* sql;
        Byte typ;
    };
    for (const Mapowanie& c : std::initializer_list<Mapowanie>{{"int1", 1, "Liczba1", paging::TypCalkowity},
                                                               {" INT2 ", 1, "Liczba2", paging::TypCalkowity},
                                                               {"TEXT1", 1, "Tekst1", paging::TypTekst},
                                                               {"text2", 1, "Tekst2", paging::TypTekst},
                                                               {"ID", 1, "ID", paging::TypCalkowity},
                                                               {"MAX", 0, "", 0},
                                                               {"STRONAID", 0, "", 0}}) {
        paging::DefinicjaTestuStronicowania d;
        EXPECT_EQ(d.MapujKolumne(c.kolumna, 1, 1), c.mapowana) << c.kolumna;
        ASSERT_EQ(d.qUnikalne.size(), 1u) << "the key is registered at position 1 whatever the column";
        EXPECT_EQ(d.qUnikalne[0].Nazwa, "ID");
        EXPECT_EQ(d.qUnikalne[0].PosPolaWKolejce, paging::PoleTestuID);
        if (!c.mapowana) {
            EXPECT_TRUE(d.qPolaSortujace.empty()) << c.kolumna;
            continue;
        }
        ASSERT_EQ(d.qPolaSortujace.size(), 1u);
        EXPECT_EQ(d.qPolaSortujace[0].Nazwa, c.sql);
        EXPECT_EQ(d.qPolaSortujace[0].TypPola, c.typ);
        EXPECT_EQ(d.qPolaSortujace[0].Malejaco, 1);
        EXPECT_EQ(d.SQLZakresySortowania_From, std::string("HYK.Quendar_TestStronicowaniaNag as IdxTabela_") + c.sql);
    }
    EXPECT_FALSE(paging::KolumnaSortowalna("text2 "));
    EXPECT_TRUE(paging::KolumnaSortowalna("TEXT1"));
    EXPECT_EQ(paging::QTTESTSTRONICOWANIA::layout().fields.size(), 36u);
    EXPECT_EQ(paging::QTTESTSTRONICOWANIA::layout().fields[paging::PoleTestuStronaID - 1].name, "STRONAID");
    EXPECT_EQ(paging::QTTESTSTRONICOWANIA::layout().fields[paging::PoleTestuIdentyfikator - 1].name, "IDENTYFIKATOR");
}

// In diagnostic mode the register window's BUTTON1 opens the test window. Its own BUTTON1
// prepares the 999,999 rows; the list shows the 15,999 below 16000 by id (the end on the bottom
// line), sorts by "int1" (not by "text2"), locates an id (on the top line) and shows the engine's
// state; closing returns to the register.
TEST_F(TestStronicowaniaTest, OpensFromTheRegisterWindowInDiagnosticMode) {
    host::Grupa_konfiguracji().TrybDiagnostyczny = 1;
    host::test::UiScript s;
    s.in("ListaRejestrVAT").check([](Window& w) { EXPECT_TRUE(w.shown("?BUTTON1")); }).press("?BUTTON1");
    s.in(paging::NazwaTestuStronicowania)
        .check([](Window& w) {
            EXPECT_EQ(w.title(), "Test Stronicowania");
            EXPECT_TRUE(idListy(w).empty()) << "no data before it is prepared";
        })
        .press("?BUTTON1")
        .check([](Window& w) {
            const auto* m = komunikat(30414);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->texts[0], "koniec ładowania danych");
            EXPECT_EQ(policz(paging::TabelaTestowaNag), paging::IloscWierszyTestowych);
            const auto id = idListy(w);
            ASSERT_EQ(id.size(), 3000u) << "one page read";
            for (std::size_t i = 0; i < id.size(); ++i) ASSERT_EQ(id[i], Long(i) + 1);
            EXPECT_EQ(w.selection("?BrowseQueue"), 1);
            EXPECT_EQ(w.value("?lItems"), host::Value(std::int64_t{w.find("?BrowseQueue")->items}));
            // Striped rows: the second row's background is the alternate colour when the operator
            // stripes the list; the runtime's default leaves the stripes off.
            EXPECT_EQ(w.cellColors("?BrowseQueue", 2, 1).normalBG, -1);
        })
        .key("?BrowseQueue", "End")
        .check([](Window& w) {
            const auto id = idListy(w);
            ASSERT_FALSE(id.empty());
            EXPECT_EQ(id.back(), 15999);
            EXPECT_EQ(w.selection("?BrowseQueue"), Long(id.size()));
            // The last row on the bottom line.
            EXPECT_EQ(w.listTop("?BrowseQueue"), Long(id.size()) - w.find("?BrowseQueue")->items + 1);
        })
        .command("header ?BrowseQueue 2")
        .check([](Window& w) {
            const auto id = idListy(w);
            ASSERT_GE(id.size(), 2u);
            for (std::size_t r = 2; r <= id.size(); ++r)
                ASSERT_LE(kolumna(w, Long(r) - 1, 5), kolumna(w, Long(r), 5)) << "ordered by int1 at row " << r;
            EXPECT_EQ(w.prop("?BrowseQueue", "SSORTSTRING"), "INT1");
        })
        .command("header ?BrowseQueue 5")
        .check([](Window& w) { EXPECT_EQ(w.prop("?BrowseQueue", "SSORTSTRING"), "INT1") << "text2 does not sort"; })
        .command("header ?BrowseQueue 1")
        .type("?lFltID", "500")
        .press("?Znajdz:BUTTON")
        .check([](Window& w) {
            const Long s = w.selection("?BrowseQueue");
            EXPECT_EQ(kolumna(w, s, 0), 500);
            EXPECT_EQ(w.listTop("?BrowseQueue"), s) << "the found row on the top line";
            EXPECT_EQ(w.value("?lFltID"), host::Value(std::int64_t{500}));
            EXPECT_EQ(w.value("?lFltInt1"), host::Value(std::int64_t{paging::LiczbaTestowa(500)}));
        })
        .press("?Debug")
        .check([](Window&) {
            // The host's message box (and the clipboard) with the title and every label of the
            // state, in its order.
            const auto* m = komunikat(0);
            ASSERT_NE(m, nullptr);
            const std::string& t = m->text;
            EXPECT_EQ(t.rfind("Na ŻĄDANIE\n\n", 0), 0u) << t;
            EXPECT_EQ(host::CLIPBOARD(), t);
            std::size_t od = 0;
            for (const char* etykieta :
                 {" ListaPozycjaKursora ", " SQL_FiltrGlowny ", " SQL_FiltrUsera ", " SQLZakresy_FiltrStrony ",
                  " SQLZakresy ", " SQLDaneKoncowy_FiltrStrony ", " SQLDane_Select ", " SQLDaneKoncowy ",
                  " SELF.PageItems ", " records(SELF.qLista) ", " records(SELF.qDaneStrony) ",
                  " records(SELF.qZaladowaneStrony) ", " records(SELF.qZakresy) ", " ZakresyLpBiezaca ",
                  " ZakresyLpDoczytywany ", " ZakresyLpMax ", " ZakresyLpMin ", " qZakresyPole1Od ",
                  " qZakresyPole1Do ", " gAgregatyWyniki.Wynik1 ", " gAgregatyWyniki.Wynik2 "}) {
                const auto at = t.find(etykieta, od);
                ASSERT_NE(at, std::string::npos) << etykieta << " in\n" << t;
                od = at + 1;
            }
            EXPECT_NE(t.find("SQL_FiltrGlowny id < 16000"), std::string::npos);
            EXPECT_EQ(t.find(" records(SELF.qLista) 0\n"), std::string::npos) << "the list holds rows";
            EXPECT_NE(t.find("gAgregatyWyniki.Wynik1 15999"), std::string::npos) << t;
        })
        .press("?Close");
    s.in("ListaRejestrVAT").close();
    LISTAREJESTRVAT(0, 0, 2026);
    EXPECT_EQ(s.pending(), 0u);
}

// The test window runs under its own procedure name: an operator who may not run it gets no window
// (the register window stays as it was), and the procedure it ran under is ended with it.
TEST_F(TestStronicowaniaTest, ADeniedProcedureOpensNoTestWindow) {
    host::Grupa_konfiguracji().TrybDiagnostyczny = 1;
    host::svc::denyProcedure(paging::NazwaTestuStronicowania);
    host::svc::clearShownMessages();
    host::test::UiScript s;
    s.in("ListaRejestrVAT").press("?BUTTON1").check([](Window& w) { EXPECT_EQ(w.name(), "ListaRejestrVAT"); }).close();
    LISTAREJESTRVAT(0, 0, 2026);
    EXPECT_EQ(s.pending(), 0u);
    host::svc::allowProcedure(paging::NazwaTestuStronicowania);

    host::svc::clearProcedureEvents();
    host::test::UiScript t;
    t.in(paging::NazwaTestuStronicowania).press("?Close");
    paging::Test_StronicowanyQueueBrowse();
    EXPECT_EQ(t.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    std::vector<host::svc::ProcedureEvent::Kind> zdarzenia;
    for (const auto& e : host::svc::procedureEvents())
        if (e.name == paging::NazwaTestuStronicowania) zdarzenia.push_back(e.kind);
    using K = host::svc::ProcedureEvent::Kind;
    EXPECT_EQ(zdarzenia, (std::vector<K>{K::Initialized, K::Ended}));
}

}  // namespace

}  // namespace vatregister::paging
