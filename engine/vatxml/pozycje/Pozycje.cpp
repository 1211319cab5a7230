// The engine of the positions tables.
#include "engine/vatxml/pozycje/Pozycje.h"

#include <cstring>

#include "host/rt/date.h"
#include "host/rt/text.h"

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
        case Forma::Data: return host::formatIsoDate(Long(v.toInt64()));
        case Forma::Stala: return "1";
    }
    return {};
}

bool pisany(const KontekstEksportu& k, const Wiersz& w, bool poprzedniZapisany) {
    switch (w.kiedy) {
        case Kiedy::Zawsze: break;
        case Kiedy::NieZero:
            if (wartosc(k, w).isZero()) return false;
            break;
        case Kiedy::Para: break;   // decided with the pair's second row
        case Kiedy::TekstNiepusty:
            if (host::CLIP(tekst(k, w.numer)).empty()) return false;
            break;
        case Kiedy::ZPoprzednim: return poprzedniZapisany;
        case Kiedy::Testy: break;
    }
    return spelniony(k, w, w.t1) && spelniony(k, w, w.t2) && spelniony(k, w, w.t3);
}

bool dodaj(KontekstEksportu& k, const Wiersz& w) {
    if (host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelPozycje, w.element, tekstWartosci(k, w))) return true;
    k.BladEksportu = 1;
    return false;
}

}  // namespace

std::string tekst40(std::string_view t) { return host::CLIP(host::cut(host::LEFT(t), 40)); }

std::vector<const Wiersz*> wiersze(const Generacja& g) {
    std::vector<const Wiersz*> out;
    if (g.baza) {
        out = wiersze(*g.baza);
        for (std::size_t i = 0; i < out.size(); ++i)
            if (std::strcmp(out[i]->element, g.doElementu) == 0) {
                out.resize(i + 1);
                break;
            }
    }
    for (const Wiersz& w : g.wiersze) out.push_back(&w);
    return out;
}

Byte ZapiszPozycje(KontekstEksportu& k, const Generacja& g) {
    const std::vector<const Wiersz*> rows = wiersze(g);
    const bool vat7d = k.Naglowek.GIDTyp == typ::VAT7D;
    bool poprzedni = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Wiersz& w = *rows[i];
        if (w.kiedy == Kiedy::Para && i + 1 < rows.size()) {
            const Wiersz& drugi = *rows[i + 1];
            poprzedni = !wartosc(k, w).isZero() || !wartosc(k, drugi).isZero();
            if (poprzedni && (!dodaj(k, w) || !dodaj(k, drugi))) return 0;
            ++i;
            if (vat7d && (std::strcmp(w.element, g.stopVAT7D) == 0 || std::strcmp(drugi.element, g.stopVAT7D) == 0))
                return 0;
            continue;
        }
        poprzedni = pisany(k, w, poprzedni);
        if (poprzedni && !dodaj(k, w)) return 0;
        if (vat7d && std::strcmp(w.element, g.stopVAT7D) == 0) return 0;
        if (!poprzedni) i += w.pominGdyBrak;
    }
    return 0;
}

}  // namespace vatxml::pozycje
