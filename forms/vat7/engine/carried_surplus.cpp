// The surplus a period carries in from the period before it, by the rule the VAT-7 (20) fills its
// box 42 with (the VAT-7K (14)'s for a quarter): the latest declaration of the family for the
// period before that is not cancelled, and the item it carries forward. The JPK_V7's declaration
// part (engine library) proposes its P_39 from it where that period was filed on a return.
#include <string>

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/versions/quarterly.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"

// The amount as a plain number, or an empty text where no declaration of the period before
// carries one (`okres`: the month, or the quarter when `kwartalny`).
std::string VAT7_NADWYZKA_POPRZEDNIEGO_OKRESU(Short rok, Short okres, Byte kwartalny) {
    using namespace vat7;
    const PredecessorRule regula = (kwartalny ? vat7k::V14 : V20).policies.predecessor;
    // The key order the form's view reads backwards (PON:KeyMiesiac), its last row first.
    std::optional<PodNag> poprzednia;
    (void)host::db::runSql(
        "SELECT PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Status FROM HYK.PodNag "
        "WHERE " + predecessorFilter(regula, rok, okres, 0) +
            " ORDER BY PON_TypPodatku DESC, PON_Rok DESC, PON_Miesiac DESC, PON_GIDTyp DESC, PON_GIDNumer DESC",
        [&](const std::vector<host::Value>& r) {
            if (poprzednia) return;
            PodNag n;
            n.GIDTyp = Short(host::valueInt(r[0])), n.GIDFirma = Long(host::valueInt(r[1]));
            n.GIDNumer = Long(host::valueInt(r[2])), n.TypPodatku = Short(host::valueInt(r[3]));
            n.Rok = Short(host::valueInt(r[4])), n.Miesiac = Short(host::valueInt(r[5]));
            n.Status = Byte(host::valueInt(r[6]));
            poprzednia = n;
        });
    if (!poprzednia || !acceptsPredecessor(regula, rok, okres, *poprzednia)) return {};
    auto kwota = [&](Short item) { return kwotaElementu(*poprzednia, item).value_or(Decimal{}); };
    return kwota(carriedItem(regula, kwota)).toPlainString();
}
HOST_EXPORT(VAT7_NADWYZKA_POPRZEDNIEGO_OKRESU, "rok", "okres", "kwartalny")
