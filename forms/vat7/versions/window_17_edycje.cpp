// The windows of the two editions of VAT-7 (17). Edition 2018B is the VAT-7 (17) window with the
// differences view on both pages, the button at the window's foot, the VAT-ZD tab's group of totals
// and its presentation options, and no type of the VAT-ZD correction. Edition 2018 is the 2018B
// window without the "Nie księguj" switch, the totals' caption and the presentation options; its
// totals group is named as the edition names it. Both register the attachment list's arrows by
// their numbers.
#include "forms/vat7/window/correction_view.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"

namespace vat7 {

extern const WindowData G17Window;  // window_17.cpp

namespace {

namespace ui = host::ui;

std::vector<ui::ControlDef> sumyIOpcjeZD() {
    return {
        ui::group("?GROUP1", "Podsumowanie"),
            ui::prompt("?PomptVZDSumaVat", "VAT:"),
            ui::prompt("?PomptVZDKorSumaVat", "VAT:"),
            ui::prompt("?PomptVZDSumaNetto", "Netto:"),
            ui::prompt("?PomptVZDKorSumaNetto", "Netto:"),
            ui::spin("?dVZDSumaNetto", "@N-15.2"),
            ui::spin("?dVZDSumaVat", "@N-15.2"),
            ui::spin("?dVZDKorSumaNetto", "@N-15.2"),
            ui::spin("?dVZDKorSumaVat", "@N-15.2"),
        ui::end(),
        ui::group("?GROUP2", ""),
            ui::check("?bVZDPrezentujPozycjeKoryg", "Prezentuj pozycje korygujące"),
            ui::option("?bVZDPrezentujPozycjeVZDOp", ""),
                ui::radio("?BVZDPREZENTUJPOZYCJEVZDOP:RADIO1", "Bieżące").value("1"),
                ui::radio("?BVZDPREZENTUJPOZYCJEVZDOP:RADIO2", "Różnicowo").value("2"),
            ui::end(),
            ui::check("?bVZDPrezentujPozycjeZD", "Prezentuj pozycje VAT-ZD"),
        ui::end(),
    };
}

ui::ControlDef przyciskRoznic2018B() {
    return ui::button("?btnPokazRoznice").icon("policz32.ico").tip("Prezentuj płatności korekt");
}
ui::ControlDef przyciskRoznic2018() {
    return ui::button("?btnPokazRoznice").icon("policz32.ico").tip("Prezentuj różnice kwot");
}

using Op = LayoutPatch::Op;
constexpr LayoutPatch Zmiany2018B[] = {
    {Op::InsertAfter, "?VAT7:Liczba_29", {}, nullptr, widokRoznicStrona1},
    {Op::InsertAfter, "?VAT7:Liczba_99", {}, nullptr, widokRoznicStrona2},
    {Op::Drop, "?PromptZDKorektaTypDok"},
    {Op::Drop, "?ListZDTypKor"},
    {Op::InsertAfter, "?VatZDTabPrompt1b", {}, nullptr, sumyIOpcjeZD},
    {Op::InsertAfter, "?Przeslona:3", {}, przyciskRoznic2018B},
};
constexpr LayoutPatch Zmiany2018[] = {
    {Op::Drop, "?PON:NieKsiegowac"},
    {Op::Drop, "?PromptPodsumowanie"},
    {Op::Drop, "?GROUP2"},
    {Op::Rename, "?GROUP1", "?GrpVZDSuma"},
    {Op::Picture, "?dVZDSumaNetto", "@n-21.2"},
    {Op::Picture, "?dVZDSumaVat", "@n-21.2"},
    {Op::Picture, "?dVZDKorSumaNetto", "@n-21.2"},
    {Op::Picture, "?dVZDKorSumaVat", "@n-21.2"},
    {Op::Text, "?btnWZDGenerujKorVat", "Korekta VAT"},
    {Op::Drop, "?btnPokazRoznice"},
    {Op::InsertAfter, "?Przeslona:3", {}, przyciskRoznic2018},
};

// The view follows the differences after the VAT-7 (17) window's own steps.
void dostepnoscEdycji(Vat7Form& f) {
    G17Window.availability(f);
    pokazRoznice(f);
}

Wynik opcjePrezentacji(Vat7Form& f) {
    f.OpcjePrezentacjiZD(false);
    return Wynik::Dalej;
}

using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
// A difference typed in boxes 28 and 29 recalculates the form; the view's other entries do nothing
// of their own (box 60's does not touch the settlements).
constexpr DispatchPatch Dyspozycja2018B[] = {
    {DOp::Add, {"?V7Roznice:Liczba_128", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?V7Roznice:Liczba_192", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?bVZDPrezentujPozycjeZD", Akceptacja, false, opcjePrezentacji}},
};
// Edition 2018 reacts to the boxes as VAT-7 (17) does, and besides to box 32 and to the difference
// of box 55 (then the refund split is checked).
constexpr DispatchPatch Dyspozycja2018[] = {
    {DOp::Drop, {"?PON:NieKsiegowac", Akceptacja}},
    {DOp::Drop, {"?bVZDPrezentujPozycjeZD", Akceptacja}},
    {DOp::Drop, {"?V7Roznice:Liczba_128", NowyWybor}},
    {DOp::Drop, {"?V7Roznice:Liczba_192", NowyWybor}},
    {DOp::Add, {"?VAT7:Liczba_81", Akceptacja | NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?V7Roznice:Liczba_96", Akceptacja, false, obsluga::przeliczISprawdzPodzial}},
    {DOp::Add, {"?V7Roznice:Liczba_96", NowyWybor, false, obsluga::przelicz}},
};

// The differences view's controls at the window's foot and right, the VAT-ZD totals and the
// presentation options move with the window as its other controls there.
const Kotwica Kotwice2018B[] = {
    {1, {"?V7RPrompt_140", "?V7Roznice:Liczba_99", "?btnPokazRoznice"}},
    {2, {"?bqWierzycielSumy", "?GROUP2", "?bVZDPrezentujPozycjeKoryg", "?bVZDPrezentujPozycjeVZDOp",
         "?BVZDPREZENTUJPOZYCJEVZDOP:RADIO1", "?BVZDPREZENTUJPOZYCJEVZDOP:RADIO2", "?bVZDPrezentujPozycjeZD"}},
    {4, {"?V7Roznice:Liczba_150", "?V7RPrompt_147", "?V7Roznice:Liczba_147", "?V7Roznice:Liczba_140", "?GROUP1",
         "?PomptVZDSumaVat", "?PomptVZDKorSumaVat", "?PomptVZDSumaNetto", "?PomptVZDKorSumaNetto", "?dVZDSumaNetto",
         "?dVZDSumaVat", "?dVZDKorSumaNetto", "?dVZDKorSumaVat"}},
    {64, {"?V7RPrompt_150", "?LINE2"}},
};

}  // namespace

extern const WindowData G17_2018BWindow;
const WindowData G17_2018BWindow{
    .base = &G17Window,
    .layout = Zmiany2018B,
    .dispatchPatches = Dyspozycja2018B,
    .availability = dostepnoscEdycji,
    // The extensions know the attachment list's arrows by the numbers they are created with.
    .attachmentArrows = AttachmentArrows::BeforeRegistry,
    .anchors = Kotwice2018B,
};

extern const WindowData G17_2018Window;
const WindowData G17_2018Window{
    .base = &G17_2018BWindow,
    .layout = Zmiany2018,
    .dispatchPatches = Dyspozycja2018,
    .availability = dostepnoscEdycji,
};

}  // namespace vat7
