// The VAT-7 (12) window: the VAT-7 (13) window with the change of generation G12 (window_12.h),
// shared with VAT-7K (6): the VAT-ZD attachment's controls and the request of art. 89 ust. 4 go,
// with their dispatch rows, so that the tool bar ends with the result posting, help and the
// receipt download; section B gains two captions and the totals of the tax due open page 2.
#include "forms/vat7/versions/window_12.h"

#include "forms/vat7/versions/vat7_12.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/annex_prompts.h"

namespace vat7 {
namespace {

// Two blank captions of section B that the windows of generation G12 add (they take control
// numbers): before the taxpayer kind and after the country.
host::ui::ControlDef podpisRodzajuG12() { return host::ui::string("?String12", ""); }
host::ui::ControlDef podpisAdresuG12() { return host::ui::string("?String18", ""); }

using Op = LayoutPatch::Op;
constexpr LayoutPatch Zmiany12[] = {
    {Op::InsertAfter, "?Prompt4", {}, podpisRodzajuG12},
    {Op::InsertAfter, "?VAT7:Tekst_15", {}, podpisAdresuG12},
    // No VAT-ZD attachment: neither its tab nor the register corrections made from it.
    {Op::Drop, "?VatButton"},
    {Op::Drop, "?VatZDTab"},
    {Op::Drop, "?VAT7:Liczba_195"},
    {Op::Drop, "?Group196"},
    // No request of art. 89 ust. 4.
    {Op::Drop, "?VAT7:Liczba_194"},
    {Op::Text, "?VAT7:Liczba_121", "70. Wniosek o zwrot podatku"},
    {Op::Text, "?VAT7:Liczba_134", "71. Wniosek o przyspieszenie terminu zwrotu podatku"},
};

// The rows of the controls that went.
using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch Dyspozycja12[] = {
    {DOp::Drop, {"?VatButton", Akceptacja}},
    {DOp::Drop, {"?VAT7:Liczba_194", Akceptacja}},
    {DOp::Drop, {"?VAT7:Liczba_195", Akceptacja}},
    {DOp::Drop, {"?dZDNaDzien_Kor", Akceptacja | NowyWybor}},
    {DOp::Drop, {"?RejestrWierz", Akceptacja}},
    {DOp::Drop, {"?ListZDTypKor", Akceptacja}},
    {DOp::Drop, {"?dZDNaDzien", Akceptacja | NowyWybor}},
    {DOp::Drop, {"?CurrentTabZD", NowyWybor}},
    {DOp::Drop, {"?sZDStatus", Akceptacja}},
    {DOp::Drop, {"?btnWZDKorNaDzien", Akceptacja}},
    {DOp::Drop, {"?btnWZDGenerujKorVat", Akceptacja}},
    {DOp::Drop, {"?bWZDSuma", Akceptacja}},
    {DOp::Drop, {"?btnWZDNaDzien", Akceptacja}},
    {DOp::Drop, {"?btnPrzelczVATZD", Akceptacja}},
    {DOp::Drop, {"?btnWZDPodgladDok", Akceptacja}},
    {DOp::Drop, {"?btnWZDDodajPlatnosc", Akceptacja}},
    {DOp::Drop, {"?btnWZDPodgladPlat", Akceptacja}},
    {DOp::Drop, {"?btnWZDDelete", Akceptacja}},
    {DOp::Drop, {"?bqWierzyciel", zdarzenie::Klawisz}},
    {DOp::Drop, {"?bqWierzycielSumy", zdarzenie::Klawisz}},
};

// The totals of the tax due (boxes 146 and 70 with their prompts) open the second page, in the
// order the VAT-7 (13) window holds them.
constexpr LayoutPatch Strona2V12[] = {
    {Op::MoveBefore, "?Prompt159", "?Prompt70:2"},        {Op::MoveBefore, "?Prompt92:26", "?Prompt70:2"},
    {Op::MoveBefore, "?Prompt92:25", "?Prompt70:2"},      {Op::MoveBefore, "?VAT7:Liczba_70", "?Prompt70:2"},
    {Op::MoveBefore, "?VAT7:Liczba_146", "?Prompt70:2"},
};
constexpr auto Okno12 = polacz(Zmiany12, Strona2V12);

}  // namespace

const std::span<const LayoutPatch> ZamianaG12 = Zmiany12;
const std::span<const DispatchPatch> DyspozycjaG12 = Dyspozycja12;

// The forms before VAT-7 (13) have no VAT-ZD documents: their table is not opened.
const WindowData G12Window{
    .base = &G13Window, .layout = Okno12, .dispatchPatches = Dyspozycja12, .tables = TabeleBezDokumentowZD};

namespace {

// VAT-7 (12) gives the resizer these controls, by code, and of the others only the attachments
// pane's (neither the save buttons nor the annexes' texts).
const Kotwica Kotwice12[] = {
    {32, {"?CurrentTab"}},
    {64, {"?BrowseQueue", "?List"}},
    {4, {"?PopupButton", "?PopupCheck", "?Platnosc:Change", "?Platnosc:Delete", "?BRW13::TotalWorking", "?Insert",
         "?Change", "?Delete", "?ReadOnlyMode", "?Pinezka"}},
    {1, {"?IdKsiegowePrompt", "?DZKIdentyfikator"}},
    {2, {"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton", "?Przeslona:2"}},
};

// VAT-7D (1)'s list too: the tab arrows it places before the read-only switch are on none of the others.
const Kotwica KotwiceKwartalne[] = {
    {4, {"?Pinezka"}},
    {32, {"?CurrentTab"}},
    {64, {"?BrowseQueue"}},
    {4, {"?Platnosc:Change", "?Platnosc:Delete", "?PopupButton", "?PopupCheck"}},
    {1, {"?IdKsiegowePrompt", "?DZKIdentyfikator"}},
    {64, {"?List"}},
    {2, {"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton"}},
    {4, {"?BRW7::TotalWorking", "?Insert", "?Change", "?Delete"}},
    {2, {"?ButtonTabUp", "?ButtonTabDown"}},
    {4, {"?ReadOnlyMode"}},
    {2, {"?Przeslona:2"}},
};

}  // namespace

const std::span<const Kotwica> KotwiceKwartalneG12 = KotwiceKwartalne;

// VAT-7 (12)'s own: its annexes' pages name their rows (VAT-7 (11), on the G12 window, keeps its
// own), and so do the taxpayer's and the signing person's boxes.
constexpr auto Etykiety12 = polacz(EtykietyPodatnika, EtykietyPodpisu12);
const WindowData V12Window{.base = &G12Window,
                           .layout = PodpisyZakladekZalacznikow,
                           .boxLabels = Etykiety12,
                           .anchors = Kotwice12,
                           .anchorsAlone = true};

}  // namespace vat7
