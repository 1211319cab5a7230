// The oldest monthly forms: the declaration of the period, the previous declaration, and the two
// computations of the VAT-7 (4) layout and of the VAT-7 (6) template.
#include "forms/vat7/engine/legacy.h"

#include <optional>
#include <string>

#include "engine/vatcalc/ZapisanaDeklaracja.h"
#include "engine/vatcalc/vat_queue.h"
#include "forms/vat7/engine/form_data.h"
#include "host/db/record.h"
#include "host/db/view.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"

namespace vat7::legacy {

using host::db::buf;

namespace {

constexpr Short KodVat7 = 1;  // PON_TypPodatku of a monthly VAT-7

std::string liczba(long v) { return std::to_string(v); }

// The company's VAT-7 headers that are not cancelled, as the start of a view filter.
std::string naglowkiFirmy() {
    return "PON_TypPodatku=" + liczba(KodVat7) + " AND PON_GIDFirma=" + liczba(host::Grupa_konfiguracji().Firma) +
           " AND PON_Status<>3";
}

Decimal& L(FormData& f, Short item) { return f.Liczba.at(std::size_t(item)); }
Decimal cut(const Decimal& x) { return x.truncateWhole().rescale(2); }
Decimal max0(const Decimal& x) { return x > Decimal{} ? x : Decimal{}; }

// The items of another declaration loaded into the boxes as starting values; the form's own
// header goes back into the buffer and is remembered again.
void wczytajElementyInnej(FormData& f, const PodNag& inna) {
    {
        host::db::BufferGuard<PodNag> g;
        buf<PodNag>() = inna;
        (void)f.WczytajElementy();
    }
    (void)f.OdczytajNaglowek();
}

// The ratio inputs and the deduction flag of a computation's queue.
void zapamietajWejscia(FormData& f, const VatQueue& q) {
    f.Starsze.licznik = vatKeyNetto(q, 116);
    f.Starsze.mianownik = vatKeyNetto(q, 117);
    f.Starsze.odliczenie = !vatKeyNetto(q, 119).isZero();
    f.Starsze.obliczono = true;
}

// x * licznik / mianownik of the six-month structure; nullopt without a denominator.
std::optional<Decimal> wgStruktury(const FormData& f, const Decimal& x) {
    if (f.Starsze.mianownik.isZero()) return std::nullopt;
    return (x * f.Starsze.licznik).div(f.Starsze.mianownik, 8);
}

// Box 93 never above what is due, nor below 0 (also in the VAT-7 (4) layout, and box 118 after
// it in the template): a deduction above the tax due would leave a negative tax to pay, which no
// return can show; what it cannot deduct is simply not deducted.
void ogranicz(Decimal& pole, const Decimal& doZaplaty) {
    if (pole > doZaplaty) pole = doZaplaty;
    if (pole < Decimal{}) pole = Decimal{};
}

// Boxes 97 to 99 of the VAT-7 (4) and (6) forms: a changed surplus is proposed in full for
// refund, an unchanged one keeps what was typed; nothing refundable while box 97 stood at 0
// before this recalculation (it starts at the stored 97, so a stored refund survives opening).
void pola97do99(FormData& f) {
    const Decimal przed = L(f, 97);
    L(f, 97) = L(f, 95) + L(f, 96);
    f.Zwrot.wlaczony57 = !przed.isZero();
    if (przed.isZero()) L(f, 98) = Decimal{};
    else if (L(f, 97) != przed) L(f, 98) = L(f, 97);
}

// Boxes 97 to 99 of the template's later forms: the refund request decides whether box 98 may
// be typed.
void pola97do99Wniosek(FormData& f) {
    L(f, 97) = L(f, 95) + L(f, 96);
    if (L(f, 97).isZero()) {
        L(f, 98) = L(f, 99) = Decimal{};
        f.Zwrot.wlaczony57 = false;
    } else {
        f.Zwrot.wlaczony57 = L(f, 121) == Decimal(1);
        if (!f.Zwrot.wlaczony57) L(f, 98) = Decimal{};
    }
}

// Common end: the refund within the surplus and not negative, the rest carried forward (a refund
// above the surplus would carry a negative amount into the next month's box 29).
void koniec97do99(FormData& f) {
    if (L(f, 98) > L(f, 97)) L(f, 98) = L(f, 97);
    if (L(f, 98) < Decimal{}) L(f, 98) = Decimal{};
    L(f, 99) = L(f, 97) - L(f, 98);
}

bool rozliczanaStawka(const VatQueueRow& r) {
    return r.STAWKA != Decimal(0) && r.STAWKA != Decimal(7) && r.STAWKA != Decimal(22);
}

}  // namespace

// ---- the declaration and its predecessor ---------------------------------------------------------

void ZnajdzPoprzednia(FormData& f) {
    (void)f.OdczytajNaglowek();
    const PodNag wlasny = buf<PodNag>();
    const PredecessorRule regula = f.version().policies.predecessor;
    const long y = f.rok(), m = f.miesiac();
    L(f, 29) = Decimal{};
    f.Pole29Zablokowane = false;
    std::optional<PodNag> poprzednia;
    {
        host::db::BufferGuard<PodNag> g;
        host::db::ViewBrowser<PodNag> v;
        v.Init("PON:KeyMiesiac");
        // The year bound lets the view seek backwards on the key; the rule's own condition
        // follows it (months outside 1-12 are told apart as each rule tells them).
        const std::string okres = regula == PredecessorRule::L4
                                      ? "(PON_Rok<" + liczba(y) + " OR PON_Miesiac<" + liczba(m) + ")"
                                      : "12*PON_Rok+PON_Miesiac<" + liczba(12 * y + m);
        v.SetFilter(naglowkiFirmy() + " AND PON_Rok<=" + liczba(y) + " AND " + okres +
                    " AND PON_GIDNumer<>" + liczba(wlasny.GIDNumer));
        if (v.Open() == 0) {
            if (v.Previous() == 0) poprzednia = buf<PodNag>();
            v.Close();
        }
    }
    if (!poprzednia) {
        (void)f.Reget();
        return;
    }
    const bool sasiednia = 12L * poprzednia->Rok + poprzednia->Miesiac == 12 * y + m - 1;
    auto kwota = [&](Short item) { return kwotaElementu(*poprzednia, item).value_or(Decimal{}); };
    if (regula == PredecessorRule::L4) {
        // Its boxes first; its carried amount only from the month just before, when stored.
        wczytajElementyInnej(f, *poprzednia);
        if (sasiednia)
            if (auto k99 = kwotaElementu(*poprzednia, 99)) {
                L(f, 29) = *k99;
                f.Pole29Zablokowane = true;
            }
    } else {
        // Without output tax of its own the month before carried on what it had been carried.
        if (sasiednia) {
            L(f, 29) = kwota(kwota(70).isZero() ? Short(29) : Short(99));
            f.Pole29Zablokowane = true;
        }
        wczytajElementyInnej(f, *poprzednia);
    }
    (void)f.Reget();
}

std::optional<PodNag> PierwszaOkresu(const FormData& f, Long pominiety) {
    std::optional<PodNag> pierwsza;
    host::db::BufferGuard<PodNag> g;
    host::db::ViewBrowser<PodNag> v;
    v.Init("PON:KeyMiesiac");
    v.SetFilter(naglowkiFirmy() + " AND PON_Rok=" + liczba(f.rok()) + " AND PON_Miesiac=" + liczba(f.miesiac()) +
                (pominiety != 0 ? " AND PON_GIDNumer<>" + liczba(pominiety) : std::string()));
    if (v.Open() == 0) {
        if (v.Next() == 0) pierwsza = buf<PodNag>();
        v.Close();
    }
    return pierwsza;
}

Short WczytajFormularz(FormData& f, bool daneFirmy) {
    ZnajdzPoprzednia(f);
    const std::optional<PodNag> pierwsza = PierwszaOkresu(f, 0);
    if (!pierwsza) {
        // No header of another declaration stays behind for the form that inserts.
        host::db::CLEAR<PodNag>();
        return 8;
    }
    if (pierwsza->Wersja != f.version().id.ponWersja) return pierwsza->Wersja;
    if (!vatcalc::zapisana::doOtwarcia(*pierwsza)) return OdmowaOtwarcia;
    buf<PodNag>() = *pierwsza;
    if (host::db::GET<PodNag>() != 0) buf<PodNag>() = *pierwsza;
    // The stored values overwrite the company data.
    if (daneFirmy) (void)f.WczytajOddzialyFirmy();
    (void)f.WczytajElementy();
    return 0;
}

// ---- the computations -----------------------------------------------------------------------------

void obliczPomocniczo(FormData& f) {
    VatQueue kolejka;
    const Short wynik =
        host::bind<ObliczVat7Sig>("OBLICZVAT7")(f.rok(), Byte(f.miesiac()), kolejka, 0, f.version().id.ruleLevel);
    // A failed scratch computation leaves no ratio and no deduction; the register is not read again.
    if (wynik != 0) kolejka.free();
    zapamietajWejscia(f, kolejka);
}

void inneStawki4(FormData& f) {
    Decimal netto, vat;
    const auto& q = f.KolejkaVat;
    for (std::size_t i = 0; i < q.records(); ++i) {
        const auto& r = q[i];
        if (r.ID == 0 && r.FLAGAVAT == 1 && rozliczanaStawka(r)) {
            netto += r.NETTO;
            vat += r.VAT;
        }
    }
    // The sum is cut, not its parts.
    L(f, 67) = cut(netto);
    L(f, 68) = cut(vat);
    zapamietajWejscia(f, q);
}

void inneStawki6(FormData& f, const Szablon6& s) {
    for (Short i : {67, 68, 110, 111, 112, 113, 114, 115}) L(f, i) = Decimal{};
    const auto& q = f.KolejkaVat;
    bool zgloszono = false;
    // Queue order: slot A takes the lowest other rate of the sales, slot B the next one; rates
    // found only among the corrections (kind 113) come after every rate of the sales.
    for (std::size_t i = 0; i < q.records(); ++i) {
        const auto& r = q[i];
        if ((r.ID == 0 || r.ID == 113) && r.FLAGAVAT == 1 && rozliczanaStawka(r)) {
            Short slot = 0;
            for (Short st : {110, 113})
                if (L(f, st).isZero() || L(f, st) == r.STAWKA) {
                    slot = st;
                    break;
                }
            if (slot == 0) {
                // Told at every computation that leaves a rate out, so that no recomputation
                // drops sums unseen.
                if (!zgloszono) host::HYKERR(8154, liczbaJakoTekst(r.STAWKA));
                zgloszono = true;
                continue;
            }
            L(f, slot) = r.STAWKA;
            L(f, Short(slot + 1)) += r.NETTO;
            L(f, Short(slot + 2)) += r.VAT;
        } else if (r.ID == 118 && r.FLAGAVAT == 1) {
            L(f, 67) += r.NETTO;
            L(f, 68) += r.VAT;
        }
    }
    for (Short i : {67, 68, 111, 112, 114, 115}) L(f, i) = cut(L(f, i));
    if (s.ciecie31do38)
        for (Short i = 31; i <= 38; ++i) L(f, i) = cut(L(f, i));
    zapamietajWejscia(f, q);
}

void przelicz4(FormData& f) {
    if (!f.Starsze.obliczono) obliczPomocniczo(f);
    const Decimal srodki = L(f, 34) + L(f, 42) + L(f, 50);
    L(f, 71) = cut(wgStruktury(f, srodki).value_or(srodki));
    const Decimal pozostale = L(f, 38) + L(f, 46) + L(f, 54);
    if (L(f, 57) + L(f, 58) >= Decimal{})
        L(f, 72) = L(f, 69).isZero() ? Decimal{} : (pozostale * (L(f, 69) - L(f, 57) - L(f, 58))).div(L(f, 69), 2);
    else
        L(f, 72) = pozostale;
    L(f, 73) = L(f, 29) + L(f, 30) + L(f, 32) + L(f, 36) + L(f, 40) + L(f, 44) + L(f, 48) + L(f, 52) + L(f, 71) + L(f, 72);
    const Decimal nalezny = L(f, 70) + L(f, 91), naliczony = L(f, 73) + L(f, 82);
    L(f, 92) = max0(nalezny - naliczony);
    ogranicz(L(f, 93), L(f, 92));
    L(f, 94) = L(f, 92) - L(f, 93);
    L(f, 95) = max0(naliczony - nalezny);
    pola97do99(f);
    koniec97do99(f);
}

void przelicz6(FormData& f, const Szablon6& s) {
    if (!f.Starsze.obliczono) obliczPomocniczo(f);
    bool odliczenie = f.Starsze.odliczenie;
    if (s.flagaZPol) {
        // Box 70 as the last recalculation left it (the totals have just been worked out again).
        const Decimal przed70 = f.Starsze.pole70 ? f.Starsze.ostatnie70 : L(f, 70);
        odliczenie = !przed70.isZero() || !L(f, 59).isZero() || !L(f, 119).isZero() || !L(f, 61).isZero();
    }
    if (s.wiersz2a) {
        const Decimal zero, d59 = L(f, 59);
        const Decimal od = d59 < zero ? d59 : zero, doo = d59 < zero ? zero : d59;
        if (L(f, 119) > doo) L(f, 119) = doo;
        if (L(f, 119) < od) L(f, 119) = od;
    }
    if (!odliczenie) {
        L(f, 71) = L(f, 72) = Decimal{};
        // Without sales the month deducts nothing; its carried amount goes on through box 29.
        L(f, 73) = s.flagaZPol ? L(f, 29) : Decimal{};
    } else {
        L(f, 71) = cut(wgStruktury(f, L(f, 34) + L(f, 50)).value_or(Decimal{}));
        const Decimal pozostale = L(f, 38) + L(f, 54);
        if (L(f, 58) >= Decimal{})
            L(f, 72) = L(f, 69).isZero() ? Decimal{} : cut((pozostale * (L(f, 69) - L(f, 58))).div(L(f, 69), 8));
        else
            L(f, 72) = cut(pozostale);
        const bool bezSprzedazy = s.flagaZPol ? L(f, 70).isZero() && L(f, 59).isZero() && L(f, 119).isZero() &&
                                                    L(f, 61).isZero()
                                              : L(f, 70).isZero();
        L(f, 73) = bezSprzedazy ? L(f, 29)
                                : L(f, 117) + L(f, 32) + L(f, 36) + L(f, 48) + L(f, 52) + L(f, 71) + L(f, 72) + L(f, 29);
    }
    L(f, 92) = max0(L(f, 70) - L(f, 73));
    ogranicz(L(f, 93), L(f, 92));
    ogranicz(L(f, 118), L(f, 92) - L(f, 93));
    L(f, 94) = L(f, 92) - L(f, 93) - L(f, 118);
    L(f, 95) = max0(L(f, 73) - L(f, 70));
    if (s.wniosek121) pola97do99Wniosek(f);
    else pola97do99(f);
    koniec97do99(f);
    f.Starsze.pole70 = true;
    f.Starsze.ostatnie70 = L(f, 70);
}

}  // namespace vat7::legacy
