// Settling the payment lines of a payroll declaration through the host's settlement services.
#include "forms/payroll/RozliczeniaDeklaracji.h"

#include <fmt/format.h>

#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/db/record.h"
#include "host/db/schema/ledger.h"
#include "host/db/schema/payments.h"
#include "host/db/schema/vatregister.h"
#include "host/erp/numbers.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"

namespace payroll {

using host::db::buf;

namespace {

// The host's settlement services and the payment editor, by name.
using namespace host::erp::sygnatury;
using EdycjaPlatnosciSig = void(Short, Byte, std::string);

Gid gidNaglowka(const PodNag& n) { return Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0}; }

// The payment line of a GID read into the TraPlat buffer; 0 when found.
int czytajPlatnosc(const Gid& g) {
    host::db::CLEAR<TraPlat>();
    auto& t = buf<TraPlat>();
    t.GIDTyp = g.Typ, t.GIDFirma = g.Firma, t.GIDNumer = g.Numer, t.GIDLp = g.Lp;
    return host::db::GET<TraPlat>();
}

}  // namespace

PamiecNaglowka::PamiecNaglowka() : kopia_(buf<PodNag>()) {}

bool PamiecNaglowka::Reget() const {
    host::db::CLEAR<PodNag>();
    auto& n = buf<PodNag>();
    n.GIDTyp = kopia_.GIDTyp, n.GIDFirma = kopia_.GIDFirma, n.GIDNumer = kopia_.GIDNumer;
    const bool jest = host::db::GET<PodNag>() == 0;
    buf<PodNag>() = kopia_;
    if (!jest) host::HYKERR(120, "PodNag", host::GID2NORM(gidNaglowka(kopia_)), "DeklEdycja-Reget");
    return jest;
}

bool RozliczeniaDeklaracji::przygotuj(Gid& platnosc, const char* miejsce) {
    // A collapsed payment row (negative level) is a payment row too. A view or a window with
    // saving locked settles nothing: a settlement changes the database behind a declaration the
    // user may not save.
    const auto* r = lista.biezacy();
    if (lista.kolejka.records() == 0 || !r || poziomWiersza(*r) != 1 || e_.blokadaZapisu()) return false;
    const std::string id = r->IDENTYFIKATOR;
    if (!e_.zapiszNiejawnie()) return false;
    // What follows touches the database behind the declaration: closing asks for a save again.
    e_.zmienionoWBazie();
    platnosc = host::gidFromText(id);
    // The self-assignment makes the database recompute the line's derived columns (TRP_KwotaSys).
    if (host::db::runSqlParams("update hyk.traplat set trp_kwota=trp_kwota where trp_gidtyp=? and trp_gidnumer=? and "
                               "trp_gidlp=?",
                               {std::int64_t{platnosc.Typ}, std::int64_t{platnosc.Numer}, std::int64_t{platnosc.Lp}}) != 0) {
        host::HYKERR(120, "TraPlat", host::GID2NORM(platnosc), "DeklEdycja - DodajRoz - aktualizuj KwotaSys");
        return false;
    }
    if (czytajPlatnosc(platnosc) != 0) {
        host::HYKERR(120, "TraPlat", host::GID2NORM(platnosc), miejsce);
        return false;
    }
    return true;
}

void RozliczeniaDeklaracji::poRozliczeniu(Long wynik) {
    if (wynik == 0) {
        lista.KolejkaZaladuj();
        e_.zmienionoWBazie();
    }
}

void RozliczeniaDeklaracji::DodajRoz() {
    const auto* wiersz = lista.biezacy();
    const std::string sforma = wiersz ? wiersz->SFORMA : std::string();
    const PamiecNaglowka pamiec;
    Gid platnosc;
    if (!przygotuj(platnosc, "DeklEdycja - DodajRoz")) {
        e_.rozliczenieCzesciowe = 0;
        return;
    }
    const TraPlat t = buf<TraPlat>();
    const Long wybrany = host::bind<KasaKontrahentaSig>("KASAKONTRAHENTA")(
        Gid{t.KntTyp, t.KntFirma, t.KntNumer, t.KntLp}, t.Typ, t.Waluta, 0, t.Pozostaje.toString(2), sforma, platnosc);
    if (wybrany != 0) {
        const auto& z = buf<Zapisy>();
        const Gid zapis{z.GIDTyp ? z.GIDTyp : host::erp::typ::Zapis, z.GIDFirma, z.GIDNumer, z.GIDLp};
        Long wynik = 0;
        if (e_.rozliczenieCzesciowe) {
            wynik = host::bind<RozliczajCzesciowoSig>("RozliczajCzesciowo")(platnosc, zapis, "", 1);
        } else {
            Decimal kwota;
            wynik = host::bind<RozliczajSig>("Rozliczaj")(platnosc, zapis, "", kwota, 0, 0, 0);
        }
        (void)pamiec.Reget();
        poRozliczeniu(wynik);
    }
    (void)pamiec.Reget();
    e_.rozliczenieCzesciowe = 0;
}

void RozliczeniaDeklaracji::DodajKomp() {
    const auto* wiersz = lista.biezacy();
    const std::string sforma = wiersz ? wiersz->SFORMA : std::string();
    const PamiecNaglowka pamiec;
    Gid platnosc;
    if (!przygotuj(platnosc, "DeklEdycja - DodajKomp")) {
        e_.rozliczenieCzesciowe = 0;
        return;
    }
    // The payee's lines of the other direction: liabilities look for receivables and back.
    auto& t = buf<TraPlat>();
    const std::string waluta = host::CLIP(t.Waluta), pozostaje = t.Pozostaje.toString(2);
    t.Typ = Short(3 - t.Typ);
    t.Rozliczona = 0;
    host::GLOBALREQUEST() = e_.rozliczenieCzesciowe ? host::request::Select : host::request::SelectMany;
    host::GLOBALTHREADS().objectText = host::cut(
        fmt::format("{:<3}{:<30} {:>19}", host::cut(waluta, 3), host::cut(sforma, 30), host::cut(pozostaje, 19)), 260);
    host::bind<void()>("LISTAPLATNOSCIKONTRAHENTA_CALL")();
    host::GLOBALREQUEST() = 0;
    if (host::GLOBALRESPONSE() == host::response::Completed) {
        const TraPlat& w = buf<TraPlat>();
        const Gid wybrana{w.GIDTyp, w.GIDFirma, w.GIDNumer, w.GIDLp};
        const Long wynik = e_.rozliczenieCzesciowe
                               ? host::bind<RozliczajCzesciowoSig>("RozliczajCzesciowo")(wybrana, platnosc, "", 1)
                               : host::bind<RozliczWieleSig>("ROZLICZWIELE")(platnosc, wybrana, "");
        (void)pamiec.Reget();
        poRozliczeniu(wynik);
    }
    (void)pamiec.Reget();
    e_.rozliczenieCzesciowe = 0;
}

void RozliczeniaDeklaracji::KasujRozliczenie() {
    const auto* r = lista.biezacy();
    // Not in a view or with saving locked, as for adding a settlement.
    if (lista.kolejka.records() == 0 || !r || poziomWiersza(*r) != 2 || e_.blokadaZapisu()) return;
    const PamiecNaglowka pamiec;
    const Gid g = host::gidFromText(r->ROZGID);
    host::db::CLEAR<Rozrachunki>();
    auto& roz = buf<Rozrachunki>();
    roz.GIDTyp = g.Typ, roz.GIDFirma = g.Firma, roz.GIDNumer = g.Numer, roz.GIDLp = g.Lp;
    if (host::HYKERR(932) == host::ButtonOk &&
        host::bind<KasujRozliczenieSig>("KASUJROZLICZENIE")(0, 0, "") == 0) {
        lista.KolejkaZaladuj();
        e_.zmienionoWBazie();
    }
    (void)pamiec.Reget();
}

void RozliczeniaDeklaracji::LupaRoz() {
    const auto* r = lista.biezacy();
    if (lista.kolejka.records() == 0 || !r) return;
    const Gid g = host::gidFromText(r->IDENTYFIKATOR);
    auto& t = buf<TraPlat>();
    t.GIDTyp = g.Typ, t.GIDFirma = g.Firma, t.GIDNumer = g.Numer, t.GIDLp = g.Lp;
    if (g.Typ == host::erp::typ::Zapis) {
        host::db::CLEAR<Zapisy>();
        buf<Zapisy>().GIDNumer = g.Numer;
        if (host::db::GET<Zapisy>() != 0) {
            host::HYKERR(120, "TraPlat", host::GID2NORM(g), "DeklEdycja - LupaRoz");
        } else if (buf<Zapisy>().Znacznik == 1 && (host::Grupa_konfiguracji().SlowoPraw & 256) == 0) {
            host::HYKERR(30419);
        } else {
            host::GLOBALREQUEST() = host::request::View;
            host::bind<void()>("KAZEDYCJA_CALL")();
            host::GLOBALREQUEST() = 0;
        }
        return;
    }
    if (czytajPlatnosc(g) != 0) {
        host::HYKERR(120, "TraPlat", host::GID2NORM(g), "DeklEdycja - LupaRoz");
        return;
    }
    auto trp = host::bind<EdycjaPlatnosciSig>("TRPEDYCJA");
    // Posted, viewed or locked: the line is only looked at.
    if (buf<PodNag>().Zaksiegowano != 0 || e_.blokadaZapisu()) {
        host::GLOBALREQUEST() = host::request::View;
        trp(0, 1, "");
    } else {
        auto& n = buf<TraNag>();
        n.Data2 = n.Data3 = host::TSDATE(buf<PodNag>().TStamp);
        host::GLOBALREQUEST() = host::request::Change;
        trp(0, 0, "");
        if (host::GLOBALRESPONSE() == host::response::Completed) lista.KolejkaZaladuj();
    }
    host::GLOBALREQUEST() = 0;
}

}  // namespace payroll
