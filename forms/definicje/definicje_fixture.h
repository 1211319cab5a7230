#pragma once
// Test helpers of the definition designer: counts and values of the sample definitions.
#include <string>
#include <string_view>
#include <vector>

#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window_manager.h"
#include "host/rt/layout.h"
#include "host/rt/types.h"

namespace definicje::test {

// DEMO-VAT version 1 of the sample: fields 1..10, field 9 a list of columns 1..3.
inline constexpr Long DemoVat = 1;

inline Long ile(const std::string& sql, const std::vector<host::Value>& p = {}) {
    return Long(host::valueInt(host::db::scalar(sql, p)));
}
inline std::string tekst(const std::string& sql, const std::vector<host::Value>& p = {}) {
    return host::valueText(host::db::scalar(sql, p));
}
inline std::string suma(Long dpn) {
    return tekst("SELECT DPN_SumaKontrolna FROM HYK.DefPodNag WHERE DPN_ID = ?", {std::int64_t{dpn}});
}

// The first action the windows recorded that begins with `poczatek` ("" when none).
inline std::string akcjaOkna(std::string_view poczatek) {
    for (const auto& a : host::ui::uiActions())
        if (a.starts_with(poczatek)) return a;
    return {};
}

// The print and mail drop-downs of the ribbon of an editor the script is in, each answered with its
// one printout, then the editor cancelled.
inline void drukujIWyslijZWstegi(host::test::UiScript& s) {
    s.press("Wydruk").menu("Wydruk").press("Wysłanie wydruku pocztą").menu("Wydruk").press("?Cli_Anuluj");
}

// The sample database, with the windows' toolbars in place of the ribbon.
class OknaTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::G_DONTUSERIBBON = 1;
    }
    void TearDown() override {
        host::G_DONTUSERIBBON = 0;
        SeededDbTest::TearDown();
    }
};

}  // namespace definicje::test
