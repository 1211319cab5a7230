#include "engine/vatcalc/VatZDDokumenty.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/exports/Daty.h"
#include "engine/vatcalc/NiezaplaconeNaDzien.h"
#include "engine/vatcalc/vatzd_queues.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/erp/document_api.h"
#include "host/rt/date.h"
#include "host/rt/decimal.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/services.h"

namespace {

using host::OGE;
using host::OTLUMACZ;
using host::SystemLogClass;

constexpr std::string_view NazwaProceduryDokumentow = "VAT7_ZD_GenerujDokHandlowe";
constexpr std::string_view TytulGeneracji = "Generacja dokumentów na podstawie załącznika VAT-ZD";

constexpr Long TypKorektyDluznika = vatzd::TrnTypKorektyDluznika;
constexpr Long TypKorektyWierzyciela = vatzd::TrnTypKorektyWierzyciela;
constexpr Long KntTypKartyZD = 32;
constexpr Long KnATypAdres = 864;

using host::LogBlad;
using host::LogInformacja;

std::string n(long long v) { return std::to_string(v); }

std::string tlumacz(std::string_view tekst, std::string_view v1 = {}, std::string_view v2 = {}) {
    return OTLUMACZ().TlumaczZmiennyTekst(tekst, v1, v2);
}

// The document date of a position when none is given: the last day of the month in which its
// debt became bad.
Long dataZTerminu(Long termin) {
    const Long dzien = DzienZlegoDlugu(termin);
    return OstatniDzienMiesiaca(Short(host::YEAR(dzien)), Byte(host::MONTH(dzien)));
}

// A position of the attachment and side whose payment already has a correction document of the
// side made from another attachment (a correction declaration's, a notification's, a register
// generation's): its own document, or the summary one of that attachment. Its invoice was relieved
// once; a second document would take the tax back twice.
struct SkorygowanaGdzieIndziej {
    Short lp = 0;
    std::string faktura;
    Short linia = 0;
};
int skorygowaneGdzieIndziej(Long id, Byte strona, std::vector<SkorygowanaGdzieIndziej>& pozycje) {
    const Long typ = strona == vatzd::StronaDluznik ? TypKorektyDluznika : TypKorektyWierzyciela;
    pozycje.clear();
    return host::db::runSqlParams(
        "SELECT D.PED_Lp, D.PED_NrFaktury, D.PED_TRPLp FROM HYK.PodElemDok D WHERE D.PED_PONNumer = ? AND "
        "D.PED_StronaWD = ? AND EXISTS (SELECT 1 FROM HYK.PodElemDok O JOIN HYK.TraNag B ON B.TRN_VatZDPeDNumer = "
        "O.PED_PONNumer AND B.TRN_VatZDPeDLp IN (0, O.PED_Lp) AND B.TRN_TrNTyp = ? WHERE O.PED_PONNumer <> "
        "D.PED_PONNumer AND O.PED_StronaWD = D.PED_StronaWD AND O.PED_TRPTyp = D.PED_TRPTyp AND O.PED_TRPNumer = "
        "D.PED_TRPNumer AND O.PED_TRPLp = D.PED_TRPLp) ORDER BY D.PED_Lp",
        {std::int64_t(id), std::int64_t(strona), std::int64_t(typ)}, [&](const std::vector<host::Value>& w) {
            pozycje.push_back({Short(host::valueInt(w[0])), host::CLIP(host::valueText(w[1])), Short(host::valueInt(w[2]))});
        });
}

// A position of the attachment and side, without a document yet, that its invoice no longer bears
// on the day its document would be dated: paid since the position was made, its payment lowered
// or removed, the invoice corrected or deleted. Its document would relieve tax that is not owed.
struct NieaktualnaPozycja {
    Short lp = 0;
    std::string opis;
};
// A later-payment correction whose relief document is gone (deleted by another program): it still
// took a paid share back into the base, so a new relief of its invoice would stand beside it. It
// names no payment, only its contractor (none for a relief of several contractors' invoices): a
// relief of that contractor's invoices waits until it is removed or its relief document restored.
struct KorektaBezUlgi {
    std::string numer;
    std::int64_t kontrahent = 0;
};
std::vector<KorektaBezUlgi> korektyBezUlgi(Byte strona) {
    std::vector<KorektaBezUlgi> k;
    (void)host::db::runSqlParams(
        "SELECT C.TRN_GIDTyp, C.TRN_SpiTyp, C.TRN_TrNTyp, C.TRN_TrNNumer, C.TRN_TrNRok, C.TRN_TrNSeria, C.TRN_TrNMiesiac, "
        "C.TRN_KntNumer FROM HYK.TraNag C WHERE C.TRN_TrNTyp = ? AND C.TRN_VatZDPeDNumer = 0 AND C.TRN_ZwrNumer <> 0 AND "
        "NOT EXISTS (SELECT 1 FROM HYK.TraNag Z WHERE Z.TRN_GIDTyp = C.TRN_ZwrTyp AND Z.TRN_GIDNumer = C.TRN_ZwrNumer) "
        "ORDER BY C.TRN_GIDNumer",
        {std::int64_t(strona == vatzd::StronaDluznik ? TypKorektyDluznika : TypKorektyWierzyciela)},
        [&](const std::vector<host::Value>& w) {
            k.push_back({numerDokumentu(Short(host::valueInt(w[0])), Short(host::valueInt(w[1])), Short(host::valueInt(w[2])),
                                        Long(host::valueInt(w[3])), Short(host::valueInt(w[4])), host::valueText(w[5]),
                                        Short(host::valueInt(w[6]))),
                         host::valueInt(w[7])});
        });
    return k;
}
// The number of such a correction that may be of the invoice of contractor `kontrahent`, or empty.
std::string korektaKontrahenta(const std::vector<KorektaBezUlgi>& sieroty, std::int64_t kontrahent) {
    for (const KorektaBezUlgi& k : sieroty)
        if (k.kontrahent == 0 || k.kontrahent == kontrahent) return k.numer;
    return {};
}

// `zDokumentem`: also the positions that have their document (only a payment line that is gone
// counts for them: a payment after the relief is its later correction's business).
int nieaktualnePozycje(Long id, Byte strona, Long data, std::vector<NieaktualnaPozycja>& pozycje,
                       bool zDokumentem = false) {
    struct Wiersz {
        Short lp;
        std::string faktura;
        std::int64_t typ, numer, linia, termin;
        Decimal brutto;
        bool maDokument;
        std::int64_t kontrahent;
    };
    std::vector<Wiersz> wiersze;
    pozycje.clear();
    const int rc = host::db::runSqlParams(
        "SELECT D.PED_Lp, D.PED_NrFaktury, D.PED_TRPTyp, D.PED_TRPNumer, D.PED_TRPLp, D.PED_TerminPlat, (SELECT "
        "ifnull(sum(V.PEV_Netto + V.PEV_Vat), 0) FROM HYK.PodElemDokVat V WHERE V.PEV_PONNumer = D.PED_PONNumer AND "
        "V.PEV_PEDLp = D.PED_Lp), CASE WHEN EXISTS (SELECT 1 FROM HYK.TraNag b WHERE b.TRN_VATZDPedNumer = "
        "D.PED_PONNumer AND b.TRN_VATZDPedLp IN (0, D.PED_Lp) AND b.TRN_TrNTyp = ?) THEN 1 ELSE 0 END, D.PED_KntNumer FROM "
        "HYK.PodElemDok D WHERE D.PED_PONNumer = ? AND D.PED_StronaWD = ? AND (? = 1 OR NOT EXISTS (SELECT 1 FROM "
        "HYK.TraNag b WHERE b.TRN_VATZDPedNumer = D.PED_PONNumer AND b.TRN_VATZDPedLp = D.PED_Lp)) ORDER BY D.PED_Lp",
        {std::int64_t(strona == vatzd::StronaDluznik ? TypKorektyDluznika : TypKorektyWierzyciela), std::int64_t(id),
         std::int64_t(strona), std::int64_t(zDokumentem ? 1 : 0)},
        [&](const std::vector<host::Value>& w) {
            wiersze.push_back({Short(host::valueInt(w[0])), host::CLIP(host::valueText(w[1])), host::valueInt(w[2]),
                               host::valueInt(w[3]), host::valueInt(w[4]), host::valueInt(w[5]),
                               host::valueDecimal(w[6]).value_or(Decimal{}).rescale(2), host::valueInt(w[7]) != 0,
                               host::valueInt(w[8])});
        });
    if (rc != 0) return rc;
    const std::vector<KorektaBezUlgi> sieroty = korektyBezUlgi(strona);
    for (const Wiersz& w : wiersze) {
        if (w.brutto.sign() <= 0) continue;
        const Long dzien = data != 0 ? data : dataZTerminu(Long(w.termin));
        const std::string nazwa = w.faktura + "/" + n(w.linia);
        const auto stan = vatzd::NiezaplaconeNaDzien(Short(w.typ), Long(w.numer), Short(w.linia), dzien);
        const std::string sierota = w.maDokument ? std::string() : korektaKontrahenta(sieroty, w.kontrahent);
        if (!sierota.empty())
            pozycje.push_back({w.lp, nazwa + ": w rejestrze jest korekta ulgi po zapłacie " + sierota +
                                         " kontrahenta tej faktury, a dokumentu ulgi, który korygowała, już nie ma "
                                         "(usunięty); nowa ulga mogłaby stanąć obok tej korekty. Usuń korektę albo "
                                         "przywróć dokument ulgi"});
        else if (!stan)
            pozycje.push_back({w.lp, nazwa + ": płatności faktury nie ma w rejestrze (dokument usunięty)"});
        else if (!w.maDokument && stan->kwota < w.brutto)
            pozycje.push_back({w.lp, nazwa + ": na dzień " + host::FORMAT(dzien, "@D17") + " do zapłaty pozostaje " +
                                         (stan->kwota.sign() > 0 ? stan->kwota : Decimal{}).toString(2) +
                                         ", a pozycja obejmuje " + w.brutto.toString(2) + " brutto"});
    }
    return 0;
}

// One run: the document open through the document interface (at most one at a time), the
// documents made so far, and the log.
class GeneracjaDokumentow {
public:
    GeneracjaDokumentow(Long id, Long data, const std::string& rejestr, Byte strona)
        : id_(id), data_(data), rejestr_(host::CLIP(rejestr)), strona_(strona), log_(OGE().SystemLog()) {}
    ~GeneracjaDokumentow() {
        // Only reached with a document open when something threw: nothing half-made is kept.
        if (otwarty_) {
            host::GIDDokumentuAPI gid;
            host::ZAMKNIJDOKUMENT(uchwyt_, gid, -1);
        }
    }
    GeneracjaDokumentow(const GeneracjaDokumentow&) = delete;
    GeneracjaDokumentow& operator=(const GeneracjaDokumentow&) = delete;

    Long zbiorczy();
    Long pozycyjny();

private:
    Long nowyDokument(const vatzd::PPOJ* pozycja, Long data);
    Long dodajVat(const Decimal& stawka, Short flaga, Byte rodzaj, Byte odliczenia, Byte struktura, const Decimal& netto,
                  const Decimal& vat, Long data);
    Long zapisz();
    void odrzuc();
    // Each position left out, said as the generation of positions says it for such a payment.
    void pominPozycje(const std::vector<SkorygowanaGdzieIndziej>& pozycje);
    void pominPozycje(const std::vector<NieaktualnaPozycja>& pozycje);
    // An error line of the run, followed by the document interface's text of the result code.
    void bladInterfejsu(std::string_view linia, Byte funkcja, Long kod) {
        log_.Dopisz(LogBlad, linia);
        log_.Dopisz(LogBlad, host::HYKAPIKOMUNIKATY(funkcja, kod, 0, 2));
    }

    Long id_;
    Long data_;
    std::string rejestr_;
    Byte strona_;
    SystemLogClass& log_;
    Long uchwyt_ = 0;
    bool otwarty_ = false;
    host::Queue<vatzd::DOKZD> dokumenty_;
};

Long GeneracjaDokumentow::nowyDokument(const vatzd::PPOJ* pozycja, Long data) {
    const host::GrupaKonfiguracji& konfiguracja = host::Grupa_konfiguracji();
    host::NagDokumentuAPI h;
    h.REJESTR = rejestr_;
    h.TYP = strona_ == vatzd::StronaDluznik ? TypKorektyDluznika : TypKorektyWierzyciela;
    h.KNTTYP = KntTypKartyZD;
    h.KNTFIRMA = konfiguracja.Firma;
    h.KNTNUMER = 0;
    h.KNTLP = 0;
    h.VATZDPEDNUMER = id_;
    if (pozycja) {
        h.VATZDPEDLP = pozycja->PEDLP;
        h.KNTNUMER = pozycja->KNTNUMER;
        h.ADRTYP = KnATypAdres;
        h.ADRNUMER = pozycja->KNANUMER;
        h.EXPONORM = pozycja->EXPONORM;
        // The debtor's correction is a purchase document: its evidence (the JPK's DowodZakupu) is the
        // supplier's number of the invoice, as the invoice's own row has it, where the position has one.
        h.DOKUMENTOBCY = strona_ == vatzd::StronaDluznik && !host::CLIP(pozycja->NRFAKTURY).empty()
                             ? host::CLIP(pozycja->NRFAKTURY)
                             : pozycja->NRSYSDOK;
    } else {
        h.EXPONORM = 1;
    }
    vatzd::DatyDokumentuUlgi(h, data);
    const Long wynik = host::NOWYDOKUMENT(konfiguracja.DostepAPI, uchwyt_, h);
    if (wynik != 0) {
        bladInterfejsu(tlumacz("Błąd podczas generowania nagłówka dokumentu: %1", n(wynik)), host::FnNowyDokument,
                       wynik);
        return wynik;
    }
    otwarty_ = true;
    dokumenty_.buf = vatzd::DOKZD{Short(h.GIDTYP), h.GIDNUMER, FORMATUJNUMERDOKUMENTU()};
    dokumenty_.add();
    return 0;
}

Long GeneracjaDokumentow::dodajVat(const Decimal& stawka, Short flaga, Byte rodzaj, Byte odliczenia, Byte struktura,
                                   const Decimal& netto, const Decimal& vat, Long data) {
    // The relief takes the amounts back: its lines are negative.
    host::VatDokumentuAPI v = vatzd::LiniaVatUlgi(stawka, flaga, rodzaj, odliczenia, struktura, -netto, -vat, data);
    const Long wynik = host::DODAJVAT(uchwyt_, v, 1);
    if (wynik != 0)
        bladInterfejsu(tlumacz("Błąd podczas generowania rekordu w tabeli TraVat: %1", n(wynik)), host::FnDodajVat,
                       wynik);
    return wynik;
}

Long GeneracjaDokumentow::zapisz() {
    host::GIDDokumentuAPI gid;
    const Long wynik = host::ZAMKNIJDOKUMENT(uchwyt_, gid, 1, 1, 0, 0, 0, 0, 0, 2);
    if (wynik != 0) {
        log_.Dopisz(LogBlad, tlumacz("Błąd podczad zamykania dokumentu: %1 - %2", n(wynik),
                                       host::HYKAPIKOMUNIKATY(host::FnZamknijDokument, wynik, 0, 2)));
        return wynik;
    }
    otwarty_ = false;
    // Saving may have moved the number (taken meanwhile); the saved header is in the buffer.
    dokumenty_.buf.SNRDOK = FORMATUJNUMERDOKUMENTU();
    dokumenty_.buf.GIDNUMER = gid.TNUMER;
    dokumenty_.put();
    log_.Dopisz(LogInformacja, tlumacz("Wygenerowano dokument %1", dokumenty_.buf.SNRDOK));
    return 0;
}

void GeneracjaDokumentow::odrzuc() {
    if (!otwarty_) return;
    log_.OtworzPoziom(OTLUMACZ().TlumaczTekst("Usywanie wygenerowanych dokumentów"));
    host::GIDDokumentuAPI gid;
    const Long wynik = host::ZAMKNIJDOKUMENT(uchwyt_, gid, -1);
    if (wynik == 0) {
        otwarty_ = false;
        log_.Dopisz(LogInformacja, tlumacz("Usunięto dokument %1", dokumenty_.buf.SNRDOK));
        dokumenty_.del();
    } else {
        log_.Dopisz(LogBlad, host::HYKAPIKOMUNIKATY(host::FnZamknijDokument, wynik, 0, 2));
    }
    log_.ZamknijPoziom();
}

// A correction document of the attachment and side, the summary one only or any; its number
// text in `numer`, empty when there is none. Non-zero when the query failed.
int istniejacyDokument(Long id, Byte strona, bool tylkoZbiorczy, std::string& numer) {
    const Long typ = strona == vatzd::StronaDluznik ? TypKorektyDluznika : TypKorektyWierzyciela;
    numer.clear();
    return host::db::runSqlParams(
        std::string("SELECT TOP 1 TRN_GIDTyp, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer, TRN_TrNRok, TRN_TrNSeria,"
                    " TRN_TrNMiesiac FROM HYK.TraNag WHERE TRN_VatZDPeDNumer = ? AND TRN_TrNTyp = ?") +
            (tylkoZbiorczy ? " AND TRN_VatZDPeDLp = 0" : "") + " ORDER BY TRN_VatZDPeDLp, TRN_GIDNumer",
        {std::int64_t(id), std::int64_t(typ)}, [&](const std::vector<host::Value>& w) {
            numer = numerDokumentu(Short(host::valueInt(w[0])), Short(host::valueInt(w[1])),
                                   Short(host::valueInt(w[2])), Long(host::valueInt(w[3])),
                                   Short(host::valueInt(w[4])), host::valueText(w[5]), Short(host::valueInt(w[6])));
        });
}

void GeneracjaDokumentow::pominPozycje(const std::vector<SkorygowanaGdzieIndziej>& pozycje) {
    for (const auto& p : pozycje)
        log_.Dopisz(LogBlad, tlumacz("Dla płatności dokumentu %1/%2 wygenerowano już dokument korekty", p.faktura,
                                     n(p.linia)));
}

void GeneracjaDokumentow::pominPozycje(const std::vector<NieaktualnaPozycja>& pozycje) {
    for (const auto& p : pozycje)
        log_.Dopisz(LogBlad, tlumacz("Pominięto pozycję %1; wygeneruj pozycje załącznika ponownie.", p.opis));
}

// Variant 0: one document with the attachment's rate groups of the side.
Long GeneracjaDokumentow::zbiorczy() {
    std::string istniejacy;
    // Any correction document of the side, summary or per position, already corrects some of the
    // invoices that the summary would sum.
    std::vector<SkorygowanaGdzieIndziej> pominiete;
    std::vector<NieaktualnaPozycja> nieaktualne;
    int rc = istniejacyDokument(id_, strona_, false, istniejacy);
    if (rc == 0) rc = skorygowaneGdzieIndziej(id_, strona_, pominiete);
    if (rc == 0) rc = nieaktualnePozycje(id_, strona_, data_, nieaktualne);
    const bool jest = !istniejacy.empty();
    host::Queue<vatzd::PZBIOR> grupy;
    // The positions already relieved elsewhere, and those their invoice no longer bears, stay out
    // of the sums.
    std::string bez;
    for (const auto& p : pominiete) bez += (bez.empty() ? " and PED_Lp not in (" : ", ") + n(p.lp);
    for (const auto& p : nieaktualne) bez += (bez.empty() ? " and PED_Lp not in (" : ", ") + n(p.lp);
    if (!bez.empty()) bez += ")";
    if (rc != 0 || host::db::OADOQUERY().Read(
                       "select SUM(PEV_Netto) Netto, SUM(PEV_Vat) Vat, PEV_StawkaPod, PEV_FlagaVat, PEV_Struktura, "
                       "PEV_RodzajZakupu, PEV_OdliczeniaVat from hyk.PodElemDok inner join hyk.PodElemDokVat on "
                       "PED_PONNumer = PEV_PONNumer AND PED_Lp = PEV_PEDLp where PED_PONNumer= " +
                           n(id_) + " and PED_StronaWD= " + n(strona_) + bez + " " +
                           "group by PEV_StawkaPod, PEV_FlagaVat, PEV_Struktura, PEV_RodzajZakupu, "
                           "PEV_OdliczeniaVat, PEV_ExpoNorm;",
                       grupy) != 0) {
        log_.Dopisz(LogBlad, host::FERROR().empty() ? host::ERROR() : host::FERROR());
        return host::ApiDatabaseError;
    }

    log_.OtworzPoziom(OTLUMACZ().TlumaczTekst(TytulGeneracji));
    Long wynik = 0;
    if (jest) {
        // One summary document stands for the whole attachment and side; a second one would
        // correct the same invoices twice.
        log_.Dopisz(LogBlad, tlumacz("Dokument zbiorczy dla załącznika VAT-ZD już istnieje: %1", istniejacy));
        wynik = vatzd::WynikDokumentZbiorczyIstnieje;
    } else {
        pominPozycje(pominiete);
        pominPozycje(nieaktualne);
        // A rate group adds a line unless it has neither net nor VAT: a group whose net sums to 0
        // can still carry VAT to correct (positions of one rate that cancel in net, or a position
        // whose net the user set to 0), which a test of the net alone would drop unseen.
        std::vector<const vatzd::PZBIOR*> linie;
        for (const auto& g : grupy)
            if (!g.NETTO.isZero() || !g.VAT.isZero()) linie.push_back(&g);
        if (!linie.empty()) {
            wynik = nowyDokument(nullptr, data_);
            for (std::size_t i = 0; wynik == 0 && i < linie.size(); ++i) {
                const auto& g = *linie[i];
                wynik = dodajVat(g.STAWKAPOD, g.FLAGAVAT, g.RODZAJZAKUPU, g.ODLICZENIAVAT, g.STRUKTURA, g.NETTO, g.VAT,
                                 data_);
            }
            if (wynik == 0) wynik = zapisz();
        }
        if (wynik == 0 && (!pominiete.empty() || !nieaktualne.empty())) wynik = vatzd::WynikPlatnoscSkorygowana;
    }
    log_.ZamknijPoziom();
    if (wynik != 0) odrzuc();
    return wynik;
}

// Variant 1: one document per position that has none yet.
Long GeneracjaDokumentow::pozycyjny() {
    host::Queue<vatzd::PPOJ> wiersze;
    const std::string sql =
        "select PED_TRPTyp, PED_TRPNumer, PED_TRPLp, PED_Lp, PED_TerminPlat, PED_KnANumer, PED_KntNumer, PEV_Netto, "
        "PEV_Vat, PEV_StawkaPod, PEV_FlagaVat, PEV_Struktura, PEV_RodzajZakupu, PEV_OdliczeniaVat, PED_NrFaktury, "
        "PEV_ExpoNorm  , HYK.NumerDokumentu(isnull(fakt.TRN_GIDTyp, isnull(prol.TrN_GIDTyp,0)), "
        "isnull(fakt.TrN_SpiTyp, isnull(prol.TRN_SpiTyp, 0)), isnull(fakt.TrN_TrnTyp, isnull(prol.TRN_TrnTyp, 0)) , "
        "isnull(fakt.TrN_TrnNumer, isnull(prol.TRN_TrnNumer, 0)), isnull(fakt.TrN_TrNRok, isnull(prol.TRN_TrnRok, 0)), "
        "isnull(fakt.Trn_TrnSeria, isnull(prol.TRN_TrnSeria, '')) , isnull(fakt.TrN_TrnMiesiac, "
        "isnull(prol.TRN_TrnMiesiac, 0))) NrSysDok  from hyk.PodElemDok inner join hyk.PodElemDokVat on PED_PONNumer = "
        "PEV_PONNumer AND PED_Lp = PEV_PEDLp  left join hyk.TraNag fakt on PED_TRPTyp = fakt.TRN_GIDTyp and "
        "PED_TRPNumer = fakt.TRN_GIDNumer and PED_TRPTyp not in (7942) left join hyk.TraPlat on PED_TRPTyp = "
        "TrP_GIDTyp and PED_TRPNumer = TrP_GIDNumer and TrP_GIDLp = PED_TRPLp and PED_TRPTyp = 7942  left join "
        "hyk.TraNag prol on prol.TrN_GIDTyp = TrP_ProlZrdTyp and prol.TrN_GIDNumer = TrP_ProlZrdNumer  and PED_TRPTyp "
        "= 7942 where PED_PONNumer= " +
        n(id_) + " and PED_StronaWD= " + n(strona_) + " " + " AND NOT EXISTS (SELECT 1 FROM HYK.TraNag b WHERE " +
        "b.TRN_VATZDPedNumer= " + n(id_) + " AND b.TRN_VATZDPedLp= PED_Lp) " +
        "order by PED_TRPTyp, PED_TRPNumer, PED_TRPLp;";
    // The summary document stands for every position of the side: none may get a second one.
    std::string zbiorczy;
    std::vector<SkorygowanaGdzieIndziej> pominiete;
    std::vector<NieaktualnaPozycja> nieaktualne;
    // A temporary run (a correction from the VAT register) takes positions made a moment ago.
    const bool tymczasowy = id_ < 0;
    if (istniejacyDokument(id_, strona_, true, zbiorczy) != 0 || host::db::OADOQUERY().Read(sql, wiersze) != 0 ||
        skorygowaneGdzieIndziej(id_, strona_, pominiete) != 0 ||
        (!tymczasowy && nieaktualnePozycje(id_, strona_, data_, nieaktualne) != 0)) {
        log_.Dopisz(LogBlad, host::FERROR().empty() ? host::ERROR() : host::FERROR());
        return host::ApiDatabaseError;
    }
    if (!zbiorczy.empty()) {
        log_.Dopisz(LogBlad, tlumacz("Dokument zbiorczy dla załącznika VAT-ZD już istnieje: %1", zbiorczy));
        return vatzd::WynikDokumentZbiorczyIstnieje;
    }

    // A temporary run writes into its caller's level.
    if (!tymczasowy) log_.OtworzPoziom(OTLUMACZ().TlumaczTekst(TytulGeneracji));
    pominPozycje(pominiete);
    pominPozycje(nieaktualne);
    Long wynik = 0;
    const vatzd::PPOJ* biezacy = nullptr;
    for (const vatzd::PPOJ& w : wiersze) {
        if (std::any_of(pominiete.begin(), pominiete.end(), [&](const auto& p) { return p.lp == w.PEDLP; })) continue;
        if (std::any_of(nieaktualne.begin(), nieaktualne.end(), [&](const auto& p) { return p.lp == w.PEDLP; })) continue;
        if (!biezacy || w.TRPTYP != biezacy->TRPTYP || w.TRPNUMER != biezacy->TRPNUMER || w.TRPLP != biezacy->TRPLP) {
            if (biezacy) {
                wynik = zapisz();
                log_.ZamknijPoziom();
                if (wynik != 0) break;
            }
            biezacy = &w;
            log_.OtworzPoziom(tlumacz("Generowanie dokumentu dla pozycji %1/%2", host::CLIP(w.NRFAKTURY), n(w.TRPLP)));
            wynik = nowyDokument(&w, data_ != 0 ? data_ : dataZTerminu(w.TERMIN));
            if (wynik != 0) {
                log_.ZamknijPoziom();
                break;
            }
        }
        const Long data = data_ != 0 ? data_ : dataZTerminu(biezacy->TERMIN);
        wynik = dodajVat(w.STAWKAPOD, w.FLAGAVAT, w.RODZAJZAKUPU, w.ODLICZENIAVAT, w.STRUKTURA, w.NETTO, w.VAT, data);
        if (wynik != 0) {
            log_.ZamknijPoziom();
            break;
        }
    }
    if (wynik == 0 && otwarty_) {
        wynik = zapisz();
        log_.ZamknijPoziom();
    }
    if (wynik != 0) odrzuc();
    if (!tymczasowy) log_.ZamknijPoziom();
    return wynik == 0 && (!pominiete.empty() || !nieaktualne.empty()) ? vatzd::WynikPlatnoscSkorygowana : wynik;
}

// The positions of the attachment and side that would get a document of a correction dated `data`
// while their debt is not yet bad on that day (DzienZlegoDlugu after it), each named with its due
// date and that day; a relief may not be dated before it. Non-zero when the query failed.
int przedZlymDlugiem(Long id, Byte strona, Long data, std::vector<std::string>& pozycje) {
    pozycje.clear();
    return host::db::runSqlParams(
        "SELECT PED_NrFaktury, PED_TRPLp, PED_TerminPlat FROM HYK.PodElemDok WHERE PED_PONNumer = ? AND PED_StronaWD = ? "
        "AND NOT EXISTS (SELECT 1 FROM HYK.TraNag b WHERE b.TRN_VATZDPedNumer = PED_PONNumer AND b.TRN_VATZDPedLp = PED_Lp) "
        "ORDER BY PED_Lp",
        {std::int64_t(id), std::int64_t(strona)}, [&](const std::vector<host::Value>& w) {
            const Long termin = Long(host::valueInt(w[2]));
            const Long dzien = DzienZlegoDlugu(termin);
            if (termin > 0 && dzien > data)
                pozycje.push_back(host::CLIP(host::valueText(w[0])) + "/" + n(host::valueInt(w[1])) + " (termin płatności " +
                                  host::FORMAT(termin, "@D17") + ", dług nieściągalny od " + host::FORMAT(dzien, "@D17") + ")");
        });
}

struct KoniecProceduryDokumentow {
    host::VTProcedureManagerClass& pm;
    ~KoniecProceduryDokumentow() { pm.Zakonczenie(); }
};

}  // namespace

namespace vatzd {

void DatyDokumentuUlgi(host::NagDokumentuAPI& h, Long data) {
    h.DATA = h.DATASPR = h.DATAVAT = h.DATAMAG = data;
    h.MIESIACVAT = host::MONTH(data);
    h.ROKVAT = host::YEAR(data);
    h.WALUTA = host::Grupa_konfiguracji().Waluta;
    h.FORMA = 10;
    h.AVISTA = 1;
}

host::VatDokumentuAPI LiniaVatUlgi(const Decimal& stawka, Long flaga, Long rodzaj, Long odliczenia, Long struktura,
                                   const Decimal& netto, const Decimal& vat, Long data) {
    host::VatDokumentuAPI v;
    v.STAWKAPOD = Long((stawka.rescale(2) * Decimal(100)).toInt64());
    v.FLAGAVAT = flaga;
    v.RODZAJZAKUPU = rodzaj;
    v.ODLICZENIAVAT = odliczenia;
    v.STRUKTURA = struktura;
    v.DEKLROK = host::YEAR(data);
    v.DEKLMIESIAC = host::MONTH(data);
    v.WARTOSC = netto.toString(2);
    v.WARTOSCVAT = vat.toString(2);
    v.FLAGANB = "N";
    v.ROZLICZAC = 1;
    return v;
}

}  // namespace vatzd

Long DzienZlegoDlugu(Long termin) {
    const Long dzien = termin + 90;
    return dzien < host::DATE(1, 1, 2019) ? termin + 150 : dzien;
}

Short VAT7_ZD_GENERUJDOKHANDLOWE(Long pedPonNumer, Short /*nieuzywany*/, Long data, const std::string& rejestr,
                                 Byte wariant, Byte strona) {
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury(NazwaProceduryDokumentow);
    if (pm.Inicjalizacja() == 0) return 0;
    KoniecProceduryDokumentow koniec{pm};
    // Variant 0 has no position to take a due date from, so it needs the date.
    if (wariant > vatzd::WariantPozycyjny || strona > vatzd::StronaDluznik ||
        (wariant == vatzd::WariantZbiorczy && data == 0)) {
        host::HYKERR(2861, "Błędne parametry funkcji " + std::string(NazwaProceduryDokumentow));
        return 2861;
    }

    // The checks (a document already made, a position relieved elsewhere or no longer owed) and the
    // documents they allow are one transaction: a second run at the same time waits for the write
    // lock and then finds the first run's documents, so no invoice is relieved twice; a run that
    // stops half-way keeps no document.
    host::db::Transaction tx(NazwaProceduryDokumentow);
    if (!tx.begun()) {
        host::HYKERR(2861, "Nie wygenerowano dokumentów korekty VAT-ZD: nie można rozpocząć zapisu: " +
                               (host::FERROR().empty() ? host::ERROR() : host::FERROR()));
        return 2861;
    }
    // A relief dated before its debt is bad would enter a period the law does not give it.
    if (data != 0) {
        std::vector<std::string> zaWczesnie;
        if (przedZlymDlugiem(pedPonNumer, strona, data, zaWczesnie) != 0) {
            host::HYKERR(2861, "Nie można odczytać pozycji załącznika VAT-ZD: " + (host::FERROR().empty() ? host::ERROR() : host::FERROR()));
            return 2861;
        }
        if (!zaWczesnie.empty()) {
            std::string lista;
            for (const auto& p : zaWczesnie) lista += (lista.empty() ? "" : ", ") + p;
            host::HYKERR(2861, "Nie wygenerowano dokumentów korekty VAT-ZD: data korekty " + host::FORMAT(data, "@D17") +
                                   " jest wcześniejsza niż dzień, od którego dług jest nieściągalny (90 dni po terminie płatności, "
                                   "przed 2019 r. 150 dni), pozycji: " + lista + ". Wpisz późniejszą datę korekty.");
            return 2861;
        }
    }

    const Short zapisanyTryb = OGE().GetCaptureMode();
    SystemLogClass& log = OGE().SystemLog();
    log.Start(1, 0, OTLUMACZ().TlumaczTekst(TytulGeneracji), n(host::Grupa_konfiguracji().OperatorNumer));
    log.UstawMozliwoscPrzerwania(1);
    OGE().SetCaptureMode(1);
    log.OtworzProgres();
    Long wynik = 0;
    try {
        GeneracjaDokumentow g(pedPonNumer, data, rejestr, strona);
        wynik = wariant == vatzd::WariantZbiorczy ? g.zbiorczy() : g.pozycyjny();
    } catch (const std::exception& e) {
        log.Dopisz(LogBlad, e.what());
        wynik = host::ApiDatabaseError;
    }
    // A position left out still lets the others' documents stand; any other failure keeps none.
    const bool zapisane = (wynik == 0 || wynik == vatzd::WynikPlatnoscSkorygowana) && tx.commit();
    if (!zapisane) {
        tx.rollback();
        if (wynik == 0 || wynik == vatzd::WynikPlatnoscSkorygowana) wynik = host::ApiDatabaseError;
        log.Dopisz(LogBlad, OTLUMACZ().TlumaczTekst("Zapis dokumentów korekty VAT-ZD został wycofany."));
    }
    if (log.PodajPoziom() == 1) {
        log.ZamknijProgres();
        log.Stop();
        log.Przeglad();
        log.Czysc();
        OGE().SetCaptureMode(0);
    }
    OGE().SetCaptureMode(zapisanyTryb);
    return Short(wynik);
}

Short VAT7_ZD_POZYCJENIEAKTUALNE(Long pedPonNumer, Byte strona, Long dzien, std::string* opis) {
    std::vector<NieaktualnaPozycja> pozycje;
    if (nieaktualnePozycje(pedPonNumer, strona, dzien, pozycje, true) != 0) {
        host::HYKERR(120, "PodElemDok", host::FERROR().empty() ? host::ERROR() : host::FERROR());
        return -1;
    }
    if (opis) {
        opis->clear();
        for (const auto& p : pozycje) *opis += (opis->empty() ? "" : "; ") + p.opis;
    }
    return Short(pozycje.size());
}

HOST_EXPORT(VAT7_ZD_GENERUJDOKHANDLOWE, "pedPonNumer", "nieuzywany", "data", "rejestr", "wariant", "strona")
HOST_EXPORT(VAT7_ZD_POZYCJENIEAKTUALNE, "pedPonNumer", "strona", "dzien", "opis")
