// VAT-7K (6): the quarterly return of form version 6 (PON_Wersja 6), on generation G12 like
// VAT-7 (12), whose box 20 (item 58) takes under the switch FlagaVat2 the not-subject sales of
// key (0, 2, 0) alone, where the monthly twin adds the exempt corrections of key (115, 2, 0).
// Written as VAT-7K (7) plus its changes: its identity and lists, no VAT-ZD attachment, the
// previous year's ratio applied as it stands, the status list without VAT-ZD correction
// documents, the posting with the flags 0, 0, 0, no print variables and the refund requests and
// the signing person's boxes captioned one below their ordinals. Its window is VAT-7K (7)'s with
// the change of generation G12 that VAT-7 (12) makes to VAT-7 (13)'s.
#include "forms/vat7/gen/g12.h"
#include "forms/vat7/gen/patch.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_12.h"
#include "forms/vat7/versions/vat7k_7.h"
#include "forms/vat7/versions/window_12.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7k {
namespace {

using namespace vat7;

constexpr Key SprzedazNiepodlegajacaK6[] = {{0, 2, 0}};
constexpr auto PolaK6 = [] {
    Table<BoxRule, G12.boxes.size()> t;
    for (BoxRule r : G12.boxes) {
        if (r.item == 58) r.keysFlagaVat2 = SprzedazNiepodlegajacaK6;
        t.push(r);
    }
    return t;
}();
constexpr Generation G12K6 = [] {
    Generation g = G12;
    g.boxes = PolaK6.span();
    return g;
}();

constexpr FormVersion V6 = [] {
    FormVersion v = V7;
    v.id.exportName = v.id.procedureName = "VAT_7K_6";
    v.id.title = "Deklaracja VAT-7K (6)";
    v.id.procedureId = 8660;
    v.id.ponWersja = v.id.shownVersion = 6;
    v.id.transactions = {"VAT_7K_6_1", "VAT_7K_6_2", {}};
    v.id.listPayments = 83;
    v.id.listPrePostings = 59;
    v.id.listZdSums = 0;
    v.id.listZdPositions = 0;
    v.id.vatZdVersion = 0;
    v.generation = &G12K6;
    v.captions = Captions12;
    v.policies.ratio = RatioRule::PreviousYearIndicatorAsIs;
    v.policies.statusList = StatusList::TnoZD;
    v.features.vatZd = VatZdMode::None;
    v.features.drill = false;
    v.features.ksiegujDeklFlags = {0, 0, 0};
    v.kindData.printVariables = false;
    return v;
}();
static_assert(engineSupports(V6), "VAT-7K (6) uses a variant the engine does not carry out");

// The totals of the tax due (boxes 146 and 70 with their prompts) open the second page, in the
// order the VAT-7K (7) window holds them.
using Op = LayoutPatch::Op;
constexpr LayoutPatch Strona2K6[] = {
    {Op::MoveBefore, "?Prompt159", "?Prompt70:2"},        {Op::MoveBefore, "?Prompt92:25", "?Prompt70:2"},
    {Op::MoveBefore, "?Prompt92:26", "?Prompt70:2"},      {Op::MoveBefore, "?VAT7:Liczba_146", "?Prompt70:2"},
    {Op::MoveBefore, "?VAT7:Liczba_70", "?Prompt70:2"},
};
const WindowData K7WindowG12{.base = &K7Window, .layout = ZamianaG12, .dispatchPatches = DyspozycjaG12};
const WindowData K6Window{.base = &K7WindowG12, .layout = Strona2K6};

}  // namespace

const vat7::FormVersion v6 = [] {
    vat7::FormVersion v = V6;
    v.window = &K6Window;
    return v;
}();

namespace {
const bool registeredK6 = vat7::registerVersion(v6);
}  // namespace

}  // namespace vat7k

Short VAT_7K_6(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v6, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_6, "rok", "kwartal")
