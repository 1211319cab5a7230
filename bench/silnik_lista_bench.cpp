// The DEMO-VAT detail list (field 9) rebuilt for a month of 10^4 and 10^5 sales VAT lines:
//   Lista_Przelicz       the engine's PrzeliczZawartoscListy through HYK.DPEListaPrzestaw: delete,
//                        then head rows with the key columns and one cell per other column;
//   Lista_Bazowa         the plain baseline: the same delete, one INSERT INTO PodElemNagListy ...
//                        SELECT and one INSERT INTO PodElemListy ... SELECT from the same query;
//   Lista_PierwszaStrona the first 300-row page through HYK.DPEListaPrzywroc.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/baza_rozmiaru.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/rt/threads.h"

namespace {

constexpr Short Rok = 2031;
constexpr Short Miesiac = 1;
constexpr Long DemoVat = 1;
constexpr Long PozycjaListy = 9;

long long zbudowany = 0;
Long deklaracja = 0;

// A seeded database with `linie` sales documents of one VAT line each in the month.
void zbuduj(long long linie) {
    if (zbudowany == linie) return;
    host::enterHostThread();
    host::db::useFreshDatabase(true);
    host::db::execRaw("BEGIN");
    host::db::Statement nag("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_TrNNumer, "
                            "TRN_TrNSeria, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, TRN_Stan) VALUES (2033, 1, ?, "
                            "1, ?, 'FS', 2, 'SPRZ', ?, ?, 3)");
    host::db::Statement vat("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, "
                            "TRV_NettoR, TRV_VatR) VALUES (2033, 1, ?, 1, 23, ?, ?)");
    bench::KluczeGeneratora klucze;
    for (long long i = 1; i <= linie; ++i) {
        std::int64_t numer = 5'000'000 + i;
        nag.reset();
        nag.bindAll({numer, std::int64_t(i), std::int64_t(Rok), std::int64_t(Miesiac)});
        nag.step();
        vat.reset();
        double netto = double(100 + i % 900) + 0.25;
        vat.bindAll({numer, netto, double(std::int64_t(netto * 23)) / 100.0});
        vat.step();
    }
    klucze.dopisz();
    host::db::execRaw("COMMIT");
    auto& n = host::db::buf<PodNag>();
    n = PodNag{};
    n.GIDTyp = GidTypDeklaracji;
    n.GIDFirma = 1;
    n.DPNID = DemoVat;
    n.Rok = Rok;
    n.Miesiac = Miesiac;
    n.Numer = 1;
    n.TypPodatku = 700;
    host::db::ADD<PodNag>();
    deklaracja = n.GIDNumer;
    zbudowany = linie;
}

struct Silnik {
    host::Queue<QTDEFINICJADEKLARACJI> q;
    std::unique_ptr<SilnikDeklaracjiClass> s = std::make_unique<SilnikDeklaracjiClass>();
    bool init() {
        if (!s->Init(DemoVat, deklaracja, 0, q)) return false;
        s->UstawOkres(Rok, Miesiac, 0);
        return s->PobierzPozycje(PozycjaListy);
    }
};

void przelicz(benchmark::State& state, long long linie) {
    zbuduj(linie);
    Silnik e;
    if (!e.init()) return state.SkipWithError("engine init failed");
    for (auto _ : state) {
        e.s->PobierzPozycje(PozycjaListy);
        if (!e.s->PrzeliczZawartoscListy(1)) return state.SkipWithError("list recalculation failed");
    }
    state.counters["rows"] = double(linie);
}

void bazowa(benchmark::State& state, long long linie) {
    zbuduj(linie);
    std::string pon = std::to_string(deklaracja);
    std::string zrodlo =
        "SELECT ROW_NUMBER() OVER (ORDER BY n.TrN_GIDNumer) AS rn, n.TrN_GIDTyp AS typ, n.TrN_GIDNumer AS numer, "
        "n.TrN_TrNSeria || '/' || CAST(n.TrN_TrNNumer AS TEXT) AS dok, SUM(v.TrV_NettoR) AS netto, SUM(v.TrV_VatR) AS vat "
        "FROM HYK.TraNag n JOIN HYK.TraVat v ON v.TrV_GIDTyp=n.TrN_GIDTyp AND v.TrV_GIDNumer=n.TrN_GIDNumer WHERE "
        "n.TrN_VatTyp=2 AND n.TrN_VatRok=" + std::to_string(Rok) + " AND n.TrN_VatMiesiac=" + std::to_string(Miesiac) +
        " GROUP BY n.TrN_GIDTyp, n.TrN_GIDNumer, n.TrN_TrNSeria, n.TrN_TrNNumer";
    for (auto _ : state) {
        host::db::execRaw("BEGIN");
        host::db::execRaw("DELETE FROM HYK.PodElemNagListy WHERE PEN_PONTyp=7691 AND PEN_PONNumer=" + pon + " AND PEN_POELp=9");
        host::db::execRaw("INSERT INTO HYK.PodElemNagListy (PEN_ID, PEN_PONTyp, PEN_PONNumer, PEN_POELp, PEN_ObiTyp, "
                          "PEN_ObiNumer, PEN_ObiLp, PEN_ObiLp1) SELECT rn, 7691, " + pon + ", 9, typ, numer, 0, 0 FROM (" +
                          zrodlo + ")");
        host::db::execRaw("INSERT INTO HYK.PodElemListy (PEL_PONTyp, PEL_PONNumer, PEL_POELp, PEL_PENId, PEL_DPKId, "
                          "PEL_LpKolumny, PEL_WartoscString) SELECT 7691, " + pon + ", 9, rn, k.id, k.id, CASE k.id WHEN 3 "
                          "THEN dok WHEN 4 THEN CAST(netto AS TEXT) ELSE CAST(vat AS TEXT) END FROM (" + zrodlo +
                          ") CROSS JOIN (SELECT 3 AS id UNION ALL SELECT 4 UNION ALL SELECT 5) k");
        host::db::execRaw("COMMIT");
    }
    state.counters["rows"] = double(linie);
}

void pierwszaStrona(benchmark::State& state, long long linie) {
    zbuduj(linie);
    Silnik e;
    if (!e.init() || !e.s->PrzeliczZawartoscListy(1)) return state.SkipWithError("list recalculation failed");
    std::size_t wiersze = 0;
    for (auto _ : state) {
        e.s->PrzywrocStroneListy(0, PozycjaListy, 0);
        wiersze = e.s->WierszeListy(PozycjaListy)->records();
    }
    state.counters["rows"] = double(wiersze);
}

const bool zarejestrowane = [] {
    for (long long n : {10'000LL, 100'000LL}) {
        std::string s = "/";
        s += std::to_string(n);
        benchmark::RegisterBenchmark(("Lista_Przelicz" + s).c_str(), przelicz, n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Lista_Bazowa" + s).c_str(), bazowa, n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Lista_PierwszaStrona" + s).c_str(), pierwszaStrona, n)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
