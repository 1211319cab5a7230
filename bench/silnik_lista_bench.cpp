// The DEMO-VAT detail list (field 9) rebuilt for a month of 10^4 and 10^5 sales documents of one
// VAT line each (with its settlement line in the declaration's month, which the list reads):
//   Lista_Przelicz       the engine's PrzeliczZawartoscListy through HYK.DPEListaPrzestaw, each call
//                        rewriting the list whole (its first stored cell made stale, untimed),
//                        timed in turns with its floor (Naprzemiennie; "ratio", no target); both
//                        must leave the same head rows and cells;
//   Lista_Bazowa         the floor alone: the same delete, the month's lines read once by the
//                        list's statement into a temporary table, one INSERT ... SELECT of the head
//                        rows and one of the cells from it;
//   Lista_PierwszaStrona the first 300-row page through HYK.DPEListaPrzywroc.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/baza_rozmiaru.h"
#include "bench/rejestr_vat_dane.h"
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
    // Each VAT line's settlement line in the declaration's month: the list reads the month's lines
    // by their declaration period, as the return does.
    host::db::Statement svat("INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, "
                             "TSV_NettoR, TSV_VatR, TSV_DeklRok, TSV_DeklMiesiac, TSV_Rozliczac) VALUES (2033, 1, ?, 1, 1, ?, "
                             "?, ?, ?, 1)");
    bench::KluczeGeneratora klucze;
    for (long long i = 1; i <= linie; ++i) {
        std::int64_t numer = 5'000'000 + i;
        nag.reset();
        nag.bindAll({numer, std::int64_t(i), std::int64_t(Rok), std::int64_t(Miesiac)});
        nag.step();
        vat.reset();
        double netto = double(100 + i % 900) + 0.25;
        const double podatek = double(std::int64_t(netto * 23)) / 100.0;
        vat.bindAll({numer, netto, podatek});
        vat.step();
        svat.reset();
        svat.bindAll({numer, netto, podatek, std::int64_t(Rok), std::int64_t(Miesiac)});
        svat.step();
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

// The list's stored head rows and their cells in their order, one line a cell: what the step and
// its floor must both leave.
std::string zapisanaLista() {
    std::string t;
    host::db::runSqlParams("SELECT PEN_ID, PEN_ObiTyp, PEN_ObiNumer, PEN_ObiLp, PEN_ObiLp1, PEL_DPKId, PEL_LpKolumny, "
                           "PEL_WartoscString FROM HYK.PodElemNagListy LEFT JOIN HYK.PodElemListy ON PEL_PONTyp=PEN_PONTyp "
                           "AND PEL_PONNumer=PEN_PONNumer AND PEL_POELp=PEN_POELp AND PEL_PENId=PEN_ID WHERE PEN_PONTyp=7691 "
                           "AND PEN_PONNumer=? AND PEN_POELp=? ORDER BY PEN_ID, PEL_DPKId",
                           {std::int64_t(deklaracja), std::int64_t(PozycjaListy)}, [&](const std::vector<host::Value>& r) {
                               for (const auto& v : r) t += host::valueText(v) + "|";
                               t += "\n";
                           });
    return t;
}

// Before each timed call of the step: the list's first stored cell stale, as a month changed in
// its first document leaves it, so that the call rewrites the list whole, as the floor does (the
// writer keeps a stored row equal to its new one, and on this unchanged month would write nothing).
void nieaktualnaLista() {
    host::db::execParams("UPDATE HYK.PodElemListy SET PEL_WartoscString = coalesce(PEL_WartoscString, '') || '*' WHERE "
                         "rowid = (SELECT rowid FROM HYK.PodElemListy WHERE PEL_PONTyp=7691 AND PEL_PONNumer=? AND "
                         "PEL_POELp=? ORDER BY PEL_PENId, PEL_DPKId LIMIT 1)",
                         {std::int64_t(deklaracja), std::int64_t(PozycjaListy)});
}

// The floor: the plainest SQLite work that leaves the same stored list, on the program's own
// connection and settings. The month's lines are read once, by the list's own statement written
// for SQLite (the declaration month's settlement lines with their VAT lines and headers, a row a
// document, the customs arm too; a sum as text as the list stores it), into a temporary table; in
// one transaction the list's stored rows are deleted and its head rows and cells written from that
// table by one INSERT ... SELECT each, in key order.
void podloga() {
    static const std::string zrodlo =
        "SELECT n.TrN_GIDTyp t, n.TrN_GIDNumer g, n.TrN_TrNSeria || '/' || n.TrN_TrNNumer dok, printf('%.15g', "
        "SUM(CASE WHEN s.TSV_NettoP + s.TSV_VatP <> 0 THEN s.TSV_NettoP ELSE s.TSV_NettoR END)) netto, printf('%.15g', "
        "SUM(CASE WHEN s.TSV_NettoP + s.TSV_VatP <> 0 THEN s.TSV_VatP ELSE s.TSV_VatR END)) vat FROM HYK.TraSVat s "
        "JOIN HYK.TraVat v ON v.TrV_GIDTyp = s.TSV_GIDTyp AND v.TrV_GIDNumer = s.TSV_GIDNumer AND v.TrV_GIDLp = "
        "s.TSV_GIDLp JOIN HYK.TraNag n ON n.TrN_GIDTyp = v.TrV_GIDTyp AND n.TrN_GIDNumer = v.TrV_GIDNumer WHERE s.TSV_Rozliczac = 1 AND s.TSV_DeklRok = ?1 AND s.TSV_DeklMiesiac = ?2 "
        "AND n.TrN_VatTyp = 2 AND n.TrN_VatRejestr <> '' GROUP BY n.TrN_GIDTyp, n.TrN_GIDNumer UNION ALL SELECT "
        "d.SAN_GIDTyp, d.SAN_GIDNumer, d.SAN_NumerSAD, printf('%.15g', SUM(CASE WHEN s.TSV_NettoP + s.TSV_VatP <> 0 THEN "
        "s.TSV_NettoP ELSE s.TSV_NettoR END)), printf('%.15g', SUM(CASE WHEN s.TSV_NettoP + s.TSV_VatP <> 0 THEN "
        "s.TSV_VatP ELSE s.TSV_VatR END)) FROM "
        "HYK.TraSVat s JOIN HYK.TraVat v ON v.TrV_GIDTyp = s.TSV_GIDTyp AND v.TrV_GIDNumer = s.TSV_GIDNumer AND "
        "v.TrV_GIDLp = s.TSV_GIDLp JOIN HYK.SadNag d ON d.SAN_GIDTyp = v.TrV_GIDTyp AND d.SAN_GIDNumer = v.TrV_GIDNumer "
        "WHERE s.TSV_Rozliczac = 1 AND s.TSV_DeklRok = ?1 AND s.TSV_DeklMiesiac = ?2 AND d.SAN_VatTyp = 2 AND "
        "d.SAN_GIDTyp IN (3379, 3387) AND d.SAN_VatRejestr <> '' GROUP BY d.SAN_GIDTyp, d.SAN_GIDNumer";
    const std::int64_t pon = deklaracja, lp = PozycjaListy;
    host::db::execRaw("BEGIN");
    host::db::execParams("DELETE FROM HYK.PodElemListy WHERE PEL_PONTyp=7691 AND PEL_PONNumer=? AND PEL_POELp=?", {pon, lp});
    host::db::execParams("DELETE FROM HYK.PodElemNagListy WHERE PEN_PONTyp=7691 AND PEN_PONNumer=? AND PEN_POELp=?", {pon, lp});
    host::db::execParams("CREATE TEMP TABLE lista AS SELECT row_number() OVER (ORDER BY t, g) rn, * FROM (" + zrodlo + ")",
                         {std::int64_t(Rok), std::int64_t(Miesiac)});
    host::db::execParams("INSERT INTO HYK.PodElemNagListy (PEN_ID, PEN_PONTyp, PEN_PONNumer, PEN_POELp, PEN_ObiTyp, "
                         "PEN_ObiNumer, PEN_ObiLp, PEN_ObiLp1) SELECT rn, 7691, ?, ?, t, g, 0, 0 FROM temp.lista ORDER BY rn",
                         {pon, lp});
    host::db::execParams("INSERT INTO HYK.PodElemListy (PEL_PONTyp, PEL_PONNumer, PEL_POELp, PEL_PENId, PEL_DPKId, "
                         "PEL_LpKolumny, PEL_WartoscString) SELECT 7691, ?, ?, rn, k, k, CASE k WHEN 3 THEN dok WHEN 4 "
                         "THEN netto ELSE vat END FROM temp.lista CROSS JOIN (SELECT 3 k UNION ALL SELECT 4 UNION ALL SELECT 5) "
                         "ORDER BY rn, k",
                         {pon, lp});
    host::db::execRaw("DROP TABLE temp.lista");
    host::db::execRaw("COMMIT");
}

// The list made again in turns with its floor (Naprzemiennie), each call starting from a
// copied-back log; the step's list checked against the floor's, row by row and cell by cell.
void przelicz(benchmark::State& state, long long linie) {
    zbuduj(linie);
    Silnik e;
    if (!e.init() || !e.s->PrzeliczZawartoscListy(1)) return state.SkipWithError("list recalculation failed");
    const std::string lista = zapisanaLista();
    podloga();
    if (zapisanaLista() != lista) return state.SkipWithError("the floor's list differs from the step's");
    auto odLogu = [] { host::db::execRaw("PRAGMA HYK.wal_checkpoint"); };
    rejestr_bench::Naprzemiennie m(podloga, odLogu);
    for (auto _ : state)
        if (!m(state, [&](rejestr_bench::Pomiar& t) -> const char* {
                nieaktualnaLista();
                odLogu();
                return t([&] {
                    e.s->PobierzPozycje(PozycjaListy);
                    return e.s->PrzeliczZawartoscListy(1);
                })
                           ? nullptr
                           : "list recalculation failed";
            }))
            return;
    if (zapisanaLista() != lista) return state.SkipWithError("the step's list changed");
    m.wynik(state, std::size_t(linie), 0);
}

// The floor alone.
void bazowa(benchmark::State& state, long long linie) {
    zbuduj(linie);
    for (auto _ : state) podloga();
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
        rejestr_bench::naprzemienny(benchmark::RegisterBenchmark(("Lista_Przelicz" + s).c_str(), przelicz, n));
        benchmark::RegisterBenchmark(("Lista_Bazowa" + s).c_str(), bazowa, n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Lista_PierwszaStrona" + s).c_str(), pierwszaStrona, n)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
