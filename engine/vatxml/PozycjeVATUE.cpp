// VAT-UE and VAT-UEK positions: the readers, the summing of VAT-UE sections, the pairing of
// VAT-UEK corrections and the group writers. Summing and pairing look rows up by key, so a
// declaration of many thousand rows stays linear apart from the final sort.
#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/vatxml/Dokumenty.h"
#include "engine/vatxml/Zestawienia.h"
#include "host/db/record.h"
#include "host/rt/text.h"
#include "host/svc/diagnostics.h"
#include "host/svc/translator.h"

namespace vatxml {

namespace {

using wersje::GrupyUE;
using wersje::WersjaUE;
using host::com::XmlElement;

std::string przycietyUE(std::string_view t) { return host::LEFT(host::CLIP(t)); }
bool pusty(const std::string& kraj, const std::string& nip) { return przycietyUE(kraj).empty() && przycietyUE(nip).empty(); }

Long liczba(const std::string& t) {
    const std::string s = przycietyUE(t);
    char* koniec = nullptr;
    const long v = s.empty() ? 0 : std::strtol(s.c_str(), &koniec, 10);
    return Long(v);
}

// One reader for both kinds and all versions: the record gives the ranges and what is read.
void wczytaj(KontekstEksportu& k, bool korekta, const WersjaUE& w) {
    k.qDostawy.clear();
    k.qNabycia.clear();
    k.qUslugi.clear();
    std::vector<Transakcja>* sekcje[3] = {&k.qDostawy, &k.qNabycia, &k.qUslugi};
    // Room for every item of a section's range up front: reserved memory costs nothing until used,
    // a list grown by copying costs its rows again.
    for (std::size_t s = 0; s < 3; ++s) sekcje[s]->reserve(std::size_t(std::max(0, w.zakresy[s][1] - w.zakresy[s][0] + 1)));
    const bool parzystosc = korekta || w.grupy == GrupyUE::G3B || w.grupy == GrupyUE::G5;
    // VAT-UEK numbers the subject items 7..18 of VAT-UE one higher.
    const Short przes = korekta ? 1 : 0;
    DanePodmiotu& d = k.Podmiot;
    przegladajElementy([&](const PodElem& e) {
        const Short n = e.GIDLp;
        auto tekst = [&](std::size_t szer) { return host::cut(e.Opis, szer); };
        if (n == 1) d.NIP = tekst(20);
        else if (n == 7 + przes) d.RodzajPodmiotu = Byte(liczba(e.Opis));
        else if (n == 8 + przes) d.PelnaNazwa = tekst(255);
        else if (n == 9 + przes) d.KodKraju = tekst(30);
        else if (n == 10 + przes) d.Wojewodztwo = tekst(30);
        else if (n == 11 + przes) d.Powiat = tekst(30);
        else if (n == 12 + przes) d.Gmina = tekst(30);
        else if (n == 13 + przes) d.Ulica = tekst(50);
        else if (n == 14 + przes) d.NrDomu = tekst(20);
        else if (n == 15 + przes) d.NrLokalu = tekst(20);
        else if (n == 16 + przes) d.Miejscowosc = tekst(40);
        else if (n == 17 + przes) d.KodPocztowy = tekst(20);
        else if (n == 18 + przes) d.Poczta = tekst(40);
        else if (n == 52) d.Nazwisko = tekst(81);
        else if (n == 53) d.ImiePierwsze = tekst(30);
        else if (n == 54) d.DataUrodzenia = tekst(10);
        else if (n == 55) k.KodUS = tekst(4);
        else if (n == 56 && w.czytajRegon) d.REGON = tekst(11);
        else if (n == 171 && w.czytajFlagi) k.NieZaokraglajKwot = e.KwotaL.isZero() ? 0 : 1;
        else if (n == 172 && w.czytajFlagi && korekta) k.NieZaokraglajKwotBylo = e.KwotaL.isZero() ? 0 : 1;
        else {
            for (std::size_t s = 0; s < 3; ++s)
                if (n >= w.zakresy[s][0] && n <= w.zakresy[s][1]) {
                    sekcje[s]->push_back({host::CLIP(host::cut(e.Nazwa, 20)), host::CLIP(host::cut(e.Opis, 20)),
                                          e.KwotaL, Long(e.KwotaM.toInt64()), parzystosc ? Long(n % 2 == 0) : 0});
                    return;
                }
            if (n >= w.zakresy[3][0] && n <= w.zakresy[3][1]) {
                auto fragment = [](const std::string& t, std::size_t od, std::size_t ile) {
                    return host::CLIP(host::cut(t.size() > od ? std::string_view(t).substr(od) : std::string_view(), ile));
                };
                k.qCallOfStock.push_back({fragment(e.Nazwa, 0, 2), fragment(e.Nazwa, 2, 20), fragment(e.Opis, 2, 20),
                                          Byte(e.KwotaM.toInt64()), Byte(korekta && n % 2 == 0)});
            }
        }
    });
    if (w.grupy != GrupyUE::G3B && w.grupy != GrupyUE::G5) return;
    if (korekta) {
        ParujKorekty(k.qDostawy, k.qParyDostaw, &k, "dostaw");
        ParujKorekty(k.qNabycia, k.qParyNabyc, &k, "nabyć");
        ParujKorekty(k.qUslugi, k.qParyUslug, &k, "usług");
    } else {
        SumujPozycje(k.qDostawy, k.qSumyDostaw);
        SumujPozycje(k.qNabycia, k.qSumyNabyc);
        SumujPozycje(k.qUslugi, k.qSumyUslug);
    }
}

}  // namespace

void WczytajPozycjeVATUE1(KontekstEksportu& k) { wczytaj(k, false, wersje::wersjaUE(1)); }
void WczytajPozycjeVATUE2(KontekstEksportu& k) { wczytaj(k, false, wersje::wersjaUE(2)); }
void WczytajPozycjeVATUE3B(KontekstEksportu& k) { wczytaj(k, false, wersje::wersjaUE(5)); }
void WczytajPozycjeVATUE5(KontekstEksportu& k) { wczytaj(k, false, wersje::wersjaUE(7)); }
void WczytajPozycjeVATUEK1(KontekstEksportu& k) { wczytaj(k, true, wersje::wersjaUE(1)); }
void WczytajPozycjeVATUEK2(KontekstEksportu& k) { wczytaj(k, true, wersje::wersjaUE(2)); }
void WczytajPozycjeVATUEK3B(KontekstEksportu& k) { wczytaj(k, true, wersje::wersjaUE(5)); }
void WczytajPozycjeVATUEK5(KontekstEksportu& k) { wczytaj(k, true, wersje::wersjaUE(7)); }

void SumujPozycje(const std::vector<Transakcja>& robocza, std::vector<SumaTransakcji>& cel) {
    cel.clear();
    // Contractors by (country, VAT number, triangular) in a hash: one look-up per row.
    std::unordered_map<std::string, std::size_t> indeks;
    indeks.reserve(robocza.size());
    std::vector<SumaTransakcji> sumy;
    sumy.reserve(robocza.size());
    std::string klucz;
    for (const Transakcja& t : robocza) {
        // A contractor by the number the group carries (blanks and hyphens out): "811 907 980" and
        // "811907980" are one group, not two of the same key.
        const std::string nip = numerVat(t.NIP);
        klucz.assign(t.KRAJ).append(1, '\0').append(nip).append(1, '\0').append(std::to_string(t.TROJSTRONNE));
        auto [it, nowy] = indeks.try_emplace(klucz, sumy.size());
        if (nowy) sumy.push_back({Short(sumy.size() + 1), t.KRAJ, nip, t.WARTOSC, t.TROJSTRONNE});
        else sumy[it->second].WARTOSC += t.WARTOSC;
    }
    // Ordered by the same key, first appearance first among equals; the rows move once.
    std::vector<std::size_t> kolejnosc(sumy.size());
    for (std::size_t i = 0; i < kolejnosc.size(); ++i) kolejnosc[i] = i;
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(sumy[a].KRAJ, sumy[a].NIP, sumy[a].TROJSTRONNE) <
               std::tie(sumy[b].KRAJ, sumy[b].NIP, sumy[b].TROJSTRONNE);
    });
    cel.reserve(sumy.size());
    for (std::size_t i : kolejnosc)
        if (!sumy[i].WARTOSC.isZero()) cel.push_back(std::move(sumy[i]));
}

namespace {

// A contractor side (country, VAT number, triangular flag) as one hash key; `\0` cannot occur in
// the texts, so different sides never share a key.
void kluczStrony(std::string& out, const std::string& kraj, const std::string& nip, Long trojstronne) {
    out.append(kraj).append(1, '\0').append(nip).append(1, '\0').append(reinterpret_cast<const char*>(&trojstronne),
                                                                          sizeof trojstronne);
}

}  // namespace

void ParujKorekty(const std::vector<Transakcja>& robocza, std::vector<ParaKorekty>& cel, KontekstEksportu* k,
                  const char* sekcja) {
    cel.clear();
    Short licznik = 0;
    const std::size_t par = robocza.size() / 2;
    cel.reserve(robocza.size());   // a pair's row, or a row for each side of a changed one
    if (robocza.size() % 2 && k && k->Log) {
        const Transakcja& o = robocza.back();
        k->Log->Dopisz(host::LogOstrzezenie,
                       host::OTLUMACZ().TlumaczZmiennyTekst(
                           "Pominięto ostatni wiersz sekcji %1 bez wiersza po korekcie: kraj %2, numer VAT %3.",
                           sekcja, o.KRAJ, o.NIP));
    }
    auto zachowujeTozsamosc = [](const Transakcja& w, const Transakcja& s) {
        return przycietyUE(w.NIP) == przycietyUE(s.NIP) && przycietyUE(w.KRAJ) == przycietyUE(s.KRAJ) &&
               w.TROJSTRONNE == s.TROJSTRONNE;
    };
    // Look-ups only, never walked in order: hashes, one key text reused for every look-up.
    std::string klucz;
    auto kluczT = [&](const Transakcja& t) -> const std::string& {
        klucz.clear();
        kluczStrony(klucz, t.KRAJ, t.NIP, t.TROJSTRONNE);
        return klucz;
    };

    // First pass: the pairs that keep their contractor, summed per before/after identity.
    std::unordered_map<std::string, std::size_t> pierwsze;
    pierwsze.reserve(par);
    for (std::size_t i = 0; i < par; ++i) {
        const Transakcja& w = robocza[2 * i];
        const Transakcja& s = robocza[2 * i + 1];
        if (!zachowujeTozsamosc(w, s)) continue;
        klucz.clear();
        kluczStrony(klucz, w.KRAJ, w.NIP, w.TROJSTRONNE);
        kluczStrony(klucz, s.KRAJ, s.NIP, s.TROJSTRONNE);
        auto [it, nowy] = pierwsze.try_emplace(klucz, cel.size());
        if (nowy) {
            cel.push_back({++licznik, w.KRAJ, w.NIP, w.WARTOSC, w.TROJSTRONNE, s.KRAJ, s.NIP, s.WARTOSC, s.TROJSTRONNE});
        } else {
            cel[it->second].WARTOSCB += w.WARTOSC;
            cel[it->second].WARTOSCJ += s.WARTOSC;
        }
    }

    // The first row (in list order) by its after side, and by its before side (which step 4 may
    // change, so each key keeps its rows ascending; rows are added in ascending order, so a key's
    // list grows at its end).
    std::unordered_map<std::string, std::size_t> poJest;
    std::unordered_map<std::string, std::vector<std::size_t>> poBylo;
    poJest.reserve(cel.size() + par);
    poBylo.reserve(cel.size() + par);
    auto kluczJ = [&](const ParaKorekty& p) -> const std::string& {
        klucz.clear();
        kluczStrony(klucz, p.KRAJJ, p.NIPJ, p.TROJSTRONNEJ);
        return klucz;
    };
    auto kluczB = [&](const ParaKorekty& p) -> const std::string& {
        klucz.clear();
        kluczStrony(klucz, p.KRAJB, p.NIPB, p.TROJSTRONNEB);
        return klucz;
    };
    auto dopiszBylo = [&](std::size_t i) {
        auto& lista = poBylo[kluczB(cel[i])];
        lista.insert(std::upper_bound(lista.begin(), lista.end(), i), i);
    };
    for (std::size_t i = 0; i < cel.size(); ++i) {
        poJest.try_emplace(kluczJ(cel[i]), i);
        dopiszBylo(i);
    }
    auto dodaj = [&](ParaKorekty p) {
        p.IDGRUPYNIP = licznik;
        cel.push_back(std::move(p));
        poJest.try_emplace(kluczJ(cel.back()), cel.size() - 1);
        dopiszBylo(cel.size() - 1);
    };
    auto szukajBylo = [&](const Transakcja& t) -> ParaKorekty* {
        auto it = poBylo.find(kluczT(t));
        return it == poBylo.end() || it->second.empty() ? nullptr : &cel[it->second.front()];
    };
    auto szukajJest = [&](const Transakcja& t) -> std::size_t {
        auto it = poJest.find(kluczT(t));
        return it == poJest.end() ? cel.size() : it->second;
    };
    auto para = [](const Transakcja* w, const Transakcja* s) {
        ParaKorekty p;
        if (w) p.KRAJB = w->KRAJ, p.NIPB = w->NIP, p.WARTOSCB = w->WARTOSC, p.TROJSTRONNEB = w->TROJSTRONNE;
        if (s) p.KRAJJ = s->KRAJ, p.NIPJ = s->NIP, p.WARTOSCJ = s->WARTOSC, p.TROJSTRONNEJ = s->TROJSTRONNE;
        return p;
    };

    // Second pass: the pairs whose contractor changed.
    for (std::size_t i = 0; i < par; ++i) {
        const Transakcja& W = robocza[2 * i];
        const Transakcja& S = robocza[2 * i + 1];
        if (zachowujeTozsamosc(W, S)) continue;
        const bool wPusty = pusty(W.KRAJ, W.NIP), sPusty = pusty(S.KRAJ, S.NIP);
        const std::size_t r = szukajJest(S);
        if (r < cel.size()) {
            ParaKorekty& R = cel[r];
            if (przycietyUE(R.KRAJB) == przycietyUE(W.KRAJ) && przycietyUE(R.NIPB) == przycietyUE(W.NIP) &&
                W.TROJSTRONNE == S.TROJSTRONNE) {
                R.WARTOSCB += W.WARTOSC;
                R.WARTOSCJ += S.WARTOSC;
                continue;
            }
            if (wPusty) {
                R.WARTOSCJ += S.WARTOSC;
                continue;
            }
            if (!przycietyUE(S.KRAJ).empty() && !przycietyUE(S.NIP).empty()) R.WARTOSCJ += S.WARTOSC;
            if (ParaKorekty* R2 = szukajBylo(W)) {
                R2->WARTOSCB += W.WARTOSC;
                continue;
            }
            if (!sPusty) {
                ++licznik;
                dodaj(para(&W, nullptr));
                continue;
            }
        } else {
            ++licznik;
            if (ParaKorekty* R2 = szukajBylo(W)) {
                if (!przycietyUE(W.KRAJ).empty() && !przycietyUE(W.NIP).empty()) R2->WARTOSCB += W.WARTOSC;
                dodaj(para(nullptr, &S));
                continue;
            }
            if (!sPusty) {
                dodaj(para(&W, &S));
                continue;
            }
        }
        // S is blank and no row has W on its before side: join the row that adds W, if any.
        const std::size_t r3 = szukajJest(W);
        if (r3 < cel.size() && pusty(cel[r3].KRAJB, cel[r3].NIPB)) {
            ParaKorekty& R3 = cel[r3];
            auto& byla = poBylo[kluczB(R3)];
            if (auto it = std::lower_bound(byla.begin(), byla.end(), r3); it != byla.end() && *it == r3) byla.erase(it);
            R3.KRAJB = W.KRAJ, R3.NIPB = W.NIP, R3.WARTOSCB = W.WARTOSC, R3.TROJSTRONNEB = W.TROJSTRONNE;
            dopiszBylo(r3);
        } else {
            dodaj(para(&W, &S));
        }
    }
    std::stable_sort(cel.begin(), cel.end(), [](const ParaKorekty& a, const ParaKorekty& b) {
        return std::tie(a.KRAJJ, a.NIPJ, a.TROJSTRONNEJ, a.KRAJB, a.NIPB, a.TROJSTRONNEB) <
               std::tie(b.KRAJJ, b.NIPJ, b.TROJSTRONNEJ, b.KRAJB, b.NIPB, b.TROJSTRONNEB);
    });
}

namespace {

// An element of a group; a null node sets the flag (no line of its own).
bool element(KontekstEksportu& k, XmlElement rodzic, const std::string& nazwa, const std::string& tekst) {
    if (host::XMLDODAJWEZEL(*k.DokumentXML, rodzic, nazwa, tekst)) return true;
    k.BladEksportu = 1;
    return false;
}

XmlElement grupa(KontekstEksportu& k, const char* nazwa) {
    XmlElement g = host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelPozycje, nazwa, "");
    if (!g) k.BladEksportu = 1;
    return g;
}

// One side of a group: `przedrostek` + a country (as stored), b VAT number, c amount and, unless
// the section has none, d the triangular flag ("2" triangular, "1" not).
bool strona(KontekstEksportu& k, XmlElement g, const std::string& przedrostek, const std::string& kraj,
            const std::string& nip, const Decimal& wartosc, Long trojstronne, bool flaga, bool zaokraglaj) {
    return element(k, g, przedrostek + "a", kraj) &&
           element(k, g, przedrostek + "b", host::PODMIENSTRINGDLAXML(numerVat(nip))) &&
           element(k, g, przedrostek + "c", (zaokraglaj ? wartosc.roundWhole() : wartosc).toPlainString()) &&
           (!flaga || element(k, g, przedrostek + "d", trojstronne ? "2" : "1"));
}

// A section's group element and letter of its elements.
struct Sekcja {
    const char* grupa;
    char litera;
    bool flaga;
};
constexpr Sekcja Dostawy{"Grupa1", 'D', true}, Nabycia{"Grupa2", 'N', true}, Uslugi{"Grupa3", 'U', false};

std::string przedrostek(const Sekcja& s, const char* strona = "") { return std::string("P_") + s.litera + strona; }

void grupyUE(KontekstEksportu& k, const Sekcja& s, const std::vector<Transakcja>& lista) {
    for (const Transakcja& t : lista) {
        XmlElement g = grupa(k, s.grupa);
        if (!g || !strona(k, g, przedrostek(s), t.KRAJ, t.NIP, t.WARTOSC, t.TROJSTRONNE, s.flaga, false)) return;
    }
}

void sumyUE(KontekstEksportu& k, const Sekcja& s, const std::vector<SumaTransakcji>& lista) {
    for (const SumaTransakcji& t : lista) {
        XmlElement g = grupa(k, s.grupa);
        if (!g || !strona(k, g, przedrostek(s), t.KRAJ, t.NIP, t.WARTOSC, t.TROJSTRONNE, s.flaga, true)) return;
    }
}

// The replaced contractor (P_?c) when there is one, else the return flag (P_?d).
bool przemieszczenie(KontekstEksportu& k, XmlElement g, const std::string& przedrostek, const CallOfStock& c) {
    const std::string zastapiony = numerVat(c.KNTZNIP);
    return element(k, g, przedrostek + "a", c.KNTGKODKRAJU) &&
           element(k, g, przedrostek + "b", host::PODMIENSTRINGDLAXML(numerVat(c.KNTGNIP))) &&
           (zastapiony.empty() ? element(k, g, przedrostek + "d", std::to_string(c.POWROTNEPRZEM + 1))
                               : element(k, g, przedrostek + "c", host::PODMIENSTRINGDLAXML(zastapiony)));
}

// VAT-UEK rows as read, was rows opening groups. `bezPustegoB`: a blank was row with 0 writes no B
// elements; `jestPusty`: whether a blank is row writes its J elements.
void grupyUEK(KontekstEksportu& k, const Sekcja& s, const std::vector<Transakcja>& lista, bool bezPustegoB,
              bool jestPusty) {
    XmlElement g;
    for (const Transakcja& t : lista) {
        const bool blank = pusty(t.KRAJ, t.NIP);
        if (t.JEST == 0) {
            if (!(g = grupa(k, s.grupa))) return;
            if (bezPustegoB && blank && t.WARTOSC.isZero()) continue;
            if (!strona(k, g, przedrostek(s, "B"), t.KRAJ, t.NIP, t.WARTOSC, t.TROJSTRONNE, s.flaga, false)) return;
        } else {
            if (blank && !jestPusty) continue;
            // An is row without a was row before it gets a group of its own.
            if (!g && !(g = grupa(k, s.grupa))) return;
            if (!strona(k, g, przedrostek(s, "J"), t.KRAJ, t.NIP, t.WARTOSC, t.TROJSTRONNE, s.flaga, false)) return;
        }
    }
}

void paryUEK(KontekstEksportu& k, const Sekcja& s, const std::vector<ParaKorekty>& lista) {
    for (const ParaKorekty& p : lista) {
        if (p.KRAJB == p.KRAJJ && p.NIPB == p.NIPJ && p.WARTOSCB.roundWhole() == p.WARTOSCJ.roundWhole()) continue;
        XmlElement g = grupa(k, s.grupa);
        if (!g) return;
        if (!(pusty(p.KRAJB, p.NIPB) && p.WARTOSCB.isZero()) &&
            !strona(k, g, przedrostek(s, "B"), p.KRAJB, p.NIPB, p.WARTOSCB, p.TROJSTRONNEB, s.flaga, true))
            return;
        if (!pusty(p.KRAJJ, p.NIPJ) &&
            !strona(k, g, przedrostek(s, "J"), p.KRAJJ, p.NIPJ, p.WARTOSCJ, p.TROJSTRONNEJ, s.flaga, true))
            return;
    }
}

}  // namespace

void GrupyVATUE1(KontekstEksportu& k) {
    grupyUE(k, Dostawy, k.qDostawy);
    if (!k.BladEksportu) grupyUE(k, Nabycia, k.qNabycia);
}

void GrupyVATUE2(KontekstEksportu& k) {
    GrupyVATUE1(k);
    if (!k.BladEksportu) grupyUE(k, Uslugi, k.qUslugi);
}

void GrupyVATUE3B(KontekstEksportu& k) {
    sumyUE(k, Dostawy, k.qSumyDostaw);
    if (!k.BladEksportu) sumyUE(k, Nabycia, k.qSumyNabyc);
    if (!k.BladEksportu) sumyUE(k, Uslugi, k.qSumyUslug);
}

void GrupyVATUE5(KontekstEksportu& k) {
    GrupyVATUE3B(k);
    if (k.BladEksportu) return;
    host::DV("Gr4 x2");
    for (const CallOfStock& c : k.qCallOfStock) {
        XmlElement g = grupa(k, "Grupa4");
        if (!g || !przemieszczenie(k, g, "P_C", c)) return;
    }
}

void GrupyVATUEK1(KontekstEksportu& k) {
    grupyUEK(k, Dostawy, k.qDostawy, false, true);
    if (!k.BladEksportu) grupyUEK(k, Nabycia, k.qNabycia, false, true);
}

void GrupyVATUEK2(KontekstEksportu& k) {
    // Version 4 leaves a blank is row out; 2 and 3 write it.
    const bool jestPusty = k.Naglowek.Wersja != 4;
    grupyUEK(k, Dostawy, k.qDostawy, true, jestPusty);
    if (!k.BladEksportu) grupyUEK(k, Nabycia, k.qNabycia, true, jestPusty);
    if (!k.BladEksportu) grupyUEK(k, Uslugi, k.qUslugi, true, jestPusty);
}

void GrupyVATUEK3B(KontekstEksportu& k) {
    paryUEK(k, Dostawy, k.qParyDostaw);
    if (!k.BladEksportu) paryUEK(k, Nabycia, k.qParyNabyc);
    if (!k.BladEksportu) paryUEK(k, Uslugi, k.qParyUslug);
}

void GrupyVATUEK5(KontekstEksportu& k) {
    GrupyVATUEK3B(k);
    if (k.BladEksportu) return;
    host::DV("records(qCallOfStock)= " + std::to_string(k.qCallOfStock.size()));
    XmlElement g;
    for (const CallOfStock& c : k.qCallOfStock) {
        const bool pelny = !przycietyUE(c.KNTGKODKRAJU).empty() && !przycietyUE(c.KNTGNIP).empty();
        if (c.JEST == 0) {
            if (!(g = grupa(k, "Grupa4"))) return;
            if (pelny && !przemieszczenie(k, g, "P_CB", c)) return;
        } else if (pelny) {
            if (!g && !(g = grupa(k, "Grupa4"))) return;
            if (!przemieszczenie(k, g, "P_CJ", c)) return;
        }
    }
}

}  // namespace vatxml
