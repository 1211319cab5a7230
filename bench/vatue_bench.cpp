// VAT-UE (5) and VAT-UEK (5) through the summary engine on registers of 10^3 to 10^5 foreign
// contractors in one month (every tenth VAT number on two addresses, a fifth triangular, lines in
// all three sections), next to a plain baseline measured in the same run: the plainest statement
// of the month's per-address sums (bench::WzorzecVatUe) into a vector, plus one prepared INSERT per
// stored row in one transaction.
//   VAT-UE: ObliczFormularz headless plus ZapiszFormularz.
//   VAT-UEK: the computation against that declaration accepted, plus its save.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/vatue_wzorzec.h"
#include "forms/summary/form_data.h"
#include "forms/vatue/v5.h"
#include "host/db/connection.h"
#include "host/db/kept_statement.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"

namespace {

using host::db::buf;
constexpr Short RokB = 2031, MiesiacB = 3;

long long zbudowane = -1;
Long idUE = 0;
std::size_t wierszyUE = 0, wierszyUEK = 0;

// A fresh database holding a register of n foreign contractors, and the accepted VAT-UE of it.
void zbuduj(long long n) {
    if (zbudowane == n) return;
    host::enterHostThread();
    host::db::useFreshDatabase(true);
    host::reloadConfiguration();
    host::setToday(host::dayNumber(RokB, 4, 10));
    const std::string k = "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " +
                          std::to_string(n) + ") ";
    host::db::execRaw("BEGIN");
    host::db::execRaw(k + "INSERT INTO HYK.KntKarty (KNT_GIDTyp, KNT_GIDFirma, KNT_GIDNumer, KNT_Akronim) "
                          "SELECT 32, 1, 500000 + i, 'K' || i FROM k");
    // Address 1 of each card; every tenth card has a second address under the same VAT number.
    host::db::execRaw(k + "INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDFirma, KNA_GIDNumer, KNA_KntTyp, "
                          "KNA_KntFirma, KNA_KntNumer, KNA_KnAPierwotny, KNA_Akronim, KNA_NipPrefiks, KNA_NipE) "
                          "SELECT 864, 1, 600000 + i, 32, 1, 500000 + i, 600000 + i, 'A' || i, "
                          "CASE i % 4 WHEN 0 THEN 'DE' WHEN 1 THEN 'FR' WHEN 2 THEN 'CZ' ELSE 'AT' END, "
                          "'N' || i FROM k");
    host::db::execRaw(k + "INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDFirma, KNA_GIDNumer, KNA_KntTyp, "
                          "KNA_KntFirma, KNA_KntNumer, KNA_KnAPierwotny, KNA_Akronim, KNA_NipPrefiks, KNA_NipE) "
                          "SELECT 864, 1, 900000 + i, 32, 1, 500000 + i, 900000 + i, 'B' || i, "
                          "CASE i % 4 WHEN 0 THEN 'DE' WHEN 1 THEN 'FR' WHEN 2 THEN 'CZ' ELSE 'AT' END, "
                          "'N' || i FROM k WHERE i % 10 = 0");
    // One invoice per address of the month: i % 3 picks the section, i % 5 = 0 triangular.
    host::db::execRaw("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_KntTyp, "
                      "TRN_KntNumer, TRN_KnATyp, TRN_KnANumer, TRN_Stan) SELECT 2033, 1, KNA_GIDNumer, 1, 32, "
                      "KNA_KntNumer, 864, KNA_GIDNumer, 5 FROM HYK.KntAdresy WHERE KNA_GIDNumer >= 600000");
    host::db::execRaw(
        "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_NettoP, TRV_NettoR, "
        "TRV_ExpoNorm, TRV_RodzajZakupu, TRV_DeklRok, TRV_DeklMiesiac, TRV_RozliczacP) SELECT 2033, 1, TRN_GIDNumer, "
        "1, 100 + (TRN_GIDNumer % 997) + 0.37, 0, "
        "CASE (TRN_KntNumer % 3) WHEN 1 THEN (CASE WHEN TRN_KntNumer % 5 = 0 THEN 12 ELSE 10 END) "
        "ELSE (CASE WHEN TRN_KntNumer % 5 = 0 THEN 8 ELSE 6 END) END, "
        "CASE (TRN_KntNumer % 3) WHEN 2 THEN 8 ELSE 1 END, " +
        std::to_string(RokB) + ", " + std::to_string(MiesiacB) + ", 1 FROM HYK.TraNag WHERE TRN_GIDTyp = 2033 AND TRN_GIDNumer >= 600000");
    host::db::execRaw("COMMIT");
    host::db::execRaw("PRAGMA HYK.wal_checkpoint(TRUNCATE)");
    zbudowane = n;
    idUE = 0;
}

std::unique_ptr<summary::SummaryData> nowa(const summary::SummaryVersion& v) {
    auto f = std::make_unique<summary::SummaryData>(v, v.id.monthlyKind);
    host::db::CLEAR<PodNag>();
    buf<PodNag>().Rok = RokB;
    buf<PodNag>().Miesiac = MiesiacB;
    f->ZadanieWejsciowe = f->Zadanie = 1;
    f->NowaDeklaracja = true;
    (void)f->UstawStatus();
    return f;
}

std::size_t detale(const summary::SummaryData& f) {
    std::size_t n = 0;
    for (auto& s : f.sekcje) n += s.detale.records();
    return n;
}

// Whether a computed declaration has a section of more positions than its format's items.
bool ponadFormat(const summary::SummaryData& f) {
    for (auto& s : f.sekcje)
        if (s.def && s.detale.records() > std::size_t(s.def->lastItem - s.def->firstItem + 1)) return true;
    return false;
}

// Computes and saves. A declaration past the stored format (5,000 positions a section) is refused
// with the full-section message: that refusal is the row's result there (the counter
// "refused_past_format"), and a save past the format fails the row. Any other stop fails it, through
// the library (a timing loop left without it aborts the run).
bool obliczIZapisz(benchmark::State& state, summary::SummaryData& f, const char* nazwa) {
    host::svc::clearShownMessages();
    const bool zapisana = f.ObliczFormularz() == summary::Step::GoOn && f.ZapiszFormularz() == summary::Step::GoOn;
    const bool ponad = ponadFormat(f);
    const auto* m = host::svc::lastShownMessage();
    const bool odmowaFormatu = m && m->number == 2861 && m->texts[0].starts_with(summary::TekstPelnejSekcji);
    if (ponad && !zapisana && odmowaFormatu) {
        state.counters["refused_past_format"] = 1;
        return true;
    }
    if (zapisana && !ponad) return true;
    const std::string blad = zapisana          ? std::string(nazwa) + " saved past the positions its format holds"
                             : odmowaFormatu ? std::string(nazwa) + " refused as the format holds it: " + m->texts[0]
                                             : std::string(nazwa) + " not computed or not saved";
    state.SkipWithError(blad.c_str());
    return false;
}

void vatUe(benchmark::State& state) {
    zbuduj(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        auto f = nowa(vatue::ue5);
        state.ResumeTiming();
        if (!obliczIZapisz(state, *f, "VAT-UE")) break;
        wierszyUE = detale(*f);
        idUE = buf<PodNag>().GIDNumer;
    }
    state.counters["rows"] = double(wierszyUE);
}

void vatUek(benchmark::State& state) {
    zbuduj(state.range(0));
    if (!idUE) {
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        auto f = nowa(vatue::ue5);
        (void)f->ObliczFormularz();
        (void)f->ZapiszFormularz();
        idUE = buf<PodNag>().GIDNumer;
    }
    host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t(idUE)});
    for (auto _ : state) {
        state.PauseTiming();
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7689");
        auto f = nowa(vatue::uek5);
        state.ResumeTiming();
        if (!obliczIZapisz(state, *f, "VAT-UEK")) break;
        wierszyUEK = detale(*f);
    }
    state.counters["rows"] = double(wierszyUEK);
}

// The plain way: the month's per-address sums into a vector, one prepared INSERT per stored row.
void baseline(benchmark::State& state, std::size_t wiersze) {
    for (auto _ : state) {
        struct Grupa {
            std::string kraj, nip;
            Decimal wartosc;
            long long troj;
        };
        std::vector<Grupa> grupy;
        {
            // Kept prepared between rounds, as the computation's statement is.
            host::db::KeptStatement st(bench::WzorzecVatUe);
            st->bindAll({std::int64_t{RokB}, std::int64_t{MiesiacB}, std::int64_t{MiesiacB}});
            while (st->step())
                grupy.push_back({host::valueText(st->column(0)), host::valueText(st->column(1)),
                                 host::valueDecimal(st->column(2)).value_or(Decimal{}), host::valueInt(st->column(3))});
        }
        host::db::execRaw("BEGIN IMMEDIATE");
        host::db::execRaw("DELETE FROM HYK.PodElem WHERE POE_GIDTyp = 1 AND POE_GIDNumer = 1");
        host::db::Statement st(
            "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, "
            "POE_Opis, POE_KwotaL, POE_KwotaM) VALUES (1, 1, 1, ?, ?, ?, ?, ?, 0)");
        for (std::size_t i = 0; i < wiersze; ++i) {
            const auto& g = grupy[i % grupy.size()];
            st.bindAll({std::int64_t(i + 1), std::int64_t(i + 1), g.kraj, g.nip, g.wartosc});
            st.step();
            st.reset();
        }
        host::db::execRaw("COMMIT");
        benchmark::DoNotOptimize(grupy.data());
    }
    state.counters["rows"] = double(wiersze);
}
void baselineUe(benchmark::State& state) {
    zbuduj(state.range(0));
    baseline(state, wierszyUE ? wierszyUE : std::size_t(state.range(0)));
}
void baselineUek(benchmark::State& state) {
    zbuduj(state.range(0));
    baseline(state, wierszyUEK ? wierszyUEK : std::size_t(2 * state.range(0)));
}

}  // namespace

// Per size: the form, then its baseline (which stores as many rows as the form just did), repeated
// for medians. A section holds at most 5000 rows (items 1001-6000 ...) and a third of the
// addresses fall in each, so the save refuses the correction (two rows an address) above about
// 6800 contractors and the declaration itself above about 13600 (a tenth of the contractors on
// two addresses); those sizes are run to show the refusal (their counter "refused_past_format"),
// with no baseline.
#define VATUE_BENCH(fn, n, it) BENCHMARK(fn)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(it)->Repetitions(5)
VATUE_BENCH(vatUe, 1000, 3);
VATUE_BENCH(baselineUe, 1000, 3);
VATUE_BENCH(vatUek, 1000, 3);
VATUE_BENCH(baselineUek, 1000, 3);
VATUE_BENCH(vatUe, 5000, 1);
VATUE_BENCH(baselineUe, 5000, 1);
VATUE_BENCH(vatUek, 5000, 1);
VATUE_BENCH(baselineUek, 5000, 1);
VATUE_BENCH(vatUe, 10000, 1);
VATUE_BENCH(baselineUe, 10000, 1);
BENCHMARK(vatUek)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(vatUe)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
