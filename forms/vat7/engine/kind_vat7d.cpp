#include "forms/vat7/engine/kind_vat7d.h"

#include "engine/vatcalc/PlatnosciVat7.h"
#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/form_version.h"
#include "forms/vat7/engine/kind.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/translator.h"

namespace vat7::vat7d {

using host::db::buf;

namespace {
constexpr Long FirmaBezZaokraglen = 257;
}  // namespace

bool firmaBezZaokraglen() { return host::Grupa_konfiguracji().Firma == FirmaBezZaokraglen; }

void przeniesNadplate(FormData& f, const PodNag& poprzednia) {
    if (poprzednia.GIDTyp != TypVat7D) return;
    // Items 151 (the offset option as text) and 175 (the offset amount) of the predecessor; a
    // missing row counts as empty.
    std::string opcja;
    Decimal kwota;
    try {
        host::db::Statement st("SELECT POE_GIDLp, POE_Opis, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp = ? "
                               "AND POE_GIDFirma = ? AND POE_GIDNumer = ? AND POE_GIDLp IN (151, 175)");
        st.bindAll({std::int64_t{poprzednia.GIDTyp}, std::int64_t{poprzednia.GIDFirma}, std::int64_t{poprzednia.GIDNumer}});
        while (st.step()) {
            if (host::valueInt(st.column(0)) == 151) {
                opcja = host::valueText(st.column(1));
            } else {
                const Decimal l = host::valueDecimal(st.column(2)).value_or(Decimal{});
                const Decimal m = host::valueDecimal(st.column(3)).value_or(Decimal{});
                kwota = m.isZero() ? l : l.div(m, 2);
            }
        }
    } catch (const host::db::DbError&) {
    }
    f.Liczba[172] = liczbaZTekstu(opcja) == Decimal(1) ? kwota.rescale(2) : Decimal{};
}

// The engine's export takes the quarter first and the year second (its bound argument names say
// so), for every VAT-7D version alike; the order is not the year-then-quarter of the form's own
// arguments.
void obliczZaliczki(FormData& f) {
    (void)host::bind<ObliczZaliczkiVat7DSig>("OBLICZZALICZKI_VAT7D")(f.miesiac(), f.rok(), 94, f.Liczba[165], f.Liczba[166],
                                                                     f.Liczba[167], f.Liczba[168],
                                                                     f.version().id.ponWersja);
}

void przeliczZaliczki(FormData& f) {
    auto L = [&](Short item) -> Decimal& { return f.Liczba.at(std::size_t(item)); };
    const Decimal zero;
    // Only where the company's cents count at all (W257) do they keep the D boxes from whole units.
    const bool bezZaokraglen = f.version().policies.rounding == RoundingPolicy::W257 && firmaBezZaokraglen();
    auto calosc = [&](Decimal& x) {
        if (!bezZaokraglen) x = x.roundWhole().rescale(2);
    };
    // Advances to pay are never negative. They are cleared here, after the family's steps rather
    // than before them: none of those steps reads them, so no box comes out otherwise.
    for (Short i : {169, 170})
        if (L(i) < zero) L(i) = zero;
    // The proposed advances by the rounding of the form; the chosen basis fills the advances to pay.
    for (Short i : {165, 166, 167, 168}) L(i) = f.R(L(i)).rescale(2);
    if (L(179) == Decimal(0)) {
        L(169) = L(165);
        L(170) = L(166);
    } else if (L(179) == Decimal(1)) {
        L(169) = L(167);
        L(170) = L(168);
    }
    L(176) = L(165) + L(166);
    L(177) = L(167) + L(168);
    L(178) = L(169) + L(170);
    // Boxes 55 to 60 are whole units whatever the period, unless the company keeps cents.
    for (Short i : {171, 172, 173, 175, 178}) calosc(L(i));
    if (L(171) != L(178) && L(151) == Decimal(1)) L(175) = L(178);
    L(171) = L(178);
    const Decimal zaliczki = L(171) + L(172);
    L(173) = L(94) - zaliczki > zero ? L(94) - zaliczki : zero;
    L(174) = zaliczki - L(94) > zero ? zaliczki - L(94) : zero;
    calosc(L(174));
    f.Limit175 = L(174);
    if (L(151) == Decimal(1)) {
        f.Wlaczone175 = f.sStatus == f.tekstStatusu(StatusBufor);
        if (L(175) <= zero || L(175) > L(174)) L(175) = L(174);
        f.WniosekZaliczenia = (L(174) > zero && L(175) > zero) ? 1 : 0;
        f.KodBezZaliczenia = 0;
    } else {
        L(175) = zero;
        f.Wlaczone175 = false;
        f.WniosekZaliczenia = 0;
        f.KodBezZaliczenia = L(174) > zero ? 2 : 0;
    }
    L(136) = Decimal(int(f.WniosekZaliczenia + f.KodBezZaliczenia));
    f.ZakladkaNadZP = L(136) == Decimal(1);
    if (L(175) != f.Propagowane175) {
        f.Propagowane175 = L(175);
        f.NADZP.KWOTANADPLAT = L(175);
    }
}

bool podzialZwrotuZgodny(const FormData& f) {
    return f.Liczba[150] + f.Liczba[147] + f.Liczba[140] == f.Liczba[98];
}

std::vector<LiniaPlatnosci> liniePlatnosci(const FormData& f, Short rok, Short kwartal) {
    auto L = [&](Short item) { return f.Liczba.at(std::size_t(item)); };
    const Decimal zero;
    const PaymentTerms t = paymentTerms(PeriodKind::Quarterly, rok, kwartal);
    std::vector<LiniaPlatnosci> linie;
    auto dodaj = [&](Byte typ, const Decimal& kwota, Long termin, Byte flaga, std::string opis = {}) {
        linie.push_back({Short(linie.size() + 1), typ, kwota, termin, flaga, std::move(opis)});
    };
    if (L(173) > zero) {
        dodaj(1, L(173), t.base, 0);
    } else if (L(98) > zero) {
        if (L(150) > zero) dodaj(2, L(150), t.base, 0);
        if (L(147) > zero) dodaj(2, L(147), t.day60, 0);
        if (L(140) > zero) dodaj(2, L(140), t.day180, 0);
    }
    // Box 151 holds what its radios store, 1 for "1. tak" and 0 for "2. nie" (or none chosen), on
    // every VAT-7D version: "nie" asks for the whole overpayment back, so it gets its payment; no
    // VAT-7D window writes a 2, which would leave the overpayment without one.
    Decimal nadplata;
    if (L(151) == Decimal(0)) nadplata = L(174);
    else if (L(151) == Decimal(1)) nadplata = L(174) - L(175);
    if (nadplata > zero) dodaj(2, nadplata, t.base, 1, OpisNadplaty);
    return linie;
}

Short generujPlatnosci(const FormData& f, Short rok, Short kwartal, const std::string& deklaracja,
                       const std::string& urzad) {
    auto generuj = host::bind<GenerujPlatnosciVat7Sig>("GENERUJPLATNOSCIVAT7");
    for (auto l : liniePlatnosci(f, rok, kwartal))
        if (generuj(deklaracja, urzad, l.kwota, l.typ, l.termin, l.lp, l.flagaVat7D) != 1) return 0;
    return 1;
}

bool okresZamkniety(Short rok) { return rok > 2016; }

bool zapisOdmowiony(Validity w, Short rok, bool nowa, bool zatwierdzona) {
    switch (w) {
    case Validity::ClosedFrom2017: return okresZamkniety(rok) && (nowa || zatwierdzona);
    case Validity::SaveRefusedAfter2016: return okresZamkniety(rok);
    default: return false;
    }
}

std::string komunikatOkresu(Short rok, Short kwartal) {
    return host::OTLUMACZ().TlumaczZmiennyTekst(
        "Zapisanie deklaracji VAT-7D za okres %1.%2 nie jest możliwe. Z dniem 01.01.2017 r. zniesiono rozliczenia "
        "kwartalne dla podatników innych niż tzw. „małe” przedsiębiorstwa.",
        std::to_string(kwartal), std::to_string(rok));
}

}  // namespace vat7::vat7d
