#include "host/erp/settlements.h"

#include <mutex>
#include <optional>

#include <fmt/format.h>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/transaction.h"
#include "host/erp/numbers.h"
#include "host/erp/picker.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/picture.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"

namespace host::erp {
namespace {

struct SettlementState {
    std::mutex m;
    std::vector<SettlementCall> calls;
};
SettlementState& settlementState() {
    static SettlementState s;
    return s;
}

Long zapiszWywolanieRozliczenia(std::string name, std::vector<Gid> ids, std::vector<std::string> values, Long result) {
    std::lock_guard lock(settlementState().m);
    settlementState().calls.push_back(SettlementCall{std::move(name), std::move(ids), std::move(values), result});
    return result;
}

using Values = std::vector<Value>;
std::int64_t settlementI64(long long v) { return std::int64_t(v); }

// One side of a settlement as it stands in the database.
struct Strona {
    Gid gid;
    bool zapis = false;   // a cash or bank entry, else a payment line
    Short kierunek = 0;   // payment: its side (1 we pay, 2 we are paid); entry: KAZ_RP (1 receipt, 2 payment)
    Decimal pozostaje;
    Short kntTyp = 0;
    Long kntNumer = 0;
    std::string waluta;
};

std::optional<Strona> wczytaj(const Gid& g) {
    Strona s;
    s.gid = g;
    s.zapis = g.Typ == typ::Zapis;
    db::Statement st(s.zapis ? "SELECT KAZ_RP, KAZ_Pozostaje, KAZ_KntTyp, KAZ_KntNumer, KAZ_Waluta FROM HYK.Zapisy WHERE KAZ_GIDNumer = ?"
                             : "SELECT TRP_Typ, TRP_Pozostaje, TRP_KntTyp, TRP_KntNumer, TRP_Waluta FROM HYK.TraPlat WHERE TRP_GIDTyp = ? "
                               "AND TRP_GIDFirma = ? AND TRP_GIDNumer = ? AND TRP_GIDLp = ?");
    if (s.zapis) st.bindAll({settlementI64(g.Numer)});
    else st.bindAll({settlementI64(g.Typ), settlementI64(g.Firma), settlementI64(g.Numer), settlementI64(g.Lp)});
    if (!st.step()) return std::nullopt;
    s.kierunek = Short(valueInt(st.column(0)));
    s.pozostaje = valueDecimal(st.column(1)).value_or(Decimal{}).rescale(2);
    s.kntTyp = Short(valueInt(st.column(2)));
    s.kntNumer = Long(valueInt(st.column(3)));
    // A blank currency is the system currency.
    s.waluta = CLIP(valueText(st.column(4)));
    if (s.waluta.empty()) s.waluta = Grupa_konfiguracji().Waluta;
    return s;
}

// Whether the two sides can settle each other: a payment of ours against money paid out (or a
// payment due to us against money received), or two opposite payments of one counterparty.
bool pasuja(const Strona& p, const Strona& d) {
    if (p.zapis || p.kntTyp != d.kntTyp || p.kntNumer != d.kntNumer || p.waluta != d.waluta) return false;
    if (d.zapis) return (p.kierunek == 1 && d.kierunek == 2) || (p.kierunek == 2 && d.kierunek == 1);
    return p.kierunek + d.kierunek == 3 && !(p.gid == d.gid);
}

void zmienPozostaje(const Strona& s, const Decimal& nowa) {
    if (s.zapis) {
        db::execParams("UPDATE HYK.Zapisy SET KAZ_Pozostaje = ? WHERE KAZ_GIDNumer = ?", {nowa, settlementI64(s.gid.Numer)});
        return;
    }
    // Setting TRP_Kwota to itself lets the schema derive the amounts in the system currency.
    db::execParams("UPDATE HYK.TraPlat SET TRP_Pozostaje = ?, TRP_Rozliczona = ?, TRP_Kwota = TRP_Kwota "
                   "WHERE TRP_GIDTyp = ? AND TRP_GIDFirma = ? AND TRP_GIDNumer = ? AND TRP_GIDLp = ?",
                   {nowa, settlementI64(nowa.isZero() ? 1 : 0), settlementI64(s.gid.Typ), settlementI64(s.gid.Firma), settlementI64(s.gid.Numer), settlementI64(s.gid.Lp)});
}

Long odmowaRozliczenia(Long wynik, std::string_view powod) {
    HYKERR(2861, "Nie można rozliczyć płatności:", powod);
    return wynik;
}

// A write of a settlement service that failed: `co` says what was not saved ("Nie zapisano
// zapłaty:"), `powod` is the database's reason (the error slots' after a level that did not begin
// or commit).
Long bladZapisu(std::string_view co, std::string powod) {
    if (powod.empty()) powod = "błąd bazy danych.";
    HYKERR(2861, co, powod);
    return rozliczenie::BladZapisu;
}

// Checks the two sides and the amount (0: the smaller remaining amount) and writes the settlement,
// dated `data` (0: today). A correction's negative payment line settles against a negative entry
// (a refund) by a negative amount: the two remaining amounts go towards 0 alike. A failed write is
// reported as `co` (a payment's caller reports it as the payment).
Long rozlicz(const Gid& platnosc, const Gid& druga, Decimal& kwota, Long data = 0,
             std::string_view co = "Nie można zapisać rozliczenia:") {
    auto p = wczytaj(platnosc), d = wczytaj(druga);
    if (!p || !d) return odmowaRozliczenia(rozliczenie::BrakObiektu, "nie znaleziono płatności lub zapisu.");
    if (!pasuja(*p, *d)) return odmowaRozliczenia(rozliczenie::NiezgodneStrony, "zapisy nie mogą się wzajemnie rozliczać.");
    const bool ujemne = p->pozostaje.sign() < 0 && d->pozostaje.sign() < 0;
    const Decimal pp = ujemne ? -p->pozostaje : p->pozostaje, dp = ujemne ? -d->pozostaje : d->pozostaje;
    const Decimal maks = pp < dp ? pp : dp;
    if (kwota.isZero()) kwota = ujemne ? -maks : maks;
    kwota = kwota.rescale(2);
    if (maks.sign() <= 0) return odmowaRozliczenia(rozliczenie::ZlaKwota, "nie pozostało nic do rozliczenia.");
    const Decimal wielkosc = ujemne ? -kwota : kwota;
    if (wielkosc.sign() <= 0 || maks < wielkosc)
        return odmowaRozliczenia(rozliczenie::ZlaKwota, ujemne ? "kwota musi być ujemna i nie mniejsza niż -" + maks.toString(2) + "."
                                                               : "kwota musi być dodatnia i nie większa niż " + maks.toString(2) + ".");
    db::Transaction t("Rozliczenie");
    if (!t.begun()) return bladZapisu(co, FERROR());
    try {
        zmienPozostaje(*p, p->pozostaje - kwota);
        zmienPozostaje(*d, d->pozostaje - kwota);
        const Long numer = Long(valueInt(db::scalar("SELECT ifnull(max(ROZ_GIDNumer), 0) + 1 FROM HYK.Rozrachunki")));
        db::execParams("INSERT INTO HYK.Rozrachunki (ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp, ROZ_DokTyp, "
                       "ROZ_DokFirma, ROZ_DokNumer, ROZ_DokLp, ROZ_TrpTyp, ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp, "
                       "ROZ_Kwota, ROZ_KwotaSys, ROZ_Data) VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {settlementI64(TypRozrachunku), settlementI64(platnosc.Firma), settlementI64(numer), settlementI64(druga.Typ), settlementI64(druga.Firma),
                        settlementI64(druga.Numer), settlementI64(druga.Lp), settlementI64(platnosc.Typ), settlementI64(platnosc.Firma), settlementI64(platnosc.Numer),
                        settlementI64(platnosc.Lp), kwota, kwota, settlementI64(data > 0 ? data : TODAY())});
        // The same pair as the VAT register reads settlements (its payments view, the bad-debt
        // filters): the settled size of both items.
        db::execParams("INSERT INTO HYK.Rozliczenia (R2_ID, R2_Dok1Typ, R2_Dok1Firma, R2_Dok1Numer, R2_Dok1Lp, R2_Dok2Typ, "
                       "R2_Dok2Firma, R2_Dok2Numer, R2_Dok2Lp, R2_DataRozliczenia, R2_KwotaSys, R2_RK, R2_RKStrona, "
                       "R2_OpeNumer) VALUES ((SELECT ifnull(max(R2_ID), 0) + 1 FROM HYK.Rozliczenia), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?)",
                       {settlementI64(platnosc.Typ), settlementI64(platnosc.Firma), settlementI64(platnosc.Numer),
                        settlementI64(platnosc.Lp), settlementI64(druga.Typ), settlementI64(druga.Firma), settlementI64(druga.Numer),
                        settlementI64(druga.Lp), settlementI64(data > 0 ? data : TODAY()), wielkosc,
                        settlementI64(Grupa_konfiguracji().OperatorNumer)});
        return t.commit() ? rozliczenie::Wykonane : bladZapisu(co, FERROR());
    } catch (const db::DbError& e) {
        t.rollback();
        return bladZapisu(co, e.what());
    }
}

// Removes a settlement inside the caller's transaction: both sides get its amount back (a side
// that no longer exists has nothing to get back), and its pair in the register's settlements goes
// with it (the latest of the same two items and size). Throws db::DbError.
void usunRozrachunek(const Gid& rozrachunek, const Gid& platnosc, const Gid& druga, const Decimal& kwota) {
    for (const Gid& g : {platnosc, druga})
        if (auto s = wczytaj(g)) zmienPozostaje(*s, s->pozostaje + kwota);
    db::execParams("DELETE FROM HYK.Rozrachunki WHERE ROZ_GIDTyp = ? AND ROZ_GIDFirma = ? AND ROZ_GIDNumer = ? "
                   "AND ROZ_GIDLp = ?",
                   {settlementI64(rozrachunek.Typ), settlementI64(rozrachunek.Firma), settlementI64(rozrachunek.Numer),
                    settlementI64(rozrachunek.Lp)});
    db::execParams("DELETE FROM HYK.Rozliczenia WHERE R2_ID = (SELECT max(R2_ID) FROM HYK.Rozliczenia WHERE "
                   "R2_Dok1Typ = ? AND R2_Dok1Numer = ? AND R2_Dok1Lp = ? AND R2_Dok2Typ = ? AND R2_Dok2Numer = ? "
                   "AND R2_Dok2Lp = ? AND R2_KwotaSys = abs(?))",
                   {settlementI64(platnosc.Typ), settlementI64(platnosc.Numer), settlementI64(platnosc.Lp),
                    settlementI64(druga.Typ), settlementI64(druga.Numer), settlementI64(druga.Lp), kwota});
}

}  // namespace

namespace {
constexpr std::string_view NieZapisanoZaplaty = "Nie zapisano zapłaty:";
constexpr std::string_view NieCofnietoZaplaty = "Nie cofnięto zapłaty:";
}  // namespace

std::optional<Decimal> kwotaWpisana(std::string_view tekst, std::string& powod) {
    std::string t;
    for (char c : tekst)
        if (c != ' ' && c != '\t') t += c == ',' ? '.' : c;
    // Grosze are the last place: a third decimal would be rounded away without a word, where the
    // register file's reader refuses it.
    if (const auto kropka = t.find('.'); kropka != std::string::npos) {
        std::size_t cyfry = 0;
        for (std::size_t i = kropka + 1; i < t.size(); ++i) cyfry += t[i] >= '0' && t[i] <= '9';
        if (cyfry > 2) {
            powod = "kwota \"" + std::string(CLIP(std::string(tekst))) + "\" ma więcej niż dwa miejsca po przecinku.";
            return std::nullopt;
        }
    }
    auto k = DEFORMAT(tekst, "@n-17.2");
    if (!k) powod = "\"" + std::string(tekst) + "\" nie jest kwotą.";
    return k;
}

Long zaplacPlatnosc(const Gid& platnosc, const Decimal& kwota, Long dzien, std::string_view opis) {
    auto p = wczytaj(platnosc);
    if (!p) return odmowaRozliczenia(rozliczenie::BrakObiektu, "nie znaleziono płatności.");
    Decimal k = kwota.rescale(2);
    if (!(k == kwota))
        return odmowaRozliczenia(rozliczenie::ZlaKwota, "kwota " + kwota.toString() + " ma więcej niż dwa miejsca po przecinku.");
    if (p->pozostaje.isZero()) return odmowaRozliczenia(rozliczenie::ZlaKwota, "płatność jest już rozliczona w całości.");
    if (k.isZero() || k.sign() != p->pozostaje.sign())
        return odmowaRozliczenia(rozliczenie::ZlaKwota, "kwota zapłaty musi mieć znak pozostającej kwoty " + p->pozostaje.toString(2) + ".");
    if (dzien <= 0) return odmowaRozliczenia(rozliczenie::ZlaKwota, "brak daty zapłaty.");
    Short forma = 0;
    {
        db::Statement st("SELECT TRP_FormaNr FROM HYK.TraPlat WHERE TRP_GIDTyp = ? AND TRP_GIDFirma = ? AND TRP_GIDNumer = ? AND TRP_GIDLp = ?");
        st.bindAll({settlementI64(platnosc.Typ), settlementI64(platnosc.Firma), settlementI64(platnosc.Numer), settlementI64(platnosc.Lp)});
        if (st.step()) forma = Short(valueInt(st.column(0)));
    }
    // Another program holding the write lock, or a disk that refuses the write: the user is told
    // why, as a refusal is, and nothing is stored.
    db::Transaction t("Zaplata");
    if (!t.begun()) return bladZapisu(NieZapisanoZaplaty, FERROR());
    try {
        // A cash payment goes to the cash register, any other to the company's current account.
        const Short typRejestru = forma == 10 ? 1 : 2;
        std::string rejestr = CLIP(valueText(db::scalar(
            "SELECT KAR_Seria FROM HYK.Rejestry WHERE KAR_Typ = ? AND KAR_RachunekVAT = 0 ORDER BY KAR_GIDNumer LIMIT 1",
            {settlementI64(typRejestru)})));
        if (rejestr.empty()) rejestr = typRejestru == 1 ? "KAS" : "BNK";
        const Short rok = Short(YEAR(dzien));
        const Long numer = Long(valueInt(db::scalar("SELECT ifnull(max(KAZ_GIDNumer), 0) + 1 FROM HYK.Zapisy")));
        const Long wRejestrze = Long(valueInt(db::scalar(
            "SELECT ifnull(max(KAZ_Numer), 0) + 1 FROM HYK.Zapisy WHERE KAZ_Rejestr = ? AND KAZ_Rok = ?", {rejestr, settlementI64(rok)})));
        // A payment due to us is settled by a receipt, one we owe by a payment out.
        const Short rp = p->kierunek == 2 ? 1 : 2;
        db::execParams("INSERT INTO HYK.Zapisy (KAZ_GIDTyp, KAZ_GIDFirma, KAZ_GIDNumer, KAZ_GIDLp, KAZ_Rejestr, KAZ_Numer, KAZ_Rok, "
                       "KAZ_Data, KAZ_RP, KAZ_Kwota, KAZ_Pozostaje, KAZ_Waluta, KAZ_KntTyp, KAZ_KntFirma, KAZ_KntNumer, KAZ_KntLp, "
                       "KAZ_Opis, KAZ_Znacznik) VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0)",
                       {settlementI64(typ::Zapis), settlementI64(platnosc.Firma), settlementI64(numer), rejestr,
                        settlementI64(wRejestrze), settlementI64(rok), settlementI64(dzien), settlementI64(rp), k, k, p->waluta,
                        settlementI64(p->kntTyp), settlementI64(platnosc.Firma), settlementI64(p->kntNumer), std::string(opis)});
        Decimal rozliczona = k;
        const Long wynik = rozlicz(platnosc, Gid{typ::Zapis, platnosc.Firma, numer, 0}, rozliczona, dzien, NieZapisanoZaplaty);
        if (wynik != rozliczenie::Wykonane) {
            t.rollback();
            return wynik;
        }
        return t.commit() ? rozliczenie::Wykonane : bladZapisu(NieZapisanoZaplaty, FERROR());
    } catch (const db::DbError& e) {
        t.rollback();
        return bladZapisu(NieZapisanoZaplaty, e.what());
    }
}

namespace {
// The payments of a line that the payment command (or a register file's import) recorded: a cash
// or bank entry of its own, settled against this line alone for its whole amount. An entry of the
// cash module that settles several items is not one of them and stays. Latest first.
std::vector<ZaplataPlatnosci> zaplatyWlasne(const Gid& platnosc) {
    std::vector<ZaplataPlatnosci> wynik;
    db::Statement st(
        "SELECT KAZ_GIDNumer, KAZ_Data, ROZ_Kwota, KAZ_Kwota, KAZ_Pozostaje, ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, "
        "ROZ_GIDLp, KAZ_Rejestr, KAZ_Numer, KAZ_Rok FROM HYK.Rozrachunki JOIN HYK.Zapisy ON KAZ_GIDNumer = ROZ_DokNumer "
        "WHERE ROZ_DokTyp = ? AND ROZ_TrpTyp = ? AND ROZ_TrpFirma = ? AND ROZ_TrpNumer = ? AND ROZ_TrpLp = ? AND "
        "(SELECT count(*) FROM HYK.Rozrachunki R WHERE (R.ROZ_DokTyp = ? AND R.ROZ_DokNumer = KAZ_GIDNumer) OR "
        "(R.ROZ_TrpTyp = ? AND R.ROZ_TrpNumer = KAZ_GIDNumer)) = 1 ORDER BY KAZ_Data DESC, ROZ_GIDNumer DESC");
    st.bindAll({settlementI64(typ::Zapis), settlementI64(platnosc.Typ), settlementI64(platnosc.Firma),
                settlementI64(platnosc.Numer), settlementI64(platnosc.Lp), settlementI64(typ::Zapis), settlementI64(typ::Zapis)});
    auto k = [&](int i) { return valueDecimal(st.column(i)).value_or(Decimal{}).rescale(2); };
    while (st.step()) {
        if (!(k(2) == k(3)) || !k(4).isZero()) continue;
        ZaplataPlatnosci z;
        z.zapis = Long(valueInt(st.column(0)));
        z.dzien = Long(valueInt(st.column(1)));
        z.kwota = k(2);
        z.rozrachunek = Gid{Short(valueInt(st.column(5))), Long(valueInt(st.column(6))), Long(valueInt(st.column(7))),
                            Short(valueInt(st.column(8)))};
        Zapisy zp;
        zp.GIDNumer = z.zapis;
        zp.Rejestr = valueText(st.column(9));
        zp.Numer = Long(valueInt(st.column(10)));
        zp.Rok = Short(valueInt(st.column(11)));
        z.numer = FORMATUJNUMERZAPISU(zp);
        wynik.push_back(std::move(z));
    }
    return wynik;
}

// A relief's correction after payment (a KZDS or KZDZ naming a relief document of this line) dated
// on or after `dzien`: it may have taken that payment back into the tax base, so the payment cannot
// go while it stands. Its number and date, or nothing.
std::optional<std::pair<std::string, Long>> korektaUlgiPoZaplacie(const Gid& platnosc, Long dzien) {
    db::Statement st(
        "SELECT K.TRN_GIDTyp, K.TRN_GIDNumer, K.TRN_Data2 FROM HYK.PodElemDok D JOIN HYK.TraNag U ON "
        "U.TRN_VatZDPeDNumer = D.PED_PONNumer AND (U.TRN_VatZDPeDLp = 0 OR U.TRN_VatZDPeDLp = D.PED_Lp) AND "
        "U.TRN_TrNTyp IN (34, 35) AND U.TRN_ZwrNumer = 0 JOIN HYK.TraNag K ON K.TRN_ZwrNumer = U.TRN_GIDNumer AND "
        "K.TRN_TrNTyp = U.TRN_TrNTyp WHERE D.PED_TRPTyp = ? AND D.PED_TRPNumer = ? AND D.PED_TRPLp = ? AND "
        "K.TRN_Data2 >= ? ORDER BY K.TRN_Data2 DESC LIMIT 1");
    st.bindAll({settlementI64(platnosc.Typ), settlementI64(platnosc.Numer), settlementI64(platnosc.Lp), settlementI64(dzien)});
    if (!st.step()) return std::nullopt;
    std::string numer;
    Long data = 0;
    PARAMETRYDOKUMENTU(Short(valueInt(st.column(0))), Long(valueInt(st.column(1))), numer, data);
    return std::pair{numer, data};
}
}  // namespace

std::vector<ZaplataPlatnosci> zaplatyPlatnosci(const Gid& platnosc) { return zaplatyWlasne(platnosc); }

Long cofnijZaplate(const Gid& platnosc, const Decimal& kwota, Long dzien) {
    auto odmowa = [](Long wynik, std::string powod) {
        HYKERR(2861, NieCofnietoZaplaty, powod);
        return wynik;
    };
    if (!(kwota.rescale(2) == kwota))
        return odmowa(rozliczenie::ZlaKwota, "kwota " + kwota.toString() + " ma więcej niż dwa miejsca po przecinku.");
    const Decimal k = kwota.rescale(2);
    // What the line has is read inside the write's transaction: another window may have taken the
    // same payment back since the prompts proposed it.
    db::Transaction t("CofniecieZaplaty");
    if (!t.begun()) return bladZapisu(NieCofnietoZaplaty, FERROR());
    try {
        if (!wczytaj(platnosc)) return odmowa(rozliczenie::BrakObiektu, "nie znaleziono płatności.");
        const auto zaplaty = zaplatyWlasne(platnosc);
        const ZaplataPlatnosci* z = nullptr;
        for (const auto& w : zaplaty)
            if (w.dzien == dzien && w.kwota == k) {
                z = &w;
                break;
            }
        if (!z) {
            std::string lista;
            for (const auto& w : zaplaty) lista += (lista.empty() ? "" : ", ") + FORMAT(w.dzien, "@D17") + " " + w.kwota.toString(2);
            return odmowa(rozliczenie::BrakObiektu, "płatność nie ma zapłaty " + k.toString(2) + " z dnia " + FORMAT(dzien, "@D17") +
                                                        (lista.empty() ? " (nie ma zapłat zapisanych w rejestrze)."
                                                                       : " (zapłaty zapisane w rejestrze: " + lista + ")."));
        }
        if (auto korekta = korektaUlgiPoZaplacie(platnosc, dzien))
            return odmowa(rozliczenie::ZlaKwota, "zapłatę z dnia " + FORMAT(dzien, "@D17") + " mogła ująć korekta ulgi na złe długi " +
                                                     korekta->first + " z dnia " + FORMAT(korekta->second, "@D17") +
                                                     "; najpierw usuń tę korektę.");
        const Gid zapis{typ::Zapis, platnosc.Firma, z->zapis, 0};
        usunRozrachunek(z->rozrachunek, platnosc, zapis, z->kwota);
        db::execParams("DELETE FROM HYK.Zapisy WHERE KAZ_GIDNumer = ?", {settlementI64(z->zapis)});
        return t.commit() ? rozliczenie::Wykonane : bladZapisu(NieCofnietoZaplaty, FERROR());
    } catch (const db::DbError& e) {
        t.rollback();
        return bladZapisu(NieCofnietoZaplaty, e.what());
    }
}

std::vector<WidokPlatnosci> widokPlatnosci(const Gid& d) {
    std::vector<WidokPlatnosci> wynik;
    // The settlement's Trp side is this payment line: the other side is then its Dok side.
    const std::string poStroniePlatnosci =
        "ROZ_TrpTyp = TRP_GIDTyp AND ROZ_TrpFirma = TRP_GIDFirma AND ROZ_TrpNumer = TRP_GIDNumer AND ROZ_TrpLp = TRP_GIDLp";
    db::Statement st(
        "SELECT TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_Typ, TRP_Kwota, TRP_Pozostaje, TRP_Termin, "
        "TRP_FormaNazwa, ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp, ROZ_Kwota, CASE WHEN " + poStroniePlatnosci +
        " THEN 1 ELSE 0 END, ROZ_DokTyp, ROZ_DokFirma, ROZ_DokNumer, ROZ_DokLp, ROZ_TrpTyp, "
        "ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp, TRP_KntTyp, TRP_KntFirma, TRP_KntNumer, TRP_KntLp, TRP_NrKonta, "
        "KAZ_GIDNumer, KAZ_Rejestr, KAZ_Numer, KAZ_Rok, KAZ_Data, KAZ_RP "
        "FROM HYK.TraPlat LEFT JOIN HYK.Rozrachunki ON (" + poStroniePlatnosci + ") OR "
        "(ROZ_DokTyp = TRP_GIDTyp AND ROZ_DokFirma = TRP_GIDFirma AND ROZ_DokNumer = TRP_GIDNumer AND ROZ_DokLp = TRP_GIDLp) "
        // A cash entry on the other side comes with its row: a list of many settlements reads no
        // entry on its own.
        "LEFT JOIN HYK.Zapisy ON KAZ_GIDNumer = CASE WHEN " + poStroniePlatnosci + " THEN ROZ_DokNumer ELSE ROZ_TrpNumer END "
        "AND CASE WHEN " + poStroniePlatnosci + " THEN ROZ_DokTyp ELSE ROZ_TrpTyp END = ? "
        "WHERE TRP_GIDTyp = ? AND TRP_GIDFirma = ? AND TRP_GIDNumer = ? "
        "ORDER BY TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, ROZ_GIDNumer");
    st.bindAll({std::int64_t{typ::Zapis}, std::int64_t{d.Typ}, std::int64_t{d.Firma}, std::int64_t{d.Numer}});
    auto s = [&](int i) { return Short(valueInt(st.column(i))); };
    auto l = [&](int i) { return Long(valueInt(st.column(i))); };
    auto k = [&](int i) { return valueDecimal(st.column(i)).value_or(Decimal{}); };
    while (st.step()) {
        WidokPlatnosci w;
        w.platnosc = Gid{s(0), l(1), l(2), s(3)};
        w.typ = s(4);
        w.kwota = k(5);
        w.pozostaje = k(6);
        w.termin = l(7);
        w.forma = CLIP(valueText(st.column(8)));
        w.rozrachunek = Gid{s(9), l(10), l(11), s(12)};
        w.kwotaRozliczenia = k(13);
        w.drugaStrona = l(14) == 1 ? Gid{s(15), l(16), l(17), s(18)} : Gid{s(19), l(20), l(21), s(22)};
        w.kontrahent = Gid{s(23), l(24), l(25), s(26)};
        w.nrKonta = s(27);
        if (st.column(28).index() != 0) {
            Zapisy z;
            z.GIDNumer = l(28);
            z.Rejestr = valueText(st.column(29));
            z.Numer = l(30);
            z.Rok = s(31);
            w.zapis = WidokPlatnosci::ZapisKasowy{FORMATUJNUMERZAPISU(z), l(32), Byte(valueInt(st.column(33)))};
        }
        wynik.push_back(std::move(w));
    }
    return wynik;
}

std::vector<SettlementCall> settlementCalls() {
    std::lock_guard lock(settlementState().m);
    return settlementState().calls;
}

void resetSettlements() {
    std::lock_guard lock(settlementState().m);
    settlementState().calls.clear();
}

}  // namespace host::erp

namespace {

using host::Byte;
using host::Decimal;
using host::Long;
using host::Short;
using host::erp::zapiszWywolanieRozliczenia;
namespace rozliczenie = host::erp::rozliczenie;

Long KASAKONTRAHENTA(Gid kontrahent, Short strona, std::string waluta, Long opcja, std::string kwota,
                     std::string numerDokumentu, Gid platnosc) {
    const Short rp = strona == 1 ? 2 : strona == 2 ? 1 : 0;
    std::vector<Long> numery;
    std::vector<std::string> wiersze;
    host::db::Statement st(
        "SELECT KAZ_GIDNumer, KAZ_Rejestr, KAZ_Numer, KAZ_Rok, KAZ_Data, KAZ_Pozostaje, KAZ_Opis FROM HYK.Zapisy "
        "WHERE KAZ_KntTyp = ? AND KAZ_KntNumer = ? AND KAZ_RP = ? AND KAZ_Pozostaje > 0 AND (? = '' OR KAZ_Waluta = ?) "
        "ORDER BY KAZ_Data, KAZ_GIDNumer");
    const std::string w = host::CLIP(waluta);
    st.bindAll({std::int64_t(kontrahent.Typ), std::int64_t(kontrahent.Numer), std::int64_t(rp), w, w});
    while (st.step()) {
        Zapisy z;
        z.GIDNumer = Long(host::valueInt(st.column(0)));
        z.Rejestr = host::valueText(st.column(1));
        z.Numer = Long(host::valueInt(st.column(2)));
        z.Rok = Short(host::valueInt(st.column(3)));
        numery.push_back(z.GIDNumer);
        wiersze.push_back(fmt::format("{} {} {} {}", FORMATUJNUMERZAPISU(z),
                                      host::formatIsoDate(Long(host::valueInt(st.column(4)))),
                                      host::valueDecimal(st.column(5)).value_or(Decimal{}).toString(2),
                                      host::CLIP(host::valueText(st.column(6)))));
    }
    Long wynik = 0;
    if (auto i = host::erp::wybierzZListy("Zapisy kasowe/bankowe do " + host::CLIP(numerDokumentu), wiersze)) {
        auto& z = host::db::buf<Zapisy>();
        z = Zapisy{};
        z.GIDNumer = numery[*i];
        if (host::db::GET<Zapisy>() == 0) {
            z.Znacznik = 0;
            wynik = 1;
        }
    }
    return zapiszWywolanieRozliczenia("KASAKONTRAHENTA", {kontrahent, platnosc},
                           {std::to_string(strona), w, std::to_string(opcja), kwota, numerDokumentu}, wynik);
}

Long Rozliczaj(Gid platnosc, Gid drugaStrona, std::string opis, Decimal& kwota, Long opcja1, Long opcja2, Long opcja3) {
    const std::string podana = kwota.toString(2);
    Long wynik = host::erp::rozlicz(platnosc, drugaStrona, kwota);
    return zapiszWywolanieRozliczenia("Rozliczaj", {platnosc, drugaStrona},
                           {opis, podana, std::to_string(opcja1), std::to_string(opcja2), std::to_string(opcja3)}, wynik);
}

Long RozliczajCzesciowo(Gid platnosc, Gid drugaStrona, std::string opis, Long opcja) {
    Long wynik = rozliczenie::BrakObiektu;
    std::string odpowiedz;
    auto p = host::erp::wczytaj(platnosc), d = host::erp::wczytaj(drugaStrona);
    if (!p || !d) {
        wynik = host::erp::odmowaRozliczenia(rozliczenie::BrakObiektu, "nie znaleziono płatności lub zapisu.");
    } else {
        const Decimal proponowana = p->pozostaje < d->pozostaje ? p->pozostaje : d->pozostaje;
        auto tekst = host::erp::zapytajOWartosc("Kwota rozliczenia", proponowana.toString(2));
        if (!tekst) {
            wynik = rozliczenie::Anulowane;
        } else {
            odpowiedz = *tekst;
            std::string powod;
            auto kwota = host::erp::kwotaWpisana(*tekst, powod);
            if (!kwota || kwota->isZero())
                wynik = host::erp::odmowaRozliczenia(rozliczenie::ZlaKwota, kwota ? "niepoprawna kwota." : powod);
            else wynik = host::erp::rozlicz(platnosc, drugaStrona, *kwota);
        }
    }
    return zapiszWywolanieRozliczenia("RozliczajCzesciowo", {platnosc, drugaStrona}, {opis, std::to_string(opcja), odpowiedz}, wynik);
}

Long ROZLICZWIELE(Gid platnosc, Gid drugaStrona, std::string opis) {
    Decimal kwota;
    Long wynik = host::erp::rozlicz(platnosc, drugaStrona, kwota);
    return zapiszWywolanieRozliczenia("ROZLICZWIELE", {platnosc, drugaStrona}, {opis, kwota.toString(2)}, wynik);
}

Long KASUJROZLICZENIE(Long opcja1, Long opcja2, std::string opis) {
    const Rozrachunki klucz = host::db::buf<Rozrachunki>();
    const Gid gid{klucz.GIDTyp, klucz.GIDFirma, klucz.GIDNumer, klucz.GIDLp};
    auto koniec = [&](Long wynik) {
        return zapiszWywolanieRozliczenia("KASUJROZLICZENIE", {gid}, {std::to_string(opcja1), std::to_string(opcja2), opis}, wynik);
    };
    auto& r = host::db::buf<Rozrachunki>();
    if (host::db::GET<Rozrachunki>() != 0) {
        r = klucz;
        host::HYKERR(2861, "Nie można usunąć rozliczenia:", "nie znaleziono rozliczenia.");
        return koniec(rozliczenie::BrakObiektu);
    }
    const Gid platnosc{r.TrpTyp, r.TrpFirma, r.TrpNumer, r.TrpLp}, druga{r.DokTyp, r.DokFirma, r.DokNumer, r.DokLp};
    const Decimal kwota = r.Kwota;
    host::db::Transaction t("KasujRozliczenie");
    if (!t.begun()) return koniec(host::erp::bladZapisu("Nie można usunąć rozliczenia:", host::FERROR()));
    try {
        host::erp::usunRozrachunek(gid, platnosc, druga, kwota);
        if (!t.commit()) return koniec(host::erp::bladZapisu("Nie można usunąć rozliczenia:", host::FERROR()));
    } catch (const host::db::DbError& e) {
        t.rollback();
        return koniec(host::erp::bladZapisu("Nie można usunąć rozliczenia:", e.what()));
    }
    return koniec(rozliczenie::Wykonane);
}

void LISTAPLATNOSCIKONTRAHENTA_CALL() {
    const TraPlat wzor = host::db::buf<TraPlat>();
    const Long zadanie = host::GLOBALREQUEST();
    std::vector<Gid> gidy;
    std::vector<std::string> wiersze;
    host::db::Statement st(
        "SELECT TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_Termin, TRP_Pozostaje, TRP_FormaNazwa "
        "FROM HYK.TraPlat WHERE TRP_KntTyp = ? AND TRP_KntNumer = ? AND TRP_Typ = ? AND TRP_Pozostaje > 0 "
        "AND (? = '' OR TRP_Waluta = ?) AND NOT (TRP_GIDTyp = ? AND TRP_GIDFirma = ? AND TRP_GIDNumer = ? AND TRP_GIDLp = ?) "
        "ORDER BY TRP_Termin, TRP_GIDNumer, TRP_GIDLp");
    const std::string w = host::CLIP(wzor.Waluta);
    st.bindAll({std::int64_t(wzor.KntTyp), std::int64_t(wzor.KntNumer), std::int64_t(wzor.Typ), w, w,
                std::int64_t(wzor.GIDTyp), std::int64_t(wzor.GIDFirma), std::int64_t(wzor.GIDNumer),
                std::int64_t(wzor.GIDLp)});
    while (st.step()) {
        Gid g{Short(host::valueInt(st.column(0))), Long(host::valueInt(st.column(1))), Long(host::valueInt(st.column(2))),
              Short(host::valueInt(st.column(3)))};
        std::string numer;
        Long data = 0;
        if (!PARAMETRYDOKUMENTU(g.Typ, g.Numer, numer, data)) numer = host::CLIP(host::valueText(st.column(6)));
        gidy.push_back(g);
        wiersze.push_back(fmt::format("{} {} {}", numer, host::formatIsoDate(Long(host::valueInt(st.column(4)))),
                                      host::valueDecimal(st.column(5)).value_or(Decimal{}).toString(2)));
    }
    Long odpowiedz = host::response::Cancelled;
    std::vector<Gid> ids{Gid{wzor.GIDTyp, wzor.GIDFirma, wzor.GIDNumer, wzor.GIDLp}};
    if (auto i = host::erp::wybierzZListy("Płatności kontrahenta", wiersze)) {
        auto& b = host::db::buf<TraPlat>();
        b = TraPlat{};
        b.GIDTyp = gidy[*i].Typ;
        b.GIDFirma = gidy[*i].Firma;
        b.GIDNumer = gidy[*i].Numer;
        b.GIDLp = gidy[*i].Lp;
        if (host::db::GET<TraPlat>() == 0) {
            odpowiedz = host::response::Completed;
            ids.push_back(gidy[*i]);
        } else {
            b = wzor;
        }
    }
    host::GLOBALRESPONSE() = odpowiedz;
    zapiszWywolanieRozliczenia("LISTAPLATNOSCIKONTRAHENTA_CALL", ids,
                    {std::to_string(zadanie), host::GLOBALTHREADS().objectText}, odpowiedz);
}

}  // namespace

HOST_EXPORT(KASAKONTRAHENTA, "kontrahent", "strona", "waluta", "opcja", "kwota", "numerDokumentu", "platnosc")
HOST_EXPORT(Rozliczaj, "platnosc", "drugaStrona", "opis", "kwota", "opcja1", "opcja2", "opcja3")
HOST_EXPORT(RozliczajCzesciowo, "platnosc", "drugaStrona", "opis", "opcja")
HOST_EXPORT(ROZLICZWIELE, "platnosc", "drugaStrona", "opis")
HOST_EXPORT(KASUJROZLICZENIE, "opcja1", "opcja2", "opis")
HOST_EXPORT(LISTAPLATNOSCIKONTRAHENTA_CALL)
