// The typing limits of the refund entries. The recalculation caps the parts of the refund and
// leaves what each may still take (`FormData::Zwrot`); the window turns that into the ranges of
// their entries, so a typed amount above the limit or below 0 is refused as it is typed rather
// than taken and cut later. Box 57 itself has no range: the recalculation cuts it to the surplus.
// A part typed above what the parts before it leave is therefore refused; one overtaken later by
// an earlier part is cut by the recalculation, so the split check only finds parts that fall short.
#include <algorithm>
#include <string>
#include <utility>

#include "forms/vat7/window/form.h"

namespace vat7 {
namespace {

// The largest amount a DECIMAL(15,2) holds: the bound of an amount with no upper limit of its own.
const Decimal NajwiekszaKwota = Decimal::of("9999999999999.99");

}  // namespace

void Vat7Form::UstawLimityZwrotu() {
    if (refundTypingLimits(v.policies.refund) == RefundTypingLimits::None) return;
    // A declaration loaded and not recalculated yet has no limits of its own: only not below 0.
    auto gorny = [&](const Decimal& limit) { return d.Zwrot.limityPoliczone ? std::max(limit, Decimal(0)) : NajwiekszaKwota; };
    // Each refund part by its item; a generation holds only some of them, in the order they are capped.
    const std::pair<Short, const Decimal*> limity[] = {
        {147, &d.Zwrot.limit60}, {140, &d.Zwrot.limit61}, {150, &d.Zwrot.limit59}, {151, &d.Zwrot.limit58}};
    for (Short pole : d.generation().refundCaps) {
        for (const auto& [czesc, limit] : limity)
            if (czesc == pole) w.setRange("?VAT7:Liczba_" + std::to_string(pole), Decimal(0), gorny(*limit));
    }
    // The overpayment offset of the forms with advances: up to the overpayment (box 58 of VAT-7D).
    if (v.features.advances) w.setRange("?VAT7:Liczba_175", Decimal(0), gorny(d.Limit175));
    // The annex amounts, where the window has their tabs.
    for (const char* kwota : {"?VatZZ:WnioskowanaKwotaZw", "?VatZT:KwotaZwrotu25dni", "?NadZP:KwotaNadplat"})
        w.setRange(kwota, Decimal(0), NajwiekszaKwota);
}

bool Vat7Form::czekajNaZdarzenie() {
    // Between two events the ranges follow the last recalculation, whichever step ran it.
    UstawLimityZwrotu();
    return w.next();
}

}  // namespace vat7
