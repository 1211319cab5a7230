// Two stations on one database file: two windows on one "Bufor" VAT-UE (5), each on a host thread
// of its own with its own connection. B's save after A's accepted save is refused with 1012 and
// A's declaration stays as A stored it.
#include <string>

#include "forms/summary/summary_fixture.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/svc/global_request.h"
#include "host/test/station_scripts.h"
#include "host/ui/window.h"

namespace {

using host::test::UiScript;
using host::ui::Window;
using summary::test::SummaryTest;

class DwaStanowiskaUe : public SummaryTest {
protected:
    static long status(Long id) { return ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)); }
};

TEST_F(DwaStanowiskaUe, ASaveOverAnotherStationsAcceptanceIsRefusedAndTheAcceptanceStays) {
    auto f = nowa(vatue::ue5, 2022, 3);
    const Long id = zapisz(*f);
    const PodNag stored = host::db::buf<PodNag>();
    host::test::Spotkanie otwarte;
    std::string poAkceptacji;
    UiScript a, b;
    a.in("VAT_UE_5")
        .check([&](Window&) { otwarte.przybywa(0); })
        .command("select ?sStatus Zaakceptowana")
        .press("?Cli_Zapisz");
    b.in("VAT_UE_5")
        .check([&](Window& w) {
            otwarte.przybywa(1);
            ASSERT_TRUE(host::test::doczekaj([&] { return status(id) == 1; })) << "A did not save";
            poAkceptacji = stanBazy();
            EXPECT_EQ(w.text("?sStatus"), "Bufor");  // B has not read it
            host::svc::clearShownMessages();
            // Offered A's declaration after each refusal, B keeps its own values.
            host::svc::pushAnswer(host::ButtonNo, 30468);
            host::svc::pushAnswer(host::ButtonNo, 30468);
        })
        .press("?OswiadczenieTab")
        .type("?TelefonKontaktowy", "601202303")
        .press("?Cli_Zapisz")
        .check([&](Window& w) {
            EXPECT_TRUE(w.isOpen());
            EXPECT_NE(pokazano(1012), nullptr);
            EXPECT_EQ(stanBazy(), poAkceptacji);
            // Stays refused.
            host::svc::clearShownMessages();
        })
        .press("?Cli_Zapisz")
        .check([&](Window&) {
            EXPECT_NE(pokazano(1012), nullptr);
            EXPECT_EQ(stanBazy(), poAkceptacji);
            host::svc::pushAnswer(host::ButtonNo, 1213);  // the typed phone number is dropped
        })
        .close();
    host::test::naDwochStanowiskach(a, b, [&] {
        host::db::buf<PodNag>() = stored;
        host::GLOBALREQUEST() = host::request::Change;
        (void)host::bind<Short(Short)>("VAT_UE_5")(17);
    });
    EXPECT_EQ(status(id), 1);
    EXPECT_EQ(stanBazy(), poAkceptacji);
}

}  // namespace
