// Two stations on one database file: two windows on one "Bufor" VAT-27 (2), each on a host thread
// of its own with its own connection. B's save after A's save is refused with 1012 and A's
// declaration stays as A stored it.
#include <string>

#include "forms/vat27/vat27_fixture.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/svc/global_request.h"
#include "host/test/station_scripts.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace {

using host::test::UiScript;
using host::ui::Window;

class DwaStanowiska27 : public vat27::test::Vat27BezWstegiTest {
protected:
    static bool zapisanaPrzezA(Long id) {
        return ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_Opis = '500100200' AND POE_GIDNumer = " + std::to_string(id)) == 1;
    }
    static std::string stan(Long id) {
        std::string s;
        host::db::runSql("SELECT * FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id), [&](const std::vector<host::Value>& r) {
            for (auto& v : r) s += host::valueText(v) + '|';
        });
        for (auto& [lp, opis] : elementy(id)) s += "\n" + std::to_string(lp) + ":" + opis;
        return s;
    }
};

TEST_F(DwaStanowiska27, ASaveOverAnotherStationsSaveIsRefusedAndTheOtherStationsDeclarationStays) {
    const Long id = naglowek(vat27::KindMonthly, 2017, 2, 1, 0, 0);
    wczytajNaglowek(id);
    const PodNag stored = host::db::buf<PodNag>();
    host::test::Spotkanie otwarte;
    std::string poZapisieA;
    UiScript a, b;
    a.in("VAT_27_2")
        .check([&](Window&) { otwarte.przybywa(0); })
        .press("?OswiadczenieTab")
        .type("?TelefonKontaktowy", "500100200")
        .press("?Cli_Zapisz");
    b.in("VAT_27_2")
        .check([&](Window&) {
            otwarte.przybywa(1);
            ASSERT_TRUE(host::test::doczekaj([&] { return zapisanaPrzezA(id); })) << "A did not save";
            poZapisieA = stan(id);
            host::svc::clearShownMessages();
            host::svc::pushAnswer(host::ButtonNo, 30468);  // B keeps its values rather than read A's
        })
        .press("?OswiadczenieTab")
        .type("?TelefonKontaktowy", "601202303")
        .press("?Cli_Zapisz")
        .check([&](Window& w) {
            EXPECT_TRUE(w.isOpen());
            EXPECT_TRUE(pokazano(1012));
            EXPECT_EQ(stan(id), poZapisieA);
            host::svc::pushWarningAnswer(host::ButtonNo, 33);  // the typed phone number is dropped
        })
        .close();
    host::test::naDwochStanowiskach(a, b, [&] {
        host::db::buf<PodNag>() = stored;
        host::GLOBALREQUEST() = host::request::Change;
        (void)host::bind<Short(Short)>("VAT_27_2")(vat27::KindMonthly);
    });
    EXPECT_TRUE(zapisanaPrzezA(id));
    EXPECT_EQ(stan(id), poZapisieA);
}

}  // namespace
