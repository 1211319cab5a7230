// VAT-7 (12): the change of generation G12 to a window of the VAT-ZD attachment.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms/vat7/versions/vat7_14.h"
#include "forms/vat7/versions/window_12.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/text.h"

namespace {

using namespace vat7;

bool ma(const std::vector<host::ui::ControlDef>& c, std::string_view label) {
    for (auto& k : c)
        if (k.type != host::ui::ControlType::End && host::iequals(k.label, label)) return true;
    return false;
}

// The change takes the VAT-ZD tab with everything on it, the register-corrections button, the
// VAT-ZD notice and the count of its annexes, and the request of art. 89 ust. 4; every dispatch row
// of a control that went goes with it, and no other.
TEST(Vat7_12Window, TheChangeOfG12TakesTheVatZdAttachmentAway) {
    const WindowData zmieniony{.base = &G14Window, .layout = ZamianaG12, .dispatchPatches = DyspozycjaG12};
    const auto przed = controlsOf(G14Window);
    const auto po = controlsOf(zmieniony);
    for (std::string_view l : {"?VatZDTab", "?bqWierzyciel", "?sZDStatus", "?CurrentTabZD", "?btnPrzelczVATZD", "?VatButton",
                               "?VAT7:Liczba_194", "?Option70:Radio1", "?VAT7:Liczba_195", "?Option71:Radio2", "?Group196",
                               "?VAT7:Liczba_196"}) {
        EXPECT_TRUE(ma(przed, l)) << l;
        EXPECT_FALSE(ma(po, l)) << l;
    }
    auto policz = [](const std::vector<host::ui::ControlDef>& c) {
        std::size_t n = 0;
        for (auto& k : c) n += k.type != host::ui::ControlType::End;
        return n;
    };
    // The tab held 33 controls; the button 1, the two options 3 each, the count's group 2.
    EXPECT_EQ(policz(przed) - policz(po), 42u);
    for (auto& k : po) {
        if (host::iequals(k.label, "?VAT7:Liczba_121")) {
            EXPECT_EQ(k.text, "70. Wniosek o zwrot podatku");
        }
        if (host::iequals(k.label, "?VAT7:Liczba_134")) {
            EXPECT_EQ(k.text, "71. Wniosek o przyspieszenie terminu zwrotu podatku");
        }
    }
    const auto wiersze = dispatchOf(zmieniony);
    for (auto& r : wiersze) EXPECT_FALSE(ma(przed, r.label) && !ma(po, r.label)) << r.label;
    EXPECT_EQ(dispatchOf(G14Window).size() - wiersze.size(), std::size(DyspozycjaG12));
}

}  // namespace
