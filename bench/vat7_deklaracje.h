#pragma once
// What the VAT-7 family benchmarks share: a version found by its procedure name, and a stored
// declaration of it made headless as its form makes a new one (header, new-declaration defaults,
// computation, save).
#include <string_view>

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/versions/registry.h"
#include "host/db/record.h"

namespace bench_vat7 {

using host::Long;
using host::Short;

// The record a procedure name registers; nullptr while the forms library has none.
inline const vat7::FormVersion* wersja(std::string_view procedura) {
    for (const vat7::FormVersion* v : vat7::registeredVersions())
        if (v->id.procedureName == procedura) return v;
    return nullptr;
}

// A new declaration of the period (a month, or a quarter on a quarterly form) computed and saved;
// its id (0 when a step failed). `korekta`: a correction (box 7 "2").
inline Long nowaDeklaracja(const vat7::FormVersion& v, Short rok, Short okres, bool korekta = false) {
    vat7::FormData f(v, rok, okres);
    host::db::CLEAR<PodNag>();
    f.ZadanieWejsciowe = f.Zadanie = 1;
    if (f.PrzygotujNaglowek() != vat7::Step::GoOn) return 0;
    f.PrzygotujNowa = true;
    if (f.PrzygotujNowaDeklaracje() != vat7::Step::GoOn) return 0;
    if (korekta) f.Liczba[137] = Decimal(1);
    if (f.ObliczFormularz() != vat7::Step::GoOn || f.ZapiszFormularz() != vat7::Step::GoOn) return 0;
    return host::db::buf<PodNag>().GIDNumer;
}

}  // namespace bench_vat7
