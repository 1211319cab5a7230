// Every form on the summary shell (VAT-UE, VAT-UEK (5) and (1), the three VAT-27 forms, VAT-27K,
// VAT-ZD) as an extension and another user meet its opening and closing: a window closed as it
// stands, or by the program closing down, asks the before-cancel hook, one whose save is locked
// leaves without it; a delete
// answered "Nie" is told to the after-cancel hook by the VAT-27 forms only (VAT-27K (1) keeps the
// VAT-UE frame); a declaration another user deleted before its window opened is not shown (the
// VAT-27 forms say so with 1024, the others close with no message of their own). A close-down
// the extension refused stays pending till the next one.
#include <string>

#include "forms/summary/window/formy_fixture.h"
#include "host/svc/messages.h"
#include "host/test/ui_script.h"

namespace {

using summary::test::Forma;
namespace request = host::request;

using ZamkniecieFormy = summary::test::FormyPowloki;

TEST_F(ZamkniecieFormy, TheHooksOfTheCloseAndTheDeleteAndADeclarationGoneBeforeItsWindowOpens) {
    for (const Forma& f : formy()) {
        const std::string nazwa(f.okno.procedureName);
        SCOPED_TRACE(f.eksport);
        const bool vat27 = f.gidTyp == vat27::GidTyp;
        const PodNag p = zapisana(f);
        const std::string id = std::to_string(p.GIDNumer);
        struct Zamkniecie {
            const char* nazwa;
            bool blokada;
            bool pyta;
            bool program = false;  // the program closing down rather than the window
        } zamkniecia[] = {{"jak stoi", false, true}, {"z blokada zapisu", true, false}, {"program konczy prace", false, true, true}};
        for (const auto& z : zamkniecia) {
            SCOPED_TRACE(z.nazwa);
            host::svc::clearCallbackCalls();
            host::test::UiScript s;
            s.in(nazwa);
            if (z.blokada) s.press("?ReadOnlyMode");
            if (z.program) s.check([](host::ui::Window& w) { w.post(host::EVENT::CloseDown); });
            else s.close();
            EXPECT_EQ(otworz(f, request::Change, p), host::response::Cancelled);
            EXPECT_EQ(s.pending(), 0u);
            EXPECT_EQ(wywolano("CALLBACKBEFORECANCEL"), z.pyta);
        }
        host::svc::clearCallbackCalls();
        host::svc::pushAnswer(host::ButtonNo, 31023);
        EXPECT_EQ(otworz(f, request::Delete, p), host::response::Cancelled);
        EXPECT_EQ(wywolano("CALLBACKAFTERCANCEL", 3), vat27);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + id), 1);

        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = " + id);
        host::svc::clearCallbackCalls();
        host::svc::clearShownMessages();
        host::test::UiScript s;  // a window that opened would be closed at once
        EXPECT_EQ(otworz(f, request::Change, p), host::response::Cancelled);
        EXPECT_FALSE(wywolano("CALLBACKEVENTS")) << "no event of a shown window";
        EXPECT_EQ(pokazano(1024) != nullptr, vat27);
    }
}

// The program closing down while an extension holds the window (its before-cancel hook refuses):
// the refusal stays pending, so the next close-down only uses it up, without asking again; the
// one after that asks, and closes the window when the extension lets it go.
TEST_F(ZamkniecieFormy, AClosingDownRefusedStaysPendingTillTheNextOne) {
    for (const Forma& f : formy()) {
        SCOPED_TRACE(f.eksport);
        const PodNag p = zapisana(f);
        int pytania = 0;
        host::svc::CallbackHooks h;
        h.beforeCancel = [&](Long, const Gid&, Long, const void*) { return ++pytania == 1 ? Long(0) : Long(1); };
        host::svc::ScopedCallbackHooks zakres(h);
        host::test::UiScript s;
        s.in(std::string(f.okno.procedureName));
        for (int i = 0; i < 3; ++i) s.check([](host::ui::Window& w) { w.post(host::EVENT::CloseDown); });
        EXPECT_EQ(otworz(f, request::Change, p), host::response::Cancelled);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(pytania, 2);
    }
}

}  // namespace
