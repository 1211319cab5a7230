// The declarations a register month has filed already: the returns (VAT-7 of the month, VAT-7K
// and VAT-7D of its quarter), the EU and domestic summaries of the month or quarter, and the JPK_V7
// files of the month (and the JPK_V7K of the quarter's last month, whose declaration part sums the
// quarter), accepted or approved. A document saved into such a month leaves them apart from the
// register: the host's document interface names them in its warning.
//
//   DEKLARACJEZLOZONEOKRESU  std::string(Short year, Byte month): "VAT-7K za 4 kwartał 2026 (nr 1,
//     zaakceptowana), JPK_V7K za 10.2026 (nr 1, zatwierdzona)"; "" when the month has none.
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/vatlist/Dispatcher.h"
#include "host/db/sql.h"
#include "host/erp/document_api.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"

namespace vatlist {

namespace {

// The JPK files are declarations of the definitions engine, of the JPK_V7 tax kind.
constexpr Short TypDeklaracjiDefiniowanej = 7691;
constexpr Long TypPodatkuJPKV7 = 606;

}  // namespace

std::string DeklaracjeZlozoneOkresu(Short rok, Byte miesiac) {
    const int kwartal = (miesiac + 2) / 3;
    std::string wynik;
    host::db::runSqlParams(
        "SELECT PON_GIDTyp, PON_TypPodatku, PON_Miesiac, PON_Numer, PON_Status, coalesce(DPN_Symbol, ''), "
        "CASE WHEN PON_GIDTyp IN (?4, ?5) OR PON_GIDTyp IN (?6, ?7, ?8, ?9) AND PON_TypPodatku IN (11, 14, 24, 25) "
        "THEN 1 ELSE 0 END FROM HYK.PodNag LEFT JOIN HYK.DefPodNag ON DPN_ID = PON_DPNID "
        "WHERE PON_Status IN (1, 2) AND PON_Rok = ?1 AND ("
        "PON_GIDTyp = ?3 AND PON_Miesiac = ?2 OR PON_GIDTyp IN (?4, ?5) AND PON_Miesiac = ?10 "
        "OR PON_GIDTyp IN (?6, ?7, ?8, ?9) AND PON_Miesiac = CASE WHEN PON_TypPodatku IN (11, 14, 24, 25) "
        "THEN ?10 ELSE ?2 END "
        "OR PON_GIDTyp = ?11 AND PON_TypPodatku = ?12 AND (PON_Miesiac = ?2 OR PON_ParamL1 = 1 AND PON_Miesiac = 3 * ?10)) "
        "ORDER BY PON_GIDTyp, PON_Miesiac, PON_GIDNumer",
        {std::int64_t{rok}, std::int64_t{miesiac}, std::int64_t{typ::VAT7}, std::int64_t{typ::VAT7K},
         std::int64_t{typ::VAT7D}, std::int64_t{typ::VATUE}, std::int64_t{typ::VATUEK}, std::int64_t{typ::VAT27},
         std::int64_t{typ::VAT27K}, std::int64_t{kwartal}, std::int64_t{TypDeklaracjiDefiniowanej},
         std::int64_t{TypPodatkuJPKV7}},
        [&](const std::vector<host::Value>& r) {
            const Short gidTyp = Short(host::valueInt(r[0]));
            const long okres = long(host::valueInt(r[2]));
            const bool kwartalna = host::valueInt(r[6]) != 0;
            const std::string nazwa =
                gidTyp == TypDeklaracjiDefiniowanej ? host::CLIP(host::valueText(r[5])) : NazwaDeklaracji(gidTyp);
            wynik += fmt::format("{}{} za {} (nr {}, {})", wynik.empty() ? "" : ", ", nazwa,
                                 kwartalna ? fmt::format("{} kwartał {}", okres, rok) : fmt::format("{:02}.{}", okres, rok),
                                 host::valueInt(r[3]), host::valueInt(r[4]) == 1 ? "zaakceptowana" : "zatwierdzona");
        });
    return wynik;
}

}  // namespace vatlist

std::string DEKLARACJEZLOZONEOKRESU(Short rok, Byte miesiac) { return vatlist::DeklaracjeZlozoneOkresu(rok, miesiac); }
static_assert(std::is_same_v<decltype(DEKLARACJEZLOZONEOKRESU), host::erp::DeklaracjeZlozoneOkresu>,
              "the host's document interface asks it by this signature");
HOST_EXPORT(DEKLARACJEZLOZONEOKRESU, "rok", "miesiac")
