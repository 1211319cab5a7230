// The engine of the positions tables.
#include "engine/vatxml/pozycje/Pozycje.h"

#include <cstring>

#include "host/rt/date.h"
#include "host/rt/text.h"
#include "host/svc/translator.h"

namespace vatxml::pozycje {

namespace {

const Decimal& kwota(const KontekstEksportu& k, Short n) {
    static const Decimal zero;
    return n >= 1 && n <= 200 ? k.KwotyPozycji[std::size_t(n)] : zero;
}

Decimal wartosc(const KontekstEksportu& k, const Wiersz& w) {
    switch (w.zrodlo) {
        case Zrodlo::Pozycja: return kwota(k, w.numer);
        case Zrodlo::Flaga: return w.numer >= 1 && w.numer <= 6 ? Decimal(int(k.FlagiCzynnosci[std::size_t(w.numer - 1)])) : Decimal();
        case Zrodlo::Jeden: return Decimal(1);
    }
    return {};
}

bool spelniony(const KontekstEksportu& k, const Wiersz& w, const Test& t) {
    if (t.op == Op::Brak) return true;
    const Decimal v = t.pozycja == 0 ? wartosc(k, w) : kwota(k, t.pozycja);
    switch (t.op) {
        case Op::Brak: return true;
        case Op::NieZero: return !v.isZero();
        case Op::WiekszeOdZera: return v.sign() > 0;
        case Op::RowneZero: return v.isZero();
        case Op::Rowne: return v == Decimal(int(t.wartosc));
    }
    return false;
}

const std::string& tekst(const KontekstEksportu& k, Short n) {
    static const std::string pusty;
    return n >= 1 && n <= 200 ? k.TekstyPozycji[std::size_t(n)] : pusty;
}

std::string tekstWartosci(const KontekstEksportu& k, const Wiersz& w) {
    const Decimal v = wartosc(k, w);
    switch (w.forma) {
        case Forma::Kwota: return v.toPlainString();
        case Forma::KwotaLub2: return v.isZero() ? "2" : v.toPlainString();
        case Forma::Kod: return v.isZero() ? "2" : "1";
        case Forma::Cyfra: return v.toPlainString();
        case Forma::Tekst40: return tekst40(tekst(k, w.numer));
        case Forma::Tekst: return host::LEFT(host::CLIP(tekst(k, w.numer)));
        case Forma::TekstCaly: return tekst(k, w.numer);
        case Forma::Data: return host::formatIsoDate(Long(v.toInt64()));
        case Forma::Stala: return "1";
    }
    return {};
}

bool pisany(const KontekstEksportu& k, const Wiersz& w, Kiedy kiedy, bool poprzedniZapisany) {
    switch (kiedy) {
        case Kiedy::Zawsze: break;
        case Kiedy::NieZero:
            if (wartosc(k, w).isZero()) return false;
            break;
        case Kiedy::Para: break;   // decided with the pair's second row
        case Kiedy::TekstNiepusty:
            if (host::CLIP(tekst(k, w.numer)).empty()) return false;
            break;
        case Kiedy::ZPoprzednim:
            if (!poprzedniZapisany) return false;
            break;
        case Kiedy::Testy: break;
        case Kiedy::Lub:
            for (const Test* t : {&w.t1, &w.t2, &w.t3})
                if (t->op != Op::Brak && spelniony(k, w, *t)) return true;
            return false;
        case Kiedy::Wymagany: break;
    }
    return spelniony(k, w, w.t1) && spelniony(k, w, w.t2) && spelniony(k, w, w.t3);
}

bool dodaj(KontekstEksportu& k, const std::string& element, const Wiersz& w) {
    if (host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelPozycje, element, tekstWartosci(k, w))) return true;
    k.BladEksportu = 1;
    return false;
}

}  // namespace

std::string tekst40(std::string_view t) { return host::CLIP(host::cut(host::LEFT(t), 40)); }

std::vector<Pozycja> wiersze(const Generacja& g) {
    std::vector<Pozycja> out;
    for (const Fragment& f : g.fragmenty) {
        if (!f.krzyzowe.empty()) {
            for (const WierszKrzyzowy& r : f.krzyzowe) {
                const Komorka& c = r.kolumny[f.kolumna];
                if (!c.element) continue;
                Wiersz w = r.wiersz;
                switch (c.odmiana) {
                    case Odmiana::Zwykla: break;
                    case Odmiana::Zawsze: w.kiedy = Kiedy::Zawsze; break;
                    case Odmiana::NieZero: w.kiedy = Kiedy::NieZero; break;
                    case Odmiana::JedenGdyZD:
                        w = {c.element, Zrodlo::Jeden, 0, Forma::Stala, Kiedy::Testy, {195, Op::WiekszeOdZera}};
                        break;
                    case Odmiana::LiczbaZD:
                        w = {c.element, Zrodlo::Pozycja, 196, Forma::Kwota, Kiedy::Testy, {195, Op::WiekszeOdZera}};
                        break;
                    case Odmiana::TekstCaly: w.forma = Forma::TekstCaly; break;
                    case Odmiana::DataWymagana: w.kiedy = Kiedy::Wymagany; break;
                }
                out.push_back({w, c.element, w.kiedy});
            }
            continue;
        }
        if (!f.z) {
            for (const Wiersz& w : f.wiersze) out.push_back({w, w.element, w.kiedy});
            continue;
        }
        bool wZakresie = f.od == nullptr;
        for (Pozycja& p : wiersze(*f.z)) {
            if (!wZakresie && p.element == f.od) wZakresie = true;
            if (!wZakresie) continue;
            const bool ostatni = f.doElementu && p.element == f.doElementu;
            if (f.przesuniecie) p.element = "P_" + std::to_string(std::stoi(p.element.substr(2)) + f.przesuniecie);
            if (f.wymusZawsze && p.wiersz.zawszeGdyWymuszone) p.kiedy = Kiedy::Zawsze;
            out.push_back(std::move(p));
            if (ostatni) break;
        }
    }
    return out;
}

Byte ZapiszPozycje(KontekstEksportu& k, const Generacja& g) {
    const std::vector<Pozycja> rows = wiersze(g);
    const bool stop = k.Naglowek.GIDTyp == typ::VAT7D && g.stopVAT7D;
    bool poprzedni = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Pozycja& p = rows[i];
        const Wiersz& w = p.wiersz;
        if (p.kiedy == Kiedy::Para && i + 1 < rows.size()) {
            const Pozycja& drugi = rows[i + 1];
            poprzedni = !wartosc(k, w).isZero() || !wartosc(k, drugi.wiersz).isZero();
            if (poprzedni && (!dodaj(k, p.element, w) || !dodaj(k, drugi.element, drugi.wiersz))) return 0;
            ++i;
            if (stop && (p.element == g.stopVAT7D || drugi.element == g.stopVAT7D)) return 0;
            continue;
        }
        if (p.kiedy == Kiedy::Wymagany && wartosc(k, w).isZero()) {
            // A date the form requires: a missing one fails the export instead of writing day 0.
            k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczTekst("Nie dodano znacznika ") + p.element + "." +
                                 KontekstEksportu::bladCom());
            poprzedni = false;
            continue;
        }
        poprzedni = pisany(k, w, p.kiedy, poprzedni);
        if (poprzedni && !dodaj(k, p.element, w)) return 0;
        if (stop && p.element == g.stopVAT7D) return 0;
        if (!poprzedni) i += w.pominGdyBrak;
    }
    return 0;
}

}  // namespace vatxml::pozycje
