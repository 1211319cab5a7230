// The differences of a correction: its comparison base, the differences against it, their
// reading back and the payment lines made from them.
#include "forms/vat7/engine/correction.h"

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/kind.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/svc/messages.h"

namespace vat7::correction {

using host::db::buf;

std::optional<Baza> bazaKorekty(const FormData& f) {
    const auto& p = buf<PodNag>();
    Baza b;
    // The tax kind is part of the lookup so that the period key answers it (the same row as
    // without it: a declaration's type fixes its tax kind).
    const int rc = host::db::runSqlParams(
        "SELECT TOP 1 PON_GIDFirma, PON_GIDNumer FROM HYK.PodNag WHERE PON_TypPodatku = ? AND PON_Rok = ? AND "
        "PON_Miesiac = ? AND PON_GIDTyp = ? AND PON_Status IN (1, 2) ORDER BY PON_GIDNumer DESC",
        {std::int64_t{f.version().id.taxKind}, std::int64_t{p.Rok}, std::int64_t{p.Miesiac}, std::int64_t{p.GIDTyp}},
        [&](const std::vector<host::Value>& r) {
            b.firma = Long(host::valueInt(r[0]));
            b.numer = Long(host::valueInt(r[1]));
        });
    if (rc != 0) {
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        return std::nullopt;
    }
    return b;
}

namespace {

// A stored amount of the base as the comparison takes it: divided by its divisor when that is above 0.
// Decision: the quotient is rounded to the grosz before it is subtracted, as the load rounds it into
// the box: a difference is then what the box shows less what the base shows when it is opened (the
// two differ only by a grosz where a divisor other than 1 leaves a half grosz, which no save of this
// system writes: it stores the divisor 1).
Decimal kwotaBazy(const Decimal& kwota, const Decimal& dzielnik) {
    return dzielnik > Decimal(0) ? kwota.div(dzielnik, 2) : kwota;
}

}  // namespace

bool ObliczRoznice(FormData& f, const Baza& b) {
    struct Wiersz {
        Short kod;
        Decimal kwota;
    };
    std::vector<Wiersz> wiersze;
    const auto& p = buf<PodNag>();
    const int rc = host::db::runSqlParams(
        "SELECT POE_GIDLp, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDFirma = ? AND "
        "POE_GIDNumer = ? AND POE_GIDLp < ?",
        {std::int64_t{p.GIDTyp}, std::int64_t{b.firma}, std::int64_t{b.numer}, std::int64_t{Przesuniecie}},
        [&](const std::vector<host::Value>& r) {
            wiersze.push_back({Short(host::valueInt(r[0])),
                               kwotaBazy(host::valueDecimal(r[1]).value_or(Decimal{}).rescale(2),
                                         host::valueDecimal(r[2]).value_or(Decimal{}))});
        });
    if (rc != 0) {
        host::HYKERR(120, "PodElem", host::db::POBIERZBLADADO());
        return false;
    }
    // All differences describe the one base: none is left from an earlier comparison, also when
    // the base has no item at all.
    f.Roznice.fill(Decimal{});
    for (const auto& w : wiersze)
        if (w.kod >= 1 && w.kod <= 200) f.Roznice[std::size_t(w.kod)] = f.Liczba[std::size_t(w.kod)] - w.kwota;
    return true;
}

bool PoliczRozniceKorekty(FormData& f) {
    const auto b = bazaKorekty(f);
    if (!b) return false;
    if (b->numer == 0) {
        host::HYKERR(30415, "Nie znaleziono zaakceptowanej lub zatwierdzonej deklaracji za wskazany okres.");
        return false;
    }
    if (!ObliczRoznice(f, *b)) return false;
    buf<PodNag>().Korekta = b->numer;
    return true;
}

bool wczytajElement(FormData& f, const PodElem& e) {
    const Short n = e.GIDLp;
    const Decimal kwota = e.KwotaM.isZero() ? e.KwotaL : e.KwotaL.div(e.KwotaM, 2);
    if (n >= KodyRoznic.from && n <= KodyRoznic.to) {
        f.Roznice[std::size_t(n - Przesuniecie)] = kwota;
        return true;
    }
    for (const auto& m : f.generation().legacyItems)
        if (n >= m.codes.from && n <= m.codes.to) {
            f.dodatkowa(Short(m.to + (n - m.codes.from))) = e.KwotaL;
            return true;
        }
    return false;
}

// Decision: a declaration whose box 7 was put back to "1. złożenie deklaracji" pays from its boxes
// although it still names the base it was compared with: it is filed as a first return.
bool platnosciZRoznic(const FormData& f) {
    return f.Liczba[137] == Decimal(1) && buf<PodNag>().Korekta != 0;
}

std::vector<LiniaPlatnosci> GenerujPlatnosciRoznic(const FormData& f, Short rok, Short miesiac) {
    if (!platnosciZRoznic(f)) return f.LiniePlatnosciZPol();
    const PaymentTerms t = paymentTerms(f.version().period, rok, miesiac);
    auto D = [&](Short item) { return f.Roznice.at(std::size_t(item)); };
    const Decimal zero;
    std::vector<LiniaPlatnosci> linie;
    auto linia = [&](const Decimal& d, Byte wzrost, Long termin) {
        linie.push_back({Short(linie.size() + 1), d > zero ? wzrost : Byte(3 - wzrost), d.abs(), termin, 0, {}});
    };
    if (!D(94).isZero()) {
        // The tax to pay changed: that change alone, whatever the refunds did beside it.
        linia(D(94), 1, t.base);
    } else if (!D(98).isZero()) {
        // A raised refund is owed to the taxpayer, a lowered one by the taxpayer. Decision: each
        // line takes the difference's absolute value, as the tax to pay does: a lowered refund
        // passed with its sign would be a negative liability, that is money owed to the taxpayer.
        const std::pair<Short, Long> terminy[] = {{150, t.base}, {147, t.day60}, {140, t.day180}};
        for (auto [pole, termin] : terminy)
            if (!D(pole).isZero()) linia(D(pole), 2, termin);
    }
    return linie;
}

}  // namespace vat7::correction
