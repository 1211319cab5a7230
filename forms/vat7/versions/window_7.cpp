// The VAT-7 (7) window as the changes of the VAT-7 (6a) window (window_6a.cpp): 206 controls, 205
// registered. The tool bar and its ribbon tab gain the list's previous and next buttons; boxes 21
// and 23 of the export rows, the tax of row 2a and the row under partial abandonment go; every box
// from row 2a on shows the form's own number; the save and cancel buttons are the life cycle's,
// with the compute, lock and pin buttons (their rows and those of the period boxes are the life
// cycle's, lifecycle_create.cpp).
#include "forms/vat7/versions/window_7.h"

#include "forms/vat7/window/form.h"

namespace vat7 {

namespace ui = host::ui;

namespace {

// Decision: as on the newest window (layout_g20.cpp), these buttons are not given their designed
// icons (the list arrows, "Anuluj", "Przelicz deklarację", the lock and the pin): the terminal
// draws none, so each is read and pressed by its caption; the ribbon's items keep their icons.
std::vector<ui::ControlDef> nawigacja7() {
    return {ui::button("?Cli_GetPrev", "Poprzednia pozycja z listy"), ui::button("?Cli_GetNext", "Następna pozycja z listy")};
}
std::vector<ui::ControlDef> przyciski7() {
    return {
        ui::button("?Cli_Zapisz", "Zapisz zmiany").acceptAll(),
        ui::button("?Cli_Anuluj", "Anuluj"),
        ui::button("?PrzeliczButton", "Przelicz deklarację"),
        ui::check("?ReadOnlyMode", "Zablokuj możliwość zapisu zmian"),
        ui::check("?Pinezka", "Pozostaw okno na wierzchu"),
    };
}

using Op = LayoutPatch::Op;
const LayoutPatch Zmiany7[] = {
    {Op::InsertAfter, "?SqlButton", {}, nullptr, nawigacja7},
    {Op::Picture, "?VAT7:Tekst_1", "@s20"},
    {Op::Text, "?String3", "B.1. DANE IDENTYFIKACYJNE"},
    {Op::Text, "?String6", "1. Sprzedaż zwolniona od podatku"},
    {Op::Drop, "?Prompt60"},
    {Op::Drop, "?VAT7:Liczba_60"},
    {Op::Text, "?Prompt119", "21."},
    {Op::Drop, "?Prompt120"},
    {Op::Drop, "?VAT7:Liczba_120"},
    {Op::Drop, "?Prompt62"},
    {Op::Drop, "?VAT7:Liczba_62"},
    {Op::Text, "?Prompt61", "22."},
    {Op::Text, "?Prompt110", "23."},
    {Op::Text, "?Prompt111", "24."},
    {Op::Text, "?Prompt112", "25."},
    {Op::Text, "?Prompt113", "26."},
    {Op::Text, "?Prompt114", "27."},
    {Op::Text, "?Prompt115", "28."},
    {Op::Text, "?Prompt63", "29."},
    {Op::Text, "?Prompt64", "30."},
    {Op::Text, "?Prompt65", "31."},
    {Op::Text, "?Prompt66", "32."},
    {Op::Drop, "?String12"},
    {Op::Drop, "?Prompt67"},
    {Op::Drop, "?VAT7:Liczba_67"},
    {Op::Drop, "?Prompt68"},
    {Op::Drop, "?VAT7:Liczba_68"},
    {Op::Text, "?String13", "7. Podatek należny od towarów objętych spisem z natury"},
    {Op::Text, "?Prompt116", "33."},
    {Op::Picture, "?VAT7:Liczba_116", "@n-15"},
    {Op::Text, "?String14", "Razem (Suma kwot z wierszy 1-7)"},
    {Op::Text, "?Prompt69", "34."},
    {Op::Text, "?Prompt70", "35."},
    {Op::Text, "?Prompt29", "36."},
    {Op::Text, "?String18", "Podatek naliczony wynikający z faktur i dokumentów celnych oraz rachunków uproszczonych"},
    {Op::Text, "?Prompt117", "37."},
    {Op::Text, "?String19", "D.2. ZAKUPY TOWARÓW I USŁUG NIE ROZLICZONE W POPRZ. OKRESACH"},
    {Op::Text, "?Prompt31", "38."},
    {Op::Text, "?Prompt32", "39."},
    {Op::Text, "?Prompt33", "40."},
    {Op::Text, "?Prompt34", "41."},
    {Op::Text, "?Prompt35", "42."},
    {Op::Text, "?Prompt36", "43."},
    {Op::Text, "?Prompt37", "44."},
    {Op::Text, "?Prompt38", "45."},
    {Op::Text, "?String26",
     "D.3. ZAKUPY TOWARÓW I USŁUG (Z UWZGL. KOREKT), PODLEGAJĄCE ROZLICZENIU W OKRESIE ROZL., KTÓREGO DOTYCZY DEKLARACJA"},
    {Op::Text, "?Prompt47", "46.."},
    {Op::Text, "?Prompt48", "47."},
    {Op::Text, "?Prompt49", "48."},
    {Op::Text, "?Prompt50", "49."},
    {Op::Text, "?Prompt51", "50."},
    {Op::Text, "?Prompt52", "51."},
    {Op::Text, "?Prompt53", "52."},
    {Op::Text, "?Prompt54", "53."},
    {Op::Text, "?Prompt71", "54."},
    {Op::Text, "?Prompt72", "55."},
    {Op::Text, "?Prompt73", "56."},
    {Op::Text, "?Prompt92", "57."},
    {Op::Text, "?String39", "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym okresie rozliczeniowym"},
    {Op::Text, "?Prompt93", "58."},
    {Op::Picture, "?VAT7:Liczba_93", "@n-15"},
    {Op::Text, "?Prompt118", "59."},
    {Op::Picture, "?VAT7:Liczba_118", "@n-15"},
    {Op::Text, "?Prompt94", "60."},
    {Op::Text, "?Prompt95", "61."},
    {Op::Text, "?Prompt96", "62."},
    {Op::Picture, "?VAT7:Liczba_96", "@n-15"},
    {Op::Text, "?Prompt97", "63."},
    {Op::Text, "?Prompt98", "64."},
    {Op::Picture, "?VAT7:Liczba_98", "@n-15"},
    {Op::Text, "?Prompt99", "65."},
    {Op::Text, "?VAT7:Liczba_121", "66. Do niniejszej deklaracji dołączono wniosek o zwrot podatku"},
    {Op::Text, "?Prompt100", "67. Imię"},
    {Op::Text, "?Prompt101", "68. Nazwisko"},
    {Op::Text, "?Prompt102", "69. Data wypełnienia formularza"},
    {Op::Drop, "?save"},
    {Op::Drop, "?cancel"},
    {Op::InsertAfter, "?Sheet1", {}, nullptr, przyciski7},
};

// The taxpayer kind accepted without a choice keeps the user on it. Selecting it is what stops the
// save's accept-all pass there: a declaration with no kind is not stored.
Wynik rodzajPodatnika7(Vat7Form& f) {
    if (f.d.Liczba[6].isZero()) f.w.select("?VAT7:Liczba_6");
    return Wynik::Dalej;
}

using namespace zdarzenie;
const DispatchPatch Dyspozycja7[] = {
    {DispatchPatch::Op::Drop, {"?cancel", Akceptacja}},
    {DispatchPatch::Op::Add, {"?VAT7:Liczba_6", Akceptacja, false, rodzajPodatnika7}},
};

// The list's previous and next buttons mirrored after the report button, help two numbers further.
const RibbonItem Wstega7[] = {
    {"?Cli_GetPrev", "Poprzednia pozycja z listy", "~VCRrewind20.ico", "9", 1, 4, 0, "?SqlButton"},
    {"?Cli_GetNext", "Następna pozycja z listy", "~VCRfastforward20.ico", "10", 1, 4, 0, "?Cli_GetPrev"},
    {"?HelpButton", "Pomoc", "~R_Pomoc.ico", "11"},
};

constexpr WindowObject Obiekty7[] = {WindowObject::Print, WindowObject::Analysis, WindowObject::Graph, WindowObject::Pin};

// The resizer moves the sheet, the two switches and the cover, in this order, and nothing else.
const Kotwica Kotwice7[] = {{32, {"?Sheet1"}}, {4, {"?ReadOnlyMode", "?Pinezka"}}, {2, {"?Przeslona:2"}}};

}  // namespace

const WindowData L7Window{
    .base = &L6AWindow,
    .layout = Zmiany7,
    .dispatchPatches = Dyspozycja7,
    .ribbon = Wstega7,
    .objects = Obiekty7,
    .anchors = Kotwice7,
    .anchorsAlone = true,
};

}  // namespace vat7
