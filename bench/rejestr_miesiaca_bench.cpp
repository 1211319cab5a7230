// The register window on a month of many documents: the generated register's documents all in
// January 2025 (rejestr_vat_dane.h, the register of one month), the tab by number over that month
// for all purchase registers with the list's totals on, as the window shows it. Each row is timed
// beside the plain page statement in turns (Naprzemiennie): the page of 3,000 documents of the
// month with their line sums in the register's order (RejestrMiesiaca_Bazowa alone).
//   RejestrMiesiaca_Pokaz        the month shown in a list just opened: its first page and its
//                                totals, summed over the month (target 1.5x);
//   RejestrMiesiaca_Strona       the first page again in the open list (a move back to the top):
//                                the totals stand, the filter being the same (target 1.5x);
//   RejestrMiesiaca_Sortowanie   the open list sorted by the column "Data VAT" (from its own
//                                order, put back untimed before each call; target 2x).
#include <memory>
#include <string>
#include <vector>

#include "bench/rejestr_vat_dane.h"

namespace {

using namespace rejestr_bench;

constexpr int Miesiace = 1;
constexpr double CelPokazu = 1.5;

const std::string& sqlMiesiaca() {
    static const std::string sql = sqlStronyBazowej(" AND {p}_VatRok = 2025 AND {p}_VatMiesiac = 1");
    return sql;
}

std::vector<std::pair<Long, Long>> stronaBazowa() { return dokumentyStronyBazowej(sqlMiesiaca()); }

// The window's browse over the month, totals on.
struct ListaMiesiaca {
    PrzegladRejestru p;
    host::Queue<QTLISTAREJESTRUVAT>& q = p.Lista();
    ListaMiesiaca() {
        auto& f = p.Filtr;
        f.Rejestr = WszystkieZakupu;
        f.lZakupSprzedaz = 1;
        f.NrZakladki = Tab_WgNumeru;
        f.FirmaNumer = 1;
        f.MiesiacCzyKwartal = 0;
        f.VATRok = 2025;
        f.VATMiesiac = 1;
        p.UstawSumowanie(true);
    }
    Long pokaz() { return p.PrzeladujOdPoczatku(); }
    std::vector<std::pair<Long, Long>> dokumenty() const {
        std::vector<std::pair<Long, Long>> out;
        for (std::size_t i = 0; i < q.records() && i < std::size_t(NaStronie); ++i)
            out.emplace_back(Long(q[i].GIDTyp), Long(q[i].GIDNumer));
        return out;
    }
};

Naprzemiennie zBazowa() {
    return Naprzemiennie([] { (void)stronaBazowa(); });
}

void bazowa(benchmark::State& state) {
    zbuduj(Dokumenty, Miesiace);
    pokazPlan(sqlMiesiaca());
    std::vector<std::pair<Long, Long>> wiersze = stronaBazowa();
    for (auto _ : state) wiersze = stronaBazowa();
    state.counters["rows"] = double(wiersze.size());
}

void pokaz(benchmark::State& state) {
    zbuduj(Dokumenty, Miesiace);
    const auto oczekiwane = stronaBazowa();
    std::vector<std::pair<Long, Long>> wiersze;
    Naprzemiennie m = zBazowa();
    for (auto _ : state)
        if (!m(state, [&](Pomiar& t) -> const char* {
                state.PauseTiming();
                auto l = std::make_unique<ListaMiesiaca>();
                state.ResumeTiming();
                if (t([&] { return l->pokaz(); }) != 0) return "the month failed";
                wiersze = l->dokumenty();
                return nullptr;
            }))
            return;
    if (wiersze != oczekiwane) return state.SkipWithError("the page's documents differ from the baseline's");
    {
        ListaMiesiaca l;
        if (l.pokaz() == 0) pokazPlan(l.p.Silnik().SQLAgregacja);
    }
    m.wynik(state, wiersze.size(), CelPokazu);
}

void strona(benchmark::State& state) {
    zbuduj(Dokumenty, Miesiace);
    ListaMiesiaca l;
    if (l.pokaz() != 0) return state.SkipWithError("the month failed");
    Naprzemiennie m = zBazowa();
    for (auto _ : state)
        if (!m(state, [&](Pomiar& t) { return t([&] { return l.p.Silnik().NaPoczatek(); }) != 0 ? "first page failed" : nullptr; }))
            return;
    if (l.dokumenty() != stronaBazowa()) return state.SkipWithError("the page's documents differ from the baseline's");
    m.wynik(state, l.q.records(), CelPokazu);
}

void sortowanie(benchmark::State& state) {
    zbuduj(Dokumenty, Miesiace);
    ListaMiesiaca l;
    if (l.pokaz() != 0) return state.SkipWithError("the month failed");
    Naprzemiennie m = zBazowa();
    for (auto _ : state)
        if (!m(state, [&](Pomiar& t) -> const char* {
                state.PauseTiming();
                l.p.UstawSortowanie({});
                const Long rc = l.pokaz();
                l.p.UstawSortowanie("DATAVAT");
                state.ResumeTiming();
                if (rc != 0) return "the month failed";
                return t([&] { return l.pokaz(); }) != 0 ? "the sort failed" : nullptr;
            }))
            return;
    if (l.q.records() != std::size_t(NaStronie)) return state.SkipWithError("the sorted page is not whole");
    m.wynik(state, l.q.records());
}

const bool zarejestrowane = [] {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("RejestrMiesiaca_Bazowa", bazowa)->Unit(benchmark::kMillisecond);
    naprzemienny(RegisterBenchmark("RejestrMiesiaca_Pokaz", pokaz));
    naprzemienny(RegisterBenchmark("RejestrMiesiaca_Strona", strona));
    naprzemienny(RegisterBenchmark("RejestrMiesiaca_Sortowanie", sortowanie));
    return true;
}();

}  // namespace
