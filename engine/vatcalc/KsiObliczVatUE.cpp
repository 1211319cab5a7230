// The host database's procedures behind the stored-procedure paths of the VAT-UE computations,
// registered with the SQL layer when the library loads, so that `exec HYK.KsiObliczVatUE ...` and
// `exec HYK.KsiObliczVatUE_2 ...` run here.
//
// Both select by the rules of the SQL path of OBLICZ_VATUE_201520 (version 3): VAT lines of trade
// documents (state 3 or above, transaction types 2, 4, 10 and 21 left out for supplies and
// services) and customs documents (state 3 or above), posted only when asked, whose declaration
// year and month fall in the period (the second quarter of 2004 from May), settled on the purchase
// side (TRV_RozliczacP 1), of no excluded document type, grouped by the address of the document
// header; supplies are export kinds 6,7,8,9,16,17,18,19,21 of purchase kinds 1 and 5, services the
// same export kinds of purchase kind 8, both of documents other than purchases (a purchase is never
// a supply: a service bought abroad is in no section), acquisitions export kinds 10 to 13 of any
// document; triangular are 8, 9,
// 18, 19 among supplies and services and 12, 13 among acquisitions; groups netting to 0 are left
// out. Both run the one statement of that SQL path (vatUeQueryText), so the procedure path and the
// SQL path give the same sums for the same register.
#include <charconv>

#include <fmt/format.h>

#include "engine/vatcalc/ObliczVatUE.h"
#include "host/db/connection.h"

namespace vatcalc {
namespace {

struct Arguments {
    Short rok = 0;
    Short okres = 0;
    Byte kwartalnie = 0;
    bool truncate = false;
    bool postedOnly = false;
};

[[noreturn]] void fail(const char* procedure, const std::string& text) {
    throw host::db::DbError(1, fmt::format("{}: {}", procedure, text));
}

// Seven arguments, all whole numbers: year, period, version, quarterly, reserved, switch, posted.
Arguments parseArguments(const char* procedure, const std::vector<host::db::ProcArg>& args) {
    if (args.size() != 7)
        fail(procedure, fmt::format("expects 7 arguments (year, period, version, quarterly, 0, switch, posted "
                                    "only), got {}",
                                    args.size()));
    long long v[7];
    for (size_t i = 0; i < 7; ++i) {
        const std::string& t = args[i].text;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v[i]);
        if (t.empty() || args[i].table || ec != std::errc() || p != t.data() + t.size())
            fail(procedure, fmt::format("argument {} is not a whole number: '{}'", i + 1, t));
    }
    if (v[0] < 1 || v[0] > 9999) fail(procedure, fmt::format("year out of range: {}", v[0]));
    Arguments a;
    a.rok = Short(v[0]);
    a.kwartalnie = v[3] == 1 ? 1 : 0;
    if (v[1] < 1 || v[1] > (a.kwartalnie ? 4 : 12)) fail(procedure, fmt::format("period out of range: {}", v[1]));
    a.okres = Short(v[1]);
    a.truncate = v[5] != 0;
    a.postedOnly = v[6] != 0;
    return a;
}

host::db::ResultSet run(const char* procedure, const std::vector<host::db::ProcArg>& args, bool perAddress) {
    const Arguments a = parseArguments(procedure, args);
    VatUeQuery q;
    q.rok = a.rok;
    q.months = monthsOf(a.rok, a.okres, a.kwartalnie, true);
    q.perAddress = perAddress;
    q.truncate = a.truncate;
    q.postedOnly = a.postedOnly;
    host::db::ResultSet rs;
    rs.columns = perAddress ? std::vector<std::string>{"Kraj", "Nip", "Wartosc", "Trojstronne", "KntNumer", "Rodzaj",
                                                       "KnaPierwotny", "KnaNumer", "Akronim"}
                            : std::vector<std::string>{"Kraj", "Nip", "Wartosc", "Trojstronne", "KntNumer", "Rodzaj"};
    int rc = host::db::runSqlParamsTaking(vatUeQueryText(q), vatUeQueryParams(q), [&](std::vector<host::Value>&& r) {
        Decimal amount = host::valueDecimal(r[2]).value_or(Decimal{});
        // Whole units as a 64-bit integer; amounts per address keep their cents.
        if (perAddress) r[2] = amount.rescale(2);
        else r[2] = amount.toInt64();
        rs.rows.push_back(std::move(r));
    });
    if (rc != 0) fail(procedure, host::FERROR());
    return rs;
}

const bool ksiObliczVatUERegistered = (host::db::registerProcedure("KsiObliczVatUE", &KsiObliczVatUE, host::db::ProcedureAccess::ReadsOnly),
                         host::db::registerProcedure("KsiObliczVatUE_2", &KsiObliczVatUE_2, host::db::ProcedureAccess::ReadsOnly), true);

}  // namespace

// HYK.KsiObliczVatUE year, period, version, quarterly, 0, truncation switch, posted only (1/0).
// Contract: result columns country prefix, VAT number, whole net amount (truncated when the
// switch is non-zero, else rounded half away from zero), triangular flag 0/1, contractor card
// number, kind (1 supplies, 2 acquisitions, 3 services); one row per kind, prefix, VAT number and
// triangular flag, the same rows as the SQL path of version 3. The version and the fifth argument
// are accepted and not read. Any failure is an error of the statement, never an empty result.
host::db::ResultSet KsiObliczVatUE(const std::vector<host::db::ProcArg>& args) {
    return run("KsiObliczVatUE", args, false);
}

// HYK.KsiObliczVatUE_2 year, period, version, quarterly, 0, 0, posted only (1/0).
// Contract: result columns country prefix, VAT number, net amount with 2 decimals, triangular
// flag, contractor card number, kind (1, 2, 3 as above), primary address number, address number,
// contractor acronym (up to 50 characters; the card's, else the address's); one row per kind,
// prefix, VAT number, triangular flag and document address, so that the rows of one prefix,
// number and flag add up to the SQL path's sum before its rounding. The version and the fifth and
// sixth arguments are accepted and not read.
host::db::ResultSet KsiObliczVatUE_2(const std::vector<host::db::ProcArg>& args) {
    return run("KsiObliczVatUE_2", args, true);
}

}  // namespace vatcalc
