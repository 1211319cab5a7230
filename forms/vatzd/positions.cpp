// Positions of a VAT-ZD notification: the query of one side with its amounts by rate, the
// default dates, the generation through the bad-debt service and the deletion.
#include <fmt/format.h>

#include "forms/vat7/engine/vatzd_query.h"
#include "forms/vatzd/zawiadomienie.h"
#include "host/db/connection.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/db/schema/declaration_changes.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/exports.h"
#include "host/svc/messages.h"

namespace vatzd {

const host::Layout<WierszZD>& WierszZD::layout() {
    using R = WierszZD;
    using host::fld;
    static const host::Layout<R> l{
        {fld("Lp", &R::Lp), fld("TRPTyp", &R::TRPTyp), fld("TRPNumer", &R::TRPNumer), fld("TRPLp", &R::TRPLp),
         fld("PONNumer", &R::PONNumer), fld("PEDLp", &R::PEDLp), fld("Netto", &R::Netto, 15, 2), fld("Vat", &R::Vat, 15, 2),
         fld("Netto5", &R::Netto5, 15, 2), fld("Vat5", &R::Vat5, 15, 2), fld("Netto7", &R::Netto7, 15, 2),
         fld("Vat7", &R::Vat7, 15, 2), fld("Netto8", &R::Netto8, 15, 2), fld("Vat8", &R::Vat8, 15, 2),
         fld("Netto23", &R::Netto23, 15, 2), fld("Vat23", &R::Vat23, 15, 2), fld("Netto0", &R::Netto0, 15, 2),
         fld("NettoZW", &R::NettoZW, 15, 2), fld("NettoNP", &R::NettoNP, 15, 2), fld("PEVId", &R::PEVId),
         fld("NrFaktury", &R::NrFaktury, 50), fld("Miasto", &R::Miasto, 50), fld("Akronim", &R::Akronim, 30),
         fld("Nip", &R::Nip, 25), fld("DataWyst", &R::DataWyst), fld("Termin", &R::Termin)}};
    return l;
}

int WczytajPozycjeVatZD(Long id, Byte strona, PozycjeZD& q) {
    q.free();
    const int rc = host::db::runSqlParams(
        vat7::pozycjeVatZDListaSql(id, strona),
        {}, [&](const std::vector<host::Value>& r) {
            q.buf = {};
            q.fillBuffer(r);
            q.add();
        });
    if (rc != 0) q.free();
    return rc;
}

// The last day of the notification's period: of its quarter for a quarterly one (its month field
// holds the quarter), not of a month numbered like the quarter.
Long domyslnaDataKorekty(Short rok, Short miesiac, Byte kwartal) {
    return kwartal ? host::lastDayOfQuarter(rok, miesiac) : host::lastDayOfMonth(rok, miesiac);
}

ZapisNaglowka::ZapisNaglowka() : watek_(host::db::OPODNAG().SaveWatch()) {}

bool ZapisNaglowka::zapisz(const PodNag& zd) const {
    auto& bufor = host::db::buf<PodNag>();
    const PodNag przed = bufor;
    bufor = zd;
    const bool ok = host::db::PUT<PodNag>() == 0;
    bufor = przed;
    return ok;
}

void ZapisNaglowka::cofnij() const { host::db::OPODNAG().RestoreWatch(watek_); }

WynikGeneracji GenerujPozycjeVatZD(PodNag& zd, const Generacja& g) {
    WynikGeneracji w;
    if (!g.wierzyciel && !g.dluznik) return w;
    if (zd.Glowna <= 0) {
        host::HYKERR(2862, "Zawiadomienie nie jest dołączone do deklaracji VAT-7 ani VAT-7K: nie wygenerowano pozycji.");
        return w;
    }
    using Usluga = Short(Long&, Byte, Long, std::optional<Gid>, Byte, Short, std::optional<Byte>, std::optional<Byte>,
                         std::optional<Byte>, std::string*);
    auto usluga = host::bind<Usluga>("VAT7_ZD_GENERUJPOZYCJE");
    const ZapisNaglowka naglowek;
    const Long dotad = zapisanaGlowna(zd.GIDNumer);
    host::db::Transaction t("VATZD_2");
    // The service reads the link from the database: the window's header (link and period) goes
    // there first.
    if (!t.begun() || !naglowek.zapisz(zd)) {
        const std::string blad = host::db::POBIERZBLADADO();
        t.rollback();
        naglowek.cofnij();
        host::HYKERR(1012, "PodNag", blad);
        w.blad = 1012;
        return w;
    }
    // Side by side, each side's payments in the order picked: a payment belongs to the sales or the
    // purchase side, so the positions (and their numbers) come out as payment by payment would.
    for (Byte strona : {Byte(0), Byte(1)}) {
        if ((strona == 0 && !g.wierzyciel) || (strona == 1 && !g.dluznik)) continue;
        Long id = zd.GIDNumer;
        auto wywolaj = [&](std::optional<Gid> platnosc) {
            ++w.wywolan;
            // A picked payment writes into the form's open log (mode 1); all payments run the
            // service's own log (mode 0).
            const Short r = usluga(id, strona, g.data, platnosc, platnosc ? 1 : 0, zd.Rok, Byte(0), Byte(0), Byte(0), nullptr);
            if (r == 1) ++w.pominietych;
            else if (r != 0) w.blad = r;
            return r == 0 || r == 1;
        };
        if (!g.wybrane) {
            if (!wywolaj(std::nullopt)) break;
        } else {
            bool dalej = true;
            for (const Gid& p : g.platnosci)
                if (!(dalej = wywolaj(p))) break;
            if (!dalej) break;
        }
    }
    // A failed service call is not ignored: the generation is one transaction, so the positions
    // written before it go with it, and the message says so.
    if (w.blad != 0) {
        t.rollback();
        naglowek.cofnij();
        host::HYKERR(2862, fmt::format("Generowanie pozycji VAT-ZD przerwane: usługa zwróciła błąd {}. Nie zapisano pozycji.", w.blad));
        return w;
    }
    // The declarations the stored link left and reached follow it and the new positions.
    if (!UzgodnijDeklaracjeGlowne(dotad, zd.Glowna)) {
        t.rollback();
        naglowek.cofnij();
        w.blad = 1012;
        return w;
    }
    if (!t.commit()) {
        naglowek.cofnij();
        host::HYKERR(1012, "PodElemDok", host::db::POBIERZBLADADO());
        w.blad = 1012;
    }
    return w;
}

// One transaction: a delete that fails keeps every marked position (120), not the part of them
// deleted before it.
bool UsunPozycjeVatZD(Long id, const std::vector<Short>& lp) {
    if (lp.empty()) return true;
    host::db::Transaction t("VATZD_2");
    bool ok = t.begun();
    for (Short l : lp) {
        if (!ok) break;
        // Rate rows go with their position (the schema's cascade).
        ok = host::db::runSqlParams("DELETE FROM HYK.PodElemDok WHERE PED_PONNumer = ? AND PED_Lp = ?",
                                    {std::int64_t{id}, std::int64_t{l}}) == 0;
    }
    // The declaration the notification is filed with counts its attachments again; a window
    // holding the notification elsewhere must not save the positions back.
    if (ok && host::db::markDeclarationChanged(id) == 0 && UzgodnijDeklaracjeGlowna(zapisanaGlowna(id)) && t.commit())
        return true;
    t.rollback();
    host::HYKERR(120, "PodElemDok");
    return false;
}

}  // namespace vatzd
