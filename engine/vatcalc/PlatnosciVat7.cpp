#include "engine/vatcalc/PlatnosciVat7.h"

#include <fmt/format.h>

#include <initializer_list>
#include <map>

#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/transaction.h"
#include "host/db/view.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/services.h"

using host::db::buf;

namespace vatcalc {

std::string numerPaczkiPrzelewow() {
    const PrzelewyNag& p = buf<PrzelewyNag>();
    std::string s = fmt::format("PP-{}/{:02}/{:02}", p.Numer, int(p.Miesiac), p.Rok % 100);
    const std::string seria = host::CLIP(p.Seria);
    if (!seria.empty()) s += "/" + seria;
    return s;
}

namespace {

using host::LogOstrzezenie;

using host::Procedura;

// A warning goes into the log the thread is writing; when no log runs, into a log of its own
// that is shown at once.
void ostrzezenieWDzienniku(const std::string& tekst) {
    auto& log = host::OGE().SystemLog();
    if (log.running()) {
        log.Dopisz(LogOstrzezenie, tekst);
        return;
    }
    log.Start(0, 0, "Generowanie płatności deklaracji", host::GID2NORM(host::Grupa_konfiguracji().Operator()));
    log.Dopisz(LogOstrzezenie, tekst);
    log.Stop();
    log.Przeglad();
    log.Czysc();
}

// Host completion of a new payment (USTALTRP:SP). The host layer has nothing to add to the
// fields set here.
void ustalTrp() {}

// The bank account of the payment buffer (TrpLogikaClass.UstawNumerRachunkuBankowego): the host
// layer keeps no bank accounts of the company, so no account is set (non-zero).
Long ustawNumerRachunkuBankowego() { return 1; }

// The host's attributes of a new object (_DODAJATRYBUTY): the host layer has no attribute
// definitions, so there is nothing to add; 0 is success.
Long dodajAtrybuty(Long /*kod*/, Short /*typ*/, const host::Gid& /*gid*/, Short /*kod2*/, const std::string&) {
    return 0;
}

Short generuj(const std::string& gidDeklaracji, const std::string& gidUrzedu, Decimal& kwota, Short typ, Long termin,
              Short lp, Byte flagaVat7D) {
    Procedura procedura("GenerujPlatnosciVAT7");
    if (!procedura.dziala()) return 0;
    if (!host::db::checkOpenAll({"TraPlat", "Urzedy"})) return 0;

    // The amount as the DECIMAL(15,2) argument holds it: a fraction of a grosz is no amount.
    const Decimal kwotaPlatnosci = kwota.round(2);
    if (kwotaPlatnosci.isZero() || (typ != 1 && typ != 2)) return 0;
    host::db::Transaction trans("GenerujPlatnosciVAT7");
    if (!trans.begun()) return 0;

    const host::Gid deklaracja = host::gidFromText(gidDeklaracji);
    const host::Gid urzad = host::gidFromText(gidUrzedu);
    host::db::CLEAR<Urzedy>();
    buf<Urzedy>().GIDNumer = urzad.Numer;
    if (host::db::GET<Urzedy>() != 0) {
        trans.rollback();
        host::HYKERR(8321);
        return 0;
    }
    const Urzedy office = buf<Urzedy>();

    host::db::CLEAR<TraPlat>();
    const auto& formy = formyPlatnosci();
    const std::size_t pozycjaFormy =
        formy.find([&](const FormaPlatnosci& f) { return f.FormaNr == office.FormaNr; });
    FormaPlatnosci forma;
    forma.FormaNr = office.FormaNr;
    if (pozycjaFormy != 0) {
        forma = formy[pozycjaFormy - 1];
    } else {
        forma.Nazwa = "Gotówka";  // the form's GID and number stay cleared
    }

    const auto& konfig = host::Grupa_konfiguracji();
    TraPlat& p = buf<TraPlat>();
    p.GIDTyp = deklaracja.Typ;
    p.GIDFirma = deklaracja.Firma;
    p.GIDNumer = deklaracja.Numer;
    p.GIDLp = lp > 0 ? lp : 1;
    p.Kwota = kwotaPlatnosci;
    p.Pozostaje = kwotaPlatnosci;
    p.KntTyp = urzad.Typ;
    p.KntFirma = urzad.Firma;
    p.KntNumer = urzad.Numer;
    p.KntLp = urzad.Lp;
    p.Typ = typ;
    p.FormaNr = forma.FormaNr;
    p.FormaNazwa = host::clipText(forma.Nazwa, 15);
    p.Termin = termin;
    p.Termin2 = termin;
    p.KursNr = 1;
    p.KursL = 1;
    p.KursM = 1;
    p.Waluta = konfig.Waluta;
    if (flagaVat7D == 1) p.Opis = host::OTLUMACZ().TlumaczTekst(OpisPlatnosciVat7D);
    // The amount in the system currency; with the rate 1/1 and the system currency it is the amount.
    if (host::UPPER(host::CLIP(p.Waluta)) != host::UPPER(host::CLIP(konfig.Waluta))) {
        const Decimal jednostki = p.KursL.isZero() ? Decimal(1) : p.KursL;
        p.KwotaSys = (p.Kwota * p.KursM).div(jednostki, 2);
    } else {
        p.KwotaSys = p.Kwota;
    }
    p.PozostajeSys = p.KwotaSys;
    const host::Gid formaGid = host::NUM2GID(752, konfig.Firma, forma.Numer, 0);
    p.FplTyp = formaGid.Typ;
    p.FplFirma = formaGid.Firma;
    p.FplNumer = formaGid.Numer;
    p.FplLp = formaGid.Lp;
    const host::Gid operatorGid = konfig.Operator();
    p.OpeTyp = operatorGid.Typ;
    p.OpeFirma = operatorGid.Firma;
    p.OpeNumer = operatorGid.Numer;
    p.OpeLp = operatorGid.Lp;
    p.Znacznik = 3;

    ustalTrp();
    if (ustawNumerRachunkuBankowego() != 0) buf<TraPlat>().RachunekNr = 0;

    const host::Gid platnosc{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp};
    if (host::db::ADD<TraPlat>() != 0) {
        trans.rollback();
        host::HYKERR(120, "TraPlat", host::GID2NORM(platnosc), "GenerujPlatnosciVAT7 - Add");
        return 0;
    }
    if (dodajAtrybuty(-8209, platnosc.Typ, platnosc, -8209, "") != 0) {
        trans.rollback();
        host::HYKERR(120, "Atrybuty", host::GID2NORM(platnosc), "GenerujPlatnosciVAT7 - Atrybuty");
        return 0;
    }
    if (!trans.commit()) return 0;
    // The cash form taken in place of the office's unknown one is said as a log line (no dialog,
    // the flow goes on as it would without it): otherwise the user learns of it only when the
    // payment is paid the wrong way.
    if (pozycjaFormy == 0)
        ostrzezenieWDzienniku(fmt::format(
            "Urząd skarbowy {} nie ma formy płatności (numer formy: {}) wśród form płatności. Płatność deklaracji "
            "{} otrzymała formę \"Gotówka\".",
            host::CLIP(office.Akronim), int(office.FormaNr), host::GID2NORM(platnosc)));
    return 1;
}

Short kasuj(const std::string& gidDeklaracji) {
    Procedura procedura("KasujPlatnosciVAT7");
    if (!procedura.dziala()) return 0;
    if (!host::db::checkOpenAll({"Przelewy", "PrzelewyElem", "PrzelewyNag", "TraPlat"})) return 0;

    host::db::Transaction trans("KasujPlatnosciVAT7");
    if (!trans.begun()) return 0;

    const host::Gid deklaracja = host::gidFromText(gidDeklaracji);
    host::db::ViewBrowser<TraPlat> widok;
    widok.Init();
    widok.JoinOuter<Przelewy>({{"PPX_TrpTyp", "TRP_GIDTyp"},
                               {"PPX_TrpFirma", "TRP_GIDFirma"},
                               {"PPX_TrpNumer", "TRP_GIDNumer"},
                               {"PPX_TrpLp", "TRP_GIDLp"}});
    host::db::CLEAR<TraPlat>();
    buf<TraPlat>().GIDTyp = deklaracja.Typ;
    buf<TraPlat>().GIDFirma = deklaracja.Firma;
    buf<TraPlat>().GIDNumer = deklaracja.Numer;
    widok.SetRange("TRP_GIDNumer");
    auto odmowa = [&](auto&& komunikat) -> Short {
        widok.Close();
        trans.rollback();
        komunikat();
        return 0;
    };
    if (widok.Open() != 0) return odmowa([] { host::HYKERR(1010, "TraPlat", host::FERROR()); });

    for (;;) {
        const int rc = widok.Next();
        if (rc == host::ErrNoRecords) break;
        if (rc != 0) return odmowa([] { host::HYKERR(1010, "TraPlat", host::FERROR()); });
        const TraPlat& p = buf<TraPlat>();
        if (p.Pozostaje != p.Kwota) return odmowa([] { host::HYKERR(8322); });
        if (p.Status == 2)
            return odmowa([] {
                host::HYKERR(2861, host::OTLUMACZ().TlumaczTekst(
                                       "Operacja anulowana. Płatność deklaracji posiada status 'Wysłana'"));
            });
        if (!buf<Przelewy>().ID.isZero()) {
            // The package header hangs off the transfer's package element.
            host::db::CLEAR<PrzelewyElem>();
            buf<PrzelewyElem>().ID = buf<Przelewy>().PPEId;
            if (host::db::GET<PrzelewyElem>() != 0) host::db::CLEAR<PrzelewyElem>();
            host::db::CLEAR<PrzelewyNag>();
            buf<PrzelewyNag>().ID = buf<PrzelewyElem>().PPNId;
            if (host::db::GET<PrzelewyNag>() != 0) host::db::CLEAR<PrzelewyNag>();
            return odmowa([] {
                host::HYKERR(2861, host::OTLUMACZ().TlumaczZmiennyTekst(
                                       "Operacja anulowana. Płatność deklaracji została powiązana z paczką "
                                       "przelewów %1",
                                       numerPaczkiPrzelewow()));
            });
        }
        if (widok.ViewDelete() == 0) {
            // The caller learns why nothing was deleted: the driver's reason and the line.
            const std::string powod = host::FERROR().empty() ? host::ERROR() : host::FERROR();
            const std::string linia = host::GID2NORM(host::Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp});
            return odmowa([&] { host::HYKERR(1013, "TraPlat", "Płatność " + linia + ": " + powod); });
        }
    }
    widok.Close();
    if (!trans.commit()) {
        host::HYKERR(1013, "TraPlat", "Nie udało się zatwierdzić transakcji KasujPlatnosciVAT7.");
        return 0;
    }
    return 1;
}

}  // namespace
}  // namespace vatcalc

Short GENERUJPLATNOSCIVAT7(std::string gidDeklaracji, std::string gidUrzedu, Decimal& kwota, Short typ, Long termin,
                           Short lp, Byte flagaVat7D) {
    try {
        return vatcalc::generuj(gidDeklaracji, gidUrzedu, kwota, typ, termin, lp, flagaVat7D);
    } catch (const std::exception& e) {
        host::HYKERR(1002, "GenerujPlatnosciVAT7", e.what());
        return 0;
    }
}

Short KASUJPLATNOSCIVAT7(std::string gidDeklaracji) {
    try {
        return vatcalc::kasuj(gidDeklaracji);
    } catch (const std::exception& e) {
        host::HYKERR(1002, "KasujPlatnosciVAT7", e.what());
        return 0;
    }
}

HOST_EXPORT(GENERUJPLATNOSCIVAT7, "gidDeklaracji", "gidUrzedu", "kwota", "typ", "termin", "lp", "flagaVat7D")
HOST_EXPORT(KASUJPLATNOSCIVAT7, "gidDeklaracji")
