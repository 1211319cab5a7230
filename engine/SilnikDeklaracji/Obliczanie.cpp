// The computation flow: which positions are computed, in which order and period, and what
// happens around it (company data, bindings, sub-period, lists pass, attachments, rules).
#include <fmt/format.h>

#include <algorithm>

#include "engine/SilnikDeklaracji/KontekstFormul.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/expr/accounting.h"
#include "host/rt/expr/bindings.h"
#include "host/rt/text.h"
#include "host/svc/config.h"

using namespace host;

namespace {

bool liczonyWTrybie(const QTDEFINICJADEKLARACJI& p, Long tryb) {
    switch (tryb) {
    case TrybStart: return p.Oblicz == 1 || p.Oblicz == 3;
    case TrybOdswiez: return p.Oblicz == 2 || p.Oblicz == 3;
    case TrybAccept: return p.Oblicz == 3 || p.ObliczajPrzyAccept == 1;
    case TrybKoniec: return p.Oblicz == 4;
    default: return false;
    }
}

bool pominWPrzebieguList(const QTDEFINICJADEKLARACJI& p) {
    std::string w = LOWER(p.Wyrazenie);
    return p.Typ == TypLista || w.find("exec") != std::string::npos || w.find("drop table ##") != std::string::npos ||
           p.Agreguj == 1;
}

}  // namespace

void SilnikDeklaracjiClass::CzyscWartosci() {
    for (const auto& p : *qDefinicja) {
        if (!TypMaSlot(p.Typ) || p.IndeksPola <= 0) continue;
        std::size_t i = std::size_t(p.IndeksPola);
        sPole[i].clear();
        nPole[i] = Decimal{};
        sPodPole[i].clear();
        nPodPole[i] = Decimal{};
    }
    for (auto& p : *qDefinicja) p.Wpisana = 0;
}

bool SilnikDeklaracjiClass::MaWpisaneWartosci() const {
    if (!qDefinicja) return false;
    for (const auto& p : *qDefinicja) {
        // What the user types: a box of the form (not a variable, an XML part or a list).
        if (!TypMaSlot(p.Typ) || !TypMaKontrolke(p.Typ) || p.Typ == TypLista || p.IndeksPola <= 0) continue;
        if (!p.Wpisana && !host::CLIP(p.Wyrazenie).empty()) continue;
        const std::size_t i = std::size_t(p.IndeksPola);
        if (TypTekstowyZapisu(p.Typ) ? !host::CLIP(sPole[i]).empty() : !nPole[i].isZero()) return true;
    }
    return false;
}

void SilnikDeklaracjiClass::Oblicz(Long tryb, Long indeksPola, Byte przeliczPoczatkowe, Byte wyczyscNajpierw) {
    ostatnieUdane_ = 0;
    if (!CzyZainicjalizowany()) return;
    // One computation, whatever passes it makes: what the time limit cut in one pass is not run
    // (nor waited for, nor reported) again in the next.
    const bool zewnetrzne = !wObliczeniu_;
    if (zewnetrzne) {
        wObliczeniu_ = true;
        przerwaneWObliczeniu_.clear();
    }
    struct KoniecObliczenia {
        SilnikDeklaracjiClass& s;
        bool zewnetrzne;
        ~KoniecObliczenia() {
            if (!zewnetrzne) return;
            s.sPolePokazane_ = s.sPole;
            s.nPolePokazane_ = s.nPole;
            s.wObliczeniu_ = false;
            s.przerwaneWObliczeniu_.clear();
            s.zapisanePozycje_.clear();
        }
    } koniec{*this, zewnetrzne};
    if (indeksPola == 0) {
        if (tryb == TrybStart && wyczyscNajpierw) CzyscWartosci();
        if (tryb == TrybStart && !ObliczajZapisane && zewnetrzne)
            db::runSqlParams("SELECT POE_GIDLp FROM HYK.PodElem WHERE POE_GIDTyp=? AND POE_GIDFirma=? AND POE_GIDNumer=? "
                             "ORDER BY POE_GIDLp",
                             {std::int64_t(GidTypDeklaracji), std::int64_t(Grupa_konfiguracji().Firma), std::int64_t(GIDNumer)},
                             [&](const std::vector<Value>& r) { zapisanePozycje_.push_back(Long(valueInt(r[0]))); });
        WczytajDaneFirmy();
        RESETUJZESTAWIENIE(1);
    }
    Loguj(fmt::format("------> Oblicz : Typ={}; IndeksPola={} - Start", NazwaTrybuObliczania(tryb), indeksPola));
    // The scope closes on every way out, also when a pass fails.
    expr::BindScope scope;
    BindujZmienne();
    if (!przebiegiOkresow(tryb, indeksPola, przeliczPoczatkowe, false)) return;
    if (tryb == TrybStart && indeksPola == 0) {
        // A drop-down list's choices are no computed value: a new declaration offers them from the
        // start, also where the list's own computation comes later.
        const std::size_t biezacy = qDefinicja->pointer();
        for (std::size_t k = 1; k <= qDefinicja->records(); ++k) {
            qDefinicja->get(k);
            const auto& p = qDefinicja->buf;
            if (p.Typ == TypListaDrop && !liczonyWTrybie(p, TrybStart) && !CLIP(p.Wyrazenie).empty()) WczytajDropListe(true);
        }
        if (biezacy) qDefinicja->get(biezacy);
    }
    if (tryb == TrybOdswiez && indeksPola == 0) {
        Loguj(fmt::format("------> Oblicz z uwzglednieniem list: Typ={}; IndeksPola={} - Start", NazwaTrybuObliczania(tryb),
                          indeksPola));
        if (!przebiegiOkresow(tryb, indeksPola, przeliczPoczatkowe, true)) return;
    }
    if (MaZalaczniki == 1 && PrzeliczajZalaczniki) przeliczZalaczniki(tryb);
    if (tryb != TrybStart && tryb != TrybKoniec) wyszarzUkryjWszystkie();
    ZmienionoWartosc = 1;
    // Every declaration (not only a JPK file) carries the date of its computation; Zapis stores it
    // with the values, also where no header save follows (recomputed attachments).
    DataObliczenia = TODAY();
    db::buf<PodNag>().DataObliczenia = DataObliczenia;
    ZapamietajParametryGeneracji();
    ostatnieUdane_ = 1;
    Loguj(fmt::format("------> Oblicz : Typ={}; IndeksPola={} - Koniec", NazwaTrybuObliczania(tryb), indeksPola));
}

void SilnikDeklaracjiClass::ObliczWTransakcji(Long tryb) {
    auto undo = [this, s = sPole, n = nPole, sp = sPodPole, np = nPodPole, zmieniono = ZmienionoWartosc,
                 data = DataObliczenia] {
        sPole = s, nPole = n, sPodPole = sp, nPodPole = np;
        ZmienionoWartosc = zmieniono;
        DataObliczenia = data;
    };
    Oblicz(tryb);
    db::OTRANS().onRollback(std::move(undo));
}

bool SilnikDeklaracjiClass::przebiegiOkresow(Long tryb, Long indeks, Byte przeliczPoczatkowe, bool listy) {
    auto& k = kontekstFormul();
    k.KontekstGIDNumer = GIDNumer;
    k.KontekstGlowna = Glowna;
    k.KontekstOkres = Long(Rok) * 100 + Miesiac;
    k.KontekstTypOkresu = OkresDeklaracji;
    k.KontekstNumer = db::buf<PodNag>().Numer;
    // Our own variables again: an attached declaration's editor on this thread set its engine's
    // queue, which ended with it.
    k.KontekstZmienne = qZmienneWielowart;
    if (PodokresInny == 1) {
        std::size_t biezacy = qDefinicja->pointer();
        USTAWDATYFUNKCJI(PoczatekPodokresu, KoniecPodokresu);
        bool ok = petlaPozycji(tryb, indeks, przeliczPoczatkowe, listy, true, tryb);
        qDefinicja->get(biezacy);
        if (!ok) return false;
    }
    USTAWDATYFUNKCJI(PoczatekOkresu, KoniecOkresu);
    if (!petlaPozycji(tryb, indeks, przeliczPoczatkowe, listy, false, tryb)) return false;
    if (tryb == TrybAccept) return true;
    return petlaPozycji(TrybKoniec, indeks, przeliczPoczatkowe, listy, false, tryb);
}

bool SilnikDeklaracjiClass::petlaPozycji(Long tryb, Long indeks, Byte przeliczPoczatkowe, bool listy, bool podokres,
                                         Long trybZapamietany) {
    auto naIndeks = [&](Long i) {
        std::size_t pos = qDefinicja->find([i](const QTDEFINICJADEKLARACJI& p) { return p.IndeksPola == i; });
        return pos && qDefinicja->get(pos);
    };
    Byte poOdswiezeniu = trybZapamietany == TrybOdswiez && tryb == TrybKoniec ? 1 : 0;
    if (indeks != 0 && przeliczPoczatkowe && naIndeks(indeks) && qDefinicja->buf.Definiowalne)
        if (!ObliczPole(1, podokres ? 1 : 0, 1)) return false;
    auto licz = [&](Long i) -> bool {
        const auto& p = qDefinicja->buf;
        if (listy && pominWPrzebieguList(p)) return true;
        if (std::binary_search(zapisanePozycje_.begin(), zapisanePozycje_.end(), p.ID)) return true;
        if (tryb == TrybAccept && (i == indeks || (p.Kontrolka != 0 && p.Kontrolka == biezacaKontrolkaZdarzenia_)))
            return true;
        if (!liczonyWTrybie(p, tryb)) return true;
        if (p.Wpisana) return true;
        return ObliczPole(0, podokres ? 1 : 0, poOdswiezeniu) != 0;
    };
    for (Long i = indeks + 1; naIndeks(i); ++i)
        if (!licz(i)) return false;
    if (indeks != 0)
        for (Long i = 1; i < indeks && naIndeks(i); ++i)
            if (!licz(i)) return false;
    return true;
}

namespace {
// Whether `wyrazenie` reads position or variable `id`: "@p<id>" (a query's field) or
// "PoleZmiennej(<id>," (a variable's column).
bool czytaPozycje(const std::string& wyrazenie, Long id) {
    const std::string n = std::to_string(id);
    for (const std::string& wzor : {"@p" + n, "PoleZmiennej(" + n + ","}) {
        for (std::size_t at = wyrazenie.find(wzor); at != std::string::npos; at = wyrazenie.find(wzor, at + 1)) {
            const std::size_t k = at + wzor.size();
            if (wzor.back() == ',' || k >= wyrazenie.size() || wyrazenie[k] < '0' || wyrazenie[k] > '9') return true;
        }
    }
    return false;
}
}  // namespace

void SilnikDeklaracjiClass::ObliczZalezne(Long id) {
    if (!CzyZainicjalizowany() || Blokada) return;
    std::vector<Long> czytane{id};
    expr::BindScope scope;
    BindujZmienne();
    const std::size_t biezacy = qDefinicja->pointer();
    for (Long i = 1;; ++i) {
        const std::size_t pos = qDefinicja->find([i](const QTDEFINICJADEKLARACJI& p) { return p.IndeksPola == i; });
        if (!pos || !qDefinicja->get(pos)) break;
        const auto& p = qDefinicja->buf;
        if (p.Oblicz != 4 || p.Wpisana || p.Typ == TypLista) continue;
        if (std::none_of(czytane.begin(), czytane.end(), [&](Long c) { return czytaPozycje(p.Wyrazenie, c); })) continue;
        const Long ten = p.ID;
        if (!ObliczPole(0, 0, 0)) break;
        czytane.push_back(ten);
    }
    if (biezacy) qDefinicja->get(biezacy);
}

void SilnikDeklaracjiClass::przeliczZalaczniki(Long tryb) {
    // The attachment's computation publishes its own context; the main declaration's comes back.
    KontekstFormul zapamietany = kontekstFormul();
    struct Wiersz {
        Long gid, glowna, dpnid;
        Short rok, miesiac, kwartal;
    };
    std::vector<Wiersz> zalaczniki;
    db::runSqlParams("SELECT PON_GIDNumer, PON_Glowna, PON_DPNID, PON_Rok, PON_Miesiac, PON_Kwartal FROM HYK.PodNag "
                     "WHERE PON_Glowna=? ORDER BY PON_GIDNumer",
                     {std::int64_t(GIDNumer)}, [&](const std::vector<Value>& r) {
                         zalaczniki.push_back({Long(valueInt(r[0])), Long(valueInt(r[1])), Long(valueInt(r[2])),
                                               Short(valueInt(r[3])), Short(valueInt(r[4])), Short(valueInt(r[5]))});
                     });
    if (zalaczniki.empty()) return;
    Queue<QTDEFINICJADEKLARACJI> q;   // outlives the engine, which empties it when it goes
    auto silnik = std::make_unique<SilnikDeklaracjiClass>();
    db::BufferGuard<PodNag> naglowek;
    for (const auto& z : zalaczniki) {
        db::buf<PodNag>() = PodNag{};
        db::buf<PodNag>().GIDTyp = GidTypDeklaracji;
        db::buf<PodNag>().GIDNumer = z.gid;
        if (db::GET<PodNag>() != 0) continue;
        if (!silnik->Init(z.dpnid, z.gid, z.glowna, q)) continue;
        silnik->UstawOkres(z.rok, z.miesiac, Byte(z.kwartal));
        // An attachment without an office code row of its own stores the main declaration's;
        // Odczyt puts its own in place when it has one.
        silnik->UstawKodUrzedu(KodUrzeduDekl);
        if (silnik->Odczyt()) {
            silnik->Oblicz(tryb, 0);
            silnik->Zapis();
        }
    }
    kontekstFormul() = zapamietany;
}

Byte SilnikDeklaracjiClass::WyszarzUkryj() {
    if (!CzyZainicjalizowany()) return 0;
    expr::BindScope scope;
    BindujZmienne();
    wyszarzUkryjWszystkie();
    return 1;
}

void SilnikDeklaracjiClass::wyszarzUkryjWszystkie() {
    for (std::size_t i = 1; i <= qDefinicja->records(); ++i) {
        qDefinicja->get(i);
        if (qDefinicja->buf.Typ == TypLista || !TypMaKontrolke(qDefinicja->buf.Typ)) continue;
        Wyszarz();
        Ukryj();
        qDefinicja->put();
        PokazStanPozycji(qDefinicja->buf);
    }
}
