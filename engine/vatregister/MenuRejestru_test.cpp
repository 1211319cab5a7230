#include "engine/vatregister/MenuRejestru.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/okno_fixture.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/erp/editors.h"
#include "host/erp/numbers.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/threads.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"

namespace vatregister {

namespace {

using host::ui::Window;

// The menu as "name" (enabled) or "~name" (disabled), separators as "-".
std::string opis(const std::vector<PozycjaMenu>& pozycje) {
    std::string out;
    for (const auto& p : pozycje) out += (out.empty() ? "" : " ") + std::string(p.wlaczona ? "" : "~") + p.nazwa;
    return out;
}

TEST(MenuRejestru, ItemsBySideButtonsAndPostingSwitches) {
    struct Przypadek {
        const char* nazwa;
        void (*ustaw)(StanMenuListy&);
        const char* menu;
    };
    const Przypadek przypadki[] = {
        {"purchases, nothing enabled", [](StanMenuListy&) {}, "FA FZK - ~KOR ~CHN ~DEL - ~DELDT - ~REJ - ~Zwiazane"},
        {"sales with the fiscal correction, buttons on",
         [](StanMenuListy& s) {
             s.strona = 2;
             s.korektaAFW = s.korekta = s.zmiana = s.usun = s.zwiazane = s.seryjnaZmiana = true;
         },
         "FA FW FSK FWK AFWK - KOR CHN DEL - ~DELDT - REJ - Zwiazane"},
        {"one posted document, the first switch",
         [](StanMenuListy& s) { s.zaksiegowany = true, s.usuwanieDekretu = 1; }, "FA FZK - ~KOR ~CHN ~DEL - DELDT - ~REJ - ~Zwiazane"},
        {"marked documents need both switches",
         [](StanMenuListy& s) { s.zaksiegowany = s.dekretyWielu = true, s.usuwanieDekretu = 1; },
         "FA FZK - ~KOR ~CHN ~DEL - ~DELDT - ~REJ - ~Zwiazane"},
        {"marked documents, both switches, current row not posted",
         [](StanMenuListy& s) { s.dekretyWielu = true, s.usuwanieDekretu = s.usuwanieDekretowZazn = 1; },
         "FA FZK - ~KOR ~CHN ~DEL - ~DELDT - ~REJ - ~Zwiazane"},
        {"marked posted documents, both switches",
         [](StanMenuListy& s) { s.zaksiegowany = s.dekretyWielu = true, s.usuwanieDekretu = s.usuwanieDekretowZazn = 1; },
         "FA FZK - ~KOR ~CHN ~DEL - DELDT - ~REJ - ~Zwiazane"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        StanMenuListy s;
        c.ustaw(s);
        EXPECT_EQ(opis(PozycjeMenuListy(s)), c.menu);
    }
    // The texts that change with the marks.
    StanMenuListy s;
    auto tekst = [](const std::vector<PozycjaMenu>& m, const char* nazwa) {
        for (const auto& p : m)
            if (p.nazwa == nazwa) return p.tekst;
        return std::string("?");
    };
    EXPECT_EQ(tekst(PozycjeMenuListy(s), "DEL"), "Usuń");
    EXPECT_EQ(tekst(PozycjeMenuListy(s), "DELDT"), "Usuń dekret");
    s.opisZaznaczonych = OpisZaznaczonych(true);
    s.dekretyWielu = true;
    EXPECT_EQ(tekst(PozycjeMenuListy(s), "DEL"), "Usuń zaznaczone");
    EXPECT_EQ(tekst(PozycjeMenuListy(s), "DELDT"), "Usuń dekret zaznaczone");
    EXPECT_EQ(tekst(PozycjeMenuListy(s), "REJ"), "Zmień seryjnie faktury        ");
    EXPECT_EQ(OpisZaznaczonych(false), "");
}

TEST(MenuRejestru, MarkedDocumentsOfTheFirstOnesTable) {
    auto id = [](Short typ, Long numer) { return host::gidToText(Gid{typ, 1, numer, 0}); };
    long pominiete = -1;
    EXPECT_TRUE(IdentyfikatoryJednejTabeli({}, pominiete).empty());
    EXPECT_EQ(pominiete, 0);
    EXPECT_EQ(IdentyfikatoryJednejTabeli({id(1521, 1), id(3376, 2), id(2033, 3)}, pominiete),
              (std::vector<std::string>{id(1521, 1), id(2033, 3)}));
    EXPECT_EQ(pominiete, 1);
    EXPECT_EQ(IdentyfikatoryJednejTabeli({id(3376, 2), id(1521, 1)}, pominiete), std::vector<std::string>{id(3376, 2)});
    EXPECT_EQ(pominiete, 1);

    host::Queue<host::erp::Zaznaczony> q;
    q.add(host::erp::Zaznaczony{"b", "1000003"});
    q.add(host::erp::Zaznaczony{"a", "1000001"});
    q.add(host::erp::Zaznaczony{"c", "1000002"});
    EXPECT_EQ(ZaznaczoneWgKolejnosci(q), (std::vector<std::string>{"a", "c", "b"}));
}

class MenuRejestruOknaTest : public vatregister::test::OknoRejestruTest {};

// In the window: the right button on a row opens the menu on that row. "Edytuj" opens the row's
// editor; the serial change gets the row's document, or the marked documents of the first marked
// row's table with the left-out rows counted; the result postings of those marked documents go
// together, and without marks the result posting of the posted row under the mouse is deleted by
// its GID.
TEST_F(MenuRejestruOknaTest, RightButtonMenuRunsTheRowsCommands) {
    host::db::execParams("UPDATE HYK.TraNag SET TRN_Zaksiegowano = 1 WHERE TRN_VatRok = 2026 AND TRN_VatMiesiac = 9");
    host::db::execParams("UPDATE HYK.SadNag SET SAN_Zaksiegowano = 1 WHERE SAN_VatRok = 2026 AND SAN_VatMiesiac = 9");
    std::vector<std::vector<std::string>> kasowaneWiele;
    host::ExportOverride<host::erp::KasujDekrety> wiele(host::erp::KasujDekretyNazwa,
                                                        [&](host::Queue<host::erp::Zaznaczony>& q, Long, Long) {
                                                            std::vector<std::string> ids;
                                                            for (const auto& z : q) ids.push_back(z.Identyfikator);
                                                            kasowaneWiele.push_back(ids);
                                                            return Long(0);
                                                        });
    std::vector<std::vector<std::string>> seryjne;
    host::ExportOverride<host::erp::ZmianaSeryjna> zmiana(host::erp::ZmianaSeryjnaNazwa,
                                                          [&](host::Queue<host::erp::Identyfikator>& q) {
                                                              std::vector<std::string> ids;
                                                              for (const auto& i : q) ids.push_back(i.Identyfikator);
                                                              seryjne.push_back(ids);
                                                          });
    std::vector<std::string> kasowane;
    host::ExportOverride<host::erp::DekretWynikowy> kasuj(host::erp::KasujDekretWynikowyNazwa,
                                                          [&](std::string gid) { kasowane.push_back(gid); });
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9").check([](Window& w) {
        ASSERT_EQ(w.list("?BrowseQueue")->rows(), 3u);
        EXPECT_FALSE(w.hidden("?InsertPopupCheck"));
        EXPECT_TRUE(w.enabled("?InsertPopupCheck"));
    });
    Gid drugi;  // the document of the second row, as its editor got it
    s.command("click ?BrowseQueue 2 right").menu("CHN").check([&](Window& w) {
        EXPECT_EQ(w.selection("?BrowseQueue"), 2);
        ASSERT_EQ(host::erp::editorCalls().size(), 1u);
        EXPECT_EQ(host::erp::editorCalls()[0].request, host::request::Change);
        drugi = host::gidFromText(host::erp::editorCalls()[0].ids[0]);
    });
    s.command("click ?BrowseQueue 3 right").menu("REJ");  // no marks: the row's document
    s.key("?BrowseQueue", "Home");
    for (int i = 0; i < 3; ++i) s.key("?BrowseQueue", "Space").key("?BrowseQueue", "Down");
    s.command("click ?BrowseQueue 1 right").menu("REJ");
    // With marks the deletion is for all of them; unmarked, for the row under the mouse.
    s.command("click ?BrowseQueue 2 right").menu("DELDT");
    s.key("?BrowseQueue", "Home");
    for (int i = 0; i < 3; ++i) s.key("?BrowseQueue", "Space").key("?BrowseQueue", "Down");
    s.command("click ?BrowseQueue 2 right").menu("DELDT");
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);

    ASSERT_EQ(seryjne.size(), 2u);
    ASSERT_EQ(seryjne[0].size(), 1u);
    const auto& marked = seryjne[1];
    ASSERT_FALSE(marked.empty());
    const Short tabela = GIDTYP2TABELA(host::gidFromText(marked[0]).Typ);
    for (const auto& id : marked) EXPECT_EQ(GIDTYP2TABELA(host::gidFromText(id).Typ), tabela);
    std::vector<std::string> pominiete;
    for (const auto& m : host::svc::shownMessages())
        if (m.number == 2861 && m.texts[0].rfind("Pominięto", 0) == 0) pominiete.push_back(m.texts[0]);
    const std::string komunikat = "Pominięto zaznaczone dokumenty innej tabeli: " + std::to_string(3 - marked.size());
    EXPECT_EQ(pominiete, (std::vector<std::string>{komunikat, komunikat}));
    EXPECT_EQ(kasowaneWiele, std::vector<std::vector<std::string>>{marked});
    ASSERT_EQ(kasowane.size(), 1u);
    const Gid g = host::gidFromText(kasowane[0]);
    EXPECT_EQ(g.Lp, 0);
    EXPECT_EQ(g.Typ, drugi.Typ);
    EXPECT_EQ(g.Numer, drugi.Numer);
    EXPECT_NE(host::gidFromText(seryjne[0][0]).Numer, drugi.Numer);
}

}  // namespace

namespace {

using host::ui::Window;

// The histories of the row's document (from their buttons and from the menu's mirror item), the
// Insert key's new document, and only the list's own items (its column layouts) when the
// new-document arrow is disabled: the first item keeps the layout.
TEST_F(MenuRejestruOknaTest, HistoriesKeysAndTheDisabledArrow) {
    std::vector<std::pair<std::string, Long>> zwiazane;
    host::ExportOverride<host::erp::HistoriaZwiazanych> h(
        host::erp::HistoriaZwiazanychNazwa, [&](std::string gid, Long a, Long b) { zwiazane.push_back({gid, a * 10 + b}); });
    std::vector<std::string> proces;
    host::ExportOverride<host::erp::HistoriaProcesu> wf(host::erp::HistoriaProcesuNazwa,
                                                        [&](std::string gid) { proces.push_back(gid); });
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9");
    s.command("click ?BrowseQueue 2 right").menu("Zwiazane");
    s.press("?HistoriaProcesuButton").press("?HistoriaZwiazanych");
    s.key("?BrowseQueue", "Insert").check([](Window& w) {
        EXPECT_EQ(host::erp::editorCalls(host::erp::EdycjaDokumentuNazwa).size(), 1u);
        w.disable("?InsertPopupCheck");
    });
    s.command("click ?BrowseQueue 1 right").menu("#1");
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.FormatyList WHERE FOL_ListaNr = 12")), 1);
    ASSERT_EQ(zwiazane.size(), 2u);
    EXPECT_EQ(zwiazane[0], zwiazane[1]);
    EXPECT_EQ(zwiazane[0].second, 10);
    ASSERT_EQ(proces.size(), 1u);
    const Gid z = host::gidFromText(zwiazane[0].first), p = host::gidFromText(proces[0]);
    EXPECT_EQ(z.Numer, p.Numer);
    EXPECT_EQ(z.Typ, p.Typ);
    EXPECT_EQ(p.Firma, host::Grupa_konfiguracji().Firma);
    EXPECT_NE(p.Numer, 0);
}

}  // namespace

namespace {

using host::ui::Window;

// The contractor history runs on a thread of its own whose record carries the card and leaves
// with it (120 for a card that cannot be read); the payment button, shown while payments are
// listed, refuses without the right (30420) and says so when the row's payment line cannot be
// read (1024); help gets its two arguments.
TEST_F(MenuRejestruOknaTest, ContractorHistoryPaymentLineAndHelp) {
    auto komunikaty = [](Long numer) {
        int n = 0;
        for (const auto& m : host::svc::shownMessages()) n += m.number == numer;
        return n;
    };
    Byte prawo = 1;
    host::ExportOverride<Byte(Short)> prawa("CZYMAPRAWODOWYNAGRODZEN", [&](Short) { return prawo; });
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9").key("?BrowseQueue", "Home");
    s.press("?HistoriaKontrahenta").press("?HelpButton").check([&](Window& w) {
        EXPECT_TRUE(w.hidden("?TRPView:Button"));  // only with the payments filter
        host::db::execParams("UPDATE HYK.TraNag SET TrN_KntNumer = 999999 WHERE TrN_VatRok = 2026 AND TrN_VatMiesiac = 9");
        host::db::execParams("UPDATE HYK.SadNag SET SaN_KntNumer = 999999 WHERE SaN_VatRok = 2026 AND SaN_VatMiesiac = 9");
    });
    s.press("?IdzDo").key("?BrowseQueue", "Home").press("?HistoriaKontrahenta").check([&](Window&) {
        EXPECT_EQ(komunikaty(120), 1);
    });
    // The button is there while payments are listed; a payment line gone meanwhile cannot be read.
    s.press("?Lista:Flt:Platnosc").command("select ?Lista:Flt:PlatnoscRodzaj:Drop Rozliczone");
    s.key("?BrowseQueue", "Home").check([&](Window& w) {
        ASSERT_GT(w.list("?BrowseQueue")->rows(), 0u);
        host::db::execParams("DELETE FROM HYK.TraPlat");
    });
    s.press("?TRPView:Button").check([&](Window&) { prawo = 0; });
    s.press("?TRPView:Button");
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);
    EXPECT_EQ(komunikaty(30420), 1);
    EXPECT_EQ(komunikaty(1024), 1);
    EXPECT_TRUE(host::erp::editorCalls("TRPEDYCJA").empty());
    const auto pomoc = host::erp::editorCalls("POKAZPOMOC");
    ASSERT_EQ(pomoc.size(), 1u);
    EXPECT_EQ(pomoc[0].ids, (std::vector<std::string>{"0", "1"}));
    // The history ran once, on another thread, and its record is gone with it.
    for (int i = 0; i < 200 && host::erp::editorCalls(host::erp::HistoriaKontrahentaNazwa).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto historie = host::erp::editorCalls(host::erp::HistoriaKontrahentaNazwa);
    ASSERT_EQ(historie.size(), 1u);
    EXPECT_NE(historie[0].thread, host::THREAD());
    Long blad = 0;
    for (int i = 0; i < 200; ++i) {
        if (host::OGLOBALTHREADS().GetRecord("HistoriaKontrahenta", Long(historie[0].thread), blad) != 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NE(blad, 0);
}

}  // namespace

}  // namespace vatregister
