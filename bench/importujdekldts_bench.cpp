// The import of staged payroll declarations: 1 000 staged DRA declarations with 29 values each
// into a database that already holds 10^5 payroll declarations, with their numbering, checks,
// staging marks, payment lines and log, next to the baseline of the same rows (headers, values,
// payment lines, log entries, staging marks) written by plain prepared statements in one
// transaction from the same staged declarations (see bazowe). Each run stages its declarations
// anew and removes what it wrote afterwards, outside the timing. With HYK_BEZ_PLATNOSCI set the
// payment lines are left out (a stand-in answers 1), to show their share of the time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>

#include "forms/payroll/ImportujDeklDTS.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/svc/services.h"

namespace {

constexpr int Istniejace = 100000;
constexpr int Importowane = 1000;
constexpr int Wartosci = 29;
// The DRA items of version 5, in their table order.
constexpr int Pozycje[Wartosci] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 25, 26, 10, 11, 12, 13, 14, 15,
                                   16, 17, 18, 27, 28, 29, 19, 20, 21, 24, 30, 31};

bool przygotowana = false;

// 10^5 payroll declarations of the four kinds over the months of 1990 to 2029.
void przygotuj() {
    if (przygotowana) return;
    host::enterHostThread();
    host::db::useFreshDatabase(true);
    host::db::execRaw("BEGIN");
    host::db::Statement nag("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                            "PON_Miesiac, PON_Numer, PON_Wersja, PON_Identyfikator) VALUES (?, 1, ?, ?, ?, ?, ?, 5, ?)");
    host::db::Statement elem("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, "
                             "POE_TypPodatku, POE_Rok, POE_Miesiac, POE_Pozycja, POE_KwotaL, POE_KwotaM) VALUES (?, 1, "
                             "?, 1, ?, ?, ?, 16, 100, 1)");
    const Short typy[4][2] = {{6272, 3}, {6272, 6}, {6400, 120}, {6402, 500}};
    for (int i = 0; i < Istniejace; ++i) {
        const auto& t = typy[i % 4];
        const int okres = i / 4 % 480;
        const std::int64_t rok = 1990 + okres / 12, miesiac = okres % 12 + 1, numer = 1000000 + i;
        nag.reset();
        nag.bindAll({std::int64_t{t[0]}, numer, std::int64_t{t[1]}, rok, miesiac, std::int64_t{i / 1920 + 1},
                     std::int64_t{(i / 1920 + 1) * 1000000 + miesiac * 10000 + rok}});
        nag.step();
        elem.reset();
        elem.bindAll({std::int64_t{t[0]}, numer, std::int64_t{t[1]}, rok, miesiac});
        elem.step();
    }
    host::db::execRaw("COMMIT");
    host::db::execRaw("ANALYZE");
    przygotowana = true;
}

// The declaration of staged number k: a DRA of a month of 2030 to 2031 with its own identifier.
struct Dra {
    std::int64_t rok, miesiac, identyfikator;
};
Dra dra(int k) {
    const std::int64_t rok = 2030 + k % 24 / 12, miesiac = k % 12 + 1;
    return {rok, miesiac, (k / 24 + 1) * 1000000 + miesiac * 10000 + rok};
}

void usunZapisane() {
    host::db::execRaw("DELETE FROM HYK.PodElem WHERE POE_Rok >= 2030; DELETE FROM HYK.TraPlat WHERE TRP_GIDNumer IN "
                      "(SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_Rok >= 2030); DELETE FROM HYK.PodNag WHERE "
                      "PON_Rok >= 2030; DELETE FROM HYK.DtsDeklaracjeElem; DELETE FROM HYK.DtsDeklaracjeNag; "
                      "DELETE FROM HYK.HistoriaOperacji;");
}

// Stages the declarations; the queue of their DDN_Id.
host::Queue<host::erp::Identyfikator> zestaw() {
    host::Queue<host::erp::Identyfikator> q;
    host::db::execRaw("BEGIN");
    host::db::Statement nag("INSERT INTO HYK.DtsDeklaracjeNag (DDN_Id, DDN_VT, DDN_DkNid, DDN_TypDeklar, DDN_Okres, "
                            "DDN_Identyfikator, DDN_Wersja, DDN_ProgramId) VALUES (?, 0, ?, 120, ?, ?, 5, 2)");
    host::db::Statement elem("INSERT INTO HYK.DtsDeklaracjeElem (DDE_Id, DDE_DDNID, DDE_Pozycja, DDE_Kwota, DDE_Ilosc, "
                             "DDE_Nazwa, DDE_Opis) VALUES (?, ?, ?, ?, 1, 'Pozycja', '')");
    std::int64_t idElem = 0;
    for (int k = 0; k < Importowane; ++k) {
        const Dra d = dra(k);
        const std::int64_t id = k + 1;
        nag.reset();
        nag.bindAll({id, id + 50000, d.rok * 100 + d.miesiac, d.identyfikator});
        nag.step();
        for (int p : Pozycje) {
            elem.reset();
            elem.bindAll({++idElem, id, std::int64_t{p}, std::int64_t{p * 10 + k % 7}});
            elem.step();
        }
        q.add(host::erp::Identyfikator{std::to_string(id)});
    }
    host::db::execRaw("COMMIT");
    return q;
}

void import(benchmark::State& state) {
    przygotuj();
    for (auto _ : state) {
        state.PauseTiming();
        usunZapisane();
        auto q = zestaw();
        host::svc::clearReviewedLogs();
        state.ResumeTiming();
        if (std::getenv("HYK_BEZ_PLATNOSCI")) {
            host::ExportOverride<Short(std::string)> stub("DeklDodajPlatnosc", [](std::string) { return Short(1); });
            ImportujDeklDTS(q);
        } else {
            ImportujDeklDTS(q);
        }
    }
    const auto n = host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Rok >= 2030"));
    if (n != Importowane) state.SkipWithError(("imported " + std::to_string(n)).c_str());
    usunZapisane();
    state.counters["declarations"] = Importowane;
}

// The floor: the rows the import leaves, written by plain SQL in one transaction from the same
// staged declarations (staged anew before each run, untimed, as for the import). The staged headers
// and their values read by one SELECT in their order; per declaration one prepared INSERT of its
// header (numbered within its month), of each value, of its payment line to the office and of its
// log entry; then one UPDATE marking the staged declarations imported. The import's checks, look-ups
// and numbering queries are its own work, which the floor does not do.
void bazowe(benchmark::State& state) {
    przygotuj();
    for (auto _ : state) {
        state.PauseTiming();
        usunZapisane();
        (void)zestaw();
        state.ResumeTiming();
        host::db::execRaw("BEGIN");
        host::db::Statement czytaj("SELECT DDN_Id, DDN_DkNid, DDN_Okres, DDN_Identyfikator, DDE_Pozycja, DDE_Kwota, DDE_Ilosc, "
                                   "DDE_Nazwa, DDE_Opis FROM HYK.DtsDeklaracjeNag JOIN HYK.DtsDeklaracjeElem ON DDE_DDNID = "
                                   "DDN_Id WHERE DDN_VT = 0 ORDER BY DDN_Id, DDE_Id");
        host::db::Statement nag("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                                "PON_Miesiac, PON_Numer, PON_Wersja, PON_TStamp, PON_OpeWprTyp, PON_OpeWprFirma, "
                                "PON_OpeWprNumer, PON_LumenoID, PON_Identyfikator) VALUES (6400, 1, ?, 120, ?, ?, ?, 5, ?, 128, "
                                "1, 1, ?, ?)");
        host::db::Statement elem("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, "
                                 "POE_TypPodatku, POE_Rok, POE_Miesiac, POE_Pozycja, POE_KwotaL, POE_KwotaM, POE_Nazwa, "
                                 "POE_Opis) VALUES (6400, 1, ?, ?, 120, ?, ?, ?, ?, ?, ?, ?)");
        host::db::Statement plat("INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, "
                                 "TRP_KntFirma, TRP_KntNumer, TRP_Waluta, TRP_KursNr, TRP_KursL, TRP_KursM, TRP_Typ, TRP_Termin, "
                                 "TRP_FormaNr, TRP_FormaNazwa, TRP_Kwota, TRP_Pozostaje, TRP_OpeTyp, TRP_OpeFirma, TRP_OpeNumer, "
                                 "TRP_Termin2, TRP_KwotaSys, TRP_PozostajeSys, TRP_NrKonta, TRP_KnDTyp, TRP_KnDFirma, "
                                 "TRP_KnDNumer, TRP_BnkTyp, TRP_BnkFirma, TRP_BnkNumer, TRP_NrRachunku) VALUES (6400, 1, ?, 5, "
                                 "4304, 1, 10, 'PLN', 1, 1, 1, 1, ?, 20, 'Przelew', 10, 10, 128, 1, 1, ?, 10, 10, 5, "
                                 "4304, 1, 10, 752, 1, 2, '60600000000000000000000000')");
        host::db::Statement log("INSERT INTO HYK.HistoriaOperacji (HOP_ID, HOP_ObiTyp, HOP_ObiFirma, HOP_ObiNumer, HOP_ObiLp, "
                                "HOP_Kod, HOP_OpeNumer, HOP_TStamp) VALUES (?, 6400, 1, ?, 0, 11, 1, ?)");
        std::map<std::int64_t, std::int64_t> numery;  // per period
        std::int64_t ostatni = 0, numer = 5000000, lp = 0, rok = 0, miesiac = 0;
        const std::int64_t teraz = 1167802565;
        while (czytaj.step()) {
            const auto w = czytaj.row();
            if (host::valueInt(w[0]) != ostatni) {
                ostatni = host::valueInt(w[0]);
                ++numer, lp = 0;
                const std::int64_t okres = host::valueInt(w[2]);
                rok = okres / 100, miesiac = okres % 100;
                nag.reset();
                nag.bindAll({numer, rok, miesiac, ++numery[okres], teraz, w[1], w[3]});
                nag.step();
                const std::int64_t termin = host::dayNumber(Short(rok + miesiac / 12), Short(miesiac % 12 + 1), 15);
                plat.reset();
                plat.bindAll({numer, termin, termin});
                plat.step();
                log.reset();
                log.bindAll({numer, numer, teraz});
                log.step();
            }
            elem.reset();
            elem.bindAll({numer, ++lp, rok, miesiac, w[4], w[5], w[6], w[7], w[8]});
            elem.step();
        }
        host::db::execRaw("UPDATE HYK.DtsDeklaracjeNag SET DDN_VT = 1 WHERE DDN_VT = 0");
        host::db::execRaw("COMMIT");
    }
    if (host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDNumer > 5000000")) != Importowane)
        state.SkipWithError("the floor wrote another number of payment lines");
    usunZapisane();
}

const bool zarejestrowane = [] {
    benchmark::RegisterBenchmark("ImportujDeklDTS_1000Dra_29Values_Into1e5", import)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Baseline_PlainInserts_1000Dra_29Values_Into1e5", bazowe)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
