// The windows of the two editions of VAT-7 (17). Edition 2018B is the VAT-7 (17) window with the
// differences view on both pages, the button at the window's foot, the VAT-ZD tab's group of totals
// and its presentation options, and no type of the VAT-ZD correction. Edition 2018 is the 2018B
// window without the "Nie księguj" switch, the totals' caption and the presentation options; its
// totals group is named as the edition names it. Both register the attachment list's arrows by
// their numbers.
#include "forms/vat7/versions/window_14.h"
#include "forms/vat7/window/box_labels.h"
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
    // The VAT-ZD correction button of both editions reads "Korekta VAT".
    {Op::Text, "?btnWZDGenerujKorVat", "Korekta VAT"},
};
// The edit-in-place region of the VAT-ZD positions and its buttons are not shown: an amount is
// edited in its cell.
constexpr auto Okno2018B = polacz(Zmiany2018B, BezPrzyciskowEdycjiZD);
constexpr LayoutPatch Zmiany2018[] = {
    {Op::Drop, "?PON:NieKsiegowac"},
    {Op::Drop, "?PromptPodsumowanie"},
    {Op::Drop, "?GROUP2"},
    {Op::Rename, "?GROUP1", "?GrpVZDSuma"},
    {Op::Picture, "?dVZDSumaNetto", "@n-21.2"},
    {Op::Picture, "?dVZDSumaVat", "@n-21.2"},
    {Op::Picture, "?dVZDKorSumaNetto", "@n-21.2"},
    {Op::Picture, "?dVZDKorSumaVat", "@n-21.2"},
    {Op::Drop, "?btnPokazRoznice"},
    {Op::InsertAfter, "?Przeslona:3", {}, przyciskRoznic2018},
    // Page 1's boxes (after box 85's prompts) and page 2's first boxes (after ?Prompt54:3b) stand
    // in the edition's own order, as do the VAT-ZD totals in their group: its control numbers.
    {Op::MoveAfter, "?Prompt92", "?Prompt63b"},
    {Op::MoveAfter, "?VAT7:Liczba_58", "?Prompt92"},
    {Op::MoveAfter, "?Prompt63:2a", "?VAT7:Liczba_58"},
    {Op::MoveAfter, "?Prompt63:2b", "?Prompt63:2a"},
    {Op::MoveAfter, "?Prompt210", "?Prompt63:2b"},
    {Op::MoveAfter, "?Prompt211", "?Prompt210"},
    {Op::MoveAfter, "?Prompt92:2", "?Prompt211"},
    {Op::MoveAfter, "?VAT7:Liczba_144", "?Prompt92:2"},
    {Op::MoveAfter, "?Prompt212", "?VAT7:Liczba_144"},
    {Op::MoveAfter, "?VAT7:Liczba_191", "?Prompt212"},
    {Op::MoveAfter, "?Prompt64a", "?VAT7:Liczba_191"},
    {Op::MoveAfter, "?Prompt64b", "?Prompt64a"},
    {Op::MoveAfter, "?Prompt92:23", "?Prompt64b"},
    {Op::MoveAfter, "?VAT7:Liczba_61", "?Prompt92:23"},
    {Op::MoveAfter, "?Prompt64:10a", "?VAT7:Liczba_61"},
    {Op::MoveAfter, "?Prompt64:10b", "?Prompt64:10a"},
    {Op::MoveAfter, "?Prompt92:19", "?Prompt64:10b"},
    {Op::MoveAfter, "?VAT7:Liczba_145", "?Prompt92:19"},
    {Op::MoveAfter, "?Prompt64:2a", "?VAT7:Liczba_145"},
    {Op::MoveAfter, "?Prompt64:2b", "?Prompt64:2a"},
    {Op::MoveAfter, "?Prompt92:20", "?Prompt64:2b"},
    {Op::MoveAfter, "?Prompt92:3", "?Prompt92:20"},
    {Op::MoveAfter, "?VAT7:Liczba_111", "?Prompt92:3"},
    {Op::MoveAfter, "?VAT7:Liczba_112", "?VAT7:Liczba_111"},
    {Op::MoveAfter, "?Prompt64:3a", "?VAT7:Liczba_112"},
    {Op::MoveAfter, "?Prompt64:3b", "?Prompt64:3a"},
    {Op::MoveAfter, "?Prompt92:11", "?Prompt64:3b"},
    {Op::MoveAfter, "?Prompt92:4", "?Prompt92:11"},
    {Op::MoveAfter, "?VAT7:Liczba_63", "?Prompt92:4"},
    {Op::MoveAfter, "?VAT7:Liczba_64", "?VAT7:Liczba_63"},
    {Op::MoveAfter, "?Prompt64:4a", "?VAT7:Liczba_64"},
    {Op::MoveAfter, "?Prompt64:4b", "?Prompt64:4a"},
    {Op::MoveAfter, "?Prompt92:14", "?Prompt64:4b"},
    {Op::MoveAfter, "?Prompt92:10", "?Prompt92:14"},
    {Op::MoveAfter, "?VAT7:Liczba_65", "?Prompt92:10"},
    {Op::MoveAfter, "?VAT7:Liczba_66", "?VAT7:Liczba_65"},
    {Op::MoveAfter, "?Prompt64:5", "?VAT7:Liczba_66"},
    {Op::MoveAfter, "?Prompt92:5", "?Prompt64:5"},
    {Op::MoveAfter, "?VAT7:Liczba_123", "?Prompt92:5"},
    {Op::MoveAfter, "?Prompt64:7", "?VAT7:Liczba_123"},
    {Op::MoveAfter, "?Prompt92:7", "?Prompt64:7"},
    {Op::MoveAfter, "?VAT7:Liczba_59", "?Prompt92:7"},
    {Op::MoveAfter, "?Prompt64:8", "?VAT7:Liczba_59"},
    {Op::MoveAfter, "?Prompt92:8", "?Prompt64:8"},
    {Op::MoveAfter, "?Prompt92:12", "?Prompt92:8"},
    {Op::MoveAfter, "?VAT7:Liczba_125", "?Prompt92:12"},
    {Op::MoveAfter, "?VAT7:Liczba_126", "?VAT7:Liczba_125"},
    {Op::MoveAfter, "?Prompt120", "?VAT7:Liczba_126"},
    {Op::MoveAfter, "?Prompt121", "?Prompt120"},
    {Op::MoveAfter, "?Prompt92:9", "?Prompt121"},
    {Op::MoveAfter, "?Prompt92:13", "?Prompt92:9"},
    {Op::MoveAfter, "?VAT7:Liczba_149", "?Prompt92:13"},
    {Op::MoveAfter, "?VAT7:Liczba_148", "?VAT7:Liczba_149"},
    {Op::MoveAfter, "?Prompt64:9", "?VAT7:Liczba_148"},
    {Op::MoveAfter, "?Prompt64:11", "?Prompt64:9"},
    {Op::MoveAfter, "?Prompt92:6", "?Prompt64:11"},
    {Op::MoveAfter, "?Prompt92:18", "?Prompt92:6"},
    {Op::MoveAfter, "?VAT7:Liczba_127", "?Prompt92:18"},
    {Op::MoveAfter, "?VAT7:Liczba_128", "?VAT7:Liczba_127"},
    {Op::MoveAfter, "?Prompt213", "?VAT7:Liczba_128"},
    {Op::MoveAfter, "?Prompt214", "?Prompt213"},
    {Op::MoveAfter, "?Prompt215", "?Prompt214"},
    {Op::MoveAfter, "?Prompt216", "?Prompt215"},
    {Op::MoveAfter, "?VAT7:Liczba_192", "?Prompt216"},
    {Op::MoveAfter, "?VAT7:Liczba_193", "?VAT7:Liczba_192"},
    {Op::MoveAfter, "?Prompt217", "?VAT7:Liczba_193"},
    {Op::MoveAfter, "?Prompt217a", "?Prompt217"},
    {Op::MoveAfter, "?Prompt217b", "?Prompt217a"},
    {Op::MoveAfter, "?VAT7:Liczba_80", "?Prompt217b"},
    {Op::MoveAfter, "?Prompt218", "?VAT7:Liczba_80"},
    {Op::MoveAfter, "?Prompt218a", "?Prompt218"},
    {Op::MoveAfter, "?Prompt218b", "?Prompt218a"},
    {Op::MoveAfter, "?Prompt218c", "?Prompt218b"},
    {Op::MoveAfter, "?VAT7:Liczba_81", "?Prompt218c"},
    {Op::MoveAfter, "?Prompt218d", "?VAT7:Liczba_81"},
    {Op::MoveAfter, "?VAT7:Liczba_82", "?Prompt218d"},
    {Op::MoveAfter, "?Prompt64:6a", "?VAT7:Liczba_82"},
    {Op::MoveAfter, "?Prompt64:6b", "?Prompt64:6a"},
    {Op::MoveAfter, "?Prompt258", "?Prompt64:6b"},
    {Op::MoveAfter, "?Prompt92:15", "?Prompt258"},
    {Op::MoveAfter, "?VAT7:Liczba_138", "?Prompt92:15"},
    {Op::MoveAfter, "?Prompt92:16", "?VAT7:Liczba_138"},
    {Op::MoveAfter, "?VAT7:Liczba_139", "?Prompt92:16"},
    {Op::MoveAfter, "?Prompt158", "?VAT7:Liczba_139"},
    {Op::MoveAfter, "?Prompt92:24", "?Prompt158"},
    {Op::MoveAfter, "?VAT7:Liczba_116", "?Prompt92:24"},
    {Op::MoveAfter, "?Prompt30:2", "?Prompt54:3b"},
    {Op::MoveAfter, "?Prompt30:8", "?Prompt30:2"},
    {Op::MoveAfter, "?VAT7:Liczba_47", "?Prompt30:8"},
    {Op::MoveAfter, "?VAT7:Liczba_48", "?VAT7:Liczba_47"},
    {Op::MoveAfter, "?Prompt56:3", "?VAT7:Liczba_48"},
    {Op::MoveAfter, "?Prompt30:4", "?Prompt56:3"},
    {Op::MoveAfter, "?Prompt30:6", "?Prompt30:4"},
    {Op::MoveAfter, "?VAT7:Liczba_51", "?Prompt30:6"},
    {Op::MoveAfter, "?VAT7:Liczba_52", "?VAT7:Liczba_51"},
    {Op::MoveAfter, "?Prompt107", "?VAT7:Liczba_52"},
    {Op::MoveAfter, "?Prompt108", "?Prompt107"},
    {Op::MoveAfter, "?Prompt59", "?Prompt108"},
    {Op::MoveAfter, "?VAT7:Liczba_132", "?Prompt59"},
    {Op::MoveAfter, "?Prompt109", "?VAT7:Liczba_132"},
    {Op::MoveAfter, "?Prompt60", "?Prompt109"},
    {Op::MoveAfter, "?VAT7:Liczba_133", "?Prompt60"},
    {Op::MoveAfter, "?Prompt111", "?VAT7:Liczba_133"},
    {Op::MoveAfter, "?Prompt111a", "?Prompt111"},
    {Op::MoveAfter, "?VAT7:Liczba_83", "?Prompt111a"},
    {Op::MoveAfter, "?Prompt111:2", "?VAT7:Liczba_83"},
    {Op::MoveAfter, "?Prompt111b", "?Prompt111:2"},
    {Op::MoveAfter, "?VAT7:Liczba_84", "?Prompt111b"},
    {Op::MoveAfter, "?Prompt110", "?VAT7:Liczba_84"},
    {Op::MoveAfter, "?Prompt61", "?Prompt110"},
    {Op::MoveAfter, "?VAT7:Liczba_73", "?Prompt61"},
    {Op::MoveAfter, "?Prompt70a", "?VAT7:Liczba_73"},
    {Op::MoveAfter, "?Prompt70b", "?Prompt70a"},
    {Op::MoveAfter, "?Prompt72a", "?Prompt70b"},
    {Op::MoveAfter, "?Prompt72b", "?Prompt72a"},
    {Op::MoveAfter, "?Prompt81", "?Prompt72b"},
    {Op::MoveAfter, "?VAT7:Liczba_93", "?Prompt81"},
    {Op::MoveAfter, "?Prompt201", "?VAT7:Liczba_93"},
    {Op::MoveAfter, "?Prompt202", "?Prompt201"},
    {Op::MoveAfter, "?VAT7:Liczba_118", "?Prompt202"},
    {Op::MoveAfter, "?Prompt73", "?VAT7:Liczba_118"},
    {Op::MoveAfter, "?Prompt82", "?Prompt73"},
    {Op::MoveAfter, "?VAT7:Liczba_94", "?Prompt82"},
    {Op::MoveAfter, "?PROMPT5", "?VAT7:Liczba_94"},
    {Op::MoveAfter, "?Prompt83", "?PROMPT5"},
    {Op::MoveAfter, "?VAT7:Liczba_96", "?Prompt83"},
    {Op::MoveAfter, "?Prompt76", "?VAT7:Liczba_96"},
    {Op::MoveAfter, "?Prompt84", "?Prompt76"},
    {Op::MoveAfter, "?VAT7:Liczba_97", "?Prompt84"},
    {Op::MoveAfter, "?Prompt78", "?VAT7:Liczba_97"},
    {Op::MoveAfter, "?Prompt86", "?Prompt78"},
    {Op::MoveAfter, "?VAT7:Liczba_98", "?Prompt86"},
    {Op::MoveAfter, "?Prompt86:2", "?VAT7:Liczba_98"},
    {Op::MoveAfter, "?VAT7:Liczba_150", "?Prompt86:2"},
    {Op::MoveAfter, "?Prompt125", "?VAT7:Liczba_150"},
    {Op::MoveAfter, "?Prompt124", "?Prompt125"},
    {Op::MoveAfter, "?Prompt79:3", "?Prompt124"},
    {Op::MoveAfter, "?VAT7:Liczba_147", "?Prompt79:3"},
    {Op::MoveAfter, "?VAT7:Liczba_140", "?VAT7:Liczba_147"},
    {Op::MoveBefore, "?dVZDSumaNetto", "?PomptVZDSumaVat"},
    {Op::MoveAfter, "?PomptVZDSumaVat", "?dVZDSumaNetto"},
    {Op::MoveAfter, "?PomptVZDSumaNetto", "?PomptVZDSumaVat"},
    {Op::MoveAfter, "?dVZDKorSumaNetto", "?PomptVZDSumaNetto"},
    {Op::MoveAfter, "?dVZDSumaVat", "?dVZDKorSumaNetto"},
    {Op::MoveAfter, "?PomptVZDKorSumaVat", "?dVZDSumaVat"},
    {Op::MoveAfter, "?dVZDKorSumaVat", "?PomptVZDKorSumaVat"},
    {Op::MoveAfter, "?PomptVZDKorSumaNetto", "?dVZDKorSumaVat"},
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
// of box 55 (then the refund split is checked). Decision: the boxes the older window leaves without
// a reaction of its own (11, 14, 36, 53, 55, 57 to 60) keep VAT-7 (17)'s rounding, recalculation
// and refund check, so the totals beside a typed amount count it at once, as in the other
// windows of the family, and a refund split that does not add up is shown where it is typed. A
// choice of the VAT-ZD annex's status keeps the family's handler: without it the annex's flag,
// box 69 and the tab's availability would disagree with the status the drop list shows and the
// save stores.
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
// Edition 2018 anchors the same, but for the controls it does not have (the presentation options
// and their group) and with its own name of the totals group. Decision: not the older window's own
// set (five single prompts of page 1's differences column, the totals list as VAT-7 (17) has it):
// on a resize that set would pull those prompts away from their entries and leave the button at
// the foot behind the other foot buttons.
const Kotwica Kotwice2018[] = {
    {1, {"?V7RPrompt_140", "?V7Roznice:Liczba_99", "?btnPokazRoznice"}},
    {2, {"?bqWierzycielSumy"}},
    {4, {"?V7Roznice:Liczba_150", "?V7RPrompt_147", "?V7Roznice:Liczba_147", "?V7Roznice:Liczba_140", "?GrpVZDSuma",
         "?PomptVZDSumaVat", "?PomptVZDKorSumaVat", "?PomptVZDSumaNetto", "?PomptVZDKorSumaNetto", "?dVZDSumaNetto",
         "?dVZDSumaVat", "?dVZDKorSumaNetto", "?dVZDKorSumaVat"}},
    {64, {"?V7RPrompt_150", "?LINE2"}},
};

}  // namespace

extern const WindowData G17_2018BWindow;
const WindowData G17_2018BWindow{
    .base = &G17Window,
    .layout = Okno2018B,
    .dispatchPatches = Dyspozycja2018B,
    .availability = dostepnoscEdycji,
    // The extensions know the attachment list's arrows by the numbers they are created with.
    .attachmentArrows = AttachmentArrows::BeforeRegistry,
    .boxLabels = EtykietyPodatnika,  // the taxpayer's boxes with their captions
    .anchors = Kotwice2018B,
};

extern const WindowData G17_2018Window;
const WindowData G17_2018Window{
    .base = &G17_2018BWindow,
    .layout = Zmiany2018,
    .dispatchPatches = Dyspozycja2018,
    .availability = dostepnoscEdycji,
    .anchors = Kotwice2018,
};

}  // namespace vat7
