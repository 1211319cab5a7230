// The country-code test of the call-off stock editors and the placeholder exports.
#include "forms/vatue/callofstock/placeholders.h"

#include <gtest/gtest.h>

#include "host/db/connection.h"
#include "host/rt/exports.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"

namespace {

TEST(CzyZgodneKraje, BlankOrEqualTrimmedCodesAgree) {
    struct Przypadek {
        const char *a, *b;
        Byte wynik;
    };
    for (auto p : {Przypadek{"DE", "DE", 1}, Przypadek{"DE", "FR", 0}, Przypadek{"", "FR", 1}, Przypadek{"FR", "  ", 1},
                   Przypadek{" DE", "DE ", 1}, Przypadek{"de", "DE", 0}})
        EXPECT_EQ(vatue::CzyZgodneKraje(p.a, p.b), p.wynik) << p.a << "/" << p.b;
}

class Placeholders : public host::test::SeededDbTest {};

// The element editor shows its empty window, answers 2 and touches no table; the two empty
// exports return at once.
TEST_F(Placeholders, ElementEditorAnswersCancelledAndWritesNothing) {
    auto stan = [] { return host::valueText(host::db::scalar("SELECT COUNT(*) || ':' || IFNULL(SUM(PON_GIDNumer), 0) FROM HYK.PodNag")); };
    const std::string przed = stan();
    host::GLOBALREQUEST() = 1;
    std::string tytul;
    host::test::UiScript s;
    s.in("VATUEKEdycjaElem").check([&](host::ui::Window& w) { tytul = w.title(); }).close();
    host::bind<void(std::string)>("VATUEKEDYCJAELEM")("cokolwiek");
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(tytul, "Caption");
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(host::GLOBALREQUEST(), 0);
    EXPECT_EQ(stan(), przed);
    host::bind<void()>("VUECOSCZYDUPLIKACJAPOZYCJI")();
    host::bind<void()>("VUECOSCZYKNTGLOWNYZASTAPIONYTAKISAM")();
    EXPECT_EQ(stan(), przed);
}

// The editor takes the steps of every form window: the extensions see each event before and after
// its handling and hear the return while the window is still open; the window starts in its
// prompt, registers its procedure when asked to ban it, and a right click that called it is not
// carried in.
TEST_F(Placeholders, ElementEditorTakesTheStepsOfAFormWindow) {
    host::OBANPROCEDURESMANAGER().reset();
    const auto otwarte = [] {
        for (auto* w : host::ui::openWindows())
            if (w->name() == "VATUEKEdycjaElem") return true;
        return false;
    };
    int przed = 0, po = 0;
    std::vector<std::string> kroki;
    host::svc::CallbackHooks h;
    h.events = [&](Long) { ++przed; return Long(0); };
    h.eventsAfterHandling = [&](Long) { ++po; return Long(0); };
    h.onReturn = [&](Long) { kroki.push_back(otwarte() ? "powrót przy otwartym oknie" : "powrót po zamknięciu"); };
    h.onExit = [&](Long) { kroki.push_back(otwarte() ? "wyjście przy otwartym oknie" : "wyjście po zamknięciu"); };
    host::svc::ScopedCallbackHooks zakres(h);
    host::SETKEYCODE(host::KEY::MouseRight);
    Long pole = 0, klawisz = -1, procedura = 0;
    host::test::UiScript s;
    s.in("VATUEKEdycjaElem")
        .check([&](host::ui::Window& w) {
            pole = w.focus();
            klawisz = host::KEYCODE();
            procedura = host::OBANPROCEDURESMANAGER().added().size();
            w.post(0x50D);
        })
        .close();
    host::bind<void(std::string)>("VATUEKEDYCJAELEM")("");
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(pole, 4) << "the prompt ?PROMPT1";
    EXPECT_EQ(klawisz, 0);
    EXPECT_EQ(procedura, 0);
    EXPECT_EQ(host::OBANPROCEDURESMANAGER().added().size(), 1u);
    EXPECT_GT(przed, 0);
    EXPECT_GT(po, 0);
    EXPECT_EQ(kroki, (std::vector<std::string>{"powrót przy otwartym oknie", "wyjście po zamknięciu"}));
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
}

// With the host's error dialog open the editor opens no window and answers 2 at once.
TEST_F(Placeholders, ElementEditorUnderAnErrorDialogOpensNothing) {
    ++host::G_OTWARTEOKNOHYKERR;
    host::GLOBALRESPONSE() = 1;
    host::test::UiScript s;  // no step: a window that opened would fail the test
    host::bind<void(std::string)>("VATUEKEDYCJAELEM")("");
    --host::G_OTWARTEOKNOHYKERR;
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
}

}  // namespace
