// The register file of other programs (REJVAT2COMMA: every trade document of a year's registers,
// one 132-field line each) written from generated registers of 10^5 and 10^6 documents (purchases
// and sales, one or two VAT lines, one payment each, 2,000 contractors), next to its baseline in
// the same run:
//   ZapisRejestru          the whole export of the year, all registers;
//   ZapisRejestru_Bazowa   its floor: one plain ordered SELECT of the same documents with their
//                          contractor, payment and lines (the file's order), each column's text
//                          as SQLite gives it, a document a line, in the file's code page
//                          (zapisBazowy says why that is the plainest work giving the file).
// Counters: "lines" the file's lines; on the export at 10^6 "x_of_1e5" its time over the export's
// at 10^5 (target: at most 12, linear in the documents); on the baseline "ratio" the export's
// time over the baseline's at the same size (target: at most 1.5) and "ratio_cpu" the same of the
// CPU time, which a loaded machine disturbs less. The files written are removed after each run.
//   ZapisRejestru_Proces/N  the same export as the user runs it, one whole process
//                           (`hyk --db FILE REJVAT2COMMA 1 0 * 2026 0 0 ""`, the file in its working
//                           folder), at 10^4, 10^5 and 10^6 documents, timed in turns in every
//                           iteration with its floor, the plain read and write above
//                           (`ZapisRejestru_Bazowa`'s, in this process) on a connection opened
//                           for it and closed after it, as the process opens and closes its
//                           own: "ratio" the process's time
//                           over the floor's (target: at most 1.5), "cpu_ms" and "peak_rss_mb" the
//                           CPU time and the resident peak of the process, "tenth_ms_min" and
//                           "tenth_ms_max" the shortest and longest time a tenth of its work took
//                           (the bytes it reads and writes, bench/proces.h; the first tenth with
//                           the process's start).
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "bench/baza_rozmiaru.h"
#include "bench/proces.h"
#include "bench/rejestr_vat_dane.h"
#include "engine/vatregister/ZapisRejestru.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/codepage.h"
#include "host/rt/date.h"
#include "host/rt/decimal.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"

namespace {

using namespace vatregister;
using bench::cpuMs;
using host::Decimal;

constexpr long Kontrahenci = 2000;

std::map<long, std::string> bazy;  // documents -> database file
struct Pomiar {
    double ms = 0, cpuMs = 0;
    long linie = 0;
};
std::map<long, Pomiar> eksporty;

std::filesystem::path folder() {
    return std::filesystem::temp_directory_path() / ("zapis_rejestru_bench_" + std::to_string(::getpid()));
}

void uzyj(long dokumenty) {
    std::filesystem::create_directories(folder());
    if (bench::bazaRozmiaru(bazy, dokumenty)) return;
    std::mt19937 rng(20261229);
    host::db::execRaw("BEGIN");
    {
        host::db::Statement knt(
            "INSERT INTO HYK.KntKarty (KNT_GIDTyp, KNT_GIDFirma, KNT_GIDNumer, KNT_Akronim, KNT_Nazwa1, KNT_Nazwa2,"
            " KNT_Ulica, KNT_KodP, KNT_Miasto, KNT_Nip) VALUES (32, 1, ?, ?, ?, 'Spółka jawna', ?, '00-950', ?, ?)");
        for (long k = 1; k <= Kontrahenci; ++k) {
            knt.reset();
            knt.bindAll({std::int64_t{k}, "KNT" + std::to_string(k), "Przedsiębiorstwo Handlowe nr " + std::to_string(k),
                         "ul. Długa " + std::to_string(k), k % 2 ? "Łódź" : "Gdańsk",
                         std::to_string(5260000000LL + k)});
            knt.step();
        }
    }
    host::db::Statement nag(
        "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_GIDLp, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer,"
        " TRN_TrNRok, TRN_TrNMiesiac, TRN_TrNSeria, TRN_KntTyp, TRN_KntNumer, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok,"
        " TRN_VatMiesiac, TRN_VatDzien, TRN_VatNumer, TRN_Data2, TRN_Data3, TRN_DokumentObcy, TRN_ExpoNorm, TRN_Forma,"
        " TRN_Stan) VALUES (?, 1, ?, 0, ?, 1, ?, 2026, ?, 'A', 32, ?, ?, ?, 2026, ?, ?, ?, ?, ?, ?, 1, 20, 3)");
    host::db::Statement vat(
        "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, TRV_FlagaVat,"
        " TRV_NettoP, TRV_VatP, TRV_NettoR, TRV_VatR, TRV_RodzajZakupu, TRV_OdliczeniaVat, TRV_Struktura, TRV_RozliczacP)"
        " VALUES (?, 1, ?, ?, ?, 2, ?, ?, ?, ?, 1, 1, 1, 0)");
    host::db::Statement plat(
        "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_Typ, TRP_Termin, TRP_Kwota,"
        " TRP_FormaNr) VALUES (?, 1, ?, 1, ?, ?, ?, 20)");
    std::map<std::pair<int, int>, long> numery;  // (kind, month) -> the last register number
    bench::KluczeGeneratora klucze;
    for (long i = 1; i <= dokumenty; ++i) {
        const bool zakup = i % 2 == 1;
        const int typ = zakup ? 1521 : 2033, mies = int((i - 1) * 12 / dokumenty) + 1, dzien = 1 + int(rng() % 28);
        const Long data = host::dayNumber(2026, mies, dzien);
        const long numer = ++numery[{zakup ? 1 : 2, mies}];
        nag.reset();
        nag.bindAll({std::int64_t{typ}, std::int64_t{i}, std::int64_t{typ}, std::int64_t{numer}, std::int64_t{mies},
                     std::int64_t{1 + long(rng() % Kontrahenci)}, std::int64_t{zakup ? 1 : 2}, zakup ? "ZAKUP" : "SPRZ",
                     std::int64_t{mies}, std::int64_t{dzien}, std::int64_t{numer}, std::int64_t{data}, std::int64_t{data},
                     zakup ? "FV " + std::to_string(i) + "/2026" : std::string()});
        nag.step();
        Decimal brutto;
        const int linie = 1 + int(rng() % 2);
        for (int lp = 1; lp <= linie; ++lp) {
            const std::int64_t grosze = std::int64_t(100 + rng() % 1000000);
            const int stawka = lp == 1 ? 23 : 8;
            const Decimal netto = Decimal::raw(grosze, 2), podatek = Decimal::raw(grosze * stawka / 100, 2);
            brutto += netto + podatek;
            vat.reset();
            const std::string n = netto.toString(2), v = podatek.toString(2);
            vat.bindAll({std::int64_t{typ}, std::int64_t{i}, std::int64_t{lp}, std::int64_t{stawka},
                         zakup ? n : "0", zakup ? v : "0", zakup ? "0" : n, zakup ? "0" : v});
            vat.step();
        }
        plat.reset();
        plat.bindAll({std::int64_t{typ}, std::int64_t{i}, std::int64_t{zakup ? 2 : 1}, std::int64_t{data + 14},
                      brutto.toString(2)});
        plat.step();
    }
    klucze.dopisz();
    host::db::execRaw("COMMIT");
    host::db::execRaw("ANALYZE");
}

long linieZapisane(const std::filesystem::path& plik) {
    std::ifstream in(plik, std::ios::binary);
    long n = 0;
    for (std::string l; std::getline(in, l);) ++n;
    return n;
}

// One timed run of `zapis`, which writes `plik`; its figures into `m` (false, with the error set,
// when it fails).
template <typename F>
bool zmierz(benchmark::State& state, const std::filesystem::path& plik, Pomiar& m, F&& zapis) {
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = cpuMs();
    const bool ok = zapis();
    m.cpuMs = cpuMs() - c0;
    m.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(m.ms / 1000);
    m.linie = linieZapisane(plik);
    std::error_code ec;
    std::filesystem::remove(plik, ec);
    if (!ok) {
        state.SkipWithError("the file was not written");
        return false;
    }
    state.counters["lines"] = double(m.linie);
    return true;
}

void zapis(benchmark::State& state) {
    const long dokumenty = long(state.range(0));
    uzyj(dokumenty);
    Pomiar m;
    for (auto _ : state) {
        // The configuration is read with the database: the folder is set once it is open.
        host::Grupa_konfiguracji().FolderEksportu = folder().string();
        if (!zmierz(state, folder() / "vat_r.txt", m, [] {
                const WynikZapisuRejestru w = ZapiszPlikRejestru(1, 0, "*", 2026, 0, 0, "");
                return w.blad.empty() && w.pominiete == 0;
            }))
            return;
    }
    if (m.linie != dokumenty) return state.SkipWithError("not every document was written");
    eksporty[dokumenty] = m;
    bench::licznikLiniowosci(state, eksporty, dokumenty, m.ms);
}

// The floor: the documents of one plain SELECT in the file's order (the register's), each
// column as the text SQLite gives it, a document's header columns and then its VAT lines' written
// as one comma-separated line into a buffer and the buffer into the file. It is the plainest work
// that gives the file's rows: the same documents, contractors, payments (due date and what was
// paid by the file's period's end or a relief's day) and lines in the same order, on the program's connection (its settings, its collation of
// the register's symbol), one line per document. It leaves to the step what is the file's own formatting (the dates, the
// amounts' scale, the quoting, the line groups by rate, the gross sum), but not the code page: the
// file is read by a program that knows Mazovia only, so a file in UTF-8 is not the same file, and
// the plainest work that gives it converts each line's texts too (the code page's table, which
// leaves ASCII as it is).
bool zapisBazowy(const std::filesystem::path& plik) {
    std::FILE* out = std::fopen(plik.c_str(), "wb");
    if (!out) return false;
    host::db::Statement st(
        "SELECT n.TRN_GIDNumer, n.TRN_VatRejestr, n.TRN_Data2, n.TRN_Data3, n.TRN_DokumentObcy, n.TRN_VatTyp,"
        " k.KNT_Akronim, k.KNT_Nazwa1, k.KNT_Nazwa2, k.KNT_Ulica, k.KNT_KodP, k.KNT_Miasto, k.KNT_NipPrefiks, k.KNT_Nip,"
        " k.KNT_NipE, p.TRP_Termin, p.TRP_Kwota - p.TRP_Pozostaje - CASE WHEN p.TRP_Kwota < 0 THEN -1 ELSE 1 END *"
        " (SELECT total(r.R2_KwotaSys) FROM HYK.Rozliczenia r WHERE ((r.R2_Dok1Typ = p.TRP_GIDTyp AND r.R2_Dok1Numer ="
        " p.TRP_GIDNumer AND r.R2_Dok1Lp = p.TRP_GIDLp) OR (r.R2_Dok2Typ = p.TRP_GIDTyp AND r.R2_Dok2Numer = p.TRP_GIDNumer"
        " AND r.R2_Dok2Lp = p.TRP_GIDLp)) AND r.R2_DataRozliczenia > min(?1, coalesce((SELECT min(u.TRN_Data2) FROM"
        " HYK.PodElemDok d JOIN HYK.TraNag u ON u.TRN_VatZDPeDNumer = d.PED_PONNumer AND u.TRN_VatZDPeDLp IN (0, d.PED_Lp)"
        " AND u.TRN_TrNTyp IN (34, 35) WHERE d.PED_TRPTyp = p.TRP_GIDTyp AND d.PED_TRPNumer = p.TRP_GIDNumer AND"
        " d.PED_TRPLp = p.TRP_GIDLp AND u.TRN_VatZDPeDNumer > 0), ?1))),"
        " v.TRV_FlagaVat, v.TRV_StawkaPod, v.TRV_NettoP + v.TRV_NettoR,"
        " v.TRV_VatP + v.TRV_VatR"
        " FROM HYK.TraNag n JOIN HYK.TraVat v ON v.TRV_GIDTyp = n.TRN_GIDTyp AND v.TRV_GIDNumer = n.TRN_GIDNumer"
        " LEFT JOIN HYK.KntKarty k ON k.KNT_GIDNumer = n.TRN_KntNumer"
        " LEFT JOIN HYK.TraPlat p ON p.TRP_GIDTyp = n.TRN_GIDTyp AND p.TRP_GIDFirma = n.TRN_GIDFirma"
        " AND p.TRP_GIDNumer = n.TRN_GIDNumer AND p.TRP_GIDLp = 1"
        " WHERE n.TRN_GIDFirma = 1 AND n.TRN_VatRok = 2026 AND n.TRN_VatTyp IN (1, 2)"
        " ORDER BY n.TRN_VatTyp, n.TRN_VatRejestr, n.TRN_VatRok, n.TRN_VatMiesiac, n.TRN_VatNumer, n.TRN_GIDNumer,"
        " v.TRV_GIDLp");
    // What was paid counts by the file's period's end, or by a payment's relief day, as the file's does.
    st.bind(1, std::int64_t(host::DATE(12, 31, 2026)));
    sqlite3_stmt* s = st.handle();
    constexpr int Naglowka = 17, Kolumn = 21;  // the header's columns, then a line's
    host::CodepageConverter mazovia(host::Codepage::Utf8, host::Codepage::Mazovia);
    std::string linia, bufor;
    bufor.reserve(1 << 16);
    auto kolumna = [&](int i) {
        if (const auto* t = sqlite3_column_text(s, i)) linia.append(reinterpret_cast<const char*>(t), std::size_t(sqlite3_column_bytes(s, i)));
    };
    std::int64_t biezacy = 0;
    bool ok = true;
    auto zapisz = [&] {
        if (linia.empty()) return;
        bufor += mazovia.convert(linia);
        bufor += "\r\n";
        linia.clear();
        if (bufor.size() >= (1 << 16)) {
            ok = ok && std::fwrite(bufor.data(), 1, bufor.size(), out) == bufor.size();
            bufor.clear();
        }
    };
    while (st.step()) {
        const std::int64_t gid = sqlite3_column_int64(s, 0);
        if (gid != biezacy) {
            zapisz();
            biezacy = gid;
            for (int i = 0; i < Naglowka; ++i) {
                if (i) linia += ',';
                kolumna(i);
            }
        }
        for (int i = Naglowka; i < Kolumn; ++i) {
            linia += ',';
            kolumna(i);
        }
    }
    zapisz();
    ok = ok && std::fwrite(bufor.data(), 1, bufor.size(), out) == bufor.size();
    return std::fclose(out) == 0 && ok;
}

void bazowa(benchmark::State& state) {
    const long dokumenty = long(state.range(0));
    auto it = eksporty.find(dokumenty);
    if (it == eksporty.end()) return state.SkipWithError("run after ZapisRejestru");
    const Pomiar& wzor = it->second;
    uzyj(dokumenty);
    Pomiar m;
    const auto plik = folder() / "bazowa.txt";
    for (auto _ : state)
        if (!zmierz(state, plik, m, [&] { return zapisBazowy(plik); })) return;
    if (m.linie != wzor.linie) return state.SkipWithError("the baseline wrote another number of lines");
    bench::licznikiBazowej(state, wzor.ms, wzor.cpuMs, m.ms, m.cpuMs);
}

void proces(benchmark::State& state) {
    const long dokumenty = long(state.range(0));
    uzyj(dokumenty);
    const std::string baza = bazy[dokumenty];
    const auto plik = folder() / "vat_r.txt", plikBazowej = folder() / "bazowa.txt";
    std::uint64_t praca = 0;
    auto uruchom = [&] {
        return bench::uruchomHyk({"--db", baza, "REJVAT2COMMA", "1", "0", "*", "2026", "0", "0", ""}, folder().string(),
                                 true, praca);
    };
    // A first run, untimed: its work (the tenths are of it) and the file's lines.
    const bench::Proces p0 = uruchom();
    if (!p0.udany) return state.SkipWithError("the export failed");
    praca = p0.praca;
    std::error_code ec;
    if (linieZapisane(plik) != dokumenty) return state.SkipWithError("not every document was written");
    std::filesystem::remove(plik, ec);
    // The process opens the database before it reads a row (its connection, the schema read at
    // its first statement) and closes it at its end: so does its floor, on the program's own
    // connection, with the same settings and collations, before the same plain read and write.
    rejestr_bench::Naprzemiennie m([&] {
        std::error_code e;
        bench::jakProces([&] { (void)zapisBazowy(plikBazowej); });
        std::filesystem::remove(plikBazowej, e);
    });
    double cpu = 0, rss = 0, tenthMin = 0, tenthMax = 0;
    for (auto _ : state)
        if (!m(state, [&](rejestr_bench::Pomiar& t) -> const char* {
                bench::Proces p;
                t([&] { return p = uruchom(), 0; });
                state.PauseTiming();
                std::error_code e;
                std::filesystem::remove(plik, e);
                state.ResumeTiming();
                if (!p.udany) return "the export failed";
                cpu += p.cpuMs;
                rss = std::max(rss, p.szczytRssMb);
                for (double d : p.dziesiate) {
                    tenthMin = tenthMin == 0 ? d : std::min(tenthMin, d);
                    tenthMax = std::max(tenthMax, d);
                }
                return nullptr;
            }))
            return;
    m.wynik(state, std::size_t(dokumenty), 1.5);
    state.counters.erase("ratio_cpu");  // this process's CPU time is not the step's
    state.counters["cpu_ms"] = cpu / double(m.wiersz().n);
    state.counters["peak_rss_mb"] = rss;
    state.counters["tenth_ms_min"] = tenthMin;
    state.counters["tenth_ms_max"] = tenthMax;
}

// The folder of the files goes when the bench ends.
struct UsuwanieFolderu {
    ~UsuwanieFolderu() {
        std::error_code ec;
        std::filesystem::remove_all(folder(), ec);
    }
} usuwanieFolderu;

const bool zarejestrowane = bench::zarejestrujZBazowa("ZapisRejestru", zapis, bazowa);
const bool zarejestrowanyProces = [] {
    rejestr_bench::naprzemienny(benchmark::RegisterBenchmark("ZapisRejestru_Proces", proces))
        ->Apply(rejestr_bench::trzyRozmiary)
        ->Iterations(3);
    return true;
}();

}  // namespace
