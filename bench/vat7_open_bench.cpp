// Opening a stored VAT-7 (20) in its window (change request, headless, until the window is idle,
// then Esc with nothing changed) on a declaration with 10^2 to 10^5 pre-postings, 10^3 payment
// lines each settled by a cash entry and 10^3 VAT-ZD positions, next to a plain baseline measured in
// the same run: the reads the opening needs as bare SQL (the header by its key, the item range, the
// annexes, one side's VAT-ZD positions, the payments view with the settlements, one page of
// pre-postings with LIMIT). The pre-postings grow in place from one size to the next.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/vatzd_query.h"
#include "forms/vat7/versions/registry.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"

namespace {

using host::db::buf;

long long predekretow = -1;
Short rokF = 2031, miesiacF = 3;
Long idDeklaracji = 0, idVatZd = 0, firma = 0;

void wykonaj(const std::string& sql) { host::db::execRaw(sql); }

// The declaration, its payments, settlements and VAT-ZD positions once; the pre-postings up to n.
void zbuduj(long long n) {
    if (predekretow >= n) return;
    if (predekretow < 0) {
        host::enterHostThread();
        host::db::useFreshDatabase(true);
        host::reloadConfiguration();
        host::setToday(host::dayNumber(2031, 4, 10));
        firma = host::Grupa_konfiguracji().Firma;
        vat7::FormData f(vat7::v20, rokF, miesiacF);
        host::db::CLEAR<PodNag>();
        f.ZadanieWejsciowe = f.Zadanie = 1;
        (void)f.PrzygotujNaglowek();
        f.PrzygotujNowa = true;
        (void)f.PrzygotujNowaDeklaracje();
        (void)f.ObliczFormularz();
        (void)f.ZapiszFormularz();
        idDeklaracji = buf<PodNag>().GIDNumer;
        idVatZd = f.VATZD.GIDNUMER;
        const std::string d = std::to_string(idDeklaracji), fi = std::to_string(firma);
        wykonaj("BEGIN");
        wykonaj("INSERT INTO HYK.Zapisy (KAZ_GIDTyp, KAZ_GIDFirma, KAZ_GIDNumer, KAZ_GIDLp, KAZ_Data, KAZ_RP, KAZ_Kwota) "
                "VALUES (784, " + fi + ", 900001, 0, 0, 2, 1000000)");
        wykonaj("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 1000) INSERT INTO HYK.TraPlat "
                "(TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_Typ, TRP_Kwota, TRP_Pozostaje, TRP_Termin, "
                "TRP_FormaNazwa) SELECT 2768, " + fi + ", " + d + ", i, 1, 100, 40, 0, 'Przelew' FROM k");
        wykonaj("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 1000) INSERT INTO HYK.Rozrachunki "
                "(ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp, ROZ_TrpTyp, ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp, "
                "ROZ_DokTyp, ROZ_DokFirma, ROZ_DokNumer, ROZ_DokLp, ROZ_Kwota) SELECT 432, " + fi + ", 500000 + i, 0, 2768, " +
                fi + ", " + d + ", i, 784, " + fi + ", 900001, 0, 60 FROM k");
        wykonaj("INSERT INTO HYK.KntAdresy (KnA_GIDTyp, KnA_GIDFirma, KnA_GIDNumer, KnA_GIDLp) VALUES (864, " + fi +
                ", 900001, 0)");
        wykonaj("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 1000) INSERT INTO HYK.PodElemDok "
                "(PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPNumer, PED_TRPLp, PED_StronaWD, PED_KnANumer, PED_NrFaktury) "
                "SELECT " + std::to_string(idVatZd) + ", i, 2033, 700000 + i, 1, 0, 900001, 'FS/' || i FROM k");
        wykonaj("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 1000) INSERT INTO HYK.PodElemDokVat "
                "(PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, PEV_Vat) SELECT " +
                std::to_string(idVatZd) + ", i, 1, 23, 1, 100, 23 FROM k");
        wykonaj("COMMIT");
        predekretow = 0;
    }
    wykonaj("BEGIN");
    wykonaj("WITH RECURSIVE k(i) AS (SELECT " + std::to_string(predekretow + 1) + " UNION ALL SELECT i + 1 FROM k WHERE i < " +
            std::to_string(n) +
            ") INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, "
            "PDT_KwotaWal, PDT_Waluta, PDT_KontoDebet, PDT_KontoCredit, PDT_ZalozKontoDebet, PDT_ZalozKontoCredit, "
            "PDT_DataKsiegowania) SELECT 2768, " + std::to_string(firma) + ", " + std::to_string(idDeklaracji) +
            ", i, 'Wiersz ' || i, 10, 10, 'PLN', CASE WHEN i % 2 = 0 THEN '221' ELSE '' END, CASE WHEN i % 2 = 1 THEN '222' "
            "ELSE '' END, 0, 0, 0 FROM k");
    wykonaj("COMMIT");
    wykonaj("PRAGMA HYK.wal_checkpoint(TRUNCATE)");
    predekretow = n;
}

// The window opened for change and closed with Esc by the default driver once it is idle. With
// `poZapisie` the amount of one pre-posting is written again before each opening (untimed), so
// that each opening follows a write of the pre-postings, as the first opening after a posting does.
void otwarcie(benchmark::State& state, bool poZapisie) {
    zbuduj(state.range(0));
    auto otworz = host::bind<Short(Short&, Short&)>("VAT_7_20");
    for (auto _ : state) {
        if (poZapisie) {
            state.PauseTiming();
            wykonaj("UPDATE HYK.Predekrety SET PDT_Kwota = PDT_Kwota WHERE PDT_GIDTyp = 2768 AND PDT_GIDNumer = " +
                    std::to_string(idDeklaracji) + " AND PDT_GIDLp = 1");
            state.ResumeTiming();
        }
        auto& p = buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = 2768;
        p.GIDNumer = idDeklaracji;
        if (host::db::GET<PodNag>() != 0) state.SkipWithError("no declaration");
        host::GLOBALREQUEST() = host::request::Change;
        Short r = rokF, m = miesiacF;
        benchmark::DoNotOptimize(otworz(r, m));
        host::waitForStartedThreads();  // the recent-objects thread of each opening
    }
    state.counters["prepostings"] = double(state.range(0));
}

// The floor: the rows the opened window shows, each set read by one plain statement on its key's
// index (the VAT-ZD positions by the form's own statement, a plain GROUP BY; the pre-postings one
// page): the least SQLite work giving what the window holds once it is idle.
void bazowe(benchmark::State& state) {
    zbuduj(state.range(0));
    const std::string d = std::to_string(idDeklaracji), fi = std::to_string(firma);
    const std::string zapytania[] = {
        "SELECT * FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_GIDNumer = " + d,
        "SELECT POE_GIDLp, POE_Opis, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = " + d +
            " ORDER BY POE_GIDLp",
        "SELECT PON_GIDTyp, PON_GIDNumer FROM HYK.PodNag WHERE PON_Glowna = " + d,
        "SELECT a.* FROM " + vat7::pozycjeVatZDSql(idVatZd, 0) + " ORDER BY a.Lp",
        "SELECT TRP_GIDLp, TRP_Kwota, TRP_Pozostaje, ROZ_GIDNumer, ROZ_Kwota, KAZ_Data FROM HYK.TraPlat LEFT JOIN "
        "HYK.Rozrachunki ON ROZ_TrpTyp = TRP_GIDTyp AND ROZ_TrpFirma = TRP_GIDFirma AND ROZ_TrpNumer = TRP_GIDNumer AND "
        "ROZ_TrpLp = TRP_GIDLp LEFT JOIN HYK.Zapisy ON KAZ_GIDTyp = ROZ_DokTyp AND KAZ_GIDNumer = ROZ_DokNumer WHERE "
        "TRP_GIDTyp = 2768 AND TRP_GIDFirma = " + fi + " AND TRP_GIDNumer = " + d + " ORDER BY TRP_GIDLp",
        "SELECT * FROM HYK.Predekrety WHERE PDT_GIDTyp = 2768 AND PDT_GIDNumer = " + d +
            " ORDER BY PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp LIMIT 10",
    };
    for (auto _ : state) {
        std::size_t wiersze = 0;
        for (const auto& sql : zapytania)
            if (host::db::runSql(sql, [&](const std::vector<host::Value>&) { ++wiersze; }) != 0)
                state.SkipWithError("baseline failed");
        benchmark::DoNotOptimize(wiersze);
    }
    state.counters["prepostings"] = double(state.range(0));
}

const bool zarejestrowane = [] {
    for (long long n : {100LL, 1'000LL, 10'000LL, 100'000LL}) {
        benchmark::RegisterBenchmark("VAT7_20_Open", otwarcie, false)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("VAT7_20_Open_AfterPrePostingWrite", otwarcie, true)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Baseline_Open", bazowe)->Arg(n)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
