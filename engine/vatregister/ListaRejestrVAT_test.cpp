#include "engine/vatregister/ListaRejestrVAT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <tuple>

#include <unistd.h>

#include "engine/vatregister/okno_fixture.h"
#include "engine/vatregister/ListaRejestru.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/erp/editors.h"
#include "host/erp/marked_rows.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/history.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/services.h"
#include "host/svc/system_log.h"
#include "host/test/harness.h"
#include "host/test/hook_calls.h"
#include "host/test/ui_script.h"
#include "host/ui/filter_panel.h"
#include "host/ui/list_formats.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatregister {

namespace {

using host::ui::Window;

// The register list's rows as (type, number) of their documents.
std::vector<std::pair<Long, Long>> dokumenty(Window& w) {
    std::vector<std::pair<Long, Long>> out;
    auto* l = w.list("?BrowseQueue");
    const int typ = l ? l->fieldIndex("GIDTyp") : -1, numer = l ? l->fieldIndex("GIDNumer") : -1;
    for (std::size_t r = 1; l && r <= l->rows(); ++r)
        out.emplace_back(Long(host::valueInt(l->cell(r, std::size_t(typ)))), Long(host::valueInt(l->cell(r, std::size_t(numer)))));
    return out;
}

class ListaRejestrVATTest : public vatregister::test::OknoRejestruTest {
protected:
    bool pokazano(Long numer) {
        for (const auto& m : host::svc::shownMessages())
            if (m.number == numer) return true;
        return false;
    }
    // The window on the purchases of September 2026: the customs document 1, then the trade
    // documents 21 and 24 of register ZAKUP.
    static void wrzesien(host::test::UiScript& s) {
        s.in("ListaRejestrVAT").type("?VATMiesiac", "9").check([](Window& w) {
            EXPECT_EQ(dokumenty(w), (std::vector<std::pair<Long, Long>>{{3376, 1}, {1521, 21}, {1529, 24}}));
        });
    }
};

// Extensions and the docked toolbar address the controls by these ids.
TEST(ListaRejestrVATOkno, ControlsKeepTheirIdsAndNames) {
    Window w{vatregister::DefinicjaOknaRejestru()};
    EXPECT_EQ(w.numbers().size(), 176u);
    const std::pair<Long, const char*> kontrolki[] = {
        {1, "?TOOLBAR1"}, {15, "?CurrentTab"}, {19, "?Tab_VAT7"}, {21, "?LOK::Numer:Prompt"}, {31, "?BrowseQueue"},
        {40, "?Rejestr"}, {46, "?MiesiacCzyKwartal"}, {57, "?VATOkresDo"}, {67, "?Group4"},
        {112, "?KWALIFIKACJADODEKLARACJI:DATAVAT:OPTION:Miesiac"}, {122, "?Lista:Flt:Platnosc"},
        {157, "?Lista:Flt:TypKnt:StatusVAT:WgDatyWyst:Check"}, {168, "?Select"}, {169, "?ksieguj"},
        {173, "?BUTTON1"}, {176, "?BtnOCR"}};
    for (auto [id, nazwa] : kontrolki) EXPECT_EQ(w.id(nazwa), id) << nazwa;
    EXPECT_EQ(w.caption("?Lista:Flt:Przeterminowane:Option:ZleDlugi"), "Ulga za \"złe długi\":");
}

// The row builder: rounded amounts with the gross as their sum, the OCR text, an unknown date
// category, the number's colours of a posted document and the mark column.
TEST(ListaRejestrVATOkno, RowBuilder) {
    vatregister::DefinicjaZapytaniaRejestru d;
    std::vector<host::Value> w(48, std::int64_t{0});
    w[0] = std::string("ZAK");
    w[1] = std::int64_t{1};
    w[5] = std::int64_t{7};
    w[6] = std::string("FZ-7/09/2026");
    w[8] = std::int64_t{2};
    w[9] = std::int64_t{42};
    w[22] = std::int64_t{9999};  // a type no table holds: no document colour
    w[23] = std::int64_t{5};
    w[24] = std::int64_t{1};     // posted, not active
    w[29] = std::string("10.004");
    w[30] = std::string("2.004");
    w[31] = std::string("99.99");
    ASSERT_EQ(d.WypelnijWiersz(w), 0);
    const QTLISTAREJESTRUVAT& r = d.gRekordListy;
    EXPECT_EQ(r.Netto.toString(), "10.00");
    EXPECT_EQ(r.Vat.toString(), "2.00");
    EXPECT_EQ(r.Brutto.toString(), "12.00");
    EXPECT_EQ(r.OCR, "Zweryfikowany");
    EXPECT_EQ(r.KatDatyOP_Opis, "<nieznana 42>");
    EXPECT_EQ(r.VatNumer_NormalFG, 16711680);
    EXPECT_EQ(r.VatNumer_SelectedFG, 16776960);
    EXPECT_EQ(r.NumerFaktury_NormalFG, -1);
    EXPECT_EQ(r.VatRejestr, "ZAK");
    w[8] = std::int64_t{1};
    w[9] = std::int64_t{3};
    d.gRekordListy = {};
    (void)d.WypelnijWiersz(w);
    EXPECT_EQ(d.gRekordListy.OCR, "Niezweryfikowany");
    EXPECT_EQ(d.gRekordListy.KatDatyOP_Opis, "Sprzedaż");
    EXPECT_EQ(QTLISTAREJESTRUVAT::layout().fields.size(), 157u);
    EXPECT_EQ(QTLISTAREJESTRUVAT::layout().fields[vatregister::PoleIdentyfikator - 1].name, "Identyfikator");
    EXPECT_EQ(QTLISTAREJESTRUVAT::layout().fields[vatregister::PoleStronaID - 1].name, "StronaID");
}

// The starting tab, register, period and presets by kind, as the window shows them.
TEST_F(ListaRejestrVATTest, KindsOpenWithTheirStartingState) {
    struct Przypadek {
        Byte rodzaj;
        Long data;
        Short rok, miesiac;
        Long zakladka;
        const char* rejestr;
        Byte okres;
        Long od, do_;
    };
    const Przypadek przypadki[] = {
        {0, 0, 0, 0, 1, "<-Z->", 0, host::dayNumber(2026, 1, 1), host::dayNumber(2026, 12, 31)},
        {99, 5, 2020, 3, 1, "<-Z->", 0, host::dayNumber(2026, 1, 1), host::dayNumber(2026, 12, 31)},
        {2, host::dayNumber(2026, 9, 30), 2026, 0, 1, "<-Z->", 2, host::dayNumber(2024, 1, 1), host::dayNumber(2026, 9, 30)},
        {1, 0, 2026, 0, 1, "<-S->", 2, host::dayNumber(2024, 1, 1), 0},
        {13, 0, 2024, 2, 4, "<-Z->", 0, host::dayNumber(2024, 2, 1), host::dayNumber(2024, 2, 29)},
        {23, 0, 2026, 12, 4, "<-S->", 0, host::dayNumber(2026, 12, 1), host::dayNumber(2026, 12, 31)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(int(p.rodzaj));
        host::test::UiScript s;
        s.in("ListaRejestrVAT").check([&](Window& w) {
            EXPECT_EQ(w.selection("?CurrentTab"), p.zakladka);
            EXPECT_EQ(w.text("?Rejestr"), p.rejestr);
            EXPECT_EQ(host::valueInt(w.value("?MiesiacCzyKwartal")), p.okres);
            EXPECT_EQ(host::valueInt(w.value("?VATOkresOd")), p.od);
            EXPECT_EQ(host::valueInt(w.value("?VATOkresDo")), p.do_);
            EXPECT_TRUE(w.hidden("?Select"));
            EXPECT_FALSE(w.hidden("?ksieguj"));
        });
        s.close();
        vatregister::ListaRejestrVAT(p.rodzaj, p.data, p.rok, p.miesiac);
        EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    }
}

// Request 103: the marked rows' identifiers in the order they were marked; none marked: the
// current row's. The register and the settings are written back at closing.
TEST_F(ListaRejestrVATTest, PickOfSeveralHandsBackTheMarkedRowsInMarkedOrder) {
    host::GLOBALREQUEST() = host::request::SelectMany;
    host::test::UiScript s;
    wrzesien(s);
    s.check([](Window& w) {
        EXPECT_FALSE(w.hidden("?Select"));
        EXPECT_TRUE(w.hidden("?ksieguj"));
        EXPECT_EQ(host::GLOBALREQUEST(), 0);
    });
    s.key("?BrowseQueue", "Down").key("?BrowseQueue", "Down").key("?BrowseQueue", "Space");
    s.key("?BrowseQueue", "Up").key("?BrowseQueue", "Up").key("?BrowseQueue", "Space");
    s.check([](Window& w) { EXPECT_EQ(w.cellIcon("?BrowseQueue", 1, 1), 100); });
    s.press("?Select");
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
    EXPECT_EQ(host::erp::Q_KolejkaKolejekZaznaczonych().pobierz(Long(host::THREAD())),
              (std::vector<std::string>{host::gidToText(Gid{1529, 1, 24, 0}), host::gidToText(Gid{3376, 1, 1, 0})}));

    host::GLOBALREQUEST() = host::request::SelectMany;
    host::test::UiScript s2;
    wrzesien(s2);
    s2.key("?BrowseQueue", "Down").key("?BrowseQueue", "Enter");  // a double click acts as Select
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
    EXPECT_EQ(host::erp::Q_KolejkaKolejekZaznaczonych().pobierz(Long(host::THREAD())),
              (std::vector<std::string>{host::gidToText(Gid{1521, 1, 21, 0})}));
    EXPECT_EQ(host::GETCONFIGW(host::ui::ApplicationKey, "ListaRejestrVAT", "Rejestr", "?"), "<-Z->");
}

// "Zmień" with the editor on the list's thread: every answer of the editor but "cancelled" reloads
// the list (an editor that answers 0 may have saved); a cancelled one leaves the page. The trade
// document 24 loses its VAT lines while its row is shown: a reload drops it.
TEST_F(ListaRejestrVATTest, AChangeReloadsTheListUnlessTheEditorCancelled) {
    struct Przypadek {
        Long odpowiedz;
        std::size_t wiersze;
    };
    host::db::execRaw("CREATE TEMP TABLE vat24 AS SELECT * FROM HYK.TraVat WHERE TRV_GIDNumer = 24");
    for (const auto& p : {Przypadek{host::response::Completed, 2}, Przypadek{0, 2}, Przypadek{host::response::Cancelled, 3}}) {
        host::erp::setEditorResponse(p.odpowiedz);
        host::test::UiScript s;
        wrzesien(s);
        s.check([](Window&) { host::db::execRaw("DELETE FROM HYK.TraVat WHERE TRV_GIDNumer = 24"); });
        s.press("?Change").check([p](Window& w) { EXPECT_EQ(dokumenty(w).size(), p.wiersze) << p.odpowiedz; });
        s.close();
        vatregister::ListaRejestrVAT(0, 0, 0, 0);
        EXPECT_EQ(s.pending(), 0u) << p.odpowiedz;
        host::db::execRaw("INSERT INTO HYK.TraVat SELECT * FROM vat24");
    }
    host::erp::setEditorResponse(host::response::Cancelled);
}

// Request 4: the row's document in its table's buffer; a document gone since the list was read
// gives 1010 and the window stays open.
TEST_F(ListaRejestrVATTest, PickOfOneReadsTheDocumentOr1010) {
    host::GLOBALREQUEST() = host::request::Select;
    host::test::UiScript s;
    wrzesien(s);
    s.check([](Window&) { host::db::execRaw("DELETE FROM HYK.SadNag WHERE SAN_GIDNumer = 1"); });
    s.press("?Select").check([&](Window& w) {
        EXPECT_TRUE(w.isOpen());
        EXPECT_TRUE(pokazano(1010));
    });
    s.key("?BrowseQueue", "Down").press("?Select");
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
    EXPECT_EQ(host::db::buf<TraNag>().GIDNumer, 21);
    EXPECT_EQ(host::db::buf<TraNag>().GIDTyp, 1521);
    EXPECT_EQ(host::db::buf<SadNag>().GIDNumer, 0);
}

// Request 4 on a list of payments (the payments filter on, settled payments presented as
// payments): the row's payment in the TraPlat buffer, the document buffers untouched; a payment
// gone since the list was read gives 1010 and the window stays open. Presented as documents, the
// same row hands back its document.
TEST_F(ListaRejestrVATTest, PickOfOneOnAListOfPaymentsReadsThePayment) {
    struct Przypadek {
        long prezentacja;  // entry of the presentation list: 1 payments, 2 documents
        bool platnosc;
    };
    for (const Przypadek p : {Przypadek{1, true}, Przypadek{2, false}}) {
        SCOPED_TRACE(p.prezentacja);
        host::GLOBALREQUEST() = host::request::Select;
        host::db::CLEAR<TraNag>();
        host::db::CLEAR<SadNag>();
        host::db::buf<TraNag>().GIDNumer = 777;
        host::db::buf<TraPlat>() = TraPlat{};
        Long typ = 0, numer = 0, lp = 0;
        host::test::UiScript s;
        s.in("ListaRejestrVAT").type("?VATMiesiac", "9").press("?Lista:Flt:Platnosc");
        s.select("?Lista:Flt:PlatnoscRodzaj:Drop", 3).select("?Lista:Flt:PlatnoscPrezentacja:Drop", p.prezentacja);
        s.key("?BrowseQueue", "Home").check([&](Window& w) {
            auto* l = w.list("?BrowseQueue");
            ASSERT_TRUE(l && l->rows() > 0);
            typ = Long(host::valueInt(l->cell(1, std::size_t(l->fieldIndex("TRPGIDTyp")))));
            numer = Long(host::valueInt(l->cell(1, std::size_t(l->fieldIndex("TRPGIDNumer")))));
            lp = Long(host::valueInt(l->cell(1, std::size_t(l->fieldIndex("TRPGIDLp")))));
            if (!p.platnosc) return;
            ASSERT_NE(numer, 0);
            host::db::execRaw("UPDATE HYK.TraPlat SET TRP_GIDLp = 9 WHERE TRP_GIDNumer = " + std::to_string(numer) +
                              " AND TRP_GIDTyp = " + std::to_string(typ));
        });
        if (p.platnosc) {
            s.press("?Select").check([&](Window& w) {
                EXPECT_TRUE(w.isOpen());
                EXPECT_TRUE(pokazano(1010));
                host::db::execRaw("UPDATE HYK.TraPlat SET TRP_GIDLp = " + std::to_string(lp) + " WHERE TRP_GIDNumer = " +
                                  std::to_string(numer) + " AND TRP_GIDTyp = " + std::to_string(typ));
            });
        }
        s.press("?Select");
        vatregister::ListaRejestrVAT(0, 0, 0, 0);
        EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
        if (p.platnosc) {
            EXPECT_EQ(host::db::buf<TraPlat>().GIDNumer, numer);
            EXPECT_EQ(host::db::buf<TraPlat>().GIDTyp, typ);
            EXPECT_EQ(host::db::buf<TraPlat>().GIDLp, lp);
            EXPECT_EQ(host::db::buf<TraNag>().GIDNumer, 777);
        } else {
            EXPECT_EQ(host::db::buf<TraPlat>().GIDNumer, 0);
            EXPECT_NE(host::db::buf<TraNag>().GIDNumer + host::db::buf<SadNag>().GIDNumer, 777);
        }
    }
}

// Opening refusals end with response 2; an extension refusing the opening still gets its return
// and exit calls, once each.
TEST_F(ListaRejestrVATTest, OpeningRefusals) {
    host::G_OTWARTEOKNOHYKERR = 1;
    host::GLOBALREQUEST() = host::request::SelectMany;
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    host::G_OTWARTEOKNOHYKERR = 0;
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    EXPECT_EQ(host::GLOBALREQUEST(), 0);

    int powroty = 0, wyjscia = 0;
    host::svc::CallbackHooks h;
    h.onInit = [](Long id) { return id == vatregister::ProceduraOkna ? 0 : 1; };
    h.onReturn = [&](Long) { ++powroty; };
    h.onExit = [&](Long) { ++wyjscia; };
    host::svc::ScopedCallbackHooks zakres(h);
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    EXPECT_EQ(powroty, 1);
    EXPECT_EQ(wyjscia, 1);
}

// An operator without the right to the register (procedure 2700) gets no window; the refusal is
// the host's, for the request the window was opened with (the terminal cannot take rights away).
TEST_F(ListaRejestrVATTest, WithoutTheRightTheWindowDoesNotOpen) {
    int otwarcia = 0;
    host::svc::CallbackHooks h;
    h.afterWindowOpening = [&](Long id) {
        if (id == vatregister::ProceduraOkna) ++otwarcia;
        return Long(0);  // a window that got this far closes at once
    };
    host::svc::ScopedCallbackHooks zakres(h);
    for (const Long zadanie : {Long(0), host::request::Select}) {
        host::svc::clearProcedureEvents();
        host::svc::denyRight(vatregister::ProceduraOkna, zadanie);
        host::GLOBALREQUEST() = zadanie;
        vatregister::ListaRejestrVAT(0, 0, 0, 0);
        host::svc::resetRights();
        EXPECT_EQ(otwarcia, 0) << zadanie;
        EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
        const auto& zd = host::svc::procedureEvents();
        EXPECT_TRUE(std::any_of(zd.begin(), zd.end(), [](const auto& e) {
            return e.kind == host::svc::ProcedureEvent::Kind::Refused && e.id == vatregister::ProceduraOkna;
        })) << zadanie;
    }
}

// The threaded door's record is there while its window runs and gone with its thread; a start
// that gives no thread leaves no record and runs nothing.
TEST_F(ListaRejestrVATTest, ThreadedDoorKeepsItsRecordExactlyWhileTheWindowRuns) {
    Long widzianyWatek = 0;
    bool rekordWOknie = false;
    const Long mojWatek = Long(host::THREAD());
    host::test::UiScript s;
    s.in("ListaRejestrVAT").check([&](Window& w) {
        widzianyWatek = Long(w.thread());
        auto r = host::OGLOBALTHREADS().peek(vatregister::NazwaDrzwiWatku, widzianyWatek);
        rekordWOknie = r.has_value() && r->callerProcedure == "PonListaJPK" && r->callerThread == mojWatek &&
                       r->company == "7" && r->localFolder == "C:\\Firma7";
        EXPECT_EQ(w.selection("?CurrentTab"), 4);  // kind 3: the declaration's month on the VAT-7 tab
    });
    s.close();
    // The starter works in another company's context than the configuration's: the record has it.
    std::optional<host::KontekstWatku> kontekst(std::in_place, "7", "C:\\Firma7");
    const Long watek = vatregister::UruchomListeRejestruDlaDeklaracji(3, 2026, 9, "PonListaJPK");
    host::waitForStartedThreads();
    EXPECT_NE(watek, 0);
    EXPECT_EQ(widzianyWatek, watek);
    EXPECT_TRUE(rekordWOknie);
    kontekst.reset();
    EXPECT_FALSE(host::OGLOBALTHREADS().peek(vatregister::NazwaDrzwiWatku, watek).has_value());

    bool uruchomiono = false;
    const Long brak = vatregister::UruchomListeRejestruDlaDeklaracji(
        3, 2026, 9, "PonEdycja", [&](std::function<void()>) { return 0L; });
    EXPECT_EQ(brak, 0);
    EXPECT_FALSE(uruchomiono);
    EXPECT_EQ(host::OGLOBALTHREADS().size(), 0u);
}

// Posting takes the first marked row's table and reports the marked rows of the other table it
// left out.
TEST_F(ListaRejestrVATTest, PostingActsOnTheFirstMarkedTableAndCountsTheRest) {
    std::vector<std::vector<std::string>> wywolania;
    std::vector<Long> typy;
    host::ExportOverride<host::erp::Ksiegowanie> ksieguj(
        host::erp::KsiegowanieNazwa, [&](host::Queue<host::erp::Zaznaczony>& q, Long typ, Long) {
            std::vector<std::string> ids;
            for (auto& z : q) ids.push_back(z.Identyfikator);
            wywolania.push_back(ids);
            typy.push_back(typ);
            return Long(0);
        });
    host::test::UiScript s;
    wrzesien(s);
    s.key("?BrowseQueue", "Down").key("?BrowseQueue", "Space").key("?BrowseQueue", "Up").key("?BrowseQueue", "Space");
    s.press("?ksieguj").check([&](Window&) {
        bool pominieto = false;
        for (const auto& m : host::svc::shownMessages()) pominieto |= m.text.find("innej tabeli: 1") != std::string::npos;
        EXPECT_TRUE(pominieto);
    });
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania[0], (std::vector<std::string>{host::gidToText(Gid{1521, 1, 21, 0})}));
    EXPECT_EQ(typy[0], 449);
}

// Posting clears the marks: a second press hands the posting service the selected row alone, not
// the documents it was given already.
TEST_F(ListaRejestrVATTest, PostingClearsTheMarks) {
    std::vector<std::size_t> wywolania;
    host::ExportOverride<host::erp::Ksiegowanie> ksieguj(
        host::erp::KsiegowanieNazwa, [&](host::Queue<host::erp::Zaznaczony>& q, Long, Long) {
            wywolania.push_back(q.records());
            return Long(0);
        });
    host::test::UiScript s;
    wrzesien(s);
    s.key("?BrowseQueue", "Down").key("?BrowseQueue", "Space").key("?BrowseQueue", "Down").key("?BrowseQueue", "Space");
    s.press("?ksieguj").press("?ksieguj");
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    EXPECT_EQ(wywolania, (std::vector<std::size_t>{2, 1}));
}

// A posting run that fails part way still shows what it posted: the list is read again.
TEST_F(ListaRejestrVATTest, PostingThatFailsPartWayShowsWhatItPosted) {
    host::ExportOverride<host::erp::Ksiegowanie> ksieguj(
        host::erp::KsiegowanieNazwa, [&](host::Queue<host::erp::Zaznaczony>&, Long, Long) {
            host::db::execRaw("UPDATE HYK.TraNag SET TrN_Zaksiegowano = 1 WHERE TrN_GIDNumer = 21");
            return Long(1);
        });
    auto zaksiegowany = [](Window& w) {
        auto* l = w.list("?BrowseQueue");
        const int numer = l->fieldIndex("GIDNumer"), zaks = l->fieldIndex("Zaksiegowano");
        for (std::size_t r = 1; r <= l->rows(); ++r)
            if (host::valueInt(l->cell(r, std::size_t(numer))) == 21) return host::valueInt(l->cell(r, std::size_t(zaks)));
        return std::int64_t{-1};
    };
    host::test::UiScript s;
    wrzesien(s);
    s.key("?BrowseQueue", "Down").check([&](Window& w) { EXPECT_EQ(zaksiegowany(w), 0); });
    s.press("?ksieguj").check([&](Window& w) { EXPECT_EQ(zaksiegowany(w), 1); });
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
}

// Paging keys, a header sort, the tab and register changes and a missing procedure (8090).
// A few hundred purchases of February 2027 in register ZAKUP: trade documents of series "T" with
// numbers 1..n on seventeen contractors of four towns (some sharing an acronym), every ninth a
// customs document of one of two offices; one VAT line each.
void lutyDokumentow(int ile) {
    host::db::execRaw("BEGIN");
    for (int k = 0; k < 17; ++k)
        host::db::execParams("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDNumer, KNA_Akronim, KNA_Nazwa1, KNA_Miasto)"
                             " VALUES (864, ?1, ?2, ?3, ?4)",
                             {std::int64_t{9001 + k}, "K" + std::to_string(k % 11), "Firma " + std::to_string(k),
                              std::string(k % 4 == 0 ? "Łódź" : k % 4 == 1 ? "Radom" : k % 4 == 2 ? "Kraków" : "Opole")});
    for (int u = 0; u < 2; ++u)
        host::db::execParams("INSERT INTO HYK.Urzedy (URZ_GIDTyp, URZ_GIDNumer, URZ_Akronim, URZ_Miasto) VALUES "
                             "(4304, ?1, ?2, ?3)",
                             {std::int64_t{9901 + u}, std::string(u ? "US-B" : "K5"), std::string(u ? "Gdańsk" : "Radom")});
    for (int i = 1; i <= ile; ++i) {
        const Long gid = 50000 + i, dzien = 1 + (i * 7) % 28, data = host::dayNumber(2027, 2, int(dzien));
        const bool celny = i % 9 == 0;
        if (celny)
            host::db::execParams(
                "INSERT INTO HYK.SadNag (SAN_GIDTyp, SAN_GIDFirma, SAN_GIDNumer, SAN_SaNTyp, SAN_SaNNumer, SAN_SaNRok,"
                " SAN_SaNMiesiac, SAN_SaNSeria, SAN_VatTyp, SAN_VatRejestr, SAN_VatRok, SAN_VatMiesiac, SAN_VatDzien,"
                " SAN_VatNumer, SAN_DataZgloszenia, SAN_DataWplywu, SAN_DataPO, SAN_PdmTyp, SAN_PdmNumer, SAN_Stan)"
                " VALUES (3376, 1, ?1, 1, ?2, 2027, 2, 'T', 1, 'ZAKUP', 2027, 2, ?3, ?2, ?4, ?4, ?4, 4304, ?5, 3)",
                {std::int64_t{gid}, std::int64_t{i}, std::int64_t{dzien}, std::int64_t{data},
                 std::int64_t{9901 + i % 2}});
        else
            host::db::execParams(
                "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer,"
                " TRN_TrNRok, TRN_TrNMiesiac, TRN_TrNSeria, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac,"
                " TRN_VatDzien, TRN_VatNumer, TRN_Data2, TRN_DataPO, TRN_KnANumer, TRN_Stan, TRN_FrsID)"
                " VALUES (1521, 1, ?1, 1521, 1, ?2, 2027, 2, 'T', 1, 'ZAKUP', 2027, 2, ?3, ?2, ?4, ?4, ?5, 3, 1)",
                {std::int64_t{gid}, std::int64_t{i}, std::int64_t{dzien}, std::int64_t{data}, std::int64_t{9001 + i % 17}});
        const Short typ = celny ? 3376 : 1521;
        host::db::execParams("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_NettoP,"
                             " TRV_VatP, TRV_FlagaVat, TRV_StawkaPod, TRV_DeklRok, TRV_DeklMiesiac, TRV_Rozliczac, TRV_ExpoNorm)"
                             " VALUES (?1, 1, ?2, 1, 100, 23, 2, 23, 2027, 2, 1, 1)",
                             {std::int64_t{typ}, std::int64_t{gid}});
        host::db::execParams("INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp,"
                             " TSV_NettoP, TSV_VatP, TSV_DataPO, TSV_DataOP, TSV_DeklRok, TSV_DeklMiesiac, TSV_Rozliczac,"
                             " TSV_OdliczeniaVat, TSV_RodzajZakupu) VALUES (?1, 1, ?2, 1, 1, 100, 23, ?3, ?3, 2027, 2, 1, 1, 1)",
                             {std::int64_t{typ}, std::int64_t{gid}, std::int64_t{data}});
    }
    host::db::execRaw("COMMIT");
}

// The current row's document.
std::pair<Long, Long> biezacyDokument(Window& w) {
    const auto d = dokumenty(w);
    const Long s = w.selection("?BrowseQueue");
    return s >= 1 && std::size_t(s) <= d.size() ? d[std::size_t(s) - 1] : std::pair<Long, Long>{};
}

// Under each computed sort ("Data VAT", "Numer faktury", "Kontrahent", "Miasto", both directions)
// the locator finds its document and a reload keeps the current row; the rows come in the
// sort's order.
TEST_F(ListaRejestrVATTest, FindAndReloadKeepTheRowUnderComputedSorts) {
    lutyDokumentow(300);
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATRok", "2027").type("?VATMiesiac", "2").check([](Window& w) {
        EXPECT_EQ(dokumenty(w).size(), 300u);
    });
    for (int kolumna : {4, 9, 11, 12}) {
        for (int klik = 1; klik <= 2; ++klik) {
            const std::string opis = std::to_string(kolumna) + (klik == 2 ? " desc" : "");
            s.command("header ?BrowseQueue " + std::to_string(kolumna)).check([opis](Window& w) {
                EXPECT_EQ(dokumenty(w).size(), 300u) << opis;
            });
            // The trade document 150 and the customs document 153 of the locator, each under its
            // type ("FZ" and "SAD", entries 7 and 9 of the purchase types).
            for (auto [numer, gid, typ] : {std::tuple{150, 50150, 7}, std::tuple{153, 50153, 9}}) {
                s.select("?Lok::Typ", typ);
                s.type("?LOK::Numer", std::to_string(numer)).type("?LOK::Rok", "2027").type("?LOK::Miesiac", "2");
                s.type("?LOK::Seria", "T");  // the documents' series (an empty one finds those without)
                s.press("?IdzDo").check([opis, gid = Long(gid)](Window& w) {
                    EXPECT_EQ(biezacyDokument(w).second, gid) << opis;
                    EXPECT_FALSE(host::svc::lastShownMessage() && host::svc::lastShownMessage()->number == 1002)
                        << opis << ": " << host::svc::lastShownMessage()->text;
                });
            }
            // A reload (the totals switch) keeps the row the cursor is on, whichever it is.
            s.key("?BrowseQueue", "End").key("?BrowseQueue", "Up").key("?BrowseQueue", "Up");
            auto przed = std::make_shared<std::pair<Long, Long>>();
            s.check([przed](Window& w) { *przed = biezacyDokument(w); });
            s.press("?bSumowanie").check([przed, opis](Window& w) {
                EXPECT_NE(przed->second, 0) << opis;
                EXPECT_EQ(biezacyDokument(w), *przed) << opis;
            });
        }
    }
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    EXPECT_EQ(s.pending(), 0u);
}

// The host's close notification (280) closes the window as the user's close does: the register
// chosen is kept for the next opening.
TEST_F(ListaRejestrVATTest, TheHostsCloseNotificationKeepsTheSettings) {
    host::test::UiScript s;
    s.in("ListaRejestrVAT").select("?Rejestr", 3).check([](Window& w) {
        EXPECT_EQ(w.text("?Rejestr"), "<-S->");
        EXPECT_TRUE(host::NOTIFY(280, w.thread()));
    });
    vatregister::ListaRejestrVAT(0, 0, 2026, 0);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    EXPECT_EQ(host::GETCONFIGW(host::ui::ApplicationKey, "ListaRejestrVAT", "Rejestr", "?"), "<-S->");
}

// Totals banned by the host: the switch is disabled and no totals are shown, whatever the
// operator's default.
TEST_F(ListaRejestrVATTest, BannedTotalsStayOff) {
    host::Grupa_konfiguracji().SumyListZabronione = 1;
    host::test::UiScript s;
    wrzesien(s);
    s.check([](Window& w) {
        EXPECT_FALSE(w.enabled("?bSumowanie"));
        EXPECT_EQ(host::valueInt(w.value("?bSumowanie")), 0);
        EXPECT_EQ(w.prop("?BrowseQueue", "Sumy"), "");
    });
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 2026, 0);
    EXPECT_EQ(s.pending(), 0u);
    host::reloadConfiguration();
}

// The register file is of trade documents: the export button and its Ctrl+click on a customs
// document's row write nothing; on a trade document's row the button writes its file.
TEST_F(ListaRejestrVATTest, TheRegisterFileIsNotWrittenFromACustomsRow) {
    const auto folder = std::filesystem::temp_directory_path() / ("rejestr_celny_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    host::Grupa_konfiguracji().FolderEksportu = folder.string();
    auto zapisy = [] {
        int n = 0;
        for (const auto& m : host::svc::shownMessages()) n += m.number == 8094 || m.number == 2861 || m.number == 904;
        return n;
    };
    host::test::UiScript s;
    wrzesien(s);
    s.select("?BrowseQueue", 1).press("?EksportButton").key("?EksportButton", "Ctrl+MouseLeft").check([&](Window& w) {
        EXPECT_EQ(dokumenty(w)[std::size_t(w.selection("?BrowseQueue")) - 1].first, 3376);
        EXPECT_EQ(zapisy(), 0);
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    });
    s.select("?BrowseQueue", 2).press("?EksportButton").check([&](Window&) { EXPECT_EQ(zapisy(), 1); });
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 2026, 0);
    EXPECT_EQ(s.pending(), 0u);
    std::filesystem::remove_all(folder);
    host::reloadConfiguration();
}

// The user's header sort lasts through the reloads of a filter, and a new tab, register or
// payments view shows its list in its own order again.
TEST_F(ListaRejestrVATTest, ANewTabRegisterOrPaymentsViewDropsTheHeaderSort) {
    lutyDokumentow(30);
    auto wlasna = std::make_shared<std::vector<std::pair<Long, Long>>>();
    auto naglowkowa = std::make_shared<std::vector<std::pair<Long, Long>>>();
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATRok", "2027").type("?VATMiesiac", "2").check([wlasna](Window& w) {
        *wlasna = dokumenty(w);
        EXPECT_EQ(wlasna->size(), 30u);
    });
    auto sortuj = [&] {
        s.command("header ?BrowseQueue 9").command("header ?BrowseQueue 9").check([wlasna, naglowkowa](Window& w) {
            *naglowkowa = dokumenty(w);
            EXPECT_EQ(naglowkowa->size(), 30u);
            EXPECT_NE(*naglowkowa, *wlasna);
        });
    };
    auto wlasnaKolejnosc = [wlasna](const char* po) {
        return [wlasna, po](Window& w) { EXPECT_EQ(dokumenty(w), *wlasna) << po; };
    };
    sortuj();
    s.press("?bSumowanie").type("?VATMiesiac", "2").check([naglowkowa](Window& w) {
        EXPECT_EQ(dokumenty(w), *naglowkowa) << "a filter's reload";
    });
    s.select("?Rejestr", 1).check(wlasnaKolejnosc("the register chosen"));
    sortuj();
    s.select("?CurrentTab", 4).select("?CurrentTab", 1).check(wlasnaKolejnosc("another tab and back"));
    sortuj();
    s.press("?Lista:Flt:Platnosc").press("?Lista:Flt:Platnosc").check(wlasnaKolejnosc("the payments view"));
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    EXPECT_EQ(s.pending(), 0u);
}

// The totals switch: on, the list's totals are shown; off, they are cleared, not left standing
// from the last load; on again, they are the list's once more.
TEST_F(ListaRejestrVATTest, TheTotalsSwitchShowsAndClearsTheTotals) {
    lutyDokumentow(30);
    auto sumy = std::make_shared<std::string>();
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATRok", "2027").type("?VATMiesiac", "2").check([sumy](Window& w) {
        EXPECT_EQ(host::valueInt(w.value("?bSumowanie")), 1);
        *sumy = w.prop("?BrowseQueue", "Sumy");
        EXPECT_NE(*sumy, "");
        EXPECT_NE(*sumy, "0 | 0 | 0");
    });
    s.press("?bSumowanie").check([](Window& w) {
        EXPECT_EQ(host::valueInt(w.value("?bSumowanie")), 0);
        EXPECT_EQ(w.prop("?BrowseQueue", "Sumy"), "");
    });
    s.type("?VATMiesiac", "3").type("?VATMiesiac", "2").check([](Window& w) {
        EXPECT_EQ(w.prop("?BrowseQueue", "Sumy"), "");
    });
    s.press("?bSumowanie").check([sumy](Window& w) { EXPECT_EQ(w.prop("?BrowseQueue", "Sumy"), *sumy); });
    // On the way, the host's registration event enters the window's procedure in its ban list.
    host::OBANPROCEDURESMANAGER().reset();
    s.check([](Window& w) { w.post(0x50D); }).check([](Window&) {
        EXPECT_EQ(host::OBANPROCEDURESMANAGER().added(), std::vector<Long>{vatregister::ProceduraOkna});
    });
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    EXPECT_EQ(s.pending(), 0u);
}

// The filter text: a text that names no saved filter searches the list's columns as typed
// (contractor's town, SAD number...; an apostrophe is only a letter), a saved filter's name
// applies that filter, an empty text shows every row again.
TEST_F(ListaRejestrVATTest, QuickSearchOfTheFilterText) {
    lutyDokumentow(300);
    host::db::execRaw("UPDATE HYK.SadNag SET SAN_NumerSAD = 'SAD/' || SAN_SaNNumer WHERE SAN_GIDNumer > 50000");
    host::db::execRaw("UPDATE HYK.SadNag SET SAN_NumerSAD = 'O''Neil' WHERE SAN_GIDNumer = 50018");
    host::ZapiszFiltr("RejestryVat", 1, host::Grupa_konfiguracji().OperatorNumer,
                      {"Tylko celne", "TTV:uTyp=10", "ttv_uTyp=10"});
    std::vector<Long> opole, celne;
    for (int i = 1; i <= 300; ++i) {
        if (i % 9 == 0) celne.push_back(50000 + i);
        else if ((i % 17) % 4 == 3) opole.push_back(50000 + i);
    }
    auto numery = [](Window& w) {
        std::vector<Long> out;
        for (auto [typ, numer] : dokumenty(w)) out.push_back(numer);
        std::sort(out.begin(), out.end());
        return out;
    };
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATRok", "2027").type("?VATMiesiac", "2");
    s.type("?FilterString", "Opole").check([&](Window& w) { EXPECT_EQ(numery(w), opole); });
    s.type("?FilterString", "O'Neil").check([&](Window& w) {
        EXPECT_EQ(numery(w), (std::vector<Long>{50018}));
        EXPECT_EQ(host::valueInt(w.value("?FilterIsWorking")), 0);
    });
    s.type("?FilterString", "x' or 1=1 --").check([&](Window& w) { EXPECT_TRUE(dokumenty(w).empty()); });
    s.type("?FilterString", "Tylko celne").check([&](Window& w) {
        EXPECT_EQ(numery(w), celne);
        EXPECT_EQ(host::valueInt(w.value("?FilterIsWorking")), 1);
    });
    s.type("?FilterString", "").check([&](Window& w) { EXPECT_EQ(dokumenty(w).size(), 300u); });
    s.check([&](Window&) {
        for (const auto& m : host::svc::shownMessages())
            // 2861: no OCR component; 30560: the OCR hint for purchases
            if (m.number != 2861 && m.number != 30560) ADD_FAILURE() << m.number << " " << m.text;
    });
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    EXPECT_EQ(s.pending(), 0u);
    host::UsunZapisaneFiltry();
}

TEST_F(ListaRejestrVATTest, SortsTabsRegistersAndMissingProcedures) {
    host::test::UiScript s;
    wrzesien(s);
    s.command("header ?BrowseQueue 2").command("header ?BrowseQueue 2").check([](Window& w) {
        // Descending by the register number; ties in the key's order (type, number).
        EXPECT_EQ(dokumenty(w), (std::vector<std::pair<Long, Long>>{{1529, 24}, {1521, 21}, {3376, 1}}));
    });
    s.key("?BrowseQueue", "End").check([](Window& w) { EXPECT_EQ(w.selection("?BrowseQueue"), 3); });
    s.select("?Rejestr", 3).check([](Window& w) {  // "<-S->": the sales of September
        EXPECT_EQ(w.text("?Rejestr"), "<-S->");
        EXPECT_EQ(dokumenty(w).size(), 4u);
    });
    // The import asks for its file; cancelled, it ends silently.
    s.press("?ImportButton").file("").check([&](Window&) {
        EXPECT_FALSE(pokazano(8090));
        EXPECT_TRUE(host::svc::reviewedLogs().empty());
    });
    // No OCR service address here: the opening said nothing of the component; on the sales side
    // documents are not read from scans (the refusal of a register-less import: OCRClass_test).
    s.check([&](Window& w) {
        EXPECT_FALSE(pokazano(8090));
        for (const char* c : {"?BtnOCR", "?BtnOCRToolbar", "?ChkPokazOCR"}) EXPECT_FALSE(w.enabled(c)) << c;
        EXPECT_FALSE(pokazano(2861));
    });
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
}

// The list leaves out (width 0) the columns the window's state does not call for and gives them
// their width back when it does: the tax date follows its switch, the date category its filter
// (shown on the tax-obligation tab), the due date the rows that are payments.
TEST_F(ListaRejestrVATTest, ColumnsFollowTheSwitchesThatCallForThem) {
    auto szerokosci = [](Window& w) {
        std::vector<int> out;
        if (auto f = w.listFormat("?BrowseQueue"))
            for (std::size_t k : {3u, 4u, 7u}) out.push_back(f->columns.at(k).width);
        return out;
    };
    using V = std::vector<int>;
    host::test::UiScript s;
    wrzesien(s);
    s.check([&](Window& w) { EXPECT_EQ(szerokosci(w), (V{64, 0, 0})); });
    s.command("set ?bPokazDataObowPodatk off").check([&](Window& w) { EXPECT_EQ(szerokosci(w), (V{0, 0, 0})); });
    s.command("set ?bPokazDataObowPodatk on").check([&](Window& w) { EXPECT_EQ(szerokosci(w), (V{64, 0, 0})); });
    // Unsettled payments shown as payments, then as documents.
    s.command("set ?Lista:Flt:Platnosc on").command("select ?Lista:Flt:PlatnoscRodzaj:Drop Nierozliczone");
    s.check([&](Window& w) { EXPECT_EQ(szerokosci(w), (V{64, 0, 56})); });
    s.command("select ?Lista:Flt:PlatnoscPrezentacja:Drop Dokumentów");
    s.check([&](Window& w) { EXPECT_EQ(szerokosci(w), (V{64, 0, 0})); });
    s.command("set ?Lista:Flt:Platnosc off");
    // The tax-obligation tab always has its date; the category with its filter checked.
    s.select("?CurrentTab", 2).check([&](Window& w) {
        EXPECT_FALSE(w.hidden("?KategoriaDatyOP:Check"));
        EXPECT_EQ(szerokosci(w), (V{64, 0, 0}));
    });
    s.command("set ?KategoriaDatyOP:Check on").check([&](Window& w) { EXPECT_EQ(szerokosci(w), (V{64, 66, 0})); });
    s.command("set ?KategoriaDatyOP:Check off").check([&](Window& w) { EXPECT_EQ(szerokosci(w), (V{64, 0, 0})); });
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    EXPECT_EQ(s.pending(), 0u);
}

// The window heads the operator's recent objects, but not when it was opened to add or delete.
TEST_F(ListaRejestrVATTest, HeadsTheRecentObjectsUnlessOpenedToAddOrDelete) {
    const Long op = host::Grupa_konfiguracji().OperatorNumer;
    for (const Long zadanie : {host::request::Insert, host::request::Delete, Long(0)}) {
        host::clearRecentObjects();
        host::test::UiScript s;
        s.in("ListaRejestrVAT").close();
        host::GLOBALREQUEST() = zadanie;
        vatregister::ListaRejestrVAT(0, 0, 0, 0);
        host::waitForStartedThreads();
        const auto ostatnie = host::OSTATNIEOBIEKTY(op);
        if (zadanie) {
            EXPECT_TRUE(ostatnie.empty()) << zadanie;
        } else {
            ASSERT_EQ(ostatnie.size(), 1u);
            EXPECT_EQ(ostatnie.front(), "2033:-12:0:Lista rejestrów VAT:~R_VAT.ico");
        }
    }
    host::clearRecentObjects();
}

// The list's row stripes are the operator's, asked for list 12 of the register's procedure when
// the window opens (the terminal's host never stripes, so no script sees them).
TEST_F(ListaRejestrVATTest, AsksForTheOperatorsStripesOfItsList) {
    host::ui::clearUiActions();
    Long lista = 0;
    host::test::UiScript s;
    s.in("ListaRejestrVAT").check([&](Window& w) { lista = w.id("?BrowseQueue"); }).close();
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    EXPECT_EQ(s.pending(), 0u);
    std::vector<std::string> listy;
    for (const auto& a : host::ui::uiActions())
        if (a.starts_with("USTAWLISTE ")) listy.push_back(a);
    EXPECT_EQ(listy, (std::vector<std::string>{"USTAWLISTE 2700 12 " + std::to_string(lista)}));
}

// The list's analytics reports follow its own items in its menu and run in the context of the
// layout variant shown: the purchases by number (1), then on the VAT-7 tab (2). The terminal's
// host has no reports to offer.
TEST_F(ListaRejestrVATTest, ListMenuRunsTheListsReportsInTheVariantsContext) {
    host::ui::clearUiActions();
    host::ZarejestrujRaportListy(vatregister::ProceduraOkna, vatregister::NumerListyRejestru, "Zestawienie rejestru");
    host::test::UiScript s;
    wrzesien(s);
    s.key("?BrowseQueue", "MouseRight").menu("Zestawienie rejestru");
    s.select("?CurrentTab", 4).key("?BrowseQueue", "MouseRight").menu("Zestawienie rejestru").close();
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
    host::WyczyscRaportyList();
    EXPECT_EQ(s.pending(), 0u);
    std::vector<std::string> raporty;
    for (const auto& a : host::ui::uiActions())
        if (a.starts_with("report ")) raporty.push_back(a);
    EXPECT_EQ(raporty, (std::vector<std::string>{"report Zestawienie rejestru procedure 2700 list 12 context 1",
                                                 "report Zestawienie rejestru procedure 2700 list 12 context 2"}));
}

// The register window calls every window hook of the host in its order: the start, the control
// registry, the open window (which an extension may refuse), each event before its handling and
// each control's event after it, then the return and the exit.
TEST_F(ListaRejestrVATTest, TheWindowCallsTheHooksOfItsProcedureInTheirOrder) {
    host::svc::clearCallbackCalls();
    {
        host::test::UiScript s;
        s.in("ListaRejestrVAT").type("?VATMiesiac", "9").close();  // a control's event reaches the after-hook
        vatregister::ListaRejestrVAT(0, 0, 0, 0);
        EXPECT_EQ(s.pending(), 0u);
    }
    EXPECT_EQ(host::test::windowHooksCalled(), (std::vector<std::string>{"CALLBACKONINIT", "CALLBACKSETCONTROLIDS", "CALLBACKAFTERWINDOWOPENING", "CALLBACKEVENTS",
                                   "CALLBACKEVENTSAFTERHANDLING", "CALLBACKONRETURN", "CALLBACKONEXIT"}));
    EXPECT_EQ(host::test::lastWindowHook(), "CALLBACKONEXIT");
}

}  // namespace

}  // namespace vatregister
