// Call-off stock additions (see additions.h).
#include "forms/vatue/callofstock/additions.h"

#include <string>

#include "forms/summary/callofstock_text.h"
#include "forms/summary/operation_log.h"
#include "forms/vatue/callofstock/contractors.h"
#include "forms/vatue/callofstock/placeholders.h"
#include "forms/vatue/v5.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/erp/marked_rows.h"
#include "host/erp/pickers.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/svc/services.h"

namespace vatue::cos {
namespace {

using host::CLIP;
using host::db::buf;

constexpr const char* NazwaTransakcji = "VAT_UE_4";

const summary::CallOffStockDef& sekcja() { return ue5.callOffStock; }

// A card with its current address.
struct Karta {
    KntKarty k;
    KntAdresy a;
};
// The card by its key, then its current address: two steps, since a list addition opens the
// contractor's log level between them (a failed address read is logged under the contractor).
std::optional<Karta> pobierzKarte(Long numer) {
    Karta w;
    host::db::BufferGuard<KntKarty> karta;
    buf<KntKarty>() = KntKarty{};
    buf<KntKarty>().GIDNumer = numer;
    if (host::db::GET<KntKarty>() != 0) {
        host::HYKERR(1010, "KntKarty dla kontrahenta: " + std::to_string(numer), host::FERROR());
        return std::nullopt;
    }
    w.k = buf<KntKarty>();
    return w;
}
bool pobierzAdres(Karta& w) {
    host::db::BufferGuard<KntAdresy> adres;
    buf<KntAdresy>() = KntAdresy{};
    buf<KntAdresy>().GIDNumer = w.k.KnANumer;
    if (w.k.KnANumer == 0 || host::db::GET<KntAdresy>() != 0) {
        host::HYKERR(1010, "KntAdresy", host::FERROR());
        return false;
    }
    w.a = buf<KntAdresy>();
    return true;
}
std::optional<Karta> pobierz(Long numer) {
    auto w = pobierzKarte(numer);
    if (w && !pobierzAdres(*w)) w.reset();
    return w;
}

// The address's VAT country prefix; a domestic or missing one is no call-off stock contractor.
std::string kod(const Karta& k) { return CLIP(k.a.NipPrefiks); }
bool zagraniczny(const Karta& k) { return !kod(k).empty() && host::UPPER(kod(k)) != "PL"; }
std::string nip(const Karta& k) { return CLIP(k.a.NipE).empty() ? CLIP(k.a.Nip) : CLIP(k.a.NipE); }

std::string tekstGlowny(const Karta& k) {
    summary::CallOffStockText t;
    t.kraj = kod(k);
    t.nip = nip(k);
    t.akronim = CLIP(k.k.Akronim);
    t.knaAkronim = CLIP(k.a.Akronim);
    return t.packMain(sekcja());
}

std::string tekstZastapiony(const Karta& k) {
    summary::CallOffStockText t;
    t.zKraj = kod(k);
    t.zNip = nip(k);
    t.zAkronim = CLIP(k.k.Akronim);
    t.zKntNumer = k.k.GIDNumer;
    t.zKnaIdGrupy = k.a.KnAPierwotny;
    t.zKnaId = k.a.GIDNumer;
    t.zKnaAkronim = CLIP(k.a.Akronim);
    return t.packReplaced(sekcja());
}

}  // namespace

std::optional<Short> NastepnyNumerPozycjiCoS(const PodNag& p) {
    const auto& d = sekcja();
    Long najwyzszy = 0;
    // Read inside the operation's transaction, not past other sessions' locks: a number read
    // without them could be taken by another station's addition before this one commits.
    const int rc = host::db::runSqlParams(
        "SELECT IFNULL(MAX(POE_GIDLp), 0) FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? AND POE_GIDLp >= ? AND "
        "POE_GIDLp <= ?",
        {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}, std::int64_t{d.firstItem}, std::int64_t{d.lastItem}},
        [&](const std::vector<host::Value>& r) { najwyzszy = Long(host::valueInt(r[0])); });
    if (rc != 0) {
        host::HYKERR(2861, host::OTLUMACZ().TlumaczTekst("Podczas odczytu z tabeli PodElem wystąpił błąd."));
        return std::nullopt;
    }
    if (najwyzszy >= d.lastItem) {
        host::HYKERR(2861, host::OTLUMACZ().TlumaczTekst(
                               "Osiągnięto maksymalną liczbę pozycji w seksji. Nie można dodać kolejnej pozycji."));
        return std::nullopt;
    }
    return Short(std::max<Long>(najwyzszy, d.firstItem - 1) + 1);
}

WynikDodawania DodajPozycjeKontrahentow(const PodNag& p, const std::vector<Long>& karty) {
    WynikDodawania w;
    if (karty.empty()) return w;
    summary::LogOperacji log("Dodawanie kontrahentów");
    host::db::Transaction t(NazwaTransakcji);
    // A transaction that cannot start is said (1014), so that a choice that added nothing does
    // not look like one that was done.
    if (!t.begun()) {
        host::HYKERR(1014, NazwaTransakcji, host::db::POBIERZBLADADO());
        w.wycofano = true;
        return w;
    }
    host::db::BufferGuard<PodElem> element;
    bool blad = false;
    for (Long numer : karty) {
        auto k = pobierzKarte(numer);
        if (!k) {
            blad = true;
            break;
        }
        log.log().OtworzPoziom("Dodawanie pozycji dla kontrahenta: " + CLIP(k->k.Akronim));
        if (!pobierzAdres(*k)) {
            log.log().ZamknijPoziom();
            blad = true;
            break;
        }
        if (!zagraniczny(*k)) {
            log.log().Dopisz(host::LogOstrzezenie, "Nieprawidłowy kontrahent.");
            log.log().ZamknijPoziom();
            ++w.pominietych;
            continue;
        }
        const auto lp = NastepnyNumerPozycjiCoS(p);
        if (!lp) {
            log.log().ZamknijPoziom();
            blad = true;
            break;
        }
        auto& e = kluczElementu(p, *lp);
        e.Pozycja = *lp;
        e.SubPozycja = Short(*lp - (sekcja().firstItem - 1));
        e.TypPodatku = p.TypPodatku;
        e.Rok = p.Rok;
        e.Miesiac = p.Miesiac;
        e.Nazwa = tekstGlowny(*k);
        e.KntNumer = k->k.GIDNumer;
        e.KNAId = k->a.GIDNumer;
        e.KNAIdGrupy = k->a.KnAPierwotny;
        if (host::db::ADD<PodElem>() != 0) {
            host::HYKERR(1011, "PodElem", host::db::POBIERZBLADADO());
            log.log().ZamknijPoziom();
            blad = true;
            break;
        }
        ++w.dodanych;
        log.log().ZamknijPoziom();
    }
    if (blad || !t.commit()) {
        t.rollback();
        w.dodanych = 0;
        w.wycofano = true;
    }
    return w;
}

std::vector<Long> WybierzKontrahentow() {
    auto& kolejki = host::erp::Q_KolejkaKolejekZaznaczonych();
    const Long watek = Long(host::THREAD());
    host::db::BufferGuard<KntKarty> karta;
    buf<KntKarty>() = KntKarty{};
    kolejki.usun(watek);
    host::GLOBALREQUEST() = host::request::SelectMany;
    host::bind<host::erp::ListaKontrahentow>(host::erp::ListaKontrahentowNazwa)();
    host::GLOBALREQUEST() = 0;
    const Long odp = host::GLOBALRESPONSE();
    host::GLOBALRESPONSE() = 0;
    std::vector<Long> karty;
    if (odp != host::response::Completed) return karty;
    for (const std::string& id : kolejki.pobierz(watek)) karty.push_back(host::gidFromText(id).Numer);
    kolejki.usun(watek);
    if (karty.empty() && buf<KntKarty>().GIDNumer > 0) karty.push_back(buf<KntKarty>().GIDNumer);
    return karty;
}

Long WybierzKontrahenta(bool zastapiony) {
    host::db::BufferGuard<KntKarty> karta;
    if (zastapiony) buf<KntKarty>() = KntKarty{};
    host::GLOBALREQUEST() = host::request::Select;
    host::bind<host::erp::ListaKontrahentow>(host::erp::ListaKontrahentowNazwa)();
    host::GLOBALREQUEST() = 0;
    const Long odp = host::GLOBALRESPONSE();
    host::GLOBALRESPONSE() = 0;
    return odp == host::response::Completed ? buf<KntKarty>().GIDNumer : 0;
}

bool ZmienKontrahentaPozycji(const PodNag& p, Short lp, Long karta, bool zastapiony) {
    host::db::Transaction t(NazwaTransakcji);
    if (!t.begun()) {
        host::HYKERR(1014, NazwaTransakcji, host::db::POBIERZBLADADO());
        return false;
    }
    const auto odmowa = [&] {
        t.rollback();
        return false;
    };
    const auto k = pobierz(karta);
    if (!k) return odmowa();
    if (!zagraniczny(*k)) {
        t.rollback();
        host::HYKERR(2861, "Nieprawidłowy kontrahent.", "Wybrano kontrahenta bez NIP lub kontrahenta krajowego");
        return false;
    }
    host::db::BufferGuard<PodElem> element;
    auto& e = kluczElementu(p, lp);
    if (host::db::GET<PodElem>() != 0) {
        t.rollback();
        host::HYKERR(1010, "PodElem", host::FERROR());
        return false;
    }
    // The other contractor of the position must come from the same country: its code is taken
    // from the row just read, not from the list's page, so that a row another station changed
    // meanwhile is checked against what it holds now.
    summary::CallOffStockText teraz;
    teraz.unpackMain(e.Nazwa, sekcja());
    teraz.unpackReplaced(e.Opis, sekcja());
    if (!CzyZgodneKraje(kod(*k), zastapiony ? teraz.kraj : teraz.zKraj)) {
        t.rollback();
        host::HYKERR(2861, "Kontrahent główny i zastąpiony są z różnych krajów.");
        return false;
    }
    if (zastapiony) {
        e.Opis = tekstZastapiony(*k);
    } else {
        e.Nazwa = tekstGlowny(*k);
        e.KwotaL = Decimal{};
        e.KntNumer = k->k.GIDNumer;
        e.KNAId = k->a.GIDNumer;
        e.KNAIdGrupy = k->a.KnAPierwotny;
    }
    e.KwotaM = Decimal{};  // no return movement after a contractor change
    if (host::db::PUT<PodElem>() != 0 || !t.commit()) {
        const std::string blad = host::db::POBIERZBLADADO();
        t.rollback();
        host::HYKERR(1012, "PodElem", blad);
        return false;
    }
    return true;
}

}  // namespace vatue::cos
