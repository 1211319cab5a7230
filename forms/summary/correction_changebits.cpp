// The change-bit correction of the positions of the VAT-27 forms and their totals.
#include "forms/summary/correction_changebits.h"

#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/rt/text.h"

namespace summary {

void ZbudujKorekte(Pozycje& C, const Pozycje& P) {
    std::vector<QTTRANSVAT27> W;
    W.reserve(C.records());
    for (auto w : C) {
        w.Kraj = host::CLIP(w.Kraj);
        w.Nip = host::CLIP(w.Nip);
        W.push_back(std::move(w));
    }
    C.free();
    // The first previous row of each contractor.
    std::unordered_map<Long, size_t> poprzedni;
    for (size_t i = 0; i < P.records(); ++i) poprzedni.try_emplace(P[i].KntNumer, i);
    std::set<Long> biezacy;
    for (const auto& w : W) {
        biezacy.insert(w.KntNumer);
        auto it = poprzedni.find(w.KntNumer);
        if (it == poprzedni.end()) {
            C.buf = w;
            C.buf.WartoscBylo = Decimal{};
            C.buf.ZmianaDanych = ZmNowy;
            C.add();
            continue;
        }
        const auto& p = P[it->second];
        const bool nipInny = przytnij(w.Nip) != przytnij(p.Nip);
        const bool nazwaInna = przytnij(w.Nazwa) != przytnij(p.Nazwa);
        const bool kwotaInna = w.Wartosc != p.Wartosc;
        C.buf = p;
        C.buf.WartoscBylo = p.Wartosc;
        if (!kwotaInna && !nipInny && !nazwaInna) {
            C.buf.ZmianaDanych = 0;
        } else {
            C.buf.Wartosc = w.Wartosc;
            C.buf.Nip = przytnij(w.Nip);
            C.buf.Nazwa = przytnij(w.Nazwa);
            C.buf.ZmianaDanych = Byte((kwotaInna ? ZmKwota : 0) | (nipInny ? ZmNip : 0) | (nazwaInna ? ZmNazwa : 0));
        }
        C.add();
    }
    for (const auto& p : P) {
        if (biezacy.count(p.KntNumer)) continue;
        C.buf = p;
        C.buf.Wartosc = Decimal{};
        C.buf.WartoscBylo = p.Wartosc;
        C.buf.ZmianaDanych = p.Wartosc.isZero() ? 0 : ZmKwota;
        C.add();
    }
}

void PolaczZPoprzednia(Pozycje& biezace, const Pozycje& poprzednie) {
    if (poprzednie.empty()) {
        for (auto& r : biezace) r.ZmianaDanych = ZmNowy;
        return;
    }
    std::unordered_map<Long, size_t> wgKontrahenta;
    for (size_t i = 0; i < biezace.records(); ++i) wgKontrahenta.try_emplace(biezace[i].KntNumer, i);
    for (const auto& p : poprzednie) {
        auto it = wgKontrahenta.find(p.KntNumer);
        if (it != wgKontrahenta.end()) {
            biezace[it->second].WartoscBylo = p.Wartosc;
            continue;
        }
        biezace.buf = p;
        biezace.buf.Wartosc = Decimal{};
        biezace.buf.WartoscBylo = p.Wartosc;
        biezace.buf.ZmianaDanych = p.Wartosc.isZero() ? 0 : ZmKwota;
        biezace.add();
        wgKontrahenta.emplace(p.KntNumer, biezace.records() - 1);
    }
}

Sumy SumujPozycje(const Pozycje& dostawy, const Pozycje& uslugi) {
    Sumy s;
    for (const auto& r : dostawy) {
        s.dostawy.jest += r.Wartosc;
        s.dostawy.bylo += r.WartoscBylo;
    }
    for (const auto& r : uslugi) {
        s.uslugi.jest += r.Wartosc;
        s.uslugi.bylo += r.WartoscBylo;
    }
    s.dostawy.roznica = s.dostawy.jest - s.dostawy.bylo;
    s.uslugi.roznica = s.uslugi.jest - s.uslugi.bylo;
    return s;
}

}  // namespace summary
