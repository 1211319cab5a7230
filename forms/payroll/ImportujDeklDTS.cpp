#include "forms/payroll/ImportujDeklDTS.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <sqlite3.h>
#include <vector>

#include "forms/payroll/DeklDodajPlatnosc.h"
#include "forms/payroll/KwotyDeklaracji.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/payroll.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/kept_statement.h"
#include "host/db/transaction.h"
#include "host/db/view.h"
#include "host/erp/payroll_transfer.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/history.h"
#include "host/svc/services.h"

using host::db::buf;

namespace payroll {

std::string opisDeklaracjiDts(Short typDeklar, Long okres) {
    const RodzajDeklaracji* r = rodzajDeklaracji(typDeklar);
    const std::string nazwa = r ? r->nazwa : "<Nieznany typ>";
    return fmt::format("{} {:04}/{:02}", nazwa, okres / 100, okres % 100).substr(0, 50);
}

namespace {

constexpr const char* NazwaImportowania = "ImportujDeklDTS";

std::string tlumacz(std::string_view tekst, std::string_view v1 = {}) {
    return host::OTLUMACZ().TlumaczZmiennyTekst(host::OTLUMACZ().TlumaczTekst(tekst), v1);
}

// One value of a query with bound parameters; nullopt when the query failed.
std::optional<Long> wartosc(std::string_view sql, const std::vector<host::Value>& params) {
    Long v = 0;
    const int rc = host::db::runSqlParams(sql, params, [&](const std::vector<host::Value>& row) {
        if (!row.empty()) v = Long(host::valueInt(row[0]));
    });
    if (rc != 0) return std::nullopt;
    return v;
}

class Import {
public:
    explicit Import(host::Queue<host::erp::Identyfikator>& qlp) : qlp_(qlp) {}

    void run() {
        host::Procedura procedura(NazwaImportowania);
        if (!procedura.dziala()) return;
        if (!host::db::checkOpenAll({"DtsDeklaracjeElem", "DtsDeklaracjeNag", "PodElem", "PodNag"})) return;
        log_.Start(1, 8, tlumacz("Import danych deklaracji"), "");
        log_.OtworzProgres();
        log_.UstawMozliwoscPrzerwania(1);
        host::OGE().SetSystemLog(&log_);
        host::OGE().SetCaptureMode(1);
        log_.OtworzPoziom(tlumacz("Import danych"));
        log_.OtworzPoziom(tlumacz("Wczytywanie danych"));

        bool zatrzymany = false;
        for (std::size_t i = 1; i <= qlp_.records() && !zatrzymany; ++i) {
            qlp_.get(i);
            const Wynik w = deklaracja(std::atol(host::CLIP(qlp_.buf.Identyfikator).c_str()));
            // A skipped declaration goes straight on; an early end and the regular end of a
            // declaration both meet the check, so nothing inserted survives a logged error.
            if (w == Wynik::Pominieta) continue;
            zatrzymany = !dalej();
        }
        // The check once more after the last entry: an error of a skipped last declaration counts too.
        if (!zatrzymany && !dalej()) zatrzymany = true;
        // The run is one write transaction: a stop takes back all it wrote, staging marks included.
        if (!zatrzymany && przebieg_ && !przebieg_->commit()) zatrzymany = true;
        if (zatrzymany) {
            log_.Dopisz(host::LogOstrzezenie,
                        tlumacz("Operacja została przerwana lub wystąpiły błędy. Wszelkie zmiany zostaną wycofane"));
            log_.ZamknijPoziom(2);
        }
        przebieg_.reset();
        zakoncz();
    }

private:
    enum class Wynik { Gotowa, Pominieta, Koniec };

    bool dalej() const { return log_.Dalej() != 0 && log_.IloscZdarzen(host::LogBlad) == 0; }
    void blad(const std::string& t) { log_.Dopisz(host::LogBlad, t); }

    Wynik deklaracja(Long ddnId) {
        // The staged row, its mark and the checks are read inside the run's transaction, which
        // holds the write lock to the run's end (begun with the first declaration): another window
        // importing the same marked row at once waits for it, then finds the declaration of the
        // period (or the row transferred) and skips it, as when it presses after this run ended.
        if (!przebieg_) przebieg_.emplace(NazwaImportowania);
        if (!przebieg_->begun()) {
            blad(tlumacz("Błąd autonumeracji tabeli PODNag"));
            return Wynik::Koniec;
        }
        host::db::CLEAR<DtsDeklaracjeNag>();
        buf<DtsDeklaracjeNag>().Id = ddnId;
        if (host::db::GET<DtsDeklaracjeNag>() != 0) {
            blad(tlumacz("Błąd pobrania rekordu DtsDeklaracjeNag. DDN_Id = %1", std::to_string(ddnId)));
            return Wynik::Koniec;
        }
        const DtsDeklaracjeNag dts = buf<DtsDeklaracjeNag>();
        const Short rok = Short(dts.Okres / 100), miesiac = Short(dts.Okres % 100);
        const std::string opis = opisDeklaracjiDts(dts.TypDeklar, dts.Okres);
        // The staging procedure delivers periods yyyymm; anything else would make a declaration of
        // no real period.
        if (dts.Okres < 100001 || dts.Okres > 999912 || miesiac < 1 || miesiac > 12) {
            blad(fmt::format("Błędny okres deklaracji DtsDeklaracjeNag. DDN_Id = {}, okres = {}", ddnId, dts.Okres));
            return Wynik::Pominieta;
        }
        if (!sprawdz(dts, rok, miesiac, opis)) return Wynik::Pominieta;
        // The window lists rows not yet transferred; one transferred since it read them (by a
        // run of another window) is not imported again, whatever its kind's own check allows.
        if (dts.VT != 0) {
            log_.Dopisz(host::LogOstrzezenie,
                        tlumacz("Nie można przenieść deklaracji %1. Deklaracja została już przeniesiona.", opis));
            return Wynik::Pominieta;
        }

        const RodzajDeklaracji* r = rodzajDeklaracji(dts.TypDeklar);
        if (!r) {
            blad(tlumacz("Błedny typ deklaracji"));
            return Wynik::Koniec;
        }
        // Header, values, staging mark and payments of one declaration stand or fall together,
        // inside the run's transaction.
        host::db::Transaction trans(NazwaImportowania, host::db::Transaction::Granica{});
        if (!trans.begun()) {
            blad(tlumacz("Błąd autonumeracji tabeli PODNag"));
            return Wynik::Koniec;
        }
        if (!naglowek(dts, *r, rok, miesiac)) {
            trans.rollback();
            blad(tlumacz("Błąd autonumeracji tabeli PODNag"));
            return Wynik::Koniec;
        }
        const PodNag nag = buf<PodNag>();
        const Gid gid{nag.GIDTyp, nag.GIDFirma, nag.GIDNumer, 0};
        if (!oznaczIWartosci(dts, nag)) {
            trans.rollback();
            return Wynik::Koniec;
        }

        log_.OtworzPoziom(tlumacz("Generacja płatności"));
        buf<PodNag>() = nag;
        const Short platnosci = host::bind<DeklDodajPlatnoscSig>("DeklDodajPlatnosc")(host::gidToText(gid));
        const std::string id = std::to_string(nag.Identyfikator);
        if (platnosci < 1) {
            trans.rollback();
            log_.Dopisz(host::LogInformacja, tlumacz("Deklaracja o identyfikatorze %1 nie została zaimportowana.", id));
        } else {
            // The history entry goes with the declaration: none for a declaration that did not stay.
            host::ZAPISZHISTORIEOPERACJI(11, gid);
            if (trans.commit()) {
                log_.Dopisz(host::LogInformacja, tlumacz("Deklaracja o identyfikatorze %1 została zaimportowana.", id));
            } else {
                log_.Dopisz(host::LogBlad, tlumacz("Deklaracja o identyfikatorze %1 nie została zaimportowana.", id));
            }
        }
        log_.ZamknijPoziom(2);
        return Wynik::Gotowa;
    }

    // Step 5: may the declaration be added? false skips it (with its log entry).
    bool sprawdz(const DtsDeklaracjeNag& dts, Short rok, Short miesiac, const std::string& opis) {
        const std::vector<host::Value> okres{std::int64_t{dts.TypDeklar}, std::int64_t{miesiac}, std::int64_t{rok}};
        if (dts.TypDeklar == 120) {
            bool reczna = false;
            host::db::runSqlParams("SELECT DISTINCT PON_Identyfikator,PON_LumenoID FROM HYK.PodNag WHERE "
                                   "PON_TypPodatku = ? AND PON_Miesiac=? AND PON_Rok=? AND PON_Identyfikator =?",
                                   {okres[0], okres[1], okres[2], std::int64_t{dts.Identyfikator}},
                                   [&](const std::vector<host::Value>& row) {
                                       if (row.size() > 1 && host::valueInt(row[1]) == 0) reczna = true;
                                   });
            if (reczna)
                log_.Dopisz(host::LogOstrzezenie,
                            tlumacz("Deklaracja o identyfikatorze %1 znajduje się już w bazie danych VT,bez wskazania "
                                    "na źródło pochodzenia. Po imporcie sprawdź, czy istniejący i nowy zapis nie "
                                    "stanowią duplikacji. ",
                                    std::to_string(dts.Identyfikator)));
            return true;
        }
        if (dts.TypDeklar == 500) {
            bool jest = false;
            host::db::runSqlParams("SELECT PON_Identyfikator FROM HYK.PodNag WHERE PON_TypPodatku = ? AND "
                                   "PON_Miesiac = ? AND PON_Rok = ?",
                                   okres, [&](const std::vector<host::Value>& row) {
                                       const Long id = Long(host::valueInt(row[0]));
                                       if (id != 0 && id == dts.Identyfikator) jest = true;
                                   });
            if (jest) {
                blad(tlumacz("Deklaracja o identyfikatorze %1 znajduje się już w bazie danych. Ponowne dodanie "
                             "deklaracji nie jest możliwe. W celu wykonania importu zmień lub usuń deklarację o "
                             "podanym identyfikatorze.",
                             std::to_string(dts.Identyfikator)));
                return false;
            }
            return true;
        }
        const auto ile = wartosc("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku=? AND PON_Miesiac=? AND PON_Rok=?",
                                 okres);
        if (!ile) {
            blad(tlumacz("Błąd sprawdzania deklaracji źródłowej."));
            return false;
        }
        if (*ile > 0) {
            log_.Dopisz(host::LogOstrzezenie,
                        tlumacz("Nie można przenieść deklaracji %1. W programie jest już deklaracja wygenerowana na "
                                "ten rok i miesiąc.",
                                opis));
            return false;
        }
        return true;
    }

    // Steps 6 and 7: the header with the next number of its kind and period (read inside the
    // declaration's transaction); a failed insert may be retried with a fresh maximum.
    bool naglowek(const DtsDeklaracjeNag& dts, const RodzajDeklaracji& r, Short rok, Short miesiac) {
        const auto& cfg = host::Grupa_konfiguracji();
        PodNag n;
        n.GIDTyp = r.gidTyp;
        n.GIDFirma = cfg.Firma;
        n.TypPodatku = dts.TypDeklar;
        n.Wersja = r.rodzaj == Rodzaj::DRA ? (dts.Wersja >= 4 ? dts.Wersja : 0)
                                           : r.rodzaj == Rodzaj::PPK ? dts.Wersja : 0;
        n.Rok = rok;
        n.Miesiac = miesiac;
        n.Identyfikator = dts.Identyfikator;
        n.TStamp = host::TIMESTAMP();
        const Gid ope = cfg.Operator();
        n.OpeWprTyp = ope.Typ;
        n.OpeWprFirma = ope.Firma;
        n.OpeWprNumer = ope.Numer;
        n.OpeWprLp = ope.Lp;
        n.LumenoID = (r.rodzaj == Rodzaj::DRA || r.rodzaj == Rodzaj::PPK) ? dts.DkNid : 0;
        for (;;) {
            const auto max = wartosc("SELECT MAX(PON_Numer) FROM HYK.PodNag WITH (NOLOCK) WHERE  PON_TypPodatku=? "
                                     "AND PON_Rok=? AND PON_Miesiac=?",
                                     {std::int64_t{n.TypPodatku}, std::int64_t{rok}, std::int64_t{miesiac}});
            if (!max) return false;
            buf<PodNag>() = n;
            buf<PodNag>().Numer = *max + 1;
            if (host::db::ADD<PodNag>() == 0) {
                host::clearError();
                return true;
            }
            if (host::STANDARDWARNING(25, "PodNag") != host::ButtonRetry) return false;
        }
    }

    // A staged value as the declaration's DECIMAL(precision, scale) column holds it (null is 0);
    // nullopt for a text that is no number, a value beyond the exact range or beyond the column,
    // which would otherwise be stored wrapped, as zero or inexactly.
    static std::optional<Decimal> wartoscKolumny(const host::Value& v, int precyzja, int skala) {
        if (host::valueIsNull(v)) return Decimal{};
        return host::erp::liczbaKolumny(v, precyzja, skala);
    }

    // Steps 8 and 9: the staging mark and the values. The values' line numbers count from 1 for
    // the new declaration: no one else sees it inside the run's transaction, so an insert that
    // fails is no race for a line and is not retried.
    bool oznaczIWartosci(const DtsDeklaracjeNag& dts, const PodNag& nag) {
        // Only the mark changes: one column, so no other index of the staged row is rewritten.
        if (host::db::runSqlParams("UPDATE HYK.DtsDeklaracjeNag SET DDN_VT = 1 WHERE DDN_Id = ?",
                                   {std::int64_t{dts.Id}}) != 0)
            blad(tlumacz("Wystąpił błąd przy aktualizacji rekordu"));

        // The staged values in key order, each written as the declaration's next item; one
        // prepared statement serves the whole run.
        try {
            host::db::KeptStatement wartosci("SELECT DDE_Pozycja, DDE_Kwota, DDE_Ilosc, DDE_Nazwa, DDE_Opis FROM "
                                               "HYK.DtsDeklaracjeElem WHERE DDE_DDNID = ? ORDER BY DDE_Id");
            wartosci->bind(1, std::int64_t{dts.Id});
            if (!wstaw_)
                wstaw_ = std::make_unique<host::db::Statement>(
                    "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_TypPodatku, "
                    "POE_Rok, POE_Miesiac, POE_Pozycja, POE_SubPozycja, POE_KwotaL, POE_KwotaM, POE_Nazwa, POE_Opis) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)");
            // The declaration's columns are bound once; each value binds only what is its own.
            wstaw_->reset();
            wstaw_->bindAll({std::int64_t{nag.GIDTyp}, std::int64_t{nag.GIDFirma}, std::int64_t{nag.GIDNumer},
                             std::int64_t{0}, std::int64_t{nag.TypPodatku}, std::int64_t{nag.Rok},
                             std::int64_t{nag.Miesiac}});
            std::int64_t lp = 0;
            while (wartosci->step()) {
                const auto kwota = wartoscKolumny(wartosci->column(1), 15, 2);
                const auto ilosc = wartoscKolumny(wartosci->column(2), 5, 0);
                if (!kwota || !ilosc) {
                    blad(fmt::format("Błędna kwota deklaracji DtsDeklaracjeElem. DDN_Id = {}, pozycja = {}, kwota = {}, "
                                     "ilość = {}",
                                     dts.Id, host::valueText(wartosci->column(0)), host::valueText(wartosci->column(1)),
                                     host::valueText(wartosci->column(2))));
                    return false;
                }
                sqlite3_reset(wstaw_->handle());  // the bindings stay
                wstaw_->bind(4, ++lp);
                wstaw_->bind(8, wartosci->column(0));
                wstaw_->bind(9, *kwota);
                wstaw_->bind(10, *ilosc);
                wstaw_->bind(11, host::CLIP(host::valueText(wartosci->column(3))));
                wstaw_->bind(12, host::CLIP(host::valueText(wartosci->column(4))));
                wstaw_->step();
            }
        } catch (const host::db::DbError&) {
            blad(tlumacz("Błąd autonumeracji tabeli PodElem"));
            return false;
        }
        return true;
    }

    void zakoncz() {
        log_.ZamknijPoziom(2);
        log_.ZamknijPoziom(2);
        log_.Stop();
        host::OGE().SetCaptureMode(0);
        host::OGE().SetSystemLog();
        log_.Przeglad();
    }

    host::Queue<host::erp::Identyfikator>& qlp_;
    host::SystemLogClass log_;
    std::unique_ptr<host::db::Statement> wstaw_;
    std::optional<host::db::Transaction> przebieg_;
};

}  // namespace
}  // namespace payroll

void ImportujDeklDTS(host::Queue<host::erp::Identyfikator>& QLP) {
    host::db::BufferGuard<DtsDeklaracjeNag> keepNag;
    host::db::BufferGuard<DtsDeklaracjeElem> keepElem;
    host::db::BufferGuard<PodElem> keepPoe;
    host::db::BufferGuard<PodNag> keepPon;
    payroll::Import(QLP).run();
}
HOST_EXPORT(ImportujDeklDTS, "QLP")
