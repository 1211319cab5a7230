#pragma once
// Written by tools/schematy_vat7.py from the table it writes the family's schemas' Rok from; the test
// schematy_vat7_aktualne fails when this file is not its output. Per form version (its system code), the
// first year of the periods its file takes; no version has a last one.
#include "host/rt/types.h"

namespace vatxml::wersje {

struct PierwszyRok {
    const char* kodSystemowy;
    Short rok;
};
inline constexpr PierwszyRok PierwszyRokWersji[] = {
    {"VAT-7 (9)", 2008},
    {"VAT-7 (10)", 2008},
    {"VAT-7 (11)", 2010},
    {"VAT-7 (12)", 2011},
    {"VAT-7 (13)", 2013},
    {"VAT-7 (14)", 2013},
    {"VAT-7 (15)", 2015},
    {"VAT-7 (16)", 2016},
    {"VAT-7 (17)", 2016},
    {"VAT-7 (18)", 2018},
    {"VAT-7 (19)", 2019},
    {"VAT-7 (20)", 2020},
    {"VAT-7K (5)", 2010},
    {"VAT-7K (6)", 2011},
    {"VAT-7K (7)", 2013},
    {"VAT-7K (8)", 2013},
    {"VAT-7K (9)", 2015},
    {"VAT-7K (10)", 2016},
    {"VAT-7K (11)", 2016},
    {"VAT-7K (12)", 2018},
    {"VAT-7K (13)", 2019},
    {"VAT-7K (14)", 2020},
    {"VAT-7D (2)", 2010},
    {"VAT-7D (3)", 2011},
    {"VAT-7D (4)", 2013},
    {"VAT-7D (5)", 2013},
    {"VAT-7D (6)", 2015},
    {"VAT-7D (7)", 2016},
    {"VAT-7D (8)", 2016},
};

}  // namespace vatxml::wersje
