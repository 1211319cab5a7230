// The program's read-only mode over every form on the summary shell (VAT-UE, VAT-UEK (5) and (1), the three
// VAT-27 forms, VAT-27K, VAT-ZD): a change opens the declaration as a view; an insert or a delete shows
// message 115 and ends before the window opens, asking nothing and writing nothing.
#include <string>

#include "forms/summary/window/formy_fixture.h"
#include "host/test/ui_script.h"

namespace {

using host::ui::Window;
using summary::test::Forma;
namespace request = host::request;

class TrybOdczytuProgramu : public summary::test::FormyPowloki {
protected:
    void SetUp() override {
        FormyPowloki::SetUp();
        host::Grupa_konfiguracji().TrybTylkoDoOdczytu = 1;
    }
    void TearDown() override {
        host::Grupa_konfiguracji().TrybTylkoDoOdczytu = 0;
        FormyPowloki::TearDown();
    }
};

TEST_F(TrybOdczytuProgramu, AChangeIsAViewAnInsertOrADeleteIsRefusedWith115) {
    for (const Forma& f : formy()) {
        const std::string nazwa(f.okno.procedureName);
        SCOPED_TRACE(f.eksport);
        const PodNag zapisany = zapisana(f);
        const Long id = zapisany.GIDNumer;
        const auto naglowki = [&] {
            return ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = " + std::to_string(f.gidTyp));
        };

        // A change shows the declaration: nothing can be saved and the lock cannot be lifted.
        {
            host::svc::clearShownMessages();
            host::test::UiScript s;
            s.in(nazwa)
                .check([](Window& w) {
                    EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
                    EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
                    EXPECT_EQ(w.icon("?ReadOnlyMode"), "~zapisZ20.ico");
                })
                .close();
            EXPECT_EQ(otworz(f, request::Change, zapisany), host::response::Cancelled);
            EXPECT_EQ(s.pending(), 0u);
            EXPECT_EQ(pokazano(115), nullptr);
        }
        // An insert and a delete: message 115, no window, no question, nothing written or removed.
        for (Long zadanie : {request::Insert, request::Delete}) {
            SCOPED_TRACE(zadanie);
            host::svc::clearShownMessages();
            host::svc::clearCallbackCalls();
            host::test::UiScript s;
            PodNag p = zapisany;
            if (zadanie == request::Insert) {
                p = PodNag{};
                p.Rok = 2022;
                p.Miesiac = 4;
            }
            EXPECT_EQ(otworz(f, zadanie, p), host::response::Cancelled);
            EXPECT_NE(pokazano(115), nullptr);
            EXPECT_FALSE(oknoOtwarte());
            EXPECT_EQ(naglowki(), 1);
            EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
        }
    }
}

}  // namespace
