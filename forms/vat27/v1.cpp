// VAT-27 (1): the plain version-2 record with the older form's box numbers and period rule, which
// the grouped version-1 record already carries (its header patch and its period), its own
// sections (the lists' numbers, a heading over every sheet) and its status saved at once.
#include "forms/summary/registry.h"
#include "forms/vat27/record.h"

namespace vat27 {
namespace {

using Z = summary::Source;

// The lists head each sheet, and one more after a full last sheet (INT(N / S) + 1 headings).
constexpr summary::SectionDef SekcjeV1Zwykle[] = {
    {'C', 1001, 15999, false, 154, 0, {0, 0, 30, 1, true}, Z::Nip, true},
    {'D', 16001, 32767, false, 195, 0, {0, 0, 10, 1, true}, Z::Nip, true},
};

Record wersja1Zwykla(Record r) {
    r.id.exportName = r.id.procedureName = r.id.saveTransaction = "VAT_27_1";
    r.id.procedureId = 8671;
    r.id.title = "Informacja VAT-27 (1)";
    r.id.titleCorrection = "Informacja VAT-27 KOR (1)";
    r.id.ponWersja = 1;
    r.id.generation = v1grp.id.generation;
    r.header = v1grp.header;
    r.period = v1grp.period;
    r.sections = SekcjeV1Zwykle;
    r.period.closedRefusesSave = true;
    r.features.statusAtOnce = true;
    r.features.history = false;
    return r;
}

const Record Vat27V1 = wersja1Zwykla(v2);
const bool zarejestrowaneV1 = summary::registerVersion(Vat27V1);

}  // namespace

const Record& v1 = Vat27V1;

}  // namespace vat27
