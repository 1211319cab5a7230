// The VAT-7 (8) window: the VAT-7 (9) window with the change of layout L8 (window_8.h); no
// typed boxes 144, 145 and 147 to recalculate after.
#include "forms/vat7/versions/window_8.h"

#include "forms/vat7/versions/vat7_8.h"

namespace vat7 {

host::ui::ControlDef krajL8() { return host::ui::entry("?VAT7:Tekst_15"); }
host::ui::ControlDef poleArt86L8() { return host::ui::check("?f561", "1. art. 86 ust. 8 pkt 1"); }
std::vector<host::ui::ControlDef> paliwaISamochodyL8() {
    namespace ui = host::ui;
    return {
        ui::prompt("?Prompt142a", "57. Kwota podatku nalicz. od paliw silnik., oleju napęd. oraz gazu, który nie"),
        ui::prompt("?Prompt142b", "podlega odlicz. od podatku należnego zgodnie z art.88 ust.1 pkt 3 ustawy"),
        ui::spin("?VAT7:Liczba_142", "@n-15.2"),
        ui::prompt("?Prompt143a", "58. Kwota podatku VAT zapł. przy nabyciu, imporcie, najmie, dzierżawie lub"),
        ui::prompt("?Prompt143b", "leasingu pojazdów samochodowych, która nie stanowi podatku naliczonego"),
        ui::spin("?VAT7:Liczba_143", "@n-15.2"),
    };
}

namespace {
using DOp = DispatchPatch::Op;
using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
constexpr DispatchPatch DyspozycjaL8[] = {
    {DOp::Drop, {"?VAT7:Liczba_144", Akceptacja | NowyWybor}},
    {DOp::Drop, {"?VAT7:Liczba_145", Akceptacja | NowyWybor}},
    {DOp::Drop, {"?VAT7:Liczba_147", Akceptacja}},
    {DOp::Drop, {"?VAT7:Liczba_147", NowyWybor}},
};
}  // namespace

const WindowData L8Window{.base = &G9Window, .layout = ZmianyL8, .dispatchPatches = DyspozycjaL8};

}  // namespace vat7
