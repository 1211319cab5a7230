// VAT-7K (11) (vat7k_11.h) registered, its window (VAT-7 (17)'s with the quarterly names) and its
// export.
#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/versions/vat7k_11.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/erp/attachments.h"
#include "host/rt/exports.h"

namespace vat7 {
extern const WindowData G17Window;  // window_17.cpp
}  // namespace vat7

namespace vat7k {
namespace {

using namespace vat7;

static_assert(engineSupports(V11), "VAT-7K (11) uses a variant the engine does not carry out");

// The refund reasons as this window lists them: the fourth with a stray quote (what is stored is
// the annex's own text).
host::ui::ControlDef powodZwrotuK11() {
    return host::ui::dropList("?VatZZ:sPowodZwrotu",
                              {std::string(PowodyZwrotu[0]), std::string(PowodyZwrotu[1]), std::string(PowodyZwrotu[2]),
                               "4. w innych przypadkach niż wymienione w pkt. 1 - 3, jeżeli wniosek 'o zwrot składany jest "
                               "zgodnie z przepisami o podatku od towarów i usług, wraz z deklaracją podatkową, a kwota "
                               "wnioskowanego zwrotu stanowi kwotę podatku naliczonego lub kwotę różnicy podatku, "
                               "wynikającą z tej deklaracji"});
}

// The VAT-7 (17) window with the quarterly changes, the pin after the receipt button and the person's
// names and birth date after its caption; the annexes' pages with their headings and numbered rows
// (VAT-7K (10) to (8) alike).
using Op = LayoutPatch::Op;
constexpr LayoutPatch OknoK11[] = {
    {Op::MoveAfter, "?Pinezka", "?PobierzUPO"},
    {Op::MoveAfter, "?VAT7:Tekst_157", "?String31"},
    {Op::MoveAfter, "?VAT7:Tekst_158", "?VAT7:Tekst_157"},
    {Op::MoveAfter, "?VAT7:Tekst_159", "?VAT7:Tekst_158"},
    {Op::Drop, "?VatZZ:sPowodZwrotu"},
    {Op::InsertAfter, "?VatZZTabPrompt2", {}, powodZwrotuK11},
};

// Against VAT-7 (17)'s dispatch: a typed box 55 moves the refund as box 57 does; box 56 checks the
// split; box 54 has no handler; box 67 and the first radio of box 66 set the availability; box 68
// answers with the count of VAT-ZD attachments.
using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch DyspozycjaK11[] = {
    {DOp::Replace, {"?VAT7:Liczba_96", Akceptacja, false, obsluga::zwrot<obsluga::przelicz>}},
    {DOp::Drop, {"?VAT7:Liczba_94", Akceptacja}},
    {DOp::Add, {"?VAT7:Liczba_97", Akceptacja, false, obsluga::przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_97", NowyWybor, false, obsluga::przelicz}},
    {DOp::Drop, {"?VAT7:Liczba_134", Akceptacja}},
    {DOp::Add, {"?VAT7:Liczba_134", zdarzenie::Kazde, false, obsluga::dostepnosc}},
    {DOp::Add, {"?Option69:Radio1", Akceptacja, false, obsluga::dostepnosc}},
    {DOp::Replace, {"?VAT7:Liczba_195", Akceptacja, true, obsluga::zawiadomienieZD}},
};

// The availability of VAT-7 (17)'s window: the refund terms open with a surplus.
void dostepnoscK11(Vat7Form& f) { G17Window.availability(f); }

// The attached files without the description column that VAT-7 (17)'s window shows.
const ListFormat ZalacznikiK11[] = {{"?ImageBrowseQueue", host::erp::FormatListyZalacznikowBezOpisu}};
const WindowData KwartalnyG17{.base = &G17Window,
                              .layout = quarterly::commonLayout,
                              .dispatchPatches = quarterly::commonDispatch,
                              .listFormats = ZalacznikiK11};
}  // namespace

const WindowData K11Window{
    .base = &KwartalnyG17,
    .layout = OknoK11,  // the annexes' prompts come with VAT-7 (17)'s window
    .dispatchPatches = DyspozycjaK11,
    .listFormats = quarterly::listFormats,
    .ribbon = quarterly::ribbon,
    .availability = dostepnoscK11,
    .boxLabels = EtykietyPodatnika,  // the taxpayer's boxes with their captions
    .tables = TabeleZPozycjamiDokumentowZD,  // as the other quarterly forms: with the VAT-ZD rate rows
};

const vat7::FormVersion v11 = [] {
    vat7::FormVersion v = V11;
    v.window = &K11Window;
    return v;
}();

namespace {
const bool registeredK11 = vat7::registerVersion(v11);
}  // namespace

}  // namespace vat7k

Short VAT_7K_11(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v11, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_11, "rok", "kwartal")
