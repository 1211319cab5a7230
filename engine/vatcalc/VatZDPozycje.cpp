#include "engine/vatcalc/VatZDPozycje.h"

#include <exception>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/vatcalc/VatZDDokumenty.h"
#include "engine/vatcalc/vatzd_queues.h"
#include "host/db/record.h"
#include "host/db/schema/declaration_changes.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/decimal.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/services.h"

namespace {

using host::OGE;
using host::OTLUMACZ;
using host::SystemLogClass;
using host::db::buf;
using vatzd::POZZD;

constexpr std::string_view NazwaGenerujPozycje = "VAT7_ZD_GenerujPozycje";
constexpr std::string_view NazwaAktualizujKwoty = "VAT7_ZD_AktualizujKwoty";

constexpr Short WynikPominieta = 1;
constexpr Short WynikBledneParametry = 2861;
constexpr Short WynikBladZapisu = 1012;

using host::LogBlad;
using host::LogInformacja;

std::string nPoz(long long v) { return std::to_string(v); }

// The driver's text of the last failure, else the runtime's.
std::string bladPliku() { return host::FERROR().empty() ? host::ERROR() : host::FERROR(); }

std::string tlumaczPoz(std::string_view tekst, std::string_view v1 = {}, std::string_view v2 = {}) {
    return OTLUMACZ().TlumaczZmiennyTekst(tekst, v1, v2);
}

// Ends the procedure manager on every way out.
struct KoniecProceduryPozycji {
    host::VTProcedureManagerClass& pm;
    ~KoniecProceduryPozycji() { pm.Zakonczenie(); }
};

// The system log of one run: the procedure's own (log mode 0), started here and shown at the end
// when this run is the one that started it, or the caller's (log mode 1), only written into.
class LogPozycji {
public:
    explicit LogPozycji(bool wlasny) : wlasny_(wlasny), log_(OGE().SystemLog()) {
        if (!wlasny_) return;
        zapisanyTrybPrzechwytywania_ = OGE().GetCaptureMode();
        log_.Start(1, 0, OTLUMACZ().TlumaczTekst("Generacja pozycji VAT-ZD"),
                   nPoz(host::Grupa_konfiguracji().OperatorNumer));
        log_.UstawMozliwoscPrzerwania(1);
        OGE().SetCaptureMode(1);
        log_.OtworzProgres();
    }
    ~LogPozycji() {
        if (!wlasny_) return;
        if (poziom_) log_.ZamknijPoziom();
        if (log_.PodajPoziom() == 1) {
            log_.ZamknijProgres();
            log_.Stop();
            log_.Przeglad();
            log_.Czysc();
            OGE().SetCaptureMode(0);
        }
        OGE().SetCaptureMode(zapisanyTrybPrzechwytywania_);
    }
    LogPozycji(const LogPozycji&) = delete;
    LogPozycji& operator=(const LogPozycji&) = delete;

    // The level of the writing step, in the procedure's own log only.
    void otworzPoziomZapisu(std::string_view tekst) {
        if (!wlasny_ || poziom_) return;
        log_.OtworzPoziom(OTLUMACZ().TlumaczTekst(tekst));
        poziom_ = true;
    }
    SystemLogClass& log() { return log_; }
    void informacja(std::string_view tekst) { log_.Dopisz(LogInformacja, tekst); }
    void blad(std::string_view tekst) { log_.Dopisz(LogBlad, tekst); }

private:
    bool wlasny_;
    SystemLogClass& log_;
    Short zapisanyTrybPrzechwytywania_ = 0;
    bool poziom_ = false;
};

Short bledneParametry(std::string_view procedura) {
    if (host::db::OTRANS().Aktywna()) host::db::OTRANS().Rollback();
    host::HYKERR(WynikBledneParametry, "Błędne parametry funkcji " + std::string(procedura));
    return WynikBledneParametry;
}

// Period of an attachment from its main declaration: a VAT-7K (tax kind 15) and a VAT-7D (16)
// keep a quarter in PON_Miesiac, a VAT-7 a month.
bool okresZalacznika(Long id, vatzd::OKRESZD& okres) {
    host::Queue<vatzd::OKRESZD> q;
    const std::string sql = "select case when g.PON_TypPodatku in (15, 16) then 1 else 0 end TypPodatku, g.PON_Miesiac "
                            "from hyk.PodNag z join hyk.PodNag g on z.PON_Glowna = g.PON_GIDNumer where z.PON_GIDNumer= " +
                            nPoz(id) + ";";
    if (host::db::OADOQUERY().Read(sql, q) != 0 || !q.get(1)) return false;
    okres = q.buf;
    return true;
}

// The invoice number a position shows: the contractor's own number when there is one.
std::string numerFaktury(const POZZD& r) {
    std::string obcy = host::CLIP(r.DOKUMENTOBCY);
    return obcy.empty() ? host::CLIP(r.NUMERDOK) : obcy;
}

struct Parametry {
    Long& id;
    Byte strona;
    Long dataOdniesienia;
    std::optional<Gid> platnosc;
    Short rok;
    Byte kwartalny = 0, miesiac = 0, kwartal = 0;
    std::string* rejestr;
    bool korekta() const { return id == 0; }
};

// Refusals of a single payment line that need no source rows; 0 when the line may be taken.
Short odmowaPrzedOdczytem(const Parametry& p, LogPozycji& log) {
    const Gid& g = *p.platnosc;
    if (g.Typ == 0 || g.Numer == 0 || g.Lp == 0) {
        log.blad(tlumaczPoz("Błędny identyfikator płatności z tabeli TraPlat: %1", host::GID2NORM(g)));
        return WynikPominieta;
    }
    std::string nrFaktury;
    if (host::db::EXECSQL_STRING("SELECT isnull(MAX(PED_NrFaktury),'') FROM hyk.PodElemDok WHERE PED_TRPTyp= " +
                                     nPoz(g.Typ) + " and PED_TRPNumer= " + nPoz(g.Numer) + " and PED_TRPLp= " + nPoz(g.Lp),
                                 nrFaktury) != 0) {
        log.blad(tlumaczPoz("Błąd podczas odczytu rekordu z tabeli TraPlat: %1", bladPliku()));
        return WynikPominieta;
    }
    nrFaktury = host::CLIP(nrFaktury);
    const bool jest = !nrFaktury.empty();
    if (jest) {
        log.blad(p.korekta() ? tlumaczPoz("Dla płatności dokumentu %1/%2 wygenerowano już dokument korekty", nrFaktury,
                                       nPoz(g.Lp))
                             : tlumaczPoz("Pozycja dla %1/%2 już istnieje na deklaracji.", nrFaktury, nPoz(g.Lp)));
        return WynikPominieta;
    }
    return 0;
}

// The refusal of a single payment line for which the database procedure returned no row.
Short odmowaBrakWierszy(const Gid& g, LogPozycji& log) {
    host::db::BufferGuard<TraNag> zachowaj;
    host::db::CLEAR<TraNag>();
    buf<TraNag>().GIDTyp = g.Typ;
    buf<TraNag>().GIDNumer = g.Numer;
    if (host::db::GET<TraNag>("KeyGID") != 0)
        log.blad(tlumaczPoz("Błąd podczas odczytu rekordu z tabeli TraPlat: %1", bladPliku()));
    else
        log.blad(tlumaczPoz("Pozycja rejestru VAT %1/%2 nie spełnia ustawowych kryteriów ujęcia na zgłoszeniu VAT-ZD.",
                         FORMATUJNUMERDOKUMENTU(buf<TraNag>()), nPoz(g.Lp)));
    return WynikPominieta;
}

// Removes the attachment's positions of one side with their rate rows (old rate rows must never
// attach to the positions written after them). A position that already has its correction
// document stays as it is, deliberately, though a plain rerun would clear the whole side: the
// document points back to it by attachment and PED_Lp (TrN_VATZDPedNumer/TrN_VATZDPedLp), so
// removing it would orphan that document, and a new position under that number, or a second
// position of its payment, would be corrected twice or not at all.
bool usunPozycjeStrony(const Parametry& p, LogPozycji& log) {
    SystemLogClass& l = log.log();
    l.OtworzPoziom(OTLUMACZ().TlumaczTekst("Usuwanie pozycji VAT-ZD"));
    const std::string warunek = " WHERE PED_PONNumer= " + nPoz(p.id) + " AND PED_StronaWD= " + nPoz(p.strona) +
                                " AND NOT EXISTS (SELECT 1 FROM HYK.TraNag b WHERE b.TRN_VATZDPedNumer= " + nPoz(p.id) +
                                " AND b.TRN_VATZDPedLp= PED_Lp)";
    bool ok = host::db::EXECSQL("DELETE FROM HYK.PodElemDokVat WHERE PEV_PONNumer= " + nPoz(p.id) +
                                " AND PEV_PEDLp IN (SELECT PED_Lp FROM HYK.PodElemDok" + warunek + ")") == 0 &&
              host::db::EXECSQL("DELETE FROM HYK.PodElemDok" + warunek) == 0;
    if (ok)
        log.informacja(OTLUMACZ().TlumaczTekst("Usunięto pozycje"));
    else
        log.blad(tlumaczPoz("Błąd podczas zapisu do tabeli PodElemDok: %1", bladPliku()));
    l.ZamknijPoziom();
    return ok;
}

// A new temporary attachment id: below every id present (the caller holds the write lock).
bool nowyIdTymczasowy(Long& id) {
    Long najmniejszy = 0;
    if (host::db::EXECSQL_LONG("SELECT Min(PED_PonNumer) FROM HYK.PodElemDok;", najmniejszy) != 0) return false;
    id = najmniejszy >= 0 ? -1 : najmniejszy - 1;
    return true;
}

bool nastepneLp(Long id, Short& lp) {
    Long maks = 0;
    if (host::db::EXECSQL_LONG("SELECT MAX(PED_Lp) FROM HYK.PodElemDok WHERE PED_PONNumer= " + nPoz(id) + ";", maks) != 0)
        return false;
    lp = Short(maks + 1);
    return true;
}

using LiniaPlatnosci = std::tuple<std::int64_t, std::int64_t, std::int64_t>;

// Payment lines of the side that kept their positions through the clearing.
bool zachowanePlatnosci(const Parametry& p, std::set<LiniaPlatnosci>& platnosci) {
    return host::db::runSqlParams("SELECT PED_TRPTyp, PED_TRPNumer, PED_TRPLp FROM HYK.PodElemDok"
                                  " WHERE PED_PONNumer = ? AND PED_StronaWD = ?",
                                  {std::int64_t(p.id), std::int64_t(p.strona)},
                                  [&](const std::vector<host::Value>& w) {
                                      platnosci.emplace(host::valueInt(w[0]), host::valueInt(w[1]),
                                                        host::valueInt(w[2]));
                                  }) == 0;
}

// Writes the positions and rate rows of the source rows, except those of payment lines that
// already have a position; false at the first failure (logged).
bool zapiszPozycje(const Parametry& p, host::Queue<POZZD>& wiersze, LogPozycji& log, Long& ostatniId,
                   const std::set<LiniaPlatnosci>& pominiete) {
    const bool korekta = p.korekta();
    const Long firma = host::Grupa_konfiguracji().Firma;
    PodElemDok pozycja;
    bool jestPozycja = false;
    Short licznik = 0;
    for (const POZZD& r : wiersze) {
        if (pominiete.count({r.TRPGIDTYP, r.TRPGIDNUMER, r.TRPGIDLP})) continue;
        const bool nowa = !jestPozycja || r.TRPGIDTYP != pozycja.TRPTyp || r.TRPGIDNUMER != pozycja.TRPNumer ||
                          (korekta && r.TRPGIDLP != pozycja.TRPLp);
        const bool dalszaLinia = !nowa && r.TRPGIDLP != pozycja.TRPLp;
        if (nowa || dalszaLinia) {
            PodElemDok nowaPoz;
            bool ok = true;
            if (nowa) {
                if (korekta) {
                    ok = nowyIdTymczasowy(nowaPoz.PONNumer);
                    nowaPoz.Lp = 1;
                    if (ok && p.rejestr) *p.rejestr = host::CLIP(r.VATREJESTR);
                } else {
                    nowaPoz.PONNumer = p.id;
                    ok = nastepneLp(p.id, nowaPoz.Lp);
                }
                nowaPoz.TRPTyp = r.TRPGIDTYP;
                nowaPoz.TRPFirma = firma;
                nowaPoz.TRPNumer = r.TRPGIDNUMER;
                nowaPoz.KnANumer = r.KNAGIDNUMER;
                nowaPoz.KntNumer = r.KNTNUMER;
                nowaPoz.NrFaktury = numerFaktury(r);
                nowaPoz.DataWystawienia = r.TRNDATA2;
                nowaPoz.StronaWD = p.strona;
            } else {
                // A further payment line of the same invoice.
                nowaPoz = pozycja;
                nowaPoz.Lp = Short(pozycja.Lp + 1);
            }
            nowaPoz.TRPLp = r.TRPGIDLP;
            nowaPoz.TerminPlat = r.TRPTERMIN;
            const std::string opis = nowaPoz.NrFaktury + "/" + nPoz(nowaPoz.TRPLp);
            // A rate row left without its position must not attach to the new one.
            ok = ok && host::db::EXECSQL("DELETE FROM HYK.PodElemDokVat WHERE PEV_PONNumer= " + nPoz(nowaPoz.PONNumer) +
                                         " AND PEV_PEDLp= " + nPoz(nowaPoz.Lp)) == 0;
            if (ok) {
                buf<PodElemDok>() = nowaPoz;
                ok = host::db::ADD<PodElemDok>() == 0;
            }
            if (!ok) {
                log.blad(opis + " - " + tlumaczPoz("Błąd podczas zapisu do tabeli PodElemDok: %1", bladPliku()));
                return false;
            }
            log.informacja(opis);
            pozycja = nowaPoz;
            jestPozycja = true;
            ostatniId = pozycja.PONNumer;
            licznik = 0;
        }
        PodElemDokVat& v = buf<PodElemDokVat>();
        v = PodElemDokVat{};
        v.PONNumer = pozycja.PONNumer;
        v.PEDLp = pozycja.Lp;
        v.Lp = ++licznik;
        v.StawkaPod = r.STAWKAPOD;
        v.FlagaVat = r.FLAGAVAT;
        v.Struktura = r.STRUKTURA;
        v.RodzajZakupu = Byte(r.RODZAJZAKUPU);
        v.OdliczeniaVat = r.ODLICZENIAVAT;
        v.ExpoNorm = Byte(r.EXPONORM);
        v.Netto = r.NETTO;
        v.Vat = r.VAT;
        if (host::db::ADD<PodElemDokVat>() != 0) {
            log.blad(pozycja.NrFaktury + "/" + nPoz(pozycja.TRPLp) + " - " +
                     tlumaczPoz("Błąd podczas zapisu do tabeli PodElemDokVat: %1", bladPliku()));
            return false;
        }
    }
    return true;
}

// The attachment `id` and its declaration changed (logged when that cannot be stored).
bool zmienionyZalacznik(Long id, LogPozycji& log) {
    if (host::db::markAnnexChanged(id) == 0) return true;
    log.blad(tlumaczPoz("Błąd podczas zapisu do tabeli PodNag: %1", bladPliku()));
    return false;
}

Short generujPozycje(Parametry& p, Byte trybLogu) {
    LogPozycji log(trybLogu == 0);
    const bool korekta = p.korekta();
    Short wynik = 0;
    if (p.platnosc) wynik = odmowaPrzedOdczytem(p, log);
    if (wynik != 0) return wynik;

    // Clearing, source rows and writing are one transaction: a regeneration either replaces the
    // side's positions completely or leaves them as they were, and a temporary id is taken under
    // the write lock, so two runs never share one.
    host::db::Transaction tx(NazwaGenerujPozycje);
    if (!tx.begun()) {
        log.blad(OTLUMACZ().TlumaczTekst("Błąd zakładania traksakcji"));
        return WynikBladZapisu;
    }
    std::set<LiniaPlatnosci> zachowane;
    if (!korekta && !p.platnosc) {
        if (!usunPozycjeStrony(p, log)) return WynikBladZapisu;
        if (!zachowanePlatnosci(p, zachowane)) {
            log.blad(tlumaczPoz("Błąd podczas odczytu rekordu z tabeli PodElemDok: %1", bladPliku()));
            return WynikBladZapisu;
        }
    }

    std::string sql = "exec HYK.KsiVATZD_ImportTRP " + nPoz(p.strona) + ", " + nPoz(p.kwartalny) + ", " + nPoz(p.rok) + ", " +
                      nPoz(p.kwartalny ? 0 : p.miesiac) + ", " + nPoz(p.kwartalny ? p.kwartal : 0) + ", " +
                      nPoz(p.dataOdniesienia) + ", 0, 0";
    if (p.platnosc) sql += ", " + nPoz(p.platnosc->Typ) + ", " + nPoz(p.platnosc->Numer) + ", " + nPoz(p.platnosc->Lp);
    sql += ";";
    host::Queue<POZZD> wiersze;
    if (host::db::OADOQUERY().Read(sql, wiersze) != 0) {
        log.blad(tlumaczPoz("Błąd podczas odczytu rekordu z tabeli TraPlat: %1", bladPliku()));
        return WynikBladZapisu;
    }
    if (p.platnosc && wiersze.empty()) return odmowaBrakWierszy(*p.platnosc, log);

    log.otworzPoziomZapisu(korekta ? "Generacja korekt ZD" : "Generacja pozycji VAT-ZD");
    Long ostatniId = 0;
    // The attachment's positions are what its declaration files: their windows elsewhere must not
    // save older copies over them.
    if (!zapiszPozycje(p, wiersze, log, ostatniId, zachowane) || (!korekta && !zmienionyZalacznik(p.id, log)) ||
        !tx.commit()) {
        tx.rollback();
        log.blad(OTLUMACZ().TlumaczTekst("Zapis pozycji VAT-ZD został wycofany."));
        return WynikBladZapisu;
    }
    if (korekta) p.id = ostatniId;
    return 0;
}

// A decimal text of DECIMAL(precision, scale) as the host database reads it (no exponent): no
// more decimals than the scale, within range.
std::optional<Decimal> liczbaDziesietna(const std::string& tekst, int precyzja, int skala) {
    auto d = Decimal::parsePlain(host::CLIP(host::LEFT(tekst)));
    if (!d || d->round(skala) != *d || !d->fits(precyzja, skala)) return std::nullopt;
    return d->rescale(skala);
}

Short bledneKwoty() {
    host::HYKERR(2862, OTLUMACZ().TlumaczTekst("Błąd podczas aktualizacji kwot załącznika VAT-ZD: Błędne kwoty"));
    return 1;
}

Short bladZapisuStawek(const char* tabela = "PodElemDokVat") {
    host::HYKERR(WynikBladZapisu, tabela, bladPliku());
    return WynikBladZapisu;
}

Short aktualizujKwoty(Long id, Short lp, const std::string& stawkaTekst, Byte flaga, const std::string& staraTekst,
                      const std::string& nowaTekst, Byte kolumna) {
    // The texts are checked before anything is read or written: they become literals of the SQL.
    const auto stawka = liczbaDziesietna(stawkaTekst, 5, 2);
    const auto stara = liczbaDziesietna(staraTekst, 15, 2);
    const auto nowa = liczbaDziesietna(nowaTekst, 15, 2);
    if (!stawka || stawka->sign() < 0 || !stara || !nowa || kolumna > 1) return bledneKwoty();

    host::db::Transaction tx(NazwaAktualizujKwoty);
    if (!tx.begun()) {
        host::HYKERR(2862, OTLUMACZ().TlumaczTekst("Błąd zakładania traksakcji"));
        return 4;
    }
    // A rate row belongs to a position: none is written for a position the attachment does not hold.
    Long pozycji = 0;
    if (host::db::EXECSQL_LONG("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer= " + nPoz(id) + " AND PED_Lp= " + nPoz(lp),
                               pozycji) != 0)
        return bladZapisuStawek();
    if (pozycji == 0) {
        tx.rollback();
        host::HYKERR(2862, tlumaczPoz("Błąd podczas aktualizacji kwot załącznika VAT-ZD: załącznik %1 nie ma pozycji %2",
                                      nPoz(id), nPoz(lp)));
        return 1;
    }
    const std::string grupa = " WHERE PEV_PONNumer= " + nPoz(id) + " AND PEV_PEDLp= " + nPoz(lp) +
                              " AND PEV_StawkaPod= " + stawka->toString() + " AND PEV_FlagaVat= " + nPoz(flaga);
    host::Queue<vatzd::ELEMZD> wiersze;
    if (host::db::OADOQUERY().Read("SELECT PEV_Lp, PEV_Netto, PEV_Vat, PEV_StawkaPod, PEV_FlagaVat, PEV_Struktura, "
                                   "PEV_RodzajZakupu, PEV_OdliczeniaVat FROM HYK.PodElemDokVat " +
                                       grupa,
                                   wiersze) != 0)
        return bladZapisuStawek();
    wiersze.sort(&vatzd::ELEMZD::LP);
    const std::string kolumnaSql = kolumna == 0 ? "Netto" : "Vat";
    auto ustaw = [&](Short wiersz, const Decimal& kwota) {
        return host::db::EXECSQL("UPDATE HYK.PodElemDokVat SET PEV_" + kolumnaSql + "= " + kwota.toString(2) + grupa +
                                 " AND PEV_Lp= " + nPoz(wiersz)) == 0;
    };

    if (wiersze.records() > 1) {
        if (kolumna == 1 && stawka->isZero()) return bledneKwoty();
        // Each row takes its share of the new total in proportion to its old amount, rounded to the
        // grosz; the last row takes the rest, so the group adds up to the new total. With an old
        // total of 0 there is no proportion: the new total goes to the last row.
        Decimal suma;
        for (std::size_t i = 0; i < wiersze.records(); ++i) {
            const vatzd::ELEMZD& w = wiersze[i];
            const bool ostatni = i + 1 == wiersze.records();
            const Decimal kwota = kolumna == 0 ? w.NETTO : w.VAT;
            Decimal udzial;
            if (ostatni)
                udzial = *nowa - suma;
            else if (!stara->isZero())
                udzial = (*nowa * kwota).div(*stara, 2);
            suma += udzial;
            if (!ustaw(w.LP, udzial)) return bladZapisuStawek();
        }
    } else if (wiersze.records() == 1) {
        if (!ustaw(wiersze[0].LP, *nowa)) return bladZapisuStawek();
    } else {
        Long maks = 0;
        if (host::db::EXECSQL_LONG("SELECT isnull(MAX(PEV_Lp),0) FROM HYK.PodElemDokVat WHERE PEV_PONNumer= " + nPoz(id) +
                                       " AND PEV_PEDLp= " + nPoz(lp),
                                   maks) != 0)
            return bladZapisuStawek();
        PodElemDokVat& v = buf<PodElemDokVat>();
        v = PodElemDokVat{};
        v.PONNumer = id;
        v.PEDLp = lp;
        v.Lp = Short(maks + 1);
        v.StawkaPod = *stawka;
        v.FlagaVat = flaga;
        v.Struktura = 0;
        v.RodzajZakupu = 0;
        v.OdliczeniaVat = 1;
        v.ExpoNorm = 0;
        // The new rate row holds the amount in the column it was typed into, the other one 0: a VAT
        // typed is a VAT, as the window's totals count it, never a net amount.
        v.Netto = kolumna == 0 ? *nowa : Decimal{};
        v.Vat = kolumna == 1 ? *nowa : Decimal{};
        if (host::db::ADD<PodElemDokVat>() != 0) return bladZapisuStawek();
    }
    if (host::db::markAnnexChanged(id) != 0) return bladZapisuStawek("PodNag");
    if (!tx.commit()) return bladZapisuStawek();
    return 0;
}

}  // namespace

Short VAT7_ZD_GENERUJPOZYCJE(Long& pedPonNumer, Byte strona, Long dataOdniesienia, std::optional<Gid> platnosc,
                             Byte trybLogu, Short rok, std::optional<Byte> kwartalny, std::optional<Byte> miesiac,
                             std::optional<Byte> kwartal, std::string* rejestr) {
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury(NazwaGenerujPozycje);
    if (pm.Inicjalizacja() == 0) return 0;
    KoniecProceduryPozycji koniec{pm};
    try {
        Long uzytkownicy = 0;
        for (std::string_view tabela : {"PodElemDok", "PodElemDokVat", "TraNag"})
            if (host::db::VTCHECKOPEN("", tabela, uzytkownicy) != 0) return 0;

        const bool korekta = pedPonNumer == 0;
        if (strona > 1 || (korekta && (!platnosc || !kwartalny || (!miesiac && !kwartal))))
            return bledneParametry(NazwaGenerujPozycje);
        Parametry p{pedPonNumer, strona, dataOdniesienia, platnosc, rok, 0, 0, 0, rejestr};
        if (korekta) {
            p.kwartalny = *kwartalny != 0 ? 1 : 0;
            p.miesiac = miesiac.value_or(0);
            p.kwartal = kwartal.value_or(0);
            if (p.kwartalny ? p.kwartal == 0 : p.miesiac == 0) return bledneParametry(NazwaGenerujPozycje);
        } else {
            vatzd::OKRESZD okres;
            if (!okresZalacznika(pedPonNumer, okres)) return bledneParametry(NazwaGenerujPozycje);
            p.kwartalny = okres.DEKLOKRES != 0 ? 1 : 0;
            (p.kwartalny ? p.kwartal : p.miesiac) = okres.DEKLMIESIACKWARTAL;
        }
        return generujPozycje(p, trybLogu);
    } catch (const std::exception& e) {
        OGE().SystemLog().Dopisz(LogBlad, e.what());
        return WynikBladZapisu;
    }
}

Short VAT7_ZD_AKTUALIZUJKWOTY(Long pedPonNumer, Short pedLp, const std::string& stawka, Byte flagaVat,
                              const std::string& staraSuma, const std::string& nowaSuma, Byte kolumna) {
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury(NazwaAktualizujKwoty);
    if (pm.Inicjalizacja() == 0) return 0;
    KoniecProceduryPozycji koniec{pm};
    try {
        Long uzytkownicy = 0;
        for (std::string_view tabela : {"PodElemDok", "PodElemDokVat"})
            if (host::db::VTCHECKOPEN("", tabela, uzytkownicy) != 0) return 0;
        return aktualizujKwoty(pedPonNumer, pedLp, stawka, flagaVat, staraSuma, nowaSuma, kolumna);
    } catch (const std::exception& e) {
        host::HYKERR(WynikBladZapisu, "PodElemDokVat", e.what());
        return WynikBladZapisu;
    }
}

HOST_EXPORT(VAT7_ZD_GENERUJPOZYCJE, "pedPonNumer", "strona", "dataOdniesienia", "platnosc", "trybLogu", "rok",
            "kwartalny", "miesiac", "kwartal", "rejestr")
HOST_EXPORT(VAT7_ZD_AKTUALIZUJKWOTY, "pedPonNumer", "pedLp", "stawka", "flagaVat", "staraSuma", "nowaSuma", "kolumna")
