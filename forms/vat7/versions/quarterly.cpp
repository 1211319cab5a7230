// The quarterly window patch of VAT-7K (14), shared by the older quarterly versions.
#include "forms/vat7/versions/quarterly.h"

#include "forms/vat7/versions/podpowiedzi_naglowka.h"

#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"

namespace vat7k {
namespace {

using namespace vat7;

// What every quarterly window changes in the window it is built on: the names it gives the controls
// of the G20 window, the quarter in one digit under "Kwartał:", and its own order of the person's data and some
// prompts of the first page, of the payment buttons (before the popup) and of the VAT-ZD lists
// (after the tab's buttons).
using Op = LayoutPatch::Op;
constexpr LayoutPatch Wspolne[] = {
    {Op::Rename, "?BRW13::TotalWorking", "?BRW7::TotalWorking"},
    {Op::Rename, "?Option71:Radio1", "?Option195:Radio1"},
    {Op::Rename, "?Option71:Radio2", "?Option195:Radio2"},
    {Op::Rename, "?Prompt160:2a", "?Prompt160"},
    {Op::Rename, "?Prompt160:2b", "?Prompt160:2"},
    {Op::Rename, "?Prompt217b", "?Prompt217c"},
    {Op::Rename, "?Prompt258", "?Prompt258:6b"},
    {Op::Rename, "?Prompt64:11", "?Prompt64:9b"},
    {Op::Text, "?MiesiacPrompt", "Kwartał:"},  // the period field holds the quarter
    {Op::Picture, "?PON:Miesiac", "@n01"},
    {Op::MoveAfter, "?String101", "?VAT7:Liczba_6"},
    {Op::MoveAfter, "?String100", "?String101"},
    {Op::MoveAfter, "?VAT7:Tekst_160", "?String100"},
    {Op::MoveAfter, "?VAT7:Tekst_9", "?VAT7:Tekst_160"},
    {Op::MoveAfter, "?Prompt120", "?Prompt64:8"},
    {Op::MoveAfter, "?Prompt121", "?Prompt120"},
    {Op::MoveAfter, "?Prompt218d", "?Prompt218c"},
    {Op::MoveAfter, "?Platnosc:Change", "?BrowseQueue"},
    {Op::MoveAfter, "?Platnosc:Delete", "?Platnosc:Change"},
    {Op::MoveAfter, "?btnWZDDelete", "?btnWZDPodgladPlat"},
    {Op::MoveAfter, "?PromptPodsumowanie", "?btnWZDDelete"},
    {Op::MoveAfter, "?bqWierzyciel", "?PromptPodsumowanie"},
    {Op::MoveAfter, "?bqWierzycielSumy", "?bqWierzyciel"},
};

// The window of version 14 besides: the print and mail buttons named as the ribbon names them, with
// the mail's arrow and the header's tool-tips as every quarterly window has them, the posting
// exclusion's tip; the third page named "?Tab3", the pin right after the receipt button, the person's
// names after the birth-date caption, box 57 before its prompt.
constexpr LayoutPatch OknoK14[] = {
    {Op::Text, "?PrintButton", "Wydruk"},
    {Op::Text, "?MailButton", "Wysłanie wydruku pocztą"},
    {Op::Rename, "?TAB3", "?Tab3"},
    {Op::MoveAfter, "?Pinezka", "?PobierzUPO"},
    {Op::MoveAfter, "?VAT7:Tekst_157", "?String30"},
    {Op::MoveAfter, "?VAT7:Tekst_158", "?VAT7:Tekst_157"},
    {Op::MoveAfter, "?VAT7:Liczba_98", "?Prompt78"},
};
constexpr auto Okno = polacz(Wspolne, PodpowiedziNaglowka, PodpowiedzNieKsiegowania, OknoK14);

// The pre-posting list shows its amount columns under "Kwota DT"/"Kwota CT", zero amounts included;
// the amounts and the description take the row colours (the stripes) as the account columns do.
// Decision: the colour mark ("*") of these three columns stays, as the window's own opening sets
// them; a format without it would leave the amounts unstriped beside striped accounts.
constexpr ListFormat Formaty[] = {
    {"?List",
     "60L|M*~Konto debet~L(2)@s30@60L|M*~Konto credit~L(2)@s30@[60R(2)|M~Kwota DT~@n-21.2@*](59)|M~Kwota debet~R(2)"
     "[60R(2)|M~Kwota CT~@n-21.2@*](59)|M~Kwota credit~R(2)[160L(2)@s40@*](145)|M~Opis~L(2)"},
};

// Version 14's VAT-ZD positions in its own column widths, every header centred, the taxpayer's and
// the rates' columns under the groups of the window it is built on.
constexpr ListFormat PozycjeZDK14[] = {
    {"?bqWierzyciel",
     "10R(2)I@n-14@*20R(2)|M~Lp.~L@n-7@*[60R(2)|M~Akronim~C@s20@*60R(2)|M~Miasto~C@s30@*]|M~Podatnik~"
     "50R(2)|M~NIP~C@s13@*60R(2)|M~Nr faktury~C@s50@*60R(2)|M~Data wystawienia~C@D17B@*60R(2)|M~Termin~C@D17B@*"
     "60R(2)|M~Korekta podst. opodatk.~C@n-21.2@*60R(2)|M~Korekta VAT~C@n-21.2@*"
     "[60R(2)|M~Netto 23%~C@n-21.2@/*60R(2)|M~VAT 23%~C@n-21.2@/*]"
     "[60R(2)|M~Netto 8%~C@n-21.2@/*60R(2)|M~VAT 8%~C@n-21.2@/*]"
     "[60R(2)|M~Netto 7%~C@n-21.2@/*60R(2)|M~VAT 7%~C@n-21.2@/*]"
     "[60R(2)|M~Netto 5%~C@n-21.2@/*60R(2)|M~VAT 5%~C@n-21.2@/*]"
     "60R(2)|M~Netto 0%~C@n-21.2@/*60R(2)|M~Netto ZW~C@n-21.2@/*60R(2)|M~Netto NP~C@n-21.2@/*"},
};
constexpr auto FormatyK14 = polacz(PozycjeZDK14, Formaty);

// The quarterly dispatch, against the monthly one, as every quarterly window has it: the help
// opens with "1", "0"; of the rounding boxes only 116 recalculates on a new selection (the payments
// list's keys are each version's, forms/okna/klawisze).
using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch WspolneDyspozycji[] = {
    {DOp::Replace, {"?HelpButton", Akceptacja, false, obsluga::pomocJedenZero}},
    {DOp::Drop, {"?VAT7:Liczba_122", NowyWybor}},
    {DOp::Drop, {"?VAT7:Liczba_29", NowyWybor}},
    {DOp::Drop, {"?VAT7:Liczba_118", NowyWybor}},
    {DOp::Drop, {"?VAT7:Liczba_93", NowyWybor}},
};

// Version 14's own rows: box 153 sets the availability, box 152 also recalculates first; box 96
// only recalculates; boxes 97, 151 and 140 recalculate and check the refund split (a wrong split
// selects the chosen term's box and ends the event); box 195 has no handler. The journal keeps the
// monthly row (the posting-tab step), so that a journal chosen opens "Księguj" at once rather than
// at the next refresh; the refund-term radios raise their option's event, never one of their own.
using obsluga::przeliczISprawdzPodzial;
constexpr DispatchPatch DyspozycjaK14[] = {
    {DOp::Add, {"?VAT7:Liczba_153", Akceptacja, false, obsluga::dostepnosc}},
    {DOp::Replace, {"?VAT7:Liczba_96", Akceptacja, true, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_97", Akceptacja, true, przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_151", Akceptacja, true, przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_140", Akceptacja, true, przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_97", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_151", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_140", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_152", Akceptacja, true, obsluga::przeliczIDostepnosc}},
    {DOp::Drop, {"?VAT7:Liczba_195", Akceptacja}},
};
constexpr auto Dyspozycja = polacz(WspolneDyspozycji, DyspozycjaK14);

// The ribbon names the print and mail buttons as the tool bar does.
constexpr RibbonItem WstegaK14[] = {
    {"?PrintButton", "Wydruk", "~R_Drukuj.ico", "POPCLS2", 4, 0, 2},
    {"?MailButton", "Wysłanie wydruku pocztą", "~R_Wyslij.ico", "POPCLS4", 4, 0, 4},
};

}  // namespace

// The quarterly windows register the graph before the analysis, the settlements' popup right after
// the buttons and the pin after the three lists.
using O = WindowObject;
constexpr WindowObject ObiektyKwartalne[] = {O::Print,    O::Graph,    O::Analysis,    O::SettlementPopup,
                                             O::Settlements, O::ZdPositions, O::ZdTotals, O::Pin,
                                             O::Attachments, O::SplitBar, O::AttachmentPopup};

// The quarterly forms also open the VAT-ZD documents' rate rows, right after the documents.
const WindowData K14Window{.base = &G20Window,
                           .layout = Okno,
                           .dispatchPatches = Dyspozycja,
                           .listFormats = FormatyK14,
                           .ribbon = WstegaK14,
                           .objects = ObiektyKwartalne,
                           .boxLabels = EtykietyPodatnika,  // the taxpayer's boxes with their captions
                           .tables = TabeleZPozycjamiDokumentowZD};

namespace quarterly {
const std::span<const LayoutPatch> commonLayout = Wspolne;
const std::span<const LayoutPatch> layout = Okno;
const std::span<const DispatchPatch> commonDispatch = WspolneDyspozycji;
const std::span<const DispatchPatch> dispatch = Dyspozycja;
const std::span<const ListFormat> listFormats = Formaty;
const std::span<const RibbonItem> ribbon = WstegaK14;
const std::span<const WindowObject> objects = ObiektyKwartalne;
}  // namespace quarterly

}  // namespace vat7k
