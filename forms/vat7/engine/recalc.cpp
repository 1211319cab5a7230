// Recalculation, sales structure, AFW and the VAT-ZD status after a status change.
#include <fmt/format.h>

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/kind.h"
#include "host/db/record.h"
#include "host/erp/document_api.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"

namespace vat7 {

using host::db::buf;

namespace {
const Decimal ProcentPrzeliczenia = Decimal::raw(1, 2);
}  // namespace

Step FormData::PrzeliczFormularz() {
    auto& p = buf<PodNag>();
    auto L = [&](Short item) -> Decimal& { return Liczba.at(std::size_t(item)); };
    auto sumy = [&] {
        for (const auto& t : generation().totals) {
            const Decimal s = suma(t);
            if (t.item > 200) dodatkowa(t.item) = s;
            else L(t.item) = s;
        }
    };
    auto koniec = [&] {
        for (auto& x : Liczba) x = x.rescale(2);
        if (v_->hooks.afterRecalculation) v_->hooks.afterRecalculation(*this);
        return Step::GoOn;
    };
    // A form whose settlement no table says has the totals and then its own steps.
    if (v_->hooks.recalculation) {
        sumy();
        v_->hooks.recalculation(*this);
        return koniec();
    }
    // 1. The ratio, written back to where it came from where the record does so (a ratio taken as
    //    it stands is only applied).
    (void)ObliczWspolczynnik();
    if (v_->policies.appliedRatioWrittenBack && !ratioAsItStands(v_->policies.ratio)) {
        if (p.Szacunkowy == 1) p.StrukturaSprzedazy = Wspolczynnik;
        else nStrukturaSprzedazy = Wspolczynnik;
    }
    const Decimal r = Wspolczynnik * ProcentPrzeliczenia;

    // 2. Taxed sales.
    SprzedazOpodatkowana = 0;
    for (Short i : {59, 61, 111, 63, 65, 123})
        if (!L(i).isZero()) SprzedazOpodatkowana = 1;
    if (v_->policies.taxedSalesFlagCountsItem124 && !L(124).isZero()) SprzedazOpodatkowana = 1;

    // 3. Purchase boxes from the working amounts of the last computation, each rounded once.
    for (const auto& z : generation().purchases) {
        const Decimal f = z.netBySwitch ? (WyliczNettoWgStruktury == 1 ? r : Decimal(1)) : r;
        Decimal v = f * dodatkowa(z.mixed) + dodatkowa(z.full);
        if (z.additional && SprzedazOpodatkowana == 1) v += dodatkowa(z.additional);
        L(z.item) = R(v).round(2);
    }
    // 4. Boxes rounded to whole units again in the whole-unit mode; where the version truncates
    //    them outside it, by the period alone (the company's cents do not count here).
    if (v_->policies.boxes25and26 == OutsideWholeMode::Truncate) {
        for (Short i : generation().wholeAgain)
            L(i) = (ZaokraglanieDoPelnych == 1 ? L(i).roundWhole() : L(i).truncateWhole()).rescale(2);
    } else if (!KwotyZGroszami() && ZaokraglanieDoPelnych == 1) {
        for (Short i : generation().wholeAgain) L(i) = L(i).roundWhole().rescale(2);
    }

    // 5. Totals, plain sums.
    sumy();

    // 6. Tax due. Decision: the cash registers (93) and the waived tax (118) are deducted only
    //    from a tax due and never below it, in every version, also where an older form left box 93
    //    as typed without a tax due and box 118 unlimited (VAT-7 (8)): a tax to pay below 0, or a
    //    deduction stored beside a surplus, is no amount the office takes.
    const Decimal D = L(70) - L(73);
    const Decimal zero;
    if (D > zero) {
        if (L(93) > D) L(93) = D;
    } else {
        L(93) = zero;
    }
    if (D - L(93) > zero) {
        if (L(118) > D - L(93)) L(118) = D - L(93);
    } else {
        L(118) = zero;
    }
    L(94) = D > zero ? D - L(93) - L(118) : zero;
    const bool s20 = v_->policies.surplus == SurplusRule::S20;
    const bool s19 = v_->policies.surplus == SurplusRule::S19;
    if ((s20 || s19) && (!L(94).isZero() || L(96) < zero)) L(96) = zero;

    // 7. Surplus. Without the cash-register rule box 96 is only added; its entry stays as it is.
    const bool bezKasy = v_->policies.surplus == SurplusRule::NoCash;
    L(97) = L(73) - L(70);
    if (s19) {
        // Box 55 always adds to the surplus, which is never below 0.
        if (L(97) < zero) L(97) = zero;
        L(97) += L(96);
        Wlaczone96 = true;
    } else if (L(97) >= zero) {
        L(97) += L(96);
        if (!bezKasy) Wlaczone96 = true;
    } else {
        L(97) = zero;
        // Box 55 stands alone only while box 53 is 0.
        if (s20 && L(118).isZero()) L(97) = L(96);
        // Without the cash-register refund rule of S20 the box is only disabled; its value stays.
        if (!bezKasy) Wlaczone96 = s20;
    }

    // 8. Refund: the parts the version has (the VAT-account part and the refund kind only on R20
    //    and R18, which splits as R20 does).
    const bool r20 = v_->policies.refund == RefundRule::R20 || v_->policies.refund == RefundRule::R18;
    if (L(97).isZero()) {
        Zwrot.wlaczony57 = false;
        Zwrot.wlaczoneCzesci = false;
        for (Short i : {98, 99, 140, 147, 150}) L(i) = zero;
        if (r20) L(151) = zero;
    } else {
        Zwrot.wlaczony57 = true;
        if (!r20) Zwrot.wlaczoneCzesci = true;
    }
    if (L(98) > L(97)) L(98) = L(97);
    if (L(98) < zero) {
        L(98) = zero;
        for (Short i : {140, 147, 150}) L(i) = zero;
        if (r20) L(151) = zero;
    }
    // Where the refund kind puts box 98 into one part, the parts are never typed (their entries stay
    // disabled) and are capped all the same: a recalculation that cuts box 98 (a surplus gone down)
    // cuts the chosen part with it, else the part would be stored above the refund it splits and
    // the acceptance refused with the focus on an entry no one can type into.
    if (Zwrot.wlaczoneCzesci || r20) {
        Decimal pozostalo = L(98);
        for (Short i : generation().refundCaps) {
            if (L(i) > pozostalo) L(i) = pozostalo;
            pozostalo -= L(i);
        }
    }
    L(99) = L(97) - L(98);
    Zwrot.limit60 = L(98);
    // Where each part is typed up to box 98 itself, the cap above keeps the parts within it.
    const bool czesciDo98 = refundTypingLimits(v_->policies.refund) == RefundTypingLimits::EachTo98;
    Zwrot.limit61 = czesciDo98 ? L(98) : L(98) - L(147);
    Zwrot.limit59 = L(98) - (L(147) + L(140));
    Zwrot.limit58 = L(98) - (L(147) + L(140) + L(150));
    Zwrot.limityPoliczone = true;
    const bool zwrotOdebrany = L(98).isZero() && !Zapamietane57.isZero();
    if (L(98) != Zapamietane57 || L(150) != Zapamietane59) {
        Zapamietane57 = L(98);
        Zapamietane59 = L(150);
    }
    if (r20) {
        if (L(98).isZero()) {
            L(154) = zero;
            RodzajZwrotu = false;
            // Under R18 the faster-refund request (box 134) goes with a refund this recalculation
            // took away: the window locks the box while there is nothing to refund, so a request
            // left standing could not be undone. What a declaration was stored with stays.
            if (v_->policies.refund == RefundRule::R18 && zwrotOdebrany) L(134) = zero;
        }
        L(153) = (L(154) == Decimal(1) && L(151) > zero) ? Decimal(1) : zero;
    }
    // The refund annexes written from the boxes take the amounts when they change.
    if (v_->features.zzZt == ZzZtMode::Written) {
        if (L(98) != Propagowane98) VATZZ.WNIOSKOWANAKWOTAZW = Propagowane98 = L(98);
        if (L(150) != Propagowane150) VATZT.KWOTAZWROTU25DNI = Propagowane150 = L(150);
    }
    return koniec();
}

bool FormData::wchodziDoSumy(Short item) const {
    if (item < 1 || item > 200) return false;
    for (const auto& t : generation().totals)
        for (const auto& term : t.terms)
            if (term.item == item) return true;
    if (!v_->hooks.recalculation)
        for (const auto& z : generation().purchases)
            if (z.item == item) return true;
    return false;
}

void FormData::przyjmijWpisanyZakup(Short item) {
    if (v_->hooks.recalculation) return;
    for (const auto& z : generation().purchases) {
        if (z.item != item) continue;
        // The factor and the taxed-sales part as the last recalculation applied them.
        const Decimal r = Wspolczynnik * ProcentPrzeliczenia;
        const Decimal f = z.netBySwitch ? (WyliczNettoWgStruktury == 1 ? r : Decimal(1)) : r;
        Decimal pozostale = f * dodatkowa(z.mixed);
        if (z.additional && SprzedazOpodatkowana == 1) pozostale += dodatkowa(z.additional);
        const Decimal wpisana = Liczba.at(std::size_t(item));
        // Unchanged (the box as the recalculation left it): the working amounts stay as computed.
        if (R(pozostale + dodatkowa(z.full)).round(2) == wpisana) return;
        dodatkowa(z.full) = wpisana - pozostale;
        return;
    }
}

Short FormData::niezgodnaSumaPole() const {
    for (const auto& t : generation().totals)
        if (t.item <= 200 && Liczba.at(std::size_t(t.item)) != suma(t)) return t.item;
    return 0;
}

std::string FormData::niezgodnaSuma() const {
    const Short pole = niezgodnaSumaPole();
    if (pole == 0) return {};
    const Total* t = nullptr;
    for (const auto& s : generation().totals)
        if (s.item == pole) t = &s;
    Long numer = pole;
    std::string_view nazwa;
    for (const auto& r : generation().catalogue)
        if (r.item == pole) {
            numer = r.ordinal;
            nazwa = r.label;
            break;
        }
    return host::NiezgodnaSuma(std::to_string(numer), nazwa, Liczba.at(std::size_t(pole)).toString(2), suma(*t).toString(2));
}

Decimal FormData::suma(const Total& t) const {
    Decimal s;
    for (const auto& term : t.terms) {
        const Decimal v = term.item > 200 ? dodatkowa(term.item) : Liczba.at(std::size_t(term.item));
        s += term.sign < 0 ? -v : v;
    }
    return s;
}

Step FormData::PobierzWskaznikStruktury() {
    const auto& p = buf<PodNag>();
    WskaznikStruktury = 0;
    (void)host::bind<Vat7WskaznikStrSprzedazySig>("VAT7_WSKAZNIKSTRSPRZEDAZY")(p.Rok, p.Miesiac,
                                                                                quarterlyFlag(v_->period), WskaznikStruktury);
    return Step::GoOn;
}

Step FormData::ObliczStruktureSprzedazy() {
    auto& p = buf<PodNag>();
    const double wynik = host::bind<StrukturaSprzedazySig>("STRUKTURASPRZEDAZY")(Short(p.Rok - 1), NieZaokraglajWspolczynnika);
    if (wynik == StrukturaSprzedazyBlad) {
        // The structure could not be read: the ratio in force stays.
        host::OGE().SystemLog().Dopisz(host::LogOstrzezenie,
                                       fmt::format("{} za {}: struktura sprzedaży roku {} nie została obliczona; "
                                                   "pozostaje współczynnik {}",
                                                   v_->id.title, periodText(v_->period, p.Rok, p.Miesiac), p.Rok - 1,
                                                   nStrukturaSprzedazy.toString(2)));
        return Step::GoOn;
    }
    nStrukturaSprzedazy = Decimal::fromDouble(wynik, 2);
    p.StrukturaSprzedazy = nStrukturaSprzedazy;
    return Step::GoOn;
}

Step FormData::UstawStanWspolczynnika() {
    const auto& p = buf<PodNag>();
    const bool oznaczany = v_->policies.ratioMarkedByEstimate ? p.Szacunkowy != 0 : WskaznikStruktury == 1;
    if (oznaczany && p.StrukturaSprzedazy == Decimal(100)) StanWspolczynnika = 2;
    else if (oznaczany && p.StrukturaSprzedazy.isZero()) StanWspolczynnika = 3;
    else StanWspolczynnika = 1;
    return Step::GoOn;
}

Step FormData::GenerujAFW() {
    const auto& p = buf<PodNag>();
    KolejkaAFW.free();
    const std::pair<Short, Short> wiersze[] = {{1, 116}, {2, 122}, {3, 129}, {4, 130}};
    for (auto [id, item] : wiersze) {
        KolejkaAFW.buf = QTV7_WARTOSCIDOAFW{};
        KolejkaAFW.buf.lIdWartosci = id;
        KolejkaAFW.buf.dWartosc = Liczba.at(std::size_t(item));
        KolejkaAFW.add();
    }
    Long rezerwa = 0;
    // The documents are this acceptance's own: they hold what the return declares.
    const host::erp::DeklaracjaWToku wlasne(p.GIDNumer);
    if (host::bind<Vat7GenerujAfwSig>("VAT7_GENERUJAFW")(p.Rok, Byte(p.Miesiac), quarterlyFlag(v_->period), KolejkaAFW,
                                                         rezerwa) != 0)
        BladGeneracji = 1;
    return Step::GoOn;
}

Step FormData::UzgodnijStatusVatZD() {
    if (sStatus == tekstStatusu(StatusZaakceptowana) || sStatus == tekstStatusu(StatusZatwierdzona)) {
        // The save of this status has just stored the VAT-ZD accepted with it: nothing left to save.
        VATZD.STATUS = Zapisane.statusZd = 1;
        sZDStatus = host::cut(tekstStatusu(StatusZaakceptowana), std::size_t(v_->kindData.zdStatusWidth));
    }
    return PoliczPozycjeVatZD();
}

}  // namespace vat7
