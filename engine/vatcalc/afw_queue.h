#pragma once
// The values a declaration form hands to the AFW generation (`QTV7_WARTOSCIDOAFW`): one row per
// value id, the declared VAT amount of that id. Both libraries include this header; the call
// itself still goes by name (host::bind<Vat7GenerujAfwSig>("VAT7_GENERUJAFW")).
#include "host/rt/decimal.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"

// Ids 1 and 2 belong to boxes 36 and 37, ids 3 and 4 to boxes 38 and 39; the id is also the
// TrV_VATNalOd of the register lines the amount is compared with. The forms add the rows in
// ascending id order; ids outside 1..4 are ignored.
struct QTV7_WARTOSCIDOAFW {
    Short lIdWartosci = 0;
    Decimal dWartosc;  // DECIMAL(15,2)

    static const host::Layout<QTV7_WARTOSCIDOAFW>& layout() {
        using host::fld;
        static const host::Layout<QTV7_WARTOSCIDOAFW> l{{
            fld("lIdWartosci", &QTV7_WARTOSCIDOAFW::lIdWartosci),
            fld("dWartosc", &QTV7_WARTOSCIDOAFW::dWartosc, 15, 2),
        }};
        return l;
    }
};

using WartosciDoAfwQueue = host::Queue<QTV7_WARTOSCIDOAFW>;

// VAT7_GENERUJAFW(year, month or quarter, quarterly (1 = the second argument is a quarter), the
// declared values, an unused LONG the forms pass as a zero variable): 0 when every document was
// saved, when there was nothing to generate or when the AFW switch is off; otherwise the code of
// the last failure (non-zero).
using Vat7GenerujAfwSig = Short(Long, Byte, Byte, WartosciDoAfwQueue&, Long&);
