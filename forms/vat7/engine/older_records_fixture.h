#pragma once
// Test records for the engine's variants of the older forms: a landed record (VAT-7 (12)) moved
// onto generation G9 and given the policies under test, so that each variant runs through the
// engine before a record of the family uses it.
#include <vector>

#include "forms/vat7/engine/vat7_fixture.h"
#include "forms/vat7/gen/g9.h"
#include "forms/vat7/versions/vat7_12.h"

namespace vat7::test {

// G9 with the older forms' policies: truncation or whole units, the previous year's ratio with
// fixed limits, the monthly-only predecessor, no cash-register refund, the refund split of G9 and
// one refund line of box 98 due 60 days after the base term.
constexpr FormVersion rekordNaG9(RoundingPolicy zaokraglanie = RoundingPolicy::W) {
    FormVersion v = V12;
    v.generation = &G9;
    v.policies.rounding = zaokraglanie;
    v.policies.boxes25and26 = OutsideWholeMode::KeepCents;
    v.policies.ratio = RatioRule::PreviousYear;
    v.policies.predecessor = PredecessorRule::MonthlyOnly;
    v.policies.surplus = SurplusRule::NoCash;
    v.policies.refund = RefundRule::R9;
    v.policies.backToBuffer = BackToBuffer::DeleteOnly;
    v.policies.activityFlags = ActivityFlags::FiveHiddenFirst;  // G9 stores five digits
    v.features.receipt = ReceiptMode::Reread;                   // and no receipt group
    v.features.zzZt = ZzZtMode::ReadOnly;
    v.refundTerms = RefundOf98In60Days;
    return v;
}

// G9 whose refund is split into the 180-day part alone (the layout of the oldest forms with
// payments), with the key of kind 140 in item 142 kept in cents whatever the rounding.
inline const Generation& g9Z140() {
    static constexpr Key Klucz140[] = {{140, 0, 0}};
    static constexpr Short Czesci140[] = {140};
    static const std::vector<BoxRule> pola = [] {
        std::vector<BoxRule> b(G9.boxes.begin(), G9.boxes.end());
        b.push_back({142, Part::Vat, Klucz140, Rounding::None});
        return b;
    }();
    static const Generation g = [] {
        Generation x = G9;
        x.boxes = pola;
        x.refundCaps = Czesci140;
        return x;
    }();
    return g;
}

inline FormVersion rekordNaG9Z140(RoundingPolicy zaokraglanie = RoundingPolicy::T) {
    FormVersion v = rekordNaG9(zaokraglanie);
    v.generation = &g9Z140();
    v.policies.predecessor = PredecessorRule::V8;
    v.policies.refund = RefundRule::R8;
    return v;
}

// A fixture whose form runs a test record (kept by the fixture: the form refers to it) over a
// new declaration of the period.
class OlderRecordTest : public Vat7Test {
protected:
    FormVersion rekord;

    void forma(const FormVersion& v, Short r, Short m) {
        rekord = v;
        ASSERT_TRUE(engineSupports(rekord));
        rok = r;
        miesiac = m;
        f = std::make_unique<FormData>(rekord, rok, miesiac);
        nowa();
    }
    Decimal L(int item) const { return item > 200 ? f->dodatkowa(Short(item)) : f->Liczba.at(std::size_t(item)); }
};

}  // namespace vat7::test
