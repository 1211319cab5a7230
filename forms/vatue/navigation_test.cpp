// The VAT-UE form started by the declaration list on a thread of its own: the next and previous
// declaration through the list, the list's "no further row", a change kept by the close question
// while the list moves on, and the notices of a save and of the close.
#include <chrono>
#include <thread>

#include "forms/vatue/callofstock/cos_fixture.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/callbacks.h"
#include "host/svc/global_request.h"
#include "host/test/list_thread.h"
#include "host/test/ui_script.h"
#include "host/ui/hand_over.h"

namespace {

using host::ui::Window;
namespace przekazanie = host::przekazanie;

class NawigacjaVatUe : public vatue::test::CoSTest {
protected:
    static std::string pozycja(Long id) { return host::test::pozycjaNaglowka(id); }
    static std::string telefon(Long id) {
        return host::CLIP(tekst("SELECT IFNULL(MAX(POE_Opis), '') FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) +
                                " AND POE_GIDLp = 23"));
    }
};

TEST_F(NawigacjaVatUe, NextRowNoFurtherRowAndTheClose) {
    const Long wrzesien = naglowek(7686, 17, 2026, 9, 0, 7, 2);
    wiersz(16001, "FR47823451907         LUMIERE             LUMIERE", 7, 0, wrzesien);
    const std::string pWrzesien = pozycja(wrzesien), pPazdziernik = pozycja(id);
    host::test::ListaNaWatku lista(przekazanie::Komunikat, przekazanie::Zamknieto);
    lista.uruchom("VAT_UE_5", host::request::Change, pPazdziernik, 1, [] { host::bind<Short(Short)>("VAT_UE_5")(17); });
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .check([&](Window& w) {
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, id);
            EXPECT_FALSE(w.enabled("?Cli_GetPrev")) << "the list has no previous row";
            EXPECT_TRUE(w.enabled("?Cli_GetNext"));
            EXPECT_TRUE(w.userPress("?CallOfStockTab"));
            EXPECT_TRUE(host::test::shownRows(w, "?List", 3).empty());
        })
        .press("?Cli_GetNext")
        .check(lista.czekaj(1))
        .check([&](Window& w) {
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, wrzesien);
            EXPECT_EQ(w.text("?PON:Miesiac"), "9");
            EXPECT_EQ(host::test::shownRows(w, "?List", 3), std::vector<std::string>{"FR|47823451907|LUMIERE"});
            EXPECT_TRUE(w.enabled("?Cli_GetPrev"));
        })
        .press("?Cli_GetNext")
        .check(lista.czekaj(2))
        .check([&](Window& w) {
            EXPECT_FALSE(w.enabled("?Cli_GetNext"));
            EXPECT_FALSE(w.enabled("?Cli_GetPrev"));
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, wrzesien);
        })
        .close();
    s.closeWhenDone(false);
    int pytania = 0;
    const auto otrzymane = lista.obsluguj([&](const host::VTGTBufferType& listy, host::VTGTBufferType& forma) {
        if (listy.code != przekazanie::Nastepny) return false;
        forma.code = pytania++ == 0 ? przekazanie::PokazWiersz : przekazanie::BrakWiersza;
        forma.position = pWrzesien;
        forma.flags = 0;
        return true;
    });
    EXPECT_EQ(otrzymane, (std::vector<Long>{przekazanie::Nastepny, przekazanie::Nastepny, przekazanie::Zamknieto}));
    EXPECT_FALSE(lista.rekordProcedury());
    EXPECT_EQ(s.pending(), 0u);
}

// "Yes" to the close question while the list moves to another declaration: the form keeps its
// own, tells the list where it stands, saves it and stays open; when the list then reports the
// form's own row, the form sends it the position it had asked for, and on that row it switches.
TEST_F(NawigacjaVatUe, AChangeKeptByTheCloseQuestionIsSavedThenTheListMovesOn) {
    const Long wrzesien = naglowek(7686, 17, 2026, 9, 0, 7, 2);
    const std::string pWrzesien = pozycja(wrzesien), pPazdziernik = pozycja(id);
    host::test::ListaNaWatku lista(przekazanie::Komunikat, przekazanie::Zamknieto);
    lista.uruchom("VAT_UE_5", host::request::Change, pPazdziernik, 0, [] { host::bind<Short(Short)>("VAT_UE_5")(17); });
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .check([](Window& w) {
            EXPECT_TRUE(w.userPress("?OswiadczenieTab"));
            host::svc::pushAnswer(host::ButtonYes, 1213);  // answered on the form's thread
        })
        .type("?TelefonKontaktowy", "601202303")
        .press("?Cli_GetNext")
        .check(lista.czekaj(1))  // the request; the form keeps its row, tells the list and saves
        .check(lista.czekaj(2))  // the list back on the form's row: the form sends the row it asked for
        .check(lista.czekaj(3))  // the list on that row: the form shows it
        .check([&](Window& w) {
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, wrzesien);
            EXPECT_EQ(w.text("?PON:Miesiac"), "9");
            EXPECT_EQ(telefon(id), "601202303") << "the kept declaration was saved";
        })
        .close();
    s.closeWhenDone(false);
    std::vector<std::string> pozycje;
    const auto otrzymane = lista.obsluguj([&](const host::VTGTBufferType& listy, host::VTGTBufferType& forma) {
        pozycje.push_back(listy.position);
        if (listy.code == przekazanie::Nastepny) {
            forma.position = pWrzesien;
        } else {
            // The list follows the row the form names, once the form's save is stored.
            for (int i = 0; i < 500 && telefon(id) != "601202303"; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            forma.position = listy.position;
        }
        forma.code = przekazanie::PokazWiersz;
        return true;
    });
    EXPECT_EQ(otrzymane, (std::vector<Long>{przekazanie::Nastepny, przekazanie::BiezacyWiersz, przekazanie::BiezacyWiersz,
                                            przekazanie::Zamknieto}));
    ASSERT_EQ(pozycje.size(), 3u);
    EXPECT_EQ(pozycje[1], pPazdziernik) << "the list is told the form kept its declaration";
    EXPECT_EQ(pozycje[2], pWrzesien) << "then the row it had asked for";
    EXPECT_EQ(s.pending(), 0u);
}

// A pinned window that saved a change stays on it; what is typed after that save is asked about
// (1213) when the list offers another row, as before any save: "Cancel" keeps the window on its
// own declaration with the typed value, and the list is told so. Versions 5 and 4 of VAT-UE.
TEST_F(NawigacjaVatUe, AfterAPinnedSaveTheNextRowStillAsksAboutNewEdits) {
    struct Case {
        const char* procedura;
        Short wersja;
        int rok;
    };
    for (const Case c : {Case{"VAT_UE_5", 7, 2026}, Case{"VAT_UE_4", 6, 2022}}) {
        SCOPED_TRACE(c.procedura);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7686");
        const Long biezaca = naglowek(7686, 17, c.rok, 10, 0, c.wersja, 1);
        const Long wrzesien = naglowek(7686, 17, c.rok, 9, 0, c.wersja, 2);
        const std::string pBiezaca = pozycja(biezaca), pWrzesien = pozycja(wrzesien);
        const std::string procedura = c.procedura;
        const auto zapisany = [biezaca] {
            return host::CLIP(tekst("SELECT IFNULL(MAX(POE_Opis), '') FROM HYK.PodElem WHERE POE_GIDNumer = " +
                                    std::to_string(biezaca) + " AND POE_Nazwa = 'Telefon kontaktowy'"));
        };
        host::test::ListaNaWatku lista(przekazanie::Komunikat, przekazanie::Zamknieto);
        lista.uruchom(procedura, host::request::Change, pBiezaca, 0, [procedura] { host::bind<Short(Short)>(procedura)(17); });
        host::test::UiScript s;
        s.in(procedura)
            .command("set ?Pinezka on")
            .check([](Window& w) { EXPECT_TRUE(w.userPress("?OswiadczenieTab")); })
            .type("?TelefonKontaktowy", "601202303")
            .press("?Cli_Zapisz")
            .check([&](Window& w) {
                EXPECT_TRUE(w.isOpen()) << "pinned, the window stays on the saved declaration";
                EXPECT_EQ(zapisany(), "601202303");
                host::svc::pushAnswer(host::ButtonCancel, 1213);  // answered on the form's thread
                host::svc::pushAnswer(host::ButtonNo, 1213);      // the close at the end
            })
            .type("?TelefonKontaktowy", "602303404")
            .press("?Cli_GetNext")
            .check(lista.czekaj(1))  // the request; the list answers with another row
            .check([&](Window& w) {
                EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, biezaca) << "Cancel keeps the declaration";
                EXPECT_EQ(w.text("?TelefonKontaktowy"), "602303404") << "with the value typed after the save";
                EXPECT_EQ(host::svc::scriptedAnswers().pending(), 1u) << "1213 was asked";
            })
            .close();
        s.closeWhenDone(false);
        std::vector<std::string> pozycje;
        const auto otrzymane = lista.obsluguj([&](const host::VTGTBufferType& listy, host::VTGTBufferType& forma) {
            if (listy.code == przekazanie::Zamknieto) return false;
            pozycje.push_back(listy.position);
            if (listy.code != przekazanie::Nastepny) return false;
            forma.code = przekazanie::PokazWiersz;
            forma.position = pWrzesien;
            forma.flags = 0;
            return true;
        });
        EXPECT_EQ(otrzymane, (std::vector<Long>{przekazanie::Nastepny, przekazanie::BiezacyWiersz, przekazanie::Zamknieto}));
        EXPECT_EQ(pozycje.size(), 2u);
        if (pozycje.size() == 2u) {
            EXPECT_EQ(pozycje[1], pBiezaca) << "the list is told the form kept its declaration";
        }
        EXPECT_EQ(zapisany(), "601202303") << "No at the close leaves the later value unsaved";
        EXPECT_EQ(s.pending(), 0u);
    }
}

// A new declaration asked for by the list is a new one of the period being filed (on 3 January
// 2027 December 2026), also when the list keeps its row (the new declaration from the current one):
// the row's declaration is not taken over, whatever its period.
TEST_F(NawigacjaVatUe, AnInsertIsANewDeclarationAlsoWhenTheListKeepsItsRow) {
    const Long wrzesien = naglowek(7686, 17, 2026, 9, 0, 7, 2);
    const std::string pWrzesien = pozycja(wrzesien);
    host::setToday(host::dayNumber(2027, 1, 3));
    for (const Long zostaw : {0, 1}) {
        SCOPED_TRACE(zostaw);
        host::test::ListaNaWatku lista(przekazanie::Komunikat, przekazanie::Zamknieto);
        lista.uruchom("VAT_UE_5", host::request::Insert, pWrzesien, 3, [] { host::bind<Short(Short)>("VAT_UE_5")(17); },
                      zostaw);
        host::test::UiScript s;
        s.in("VAT_UE_5")
            .check([&](Window& w) {
                const auto& p = host::db::buf<PodNag>();
                EXPECT_NE(p.GIDNumer, wrzesien);
                EXPECT_EQ(p.Rok, 2026);
                EXPECT_EQ(w.text("?PON:Miesiac"), "12");
            })
            .close();
        s.closeWhenDone(false);
        const auto otrzymane = lista.obsluguj([](const host::VTGTBufferType&, host::VTGTBufferType&) { return false; });
        EXPECT_EQ(otrzymane.back(), przekazanie::Zamknieto);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7686"), 2) << "nothing new is left behind";
    }
}

// Started by the list on a thread of its own the form keeps its pin, so that it can stay open for
// the next row; a new declaration has no neighbours, whatever the list says of its row. The newest
// form and the oldest (no argument, quarters only), each on a stored declaration of its own.
TEST_F(NawigacjaVatUe, FromTheListsThreadThePinStaysAndANewDeclarationHasNoNeighbours) {
    struct Forma {
        const char* okno;
        void (*cialo)();
        Short rodzaj, rok, okres, wersja;
    };
    const Forma formy[] = {
        {"VAT_UE_5", [] { host::bind<Short(Short)>("VAT_UE_5")(17); }, 17, 2026, 9, 7},
        {"VAT_UE", [] { host::bind<Short()>("VAT_UE")(); }, 11, 2007, 2, 1}};
    struct Przypadek {
        Long zadanie;
        bool sasiedzi;
    };
    for (const auto& f : formy) {
        SCOPED_TRACE(f.okno);
        const Long zapisana = naglowek(7686, f.rodzaj, f.rok, f.okres, 0, f.wersja, 2);
        const std::string pZapisana = pozycja(zapisana);
        for (const Przypadek c : {Przypadek{host::request::Change, true}, Przypadek{host::request::Insert, false}}) {
            SCOPED_TRACE(c.zadanie);
            host::test::ListaNaWatku lista(przekazanie::Komunikat, przekazanie::Zamknieto);
            lista.uruchom(f.okno, c.zadanie, pZapisana, 0, f.cialo);
            host::test::UiScript s;
            s.in(f.okno)
                .check([&](Window& w) {
                    EXPECT_TRUE(w.enabled("?Pinezka"));
                    EXPECT_EQ(w.enabled("?Cli_GetPrev"), c.sasiedzi);
                    EXPECT_EQ(w.enabled("?Cli_GetNext"), c.sasiedzi);
                    if (c.zadanie == host::request::Change) {
                        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, zapisana);
                    }
                })
                .close();
            s.closeWhenDone(false);
            const auto otrzymane = lista.obsluguj([](const host::VTGTBufferType&, host::VTGTBufferType&) { return false; });
            EXPECT_EQ(otrzymane.back(), przekazanie::Zamknieto);
            EXPECT_EQ(s.pending(), 0u);
        }
    }
}

// A next declaration another user deleted cannot be read or watched: as at the opening, the
// window closes (it stayed, on a message of its own), and the list hears of the close.
TEST_F(NawigacjaVatUe, ANextRowAnotherUserDeletedClosesTheWindow) {
    const Long wrzesien = naglowek(7686, 17, 2026, 9, 0, 7, 2);
    const std::string pWrzesien = pozycja(wrzesien), pPazdziernik = pozycja(id);
    host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(wrzesien));
    host::test::ListaNaWatku lista(przekazanie::Komunikat, przekazanie::Zamknieto);
    lista.uruchom("VAT_UE_5", host::request::Change, pPazdziernik, 1, [] { host::bind<Short(Short)>("VAT_UE_5")(17); });
    host::test::UiScript s;
    // No step waits for the answer: the window closes itself on it, which may come before it is
    // idle again; it stays open for it (no close when the steps are done).
    s.in("VAT_UE_5").press("?Cli_GetNext");
    s.closeWhenDone(false);
    const auto otrzymane = lista.obsluguj([&](const host::VTGTBufferType& listy, host::VTGTBufferType& forma) {
        if (listy.code != przekazanie::Nastepny) return false;
        forma.code = przekazanie::PokazWiersz;
        forma.position = pWrzesien;
        forma.flags = 0;
        return true;
    });
    EXPECT_EQ(otrzymane, (std::vector<Long>{przekazanie::Nastepny, przekazanie::Zamknieto}));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
}

// An extension that refuses the list's next declaration closes the window only while it opens:
// moving on, the window stays on the declaration it shows and tells the list so, as a kept
// declaration is told.
// An extension refusing the list's next row keeps the shown declaration, in VAT-UE (5) and (3),
// for a change and for a view alike: each row the list hands over is prepared under the
// extensions' word with the list's request.
TEST_F(NawigacjaVatUe, ARefusalOfTheNextRowByAnExtensionKeepsTheShownDeclaration) {
    struct Forma {
        const char* nazwa;
        Short rok, biezacy, nastepny, wersja;
    };
    for (const Forma& f : {Forma{"VAT_UE_5", 2026, 10, 9, 7}, Forma{"VAT_UE_3", 2015, 5, 4, 4}}) {
        const Long biezaca = f.wersja == 7 ? id : naglowek(7686, 17, f.rok, f.biezacy, 0, f.wersja);
        const Long nastepna = naglowek(7686, 17, f.rok, f.nastepny, 0, f.wersja, 2);
        const std::string pNastepna = pozycja(nastepna), pBiezaca = pozycja(biezaca);
        for (const Long zadanie : {host::request::Change, host::request::View}) {
            SCOPED_TRACE(std::string(f.nazwa) + " " + std::to_string(zadanie));
            std::vector<Long> akcje;
            host::svc::CallbackHooks h = host::svc::callbackHooks();
            h.beforeInit = [nastepna, &akcje](Long a, const Gid& g, Long, const void*) -> Long {
                akcje.push_back(a);
                return g.Numer == nastepna ? 0 : 1;
            };
            host::svc::ScopedCallbackHooks zakres(h);
            host::test::ListaNaWatku lista(przekazanie::Komunikat, przekazanie::Zamknieto);
            const std::string nazwa = f.nazwa;
            lista.uruchom(f.nazwa, zadanie, pBiezaca, 1, [nazwa] { host::bind<Short(Short)>(nazwa)(17); });
            host::test::UiScript s;
            s.in(f.nazwa)
                .press("?Cli_GetNext")
                .check(lista.czekaj(1))  // the request; the refused row is not shown, the list is told
                .check(lista.czekaj(2))  // the list back on the form's row
                .check([&](Window& w) {
                    EXPECT_TRUE(w.isOpen());
                    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, biezaca);
                    EXPECT_EQ(w.text("?PON:Miesiac"), std::to_string(f.biezacy));
                })
                .close();
            s.closeWhenDone(false);
            std::vector<std::string> pozycje;
            const auto otrzymane = lista.obsluguj([&](const host::VTGTBufferType& listy, host::VTGTBufferType& forma) {
                if (listy.code == przekazanie::Zamknieto) return false;
                pozycje.push_back(listy.position);
                forma.code = przekazanie::PokazWiersz;
                forma.position = listy.code == przekazanie::Nastepny ? pNastepna : listy.position;
                forma.flags = 0;
                return true;
            });
            EXPECT_EQ(otrzymane, (std::vector<Long>{przekazanie::Nastepny, przekazanie::BiezacyWiersz, przekazanie::Zamknieto}));
            ASSERT_EQ(pozycje.size(), 2u);
            EXPECT_EQ(pozycje[1], pBiezaca);
            // The opening row and the refused one, each with the list's request.
            EXPECT_EQ(akcje, (std::vector<Long>{zadanie, zadanie}));
            EXPECT_EQ(s.pending(), 0u);
        }
    }
}

}  // namespace
