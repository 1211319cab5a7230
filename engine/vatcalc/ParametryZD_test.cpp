#include "engine/vatcalc/ParametryZD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/services.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace {

using host::dayNumber;
using host::ui::Window;

using ParametryZD = void(Byte, std::string&, Long&);
const auto parametry = host::bind<ParametryZD>("VAT_ParametryZD");

class ParametryZDTest : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        host::UstawRejestryVat({{"SPRZ", "Sprzedaż krajowa", 2, 0},
                                {"ZAKUP", "Zakupy krajowe", 1, 0},
                                {"KOR", "Korekty ulgi na złe długi", 2, 1},
                                {"EKSP", "Sprzedaż eksportowa towarów i usług poza Unię Europejską", 2, 0}});
    }
    // Runs the window; the answer in GLOBALRESPONSE.
    static Long uruchom(Byte rodzaj, std::string& rejestr, Long& data) {
        host::GLOBALRESPONSE() = host::response::None;
        parametry(rodzaj, rejestr, data);
        return host::GLOBALRESPONSE();
    }
};

TEST_F(ParametryZDTest, OffersTheRegistersOfTheKindWithTheProposalSelected) {
    host::test::UiScript s;
    s.in("VAT_ParametryZD")
        .check([](Window& w) {
            EXPECT_EQ(w.title(), "Wg parametrów");
            EXPECT_EQ(w.caption(w.selectedTab("?CurrentTab")), "Ogólne");
            // Sales registers in the host's order, archived ones too; symbol and 30 characters.
            ASSERT_EQ(w.list("?Rejestr")->rows(), 3u);
            EXPECT_EQ(w.renderRow("?Rejestr", 1), (std::vector<std::string>{"SPRZ", "Sprzedaż krajowa"}));
            EXPECT_EQ(w.renderRow("?Rejestr", 2)[0], "KOR");
            EXPECT_EQ(w.renderRow("?Rejestr", 3),
                      (std::vector<std::string>{"EKSP", "Sprzedaż eksportowa towarów i"}));
            EXPECT_EQ(w.selection("?Rejestr"), 2);  // the proposal, whatever its case and blanks
            EXPECT_EQ(w.text("?Data"), "05.11.2026");
        })
        .select("?Rejestr", 3)
        .type("?Data", "20.11.2026")
        .press("?AcceptButton");
    std::string rejestr = "kor  ";
    Long data = dayNumber(2026, 11, 5);
    EXPECT_EQ(uruchom(2, rejestr, data), host::response::Completed);
    EXPECT_EQ(rejestr, "EKSP");
    EXPECT_EQ(data, dayNumber(2026, 11, 20));

    // The purchase registers for kind 1.
    host::test::UiScript zakupy;
    zakupy.in("VAT_ParametryZD")
        .check([](Window& w) {
            ASSERT_EQ(w.list("?Rejestr")->rows(), 1u);
            EXPECT_EQ(w.renderRow("?Rejestr", 1)[0], "ZAKUP");
            EXPECT_EQ(w.selection("?Rejestr"), 1);
        })
        .press("?AcceptButton");
    rejestr = "ZAKUP";
    EXPECT_EQ(uruchom(1, rejestr, data), host::response::Completed);
    EXPECT_EQ(rejestr, "ZAKUP");
}

TEST_F(ParametryZDTest, NoDateProposedShowsTodayAndTheCalendarSetsTheDate) {
    host::setToday(dayNumber(2026, 12, 16));
    host::test::UiScript s;
    s.in("VAT_ParametryZD")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?Data"), "16.12.2026");
            EXPECT_EQ(w.selection("?Rejestr"), 0);  // the proposed register is not offered
        })
        .press("?btnData")
        .calendar("2026-12-31")
        .check([](Window& w) { EXPECT_EQ(w.text("?Data"), "31.12.2026"); })
        .press("?AcceptButton");
    std::string rejestr = "XYZ ";
    Long data = 0;
    const Long odpowiedz = uruchom(2, rejestr, data);
    host::clearToday();
    EXPECT_EQ(odpowiedz, host::response::Completed);
    EXPECT_EQ(rejestr, "XYZ");  // no row chosen: the proposal stands
    EXPECT_EQ(data, dayNumber(2026, 12, 31));
}

TEST_F(ParametryZDTest, CancelOrCloseAnswers2AndChangesNothing) {
    for (const char* jak : {"press ?Cancel", "close"}) {
        SCOPED_TRACE(jak);
        host::test::UiScript s;
        s.in("VAT_ParametryZD").select("?Rejestr", 1).type("?Data", "01.01.2027").command(jak);
        std::string rejestr = "KOR";
        Long data = dayNumber(2026, 11, 5);
        EXPECT_EQ(uruchom(2, rejestr, data), host::response::Cancelled);
        EXPECT_EQ(rejestr, "KOR");
        EXPECT_EQ(data, dayNumber(2026, 11, 5));
    }
}

TEST_F(ParametryZDTest, TakesPartInTheHostsWindowServices) {
    std::vector<std::string> zarejestrowane;
    host::svc::CallbackHooks haki;
    haki.setControlIds = [&](Long, const void* kontrolki) {
        for (const auto& [etykieta, numer] : *static_cast<const std::vector<std::pair<std::string, Long>>*>(kontrolki)) {
            EXPECT_NE(numer, 0) << etykieta;
            zarejestrowane.push_back(etykieta);
        }
    };
    host::svc::ScopedCallbackHooks zakres(haki);
    const Long watek = Long(host::THREAD());
    host::VTGTBufferType rekord;
    rekord.procedure = "VAT_ParametryZD";
    rekord.thread = watek;
    host::OGLOBALTHREADS().AddRecord(rekord);

    host::test::UiScript s;
    s.in("VAT_ParametryZD").check([](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "Nazwa"), "");
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_ParametryZD");
    });
    std::string rejestr;
    Long data = dayNumber(2026, 11, 5);
    EXPECT_EQ(uruchom(2, rejestr, data), host::response::Cancelled);

    EXPECT_EQ(zarejestrowane, (std::vector<std::string>{"?TOOLBAR1", "?CurrentTab", "?Tab1", "?Rejestr:Prompt",
                                                          "?Rejestr", "?Data", "?btnData", "?AcceptButton",
                                                          "?Cancel"}));
    std::vector<std::string> wywolania;
    for (const auto& c : host::svc::callbackCalls()) wywolania.push_back(c.name);
    for (const char* hak : {"CALLBACKONINIT", "CALLBACKSETCONTROLIDS", "CALLBACKEVENTS", "CALLBACKONEXIT"})
        EXPECT_NE(std::find(wywolania.begin(), wywolania.end(), hak), wywolania.end()) << hak;
    EXPECT_EQ(wywolania.back(), "CALLBACKONEXIT");
    EXPECT_FALSE(host::OGLOBALTHREADS().peek("VAT_ParametryZD", watek));
    EXPECT_FALSE(host::GETCONFIGW(host::ui::ApplicationKey, "VAT_ParametryZD", "WindowPos").empty());

    // An extension that refuses the window: it does not open and the answer is 2.
    host::svc::CallbackHooks odmowa;
    odmowa.onInit = [](Long) { return Long(0); };
    host::svc::ScopedCallbackHooks zakresOdmowy(odmowa);
    host::svc::clearCallbackCalls();
    EXPECT_EQ(uruchom(2, rejestr, data), host::response::Cancelled);
    wywolania.clear();
    for (const auto& c : host::svc::callbackCalls()) wywolania.push_back(c.name);
    EXPECT_EQ(wywolania, (std::vector<std::string>{"CALLBACKONINIT", "CALLBACKONEXIT"}));
}

}  // namespace
