// The version records of VAT-27 and VAT-27K.
#include "engine/vatxml/wersje/WersjeVAT27.h"

#include "engine/vatlist/Dispatcher.h"

namespace vatxml::wersje {

namespace {

constexpr WersjaVAT27 Forma1{"VAT-27 (1)", "1-1E", "1", "P_8", "/wzor/2015/09/04/2565/", "/wzor/2015/09/04/2566/",
                             "/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/", "P_11", "P_12", "P_15", "P_16",
                             "Za podanie nieprawdy lub zatajenie prawdy grozi odpowiedzialność przewidziana w Kodeksie "
                             "karnym skarbowym.",
                             2015};
// Form (2): new form namespace of the monthly kind (the others keep 2566), new types, boxes one lower.
constexpr WersjaVAT27 Forma2{"VAT-27 (2)", "1-0E", "2", "P_7", "/wzor/2017/01/11/3844/", "/wzor/2015/09/04/2566/",
                             "/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/", "P_10", "P_11", "P_14", "P_15",
                             "1", 2017};

}  // namespace

const WersjaVAT27& wersjaVAT27(Short wersja) { return wersja >= 3 ? Forma2 : Forma1; }

bool grupowanaVAT27(Short gidTyp, Short wersja) {
    return (gidTyp == vatlist::typ::VAT27 && (wersja == 2 || wersja == 4)) || (gidTyp == vatlist::typ::VAT27K && wersja == 2);
}

}  // namespace vatxml::wersje
