// The VAT register window's paged query on a generated register of 10^6 documents (trade purchases
// with corrections, customs documents and sales; one to three VAT lines with a settlement line
// each; four purchase and two sales registers over two years), each row measured beside the plain
// baseline in the same repetition. The window's query is the tab by number for all purchase
// registers over the whole period (kind 0 defaults, period "Okres"), pages of 3,000 rows built
// into list rows, totals off:
//   Rejestr_Bazowa          the plain indexed SELECT of the first page: one hand-written statement
//                           reading each register's headers through the index of the order with
//                           LIMIT and joining only those documents' VAT and settlement lines;
//   Rejestr_NaPoczatek      the first page through the paging engine;
//   Rejestr_StronaWDol/50, /99   a page down from the last row of a page loaded at 50 % (99 %)
//                           of the list; Rejestr_StronaWGore/50, /99 a page up from its first row;
//   Rejestr_NaKoniec        the last page;
//   Rejestr_Znajdz          finding a middle row and loading the list from it;
//   Rejestr_KolumnyUzytkownika_NaPoczatek   the first page with two user-defined columns (the
//                           page's values read a few hundred documents of a type a statement);
// Each case makes one untimed call before the timed ones, as a list open in the window has (the
// first call of a new list also pays for its first memory: Rejestr_NaPoczatek_NowaLista), and
// checks that the list then holds the documents in the plain query's order. Every iteration of a
// row also times the baseline's statement, the two in turns (Naprzemiennie), so that the ratio of
// a repetition compares calls made under the same load and caches; Rejestr_Bazowa times the
// statement alone and checks its rows. Target for every row above: within 2x of the baseline (the
// counter "ratio", the mean over the repetitions, and "ratio_cpu" of the process's CPU time, which
// a loaded machine disturbs less; "base_ms" the baseline's time beside it); the run fails when a
// row is past it, and prints each ratio's spread over the repetitions (bench/cele.h).
// Without a target, the first page over the full FROM (Rejestr_PelnyFrom_NaPoczatek, the page read
// as before it took its own shape). And the growth: Rejestr_Wzrost_NaPoczatek and
// Rejestr_Wzrost_StronaWDol/50, the first page and a page down from the middle on a register a
// tenth the size, whose times the full register's may exceed by 1.3x at most (the counter
// "growth"; both sizes timed in turns in one row): a page costs what it holds, not what the
// register holds.
// The other tabs and sorts, each with a baseline of its own: rejestr_vat_sort_bench.cpp.
// HYK_BENCH_REJESTR_DOKUMENTY sets another number of documents (a quicker run while working), and
// HYK_BENCH_REJESTR_BAZA a file that keeps the generated register for the next run.
#include <memory>
#include <string>
#include <vector>

#include "bench/rejestr_vat_dane.h"
#include "engine/vatregister/KolumnyUzytkownika.h"
#include "engine/vatregister/ListaRejestrVAT.h"

namespace {

using namespace rejestr_bench;

// The baseline's statement (rejestr_vat_dane.h): the plainest SQLite work giving the first page's
// rows, one statement over the same indexes on the program's connection (its settings, its PL
// collation and its document-number function, as the list shows the number).
const std::string& sqlBazowej() {
    static const std::string sql = sqlStronyBazowej();
    return sql;
}

// The baseline's page: its documents, in its order.
std::vector<std::pair<Long, Long>> stronaBazowa() { return dokumentyStronyBazowej(sqlBazowej()); }

// Every row below measures the baseline beside itself (Naprzemiennie).
Naprzemiennie zBazowa() {
    return Naprzemiennie([] { (void)stronaBazowa(); });
}

// The baseline alone: its time, and that it returns the rows of the window's first page, in its
// order.
void bazowa(benchmark::State& state) {
    zbuduj();
    std::vector<std::pair<Long, Long>> wiersze = stronaBazowa();  // one untimed run first, as for the list below
    for (auto _ : state) wiersze = stronaBazowa();
    if (wiersze != std::vector<std::pair<Long, Long>>(kolejnosc().begin(), kolejnosc().begin() + NaStronie))
        return state.SkipWithError("the baseline's rows differ from the list's");
    state.counters["rows"] = double(wiersze.size());
}

void naPoczatek(benchmark::State& state) {
    zbuduj();
    Lista l;
    (void)l.e.NaPoczatek();  // one untimed call first
    Naprzemiennie m = zBazowa();
    for (auto _ : state)
        if (!m(state, [&](Pomiar& p) { return p([&] { return l.e.NaPoczatek(); }) != 0 ? "first page failed" : nullptr; }))
            return;
    if (l.q[0].GIDNumer != kolejnosc()[0].second || l.q.records() != std::size_t(NaStronie) || !wKolejnosci(l.q))
        return state.SkipWithError("the first page's rows differ from the baseline's");
    pokazPlan(l.e.OstatnieZapytanie().sql, l.e.OstatnieZapytanie().params);
    m.wynik(state, l.q.records());
}

// A page down from the last row (up from the first) of a page loaded at a share of the list.
void strona(benchmark::State& state, bool wDol) {
    zbuduj();
    Lista l;
    const double udzial = double(state.range(0)) / 100;
    if (l.od(udzial)) {  // one untimed move first
        l.e.ListaPozycjaKursora = wDol ? Long(l.q.records()) : 1;
        (void)(wDol ? l.e.StronaWDol() : l.e.StronaWGore());
    }
    Naprzemiennie m = zBazowa();
    for (auto _ : state)
        if (!m(state, [&](Pomiar& p) -> const char* {
                state.PauseTiming();
                if (!l.od(udzial)) return "load from the row failed";
                l.e.ListaPozycjaKursora = wDol ? Long(l.q.records()) : 1;
                state.ResumeTiming();
                const Long rc = p([&] { return wDol ? l.e.StronaWDol() : l.e.StronaWGore(); });
                return rc != 0 && rc != 2 ? "page move failed" : nullptr;
            }))
            return;
    if (!wKolejnosci(l.q)) return state.SkipWithError("the list's rows after the move differ from the baseline's");
    m.wynik(state, std::size_t(l.e.PodajIleOstatnioZaladowano()));
}

// The growth: one page read at the full size and at a tenth of it, the two in turns in every
// iteration (the smaller first in every other one), so that their ratio compares calls made under
// the same load, as a row's ratio to its baseline does. Each turn opens its register again and
// makes the page once untimed on a new list, as a list open in the window has it; `strona` makes
// the page (untimed preparation, then the call timed with its Pomiar) and checks its rows.
template <class Strona>
void wzrost(benchmark::State& state, Strona&& strona) {
    Pomiar pelny, dziesiata;
    std::size_t wiersze = 0;
    long long iteracja = 0;
    for (auto _ : state) {
        const bool mniejszaNajpierw = iteracja++ % 2 == 0;
        for (const bool mniejsza : {mniejszaNajpierw, !mniejszaNajpierw}) {
            state.PauseTiming();
            zbuduj(mniejsza ? Dokumenty / 10 : Dokumenty);
            Lista l;
            const char* blad = strona(state, l, mniejsza ? dziesiata : pelny);
            state.ResumeTiming();
            if (blad) return state.SkipWithError(blad);
            if (mniejsza) wiersze = std::size_t(l.e.PodajIleOstatnioZaladowano());
        }
    }
    state.counters["rows"] = double(wiersze);
    state.counters["documents"] = double(Dokumenty / 10);
    if (pelny.ms() > 0 && dziesiata.ms() > 0) state.counters["growth"] = pelny.ms() / dziesiata.ms();
    state.counters["growth_cpu"] = dziesiata.cpuMs() > 0 ? pelny.cpuMs() / dziesiata.cpuMs() : 0;
    state.counters["max_growth"] = CelWzrostu;
}

// The first page (called with the timer paused; times only the page's call).
const char* wzrostNaPoczatek(benchmark::State& state, Lista& l, Pomiar& p) {
    (void)l.e.NaPoczatek();  // one untimed call first
    state.ResumeTiming();
    const Long rc = p([&] { return l.e.NaPoczatek(); });
    state.PauseTiming();
    if (rc != 0) return "first page failed";
    if (l.q[0].GIDNumer != kolejnosc()[0].second || l.q.records() != std::size_t(NaStronie) || !wKolejnosci(l.q))
        return "the first page's rows differ from the baseline's";
    return nullptr;
}

// A page down from the last row of a page loaded at the middle of the list (as Rejestr_StronaWDol/50).
const char* wzrostStronaWDol(benchmark::State& state, Lista& l, Pomiar& p) {
    for (bool mierzona : {false, true}) {  // one untimed move first
        if (!l.od(0.5)) return "load from the row failed";
        l.e.ListaPozycjaKursora = Long(l.q.records());
        if (!mierzona) {
            (void)l.e.StronaWDol();
            continue;
        }
        state.ResumeTiming();
        const Long rc = p([&] { return l.e.StronaWDol(); });
        state.PauseTiming();
        if (rc != 0 && rc != 2) return "page move failed";
    }
    return wKolejnosci(l.q) ? nullptr : "the list's rows after the move differ from the baseline's";
}

// The first page of a list just opened (its first call).
void naPoczatekZimny(benchmark::State& state) {
    zbuduj();
    std::size_t wiersze = 0;
    Naprzemiennie m = zBazowa();
    for (auto _ : state)
        if (!m(state, [&](Pomiar& p) -> const char* {
                state.PauseTiming();
                auto l = std::make_unique<Lista>();
                state.ResumeTiming();
                if (p([&] { return l->e.NaPoczatek(); }) != 0) return "first page failed";
                wiersze = l->q.records();
                return wKolejnosci(l->q) ? nullptr : "the first page's rows differ from the baseline's";
            }))
            return;
    m.wynik(state, wiersze);
}

void naKoniec(benchmark::State& state) {
    zbuduj();
    Lista l;
    (void)l.e.NaKoniec();
    Naprzemiennie m = zBazowa();
    for (auto _ : state)
        if (!m(state, [&](Pomiar& p) { return p([&] { return l.e.NaKoniec(); }) != 0 ? "last page failed" : nullptr; }))
            return;
    if (l.q[l.q.records() - 1].GIDNumer != kolejnosc().back().second || !wKolejnosci(l.q))
        return state.SkipWithError("the last page's rows differ from the baseline's last ones");
    m.wynik(state, l.q.records());
}

void znajdz(benchmark::State& state) {
    zbuduj();
    Lista l;
    (void)l.od(0.5);
    Naprzemiennie m = zBazowa();
    for (auto _ : state)
        if (!m(state, [&](Pomiar& p) { return p([&] { return l.od(0.5); }) ? nullptr : "find failed"; })) return;
    if (!wKolejnosci(l.q)) return state.SkipWithError("the rows loaded from the found one differ from the baseline's");
    m.wynik(state, l.q.records());
}

void inny(benchmark::State& state, Byte tab, const char* naglowek, bool pelnyFrom) {
    zbuduj();
    Lista l(tab, naglowek, pelnyFrom);
    (void)l.e.NaPoczatek();
    Naprzemiennie m = zBazowa();
    for (auto _ : state)
        if (!m(state, [&](Pomiar& p) { return p([&] { return l.e.NaPoczatek(); }) != 0 ? "first page failed" : nullptr; }))
            return;
    m.wynik(state, l.q.records(), pelnyFrom ? 0 : CelStosunku);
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
        (void)l.e.NaPoczatek();
        // The floor reads the columns' values too: the trade headers' own number, beside the
        // document number the page has already.
        static const std::string sql = sqlStronyBazowej({}, {}, {"{p}_DokumentObcy"});
        Naprzemiennie m([] { (void)dokumentyStronyBazowej(sql); });
        for (auto _ : state)
            if (!m(state, [&](Pomiar& p) { return p([&] { return l.e.NaPoczatek(); }) != 0 ? "first page failed" : nullptr; }))
                return;
        if (l.q[0].PolaUzytkownika.size() != 2 || l.q[0].PolaUzytkownika[1] != std::to_string(kolejnosc()[0].second))
            return state.SkipWithError("the rows lack their columns' values");
        m.wynik(state, l.q.records());
    }
    for (Short i = 1; i <= lp; ++i) k.Remove(1, i);
}

const bool zarejestrowane = [] {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("Rejestr_Bazowa", bazowa)->Unit(benchmark::kMillisecond);
    naprzemienny(RegisterBenchmark("Rejestr_NaPoczatek", naPoczatek));
    naprzemienny(RegisterBenchmark("Rejestr_NaPoczatek_NowaLista", naPoczatekZimny));
    naprzemienny(RegisterBenchmark("Rejestr_StronaWDol", strona, true))->Arg(50)->Arg(99);
    naprzemienny(RegisterBenchmark("Rejestr_StronaWGore", strona, false))->Arg(50)->Arg(99);
    naprzemienny(RegisterBenchmark("Rejestr_NaKoniec", naKoniec));
    naprzemienny(RegisterBenchmark("Rejestr_Znajdz", znajdz));
    // The first page over the full FROM, as the pages were read before they took their own shape.
    naprzemienny(RegisterBenchmark("Rejestr_PelnyFrom_NaPoczatek", inny, Byte(Tab_WgNumeru), nullptr, true));
    naprzemienny(RegisterBenchmark("Rejestr_KolumnyUzytkownika_NaPoczatek", kolumnyUzytkownika));
    // The same pages at the full size and at a tenth of it, in turns.
    naprzemienny(RegisterBenchmark("Rejestr_Wzrost_NaPoczatek", [](benchmark::State& s) { wzrost(s, wzrostNaPoczatek); }));
    naprzemienny(RegisterBenchmark("Rejestr_Wzrost_StronaWDol/50", [](benchmark::State& s) { wzrost(s, wzrostStronaWDol); }));
    return true;
}();

}  // namespace
