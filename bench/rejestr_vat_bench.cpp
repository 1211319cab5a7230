// The VAT register window's paged query on a generated register of 10^6 documents (trade purchases
// with corrections, customs documents and sales; one to three VAT lines with a settlement line
// each; four purchase and two sales registers over two years), next to the plain baseline in the
// same run. The window's query is the tab by number for all purchase registers over the whole
// period (kind 0 defaults, period "Okres"), pages of 3,000 rows built into list rows, totals off:
//   Rejestr_Bazowa          the plain indexed SELECT of the first page: one hand-written statement
//                           reading each register's headers through the index of the order with
//                           LIMIT and joining only those documents' VAT and settlement lines;
//   Rejestr_NaPoczatek      the first page through the paging engine;
//   Rejestr_StronaWDol/50, /99   a page down from the last row of a page loaded at 50 % (99 %)
//                           of the list; Rejestr_StronaWGore/50, /99 a page up from its first row;
//   Rejestr_NaKoniec        the last page;
//   Rejestr_Znajdz          finding a middle row and loading the list from it;
// Each case makes one untimed call before the timed ones, as a list open in the window has (the
// first call of a new list also pays for its first memory: Rejestr_NaPoczatek_NowaLista);
// and, without a target, the first page on the tax-obligation-date tab of a month, under the
// computed sort of the document number, and over the full FROM (the page read as before it took
// its own shape), and with two user-defined columns (each row's values read by its own statement,
// Rejestr_KolumnyUzytkownika_NaPoczatek). The counter "ratio" is the time over Rejestr_Bazowa's,
// "ratio_cpu" the same of the process's CPU time (a loaded machine disturbs it less).
// HYK_BENCH_REJESTR_DOKUMENTY sets another number of documents (a quicker run while working).
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/vatregister/DefinicjaRejestru.h"
#include "engine/vatregister/KolumnyUzytkownika.h"
#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/ListaRejestru.h"
#include "engine/vatregister/WarunkiFiltru.h"
#include "engine/vatregister/ZapytanieRejestru.h"
#include "engine/vatregister/paging/QueryPaging.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/db/tsql_adapter.h"
#include "host/rt/date.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/threads.h"

namespace {

using namespace vatregister;

long long iloscDokumentow() {
    const char* e = std::getenv("HYK_BENCH_REJESTR_DOKUMENTY");
    const long long n = e ? std::atoll(e) : 0;
    return n >= 10'000 ? n : 1'000'000;
}
const long long Dokumenty = iloscDokumentow();
constexpr Short NaStronie = 3000;

bool zbudowany = false;
// The documents of the purchase side in the list's order (type, number), for the positions.
std::vector<std::pair<Long, Long>> kolejnosc;
// The baseline's mean over all its runs (every repetition adds to it).
double bazowaMs = 0, bazowaSuma = 0, bazowaCpuMs = 0, bazowaCpuSuma = 0;
long long bazowaN = 0;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

void zbuduj() {
    if (zbudowany) return;
    host::enterHostThread();
    host::db::useFreshDatabase(false);
    std::mt19937 rng(20260601);
    auto los = [&](int n) { return int(rng() % unsigned(n)); };
    host::db::execRaw("BEGIN");
    host::db::Statement nag(
        "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_GIDLp, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer,"
        " TRN_TrNRok, TRN_TrNMiesiac, TRN_TrNSeria, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, TRN_VatDzien,"
        " TRN_VatNumer, TRN_Data2, TRN_DataPO, TRN_KnANumer, TRN_Stan) VALUES (?, 1, ?, 0, ?, 1, ?, ?, ?, 'A', ?, ?, ?, ?,"
        " ?, ?, ?, ?, ?, 3)");
    host::db::Statement sad(
        "INSERT INTO HYK.SadNag (SAN_GIDTyp, SAN_GIDFirma, SAN_GIDNumer, SAN_GIDLp, SAN_SaNTyp, SAN_SaNNumer, SAN_SaNRok,"
        " SAN_SaNMiesiac, SAN_SaNSeria, SAN_VatTyp, SAN_VatRejestr, SAN_VatRok, SAN_VatMiesiac, SAN_VatDzien,"
        " SAN_VatNumer, SAN_DataZgloszenia, SAN_DataWplywu, SAN_Stan) VALUES (?, 1, ?, 0, 1, ?, ?, ?, '', ?, ?, ?, ?, ?,"
        " ?, ?, ?, 3)");
    host::db::Statement vat(
        "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, TRV_FlagaVat,"
        " TRV_NettoP, TRV_VatP, TRV_NettoR, TRV_VatR, TRV_ExpoNorm, TRV_Rozliczac) VALUES (?, 1, ?, ?, 23, 2, ?, ?, ?, ?,"
        " 1, 1)");
    host::db::Statement svat(
        "INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_NettoP, TSV_VatP,"
        " TSV_NettoR, TSV_VatR, TSV_DataOP, TSV_DataPO, TSV_DeklRok, TSV_DeklMiesiac, TSV_Rozliczac, TSV_RodzajZakupu)"
        " VALUES (?, 1, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1)");
    const char* zakupy[] = {"ZAK", "IMP", "KOSZ", "ŚRT"};
    const char* sprzedaz[] = {"SPRZ", "EXP"};
    std::map<std::string, Long> numery;  // per register and month
    Long numerTra = 0, numerSad = 0;
    for (long long i = 0; i < Dokumenty; ++i) {
        const int m = int(i * 24 / Dokumenty);
        const int rok = 2025 + m / 12, mies = m % 12 + 1, dzien = 1 + los(28);
        const Long data = host::dayNumber(rok, mies, dzien);
        const int r = los(100);
        Short typ;
        Byte vatTyp;
        std::string rejestr;
        if (r < 60) typ = los(10) == 0 ? 1529 : 1521, vatTyp = 1, rejestr = zakupy[los(4)];
        else if (r < 75) typ = 3376, vatTyp = 1, rejestr = zakupy[los(2)];
        else typ = los(10) == 0 ? 2041 : 2033, vatTyp = 2, rejestr = sprzedaz[los(2)];
        const Long vatNumer = ++numery[rejestr + "/" + std::to_string(m)];
        const bool celny = typ == 3376;
        const Long gid = celny ? ++numerSad : ++numerTra;
        if (celny) {
            sad.reset();
            sad.bindAll({std::int64_t{typ}, std::int64_t{gid}, std::int64_t{gid}, std::int64_t{rok}, std::int64_t{mies},
                         std::int64_t{vatTyp}, rejestr, std::int64_t{rok}, std::int64_t{mies}, std::int64_t{data},
                         std::int64_t{vatNumer}, std::int64_t{data}, std::int64_t{data}});
            sad.step();
        } else {
            nag.reset();
            nag.bindAll({std::int64_t{typ}, std::int64_t{gid}, std::int64_t{typ}, std::int64_t{gid}, std::int64_t{rok},
                         std::int64_t{mies}, std::int64_t{vatTyp}, rejestr, std::int64_t{rok}, std::int64_t{mies},
                         std::int64_t{data}, std::int64_t{vatNumer}, std::int64_t{data}, std::int64_t{data},
                         std::int64_t{los(50)}});
            nag.step();
        }
        const int ile = 1 + los(3);
        for (int lp = 1; lp <= ile; ++lp) {
            const double netto = double(100 + los(1000000)) / 100, podatek = double(std::int64_t(netto * 23)) / 100;
            const bool zakup = vatTyp == 1;
            const host::Value np = zakup ? netto : 0.0, vp = zakup ? podatek : 0.0, nr = zakup ? 0.0 : netto,
                              vr = zakup ? 0.0 : podatek;
            vat.reset();
            vat.bindAll({std::int64_t{typ}, std::int64_t{gid}, std::int64_t{lp}, np, vp, nr, vr});
            vat.step();
            svat.reset();
            svat.bindAll({std::int64_t{typ}, std::int64_t{gid}, std::int64_t{lp}, np, vp, nr, vr, std::int64_t{data},
                          std::int64_t{data}, std::int64_t{rok}, std::int64_t{mies}});
            svat.step();
        }
    }
    // The registers are defined and none is archived.
    Long n = 0;
    for (const char* rej : {"ZAK", "IMP", "KOSZ", "ŚRT", "SPRZ", "EXP"})
        host::db::execParams("INSERT INTO HYK.Nazwy (NAZ_GIDTyp, NAZ_GIDNumer, NAZ_Nazwa, NAZ_Nazwa1) VALUES (576, ?, ?, "
                             "'          0')",
                             {std::int64_t{++n}, std::string(rej)});
    host::db::execRaw("COMMIT");
    host::db::execRaw("ANALYZE");
    kolejnosc.clear();
    host::db::Statement st(
        "SELECT t, g FROM (SELECT TRN_VatRejestr r, TRN_VatRok y, TRN_VatMiesiac m, TRN_VatNumer v, TRN_GIDTyp t,"
        " TRN_GIDNumer g FROM HYK.TraNag WHERE TRN_VatTyp = 1 UNION ALL SELECT SAN_VatRejestr, SAN_VatRok, SAN_VatMiesiac,"
        " SAN_VatNumer, SAN_GIDTyp, SAN_GIDNumer FROM HYK.SadNag WHERE SAN_VatTyp = 1) ORDER BY r, y, m, v, t, g");
    while (st.step()) kolejnosc.emplace_back(Long(host::valueInt(st.column(0))), Long(host::valueInt(st.column(1))));
    zbudowany = true;
}

// The window's browse over the purchase registers: tab, period and sort of the case; its rows are
// the list's own (QTLISTAREJESTRUVAT, built with colours and marks).
struct Lista {
    PrzegladRejestru p;
    paging::QueryPagingClass<QTLISTAREJESTRUVAT>& e = p.Silnik();
    host::Queue<QTLISTAREJESTRUVAT>& q = p.Lista();

    explicit Lista(Byte tab = Tab_WgNumeru, const char* naglowek = nullptr, bool pelnyFrom = false) {
        auto& f = p.Filtr;
        f.Rejestr = WszystkieZakupu;
        f.lZakupSprzedaz = 1;
        f.NrZakladki = tab;
        f.FirmaNumer = 1;
        if (tab == Tab_WgNumeru) {
            f.MiesiacCzyKwartal = 2;  // "Okres" with no bounds: the whole period
        } else {
            f.MiesiacCzyKwartal = 0;
            f.VATRok = 2026;
            f.VATMiesiac = 3;
        }
        if (naglowek) p.UstawSortowanie(naglowek);
        p.Przygotuj();
        if (pelnyFrom) p.Definicja().FromStrony = nullptr;
    }
    // The list loaded from the document at a share of the list (Znajdz and the load from it).
    bool od(double udzial) {
        const auto& [typ, numer] = kolejnosc[std::size_t(double(kolejnosc.size() - 1) * udzial)];
        return p.Znajdz("ttv_gidtyp = " + std::to_string(typ) + " and ttv_gidnumer = " + std::to_string(numer)) == 0;
    }
};

// The mean time of the timed calls, beside the baseline's (the counter "ratio").
struct Pomiar {
    double suma = 0, sumaCpu = 0;
    long long n = 0;
    template <class F>
    auto operator()(F&& f) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuMs();
        auto rc = f();
        sumaCpu += cpuMs() - c0;
        suma += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++n;
        return rc;
    }
    void wynik(benchmark::State& state, std::size_t wiersze) const {
        state.counters["rows"] = double(wiersze);
        if (n && bazowaMs > 0) state.counters["ratio"] = suma / double(n) / bazowaMs;
        if (n && bazowaCpuMs > 0) state.counters["ratio_cpu"] = sumaCpu / double(n) / bazowaCpuMs;
    }
};

void bazowa(benchmark::State& state) {
    zbuduj();
    // Each arm reads its headers in the list's order through KeyRejestr, cut at a page; only their
    // lines and names are joined; one row per document with what the list shows of it (register,
    // numbers, document number, counterparty, net, VAT, gross).
    const std::string galaz =
        "SELECT * FROM (SELECT {p}_VatRejestr r, {p}_VatRok y, {p}_VatMiesiac m, {p}_VatNumer v, {p}_GIDTyp t,"
        " {p}_GIDNumer g, {s} s, {p}_{n}Typ tt, {p}_{n}Numer tn, {p}_{n}Rok tr, {p}_{n}Seria ts, {p}_{n}Miesiac tm,"
        " {p}_KnANumer k FROM HYK.{t} WHERE {p}_VatTyp = 1 ORDER BY r, y, m, v, t, g LIMIT " +
        std::to_string(NaStronie) + ")";
    auto arm = [&](const char* p, const char* t, const char* spi, const char* n) {
        std::string s = galaz;
        for (std::size_t at; (at = s.find("{p}")) != std::string::npos;) s.replace(at, 3, p);
        for (std::size_t at; (at = s.find("{n}")) != std::string::npos;) s.replace(at, 3, n);
        s.replace(s.find("{s}"), 3, spi);
        s.replace(s.find("{t}"), 3, t);
        return s;
    };
    const std::string sql =
        "SELECT h.r, h.v, h.t, h.g, HYK.NumerDokumentu(h.t, h.s, h.tt, h.tn, h.tr, h.ts, h.tm), a.KnA_Akronim,"
        " SUM(s.TSV_NettoP + s.TSV_NettoR), SUM(s.TSV_VatP + s.TSV_VatR),"
        " SUM(s.TSV_NettoP + s.TSV_NettoR + s.TSV_VatP + s.TSV_VatR) FROM (" +
        arm("TRN", "TraNag", "TRN_SpiTyp", "TrN") + " UNION ALL " + arm("SAN", "SadNag", "0", "SaN") +
        ") h JOIN HYK.TraVat v ON v.TRV_GIDTyp = h.t AND v.TRV_GIDNumer = h.g JOIN HYK.TraSVat s ON"
        " s.TSV_GIDTyp = v.TRV_GIDTyp AND s.TSV_GIDNumer = v.TRV_GIDNumer AND s.TSV_GIDLp = v.TRV_GIDLp"
        " LEFT JOIN HYK.KntAdresy a ON a.KnA_GIDNumer = h.k"
        " GROUP BY h.r, h.y, h.m, h.v, h.t, h.g ORDER BY h.r, h.y, h.m, h.v, h.t, h.g LIMIT " +
        std::to_string(NaStronie);
    std::vector<std::pair<Long, Long>> wiersze;
    double suma = 0, sumaCpu = 0;
    long long n = 0;
    host::db::runSqlParams(sql, {}, {});  // one untimed run first, as for the list below
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuMs();
        wiersze.clear();
        host::db::runSqlParams(sql, {}, [&](const std::vector<host::Value>& r) {
            wiersze.emplace_back(Long(host::valueInt(r[2])), Long(host::valueInt(r[3])));
        });
        sumaCpu += cpuMs() - c0;
        suma += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    // The baseline returns the rows of the window's first page, in its order.
    if (wiersze != std::vector<std::pair<Long, Long>>(kolejnosc.begin(), kolejnosc.begin() + NaStronie))
        return state.SkipWithError("the baseline's rows differ from the list's");
    bazowaSuma += suma;
    bazowaCpuSuma += sumaCpu;
    bazowaN += n;
    bazowaMs = bazowaSuma / double(bazowaN);
    bazowaCpuMs = bazowaCpuSuma / double(bazowaN);
    state.counters["rows"] = double(wiersze.size());
}

// With HYK_BENCH_PLAN set: the page statement as the database runs it and its plan.
void pokazPlan(const paging::Warunek& q) {
    if (!std::getenv("HYK_BENCH_PLAN")) return;
    for (auto& a : host::db::adaptTsql(q.sql)) {
        std::fprintf(stderr, "%s\n", a.sql.c_str());
        host::db::Statement st("EXPLAIN QUERY PLAN " + a.sql);
        for (std::size_t i = 0; i < q.params.size(); ++i) st.bind(int(i) + 1, q.params[i]);
        while (st.step()) std::fprintf(stderr, "  %s\n", host::valueText(st.column(3)).c_str());
    }
}

void naPoczatek(benchmark::State& state) {
    zbuduj();
    Lista l;
    Pomiar p;
    (void)l.e.NaPoczatek();  // one untimed call first
    for (auto _ : state)
        if (p([&] { return l.e.NaPoczatek(); }) != 0) return state.SkipWithError("first page failed");
    if (l.q[0].GIDNumer != kolejnosc[0].second || l.q[std::size_t(NaStronie) - 1].GIDNumer != kolejnosc[NaStronie - 1].second)
        return state.SkipWithError("the first page's rows differ from the baseline's");
    pokazPlan(l.e.OstatnieZapytanie());
    p.wynik(state, l.q.records());
}

// A page down from the last row (up from the first) of a page loaded at a share of the list.
void strona(benchmark::State& state, bool wDol) {
    zbuduj();
    Lista l;
    const double udzial = double(state.range(0)) / 100;
    Pomiar p;
    if (l.od(udzial)) {  // one untimed move first
        l.e.ListaPozycjaKursora = wDol ? Long(l.q.records()) : 1;
        (void)(wDol ? l.e.StronaWDol() : l.e.StronaWGore());
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!l.od(udzial)) return state.SkipWithError("load from the row failed");
        l.e.ListaPozycjaKursora = wDol ? Long(l.q.records()) : 1;
        state.ResumeTiming();
        if (const Long rc = p([&] { return wDol ? l.e.StronaWDol() : l.e.StronaWGore(); }); rc != 0 && rc != 2)
            return state.SkipWithError("page move failed");
    }
    p.wynik(state, std::size_t(l.e.PodajIleOstatnioZaladowano()));
}

// The first page of a list just opened (its first call).
void naPoczatekZimny(benchmark::State& state) {
    zbuduj();
    Pomiar p;
    std::size_t wiersze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto l = std::make_unique<Lista>();
        state.ResumeTiming();
        if (p([&] { return l->e.NaPoczatek(); }) != 0) return state.SkipWithError("first page failed");
        wiersze = l->q.records();
    }
    p.wynik(state, wiersze);
}

void naKoniec(benchmark::State& state) {
    zbuduj();
    Lista l;
    Pomiar p;
    (void)l.e.NaKoniec();
    for (auto _ : state)
        if (p([&] { return l.e.NaKoniec(); }) != 0) return state.SkipWithError("last page failed");
    if (l.q[l.q.records() - 1].GIDNumer != kolejnosc.back().second)
        return state.SkipWithError("the last page does not end with the last document");
    p.wynik(state, l.q.records());
}

void znajdz(benchmark::State& state) {
    zbuduj();
    Lista l;
    Pomiar p;
    (void)l.od(0.5);
    for (auto _ : state)
        if (!p([&] { return l.od(0.5); })) return state.SkipWithError("find failed");
    p.wynik(state, l.q.records());
}

void inny(benchmark::State& state, Byte tab, const char* naglowek, bool pelnyFrom) {
    zbuduj();
    Lista l(tab, naglowek, pelnyFrom);
    Pomiar p;
    (void)l.e.NaPoczatek();
    for (auto _ : state)
        if (p([&] { return l.e.NaPoczatek(); }) != 0) return state.SkipWithError("first page failed");
    p.wynik(state, l.q.records());
}

// The first page with two user-defined columns of the list's variant (defined for this case only).
void kolumnyUzytkownika(benchmark::State& state) {
    zbuduj();
    KolumnyUzytkownika k;
    k.Init(ProceduraOkna, 1, NumerListyRejestru);
    UstawZrodloRejestru(k);
    const std::pair<const char*, const char*> kolumny[] = {{"VT_Obcy", "TrN_DokumentObcy"}, {"VT_Dok", "DokGIDNumer"}};
    Short lp = 0;
    for (auto [nazwa, wyrazenie] : kolumny) {
        host::CustomColumnDefinition d;
        d.context = 1;
        d.position = ++lp;
        d.name = nazwa;
        d.header = nazwa;
        d.expression = wyrazenie;
        if (!k.Define(d)) return state.SkipWithError("the column was refused");
    }
    {
        Lista l;
        Pomiar p;
        (void)l.e.NaPoczatek();
        for (auto _ : state)
            if (p([&] { return l.e.NaPoczatek(); }) != 0) return state.SkipWithError("first page failed");
        if (l.q[0].PolaUzytkownika.size() != 2 || l.q[0].PolaUzytkownika[1] != std::to_string(kolejnosc[0].second))
            return state.SkipWithError("the rows lack their columns' values");
        p.wynik(state, l.q.records());
    }
    for (Short i = 1; i <= lp; ++i) k.Remove(1, i);
}

const bool zarejestrowane = [] {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("Rejestr_Bazowa", bazowa)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Rejestr_NaPoczatek", naPoczatek)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Rejestr_NaPoczatek_NowaLista", naPoczatekZimny)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Rejestr_StronaWDol", strona, true)->Arg(50)->Arg(99)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Rejestr_StronaWGore", strona, false)->Arg(50)->Arg(99)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Rejestr_NaKoniec", naKoniec)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Rejestr_Znajdz", znajdz)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Rejestr_ZakladkaDaty_NaPoczatek", inny, Byte(Tab_WgDatyObowPodat), nullptr, false)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Rejestr_SortNumeruFaktury_NaPoczatek", inny, Byte(Tab_WgNumeru), "NUMERFAKTURY", false)
        ->Unit(benchmark::kMillisecond);
    // The first page over the full FROM, as the pages were read before they took their own shape.
    RegisterBenchmark("Rejestr_PelnyFrom_NaPoczatek", inny, Byte(Tab_WgNumeru), nullptr, true)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Rejestr_KolumnyUzytkownika_NaPoczatek", kolumnyUzytkownika)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
