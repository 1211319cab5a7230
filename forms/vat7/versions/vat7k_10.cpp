// VAT-7K (10) (vat7k_10.h) registered, its window and its export. The window is VAT-7K (11)'s with
// the change of generation G16 that VAT-7 (16) makes to VAT-7 (17)'s, the quarterly names of the
// prompts of boxes 48 and 64, the boxes of section C in their own order and some amount boxes
// narrower (the activity flags take their captions with G16's change).
#include "forms/vat7/versions/vat7k_10.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/window_16.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/erp/attachments.h"
#include "host/rt/exports.h"

namespace vat7k {
namespace {

using namespace vat7;

static_assert(engineSupports(V10), "VAT-7K (10) uses a variant the engine does not carry out");

using Op = LayoutPatch::Op;
constexpr LayoutPatch WlasneK10[] = {
    // The general tab and the two box pages captioned with a leading blank, as the form writes them
    // (VAT-7K (9) alike). VAT-7K (9)'s window is also described with "&Ogólne", but its check of
    // required entries walks the tabs " &Ogólne", " Strona &1" and " Strona &2": the window keeps
    // the captions that check names.
    {Op::Text, "?OgolneTab", " &Ogólne"},
    {Op::Text, "?Tab1", " Strona &1"},
    {Op::Text, "?Tab2", " Strona &2"},
    {Op::MoveAfter, "?Prompt92:26", "?Prompt92:25"},
    {Op::MoveAfter, "?VAT7:Liczba_70", "?VAT7:Liczba_146"},
    {Op::Rename, "?Prompt111", "?Prompt219"},
    {Op::Rename, "?Prompt111a", "?Prompt219a"},
    {Op::Rename, "?Option70:Radio1", "?Option194:Radio1"},
    {Op::Rename, "?Option70:Radio2", "?Option194:Radio2"},
    // Each VAT-ZD side headed with its own party's data.
    {Op::Text, "?VatZDTabPrompt1a", ZdNaglowekDanychWierzyciela},
    {Op::Text, "?VatZDTabPrompt2a", ZdNaglowekDanychDluznika},
    // The narrower amount columns of the export, the refund terms and the typed boxes.
    {Op::Picture, "?VAT7:Liczba_144", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_191", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_145", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_98", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_147", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_140", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_116", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_122", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_129", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_29", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_93", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_118", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_96", "@n-15.2"},
};

// Against VAT-7K (11)'s dispatch: the typed boxes 41, 50, 51 and 38 recalculate also on a new
// selection, box 53 only recalculates; box 54 has no handler, nor the first radio of box 66; box
// 66 sets the availability on its accepted value alone; the journal has no handler; a double click
// on the payments opens the chosen one.
using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch DyspozycjaK10[] = {
    {DOp::Add, {"?VAT7:Liczba_29", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_93", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_118", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_129", NowyWybor, false, obsluga::przelicz}},
    {DOp::Replace, {"?VAT7:Liczba_96", Akceptacja, true, obsluga::przelicz}},
    {DOp::Drop, {"?VAT7:Liczba_97", Akceptacja}},
    {DOp::Drop, {"?VAT7:Liczba_97", NowyWybor}},
    {DOp::Drop, {"?VAT7:Liczba_134", zdarzenie::Kazde}},
    {DOp::Add, {"?VAT7:Liczba_134", Akceptacja, false, obsluga::dostepnosc}},
    {DOp::Drop, {"?Option69:Radio1", Akceptacja}},
    {DOp::Drop, {"?PON:Dziennik", Akceptacja}},
};

// The VAT-ZD positions in columns of their own widths: the taxpayer's two columns under "Podatnik",
// each rate's net and VAT, and the three zero-rate nets, in a group of their own; the totals
// grouped the same way, the rounded and unrounded net and VAT in pairs (VAT-7K (9) alike).
constexpr ListFormat FormatyK10[] = {
    {"?bqWierzyciel",
     "10R(2)I@n-14@*20R(2)|M~Lp.~L@n-7@*[60R(2)|M~Akronim~C@s20@*60R(2)|M~Miasto~C@s30@*]|M~Podatnik~"
     "50R(2)|M~NIP~C@s13@*60R(2)|M~Nr faktury~C@s50@*60R(2)|M~Data wystawienia~C@D17B@*60R(2)|M~Termin~C@D17B@*"
     "60R(2)|M~Korekta podst. opodatk.~C@n-21.2@*60R(2)|M~Korekta VAT~C@n-21.2@*"
     "[60R(2)|M~Netto 23%~C@n-21.2@/*60R(2)|M~VAT 23%~C@n-21.2@/*]"
     "[60R(2)|M~Netto 8%~C@n-21.2@/*60R(2)|M~VAT 8%~C@n-21.2@/*]"
     "[60R(2)|M~Netto 7%~C@n-21.2@/*60R(2)|M~VAT 7%~C@n-21.2@/*]"
     "[60R(2)|M~Netto 5%~C@n-21.2@/*60R(2)|M~VAT 5%~C@n-21.2@/*]"
     "[60R(2)|M~Netto 0%~C@n-21.2@/*60R(2)|M~Netto ZW~C@n-21.2@/*60R(2)|M~Netto NP~C@n-21.2@/*]"},
    {"?bqWierzycielSumy",
     "[77R(2)|M~Korekta podst. opodat. (zaokrąglone)~C@n-21.2@/*84R(2)|M~(niezaokrąglone)~C@n-21.2@/*]"
     "[60R(2)|M~Korekta VAT (zaokrąglone)~C@n-21.2@/*84R(2)|M~(niezaokrąglone)~C@n-21.2@/*]"
     "[60R(2)|M~Netto 23%~C@n-21.2@/*60R(2)|M~VAT 23%~C@n-21.2@/*][60R(2)|M~Netto 8%~C@n-21.2@/*60R(2)|M~VAT 8%~C@n-21.2@/*]"
     "[60R(2)|M~Netto 7%~C@n-21.2@/*60R(2)|M~VAT 7%~C@n-21.2@/*][60R(2)|M~Netto 5%~C@n-21.2@/*60R(2)|M~VAT 5%~C@n-21.2@/*]"
     "[60R(2)|M~Netto 0%~C@n-21.2@/*60R(2)|M~Netto ZW~C@n-21.2@/*60R(2)|M~Netto NP~C@n-21.2@/*]"},
};

// The row texts the window prints beside the taxpayer's and the signing person's boxes: the head
// (the tax number, the quarter and year, the office), the name or the person's names and the
// signature's boxes, each after its number on the form.
constexpr auto EtykietyK10 = polacz(EtykietyNaglowkaKwartalnego, EtykietyPodatnika, EtykietyOswiadczenia);

// From VAT-7K (10) down the attached files show their description again, as VAT-7 (17)'s window.
const ListFormat ZalacznikiG16[] = {{"?ImageBrowseQueue", host::erp::FormatListyZalacznikow}};
const WindowData KwartalnyG16{
    .base = &K11Window, .layout = ZamianaG16, .dispatchPatches = DyspozycjaG16, .listFormats = ZalacznikiG16};

}  // namespace

// The refund terms open with a surplus (as on every window of the refund without a VAT account);
// the window objects are registered in the quarterly order; the pre-posting header orders the list.
const WindowData K10Window{
    .base = &KwartalnyG16,
    .layout = WlasneK10,
    .dispatchPatches = DyspozycjaK10,
    .listFormats = FormatyK10,
    .availability = obsluga::terminyZwrotuZNadwyzka,
    .objects = quarterly::objects,
    .prePostingSort = PrePostingSort::Bound,
    .boxLabels = EtykietyK10,
    // The VAT-ZD positions' rate lines are opened with the form's tables too (VAT-7K (9) as well).
    .tables = TabeleZPozycjamiDokumentowZD,
};

const vat7::FormVersion v10 = [] {
    vat7::FormVersion v = V10;
    v.window = &K10Window;
    return v;
}();

namespace {
const bool registeredK10 = vat7::registerVersion(v10);
}  // namespace

}  // namespace vat7k

Short VAT_7K_10(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v10, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_10, "rok", "kwartal")
