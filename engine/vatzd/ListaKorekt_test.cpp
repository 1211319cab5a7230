#include "engine/vatzd/ListaKorekt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/vatzd/vatzd_fixture.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/erp/editors.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/threads.h"
#include "host/svc/services.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/export_view.h"
#include "host/ui/list_formats.h"
#include "host/ui/ribbon.h"
#include "host/ui/window_manager.h"
#include "host/ui/window.h"

namespace {

using namespace vatzd::test;
using host::Long;
using host::Short;
using host::ui::Window;
namespace erp = host::erp;

const char* const OknoKorekt = "Lista korekt VAT-ZD";
const auto listaKorekt = host::bind<void(Long, Short)>("VAT7_ZD_LISTAKOREKT");

// A shown row: number text, net, VAT, gross, position, mark.
struct Wiersz {
    std::string numer, netto, vat, brutto;
    Long lp = 0, mark = 0;
    bool operator==(const Wiersz&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Wiersz& w) {
    return o << w.numer << " " << w.netto << " " << w.vat << " " << w.brutto << " lp " << w.lp << " mark " << w.mark;
}

std::vector<Wiersz> wierszeKorekt(const Window& w) {
    std::vector<Wiersz> out;
    const auto* l = w.list("?List");
    auto pole = [&](size_t r, const char* n) { return l->cell(r, size_t(l->fieldIndex(n))); };
    for (size_t r = 1; r <= l->rows(); ++r)
        out.push_back({host::valueText(pole(r, "SNRFAKTURY")), host::valueText(pole(r, "TRNNETTO")),
                       host::valueText(pole(r, "TRNVAT")), host::valueText(pole(r, "TRNBRUTTO")),
                       Long(host::valueInt(pole(r, "TRN:VATZDPEDLP"))), Long(host::valueInt(pole(r, "Mark")))});
    return out;
}

std::vector<Long> numeryKorekt(const std::vector<std::string>& ids) {
    std::vector<Long> out;
    for (auto& id : ids) out.push_back(host::gidFromText(id).Numer);
    return out;
}

Long ileDokumentow() { return Long(host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.TraNag"))); }

constexpr const char* PrzyciskiWierszy[] = {"?ButtonDelete", "?ButtonKorekta", "?ButtonKsieguj",
                                           "?ButtonPodglad", "?DekretWynikowy", "?HistoriaKontrahenta"};

// Attachment 101 of a main declaration that is not posted, with creditor documents 1 to 3 (the
// third posted), debtor documents 11 and 12, and a creditor document 9 of another attachment.
class ListaKorektTest : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        erp::resetEditors();
        // The tool bar stands in for the ribbon, so the scripted user presses its buttons.
        host::G_DONTUSERIBBON = 1;
        deklaracjaZZalacznikiem(100, 101, 0);
        deklaracjaZZalacznikiem(200, 201, 0);
        kontrahent(7, "ALFA");
        kontrahent(8, "BETA");
        dokument({.numer = 1, .zdNumer = 101, .zdLp = 2, .knt = 7, .nettoR = "-1000.00", .vatR = "-230.00", .nettoP = "5"});
        dokument({.numer = 2, .zdNumer = 101, .zdLp = 1, .knt = 8, .nettoR = "-200.00", .vatR = "-16.00"});
        dokument({.numer = 3, .zdNumer = 101, .zdLp = 3, .knt = 7, .nettoR = "-50.10", .vatR = "-11.52", .zaksiegowano = 1});
        dokument({.numer = 9, .zdNumer = 201, .zdLp = 1, .knt = 7, .nettoR = "-1.00", .vatR = "-0.23"});
        dokument({.numer = 11, .gidTyp = 1521, .trnTyp = 34, .zdNumer = 101, .zdLp = 1, .knt = 8, .nettoR = "9",
                  .nettoP = "-300.00", .vatP = "-69.00"});
        dokument({.numer = 12, .gidTyp = 1521, .trnTyp = 34, .zdNumer = 101, .zdLp = 2, .knt = 7,
                  .nettoP = "-100.00", .vatP = "-8.00"});
    }
    void TearDown() override {
        host::G_DONTUSERIBBON = 0;
        host::OVTRIBBONMGR().reset();
        erp::resetEditors();
        DbTest::TearDown();
    }
};

TEST_F(ListaKorektTest, EachSideShowsItsDocumentsOfTheAttachmentWithTheSideAmounts) {
    host::test::UiScript s;
    s.in(OknoKorekt).check([](Window& w) {
        EXPECT_EQ(wierszeKorekt(w), (std::vector<Wiersz>{{"KZDS-2/09/2026", "-200.00", "-16.00", "-216.00", 1, 0},
                                                   {"KZDS-1/09/2026", "-1000.00", "-230.00", "-1230.00", 2, 0},
                                                   {"KZDS-3/09/2026", "-50.10", "-11.52", "-61.62", 3, 0}}));
        EXPECT_EQ(w.renderRow("?List", 2)[5], "ALFA");
    });
    listaKorekt(101, 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);

    host::test::UiScript d;
    d.in(OknoKorekt).check([](Window& w) {
        EXPECT_EQ(wierszeKorekt(w), (std::vector<Wiersz>{{"KZDZ-11/09/2026", "-300.00", "-69.00", "-369.00", 1, 0},
                                                   {"KZDZ-12/09/2026", "-100.00", "-8.00", "-108.00", 2, 0}}));
    });
    listaKorekt(101, 5);  // any side but 0 is the debtor's
}

// A company's database whose document table carries a column of its own, or got a column back
// at its end when it was brought up to date: the rows still show each document's own values.
TEST_F(ListaKorektTest, RowsReadTheDocumentsColumnsByNameWhateverTheTablesLayout) {
    for (const char* zmiana : {"ALTER TABLE HYK.TraNag ADD COLUMN TRN_Wlasna INTEGER NOT NULL DEFAULT 77",
                               "ALTER TABLE HYK.TraNag DROP COLUMN TRN_MPP; "
                               "ALTER TABLE HYK.TraNag ADD COLUMN TRN_MPP INTEGER NOT NULL DEFAULT 0"}) {
        SCOPED_TRACE(zmiana);
        host::db::execRaw(zmiana);
        host::test::UiScript s;
        s.in(OknoKorekt)
            .check([](Window& w) {
                EXPECT_EQ(wierszeKorekt(w), (std::vector<Wiersz>{{"KZDS-2/09/2026", "-200.00", "-16.00", "-216.00", 1, 0},
                                                           {"KZDS-1/09/2026", "-1000.00", "-230.00", "-1230.00", 2, 0},
                                                           {"KZDS-3/09/2026", "-50.10", "-11.52", "-61.62", 3, 0}}));
                EXPECT_EQ(w.renderRow("?List", 1)[5], "BETA");
                EXPECT_EQ(w.renderRow("?List", 2)[5], "ALFA");
            })
            .press("?HistoriaKontrahenta")
            .check([](Window&) { EXPECT_EQ(host::GLOBALTHREADS().position, "8") << "the card of the first document"; });
        listaKorekt(101, 0);
        host::waitForStartedThreads();
    }
}

TEST_F(ListaKorektTest, AnEmptyListDisablesTheDocumentButtonsUntilRowsAppear) {
    host::test::UiScript s;
    s.in(OknoKorekt)
        .check([](Window& w) {
            EXPECT_TRUE(wierszeKorekt(w).empty());
            for (const char* c : PrzyciskiWierszy) EXPECT_FALSE(w.enabled(c)) << c;
            // A new document of the attachment, then a forced reload.
            dokument({.numer = 40, .zdNumer = 555, .zdLp = 1, .stan = 2});
            w.post(0x501);
        })
        .check([](Window& w) {
            ASSERT_EQ(wierszeKorekt(w).size(), 1u);
            for (const char* c : {"?ButtonDelete", "?ButtonKsieguj", "?ButtonPodglad", "?HistoriaKontrahenta"})
                EXPECT_TRUE(w.enabled(c)) << c;
            EXPECT_FALSE(w.enabled("?ButtonKorekta")) << "state 2 is not approved";
            EXPECT_FALSE(w.enabled("?DekretWynikowy")) << "not posted";
        });
    listaKorekt(555, 0);
}

// A scripted user who also keeps the popups shown to it.
class SkryptZMenu : public host::test::UiScript {
public:
    Long popup(const host::ui::Menu& menu) override {
        pokazane.push_back(menu.text());
        return UiScript::popup(menu);
    }
    std::vector<std::string> pokazane;
};

TEST_F(ListaKorektTest, ThePopupOfAnEmptyListOffersItsMarkingItemsDisabled) {
    SkryptZMenu s;
    s.in(OknoKorekt).command("click ?List 1 1 right").menu("");
    listaKorekt(555, 0);
    ASSERT_EQ(s.pokazane.size(), 1u);
    auto menu = host::ui::Menu::parse(s.pokazane[0]);
    for (const char* pozycja : {"Zaznacz", "Zaznacz wszystkie", "Odwróć wszystkie"}) {
        ASSERT_NE(menu.byName(pozycja), nullptr) << pozycja;
        EXPECT_FALSE(menu.byName(pozycja)->enabled) << pozycja;
    }
}

// The analytics reports add their items to the row popup and get the item chosen there (the window
// gives them no context, so they are those of procedure 0, list 0).
TEST_F(ListaKorektTest, AReportChosenInTheRowPopupIsRunByTheReports) {
    host::ZarejestrujRaportListy(0, 0, "Korekty wg kontrahentów");
    host::ui::clearUiActions();
    SkryptZMenu s;
    s.in(OknoKorekt).command("click ?List 1 1 right").menu("Korekty wg kontrahentów").close();
    listaKorekt(101, 0);
    ASSERT_EQ(s.pokazane.size(), 1u);
    EXPECT_NE(host::ui::Menu::parse(s.pokazane[0]).byName("Korekty wg kontrahentów"), nullptr) << s.pokazane[0];
    int raporty = 0;
    for (const auto& a : host::ui::uiActions())
        raporty += a == "report Korekty wg kontrahentów procedure 0 list 0 context 0";
    EXPECT_EQ(raporty, 1);
}

TEST_F(ListaKorektTest, TheRibbonTabCarriesTheToolBarButtons) {
    host::G_DONTUSERIBBON = 0;
    host::test::UiScript s;
    s.in(OknoKorekt).check([](Window& w) {
        EXPECT_TRUE(w.hidden("?TOOLBAR1"));
        auto taby = host::OVTRIBBONMGR().tabs();
        ASSERT_EQ(taby.size(), 1u);
        EXPECT_EQ(taby[0].title, "Lista korekt VAT-ZD");
        ASSERT_EQ(taby[0].groups.size(), 2u);
        std::vector<std::string> ogolne;
        for (auto& i : taby[0].groups[0].items) ogolne.push_back(i.caption + (i.enabled ? "" : " (off)"));
        EXPECT_EQ(ogolne, (std::vector<std::string>{"Wydruk", "Wysłanie wydruku pocztą", "Wydruk", "Wykonanie raportu",
                                                    "Eksport do arkusza", "Dekret wynikowy (off)", "Pomoc",
                                                    "Historia kontrahenta"}));
    });
    listaKorekt(101, 0);
    EXPECT_TRUE(host::OVTRIBBONMGR().tabs().empty()) << "the tab goes with the window";
}

TEST_F(ListaKorektTest, AListWhoseRibbonTabCannotBeMadeCloses) {
    host::G_DONTUSERIBBON = 0;
    host::OVTRIBBONMGR().failNextTabs(1);
    host::test::UiScript s;  // no steps: the window must close by itself
    listaKorekt(101, 0);
    ASSERT_NE(host::svc::lastShownMessage(), nullptr);
    EXPECT_EQ(host::svc::lastShownMessage()->number, 2861);
}

TEST_F(ListaKorektTest, TheButtonsFollowTheSelectedDocument) {
    host::test::UiScript s;
    s.in(OknoKorekt)
        .check([](Window& w) {
            EXPECT_TRUE(w.enabled("?ButtonKorekta"));
            EXPECT_FALSE(w.enabled("?DekretWynikowy"));
        })
        .command("click ?List 3 2")
        .check([](Window& w) { EXPECT_TRUE(w.enabled("?DekretWynikowy")) << "document 3 is posted"; })
        .press("?DekretWynikowy");
    listaKorekt(101, 0);
    auto dekret = erp::editorCalls("DEKRETWYNIKOWY");
    ASSERT_EQ(dekret.size(), 1u);
    EXPECT_EQ(host::gidFromText(dekret[0].ids[0]), (host::Gid{2033, 1, 3, 0}));
}

TEST_F(ListaKorektTest, ACorrectionOfADocumentIsPreparedForTheEditorOfItsSide) {
    struct Przypadek {
        Short strona;
        Long dokument, typKorekty, stronaRejestru;
    };
    for (auto p : {Przypadek{0, 2, 2041, 2}, Przypadek{1, 11, 1529, 1}}) {
        erp::resetEditors();
        host::test::UiScript s;
        s.in(OknoKorekt).press("?ButtonKorekta");
        listaKorekt(101, p.strona);
        auto edycje = erp::editorCalls("TRNZEWEDYCJA");
        ASSERT_EQ(edycje.size(), 1u) << p.strona;
        EXPECT_EQ(edycje[0].request, host::request::Insert);
        // Type, its number type, state, VAT-register side.
        EXPECT_EQ(edycje[0].numbers, (std::vector<Long>{p.typKorekty, p.typKorekty, 3, p.stronaRejestru}));
        const auto& n = host::db::buf<TraNag>();
        EXPECT_EQ((host::Gid{n.ZwrTyp, n.ZwrFirma, n.ZwrNumer, n.ZwrLp}).Numer, p.dokument) << "the corrected document";
        EXPECT_EQ(n.TrNTyp, p.strona == 0 ? 35 : 34);
    }
}

TEST_F(ListaKorektTest, TheExtendedEditorOpensWhenTheDefinitionAsksForIt) {
    host::db::execRaw("INSERT INTO HYK.DokDefinicje (DOK_GIDTyp, DOK_FrsID, DOK_Symbol, DOK_Flagi) VALUES (2033, 0, 'FS', 1)");
    host::test::UiScript s;
    s.in(OknoKorekt).press("?ButtonKorekta");
    listaKorekt(101, 0);
    EXPECT_TRUE(erp::editorCalls("TRNZEWEDYCJA").empty());
    EXPECT_EQ(erp::editorCalls("TRNZEWEDYCJA_A").size(), 1u);
}

TEST_F(ListaKorektTest, AViewOnlyListOpensNoEditorForACorrection) {
    host::GLOBALREQUEST() = host::request::View;
    host::test::UiScript s;
    s.in(OknoKorekt).press("?ButtonKorekta");
    listaKorekt(101, 0);
    EXPECT_TRUE(erp::editorCalls("TRNZEWEDYCJA").empty());
}

TEST_F(ListaKorektTest, AManualCorrectionIsNotCorrectedAgain) {
    host::ExportOverride<erp::KorektaReczna> reczna(erp::KorektaRecznaNazwa,
                                                    [](std::string, std::string) -> host::Byte { return 1; });
    TraNag przed;
    host::test::UiScript s;
    s.in(OknoKorekt).check([&](Window&) { przed = host::db::buf<TraNag>(); }).press("?ButtonKorekta");
    listaKorekt(101, 0);
    const auto* m = host::svc::lastShownMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->number, 2041);
    EXPECT_EQ(m->texts, (std::array<std::string, 4>{}));
    EXPECT_TRUE(erp::editorCalls("TRNZEWEDYCJA").empty());
    EXPECT_EQ(host::db::buf<TraNag>().GIDTyp, 2033) << "the buffer still holds the document";
    EXPECT_EQ(host::db::buf<TraNag>().GIDNumer, przed.GIDNumer);
}

TEST_F(ListaKorektTest, DeletingNeedsTheRightOnBothPaths) {
    host::svc::denyRight(vatzd::PrawoUsuwaniaKorekt);
    erp::setEditorResponse(host::response::Completed);
    host::test::UiScript s;
    s.in(OknoKorekt)
        .press("?ButtonDelete")  // the current document
        .key("?List", "Space")
        .press("?ButtonDelete")  // the marked one
        .check([](Window& w) { EXPECT_EQ(wierszeKorekt(w)[0].mark, 1) << "the mark stays"; });
    listaKorekt(101, 0);
    EXPECT_TRUE(erp::editorCalls().empty());
    EXPECT_EQ(ileDokumentow(), 6);
}

TEST_F(ListaKorektTest, DeletingTheCurrentDocumentGoesThroughTheEditor) {
    erp::setEditorResponse(host::response::Completed);
    host::test::UiScript s;
    s.in(OknoKorekt).press("?ButtonDelete").check([](Window& w) {
        EXPECT_EQ(wierszeKorekt(w).size(), 2u);
        EXPECT_EQ(wierszeKorekt(w)[0].numer, "KZDS-1/09/2026");
    });
    listaKorekt(101, 0);
    auto edycje = erp::editorCalls("TRNZEWEDYCJA");
    ASSERT_EQ(edycje.size(), 1u);
    EXPECT_EQ(edycje[0].request, host::request::Delete);
    EXPECT_EQ(numeryKorekt(edycje[0].ids), (std::vector<Long>{2}));
    EXPECT_EQ(ileDokumentow(), 5);
}

TEST_F(ListaKorektTest, DeletingMarkedDocumentsRemovesThemInOneCallAndEmptiesTheMarks) {
    host::test::UiScript s;
    s.in(OknoKorekt)
        .command("select ?List 3")
        .key("?List", "Space")
        .command("select ?List 1")
        .key("?List", "Space")
        .press("?ButtonDelete")
        .check([](Window& w) {
            ASSERT_EQ(wierszeKorekt(w).size(), 1u);
            EXPECT_EQ(wierszeKorekt(w)[0].numer, "KZDS-1/09/2026");
            EXPECT_EQ(wierszeKorekt(w)[0].mark, 0);
        });
    listaKorekt(101, 0);
    auto usuwanie = erp::editorCalls("USUWANIE_DOKUMENTOW");
    ASSERT_EQ(usuwanie.size(), 1u);
    EXPECT_EQ(numeryKorekt(usuwanie[0].ids), (std::vector<Long>{3, 2})) << "in the order of marking";
}

TEST_F(ListaKorektTest, TheDeletionKeepsCorrectionsOfAPostedDeclaration) {
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Zaksiegowano = 1 WHERE PON_GIDNumer = 100");
    erp::setEditorResponse(host::response::Completed);
    host::test::UiScript s;
    s.in(OknoKorekt).press("?ButtonDelete").check([](Window& w) { EXPECT_EQ(wierszeKorekt(w).size(), 3u); });
    listaKorekt(101, 0);
    EXPECT_EQ(ileDokumentow(), 6);
    EXPECT_EQ(erp::editorCalls("TRNZEWEDYCJA").at(0).answer, host::response::Completed);
}

TEST_F(ListaKorektTest, MarkAllThenInvertAllLeavesNothingMarked) {
    for (Long n = 20; n < 32; ++n) dokument({.numer = n, .zdNumer = 101, .zdLp = Short(n)});
    host::test::UiScript s;
    s.in(OknoKorekt)
        .key("?List", "Ctrl+A")
        .check([](Window& w) {
            for (auto& r : wierszeKorekt(w)) EXPECT_EQ(r.mark, 1) << r;
        })
        .key("?List", "Ctrl+R")
        .check([](Window& w) {
            for (auto& r : wierszeKorekt(w)) EXPECT_EQ(r.mark, 0) << r;
        })
        .key("?List", "Ctrl+R")
        .press("?ButtonKsieguj");
    listaKorekt(101, 0);
    // Inverting with no marks marked every document of the result, also those never loaded.
    auto ksiegowanie = erp::editorCalls("KSIEGUJLISTETRANSAKCJI");
    ASSERT_EQ(ksiegowanie.size(), 1u);
    EXPECT_EQ(ksiegowanie[0].ids.size(), 15u);
    EXPECT_EQ(ksiegowanie[0].numbers, (std::vector<Long>{vatzd::TypObiektuDokumentu, 0}));
}

TEST_F(ListaKorektTest, ShiftMovesMarkExactlyTheRowsFromTheAnchor) {
    auto marki = [](const Window& w) {
        std::vector<Long> m;
        for (auto& r : wierszeKorekt(w)) m.push_back(r.mark);
        return m;
    };
    host::test::UiScript s;
    s.in(OknoKorekt)
        .key("?List", "Space")
        .key("?List", "Shift+Down")
        .key("?List", "Shift+Down")
        .check([&](Window& w) { EXPECT_EQ(marki(w), (std::vector<Long>{1, 1, 1})); })
        .key("?List", "Shift+Up")
        .check([&](Window& w) { EXPECT_EQ(marki(w), (std::vector<Long>{1, 1, 0})) << "the range shrinks with the move"; })
        .command("click ?List 3 1 icon")
        .check([&](Window& w) { EXPECT_EQ(marki(w), (std::vector<Long>{1, 1, 1})) << "a click on the icon toggles"; });
    listaKorekt(101, 0);
}

TEST_F(ListaKorektTest, PostingWithoutMarksPostsTheCurrentDocumentWhichStaysMarked) {
    host::test::UiScript s;
    s.in(OknoKorekt).command("select ?List 2").press("?ButtonKsieguj").check([](Window& w) {
        EXPECT_EQ(wierszeKorekt(w)[1].mark, 1);
        EXPECT_EQ(wierszeKorekt(w)[0].mark, 0);
    });
    listaKorekt(101, 0);
    auto ksiegowanie = erp::editorCalls("KSIEGUJLISTETRANSAKCJI");
    ASSERT_EQ(ksiegowanie.size(), 1u);
    EXPECT_EQ(numeryKorekt(ksiegowanie[0].ids), (std::vector<Long>{1}));
}

TEST_F(ListaKorektTest, ARowWithADateOutOfRangeIsSkippedAndLogged) {
    dokument({.numer = 50, .zdNumer = 101, .zdLp = 4, .data2 = -7});
    host::test::UiScript s;
    s.in(OknoKorekt).check([](Window& w) { EXPECT_EQ(wierszeKorekt(w).size(), 3u); });
    listaKorekt(101, 0);
    auto ostrzezenia = host::svc::linesOfKind(host::OGE().SystemLog().root(), 3);
    ASSERT_EQ(ostrzezenia.size(), 1u);
    EXPECT_NE(ostrzezenia[0].find("22008"), std::string::npos) << ostrzezenia[0];
}

TEST_F(ListaKorektTest, ARefusedFirstRowAsksForOneForcedRefreshOnly) {
    dokument({.numer = 50, .zdNumer = 555, .zdLp = 1, .data2 = -7});
    host::test::UiScript s;
    s.in(OknoKorekt).check([](Window& w) { EXPECT_TRUE(wierszeKorekt(w).empty()); });
    listaKorekt(555, 0);
    // The first load and the one refresh it asked for; no loop.
    EXPECT_EQ(host::svc::linesOfKind(host::OGE().SystemLog().root(), 3).size(), 2u);
}

TEST_F(ListaKorektTest, PrintAndAnalysisGetTheListCondition) {
    host::ui::clearUiActions();
    host::test::UiScript s;
    s.in(OknoKorekt).press("?PrintButton").press("?SqlButton");
    listaKorekt(101, 0);
    const std::string warunek = "( TRN_VATZDPEDNumer= 101 AND TRN_GIDTyp= 2033)";
    int wydruki = 0, analizy = 0;
    for (const auto& a : host::ui::uiActions()) {
        if (a.rfind("print ", 0) == 0) wydruki += a.find("filter " + warunek) != std::string::npos;
        if (a.rfind("analysis ", 0) == 0) analizy += a.find(warunek + " |") != std::string::npos;
    }
    EXPECT_EQ(wydruki, 1);
    EXPECT_EQ(analizy, 1);
}

// The tool bar's additional print functions print the list too: the button its first function,
// its arrow the one chosen there, both with the list condition and the selected document read again.
TEST_F(ListaKorektTest, TheToolButtonAndItsArrowPrintTheList) {
    host::ui::clearUiActions();
    host::test::UiScript s;
    s.in(OknoKorekt).press("?ToolButton").press("?ToolPopupCheck").menu("Wydruk").close();
    listaKorekt(101, 0);
    const std::string warunek = "( TRN_VATZDPEDNumer= 101 AND TRN_GIDTyp= 2033)";
    int wydruki = 0;
    for (const auto& a : host::ui::uiActions())
        if (a.rfind("print ", 0) == 0) wydruki += a.find("filter " + warunek) != std::string::npos;
    EXPECT_EQ(wydruki, 2);
    EXPECT_EQ(host::db::buf<TraNag>().GIDNumer, 2) << "the selected document, read again before printing";
}

TEST_F(ListaKorektTest, TheExportHoldsEveryRowOfTheResultInTheListOrder) {
    for (Long n = 20; n < 32; ++n) dokument({.numer = n, .zdNumer = 101, .zdLp = Short(n), .nettoR = "-1.00"});
    host::test::UiScript s;
    s.in(OknoKorekt).press("?ExportToExcel").file("");
    listaKorekt(101, 0);
    const auto& arkusz = host::lastExport();
    EXPECT_EQ(arkusz.title, "Lista korekt VAT-ZD");
    std::vector<std::string> kolumny;
    for (auto& [nazwa, typ] : arkusz.columns) kolumny.push_back(nazwa);
    EXPECT_EQ(kolumny, (std::vector<std::string>{"Numer", "Rejestr", "Data wystawienia", "Nr faktury", "Nr dokumentu",
                                                 "Kontrahent", "Netto", "VAT", "Brutto", "Poz. VAT-ZD"}));
    ASSERT_EQ(arkusz.lines.size(), 15u);
    EXPECT_EQ(arkusz.lines[0].pola[3], "KZDS-2/09/2026");
    EXPECT_EQ(arkusz.lines[0].pola[8], "-216.00");
    EXPECT_EQ(arkusz.lines[14].pola[9], "31");
}

TEST_F(ListaKorektTest, TheContractorHistoryStartsOnItsOwnThreadWithItsRecord) {
    host::test::UiScript s;
    s.in(OknoKorekt).press("?HistoriaKontrahenta").check([](Window&) {
        auto r = host::OGLOBALTHREADS().FindRecord("HistoriaKontrahenta", vatzd::NazwaProceduryListy);
        EXPECT_EQ(r, host::VTGlobalThreadsClass::Found);
        EXPECT_EQ(host::GLOBALTHREADS().position, "8") << "the card of the first document";
        // A list opened in another company's context hands that context on.
        EXPECT_EQ(host::GLOBALTHREADS().company, "7");
        EXPECT_EQ(host::GLOBALTHREADS().localFolder, "/dane/firma7");
    });
    {
        host::KontekstWatku kontekst("7", "/dane/firma7");
        listaKorekt(101, 0);
    }
    host::waitForStartedThreads();
    EXPECT_EQ(erp::editorCalls("HISTORIAKONTRAHENTA_CALL").size(), 1u);
    EXPECT_FALSE(host::OGLOBALTHREADS().peek(vatzd::NazwaProceduryListy, Long(host::THREAD())));
}

}  // namespace
