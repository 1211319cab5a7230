// The register's spreadsheet export (the window's whole query, read through the browse's
// auxiliary read and written into the workbook as it goes) on generated registers of 10^5 and
// 10^6 purchase documents with one VAT line each. The counter "peak_MB" is the process's peak
// resident size during the export (the peak is reset to the current size before it starts) and
// "growth_MB" that peak over the size at the start: neither may grow with the rows. "rows" is
// the count of sheet lines written.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "engine/vatregister/ListaRejestru.h"
#include "engine/vatregister/PrzyciskiRejestru.h"
#include "engine/vatregister/WarunkiFiltru.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/threads.h"

namespace {

using namespace vatregister;

std::map<long, std::string> bazy;  // documents -> database file

// A size of /proc/self/status in MB ("VmHWM:" the peak resident size, "VmRSS:" the current one).
double rozmiarMB(const char* pole) {
    std::ifstream in("/proc/self/status");
    std::string linia;
    while (std::getline(in, linia))
        if (linia.rfind(pole, 0) == 0) return std::stod(linia.substr(6)) / 1024.0;
    return 0;
}
// Resets the peak resident size to the current one.
void zerujSzczyt() { std::ofstream("/proc/self/clear_refs") << "5"; }

void uzyj(long dokumenty) {
    host::enterHostThread();
    if (auto it = bazy.find(dokumenty); it != bazy.end()) {
        host::db::forgetThreadPlaces();
        host::db::closeThreadConnection();
        host::db::useDatabase(it->second);
        return;
    }
    bazy[dokumenty] = host::db::useFreshDatabase(false);
    std::mt19937 rng(20261201);
    host::db::execRaw("BEGIN");
    host::db::Statement nag(
        "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_GIDLp, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer,"
        " TRN_TrNRok, TRN_TrNMiesiac, TRN_TrNSeria, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, TRN_VatDzien,"
        " TRN_VatNumer, TRN_Data2, TRN_DataPO, TRN_Data3, TRN_DokumentObcy, TRN_Stan)"
        " VALUES (1521, 1, ?, 0, 1521, 1, ?, 2026, ?, 'A', 1, 'ZAK', 2026, ?, ?, ?, ?, ?, ?, ?, 3)");
    host::db::Statement vat(
        "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, TRV_FlagaVat,"
        " TRV_NettoP, TRV_VatP, TRV_NettoR, TRV_VatR, TRV_ExpoNorm, TRV_Rozliczac) VALUES (1521, 1, ?, 1, 23, 2, ?, ?,"
        " 0, 0, 1, 1)");
    host::db::Statement svat(
        "INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_NettoP, TSV_VatP,"
        " TSV_NettoR, TSV_VatR, TSV_DataOP, TSV_DataPO, TSV_DeklRok, TSV_DeklMiesiac, TSV_Rozliczac, TSV_RodzajZakupu)"
        " VALUES (1521, 1, ?, 1, 1, ?, ?, 0, 0, ?, ?, 2026, ?, 1, 1)");
    for (long i = 1; i <= dokumenty; ++i) {
        const int mies = int((i - 1) * 12 / dokumenty) + 1;
        const Long data = host::dayNumber(2026, mies, 1 + int(rng() % 28));
        const double netto = double(100 + rng() % 1000000) / 100, podatek = double(std::int64_t(netto * 23)) / 100;
        nag.reset();
        nag.bindAll({std::int64_t{i}, std::int64_t{i}, std::int64_t{mies}, std::int64_t{mies}, std::int64_t{data},
                     std::int64_t{i}, std::int64_t{data}, std::int64_t{data}, std::int64_t{data},
                     "FV " + std::to_string(i)});
        nag.step();
        vat.reset();
        vat.bindAll({std::int64_t{i}, netto, podatek});
        vat.step();
        svat.reset();
        svat.bindAll({std::int64_t{i}, netto, podatek, std::int64_t{data}, std::int64_t{data}, std::int64_t{mies}});
        svat.step();
    }
    host::db::execParams("INSERT INTO HYK.Nazwy (NAZ_GIDTyp, NAZ_GIDNumer, NAZ_Nazwa, NAZ_Nazwa1) VALUES (576, 1, 'ZAK', "
                         "'          0')");
    host::db::execRaw("COMMIT");
    host::db::execRaw("ANALYZE");
}

void eksport(benchmark::State& state) {
    const long dokumenty = long(state.range(0));
    uzyj(dokumenty);
    const std::string plik =
        (std::filesystem::temp_directory_path() / ("rejestr_bench_" + std::to_string(::getpid()) + ".xlsx")).string();
    long wiersze = 0;
    double szczyt = 0, przyrost = 0;
    for (auto _ : state) {
        PrzegladRejestru p;
        auto& f = p.Filtr;
        f.Rejestr = WszystkieZakupu;
        f.lZakupSprzedaz = 1;
        f.NrZakladki = Tab_WgNumeru;
        f.FirmaNumer = 1;
        f.MiesiacCzyKwartal = 2;  // "Okres" with no bounds: the whole period
        if (!p.Przygotuj()) return state.SkipWithError("the list cannot be prepared");
        EksportRejestru e(p, false, true);
        e.Init();
        zerujSzczyt();
        const double przed = rozmiarMB("VmRSS:");
        const auto t0 = std::chrono::steady_clock::now();
        const Long rc = e.Export("Rejestr VAT", plik, 2700);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        szczyt = rozmiarMB("VmHWM:");
        przyrost = szczyt - przed;
        if (rc != 0) return state.SkipWithError("the export failed");
        wiersze = e.wynik().rows;
    }
    std::filesystem::remove(plik);
    if (wiersze != dokumenty) return state.SkipWithError("not every row was written");
    state.counters["rows"] = double(wiersze);
    state.counters["peak_MB"] = szczyt;
    state.counters["growth_MB"] = przyrost;
}

const bool zarejestrowane = [] {
    benchmark::RegisterBenchmark("EksportRejestru", eksport)
        ->Arg(100'000)
        ->Arg(1'000'000)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
