#include "engine/vatregister/KorektaAFW.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/vatregister/ListaRejestru.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/erp/document_api.h"
#include "host/erp/numbers.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/layout.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/system_log.h"
#include "host/svc/translator.h"
#include "host/ui/window_manager.h"

namespace vatregister {

namespace {

using host::LogBlad;
using host::LogInformacja;
using host::LogOstrzezenie;

constexpr Short KntTypKartyAFW = 32;
constexpr std::size_t DlugoscOpisu = 256, DlugoscDokumentuObcego = 40, DlugoscIdentyfikatora = 60;

bool fakturaZPowiazaniem(Short typ) { return typ == 2033 || typ == 2041 || typ == 1824 || typ == 1832; }
bool raportSprzedazy(Short typ) { return typ == TypRS || typ == TypRSK; }

// One number of a bound query; nothing when the statement failed (the driver's text is in FERROR).
std::optional<Long> liczba(std::string_view sql, const std::vector<host::Value>& parametry) {
    Long wynik = 0;
    if (host::db::runSqlParams(sql, parametry, [&](const std::vector<host::Value>& w) {
            if (!w.empty()) wynik = Long(host::valueInt(w[0]));
        }) != 0)
        return std::nullopt;
    return wynik;
}

std::vector<host::Value> nr(Long n) { return {std::int64_t(n)}; }

// The trade document of the GID into the thread's TraNag buffer. The header table is keyed by
// the number alone, so a number of another table (a customs document) must not read a trade
// document that happens to have it.
bool czytajNaglowek(const Gid& g) {
    if (g.Numer == 0) return false;
    host::db::CLEAR<TraNag>();
    host::db::buf<TraNag>().GIDNumer = g.Numer;
    return host::db::GET<TraNag>() == 0 && host::db::buf<TraNag>().GIDTyp == g.Typ;
}

enum class Kwalifikacja { Nie, Tak, Blad };

// An invoice of a linked type qualifies when its kind is 3 or 10 and it is linked to a document;
// a sales report when documents bound to it are linked to another document.
Kwalifikacja kwalifikacja(const TraNag& n) {
    if (fakturaZPowiazaniem(n.GIDTyp))
        return (n.TrNTyp == 3 || n.TrNTyp == 10) && n.KonTyp != 0 ? Kwalifikacja::Tak : Kwalifikacja::Nie;
    if (!raportSprzedazy(n.GIDTyp)) return Kwalifikacja::Nie;
    const auto ile = liczba(
        "SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_SpiNumer = ? AND TRN_GIDNumer <> ? AND TRN_KonTyp <> 0",
        {std::int64_t(n.GIDNumer), std::int64_t(n.GIDNumer)});
    if (!ile) return Kwalifikacja::Blad;
    return *ile > 0 ? Kwalifikacja::Tak : Kwalifikacja::Nie;
}

host::SystemLogClass& log() { return host::OGE().SystemLog(); }

std::string tekst(std::string_view wzor, std::string_view a = {}, std::string_view b = {}) {
    return host::OTLUMACZ().TlumaczZmiennyTekst(wzor, a, b);
}

}  // namespace

std::string ZlaczDoDlugosci(const std::vector<std::string>& czesci, std::string_view separator, std::size_t maks) {
    std::string wynik;
    for (const auto& c : czesci) {
        if (wynik.empty()) {
            wynik = host::clipText(c, int(maks));
            continue;
        }
        std::string dalej = wynik + std::string(separator) + c;
        if (host::charLength(dalej) > maks) break;
        wynik = std::move(dalej);
    }
    return wynik;
}

bool PozycjaDoKorektyAFW(const Gid& g) {
    return czytajNaglowek(g) && kwalifikacja(host::db::buf<TraNag>()) == Kwalifikacja::Tak;
}

bool KorektaAFW::SprawdzDostepnoscKorektyAFW(const QTLISTAREJESTRUVAT* r) {
    dostepna_ = false;
    biezacy_ = {};
    if (p_.Filtr.NrZakladki != Tab_VAT7) return false;
    if (!p_.Zaznaczone().empty()) {
        for (const auto& z : p_.Zaznaczone())
            if (PozycjaDoKorektyAFW(host::gidFromText(z.Identyfikator))) return dostepna_ = true;
        return false;
    }
    if (!r) return false;
    biezacy_ = p_.Definicja().PodajGIDWartosc(r->Identyfikator);
    return dostepna_ = PozycjaDoKorektyAFW(biezacy_);
}

void KorektaAFW::DodajLinieKorektyAFW(const Decimal& stawka, Byte flaga, const Decimal& netto, const Decimal& vat) {
    linie_.push_back({stawka.round(2), flaga, -(netto + vat), -vat});
}

void KorektaAFW::DopiszDoLiniiKorektyAFW(LiniaKorektyAFW& l, const Decimal& netto, const Decimal& vat) {
    l.LWARTOSC -= netto + vat;
    l.LVAT -= vat;
}

void KorektaAFW::SprawdzPozycjeKorektyAFW(const Gid& gid, const std::string& identyfikator) {
    if (!czytajNaglowek(gid)) return;
    const TraNag n = host::db::buf<TraNag>();
    const std::string numer = FORMATUJNUMERDOKUMENTU(n);
    log().OtworzPoziom(tekst("Sprawdzanie pozycji %1", numer));
    auto blad = [&] {
        log().Dopisz(LogBlad, tekst("Pozycja nie może zostać dodana: %1", host::FERROR()));
        log().ZamknijPoziom(LogBlad);
    };

    const Kwalifikacja k = kwalifikacja(n);
    if (k == Kwalifikacja::Blad) return blad();
    if (k == Kwalifikacja::Nie) {
        const auto& lista = p_.Lista();
        const auto w = std::find_if(lista.begin(), lista.end(), [&](const auto& r) { return r.GIDNumer == n.GIDNumer; });
        if (w != lista.end())
            log().Dopisz(LogOstrzezenie,
                         tekst("Pozycja %1 tabeli VAT dokument %2 nie została skorygowana dokumentem A’FW ponieważ "
                               "nie jest powiązana z RS/RSK.",
                               std::to_string(w->VatNumer), numer));
        else
            log().Dopisz(LogOstrzezenie, "Pozycja nie może zostać dodana.");
        log().ZamknijPoziom();
        return;
    }

    // The linked documents' latest date and their numbers, read before anything is kept, so a
    // failed read leaves the run as it was.
    const bool rs = raportSprzedazy(n.GIDTyp);
    const auto data =
        rs ? liczba("SELECT ISNULL((SELECT MAX(rs.TRN_Data3) FROM HYK.TraNag dok JOIN HYK.TraNag rs"
                    " ON dok.TRN_KonNumer = rs.TRN_GIDNumer WHERE dok.TRN_SpiNumer = ?), 0)",
                    nr(n.GIDNumer))
           : liczba("SELECT TRN_Data3 FROM HYK.TraNag WHERE TRN_GIDNumer = ?", nr(n.KonNumer));
    if (!data) return blad();
    std::vector<Long> powiazane;
    if (rs) {
        if (host::db::runSqlParams(
                "SELECT TRN_KonNumer FROM HYK.TraNag WHERE TRN_SpiNumer = ? AND TRN_KonTyp <> 0 ORDER BY TRN_GIDNumer",
                nr(n.GIDNumer), [&](const std::vector<host::Value>& w) { powiazane.push_back(Long(host::valueInt(w[0]))); }) !=
            0)
            return blad();
    } else {
        powiazane.push_back(n.KonNumer);
    }
    std::vector<std::tuple<Decimal, Byte, Decimal, Decimal>> vat;
    if (host::db::runSqlParams("SELECT TRV_StawkaPod, TRV_FlagaVat, TRV_NettoR, TRV_VatR FROM HYK.TraVat"
                               " WHERE TRV_GIDTyp = ? AND TRV_GIDNumer = ? ORDER BY TRV_GIDLp",
                               {std::int64_t(n.GIDTyp), std::int64_t(n.GIDNumer)},
                               [&](const std::vector<host::Value>& w) {
                                   auto d = [&](std::size_t i) { return host::valueDecimal(w[i]).value_or(Decimal{}); };
                                   vat.emplace_back(d(0), Byte(host::valueInt(w[1])), d(2), d(3));
                               }) != 0)
        return blad();

    dataPowiazanych_ = std::max(dataPowiazanych_, *data);
    numeryKorygowanych_.push_back(host::CLIP(numer));
    for (Long p : powiazane)
        if (std::find(powiazane_.begin(), powiazane_.end(), p) == powiazane_.end()) powiazane_.push_back(p);
    for (const auto& [stawka, flaga, netto, kwotaVat] : vat) {
        const auto l = std::find_if(linie_.begin(), linie_.end(), [&, &s = stawka, &f = flaga](const auto& e) {
            return e.LSTAWKA == s.round(2) && e.BFLAGA == f;
        });
        if (l == linie_.end()) DodajLinieKorektyAFW(stawka, flaga, netto, kwotaVat);
        else DopiszDoLiniiKorektyAFW(*l, netto, kwotaVat);
    }
    zaakceptowane_.push_back(host::clipText(identyfikator, int(DlugoscIdentyfikatora)));
    log().Dopisz(LogInformacja, "Pozycja zostanie dodana.");
    log().ZamknijPoziom();
}

Long KorektaAFW::UtworzDokument(Long& uchwyt) {
    const auto& konfig = host::Grupa_konfiguracji();
    host::NagDokumentuAPI n{};

    // The linked documents' external numbers, in the order the positions named them.
    std::vector<std::string> obce;
    if (!powiazane_.empty()) {
        std::string sql = "SELECT TRN_GIDNumer, TRN_DokumentObcy FROM HYK.TraNag WHERE TRN_GIDNumer IN (";
        std::vector<host::Value> parametry;
        parametry.reserve(powiazane_.size());
        for (Long p : powiazane_) {
            sql += parametry.empty() ? "?" : ", ?";
            parametry.emplace_back(std::int64_t(p));
        }
        std::map<Long, std::string> wg;
        if (host::db::runSqlParams(sql + ")", parametry, [&](const std::vector<host::Value>& w) {
                wg[Long(host::valueInt(w[0]))] = host::CLIP(host::valueText(w[1]));
            }) != 0) {
            log().Dopisz(LogBlad, tekst("Nie powiodło się dodawanie dokumentu korekty: %1", host::FERROR()));
            return host::ApiDatabaseError;
        }
        for (Long p : powiazane_)
            if (auto it = wg.find(p); it != wg.end() && !it->second.empty()) obce.push_back(it->second);
    }
    n.DOKUMENTOBCY = ZlaczDoDlugosci(obce, ", ", DlugoscDokumentuObcego);

    Long adres = 0;
    host::db::GETSQL_LONG("select top 1 kna_gidnumer from HYK.kntadresy join HYK.kntkarty on kna_kntnumer = "
                          "knt_gidnumer where knt_gidnumer = 0 order by kna_gidnumer",
                          adres);
    n.ROZLICZAC = 0;
    n.OPIS = ZlaczDoDlugosci(numeryKorygowanych_, ", ", DlugoscOpisu);
    n.TYP = TypKorektyAFW;
    n.AVISTA = 1;
    n.FRSID = konfig.StrukturaFirmy;
    n.KNTTYP = KntTypKartyAFW;
    n.NB = "B";
    n.TRYB = 1;
    n.WALUTA = konfig.Waluta;
    n.DOCELOWY = n.AKRONIM = n.PLATNIK = "JEDNORAZOWY";
    n.ADRNUMER = n.KNDNUMER = adres;
    n.SERIA = "<PUS>";
    n.DATA = n.DATAVAT = host::TODAY();
    n.DATASPR = dataPowiazanych_;
    n.FORMA = 10;
    n.EXPONORM = 1;
    n.DEKLARACJAVAT7 = 0;

    log().OtworzPoziom("Dodawanie dokumentu korekty.");
    const Long status = host::NOWYDOKUMENT(konfig.DostepAPI, uchwyt, n);
    if (status != 0) {
        uchwyt = 0;
        log().Dopisz(LogOstrzezenie, tekst("Nie powiodło się dodawanie dokumentu korekty: %1",
                                           host::HYKAPIKOMUNIKATY(host::FnNowyDokument, status, n.FLAGI)));
        log().ZamknijPoziom();
        return status;
    }
    for (const auto& l : linie_) {
        host::VatDokumentuAPI v{};
        v.FLAGAVAT = l.BFLAGA;
        v.ZRODLOWA = 0;
        v.DEKLROK = v.DEKLMIESIAC = v.RODZAJZAKUPU = v.ODLICZENIAVAT = v.ROZLICZAC = v.STRUKTURA = v.ROZLICZACP = -1;
        v.FLAGANB = "B";
        v.STAWKAPOD = Long((l.LSTAWKA * Decimal::of("100")).toInt64());
        v.WARTOSC = l.LWARTOSC.toString(2);
        v.WARTOSCVAT = l.LVAT.toString(2);
        if (const Long s = host::DODAJVAT(uchwyt, v); s != 0) {
            // A correction without one of its lines would understate it: nothing is saved.
            log().Dopisz(LogOstrzezenie, tekst("Nie powiodło się dodawanie pozycji vat: %1",
                                               host::HYKAPIKOMUNIKATY(host::FnDodajVat, s, v.FLAGI)));
            host::GIDDokumentuAPI g;
            (void)host::ZAMKNIJDOKUMENT(uchwyt, g, -1);
            uchwyt = 0;
            log().Dopisz(LogOstrzezenie, "Dokument korekty nie został zapisany.");
            log().ZamknijPoziom();
            return s;
        }
    }
    log().ZamknijPoziom();
    return 0;
}

Gid KorektaAFW::GenerujKorekteAFW() {
    host::SETSYSTEMPROP(host::PropWlasciwoscPaska, 0);
    struct PrzywrocPasek {
        ~PrzywrocPasek() { host::SETSYSTEMPROP(host::PropWlasciwoscPaska, 1); }
    } przywroc;
    zaakceptowane_.clear();
    linie_.clear();
    numeryKorygowanych_.clear();
    powiazane_.clear();
    dataPowiazanych_ = 0;

    auto& oge = host::OGE();
    const Short przechwytywanie = oge.GetCaptureMode();
    oge.SetCaptureMode(1, host::OTLUMACZ().TlumaczTekst("korekta A`FW"));
    log().UstawMozliwoscPrzerwania(0);
    // The bar runs to its end (100 %) in one step per marked row, or in one for the current row.
    log().setProgressSteps(std::max<Long>(Long(p_.Zaznaczone().records()), 1));
    log().OtworzProgres();
    log().OtworzPoziom("Sprawdzanie zaznaczonych pozycji.");
    if (!p_.Zaznaczone().empty()) {
        for (const auto& z : p_.Zaznaczone()) {
            if (const Gid g = host::gidFromText(z.Identyfikator); g.Numer != 0) SprawdzPozycjeKorektyAFW(g, z.Identyfikator);
            log().advanceProgress();
        }
    } else if (biezacy_.Numer != 0) {
        SprawdzPozycjeKorektyAFW(biezacy_, host::gidToText(biezacy_));
        log().advanceProgress();
    }
    Long uchwyt = 0;
    if (zaakceptowane_.empty())
        log().Dopisz(LogOstrzezenie, "Żadna pozycja nie została przyjęta: dokument korekty nie został utworzony.");
    else
        (void)UtworzDokument(uchwyt);
    log().ZamknijPoziom();
    log().ZamknijProgres();
    oge.SetCaptureMode(przechwytywanie);

    host::GIDDokumentuAPI g;
    if (uchwyt == 0) return {};
    if (const Long s = host::ZAMKNIJDOKUMENT(uchwyt, g, 1); s != 0) {
        host::HYKERR(2861, tekst("Nie powiodło się zapisywanie dokumentu: %1",
                                 host::HYKAPIKOMUNIKATY(host::FnZamknijDokument, s)));
        (void)host::ZAMKNIJDOKUMENT(uchwyt, g, -1);
        return {};
    }
    return Gid{g.TTYP, g.TFIRMA, g.TNUMER, g.TLP};
}

}  // namespace vatregister
