// The program's read-only mode over every form on the summary shell (VAT-UE, VAT-UEK, the three
// VAT-27 forms, VAT-27K, VAT-ZD): a change opens the declaration as a view; an insert or a delete shows
// message 115 and ends before the window opens, asking nothing and writing nothing.
#include <string>

#include "forms/summary/summary_fixture.h"
#include "forms/summary/window/shell.h"
#include "forms/vat27/record.h"
#include "forms/vat27/window.h"
#include "forms/vatue/v5.h"
#include "forms/vatue/window.h"
#include "forms/vatzd/window.h"
#include "forms/vatzd/zawiadomienie.h"
#include "host/rt/exports.h"
#include "host/svc/callbacks.h"
#include "host/svc/global_request.h"
#include "host/test/ui_script.h"

namespace {

using host::ui::Window;
namespace request = host::request;

struct Forma {
    const char* eksport;
    const summary::window::WindowDesc& okno;
    Short gidTyp, rodzaj, wersja;
};

class TrybOdczytuProgramu : public summary::test::SummaryTest {
protected:
    void SetUp() override {
        SummaryTest::SetUp();
        host::Grupa_konfiguracji().TrybTylkoDoOdczytu = 1;
    }
    void TearDown() override {
        host::Grupa_konfiguracji().TrybTylkoDoOdczytu = 0;
        SummaryTest::TearDown();
    }
    static std::vector<Forma> formy() {
        return {{"VAT_UE_5", vatue::Ue5Desc, vatue::ue5.id.gidTyp, vatue::ue5.id.monthlyKind, vatue::ue5.id.ponWersja},
                {"VAT_UEK_5", vatue::Uek5Desc, vatue::uek5.id.gidTyp, vatue::uek5.id.monthlyKind, vatue::uek5.id.ponWersja},
                {"VAT_27_2", vat27::Vat27Desc, vat27::GidTyp, vat27::KindMonthly, vat27::v2.id.ponWersja},
                {"VAT_27_2GRP", vat27::Vat27GrpDesc, vat27::GidTyp, vat27::KindMonthly, vat27::v2grp.id.ponWersja},
                {"VAT_27_1GRP", vat27::Vat27V1Desc, vat27::GidTyp, vat27::KindMonthly, vat27::v1grp.id.ponWersja},
                {"VAT_27K_1", vat27::Vat27K1Desc, vat27::GidTypK, vat27::KindMonthlyK, vat27::k1.id.ponWersja},
                {"VATZD_2", vatzd::ZdDesc, vatzd::GidTypZD, vatzd::TypPodatkuZD, vatzd::WersjaZD}};
    }
    // Opens the form as its list does: the request, the header in the buffer, the form's export.
    static Long otworz(const Forma& f, Long zadanie, const PodNag& p) {
        host::db::buf<PodNag>() = p;
        host::GLOBALREQUEST() = zadanie;
        Short rok = p.Rok, miesiac = p.Miesiac;
        if (f.gidTyp == vatzd::GidTypZD)
            host::bind<void(Short&, Short&)>(f.eksport)(rok, miesiac);
        else
            (void)host::bind<Short(Short)>(f.eksport)(f.rodzaj);
        return host::GLOBALRESPONSE();
    }
    static bool oknoOtwarte() {
        for (const auto& c : host::svc::callbackCalls())
            if (c.name == "CALLBACKAFTERWINDOWOPENING") return true;
        return false;
    }
};

TEST_F(TrybOdczytuProgramu, AChangeIsAViewAnInsertOrADeleteIsRefusedWith115) {
    for (const Forma& f : formy()) {
        const std::string nazwa(f.okno.procedureName);
        SCOPED_TRACE(f.eksport);
        host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = ?", {std::int64_t{f.gidTyp}});
        const Long id = naglowek(f.gidTyp, f.rodzaj, 2022, 3, 0, f.wersja);
        PodNag zapisany;
        zapisany.GIDTyp = f.gidTyp;
        zapisany.GIDNumer = id;
        host::db::buf<PodNag>() = zapisany;
        ASSERT_EQ(host::db::GET<PodNag>(), 0);
        zapisany = host::db::buf<PodNag>();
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
