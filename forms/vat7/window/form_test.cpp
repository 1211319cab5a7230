// The family form shell over VAT-7 (20): start-up and the request protocol, opening, completion,
// closing, the list-thread navigation, recent objects and the control registry.
#include "forms/vat7/window/form_test.h"

#include <map>

#include "host/rt/threads.h"
#include "host/svc/history.h"

namespace {

using namespace vat7::test;
using host::ui::Window;
namespace EVENT = host::EVENT;

TEST_F(FormTest, RequestZeroWithoutRecordOpensForViewAndAnswersCancelled) {
    const Long id = zapisana(2021, 3);
    czytaj(id);
    host::GLOBALREQUEST() = 0;
    host::GLOBALRESPONSE() = 7;
    host::test::UiScript s;
    s.in("VAT_7_20").check([](Window& w) {
        EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
        EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
        EXPECT_FALSE(w.enabled("?sStatus"));
        EXPECT_EQ(w.icon("?ReadOnlyMode"), "~zapisZ20.ico");
        EXPECT_EQ(host::GLOBALREQUEST(), 0);
        EXPECT_EQ(host::GLOBALRESPONSE(), 0);
    });
    EXPECT_EQ(uruchom(), 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(historia(id), std::vector<Short>{});
}

TEST_F(FormTest, EscOnAnUnchangedDeclarationAnswersCancelledAndWritesNothing) {
    const Long id = zapisana(2021, 3);
    czytaj(id);
    const std::string przed = stanBazy();
    host::GLOBALREQUEST() = 2;
    host::test::UiScript s;
    s.in("Deklaracja VAT-7 (20)").check([](Window& w) {
        EXPECT_TRUE(w.enabled("?Cli_Zapisz"));
        EXPECT_FALSE(w.enabled("?Pinezka"));  // change, not opened from a list thread
        EXPECT_EQ(w.text("?sStatus"), "Bufor");
        EXPECT_EQ(w.text("?PON:Miesiac"), "03");
    }).close();
    EXPECT_EQ(uruchom(), 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(stanBazy(), przed);
}

TEST_F(FormTest, ExtensionRefusingTheStartClosesBeforeTheWindowOpens) {
    const Long id = zapisana(2021, 3);
    czytaj(id);
    host::GLOBALREQUEST() = 2;
    host::svc::CallbackHooks h;
    h.onInit = [](Long) -> Long { return 0; };
    host::svc::ScopedCallbackHooks hooks(h);
    host::svc::clearCallbackCalls();
    EXPECT_EQ(uruchom(), 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    std::vector<std::string> nazwy;
    for (auto& c : host::svc::callbackCalls()) nazwy.push_back(c.name);
    EXPECT_EQ(nazwy, (std::vector<std::string>{"CALLBACKONINIT", "CALLBACKONRETURN", "CALLBACKONEXIT"}));
}

// An extension that refuses the opened window, or the set-up of the declaration to change, closes
// the form at once: it answers "cancelled", writes nothing, and the closing hooks follow the
// refusal (the extension is told the procedure returned and ended). On the monthly and the
// quarterly forms alike.
TEST_F(FormTest, ExtensionRefusingTheWindowOrTheRecordClosesWithTheClosingHooks) {
    struct Rekord {
        const vat7::FormVersion* v;
        Short rok, okres;
    };
    for (const auto& r : {Rekord{&vat7::v20, 2021, 3}, Rekord{&vat7::v12, 2012, 12}, Rekord{&vat7k::v6, 2012, 4}}) {
        for (const char* hak : {"CALLBACKAFTERWINDOWOPENING", "CALLBACKBEFOREINIT"}) {
            SCOPED_TRACE(std::string(r.v->id.exportName) + " " + hak);
            const Long id = zapisanaWersji(*r.v, r.rok, r.okres);
            const std::string przed = stanBazy();
            czytaj(id, r.v->id.gidTyp);
            host::GLOBALREQUEST() = 2;
            host::svc::CallbackHooks h;
            if (std::string_view(hak) == "CALLBACKAFTERWINDOWOPENING") h.afterWindowOpening = [](Long) -> Long { return 0; };
            else h.beforeInit = [](Long, const Gid&, Long, const void*) -> Long { return 0; };
            host::svc::ScopedCallbackHooks hooks(h);
            host::svc::clearCallbackCalls();
            host::test::UiScript s;  // the window never waits for the user
            EXPECT_EQ(uruchom(*r.v), 0);
            EXPECT_EQ(host::GLOBALRESPONSE(), 2);
            EXPECT_EQ(stanBazy(), przed);
            std::vector<std::string> nazwy;
            for (auto& c : host::svc::callbackCalls()) nazwy.push_back(c.name);
            ASSERT_GE(nazwy.size(), 3u);
            EXPECT_EQ(nazwy.front(), "CALLBACKONINIT");
            EXPECT_EQ(std::vector<std::string>(nazwy.end() - 3, nazwy.end()),
                      (std::vector<std::string>{hak, "CALLBACKONRETURN", "CALLBACKONEXIT"}));
        }
    }
}

TEST_F(FormTest, DeleteRequestAsksAndDeletesOnlyOnYes) {
    struct Przypadek {
        Short odpowiedz;
        bool usunieta;
        Long response;
    };
    for (auto p : {Przypadek{host::ButtonNo, false, 2}, Przypadek{host::ButtonYes, true, 1}}) {
        const Long id = zapisana(2021, 3);
        czytaj(id);
        host::GLOBALREQUEST() = 3;
        host::svc::pushAnswer(p.odpowiedz, 31023);
        host::test::UiScript s;  // the window never waits for the user
        EXPECT_EQ(uruchom(), 0);
        EXPECT_EQ(host::GLOBALRESPONSE(), p.response);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), p.usunieta ? 0 : 1);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), p.usunieta ? 0 : 114);
        EXPECT_EQ(historia(id), p.usunieta ? std::vector<Short>{13} : std::vector<Short>{});
    }
}

TEST_F(FormTest, InsertSavesOnceWithHistoryAndCloses) {
    nowyBufor();
    host::GLOBALREQUEST() = 1;
    Long id = 0;
    host::test::UiScript s;
    s.in("VAT_7_20")
        .check([&](Window& w) {
            id = host::db::buf<PodNag>().GIDNumer;
            EXPECT_GT(id, 0);  // the row is primed when the window opens
            EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
            EXPECT_EQ(w.text("?sUrzad"), "US W-wa Śródmieście");
        })
        .press("?PrzeliczButton")
        .press("?Cli_Zapisz");
    EXPECT_EQ(uruchom(), 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), 114);
    EXPECT_EQ(historia(id), std::vector<Short>{11});
    EXPECT_EQ(rok, 2021);
    EXPECT_EQ(miesiac, 3);
}

TEST_F(FormTest, LeavingANewDeclarationSavesItOrRemovesTheRowItPrimed) {
    // With a box typed: Yes saves (the form's own close after the save is no Esc: it answers
    // completed); No removes the primed row. Untouched: nothing is asked and the primed row goes.
    struct Przypadek {
        bool wpisana;
        Short odpowiedz;
        Long response;
        long przybylo;
    };
    for (auto p : {Przypadek{true, host::ButtonNo, 2, 0}, Przypadek{true, host::ButtonYes, 1, 1},
                   Przypadek{false, 0, 2, 0}}) {
        const long przed = ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Glowna = 0");
        nowyBufor();
        host::GLOBALREQUEST() = 1;
        if (p.wpisana) host::svc::pushAnswer(p.odpowiedz, 1213);
        host::test::UiScript s;
        s.in("VAT_7_20");
        if (p.wpisana) s.select("?CurrentTab", 3).type("?VAT7:Liczba_116", "100");
        s.close();
        host::svc::clearShownMessages();
        EXPECT_EQ(uruchom(), 0);
        EXPECT_EQ(pokazano(1213), p.wpisana);
        EXPECT_EQ(host::GLOBALRESPONSE(), p.response);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Glowna = 0"), przed + p.przybylo);
    }
}

TEST_F(FormTest, LeavingWithChangesAsksAndFollowsTheAnswer) {
    // 2: the save runs and the window closes completed; 64: it stays (then No lets it go); 4: it
    // goes without saving.
    struct Przypadek {
        std::vector<Short> odpowiedzi;
        Long response;
        bool zapisane;
    };
    for (const auto& p : {Przypadek{{host::ButtonYes}, 1, true}, Przypadek{{host::ButtonCancel, host::ButtonNo}, 2, false},
                          Przypadek{{host::ButtonNo}, 2, false}}) {
        const Long id = zapisana(2021, 3);
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        for (Short a : p.odpowiedzi) host::svc::pushAnswer(a, 1213);
        host::test::UiScript s;
        s.in("VAT_7_20").select("?CurrentTab", 3).type("?VAT7:Liczba_116", "1234.56").close();
        if (p.odpowiedzi.size() > 1) s.close();
        EXPECT_EQ(uruchom(), 0);
        EXPECT_EQ(host::GLOBALRESPONSE(), p.response);
        EXPECT_EQ(tekst("SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDLp = 116 AND POE_GIDNumer = " + std::to_string(id)) ==
                      "1235",
                  p.zapisane);
        EXPECT_EQ(historia(id), p.zapisane ? std::vector<Short>{12} : std::vector<Short>{});
    }
}

TEST_F(FormTest, ChangeWithNothingChangedWritesNothing) {
    const Long id = zapisana(2021, 3);
    czytaj(id);
    const std::string przed = stanBazy();
    host::GLOBALREQUEST() = 2;
    host::test::UiScript s;
    s.in("VAT_7_20").press("?Cli_Zapisz");
    EXPECT_EQ(uruchom(), 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(stanBazy(), przed);
    EXPECT_EQ(historia(id), std::vector<Short>{});
}

TEST_F(FormTest, RefusedSaveWritesNothingAndKeepsTheWindowWithTheEdits) {
    const Long id = zapisana(2021, 3);
    czytaj(id);
    const std::string przed = stanBazy();
    host::GLOBALREQUEST() = 2;
    int odmowy = 0;
    host::svc::CallbackHooks h;
    h.beforeSave = [&](Long, const Gid&, Long, const void*) -> Long { return odmowy++ == 0 ? 0 : 1; };
    host::svc::ScopedCallbackHooks hooks(h);
    host::test::UiScript s;
    s.in("VAT_7_20")
        .select("?CurrentTab", 3).type("?VAT7:Liczba_116", "500")
        .press("?Cli_Zapisz")
        .check([&](Window& w) {
            EXPECT_EQ(stanBazy(), przed);
            EXPECT_TRUE(w.enabled("?Cli_Zapisz"));
            EXPECT_EQ(w.text("?VAT7:Liczba_116"), "500.00");
        })
        .press("?Cli_Zapisz");
    EXPECT_EQ(uruchom(), 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    EXPECT_EQ(tekst("SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDLp = 116 AND POE_GIDNumer = " + std::to_string(id)), "500");
}

// A vetoed save keeps the window open; when an extension ends that event itself (its after-event
// hook answers 1), the veto still stands when the user closes: that close only clears it, without
// the question, and the next one asks it.
TEST_F(FormTest, AVetoStillStandingHoldsTheNextCloseWithoutTheQuestion) {
    const Long id = zapisana(2021, 3);
    czytaj(id);
    const std::string przed = stanBazy();
    host::GLOBALREQUEST() = 2;
    bool odmowiono = false;
    host::svc::CallbackHooks h;
    h.beforeSave = [&](Long, const Gid&, Long, const void*) -> Long {
        odmowiono = true;
        return 0;
    };
    h.eventsAfterHandling = [&](Long) -> Long { return odmowiono ? 1 : 0; };
    host::svc::ScopedCallbackHooks hooks(h);
    host::test::UiScript s;
    s.in("VAT_7_20").select("?CurrentTab", 3).type("?VAT7:Liczba_116", "500").press("?Cli_Zapisz").close();
    s.check([&](Window& w) {
        EXPECT_TRUE(w.isOpen());
        EXPECT_FALSE(pokazano(1213));
    });
    host::svc::pushAnswer(host::ButtonNo, 1213);
    s.close();
    EXPECT_EQ(uruchom(), 0);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_TRUE(pokazano(1213));
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(stanBazy(), przed);
}

TEST_F(FormTest, SaveOfADeclarationAnotherUserDeletedKeepsTheWindowAndTheEdits) {
    const Long id = zapisana(2021, 3);
    czytaj(id);
    host::GLOBALREQUEST() = 2;
    host::test::UiScript s;
    s.in("VAT_7_20")
        .select("?CurrentTab", 3).type("?VAT7:Liczba_116", "700")
        .check([&](Window&) {
            // Another user removes the declaration meanwhile: the header update finds no row.
            innyUzytkownik("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id));
        })
        .press("?Cli_Zapisz")
        .check([&](Window& w) {
            EXPECT_TRUE(w.isOpen());
            EXPECT_EQ(w.text("?VAT7:Liczba_116"), "700.00");
            EXPECT_TRUE(w.enabled("?Cli_Zapisz"));
            EXPECT_TRUE(pokazano(1012));
            EXPECT_EQ(historia(id), std::vector<Short>{});
        });
    host::svc::pushAnswer(host::ButtonNo, 1213);
    s.close();
    EXPECT_EQ(uruchom(), 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0);
}

TEST_F(FormTest, PinnedInsertPrimesTheNextDeclaration) {
    // Plain click: the next one starts from the values the window opened with; Ctrl+click: from
    // the values just saved.
    for (bool ctrl : {false, true}) {
        nowyBufor();
        host::GLOBALREQUEST() = 1;
        std::vector<Long> id;
        host::test::UiScript s;
        s.in("VAT_7_20")
            .press("?Pinezka")
            .select("?CurrentTab", 3).type("?VAT7:Liczba_116", "321")
            .check([&](Window&) { id.push_back(host::db::buf<PodNag>().GIDNumer); });
        if (ctrl) s.check([](Window& w) { w.post(EVENT::Accepted, "?Cli_Zapisz", host::KEY::MouseLeft | host::KEY::Ctrl); });
        else s.press("?Cli_Zapisz");
        s.check([&](Window& w) {
            id.push_back(host::db::buf<PodNag>().GIDNumer);
            EXPECT_TRUE(w.isOpen());
            EXPECT_EQ(w.text("?VAT7:Liczba_116"), ctrl ? "321.00" : "0.00");
        });
        // The next one, untouched, is left without a question.
        s.close();
        EXPECT_EQ(uruchom(), 0);
        ASSERT_EQ(id.size(), 2u);
        EXPECT_NE(id[0], id[1]);
        // The saved one stays, the primed one that was never saved goes; the caller refreshes.
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id[0])), 1);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id[1])), 0);
        EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    }
}

// A declaration computed in the window keeps its period for as long as the window is open, in
// every record of the family: the period cannot be typed after the computation, also after the
// window refreshed its controls, and the save stores the period the boxes were computed for.
TEST_F(FormTest, AComputedDeclarationKeepsItsPeriodInEveryRecord) {
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, okres;
        bool nowa;
    };
    const Przypadek przypadki[] = {{&vat7::v20, 2020, 11, false}, {&vat7::v19, 2019, 11, false},
                                   {&vat7k::v14, 2020, 4, false}, {&vat7::kVat7D_8, 2016, 2, false},
                                   {&vat7::v20, 2021, 3, true}};
    for (const auto& p : przypadki) {
        const std::string nazwa = std::string(p.v->id.exportName) + (p.nowa ? " nowa" : "");
        Long id = p.nowa ? 0 : zapisanaWersji(*p.v, p.rok, p.okres);
        auto kroki = [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                 id = host::db::buf<PodNag>().GIDNumer;
                 EXPECT_TRUE(w.enabled("?PON:Miesiac")) << nazwa;
                 EXPECT_TRUE(w.enabled("?PON:Rok")) << nazwa;
             })
                .press("?PrzeliczButton")
                .check([&](Window& w) {
                    EXPECT_FALSE(w.userType("?PON:Miesiac", "3")) << nazwa;
                    EXPECT_FALSE(w.userType("?PON:Rok", "2015")) << nazwa;
                    w.post(vat7::zd::OdswiezWymuszone);
                })
                .check([&](Window& w) {
                    EXPECT_FALSE(w.enabled("?PON:Miesiac")) << nazwa;
                    EXPECT_FALSE(w.enabled("?PON:Rok")) << nazwa;
                })
                .press("?Cli_Zapisz");
        };
        if (p.nowa) nowaWersji(*p.v, p.rok, p.okres, kroki);
        else otworzWersje(*p.v, id, kroki);
        if (p.nowa) {
            EXPECT_EQ(host::GLOBALRESPONSE(), 1) << nazwa;
        }
        EXPECT_EQ(tekst("SELECT PON_Rok || '/' || PON_Miesiac FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)),
                  std::to_string(p.rok) + "/" + std::to_string(p.okres))
            << nazwa;
    }
}

// A new declaration accepted through the status list is saved by that change: closing the window
// then leaves it saved (no discarding of a new row, which its accepted VAT-ZD status would forbid),
// in the monthly and the quarterly record (of a quarter the month is not in: that would be a second
// filing); a new one never saved is still discarded.
TEST_F(FormTest, AnAcceptedNewDeclarationClosesAndStaysSaved) {
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, okres;
    };
    for (auto p : {Przypadek{&vat7::v20, 2021, 3}, Przypadek{&vat7k::v14, 2020, 4}}) {
        const std::string nazwa(p.v->id.exportName);
        host::svc::clearShownMessages();
        Long id = 0;
        nowaWersji(*p.v, p.rok, p.okres, [&](host::test::UiScript& s) {
            s.press("?PrzeliczButton").select("?sStatus", 2).check([&](Window& w) {
                id = host::db::buf<PodNag>().GIDNumer;
                EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana") << nazwa;
                EXPECT_EQ(w.text("?sZDStatus"), "Zaakceptowana") << nazwa;
            });
            s.close();
        });
        EXPECT_FALSE(pokazano(2862)) << nazwa;
        EXPECT_EQ(host::GLOBALRESPONSE(), 1) << nazwa;
        EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1) << nazwa;

        // Never saved: closing (without saving the computed boxes) removes the row it primed.
        nowaWersji(*p.v, p.rok, p.okres, [&](host::test::UiScript& s) {
            s.press("?PrzeliczButton").check([&](Window&) { id = host::db::buf<PodNag>().GIDNumer; });
            host::svc::pushAnswer(host::ButtonNo, 1213);
            s.close();
        });
        EXPECT_EQ(host::GLOBALRESPONSE(), 2) << nazwa;
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0) << nazwa;

        // An acceptance refused after its save (the AFW documents failed) undoes the save: the
        // declaration is again a new one, discarded on close.
        {
            host::ExportOverride<Vat7GenerujAfwSig> afw("VAT7_GENERUJAFW",
                                                        [](Long, Byte, Byte, WartosciDoAfwQueue&, Long&) -> Short { return 1; });
            nowaWersji(*p.v, p.rok, p.okres, [&](host::test::UiScript& s) {
                s.press("?PrzeliczButton").select("?sStatus", 2).check([&](Window& w) {
                    id = host::db::buf<PodNag>().GIDNumer;
                    EXPECT_EQ(w.text("?sStatus"), "Bufor") << nazwa;
                });
                host::svc::pushAnswer(host::ButtonNo, 1213);
                s.close();
            });
        }
        EXPECT_EQ(host::GLOBALRESPONSE(), 2) << nazwa;
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0) << nazwa;
        host::svc::scriptedAnswers().clear();
    }
}

TEST_F(FormTest, RecentObjectsRecordIsThereBeforeTheThreadReadsIt) {
    const Long id = zapisana(2020, 5);
    czytaj(id);
    host::clearRecentObjects();
    host::GLOBALREQUEST() = 2;
    host::test::UiScript s;
    s.in("VAT_7_20").close();
    EXPECT_EQ(uruchom(), 0);
    host::waitForStartedThreads();
    const auto lista = host::OSTATNIEOBIEKTY(host::Grupa_konfiguracji().OperatorNumer);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0], "2768:" + std::to_string(id) + ":0:VAT-7 (20) 05/2020:R_Deklaracje.ico");
    EXPECT_NE(host::OGLOBALTHREADS().FindRecord("IstotneObiekty"), 0);
}

TEST_F(FormTest, ControlRegistryHoldsTheWindowAndTheTwoArrows) {
    const Long id = zapisana(2021, 3);
    const Rejestr kolejka = rejestrKontrolek(id, "VAT_7_20", [](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7_20");
        EXPECT_EQ(w.prop(Long(0), "Nazwa"), "");
        std::map<host::ui::ControlType, int> typy;
        for (Long n : w.numbers())
            if (n <= 382) ++typy[w.find(n)->type];
        using T = host::ui::ControlType;
        const std::map<T, int> oczekiwane{{T::Toolbar, 1}, {T::Button, 38}, {T::Check, 18},  {T::Prompt, 171},
                                          {T::Spin, 64},   {T::Entry, 23},  {T::String, 12}, {T::List, 5},
                                          {T::DropList, 7}, {T::Radio, 12}, {T::Option, 5},  {T::Group, 4},
                                          {T::Text, 3},    {T::Region, 3},  {T::Image, 1},   {T::Sheet, 2},
                                          {T::Tab, 13}};
        EXPECT_EQ(typy, oczekiwane);
        EXPECT_EQ(w.parent("?VAT7:Liczba_98"), w.id("?Tab2"));
        EXPECT_EQ(w.parent("?OPTION1:RADIO4"), w.id("?VAT7:Liczba_154"));
        EXPECT_EQ(w.parent("?WierzycielTab"), w.id("?CurrentTabZD"));
    });
    ASSERT_EQ(kolejka.size(), 384u);
    EXPECT_EQ(kolejka[0], (std::pair<std::string, Long>{"?TOOLBAR1", 1}));
    EXPECT_EQ(kolejka[378], (std::pair<std::string, Long>{"?Pinezka", 379}));
    EXPECT_EQ(kolejka[381], (std::pair<std::string, Long>{"?Przeslona:3", 382}));
    EXPECT_EQ(kolejka[382], (std::pair<std::string, Long>{"DownButtonDaneBinarneFEQ:18", 0}));
    EXPECT_EQ(kolejka[383], (std::pair<std::string, Long>{"UpButtonDaneBinarneFEQ:18", 0}));
    for (std::size_t i = 0; i < 382; ++i) EXPECT_EQ(kolejka[i].second, Long(i + 1));
}

// A window that creates the attachment arrows before its registry registers them with their
// run-time numbers, down then up, after the declared controls; the others register them with 0.
TEST_F(FormTest, AttachmentArrowsInTheRegistryByTheWindowsSwitch) {
    static const vat7::WindowData Przed{.base = &vat7::G20Window, .attachmentArrows = vat7::AttachmentArrows::BeforeRegistry};
    const Long id = zapisana(2021, 3);
    for (bool przed : {false, true}) {
        vat7::FormVersion v = vat7::v20;
        if (przed) v.window = &Przed;
        czytaj(id);
        host::GLOBALREQUEST() = 6;
        KolejkaKontrolek kolejka;
        Long dol = -1, gora = -1;
        host::test::UiScript s;
        s.in("VAT_7_20").check([&](Window& w) {
            dol = w.id("?DownButtonDaneBinarne");
            gora = w.id("?UpButtonDaneBinarne");
        }).close();
        vat7::Vat7Form f{v, rok, miesiac};
        EXPECT_EQ(f.run(), 0);
        EXPECT_EQ(s.pending(), 0u);
        ASSERT_EQ(kolejka.wpisy.size(), 384u) << przed;
        EXPECT_GT(dol, 382);
        EXPECT_GT(gora, 382);
        EXPECT_EQ(kolejka.wpisy[381], (std::pair<std::string, Long>{"?Przeslona:3", 382})) << przed;
        EXPECT_EQ(kolejka.wpisy[382], (std::pair<std::string, Long>{"DownButtonDaneBinarneFEQ:18", przed ? dol : 0}));
        EXPECT_EQ(kolejka.wpisy[383], (std::pair<std::string, Long>{"UpButtonDaneBinarneFEQ:18", przed ? gora : 0}));
    }
}

}  // namespace

// A stored declaration reopened and edited recalculates with the sales-structure ratio it was
// computed with: typing an amount of tax due moves box 54 by that amount and leaves the input
// tax (boxes 44, 46, 51) as stored. Every record of the family, monthly and quarterly.
TEST_F(FormTest, AReopenedDeclarationRecalculatesWithItsOwnSalesStructure) {
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, okres;
        Long stronaPola116;  // VAT-7D (8) keeps box 116 on its first page of boxes
    };
    const Przypadek przypadki[] = {{&vat7::v20, 2021, 3, 3},
                                   {&vat7::v19, 2019, 3, 3},
                                   {&vat7k::v14, 2021, 1, 3},
                                   {&vat7::kVat7D_8, 2016, 3, 2}};
    for (const auto& p : przypadki) {
        const std::string nazwa = std::string(p.v->id.exportName) + " " + std::to_string(p.rok);
        // The sample's purchases deducted by the ratio moved into the period.
        const Short m = p.v->period == vat7::PeriodKind::Quarterly ? Short(3 * p.okres - 1) : p.okres;
        host::db::execRaw("UPDATE HYK.TraSVat SET TSV_DeklRok = " + std::to_string(p.rok) + ", TSV_DeklMiesiac = " +
                          std::to_string(m) + " WHERE TSV_OdliczeniaVat = 3");
        const Long id = zapisanaWersji(*p.v, p.rok, p.okres);
        const auto przed = elementy(id);
        auto kwota = [&](Short item) { return Decimal::parse(przed.at(item).second).value_or(Decimal{}); };
        ASSERT_FALSE((kwota(202) + kwota(204)).isZero()) << nazwa;
        otworzWersje(*p.v, id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) { EXPECT_NE(w.text("?nStrukturaSprzedazy"), "0.00%") << nazwa; });
            s.select("?CurrentTab", p.stronaPola116).type("?VAT7:Liczba_116", "1000").check([&](Window& w) {
                auto pole = [&](Short item) { return w.text("?VAT7:Liczba_" + std::to_string(item)); };
                for (Short item : {48, 52, 73}) EXPECT_EQ(pole(item), kwota(item).toString(2)) << nazwa << " item " << item;
                const Decimal naleznyPo = kwota(70) + Decimal(1000) - kwota(73);
                EXPECT_EQ(pole(94), (naleznyPo > Decimal(0) ? naleznyPo : Decimal(0)).toString(2)) << nazwa;
            });
            host::svc::pushAnswer(host::ButtonNo, 1213);
            s.close();
        });
    }
}
