#include "engine/vatzd/KorektaUlgiPoZaplacie.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/vatcalc/NiezaplaconeNaDzien.h"
#include "engine/vatcalc/VatZDDokumenty.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/erp/document_api.h"
#include "host/erp/numbers.h"
#include "host/erp/picker.h"
#include "host/erp/settlements.h"
#include "host/rt/date.h"
#include "host/rt/decimal.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"

namespace vatzd {
namespace {

using host::Value;

constexpr Long TrnUlgiWierzyciela = 35;
constexpr Short TypKorektyWierzyciela = 2041;
constexpr Short TypKorektyDluznika = 1529;

std::int64_t i64(long long v) { return std::int64_t(v); }

// A VAT line of the relief by what the document interface keeps apart: the rate, its flag, the
// structure, the kind of purchase and the deduction.
struct Linia {
    Decimal stawka;
    Long flaga = 0, struktura = 0, rodzaj = 0, odliczenia = 0;
    Decimal netto, vat;  // positive: what the relief took back
    auto klucz() const { return std::tie(stawka, flaga, struktura, rodzaj, odliczenia); }
};

struct DokumentUlgi {
    Short gidTyp = 0;
    Long gidNumer = 0;
    Long trnTyp = 0;
    Long zalacznik = 0;
    Short pozycja = 0;
    Long data = 0;
    std::string rejestr, obcy, numer;
    Long kntTyp = 0, kntNumer = 0, adrTyp = 0, adrNumer = 0, expoNorm = 0;
};

std::optional<DokumentUlgi> wczytajUlge(Short gidTyp, Long gidNumer) {
    std::optional<DokumentUlgi> d;
    host::db::runSqlParams(
        "SELECT TRN_GIDTyp, TRN_GIDNumer, TRN_TrNTyp, TRN_VatZDPeDNumer, TRN_VatZDPeDLp, TRN_Data2, TRN_VatRejestr, "
        "TRN_DokumentObcy, TRN_KntTyp, TRN_KntNumer, TRN_KnATyp, TRN_KnANumer, TRN_ExpoNorm, TRN_SpiTyp, TRN_TrNNumer, "
        "TRN_TrNRok, TRN_TrNSeria, TRN_TrNMiesiac FROM HYK.TraNag WHERE TRN_GIDTyp = ? AND TRN_GIDNumer = ? AND "
        "TRN_TrNTyp IN (34, 35) AND TRN_VatZDPeDNumer > 0",
        {i64(gidTyp), i64(gidNumer)}, [&](const std::vector<Value>& w) {
            DokumentUlgi u;
            u.gidTyp = Short(host::valueInt(w[0]));
            u.gidNumer = Long(host::valueInt(w[1]));
            u.trnTyp = Long(host::valueInt(w[2]));
            u.zalacznik = Long(host::valueInt(w[3]));
            u.pozycja = Short(host::valueInt(w[4]));
            u.data = Long(host::valueInt(w[5]));
            u.rejestr = host::CLIP(host::valueText(w[6]));
            u.obcy = host::CLIP(host::valueText(w[7]));
            u.kntTyp = Long(host::valueInt(w[8]));
            u.kntNumer = Long(host::valueInt(w[9]));
            u.adrTyp = Long(host::valueInt(w[10]));
            u.adrNumer = Long(host::valueInt(w[11]));
            u.expoNorm = Long(host::valueInt(w[12]));
            u.numer = numerDokumentu(u.gidTyp, Short(host::valueInt(w[13])), Short(u.trnTyp), Long(host::valueInt(w[14])),
                                     Short(host::valueInt(w[15])), host::valueText(w[16]), Short(host::valueInt(w[17])));
            d = u;
        });
    return d;
}

// The VAT lines of the relief document, or of the documents that already took part of it back,
// summed by line key, as positive amounts of the relief.
std::vector<Linia> linie(const DokumentUlgi& u, bool zwrocone) {
    const bool sprzedaz = u.trnTyp == TrnUlgiWierzyciela;
    const std::string netto = sprzedaz ? "V.TRV_NettoR" : "V.TRV_NettoP", vat = sprzedaz ? "V.TRV_VatR" : "V.TRV_VatP";
    const std::string gdzie =
        zwrocone ? "N.TRN_ZwrTyp = ? AND N.TRN_ZwrNumer = ? AND N.TRN_TrNTyp = ? AND N.TRN_VatZDPeDNumer = 0"
                 : "N.TRN_GIDTyp = ? AND N.TRN_GIDNumer = ? AND N.TRN_TrNTyp = ?";
    std::vector<Linia> out;
    host::db::runSqlParams(
        "SELECT V.TRV_StawkaPod, V.TRV_FlagaVat, V.TRV_Struktura, V.TRV_RodzajZakupu, V.TRV_OdliczeniaVat, sum(" + netto +
            "), sum(" + vat + ") FROM HYK.TraNag N JOIN HYK.TraVat V ON V.TRV_GIDTyp = N.TRN_GIDTyp AND V.TRV_GIDNumer = "
            "N.TRN_GIDNumer WHERE " + gdzie + " GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5",
        {i64(u.gidTyp), i64(u.gidNumer), i64(u.trnTyp)}, [&](const std::vector<Value>& w) {
            Linia l;
            l.stawka = host::valueDecimal(w[0]).value_or(Decimal{});
            l.flaga = Long(host::valueInt(w[1]));
            l.struktura = Long(host::valueInt(w[2]));
            l.rodzaj = Long(host::valueInt(w[3]));
            l.odliczenia = Long(host::valueInt(w[4]));
            const Decimal n = host::valueDecimal(w[5]).value_or(Decimal{}), v = host::valueDecimal(w[6]).value_or(Decimal{});
            // The relief's amounts are negative, what took it back positive.
            l.netto = zwrocone ? n : -n;
            l.vat = zwrocone ? v : -v;
            out.push_back(l);
        });
    return out;
}

// What was paid by `dzien` of the relieved amount of the document's positions (each position's
// relieved gross less what remained unpaid of its payment on that day, never below 0 nor above that
// gross), and the latest day a payment of them was recorded (0: none).
std::pair<Decimal, Long> zaplaconoPoUldze(const DokumentUlgi& u, Long dzien) {
    struct Pozycja {
        Decimal brutto;
        std::int64_t typ = 0, numer = 0, lp = 0, ostatnia = 0;
    };
    std::vector<Pozycja> pozycje;
    const std::string tej = "ROZ_TrpTyp = D.PED_TRPTyp AND ROZ_TrpNumer = D.PED_TRPNumer AND ROZ_TrpLp = D.PED_TRPLp";
    host::db::runSqlParams(
        "SELECT (SELECT sum(V.PEV_Netto + V.PEV_Vat) FROM HYK.PodElemDokVat V WHERE V.PEV_PONNumer = D.PED_PONNumer AND "
        "V.PEV_PEDLp = D.PED_Lp), D.PED_TRPTyp, D.PED_TRPNumer, D.PED_TRPLp, (SELECT max(ROZ_Data) FROM HYK.Rozrachunki "
        "WHERE (" + tej + ") OR (ROZ_DokTyp = D.PED_TRPTyp AND ROZ_DokNumer = D.PED_TRPNumer AND ROZ_DokLp = "
        "D.PED_TRPLp)) FROM HYK.PodElemDok D WHERE D.PED_PONNumer = ? AND D.PED_StronaWD = ? AND (? = 0 OR D.PED_Lp = ?)",
        {i64(u.zalacznik), i64(u.trnTyp == TrnUlgiWierzyciela ? 0 : 1), i64(u.pozycja), i64(u.pozycja)},
        [&](const std::vector<Value>& w) {
            pozycje.push_back({host::valueDecimal(w[0]).value_or(Decimal{}), host::valueInt(w[1]), host::valueInt(w[2]),
                               host::valueInt(w[3]), host::valueInt(w[4])});
        });
    Decimal zaplacono;
    Long ostatnia = 0;
    for (const Pozycja& p : pozycje) {
        if (p.brutto.sign() <= 0) continue;
        const auto stan = NiezaplaconeNaDzien(Short(p.typ), Long(p.numer), Short(p.lp), dzien);
        // A payment line that is gone paid nothing that could be taken back.
        if (!stan) continue;
        const Decimal pozostaje = stan->kwota.sign() < 0 ? -stan->kwota : stan->kwota;
        const Decimal czesc = std::clamp(p.brutto - pozostaje, Decimal{}, p.brutto);
        zaplacono += czesc;
        if (czesc.sign() > 0) ostatnia = std::max(ostatnia, Long(p.ostatnia));
    }
    return {zaplacono, ostatnia};
}

// The relief's lines less what its corrections took back, and the state they give.
struct Odczyt {
    DokumentUlgi dokument;
    std::vector<Linia> pozostale;
    StanUlgi stan;
};
std::optional<Odczyt> odczytaj(Short gidTyp, Long gidNumer, Long dzien) {
    auto u = wczytajUlge(gidTyp, gidNumer);
    if (!u) return std::nullopt;
    Odczyt o{*u, linie(*u, false), {}};
    for (const Linia& l : o.pozostale) o.stan.ulga += l.netto + l.vat;
    for (const Linia& z : linie(*u, true)) {
        o.stan.skorygowano += z.netto + z.vat;
        for (Linia& l : o.pozostale)
            if (l.klucz() == z.klucz()) l.netto -= z.netto, l.vat -= z.vat;
    }
    std::tie(o.stan.zaplacono, o.stan.ostatniaZaplata) = zaplaconoPoUldze(*u, dzien);
    return o;
}

Short odmowa(std::string_view powod) {
    host::HYKERR(2861, "Nie zapisano korekty ulgi na złe długi:", std::string(powod));
    return Short(host::response::Cancelled);
}


// A summary relief names no contractor; where all its positions are one contractor's, the
// correction names that one, as a position's own relief document does.
void kontrahentPozycji(DokumentUlgi& u) {
    if (u.kntNumer != 0) return;
    host::db::runSqlParams("SELECT min(PED_KntNumer), min(PED_KnANumer) FROM HYK.PodElemDok WHERE PED_PONNumer = ? AND "
                           "PED_StronaWD = ? HAVING count(DISTINCT PED_KntNumer) = 1 AND min(PED_KntNumer) > 0",
                           {i64(u.zalacznik), i64(u.trnTyp == TrnUlgiWierzyciela ? 0 : 1)},
                           [&](const std::vector<Value>& w) {
                               u.kntTyp = 32;
                               u.kntNumer = Long(host::valueInt(w[0]));
                               u.adrTyp = 864;
                               u.adrNumer = Long(host::valueInt(w[1]));
                           });
}

// Saves the correction of `kwota` gross dated `data` from the lines that remain: in proportion to
// each, the whole remainder exactly. Empty on success, else the reason.
std::string zapiszKorekte(const Odczyt& o, const Decimal& kwota, Long data, Decimal& netto, Decimal& vat,
                          std::string& numer) {
    const DokumentUlgi& u = o.dokument;
    const Decimal doZwrotu = o.stan.doSkorygowania();
    std::vector<Linia> nowe;
    for (Linia l : o.pozostale) {
        if (l.netto.isZero() && l.vat.isZero()) continue;
        if (kwota != doZwrotu) {
            l.netto = (l.netto * kwota).div(doZwrotu, 2);
            l.vat = (l.vat * kwota).div(doZwrotu, 2);
        }
        if (!l.netto.isZero() || !l.vat.isZero()) nowe.push_back(l);
    }
    const host::GrupaKonfiguracji& k = host::Grupa_konfiguracji();
    host::NagDokumentuAPI h;
    h.TYP = u.trnTyp;
    h.REJESTR = u.rejestr;
    h.KNTTYP = u.kntTyp != 0 ? u.kntTyp : 32;
    h.KNTFIRMA = k.Firma;
    h.KNTNUMER = u.kntNumer;
    h.ADRTYP = u.adrTyp;
    h.ADRNUMER = u.adrNumer;
    h.EXPONORM = u.expoNorm;
    h.DOKUMENTOBCY = u.obcy.empty() ? u.numer : u.obcy;
    h.ZWRTYP = u.gidTyp;
    h.ZWRFIRMA = k.Firma;
    h.ZWRNUMER = u.gidNumer;
    DatyDokumentuUlgi(h, data);
    h.OPIS = host::cut("Korekta ulgi po zapłacie: " + u.numer, 40);
    Long uchwyt = 0;
    Long wynik = host::NOWYDOKUMENT(k.DostepAPI, uchwyt, h);
    bool otwarty = wynik == 0;
    for (std::size_t i = 0; wynik == 0 && i < nowe.size(); ++i) {
        host::VatDokumentuAPI v = LiniaVatUlgi(nowe[i].stawka, nowe[i].flaga, nowe[i].rodzaj, nowe[i].odliczenia,
                                               nowe[i].struktura, nowe[i].netto, nowe[i].vat, data);
        wynik = host::DODAJVAT(uchwyt, v, 1);
    }
    host::GIDDokumentuAPI gid;
    if (wynik == 0) {
        wynik = host::ZAMKNIJDOKUMENT(uchwyt, gid, 1, 1, 0, 0, 0, 0, 0, 2);
        otwarty = wynik != 0;
    }
    if (wynik != 0) {
        if (otwarty) host::ZAMKNIJDOKUMENT(uchwyt, gid, -1);
        return host::HYKAPIKOMUNIKATY(host::FnZamknijDokument, wynik, 0, 2);
    }
    numer = FORMATUJNUMERDOKUMENTU();
    for (const Linia& l : nowe) netto += l.netto, vat += l.vat;
    return {};
}

Short korekta(Short zwrTyp, Long zwrNumer) {
    // What the questions propose; read again inside the save's transaction below.
    std::optional<Odczyt> wstepny;
    try {
        wstepny = odczytaj(zwrTyp, zwrNumer, 0);
    } catch (const host::db::DbError& e) {
        return odmowa(e.what());
    }
    if (!wstepny) return 0;
    const std::string numerUlgi = wstepny->dokument.numer;
    if (wstepny->stan.doSkorygowania().sign() <= 0)
        return odmowa("ulga dokumentu " + numerUlgi + " została już w całości skorygowana po zapłacie.");

    const Long ostatnia = wstepny->stan.ostatniaZaplata;
    const auto dzienTekst =
        host::erp::zapytajOWartosc("Data korekty (dzień zapłaty)", host::FORMAT(ostatnia > 0 ? ostatnia : host::TODAY(), "@D17"));
    if (!dzienTekst) return Short(host::response::Cancelled);
    const auto dzien = host::DEFORMAT(*dzienTekst, "@D17");
    if (!dzien || dzien->sign() <= 0) return odmowa("\"" + *dzienTekst + "\" nie jest datą.");
    const Long data = Long(dzien->toInt64());
    // The base goes back in the period of the payment, which comes after the relief.
    if (data < wstepny->dokument.data)
        return odmowa("data korekty " + host::FORMAT(data, "@D17") + " jest wcześniejsza niż data dokumentu ulgi " +
                      numerUlgi + " (" + host::FORMAT(wstepny->dokument.data, "@D17") + ").");

    // A day after today is asked about, as a payment's is (a slip of the year is the usual cause).
    if (data > host::TODAY() &&
        host::HYKERR(30468, "Data korekty " + host::FORMAT(data, "@D17") + " to data po dzisiejszej (" +
                                host::FORMAT(host::TODAY(), "@D17") + "). Czy zapisać korektę z tą datą?") != host::ButtonYes)
        return Short(host::response::Cancelled);
    // Only what was paid by the day asked may go back into the base on that day.
    std::optional<Odczyt> naDzien;
    try {
        naDzien = odczytaj(zwrTyp, zwrNumer, data);
    } catch (const host::db::DbError& e) {
        return odmowa(e.what());
    }
    if (!naDzien) return odmowa("dokument ulgi " + numerUlgi + " został usunięty.");
    const Decimal doZwrotu = naDzien->stan.doSkorygowania();
    const Decimal zaplacone = naDzien->stan.zaplaconoNieskorygowane();
    const auto kwotaTekst = host::erp::zapytajOWartosc("Kwota brutto korekty (zapłacono po uldze " + zaplacone.toString(2) +
                                                           ", do skorygowania " + doZwrotu.toString(2) + ")",
                                                       zaplacone.toString(2));
    if (!kwotaTekst) return Short(host::response::Cancelled);
    // Read as every amount prompt reads it: a third decimal is refused, never rounded away.
    std::string powod;
    const auto kwota = host::erp::kwotaWpisana(*kwotaTekst, powod);
    if (!kwota) return odmowa(powod);
    if (kwota->sign() <= 0) return odmowa("\"" + *kwotaTekst + "\" nie jest kwotą większą od zera.");
    if (*kwota > doZwrotu)
        return odmowa("kwota " + kwota->toString(2) + " jest większa niż pozostała do skorygowania ulga dokumentu " +
                      numerUlgi + " (" + doZwrotu.toString(2) + ").");
    // More than was paid: a receivable settled otherwise (sold, set off) is the user's to say.
    const bool ponadZaplate = *kwota > zaplacone;
    if (ponadZaplate &&
        host::HYKERR(30468, "Kwota " + kwota->toString(2) + " jest większa niż zapłacono po uldze dokumentu " + numerUlgi +
                                " do dnia " + host::FORMAT(data, "@D17") + " (" + zaplacone.toString(2) + ").",
                     "Korekta ponad zapłatę przysługuje, gdy należność uregulowano w inny sposób (np. zbyto).",
                     "Zapisać korektę?") != host::ButtonYes)
        return Short(host::response::Cancelled);

    // No question is open from here on: the state is read again under the write lock, so a second
    // window that took the relief back meanwhile is seen, and the amount refused by name.
    host::db::Transaction tx("KorektaUlgiPoZaplacie");
    if (!tx.begun())
        return odmowa("nie można rozpocząć zapisu: " + (host::FERROR().empty() ? host::ERROR() : host::FERROR()));
    std::optional<Odczyt> biezacy;
    try {
        biezacy = odczytaj(zwrTyp, zwrNumer, data);
    } catch (const host::db::DbError& e) {
        return odmowa(e.what());
    }
    if (!biezacy) return odmowa("dokument ulgi " + numerUlgi + " został usunięty.");
    kontrahentPozycji(biezacy->dokument);
    const Decimal teraz = biezacy->stan.doSkorygowania();
    if (*kwota > teraz)
        return odmowa("kwota " + kwota->toString(2) + " jest większa niż pozostała do skorygowania ulga dokumentu " +
                      numerUlgi + " (" + teraz.toString(2) + "); ulgę skorygowano w międzyczasie o " +
                      (biezacy->stan.skorygowano - naDzien->stan.skorygowano).toString(2) + ".");
    if (!ponadZaplate && *kwota > biezacy->stan.zaplaconoNieskorygowane())
        return odmowa("kwota " + kwota->toString(2) + " jest większa niż zapłacono po uldze dokumentu " + numerUlgi +
                      " i nie skorygowano (" + biezacy->stan.zaplaconoNieskorygowane().toString(2) +
                      "); ulgę skorygowano w międzyczasie.");
    Decimal netto, vat;
    std::string numer;
    std::string blad;
    try {
        blad = zapiszKorekte(*biezacy, *kwota, data, netto, vat, numer);
    } catch (const host::db::DbError& e) {
        blad = e.what();
    }
    if (!blad.empty()) return odmowa(blad);
    if (!tx.commit()) return odmowa("Błąd bazy danych; dokument nie został zapisany.");
    host::HYKERR(30414, "Zapisano dokument " + numer + " korygujący ulgę " + numerUlgi + " po zapłacie: netto " +
                            netto.toString(2) + ", VAT " + vat.toString(2) + ", okres VAT " +
                            host::FORMAT(host::MONTH(data), "@n02") + "/" + std::to_string(host::YEAR(data)) +
                            ". Dokument jest w rejestrze VAT " + biezacy->dokument.rejestr + " tego okresu (kolumna Korekta: " +
                            numerUlgi + ").");
    return Short(host::response::Completed);
}

}  // namespace

Decimal StanUlgi::doSkorygowania() const {
    const Decimal r = ulga - skorygowano;
    return r.sign() > 0 ? r : Decimal{};
}

Decimal StanUlgi::zaplaconoNieskorygowane() const {
    return std::clamp(zaplacono - skorygowano, Decimal{}, doSkorygowania());
}

std::optional<StanUlgi> stanUlgi(Short gidTyp, Long gidNumer, Long dzien) {
    auto o = odczytaj(gidTyp, gidNumer, dzien);
    if (!o) return std::nullopt;
    return o->stan;
}

}  // namespace vatzd

Short KOREKTAULGIPOZAPLACIE(Short typKorekty, Short zwrTyp, Long zwrNumer) {
    if (typKorekty != vatzd::TypKorektyWierzyciela && typKorekty != vatzd::TypKorektyDluznika) return 0;
    if (zwrNumer == 0) return 0;
    return vatzd::korekta(zwrTyp, zwrNumer);
}

HOST_EXPORT(KOREKTAULGIPOZAPLACIE, "typKorekty", "zwrTyp", "zwrNumer")
