// Filing and correction of a period: a second filing of a period whose filing is accepted is
// refused (a change is filed as a correction of the declaration that holds the period), so is a
// correction of a period its own form never accepted, and a correction's payment line carries only
// the difference to what the period's accepted declarations made payable already.
#include <fmt/format.h>

#include <optional>

#include "forms/vat7/engine/correction.h"
#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/kind.h"
#include "engine/vatxml/Bramka.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/svc/messages.h"

namespace vat7 {

using host::db::buf;

namespace {

constexpr Short KindVat7 = 1, KindVat7K = 15, KindVat7D = 16;

const char* nazwaRodzaju(Short typPodatku) {
    return typPodatku == KindVat7K ? "VAT-7K" : typPodatku == KindVat7D ? "VAT-7D" : "VAT-7";
}

}  // namespace

Step FormData::SprawdzZlozenieOkresu() const {
    const bool korekta = Liczba[137] == Decimal(1);
    const auto& p = buf<PodNag>();
    // The months of the period and its quarter: a month meets the quarterly declarations of its
    // quarter, a quarter the monthly declarations of its three months.
    const auto [od, doMiesiaca] = periodMonths(v_->period, p.Miesiac);
    const Short kwartal = v_->period == PeriodKind::Quarterly ? p.Miesiac : Short((p.Miesiac - 1) / 3 + 1);
    struct Zlozona {
        Short typPodatku = 0, okres = 0;
        Long numer = 0;
        Byte status = 0;
    };
    std::optional<Zlozona> zlozona;
    // A declaration without item 137 was filed as a filing.
    const int rc = host::db::runSqlParams(
        "SELECT P.PON_TypPodatku, P.PON_Miesiac, P.PON_Numer, P.PON_Status FROM HYK.PodNag P WHERE P.PON_GIDTyp IN "
        "(2768, 7696, 7712) AND P.PON_Rok = ? AND P.PON_Status IN (1, 2) AND P.PON_GIDNumer <> ? AND "
        "((P.PON_TypPodatku = 1 AND P.PON_Miesiac BETWEEN ? AND ?) OR (P.PON_TypPodatku IN (15, 16) AND P.PON_Miesiac = ?)) "
        "AND NOT EXISTS (SELECT 1 FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer "
        "AND E.POE_GIDLp = 137 AND (E.POE_Opis = '1' OR E.POE_KwotaL = 1)) ORDER BY P.PON_GIDNumer",
        {std::int64_t{p.Rok}, std::int64_t{p.GIDNumer}, std::int64_t{od}, std::int64_t{doMiesiaca}, std::int64_t{kwartal}},
        [&](const std::vector<host::Value>& r) {
            if (!zlozona)
                zlozona = Zlozona{Short(host::valueInt(r[0])), Short(host::valueInt(r[1])), Long(host::valueInt(r[2])),
                                  Byte(host::valueInt(r[3]))};
        });
    // A correction corrects what its own form accepted for its period (the filing or a correction
    // after it).
    Long korygowanych = 0;
    const int rcKorekty =
        korekta ? host::db::runSqlParams("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_Rok = ? AND "
                                         "PON_Miesiac = ? AND PON_Status IN (1, 2) AND PON_GIDNumer <> ?",
                                         {std::int64_t{p.GIDTyp}, std::int64_t{p.Rok}, std::int64_t{p.Miesiac},
                                          std::int64_t{p.GIDNumer}},
                                         [&](const std::vector<host::Value>& r) { korygowanych = Long(host::valueInt(r[0])); })
                : 0;
    if (rc != 0 || rcKorekty != 0) {
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        return Step::Refused;
    }
    if (korekta && korygowanych > 0) return SprawdzWersjeKorygowanej();
    if (!korekta && !zlozona) return Step::GoOn;
    const char* rodzajWlasny = nazwaRodzaju(v_->id.taxKind);
    const std::string okresWlasny = periodText(v_->period, p.Rok, p.Miesiac);
    // Where a declaration of another form holds the period, it is the one to correct.
    std::string opisZlozonej, krokZlozonej;
    if (zlozona) {
        const char* rodzaj = nazwaRodzaju(zlozona->typPodatku);
        const std::string okres = periodText(zlozona->typPodatku == KindVat7 ? PeriodKind::Monthly : PeriodKind::Quarterly,
                                             p.Rok, zlozona->okres);
        opisZlozonej = fmt::format("deklarację {} (numer {}, status \"{}\")", rodzaj, zlozona->numer,
                                   zlozona->status == 2 ? StatusZatwierdzona : StatusZaakceptowana);
        krokZlozonej = std::string(rodzaj) == rodzajWlasny
                           ? std::string("zmiany składa się korektą (cel złożenia \"2. korekta deklaracji\")")
                           : fmt::format("zmiany składa się korektą tamtej deklaracji {} za okres {} (cel złożenia \"2. "
                                         "korekta deklaracji\"), nie deklaracją {}",
                                         rodzaj, okres, rodzajWlasny);
    }
    if (!korekta) {
        host::HYKERR(2861, fmt::format("Za okres {} złożono już {}. Drugiej deklaracji za ten okres nie można złożyć: {}.",
                                       okresWlasny, opisZlozonej, krokZlozonej));
        return Step::Refused;
    }
    const std::string krok =
        zlozona ? fmt::format("Za ten okres złożono {}: {}.", opisZlozonej, krokZlozonej)
                : std::string("Pierwszą deklarację za ten okres składa się z celem złożenia \"1. złożenie deklaracji\".");
    host::HYKERR(2861, fmt::format("Deklaracja jest korektą (cel złożenia \"2. korekta deklaracji\"), a za okres {} nie "
                                   "zaakceptowano deklaracji {}, którą mogłaby korygować. {}",
                                   okresWlasny, rodzajWlasny, krok));
    return Step::Refused;
}

// A correction is filed on the form version of the declaration it corrects (the period's last one
// accepted or approved): the office takes a correction on the form the period was filed on.
Step FormData::SprawdzWersjeKorygowanej() const {
    const auto& p = buf<PodNag>();
    Short wersja = 0;
    Long numer = 0;
    const int rc = host::db::runSqlParams(
        "SELECT PON_Wersja, PON_Numer FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_Rok = ? AND PON_Miesiac = ? AND "
        "PON_Status IN (1, 2) AND PON_GIDNumer <> ? ORDER BY PON_GIDNumer DESC LIMIT 1",
        {std::int64_t{p.GIDTyp}, std::int64_t{p.Rok}, std::int64_t{p.Miesiac}, std::int64_t{p.GIDNumer}},
        [&](const std::vector<host::Value>& r) {
            wersja = Short(host::valueInt(r[0]));
            numer = Long(host::valueInt(r[1]));
        });
    if (rc != 0) {
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        return Step::Refused;
    }
    if (wersja == 0 || wersja == p.Wersja) return Step::GoOn;
    auto nazwa = [&](Short w) {
        const auto* d = vatxml::wersje::wersjaDokumentu(p.GIDTyp, w);
        return d && d->kodSystemowy && vatxml::wBramce(p.GIDTyp, w)
                   ? std::string(d->kodSystemowy)
                   : fmt::format("{} (wersja {})", nazwaRodzaju(v_->id.taxKind), w);
    };
    host::HYKERR(2861, fmt::format("Korektę deklaracji za okres {} składa się na formularzu {}, na którym złożono "
                                   "korygowaną deklarację (numer {}); ta deklaracja jest formularzem {}.",
                                   periodText(v_->period, p.Rok, p.Miesiac), nazwa(wersja), numer, nazwa(p.Wersja)));
    return Step::Refused;
}

Step FormData::SprawdzKwartalZaliczek() const {
    if (!v_->features.advances || Liczba[137] != Decimal(1)) return Step::GoOn;
    const auto& p = buf<PodNag>();
    const Short rok = p.Miesiac == 1 ? Short(p.Rok - 1) : p.Rok, kwartal = p.Miesiac == 1 ? Short(4) : Short(p.Miesiac - 1);
    // The previous quarter's declarations of every form that gives the advances (a VAT-7D or VAT-7K
    // of that quarter, the VAT-7 of its months), cancelled ones aside.
    bool przyjeta = false;
    std::optional<std::pair<Short, Long>> wBuforze;
    const int rc = host::db::runSqlParams(
        "SELECT PON_TypPodatku, PON_Numer, PON_Status FROM HYK.PodNag WHERE PON_GIDTyp IN (2768, 7696, 7712) AND PON_Rok = ? "
        "AND PON_Status <> 3 AND ((PON_TypPodatku IN (15, 16) AND PON_Miesiac = ?) OR (PON_TypPodatku = 1 AND PON_Miesiac "
        "BETWEEN ? AND ?)) ORDER BY PON_GIDNumer",
        {std::int64_t{rok}, std::int64_t{kwartal}, std::int64_t{3 * kwartal - 2}, std::int64_t{3 * kwartal}},
        [&](const std::vector<host::Value>& r) {
            if (host::valueInt(r[2]) == 1 || host::valueInt(r[2]) == 2) przyjeta = true;
            else if (!wBuforze) wBuforze = std::pair{Short(host::valueInt(r[0])), Long(host::valueInt(r[1]))};
        });
    if (rc != 0) {
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        return Step::Refused;
    }
    if (przyjeta || !wBuforze) return Step::GoOn;
    // The advances of the quarter were paid by the previous quarter's filed declaration, which the
    // computation reads: from a declaration taken back to "Bufor" they would come out 0.
    host::HYKERR(2861,
                 fmt::format("Korekta za okres {} nie zostanie zaakceptowana: deklaracja {} numer {} za okres {}, z której "
                             "liczą się zaliczki tego kwartału, jest w buforze.",
                             periodText(v_->period, p.Rok, p.Miesiac), nazwaRodzaju(wBuforze->first), wBuforze->second,
                             periodText(PeriodKind::Quarterly, rok, kwartal)),
                 "Zaakceptuj ją ponownie, potem przelicz korektę.");
    return Step::Refused;
}

std::vector<LiniaPlatnosci> FormData::LiniePlatnosciZPol() const {
    const auto& p = buf<PodNag>();
    const PaymentTerms t = paymentTerms(v_->period, p.Rok, p.Miesiac);
    auto L = [&](Short item) { return Liczba.at(std::size_t(item)); };
    const Decimal zero;
    std::vector<LiniaPlatnosci> linie;
    if (L(94) > zero) {
        // The tax to pay; refund boxes filled beside it give nothing.
        linie.push_back({1, 1, L(94), t.base, 0, {}});
    } else if (L(98) > zero) {
        for (const auto& z : v_->refundTerms)
            if (L(z.item) > zero) linie.push_back({Short(linie.size() + 1), 2, L(z.item), t.base + z.days, 0, {}});
    }
    return linie;
}

std::optional<std::vector<LiniaPlatnosci>> FormData::LiniePlatnosci() const {
    const auto& p = buf<PodNag>();
    const PaymentTerms t = paymentTerms(v_->period, p.Rok, p.Miesiac);
    auto L = [&](Short item) { return Liczba.at(std::size_t(item)); };
    const Decimal zero;
    std::vector<LiniaPlatnosci> linie =
        v_->hooks.paymentLines ? v_->hooks.paymentLines(*this, p.Rok, p.Miesiac) : LiniePlatnosciZPol();
    if (L(137) != Decimal(1)) return linie;
    // Lines made from the differences against the corrected declaration are what changed already.
    if (v_->features.differences && correction::platnosciZRoznic(*this)) return linie;
    // What the period's accepted declarations of the kind made payable (refunds count against it).
    long wczesniejszych = 0;
    Decimal wczesniej;
    const int rc = host::db::runSqlParams(
        "SELECT COUNT(T.TRP_Kwota), SUM(CASE WHEN T.TRP_Typ = 1 THEN T.TRP_Kwota ELSE -T.TRP_Kwota END) FROM HYK.PodNag P "
        "JOIN HYK.TraPlat T ON T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDTyp = ? AND "
        "P.PON_Rok = ? AND P.PON_Miesiac = ? AND P.PON_Status IN (1, 2) AND P.PON_GIDNumer <> ?",
        {std::int64_t{p.GIDTyp}, std::int64_t{p.Rok}, std::int64_t{p.Miesiac}, std::int64_t{p.GIDNumer}},
        [&](const std::vector<host::Value>& r) {
            wczesniejszych = long(host::valueInt(r[0]));
            wczesniej = host::valueDecimal(r[1]).value_or(Decimal{});
        });
    if (rc != 0) {
        host::HYKERR(120, "TraPlat", host::db::POBIERZBLADADO());
        return std::nullopt;
    }
    // Nothing made payable before: the correction's own lines, with their terms.
    if (wczesniejszych == 0) return linie;
    Decimal roznica = -wczesniej;
    for (const auto& l : linie) roznica += l.typ == 1 ? l.kwota : -l.kwota;
    linie.clear();
    if (roznica > zero) linie.push_back({1, 1, roznica, t.base, 0, {}});
    else if (roznica < zero) linie.push_back({1, 2, -roznica, t.base, 0, {}});
    return linie;
}

}  // namespace vat7
