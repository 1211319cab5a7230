// The VAT-7 (6a) window as the changes of the VAT-7 (6) window (layout_l6.cpp): 212 controls, 211
// registered; the new boxes are fields 119 to 122, the others keep their fields, and the address
// and section C captions give the form's own numbers.
#include "forms/vat7/versions/window_6a.h"

namespace vat7 {

namespace ui = host::ui;

namespace {

std::vector<ui::ControlDef> wykres6A() {
    return {ui::button("?GraphButton", "Rysuj wykres"), ui::check("?GraphPopupCheck", "Wybierz wykres")};
}
std::vector<ui::ControlDef> powiat6A() { return {ui::prompt("?Prompt122", "11. Powiat"), ui::entry("?VAT7:Tekst_122", "@s80")}; }
// Row 2a: the part of the export under art. 21d; its tax box is never stored with a value, so it
// is shown and never typed.
std::vector<ui::ControlDef> wiersz2a() {
    return {
        ui::string("?String7a", "2a. W tym sprzedaż, o której mowa w art. 21d"),
        ui::prompt("?Prompt119", "20a."), ui::spin("?VAT7:Liczba_119", "@n-15"),
        ui::prompt("?Prompt120", "21a."), ui::spin("?VAT7:Liczba_120", "@n-21").readOnly(),
    };
}
std::vector<ui::ControlDef> wniosek6A() {
    return {
        ui::string("?String46a", "F. INFORMACJA O ZAŁĄCZNIKU"),
        ui::option("?VAT7:Liczba_121", "69. Do niniejszej deklaracji dołączono wniosek o zwrot podatku"),
            ui::radio("?Option2:Radio1", "1. tak").value("1"),
            ui::radio("?Option2:Radio2", "2. nie").value("0"),
        ui::end(),
    };
}

using Op = LayoutPatch::Op;
const LayoutPatch Zmiany6A[] = {
    {Op::InsertAfter, "?MailPopupCheck", {}, nullptr, wykres6A},
    {Op::Drop, "?Prompt25"},
    {Op::Drop, "?VAT7:Tekst_25"},
    {Op::InsertAfter, "?VAT7:Tekst_16", {}, nullptr, powiat6A},
    {Op::Text, "?Prompt17", "12. Gmina"},
    {Op::Text, "?Prompt18", "13. Ulica"},
    {Op::Text, "?Prompt19", "14. Nr domu"},
    {Op::Text, "?Prompt20", "15. Nr lokalu"},
    {Op::Text, "?Prompt21", "16. Miejscowość"},
    {Op::Text, "?Prompt22", "17. Kod pocztowy"},
    {Op::Text, "?Prompt23", "18. Poczta"},
    {Op::Text, "?String7", "2. Sprzedaż traktowana jako eksport, opod. st. 0%"},
    {Op::InsertAfter, "?VAT7:Liczba_60", {}, nullptr, wiersz2a},
    {Op::InsertAfter, "?VAT7:Liczba_99", {}, nullptr, wniosek6A},
    {Op::Text, "?String47", "G. OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"},
    {Op::Text, "?Prompt100", "70. Imię"},
    {Op::Text, "?Prompt101", "71. Nazwisko"},
    {Op::Text, "?Prompt102", "72. Data wypełnienia formularza"},
};

using namespace zdarzenie;
const DispatchPatch Dyspozycja6A[] = {
    {DispatchPatch::Op::Add, {"?VAT7:Liczba_119", Akceptacja | NowyWybor, false, starsze::przelicz}},
    {DispatchPatch::Op::Add, {"?VAT7:Liczba_121", Akceptacja, false, starsze::przelicz}},
};

// The buttons after the chart button are two numbers further.
const RibbonItem Wstega6A[] = {
    {"?SqlButton", "Wykonanie raportu", "~R_Wykonaj.ico", "8"},
    {"?HelpButton", "Pomoc", "~R_Pomoc.ico", "9"},
};

constexpr WindowObject Obiekty6A[] = {WindowObject::Print, WindowObject::Analysis, WindowObject::Graph};

}  // namespace

const WindowData L6AWindow{
    .base = &L6Window,
    .layout = Zmiany6A,
    .dispatchPatches = Dyspozycja6A,
    .ribbon = Wstega6A,
    .objects = Obiekty6A,
};

}  // namespace vat7
