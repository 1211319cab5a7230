// The grouped-pairs correction of the grouped VAT-27 forms: groups by NIP, pairs by contractor
// and address, sheets and totals.
#include "forms/summary/correction_grouped.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "host/rt/text.h"

namespace summary {

const host::Layout<Grupa>& Grupa::layout() {
    using R = Grupa;
    using host::fld;
    static const host::Layout<R> l{
        {fld("IdGrupyNip", &R::IdGrupyNip), fld("Kraj", &R::Kraj, 20), fld("Nip", &R::Nip, 20),
         fld("Nazwa", &R::Nazwa, 199), fld("Wartosc", &R::Wartosc, 15, 2), fld("StatusWiersza", &R::StatusWiersza),
         fld("CzyscKnt", &R::CzyscKnt), fld("KrajB", &R::KrajB, 20), fld("NipB", &R::NipB, 20),
         fld("NazwaB", &R::NazwaB, 199), fld("WartoscB", &R::WartoscB, 15, 2),
         fld("StatusWierszaB", &R::StatusWierszaB), fld("CzyscKntB", &R::CzyscKntB),
         fld("ZmianaDanych", &R::ZmianaDanych), fld("NrZalacznika", &R::NrZalacznika),
         fld("WartoscBElem", &R::WartoscBElem, 15, 2)}};
    return l;
}

namespace {

bool ma16(Byte z) { return (z & eNazwaGrupy) != 0; }

// Appends a row the caller no longer needs: moved into the buffer, so it is copied once, not twice.
template <class R>
void dolacz(host::Queue<R>& q, R&& r) {
    q.buf = std::move(r);
    q.add();
}

// A position row carrying a row's contractor, NIP, name and amount, with its own side, kind and
// marks (the rest blank, as the forms build detail and pair rows).
// Taken by value: a row the caller no longer needs is moved in, not copied.
QTTRANSVAT27B wiersz(QTTRANSVAT27B r, Long jest, Long rodzaj, int znaczniki) {
    r.Kraj.clear();
    r.WartoscBylo = Decimal{};
    r.IdGrupa1 = r.IdGrupa2 = 0;
    r.Jest = jest;
    r.CzyscKnt = rodzaj;
    r.ZmianaDanych = Byte(znaczniki);
    return r;
}

}  // namespace


void GrupujWgNip(const PozycjeB& robocza, Grupy& grupy, PozycjeB& szczegoly) {
    grupy.free();
    szczegoly.free();
    std::unordered_map<std::string, size_t> wgNip;
    std::vector<Grupa> g;
    Short n = 0;
    for (const auto& w : robocza) {
        auto [it, nowa] = wgNip.try_emplace(przytnij(w.Nip), g.size());
        if (nowa) {
            Grupa x;
            x.IdGrupyNip = ++n;
            x.Nip = w.Nip;
            x.Nazwa = host::cut(w.Nazwa, 199);
            x.Wartosc = w.Wartosc;
            x.ZmianaDanych = ma16(w.ZmianaDanych) ? eNazwaGrupy : 0;
            g.push_back(std::move(x));
        } else {
            Grupa& x = g[it->second];
            x.Wartosc += w.Wartosc;
            if (ma16(w.ZmianaDanych)) {
                x.Nazwa = host::cut(w.Nazwa, 199);
                x.ZmianaDanych = eNazwaGrupy;
            }
        }
        QTTRANSVAT27B d = wiersz(w, w.Jest, w.CzyscKnt, w.ZmianaDanych);
        d.IdGrupa1 = g[it->second].IdGrupyNip;
        szczegoly.add(d);
    }
    std::set<Short> zostaja;
    for (auto& x : g) {
        if (x.Wartosc.isZero()) continue;
        zostaja.insert(x.IdGrupyNip);
        grupy.add(x);
    }
    grupy.sort(&Grupa::Kraj, &Grupa::Nip, &Grupa::Nazwa);
    PozycjeB zostale;
    for (const auto& d : szczegoly)
        if (zostaja.count(d.IdGrupa1)) zostale.add(d);
    szczegoly = std::move(zostale);
}

void ZbudujPary(PozycjeB& sekcja, const PozycjeB& poprzednie, PozycjeB& pary) {
    pary.free();
    std::vector<QTTRANSVAT27B> robocza;
    robocza.reserve(sekcja.records());
    for (auto& w : sekcja) {
        w.Kraj.clear();
        w.Nip = host::CLIP(w.Nip);
        w.Nazwa = host::CLIP(w.Nazwa);
        robocza.push_back(std::move(w));
    }
    sekcja.free();
    using Klucz = std::pair<Long, Long>;  // KntNumer, KnaPierwotny
    std::map<Klucz, size_t> wgAdresu;
    for (size_t i = 0; i < poprzednie.records(); ++i)
        wgAdresu.try_emplace(Klucz{poprzednie[i].KntNumer, poprzednie[i].KnaPierwotny}, i);
    std::set<Klucz> sparowane;
    for (auto& w : robocza) {
        const Klucz k{w.KntNumer, w.KnaPierwotny};
        sparowane.insert(k);
        auto it = wgAdresu.find(k);
        if (it == wgAdresu.end()) {
            QTTRANSVAT27B b;
            b.KntNumer = w.KntNumer;
            b.KnaPierwotny = w.KnaPierwotny;
            b.KnaNumer = w.KnaNumer;
            b.CzyscKnt = 1;
            dolacz(pary, std::move(b));
            const int z = w.ZmianaDanych + ZmNowy;
            dolacz(pary, wiersz(std::move(w), 1, 1, z));
            continue;
        }
        const auto& p = poprzednie[it->second];
        const Long rodzaj = przytnij(p.Nip) != przytnij(w.Nip) ? 4 : przytnij(p.Nazwa) != przytnij(w.Nazwa) ? 2 : 5;
        const int z = w.ZmianaDanych + int(rodzaj);
        dolacz(pary, wiersz(p, 0, rodzaj, z));
        dolacz(pary, wiersz(std::move(w), 1, rodzaj, z));
    }
    for (const auto& p : poprzednie) {
        const Klucz k{p.KntNumer, p.KnaPierwotny};
        if (sparowane.count(k) || przytnij(p.Nip).empty()) continue;
        sparowane.insert(k);
        dolacz(pary, wiersz(p, 0, 3, p.ZmianaDanych + ZmNowy));
        dolacz(pary, QTTRANSVAT27B{});
    }
}

namespace {

// The group queue of one correction being grouped, with its three look-ups ("the first group
// whose Nip / NipB / (NipB, Nip) is ..."), kept in step as groups are added and their "Było" side
// filled. Each key keeps its groups' places in ascending order, so the first is at the front.
class IndeksGrup {
public:
    std::vector<Grupa> g;

    Grupa* poNip(const std::string& nip) { return pierwsza(wgNip_, przytnij(nip)); }
    Grupa* poNipB(const std::string& nip) { return pierwsza(wgNipB_, przytnij(nip)); }
    Grupa* poParze(const std::string& nipB, const std::string& nip) { return pierwsza(wgPary_, para(nipB, nip)); }
    Grupa& dodaj(Grupa x) {
        const size_t i = g.size();
        wstaw(wgNip_[przytnij(x.Nip)], i);
        wstaw(wgNipB_[przytnij(x.NipB)], i);
        wstaw(wgPary_[para(x.NipB, x.Nip)], i);
        g.push_back(std::move(x));
        return g.back();
    }
    // The group's "Było" NIP changes: its place in the look-ups follows.
    void zmienNipB(Grupa& x, const std::string& nipB) {
        const size_t i = size_t(&x - g.data());
        usun(wgNipB_[przytnij(x.NipB)], i);
        usun(wgPary_[para(x.NipB, x.Nip)], i);
        x.NipB = nipB;
        wstaw(wgNipB_[przytnij(x.NipB)], i);
        wstaw(wgPary_[para(x.NipB, x.Nip)], i);
    }

private:
    using Miejsca = std::vector<size_t>;
    using Mapa = std::unordered_map<std::string, Miejsca>;
    static std::string para(const std::string& nipB, const std::string& nip) { return przytnij(nipB) + '\x1f' + przytnij(nip); }
    static void wstaw(Miejsca& m, size_t i) { m.insert(std::lower_bound(m.begin(), m.end(), i), i); }
    static void usun(Miejsca& m, size_t i) {
        auto it = std::lower_bound(m.begin(), m.end(), i);
        if (it != m.end() && *it == i) m.erase(it);
    }
    Grupa* pierwsza(Mapa& m, const std::string& k) {
        auto it = m.find(k);
        return it == m.end() || it->second.empty() ? nullptr : &g[it->second.front()];
    }
    Mapa wgNip_, wgNipB_, wgPary_;
};

void stronaJest(Grupa& x, const QTTRANSVAT27B& J) {
    x.Kraj.clear();
    x.Nip = J.Nip;
    x.Nazwa = host::cut(J.Nazwa, 199);
    x.Wartosc = J.Wartosc;
    if (ma16(J.ZmianaDanych)) x.ZmianaDanych = eNazwaGrupy;
}
void stronaBylo(Grupa& x, const QTTRANSVAT27B& B) {
    x.KrajB.clear();
    x.NipB = B.Nip;
    x.NazwaB = host::cut(B.Nazwa, 199);
    x.WartoscB = B.Wartosc;
    x.WartoscBElem = B.Wartosc;
}

}  // namespace

void GrupujKontrahentow(PozycjeB&& pary, Grupy& grupy, PozycjeB& szczegoly) {
    grupy.free();
    szczegoly.free();
    IndeksGrup ix;
    Short n = 0;
    const size_t par = pary.records() / 2;
    ix.g.reserve(2 * par + 1);  // references to groups stay valid while groups are added
    // Whether the pair kept its NIP, decided once for both passes.
    std::vector<bool> tenSamNip(par);
    for (size_t i = 0; i < par; ++i) {
        const auto& B = pary[2 * i];
        const auto& J = pary[2 * i + 1];
        tenSamNip[i] = przytnij(B.Nip) == przytnij(J.Nip) && przytnij(B.Kraj) == przytnij(J.Kraj);
    }
    // The group numbers of each pair's detail rows.
    std::vector<std::pair<Short, Short>> numery(par, {0, 0});

    // First pass: the pairs whose NIP did not change.
    for (size_t i = 0; i < par; ++i) {
        const auto& B = pary[2 * i];
        const auto& J = pary[2 * i + 1];
        if (!tenSamNip[i]) continue;
        Grupa* G = ix.poParze(B.Nip, J.Nip);
        if (!G) {
            Grupa x;
            x.IdGrupyNip = ++n;
            stronaBylo(x, B);
            stronaJest(x, J);
            G = &ix.dodaj(std::move(x));
        } else {
            G->WartoscB += B.Wartosc;
            G->WartoscBElem += B.Wartosc;
            G->Wartosc += J.Wartosc;
            if (ma16(B.ZmianaDanych)) G->NazwaB = host::cut(B.Nazwa, 199);
            if (ma16(J.ZmianaDanych)) {
                G->Nazwa = host::cut(J.Nazwa, 199);
                G->ZmianaDanych = eNazwaGrupy;
            }
        }
        numery[i] = {G->IdGrupyNip, -1};
    }

    // Second pass: the pairs whose NIP changed, and the new and gone contractors.
    for (size_t i = 0; i < par; ++i) {
        const auto& B = pary[2 * i];
        const auto& J = pary[2 * i + 1];
        if (tenSamNip[i]) continue;
        const bool jPusty = przytnij(J.Kraj).empty() && przytnij(J.Nip).empty();
        const bool bPusty = przytnij(B.Nip).empty();
        const bool j16 = ma16(J.ZmianaDanych), b16 = ma16(B.ZmianaDanych);
        Short g2 = 0, ostatnia = 0;
        auto dodajBylo = [&](Grupa& x) {
            x.WartoscB += B.Wartosc;
            x.WartoscBElem += B.Wartosc;
            if (b16) x.NazwaB = host::cut(B.Nazwa, 199);
            if (j16) x.ZmianaDanych = eNazwaGrupy;
        };
        auto dodajJest = [&](Grupa& x) {
            x.Wartosc += J.Wartosc;
            if (j16) {
                x.Nazwa = host::cut(J.Nazwa, 199);
                x.ZmianaDanych = eNazwaGrupy;
            }
        };
        // A gone contractor: fills the blank "Było" side of the group of its NIP, or gets a group.
        auto bezJest = [&](bool numerujNowa) {
            Grupa* H = ix.poNip(B.Nip);
            if (!H || !przytnij(H->NipB).empty()) {
                if (numerujNowa) ++n;
                Grupa x;
                x.IdGrupyNip = n;
                stronaBylo(x, B);
                stronaJest(x, J);
                ostatnia = ix.dodaj(std::move(x)).IdGrupyNip;
                g2 = 0;
                return;
            }
            ix.zmienNipB(*H, B.Nip);
            H->KrajB.clear();
            H->WartoscB = B.Wartosc;
            if (b16) H->NazwaB = host::cut(B.Nazwa, 199);
            H->WartoscBElem += B.Wartosc;
            if (j16) H->ZmianaDanych = eNazwaGrupy;
            ostatnia = H->IdGrupyNip;
        };

        Grupa* G = ix.poNip(J.Nip);
        if (!G) {
            ++n;
            if (Grupa* GB = ix.poNipB(B.Nip)) {
                if (!bPusty) {
                    g2 = GB->IdGrupyNip;
                    dodajBylo(*GB);
                    ostatnia = GB->IdGrupyNip;
                }
                Grupa x;
                x.IdGrupyNip = n;
                stronaJest(x, J);
                ostatnia = ix.dodaj(std::move(x)).IdGrupyNip;
            } else if (!jPusty) {
                Grupa x;
                x.IdGrupyNip = n;
                stronaBylo(x, B);
                stronaJest(x, J);
                ostatnia = ix.dodaj(std::move(x)).IdGrupyNip;
            } else {
                bezJest(false);
            }
        } else if (przytnij(G->NipB) == przytnij(B.Nip)) {
            G->WartoscB += B.Wartosc;
            G->WartoscBElem += B.Wartosc;
            dodajJest(*G);
            G->NazwaB = b16 ? host::cut(B.Nazwa, 199) : G->Nazwa;
            ostatnia = G->IdGrupyNip;
        } else if (bPusty) {
            dodajJest(*G);
            ostatnia = G->IdGrupyNip;
        } else {
            if (!przytnij(J.Nip).empty()) {
                g2 = G->IdGrupyNip;
                dodajJest(*G);
                G->WartoscBElem += B.Wartosc;
                ostatnia = G->IdGrupyNip;
            }
            if (Grupa* G2 = ix.poNipB(B.Nip)) {
                dodajBylo(*G2);
                ostatnia = G2->IdGrupyNip;
            } else if (!jPusty) {
                Grupa x;
                x.IdGrupyNip = ++n;
                stronaBylo(x, B);
                if (j16) x.ZmianaDanych = eNazwaGrupy;
                ostatnia = ix.dodaj(std::move(x)).IdGrupyNip;
            } else {
                bezJest(true);
            }
        }
        numery[i] = {ostatnia, g2};
    }

    // The pairs are not needed any more: their rows move into the detail queue in the order the
    // passes handled them (the pairs that kept their NIP first), "Było" before "Jest" in each pair.
    // The save numbers the stored positions in this order.
    for (bool pierwszyPrzebieg : {true, false})
        for (size_t i = 0; i < par; ++i) {
            if (tenSamNip[i] != pierwszyPrzebieg) continue;
            for (Long jest : {0, 1}) {
                QTTRANSVAT27B& r = pary[2 * i + size_t(jest)];
                r.IdGrupa1 = numery[i].first;
                r.IdGrupa2 = numery[i].second;
                r.Jest = jest;
                dolacz(szczegoly, std::move(r));
            }
        }
    pary.free();
    for (auto& x : ix.g)
        if (!przytnij(x.Nip).empty()) dolacz(grupy, std::move(x));
    grupy.sort(&Grupa::Nip, &Grupa::Nazwa);
}

void PodzielNaArkusze(Grupy& grupy, int naArkusz) {
    for (size_t i = 0; i < grupy.records(); ++i) grupy[i].NrZalacznika = Long(i / size_t(naArkusz) + 1);
}

void PrzygotujSekcje(SekcjaGrup& s, bool korekta, const PozycjeB& poprzednie) {
    if (!korekta) {
        PozycjeB robocza = s.pozycje;
        GrupujWgNip(robocza, s.grupy, s.szczegoly);
    } else {
        PozycjeB pary;
        ZbudujPary(s.pozycje, poprzednie, pary);
        GrupujKontrahentow(std::move(pary), s.grupy, s.szczegoly);
    }
    PodzielNaArkusze(s.grupy, s.naArkusz);
}

Sumy SumujGrupy(Grupy& dostawy, Grupy& uslugi, bool korekta) {
    Sumy s;
    auto indeks = [](const Grupy& g) {
        std::unordered_map<std::string, size_t> m;
        for (size_t i = 0; i < g.records(); ++i) m.try_emplace(przytnij(g[i].Nip), i);
        return m;
    };
    const auto wgNipD = indeks(dostawy), wgNipU = indeks(uslugi);
    auto sekcja = [&](Grupy& g, Grupy& inna, const std::unordered_map<std::string, size_t>& wgNipInnej, Suma& suma) {
        for (auto& x : g) {
            suma.jest += x.Wartosc;
            suma.bylo += x.WartoscBElem;
            if (korekta) {
                if (przytnij(x.Nip) != przytnij(x.NipB)) x.ZmianaDanych |= ZmNip;
                if (przytnij(x.Nazwa) != przytnij(x.NazwaB)) x.ZmianaDanych |= ZmNazwa;
                if (x.Wartosc != x.WartoscB) x.ZmianaDanych |= ZmKwota;
            }
            if (!ma16(x.ZmianaDanych)) {
                auto it = wgNipInnej.find(przytnij(x.Nip));
                if (it != wgNipInnej.end() && ma16(inna[it->second].ZmianaDanych)) x.Nazwa = inna[it->second].Nazwa;
            }
        }
        suma.roznica = suma.jest - suma.bylo;
    };
    sekcja(dostawy, uslugi, wgNipU, s.dostawy);
    sekcja(uslugi, dostawy, wgNipD, s.uslugi);
    return s;
}

}  // namespace summary
