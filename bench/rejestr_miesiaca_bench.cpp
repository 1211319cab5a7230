// The register window on a month of many documents: the generated register's documents all in
// January 2025 (rejestr_vat_dane.h, the register of one month), the tab by number over that month
// for all purchase registers with the list's totals on, as the window shows it. Each row is timed
// beside the plain page statement in turns (Naprzemiennie): the page of 3,000 documents of the
// month with their line sums in the register's order (RejestrMiesiaca_Bazowa alone), and where the
// row shows the month's totals anew, the plain read of the totals the register keeps for them.
//   RejestrMiesiaca_Pokaz        the month shown in a list just opened: its first page and its
//                                totals, summed over the month (target 1.5x; the totals must be
//                                the plain sum of the month's lines);
//   RejestrMiesiaca_Strona       the first page again in the open list (a move back to the top):
//                                the totals stand, the filter being the same (target 1.5x);
//   RejestrMiesiaca_Sortowanie   the open list sorted by the column "Data VAT" (from its own
//                                order, put back untimed before each call; target 2x).
// And the purchase window as it opens, with its default filters (deductions 1-3, or every line of
// the kinds taken whole; all kinds of purchase), on a month whose purchase lines carry deductions
// (the register of one month with them, rejestr_vat_dane.h), at a hundredth, a tenth and the whole
// of the run's number of documents; its baseline the same page of the documents with a line the
// filters take, and those lines' sums:
//   RejestrMiesiaca_ZakupyDomyslne_Pokaz/N        the month shown with its totals (target 1.5x; the
//                                                 totals the plain sum of the lines the filters take);
//   RejestrMiesiaca_ZakupyDomyslne_Sortowanie/N   its sort by "Data VAT" (target 2x).
#include <memory>
#include <string>
#include <vector>

#include "bench/rejestr_vat_dane.h"
#include "host/db/schema/vatregister.h"

namespace {

using namespace rejestr_bench;

constexpr int Miesiace = 1;
constexpr double CelPokazu = 1.5;

// The lines the purchase window's default filters take (v TraVat, s TraSVat): those deducted, or
// of the kinds taken whole; of the eight kinds of purchase, or of the kinds that keep every kind.
const std::string& linieDomyslne() {
    static const std::string w = std::string("(v.TRV_GIDTyp IN (") + TypyOdliczanychWCalosci +
                                 ") OR s.TSV_OdliczeniaVAT IN (1, 2, 3)) AND (v.TRV_GIDTyp IN (2039, 2047) OR"
                                 " s.TSV_RodzajZakupu IN (1, 2, 3, 4, 5, 6, 7, 8))";
    return w;
}

// The baseline's page: of every document of the month, or (`domyslne`) of those with a line the
// default filters take.
const std::string& sqlMiesiaca(bool domyslne = false) {
    static const std::string okres = " AND {p}_VatRok = 2025 AND {p}_VatMiesiac = 1";
    static const std::string sql = sqlStronyBazowej(okres), zFiltrami = sqlStronyBazowej(okres, linieDomyslne());
    return domyslne ? zFiltrami : sql;
}

std::vector<std::pair<Long, Long>> stronaBazowa(bool domyslne = false) {
    return dokumentyStronyBazowej(sqlMiesiaca(domyslne));
}

// The month's purchase lines (or those the default filters take) summed by a plain statement: net
// (0) or VAT (1), as the totals show it.
Decimal sumaMiesiaca(int vat, bool domyslne = false) {
    const char* kwota = vat ? "s.TSV_VatP + s.TSV_VatR" : "s.TSV_NettoP + s.TSV_NettoR";
    const std::string naglowki =
        "SELECT TRN_GIDTyp t, TRN_GIDNumer g FROM HYK.TraNag WHERE TRN_VatTyp = 1 AND TRN_VatRok = 2025 AND TRN_VatMiesiac = 1"
        " UNION ALL SELECT SAN_GIDTyp, SAN_GIDNumer FROM HYK.SadNag WHERE SAN_VatTyp = 1 AND SAN_VatRok = 2025 AND"
        " SAN_VatMiesiac = 1";
    Decimal suma;
    host::db::runSqlParams("SELECT SUM(" + std::string(kwota) + ") FROM (" + naglowki + ") h JOIN HYK.TraVat v ON"
                           " v.TRV_GIDTyp = h.t AND v.TRV_GIDNumer = h.g JOIN HYK.TraSVat s ON s.TSV_GIDTyp = v.TRV_GIDTyp AND"
                           " s.TSV_GIDNumer = v.TRV_GIDNumer AND s.TSV_GIDLp = v.TRV_GIDLp" +
                               (domyslne ? " WHERE " + linieDomyslne() : std::string()),
                           {}, [&](const std::vector<host::Value>& r) { suma = host::valueDecimal(r[0]).value_or(Decimal{}); });
    return suma.rescale(2);
}

// The window's browse over the month, totals on; `domyslne`: with the filters the purchase window
// opens with.
struct ListaMiesiaca {
    PrzegladRejestru p;
    host::Queue<QTLISTAREJESTRUVAT>& q = p.Lista();
    explicit ListaMiesiaca(bool domyslne = false) {
        auto& f = p.Filtr;
        f.Rejestr = WszystkieZakupu;
        f.lZakupSprzedaz = 1;
        f.NrZakladki = Tab_WgNumeru;
        f.FirmaNumer = 1;
        f.MiesiacCzyKwartal = 0;
        f.VATRok = 2025;
        f.VATMiesiac = 1;
        if (domyslne) f.OdliczenieVAT = 1, f.RodzajZakupu = 1;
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

// The month's totals as the register keeps them for every writer (SumyRejestruVat, a row per
// register of the side and month; with `domyslne` those of the lines the default filters take):
// the plain read of those rows, the least that gives the totals once they are kept.
void sumyZachowane(bool domyslne) {
    host::db::runSqlParams(std::string("SELECT SRV_VatRejestr, ") + (domyslne ? "SRV_NettoOdl, SRV_VatOdl" : "SRV_Netto, SRV_Vat") +
                               " FROM HYK.SumyRejestruVat WHERE SRV_VatTyp = 1 AND SRV_VatRok = 2025 AND SRV_VatMiesiac = 1",
                           {}, [](const std::vector<host::Value>& r) { benchmark::DoNotOptimize(r.data()); });
}

// The floor of a row: the baseline's page; with `zSumami` (a row that shows the month's totals)
// also the read of the month's kept totals.
Naprzemiennie zBazowa(bool domyslne = false, bool zSumami = false) {
    return Naprzemiennie([domyslne, zSumami] {
        (void)stronaBazowa(domyslne);
        if (zSumami) sumyZachowane(domyslne);
    });
}

// The register a row reads: the run's month, or (`domyslne`) the month with deductions of the
// row's size.
void zbudujMiesiac(const benchmark::State& state, bool domyslne) {
    if (domyslne) zbuduj(state.range(0), Miesiace, true);
    else zbuduj(Dokumenty, Miesiace);
}

void bazowa(benchmark::State& state) {
    zbuduj(Dokumenty, Miesiace);
    pokazPlan(sqlMiesiaca());
    std::vector<std::pair<Long, Long>> wiersze = stronaBazowa();
    for (auto _ : state) wiersze = stronaBazowa();
    state.counters["rows"] = double(wiersze.size());
}

void pokaz(benchmark::State& state, bool domyslne) {
    zbudujMiesiac(state, domyslne);
    if (domyslne) pokazPlan(sqlMiesiaca(domyslne));
    const auto oczekiwane = stronaBazowa(domyslne);
    std::vector<std::pair<Long, Long>> wiersze;
    Naprzemiennie m = zBazowa(domyslne, true);
    for (auto _ : state)
        if (!m(state, [&](Pomiar& t) -> const char* {
                state.PauseTiming();
                auto l = std::make_unique<ListaMiesiaca>(domyslne);
                state.ResumeTiming();
                if (t([&] { return l->pokaz(); }) != 0) return "the month failed";
                wiersze = l->dokumenty();
                return nullptr;
            }))
            return;
    if (wiersze != oczekiwane) return state.SkipWithError("the page's documents differ from the baseline's");
    {
        ListaMiesiaca l(domyslne);
        if (l.pokaz() != 0) return state.SkipWithError("the month failed");
        pokazPlan(l.p.Silnik().SQLAgregacja);
        if (l.p.SumaNetto() != sumaMiesiaca(0, domyslne) || l.p.SumaVat() != sumaMiesiaca(1, domyslne))
            return state.SkipWithError("the totals differ from the sums of the month's lines");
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

void sortowanie(benchmark::State& state, bool domyslne) {
    zbudujMiesiac(state, domyslne);
    ListaMiesiaca l(domyslne);
    if (l.pokaz() != 0) return state.SkipWithError("the month failed");
    Naprzemiennie m = zBazowa(domyslne);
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
    pokazPlan(l.p.Silnik().OstatnieZapytanie().sql, l.p.Silnik().OstatnieZapytanie().params);
    m.wynik(state, l.q.records());
}

const bool zarejestrowane = [] {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("RejestrMiesiaca_Bazowa", bazowa)->Unit(benchmark::kMillisecond);
    naprzemienny(RegisterBenchmark("RejestrMiesiaca_Pokaz", pokaz, false));
    naprzemienny(RegisterBenchmark("RejestrMiesiaca_Strona", strona));
    naprzemienny(RegisterBenchmark("RejestrMiesiaca_Sortowanie", sortowanie, false));
    auto rozmiary = [](benchmark::internal::Benchmark* b) {
        for (long long n : {Dokumenty / 100, Dokumenty / 10, Dokumenty})
            if (n >= 10'000) b->Arg(n);
    };
    naprzemienny(RegisterBenchmark("RejestrMiesiaca_ZakupyDomyslne_Pokaz", pokaz, true))->Apply(rozmiary);
    naprzemienny(RegisterBenchmark("RejestrMiesiaca_ZakupyDomyslne_Sortowanie", sortowanie, true))->Apply(rozmiary);
    return true;
}();

}  // namespace
