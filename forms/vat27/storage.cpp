// The save and the load of a VAT-27 declaration: the header row and its PodElem items (header
// items, e-sending and receipt items 161-164 and 220-233, supplies from 1001, services from
// 16001), written in one transaction and read back by item number.
#include <fmt/format.h>

#include <unordered_map>
#include <utility>

#include "forms/vat27/form.h"
#include "forms/summary/checks.h"
#include "forms/summary/header.h"
#include "forms/summary/store.h"
#include "host/db/connection.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace vat27 {

using host::db::buf;

namespace {

// The birth date of a natural person as a day number: the form holds it as the day number in
// digits; rows stored before kept "dd-mm-yyyy" or "yyyy-mm-dd". None reads as day 0.
Long dzienUrodzenia(const std::string& tekst) {
    const std::string t = przytnij(tekst);
    if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos) return t.size() < 9 ? Long(std::stol(t)) : 0;
    Long dzien = dataZD06(tekst);
    if (dzien == 0)
        if (auto iso = host::parseIsoDate(przytnij(tekst))) dzien = *iso;
    return dzien;
}

// Positions a section's item range holds.
int miesci(const summary::SectionDef& s) { return s.lastItem - s.firstItem + 1; }

}  // namespace

summary::WartosciNaglowka Formularz::wartosciNaglowka() const {
    const auto& d = dane;
    summary::WartosciNaglowka w;
    w.nip = d.NIP;
    w.urzadTekst = d.UrzadSkarbowy;
    w.urzadKod = d.sKodUrzedu;
    w.regon = d.sRegon;
    w.nazwaPelna = d.NazwaPelna;
    w.nazwisko = d.sNazwisko;
    w.imie = d.sImie;
    w.dataUrodzeniaTekst = d.sDataUrodzenia;
    w.dataUrodzenia = dzienUrodzenia(d.sDataUrodzenia);
    w.rodzaj = d.RodzajPodatnika;
    w.imieSkladajacego = d.Imie;
    w.nazwiskoSkladajacego = d.Nazwisko;
    w.telefon = d.TelefonKontaktowy;
    w.dataWypelnienia = d.DataWypelnienia;
    w.iloscKorekt = d.IloscKorekt;
    w.sumaDostaw = sumy.dostawy.jest;
    w.sumaUslug = sumy.uslugi.jest;
    return w;
}

void Formularz::przyjmijNaglowek(const summary::WartosciNaglowka& w) {
    auto& d = dane;
    d.NIP = w.nip;
    d.UrzadSkarbowy = w.urzadTekst;
    d.sKodUrzedu = w.urzadKod;
    d.sRegon = w.regon;
    d.NazwaPelna = w.nazwaPelna;
    d.sNazwisko = w.nazwisko;
    d.sImie = w.imie;
    // A date stored as text by earlier saves is held as its day number, as the date field shows it.
    const Long urodzony = dzienUrodzenia(w.dataUrodzeniaTekst);
    d.sDataUrodzenia = urodzony != 0 ? std::to_string(urodzony) : w.dataUrodzeniaTekst;
    d.RodzajPodatnika = Byte(w.rodzaj);
    d.Imie = w.imieSkladajacego;
    d.Nazwisko = w.nazwiskoSkladajacego;
    d.TelefonKontaktowy = w.telefon;
    d.DataWypelnienia = w.dataWypelnienia;
    // The period's correction count stays as stored until the next computation counts it again: a
    // save without a computation (a status stored at once) would otherwise store 0 over it.
    d.IloscKorekt = w.iloscKorekt;
    sumy.dostawy.jest = w.sumaDostaw;
    sumy.uslugi.jest = w.sumaUslug;
}

std::vector<PodElem> Formularz::elementy() const {
    const auto& p = buf<PodNag>();
    std::vector<PodElem> w;
    const auto [dostaw, uslug] = liczbaPozycji();
    w.reserve(size_t(40 + dostaw + uslug));
    auto dodaj = [&](Short item, Long box, std::string label, std::string value, Decimal kwota = {}, Decimal liczba = {}) -> PodElem& {
        w.push_back(summary::elementDeklaracji(p, item, box, std::move(label), std::move(value), std::move(kwota), std::move(liczba)));
        return w.back();
    };
    const auto& d = dane;
    const summary::WartosciNaglowka naglowek = wartosciNaglowka();
    for (const auto& h : rec.header) {
        if (!h.written || !summary::forKind(h, d.RodzajPodatnika)) continue;
        auto x = summary::wartoscNaglowka(h, p, naglowek);
        dodaj(h.item, h.ordinal, std::string(h.label), std::move(x.opis), x.kwotaL, x.kwotaM);
    }
    const summary::PiszElement piszWysylke = [&](Short item, std::string etykieta, std::string opis, Decimal kwota) {
        dodaj(item, item, std::move(etykieta), std::move(opis), std::move(kwota), Decimal(1));
    };
    summary::wierszeWysylki({d.RefId, d.StatusKod, d.OpisStatusu, d.TekstUPO}, piszWysylke);
    summary::wierszePotwierdzenia([&](Short item) { return d.poleUPO(item); }, d.ZnacznikWyslania,
                                  piszWysylke);

    auto pozycja = [&](const summary::SectionDef& s, int n, const std::string& nip, const std::string& nazwa, const Decimal& kwota,
                       Long knt, Long znaczniki) -> PodElem& {
        const Short item = Short(s.firstItem - 1 + n);
        PodElem& e = dodaj(item, item, host::cut(nip, 21), host::cut(nazwa, 300), kwota, Decimal(znaczniki));
        if (s.sheetColumn) e.SubPozycja = Short(1 + (n - 1) / s.sheetRule.perSheet);
        e.KntNumer = knt;
        return e;
    };
    // The plain form writes its positions in their row order ("Wiersz" n is item 1000 + n), not
    // in the order its supplies list shows them (by the row number descending): the load reads
    // the items ascending, so a save in the shown order would reverse them at every save.
    if (!grupowany()) {
        for (auto [q, s] : {std::pair{&QDostawy, &sekcjaDostaw(rec)}, std::pair{&QUslugi, &sekcjaUslug(rec)}}) {
            int n = 0;
            for (const auto& r : *q) pozycja(*s, ++n, host::cut(r.Nip, 20), r.Nazwa, r.Wartosc, r.KntNumer, r.ZmianaDanych);
        }
        return w;
    }
    for (auto [g, s] : {std::pair{&GDostawy, &sekcjaDostaw(rec)}, std::pair{&GUslugi, &sekcjaUslug(rec)}}) {
        std::unordered_map<std::string, const Grupa*> wgNip;
        for (const auto& x : g->grupy) wgNip.try_emplace(przytnij(x.Nip), &x);
        int n = 0;
        for (size_t i = 0; i < g->szczegoly.records(); ++i) {
            const auto& r = g->szczegoly[i];
            if (!zapisywany(i, r)) continue;
            auto it = wgNip.find(przytnij(r.Nip));
            const Long znaczniki = it != wgNip.end() ? (it->second->ZmianaDanych & 7) + (r.ZmianaDanych & eNazwaGrupy) : r.ZmianaDanych;
            PodElem& e = pozycja(*s, ++n, r.Nip, r.Nazwa, r.Wartosc, r.KntNumer, znaczniki);
            if (s->sheetColumn) e.SubPozycja = it != wgNip.end() ? Short(it->second->NrZalacznika) : 0;
            e.KNAId = r.KnaNumer;
            e.KNAIdGrupy = r.KnaPierwotny;
        }
    }
    return w;
}

bool Formularz::wierszBiezacy(size_t i) const {
    // A correction holds pairs: the "Było" row of each is the filed state, not the declared one.
    return buf<PodNag>().Korekta == 0 || i % 2 != 0;
}

bool Formularz::zapisywany(size_t i, const QTTRANSVAT27B& r) const {
    // A row without a NIP is not written (the acceptance refuses it, see PozycjeMajaNip).
    return wierszBiezacy(i) && !przytnij(r.Nip).empty();
}

bool Formularz::PozycjeMajaNip(bool akceptacja) const {
    std::vector<std::string> bezNip;
    if (!grupowany()) {
        for (const auto* q : {&QDostawy, &QUslugi})
            for (const auto& r : *q)
                if (host::CLIP(r.Nip).empty() && !r.Wartosc.isZero())
                    bezNip.push_back(summary::opisBezNip({}, r.Nazwa, r.KntNumer, r.Wartosc));
    } else {
        for (const auto* g : {&GDostawy, &GUslugi})
            for (size_t i = 0; i < g->szczegoly.records(); ++i) {
                const auto& r = g->szczegoly[i];
                if (wierszBiezacy(i) && host::CLIP(r.Nip).empty() && !r.Wartosc.isZero())
                    bezNip.push_back(summary::opisBezNip({}, r.Nazwa, r.KntNumer, r.Wartosc));
            }
    }
    return summary::pozycjeMajaNipNabywcy("VAT-27", bezNip, akceptacja);
}

std::pair<int, int> Formularz::liczbaPozycji() const {
    if (!grupowany()) return {int(QDostawy.records()), int(QUslugi.records())};
    auto ile = [&](const SekcjaGrup& g) {
        int n = 0;
        for (size_t i = 0; i < g.szczegoly.records(); ++i) n += zapisywany(i, g.szczegoly[i]) ? 1 : 0;
        return n;
    };
    return {ile(GDostawy), ile(GUslugi)};
}

Krok Formularz::ZapiszFormularz() {
    auto& p = buf<PodNag>();
    if (OkresZmieniony) {
        host::HYKERR(2862, tekst(summary::TekstZmienionegoOkresu));
        return Krok::Odmowa;
    }
    if (summary::odmowaOkresuSprzedPliku(rec, p)) return Krok::Odmowa;
    // A refused correction keeps its header: the user may still change it or leave. (The rows of
    // the previous declaration are not read again here: the save writes the form's own queues,
    // whose "Było" side the computation or the load has already built.)
    if (p.Korekta != 0 && SprawdzPodstaweKorekty() != Krok::Dalej) return Krok::Odmowa;
    // It leaves "Bufor" only with every buyer's NIP, whichever way its status was set.
    if ((p.Status == 1 || p.Status == 2) && StatusPrzyOtwarciu == 0 && !PozycjeMajaNip(true)) return Krok::Odmowa;
    const std::vector<PodElem> rows = elementy();
    const auto [wszystkieDostawy, wszystkieUslugi] = liczbaPozycji();
    const int MaksDostaw = miesci(sekcjaDostaw(rec)), MaksUslug = miesci(sekcjaUslug(rec));
    if (wszystkieDostawy > MaksDostaw || wszystkieUslugi > MaksUslug) {
        host::HYKERR(2862, fmt::format("Informacja VAT-27 mieści najwyżej {} pozycji dostaw i {} pozycji usług; ta ma {} i {}. "
                                       "Deklaracja nie została zapisana.",
                                       MaksDostaw, MaksUslug, wszystkieDostawy, wszystkieUslugi));
        return Krok::Odmowa;
    }
    const Long akcja = Zadanie == 1 ? 1 : 2;
    const Gid g{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp};
    if (host::CALLBACKBEFORESAVE(akcja, g, rec.id.procedureId) == 0) return Krok::Odmowa;

    summary::ZapisDeklaracji z;
    z.transakcja = rec.id.saveTransaction;
    z.wersja = rec.id.ponWersja;
    z.wstawienie = Zadanie == 1;
    z.statusPrzyWczytaniu = StatusPrzyOtwarciu;
    z.sprawdz = [&] { return SprawdzDeklaracjeOkresu() == Krok::Dalej; };
    z.przedNaglowkiem = [&] {
        // The number the window showed was read outside this transaction; a header saved under
        // another period than it is stored takes the period's next number here.
        bool przeniesiona = false;
        std::string bladNumeru;
        if (!summary::numerWOkresieZapisu(rec, p, przeniesiona, bladNumeru)) return false;
        p.Kwartal = rec.period.monthlyStoresQuarter && p.TypPodatku == rec.id.monthlyKind ? Short(host::quarterOfMonth(p.Miesiac))
                                                                                          : p.Miesiac;
        return true;
    };
    z.wiersze = [&](const summary::ZapisDeklaracji::Pisz& pisz) {
        for (const auto& e : rows)
            if (!pisz(e)) return false;
        return true;
    };
    std::string blad;
    if (!summary::zapiszDeklaracje(z, blad)) {
        // The extensions that heard the save begin hear that it failed (0 would say it was done).
        host::CALLBACKAFTERSAVE(akcja, g, rec.id.procedureId, host::SAVEERRORCODE() ? host::SAVEERRORCODE() : 1);
        return Krok::Odmowa;
    }
    host::CALLBACKAFTERSAVE(akcja, g, rec.id.procedureId, 0);
    ++LiczbaZapisow;
    Zmieniony = false;
    NowyNaglowek = 0;  // stored: no longer a header to remove when the window is left
    return Krok::Dalej;
}

void Formularz::HistoriaZapisu(bool zmianaStatusu) {
    const Short kod = Zadanie == 1 ? 11 : 12;
    if (zmianaStatusu) {
        if (HistoriaCzeka == 0) HistoriaCzeka = kod;
        return;
    }
    HistoriaCzeka = 0;
    ZapiszHistorie(kod);
}

void Formularz::ZapiszHistorie(Short kod) { summary::zapiszHistorie(rec, kod); }

void Formularz::ZapiszOczekujacaHistorie() {
    if (HistoriaCzeka == 0) return;
    ZapiszHistorie(std::exchange(HistoriaCzeka, Short(0)));
}

Krok Formularz::WczytajElementy() {
    const auto& p = buf<PodNag>();
    Rok = p.Rok;
    Okres = p.Miesiac;
    QDostawy.free();
    QUslugi.free();
    GDostawy.pozycje.free();
    GUslugi.pozycje.free();
    const bool kor = p.Korekta == 1;
    // Items not stored keep what the form holds.
    summary::WartosciNaglowka naglowek = wartosciNaglowka();
    const summary::PrzyjmijPozycje pozycja = [&](const summary::SectionDef& s, const summary::WierszOdczytu& w) {
        const PodElem& e = w.e;
        const bool usluga = &s == &sekcjaUslug(rec);
        // The NIP as label, the name as value, the change bits as count.
        auto wiersz = [&](auto& x) {
            x.Nip = host::cut(host::CLIP(e.Nazwa), 20);
            x.Nazwa = host::cut(host::CLIP(e.Opis), 299);
            x.Wartosc = e.KwotaL;
            x.KntNumer = e.KntNumer;
            x.ZmianaDanych = Byte(e.KwotaM.toInt64());
        };
        if (!grupowany()) {
            QTTRANSVAT27 x;
            x.Kraj = "PL";
            wiersz(x);
            (usluga ? QUslugi : QDostawy).add(x);
            return;
        }
        QTTRANSVAT27B x;
        wiersz(x);
        x.KnaNumer = e.KNAId;
        x.KnaPierwotny = e.KNAIdGrupy;
        x.CzyscKnt = e.StatusWiersza;
        x.Jest = kor && e.GIDLp % 2 == 0 ? 1 : 0;
        (usluga ? GUslugi : GDostawy).pozycje.add(x);
    };
    // A declaration that cannot be read is not shown (the form ends): its save would drop the
    // stored positions.
    const bool ok = summary::wczytajDeklaracje(rec, naglowek, dane, pozycja);
    przyjmijNaglowek(naglowek);
    if (!ok) return Krok::Koniec;
    if (!grupowany()) {
        if (p.Korekta > 0) {
            if (ZnajdzPoprzedniaDeklaracje() != Krok::Dalej) return Krok::Odmowa;
            PolaczZPoprzednia(QDostawy, QDostawyBylo);
            PolaczZPoprzednia(QUslugi, QUslugiBylo);
            QDostawyBylo.free();
            QUslugiBylo.free();
        }
    } else {
        const bool k = p.Korekta > 0;
        if (k && ZnajdzPoprzedniaDeklaracje() != Krok::Dalej) return Krok::Odmowa;
        PrzygotujSekcje(GDostawy, k, QDostawyByloB);
        PrzygotujSekcje(GUslugi, k, QUslugiByloB);
    }
    dane.formatujDatyUPO();
    Sumuj();
    KorektaList = p.Korekta;
    return Krok::Dalej;
}

}  // namespace vat27
