// VAT-7K (3) (vat7k_3.h) registered for the dispatcher, its window and its export.
#include "forms/vat7/versions/vat7k_3.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/window_10.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7k {

static_assert(vat7::engineSupports(V3), "VAT-7K (3) uses a variant the engine does not carry out");

namespace {
using DOp = vat7::DispatchPatch::Op;
using vat7::zdarzenie::Akceptacja;
// The three refund terms are recalculated and their split checked in the accept-all pass too, so a
// split that falls short of box 98 stops the save.
constexpr vat7::DispatchPatch DyspozycjaK3[] = {
    {DOp::Replace, {"?VAT7:Liczba_150", Akceptacja, false, vat7::obsluga::przeliczISprawdzPodzial}},
    {DOp::Replace, {"?VAT7:Liczba_147", Akceptacja, false, vat7::obsluga::przeliczISprawdzPodzial}},
    {DOp::Replace, {"?VAT7:Liczba_140", Akceptacja, false, vat7::obsluga::przeliczISprawdzPodzial}},
};
// The taxpayer block in this window's own order (the numbers the hooks get): the kind's heading
// first, the address after the kind, then the person's prompts, not VAT-7 (10)'s order.
using LOp = vat7::LayoutPatch::Op;
constexpr vat7::LayoutPatch PodatnikK3[] = {
    {LOp::MoveBefore, "?String12", "?VAT7:Liczba_6"}, {LOp::MoveAfter, "?Prompt120", "?VAT7:Tekst_15"},
    {LOp::MoveAfter, "?Prompt121", "?Prompt120"},     {LOp::MoveAfter, "?Prompt92:25", "?Prompt121"},
    {LOp::MoveAfter, "?Prompt92:26", "?Prompt92:25"},
};
// The window is the VAT-7 (9) window's twin: its general tab and its two pages keep that window's
// captions, without the blanks that VAT-7K (5)'s have.
constexpr vat7::LayoutPatch ZakladkaK3[] = {
    {LOp::Text, "?OgolneTab", "&Ogólne"}, {LOp::Text, "?Tab1", "Strona &1"}, {LOp::Text, "?Tab2", "Strona &2"}};
constexpr auto ZmianyK3 = vat7::polacz(vat7::ZmianyG10, PodatnikK3, ZakladkaK3);
// The buttons with the analysis before the graph, then the settlements' popup, its list and the pin
// (the attachment pane's objects after them).
using O = vat7::WindowObject;
constexpr vat7::WindowObject ObiektyK3[] = {O::Print, O::Analysis,    O::Graph,    O::SettlementPopup, O::Settlements,
                                            O::Pin,   O::Attachments, O::SplitBar, O::AttachmentPopup};
}  // namespace

// The head, the taxpayer's and the signing person's boxes carry VAT-7K (5)'s row texts.
const vat7::WindowData K3Window{.base = &K5Window,
                                .layout = ZmianyK3,
                                .dispatchPatches = DyspozycjaK3,
                                .objects = ObiektyK3,
                                .boxLabels = EtykietyK5};

const vat7::FormVersion v3 = V3;

namespace {
const bool registeredK3 = vat7::registerVersion(v3);
}  // namespace

}  // namespace vat7k

Short VAT_7K_3(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v3, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_3, "rok", "kwartal")
