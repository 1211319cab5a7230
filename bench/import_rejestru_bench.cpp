// The register import from a text file on a generated file of 10^5 records (purchases and sales,
// one to three line groups, the fixed layout in a tenth of them, 2,000 contractors of which half
// exist before the import), next to the plain baseline in the same run:
//   ImportRejestru_Bazowa   a prepared INSERT loop writing, in one transaction, exactly the
//                           TraNag, TraVat, TraSVat, TraPlat, KntKarty and KntAdresy rows the
//                           import wrote (read back after the first import);
//   ImportRejestru          the whole import of the file (reading, Mazovia, contractors found or
//                           made, documents through the interfaces, a unit per record, the log);
//   ImportRejestru_JedenKontrahent
//                           the same records all of one contractor on one day (the worst case of
//                           the check for a document already in the register), with "ratio" its
//                           time over that of the spread file (target: at most 1.5).
// The rows written are removed between runs, so every run starts from the same database. The
// counter "ratio" is the import's time over the baseline's (target: at most 1.5); "ratio_cpu" the
// same of the process's CPU time, which a loaded machine disturbs less than the wall clock.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/vatregister/ImportRejestruVat.h"
#include "engine/vatregister/RekordImportu.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/decimal.h"
#include "host/rt/layout.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/system_log.h"

namespace {

using namespace vatregister;
using host::Decimal;

constexpr int Rekordy = 100'000;
constexpr int Kontrahenci = 2000;
const char* const Tabele[] = {"TraNag", "TraVat", "TraSVat", "TraPlat", "KntKarty", "KntAdresy"};

bool zbudowany = false;
std::filesystem::path plik, plikJeden;
// The generated files are tens of megabytes: they go when the bench ends, not with the next reboot.
struct UsuwaniePliku {
    ~UsuwaniePliku() {
        std::error_code ec;
        for (const auto& p : {plik, plikJeden})
            if (!p.empty()) std::filesystem::remove(p, ec);
    }
} usuwaniePliku;
// Per table: the last row before the import, and the rows the import wrote (for the baseline).
struct Tabela {
    long long ostatni = 0;
    std::vector<std::vector<host::Value>> wiersze;
    int kolumny = 0;
};
std::vector<Tabela> tabele(std::size(Tabele));
double importMs = 0, bazowaMs = 0, importCpuMs = 0, bazowaCpuMs = 0;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

std::string akronim(int k) {
    char b[16];
    std::snprintf(b, sizeof b, "KNT%04d", k);
    return b;
}

RekordBRV rekord(int i, std::mt19937& rng) {
    auto los = [&](int n) { return int(rng() % unsigned(n)); };
    RekordBRV r;
    const bool sprzedaz = los(3) == 0;
    const int mies = 1 + i % 12, dzien = 1 + los(28);
    char d[16];
    std::snprintf(d, sizeof d, "26/%02d/%02d", mies, dzien);
    r.SGRUPA = sprzedaz ? "SPRZ" : "ZAKUP";
    r.SDATA_TR = d;
    r.SDATA_WYST = d;
    r.SDOKUMENT = sprzedaz ? std::to_string(i + 1) + "/FS/B" : "FV " + std::to_string(i + 1) + "/2026";
    r.LTYP = sprzedaz ? 2 : 1;
    r.LZAKUP = 1;
    const int k = los(Kontrahenci);
    r.SKON = akronim(k);
    r.SK_NAZWA1 = "Przedsiębiorstwo Usług Żeglugowych " + std::to_string(k);
    r.SK_MIASTO = "Łódź";
    r.SNIP = std::to_string(1000000000LL + k * 7919LL);
    r.LPLATNOSC = Byte(1 + los(2));
    r.STERMIN = d;
    Decimal brutto;
    if (i % 10 == 9) {  // the fixed layout
        r.NNETTO1 = Decimal::of("10.00");
        r.NNETTO4 = Decimal::of("100.00");
        r.NVAT4 = Decimal::of("22.00");
        brutto = Decimal::of("132.00");
    } else {
        const char* stawki[] = {"23", "8", "5"};
        const int grupy = 1 + los(3);
        for (int g = 1; g <= grupy; ++g) {
            const Decimal netto = Decimal::of(std::to_string(10 + los(5000)) + ".00");
            const Decimal vat = (netto * Decimal::of(stawki[g - 1])).div(Decimal::of("100"), 2);
            ustawGrupeBRV(r, g, {1, Decimal::of(stawki[g - 1]), netto, vat});
            brutto = brutto + netto + vat;
        }
    }
    if (i % 7 == 0) brutto = brutto + Decimal::of("0.01");  // a rounding line
    r.NBRUTTO = brutto;
    return r;
}

long long ostatniWiersz(const char* t) {
    return host::valueInt(host::db::scalar(std::string("SELECT coalesce(max(rowid), 0) FROM HYK.") + t));
}

void usunZaimportowane() {
    host::db::execRaw("BEGIN");
    for (std::size_t t = 0; t < std::size(Tabele); ++t)
        host::db::execParams(std::string("DELETE FROM HYK.") + Tabele[t] + " WHERE rowid > ?",
                             {std::int64_t(tabele[t].ostatni)});
    host::db::execRaw("COMMIT");
}

WynikImportu importuj(const std::vector<RekordBRV>& rekordy) {
    {
        std::ofstream out(plik, std::ios::binary);
        for (auto& r : rekordy) out << ZapiszWiersz(r) << "\r\n";
    }
    host::svc::clearReviewedLogs();
    return ImportujPlikRejestru(plik.string());
}

// A fresh database with the company, the first 1,000 contractors made by importing one record
// each (their documents removed), and the file of the timed import.
void zbuduj() {
    if (zbudowany) return;
    zbudowany = true;
    host::enterHostThread();
    host::db::useFreshDatabase(false);
    host::reloadConfiguration();
    plik = std::filesystem::temp_directory_path() / ("vat_r_bench_" + std::to_string(::getpid()) + ".txt");
    std::mt19937 rng(20261017);
    std::vector<RekordBRV> znani;
    for (int k = 0; k < Kontrahenci / 2; ++k) {
        RekordBRV r = rekord(k, rng);
        r.SKON = akronim(k);
        r.SNIP = std::to_string(1000000000LL + k * 7919LL);
        r.SK_NAZWA1 = "Przedsiębiorstwo Usług Żeglugowych " + std::to_string(k);
        r.SDOKUMENT = "ZNANY " + std::to_string(k);
        r.LTYP = 1;
        r.SGRUPA = "ZAKUP";
        znani.push_back(r);
    }
    const WynikImportu w = importuj(znani);
    if (w.zaimportowane != Kontrahenci / 2) std::fprintf(stderr, "contractors: %ld imported\n", long(w.zaimportowane));
    for (const char* t : {"TraNag", "TraVat", "TraSVat", "TraPlat"}) host::db::execRaw(std::string("DELETE FROM HYK.") + t);
    for (std::size_t t = 0; t < std::size(Tabele); ++t) tabele[t].ostatni = ostatniWiersz(Tabele[t]);
    std::vector<RekordBRV> rekordy;
    rekordy.reserve(Rekordy);
    for (int i = 0; i < Rekordy; ++i) rekordy.push_back(rekord(i, rng));
    std::ofstream out(plik, std::ios::binary);
    for (auto& r : rekordy) out << ZapiszWiersz(r) << "\r\n";
    // The same records, every one of the first known contractor and dated one day.
    plikJeden = plik;
    plikJeden += ".jeden";
    std::ofstream jeden(plikJeden, std::ios::binary);
    for (RekordBRV& r : rekordy) {
        r.SKON = znani[0].SKON;
        r.SNIP = znani[0].SNIP;
        r.SK_NAZWA1 = znani[0].SK_NAZWA1;
        r.SDATA_TR = r.SDATA_WYST = r.STERMIN = "26/10/15";
        jeden << ZapiszWiersz(r) << "\r\n";
    }
}

void import(benchmark::State& state) {
    zbuduj();
    for (auto _ : state) {
        host::svc::clearReviewedLogs();
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuMs();
        const WynikImportu w = ImportujPlikRejestru(plik.string());
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        importCpuMs = cpuMs() - c0;
        state.SetIterationTime(ms / 1000);
        if (w.zaimportowane != Rekordy) {
            state.SkipWithError("not every record was imported");
            break;
        }
        importMs = ms;
        state.PauseTiming();
        if (tabele[0].wiersze.empty())
            for (std::size_t t = 0; t < std::size(Tabele); ++t) {
                host::db::Statement st(std::string("SELECT * FROM HYK.") + Tabele[t] + " WHERE rowid > ?");
                st.bind(1, std::int64_t(tabele[t].ostatni));
                tabele[t].kolumny = st.columnCount();
                while (st.step()) tabele[t].wiersze.push_back(st.row());
            }
        usunZaimportowane();
        state.ResumeTiming();
    }
    long long wiersze = 0;
    for (auto& t : tabele) wiersze += (long long)t.wiersze.size();
    state.counters["records"] = Rekordy;
    state.counters["rows"] = double(wiersze);
}

// The file of one contractor and one day, timed as the spread file is; its rows removed after it.
void jedenKontrahent(benchmark::State& state) {
    zbuduj();
    double ms = 0, cpu = 0;
    for (auto _ : state) {
        host::svc::clearReviewedLogs();
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuMs();
        const WynikImportu w = ImportujPlikRejestru(plikJeden.string());
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        cpu = cpuMs() - c0;
        state.SetIterationTime(ms / 1000);
        if (w.zaimportowane != Rekordy) {
            state.SkipWithError("not every record was imported");
            break;
        }
        state.PauseTiming();
        usunZaimportowane();
        state.ResumeTiming();
    }
    state.counters["records"] = Rekordy;
    if (importMs > 0) state.counters["ratio"] = ms / importMs;
    if (importCpuMs > 0) state.counters["ratio_cpu"] = cpu / importCpuMs;
}

void bazowa(benchmark::State& state) {
    zbuduj();
    if (tabele[0].wiersze.empty()) return state.SkipWithError("run after ImportRejestru");
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuMs();
        host::db::execRaw("BEGIN");
        for (std::size_t t = 0; t < std::size(Tabele); ++t) {
            std::string sql = std::string("INSERT INTO HYK.") + Tabele[t] + " VALUES (";
            for (int c = 0; c < tabele[t].kolumny; ++c) sql += c ? ", ?" : "?";
            host::db::Statement st(sql + ")");
            for (auto& w : tabele[t].wiersze) {
                st.reset();
                st.bindAll(w);
                st.step();
            }
        }
        host::db::execRaw("COMMIT");
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        bazowaCpuMs = cpuMs() - c0;
        state.SetIterationTime(ms / 1000);
        bazowaMs = ms;
        state.PauseTiming();
        usunZaimportowane();
        state.ResumeTiming();
    }
    if (importMs > 0) state.counters["ratio"] = importMs / bazowaMs;
    if (importCpuMs > 0 && bazowaCpuMs > 0) state.counters["ratio_cpu"] = importCpuMs / bazowaCpuMs;
}

const bool zarejestrowane = [] {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("ImportRejestru", import)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("ImportRejestru_JedenKontrahent", jedenKontrahent)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("ImportRejestru_Bazowa", bazowa)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
