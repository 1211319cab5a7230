#include "forms/payroll/DeklDodajPlatnosc.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "forms/payroll/KwotyDeklaracji.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/transaction.h"
#include "host/db/sql.h"
#include "host/erp/numbers.h"
#include "host/erp/payment_logic.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/diagnostics.h"
#include "host/svc/services.h"

using host::db::buf;

namespace payroll {
namespace {

using KlasaW = KlasaWersji;
using O = Odbiorca;

constexpr RegulaPlatnosci Reguly[] = {
    {3, KlasaW::Kazda, 3, O::UrzadSkarbowy, 4, +1},
    {6, KlasaW::Kazda, 3, O::UrzadSkarbowy, 4, +1},
    {120, KlasaW::Dra50, 15, O::ZUS, 5, -1},
    {120, KlasaW::Dra50, 16, O::ZUS, 5, +1},
    {120, KlasaW::DraInna, 15, O::ZUS, 1, -1},
    {120, KlasaW::DraInna, 16, O::ZUS, 1, +1},
    {120, KlasaW::DraInna, 18, O::ZUS, 2, +1},
    {120, KlasaW::DraInna, 21, O::ZUS, 3, +1},
    {120, KlasaW::DraInna, 24, O::ZUS, 4, +1},
    {500, KlasaW::Kazda, 5, O::InstytucjaPPK, 1, +1},
};

constexpr bool pasuje(KlasaWersji k, Short typPodatku, Short wersja) {
    switch (k) {
    case KlasaW::Kazda: return true;
    case KlasaW::Dra50: return draJednoKonto(typPodatku, wersja);
    case KlasaW::DraInna: return !draJednoKonto(typPodatku, wersja);
    }
    return false;
}

Gid odbiorcaGid(Odbiorca o) {
    const auto& g = host::Grupa_konfiguracji();
    switch (o) {
    case O::UrzadSkarbowy: return g.Urzad(g.UrzadSkarbowy);
    case O::ZUS: return g.Urzad(g.UrzadZUS);
    case O::InstytucjaPPK: return g.Urzad(g.InstytucjaPPK);
    }
    return Gid{};
}

// Reads the office into the Urzedy buffer; true when it exists.
bool czytajUrzad(const Gid& gid) {
    host::db::CLEAR<Urzedy>();
    if (gid.Typ == 0) return false;
    buf<Urzedy>().GIDNumer = gid.Numer;
    return host::db::GET<Urzedy>() == 0;
}

// A settled payment that stays.
struct Rozliczona {
    Gid knt;
    Short typ = 0;
    Decimal kwota;
    Short nrKonta = 0;
    Short lp = 0;
};

// An amount to pay: payee, direction, account.
struct Nowa {
    Gid knt;
    Short typ = 0;
    Decimal kwota;
    Short nrKonta = 0;
};

auto klucz(const Nowa& n) { return std::tuple(n.knt.Typ, n.knt.Firma, n.knt.Numer, n.knt.Lp, n.typ, n.nrKonta); }

// The queue of amounts to pay, kept in order of payee, direction and account as entries come in.
class NowePlatnosci {
public:
    Nowa* znajdz(const Gid& knt, Short typ, Short nrKonta) {
        for (auto& n : q_)
            if (n.knt == knt && n.typ == typ && n.nrKonta == nrKonta) return &n;
        return nullptr;
    }
    Nowa& wstaw(const Gid& knt, Short typ, Short nrKonta) {
        if (Nowa* n = znajdz(knt, typ, nrKonta)) return *n;
        Nowa nowa{knt, typ, Decimal{}, nrKonta};
        auto it = std::find_if(q_.begin(), q_.end(), [&](const Nowa& n) { return klucz(nowa) < klucz(n); });
        return *q_.insert(it, nowa);
    }
    void usun(const Nowa* n) { q_.erase(q_.begin() + (n - q_.data())); }
    std::vector<Nowa>& all() { return q_; }

private:
    std::vector<Nowa> q_;
};

class Platnosci {
public:
    explicit Platnosci(const Gid& deklaracja) : dekl_(deklaracja), nag_(buf<PodNag>()) {}

    Short run() {
        host::Procedura procedura("DeklDodajPlatnosc");
        if (!procedura.dziala()) return 0;
        if (!host::db::checkOpenAll({"PodElem", "PodNag", "Rozrachunki", "TraPlat", "Urzedy"})) return 0;
        if (!sprawdzOdbiorce()) return 0;
        host::db::Transaction trans("DeklDodajPlatnosc");
        if (!trans.begun()) {
            host::DV("pr 5");
            return 0;
        }
        if (!usunNierozliczone()) return -1;
        if (!zsumuj()) {
            host::DV("pr 3");
            return 0;
        }
        for (auto& n : nowe_.all()) {
            n.typ = n.kwota.sign() < 0 ? 2 : 1;
            n.kwota = n.kwota.abs();
        }
        rozlicz();
        if (!zapisz()) return 0;
        return trans.commit() ? 1 : 0;
    }

private:
    bool sprawdzOdbiorce() {
        const char* brak = nullptr;
        const char* slad = nullptr;
        switch (nag_.TypPodatku) {
        case 3:
        case 6:
            brak = "Brak urzędu skarbowego lub nieokreślony US w konfiguracji.";
            slad = "pr 9";
            break;
        case 120:
            brak = "Brak urzędu ZUS lub nieokreślony ZUS w konfiguracji.";
            slad = "pr 8";
            break;
        case 500:
            brak = "Brak instytucji do obsługi składek PPK lub nie określono tej instytucji w konfiguracji.";
            slad = "pr 7";
            break;
        default:
            host::DV("pr 6");
            host::HYKERR(1002, "DeklDodajPlatnosc", host::OTLUMACZ().TlumaczTekst("Nieznany typ deklaracji."));
            return false;
        }
        const Odbiorca o = nag_.TypPodatku == 120 ? O::ZUS : nag_.TypPodatku == 500 ? O::InstytucjaPPK
                                                                                    : O::UrzadSkarbowy;
        if (czytajUrzad(odbiorcaGid(o))) {
            urzad_ = buf<Urzedy>();
            return true;
        }
        host::DV(slad);
        host::HYKERR(1002, "DeklDodajPlatnosc", host::OTLUMACZ().TlumaczTekst(brak));
        return false;
    }

    // Step 4: settled payments stay (and are remembered), unsettled ones go. The payments with their
    // settlements are read in one statement in key order; the unsettled ones are then deleted by
    // their keys, and the one deleted last lends its form, bank account and payee to the new lines.
    bool usunNierozliczone() {
        const std::vector<host::Value> klucz{std::int64_t{dekl_.Typ}, std::int64_t{dekl_.Firma},
                                             std::int64_t{dekl_.Numer}};
        std::vector<Short> doUsuniecia;
        const int rc = host::db::runSqlParams(
            "SELECT TRP_GIDLp, EXISTS (SELECT 1 FROM HYK.Rozrachunki WHERE ROZ_TrpTyp = TRP_GIDTyp AND ROZ_TrpFirma = "
            "TRP_GIDFirma AND ROZ_TrpNumer = TRP_GIDNumer AND ROZ_TrpLp = TRP_GIDLp) FROM HYK.TraPlat WHERE TRP_GIDTyp = ? "
            "AND TRP_GIDFirma = ? AND TRP_GIDNumer = ? ORDER BY TRP_GIDLp",
            klucz, [&](const std::vector<host::Value>& r) {
                const Short lp = Short(host::valueInt(r[0]));
                if (host::valueInt(r[1]) == 0) doUsuniecia.push_back(lp);
                else rozliczone_.push_back({Gid{}, 0, Decimal{}, 0, lp});
            });
        if (rc != 0) return false;
        for (auto& r : rozliczone_) {
            if (!czytajPlatnosc(r.lp)) return false;
            const TraPlat& p = buf<TraPlat>();
            r = {Gid{p.KntTyp, p.KntFirma, p.KntNumer, p.KntLp}, p.Typ, p.Kwota, p.NrKonta, p.GIDLp};
        }
        for (Short lp : doUsuniecia) {
            if (!czytajPlatnosc(lp)) return false;
            usunieta_ = buf<TraPlat>();
            if (host::db::DELETE<TraPlat>() != 0) return false;
        }
        return true;
    }

    bool czytajPlatnosc(Short lp) {
        host::db::CLEAR<TraPlat>();
        TraPlat& p = buf<TraPlat>();
        p.GIDTyp = dekl_.Typ, p.GIDFirma = dekl_.Firma, p.GIDNumer = dekl_.Numer, p.GIDLp = lp;
        return host::db::GET<TraPlat>() == 0;
    }

    // Step 5: what the declaration's items owe each payee on each account, read in one statement in
    // key order. A PPK, and a correction of a tax advance, owes only what it adds to the declaration
    // before it: every declaration of its kind and period up to this one is read, and the one just
    // before it subtracted (the corrected amount was paid, or is owed, by that declaration).
    bool zsumuj() {
        const bool ppk = nag_.TypPodatku == 500;
        const bool roznica = platnoscRoznicowa(nag_);
        Decimal poprzednia;
        std::vector<std::pair<const RegulaPlatnosci*, Decimal>> pozycje;
        auto wiersz = [&](const std::vector<host::Value>& r) {
            const Long numer = Long(host::valueInt(r[0]));
            const RegulaPlatnosci* reg = regulaPlatnosci(nag_.TypPodatku, nag_.Wersja, Long(host::valueInt(r[1])));
            const Decimal kwotaL = host::valueDecimal(r[2]).value_or(Decimal{}).round(2);
            const Decimal kwotaM = host::valueDecimal(r[3]).value_or(Decimal{}).round(0);
            if (!reg || kwotaM.isZero()) return;
            Decimal kwota = kwotaWiersza(kwotaL, kwotaM);
            if (roznica) {
                if (numer != nag_.GIDNumer) {
                    poprzednia = kwota;
                    return;
                }
                kwota -= poprzednia;
            }
            pozycje.emplace_back(reg, kwota);
        };
        const int rc =
            roznica ? host::db::runSqlParams("SELECT POE_GIDNumer, POE_Pozycja, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE "
                                             "POE_GIDTyp = ? AND PoE_Rok = ? AND PoE_Miesiac = ? AND POE_TypPodatku = ? AND "
                                             "PoE_GidNumer <= ? ORDER BY POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp",
                                             {std::int64_t{dekl_.Typ}, std::int64_t{nag_.Rok}, std::int64_t{nag_.Miesiac},
                                              std::int64_t{nag_.TypPodatku}, std::int64_t{nag_.GIDNumer}},
                                             wiersz)
                : host::db::runSqlParams("SELECT POE_GIDNumer, POE_Pozycja, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE "
                                         "POE_GIDTyp = ? AND POE_GIDFirma = ? AND POE_GIDNumer = ? ORDER BY POE_GIDLp",
                                         {std::int64_t{dekl_.Typ}, std::int64_t{dekl_.Firma}, std::int64_t{dekl_.Numer}},
                                         wiersz);
        if (rc != 0) return false;
        for (auto& [reg, kwota] : pozycje) {
            const Gid knt = odbiorcaGid(reg->odbiorca);
            if (knt.Typ == 0 || (ppk && !czytajUrzad(knt))) continue;
            nowe_.wstaw(knt, 0, reg->nrKonta).kwota += reg->znak < 0 ? -kwota : kwota;
        }
        return true;
    }

    // Step 7: settled payments stay; the new ones cover the difference.
    void rozlicz() {
        for (const auto& s : rozliczone_) {
            if (Nowa* e = nowe_.znajdz(s.knt, s.typ, s.nrKonta)) {
                if (e->kwota > s.kwota) {
                    e->kwota -= s.kwota;
                    continue;
                }
                const Decimal d = s.kwota - e->kwota;
                nowe_.usun(e);
                if (d.sign() > 0) nowe_.wstaw(s.knt, Short(3 - s.typ), s.nrKonta).kwota += d;
            } else {
                nowe_.wstaw(s.knt, Short(3 - s.typ), s.nrKonta).kwota += s.kwota;
            }
        }
    }

    bool liniaZajeta(Short lp) const {
        return std::any_of(rozliczone_.begin(), rozliczone_.end(), [&](const Rozliczona& r) { return r.lp == lp; }) ||
               std::find(uzyte_.begin(), uzyte_.end(), lp) != uzyte_.end();
    }

    // Step 8.3: the payment form, its name and the company bank account.
    void formaPlatnosci(TraPlat& p, const Gid& knt) {
        Byte forma = 10;
        // The payee is nearly always the office read by the check: not read again.
        if (knt.Typ == 4304 && urzad_ && urzad_->GIDNumer == knt.Numer) forma = urzad_->FormaNr;
        else if (knt.Typ == 4304 && czytajUrzad(knt)) forma = buf<Urzedy>().FormaNr;
        if (usunieta_ && usunieta_->FormaNr != 0) {
            p.FormaNr = usunieta_->FormaNr;
            p.FormaNazwa = usunieta_->FormaNazwa;
            p.BnkTyp = usunieta_->BnkTyp;
            p.BnkFirma = usunieta_->BnkFirma;
            p.BnkNumer = usunieta_->BnkNumer;
            p.BnkLp = usunieta_->BnkLp;
            return;
        }
        p.FormaNr = forma;
        host::erp::FormaPlatnosci f;
        const int rc = host::erp::formaPlatnosci(forma, f);
        Gid bank;
        if (rc == 0) {
            p.FormaNazwa = f.Nazwa;
            bank = f.Numer != 0 ? host::NUM2GID(752, host::Grupa_konfiguracji().Firma, f.Numer) : f.GID;
        } else {
            host::HYKERR(6106, "g_spr_qFormyPL", std::to_string(rc));
            p.FormaNazwa = "Gotówka";
        }
        p.BnkTyp = bank.Typ;
        p.BnkFirma = bank.Firma;
        p.BnkNumer = bank.Numer;
        p.BnkLp = bank.Lp;
    }

    // Step 8: one new payment line per entry.
    bool zapisz() {
        const auto& cfg = host::Grupa_konfiguracji();
        const bool jednoKonto = draJednoKonto(nag_.TypPodatku, nag_.Wersja);
        const Long termin = terminPlatnosci(nag_.TypPodatku, nag_.Rok, nag_.Miesiac);
        Short licznik = 0;
        for (const auto& n : nowe_.all()) {
            do ++licznik;
            while (liniaZajeta(licznik));
            if (n.kwota.isZero()) continue;
            // A DRA of the single account pays on line 5 while no kept or new payment holds it: a
            // settled payment kept on line 5 keeps it, and a second line 5 would not be stored.
            const Short lp = jednoKonto && !liniaZajeta(5) ? Short(5) : licznik;
            uzyte_.push_back(lp);

            host::db::CLEAR<TraPlat>();
            TraPlat& p = buf<TraPlat>();
            p.GIDTyp = dekl_.Typ;
            p.GIDFirma = dekl_.Firma;
            p.GIDNumer = dekl_.Numer;
            p.GIDLp = lp;
            Gid knt = n.knt;
            if (rozliczone_.empty() && usunieta_ && usunieta_->KntTyp != 0)
                knt = Gid{usunieta_->KntTyp, usunieta_->KntFirma, usunieta_->KntNumer, usunieta_->KntLp};
            formaPlatnosci(p, knt);
            p.KntTyp = p.KnDTyp = knt.Typ;
            p.KntFirma = p.KnDFirma = knt.Firma;
            p.KntNumer = p.KnDNumer = knt.Numer;
            p.KntLp = p.KnDLp = knt.Lp;
            p.Typ = n.typ;
            p.Termin = p.Termin2 = termin;
            p.NrKonta = n.nrKonta;
            p.Waluta = cfg.Waluta;
            p.KursNr = cfg.KursDomyslny;
            p.KursL = Decimal{1};
            p.KursM = Decimal{1};
            p.Kwota = p.Pozostaje = p.KwotaSys = p.PozostajeSys = n.kwota;
            const Gid ope = cfg.Operator();
            p.OpeTyp = ope.Typ;
            p.OpeFirma = ope.Firma;
            p.OpeNumer = ope.Numer;
            p.OpeLp = ope.Lp;
            if (host::erp::UstawNumerRachunkuBankowego(jednoKonto ? 1 : 0) != 0) p.RachunekNr = 0;
            const Gid gidPlatnosci{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp};
            if (host::db::ADD<TraPlat>() != 0) {
                host::DV("pr 2");
                host::HYKERR(120, "TraPlat", host::GID2NORM(gidPlatnosci), "DeklDodajPlatnosc - Add");
                return false;
            }
            if (host::erp::DODAJATRYBUTY(-8209, gidPlatnosci.Typ, host::gidToText(gidPlatnosci), -8209, "") != 0) {
                host::DV("pr 1");
                host::HYKERR(120, "Atrybuty", host::GID2NORM(gidPlatnosci), "DeklDodajPlatnosc - Atrybuty");
                return false;
            }
        }
        return true;
    }

    Gid dekl_;
    const PodNag& nag_;
    std::vector<Rozliczona> rozliczone_;
    NowePlatnosci nowe_;
    std::optional<TraPlat> usunieta_;
    std::optional<Urzedy> urzad_;  // the payee office of the declaration's kind
    std::vector<Short> uzyte_;
};

}  // namespace

std::span<const RegulaPlatnosci> regulyPlatnosci() { return Reguly; }

const RegulaPlatnosci* regulaPlatnosci(Short typPodatku, Short wersja, Long pozycja) {
    for (const auto& r : Reguly)
        if (r.typPodatku == typPodatku && r.pozycja == pozycja && pasuje(r.klasa, typPodatku, wersja)) return &r;
    return nullptr;
}

bool platnoscRoznicowa(const PodNag& n) {
    return host::erp::zobowiazanieRoznicowe(n.GIDTyp, n.TypPodatku, n.Korekta);
}

Short przeliczNastepna(const PodNag& zmieniona, PodNag& nastepna) {
    const PodNag okres = zmieniona;  // it may be the buffer itself, which the read below takes
    Long firma = 0, numer = 0;
    {
        host::db::Statement st("SELECT PON_GIDFirma, PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = ? AND "
                               "PON_TypPodatku = ? AND PON_Rok = ? AND PON_Miesiac = ? AND PON_GIDNumer > ? ORDER BY "
                               "PON_GIDNumer LIMIT 1");
        st.bindAll({std::int64_t{okres.GIDTyp}, std::int64_t{okres.TypPodatku}, std::int64_t{okres.Rok},
                    std::int64_t{okres.Miesiac}, std::int64_t{okres.GIDNumer}});
        if (!st.step()) return 1;
        firma = Long(host::valueInt(st.column(0)));
        numer = Long(host::valueInt(st.column(1)));
    }
    // The caller's declaration is in the buffer: it is put back whatever happens.
    host::db::BufferGuard<PodNag> keep;
    host::db::CLEAR<PodNag>();
    PodNag& n = buf<PodNag>();
    n.GIDTyp = okres.GIDTyp;
    n.GIDFirma = firma;
    n.GIDNumer = numer;
    if (host::db::GET<PodNag>() != 0) {
        host::HYKERR(120, "PodNag", host::GID2NORM(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0}), host::ERROR());
        return 0;
    }
    nastepna = n;
    if (!platnoscRoznicowa(n)) return 1;
    return host::bind<DeklDodajPlatnoscSig>("DeklDodajPlatnosc")(
        host::gidToText(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0}));
}

Long terminPlatnosci(Short typPodatku, Short rok, Short miesiac) {
    int dzien = 0;
    switch (typPodatku) {
    case 3: dzien = 20; break;
    case 6: dzien = 7; break;
    case 120:
    case 500: dzien = 15; break;
    default: return host::TODAY();
    }
    int r = rok, m = miesiac + 1;
    if (m > 12) {
        m = 1;
        ++r;
    }
    return host::dayNumber(r, m, dzien);
}

}  // namespace payroll

Short DeklDodajPlatnosc(std::string gidDeklaracji) {
    // Nothing half-written leaves: the declaration's own PodNag buffer is what the caller relies on.
    host::db::BufferGuard<PodElem> keepElem;
    host::db::BufferGuard<TraPlat> keepPlat;
    host::db::BufferGuard<Urzedy> keepUrz;
    return payroll::Platnosci(host::gidFromText(gidDeklaracji)).run();
}
HOST_EXPORT(DeklDodajPlatnosc, "gidDeklaracji")
