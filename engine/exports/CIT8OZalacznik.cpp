// The CIT-8/O (10) attachment under Zalaczniki: header and boxes from the attachment rows.
#include <string>

#include "engine/exports/CIT8.h"
#include "engine/vatxml/Wezly.h"
#include "host/rt/text.h"
#include "host/svc/translator.h"

namespace cit8 {

using host::com::XmlElement;
using vatxml::Krok;

namespace {

using host::tl;

constexpr const char* P = "cz8o:";

// How a box's value is written, and when it counts as filled.
enum class Forma : Byte { Kwota, Tekst, Data };

std::string tekstWiersza(const PozycjaZalacznika& w) { return host::CLIP(w.Opis); }

bool wypelniony(const PozycjaZalacznika& w, Forma f) {
    return f == Forma::Tekst ? !tekstWiersza(w).empty() : w.KwotaL.sign() > 0;
}

std::string wartosc(const PozycjaZalacznika* w, Forma f) {
    if (!w) return "0";
    switch (f) {
        case Forma::Tekst: return tekstWiersza(*w);
        case Forma::Data: return data(w->KwotaL);
        case Forma::Kwota: break;
    }
    return kwota(w->KwotaL);
}

// The box rules of the attachment, in the order of the form.
enum class RegulaZal : Byte {
    Dodatnie,   // each item of the range when its row exists and its amount is above 0
    Zawsze,     // each item, 0 without a row
    Para3738,   // text 37 with amount 38, when 38 is above 0
    Wiersze,    // four-item rows starting at od, od + 4, ... do_
    Grupa,      // items od..do_ written together when all are filled (forms below)
};
struct RegulaPolaZal {
    Short od, do_;
    RegulaZal regula;
    Forma formy[3] = {Forma::Kwota, Forma::Kwota, Forma::Kwota};
    bool brakJakNiewypelniony = false;   // a missing partner row gives the "jedno z pól" line
};
constexpr Forma T = Forma::Tekst, A = Forma::Kwota, D = Forma::Data;
constexpr RegulaPolaZal regulyPolZal[] = {
    {8, 36, RegulaZal::Dodatnie},  {37, 38, RegulaZal::Para3738}, {39, 39, RegulaZal::Dodatnie},
    {40, 56, RegulaZal::Wiersze},  {60, 65, RegulaZal::Dodatnie}, {66, 67, RegulaZal::Grupa, {T, A, A}, true},
    {68, 68, RegulaZal::Zawsze},   {69, 70, RegulaZal::Dodatnie}, {71, 71, RegulaZal::Zawsze},
    {72, 74, RegulaZal::Dodatnie}, {75, 77, RegulaZal::Grupa, {T, A, D}}, {78, 80, RegulaZal::Grupa, {D, A, T}},
    {81, 82, RegulaZal::Grupa, {T, A, A}}, {83, 83, RegulaZal::Zawsze}, {84, 91, RegulaZal::Dodatnie},
};

struct Pisarz {
    StanCIT& s;
    XmlElement pozycje;

    bool pole(Short n, const std::string& tekst) {
        if (host::XMLDODAJWEZEL(*s.k.DokumentXML, pozycje, P + ("P_" + std::to_string(n)), tekst)) return true;
        s.k.BladEksportu = 1;
        return false;
    }
    bool blad(std::string linia) {
        s.k.bladPrzetlumaczony(std::move(linia));
        return false;
    }

    // One four-item row from b; an error ends only this row.
    void wiersz(Short b) {
        const PozycjaZalacznika* w[4];
        for (Short i = 0; i < 4; ++i)
            if (!(w[i] = s.wiersz(Short(b + i)))) {
                blad(tl("Błąd odczytu pola ") + std::to_string(b + i));
                return;
            }
        const std::string tekst = tekstWiersza(*w[0]);
        if (tekst.empty() && w[1]->KwotaL.isZero() && w[3]->KwotaL.isZero()) return;
        if (!pole(b, tekst) || !pole(Short(b + 1), kwota(w[1]->KwotaL))) return;
        if (w[2]->KwotaL.sign() > 0) {
            if (pole(Short(b + 2), kwota(w[2]->KwotaL))) pole(Short(b + 3), kwota(w[3]->KwotaL));
        } else if (w[3]->KwotaL.sign() < 0) {
            blad(tl("Ujemna wartość w polu ") + std::to_string(b + 3));
        } else {
            pole(Short(b + 3), kwota(w[3]->KwotaL));
        }
    }

    // Items od..do_ together: nothing without the first row; all filled, all written.
    bool grupa(const RegulaPolaZal& r) {
        if (!s.wiersz(r.od)) return true;
        std::string nazwy;
        for (Short n = r.od; n <= r.do_; ++n) nazwy += (nazwy.empty() ? "P_" : ", P_") + std::to_string(n);
        const std::string niepelna = tl("Nie dodano znacznika ") + nazwy + tl(" - jedno z pól nie zostało wypełnione.");
        int wypelnione = 0;
        const int ile = r.do_ - r.od + 1;
        for (Short n = r.od; n <= r.do_; ++n) {
            const PozycjaZalacznika* w = s.wiersz(n);
            if (!w)
                return blad(r.brakJakNiewypelniony
                                ? niepelna
                                : tl("Nie dodano znacznika ") + nazwy + ". " + vatxml::KontekstEksportu::bladCom());
            wypelnione += wypelniony(*w, r.formy[n - r.od]);
        }
        if (wypelnione == 0) return true;
        if (wypelnione < ile) return blad(niepelna);
        for (Short n = r.od; n <= r.do_; ++n)
            if (!pole(n, wartosc(s.wiersz(n), r.formy[n - r.od]))) return false;
        return true;
    }

    void pozycjeCIT8O() {
        for (const RegulaPolaZal& r : regulyPolZal) {
            bool dalej = true;
            switch (r.regula) {
                case RegulaZal::Dodatnie:
                case RegulaZal::Zawsze:
                    for (Short n = r.od; n <= r.do_ && dalej; ++n) {
                        const PozycjaZalacznika* w = s.wiersz(n);
                        if (r.regula == RegulaZal::Zawsze || (w && w->KwotaL.sign() > 0)) dalej = pole(n, wartosc(w, A));
                    }
                    break;
                case RegulaZal::Para3738: {
                    const PozycjaZalacznika *w37 = s.wiersz(37), *w38 = s.wiersz(38);
                    if (!w37 || !w38 || w38->KwotaL.sign() <= 0) break;
                    if (tekstWiersza(*w37).empty())
                        dalej = blad(tl("Jedno z pól 37, 38 nie zostało wypełnione. "));
                    else
                        dalej = pole(37, tekstWiersza(*w37)) && pole(38, kwota(w38->KwotaL));
                    break;
                }
                case RegulaZal::Wiersze:
                    for (Short b = r.od; b <= r.do_; b = Short(b + 4)) wiersz(b);
                    break;
                case RegulaZal::Grupa:
                    dalej = grupa(r);
                    break;
            }
            if (!dalej) return;
        }
    }
};

void DodajNaglowekCIT8O(StanCIT& s, XmlElement zalacznik, XmlElement naglowek) {
    auto& k = s.k;
    if (vatxml::dolaczPonownie(k, zalacznik, naglowek, ". ") == Krok::Stop) return;
    XmlElement kod = host::XMLDODAJWEZEL(*k.DokumentXML, naglowek, std::string(P) + "KodFormularza", "CIT-8/O");
    if (!kod) {
        k.BladEksportu = 1;
        return;
    }
    k.DokumentXML->setAttribute(kod, "kodSystemowy", "CIT8/O (10)");
    k.DokumentXML->setAttribute(kod, "wersjaSchemy", "1-0E");
    auto element = [&](const char* nazwa, const std::string& tekst, const char* poz, std::string bladDodania) {
        if (tekst.empty()) {
            // Named with the attachment's prefix: the return has elements of the same names.
            k.bladPrzetlumaczony(tl("Nie dodano znacznika ") + P + nazwa + ". " + vatxml::KontekstEksportu::bladCom());
            return false;
        }
        XmlElement e = host::XMLDODAJWEZEL(*k.DokumentXML, naglowek, std::string(P) + nazwa, host::PODMIENSTRINGDLAXML(tekst));
        if (!host::CCCATCH() && e && poz) k.DokumentXML->setAttribute(e, "poz", poz);
        if (!host::CCCATCH() && e) return true;
        k.bladPrzetlumaczony(std::move(bladDodania));
        return false;
    };
    auto okres = [&](Short n) {
        const PozycjaZalacznika* w = s.wiersz(n);
        return w && w->KwotaL.sign() > 0 ? data(w->KwotaL) : std::string();
    };
    if (!element("WariantFormularza", "10", nullptr,
                 tl("Błąd dodania znacznika WariantFormularza : ") + vatxml::KontekstEksportu::bladCom()))
        return;
    if (!element("OkresOd", okres(4), "P_4", tl("Błąd dodania znacznika OkresOd. "))) return;
    element("OkresDo", okres(5), "P_5", tl("Błąd dodania znacznika OkresDo. "));
}

}  // namespace

void DodajZalacznikCIT8O(StanCIT& s) {
    auto& k = s.k;
    k.PrefiksElementu = P;
    k.Log->OtworzPoziom(tl("Eksportowanie załącznika CIT-8/O"));
    if (s.qPozycjeZalacznikow.empty()) {
        // Named by the box that asks for it and the button that adds it.
        k.bladPrzetlumaczony(tl("pole 27 deklaracji podaje liczbę załączników CIT-8/O (") +
                             k.KwotyPozycji[27].truncateWhole().toPlainString() +
                             tl("), a deklaracja nie ma żadnego: dodaj załącznik CIT-8/O przyciskiem \"Dodaj\" przy liście "
                                "załączników albo wpisz w polu 27 wartość 0"));
        return;
    }
    XmlElement zalacznik, naglowek, pozycje;
    if (vatxml::dodajSekcje(k, k.WezelZalaczniki, std::string(P) + "Zalacznik_CIT-8_O", zalacznik) == Krok::Stop) return;
    if (vatxml::dodajSekcje(k, zalacznik, std::string(P) + "Naglowek", naglowek) == Krok::Stop) return;
    DodajNaglowekCIT8O(s, zalacznik, naglowek);
    vatxml::zapisanoSekcje(k, "Naglowek");
    if (vatxml::dodajSekcje(k, zalacznik, std::string(P) + "PozycjeSzczegolowe", pozycje) == Krok::Stop) return;
    Pisarz{s, pozycje}.pozycjeCIT8O();
    vatxml::zapisanoSekcje(k, "PozycjeSzczegolowe");
    vatxml::zapisanoSekcje(k, "Zalacznik_CIT-8_O");
    k.Log->ZamknijPoziom(2);
}

}  // namespace cit8
