// The VAT-7 (13) window: the VAT-7 (14) window with the change of generation G13 (window_13.h), the
// country after the PESEL, the REGON caption after the full name and the address boxes after the
// taxpayer's captions. The attachment arrows are made before the control registry, so that it
// registers them with their numbers.
#include "forms/vat7/versions/window_13.h"

#include "forms/vat7/versions/vat7_13.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/ui/events.h"
#include "host/ui/window.h"

namespace vat7 {

namespace ui = host::ui;

ui::ControlDef krajG13() { return ui::dropList("?VAT7:Tekst_15"); }

std::vector<ui::ControlDef> adresG13() {
    return {
        ui::string("?String19", "10. Kraj"),
        ui::string("?String20", "11. Województwo"),       ui::entry("?VAT7:Tekst_16", "@s80"),
        ui::string("?String21", "12. Powiat"),            ui::entry("?VAT7:Tekst_122", "@s80"),
        ui::string("?String22", "13. Gmina"),             ui::entry("?VAT7:Tekst_17", "@s80"),
        ui::string("?String23", "14. Ulica"),             ui::entry("?VAT7:Tekst_18", "@s80"),
        ui::string("?String24", "15. Nr domu"),           ui::entry("?VAT7:Tekst_19", "@s80"),
        ui::string("?String25", "16. Nr lokalu"),         ui::entry("?VAT7:Tekst_20", "@s80"),
        ui::string("?String26", "17. Miejscowość"),       ui::entry("?VAT7:Tekst_21", "@s80"),
        ui::string("?String27", "18. Kod pocztowy"),      ui::entry("?VAT7:Tekst_22", "@s80"),
        ui::string("?String29", "19. Poczta"),            ui::entry("?VAT7:Tekst_23", "@s80"),
    };
}

namespace {

ui::ControlDef trzeciaLinia2() { return ui::prompt("?Prompt64:2c", ""); }
ui::ControlDef trzeciaLinia3() { return ui::prompt("?Prompt64:3c", ""); }
ui::ControlDef trzeciaLinia4() { return ui::prompt("?Prompt64:4c", ""); }

using Op = LayoutPatch::Op;
constexpr LayoutPatch Zmiany13[] = {
    {Op::InsertAfter, "?Prompt64:2b", {}, trzeciaLinia2},
    {Op::InsertAfter, "?Prompt64:3b", {}, trzeciaLinia3},
    {Op::InsertAfter, "?Prompt64:4b", {}, trzeciaLinia4},
    // The second page starts with the carried excess (box 47) and box 48 again.
    {Op::MoveBefore, "?Prompt70:2", "?Prompt58a"},
    {Op::MoveBefore, "?Prompt6", "?Prompt58a"},
    {Op::MoveBefore, "?Prompt7", "?Prompt58a"},
    {Op::MoveBefore, "?Prompt92:21", "?Prompt58a"},
    {Op::MoveBefore, "?VAT7:Liczba_29", "?Prompt58a"},
    {Op::MoveBefore, "?Prompt200a", "?Prompt58a"},
    {Op::MoveBefore, "?Prompt200b", "?Prompt58a"},
    {Op::MoveBefore, "?Prompt92:22", "?Prompt58a"},
    {Op::MoveBefore, "?VAT7:Liczba_117", "?Prompt58a"},
    {Op::Text, "?Prompt92:22", "48."},
    {Op::Text, "?f567", "66. art. 119 ustawy"},
    {Op::Text, "?f562", "67. art. 120 ust. 4 lub 5"},
    {Op::Text, "?f563", "68. art. 122 ustawy"},
    {Op::Text, "?f564", "69. art. 136 ustawy"},
    {Op::Text, "?VAT7:Liczba_194", "70. Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89b ust.4"},
    {Op::Text, "?VAT7:Liczba_121", "71. Wniosek o zwrot podatku"},
    {Op::Text, "?VAT7:Liczba_134", "72. Wniosek o przyspieszenie terminu zwrotu podatku"},
    {Op::Text, "?VAT7:Liczba_195", "73. Zawiadomienie VAT-ZD"},
    {Op::Text, "?Group196", "74. Liczba załączników VAT-ZD"},
    // One heading on each side of the VAT-ZD tab.
    {Op::Rename, "?VatZDTabPrompt1a", "?VatZDTabPrompt1"},
    {Op::Drop, "?VatZDTabPrompt1b"},
    {Op::Rename, "?VatZDTabPrompt2a", "?VatZDTabPrompt2"},
    {Op::Drop, "?VatZDTabPrompt2b"},
    {Op::Text, "?VatZDTabPrompt1",
     "B. DANE IDENTYFIKACYJNE DŁUŻNIKA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY OPODATKOWANIA ORAZ PODATKU NALEŻNEGO"},
    {Op::Text, "?VatZDTabPrompt2",
     "B. DANE IDENTYFIKACYJNE WIERZYCIELA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY OPODATKOWANIA ORAZ PODATKU "
     "NALICZONEGO"},
};

constexpr LayoutPatch Adres13[] = {
    {Op::InsertAfter, "?VAT7:Tekst_160", {}, krajG13},
    {Op::MoveAfter, "?String101", "?VAT7:Tekst_7"},
    {Op::InsertAfter, "?String100", {}, nullptr, adresG13},
};
constexpr auto Okno13 = polacz(Zmiany13, Adres13);

// The typed ratio and box 48 recalculate in the save's accept-all pass too, as the other typed
// boxes of this form do: a value typed last is never stored beside totals computed before it. The
// help opens with "1", "0".
constexpr DispatchPatch Dyspozycja13[] = {
    {DispatchPatch::Op::Replace, {"?HelpButton", zdarzenie::Akceptacja, false, obsluga::pomocJedenZero}},
    {DispatchPatch::Op::Replace, {"?PON:StrukturaSprzedazy", zdarzenie::Akceptacja | zdarzenie::NowyWybor, false, nullptr}},
    {DispatchPatch::Op::Replace, {"?VAT7:Liczba_117", zdarzenie::Akceptacja, false, nullptr}},
};

// The VAT-ZD totals in pairs of columns, as the positions list groups each rate's net and VAT: the
// rounded and unrounded net, the rounded and unrounded VAT, each rate's net and VAT; the nets of
// the rates without tax stand alone.
constexpr ListFormat Formaty13[] = {
    {"?bqWierzycielSumy",
     "[77R(2)|M~Korekta podst. opodat. (zaokrąglone)~C@n-21.2@/*84R(2)|M~(niezaokrąglone)~C@n-21.2@/*]"
     "[60R(2)|M~Korekta VAT (zaokrąglone)~C@n-21.2@/*84R(2)|M~(niezaokrąglone)~C@n-21.2@/*]"
     "[60R(2)|M~Netto 23%~C@n-21.2@/*60R(2)|M~VAT 23%~C@n-21.2@/*][60R(2)|M~Netto 8%~C@n-21.2@/*60R(2)|M~VAT 8%~C@n-21.2@/*]"
     "[60R(2)|M~Netto 7%~C@n-21.2@/*60R(2)|M~VAT 7%~C@n-21.2@/*][60R(2)|M~Netto 5%~C@n-21.2@/*60R(2)|M~VAT 5%~C@n-21.2@/*]"
     "60R(2)|M~Netto 0%~C@n-21.2@/*60R(2)|M~Netto ZW~C@n-21.2@/*60R(2)|M~Netto NP~C@n-21.2@/*"},
};

}  // namespace

const std::span<const LayoutPatch> ZamianaG13 = Zmiany13;

namespace {
const Kotwica NaglowkiZD[] = {{16, {"?VatZDTabPrompt1", "?VatZDTabPrompt2"}}};
}  // namespace
const std::span<const Kotwica> KotwiceG13 = NaglowkiZD;

extern const WindowData G13Window;
const WindowData G13Window{
    .base = &G14Window,
    .layout = Okno13,
    .dispatchPatches = Dyspozycja13,
    .listFormats = Formaty13,
    .availability = obsluga::terminyZwrotuZNadwyzka,
    .attachmentArrows = AttachmentArrows::BeforeRegistry,
    .anchors = KotwiceG13,
};

}  // namespace vat7
