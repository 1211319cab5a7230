// The T-SQL adapter's statement reader, which a declaration definition's SQL reaches: any text is
// adapted or refused with a TsqlError, and nothing else is thrown.
#include <exception>
#include <string>

#include "fuzz/support.h"
#include "host/db/tsql_adapter.h"

namespace {

bool konczySie(std::string_view s, std::string_view k) {
    return s.size() >= k.size() && s.substr(s.size() - k.size()) == k;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view tsql = fuzz::bytes(data, size);
    // Texts and decimals as the schema's names go, so that the typed rewritings are reached.
    host::db::TsqlContext ctx;
    ctx.isTextColumn = [](std::string_view c) { return konczySie(c, "Nazwa") || konczySie(c, "Kod") || konczySie(c, "Opis"); };
    ctx.decimalScale = [](std::string_view c) { return konczySie(c, "Kwota") || konczySie(c, "KwotaL") ? 2 : -1; };
    ctx.decimalPrecision = [](std::string_view c) { return konczySie(c, "Kwota") || konczySie(c, "KwotaL") ? 15 : -1; };
    const host::db::TsqlContext* konteksty[] = {&ctx, nullptr};
    for (const host::db::TsqlContext* c : konteksty) {
        try {
            (void)(c ? host::db::adaptTsql(tsql, *c) : host::db::adaptTsql(tsql));
        } catch (const host::db::TsqlError&) {
        } catch (const std::exception& e) {
            fuzz::fault(std::string("adaptTsql threw ") + e.what());
        }
    }
    return 0;
}
