// The register's spreadsheet export (the window's whole query, read through the browse's
// auxiliary read and written into the workbook as it goes) on generated registers of 10^5 and
// 10^6 purchase documents with one VAT line each, next to its baseline in the same run:
//   EksportRejestru          the export of the "by number" tab of all purchase registers;
//   EksportRejestru_Bazowa   one plain ordered SELECT of the same rows (the register's index
//                            order, no grouping), written line by line through the same workbook
//                            writer: the same sheet (its lines are checked against the export's).
// Counters: "rows" the sheet lines written; "peak_MB" the process's peak resident size during
// the run (the peak is reset to the current size before it starts) and "growth_MB" that peak over
// the size at the start, neither of which may grow with the rows (pages of the database file read
// through its memory map count too, up to the connection's 256 MB); on the export at 10^6
// "x_of_1e5" its time over the export's at 10^5 (target: at most 12, linear in the rows); on the
// baseline "ratio" the export's time over the baseline's at the same size (target: at most 2) and
// "ratio_cpu" the same of the CPU time, which a loaded machine disturbs less.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <time.h>
#include <vector>

#include "bench/baza_rozmiaru.h"
#include "engine/vatregister/ListaRejestru.h"
#include "engine/vatregister/PrzyciskiRejestru.h"
#include "engine/vatregister/WarunkiFiltru.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/decimal.h"
#include "host/rt/picture.h"
#include "host/ui/export_queue.h"
#include "host/rt/threads.h"

namespace {

using namespace vatregister;
using bench::cpuMs;

std::map<long, std::string> bazy;  // documents -> database file
// Per size: the export's wall and CPU milliseconds, its columns and the lines it kept.
struct Pomiar {
    double ms = 0, cpuMs = 0;
    std::vector<std::pair<std::string, Long>> kolumny;
    std::vector<host::EksportLinia> linie;
    long wiersze = 0;
};
std::map<long, Pomiar> eksporty;

// A size of /proc/self/status in MB ("VmHWM:" the peak resident size, "VmRSS:" the current one).
double rozmiarMB(const char* pole) {
    std::ifstream in("/proc/self/status");
    std::string linia;
    while (std::getline(in, linia))
        if (linia.rfind(pole, 0) == 0) return std::stod(linia.substr(6)) / 1024.0;
    return 0;
}
// Resets the peak resident size to the current one.
void zerujSzczyt() { std::ofstream("/proc/self/clear_refs") << "5"; }

void uzyj(long dokumenty) {
    if (bench::bazaRozmiaru(bazy, dokumenty)) return;
    std::mt19937 rng(20261201);
    host::db::execRaw("BEGIN");
    host::db::Statement nag(
        "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_GIDLp, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer,"
        " TRN_TrNRok, TRN_TrNMiesiac, TRN_TrNSeria, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, TRN_VatDzien,"
        " TRN_VatNumer, TRN_Data2, TRN_DataPO, TRN_Data3, TRN_DokumentObcy, TRN_Stan)"
        " VALUES (1521, 1, ?, 0, 1521, 1, ?, 2026, ?, 'A', 1, 'ZAK', 2026, ?, ?, ?, ?, ?, ?, ?, 3)");
    host::db::Statement vat(
        "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, TRV_FlagaVat,"
        " TRV_NettoP, TRV_VatP, TRV_NettoR, TRV_VatR, TRV_ExpoNorm, TRV_Rozliczac) VALUES (1521, 1, ?, 1, 23, 2, ?, ?,"
        " 0, 0, 1, 1)");
    host::db::Statement svat(
        "INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_NettoP, TSV_VatP,"
        " TSV_NettoR, TSV_VatR, TSV_DataOP, TSV_DataPO, TSV_DeklRok, TSV_DeklMiesiac, TSV_Rozliczac, TSV_RodzajZakupu)"
        " VALUES (1521, 1, ?, 1, 1, ?, ?, 0, 0, ?, ?, 2026, ?, 1, 1)");
    bench::KluczeGeneratora klucze;
    for (long i = 1; i <= dokumenty; ++i) {
        const int mies = int((i - 1) * 12 / dokumenty) + 1, dzien = 1 + int(rng() % 28);
        const Long data = host::dayNumber(2026, mies, dzien);
        const double netto = double(100 + rng() % 1000000) / 100, podatek = double(std::int64_t(netto * 23)) / 100;
        nag.reset();
        nag.bindAll({std::int64_t{i}, std::int64_t{i}, std::int64_t{mies}, std::int64_t{mies}, std::int64_t{dzien},
                     std::int64_t{i}, std::int64_t{data}, std::int64_t{data}, std::int64_t{data},
                     "FV " + std::to_string(i)});
        nag.step();
        vat.reset();
        vat.bindAll({std::int64_t{i}, netto, podatek});
        vat.step();
        svat.reset();
        svat.bindAll({std::int64_t{i}, netto, podatek, std::int64_t{data}, std::int64_t{data}, std::int64_t{mies}});
        svat.step();
    }
    host::db::execParams("INSERT INTO HYK.Nazwy (NAZ_GIDTyp, NAZ_GIDNumer, NAZ_Nazwa, NAZ_Nazwa1) VALUES (576, 1, 'ZAK', "
                         "'          0')");
    klucze.dopisz();
    host::db::execRaw("COMMIT");
    host::db::execRaw("ANALYZE");
}

std::string plikArkusza() {
    return (std::filesystem::temp_directory_path() / ("rejestr_bench_" + std::to_string(::getpid()) + ".xlsx")).string();
}

// One timed export of a sheet into a temporary workbook, its figures into `m` and the counters of
// the state (false, with the error set, when it fails).
bool zmierz(benchmark::State& state, host::ExportExcelQueueClass& e, Pomiar& m) {
    const std::string plik = plikArkusza();
    zerujSzczyt();
    const double przed = rozmiarMB("VmRSS:");
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = cpuMs();
    const Long rc = e.Export("Rejestr VAT", plik, 2700);
    m.cpuMs = cpuMs() - c0;
    m.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(m.ms / 1000);
    const double szczyt = rozmiarMB("VmHWM:");
    std::filesystem::remove(plik);
    if (rc != 0) {
        state.SkipWithError("the export failed");
        return false;
    }
    m.wiersze = e.wynik().rows;
    m.kolumny = e.wynik().columns;
    m.linie = e.wynik().lines;
    state.counters["rows"] = double(m.wiersze);
    state.counters["peak_MB"] = szczyt;
    state.counters["growth_MB"] = szczyt - przed;
    return true;
}

void eksport(benchmark::State& state) {
    const long dokumenty = long(state.range(0));
    uzyj(dokumenty);
    Pomiar m;
    for (auto _ : state) {
        PrzegladRejestru p;
        auto& f = p.Filtr;
        f.Rejestr = WszystkieZakupu;
        f.lZakupSprzedaz = 1;
        f.NrZakladki = Tab_WgNumeru;
        f.FirmaNumer = 1;
        f.MiesiacCzyKwartal = 2;  // "Okres" with no bounds: the whole period
        if (!p.Przygotuj()) return state.SkipWithError("the list cannot be prepared");
        EksportRejestru e(p, false, true);
        e.Init();
        if (!zmierz(state, e, m)) return;
    }
    if (m.wiersze != dokumenty) return state.SkipWithError("not every row was written");
    eksporty[dokumenty] = m;
    bench::licznikLiniowosci(state, eksporty, dokumenty, m.ms);
}

// The floor: the same sheet from one plain SELECT in the register's order (its index), a row at
// a time. It is the plainest work that gives the same result: the result is a workbook, whose
// container (the zip and its sheet's XML) only a workbook writer makes, so the rows go through the
// program's one; and the cells must be the export's texts (they are compared cell by cell), so a
// date is given the picture the sheet shows and an amount its two places, the document's number
// the SQL function the register's column reads. Nothing else: no grouping, no browse, no filter.
class ArkuszBazowy : public host::ExportExcelQueueClass {
public:
    explicit ArkuszBazowy(const Pomiar& wzor)
        : wzor_(wzor),
          st_("SELECT n.TRN_VatNumer, n.TRN_VatRejestr, n.TRN_Data2, n.TRN_VatRok, n.TRN_VatMiesiac, n.TRN_VatDzien,"
              " n.TRN_DataPO, NumerDokumentu(n.TRN_GIDTyp, n.TRN_SpiTyp, n.TRN_TrNTyp, n.TRN_TrNNumer, n.TRN_TrNRok,"
              " n.TRN_TrNSeria, n.TRN_TrNMiesiac), n.TRN_DokumentObcy, ifnull(a.KnA_Akronim, ''),"
              " ifnull(a.KnA_Miasto, ''), v.TRV_NettoP + v.TRV_NettoR, v.TRV_VatP + v.TRV_VatR"
              " FROM HYK.TraNag n JOIN HYK.TraVat v ON v.TRV_GIDTyp = n.TRN_GIDTyp AND v.TRV_GIDNumer = n.TRN_GIDNumer"
              " LEFT JOIN HYK.KntAdresy a ON a.KnA_GIDNumer = n.TRN_KnANumer WHERE n.TRN_VatTyp = 1"
              " ORDER BY n.TRN_VatTyp, n.TRN_VatRejestr, n.TRN_VatRok, n.TRN_VatMiesiac, n.TRN_VatNumer,"
              " n.TRN_GIDTyp, n.TRN_GIDNumer") {}
    void DefineColumns() override {
        for (auto& [nazwa, typ] : wzor_.kolumny) DodajKolumne(nazwa, typ);
    }
    Long NextRecord() override { return st_.step() ? 0 : 33; }
    void FillLine(host::EksportLinia& line) override {
        auto liczba = [&](int i) { return Long(host::valueInt(st_.column(i))); };
        auto data = [](Long d) { return host::FORMAT(d, "@d17"); };
        auto kwota = [&](int i) { return host::valueDecimal(st_.column(i)).value_or(host::Decimal{}).rescale(2); };
        const host::Decimal netto = kwota(11), vat = kwota(12);
        line.pola = {std::to_string(liczba(0)),
                     host::valueText(st_.column(1)),
                     data(liczba(2)),
                     data(host::dayNumber(liczba(3), liczba(4), liczba(5))),
                     data(liczba(6)),
                     host::valueText(st_.column(7)),
                     host::valueText(st_.column(8)),
                     host::valueText(st_.column(9)),
                     host::valueText(st_.column(10)),
                     netto.toString(),
                     vat.toString(),
                     (netto + vat).toString()};
    }

private:
    const Pomiar& wzor_;
    host::db::Statement st_;
};

void bazowa(benchmark::State& state) {
    const long dokumenty = long(state.range(0));
    auto it = eksporty.find(dokumenty);
    if (it == eksporty.end()) return state.SkipWithError("run after EksportRejestru");
    const Pomiar& wzor = it->second;
    uzyj(dokumenty);
    Pomiar m;
    for (auto _ : state) {
        ArkuszBazowy a(wzor);
        if (!zmierz(state, a, m)) return;
    }
    if (m.wiersze != wzor.wiersze) return state.SkipWithError("the baseline wrote another number of rows");
    for (std::size_t i = 0; i < m.linie.size() && i < wzor.linie.size(); ++i)
        if (m.linie[i].pola != wzor.linie[i].pola) return state.SkipWithError("the baseline wrote another sheet");
    bench::licznikiBazowej(state, wzor.ms, wzor.cpuMs, m.ms, m.cpuMs);
}

const bool zarejestrowane = bench::zarejestrujZBazowa("EksportRejestru", eksport, bazowa);

}  // namespace
