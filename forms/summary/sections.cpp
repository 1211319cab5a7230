// VAT-UE sections: grouping the contractor rows of a section into its positions, the section
// totals and the continuation sheets.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "forms/summary/form_data.h"
#include "host/rt/text.h"

namespace summary {

const host::Layout<QTGrupyNIP>& QTGrupyNIP::layout() {
    using R = QTGrupyNIP;
    using host::fld;
    static const host::Layout<R> l{{fld("IdGrupyNip", &R::IdGrupyNip), fld("Kraj", &R::Kraj, 20), fld("Nip", &R::Nip, 20),
                                    fld("Wartosc", &R::Wartosc, 15, 2), fld("Trojstronne", &R::Trojstronne),
                                    fld("StatusWiersza", &R::StatusWiersza)}};
    return l;
}

SummaryData::SummaryData(const SummaryVersion& version, Short typPodatku)
    : OpcjePar(version.pairs), TypPodatku(typPodatku), Wersja(version.id.ponWersja), v_(&version) {
    for (std::size_t i = 0; i < sekcje.size() && i < version.sections.size(); ++i) sekcje[i].def = &version.sections[i];
}

Section& SummaryData::sekcja(char code) {
    for (auto& s : sekcje)
        if (s.def && s.def->code == code) return s;
    return sekcje[0];
}

Decimal SummaryData::zaokraglij(const Decimal& d, Byte nieZaokraglaj) const {
    return nieZaokraglaj || v_->rounding == Rounding::None ? d : d.roundWhole();
}

std::string liczbaJakoTekst(long long n) { return std::to_string(n); }

std::vector<NaglowekArkusza> naglowkiArkuszy(const SheetRule& r, Long n) {
    std::vector<NaglowekArkusza> v;
    if (r.firstHeading.empty() || n <= 0) return v;
    // The main form's heading above the first position, then one before each further sheet.
    v.push_back({1, std::string(r.firstHeading)});
    for (Long k = r.first, ostatni = r.sheets(n); n >= r.threshold && k <= ostatni; ++k)
        v.push_back({r.headingRow(k), std::string(r.nextHeading) + std::to_string(k)});
    return v;
}

void SummaryData::GrupujPozycjeSekcji(Section& s) {
    s.grupy.free();
    s.detale.free();
    // Group by the texts exactly as the computation delivered them, or keep each row it delivered
    // as a position of its own.
    const bool wiersze = v_->groupKey == GroupKey::AsComputed;
    std::unordered_map<std::string, std::size_t> indeks;
    Short numer = 0;
    for (const auto& w : s.wyniki) {
        const std::string klucz = wiersze ? std::to_string(numer)
                                          : w.Kraj + '\x1f' + w.Nip + '\x1f' + std::to_string(w.Trojstronne);
        auto [it, nowa] = indeks.try_emplace(klucz, s.grupy.records());
        Short id;
        if (nowa) {
            QTGrupyNIP g;
            g.IdGrupyNip = ++numer;
            g.Kraj = w.Kraj;
            g.Nip = w.Nip;
            g.Wartosc = w.Wartosc;
            g.Trojstronne = w.Trojstronne;
            s.grupy.add(g);
            id = g.IdGrupyNip;
        } else {
            auto& g = s.grupy[it->second];
            g.Wartosc += w.Wartosc;
            id = g.IdGrupyNip;
        }
        WierszSekcji d = w;
        d.IdGrupa1 = id;
        d.IdGrupa2 = 0;
        s.detale.add(d);
    }
    // Groups of one country list in that order by VAT number and flag. Rows kept as positions of
    // their own stay in the order delivered (the computation's, or the stored items'): the list
    // sorts them on the country code alone and the save numbers them as listed, so positions of
    // one country keep that order on screen and in the stored items alike.
    if (!wiersze) s.grupy.sort(&QTGrupyNIP::Kraj, &QTGrupyNIP::Nip, &QTGrupyNIP::Trojstronne);
    // Only sums that are 0 before rounding go: a net 0.40 stays as a position of 0. A row the
    // computation delivered stays whatever its amount.
    std::unordered_set<Short> zostaja;
    host::Queue<QTGrupyNIP> grupy;
    for (auto g : s.grupy) {
        if (g.Wartosc.isZero() && !wiersze) continue;
        g.Wartosc = zaokraglij(g.Wartosc, NieZaokraglaj);
        zostaja.insert(g.IdGrupyNip);
        grupy.add(g);
    }
    s.grupy = std::move(grupy);
    host::Queue<WierszSekcji> detale;
    for (const auto& d : s.detale)
        if (zostaja.count(d.IdGrupa1)) detale.add(d);
    s.detale = std::move(detale);
}

void SummaryData::SumujSekcje() {
    for (auto& s : sekcje) {
        s.sumaN = s.sumaT = Decimal{};
        for (const auto& g : s.grupy) (g.Trojstronne ? s.sumaT : s.sumaN) += g.Wartosc;
        s.sumaN = zaokraglij(s.sumaN, NieZaokraglaj);
        s.sumaT = zaokraglij(s.sumaT, NieZaokraglaj);
    }
}

void SummaryData::PoliczArkusze() {
    for (auto& s : sekcje) {
        if (!s.def) continue;
        Long n = 0;
        if (paryParzyste()) {
            n = Long(s.detale.records());  // the pairs' rows
        } else if (correction()) {
            // A position whose sides agree is not listed and needs no room on a sheet.
            for (const auto& g : s.pary)
                if (!(g.KrajB == g.KrajJ && g.NipB == g.NipJ && g.WartoscB == g.WartoscJ)) ++n;
        } else {
            n = Long(s.grupy.records());
        }
        s.arkusze = s.def->sheetRule.sheets(n);
    }
}

}  // namespace summary
