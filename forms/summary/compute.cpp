// The compute action of a summary declaration: the computation service fills three queues of
// its own; only when it ran are the sections rebuilt from them. A failed computation changes
// nothing and closes nothing.
#include <fmt/format.h>

#include "engine/declarations/RejestrOdPrzeliczenia.h"
#include "forms/summary/form_data.h"
#include "host/db/record.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"

namespace summary {

using host::db::buf;
using Wiersze = host::Queue<QTTRANSAKCJE3B>;

namespace {

// The older services fill queues of their own row type, copied into the engine's rows (the
// contractor only where the row has one).
template <class Row>
Short obliczStarsza(const char* usluga, Short rok, Short okres, std::array<Wiersze, 3>& q, Byte kwartalnie,
                    Byte wersja) {
    using Obce = host::Queue<Row>;
    std::array<Obce, 3> obce;
    const Short wynik = host::bind<Short(Short, Short, Obce&, Obce&, Obce&, Byte, Byte)>(usluga)(
        rok, okres, obce[0], obce[1], obce[2], kwartalnie, wersja);
    for (std::size_t i = 0; i < q.size(); ++i) {
        q[i].free();
        for (const auto& r : obce[i]) {
            QTTRANSAKCJE3B w;
            w.Kraj = r.Kraj;
            w.Nip = r.Nip;
            w.Wartosc = r.Wartosc;
            w.Trojstronne = r.Trojstronne;
            if constexpr (requires { r.KntNumer; }) w.KntNumer = r.KntNumer;
            q[i].add(w);
        }
    }
    return wynik;
}

// The record's computation service by name: 1 ran, 0 failed (also when the service is not
// there). The older services fill queues of their own row type.
Short oblicz(Adapter adapter, Short rok, Short okres, std::array<Wiersze, 3>& q, Byte kwartalnie, Byte wersja) {
    try {
        if (adapter == Adapter::VatUe) return obliczStarsza<QTTRANSAKCJE>("OBLICZ_VATUE", rok, okres, q, kwartalnie, wersja);
        if (adapter == Adapter::VatUe201520)
            return obliczStarsza<QTTRANSAKCJE2>("OBLICZ_VATUE_201520", rok, okres, q, kwartalnie, wersja);
        return host::bind<Short(Short, Short, Wiersze&, Wiersze&, Wiersze&, Byte, Byte)>("OBLICZ_VATUE_201601")(
            rok, okres, q[0], q[1], q[2], kwartalnie, wersja);
    } catch (const host::ExportError&) {
        return 0;
    }
}

// OBLICZ_VAT27 by name: the supplies and services of the period as position rows.
Short obliczVat27(Short rok, Short okres, std::array<WierszeSekcji, 3>& q, Byte kwartalnie, Byte wersja) {
    host::Queue<QTTRANSVAT27> dostawy, uslugi;
    Short wynik = 0;
    try {
        wynik = host::bind<Short(Short, Short, host::Queue<QTTRANSVAT27>&, host::Queue<QTTRANSVAT27>&, Byte, Byte)>(
            "OBLICZ_VAT27")(rok, okres, dostawy, uslugi, kwartalnie, wersja);
    } catch (const host::ExportError&) {
        return 0;
    }
    kopiujWiersze(dostawy, q[0]);
    kopiujWiersze(uslugi, q[1]);
    return wynik;
}

}  // namespace

Step SummaryData::ObliczFormularz() {
    // A closed period is not computed where the record says so (the button is off as well).
    if (Zadanie == 6 || !obslugiwanyRodzaj() || okresZamkniety(ClosedComputeOff)) return Step::Refused;
    const Byte byloPrzed = NieZaokraglajBylo;
    if (correction() && stops(ZnajdzPoprzedniaDeklaracje())) return Step::Refused;
    const bool bezPar = paryCoS.empty();
    if (stops(SprawdzOkres())) return Step::Refused;
    (void)UstawDateWypelnienia();
    auto& p = buf<PodNag>();
    std::array<Wiersze, 3> wyniki;
    // The version asked for: a correction's working version (its previous-state read set it), else
    // the record's, which the declaration takes from a computation that ran. The quarterly flag
    // follows the kind where the record computes quarters.
    const Short wersja = v_->hooks.workingVersion ? Wersja : v_->id.ponWersja;
    const Byte kwartalnie = kwartalnieObliczenia();
    std::array<WierszeSekcji, 3> wierszeVat27;
    const bool vat27 = v_->adapter == Adapter::Vat27;
    // The register's state as the service reads it, noted under the computation's stamp below.
    const std::optional<long long> stanRejestru = deklaracje::stanRejestru(deklaracje::miesiaceDeklaracji(p));
    const Short obliczono = vat27 ? obliczVat27(p.Rok, p.Miesiac, wierszeVat27, TypPodatku == v_->id.quarterlyKind ? 1 : 0,
                                                 Byte(wersja & 0xFF))
                                  : oblicz(v_->adapter, p.Rok, p.Miesiac, wyniki, kwartalnie, Byte(wersja & 0xFF));
    if (obliczono == 0) {
        // A refused or failed computation says so and keeps the window with its values: closing
        // it without a word would drop what the user typed and hide the failure.
        NieZaokraglajBylo = byloPrzed;
        const std::string okres = fmt::format("{:02}/{:04}", p.Miesiac, p.Rok);
        host::HYKERR(2861, "Nie udało się obliczyć informacji za okres " + okres + ".",
                     "Dane formularza nie zostały zmienione.");
        return Step::Refused;
    }
    Wersja = wersja;
    NieZaokraglaj = host::Grupa_konfiguracji().KwotyBezZaokraglen ? 1 : 0;
    for (std::size_t i = 0; i < sekcje.size(); ++i) {
        auto& s = sekcje[i];
        if (!s.def) continue;
        // A section the record has not (VAT-27K: services) takes nothing.
        if (vat27) s.wyniki = std::move(wierszeVat27[i]);
        else kopiujWiersze(wyniki[i], s.wyniki);
        if (correction()) ZbudujKorekte(s);
        else GrupujPozycjeSekcji(s);
    }
    if (v_->hooks.afterCompute) v_->hooks.afterCompute(*this);
    // A position without its country code (its buyer's NIP) is computed and shown, and named, so
    // that the user mends the card before the acceptance, which refuses it.
    (void)PozycjeKompletne(false);
    if (correction()) {
        SumujKorekty();
        if (bezPar && !paryCoSPrzeniesione.empty()) {
            paryCoS = paryCoSPrzeniesione;
            // Pairs the range cannot hold stop the computation: nothing of them is written, and
            // they stay owed, so that the save is refused alike until they fit. A pair the
            // database refused stops it too and leaves nothing, as any failed computation.
            if (ZapiszPozycjeCoS() == Step::Refused) {
                if (ParyCoSMieszczaSie()) paryCoS.free();
                else ParyCoSNiezapisane = true;
                return Step::Refused;
            }
            ParyCoSNiezapisane = false;
        }
        (void)PoliczArkuszeOkresu();
    } else {
        SumujSekcje();
        PoliczArkusze();
    }
    // The computation of a summary is the date the declaration lists show as its computation's
    // (PON_TStamp, which its save sets only while it has none); a correction's save stamps it.
    if (!correction()) {
        p.TStamp = host::TIMESTAMP();
        deklaracje::zapamietajStanRejestru(p, p.TStamp, stanRejestru);
    }
    // A VAT-UE keeps the computation's own time stamp in its header as well.
    if (v_->id.family == Family::VatUe) p.DataObliczenia = p.TStamp;
    // An edit, not a write: closing asks to save, a plain cancel stays possible.
    Niezmieniony = false;
    OkresZmieniony = false;
    return Step::GoOn;
}

}  // namespace summary
