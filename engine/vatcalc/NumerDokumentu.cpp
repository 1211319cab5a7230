// The document number text the host shows, and the database function HYK.NumerDokumentu that
// returns the same text inside SQL (registered on every connection when the library loads; the SQL
// adapter drops the schema prefix of the call).
//
// One format everywhere: "<symbol>-<number>/<MM>/<year>[/<series>]", e.g. "FS-12/11/2026/A" for
// sales invoice 12 of November 2026 in series A. The month is left out when it is not 1..12, the
// series when it is empty.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/vatcalc/VatZDDokumenty.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/text.h"

namespace {

struct Symbol {
    Short typ;
    const char* symbol;
};

// Symbols of the document types when DokDefinicje has no row for the type.
constexpr Symbol kSymboleTypow[] = {
    {2033, "FS"}, {2041, "FSK"}, {1521, "FZ"}, {1529, "FZK"}, {2036, "FW"}, {2044, "FWK"}, {3376, "SAD"},
};

// Transaction types that number their documents in a sequence of their own (the document
// interface numbers by type and transaction type), so their texts must not look like the
// invoices of the same document type.
constexpr Symbol kSymboleTransakcji[] = {
    {22, "AFW"},   // AFW document
    {34, "KZDZ"},  // debtor-side bad-debt correction
    {35, "KZDS"},  // creditor-side bad-debt correction
};

template <std::size_t N>
const char* znajdz(const Symbol (&tabela)[N], Short typ) {
    for (auto& s : tabela)
        if (s.typ == typ) return s.symbol;
    return nullptr;
}

std::string symbolZDefinicji(Short typ) {
    try {
        host::Value v = host::db::scalar(
            "SELECT DOK_Symbol FROM HYK.DokDefinicje WHERE DOK_GIDTyp = ? ORDER BY DOK_FrsID LIMIT 1",
            {std::int64_t(typ)});
        return host::CLIP(host::valueText(v));
    } catch (const host::db::DbError&) {
        return {};
    }
}

std::string symbolDokumentu(Short gidTyp, Short spiTyp, Short trnTyp) {
    if (const char* s = znajdz(kSymboleTransakcji, trnTyp)) return s;
    for (Short typ : {gidTyp, spiTyp}) {
        if (typ == 0) continue;
        std::string s = symbolZDefinicji(typ);
        if (!s.empty()) return s;
        if (const char* w = znajdz(kSymboleTypow, typ)) return w;
    }
    return std::to_string(gidTyp);
}

// The database function: NumerDokumentu(gidtyp, spityp, trntyp, trnnumer, trnrok, trnseria, trnmiesiac).
const bool registered = [] {
    host::db::registerScalarFunction("NumerDokumentu", 7, [](const std::vector<host::Value>& a) -> host::Value {
        return numerDokumentu(Short(host::valueInt(a[0])), Short(host::valueInt(a[1])), Short(host::valueInt(a[2])),
                              Long(host::valueInt(a[3])), Short(host::valueInt(a[4])), host::valueText(a[5]),
                              Short(host::valueInt(a[6])));
    });
    return true;
}();

}  // namespace

std::string numerDokumentu(Short gidTyp, Short spiTyp, Short trnTyp, Long trnNumer, Short trnRok,
                           std::string_view trnSeria, Short trnMiesiac) {
    if (gidTyp == 0) return {};
    std::string tekst = fmt::format("{}-{}", symbolDokumentu(gidTyp, spiTyp, trnTyp), trnNumer);
    if (trnMiesiac >= 1 && trnMiesiac <= 12) tekst += fmt::format("/{:02}", trnMiesiac);
    tekst += fmt::format("/{}", trnRok);
    const std::string seria = host::CLIP(host::LEFT(trnSeria));
    if (!seria.empty()) tekst += "/" + seria;
    return tekst;
}

std::string FORMATUJNUMERDOKUMENTU(const TraNag& n) {
    return numerDokumentu(n.GIDTyp, n.SpiTyp, n.TrNTyp, n.TrNNumer, n.TrNRok, n.TrNSeria, n.TrNMiesiac);
}

std::string FORMATUJNUMERDOKUMENTU() { return FORMATUJNUMERDOKUMENTU(host::db::buf<TraNag>()); }
