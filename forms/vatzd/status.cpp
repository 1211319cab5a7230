// Status of a VAT-ZD notification: the list of statuses by posted flag and correction documents,
// the change written at once (with AFW as one unit), and the availability of "Korekta VAT".
#include <fmt/format.h>

#include "engine/vatcalc/afw_queue.h"
#include "forms/okna/akceptacja.h"
#include "forms/vatzd/zawiadomienie.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/erp/marked_rows.h"
#include "host/db/schema/payments.h"
#include "host/rt/threads.h"
#include "host/rt/exports.h"
#include "host/svc/callbacks.h"
#include "host/svc/messages.h"

namespace vatzd {

Liczniki PoliczKorektyVatZD(Long id) {
    Liczniki l;
    for (auto [typ, cel] : {std::pair{35, &l.wierzyciel}, std::pair{34, &l.dluznik}})
        host::db::runSqlParams("select count(*) from hyk.TraNag where TRN_VATZDPeDNumer = ? AND TRN_TRNTyp = ?",
                               {std::int64_t{id}, std::int64_t{typ}},
                               [cel = cel](const std::vector<host::Value>& r) { *cel = Long(host::valueInt(r[0])); });
    return l;
}

ListaStatusow listaStatusow(const PodNag& zd, const Liczniki& l) {
    switch (zd.Status) {
    case 1: {
        // Filed with a declaration that is no longer a draft, it is no draft again either (as the
        // declaration's own VAT-ZD, whose status is not changed outside "Bufor").
        const auto g = zd.Glowna > 0 ? czytajDeklaracje(zd.Glowna) : std::nullopt;
        return zd.Zaksiegowano || (g && g->Status != 0) ? ListaStatusow{"Zaakceptowana", "Zaakceptowana|Zatwierdzona", 1}
                                                         : ListaStatusow{"Zaakceptowana", "Bufor|Zaakceptowana|Zatwierdzona", 2};
    }
    case 2:
        return zd.Zaksiegowano || l.wierzyciel || l.dluznik ? ListaStatusow{"Zatwierdzona", "Zatwierdzona", 1}
                                                            : ListaStatusow{"Zatwierdzona", "Zatwierdzona|Anulowana", 1};
    case 3: return {"Anulowana", "Anulowana", 1};
    default: return {"Bufor", "Bufor|Zaakceptowana|Zatwierdzona", 1};
    }
}

Byte statusTekstu(const std::string& t) {
    return t == "Zaakceptowana" ? 1 : t == "Zatwierdzona" ? 2 : t == "Anulowana" ? 3 : 0;
}

bool ZmienStatusVatZD(PodNag& zd, Byte nowy, Long procedureId) {
    const Byte byl = zd.Status;
    if (nowy == byl) return true;
    if (nowy == 3) {
        const Liczniki l = PoliczKorektyVatZD(zd.GIDNumer);
        if (l.wierzyciel || l.dluznik) {
            // Refused with a word of why: a silent refusal only looked like a lost click.
            host::HYKERR(2862, "Istnieją dokumenty korygujące do zawiadomienia VAT-ZD: nie można go anulować.");
            return false;
        }
    }
    // A notification files its positions: one without any relieves nothing and is no filing.
    if ((nowy == 1 || nowy == 2) && (byl == 0 || byl == 3) &&
        host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.PodElemDok WHERE PED_PONNumer = ?",
                                        {std::int64_t{zd.GIDNumer}})) == 0) {
        host::HYKERR(2861, "Zawiadomienie VAT-ZD nie ma żadnej pozycji: nie zostanie zaakceptowane.",
                     "Pozycje tworzy \"Generuj pozycje\" zawiadomienia dołączonego do deklaracji VAT-7 lub VAT-7K.");
        return false;
    }
    const Gid gid{zd.GIDTyp, zd.GIDFirma, zd.GIDNumer, zd.GIDLp};
    if (host::CALLBACKBEFORESAVE(2, gid, procedureId) == 0) return false;
    const ZapisNaglowka naglowek;
    const Long dotad = zapisanaGlowna(zd.GIDNumer);
    host::db::Transaction t("VATZD_2");
    const bool afw = byl == 0 && (nowy == 1 || nowy == 2);
    Short wynikAfw = 0;
    // The header is saved with its status: the link and period the window holds go with it, so an
    // accepted notification never stays without the link it was accepted with. Written through the
    // record, so that a header another station changed since it was read is refused (1012).
    PodNag zapis = zd;
    zapis.Status = nowy;
    bool ok = t.begun() && NumerujVatZD(zapis) && naglowek.zapisz(zapis);
    bool powiedziano = false;  // the failed step showed its own message
    // The declarations the stored link left and reached follow it.
    if (ok && !UzgodnijDeklaracjeGlowne(dotad, zapis.Glowna)) ok = false, powiedziano = true;
    // Accepted only when the return's file it is filed in would be written, with the rows just saved.
    if (ok && okna::OdmowaAkceptacji(zapis, byl)) ok = false, powiedziano = true;
    if (ok && afw) {
        WartosciDoAfwQueue wartosci;
        Long rezerwa = 0;
        // A quarterly notification's period is a quarter: the AFW generation is told so.
        wynikAfw = host::bind<Vat7GenerujAfwSig>("VAT7_GENERUJAFW")(zd.Rok, Byte(zd.Miesiac), Byte(zd.Kwartal ? 1 : 0), wartosci, rezerwa);
        ok = wynikAfw == 0;
    }
    // A failed AFW generation takes the status back with it: an accepted notification never
    // stands without the AFW documents its acceptance owes.
    if (!ok || !t.commit()) {
        const std::string blad = host::db::POBIERZBLADADO();
        t.rollback();
        naglowek.cofnij();
        if (wynikAfw != 0)
            host::HYKERR(2862, fmt::format("Nie udało się wygenerować dokumentów AFW (błąd {}): status zawiadomienia nie został zmieniony.", wynikAfw));
        else if (!powiedziano)
            host::HYKERR(1012, "PodNag", blad);
        return false;
    }
    zd.Status = nowy;
    zd.Numer = zapis.Numer;
    host::CALLBACKAFTERSAVE(2, gid, procedureId, 0);
    return true;
}

bool moznaGenerowacKorekty(Byte strona, const Liczniki& l) {
    const Long swoj = strona == 0 ? l.wierzyciel : l.dluznik;
    if (swoj == 0) return true;
    const char* kto = l.wierzyciel && l.dluznik ? "wierzyciela i dłużnika." : l.wierzyciel ? "wierzyciela" : "dłużnika.";
    host::HYKERR(2862, std::string("Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla ") + kto);
    return false;
}

bool GenerujKorektyVatZD(Long id, Byte strona, Long data, const std::string& rejestr, Liczniki& l) {
    using Usluga = Short(Long, Short, Long, const std::string&, Byte, Byte);
    constexpr const char* nazwa = "VAT7_ZD_GENERUJDOKHANDLOWE";
    l = PoliczKorektyVatZD(id);
    if (strona > 1 || !moznaGenerowacKorekty(strona, l)) return false;
    if (!host::exportHas<Usluga>(nazwa)) {
        host::HYKERR(8090, "dokumenty korygujące VAT-ZD", nazwa);
        return false;
    }
    // One document per position (the form's kind of correction is always the per-position one).
    const Short wynik = host::bind<Usluga>(nazwa)(id, 0, data, rejestr, Byte(1), strona);
    // The result is read, not passed over: a refused run would otherwise look like one that had
    // nothing to correct.
    if (wynik != 0)
        host::HYKERR(2862, fmt::format("Generowanie dokumentów korygujących VAT-ZD zakończone błędem {}.", wynik));
    // The documents made before a failure stay: the counters say what exists.
    l = PoliczKorektyVatZD(id);
    return wynik == 0;
}

std::vector<Gid> wybranePlatnosci() {
    auto& kolejki = host::erp::Q_KolejkaKolejekZaznaczonych();
    const Long watek = Long(host::THREAD());
    std::vector<Gid> g;
    for (const std::string& id : kolejki.pobierz(watek)) g.push_back(host::gidFromText(std::string_view(id).substr(0, 12)));
    kolejki.usun(watek);
    if (g.empty()) {
        const auto& t = host::db::buf<TraPlat>();
        if (t.GIDNumer > 0) g.push_back(Gid{t.GIDTyp, t.GIDFirma, t.GIDNumer, t.GIDLp});
    }
    return g;
}

}  // namespace vatzd
