// OBLICZVAT7 on generated registers of 10^4, 10^5 and 10^6 VAT lines over 24 months (2019-2020),
// next to the plain aggregate SQL over the same join and period filter:
//   *_Period    one SELECT ... GROUP BY reading each line of the period once;
//   *_SameRows  one SELECT ... GROUP BY reading exactly the lines the computation reads from the
//               trade documents (the sales of the six-month window and the purchases of the period);
//   FiveQueries the computation as it was before it read the register once: its five aggregate
//               queries one after another, then the same classification (the "before" figure).
// The VAT-7 family forms on the same register: the quarterly compute action, and the stored VAT-7D
// declarations of each version loaded, computed and saved (Form_VAT_7D_N_Stored).
// The counter "per_line" is the time per VAT line of the period. The register is generated (and,
// with HYK_BENCH_ANALYZE set, given planner statistics) before any timing starts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/cele.h"
#include "bench/rejestr_vat7_dane.h"
#include "bench/vat7_deklaracje.h"
#include "engine/vatcalc/ObliczVat7.h"
#include "engine/vatcalc/ObliczVat7PiecZapytan.h"
#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/versions/registry.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"

namespace {

constexpr Short Rok = 2020;
constexpr Byte Miesiac = 6;
constexpr Byte Kwartal = 2;

using rejestr_vat7::plikBazy;
using rejestr_vat7::zbuduj;

std::string polaczenie() {
    return " FROM HYK.TraVat JOIN HYK.TraNag B ON TRV_GIDTyp=B.TRN_GIDTyp AND TRV_GIDNumer=B.TRN_GIDNumer JOIN "
           "HYK.TraSVat ON TRV_GIDTyp = TSV_GIDTyp AND TRV_GIDNumer = TSV_GIDNumer AND TRV_GIDLp = TSV_GIDLp ";
}
std::string agregat(const std::string& warunek) {
    return "SELECT TRV_GIDTyp, TRV_StawkaPod, TRV_FlagaVat, TSV_RodzajZakupu, TSV_OdliczeniaVat, TRV_ExpoNorm, "
           "B.TRN_VatKorekta, SUM(CASE WHEN (TSV_NettoP+TSV_VatP)<>0 THEN TSV_NettoP ELSE TSV_NettoR END), SUM(CASE WHEN "
           "(TSV_NettoP+TSV_VatP)<>0 THEN TSV_VatP ELSE TSV_VatR END)" +
           polaczenie() + " WHERE TSV_Rozliczac=1 AND B.TRN_VatRejestr<>'' AND " + warunek +
           " GROUP BY TRV_GIDTyp, TRV_StawkaPod, TRV_FlagaVat, TSV_RodzajZakupu, TSV_OdliczeniaVat, TRV_ExpoNorm, "
           "B.TRN_VatKorekta";
}
std::string okres(bool kwartalny) {
    return kwartalny ? "TSV_DeklRok=2020 AND TSV_DeklMiesiac BETWEEN 4 AND 6" : "TSV_DeklRok=2020 AND TSV_DeklMiesiac=6";
}
std::string bazaOkres(bool kwartalny) { return agregat(okres(kwartalny)); }
std::string bazaTeSameWiersze(bool kwartalny) {
    return agregat("(TSV_DeklRok=2020 AND TSV_DeklMiesiac BETWEEN 1 AND 6 AND B.TRN_VatTyp=2 OR " + okres(kwartalny) +
                   " AND B.TRN_VatTyp=1)");
}

long long linieOkresu(bool kwartalny) {
    return host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.TraSVat WHERE " + okres(kwartalny)));
}

void planZapytania(const char* nazwa, const std::string& tsql) {
    for (auto& st : host::db::adaptTsql(tsql, host::db::schemaTsqlContext())) {
        if (st.kind != host::db::AdaptedStatement::Kind::Sql) continue;
        std::fprintf(stderr, "-- %s\n", nazwa);
        host::db::Statement plan("EXPLAIN QUERY PLAN " + st.sql);
        while (plan.step()) std::fprintf(stderr, "   %s\n", host::valueText(plan.column(3)).c_str());
    }
}

void plany() {
    static bool pokazane = false;
    if (pokazane || std::getenv("HYK_BENCH_PLAN") == nullptr) return;
    pokazane = true;
    for (bool kwartalny : {false, true}) {
        const vat7::Okres o{Rok, kwartalny ? Kwartal : Miesiac, kwartalny};
        planZapytania(kwartalny ? "one read, quarter" : "one read, month", vat7::zapytanieOkresu(o, vat7::Ustawienia{}));
    }
    planZapytania("baseline, period", bazaOkres(false));
    planZapytania("baseline, same rows", bazaTeSameWiersze(false));
}

void licznik(benchmark::State& state, bool kwartalny) {
    state.counters["period_lines"] = double(linieOkresu(kwartalny));
    state.counters["per_line"] = benchmark::Counter(double(linieOkresu(kwartalny)),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void obliczVat7(benchmark::State& state, long long linie, bool kwartalny) {
    zbuduj(linie);
    plany();
    host::db::buf<PodNag>().GIDTyp = kwartalny ? vat7::TypVat7K : vat7::TypVat7;
    auto oblicz = host::bind<ObliczVat7Sig>("OBLICZVAT7");
    VatQueue q;
    for (auto _ : state) {
        if (oblicz(Rok, kwartalny ? Kwartal : Miesiac, q, 0, 21) != 0) state.SkipWithError("OBLICZVAT7 failed");
        benchmark::DoNotOptimize(q.records());
    }
    // More than the four period keys: the register was really read.
    if (q.records() <= 4) state.SkipWithError("OBLICZVAT7 read nothing");
    licznik(state, kwartalny);
}

// The baselines are floors of the read, not of the result: one GROUP BY over the lines (the
// period's, or exactly those the computation reads) by the columns the boxes are told apart by,
// the plainest statement reading those lines once; the computation's own passes group them further
// and classify them into boxes in code, which no plain statement does.
void bazowe(benchmark::State& state, long long linie, bool kwartalny, bool teSameWiersze) {
    zbuduj(linie);
    const std::string sql = teSameWiersze ? bazaTeSameWiersze(kwartalny) : bazaOkres(kwartalny);
    for (auto _ : state) {
        std::size_t wiersze = 0;
        if (host::db::runSql(sql, [&](const std::vector<host::Value>&) { ++wiersze; }) != 0)
            state.SkipWithError("baseline failed");
        benchmark::DoNotOptimize(wiersze);
    }
    licznik(state, kwartalny);
}

// The five queries and the classification, as the computation ran before the one read.
void piecZapytan(benchmark::State& state, long long linie, bool kwartalny) {
    zbuduj(linie);
    const vat7::Okres o{Rok, kwartalny ? Kwartal : Miesiac, kwartalny};
    const vat7::Ustawienia u = vat7::ustawieniaZKonfiguracji(21);
    VatQueue q;
    for (auto _ : state) {
        if (vat7::piecZapytan::oblicz(o, u, q) != 0) state.SkipWithError("five queries failed");
        benchmark::DoNotOptimize(q.records());
    }
    licznik(state, kwartalny);
}

// The compute action of a quarterly form through the family engine (previous declaration, sales
// structure of the previous year, OBLICZVAT7 of the quarter, the advances on VAT-7D, the box table,
// the recalculation), without a window. Computed again and again, the structure of the year before
// and the window's months before the period are read once. A write before each computation
// (untimed) makes each the first computation after that write: a document of the quarter (its
// header written, as posting it does), after which only the quarter is read again; a document of
// the year before, after which its structure is read again too; or a write elsewhere (a setting
// saved, as a declaration is), which keeps both.
enum class Zapis { Brak, Kwartal, RokPoprzedni, Inny };

void formularzKwartalny(benchmark::State& state, long long linie, const vat7::FormVersion* v, Zapis zapis) {
    zbuduj(linie);
    Short rok = Rok, kwartal = Kwartal;
    vat7::FormData f(*v, rok, kwartal);
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.GIDTyp = v->id.gidTyp;
    p.TypPodatku = v->id.taxKind;
    p.Wersja = v->id.ponWersja;
    p.Rok = rok;
    p.Miesiac = kwartal;
    f.ZadanieWejsciowe = f.Zadanie = 1;
    // A sales document of May of the quarter; document 1 is of January of the year before.
    const std::string dokumentKwartalu = std::to_string(host::valueInt(host::db::scalar(
        "SELECT min(TRN_GIDNumer) FROM HYK.TraNag WHERE TRN_VatRok = 2020 AND TRN_VatMiesiac = 5 AND TRN_VatTyp = 2")));
    for (auto _ : state) {
        if (zapis != Zapis::Brak) {
            state.PauseTiming();
            if (zapis == Zapis::Kwartal)
                host::db::execRaw("UPDATE HYK.TraNag SET TRN_Stan = TRN_Stan WHERE TRN_GIDNumer = " + dokumentKwartalu);
            else if (zapis == Zapis::RokPoprzedni)
                host::db::execRaw("UPDATE HYK.TraNag SET TRN_Stan = TRN_Stan WHERE TRN_GIDNumer = 1");
            else
                host::db::execRaw("INSERT OR REPLACE INTO HYK.UstawieniaUzytkownika (USU_ID, USU_Klucz, USU_Nazwa, "
                                  "USU_Wartosc) VALUES (999999, 'Bench', 'Zapis', '1')");
            state.ResumeTiming();
        }
        if (f.ObliczFormularz() != vat7::Step::GoOn) state.SkipWithError("the computation failed");
        benchmark::DoNotOptimize(f.Liczba[70]);
    }
    if (f.Liczba[70].isZero() && f.Liczba[73].isZero()) state.SkipWithError("the computation read nothing");
    licznik(state, true);
}

// The plain queries over the lines a VAT-7D computation reads: the quarter, its first two months
// (the advances) and the sales of the year before (the structure), each one GROUP BY as above:
// the least SQLite work that reads each of those line sets once.
void bazowaD8(benchmark::State& state, long long linie) {
    zbuduj(linie);
    const std::string zapytania[] = {bazaOkres(true), agregat("TSV_DeklRok=2020 AND TSV_DeklMiesiac BETWEEN 4 AND 5"),
                                     agregat("TSV_DeklRok=2019 AND B.TRN_VatTyp=2")};
    for (auto _ : state) {
        std::size_t wiersze = 0;
        for (const auto& sql : zapytania)
            if (host::db::runSql(sql, [&](const std::vector<host::Value>&) { ++wiersze; }) != 0)
                state.SkipWithError("baseline failed");
        benchmark::DoNotOptimize(wiersze);
    }
    licznik(state, true);
}

// A stored VAT-7D declaration of each version loaded, computed (previous declaration, sales
// structure, OBLICZVAT7 of the quarter, the advances, the recalculation) and saved, headless, as its
// form does it, on the register of 2015-2016: the second quarter of 2016, as the VAT-7D periods end
// with that year. The declaration is made once per register, untimed. VAT-7D (8) runs first; every
// other version reports "ratio", its mean time over that of all VAT-7D (8)'s rounds at the same size
// in this process.
// Adding a version is a row.
constexpr const char* WersjeD[] = {"VAT_7D_8", "VAT_7D_7", "VAT_7D_6", "VAT_7D_5", "VAT_7D_4", "VAT_7D_3", "VAT_7D_2",
                                   "VAT_7D"};
constexpr Short RokD = 2016;

struct ZapisanaD {
    long long budowa = -1;
    Long id = 0;
};
std::map<const vat7::FormVersion*, ZapisanaD> zapisaneD;
std::map<long long, std::pair<double, long long>> msD8;  // VAT-7D (8)'s time and rounds by register size

void formularzZapisanyD(benchmark::State& state, long long linie, const char* procedura) {
    const vat7::FormVersion* v = bench_vat7::wersja(procedura);
    if (!v) {
        state.SkipWithError("the forms library has no such version");
        return;
    }
    zbuduj(linie, RokD - 1);
    auto& z = zapisaneD[v];
    if (z.budowa != rejestr_vat7::budowa) z = {rejestr_vat7::budowa, bench_vat7::nowaDeklaracja(*v, RokD, Kwartal)};
    if (z.id == 0) {
        state.SkipWithError("the declaration could not be made");
        return;
    }
    double ms = 0;
    long long n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Short rok = RokD, kwartal = Kwartal;
        vat7::FormData f(*v, rok, kwartal);
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = v->id.gidTyp;
        p.GIDNumer = z.id;
        f.ZadanieWejsciowe = f.Zadanie = 2;
        if (host::db::GET<PodNag>() != 0 || f.WczytajElementy() != vat7::Step::GoOn) state.SkipWithError("the load failed");
        if (f.ObliczFormularz() != vat7::Step::GoOn) state.SkipWithError("the computation failed");
        if (f.ZapiszFormularz() != vat7::Step::GoOn) state.SkipWithError("the save failed");
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    if (n == 0) return;
    auto& [msWzorca, nWzorca] = msD8[linie];
    if (v == &vat7::kVat7D_8) msWzorca += ms, nWzorca += n;
    else if (nWzorca > 0) state.counters["ratio"] = ms / double(n) / (msWzorca / double(nWzorca));
    state.counters["period_lines"] = double(host::valueInt(host::db::scalar(
        "SELECT count(*) FROM HYK.TraSVat WHERE TSV_DeklRok = 2016 AND TSV_DeklMiesiac BETWEEN 4 AND 6")));
}

const bool zarejestrowane = [] {
    for (long long n : {10'000LL, 100'000LL, 1'000'000LL}) {
        // Appended, not prefixed: GCC 12 at -O3 warns falsely (-Wrestrict) on "text" + std::string.
        std::string s = "/";
        s += std::to_string(n);
        benchmark::RegisterBenchmark(("OBLICZVAT7_Month" + s).c_str(), obliczVat7, n, false)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Baseline_Month_SameRows" + s).c_str(), bazowe, n, false, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Baseline_Month_Period" + s).c_str(), bazowe, n, false, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("OBLICZVAT7_Quarter" + s).c_str(), obliczVat7, n, true)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Baseline_Quarter_SameRows" + s).c_str(), bazowe, n, true, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Baseline_Quarter_Period" + s).c_str(), bazowe, n, true, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("FiveQueries_Month" + s).c_str(), piecZapytan, n, false)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("FiveQueries_Quarter" + s).c_str(), piecZapytan, n, true)->Unit(benchmark::kMillisecond);
        for (Zapis zapis : {Zapis::Brak, Zapis::Kwartal, Zapis::RokPoprzedni, Zapis::Inny}) {
            std::string k14 = "Form_VAT_7K_14_Quarter", d8 = "Form_VAT_7D_8_Quarter";
            for (std::string* nazwa : {&k14, &d8}) {
                *nazwa += zapis == Zapis::Kwartal        ? "_AfterQuarterWrite"
                          : zapis == Zapis::RokPoprzedni ? "_AfterPastYearWrite"
                          : zapis == Zapis::Inny         ? "_AfterOtherWrite"
                                                         : "";
                *nazwa += s;
            }
            benchmark::RegisterBenchmark(k14.c_str(), formularzKwartalny, n, &vat7k::v14, zapis)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(d8.c_str(), formularzKwartalny, n, &vat7::kVat7D_8, zapis)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(("Baseline_VAT_7D_8" + s).c_str(), bazowaD8, n)->Unit(benchmark::kMillisecond);
        if (n < 100'000) continue;
        for (const char* procedura : WersjeD) {
            std::string nazwa = "Form_";
            nazwa += procedura;
            nazwa += "_Stored";
            nazwa += s;
            benchmark::RegisterBenchmark(nazwa.c_str(), formularzZapisanyD, n, procedura)->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace

// The benchmark program's entry, weak so that a shared one in another bench file takes precedence;
// benchmarks run on a host thread.
__attribute__((weak)) int main(int argc, char** argv) {
    host::enterHostThread();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The rows with a target fail the run when past it (bench/cele.h).
    cele::Raport raport(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&raport);
    benchmark::Shutdown();
    // The register of a million lines takes a few hundred megabytes: not left behind.
    host::db::closeThreadConnection();
    std::error_code ec;
    if (!plikBazy.empty())
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(plikBazy + s, ec);
    return raport.status();
}
