#include "host/erp/relief_reversal.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/erp/document_api.h"
#include "host/erp/numbers.h"
#include "host/erp/picker.h"
#include "host/rt/date.h"
#include "host/rt/decimal.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/message_box.h"
#include "host/svc/messages.h"

namespace host::erp {
namespace {

constexpr Long TrnUlgiWierzyciela = 35;
constexpr Long TrnUlgiDluznika = 34;
constexpr Short TypKorektyWierzyciela = 2041;
constexpr Short TypKorektyDluznika = 1529;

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

std::optional<DokumentUlgi> wczytajUlge(const TraNag& r) {
    std::optional<DokumentUlgi> d;
    db::runSqlParams(
        "SELECT TRN_GIDTyp, TRN_GIDNumer, TRN_TrNTyp, TRN_VatZDPeDNumer, TRN_VatZDPeDLp, TRN_Data2, TRN_VatRejestr, "
        "TRN_DokumentObcy, TRN_KntTyp, TRN_KntNumer, TRN_KnATyp, TRN_KnANumer, TRN_ExpoNorm, TRN_SpiTyp, TRN_TrNNumer, "
        "TRN_TrNRok, TRN_TrNSeria, TRN_TrNMiesiac FROM HYK.TraNag WHERE TRN_GIDTyp = ? AND TRN_GIDNumer = ? AND "
        "TRN_TrNTyp IN (34, 35) AND TRN_VatZDPeDNumer > 0",
        {i64(r.ZwrTyp), i64(r.ZwrNumer)}, [&](const std::vector<Value>& w) {
            DokumentUlgi u;
            u.gidTyp = Short(valueInt(w[0]));
            u.gidNumer = Long(valueInt(w[1]));
            u.trnTyp = Long(valueInt(w[2]));
            u.zalacznik = Long(valueInt(w[3]));
            u.pozycja = Short(valueInt(w[4]));
            u.data = Long(valueInt(w[5]));
            u.rejestr = CLIP(valueText(w[6]));
            u.obcy = CLIP(valueText(w[7]));
            u.kntTyp = Long(valueInt(w[8]));
            u.kntNumer = Long(valueInt(w[9]));
            u.adrTyp = Long(valueInt(w[10]));
            u.adrNumer = Long(valueInt(w[11]));
            u.expoNorm = Long(valueInt(w[12]));
            u.numer = numerDokumentu(u.gidTyp, Short(valueInt(w[13])), Short(u.trnTyp), Long(valueInt(w[14])),
                                     Short(valueInt(w[15])), valueText(w[16]), Short(valueInt(w[17])));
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
    db::runSqlParams("SELECT V.TRV_StawkaPod, V.TRV_FlagaVat, V.TRV_Struktura, V.TRV_RodzajZakupu, V.TRV_OdliczeniaVat, "
                     "sum(" + netto + "), sum(" + vat + ") FROM HYK.TraNag N JOIN HYK.TraVat V ON V.TRV_GIDTyp = "
                     "N.TRN_GIDTyp AND V.TRV_GIDNumer = N.TRN_GIDNumer WHERE " + gdzie +
                         " GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5",
                     {i64(u.gidTyp), i64(u.gidNumer), i64(u.trnTyp)}, [&](const std::vector<Value>& w) {
                         Linia l;
                         l.stawka = valueDecimal(w[0]).value_or(Decimal{});
                         l.flaga = Long(valueInt(w[1]));
                         l.struktura = Long(valueInt(w[2]));
                         l.rodzaj = Long(valueInt(w[3]));
                         l.odliczenia = Long(valueInt(w[4]));
                         const Decimal n = valueDecimal(w[5]).value_or(Decimal{}), v = valueDecimal(w[6]).value_or(Decimal{});
                         // The relief's amounts are negative, what took it back positive.
                         l.netto = zwrocone ? n : -n;
                         l.vat = zwrocone ? v : -v;
                         out.push_back(l);
                     });
    return out;
}

// What was paid of the relieved amount of the document's positions (each position's relieved
// gross less what remains unpaid of its payment, never below 0 nor above that gross), and the
// latest day a payment of them was recorded (0: none).
std::pair<Decimal, Long> zaplaconoPoUldze(const DokumentUlgi& u) {
    Decimal zaplacono;
    Long dzien = 0;
    const std::string tej = "ROZ_TrpTyp = P.TRP_GIDTyp AND ROZ_TrpNumer = P.TRP_GIDNumer AND ROZ_TrpLp = P.TRP_GIDLp";
    db::runSqlParams(
        "SELECT (SELECT sum(V.PEV_Netto + V.PEV_Vat) FROM HYK.PodElemDokVat V WHERE V.PEV_PONNumer = D.PED_PONNumer AND "
        "V.PEV_PEDLp = D.PED_Lp), P.TRP_Pozostaje, (SELECT max(ROZ_Data) FROM HYK.Rozrachunki WHERE (" + tej +
            ") OR (ROZ_DokTyp = P.TRP_GIDTyp AND ROZ_DokNumer = P.TRP_GIDNumer AND ROZ_DokLp = P.TRP_GIDLp)) "
            "FROM HYK.PodElemDok D LEFT JOIN HYK.TraPlat P ON P.TRP_GIDTyp = D.PED_TRPTyp AND P.TRP_GIDNumer = "
            "D.PED_TRPNumer AND P.TRP_GIDLp = D.PED_TRPLp WHERE D.PED_PONNumer = ? AND D.PED_StronaWD = ? AND "
            "(? = 0 OR D.PED_Lp = ?)",
        {i64(u.zalacznik), i64(u.trnTyp == TrnUlgiWierzyciela ? 0 : 1), i64(u.pozycja), i64(u.pozycja)},
        [&](const std::vector<Value>& w) {
            const Decimal brutto = valueDecimal(w[0]).value_or(Decimal{});
            if (w[1].index() == 0 || brutto.sign() <= 0) return;
            Decimal pozostaje = valueDecimal(w[1]).value_or(Decimal{});
            if (pozostaje.sign() < 0) pozostaje = -pozostaje;
            const Decimal czesc = std::clamp(brutto - pozostaje, Decimal{}, brutto);
            zaplacono += czesc;
            if (czesc.sign() > 0) dzien = std::max(dzien, Long(valueInt(w[2])));
        });
    return {zaplacono, dzien};
}

bool odmowa(std::string_view powod) {
    HYKERR(2861, "Nie zapisano korekty ulgi na złe długi:", std::string(powod));
    GLOBALRESPONSE() = response::Cancelled;
    return true;
}

}  // namespace

bool korektaDokumentuUlgi(const TraNag& rekord) {
    if (GLOBALREQUEST() != request::Insert) return false;
    if (rekord.GIDTyp != TypKorektyWierzyciela && rekord.GIDTyp != TypKorektyDluznika) return false;
    if (rekord.ZwrNumer == 0) return false;
    std::optional<DokumentUlgi> u;
    try {
        u = wczytajUlge(rekord);
    } catch (const db::DbError& e) {
        return odmowa(e.what());
    }
    if (!u) return false;
    // A summary relief names no contractor; where all its positions are one contractor's, the
    // correction names that one, as a position's own relief document does.
    if (u->kntNumer == 0) {
        try {
            db::runSqlParams("SELECT min(PED_KntNumer), min(PED_KnANumer) FROM HYK.PodElemDok WHERE PED_PONNumer = ? AND "
                             "PED_StronaWD = ? HAVING count(DISTINCT PED_KntNumer) = 1 AND min(PED_KntNumer) > 0",
                             {std::int64_t(u->zalacznik), std::int64_t(u->trnTyp == TrnUlgiWierzyciela ? 0 : 1)},
                             [&](const std::vector<Value>& w) {
                                 u->kntTyp = 32;
                                 u->kntNumer = Long(valueInt(w[0]));
                                 u->adrTyp = 864;
                                 u->adrNumer = Long(valueInt(w[1]));
                             });
        } catch (const db::DbError& e) {
            return odmowa(e.what());
        }
    }

    // What of the relief is still to be taken back, by line.
    std::vector<Linia> pozostale, zwrocone;
    std::pair<Decimal, Long> zaplata;
    try {
        pozostale = linie(*u, false);
        zwrocone = linie(*u, true);
        zaplata = zaplaconoPoUldze(*u);
    } catch (const db::DbError& e) {
        return odmowa(e.what());
    }
    Decimal zwroconoBrutto;
    for (const Linia& z : zwrocone) {
        zwroconoBrutto += z.netto + z.vat;
        for (Linia& l : pozostale)
            if (l.klucz() == z.klucz()) l.netto -= z.netto, l.vat -= z.vat;
    }
    Decimal doZwrotu;
    for (const Linia& l : pozostale) doZwrotu += l.netto + l.vat;
    if (doZwrotu.sign() <= 0)
        return odmowa("ulga dokumentu " + u->numer + " została już w całości skorygowana po zapłacie.");

    const auto [zaplacono, dzienZaplaty] = zaplata;
    const Decimal proponowana = std::clamp(zaplacono - zwroconoBrutto, Decimal{}, doZwrotu);

    const auto dzienTekst = zapytajOWartosc("Data korekty (dzień zapłaty)",
                                            FORMAT(dzienZaplaty > 0 ? dzienZaplaty : TODAY(), "@D17"));
    if (!dzienTekst) {
        GLOBALRESPONSE() = response::Cancelled;
        return true;
    }
    const auto dzien = DEFORMAT(*dzienTekst, "@D17");
    if (!dzien || dzien->sign() <= 0) return odmowa("\"" + *dzienTekst + "\" nie jest datą.");
    const Long data = Long(dzien->toInt64());
    // The base goes back in the period of the payment, which comes after the relief.
    if (data < u->data)
        return odmowa("data korekty " + FORMAT(data, "@D17") + " jest wcześniejsza niż data dokumentu ulgi " + u->numer +
                      " (" + FORMAT(u->data, "@D17") + ").");

    const auto kwotaTekst = zapytajOWartosc("Kwota brutto korekty (zapłacono po uldze " + proponowana.toString(2) +
                                                ", do skorygowania " + doZwrotu.toString(2) + ")",
                                            proponowana.toString(2));
    if (!kwotaTekst) {
        GLOBALRESPONSE() = response::Cancelled;
        return true;
    }
    const auto kwotaOpt = DEFORMAT(*kwotaTekst, "@n-17.2");
    if (!kwotaOpt || kwotaOpt->sign() <= 0) return odmowa("\"" + *kwotaTekst + "\" nie jest kwotą większą od zera.");
    const Decimal kwota = kwotaOpt->rescale(2);
    if (kwota > doZwrotu)
        return odmowa("kwota " + kwota.toString(2) + " jest większa niż pozostała do skorygowania ulga dokumentu " + u->numer +
                      " (" + doZwrotu.toString(2) + ").");

    // The lines in proportion to what remains of each; the whole remainder exactly.
    std::vector<Linia> nowe;
    for (Linia l : pozostale) {
        if (l.netto.isZero() && l.vat.isZero()) continue;
        if (kwota != doZwrotu) {
            l.netto = (l.netto * kwota).div(doZwrotu, 2);
            l.vat = (l.vat * kwota).div(doZwrotu, 2);
        }
        if (!l.netto.isZero() || !l.vat.isZero()) nowe.push_back(l);
    }

    const GrupaKonfiguracji& k = Grupa_konfiguracji();
    NagDokumentuAPI h;
    h.TYP = u->trnTyp;
    h.REJESTR = u->rejestr;
    h.KNTTYP = u->kntTyp != 0 ? u->kntTyp : 32;
    h.KNTFIRMA = k.Firma;
    h.KNTNUMER = u->kntNumer;
    h.ADRTYP = u->adrTyp;
    h.ADRNUMER = u->adrNumer;
    h.EXPONORM = u->expoNorm;
    h.DOKUMENTOBCY = u->obcy.empty() ? u->numer : u->obcy;
    h.ZWRTYP = u->gidTyp;
    h.ZWRFIRMA = k.Firma;
    h.ZWRNUMER = u->gidNumer;
    h.DATA = h.DATASPR = h.DATAVAT = h.DATAMAG = data;
    h.MIESIACVAT = MONTH(data);
    h.ROKVAT = YEAR(data);
    h.WALUTA = k.Waluta;
    h.FORMA = 10;
    h.AVISTA = 1;
    h.OPIS = cut("Korekta ulgi po zapłacie: " + u->numer, 40);
    Long uchwyt = 0;
    Long wynik = NOWYDOKUMENT(k.DostepAPI, uchwyt, h);
    bool otwarty = wynik == 0;
    for (std::size_t i = 0; wynik == 0 && i < nowe.size(); ++i) {
        VatDokumentuAPI v;
        v.STAWKAPOD = Long((nowe[i].stawka.rescale(2) * Decimal(100)).toInt64());
        v.FLAGAVAT = nowe[i].flaga;
        v.STRUKTURA = nowe[i].struktura;
        v.RODZAJZAKUPU = nowe[i].rodzaj;
        v.ODLICZENIAVAT = nowe[i].odliczenia;
        v.DEKLROK = YEAR(data);
        v.DEKLMIESIAC = MONTH(data);
        v.WARTOSC = nowe[i].netto.toString(2);
        v.WARTOSCVAT = nowe[i].vat.toString(2);
        v.FLAGANB = "N";
        v.ROZLICZAC = 1;
        wynik = DODAJVAT(uchwyt, v, 1);
    }
    GIDDokumentuAPI gid;
    if (wynik == 0) {
        wynik = ZAMKNIJDOKUMENT(uchwyt, gid, 1, 1, 0, 0, 0, 0, 0, 2);
        otwarty = wynik != 0;
    }
    if (wynik != 0) {
        if (otwarty) ZAMKNIJDOKUMENT(uchwyt, gid, -1);
        return odmowa(HYKAPIKOMUNIKATY(FnZamknijDokument, wynik, 0, 2));
    }
    Decimal netto, vat;
    for (const Linia& l : nowe) netto += l.netto, vat += l.vat;
    MS("Zapisano dokument " + FORMATUJNUMERDOKUMENTU() + " korygujący ulgę " + u->numer + " po zapłacie: netto " +
       netto.toString(2) + ", VAT " + vat.toString(2) + ", okres VAT " + FORMAT(MONTH(data), "@n02") + "/" +
       std::to_string(YEAR(data)) + ".");
    GLOBALRESPONSE() = response::Completed;
    return true;
}

}  // namespace host::erp
