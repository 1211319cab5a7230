// Field rules: hiding, greying, limits, required, no-save, and locking the declaration.
// The headless engine keeps each position's state in the queue (Hidden, Disabled); a position
// with window controls is the editor's, which mirrors that state onto them.
#include "engine/SilnikDeklaracji/KontekstFormul.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/rt/expr/expr.h"
#include "host/rt/text.h"
#include "host/svc/diagnostics.h"
#include "host/svc/messages.h"
#include "host/ui/window.h"

using namespace host;

bool SilnikDeklaracjiClass::ocenWarunek(const std::string& warunek, Decimal& wynik) {
    std::string tekst;
    if (OBLICZWYRAZENIE(warunek, tekst, 255, 1, 1) != 0) return false;
    try {
        wynik = expr::parseNumberText(tekst).value_or(Decimal{});
    } catch (const expr::RangeError&) {
        wynik = Decimal(1);
    }
    return true;
}

Byte SilnikDeklaracjiClass::CzyTypZapisywany(Byte typ) {
    switch (typ) {
    case TypTekst: case TypLiczba: case TypLiczbaCalk: case TypProcent: case TypFlaga: case TypOpcja: case TypNIP:
    case TypData: case TypTekstMultiL: case TypListaDrop:
        return 1;
    default:
        return 0;
    }
}

void SilnikDeklaracjiClass::Ukryj() {
    auto& p = qDefinicja->buf;
    if (!TypMaKontrolke(p.Typ)) return;
    bool kontrolki = p.Kontrolka != 0 || p.KontrolkaNazwy != 0;
    // A list's label says whether it is open; a collapsed list keeps its state, an open one
    // follows its hiding condition (label and box).
    if (p.Typ == TypLista && Okno && p.KontrolkaNazwy)
        if (const ui::Control* c = Okno->find(p.KontrolkaNazwy); c && c->type == ui::ControlType::Check) {
            const bool rozwinieta = valueInt(Okno->value(p.KontrolkaNazwy)) != 0;
            Okno->setIcon(p.KontrolkaNazwy, rozwinieta ? "ARROWG20.ICO" : "ARROWD20.ICO");
            Okno->setTip(p.KontrolkaNazwy, rozwinieta ? "Zwiń listę" : "Rozwiń listę");
            if (!rozwinieta) return;
        }
    if (CLIP(p.Ukryte).empty()) {
        if (kontrolki) p.Hidden = 0;
        return;
    }
    Decimal w;
    if (ocenWarunek(p.Ukryte, w)) p.Hidden = w.isZero() ? 0 : 1;
    else if (kontrolki) p.Hidden = 0;
}

void SilnikDeklaracjiClass::Wyszarz() {
    auto& p = qDefinicja->buf;
    if (!TypMaKontrolke(p.Typ)) return;
    bool kontrolki = p.Kontrolka != 0 || p.KontrolkaNazwy != 0;
    if (kontrolki && Blokada && p.Typ != TypLista && p.Typ != TypZakladkaPozioma) {
        if (p.Kontrolka) p.Disabled = 1;
        return;
    }
    // The control keeps the range it was drawn with (a percentage 0 to 100, a short whole number
    // -999 to 999, a date from 1801 to 2100): widening it here to every amount at each greying
    // would undo those limits the moment the field is drawn, since the greying follows the drawing.
    if (CLIP(p.Nieaktywne).empty()) {
        if (kontrolki) p.Disabled = 0;
        return;
    }
    // Kolor colours the control whose condition is being evaluated; the control stays the
    // context's afterwards, so a Kolor evaluated later on this thread colours it too.
    kontekstFormul().KontekstKontrolka = p.Kontrolka;
    kontekstFormul().KontekstOkno = Okno;
    Decimal w;
    bool ok = ocenWarunek(p.Nieaktywne, w);
    if (ok) p.Disabled = w.isZero() ? 0 : 1;
    else if (kontrolki) p.Disabled = 0;
}

namespace {
// A yes/no condition: "0" and "1" literally, otherwise evaluated; a failure is reported with
// `opis` and gives `gdyBlad`. Empty gives `gdyPusty`.
Byte warunekTakNie(const std::string& warunek, Long id, const char* opis, Byte gdyPusty, Byte gdyBlad) {
    std::string w = CLIP(LEFT(warunek));
    if (w.empty()) return gdyPusty;
    if (w == "0" || w == "1") return w == "1" ? 1 : 0;
    std::string tekst;
    if (OBLICZWYRAZENIE(w, tekst, 255, 1, 1) != 0) {
        HYKERR(2861, std::string("Błąd przeliczania wyrażenia ") + opis + " dla pola ID=(" + std::to_string(id) + ") " + CLIP(warunek));
        return gdyBlad;
    }
    try {
        return expr::parseNumberText(tekst).value_or(Decimal{}).isZero() ? 0 : 1;
    } catch (const expr::RangeError&) {
        return 1;
    }
}
}  // namespace

Byte SilnikDeklaracjiClass::CzyWymagana() {
    const auto& p = qDefinicja->buf;
    return warunekTakNie(p.Wymagane, p.ID, "wymagalności", 0, 0);
}

Long SilnikDeklaracjiClass::SprawdzOgraniczenieGorne() {
    auto& p = qDefinicja->buf;
    if (CLIP(p.Ograniczenie).empty()) return 0;
    Decimal limit;
    if (!ocenWarunek(p.Ograniczenie, limit)) return 0;
    std::size_t i = std::size_t(p.IndeksPola);
    if (TypTekstowy(p.Typ)) {
        std::size_t l = std::size_t(std::max<std::int64_t>(0, limit.truncateWhole().toInt64()));
        if (charLength(CLIP(LEFT(sPole[i]))) > l) {
            sPole[i] = cut(sPole[i], l);
            if (Okno && p.Kontrolka) {
                Okno->display(p.Kontrolka);
                Okno->select(p.Kontrolka);
            }
            return 1;
        }
        return 0;
    }
    if (nPole[i] > limit) {
        Decimal n = p.Typ == TypLiczbaCalk || p.Typ == TypProcent ? limit.truncateWhole() : limit;
        nPole[i] = n.round(2).rescale(2);
        return 1;
    }
    return 0;
}

Long SilnikDeklaracjiClass::SprawdzOgraniczenieDolne() {
    auto& p = qDefinicja->buf;
    if (CLIP(p.OgraniczenieDolne).empty()) return 0;
    Decimal limit;
    if (!ocenWarunek(p.OgraniczenieDolne, limit)) return 0;
    std::size_t i = std::size_t(p.IndeksPola);
    if (TypTekstowy(p.Typ)) {
        // A text below its lower limit is only selected for the user; it is not changed.
        if (Decimal(long(charLength(CLIP(LEFT(sPole[i]))))) >= limit) return 0;
        if (Okno && p.Kontrolka) Okno->select(p.Kontrolka);
        return 1;
    }
    if (nPole[i] < limit) {
        Decimal n = p.Typ == TypLiczbaCalk || p.Typ == TypProcent ? limit.truncateWhole() : limit;
        nPole[i] = n.round(2).rescale(2);
        return 1;
    }
    return 0;
}

void SilnikDeklaracjiClass::SprawdzOgraniczenia() {
    if (qDefinicja->buf.IndeksPola <= 0) return;
    if (!CLIP(qDefinicja->buf.Ograniczenie).empty() && SprawdzOgraniczenieGorne()) return;
    if (!CLIP(qDefinicja->buf.OgraniczenieDolne).empty()) SprawdzOgraniczenieDolne();
}

Byte SilnikDeklaracjiClass::CzyZapisacPozycje() {
    const auto& p = qDefinicja->buf;
    // The condition says when NOT to store: empty and unevaluable store the value.
    return warunekTakNie(p.NieZapisuj, p.ID, "braku zapisu", 0, 0) ? 0 : 1;
}

Byte SilnikDeklaracjiClass::BlokujPozycje(Short blokuj) {
    if (!CzyZainicjalizowany()) return 0;
    pustaWymagana_.clear();
    if (blokuj && !Blokada) {
        expr::BindScope scope;
        BindujZmienne();
        for (std::size_t k = 1; k <= qDefinicja->records(); ++k) {
            qDefinicja->get(k);
            const auto& p = qDefinicja->buf;
            if (!CzyWymagana()) continue;
            std::size_t i = std::size_t(p.IndeksPola);
            // A drop-down list's value is the text chosen (its number slot stays 0 whatever is chosen).
            bool pusta = p.Typ == TypLista ? false : TypTekstowyZapisu(p.Typ) ? sPole[i].empty() : nPole[i].isZero();
            if (pusta) {
                ODL().Dopisz("-- !!! Wymagana wartość pozycji ID=" + std::to_string(p.ID));
                pustaWymagana_ = CLIP(NapisPola(p));
                // The user is taken to the empty field (an option group's first option).
                if (Okno && p.Kontrolka) {
                    Long cel = p.Kontrolka;
                    if (const ui::Control* o = Okno->find(p.Kontrolka + 1); p.Typ == TypOpcja && o && o->parent == p.Kontrolka)
                        cel = o->number;
                    Okno->select(cel);
                }
                return 0;
            }
        }
    }
    Blokada = blokuj ? 1 : 0;
    return WyszarzUkryj();
}
