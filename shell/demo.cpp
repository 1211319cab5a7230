#include "shell/demo.h"

#include <fmt/format.h>

#include "host/db/connection.h"
#include "host/db/sql.h"

namespace hyk::shell {

int runDemo(std::ostream& out) {
    out << "Database: " << host::db::databasePath() << "\n";
    out << "VAT register by declaration month and side (1 purchases, 2 sales):\n";
    out << fmt::format("{:>4} {:>2} {:>4} {:>9} {:>9} {:>16} {:>16}\n", "year", "mm", "side", "documents",
                       "VAT lines", "net", "VAT");
    int rc = host::db::runSql(
        "SELECT n.TrN_VatRok, n.TrN_VatMiesiac, n.TrN_VatTyp, COUNT(DISTINCT n.TrN_GIDNumer), COUNT(*), "
        "SUM(CASE WHEN n.TrN_VatTyp = 1 THEN v.TrV_NettoP ELSE v.TrV_NettoR END), "
        "SUM(CASE WHEN n.TrN_VatTyp = 1 THEN v.TrV_VatP ELSE v.TrV_VatR END) "
        "FROM HYK.TraNag n JOIN HYK.TraVat v ON v.TrV_GIDTyp = n.TrN_GIDTyp AND v.TrV_GIDNumer = n.TrN_GIDNumer "
        "GROUP BY n.TrN_VatRok, n.TrN_VatMiesiac, n.TrN_VatTyp ORDER BY 1, 2, 3",
        [&](const std::vector<host::Value>& r) {
            auto dec = [&](const host::Value& v) { return host::valueDecimal(v).value_or(host::Decimal{}).toString(2); };
            out << fmt::format("{:>4} {:>2} {:>4} {:>9} {:>9} {:>16} {:>16}\n", host::valueInt(r[0]),
                               host::valueInt(r[1]), host::valueInt(r[2]), host::valueInt(r[3]), host::valueInt(r[4]),
                               dec(r[5]), dec(r[6]));
        });
    if (rc) {
        out << "error: " << host::FERROR() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace hyk::shell
