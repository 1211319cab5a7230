// Computation from the VAT register: the compute action, the rounding mode, the working ratio
// and the unrounded control totals.
#include <fmt/format.h>

#include "engine/declarations/RejestrOdPrzeliczenia.h"
#include "forms/vat7/engine/correction.h"
#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/kind_vat7d.h"
#include "host/db/record.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/diagnostics.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"

namespace vat7 {

using host::db::buf;

namespace {
const Decimal Procent = Decimal::raw(1, 2);  // 0.01
}  // namespace

bool FormData::KwotyZGroszami() const {
    switch (v_->policies.rounding) {
    case RoundingPolicy::S: return NieZaokraglajKwot != 0;
    case RoundingPolicy::W257: return vat7d::firmaBezZaokraglen();
    case RoundingPolicy::T:
    case RoundingPolicy::W: return false;
    }
    return false;
}

Decimal FormData::R(const Decimal& x) const {
    if (KwotyZGroszami()) return x;
    if (ZaokraglanieDoPelnych == 1) return x.roundWhole();
    return x.truncateWhole();
}

Step FormData::UstawZaokraglanie() {
    const auto& p = buf<PodNag>();
    // The December test never matches a quarter: quarterly forms round from 2006. Truncation knows
    // no whole-unit mode.
    ZaokraglanieDoPelnych = v_->policies.rounding != RoundingPolicy::T &&
                                    (p.Rok > 2005 || (p.Rok == 2005 && p.Miesiac == 12 && v_->period == PeriodKind::Monthly))
                                ? 1
                                : 0;
    return ObliczWspolczynnik();
}

Step FormData::ObliczWspolczynnik() {
    const auto& p = buf<PodNag>();
    const RatioRule regula = v_->policies.ratio;
    Decimal w = p.Szacunkowy == 1 ? p.StrukturaSprzedazy : nStrukturaSprzedazy;
    if (NieZaokraglajWspolczynnika == 0 && !ratioAsItStands(regula)) w = w.ceilAway(0);
    if (regula == RatioRule::PreviousYear) {
        // Fixed limits, whatever the indicator: 98 and 2 themselves stay.
        if (w > Decimal(98)) w = Decimal(100);
        else if (w < Decimal(2)) w = Decimal(0);
    } else if (WskaznikStruktury == 1) {
        if (w > Decimal(98)) w = Decimal(100);
        else if (w <= Decimal(2)) w = Decimal(0);
    }
    Wspolczynnik = w.rescale(2);
    return Step::GoOn;
}

Decimal FormData::wartoscKlucza(const Key& k, Part part) const {
    const Decimal stawka(int(k.stawka));
    return part == Part::Net ? vatKeyNetto(KolejkaVat, k.id, k.flaga, stawka) : vatKeyVat(KolejkaVat, k.id, k.flaga, stawka);
}

Step FormData::SumujKwotyVat() {
    // The ratio this computation has just worked out (UstawZaokraglanie ran before the register was
    // read), not the one an earlier recalculation left behind: the unrounded totals then stand on
    // the ratio that the boxes of the recalculation ending the computation apply, also when the
    // indicator or a typed estimate changed since that earlier recalculation.
    const Decimal r = Wspolczynnik * Procent;
    auto suma = [&](std::span<const Term> terms) {
        Decimal s;
        for (const auto& t : terms) {
            Decimal v;
            switch (t.kind) {
            case TermKind::Vat: v = wartoscKlucza(t.key, Part::Vat); break;
            // The shares enter the total exact (a cent amount times the ratio has four decimals,
            // summed without loss in any order); the total is rounded to cents once, so that
            // shares rounded one by one cannot move it by a grosz or two.
            case TermKind::VatRatio: v = r * wartoscKlucza(t.key, Part::Vat); break;
            case TermKind::Item: v = dodatkowa(t.item); break;
            case TermKind::ItemRatio: v = r * dodatkowa(t.item); break;
            case TermKind::ItemIfTaxedSales: v = SprzedazOpodatkowana == 1 ? dodatkowa(t.item) : Decimal{}; break;
            }
            s += t.sign < 0 ? -v : v;
        }
        return s.round(2).rescale(2);
    };
    dodatkowa(211) = suma(generation().taxDueTerms);
    dodatkowa(213) = suma(generation().inputTaxTerms);
    return Step::GoOn;
}

Step FormData::ObliczFormularz() {
    // The computation works on a copy: only a finished computation replaces what the form holds.
    FormData kopia = *this;
    const PodNag przed = buf<PodNag>();
    const Step s = kopia.oblicz();
    if (s == Step::GoOn) {
        *this = std::move(kopia);
        // A computed correction is compared with the declaration it corrects; without one the
        // computed boxes stay and the window stays open.
        if (v_->features.differences && Liczba[137] == Decimal(1) && !correction::PoliczRozniceKorekty(*this))
            return Step::Refused;
        return Step::GoOn;
    }
    buf<PodNag>() = przed;
    return s;
}

Step FormData::oblicz() {
    const auto& k = host::Grupa_konfiguracji();
    WyliczNettoWgStruktury = k.WyliczNettoWgStruktury;
    // Only the forms with the switches of items 171 and 173 take them from the company; a ratio
    // under the dated indicator alone is always rounded up.
    if (v_->policies.rounding == RoundingPolicy::S) {
        NieZaokraglajKwot = k.KwotyBezZaokraglen;
        if (v_->policies.ratio == RatioRule::PreviousYearSwitch) NieZaokraglajWspolczynnika = k.NieZaokraglajWspolczynnika;
    }
    // The oldest forms carry the previous declaration when they open, and their ratio is the
    // computation's own six-month pair, not the previous year's structure.
    if (!legacy::przyOtwarciu(v_->policies.predecessor))
        if (Step s = ZnajdzPoprzedniaDeklaracje(); stops(s)) return s;
    if (buf<PodNag>().Szacunkowy == 0 && v_->policies.ratio != RatioRule::SixMonths)
        if (Step s = ObliczStruktureSprzedazy(); stops(s)) return s;
    if (Step s = PobierzWskaznikStruktury(); stops(s)) return s;
    if (Step s = UstawZaokraglanie(); stops(s)) return s;

    // The register's state as the computation reads it, noted under the computation's stamp below.
    const auto stanRejestru = deklaracje::stanRejestru(deklaracje::miesiaceDeklaracji(buf<PodNag>()));
    const Short wynik = host::bind<ObliczVat7Sig>("OBLICZVAT7")(rok(), Byte(miesiac()), KolejkaVat, 0, v_->id.ruleLevel);
    if (wynik != 0) {
        // A failed computation says so and keeps the window with its values: closing it would drop
        // what the user typed and hide the failure.
        const std::string okres = periodText(v_->period, rok(), miesiac());
        host::OGE().SystemLog().Dopisz(host::LogBlad, fmt::format("{} za {}: obliczenie nie powiodło się (wynik {}); "
                                                                  "deklaracja pozostaje bez zmian",
                                                                  v_->id.title, okres, wynik));
        host::HYKERR(2861, fmt::format("Obliczenie deklaracji za {} nie powiodło się (wynik {}). Wartości deklaracji "
                                       "nie zostały zmienione.",
                                       okres, wynik));
        return Step::Refused;
    }
    auto& p = buf<PodNag>();
    p.DataObliczenia = host::TIMESTAMP();
    deklaracje::zapamietajStanRejestru(p, p.DataObliczenia, stanRejestru);
    if (v_->kindData.computationStamps) p.TStamp = p.DataObliczenia;
    (void)DataJakoTekst();
    OkresZablokowany = true;
    SprzedazOpodatkowana = vatKeyNetto(KolejkaVat, 119).isZero() ? 0 : 1;

    // The apportioned boxes take the ratio this computation has just worked out, as the unrounded
    // totals do, not the one an earlier recalculation left: a changed estimate or indicator counts
    // in the same computation, and the recalculation that ends it does not touch these boxes again.
    const Decimal r = Wspolczynnik * Procent;
    const bool flaga2 = k.FlagaVat2 != 0;
    const YearMonth brama = generation().gateOpen;
    const bool bramaOtwarta =
        SprzedazOpodatkowana == 1 || (brama.year != 0 && rok() == brama.year && miesiac() == brama.month);
    bool sladStruktury = false;
    // Where the forms that trace their progress mark it: after box 50, after boxes 32 and 33, after
    // box 39 and after the working amounts of items 205 to 208.
    auto sladKroku = [&](Short item) {
        if (!v_->kindData.stepTraces) return;
        for (auto [po, tekst] : {std::pair<Short, const char*>{84, "qq2"}, {82, "qq3"}, {130, "qq4"}, {208, "qq5"}})
            if (item == po) host::DV(tekst);
    };
    for (const auto& b : generation().boxes) {
        if (b.gated && !bramaOtwarta) {
            Liczba.at(std::size_t(b.item)) = Decimal{};
            sladKroku(b.item);
            continue;
        }
        Decimal suma;
        auto dodaj = [&](std::span<const Key> keys) {
            for (const auto& key : keys) {
                const Decimal v = wartoscKlucza(key, b.part);
                suma += b.rounding == Rounding::EachKey ? R(v) : v;
            }
        };
        dodaj(b.keys);
        // Decision: the not-subject amounts of the FlagaVat2 switch join the sum before it is
        // rounded, not after it: added to the rounded sum they would leave cents in a box that the
        // whole-unit mode keeps in whole units.
        if (flaga2) dodaj(b.keysFlagaVat2);
        // The working ratio is traced once, with the first box it apportions (box 49).
        if (!b.ratioKeys.empty() && !sladStruktury) {
            host::DV(" q1   nStrukturaObl= " + Wspolczynnik.toString());
            sladStruktury = true;
        }
        // A share r% x V joins the sum unrounded: the box's rounding takes the whole expression
        // (cents of the share rounded first could carry a whole-unit box past the half); a box
        // that keeps its cents is rounded to them once, when it is stored.
        for (const auto& key : b.ratioKeys) suma += r * wartoscKlucza(key, Part::Vat);
        switch (b.rounding) {
        case Rounding::Once: suma = R(suma); break;
        case Rounding::EachKey: break;
        case Rounding::WholeOnlyInWholeMode:
            if (!KwotyZGroszami() && ZaokraglanieDoPelnych == 1) suma = suma.roundWhole();
            break;
        case Rounding::None: break;
        }
        Liczba.at(std::size_t(b.item)) = suma.rescale(2);
        sladKroku(b.item);
    }
    // Decision: the debug line follows the box pass. The pass sums each box's keys in one step, so
    // there is no moment "just before the sales of key 153 are added"; the line shows box 20 and
    // item 211 as the pass leaves them, before the working items.
    if (v_->kindData.taxDueTrace)
        host::DV("1 VAT7:Liczba[58]= " + Liczba[58].toString() + "  PodatekNalezny= " + dodatkowa(211).toString());
    for (const auto& w : generation().working) {
        Decimal suma;
        if (!w.gated || bramaOtwarta)
            for (const auto& key : w.keys) suma += wartoscKlucza(key, w.part);
        dodatkowa(w.item) = suma;
        sladKroku(w.item);
    }
    // The kind's own step (the VAT-7D advances) runs before the VAT sums and boxes 35/36 rather
    // than after them: it reads none of them, and none of them reads the advances, so no box
    // comes out otherwise.
    if (v_->hooks.afterCompute) v_->hooks.afterCompute(*this);
    if (v_->kindData.stepTraces) host::DV("qq7");
    if (Step s = SumujKwotyVat(); stops(s)) return s;
    const Step s = PrzeliczFormularz();
    if (s == Step::GoOn && v_->kindData.stepTraces) host::DV("qq8");
    return s;
}

}  // namespace vat7
