// A JPK_V7M (1) declaration of the shipped definition whose sales list holds N = 10^4, 10^5 and
// 10^6 rows of 8 filled cells (LpSprzedazy, NrKontrahenta, NazwaKontrahenta, DowodSprzedazy,
// DataWystawienia, TypDokumentu, K_19, K_20). Each size's database is built once, untimed, and
// kept beside the benchmark program (jpk_bench_N.db).
//   JPK_Generacja    the file through PonExportClass and XMLEasyClass (JPKGeneracjaXML's path
//                    without its validation hook);
//   JPK_Bazowa       the baseline: one plain SELECT of the same cells with the exporter's joins,
//                    filter and order, written with fprintf as <tag>value</tag> lines plus the
//                    record tag;
//   JPK_Walidacja    the streaming schema validation of the written file (10^6 only).
// Memory: each size generates once more in a forked child; its peak RSS (VmHWM) is the counter
// peak_rss_kib. The validation of the 10^6 file is measured the same way.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/exports/PonExportClass.h"
#include "engine/exports/XMLEasyClass.h"
#include "host/com/xsd.h"
#include "host/db/connection.h"
#include "host/rt/layout.h"
#include "host/rt/threads.h"
#include "host/svc/system_log.h"

namespace fs = std::filesystem;

namespace {

constexpr Long Deklaracja = 900001;
long long zbudowany = 0;

fs::path folder() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

fs::path plikXml(long long n) { return folder() / ("jpk_bench_" + std::to_string(n) + ".xml"); }

void zbuduj(long long n) {
    if (zbudowany == n) return;
    host::enterHostThread();
    const fs::path baza = folder() / ("jpk_bench_" + std::to_string(n) + ".db");
    const bool jest = fs::exists(baza);
    host::db::useDatabase(baza.string(), host::db::NewDatabase::Company);
    zbudowany = n;
    const bool listaGotowa = jest && host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.PodElemNagListy WHERE "
                                                                      "PEN_PONNumer=?", {std::int64_t(Deklaracja)})) == n;
    host::db::execRaw("BEGIN");
    // The header values are written again on every run (cheap); the list only when it is not there yet
    // (deleting the header row would take its list rows along).
    host::db::execRaw(
        "DELETE FROM HYK.PodElem WHERE POE_GIDNumer=900001;"
        "INSERT OR IGNORE INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
        "PON_DPNID, PON_DataOd, PON_DataDo, PON_Status, PON_Wersja) VALUES (7691, 1, 900001, 606, 2026, 11, 606, 82488, "
        "82517, 1, 1);");
    struct Wartosc {
        int lp;
        const char* opis;
        const char* kwota;
    };
    const std::string podatek = std::to_string(23 * n) + ".00";
    const std::string liczba = std::to_string(n);
    const Wartosc wartosci[] = {{2, "JPK_VAT", "0"}, {3, "", "1"}, {4, "2026-12-05T10:00:00", "0"}, {6, "", "1"},
                                {7, "1471", "0"}, {8, "", "2026"}, {9, "", "11"}, {12, "1112223344", "0"},
                                {13, "Firma Sp. z o.o.", "0"}, {14, "biuro@firma.pl", "0"}, {22, "VAT-7", "0"},
                                {23, "", "21"}, {25, "", "1"}, {538, "0", "0"}, {551, "0", "0"},
                                {1006, liczba.c_str(), "0"}, {1007, podatek.c_str(), "0"}, {1011, "0", "0"}, {1012, "0", "0"}};
    host::db::Statement poe("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, POE_KwotaL, "
                            "POE_KwotaM) VALUES (7691, 1, 900001, ?, ?, ?, 1)");
    for (const auto& w : wartosci) {
        poe.reset();
        poe.bindAll({std::int64_t(w.lp), std::string(w.opis), std::string(w.kwota)});
        poe.step();
    }
    if (listaGotowa) {
        host::db::execRaw("COMMIT");
        return;
    }
    host::db::execRaw("DELETE FROM HYK.PodElemNagListy WHERE PEN_PONNumer=900001; DELETE FROM HYK.PodElemListy WHERE "
                      "PEL_PONNumer=900001;");
    host::db::Statement pen("INSERT INTO HYK.PodElemNagListy (PEN_ID, PEN_PONTyp, PEN_PONNumer, PEN_POELp, PEN_ObiTyp, "
                            "PEN_ObiNumer) VALUES (?, 7691, 900001, 1004, 2033, ?)");
    host::db::Statement pel("INSERT INTO HYK.PodElemListy (PEL_PONTyp, PEL_PONNumer, PEL_POELp, PEL_PENId, PEL_DPKId, "
                            "PEL_WartoscString) VALUES (7691, 900001, 1004, ?, ?, ?)");
    for (long long i = 1; i <= n; ++i) {
        pen.reset();
        pen.bindAll({std::int64_t(i), std::int64_t(i)});
        pen.step();
        const std::string komorki[][2] = {{"1", std::to_string(i)},
                                          {"3", std::to_string(5260000000LL + i % 1000000)},
                                          {"4", "Odbiorca " + std::to_string(i % 5000)},
                                          {"5", "FV/" + std::to_string(i) + "/11/2026"},
                                          {"6", "2026-11-" + std::string(i % 30 < 9 ? "0" : "") + std::to_string(i % 30 + 1)},
                                          {"8", "FP"},
                                          {"18", "100.00"},
                                          {"19", "23.00"}};
        for (const auto& k : komorki) {
            pel.reset();
            pel.bindAll({std::int64_t(i), std::int64_t(std::stoi(k[0])), k[1]});
            pel.step();
        }
    }
    host::db::execRaw("COMMIT");
}

Long generuj(const fs::path& plik) {
    PonExportClass e;
    XMLEasyClass w;
    e.Init(&w, Deklaracja, plik.string(), std::string("Jednolity Plik Kontrolny %1"), Byte(1), Long(0), Byte(0), Byte(1));
    Long r = e.Generuj();
    host::svc::clearReviewedLogs();
    return r;
}

void bazowa(const fs::path& plik) {
    std::FILE* f = std::fopen(plik.c_str(), "wb");
    host::db::Statement s(
        "SELECT PEN_ID, DPK_XMLTagNazwa, PEL_WartoscString FROM HYK.PodElemNagListy JOIN HYK.PodElemListy ON "
        "PEL_PONTyp=PEN_PONTyp AND PEL_PONNumer=PEN_PONNumer AND PEL_POELp=PEN_POELp AND PEL_PENId=PEN_ID "
        "JOIN HYK.DefPodElem ON DPE_DPNID=606 AND DPE_ID=PEN_POELp JOIN HYK.DefPodElemKolumny ON DPK_DPNId=606 AND "
        "DPK_DPELp=DPE_Lp AND DPK_Id=PEL_DPKId WHERE PEN_PONTyp=7691 AND PEN_PONNumer=? AND PEN_POELp=1004 "
        "ORDER BY PEN_ID, DPK_XMLLp, DPK_NrKolumny");
    s.bind(1, std::int64_t(Deklaracja));
    std::int64_t poprzedni = 0;
    while (s.step()) {
        std::int64_t pen = sqlite3_column_int64(s.handle(), 0);
        if (pen != poprzedni) {
            if (poprzedni) std::fputs("</SprzedazWiersz>\n", f);
            std::fputs("<SprzedazWiersz>\n", f);
            poprzedni = pen;
        }
        const char* tag = reinterpret_cast<const char*>(sqlite3_column_text(s.handle(), 1));
        const char* v = reinterpret_cast<const char*>(sqlite3_column_text(s.handle(), 2));
        std::fprintf(f, "<%s>%s</%s>\n", tag, v ? v : "", tag);
    }
    if (poprzedni) std::fputs("</SprzedazWiersz>\n", f);
    std::fclose(f);
}

long szczytRss() {
    std::ifstream in("/proc/self/status");
    std::string linia;
    while (std::getline(in, linia))
        if (linia.rfind("VmHWM:", 0) == 0) return std::atol(linia.c_str() + 6);
    return -1;
}

// Runs `f` once in a forked child and answers the child's peak RSS in KiB (-1 on failure).
template <class F>
long wDziecku(F f) {
    int rury[2];
    if (::pipe(rury) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(rury[0]);
        host::db::useDatabase(host::db::databasePath());
        f();
        long kib = szczytRss();
        ssize_t ignored = ::write(rury[1], &kib, sizeof kib);
        (void)ignored;
        ::_exit(0);
    }
    ::close(rury[1]);
    long kib = -1;
    if (::read(rury[0], &kib, sizeof kib) != sizeof kib) kib = -1;
    ::close(rury[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return kib;
}

fs::path katalogSchematow() {
    for (fs::path p = folder(); !p.empty() && p != p.root_path(); p = p.parent_path())
        if (fs::exists(p / "xsd/catalog.xml")) return p / "xsd";
    return {};
}

void generacja(benchmark::State& state, long long n) {
    zbuduj(n);
    for (auto _ : state)
        if (generuj(plikXml(n)) != 0) return state.SkipWithError("generation failed");
    state.counters["rows"] = double(n);
    state.counters["file_mib"] = double(fs::file_size(plikXml(n))) / 1048576.0;
    state.counters["peak_rss_kib"] = double(wDziecku([n] { generuj(folder() / ("jpk_bench_child_" + std::to_string(n) + ".xml")); }));
    std::error_code ec;
    fs::remove(folder() / ("jpk_bench_child_" + std::to_string(n) + ".xml"), ec);
}

void bazowaBench(benchmark::State& state, long long n) {
    zbuduj(n);
    const fs::path plik = folder() / ("jpk_bench_bazowa_" + std::to_string(n) + ".txt");
    for (auto _ : state) bazowa(plik);
    state.counters["rows"] = double(n);
}

void walidacja(benchmark::State& state, long long n) {
    zbuduj(n);
    if (!fs::exists(plikXml(n)) && generuj(plikXml(n)) != 0) return state.SkipWithError("generation failed");
    const fs::path xsd = katalogSchematow();
    if (xsd.empty()) return state.SkipWithError("no xsd/ folder");
    const std::string schemat = "http://crd.gov.pl/wzor/2020/05/08/9393/schemat.xsd";
    const std::string katalog = (xsd / "catalog.xml").string();
    for (auto _ : state) {
        auto r = host::com::validateXsdFile(plikXml(n).string(), schemat, katalog);
        if (!r.ok) return state.SkipWithError(("not valid: " + r.text()).c_str());
    }
    state.counters["rows"] = double(n);
    state.counters["peak_rss_kib"] =
        double(wDziecku([&] { host::com::validateXsdFile(plikXml(n).string(), schemat, katalog); }));
}

const bool zarejestrowane = [] {
    for (long long n : {10'000LL, 100'000LL, 1'000'000LL}) {
        const std::string s = "/" + std::to_string(n);
        benchmark::RegisterBenchmark(("JPK_Generacja" + s).c_str(), generacja, n)->Unit(benchmark::kMillisecond)->Iterations(1);
        benchmark::RegisterBenchmark(("JPK_Bazowa" + s).c_str(), bazowaBench, n)->Unit(benchmark::kMillisecond)->Iterations(1);
    }
    benchmark::RegisterBenchmark("JPK_Walidacja/1000000", walidacja, 1'000'000LL)->Unit(benchmark::kMillisecond)->Iterations(1);
    return true;
}();

}  // namespace
