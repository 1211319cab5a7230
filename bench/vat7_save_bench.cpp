// The save round trip of a VAT-7 (20) through the form engine (ZapiszFormularz of the header, its
// 114 items and the VAT-ZD annex with its items, then WczytajElementy) on databases that hold 10^2
// to 10^5 stored declarations with their items, next to a plain baseline measured in the same run:
// one transaction that writes both headers again and replaces both's items with one prepared
// statement, then one range select of each's items (see bazowe). The databases grow in place from one size to the next.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/versions/registry.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/rt/date.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"

namespace {

using host::db::buf;

long long zbudowane = -1;
Short rokF = 2031, miesiacF = 3;
std::unique_ptr<vat7::FormData> formularz;
Long idDeklaracji = 0;

// Stored declarations 1..n of earlier periods, each with the 114 items of a company's VAT-7 (20).
void zbuduj(long long n) {
    if (zbudowane >= n) return;
    if (zbudowane < 0) {
        host::enterHostThread();
        host::db::useFreshDatabase(true);
        host::reloadConfiguration();
        host::setToday(host::dayNumber(2031, 4, 10));
        zbudowane = 0;
        host::db::execRaw("CREATE TEMP TABLE Wzor (item INTEGER, pozycja INTEGER, nazwa TEXT)");
        host::db::Statement w("INSERT INTO temp.Wzor VALUES (?, ?, ?)");
        for (auto& r : vat7::v20.generation->catalogue) {
            if (r.only == vat7::Only::Person) continue;
            w.bindAll({std::int64_t{r.item}, std::int64_t{r.ordinal}, std::string(r.label)});
            w.step();
            w.reset();
        }
        // The measured declaration and its VAT-ZD child come first; the generated ones follow their ids.
        formularz = std::make_unique<vat7::FormData>(vat7::v20, rokF, miesiacF);
        host::db::CLEAR<PodNag>();
        formularz->ZadanieWejsciowe = formularz->Zadanie = 1;
        (void)formularz->PrzygotujNaglowek();
        formularz->PrzygotujNowa = true;
        (void)formularz->PrzygotujNowaDeklaracje();
        for (auto& b : vat7::v20.generation->boxes) formularz->Liczba.at(std::size_t(b.item)) = Decimal(b.item);
        (void)formularz->ZapiszFormularz();
        idDeklaracji = buf<PodNag>().GIDNumer;
    }
    host::db::execRaw("BEGIN");
    // Ids from 200000 on, periods of 1990 to 2030, numbered within their month.
    host::db::execRaw(
        "WITH RECURSIVE k(i) AS (SELECT " + std::to_string(zbudowane + 1) + " UNION ALL SELECT i + 1 FROM k WHERE i < " +
        std::to_string(n) +
        ") INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
        "PON_Numer, PON_Status, PON_Wersja) SELECT 2768, 1, 200000 + i, 1, 1990 + (i % 41), 1 + (i / 41) % 12, "
        "1 + i / 492, 2, 21 FROM k");
    host::db::execRaw(
        "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_TypPodatku, POE_Rok, "
        "POE_Miesiac, POE_Pozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM) SELECT 2768, 1, PON_GIDNumer, w.item, 1, "
        "PON_Rok, PON_Miesiac, w.pozycja, w.nazwa, '', w.item * 10, 1 FROM HYK.PodNag JOIN temp.Wzor w WHERE "
        "PON_GIDNumer > " +
        std::to_string(200000 + zbudowane) + " AND PON_GIDNumer <= " + std::to_string(200000 + n));
    host::db::execRaw("COMMIT");
    // The bulk load's log is checkpointed before timing, so that neither side pays for it.
    host::db::execRaw("PRAGMA HYK.wal_checkpoint(TRUNCATE)");
    zbudowane = n;
}

void zapiszIWczytaj(benchmark::State& state) {
    zbuduj(state.range(0));
    auto& f = *formularz;
    for (auto _ : state) {
        if (f.ZapiszFormularz() != vat7::Step::GoOn) state.SkipWithError("save failed");
        if (f.WczytajElementy() != vat7::Step::GoOn) state.SkipWithError("load failed");
    }
    state.counters["declarations"] = double(state.range(0));
}

// The floor: the rows the save leaves, written and read back by plain SQL. The save writes the
// declaration's header and that of its VAT-ZD annex again and replaces both's items; the plainest
// work leaving the same rows is, in one transaction, an UPDATE of each header row with its values
// and, for each, the DELETE of its items and one prepared INSERT of each item, then one range
// SELECT of each's items as the load reads them. The rows are taken once, untimed.
void bazowe(benchmark::State& state) {
    zbuduj(state.range(0));
    struct Zapisana {
        std::int64_t typ = 0, numer = 0;
        std::vector<host::Value> naglowek;
        std::vector<std::vector<host::Value>> elementy;
    };
    std::vector<Zapisana> zapisane;
    std::string ustaw, kolumnyElementu, miejsca;
    {
        host::db::Statement n("SELECT * FROM HYK.PodNag WHERE PON_GIDNumer = ?1 OR PON_Glowna = ?1 ORDER BY PON_GIDNumer");
        n.bind(1, std::int64_t{idDeklaracji});
        while (n.step()) {
            if (ustaw.empty())
                for (int i = 0; i < n.columnCount(); ++i) ustaw += (i ? ", " : "") + n.columnName(i) + " = ?";
            Zapisana z;
            z.naglowek = n.row();
            z.typ = host::valueInt(z.naglowek[0]);  // PON_GIDTyp, PON_GIDFirma, PON_GIDNumer lead the row
            z.numer = host::valueInt(z.naglowek[2]);
            zapisane.push_back(std::move(z));
        }
        for (auto& z : zapisane) {
            host::db::Statement e("SELECT * FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDFirma = 1 AND POE_GIDNumer = ? "
                                  "ORDER BY POE_GIDLp");
            e.bindAll({z.typ, z.numer});
            while (e.step()) {
                if (kolumnyElementu.empty())
                    for (int i = 0; i < e.columnCount(); ++i)
                        kolumnyElementu += (i ? ", " : "") + e.columnName(i), miejsca += i ? ", ?" : "?";
                z.elementy.push_back(e.row());
            }
        }
    }
    if (zapisane.size() != 2) return state.SkipWithError("the declaration and its annex were not found");
    for (auto _ : state) {
        host::db::execRaw("BEGIN IMMEDIATE");
        host::db::Statement nag("UPDATE HYK.PodNag SET " + ustaw + " WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?");
        host::db::Statement ins("INSERT INTO HYK.PodElem (" + kolumnyElementu + ") VALUES (" + miejsca + ")");
        for (auto& z : zapisane) {
            std::vector<host::Value> w = z.naglowek;
            w.push_back(z.typ);
            w.push_back(z.numer);
            nag.reset();
            nag.bindAll(w);
            nag.step();
            host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDFirma = 1 AND POE_GIDNumer = ?",
                                 {z.typ, z.numer});
            for (auto& e : z.elementy) {
                ins.reset();
                ins.bindAll(e);
                ins.step();
            }
        }
        host::db::execRaw("COMMIT");
        long n = 0;
        for (auto& z : zapisane) {
            host::db::Statement sel("SELECT POE_GIDLp, POE_Opis, POE_KwotaL, POE_KwotaM, POE_Rok, POE_Miesiac FROM "
                                    "HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDFirma = 1 AND POE_GIDNumer = ? ORDER BY "
                                    "POE_GIDLp");
            sel.bindAll({z.typ, z.numer});
            while (sel.step()) ++n;
        }
        benchmark::DoNotOptimize(n);
    }
    state.counters["declarations"] = double(state.range(0));
}

const bool zarejestrowane = [] {
    for (long long n : {100LL, 1'000LL, 10'000LL, 100'000LL}) {
        benchmark::RegisterBenchmark("VAT7_20_SaveLoad", zapiszIWczytaj)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Baseline_SaveLoad", bazowe)->Arg(n)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
