// Signing a definition again after one of its fields was saved, for definitions of 100 and 999
// fields (three list fields of 20 columns each):
//   Definicja_PodpisPoZapisiePola  the designer's path: the field UPDATE, then in one transaction
//                                  the renumbering of the calculation order, the checksum over the
//                                  stored header and fields, the header column UPDATE;
//   Definicja_Bazowa               the plain baseline: the same field UPDATE, then in one
//                                  transaction one SELECT of the header and one of the fields in
//                                  key order, an MD5 of their values as text, and the header
//                                  column UPDATE: the least that stores a digest of the same rows
//                                  (the renumbering writes nothing when the order stands).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/SilnikDeklaracji/DefinicjePrzykladowe.h"
#include "forms/definicje/Definicje.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/digest.h"
#include "host/rt/threads.h"

namespace {

constexpr Long Definicja = 500;
long long zbudowana = 0;

void zbuduj(long long pola) {
    if (zbudowana == pola) return;
    host::enterHostThread();
    host::db::useFreshDatabase(true);
    host::db::execRaw("BEGIN");
    DefPodNag n = NowyNaglowek("BENCH", 1, 800);
    n.ID = Definicja;
    host::db::buf<DefPodNag>() = n;
    host::db::ADD<DefPodNag>();
    for (long long i = 1; i <= pola; ++i) {
        const bool lista = i % (pola / 3) == 0 && i / (pola / 3) <= 3;
        DefPodElem e = NowePole(Long(i), Long(i), Long(i), lista ? 11 : 2, "Pole " + std::to_string(i),
                                lista ? "SELECT 1" : "p" + std::to_string(i > 1 ? i - 1 : 1) + "+1", i % 7 == 0 ? 4 : 3);
        e.DPNID = Definicja;
        e.Rozmiar = Long(pola - i);
        host::db::buf<DefPodElem>() = e;
        host::db::ADD<DefPodElem>();
        if (!lista) continue;
        for (Short k = 1; k <= 20; ++k) {
            DefPodElemKolumny c = NowaKolumna(Long(i), k, "Kolumna " + std::to_string(k), 1, k <= 2 ? Byte(k) : 0);
            c.DPNId = Definicja;
            host::db::buf<DefPodElemKolumny>() = c;
            host::db::ADD<DefPodElemKolumny>();
        }
    }
    host::db::execRaw("COMMIT");
    zbudowana = pola;
}

void zapiszPole(long long i) {
    host::db::runSqlParams("UPDATE HYK.DefPodElem SET DPE_Nazwa=? WHERE DPE_DPNID=? AND DPE_Lp=?",
                           {"Pole zmienione " + std::to_string(i), std::int64_t{Definicja}, std::int64_t{5}});
}

void Definicja_PodpisPoZapisiePola(benchmark::State& state) {
    zbuduj(state.range(0));
    long long i = 0;
    for (auto _ : state) {
        zapiszPole(++i);
        benchmark::DoNotOptimize(definicje::PodpiszDefinicje(Definicja));
    }
    state.SetComplexityN(state.range(0));
}

void Definicja_Bazowa(benchmark::State& state) {
    zbuduj(state.range(0));
    long long i = 0;
    for (auto _ : state) {
        zapiszPole(++i);
        host::db::execRaw("BEGIN");
        std::string tekst;
        host::db::runSqlParams("SELECT * FROM HYK.DefPodNag WHERE DPN_ID=?", {std::int64_t{Definicja}},
                               [&](const std::vector<host::Value>& r) {
                                   for (const auto& v : r) tekst += host::valueText(v) + ",";
                               });
        host::db::runSqlParams("SELECT * FROM HYK.DefPodElem WHERE DPE_DPNID=? ORDER BY DPE_DPNID, DPE_Lp",
                               {std::int64_t{Definicja}}, [&](const std::vector<host::Value>& r) {
                                   tekst += "\r\n*";
                                   for (const auto& v : r) tekst += host::valueText(v) + ",";
                               });
        host::db::execParams("UPDATE HYK.DefPodNag SET DPN_SumaKontrolna=? WHERE DPN_ID=?",
                             {host::MD5String(tekst), std::int64_t{Definicja}});
        host::db::execRaw("COMMIT");
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(Definicja_PodpisPoZapisiePola)->Arg(100)->Arg(999)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(Definicja_Bazowa)->Arg(100)->Arg(999)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
