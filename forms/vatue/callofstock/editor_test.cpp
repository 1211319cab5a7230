// The call-off stock position editor: numbering, contractor choice and its refusals, save, cancel,
// pin, delete, change with the return flag; and the VAT-UE window's list driving it.
#include "forms/vatue/callofstock/editor.h"

#include "forms/vatue/callofstock/additions.h"

#include "forms/vatue/callofstock/cos_fixture.h"
#include "host/erp/pickers.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/system_log.h"
#include "host/test/ui_script.h"

namespace {

using host::ui::Window;
using summary::test::SummaryTest;
constexpr const char* Okno = "Pozycja VAT-UE";

class EdytorCoS : public vatue::test::CoSTest {
protected:
    // Runs the editor as the list does: the declaration and the row in their buffers.
    Long edytuj(Long zadanie, Short lp = 0) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDNumer = id;
        EXPECT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
        auto& e = host::db::buf<PodElem>();
        e = PodElem{};
        e.GIDTyp = 7686;
        e.GIDNumer = id;
        e.GIDLp = lp;
        host::GLOBALREQUEST() = zadanie;
        host::bind<void()>("VATUEEDYCJAPOZ")();
        return host::GLOBALRESPONSE();
    }
    std::string pozycje() {
        std::string s;
        host::db::runSqlParams("SELECT POE_GIDLp FROM HYK.PodElem WHERE POE_GIDNumer=? AND POE_GIDLp>=16001 ORDER BY 1",
                               {std::int64_t{id}},
                               [&](const std::vector<host::Value>& r) { s += host::valueText(r[0]) + " "; });
        return s;
    }
};

TEST_F(EdytorCoS, InsertNumbersTheRowAndStoresBothContractors) {
    host::test::UiScript s;
    s.in(Okno)
        .check([](Window& w) {
            EXPECT_FALSE(w.enabled("?BtnKntAdres"));
            EXPECT_FALSE(w.enabled("?POE:KwotaM"));
            EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
        })
        .press("?BtnKnt")
        .pick("MUELLER")
        // Another country on the replaced side is refused; a domestic card on either side too.
        .press("?BtnKntZastapiony")
        .pick("KOVO")
        .press("?BtnKntZastapiony")
        .pick("BUDMAX")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?KNTG:Kod"), "DE");
            EXPECT_EQ(w.text("?KNTG:NIP"), "814562397");
            EXPECT_EQ(w.text("?KNTZ:Akronim"), "");
            EXPECT_TRUE(w.enabled("?BtnKntAdres"));
            EXPECT_FALSE(w.enabled("?BtnKntZastAdres"));
        })
        .type("?KNTZ:Akronim", "MUELLER")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?KNTZ:NIP"), "814562397");
            EXPECT_TRUE(w.enabled("?BtnKntZastAdres"));
        })
        .press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(host::request::Insert), host::response::Completed);
    EXPECT_EQ(s.pending(), 0u);
    int odmowy = 0;
    for (auto& m : host::svc::shownMessages())
        if (m.number == 30522) ++odmowy;
    EXPECT_EQ(odmowy, 2);
    const auto e = elementy(id);
    ASSERT_EQ(e.count(16001), 1u);
    EXPECT_EQ(e.at(16001).pozycja, 16001);
    EXPECT_EQ(e.at(16001).nazwa, "DE814562397           MUELLER             MUELLER");
    EXPECT_EQ(host::CLIP(e.at(16001).opis).substr(0, 29), "DE814562397           MUELLER");
    EXPECT_EQ(tekst("SELECT POE_TypPodatku || '/' || POE_SubPozycja || '/' || POE_KntNumer || '/' || POE_Rok || '/' || "
                    "POE_Miesiac FROM HYK.PodElem WHERE POE_GIDLp = 16001"),
              "17/1/6/2026/10");
}

TEST_F(EdytorCoS, NumberAfterTheHighestAndAFullSection) {
    // (highest stored, item of the new row or 0 when refused)
    const std::pair<Short, Short> przypadki[] = {{0, 16001}, {20999, 21000}, {21000, 0}};
    for (auto [najwyzszy, nowy] : przypadki) {
        SCOPED_TRACE(najwyzszy);
        host::db::execRaw("DELETE FROM HYK.PodElem");
        host::svc::clearShownMessages();
        if (najwyzszy) wiersz(najwyzszy);
        host::test::UiScript s;
        if (nowy) s.in(Okno).press("?BtnKnt").pick("LUMIERE").press("?Cli_Zapisz");
        const Long odp = edytuj(host::request::Insert);
        EXPECT_EQ(odp, nowy ? host::response::Completed : host::response::Cancelled);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem"), (najwyzszy ? 1 : 0) + (nowy ? 1 : 0));
        if (nowy) EXPECT_EQ(ile("SELECT MAX(POE_GIDLp) FROM HYK.PodElem"), nowy);
        else EXPECT_NE(pokazano(2861), nullptr);
    }
}

// Two positions of the same contractor and kind are two positions: the second is stored as the
// first was (nothing compares a position with the declaration's others, and nothing is said).
// One position per key: a second one of the same main contractor and third field (here the
// return flag, not set) is refused with the key named, the editor stays open and, cancelled, keeps
// the first alone; with the return flag set it is another key, stored beside the first.
TEST_F(EdytorCoS, ASecondPositionOfTheSameKeyIsRefused) {
    {
        host::test::UiScript s;
        s.in(Okno).press("?BtnKnt").pick("MUELLER").press("?Cli_Zapisz");
        EXPECT_EQ(edytuj(host::request::Insert), host::response::Completed);
    }
    {
        host::svc::clearShownMessages();
        host::svc::pushWarningAnswer(host::ButtonNo, 33);   // leaving the refused row: not saved
        host::test::UiScript s;
        s.in(Okno).press("?BtnKnt").pick("MUELLER").press("?Cli_Zapisz").press("?Cli_Anuluj");
        EXPECT_EQ(edytuj(host::request::Insert), host::response::Cancelled);
        EXPECT_EQ(s.pending(), 0u);
        ASSERT_NE(pokazano(30522), nullptr);
        EXPECT_EQ(pokazano(30522)->texts[0], "Ta pozycja już jest w informacji:");
        EXPECT_EQ(pokazano(30522)->texts[1], "kontrahent DE 814562397, bez zwrotu towarów.");
    }
    EXPECT_EQ(pozycje(), "16001 ");
    host::test::UiScript s;
    s.in(Okno).press("?BtnKnt").pick("MUELLER").press("?POE:KwotaM").press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(host::request::Insert), host::response::Completed);
    EXPECT_EQ(pozycje(), "16001 16002 ");
}

TEST_F(EdytorCoS, CancelRemovesOnlyThePreparedRowAndPinnedSavesGoOn) {
    {
        host::test::UiScript s;
        s.in(Okno).press("?BtnKnt").pick("MUELLER").press("?Cli_Anuluj");
        EXPECT_EQ(edytuj(host::request::Insert), host::response::Cancelled);
        EXPECT_EQ(pozycje(), "");
    }
    host::test::UiScript s;
    s.in(Okno).press("?Pinezka");
    for (const char* k : {"MUELLER", "KOVO", "LUMIERE"}) s.in(Okno).press("?BtnKnt").pick(k).press("?Cli_Zapisz");
    s.in(Okno).check([](Window& w) { EXPECT_EQ(w.text("?KNTG:Akronim"), ""); }).press("?Cli_Anuluj");
    EXPECT_EQ(edytuj(host::request::Insert), host::response::Completed);
    EXPECT_EQ(pozycje(), "16001 16002 16003 ");
}

// With the pin on, a save with Ctrl held makes the saved position the one every next position
// starts from (its contractors; the return flag starts cleared as on every new position), also
// after later plain saves; cancelling removes only the last prepared row. The host's ban of the
// procedure reaches the ban list.
TEST_F(EdytorCoS, PinnedSaveWithCtrlCopiesTheSavedRow) {
    host::OBANPROCEDURESMANAGER().reset();
    host::test::UiScript s;
    s.in(Okno).press("?Pinezka").press("?BtnKnt").pick("MUELLER");
    s.in(Okno).check([](Window& w) { w.post(host::EVENT::Accepted, "?Cli_Zapisz", host::KEY::Ctrl | host::KEY::MouseLeft); });
    s.in(Okno).check([](Window& w) {
        EXPECT_EQ(w.text("?KNTG:Akronim"), "MUELLER");
        EXPECT_EQ(w.text("?KNTG:NIP"), "814562397");
        EXPECT_EQ(host::valueInt(w.value("?POE:KwotaM")), 0);
        w.post(0x50D);
    });
    s.in(Okno).press("?POE:KwotaM").press("?Cli_Zapisz");
    s.in(Okno).check([](Window& w) { EXPECT_EQ(w.text("?KNTG:Akronim"), "MUELLER"); }).press("?Cli_Anuluj");
    EXPECT_EQ(edytuj(host::request::Insert), host::response::Completed);
    std::string zapisane;
    host::db::runSqlParams("SELECT POE_GIDLp, TRIM(SUBSTR(POE_Nazwa, 23, 20)), POE_KwotaM FROM HYK.PodElem WHERE "
                           "POE_GIDNumer=? AND POE_GIDLp>=16001 ORDER BY 1",
                           {std::int64_t{id}}, [&](const std::vector<host::Value>& r) {
                               zapisane += host::valueText(r[0]) + " " + host::valueText(r[1]) + " " +
                                           host::valueText(r[2]) + "; ";
                           });
    EXPECT_EQ(zapisane, "16001 MUELLER 0; 16002 MUELLER 1; ");
    const auto bany = host::OBANPROCEDURESMANAGER().added();
    EXPECT_NE(std::find(bany.begin(), bany.end(), vatue::cos::IdEdytora), bany.end());
}

TEST_F(EdytorCoS, DeleteAsksAndChangeTakesTheReturnFlag) {
    wiersz(16001);
    wiersz(16002);
    host::svc::pushAnswer(host::ButtonNo, 31023);
    EXPECT_EQ(edytuj(host::request::Delete, 16001), host::response::Cancelled);
    // The question asks about the position, not a declaration.
    ASSERT_FALSE(host::svc::shownMessages().empty());
    EXPECT_EQ(host::svc::shownMessages().back().text, "Czy na pewno usunąć pozycję call-off stock?");
    host::svc::pushAnswer(host::ButtonYes, 31023);
    EXPECT_EQ(edytuj(host::request::Delete, 16001), host::response::Completed);
    EXPECT_EQ(pozycje(), "16002 ");

    // Ticking the return movement clears the replaced contractor and locks its controls.
    host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = 'CZ26271315            KOVO' WHERE POE_GIDNumer = ?",
                         {std::int64_t{id}});
    {
        host::test::UiScript s;
        s.in(Okno)
            .check([](Window& w) { EXPECT_EQ(w.text("?KNTZ:Akronim"), "KOVO"); })
            .press("?POE:KwotaM")
            .check([](Window& w) {
                EXPECT_EQ(w.text("?KNTZ:Akronim"), "");
                EXPECT_FALSE(w.enabled("?BtnKntZastapiony"));
            })
            .press("?Cli_Zapisz");
        EXPECT_EQ(edytuj(host::request::Change, 16002), host::response::Completed);
    }
    const auto e = elementy(id);
    EXPECT_EQ(e.at(16002).kwotaM, "1");
    EXPECT_EQ(host::CLIP(e.at(16002).opis.substr(0, 42)), "");  // no replaced contractor (its ids read 0)
    // View: nothing can be saved and closing asks nothing.
    host::test::UiScript s;
    s.in(Okno).check([](Window& w) {
        EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
        EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
    });
    EXPECT_EQ(edytuj(host::request::View, 16002), host::response::Cancelled);
}

// The program's read-only mode: an insert or a delete shows 115 and ends at once with response 2,
// asking nothing and writing nothing; a change only shows the row.
TEST_F(EdytorCoS, TheProgramsReadOnlyModeRefusesAWriteAndShowsAChange) {
    wiersz(16001);
    host::Grupa_konfiguracji().TrybTylkoDoOdczytu = 1;
    for (Long zadanie : {host::request::Insert, host::request::Delete}) {
        SCOPED_TRACE(zadanie);
        host::svc::clearShownMessages();
        host::test::UiScript s;
        EXPECT_EQ(edytuj(zadanie, zadanie == host::request::Delete ? 16001 : 0), host::response::Cancelled);
        EXPECT_NE(pokazano(115), nullptr);
        EXPECT_EQ(pozycje(), "16001 ");
    }
    host::test::UiScript s;
    s.in(Okno)
        .check([](Window& w) {
            EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
            EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
        })
        .close();
    EXPECT_EQ(edytuj(host::request::Change, 16001), host::response::Cancelled);
    EXPECT_EQ(s.pending(), 0u);
    host::Grupa_konfiguracji().TrybTylkoDoOdczytu = 0;
}

// Started by a list on a thread of its own: the row comes from the registry, the buttons ask the
// list for a neighbour (1536/1537, event 1280), the list's answer 1538 shows that row; leaving a
// changed row asks first, and "stay" or "save first" send the list back to the row shown (1539).
// The editor works in the company and local folder of the list's record meanwhile.
TEST_F(EdytorCoS, MovesThroughTheListOfAnotherThread) {
    wiersz(16001);
    wiersz(16002, "CZ26271315            KOVO");
    auto pozycjaWiersza = [&](Short lp) {
        auto& e = host::db::buf<PodElem>();
        e = PodElem{};
        e.GIDTyp = 7686, e.GIDNumer = id, e.GIDLp = lp;
        EXPECT_EQ(host::db::GET<PodElem>("PrimaryNoType"), 0);
        return host::db::POSITION<PodElem>();
    };
    const std::string doA = pozycjaWiersza(16001), doB = pozycjaWiersza(16002);
    // The list's thread has no window here: what is posted to it is lost.
    const Long watek = Long(host::THREAD()), watekListy = watek + 1000;
    host::VTGTBufferType lista, edytor;
    lista.thread = watekListy, lista.procedure = "ListaCoS";
    edytor.thread = watek, edytor.procedure = vatue::cos::NazwaEdytora, edytor.callerThread = watekListy;
    edytor.callerProcedure = "ListaCoS", edytor.request = host::request::Change;
    edytor.flags = 1, edytor.position = doA;
    edytor.company = "FIRMA2", edytor.localFolder = "C:\\HYK2";
    auto& rejestr = host::OGLOBALTHREADS();
    rejestr.AddRecord(lista);
    rejestr.AddRecord(edytor);
    const auto odpowiedzListy = [&](Window& w, Long kod, const std::string& poz, Long flagi) {
        auto r = *rejestr.peek(vatue::cos::NazwaEdytora, watek);
        r.code = kod, r.position = poz, r.flags = flagi;
        rejestr.PutRecord(vatue::cos::NazwaEdytora, watek, r);
        w.post(1280);
    };
    const auto listaMa = [&](Long kod, const std::string& poz) {
        const auto r = rejestr.peek("ListaCoS", watekListy);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->code, kod);
        if (!poz.empty()) {
            EXPECT_EQ(host::CLIP(r->position), poz);
        }
    };
    host::db::buf<PodElem>() = PodElem{};
    host::svc::pushWarningAnswer(host::ButtonCancel, 33);
    host::svc::pushWarningAnswer(host::ButtonYes, 33);
    host::test::UiScript s;
    s.in(Okno).check([](Window& w) {
        // The list's company and local folder hold while the editor runs.
        EXPECT_EQ(host::LOKALNA_FIRMA(), "FIRMA2");
        EXPECT_EQ(host::LOKALNY_KATALOG(), "C:\\HYK2");
        EXPECT_EQ(w.text("?KNTG:Akronim"), "MUELLER");
        EXPECT_FALSE(w.enabled("?Cli_GetPrev"));
        EXPECT_TRUE(w.enabled("?Cli_GetNext"));
        EXPECT_TRUE(w.enabled("?Pinezka"));
    });
    s.press("?Cli_GetNext").check([&](Window& w) {
        listaMa(1536, "");
        odpowiedzListy(w, 1538, doB, 2);
    });
    s.check([](Window& w) {
        EXPECT_EQ(w.text("?KNTG:Akronim"), "KOVO");
        EXPECT_TRUE(w.enabled("?Cli_GetPrev"));
        EXPECT_FALSE(w.enabled("?Cli_GetNext"));
    });
    // A changed row and "cancel" to the question: the row stays and the list goes back to it.
    s.press("?POE:KwotaM").press("?Cli_GetPrev").check([&](Window& w) {
        listaMa(1537, "");
        odpowiedzListy(w, 1538, doA, 1);
    });
    s.check([&](Window& w) {
        EXPECT_EQ(w.text("?KNTG:Akronim"), "KOVO");
        listaMa(1539, doB);
        // Offered again, "save first": the row is written, then the list is sent to the offered one.
        odpowiedzListy(w, 1538, doA, 1);
    });
    s.check([&](Window& w) {
        EXPECT_EQ(elementy(id).at(16002).kwotaM, "1");
        listaMa(1539, doB);
        odpowiedzListy(w, 1538, doB, 2);
    });
    s.check([&](Window& w) {
        listaMa(1539, doA);
        odpowiedzListy(w, 1538, doA, 1);
    });
    s.check([&](Window& w) {
        EXPECT_EQ(w.text("?KNTG:Akronim"), "MUELLER");
        EXPECT_FALSE(w.enabled("?Cli_GetPrev"));
        // No further row: both buttons go.
        odpowiedzListy(w, 1540, doA, 0);
    });
    s.check([](Window& w) {
        EXPECT_FALSE(w.enabled("?Cli_GetPrev"));
        EXPECT_FALSE(w.enabled("?Cli_GetNext"));
    });
    s.close();
    host::GLOBALREQUEST() = 0;
    host::bind<void()>("VATUEEDYCJAPOZ")();
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);  // a row was written on the way
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_FALSE(rejestr.peek(vatue::cos::NazwaEdytora, watek));
    EXPECT_EQ(elementy(id).at(16001).kwotaM, "0");
    // ... and the thread's own come back after it.
    EXPECT_EQ(host::LOKALNA_FIRMA(), "1");
    EXPECT_EQ(host::LOKALNY_KATALOG(), "");
    rejestr.clear();
}

// An insert the list started on another thread: the row the list stands on is the new row's
// template only when the list's record asks to keep it; the declaration comes from that row, as
// this thread's header buffer is empty.
TEST_F(EdytorCoS, AnInsertFromTheListStartsEmptyUnlessTheRecordKeepsTheRow) {
    struct Przypadek {
        Long zostaw;
        const char* akronim;
        std::string nazwa;
    };
    const std::string kovo = "CZ26271315            KOVO";
    for (const auto& c : {Przypadek{0, "", ""}, Przypadek{1, "KOVO", kovo}}) {
        SCOPED_TRACE(c.zostaw);
        host::db::execRaw("DELETE FROM HYK.PodElem WHERE POE_GIDLp >= 16001");
        wiersz(16001);
        // KOVO with a return: the copy kept below, saved without one, is a position of its own key.
        wiersz(16002, kovo, 6, 1);
        auto& e = host::db::buf<PodElem>();
        e = PodElem{};
        e.GIDTyp = 7686, e.GIDNumer = id, e.GIDLp = 16002;
        ASSERT_EQ(host::db::GET<PodElem>("PrimaryNoType"), 0);
        const std::string naB = host::db::POSITION<PodElem>();
        host::db::buf<PodNag>() = PodNag{};
        const Long watek = Long(host::THREAD()), watekListy = watek + 1000;
        host::VTGTBufferType lista, edytor;
        lista.thread = watekListy, lista.procedure = "ListaCoS";
        edytor.thread = watek, edytor.procedure = vatue::cos::NazwaEdytora, edytor.callerThread = watekListy;
        edytor.callerProcedure = "ListaCoS", edytor.request = host::request::Insert;
        edytor.position = naB, edytor.keepBuffer = c.zostaw;
        auto& rejestr = host::OGLOBALTHREADS();
        rejestr.AddRecord(lista);
        rejestr.AddRecord(edytor);
        host::test::UiScript s;
        s.in(Okno)
            .check([&](Window& w) {
                EXPECT_EQ(w.text("?KNTG:Akronim"), c.akronim);
                EXPECT_FALSE(w.enabled("?Cli_GetNext")) << "an insert does not move along the list";
            })
            .press("?Cli_Zapisz");
        host::GLOBALREQUEST() = 0;
        host::bind<void()>("VATUEEDYCJAPOZ")();
        EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
        EXPECT_EQ(s.pending(), 0u);
        const auto rows = elementy(id);
        ASSERT_EQ(rows.count(16003), 1u);
        EXPECT_EQ(host::CLIP(rows.at(16003).nazwa), host::CLIP(c.nazwa));
        EXPECT_EQ(rows.at(16003).pozycja, 16003);
        EXPECT_EQ(host::CLIP(rows.at(16002).nazwa), kovo) << "the template row stays as it was";
        rejestr.clear();
    }
}

TEST_F(EdytorCoS, TheFormsListAddsAndDeletesThroughTheEditor) {
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.GIDNumer = id;
    ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
    host::svc::pushAnswer(host::ButtonYes, 31023);
    host::svc::pushAnswer(host::ButtonNo, 1213);
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .check([](Window& w) {
            EXPECT_TRUE(w.userPress("?CallOfStockTab"));
            EXPECT_FALSE(w.enabled("?Change"));
        })
        .press("?Insert")
        .in(Okno)
        .press("?BtnKnt")
        .pick("MUELLER")
        .press("?Cli_Zapisz")
        .in("VAT_UE_5")
        .check([](Window& w) {
            EXPECT_EQ(host::test::shownRows(w, "?List", 3), std::vector<std::string>{"DE|814562397|MUELLER"});
            EXPECT_EQ(w.selection("?List"), 1);
            EXPECT_TRUE(w.enabled("?Delete"));
        })
        .press("?Delete")
        .in("VAT_UE_5")
        .check([](Window& w) {
            EXPECT_TRUE(host::test::shownRows(w, "?List", 3).empty());
            EXPECT_FALSE(w.enabled("?Change"));
        })
        .close();
    host::GLOBALREQUEST() = host::request::Change;
    host::bind<Short(Short)>("VAT_UE_5")(17);
    EXPECT_EQ(s.pending(), 0u);
    // The rows were written by the editor: the form answers that it wrote.
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
    EXPECT_EQ(pozycje(), "");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7686"), 1);
}

// "Dodaj listę kontrahentów": the cards chosen in the contractor list get one position each after
// the highest item, in the order they were chosen; a domestic card is logged and skipped; the list
// selects the last new row and the form answers that it wrote.
TEST_F(EdytorCoS, ContractorListAddsOnePositionPerCardInTheOrderChosen) {
    wiersz(16003);
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.GIDNumer = id;
    ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
    host::svc::clearReviewedLogs();
    host::svc::pushAnswer(host::ButtonNo, 1213);
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .check([](Window& w) {
            EXPECT_TRUE(w.userPress("?CallOfStockTab"));
            EXPECT_TRUE(w.enabled("?PopupButton"));
        })
        .press("?PopupCheck")
        .menu("Dodaj listę kontrahentów")
        .pick("LUMIERE")
        .pick("BUDMAX")
        .pick("KOVO")
        .pick("MUELLER")
        .pick("")
        .check([](Window& w) {
            EXPECT_EQ(host::test::shownRows(w, "?List", 3),
                      (std::vector<std::string>{"DE|814562397|", "FR|47823451907|LUMIERE", "CZ|26271315|KOVO",
                                                "DE|814562397|MUELLER"}));
            EXPECT_EQ(w.selection("?List"), 4);
        })
        .close();
    host::GLOBALREQUEST() = host::request::Change;
    host::bind<Short(Short)>("VAT_UE_5")(17);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
    EXPECT_EQ(pozycje(), "16003 16004 16005 16006 ");
    const auto e = elementy(id);
    EXPECT_EQ(e.at(16004).pozycja, 16004);
    EXPECT_EQ(e.at(16004).nazwa.substr(0, 13), "FR47823451907");
    EXPECT_EQ(host::CLIP(e.at(16004).nazwa.substr(22, 20)), "LUMIERE");
    EXPECT_EQ(e.at(16004).opis, "");
    EXPECT_EQ(e.at(16006).kwotaM, "0");
    EXPECT_EQ(ile("SELECT POE_SubPozycja * 100000 + POE_KntNumer * 100 + POE_TypPodatku FROM HYK.PodElem WHERE POE_GIDLp = 16005 "
                  "AND POE_GIDNumer = " + std::to_string(id)),
              5L * 100000 + 7 * 100 + 17);
    ASSERT_FALSE(host::svc::reviewedLogs().empty());
    const auto& log = host::svc::reviewedLogs().back();
    EXPECT_EQ(log.title, "Dodawanie kontrahentów");
    EXPECT_EQ(host::svc::linesOfKind(log.root, host::LogOstrzezenie), std::vector<std::string>{"Nieprawidłowy kontrahent."});
}

// A list stops at a full section or at a card that cannot be read, and nothing of it stays.
TEST_F(EdytorCoS, AFailingListLeavesNothingOfIt) {
    struct {
        Short najwyzszy;
        std::vector<Long> karty;
        Long komunikat;
    } przypadki[] = {
        {21000, {6}, 2861},        // "Osiągnięto maksymalną liczbę pozycji w seksji. ..."
        {16001, {6, 999, 7}, 1010},  // card 999 does not exist: MUELLER, added before it, goes too
    };
    for (const auto& c : przypadki) {
        host::db::execRaw("DELETE FROM HYK.PodElem WHERE POE_GIDLp >= 16001");
        wiersz(c.najwyzszy);
        const std::string przed = stanBazy();
        auto p = host::db::buf<PodNag>();
        p.GIDTyp = 7686;
        p.GIDFirma = 1;
        p.GIDNumer = id;
        const auto w = vatue::cos::DodajPozycjeKontrahentow(p, c.karty);
        EXPECT_TRUE(w.wycofano) << c.najwyzszy;
        EXPECT_EQ(w.dodanych, 0);
        EXPECT_EQ(stanBazy(), przed);
        ASSERT_NE(pokazano(c.komunikat), nullptr) << c.komunikat;
    }
    EXPECT_EQ(pokazano(2861)->texts.at(0), "Osiągnięto maksymalną liczbę pozycji w seksji. Nie można dodać kolejnej pozycji.");
}

// A contractor change: refused for a domestic card and for a main and replaced contractor of two
// countries (nothing written); otherwise the texts and ids are rewritten and the return flag is 0.
TEST_F(EdytorCoS, ContractorChangesKeepOneCountryAndClearTheReturnFlag) {
    wiersz(16001);
    host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaM = 1 WHERE POE_GIDLp = 16001");
    PodNag p;
    p.GIDTyp = 7686;
    p.GIDFirma = 1;
    p.GIDNumer = id;
    struct {
        Long karta;
        bool zastapiony;
        bool zapisano;
        const char* tekst;
    } kroki[] = {
        {2, false, false, "Nieprawidłowy kontrahent."},                           // BUDMAX, domestic
        {7, true, false, "Kontrahent główny i zastąpiony są z różnych krajów."},  // KOVO under a DE main contractor
        {7, false, true, nullptr},                                                // no replaced one yet: any country
        {8, true, false, "Kontrahent główny i zastąpiony są z różnych krajów."},  // LUMIERE under KOVO
        {7, true, true, nullptr},
    };
    for (const auto& k : kroki) {
        host::svc::clearShownMessages();
        const std::string przed = stanBazy();
        EXPECT_EQ(vatue::cos::ZmienKontrahentaPozycji(p, 16001, k.karta, k.zastapiony), k.zapisano) << k.karta;
        if (k.zapisano) continue;
        EXPECT_EQ(stanBazy(), przed);
        ASSERT_NE(pokazano(2861), nullptr);
        EXPECT_EQ(pokazano(2861)->texts.at(0), k.tekst);
    }
    const auto e = elementy(id).at(16001);
    EXPECT_EQ(e.nazwa.substr(0, 10), "CZ26271315");
    EXPECT_EQ(host::CLIP(e.nazwa.substr(22, 20)), "KOVO");
    EXPECT_EQ(e.opis.substr(0, 10), "CZ26271315");
    EXPECT_EQ(host::CLIP(e.opis.substr(42, 15)), "7");  // the replaced card's id
    EXPECT_EQ(e.kwotaM, "0");
    EXPECT_EQ(ile("SELECT POE_KntNumer * 1000 + POE_KNAId FROM HYK.PodElem WHERE POE_GIDLp = 16001"), 7007);
}

// The changes menu on the list: the main contractor of the selected row through the card picker.
TEST_F(EdytorCoS, ChangesMenuReplacesTheSelectedRowsContractor) {
    wiersz(16001);
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.GIDNumer = id;
    ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
    host::svc::pushAnswer(host::ButtonNo, 1213);
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .check([](Window& w) { EXPECT_TRUE(w.userPress("?CallOfStockTab")); })
        .select("?List", 1)
        .press("?PopupCheck:3")
        .menu("Zmień kontrahenta")
        .pick("LUMIERE")
        .check([](Window& w) {
            EXPECT_EQ(host::test::shownRows(w, "?List", 3), std::vector<std::string>{"FR|47823451907|LUMIERE"});
        })
        .close();
    host::GLOBALREQUEST() = host::request::Change;
    host::bind<Short(Short)>("VAT_UE_5")(17);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
}

}  // namespace
