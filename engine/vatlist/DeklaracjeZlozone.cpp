// The declarations a register month has filed already: the returns (VAT-7 of the month, VAT-7K
// and VAT-7D of its quarter), the EU and domestic summaries of the month or quarter, and the JPK_V7
// files of the month (and the JPK_V7K of the quarter's last month, whose declaration part sums the
// quarter). Filed is accepted or approved, or held by the office (engine/okna/przyjeta_przez_urzad.h)
// whatever the status is now. Of each kind and period only the last filed counts: the
// one a correction would correct. A document saved into such a month leaves them apart from the
// register: the host's document interface names those the document enters in its warning.
//
//   DEKLARACJEZLOZONEOKRESU  std::string(Short year, Byte month, Long document): "VAT-7K za 4
//     kwartał 2026 (nr 1, zaakceptowana); JPK_V7K za 10.2026 (nr 1, zatwierdzona)"; "" when
//     there are none. Document 0: every kind's; a document's number: only the kinds it enters in
//     that month, by its lines (the return and the JPK for any line declared in the month, the EU
//     summaries for a line of theirs in their period, the VAT-27 for a domestic reverse charge).
//     The declaration whose own acceptance saves the document (host::erp::DeklaracjaWToku) is
//     left out: what it makes is no late entry into its period. So are those of its kind and
//     period it corrects (a lower number): the correction that makes the document is their
//     correction already.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/vatcalc/ObliczVatUE.h"
#include "engine/vatlist/Dispatcher.h"
#include "engine/okna/przyjeta_przez_urzad.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/erp/document_api.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"

namespace vatlist {

namespace {

// The JPK files are declarations of the definitions engine, of the JPK_V7 tax kind.
constexpr Short TypDeklaracjiDefiniowanej = 7691;
constexpr Long TypPodatkuJPKV7 = 606;

// The kinds of declaration a document may enter.
enum RodzajZlozonej : int { ZlozonyZwrot = 1, ZlozonePodsumowania = 2, ZlozonyVat27 = 4, ZlozoneWszystkie = 7 };

RodzajZlozonej rodzajDeklaracji(Short gidTyp) {
    if (gidTyp == typ::VATUE || gidTyp == typ::VATUEK) return ZlozonePodsumowania;
    if (gidTyp == typ::VAT27 || gidTyp == typ::VAT27K) return ZlozonyVat27;
    return ZlozonyZwrot;
}

// The kinds the document enters in the month.
int rodzajeDokumentu(Short rok, Byte miesiac, Long dokument) {
    if (dokument == 0) return ZlozoneWszystkie;
    const std::vector<host::Value> p{std::int64_t{dokument}, std::int64_t{rok}, std::int64_t{miesiac}};
    int r = 0;
    // The document's lines and splits by their key (its type from its header).
    if (host::valueInt(host::db::scalar("SELECT EXISTS (SELECT 1 FROM HYK.TraVat WHERE TRV_GIDTyp = (SELECT TRN_GIDTyp FROM "
                                        "HYK.TraNag WHERE TRN_GIDNumer = ?1) AND TRV_GIDNumer = ?1 AND TRV_DeklRok = ?2 "
                                        "AND TRV_DeklMiesiac = ?3) OR EXISTS (SELECT 1 FROM HYK.TraSVat WHERE TSV_GIDTyp = "
                                        "(SELECT TRN_GIDTyp FROM HYK.TraNag WHERE TRN_GIDNumer = ?1) AND TSV_GIDNumer = ?1 "
                                        "AND TSV_DeklRok = ?2 AND TSV_DeklMiesiac = ?3)",
                                        p)) != 0)
        r |= ZlozonyZwrot;
    if (vatcalc::documentInSummaries(rok, miesiac, dokument)) r |= ZlozonePodsumowania;
    if (host::valueInt(host::db::scalar("SELECT EXISTS (SELECT 1 FROM HYK.TraSVat JOIN HYK.TraVat ON TRV_GIDTyp = TSV_GIDTyp "
                                        "AND TRV_GIDNumer = TSV_GIDNumer AND TRV_GIDLp = TSV_GIDLp WHERE TSV_GIDTyp = (SELECT "
                                        "TRN_GIDTyp FROM HYK.TraNag WHERE TRN_GIDNumer = ?1) AND TSV_GIDNumer = ?1 AND "
                                        "TSV_DeklRok = ?2 AND TSV_DeklMiesiac = ?3 AND TRV_ExpoNorm = 20)",
                                        p)) != 0)
        r |= ZlozonyVat27;
    return r;
}

}  // namespace

std::string DeklaracjeZlozoneOkresu(Short rok, Byte miesiac, Long dokument) {
    const int rodzaje = rodzajeDokumentu(rok, miesiac, dokument);
    if (rodzaje == 0) return {};
    const int kwartal = (miesiac + 2) / 3;
    // A declaration's kind and period as the columns below give them: a summary and its correction
    // are one kind; the JPK files one kind a definition.
    const auto klucz = [](const std::vector<host::Value>& r) {
        const Short gidTyp = Short(host::valueInt(r[0]));
        const RodzajZlozonej rodzaj = rodzajDeklaracji(gidTyp);
        return std::tuple<Long, Long, Long, Long>(rodzaj == ZlozonyZwrot ? Long(gidTyp) : Long(rodzaj),
                                                  gidTyp == TypDeklaracjiDefiniowanej ? Long(host::valueInt(r[7])) : 0,
                                                  host::valueInt(r[6]) != 0 ? 1 : 0, Long(host::valueInt(r[2])));
    };
    const std::string kolumny =
        "SELECT PON_GIDTyp, PON_TypPodatku, PON_Miesiac, PON_Numer, PON_Status, coalesce(DPN_Symbol, ''), "
        "CASE WHEN PON_GIDTyp IN (?4, ?5) OR PON_GIDTyp IN (?6, ?7, ?8, ?9) AND PON_TypPodatku IN (11, 14, 24, 25) "
        "THEN 1 ELSE 0 END, PON_DPNID FROM HYK.PodNag LEFT JOIN HYK.DefPodNag ON DPN_ID = PON_DPNID ";
    const std::vector<host::Value> parametry{
        std::int64_t{rok}, std::int64_t{miesiac}, std::int64_t{typ::VAT7}, std::int64_t{typ::VAT7K},
        std::int64_t{typ::VAT7D}, std::int64_t{typ::VATUE}, std::int64_t{typ::VATUEK}, std::int64_t{typ::VAT27},
        std::int64_t{typ::VAT27K}, std::int64_t{kwartal}, std::int64_t{TypDeklaracjiDefiniowanej},
        std::int64_t{TypPodatkuJPKV7}, std::int64_t{host::erp::DeklaracjaWToku::numer()}};
    // The declaration being accepted, when it is of this year: its kind and period, and its number.
    std::optional<std::tuple<Long, Long, Long, Long>> kluczWToku;
    Long numerWToku = 0;
    host::db::runSqlParams(kolumny + "WHERE PON_GIDNumer = ?13 AND PON_Rok = ?1", parametry,
                           [&](const std::vector<host::Value>& r) {
                               kluczWToku = klucz(r);
                               numerWToku = Long(host::valueInt(r[3]));
                           });
    // Named by kind and period, as the lists order them.
    std::vector<std::tuple<Short, long, std::string>> nazwane;
    // Each kind's declarations of a period, the last filed first: a summary's correction (VAT-UEK,
    // VAT-27K) after its summary, then by number, then by the order they were made.
    std::set<std::tuple<Long, Long, Long, Long>> policzone;
    host::db::runSqlParams(
        kolumny + "WHERE (PON_Status IN (1, 2) OR " + okna::WarunekPrzyjetejPrzezUrzad() + ") AND PON_GIDNumer <> ?13 AND PON_Rok = ?1 AND ("
        "PON_GIDTyp = ?3 AND PON_Miesiac = ?2 OR PON_GIDTyp IN (?4, ?5) AND PON_Miesiac = ?10 "
        "OR PON_GIDTyp IN (?6, ?7, ?8, ?9) AND PON_Miesiac = CASE WHEN PON_TypPodatku IN (11, 14, 24, 25) "
        "THEN ?10 ELSE ?2 END "
        "OR PON_GIDTyp = ?11 AND PON_TypPodatku = ?12 AND (PON_Miesiac = ?2 OR PON_ParamL1 = 1 AND PON_Miesiac = 3 * ?10)) "
        "ORDER BY PON_GIDTyp IN (?7, ?9) DESC, PON_Numer DESC, PON_GIDNumer DESC",
        parametry, [&](const std::vector<host::Value>& r) {
            const Short gidTyp = Short(host::valueInt(r[0]));
            if ((rodzaje & rodzajDeklaracji(gidTyp)) == 0) return;
            const long okres = long(host::valueInt(r[2]));
            const bool kwartalna = host::valueInt(r[6]) != 0;
            const auto k = klucz(r);
            if (k == kluczWToku && Long(host::valueInt(r[3])) < numerWToku) return;
            if (!policzone.insert(k).second) return;
            const std::string nazwa =
                gidTyp == TypDeklaracjiDefiniowanej ? host::CLIP(host::valueText(r[5])) : NazwaDeklaracji(gidTyp);
            const auto status = host::valueInt(r[4]);
            nazwane.emplace_back(
                gidTyp, okres,
                fmt::format("{} za {} (nr {}, {})", nazwa,
                            kwartalna ? fmt::format("{} kwartał {}", okres, rok) : fmt::format("{:02}.{}", okres, rok),
                            host::valueInt(r[3]),
                            status == 1 ? "zaakceptowana" : status == 2 ? "zatwierdzona" : "w buforze, wysłana do urzędu"));
        });
    std::stable_sort(nazwane.begin(), nazwane.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    std::string wynik;
    for (const auto& n : nazwane) wynik += (wynik.empty() ? "" : "; ") + std::get<2>(n);
    return wynik;
}

}  // namespace vatlist

std::string DEKLARACJEZLOZONEOKRESU(Short rok, Byte miesiac, Long dokument) {
    return vatlist::DeklaracjeZlozoneOkresu(rok, miesiac, dokument);
}
static_assert(std::is_same_v<decltype(DEKLARACJEZLOZONEOKRESU), host::erp::DeklaracjeZlozoneOkresu>,
              "the host's document interface asks it by this signature");
HOST_EXPORT(DEKLARACJEZLOZONEOKRESU, "rok", "miesiac", "dokument")
