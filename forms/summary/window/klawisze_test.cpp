// Each summary form's row of list keys (forms/okna): every registered summary record has one, and
// on every form of the shell the attachment list's change key (Ctrl+Enter) asks for the file's
// new name and stores it while Enter opens nothing; the position lists report the row's keys.
#include <algorithm>
#include <string>

#include "forms/okna/klawisze.h"
#include "forms/summary/registry.h"
#include "forms/summary/window/formy_fixture.h"
#include "host/svc/messages.h"
#include "host/test/ui_script.h"
#include "host/test/zalaczniki.h"

namespace {

using summary::test::Forma;
namespace request = host::request;

using KlawiszeFormPodsumowan = summary::test::FormyPowloki;

TEST_F(KlawiszeFormPodsumowan, EveryRecordHasItsRow) {
    for (const summary::SummaryVersion* v : summary::registeredVersions())
        EXPECT_NE(okna::klawiszeWersji(v->id.procedureName), nullptr) << v->id.procedureName;
    for (const Forma& f : formy()) EXPECT_NE(okna::klawiszeWersji(f.okno.procedureName), nullptr) << f.eksport;
}

TEST_F(KlawiszeFormPodsumowan, TheAttachmentListChangesTheFileOnCtrlEnter) {
    Long plik = 900;
    for (const Forma& f : formy()) {
        const std::string nazwa(f.okno.procedureName);
        SCOPED_TRACE(f.eksport);
        const auto kontrolki = vat7::controlsOf(*f.okno.layout);
        if (std::none_of(kontrolki.begin(), kontrolki.end(), [](const auto& c) { return c.label == "?ImageBrowseQueue"; }))
            continue;  // the VAT-ZD notification keeps no files
        const PodNag p = zapisana(f);
        ++plik;
        // The forms of one type code take the same number again: the file of the one before goes.
        host::db::execParams("DELETE FROM HYK.DaneObiekty WHERE DAO_ObiTyp = ? AND DAO_ObiNumer = ?",
                             {std::int64_t{f.gidTyp}, std::int64_t{p.GIDNumer}});
        host::test::dolaczPlik(plik, f.gidTyp, p.GIDNumer);
        // Every summary form's attachment list changes on Ctrl+Enter (none takes Enter).
        const std::string zmiana = "Ctrl+Enter";
        const std::string inny = "Enter";
        host::test::UiScript s;
        s.in(nazwa).command("press ?TabZalaczniki");
        s.key("?ImageBrowseQueue", inny);
        s.check([&](host::ui::Window&) {
            EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DaneBinarne WHERE DAB_Nazwa = 'umowa.pdf' AND DAB_ID = " + std::to_string(plik)),
                      1);
        });
        s.key("?ImageBrowseQueue", zmiana).pick("aneks.pdf").pick("https://example.pl/aneks");
        s.check([&](host::ui::Window&) {
            EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DaneBinarne WHERE DAB_Nazwa = 'aneks.pdf' AND DAB_ID = " + std::to_string(plik)),
                      1);
        });
        // The file is stored at once; the window, left without a save, asks about its own edits.
        if (f.okno.closeWarning) host::svc::pushWarningAnswer(host::ButtonNo, f.okno.closeWarning);
        else host::svc::pushAnswer(host::ButtonNo, 1213);
        (void)otworz(f, request::Change, p);
        EXPECT_EQ(s.pending(), 0u);
    }
}

}  // namespace
