// VAT-27 corrections over registers of 10^3 and 10^4 domestic reverse-charge buyers in one month
// (a tenth with two primary addresses, a tenth with a VAT number changed against the accepted
// filing, supplies for all, services for every other buyer): the computation of the correction
// and its save, plain (VAT_27_2) and grouped (VAT_27_2GRP), next to the baseline of the service's
// statement read into a vector, one read of the previous declaration's rows and one prepared
// INSERT per stored row in one transaction. Each baseline gives the counters "ratio" (the form's mean
// wall time over its own, same size) and "ratio_cpu" (the same of the process's CPU time, which a
// loaded machine disturbs less than the wall clock). 10^5 buyers in one month do not fit the stored item
// numbers (at most 14 999 supplies), so the form refuses that save; it is not timed.
#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <time.h>

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/vatcalc/ObliczVat27.h"
#include "engine/vatlist/ObliczVat27Grp.h"
#include "forms/vat27/form.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/services.h"

namespace {

using host::db::execRaw;

// Numbers of the generated cards, addresses and documents start above the seed's.
constexpr std::int64_t B = 1'000'000;

struct Dane {
    long n = 0;
    Long korektaPlain = 0, korektaGrp = 0;
};
Dane dane;

// Register lines of month `miesiac` for n buyers, documents numbered from `od`.
void rejestr(long n, Short miesiac, long od) {
    host::db::Statement nag("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer, TRN_TrNTyp, TRN_Stan, TRN_Data2) VALUES (2033, ?, 3, 3, ?)");
    host::db::Statement vat("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, TRV_FlagaVat, TRV_ExpoNorm, "
                            "TRV_KnANumer, TRV_KorektaDanych, TRV_NettoR) VALUES (2033, ?, ?, 0, 2, 20, ?, 0, ?)");
    host::db::Statement svat("INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_DeklRok, TSV_DeklMiesiac, "
                             "TSV_RodzajZakupu, TSV_NettoR, TSV_RozliczacP) VALUES (2033, ?, ?, 1, 2026, ?, ?, ?, 1)");
    auto linia = [&](std::int64_t doc, std::int64_t lp, std::int64_t adres, int rodzaj, const Decimal& netto) {
        vat.reset();
        vat.bindAll({doc, lp, adres, netto});
        vat.step();
        svat.reset();
        svat.bindAll({doc, lp, std::int64_t{miesiac}, std::int64_t{rodzaj}, netto});
        svat.step();
    };
    const std::int64_t data = host::dayNumber(2026, miesiac, 10);
    for (long i = 1; i <= n; ++i) {
        const std::int64_t doc = 5 * B + od + i;
        nag.reset();
        nag.bindAll({doc, data});
        nag.step();
        linia(doc, 1, B + i, 1, Decimal(100 + i % 97));
        if (i % 2 == 0) linia(doc, 2, B + i, 5, Decimal(10 + i % 13));
        if (i % 10 == 0) linia(doc, 3, B + n + i, 1, Decimal(7));  // the second primary address
    }
}

// The accepted filing of month `miesiac` in form version `wersja`, with a tenth of the VAT numbers
// different from the register's.
Long zlozenie(long n, Short miesiac, Short wersja) {
    host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDNumer, PON_GIDTyp, PON_GIDFirma, PON_TypPodatku, PON_Rok, PON_Miesiac, "
                         "PON_Kwartal, PON_Numer, PON_Status, PON_Korekta, PON_Wersja) VALUES ((SELECT MAX(PON_GIDNumer) + 1 FROM "
                         "HYK.PodNag), 7697, 1, 26, 2026, ?, ?, 1, 1, 0, ?)",
                         {std::int64_t{miesiac}, std::int64_t{miesiac}, std::int64_t{wersja}});
    const Long id = Long(host::valueInt(host::db::scalar("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag")));
    host::db::Statement e("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, POE_Opis, "
                          "POE_KwotaL, POE_KwotaM, POE_KntNumer, POE_KNAId, POE_KNAIdGrupy) VALUES (7697, 1, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)");
    int d = 0, u = 0;
    for (long i = 1; i <= n; ++i) {
        const std::string nip = std::to_string((i % 10 == 3 ? 2000000000 : 1000000000) + i);
        const std::int64_t it = 1000 + ++d;
        e.reset();
        e.bindAll({std::int64_t{id}, it, it, nip, "Nabywca " + std::to_string(i), Decimal(100 + i % 97), B + i, B + i, B + i});
        e.step();
        if (i % 2 == 0) {
            const std::int64_t iu = 16000 + ++u;
            e.reset();
            e.bindAll({std::int64_t{id}, iu, iu, nip, "Nabywca " + std::to_string(i), Decimal(10 + i % 13), B + i, B + i, B + i});
            e.step();
        }
    }
    return id;
}

Long korekta(Short miesiac, Short wersja) {
    host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDNumer, PON_GIDTyp, PON_GIDFirma, PON_TypPodatku, PON_Rok, PON_Miesiac, "
                         "PON_Kwartal, PON_Numer, PON_Status, PON_Korekta, PON_Wersja) VALUES ((SELECT MAX(PON_GIDNumer) + 1 FROM "
                         "HYK.PodNag), 7697, 1, 26, 2026, ?, ?, 2, 0, 1, ?)",
                         {std::int64_t{miesiac}, std::int64_t{miesiac}, std::int64_t{wersja}});
    return Long(host::valueInt(host::db::scalar("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag")));
}

void przygotuj(long n) {
    if (dane.n == n) return;
    host::enterHostThread();
    host::db::useFreshDatabase(true);
    host::reloadConfiguration();
    execRaw("BEGIN");
    host::db::Statement a("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDFirma, KNA_GIDNumer, KNA_KntTyp, KNA_KntNumer, KNA_KnAPierwotny, "
                          "KNA_NipPrefiks, KNA_NipE, KNA_Nip, KNA_Nazwa1) VALUES (864, 1, ?, 32, ?, ?, 'PL', ?, ?, ?)");
    for (long i = 1; i <= n; ++i) {
        const std::string nip = std::to_string(1000000000 + i);
        a.reset();
        a.bindAll({B + i, B + i, B + i, nip, nip, "Nabywca " + std::to_string(i)});
        a.step();
        if (i % 10 == 0) {
            a.reset();
            a.bindAll({B + n + i, B + i, B + n + i, nip, nip, "Nabywca " + std::to_string(i) + " oddział"});
            a.step();
        }
    }
    rejestr(n, 5, 0);
    rejestr(n, 6, 10 * n);
    zlozenie(n, 5, 3);
    zlozenie(n, 6, 4);
    dane.korektaPlain = korekta(5, 3);
    dane.korektaGrp = korekta(6, 4);
    execRaw("COMMIT");
    execRaw("ANALYZE");
    dane.n = n;
}

// Mean wall and process CPU time of the timed parts, per case and size.
struct Czas {
    double wall = 0, cpu = 0;
    long n = 0;
};
std::map<std::pair<std::string, long>, Czas> czasy;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// Times one pass of the case's work into its entry.
template <class F>
void zmierz(const std::string& przypadek, long n, F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = cpuMs();
    f();
    Czas& c = czasy[{przypadek, n}];
    c.cpu += cpuMs() - c0;
    c.wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    ++c.n;
}

void naglowek(Long id) {
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.GIDTyp = 7697;
    p.GIDNumer = id;
    host::db::GET<PodNag>();
}

void korektaFormularza(benchmark::State& state, const vat27::Record& r, Long Dane::*id, Short miesiac,
                       const std::string& przypadek) {
    przygotuj(state.range(0));
    long wierszy = 0;
    for (auto _ : state) {
        state.PauseTiming();
        execRaw("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(dane.*id));
        naglowek(dane.*id);
        vat27::Formularz f(r, 26);
        f.Zadanie = 2;
        f.Rok = 2026;
        f.Okres = miesiac;
        state.ResumeTiming();
        zmierz(przypadek, state.range(0), [&] {
            if (f.ObliczFormularz() != vat27::Krok::Dalej) state.SkipWithError("computation refused");
            if (f.ZapiszFormularz() != vat27::Krok::Dalej) state.SkipWithError("save refused");
        });
        state.PauseTiming();
        wierszy = long(host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(dane.*id))));
        state.ResumeTiming();
    }
    state.counters["rows"] = double(wierszy);
}

void plain(benchmark::State& s) { korektaFormularza(s, vat27::v2, &Dane::korektaPlain, 5, "plain"); }
void grupowana(benchmark::State& s) { korektaFormularza(s, vat27::v2grp, &Dane::korektaGrp, 6, "grp"); }

// The plain work: the statement into a vector, the previous rows, one INSERT per stored row. The
// statement is the service's own text: it already reads the period's splits once through their
// period index, joins each to its line, document and address by key and groups by card and kind,
// which is the least work that gives these rows (the address data of each card's latest document
// need the same two small groupings over those lines in any text), so what the ratio shows is
// what the form adds to the statement: the computation's steps, the previous rows and the save.
void bazowe(benchmark::State& state, bool grp, Short miesiac, Long Dane::*id) {
    przygotuj(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        execRaw("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(dane.*id));
        state.ResumeTiming();
        zmierz(grp ? "bazowe grp" : "bazowe plain", state.range(0), [&] {
            std::vector<std::vector<host::Value>> wiersze;
            // One statement gives both kinds.
            const std::string sql = grp ? vatlist::vat27GrpQueryText(2026, miesiac, 0) : vatcalc::vat27QueryText(2026, miesiac, 0);
            if (grp) {
                // The grouped statement is SQLite text already, run as the service runs it.
                host::db::Statement st(sql);
                while (st.step()) wiersze.push_back(st.row());
            } else if (host::db::runSql(sql, [&](const std::vector<host::Value>& r) { wiersze.push_back(r); }) != 0) {
                state.SkipWithError("statement failed");
            }
            long poprzednich = 0;
            host::db::runSql("SELECT POE_Nazwa, POE_Opis, POE_KwotaL, POE_KntNumer, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDNumer = " +
                                 std::to_string(dane.*id - 2) + " AND POE_GIDLp >= 1000",
                             [&](const std::vector<host::Value>&) { ++poprzednich; });
            execRaw("BEGIN");
            host::db::Statement ins("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, "
                                    "POE_Opis, POE_KwotaL, POE_KwotaM, POE_KntNumer) VALUES (7697, 1, ?, ?, ?, ?, ?, ?, 0, ?)");
            std::int64_t lp = 1000;
            for (const auto& w : wiersze) {
                ++lp;
                ins.reset();
                ins.bindAll({std::int64_t{dane.*id}, lp, lp, w[1], w[2], w[3], std::int64_t{lp}});
                ins.step();
            }
            execRaw("COMMIT");
            benchmark::DoNotOptimize(poprzednich);
        });
    }
    const Czas& f = czasy[{grp ? "grp" : "plain", state.range(0)}];
    const Czas& b = czasy[{grp ? "bazowe grp" : "bazowe plain", state.range(0)}];
    if (f.n && b.n && b.wall > 0 && b.cpu > 0) {
        state.counters["ratio"] = (f.wall / double(f.n)) / (b.wall / double(b.n));
        state.counters["ratio_cpu"] = (f.cpu / double(f.n)) / (b.cpu / double(b.n));
    }
}
void bazowePlain(benchmark::State& s) { bazowe(s, false, 5, &Dane::korektaPlain); }
void bazoweGrp(benchmark::State& s) { bazowe(s, true, 6, &Dane::korektaGrp); }

const bool zarejestrowane = [] {
    for (long long n : {1'000LL, 10'000LL}) {
        benchmark::RegisterBenchmark("VAT_27_2_Correction", plain)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Baseline_VAT27", bazowePlain)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("VAT_27_2GRP_Correction", grupowana)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Baseline_VAT27Grp", bazoweGrp)->Arg(n)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
