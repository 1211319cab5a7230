// Two stations on one database file: two windows on one "Bufor" VAT-7 (20), each on a host thread
// of its own with its own connection. A change the other station stored is shown, never undone:
// after a 1012 the window offers the stored row and shows it, and neither a status change nor a save of the
// station that lost writes over the other's acceptance.

#include "forms/vat7/window/form_test.h"
#include "host/test/station_scripts.h"

namespace {

using namespace vat7::test;
using host::test::Sygnal;
using host::test::UiScript;
using host::ui::Window;

class DwaStanowiska : public FormTest {
protected:
    // A stored December declaration in "Bufor" with 100.00 of tax to pay (box 94): accepting it
    // makes one payment line.
    Long doZaplaty(Short miesiac = 12) {
        const Long id = zapisana(2020, miesiac);
        host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 100 WHERE POE_GIDLp = 94 AND POE_GIDNumer = " +
                          std::to_string(id));
        return id;
    }
    static long status(Long id) { return ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)); }
    static long linie(Long id) { return ile("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDNumer = " + std::to_string(id)); }
    static bool pokazano(Long numer) {
        for (const auto& m : host::svc::shownMessages())
            if (m.number == numer) return true;
        return false;
    }

    // Both stations open the declaration for a change in their windows at once, each playing its
    // script, and the test goes on when both windows have closed.
    static void naDwochStanowiskach(Long id, UiScript& a, UiScript& b) {
        host::test::naDwochStanowiskach(a, b, [id] {
            auto& p = host::db::buf<PodNag>();
            p = PodNag{};
            p.GIDTyp = 2768;
            p.GIDNumer = id;
            ASSERT_EQ(host::db::GET<PodNag>(), 0);
            Short r = p.Rok, m = p.Miesiac;
            host::GLOBALREQUEST() = host::request::Change;
            EXPECT_EQ(host::bind<Short(Short&, Short&)>("VAT_7_20")(r, m), 0);
        });
    }
};

// A accepts (and so saves, with its payment line); B, still showing "Bufor", computes and chooses
// "Zaakceptowana": 1012, and B, asked, reads and shows the stored, accepted declaration; B's "Zapisz" after that
// leaves it accepted with A's one payment line. Likewise when B only computes and saves.
TEST_F(DwaStanowiska, AnAcceptanceOfAnotherStationIsShownAndKept) {
    for (bool wybieraStatus : {true, false}) {
        SCOPED_TRACE(wybieraStatus ? "B chooses Zaakceptowana" : "B saves");
        const Long id = doZaplaty(wybieraStatus ? 12 : 11);
        host::test::Spotkanie otwarte;
        Sygnal zaakceptowana;
        UiScript a, b;
        a.in("VAT_7_20")
            .check([&](Window&) { otwarte.przybywa(0); })
            .select("?sStatus", 2)
            .check([&](Window& w) {
                EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
                EXPECT_EQ(status(id), 1);
                zaakceptowana.daj();
            })
            .press("?Cli_Zapisz");
        b.in("VAT_7_20")
            .check([&](Window& w) {
                otwarte.przybywa(1);
                zaakceptowana.czekaj("A accepted");
                EXPECT_EQ(w.text("?sStatus"), "Bufor");  // B has not read it yet
                host::svc::clearShownMessages();
                host::svc::pushAnswer(host::ButtonYes, 30468);  // B reads the stored one again
            })
            .press("?PrzeliczButton");
        if (wybieraStatus) b.select("?sStatus", 2);
        else b.press("?Cli_Zapisz");
        b.check([&](Window& w) {
             EXPECT_TRUE(pokazano(1012));
             EXPECT_TRUE(w.isOpen());
             EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
             EXPECT_EQ(status(id), 1);
             EXPECT_EQ(linie(id), 1);
         })
            .press("?Cli_Zapisz");
        naDwochStanowiskach(id, a, b);
        EXPECT_EQ(status(id), 1);
        EXPECT_EQ(linie(id), 1);
    }
}

// Both stations choose "Zaakceptowana" at the same moment: the declaration ends accepted, with one
// payment line, whichever station won (the other, refused, reads the stored one again).
TEST_F(DwaStanowiska, BothAcceptingAtOnceEndAcceptedWithOnePaymentLine) {
    for (Short miesiac : {10, 11, 12}) {
        SCOPED_TRACE(miesiac);
        const Long id = doZaplaty(miesiac);
        host::test::Spotkanie otwarte;
        UiScript a, b;
        // Each station, once both windows are open, accepts; either way it then shows "Zaakceptowana".
        auto akceptuje = [&](UiScript& s, int stanowisko) {
            s.in("VAT_7_20")
                .check([&otwarte, stanowisko](Window&) {
                    otwarte.przybywa(stanowisko);
                    host::svc::pushAnswer(host::ButtonYes, 30468);  // the station that lost reads the other's
                })
                .select("?sStatus", 2)
                .check([](Window& w) { EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana"); })
                .press("?Cli_Zapisz");
        };
        akceptuje(a, 0);
        akceptuje(b, 1);
        naDwochStanowiskach(id, a, b);
        EXPECT_EQ(status(id), 1);
        EXPECT_EQ(linie(id), 1);
    }
}

}  // namespace
