// The odd/even pair correction: per changed position a "Było" row with the previous state and a
// "Jest" row with the computed one, kept in build order (the save numbers them odd and even, so
// no list order may split a pair); the previous state is the corrected declarations overlaid by
// the "Jest" rows of the earlier corrections. What a key, a change and the sides of a new or gone
// position are comes from the form's pair options.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "forms/summary/form_data.h"
#include "host/rt/text.h"

namespace summary {

std::string kluczPary(const PairOptions& o, const QTTRANSAKCJE3B& r) {
    switch (o.key) {
    case PairKey::CountryNipTriangular:
        return przytnij(r.Kraj) + '\x1f' + przytnij(r.Nip) + '\x1f' + std::to_string(r.Trojstronne);
    case PairKey::ContractorTriangular: return std::to_string(r.KntNumer) + ':' + std::to_string(r.Trojstronne);
    case PairKey::Contractor: return std::to_string(r.KntNumer);
    }
    return {};
}

void nalozPare(const PairOptions& o, QTTRANSAKCJE3B& stan, const QTTRANSAKCJE3B& pozniejszy) {
    if (o.overlayIdentity) {
        stan.Nip = przytnij(pozniejszy.Nip);
        stan.Kraj = przytnij(pozniejszy.Kraj);
        stan.CzyscKnt = pozniejszy.CzyscKnt;
    }
    stan.Wartosc = pozniejszy.Wartosc;
}

namespace {

bool paraZmieniona(const PairOptions& o, const QTTRANSAKCJE3B& byl, const QTTRANSAKCJE3B& jest) {
    if (byl.Wartosc != jest.Wartosc) return true;
    if ((o.changedAlso & ChangeNip) && przytnij(byl.Nip) != przytnij(jest.Nip)) return true;
    if ((o.changedAlso & ChangeCountry) && przytnij(byl.Kraj) != przytnij(jest.Kraj)) return true;
    return (o.changedAlso & ChangeName) && przytnij(byl.Nazwa) != przytnij(jest.Nazwa);
}

// A side without the position: amount 0, no country, VAT number or name.
QTTRANSAKCJE3B stronaPusta(QTTRANSAKCJE3B r) {
    r.Wartosc = Decimal{};
    r.Kraj.clear();
    r.Nip.clear();
    r.Nazwa.clear();
    return r;
}

bool paraZniknietej(const PairOptions& o, const QTTRANSAKCJE3B& p) {
    switch (o.goneWhen) {
    case GoneWhen::AmountNotZero: return !p.Wartosc.isZero();
    case GoneWhen::NipNotEmpty: return !przytnij(p.Nip).empty();
    case GoneWhen::Always: return true;
    }
    return false;
}

}  // namespace

void SummaryData::ZbudujPary(Section& s) {
    const PairOptions& o = *OpcjePar;
    std::vector<QTTRANSAKCJE3B> t(s.wyniki.begin(), s.wyniki.end());
    for (auto& r : t) {
        r.Kraj = host::CLIP(r.Kraj);
        r.Nip = host::CLIP(r.Nip);
    }
    s.wyniki.free();
    s.detale.free();
    s.listaPar.clear();
    std::unordered_map<std::string, std::size_t> poprzedni;
    for (std::size_t i = 0; i < s.poprzedni.records(); ++i) poprzedni.try_emplace(kluczPary(o, s.poprzedni[i]), i);
    std::unordered_set<std::string> obliczone;
    for (const auto& r : t) obliczone.insert(kluczPary(o, r));
    auto para = [&](QTTRANSAKCJE3B b, QTTRANSAKCJE3B j) {
        b.Jest = 0;
        j.Jest = 1;
        s.detale.add(b);
        s.detale.add(j);
    };
    for (const auto& w : t) {
        QTTRANSAKCJE3B j = w;
        j.CzyscKnt = 0;
        auto it = poprzedni.find(kluczPary(o, w));
        if (it == poprzedni.end()) {
            QTTRANSAKCJE3B b = stronaPusta(w);
            b.CzyscKnt = o.clearing ? 1 : 0;
            para(b, j);
            continue;
        }
        QTTRANSAKCJE3B b = s.poprzedni[it->second];
        if (!paraZmieniona(o, b, w)) continue;
        // A previous side cleared by an earlier correction stays cleared; without the overlay of
        // the clearing byte no previous side is a cleared one.
        if (!o.overlayIdentity) b.CzyscKnt = 0;
        else if (b.CzyscKnt) {
            b.Kraj.clear();
            b.Nip.clear();
            b.CzyscKnt = 1;
        }
        para(b, j);
    }
    for (auto p : s.poprzedni) {
        p.Kraj = host::CLIP(p.Kraj);
        p.Nip = host::CLIP(p.Nip);
        if (obliczone.count(kluczPary(o, p)) || !paraZniknietej(o, p)) continue;
        QTTRANSAKCJE3B j = p;
        j.Wartosc = Decimal{};
        if (o.goneIsBlank) {
            j = stronaPusta(p);
            if (o.clearing) j.CzyscKnt = 1;
        }
        para(p, j);
    }
}

void SummaryData::SumujPary() {
    for (auto& s : sekcje) {
        if (!s.def) continue;
        s.byloN = s.byloT = s.jestN = s.jestT = Decimal{};
        for (const auto& r : s.detale) {
            const bool troj = s.def->triangular && r.Trojstronne;
            if (r.Jest) (troj ? s.jestT : s.jestN) += r.Wartosc;
            else (troj ? s.byloT : s.byloN) += r.Wartosc;
        }
        s.korektaN = s.jestN - s.byloN;
        s.korektaT = s.jestT - s.byloT;
    }
}

}  // namespace summary
