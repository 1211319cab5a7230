// VAT-7K (6): the quarterly return of form version 6 (PON_Wersja 6), on generation G12 like
// VAT-7 (12), whose box 20 (item 58) takes under the switch FlagaVat2 the not-subject sales of
// key (0, 2, 0) alone, where the monthly twin adds the exempt corrections of key (115, 2, 0).
#include "forms/vat7/gen/g12.h"
#include "forms/vat7/gen/patch.h"

namespace vat7k {

using namespace vat7;

namespace {
constexpr Key SprzedazNiepodlegajacaK6[] = {{0, 2, 0}};
constexpr auto PolaK6 = [] {
    Table<BoxRule, G12.boxes.size()> t;
    for (BoxRule r : G12.boxes) {
        if (r.item == 58) r.keysFlagaVat2 = SprzedazNiepodlegajacaK6;
        t.push(r);
    }
    return t;
}();
}  // namespace

extern const Generation G12K6;
constexpr Generation G12K6 = [] {
    Generation g = G12;
    g.boxes = PolaK6.span();
    return g;
}();

}  // namespace vat7k
