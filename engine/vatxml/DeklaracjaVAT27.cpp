// VAT-27 and VAT-27K: the plain and grouped readers, the grouping of a grouped declaration's rows
// per contractor, and the one document writer (root, header, subject, groups C and D, totals,
// contact data, instruction, office check, save).
#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

#include "engine/vatxml/Dokumenty.h"
#include "engine/vatxml/Wezly.h"
#include "engine/vatxml/Zestawienia.h"
#include "engine/vatxml/wersje/WersjeVAT27.h"
#include "host/rt/date.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/diagnostics.h"
#include "host/svc/translator.h"

namespace vatxml {

namespace {

using host::com::XmlElement;
using wersje::WersjaVAT27;

using host::tl;
std::string przyciety(std::string_view t) { return host::LEFT(host::CLIP(t)); }

// "DD-MM-YYYY" as a day number; 0 for a text that is no date.
Long dzienZTekstu(const std::string& t) {
    int d = 0, m = 0, r = 0;
    const std::string s = przyciety(t);
    if (s.size() != 10 || std::sscanf(s.c_str(), "%2d-%2d-%4d", &d, &m, &r) != 3 || !host::isValidDate(r, m, d)) return 0;
    return host::dayNumber(r, m, d);
}

// The separate correction VAT-27K (1) keeps its own items: the office's name in item 7, the
// telephone in 22 and the date of filling in 23 (one lower than a VAT-27); every one corrects.
bool formaK(const KontekstEksportu& k) { return k.Naglowek.GIDTyp == typ::VAT27K; }
const char* kodVAT27(const PodNag& n) { return n.GIDTyp == typ::VAT27K ? "VAT-27K" : "VAT-27"; }

// The items both readers share; `regon`: item 56 is the REGON (the grouped reader keeps it as an item).
// Answers false for a row it did not take.
bool pozycjaNaglowka(KontekstEksportu& k, const PodElem& e, bool regon) {
    const Short n = e.GIDLp;
    DanePodmiotu& d = k.Podmiot;
    auto tekst = [&](std::size_t szer) { return host::cut(e.Opis, szer); };
    const Short telefon = formaK(k) ? 22 : 23;
    if (n == telefon) {
        k.TelefonKontaktowy = tekst(20);
        return true;
    }
    if (n == telefon + 1) {
        k.DataWypelnienia = dzienZTekstu(e.Opis);
        return true;
    }
    switch (n) {
        case 1: d.NIP = tekst(20); return true;
        case 8: d.RodzajPodmiotu = Byte(std::strtol(przyciety(e.Opis).c_str(), nullptr, 10)); return true;
        case 9: d.PelnaNazwa = tekst(255); return true;
        case 52: d.Nazwisko = tekst(81); return true;
        case 53: d.ImiePierwsze = tekst(30); return true;
        case 54: d.DataUrodzenia = tekst(10); return true;
        case 55: k.KodUS = tekst(4); return true;
        default: break;
    }
    if (n == 56 && regon) {
        d.REGON = tekst(11);
        return true;
    }
    if (n >= 1 && n <= 200) {
        k.TekstyPozycji[n] = tekst(255);
        k.KwotyPozycji[n] = e.KwotaM.isZero() ? e.KwotaL : e.KwotaL.div(e.KwotaM, 2);
        return true;
    }
    return false;
}

constexpr Short PierwszaDostawa = 1000, OstatniaDostawa = 15999, PierwszaUsluga = 16000, OstatniaUsluga = 31999;

bool korekta(const KontekstEksportu& k) { return formaK(k) || przyciety(k.TekstyPozycji[7]) == "1"; }
// The quarterly kinds: the VAT-27 of kind 24 and the VAT-27K of kind 25.
bool kwartalna(const PodNag& n) { return n.TypPodatku == 24 || n.TypPodatku == 25; }

// The group elements of one row: `P_X1` the change mark (corrections only), 2 the name, 3 the VAT
// number, 4 the amount.
bool grupa(KontekstEksportu& k, const char* element, char litera, bool zmiana, const std::string& nazwa,
           const std::string& nip, const Decimal& wartosc) {
    XmlElement g = host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelPozycje, element, "");
    if (!g) {
        k.BladEksportu = 1;
        return false;
    }
    k.DokumentXML->setAttribute(g, "typ", "G");
    const std::string p = std::string("P_") + litera;
    auto el = [&](const char* n, const std::string& t) {
        if (host::XMLDODAJWEZEL(*k.DokumentXML, g, p + n, t)) return true;
        k.BladEksportu = 1;
        return false;
    };
    return (!zmiana || el("1", "1")) && el("2", przyciety(nazwa)) && el("3", host::PODMIENSTRINGDLAXML(numerVat(nip))) &&
           el("4", wartosc.toPlainString());
}

void grupyVAT27(KontekstEksportu& k, const char* element, char litera, const std::vector<Transakcja>& lista) {
    const bool kor = korekta(k);
    for (const Transakcja& t : lista)
        if (!grupa(k, element, litera, kor && t.TROJSTRONNE != 0, t.KRAJ, t.NIP, t.WARTOSC)) return;
}

void grupyVAT27Grp(KontekstEksportu& k, const char* element, char litera, const std::vector<GrupaVAT27>& lista) {
    const bool kor = korekta(k);
    for (const GrupaVAT27& g : lista) {
        const bool zmiana = kor && g.ZMIANADANYCH != 0 && g.ZMIANADANYCH != 16;
        if (!grupa(k, element, litera, zmiana, g.NAZWA, g.NIP, g.WARTOSC)) return;
    }
}

void PozycjeVAT27(KontekstEksportu& k, const WersjaVAT27& w, bool grupowana) {
    auto el = [&](const char* n, const std::string& t) {
        if (host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelPozycje, n, t)) return true;
        k.BladEksportu = 1;
        return false;
    };
    if (grupowana) grupyVAT27Grp(k, "Grupa_C", 'C', k.qGrupyDostaw27);
    else grupyVAT27(k, "Grupa_C", 'C', k.qDostawy);
    if (!el(w.sumaDostaw, k.KwotyPozycji[11].toPlainString())) return;
    if (grupowana) grupyVAT27Grp(k, "Grupa_D", 'D', k.qGrupyUslug27);
    else grupyVAT27(k, "Grupa_D", 'D', k.qUslugi);
    if (!el(w.sumaUslug, k.KwotyPozycji[12].toPlainString())) return;
    if (!przyciety(k.TelefonKontaktowy).empty() && !el(w.telefon, host::LEFT(k.TelefonKontaktowy))) return;
    if (k.DataWypelnienia != 0) el(w.dataWypelnienia, host::formatIsoDate(k.DataWypelnienia));
}

Byte NaglowekVAT27(KontekstEksportu& k, const WersjaVAT27& w) {
    const PodNag& n = k.Naglowek;
    // The header's node not given back ends its line with a bare full stop.
    if (dolaczPonownie(k, k.WezelDeklaracja, k.WezelNaglowek, ". ", ".") == Krok::Stop) return 0;
    k.WezelBiezacy = host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelNaglowek, "KodFormularza", kodVAT27(k.Naglowek));
    if (!k.WezelBiezacy) {
        k.BladEksportu = 1;
        return 0;
    }
    k.DokumentXML->setAttribute(k.WezelBiezacy, "kodSystemowy",
                                formaK(k) || n.TypPodatku == 24 ? "VAT27K (1)" : w.kodSystemowy);
    k.DokumentXML->setAttribute(k.WezelBiezacy, "wersjaSchemy", w.wersjaSchemy);
    k.DokumentXML->setAttribute(k.WezelBiezacy, "kodPodatku", "VAT");
    k.DokumentXML->setAttribute(k.WezelBiezacy, "rodzajZobowiazania", "Z");
    if (!znacznikNaglowka(k, "WariantFormularza", w.wariant, "WariantFormularza: ", true)) return 0;
    // A VAT-27K is filed as its own form (its item 7 is the office's name, not the purpose).
    const long cel = formaK(k) ? 0 : std::strtol(przyciety(k.TekstyPozycji[7]).c_str(), nullptr, 10);
    if (!znacznikNaglowka(k, "CelZlozenia", std::to_string(cel + 1), "CelZlozenia: ", true)) return 0;
    k.DokumentXML->setAttribute(k.WezelBiezacy, "poz", w.pozCelu);
    if (!znacznikNaglowka(k, "Rok", std::to_string(n.Rok), "Rok: ", true)) return 0;
    // Years out of range are reported, yet the file is still written.
    if (k.Log && n.Rok < w.rokMinimalny)
        k.Log->Dopisz(host::LogBlad, tl("Nie można utworzyć pliku dla deklaracji sprzed " + std::to_string(w.rokMinimalny) + " roku."));
    if (k.Log && n.Rok > 2030) k.Log->Dopisz(host::LogBlad, tl("Nie można utworzyć pliku dla deklaracji powyżej 2030 roku."));
    const char* okres = kwartalna(n) ? "Kwartal" : "Miesiac";
    if (!znacznikNaglowka(k, okres, std::to_string(n.Miesiac), std::string(okres) + ".", false)) return 0;
    const std::string urzad = przyciety(k.KodUS);
    if (urzad.empty()) {
        k.bladPrzetlumaczony(tl("Nie dodano znacznika KodUrzedu.") + KontekstEksportu::bladCom());
        return 0;
    }
    znacznikNaglowka(k, "KodUrzedu", urzad, "KodUrzedu: ", true);
    return 0;
}

}  // namespace

void WczytajPozycjeVAT27(KontekstEksportu& k) {
    k.qDostawy.clear();
    k.qUslugi.clear();
    const bool pary = formaK(k);
    Transakcja bylo;
    Decimal suma;
    przegladajElementy([&](const PodElem& e) {
        if (pozycjaNaglowka(k, e, true)) return;
        const Short n = e.GIDLp;
        // The contractor's name is kept up to 199 characters, as the grouped reader keeps it.
        Transakcja t{host::cut(e.Opis, 199), host::cut(e.Nazwa, 20), e.KwotaL, Long(e.KwotaM.toInt64()), 0};
        if (pary && n >= PierwszaDostawa && n <= OstatniaDostawa) {
            // A VAT-27K stores a pair per corrected contractor, "Było" (odd item) before "Jest"
            // (even): the file reports the state after the correction, each row a changed one, and a
            // contractor that went by the name and number it had.
            if (n % 2 != 0) {
                bylo = std::move(t);
                return;
            }
            if (przyciety(t.KRAJ).empty() && przyciety(t.NIP).empty()) {
                t.KRAJ = bylo.KRAJ;
                t.NIP = bylo.NIP;
            }
            t.TROJSTRONNE = 1;
            suma += t.WARTOSC;
            bylo = {};
            k.qDostawy.push_back(std::move(t));
            return;
        }
        if (n >= PierwszaDostawa && n <= OstatniaDostawa) k.qDostawy.push_back(std::move(t));
        else if (n >= PierwszaUsluga && n <= OstatniaUsluga) k.qUslugi.push_back(std::move(t));
    });
    // It has no total items: the total of supplies is that of its rows.
    if (pary) k.KwotyPozycji[11] = suma;
}

void WczytajPozycjeVAT27Grp(KontekstEksportu& k) {
    k.qDostawy27.clear();
    k.qUslugi27.clear();
    przegladajElementy([&](const PodElem& e) {
        if (pozycjaNaglowka(k, e, false)) return;
        const Short n = e.GIDLp;
        PozycjaVAT27 p{"PL", host::cut(e.Nazwa, 20), host::cut(host::CLIP(e.Opis), 299), e.KwotaL, Byte(e.KwotaM.toInt64())};
        if (n >= PierwszaDostawa && n <= OstatniaDostawa) k.qDostawy27.push_back(std::move(p));
        else if (n >= PierwszaUsluga && n <= OstatniaUsluga) k.qUslugi27.push_back(std::move(p));
    });
    const bool kor = k.Naglowek.Korekta != 0;
    GrupujPozycjeVAT27(k.qDostawy27, k.qGrupyDostaw27, kor);
    GrupujPozycjeVAT27(k.qUslugi27, k.qGrupyUslug27, kor);
    UzgodnijNazwyVAT27(k.qGrupyDostaw27, k.qGrupyUslug27);
}

void GrupujPozycjeVAT27(const std::vector<PozycjaVAT27>& robocza, std::vector<GrupaVAT27>& cel, bool korekta) {
    cel.clear();
    std::map<std::pair<std::string, std::string>, std::size_t> indeks;
    for (const PozycjaVAT27& p : robocza) {
        auto [it, nowa] = indeks.try_emplace({przyciety(p.KRAJ), przyciety(p.NIP)}, cel.size());
        if (nowa) {
            host::DV("grupowanie A");
            cel.push_back({Short(cel.size() + 1), p.KRAJ, p.NIP, host::cut(p.NAZWA, 199), p.WARTOSC, p.ZMIANADANYCH});
            continue;
        }
        host::DV("grupowanie B");
        GrupaVAT27& g = cel[it->second];
        g.WARTOSC += p.WARTOSC;
        if (p.ZMIANADANYCH & 16) g.NAZWA = host::cut(p.NAZWA, 199);
        g.ZMIANADANYCH = p.ZMIANADANYCH;
    }
    std::stable_sort(cel.begin(), cel.end(), [](const GrupaVAT27& a, const GrupaVAT27& b) {
        return std::tie(a.KRAJ, a.NIP, a.NAZWA) < std::tie(b.KRAJ, b.NIP, b.NAZWA);
    });
    if (!korekta) std::erase_if(cel, [](const GrupaVAT27& g) { return g.WARTOSC.isZero(); });
}

void UzgodnijNazwyVAT27(std::vector<GrupaVAT27>& dostawy, std::vector<GrupaVAT27>& uslugi) {
    auto uzgodnij = [](std::vector<GrupaVAT27>& cel, const std::vector<GrupaVAT27>& zrodlo) {
        std::map<std::string, std::size_t> pierwszy;
        for (std::size_t i = 0; i < zrodlo.size(); ++i) pierwszy.try_emplace(zrodlo[i].NIP, i);
        for (GrupaVAT27& g : cel) {
            if (g.ZMIANADANYCH & 16) continue;
            auto it = pierwszy.find(g.NIP);
            if (it != pierwszy.end() && (zrodlo[it->second].ZMIANADANYCH & 16)) g.NAZWA = zrodlo[it->second].NAZWA;
        }
    };
    uzgodnij(dostawy, uslugi);
    uzgodnij(uslugi, dostawy);
}

Krok DokumentVAT27(KontekstEksportu& k) {
    const PodNag& n = k.Naglowek;
    const bool grupowana = wersje::grupowanaVAT27(n.GIDTyp, n.Wersja);
    if (grupowana) WczytajPozycjeVAT27Grp(k);
    else WczytajPozycjeVAT27(k);

    const WersjaVAT27& w = wersje::wersjaVAT27(n.Wersja);
    k.PouczenieTekst = w.pouczenie;
    if (!utworzDokument(k, ". ", ". ", "Dokument")) return Krok::Dalej;
    const std::string wzory = host::Grupa_konfiguracji().AdresWzorow;
    const std::string ns = wzory + (n.TypPodatku == 26 ? w.przestrzen : w.przestrzenInna);
    // A VAT-27K names the schema of its own namespace.
    const std::string schemat = formaK(k) ? ns : wzory + w.przestrzen;
    if (!atrybutKorzenia(k, "xmlns:xsd", XsiNamespace, "Błąd dodania atrybutu xmlns:xsd: ") ||
        !atrybutKorzenia(k, "xmlns", ns, "Błąd dodania atrybutu xmlns:tns: ") ||
        !atrybutKorzenia(k, "xsd:schemaLocation", schemat + " " + schemat + "schemat.xsd",
                         "Błąd dodania atrybutu xsi:schemaLocation: ") ||
        !atrybutKorzenia(k, "xmlns:etd", wzory + w.typy, "Błąd dodania atrybutu xmlns:etd: ") ||
        !atrybutKorzenia(k, "xmlns:tns", ns, "Błąd dodania atrybutu xmlns:tns: "))
        return Krok::Dalej;

    if (!sekcjaKorzenia(k, "Naglowek", k.WezelNaglowek, [&] { NaglowekVAT27(k, w); })) return Krok::Dalej;
    RegulyPodmiotu p;
    p.etd = n.Wersja >= 3;
    p.regon = RegulyPodmiotu::Regon::DziewiecZnakow;
    p.poBraku = p.poBrakuNazwy = ".";
    p.pustaDataKonczy = true;
    p.poleRodzaju = 8;
    if (!sekcjaKorzenia(k, "Podmiot1", k.WezelPodmiot1, [&] { Podmiot1Dane(k, p); }, "Podmiot")) return Krok::Dalej;
    k.DokumentXML->setAttribute(k.WezelPodmiot1, "rola", "Podatnik");
    if (!sekcjaKorzenia(k, "PozycjeSzczegolowe", k.WezelPozycje, [&] { PozycjeVAT27(k, w, grupowana); }))
        return Krok::Dalej;
    if (!elementKoncowy(k, "Pouczenie", k.PouczenieTekst, k.WezelPouczenie)) return Krok::Dalej;

    // The code as it stands in the declaration (0201, not 201).
    if (!SPRAWDZKODUS(k.KodUS))
        k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczZmiennyTekst("Błędny kod urzędu. Kod %1 jest nieprawidłowy.",
                                                                  przyciety(k.KodUS)));
    ZapiszPlikXML(k);
    return Krok::Dalej;
}

namespace {
const bool zarejestrowane = (zarejestrujPisarza(typ::VAT27, std::numeric_limits<Short>::min(), DokumentVAT27),
                             zarejestrujPisarza(typ::VAT27K, std::numeric_limits<Short>::min(), DokumentVAT27),
                             zarejestrujKodFormularza(typ::VAT27, kodVAT27), zarejestrujKodFormularza(typ::VAT27K, kodVAT27),
                             true);
}  // namespace

}  // namespace vatxml
