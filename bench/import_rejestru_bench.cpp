// The register import from a text file, ImportRejestru/N, on generated files of N = 10^4, 10^5 and
// 10^6 records (purchases and sales, one to three line groups, the fixed layout in a tenth of
// them, 2,000 contractors of which half exist before the import), each size in a database of its
// own, timed in turns in every iteration with its floor: the plain copy of the rows the import
// writes - the TraNag, TraVat, TraSVat, TraPlat, KntKarty and KntAdresy rows, the documents' rows
// of KluczeRejestruVat, the register's totals and the change counters - from a copy of them (an
// attached database file) into the same tables with all their indexes, INSERT ... SELECT a table
// after another and one commit, under the settings the import writes with (the program's
// connection, its collation, its page cache and temporary store) and with the triggers the import
// holds off held off the same way (those of the keys, of the totals' inserts and of the inserts'
// counters): what SQLite itself needs to store those rows. The rows written are removed,
// untimed, before each. Counters: "ratio" the import's time over the floor's (target at most 2 at
// every size), "peak_heap_mb" the heap's peak above its level where the import began (sampled
// every 50 ms; target: under 64 MB at every size, so independent of the records), "peak_rss_mb"
// the process's resident peak during the import (the database's mapped pages with it),
// "ms_per_1e5" the import's time per 100,000 records, "floor_tenth_01_ms" to "floor_tenth_10_ms"
// the floor's own time for each tenth of the documents (the floor's last copy; its commit apart,
// "floor_commit_ms"): how SQLite's own cost per record grows as the tables and their indexes do,
// beside the import's tenths. The import's log is put up as the terminal puts it, piece by piece
// as it is read back from its file (the thread's script would join it first: about 80 bytes a
// record, 80 MB at 10^6 records, that no user's process holds).
//   ImportRejestru_Proces/N the same import as the user runs it: one whole `hyk` process opens the
//                           register window, presses "Import", answers the file dialog with the
//                           file and closes the window (`--script S LISTAREJESTRVAT 0 0 0`), timed
//                           in turns with the same floor; "ratio" (target 2), the process's CPU
//                           time ("cpu_ms"), its resident peak ("peak_rss_mb"), its time per
//                           100,000 records and the time each tenth of the file took ("tenth_1_ms"
//                           to "tenth_10_ms": the tenths of the file the process has read, the
//                           first with the program's start, the last with its end), of the last
//                           iteration.
//   ImportRejestru_JedenKontrahent/100000
//                           the same records all of one contractor on one day (the worst case of
//                           the check for a document already in the register), with "ratio" its
//                           time over that of the spread file (target: at most 1.5).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/baza_rozmiaru.h"
#include "bench/proces.h"
#include "bench/rejestr_vat_dane.h"
#include "bench/szczyt_pamieci.h"
#include "engine/vatregister/ImportRejestruVat.h"
#include "engine/vatregister/RekordImportu.h"
#include "host/db/change_stamp.h"
#include "host/db/connection.h"
#include "host/db/schema/vatregister.h"
#include "host/db/sql.h"
#include "host/rt/decimal.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/svc/system_log.h"

namespace {

using namespace vatregister;
using host::Decimal;

constexpr int Kontrahenci = 2000;
constexpr double CelStosunku = 2.0;
constexpr double CelPamieci = 64;
const char* const Tabele[] = {"TraNag", "TraVat", "TraSVat", "TraPlat", "KntKarty", "KntAdresy"};
// The tables of the documents' rows, with the prefix of their columns (TraNag's first), and the
// cards' tables, which the floor copies with its first batch.
const char* const Dokumentowe[][2] = {
    {"TraNag", "TRN"}, {"TraVat", "TRV"}, {"TraSVat", "TSV"}, {"TraPlat", "TRP"}, {"KluczeRejestruVat", "KRV"}};
const char* const Karty[] = {"KntKarty", "KntAdresy"};
// The tables of the register's totals and of the change counters: a few rows each, which the
// import adds to or updates and the floor writes whole.
const char* const Liczniki[] = {"SumyRejestruVat", "ZmianyTabel", "ZmianyMiesiecy"};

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

// A size's database, its files and what the first import wrote.
struct Rozmiar {
    std::filesystem::path plik, plikJeden, kopia;
    std::vector<long long> ostatni = std::vector<long long>(std::size(Tabele));  // per table the last row before
    // Per table of the documents' rows, the last row of its copy in each tenth of the documents.
    std::vector<std::vector<long long>> dziesiate;
    double importMs = 0;  // the mean of the import's runs, for the file of one contractor
};
std::map<long, std::string> bazy;
std::map<long, Rozmiar> rozmiary;

// The generated files are hundreds of megabytes, the copies of the rows as much: they go when the
// bench ends, with the databases.
struct Sprzatanie {
    ~Sprzatanie() {
        std::error_code ec;
        for (auto& [n, r] : rozmiary)
            for (const auto& p : {r.plik, r.plikJeden, r.kopia})
                if (!p.empty()) std::filesystem::remove(p, ec);
        for (auto& [n, b] : bazy)
            for (const char* k : {"", "-wal", "-shm"}) std::filesystem::remove(b + k, ec);
    }
} sprzatanie;

long long ostatniWiersz(const char* t) {
    return host::valueInt(host::db::scalar(std::string("SELECT coalesce(max(rowid), 0) FROM HYK.") + t));
}

// The rows the import wrote removed (their keys first, the keys' triggers held off).
void usunZaimportowane(const Rozmiar& r) {
    KluczeRejestruWPartii klucze;
    host::db::execRaw("BEGIN");
    host::db::execParams("DELETE FROM HYK.KluczeRejestruVat WHERE (KRV_GIDTyp, KRV_GIDNumer) IN (SELECT TRN_GIDTyp, "
                         "TRN_GIDNumer FROM HYK.TraNag WHERE rowid > ?)",
                         {std::int64_t(r.ostatni[0])});
    for (std::size_t t = 0; t < std::size(Tabele); ++t)
        host::db::execParams(std::string("DELETE FROM HYK.") + Tabele[t] + " WHERE rowid > ?", {std::int64_t(r.ostatni[t])});
    host::db::execRaw("COMMIT");
}

// The terminal as the import meets it: the thread's script answers, and the log reviewed at the
// end is read through in pieces (the terminal prints each and keeps none).
struct JakTerminal : host::svc::AnswerSource {
    JakTerminal() { host::svc::setAnswerSource(this); }
    ~JakTerminal() override { host::svc::setAnswerSource(nullptr); }
    JakTerminal(const JakTerminal&) = delete;
    JakTerminal& operator=(const JakTerminal&) = delete;
    std::optional<host::Short> answer(const host::svc::ShownMessage& q) override {
        return host::svc::scriptedAnswers().answer(q);
    }
    void logReviewedInPieces(std::string_view, const LogPieces& text) override {
        text([&](std::string_view p) { znaki += p.size(); });
    }
    std::size_t znaki = 0;
};

WynikImportu importuj(const std::filesystem::path& plik) {
    host::svc::clearReviewedLogs();
    WynikImportu w = ImportujPlikRejestru(plik.string());
    host::svc::clearReviewedLogs();
    return w;
}

// A fresh database with the company, the first 1,000 contractors made by importing one record
// each (their documents removed), the file of the timed import (and at 10^5 that of one
// contractor), and the copy of the rows the import writes for the floor.
// The copy attached to the thread's connection (again, after a floor that closed its own).
void dolaczKopie(const Rozmiar& r) {
    if (host::valueInt(host::db::scalar("SELECT count(*) FROM pragma_database_list WHERE name = 'zrodlo'"))) return;
    host::db::Statement st("ATTACH DATABASE ? AS zrodlo");
    st.bind(1, host::Value(r.kopia.string()));
    st.step();
}

bool zbuduj(long n, benchmark::State& state) {
    const bool byla = bench::bazaRozmiaru(bazy, n);
    Rozmiar& r = rozmiary[n];
    if (byla) {
        dolaczKopie(r);
        return true;
    }
    host::reloadConfiguration();
    const std::string baza = bazy[n];
    r.plik = baza + ".txt";
    r.kopia = baza + ".kopia";
    std::mt19937 rng(20261017);
    {
        std::ofstream znani(r.plik, std::ios::binary);
        for (int k = 0; k < Kontrahenci / 2; ++k) {
            RekordBRV z = rekord(k, rng);
            z.SKON = akronim(k);
            z.SNIP = std::to_string(1000000000LL + k * 7919LL);
            z.SK_NAZWA1 = "Przedsiębiorstwo Usług Żeglugowych " + std::to_string(k);
            z.SDOKUMENT = "ZNANY " + std::to_string(k);
            z.LTYP = 1;
            z.SGRUPA = "ZAKUP";
            znani << ZapiszWiersz(z) << "\r\n";
        }
    }
    if (importuj(r.plik).zaimportowane != Kontrahenci / 2) {
        state.SkipWithError("the known contractors were not imported");
        return false;
    }
    for (const char* t : {"KluczeRejestruVat", "TraNag", "TraVat", "TraSVat", "TraPlat"})
        host::db::execRaw(std::string("DELETE FROM HYK.") + t);
    for (std::size_t t = 0; t < std::size(Tabele); ++t) r.ostatni[t] = ostatniWiersz(Tabele[t]);
    {
        std::ofstream out(r.plik, std::ios::binary);
        std::ofstream jeden;
        RekordBRV pierwszy;
        if (n == 100'000) {
            r.plikJeden = baza + ".jeden.txt";
            jeden.open(r.plikJeden, std::ios::binary);
        }
        for (long i = 0; i < n; ++i) {
            RekordBRV z = rekord(int(i), rng);
            out << ZapiszWiersz(z) << "\r\n";
            if (!jeden.is_open()) continue;
            // The same records, every one of the first known contractor and dated one day.
            z.SKON = akronim(0);
            z.SNIP = std::to_string(1000000000LL);
            z.SK_NAZWA1 = "Przedsiębiorstwo Usług Żeglugowych 0";
            z.SDATA_TR = z.SDATA_WYST = z.STERMIN = "26/10/15";
            jeden << ZapiszWiersz(z) << "\r\n";
        }
    }
    if (importuj(r.plik).zaimportowane != n) {
        state.SkipWithError("not every record was imported");
        return false;
    }
    std::filesystem::remove(r.kopia);
    dolaczKopie(r);
    // The documents' rows in the order of their documents, so that a batch's rows are a range of
    // each copy: each table read once, its documents found in the copy's headers (no index of a
    // table need lead with the document's key: TraPlat's has the company between).
    host::db::execParams("CREATE TABLE zrodlo.TraNag AS SELECT * FROM HYK.TraNag WHERE rowid > ? ORDER BY rowid",
                         {std::int64_t(r.ostatni[0])});
    for (std::size_t t = 1; t < std::size(Dokumentowe); ++t) {
        const std::string p = Dokumentowe[t][1];
        host::db::execRaw(std::string("CREATE TABLE zrodlo.") + Dokumentowe[t][0] + " AS SELECT x.* FROM HYK." +
                          Dokumentowe[t][0] + " x NOT INDEXED CROSS JOIN zrodlo.TraNag n ON x." + p +
                          "_GIDTyp = n.TRN_GIDTyp AND x." + p + "_GIDNumer = n.TRN_GIDNumer ORDER BY n.rowid, " +
                          (p == "KRV" ? "x.KRV_Lp" : "x.rowid"));
    }
    for (std::size_t t = 0; t < std::size(Karty); ++t)
        host::db::execParams(std::string("CREATE TABLE zrodlo.") + Karty[t] + " AS SELECT * FROM HYK." + Karty[t] +
                                 " WHERE rowid > ?",
                             {std::int64_t(r.ostatni[4 + t])});
    for (const char* t : Liczniki)
        host::db::execRaw(std::string("CREATE TABLE zrodlo.") + t + " AS SELECT * FROM HYK." + t);
    // Each copy's rows are in the order of their documents: a tenth of the documents is a range of
    // each, ending at the last row of the tenth's last document.
    const long long dokumentow = host::valueInt(host::db::scalar("SELECT count(*) FROM zrodlo.TraNag"));
    r.dziesiate.assign(std::size(Dokumentowe), {});
    for (std::size_t t = 0; t < std::size(Dokumentowe); ++t) {
        const std::string p = Dokumentowe[t][1];
        std::vector<long long> ostatnie(std::size_t(dokumentow) + 1, 0);  // per document the copy's last row
        host::db::runSqlParams(
            t == 0 ? std::string("SELECT rowid, rowid FROM zrodlo.TraNag")
                   : std::string("SELECT n.rowid, max(x.rowid) FROM zrodlo.") + Dokumentowe[t][0] +
                         " x JOIN zrodlo.TraNag n ON x." + p + "_GIDTyp = n.TRN_GIDTyp AND x." + p +
                         "_GIDNumer = n.TRN_GIDNumer GROUP BY n.rowid",
            {}, [&](const std::vector<host::Value>& w) {
                ostatnie[std::size_t(host::valueInt(w[0]))] = host::valueInt(w[1]);
            });
        for (std::size_t d = 1; d < ostatnie.size(); ++d) ostatnie[d] = std::max(ostatnie[d], ostatnie[d - 1]);
        for (long long k = 1; k <= 10; ++k) r.dziesiate[t].push_back(ostatnie[std::size_t(dokumentow * k / 10)]);
    }
    // Left as each timed import finds it: the file of one contractor repeats the spread file's
    // sales numbers, which the rows kept here would refuse.
    usunZaimportowane(r);
    return true;
}

// The floor: the same rows copied into the same tables, one table after another, one transaction,
// under the import's page cache and temporary store, the keys', the totals' and the counters'
// insert triggers held off as the import holds them (the totals and the counters are rows of their
// own here, copied whole; the contractors' address trigger, which the import pays, runs). Each
// table's copy goes in ten statements, a tenth of the documents each, a range of the copy's rows
// (the same rows in the same order as one statement: each statement goes on where the last one
// ended), so that the floor says how its own time per tenth grows with the tables (the cards, the
// totals and the counters go with the first tenth, the commit is timed apart).
// With `wlasnePolaczenie` (the floor of a whole process) each copy opens the program's own
// connection first, with its settings and collations (its first statement reads the schema), and
// closes it at its end, as the process does; the copy's file is attached to it.
struct Podloga {
    std::vector<double> dziesiate = std::vector<double>(10);  // ms, of the last copy
    double zatwierdzenieMs = 0;
    bool wlasnePolaczenie = false;
    void operator()(const Rozmiar& r) {
        if (wlasnePolaczenie)
            bench::jakProces([&] {
                dolaczKopie(r);
                kopiuj(r);
            });
        else
            kopiuj(r);
    }
    void kopiuj(const Rozmiar& r) {
        using Zegar = std::chrono::steady_clock;
        auto ms = [](Zegar::time_point od) {
            return std::chrono::duration<double, std::milli>(Zegar::now() - od).count();
        };
        std::fill(dziesiate.begin(), dziesiate.end(), 0.0);
        PamiecStronImportu pamiec;
        KluczeRejestruWPartii klucze;
        SumyKluczyPiszacego sumy;
        host::db::InsertsCountedByWriter liczniki;
        host::db::execRaw("BEGIN");
        const auto karty = Zegar::now();
        for (const char* t : Karty) host::db::execRaw(std::string("INSERT INTO HYK.") + t + " SELECT * FROM zrodlo." + t);
        for (const char* t : Liczniki)
            host::db::execRaw(std::string("INSERT OR REPLACE INTO HYK.") + t + " SELECT * FROM zrodlo." + t);
        dziesiate[0] += ms(karty);
        for (std::size_t t = 0; t < std::size(Dokumentowe); ++t) {
            host::db::Statement st(std::string("INSERT INTO HYK.") + Dokumentowe[t][0] + " SELECT * FROM zrodlo." +
                                   Dokumentowe[t][0] + " WHERE rowid > ?1 AND rowid <= ?2");
            long long od = 0;
            for (std::size_t k = 0; k < 10; ++k) {
                const auto t0 = Zegar::now();
                st.bind(1, std::int64_t(od)).bind(2, std::int64_t(r.dziesiate[t][k]));
                while (st.step()) {
                }
                st.reset();
                dziesiate[k] += ms(t0);
                od = r.dziesiate[t][k];
            }
        }
        const auto t0 = Zegar::now();
        host::db::execRaw("COMMIT");
        zatwierdzenieMs = ms(t0);
    }
    // The counters of the floor's last copy, beside the row's.
    void wynik(benchmark::State& state) const {
        for (std::size_t i = 0; i < dziesiate.size(); ++i)
            state.counters[fmt::format("floor_tenth_{:02}_ms", i + 1)] = dziesiate[i];
        state.counters["floor_commit_ms"] = zatwierdzenieMs;
    }
};

// The end of an import row, in one process or as a whole process: the imported rows removed, the
// ratio to the floor, the time per 100,000 records and the floor's own figures.
void zakonczWiersz(benchmark::State& state, long n, const Rozmiar& r, rejestr_bench::Naprzemiennie& m,
                   const Podloga& podloga) {
    usunZaimportowane(r);
    m.wynik(state, std::size_t(n), CelStosunku);
    state.counters["ms_per_1e5"] = m.wiersz().ms() * 100'000 / double(n);
    podloga.wynik(state);
    host::db::execRaw("DETACH DATABASE zrodlo");
}

void import(benchmark::State& state) {
    const long n = long(state.range(0));
    if (!zbuduj(n, state)) return;
    Rozmiar& r = rozmiary[n];
    Podloga podloga;
    rejestr_bench::Naprzemiennie m([&] { podloga(r); }, [&] { usunZaimportowane(r); });
    double sterta = 0, rss = 0;
    for (auto _ : state)
        if (!m(state, [&](rejestr_bench::Pomiar& t) -> const char* {
                state.PauseTiming();
                usunZaimportowane(r);
                host::svc::clearReviewedLogs();
                bench::odNowaSzczytRss();
                state.ResumeTiming();
                JakTerminal terminal;
                bench::SzczytSterty s(std::chrono::milliseconds(50));
                const WynikImportu w = t([&] { return ImportujPlikRejestru(r.plik.string()); });
                state.PauseTiming();
                sterta = std::max(sterta, s.mb());
                rss = std::max(rss, bench::szczytRssMb());
                host::svc::clearReviewedLogs();
                state.ResumeTiming();
                return w.zaimportowane == n ? nullptr : "not every record was imported";
            }))
            return;
    r.importMs = m.wiersz().ms();
    zakonczWiersz(state, n, r, m, podloga);
    state.counters["peak_heap_mb"] = sterta;
    state.counters["max_peak_heap_mb"] = CelPamieci;
    state.counters["peak_rss_mb"] = rss;
}

void proces(benchmark::State& state) {
    const long n = long(state.range(0));
    if (!zbuduj(n, state)) return;
    Rozmiar& r = rozmiary[n];
    const std::string baza = bazy[n], skrypt = baza + ".okno.txt";
    {
        std::ofstream out(skrypt, std::ios::binary);
        out << "press ?ImportButton\nanswer " << std::filesystem::absolute(r.plik).string() << "\nclose\n";
    }
    // Each process finds the rows of none before it, and the database's log copied back.
    auto odNowa = [&] {
        usunZaimportowane(r);
        host::db::execRaw("PRAGMA HYK.wal_checkpoint");
    };
    // The process ends while the benchmark's own connection is open; its floor opens and closes one
    // of its own, beside a reader held open as that one is.
    bench::Obok obok(baza);
    Podloga podloga;
    podloga.wlasnePolaczenie = true;
    rejestr_bench::Naprzemiennie m([&] { podloga(r); }, odNowa);
    bench::Proces ostatni;
    double cpu = 0, rss = 0;
    for (auto _ : state)
        if (!m(state, [&](rejestr_bench::Pomiar& t) -> const char* {
                state.PauseTiming();
                odNowa();
                state.ResumeTiming();
                t([&] {
                    ostatni = bench::uruchomHyk({"--db", baza, "--script", skrypt, "LISTAREJESTRVAT", "0", "0", "0"}, {},
                                                true, 0, r.plik);
                    return 0;
                });
                if (!ostatni.udany) return "the window's import failed";
                if (ostatniWiersz("TraNag") - r.ostatni[0] != n) return "not every record was imported";
                cpu += ostatni.cpuMs;
                rss = std::max(rss, ostatni.szczytRssMb);
                return nullptr;
            }))
            return;
    std::error_code ec;
    std::filesystem::remove(skrypt, ec);
    dolaczKopie(r);
    zakonczWiersz(state, n, r, m, podloga);
    state.counters.erase("ratio_cpu");  // the work is the other process's
    state.counters["cpu_ms"] = cpu / double(m.wiersz().n);
    state.counters["peak_rss_mb"] = rss;
    for (std::size_t i = 0; i < ostatni.dziesiate.size(); ++i)
        state.counters[fmt::format("tenth_{:02}_ms", i + 1)] = ostatni.dziesiate[i];
}

// The file of one contractor and one day, timed as the spread file is; its rows removed after it.
void jedenKontrahent(benchmark::State& state) {
    const long n = long(state.range(0));
    if (!zbuduj(n, state)) return;
    Rozmiar& r = rozmiary[n];
    rejestr_bench::Pomiar t;
    for (auto _ : state) {
        const double przed = t.suma;
        const WynikImportu w = t([&] { return importuj(r.plikJeden); });
        state.SetIterationTime((t.suma - przed) / 1000);
        state.PauseTiming();
        usunZaimportowane(r);
        state.ResumeTiming();
        if (w.zaimportowane != n) return state.SkipWithError("not every record was imported");
    }
    state.counters["records"] = double(n);
    if (r.importMs > 0) state.counters["ratio"] = t.ms() / r.importMs;
    state.counters["max_ratio"] = 1.5;
    host::db::execRaw("DETACH DATABASE zrodlo");
}

// A row at every size, fewer iterations the larger the file; at 10^6 records two repetitions
// (each some 12 to 15 minutes; the import and its floor are timed in turns, so their ratio
// varies little between repetitions).
void wKazdymRozmiarze(const char* nazwa, void (*wiersz)(benchmark::State&)) {
    for (const auto& [n, iteracje] : {std::pair{10'000, 3}, std::pair{100'000, 2}, std::pair{1'000'000, 1}}) {
        auto* b = rejestr_bench::naprzemienny(benchmark::RegisterBenchmark(nazwa, wiersz))->Arg(n)->Iterations(iteracje);
        if (n == 1'000'000) b->Repetitions(2);
    }
}

const bool zarejestrowane = [] {
    wKazdymRozmiarze("ImportRejestru", import);
    wKazdymRozmiarze("ImportRejestru_Proces", proces);
    benchmark::RegisterBenchmark("ImportRejestru_JedenKontrahent", jedenKontrahent)
        ->Arg(100'000)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
